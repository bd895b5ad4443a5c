# Quadro RB, buildings: one record per building row (RB1-RB8), numbered at 17.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RB1
TITOLO Quadro RB - Fabbricati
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
