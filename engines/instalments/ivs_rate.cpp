// The plan's contribution instalments ("RR1" and "IVS_I") carried into the IVS records of the
// declarant and of the family collaborators listed in quadro RR, after every save and delete,
// with a movement record for each IVS record updated.
//
// The IVS archive keeps 4096-byte records, of which the back end changes only the first 2048:
// bytes 2048-4095 of its buffer are a work area, and a record is written back with the bytes it
// was read with there. Nothing is locked (no part of the system takes a lock on these records).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/instalments/rat02_interno.h"
#include "engines/instalments/testi.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizirate.h"

namespace rat02 {

namespace {

constexpr const char* kArchivioIVS = "/usr/diz4/qivs";
constexpr const char* kQuadroVRI = "740_VRI";
// The IVS record layout: layout 2 of the IVS quadri's descriptor set.
constexpr const char* kDescrittoreIVS = "rd4quaiv";
constexpr int LayoutIVS = 2;

const int32_t* ContestoIVS() {
    Stato& s = S();
    if (!s.contestoIVS) {
        int32_t* c = pds::CreaContesto();
        std::string errore;
        if (c && !pds::CaricaNelContesto(c, kDescrittoreIVS, false, 0, errore)) {
            RilasciaPds(c);
            return nullptr;
        }
        s.contestoIVS = c;
    }
    return s.contestoIVS;
}

// The part q of a base p as a percentage: q x 100 / p.
Imp fnPercentualeSu(const Imp& q, const Imp& p) { return q / p.Diviso(100); }

// The amount at `primo` when not empty, else the one at `riserva`.
Imp PrimoOAltro(const char* rec, int primo, int riserva) { return I(rec, Nullo(rec, primo) ? riserva : primo); }

// The subject's credit of the name, with the selector (0 the credit, 999 its part compensated).
Imp sbImportoCreditoIVS(const char* R, int selettore, const char* nome) {
    char codice[17] = {};
    if (R[ivs::Posizione] == 'C') std::memcpy(codice, R + ivs::CodiceFiscaleTitolare, 16);
    else if (S().lpDichiarazione) std::memcpy(codice, S().lpDichiarazione + strdich::CodiceFiscale, 16);
    char nomeCredito[16];
    std::snprintf(nomeCredito, sizeof nomeCredito, "%s", nome);
    const int linea = fnDatiDebitoCredito('C', -1, nomeCredito);
    char importo[LunghezzaImporto];
    WsbGetImporto(HandleRate(), "740", codice, selettore, linea, importo);
    return I(importo, 0);
}

struct LineeIVS {
    int rr1, ivsI;  // the debt lines of the contributions balance and of their first advance
};
LineeIVS Linee() {
    char rr1[] = "RR1";
    char ivsI[] = "IVS_I";
    return {fnDatiDebitoCredito('D', -1, rr1), fnDatiDebitoCredito('D', -1, ivsI)};
}

Imp Debito(int linea) {
    return linea >= 1 && linea <= MassimoLineeDebito ? I(S().riepilogo, Deb(linea)) : Imp();
}
int Rate(int linea) { return linea >= 1 && linea <= MassimoLineeDebito ? N(S().riepilogo, NRat(linea)) : 0; }

void AzzeraLavoro(char* W) {
    for (int k = 1; k <= NumeroRate; ++k) {
        for (int i = 0; i < 3; ++i) {
            Azzera(W, ivs::TernaRR1(k) + LunghezzaImporto * i);
            Azzera(W, ivs::TernaIVSI(k) + LunghezzaImporto * i);
        }
        cfinit(W, ivs::DataRata(k), 4, 6);
    }
    AzzeraN(W, ivs::NRateRR1);
    for (int off : {ivs::IIAccontoIVS, ivs::DebitoRR1, ivs::CopiaCreditoMinimale, ivs::DebitoIVSI, ivs::MCCompensato, ivs::CopiaCreditoMinimaleUsato,
                    ivs::Movimento1, ivs::Movimento2, ivs::Movimento3})
        Azzera(W, off);
}

// The totals of one IVS record R into the work record W.
void sbCalcolaTotaliIVS(const char* R, char* W, const LineeIVS& l) {
    const bool titolare = R[0] == ivs::Titolare;
    const Imp debitoRR1 = Debito(l.rr1), debitoIVSI = Debito(l.ivsI);
    Metti(W, ivs::DebitoRR1, debitoRR1.Perc(fnPercentualeSu(I(R, ivs::SaldoEccedenza), debitoRR1)));
    if (titolare) {
        const Imp quota = PrimoOAltro(R, ivs::PrimoAccontoVersato, ivs::PrimoAcconto);
        Metti(W, ivs::DebitoIVSI, debitoIVSI.Perc(fnPercentualeSu(quota, debitoIVSI)));
        const Imp acconto = I(S().riepilogo, riep::IIAccIVS);
        Metti(W, ivs::IIAccontoIVS, acconto.Perc(fnPercentualeSu(PrimoOAltro(R, ivs::SecondoAccontoVersato, ivs::SecondoAcconto), acconto)));
    }
    // The credits by the subject's category: artisans and traders.
    const char categoria = R[ivs::Categoria];
    const char* mc = categoria == '2' ? "IVSANWMC" : categoria == '3' ? "IVSCNWMC" : nullptr;
    const char* ec = categoria == '2' ? "IVSANWEC" : categoria == '3' ? "IVSCNWEC" : nullptr;
    Imp pm, pe;
    if (mc && I(R, ivs::CreditoMinimaleCompensabile).Positivo())
        pm = fnPercentualeSu(I(R, ivs::CreditoMinimaleCompensabile), sbImportoCreditoIVS(R, suite::SelettoreCredito, mc));
    Metti(W, ivs::CopiaCreditoMinimale, I(R, ivs::CreditoMinimale));
    if (mc) Metti(W, ivs::MCCompensato, sbImportoCreditoIVS(R, suite::TuttoIlCredito, mc).Perc(pm));
    Metti(W, ivs::CopiaCreditoMinimaleUsato, I(R, ivs::CreditoMinimaleUsato));
    if (ec && I(R, ivs::CreditoDaUtilizzare).Positivo())
        pe = fnPercentualeSu(I(R, ivs::CreditoDaUtilizzare), sbImportoCreditoIVS(R, suite::SelettoreCredito, ec));
    Metti(W, ivs::Movimento1, I(R, ivs::CreditoEccedenza) + I(R, ivs::EccedenzaVersamentoSaldo));
    if (ec) Metti(W, ivs::Movimento2, sbImportoCreditoIVS(R, suite::TuttoIlCredito, ec).Perc(pe));
    Metti(W, ivs::Movimento3, I(R, ivs::CreditoRimborso));
    for (int off : {ivs::DebitoRR1, ivs::DebitoIVSI, ivs::CopiaCreditoMinimaleUsato, ivs::MCCompensato, ivs::CopiaCreditoMinimale, ivs::Movimento1,
                    ivs::Movimento2, ivs::Movimento3})
        Metti(W, off, I(W, off).Arrotonda(0));
}

// One line's part of instalment k: the plan's shares at the subject's percentage, the last
// instalment taking the line's total less the shares before it (as an absolute difference).
void sbQuotaRataIVS(const char* slot, char* W, int k, int linea, const Imp& q, int rate, int totale, int terna) {
    std::memcpy(W + ivs::DataRata(k), slot + rata::DataScad, 4);
    if (linea < 1 || linea > MassimoLineeDebito) return;
    Imp quote[3] = {I(slot, Rata(linea)).Perc(q).Arrotonda(0), I(slot, Magg(linea)).Perc(q).Arrotonda(0),
                    I(slot, Int(linea)).Perc(q).Arrotonda(0)};
    if (k == rate) {
        Imp somma;
        for (int j = 1; j < k; ++j) somma += I(W, terna + 21 * (j - 1));
        if (somma != I(W, totale)) quote[0] = (I(W, totale) - somma).Assoluto();
    }
    char* t = W + terna + 21 * (k - 1);
    for (int i = 0; i < 3; ++i) Metti(t, LunghezzaImporto * i, I(t, LunghezzaImporto * i) + quote[i]);
}

void sbRipartisciRateIVS(const char* R, char* W, const LineeIVS& l) {
    MettiN(W, ivs::NRateRR1, N(R, ivs::NRateRR1));
    MettiN(W, ivs::NRateIVSI, N(R, ivs::NRateIVSI));
    const Imp q1 = fnPercentualeSu(I(R, ivs::SaldoEccedenza).Arrotonda(0), Debito(l.rr1));
    const Imp q2 = fnPercentualeSu(PrimoOAltro(R, ivs::PrimoAccontoVersato, ivs::PrimoAcconto), Debito(l.ivsI));
    for (int k = 1; k <= NumeroRate; ++k) {
        const char* s = Slot(k);
        if (TestCampo(s, rata::DataScad, 4, 6) == 0) continue;
        sbQuotaRataIVS(s, W, k, l.rr1, q1, N(W, ivs::NRateRR1), ivs::DebitoRR1, ivs::TernaRR1(1));
        sbQuotaRataIVS(s, W, k, l.ivsI, q2, N(W, ivs::NRateIVSI), ivs::DebitoIVSI, ivs::TernaIVSI(1));
    }
}

bool TerneVuote(const char* R, int numero) {
    for (int i = 0; i < numero; ++i)
        if (!Nullo(R, ivs::TernaRR1(1) + LunghezzaImporto * i)) return false;
    return true;
}

// Computes the IVS record R ("A" or "B") from the plan the back end holds.
void sbCalcolaRateIVS(char* R) {
    char* W = S().lavoroIVS;
    const bool titolare = R[0] == ivs::Titolare;
    const LineeIVS l = Linee();
    AzzeraLavoro(W);
    MettiN(R, ivs::NRateRR1, Rate(l.rr1));
    MettiN(R, ivs::NRateIVSI, titolare ? Rate(l.ivsI) : 0);
    sbCalcolaTotaliIVS(R, W, l);
    sbRipartisciRateIVS(R, W, l);
    std::memcpy(R + ivs::TernaRR1(1), W + ivs::TernaRR1(1), ivs::LunghezzaTerne);
    std::memcpy(R + ivs::DataRata(1), W + ivs::DataRata(1), ivs::LunghezzaDate);
    for (int off : {ivs::DebitoRR1, ivs::CopiaCreditoMinimale, ivs::MCCompensato, ivs::CopiaCreditoMinimaleUsato, ivs::Movimento1, ivs::Movimento2,
                    ivs::Movimento3})
        std::memcpy(R + off, W + off, LunghezzaImporto);
    if (titolare) {
        std::memcpy(R + ivs::DebitoIVSI, W + ivs::DebitoIVSI, LunghezzaImporto);
        std::memcpy(R + ivs::IIAccontoIVS, W + ivs::IIAccontoIVS, LunghezzaImporto);
    } else {
        Azzera(R, ivs::DebitoIVSI);
        Azzera(R, ivs::IIAccontoIVS);
    }
    if (TerneVuote(R, titolare ? 42 : 21))
        for (int k = 1; k <= NumeroRate; ++k) cfinit(R, ivs::DataRata(k), 4, 6);
}

// The movement record of R: its key with the movement letter, and the three work amounts.
void sbCostruisciMovimento(const char* R) {
    char* m = S().movimentoIVS;
    if (!AzzeraDaTracciato(m, LayoutIVS, ContestoIVS(), false)) errdisp(0, testo::Tracciato);
    std::memcpy(m, R, ivs::LunghezzaChiave);
    m[0] = R[0] == ivs::Titolare ? ivs::MovimentoTitolare : ivs::MovimentoVariazione;
    std::memcpy(m + ivs::MovimentoImporto1, R + ivs::Movimento1, LunghezzaImporto);
    std::memcpy(m + ivs::MovimentoImporto2, R + ivs::Movimento2, LunghezzaImporto);
    std::memcpy(m + ivs::MovimentoImporto3, R + ivs::Movimento3, LunghezzaImporto);
}

bool Scrivi(int h, const char* rec) { return isamwa(h, rec) == 0 || isamrw(h, rec) == 0; }

// Writes R (its first 2048 bytes, the rest as read) and its movement record (added, else
// rewritten), unless R's byte 1145 says not to.
struct EsitoIVS {
    bool scritto = false;    // R and its movement were to be written
    bool recordOk = true;
    bool movimentoOk = true;
};
EsitoIVS sbScriviIVS(int h, const char* R, const std::string& letto) {
    EsitoIVS e;
    if (R[ivs::RateManuali] == 'S') return e;
    e.scritto = true;
    std::string img = letto;
    std::memcpy(img.data(), R, LunghezzaRecord);
    e.recordOk = isamrw(h, img.data()) == 0;
    std::string mov(img.size(), ' ');
    std::memcpy(mov.data(), S().movimentoIVS, std::min(mov.size(), sizeof S().movimentoIVS));
    e.movimentoOk = Scrivi(h, mov.data());
    return e;
}

// Reads the IVS record of the letter and tax code into a 4096-byte buffer (the work area past the
// record) and keeps the image as read.
bool LeggiIVS(int h, char lettera, const char* codice, std::string& R, std::string& letto) {
    letto.assign(static_cast<size_t>(std::max(isam::LunghezzaRecord(h), ivs::LunghezzaBuffer)), ' ');
    letto[0] = lettera;
    std::memcpy(letto.data() + 1, codice, 16);
    if (isamrk(h, letto.data(), 0) != 0) return false;
    R.assign(static_cast<size_t>(ivs::LunghezzaBuffer), ' ');
    std::memcpy(R.data(), letto.data(), std::min(letto.size(), R.size()));
    return true;
}

// Computes and writes one record; the messages name the failures.
bool AggiornaUno(int h, std::string& R, const std::string& letto, const char* errRecord, const char* errMovimento) {
    sbCalcolaRateIVS(R.data());
    sbCostruisciMovimento(R.data());
    const EsitoIVS e = sbScriviIVS(h, R.data(), letto);
    if (!e.recordOk) errdisp(2, errRecord);
    if (!e.movimentoOk) errdisp(2, errMovimento);
    return e.scritto;
}

int SommaMesi(const char* R) { return N(R, ivs::MesiU21) + N(R, ivs::MesiOrd) + N(R, ivs::Mesi50); }
bool VariazioneDaAggiornare(const char* R) {
    const int mesi = SommaMesi(R);
    return R[ivs::VariazioneCategoria] == 'S' && mesi >= 1 && mesi <= 11;
}

void sbAggiornaIVSTitolare(const char* riepilogo) {
    Archivio qivs(kArchivioIVS, "u");
    if (!qivs.Aperto()) return;
    const int h = qivs.Handle();
    std::string R, letto;
    if (!LeggiIVS(h, ivs::Titolare, riepilogo + CodiceFiscale, R, letto) || R[ivs::Posizione] != 'T') return;
    if (AggiornaUno(h, R, letto, testo::IvsTitolare, testo::IvsTitolare)) WAggiornaFlag(kQuadroVRI, 1);
    if (!VariazioneDaAggiornare(R.data())) return;
    std::string B, lettoB;
    if (LeggiIVS(h, ivs::Variazione, riepilogo + CodiceFiscale, B, lettoB))
        AggiornaUno(h, B, lettoB, testo::IvsTitolareVar, testo::IvsTitolare);
}

// A collaborator's record of the declarant: "C" at 21 and the declarant as its holder.
bool DelDichiarante(const std::string& R, const char* riepilogo) {
    return R[ivs::Posizione] == 'C' && std::memcmp(R.data() + ivs::CodiceFiscaleTitolare, riepilogo + CodiceFiscale, 16) == 0;
}

// One collaborator: the "A" record with its variation record, then the "B" record alone. True
// when the collaborator was opened.
bool sbAggiornaCollaboratore(int h, const char* riepilogo, const char* codice, char categoria) {
    bool aperto = false;
    std::string R, letto;
    if (LeggiIVS(h, ivs::Titolare, codice, R, letto) && DelDichiarante(R, riepilogo) && WApriDichiarante(codice, 0)) {
        aperto = true;
        const bool stessaCategoria = R[ivs::Categoria] == categoria;
        if (stessaCategoria && AggiornaUno(h, R, letto, testo::IvsCollaboratore, testo::IvsCollaboratore))
            WAggiornaFlag(kQuadroVRI, 1);
        std::string B, lettoB;
        if (VariazioneDaAggiornare(R.data()) && stessaCategoria && LeggiIVS(h, ivs::Variazione, codice, B, lettoB))
            AggiornaUno(h, B, lettoB, testo::IvsTitolareVar, testo::IvsCollaboratoreVar);
        WChiudiDichiarante();
    }
    std::string B, lettoB;
    if (LeggiIVS(h, ivs::Variazione, codice, B, lettoB) && DelDichiarante(B, riepilogo) && WApriDichiarante(codice, 0)) {
        aperto = true;
        if (B[ivs::Categoria] == categoria &&
            AggiornaUno(h, B, lettoB, testo::IvsCollaboratore, testo::IvsCollaboratore))
            WAggiornaFlag(kQuadroVRI, 1);
        WChiudiDichiarante();
    }
    return aperto;
}

void sbAggiornaIVSCollaboratori(const char* riepilogo) {
    Archivio qivs(kArchivioIVS, "u");
    if (!qivs.Aperto()) return;
    bool apertoAltro = false;
    PerOgniCollaboratore(riepilogo, [&](const std::string& codice, char categoria) {
        if (sbAggiornaCollaboratore(qivs.Handle(), riepilogo, codice.c_str(), categoria)) apertoAltro = true;
    });
    // The declarant comes back as the open one (its answer is not looked at).
    if (apertoAltro) WApriDichiarante(std::string(riepilogo + CodiceFiscale, 16).c_str(), 0);
}

}  // namespace

int fnAggiornaRateIVS(const char* riepilogo, int /*modo*/) {
    if (fnEsisteSezione1QR(riepilogo)) {
        sbAggiornaIVSTitolare(riepilogo);
        sbAggiornaIVSCollaboratori(riepilogo);
    }
    WAggiornaDichiarante();
    return 0;
}

}  // namespace rat02
