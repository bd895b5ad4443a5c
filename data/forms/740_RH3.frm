# Quadro RH, Section III: one record per participation, numbered at 18.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH3
TITOLO Quadro RH - Sezione III
NUMERO QUNUQUA
PAGINA Sezione III
TESTO Partecipazioni (un record per partecipazione)
CAMPO RHTXT0022 0 Codice fiscale della società
CAMPO RHTXT0038 0 Denominazione della società
CAMPO RHFLAG0191 0 Rientro dall'estero (codice)
CAMPO RHIMP0199 0 Quota di reddito
CAMPO RHIMP0257 0 Ritenute d'acconto
CAMPO QHRHPARTISA 0 Partecipazione in società soggetta agli ISA (X)
