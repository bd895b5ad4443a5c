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
CAMPO CR2TIPO 0
CAMPO CR2IDENTIF 0
CAMPO QCR2RATE 14010
CAMPO QCR2NRATA 0
CAMPO QCR2TOTCRED 0
CAMPO CR2RATA 14020
CAMPO QCR2RESPRECDIC 14030
CAMPO CR2GIAINDICATO 1
