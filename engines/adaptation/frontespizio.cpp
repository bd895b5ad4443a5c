// Step 0: the frontispiece (record "A" of "anag4") carried from last year, with the check of every
// declarant against the office's register of subjects; and its variant for the simulation create.
#include <cstring>
#include <string>

#include "base/clock.h"
#include "engines/adaptation/campi_fd.h"
#include "engines/adaptation/campi_registri.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/adaptation/report.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/servizisuite.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Anagrafico = "anag4";
constexpr const char* Registro = "/usr/base/unica";
constexpr const char* Comuni = "/usr/base/comuni";
constexpr int IndiceComuniNome = 3;
constexpr int IndiceRegistroCodice = 1;
constexpr const char* TestoLayout = "loadrecord FD";
constexpr const char* TestoScrittura = "Scrittura Quadro FD - Record.A";
constexpr const char* TestoScritturaSimulazione = "Scrittura Quadro FD";


// Fields carried as they stand.
constexpr Campo Riportati[] = {
    {CodiceFiscale, 16}, {fd::CodiceAzienda, 2}, {fd::Cognome, 40}, {fd::Nome, 25},
    {fd::AF0084, 5}, {fd::PartitaIva, 11}, {fd::AF0106, 1}, {fd::AF0107, 1},
    {fd::AF0145, 2}, {fd::AF0177, 5}, {fd::AF0182, 30}, {fd::AF0212, 2},
    {fd::AF0246, 2}, {fd::AF0277, 1}, {fd::AF0280, 1}, {fd::AF0281, 1},
    {fd::AF0308, 1}, {fd::FlagBlocco, 1}, {fd::AF0310, 1}, {fd::AF0359, 4},
    {fd::AF0376, 1}, {fd::AF0459, 31}, {fd::AF0490, 25}, {fd::AF0515, 31},
    {fd::AF0546, 33}, {fd::AF0579, 4}, {fd::AF0707, 25}, {fd::AF0740, 35},
    {fd::AF1115, 1}, {fd::AF1172, 35}, {fd::AF1287, 1}, {fd::AF1289, 1},
    {fd::AF1324, 2}, {fd::AF1326, 2}, {fd::AF1370, 4}, {fd::AF1374, 4},
    {fd::AF1382, 4}, {fd::AF1386, 4}, {fd::AF1398, 12}, {fd::AF1431, 1},
    {fd::AF1434, 1}, {fd::AF1437, 1}, {fd::AF1438, 1}, {fd::AF1443, 1},
    {fd::AF1444, 16}, {fd::AF1460, 40}, {fd::AF1500, 25}, {fd::AF1832, 4},
};

// Fields of last year's record "G" of the declarant: from G at `da` to T at `a`.
struct DaG {
    int da;
    int a;
    int lunghezza;
};
constexpr DaG CampiG[] = {
    {fd_g::Nominativo, fd::AF1836, 40},          {fd_g::Nome, fd::AF1876, 25},
    {fd_g::CodiceFiscale, fd::AF1800, 16},       {fd_g::Sesso, fd::AF1901, 1},
    {fd_g::DataNascita, fd::AF1902, 4},          {fd_g::ComuneNascita, fd::AF1906, 35},
    {fd_g::ProvinciaNascita, fd::AF1941, 2},     {fd_g::ComuneResidenza, fd::AF1943, 35},
    {fd_g::ProvinciaResidenza, fd::AF1978, 2},   {fd_g::Cap, fd::AF1980, 5},
    {fd_g::Indirizzo, fd::AF1985, 35},           {fd_g::DataDecesso, fd::AF2020, 4},
    {fd_g::DataCarica, fd::AF2024, 4},           {fd_g::DataInizioProcedura, fd::AF2028, 4},
    {fd_g::ProceduraNonTerminata, fd::AF2032, 1}, {fd_g::SecondoFlagProcedura, fd::AF2033, 1},
    {fd_g::CodiceCarica, fd::AF0736, 2},         {fd_g::CodiceFiscaleSocieta, fd::AF1816, 16},
};

// The single flags carried when the block is not set afresh.
bool FlagRiportato(int i) {
    for (const auto& f : fd::FlagRiportati)
        if (i >= f.primo && i <= f.ultimo) return true;
    return false;
}
// These two flags are switched to "S" after the whole block has been filled with "N", so they stay
// the exceptions inside it.
constexpr int FlagBloccoS[] = {fd::FlagBlocco781, fd::FlagBlocco783};

// A telephone number at `a`: the prefix's 4 characters at `prefisso` without their trailing
// blanks, followed by the 10 of the number at `numero`.
void TelefonoConPrefisso(char* t, int a, const char* s, int prefisso, int numero) {
    // The number is packed right behind the trimmed prefix: "06  " gives n = 2, and the number
    // starts at a + 2. Up to 14 bytes are written; with a shorter prefix the last ones keep what
    // `t` held, so the target must be cleaned beforehand.
    const int n = contalettere(s + prefisso, 4);
    std::memcpy(t + a, s + prefisso, static_cast<size_t>(n));
    std::memcpy(t + a + n, s + numero, fd::LunghezzaNumeroTelefono);
}

std::string Denominazione(const char* s) { return report::Denominazione(s + fd::Cognome, s + fd::Nome); }

// ---- dates ------------------------------------------------------------------------------------
struct Data {
    int anno = 0, mese = 0, giorno = 0;
};
// The last argument of getmmgg selects the month with 0 and the day with 1.
Data Leggi(const char* r, int off) { return {getanno(r + off), getmmgg(r + off, 0), getmmgg(r + off, 1)}; }

// Days from 1 January 1970 (proleptic Gregorian calendar).
long Giorni(const Data& d) {
    // January and February count as the last months of the previous year, which puts a leap day at
    // the very end of the counted year.
    const int y = d.anno - (d.mese <= 2 ? 1 : 0);
    // Division rounds down for negative years too: y = -1 gives era -1 and yoe 399, so yoe stays
    // within 0-399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Day of the year counted from 1 March, which is 0; 1 January is month 10 and gives (1530 + 2)
    // / 5 = 306.
    const long doy = (153 * (d.mese + (d.mese > 2 ? -3 : 9)) + 2) / 5 + d.giorno - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years, 719468 those from 1 March of year 0 to 1 January 1970. For
    // that last date: era 4, yoe 369, doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void Scrivi(char* t, int off, int anno, int mese, int giorno) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%4.4d%2.2d%2.2d", anno, mese, giorno);
    // 29 February of a year that has none becomes 28 February: the date is not lost.
    if (stdata(testo, t + off, 8) != 0 && mese == 2 && giorno == 29) {
        // A period date of 29 February 2024 moved on one year is retried as 20250228.
        std::snprintf(testo, sizeof testo, "%4.4d0228", anno);
        stdata(testo, t + off, 8);
    }
}

// ---- report -----------------------------------------------------------------------------------
void sbStampaVariazioneResidenza(passo::Report& rep, const char* s) {
    const int mese = ldint(s + fd::MeseResidenza);
    const int anno = ldint(s + fd::AnnoResidenza);
    if (mese != 0 || anno != 0) {
        char t[96];
        std::snprintf(t, sizeof t, "Data variaz. res. anagraf.: Mese %2d  Anno %2d ", mese, anno);
        rep.Riga(1, t);
    }
    // The two empty lines are printed even without a change of residence, so each declarant's
    // block ends the same way.
    rep.Riga(2, "");
    rep.Riga(3, "");
}

// ---- the record ---------------------------------------------------------------------------------
void CostruisciFrontespizio(char* t, const char* s, const char* gRecord) {
    // Expects `t` already cleaned, because whatever is not carried here keeps its cleaned value.
    // `gRecord` may be null: the declarant had no record "G", and the fields taken from it are
    // then left alone.
    t[TipoRecord] = 'A';
    passo::Copia(t, s, Riportati);
    TelefonoConPrefisso(t, fd::Telefono, s, fd::PrefissoTelefono, fd::Telefono);
    if (gRecord) {
        for (const DaG& c : CampiG) std::memcpy(t + c.a, gRecord + c.da, static_cast<size_t>(c.lunghezza));
        TelefonoConPrefisso(t, fd::TelefonoSottoscrittore, gRecord, fd_g::PrefissoTelefono, fd_g::NumeroTelefono);
    }
    // The address: the second one when it is filled.
    const bool altro = contalettere(s + fd::AltroIndirizzo, 40) > 0;
    std::memcpy(t + fd::Indirizzo, s + (altro ? fd::AltroIndirizzo : fd::Indirizzo), 40);
    std::memcpy(t + fd::IndirizzoProvincia, s + (altro ? fd::AltroProvincia : fd::IndirizzoProvincia), 2);
    std::memcpy(t + fd::IndirizzoComune, s + (altro ? fd::AltroComune : fd::IndirizzoComune), 4);
    std::memcpy(t + fd::Codice1525, s + fd::AltroCodice, 4);
    // The flag block.
    if (t[fd::FlagBlocco] == 'X') {
        // Both ends of the block are inclusive, hence the + 1. The test above reads the flag just
        // carried by passo::Copia, so the copy has to come first.
        std::memset(t + fd::InizioBlocco, 'N', fd::FineBlocco - fd::InizioBlocco + 1);
        for (int i : FlagBloccoS) t[i] = 'S';
    } else {
        for (int i = fd::InizioBlocco; i <= fd::FineBlocco; ++i)
            if (FlagRiportato(i)) t[i] = s[i];
    }
    passo::Stato(t, fd::PrimoStato, fd::SecondoStato);
    t[fd::Adeguato] = 'S';
    sbSpostaPeriodoAnno(s, t, fd::PeriodoDa, fd::PeriodoA, false);
}

// Reads by a key of kind "G" and tax code, the rest blank. When it returns false, `g` holds no
// more than that key and must not be used as a record.
bool LeggiRecordG(int h, const char* s, char* g) {
    std::memset(g, ' ', LunghezzaQuadro);
    g[TipoRecord] = 'G';
    std::memcpy(g + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    return isamrk(h, g, 0) == 0;
}

void Lista(const std::string& riga) { sbInviaTesto(Ctx().finestraLista, riga); }

}  // namespace

void sbSpostaPeriodoAnno(const char* s, char* t, int da, int a, bool predefinito) {
    // The target dates are cleared before the source is read, so `s` and `t` must be different
    // buffers. If just one of the two dates is set, both stay cleared.
    cfinit(t, da, 4, 6);
    cfinit(t, a, 4, 6);
    const bool conDa = TestCampo(s, da, 4, 6) != 0;
    const bool conA = TestCampo(s, a, 4, 6) != 0;
    if (!conDa || !conA) {
        if (predefinito && !conDa && !conA) {
            Scrivi(t, da, AnnoPrecedente, 1, 1);
            Scrivi(t, a, AnnoPrecedente, 12, 31);
        }
        return;
    }
    const Data inizio = Leggi(s, da);
    const Data fine = Leggi(s, a);
    const long differenza = Giorni(fine) - Giorni(inizio);
    // A period inside one calendar year becomes the whole next year: 1 March to 31 December 2021
    // gives 1 January to 31 December 2022. A full leap year differs by 365 days and falls through,
    // with the same result.
    if (differenza > -365 && differenza < 365 && inizio.anno == fine.anno) {
        Scrivi(t, da, inizio.anno + 1, 1, 1);
        Scrivi(t, a, inizio.anno + 1, 12, 31);
        return;
    }
    // Periods across two years keep their days and months, each end moving by one year: 1 July
    // 2021 to 30 June 2022 becomes 1 July 2022 to 30 June 2023.
    Scrivi(t, da, inizio.anno + 1, inizio.mese, inizio.giorno);
    Scrivi(t, a, fine.anno + 1, fine.mese, fine.giorno);
}

// Returns the register's number for the declarant, 0 when it can't be found; the caller skips the
// declarant on 0. It also updates `s` in place, so it must run before the new record is built from
// `s`.
int fnControllaUnica(int hRegistro, const char* /*modello*/, char* s) {
    const int lunghezza = isam::LunghezzaRecord(hRegistro);
    std::string r(static_cast<size_t>(lunghezza > 0 ? lunghezza : 0), ' ');
    // The record must reach the end of the VAT number field, the last one read here; a shorter one
    // is treated like a declarant not found, and the buffer is not touched.
    const bool leggibile = lunghezza >= unica::PartitaIva + 11;
    if (leggibile) {
        r[TipoRecord] = 'A';
        std::memcpy(r.data() + unica::CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    }
    const int vecchio = ldint(s + fd::CodiceAzienda);
    char riga[200];
    if (!leggibile || isamrk(hRegistro, r.data(), 0) != 0) {
        // With precision 0 a code of 0 prints as blanks, not as "0". The letter "U" marks a
        // declarant not found, "D" a code that differs.
        std::snprintf(riga, sizeof riga, "%c %-4.0d                      %16.16s  %65.65s", 'U', vecchio,
                      s + CodiceFiscale, Denominazione(s).c_str());
        Lista(riga);
        return 0;
    }
    const int numero = ldint(r.data() + unica::Numero);
    if (numero != vecchio) {
        // The register wins over last year's code; the corrected value reaches the new record
        // through the carried fields.
        stint(numero, s + fd::CodiceAzienda);
        std::snprintf(riga, sizeof riga, "%c %-4.0d         %-4.0d         %16.16s  %65.65s", 'D', vecchio, numero,
                      s + CodiceFiscale, Denominazione(s).c_str());
        Lista(riga);
    }
    // A VAT number already present is kept; the register's fills in a blank one.
    if (contalettere(s + fd::PartitaIva, 11) == 0) std::memcpy(s + fd::PartitaIva, r.data() + unica::PartitaIva, 11);
    return numero;
}

// Returns 1 when the simulation's record can't be written, and 0 otherwise, even when an archive
// doesn't open or the record isn't found.
int fnFrontespizioSimulazione(const char* codiceFiscale) {
    // The return's own record ("|S_0": the current names reach the simulation's) and the
    // simulation's archive.
    passo::Archivio propria(passo::NomeSimulazione(Anagrafico, 0), "u");
    if (!propria.Aperto()) return 0;
    passo::Archivio simulazione(passo::NomeCorrente(Anagrafico), "u");
    if (!simulazione.Aperto()) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    std::memset(s, ' ', LunghezzaQuadro);
    s[TipoRecord] = 'A';
    std::memcpy(s + CodiceFiscale, codiceFiscale, LunghezzaCodice);
    if (isamrk(propria.Handle(), s, 0) != 0) return 0;
    // The whole record is copied first, then single fields are overwritten. `s` keeps the original
    // period, from which the shifted one is computed below.
    std::memcpy(t, s, LunghezzaQuadro);
    passo::Stato(t, fd::PrimoStato, fd::SecondoStato);
    t[fd::Simulato] = 'X';
    t[fd::Flag1292] = ' ';
    if (t[fd::FlagBlocco] == 'X') t[fd::FlagBlocco] = ' ';
    sbSpostaPeriodoAnno(s, t, fd::PeriodoDa, fd::PeriodoA, false);
    WsbInitFD_740(t, 1);
    const suite::DataOra oggi = suite::Adesso();
    // Once the calendar has passed AnnoCorrente, the simulation date is held at December of
    // AnnoCorrente; otherwise today's year and month are used.
    const bool dopo = oggi.anno > AnnoCorrente;
    stint(dopo ? AnnoCorrente : oggi.anno, t + fd::AnnoSimulazione);
    stint(dopo ? 12 : oggi.mese, t + fd::MeseSimulazione);
    if (!passo::Scrivi(simulazione.Handle(), t, true, TestoScritturaSimulazione)) return 1;
    // The declarant's own record is marked as simulated after the simulation's has been written,
    // so a failed write leaves it unmarked.
    s[fd::Simulato] = 'X';
    isamrw(propria.Handle(), s);
    return 0;
}

// Returns -1 when the layout or the report can't be opened, 0 when an archive or index can't,
// otherwise the result of closing the target archive.
int fnAdeguaFrontespizio(const char*) {
    if (passo::InSimulazione()) return fnFrontespizioSimulazione(passo::CodiceOppureVuoto().c_str());
    if (!passo::Layout(layout::FD, TestoLayout)) return -1;
    passo::Report rep(modulo::FD);
    if (!rep.Apri()) return -1;

    passo::Archivio comuni(Comuni, "r");
    if (!comuni.Aperto() || !comuni.Indice(IndiceComuniNome)) return 0;
    passo::Archivio unica(Registro, "r");
    passo::Archivio origine(passo::NomePrecedente(Anagrafico), "r");
    // A second handle on the same archive: the lookups of record "G" go through it and leave the
    // position of the walk on `origine` undisturbed.
    passo::Archivio ricerca(passo::NomePrecedente(Anagrafico), "r");
    passo::Archivio destinazione = passo::ApriCorrente(Anagrafico);
    if (!unica.Aperto() || !unica.Indice(IndiceRegistroCodice) || !origine.Aperto() || !ricerca.Aperto() ||
        !destinazione.Aperto())
        return 0;

    const bool unDichiarante = CodiceAdedich().has_value();
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    char gRecord[LunghezzaQuadro];
    passo::ChiaveIniziale(s, 'A', '\0');
    // The "A" records come first in key order; past them (or past the one declarant) there is
    // nothing more to adapt.
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (c.flagSelezione == 'N' && fnRitornaZero(s) != 0) continue;
        // Runs before the record is built, since it may correct the company code and VAT number in
        // `s`.
        if (fnControllaUnica(unica.Handle(), "740", s) == 0) continue;
        // The buffer is shared by all turns of the loop; cleaning it keeps one declarant's values
        // out of the next one's record.
        passo::Pulisci(t, LunghezzaQuadro);
        sbMostraDichiarante(s);
        const bool conG = LeggiRecordG(ricerca.Handle(), s, gRecord);
        CostruisciFrontespizio(t, s, conG ? gRecord : nullptr);
        // A record that could not be written gets no lines in the report, and the walk goes on
        // with the next declarant.
        if (!passo::Scrivi(destinazione.Handle(), t, unDichiarante, TestoScrittura)) continue;
        rep.Intestazione(t + CodiceFiscale);
        sbStampaVariazioneResidenza(rep, s);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
