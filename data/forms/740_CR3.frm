# Quadro CR3, row CR12: the reintegration of advances of pension funds. The F24 figures are
# closed while byte 2048 is 'N' (case 15030).
FORM 740_CR3
TITOLO Quadro CR3 - Crediti d'imposta - Sezione III
LUNGHEZZA 4096
PAGINA Rigo CR12
CAMPO QCR3ANNOANT 0 Anno anticipazione
CAMPO QCR3REINTEGRO 0 Reintegro
CAMPO QCR3SOMREINT 0 Somma reintegrata
CAMPO QCRRESPRECDICIN 0 Residuo della precedente dichiarazione
CAMPO QCR3CREDITO 0 Credito
CAMPO QCR3TOTALE 0 Di cui compensato in F24
CAMPO CR3COMPF24 15030 Compensato in F24
