# Quadro RE, self-employment income: the main record of each module (section "1", numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RE
TITOLO Quadro RE - Redditi di lavoro autonomo
FISSI 17:1
NUMERO RE0018
PAGINA Lavoro autonomo
CAMPO QECOATT07 0
CAMPO QECODSTUDIO07 0
CAMPO QECAUESC3 0
CAMPO RE0610 0
TESTO Determinazione del reddito
CAMPO REIMP0418 0
CAMPO REIMP0350 0
