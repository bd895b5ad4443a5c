# Quadro FA, dependants: the declarant's one record (kind "F"), the spouse in row 1, the first child
# in row 2.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_FA
TITOLO Quadro FA - Familiari a carico
PAGINA Coniuge e primo figlio
RIGO 1 Coniuge
CAMPO FAPARENT00 0 col. 1 Relazione di parentela (C)
CAMPO FACODFIS00 0 col. 2 Codice fiscale
CAMPO FAMESI200 0 col. 3 N. mesi a carico
FINERIGO
RIGO 2 Primo figlio
CAMPO FAPARENT01 0 col. 1 Relazione di parentela (F1)
CAMPO FACODFIS01 0 col. 2 Codice fiscale
CAMPO FAMESI101 0 col. 3 N. mesi a carico
CAMPO FAMESI301 0 col. 4 Minore di tre anni
CAMPO FAPERC01 0 col. 5 Percentuale detrazione spettante
FINERIGO
PAGINA Altri familiari
RIGO 3 Altro familiare
CAMPO FAPARENT02 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS02 0 col. 2 Codice fiscale
CAMPO FAMESI102 0 col. 3 N. mesi a carico
CAMPO FAMESI302 0 col. 4 Minore di tre anni
CAMPO FAPERC02 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 4 Altro familiare
CAMPO FAPARENT03 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS03 0 col. 2 Codice fiscale
CAMPO FAMESI103 0 col. 3 N. mesi a carico
CAMPO FAMESI303 0 col. 4 Minore di tre anni
CAMPO FAPERC03 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 5 Altro familiare
CAMPO FAPARENT04 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS04 0 col. 2 Codice fiscale
CAMPO FAMESI104 0 col. 3 N. mesi a carico
CAMPO FAMESI304 0 col. 4 Minore di tre anni
CAMPO FAPERC04 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 6 Altro familiare
CAMPO FAPARENT05 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS05 0 col. 2 Codice fiscale
CAMPO FAMESI105 0 col. 3 N. mesi a carico
CAMPO FAMESI305 0 col. 4 Minore di tre anni
CAMPO FAPERC05 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 7 Altro familiare
CAMPO FAPARENT06 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS06 0 col. 2 Codice fiscale
CAMPO FAMESI106 0 col. 3 N. mesi a carico
CAMPO FAMESI306 0 col. 4 Minore di tre anni
CAMPO FAPERC06 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 8 Altro familiare
CAMPO FAPARENT07 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS07 0 col. 2 Codice fiscale
CAMPO FAMESI107 0 col. 3 N. mesi a carico
CAMPO FAMESI307 0 col. 4 Minore di tre anni
CAMPO FAPERC07 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 9 Altro familiare
CAMPO FAPARENT08 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS08 0 col. 2 Codice fiscale
CAMPO FAMESI108 0 col. 3 N. mesi a carico
CAMPO FAMESI308 0 col. 4 Minore di tre anni
CAMPO FAPERC08 0 col. 5 Percentuale detrazione spettante
FINERIGO
RIGO 10 Altro familiare
CAMPO FAPARENT09 0 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS09 0 col. 2 Codice fiscale
CAMPO FAMESI109 0 col. 3 N. mesi a carico
CAMPO FAMESI309 0 col. 4 Minore di tre anni
CAMPO FAPERC09 0 col. 5 Percentuale detrazione spettante
FINERIGO
PAGINA Ulteriori dati
CAMPO FANUMFIGLI 0 11 Numero figli in affido preadottivo
CAMPO FAPERCFN 0 12 Percentuale ulteriore detrazione per famiglie con almeno quattro figli
