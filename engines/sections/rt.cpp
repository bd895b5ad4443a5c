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

StatoRT& SRT() {
    static StatoRT s;
    return s;
}

namespace {

// Section-5 records: archive 1 of the quadro's descriptor context.
constexpr int SlotSezioneCinque = pds::SlotArchivio(1);

Imp SommaCampi(const char* r, std::initializer_list<int> campi) {
    Imp s;
    for (int c : campi) s += I(r, c);
    return s;
}

bool QualcunoNonNullo(const char* r, std::initializer_list<int> campi) {
    for (int c : campi)
        if (!Nullo(r, c)) return true;
    return false;
}

// The sum of the amounts at `campi` over the declarant's section-5 records.
Imp SommaSezioneCinque(const char* r, std::initializer_list<int> campi) {
    Imp s;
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
        const Imp usato = resto.Positivo() ? Min(disponibile, resto) : Imp();
        Metti(r, o.usato, usato);
        Metti(r, o.residuo, (disponibile - usato).NonNegativo());
        resto -= usato;
        totale += usato;
    }
    return totale;
}

Imp Per13(const char* r, int off) { return (I(r, off) * Imp::Da("1.3")).Arrotonda(1); }

void SezioneI(char* r) {
    if (r[RivalutateI] == 'S') Metti(r, CostiI, I(r, CostoRivalutatoI1) + I(r, CostoRivalutatoI2));
    if (r[FlagSezioneI] == 'N') {
        if (!Segnato(r, PerditaManualeI)) Metti(r, MinusvalenzeI, (I(r, CostiI) - I(r, CorrispettiviI)).NonNegativo());
        Metti(r, PlusvalenzeI, (I(r, CorrispettiviI) - I(r, CostiI)).NonNegativo());
    }
    sbCascataSezioneI(r);
    Metti(r, EccedenzeI, I(r, EccedenzeI1) + I(r, EccedenzeI2));
    Metti(r, ImponibileI, (I(r, PlusvalenzeI) - I(r, EccedenzeI) - I(r, CertificateI)).NonNegativo());
    if (!Segnato(r, ImpostaManualeI)) Metti(r, ImpostaI, I(r, ImponibileI).Per(20).Diviso(100).Arrotonda(1));
    if (SRT().bEccedenzaAutoSezI && !Segnato(r, EccedenzaUtenteI) &&
        QualcunoNonNullo(r, {CorrispettiviI, CostiI, MinusvalenzeI, PlusvalenzeI, EccedenzeI, ImponibileI, ImpostaI}))
        Metti(r, EccedenzaUsataI, Min(I(r, Residua156), I(r, ImpostaI)));
    Metti(r, DovutaI, I(r, ImpostaI) - I(r, EccedenzaUsataI));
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

void SezioneCriptoAttivita(char* r) {
    if (r[RivalutateCripto] == 'S')
        Metti(r, CostiCripto, I(r, CostoRivalutatoCripto1) + I(r, CostoRivalutatoCripto2));
    if (r[FlagCripto] == 'N')
        MinusPlus(r, CorrispettiviCripto, CostiCripto, MinusvalenzeCripto, PlusvalenzeCripto, PerditaManualeCripto);
    Metti(r, CopiaMinusCripto, I(r, MinusvalenzeCripto));
    Metti(r, RT35Col2, I(r, FonteRT35));
    Azzera(r, RT34Col2);
    Azzera(r, Cripto284);
    Azzera(r, Cripto305);
    Metti(r, ImponibileCripto, (I(r, PlusvalenzeCripto) - I(r, RT34Col2) - I(r, RT35Col2)).NonNegativo());
    if (Vuoto(r, ImpostaManualeCripto))
        Metti(r, ImpostaCripto, I(r, ImponibileCripto).Per(26).Diviso(100).Arrotonda(1));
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
        const Imp attivo = I(r, Termine249) + I(r, Termine1283), passivo = I(r, CostoRivalutato85) + I(r, Termine1255);
        if (!Segnato(r, PerditaManualeRT85)) Metti(r, Minusvalenze85, (passivo - attivo).NonNegativo());
        Metti(r, Plusvalenze85, (attivo - passivo).NonNegativo());
        sbResiduiRT85(r);
        Imp usate;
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
    if (!Segnato(r, Manuale827)) Metti(r, Importo827, (SommaSezioneCinque(r, {89}) + I(r, Importo405)).NonNegativo());
}

void Copie(char* r) {
    const int copie[][2] = {{1451, 1087}, {1458, 104}, {1465, 111}, {1472, 118}, {856, 125}};
    for (const auto& c : copie) Metti(r, c[0], I(r, c[1]));
    Metti(r, 1479, I(r, CertificateI) - I(r, CertificateI1) + I(r, CertificateII) - I(r, CertificateII1));
    if (r[CopiaResidui] == 'N') {
        const int residui[][2] = {{835, 884}, {842, 891}, {849, 898}, {870, 905}};
        for (const auto& c : residui) Metti(r, c[0], I(r, c[1]));
    }
}

// ---- 3. last year's carry ---------------------------------------------------------------------------------

void sbRiportaRTAnnoPrec(char* r) {
    {
        Archivio prec("/usr/red422/qt", "r", true);
        if (prec.Aperto()) {
            std::memcpy(prec.Buf(), r, 20);
            if (prec.Leggi()) {
                const char* p = prec.Buf();
                const int riporti[][2] = {{1500, 728}, {1577, 798}, {1584, 805}, {1570, 812}, {1507, 1976},
                                          {989, 784},  {996, 1787}, {1794, 819}, {1262, 1122}, {1157, 1150},
                                          {1136, 1164}, {1115, 1241}, {1087, 835}, {104, 842}, {111, 849},
                                          {118, 870}};
                for (const auto& c : riporti) Metti(r, c[0], I(p, c[1]));
                for (int i = 0; i < 3; ++i) {
                    Metti(r, 69 + 7 * i, I(p, 602 + 35 * i));
                    Metti(r, 567 + 35 * i, I(p, 602 + 35 * i));
                }
                Metti(r, 90, I(p, 686));
                Metti(r, 672, I(p, 686));
            }
        }
    }
    Archivio ve("/usr/red422/qrxve", "r", true);
    if (!ve.Aperto()) return;
    ve.Chiave('A', r + 1);
    stint(1, ve.Buf() + 17);
    if (!ve.Leggi()) return;
    Metti(r, CopiaEccedenza, I(ve.Buf(), 717));
    Metti(r, EccedenzaPrecedente, I(ve.Buf(), 717));
}

// The RT archive of the procedure: the individual return's own; another procedure has none here.
const char* ArchivioRT() {
    return std::strcmp(C().ChiaveProcedura, "740QOV") == 0 ? "/usr/diz4/qt" : nullptr;
}

struct SommaProspetto {
    int destinazione;
    char codice;
    char sezione;
};
bool DatiSomma(int k, SommaProspetto& s) {
    switch (k) {
        case CodiceI: s = SommaProspetto{CostoRivalutatoI1, '1', SezionePartecipazioni}; return true;
        case CodiceII: s = SommaProspetto{CostoRivalutatoII1, '2', SezionePartecipazioni}; return true;
        case CodiceRT85: s = SommaProspetto{CostoRivalutato85a, '6', SezionePartecipazioni}; return true;
        case CodiceCripto: s = SommaProspetto{CostoRivalutatoCripto1, '1', SezioneCripto}; return true;
        default: return false;
    }
}

}  // namespace

// ---- cascades and residues (also run alone by the field hooks) -------------------------------------------

void sbCascataSezioneI(char* r) {
    if (r[FlagSezioneI] != 'N') return;
    const Imp g = I(r, PlusvalenzeI);
    const Imp primi = Cascata(r, kOrdiniI1, 4, g);
    Metti(r, TotaleOrdiniI1, primi);
    Metti(r, CopiaMinusI, I(r, MinusvalenzeI));
    Metti(r, Residuo1647, (I(r, CopiaMinusI) - Per13(r, DaCompensareRT24)).NonNegativo());
    const Imp secondi = Cascata(r, kOrdiniI2, 4, g - primi);
    Metti(r, TotaleOrdiniI2, secondi);
    Metti(r, 812, I(r, Residuo1647) + I(r, 1955));
    Metti(r, 1654, g - primi - secondi);
    Metti(r, 1661, I(r, 1752));
    const Imp differenza = I(r, 1654) - I(r, 1661);
    Metti(r, 1675, differenza.Positivo() ? differenza : I(r, 1654));
    Metti(r, EccedenzeI1, secondi + primi);
    Metti(r, EccedenzeI2, I(r, 1661));
    Metti(r, CertificateI1, SommaCampi(r, {912, 919, 926, 933}));
    Metti(r, CertificateI, I(r, CertificateI1) + I(r, 940));
}

void sbCascataSezioneII(char* r) {
    if (r[FlagSezioneII] != 'N') return;
    const Imp g = I(r, PlusvalenzeII);
    if (g.Zero())
        for (const auto& c : kColonne7692) Azzera(r, c.usato);
    Imp colonne;
    for (const auto& c : kColonne7692) colonne += I(r, c.usato);
    Metti(r, Totale7692, colonne);
    for (const auto& c : kColonne7692) Metti(r, c.resto, (I(r, c.residuoI) - Per13(r, c.usato)).NonNegativo());
    const Imp ordini = Cascata(r, kOrdiniII, 4, g - colonne);
    Metti(r, 1745, I(r, MinusvalenzeII));
    Metti(r, 819, (I(r, 1745) - I(r, 1752)).NonNegativo());
    Metti(r, 1738, ordini);
    Metti(r, 1759, g - colonne - ordini);
    Metti(r, 1766, I(r, DaCompensareRT24));
    Metti(r, 1990, SommaSezioneCinque(r, {117, 124, 131, 138}));
    Metti(r, 1983, I(r, 525));
    Metti(r, 1780, I(r, 1759) - I(r, 1766) - I(r, 1990) - I(r, 1983));
    Metti(r, EccedenzeII1, colonne + ordini + I(r, 1990));
    Metti(r, EccedenzeII2, I(r, 1766));
    Metti(r, EccedenzeII3, I(r, 1983));
    Metti(r, CertificateII1, SommaCampi(r, {947, 954, 961, 968}));
    Metti(r, CertificateII, I(r, CertificateII1) + I(r, 975));
}

void sbResiduiRT85(char* r) {
    for (const auto& c : kRT95) Metti(r, c.residuo, I(r, c.disponibile) - I(r, c.usato));
    Metti(r, RT95Col2022, I(r, Minusvalenze85));
}

void sbResiduiCertificate(char* r) {
    for (int i = 0; i < 4; ++i)
        Metti(r, 884 + 7 * i, I(r, 104 + 7 * i) - I(r, 919 + 7 * i) - I(r, 954 + 7 * i));
}

// ---- 2. computation -------------------------------------------------------------------------------------

void sbCalcoliQuadroRT(char* r) {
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
    for (int f : {FlagSezioneI, FlagSezioneII, FlagCripto, FlagRT85, CopiaResidui, RivalutateI, Flag1344, RivalutateII,
                  RivalutateCripto, RivalutateRT85, Flag1359})
        if (r[f] != 'S' && r[f] != 'N') r[f] = 'N';
    if (!C().bRecordEsistente) sbRiportaRTAnnoPrec(r);
    sbProspettiRivalutati(r);
    sbCalcoliQuadroRT(r);
}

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
    for (const auto& f : flag)
        if (r[f.flag] == 'S') sbSommaProspettoRT(r, f.codice);
}

void sbSommaProspettoRT(char* r, int codice) {
    SommaProspetto s;
    if (!DatiSomma(codice, s)) return;
    Azzera(r, s.destinazione);
    const char* nome = ArchivioRT();
    if (!nome) return;
    Archivio qt(nome);
    Imp totale;
    ScorriSezione(qt.Handle(), 'A', r + 1, s.sezione, [&](const char* p) {
        if (p[ProspettoTipo1] == s.codice) totale += I(p, ProspettoImporto1);
        if (p[ProspettoTipo2] == s.codice) totale += I(p, ProspettoImporto2);
        return true;
    });
    Metti(r, s.destinazione, totale);
}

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
    std::memcpy(chiave, qt.Buf(), sizeof chiave);
    return qt.DaChiave() && std::memcmp(qt.Buf(), chiave, sizeof chiave) == 0 ? 1 : 0;
}

}  // namespace man03
