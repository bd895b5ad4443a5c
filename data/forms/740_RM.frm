# Quadro RM, income taxed separately: the record of section "2" (number 1) and the records of
# section "7" (numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RM
TITOLO Quadro RM - Redditi soggetti a tassazione separata
FISSI 17:2 18:@1
PAGINA Redditi soggetti a tassazione separata
CAMPO RMIMP0046 0
CAMPO RMIMP0060 0
CAMPO RMIMP0405 0
CAMPO RMIMP0377 0
TESTO Redditi di imprese estere partecipate (rigo RM18)
RIGO RM18
CAMPO RMIMP0398 0
CAMPO RMIMP0293 0
CAMPO RMIMP0258 0
FINERIGO
RIGO RM32
CAMPO RMIMP0736 0
FINERIGO
RECORD Sezione VII
FISSI 17:7
LAYOUT 1
NUMERO QUNUQUA
PAGINA Sezione VII
CAMPO RMIMP1491 0
