# Quadro RC, Section II: the rows RC7-RC8, one record per row numbered at 18.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RC2
TITOLO Quadro RC - Sezione II - Altri redditi assimilati
NUMERO QUNUQUA
PAGINA Sezione II
TESTO Altri redditi assimilati a quelli di lavoro dipendente (righi RC7-RC8, un record per rigo)
RIGO RC7
CAMPO RCFLAG0176 0 col. 1 Assegno del coniuge
CAMPO RCFLAG0142 0 col. 2 Casella
CAMPO RCIMP0058 0 col. 3 Reddito
FINERIGO
