#pragma once
// The fields of the income quadri that the IVS record and the State-aid gathering read. Offsets
// are 0-based bytes of each quadro's record; amounts 7 bytes, marks one character.

namespace quadri {

// Quadro RF, section "1", module 1: the business income before and after the losses, the
// reduction code, the two loss groups it has used and its own contribution amount.
namespace rf {
inline constexpr int RedditoLordo = 361, AltreDeduzioni = 642, Deduzioni = 368, Esclusi = 33;
inline constexpr int CodiceRiduzione = 749;  // the returning-worker code: "1", "2", "4"
inline constexpr int PerditePrimoGruppo = 686, PerditeSecondoGruppo = 693;
inline constexpr int Importo = 86;
inline constexpr int Reddito = 375;
// The amounts of the rows and codes the State-aid rows take over.
inline constexpr int RF55Cod67 = 1755, RF50Col4 = 1001, RF55Cod29 = 1022, RF55Cod71 = 672, RF55Cod77 = 679,
                     RF55Cod43 = 410;
}  // namespace rf

// Quadro RG, section "1", module 1: the same terms on its own offsets.
namespace rg {
inline constexpr int RedditoLordo = 335, Deduzioni = 363, Esclusi = 236;
inline constexpr int CodiceRiduzione = 80;
inline constexpr int PerditePrimoGruppo = 586, PerditeSecondoGruppo = 377;
inline constexpr int Importo = 94;
inline constexpr int RG22Cod35 = 1328, RG23Col4 = 770, RG10Cod3 = 742, RG10Cod26 = 1384, RG22Cod41 = 1431,
                     RG2907 = 1501, RG22Cod16 = 864;
}  // namespace rg

// Quadro RE, section "1", module 1: RE21 column 1, the returning-worker code and the income terms.
namespace re {
inline constexpr int RE21Col1 = 584, CodiceRientro = 610, RedditoLordo = 591, Deduzioni = 1464;
}  // namespace re

// Quadro RU, the credit records of section "1": the credit code and its amounts.
namespace ru {
inline constexpr int Codice = 25;  // 2 characters
inline constexpr int ImportoColonna1 = 62, Importo = 51, R3Col2 = 73, R3ColB2 = 1938;
}  // namespace ru

// Quadro RP ("/usr/diz4/qp"): the rows (number at 17, module at 19, kind at 21) and the main
// record "M"; RP80 rows ("<") with their code and amount unless marked, RP90 rows ("!") with
// their code, the main record's own RP80 code and amount, RP73 and the two RP91 amounts.
namespace rp {
inline constexpr int Numero = 17, Modulo = 19, Tipo = 21;  // 2-byte integers, a character
inline constexpr char RigaRP80 = '<', RigaRP90 = '!', Principale = 'M';
inline constexpr int RigaEsclusa = 22;  // "X"
inline constexpr int CodiceRigaRP80 = 72, ImportoRigaRP80 = 46, CodiceRigaRP90 = 74;  // codes 2-byte integers
inline constexpr int CodiceRP80 = 1027, ImportoRP80 = 1029, RP73 = 970, RP91Col1 = 1983, RP91Col2 = 1554;
}  // namespace rp

// The expenses library's prospect: the Campione d'Italia amount of each RP90 code.
namespace oneri {
constexpr int CampioneRP90(int codice) { return 2250 + 7 * codice; }
}  // namespace oneri

// Quadro RD, section "1", module 1.
namespace rd {
inline constexpr int Reddito = 863, Importo = 787;
inline constexpr int CodiceRientro = 794;
}  // namespace rd

// Quadro RH: the participations of sections 1 and 3 (counted when marked "S"), and the totals
// record of section "2", module 9999 with the losses used against them.
namespace rh {
inline constexpr int ModuloTotali = 9999;
inline constexpr int Segnata = 278;  // "S": the participation counts
inline constexpr int Reddito = 199, RedditoAlternativo = 372;
inline constexpr int CodiceRientro = 191;  // one digit
inline constexpr int PerditeAnnoUsate = 64, PerditeSecondoGruppo = 78, PerditePrimoGruppo = 293;
}  // namespace rh

// Quadro LM: section "1", module 1 (sections II and II-bis active, the income, its two loss
// groups and the percentage, the kind and the reduction marks) and the rows of section "2".
namespace lm {
inline constexpr int AttivaII = 31, AttivaIIBis = 251;
inline constexpr int Reddito = 61, PerditePrimoGruppo = 460, PerditeSecondoGruppo = 467, Percentuale = 216;
inline constexpr int Tipo = 590;  // "2" with a reduction mark: the reduced contribution
inline constexpr int Riduzione1 = 25, Riduzione2 = 26, Riduzione3 = 27;
inline constexpr int RigaII = 258, RigaIIBis = 275;
inline constexpr int RigaReddito = 230, RigaPerdite = 244, RigaPercentuale = 268;
}  // namespace lm

// Quadro RN, the record "N" of return number 0: the income the IVS base reads.
namespace rn {
inline constexpr int NumeroDichiarazione = 17;  // 2-byte integer
inline constexpr int Tipo = 19;
inline constexpr int Reddito = 1620;
// After the computation: the Campione d'Italia income and its reduction, the ZES reduction.
inline constexpr int RedditoCampione = 2013, RiduzioneCampione = 1131, RiduzioneZes = 2419;
}  // namespace rn

// Quadro RS's total record of the ZES aid (section "M", number 1): the two RS493 columns.
namespace rs {
inline constexpr int RS493Col1 = 22, RS493Col2 = 29;
}  // namespace rs

// Archive "/usr/diz4/qc": the records of section "1" with kind "3".
namespace qc {
inline constexpr int Sezione = 17, Tipo = 142, Importo = 58;
}  // namespace qc

}  // namespace quadri
