# Contributions calculation of the IVS quadro. Case codes are those of the library KelRd4man03W32:
# 1-299 the IVS field rules; computed amounts carry 100 (enterable only with the manual switch).
FORM 740_IVS
TITOLO Quadro IVS - Contributi IVS artigiani e commercianti
LUNGHEZZA 4120
PAGINA Dati generali
CAMPO IV0021 20 Posizione (T titolare, C collaboratore)
CAMPO IV0878 25 Codice fiscale del titolare
CAMPO IV0354 22 Tipologia iscritto
CAMPO IV1271 33 Codice categoria (2 artigiani, 3 commercianti)
CAMPO IV4096 21 Categoria
CAMPO IV0828 34 Codice azienda INPS
CAMPO IV0826 34 Dati posizione INPS
CAMPO IV1253 49 Sede INPS
CAMPO IV1208 34 Codice INPS saldo
CAMPO IV1178 34 Codice INPS acconti
CAMPO IV0816 160 Escluso dal calcolo
CAMPO IV0943 160 Massimale fisso
CAMPO IV0022 30 Calcoli manuali (S/N)
CAMPO IV1143 54 Variazione categoria o codice INPS (S/N)
CAMPO IV0870 86 Indicatore 870
PAGINA Redditi
CAMPO IV0023 100 Reddito quadro RF
CAMPO IV0030 100 Reddito quadro RG
CAMPO IV0037 100 Reddito quadro RH
CAMPO IV0044 100 Reddito quadro RD
CAMPO IV1954 100 Reddito quadro LM
CAMPO IV2088 100 Reddito righe LM
CAMPO IV0990 100 Reddito quadro RN
CAMPO IV0356 100 Reddito archivio QC
CAMPO IV0074 60 Totale redditi saldo
CAMPO IV1982 45 Altri redditi
CAMPO IV0332 35 Reddito saldo manuale
CAMPO IV1989 61 Reddito soggetto a contributi (saldo)
CAMPO IV2028 35 Reddito acconti manuale
CAMPO IV0276 61 Reddito soggetto a contributi (acconti)
CAMPO IV0304 45 Quota collaboratore
PAGINA Saldo
CAMPO IV0230 37 Periodo di riferimento: dal mese
CAMPO IV0232 31 Periodo di riferimento: al mese
CAMPO IV0072 40 Collaboratore minore di 21 anni
CAMPO IV0073 50 Compie 21 anni nell'anno
CAMPO IV1141 36 Riduzione 50%
CAMPO IV0406 36 Riduzione 35%
CAMPO IV0946 230 Minimale non dovuto (1, 2)
TESTO Prima fascia
CAMPO IV0088 80 Mesi ordinari
CAMPO IV0120 90 Mesi under 21
CAMPO IV1115 41 Mesi al 50%
CAMPO IV0081 100 Reddito ordinario
CAMPO IV0090 100 Aliquota ordinaria
CAMPO IV0106 100 Contributo ordinario
CAMPO IV0113 100 Reddito under 21
CAMPO IV0122 100 Aliquota under 21
CAMPO IV0138 100 Contributo under 21
CAMPO IV1010 100 Reddito al 50%
CAMPO IV1017 100 Aliquota al 50%
CAMPO IV1024 100 Contributo al 50%
TESTO Seconda fascia
CAMPO IV0152 81 Mesi ordinari
CAMPO IV0184 91 Mesi under 21
CAMPO IV1117 41 Mesi al 50%
CAMPO IV0145 100 Reddito ordinario
CAMPO IV0154 100 Aliquota ordinaria
CAMPO IV0170 100 Contributo ordinario
CAMPO IV0177 100 Reddito under 21
CAMPO IV0186 100 Aliquota under 21
CAMPO IV0202 100 Contributo under 21
CAMPO IV1031 100 Reddito al 50%
CAMPO IV1038 100 Aliquota al 50%
CAMPO IV1045 100 Contributo al 50%
CAMPO IV0835 100 Totale reddito soggetto a contributi a percentuale
CAMPO IV0842 100 Totale contributi a percentuale
TESTO Contributo sul minimale
CAMPO IV0856 100 Minimale per i mesi
CAMPO IV1108 100 Contributo sul minimale
CAMPO IV0944 66 Maternità manuale
CAMPO IV0863 51 Contributo di maternità
CAMPO IV1891 51 Quote associative e oneri accessori
CAMPO IV0209 100 Totale dovuto sul minimale
CAMPO IV1142 66 Versato sul minimale manuale
CAMPO IV1080 65 Versato sul minimale
CAMPO IV0216 221 Importo dedotto (minimale)
CAMPO IV1898 100 Saldo sul minimale
CAMPO IV1905 100 Credito sul minimale
CAMPO IV0819 221 Credito a rimborso
CAMPO IV1003 221 Credito da utilizzare in compensazione
CAMPO IV2010 29 Riferimento credito
TESTO Anno precedente
CAMPO IV0894 221 Credito del precedente anno (minimale)
CAMPO IV0950 221 Compensato in F24 (minimale)
CAMPO IV1132 221 Residuo (minimale)
CAMPO IV0949 66 Credito eccedenza manuale
CAMPO IV0915 54 Credito del precedente anno (eccedenza)
CAMPO IV1279 66 Compensato in F24 manuale
CAMPO IV1052 54 Compensato in F24 (eccedenza)
CAMPO IV1968 21 Credito compensato in F24
CAMPO IV1246 221 Residuo (eccedenza)
TESTO Contributo sul reddito che eccede il minimale
CAMPO IV0908 100 Maternità con la parte a percentuale
CAMPO IV0978 130 Acconti versati
CAMPO IV1087 45 Acconti versati per l'anno
CAMPO IV0223 221 Importo dedotto (eccedenza)
CAMPO IV0849 100 Saldo sull'eccedenza
CAMPO IV0929 100 Credito sull'eccedenza
CAMPO IV1884 221 Eccedenza di versamento a saldo
CAMPO IV1232 221 Credito a rimborso (eccedenza)
CAMPO IV1239 100 Credito da utilizzare
PAGINA Acconti
CAMPO IV1119 37 Periodo acconti: dal mese
CAMPO IV1121 31 Periodo acconti: al mese
CAMPO IV1149 40 Collaboratore minore di 21 anni
CAMPO IV1150 50 Compie 21 anni nell'anno
CAMPO IV1148 36 Riduzione 50%
CAMPO IV0355 20 Riduzione 35%
CAMPO IV1303 80 Mesi ordinari, prima fascia
CAMPO IV1305 90 Mesi under 21, prima fascia
CAMPO IV1301 41 Mesi al 50%, prima fascia
CAMPO IV1309 81 Mesi ordinari, seconda fascia
CAMPO IV1311 91 Mesi under 21, seconda fascia
CAMPO IV1307 41 Mesi al 50%, seconda fascia
CAMPO IV1693 100 Reddito ordinario, prima fascia
CAMPO IV1735 100 Aliquota
CAMPO IV1777 100 Contributo
CAMPO IV1700 100 Reddito under 21, prima fascia
CAMPO IV1742 100 Aliquota
CAMPO IV1784 100 Contributo
CAMPO IV1686 100 Reddito al 50%, prima fascia
CAMPO IV1728 100 Aliquota
CAMPO IV1770 100 Contributo
CAMPO IV1714 100 Reddito ordinario, seconda fascia
CAMPO IV1756 100 Aliquota
CAMPO IV1798 100 Contributo
CAMPO IV1721 100 Reddito under 21, seconda fascia
CAMPO IV1763 100 Aliquota
CAMPO IV1805 100 Contributo
CAMPO IV1707 100 Reddito al 50%, seconda fascia
CAMPO IV1749 100 Aliquota
CAMPO IV1791 100 Contributo
CAMPO IV0901 100 Totale reddito soggetto agli acconti
CAMPO IV0971 100 Totale contributi in acconto
CAMPO IV0948 32 Primo acconto dovuto (S/N)
CAMPO IV1926 100 Primo acconto
CAMPO IV1940 53 Primo acconto versato
CAMPO IV1146 32 Secondo acconto dovuto (S/N)
CAMPO IV1933 100 Secondo acconto
CAMPO IV1947 53 Secondo acconto versato
CAMPO IV1145 55 Rateizzazione gestita manualmente (S/N)
