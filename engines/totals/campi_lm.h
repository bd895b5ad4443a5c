#pragma once
// The fields of quadro LM that the RN engine reads, each named after its descriptor field, so a
// reader finds it in the layout. The key bytes (type, tax code, section, numbers) are those of
// every quadro record.

// Quadro LM, section "1", module 1 (layout RD4QCM02 of "rd4qcm02"): the tax credits set against
// the substitute tax, which RN takes off the same credits it sets against IRPEF, and the RU
// credits used for the balance and the advances.
namespace rn::lm {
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
// description); the gathering copies these bytes, which no computation reads, where it always did.
inline constexpr int LMIMP0139 = 139;
}  // namespace rn::lm
