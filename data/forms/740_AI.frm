# Quadro AI, the record of the advances and taxes due. No computation library drives it: every
# case code is 0.
FORM 740_AI
TITOLO Quadro AI - Acconti e imposte dovute
PAGINA Imposte e contributi
RIGO IRPEF
CAMPO AISALDO_01 0 Saldo
CAMPO AIACC1_01 0 Primo acconto
CAMPO AIACC2_01 0 Secondo o unico acconto
RIGO Addizionale regionale all'IRPEF
CAMPO AISALDO_02 0 Saldo
RIGO Addizionale comunale all'IRPEF
CAMPO AISALDO_03 0 Saldo
CAMPO AIACC1_03 0 Acconto
RIGO Cedolare secca sulle locazioni
CAMPO AISALDO_04 0 Saldo
CAMPO AIACC1_04 0 Primo acconto
CAMPO AIACC2_04 0 Secondo o unico acconto
RIGO Contributi IVS artigiani e commercianti
CAMPO AISALDO_05 0 Saldo
CAMPO AIACC1_05 0 Primo acconto
CAMPO AIACC2_05 0 Secondo o unico acconto
RIGO Contributi della gestione separata INPS
CAMPO AISALDO_06 0 Saldo
CAMPO AIACC1_06 0 Primo acconto
CAMPO AIACC2_06 0 Secondo o unico acconto
PAGINA Altre imposte
RIGO IVIE
CAMPO AISALDO_07 0 Saldo
CAMPO AIACC1_07 0 Primo acconto
CAMPO AIACC2_07 0 Secondo o unico acconto
RIGO IVAFE
CAMPO AISALDO_08 0 Saldo
CAMPO AIACC1_08 0 Primo acconto
CAMPO AIACC2_08 0 Secondo o unico acconto
RIGO Tassa etica
CAMPO AISALDO_09 0 Saldo
CAMPO AIACC1_09 0 Primo acconto
CAMPO AIACC2_09 0 Secondo o unico acconto
RIGO Imposta sostitutiva del regime forfetario o di vantaggio
CAMPO AISALDO_10 0 Saldo
CAMPO AIACC1_10 0 Primo acconto
CAMPO AIACC2_10 0 Secondo o unico acconto
