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
CAMPO RNIMP1044 100
CAMPO RNIMP0209 100
CAMPO RNIMP0540 100
CAMPO RNIMP0890 100
CAMPO RNIMP1698 100
CAMPO RNIMP1187 100
CAMPO RNIMP1201 300
CAMPO RNIMP1002 300
TESTO RN6 Detrazioni per familiari a carico
CAMPO RNIMP1740 100
CAMPO RNIMP1747 100
CAMPO RNIMP1754 100
CAMPO RNIMP1917 100
TESTO RN7 Detrazioni per lavoro e pensione
CAMPO RNIMP1924 100
CAMPO RNIMP1852 100
CAMPO RNIMP2027 100
CAMPO RNIMP0547 100
TESTO RN12 Detrazioni per canoni di locazione e affitto terreni
CAMPO RNIMP1838 100
CAMPO RNIMP0456 100
CAMPO RNIMP0146 100
CAMPO RNIMP1817 100
CAMPO RNIMP0400 100
CAMPO RNIMP1670 100
CAMPO RNIMP0617 100
CAMPO RNIMP2195 100
CAMPO RNIMP0561 100
CAMPO RNIMP0918 100
CAMPO RNIMP1642 100
TESTO RN24 Crediti d'imposta che generano residui
CAMPO RNIMP1649 300
CAMPO RNIMP1656 300
CAMPO RNIMP1425 300
CAMPO RNIMP1432 300
CAMPO RNIMP2118 300
CAMPO RNIMP1138 300
CAMPO RNIMP1663 100
CAMPO RNIMP1030 100
