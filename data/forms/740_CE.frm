# Quadro CE: the foreign incomes of section I (one record each, numbered), the branch records and
# the totals record. No computation library drives it: every case code is 0.
FORM 740_CE
TITOLO Quadro CE - Credito per imposte pagate all'estero
NUMERO QUNUQUA
PAGINA Sezione I - Redditi prodotti all'estero
RIGO CE1 Reddito prodotto all'estero
CAMPO CE0020 0 col. 1 Codice Stato estero
CAMPO CE0023 0 col. 2 Anno
CAMPO CE0053 0
CAMPO CE0060 0 col. 4 Imposta estera
RIGO CE1 (segue)
CAMPO CE0067 0 col. 5 Reddito complessivo
CAMPO CE0074 0 col. 6 Imposta lorda
CAMPO CE0081 0 col. 7 Imposta netta
RIGO CE1 (segue)
CAMPO CE0088 0 col. 8 Credito utilizzato nelle precedenti dichiarazioni
CAMPO CE0095 0 col. 9 Imposta estera entro la quota d'imposta lorda
CAMPO CE0102 0 col. 10 Credito d'imposta spettante
FINERIGO
CAMPO CE0188 0
RECORD Sezione III - Quota imposta branch
FISSI 17:5
NUMERO QUNUQUA
LAYOUT 1
PAGINA Branch
CAMPO CE0165 0
RECORD Credito d'imposta complessivo
FISSI 17:6 18:@1
LAYOUT 2
PAGINA Totale
CAMPO CE0067 0
