# Quadro RF, business income in ordinary accounts: the main record of each module (section "1",
# numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RF
TITOLO Quadro RF - Redditi d'impresa in contabilità ordinaria
FISSI 17:1
NUMERO QUNUQUA
PAGINA Dati generali
CAMPO QFCOATTN07 0 RF1 Codice attività
CAMPO QFSCSTSET07 0 Codice ISA
CAMPO QFESCLUDISTUD 0 Causa di esclusione ISA
CAMPO RFFLAG0749 0 Impatriati (codice)
CAMPO QFCODSTATEST 0 Stato estero (codice)
PAGINA Reddito
TESTO Determinazione del reddito
CAMPO RFIMP0375 0 Reddito (perdita) d'impresa
CAMPO RFIMP0396 0 Reddito netto d'impresa
CAMPO RFIMP0086 0 Percentuale
CAMPO RFIMP1626 0 Ritenute d'acconto
TESTO Variazioni
RIGO RF50
CAMPO RFIMP1001 0 col. 4
FINERIGO
RIGO RF55
CAMPO RFIMP1022 0 codice 29
CAMPO RFIMP0410 0 codice 43
CAMPO RFIMP1755 0 codice 67
CAMPO RFIMP0672 0 codice 71
CAMPO RFIMP0679 0 codice 77
FINERIGO
