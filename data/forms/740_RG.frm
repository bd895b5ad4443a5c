# Quadro RG, business income in simplified accounts: the main record of each module (section "1",
# numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RG
TITOLO Quadro RG - Redditi d'impresa in contabilità semplificata
FISSI 17:1
NUMERO QUNUQUA
PAGINA Dati generali
CAMPO QGCODATT07 0 RG1 Codice attività
CAMPO QGCODICESTU07 0 Codice ISA
CAMPO QGESCLUSTUDI 0 Causa di esclusione ISA
CAMPO RGFLAG0080 0 Impatriati (codice)
PAGINA Reddito
TESTO Determinazione del reddito
CAMPO RGIMP0370 0 Reddito (perdita) d'impresa
CAMPO RGIMP0399 0 Reddito netto d'impresa
CAMPO RGIMP0094 0 Percentuale
CAMPO RGIMP0427 0 Perdite d'impresa
CAMPO RGIMP0997 0 Perdite d'impresa compensabili
CAMPO RGIMP0927 0 Ritenute d'acconto
TESTO Componenti
RIGO RG10
CAMPO RGIMP0742 0 codice 3
CAMPO RGIMP1384 0 codice 26
FINERIGO
RIGO RG22
CAMPO RGIMP0864 0 codice 16
CAMPO RGIMP1328 0 codice 35
CAMPO RGIMP1431 0 codice 41
FINERIGO
RIGO RG23
CAMPO RGIMP0770 0 col. 4
FINERIGO
RIGO RG29
CAMPO RGIMP1501 0 codice 7
FINERIGO
