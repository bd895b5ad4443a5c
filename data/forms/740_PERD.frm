# Prior-year losses prospect. Case codes of the library KelRd4man03W32: 1570, 1580, 1590 the
# business allocation, 1975-1990 the LM columns; every other field 0.
FORM 740_PERD
TITOLO Quadro PERD - Perdite pregresse
LUNGHEZZA 2078
PAGINA Redditi d'impresa
TESTO Redditi, perdite dell'anno e perdite pregresse utilizzate
CAMPO PE0520 0 Rigo A: reddito
CAMPO PE0562 0 Rigo A: perdite dell'anno utilizzate
CAMPO PE0604 0 Rigo A: perdite pregresse utilizzate
CAMPO PE0646 0 Rigo A: reddito al netto delle perdite
CAMPO PE0800 0 Rigo A: perdite dell'anno
CAMPO PE1835 0 Rigo A: perdite pregresse (secondo gruppo)
CAMPO PE0527 0 Rigo B: reddito
CAMPO PE0569 0 Rigo B: perdite dell'anno utilizzate
CAMPO PE0611 0 Rigo B: perdite pregresse utilizzate
CAMPO PE0653 0 Rigo B: reddito al netto delle perdite
CAMPO PE0807 0 Rigo B: perdite dell'anno
CAMPO PE1842 0 Rigo B: perdite pregresse (secondo gruppo)
CAMPO PE0534 0 Quadro RD: reddito
CAMPO PE0576 0 Quadro RD: perdite dell'anno utilizzate
CAMPO PE0618 0 Quadro RD: perdite pregresse utilizzate
CAMPO PE0660 0 Quadro RD: reddito al netto delle perdite
CAMPO PE1849 0 Quadro RD: perdite pregresse (secondo gruppo)
CAMPO PE0541 0 Quadro RH: reddito
CAMPO PE0583 0 Quadro RH: perdite dell'anno utilizzate
CAMPO PE0625 0 Quadro RH: perdite pregresse utilizzate
CAMPO PE0667 0 Quadro RH: reddito al netto delle perdite
CAMPO PE0097 0 Quadro RH: perdite dell'anno
CAMPO PE1856 0 Quadro RH: perdite pregresse (secondo gruppo)
CAMPO PE0548 0 Rigo E: reddito
CAMPO PE0632 0 Rigo E: perdite pregresse utilizzate
CAMPO PE0688 0 Totale redditi
CAMPO PE0695 0 Totale perdite dell'anno utilizzate
CAMPO PE0702 0 Totale perdite pregresse utilizzate
CAMPO PE0709 0 Totale reddito al netto
CAMPO PE0716 0 Totale perdite dell'anno
CAMPO PE1870 0 Totale perdite pregresse (secondo gruppo)
CAMPO PE0597 0 Perdite dell'anno non utilizzate
CAMPO PE1189 0 Perdite di partecipazioni
CAMPO PE1877 0 Perdite da riportare
CAMPO PE0517 1590 Ripartizione manuale (S/N)
CAMPO PE0828 1570 Quota 828
CAMPO PE1196 1580 Quota 1196
TESTO Perdite pregresse di impresa: disponibili, utilizzate, residue
CAMPO PE0863 0 Categoria separata: disponibile
CAMPO PE0898 0 Categoria separata: utilizzata
CAMPO PE1147 0 Categoria separata: residua
CAMPO PE0877 0 Categoria 1: disponibile
CAMPO PE0912 0 Categoria 1: utilizzata
CAMPO PE0940 0 Categoria 1: residua
CAMPO PE0884 0 Categoria 2: disponibile
CAMPO PE0919 0 Categoria 2: utilizzata
CAMPO PE0947 0 Categoria 2: residua
CAMPO PE0891 0 Categoria 3: disponibile
CAMPO PE0926 0 Categoria 3: utilizzata
CAMPO PE0954 0 Categoria 3: residua
CAMPO PE1601 0 Categoria 4: disponibile
CAMPO PE1608 0 Categoria 4: utilizzata
CAMPO PE1615 0 Categoria 4: residua
CAMPO PE1685 0 Categoria 5: disponibile
CAMPO PE1692 0 Categoria 5: utilizzata
CAMPO PE1699 0 Categoria 5: residua
CAMPO PE1217 0 Categoria 6: disponibile
CAMPO PE1231 0 Categoria 6: utilizzata
CAMPO PE1224 0 Categoria 6: residua
CAMPO PE1622 0 Categoria 7: disponibile
CAMPO PE1629 0 Categoria 7: utilizzata
CAMPO PE1636 0 Categoria 7: residua
CAMPO PE1524 0 Categoria 8: disponibile
CAMPO PE1531 0 Categoria 8: utilizzata
CAMPO PE1538 0 Categoria 8: residua
CAMPO PE1238 0 Residuo finale
PAGINA Lavoro autonomo
CAMPO PE0172 0 Reddito di lavoro autonomo
CAMPO PE0452 0 Perdite pregresse utilizzate
CAMPO PE0228 0 Reddito al netto delle perdite
CAMPO PE0200 0 Categoria 1: disponibile
CAMPO PE0235 0 Categoria 1: utilizzata
CAMPO PE0459 0 Categoria 1: residua
CAMPO PE0267 0 Categoria 2: disponibile
CAMPO PE0281 0 Categoria 2: utilizzata
CAMPO PE1210 0 Categoria 2: residua
CAMPO PE0302 0 Categoria 3: disponibile
CAMPO PE1342 0 Categoria 3: utilizzata
CAMPO PE1384 0 Categoria 3: residua
CAMPO PE1650 0 Categoria 4: disponibile
CAMPO PE1657 0 Categoria 4: utilizzata
CAMPO PE1678 0 Categoria 4: residua
CAMPO PE1765 0 Categoria 5: disponibile
CAMPO PE1772 0 Categoria 5: utilizzata
CAMPO PE1779 0 Categoria 5: residua
CAMPO PE0274 0 Categoria 6: disponibile
CAMPO PE0288 0 Categoria 6: utilizzata
CAMPO PE0295 0 Categoria 6: residua
CAMPO PE1328 0 Categoria 7: disponibile
CAMPO PE1377 0 Categoria 7: utilizzata
CAMPO PE1398 0 Categoria 7: residua
CAMPO PE1440 0 Categoria 8: disponibile
CAMPO PE1447 0 Categoria 8: utilizzata
CAMPO PE1454 0 Categoria 8: residua
PAGINA Quadro LM
TESTO Sezione I
CAMPO PE0263 1975 Importi manuali (S/N)
CAMPO PE1664 1980 Perdita
CAMPO PE1468 1980 Perdita
CAMPO PE1405 0 Residuo
CAMPO PE1545 0 Residuo
CAMPO PE1412 0 Residuo
CAMPO PE1559 0 Residuo
CAMPO PE1706 0 Residuo
CAMPO PE1461 0 Residuo
CAMPO PE1475 0 Residuo
TESTO Sezione II
CAMPO PE0264 1985 Importi manuali (S/N)
CAMPO PE1671 1990 Perdita
CAMPO PE1510 1990 Perdita
CAMPO PE1643 0 Residuo
CAMPO PE1552 0 Residuo
CAMPO PE1734 0 Residuo
CAMPO PE1566 0 Residuo
CAMPO PE1713 0 Residuo
CAMPO PE1503 0 Residuo
CAMPO PE1517 0 Residuo
