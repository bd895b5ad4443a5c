# Quadro RT, capital gains of a financial nature. Case codes of the library KelRd4man03W32:
# 12000 the section flags, 12079 the revalued-sale flags, 12010-12122 and 12245-12398 the fields
# of the four sections (their enable rules and the computation after them), 12144-12151 the excess
# tax of the previous return, 13000 the losses certified by intermediaries, 13100 the RT95
# residues, 13400 and 13500 the cascades of sections I and II.
FORM 740_RT2
TITOLO Quadro RT - Plusvalenze di natura finanziaria
LUNGHEZZA 2048
PAGINA Sezione I
CAMPO QT0163 12000 Sezione I: calcolo automatico (N) o manuale (S)
CAMPO QT1337 12079 Cessione di partecipazioni rivalutate (S/N)
CAMPO QT1101 12098 Costo rivalutato (prospetto)
CAMPO QT1108 12098 Costo rivalutato (altro)
CAMPO QT0164 12010 Corrispettivi (RT1)
CAMPO QT0171 12098 Costi (RT2)
CAMPO QTINSRT3A 12046 Minusvalenze inserite manualmente (X)
CAMPO QT0178 12056 Minusvalenze (RT3 col. 1)
CAMPO QT0185 12055 Plusvalenze imponibili (RT3 col. 2)
CAMPO QT0441 12055 Eccedenze di minusvalenze (RT4 col. 1)
CAMPO QT0427 12055 Eccedenze di minusvalenze (RT4 col. 2)
CAMPO QTRT4 12055 Eccedenze di minusvalenze (RT4 col. 3)
CAMPO QTRT5A 12055 Minusvalenze certificate (RT5 col. 1)
CAMPO QTRT5B 12055 Minusvalenze certificate (RT5 col. 2)
CAMPO QT0199 12055 Imponibile
CAMPO QT1338 12046 Imposta inserita manualmente (X)
CAMPO QT0206 12057 Imposta al 20% (RT7)
CAMPO QTRT8 12060 Eccedenza d'imposta utilizzata (RT8)
CAMPO QT0048 12055 Imposta dovuta
CAMPO QTPLUSPART4 12010 RT11
PAGINA Perdite sezione I
CAMPO QT1500 13400 Ordine 1: disponibile
CAMPO QT1528 13400 Ordine 1: utilizzato
CAMPO QT1577 13400 Ordine 2: disponibile
CAMPO QT1591 13400 Ordine 2: utilizzato
CAMPO QT1584 13400 Ordine 3: disponibile
CAMPO QT1598 13400 Ordine 3: utilizzato
CAMPO QT1570 13400 Ordine 4: disponibile
CAMPO QT1605 13400 Ordine 4: utilizzato
CAMPO QT1640 13400 Totale ordini 1-4
CAMPO QT1633 13400 Da compensare in RT24
CAMPO QT1507 13400 Ordine 5: disponibile
CAMPO QT1017 13400 Ordine 5: utilizzato
CAMPO QT0989 13400 Ordine 6: disponibile
CAMPO QT1710 13400 Ordine 6: utilizzato
CAMPO QT0996 13400 Ordine 7: disponibile
CAMPO QT1045 13400 Ordine 7: utilizzato
CAMPO QT1794 13400 Ordine 8: disponibile
CAMPO QT1801 13400 Ordine 8: utilizzato
CAMPO QT1024 0 Totale ordini 5-8
CAMPO QT1752 12010 Totale compensato nell'anno
PAGINA Sezione II
CAMPO QT1347 12000 Sezione II: calcolo automatico (N) o manuale (S)
CAMPO QT1348 12079 Cessione di partecipazioni rivalutate (S/N)
CAMPO QT1367 12298 Costo rivalutato (prospetto)
CAMPO QT1374 12298 Costo rivalutato (altro)
CAMPO QT1360 12245 Corrispettivi (RT21)
CAMPO QT1381 12298 Costi (RT22)
CAMPO QT23INMAN2B 12246 Minusvalenze inserite manualmente (X)
CAMPO QT1388 12256 Minusvalenze (RT23 col. 1)
CAMPO QT1402 12255 Plusvalenze imponibili (RT23 col. 2)
CAMPO QTECMIPR2B 12255 Eccedenze di minusvalenze (RT24 col. 4)
CAMPO QTECMICE2B 12255 Minusvalenze certificate (RT25 col. 2)
CAMPO QT1437 12255 Imponibile
CAMPO QT1357 12246 Imposta inserita manualmente (X)
CAMPO QT1444 12257 Imposta al 26% (RT27)
CAMPO QTECCPRDI2B 12260 Eccedenza d'imposta utilizzata
CAMPO QT0714 12255 Imposta dovuta
CAMPO QTPLUSPART1 12245 RT30
TESTO Perdite al 76,92%
CAMPO QT1836 13500 Anno 2018
CAMPO QT1815 13500 Anno 2019
CAMPO QT1822 13500 Anno 2020
CAMPO QT1829 13500 Anno 2021
CAMPO QT1724 13500 Ordine 1: utilizzato
CAMPO QT1969 13500 Ordine 2: utilizzato
CAMPO QT1843 13500 Ordine 3: utilizzato
CAMPO QT1052 13500 Ordine 4: utilizzato
PAGINA Cripto-attività
CAMPO QT0024 12000 Cripto-attività: calcolo automatico (N) o manuale (S)
CAMPO QT0025 12079 Cessione di cripto-attività rivalutate (S/N)
CAMPO QT0220 12398 Costo rivalutato (prospetto)
CAMPO QT0227 12398 Costo rivalutato (altro)
CAMPO QT0213 12398 Corrispettivi
CAMPO QT0234 12398 Costi
CAMPO QT23INMAN2C 12346 Minusvalenze inserite manualmente (X)
CAMPO QT0242 12356 Minusvalenze (RT33 col. 1)
CAMPO QT0277 12355 Plusvalenze (RT33 col. 2)
CAMPO QT0291 12355 RT34 col. 2
CAMPO QTECMICE2C 12355 RT35 col. 2
CAMPO QT0319 12355 Imponibile
CAMPO QT0132 12346 Imposta inserita manualmente (X)
CAMPO QT0334 12357 Imposta al 26%
CAMPO QT0341 12360 Eccedenza utilizzata
CAMPO QT0348 12355 Imposta dovuta
PAGINA RT85 e RT86
CAMPO QT0326 12000 RT85: calcolo automatico (N) o manuale (S)
CAMPO QT1333 12079 Cessione di partecipazioni rivalutate (S/N)
CAMPO QT0256 12097 Costo rivalutato (prospetto)
CAMPO QT0721 12097 Costo rivalutato (altro)
CAMPO QT1080 12097 Costo rivalutato
CAMPO QT0249 12110 Corrispettivi
CAMPO QT1255 12110 Costi
CAMPO QT1283 12110 Altri corrispettivi
CAMPO QTFLINSMANRT23 12116 Minusvalenze inserite manualmente (X)
CAMPO QT0263 12115 Minusvalenze (RT85 col. 1)
CAMPO QT0270 12115 Plusvalenze (RT85 col. 2)
CAMPO QTRT24B 12115 Minusvalenze utilizzate (RT86)
CAMPO QT0376 12115
TESTO RT95
CAMPO QT1262 13100 2018: disponibili
CAMPO QT1129 13100 2018: da compensare
CAMPO QT0062 13100 2018: residuo
CAMPO QT1157 13100 2019: disponibili
CAMPO QT1143 13100 2019: da compensare
CAMPO QT1122 13100 2019: residuo
CAMPO QT1136 13100 2020: disponibili
CAMPO QT1171 13100 2020: da compensare
CAMPO QT1150 13100 2020: residuo
CAMPO QT1115 13100 2021: disponibili
CAMPO QT1248 13100 2021: da compensare
CAMPO QT1164 13100 2021: residuo
CAMPO QT1241 13100 2022: residuo
PAGINA Eccedenze e intermediari
CAMPO QT0148 12015 Eccedenza della precedente dichiarazione
CAMPO QTCOMPF24 12015 Eccedenza compensata nel mod. F24 (RT103 col. 2)
CAMPO QT0298 0 Eccedenza compensata (delega F24)
CAMPO QT0155 12015 Eccedenza residua inserita manualmente (X)
CAMPO QTECCRESUTIL 12016 Eccedenza residua
CAMPO QT1339 12151 Eccedenza non utilizzata inserita manualmente (X)
CAMPO QT0369 12146 Eccedenza non utilizzata
CAMPO QT0405 12010 Altro importo
CAMPO QT0826 12144 Importo della sezione 5 inserito manualmente (X)
CAMPO QT0827 12145
TESTO Minusvalenze certificate dagli intermediari
CAMPO QT0104 13000 2019: disponibili
CAMPO QT0919 13000 2019: utilizzate in RT5
CAMPO QT0954 13000 2019: utilizzate in RT25
CAMPO QT0884 13000 2019: residuo
CAMPO QT0111 13000 2020: disponibili
CAMPO QT0926 13000 2020: utilizzate in RT5
CAMPO QT0961 13000 2020: utilizzate in RT25
CAMPO QT0891 13000 2020: residuo
CAMPO QT0118 13000 2021: disponibili
CAMPO QT0933 13000 2021: utilizzate in RT5
CAMPO QT0968 13000 2021: utilizzate in RT25
CAMPO QT0898 13000 2021: residuo
CAMPO QT0125 13000 2022: disponibili
CAMPO QT0940 13000 2022: utilizzate in RT5
CAMPO QT0975 13000 2022: utilizzate in RT25
CAMPO QT0905 13000 2022: residuo
CAMPO QT0834 12000 Residui riportati (N) o inseriti (S)
CAMPO QT0835 12148 Residuo 2019
CAMPO QT0842 12148 Residuo 2020
CAMPO QT0849 12149 Residuo 2021
CAMPO QT0870 12149 Residuo 2022
