#pragma once
// Quadro LM, the advantage and flat-rate regimes (archive "/usr/diz4/qcm", descriptor "rd4qcm02").
// The key is that of every quadro record (engines/campi/chiave.h). Offsets are 0-based bytes;
// amounts 7 bytes, marks one character.
#include "engines/campi/chiave.h"

// Quadro LM (descriptor "rd4qcm02"): the main record of section "1", module 1 (layout 0: the
// advantage regime's income and prior-year losses, the kind of activity and the holder's share of
// a family business, the regime) and the module records of section "2" (layout 3: the flat-rate
// regime, the same terms per module). A business is marked "Impresa" or "Impresa familiare"; the
// holder's share is blank when the business is not a family one.
namespace quadri::lm {
inline constexpr int Impresa = 61, ImpresaFamiliare = 62, Autonomo = 63;  // QCMFLAGIMP, QCMFLAGIMPFAM, QCMFLAGAUT
inline constexpr int Reddito = 247;                                        // QCMREDOPERD: LM6, income or loss
inline constexpr int PerditeLimitate = 289, PerditePiene = 296;           // QCMPERDPREG1, QCMPERDPREG2: LM9
inline constexpr int PerditeUsate = 303;                                  // QCMTOTPERDPREG
inline constexpr int RedditoDopoPerdite = 275;                            // QCMREDPERDIMSOS: LM10
inline constexpr int Percentuale = 205;                                   // QCMTOTPERTIT
// The second advance: as typed, and as computed (taken when the typed one is empty).
inline constexpr int QCMSECRATAI = 418, QCMSECRATAV = 397;
// QCMREGIME: "1" advantage, "2" flat-rate ("2" with a reduction mark: the reduced contribution).
inline constexpr int Tipo = 590;
// "Perdite illimitate": the loss of the year may be carried forward without limit, so the losses
// prospect takes it as a loss of the second target.
inline constexpr int PerditaSecondaColonna = 73;  // QCMFLAGPERILL
// The RU credits the quadro used, which quadro RQ counts with those of RU and RN: the credits of
// articles 28 and 125 and those of the tourist rents, each for the balance and for the advances.
inline constexpr int CreditiRUSaldo = 20, CreditiRUAcconti = 27;              // QCM40C15SALIRP, QCM40C15ACCIRP
inline constexpr int CreditiRUAffittiSaldo = 34, CreditiRUAffittiAcconti = 41;  // QCM40C19SALIRP, QCM40C19ACCIRP
// The contributions paid of row LM7, column 1, and those the quadro carries into RP21.
inline constexpr int ContributiPagati = 254, ContributiRP21 = 387;      // QCMCONPREV1, QCMCONTRP
// The tax credits set against the substitute tax, which RN takes off the same credits it sets
// against IRPEF (section "1", module 1).
inline constexpr int QCMCREDICINT = 474;
inline constexpr int QCMABRUZZOALTRI = 516, QCMABRUZZOPRINC = 523;      // Abruzzo earthquake: other buildings, main home
inline constexpr int QCMCREIMPPRCASA = 530, QCMCREIMPEST = 537;         // repurchase of the first home, income abroad
inline constexpr int QCMCREIMPFONCOM = 544, QCMCREIMPSCU = 551;         // mutual funds, school bonus
inline constexpr int QCMCREIMPFONPEN = 558, QCMCREMEDIA = 565;          // pension fund advances restored, mediation
inline constexpr int QCMCREIMPNEGARB = 572, QCMCREIMPCULT = 592;        // negotiation and arbitration, culture
inline constexpr int QCMCREIMPALT = 599, QCMCREIMPVIDSOR = 606;         // other credits, video surveillance
inline constexpr int QCMCRESPORT = 613, QCMCREIMPBONIF = 620;           // sports facilities, environmental clean-up
inline constexpr int QCMMONOP = 627, QCMCREIMPCASA36 = 634;             // scooters and mobility, first home under 36
inline constexpr int QCMCREIMPSANI = 641, QCMCREIMPDEPACQ = 648;        // sanitisation, water purifiers
inline constexpr int QCMCREIMPSOCBON = 655, QCMCREIMPSISACC = 662;      // social bonus, storage systems
inline constexpr int QCMCREIMPITSA60 = 669, QCMCREIMPITSA30 = 676;      // ITS Academy gifts at 60% and 30%
inline constexpr int QCMCREIMPATTFIS = 683;                             // adapted physical activity
// Not a field of the descriptor: no LM panel writes this amount (it falls inside the activity's
// description); the RN gathering copies these bytes, which no computation reads, where it always did.
inline constexpr int LMIMP0139 = 139;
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
}  // namespace quadri::lm
