# Quadro RB, the declarant's totals record (row RB10) that the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RB2
TITOLO Quadro RB - Totali
PAGINA Totali
TESTO Totali (rigo RB10)
RIGO RB10
CAMPO RBIMP0021 0
CAMPO RBIMP0672 0
CAMPO RBIMP0209 0
CAMPO RBIMP0220 0
FINERIGO
