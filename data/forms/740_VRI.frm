# The instalments of the IVS contributions (record "I", the calculation's layout). Case codes are
# those of the library KelRd4man03W32 (the IVS field rules); the instalment amounts have none.
FORM 740_VRI
TITOLO Quadro VRI - Rateizzazione contributi IVS
LUNGHEZZA 4120
PAGINA Rateizzazione
CAMPO IV1145 55 Rateizzazione gestita manualmente (S/N)
TESTO Contributi IVS: saldo e primo acconto
CAMPO IV1343 0 Importo da rateizzare
CAMPO IV1139 0 Numero delle rate
CAMPO IV1525 0 Rata 1: quota del debito
CAMPO IV1532 0 Rata 1: maggiorazione
CAMPO IV1539 0 Rata 1: interessi
CAMPO IV1546 0 Rata 2: quota del debito
CAMPO IV1553 0 Rata 2: maggiorazione
CAMPO IV1560 0 Rata 2: interessi
CAMPO IV1567 0 Rata 3: quota del debito
CAMPO IV1574 0 Rata 3: maggiorazione
CAMPO IV1581 0 Rata 3: interessi
CAMPO IV1588 0 Rata 4: quota del debito
CAMPO IV1595 0 Rata 4: maggiorazione
CAMPO IV1602 0 Rata 4: interessi
CAMPO IV1609 0 Rata 5: quota del debito
CAMPO IV1616 0 Rata 5: maggiorazione
CAMPO IV1623 0 Rata 5: interessi
CAMPO IV1630 0 Rata 6: quota del debito
CAMPO IV1637 0 Rata 6: maggiorazione
CAMPO IV1644 0 Rata 6: interessi
CAMPO IV1651 0 Rata 7: quota del debito
CAMPO IV1658 0 Rata 7: maggiorazione
CAMPO IV1665 0 Rata 7: interessi
PAGINA Quadro RR
TESTO Contributi del rigo RR1
CAMPO IV0849 0 Quota del saldo del rigo RR1
CAMPO IV1329 0 Importo da rateizzare
CAMPO IV1299 0 Numero delle rate
CAMPO IV1378 0 Rata 1: quota del debito
CAMPO IV1385 0 Rata 1: maggiorazione
CAMPO IV1392 0 Rata 1: interessi
CAMPO IV1399 0 Rata 2: quota del debito
CAMPO IV1406 0 Rata 2: maggiorazione
CAMPO IV1413 0 Rata 2: interessi
CAMPO IV1420 0 Rata 3: quota del debito
CAMPO IV1427 0 Rata 3: maggiorazione
CAMPO IV1434 0 Rata 3: interessi
CAMPO IV1441 0 Rata 4: quota del debito
CAMPO IV1448 0 Rata 4: maggiorazione
CAMPO IV1455 0 Rata 4: interessi
CAMPO IV1462 0 Rata 5: quota del debito
CAMPO IV1469 0 Rata 5: maggiorazione
CAMPO IV1476 0 Rata 5: interessi
CAMPO IV1483 0 Rata 6: quota del debito
CAMPO IV1490 0 Rata 6: maggiorazione
CAMPO IV1497 0 Rata 6: interessi
CAMPO IV1504 0 Rata 7: quota del debito
CAMPO IV1511 0 Rata 7: maggiorazione
CAMPO IV1518 0 Rata 7: interessi
PAGINA Scadenze
CAMPO IV1812 0 Rata 1: data di scadenza
CAMPO IV1816 0 Rata 2: data di scadenza
CAMPO IV1820 0 Rata 3: data di scadenza
CAMPO IV1824 0 Rata 4: data di scadenza
CAMPO IV1828 0 Rata 5: data di scadenza
CAMPO IV1832 0 Rata 6: data di scadenza
CAMPO IV1836 0 Rata 7: data di scadenza
