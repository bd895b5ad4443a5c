# Quadro RB, buildings: one record per building row.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RB
TITOLO Quadro RB - Redditi dei fabbricati
PAGINA Fabbricati
TESTO Redditi dei fabbricati (righi RB1-RB8)
CAMPO RBIMP0176 0 RB1 col. 1 Rendita catastale
CAMPO RBTXT0310 0 RB1 col. 2 Utilizzo
CAMPO RBNUM0187 0 RB1 col. 3 Giorni
CAMPO RBIMP0189 0 RB1 col. 4 Possesso %
CAMPO RBIMP0357 0 RB1 col. 6 Canone di locazione
CAMPO RBFLAG0312 0 RB1 col. 7 Casi particolari
CAMPO RBTXT0061 0 RB1 col. 9 Codice comune
CAMPO RBTXT0021 0 RB1 Comune
CAMPO RBTXT0065 0 RB1 Provincia
CAMPO RBFLAG0461 0 RB1 col. 12 Casi particolari IMU
TESTO Dati catastali e periodo
CAMPO RBTXT0226 0 Categoria catastale
CAMPO RBDATA0299 0 Possesso dal
CAMPO RBDATA0303 0 Possesso al
