# Quadro FC: the first record of each controlled foreign subject (numbered at 18). No computation library drives it:
# every case code is 0.
FORM 740_FC
TITOLO Quadro FC - Redditi dei soggetti controllati esteri
NUMERO CRNUM1
PAGINA Soggetto controllato
CAMPO FC0030 0 FC1 col. 1 Denominazione
CAMPO FC0090 0 FC1 col. 2 Codice di identificazione fiscale
CAMPO FC0110 0 FC1 col. 3 Codice Stato estero
CAMPO FC0113 0 FC1 col. 4 Indirizzo estero
CAMPO FC0153 0 FC2 col. 1 Data di chiusura del periodo d'imposta
CAMPO FC0157 0 FC2 col. 2 Esimente (X)
CAMPO FC0158 0 FC2 col. 3 Quota di partecipazione agli utili (%)
CAMPO FC0950 0 FC2 col. 4 Periodi d'imposta del soggetto controllato (1-4)
PAGINA Determinazione del reddito
CAMPO FC0200 0 FC3 Utile o perdita
CAMPO FC0207 0 FC4 Variazioni in aumento
CAMPO FC0214 0 FC5 Variazioni in diminuzione
CAMPO FC0221 0 FC6 Reddito o perdita
CAMPO FC1842 0 FC7 col. 1 Perdite di periodi precedenti
CAMPO FC1849 0 FC7 col. 2 Perdite di periodi precedenti utilizzabili in misura piena
CAMPO FC0228 0 FC8 Reddito imponibile
CAMPO FC1905 0 FC9 col. 1 Perdita del periodo da riportare
CAMPO FC1912 0 FC9 col. 2 Perdita del periodo utilizzabile in misura piena
PAGINA Imposte pagate all'estero
CAMPO FC1336 0 FC10 col. 1 Imposte pagate all'estero nel periodo
CAMPO FC1386 0 FC10 col. 2 Imposte pagate all'estero in periodi precedenti
CAMPO FC1393 0 FC10 col. 3 di cui utilizzate
CAMPO FC1413 0 FC11 col. 1 Imposte sul reddito imputato
CAMPO FC1490 0 FC11 col. 2 Imposte di periodi precedenti
CAMPO FC1504 0 FC11 col. 3 di cui utilizzate
CAMPO FC1497 0 FC12 col. 1 Eccedenza del periodo
CAMPO FC1511 0 FC12 col. 2 Eccedenza di periodi precedenti
CAMPO FC1525 0 FC12 col. 3 di cui utilizzata
CAMPO FC1518 0 FC13 col. 1 Credito del periodo
CAMPO FC1532 0 FC13 col. 2 Credito di periodi precedenti
CAMPO FC1546 0 FC13 col. 3 di cui utilizzato
PAGINA Imputazione del reddito
CAMPO FC2024 0 FC14 col. 1 Reddito imputato
CAMPO FC2031 0 FC14 col. 2 Imposta sul reddito imputato
CAMPO FC1961 0 FC15 col. 1 Reddito imputato in periodi precedenti
CAMPO FC1968 0 FC15 col. 2 Imposta sul reddito imputato in periodi precedenti
