#pragma once
// The fields of the income quadri that the IVS record, quadro RQ, the losses prospect and the
// State-aid gathering read. Offsets
// are 0-based bytes of each quadro's record; amounts 7 bytes, marks one character.

namespace quadri {

// The key most quadro archives share: the kind, the tax code (16 characters), the section
// (QQTRSEZ) and the module number (QUNUQUA, a 2-byte integer).
namespace chiave {
inline constexpr int Tipo = 0, CodiceFiscale = 1, Sezione = 17, Modulo = 18;
inline constexpr int LunghezzaDichiarante = 17;  // the kind and the tax code
inline constexpr int Lunghezza = 20;
}  // namespace chiave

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
// What quadro RQ takes: a credit of code 17 or 20 adds its three amounts (51 is Importo above),
// a credit of section "E" of a year (2-byte integer) its amount; the records of section "3" and
// "5", module 1, their amounts. The section-I element of "rd4quaru" lays its description over
// 31-130 and no field of its other layouts starts at these places.
inline constexpr char CodiceRQ1[] = "17", CodiceRQ2[] = "20";
inline constexpr int CreditoRQ1 = 29, CreditoRQ2 = 40;
inline constexpr int AnnoSezioneE = 199, ImportoSezioneE = 63;
inline constexpr int Sezione3RQ1 = 1531, Sezione3RQ2 = 1542, Sezione3RQ3 = 1553;
inline constexpr int Sezione5RQ1 = 1166, Sezione5RQ2 = 1177;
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

// Quadro LM (descriptor "rd4qcm02"): the main record of section "1", module 1 (layout 0: the
// advantage regime's income and prior-year losses, the kind of activity and the holder's share of
// a family business, the regime) and the module records of section "2" (layout 3: the flat-rate
// regime, the same terms per module). A business is marked "Impresa" or "Impresa familiare"; the
// holder's share is blank when the business is not a family one.
namespace lm {
inline constexpr int Impresa = 61, ImpresaFamiliare = 62, Autonomo = 63;  // QCMFLAGIMP, QCMFLAGIMPFAM, QCMFLAGAUT
inline constexpr int Reddito = 247;                                        // QCMREDOPERD: LM6, income or loss
inline constexpr int PerditeLimitate = 289, PerditePiene = 296;           // QCMPERDPREG1, QCMPERDPREG2: LM9
inline constexpr int PerditeUsate = 303;                                  // QCMTOTPERDPREG
inline constexpr int RedditoDopoPerdite = 275;                            // QCMREDPERDIMSOS: LM10
inline constexpr int Percentuale = 205;                                   // QCMTOTPERTIT
// QCMREGIME: "1" advantage, "2" flat-rate ("2" with a reduction mark: the reduced contribution).
inline constexpr int Tipo = 590;
// The reduction marks of the flat-rate contribution: no field of the LM records holds them; these
// bytes are read where they always were.
inline constexpr int Riduzione1 = 25, Riduzione2 = 26, Riduzione3 = 27;
// The mark that sends the loss of the year to the prospect's second target: no field of the LM
// records holds it either (68 is QCMAZICONAD); read where it always was.
inline constexpr int PerditaSecondaColonna = 68;
// The RU credits the quadro used, which quadro RQ counts with those of RU and RN: the credits of
// articles 28 and 125 and those of the tourist rents, each for the balance and for the advances.
inline constexpr int CreditiRUSaldo = 20, CreditiRUAcconti = 27;              // QCM40C15SALIRP, QCM40C15ACCIRP
inline constexpr int CreditiRUAffittiSaldo = 34, CreditiRUAffittiAcconti = 41;  // QCM40C19SALIRP, QCM40C19ACCIRP
// The contributions paid of row LM7, column 1, and those the quadro carries into RP21.
inline constexpr int ContributiPagati = 254, ContributiRP21 = 387;      // QCMCONPREV1, QCMCONTRP
// The module records of section "2".
// QCMFLAGIMP2, QCMFLAGAUT2, QCMFLAGIMPFAM2.
inline constexpr int RigaImpresa = 27, RigaAutonomo = 28, RigaImpresaFamiliare = 29;
inline constexpr int RigaPercentuale = 41;                                           // QCMTOTPERTIT2
// LM34 and LM37: column 1 (artisans and traders, the IVS base), column 3 or 5 (the totals), the
// limited and the full prior-year losses, LM38.
inline constexpr int RigaReddito = 246, RigaPerdite = 288;              // QCMREDOPERDFAC, QCMPERDPREGFAC
inline constexpr int RigaRedditoTotale = 260, RigaPerditeUsate = 316;   // QCMREDOPERDF, QCMTOTPERDPREGF
inline constexpr int RigaPerditeLimitate = 302, RigaPerditePiene = 309;  // QCMPERDPREG2F, QCMPERDPREG3F
inline constexpr int RigaRedditoDopoPerdite = 323;                      // QCMREDPERDIMSOF
inline constexpr int RigaContributiPagati = 267;                        // QCMCONPREV1F: LM35 col. 1
}  // namespace lm

// Quadro RN, the record "N" of return number 0: the income the IVS base reads.
namespace rn {
inline constexpr int NumeroDichiarazione = 17;  // 2-byte integer
inline constexpr int Tipo = 19;
inline constexpr int Reddito = 1620;
inline constexpr int Eccedenza = 1072;  // RNIMP1072, what quadro RQ takes
inline constexpr int CreditoAcconti = 90;  // QNCREDDIMACC
// After the computation: the Campione d'Italia income and its reduction, the ZES reduction.
inline constexpr int RedditoCampione = 2013, RiduzioneCampione = 1131, RiduzioneZes = 2419;
}  // namespace rn

// Quadro RS's total record of the ZES aid (section "M", number 1): the two RS493 columns.
namespace rs {
inline constexpr int RS493Col1 = 22, RS493Col2 = 29;
}  // namespace rs

// Quadro DI ("rd4quadi"): the tax code of the row (4 characters; "4005" the one quadro RQ
// takes) and its columns 2 and 3 (QRDIMACRE; no field starts at 32 or 49).
namespace di {
inline constexpr int CodiceTributo = 32;
inline constexpr char Tributo4005[] = "4005";
inline constexpr int Colonna2 = 38, Colonna3 = 49;
}  // namespace di

// Quadro VE ("rd4quave"): the amount each kind of record gives to quadro RQ's total (no field
// starts at 150 of the kind "S" record), and last year's VE ("rd4precsez" layout 2) with its
// number at 17 (2-byte integer) and the amount RQ carries.
namespace ve {
inline constexpr int Importo = 467, ImportoTipoMinuscolo = 1048, ImportoTipoS = 150;  // VE0467, VE1048
inline constexpr int NumeroPrecedente = 17;
inline constexpr int ImportoPrecedente = 773;  // VE0773
}  // namespace ve

// Archive "/usr/diz4/qc": the records of section "1" with kind "3".
namespace qc {
inline constexpr int Sezione = 17, Tipo = 142, Importo = 58;
}  // namespace qc

}  // namespace quadri
