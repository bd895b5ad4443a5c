// One building of last year's quadro RB carried into the new year: state bytes, municipalities,
// carried data, the IMU periods and the possession period, the variation records of its IMU
// periods, and the records written.
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "engines/adaptation/immobili.h"
#include "engines/adaptation/passo_comune.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace adeg::immobili {
namespace {

using namespace fab;

// The cadastral data that a variation replaces when it holds a value.
constexpr Riporto kDatiVariazione[] = {
    {Catasto203, Var2182, 4, 0},     {Catasto207, Var2194, 5, 0}, {Catasto1857, Var2288, 10, 0},
    {Catasto214, Var2190, 4, 0},     {Catasto1954, Var2199, 10, 0}, {Catasto224, Var2186, 2, 0},
    {Catasto230, Var2188, 2, 0},     {Categoria, VarCategoria, 4, 0}, {IdentificativoCatastale, Var2217, 45, 0},
    {Rendita, VarRendita, 11, 5},    {Importo313, Var2266, 11, 5}, {Importo267, Var2277, 11, 5},
    {Data291, Data1230, 4, 6},       {Catasto232, Var2212, 2, 0},  {FinePossesso, FinePossessoImu, 4, 6},
};
// The variation fields themselves.
constexpr Riporto kCampiVariazione[] = {
    {Var2182, Var2182, 4, 0},  {Var2186, Var2186, 2, 0},   {Var2188, Var2188, 2, 0},  {Var2190, Var2190, 4, 0},
    {Var2194, Var2194, 5, 0},  {Var2199, Var2199, 10, 0},  {Var2212, Var2212, 2, 0},  {Var2217, Var2217, 45, 0},
    {VarCategoria, VarCategoria, 4, 0}, {Var2266, Var2266, 11, 5}, {Var2277, Var2277, 11, 5}, {Var2288, Var2288, 10, 0},
};
// Copied as they stand.
constexpr Riporto kCopiati[] = {
    {Importo450, Importo450, 11, 5}, {Dati733, Dati733, 2, 0},   {Importo923, Importo923, 11, 5},
    {Utilizzo, Utilizzo, 2, 0},      {CasoParticolare, CasoParticolare, 1, 0}, {Importo189, Importo189, 11, 5},
    {Flag212, Flag212, 1, 0},        {Canone, Canone, 11, 5},    {Testo970, Testo970, 50, 0},
    {Testo1020, Testo1020, 50, 0},
};
// The state bytes copied from last year.
constexpr int kStatiCopiati[] = {Contratto, Codice449, Codice2179, Flag2178, Flag2617, Flag2180, Stato1099,
                                 Flag2176, Flag202, Flag952, Flag307, Codice934, Stato1097};
// Copied by the IMU periods' conversion.
constexpr Riporto kCopiatiImu[] = {
    {Data1230, Data1230, 4, 6}, {FinePossessoImu, FinePossessoImu, 4, 6}, {Var2266, Var2266, 11, 5},
    {Var2277, Var2277, 11, 5},  {VarRendita, VarRendita, 11, 5}, {Var2321, Var2321, 11, 5},
    {Var2332, Var2332, 11, 5},  {Pertinenza, Pertinenza, 2, 1},  {Imu2343, Imu2343, 11, 5},
    {Imu2298, Imu2298, 1, 0},   {Imu2356, Imu2356, 11, 5},       {Dati116, Dati116, 12, 0},
    {Flag3169, Flag3169, 1, 0}, {PerLaVendita, PerLaVendita, 1, 0},
};
// The slots of the new first IMU period and where they come from in last year's period k:
// source offset, stride in last year's record, destination, width.
struct SlotPeriodo {
    // For period k the source is da + passo * k and the destination is fixed: with k = 2, the slot
    // {ImuImporto, 11, ImuImporto, 11} copies 11 bytes from ImuImporto + 22 to ImuImporto.
    int da, passo, a, lunghezza;
};
constexpr SlotPeriodo kPrimoPeriodo[] = {
    {ImuImporto, 11, ImuImporto, 11},       {ImuAbitazione, 1, ImuAbitazione, 1},
    {ImuUtilizzo, 2, ImuUtilizzo, 2},       {ImuFlag3238, 1, ImuFlag3238, 1},
    {ImuImporto3243, 11, ImuImporto3243, 11}, {ImuEsente1, 1, ImuEsente1, 1},
    {ImuFlag2873, 1, ImuFlag2873, 1},       {ImuFlag3028, 1, ImuFlag3028, 1},
    {ImuFlag3028, 1, ImuMaggiorata, 1},     {ImuImporto3043, 11, ImuImporto2973, 11},
    {ImuAliquotaPrec, 2, ImuAliquota, 2},   {ImuImporto2883, 11, ImuImporto2883, 11},
    {Precedente1685, 2, Dati3651, 2},       {Precedente1254, 11, Dati3803, 11},
    {Precedente1705, 2, Dati3671, 2},       {Precedente1364, 11, Dati3913, 11},
    {ImuCodice4083, 1, ImuCodice4083, 1},   {ImuCodice3712, 1, ImuCodice3712, 1},
    {ImuEsenzione, 1, ImuEsenzione, 1},     {ImuCodice4078, 1, ImuCodice4078, 1},
};

// The building's possession period and IMU periods, for the routines land and buildings share.
constexpr CampiPeriodo kPeriodo = {PeriodoInizio, PeriodoFine, FinePossesso, FinePossessoImu, ImuFine, Giorni,
                                   ImuInizio, ImuMesi};

std::string Campo(const char* r, int offset, int n) { return std::string(r + offset, static_cast<size_t>(n)); }
// Looks at the first byte alone, so it suits one-character fields, where a blank means no value.
bool Vuoto(const char* r, int offset) { return r[offset] == ' '; }

// The conversion of one building: `p` is last year's record held in memory (the IMU periods'
// conversion changes it), or the origin of a variation record; `r` the record itself.
class Conversione {
public:
    // Takes a copy of both halves of last year's building, because PeriodiImu changes the record
    // it works on; the caller's buffer stays as it was. Both buffers must be LunghezzaCoppia bytes
    // long, and `nuovo` must outlive the object.
    Conversione(const char* precedente, StatoPasso& passo, char* nuovo) : passo_(passo), n_(nuovo) {
        std::memcpy(r_, precedente, LunghezzaCoppia);
        anno_ = AnnoY();
        simulazione_ = InSimulazione();
    }

    int Esegui();

private:
    void StatoFabbricato(const char* p);
    void ComuniFabbricato(const char* p, int modo);
    void DatiFabbricato(const char* p);
    int PeriodiImu(char* p);
    void PeriodoPossesso(const char* p, int r);
    void PeriodoAnnoImposta();
    void RiportaDaOrigine();
    int CreaVariazioneImu(int g);
    void Scrivi(const char* record, const char* testoA, const char* testoS);
    // Keeps last year's IMU total in the new record as the sum of its two amounts.
    void AnnoPrecedenteImu(const char* p) {
        Somma11(p + ImuPrecedente1529, p + ImuPrecedente1551, n_ + ImuAnnoPrecedente);
    }

    StatoPasso& passo_;
    char* n_;
    char r_[LunghezzaCoppia];
    char comune_[LunghezzaQuadro] = {};
    int anno_ = 0;
    bool simulazione_ = false;
};

// Clears the new record, writes the records that depend on the building, fills state,
// municipalities and data, then chooses one of three ways to set the periods and writes the pair.
// It returns -1 when the layout or one of the related records fails, and 0 also when the building
// is skipped.
int Conversione::Esegui() {
    if (CaricaLayout(LayoutFabbricato) < 1) {
        errdisp(0, "loadrecord RB");
        return -1;
    }
    // Blanks first, for bytes that belong to no field, then each field is initialised by its type.
    // The amounts added up in PeriodiImu start from this cleared state.
    std::memset(n_, ' ', LunghezzaCoppia);
    sbPulisciRecordQuadro(n_, LunghezzaCoppia);
    // An archive that is not open is reported but does not fail the step.
    if (passo_.corrente < 0) {
        errdisp(2, "Apertura: qb");
        return 0;
    }
    if (r_[TipoRecord] != 'A' && r_[TipoRecord] != 'C') return 0;
    if (fnRiportaRecordIL(r_, passo_) != 0) return -1;
    fnRiportaContrattiFabbricato(r_, passo_);
    char costo[LunghezzaQuadro];
    // The first call has to run before the second, which takes the `costo` record the first was
    // given to fill; the || keeps that order and stops at the first failure.
    if (fnScriviCostoIMUFabbricato(r_, passo_, costo) != 0 || fnScriviAnnoPrecFabbricato(r_, passo_, costo) != 0)
        return -1;

    std::memcpy(n_, r_, LunghezzaChiave);
    StatoFabbricato(r_);
    ComuniFabbricato(r_, passo_.modo);
    DatiFabbricato(r_);
    // The choice reads last year's bytes, so the value StatoFabbricato has just put in the new
    // record does not change the path taken. A record marked 'X' was itself made from an IMU
    // period and is rebuilt from its origin.
    if (r_[ConversioneImu] == 'S' && r_[MarcaVariazioneImu] != 'X') {
        const int r = PeriodiImu(r_);
        PeriodoPossesso(r_, r);
        // The periods after the first become records of their own when the year is closed by one
        // of them.
        if (passo_.modo == 1 && r < 4)
            for (int g = 1; g < Periodi; ++g)
                if (ldint(r_ + ImuMesi + 2 * g) > 0 || DataImpostata(r_, ImuFine + 4 * g))
                    if (CreaVariazioneImu(g) != 0) return -1;
        AnnoPrecedenteImu(r_);
    } else if (r_[MarcaVariazioneImu] == 'X') {
        RiportaDaOrigine();
    } else {
        PeriodoAnnoImposta();
    }
    sbRiportaEntiUnicaFabbricato(r_, n_, passo_.unica);
    Scrivi(n_, "Inserimento Quadro B, tipo record A/C", "Inserimento Quadro B, tipo record S/T");
    return 0;
}

// Sets the state bytes of the new record from last year's, then corrects them by the end dates of
// possession.
void Conversione::StatoFabbricato(const char* p) {
    n_[Flag435] = '1';
    n_[FinePrimaDellAnno] = 'N';
    n_[ConversioneImu] = p[ConversioneImu];
    n_[Stato1098] = p[Stato1098];
    n_[MarcaVariazioneCatastale] = ' ';
    Copia(n_, p, Dati1595, 2);
    n_[Flag969] = p[Flag2181];
    for (int o : kStatiCopiati) n_[o] = p[o];
    n_[Stato201] = Ctx().flagRichiestaTerreni;
    n_[Stato200] = 'N';
    n_[Flag951] = 'X';
    // Reads Codice934 from the new record, so it must follow the loop that copies it. '1' gives
    // 'N'; anything else, blank included, gives 'S'.
    n_[Flag1108] = n_[Codice934] == '1' ? 'N' : 'S';
    const bool fine = DataImpostata(p, FinePossesso), fineImu = DataImpostata(p, FinePossessoImu);
    // If anno_ is 2023, two end dates in 2023 turn the three bytes to 'N'. One end date in 2022
    // takes the next branch instead: the building ended before the year ('S') and its IMU
    // conversion is off ('N'). The two cases cannot both hold.
    if (fine && fineImu && Anno(p, FinePossesso) == anno_ && Anno(p, FinePossessoImu) == anno_)
        n_[ConversioneImu] = n_[FinePrimaDellAnno] = n_[Stato1098] = 'N';
    if ((fine && Anno(p, FinePossesso) < anno_) || (fineImu && Anno(p, FinePossessoImu) < anno_)) {
        n_[FinePrimaDellAnno] = 'S';
        n_[ConversioneImu] = 'N';
    }
}

// Fills the two municipality groups, each as name, code and province. When ComuneAssorbente finds
// a municipality that took over the old one, its data replace the group; otherwise last year's
// group is copied.
void Conversione::ComuniFabbricato(const char* p, int modo) {
    Comune c;
    auto metti = [&](int nome, int codice, int provincia, const Comune& x) {
        ststring(x.nome.c_str(), n_ + nome, 40);
        ststring(x.codice.c_str(), n_ + codice, 4);
        ststring(x.provincia.c_str(), n_ + provincia, 2);
    };
    auto copia = [&](int nome, int codice, int provincia, int daNome, int daCodice, int daProvincia) {
        std::memcpy(n_ + nome, p + daNome, 40);
        std::memcpy(n_ + codice, p + daCodice, 4);
        std::memcpy(n_ + provincia, p + daProvincia, 2);
    };
    const bool variazione = p[MarcaVariazioneCatastale] != ' ';
    // In mode 1 the search starts from the second code without a year. In the other mode it starts
    // from the first code, or from the second when the variation mark is 'X', and passes the tax
    // year.
    const bool assorbito = modo == 1 ? ComuneAssorbente(p + Comune2Codice, 0, c, comune_)
                                     : ComuneAssorbente(p + (p[MarcaVariazioneCatastale] == 'X' ? Comune2Codice : Comune1Codice),
                                                        anno_, c, comune_);
    if (assorbito) metti(Comune1Nome, Comune1Codice, Comune1Provincia, c);
    else if (modo == 1 || variazione) copia(Comune1Nome, Comune1Codice, Comune1Provincia, Comune2Nome, Comune2Codice, Comune2Provincia);
    else copia(Comune1Nome, Comune1Codice, Comune1Provincia, Comune1Nome, Comune1Codice, Comune1Provincia);
    if (ComuneAssorbente(p + Comune2Codice, 0, c, comune_)) metti(Comune2Nome, Comune2Codice, Comune2Provincia, c);
    else copia(Comune2Nome, Comune2Codice, Comune2Provincia, Comune2Nome, Comune2Codice, Comune2Provincia);
}

void Conversione::DatiFabbricato(const char* p) {
    // The variation data are considered in mode 1 or when the building carries any variation mark.
    const bool dallaVariazione = passo_.modo == 1 || p[MarcaVariazioneCatastale] != ' ';
    for (const auto& d : kDatiVariazione) {
        // A variation field replaces the base one just when it holds a value. If VarCategoria is
        // filled, it becomes the new Categoria; if it is empty, last year's Categoria stays. The
        // destination is the base field in both cases.
        const bool variato = dallaVariazione && Impostato(p, d.da, d.lunghezza, d.tipo);
        std::memcpy(n_ + d.a, p + (variato ? d.da : d.a), static_cast<size_t>(d.lunghezza));
    }
    for (const auto& d : kCampiVariazione) Applica(n_, p, d);
    for (const auto& d : kCopiati) Applica(n_, p, d);
    stint(0, n_ + Numero948);
    // A first value, up to the IMU end of possession or 365 days without one; the period routines
    // may replace it later.
    stint(DataImpostata(p, FinePossessoImu) ? fnGiorniDaInizioAnno(p, FinePossessoImu) : 365, n_ + Giorni);
}

// The tax-year period of a building whose IMU periods are not converted.
void Conversione::PeriodoAnnoImposta() { immobili::PeriodoAnnoImposta(n_, r_, anno_, simulazione_, kPeriodo); }

// The IMU period that closes the year becomes the first of the new year: the number of periods
// searched before it (0 when the fifth closes the year, 4 the first, 5 none).
int Conversione::PeriodiImu(char* p) {
    for (const auto& d : kCopiatiImu) Applica(n_, p, d);
    Importo(n_, Imu2536, p, Imu2549);
    Importo(n_, Imu2403, p, Imu2414);
    std::memcpy(n_ + Numero1081, p + Numero1083, 2);
    std::memcpy(p + Dati3691, p + Imu2547, 2);
    Importo(p, Imu2536, p, Imu2549);
    p[Imu2391] = n_[Imu2502];

    // PrimoPeriodoImu gives the index of the period that closes the year, or a negative value.
    // With five periods, k = 0 gives 4, k = 1 gives 3, k = 4 gives 0 and no period gives 5.
    const int k = PrimoPeriodoImu(n_, p, kPeriodo);
    const int r = k >= 0 ? Periodi - 1 - k : Periodi;
    if (k >= 0) {
        for (const auto& s : kPrimoPeriodo) std::memcpy(n_ + s.a, p + s.da + s.passo * k, static_cast<size_t>(s.lunghezza));
        // The table puts this amount in ImuImporto2973; when the flag just copied is set, the
        // amount is also kept in its own field.
        if (n_[ImuFlag3028] != ' ') Importo(n_, ImuImporto3043, p, ImuImporto3043 + 11 * k);
        Importo(n_, CopiaRendita, n_, VarRendita);
    }
    // Without a closing period, the exemption below is read from the first slot.
    const int periodo = k >= 0 ? k : 0;

    n_[ImuUnico] = p[ImuUnicoPrec];
    // With 'X' the IMU was paid in one go: the sum of two of last year's amounts goes to the
    // balance, and the advance and the per-period totals are not touched here.
    if (n_[ImuUnico] == 'X') {
        Somma11(p + ImuPrecedente1529, p + ImuPrecedente1551, n_ + ImuNuovoSaldo);
        Somma11(p + ImuPrecedente1529, p + ImuPrecedente1551, n_ + ImuSaldo);
    } else {
        for (int j = 0; j < Periodi; ++j) {
            char* acconto = n_ + ImuNuovoAcconto + 11 * j;
            char* saldo = n_ + ImuNuovoSaldo + 11 * j;
            // For each period the advance is the sum of three amounts, and so is the balance.
            // Amounts of 100, 50 and 25 give an advance of 175; with a balance of 200 the period
            // total is 375. The three building totals grow by the same figures at each turn.
            Somma11(p + ImuRata3320 + 11 * j, p + ImuRata3375 + 11 * j, acconto);
            Somma11(acconto, p + ImuPrecedente1882 + 11 * j, acconto);
            Somma11(p + ImuRata3540 + 11 * j, p + ImuRata3595 + 11 * j, saldo);
            Somma11(saldo, p + ImuRata3183 + 11 * j, saldo);
            Somma11(acconto, saldo, n_ + ImuNuovoTotale + 11 * j);
            Somma11(n_ + ImuAcconto, acconto, n_ + ImuAcconto);
            Somma11(n_ + ImuSaldo, saldo, n_ + ImuSaldo);
            Somma11(n_ + ImuTotale, n_ + ImuNuovoTotale + 11 * j, n_ + ImuTotale);
            // A tax code is given just to periods with an advance or a balance. Last year's code
            // is kept when it is set; otherwise it is worked out from the new record and the rates
            // archive.
            if (ImportoImpostato(n_, ImuNuovoAcconto + 11 * j) || ImportoImpostato(n_, ImuNuovoSaldo + 11 * j)) {
                const int codice = Impostato(p, CodiceTributoPrec + 2 * j, 2, 1)
                                       ? ldint(p + CodiceTributoPrec + 2 * j)
                                       : fnCodiceTributoIMU(n_, j, passo_.aliquote);
                stint(codice, n_ + CodiceTributo + 2 * j);
            }
        }
    }
    // The order decides which exemption code wins: the period's own code, then a computed one if
    // that is blank, then '1' when the period is marked exempt.
    n_[EsenzioneImu] = p[ImuEsenzione + periodo];
    if (Vuoto(n_, EsenzioneImu)) sbCodiceEsenzioneIMU(n_, 0, passo_.precedente);
    if (p[ImuEsente1 + periodo] == 'X') n_[EsenzioneImu] = '1';
    const std::string uso = Campo(n_, Utilizzo, 2);
    // Code '2' is dropped for these four uses. The test comes last, so a code '2' worked out above
    // is dropped too, while an exempt period of use "9 " keeps its '1'.
    if ((uso == "2 " || uso == "9 " || uso == "10" || uso == "15") && n_[EsenzioneImu] == '2') n_[EsenzioneImu] = ' ';
    return r;
}

// Sets days, dates, use, rent and amount of the possession period. `r` is the result of
// PeriodiImu: 4 means that the first period closes the year and its data describe the building.
// Otherwise, in mode 1, the building keeps its first period and the later ones go to records of
// their own. RegolaFinalePeriodo then runs in each case.
void Conversione::PeriodoPossesso(const char* p, int r) {
    const bool dateInizio = DataImpostata(p, ImuInizio) && DataImpostata(p, ImuFine);
    const int fineGiorni = DataImpostata(p, FinePossessoImu) ? FinePossessoImu : ImuFine;
    if (r == 4) {
        if (passo_.modo == 1 && dateInizio) {
            // The days are counted to the IMU end of possession when there is one, while the end
            // of the period is the first IMU period's own end date.
            stint(fnGiorniTraDate(p, ImuInizio, fineGiorni), n_ + Giorni);
            std::memcpy(n_ + PeriodoInizio, p + ImuInizio, 4);
            std::memcpy(n_ + PeriodoFine, p + ImuFine, 4);
        } else {
            stint(365, n_ + Giorni);
            ImpostaData(n_, PeriodoInizio, Inizio(anno_));
            ImpostaData(n_, PeriodoFine, Fine(anno_));
        }
        // A building that ended before the year, but from which a variation was made, keeps last
        // year's number of days.
        if (n_[FinePrimaDellAnno] == 'S' && fnEsisteVariazioneDaFabbricato(p, passo_.precedente) == 1)
            std::memcpy(n_ + Giorni, p + Giorni, 2);
        // The first period's data, where it has them.
        if (ImportoImpostato(n_, ImuImporto)) Importo(n_, Importo189, n_, ImuImporto);
        else if (ImportoImpostato(p, Importo189)) Importo(n_, Importo189, p, Importo189);
        std::memcpy(n_ + Utilizzo, Impostato(n_, ImuUtilizzo, 2, 0) ? n_ + ImuUtilizzo : p + Utilizzo, 2);
        n_[Flag212] = Vuoto(n_, ImuFlag3238) ? p[Flag212] : n_[ImuFlag3238];
        // Looks at the first digit of the use: with '9' the rent set by DatiFabbricato is left as
        // it is.
        if (n_[Utilizzo] != '9') {
            if (ImportoImpostato(n_, ImuImporto3243)) Importo(n_, Canone, n_, ImuImporto3243);
            else Importo(n_, Canone, p, Canone);
        }
        if (p[ImuEsente1] == 'X') n_[EsenzioneImu] = '1';
        if (Vuoto(n_, Contratto)) n_[Contratto] = n_[ImuCodice4078];
    } else if (passo_.modo == 1) {
        if (ldint(p + ImuMesi) > 0) {
            // The period stops at the earlier of the two dates: when the IMU end of possession
            // falls before the end of the first period, the days are counted up to it.
            const bool primaDellaFine = DataImpostata(p, FinePossessoImu) && Data(p, FinePossessoImu) < Data(p, ImuFine);
            stint(fnGiorniTraDate(p, ImuInizio, primaDellaFine ? FinePossessoImu : ImuFine), n_ + Giorni);
            std::memcpy(n_ + Utilizzo, p + ImuUtilizzo, 2);
            Importo(n_, Importo189, p, ImuImporto);
            n_[Flag212] = p[ImuFlag3238];
            Importo(n_, Canone, p, ImuImporto3243);
            if (Vuoto(n_, Contratto)) n_[Contratto] = p[ImuCodice4078];
            std::memcpy(n_ + PeriodoInizio, p + ImuInizio, 4);
            std::memcpy(n_ + PeriodoFine, p + ImuFine, 4);
        } else {
            stint(365, n_ + Giorni);
        }
    }
    // In every case.
    RegolaFinalePeriodo(n_, p, anno_, kPeriodo);
    // Done last so that this code, when present, wins over the Codice449 copied by
    // StatoFabbricato.
    if (!Vuoto(p, Codice2179)) n_[Codice449] = p[Codice2179];
}

// A variation record: the building rebuilt from the building it was made from.
void Conversione::RiportaDaOrigine() {
    char o[LunghezzaCoppia];
    // The origin is looked up by the record's own type, tax code and origin number. If it is gone,
    // the record is treated like a building without IMU periods.
    if (!LeggiFabbricato(passo_.precedente, r_[TipoRecord], r_ + CodiceFiscale, ldint(r_ + NumeroOrigine), o)) {
        PeriodoAnnoImposta();
        return;
    }
    // The state bytes and the carried data are the record's own (already set); the municipalities,
    // the IMU periods and the possession period the origin's.
    ComuniFabbricato(o, passo_.modo);
    const int r = PeriodiImu(o);
    PeriodoPossesso(o, r);
    // The first IMU period of the origin may leave this flag blank; the record's own value then
    // fills it.
    if (Vuoto(n_, Flag212)) n_[Flag212] = r_[Flag212];
    if (Campo(r_, Comune2Provincia, 2) != "TN") n_[Flag3171] = r_[Flag2177];
    // The origin's link names a main dwelling by last year's number. The new record must point to
    // the variation record made from that dwelling, so the number is looked up again, and it
    // becomes 0 when there is none.
    if (ldint(o + Pertinenza) != 0) {
        // The variation record made from the main dwelling the origin belongs to: the last one.
        int collegato = 0;
        char b[LunghezzaQuadro];
        std::memset(b, ' ', sizeof b);
        b[TipoRecord] = r_[TipoRecord];
        std::memcpy(b + CodiceFiscale, r_ + CodiceFiscale, LunghezzaCodice);
        // The lowest 2-byte integer, so the walk starts before the first building of this
        // declarant and type, whatever its number.
        stint(-32768, b + Numero);
        for (int rc = isamrg(passo_.precedente, b, 0); rc == 0; rc = isamrn(passo_.precedente, b, 0)) {
            if (b[TipoRecord] != r_[TipoRecord] || std::memcmp(b + CodiceFiscale, r_ + CodiceFiscale, LunghezzaCodice) != 0)
                break;
            // Each match replaces the one before, so with matches numbered 12 and 15 the link
            // becomes 15.
            if (b[MarcaVariazioneImu] == 'X' && ldint(b + NumeroOrigine) == ldint(o + Pertinenza)) collegato = ldint(b + Numero);
        }
        stint(collegato, n_ + Pertinenza);
    }
    // Replaces the byte set by StatoFabbricato; the end dates of the record itself, not of the
    // origin, can turn it back to 'N' below.
    n_[ConversioneImu] = 'S';
    const bool fine = DataImpostata(r_, FinePossesso), fineImu = DataImpostata(r_, FinePossessoImu);
    // A simulation looks one year further ahead. An IMU end in AnnoPrecedente marks the building
    // as ended before the year there; outside a simulation the same date, with possession ending
    // in that year too, gives 'N' in the three bytes.
    if (simulazione_) {
        if (passo_.modo == 1 && fineImu && Anno(r_, FinePossessoImu) == AnnoCorrente)
            n_[ConversioneImu] = n_[FinePrimaDellAnno] = n_[Stato1098] = 'N';
        if ((fine && Anno(r_, FinePossesso) < AnnoCorrente) || (fineImu && Anno(r_, FinePossessoImu) <= AnnoPrecedente)) {
            n_[FinePrimaDellAnno] = 'S';
            n_[ConversioneImu] = n_[Stato1098] = 'N';
        }
    } else {
        if (fine && fineImu && Anno(r_, FinePossesso) == AnnoPrecedente && Anno(r_, FinePossessoImu) == AnnoPrecedente)
            n_[ConversioneImu] = n_[FinePrimaDellAnno] = n_[Stato1098] = 'N';
        if ((fine && Anno(r_, FinePossesso) < AnnoPrecedente) ||
            (fineImu && Anno(r_, FinePossessoImu) <= AnnoPrecedente - 1)) {
            n_[FinePrimaDellAnno] = 'S';
            n_[ConversioneImu] = 'N';
        }
    }
    AnnoPrecedenteImu(o);
}

// The building record of IMU period g of last year's building, under a number of its own.
int Conversione::CreaVariazioneImu(int g) {
    // Loaded again because the layout table is shared by the whole context and holds whichever
    // layout was loaded last.
    if (CaricaLayout(LayoutFabbricato) < 1) {
        errdisp(0, "loadrecord RB");
        return -1;
    }
    const char* p = r_;
    char v[LunghezzaCoppia];
    // Each variation record takes the next free number of the step: if the counter stands at 12,
    // two periods become 12 and 13 and the counter ends at 14. The original building's number goes
    // into NumeroOrigine, the link by which RiportaDaOrigine finds the origin.
    IntestaVariazioneImu(v, LunghezzaCoppia, p, passo_.prossimoNumero++, NumeroOrigine, MarcaVariazioneImu);

    Comune c;
    // After a takeover both groups carry the new municipality.
    if (ComuneAssorbente(p + Comune2Codice, 0, c, comune_)) {
        for (auto [nome, codice, provincia] : {std::tuple{Comune1Nome, Comune1Codice, Comune1Provincia},
                                               std::tuple{Comune2Nome, Comune2Codice, Comune2Provincia}}) {
            ststring(c.nome.c_str(), v + nome, 40);
            ststring(c.codice.c_str(), v + codice, 4);
            ststring(c.provincia.c_str(), v + provincia, 2);
        }
    } else {
        std::memcpy(v + Comune1Nome, p + Comune1Nome, 40);
        std::memcpy(v + Comune1Codice, p + Comune2Codice, 4);
        std::memcpy(v + Comune1Provincia, p + Comune2Provincia, 2);
        std::memcpy(v + Comune2Nome, p + Comune2Nome, 40);
        std::memcpy(v + Comune2Codice, p + Comune2Codice, 4);
        std::memcpy(v + Comune2Provincia, p + Comune2Provincia, 2);
    }
    for (const auto& d : kDatiVariazione) {
        // The end date and this date are left out because the dates of this record come from IMU
        // period g, set further down.
        if (d.a == FinePossesso || d.a == Data291) continue;
        // Unlike DatiFabbricato, the variation value is copied even when it is empty.
        std::memcpy(v + d.a, p + d.da, static_cast<size_t>(d.lunghezza));
    }
    // Must follow the loop, which has just filled this field from the variation data; here the
    // building's own value takes its place.
    Copia(v, p, Catasto1954, 10);
    for (const auto& d : kCampiVariazione) Applica(v, p, d);

    // From here the period's slots describe the building. With g = 2 the use is read from
    // ImuUtilizzo + 4 and the amount from ImuImporto + 22, since uses are 2 bytes wide and amounts
    // 11.
    PeriodoDaImu(v, p, g, kPeriodo);
    std::memcpy(v + Utilizzo, p + ImuUtilizzo + 2 * g, 2);
    Importo(v, Importo189, p, ImuImporto + 11 * g);
    v[Flag212] = p[ImuFlag3238 + g];
    Importo(v, Canone, p, ImuImporto3243 + 11 * g);
    v[CasoParticolare] = p[CasoParticolare];
    v[EsenzioneImu] = p[ImuEsenzione + g];
    if (Vuoto(v, Contratto)) v[Contratto] = p[ImuCodice4078 + g];
    // A blank exemption is worked out first, and the exempt mark of the period then overrides it
    // with '1'.
    if (Vuoto(v, EsenzioneImu)) sbCodiceEsenzioneIMU(v, Periodi - 1, passo_.precedente);
    if (p[ImuEsente1 + g] == 'X') v[EsenzioneImu] = '1';
    v[Stato201] = Ctx().flagRichiestaTerreni;
    // The same preference as in PeriodoPossesso: Codice2179 when it is present, otherwise last
    // year's Codice449.
    v[Codice449] = Vuoto(p, Codice2179) ? p[Codice449] : p[Codice2179];
    v[Codice934] = p[Codice934];
    v[Stato200] = 'N';
    v[FinePrimaDellAnno] = 'N';
    v[Flag1108] = v[Codice934] == '1' ? 'N' : 'S';
    Scrivi(v, "Quadro B - Provenienza variazioni IMU tipo record A/C",
           "Quadro B - Provenienza variazioni IMU tipo record S/T");
    return 0;
}

// The two records of a logical building, each added (a record that exists is reported).
void Conversione::Scrivi(const char* record, const char* testoA, const char* testoS) {
    if (isamwa(passo_.corrente, record) != 0) errdisp(2, testoA);
    char s[LunghezzaQuadro];
    std::memcpy(s, record, TestaSecondaMeta);
    s[TipoRecord] = Compagno(record[TipoRecord]);
    // The second record repeats the head of the first with its own type byte, so both share the
    // same key data; the rest comes from the second half, past the place its head takes up there.
    std::memcpy(s + TestaSecondaMeta, record + SecondaMeta + TestaSecondaMeta, LunghezzaQuadro - TestaSecondaMeta);
    if (isamwa(passo_.corrente, s) != 0) errdisp(2, testoS);
}

}  // namespace

// Other record types are ignored with 0 and `nuovo` is left untouched, since the second half of a
// building travels with its first.
int fnAdeguaFabbricato(const char* precedente, char tipo, StatoPasso& passo, char* nuovo) {
    if (tipo != 'A' && tipo != 'C') return 0;
    Conversione c(precedente, passo, nuovo);
    return c.Esegui();
}

}  // namespace adeg::immobili
