// The routines the land and buildings steps share: years, days, dates, numbers, notes and the
// municipality table.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/adaptation/campi_registri.h"
#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/comuni.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace adeg::immobili {
namespace {

// Days since 1 March of year 0 (civil calendar), for differences of dates.
long Giorno(int a, int m, int g) {
    // January and February count as months 10 and 11 of the year before, so a leap day closes the
    // shifted year and needs no case of its own.
    a -= m <= 2;
    // Rounds down for negative years too: -1 gives -400 / 400 = -1, which keeps ae between 0 and
    // 399.
    const long era = (a >= 0 ? a : a - 399) / 400;
    const long ae = a - era * 400;
    // Day within the shifted year, 0 for 1 March. April is month 1 there, so (153 + 2) / 5 gives
    // the 31 days of March before it.
    const long ga = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + g - 1;
    const long ge = ae * 365 + ae / 4 - ae / 100 + ga;
    return era * 146097 + ge;
}

// The day of a date field; false when the date is empty.
bool GiornoDi(const char* record, int offset, long& giorno) {
    char t[16];
    if (lddata(record + offset, t) != 0 || std::strlen(t) != 8) return false;
    int a = 0, m = 0, g = 0;
    if (std::sscanf(t, "%4d%2d%2d", &a, &m, &g) != 3) return false;
    giorno = Giorno(a, m, g);
    return true;
}


}  // namespace

// Takes exactly six characters of the folder constant, from its sixth on, after the five of the
// prefix. The buffer leaves 52 characters for the archive name; snprintf cuts what goes beyond.
std::string NomePrecedente(const char* archivio) {
    char n[64];
    std::snprintf(n, sizeof n, "%5.5s%6.6s%s", "/usr/", rilascio::CartellaPrecedente740 + 5, archivio);
    return n;
}

bool InSimulazione() { return WfnIsSimulazione() > 0; }
int AnnoY() { return InSimulazione() ? AnnoCorrente : AnnoPrecedente; }

// Both ends count: a date paired with itself gives 1, and 1 January to 31 December gives 365 or
// 366. An empty date or an end before the start gives 0.
int fnGiorniTraDate(const char* record, int inizio, int fine) {
    long a = 0, b = 0;
    if (!GiornoDi(record, inizio, a) || !GiornoDi(record, fine, b)) return 0;
    const long d = b - a + 1;
    return d > 0 ? static_cast<int>(d) : 0;
}

// Always counts from 1 January of AnnoPrecedente, whatever year the date has: 31 January of that
// year gives 31, an earlier year 0, and a later one more than a full year of days.
int fnGiorniDaInizioAnno(const char* record, int offset) {
    long g = 0;
    if (!GiornoDi(record, offset, g)) return 0;
    const long d = g - Giorno(AnnoPrecedente, 1, 1) + 1;
    return d > 0 ? static_cast<int>(d) : 0;
}

int fnProssimaRigaQuadro(const char* chiave, int handle) {
    const long n = cerca_lastFull(chiave, handle, Numero, Numero);
    return n > 0 ? static_cast<int>(n) : 1;
}

// Copies the notes of one record from last year's archive to the current one. With numeroProprio
// they are looked up under the record's own number, otherwise under the origin number held at
// offsetOrigine. A negative handle on either side means nothing is copied.
void sbCopiaNoteQuadro(int notePrecedenti, int noteCorrenti, char quadro, const char* record, bool numeroProprio,
                       int offsetOrigine) {
    if (notePrecedenti < 0 || noteCorrenti < 0) return;
    const char* testo = quadro == 'A' ? "Scrittura Note Terreni " : "Scrittura Note Fabbricati ";
    const int numero = ldint(record + (numeroProprio ? Numero : offsetOrigine));
    for (char tipo : {'4', '8'}) {
        char n[LunghezzaQuadro];
        std::memset(n, ' ', sizeof n);
        n[TipoRecord] = 'A';
        std::memcpy(n + CodiceFiscale, record + CodiceFiscale, LunghezzaCodice);
        n[nota::Tipo] = tipo;
        stint(numero, n + nota::Numero);
        n[nota::Quadro] = quadro;
        // Last year's notes of the kind end the copy when they are missing.
        if (isamrk(notePrecedenti, n, 0) != 0) return;
        // The notes were read under the origin's number, so they must be renumbered before writing
        // to belong to this record.
        if (!numeroProprio) stint(ldint(record + Numero), n + nota::Numero);
        if (!AggiungiORiscrivi(noteCorrenti, n)) errdisp(2, testo);
    }
}

std::string Data(const char* record, int offset) {
    char t[16];
    return lddata(record + offset, t) == 0 ? std::string(t) : std::string();
}

// An empty string clears the four-byte field, so callers can pass one to remove a date.
void ImpostaData(char* record, int offset, const std::string& yyyymmdd) {
    if (yyyymmdd.empty()) {
        cfinit(record, offset, 4, 6);
        return;
    }
    stdata(yyyymmdd.c_str(), record + offset, 8);
}

int Anno(const char* record, int offset) { return getanno(record + offset); }
bool DataImpostata(const char* record, int offset) { return !Data(record, offset).empty(); }

bool Impostato(const char* record, int offset, int lunghezza, int tipo) {
    return TestCampo(record, offset, lunghezza, tipo) != 0;
}
bool ImportoImpostato(const char* record, int offset) { return Impostato(record, offset, LunghezzaImporto, 5); }

void Copia(char* destinazione, const char* origine, int offset, int lunghezza) {
    std::memcpy(destinazione + offset, origine + offset, static_cast<size_t>(lunghezza));
}

// A date from the 16th on counts as the next month, so a month weighs only when at least its first
// half is covered: 1 January to 30 June is 7 - 1 = 6, to 10 June 6 - 1 = 5. The year enters only
// the order test, so both dates must fall in the same year.
int MesiPeriodo(const std::string& inizio, const std::string& fine) {
    if (inizio.size() != 8 || fine.size() != 8 || fine < inizio) return 0;
    auto mese = [](const std::string& d) {
        return std::stoi(d.substr(4, 2)) + (std::stoi(d.substr(6, 2)) >= 16 ? 1 : 0);
    };
    const int m = mese(fine) - mese(inizio);
    return m > 0 ? m : 0;
}

void Somma11(const char* a, const char* b, char* r) {
    NCalcola(0, a, LunghezzaImporto, b, LunghezzaImporto, r, LunghezzaImporto);
}

// Needs bufferComune to hold LunghezzaQuadro bytes and leaves in it the row looked up for codice,
// even when the answer is false. A soloFinoA of 0 or less lifts the limit on the year of
// suppression.
bool ComuneAssorbente(const char* codice, int soloFinoA, Comune& assorbente, char* bufferComune) {
    std::memset(bufferComune, ' ', LunghezzaQuadro);
    std::memcpy(bufferComune, codice, comuni::LunghezzaCodice);
    if (WfnLeggiTabellaComuni(bufferComune) != 1) return false;
    if (contalettere(bufferComune + comuni::CodiceAssorbente, comuni::LunghezzaCodice) == 0) return false;
    if (soloFinoA > 0 && getanno(bufferComune + comuni::DataSoppressione) > soloFinoA) return false;
    // The absorbing municipality's own name and province; one the table does not know leaves the
    // block as it was.
    char b[LunghezzaQuadro];
    std::memset(b, ' ', sizeof b);
    std::memcpy(b, bufferComune + comuni::CodiceAssorbente, comuni::LunghezzaCodice);
    if (WfnLeggiTabellaComuni(b) != 1) return false;
    assorbente.codice.assign(b, comuni::LunghezzaCodice);
    assorbente.nome.assign(b + comuni::Nome, comuni::LunghezzaNome);
    assorbente.provincia.assign(b + comuni::Provincia, comuni::LunghezzaProvincia);
    return true;
}

// The coefficients lie in three separate runs: 0 to 22 from 53 and 23 to 27 from 382, both seven
// bytes apart, then from 28 on at 452, fourteen apart. So 22 gives 207, 23 gives 382 and 29 gives
// 466.
int tabb1::OffsetCoefficiente(int i) {
    if (i <= 22) return 53 + 7 * i;
    if (i <= 27) return 382 + 7 * (i - 23);
    return 452 + 14 * (i - 28);
}

// Visits the records of one type and fiscal code in key order until the key changes, a read fails
// or f returns false.
void PerOgniRecord(int handle, char tipo, const char* codiceFiscale, const std::function<bool(const char*)>& f) {
    if (handle < 0) return;
    char b[LunghezzaQuadro];
    std::memset(b, ' ', sizeof b);
    b[TipoRecord] = tipo;
    std::memcpy(b + CodiceFiscale, codiceFiscale, LunghezzaCodice);
    // The lowest 16-bit number, so that the scan starts ahead of any row of this key.
    stint(-32768, b + Numero);
    for (int rc = isamrg(handle, b, 0); rc == 0; rc = isamrn(handle, b, 0)) {
        if (b[TipoRecord] != tipo || std::memcmp(b + CodiceFiscale, codiceFiscale, LunghezzaCodice) != 0) return;
        if (!f(b)) return;
    }
}

bool LeggiRecord(int handle, char tipo, const char* codiceFiscale, int numero, char* record) {
    std::memset(record, ' ', LunghezzaQuadro);
    record[TipoRecord] = tipo;
    std::memcpy(record + CodiceFiscale, codiceFiscale, LunghezzaCodice);
    stint(numero, record + Numero);
    return handle >= 0 && isamrk(handle, record, 0) == 0;
}

// A building is stored as two records, the second under the companion type with the same key.
// logico must hold LunghezzaCoppia bytes; a missing second half is left blank and still counts as
// success.
bool LeggiFabbricato(int handle, char tipo, const char* codiceFiscale, int numero, char* logico) {
    std::memset(logico, ' ', LunghezzaCoppia);
    if (!LeggiRecord(handle, tipo, codiceFiscale, numero, logico)) return false;
    char s[LunghezzaQuadro];
    std::memcpy(s, logico, LunghezzaQuadro);
    s[TipoRecord] = fab::Compagno(tipo);
    if (isamrk(handle, s, 0) == 0) std::memcpy(logico + fab::SecondaMeta, s, LunghezzaQuadro);
    else std::memset(logico + fab::SecondaMeta, ' ', LunghezzaQuadro);
    return true;
}

int EsisteVariazioneDa(const char* record, int handle, int marca, int origine) {
    const int numero = ldint(record + Numero);
    int trovato = 0;
    PerOgniRecord(handle, record[TipoRecord], record + CodiceFiscale, [&](const char* b) {
        if (b[marca] == 'X' && ldint(b + origine) == numero) trovato = 1;
        // Returning false ends the scan at the first match.
        return trovato == 0;
    });
    return trovato;
}

// Looks only at the very next number, so it finds a later variation of the same origin only when
// the two are numbered one after the other.
int EsisteVariazioneSuccessiva(const char* record, int handle, int marca, int origine) {
    char b[LunghezzaQuadro];
    if (!LeggiRecord(handle, record[TipoRecord], record + CodiceFiscale, ldint(record + Numero) + 1, b)) return 0;
    return b[marca] == 'X' && ldint(b + origine) == ldint(record + origine) ? 1 : 0;
}

// Completes the period of n from last year's record p. Dates already in n are kept, except that an
// IMU possession end falling before the end of the first IMU period replaces the end date.
void RegolaFinalePeriodo(char* n, const char* p, int anno, const CampiPeriodo& c) {
    if (!DataImpostata(n, c.inizio)) ImpostaData(n, c.inizio, Inizio(anno));
    if (!DataImpostata(n, c.fine)) {
        const std::string d = DataImpostata(p, c.finePossessoImu) ? Data(p, c.finePossessoImu) : Data(p, c.finePossesso);
        const bool nellAnno = (DataImpostata(p, c.finePossesso) && Anno(p, c.finePossesso) == anno) ||
                              (DataImpostata(p, c.finePossessoImu) && Anno(p, c.finePossessoImu) == anno);
        // The possession end is used only if it follows the start and one of the two possession
        // ends lies in anno; otherwise the period runs to the end of the year.
        ImpostaData(n, c.fine, !d.empty() && Data(n, c.inizio) < d && nellAnno ? d : Fine(anno));
    }
    if (DataImpostata(p, c.finePossessoImu) && Data(p, c.finePossessoImu) < Data(p, c.imuFine)) {
        std::memcpy(n + c.fine, p + c.finePossessoImu, 4);
        // Here the days run from the start of AnnoPrecedente, not from the start date in n as in
        // the other branch.
        stint(fnGiorniDaInizioAnno(p, c.finePossessoImu), n + c.giorni);
    } else {
        stint(fnGiorniTraDate(n, c.inizio, c.fine), n + c.giorni);
    }
}

void PeriodoAnnoImposta(char* n, const char* p, int anno, bool simulazione, const CampiPeriodo& c) {
    if (!DataImpostata(n, c.inizio)) ImpostaData(n, c.inizio, Inizio(anno));
    // Read before the branches below overwrite the start date, since the possession end is
    // compared with it.
    const std::string s = Data(n, c.inizio);
    const std::string e = DataImpostata(p, c.finePossessoImu) ? Data(p, c.finePossessoImu) : Data(p, c.finePossesso);
    const bool nellAnno = (DataImpostata(p, c.finePossesso) && Anno(p, c.finePossesso) == anno) ||
                          (DataImpostata(p, c.finePossessoImu) && Anno(p, c.finePossessoImu) == anno);
    if (!e.empty() && s < e && nellAnno) {
        ImpostaData(n, c.inizio, Inizio(anno));
        ImpostaData(n, c.fine, e);
    } else if (simulazione) {
        // In simulation, possession that ended in AnnoPrecedente leaves no period in the current
        // year: both dates are cleared and the day count becomes 0.
        const bool primaDellAnno = Anno(p, c.finePossesso) == AnnoPrecedente;
        ImpostaData(n, c.inizio, primaDellAnno ? "" : Inizio(AnnoCorrente));
        ImpostaData(n, c.fine, primaDellAnno ? "" : Fine(AnnoCorrente));
    } else {
        ImpostaData(n, c.inizio, Inizio(AnnoPrecedente));
        ImpostaData(n, c.fine, Fine(AnnoPrecedente));
    }
    const bool finitoPrima = DataImpostata(p, c.finePossesso) && Anno(p, c.finePossesso) < anno;
    stint(finitoPrima ? 0 : fnGiorniTraDate(n, c.inizio, c.fine), n + c.giorni);
}

// Searches last year's IMU periods from the last back to the first for one that Chiude accepts,
// and writes a period for AnnoCorrente into the first IMU slot of n. Returns the index found, or
// -1 with n untouched.
int PrimoPeriodoImu(char* n, const char* p, const CampiPeriodo& c) {
    int k = Periodi - 1;
    while (k >= 0 && !Chiude(Data(p, c.imuFine + 4 * k))) --k;
    if (k < 0) return k;
    const std::string inizio = Inizio(AnnoCorrente);
    std::string fine = Fine(AnnoCorrente);
    int mesi = 12;
    // Possession ending before the year closes shortens the period and its months; an end before
    // the year starts gives 0 months.
    if (DataImpostata(p, c.finePossessoImu) && Data(p, c.finePossessoImu) < fine) {
        fine = Data(p, c.finePossessoImu);
        mesi = MesiPeriodo(inizio, fine);
    }
    ImpostaData(n, c.imuInizio, inizio);
    ImpostaData(n, c.imuFine, fine);
    stint(mesi, n + c.imuMesi);
    return k;
}

// Starts a variation record: p's key fields with a new number, p's own number as origin, and the
// 'X' mark. EsisteVariazioneDa recognises variations by these last two, so they must be set
// together.
void IntestaVariazioneImu(char* v, int lunghezza, const char* p, int numero, int numeroOrigine, int marca) {
    std::memset(v, ' ', static_cast<size_t>(lunghezza));
    sbPulisciRecordQuadro(v, lunghezza);
    v[TipoRecord] = p[TipoRecord];
    std::memcpy(v + CodiceFiscale, p + CodiceFiscale, LunghezzaCodice);
    std::memcpy(v + Moduli, p + Moduli, 2);
    stint(numero, v + Numero);
    std::memcpy(v + numeroOrigine, p + Numero, 2);
    v[marca] = 'X';
}

// Turns IMU period g of p into the possession period of v, cut at the IMU possession end when that
// comes first. Period dates are four bytes each, hence the step of 4 * g.
void PeriodoDaImu(char* v, const char* p, int g, const CampiPeriodo& c) {
    std::memcpy(v + c.inizio, p + c.imuInizio + 4 * g, 4);
    const bool primaDellaFine =
        DataImpostata(p, c.finePossessoImu) && Data(p, c.finePossessoImu) < Data(p, c.imuFine + 4 * g);
    std::memcpy(v + c.fine, p + (primaDellaFine ? c.finePossessoImu : c.imuFine + 4 * g), 4);
    stint(fnGiorniTraDate(v, c.inizio, c.fine), v + c.giorni);
}

// A given code must have at least LunghezzaCodice characters, as that many are copied. Without one
// the field stays blank, which in ASCII comes ahead of letters and digits.
void ChiaveInizialeImmobili(char* s, int lunghezza, const std::optional<std::string>& codice) {
    std::memset(s, ' ', static_cast<size_t>(lunghezza));
    s[TipoRecord] = 'A';
    if (codice) std::memcpy(s + CodiceFiscale, codice->data(), LunghezzaCodice);
    stint(0, s + Numero);
}

// Decides whether s is carried over and copies its notes only when it is. Suppose variations 2 and
// 3 both come from record 1, and the rules search as the two EsisteVariazione functions do: in
// period 0 record 1 is dropped, 2 gives way to 3, and 3 takes the notes of 1 under its own number.
// A mark other than blank or 'X' is carried without notes.
bool RiportaConNote(const char* s, int periodo, int modo, int ricerche, int notePrecedenti, int noteCorrenti,
                    const RegoleVariazione& r) {
    const char marca = s[r.marca];
    if (marca == ' ') {
        // The last variation record made from it carries it instead.
        if (periodo == 0 && r.variazioneDa(s, ricerche) == 1) return false;
        sbCopiaNoteQuadro(notePrecedenti, noteCorrenti, r.quadro, s, true, r.numeroOrigine);
    } else if (marca == 'X') {
        if ((modo == 1 && r.mesiDaOrigine(s, ricerche) == 1) || r.successiva(s, ricerche) != 0) return false;
        sbCopiaNoteQuadro(notePrecedenti, noteCorrenti, r.quadro, s, false, r.numeroOrigine);
    }
    return true;
}

}  // namespace adeg::immobili
