# Quadro RQ of the non-commercial bodies, substitute taxes (section "1", numbered at 18).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_RQ
TITOLO Quadro RQ - Imposte sostitutive
NUMERO QUNUQUA
PAGINA Imposte sostitutive
RIGO RQ7
CAMPO QRQBIMPON7 0 col. 1 Imponibile
CAMPO QRQBALIQ7 0 col. 2 Aliquota %
CAMPO QRQBIMPOSTA7 0 col. 3 Imposta
FINERIGO
RIGO RQ8
CAMPO QRQBIMPON8 0 col. 1 Imponibile
CAMPO QRQBALIQ8 0 col. 2 Aliquota %
CAMPO QRQBIMPOSTA8 0 col. 3 Imposta
FINERIGO
RIGO RQ9
CAMPO QRQBIMPON9 0 col. 1 Imponibile
CAMPO QRQBALIQ9 0 col. 2 Aliquota %
CAMPO QRQBIMPOSTA9 0 col. 3 Imposta
FINERIGO
RIGO RQ10
CAMPO QRQBIMPON10 0 col. 1 Imponibile
CAMPO QRQBALIQ10 0 col. 2 Aliquota %
CAMPO QRQBIMPOSTA10 0 col. 3 Imposta
FINERIGO
