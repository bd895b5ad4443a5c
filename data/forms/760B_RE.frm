# Quadro RE of the non-commercial bodies, self-employment income: the record of each module
# (section "1", numbered at 18). A plain quadro: no computation library, every case code is 0.
FORM 760B_RE
TITOLO Quadro RE - Redditi di lavoro autonomo
NUMERO QUNUQUA
PAGINA Lavoro autonomo
CAMPO QECODATT 0 RE1 Codice attività
CAMPO QEDESCATT 0 Descrizione dell'attività
CAMPO QECODSTUDIO 0 Codice ISA
CAMPO QEANNOSTU 0 Anno dell'ISA
CAMPO QEPARSTUDI2 0 Causa di esclusione ISA
CAMPO QEPARSTUDI3 0 Seconda causa di esclusione ISA
TESTO Determinazione del reddito
CAMPO QECOMPENSI 0 RE2 Compensi
CAMPO QESPESE 0 RE20 Totale spese
CAMPO QEREDDITO 0 RE21 Reddito (perdita)
