# Quadro RM, income taxed separately: the record of section "2" (number 1) and the records of
# section "7" (numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RM
TITOLO Quadro RM - Redditi soggetti a tassazione separata
FISSI 17:2 18:@1
PAGINA Redditi soggetti a tassazione separata
CAMPO RMIMP0046 0 Reddito che concorre al reddito complessivo
CAMPO RMIMP0060 0 Ritenute
CAMPO RMIMP0405 0 Imposta dovuta
CAMPO RMIMP0377 0 Imposta versata
TESTO Redditi di imprese estere partecipate (rigo RM18)
RIGO RM18
CAMPO RMIMP0398 0 Imposta
CAMPO RMIMP0293 0 Prima rata
CAMPO RMIMP0258 0 Crediti
FINERIGO
RIGO RM32
CAMPO RMIMP0736 0 Imposta
FINERIGO
RECORD Sezione VII
FISSI 17:7
LAYOUT 1
NUMERO QUNUQUA
PAGINA Sezione VII
CAMPO RMIMP1491 0 Ritenute della sezione VII
