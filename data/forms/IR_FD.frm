# The IRAP frontispiece. No computation library drives it: every case code is 0.
FORM IR_FD
TITOLO Quadro FD - Frontespizio IRAP
PAGINA Frontespizio
CAMPO IF0020 0 Correttiva nei termini (X)
CAMPO IF0021 0 Dichiarazione integrativa (X)
CAMPO IF0022 0 Eventi eccezionali (codice)
CAMPO IF0024 0 Codice attività
CAMPO IF0030 0 Dichiarazione presentata per altri (X)
CAMPO IRFDNATGIU 0 Natura giuridica (codice)
