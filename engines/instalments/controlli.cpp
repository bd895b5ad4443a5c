// Before a save: the questions on the chosen instalment table (VAT holder or not, payment
// deferral or not, heir of a deceased declarant) and the notes collected in the message log.
// After a save or a delete: the F24 delegations the change makes stale are withdrawn, so that
// the suite prepares them again. Both compare with the load snapshot.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "engines/instalments/rat02_interno.h"
#include "engines/instalments/testi.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizirate.h"
#include "services/servizisuite.h"

namespace rat02 {

namespace {

constexpr int DomandaSiNo = 132;
constexpr int Rifiuto = 32;
constexpr int Avviso = 0;
constexpr int CodiceEredi = 20;
constexpr int RuoloErede = 7;  // the frontispiece's code of a return filed by the heir
constexpr int MeseSecondiAcconti = 11;
constexpr const char* kDelegaRata = "740-RATE";
constexpr const char* kDelegaSecondaRata = "740-II_RATE";
constexpr const char* kDelegaSecondiAcconti = "740-II_ACCONTI";

bool Tra(int codice, std::initializer_list<int> codici) {
    for (int c : codici)
        if (c == codice) return true;
    return false;
}
// The table codes by the subjects they serve; the deferral codes count only while it is in force.
bool CodicePerNonTitolari(int c) { return Tra(c, {1, 2, 21, 22}) || (S().proroga && Tra(c, {5, 6, 25})); }
bool CodicePerTitolari(int c) { return Tra(c, {3, 4, 23, 24}) || (S().proroga && Tra(c, {7, 8, 26})); }
bool CodiceFuoriProroga(int c) { return Tra(c, {1, 2, 3, 4, 21, 22, 23, 24}); }
bool CodiceDiProroga(int c) { return Tra(c, {5, 6, 7, 8, 25, 26}); }

std::string ConAnno(const char* testo, int anno) {
    char t[1024];
    std::snprintf(t, sizeof t, testo, anno);
    return t;
}

int Chiedi(const std::string& testo) { return KelMessaggio(0, 0, 0, DomandaSiNo, testo.c_str()); }
void Mostra(int tipo, const std::string& testo) { KelMessaggio(0, 0, 0, tipo, testo.c_str()); }

// The questions of a save: 0 to go on to the notes, anything else stops the save with that result.
int fnDomande(const char* r) {
    const int codice = N(r, riep::CodTabRat);
    if (codice <= 0) return 0;
    int b = 0;
    // 1. VAT holder
    const bool titolare = fnTitolarePartitaIva(r) != 0;
    if (titolare && CodicePerNonTitolari(codice))
        b = Chiedi(std::string(testo::IvaInizio) + testo::IvaCodiceNonTitolari + testo::IvaRisultaTitolare +
                   testo::IvaConferma);
    else if (!titolare && CodicePerTitolari(codice))
        b = Chiedi(std::string(testo::IvaInizio) + testo::IvaCodiceTitolari + testo::IvaRisultaNonTitolare +
                   testo::IvaConferma);
    // 2. deferral
    if (S().proroga && b == 0) {
        if (r[riep::SogIsa] == 'X' && CodiceFuoriProroga(codice)) b = Chiedi(testo::ProrogaNonInerente);
        else if (r[riep::SogIsa] == ' ' && CodiceDiProroga(codice)) b = Chiedi(testo::ProrogaRichiesta);
    }
    // 3. heirs' code
    const char* g = S().lpDatiProcedura;
    const int anno = AnnoRiferimento();
    if (g && ldint(g + strproc::G_TipoDichiarazione) == RuoloErede) {
        if (TestCampo(g, strproc::G_DataDecesso, 4, 6) == 0) {
            if (codice == CodiceEredi) {
                Mostra(Rifiuto, ConAnno(testo::EredeSenzaData, anno + 1));
                return 1;
            }
        } else {
            char decesso[9] = {};
            lddata(g + strproc::G_DataDecesso, decesso);
            const std::string inizio = ConAnno("%d0101", anno), fine = ConAnno("%d0228", anno + 1);
            if (decesso >= inizio && decesso <= fine && codice == CodiceEredi) {
                Mostra(Rifiuto, ConAnno(testo::EredeDecessoPrecedente, anno + 1));
                return 1;
            }
            if (decesso > fine && codice != CodiceEredi) {
                // The heir's six months: the notes follow at once, whatever was answered before.
                Mostra(Avviso, ConAnno(testo::EredeDecessoSuccessivo, anno + 1));
                return 0;
            }
        }
    } else if (codice == CodiceEredi) {
        Mostra(Rifiuto, testo::NonErede);
        return 1;
    }
    return b;
}

void Nota(int livello, const char* testo) { KelLog(0, 0, 0, livello, testo, ""); }

bool DateDiverse(const char* a, const char* b) { return cfcmp(a, b, 6, 4) != 0; }
bool ImportiDiversi(const char* a, const char* b, int off) { return cfcmp(a + off, b + off, 5, LunghezzaImporto) != 0; }

// The plan's options that shape the delegations changed since loading.
bool PianoCambiato(const char* r, const char* v) {
    if (N(r, riep::CodTabRat) != N(v, riep::CodTabRat) || r[riep::Arrot2Dec] != v[riep::Arrot2Dec] ||
        DateDiverse(r + riep::Data1Rata, v + riep::Data1Rata) || N(r, riep::NRateUnico) != N(v, riep::NRateUnico))
        return true;
    for (int n = 1; n <= MassimoLineeDebito; ++n)
        if (N(r, NRat(n)) != N(v, NRat(n))) return true;
    return false;
}

const int kSecondiAcconti[] = {riep::IIAccIRPEF, riep::IIAccIVS, riep::IIAccRR,   riep::IIAccRM,    riep::IIAccRM32,
                               riep::IIAccTE,    riep::IIAccCM,  riep::IIAccCED, riep::IIAccIVIE, riep::IIAccIVAFE};

std::string Codice(const char* rec) { return std::string(rec + CodiceFiscale, 16); }

void sbAggiornaDelegaRata(const char* vecchia, const char* nuova, bool flag, const char* vecchiaPrec,
                          const char* nuovaPrec, int k) {
    const char* dv = vecchia + rata::DataScad;
    const char* dn = nuova + rata::DataScad;
    int meseV = getmmgg(dv, 0), meseN = getmmgg(dn, 0);
    if (k == 1 || flag) {
        int anno = 0, giorno = 0;
        WFnNewMeseDaRateizzazione(1, dv, &anno, &meseV, &giorno);
        WFnNewMeseDaRateizzazione(1, dn, &anno, &meseN, &giorno);
    }
    bool secondaV = false, secondaN = false;
    if (vecchiaPrec && nuovaPrec) {
        secondaV = getmmgg(vecchiaPrec + rata::DataScad, 0) == meseV;
        secondaN = getmmgg(nuovaPrec + rata::DataScad, 0) == meseN;
    }
    const std::string cf = Codice(vecchia);
    const auto ritira = [&cf](const char* data, int mese, bool seconda) {
        DisattivaDelegaUnica(cf.c_str(), getanno(data), mese, seconda ? kDelegaSecondaRata : kDelegaRata);
    };
    const bool vuotaV = TestCampo(dv, 0, 4, 6) == 0, vuotaN = TestCampo(dn, 0, 4, 6) == 0;
    if (DateDiverse(dv, dn)) {
        if (!vuotaV) ritira(dv, meseV, secondaV);
        if (!vuotaN) ritira(dn, meseN, secondaN);
    } else if (ImportiDiversi(vecchia, nuova, rata::ImpTotGen1) && !vuotaN) {
        ritira(dn, meseN, secondaN);
    }
}

}  // namespace

int fnControlliPrimaF10Rate(const char* r, int modo) {
    if (modo == 0)
        if (const int esito = fnDomande(r); esito != 0) return esito;
    const char* v = S().riepilogoIniziale;
    KelLog_Init();
    Nota(1, testo::NotaSecondiAcconti);
    // 2. the due dates of the plan's number of instalments
    fnControllaScadenzeRate(r, -1, 1);
    // 3. no instalment table
    if (N(r, riep::CodTabRat) == 0) Nota(Nullo(r, riep::Totali) ? 4 : suite::LivelloLogBloccante, testo::NotaTabella);
    // 4. the first instalment moved
    const char* primaV = SlotIniziale(1) + rata::DataScad;
    const char* primaN = Slot(1) + rata::DataScad;
    if (DateDiverse(primaV, primaN)) {
        const std::string cf = Codice(r);
        const long gv = suite::NumeroGiornoData(primaV), gn = suite::NumeroGiornoData(primaN);
        const auto visto = [&cf](const char* modello, long giorno) {
            return WfnVistoConfPresente2(cf.c_str(), modello, 0, giorno);
        };
        if (visto("740", gv) != visto("740", gn) || visto("IRAP4", gv) != visto("IRAP4", gn))
            Nota(4, testo::NotaPrimaRata);
    }
    if (WIsCompilato("740_RR1")) Nota(1, testo::NotaVRI);
    if (r[riep::EsisteDel] == 'X' && PianoCambiato(r, v)) Nota(4, testo::NotaPianoDeleghe);
    if (r[riep::ExImpIIAcc] == 'X' && Vuoto(r, riep::ProrIIAcc) && v[riep::ProrIIAcc] == 'X')
        Nota(0, testo::NotaSecondiAccontiDeleghe);
    return KelLog_Show(modo);
}

void sbAggiornaDelegheRate(const char* r) {
    const char* v = S().riepilogoIniziale;
    const std::string cf = Codice(v);
    // 1. the tables paid at the end of the month
    const bool flag = Tra(N(v, riep::CodTabRat), {1, 2, 5, 6, 21, 22, 25});
    if (DateDiverse(Slot(1) + rata::DataScad, SlotIniziale(1) + rata::DataScad))
        WDisattivaCCIAAPrincipale("740", cf.c_str());
    // 3. the second advances
    bool acconti = false;
    for (int off : kSecondiAcconti) acconti = acconti || ImportiDiversi(r, v, off);
    for (int i = 0; i < riep::NumeroPrIIAcc; ++i)
        acconti = acconti || r[riep::PrimoPrIIAcc + i] != v[riep::PrimoPrIIAcc + i];
    if (acconti) DisattivaDelegaUnica(cf.c_str(), AnnoRiferimento() + 1, MeseSecondiAcconti, kDelegaSecondiAcconti);
    // 4. each instalment
    for (int k = 1; k <= NumeroRate; ++k)
        sbAggiornaDelegaRata(SlotIniziale(k), Slot(k), flag, k == 2 ? SlotIniziale(1) : nullptr,
                             k == 2 ? Slot(1) : nullptr, k);
}

}  // namespace rat02
