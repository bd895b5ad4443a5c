# Quadro RK of the partnership return: one record per row (section "1"), numbered at 18.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_RK
TITOLO Quadro RK
NUMERO QUNUQUA
PAGINA Quadro RK
CAMPO QMOCCU 0 Occupazione (X)
