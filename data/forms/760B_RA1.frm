# Quadro RA of the non-commercial bodies, land: one record per land element, numbered at 17.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_RA1
TITOLO Quadro RA - Redditi dei terreni
NUMERO QQNUQUA
PAGINA Terreni
RIGO Terreno
CAMPO REDAREDOMC 0
CAMPO REDASTATER 0
CAMPO REDAREAGRC 0
CAMPO REDAGGPOSS 0
CAMPO REDAPQDIRP 0
CAMPO REDACAFF 0
CAMPO REDACONPAR 0
CAMPO REDACONTINUA 0
FINERIGO
CAMPO REDAESENTEIMU 0
CAMPO REDAIAP 0
CAMPO REDACODRIP 0
