# Quadro RH, the summary record (number 9999) with the totals the RN computation reads.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RH2
TITOLO Quadro RH - Determinazione del reddito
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
