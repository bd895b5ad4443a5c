// The exports of the 740 build of the expenses engine: C names that forward to oneri740, and the
// table of entry points by name (plain and decorated).
#include <cstring>

#include "engines/expenses/kelrd4oneri.h"
#include "engines/expenses/oneri.h"
#include "kel32/kel32.h"

namespace e = oneri740;

extern "C" {

// The e:: qualifier matters in this and the other forwards that keep the engine's name: without it
// the call would resolve to the wrapper itself and recurse without end.
void WsbSettaAmbienteQOVOneri() { e::WsbSettaAmbienteQOVOneri(); }
// The engine's own return value, of the same callback type as the argument, goes back to the
// caller unchanged.
OneriDescrizioneCampo LoadOneriW32(OneriDescrizioneCampo callback) { return e::LoadOneriW32(callback); }
void UnLoadOneriW32() { e::UnLoadOneriW32(); }
void sbChiamateW32(char* record, int modo) { e::sbChiamateW32(record, modo); }
void sbChiamateByLinkW32(char* record, int modo) { e::sbChiamateByLinkW32(record, modo); }
int fnDopoCaseW32(char* record, int occorrenza, int campo, int caso) {
    return e::fnDopoCaseW32(record, occorrenza, campo, caso);
}
int fnAbilitaDisabilitaCampoW32(char* record, int campo, int caso, int flag) {
    return e::fnAbilitaDisabilitaCampoW32(record, campo, caso, flag);
}
int fnControlliPrimaF10W32(char* record, int flag) { return e::fnControlliPrimaF10W32(record, flag); }
int fnRegistrazioneW32(char* record, int modo) { return e::fnRegistrazioneW32(record, modo); }
void sbCancellazioneW32(char* record) { e::sbCancellazioneW32(record); }
// Four arguments of four bytes each account for the @16 in this function's decorated table name.
// If the parameters change, that string has to change with them.
void WsbAggiornaFlag740Oneri(char* record, char* recordApertura, char* quadro, int modo) {
    e::WsbAggiornaFlag740Oneri(record, recordApertura, quadro, modo);
}
char* sbInizializzaFlagW32(char* record) { return e::sbInizializzaFlagW32(record); }
void sbDopoSelezioneProspW32(char* prospetto, int flag, char* principale, int posizione) {
    e::sbDopoSelezioneProspW32(prospetto, flag, principale, posizione);
}
int fnControlliPrimaF10QuadroPMultiploW32(char* prospetto, char* principale, int posizione, int extra) {
    return e::fnControlliPrimaF10QuadroPMultiploW32(prospetto, principale, posizione, extra);
}
int fnRegistraQuadroPMultiploW32(char* prospetto, int modo, char* principale) {
    return e::fnRegistraQuadroPMultiploW32(prospetto, modo, principale);
}
void sbCancellazioneQuadroPMultiploW32(char* prospetto, char* principale, int salta) {
    e::sbCancellazioneQuadroPMultiploW32(prospetto, principale, salta);
}

// The names differ here: the export speaks of the last prospect, while the engine function it
// reaches is named for the next number. Search for the engine name when tracing a call.
int fnCerca_Last_ProspW32(char* prospetto, int handle) { return e::fnProssimoNumeroProspetto(prospetto, handle); }
int WOneriCerca_lastMultiRiga(char* chiave, int handle) { return e::WOneriCerca_lastMultiRiga(chiave, handle); }
int FnConta_ProspW32(char* record, char* lettera, int flag) { return e::FnConta_ProspW32(record, lettera, flag); }
int FnNumOrdineImmobileW32(char* record, int flag) { return e::FnNumOrdineImmobileW32(record, flag); }
int WInfoProspetti_Oneri(int campo, const char* codice, int tipoRicerca, char* lettera, short* sottoTipo,
                         short* multiRiga) {
    return e::WInfoProspetti_Oneri(campo, codice, tipoRicerca, lettera, sottoTipo, multiRiga);
}
// Nothing is returned, so a result can reach the caller only through the pointer arguments. They
// are handed on untested, and the numeric ones must point to short, not int.
void WInfoRigaMan_Oneri(const char* codice, int tipoRicerca, char* lettera, short* sottoTipo, short* multiRiga,
                        short* posizione, short* importo, short* importo2) {
    e::WInfoRigaMan_Oneri(codice, tipoRicerca, lettera, sottoTipo, multiRiga, posizione, importo, importo2);
}
// Despite the longer exported name, this is a single call to sbEliminaProspetti; no separate
// verification step is added here.
void sbEliminaVerificaProspettiW32(char* record) { e::sbEliminaProspetti(record); }
void sbRedArrotEuroW32(char* record, int offset) {
    // One of the few bodies with logic of its own: a null record is ignored, otherwise the 7-byte
    // amount at the offset is rounded in place. The offset is not checked, so the caller must keep
    // offset + 7 within the record.
    if (record) RedArrotEuro(record + offset, 7, 1);
}

void WsbCalcolOneriQOV(char* record) { e::WsbCalcolOneriQOV(record); }
void WsbTotalizzaRP18(char* record) { e::sbTotalizzaRP18(record); }
void sbCalcolaTotaleOneriDeducibiliW32(char* record) { e::sbCalcolaTotaleOneriDeducibili(record); }
void sbCalcAbbatimentoRNW32(char* record) { e::sbCalcAbbatimentoRNW32(record); }
// Its single pointer argument, four bytes in a 32-bit build, is the @4 of the decorated name in
// the table.
void sbLeggiFillerW32(char* prospetto) { e::sbLeggiFillerW32(prospetto); }

void sbCalcoloVeicoliAdattW32(char* record, int modo) { e::sbCalcoloVeicoliAdattW32(record, modo); }
void sbCalcoloSpeseCaniGuidaW32(char* record, int campo) { e::sbCalcoloSpeseCaniGuidaW32(record, campo); }
void sbCalcProspettoRateizzazioneEdiliziaW32(char* prospetto) { e::sbCalcProspettoRateizzazioneEdiliziaW32(prospetto); }
int fnPassaggioAnaliticoNormaleW32(char* record, int campo, int flag) {
    return e::fnPassaggioAnaliticoNormaleW32(record, campo, flag);
}
void sbCalcolaE21_E22W32(char* record) { e::sbCalcolaE21_E22W32(record); }
// The alias makes a second symbol for the same code, so both names yield one address. It needs its
// target defined in this same source file, and the quoted name matches only because C linkage
// leaves symbols unmangled.
void sbCalcolaE21_E22MulW32(char* record) __attribute__((alias("sbCalcolaE21_E22W32")));
void sbCalcInteressiPassiviW32(char* prospetto) { e::sbCalcInteressiPassivi(prospetto); }
void sbInitDetrRispEnergW32(char* prospetto, int campo) { e::sbInitDetrRispEnergW32(prospetto, campo); }
void sbCalcoliDetrRispEnergW32(char* record, int modo, int handle) { e::sbCalcoliDetrRispEnergW32(record, modo, handle); }
void sbCalcolaAcquistoMobiliW32(char* record, int modo, int handle) { e::sbCalcolaAcquistoMobiliW32(record, modo, handle); }
int sbProspRateizzazioneW32(char* record, int modo) { return e::sbProspRateizzazioneW32(record, modo); }
// With no argument to work on, the answer depends entirely on state held by the engine, so it
// reflects whatever was done before the call.
int FnCodFisErratoW32() { return e::FnCodFisErratoW32(); }

void sbCalcRateizz_AbitazLocatW32(char* riga, char* importo) { e::sbCalcRateizz_AbitazLocatW32(riga, importo); }

int WRiportoAutomaticoCUD_Oneri(char* record, int ricalcolo, int opzioni) {
    return e::WRiportoAutomaticoCUD(record, ricalcolo, opzioni);
}
int WFnDescProspRipCud_Oneri(int posizione, char* uscita, int modo) {
    return e::WFnDescProspRipCud_Oneri(posizione, uscita, modo);
}
int FnRipAnnoPrec_Edilizia_W32(char* record, int modo) { return e::FnRipAnnoPrec_Edilizia_W32(record, modo); }

int FnControlloResidenteEsteroW32(char* record, int modo) { return e::FnControlloResidenteEsteroW32(record, modo); }
int FnEsisteLimitiOneriW32() { return e::FnEsisteLimitiOneriW32(); }
int WValorizzaRP_DaAltriQuadri(char* record, int modo) { return e::WValorizzaRP_DaAltriQuadri(record, modo); }
void Reddito_CampioneItalia_W32(char* record, const char* codiceFiscale, const char* quadro, char* recordQuadro,
                                int riservato) {
    e::Reddito_CampioneItalia_W32(record, codiceFiscale, quadro, recordQuadro, riservato);
}
int WFnSez_Calcola_Oneri(char* record, char* prospetto, int tipo, int handle) {
    return e::WFnSez_Calcola_Oneri(record, prospetto, tipo, handle);
}

// Finds an entry point by its name. The result has lost its type: the caller must cast it back to
// the exact signature of the function before calling it. A null or unknown name gives nullptr, so
// the result needs a test first.
void* KelRd4OneriW32_Esportazione(const char* nome) {
    if (!nome) return nullptr;
    struct Voce {
        const char* nome;
        void* funzione;
    };
// The name string and the address come from the same token, so they cannot drift apart:
// VOCE(sbChiamateW32) becomes {"sbChiamateW32", address of sbChiamateW32}. Unqualified names pick
// the C wrappers above, not their namesakes in oneri740.
#define VOCE(f) {#f, reinterpret_cast<void*>(&f)}
    // A new export must also be listed here, or the lookup will not find it. The last two rows
    // repeat functions already listed under their 32-bit stdcall names: underscore, name, @ and
    // the bytes of arguments.
    static const Voce tabella[] = {
        VOCE(WsbSettaAmbienteQOVOneri), VOCE(LoadOneriW32), VOCE(UnLoadOneriW32), VOCE(sbChiamateW32),
        VOCE(sbChiamateByLinkW32), VOCE(fnDopoCaseW32), VOCE(fnAbilitaDisabilitaCampoW32),
        VOCE(fnControlliPrimaF10W32), VOCE(fnRegistrazioneW32), VOCE(sbCancellazioneW32),
        VOCE(WsbAggiornaFlag740Oneri), VOCE(sbInizializzaFlagW32), VOCE(sbDopoSelezioneProspW32),
        VOCE(fnControlliPrimaF10QuadroPMultiploW32), VOCE(fnRegistraQuadroPMultiploW32),
        VOCE(sbCancellazioneQuadroPMultiploW32), VOCE(fnCerca_Last_ProspW32),
        VOCE(WOneriCerca_lastMultiRiga), VOCE(FnConta_ProspW32), VOCE(WInfoProspetti_Oneri),
        VOCE(WInfoRigaMan_Oneri), VOCE(sbEliminaVerificaProspettiW32), VOCE(sbRedArrotEuroW32),
        VOCE(WsbCalcolOneriQOV), VOCE(WsbTotalizzaRP18), VOCE(sbCalcolaTotaleOneriDeducibiliW32),
        VOCE(sbCalcAbbatimentoRNW32), VOCE(sbLeggiFillerW32), VOCE(FnControlloResidenteEsteroW32),
        VOCE(FnEsisteLimitiOneriW32), VOCE(WValorizzaRP_DaAltriQuadri), VOCE(Reddito_CampioneItalia_W32),
        VOCE(WFnSez_Calcola_Oneri), VOCE(sbCalcoloVeicoliAdattW32), VOCE(sbCalcoloSpeseCaniGuidaW32),
        VOCE(sbCalcProspettoRateizzazioneEdiliziaW32), VOCE(fnPassaggioAnaliticoNormaleW32),
        VOCE(sbCalcolaE21_E22W32), VOCE(sbCalcolaE21_E22MulW32), VOCE(sbCalcInteressiPassiviW32),
        VOCE(sbInitDetrRispEnergW32), VOCE(sbCalcoliDetrRispEnergW32), VOCE(sbCalcolaAcquistoMobiliW32),
        VOCE(sbProspRateizzazioneW32), VOCE(FnCodFisErratoW32), VOCE(FnNumOrdineImmobileW32),
        VOCE(sbCalcRateizz_AbitazLocatW32), VOCE(WRiportoAutomaticoCUD_Oneri), VOCE(WFnDescProspRipCud_Oneri),
        VOCE(FnRipAnnoPrec_Edilizia_W32),
        {"_WsbAggiornaFlag740Oneri@16", reinterpret_cast<void*>(&WsbAggiornaFlag740Oneri)},
        {"_sbLeggiFillerW32@4", reinterpret_cast<void*>(&sbLeggiFillerW32)},
    };
#undef VOCE
    // The comparison is exact and case-sensitive, and decorations are not stripped:
    // "_sbLeggiFillerW32@4" is found through its own row, while "_sbChiamateW32@8" has none and
    // falls through to nullptr. Names are unique, so the order of the rows does not affect the
    // result.
    for (const auto& v : tabella)
        if (std::strcmp(v.nome, nome) == 0) return v.funzione;
    return nullptr;
}

}  // extern "C"
