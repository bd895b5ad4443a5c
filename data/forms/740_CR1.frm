# Quadro CR1: the first-home credit and the credits carried from last year's return. Byte 26
# 'N' lets the library compute the row totals (case 13042 closes them then, 13041 closes the
# amounts they come from when the user computes them himself); 13010, 13041, 13042 and 13051
# recompute the totals after a change; 13060 checks the F24 tax code.
FORM 740_CR1
TITOLO Quadro CR1 - Crediti d'imposta - Sezione I
LUNGHEZZA 4096
PAGINA Prima casa
CAMPO CR1CALCOLO 13010 Calcolo automatico dei totali (S/N)
CAMPO CR1IMP0028 0 Credito residuo della precedente dichiarazione
CAMPO CR1IMP0035 0 Credito d'imposta spettante
CAMPO QCRPRIMACF24 0 Credito utilizzato in F24
CAMPO CR1IMP0049 13041 Altri crediti
PAGINA Crediti dalla precedente dichiarazione
TESTO Rigo CR30
CAMPO CR1IMP0092 0 Residuo precedente dichiarazione
CAMPO CR1IMP0099 13051 Credito
CAMPO CR1IMP0106 13051 Credito maturato
CAMPO QCR10DICUI1 13041 Di cui compensato in F24
CAMPO CR1IMP0199 13041 Di cui utilizzato
CAMPO CR1IMP0113 13042 Totale utilizzato
CAMPO CR1IMP0120 13042 Residuo
TESTO Altro credito residuo
CAMPO CR1IMP0135 0 Residuo precedente dichiarazione
CAMPO CR1IMP0142 13051 Credito
CAMPO CR1IMP0149 13051 Credito maturato
CAMPO CR1IMP0244 13041 Di cui compensato in F24
CAMPO CR1IMP0251 13041 Di cui utilizzato
CAMPO CR1IMP0156 13042 Totale utilizzato
CAMPO CR1IMP0163 13042 Residuo
PAGINA Altri crediti
CAMPO CR1IMP0265 0 Credito prima casa under 36
CAMPO CR1IMP0324 0 Erogazioni liberali cultura
CAMPO CR1IMP0381 0 Credito residuo
CAMPO QCSCHBONRAT1I 0 CR15 col.1
CAMPO CR1IMP0444 0 CR17 col.1 residuo della precedente dichiarazione
CAMPO QCVIDSORVDICUI 0 CR17 col.2 utilizzato in F24
CAMPO CR1CODTRIB 13060 Codice tributo F24
