# Quadro RH, the summary record (number 9999) with the totals the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH2
TITOLO Quadro RH - Determinazione del reddito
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
