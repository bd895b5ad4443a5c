# Quadro CR3, row CR12: the reintegration of advances of pension funds. The figures of the F24
# delegations are closed while byte 2048 is 'N' (case 15030); the mark that col. 4 already
# stands in another element concerns a stored element only (case 1).
FORM 740_CR3
TITOLO Quadro CR3 - Crediti d'imposta - Sezione III
LUNGHEZZA 4096
NUMERO CRNUM2
PAGINA Rigo CR12
TESTO CR12 Credito d'imposta per la reintegrazione delle anticipazioni sui fondi pensione
CAMPO QCR3ANNOANT 0 CR12 col. 1 Anno anticipazione
CAMPO QCR3REINTEGRO 0 CR12 col. 2 Reintegro (totale o parziale)
CAMPO QCR3SOMREINT 0 CR12 col. 3 Somma reintegrata
CAMPO QCRRESPRECDICIN 0 CR12 col. 4 Residuo precedente dichiarazione
CAMPO QCR3CREDITO 0 CR12 col. 5 Credito
CAMPO QCR3TOTALE 0 CR12 col. 6 di cui compensato nel Mod. F24
CAMPO CR3GIAINDICATO 1 Col. 4 già indicata in un altro elemento (X)
PAGINA Deleghe F24
CAMPO CR3F24MODIF 0 Importi delle deleghe modificabili (S/N)
CAMPO CR3IMP2069 15030 Importo delle deleghe F24 (primo)
CAMPO CR3IMP2076 15030 Importo delle deleghe F24 (secondo)
CAMPO CR3COMPF24 15030 Totale compensato in F24
