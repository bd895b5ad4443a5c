# Quadro RS, ZES rows and row RS493. The library KelRd4man03W32 rules these fields by their
# position, so their case codes are all 0.
FORM 740_RS10
TITOLO Quadro RS - Zone economiche speciali (ZES)
LUNGHEZZA 4155
PAGINA Elemento
CAMPO D7_RSCNQUARIF 0 Quadro di riferimento
CAMPO RD4_D7RSCODICE 0 Codice ZES
CAMPO RD4_D7RSDESCR 0 Descrizione
CAMPO RD4_D7RSANNO 0 N. periodo d'imposta
CAMPO D7_RSCNRITENUTE 0 Reddito
PAGINA RS493
CAMPO RD4_D7RS_ZES1 0 RS493 col. 1 - totale redditi ZES
CAMPO RD4_D7RS_ZES2 0 RS493 col. 2 - reddito attribuito
CAMPO RD4_D7RS_ZES_CO 0 Reddito attribuito ai collaboratori o al coniuge
CAMPO RD4_D7RS_ZES3 0 Reddito residuo
CAMPO RD4_D7RSSPETTANTE 0 Reddito spettante
