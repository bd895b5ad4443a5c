# Quadro RS, section II: one record per module, numbered at 18. No computation library drives it:
# every case code is 0.
FORM 740_RS2
TITOLO Quadro RS - Prospetti comuni - Sezione II
NUMERO QUNUQUA
PAGINA Sezione II
CAMPO QRS1QUADRORIF 0 Quadro di riferimento
