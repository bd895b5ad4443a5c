# IRAP: the various prospects. No computation library drives it: every case code is 0.
FORM IR_IS3E
TITOLO Quadro IS3E - Prospetti vari IRAP - enti
PAGINA Prospetti vari
CAMPO IS0020 0 IS1 Deduzioni per lavoro dipendente
CAMPO IS0027 0 IS2 Deduzione forfetaria
CAMPO IS0034 0 IS3 Contributi assicurativi
CAMPO IS0041 0 IS4 Altre deduzioni
