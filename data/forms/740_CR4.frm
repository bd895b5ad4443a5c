# Quadro CR4, row CR16: the credit for the fees of assisted negotiation and arbitration.
FORM 740_CR4
TITOLO Quadro CR4 - Crediti d'imposta - Sezione IV
LUNGHEZZA 4096
NUMERO CRNUM2
PAGINA Rigo CR16
TESTO CR16 Credito d'imposta per negoziazione e arbitrato
CAMPO QCR6CREDITOANNO 0 CR16 col. 1 Credito (compenso)
CAMPO QCR6COMPF24 0 CR16 col. 2 di cui compensato nel Mod. F24
CAMPO CR4RESIDUO 0 CR16 col. 3 Residuo precedente dichiarazione
CAMPO CR4COMPF24 0 Totale compensato in F24 (deleghe)
