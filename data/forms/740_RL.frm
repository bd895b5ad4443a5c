# Quadro RL, other income.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RL
TITOLO Quadro RL - Altri redditi
PAGINA Altri redditi
CAMPO RL0037 0 Casella
CAMPO RL0089 0 Codice
CAMPO RL0090 0 Importo
CAMPO RL0098 0 Descrizione
