// Tenants and agricultural rents of quadro RP: the declarant's birth data taken from the tax code
// when the quadro opens (kept in the engine state), the days of rent of the tenant rows (RP71
// codes 1, 2 and 4, RP72) with the 365-day checks and their totals into the main record, the
// young-tenant age check and the checks of the agricultural rents (RP73).
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/campi_anagrafiche.h"
#include "engines/expenses/oneri_calcolo.h"
#if ONERI_730
#include "engines/expenses/e730/oneri730.h"
#endif
#include "isam/isam.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;

int g_bCodFisErrato = 0;
// Zero until a valid tax code has been read; the age check of the agricultural rents subtracts it
// from the current year.
int g_nAnnoNascita = 0;
// Four-byte date written by stdata and compared with cfcmp as type 6; empty when the tax code
// gives no birth date.
char g_DataNascita[4] = {};
char g_Data35Anni[4] = {};
// Sixteen characters with no terminator, so it cannot be passed as a C string. It is blank when
// the register gives nothing, and in the 730 build it receives the spouse's code.
char g_CodFisUfficio[16] = {};

namespace {

// ---- tax code ---------------------------------------------------------------------------------
// A digit of the tax code, the substitution letters of a duplicate code included; -1 otherwise.
int Cifra(char c) {
    // The place of a letter in the string is the digit it stands for: L is 0, N is 2, V is 9.
    // Reordering the string would change birth dates without any error.
    static const char sostituzioni[] = "LMNPQRSTUV";
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int i = 0; sostituzioni[i]; ++i)
        if (sostituzioni[i] == c) return i;
    return -1;
}
// Gives -1 if either character is not a digit or a substitution letter, so a caller can tell a bad
// pair from 00. For example "8M" gives 81.
int DueCifre(const char* cf, int posizione) {
    const int a = Cifra(cf[posizione]), b = Cifra(cf[posizione + 1]);
    return a < 0 || b < 0 ? -1 : a * 10 + b;
}

// The office's shared-register record ("/usr/base/unica"), read by 'A' and the two bytes of the
// declarant's registry record that name it.
constexpr int UnicaCodiceFiscale = campi_anagrafiche::unica::CodiceFiscale;
constexpr int UnicaCodiceFiscaleUfficio = campi_anagrafiche::unica::CodiceFiscaleUfficio;
constexpr int UnicaFlagUfficio = campi_anagrafiche::unica::FlagUfficio;
#if !ONERI_730
void LeggiCodiceFiscaleUfficio() {
    // Blanked first, so that each early return below leaves a blank code and not the one of the
    // previous declarant.
    std::memset(g_CodFisUfficio, ' ', sizeof g_CodFisUfficio);
    if (!g_StructProcedura) return;
    ArchivioTemporaneo unica("/usr/base/unica", "r");
    if (!unica.Aperto()) return;
    const int lung = isam::LunghezzaRecord(unica.Handle());
    // At least long enough to include the flag byte, whatever length the archive reports, so
    // reading and writing at the fixed offsets stays inside the buffer.
    std::string r(static_cast<size_t>(lung > UnicaFlagUfficio ? lung : UnicaFlagUfficio + 1), ' ');
    r[0] = 'A';
    movebyte(r.data() + 1, g_StructProcedura + strproc::RecordDichiarante + strproc::G_ChiaveUnica, 2);
    if (isamrk(unica.Handle(), r.data(), 0) != 0) return;
    // A record shorter than the office fields gives the register's own tax code.
    const bool ufficio = lung > UnicaFlagUfficio && r[UnicaFlagUfficio] == 'X' &&
                         TestCampo(r.data(), UnicaCodiceFiscaleUfficio, 16, 0) != 0;
    movebyte(g_CodFisUfficio, r.data() + (ufficio ? UnicaCodiceFiscaleUfficio : UnicaCodiceFiscale), 16);
}
#endif

#if ONERI_730
// The spouse's tax code from the unified register: the record 'A' + the 16 characters of the
// "730_CON" structure at 397; its own code at 3, or the one at 1263 when 1279 is 'X' and it is set.
bool LeggiCodiceFiscaleConiuge(char* coniuge) {
    // The caller copies these sixteen bytes even when the result is false, so they must be set
    // before the first return.
    std::memset(coniuge, ' ', 16);
    if (!g_StructProceduraConiuge) return false;
    ArchivioTemporaneo unica("/usr/base/unica", "r");
    if (!unica.Aperto()) return false;
    const int lung = isam::LunghezzaRecord(unica.Handle());
    std::string r(static_cast<size_t>(lung > UnicaFlagUfficio ? lung : UnicaFlagUfficio + 1), ' ');
    r[0] = 'A';
    movebyte(r.data() + UnicaCodiceFiscale, g_StructProceduraConiuge + OffCodiceUnicaConiuge, 16);
    if (isamrk(unica.Handle(), r.data(), 0) != 0) return false;
    // The length is tested before the flag, and the second code is taken only if it is not empty;
    // otherwise the record's own code is used.
    const bool altro = lung > UnicaFlagUfficio && r[UnicaFlagUfficio] == 'X' &&
                       TestCampo(r.data(), UnicaCodiceFiscaleUfficio, 16, 0) != 0;
    movebyte(coniuge, r.data() + (altro ? UnicaCodiceFiscaleUfficio : UnicaCodiceFiscale), 16);
    return true;
}
#endif

// ---- tenants -------------------------------------------------------------------------------------
struct Inquilino {
    char lettera;
    int giorni;  // days in the main record (2-byte integer)
    int quota;   // share in the main record
};
// Ties each row letter to the fields of the main record that receive its days and share. The
// letter '>' is counted in the 365-day check but has no entry here, so it has no total in the main
// record.
constexpr Inquilino kInquilini[] = {
    {'x', quadri::rp::GiorniInquilini, quadri::rp::RP71Cod1Percentuale},
    {'g', quadri::rp::GiorniCanoneConvenzionale, quadri::rp::RP71Cod2Percentuale},
    {'y', quadri::rp::GiorniGiovaniInquilini, quadri::rp::RP71Cod4Percentuale},
    {'h', quadri::rp::GiorniTrasferimentoLavoro, quadri::rp::RP72Percentuale},
};
const Inquilino* InquilinoDi(char lettera) {
    for (const auto& i : kInquilini)
        if (i.lettera == lettera) return &i;
    return nullptr;
}
constexpr int OffGiorniRigo = quadri::rp::locazioni::RED_GIORNI;
constexpr int OffQuotaRigo = quadri::rp::locazioni::RPLI0024;
// Used both for the rents of the young-tenant rows and for those of the agricultural rows, so a
// change of offset affects both checks.
constexpr int OffCanoneRigo = quadri::rp::locazioni::RPLI0167;
constexpr int CanoniGiovani = quadri::rp::CanoneGiovaniInquilini;

// ---- agricultural rents -----------------------------------------------------------------------------
constexpr int OffEttari = quadri::rp::locazioni::Ettari;
constexpr int AffittoTerreni = quadri::rp::RP73;

}  // namespace

// ---- 1. birth data ----------------------------------------------------------------------------------
int fnMeseCodiceFiscale(const char* cf) {
    // A code that fails cod_fis gives month 0, like an unknown letter, so 0 must be read as "no
    // month".
    if (!cf || cod_fis(cf) != 0) return 0;
    // The month is the position in this string plus one, the letters not being consecutive: E is 5
    // and H is 6.
    static const char mesi[] = "ABCDEHLMPRST";
    char c = cf[8];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (int i = 0; mesi[i]; ++i)
        if (mesi[i] == c) return i + 1;
    return 0;
}

// Returns the birth year, or 0 when there is none, and refreshes the shared birth data as it goes.
// The age checks in this file rely on it having run for the current declarant. The argument is not
// used.
int fnDatiNascitaDichiarante(char* record) {
    (void)record;
    char cf[17];
    std::memset(cf, ' ', 16);
    cf[16] = '\0';
    // Seven characters take in the terminator of these six-character names, so the match is exact
    // and a longer name with the same start is refused.
    const bool quadroRP =
        std::strncmp(g_Quadro, "730D_E", 7) == 0 || std::strncmp(g_Quadro, "740_RP", 7) == 0;
    if (quadroRP && g_StructDichiarazione) {
        const char* alternativo = g_StructDichiarazione + strdich::CodiceFiscaleAlternativo;
        const bool usaAlternativo = g_StructDichiarazione[strdich::FlagCodiceFiscaleAlternativo] == 'X' &&
                                    TestCampo(alternativo, 0, 16, 0) != 0;
        movebyte(cf, usaAlternativo ? alternativo : g_StructDichiarazione + strdich::CodiceFiscale, 16);
    }
#if ONERI_730
    // The spouse of a joint return: the register's record of the code "730_CON" holds; on the
    // spouse's quadro E the birth data are the spouse's.
    char coniuge[16];
    const bool conConiuge = LeggiCodiceFiscaleConiuge(coniuge);
    movebyte(g_CodFisUfficio, coniuge, 16);
    // On this quadro the spouse's code replaces the blanks left above, and it has to happen before
    // cod_fis so that the flag and the dates refer to the same person.
    if (conConiuge && std::strncmp(g_Quadro, "730C_E", 7) == 0) movebyte(cf, coniuge, 16);
#else
    LeggiCodiceFiscaleUfficio();
#endif
    g_bCodFisErrato = cod_fis(cf);
    // Dates and year are cleared before the validity test, so a wrong code cannot leave the birth
    // data of an earlier declarant in place.
    cfinit(g_DataNascita, 0, 4, 6);
    cfinit(g_Data35Anni, 0, 4, 6);
    g_nAnnoNascita = 0;
    const int yy = DueCifre(cf, 6);
    const int dd = DueCifre(cf, 9);
    if (g_bCodFisErrato != 0 || yy < 0 || dd < 0) return 0;
    // 4. Two digits not above the return's tax year belong to this century.
    int32_t anno = 0;
    if (g_StructDichiarazione) std::memcpy(&anno, g_StructDichiarazione + strdich::AnnoImposta, 4);
    // With tax year 2022 and no simulation shift the threshold is 22: the digits 05 give 2005 and
    // 85 gives 1985. Without a return structure anno is 0, the threshold is negative and each year
    // falls in the 1900s.
    const int soglia = anno - 2000 + Simulazione();
    const int nascita = yy <= soglia ? 2000 + yy : 1900 + yy;
    // The tax code adds 40 to the day of birth of women, so 55 means the 15th.
    const int giorno = dd > 40 ? dd - 40 : dd;
    const int mese = fnMeseCodiceFiscale(cf);
    stdata(Testo("%4.4d%2.2d%2.2d", nascita, mese, giorno).c_str(), g_DataNascita, 8);
    stdata(Testo("%4.4d%2.2d%2.2d", nascita + 35, mese, giorno).c_str(), g_Data35Anni, 8);
    g_nAnnoNascita = nascita;
    return nascita;
}

int fnCodFisErrato() { return g_bCodFisErrato; }

// ---- 2-4. tenant rows --------------------------------------------------------------------------------
int fnGiorniLocazione(char* record, int proprio, char lettera) {
    if (!record) return 0;
    const int numero = ldint(record + OffNumero);
    int giorni = 0;
    ScorriTipo(record, lettera, HandleScansione(), [&](char* r) {
        if (proprio != 1 || ldint(r + OffNumero) != numero) giorni += ldint(r + OffGiorniRigo);
        return true;
    });
    if (proprio == 1) return giorni + ldint(record + OffGiorniRigo);
    // Without days in the rows, the days held in the main record count, so record must be the main
    // record when proprio is not 1. A letter outside kInquilini gives 0.
    if (giorni != 0) return giorni;
    const Inquilino* i = InquilinoDi(lettera);
    return i ? ldint(record + i->giorni) : 0;
}

void sbMessaggioGiorniLocazione(int livello, const char* campo) {
    const char* p = Prefisso();
    Log(livello,
        Testo("Il numero dei giorni di locazione per i codici 1, 2 e 4 del rigo %s71 e per il rigo %s72 non può essere "
              "superiore a 365.",
              p, p),
        campo);
}

// Sums the days of all five letters while a row is being edited. The row's own letter is counted
// from memory and the others from the stored rows: 200 days just typed and 180 stored under
// another letter make 380 and give the message, while exactly 365 does not.
void sbControlloGiorniLocazione(char* riga, char* principale) {
    if (!riga || !principale) return;
    int totale = 0;
    for (char l : {'x', 'g', 'h', 'y', '>'})
        totale += l == riga[OffLettera] ? fnGiorniLocazione(riga, 1, l) : fnGiorniLocazione(principale, 0, l);
    if (totale > 365) sbMessaggioGiorniLocazione(Notizia, "RED_GIORNI");
}

// Rebuilds the totals of one letter in the main record from its rows. A letter not in kInquilini
// leaves the record as it is.
void sbTotalizzaLocazioni(char* principale, char lettera) {
    if (!principale) return;
    const Inquilino* i = InquilinoDi(lettera);
    if (!i) return;
    // The fields are cleared before the scan, so that deleting the last row also removes its days,
    // share and rent from the main record.
    stint(0, principale + i->giorni);
    Azzera(principale, i->quota);
    if (lettera == 'y') Azzera(principale, CanoniGiovani);
    int giorni = 0, righe = 0;
    bool stessaQuota = true;
    char quota[7];
    ScorriTipo(principale, lettera, HandleQuadro(), [&](char* r) {
        // The first row supplies the share the others are compared with; quota has no value before
        // that.
        if (righe++ == 0)
            movebyte(quota, r + OffQuotaRigo, 7);
        else if (!Uguale(quota, r + OffQuotaRigo))
            stessaQuota = false;
        giorni += ldint(r + OffGiorniRigo);
        if (lettera == 'y') piu_dec(principale + CanoniGiovani, r + OffCanoneRigo, principale + CanoniGiovani);
        return true;
    });
    // With no rows quota was never filled, so the function must stop before it could be copied.
    if (righe == 0) return;
    stint(giorni, principale + i->giorni);
    // The main record has room for one share only. Two rows at 50 keep 50, while one at 50 and one
    // at 100 leave the field cleared, though their days are still added up.
    if (stessaQuota) movebyte(principale + i->quota, quota, 7);
    // Applied once to the finished sum and not row by row, so that the roundings do not add up.
    if (lettera == 'y') Euro(principale, CanoniGiovani);
}

// ---- 5. young tenants -----------------------------------------------------------------------------------
void sbControlloEtaGiovani(int livello, const char* campo) {
    const int s = Simulazione();
    char primo[4], ultimo[4];
    stdata(Testo("%4.4d0102", 1991 + s).c_str(), primo, 8);
    stdata(Testo("%4.4d1231", 2002 + s).c_str(), ultimo, 8);
    // An empty birth date counts as outside the window, so the message also appears when the tax
    // code could not be read.
    const bool vuota = TestCampo(g_DataNascita, 0, 4, 6) == 0;
    if (!vuota && cfcmp(g_DataNascita, primo, 6, 4) >= 0 && cfcmp(g_DataNascita, ultimo, 6, 4) <= 0) return;
    Log(livello,
        Testo("La detrazione di cui al rigo %s71 codice 4 spetta ai giovani di età compresa tra i 20 e i 31 anni non "
              "compiuti. \nControllare i dati immessi.",
              Prefisso()),
        campo);
}

// ---- 6-7. agricultural rents ------------------------------------------------------------------------------
void sbControlloAffittoTerreni(char* riga) {
    if (!riga) return;
    char totale[7];
    fnTotaleProspetto(totale, riga, 15, HandleQuadro());
    if (Oltre(totale, 0, "6318"))
        Log(Notizia, "L'importo su cui calcolare la detrazione del 19%, per le spese sostenute ,per il pagamento dei "
                     "canoni di affitto dei terreni agricoli è stato ricondotto al valore limite di 6.318 euro.");
    if (Pieno(riga, OffCanoneRigo)) {
        const int ettari = ldint(riga + OffEttari);
        char a[7], b[7], c[7];
        perc_dec(riga + OffCanoneRigo, DecConst("19"), a);
        mul_intdec(ettari, DecConst("80"), b);
        perc_dec(b, DecConst("19"), b);
        if (!Uguale(a, b))
            Log(Avvertenza,
                "In relazione agli ettari inseriti, la detrazione effettivamente spettante diverge da quella calcolata "
                "in base al \"canone di affitto\" indicato. Si ricorda che la detrazione del 19% delle spese sostenute "
                "per il pagamento dei canoni spetta entro il limite di 80 euro per ciascun ettaro di terreno preso in "
                "affitto e fino ad un massimo di 1.200 euro annui.");
        // Three hectares give 3 x 421.05 = 1263.15. The test is for equality, so a rent below that
        // figure brings the warning just as one above it does.
        mul_intdec(ettari, DecConst("421.05"), c);
        if (!Uguale(riga + OffCanoneRigo, c))
            Log(Avvertenza,
                Testo("In relazione agli ettari inseriti nel campo \"Superficie terreno\" il canone di affitto da "
                      "indicare nel rigo %s ammonta a Euro ",
                      Modello730() ? "E82" : "RP73") +
                    Formato(c, 2) +
                    ". Si ricorda che per ciascun ettaro preso in affitto è possibile detrarre un canone nel limite di "
                    "421,05 euro e fino ad un massimo di 6.318 euro. Controllare i dati immessi.");
    }
    // Called even when the rent of the row is empty, as the age check makes its own test on the
    // amount.
    sbControlloEtaAffittoTerreni(riga);
}

void sbControlloEtaAffittoTerreni(char* record) {
    if (!record) return;
    // The same check serves the main record, marked 'M', and the single row, which keep the amount
    // at different offsets; the wrong one would test an unrelated field.
    const int importo = record[OffLettera] == 'M' ? AffittoTerreni : OffCanoneRigo;
    // Compares calendar years only, not the day of birth: a difference of 36 gives the message.
    // With no birth year the difference is the whole current year, so a filled amount gives it
    // too.
    if (AnnoCorrente() - g_nAnnoNascita <= 35 || !Pieno(record, importo)) return;
    Log(Notizia,
        Testo("La detrazione di cui al rigo %s spetta per le spese sostenute dai coltivatori diretti e dagli "
              "imprenditori agricoli professionali iscritti nella previdenza agricola di età inferiore ai 35 anni. "
              "\nControllare i dati immessi.",
              Modello730() ? "E82" : "RP73"),
        "REDAFFITTOTEIMP");
}

int FnCodFisErratoW32() { return fnCodFisErrato(); }

}  // namespace ONERI_NS
