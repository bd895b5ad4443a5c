#pragma once
// Section I instalment quotas: for a credit whose catalogue row has an instalment plan
// (nAnnoInizioRateizzazione > 0), the quota grid of each tax-code index, the F24 uses charged
// against it oldest row first, and the credit usable in compensation RU1CSRAT_{i}.
class Record;
class Dichiarazione;
class cCodiceCredito;

// Recomputes the grid of the element in place. An index whose manual flag RU1INSMANRAT_{i} is
// set keeps its quotas and used parts; only its residuals and its usable credit are recomputed.
// For "2L" the investment amounts RU4INVEST1BS21 / RU4INVEST1BS212 are read from
// oRecordQuadroRU (no quadro record: 0).
void sbCalcolaRateSezione1RU(Record& oElemento, const cCodiceCredito& oCodice,
                             Dichiarazione* oDichiarazione);

namespace ru {
// The first coefficient of the goods not interconnected of "2L" for an investment amount.
double CoefficienteInvestimento2L(double dInvestimento);
}  // namespace ru
