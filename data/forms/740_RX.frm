# Quadro RX. No computation library drives it: every case code is 0.
FORM 740_RX
TITOLO Quadro RX - Compensazioni e rimborsi
PAGINA Sezione I
TESTO RX1 IRPEF
CAMPO RX0020 0 RX1 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0027 0 RX1 col. 2 Eccedenza di versamento a saldo
CAMPO RX0034 0 RX1 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0041 0 RX1 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX2 Addizionale regionale all'IRPEF
CAMPO RX0048 0 RX2 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0055 0 RX2 col. 2 Eccedenza di versamento a saldo
CAMPO RX0062 0 RX2 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0069 0 RX2 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX3 Addizionale comunale all'IRPEF
CAMPO RX0076 0 RX3 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0083 0 RX3 col. 2 Eccedenza di versamento a saldo
CAMPO RX0090 0 RX3 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0097 0 RX3 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX4 Cedolare secca (LC)
CAMPO RX0104 0 RX4 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0111 0 RX4 col. 2 Eccedenza di versamento a saldo
CAMPO RX0118 0 RX4 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0125 0 RX4 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX5 Imposta sostitutiva (quadro RQ)
CAMPO RX0132 0 RX5 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0139 0 RX5 col. 2 Eccedenza di versamento a saldo
CAMPO RX0146 0 RX5 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0153 0 RX5 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX11 Imposta sostitutiva (quadro LM)
CAMPO RX0160 0 RX11 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0167 0 RX11 col. 2 Eccedenza di versamento a saldo
CAMPO RX0174 0 RX11 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0181 0 RX11 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX12 IVIE
CAMPO RX0188 0 RX12 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0195 0 RX12 col. 2 Eccedenza di versamento a saldo
CAMPO RX0202 0 RX12 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0209 0 RX12 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX13 IVAFE
CAMPO RX0216 0 RX13 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0223 0 RX13 col. 2 Eccedenza di versamento a saldo
CAMPO RX0230 0 RX13 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0237 0 RX13 col. 4 Credito da utilizzare in compensazione e/o in detrazione
TESTO RX17 Contributi previdenziali (quadro RR)
CAMPO RX0244 0 RX17 col. 1 Credito o eccedenza risultante dalla presente dichiarazione
CAMPO RX0251 0 RX17 col. 2 Eccedenza di versamento a saldo
CAMPO RX0258 0 RX17 col. 3 Credito di cui si chiede il rimborso
CAMPO RX0265 0 RX17 col. 4 Credito da utilizzare in compensazione e/o in detrazione
PAGINA Sezione II
TESTO RX31 IRPEF
CAMPO RX0300 0 RX31 col. 1 Codice tributo
CAMPO RX0304 0 RX31 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0311 0 RX31 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0318 0 RX31 col. 4 Importo residuo da compensare
TESTO RX32 Addizionale regionale all'IRPEF
CAMPO RX0325 0 RX32 col. 1 Codice tributo
CAMPO RX0329 0 RX32 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0336 0 RX32 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0343 0 RX32 col. 4 Importo residuo da compensare
TESTO RX33 Addizionale comunale all'IRPEF
CAMPO RX0350 0 RX33 col. 1 Codice tributo
CAMPO RX0354 0 RX33 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0361 0 RX33 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0368 0 RX33 col. 4 Importo residuo da compensare
TESTO RX34 Cedolare secca
CAMPO RX0375 0 RX34 col. 1 Codice tributo
CAMPO RX0379 0 RX34 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0386 0 RX34 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0393 0 RX34 col. 4 Importo residuo da compensare
TESTO RX35 Imposta sostitutiva
CAMPO RX0400 0 RX35 col. 1 Codice tributo
CAMPO RX0404 0 RX35 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0411 0 RX35 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0418 0 RX35 col. 4 Importo residuo da compensare
TESTO RX36 Altri crediti
CAMPO RX0425 0 RX36 col. 1 Codice tributo
CAMPO RX0429 0 RX36 col. 2 Credito o eccedenza risultante dalla precedente dichiarazione
CAMPO RX0436 0 RX36 col. 3 Credito o eccedenza compensati nel Mod. F24
CAMPO RX0443 0 RX36 col. 4 Importo residuo da compensare
