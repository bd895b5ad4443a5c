// One land record of last year's quadro RA carried into the new year with its companion record:
// state bytes, municipalities, cadastral and carried data, the IMU periods and the possession
// period, the variation records of its IMU periods, the IMU totals and the linked entries.
#include <cstring>
#include <string>

#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/comuni.h"
#include "services/kelmessaggi.h"

namespace adeg::immobili {
namespace {

using namespace ter;

// The cadastral data that a variation replaces when it holds a value.
constexpr Riporto kDatiVariazione[] = {
    {Catasto65, Var545, 45, 0},    {Catasto112, Var666, 10, 0}, {Catasto138, Var590, 4, 0},
    {Catasto143, Var595, 5, 0},    {Catasto128, Var600, 10, 0}, {Catasto149, Var610, 4, 0},
    {Catasto154, Var615, 25, 0},   {Catasto1957, Var1986, 25, 0}, {Catasto1501, Var1521, 10, 0},
    {Catasto1511, Var1531, 10, 0}, {Catasto124, Var653, 2, 0},  {FinePossesso, FinePossessoImu, 4, 6},
    {Data211, Var1561, 4, 6},
};
// Source and destination are the same offset in each row, so Catasto keeps the variation's own
// fields in the new record beside the cadastral data they replaced.
constexpr Riporto kCampiVariazione[] = {
    {Var545, Var545, 45, 0},   {Var590, Var590, 4, 0},     {Var595, Var595, 5, 0},    {Var600, Var600, 10, 0},
    {Var610, Var610, 4, 0},    {Var615, Var615, 25, 0},    {Var653, Var653, 2, 0},    {Var666, Var666, 10, 0},
    {Var1521, Var1521, 10, 0}, {Var1531, Var1531, 10, 0},  {Var1986, Var1986, 25, 0}, {Var1561, Var1561, 4, 6},
    {FinePossessoImu, FinePossessoImu, 4, 6},
};
// Stato copies these bytes first and then applies its rules on the end of possession, which may
// overwrite ConversioneImu and Flag1349.
constexpr int kStatiCopiati[] = {Flag198, Flag544, ConversioneImu, Flag1349, Flag714, Flag1186, Flag1345};
constexpr Riporto kCopiatiImu[] = {
    {Importo739, Importo739, 11, 5}, {Importo692, Importo692, 11, 5}, {Codice680, Codice680, 1, 0},
    {Importo1350, Importo1350, 11, 5}, {Flag1348, Flag1348, 1, 0},    {Dati1289, Dati1289, 12, 0},
    {Flag678, Flag678, 1, 0},        {Flag1194, Flag1194, 1, 0},
};

// The land's possession period and IMU periods, for the routines land and buildings share.
constexpr CampiPeriodo kPeriodo = {PeriodoInizio, PeriodoFine, FinePossesso, FinePossessoImu, ImuFine, Giorni,
                                   ImuInizio, ImuMesi};

// The possession ended before the year: no IMU conversion.
void FinitoPrima(char* n) {
    // fnTerrenoConVariazioni answers -1 for a record with this 'S', and the 'N' in ConversioneImu
    // makes ScriviCompagno look for the totals under NumeroOrigine instead of in the land's own
    // companion.
    n[FinePrimaDellAnno] = 'S';
    n[ConversioneImu] = 'N';
    n[Flag1349] = 'N';
}

// The companion record of the kind and number (blank when missing).
bool LeggiCompagno(int handle, const char* terreno, int numero, char* c) {
    // The number is a separate argument because a variation record asks for the companion of the
    // land it comes from, not for its own.
    return LeggiRecord(handle, Compagno(terreno[TipoRecord]), terreno + CodiceFiscale, numero, c);
}

// Converts a single land record. The pointers are borrowed and must outlive the object; n_ must
// have room for LunghezzaQuadro bytes. The helpers write n_ in turns, so a later call can replace
// what an earlier one wrote.
class Conversione {
public:
    Conversione(const char* precedente, const char* compagno, StatoPasso& passo, char* nuovo)
        : p_(precedente), c_(compagno), passo_(passo), n_(nuovo), anno_(AnnoY()), simulazione_(InSimulazione()) {}
    int Esegui();

private:
    void Stato(const char* p);
    // Comuni, Catasto and Esenzione take the destination as an argument because CreaVariazioneImu
    // uses them on a second record, not on n_.
    void Comuni(char* n, const char* p, int modo);
    void Catasto(char* n, const char* p, int modo);
    void DatiTerreno();
    int PeriodiImu(const char* p);
    void PeriodoPossesso(const char* p, int r);
    void PeriodoAnnoImposta(const char* p);
    void RegolaFinale(const char* p);
    void Esenzione(char* n, const char* p, bool segnato);
    int CreaVariazioneImu(int g);
    int ScriviCompagno();

    const char* p_;
    const char* c_;
    // Shared with the caller: prossimoNumero advances here for each IMU variation record created,
    // so the next land goes on from there.
    StatoPasso& passo_;
    char* n_;
    int anno_;
    bool simulazione_;
    char comune_[LunghezzaQuadro] = {};
};

// Returns -1 when a layout does not load, 0 otherwise. A failed insert is reported through errdisp
// and does not change the result.
int Conversione::Esegui() {
    if (CaricaLayout(LayoutTerreno) < 1) {
        errdisp(0, "loadrecord RA");
        return -1;
    }
    if (CaricaLayout(LayoutImuTerreno) < 1 || CaricaLayout(LayoutCompagnoTerreno) < 1) {
        errdisp(99, "loadrecord RA ");
        return -1;
    }
    // The check above loaded two other layouts after the land's, so the land's is loaded again
    // before its record is cleaned. The same order, layout first and then cleaning, holds for the
    // companion records below.
    CaricaLayout(LayoutTerreno);
    std::memset(n_, ' ', LunghezzaQuadro);
    sbPulisciRecordQuadro(n_, LunghezzaQuadro);
    // Without an archive for the new year nothing is written, and the caller gets back a cleaned
    // record without even its key.
    if (passo_.corrente < 0) return 0;
    std::memcpy(n_, p_, LunghezzaChiave);
    // This first pass converts the record from its own data. For a variation whose origin is
    // found, the block below runs the same steps again on the origin; when the origin is missing,
    // this pass is all the record gets.
    Stato(p_);
    Comuni(n_, p_, passo_.modo);
    Catasto(n_, p_, passo_.modo);
    DatiTerreno();

    char origine[LunghezzaQuadro];
    const bool variazione = p_[MarcaVariazioneImu] == 'X';
    const bool conOrigine = variazione && LeggiRecord(passo_.precedente, 'A', p_ + CodiceFiscale, ldint(p_ + NumeroOrigine), origine);
    if (variazione) {
        if (conOrigine) {
            Stato(origine);
            Comuni(n_, origine, passo_.modo);
            Catasto(n_, origine, passo_.modo);
            PeriodiImu(origine);
            // Called again because Stato has just taken Flag203 from the origin. DatiTerreno reads
            // p_, so the amounts, title and Flag203 end up as the variation's own.
            DatiTerreno();
            // Any value other than 4 selects the branch for land whose first period does not close
            // the year; 0 is passed because the result of PeriodiImu is not used here.
            PeriodoPossesso(origine, 0);
            const bool fine = DataImpostata(origine, FinePossesso), fineImu = DataImpostata(origine, FinePossessoImu);
            // Runs after Stato and so has the last word on these flags. With anno_ 2000, an end in
            // 1999 on either date marks the land as finished; the next test needs both ends in
            // 2000, so the two cases never meet.
            if ((fine && Anno(origine, FinePossesso) < anno_) || (fineImu && Anno(origine, FinePossessoImu) <= anno_ - 1))
                FinitoPrima(n_);
            if (fine && fineImu && Anno(origine, FinePossesso) == anno_ && Anno(origine, FinePossessoImu) == anno_)
                n_[FinePrimaDellAnno] = n_[ConversioneImu] = n_[Flag1349] = 'N';
            char co[LunghezzaQuadro];
            // A variation takes last year's IMU from the companion of its origin, while ordinary
            // land takes it from c_ further down.
            if (LeggiCompagno(passo_.precedente, origine, ldint(origine + Numero), co))
                Somma11(co + teri::TotalePrec1775, co + teri::TotalePrec1797, n_ + ImuAnnoPrecedente);
        }
    } else if (p_[ConversioneImu] == 'S') {
        // r is 4 when the first period closes the year and 5 when none does, so the test r < 4
        // below leaves the second to the fifth. Each later period with months or an end date then
        // gets a record.
        const int r = PeriodiImu(p_);
        PeriodoPossesso(p_, r);
        // The periods after the first become land records of their own when one of them closes
        // the year.
        if (passo_.modo == 1 && p_[SenzaVariazioni] != 'X' && r < 4)
            for (int g = 1; g < Periodi; ++g)
                if (ldint(p_ + ImuMesi + 2 * g) > 0 || DataImpostata(p_, ImuFine + 4 * g))
                    if (CreaVariazioneImu(g) != 0) return -1;
        Somma11(c_ + teri::TotalePrec1775, c_ + teri::TotalePrec1797, n_ + ImuAnnoPrecedente);
    } else {
        PeriodoAnnoImposta(p_);
    }
    // The land is inserted after the records of its later periods; if one of those could not load
    // its layout, the function has already returned and neither the land nor its companion is
    // written.
    if (isamwa(passo_.corrente, n_) != 0) errdisp(2, "Inserimento Quadro A");
    return ScriviCompagno();
}

void Conversione::Stato(const char* p) {
    n_[Stato195] = Ctx().flagRichiestaTerreni;
    n_[Stato196] = 'N';
    for (int o : kStatiCopiati) n_[o] = p[o];
    n_[FinePrimaDellAnno] = 'N';
    n_[MarcaVariazioneCatastale] = ' ';
    const bool fine = DataImpostata(p, FinePossesso), fineImu = DataImpostata(p, FinePossessoImu);
    // The order of these tests matters: each one may overwrite the three flags set by the one
    // before.
    if ((fine && Anno(p, FinePossesso) < anno_) || (fineImu && Anno(p, FinePossessoImu) <= anno_ - 1)) FinitoPrima(n_);
    if (!simulazione_ && fine && fineImu && Anno(p, FinePossesso) == AnnoPrecedente && Anno(p, FinePossessoImu) == AnnoPrecedente)
        n_[FinePrimaDellAnno] = n_[ConversioneImu] = n_[Flag1349] = 'N';
    if (simulazione_ && passo_.modo == 1 && fineImu && Anno(p, FinePossessoImu) == AnnoCorrente)
        n_[FinePrimaDellAnno] = n_[ConversioneImu] = n_[Flag1349] = 'N';
    n_[Codice197] = p[Codice197];
    // Only '1' gives 'N'; a blank gives 'S' like any other value.
    n_[Flag1906] = n_[Codice197] == '1' ? 'N' : 'S';
    // Comes last among the rules on these flags, so it wins over them; Flag1349 keeps the value
    // they left.
    if (p[SenzaVariazioni] == 'X') {
        n_[FinePrimaDellAnno] = 'S';
        n_[ConversioneImu] = 'N';
    }
    n_[Flag1500] = p[Flag1500];
    n_[Flag203] = p[Flag203];
}

void Conversione::Comuni(char* n, const char* p, int modo) {
    Comune c;
    auto metti = [&](int codice, int nome, int provincia) {
        ststring(c.codice.c_str(), n + codice, 4);
        ststring(c.nome.c_str(), n + nome, 40);
        ststring(c.provincia.c_str(), n + provincia, 2);
    };
    auto copia = [&](int codice, int nome, int provincia, int daCodice, int daNome, int daProvincia) {
        std::memcpy(n + codice, p + daCodice, 4);
        std::memcpy(n + nome, p + daNome, 40);
        std::memcpy(n + provincia, p + daProvincia, 2);
    };
    // The first municipality of the new record comes from the second of the old one in mode 1 or
    // when the variation marker is 'X'. If no absorbing municipality is found, the copy uses that
    // same source.
    const bool secondo = modo == 1 || p[MarcaVariazioneCatastale] == 'X';
    if (ComuneAssorbente(p + (secondo ? Comune2Codice : Comune1Codice), modo == 1 ? 0 : anno_, c, comune_))
        metti(Comune1Codice, Comune1Nome, Comune1Provincia);
    else if (secondo) copia(Comune1Codice, Comune1Nome, Comune1Provincia, Comune2Codice, Comune2Nome, Comune2Provincia);
    else copia(Comune1Codice, Comune1Nome, Comune1Provincia, Comune1Codice, Comune1Nome, Comune1Provincia);
    // The second municipality is always looked up and copied from its own fields, whatever was
    // chosen for the first.
    if (ComuneAssorbente(p + Comune2Codice, 0, c, comune_)) metti(Comune2Codice, Comune2Nome, Comune2Provincia);
    else copia(Comune2Codice, Comune2Nome, Comune2Provincia, Comune2Codice, Comune2Nome, Comune2Provincia);
}

void Conversione::Catasto(char* n, const char* p, int modo) {
    const bool dallaVariazione = modo == 1 || p[MarcaVariazioneCatastale] != ' ';
    for (const auto& d : kDatiVariazione) {
        // A variation field that holds no value never blanks the cadastral one. If Var590 is set,
        // its 4 bytes go to Catasto138; if it is empty, Catasto138 is carried as it was. The same
        // rule lets FinePossessoImu replace FinePossesso.
        const bool variato = dallaVariazione && Impostato(p, d.da, d.lunghezza, d.tipo);
        std::memcpy(n + d.a, p + (variato ? d.da : d.a), static_cast<size_t>(d.lunghezza));
    }
    for (const auto& d : kCampiVariazione) Applica(n, p, d);
}

// Reads p_ even for a variation whose other data come from its origin.
void Conversione::DatiTerreno() {
    const char* p = p_;
    // Importo681 takes the place of Importo239 only if it holds an amount and the variation
    // applies; otherwise Importo239 is carried unchanged.
    const bool riporto681 = ImportoImpostato(p, Importo681) && (passo_.modo == 1 || p[MarcaVariazioneCatastale] == 'X');
    Importo(n_, Importo239, p, riporto681 ? Importo681 : Importo239);
    for (int o : {Importo250, Importo349, Importo217, Importo228}) Importo(n_, o, p, o);
    std::memcpy(n_ + Titolo, p + Titolo, 2);
    n_[Flag203] = p[Flag203];
    // The particular case "1" is not carried.
    n_[CasoParticolare] = p[CasoParticolare] == '1' ? ' ' : p[CasoParticolare];
    // A first value for the days: PeriodoPossesso and the closing rule run later and may replace
    // it.
    stint(DataImpostata(p, FinePossessoImu) ? fnGiorniDaInizioAnno(p, FinePossessoImu) : 365, n_ + Giorni);
}

// The IMU period that closes the year becomes the first of the new year: the number of periods
// searched before it (0 when the fifth closes the year, 4 the first, 5 none).
int Conversione::PeriodiImu(const char* p) {
    // With code '1' an amount already in Importo681 is kept; if there is none, Importo239 stands
    // in for it, but only for land under IMU conversion.
    if (p[Codice680] == '1') {
        if (ImportoImpostato(p, Importo681)) Importo(n_, Importo681, p, Importo681);
        else if (p[ConversioneImu] == 'S') Importo(n_, Importo681, p, Importo239);
    }
    for (const auto& d : kCopiatiImu) Applica(n_, p, d);
    std::memcpy(n_ + Numero750, p + Numero752, 2);
    Importo(n_, Importo715, p, Importo726);
    // The first period's amount is the default; it is replaced below by the amount of the closing
    // period when there is one.
    Importo(n_, ImuImporto870, p, ImuImporto930);

    const int k = PrimoPeriodoImu(n_, p, kPeriodo);
    // k counts from 0 and is negative when no period closes the year. With five periods, k = 4
    // gives 0, k = 1 gives 3, k = 0 gives 4 and no period gives 5.
    const int r = k >= 0 ? Periodi - 1 - k : Periodi;
    // With no closing period, the flags after the block are read from the first one.
    const int periodo = k >= 0 ? k : 0;
    if (k >= 0) {
        // The periods lie in parallel arrays: 11 bytes for an amount, 2 for a title or number, 1
        // for a flag. With k = 2 the amount is read at +22, the title at +4 and the flag at +2.
        Importo(n_, ImuImporto, p, ImuImporto + 11 * k);
        std::memcpy(n_ + ImuTitolo, p + ImuTitolo + 2 * k, 2);
        n_[ImuFlag865] = p[ImuFlag925 + k];
        n_[ImuFlag925] = p[ImuFlag925 + k];
        std::memcpy(n_ + Numero1460, p + Numero1480 + 2 * k, 2);
        Importo(n_, ImuImporto870, p, ImuImporto930 + 11 * k);
        // Tests the flag written just above, so the amount is carried only when the closing period
        // has a flag.
        if (n_[ImuFlag925] != ' ') Importo(n_, ImuImporto930, p, ImuImporto930 + 11 * k);
        n_[ImuEsente1208] = p[ImuEsente1208 + k];
        Importo(n_, Importo1405, p, Importo1405);
    }
    n_[ImuFlag1901] = p[ImuFlag1901 + periodo];
    // Esenzione reads the municipality code from n_, so Comuni must have filled it before this
    // point.
    Esenzione(n_, p, n_[ImuFlag1901] == 'X' || p[ImuEsente1208 + periodo] == 'X');
    return r;
}

void Conversione::PeriodoPossesso(const char* p, int r) {
    // Prefers the amount and title of the first IMU period and falls back on the land's. If
    // neither amount is set, Importo217 stays as DatiTerreno left it.
    auto datiPrimoPeriodo = [&] {
        if (ImportoImpostato(p, ImuImporto)) Importo(n_, Importo217, p, ImuImporto);
        else if (ImportoImpostato(p, Importo217)) Importo(n_, Importo217, p, Importo217);
        std::memcpy(n_ + Titolo, p + (Impostato(p, ImuTitolo, 2, 0) ? ImuTitolo : Titolo), 2);
    };
    // The first period closes the year, so it alone decides the possession period.
    if (r == 4) {
        if (passo_.modo == 1) {
            if (DataImpostata(p, ImuInizio) && DataImpostata(p, ImuFine)) {
                // The end of possession for IMU, when set, takes precedence over the end of the
                // period, both for the date and for the days.
                const int fine = DataImpostata(p, FinePossessoImu) ? FinePossessoImu : ImuFine;
                std::memcpy(n_ + PeriodoFine, p + fine, 4);
                stint(fnGiorniTraDate(p, ImuInizio, fine), n_ + Giorni);
                std::memcpy(n_ + PeriodoInizio, p + ImuInizio, 4);
            } else {
                // Without both dates of the first period the land counts as held for the whole
                // year.
                stint(365, n_ + Giorni);
                ImpostaData(n_, PeriodoInizio, Inizio(anno_));
                ImpostaData(n_, PeriodoFine, Fine(anno_));
            }
            datiPrimoPeriodo();
        }
        // Must follow the computation above: land that ended before the year and has a variation
        // record keeps last year's days instead.
        if (p[FinePrimaDellAnno] == 'S' && fnEsisteVariazioneDaTerreno(p, passo_.precedente) == 1)
            std::memcpy(n_ + Giorni, p + Giorni, 2);
    } else if (passo_.modo == 1) {
        if (ldint(p + ImuMesi) > 0) {
            // The days stop at whichever comes first, the end of possession or the end of the
            // period.
            const bool primaDellaFine = DataImpostata(p, FinePossessoImu) && Data(p, FinePossessoImu) < Data(p, ImuFine);
            stint(fnGiorniTraDate(p, ImuInizio, primaDellaFine ? FinePossessoImu : ImuFine), n_ + Giorni);
            datiPrimoPeriodo();
            std::memcpy(n_ + PeriodoInizio, p + ImuInizio, 4);
            std::memcpy(n_ + PeriodoFine, p + ImuFine, 4);
        } else {
            stint(365, n_ + Giorni);
        }
        if (p[ImuFlag1901] == 'X') n_[Flag203] = 'X';
    }
    // Reached in every mode and for every r, after the cases above, so that the shared rule works
    // on the days and dates they left.
    RegolaFinale(p);
}

// The possession period of the tax year in every case: its start, its end at the end of
// possession within the year, the days.
void Conversione::RegolaFinale(const char* p) {
    RegolaFinalePeriodo(n_, p, anno_, kPeriodo);
}

// The tax-year period of land whose IMU periods are not converted.
void Conversione::PeriodoAnnoImposta(const char* p) { immobili::PeriodoAnnoImposta(n_, p, anno_, simulazione_, kPeriodo); }

// The IMU exemption of land: its municipality exempts it, last year's record says so, or the
// caller does.
void Conversione::Esenzione(char* n, const char* p, bool segnato) {
    // The whole municipality record: the table's reader gives only its name and absorption.
    char b[comuni::LunghezzaRecord];
    std::memset(b, ' ', sizeof b);
    // The key goes at the start of a blank buffer, and the read then fills that same buffer with
    // the whole record.
    std::memcpy(b, n + Comune1Codice, comuni::LunghezzaCodice);
    bool comune = false;
    // If the archive does not open, the municipality simply grants no exemption and the other
    // conditions decide.
    if (const int h = isamoo(comuni::Archivio, "r", "m"); h >= 0) {
        // The length is compared before reading because b has a fixed size; an archive with
        // records of another length is not read.
        comune = isam::LunghezzaRecord(h) == comuni::LunghezzaRecord && isamrk(h, b, 0) == 0 &&
                 (b[comuni::EsenzioneTerreniX] == 'X' || b[comuni::EsenzioneTerreniS] == 'S' ||
                  b[comuni::EsenzioneTerreniT] == 'T');
        isamcl(h);
    }
    // One condition is enough. The flag is only ever set here, never cleared, so an 'X' already in
    // n stays.
    if (comune || p[Flag1345] == 'X' || p[Flag1500] == 'X' || segnato) n[EsenteImu] = 'X';
}

// The land record of IMU period g, under a number of its own, and its empty companion.
int Conversione::CreaVariazioneImu(int g) {
    // A previous call leaves the companion layout loaded, so the land's has to be loaded again for
    // each period.
    if (CaricaLayout(LayoutTerreno) < 1) {
        errdisp(0, "loadrecord RA");
        return -1;
    }
    const char* p = p_;
    char v[LunghezzaQuadro];
    // The number is taken before the inserts and is not given back if one fails; the land record
    // and its companion share it.
    const int numero = passo_.prossimoNumero++;
    IntestaVariazioneImu(v, LunghezzaQuadro, p, numero, NumeroOrigine, MarcaVariazioneImu);
    // Mode 1 is fixed because Esegui calls this function in that mode only.
    Comuni(v, p, 1);
    Catasto(v, p, 1);
    Importo(v, Importo239, p, Importo239);
    Importo(v, Importo349, p, Importo349);
    PeriodoDaImu(v, p, g, kPeriodo);
    // Period g is read with the same strides as in PeriodiImu: for g = 2 the amount is at +22, the
    // title at +4 and the flag at +2.
    Importo(v, Importo217, p, ImuImporto + 11 * g);
    std::memcpy(v + Titolo, p + ImuTitolo + 2 * g, 2);
    v[Flag203] = p[ImuFlag1901 + g];
    // Needs the municipality code that Comuni has put in v, so it cannot move above that call.
    Esenzione(v, p, p[ImuEsente1208 + g] == 'X' || p[ImuFlag1901 + g] == 'X');
    v[Stato195] = Ctx().flagRichiestaTerreni;
    v[Stato196] = v[Flag198] = v[Flag544] = v[FinePrimaDellAnno] = 'N';
    for (int o : {Importo250, Importo228}) Importo(v, o, p, o);
    v[CasoParticolare] = p[CasoParticolare];
    v[Codice197] = p[Codice197];
    v[Flag1906] = v[Codice197] == '1' ? 'N' : 'S';
    if (isamwa(passo_.corrente, v) != 0) errdisp(2, "Inserimento Quadro A");

    if (CaricaLayout(LayoutCompagnoTerreno) < 1) {
        errdisp(99, "loadrecord RA ");
        return -1;
    }
    char c[LunghezzaQuadro];
    std::memset(c, ' ', sizeof c);
    sbPulisciRecordQuadro(c, LunghezzaQuadro);
    c[TipoRecord] = Compagno(p[TipoRecord]);
    // Copies in one block everything from the tax code to the end of the 4-byte municipality code;
    // the new number is written afterwards so that the land's own does not remain.
    std::memcpy(c + CodiceFiscale, p + CodiceFiscale, teri::Comune + 4 - CodiceFiscale);
    stint(numero, c + Numero);
    if (isamwa(passo_.corrente, c) != 0) errdisp(2, "Inserimento Quadro A Tipo Record I");
    return 0;
}

// The companion of the new land record: its key, the IMU totals, the linked entries and the
// land's data.
int Conversione::ScriviCompagno() {
    if (CaricaLayout(LayoutCompagnoTerreno) < 1) {
        errdisp(99, "loadrecord RA ");
        return -1;
    }
    using namespace teri;
    const char* p = p_;
    char c[LunghezzaQuadro];
    std::memset(c, ' ', sizeof c);
    sbPulisciRecordQuadro(c, LunghezzaQuadro);
    // Both ter and teri are open here and share names such as Titolo and Giorni, so those must be
    // qualified: teri is the companion's layout, ter the land's.
    c[TipoRecord] = ter::Compagno(p[TipoRecord]);
    std::memcpy(c + CodiceFiscale, p + CodiceFiscale, teri::Comune + 4 - CodiceFiscale);

    // The IMU totals: from the land's own companion, or for a variation record (and land whose
    // periods are not converted) from the companion of the land numbered at 191.
    char altro[LunghezzaQuadro];
    // Stays null when the companion is not found, and then the totals remain as the cleaning left
    // them. The buffer altro is declared outside the test because fonte may point into it until
    // the totals are done.
    const char* fonte = nullptr;
    if (n_[ConversioneImu] == 'S' && p[MarcaVariazioneImu] != 'X') fonte = c_;
    else if (LeggiCompagno(passo_.precedente, p, ldint(p + NumeroOrigine), altro)) fonte = altro;
    if (fonte) {
        c[Unico] = fonte[UnicoPrecedente];
        // With a single total the sum goes to the first period and to the overall total, and the
        // per-period amounts are not read.
        if (c[Unico] == 'X') {
            Somma11(fonte + TotalePrec1775, fonte + TotalePrec1797, c + TotalePeriodo);
            Somma11(fonte + TotalePrec1775, fonte + TotalePrec1797, c + Totale);
        } else {
            // Each period adds three amounts in two steps, then joins the overall total. With 100,
            // 50 and 25 the period holds first 150, then 175, and Totale grows by 175.
            for (int i = 0; i < Periodi; ++i) {
                char* t = c + TotalePeriodo + 11 * i;
                Somma11(fonte + Rata1555 + 11 * i, fonte + Rata1610 + 11 * i, t);
                Somma11(t, fonte + Rata1819 + 11 * i, t);
                Somma11(c + Totale, t, c + Totale);
            }
        }
    }

    // The linked entries still in the register.
    if (passo_.unica >= 0 && isam::LunghezzaRecord(passo_.unica) >= unica::CodiceFiscale + LunghezzaCodice) {
        // The buffer takes its size from the archive; the length test above makes sure the tax
        // code copied below lies inside it.
        std::string u(static_cast<size_t>(isam::LunghezzaRecord(passo_.unica)), ' ');
        for (int k = 0; k < Periodi; ++k) {
            // The links come from the land's own companion c_, even when the totals came from
            // another one. A zero number is an empty slot.
            const int numero = ldint(c_ + EnteNumero + 2 * k);
            if (numero == 0) continue;
            // The previous read filled the buffer, so it is blanked before the next key is laid.
            u.assign(u.size(), ' ');
            u[TipoRecord] = 'A';
            stint(numero, u.data() + unica::Numero);
            // An entry no longer found is left out and its slot k stays empty; the later ones keep
            // their positions.
            if (isamrk(passo_.unica, u.data(), 0) != 0) continue;
            c[EnteFlag + k] = c_[EnteFlag + k];
            stint(numero, c + EnteNumero + 2 * k);
            // The tax code is taken from the register record just read, not from last year's
            // companion.
            std::memcpy(c + EnteCodiceFiscale + 16 * k, u.data() + unica::CodiceFiscale, LunghezzaCodice);
            Copia(c, c_, Ente325 + 30 * k, 15);
            Copia(c, c_, Ente250 + 15 * k, 15);
            Copia(c, c_, EnteImporto50 + 11 * k, LunghezzaImporto);
            Copia(c, c_, EnteImporto105 + 11 * k, LunghezzaImporto);
            Copia(c, c_, Ente160 + 2 * k, 2);
            stint(365, c + EnteGiorni + 2 * k);
        }
    }

    // The land's data: the converted record's, and last year's for the amounts the new record
    // does not carry.
    std::memcpy(c + teri::Titolo, n_ + ter::Titolo, 2);
    c[teri::CasoParticolare] = n_[ter::CasoParticolare];
    // These fields are read from n_, so the companion can only be written once the land's
    // conversion is finished.
    Importo(c, Importo659, n_, Importo239);
    Importo(c, Importo670, n_, Importo250);
    Importo(c, Importo683, n_, Importo217);
    std::memcpy(c + teri::Giorni, n_ + ter::Giorni, 2);
    Importo(c, Importo705, n_, Importo228);
    Importo(c, Importo694, n_, Importo349);
    Importo(c, Importo878, p, Importo390);
    Importo(c, Importo889, p, Importo412);
    Importo(c, Importo900, p, Importo401);
    Importo(c, Importo508, p, Importo726);
    // The companion repeats the land's two state flags, with the values left by the last rule that
    // changed them.
    c[Flag717] = n_[FinePrimaDellAnno];
    c[Flag718] = n_[ConversioneImu];
    c[Codice774] = n_[Codice680];
    Importo(c, Importo805, n_, Importo1405);
    for (int i = 0; i < Periodi; ++i) {
        std::memcpy(c + Mesi + 2 * i, n_ + ter::ImuMesi + 2 * i, 2);
        Importo(c, teri::ImuImporto + 11 * i, n_, ter::ImuImporto + 11 * i);
        Importo(c, Importo519 + 11 * i, n_, ImuImporto870 + 11 * i);
        Importo(c, Importo574 + 11 * i, n_, ImuImporto930 + 11 * i);
        c[Esente1358 + i] = n_[ImuEsente1208 + i];
    }
    if (isamwa(passo_.corrente, c) != 0) errdisp(2, "Inserimento Quadro A Tipo Record I");
    return 0;
}

// Months in an IMU period after the first, at `mesi` (stride 2) of the record.
bool MesiDopoIlPrimo(const char* r, int mesi) {
    // Starts from 1 because the first period belongs to the land itself; months there do not count
    // as a variation.
    for (int g = 1; g < Periodi; ++g)
        if (ldint(r + mesi + 2 * g) > 0) return true;
    return false;
}

}  // namespace

// The caller owns all the buffers; nuovo receives the land record, while the companion and the
// period records go only to the archive.
int fnAdeguaTerreno(const char* precedente, const char* compagno, StatoPasso& passo, char* nuovo) {
    Conversione c(precedente, compagno, passo, nuovo);
    return c.Esegui();
}

// Returns -1 for land finished before the year, 1 when there are months after the first period, 0
// when there are none.
int fnTerrenoConVariazioni(const char* record, int handle) {
    if (record[FinePrimaDellAnno] == 'S') return -1;
    if (record[MarcaVariazioneImu] != 'X') return MesiDopoIlPrimo(record, ImuMesi) ? 1 : 0;
    char c[LunghezzaQuadro];
    // A variation whose origin has no companion still counts as having variations. When the
    // companion exists, the answer comes from its months, which ScriviCompagno copied from the
    // land.
    if (!LeggiCompagno(handle, record, ldint(record + NumeroOrigine), c)) return 1;
    return MesiDopoIlPrimo(c, teri::Mesi) ? 1 : 0;
}

// Looks at the months in the origin's land record rather than in its companion; here a missing
// origin gives 0.
int fnTerrenoConMesiVariazione(const char* record, int handle) {
    char o[LunghezzaQuadro];
    if (!LeggiRecord(handle, 'A', record + CodiceFiscale, ldint(record + NumeroOrigine), o)) return 0;
    return MesiDopoIlPrimo(o, ImuMesi) ? 1 : 0;
}

int fnEsisteVariazioneSuccessivaTerreno(const char* record, int handle) {
    return EsisteVariazioneSuccessiva(record, handle, MarcaVariazioneImu, NumeroOrigine);
}

// PeriodoPossesso calls this on last year's archive and keeps the old days only when the result is
// exactly 1.
int fnEsisteVariazioneDaTerreno(const char* record, int handle) {
    return EsisteVariazioneDa(record, handle, MarcaVariazioneImu, NumeroOrigine);
}

}  // namespace adeg::immobili
