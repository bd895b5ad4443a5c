# Quadro RR, the section-I record of a module. No computation library drives it: every case code
# is 0.
FORM 740_RR1
TITOLO Quadro RR1 - Contributi previdenziali - Sezione I
NUMERO QRNUQUA
PAGINA Sezione I
CAMPO QR1CATEGORIA 0 RR1 Categoria (2 artigiani, 3 commercianti)
