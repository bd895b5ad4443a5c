# Quadro RL, other income: the records "A" of its rows archive (numbered at 17), the capital-income
# rows (kind "B"), and the section records of the RL sections archive (number 0, as the engines
# read them).
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RL
TITOLO Quadro RL - Altri redditi
NUMERO RL0017
PAGINA Altri redditi
CAMPO RL0037 0
CAMPO RL0089 0
CAMPO RL0090 0
CAMPO RL0098 0
RECORD Sezione I - Redditi di capitale
FISSI 0:B
LAYOUT 1
NUMERO RLNUMERO
PAGINA Sezione I
TESTO Redditi di capitale (righi RL1-RL4, un record per rigo)
RIGO RL1
CAMPO RLIMP0068 0
CAMPO RLIMP0090 0
FINERIGO
RECORD Sezione II-A - Redditi diversi
FISSI 17:1 18:@0
LAYOUT 2
PAGINA Sezione II-A
TESTO Redditi diversi (righi RL10-RL22)
RIGO RL22
CAMPO RLIMP0195 0
CAMPO RLIMP0202 0
FINERIGO
CAMPO RLIMP0244 0
CAMPO RLIMP0258 0
RECORD Sezione II-B - Attività sportive dilettantistiche
FISSI 17:2 18:@0
LAYOUT 3
PAGINA Sezione II-B
TESTO Compensi per attività sportive dilettantistiche (righi RL23-RL25)
RIGO RL23
CAMPO RLIMP0118 0
CAMPO RLIMP0326 0
FINERIGO
CAMPO RLIMP0139 0
CAMPO RLIMP0153 0
CAMPO RLIMP0392 0
RECORD Sezione III - Altri redditi di lavoro autonomo
FISSI 17:3 18:@0
LAYOUT 4
PAGINA Sezione III
TESTO Altri redditi di lavoro autonomo (righi RL30-RL33)
RIGO RL33
CAMPO RLIMP0245 0
CAMPO RLIMP0252 0
FINERIGO
