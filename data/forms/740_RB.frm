# Quadro RB, buildings: one record per building (kind "A", numbered at 17), and the declarant's
# totals record (kind "X", number 0) that the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RB
TITOLO Quadro RB - Redditi dei fabbricati
NUMERO QUNUQUA
PAGINA Fabbricati
TESTO Redditi dei fabbricati (righi RB1-RB8, un record per fabbricato)
RIGO RB1
CAMPO RBIMP0176 0 col. 1 Rendita catastale
CAMPO RBTXT0310 0 col. 2 Utilizzo
CAMPO RBNUM0187 0 col. 3 Giorni
CAMPO RBIMP0189 0 col. 4 Possesso %
CAMPO RBIMP0357 0 col. 6 Canone di locazione
CAMPO RBFLAG0312 0 col. 7 Casi particolari
CAMPO RBTXT0061 0 col. 9 Codice comune
CAMPO RBFLAG0461 0 col. 12 Casi particolari IMU
FINERIGO
TESTO Ubicazione, dati catastali e periodo di possesso
CAMPO RBTXT0021 0 Comune
CAMPO RBTXT0065 0 Provincia
CAMPO RBTXT0226 0 Categoria catastale
RIGO Possesso
CAMPO RBDATA0299 0 dal
CAMPO RBDATA0303 0 al
FINERIGO
RECORD Totali (rigo RB10)
FISSI 0:X 17:@0
LAYOUT 1
PAGINA Totali
TESTO Totali (rigo RB10)
RIGO RB10
CAMPO RBIMP0021 0 col. 1 Imponibile (tassazione ordinaria)
CAMPO RBIMP0672 0 col. 2 Abitazione principale
CAMPO RBIMP0209 0 col. 3 Cedolare secca 21%
CAMPO RBIMP0220 0 col. 4 Cedolare secca 10%
FINERIGO
