# Quadro CR5, row CR31: the other credits by code; the columns a code does not have are
# closed (cases 20001-20006).
FORM 740_CR5
TITOLO Quadro CR5 - Crediti d'imposta - Sezione V
LUNGHEZZA 4096
PAGINA Rigo CR31
CAMPO QCR8CODICE 0 Codice
CAMPO QCR8RESIDUOAP1 20004 Residuo della precedente dichiarazione
CAMPO QCR8CREDITSPETT 20003 Credito spettante
CAMPO CR5IMP0044 20002 Credito anno
CAMPO QCR8DICUIF24 20001 Di cui compensato in F24
CAMPO CR5IMP0072 20005 Altro importo
