#pragma once
// Sections II to VI of quadro RU, recomputed in place on the RU quadro record: section II
// ("23"), section III ("76", company return of model kind 2), section IV (research, training,
// capital goods), section V ("99", one column per use slot) and the yearly use-limit check of
// section VI-C. Plain sums and differences: nothing is rounded, shown or returned; the caller
// saves the record. Under manual calculation (RUCALMAN other than "N") sections II, III and VI-C
// change nothing, section IV only clears the fields that lost their source, section V still
// recomputes its columns and keeps its totals.
class Record;
class cCodiceCredito;

void sbCalcolaSezione2RU(Record& oRecord, const cCodiceCredito& oCodice);
void sbCalcolaSezione3RU(Record& oRecord, const cCodiceCredito& oCodice);
// The row is not read.
void sbCalcolaSezione4RU(Record& oRecord, const cCodiceCredito* oCodice);
// The row's nCodiceTributo is the number of section V columns.
void sbCalcolaSezione5RU(Record& oRecord, const cCodiceCredito& oCodice);
void sbCalcolaLimiteUtilizzoRU(Record& oRecord);

namespace ru {
// The threshold of the section VI-C check and the yearly compensation ceiling, in euro.
inline constexpr double SogliaLimiteRU = 250000;
inline constexpr double TettoCompensazioneRU = 2000000;
}  // namespace ru
