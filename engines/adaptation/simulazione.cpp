// Simulation create and resume: the quadro steps run for one declarant, into the simulation
// (create) or back from simulation 1 into the return (resume).
#include <cstring>
#include <string>

#include "base/env.h"
#include "engines/adaptation/adeg_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/cancella_dich.h"
#include "services/kelmessaggi.h"

namespace adeg {
namespace {

constexpr const char* ProceduraQuadri = "740QOV";
constexpr const char* QuadroFrontespizio = "740_FD";
constexpr const char* QuadroRL = "740_RL";
constexpr int PassoRL = 18;

// The rows of the create after the frontispiece, in order.
struct RigaCrea {
    const char* chiave;
    int passo;
    bool opzioni;  // the land and buildings steps take the option string
};
constexpr RigaCrea RigheCrea[] = {
    {"740_RIP", 21, false}, {"740_RA1", 5, true}, {"740_RB1", 6, true}, {"740_RF", 10, false},
    {"740_RG", 11, false},  {"740_RE", 9, false}, {"740_RH", 12, false}, {"740_CIFP", 16, false},
    {"740_RS1", 19, false}, {"740_RP", 13, false}, {"740_FA", 4, false}, {"740_RC", 7, false},
    {"740_RD", 8, false},   {"740_CR", 22, false},
};

// The rows of the resume, in order: a step, or one of the two resume routines of RF and RG;
// `stato` is the quadro whose state is set afterwards.
enum class Ripresa { Passo, RF, RG };
struct RigaRipresa {
    const char* chiave;
    Ripresa come;
    int passo;
    const char* stato;
};
constexpr RigaRipresa RigheRipresa[] = {
    {"740_FA", Ripresa::Passo, 4, "740_FA"},     {"740_RIP", Ripresa::Passo, 21, "740_RIP"},
    {"740_RH", Ripresa::Passo, 12, "740_RH"},    {"740_CR", Ripresa::Passo, 22, "740_CR"},
    {"740_RD", Ripresa::Passo, 8, "740_RD"},     {"740_RL", Ripresa::Passo, 18, "740_RL"},
    {"740_RF", Ripresa::RF, 0, "740_RF"},        {"740_RG", Ripresa::RG, 0, "740_RG"},
    {"740_RE", Ripresa::Passo, 9, "740_RE"},     {"740_RS1", Ripresa::Passo, 19, "740_RS1"},
    {"740_CIFP", Ripresa::Passo, 16, "740_CIFP"}, {"740_RP", Ripresa::Passo, 13, "740_RP"},
    {"740_RC", Ripresa::Passo, 7, "740_RC"},     {"740_IVSP", Ripresa::Passo, 17, "740_IVS"},
};

// ADEDICH (and SIMRIP) exist only while a call runs: cleared on every way out.
class VariabiliChiamata {
public:
    VariabiliChiamata(const std::string& codice, bool ripresa) : ripresa_(ripresa) {
        suite::AmbienteImposta("ADEDICH", codice);
        if (ripresa_) suite::AmbienteImposta("SIMRIP", "1");
    }
    ~VariabiliChiamata() { Cancella(); }
    void Cancella() {
        suite::AmbienteCancella("ADEDICH");
        if (ripresa_) suite::AmbienteCancella("SIMRIP");
    }
    VariabiliChiamata(const VariabiliChiamata&) = delete;
    VariabiliChiamata& operator=(const VariabiliChiamata&) = delete;

private:
    bool ripresa_;
};

std::string Codice(const char* codiceFiscale) {
    std::string c = codiceFiscale ? std::string(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice)) : "";
    c.resize(LunghezzaCodice, ' ');
    return c;
}

int Passo(int passo, const char* opzioni) { return EseguiPasso(passo, opzioni) != 0 ? -1 : 0; }

// The zone records of the declarant, from the return's own archive into the active
// simulation's (made when missing).
int fnCopiaZoneSimulazione(const std::string& codice) {
    int hs = RED_isamoo("/usr/red/REDZFU", "r", "m");
    if (hs < 0) return 0;
    const std::string destinazione = PreparaZoneCorrenti(hs);
    int ht = destinazione.empty() ? -1 : RED_isamoo(destinazione.c_str(), "u", "m");
    if (ht < 0) {
        isamcl(hs);
        return 0;
    }
    int esito = 0;
    std::string r(static_cast<size_t>(isam::LunghezzaRecord(hs)), ' ');
    if (isamkey(hs, 2) == 0 && r.size() > LunghezzaCodice) {
        r.replace(CodiceFiscale, LunghezzaCodice, codice);
        for (int rc = isamrg(hs, r.data(), 0); rc == 0; rc = isamrn(hs, r.data(), 0)) {
            if (r.compare(CodiceFiscale, LunghezzaCodice, codice) != 0) break;
            if (isamwa(ht, r.data()) != 0 && isamrw(ht, r.data()) != 0) {
                errdisp(2, "REDZFU");
                esito = 1;
                break;
            }
        }
    }
    isamcl(ht);
    isamcl(hs);
    return esito;
}

int AzzeraStatoQuadro(char* record, intptr_t) {
    int32_t stato = 0;
    std::memcpy(&stato, record + strquadro::StatoQuadro, 4);
    if (stato == 0) WAggiornaFlag(record, 0);
    return 0;
}

bool InLista(const std::string& lista, const char* chiave) {
    return lista.find(std::string(chiave) + "|") != std::string::npos;
}

}  // namespace

}  // namespace adeg

using namespace adeg;

extern "C" {

int WfnCreaSimulazione_740(const char* codiceFiscale, const char* chiaveQuadro) {
    if (fnInitAmbienteAdeg(SetLayout) != 0) return 1;
    const std::string codice = Codice(codiceFiscale);
    VariabiliChiamata variabili(codice, false);
    Ctx().flagRichiesta = 'N';
    std::string opzioni = "01";
    if (auto t = suite::AmbienteLeggi("ADETEFA"); t && !t->empty()) opzioni[0] = '1';
    suite::AmbienteCancella("ADETEFA");

    const bool conChiave = chiaveQuadro != nullptr;
    const std::string chiave = conChiave ? chiaveQuadro : "";
    int esito = 0;
    bool fallito = false;
    if (!conChiave) {
        esito = Passo(0, nullptr);
        // A failed zone copy is a failed step (-1): 1 is the answer for the environment.
        if (esito == 0 && fnCopiaZoneSimulazione(codice) != 0) esito = -1;
        fallito = esito != 0;
    }
    for (const auto& riga : RigheCrea) {
        if (fallito) break;
        if (conChiave && chiave != riga.chiave) continue;
        esito = Passo(riga.passo, riga.opzioni ? opzioni.c_str() : nullptr);
        fallito = esito != 0;
    }
    // The RL step needs the second layout set; when it cannot be had, RL is not carried and
    // the create has failed.
    const bool conRL = !conChiave || chiave == QuadroRL;
    const bool secondoSet = fnInitAmbienteAdeg(SetLayoutRL) == 0;
    if (!fallito && conRL) {
        esito = secondoSet ? Passo(PassoRL, nullptr) : -1;
        fallito = esito != 0;
    }
    variabili.Cancella();

    if (fallito) {
        WfnCancellaDich740(codice.c_str());
        return esito;
    }
    const bool apertoQui = !conChiave && WApriDichiarante(codice.c_str(), 0) != 0;
    if (conChiave || apertoQui) {
        WAggiornaFlag(QuadroFrontespizio, -1);
        WStartEnumQuadri(ProceduraQuadri, AzzeraStatoQuadro, 0);
        WMemorizzaStatoQuadri(ProceduraQuadri);
        if (apertoQui) WChiudiDichiarante();
    }
    return esito;
}

int WfnRipresaSimulazione_740(const char* codiceFiscale, const char* listaQuadri) {
    if (fnInitAmbienteAdeg(SetLayout) != 0) return 1;
    const std::string codice = Codice(codiceFiscale);
    VariabiliChiamata variabili(codice, true);
    Contesto& c = Ctx();
    c.flagRichiesta = 'N';
    c.flagSelezione = 'N';
    const std::string lista = listaQuadri ? listaQuadri : "";
    const RoutineQuadri& r = Routine();
    int esito = 0;
    for (const auto& riga : RigheRipresa) {
        if (!InLista(lista, riga.chiave)) continue;
        switch (riga.come) {
            case Ripresa::Passo: esito = Passo(riga.passo, nullptr); break;
            case Ripresa::RF: esito = r.fnRipresaSimulazioneRF ? r.fnRipresaSimulazioneRF(codice.c_str()) : 0; break;
            case Ripresa::RG: esito = r.fnRipresaSimulazioneRG ? r.fnRipresaSimulazioneRG(codice.c_str()) : 0; break;
        }
        WAggiornaFlag(riga.stato, -1);
        if (esito != 0) break;
    }
    return esito;
}

}  // extern "C"
