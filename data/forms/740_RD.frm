# Quadro RD, farm breeding income: the records of section "1" (numbered at 18) and of section "2"
# with the income the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RD
TITOLO Quadro RD - Redditi di allevamento
FISSI 17:1
NUMERO RD0018
PAGINA Redditi di allevamento
CAMPO A1CODATT 0 RD1 Codice attività
CAMPO A1DESATT 0 Descrizione attività
CAMPO A1CODSTUDIO07 0 Codice ISA
CAMPO A1RIPRED 0 Causa di esclusione ISA
RECORD Reddito (sezione 2)
FISSI 17:2
NUMERO RD0018
PAGINA Reddito
CAMPO RDIMP0722 0 Reddito
CAMPO RDIMP0757 0 Ritenute d'acconto
