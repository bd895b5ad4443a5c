# Quadro RS, urban free zones (ZFU): the elements of section "H", numbered at 18, each with its
# kind of relief and its data, and the declarant's totals record "T" (number 1) that the RN
# computation reads for the re-determination of the tax with the relief. No computation library
# drives the quadro: every case code is 0. The totals are labelled by the income of quadro RN they
# stand beside in the re-determination.
FORM 740_RS4
TITOLO Quadro RS - Zone franche urbane (ZFU)
NUMERO ZF0018
PAGINA Agevolazione
CAMPO ZF0018 0 Numero dell'agevolazione
CAMPO ZF0028 0 Codice dell'agevolazione
CAMPO ZF0030 0 Dati dell'agevolazione
RECORD Totali delle zone franche urbane
FISSI 0:T 18:@1
LAYOUT 1
PAGINA Totali ZFU
TESTO Redditi rideterminati con l'agevolazione
CAMPO ZFT0023 0 Reddito d'impresa in contabilità ordinaria (quadro RF)
CAMPO ZFT0030 0 Reddito d'impresa in contabilità semplificata (quadro RG)
CAMPO ZFT0037 0 Reddito di lavoro autonomo (quadro RE)
CAMPO ZFT0044 0 Reddito di partecipazione (quadro RH)
CAMPO ZFT0051 0 Altro reddito di partecipazione (quadro RH)
TESTO Agevolazione
CAMPO ZFT0058 0 Reddito esente
CAMPO ZFT0093 0 Reddito esente (seconda quota)
CAMPO ZFT0100 0 Reddito esente (terza quota)
CAMPO ZFT0107 0 Perdite
CAMPO ZFT0114 0 Perdite (seconda quota)
CAMPO ZFT0121 0 Importo dell'anno precedente
