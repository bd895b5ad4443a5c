# Quadro RS, prospetti comuni: the parent opens on its first section, the prospects record of RS1I
# (section "A", the dictionary's filter of both). This is 740_RS1I.frm with its own FORM line; a
# test keeps the two alike. The other sections open from their own rows of the chooser.
FORM 740_RS1
TITOLO Quadro RS - Prospetti comuni - Sezione I
LUNGHEZZA 2145
PAGINA Rateizzazioni
CAMPO QS10025 1490 Rateizzazioni dai quadri RF e RG (S/N)
CAMPO QS1QUADRIFRS1 0 Quadro di riferimento
CAMPO QS10026 1495 RS2 col. 1 - importo da rateizzare
CAMPO QS10695 1495 RS2 col. 2 - importo da rateizzare
CAMPO QS1QUOTA1 1495 RS3 col. 1 - quota costante
CAMPO QS1QUOTA1_2 1495 RS3 col. 2 - quota costante
CAMPO QS10040 1495 RS4 - importo da rateizzare
CAMPO QS1QUOTA2 1495 RS5 - quota costante
CAMPO QS12048 9900 Importo dai quadri RF o RG
PAGINA Terreni e minusvalenze
CAMPO QS10724 2220 RS25 col. 1 - fabbricati industriali
CAMPO QS1IMPFABBSTR1 2210 RS25 col. 2 - valore dei terreni
CAMPO QS10726 2220 RS25 col. 3 - altri fabbricati industriali
CAMPO QS1IMPFABBSTR2 2210 RS25 col. 4 - valore dei terreni
CAMPO QS10728 2220 RS26 col. 1 - fabbricati non industriali
CAMPO QS1IMPFABBSTR3 2210 RS26 col. 2 - valore dei terreni
CAMPO QS10730 2220 RS26 col. 3 - altri fabbricati non industriali
CAMPO QS1IMPFABBSTR4 2210 RS26 col. 4 - valore dei terreni
CAMPO QS10054 4000 RS118 col. 1 - atti di disposizione
CAMPO QS1MINUSVAL1 4000 RS118 col. 2 - minusvalenze
CAMPO QS10056 4000 RS119 col. 1 - atti di disposizione
CAMPO QS1MINUSVAL2 4000 RS119 col. 2 - minusvalenze
CAMPO QS10058 4000 RS119 col. 3 - atti di disposizione
CAMPO QS1MINUSVAL3 4000 RS119 col. 4 - minusvalenze
PAGINA Svalutazioni dei crediti
CAMPO QS10526 30 Crediti iscritti in bilancio
CAMPO QS10304 30 Fondo iniziale
CAMPO QS10311 30 Utilizzi
CAMPO QS10459 30 Residuo inserito manualmente (X)
CAMPO QS10318 30 Residuo
CAMPO QS10325 30 Accantonamenti
CAMPO QS10461 30 Fondo finale inserito manualmente (X)
CAMPO QS10332 30 Fondo finale
TESTO Valori fiscali
CAMPO QS10491 30 Fondo iniziale
CAMPO QS10498 30 Utilizzi
CAMPO QS10460 30 Residuo inserito manualmente (X)
CAMPO QS10505 30 Residuo
CAMPO QS1CRVF04 30 Svalutazioni dell'anno
CAMPO QS10462 30 Fondo finale inserito manualmente (X)
CAMPO QS1CRVF06 30 Fondo finale
PAGINA Altri prospetti
CAMPO QS1ALTRIONERI1 0 RS117 - di cui per lavoro dipendente
CAMPO QS10470 0 RS117 - altri oneri di produzione e vendita
CAMPO QS1CONSERV_DOC 0 RS140 - conservazione dei documenti (X)
CAMPO QS10348 40 Totale inserito manualmente (X)
CAMPO QS10354 40 Totale
CAMPO QS10349 40 Totale inserito manualmente (X)
CAMPO QS10445 40 Totale
CAMPO QS12123 9900 Importi del quadro RH
CAMPO QS12130 9900 Importi delle società partecipate (mod. 760)
CAMPO QS12137 9900 Totale
CAMPO QS11948 9997 Ripeti i riporti all'ingresso (X)
PAGINA Regime forfetario
CAMPO QS10169 5010 Escludi il prospetto (X)
CAMPO QS1_ESERCATIMP1 5000 RS371
CAMPO QS10541 5000 RS372
CAMPO QS10548 5000 RS373
CAMPO QS10555 5000 RS374
CAMPO QS10562 5000 RS375
CAMPO QS10569 5000 RS376
CAMPO QS10350 5000 RS377
CAMPO QS10352 5000 RS378
