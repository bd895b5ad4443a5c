# The collaborators of the family business (one record each, numbered at 20). No computation library drives it:
# every case code is 0.
FORM 740_CIFP
TITOLO Quadro CIFP - Prospetto dei collaboratori dell'impresa familiare
NUMERO QUNUM2
PAGINA Impresa
CAMPO CI0146 0
CAMPO CI0292 0
PAGINA Collaboratore
CAMPO CI0023 0
CAMPO CI0039 0
CAMPO CI0079 0
CAMPO CI0109 0
CAMPO CI0110 0
CAMPO CI0135 0
CAMPO CI0137 0
CAMPO CI0141 0
CAMPO CI0197 0
