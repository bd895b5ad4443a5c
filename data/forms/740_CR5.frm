# Quadro CR5, row CR31: the other credits by code; the columns a code does not have are closed
# (cases 20001-20006), and so is the F24 tax code for the codes that are not paid through F24
# (13060, which also checks the tax code typed).
FORM 740_CR5
TITOLO Quadro CR5 - Crediti d'imposta - Sezione V
LUNGHEZZA 4096
NUMERO CRNUM2
PAGINA Rigo CR31
TESTO CR31 Altri crediti d'imposta
CAMPO QCR8CODICE 0
CAMPO QCR8CREDITSPETT 20003
CAMPO QCR8RESIDUOAP1 20004
CAMPO CR5IMP0044 20002
CAMPO QCR8DICUIF24 20001
CAMPO CR5IMP0065 20006
CAMPO CR5IMP0072 20005
CAMPO CR5CODTRIB 13060
