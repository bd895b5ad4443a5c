#pragma once
// Section I of quadro RU: the recomputation of one credit element from its input fields, under
// the rules of its catalogue row and of the open return's model kind. Works on the element's
// record in memory; saving it is the caller's business.
class Record;
class Dichiarazione;
class cCodiceCredito;

// Recomputes the element in place. Automatic calculation (RUCALMAN "N") overwrites the totals
// and the residuals; manual calculation keeps them as typed and still makes the moves that hold
// in any mode (second-half slots of "3L"/"2L", "C4" totals into slots, F24 uses of the six-slot
// credits, per-slot residuals, instalments, the accounting marker). For "L3", "2L" and "3L"
// under automatic calculation the section IV variation is read from oRecordQuadroRU (no quadro
// record: no variation).
void sbCalcolaSezione1RU(Record& oElemento, const cCodiceCredito& oCodice,
                         Dichiarazione* oDichiarazione);

// The per-slot part of the computation for a credit split into use slots (nCodiceTributo 1 to
// 999). Only sbCalcolaSezione1RU calls it.
void sbCalcolaPeriodiSezione1RU(Record& oElemento, const cCodiceCredito& oCodice,
                                Dichiarazione* oDichiarazione);

namespace ru {
// The rule of the partnership return: model kind 1, a code other than "H8", and both
// nfTrasferito and nfCeduto1 set. Under it the ceded amount of column 1 is derived.
bool RegolaCedutoSP(const cCodiceCredito& oCodice, short nModello);
// The ceded-column codes: column 1 always reduces the available credit of a single-code credit
// ("N2" only in the company return of model kind 2).
bool CodiceColonnaCeduta(const cCodiceCredito& oCodice, short nModello);
}  // namespace ru
