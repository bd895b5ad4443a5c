// The table of entry points of the 730 build of the expenses engine. The library lives in one
// process with the 740 build, whose C names are the same, so its entry points are reached only
// through this table: no other C name leaves the library.
#include <cstring>

#include "engines/expenses/e730/kelrd3oneri.h"
#include "engines/expenses/e730/oneri730.h"
#include "kel32/kel32.h"

namespace e = ONERI_NS;

namespace {

// The entry points whose exported form differs from the engine routine behind them.
int Cerca_Last_Prosp(char* prospetto, int handle) { return e::fnProssimoNumeroProspetto(prospetto, handle); }
void EliminaVerificaProspetti(char* record) { e::sbEliminaProspetti(record); }
void RedArrotEuro(char* record, int offset) {
    if (record) ::RedArrotEuro(record + offset, 7, 1);
}
void CalcInteressiPassivi(char* prospetto) { e::sbCalcInteressiPassivi(prospetto); }
int RiportoAutomaticoCUD(char* record, int ricalcolo, int opzioni) {
    return e::WRiportoAutomaticoCUD(record, ricalcolo, opzioni);
}

struct Voce {
    const char* nome;
    void* funzione;
};

template <typename F>
void* Punto(F* f) {
    return reinterpret_cast<void*>(f);
}

#define VOCE(f) {#f, Punto(&e::f)}
const Voce kTabella[] = {
    VOCE(WsbSettaAmbienteRd3Oneri),
    VOCE(sbChiamateW32),
    VOCE(fnDopoCaseW32),
    VOCE(fnAbilitaDisabilitaCampoW32),
    VOCE(sbDopoSelezioneProspW32),
    VOCE(fnControlliPrimaF10W32),
    VOCE(fnControlliPrimaF10QuadroPMultiploW32),
    VOCE(fnRegistrazioneW32),
    VOCE(sbCancellazioneW32),
    VOCE(fnRegistraQuadroPMultiploW32),
    VOCE(sbCancellazioneQuadroPMultiploW32),
    {"sbEliminaVerificaProspettiW32", Punto(&EliminaVerificaProspetti)},
    {"fnCerca_Last_ProspW32", Punto(&Cerca_Last_Prosp)},
    VOCE(FnConta_ProspW32),
    VOCE(FnNumOrdineImmobileW32),
    VOCE(WOneriCerca_lastMultiRiga),
    VOCE(WInfoProspetti_Oneri),
    VOCE(WInfoRigaMan_Oneri),
    VOCE(FnCodFisErratoW32),
    VOCE(LoadOneriW32),
    VOCE(UnLoadOneriW32),
    {"sbRedArrotEuroW32", Punto(&RedArrotEuro)},
    VOCE(sbInizializzaFlagW32),
    VOCE(sbProspRateizzazioneW32),
    VOCE(fnPassaggioAnaliticoNormaleW32),
    VOCE(sbCalcProspettoRateizzazioneEdiliziaW32),
    VOCE(FnRipAnnoPrec_Edilizia_W32),
    VOCE(sbCalcolaE21_E22W32),
    {"sbCalcolaE21_E22MulW32", Punto(&e::sbCalcolaE21_E22W32)},
    VOCE(sbCalcoloVeicoliAdattW32),
    VOCE(sbCalcoloSpeseCaniGuidaW32),
    {"sbCalcInteressiPassiviW32", Punto(&CalcInteressiPassivi)},
    VOCE(sbInitDetrRispEnergW32),
    VOCE(sbCalcoliDetrRispEnergW32),
    VOCE(sbCalcolaAcquistoMobiliW32),
    VOCE(WFnDescProspRipCud_Oneri),
    {"WRiportoAutomaticoCUD_Oneri", Punto(&RiportoAutomaticoCUD)},
    VOCE(FnEsisteLimitiOneriW32),
    VOCE(sbLeggiFillerW32),
    VOCE(WFnSez_Calcola_Oneri),
    VOCE(sbCalcolaOneriDetrazW32),
    VOCE(sbCalcolaOneriDeducibiliW32),
    VOCE(sbProspRateizzazioneAnnoPrecW32),
    VOCE(sbPrevidenzaComplementareDaQCW32),
    VOCE(sbValorizzaPrevidenzaComplementareW32),
    VOCE(WFnControlli_Oneri),
};
#undef VOCE

}  // namespace

extern "C" void* KelRd3OneriW32_Esportazione(const char* nome) {
    if (!nome) return nullptr;
    for (const auto& v : kTabella)
        if (std::strcmp(v.nome, nome) == 0) return v.funzione;
    return nullptr;
}
