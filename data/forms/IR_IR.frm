# IRAP: the determination of the tax. No computation library drives it: every case code is 0.
FORM IR_IR
TITOLO Quadro IR - Determinazione del valore della produzione netta
PAGINA Determinazione dell'IRAP
CAMPO QIRAPCODREG_P 0 Codice regione
CAMPO IR0126 0 IR21 Imposta regionale sul valore della produzione netta
CAMPO IR0162 0 IR22 Credito d'imposta utilizzato
CAMPO IR0187 0 IR23 Primo acconto versato
CAMPO IR0208 0 IR24 col. 1 Credito compensato nella prima rata di acconto
CAMPO IR0215 0 IR24 col. 2 Credito compensato nella seconda rata di acconto
CAMPO IR0317 0 IR25 Eccedenza di imposta della precedente dichiarazione
CAMPO IR0471 0 IR26 Eccedenza compensata nel Mod. F24
CAMPO IR0744 0 IR27 Credito d'imposta chiesto a rimborso
