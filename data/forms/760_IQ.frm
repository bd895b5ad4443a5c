# Quadro IQ of the company return: one record per region of the territorial distribution of the
# value of production, numbered at 18. A plain quadro: every case code is 0.
FORM 760_IQ
TITOLO Quadro IQ - Ripartizione territoriale del valore della produzione
NUMERO QUNUQUA
PAGINA Ripartizione
RIGO Regione
CAMPO QRQPCODREG 0 col. 1 Codice regione
CAMPO QRQPVALPROD 0 col. 2 Valore della produzione
CAMPO QRQPALIQUOTA 0 col. 3 Aliquota
CAMPO QRQPIMPOSTA 0 col. 4 Imposta
FINERIGO
