# Quadro CR2, row CR10: the credit for the buildings struck by the Abruzzo earthquake, paid in
# yearly instalments. For kind '1' the instalment plan is closed and blanked (case 14010), for
# kind '2' the residue of the previous return is closed and cleared (14030); the yearly
# instalment is closed while byte 26 is 'N' (14020); the mark that col. 5 already stands in
# another element concerns a stored element only (case 1).
FORM 740_CR2
TITOLO Quadro CR2 - Crediti d'imposta - Sezione II
LUNGHEZZA 4096
NUMERO CRNUM2
PAGINA Rigo CR10
TESTO CR10 Credito d'imposta per immobili colpiti dal sisma in Abruzzo
CAMPO CR2TIPO 0 CR10 col. 1 Tipo (1 Abitazione principale, 2 Altri immobili)
CAMPO CR2IDENTIF 0 Identificativo dell'immobile
CAMPO QCR2RATE 14010 Rateazione (1 cinque anni, 2 dieci anni)
CAMPO QCR2NRATA 0 CR10 col. 2 N. rata
CAMPO QCR2TOTCRED 0 CR10 col. 3 Totale credito
CAMPO CR2RATA 14020 CR10 col. 4 Rata annuale
CAMPO QCR2RESPRECDIC 14030 CR10 col. 5 Residuo precedente dichiarazione
CAMPO CR2GIAINDICATO 1 Col. 5 già indicata in un altro elemento (X)
