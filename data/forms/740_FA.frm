# Quadro FA, dependants: the declarant's one record, the spouse in row 1, the first child in row 2.
# A plain quadro: no computation library of its own, so every case code is 0.
FORM 740_FA
TITOLO Quadro FA - Familiari a carico
PAGINA Coniuge e primo figlio
TESTO Coniuge (rigo 1)
CAMPO FAPARENT00 0 1 col. 1 Relazione di parentela (C)
CAMPO FACODFIS00 0 1 col. 2 Codice fiscale
CAMPO FAMESI200 0 1 col. 3 N. mesi a carico
TESTO Primo figlio (rigo 2)
CAMPO FAPARENT01 0 2 col. 1 Relazione di parentela (F1)
CAMPO FACODFIS01 0 2 col. 2 Codice fiscale
CAMPO FAMESI101 0 2 col. 3 N. mesi a carico
CAMPO FAMESI301 0 2 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC01 0 2 col. 5 Percentuale detrazione spettante
PAGINA Altri familiari
TESTO Altro familiare (rigo 3)
CAMPO FAPARENT02 0 3 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS02 0 3 col. 2 Codice fiscale
CAMPO FAMESI102 0 3 col. 3 N. mesi a carico
CAMPO FAMESI302 0 3 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC02 0 3 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 4)
CAMPO FAPARENT03 0 4 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS03 0 4 col. 2 Codice fiscale
CAMPO FAMESI103 0 4 col. 3 N. mesi a carico
CAMPO FAMESI303 0 4 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC03 0 4 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 5)
CAMPO FAPARENT04 0 5 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS04 0 5 col. 2 Codice fiscale
CAMPO FAMESI104 0 5 col. 3 N. mesi a carico
CAMPO FAMESI304 0 5 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC04 0 5 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 6)
CAMPO FAPARENT05 0 6 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS05 0 6 col. 2 Codice fiscale
CAMPO FAMESI105 0 6 col. 3 N. mesi a carico
CAMPO FAMESI305 0 6 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC05 0 6 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 7)
CAMPO FAPARENT06 0 7 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS06 0 7 col. 2 Codice fiscale
CAMPO FAMESI106 0 7 col. 3 N. mesi a carico
CAMPO FAMESI306 0 7 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC06 0 7 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 8)
CAMPO FAPARENT07 0 8 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS07 0 8 col. 2 Codice fiscale
CAMPO FAMESI107 0 8 col. 3 N. mesi a carico
CAMPO FAMESI307 0 8 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC07 0 8 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 9)
CAMPO FAPARENT08 0 9 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS08 0 9 col. 2 Codice fiscale
CAMPO FAMESI108 0 9 col. 3 N. mesi a carico
CAMPO FAMESI308 0 9 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC08 0 9 col. 5 Percentuale detrazione spettante
TESTO Altro familiare (rigo 10)
CAMPO FAPARENT09 0 10 col. 1 Relazione di parentela (F, A, D)
CAMPO FACODFIS09 0 10 col. 2 Codice fiscale
CAMPO FAMESI109 0 10 col. 3 N. mesi a carico
CAMPO FAMESI309 0 10 col. 4 Minore di tre anni (mesi)
CAMPO FAPERC09 0 10 col. 5 Percentuale detrazione spettante
PAGINA Ulteriori dati
CAMPO FANUMFIGLI 0 11 Numero figli in affido preadottivo
CAMPO FAPERCFN 0 12 Percentuale ulteriore detrazione per famiglie con almeno quattro figli
