# Quadro RN1: the first pair's records, 'N' (0-2047) and '1' (2048-4095), and the advances of
# the second pair, which the library copies into the first after each computation. The case
# codes are the library's field-skip rules: 100 the fields it computes while byte 272 is 'N'
# (they open when the user takes the quadro in hand, 'S'), 300 those a guard flag of their own
# opens, 400 the field rules (RN35, the credit against the advances), 600 the columns of RN61
# that its col. 1 opens, 1 the results never typed; every field the user leaves recomputes the
# quadro, whatever its code.
FORM 740_RN1
TITOLO Quadro RN1 - Determinazione dell'IRPEF - Sezione I
PAGINA Sezione I - Determinazione dell'IRPEF
TESTO RN1 Reddito complessivo
CAMPO RNIMP1044 100 RN1 col. 1 Reddito di riferimento per agevolazioni fiscali
CAMPO RNIMP0209 100 RN1 col. 2 Crediti per fondi comuni e per imposte estere
CAMPO RNIMP0540 100 RN1 col. 4 Perdite compensabili con crediti di colonna 2
CAMPO RNIMP0890 100 RN1 col. 5 Reddito complessivo
CAMPO RNIMP1698 100 RN2 Deduzione per abitazione principale
CAMPO RNIMP1187 100 RN3 Oneri deducibili
CAMPO RNIMP1201 300 RN4 Reddito imponibile
CAMPO RNIMP1002 300 RN5 Imposta lorda
TESTO RN6 Detrazioni per familiari a carico
CAMPO RNIMP1740 100 RN6 col. 1 Detrazione per coniuge a carico
CAMPO RNIMP1747 100 RN6 col. 2 Detrazione per figli a carico
CAMPO RNIMP1754 100 RN6 col. 3 Ulteriore detrazione per figli a carico
CAMPO RNIMP1917 100 RN6 col. 4 Detrazione per altri familiari a carico
TESTO RN7 Detrazioni per lavoro e pensione
CAMPO RNIMP1924 100 RN7 col. 1 Detrazione per redditi di lavoro dipendente
CAMPO RNIMP1852 100 RN7 col. 2 Detrazione per redditi di pensione
CAMPO RNIMP2027 100 RN7 col. 3 Detrazione per altri redditi
CAMPO RNIMP0547 100 RN8 Totale detrazioni per carichi di famiglia e lavoro
TESTO RN12 Detrazioni per canoni di locazione e affitto terreni
CAMPO RNIMP1838 100 RN12 col. 1 Totale detrazione
CAMPO RNIMP0456 100 RN12 col. 2 Detrazione fruita
CAMPO RNIMP0146 100 RN13 Detrazione oneri Sez. I quadro RP (19% e 26%)
CAMPO RNIMP1817 100 RN14 Detrazione oneri Sez. III-A quadro RP (recupero del patrimonio edilizio)
CAMPO RNIMP0400 100 RN15 Detrazione oneri Sez. III-C quadro RP
CAMPO RNIMP1670 100 RN17 Detrazione oneri Sez. IV quadro RP (risparmio energetico)
CAMPO RNIMP0617 100 RN19 col. 1 Residuo detrazione start-up Redditi 2020
CAMPO RNIMP2195 100 RN20 col. 1 Residuo detrazione start-up Redditi 2021
CAMPO RNIMP0561 100 RN21 col. 1 Detrazione investimenti start-up (Sez. VI quadro RP)
CAMPO RNIMP0918 100 RN22 Totale detrazioni d'imposta
CAMPO RNIMP1642 100 RN23 Detrazione spese sanitarie per determinate patologie
TESTO RN24 Crediti d'imposta che generano residui
CAMPO RNIMP1649 300 RN24 col. 1 Riacquisto prima casa
CAMPO RNIMP1656 300 RN24 col. 2 Incremento occupazione
CAMPO RNIMP1425 300 RN24 col. 3 Reintegro anticipazioni fondi pensione
CAMPO RNIMP1432 300 RN24 col. 4 Mediazioni
CAMPO RNIMP2118 300 RN24 col. 5 Negoziazione e arbitrato
CAMPO RNIMP1138 300 RN24 col. 6 Prima casa under 36
CAMPO RNIMP1663 100 RN25 Totale altre detrazioni e crediti d'imposta
CAMPO RNIMP1030 100 RN26 Imposta netta
