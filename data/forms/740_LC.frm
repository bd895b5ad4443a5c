# Quadro LC, the quadro's record (row 0). No computation library drives it: every case code is 0.
FORM 740_LC
TITOLO Quadro LC - Cedolare secca sulle locazioni
FISSI 19:@0
PAGINA Cedolare secca
RIGO LC1
CAMPO LC0050 0
CAMPO LC0057 0
CAMPO LC0064 0 col. 3 Differenza
CAMPO LC0128 0 col. 4 Eccedenza della precedente dichiarazione
CAMPO LC0286 0 col. 5 Eccedenza compensata nel Mod. F24
RIGO LC1 (segue)
CAMPO LC0209 0 col. 6 Primo acconto versato
CAMPO LC0223 0 col. 7 Credito compensato nella prima rata d'acconto
CAMPO LC0230 0 col. 8 Credito compensato nella seconda rata d'acconto
CAMPO LC0366 0 col. 9 Cedolare secca a credito
CAMPO LC0373 0 col. 10 Credito di cui si chiede il rimborso
RIGO LC2
CAMPO LC0251 0 col. 1 Secondo o unico acconto calcolato
CAMPO LC0272 0 col. 2 Secondo o unico acconto dovuto
CAMPO LC0178 0 col. 3 Acconti dei soggetti ISA (X)
