# Quadro CR1: the record of section 2 of quadro CR, which holds the rows of one value each.
# Byte 26 'N' lets the library compute the row totals of the credits carried from the previous
# return (case 13042 closes the totals then, 13041 closes the amounts they come from while the
# user computes them himself, except CR8); 13010, 13041, 13042 and 13051 recompute the totals
# after a change; 13060 checks the F24 tax code.
FORM 740_CR1
TITOLO Quadro CR1 - Crediti d'imposta - Sezione I
LUNGHEZZA 4096
PAGINA Prima casa, canoni, occupazione
TESTO CR7 Credito d'imposta per il riacquisto della prima casa
CAMPO CR1IMP0028 0
CAMPO CR1IMP0035 0
CAMPO QCRPRIMACF24 0
CAMPO CR1IMP0049 13041
TESTO CR9 Credito d'imposta per l'incremento dell'occupazione
CAMPO CR1IMP0063 0
CAMPO CR1IMP0077 0
PAGINA Prima casa under 36, cultura, videosorveglianza
TESTO CR13 Credito d'imposta per l'acquisto della prima casa under 36
CAMPO CR1IMP0265 0
CAMPO CR1IMP0230 0
CAMPO CR1IMP0237 0
CAMPO CR1IMP0437 0
TESTO CR14 Credito d'imposta per le erogazioni liberali a sostegno della cultura
CAMPO CR1IMP0324 0
CAMPO CR1IMP0339 0
CAMPO CR1IMP0346 0
CAMPO CR1IMP0381 0
CAMPO CR1IMP0353 0
CAMPO QCSCHBONRAT1I 0
TESTO CR17 Credito d'imposta per la videosorveglianza
CAMPO CR1IMP0444 0
CAMPO QCVIDSORVDICUI 0
PAGINA Crediti dalla precedente dichiarazione
CAMPO CR1CALCOLO 13010
TESTO Rigo CR30
CAMPO CR1IMP0092 0
CAMPO CR1IMP0099 13051
CAMPO CR1IMP0106 13051
CAMPO QCR10DICUI1 13041
CAMPO CR1IMP0199 13041
CAMPO CR1IMP0113 13042
CAMPO CR1IMP0120 13042
TESTO Altro credito residuo
CAMPO CR1IMP0135 0
CAMPO CR1IMP0142 13051
CAMPO CR1IMP0149 13051
CAMPO CR1IMP0244 13041
CAMPO CR1IMP0251 13041
CAMPO CR1IMP0156 13042
CAMPO CR1IMP0163 13042
CAMPO CR1CODTRIB 13060
