# Quadro RT of the partnership return: one record per declarant (section "1", module 1) with the
# three sections. A plain quadro: no computation library of its own, so every case code is 0.
FORM 750_RT
TITOLO Quadro RT - Plusvalenze di natura finanziaria
PAGINA Sezione I
CAMPO QT1_X02_Y01 0 Codice del primo rigo
CAMPO QT1_X02_Y02 0 Codice del secondo rigo
PAGINA Sezione II
CAMPO QTFLAGRT2 0 Opzione (S/N)
CAMPO QTRT2 0 Importo dichiarato
CAMPO QTRT2B 0 Importo
CAMPO QTCOSRID2B 0 Costo ridotto (S/N)
CAMPO QT22C32B 0 Importo dichiarato del costo
CAMPO QTPALTVAL2B 0 Altri valori
CAMPO QTCOSAFF2B 0 Costo affrancato
CAMPO QTFLAGRT22 0 Opzione del rigo 22 (S/N)
CAMPO QTRT22C 0 Importo dichiarato del rigo 22
CAMPO QTRT22B 0 Importo del rigo 22
PAGINA Sezione III
CAMPO QTALIQUOTA 0 Aliquota
CAMPO QTPART40 0 Partecipazioni al 40% (X)
CAMPO QTFLAGRT12 0 Opzione (S/N)
CAMPO QTRT12C 0 Importo dichiarato
CAMPO QTRT12B 0 Importo
