# General data and fixed contributions of the IVS quadro (record "C"); case codes 301-499 of
# the library KelRd4man03W32.
FORM 740_IVS2
TITOLO Quadro IVS2 - Dati generali e contributi fissi
LUNGHEZZA 4096
PAGINA Dati generali
CAMPO IW0041 333 Codice categoria (2 artigiani, 3 commercianti)
CAMPO IW2048 0 Categoria
CAMPO IW0027 331 Codice azienda INPS
CAMPO IW0025 331 Dati posizione INPS
CAMPO IW0037 349 Sede INPS
CAMPO IW2135 331 Codice INPS
CAMPO IW0034 331 Massimale fisso
CAMPO IW0035 355 Codice esenzione
CAMPO IW0382 336 Riduzione 35%
CAMPO IW1432 320 Importi mensili da minimale e aliquota
PAGINA Titolare
CAMPO IW0020 320 Titolare: calcolo manuale (S/N)
CAMPO IW0021 320 Dal mese
CAMPO IW0023 320 Al mese
CAMPO IW0036 336 Riduzione 50%
CAMPO IW0043 351 Minimale
CAMPO IW0050 351 Aliquota
CAMPO IW0057 351 Contributo
CAMPO IW0064 351 Maternità
CAMPO IW0106 460 Altri importi
CAMPO IW0113 460 Altri importi
CAMPO IW0071 351 Totale
CAMPO IW0078 351 Prima rata
CAMPO IW0085 351 Seconda rata
CAMPO IW0092 351 Terza rata
CAMPO IW0099 351 Quarta rata
PAGINA Collaboratori
TESTO Collaboratore 1
CAMPO IWR01MAN 320 Calcolo manuale (S/N)
CAMPO IWR01CF 320 Codice fiscale
CAMPO IWR01DA 320 Dal mese
CAMPO IWR01A 320 Al mese
CAMPO IWR01R50 320 Riduzione 50%
CAMPO IWR01RID 320 Aliquota ridotta
CAMPO IWR01TOT 352 Totale
TESTO Collaboratore 2
CAMPO IWR02MAN 320 Calcolo manuale (S/N)
CAMPO IWR02CF 320 Codice fiscale
CAMPO IWR02DA 320 Dal mese
CAMPO IWR02A 320 Al mese
CAMPO IWR02R50 320 Riduzione 50%
CAMPO IWR02RID 320 Aliquota ridotta
CAMPO IWR02TOT 352 Totale
TESTO Collaboratore 3
CAMPO IWR03MAN 320 Calcolo manuale (S/N)
CAMPO IWR03CF 320 Codice fiscale
CAMPO IWR03DA 320 Dal mese
CAMPO IWR03A 320 Al mese
CAMPO IWR03R50 320 Riduzione 50%
CAMPO IWR03RID 320 Aliquota ridotta
CAMPO IWR03TOT 352 Totale
TESTO Collaboratore 4
CAMPO IWR04MAN 320 Calcolo manuale (S/N)
CAMPO IWR04CF 320 Codice fiscale
CAMPO IWR04DA 320 Dal mese
CAMPO IWR04A 320 Al mese
CAMPO IWR04R50 320 Riduzione 50%
CAMPO IWR04RID 320 Aliquota ridotta
CAMPO IWR04TOT 352 Totale
TESTO Collaboratore 5
CAMPO IWR05MAN 320 Calcolo manuale (S/N)
CAMPO IWR05CF 320 Codice fiscale
CAMPO IWR05DA 320 Dal mese
CAMPO IWR05A 320 Al mese
CAMPO IWR05R50 320 Riduzione 50%
CAMPO IWR05RID 320 Aliquota ridotta
CAMPO IWR05TOT 352 Totale
TESTO Collaboratore 6
CAMPO IWR06MAN 320 Calcolo manuale (S/N)
CAMPO IWR06CF 320 Codice fiscale
CAMPO IWR06DA 320 Dal mese
CAMPO IWR06A 320 Al mese
CAMPO IWR06R50 320 Riduzione 50%
CAMPO IWR06RID 320 Aliquota ridotta
CAMPO IWR06TOT 352 Totale
TESTO Collaboratore 7
CAMPO IWR07MAN 320 Calcolo manuale (S/N)
CAMPO IWR07CF 320 Codice fiscale
CAMPO IWR07DA 320 Dal mese
CAMPO IWR07A 320 Al mese
CAMPO IWR07R50 320 Riduzione 50%
CAMPO IWR07RID 320 Aliquota ridotta
CAMPO IWR07TOT 352 Totale
TESTO Collaboratore 8
CAMPO IWR08MAN 320 Calcolo manuale (S/N)
CAMPO IWR08CF 320 Codice fiscale
CAMPO IWR08DA 320 Dal mese
CAMPO IWR08A 320 Al mese
CAMPO IWR08R50 320 Riduzione 50%
CAMPO IWR08RID 320 Aliquota ridotta
CAMPO IWR08TOT 352 Totale
TESTO Collaboratore 9
CAMPO IWR09MAN 320 Calcolo manuale (S/N)
CAMPO IWR09CF 320 Codice fiscale
CAMPO IWR09DA 320 Dal mese
CAMPO IWR09A 320 Al mese
CAMPO IWR09R50 320 Riduzione 50%
CAMPO IWR09RID 320 Aliquota ridotta
CAMPO IWR09TOT 352 Totale
TESTO Collaboratore 10
CAMPO IWR10MAN 320 Calcolo manuale (S/N)
CAMPO IWR10CF 320 Codice fiscale
CAMPO IWR10DA 320 Dal mese
CAMPO IWR10A 320 Al mese
CAMPO IWR10R50 320 Riduzione 50%
CAMPO IWR10RID 320 Aliquota ridotta
CAMPO IWR10TOT 352 Totale
TESTO Collaboratore 11
CAMPO IWR11MAN 320 Calcolo manuale (S/N)
CAMPO IWR11CF 320 Codice fiscale
CAMPO IWR11DA 320 Dal mese
CAMPO IWR11A 320 Al mese
CAMPO IWR11R50 320 Riduzione 50%
CAMPO IWR11RID 320 Aliquota ridotta
CAMPO IWR11TOT 352 Totale
TESTO Collaboratore 12
CAMPO IWR12MAN 320 Calcolo manuale (S/N)
CAMPO IWR12CF 320 Codice fiscale
CAMPO IWR12DA 320 Dal mese
CAMPO IWR12A 320 Al mese
CAMPO IWR12R50 320 Riduzione 50%
CAMPO IWR12RID 320 Aliquota ridotta
CAMPO IWR12TOT 352 Totale
TESTO Collaboratore 13
CAMPO IWR13MAN 320 Calcolo manuale (S/N)
CAMPO IWR13CF 320 Codice fiscale
CAMPO IWR13DA 320 Dal mese
CAMPO IWR13A 320 Al mese
CAMPO IWR13R50 320 Riduzione 50%
CAMPO IWR13RID 320 Aliquota ridotta
CAMPO IWR13TOT 352 Totale
PAGINA Totali
CAMPO IW0214 320 Totali: calcolo manuale (S/N)
CAMPO IW0215 353 Totale generale
CAMPO IW0222 353 Prima rata
CAMPO IW0229 353 Seconda rata
CAMPO IW0236 353 Terza rata
CAMPO IW0243 353 Quarta rata
CAMPO IW0250 353 Scadenza prima rata
CAMPO IW0254 353 Scadenza seconda rata
CAMPO IW0258 353 Scadenza terza rata
CAMPO IW0262 353 Scadenza quarta rata
