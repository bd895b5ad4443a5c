# Quadro IQ of the non-commercial bodies, territorial split, part 3 (section "5", numbered
# at 18). A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_IQ3
TITOLO Quadro IQ - Ripartizione territoriale (parte 3)
NUMERO QUNUQUA
PAGINA Regioni
RIGO Regione 1 (prima sezione)
CAMPO IQP3CODREG7_1 0 Codice regione
CAMPO IQP3IMPREG7_1 0 Valore della produzione
FINERIGO
RIGO Regione 2 (prima sezione)
CAMPO IQP3CODREG7_2 0 Codice regione
CAMPO IQP3IMPREG7_2 0 Valore della produzione
FINERIGO
RIGO Regione 3 (prima sezione)
CAMPO IQP3CODREG7_3 0 Codice regione
CAMPO IQP3IMPREG7_3 0 Valore della produzione
FINERIGO
RIGO Regione 4 (prima sezione)
CAMPO IQP3CODREG7_4 0 Codice regione
CAMPO IQP3IMPREG7_4 0 Valore della produzione
FINERIGO
RIGO Regione 5 (prima sezione)
CAMPO IQP3CODREG7_5 0 Codice regione
CAMPO IQP3IMPREG7_5 0 Valore della produzione
FINERIGO
RIGO Regione 6 (prima sezione)
CAMPO IQP3CODREG7_6 0 Codice regione
CAMPO IQP3IMPREG7_6 0 Valore della produzione
FINERIGO
RIGO Regione 7 (prima sezione)
CAMPO IQP3CODREG7_7 0 Codice regione
CAMPO IQP3IMPREG7_7 0 Valore della produzione
FINERIGO
RIGO Regione 8 (prima sezione)
CAMPO IQP3CODREG7_8 0 Codice regione
CAMPO IQP3IMPREG7_8 0 Valore della produzione
FINERIGO
RIGO Regione 9 (prima sezione)
CAMPO IQP3CODREG7_9 0 Codice regione
CAMPO IQP3IMPREG7_9 0 Valore della produzione
FINERIGO
RIGO Regione 10 (prima sezione)
CAMPO IQP3CODREG7_10 0 Codice regione
CAMPO IQP3IMPREG7_10 0 Valore della produzione
FINERIGO
RIGO Regione 11 (prima sezione)
CAMPO IQP3CODREG7_11 0 Codice regione
CAMPO IQP3IMPREG7_11 0 Valore della produzione
FINERIGO
RIGO Regione 1 (seconda sezione)
CAMPO IQP2CODREG8_1 0 Codice regione
CAMPO IQP2IMPREG8_1 0 Valore della produzione
FINERIGO
RIGO Regione 2 (seconda sezione)
CAMPO IQP2CODREG8_2 0 Codice regione
CAMPO IQP2IMPREG8_2 0 Valore della produzione
FINERIGO
RIGO Regione 3 (seconda sezione)
CAMPO IQP2CODREG8_3 0 Codice regione
CAMPO IQP2IMPREG8_3 0 Valore della produzione
FINERIGO
RIGO Regione 4 (seconda sezione)
CAMPO IQP2CODREG8_4 0 Codice regione
CAMPO IQP2IMPREG8_4 0 Valore della produzione
FINERIGO
RIGO Regione 5 (seconda sezione)
CAMPO IQP2CODREG8_5 0 Codice regione
CAMPO IQP2IMPREG8_5 0 Valore della produzione
FINERIGO
RIGO Regione 6 (seconda sezione)
CAMPO IQP2CODREG8_6 0 Codice regione
CAMPO IQP2IMPREG8_6 0 Valore della produzione
FINERIGO
