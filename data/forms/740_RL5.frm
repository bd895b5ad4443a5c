# Quadro RL, Section II-B: the record of section "2" (number 0, as the engines read it) of the RL
# sections archive.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RL5
TITOLO Quadro RL - Sezione II-B
FISSI 18:@0
PAGINA Sezione II-B
TESTO Compensi per attività sportive dilettantistiche (righi RL23-RL25)
RIGO RL23
CAMPO RLIMP0118 0
CAMPO RLIMP0326 0
FINERIGO
CAMPO RLIMP0139 0
CAMPO RLIMP0153 0
CAMPO RLIMP0392 0
