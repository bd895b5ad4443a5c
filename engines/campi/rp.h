#pragma once
// The fields of quadro RP's records that the expenses engine reads and writes: the main record,
// the prospect records of each kind (a namespace per kind, as the layouts of the quadro's form
// "rd4quarp" lay them) and a row of a multi-row prospect (multiriga). Offsets are 0-based bytes
// of the record; amounts 7 bytes, items and marks one character, dates 4 bytes, counts and codes
// 2-byte integers. The fields themselves are made from the descriptor at build time
// (campi_generati/rd4quarp_<layout>.h): each named by the meaning the descriptor gives it (its
// NOME lines, with the model's row and column where it has them) or else by the descriptor's key.
// What is declared here is what is no field: the kinds of record, tables of fields, the positions
// above the record and the bytes no layout lays.
#include "campi_generati/rd4quarp_0.h"
#include "campi_generati/rd4quarp_1.h"
#include "campi_generati/rd4quarp_10.h"
#include "campi_generati/rd4quarp_11.h"
#include "campi_generati/rd4quarp_12.h"
#include "campi_generati/rd4quarp_15.h"
#include "campi_generati/rd4quarp_2.h"
#include "campi_generati/rd4quarp_3.h"
#include "campi_generati/rd4quarp_4.h"
#include "campi_generati/rd4quarp_5.h"
#include "campi_generati/rd4quarp_6.h"
#include "campi_generati/rd4quarp_7.h"
#include "campi_generati/rd4quarp_8.h"
#include "campi_generati/rd4quarp_9.h"

namespace quadri::rp {

// The kinds of the records of "/usr/diz4/qp" (at Tipo): "M" the main record, "<" an RP80 row,
// "!" an RP90 row.
inline constexpr char Principale = 'M', RigaRP80 = '<', RigaRP90 = '!';

// A leasing row (RP14) as the prospect's rows lay it, named here as well.
using leasing::LeasingRigaColonna1;
using leasing::LeasingRigaColonna2;
using leasing::LeasingRigaColonna3;
using leasing::LeasingRigaColonna4;
using leasing::LeasingRigaData;
using leasing::LeasingRigaAnni;

// The start-up prospect record's integer that StartUpIntero takes (2 bytes; no field of the
// prospect layout starts there).
inline constexpr int StartUpRigaIntero = 70;

// The amounts the totals of the main record add up: the two RP18 totals (at RPI1187 and
// RPI1194) and the deductible total (at RPI0456 and RPI1201, each with its own further amounts).
inline constexpr int AddendiRP18Primo[] = {
    SanitarieDovutoAnno,
    RP4Col1SpesaAcquistoVeicolo,
    RP4Col2UlterioriSpeseLimite,
    RP5SpeseAcquistoCaniGuida,
    RP6Anno2021ImportoRata,
    RP6Anno2020ImportoRata,
    RP6Anno2019ImportoRata,
    RP7Col1Interessi,
    RP7Col2Interessi,
    RP8Cod8InteressiMutuiIpotecariAcquisto,
    RP8Cod9InteressiMutuiContratti1997,
    RP8Cod10InteressiMutuiIpotecariCostruzione,
    RP8Cod46Interessi,
    RP8Cod11InteressiLimiteRedditiTerreni,
    RP8Cod47InteressiLimiteRedditiTerreni,
    RP8Cod20ErogazioniLiberaliFavorePopolazioni,
    RP8Cod22ContributiAssociativiSocietaMutuo,
    RP8Cod24ErogazioniLimiteReddito,
    RP8Cod28ErogazioniLimiteReddito,
    RP8Cod28SecondaParteLimiteReddito,
    RP8Cod32ContributiRiscattoCorsoLaurea,
    ImportoAsili,
    RP8Cod99AltreSpeseDetraibili};
inline constexpr int AddendiRP18Secondo[] = {
    RP8Cod12SpeseIstruzioneDiverseQuelle,
    RP8Cod13SpeseIstruzioneUniversitaria,
    ImportoFunebri,
    RP8Cod15SpeseLimiteReddito,
    ImportoSport,
    RP8Cod17SpeseIntermediazioneImmobiliare,
    RP8Cod18SpeseCanoniLocazioneSostenute,
    RP8Cod21ErogazioniLiberaliAssociazioniSportive,
    RP8Cod25SpeseRelativeBeniSoggetti,
    RP8Cod26ErogazioniLiberaliAttivitaCulturali,
    RP8Cod27ErogazioniLimiteReddito,
    RP8Cod30SpeseServiziInterpretariatoSoggetti,
    RP8Cod31ErogazioniLiberaliFavoreIstituti,
    RP8Cod35ErogazioniLiberaliFondoAmmortamento,
    RP8Cod36PremiLimite,
    RP8Cod38PremiLimite,
    RP8Cod39PremiLimite,
    RP8Cod40SpeseLimite,
    RP8Cod43PremiAssicurazioniControRischio,
    RP8Cod44SpeseMinoriMaggiorenniDsa,
    RP8Cod45SpeseLimiteReddito,
    LeasingTotale3,
    LeasingTotale4};
inline constexpr int AddendiDeducibili[] = {
    RP21TotaleContributi,
    RP23ContributiAddettiServiziDomestici,
    RP24ErogazioniLiberaliFavoreIstituzioni,
    RP25SpeseMedicheAssistenzaSpecifica,
    RP22Col2Importo,
    RP26Cod9Importo,
    RP26Cod21AltriOneriDeducibili,
    RP27Deducibili,
    RP28Deducibili,
    RP29Deducibili,
    RP30Deducibili,
    AbitazioniTotale,
    RP33Col1SommeRestituiteAnno,
    RP33Col2ResiduoPrecedenteDichiarazione,
    InvestimentiStartUpImporto,
    RPI0796,
    RPI1044,
    RP31ContributiVersatiFamiliariCarico,
    RP26Cod6ImportoDeducibile,
    LimitePiu962,
    RPI0913,
    RPI1568,
    RPI1575,
    RPI0276};

// RP1-RP3 paid in instalments: the second, third and fourth instalment.
inline constexpr int RateSanitarie[] = {
    RP1RP3SecondaRata,
    RP1RP3TerzaRata,
    RP1RP3QuartaRata};

// Campione d'Italia (row RP90): the amount of code 1-13, each at TrentaPerCento + 7 x code.
constexpr int CampioneRP90(int codice) { return TrentaPerCento + 7 * codice; }

// The kinds of prospect without a flag byte in the main record: the descriptor table keys them
// by these positions, which lie above the stored record and are no field of it.
inline constexpr int PosizioneImmobili = 2411;            // 's', the building works' cadastral data
inline constexpr int PosizioneConduttore = 2412;          // 't', the rented or lent property
inline constexpr int PosizioneRP56 = 2413;                // '%', the further building expenses
inline constexpr int PosizioneMobiliRP57 = 2414;          // 'w', the furniture of renovated homes
inline constexpr int PosizioneMobiliRP58 = 2415;          // '*', the furniture of young couples
inline constexpr int PosizioneMobiliRP59 = 2416;          // '?', the third furniture row
inline constexpr int PosizioneRP90 = 2417;                // '!', the rows of row RP90

// The vehicle record (kind 'Q'): the yearly instalments, the instalment sign and code, the expense,
// the refund, the detractable expense and its instalment, the further expenses counted against
// the limit and the expense left within it.
namespace veicoli {
inline constexpr int Rate[] = {
    RPVI0030,
    RPVI0037,
    RPVI0044,
    RPVI0051};
}  // namespace veicoli

// The energy-saving record (kind 'k'): 7-byte amounts unless stated.
namespace energia {
// The row's ten pairs of amounts by rate, quota and detraction, 14 bytes apart (RPKI2048 and
// RPKI2055, RPKI2062 and RPKI2069, ...).
inline constexpr int PassoAliquote = 14;
}  // namespace energia

// Fields of the rentals record.
namespace locazioni {
// The hectares of an agricultural-land row ('W'), a 2-byte integer the layout lays no field for.
inline constexpr int Ettari = 199;
}  // namespace locazioni

// Fields of the rented or lent property record.
namespace conduttore {
// The registration's further text (16 characters): the descriptor leaves its bytes free.
inline constexpr int TestoRegistrazione = 47;
}  // namespace conduttore

// Fields of a row of a multi-row prospect.
namespace multiriga {
// The number (1 to 6) of the INPS description the row took, a 2-byte integer in the bytes the
// descriptor leaves free between RRSOTTOCODICE and RRDACU.
inline constexpr int IndiceDescrizione = 173;
}  // namespace multiriga

}  // namespace quadri::rp
