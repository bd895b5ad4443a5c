# Quadro RM of the partnership return: the partnership's own record (section "2", module 1).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_RM
TITOLO Quadro RM - Redditi soggetti a tassazione separata e ad imposta sostitutiva
PAGINA Quadro RM
RIGO RM11
CAMPO QITIPORE11 0
CAMPO QRMINSMAN1 0
FINERIGO
RIGO RM12
CAMPO QITIPORE12 0
CAMPO QRMINSMAN2 0
FINERIGO
