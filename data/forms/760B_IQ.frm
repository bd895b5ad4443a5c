# Quadro IQ of the non-commercial bodies, the net production value (section "2", numbered
# at 18). A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_IQ
TITOLO Quadro IQ - Valore della produzione netta
NUMERO QUNUQUA
PAGINA Valore della produzione
CAMPO QRQBTIPOCONTRIB 0 Tipo di determinazione
CAMPO QRQBPCODREG 0 Codice regione
RIGO IQ7
CAMPO QRQBVALCONT7 0 col. 1 Valore
CAMPO QRQBVARPOS7 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG7 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ8
CAMPO QRQBVALCONT8 0 col. 1 Valore
CAMPO QRQBVARPOS8 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG8 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ9
CAMPO QRQBVALCONT9 0 col. 1 Valore
CAMPO QRQBVARPOS9 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG9 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ10
CAMPO QRQBVALCONT10 0 col. 1 Valore
CAMPO QRQBVARPOS10 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG10 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ11
CAMPO QRQBVALCONT11 0 col. 1 Valore
CAMPO QRQBVARPOS11 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG11 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ12
CAMPO QRQBVALCONT12 0 col. 1 Valore
CAMPO QRQBVARPOS12 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG12 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ13
CAMPO QRQBVALCONT13 0 col. 1 Valore
CAMPO QRQBVARPOS13 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG13 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ14
CAMPO QRQBVALCONT14 0 col. 1 Valore
CAMPO QRQBVARPOS14 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG14 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ15
CAMPO QRQBVALCONT15 0 col. 1 Valore
CAMPO QRQBVARPOS15 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG15 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ16
CAMPO QRQBVALCONT16 0 col. 1 Valore
CAMPO QRQBVARPOS16 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG16 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ17
CAMPO QRQBVALCONT17 0 col. 1 Valore
CAMPO QRQBVARPOS17 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG17 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ18
CAMPO QRQBVALCONT18 0 col. 1 Valore
CAMPO QRQBVARPOS18 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG18 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ19
CAMPO QRQBVALCONT19 0 col. 1 Valore
CAMPO QRQBVARPOS19 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG19 0 col. 3 Variazioni in diminuzione
FINERIGO
RIGO IQ20
CAMPO QRQBVALCONT20 0 col. 1 Valore
CAMPO QRQBVARPOS20 0 col. 2 Variazioni in aumento
CAMPO QRQBVARNEG20 0 col. 3 Variazioni in diminuzione
FINERIGO
