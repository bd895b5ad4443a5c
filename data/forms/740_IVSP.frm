# The IVS category-change prospect (record "B", the calculation's layout). The IVS library's hooks
# are not registered for it: every case code is 0.
FORM 740_IVSP
TITOLO Quadro IVSP - Contributi IVS - Prospetto
LUNGHEZZA 4120
PAGINA Dati generali
CAMPO IV0021 0 Posizione (T titolare, C collaboratore)
CAMPO IV0878 0 Codice fiscale del titolare
CAMPO IV0354 0 Tipologia iscritto
CAMPO IV1271 0 Codice categoria (2 artigiani, 3 commercianti)
CAMPO IV4096 0 Categoria
CAMPO IV0828 0 Codice azienda INPS
CAMPO IV0826 0 Dati posizione INPS
CAMPO IV1253 0 Sede INPS
CAMPO IV1208 0 Codice INPS saldo
CAMPO IV1178 0 Codice INPS acconti
CAMPO IV0816 0 Escluso dal calcolo
CAMPO IV0943 0 Massimale fisso
CAMPO IV0022 0 Calcoli manuali (S/N)
CAMPO IV1143 0 Variazione categoria o codice INPS (S/N)
CAMPO IV0870 0 Indicatore 870
PAGINA Redditi
CAMPO IV0023 0 Reddito quadro RF
CAMPO IV0030 0 Reddito quadro RG
CAMPO IV0037 0 Reddito quadro RH
CAMPO IV0044 0 Reddito quadro RD
CAMPO IV1954 0 Reddito quadro LM
CAMPO IV2088 0 Reddito righe LM
CAMPO IV0990 0 Reddito quadro RN
CAMPO IV0356 0 Reddito archivio QC
CAMPO IV0074 0 Totale redditi saldo
CAMPO IV1982 0 Altri redditi
CAMPO IV0332 0 Reddito saldo manuale
CAMPO IV1989 0 Reddito soggetto a contributi (saldo)
CAMPO IV2028 0 Reddito acconti manuale
CAMPO IV0276 0 Reddito soggetto a contributi (acconti)
CAMPO IV0304 0 Quota collaboratore
PAGINA Saldo
CAMPO IV0230 0 Periodo di riferimento: dal mese
CAMPO IV0232 0 Periodo di riferimento: al mese
CAMPO IV0072 0 Collaboratore minore di 21 anni
CAMPO IV0073 0 Compie 21 anni nell'anno
CAMPO IV1141 0 Riduzione 50%
CAMPO IV0406 0 Riduzione 35%
CAMPO IV0946 0 Minimale non dovuto (1, 2)
TESTO Prima fascia
CAMPO IV0088 0 Mesi ordinari
CAMPO IV0120 0 Mesi under 21
CAMPO IV1115 0 Mesi al 50%
CAMPO IV0081 0 Reddito ordinario
CAMPO IV0090 0 Aliquota ordinaria
CAMPO IV0106 0 Contributo ordinario
CAMPO IV0113 0 Reddito under 21
CAMPO IV0122 0 Aliquota under 21
CAMPO IV0138 0 Contributo under 21
CAMPO IV1010 0 Reddito al 50%
CAMPO IV1017 0 Aliquota al 50%
CAMPO IV1024 0 Contributo al 50%
TESTO Seconda fascia
CAMPO IV0152 0 Mesi ordinari
CAMPO IV0184 0 Mesi under 21
CAMPO IV1117 0 Mesi al 50%
CAMPO IV0145 0 Reddito ordinario
CAMPO IV0154 0 Aliquota ordinaria
CAMPO IV0170 0 Contributo ordinario
CAMPO IV0177 0 Reddito under 21
CAMPO IV0186 0 Aliquota under 21
CAMPO IV0202 0 Contributo under 21
CAMPO IV1031 0 Reddito al 50%
CAMPO IV1038 0 Aliquota al 50%
CAMPO IV1045 0 Contributo al 50%
CAMPO IV0835 0 Totale reddito soggetto a contributi a percentuale
CAMPO IV0842 0 Totale contributi a percentuale
TESTO Contributo sul minimale
CAMPO IV0856 0 Minimale per i mesi
CAMPO IV1108 0 Contributo sul minimale
CAMPO IV0944 0 Maternità manuale
CAMPO IV0863 0 Contributo di maternità
CAMPO IV1891 0 Quote associative e oneri accessori
CAMPO IV0209 0 Totale dovuto sul minimale
CAMPO IV1142 0 Versato sul minimale manuale
CAMPO IV1080 0 Versato sul minimale
CAMPO IV0216 0 Importo dedotto (minimale)
CAMPO IV1898 0 Saldo sul minimale
CAMPO IV1905 0 Credito sul minimale
CAMPO IV0819 0 Credito a rimborso
CAMPO IV1003 0 Credito da utilizzare in compensazione
CAMPO IV2010 0 Riferimento credito
TESTO Anno precedente
CAMPO IV0894 0 Credito del precedente anno (minimale)
CAMPO IV0950 0 Compensato in F24 (minimale)
CAMPO IV1132 0 Residuo (minimale)
CAMPO IV0949 0 Credito eccedenza manuale
CAMPO IV0915 0 Credito del precedente anno (eccedenza)
CAMPO IV1279 0 Compensato in F24 manuale
CAMPO IV1052 0 Compensato in F24 (eccedenza)
CAMPO IV1968 0 Credito compensato in F24
CAMPO IV1246 0 Residuo (eccedenza)
TESTO Contributo sul reddito che eccede il minimale
CAMPO IV0908 0 Maternità con la parte a percentuale
CAMPO IV0978 0 Acconti versati
CAMPO IV1087 0 Acconti versati per l'anno
CAMPO IV0223 0 Importo dedotto (eccedenza)
CAMPO IV0849 0 Saldo sull'eccedenza
CAMPO IV0929 0 Credito sull'eccedenza
CAMPO IV1884 0 Eccedenza di versamento a saldo
CAMPO IV1232 0 Credito a rimborso (eccedenza)
CAMPO IV1239 0 Credito da utilizzare
PAGINA Acconti
CAMPO IV1119 0 Periodo acconti: dal mese
CAMPO IV1121 0 Periodo acconti: al mese
CAMPO IV1149 0 Collaboratore minore di 21 anni
CAMPO IV1150 0 Compie 21 anni nell'anno
CAMPO IV1148 0 Riduzione 50%
CAMPO IV0355 0 Riduzione 35%
CAMPO IV1303 0 Mesi ordinari, prima fascia
CAMPO IV1305 0 Mesi under 21, prima fascia
CAMPO IV1301 0 Mesi al 50%, prima fascia
CAMPO IV1309 0 Mesi ordinari, seconda fascia
CAMPO IV1311 0 Mesi under 21, seconda fascia
CAMPO IV1307 0 Mesi al 50%, seconda fascia
CAMPO IV1693 0 Reddito ordinario, prima fascia
CAMPO IV1735 0 Aliquota
CAMPO IV1777 0 Contributo
CAMPO IV1700 0 Reddito under 21, prima fascia
CAMPO IV1742 0 Aliquota
CAMPO IV1784 0 Contributo
CAMPO IV1686 0 Reddito al 50%, prima fascia
CAMPO IV1728 0 Aliquota
CAMPO IV1770 0 Contributo
CAMPO IV1714 0 Reddito ordinario, seconda fascia
CAMPO IV1756 0 Aliquota
CAMPO IV1798 0 Contributo
CAMPO IV1721 0 Reddito under 21, seconda fascia
CAMPO IV1763 0 Aliquota
CAMPO IV1805 0 Contributo
CAMPO IV1707 0 Reddito al 50%, seconda fascia
CAMPO IV1749 0 Aliquota
CAMPO IV1791 0 Contributo
CAMPO IV0901 0 Totale reddito soggetto agli acconti
CAMPO IV0971 0 Totale contributi in acconto
CAMPO IV0948 0 Primo acconto dovuto (S/N)
CAMPO IV1926 0 Primo acconto
CAMPO IV1940 0 Primo acconto versato
CAMPO IV1146 0 Secondo acconto dovuto (S/N)
CAMPO IV1933 0 Secondo acconto
CAMPO IV1947 0 Secondo acconto versato
CAMPO IV1145 0 Rateizzazione gestita manualmente (S/N)
