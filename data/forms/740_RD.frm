# Quadro RD, farm breeding income: one record of section "1" per module (numbered at 18), with the
# activity and its ISA codes and the income and withholdings that the RN computation, the losses
# prospect and the other readers take from the first module.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RD
TITOLO Quadro RD - Redditi di allevamento
FISSI 17:1
NUMERO RD0018
PAGINA Redditi di allevamento
CAMPO A1CODATT 0
CAMPO A1DESATT 0
CAMPO A1CODSTUDIO07 0
CAMPO A1RIPRED 0
PAGINA Reddito
CAMPO RDIMP0722 0
CAMPO RDIMP0757 0
