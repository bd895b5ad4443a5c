# Quadro RX. No computation library drives it: every case code is 0.
FORM 740_RX
TITOLO Quadro RX - Compensazioni e rimborsi
PAGINA Sezione I
RIGO RX1 IRPEF
CAMPO RX0020 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0027 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0034 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0041 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX2 Addizionale regionale all'IRPEF
CAMPO RX0048 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0055 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0062 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0069 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX3 Addizionale comunale all'IRPEF
CAMPO RX0076 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0083 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0090 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0097 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX4 Cedolare secca (LC)
CAMPO RX0104 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0111 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0118 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0125 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX5 Imposta sostitutiva (quadro RQ)
CAMPO RX0132 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0139 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0146 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0153 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX11 Imposta sostitutiva (quadro LM)
CAMPO RX0160 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0167 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0174 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0181 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX12 IVIE
CAMPO RX0188 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0195 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0202 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0209 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX13 IVAFE
CAMPO RX0216 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0223 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0230 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0237 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
RIGO RX17 Contributi previdenziali (quadro RR)
CAMPO RX0244 0 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0251 0 col. 2 Eccedenza di versamento a saldo
CAMPO RX0258 0 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0265 0 col. 4 Credito da utilizzare in compensazione e/o in detrazione
PAGINA Sezione II
RIGO RX31 IRPEF
CAMPO RX0300 0 col. 1 Codice tributo
CAMPO RX0304 0 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0311 0 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0318 0 col. 4 Importo residuo da compensare
RIGO RX32 Addizionale regionale all'IRPEF
CAMPO RX0325 0 col. 1 Codice tributo
CAMPO RX0329 0 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0336 0 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0343 0 col. 4 Importo residuo da compensare
RIGO RX33 Addizionale comunale all'IRPEF
CAMPO RX0350 0 col. 1 Codice tributo
CAMPO RX0354 0 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0361 0 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0368 0 col. 4 Importo residuo da compensare
RIGO RX34 Cedolare secca
CAMPO RX0375 0 col. 1 Codice tributo
CAMPO RX0379 0 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0386 0 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0393 0 col. 4 Importo residuo da compensare
RIGO RX35 Imposta sostitutiva
CAMPO RX0400 0 col. 1 Codice tributo
CAMPO RX0404 0 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0411 0 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0418 0 col. 4 Importo residuo da compensare
RIGO RX36 Altri crediti
CAMPO RX0425 0 col. 1 Codice tributo
CAMPO RX0429 0 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0436 0 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0443 0 col. 4 Importo residuo da compensare
