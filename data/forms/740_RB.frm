# Quadro RB, buildings: one record per building (kind "A", numbered at 17), and the declarant's
# totals record (kind "X", number 0) that the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RB
TITOLO Quadro RB - Redditi dei fabbricati
NUMERO QUNUQUA
PAGINA Fabbricati
TESTO Redditi dei fabbricati (righi RB1-RB8, un record per fabbricato)
RIGO RB1
CAMPO RBIMP0176 0
CAMPO RBTXT0310 0
CAMPO RBNUM0187 0
CAMPO RBIMP0189 0
CAMPO RBIMP0357 0
CAMPO RBFLAG0312 0
CAMPO RBTXT0061 0
CAMPO RBFLAG0461 0
FINERIGO
TESTO Ubicazione, dati catastali e periodo di possesso
CAMPO RBTXT0021 0
CAMPO RBTXT0065 0
CAMPO RBTXT0226 0
RIGO Possesso
CAMPO RBDATA0299 0
CAMPO RBDATA0303 0
FINERIGO
RECORD Totali (rigo RB10)
FISSI 0:X 17:@0
LAYOUT 1
PAGINA Totali
TESTO Totali (rigo RB10)
RIGO RB10
CAMPO RBIMP0021 0
CAMPO RBIMP0672 0
CAMPO RBIMP0209 0
CAMPO RBIMP0220 0
FINERIGO
