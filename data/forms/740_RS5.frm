# Quadro RS, State-aid rows. Case codes of the library KelRd4man03W32: 20 the aid code (open
# only on a new element; the row is recomputed after it), 30 the ATECO code (checked against the
# activity table), 40 the aid amount (the totals of the code), 50 the quadro of the norm, 60 the
# municipality (its region); every other field 0. The rules of the fields follow their position.
FORM 740_RS5
TITOLO Quadro RS - Aiuti di Stato
LUNGHEZZA 3221
PAGINA Aiuto
CAMPO QSACODICEAIUTO 20 Codice aiuto
CAMPO QSADESCRBREVE 0 Collegamento
CAMPO QSATESTOORIGINE 0 Origine dell'importo
CAMPO QSAIMPSPETTANTE 0 Importo spettante
TESTO Norma (codice aiuto 999)
CAMPO QSAIDNORMA 0 Identificativo della norma
CAMPO QSATIPONORMA 0 Tipo norma
CAMPO QSACODREGIONE1 0 Codice regione della norma
CAMPO QSA_ANNO 0 Anno
CAMPO QSANUMERO 0 Numero
CAMPO QSA_ARTICOLO 0 Articolo
CAMPO QSARIFERIMENTO1 0 Comma
CAMPO QSARIFERIMENTO2 0 Lettera
CAMPO QSARIFERIMENTO3 0 Numero del comma
CAMPO QSARIFERIMENTO4 0 Lettera del comma
CAMPO QSAQUADRO 50 Quadro
TESTO Impresa
CAMPO QSACODATTIVITA 30 Codice attività ATECO
CAMPO QSASETTORE 0 Settore
CAMPO QSATIPOSIEG 0 Tipo SIEG
CAMPO QSADT_INITPROG 0 Data inizio progetto
CAMPO QSADT_ENDPROG 0 Data fine progetto
CAMPO QSACOMUNE_CODI 60 Codice comune
CAMPO QSACOMUNE_DESC 0 Comune
CAMPO QSACODREGIONE2 0 Codice regione
PAGINA Importi
CAMPO QSATIPOCOSTI 0 Tipo costi
CAMPO QSACOSTIAGEVOLA 0 Costi agevolabili
CAMPO QSAOBIETTIVO 0 Obiettivo
CAMPO QSAMANUALE 0 Importo inserito manualmente (X)
CAMPO QSAIMPAIUTOSPET 40 Importo aiuto spettante (col. 29)
CAMPO QSATOTALECODICE 0 Totale degli elementi con lo stesso codice
PAGINA Impresa unica
CAMPO QFF_FORMAGIURID 0 Forma giuridica
CAMPO QFF_DIM_IMPRESA 0 Dimensione impresa
CAMPO QFF_ASSENZAIMPUNI 0 Assenza impresa unica (X)
CAMPO QSARS402_1 0 RS402 - impresa 1
CAMPO QSARS402_2 0 RS402 - impresa 2
CAMPO QSARS402_3 0 RS402 - impresa 3
CAMPO QSARS402_4 0 RS402 - impresa 4
CAMPO QSARS402_5 0 RS402 - impresa 5
CAMPO QSARS402_6 0 RS402 - impresa 6
