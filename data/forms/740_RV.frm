# Quadro RV. No computation library drives it: every case code is 0.
FORM 740_RV
TITOLO Quadro RV - Addizionali regionale e comunale all'IRPEF
PAGINA Addizionale regionale
CAMPO RV0020 0 RV1 Reddito imponibile
RIGO RV2
CAMPO RV0027 0 col. 1 Casi particolari addizionale regionale
CAMPO RV0028 0 col. 2 Addizionale regionale all'IRPEF dovuta
RIGO RV3
CAMPO RV0035 0 col. 1 Addizionale regionale trattenuta: da 730/2023
CAMPO RV0042 0 col. 2 Addizionale regionale trattenuta: altre trattenute
CAMPO RV0049 0 col. 3 di cui sospesa
FINERIGO
CAMPO RV0056 0 RV4 Eccedenza di addizionale regionale risultante dalla precedente dichiarazione
CAMPO RV0063 0 RV5 Eccedenza di cui al rigo RV4 compensata nel Mod. F24
CAMPO RV0070 0 RV6 Addizionale regionale all'IRPEF a debito
CAMPO RV0077 0 RV7 Addizionale regionale all'IRPEF a credito
PAGINA Addizionale comunale
RIGO RV9
CAMPO RV0084 0 col. 1 Agevolazioni
CAMPO RV0085 0 col. 2 Aliquota dell'addizionale comunale deliberata per il 2022
RIGO RV10
CAMPO RV0092 0 col. 1 Casi particolari addizionale comunale
CAMPO RV0093 0 col. 2 Addizionale comunale all'IRPEF dovuta
RIGO RV11
CAMPO RV0100 0 col. 1 Addizionale comunale trattenuta: da 730/2023
CAMPO RV0107 0 col. 2 Addizionale comunale trattenuta: altre trattenute
CAMPO RV0114 0 col. 3 di cui sospesa
CAMPO RV0121 0 col. 4 Acconto versato con il Mod. F24
FINERIGO
CAMPO RV0128 0 RV12 Eccedenza di addizionale comunale risultante dalla precedente dichiarazione
CAMPO RV0135 0 RV13 Eccedenza di cui al rigo RV12 compensata nel Mod. F24
CAMPO RV0142 0 RV14 Addizionale comunale all'IRPEF a debito
CAMPO RV0149 0 RV15 Addizionale comunale all'IRPEF a credito
PAGINA Acconto addizionale comunale 2023
RIGO RV17
CAMPO RV0156 0 col. 1 Agevolazioni
CAMPO RV0157 0 col. 2 Imponibile
CAMPO RV0164 0 col. 3 Aliquota
CAMPO RV0171 0 col. 4 Acconto dovuto
CAMPO RV0178 0 col. 5 Acconto trattenuto dal datore di lavoro
CAMPO RV0185 0 col. 6 di cui sospeso
CAMPO RV0192 0 col. 7 Acconto trattenuto con il Mod. 730/2023
CAMPO RV0199 0 col. 8 Acconto da versare
