# Quadro CR: the parent of forms CR1 to CR5 opens on the first form, the record of section 2
# (CR1's layout and record; the other forms open from their own rows of the chooser). The fields
# and case codes are CR1's.
FORM 740_CR
TITOLO Quadro CR - Crediti d'imposta
LUNGHEZZA 4096
LAYOUT 1
FISSI 17:2 18:@1 20:@1
PAGINA Prima casa, canoni, occupazione
TESTO CR7 Credito d'imposta per il riacquisto della prima casa
CAMPO CR1IMP0028 0 CR7 col. 1 Residuo precedente dichiarazione
CAMPO CR1IMP0035 0 CR7 col. 2 Credito anno 2022
CAMPO QCRPRIMACF24 0 CR7 col. 3 di cui compensato nel Mod. F24
CAMPO CR1IMP0049 13041 CR8 Credito d'imposta per canoni di locazione non percepiti
TESTO CR9 Credito d'imposta per l'incremento dell'occupazione
CAMPO CR1IMP0063 0 CR9 col. 1 Residuo precedente dichiarazione
CAMPO CR1IMP0077 0 CR9 col. 2 di cui compensato nel Mod. F24
PAGINA Prima casa under 36, cultura, videosorveglianza
TESTO CR13 Credito d'imposta per l'acquisto della prima casa under 36
CAMPO CR1IMP0265 0 CR13 col. 1 Residuo precedente dichiarazione
CAMPO CR1IMP0230 0 CR13 col. 2 Credito anno 2022
CAMPO CR1IMP0237 0 CR13 col. 3 di cui compensato nel Mod. F24
CAMPO CR1IMP0437 0 CR13 col. 4 Credito utilizzato in atti e dichiarazioni
TESTO CR14 Credito d'imposta per le erogazioni liberali a sostegno della cultura
CAMPO CR1IMP0324 0 CR14 col. 1 Erogazioni liberali 2022
CAMPO CR1IMP0339 0 CR14 col. 2 Rata credito 2020
CAMPO CR1IMP0346 0 CR14 col. 3 Rata credito 2021
CAMPO CR1IMP0381 0 CR14 col. 4 Residuo precedente dichiarazione
CAMPO CR1IMP0353 0 CR14 col. 5 Erogazioni da ripartire in tre quote
CAMPO QCSCHBONRAT1I 0 CR15 col. 1 Credito
TESTO CR17 Credito d'imposta per la videosorveglianza
CAMPO CR1IMP0444 0 CR17 col. 1 Residuo precedente dichiarazione
CAMPO QCVIDSORVDICUI 0 CR17 col. 2 di cui compensato nel Mod. F24
PAGINA Crediti dalla precedente dichiarazione
CAMPO CR1CALCOLO 13010 Calcolo automatico dei totali (S/N)
TESTO Rigo CR30
CAMPO CR1IMP0092 0 Residuo precedente dichiarazione (riportato)
CAMPO CR1IMP0099 13051 Residuo precedente dichiarazione
CAMPO CR1IMP0106 13051 Credito maturato
CAMPO QCR10DICUI1 13041 di cui compensato nel Mod. F24
CAMPO CR1IMP0199 13041 di cui utilizzato
CAMPO CR1IMP0113 13042 Totale utilizzato
CAMPO CR1IMP0120 13042 Residuo
TESTO Altro credito residuo
CAMPO CR1IMP0135 0 Residuo precedente dichiarazione (riportato)
CAMPO CR1IMP0142 13051 Residuo precedente dichiarazione
CAMPO CR1IMP0149 13051 Credito maturato
CAMPO CR1IMP0244 13041 di cui compensato nel Mod. F24
CAMPO CR1IMP0251 13041 di cui utilizzato
CAMPO CR1IMP0156 13042 Totale utilizzato
CAMPO CR1IMP0163 13042 Residuo
CAMPO CR1CODTRIB 13060 Codice tributo F24
