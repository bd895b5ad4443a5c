# Quadro RH, Section I: one record per participation, numbered at 18.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH1
TITOLO Quadro RH - Sezione I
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
