# Quadro IQ of the non-commercial bodies, territorial split, part 2 (section "4", numbered
# at 18). A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_IQ2
TITOLO Quadro IQ - Ripartizione territoriale (parte 2)
NUMERO QUNUQUA
PAGINA Regioni
RIGO Regione 1
CAMPO IQP2CODREG6_1 0 Codice regione
CAMPO IQP2IMPREG6_1 0 Valore della produzione
FINERIGO
RIGO Regione 2
CAMPO IQP2CODREG6_2 0 Codice regione
CAMPO IQP2IMPREG6_2 0 Valore della produzione
FINERIGO
RIGO Regione 3
CAMPO IQP2CODREG6_3 0 Codice regione
CAMPO IQP2IMPREG6_3 0 Valore della produzione
FINERIGO
RIGO Regione 4
CAMPO IQP2CODREG6_4 0 Codice regione
CAMPO IQP2IMPREG6_4 0 Valore della produzione
FINERIGO
RIGO Regione 5
CAMPO IQP2CODREG6_5 0 Codice regione
CAMPO IQP2IMPREG6_5 0 Valore della produzione
FINERIGO
RIGO Regione 6
CAMPO IQP2CODREG6_6 0 Codice regione
CAMPO IQP2IMPREG6_6 0 Valore della produzione
FINERIGO
RIGO Regione 7
CAMPO IQP2CODREG6_7 0 Codice regione
CAMPO IQP2IMPREG6_7 0 Valore della produzione
FINERIGO
RIGO Regione 8
CAMPO IQP2CODREG6_8 0 Codice regione
CAMPO IQP2IMPREG6_8 0 Valore della produzione
FINERIGO
RIGO Regione 9
CAMPO IQP2CODREG6_9 0 Codice regione
CAMPO IQP2IMPREG6_9 0 Valore della produzione
FINERIGO
RIGO Regione 10
CAMPO IQP2CODREG6_10 0 Codice regione
CAMPO IQP2IMPREG6_10 0 Valore della produzione
FINERIGO
RIGO Regione 11
CAMPO IQP2CODREG6_11 0 Codice regione
CAMPO IQP2IMPREG6_11 0 Valore della produzione
FINERIGO
RIGO Regione 12
CAMPO IQP2CODREG6_12 0 Codice regione
CAMPO IQP2IMPREG6_12 0 Valore della produzione
FINERIGO
RIGO Regione 13
CAMPO IQP2CODREG6_13 0 Codice regione
CAMPO IQP2IMPREG6_13 0 Valore della produzione
FINERIGO
RIGO Regione 14
CAMPO IQP2CODREG6_14 0 Codice regione
CAMPO IQP2IMPREG6_14 0 Valore della produzione
FINERIGO
RIGO Regione 15
CAMPO IQP2CODREG6_15 0 Codice regione
CAMPO IQP2IMPREG6_15 0 Valore della produzione
FINERIGO
RIGO Regione 16
CAMPO IQP2CODREG6_16 0 Codice regione
CAMPO IQP2IMPREG6_16 0 Valore della produzione
FINERIGO
RIGO Regione 17
CAMPO IQP2CODREG6_17 0 Codice regione
CAMPO IQP2IMPREG6_17 0 Valore della produzione
FINERIGO
RIGO Regione 18
CAMPO IQP2CODREG6_18 0 Codice regione
CAMPO IQP2IMPREG6_18 0 Valore della produzione
FINERIGO
RIGO Regione 19
CAMPO IQP2CODREG6_19 0 Codice regione
CAMPO IQP2IMPREG6_19 0 Valore della produzione
FINERIGO
RIGO Regione 20
CAMPO IQP2CODREG6_20 0 Codice regione
CAMPO IQP2IMPREG6_20 0 Valore della produzione
FINERIGO
RIGO Regione 21
CAMPO IQP2CODREG6_21 0 Codice regione
CAMPO IQP2IMPREG6_21 0 Valore della produzione
FINERIGO
RIGO Regione 22
CAMPO IQP2CODREG6_22 0 Codice regione
CAMPO IQP2IMPREG6_22 0 Valore della produzione
FINERIGO
RIGO Regione 23
CAMPO IQP2CODREG6_23 0 Codice regione
CAMPO IQP2IMPREG6_23 0 Valore della produzione
FINERIGO
RIGO Regione 24
CAMPO IQP2CODREG6_24 0 Codice regione
CAMPO IQP2IMPREG6_24 0 Valore della produzione
FINERIGO
RIGO Regione S1
CAMPO IQP2CODREG6_S1 0 Codice regione
CAMPO IQP2IMPREG6_S1 0 Valore della produzione
FINERIGO
RIGO Regione S2
CAMPO IQP2CODREG6_S2 0 Codice regione
CAMPO IQP2IMPREG6_S2 0 Valore della produzione
FINERIGO
