# The parameters of the return, one record per declarant. No computation library drives it: every
# case code is 0.
FORM 740_PAR
TITOLO Parametri
PAGINA Parametri
CAMPO PARREDDPROV 0 Quadro del reddito d'impresa prevalente (1 RE, 2 RF, 3 RG)
CAMPO PARDESCRPROV 0 Descrizione
