# The collaborators of the family business (one record each, numbered at 20). No computation library drives it:
# every case code is 0.
FORM 740_CIF
TITOLO Quadro CIF - Collaboratori dell'impresa familiare
NUMERO QUNUM2
PAGINA Impresa
CAMPO CI0146 0 Tipo di impresa (1 familiare, 2 coniugale)
CAMPO CI0292 0 Codice attività dell'impresa
CAMPO D4COLQRIF 0 Quadro in cui è dichiarato il reddito d'impresa
PAGINA Collaboratore
CAMPO CI0023 0 Codice fiscale del collaboratore
CAMPO CI0039 0 Cognome
CAMPO CI0079 0 Nome
CAMPO CI0109 0 Sesso (M o F)
CAMPO CI0110 0 Comune (o Stato estero) di nascita
CAMPO CI0135 0 Provincia (sigla)
CAMPO CI0137 0 Data di nascita
CAMPO CI0141 0 Grado di parentela (codice)
CAMPO CI0197 0 Quota di partecipazione agli utili (%)
