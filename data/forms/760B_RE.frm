# Quadro RE of the non-commercial bodies, self-employment income: the record of each module
# (section "1", numbered at 18). A plain quadro: no computation library, every case code is 0.
FORM 760B_RE
TITOLO Quadro RE - Redditi di lavoro autonomo
NUMERO QUNUQUA
PAGINA Lavoro autonomo
CAMPO QECODATT 0
CAMPO QEDESCATT 0
CAMPO QECODSTUDIO 0
CAMPO QEANNOSTU 0
CAMPO QEPARSTUDI2 0
CAMPO QEPARSTUDI3 0
TESTO Determinazione del reddito
CAMPO QECOMPENSI 0
CAMPO QESPESE 0
CAMPO QEREDDITO 0
