#pragma once
// The bytes of an instalment plan: the summary buffer, the instalment buffer, the instalment table
// record, and the fields of the other archives the back end reads or writes. Offsets are 0-based
// bytes; amounts are 7-byte decimals, counts and codes 2-byte integers, dates 4-byte dates, flags
// one character. The layouts the window binds (data/descriptors/rd4qrx01.x) give the same places.
#include "campi_generati/rd4qualc_0.h"
#include "campi_generati/rd4quaiv_2.h"
#include "campi_generati/rd4quarm_0.h"
#include "campi_generati/rd4quarq_0.h"

namespace rat02 {

inline constexpr int LunghezzaRecord = 2048;
inline constexpr int LunghezzaRiepilogo = 2100;  // the record and its 52-byte extension
inline constexpr int LunghezzaRata = 4100;       // two records and 4 bytes carried along
inline constexpr int NumeroRate = 7;
inline constexpr int MassimoLineeDebito = 72;
inline constexpr int LunghezzaImporto = 7;
inline constexpr int LunghezzaChiave = 17;       // "A" and the tax code

// ---- the key of every record of the instalment archive ---------------------------------------
inline constexpr int Tipo = 0;                   // "A"
inline constexpr int CodiceFiscale = 1;          // 16
inline constexpr int Lettera = 17;               // the record letter
inline constexpr int Modulo = 18;                // 2-byte integer, always 1
inline constexpr char LetteraRiepilogo = 'A';
inline constexpr char LetteraSezione1 = '1';     // the declarant's debts-and-credits record
// Instalment k (1-7): first record "A"+k, second record "H"+k.
constexpr char LetteraPrima(int k) { return static_cast<char>('A' + k); }
constexpr char LetteraSeconda(int k) { return static_cast<char>('H' + k); }

// ---- the summary buffer -------------------------------------------------------------------------
namespace riep {
inline constexpr int Arrot2Dec = 23;          // "X": the surcharge percentage to two decimals
inline constexpr int CalcMan = 24;            // "S" manual, "N" automatic
inline constexpr int SogIsa = 25;             // "X": subject to the ISA
inline constexpr int ProrIIAcc = 26;          // deferral of the second advance chosen
inline constexpr int FlagMaggTab = 27;        // "S": the surcharge applies
inline constexpr int CarattereLM = 28;        // one character of the quadro LM record
inline constexpr int InsManIva = 29;          // "X": the VAT surcharge percentage typed by hand
inline constexpr int NRateUnico = 32;         // 2: one count for every debt line, 0 none
inline constexpr int CodTabRat = 38;          // 2: the instalment table
inline constexpr int Data1Rata = 44;          // date of the first payment under the deferral
inline constexpr int SpostVers = 56;          // "X": the built-in deferral schedules
inline constexpr int EsisteDel = 57;          // "X": the plan's delegations are fixed
inline constexpr int PrimoPrIIAcc = 58;       // the eight per-tax checks, 58-65
inline constexpr int NumeroPrIIAcc = 8;
inline constexpr int CopiaNRateUnico = 78;    // 2
inline constexpr int Totali = 82;
inline constexpr int TotaleTot = 89;
inline constexpr int PercMaggIva = 103;
inline constexpr int PercMaggUnc = 110;
inline constexpr int MaggiorTotal = 124;
inline constexpr int IIAccCM = 138;
inline constexpr int IIAccCED = 145;
inline constexpr int IIAccIRPEF = 152;
inline constexpr int IIAccIVS = 166;
inline constexpr int IIAccRR = 173;
inline constexpr int IIAccRM = 180;
inline constexpr int IIAccTE = 187;
inline constexpr int IIAccIVIE = 194;
inline constexpr int IIAccIVAFE = 201;
inline constexpr int IIAccRM32 = 208;
inline constexpr int TabDescrRat = 1978;      // 60
inline constexpr int LunghezzaDescrizione = 60;
inline constexpr int LunghezzaCodaTabella = 70;  // cleared together when the table has no record
// the extension
inline constexpr int SaldoIva = 2048;         // the VAT balance as collected, before its surcharge
inline constexpr int DataSc1 = 2055;          // due date of instalment 1
inline constexpr int NumRateMax = 2059;       // 2: the plan's number of instalments
inline constexpr int AbilPrIIAcc = 2067;      // not blank: the deferral of the second advance may be chosen
inline constexpr int ExImpIIAcc = 2068;       // "X": second advances already in F24 delegations
}  // namespace riep

// ---- the instalment buffer ------------------------------------------------------------------------
namespace rata {
inline constexpr int ImpTotGen1 = 1985;       // the instalment's total to pay
inline constexpr int PercRata = 1999;         // its interest percentage
inline constexpr int DataScad = 2027;         // its due date (empty: not used)
inline constexpr int Seconda = 2048;          // the second record, with its own key
inline constexpr int LetteraSecondaRecord = Seconda + Lettera;
}  // namespace rata

// ---- a debt line nn (1-72): offsets in the summary and in the instalment buffer ------------------
constexpr int Deb(int n) { return 243 + 7 * (n - 1); }       // QRTDEB_nn, the debt
constexpr int Maggior(int n) { return 768 + 7 * (n - 1); }   // QRTMAGGIOR_nn, its surcharge
constexpr int Totale(int n) { return 1293 + 7 * (n - 1); }   // QRTTOTALE_nn
constexpr int NRat(int n) { return 1818 + 2 * (n - 1); }     // QRTNRAT_nn, its instalments
constexpr int ImpDeb(int n) { return 2073 + 7 * (n - 1); }   // QRTIMP_nn, the debt again
constexpr int Rata(int n) { return 74 + 7 * (n - 1); }       // QRTRATA_nn, the debt's share
constexpr int Magg(int n) { return 620 + 7 * (n - 1); }      // QRTMAGG_nn, the surcharge's share
constexpr int Int(int n) { return 1166 + 7 * (n - 1); }      // QRTINT_nn, the interest
constexpr int Vers(int n) { return 2605 + 7 * (n - 1); }     // QRTVERS_nn, the amount to pay
// The debt line of a QRTNRAT_nn offset.
constexpr int LineaDaNRat(int offset) { return (offset - NRat(1)) / 2 + 1; }
inline constexpr int LineaIva = 1;  // the VAT balance, the one line with rules of its own

// ---- the instalment table record ("/usr/diz4/tabrx") ---------------------------------------------
namespace tab {
inline constexpr char TipoRecord = 'A';
inline constexpr int Codice = 1;              // 2
inline constexpr int Descrizione = 3;         // 60
constexpr int Data(int k) { return 73 + 4 * k; }        // k = 0-8
inline constexpr int FlagMagg = 183;
constexpr int Percentuale(int k) { return 184 + 7 * k; }  // k = 0-8
inline constexpr int NumeroScadenze = 9;
}  // namespace tab

// ---- "/usr/base/cotribu" -------------------------------------------------------------------------
namespace cotribu {
inline constexpr int Codice = 1;              // 2: the tax code as an integer
inline constexpr int Rateizzabile = 58;       // "X": follows the plan's single count
}  // namespace cotribu

// ---- quadro RR ("/usr/diz4/qr") and its prospect ("/usr/diz4/qrpros") ----------------------------
namespace rr {
inline constexpr char Sezione1 = '1';
inline constexpr int Sezione = 17;
inline constexpr int Numero = 18;             // 2
inline constexpr int Categoria = 24;          // the section's category
inline constexpr int LunghezzaChiaveSezione = 20;
inline constexpr int RigaProspetto = 20;      // 2: the prospect row
inline constexpr int Collaboratore = 24;      // 16: the collaborator's tax code
// The record of section "3", number 1: the second advance as the quadro shows it and as computed.
inline constexpr int SecondoAcconto = 125;          // QR3IIACC
inline constexpr int SecondoAccontoCalcolato = 97;  // QR3IIACCCALC
}  // namespace rr

// ---- the second advances of the other quadri ----------------------------------------------------
// Each pair: the amount the summary takes first and the one it falls back on when that is empty
// (...Riserva). The quadri's fields are made from their descriptors at build time.
// Quadro RM ("/usr/diz4/qm", section "2", number 1): the separate-taxation advance and that of RM32.
namespace rm = ::quadri::rm;
// Quadro RQ ("/usr/diz4/qrq", section "1", number 0): the ethical tax's advance.
namespace rq = ::quadri::rq;
// Quadro LC ("/usr/diz4/qlc", row 0 of the declarant): the flat-rate rent tax's advance.
namespace lc = ::quadri::lc;
// Quadro RW ("/usr/diz4/qw", section "2", number 1): the IVIE and IVAFE advances; the quadro's
// descriptor lays no field of that record's amounts, so they are named by what they hold.
namespace rw {
inline constexpr int SecondoAccontoIVIE = 604, SecondoAccontoIVIERiserva = 583;
inline constexpr int SecondoAccontoIVAFE = 372, SecondoAccontoIVAFERiserva = 351;
}  // namespace rw

// ---- the IVS records ("/usr/diz4/qivs") ------------------------------------------------------------
// Held in a 4096-byte buffer; bytes 2048-4095 are the back end's work area, never stored. Each
// field of the calculation record bears the name its descriptor gives it, the one the IVS quadro
// and the adaptation use.
namespace ivs {
inline constexpr int LunghezzaBuffer = 4096;
inline constexpr int LunghezzaChiave = 19;    // letter, tax code, bytes 17-18
inline constexpr char Titolare = 'A';          // the subject's record
inline constexpr char Variazione = 'B';        // its variation record
inline constexpr char MovimentoTitolare = '1';
inline constexpr char MovimentoVariazione = '2';
// The fields of the calculation record the plan reads and writes, by the names the record's
// descriptor gives them (campi_generati/rd4quaiv_2.h): the months (their sum, 1-11, updates "B"),
// the credits and the parts of the "RR1", MC and EC lines, the instalment counts, the advances
// (the amounts as paid when not empty) and the work area of the three amounts of the movement
// record (bytes 2048-4095 are never stored).
using ::ivs::Categoria;                    // "2" artisan, "3" trader
using ::ivs::CodiceFiscaleTitolare;        // 16: a collaborator's holder
using ::ivs::CopiaCreditoMinimale;
using ::ivs::CopiaCreditoMinimaleUsato;
using ::ivs::CreditoDaUtilizzare;          // the subject's part of the EC credit
using ::ivs::CreditoEccedenza;             // the contribution in credit
using ::ivs::CreditoMinimale;
using ::ivs::CreditoMinimaleCompensabile;  // the subject's part of the MC credit
using ::ivs::CreditoMinimaleUsato;
using ::ivs::CreditoRimborso;              // the credit to be refunded
using ::ivs::DebitoIVSI;
using ::ivs::DebitoRR1;
using ::ivs::EccedenzaVersamentoSaldo;     // the balance paid in excess
using ::ivs::IIAccontoIVS;                 // part of the second IVS advance
using ::ivs::MCCompensato;
using ::ivs::Mesi50;
using ::ivs::MesiOrd;
using ::ivs::MesiU21;
using ::ivs::Movimento1;
using ::ivs::Movimento2;
using ::ivs::Movimento3;
using ::ivs::NRateIVSI;                    // 2
using ::ivs::NRateRR1;                     // 2
using ::ivs::Posizione;                    // "T" the holder, "C" a collaborator
using ::ivs::PrimoAcconto;
using ::ivs::PrimoAccontoVersato;          // taken when not empty
using ::ivs::RateManuali;                  // "S": the record and its movement are not written
using ::ivs::SaldoEccedenza;               // the subject's part of the "RR1" balance
using ::ivs::SecondoAcconto;
using ::ivs::SecondoAccontoVersato;        // taken when not empty
using ::ivs::VariazioneCategoria;          // "S": the variation record is updated too
// Instalment k (1-7) of a line: the shares of the debt, of the surcharge and of the interest.
constexpr int TernaRR1(int k) { return 1378 + 21 * (k - 1); }
constexpr int TernaIVSI(int k) { return 1525 + 21 * (k - 1); }
constexpr int DataRata(int k) { return 1812 + 4 * (k - 1); }
inline constexpr int LunghezzaTerne = 294;    // the 14 triples
inline constexpr int LunghezzaDate = 28;      // the seven dates
// The movement record ("1", "2"): its three amounts.
inline constexpr int MovimentoImporto1 = 19, MovimentoImporto2 = 26, MovimentoImporto3 = 33;
}  // namespace ivs

}  // namespace rat02
