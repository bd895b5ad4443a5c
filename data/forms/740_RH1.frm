# Quadro RH, Section I: one record per participation, numbered at 18.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH1
TITOLO Quadro RH - Sezione I
NUMERO QUNUQUA
PAGINA Sezione I
TESTO Partecipazioni (righi RH1-RH4, un record per partecipazione)
RIGO RH1
CAMPO RHTXT0022 0 col. 1 Codice fiscale della società
CAMPO RHFLAG0364 0 col. 2 Tipo
CAMPO RHIMP0199 0 col. 4 Quota di reddito
CAMPO RHIMP0257 0 col. 6 Ritenute d'acconto
FINERIGO
CAMPO RHTXT0038 0 Denominazione della società
CAMPO RHFLAG0191 0 Rientro dall'estero (codice)
CAMPO RHFLAG0103 0 Società di terreni (X)
