// The field rules of the plan window: which fields are open (by the window's case code and the
// field's offset), the work after a field, the switch of the instalment shown and the due-date
// check.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/instalments/rat02_interno.h"
#include "engines/instalments/testi.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace rat02 {

namespace {

constexpr int Abilitato = 0;
constexpr int Disabilitato = -1;
constexpr int Rifiutato = -1;

// The case codes of the window's controls.
enum Caso : int {
    CasoFlagMaggTab = -99,
    CasoCalcMan = 15,
    CasoMaggIva = 30,
    CasoPercMaggUnc = 40,
    CasoNRateUnico = 50,
    CasoNRat = 55,
    CasoMaggior = 70,
    CasoRata = 90,
    CasoProroga = 100,
    CasoTabella = 110,
    CasoPrimaRata = 545,
};

// The second advance each per-tax deferral check needs, by the check's offset (58-65).
const int kAccontoDelControllo[riep::NumeroPrIIAcc] = {
    riep::IIAccIRPEF, riep::IIAccCED, riep::IIAccRM, riep::IIAccRM32,
    riep::IIAccIVIE,  riep::IIAccIVAFE, riep::IIAccTE, riep::IIAccCM,
};

// An offset that names a byte of the summary (a field of one byte) or a 2-byte count in it.
bool NelRiepilogo(int campo, int larghezza) { return campo >= 0 && campo + larghezza <= LunghezzaRiepilogo; }

bool ControlloPerImposta(int campo) { return campo >= riep::PrimoPrIIAcc && campo < riep::PrimoPrIIAcc + riep::NumeroPrIIAcc; }

// Case 100: the deferral of the second advance and its per-tax checks. The switching off goes into
// the window's buffer; a field that may be open is locked on a copy of the archives all the same.
int RegolaProroga(char* buffer, int campo) {
    const char* r = S().riepilogo;
    const int libero = WIsInCopia() ? Disabilitato : Abilitato;
    if (!NelRiepilogo(campo, 1)) return libero;
    if (campo == riep::ProrIIAcc) {
        if (!Vuoto(r, riep::AbilPrIIAcc)) return libero;
        buffer[riep::ProrIIAcc] = ' ';
        return Disabilitato;
    }
    if (Vuoto(buffer, riep::ProrIIAcc)) {
        buffer[campo] = ' ';
        return Disabilitato;
    }
    if (ControlloPerImposta(campo) && Nullo(r, kAccontoDelControllo[campo - riep::PrimoPrIIAcc])) {
        buffer[campo] = ' ';
        return Disabilitato;
    }
    return libero;
}

// Cases 50 and 55: a count above 7 is refused; a count the schedule cannot hold shows the due
// dates and falls back to one instalment.
int DopoNumeroRate(int campo, int caso) {
    char* r = S().riepilogo;
    if (!NelRiepilogo(campo, 2)) return 0;
    if (N(r, campo) > NumeroRate) return Rifiutato;
    sbRicalcolaPianoRate();
    if (fnControllaScadenzeRate(r, campo, 0) == -1) {
        MettiN(r, campo, 1);
        sbRicalcolaPianoRate();
    } else if (caso == CasoNRat) {
        sbRicalcolaPianoRate();
    }
    MettiN(r, riep::NumRateMax, fnNumeroRateMax(r));
    return 0;
}

}  // namespace

int fnRegolaCampo(char* buffer, int campo, int caso) {
    char* r = S().riepilogo;
    switch (caso) {
        case CasoFlagMaggTab:
            return Disabilitato;
        case CasoMaggIva:
            if (campo == riep::InsManIva) {
                if (!Manuale(r)) return Abilitato;
                r[riep::InsManIva] = 'X';
                return Disabilitato;
            }
            return r[riep::InsManIva] == 'X' ? Abilitato : Disabilitato;
        case CasoPercMaggUnc:
        case CasoMaggior:
            return r[riep::CalcMan] == 'N' || r[riep::FlagMaggTab] == 'N' ? Disabilitato : Abilitato;
        case CasoNRateUnico: {
            const int codice = N(r, riep::CodTabRat);
            return codice == 0 || codice == 20 ? Disabilitato : Abilitato;
        }
        case CasoNRat: {
            if (Manuale(r)) return Abilitato;
            const int n = LineaDaNRat(campo);
            if (n < 1 || n > MassimoLineeDebito) return Abilitato;
            if (Nullo(r, Totale(n))) {
                AzzeraN(r, NRat(n));
                return Disabilitato;
            }
            return N(r, riep::NRateUnico) != 0 ? Disabilitato : Abilitato;
        }
        case CasoRata:
            return Automatico(r) ? Disabilitato : Abilitato;
        case CasoProroga:
            return RegolaProroga(buffer, campo);
        case CasoTabella:
            if (campo == riep::SpostVers && S().proroga) {
                const int codice = N(buffer, riep::CodTabRat);
                return codice == 0 || codice == 11 || codice == 12 ? Disabilitato : Abilitato;
            }
            return Abilitato;
        case CasoPrimaRata: {
            const int codice = N(r, riep::CodTabRat);
            return codice == 6 || codice == 8 ? Abilitato : Disabilitato;
        }
        default:
            return Abilitato;
    }
}

int fnDopoCampo(char* buffer, int campo, int caso) {
    switch (caso) {
        case CasoCalcMan:
        case CasoMaggIva:
        case CasoPercMaggUnc:
        case CasoMaggior:
        case CasoRata:
        case CasoPrimaRata:
            sbRicalcolaPianoRate();
            return 0;
        case CasoNRateUnico:
        case CasoNRat:
            return DopoNumeroRate(campo, caso);
        case CasoProroga:
            if (campo == riep::ProrIIAcc) return 0;
            if (S().riepilogo[riep::ExImpIIAcc] == 'X' && KelMessaggio(0, 0, 0, 128, testo::DomandaSecondiAcconti) != 0)
                return Rifiutato;
            return 0;
        case CasoTabella:
            if (fnLeggiTabellaRate(buffer) == 1) return Rifiutato;
            sbRicalcolaPianoRate();
            MettiN(S().riepilogo, riep::NumRateMax, fnNumeroRateMax(S().riepilogo));
            return 0;
        default:
            return 0;
    }
}

int fnCambiaRata(char* rata, int numero) {
    const char lettera = rata[Lettera];
    if (lettera < LetteraPrima(1) || lettera > LetteraPrima(NumeroRate)) return 1;
    std::memcpy(Slot(lettera - 'A'), rata, LunghezzaRata);
    if (numero < 1 || numero > NumeroRate) return 1;
    std::memcpy(rata, Slot(numero), LunghezzaRata);
    return 0;
}

std::string MessaggioScadenze() {
    std::string m = testo::ScadenzeInizio;
    m += testo::ScadenzePiano;
    for (int k = 1; k <= NumeroRate; ++k) {
        std::string riga(testo::LarghezzaRigaVuota, ' ');
        if (TestCampo(S().scadenze.voci[k - 1].data, 0, 8, 0) != 0) {
            char data[32] = {};
            lddata(Slot(k) + rata::DataScad, data);
            FormatStr(data, 6, 10, 0);
            char t[96];
            std::snprintf(t, sizeof t, testo::RigheScadenza[k - 1], data);
            riga = t;
        }
        m += " " + riga + (k < NumeroRate ? " \n" : " \n\n");
    }
    m += testo::ScadenzeFine;
    return m;
}

int fnControllaScadenzeRate(const char* riepilogo, int campo, int modo) {
    const int n = campo == -1 || !NelRiepilogo(campo, 2) ? fnNumeroRateMax(riepilogo) : N(riepilogo, campo);
    if (Manuale(riepilogo) || n <= S().scadenze.lunghezza) return 0;
    const std::string m = MessaggioScadenze();
    if (modo == 1) KelLog(0, 0, 0, suite::LivelloLogBloccante, m.c_str(), "");
    else KelMessaggio(0, 0, 0, 4, m.c_str());
    return -1;
}

}  // namespace rat02
