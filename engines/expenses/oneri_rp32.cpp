// Row RP32 (E32 in the 730), homes bought or built to be let: one row of kind 'j' per home. The
// deductible expense is the purchase or construction expense at the row's ownership share, with
// one ceiling of 300000 shared by the declarant's rows in key order; it is deducted at 20 percent
// over eight years from the year of the lease contract, together with 20 percent of the interest.
#include <string>
#include <vector>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

constexpr int OffQuota = quadri::rp::abitazioni::RP32QuotaProprieta;             // ownership share (percentage)
constexpr int OffSpesa = quadri::rp::abitazioni::REDSPESAB_LOCAZ;            // col. 2, purchase or construction expense
constexpr int OffInteressi = quadri::rp::abitazioni::RPJI0174;
constexpr int OffSpesaDeducibile = quadri::rp::abitazioni::RPJI0181;
constexpr int OffDeduzioneAnnua = quadri::rp::abitazioni::RPJI0188;
constexpr int OffDataStipula = quadri::rp::abitazioni::REDDATCON_LOCAZ;      // date of the lease contract
constexpr int OffBaseInteressi = quadri::rp::abitazioni::RP32ImportoMutuo;    // what the interest is proportioned against
constexpr int OffInteressiDeducibili = quadri::rp::abitazioni::RPJI0288;
constexpr int PrimaRata = quadri::rp::abitazioni::RPJI2048;          // eight yearly slots after the stored record
constexpr int NumeroRate = 8;

constexpr const char* Tetto = "300000";
constexpr const char* PercentualeAnnua = "20";
constexpr int AnnoPrimaRata = 2015;      // one more in a simulation
constexpr int AnnoSpesaEsclusa = 2014;

// Main record.
constexpr int TotaleInteressiPrincipale = quadri::rp::AbitazioniColonna2;
constexpr int Colonna4Principale = quadri::rp::AbitazioniTotale;
constexpr const char* MargineColonna4 = "60000";

constexpr int ModoRigaInMemoria = 1;     // the caller's row in its key place
constexpr int ModoRigaAlSuoPosto = 200;  // the caller's row where it is stored, or last
constexpr int ModoRiscrittura = 0;       // every stored row, rewritten

const char* Etichetta() { return Modello730() ? "E32" : "RP32"; }
int AnnoContratto(const char* r) { return getanno(r + OffDataStipula); }

// The smaller of the expense and the ceiling at the row's share, to the cent.
void SpesaAllaQuota(const char* r, char* spesa) {
    Minimo(r + OffSpesa, DecConst(Tetto), spesa);
    perc_dec(spesa, r + OffQuota, spesa);
    RedArrotEuro(spesa, 7, 0);
}

// Steps 1-3 of one row, with the running total of the deductible expenses.
void CalcolaRiga(char* r, char* progressivo) {
    Azzera(r, OffSpesaDeducibile);
    Azzera(r, OffInteressiDeducibili);
    if (cfcmp(progressivo, DecConst(Tetto), 5, 7) < 0 && Pieno(r, OffQuota)) {
        SpesaAllaQuota(r, r + OffSpesaDeducibile);
        char resto[7];
        meno_dec(DecConst(Tetto), progressivo, resto);
        Trattieni(r, OffSpesaDeducibile, resto);
        if (cfcmp(r + OffBaseInteressi, r + OffSpesaDeducibile, 5, 7) <= 0 || AnnoContratto(r) < AnnoPrimaRata) {
            Copia(r, OffInteressiDeducibili, OffInteressi);
        } else if (Positivo(r, OffInteressi) && Positivo(r, OffBaseInteressi)) {
            char prodotto[7];
            mul_buf(r + OffSpesaDeducibile, r + OffInteressi, prodotto);
            div_buf(prodotto, r + OffBaseInteressi, r + OffInteressiDeducibili);
        }
        Euro(r, OffSpesaDeducibile);
        Euro(r, OffInteressiDeducibili);
    }
    sbCalcRateizz_AbitazLocatW32(r, r + OffSpesaDeducibile);
    piu_dec(progressivo, r + OffSpesaDeducibile, progressivo);
}

}  // namespace

void sbCalcRateizz_AbitazLocatW32(char* r, char* importo) {
    if (!r || !importo) return;
    for (int k = 0; k < NumeroRate; ++k) Azzera(r, PrimaRata + 7 * k);
    Azzera(r, OffDeduzioneAnnua);
    if (TestCampo(r, OffDataStipula, 4, 6) != 0 && TestCampo(importo, 0, 7, 5) > 0) {
        perc_dec(importo, DecConst(PercentualeAnnua), r + OffDeduzioneAnnua);
        div_dec2int(r + OffDeduzioneAnnua, NumeroRate);
        Centesimi(r, OffDeduzioneAnnua);
        const int n = AnnoContratto(r) - AnnoPrimaRata - Simulazione();
        for (int k = 0; n >= 0 && k <= n && k < NumeroRate; ++k) Copia(r, PrimaRata + 7 * k, OffDeduzioneAnnua);
    }
    if (Positivo(r, OffInteressiDeducibili)) {
        char quota[7];
        perc_dec(r + OffInteressiDeducibili, DecConst(PercentualeAnnua), quota);
        piu_dec(r + OffDeduzioneAnnua, quota, r + OffDeduzioneAnnua);
    }
    Euro(r, OffDeduzioneAnnua);
}

void sbSpesaDeducibileRP32(char* copia) {
    if (copia) SpesaAllaQuota(copia, copia + OffSpesaDeducibile);
}

void sbRicalcolaRigheRP32(char* riga, int modo, int handle) {
    if (!riga) return;
    // The stored rows in key order; the caller's row takes its place in modes 1 and 200.
    std::vector<std::string> memorizzate;
    ScorriTipo(riga, 'j', handle, [&](char* r) {
        memorizzate.emplace_back(r, LunghezzaLavoro);
        return true;
    });
    const bool conRiga = modo == ModoRigaInMemoria || modo == ModoRigaAlSuoPosto;
    const int proprio = ldint(riga + OffNumero);
    std::vector<char*> ordine;
    bool collocata = false;
    for (auto& m : memorizzate) {
        const int numero = ldint(m.data() + OffNumero);
        if (conRiga && numero == proprio) {
            ordine.push_back(riga);
            collocata = true;
            continue;
        }
        if (modo == ModoRigaInMemoria && !collocata && numero > proprio) {
            ordine.push_back(riga);
            collocata = true;
        }
        ordine.push_back(m.data());
    }
    if (conRiga && !collocata) ordine.push_back(riga);
    char progressivo[7];
    cfinit(progressivo, 0, 7, 5);
    for (char* r : ordine) {
        CalcolaRiga(r, progressivo);
        if (modo == ModoRiscrittura && r != riga && isamrw(handle, r) != 0) errdisp(2, "rw4");
    }
}

void sbControlliRP32(char* r) {
    if (!r) return;
    if (r[OffLettera] == 'M') {
        char massimo[7];
        piu_dec(r + TotaleInteressiPrincipale, DecConst(MargineColonna4), massimo);
        if (Maggiore(r + Colonna4Principale, massimo))
            Log(Errore, Testo("L'importo del rigo RP32col. 4 non può essere maggiore a Euro %s.", Formato(massimo, 0).c_str()),
                "REDCHKABIT_LOC");
        return;
    }
    if (r[OffLettera] != 'j') return;
    const std::string rigo = Etichetta();
    char totaleSpesa[7], totaleInteressi[7];
    sbTotaliColonneProspetto(totaleSpesa, totaleInteressi, r, 4, " ", HandleQuadro());
    if (TestCampo(r, OffDataStipula, 4, 6) == 0 && (Pieno(r, OffSpesa) || Pieno(r, OffInteressiDeducibili)))
        Log(Errore, "La data stipula locazione deve essere compilata.", "REDDATCON_LOCAZ");
    if (!Pieno(r, OffQuota))
        Log(Notizia, "Non risulta compilato il campo \"Quota di proprietà\" necessaria per la determinazione "
                     "dell'importo deducibile.");
    if (Maggiore(totaleSpesa, DecConst(Tetto)))
        Log(Notizia, Testo("L'ammontare delle spese per acquisto o costruzione non può essere maggiore di 300.000 euro. "
                           "Pertanto l'importo indicato in %s col. 2 è stato ricondotto fino a capienza del suddetto "
                           "limite.",
                           rigo.c_str()));
    if (AnnoContratto(r) == AnnoSpesaEsclusa && Pieno(r, OffSpesa))
        Log(Notizia,
            "La col. 2 \"Spesa Acquisto/Costruzione\" non può essere compilata se la stipula della locazione è stata "
            "effettuata nell'anno 2014.\nControllare i dati immessi.",
            "REDSPESAB_LOCAZ");
}

}  // namespace ONERI_NS
