// Quadro RT ("740_RT2"): gains and losses from proceeds and costs, the offset of the gains with
// the excess losses of earlier years in their fixed order, the taxes, the excess tax of the
// previous return, last year's carry into a new record, and the revalued costs summed from the
// quadro's prospect records.
#include <algorithm>
#include <cstring>
#include <string>

#include "engines/sections/man03_interno.h"
#include "engines/sections/rt.h"
#include "engines/sections/scansioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace man03 {

using namespace rt;

// The function-local static is built at the first call and then shared by every caller.
// InizializzaValoriRT writes its automatic-excess flags, and SezioneI and SezioneII read them in
// each later computation.
StatoRT& SRT() {
    static StatoRT s;
    return s;
}

namespace {

// Last year's record of quadro RX (section 1 at 17): the excess tax that this year's RT starts from.
constexpr int ModuloRX = 17;
// Byte offset in the RX record. sbRiportaRTAnnoPrec copies this amount to two fields of the new
// record, the starting excess and its copy.
constexpr int EccedenzaRX = 717;

// Section-5 records: archive 1 of the quadro's descriptor context.
constexpr int SlotSezioneCinque = pds::SlotArchivio(1);

Imp SommaCampi(const char* r, std::initializer_list<int> campi) {
    Imp s;
    for (int c : campi) s += I(r, c);
    return s;
}

// Used as a gate for the automatic use of the excess: when all the listed amounts of a section are
// null, the caller writes nothing and the used excess keeps its value.
bool QualcunoNonNullo(const char* r, std::initializer_list<int> campi) {
    for (int c : campi)
        if (!Nullo(r, c)) return true;
    return false;
}

// The sum of the amounts at `campi` over the declarant's section-5 records.
Imp SommaSezioneCinque(const char* r, std::initializer_list<int> campi) {
    Imp s;
    // The archive is reached through the slot's handle, so it is neither opened nor closed here.
    // Each record visited contributes one amount for every offset in the list.
    ScorriSezione(HandleSlot(SlotSezioneCinque), 'A', r + 1, SezioneCinque, [&](const char* c) {
        for (int off : campi) s += I(c, off);
        return true;
    });
    return s;
}

// Each order of the list takes the smaller of its available amount and what is left of `resto`;
// residue = available - used, not below 0. The total taken.
Imp Cascata(char* r, const Categoria* ordini, int n, Imp resto) {
    Imp totale;
    for (int i = 0; i < n; ++i) {
        const Categoria& o = ordini[i];
        const Imp disponibile = I(r, o.disponibile);
        // With 100 to cover and orders of 60, 70 and 10, the amounts used are 60, 40 and 0, the
        // residues 0, 30 and 10, and the total 100. Once nothing is left, or when the starting
        // amount is negative, an empty amount is still written, so an earlier use does not survive
        // in the record.
        const Imp usato = resto.Positivo() ? Min(disponibile, resto) : Imp();
        Metti(r, o.usato, usato);
        Metti(r, o.residuo, (disponibile - usato).NonNegativo());
        resto -= usato;
        totale += usato;
    }
    return totale;
}

// Turns an amount used against gains into the loss it absorbs: 100 used consumes 130. The factor
// equals 26/20, the ratio between the rates applied in SezioneII and SezioneI.
Imp Per13(const char* r, int off) { return (I(r, off) * Imp::Da("1.3")).Arrotonda(1); }

// The steps depend on each other: costs, then gain or loss, then the cascade that consumes the
// gain, then taxable amount, tax, excess used and tax due. A flag other than "N" leaves the gain,
// the loss and the cascade fields as they stand in the record.
void SezioneI(char* r) {
    if (r[RivalutateI] == 'S') Metti(r, CostiI, I(r, CostoRivalutatoI1) + I(r, CostoRivalutatoI2));
    if (r[FlagSezioneI] == 'N') {
        // Proceeds of 100 and costs of 130 give a loss of 30 here and a gain of 0 below. The
        // by-hand box protects only the loss; the gain is rewritten either way.
        if (!Segnato(r, PerditaManualeI)) Metti(r, MinusvalenzeI, (I(r, CostiI) - I(r, CorrispettiviI)).NonNegativo());
        Metti(r, PlusvalenzeI, (I(r, CorrispettiviI) - I(r, CostiI)).NonNegativo());
    }
    // Must precede the next two lines: with flag "N" it writes the two excess amounts and the
    // certified losses that they read.
    sbCascataSezioneI(r);
    Metti(r, EccedenzeI, I(r, EccedenzeI1) + I(r, EccedenzeI2));
    Metti(r, ImponibileI, (I(r, PlusvalenzeI) - I(r, EccedenzeI) - I(r, CertificateI)).NonNegativo());
    // A taxable amount of 1000 gives a tax of 200. The box keeps a tax entered by hand.
    if (!Segnato(r, ImpostaManualeI)) Metti(r, ImpostaI, I(r, ImponibileI).Per(20).Diviso(100).Arrotonda(1));
    // The excess is taken automatically only if the user's box was empty when InizializzaValoriRT
    // ran and is still unmarked now. The amount used is capped by the tax, so this step cannot
    // push the tax due below zero.
    if (SRT().bEccedenzaAutoSezI && !Segnato(r, EccedenzaUtenteI) &&
        QualcunoNonNullo(r, {CorrispettiviI, CostiI, MinusvalenzeI, PlusvalenzeI, EccedenzeI, ImponibileI, ImpostaI}))
        Metti(r, EccedenzaUsataI, Min(I(r, Residua156), I(r, ImpostaI)));
    Metti(r, DovutaI, I(r, ImpostaI) - I(r, EccedenzaUsataI));
    // Marking the boxes comes last, so this pass still computes the tax if its box was blank; from
    // the next pass on, loss and tax are kept as they are.
    if (r[FlagSezioneI] != 'N') {
        r[PerditaManualeI] = 'X';
        r[ImpostaManualeI] = 'X';
    }
}

// Proceeds below costs give a loss (unless entered by hand) and no gain; otherwise a gain and no
// loss. Sections II and crypto-assets.
void MinusPlus(char* r, int corrispettivi, int costi, int minus, int plus, int minusManuale) {
    if (I(r, corrispettivi) < I(r, costi)) {
        if (!Segnato(r, minusManuale)) Metti(r, minus, I(r, costi) - I(r, corrispettivi));
        Azzera(r, plus);
    } else {
        // Equal proceeds and costs also come here and leave both loss and gain at 0. The by-hand
        // box is not consulted in this branch.
        Azzera(r, minus);
        Metti(r, plus, I(r, corrispettivi) - I(r, costi));
    }
}

void SezioneII(char* r) {
    if (r[RivalutateII] == 'S') Metti(r, CostiII, I(r, CostoRivalutatoII1) + I(r, CostoRivalutatoII2));
    if (r[FlagSezioneII] == 'N') MinusPlus(r, CorrispettiviII, CostiII, MinusvalenzeII, PlusvalenzeII, PerditaManualeII);
    sbCascataSezioneII(r);
    Metti(r, EccedenzeII, I(r, EccedenzeII1) + I(r, EccedenzeII2) + I(r, EccedenzeII3));
    Metti(r, ImponibileII, (I(r, PlusvalenzeII) - I(r, EccedenzeII) - I(r, CertificateII)).NonNegativo());
    if (Vuoto(r, ImpostaManualeII)) Metti(r, ImpostaII, I(r, ImponibileII).Per(26).Diviso(100).Arrotonda(1));
    if (SRT().bEccedenzaAutoSezII && !Segnato(r, EccedenzaUtenteII) &&
        QualcunoNonNullo(r, {CorrispettiviII, CostiII, MinusvalenzeII, PlusvalenzeII, EccedenzeII, ImponibileII, ImpostaII}))
        Metti(r, EccedenzaUsataII, Min(I(r, ImpostaII), (I(r, Residua156) - I(r, EccedenzaUsataI)).NonNegativo()));
    Metti(r, DovutaII, I(r, ImpostaII) - I(r, EccedenzaUsataII));
    if (r[FlagSezioneII] != 'N') {
        r[PerditaManualeII] = 'X';
        r[ImpostaManualeII] = 'X';
    }
}

// No cascade runs for this section: the deduction from the gain comes from a single source field,
// and the used excess is not filled automatically.
void SezioneCriptoAttivita(char* r) {
    if (r[RivalutateCripto] == 'S')
        Metti(r, CostiCripto, I(r, CostoRivalutatoCripto1) + I(r, CostoRivalutatoCripto2));
    if (r[FlagCripto] == 'N')
        MinusPlus(r, CorrispettiviCripto, CostiCripto, MinusvalenzeCripto, PlusvalenzeCripto, PerditaManualeCripto);
    Metti(r, CopiaMinusCripto, I(r, MinusvalenzeCripto));
    Metti(r, RT35Col2, I(r, FonteRT35));
    // Cleared before the taxable amount is formed, so only RT35Col2 reduces the gain: a gain of
    // 1000 with 200 there gives 800 taxable and a tax of 208.
    Azzera(r, RT34Col2);
    Azzera(r, Cripto284);
    Azzera(r, Cripto305);
    Metti(r, ImponibileCripto, (I(r, PlusvalenzeCripto) - I(r, RT34Col2) - I(r, RT35Col2)).NonNegativo());
    if (Vuoto(r, ImpostaManualeCripto))
        Metti(r, ImpostaCripto, I(r, ImponibileCripto).Per(26).Diviso(100).Arrotonda(1));
    // Being zeroed just before the subtraction, this term leaves the tax due equal to the tax.
    Azzera(r, Cripto341);
    Metti(r, DovutaCripto, I(r, ImpostaCripto) - I(r, Cripto341));
    if (r[FlagCripto] != 'N') {
        r[PerditaManualeCripto] = 'X';
        r[ImpostaManualeCripto] = 'X';
    }
}

void SezioneRT85(char* r) {
    if (r[RivalutateRT85] == 'S') Metti(r, CostoRivalutato85, I(r, CostoRivalutato85a) + I(r, CostoRivalutato85b));
    if (r[FlagRT85] == 'N') {
        // Both sides add a further term to the base amounts, and only one of the two differences
        // below can be positive. Sides of 300 and 220 give a gain of 80 and a loss of 0.
        const Imp attivo = I(r, Termine249) + I(r, Termine1283), passivo = I(r, CostoRivalutato85) + I(r, Termine1255);
        if (!Segnato(r, PerditaManualeRT85)) Metti(r, Minusvalenze85, (passivo - attivo).NonNegativo());
        Metti(r, Plusvalenze85, (attivo - passivo).NonNegativo());
        // Must follow the loss computed above, which it copies into the column that next year's
        // carry reads.
        sbResiduiRT85(r);
        Imp usate;
        // The used amounts are read as they stand in the record; unlike the other sections, no
        // cascade distributes the gain over these columns.
        for (const auto& c : kRT95) usate += I(r, c.usato);
        Metti(r, MinusUsate86, usate);
        Metti(r, Dovuta86, I(r, Plusvalenze85) - usate);
    } else {
        r[PerditaManualeRT85] = 'X';
    }
}

void Eccedenza(char* r) {
    if (!Segnato(r, Manuale156)) Metti(r, Residua156, I(r, EccedenzaPrecedente) - I(r, UsataF24));
    if (!Segnato(r, Manuale369))
        Metti(r, Residua369,
              (I(r, EccedenzaPrecedente) - I(r, UsataF24) - I(r, EccedenzaUsataI) - I(r, EccedenzaUsataII)).NonNegativo());
    // Adds the declarant's section-5 records to an amount of this record, so it depends on data
    // outside the record and is read again at each computation.
    if (!Segnato(r, Manuale827))
        Metti(r, Importo827, (SommaSezioneCinque(r, {CinqueImporto827}) + I(r, Importo405)).NonNegativo());
}

void Copie(char* r) {
    const int copie[][2] = {{CopiaCertificate2018, CertificateDisponibili2018},
                            {CopiaCertificate2019, kCertificate[0].disponibili},
                            {CopiaCertificate2020, kCertificate[1].disponibili},
                            {CopiaCertificate2021, kCertificate[2].disponibili},
                            {CopiaCertificate2022, kCertificate[3].disponibili}};
    for (const auto& c : copie) Metti(r, c[0], I(r, c[1]));
    // The cascades build each certified total as the first four columns plus the last one, so
    // subtracting the partial totals leaves the last column's use in both sections.
    Metti(r, CopiaCertificateUsate2022, I(r, CertificateI) - I(r, CertificateI1) + I(r, CertificateII) - I(r, CertificateII1));
    // Needs the residues already refreshed by sbResiduiCertificate. With any flag other than "N"
    // the copies stay as they are, and they are what next year's carry reads.
    if (r[CopiaResidui] == 'N')
        for (const auto& c : kCertificate) Metti(r, c.residuoCopiato, I(r, c.residuo));
}

// ---- 3. last year's carry ---------------------------------------------------------------------------------

void sbRiportaRTAnnoPrec(char* r) {
    {
        // The inner block ends this archive object's life before the next archive is opened. If
        // the archive or the record is not found, the carry of the RX excess below is still
        // attempted.
        Archivio prec("/usr/red422/qt", "r", true);
        if (prec.Aperto()) {
            // The first 20 bytes of the new record serve as the key, so the record read from last
            // year's archive is the one with the same key.
            std::memcpy(prec.Buf(), r, 20);
            if (prec.Leggi()) {
                const char* p = prec.Buf();
                // The loss orders, the RT95 columns and the certified columns start from last
                // year's residues.
                const int riporti[][2] = {{kOrdiniI1[0].disponibile, kColonne7692[1].resto},
                                          {kOrdiniI1[1].disponibile, kColonne7692[2].resto},
                                          {kOrdiniI1[2].disponibile, kColonne7692[3].resto},
                                          {kOrdiniI1[3].disponibile, RiportoOrdine4},
                                          {kOrdiniI2[0].disponibile, kOrdiniII[1].residuo},
                                          {kOrdiniI2[1].disponibile, kOrdiniII[2].residuo},
                                          {kOrdiniI2[2].disponibile, kOrdiniII[3].residuo},
                                          {kOrdiniI2[3].disponibile, RiportoOrdine8},
                                          {kRT95[0].disponibile, kRT95[1].residuo},
                                          {kRT95[1].disponibile, kRT95[2].residuo},
                                          {kRT95[2].disponibile, kRT95[3].residuo},
                                          {kRT95[3].disponibile, RT95Col2022},
                                          {CertificateDisponibili2018, kCertificate[0].residuoCopiato},
                                          {kCertificate[0].disponibili, kCertificate[1].residuoCopiato},
                                          {kCertificate[1].disponibili, kCertificate[2].residuoCopiato},
                                          {kCertificate[2].disponibili, kCertificate[3].residuoCopiato}};
                // Each residue moves one place towards the oldest: last year's second RT95 column
                // becomes this year's first, and last year's own loss enters as the fourth. The
                // residue of the oldest column has no destination and lapses.
                for (const auto& c : riporti) Metti(r, c[0], I(p, c[1]));
                for (const auto& c : kRiportiDoppi) {
                    Metti(r, c.destinazione, I(p, c.origine));
                    Metti(r, c.copia, I(p, c.origine));
                }
            }
        }
    }
    Archivio ve("/usr/red422/qrxve", "r", true);
    if (!ve.Aperto()) return;
    ve.Chiave('A', r + 1);
    // The module number is part of the key, so it has to be in the buffer before the read.
    stint(1, ve.Buf() + ModuloRX);
    // Without a record the two excess fields keep the values they already had.
    if (!ve.Leggi()) return;
    Metti(r, CopiaEccedenza, I(ve.Buf(), EccedenzaRX));
    Metti(r, EccedenzaPrecedente, I(ve.Buf(), EccedenzaRX));
}

// The RT archive of the procedure: the individual return's own; another procedure has none here.
const char* ArchivioRT() {
    return std::strcmp(C().ChiaveProcedura, "740QOV") == 0 ? "/usr/diz4/qt" : nullptr;
}

// Ties a prospect code to the field that receives its total and to the code byte and section that
// select the amounts.
struct SommaProspetto {
    int destinazione;
    char codice;
    char sezione;
};
// Returns false for an unknown code and leaves the structure unfilled, so callers must test the
// result before using it.
bool DatiSomma(int k, SommaProspetto& s) {
    switch (k) {
        case CodiceI: s = SommaProspetto{CostoRivalutatoI1, '1', SezionePartecipazioni}; return true;
        case CodiceII: s = SommaProspetto{CostoRivalutatoII1, '2', SezionePartecipazioni}; return true;
        case CodiceRT85: s = SommaProspetto{CostoRivalutato85a, '6', SezionePartecipazioni}; return true;
        // Shares the code byte "1" with section I; only the archive section tells the two apart.
        case CodiceCripto: s = SommaProspetto{CostoRivalutatoCripto1, '1', SezioneCripto}; return true;
        default: return false;
    }
}

}  // namespace

// ---- cascades and residues (also run alone by the field hooks) -------------------------------------------

void sbCascataSezioneI(char* r) {
    // The guard sits here, not only in the caller, because the field hooks also call this function
    // directly.
    if (r[FlagSezioneI] != 'N') return;
    const Imp g = I(r, PlusvalenzeI);
    const Imp primi = Cascata(r, kOrdiniI1, 4, g);
    Metti(r, TotaleOrdiniI1, primi);
    Metti(r, CopiaMinusI, I(r, MinusvalenzeI));
    // The amount at DaCompensareRT24 absorbs loss at 1.3 times its value: a loss of 500 with 100
    // to offset leaves 370. It reads the copy written just above.
    Metti(r, Residuo1647, (I(r, CopiaMinusI) - Per13(r, DaCompensareRT24)).NonNegativo());
    // The second group gets only what the first left: with a gain of 100 and 70 taken by the
    // first, at most 30 is available.
    const Imp secondi = Cascata(r, kOrdiniI2, 4, g - primi);
    Metti(r, TotaleOrdiniI2, secondi);
    // This is the field from which next year's carry fills the fourth order of the first group.
    Metti(r, RiportoOrdine4, I(r, Residuo1647) + I(r, QuotaAggiuntaRiportoI));
    Metti(r, PlusvalenzaResiduaI, g - primi - secondi);
    Metti(r, CompensatoAnnoI, I(r, TotaleCompensatoAnno));
    const Imp differenza = I(r, PlusvalenzaResiduaI) - I(r, CompensatoAnnoI);
    // The year's offset is deducted only while something positive remains: 100 less 30 gives 70,
    // but with 20 and 30 the residual gain stays 20.
    Metti(r, PlusvalenzaNettaI, differenza.Positivo() ? differenza : I(r, PlusvalenzaResiduaI));
    Metti(r, EccedenzeI1, secondi + primi);
    Metti(r, EccedenzeI2, I(r, CompensatoAnnoI));
    // The first four certified columns are kept as a partial total apart from the last one,
    // because Copie later isolates the last by subtraction.
    Metti(r, CertificateI1, SommaCampi(r, {CertificateUsateRT5_2018, kCertificate[0].usateRT5, kCertificate[1].usateRT5,
                                           kCertificate[2].usateRT5}));
    Metti(r, CertificateI, I(r, CertificateI1) + I(r, kCertificate[3].usateRT5));
}

void sbCascataSezioneII(char* r) {
    if (r[FlagSezioneII] != 'N') return;
    const Imp g = I(r, PlusvalenzeII);
    // With no gain there is nothing to offset, so the column uses are cleared before they are
    // summed and before their remainders are computed.
    if (g.Zero())
        for (const auto& c : kColonne7692) Azzera(r, c.usato);
    Imp colonne;
    for (const auto& c : kColonne7692) colonne += I(r, c.usato);
    Metti(r, Totale7692, colonne);
    for (const auto& c : kColonne7692) Metti(r, c.resto, (I(r, c.residuoI) - Per13(r, c.usato)).NonNegativo());
    // The columns are served before the orders. If they already exceed the gain, the amount passed
    // is negative and the cascade uses nothing.
    const Imp ordini = Cascata(r, kOrdiniII, 4, g - colonne);
    Metti(r, CopiaMinusII, I(r, MinusvalenzeII));
    // The year's loss less the part already offset; next year it becomes the last order of the
    // second group.
    Metti(r, RiportoOrdine8, (I(r, CopiaMinusII) - I(r, TotaleCompensatoAnno)).NonNegativo());
    Metti(r, TotaleOrdiniII, ordini);
    Metti(r, PlusvalenzaResiduaII, g - colonne - ordini);
    Metti(r, DaCompensareII, I(r, DaCompensareRT24));
    Metti(r, EccedenzeSezioneCinque,
          SommaSezioneCinque(r, {CinqueEccedenze1, CinqueEccedenze2, CinqueEccedenze3, CinqueEccedenze4}));
    Metti(r, CopiaImporto525, I(r, Importo525));
    // Not floored, so it can be negative; the taxable amount in SezioneII is computed separately
    // from the gain and has its own floor.
    Metti(r, PlusvalenzaNettaII, I(r, PlusvalenzaResiduaII) - I(r, DaCompensareII) - I(r, EccedenzeSezioneCinque) -
                                     I(r, CopiaImporto525));
    Metti(r, EccedenzeII1, colonne + ordini + I(r, EccedenzeSezioneCinque));
    Metti(r, EccedenzeII2, I(r, DaCompensareII));
    Metti(r, EccedenzeII3, I(r, CopiaImporto525));
    Metti(r, CertificateII1, SommaCampi(r, {CertificateUsateRT25_2018, kCertificate[0].usateRT25,
                                            kCertificate[1].usateRT25, kCertificate[2].usateRT25}));
    Metti(r, CertificateII, I(r, CertificateII1) + I(r, kCertificate[3].usateRT25));
}

void sbResiduiRT85(char* r) {
    // A plain difference with no floor: a use above the available amount shows as a negative
    // residue.
    for (const auto& c : kRT95) Metti(r, c.residuo, I(r, c.disponibile) - I(r, c.usato));
    Metti(r, RT95Col2022, I(r, Minusvalenze85));
}

void sbResiduiCertificate(char* r) {
    // One availability serves both sections, so this must run after the uses of both are settled:
    // 100 available with 30 and 50 used leaves 20.
    for (const auto& c : kCertificate) Metti(r, c.residuo, I(r, c.disponibili) - I(r, c.usateRT5) - I(r, c.usateRT25));
}

// ---- 2. computation -------------------------------------------------------------------------------------

void sbCalcoliQuadroRT(char* r) {
    // The order matters: section II needs the excess used by section I, Eccedenza needs the uses
    // of both, and Copie needs the certified residues computed just before.
    SezioneI(r);
    SezioneII(r);
    SezioneCriptoAttivita(r);
    SezioneRT85(r);
    sbResiduiCertificate(r);
    Eccedenza(r);
    Copie(r);
}

// ---- 1. entry -------------------------------------------------------------------------------------------

void sbIngressoRT(char* r) {
    // Any value other than "S" or "N", such as a blank, becomes "N". Otherwise the sections, which
    // compare with "N", would treat a blank flag as manual entry and mark the by-hand boxes.
    for (int f : {FlagSezioneI, FlagSezioneII, FlagCripto, FlagRT85, CopiaResidui, RivalutateI, Flag1344, RivalutateII,
                  RivalutateCripto, RivalutateRT85, Flag1359})
        if (r[f] != 'S' && r[f] != 'N') r[f] = 'N';
    // Only a new record receives the carry; on an existing one it would overwrite amounts already
    // saved. It comes before the computation, which consumes the carried residues.
    if (!C().bRecordEsistente) sbRiportaRTAnnoPrec(r);
    // Must precede the computation, since the revalued sums written here become the costs of the
    // sections flagged "S".
    sbProspettiRivalutati(r);
    sbCalcoliQuadroRT(r);
}

// Takes a snapshot of the three boxes as they are at the call: an empty box allows automatic use
// of the excess.
void InizializzaValoriRT(char* r) {
    SRT().bEccedenzaAutoSezI = Vuoto(r, EccedenzaUtenteI) ? 1 : 0;
    SRT().bEccedenzaAutoSezII = Vuoto(r, EccedenzaUtenteII) ? 1 : 0;
    SRT().bEccedenzaAutoCripto = Vuoto(r, EccedenzaUtenteCripto) ? 1 : 0;
}

// ---- 4. prospect sums -----------------------------------------------------------------------------------

void sbProspettiRivalutati(char* r) {
    const struct {
        int flag, codice;
    } flag[] = {{RivalutateI, CodiceI}, {RivalutateII, CodiceII}, {RivalutateCripto, CodiceCripto}, {RivalutateRT85, CodiceRT85}};
    // Sections not flagged "S" keep their revalued cost as it is in the record.
    for (const auto& f : flag)
        if (r[f.flag] == 'S') sbSommaProspettoRT(r, f.codice);
}

void sbSommaProspettoRT(char* r, int codice) {
    SommaProspetto s;
    if (!DatiSomma(codice, s)) return;
    // Cleared before the archive is chosen, so a procedure without one ends with 0 and not with an
    // old sum.
    Azzera(r, s.destinazione);
    const char* nome = ArchivioRT();
    if (!nome) return;
    Archivio qt(nome);
    Imp totale;
    // One record carries two prospects, each with its own code, so it can count twice, once or not
    // at all. If both have the wanted code, with 100 and 50, it adds 150.
    ScorriSezione(qt.Handle(), 'A', r + 1, s.sezione, [&](const char* p) {
        if (p[ProspettoTipo1] == s.codice) totale += I(p, ProspettoImporto1);
        if (p[ProspettoTipo2] == s.codice) totale += I(p, ProspettoImporto2);
        return true;
    });
    Metti(r, s.destinazione, totale);
}

// Looks only for a record in the section, not at its prospect codes, so the three codes that share
// a section get the same answer. An unknown code or a failed opening gives 0, the latter with a
// message.
int fnEsisteProspettoRT(const char* r, int codice) {
    SommaProspetto s;
    if (!DatiSomma(codice, s)) return 0;
    const char* nome = ArchivioRT();
    Archivio qt(nome ? nome : "");
    if (!qt.Aperto()) {
        errdisp(2, "Errore apertura quadro RT1.");
        return 0;
    }
    qt.Chiave('A', r + 1, s.sezione, 0);
    char chiave[18];
    // The key is saved before the search, because the comparison below needs the wanted key beside
    // the record then in the buffer.
    std::memcpy(chiave, qt.Buf(), sizeof chiave);
    // A search from a key can stop on a later record, so the result is 1 only if its first 18
    // bytes match the saved key.
    return qt.DaChiave() && std::memcmp(qt.Buf(), chiave, sizeof chiave) == 0 ? 1 : 0;
}

}  // namespace man03
