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
CAMPO RNIMP1166 100 RN27 Credito d'imposta per altri immobili - Sisma Abruzzo
CAMPO RNIMP1159 100 RN28 col. 1 Credito d'imposta per abitazione principale - Sisma Abruzzo
TESTO RN29 Crediti d'imposta per redditi prodotti all'estero
CAMPO RNIMP1789 0 RN29 col. 1 di cui relativo a imposte pagate nel 2022
CAMPO RNIMP0020 300 RN29 col. 2 Totale credito
TESTO RN30 Credito d'imposta per le erogazioni liberali a sostegno della cultura
CAMPO RNIMP0638 100 RN30 col. 1 Rata del credito 2022
CAMPO RNIMP0645 100 RN30 col. 2 Totale credito
CAMPO RNIMP0925 0 RN32 col. 2 Crediti d'imposta per fondi comuni
TESTO RN33 Ritenute
CAMPO RNIMP1271 0 RN33 col. 3 Ritenute non utilizzate eccedenti il debito IRPEF
CAMPO RNIMP0202 300 RN33 col. 4 Totale ritenute
CAMPO RNIMP1037 100 RN34 Differenza
CAMPO QNCREDDIMSAL 400 RN35 Crediti d'imposta del quadro RU utilizzati
TESTO RN36 Eccedenza d'imposta risultante dalla precedente dichiarazione
CAMPO RNIMP0554 0 RN36 col. 1 di cui eccedenza da quadri RQ e RM
CAMPO RNIMP0160 100 RN36 col. 2 Eccedenza della precedente dichiarazione
CAMPO RNIMP0188 100 RN37 Eccedenza compensata nel Mod. F24
TESTO RN38 Acconti
CAMPO RNIMP1810 0 RN38 col. 1 di cui acconti sospesi
CAMPO RNIMP0195 100 RN38 col. 6 Acconti versati
TESTO Trattamento integrativo
CAMPO RNIMP1513 100 Trattamento integrativo spettante
CAMPO RNIMP1534 100 Trattamento integrativo da ricevere
CAMPO RNIMP1541 100 Trattamento integrativo da restituire
CAMPO RNIMP1065 100 RN45 Imposta a debito
CAMPO RNIMP1072 100 RN46 Imposta a credito
TESTO RN61 Acconto 2023
CAMPO RNFLAG1338 0 RN61 col. 1 Casi particolari (X)
CAMPO RNIMP0715 600 RN61 col. 2 Reddito complessivo
CAMPO RNIMP0722 600 RN61 col. 3 Imposta netta
CAMPO RNIMP0729 600 RN61 col. 4 Differenza
TESTO RN62 Acconto dovuto
CAMPO RNIMP1051 100 RN62 col. 1 Primo acconto
CAMPO RNIMP1058 100 RN62 col. 2 Secondo o unico acconto
TESTO Credito IRPEF utilizzato in diminuzione degli acconti
CAMPO RNIMP1236 100 Credito IRPEF disponibile
CAMPO RNFLAG1339 400 Utilizzo per il primo acconto (X)
CAMPO RNFLAG1340 400 Utilizzo per il secondo acconto (X)
CAMPO RNIMP1243 1 Credito utilizzato per il primo acconto
CAMPO RNIMP1250 1 Credito utilizzato per il secondo acconto
CAMPO RNIMP1400 1 Primo acconto da versare
CAMPO RNIMP1407 1 Secondo acconto da versare
CAMPO RNIMP1257 1 Credito IRPEF residuo
