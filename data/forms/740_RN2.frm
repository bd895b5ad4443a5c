# Quadro RN2: the first pair's records, 'N' (0-2047) and '1' (2048-4095), and the advances of
# the second pair, which the library copies into the first after each computation. The case
# codes are the library's field-skip rules: 100 the fields it computes while byte 272 is 'N'
# (they open when the user takes the quadro in hand, 'S'), 300 those a guard flag of their own
# opens, 400 the field rules (RN35, the credit against the advances), 600 the columns of RN61
# that its col. 1 opens, 1 the results never typed; every field the user leaves recomputes the
# quadro, whatever its code.
FORM 740_RN2
TITOLO Quadro RN2 - Determinazione dell'IRPEF - Sezione II
PAGINA Sezione II - Crediti, saldo e acconti
CAMPO RNIMP1166 100
CAMPO RNIMP1159 100
TESTO RN29 Crediti d'imposta per redditi prodotti all'estero
CAMPO RNIMP1789 0
CAMPO RNIMP0020 300
TESTO RN30 Credito d'imposta per le erogazioni liberali a sostegno della cultura
CAMPO RNIMP0638 100
CAMPO RNIMP0645 100
CAMPO RNIMP0925 0
TESTO RN33 Ritenute
CAMPO RNIMP1271 0
CAMPO RNIMP0202 300
CAMPO RNIMP1037 100
CAMPO QNCREDDIMSAL 400
TESTO RN36 Eccedenza d'imposta risultante dalla precedente dichiarazione
CAMPO RNIMP0554 0
CAMPO RNIMP0160 100
CAMPO RNIMP0188 100
TESTO RN38 Acconti
CAMPO RNIMP1810 0
CAMPO RNIMP0195 100
TESTO Trattamento integrativo
CAMPO RNIMP1513 100
CAMPO RNIMP1534 100
CAMPO RNIMP1541 100
CAMPO RNIMP1065 100
CAMPO RNIMP1072 100
TESTO RN61 Acconto 2023
CAMPO RNFLAG1338 0
CAMPO RNIMP0715 600
CAMPO RNIMP0722 600
CAMPO RNIMP0729 600
TESTO RN62 Acconto dovuto
CAMPO RNIMP1051 100
CAMPO RNIMP1058 100
TESTO Credito IRPEF utilizzato in diminuzione degli acconti
CAMPO RNIMP1236 100
CAMPO RNFLAG1339 400
CAMPO RNFLAG1340 400
CAMPO RNIMP1243 1
CAMPO RNIMP1250 1
CAMPO RNIMP1400 1
CAMPO RNIMP1407 1
CAMPO RNIMP1257 1
