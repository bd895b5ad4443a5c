#include "engines/sections/hook_form.h"

#include <cstring>
#include <string>

#include "engines/sections/kelrd4man03.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"

namespace man03 {
namespace {

constexpr const char* DescrittoreIVS = "rd4quaiv";
constexpr int LayoutCalcolo = 2;
// The computations by code that write the total records of the RS rows.
constexpr int CodiceTotaleZes = 1001;
constexpr int CodiceTotaliAiuti = 1007;

// The partner of the IVS pair into the library's partner area.
void PreparaPartner(MotoreForm& m, char tipo) {
    std::string p(static_cast<size_t>(LunghezzaCoppia), ' ');
    if (WfnLoadRecordLite(DescrittoreIVS, LayoutCalcolo, p.data(), LunghezzaCoppia) != 0) p.assign(p.size(), ' ');
    p[0] = tipo;
    std::memcpy(p.data() + 1, m.Record() + 1, ivs::LunghezzaChiave - 1);
    const int h = m.Handle();
    if (h >= 0 && isam::LunghezzaRecord(h) == LunghezzaCoppia) {
        std::string letto = p;
        if (isamrk(h, letto.data(), 0) == 0) p = letto;
    }
    sbAggiornaBufferIW32(p.data(), 1);
}

// The parents and the form each opens on.
struct PadreForma {
    const char* padre;
    const char* forma;
};
constexpr PadreForma PadriForme[] = {{"740_RT", QuadroRT2}, {"740_RQ", QuadroRQ1}, {"740_RS1", QuadroRS1I}};

// The library takes the keys it routes its hooks by from the return's active quadro when it is set
// up: for a parent that is its form (the engine made the parent the active quadro just before).
// At closing the parent is the active quadro again, which the engine then puts back as it found
// it, and the form's compiled state follows the archive.
int SettaAmbientePadre() {
    if (Dichiarazione* d = Dichiarazione::Corrente()) {
        const std::string forma = FormaDelPadre(d->QuadroAttivo());
        if (!forma.empty()) d->QuadroAttivo(forma);
    }
    return WsbSettaAmbienteRd4Man03();
}
void ChiusuraPadre(MotoreForm& m) {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d) return;
    const std::string forma = FormaDelPadre(m.Quadro());
    if (d->QuadroAttivo() == forma) d->QuadroAttivo(m.Quadro());
    d->ImpostaCompilato(forma, -1);
}

TabellaHook Base() {
    TabellaHook t;
    t.SettaAmbiente = [] { return WsbSettaAmbienteRd4Man03(); };
    t.Ingresso = [](MotoreForm& m) { sbChiamateW32(m.Record(), m.Indicatore()); };
    t.AbilitaCampo = [](MotoreForm& m, int campo, int caso) {
        SincronizzaMan03W32(m.Indicatore());
        return fnAbilitaDisabilitaCampiW32(m.Record(), campo, caso);
    };
    t.DopoCampo = [](MotoreForm& m, int campo, int caso) {
        SincronizzaMan03W32(m.Indicatore());
        return fnDopoCaseW32(m.Record(), campo, caso);
    };
    t.Registrazione = [](MotoreForm& m) {
        SincronizzaMan03W32(m.Indicatore());
        return fnRegistrazioneW32(m.Record());
    };
    t.Cancellazione = [](MotoreForm& m) {
        SincronizzaMan03W32(m.Indicatore());
        return fnCancellazioneW32(m.Record());
    };
    t.giudicaLog = false;
    return t;
}

}  // namespace

const std::vector<std::string>& QuadriMan03() {
    static const std::vector<std::string> q = [] {
        std::vector<std::string> v = {QuadroIVS, QuadroIVS2, QuadroVRI, QuadroPERD, QuadroRS1I,
                                      QuadroRS5, QuadroRS10, QuadroRQ1, QuadroRT2};
        for (const auto& p : PadriForme) v.emplace_back(p.padre);
        return v;
    }();
    return q;
}

std::string FormaDelPadre(std::string_view quadro) {
    for (const auto& p : PadriForme)
        if (quadro == p.padre) return p.forma;
    return {};
}

TabellaHook TabellaHookMan03(std::string_view quadro) {
    if (const std::string forma = FormaDelPadre(quadro); !forma.empty()) {
        TabellaHook t = TabellaHookMan03(forma);
        t.SettaAmbiente = SettaAmbientePadre;
        t.Chiusura = ChiusuraPadre;
        return t;
    }
    TabellaHook t = Base();
    if (quadro == QuadroIVS) {
        t.Ingresso = [](MotoreForm& m) {
            PreparaPartner(m, ivs::PartnerVRI);
            sbChiamateW32(m.Record(), m.Indicatore());
        };
    } else if (quadro == QuadroVRI) {
        t.Ingresso = [](MotoreForm& m) {
            PreparaPartner(m, ivs::Calcolo);
            sbChiamateW32(m.Record(), m.Indicatore());
        };
    } else if (quadro == QuadroRT2) {
        // The automatic excess of the three sections starts from the record the form opened.
        t.Ingresso = [](MotoreForm& m) {
            InizializzaValoriRTW32(m.Record());
            sbChiamateW32(m.Record(), m.Indicatore());
        };
    } else if (quadro == QuadroRS5 || quadro == QuadroRS10) {
        // After the element's own write or delete the library writes its total records again
        // (State aid: the total of the aid code and the declarant record; ZES: row RS493).
        t.Registrazione = [](MotoreForm& m) {
            SincronizzaMan03W32(m.Indicatore());
            const int esito = fnRegistrazioneW32(m.Record());
            if (esito == 0) FnEseguiCalcoli_W32Man03(m.Record(), QuadroE(QuadroRS5) ? CodiceTotaliAiuti : CodiceTotaleZes);
            return esito;
        };
        t.Cancellazione = [](MotoreForm& m) {
            SincronizzaMan03W32(m.Indicatore());
            const int esito = fnCancellazioneW32(m.Record());
            if (esito == 0) FnEseguiCalcoli_W32Man03(m.Record(), QuadroE(QuadroRS5) ? CodiceTotaliAiuti : CodiceTotaleZes);
            return esito;
        };
    } else if (quadro == QuadroPERD || quadro == QuadroRS1I) {
        // Their save hook writes without checks: the checks of both arguments go into the log
        // first (the self-employment ones with 0, the business ones with 2), and the engine
        // judges it.
        t.PrimaRegistrazione = [](MotoreForm& m) {
            ControlliPrimaF10W32(m.Record(), -2, 0);
            ControlliPrimaF10W32(m.Record(), -2, 2);
            return 0;
        };
        t.giudicaLog = true;
    }
    return t;
}

}  // namespace man03
