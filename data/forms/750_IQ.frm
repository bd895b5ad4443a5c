# Quadro IQ of the partnership return, its regional rows: one record per row (section "1"),
# numbered at 18. A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_IQ
TITOLO Quadro IQ - Ripartizione regionale
NUMERO QUNUQUA
PAGINA Ripartizione regionale
CAMPO QRQPCODREG 0 Codice regione
