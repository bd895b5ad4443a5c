# Quadro NI of the company return: the record of section "1". A plain quadro: every case code is 0.
FORM 760_NI
TITOLO Quadro NI - Cessazione della tassazione di gruppo
PAGINA Quadro NI
RIGO NI1
CAMPO QNIREDDITO 0 col. 1 Reddito
CAMPO QNIPERDITE 0 col. 2 Perdite
CAMPO QNIIMPOSTA 0 col. 3 Imposta
FINERIGO
CAMPO QNICODFISCCONS 0 NI2 Codice fiscale della consolidante
