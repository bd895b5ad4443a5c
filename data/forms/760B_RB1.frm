# Quadro RB of the non-commercial bodies, buildings: one record per building element, numbered
# at 17. A plain quadro: no computation library of its own, so every case code is 0.
FORM 760B_RB1
TITOLO Quadro RB - Redditi dei fabbricati
NUMERO QQNUQUA
PAGINA Fabbricati
RIGO Fabbricato
CAMPO REDBRENCAT 0
CAMPO REDBUTILIZ 0
CAMPO REDGGPOSS 0
CAMPO REDBPERCPO 0
CAMPO REDBCANONE 0
CAMPO REDBREDEFF 0
CAMPO REDBCASIPAR 0
CAMPO REDBCONTIN 0
CAMPO REDBCODCOMU 0
FINERIGO
CAMPO REDBOPCED 0
CAMPO REDBESENTEIMU 0
CAMPO REDBSTAEM 0
CAMPO REDBRIPRDAT 0
