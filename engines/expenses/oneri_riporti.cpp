// Carries from the previous year into quadro RP: the amounts the previous year's quadro RN left
// for a new main record (from the previous 740 archives or, for a declarant or spouse who filed a
// 730, from the previous 730 archives), and the copies of the building-works, "pace
// contributiva" and furniture prospects with their rows into this year's archives.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/release.h"
#include "engines/expenses/campi_rn_precedente.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

namespace {

// ---- previous-year RN amounts --------------------------------------------------------------------
// The RN records are read by 'A', the tax code and the record letter at 19 on a cleared buffer.
constexpr int OffLetteraRN = campi_rn_precedente::LetteraRecord;
constexpr const char* ArchivioRN730 = "/usr/red322/qn";
constexpr const char* ArchivioAnagrafica730 = "/usr/red322/anag3";
constexpr int IndiceConiuge730 = 4;
constexpr int OffCodiceFiscaleConiuge730 = campi_rn_precedente::anagrafica730::CodiceFiscaleConiuge;

constexpr int OffRP1264 = quadri::rp::RP33Col2ResiduoPrecedenteDichiarazione;
// These are the targets of the copy tables below other than RP33. EsitoRN reads this list, so a
// new target added to a table must be added here too, or the outcome will not report it.
const int kAltriImportiRN[] = {quadri::rp::RPI0913, quadri::rp::RPI1568, quadri::rp::RPI1575, quadri::rp::RPI0276};

// One 7-byte amount to carry: da is its offset in the previous year's RN record, a its offset in
// the main record of quadro RP.
struct Copia {
    int da;
    int a;
};
// From the previous 740 RN: record 'N' and record '1'.
namespace rnp = campi_rn_precedente;
// The RP33 residue comes from record 'N' here, but from record 'R' in the 730 tables below. The
// split between the two records of each archive is therefore not the same.
const Copia kRN740N[] = {{rnp::redditi_n::ResiduoRP33, quadri::rp::RP33Col2ResiduoPrecedenteDichiarazione}, {rnp::redditi_n::EccedenzaErogazioniPrima, quadri::rp::RPI0913}, {rnp::redditi_n::EccedenzaRP36Col5, quadri::rp::RPI1568}};
const Copia kRN7401[] = {{rnp::redditi_1::EccedenzaErogazioniSeconda, quadri::rp::RPI1575}, {rnp::redditi_1::EccedenzaErogazioniTerza, quadri::rp::RPI0276}};
// From the previous 730: record 'R' and record 'N', column 'A' (declarant) and 'C' (spouse).
const Copia kRN730RDichiarante[] = {
    {rnp::modello730_r::ResiduoRP33Dichiarante, quadri::rp::RP33Col2ResiduoPrecedenteDichiarazione}, {rnp::modello730_r::EccedenzaErogazioniSecondaDichiarante, quadri::rp::RPI1575}, {rnp::modello730_r::EccedenzaErogazioniTerzaDichiarante, quadri::rp::RPI0276}};
const Copia kRN730RConiuge[] = {
    {rnp::modello730_r::ResiduoRP33Coniuge, quadri::rp::RP33Col2ResiduoPrecedenteDichiarazione}, {rnp::modello730_r::EccedenzaErogazioniSecondaConiuge, quadri::rp::RPI1575}, {rnp::modello730_r::EccedenzaErogazioniTerzaConiuge, quadri::rp::RPI0276}};
const Copia kRN730NDichiarante[] = {{rnp::modello730_n::EccedenzaErogazioniPrimaDichiarante, quadri::rp::RPI0913}, {rnp::modello730_n::EccedenzaRP36Col5Dichiarante, quadri::rp::RPI1568}};
const Copia kRN730NConiuge[] = {{rnp::modello730_n::EccedenzaErogazioniPrimaConiuge, quadri::rp::RPI0913}, {rnp::modello730_n::EccedenzaRP36Col5Coniuge, quadri::rp::RPI1568}};

// Zero-filled buffer as long as the archive's record, but not shorter than minimo: with a minimum
// of 300, a length of 120 gives 300 bytes and one of 500 gives 500. A read can then fill it
// without overrunning, and offsets below the minimum stay inside it.
std::string BufferArchivio(int h, int minimo = LunghezzaRecord) {
    int n = isam::LunghezzaRecord(h);
    return std::string(static_cast<size_t>(n > minimo ? n : minimo), '\0');
}

// Reads the RN record of the letter; true when found.
bool LeggiRN(int h, const char* cf, char lettera, std::string& b) {
    // The same buffer serves successive reads, so the bytes of the record read before are wiped
    // first. The size is kept.
    b.assign(b.size(), '\0');
    b[0] = 'A';
    movebyte(b.data() + 1, cf, 16);
    b[OffLetteraRN] = lettera;
    return isamrk(h, b.data(), 0) == 0;
}

// Outcome as two flags: 1 for the RP33 residue, 2 for one or more of the other amounts. With RP33
// and RPI1575 filled it gives 1 + 2 = 3; with RPI0913 and RPI0276 alone it gives 2, since the loop
// stops at the first amount found.
int EsitoRN(const char* record) {
    int esito = TestCampo(record, OffRP1264, 7, 5) != 0 ? 1 : 0;
    for (int o : kAltriImportiRN)
        if (TestCampo(record, o, 7, 5) != 0) return esito + 2;
    return esito;
}

// ---- prospect records ----------------------------------------------------------------------------
std::string BufferProspetto(int h, int minimo = InizioRighe) {
    int n = isam::LunghezzaRecord(h);
    return std::string(static_cast<size_t>(n > minimo ? n : minimo), ' ');
}

// Start key of a scan: number as asked, row 0, everything else blank. Row 0 puts the start ahead
// of the rows numbered from 1.
void ChiaveProspetto(std::string& b, char lettera, const char* cf, int numero, char tipo) {
    std::memset(b.data(), ' ', b.size());
    b[0] = lettera;
    movebyte(b.data() + 1, cf, 16);
    stint(numero, b.data() + OffNumero);
    stint(0, b.data() + OffRiga);
    b[OffLettera] = tipo;
}

// Number and row are left out of the test because they change along the scan; letter, tax code and
// kind must stay the same.
bool StessoTipo(const std::string& b, char lettera, const char* cf, char tipo) {
    return b[0] == lettera && bytecmp(b.data() + 1, cf, 16) == 0 && b[OffLettera] == tipo;
}

// Calls `f` for each of the declarant's records of the kind from the number, in key order.
template <typename F>
void ScorriTipo(int h, char lettera, const char* cf, int numero, char tipo, F&& f) {
    // A negative handle counts as an archive without records, so the callers answer 0 without an
    // error message.
    if (h < 0) return;
    std::string b = BufferProspetto(h);
    ChiaveProspetto(b, lettera, cf, numero, tipo);
    if (isamrg(h, b.data(), 0) != 0) return;
    do {
        // The first read may already land on another declarant or kind, so the test comes before
        // the first call of f. When f answers false the scan ends; answering true moves on to the
        // next record.
        if (!StessoTipo(b, lettera, cf, tipo)) return;
        if (!f(b)) return;
    } while (isamrn(h, b.data(), 0) == 0);
}

// The layout of sub-record `n` of the open quadro's descriptor set into g_LayoutCorrente.
bool CaricaLayout(int n) {
    // The layout is one shared global. A further call replaces it, including a call made inside a
    // function invoked between loading and use, so load it right before RecordVuoto.
    auto& l = g_LayoutCorrente;
    l.valore = AdeguaLoadrecord(n, l.offset, l.lunghezza, l.tipo, l.cifre, l.decimali, lpPds);
    return l.valore >= 0;
}

// A record of `lunghezza` bytes reset by the layout just loaded (blank where no field lies).
std::vector<char> RecordVuoto(int lunghezza) {
    // Relies on the caller having loaded the matching layout with success; the reset takes no
    // layout argument and would otherwise follow the one loaded last.
    std::vector<char> r(static_cast<size_t>(lunghezza), ' ');
    sbPulisciRecordOneri(r.data(), lunghezza);
    return r;
}

// Building works, "pace contributiva" and furniture: the offsets the copies take.
// The five- and ten-instalment choices, carried together.
constexpr int OffCinqueDieciRate = quadri::rp::edilizia::CinqueRate;
// The copies move both choices with one 2-byte movebyte, which holds only while the two fields are
// adjacent.
static_assert(quadri::rp::edilizia::DieciRate == OffCinqueDieciRate + 1);
constexpr int OffCodiceFiscaleEdilizia = quadri::rp::edilizia::REDCODFIS;
constexpr int OffAnnoEdilizia = quadri::rp::edilizia::Anno;
constexpr int OffConfrontoRate = quadri::rp::edilizia::RPEN0155;
constexpr int OffCodiceEdilizia = quadri::rp::edilizia::Tipologia;
constexpr int OffRateFatte = quadri::rp::edilizia::RPEN0159;
constexpr int OffOpzioneEdilizia = quadri::rp::edilizia::RPEF0161;
constexpr int OffMarca = quadri::rp::edilizia::StatoRiga;
constexpr int OffSceltaEdilizia = quadri::rp::edilizia::RPEF0174;
constexpr int OffNumeroImmobile = quadri::rp::edilizia::NumeroImmobile;
constexpr int OffImmobileDati = quadri::rp::immobili::REDNUORDINE_IMM;
constexpr int OffMarcaDati = quadri::rp::immobili::RPSF2047;
// The property data ('s') and the tenant data ('t') keep their mark at the same offset, which lets
// fnRiportoDatiEdilizia set it with one statement for both kinds.
static_assert(quadri::rp::conduttore::RPTF2047 == OffMarcaDati);
// The two marks at 2046 and 2047, carried together.
constexpr int OffDatiEdilizia2046 = quadri::rp::edilizia::MaggiorazioneSisma;
static_assert(quadri::rp::edilizia::Superbonus == OffDatiEdilizia2046 + 1);
constexpr int OffSpesaEdilizia = quadri::rp::edilizia::Spesa;
constexpr int OffRataEdilizia = quadri::rp::edilizia::RPEI0083;
constexpr int OffImportoArredo = quadri::rp::multiprospetto::RED_SPESETOTALE;
constexpr int OffPercentualeArredo = quadri::rp::multiprospetto::RED_FAMPERDETR;
constexpr int OffCollegamentoArredo = quadri::rp::multiprospetto::RPAN0067;
constexpr int OffFlagArredo = quadri::rp::multiprospetto::RPAF0069;
constexpr int OffAnnoArredo = quadri::rp::multiprospetto::RPAN0074;
constexpr int OffMarcaArredo = quadri::rp::multiprospetto::RPAF0126;
constexpr int OffGiovaniCoppie = quadri::rp::RP58GiovaniCoppie;
// Rows of a multi-row prospect.
constexpr int OffRigaNumero = quadri::rp::multiriga::RRNUMERO;
constexpr int OffRigaModulo = quadri::rp::multiriga::RRMODULO;
constexpr int OffRigaTipo = quadri::rp::multiriga::RRTIPO;
constexpr int OffRigaImporto = quadri::rp::multiriga::RRIMPORTO;
constexpr int OffRigaDescrizione = quadri::rp::multiriga::RRDESCRIZIONE;
constexpr int OffRigaMarca = quadri::rp::multiriga::RRRIPORTO;

// Sub-record numbers for CaricaLayout. Number 4 serves both building works and "pace
// contributiva", which share a record shape and differ in the kind letter.
constexpr int LayoutArredo = 1;
constexpr int LayoutEdilizia = 4;
constexpr int LayoutDatiImmobile = 9;
constexpr int LayoutDatiConduttore = 10;
constexpr int LayoutRiga = 15;

// A failed write is shown to the user and answered with false, without stopping the caller's scan:
// the records after it are still tried.
bool Aggiungi(int h, const char* record, const char* errore) {
    if (isamwa(h, record) == 0) return true;
    errdisp(2, errore);
    return false;
}

}  // namespace

// ---- RN carry ------------------------------------------------------------------------------------
int fnRiportoRNAnnoPrecedente(char* record, const char* codiceFiscale, const char* cartella, int simulazione,
                              int prova730) {
    if (!record || !codiceFiscale) return 0;
    // The record's own tax code is set aside because fnCercaConiuge730 replaces it with the
    // declarant's. It is put back before returning.
    char proprio[16];
    movebyte(proprio, record + OffCodiceFiscale, 16);
    char cf[16];
    // A private copy is needed because codiceFiscale may point into the record itself, as it does
    // when sbRiportoAnnoPrecedente calls.
    movebyte(cf, codiceFiscale, 16);
    bool trovato = false;
    char dir[1024];
    if (cartella && RED_NomeDirAdeg(cartella, dir, sizeof dir) == 0) {
        const std::string nome = std::string(dir) + "/qn";
        int h = RED_isamoo(nome.c_str(), "r", "m");
        if (h >= 0) {
            std::string b = BufferArchivio(h);
            if (LeggiRN(h, cf, 'N', b)) {
                trovato = true;
                // Here amounts are copied even when zero, so a found 740 record overwrites what
                // the main record held. The 730 carry instead skips zeros.
                for (const auto& c : kRN740N) movebyte(record + c.a, b.data() + c.da, 7);
            }
            if (LeggiRN(h, cf, '1', b)) {
                trovato = true;
                for (const auto& c : kRN7401) movebyte(record + c.a, b.data() + c.da, 7);
            }
            isamcl(h);
        }
    }
    // The 730 is tried when neither 740 record was found. fnRiportoRN730 can call back into this
    // function, and it passes 0 for prova730, which ends the recursion here.
    if (!trovato && prova730) {
        // First the person is looked up as the 730's holder. If that carries nothing, the person
        // may have been the spouse: fnCercaConiuge730 puts the declarant's code in the record, and
        // the second attempt reads that declarant's RN with the columns of 'C'.
        if (fnRiportoRN730(record, cf, record[0], simulazione, 0) == 0 && fnCercaConiuge730(record))
            fnRiportoRN730(record, record + OffCodiceFiscale, 'C', simulazione, 0);
    }
    // Judged on the record as it now stands, not on what was copied, so amounts already present
    // before the call count as well.
    const int esito = EsitoRN(record);
    movebyte(record + OffCodiceFiscale, proprio, 16);
    return esito;
}

// Reads records 'R' and 'N' of the 730 archive and copies their non-zero amounts into the record.
// The answer uses the same flags as EsitoRN, but counts what was copied here. An archive that does
// not open gives 0.
int fnRiportoRN730(char* record, const char* codiceFiscale, char lettera, int simulazione, int) {
    if (!record || !codiceFiscale) return 0;
    int h = RED_isamoo(ArchivioRN730, "r", "m");
    if (h < 0) return 0;
    char cf[16];
    movebyte(cf, codiceFiscale, 16);
    const bool coniuge = lettera == 'C';
    std::string b = BufferArchivio(h);
    bool copiato1264 = false, copiatoAltro = false;
    // Works on whichever record LeggiRN last put in the shared buffer, so each call must follow
    // its own read. A zero amount is skipped and leaves the target field untouched.
    auto copia = [&](const Copia* da, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (TestCampo(b.data(), da[i].da, 7, 5) == 0) continue;
            movebyte(record + da[i].a, b.data() + da[i].da, 7);
            (da[i].a == OffRP1264 ? copiato1264 : copiatoAltro) = true;
        }
    };
    const bool trovatoR = LeggiRN(h, cf, 'R', b);
    if (trovatoR) {
        if (coniuge)
            copia(kRN730RConiuge, std::size(kRN730RConiuge));
        else
            copia(kRN730RDichiarante, std::size(kRN730RDichiarante));
    }
    if (LeggiRN(h, cf, 'N', b)) {
        if (coniuge)
            copia(kRN730NConiuge, std::size(kRN730NConiuge));
        else
            copia(kRN730NDichiarante, std::size(kRN730NDichiarante));
    }
    isamcl(h);
    // Without a record 'R' the previous 740 archives are asked instead, and their outcome is
    // returned. Amounts already taken from record 'N' remain in the record unless the 740 ones
    // replace them.
    if (!trovatoR) return fnRiportoRNAnnoPrecedente(record, cf, rilascio::CartellaPrecedente740, simulazione, 0);
    return (copiato1264 ? 1 : 0) + (copiatoAltro ? 2 : 0);
}

// Searches the 730 registry for the entry whose spouse is the person in the record. When found, it
// overwrites the record's tax code with that entry's declarant and answers 1; the caller must save
// and restore the original code.
int fnCercaConiuge730(char* record) {
    if (!record) return 0;
    int h = RED_isamoo(ArchivioAnagrafica730, "r", "m");
    if (h < 0) return 0;
    int trovato = 0;
    std::string b(static_cast<size_t>(std::max(isam::LunghezzaRecord(h), LunghezzaRecord)), ' ');
    // The search is by spouse, so the index has to be switched before the read; if the switch
    // fails the answer stays 0.
    if (isamkey(h, IndiceConiuge730) == 0) {
        movebyte(b.data() + OffCodiceFiscaleConiuge730, record + OffCodiceFiscale, 16);
        if (isamrk(h, b.data(), 0) == 0) {
            movebyte(record + OffCodiceFiscale, b.data() + OffCodiceFiscale, 16);
            trovato = 1;
        }
    }
    isamcl(h);
    return trovato;
}

void sbRiportoAnnoPrecedente(char* record, int simulazione, int riporto) {
    if (!record) return;
    fnRiportoRNAnnoPrecedente(record, record + OffCodiceFiscale, rilascio::CartellaPrecedente740, simulazione,
                              riporto);
}

// ---- building works -------------------------------------------------------------------------------
int fnRiportoEdilizia(int hOrigine, int hOrigineDati, int hDestinazione, int, int, const char* codiceFiscale,
                      char lettera, char marca) {
    if (!codiceFiscale) return 0;
    int esito = 0;
    ScorriTipo(hOrigine, lettera, codiceFiscale, 1, 'N', [&](const std::string& s) {
        // Loaded again for each record, not once before the scan: fnRiportoDatiEdilizia, called at
        // the end of each round, loads layouts 9 and 10 into the same global.
        if (!CaricaLayout(LayoutEdilizia)) {
            errdisp(0, "loadrecord Prospetto Spese edilizie ( Oneri )");
            esito = 0;
            return false;
        }
        std::vector<char> n = RecordVuoto(InizioRighe);
        // Copies everything ahead of the kind letter, including the old number, which is replaced
        // before the write.
        movebyte(n.data(), s.data(), OffLettera);
        n[OffLettera] = 'N';
        movebyte(n.data() + OffCinqueDieciRate, s.data() + OffCinqueDieciRate, 2);
        movebyte(n.data() + OffAnnoEdilizia, s.data() + OffAnnoEdilizia, 2);
        movebyte(n.data() + OffCodiceEdilizia, s.data() + OffCodiceEdilizia, 2);
        movebyte(n.data() + OffCodiceFiscaleEdilizia, s.data() + OffCodiceFiscaleEdilizia, 16);
        movebyte(n.data() + OffSpesaEdilizia, s.data() + OffSpesaEdilizia, 7);
        // A '3' here, and a '1' in the next choice, are not carried: the new record keeps its
        // cleared value. Other values pass unchanged.
        if (s[OffOpzioneEdilizia] != '3') n[OffOpzioneEdilizia] = s[OffOpzioneEdilizia];
        if (s[OffSceltaEdilizia] != '1') n[OffSceltaEdilizia] = s[OffSceltaEdilizia];
        // The property number is carried from year 2012 on. For 2011 the field stays as cleared,
        // and fnRiportoDatiEdilizia then searches with that cleared value.
        if (ldint(s.data() + OffAnnoEdilizia) >= 2012) movebyte(n.data() + OffNumeroImmobile, s.data() + OffNumeroImmobile, 2);
        movebyte(n.data() + OffDatiEdilizia2046, s.data() + OffDatiEdilizia2046, 2);
        fnRateizzazioneEdilizia(n.data());
        // The instalment is not among the copied fields, so this tests the result of the
        // computation just run. A works record with a zero instalment is dropped and the scan goes
        // on.
        if (TestCampo(n.data(), OffRataEdilizia, 7, 5) == 0) return true;
        // The old number could already be in use in this year's archive, so a new one is asked of
        // the destination, after the dropped records have been left out.
        stint(fnProssimoNumeroProspetto(n.data(), hDestinazione), n.data() + OffNumero);
        n[OffMarca] = marca;
        // Property and tenant data follow a works record that was really written; a failed write
        // brings neither along.
        if (Aggiungi(hDestinazione, n.data(), "Scrittura Prospetto Spese edilizie ( Oneri )")) {
            esito = 1;
            fnRiportoDatiEdilizia(n.data(), hDestinazione, hOrigineDati, 's', codiceFiscale, lettera, marca);
            fnRiportoDatiEdilizia(n.data(), hDestinazione, hOrigineDati, 't', codiceFiscale, lettera, marca);
        }
        return true;
    });
    return esito;
}

// Carries the property ('s') or tenant ('t') data tied to a works record by property number.
// Answers 1 when the source has a match, even if the destination already held it, 0 when there is
// none and -1 when the layout does not load.
int fnRiportoDatiEdilizia(char* nuovo, int hDestinazione, int hOrigineDati, char tipo, const char* codiceFiscale,
                          char lettera, char marca) {
    if (!nuovo || !codiceFiscale) return 0;
    if (!CaricaLayout(tipo == 's' ? LayoutDatiImmobile : LayoutDatiConduttore)) {
        errdisp(99, "loadrecord Prospetto Spese edilizie ( Oneri ) - Dati");
        return -1;
    }
    const int immobile = ldint(nuovo + OffNumeroImmobile);
    int esito = 0;
    ScorriTipo(hOrigineDati, lettera, codiceFiscale, 1, tipo, [&](const std::string& s) {
        if (ldint(s.data() + OffImmobileDati) != immobile) return true;
        esito = 1;
        std::vector<char> d = RecordVuoto(InizioRighe);
        movebyte(d.data(), s.data(), LunghezzaRecord);
        d[OffLettera] = tipo;
        d[OffMarcaDati] = marca;
        // Several works on one property lead to the same data record, so the key is looked up
        // first and an existing record is left as it is. The lookup has its own buffer because a
        // read fills it, which would overwrite the record about to be written.
        std::string gia = BufferProspetto(hDestinazione);
        movebyte(gia.data(), d.data(), LunghezzaRecord);
        if (isamrk(hDestinazione, gia.data(), 0) != 0)
            Aggiungi(hDestinazione, d.data(), "Scrittura Prospetto Spese edilizie ( Oneri ) - Dati");
        // One match per property number is enough, so the scan stops here.
        return false;
    });
    return esito;
}

// ---- "pace contributiva" ----------------------------------------------------------------------------
int fnRiportoPaceContributiva(int hOrigine, int hDestinazione, char* principale, int, const char* codiceFiscale,
                              char lettera, char marca) {
    if (!codiceFiscale) return 0;
    int esito = 0;
    // The scan starts from number 0, whereas the building works and furniture scans start from 1.
    ScorriTipo(hOrigine, lettera, codiceFiscale, 0, '%', [&](const std::string& s) {
        if (!CaricaLayout(LayoutEdilizia)) {
            errdisp(0, "loadrecord Prospetto pace contributiva ( Oneri )");
            esito = 0;
            return false;
        }
        std::vector<char> n = RecordVuoto(InizioRighe);
        movebyte(n.data(), s.data(), OffLettera);
        n[OffLettera] = '%';
        n[OffOpzioneEdilizia] = s[OffOpzioneEdilizia];
        movebyte(n.data() + OffAnnoEdilizia, s.data() + OffAnnoEdilizia, 2);
        movebyte(n.data() + OffSpesaEdilizia, s.data() + OffSpesaEdilizia, 7);
        WFnSez_Calcola_Oneri(principale, n.data(), 2, hDestinazione);
        // Neither count was copied from the source, so the comparison uses the new record as it
        // stands after the computation. With 2 against 3 the record is skipped; with 3 against 3
        // it is carried.
        if (ldint(n.data() + OffRateFatte) < ldint(n.data() + OffConfrontoRate)) return true;
        stint(fnProssimoNumeroProspetto(n.data(), hDestinazione), n.data() + OffNumero);
        n[OffMarca] = marca;
        if (Aggiungi(hDestinazione, n.data(), "Scrittura Prospetto pace contributiva ( Oneri )")) esito = 1;
        return true;
    });
    return esito;
}

// ---- furniture ------------------------------------------------------------------------------------
int fnRiportoArredo(int hOrigine, int hDestinazione, int hRigheDestinazione, int hRigheOrigine,
                    char* principaleDestinazione, const char* principaleOrigine, const char* codiceFiscale,
                    char lettera, char marca, char tipo) {
    if (!codiceFiscale) return 0;
    int esito = 0;
    bool guasto = false;
    ScorriTipo(hOrigine, lettera, codiceFiscale, 1, tipo, [&](const std::string& s) {
        // Prospects whose link value is 10 or more, or whose amount is zero, are passed over: a
        // link of 9 with an amount is carried, a link of 10 is not.
        if (ldint(s.data() + OffCollegamentoArredo) >= 10 || TestCampo(s.data(), OffImportoArredo, 7, 5) == 0)
            return true;
        // Must be reloaded each round, because fnCopiaRigheProspetto below replaces the shared
        // layout with that of the rows.
        if (!CaricaLayout(LayoutArredo)) {
            errdisp(0, "loadrecord Prospetto Spese arredo ristrutturazione ( Oneri )");
            guasto = true;
            return false;
        }
        std::vector<char> n = RecordVuoto(InizioRighe);
        n[0] = lettera;
        movebyte(n.data() + 1, codiceFiscale, 16);
        if (principaleOrigine) movebyte(n.data() + OffRiga, principaleOrigine + OffRiga, 2);
        n[OffLettera] = tipo;
        // The number has to be fixed before the rows are copied, since each row stores it to refer
        // back to its prospect.
        stint(fnProssimoNumeroProspetto(n.data(), hDestinazione), n.data() + OffNumero);
        movebyte(n.data() + OffImportoArredo, s.data() + OffImportoArredo, 7);
        movebyte(n.data() + OffAnnoArredo, s.data() + OffAnnoArredo, 2);
        fnCopiaRigheProspetto(n.data(), s.data(), marca, hRigheDestinazione, hRigheOrigine);
        // The 'X' is set just for the computation and then gives way to the source's flag. It must
        // come after the row copy, where an 'X' would switch off the summing of the amounts.
        n[OffFlagArredo] = 'X';
        sbCalcolaAcquistoMobili(n.data(), 1, 0);
        n[OffFlagArredo] = s[OffFlagArredo];
        // Copied after the computation, so that the percentage saved is the one of the source.
        movebyte(n.data() + OffPercentualeArredo, s.data() + OffPercentualeArredo, 7);
        n[OffMarcaArredo] = marca;
        Aggiungi(hDestinazione, n.data(), "Scrittura Prospetto Spese arredo ristrutturazione ( Oneri )");
        esito = 1;
        return true;
    });
    // A layout failure answers 0 and skips the recomputation of the main record, even when earlier
    // prospects were already added.
    if (guasto) return 0;
    if (esito == 1 && principaleDestinazione) {
        // The mark is set before the recomputation, which runs once after the scan, when the new
        // prospects are already in the destination archive.
        if (principaleOrigine) principaleDestinazione[OffGiovaniCoppie] = principaleOrigine[OffGiovaniCoppie];
        sbCalcolaAcquistoMobiliW32(principaleDestinazione, 2, hDestinazione);
    }
    return esito;
}

// Copies the rows of the source prospect under the key of the new one and answers how many were
// added. The new prospect must already have its owner, number, row and kind, because the rows take
// them from it.
int fnCopiaRigheProspetto(char* nuovo, const char* origine, char marca, int hRigheDestinazione, int hRigheOrigine) {
    if (!nuovo || !origine || hRigheDestinazione < 0) return 0;
    if (!CaricaLayout(LayoutRiga)) {
        errdisp(0, "loadrecord Riga Prospetto multiriga ( Oneri )");
        return 0;
    }
    const std::vector<char> vuota = RecordVuoto(LunghezzaRiga);
    // Unless the prospect is flagged 'X', its amount is cleared and rebuilt from the rows: two
    // rows of 100 and 50 leave 150, whatever it held before.
    const bool sommare = nuovo[OffFlagArredo] != 'X';
    if (sommare) cfinit(nuovo, OffImportoArredo, 7, 5);
    if (hRigheOrigine < 0) return 0;
    std::string r(static_cast<size_t>(std::max(isam::LunghezzaRecord(hRigheOrigine), LunghezzaRiga)), ' ');
    r[0] = origine[0];
    movebyte(r.data() + 1, origine + 1, 16);
    movebyte(r.data() + OffNumero, origine + OffNumero, 2);
    // Row 0 and module 0 start the scan ahead of the prospect's first row.
    stint(0, r.data() + OffRigaNumero);
    stint(0, r.data() + OffRigaModulo);
    r[OffRigaTipo] = origine[OffLettera];
    int aggiunte = 0;
    if (isamrg(hRigheOrigine, r.data(), 0) != 0) return 0;
    do {
        // The rows of one prospect end where letter, tax code, kind or prospect number changes;
        // without this test the rows of the next prospect would be copied and summed too.
        if (r[0] != origine[0] || bytecmp(r.data() + 1, origine + 1, 16) != 0 || r[OffRigaTipo] != origine[OffLettera] ||
            ldint(r.data() + OffNumero) != ldint(origine + OffNumero))
            break;
        // Each row starts from a fresh copy of the cleared template, so nothing of the previous
        // row is left in it.
        std::vector<char> n = vuota;
        movebyte(n.data(), nuovo, 17);
        movebyte(n.data() + OffRigaModulo, nuovo + OffRiga, 2);
        n[OffRigaTipo] = nuovo[OffLettera];
        movebyte(n.data() + OffNumero, nuovo + OffNumero, 2);
        // Row numbers are kept as they were: the prospect number is new, so the order inside the
        // prospect survives.
        movebyte(n.data() + OffRigaNumero, r.data() + OffRigaNumero, 2);
        movebyte(n.data() + OffRigaImporto, r.data() + OffRigaImporto, 7);
        movebyte(n.data() + OffRigaDescrizione, r.data() + OffRigaDescrizione, 80);
        n[OffRigaMarca] = marca;
        if (sommare) piu_dec(nuovo + OffImportoArredo, r.data() + OffRigaImporto, nuovo + OffImportoArredo);
        if (Aggiungi(hRigheDestinazione, n.data(), "Scrittura Rigo Prospetto MultiRiga ( Oneri )")) ++aggiunte;
    } while (isamrn(hRigheOrigine, r.data(), 0) == 0);
    return aggiunte;
}

}  // namespace ONERI_NS
