# Quadro RD, farm breeding income: the main record of section 1.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RD
TITOLO Quadro RD - Redditi di allevamento
PAGINA Redditi di allevamento
CAMPO A1CODATT 0 RD1 Codice attività
CAMPO A1DESATT 0 Descrizione attività
CAMPO A1CODSTUDIO07 0 Codice ISA
CAMPO A1RIPRED 0 Causa di esclusione ISA
TESTO Determinazione del reddito
CAMPO RDIMP0722 0 Reddito
CAMPO RDIMP0757 0 Ritenute d'acconto
