# Quadro CR4, row CR16: the credit for negotiation and arbitration.
FORM 740_CR4
TITOLO Quadro CR4 - Crediti d'imposta - Sezione IV
LUNGHEZZA 4096
PAGINA Rigo CR16
CAMPO QCR6CREDITOANNO 0 Compenso
CAMPO QCR6COMPF24 0 Di cui compensato in F24
CAMPO CR4RESIDUO 0 Residuo
