# Quadro FAB of the company return, buildings: one record per building row, numbered at 17.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 760_FAB1
TITOLO Quadro FAB - Redditi dei fabbricati
NUMERO QQNUQUA
PAGINA Fabbricati
TESTO Redditi dei fabbricati (un record per fabbricato)
RIGO Fabbricato
CAMPO REDBRENCAT 0 col. 1 Rendita catastale
CAMPO REDBUTILIZ 0 col. 2 Utilizzo
CAMPO REDGGPOSS 0 col. 3 Giorni
CAMPO REDBPERCPO 0 col. 4 Possesso %
CAMPO REDBCANONE 0 col. 5 Codice canone
CAMPO REDBCASIPAR 0 col. 6 Casi particolari
CAMPO REDBCONTIN 0 col. 7 Continuazione
CAMPO REDBCODCOMU 0 col. 8 Codice comune
CAMPO REDBESENTEIMU 0 col. 9 IMU non dovuta
FINERIGO
CAMPO REDBREDEFF 0 Canone di locazione
CAMPO REDBREFLU 0 Reddito imponibile
