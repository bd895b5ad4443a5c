# Quadro RF, business income in ordinary accounts: the main record of each module (section "1",
# numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RF
TITOLO Quadro RF - Redditi d'impresa in contabilità ordinaria
FISSI 17:1
NUMERO QUNUQUA
PAGINA Dati generali
CAMPO QFCOATTN07 0
CAMPO QFSCSTSET07 0
CAMPO QFESCLUDISTUD 0
CAMPO RFFLAG0749 0
CAMPO QFCODSTATEST 0
PAGINA Reddito
TESTO Determinazione del reddito
CAMPO RFIMP0375 0
CAMPO RFIMP0396 0
CAMPO RFIMP0086 0
CAMPO RFIMP1626 0
TESTO Variazioni
RIGO RF50
CAMPO RFIMP1001 0
FINERIGO
RIGO RF55
CAMPO RFIMP1022 0
CAMPO RFIMP0410 0
CAMPO RFIMP1755 0
CAMPO RFIMP0672 0
CAMPO RFIMP0679 0
FINERIGO
