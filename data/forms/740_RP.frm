# Quadro RP, the main record of the declarant (letter "M"). Case codes are those of the expenses
# library KelRd4OneriW32: the after-field reaction and the field-enable rule of each field.
#   A row's "prospetto (S/N)" byte is its detail switch: "S" when the row is the total of its
#   prospect records (the amount is then closed and computed), "N" when it is typed here.
#   1000 marks the amounts the library computes (always closed); 11026 the ones it computes in
#   automatic calculation and that open with "Calcoli manuali" set to "S"; 220 the figures taken
#   from the other quadri.
FORM 740_RP
TITOLO Quadro RP - Oneri e spese

PAGINA Sez. I - RP1-RP7
TESTO Sezione I - Spese per le quali spetta la detrazione d'imposta del 19%, del 26%, del 30%, del 35% e del 90%
CAMPO RPCALCOLO 11005 Calcoli manuali (S/N)
RIGO RP1 Spese sanitarie
CAMPO RPI0042 11145 col. 1 Spese patologie esenti
CAMPO RPI0026 11135 col. 2 Spese sanitarie
FINERIGO
CAMPO RPF0041 11005 RP1 col. 1 prospetto di dettaglio (S/N)
CAMPO RPF0025 11005 RP1 col. 2 prospetto di dettaglio (S/N)
CAMPO RPF0033 11005 RP2 prospetto di dettaglio (S/N)
CAMPO RPI0034 11015 RP2 Spese sanitarie per familiari non a carico affetti da patologie esenti
CAMPO RPF0049 11005 RP3 prospetto di dettaglio (S/N)
CAMPO RPI0050 11140 RP3 Spese sanitarie per persone con disabilità
CAMPO REDRAT1_3FLAG 11025 RP1-RP3 Rateizzazione in quattro rate (X)
CAMPO RPI0269 11026 RP1-RP3 Spese sanitarie detraibili nell'anno
CAMPO RPI0530 1000 RP1-RP3 Totale rateizzato
CAMPO RPI0537 1000 RP1-RP3 Rata dell'anno
CAMPO RPI0544 1000 RP1-RP3 Seconda rata
CAMPO RPI0551 1000 RP1-RP3 Terza rata
CAMPO RPI0558 1000 RP1-RP3 Quarta rata
TESTO RP4 Spese per veicoli per persone con disabilità
CAMPO RPF0057 11000 RP4 prospetto dei veicoli (S/N)
CAMPO RPF0058 11400 RP4 Rateizzazione (numero rata da 1 a 4)
RIGO RP4 Spese per veicoli per persone con disabilità
CAMPO RPI0059 11410 campo 1 Spesa per l'acquisto del veicolo
CAMPO RPI0066 11125 campo 2 Ulteriori spese nel limite
FINERIGO
TESTO RP5 Spese per l'acquisto di cani guida
CAMPO RPF0073 11000 RP5 prospetto dei cani guida (S/N)
CAMPO RPF0074 11620 RP5 Rateizzazione (numero rata da 1 a 4)
CAMPO RPI0075 11590 RP5 Spese per l'acquisto di cani guida
TESTO RP6 Spese sanitarie rateizzate in precedenza
CAMPO RPF0667 11000 RP6 anno 2021 prospetto di rateizzazione (S/N)
CAMPO RPI0677 11070 RP6 anno 2021 Totale spese sanitarie rateizzate
CAMPO RPF0676 11205 RP6 anno 2021 Totale riportato dalla Certificazione Unica (X)
RIGO RP6 Spese sanitarie rateizzate in precedenza: anno 2021
CAMPO RPF0668 11066 Numero rata
CAMPO REDIMPRATDIC03 11066 Importo rata
FINERIGO
CAMPO RPF0082 11000 RP6 anno 2020 prospetto di rateizzazione (S/N)
CAMPO RPI0572 11070 RP6 anno 2020 Totale spese sanitarie rateizzate
CAMPO RPF0529 11205 RP6 anno 2020 Totale riportato dalla Certificazione Unica (X)
RIGO RP6 Spese sanitarie rateizzate in precedenza: anno 2020
CAMPO RPF0083 11065 Numero rata
CAMPO REDRATPREDICTOT 11065 Importo rata
FINERIGO
CAMPO RPF0615 11000 RP6 anno 2019 prospetto di rateizzazione (S/N)
CAMPO RPI0625 11070 RP6 anno 2019 Totale spese sanitarie rateizzate
CAMPO RPF0624 11205 RP6 anno 2019 Totale riportato dalla Certificazione Unica (X)
RIGO RP6 Spese sanitarie rateizzate in precedenza: anno 2019
CAMPO RPF0616 11180 Numero rata
CAMPO REDIMPRATDIC01 11180 Importo rata
FINERIGO
TESTO RP7 Interessi per mutui ipotecari per acquisto abitazione principale
CAMPO RPF0091 11000 RP7 col. 1 prospetto dei mutui (S/N)
CAMPO RPF0761 11005 RP7 col. 1 riporto degli interessi dai prospetti (S/N)
CAMPO RPF0346 11000 RP7 col. 2 prospetto dei mutui (S/N)
CAMPO RPF0788 11005 RP7 col. 2 riporto degli interessi dai prospetti (S/N)
RIGO RP7 Interessi per mutui ipotecari per acquisto abitazione principale
CAMPO RPI0092 2000 col. 1 Interessi
CAMPO RPI0347 2000 col. 2 Interessi
FINERIGO

PAGINA Sez. I - RP8-RP13 interessi e spese
TESTO Righi da RP8 a RP13 - Altre spese: importo per codice spesa
CAMPO RPF0099 11000 RP8-RP13 cod. 8 prospetto dei mutui (S/N)
CAMPO RPI0100 2000 RP8-RP13 cod. 8 Interessi per mutui ipotecari per acquisto altri immobili
CAMPO RPF0107 11000 RP8-RP13 cod. 9 prospetto dei mutui (S/N)
CAMPO RPI0108 11055 RP8-RP13 cod. 9 Interessi per mutui contratti nel 1997 per recupero edilizio
CAMPO RPF0115 11000 RP8-RP13 cod. 10 prospetto dei mutui (S/N)
CAMPO RPI0116 2000 RP8-RP13 cod. 10 Interessi per mutui ipotecari per costruzione abitazione principale
CAMPO RPF0123 11000 RP8-RP13 cod. 11 prospetto di dettaglio (S/N)
CAMPO RPI0124 11050 RP8-RP13 cod. 11 Interessi per prestiti o mutui agrari
CAMPO RPF1373 11000 RP8-RP13 cod. 46 prospetto dei mutui (S/N)
CAMPO RPI1374 2000 RP8-RP13 cod. 46 Interessi
CAMPO RPF1423 11000 RP8-RP13 cod. 47 prospetto di dettaglio (S/N)
CAMPO RPI1424 2000 RP8-RP13 cod. 47 Interessi
CAMPO RPI1243 11026 RP8-RP13 cod. 11 Interessi nel limite dei redditi dei terreni
CAMPO RPI1431 11026 RP8-RP13 cod. 47 Interessi nel limite dei redditi dei terreni
CAMPO RPF1347 11000 RP8-RP13 cod. 12 prospetto per alunno (S/N)
CAMPO RPN1348 1000 RP8-RP13 cod. 12 Numero degli aventi diritto
CAMPO RPI1350 2000 RP8-RP13 cod. 12 Spese per istruzione diverse da quelle universitarie
CAMPO RPF0139 11000 RP8-RP13 cod. 13 prospetto di dettaglio (S/N)
CAMPO RPI0140 11207 RP8-RP13 cod. 13 Spese per istruzione universitaria
CAMPO RPF0147 11000 RP8-RP13 cod. 14 prospetto per defunto (S/N)
CAMPO RPN0148 1000 RP8-RP13 cod. 14 Numero dei prospetti
CAMPO RPI0150 11450 RP8-RP13 cod. 14 Spese funebri
CAMPO RPF0735 11000 RP8-RP13 cod. 15 prospetto di dettaglio (S/N)
CAMPO RPI0736 10040 RP8-RP13 cod. 15 Spese per addetti all'assistenza personale
CAMPO RPI1131 1000 RP8-RP13 cod. 15 Spese nel limite di reddito
CAMPO RPF0762 11000 RP8-RP13 cod. 16 prospetto per ragazzo (S/N)
CAMPO RPN0763 20 RP8-RP13 cod. 16 Numero degli aventi diritto
CAMPO REDATTSPORTRAG 20 RP8-RP13 cod. 16 Spese per attività sportive praticate da ragazzi
CAMPO RPF0772 11000 RP8-RP13 cod. 17 prospetto di dettaglio (S/N)
CAMPO RPI0773 30 RP8-RP13 cod. 17 Spese per intermediazione immobiliare
CAMPO RPF0780 11000 RP8-RP13 cod. 18 prospetto di dettaglio (S/N)
CAMPO RPI0781 40 RP8-RP13 cod. 18 Spese per canoni di locazione sostenute da studenti universitari fuori sede
CAMPO RPF0743 11000 RP8-RP13 cod. 33 prospetto per figlio (S/N)
CAMPO RPN0744 10050 RP8-RP13 cod. 33 Numero dei figli
CAMPO REDASILI_IMP 10050 RP8-RP13 cod. 33 Spese per asili nido
CAMPO RPF1305 11000 RP8-RP13 cod. 45 prospetto per ragazzo (S/N)
CAMPO RPN1306 1000 RP8-RP13 cod. 45 Numero degli aventi diritto
CAMPO REDIMPCONS_AFAM 2000 RP8-RP13 cod. 45 Spese per iscrizione a conservatori di musica e AFAM
CAMPO RPI1250 1000 RP8-RP13 cod. 45 Spese nel limite di reddito

PAGINA Sez. I - RP8-RP13 altre spese
TESTO Righi da RP8 a RP13 - Altre spese: importo per codice spesa
CAMPO RPF0811 11000 RP8-RP13 cod. 20 prospetto di dettaglio (S/N)
CAMPO RPI0812 110 RP8-RP13 cod. 20 Erogazioni liberali a favore delle popolazioni colpite da calamità
CAMPO RPF0173 11000 RP8-RP13 cod. 21 prospetto di dettaglio (S/N)
CAMPO RPI0174 11640 RP8-RP13 cod. 21 Erogazioni liberali alle associazioni sportive dilettantistiche
CAMPO RPF0181 11000 RP8-RP13 cod. 22 prospetto di dettaglio (S/N)
CAMPO RPI0182 2000 RP8-RP13 cod. 22 Contributi associativi alle società di mutuo soccorso
CAMPO RPF0197 11000 RP8-RP13 cod. 24 prospetto di dettaglio (S/N)
CAMPO RPI0198 11460 RP8-RP13 cod. 24 Erogazioni liberali alla società di cultura Biennale di Venezia
CAMPO RPI1138 1000 RP8-RP13 cod. 24 Erogazioni nel limite di reddito
CAMPO RPF0205 11000 RP8-RP13 cod. 25 prospetto dei beni (S/N)
CAMPO RPI0206 11470 RP8-RP13 cod. 25 Spese relative a beni soggetti a regime vincolistico
CAMPO RPF0213 11000 RP8-RP13 cod. 26 prospetto di dettaglio (S/N)
CAMPO RPI0214 11480 RP8-RP13 cod. 26 Erogazioni liberali per attività culturali ed artistiche
CAMPO RPF0221 11000 RP8-RP13 cod. 27 prospetto di dettaglio (S/N)
CAMPO RPI0222 11490 RP8-RP13 cod. 27 Erogazioni liberali a favore di enti operanti nello spettacolo
CAMPO RPI1145 1000 RP8-RP13 cod. 27 Erogazioni nel limite di reddito
CAMPO RPF0229 11000 RP8-RP13 cod. 28 prospetto di dettaglio (S/N)
CAMPO RPI0230 11160 RP8-RP13 cod. 28 Erogazioni liberali a favore di fondazioni operanti nel settore musicale
CAMPO RPI0237 11160 RP8-RP13 cod. 28 Erogazioni liberali a fondazioni: seconda parte
CAMPO RPI1152 1000 RP8-RP13 cod. 28 Erogazioni nel limite di reddito
CAMPO RPI1159 1000 RP8-RP13 cod. 28 Seconda parte nel limite di reddito
CAMPO RPF0244 11000 RP8-RP13 cod. 29 prospetto di dettaglio (S/N)
CAMPO RPI0245 11630 RP8-RP13 cod. 29 Spese veterinarie
CAMPO RPF0252 11000 RP8-RP13 cod. 30 prospetto di dettaglio (S/N)
CAMPO RPI0253 11085 RP8-RP13 cod. 30 Spese per servizi di interpretariato dei soggetti sordi
CAMPO RPF0753 11000 RP8-RP13 cod. 31 prospetto di dettaglio (S/N)
CAMPO RPI0754 50 RP8-RP13 cod. 31 Erogazioni liberali a favore degli istituti scolastici
CAMPO RPF0827 11000 RP8-RP13 cod. 32 prospetto di dettaglio (S/N)
CAMPO RPI0828 130 RP8-RP13 cod. 32 Contributi per il riscatto del corso di laurea dei familiari a carico
CAMPO RPF0803 11000 RP8-RP13 cod. 35 prospetto di dettaglio (S/N)
CAMPO RPI0804 90 RP8-RP13 cod. 35 Erogazioni liberali al fondo per l'ammortamento dei titoli di Stato
CAMPO RPF1707 11000 RP8-RP13 cod. 36 prospetto di dettaglio (S/N)
CAMPO RPI1708 2000 RP8-RP13 cod. 36 Premi per assicurazioni sulla vita e contro gli infortuni
CAMPO RPI1715 1000 RP8-RP13 cod. 36 Premi nel limite
CAMPO RPF1722 11000 RP8-RP13 cod. 38 prospetto di dettaglio (S/N)
CAMPO RPI1723 2000 RP8-RP13 cod. 38 Premi per assicurazioni per la tutela delle persone con disabilità grave
CAMPO RPI1730 1000 RP8-RP13 cod. 38 Premi nel limite
CAMPO RPF1737 11000 RP8-RP13 cod. 39 prospetto di dettaglio (S/N)
CAMPO RPI1738 2000 RP8-RP13 cod. 39 Premi per assicurazioni per il rischio di non autosufficienza
CAMPO RPI1745 1000 RP8-RP13 cod. 39 Premi nel limite
CAMPO RPF0189 11000 RP8-RP13 cod. 40 prospetto di dettaglio (S/N)
CAMPO RPI1445 2000 RP8-RP13 cod. 40 Spese per abbonamenti ai servizi di trasporto pubblico
CAMPO RPI1452 310 RP8-RP13 cod. 40 Bonus trasporti ricevuto
CAMPO RPI0190 1000 RP8-RP13 cod. 40 Spese nel limite
CAMPO RPF1271 11000 RP8-RP13 cod. 43 prospetto di dettaglio (S/N)
CAMPO RPI1272 2000 RP8-RP13 cod. 43 Premi per assicurazioni contro il rischio di eventi calamitosi
CAMPO RPF1323 11000 RP8-RP13 cod. 44 prospetto di dettaglio (S/N)
CAMPO RPI1324 2000 RP8-RP13 cod. 44 Spese per minori o maggiorenni con DSA
CAMPO RPF0165 11000 RP8-RP13 cod. 61 prospetto di dettaglio (S/N)
CAMPO RPI0166 11035 RP8-RP13 cod. 61 Erogazioni liberali a favore delle ONLUS
CAMPO RPF0157 11000 RP8-RP13 cod. 62 prospetto di dettaglio (S/N)
CAMPO RPI0158 11095 RP8-RP13 cod. 62 Erogazioni liberali a favore dei partiti politici
CAMPO RPF1331 11000 RP8-RP13 cod. 71 prospetto di dettaglio (S/N)
CAMPO RPI1332 2000 RP8-RP13 cod. 71 Erogazioni liberali a favore di ONLUS e APS
CAMPO RPF1339 11000 RP8-RP13 cod. 76 prospetto di dettaglio (S/N)
CAMPO RPI1340 2000 RP8-RP13 cod. 76 Erogazioni liberali a favore di ONLUS e organizzazioni di volontariato
CAMPO RPF1365 11000 RP8-RP13 cod. 81 prospetto di dettaglio (S/N)
CAMPO RPI1366 2000 RP8-RP13 cod. 81 Premi per assicurazioni contro eventi calamitosi (90%)
CAMPO RPF0260 11000 RP8-RP13 cod. 99 prospetto di dettaglio (S/N)
CAMPO RPI0261 11100 RP8-RP13 cod. 99 Altre spese detraibili

PAGINA Sez. I - RP14 e totali
TESTO RP14 Spese per canoni di leasing di immobile da adibire ad abitazione principale
CAMPO RPF1381 11000 RP14 prospetto dei contratti di leasing (S/N)
RIGO RP14 Canoni di leasing
CAMPO RPD1410 1000 col. 1 Data stipula leasing
CAMPO RPN1414 1000 col. 2 Numero anno
CAMPO RPI1382 1000 col. 3 Canone di leasing
CAMPO RPI1389 1000 col. 4 Prezzo di riscatto
FINERIGO
CAMPO RPI1396 1000 RP14 Canone di leasing detraibile
CAMPO RPI1403 1000 RP14 Prezzo di riscatto detraibile
TESTO RP18 Totali delle spese di sezione I
CAMPO RPI1187 11026 RP18 Spese con detrazione del 19% (sanitarie, veicoli, cani guida, interessi e altre)
CAMPO RPI1194 11026 RP18 Altre spese con detrazione del 19%
CAMPO RPI1124 11026 RP18 Spese con detrazione del 26% (cod. 62)
CAMPO RPI2018 11026 RP18 Spese con detrazione del 26% (cod. 61)
CAMPO RPI0354 11026 RP18 Spese con detrazione del 30% (cod. 71)
CAMPO RPI0361 11026 RP18 Spese con detrazione del 35% (cod. 76)
CAMPO RPI2025 11026 RP18 Spese con detrazione del 90% (cod. 81)

PAGINA Sez. II - RP21-RP26
TESTO Sezione II - Spese e oneri per i quali spetta la deduzione dal reddito complessivo
CAMPO RPF0290 11000 RP21 prospetto di dettaglio (S/N)
CAMPO REDIMP_PREVASS 11505 RP21 Contributi previdenziali ed assistenziali
CAMPO RPF0424 250 RP21 Contributi del quadro LM compresi (X)
CAMPO RPI2039 1000 RP21 Totale dei contributi
CAMPO RPF0322 11000 RP22 prospetto dei coniugi (S/N)
RIGO RP22 Assegno periodico corrisposto al coniuge
CAMPO REDCODFISCONIUG 11105 col. 1 Codice fiscale del coniuge
CAMPO RPI0323 11105 col. 2 Importo
FINERIGO
CAMPO RPF0298 11000 RP23 prospetto di dettaglio (S/N)
CAMPO RPI0299 11650 RP23 Contributi per addetti ai servizi domestici e familiari
CAMPO RPF0306 11000 RP24 prospetto delle istituzioni (S/N)
CAMPO RPI0307 11130 RP24 Erogazioni liberali a favore di istituzioni religiose
CAMPO RPF0314 11000 RP25 prospetto di dettaglio (S/N)
CAMPO RPI0315 11080 RP25 Spese mediche e di assistenza specifica per persone con disabilità
TESTO RP26 Altri oneri e spese deducibili: importo per codice
CAMPO RPF0425 11000 RP26 cod. 6 prospetto di dettaglio (S/N)
CAMPO REDSSNIMP_COMPL 11120 RP26 cod. 6 Contributi a enti e casse con fine assistenziale
CAMPO RPI0426 1000 RP26 cod. 6 Importo deducibile
CAMPO RPF0440 11000 RP26 cod. 7 prospetto di dettaglio (S/N)
CAMPO RPI0441 11255 RP26 cod. 7 Erogazioni liberali deducibili
CAMPO RPI1166 1000 RP26 cod. 7 Importo nel limite del 2% del reddito
CAMPO RPF0719 11000 RP26 cod. 8 prospetto di dettaglio (S/N)
CAMPO RPI0720 10020 RP26 cod. 8 Importo
CAMPO RPI1173 1000 RP26 cod. 8 Importo nel limite del 10% del reddito
CAMPO RPF0727 11000 RP26 cod. 9 prospetto di dettaglio (S/N)
CAMPO RPI0728 10030 RP26 cod. 9 Importo
CAMPO RPF0819 11000 RP26 cod. 12 prospetto di dettaglio (S/N)
CAMPO RPI0820 2000 RP26 cod. 12 Importo
CAMPO RPI1766 1000 RP26 cod. 12 Importo nel limite del 20% del reddito
CAMPO RPF0835 11000 RP26 cod. 13 prospetto di dettaglio (S/N)
CAMPO REDIMPCONTRLAV1 2000 RP26 cod. 13 Importo
CAMPO RPI0843 1000 RP26 cod. 13 Importo deducibile
CAMPO RPF0448 11000 RP26 cod. 21 prospetto di dettaglio (S/N)
CAMPO RPI0449 11170 RP26 cod. 21 Altri oneri deducibili

PAGINA Sez. II - RP27-RP36
TESTO Righi da RP27 a RP31 - Previdenza complementare
RIGO RP27 Previdenza complementare
CAMPO RPI0368 11795 col. 1 Dedotti dal sostituto
CAMPO RPI0375 11795 col. 2 Non dedotti dal sostituto
CAMPO RPI0934 11165 Deducibili
FINERIGO
RIGO RP28 Previdenza complementare
CAMPO RPI0382 11795 col. 1 Dedotti dal sostituto
CAMPO RPI0389 11795 col. 2 Non dedotti dal sostituto
CAMPO RPI0941 11165 Deducibili
FINERIGO
RIGO RP29 Previdenza complementare
CAMPO RPI0396 11795 col. 1 Dedotti dal sostituto
CAMPO RPI0403 11795 col. 2 Non dedotti dal sostituto
CAMPO RPI0948 11165 Deducibili
FINERIGO
RIGO RP30 Previdenza complementare
CAMPO RPI0410 11795 col. 1 Dedotti dal sostituto
CAMPO RPI0417 11795 col. 2 Non dedotti dal sostituto
CAMPO RPI0955 11165 Deducibili
FINERIGO
CAMPO RPF0131 11790 RP31 col. 1 Familiare a carico (1 o 2)
CAMPO RPI0132 11790 RP31 Contributi versati per i familiari a carico
CAMPO RPF0870 11020 Riporto della previdenza complementare escluso (X)
TESTO RP32 Spese per acquisto o costruzione di abitazioni date in locazione
CAMPO REDCHKABIT_LOC 11000 RP32 prospetto delle abitazioni (S/N)
RIGO RP32 Abitazioni date in locazione
CAMPO RPD1280 1000 col. 1 Data stipula locazione
CAMPO RPI1284 1000 col. 2 Spesa acquisto o costruzione
CAMPO RPI1291 1000 col. 3 Interessi
CAMPO RPI1298 1000 col. 4 Importo deducibile
FINERIGO
TESTO RP33 Restituzione somme al soggetto erogatore
RIGO RP33 Restituzione somme al soggetto erogatore
CAMPO REDSOMMERESANNO 80 col. 1 Somme restituite nell'anno
CAMPO RPI1264 80 col. 2 Residuo della precedente dichiarazione
CAMPO RPI1686 1000 Totale
FINERIGO
TESTO Investimenti in start up (deduzione)
CAMPO RPF0977 11000 Investimenti in start up: prospetto degli investimenti (S/N)
CAMPO RPC0985 170 Investimenti in start up: codice fiscale della società
CAMPO RPI0978 170 Investimenti in start up: ammontare
CAMPO RPI0789 170 Investimenti in start up: importo deducibile
TESTO RP36 Erogazioni liberali a favore degli enti del terzo settore
CAMPO RPF1357 11000 RP36 prospetto di dettaglio (S/N)
CAMPO RPI1358 2000 RP36 Erogazioni liberali
CAMPO RPI0920 260 RP36 Importo nel limite del 10% del reddito complessivo
CAMPO RPI0927 1000 RP36 Importo deducibile
TESTO Totali della sezione II
CAMPO RPI0456 200 Totale oneri deducibili indicati
CAMPO RPI1201 200 Totale oneri deducibili ammessi

PAGINA Sez. III-IV
TESTO Sezione III A - Spese per interventi di recupero del patrimonio edilizio e per misure antisismiche
CAMPO RPF1053 11000 Sez. III A prospetto degli interventi (S/N)
CAMPO RPI1082 1000 Sez. III A Rate al 50%
CAMPO RPI1089 1000 Sez. III A Detrazione al 50%
CAMPO RPI1068 1000 Sez. III A Rate al 60%
CAMPO RPI1075 1000 Sez. III A Detrazione al 60%
CAMPO RPI1096 1000 Sez. III A Rate al 65%
CAMPO RPI1103 1000 Sez. III A Detrazione al 65%
CAMPO RPI1773 1000 Sez. III A Rate al 70%
CAMPO RPI1780 1000 Sez. III A Detrazione al 70%
CAMPO RPI1787 1000 Sez. III A Rate al 75%
CAMPO RPI1794 1000 Sez. III A Detrazione al 75%
CAMPO RPI1801 1000 Sez. III A Rate all'80%
CAMPO RPI1808 1000 Sez. III A Detrazione all'80%
CAMPO RPI1815 1000 Sez. III A Rate all'85%
CAMPO RPI1822 1000 Sez. III A Detrazione all'85%
CAMPO RPI1829 1000 Sez. III A Rate al 36%
CAMPO RPI1836 1000 Sez. III A Detrazione al 36%
CAMPO RPI1843 1000 Sez. III A Rate al 90%
CAMPO RPI1850 1000 Sez. III A Detrazione al 90%
CAMPO RPI1857 1000 Sez. III A Rate al 110%
CAMPO RPI1864 1000 Sez. III A Detrazione al 110%
TESTO Sezione III C - Spese per l'arredo degli immobili ristrutturati
CAMPO RPF1043 0 RP58 Giovani coppie (X)
CAMPO RPI1110 1000 RP57 Spesa ammessa
CAMPO RPI1117 1000 RP57 Rata annuale
CAMPO RPI1054 1000 RP58 Spesa ammessa
CAMPO RPI1061 1000 RP58 Rata annuale
CAMPO RPI1693 1000 RP59 Spesa ammessa
CAMPO RPI1700 1000 RP59 Rata annuale
CAMPO RPI1316 1000 Rate con detrazione del 50% (RP57-RP59 e RP56)
CAMPO RPI1997 1000 Rate RP56 con detrazione del 110%
TESTO Sezione IV - Spese per interventi finalizzati al risparmio energetico
CAMPO RPF0463 11000 Sez. IV prospetto degli interventi (S/N)
CAMPO RPI1899 1000 Sez. IV Rate al 50%
CAMPO RPI1906 1000 Sez. IV Detrazione al 50%
CAMPO RPI0464 1000 Sez. IV Rate al 55%
CAMPO RPI0471 1000 Sez. IV Detrazione al 55%
CAMPO RPI1913 1000 Sez. IV Rate al 60%
CAMPO RPI1920 1000 Sez. IV Detrazione al 60%
CAMPO RPI0478 1000 Sez. IV Rate al 65%
CAMPO RPI0485 1000 Sez. IV Detrazione al 65%
CAMPO RPI1871 1000 Sez. IV Rate al 70%
CAMPO RPI1878 1000 Sez. IV Detrazione al 70%
CAMPO RPI1885 1000 Sez. IV Rate al 75%
CAMPO RPI1892 1000 Sez. IV Detrazione al 75%
CAMPO RPI1927 1000 Sez. IV Rate all'80%
CAMPO RPI1934 1000 Sez. IV Detrazione all'80%
CAMPO RPI1941 1000 Sez. IV Rate all'85%
CAMPO RPI1948 1000 Sez. IV Detrazione all'85%
CAMPO RPI1955 1000 Sez. IV Rate al 90%
CAMPO RPI1962 1000 Sez. IV Detrazione al 90%
CAMPO RPI1969 1000 Sez. IV Rate al 110%
CAMPO RPI1976 1000 Sez. IV Detrazione al 110%

PAGINA Sez. V-VIII
TESTO Sezione V - Detrazioni per inquilini con contratto di locazione
CAMPO REDCHKLOCAZ3 11000 RP71 cod. 1 prospetto dei contratti (S/N)
RIGO RP71 cod. 1 Inquilini
CAMPO RPN0851 11010 Numero di giorni
CAMPO RPI0853 11010 Percentuale
FINERIGO
CAMPO REDCHKLOCAZ1 11000 RP71 cod. 2 prospetto dei contratti (S/N)
RIGO RP71 cod. 2 Inquilini
CAMPO RPN0493 11010 Numero di giorni
CAMPO RPI0495 11010 Percentuale
FINERIGO
CAMPO REDCHKLOCAZ4 11000 RP71 cod. 4 prospetto dei contratti (S/N)
RIGO RP71 cod. 4 Giovani inquilini
CAMPO RPN0861 11010 Numero di giorni
CAMPO RPI0863 11010 Percentuale
CAMPO RPI1438 11010 Canone di locazione
FINERIGO
CAMPO REDCHKLOCAZ2 11000 RP72 prospetto dei contratti (S/N)
RIGO RP72 Lavoratori dipendenti che trasferiscono la residenza
CAMPO RPN0503 11010 Numero di giorni
CAMPO RPI0505 11010 Percentuale
FINERIGO
CAMPO RPF0969 11000 RP73 prospetto dei terreni (S/N)
CAMPO REDAFFITTOTEIMP 150 RP73 Canone di affitto dei terreni agricoli ai giovani
TESTO Sezione VI - Altre detrazioni
CAMPO RPF1001 11000 RP80 prospetto degli investimenti (S/N)
RIGO RP80 Investimenti in start up
CAMPO RPC1009 180 col. 1 Codice fiscale
CAMPO RPN1025 1000 col. 2 Tipologia di investimento
CAMPO REDIMPSTARTUP1 1000 col. 3 Ammontare dell'investimento
CAMPO RPN1027 1000 col. 4 Codice
CAMPO RPI1029 1000 col. 5 Detrazione
FINERIGO
CAMPO RPC1582 1000 RP80 Codice identificativo estero
CAMPO RPI1036 1000 RP80 Totale delle detrazioni
RIGO RP80 Recupero della detrazione fruita
CAMPO REDTOTINVESTIM3 0 col. 7 Interessi sulla detrazione fruita
CAMPO RPI1759 0 col. 8 Detrazione fruita
FINERIGO
CAMPO RPF0512 0 RP81 Mantenimento dei cani guida (X)
CAMPO RPF0513 11000 RP83 cod. 1 e 2 prospetto di dettaglio (S/N)
CAMPO RPI0514 11110 RP83 cod. 1 Detrazione borsa di studio
CAMPO RPI0521 11110 RP83 cod. 2 Erogazioni liberali all'Ospedale Galliera
CAMPO RPI2004 350 RP83 cod. 3 Importo
CAMPO RPI2011 350 RP83 cod. 4 Importo
TESTO Sezione VII - Ulteriori dati
RIGO RP91 Ulteriori dati
CAMPO RED_CAMPITA1 0 col. 1
CAMPO RED_CAMPITA2 0 col. 2
CAMPO RED_CAMPITA3 0 col. 3
CAMPO RED_CAMPITA4 0 col. 4
FINERIGO
CAMPO RPI2243 1000 RP90 Totale dei redditi prodotti in euro a Campione d'Italia
CAMPO RPI2250 1000 RP90 30% dei redditi di Campione d'Italia

PAGINA Dati da altri quadri
TESTO Importi che il quadro riceve dagli altri quadri
CAMPO RPI1208 220 Reddito complessivo (quadro RN)
CAMPO RPI1215 220 Reddito di riferimento per le agevolazioni fiscali (quadro RN)
CAMPO RPI1236 220 Imposta lorda (quadro RN)
CAMPO RPI2206 220 Reddito complessivo della dichiarazione registrata (quadro RN)
CAMPO RPI2114 220 Certificazione Unica: importo del punto 439
CAMPO RPI2121 220 Certificazione Unica: somme restituite (punto 440)
CAMPO RPI2185 220 Redditi dei terreni e di partecipazione (quadri A e RH)
CAMPO RPI2178 220 Quadro RL sezione II: importo
CAMPO RPI2213 220 Quadro LM: contributi previdenziali

# ---- Prospect records: the records that detail a row of the main record, each kind under the
# row's flag offset (PROSPETTO). Rows of the generic kinds and of the per-person kinds are kept in
# the rows archive (layout 15): up to 40 rows a record.

RECORD RP1 col. 2 Spese sanitarie: dettaglio
FISSI 21:A 17:@5 19:@0
PROSPETTO 25
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP1 dettaglio
TESTO RP1 col. 2 Spese sanitarie
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP1 col. 1 Spese patologie esenti: dettaglio
FISSI 21:A 17:@2 19:@0
PROSPETTO 41
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP1 dettaglio
TESTO RP1 col. 1 Spese patologie esenti
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP2 Spese sanitarie per familiari non a carico affetti da patologie esenti: dettaglio
FISSI 21:A 17:@1 19:@0
PROSPETTO 33
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP2 dettaglio
TESTO RP2 Spese sanitarie per familiari non a carico affetti da patologie esenti
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP3 Spese sanitarie per persone con disabilità: dettaglio
FISSI 21:A 17:@3 19:@0
PROSPETTO 49
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP3 dettaglio
TESTO RP3 Spese sanitarie per persone con disabilità
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 11 Interessi per prestiti o mutui agrari: dettaglio
FISSI 21:A 17:@9 19:@0
PROSPETTO 123
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 11 Interessi per prestiti o mutui agrari
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 47 Interessi: dettaglio
FISSI 21:A 17:@46 19:@0
PROSPETTO 1423
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 47 Interessi
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 13 Spese per istruzione universitaria: dettaglio
FISSI 21:A 17:@10 19:@0
PROSPETTO 139
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 13 Spese per istruzione universitaria
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 15 Spese per addetti all'assistenza personale: dettaglio
FISSI 21:A 17:@11 19:@0
PROSPETTO 735
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 15 Spese per addetti all'assistenza personale
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 17 Spese per intermediazione immobiliare: dettaglio
FISSI 21:A 17:@12 19:@0
PROSPETTO 772
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 17 Spese per intermediazione immobiliare
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 20 Erogazioni liberali a favore delle popolazioni colpite da calamità: dettaglio
FISSI 21:A 17:@13 19:@0
PROSPETTO 811
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 20 Erogazioni liberali a favore delle popolazioni colpite da calamità
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 21 Erogazioni liberali alle associazioni sportive dilettantistiche: dettaglio
FISSI 21:A 17:@14 19:@0
PROSPETTO 173
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 21 Erogazioni liberali alle associazioni sportive dilettantistiche
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 22 Contributi associativi alle società di mutuo soccorso: dettaglio
FISSI 21:A 17:@15 19:@0
PROSPETTO 181
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 22 Contributi associativi alle società di mutuo soccorso
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 24 Erogazioni liberali alla società di cultura Biennale di Venezia: dettaglio
FISSI 21:A 17:@16 19:@0
PROSPETTO 197
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 24 Erogazioni liberali alla società di cultura Biennale di Venezia
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 25 Spese relative a beni soggetti a regime vincolistico: dettaglio
FISSI 21:A 17:@17 19:@0
PROSPETTO 205
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 25 Spese relative a beni soggetti a regime vincolistico
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 11740 Importo
COLONNA RRMARCA 11740 Detrazione sul 50% (X)
COLONNA RRDETRAIBILE 1000 Importo detraibile
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 26 Erogazioni liberali per attività culturali ed artistiche: dettaglio
FISSI 21:A 17:@18 19:@0
PROSPETTO 213
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 26 Erogazioni liberali per attività culturali ed artistiche
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 27 Erogazioni liberali a favore di enti operanti nello spettacolo: dettaglio
FISSI 21:A 17:@19 19:@0
PROSPETTO 221
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 27 Erogazioni liberali a favore di enti operanti nello spettacolo
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 28 Erogazioni liberali a favore di fondazioni operanti nel settore musicale: dettaglio
FISSI 21:A 17:@20 19:@0
PROSPETTO 229
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 28 Erogazioni liberali a favore di fondazioni operanti nel settore musicale
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 29 Spese veterinarie: dettaglio
FISSI 21:A 17:@21 19:@0
PROSPETTO 244
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 29 Spese veterinarie
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 30 Spese per servizi di interpretariato dei soggetti sordi: dettaglio
FISSI 21:A 17:@22 19:@0
PROSPETTO 252
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 30 Spese per servizi di interpretariato dei soggetti sordi
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 31 Erogazioni liberali a favore degli istituti scolastici: dettaglio
FISSI 21:A 17:@23 19:@0
PROSPETTO 753
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 31 Erogazioni liberali a favore degli istituti scolastici
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 32 Contributi per il riscatto del corso di laurea dei familiari a carico: dettaglio
FISSI 21:A 17:@24 19:@0
PROSPETTO 827
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 32 Contributi per il riscatto del corso di laurea dei familiari a carico
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 35 Erogazioni liberali al fondo per l'ammortamento dei titoli di Stato: dettaglio
FISSI 21:A 17:@25 19:@0
PROSPETTO 803
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 35 Erogazioni liberali al fondo per l'ammortamento dei titoli di Stato
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 36 Premi per assicurazioni sulla vita e contro gli infortuni: dettaglio
FISSI 21:A 17:@26 19:@0
PROSPETTO 1707
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 36 Premi per assicurazioni sulla vita e contro gli infortuni
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 38 Premi per assicurazioni per la tutela delle persone con disabilità grave: dettaglio
FISSI 21:A 17:@27 19:@0
PROSPETTO 1722
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 38 Premi per assicurazioni per la tutela delle persone con disabilità grave
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 39 Premi per assicurazioni per il rischio di non autosufficienza: dettaglio
FISSI 21:A 17:@28 19:@0
PROSPETTO 1737
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 39 Premi per assicurazioni per il rischio di non autosufficienza
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 40 Spese per abbonamenti ai servizi di trasporto pubblico: dettaglio
FISSI 21:A 17:@29 19:@0
PROSPETTO 189
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 40 Spese per abbonamenti ai servizi di trasporto pubblico
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 43 Premi per assicurazioni contro il rischio di eventi calamitosi: dettaglio
FISSI 21:A 17:@30 19:@0
PROSPETTO 1271
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 43 Premi per assicurazioni contro il rischio di eventi calamitosi
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 44 Spese per minori o maggiorenni con DSA: dettaglio
FISSI 21:A 17:@31 19:@0
PROSPETTO 1323
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 44 Spese per minori o maggiorenni con DSA
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 99 Altre spese detraibili: dettaglio
FISSI 21:A 17:@32 19:@0
PROSPETTO 260
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 99 Altre spese detraibili
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 61 Erogazioni liberali a favore delle ONLUS: dettaglio
FISSI 21:A 17:@33 19:@0
PROSPETTO 165
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 61 Erogazioni liberali a favore delle ONLUS
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 62 Erogazioni liberali a favore dei partiti politici: dettaglio
FISSI 21:A 17:@34 19:@0
PROSPETTO 157
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 62 Erogazioni liberali a favore dei partiti politici
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 71 Erogazioni liberali a favore di ONLUS e APS: dettaglio
FISSI 21:A 17:@35 19:@0
PROSPETTO 1331
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 71 Erogazioni liberali a favore di ONLUS e APS
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 76 Erogazioni liberali a favore di ONLUS e organizzazioni di volontariato: dettaglio
FISSI 21:A 17:@36 19:@0
PROSPETTO 1339
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 76 Erogazioni liberali a favore di ONLUS e organizzazioni di volontariato
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 81 Premi per assicurazioni contro eventi calamitosi (90%): dettaglio
FISSI 21:A 17:@47 19:@0
PROSPETTO 1365
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 dettaglio
TESTO RP8-RP13 cod. 81 Premi per assicurazioni contro eventi calamitosi (90%)
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP21 Contributi previdenziali ed assistenziali: dettaglio
FISSI 21:A 17:@4 19:@0
PROSPETTO 290
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP21 dettaglio
TESTO RP21 Contributi previdenziali ed assistenziali
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11800 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP23 Contributi per addetti ai servizi domestici e familiari: dettaglio
FISSI 21:A 17:@6 19:@0
PROSPETTO 298
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP23 dettaglio
TESTO RP23 Contributi per addetti ai servizi domestici e familiari
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP24 Erogazioni liberali a favore di istituzioni religiose: dettaglio
FISSI 21:A 17:@7 19:@0
PROSPETTO 306
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP24 dettaglio
TESTO RP24 Erogazioni liberali a favore di istituzioni religiose
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 11310 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP25 Spese mediche e di assistenza specifica per persone con disabilità: dettaglio
FISSI 21:A 17:@8 19:@0
PROSPETTO 314
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP25 dettaglio
TESTO RP25 Spese mediche e di assistenza specifica per persone con disabilità
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 6 Contributi a enti e casse con fine assistenziale: dettaglio
FISSI 21:A 17:@37 19:@0
PROSPETTO 425
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 6 Contributi a enti e casse con fine assistenziale
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 7 Erogazioni liberali deducibili: dettaglio
FISSI 21:A 17:@38 19:@0
PROSPETTO 440
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 7 Erogazioni liberali deducibili
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 8 Erogazioni liberali a ONLUS, APS, fondazioni e associazioni riconosciute: dettaglio
FISSI 21:A 17:@39 19:@0
PROSPETTO 719
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 8 Erogazioni liberali a ONLUS, APS, fondazioni e associazioni riconosciute
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 9 Erogazioni liberali a università ed enti di ricerca: dettaglio
FISSI 21:A 17:@40 19:@0
PROSPETTO 727
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 9 Erogazioni liberali a università ed enti di ricerca
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 12 Erogazioni liberali a trust e fondi speciali per persone con disabilità grave: dettaglio
FISSI 21:A 17:@41 19:@0
PROSPETTO 819
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 12 Erogazioni liberali a trust e fondi speciali per persone con disabilità grave
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 13 Contributi a fondi sanitari integrativi (limite comune con il cod. 6): dettaglio
FISSI 21:A 17:@42 19:@0
PROSPETTO 835
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 13 Contributi a fondi sanitari integrativi (limite comune con il cod. 6)
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP26 cod. 21 Altri oneri deducibili: dettaglio
FISSI 21:A 17:@43 19:@0
PROSPETTO 448
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP26 dettaglio
TESTO RP26 cod. 21 Altri oneri deducibili
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP36 Erogazioni liberali a favore degli enti del terzo settore: dettaglio
FISSI 21:A 17:@44 19:@0
PROSPETTO 1357
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP36 dettaglio
TESTO RP36 Erogazioni liberali a favore degli enti del terzo settore
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP83 cod. 1 e 2 Borsa di studio ed erogazioni liberali all'Ospedale Galliera: dettaglio
FISSI 21:A 17:@45 19:@0
PROSPETTO 513
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP83 dettaglio
TESTO RP83 cod. 1 e 2 Borsa di studio ed erogazioni liberali all'Ospedale Galliera
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRSOTTOCODICE 0 Codice (1 borsa di studio, 2 Ospedale Galliera)
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 12 Spese per istruzione: alunno o studente
FISSI 21:v 19:@0
NUMERO RPNUMERO
PROSPETTO 1347
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 cod. 12 Spese per istruzione
CAMPO REDCODFISCALPRO 60 Codice fiscale
CAMPO RPAF0069 9000 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 10055 Spesa sostenuta
CAMPO RED_FAMPERDETR 10055 Percentuale di spettanza
CAMPO RPAI0046 1000 Spesa nel limite
CAMPO RPAI0053 1000 Spesa detraibile
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 16 Attività sportive: ragazzo
FISSI 21:r 19:@0
NUMERO RPNUMERO
PROSPETTO 762
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 cod. 16 Attività sportive
CAMPO REDCODFISCALPRO 60 Codice fiscale
CAMPO RPAF0069 9000 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 10055 Spesa sostenuta
CAMPO RED_FAMPERDETR 10055 Percentuale di spettanza
CAMPO RPAI0046 1000 Spesa nel limite
CAMPO RPAI0053 1000 Spesa detraibile
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 18 Canoni di studenti fuori sede: studente
FISSI 21:p 19:@0
NUMERO RPNUMERO
PROSPETTO 780
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 cod. 18 Canoni di studenti fuori sede
CAMPO REDCODFISCALPRO 60 Codice fiscale
CAMPO RPAF0069 9000 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 10055 Spesa sostenuta
CAMPO RED_FAMPERDETR 10055 Percentuale di spettanza
CAMPO RPAI0046 1000 Spesa nel limite
CAMPO RPAI0053 1000 Spesa detraibile
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 45 Conservatori e AFAM: ragazzo
FISSI 21:B 19:@0
NUMERO RPNUMERO
PROSPETTO 1305
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 cod. 45 Conservatori e AFAM
CAMPO REDCODFISCALPRO 60 Codice fiscale
CAMPO RPAF0069 9000 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 10055 Spesa sostenuta
CAMPO RED_FAMPERDETR 10055 Percentuale di spettanza
CAMPO RPAI0046 1000 Spesa nel limite
CAMPO RPAI0053 1000 Spesa detraibile
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 33 Asili nido: figlio
FISSI 21:e 19:@0
NUMERO RPNUMERO
PROSPETTO 743
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 cod. 33 Asili nido
CAMPO REDCODFISCALPRO 60 Codice fiscale
CAMPO RPAF0069 9000 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 10055 Spesa sostenuta
CAMPO RED_FAMPERDETR 10055 Percentuale di spettanza
CAMPO RPAI0046 1000 Spesa nel limite
CAMPO RPAI0053 1000 Spesa detraibile
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP8-RP13 cod. 14 Spese funebri: defunto
FISSI 21:8 19:@0
NUMERO RPNUMERO
PROSPETTO 147
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP8-RP13 cod. 14 Spese funebri
CAMPO REDCODFISCALPRO 300 Codice fiscale
CAMPO RPAF0069 9000 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 11260 Spesa sostenuta
CAMPO RPAI0046 1000 Spesa nel limite
CAMPO RPAI0053 1000 Spesa detraibile
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo
COLONNA RRDACU 1000 Dalla Certificazione Unica (X)

RECORD RP22 Assegno periodico al coniuge
FISSI 21:L 19:@0
NUMERO RPNUMERO
PROSPETTO 322
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP22
CAMPO REDCODFISCALPRO 9000 col. 1 Codice fiscale del coniuge
CAMPO RPAF0069 9000 Importo indicato senza righe (X)
CAMPO RED_SPESETOTALE 9000 col. 2 Assegno corrisposto
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo

RECORD RP80 Investimenti in start up
FISSI 21:< 19:@0
NUMERO RPNUMERO
PROSPETTO 1001
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP80
CAMPO REDCODFISCALPRO 210 col. 1 Codice fiscale della società
CAMPO RPAC2031 210 Codice identificativo estero
CAMPO REDNUMELE1 215 col. 2 Tipologia di investimento
CAMPO RED_SPESETOTALE 195 col. 3 Ammontare dell'investimento
CAMPO REDNUMELE2 195 col. 4 Codice
CAMPO RPAI0046 195 col. 5 Detrazione
CAMPO RPAF0069 9000 Calcolo manuale (X)
CAMPO RED_DETRAZ36 195 Investimento a titolo personale (X)
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo

RECORD Investimenti in start up (deduzione)
FISSI 21:n 19:@0
NUMERO RPNUMERO
PROSPETTO 977
LUNGHEZZA 14336
LAYOUT 1
PAGINA Investimenti
CAMPO REDCODFISCALPRO 210 col. 1 Codice fiscale della società
CAMPO RPAC2031 210 Codice identificativo estero
CAMPO REDNUMELE1 190 col. 2 Tipologia di investimento
CAMPO RED_SPESETOTALE 190 col. 3 Ammontare dell'investimento
CAMPO REDNUMELE2 190 col. 4 Codice
CAMPO RPAI0046 1000 Importo deducibile
CAMPO RPAF0069 9000 Calcolo manuale (X)
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo

RECORD RP57 Spese per l'arredo degli immobili ristrutturati
FISSI 21:w 19:@0
NUMERO RPNUMERO
PROSPETTO 2414
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP57
CAMPO RPAN0074 160 col. 1 Anno
CAMPO RPAF0069 165 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 160 col. 3 Spesa sostenuta
CAMPO RPAN0067 160 col. 2 Numero rata
CAMPO RPAI0046 1000 Spesa ammessa
CAMPO RPAI0053 1000 Rata annuale
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo

RECORD RP58 Spese per l'arredo degli immobili delle giovani coppie
FISSI 21:* 19:@0
NUMERO RPNUMERO
PROSPETTO 2415
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP58
CAMPO RPAN0074 160 col. 1 Anno
CAMPO RPAF0069 165 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 160 col. 3 Spesa sostenuta
CAMPO RED_FAMPERDETR 160 Percentuale di spettanza
CAMPO RED_COPPIA_35 165 Giovane coppia (X)
CAMPO RPAN0067 160 col. 2 Numero rata
CAMPO RPAI0046 1000 Spesa ammessa
CAMPO RPAI0053 1000 Rata annuale
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo

RECORD RP59 Spese per l'arredo degli immobili
FISSI 21:? 19:@0
NUMERO RPNUMERO
PROSPETTO 2416
LUNGHEZZA 14336
LAYOUT 1
PAGINA RP59
CAMPO RPAN0074 160 col. 1 Anno
CAMPO RPAF0069 165 Spesa indicata senza righe (X)
CAMPO RED_SPESETOTALE 160 col. 3 Spesa sostenuta
CAMPO RPAN0067 160 col. 2 Numero rata
CAMPO RPAI0046 1000 Spesa ammessa
CAMPO RPAI0053 1000 Rata annuale
RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2 23=21:1
COLONNA RRDESCRIZIONE 11175 Descrizione
COLONNA RRIMPORTO 290 Importo

RECORD RP7 col. 1 Mutuo per l'abitazione principale
FISSI 21:3 19:@0
NUMERO RPNUMERO
PROSPETTO 91
LUNGHEZZA 4096
LAYOUT 6
PAGINA RP7 mutuo
CAMPO RPMF0022 11205 Interessi riportati dalla Certificazione Unica (X)
CAMPO RPMC0030 0 Descrizione
CAMPO RPMC0220 0 Denominazione della banca
CAMPO RPMD0270 0 Data del contratto
CAMPO RPMI0117 10000 Interessi passivi e oneri accessori pagati
CAMPO RPMI0110 10000 % di spettanza
CAMPO RPMI0124 10000 Importo del mutuo
CAMPO RPMI0131 10000 Valore dell'immobile nell'atto di acquisto
CAMPO RPMI0138 10000 Onere accessorio 1
CAMPO RPMI0145 10000 Onere accessorio 2
CAMPO RPMI0152 10000 Onere accessorio 3
CAMPO RPMI0159 10000 Onere accessorio 4
CAMPO RPMI0166 10000 Onere accessorio 5
CAMPO RPMI0180 1000 Totale degli oneri accessori
CAMPO RPMI0213 1000 Valore dell'immobile con gli oneri accessori
CAMPO RPMI0187 1000 % del mutuo per l'immobile
CAMPO RPMF0274 10000 Mutuo cointestato (X)
CAMPO RPMI0276 10000 Quota del mutuo del dichiarante
CAMPO RPMI0283 10000 Importo complessivo del mutuo
CAMPO RPMI0023 1000 % del dichiarante
CAMPO RPMF0275 10000 Quota degli interessi indicata (X)
CAMPO RPMI0290 10000 Quota degli interessi del dichiarante
CAMPO RPMF0194 10000 Interessi detraibili calcolati (N) o indicati (S)
CAMPO RPMI0195 10000 Interessi detraibili
CAMPO RPMF0211 10000 Limite di 4.000 euro intero (X)
CAMPO RPMI0202 1000 Interessi nel limite

RECORD RP7 col. 2 Mutuo per l'abitazione principale
FISSI 21:5 19:@0
NUMERO RPNUMERO
PROSPETTO 346
LUNGHEZZA 4096
LAYOUT 6
PAGINA RP7 mutuo
CAMPO RPMF0022 11205 Interessi riportati dalla Certificazione Unica (X)
CAMPO RPMC0030 0 Descrizione
CAMPO RPMC0220 0 Denominazione della banca
CAMPO RPMD0270 0 Data del contratto
CAMPO RPMI0117 10000 Interessi passivi e oneri accessori pagati
CAMPO RPMI0110 10000 % di spettanza
CAMPO RPMI0124 10000 Importo del mutuo
CAMPO RPMI0131 10000 Valore dell'immobile nell'atto di acquisto
CAMPO RPMI0138 10000 Onere accessorio 1
CAMPO RPMI0145 10000 Onere accessorio 2
CAMPO RPMI0152 10000 Onere accessorio 3
CAMPO RPMI0159 10000 Onere accessorio 4
CAMPO RPMI0166 10000 Onere accessorio 5
CAMPO RPMI0180 1000 Totale degli oneri accessori
CAMPO RPMI0213 1000 Valore dell'immobile con gli oneri accessori
CAMPO RPMI0187 1000 % del mutuo per l'immobile
CAMPO RPMF0274 10000 Mutuo cointestato (X)
CAMPO RPMI0276 10000 Quota del mutuo del dichiarante
CAMPO RPMI0283 10000 Importo complessivo del mutuo
CAMPO RPMI0023 1000 % del dichiarante
CAMPO RPMF0275 10000 Quota degli interessi indicata (X)
CAMPO RPMI0290 10000 Quota degli interessi del dichiarante
CAMPO RPMF0194 10000 Interessi detraibili calcolati (N) o indicati (S)
CAMPO RPMI0195 10000 Interessi detraibili
CAMPO RPMF0211 10000 Limite di 4.000 euro intero (X)
CAMPO RPMI0202 1000 Interessi nel limite

RECORD RP8-RP13 cod. 8 Mutuo per altri immobili
FISSI 21:4 19:@0
NUMERO RPNUMERO
PROSPETTO 99
LUNGHEZZA 4096
LAYOUT 6
PAGINA RP8-RP13 mutuo
CAMPO RPMF0022 11205 Interessi riportati dalla Certificazione Unica (X)
CAMPO RPMC0030 0 Descrizione
CAMPO RPMC0220 0 Denominazione della banca
CAMPO RPMD0270 0 Data del contratto
CAMPO RPMI0117 10000 Interessi passivi e oneri accessori pagati
CAMPO RPMI0110 10000 % di spettanza
CAMPO RPMI0124 10000 Importo del mutuo
CAMPO RPMI0131 10000 Valore dell'immobile nell'atto di acquisto
CAMPO RPMI0138 10000 Onere accessorio 1
CAMPO RPMI0145 10000 Onere accessorio 2
CAMPO RPMI0152 10000 Onere accessorio 3
CAMPO RPMI0159 10000 Onere accessorio 4
CAMPO RPMI0166 10000 Onere accessorio 5
CAMPO RPMI0180 1000 Totale degli oneri accessori
CAMPO RPMI0213 1000 Valore dell'immobile con gli oneri accessori
CAMPO RPMI0187 1000 % del mutuo per l'immobile
CAMPO RPMF0274 10000 Mutuo cointestato (X)
CAMPO RPMI0276 10000 Quota del mutuo del dichiarante
CAMPO RPMI0283 10000 Importo complessivo del mutuo
CAMPO RPMI0023 1000 % del dichiarante
CAMPO RPMF0275 10000 Quota degli interessi indicata (X)
CAMPO RPMI0290 10000 Quota degli interessi del dichiarante
CAMPO RPMF0194 10000 Interessi detraibili calcolati (N) o indicati (S)
CAMPO RPMI0195 10000 Interessi detraibili
CAMPO RPMF0211 10000 Limite di 4.000 euro intero (X)
CAMPO RPMI0202 1000 Interessi nel limite

RECORD RP8-RP13 cod. 9 Mutuo del 1997 per recupero edilizio
FISSI 21:C 19:@0
NUMERO RPNUMERO
PROSPETTO 107
LUNGHEZZA 4096
LAYOUT 6
PAGINA RP8-RP13 mutuo
CAMPO RPMF0022 11205 Interessi riportati dalla Certificazione Unica (X)
CAMPO RPMC0030 0 Descrizione
CAMPO RPMC0220 0 Denominazione della banca
CAMPO RPMD0270 0 Data del contratto
CAMPO RPMI0117 10000 Interessi passivi e oneri accessori pagati
CAMPO RPMI0110 10000 % di spettanza
CAMPO RPMI0124 10000 Importo del mutuo
CAMPO RPMI0131 10000 Valore dell'immobile nell'atto di acquisto
CAMPO RPMI0138 10000 Onere accessorio 1
CAMPO RPMI0145 10000 Onere accessorio 2
CAMPO RPMI0152 10000 Onere accessorio 3
CAMPO RPMI0159 10000 Onere accessorio 4
CAMPO RPMI0166 10000 Onere accessorio 5
CAMPO RPMI0180 1000 Totale degli oneri accessori
CAMPO RPMI0213 1000 Valore dell'immobile con gli oneri accessori
CAMPO RPMI0187 1000 % del mutuo per l'immobile
CAMPO RPMF0274 10000 Mutuo cointestato (X)
CAMPO RPMI0276 10000 Quota del mutuo del dichiarante
CAMPO RPMI0283 10000 Importo complessivo del mutuo
CAMPO RPMI0023 1000 % del dichiarante
CAMPO RPMF0275 10000 Quota degli interessi indicata (X)
CAMPO RPMI0290 10000 Quota degli interessi del dichiarante
CAMPO RPMF0194 10000 Interessi detraibili calcolati (N) o indicati (S)
CAMPO RPMI0195 10000 Interessi detraibili
CAMPO RPMF0211 10000 Limite di 4.000 euro intero (X)
CAMPO RPMI0202 1000 Interessi nel limite

RECORD RP8-RP13 cod. 10 Mutuo per la costruzione dell'abitazione principale
FISSI 21:7 19:@0
NUMERO RPNUMERO
PROSPETTO 115
LUNGHEZZA 4096
LAYOUT 6
PAGINA RP8-RP13 mutuo
CAMPO RPMF0022 11205 Interessi riportati dalla Certificazione Unica (X)
CAMPO RPMC0030 0 Descrizione
CAMPO RPMC0220 0 Denominazione della banca
CAMPO RPMD0270 0 Data del contratto
CAMPO RPMI0117 10000 Interessi passivi e oneri accessori pagati
CAMPO RPMI0110 10000 % di spettanza
CAMPO RPMI0124 10000 Importo del mutuo
CAMPO RPMI0131 10000 Valore dell'immobile nell'atto di acquisto
CAMPO RPMI0138 10000 Onere accessorio 1
CAMPO RPMI0145 10000 Onere accessorio 2
CAMPO RPMI0152 10000 Onere accessorio 3
CAMPO RPMI0159 10000 Onere accessorio 4
CAMPO RPMI0166 10000 Onere accessorio 5
CAMPO RPMI0180 1000 Totale degli oneri accessori
CAMPO RPMI0213 1000 Valore dell'immobile con gli oneri accessori
CAMPO RPMI0187 1000 % del mutuo per l'immobile
CAMPO RPMF0274 10000 Mutuo cointestato (X)
CAMPO RPMI0276 10000 Quota del mutuo del dichiarante
CAMPO RPMI0283 10000 Importo complessivo del mutuo
CAMPO RPMI0023 1000 % del dichiarante
CAMPO RPMF0275 10000 Quota degli interessi indicata (X)
CAMPO RPMI0290 10000 Quota degli interessi del dichiarante
CAMPO RPMF0194 10000 Interessi detraibili calcolati (N) o indicati (S)
CAMPO RPMI0195 10000 Interessi detraibili
CAMPO RPMF0211 10000 Limite di 4.000 euro intero (X)
CAMPO RPMI0202 1000 Interessi nel limite

RECORD RP8-RP13 cod. 46 Mutuo
FISSI 21:6 19:@0
NUMERO RPNUMERO
PROSPETTO 1373
LUNGHEZZA 4096
LAYOUT 6
PAGINA RP8-RP13 mutuo
CAMPO RPMF0022 11205 Interessi riportati dalla Certificazione Unica (X)
CAMPO RPMC0030 0 Descrizione
CAMPO RPMC0220 0 Denominazione della banca
CAMPO RPMD0270 0 Data del contratto
CAMPO RPMI0117 10000 Interessi passivi e oneri accessori pagati
CAMPO RPMI0110 10000 % di spettanza
CAMPO RPMI0124 10000 Importo del mutuo
CAMPO RPMI0131 10000 Valore dell'immobile nell'atto di acquisto
CAMPO RPMI0138 10000 Onere accessorio 1
CAMPO RPMI0145 10000 Onere accessorio 2
CAMPO RPMI0152 10000 Onere accessorio 3
CAMPO RPMI0159 10000 Onere accessorio 4
CAMPO RPMI0166 10000 Onere accessorio 5
CAMPO RPMI0180 1000 Totale degli oneri accessori
CAMPO RPMI0213 1000 Valore dell'immobile con gli oneri accessori
CAMPO RPMI0187 1000 % del mutuo per l'immobile
CAMPO RPMF0274 10000 Mutuo cointestato (X)
CAMPO RPMI0276 10000 Quota del mutuo del dichiarante
CAMPO RPMI0283 10000 Importo complessivo del mutuo
CAMPO RPMI0023 1000 % del dichiarante
CAMPO RPMF0275 10000 Quota degli interessi indicata (X)
CAMPO RPMI0290 10000 Quota degli interessi del dichiarante
CAMPO RPMF0194 10000 Interessi detraibili calcolati (N) o indicati (S)
CAMPO RPMI0195 10000 Interessi detraibili
CAMPO RPMF0211 10000 Limite di 4.000 euro intero (X)
CAMPO RPMI0202 1000 Interessi nel limite

RECORD RP4 Veicolo per persone con disabilità
FISSI 21:Q 19:@0
NUMERO RPNUMERO
PROSPETTO 57
LUNGHEZZA 4096
LAYOUT 3
PAGINA RP4 veicolo
CAMPO RPVF0029 11205 Spesa riportata dalla Certificazione Unica (X)
CAMPO RPVF0058 11420 Rateizzazione (numero rata da 1 a 4)
CAMPO RPVI0059 11420 Spesa per l'acquisto
CAMPO RPVI0066 11420 Rimborso ricevuto
CAMPO RPVI0087 11420 Altre spese nel limite
CAMPO RPVI0094 11420 Spese di riparazione
CAMPO RPVI0073 1000 Spesa detraibile
CAMPO RPVI0080 1000 Rata dell'anno
CAMPO RPVI0101 1000 Spese di riparazione nel limite
CAMPO RPVC0115 0 Denominazione del venditore
CAMPO RPVD0265 0 Data del documento
CAMPO RPVC0277 0 Descrizione del documento

RECORD RP5 Cani guida
FISSI 21:T 17:@1 19:@0
PROSPETTO 73
LUNGHEZZA 4096
LAYOUT 2
PAGINA RP5 cani guida
CAMPO RPCF0071 11045 Spesa riportata dalla Certificazione Unica (X)
CAMPO RPCI0022 11610 Spesa del 2019 rateizzata
CAMPO RPCI0036 11610 Spesa del 2020 rateizzata
CAMPO RPCI0050 11610 Spesa del 2021 rateizzata
CAMPO RPCI0101 11610 Spesa del 2022
CAMPO RPCF0100 11610 Rateizzazione della spesa del 2022 (X)
CAMPO RPCI0072 1000 Rata dell'anno
CAMPO RPCI0108 1000 Rata della spesa del 2022

RECORD Sez. III A Interventi di recupero del patrimonio edilizio
FISSI 21:N 19:@0
NUMERO RPNUMERO
PROSPETTO 1053
LUNGHEZZA 4096
LAYOUT 4
PAGINA Sez. III A intervento
CAMPO REDANNOEDIL 11390 col. 1 Anno
CAMPO REDCMBCODICEDIL 11390 col. 2 Tipologia
CAMPO REDCODFIS 11390 col. 3 Codice fiscale
CAMPO RPEF0174 11390 col. 4 Interventi particolari
CAMPO RPEF0161 11390 Codice
CAMPO RPEF2046 11390 Maggiorazione sisma (X)
CAMPO RPEF2047 11390 Superbonus (X)
CAMPO RPEF0022 11390 Quattro rate (X)
CAMPO RPEF0023 11390 Cinque rate (X)
CAMPO RPEF0024 11390 Dieci rate (X)
CAMPO REDNUMORDINE_IM 11390 N. d'ordine dell'immobile
CAMPO REDSPESESOST 11390 Spesa sostenuta
CAMPO RPEI0356 1000 Spesa detraibile
CAMPO RPEN0155 1000 Numero rata
CAMPO RPEI0062 1000 Importo rata
CAMPO RPEF2048 0 Eliminare anche i dati collegati (X tutti, B dati catastali, C arredo)

RECORD RP51-RP52 Dati catastali degli immobili
FISSI 21:s 19:@0
NUMERO RPNUMERO
PROSPETTO 2411
LUNGHEZZA 4096
LAYOUT 9
PAGINA RP51-RP52
CAMPO REDNUORDINE_IMM 100 N. d'ordine dell'immobile
CAMPO RPSF0024 100 Condominio (X)
CAMPO REDCODCOMUNE 100 Codice comune
CAMPO REDTERR_URBA 100 T/U
CAMPO RPSC0032 100 Sezione urbana o comune catastale
CAMPO REDFOGLIO 100 Foglio
CAMPO REDPARTICELLA1 100 Particella
CAMPO RPSC0045 100 Particella (denominatore)
CAMPO RPSC0049 100 Subalterno

RECORD RP53 Immobile condotto in locazione o comodato
FISSI 21:t 19:@0
NUMERO RPNUMERO
PROSPETTO 2412
LUNGHEZZA 4096
LAYOUT 10
PAGINA RP53
CAMPO REDNUMORD_IM_DC 70 N. d'ordine dell'immobile
CAMPO RPTF0024 70 Condominio (X)
CAMPO REDDATACONTRAT 70 Data di registrazione
CAMPO REDSERIE 70 Serie
CAMPO REDNUMERO_CONTR 70 Numero e sottonumero di registrazione
CAMPO REDCODUFF_CONTR 70 Codice dell'ufficio
CAMPO REDCODIDE_CONTR 70 Codice identificativo del contratto
CAMPO REDDATA_ACCAT 70 Domanda di accatastamento: data
CAMPO REDNUMERO_ACCAT 70 Domanda di accatastamento: numero
CAMPO REDPRSIGL_ACCAT 70 Domanda di accatastamento: provincia

RECORD RP56 Altre spese per interventi edilizi
FISSI 21:% 19:@0
NUMERO RPNUMERO
PROSPETTO 2413
LUNGHEZZA 4096
LAYOUT 4
PAGINA RP56
CAMPO RPEF0161 280 col. 1 Codice
CAMPO REDANNOEDIL 280 col. 2 Anno
CAMPO REDSPESESOST 280 col. 3 Spesa
CAMPO REDCMBCODICEDIL 280 col. 6 Codice
CAMPO REDANNO_COL 280 col. 7 Anno
CAMPO REDSPESEATTR 280 col. 8 Spesa attribuita dalla società
CAMPO REDCODFIS 280 Codice fiscale della società
CAMPO RPEI0356 1000 Spesa ammessa
CAMPO RPEI0062 1000 Rata annuale

RECORD Sez. IV Interventi di risparmio energetico
FISSI 21:k 19:@0
NUMERO RPNUMERO
PROSPETTO 463
LUNGHEZZA 4096
LAYOUT 5
PAGINA Sez. IV intervento
CAMPO RPKN0022 140 col. 1 Tipo intervento
CAMPO RPKN0024 140 col. 2 Anno
CAMPO RPKF0261 140 col. 3 Periodo 2013
CAMPO RPKF0026 140 col. 4 Casi particolari
CAMPO RPKN0122 140 col. 5 Numero di rate (2008)
CAMPO RPKN0120 140 col. 7 Numero rata
CAMPO RPKI0027 140 col. 8 Spesa totale
CAMPO RPKN0118 140 Riferimento immobile
CAMPO RPKF2046 140 Superbonus (X)
CAMPO RPKF2047 140 Opzione (X)
CAMPO RPKI0034 1000 Spesa nel limite
CAMPO RPKI0041 1000 Rata annuale

RECORD RP71 cod. 1 Inquilini di alloggi adibiti ad abitazione principale
FISSI 21:x 19:@0
NUMERO RPNUMERO
PROSPETTO 850
LUNGHEZZA 4096
LAYOUT 7
PAGINA RP71 cod. 1
CAMPO RED_GIORNI 0 Numero di giorni
CAMPO RPLI0024 0 Percentuale

RECORD RP71 cod. 2 Inquilini con contratti a canone convenzionale
FISSI 21:g 19:@0
NUMERO RPNUMERO
PROSPETTO 492
LUNGHEZZA 4096
LAYOUT 7
PAGINA RP71 cod. 2
CAMPO RED_GIORNI 0 Numero di giorni
CAMPO RPLI0024 0 Percentuale

RECORD RP71 cod. 4 Giovani inquilini
FISSI 21:y 19:@0
NUMERO RPNUMERO
PROSPETTO 860
LUNGHEZZA 4096
LAYOUT 7
PAGINA RP71 cod. 4
CAMPO RED_GIORNI 0 Numero di giorni
CAMPO RPLI0024 0 Percentuale
CAMPO RPLI0167 0 Canone di locazione

RECORD RP72 Lavoratori dipendenti che trasferiscono la residenza
FISSI 21:h 19:@0
NUMERO RPNUMERO
PROSPETTO 502
LUNGHEZZA 4096
LAYOUT 7
PAGINA RP72
CAMPO RED_GIORNI 0 Numero di giorni
CAMPO RPLI0024 0 Percentuale

RECORD RP32 Abitazione data in locazione
FISSI 21:j 19:@0
NUMERO RPNUMERO
PROSPETTO 1279
LUNGHEZZA 4096
LAYOUT 8
PAGINA RP32
CAMPO REDDATCON_LOCAZ 230 col. 1 Data stipula locazione
CAMPO REDSPESAB_LOCAZ 230 col. 2 Spesa di acquisto o costruzione
CAMPO RPJI0174 230 col. 3 Interessi
CAMPO RPJI0024 230 Quota di proprietà (%)
CAMPO RPJI0281 230 Importo del mutuo
CAMPO RPJI0181 1000 Spesa deducibile
CAMPO RPJI0288 1000 Interessi deducibili
CAMPO RPJI0188 1000 col. 4 Deduzione annuale

RECORD RP73 Affitto di terreni agricoli ai giovani
FISSI 21:W 19:@0
NUMERO RPNUMERO
PROSPETTO 969
LUNGHEZZA 4096
LAYOUT 8
PAGINA RP73
CAMPO REDSPESAB_LOCAZ 0 Canone di affitto
CAMPO RPJN0199 0 Ettari

RECORD RP14 Contratto di leasing
FISSI 21:[ 19:@0
NUMERO RPNUMERO
PROSPETTO 1381
LUNGHEZZA 4096
LAYOUT 11
PAGINA RP14
CAMPO RPXD0195 240 col. 1 Data stipula leasing
CAMPO RPXN0022 240 col. 2 Numero anno
CAMPO RPXI0024 240 % spettanza
CAMPO RPXI0167 240 col. 3 Canone di leasing
CAMPO RPXI0174 240 col. 4 Prezzo di riscatto
CAMPO RPXI0181 1000 Canone detraibile
CAMPO RPXI0288 1000 Prezzo di riscatto detraibile

RECORD RP90 Redditi prodotti in euro a Campione d'Italia
FISSI 21:! 19:@0
NUMERO RPNUMERO
PROSPETTO 2417
LUNGHEZZA 4096
LAYOUT 12
PAGINA RP90
CAMPO REDANNORATA1 270 col. 1 Codice
CAMPO RED_IMPORTORATA 270 col. 2 Importo
