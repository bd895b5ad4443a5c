# Quadro IQ of the non-commercial bodies, territorial split, part 1 (section "3", numbered
# at 18). A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_IQ1
TITOLO Quadro IQ - Ripartizione territoriale (parte 1)
NUMERO QUNUQUA
PAGINA Regioni
RIGO Regione 1
CAMPO IQP2CODREG5_1 0 Codice regione
CAMPO IQP2IMPREG5_1 0 Valore della produzione
FINERIGO
RIGO Regione 2
CAMPO IQP2CODREG5_2 0 Codice regione
CAMPO IQP2IMPREG5_2 0 Valore della produzione
FINERIGO
RIGO Regione 3
CAMPO IQP2CODREG5_3 0 Codice regione
CAMPO IQP2IMPREG5_3 0 Valore della produzione
FINERIGO
RIGO Regione 4
CAMPO IQP2CODREG5_4 0 Codice regione
CAMPO IQP2IMPREG5_4 0 Valore della produzione
FINERIGO
RIGO Regione 5
CAMPO IQP2CODREG5_5 0 Codice regione
CAMPO IQP2IMPREG5_5 0 Valore della produzione
FINERIGO
RIGO Regione 6
CAMPO IQP2CODREG5_6 0 Codice regione
CAMPO IQP2IMPREG5_6 0 Valore della produzione
FINERIGO
RIGO Regione 7
CAMPO IQP2CODREG5_7 0 Codice regione
CAMPO IQP2IMPREG5_7 0 Valore della produzione
FINERIGO
RIGO Regione 8
CAMPO IQP2CODREG5_8 0 Codice regione
CAMPO IQP2IMPREG5_8 0 Valore della produzione
FINERIGO
RIGO Regione 9
CAMPO IQP2CODREG5_9 0 Codice regione
CAMPO IQP2IMPREG5_9 0 Valore della produzione
FINERIGO
RIGO Regione 10
CAMPO IQP2CODREG5_10 0 Codice regione
CAMPO IQP2IMPREG5_10 0 Valore della produzione
FINERIGO
RIGO Regione 11
CAMPO IQP2CODREG5_11 0 Codice regione
CAMPO IQP2IMPREG5_11 0 Valore della produzione
FINERIGO
