# Quadro RH, income from participations: the participations of Section I (numbered at 18), the
# summary record (section "2", number 9999) and the participations of Section III.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH
TITOLO Quadro RH - Redditi di partecipazione
FISSI 17:1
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
RECORD Determinazione del reddito
FISSI 17:2 18:@9999
LAYOUT 1
PAGINA Determinazione del reddito
CAMPO RHIMP0029 0 Reddito di partecipazione in imprese
CAMPO RHIMP0206 0 Reddito di partecipazione in attività di lavoro autonomo
CAMPO RHIMP0213 0 Altri redditi di partecipazione
CAMPO RHIMP0064 0 Perdite d'impresa compensate
CAMPO RHIMP0078 0 Perdite pregresse compensate
CAMPO RHIMP0100 0 Ritenute d'acconto
CAMPO RHIMP0237 0 Redditi esenti
CAMPO RHIMP0357 0 Credito d'imposta
CAMPO QHRHPARTISA 0 Partecipazione in società soggetta agli ISA (X)
RECORD Sezione III - Partecipazioni
FISSI 17:3
LAYOUT 2
NUMERO QUNUQUA
PAGINA Sezione III
TESTO Partecipazioni (un record per partecipazione)
CAMPO RHTXT0022 0 Codice fiscale della società
CAMPO RHTXT0038 0 Denominazione della società
CAMPO RHFLAG0191 0 Rientro dall'estero (codice)
CAMPO RHIMP0199 0 Quota di reddito
CAMPO RHIMP0257 0 Ritenute d'acconto
CAMPO QHRHPARTISA 0 Partecipazione in società soggetta agli ISA (X)
