# Quadro RS, the ACE section ("/usr/diz4/qs1"): the declarant's ACE record (kind 1, number 1 at 19,
# 0 at 21), the one the RN computation reads, and its participated subjects (kinds 2 and 4, with
# the ACE record's number at 19), numbered at 21. No computation library drives the section: every
# case code is 0. The amounts are labelled by their role in quadro RN's notional-return deduction.
FORM 740_RSACE
TITOLO Quadro RS - Deduzione per capitale investito proprio (ACE)
FISSI 17:@1 19:@1 21:@0
PAGINA ACE
TESTO Rendimento nozionale
CAMPO ACE0093 0
CAMPO ACE0100 0
CAMPO ACE0107 0
CAMPO ACE0163 0
TESTO Eccedenze
CAMPO ACE0114 0 Eccedenza dell'anno precedente
CAMPO ACE0121 0
RECORD Soggetti partecipati
FISSI 17:@2 19:@1
NUMERO ACE0021
PAGINA Soggetto partecipato
CAMPO ACE0021 0
CAMPO ACE0447 0 Denominazione
CAMPO ACE0477 0 Codice fiscale
CAMPO ACE0086 0 Rendimento nozionale
RECORD Soggetti partecipanti
FISSI 17:@4 19:@1
NUMERO ACE0021
PAGINA Soggetto partecipante
CAMPO ACE0021 0
CAMPO ACE0447 0 Denominazione
CAMPO ACE0477 0 Codice fiscale
CAMPO ACE0086 0 Rendimento nozionale
