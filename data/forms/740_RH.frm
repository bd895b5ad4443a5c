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
CAMPO RHTXT0022 0
CAMPO RHFLAG0364 0
CAMPO RHIMP0199 0
CAMPO RHIMP0257 0
FINERIGO
CAMPO RHTXT0038 0
CAMPO RHFLAG0191 0
CAMPO RHFLAG0103 0
RECORD Determinazione del reddito
FISSI 17:2 18:@9999
LAYOUT 1
PAGINA Determinazione del reddito
CAMPO RHIMP0029 0
CAMPO RHIMP0206 0
CAMPO RHIMP0213 0
CAMPO RHIMP0064 0
CAMPO RHIMP0078 0
CAMPO RHIMP0100 0
CAMPO RHIMP0237 0
CAMPO RHIMP0357 0
CAMPO QHRHPARTISA 0
RECORD Sezione III - Partecipazioni
FISSI 17:3
LAYOUT 2
NUMERO QUNUQUA
PAGINA Sezione III
TESTO Partecipazioni (un record per partecipazione)
CAMPO RHTXT0022 0
CAMPO RHTXT0038 0
CAMPO RHFLAG0191 0
CAMPO RHIMP0199 0
CAMPO RHIMP0257 0
CAMPO QHRHPARTISA 0
