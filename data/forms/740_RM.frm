# Quadro RM, income taxed separately: the record of section 2.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RM
TITOLO Quadro RM - Redditi soggetti a tassazione separata
PAGINA Redditi soggetti a tassazione separata
CAMPO RMIMP0046 0 Reddito che concorre al reddito complessivo
CAMPO RMIMP0060 0 Ritenute
CAMPO RMIMP0405 0 Imposta dovuta
CAMPO RMIMP0377 0 Imposta versata
TESTO Redditi di imprese estere partecipate (rigo RM18)
CAMPO RMIMP0398 0 RM18 Imposta
CAMPO RMIMP0293 0 RM18 Prima rata
CAMPO RMIMP0258 0 RM18 Crediti
TESTO Rigo RM32
CAMPO RMIMP0736 0 RM32 Imposta
