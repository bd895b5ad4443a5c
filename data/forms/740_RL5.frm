# Quadro RL, Section II-B: the record of section 2 of the RL sections archive.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RL5
TITOLO Quadro RL - Sezione II-B
PAGINA Sezione II-B
TESTO Compensi per attività sportive dilettantistiche (righi RL23-RL25)
CAMPO RLIMP0118 0 RL23 col. 1 Compensi
CAMPO RLIMP0326 0 RL23 col. 2 Compensi Campione d'Italia
CAMPO RLIMP0139 0 RL24 Redditi imponibili
CAMPO RLIMP0153 0 RL25 Ritenute
CAMPO RLIMP0392 0 RL25 Addizionale regionale
