# The partnership return's parameters: one record per declarant (section "1", module 1).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_PAR
TITOLO Parametri della dichiarazione
PAGINA Parametri
CAMPO PARREDDPROV 0 Quadro del reddito prevalente (1 RE, 2 RF, 3 RG)
CAMPO PARDESCRPROV 0 Descrizione
