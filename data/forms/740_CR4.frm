# Quadro CR4, row CR16: the credit for the fees of assisted negotiation and arbitration.
FORM 740_CR4
TITOLO Quadro CR4 - Crediti d'imposta - Sezione IV
LUNGHEZZA 4096
NUMERO CRNUM2
PAGINA Rigo CR16
TESTO CR16 Credito d'imposta per negoziazione e arbitrato
CAMPO QCR6CREDITOANNO 0
CAMPO QCR6COMPF24 0
CAMPO CR4RESIDUO 0
CAMPO CR4COMPF24 0
