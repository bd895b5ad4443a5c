// Row RP14 (E14 in the 730), the lease of the main home: one row of kind '[' per contract. The
// deductible share of the yearly fee and of the redemption price is capped by limits that depend
// on whether the declarant was under 35 when the contract was signed (8000 and 20000 before, 4000
// and 10000 after). The limits are shared by the contracts of one age class in row order; when
// contracts of both classes are present the after-35 contracts may use only what the before-35
// ones leave of the after-35 limit.
//
// The state below lives between calls: the totals prepare it for one row, then the computation
// and the checks of that row use it, in that order.
#include <string>
#include <vector>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

// The leasing row.
constexpr int OffNumeroAnno = quadri::rp::LeasingRigaAnni;   // 2-byte integer, col. 2
constexpr int OffPercentuale = quadri::rp::leasing::RPXI0024;  // "% spettanza"
constexpr int OffCanone = quadri::rp::LeasingRigaColonna1;      // col. 3
constexpr int OffRiscatto = quadri::rp::LeasingRigaColonna2;    // col. 4
constexpr int OffCanoneDeducibile = quadri::rp::LeasingRigaColonna3;
constexpr int OffRiscattoDeducibile = quadri::rp::LeasingRigaColonna4;
constexpr int OffDataStipula = quadri::rp::LeasingRigaData;  // date, col. 1
// Status bytes after the stored record, and where the main record keeps those of the last row.
// '1' both amounts in state, '2' the fee, '3' the redemption.
constexpr int OffStato = quadri::rp::leasing::RPXF2118;
constexpr int OffStatoCanone = quadri::rp::leasing::RPXF2119;    // '1', '2'; '3' or '4' when lowered to its limit
constexpr int OffStatoRiscatto = quadri::rp::leasing::RPXF2120;
struct CopiaStato {
    int riga;
    int principale;
};
constexpr CopiaStato kStatiPrincipale[] = {{OffStato, 1051}, {OffStatoCanone, 2046}, {OffStatoRiscatto, 2047}};

// The two amounts of a contract, each with its limits before and after the 35th birthday.
enum Importo { Canone = 0, Riscatto = 1 };
struct Limiti {
    int offset;
    int deducibile;
    int stato;
    const char* prima;  // signed before the 35th birthday
    const char* dopo;
};
constexpr Limiti kLimiti[2] = {
    {OffCanone, OffCanoneDeducibile, OffStatoCanone, "8000", "4000"},
    {OffRiscatto, OffRiscattoDeducibile, OffStatoRiscatto, "20000", "10000"},
};

struct StatoLeasing {
    bool misto = false;  // contracts signed both before and after the 35th birthday
    char prima[2][7] = {};       // totals of the before-35 contracts (fee, redemption)
    char dopo[2][7] = {};        // totals of the after-35 contracts
    char precedenti[2][7] = {};  // the other rows of the current row's class with a lower number
    char spazio[2][7] = {};      // the room left to the current row
};
StatoLeasing g_Leasing;

// Signed before the day the declarant turns 35 (an empty date compares before every date).
bool Prima35(const char* r) { return cfcmp(r + OffDataStipula, g_Data35Anni, 6, 4) < 0; }

// The row's share of an amount: amount x percentage / 100, to whole euro.
void Quota(const char* r, Importo i, char* quota) {
    perc_dec(r + kLimiti[i].offset, r + OffPercentuale, quota);
    RedArrotEuro(quota, 7, 1);
}

const char* Etichetta() { return Modello730() ? "E14" : "RP14"; }

// Step 2 of the computation, one amount: the state ('0', '1' or '2') and the room with mixed ages.
char StatoMisto(const char* r, Importo i, bool prima) {
    char quota[7], totalePrima[7], totaleDopo[7], spazio[7];
    Quota(r, i, quota);
    movebyte(totalePrima, g_Leasing.prima[i], 7);
    movebyte(totaleDopo, g_Leasing.dopo[i], 7);
    piu_dec(prima ? totalePrima : totaleDopo, quota, prima ? totalePrima : totaleDopo);
    if (Maggiore(totalePrima, DecConst(kLimiti[i].prima))) return '1';
    meno_dec(DecConst(kLimiti[i].dopo), totalePrima, spazio);
    char stato = '0';
    if (TestCampo(spazio, 0, 7, 5) < 0) {
        cfinit(spazio, 0, 7, 5);
        stato = '2';
    } else if (cfcmp(spazio, totaleDopo, 5, 7) < 0) {
        stato = '2';
    } else {
        meno_dec(DecConst(kLimiti[i].dopo), g_Leasing.prima[i], spazio);
    }
    movebyte(g_Leasing.spazio[i], spazio, 7);
    return stato;
}

// Step 3, one amount: the room of a single age class; true when it is below zero.
bool SpazioSingolo(Importo i, bool prima) {
    char* spazio = g_Leasing.spazio[i];
    meno_dec(DecConst(prima ? kLimiti[i].prima : kLimiti[i].dopo), g_Leasing.precedenti[i], spazio);
    if (TestCampo(spazio, 0, 7, 5) >= 0) return false;
    cfinit(spazio, 0, 7, 5);
    return true;
}

// Steps 4-5, one amount: the amount within its room, at the row's percentage; true when lowered.
bool Deducibile(char* r, Importo i) {
    char importo[7];
    movebyte(importo, r + kLimiti[i].offset, 7);
    const bool ridotto = Trattieni(importo, 0, g_Leasing.spazio[i]);
    perc_dec(importo, r + OffPercentuale, r + kLimiti[i].deducibile);
    Euro(r, kLimiti[i].deducibile);
    return ridotto;
}

}  // namespace

void sbTotaliLeasingRP14(char* riga, int corrente, int handle) {
    if (!riga) return;
    g_Leasing = StatoLeasing{};
    riga[OffStato] = ' ';
    const bool primaCorrente = Prima35(riga);
    const int proprio = ldint(riga + OffNumero);
    int contrattiPrima = 0, contrattiDopo = 0;
    if (corrente == 1) ++(primaCorrente ? contrattiPrima : contrattiDopo);
    ScorriTipo(riga, '[', handle, [&](char* r) {
        const int numero = ldint(r + OffNumero);
        if (corrente != 0 && numero == proprio) return true;
        const bool prima = Prima35(r);
        ++(prima ? contrattiPrima : contrattiDopo);
        for (Importo i : {Canone, Riscatto}) {
            char quota[7];
            Quota(r, i, quota);
            char* totale = prima ? g_Leasing.prima[i] : g_Leasing.dopo[i];
            piu_dec(totale, quota, totale);
            if (corrente == 1 && prima == primaCorrente && numero < proprio)
                piu_dec(g_Leasing.precedenti[i], quota, g_Leasing.precedenti[i]);
        }
        return true;
    });
    g_Leasing.misto = contrattiPrima > 0 && contrattiDopo > 0;
}

void sbCalcolaLeasingRP14(char* riga) {
    if (!riga) return;
    // 1. A row without contract date keeps nothing deductible.
    for (auto& s : g_Leasing.spazio) cfinit(s, 0, 7, 5);
    for (int o : {OffStato, OffStatoCanone, OffStatoRiscatto}) riga[o] = ' ';
    Azzera(riga, OffCanoneDeducibile);
    Azzera(riga, OffRiscattoDeducibile);
    if (TestCampo(riga, OffDataStipula, 4, 6) == 0) return;
    const bool prima = Prima35(riga);
    char stato[2] = {'0', '0'};
    bool superato[2] = {false, false};
    for (Importo i : {Canone, Riscatto}) {
        if (g_Leasing.misto)
            stato[i] = StatoMisto(riga, i, prima);
        else
            superato[i] = SpazioSingolo(i, prima);
        if (stato[i] == '0' && Deducibile(riga, i) && !g_Leasing.misto) superato[i] = true;
    }
    if (stato[Canone] != '0' && stato[Riscatto] != '0')
        riga[OffStato] = '1';
    else if (stato[Canone] != '0')
        riga[OffStato] = '2';
    else if (stato[Riscatto] != '0')
        riga[OffStato] = '3';
    for (Importo i : {Canone, Riscatto}) {
        if (stato[i] != '0') riga[kLimiti[i].stato] = stato[i];
        if (superato[i]) riga[kLimiti[i].stato] = prima ? '3' : '4';
    }
}

void sbControlliLeasingRP14(char* riga) {
    if (!riga) return;
    const std::string rigo = Etichetta();
    const bool importi = Pieno(riga, OffCanone) || Pieno(riga, OffRiscatto);
    const bool data = TestCampo(riga, OffDataStipula, 4, 6) != 0;
    if (importi && !data)
        Log(Errore, Testo("Il campo %s col. 1 \"Data stipula leasing\" deve essere compilato", rigo.c_str()));
    if (data && ldint(riga + OffNumeroAnno) == 0)
        Log(Errore, Testo("Il campo %s col. 2 \"Numero anno\" deve essere compilato", rigo.c_str()));
    if (importi && !Pieno(riga, OffPercentuale))
        Log(Notizia, "Non risulta compilato il campo \"% spettanza\" necessaria per la determinazione dell'importo del "
                     "canone di leasing detraibile.");
    // 4-5. An amount lowered to its limit.
    auto limite = [&](Importo i) {
        const char s = riga[kLimiti[i].stato];
        return s == '3' ? kLimiti[i].prima : s == '4' ? kLimiti[i].dopo : nullptr;
    };
    if (const char* l = limite(Canone))
        Log(Richiamo,
            Testo("L'ammontare del \"Canone di leasing\", indicato nel rigo %s, non può essere maggiore del limite %s "
                  "euro. Pertanto l'importo del rigo %s col. 3 è stato ricondotto fino a capienza del suddetto limite, "
                  "in relazione alla percentuale di spettanza indicata.",
                  rigo.c_str(), Formato(DecConst(l), 0).c_str(), rigo.c_str()));
    if (const char* l = limite(Riscatto))
        Log(Richiamo,
            Testo("L'ammontare del \"Prezzo di riscatto\" pagato, indicato nel rigo %s, non può essere maggiore di %s "
                  "euro. Pertanto l'importo del rigo %s col. 4 indicato è stato ricondotto fino a capienza del "
                  "suddetto limite, in relazione alla percentuale di spettanza indicata.",
                  rigo.c_str(), Formato(DecConst(l), 0).c_str(), rigo.c_str()));
    // 6. Mixed ages that leave no room.
    if (!g_Leasing.misto) return;
    auto inStato = [&](Importo i) { return riga[kLimiti[i].stato] == '1' || riga[kLimiti[i].stato] == '2'; };
    if (inStato(Canone))
        Log(Richiamo,
            Testo("Nel rigo %s sono stati inseriti contratti di leasing aventi diversi limiti di detraibilità, in base "
                  "ai dati immessi non è possibile determinare la detrazione spettante, in quanto i canoni di leasing "
                  "stipulati dopo che il contribuente ha compiuto i 35 anni, sono maggiori della Capienza calcolata "
                  "sulla base del limite detraibile e del Totale dei canoni leasing stipulati prima che il "
                  "contribuente compisse i 35 anni. Controllare i dati immessi.",
                  rigo.c_str()));
    if (inStato(Riscatto))
        Log(Richiamo,
            Testo("Nel rigo %s sono stati inseriti \"Prezzi di riscatto\" aventi diversi limiti di detraibilità, in "
                  "base ai dati immessi non è possibile determinare la detrazione spettante, in quanto il prezzo di "
                  "riscatto pagato, dopo che il contribuente ha compiuto i 35 anni, è maggiore della Capienza "
                  "calcolata sulla base del limite detraibile e del Totale del prezzo di riscatto pagato prima che il "
                  "contribuente compisse i 35 anni. Controllare i dati immessi.",
                  rigo.c_str()));
}

void sbRicalcolaLeasing(char* principale) {
    if (!principale) return;
    char ultimo[3] = {' ', ' ', ' '};
    ArchivioTemporaneo qp(ArchivioOneri, "u");
    if (qp.Aperto()) {
        // The rows are read first: each one's totals scan the archive again.
        std::vector<std::string> righe;
        ScorriTipo(principale, '[', qp.Handle(), [&](char* r) {
            righe.emplace_back(r, LunghezzaLavoro);
            return true;
        });
        auto ricalcola = [&](std::string& r) {
            sbTotaliLeasingRP14(r.data(), 1, qp.Handle());
            sbCalcolaLeasingRP14(r.data());
            if (isamrw(qp.Handle(), r.data()) != 0) errdisp(2, "rw4 - sbRicalcolaLeasing");
            for (int k = 0; k < 3; ++k) ultimo[k] = r[static_cast<size_t>(kStatiPrincipale[k].riga)];
        };
        // The before-35 contracts first, then all of them.
        for (auto& r : righe)
            if (Prima35(r.data())) ricalcola(r);
        for (auto& r : righe) ricalcola(r);
    }
    for (int k = 0; k < 3; ++k) principale[kStatiPrincipale[k].principale] = ultimo[k];
}

}  // namespace ONERI_NS
