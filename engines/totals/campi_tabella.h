#pragma once
// The yearly IRPEF table record (archive 5 of the form environment, `RecTabellaIrpef`) as the
// computation reads it: the brackets, the amounts and thresholds of the detractions. All are
// 7-byte amounts at these byte offsets; the record has no layout of its own in the descriptor.
//
// A detraction by income has an amount at the upper band, an extra of the middle band and three
// income thresholds (its bands end at each), and a band with a fixed increase.
namespace rn::tabella {

// The brackets: the width and the rate (in per cent) of bracket i at + LunghezzaImporto * i; a
// zero rate ends them.
inline constexpr int NumeroScaglioni = 10;
inline constexpr int AmpiezzaScaglione = 353;
inline constexpr int AliquotaScaglione = 423;

// The spouse: five bands of an increase at + LunghezzaImporto * i.
inline constexpr int ConiugeBase = 1228;
inline constexpr int ConiugeExtraFasciaBassa = 1235;
inline constexpr int ConiugeSoglia = 1242;
inline constexpr int ConiugeAmpiezzaCalante = 1249;
inline constexpr int ConiugeTetto = 1256;
inline constexpr int NumeroFasceConiuge = 5;
inline constexpr int ConiugeFasciaDa = 1263;
inline constexpr int ConiugeFasciaA = 1298;
inline constexpr int ConiugeFasciaAumento = 1333;

// The children and the other dependants.
inline constexpr int FigliBase = 1368;
inline constexpr int FigliExtra = 1375;             // codes F, P, D, I
inline constexpr int FigliExtraDisabile = 1382;     // codes D, I
inline constexpr int FigliExtraOltreTre = 1389;
inline constexpr int FigliRedditoCoefficiente = 1396;
inline constexpr int FigliAumentoPerFiglio = 1403;  // for each child after the first
inline constexpr int FamigliaNumerosa = 1655;
inline constexpr int AltriFamiliariBase = 1410;
inline constexpr int AltriFamiliariRedditoCoefficiente = 1417;

// Employment.
inline constexpr int LavoroImportoAlto = 1424;
inline constexpr int LavoroExtraMedia = 1431;
inline constexpr int LavoroSoglia1 = 1438;
inline constexpr int LavoroSoglia2 = 1445;
inline constexpr int LavoroSoglia3 = 1452;
inline constexpr int LavoroImportoBasso = 1795;
inline constexpr int LavoroAumentoDa = 1802;
inline constexpr int LavoroAumentoA = 1809;
inline constexpr int LavoroAumento = 1816;

// Pensions.
inline constexpr int PensioneImportoAlto = 1599;
inline constexpr int PensioneExtraMedia = 1606;
inline constexpr int PensioneSoglia1 = 1613;
inline constexpr int PensioneSoglia2 = 1620;
inline constexpr int PensioneSoglia3 = 1627;
inline constexpr int PensioneAumentoDa = 1830;
inline constexpr int PensioneAumentoA = 1837;
inline constexpr int PensioneAumento = 1844;

// Other income.
inline constexpr int AltriRedditiImportoAlto = 1634;
inline constexpr int AltriRedditiExtraMedia = 1872;
inline constexpr int AltriRedditiSoglia1 = 1641;
inline constexpr int AltriRedditiSoglia2 = 1879;
inline constexpr int AltriRedditiSoglia3 = 1648;
inline constexpr int AltriRedditiAumentoDa = 1851;
inline constexpr int AltriRedditiAumentoA = 1858;
inline constexpr int AltriRedditiAumento = 1865;

// The rent detractions: two income limits and, per kind, the amount up to each.
inline constexpr int CanoniLimite1 = 1669;
inline constexpr int CanoniLimite2 = 1697;
inline constexpr int InquiliniFinoLimite1 = 1676;
inline constexpr int InquiliniFinoLimite2 = 1704;
inline constexpr int ConvenzionaleFinoLimite1 = 1683;
inline constexpr int ConvenzionaleFinoLimite2 = 1711;
inline constexpr int TrasferimentoFinoLimite1 = 1690;
inline constexpr int TrasferimentoFinoLimite2 = 1718;

}  // namespace rn::tabella
