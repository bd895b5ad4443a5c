# Quadro RA of the partnership return, land: one record per land element, numbered at 17.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_RA1
TITOLO Quadro RA - Redditi dei terreni
NUMERO QQNUQUA
PAGINA Terreni
RIGO RA
CAMPO REDAREDOMC 0 col. 1 Reddito dominicale
CAMPO REDASTATER 0 col. 2 Titolo
CAMPO REDAREAGRC 0 col. 3 Reddito agrario
CAMPO REDAGGPOSS 0 col. 4 Giorni
CAMPO REDAPQDIRP 0 col. 5 Possesso %
CAMPO REDACAFF 0 col. 6 Canone di affitto
CAMPO REDACONPAR 0 col. 7 Casi particolari
CAMPO REDACONTINUA 0 col. 8 Continuazione
CAMPO REDAESENTEIMU 0 col. 9 IMU non dovuta
FINERIGO
CAMPO REDAIAP 0 Coltivatore diretto o IAP
