# Quadro VR. No computation library drives it: every case code is 0.
FORM 740_VR
TITOLO Quadro VR - Richiesta di visto di conformità e rimborso
PAGINA Visto di conformità
CAMPO VR0020 0 VR1 Codice fiscale del responsabile del CAF o del professionista
CAMPO VR0036 0 VR2 Codice fiscale del CAF
CAMPO VR0047 0 VR3 Visto di conformità rilasciato ai sensi dell'art. 35 del D.Lgs. n. 241/1997 (X)
CAMPO VR0048 0 VR4 Data del visto
PAGINA Richiesta di rimborso
CAMPO VR0060 0 VR5 Credito IRPEF di cui si chiede il rimborso
CAMPO VR0067 0 VR6 Credito di addizionale regionale all'IRPEF di cui si chiede il rimborso
CAMPO VR0074 0 VR7 Credito di addizionale comunale all'IRPEF di cui si chiede il rimborso
CAMPO VR0081 0 VR8 Credito IVA di cui si chiede il rimborso
CAMPO VR0088 0 VR9 Rimborso richiesto senza prestazione della garanzia (X)
CAMPO VR0089 0 VR10 IBAN del conto corrente per l'accredito del rimborso
