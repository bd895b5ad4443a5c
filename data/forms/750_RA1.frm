# Quadro RA of the partnership return, land: one record per land element, numbered at 17.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_RA1
TITOLO Quadro RA - Redditi dei terreni
NUMERO QQNUQUA
PAGINA Terreni
RIGO RA
CAMPO REDAREDOMC 0
CAMPO REDASTATER 0
CAMPO REDAREAGRC 0
CAMPO REDAGGPOSS 0
CAMPO REDAPQDIRP 0
CAMPO REDACAFF 0
CAMPO REDACONPAR 0
CAMPO REDACONTINUA 0
CAMPO REDAESENTEIMU 0
FINERIGO
CAMPO REDAIAP 0
