# Quadro CE: a foreign income of section I (one record per row). No computation library drives
# it: every case code is 0.
FORM 740_CE
TITOLO Quadro CE - Credito per imposte pagate all'estero
PAGINA Sezione I - Redditi prodotti all'estero
CAMPO CE0020 0 CE1 col. 1 Codice Stato estero
CAMPO CE0023 0 CE1 col. 2 Anno
CAMPO CE0053 0 CE1 col. 3 Reddito estero
CAMPO CE0060 0 CE1 col. 4 Imposta estera
CAMPO CE0067 0 CE1 col. 5 Reddito complessivo
CAMPO CE0074 0 CE1 col. 6 Imposta lorda
CAMPO CE0081 0 CE1 col. 7 Imposta netta
CAMPO CE0088 0 CE1 col. 8 Credito utilizzato nelle precedenti dichiarazioni
CAMPO CE0095 0 CE1 col. 9 Imposta estera entro la quota d'imposta lorda
CAMPO CE0102 0 CE1 col. 10 Credito d'imposta spettante
CAMPO CE0188 0 CE1 Tipo di reddito (1 o 2)
