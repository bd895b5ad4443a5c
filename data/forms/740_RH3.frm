# Quadro RH, Section III: one record per participation, numbered at 18.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH3
TITOLO Quadro RH - Sezione III
NUMERO QUNUQUA
PAGINA Sezione III
TESTO Partecipazioni (un record per partecipazione)
CAMPO RHTXT0022 0
CAMPO RHTXT0038 0
CAMPO RHFLAG0191 0
CAMPO RHIMP0199 0
CAMPO RHIMP0257 0
CAMPO QHRHPARTISA 0
