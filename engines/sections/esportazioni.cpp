// The exports of KelRd4man03W32 that carry little logic of their own: computation by code,
// views, the partner buffer, the small readers, the RT and RQ exports, the IVS exports, and the
// table of entry points by name.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/sections/campi_quadri.h"
#include "engines/sections/kelrd4man03.h"
#include "engines/sections/rs1i.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace man03 {

// ---- 8. computation by code ---------------------------------------------------------------------------

int FnEseguiCalcoli_W32Man03(char* record, int codice) {
    if (!record) return 0;
    Contesto& c = C();
    switch (codice) {
        // Both codes do the same work; the ZES save and delete hooks use 1001.
        case 1000:
        case 1001:
            sbRegistraTotaleZes(record, HandleQuadro());
            return 0;
        case 1002: {
            Archivio rf("/usr/diz4/qf");
            Archivio rg("/usr/diz4/qg");
            // Both archives are needed, so one that fails to open gives 0. Their handles stay
            // valid during the call below and are closed by the destructors on return.
            if (!rf.Aperto() || !rg.Aperto()) return 0;
            return fnPlusvalenzeRFRG(record, rf.Handle(), rg.Handle());
        }
        case 1004: {
            Archivio rs("/usr/diz4/qs");
            if (rs.Aperto()) fnTotaleElementiRS(record, 0, rs.Handle());
            return 0;
        }
        case 1005: {
            // Return, procedure and simulation flag are loaded again here, so this computation
            // does not depend on an earlier context set-up.
            c.lpDichiarazione = WGetStructDichiarazione();
            std::snprintf(c.ChiaveProcedura, sizeof c.ChiaveProcedura, "%s", "740QOV");
            WGetStructProcedura(c.ChiaveProcedura, &c.lpProcedura);
            c.bSimulazione = WfnIsSimulazione() > 0 ? 1 : 0;
            // The carry-over flag is the opposite of simulation: 1 for a real return, 0 for a
            // simulated one.
            c.bRiportoRS1I = c.bSimulazione ? 0 : 1;
            char codiceFiscale[20] = {};
            // The fiscal code goes to position 1, as in a record, where the type comes first.
            // Position 0 stays zero and the zeros after position 16 end the text.
            std::memcpy(codiceFiscale + 1, record + 1, 16);
            return fnRiportoRS1I(codiceFiscale, record[rs1i::Flag23]);
        }
        case 1006:
            sbDescrizioneAiutoStato(record, -1);
            return 0;
        // Codes 1007 and 1008 differ only in the second argument; the State-aid save and delete
        // hooks use 1007 once their own write has succeeded.
        case 1007:
            sbRegistraTotaliAiutiStato(record, 1);
            return 0;
        case 1008:
            sbRegistraTotaliAiutiStato(record, 0);
            return 0;
        default:
            return 0;
    }
}

// ---- 9. views ------------------------------------------------------------------------------------------

void sbValoriVisteW32(char* record, char* vista, int campo, int caso, int direzione) {
    if (!record || !vista) return;
    // A non-zero direction builds the view from the record, and zero writes the view back.
    const bool costruisci = direzione != 0;
    switch (caso) {
        case 25:
            if (costruisci) std::memcpy(vista, record + campo, 16);
            else std::memcpy(record + campo, vista, 16);
            break;
        case 33:
        case 333:
            if (costruisci) {
                // Category '2' is shown as "A2 ".
                vista[0] = 'A';
                vista[1] = record[campo];
                vista[2] = ' ';
            } else {
                // The way back ignores campo and writes to the category's own offset: case 33 in
                // the IVS layout, case 333 in the IVS2 one.
                record[caso == 33 ? ivs::Categoria : ivs::dg::Categoria] = vista[1];
            }
            break;
        case 49:
        case 349:
            if (costruisci) {
                // The view puts a 'B' before the four characters, so both directions skip its
                // first position.
                vista[0] = 'B';
                std::memcpy(vista + 1, record + campo, 4);
            } else {
                std::memcpy(record + campo, vista + 1, 4);
            }
            break;
        case 1830:
        case 1870:
            // The view receives the whole record, but only the two bytes of the module number come
            // back; other changes made in the view are dropped.
            if (costruisci) std::memcpy(vista, record, LunghezzaRecord);
            else std::memcpy(record + quadri::chiave::Modulo, vista + quadri::chiave::Modulo, 2);
            break;
        default:
            break;
    }
}

// ---- the partner record and the small readers ---------------------------------------------------------

void sbAggiornaBufferIW32(char* buffer, int direzione) {
    if (!buffer) return;
    Contesto& c = C();
    if (direzione != 0) {
        std::memcpy(c.RecordCollegato, buffer, LunghezzaRecord);
        // The area outlives the declarant: nothing of an earlier record may go out with this one.
        std::memset(c.RecordCollegato + LunghezzaRecord, ' ', LunghezzaCoppia - LunghezzaRecord);
    } else {
        // Only the first LunghezzaRecord bytes are returned, so the blanked second part does not
        // reach the caller.
        std::memcpy(buffer, c.RecordCollegato, LunghezzaRecord);
    }
}

int fnControllaPrimaSezioneW32() {
    Archivio qrx("/usr/diz4/qrx");
    if (!qrx.Aperto()) return 0;
    const char* chiave = ChiaveDichiarante();
    // Looks for number 1 of section '1' for the current declarant. Without a procedure the key is
    // blank.
    qrx.Chiave(chiave[0], chiave + 1, '1', 1);
    // Found is reported as -1, not 1; an archive that does not open gives 0, the same as a record
    // not found.
    return qrx.Leggi() ? -1 : 0;
}

// On entry the buffer holds the fiscal code from position 1, and it must have room for two
// records, since the second is written right after the first.
int WFnLeggiSFU_RN(char* buffer) {
    if (!buffer) return 0;
    Archivio qn("/usr/diz4/qn");
    if (!qn.Aperto()) return 0;
    // The 2-byte number at 17 is the RN library's: 0 for the one return of the year.
    constexpr int CodiceRN = quadri::rn::CodiceRecord;
    auto Leggi = [&](char codice, char* dove) {
        // The key is built first, and the number and record code are then written into it; the
        // read needs all three in place.
        qn.Chiave('A', buffer + 1);
        stint(0, qn.Buf() + quadri::rn::NumeroDichiarazione);
        qn.Buf()[CodiceRN] = codice;
        if (!qn.Leggi()) return false;
        std::memcpy(dove, qn.Buf(), LunghezzaRecord);
        return true;
    };
    // The first read overwrites the buffer that supplied the fiscal code. The second takes the
    // code from the record just read, so it runs only if the first succeeded.
    const bool primo = Leggi('N', buffer);
    if (primo) Leggi('1', buffer + LunghezzaRecord);
    // The result speaks for record 'N' only. If '1' is missing the function still returns 1 and
    // leaves the second half of the buffer as it was.
    return primo ? 1 : 0;
}

int WGetIdLeggiEccedenze(int valore) {
    C().idLeggiEccedenze = valore;
    return valore;
}

int fnInfoToolTipW32(char* testo, char* record, int, int caso) {
    if (testo && record && QuadroE(QuadroRT2)) fnTooltipRT(testo, record, caso);
    return 0;
}

int sbImmissioneW32(int, int) {
    // Outside the VRI quadro entry is allowed without a message; in VRI the result is the user's
    // answer to the message.
    if (!QuadroE(QuadroVRI)) return 1;
    return KelMessaggio(0, 0, 0, 28,
                        " Non risulta compilato il corrispondente quadro di  calcolo IVS pertanto la presente sezione deve  essere gestita manualmente.");
}

// ---- quadro RT and RQ exports --------------------------------------------------------------------------

void InizializzaValoriRTW32(char* record) {
    if (record) InizializzaValoriRT(record);
}
void WsbCalcoliQuadroRT(char* record) {
    if (record) sbCalcoliQuadroRT(record);
}

namespace {
// The prospect checks of RT: the log is opened afresh unless the mode is -1, and shown then.
int ControlliProspettoRT(char* record, int modo, void (*messaggi)(const char*)) {
    // Mode -1 adds to the log already open and leaves showing it to the caller. This differs from
    // ControlliPrimaF10W32, where -1 starts the log afresh.
    if (modo != -1) KelLog_Init();
    if (record) messaggi(record);
    return modo == -1 ? -1 : KelLog_Show(modo);
}
}  // namespace

int WfnMessF10_RT_ProspI(char* record, int modo) { return ControlliProspettoRT(record, modo, sbMessaggiProspettoI); }
int WfnMessF10_RT_ProspIIA(char* record, int modo) {
    return ControlliProspettoRT(record, modo, sbMessaggiProspettoIIA);
}
int WfnMessF10_RT_ProspIV(char* record, int modo) { return ControlliProspettoRT(record, modo, sbMessaggiProspettoIV); }
int WfnMessF10_RT_ProspIntermediari(char* record, int modo) {
    return ControlliProspettoRT(record, modo, sbMessaggiProspettoIntermediari);
}

void sbCalcoliRQW32(char* record) {
    if (record) sbCalcoliRQ(record);
}

int WFnAiuti_CompilazioneAut(char* uscita, char* record, const char* scelta, int lunghezza) {
    return fnAiutiCompilazioneAut(uscita, record, scelta, lunghezza);
}

// ---- 10. IVS exports ------------------------------------------------------------------------------------

int fnVariazioneCategoriaIVSW32(char* record, char* prospetto, int modo) {
    if (!record) return 0;
    // Mode 0 goes straight to the computation, before the category-change mark is tested, and
    // passes on a prospect that may be null.
    if (modo == 0) {
        sbVariazioneCategoriaIVS(record, prospetto, 0);
        return 0;
    }
    if (record[ivs::VariazioneCategoria] != 'S' || !prospetto) return 0;
    // The three month counts are added together: 5 + 4 + 3 makes 12 and is refused with -1, while
    // 5 + 4 + 2 makes 11 and goes on.
    const int mesi = N(record, ivs::Mesi50) + N(record, ivs::MesiU21) + N(record, ivs::MesiOrd);
    if (mesi >= 12) {
        KelMessaggio(0, 0, 0, 26,
                     " Il prospetto della variazione categoria IVS o codice \n INPS in corso d'anno puo' essere compilato solo  se \n i mesi indicati sono inferiori a 12.");
        return -1;
    }
    KelMessaggio(0, 0, 0, 26,
                 "Su questo prospetto  vanno  inseriti  i dati relativi  alla \ncategoria di  appartenenza o  al codice INPS  attribuito nel \nprimo periodo dell'anno per la quale non si devono calcolare \nversamenti in acconto.");
    // Reached only after the notice has been shown, so the prospect is filled once the user has
    // closed it.
    sbVariazioneCategoriaIVS(record, prospetto, modo);
    return 0;
}

int fnAnnoPrecedenteIVSW32(char* codice, char* area1, char* area2, int) {
    // The caller's text starts with the type character, which is skipped to pass the fiscal code
    // alone.
    if (codice && area1 && area2) sbLeggiIVSAnnoPrecedente(codice + 1, area1, area2);
    return 0;
}

int fnCreaCodiceINPSW32(char* record, char* dialogo, int direzione) {
    if (!record || !dialogo) return 0;
    // The last argument tells the handler which of the two record layouts it is given.
    sbCodiceINPSIVS(record, dialogo, direzione, QuadroE(QuadroIVS2));
    return 0;
}

int WRiportaDaF24IVS(char* record, int modo, int argomento) {
    return record ? sbRiportoDaF24IVS(record, modo, argomento) : 0;
}

int sbMessF10VarCatW32(char* record) {
    // The log is opened and shown even for a null record, in which case it holds no message from
    // here.
    KelLog_Init();
    if (record) sbMessaggiVariazioneCategoria(record);
    return KelLog_Show(0);
}

// ---- 11. file presence ---------------------------------------------------------------------------------

int fnFilePresente(const char* percorso) {
    if (!percorso || !*percorso) return 0;
    // Presence means that the file can be opened for reading, so one that exists but cannot be
    // read counts as absent.
    std::FILE* f = std::fopen(percorso, "rb");
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

}  // namespace man03

// ---- entry points by name ----------------------------------------------------------------------------------

namespace {

struct Voce {
    const char* nome;
    void* indirizzo;
};

// The name is made from the identifier itself, so renaming a function also changes the name it is
// found by. The cast drops the signature, and a caller must convert the pointer back to the exact
// type before calling.
#define VOCE(f) {#f, reinterpret_cast<void*>(&man03::f)}
const Voce kEsportazioni[] = {
    VOCE(WsbSettaAmbienteRd4Man03), VOCE(SincronizzaMan03W32), VOCE(sbChiamateW32), VOCE(fnDopoCaseW32),
    VOCE(fnAbilitaDisabilitaCampiW32), VOCE(ControlliPrimaF10W32), VOCE(fnRegistrazioneW32),
    VOCE(fnCancellazioneW32), VOCE(sbImmissioneW32), VOCE(WsbAggiornaFlag740Man03), VOCE(WsbonCancellazioneRQ1),
    VOCE(FnEseguiCalcoli_W32Man03), VOCE(sbValoriVisteW32), VOCE(sbAggiornaBufferIW32),
    VOCE(fnControllaPrimaSezioneW32), VOCE(WFnLeggiSFU_RN), VOCE(WGetIdLeggiEccedenze), VOCE(fnInfoToolTipW32),
    VOCE(InizializzaValoriRTW32), VOCE(WsbCalcoliQuadroRT), VOCE(WfnMessF10_RT_ProspI),
    VOCE(WfnMessF10_RT_ProspIIA), VOCE(WfnMessF10_RT_ProspIV), VOCE(WfnMessF10_RT_ProspIntermediari),
    VOCE(sbCalcoliRQW32), VOCE(WFnAiuti_CompilazioneAut), VOCE(fnVariazioneCategoriaIVSW32),
    VOCE(fnAnnoPrecedenteIVSW32), VOCE(fnCreaCodiceINPSW32), VOCE(WRiportaDaF24IVS), VOCE(sbMessF10VarCatW32),
};
#undef VOCE

}  // namespace

extern "C" void* KelRd4man03W32_Esportazione(const char* nome) {
    if (!nome) return nullptr;
    // The comparison is exact and case-sensitive. A name that is not in the table gives null, as a
    // null name does, so the result must be tested before it is called.
    for (const auto& v : kEsportazioni)
        if (std::strcmp(v.nome, nome) == 0) return v.indirizzo;
    return nullptr;
}
