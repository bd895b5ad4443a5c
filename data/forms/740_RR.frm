# Quadro RR: the rows of a module (records of sections "A" and "B", numbered by module), the
# module's section-I record and the section-II record. No computation library drives it: every case
# code is 0.
FORM 740_RR
TITOLO Quadro RR - Contributi previdenziali
NUMERO QRNUQUA
PAGINA Rigo 1
CAMPO QR1CODFISC1 0 RR2 rigo 1 col. 1 Codice fiscale
CAMPO QR1CODIINPS1 0 RR2 rigo 1 col. 2 Codice INPS
CAMPO QR1REDDIMP1 0 RR2 rigo 1 col. 3 Reddito minimale
CAMPO QR1PERIODODAL1 0 RR2 rigo 1 col. 4 Periodo dal
CAMPO QR1PERIODOAL1 0 RR2 rigo 1 col. 5 Periodo al
CAMPO QR1ANZCONTR1 0 RR2 rigo 1 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ1 0 RR2 rigo 1 col. 7 Agevolazioni
CAMPO QR1DECORREDAL1 0 RR2 rigo 1 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL1 0 RR2 rigo 1 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP1 0 RR2 rigo 1 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS1 0 RR2 rigo 1 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA1 0 RR2 rigo 1 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS1 0 RR2 rigo 1 col. 13 Quote associative
CAMPO QR1CNTVERDIC1 0 RR2 rigo 1 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_1 0 RR2 rigo 1 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN1 0 RR2 rigo 1 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF1 0 RR2 rigo 1 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB1 0 RR2 rigo 1 col. 18 Contributi a debito
CAMPO QR1CNTCRD1 0 RR2 rigo 1 col. 19 Contributi a credito
CAMPO QR1CRDRMB1 0 RR2 rigo 1 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP1 0 RR2 rigo 1 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM1 0 RR2 rigo 1 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM1 0 RR2 rigo 1 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_1 0 RR2 rigo 1 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM1 0 RR2 rigo 1 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_1 0 RR2 rigo 1 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC1 0 RR2 rigo 1 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN1 0 RR2 rigo 1 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF1 0 RR2 rigo 1 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO1 0 RR2 rigo 1 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO1 0 RR2 rigo 1 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO1 0 RR2 rigo 1 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM1 0 RR2 rigo 1 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP1 0 RR2 rigo 1 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 2
CAMPO QR1CODFISC2 0 RR2 rigo 2 col. 1 Codice fiscale
CAMPO QR1CODIINPS2 0 RR2 rigo 2 col. 2 Codice INPS
CAMPO QR1REDDIMP2 0 RR2 rigo 2 col. 3 Reddito minimale
CAMPO QR1PERIODODAL2 0 RR2 rigo 2 col. 4 Periodo dal
CAMPO QR1PERIODOAL2 0 RR2 rigo 2 col. 5 Periodo al
CAMPO QR1ANZCONTR2 0 RR2 rigo 2 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ2 0 RR2 rigo 2 col. 7 Agevolazioni
CAMPO QR1DECORREDAL2 0 RR2 rigo 2 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL2 0 RR2 rigo 2 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP2 0 RR2 rigo 2 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS2 0 RR2 rigo 2 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA2 0 RR2 rigo 2 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS2 0 RR2 rigo 2 col. 13 Quote associative
CAMPO QR1CNTVERDIC2 0 RR2 rigo 2 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_2 0 RR2 rigo 2 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN2 0 RR2 rigo 2 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF2 0 RR2 rigo 2 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB2 0 RR2 rigo 2 col. 18 Contributi a debito
CAMPO QR1CNTCRD2 0 RR2 rigo 2 col. 19 Contributi a credito
CAMPO QR1CRDRMB2 0 RR2 rigo 2 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP2 0 RR2 rigo 2 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM2 0 RR2 rigo 2 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM2 0 RR2 rigo 2 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_2 0 RR2 rigo 2 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM2 0 RR2 rigo 2 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_2 0 RR2 rigo 2 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC2 0 RR2 rigo 2 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN2 0 RR2 rigo 2 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF2 0 RR2 rigo 2 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO2 0 RR2 rigo 2 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO2 0 RR2 rigo 2 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO2 0 RR2 rigo 2 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM2 0 RR2 rigo 2 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP2 0 RR2 rigo 2 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 3
CAMPO QR1CODFISC3 0 RR2 rigo 3 col. 1 Codice fiscale
CAMPO QR1CODIINPS3 0 RR2 rigo 3 col. 2 Codice INPS
CAMPO QR1REDDIMP3 0 RR2 rigo 3 col. 3 Reddito minimale
CAMPO QR1PERIODODAL3 0 RR2 rigo 3 col. 4 Periodo dal
CAMPO QR1PERIODOAL3 0 RR2 rigo 3 col. 5 Periodo al
CAMPO QR1ANZCONTR3 0 RR2 rigo 3 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ3 0 RR2 rigo 3 col. 7 Agevolazioni
CAMPO QR1DECORREDAL3 0 RR2 rigo 3 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL3 0 RR2 rigo 3 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP3 0 RR2 rigo 3 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS3 0 RR2 rigo 3 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA3 0 RR2 rigo 3 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS3 0 RR2 rigo 3 col. 13 Quote associative
CAMPO QR1CNTVERDIC3 0 RR2 rigo 3 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_3 0 RR2 rigo 3 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN3 0 RR2 rigo 3 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF3 0 RR2 rigo 3 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB3 0 RR2 rigo 3 col. 18 Contributi a debito
CAMPO QR1CNTCRD3 0 RR2 rigo 3 col. 19 Contributi a credito
CAMPO QR1CRDRMB3 0 RR2 rigo 3 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP3 0 RR2 rigo 3 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM3 0 RR2 rigo 3 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM3 0 RR2 rigo 3 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_3 0 RR2 rigo 3 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM3 0 RR2 rigo 3 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_3 0 RR2 rigo 3 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC3 0 RR2 rigo 3 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN3 0 RR2 rigo 3 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF3 0 RR2 rigo 3 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO3 0 RR2 rigo 3 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO3 0 RR2 rigo 3 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO3 0 RR2 rigo 3 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM3 0 RR2 rigo 3 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP3 0 RR2 rigo 3 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 4
CAMPO QR1CODFISC4 0 RR2 rigo 4 col. 1 Codice fiscale
CAMPO QR1CODIINPS4 0 RR2 rigo 4 col. 2 Codice INPS
CAMPO QR1REDDIMP4 0 RR2 rigo 4 col. 3 Reddito minimale
CAMPO QR1PERIODODAL4 0 RR2 rigo 4 col. 4 Periodo dal
CAMPO QR1PERIODOAL4 0 RR2 rigo 4 col. 5 Periodo al
CAMPO QR1ANZCONTR4 0 RR2 rigo 4 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ4 0 RR2 rigo 4 col. 7 Agevolazioni
CAMPO QR1DECORREDAL4 0 RR2 rigo 4 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL4 0 RR2 rigo 4 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP4 0 RR2 rigo 4 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS4 0 RR2 rigo 4 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA4 0 RR2 rigo 4 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS4 0 RR2 rigo 4 col. 13 Quote associative
CAMPO QR1CNTVERDIC4 0 RR2 rigo 4 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_4 0 RR2 rigo 4 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN4 0 RR2 rigo 4 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF4 0 RR2 rigo 4 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB4 0 RR2 rigo 4 col. 18 Contributi a debito
CAMPO QR1CNTCRD4 0 RR2 rigo 4 col. 19 Contributi a credito
CAMPO QR1CRDRMB4 0 RR2 rigo 4 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP4 0 RR2 rigo 4 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM4 0 RR2 rigo 4 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM4 0 RR2 rigo 4 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_4 0 RR2 rigo 4 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM4 0 RR2 rigo 4 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_4 0 RR2 rigo 4 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC4 0 RR2 rigo 4 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN4 0 RR2 rigo 4 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF4 0 RR2 rigo 4 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO4 0 RR2 rigo 4 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO4 0 RR2 rigo 4 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO4 0 RR2 rigo 4 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM4 0 RR2 rigo 4 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP4 0 RR2 rigo 4 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 5
CAMPO QR1CODFISC5 0 RR2 rigo 5 col. 1 Codice fiscale
CAMPO QR1CODIINPS5 0 RR2 rigo 5 col. 2 Codice INPS
CAMPO QR1REDDIMP5 0 RR2 rigo 5 col. 3 Reddito minimale
CAMPO QR1PERIODODAL5 0 RR2 rigo 5 col. 4 Periodo dal
CAMPO QR1PERIODOAL5 0 RR2 rigo 5 col. 5 Periodo al
CAMPO QR1ANZCONTR5 0 RR2 rigo 5 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ5 0 RR2 rigo 5 col. 7 Agevolazioni
CAMPO QR1DECORREDAL5 0 RR2 rigo 5 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL5 0 RR2 rigo 5 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP5 0 RR2 rigo 5 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS5 0 RR2 rigo 5 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA5 0 RR2 rigo 5 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS5 0 RR2 rigo 5 col. 13 Quote associative
CAMPO QR1CNTVERDIC5 0 RR2 rigo 5 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_5 0 RR2 rigo 5 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN5 0 RR2 rigo 5 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF5 0 RR2 rigo 5 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB5 0 RR2 rigo 5 col. 18 Contributi a debito
CAMPO QR1CNTCRD5 0 RR2 rigo 5 col. 19 Contributi a credito
CAMPO QR1CRDRMB5 0 RR2 rigo 5 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP5 0 RR2 rigo 5 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM5 0 RR2 rigo 5 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM5 0 RR2 rigo 5 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_5 0 RR2 rigo 5 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM5 0 RR2 rigo 5 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_5 0 RR2 rigo 5 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC5 0 RR2 rigo 5 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN5 0 RR2 rigo 5 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF5 0 RR2 rigo 5 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO5 0 RR2 rigo 5 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO5 0 RR2 rigo 5 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO5 0 RR2 rigo 5 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM5 0 RR2 rigo 5 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP5 0 RR2 rigo 5 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 6
CAMPO QR1CODFISC6 0 RR2 rigo 6 col. 1 Codice fiscale
CAMPO QR1CODIINPS6 0 RR2 rigo 6 col. 2 Codice INPS
CAMPO QR1REDDIMP6 0 RR2 rigo 6 col. 3 Reddito minimale
CAMPO QR1PERIODODAL6 0 RR2 rigo 6 col. 4 Periodo dal
CAMPO QR1PERIODOAL6 0 RR2 rigo 6 col. 5 Periodo al
CAMPO QR1ANZCONTR6 0 RR2 rigo 6 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ6 0 RR2 rigo 6 col. 7 Agevolazioni
CAMPO QR1DECORREDAL6 0 RR2 rigo 6 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL6 0 RR2 rigo 6 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP6 0 RR2 rigo 6 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS6 0 RR2 rigo 6 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA6 0 RR2 rigo 6 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS6 0 RR2 rigo 6 col. 13 Quote associative
CAMPO QR1CNTVERDIC6 0 RR2 rigo 6 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_6 0 RR2 rigo 6 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN6 0 RR2 rigo 6 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF6 0 RR2 rigo 6 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB6 0 RR2 rigo 6 col. 18 Contributi a debito
CAMPO QR1CNTCRD6 0 RR2 rigo 6 col. 19 Contributi a credito
CAMPO QR1CRDRMB6 0 RR2 rigo 6 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP6 0 RR2 rigo 6 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM6 0 RR2 rigo 6 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM6 0 RR2 rigo 6 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_6 0 RR2 rigo 6 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM6 0 RR2 rigo 6 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_6 0 RR2 rigo 6 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC6 0 RR2 rigo 6 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN6 0 RR2 rigo 6 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF6 0 RR2 rigo 6 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO6 0 RR2 rigo 6 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO6 0 RR2 rigo 6 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO6 0 RR2 rigo 6 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM6 0 RR2 rigo 6 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP6 0 RR2 rigo 6 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 7
CAMPO QR1CODFISC7 0 RR2 rigo 7 col. 1 Codice fiscale
CAMPO QR1CODIINPS7 0 RR2 rigo 7 col. 2 Codice INPS
CAMPO QR1REDDIMP7 0 RR2 rigo 7 col. 3 Reddito minimale
CAMPO QR1PERIODODAL7 0 RR2 rigo 7 col. 4 Periodo dal
CAMPO QR1PERIODOAL7 0 RR2 rigo 7 col. 5 Periodo al
CAMPO QR1ANZCONTR7 0 RR2 rigo 7 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ7 0 RR2 rigo 7 col. 7 Agevolazioni
CAMPO QR1DECORREDAL7 0 RR2 rigo 7 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL7 0 RR2 rigo 7 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP7 0 RR2 rigo 7 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS7 0 RR2 rigo 7 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA7 0 RR2 rigo 7 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS7 0 RR2 rigo 7 col. 13 Quote associative
CAMPO QR1CNTVERDIC7 0 RR2 rigo 7 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_7 0 RR2 rigo 7 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN7 0 RR2 rigo 7 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF7 0 RR2 rigo 7 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB7 0 RR2 rigo 7 col. 18 Contributi a debito
CAMPO QR1CNTCRD7 0 RR2 rigo 7 col. 19 Contributi a credito
CAMPO QR1CRDRMB7 0 RR2 rigo 7 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP7 0 RR2 rigo 7 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM7 0 RR2 rigo 7 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM7 0 RR2 rigo 7 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_7 0 RR2 rigo 7 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM7 0 RR2 rigo 7 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_7 0 RR2 rigo 7 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC7 0 RR2 rigo 7 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN7 0 RR2 rigo 7 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF7 0 RR2 rigo 7 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO7 0 RR2 rigo 7 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO7 0 RR2 rigo 7 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO7 0 RR2 rigo 7 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM7 0 RR2 rigo 7 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP7 0 RR2 rigo 7 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
RECORD Righi 8-14 del modulo
FISSI 17:B
NUMERO QRNUQUA
LAYOUT 0
PAGINA Rigo 8
CAMPO QR1CODFISC1 0 RR2 rigo 8 col. 1 Codice fiscale
CAMPO QR1CODIINPS1 0 RR2 rigo 8 col. 2 Codice INPS
CAMPO QR1REDDIMP1 0 RR2 rigo 8 col. 3 Reddito minimale
CAMPO QR1PERIODODAL1 0 RR2 rigo 8 col. 4 Periodo dal
CAMPO QR1PERIODOAL1 0 RR2 rigo 8 col. 5 Periodo al
CAMPO QR1ANZCONTR1 0 RR2 rigo 8 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ1 0 RR2 rigo 8 col. 7 Agevolazioni
CAMPO QR1DECORREDAL1 0 RR2 rigo 8 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL1 0 RR2 rigo 8 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP1 0 RR2 rigo 8 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS1 0 RR2 rigo 8 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA1 0 RR2 rigo 8 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS1 0 RR2 rigo 8 col. 13 Quote associative
CAMPO QR1CNTVERDIC1 0 RR2 rigo 8 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_1 0 RR2 rigo 8 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN1 0 RR2 rigo 8 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF1 0 RR2 rigo 8 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB1 0 RR2 rigo 8 col. 18 Contributi a debito
CAMPO QR1CNTCRD1 0 RR2 rigo 8 col. 19 Contributi a credito
CAMPO QR1CRDRMB1 0 RR2 rigo 8 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP1 0 RR2 rigo 8 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM1 0 RR2 rigo 8 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM1 0 RR2 rigo 8 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_1 0 RR2 rigo 8 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM1 0 RR2 rigo 8 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_1 0 RR2 rigo 8 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC1 0 RR2 rigo 8 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN1 0 RR2 rigo 8 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF1 0 RR2 rigo 8 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO1 0 RR2 rigo 8 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO1 0 RR2 rigo 8 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO1 0 RR2 rigo 8 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM1 0 RR2 rigo 8 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP1 0 RR2 rigo 8 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 9
CAMPO QR1CODFISC2 0 RR2 rigo 9 col. 1 Codice fiscale
CAMPO QR1CODIINPS2 0 RR2 rigo 9 col. 2 Codice INPS
CAMPO QR1REDDIMP2 0 RR2 rigo 9 col. 3 Reddito minimale
CAMPO QR1PERIODODAL2 0 RR2 rigo 9 col. 4 Periodo dal
CAMPO QR1PERIODOAL2 0 RR2 rigo 9 col. 5 Periodo al
CAMPO QR1ANZCONTR2 0 RR2 rigo 9 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ2 0 RR2 rigo 9 col. 7 Agevolazioni
CAMPO QR1DECORREDAL2 0 RR2 rigo 9 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL2 0 RR2 rigo 9 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP2 0 RR2 rigo 9 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS2 0 RR2 rigo 9 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA2 0 RR2 rigo 9 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS2 0 RR2 rigo 9 col. 13 Quote associative
CAMPO QR1CNTVERDIC2 0 RR2 rigo 9 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_2 0 RR2 rigo 9 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN2 0 RR2 rigo 9 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF2 0 RR2 rigo 9 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB2 0 RR2 rigo 9 col. 18 Contributi a debito
CAMPO QR1CNTCRD2 0 RR2 rigo 9 col. 19 Contributi a credito
CAMPO QR1CRDRMB2 0 RR2 rigo 9 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP2 0 RR2 rigo 9 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM2 0 RR2 rigo 9 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM2 0 RR2 rigo 9 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_2 0 RR2 rigo 9 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM2 0 RR2 rigo 9 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_2 0 RR2 rigo 9 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC2 0 RR2 rigo 9 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN2 0 RR2 rigo 9 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF2 0 RR2 rigo 9 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO2 0 RR2 rigo 9 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO2 0 RR2 rigo 9 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO2 0 RR2 rigo 9 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM2 0 RR2 rigo 9 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP2 0 RR2 rigo 9 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 10
CAMPO QR1CODFISC3 0 RR2 rigo 10 col. 1 Codice fiscale
CAMPO QR1CODIINPS3 0 RR2 rigo 10 col. 2 Codice INPS
CAMPO QR1REDDIMP3 0 RR2 rigo 10 col. 3 Reddito minimale
CAMPO QR1PERIODODAL3 0 RR2 rigo 10 col. 4 Periodo dal
CAMPO QR1PERIODOAL3 0 RR2 rigo 10 col. 5 Periodo al
CAMPO QR1ANZCONTR3 0 RR2 rigo 10 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ3 0 RR2 rigo 10 col. 7 Agevolazioni
CAMPO QR1DECORREDAL3 0 RR2 rigo 10 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL3 0 RR2 rigo 10 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP3 0 RR2 rigo 10 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS3 0 RR2 rigo 10 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA3 0 RR2 rigo 10 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS3 0 RR2 rigo 10 col. 13 Quote associative
CAMPO QR1CNTVERDIC3 0 RR2 rigo 10 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_3 0 RR2 rigo 10 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN3 0 RR2 rigo 10 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF3 0 RR2 rigo 10 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB3 0 RR2 rigo 10 col. 18 Contributi a debito
CAMPO QR1CNTCRD3 0 RR2 rigo 10 col. 19 Contributi a credito
CAMPO QR1CRDRMB3 0 RR2 rigo 10 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP3 0 RR2 rigo 10 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM3 0 RR2 rigo 10 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM3 0 RR2 rigo 10 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_3 0 RR2 rigo 10 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM3 0 RR2 rigo 10 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_3 0 RR2 rigo 10 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC3 0 RR2 rigo 10 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN3 0 RR2 rigo 10 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF3 0 RR2 rigo 10 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO3 0 RR2 rigo 10 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO3 0 RR2 rigo 10 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO3 0 RR2 rigo 10 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM3 0 RR2 rigo 10 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP3 0 RR2 rigo 10 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 11
CAMPO QR1CODFISC4 0 RR2 rigo 11 col. 1 Codice fiscale
CAMPO QR1CODIINPS4 0 RR2 rigo 11 col. 2 Codice INPS
CAMPO QR1REDDIMP4 0 RR2 rigo 11 col. 3 Reddito minimale
CAMPO QR1PERIODODAL4 0 RR2 rigo 11 col. 4 Periodo dal
CAMPO QR1PERIODOAL4 0 RR2 rigo 11 col. 5 Periodo al
CAMPO QR1ANZCONTR4 0 RR2 rigo 11 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ4 0 RR2 rigo 11 col. 7 Agevolazioni
CAMPO QR1DECORREDAL4 0 RR2 rigo 11 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL4 0 RR2 rigo 11 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP4 0 RR2 rigo 11 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS4 0 RR2 rigo 11 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA4 0 RR2 rigo 11 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS4 0 RR2 rigo 11 col. 13 Quote associative
CAMPO QR1CNTVERDIC4 0 RR2 rigo 11 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_4 0 RR2 rigo 11 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN4 0 RR2 rigo 11 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF4 0 RR2 rigo 11 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB4 0 RR2 rigo 11 col. 18 Contributi a debito
CAMPO QR1CNTCRD4 0 RR2 rigo 11 col. 19 Contributi a credito
CAMPO QR1CRDRMB4 0 RR2 rigo 11 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP4 0 RR2 rigo 11 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM4 0 RR2 rigo 11 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM4 0 RR2 rigo 11 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_4 0 RR2 rigo 11 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM4 0 RR2 rigo 11 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_4 0 RR2 rigo 11 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC4 0 RR2 rigo 11 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN4 0 RR2 rigo 11 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF4 0 RR2 rigo 11 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO4 0 RR2 rigo 11 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO4 0 RR2 rigo 11 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO4 0 RR2 rigo 11 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM4 0 RR2 rigo 11 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP4 0 RR2 rigo 11 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 12
CAMPO QR1CODFISC5 0 RR2 rigo 12 col. 1 Codice fiscale
CAMPO QR1CODIINPS5 0 RR2 rigo 12 col. 2 Codice INPS
CAMPO QR1REDDIMP5 0 RR2 rigo 12 col. 3 Reddito minimale
CAMPO QR1PERIODODAL5 0 RR2 rigo 12 col. 4 Periodo dal
CAMPO QR1PERIODOAL5 0 RR2 rigo 12 col. 5 Periodo al
CAMPO QR1ANZCONTR5 0 RR2 rigo 12 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ5 0 RR2 rigo 12 col. 7 Agevolazioni
CAMPO QR1DECORREDAL5 0 RR2 rigo 12 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL5 0 RR2 rigo 12 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP5 0 RR2 rigo 12 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS5 0 RR2 rigo 12 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA5 0 RR2 rigo 12 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS5 0 RR2 rigo 12 col. 13 Quote associative
CAMPO QR1CNTVERDIC5 0 RR2 rigo 12 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_5 0 RR2 rigo 12 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN5 0 RR2 rigo 12 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF5 0 RR2 rigo 12 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB5 0 RR2 rigo 12 col. 18 Contributi a debito
CAMPO QR1CNTCRD5 0 RR2 rigo 12 col. 19 Contributi a credito
CAMPO QR1CRDRMB5 0 RR2 rigo 12 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP5 0 RR2 rigo 12 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM5 0 RR2 rigo 12 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM5 0 RR2 rigo 12 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_5 0 RR2 rigo 12 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM5 0 RR2 rigo 12 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_5 0 RR2 rigo 12 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC5 0 RR2 rigo 12 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN5 0 RR2 rigo 12 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF5 0 RR2 rigo 12 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO5 0 RR2 rigo 12 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO5 0 RR2 rigo 12 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO5 0 RR2 rigo 12 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM5 0 RR2 rigo 12 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP5 0 RR2 rigo 12 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 13
CAMPO QR1CODFISC6 0 RR2 rigo 13 col. 1 Codice fiscale
CAMPO QR1CODIINPS6 0 RR2 rigo 13 col. 2 Codice INPS
CAMPO QR1REDDIMP6 0 RR2 rigo 13 col. 3 Reddito minimale
CAMPO QR1PERIODODAL6 0 RR2 rigo 13 col. 4 Periodo dal
CAMPO QR1PERIODOAL6 0 RR2 rigo 13 col. 5 Periodo al
CAMPO QR1ANZCONTR6 0 RR2 rigo 13 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ6 0 RR2 rigo 13 col. 7 Agevolazioni
CAMPO QR1DECORREDAL6 0 RR2 rigo 13 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL6 0 RR2 rigo 13 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP6 0 RR2 rigo 13 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS6 0 RR2 rigo 13 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA6 0 RR2 rigo 13 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS6 0 RR2 rigo 13 col. 13 Quote associative
CAMPO QR1CNTVERDIC6 0 RR2 rigo 13 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_6 0 RR2 rigo 13 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN6 0 RR2 rigo 13 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF6 0 RR2 rigo 13 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB6 0 RR2 rigo 13 col. 18 Contributi a debito
CAMPO QR1CNTCRD6 0 RR2 rigo 13 col. 19 Contributi a credito
CAMPO QR1CRDRMB6 0 RR2 rigo 13 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP6 0 RR2 rigo 13 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM6 0 RR2 rigo 13 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM6 0 RR2 rigo 13 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_6 0 RR2 rigo 13 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM6 0 RR2 rigo 13 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_6 0 RR2 rigo 13 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC6 0 RR2 rigo 13 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN6 0 RR2 rigo 13 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF6 0 RR2 rigo 13 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO6 0 RR2 rigo 13 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO6 0 RR2 rigo 13 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO6 0 RR2 rigo 13 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM6 0 RR2 rigo 13 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP6 0 RR2 rigo 13 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
PAGINA Rigo 14
CAMPO QR1CODFISC7 0 RR2 rigo 14 col. 1 Codice fiscale
CAMPO QR1CODIINPS7 0 RR2 rigo 14 col. 2 Codice INPS
CAMPO QR1REDDIMP7 0 RR2 rigo 14 col. 3 Reddito minimale
CAMPO QR1PERIODODAL7 0 RR2 rigo 14 col. 4 Periodo dal
CAMPO QR1PERIODOAL7 0 RR2 rigo 14 col. 5 Periodo al
CAMPO QR1ANZCONTR7 0 RR2 rigo 14 col. 6 Anzianità contributiva
CAMPO QR1RIDUZ7 0 RR2 rigo 14 col. 7 Agevolazioni
CAMPO QR1DECORREDAL7 0 RR2 rigo 14 col. 8 Decorrenza agevolazione dal
CAMPO QR1DECORREAL7 0 RR2 rigo 14 col. 9 Decorrenza agevolazione al
CAMPO QR1REDDITOIMP7 0 RR2 rigo 14 col. 10 Reddito imponibile
CAMPO QR1CONTRIVS7 0 RR2 rigo 14 col. 11 Contributi IVS sul minimale
CAMPO QR1_MATERNITA7 0 RR2 rigo 14 col. 12 Contributo per la maternità
CAMPO QR1_QUOTEASS7 0 RR2 rigo 14 col. 13 Quote associative
CAMPO QR1CNTVERDIC7 0 RR2 rigo 14 col. 14 Contributi versati
CAMPO QR1CNTPRVF24_7 0 RR2 rigo 14 col. 15 Contributi compensati nel Mod. F24
CAMPO QR1CRDPREAN7 0 RR2 rigo 14 col. 16 Credito dell'anno precedente
CAMPO QR1CRDCMPANF7 0 RR2 rigo 14 col. 17 Credito dell'anno precedente compensato nel Mod. F24
CAMPO QR1CNTDEB7 0 RR2 rigo 14 col. 18 Contributi a debito
CAMPO QR1CNTCRD7 0 RR2 rigo 14 col. 19 Contributi a credito
CAMPO QR1CRDRMB7 0 RR2 rigo 14 col. 20 Credito di cui si chiede il rimborso
CAMPO QR1CRDCMP7 0 RR2 rigo 14 col. 21 Credito da utilizzare in compensazione
CAMPO QR1REDDECCMINM7 0 RR2 rigo 14 col. 22 Reddito eccedente il minimale
CAMPO QR1CTRVRESMINM7 0 RR2 rigo 14 col. 23 Reddito eccedente soggetto a contributo ridotto
CAMPO QR1CNTPRV2F24_7 0 RR2 rigo 14 col. 24 Contributi compensati nel Mod. F24 (reddito eccedente)
CAMPO QR1IVSECCMINM7 0 RR2 rigo 14 col. 25 Contributi IVS sul reddito eccedente il minimale
CAMPO QR1MATECC_7 0 RR2 rigo 14 col. 26 Contributo per la maternità (reddito eccedente)
CAMPO QR1CNTVER2DIC7 0 RR2 rigo 14 col. 27 Contributi versati (reddito eccedente)
CAMPO QR1CRDPRE2AN7 0 RR2 rigo 14 col. 28 Credito dell'anno precedente (reddito eccedente)
CAMPO QR1CRDCMP2ANF7 0 RR2 rigo 14 col. 29 Credito dell'anno precedente compensato nel Mod. F24 (reddito eccedente)
CAMPO QR1CTRDEBITO7 0 RR2 rigo 14 col. 30 Contributi a debito (reddito eccedente)
CAMPO QR1CTRCREDITO7 0 RR2 rigo 14 col. 31 Contributi a credito (reddito eccedente)
CAMPO QR1ECVESALDO7 0 RR2 rigo 14 col. 32 Eccedenza di versamento a saldo
CAMPO QR1CRD2RIM7 0 RR2 rigo 14 col. 33 Credito di cui si chiede il rimborso (reddito eccedente)
CAMPO QR1CRD2CMP7 0 RR2 rigo 14 col. 34 Credito da utilizzare in compensazione (reddito eccedente)
RECORD Sezione I del modulo
FISSI 17:1
NUMERO QRNUQUA
LAYOUT 1
PAGINA Sezione I
CAMPO QR1CATEGORIA 0 RR1 Categoria (2 artigiani, 3 commercianti)
RECORD Sezione II
FISSI 17:3 18:@1
LAYOUT 2
PAGINA Sezione II
CAMPO QR3IIACCCALC 0 RR Secondo o unico acconto calcolato
CAMPO QR3IIACC 0 RR Secondo o unico acconto dovuto
