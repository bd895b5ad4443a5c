// The prospect descriptor table of quadro RP and the routines over single prospect records:
// lookups by position, code, letter and amount field, the next row number of a multi-row key,
// the work copy of one entry and the layout-driven reset of a record.
#include <cstring>
#include <string>

#include "engines/expenses/campi_cu.h"
#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace ONERI_NS {

using namespace quadri::rp;

// One entry a prospect kind, in the order the hooks and the CU carry walk them; the entry number
// is in the comment.
const OneriDescrittoreProspetto g_TabellaProspetti[NumeroDescrittori + 1] = {
    {.Lettera = 'A', .TipoRigo = 2, .MultiRiga = 1, .Posizione = RP1Col1ProspettoDettaglio, .CampoImporto = RP1Col1SpesePatologieEsenti,
     .CampoCU1 = campi_cu::RP1Col1TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 0
    {.Lettera = 'A', .TipoRigo = 5, .MultiRiga = 1, .Posizione = RP1Col2ProspettoDettaglio, .CampoImporto = RP1Col2SpeseSanitarie,
     .CampoCU1 = campi_cu::RP1Col2TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 1
    {.Lettera = 'A', .TipoRigo = 1, .MultiRiga = 1, .Posizione = RP2ProspettoDettaglio,
     .CampoImporto = RP2SpeseFamiliariPatologieEsenti,
     .CampoCU1 = campi_cu::RP2TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 2
    {.Lettera = 'A', .TipoRigo = 3, .MultiRiga = 1, .Posizione = RP3ProspettoDettaglio, .CampoImporto = RP3SpeseDisabili,
     .CampoCU1 = campi_cu::RP3TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 3
    {.Lettera = 'Q', .Posizione = RP4ProspettoVeicoli, .CampoImporto = RP4Col1SpesaAcquistoVeicolo, .CampoImporto2 = RP4Col2UlterioriSpeseLimite,
     .CampoCU1 = campi_cu::RP4TotaleCU, .CampoSpuntaCU = veicoli::SegnoRate, .CampoDestinazione = veicoli::Spesa,
     .CampoRiporto = veicoli::Spesa},  // 4
    {.Lettera = 'T', .TipoRigo = 1, .Posizione = RP5ProspettoCaniGuida, .CampoImporto = RP5SpeseAcquistoCaniGuida,
     .CampoCU1 = campi_cu::CaniGuida, .CampoSpuntaCU = cani::RPCF0071, .CampoDestinazione = cani::RPCI0101,
     .CampoRiporto = cani::RPCI0101},  // 5
    {.Lettera = 'M', .TipoRigo = 1, .Codice = "E6_2", .Posizione = RP6Anno2021ProspettoRateizzazione, .CampoImporto = RP6Anno2021ImportoRata,
     .CampoCU1 = campi_cu::SpeseSanitarieRateAnno3, .CampoSpuntaCU = RP6Anno2021TotaleRiportatoCertificazioneUnica, .CampoDestinazione = RP6Anno2021TotaleSpeseSanitarieRateizzate,
     .CampoRiporto = RP6Anno2021TotaleSpeseSanitarieRateizzate},  // 6
    {.Lettera = 'M', .TipoRigo = 1, .Codice = "E6_3", .Posizione = RP6Anno2020ProspettoRateizzazione, .CampoImporto = RP6Anno2020ImportoRata,
     .CampoCU1 = campi_cu::SpeseSanitarieRateAnno1, .CampoSpuntaCU = RP6Anno2020TotaleRiportatoCertificazioneUnica, .CampoDestinazione = RP6Anno2020TotaleSpeseSanitarieRateizzate,
     .CampoRiporto = RP6Anno2020TotaleSpeseSanitarieRateizzate},  // 7
    {.Lettera = 'M', .TipoRigo = 1, .Codice = "E6_4", .Posizione = RP6Anno2019ProspettoRateizzazione, .CampoImporto = RP6Anno2019ImportoRata,
     .CampoCU1 = campi_cu::SpeseSanitarieRateAnno2, .CampoSpuntaCU = RP6Anno2019TotaleRiportatoCertificazioneUnica, .CampoDestinazione = RP6Anno2019TotaleSpeseSanitarieRateizzate,
     .CampoRiporto = RP6Anno2019TotaleSpeseSanitarieRateizzate},  // 8
    {.Lettera = '3', .Posizione = RP7Col1ProspettoMutui, .CampoImporto = RP7Col1Interessi, .CampoCU1 = campi_cu::RP7Col1TotaleCU,
     .CampoSpuntaCU = mutui::RPMF0022, .CampoDestinazione = mutui::InteressiPagati,
     .CampoRiporto = mutui::InteressiPagati},  // 9
    {.Lettera = '5', .Codice = "  48", .Posizione = RP7Col2ProspettoMutui, .CampoImporto = RP7Col2Interessi,
     .CampoCU1 = campi_cu::RP7Col2TotaleCU, .CampoSpuntaCU = mutui::RPMF0022,
     .CampoDestinazione = mutui::InteressiPagati, .CampoRiporto = mutui::InteressiPagati},  // 10
    {.Lettera = '4', .Codice = "   8", .Posizione = RP8Cod8ProspettoMutui, .CampoImporto = RP8Cod8InteressiMutuiIpotecariAcquisto,
     .CampoCU1 = campi_cu::RP8Cod8TotaleCU, .CampoSpuntaCU = mutui::RPMF0022,
     .CampoDestinazione = mutui::InteressiPagati, .CampoRiporto = mutui::InteressiPagati},  // 11
    {.Lettera = 'C', .Codice = "   9", .Posizione = RP8Cod9ProspettoMutui, .CampoImporto = RP8Cod9InteressiMutuiContratti1997,
     .CampoCU1 = campi_cu::RP8Cod9TotaleCU, .CampoSpuntaCU = mutui::RPMF0022,
     .CampoDestinazione = mutui::InteressiPagati, .CampoRiporto = mutui::InteressiPagati},  // 12
    {.Lettera = '7', .Codice = "  10", .Posizione = RP8Cod10ProspettoMutui, .CampoImporto = RP8Cod10InteressiMutuiIpotecariCostruzione,
     .CampoCU1 = campi_cu::RP8Cod10TotaleCU, .CampoSpuntaCU = mutui::RPMF0022,
     .CampoDestinazione = mutui::InteressiPagati, .CampoRiporto = mutui::InteressiPagati},  // 13
    {.Lettera = '6', .Codice = "  46", .Posizione = RP8Cod46ProspettoMutui, .CampoImporto = RP8Cod46Interessi,
     .CampoCU1 = campi_cu::RP8Cod46TotaleCU, .CampoSpuntaCU = mutui::RPMF0022,
     .CampoDestinazione = mutui::InteressiPagati, .CampoRiporto = mutui::InteressiPagati},  // 14
    {.Lettera = 'A', .TipoRigo = 9, .MultiRiga = 1, .Codice = "  11", .Posizione = RP8Cod11ProspettoDettaglio,
     .CampoImporto = RP8Cod11InteressiPrestitiMutuiAgrari, .CampoCU1 = campi_cu::RP8Cod11TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoRiporto = multiriga::RRIMPORTO},  // 15
    {.Lettera = 'A', .TipoRigo = 46, .MultiRiga = 1, .Codice = "  47", .Posizione = RP8Cod47ProspettoDettaglio,
     .CampoImporto = RP8Cod47Interessi, .CampoCU1 = campi_cu::RP8Cod47TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoRiporto = multiriga::RRIMPORTO},  // 16
    {.Lettera = 'v', .MultiRiga = 1, .Codice = "  12", .Posizione = RP8Cod12ProspettoAlunno, .CampoImporto = RP8Cod12SpeseIstruzioneDiverseQuelle,
     .CampoCU1 = campi_cu::RP8Cod12TotaleCU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoRiporto = multiriga::RRIMPORTO},  // 17
    {.Lettera = 'A', .TipoRigo = 10, .MultiRiga = 1, .Codice = "  13", .Posizione = RP8Cod13ProspettoDettaglio,
     .CampoImporto = RP8Cod13SpeseIstruzioneUniversitaria, .CampoCU1 = campi_cu::RP8Cod13TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 18
    {.Lettera = '8', .MultiRiga = 1, .Codice = "  14", .Posizione = FlagFunebri, .CampoImporto = ImportoFunebri,
     .CampoCU1 = campi_cu::RP8Cod14TotaleCU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoRiporto = multiriga::RRIMPORTO},  // 19
    {.Lettera = 'A', .TipoRigo = 11, .MultiRiga = 1, .Codice = "  15", .Posizione = RP8Cod15ProspettoDettaglio,
     .CampoImporto = RP8Cod15SpeseAddettiAssistenzaPersonale, .CampoCU1 = campi_cu::RP8Cod15TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 20
    {.Lettera = 'r', .MultiRiga = 1, .Codice = "  16", .Posizione = FlagSport, .CampoImporto = ImportoSport,
     .CampoCU1 = campi_cu::RP8Cod16TotaleCU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoRiporto = multiriga::RRIMPORTO},  // 21
    {.Lettera = 'A', .TipoRigo = 12, .MultiRiga = 1, .Codice = "  17", .Posizione = RP8Cod17ProspettoDettaglio,
     .CampoImporto = RP8Cod17SpeseIntermediazioneImmobiliare, .CampoCU1 = campi_cu::RP8Cod17TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 22
    {.Lettera = 'p', .MultiRiga = 1, .Codice = "  18", .Posizione = RP8Cod18ProspettoDettaglio, .CampoImporto = RP8Cod18SpeseCanoniLocazioneSostenute,
     .CampoCU1 = campi_cu::RP8Cod18TotaleCU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoRiporto = multiriga::RRIMPORTO},  // 23
    {.Lettera = 'A', .TipoRigo = 13, .MultiRiga = 1, .Codice = "  20", .Posizione = RP8Cod20ProspettoDettaglio,
     .CampoImporto = RP8Cod20ErogazioniLiberaliFavorePopolazioni, .CampoCU1 = campi_cu::RP8Cod20TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 24
    {.Lettera = 'A', .TipoRigo = 14, .MultiRiga = 1, .Codice = "  21", .Posizione = RP8Cod21ProspettoDettaglio,
     .CampoImporto = RP8Cod21ErogazioniLiberaliAssociazioniSportive, .CampoCU1 = campi_cu::RP8Cod21TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 25
    {.Lettera = 'A', .TipoRigo = 15, .MultiRiga = 1, .Codice = "  22", .Posizione = RP8Cod22ProspettoDettaglio,
     .CampoImporto = RP8Cod22ContributiAssociativiSocietaMutuo, .CampoCU1 = campi_cu::RP8Cod22TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 26
    {.Lettera = 'A', .TipoRigo = 16, .MultiRiga = 1, .Codice = "  24", .Posizione = RP8Cod24ProspettoDettaglio,
     .CampoImporto = RP8Cod24ErogazioniLiberaliSocietaCultura, .CampoCU1 = campi_cu::RP8Cod24TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 27
    {.Lettera = 'A', .TipoRigo = 17, .MultiRiga = 1, .Codice = "  25", .Posizione = RP8Cod25ProspettoBeni,
     .CampoImporto = RP8Cod25SpeseRelativeBeniSoggetti, .CampoCU1 = campi_cu::RP8Cod25TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 28
    {.Lettera = 'A', .TipoRigo = 18, .MultiRiga = 1, .Codice = "  26", .Posizione = RP8Cod26ProspettoDettaglio,
     .CampoImporto = RP8Cod26ErogazioniLiberaliAttivitaCulturali, .CampoCU1 = campi_cu::RP8Cod26TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 29
    {.Lettera = 'A', .TipoRigo = 19, .MultiRiga = 1, .Codice = "  27", .Posizione = RP8Cod27ProspettoDettaglio,
     .CampoImporto = RP8Cod27ErogazioniLiberaliFavoreEnti, .CampoCU1 = campi_cu::RP8Cod27TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 30
    {.Lettera = 'A', .TipoRigo = 20, .MultiRiga = 1, .Codice = "  28", .Posizione = RP8Cod28ProspettoDettaglio,
     .CampoImporto = RP8Cod28ErogazioniLiberaliFavoreFondazioni, .CampoImporto2 = RP8Cod28ErogazioniLiberaliFondazioniSeconda, .SottoCodice2 = 'X', .CampoCU1 = campi_cu::RP8Cod28TotaleCU,
     .CampoSpuntaCU = multiriga::RRDACU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 31
    {.Lettera = 'A', .TipoRigo = 21, .MultiRiga = 1, .Codice = "  29", .Posizione = RP8Cod29ProspettoDettaglio,
     .CampoImporto = RP8Cod29SpeseVeterinarie, .CampoCU1 = campi_cu::RP8Cod29TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 32
    {.Lettera = 'A', .TipoRigo = 22, .MultiRiga = 1, .Codice = "  30", .Posizione = RP8Cod30ProspettoDettaglio,
     .CampoImporto = RP8Cod30SpeseServiziInterpretariatoSoggetti, .CampoCU1 = campi_cu::RP8Cod30TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 33
    {.Lettera = 'A', .TipoRigo = 23, .MultiRiga = 1, .Codice = "  31", .Posizione = RP8Cod31ProspettoDettaglio,
     .CampoImporto = RP8Cod31ErogazioniLiberaliFavoreIstituti, .CampoCU1 = campi_cu::RP8Cod31TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 34
    {.Lettera = 'A', .TipoRigo = 24, .MultiRiga = 1, .Codice = "  32", .Posizione = RP8Cod32ProspettoDettaglio,
     .CampoImporto = RP8Cod32ContributiRiscattoCorsoLaurea, .CampoCU1 = campi_cu::RP8Cod32TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 35
    {.Lettera = 'e', .MultiRiga = 1, .Codice = "  33", .Posizione = FlagAsili, .CampoImporto = ImportoAsili,
     .CampoCU1 = campi_cu::RP8Cod33TotaleCU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 36
    {.Lettera = 'A', .TipoRigo = 25, .MultiRiga = 1, .Codice = "  35", .Posizione = RP8Cod35ProspettoDettaglio,
     .CampoImporto = RP8Cod35ErogazioniLiberaliFondoAmmortamento, .CampoCU1 = campi_cu::RP8Cod35TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 37
    {.Lettera = 'A', .TipoRigo = 26, .MultiRiga = 1, .Codice = "  36", .Posizione = RP8Cod36ProspettoDettaglio,
     .CampoImporto = RP8Cod36PremiAssicurazioniVitaContro, .CampoImporto2 = RP8Cod36PremiLimite, .CampoCU1 = campi_cu::RP8Cod36TotaleCU,
     .CampoSpuntaCU = multiriga::RRDACU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 38
    {.Lettera = 'A', .TipoRigo = 27, .MultiRiga = 1, .Codice = "  38", .Posizione = RP8Cod38ProspettoDettaglio,
     .CampoImporto = RP8Cod38PremiAssicurazioniTutelaPersone, .CampoImporto2 = RP8Cod38PremiLimite, .CampoCU1 = campi_cu::RP8Cod38TotaleCU,
     .CampoSpuntaCU = multiriga::RRDACU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 39
    {.Lettera = 'A', .TipoRigo = 28, .MultiRiga = 1, .Codice = "  39", .Posizione = RP8Cod39ProspettoDettaglio,
     .CampoImporto = RP8Cod39PremiAssicurazioniRischioNon, .CampoImporto2 = RP8Cod39PremiLimite, .CampoCU1 = campi_cu::RP8Cod39TotaleCU,
     .CampoSpuntaCU = multiriga::RRDACU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 40
    {.Lettera = 'A', .TipoRigo = 29, .MultiRiga = 1, .Codice = "  40", .Posizione = RP8Cod40ProspettoDettaglio,
     .CampoImporto = RP8Cod40SpeseAbbonamentiServiziTrasporto, .CampoImporto2 = RP8Cod40SpeseLimite, .CampoCU1 = campi_cu::RP8Cod40TotaleCU,
     .CampoSpuntaCU = multiriga::RRDACU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 41
    {.Lettera = 'A', .TipoRigo = 30, .MultiRiga = 1, .Codice = "  43", .Posizione = RP8Cod43ProspettoDettaglio,
     .CampoImporto = RP8Cod43PremiAssicurazioniControRischio, .CampoCU1 = campi_cu::RP8Cod43TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 42
    {.Lettera = 'A', .TipoRigo = 31, .MultiRiga = 1, .Codice = "  44", .Posizione = RP8Cod44ProspettoDettaglio,
     .CampoImporto = RP8Cod44SpeseMinoriMaggiorenniDsa, .CampoCU1 = campi_cu::RP8Cod44TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 43
    {.Lettera = 'B', .MultiRiga = 1, .Codice = "  45", .Posizione = RP8Cod45ProspettoRagazzo, .CampoImporto = RP8Cod45SpeseIscrizioneConservatoriMusica,
     .CampoCU1 = campi_cu::RP8Cod45TotaleCU, .CampoDestinazione = multiprospetto::RPAI2048,
     .CampoDestinazione2 = multiprospetto::RPAI2055, .CampoRiporto = multiriga::RRIMPORTO},  // 44
    {.Lettera = 'A', .TipoRigo = 32, .MultiRiga = 1, .Codice = "  99", .Posizione = RP8Cod99ProspettoDettaglio,
     .CampoImporto = RP8Cod99AltreSpeseDetraibili, .CampoCU1 = campi_cu::RP8Cod99TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 45
    {.Lettera = 'A', .TipoRigo = 33, .MultiRiga = 1, .Codice = "  61", .Posizione = RP8Cod61ProspettoDettaglio,
     .CampoImporto = RP8Cod61ErogazioniLiberaliFavoreOnlus, .CampoCU1 = campi_cu::RP8Cod61TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 46
    {.Lettera = 'A', .TipoRigo = 34, .MultiRiga = 1, .Codice = "  62", .Posizione = RP8Cod62ProspettoDettaglio,
     .CampoImporto = RP8Cod62ErogazioniLiberaliFavorePartiti, .CampoCU1 = campi_cu::RP8Cod62TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 47
    {.Lettera = 'A', .TipoRigo = 35, .MultiRiga = 1, .Codice = "  71", .Posizione = RP8Cod71ProspettoDettaglio,
     .CampoImporto = RP8Cod71ErogazioniLiberaliFavoreOnlus, .CampoCU1 = campi_cu::RP8Cod71TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 48
    {.Lettera = 'A', .TipoRigo = 36, .MultiRiga = 1, .Codice = "  76", .Posizione = RP8Cod76ProspettoDettaglio,
     .CampoImporto = RP8Cod76ErogazioniLiberaliFavoreOnlus, .CampoCU1 = campi_cu::RP8Cod76TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 49
    {.Lettera = 'A', .TipoRigo = 47, .MultiRiga = 1, .Codice = "  81", .Posizione = RP8Cod81ProspettoDettaglio,
     .CampoImporto = RP8Cod81PremiAssicurazioniControEventi, .CampoCU1 = campi_cu::RP8Cod81TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 50
    {.Lettera = '[', .Posizione = Leasing, .CampoImporto = LeasingTotale3, .CampoImporto2 = LeasingTotale4,
     .CampoRiporto = -1},  // 51
    {.Lettera = 'A', .TipoRigo = 4, .MultiRiga = 1, .Posizione = RP21ProspettoDettaglio, .CampoImporto = RP21ContributiPrevidenzialiAssistenziali},  // 52
    {.Lettera = 'L', .MultiRiga = 1, .Posizione = RP22ProspettoConiugi, .CampoImporto = RP22Col2Importo,
     .CampoImporto3 = RP22Col1CodiceFiscaleConiuge, .CampoRiporto = -1},  // 53
    {.Lettera = 'A', .TipoRigo = 6, .MultiRiga = 1, .Posizione = RP23ProspettoDettaglio, .CampoImporto = RP23ContributiAddettiServiziDomestici},  // 54
    {.Lettera = 'A', .TipoRigo = 7, .MultiRiga = 1, .Posizione = RP24ProspettoIstituzioni, .CampoImporto = RP24ErogazioniLiberaliFavoreIstituzioni},  // 55
    {.Lettera = 'A', .TipoRigo = 8, .MultiRiga = 1, .Posizione = RP25ProspettoDettaglio, .CampoImporto = RP25SpeseMedicheAssistenzaSpecifica,
     .CampoRiporto = -1},  // 56
    {.Lettera = 'A', .TipoRigo = 37, .MultiRiga = 1, .Codice = " Co6", .Posizione = RP26Cod6ProspettoDettaglio,
     .CampoImporto = RP26Cod6ContributiEntiCasseFine, .CampoImporto2 = RP26Cod6ImportoDeducibile},  // 57
    {.Lettera = 'A', .TipoRigo = 38, .MultiRiga = 1, .Codice = " Co7", .Posizione = RP26Cod7ProspettoDettaglio,
     .CampoImporto = RP26Cod7ErogazioniLiberaliDeducibili},  // 58
    {.Lettera = 'A', .TipoRigo = 39, .MultiRiga = 1, .Codice = " Co8", .Posizione = RP26Cod8ProspettoDettaglio,
     .CampoImporto = RP26Cod8Importo},  // 59
    {.Lettera = 'A', .TipoRigo = 40, .MultiRiga = 1, .Codice = " Co9", .Posizione = RP26Cod9ProspettoDettaglio,
     .CampoImporto = RP26Cod9Importo},  // 60
    {.Lettera = 'A', .TipoRigo = 41, .MultiRiga = 1, .Codice = "Co12", .Posizione = RP26Cod12ProspettoDettaglio,
     .CampoImporto = RP26Cod12Importo},  // 61
    {.Lettera = 'A', .TipoRigo = 42, .MultiRiga = 1, .Codice = "Co13", .Posizione = RP26Cod13ProspettoDettaglio,
     .CampoImporto = RP26Cod13Importo, .CampoImporto2 = RP26Cod13ImportoDeducibile},  // 62
    {.Lettera = 'A', .TipoRigo = 43, .MultiRiga = 1, .Codice = "Co21", .Posizione = RP26Cod21ProspettoDettaglio,
     .CampoImporto = RP26Cod21AltriOneriDeducibili},  // 63
    {.Lettera = 'j', .Posizione = AbitazioniLocate, .CampoImporto = AbitazioniTotale},  // 64
    {.Lettera = 'n', .MultiRiga = 1, .Posizione = InvestimentiStartUpProspetto, .CampoImporto = InvestimentiStartUpImporto, .CampoRiporto = -1},  // 65
    {.Lettera = 'A', .TipoRigo = 44, .MultiRiga = 1, .Posizione = RP36ProspettoDettaglio, .CampoImporto = TettoDieciPerCento},  // 66
    {.Lettera = 'N', .Codice = "ED_1", .Posizione = SezIIIProspettoInterventi},  // 67
    {.Lettera = 's', .Codice = "ED_2", .Posizione = PosizioneImmobili},  // 68
    {.Lettera = 't', .Codice = "ED_3", .Posizione = PosizioneConduttore},  // 69
    {.Lettera = '%', .Codice = "ED_7", .Posizione = PosizioneRP56},  // 70
    {.Lettera = 'w', .MultiRiga = 1, .Codice = "ED_4", .Posizione = PosizioneMobiliRP57,
     .CampoImporto = RP57SpesaAmmessa, .CampoImporto2 = RP57RataAnnuale},  // 71
    {.Lettera = '*', .MultiRiga = 1, .Codice = "ED_5", .Posizione = PosizioneMobiliRP58,
     .CampoImporto = RP58SpesaAmmessa, .CampoImporto2 = RP58RataAnnuale},  // 72
    {.Lettera = '?', .MultiRiga = 1, .Codice = "ED_6", .Posizione = PosizioneMobiliRP59,
     .CampoImporto = RP59SpesaAmmessa, .CampoImporto2 = RP59RataAnnuale},  // 73
    {.Lettera = 'k', .Posizione = SezIVProspettoInterventi, .CampoImporto = SezIVRate55, .CampoImporto2 = SezIVRate65},  // 74
    {.Lettera = 'x', .Codice = "Cod1", .Posizione = RP71Cod1ProspettoContratti},  // 75
    {.Lettera = 'g', .Codice = "Cod2", .Posizione = RP71Cod2ProspettoContratti},  // 76
    {.Lettera = 'y', .Codice = "Cod4", .Posizione = RP71Cod4ProspettoContratti},  // 77
    {.Lettera = 'h', .Posizione = RP72ProspettoContratti},  // 78
    {.Lettera = '<', .MultiRiga = 1, .Posizione = StartUp, .CampoImporto = StartUpTotale, .CampoRiporto = -1},  // 79
    {.Lettera = 'W', .Posizione = RP73ProspettoTerreni, .CampoImporto = RP73},  // 80
    {.Lettera = 'A', .TipoRigo = 45, .MultiRiga = 1, .Posizione = RP83Cod12ProspettoDettaglio, .CampoImporto = RP83Cod1DetrazioneBorsaStudio,
     .CampoImporto2 = RP83Cod2ErogazioniLiberaliOspedaleGalliera, .SottoCodice1 = '1', .SottoCodice2 = '2', .CampoCU1 = campi_cu::RP83Cod1TotaleCU,
     .CampoCU2 = campi_cu::RP83Cod2TotaleCU, .CampoSpuntaCU = multiriga::RRDACU,
     .CampoDestinazione = multiprospetto::RPAI2048, .CampoDestinazione2 = multiprospetto::RPAI2055,
     .CampoRiporto = multiriga::RRIMPORTO},  // 81
    {.Lettera = '!', .Posizione = PosizioneRP90},  // 82
    {.Lettera = ' ', .MultiRiga = -1, .Codice = "----"},  // the end of the table
};

namespace {

// The end entry sits at index NumeroDescrittori, one past the last real kind, which is why the
// array is declared with one element more. Returning it lets a failed lookup still hand back a
// valid reference.
const OneriDescrittoreProspetto& Fine() { return g_TabellaProspetti[NumeroDescrittori]; }

// Same multi-row key: kind, tax code, the integer at 17 and the letter at 23.
bool StessaChiaveRiga(const char* a, const char* b) {
    using namespace quadri::rp::multiriga;
    // The row number is deliberately not compared, so two rows of the same group count as equal
    // whatever their numbers. Both pointers must give access to the bytes up to and including
    // RRTIPO.
    return a[0] == b[0] && bytecmp(a + 1, b + 1, 16) == 0 && ldint(a + RRSOTTO) == ldint(b + RRSOTTO) &&
           a[RRTIPO] == b[RRTIPO];
}

}  // namespace

// Returns the first entry with the letter, which is enough only for letters that occur once. For
// 'A' it gives entry 0 and for 'M' entry 6, whatever row type or year the caller has in mind;
// those kinds need a search by position, code or row type. An unknown letter gives the end entry,
// so the caller tests for a blank Lettera.
const OneriDescrittoreProspetto& DescrittorePerLettera(char lettera) {
    // The blank letter ends the walk, so no real entry may have a blank Lettera: everything after
    // it would become unreachable for the lookups that stop this way.
    for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i)
        if (g_TabellaProspetti[i].Lettera == lettera) return g_TabellaProspetti[i];
    // A search for the blank letter also arrives here, because the loop stops before comparing the
    // end entry.
    return Fine();
}

// Finds an entry by position (tipoRicerca 1), by four-character code (2) or by first amount field
// (3), and returns its index. For example, type 2 with code "E6_3" returns 7, with letter 'M' and
// row type 1. A search that finds nothing returns NumeroDescrittori and copies the end entry, so
// letter is blank and multiRiga is -1.
int WInfoProspetti_Oneri(int campo, const char* codice, int tipoRicerca, char* lettera, short* sottoTipo,
                         short* multiRiga) {
    // Each output pointer may be null. These values are provisional, since the entry chosen below
    // overwrites them on every path.
    if (lettera) *lettera = ' ';
    if (sottoTipo) *sottoTipo = 0;
    if (multiRiga) *multiRiga = 0;
    // Starting from the end entry makes "not found" the default result, and the loop has only to
    // record a match.
    int trovato = NumeroDescrittori;
    // A negative field number selects entry 0 without a search, so the result is the same as a
    // true match on the first entry. Type 2 is not included because it searches by codice and
    // ignores campo.
    if ((tipoRicerca == 1 || tipoRicerca == 3) && campo < 0) {
        trovato = 0;
    } else if (tipoRicerca == 1 || tipoRicerca == 2 || tipoRicerca == 3) {
        // The first match wins, so the order of the table decides between entries that share the
        // same value.
        for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
            const auto& d = g_TabellaProspetti[i];
            // The code is compared on exactly four bytes, leading blanks included: "   8" finds
            // entry 11 while "  48" finds entry 10. A null codice matches nothing and gives the
            // not-found result. Type 3 looks only at CampoImporto, so a field listed as
            // CampoImporto2 is not found.
            bool ok = tipoRicerca == 1   ? d.Posizione == campo
                      : tipoRicerca == 3 ? d.CampoImporto == campo
                                         : codice && bytecmp(d.Codice, codice, 4) == 0;
            if (ok) {
                trovato = i;
                break;
            }
        }
    } else {
        // An unknown search type also falls back to entry 0 and not to the end entry. A caller
        // therefore cannot take index 0 alone as proof that something was found.
        trovato = 0;
    }
    // trovato is between 0 and NumeroDescrittori on every path, so the access stays inside the
    // table even when nothing matched.
    const auto& d = g_TabellaProspetti[trovato];
    if (lettera) *lettera = d.Lettera;
    if (sottoTipo) *sottoTipo = static_cast<short>(d.TipoRigo);
    if (multiRiga) *multiRiga = static_cast<short>(d.MultiRiga);
    return trovato;
}

// Works in two steps: it first obtains a position from the code (type 1) or from letter and row
// type (type 2), then reads the rest of the entry by that position. With any other type the
// position passed in by the caller is used directly. The pointers for letter, row type and
// position are thus both input and output, and each may be null.
void WInfoRigaMan_Oneri(const char* codice, int tipoRicerca, char* lettera, short* sottoTipo, short* multiRiga,
                        short* posizione, short* importo, short* importo2) {
    // The inputs are copied to locals before anything is written, so the searches work on the
    // caller's values while the outputs are stored only at the end. A null pointer counts as a
    // blank letter, row type 0 or position -1.
    char l = lettera ? *lettera : ' ';
    short sotto = sottoTipo ? *sottoTipo : 0;
    short pos = posizione ? *posizione : -1;
    // These are the results when no entry has the position: both amount fields -1 and multi 0.
    // This differs from WInfoProspetti_Oneri, which reports -1 for multiRiga when nothing is
    // found.
    short imp = -1, imp2 = -1, multi = 0;
    // Letter and row type are search keys only for type 2. For the other types they are cleared,
    // so that a failed search does not hand the caller's old values back as if they had been
    // found.
    if (tipoRicerca != 2) {
        sotto = 0;
        l = ' ';
    }
    if (tipoRicerca == 1) {
        // The incoming position is discarded, so an unknown code cannot fall back on the entry the
        // caller was on before. With code "  47" the loop takes the position of entry 16, and the
        // second step then returns letter 'A', row type 46 and multi 1.
        pos = -1;
        for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i)
            if (codice && bytecmp(g_TabellaProspetti[i].Codice, codice, 4) == 0) {
                pos = static_cast<short>(g_TabellaProspetti[i].Posizione);
                break;
            }
    } else if (tipoRicerca == 2) {
        // The position is reset here too. After a failed search by letter the caller gets position
        // -1, but its own letter and row type come back unchanged, because they were not cleared
        // above.
        pos = -1;
        for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
            const auto& d = g_TabellaProspetti[i];
            // The row type is compared only for 'A', the letter shared by many kinds that differ
            // just by TipoRigo: 'A' with 12 gives entry 22. For the other letters it is ignored,
            // so 'M' always gives entry 6, the first of its three, and the other two years can be
            // reached only by code or position.
            if (d.Lettera == l && (l != 'A' || d.TipoRigo == sotto)) {
                pos = static_cast<short>(d.Posizione);
                break;
            }
        }
    }
    // The second step is common to all the search types, so letter, row type and amounts always
    // come from one and the same entry. Even for type 2 the letter and the row type are replaced
    // by those of the table.
    for (int i = 0; g_TabellaProspetti[i].Lettera != ' '; ++i) {
        const auto& d = g_TabellaProspetti[i];
        if (d.Posizione == pos) {
            // Offsets are narrowed to short here and in the position above. A field placed beyond
            // 32767 in the record would not survive the conversion, which matters if the record
            // grows.
            imp = static_cast<short>(d.CampoImporto);
            imp2 = static_cast<short>(d.CampoImporto2);
            l = d.Lettera;
            sotto = static_cast<short>(d.TipoRigo);
            multi = static_cast<short>(d.MultiRiga);
            break;
        }
    }
    // The outputs are stored once, after both steps, so a caller that passes only some of the
    // pointers still gets consistent values in those.
    if (lettera) *lettera = l;
    if (sottoTipo) *sottoTipo = sotto;
    if (multiRiga) *multiRiga = multi;
    if (posizione) *posizione = pos;
    if (importo) *importo = imp;
    if (importo2) *importo2 = imp2;
}

// The last row of the key is the record just before the first record past row 32767 of the key
// (or the archive's last record when nothing follows). A record found at or after that position
// that still has the key is itself the last row.
int WOneriCerca_lastMultiRiga(char* chiave, int handle) {
    // Returns the number for a new row, which is the highest existing number plus one: with rows
    // 1, 2 and 5 the result is 6, and the gaps are not filled. A group without rows gives 1, and
    // so does a null key. The caller's key is only read, never changed.
    if (!chiave) return 1;
    int lung = isam::LunghezzaRecord(handle);
    // The copy below takes 24 bytes into a buffer of this length, so a shorter record could not
    // hold the key. The test also stops a zero or negative length before it reaches the string
    // constructor, where a negative value would turn into a huge size.
    if (lung < 24) return 1;
    // The buffer has the full record length because each read below writes a whole record into it,
    // not only the key.
    std::string buf(static_cast<size_t>(lung), ' ');
    // The 24 bytes reach up to the letter at offset 23. They include the caller's row number,
    // which is replaced just below and therefore has no effect on the result.
    movebyte(buf.data(), chiave, 24);
    constexpr int Numero = quadri::rp::multiriga::RRNUMERO;
    // The largest value of a two-byte signed integer, so the probe sorts after the ordinary rows
    // of its group.
    stint(32767, buf.data() + Numero);
    // The reads overwrite buf with the record they find. This copy keeps the group that was asked
    // for, to compare the result with.
    std::string chiaveRiga = buf;
    // Positions on the first record at or after the probe. Usually that is a record of another
    // group, or there is none at all.
    int r = isamrg(handle, buf.data(), 0);
    if (r == 0 && StessaChiaveRiga(buf.data(), chiaveRiga.data())) return ldint(buf.data() + Numero) + 1;
    // If a later record was found, the last row of the group can only be the one just before it.
    // If nothing follows the probe, it can only be the last record of the archive.
    r = r == 0 ? isamrp(handle, buf.data(), 0) : isamrl(handle, buf.data(), 0);
    // The key must be checked again: when the group has no rows, the step back lands on a record
    // of some other group, and its number must not be used.
    if (r == 0 && StessaChiaveRiga(buf.data(), chiaveRiga.data())) return ldint(buf.data() + Numero) + 1;
    // Reached when the group is empty, and also when the archive is empty or the read fails. The
    // caller cannot tell these cases apart by the result.
    return 1;
}

// Sets every field to its "none" value, so that a descriptor filled only in part does not point at
// real offsets. It is the natural first step before the caller sets Posizione and calls
// sbLeggiDescrittoreProspetto.
void sbInitDescrittoreProspetto(OneriDescrittoreProspetto* c) {
    if (!c) return;
    c->Lettera = ' ';
    c->TipoRigo = c->MultiRiga = -1;
    // Five bytes are copied, the four dashes and the closing zero, so Codice must have room for at
    // least five characters. The dashes are also the code of the table's end entry.
    std::memcpy(c->Codice, "----", 5);
    // An absent field is -1 and not 0, since offset 0 is a real place in a record. Code that uses
    // these offsets has to test the sign first, as SpesaDaRighe does with CampoImporto before it
    // copies the amount.
    c->Posizione = c->CampoImporto = c->CampoImporto2 = c->CampoImporto3 = -1;
    // Blank means no sub-code; entries 31 and 81 are the ones in the table that set one.
    c->SottoCodice1 = c->SottoCodice2 = ' ';
    c->CampoCU1 = c->CampoCU2 = c->CampoSpuntaCU = c->CampoDestinazione = c->CampoDestinazione2 = -1;
    c->CampoRiporto = -1;
}

// The descriptor is both input and output: the caller sets Posizione, and the rest is filled from
// the table entry with the same position. When no entry has it, the descriptor is left exactly as
// it was, so one that was not initialised first would keep old values with no sign of the failure.
void sbLeggiDescrittoreProspetto(OneriDescrittoreProspetto* c) {
    // Rejects the -1 left by sbInitDescrittoreProspetto as well as 0, so a descriptor whose
    // position was never set is not searched for.
    if (!c || c->Posizione < 1) return;
    // This walk ends at a Posizione of -1 and not at the blank letter used by the other lookups.
    // The end entry does not name its Posizione, so the stop depends on the default value given by
    // the structure. Every real entry must name a position, or the search would end there.
    for (int i = 0; g_TabellaProspetti[i].Posizione != -1; ++i)
        if (g_TabellaProspetti[i].Posizione == c->Posizione) {
            *c = g_TabellaProspetti[i];
            return;
        }
}

// g_LayoutCorrente.valore is the number of fields AdeguaLoadrecord filled (fields 0 .. valore-1).
void sbPulisciRecordOneri(char* record, int lunghezza) {
    // Resets the record field by field, using the layout in the shared g_LayoutCorrente. The
    // layout of this kind of record must have been loaded before the call; a layout left over from
    // another kind would clear the wrong bytes. Bytes that no field covers keep their content.
    if (!record) return;
    int n = g_LayoutCorrente.valore;
    // The arrays of the layout hold MassimoCampi fields at most, so a larger count is cut here to
    // keep the index inside them.
    if (n > MassimoCampi) n = MassimoCampi;
    for (int i = 0; i < n; ++i) {
        // The loop stops at the first field that would pass the given length, and does not look at
        // those after it. With a length of 200, a field of 7 bytes at offset 196 would end at 203,
        // so it and all the following ones are left alone. This suits a layout listed by rising
        // offset; a smaller field listed later would not be cleared.
        if (g_LayoutCorrente.offset[i] + g_LayoutCorrente.lunghezza[i] > lunghezza) break;
        // The field type goes to cfinit because the empty value depends on it: a packed amount has
        // its own form of zero and cannot simply be filled with blanks.
        cfinit(record, g_LayoutCorrente.offset[i], g_LayoutCorrente.lunghezza[i], g_LayoutCorrente.tipo[i]);
    }
}

// Row 0 starts sixteen row lengths into the record and each further row adds one, so index 3 gives
// 19 * LunghezzaRiga. The index counts from 0, and it is not checked against the number of rows or
// the record length, so the caller must keep it in range.
int fnOffsetRigaProspetto(int indice) { return (indice + 16) * LunghezzaRiga; }

}  // namespace ONERI_NS
