# Quadro RA, land: one record per land (kind "A", numbered at 17), and the declarant's totals
# record (kind "X", number 0) that the RN computation and the expenses engine read.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RA
TITOLO Quadro RA - Redditi dei terreni
NUMERO QUNUQUA
PAGINA Terreni
TESTO Redditi dei terreni (righi RA1-RA22, un record per terreno)
RIGO RA1
CAMPO RAIMP0217 0
CAMPO RATXT0204 0
CAMPO RAIMP0228 0
CAMPO RANUM0215 0
CAMPO RAIMP0239 0
CAMPO RAIMP0250 0
CAMPO RAFLAG0206 0
CAMPO RAFLAG0202 0
FINERIGO
TESTO Ubicazione e periodo di possesso
CAMPO RATXT0021 0
CAMPO RATXT0025 0
CAMPO RATXT0110 0
RIGO Possesso
CAMPO RADATA0360 0
CAMPO RADATA0364 0
CAMPO RADATA0207 0
FINERIGO
RECORD Totali (rigo RA23)
FISSI 0:X 17:@0
LAYOUT 1
PAGINA Totali
TESTO Totali (rigo RA23)
RIGO RA23
CAMPO RAIMP0065 0
CAMPO RAIMP0230 0
CAMPO RAIMP0076 0
FINERIGO
