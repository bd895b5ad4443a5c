# Quadro RA, the declarant's totals record (row RA23) that the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RA2
TITOLO Quadro RA - Totali
PAGINA Totali
TESTO Totali (rigo RA23)
RIGO RA23
CAMPO RAIMP0065 0
CAMPO RAIMP0230 0
CAMPO RAIMP0076 0
FINERIGO
