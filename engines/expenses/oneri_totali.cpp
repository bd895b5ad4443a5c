// Totals of the main record of quadro RP: the RP18 totals, the deductible totals, one kind's
// amount from its prospect records or from the rows archive, the supplementary-pension
// recomputation through the total-income library, and the code-25 rows whose detractable amount
// is halved up to a running threshold.
#include <cstring>
#include <string>
#include <vector>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

namespace {

using namespace quadri::rp;

// Adds in place without clearing the destination, so a caller building a total has to zero the
// field first.
void Somma(char* record, int destinazione, int origine) {
    piu_dec(record + destinazione, record + origine, record + destinazione);
}

// A record read from the archive is laid in a buffer as long as a multi-row buffer, zero past
// the stored record: the totals read and write the work fields after 2048 (and find no rows).
constexpr int LunghezzaLavoro = InizioRighe + LunghezzaRiga;

const char* kAvvisoPrevidenza =
    "I dati relativi alla previdenza complementare, indicati nelle col. 2 dei righi da RP27 a RP30 e/o nella "
    "col. 3 del rigo RP31, sono stati ricalcolati in funzione del reddito complessivo. ";

}  // namespace

// Picks the total kind that sbRicalcolaTotaleTipo hands to fnTotaleProspetto. Letters without a
// case of their own fall to kind 1, so a new prospect letter with other columns needs its case
// here.
int fnTipoTotaleProspetto(char lettera) {
    switch (lettera) {
        case '3': case '5': case '6': case '7': case 'C': return 11;
        case '4': return 12;
        case '8': case 'B': case 'e': case 'p': case 'r': case 'v': return 16;
        case '<': return 19;
        case 'L': case 'n': return 14;
        case 'W': return 15;
        case 'j': return 18;
        default: return 1;
    }
}

// Works only on a main record whose calculation flag is 'N'; with another flag the RP18 fields
// keep what they hold. The totals are zeroed and rebuilt from their addends, so a repeated call
// gives the same result.
void sbTotalizzaRP18(char* r) {
    if (!r || r[OffCalcolo] != 'N') return;
    for (int o : {RP18SpeseDetrazione19, RP18AltreSpeseDetrazione19, RP18Cod62SpeseDetrazione26, RP18Cod61SpeseDetrazione26, RP18SpeseDetrazione30, RP18SpeseDetrazione35, RP18SpeseDetrazione90}) cfinit(r, o, 7, 5);
    for (int o : AddendiRP18Primo) Somma(r, RP18SpeseDetrazione19, o);
    for (int o : AddendiRP18Secondo) Somma(r, RP18AltreSpeseDetrazione19, o);
    // Code 29: its first 129 euros are not detractable.
    if (cfcmp(r + RP8Cod29SpeseVeterinarie, DecConst("129"), 5, 7) > 0) {
        // An amount of 500 adds 371 to the total; 129 or less adds nothing.
        char eccedenza[7];
        meno_dec(r + RP8Cod29SpeseVeterinarie, DecConst("129"), eccedenza);
        piu_dec(r + RP18AltreSpeseDetrazione19, eccedenza, r + RP18AltreSpeseDetrazione19);
    }
    // These five totals have a single source each, so the field is copied over rather than summed.
    movebyte(r + RP18Cod62SpeseDetrazione26, r + RP8Cod62ErogazioniLiberaliFavorePartiti, 7);
    movebyte(r + RP18Cod61SpeseDetrazione26, r + RP8Cod61ErogazioniLiberaliFavoreOnlus, 7);
    movebyte(r + RP18SpeseDetrazione30, r + RP8Cod71ErogazioniLiberaliFavoreOnlus, 7);
    movebyte(r + RP18SpeseDetrazione35, r + RP8Cod76ErogazioniLiberaliFavoreOnlus, 7);
    movebyte(r + RP18SpeseDetrazione90, r + RP8Cod81PremiAssicurazioniControEventi, 7);
}

// Builds two totals from one common sum. They differ only in RP26 codes 12, 7, 8 and 13: the first
// total takes the amounts as entered, the second takes them after their limit. With a common sum
// of 1000 and code 8 entered as 500 but limited to 300, the totals are 1500 and 1300.
void sbCalcolaTotaleOneriDeducibili(char* r) {
    if (!r) return;
    cfinit(r, TotaleOneriDeducibiliIndicati, 7, 5);
    cfinit(r, TotaleOneriDeducibiliAmmessi, 7, 5);
    char s[7];
    cfinit(s, 0, 7, 5);
    for (int o : AddendiDeducibili) piu_dec(s, r + o, s);
    movebyte(r + TotaleOneriDeducibiliIndicati, s, 7);
    for (int o : {RP26Cod12Importo, RP26Cod7ErogazioniLiberaliDeducibili, RP26Cod8Importo, RP26Cod13Importo}) Somma(r, TotaleOneriDeducibiliIndicati, o);
    // The loop above added into the record and not into s, so s is still the bare common sum and
    // can start the second total.
    movebyte(r + TotaleOneriDeducibiliAmmessi, s, 7);
    for (int o : {RP26Cod12ImportoLimite20Reddito, RP26Cod7ImportoLimite2Reddito, RP26Cod8ImportoLimite10Reddito, RP26Cod13ImportoDeducibile}) Somma(r, TotaleOneriDeducibiliAmmessi, o);
}

// Finds the prospect kind from the offset of its amount field and rebuilds that amount from the
// archive. The field is cleared before the kind is looked up, so multi-row kinds with a row type,
// which skip the archive step, come out at zero. A negative offset means there is no field and
// nothing is touched.
void sbRicalcolaTotaleTipo(char* record, int offsetImporto, int handle, int arrotonda) {
    if (!record || offsetImporto < 0) return;
    cfinit(record, offsetImporto, 7, 5);
    char lettera = ' ';
    short tipoRigo = 0, multiRiga = 0;
    WInfoProspetti_Oneri(offsetImporto, nullptr, 3, &lettera, &tipoRigo, &multiRiga);
    if (!(multiRiga != 0 && tipoRigo > 0)) {
        std::vector<char> buf(LunghezzaLavoro, '\0');
        int lung = isam::LunghezzaRecord(handle);
        if (lung > LunghezzaLavoro) buf.resize(static_cast<size_t>(lung), '\0');
        movebyte(buf.data(), record, 22);
        // Number 0 places the search ahead of the kind's numbered prospects. The read can land on
        // a record of another key or kind, hence the check of the first 17 bytes and of the
        // letter.
        stint(0, buf.data() + OffNumero);
        buf[OffLettera] = lettera;
        bool trovato = isamrg(handle, buf.data(), 0) == 0 && bytecmp(buf.data(), record, 17) == 0 &&
                       buf[OffLettera] == lettera;
        if (trovato) {
            fnTotaleProspetto(record + offsetImporto, buf.data(), fnTipoTotaleProspetto(lettera), handle);
        } else {
            // With no prospect left, the second amount and the CU totals in the shared
            // RecOneriDaCU are cleared too, or they would keep the figures of deleted prospects.
            // An offset of -1 means the kind lacks that field.
            const auto& d = DescrittorePerLettera(lettera);
            if (d.CampoImporto != -1) cfinit(record, d.CampoImporto, 7, 5);
            if (d.CampoImporto2 != -1) cfinit(record, d.CampoImporto2, 7, 5);
            if (d.CampoCU1 != -1) cfinit(RecOneriDaCU, d.CampoCU1, 7, 5);
            if (d.CampoCU2 != -1) cfinit(RecOneriDaCU, d.CampoCU2, 7, 5);
        }
    }
    if (arrotonda == 1) RedArrotEuro(record + offsetImporto, 7, 1);
}

// Totals the archive rows of one descriptor into its one or two amount fields, and the CU share
// into RecOneriDaCU. Fields are zeroed first, so a kind without rows ends at zero.
void sbTotaleRigheDescrittore(char* record, int posizione, int arrotonda, int handle, int sottoTipo) {
    if (!record) return;
    OneriDescrittoreProspetto d;
    sbInitDescrittoreProspetto(&d);
    d.Posizione = posizione;
    sbLeggiDescrittoreProspetto(&d);
    if (d.CampoImporto > 0) cfinit(record, d.CampoImporto, 7, 5);
    if (d.CampoImporto2 > 0) cfinit(record, d.CampoImporto2, 7, 5);
    // A caller's value of zero or less means the descriptor's own row type. The -1 tested next can
    // therefore come only from the descriptor, and it sends the work to the prospect totals, which
    // do their own rounding.
    if (sottoTipo <= 0) sottoTipo = d.TipoRigo;
    if (d.MultiRiga != 1 || sottoTipo == -1) {
        sbRicalcolaTotaleTipo(record, d.CampoImporto, handle, arrotonda);
        return;
    }
    if (sottoTipo > 0 || d.CampoCU1 != -1 || d.CampoCU2 != -1) {
        if (d.CampoCU1 >= 0) cfinit(RecOneriDaCU, d.CampoCU1, 7, 5);
        if (d.CampoCU2 >= 0) cfinit(RecOneriDaCU, d.CampoCU2, 7, 5);
        // Only these rows are totalled on the detractable column, the one
        // sbCalcolaRigaSoggRegVincol fills; it must be up to date before this runs. The CU totals
        // below still add the full amount.
        const bool detraibile = fnIsModello("740") && d.Lettera == 'A' && sottoTipo == 17;
        int colonna = detraibile ? multiriga::RRDETRAIBILE : multiriga::RRIMPORTO;
        int lung = isam::LunghezzaRecord(handle);
        std::string riga(static_cast<size_t>(lung > LunghezzaRiga ? lung : LunghezzaRiga), ' ');
        movebyte(riga.data(), record, 17);
        // Zero row and module numbers start the walk at the first row of the subtype. With subtype
        // 0 the loop does not stop at a change of subtype and covers the whole kind.
        stint(sottoTipo > 0 ? sottoTipo : 0, riga.data() + multiriga::RRSOTTO);
        stint(0, riga.data() + multiriga::RRNUMERO);
        stint(0, riga.data() + multiriga::RRMODULO);
        riga[multiriga::RRTIPO] = d.Lettera;
        bool letta = isamrg(handle, riga.data(), 0) == 0;
        auto spunta = [&](const char* r, int off) { return off >= 0 && off < LunghezzaRiga && r[off] == 'X'; };
        while (letta && bytecmp(riga.data(), record, 17) == 0 && riga[multiriga::RRTIPO] == d.Lettera &&
               !(sottoTipo > 0 && ldint(riga.data() + multiriga::RRSOTTO) != sottoTipo)) {
            const char* r = riga.data();
            // Without a row type the rows feed the CU totals alone, and the main-record amounts
            // stay at zero.
            bool conta = d.TipoRigo > 0 || sottoTipo > 0;
            if (d.CampoImporto > 0 && r[multiriga::RRSOTTOCODICE] == d.SottoCodice1) {
                if (conta) piu_dec(record + d.CampoImporto, r + colonna, record + d.CampoImporto);
                // A mark offset of -1 counts every matching row as CU; otherwise the row must
                // carry its 'X' and the descriptor must have a carry-over field.
                if (d.CampoCU1 != -1 && ((d.CampoRiporto != -1 && spunta(r, d.CampoSpuntaCU)) || d.CampoSpuntaCU == -1))
                    piu_dec(RecOneriDaCU + d.CampoCU1, r + multiriga::RRIMPORTO, RecOneriDaCU + d.CampoCU1);
            }
            if (d.CampoImporto2 > 0 && r[multiriga::RRSOTTOCODICE] == d.SottoCodice2) {
                if (conta) piu_dec(record + d.CampoImporto2, r + colonna, record + d.CampoImporto2);
                if (d.CampoCU2 != -1 &&
                    ((d.CampoRiporto != -1 && spunta(r, multiriga::RRDACU)) || d.CampoSpuntaCU == -1))
                    piu_dec(RecOneriDaCU + d.CampoCU2, r + multiriga::RRIMPORTO, RecOneriDaCU + d.CampoCU2);
            }
            letta = isamrn(handle, riga.data(), 0) == 0;
        }
    }
    // Rounding comes once, after the sum, so that the cents of single rows are not lost one by
    // one.
    if (arrotonda == 1) {
        if (d.CampoImporto > 0) RedArrotEuro(record + d.CampoImporto, 7, 1);
        if (d.CampoImporto2 > 0) RedArrotEuro(record + d.CampoImporto2, 7, 1);
    }
}

// A record with calculation flag 'S' is only marked as excluded. Otherwise RecRNOneri is used as
// it stands, so the total-income computation that fills it has to come first.
void sbRicalcolaPrevidenzaComplementare(char* record) {
    if (!record) return;
    if (record[OffCalcolo] == 'S') {
        record[RiportoPrevidenzaComplementareEscluso] = 'X';
        return;
    }
    if (ldint(record + RPN2048) == 0) record[RiportoPrevidenzaComplementareEscluso] = ' ';
    RN_CalcolaPrevidenzaComplementare(record, RecRNOneri);
}

void sbAvvisoPrevidenzaComplementare(char* record) {
    if (!record) return;
    const int coppie[4][2] = {{RP27Col2NonDedottiSostituto, RP27Deducibili}, {RP28Col2NonDedottiSostituto, RP28Deducibili}, {RP29Col2NonDedottiSostituto, RP29Deducibili}, {RP30Col2NonDedottiSostituto, RP30Deducibili}};
    for (const auto& c : coppie)
        if (cfcmp(record + c[0], record + c[1], 5, 7) != 0) {
            // One differing pair is enough: returning here keeps the message from being logged up
            // to four times.
            sbScriviLog(kAvvisoPrevidenza, "", 1, 0);
            return;
        }
}

// R is the running total of the marked code-25 expenses already halved (7-byte amount).
void sbCalcolaRigaSoggRegVincol(char* buffer, char* R, int n) {
    // Splits one row's amount against what is left of the 48000 threshold. A zero amount leaves a
    // zero result and does not move R.
    if (!buffer || !R) return;
    char* detraibile = buffer + n + multiriga::RRDETRAIBILE;
    const char* A = buffer + n + multiriga::RRIMPORTO;
    cfinit(detraibile, 0, 7, 5);
    if (TestCampo(A, 0, 7, 5) == 0) return;
    const char* soglia = DecConst("48000");
    // Unmarked rows, and marked rows met once the threshold is used up, are detractable in full
    // and leave R alone.
    if (buffer[n + multiriga::RRMARCA] != 'X' || cfcmp(R, soglia, 5, 7) >= 0) {
        movebyte(detraibile, A, 7);
        return;
    }
    char D[7];
    meno_dec(soglia, R, D);
    if (TestCampo(D, 0, 7, 5) <= 0) {
        movebyte(detraibile, A, 7);
    } else if (cfcmp(D, A, 5, 7) >= 0) {
        // The whole row fits in what is left: with R at 0 and an amount of 10000, 5000 is
        // detractable.
        perc_dec(A, DecConst("50"), detraibile);
        RedArrotEuro(detraibile, 7, 0);
    } else {
        // Only the part within the threshold is halved. With R at 40000 and an amount of 10000, D
        // is 8000, its half 4000, and the result is 2000 + 4000 = 6000.
        char meta[7];
        perc_dec(D, DecConst("50"), meta);
        RedArrotEuro(meta, 7, 0);
        meno_dec(A, D, detraibile);
        piu_dec(detraibile, meta, detraibile);
    }
    // R grows by the full amount, not the halved one, and may pass the threshold: 40000 becomes
    // 50000 in the example above.
    piu_dec(R, A, R);
}

// R starts at zero and runs through the rows in buffer order, so the order decides which row
// crosses the threshold.
void sbCalcolaRigheSoggRegVincol(char* record) {
    if (!record) return;
    char R[7];
    cfinit(R, 0, 7, 5);
    int n = ldint(record + OffNumeroRighe);
    for (int i = 0; i < n; ++i) sbCalcolaRigaSoggRegVincol(record, R, InizioRighe + LunghezzaRiga * i);
}

// The given row carries its new amount; its stored copy, met again in the walk with the previous
// amount, is left out so that the row does not count twice against the threshold.
void sbRicalcolaElemSoggRegVincol(char* riga, int handle) {
    if (!riga) return;
    char R[7];
    cfinit(R, 0, 7, 5);
    // The given row goes first and takes its share of the threshold before the stored ones. It is
    // changed in memory only; this function does not write it to the archive.
    sbCalcolaRigaSoggRegVincol(riga, R, 0);
    int numero = ldint(riga + multiriga::RRNUMERO);
    int lung = isam::LunghezzaRecord(handle);
    std::string r(static_cast<size_t>(lung > LunghezzaRiga ? lung : LunghezzaRiga), ' ');
    movebyte(r.data(), riga, 17);
    stint(17, r.data() + multiriga::RRSOTTO);
    stint(0, r.data() + multiriga::RRNUMERO);
    movebyte(r.data() + multiriga::RRMODULO, riga + multiriga::RRNUMERO, 2);
    r[multiriga::RRTIPO] = 'A';
    bool letta = isamrg(handle, r.data(), 0) == 0;
    while (letta && bytecmp(r.data(), riga, 17) == 0 && r[multiriga::RRTIPO] == 'A' &&
           ldint(r.data() + multiriga::RRSOTTO) == 17) {
        if (ldint(r.data() + multiriga::RRNUMERO) != numero) {
            char prima[7];
            // The old result is kept so that only rows whose detractable amount changes are
            // rewritten. A failed rewrite is reported and the walk goes on.
            movebyte(prima, r.data() + multiriga::RRDETRAIBILE, 7);
            sbCalcolaRigaSoggRegVincol(r.data(), R, 0);
            if (bytecmp(prima, r.data() + multiriga::RRDETRAIBILE, 7) != 0 && isamrw(handle, r.data()) != 0)
                errdisp(2, "riscrittura elem SoggRegVincol");
        }
        letta = isamrn(handle, r.data(), 0) == 0;
    }
}

}  // namespace ONERI_NS
