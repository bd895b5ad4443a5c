# Quadro CR2, row CR10: the instalments of a credit. For kind '1' the instalment plan is closed
# and blanked (case 14010), for kind '2' the residue of the previous return is closed and
# cleared (14030).
FORM 740_CR2
TITOLO Quadro CR2 - Crediti d'imposta - Sezione II
LUNGHEZZA 4096
PAGINA Rigo CR10
CAMPO CR2TIPO 0 Tipo (1 o 2 - Altri immobili)
CAMPO CR2IDENTIF 0 Identificativo
CAMPO QCR2RATE 14010 Rateazione (1 cinque anni, 2 dieci anni)
CAMPO QCR2TOTCRED 0 Totale credito
CAMPO QCR2NRATA 0 Numero rata
CAMPO CR2RATA 14020 Rata annuale
CAMPO QCR2RESPRECDIC 14030 Residuo della precedente dichiarazione
