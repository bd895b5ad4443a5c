# Quadro RC, Section II: the rows RC7-RC8, one record per row.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RC2
TITOLO Quadro RC - Sezione II - Altri redditi assimilati
PAGINA Sezione II
TESTO Altri redditi assimilati a quelli di lavoro dipendente (righi RC7-RC8)
CAMPO RCFLAG0176 0 RC7 col. 1 Assegno del coniuge
CAMPO RCFLAG0142 0 RC7 col. 2 Casella
CAMPO RCIMP0058 0 RC7 col. 3 Reddito
