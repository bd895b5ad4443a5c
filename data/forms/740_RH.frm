# Quadro RH, income from participations: one record per participation of Section I.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH
TITOLO Quadro RH - Redditi di partecipazione
PAGINA Sezione I
TESTO Partecipazioni (righi RH1-RH4)
CAMPO RHTXT0022 0 RH1 col. 1 Codice fiscale della società
CAMPO RHTXT0038 0 RH1 Denominazione
CAMPO RHFLAG0191 0 RH1 Rientro dall'estero (codice)
CAMPO RHFLAG0364 0 RH1 Tipo
CAMPO RHIMP0199 0 RH1 Quota di reddito
CAMPO RHIMP0257 0 RH1 Ritenute d'acconto
CAMPO RHFLAG0103 0 RH1 Società di terreni (X)
