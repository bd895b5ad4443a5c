# Quadro RC, employment and pension income: the rows of Section I (one record per row, numbered
# at 18), of Section II, and the one Section III record.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RC
TITOLO Quadro RC - Redditi di lavoro dipendente e assimilati
FISSI 17:1
NUMERO QUNUQUA
PAGINA Sezione I
TESTO Redditi di lavoro dipendente e assimilati (righi RC1-RC3, un record per rigo)
RIGO RC1
CAMPO RCFLAG0050 0 col. 1 Tipologia reddito
CAMPO RCFLAG0079 0 col. 2 Indeterminato/Determinato
CAMPO RCFLAG0142 0 col. 3 Casella
CAMPO RCIMP0058 0 col. 4 Reddito
FINERIGO
TESTO Periodo di lavoro (rigo RC6)
RIGO RC6
CAMPO RCNUM0080 0 col. 1 Lavoro dipendente (giorni)
CAMPO RCNUM0082 0 col. 2 Pensione (giorni)
FINERIGO
RIGO Lavoro dipendente
CAMPO RCDATA0115 0 dal
CAMPO RCDATA0119 0 al
FINERIGO
RIGO Pensione
CAMPO RCDATA0123 0 dal
CAMPO RCDATA0127 0 al
FINERIGO
PAGINA Certificazione
CAMPO RCTXT0022 0 Sostituto d'imposta
TESTO Premi di risultato (rigo RC4)
CAMPO RCIMP0608 0 RC4 Somme assoggettate a tassazione ordinaria
CAMPO RCIMP0636 0 RC4 Somme assoggettate a imposta sostitutiva
TESTO Detrazioni della certificazione
CAMPO RCIMP0671 0 Detrazioni per redditi di lavoro - quota 1
CAMPO RCIMP0678 0 Detrazioni per redditi di lavoro - quota 2
CAMPO RCIMP0685 0 Detrazioni per redditi di lavoro - quota 3
PAGINA Previdenza complementare
CAMPO RCFLAG0180 0 Tipologia di fondo (1, 2, 3)
CAMPO RCIMP0482 0 Contributi dedotti dal sostituto
CAMPO RCIMP0489 0 Contributi non dedotti dal sostituto
CAMPO RCIMP0496 0 Ulteriori contributi dedotti
CAMPO RCIMP0503 0 Ulteriori contributi non dedotti
CAMPO RCIMP0510 0 Ulteriori contributi versati
CAMPO RCIMP0517 0 Contributi fondi in squilibrio
CAMPO RCIMP0545 0 Contributi dei familiari a carico
RECORD Sezione II - Altri redditi assimilati
FISSI 17:2
LAYOUT 1
NUMERO QUNUQUA
PAGINA Sezione II
TESTO Altri redditi assimilati a quelli di lavoro dipendente (righi RC7-RC8, un record per rigo)
RIGO RC7
CAMPO RCFLAG0176 0 col. 1 Assegno del coniuge
CAMPO RCFLAG0142 0 col. 2 Casella
CAMPO RCIMP0058 0 col. 3 Reddito
FINERIGO
RECORD Sezione III - Ritenute e totali
FISSI 17:3 18:@1
LAYOUT 2
PAGINA Sezione III
TESTO Quote esenti e totale (rigo RC5)
RIGO RC5
CAMPO RCIMP0209 0 col. 1 Quota esente frontalieri
CAMPO RCIMP0104 0 col. 2 Quota esente Campione d'Italia
CAMPO RCIMP0195 0 col. 3 Quota esente pensioni
CAMPO RCIMP0160 0 col. 4 Totale
FINERIGO
TESTO Ritenute IRPEF e addizionali all'IRPEF (righi RC9-RC10)
CAMPO RCIMP0076 0 RC9 Ritenute per lavori socialmente utili
RIGO RC10
CAMPO RCIMP0031 0 col. 1 Ritenute IRPEF
FINERIGO
TESTO Trattamento integrativo (rigo RC14)
RIGO RC14
CAMPO RCIMP0181 0 col. 2 Trattamento integrativo erogato
FINERIGO
TESTO Giorni dell'anno
CAMPO RCNUM0135 0 Lavoro dipendente
CAMPO RCNUM0137 0 Pensione
