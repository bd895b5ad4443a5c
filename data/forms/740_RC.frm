# Quadro RC, employment and pension income: the rows of Section I, one record per row.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_RC
TITOLO Quadro RC - Redditi di lavoro dipendente e assimilati
PAGINA Sezione I
TESTO Redditi di lavoro dipendente e assimilati (righi RC1-RC3)
CAMPO RCFLAG0050 0 RC1 col. 1 Tipologia reddito
CAMPO RCFLAG0079 0 RC1 col. 2 Indeterminato/Determinato
CAMPO RCFLAG0142 0 RC1 col. 3 Casella
CAMPO RCIMP0058 0 RC1 col. 4 Reddito
TESTO Periodo di lavoro (rigo RC6)
CAMPO RCNUM0080 0 RC6 col. 1 Lavoro dipendente (giorni)
CAMPO RCDATA0115 0 RC6 Lavoro dipendente dal
CAMPO RCDATA0119 0 RC6 Lavoro dipendente al
CAMPO RCNUM0082 0 RC6 col. 2 Pensione (giorni)
CAMPO RCDATA0123 0 RC6 Pensione dal
CAMPO RCDATA0127 0 RC6 Pensione al
PAGINA Certificazione
CAMPO RCTXT0022 0 Sostituto d'imposta
TESTO Premi di risultato e trattamento integrativo (rigo RC4)
CAMPO RCIMP0608 0 RC4 Somme assoggettate a tassazione ordinaria
CAMPO RCIMP0636 0 RC4 Somme assoggettate a imposta sostitutiva
CAMPO RCIMP0671 0 Detrazione per redditi di lavoro - quota 1
CAMPO RCIMP0678 0 Detrazione per redditi di lavoro - quota 2
CAMPO RCIMP0685 0 Detrazione per redditi di lavoro - quota 3
PAGINA Previdenza complementare
CAMPO RCFLAG0180 0 Tipologia di fondo (1, 2, 3)
CAMPO RCIMP0482 0 Contributi dedotti dal sostituto
CAMPO RCIMP0489 0 Contributi non dedotti dal sostituto
CAMPO RCIMP0496 0 Ulteriori contributi dedotti
CAMPO RCIMP0503 0 Ulteriori contributi non dedotti
CAMPO RCIMP0510 0 Ulteriori contributi versati
CAMPO RCIMP0517 0 Contributi fondi in squilibrio
CAMPO RCIMP0545 0 Contributi dei familiari a carico
