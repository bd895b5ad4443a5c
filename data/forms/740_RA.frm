# Quadro RA, land: one record per land (kind "A", numbered at 17), and the declarant's totals
# record (kind "X", number 0) that the RN computation and the expenses engine read.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RA
TITOLO Quadro RA - Redditi dei terreni
NUMERO QUNUQUA
PAGINA Terreni
TESTO Redditi dei terreni (righi RA1-RA22, un record per terreno)
RIGO RA1
CAMPO RAIMP0217 0 col. 1 Reddito dominicale
CAMPO RATXT0204 0 col. 2 Titolo
CAMPO RAIMP0228 0 col. 3 Reddito agrario
CAMPO RANUM0215 0 col. 4 Giorni
CAMPO RAIMP0239 0 col. 5 Possesso %
CAMPO RAIMP0250 0 col. 6 Canone di affitto
CAMPO RAFLAG0206 0 col. 7 Casi particolari
CAMPO RAFLAG0202 0 col. 13 IMU non dovuta
FINERIGO
TESTO Ubicazione e periodo di possesso
CAMPO RATXT0021 0 Codice comune
CAMPO RATXT0025 0 Comune
CAMPO RATXT0110 0 Provincia
RIGO Possesso
CAMPO RADATA0360 0 dal
CAMPO RADATA0364 0 al
CAMPO RADATA0207 0 fine del possesso
FINERIGO
RECORD Totali (rigo RA23)
FISSI 0:X 17:@0
LAYOUT 1
PAGINA Totali
TESTO Totali (rigo RA23)
RIGO RA23
CAMPO RAIMP0065 0 col. 10 Reddito dominicale imponibile
CAMPO RAIMP0230 0 col. 11 Reddito dominicale non imponibile
CAMPO RAIMP0076 0 col. 12 Reddito agrario imponibile
FINERIGO
