# The frontispiece of the individual return (the declarant's anagraphic record). No computation
# library drives it: every case code is 0.
FORM 740_FD
TITOLO Quadro FD - Frontespizio
PAGINA Tipo di dichiarazione
CAMPO D4CORRETTIVA 0 Correttiva nei termini (X)
CAMPO D4INTEGRATIVA 0 Dichiarazione integrativa (codice)
CAMPO D4INTEGR8TER 0 Dichiarazione integrativa (art. 2, co. 8-ter, DPR 322/98) (X)
CAMPO D4EVECC 0 Eventi eccezionali (codice)
PAGINA Dati del contribuente
CAMPO D4COGNOME 0 Cognome
CAMPO D4NOME 0 Nome
CAMPO D4SESSO 0 Sesso (M o F)
CAMPO D4DATANAS 0 Data di nascita
CAMPO D4COMNAS 0 Comune (o Stato estero) di nascita
CAMPO D4PRNAS 0 Provincia di nascita (sigla)
CAMPO D4PARTIVA 0 Partita IVA (eventuale)
CAMPO D4TELEFONO 0 Telefono (prefisso e numero)
CAMPO D4CELLULARE 0 Cellulare
CAMPO D4EMAIL 0 Indirizzo di posta elettronica
PAGINA Residenza e domicilio
TESTO Residenza anagrafica (se variata dal 1/1/2022 alla data di presentazione)
CAMPO D4RESCOMUNE 0 Comune
CAMPO D4RESPROV 0 Provincia (sigla)
CAMPO D4RESCAP 0 C.A.P.
CAMPO D4RESCODCOM 0 Codice comune
CAMPO D4RESTIPOL 0 Tipologia (via, piazza, ecc.)
CAMPO D4RESINDIR 0 Indirizzo
CAMPO D4RESNUMCIV 0 Numero civico
CAMPO D4RESFRAZ 0 Frazione
CAMPO D4VARMESE 0 Data della variazione: mese
CAMPO D4VARANNO 0 Data della variazione: anno
TESTO Domicilio fiscale al 1/1/2022
CAMPO D4DFCOMUNE 0 Comune
CAMPO D4DFPROV 0 Provincia (sigla)
CAMPO D4DFCODCOM 0 Codice comune
TESTO Domicilio fiscale al 1/1/2023
CAMPO D4DF2COMUNE 0 Comune
CAMPO D4DF2PROV 0 Provincia (sigla)
CAMPO D4DF2CODCOM 0 Codice comune
PAGINA Residenti all'estero
CAMPO D4CFESTERO 0 Codice di identificazione fiscale estero
CAMPO D4STATOESTRES 0 Stato estero di residenza
CAMPO D4STATOEST 0 Codice Stato estero
CAMPO D4STATOFED 0 Stato federato, provincia, contea
CAMPO D4LOCALITAEST 0 Località di residenza
CAMPO D4INDIREST 0 Indirizzo
CAMPO D4FLAGEST 0 Non residenti "Schumacker" (X)
PAGINA Dichiarazione per altri
TESTO Riservato a chi presenta la dichiarazione per altri
CAMPO D4SOTCOFI 0 Codice fiscale del sottoscrittore
CAMPO D4E4CODICECARIC 0 Codice carica (7: erede)
CAMPO D4DATACAR 0 Data carica
CAMPO D4SOCCOFI 0 Codice fiscale società o ente dichiarante
CAMPO D4SOTCOGN 0 Cognome
CAMPO D4SOTNOME 0 Nome
CAMPO D4SOTSESSO 0 Sesso (M o F)
CAMPO D4SOTDATNAS 0 Data di nascita
CAMPO D4SOTCOMNAS 0 Comune (o Stato estero) di nascita
CAMPO D4SOTPRNAS 0 Provincia (sigla)
CAMPO D4SOTCOMRES 0 Comune di residenza
CAMPO D4SOTPRRES 0 Provincia (sigla)
CAMPO D4SOTCAP 0 C.A.P.
CAMPO D4SOTINDIR 0 Frazione, via e numero civico
CAMPO D4SOTTEL 0 Telefono (prefisso e numero)
CAMPO D4DATAINPROC 0 Data di inizio della procedura
CAMPO D4PROCNONTERM 0 Procedura non ancora terminata (X)
CAMPO D4DATADEC 0 Data del decesso del contribuente
CAMPO D4LIQUIDAT 0 Sezione del liquidatore o del curatore fallimentare compilata (X)
