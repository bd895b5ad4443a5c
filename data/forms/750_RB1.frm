# Quadro RB of the partnership return, buildings: one record per building element, numbered at
# 17. A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_RB1
TITOLO Quadro RB - Redditi dei fabbricati
NUMERO QQNUQUA
PAGINA Fabbricati
RIGO RB
CAMPO REDBRENCAT 0 col. 1 Rendita catastale
CAMPO REDBUTILIZ 0 col. 2 Utilizzo
CAMPO REDGGPOSS 0 col. 3 Giorni
CAMPO REDBPERCPO 0 col. 4 Possesso %
CAMPO REDBCANONE 0 col. 5 Codice canone
CAMPO REDBREDEFF 0 col. 6 Canone di locazione
CAMPO REDBCASIPAR 0 col. 7 Casi particolari
CAMPO REDBCONTIN 0 col. 8 Continuazione
CAMPO REDBCODCOMU 0 col. 9 Codice comune
FINERIGO
CAMPO REDBOPCED 0 Cedolare secca (X)
CAMPO REDBESENTEIMU 0 IMU non dovuta (X)
CAMPO REDBSTAEM 0 Stato di emergenza
