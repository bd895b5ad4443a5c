// The plan's inputs: the debt lines with their kinds and F24 tax codes, the debts and the second
// advances collected from the return's quadri, the instalment table with the payment schedule,
// and the number of instalments of the plan and of a line.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "engines/campi/lm.h"
#include "engines/campi/rn.h"
#include "engines/instalments/rat02_interno.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/servizirate.h"

namespace rat02 {

namespace {

// The kind of each debt line, 01 to 72: 1 one instalment whenever a single count is chosen,
// 2 follows the single count, 9 follows it only when its tax code allows instalments.
const unsigned char kTipoLinea[MassimoLineeDebito] = {
    /* 01-10 */ 2, 2, 1, 2, 2, 2, 2, 2, 2, 2,
    /* 11-20 */ 1, 1, 2, 1, 1, 9, 9, 2, 9, 2,
    /* 21-30 */ 1, 1, 1, 1, 2, 2, 1, 2, 1, 2,
    /* 31-40 */ 1, 9, 2, 2, 1, 1, 1, 1, 1, 2,
    /* 41-50 */ 1, 9, 2, 2, 2, 2, 1, 1, 1, 1,
    /* 51-60 */ 1, 1, 1, 1, 1, 1, 1, 1, 9, 1,
    /* 61-70 */ 1, 2, 2, 2, 2, 1, 2, 2, 2, 2,
    /* 71-72 */ 2, 2,
};

constexpr int DimensioneCodice = 5;  // four characters and the terminator
// The tax codes paid in one instalment whatever the plan's single count.
const int kCodiciSpeciali[] = {1815, 1824, 1825};

// ---- the second advances ----------------------------------------------------------------------------
// How the record of a second advance is found after the summary's first 17 bytes.
enum class Chiave {
    RN,           // the record code at byte 19 of a zeroed key (bytes 17-18 are RN's integer, always 0)
    Sezione,      // the section at 17 and the 2-byte number at 18
    RigaLC,       // the 17 bytes and row 0 at 19: quadro LC keeps its records by row, row 0 its own
};
constexpr int PosizioneRigaLC = 19;
struct Acconto {
    int campo;    // the summary field
    int primo;    // the source amount
    int riserva;  // taken when the first is empty
};
struct FonteAcconti {
    const char* archivio;
    Chiave chiave;
    char sezione;
    char sezioneRiserva;  // RN: the record read when the first is missing, '\0' none
    int numero;
    Acconto acconti[2];
    int numeroAcconti;
    bool soloPositivo;  // the first amount counts only when above zero
    int carattere;      // a character copied into summary byte 28, -1 none
};
constexpr int PosizioneRN = 19;

// The IRPEF advances are those of quadro RN's second pair, whose first record the second pass of
// the RN computation writes with the advances and the credit set against them (the
// redetermination takes its base from the same record); a quadro RN whose second pair was never
// written (imported and not opened) has the same figures in its record "N", where they are copied
// after the second pass.
const FonteAcconti kIrpef = {"/usr/diz4/qn", Chiave::RN, rn::CodiceSecondaCoppia, 'N', 0,
                             {{riep::IIAccIRPEF, quadri::rn::RNIMP1103, quadri::rn::SecondoAccontoResiduo}}, 1, true, -1};
const FonteAcconti kAltriAcconti[] = {
    {"/usr/diz4/qr", Chiave::Sezione, '3', '\0', 1, {{riep::IIAccRR, rr::SecondoAcconto, rr::SecondoAccontoCalcolato}}, 1,
     false, -1},
    {"/usr/diz4/qm", Chiave::Sezione, '2', '\0', 1,
     {{riep::IIAccRM, rm::SecondoAccontoTassazioneSeparata, rm::SecondoAccontoTassazioneSeparataRiserva}, {riep::IIAccRM32, rm::SecondoAccontoRM32, rm::SecondoAccontoRM32Riserva}}, 2, false, -1},
    {"/usr/diz4/qrq", Chiave::Sezione, '1', '\0', 0, {{riep::IIAccTE, rq::SecondoAccontoTassaEtica, rq::SecondoAccontoTassaEticaRiserva}}, 1, false, -1},
    {"/usr/diz4/qcm", Chiave::Sezione, '1', '\0', 1,
     {{riep::IIAccCM, quadri::lm::SecondoAccontoIndicato, quadri::lm::SecondoAccontoCalcolato}}, 1, false,
     quadri::lm::Regime},
    {"/usr/diz4/qlc", Chiave::RigaLC, 0, '\0', -1, {{riep::IIAccCED, lc::SecondoAccontoCedolare, lc::SecondoAccontoCedolareRiserva}}, 1, false, -1},
    {"/usr/diz4/qw", Chiave::Sezione, '2', '\0', 1,
     {{riep::IIAccIVIE, rw::SecondoAccontoIVIE, rw::SecondoAccontoIVIERiserva},
      {riep::IIAccIVAFE, rw::SecondoAccontoIVAFE, rw::SecondoAccontoIVAFERiserva}},
     2, false, -1},
};

void CaricaAcconti(const FonteAcconti& f) {
    char* r = S().riepilogo;
    for (int i = 0; i < f.numeroAcconti; ++i) Azzera(r, f.acconti[i].campo);
    if (f.carattere >= 0) r[riep::CarattereLM] = ' ';
    Archivio a(f.archivio, "r");
    if (!a.Aperto()) return;
    std::string k;
    if (f.chiave == Chiave::RN) {
        k = ChiaveQuadro(a, r, 0, -1, '\0');
        k[PosizioneRN] = f.sezione;
        if (f.sezioneRiserva != '\0' && !Leggi(a.Handle(), k)) {
            k = ChiaveQuadro(a, r, 0, -1, '\0');
            k[PosizioneRN] = f.sezioneRiserva;
        }
    } else if (f.chiave == Chiave::Sezione) {
        k = ChiaveQuadro(a, r, f.sezione, f.numero);
    } else {
        k = ChiaveQuadro(a, r, 0, -1);
        stint(0, k.data() + PosizioneRigaLC);
    }
    if (!Leggi(a.Handle(), k)) return;
    for (int i = 0; i < f.numeroAcconti; ++i) {
        const Acconto& x = f.acconti[i];
        const int segno = TestCampo(k.data(), x.primo, LunghezzaImporto, 5);
        const bool primo = f.soloPositivo ? segno > 0 : segno != 0;
        Metti(r, x.campo, I(k.data(), primo ? x.primo : x.riserva));
    }
    if (f.carattere >= 0 && static_cast<size_t>(f.carattere) < k.size())
        r[riep::CarattereLM] = k[static_cast<size_t>(f.carattere)];
}

// The amount at `primo` of an IVS record when not empty, else the one at `riserva` when not empty.
bool QuotaIVS(const char* ivsRecord, int primo, int riserva, Imp& quota) {
    if (!Nullo(ivsRecord, primo)) quota = I(ivsRecord, primo);
    else if (!Nullo(ivsRecord, riserva)) quota = I(ivsRecord, riserva);
    else return false;
    return true;
}

// The collaborators that the declarant's RR prospects list, each once, in tax-code order.
std::set<std::string> sbElencaCollaboratori(const char* r) {
    std::set<std::string> elenco;
    PerOgniCollaboratore(r, [&elenco](const std::string& codice, char) { elenco.insert(codice); });
    return elenco;
}

// The collaborators' shares of the second IVS advance, added into QRTIIACCIVS.
void sbSommaIVSCollaboratori(char* r, const std::set<std::string>& elenco) {
    Archivio qivs("/usr/diz4/qivs", "r");
    if (!qivs.Aperto()) return;
    for (const auto& codice : elenco) {
        std::string c = qivs.Buffer(' ');
        c[0] = ivs::Titolare;
        std::memcpy(c.data() + 1, codice.data(), 16);
        if (!Leggi(qivs.Handle(), c) || c[ivs::Posizione] != 'C' ||
            std::memcmp(c.data() + ivs::CodiceFiscaleTitolare, r + CodiceFiscale, 16) != 0)
            continue;
        Imp quota;
        if (QuotaIVS(c.data(), ivs::SecondoAccontoVersato, ivs::SecondoAcconto, quota))
            Metti(r, riep::IIAccIVS, I(r, riep::IIAccIVS) + quota);
    }
}

// ---- the payment schedule --------------------------------------------------------------------------

// The built-in deferral schedules: they replace the table's dates and percentages while the
// deferral is in force and QRTSPOSTVERS is "X". The dates are those the system has always carried
// (2021), beside texts that speak of 2023.
struct VoceProroga {
    const char* data;  // DD/MM/YYYY
    const char* percentuale;
};
struct ScadenzeProroga {
    int codici[3];     // the table codes they serve; none: every other code
    int numeroCodici;
    VoceProroga voci[6];
    int lunghezza;
};
const ScadenzeProroga kScadenzeProroga[] = {
    {{1, 2, 5}, 3,
     {{"15/09/2021", "0"}, {"15/09/2021", "0"}, {"15/09/2021", "0"}, {"30/09/2021", "0.17"}, {"02/11/2021", "0.5"},
      {"30/11/2021", "0.83"}},
     6},
    {{3}, 1,
     {{"15/09/2021", "0"}, {"15/09/2021", "0"}, {"15/09/2021", "0"}, {"16/09/2021", "0.01"}, {"18/10/2021", "0.34"},
      {"16/11/2021", "0.67"}},
     6},
    {{6}, 1,
     {{"15/09/2021", "0"}, {"15/09/2021", "0"}, {"30/09/2021", "0.17"}, {"02/11/2021", "0.5"}, {"30/11/2021", "0.83"}},
     5},
    {{8}, 1, {{"15/09/2021", "0"}, {"16/09/2021", "0.01"}, {"18/10/2021", "0.34"}, {"16/11/2021", "0.67"}}, 4},
    {{}, 0,
     {{"15/09/2021", "0"}, {"15/09/2021", "0"}, {"16/09/2021", "0.01"}, {"18/10/2021", "0.34"}, {"16/11/2021", "0.67"}},
     5},
};

const ScadenzeProroga& ScadenzeProrogaDi(int codice) {
    for (const auto& s : kScadenzeProroga) {
        if (s.numeroCodici == 0) return s;
        for (int i = 0; i < s.numeroCodici; ++i)
            if (s.codici[i] == codice) return s;
    }
    return kScadenzeProroga[std::size(kScadenzeProroga) - 1];
}

void Imposta(VoceScadenza& v, const char* aaaammgg, const char* percentuale) {
    std::snprintf(v.data, sizeof v.data, "%-8.8s", aaaammgg);
    std::snprintf(v.percentuale, sizeof v.percentuale, "%s", percentuale);
}

}  // namespace

int TipoLinea(int n) { return n >= 1 && n <= MassimoLineeDebito ? kTipoLinea[n - 1] : 2; }

// ---- initialisation ------------------------------------------------------------------------------------

void sbInizializzaPiano() {
    char* r = S().riepilogo;
    sbCaricaCodiciTributo();
    // the instalment table and a first recalculation
    if (r[riep::CalcMan] != 'S') r[riep::CalcMan] = 'N';
    fnLeggiTabellaRate(r);
    sbRicalcolaPianoRate();
    sbCaricaDebiti();
    if (r[riep::CalcMan] != 'S') sbNumeroRateMinimo(r);
    sbRicalcolaPianoRate();
}

void sbCaricaCodiciTributo() {
    namespace dc = suite::debcred;
    char* t = S().codiciTributo;
    if (!t) return;
    for (int n = 1; n <= NumeroDebiti(); ++n) {
        char rec[dc::Lunghezza];
        std::memset(rec, ' ', sizeof rec);
        ststring("740", rec + dc::Modello, 4);
        std::memcpy(rec + dc::ChiaveDichiarazione, S().riepilogo, LunghezzaChiave);
        rec[dc::Tipo] = 'D';
        stlong(n, rec + dc::Numero);
        WsbGetDatiDebitiCrediti(ContestoDebiti1(), ContestoDebiti2(), rec, 3);
        std::snprintf(t + DimensioneCodice * (n - 1), DimensioneCodice, "%4.4s", rec + dc::CodiceTributo);
    }
}

int fnDatiDebitoCredito(char tipo, int numero, char* nome) {
    namespace dc = suite::debcred;
    char rec[dc::Lunghezza];
    std::memset(rec, ' ', sizeof rec);
    ststring("740", rec + dc::Modello, 4);
    std::memcpy(rec + dc::ChiaveDichiarazione, S().riepilogo, LunghezzaChiave);
    rec[dc::Tipo] = tipo;
    if (numero == -1) {
        ststring(nome ? nome : "", rec + dc::Nome, dc::LunghezzaNome);
        WsbGetDatiDebitiCrediti(ContestoDebiti1(), ContestoDebiti2(), rec, 0);
    } else {
        stlong(numero, rec + dc::Numero);
        WsbGetDatiDebitiCrediti(ContestoDebiti1(), ContestoDebiti2(), rec, 3);
        if (nome) {
            std::memcpy(nome, rec + dc::Nome, dc::LunghezzaNome);
            nome[dc::LunghezzaNome] = '\0';
        }
    }
    return static_cast<int>(ldlong(rec + dc::Indice));
}

void sbCaricaDebiti() {
    char* r = S().riepilogo;
    for (int n = 1; n <= NumeroDebiti(); ++n) Azzera(r, Deb(n));
    Azzera(r, riep::Totali);
    const int h = HandleRate();
    std::string s(LunghezzaRecord, ' ');
    std::memcpy(s.data(), r, LunghezzaChiave);
    s[Lettera] = LetteraSezione1;
    stint(1, s.data() + Modulo);
    if (Leggi(h, s)) {
        sbCaricaSecondiAcconti();
        for (int n = 1; n <= NumeroDebiti(); ++n) {
            const int indice = fnDatiDebitoCredito('D', n, nullptr);
            char importo[LunghezzaImporto];
            WsbGetImporto(h, "740", r + CodiceFiscale, indice, suite::TuttoIlCredito, importo);
            if (TestCampo(importo, 0, LunghezzaImporto, 5) != 0) std::memcpy(r + Deb(n), importo, LunghezzaImporto);
        }
    }
    Imp totale;
    for (int n = 1; n <= NumeroDebiti(); ++n) totale += I(r, Deb(n));
    Metti(r, riep::Totali, totale);
    std::memcpy(r + riep::SaldoIva, r + Deb(LineaIva), LunghezzaImporto);
}

void sbCaricaSecondiAcconti() {
    CaricaAcconti(kIrpef);
    sbCaricaAccontoIVS();
    for (const auto& f : kAltriAcconti) CaricaAcconti(f);
}

void sbCaricaAccontoIVS() {
    char* r = S().riepilogo;
    Azzera(r, riep::IIAccIVS);
    if (!fnEsisteSezione1QR(r)) return;
    Archivio qivs("/usr/diz4/qivs", "r");
    if (!qivs.Aperto()) return;
    std::string t = qivs.Buffer(' ');
    std::memcpy(t.data(), r, LunghezzaChiave);
    if (!Leggi(qivs.Handle(), t) || t[ivs::Posizione] != 'T') return;
    Imp quota;
    if (QuotaIVS(t.data(), ivs::SecondoAccontoVersato, ivs::SecondoAcconto, quota)) Metti(r, riep::IIAccIVS, quota);
    // The collaborators are listed in memory: the list lives only while they are added up.
    sbSommaIVSCollaboratori(r, sbElencaCollaboratori(r));
    RedArrotEuro(r + riep::IIAccIVS, LunghezzaImporto, 0);
}

bool PerOgniCollaboratore(const char* riepilogo, const std::function<void(const std::string&, char)>& fai) {
    Archivio qr("/usr/diz4/qr", "r"), pros("/usr/diz4/qrpros", "r");
    if (!qr.Aperto() || !pros.Aperto()) return false;
    std::string s = ChiaveQuadro(qr, riepilogo, rr::Sezione1, 1);
    for (int e = isamrg(qr.Handle(), s.data(), 0);
         e == 0 && std::memcmp(s.data(), riepilogo, LunghezzaChiave) == 0 && s[rr::Sezione] == rr::Sezione1;
         e = isamrn(qr.Handle(), s.data(), 0)) {
        std::string p = pros.Buffer(' ');
        std::memcpy(p.data(), s.data(), rr::LunghezzaChiaveSezione);
        stint(1, p.data() + rr::RigaProspetto);
        for (int f = isamrg(pros.Handle(), p.data(), 0);
             f == 0 && std::memcmp(p.data(), s.data(), rr::LunghezzaChiaveSezione) == 0;
             f = isamrn(pros.Handle(), p.data(), 0))
            if (TestCampo(p.data(), rr::Collaboratore, 16, 0) != 0)
                fai(std::string(p.data() + rr::Collaboratore, 16), s[rr::Categoria]);
    }
    return true;
}

bool fnEsisteSezione1QR(const char* riepilogo) {
    Archivio qr("/usr/diz4/qr", "r");
    if (!qr.Aperto()) return false;
    std::string s = ChiaveQuadro(qr, riepilogo, rr::Sezione1, 1);
    return isamrg(qr.Handle(), s.data(), 0) == 0 && std::memcmp(s.data(), riepilogo, LunghezzaChiave) == 0 &&
           s[rr::Sezione] == rr::Sezione1;
}

// ---- the instalment table ---------------------------------------------------------------------------

int fnLeggiTabellaRate(const char* buffer) {
    char* r = S().riepilogo;
    Archivio t("/usr/diz4/tabrx", "r");
    // A table archive that does not open leaves the plan as it is, as a table found would.
    if (!t.Aperto()) return 0;
    std::string rec = t.Buffer(' ');
    rec[0] = tab::TipoRecord;
    stint(N(buffer, riep::CodTabRat), rec.data() + tab::Codice);
    if (!Leggi(t.Handle(), rec)) {
        Sbianca(r, riep::TabDescrRat, riep::LunghezzaCodaTabella);
        r[riep::FlagMaggTab] = ' ';
        r[riep::SpostVers] = ' ';
        return 1;
    }
    MettiN(r, riep::CodTabRat, N(rec.data(), tab::Codice));
    std::memcpy(r + riep::TabDescrRat, rec.data() + tab::Descrizione, riep::LunghezzaDescrizione);
    r[riep::FlagMaggTab] = rec[tab::FlagMagg];
    sbCaricaScadenzeTabella(rec.data(), r);
    return 0;
}

void sbCaricaScadenzeTabella(const char* tabella, char* r) {
    Scadenzario& sc = S().scadenze;
    for (auto& v : sc.voci) v = VoceScadenza{};
    const int codice = N(r, riep::CodTabRat);
    if (codice == 11 || codice == 12) r[riep::SpostVers] = ' ';
    if (S().proroga && r[riep::SpostVers] == 'X') {
        const ScadenzeProroga& p = ScadenzeProrogaDi(codice);
        for (int k = 0; k < p.lunghezza; ++k) {
            const char* d = p.voci[k].data;  // DD/MM/YYYY
            char aaaammgg[9];
            std::snprintf(aaaammgg, sizeof aaaammgg, "%.4s%.2s%.2s", d + 6, d + 3, d);
            Imposta(sc.voci[k], aaaammgg, p.voci[k].percentuale);
        }
        sc.lunghezza = p.lunghezza;
        return;
    }
    int n = 0;
    for (; n < tab::NumeroScadenze && TestCampo(tabella, tab::Data(n), 4, 6) != 0; ++n) {
        char data[9] = {};
        char percentuale[32] = {};
        lddata(tabella + tab::Data(n), data);
        cfload(percentuale, tabella, tab::Percentuale(n), LunghezzaImporto, 5, 13, 2);
        if (n == 0) std::snprintf(sc.primaData, sizeof sc.primaData, "%s", data);
        Imposta(sc.voci[n], data, percentuale);
    }
    sc.lunghezza = n;
}

// ---- instalment counts ---------------------------------------------------------------------------------

int fnNumeroRateMax(const char* riepilogo) {
    const int unico = N(riepilogo, riep::NRateUnico);
    if (unico > 0) return unico;
    int massimo = 0;
    for (int n = 1; n <= NumeroDebiti(); ++n) massimo = std::max(massimo, N(riepilogo, NRat(n)));
    return massimo;
}

namespace {

// The first four characters of the line's table entry are all digits.
bool fnSoloCifre(const char* voce) {
    for (int i = 0; i < 4; ++i)
        if (voce[i] < '0' || voce[i] > '9') return false;
    return true;
}

const char* VoceCodice(int linea) {
    const char* t = S().codiciTributo;
    if (!t || linea < 1 || linea > NumeroDebiti()) return nullptr;
    return t + DimensioneCodice * (linea - 1);
}

}  // namespace

int fnCodiceTributoSpeciale(const char* /*riepilogo*/, int offsetNRat) {
    const char* voce = VoceCodice(LineaDaNRat(offsetNRat));
    if (!voce || !fnSoloCifre(voce)) return 0;
    const int codice = std::atoi(std::string(voce, 4).c_str());
    return std::find(std::begin(kCodiciSpeciali), std::end(kCodiciSpeciali), codice) != std::end(kCodiciSpeciali)
               ? 1
               : 0;
}

void fnNumeroRateDaTributo(char* r, int offsetNRat, int linea) {
    if (fnCodiceTributoSpeciale(r, offsetNRat)) {
        MettiN(r, offsetNRat, 1);
        return;
    }
    Archivio c("/usr/base/cotribu", "r");
    if (c.Handle() <= 0) return;
    const char* voce = VoceCodice(linea);
    const int codice = voce ? std::atoi(std::string(voce, 4).c_str()) : 0;
    std::string k = c.Buffer(' ');
    k[0] = std::to_string(codice)[0];
    stint(codice, k.data() + cotribu::Codice);
    if (Leggi(c.Handle(), k))
        MettiN(r, offsetNRat, k[cotribu::Rateizzabile] == 'X' ? N(r, riep::NRateUnico) : 1);
}

}  // namespace rat02
