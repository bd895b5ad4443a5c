# Quadro RA, land: one record per land row.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RA
TITOLO Quadro RA - Redditi dei terreni
PAGINA Terreni
TESTO Redditi dei terreni (righi RA1-RA22)
CAMPO RATXT0021 0 RA1 Codice comune
CAMPO RATXT0025 0 RA1 Comune
CAMPO RATXT0110 0 RA1 Provincia
CAMPO RAIMP0217 0 RA1 col. 1 Reddito dominicale
CAMPO RATXT0204 0 RA1 col. 2 Titolo
CAMPO RAIMP0228 0 RA1 col. 3 Reddito agrario
CAMPO RANUM0215 0 RA1 col. 4 Giorni
CAMPO RAIMP0239 0 RA1 col. 5 Possesso %
CAMPO RAIMP0250 0 RA1 col. 6 Canone di affitto
CAMPO RAFLAG0206 0 RA1 col. 7 Casi particolari
CAMPO RAFLAG0202 0 RA1 col. 13 IMU non dovuta
TESTO Periodo di possesso
CAMPO RADATA0360 0 Possesso dal
CAMPO RADATA0364 0 Possesso al
CAMPO RADATA0207 0 Fine del possesso
