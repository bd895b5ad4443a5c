# Quadro CR3, row CR12: the reintegration of advances of pension funds. The figures of the F24
# delegations are closed while byte 2048 is 'N' (case 15030); the mark that col. 4 already
# stands in another element concerns a stored element only (case 1).
FORM 740_CR3
TITOLO Quadro CR3 - Crediti d'imposta - Sezione III
LUNGHEZZA 4096
NUMERO CRNUM2
PAGINA Rigo CR12
TESTO CR12 Credito d'imposta per la reintegrazione delle anticipazioni sui fondi pensione
CAMPO QCR3ANNOANT 0
CAMPO QCR3REINTEGRO 0
CAMPO QCR3SOMREINT 0
CAMPO QCRRESPRECDICIN 0
CAMPO QCR3CREDITO 0
CAMPO QCR3TOTALE 0
CAMPO CR3GIAINDICATO 1
PAGINA Deleghe F24
CAMPO CR3F24MODIF 0
CAMPO CR3IMP2069 15030
CAMPO CR3IMP2076 15030
CAMPO CR3COMPF24 15030
