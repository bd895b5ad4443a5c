# Quadro RQ: the parent opens on its record, the form of RQ1: the record of section "1" that holds
# the rows of the quadro, which the library computes as RQ1. This is 740_RQ1.frm with its own FORM
# line and the fixed byte of that record (FISSI 17:1); a test keeps the two alike.
FORM 740_RQ
TITOLO Quadro RQ - Imposte sostitutive - Sezione I
LUNGHEZZA 2134
FISSI 17:1
PAGINA Imposta sostitutiva
CAMPO RQ0257 10010 Importi inseriti manualmente (S/N)
CAMPO RQ0094 10200 Imponibile (RQ1)
CAMPO RQ0101 10020 Imposta dovuta (RQ2)
CAMPO QRQ03 10202 Crediti d'imposta utilizzati (RQ3)
CAMPO QRQ04 10202 Eccedenza IRPEF utilizzata (RQ4)
CAMPO RQ0122 10020 Imposta da versare (RQ5)
CAMPO RQ0260 0 Crediti disponibili dal quadro RU
CAMPO RQ0267 0 Eccedenze disponibili dal quadro RN
PAGINA Imposta progressiva
CAMPO RQ0259 10206 Righi dal quadro RS (X)
TESTO Primo gruppo
CAMPO RQ0143 10040 Rigo 1
CAMPO RQ0150 10040 Rigo 2
CAMPO RQ0157 10040 Rigo 3
CAMPO RQ0164 10040 Rigo 4
CAMPO RQ0171 10040 Rigo 5
CAMPO RQ0178 10040 Rigo 6
CAMPO RQ0185 10020 Totale primo gruppo
TESTO Secondo gruppo
CAMPO RQ0192 10040 Rigo 1
CAMPO RQ0199 10040 Rigo 2
CAMPO RQ0206 10040 Rigo 3
CAMPO RQ0213 10040 Rigo 4
CAMPO RQ0220 10020 Totale secondo gruppo
TESTO Terzo gruppo
CAMPO RQ0274 10040 Rigo 1
CAMPO RQ0281 10040 Rigo 2
CAMPO RQ0288 10040 Rigo 3
CAMPO RQ0295 10040 Rigo 4
CAMPO RQ0302 10040 Rigo 5
CAMPO RQ0309 10020 Totale terzo gruppo
CAMPO RQ0521 0 Importi dell'anno
CAMPO RQ0528 0 Importi degli anni precedenti
CAMPO RQ0535 10250 Importi degli anni precedenti considerati
CAMPO RQ0323 10020 Imposta sostitutiva
TESTO Rate
CAMPO RQ0024 0 Prima rata
CAMPO RQ0330 10020 Prima rata (copia)
CAMPO RQ0045 0 Seconda rata
CAMPO RQ0052 0 Interessi seconda rata
CAMPO RQ0059 0 Totale seconda rata
CAMPO RQ0066 0 Terza rata
CAMPO RQ0073 0 Interessi terza rata
CAMPO RQ0080 0 Totale terza rata
PAGINA Tassa etica
CAMPO RQ0136 10200 Base imponibile
CAMPO RQ0227 10201 Imposta (25%)
CAMPO RQ0258 10206 Altro importo inserito manualmente (X)
CAMPO RQ0241 10204 Altro importo (VE)
CAMPO QRQ45COL3 10209 RQ49 col. 3
CAMPO QRQ45COL4 10209 RQ49 col. 4
CAMPO RQ0316 10201 RQ49 col. 5
CAMPO QRQ21COL4 10209 RQ49 col. 6 - acconto sospeso
CAMPO RQ0248 10201 Imposta da versare
CAMPO RQ0344 10201 Credito
TESTO Acconti
CAMPO RQ0464 10206 Acconti al 50% (X)
CAMPO RQ0351 10201 Primo acconto
CAMPO RQ0365 10201 Secondo acconto
CAMPO RQ0358 10207 Primo acconto inserito manualmente
CAMPO RQ0372 10207 Secondo acconto inserito manualmente
CAMPO RQ0462 10206 Primo acconto dovuto (X)
CAMPO RQ0463 10206 Secondo acconto dovuto (X)
CAMPO RQ0577 10204 Primo acconto (azzerato se non dovuto)
CAMPO RQ0584 10204 Secondo acconto (azzerato se non dovuto)
PAGINA Credito e acconti
CAMPO RQ0379 10201 Credito disponibile
CAMPO RQ0386 0 Credito compensato in F24 (delega)
CAMPO QRQ3ECCIMPF24 10203 Credito compensato nel mod. F24
CAMPO RQ0626 10208 Credito da dichiarazioni integrative
CAMPO QRQ48DICHINTUTI 10209 Credito da dichiarazioni integrative utilizzato
CAMPO RQ0469 10206 Credito integrativo nel saldo (X)
CAMPO RQ0400 0 Credito per gli acconti
CAMPO RQ0460 10205 Credito sul primo acconto (X)
CAMPO RQ0461 10205 Credito sul secondo acconto (X)
CAMPO RQ0421 0 Credito utilizzato sul primo acconto
CAMPO RQ0514 0 Credito utilizzato sul secondo acconto
CAMPO RQ0549 0 Credito residuo
CAMPO RQ0556 0 Primo acconto da versare
CAMPO RQ0563 0 Secondo acconto da versare
CAMPO RQ0570 0 Totale acconti da versare
CAMPO RQ0129 0 Saldo del credito
PAGINA RQ80, RQ92 e RQ93
CAMPO RQ0467 10301 RQ80 col. 1 inserita manualmente (X)
CAMPO RQ0468 10301 RQ80 col. 2 inserita manualmente (X)
CAMPO QRQADE_STU_IVA1 10300 RQ80 col. 1
CAMPO RQ0619 10300 RQ80 col. 2
TESTO Rigo RQ92
CAMPO RQ0633 10200 Base al 12%
CAMPO RQ0640 0 Imposta
CAMPO RQ0647 10200 Base al 10%
CAMPO RQ0654 0 Imposta
CAMPO RQ0661 10200 Base al 10%
CAMPO RQ0668 0 Imposta
CAMPO RQ0675 10200 Base al 12%
CAMPO RQ0682 0 Imposta
CAMPO RQ0689 10200 Base al 10%
CAMPO RQ0696 0 Imposta
CAMPO RQ0703 10200 Base al 10%
CAMPO RQ0710 0 Imposta
CAMPO RQ0717 0 RQ92 col. 1 - imposta dovuta
CAMPO QRQ92RATE 400 Numero rate
CAMPO QRQ92_2 410 Prima rata
CAMPO RQ1164 0 Rata 1
CAMPO RQ1171 0 Rata 2
CAMPO RQ1178 0 Rata 3
CAMPO RQ1185 0 Rata 4
CAMPO RQ1192 0 Rata 5
CAMPO RQ1199 0 Rata 6
TESTO Rigo RQ93
CAMPO RQ0724 10200 Base al 10%
CAMPO RQ0731 0 RQ93 col. 2 - imposta dovuta
CAMPO QRQ93RATE 400 Numero rate
CAMPO QRQ93_3 410 Prima rata
CAMPO RQ1206 0 Rata 1
CAMPO RQ1213 0 Rata 2
CAMPO RQ1220 0 Rata 3
CAMPO RQ1227 0 Rata 4
CAMPO RQ1234 0 Rata 5
CAMPO RQ1241 0 Rata 6
