// The exports of the year adaptation: start, steps, final markers, outcome, checks and the
// message file.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/resolver.h"
#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/archivi_fasi.h"
#include "engines/adaptation/report.h"
#include "isam/isam.h"
#include "services/cancella_dich.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace adeg {
namespace {

constexpr const char* MarcatoreAdeguato = "rd4ok23";
constexpr const char* MarcatoreCompletato = "rd4ade23";
constexpr const char* MarcatoreEsterno = "rd4spi23";
// Also in the list of files the final step removes; after that, the new markers satisfy the check
// on last year's modules.
constexpr const char* MarcatoreAnnoPrecedente = "rd4ok22";
constexpr const char* FileMessaggi = "rd4ade23.txt";
constexpr const char* FileMessaggiDichiarante = "ADEDICH.TXT";

// Markers and reports of earlier years that the final step removes, in this order.
constexpr const char* FileObsoleti[] = {
    "rd4spico", "rd4unico", "rd4m740", "rd4veici", "ans08qov", "rd4con08", "rd4cp08", "rd4aiq",
    "rd4stiq", "RD4SPACO", "stu08qov", "rd4ade08", "rd4ok08", "rd4spi08", "stu210pf", "rd4i2acc",
    "rd4ade09.txt", "rd4ok09", "rd4spi09", "rd4ade10.txt", "rd4ok10", "rd4spi10", "rd4imu12",
    "rd4imu22", "rd4rr4.txt", "reportced.txt", "reportuve.txt", "reportuvr.txt", "fabbricati.def",
    "rd4uvr11", "rd4ivu16", "rd4uvr22", "RD4ACE12", "rd4fab12", "rd4uvr12", "rd4vei12", "rd4fab13",
    "rd4uvr13", "rd4vei13", "RD4FA113", "RD4FAB13", "RD4COB13", "rd4fix13", "rd4iiacc1", "rd4ter13",
    "fabr3p13.txt", "fabrep13.txt", "fabbric.def", "RD4SAL14", "RD4FAB14", "RD4TRX14", "RD4FIF15",
    "RD4TSA15", "RD4FIF16", "rd4fif15.txt", "rd4srp15.txt", "reportivs.txt", "RD4CIA17", "RD4DEL17",
    "RD4TAB17", "RD4IMU17", "RD4PRO17", "RD4PRO17.txt", "repcia17.txt", "Repuvr17.txt", "rd4uv219",
    "RD4TA219", "RD4VE19", "rd4uv219", "RD4IS19", "RD4RFG18", "RD4IMU20", "rd4uv220", "rd4uv120",
    "RD4RUR21", "RD4OSP21", "RD4IS321", "RD4UV121", "RD4UV221", "RD4AT22", "RD4RFG22",
    "Reportuv2.txt", "RD4uve11", "reportfg.txt", "rd4tab22", "rd4ok22", "rd4spi22", "rd4ade22",
    "rd4ade22.TXT",
};
static_assert(sizeof FileObsoleti / sizeof FileObsoleti[0] == 89, "the final step removes 89 files");

// The old files go first and the two markers are written last, so an interrupted clean-up does not
// leave the folder marked as adapted.
void MarcaturaFinale() {
    for (const char* f : FileObsoleti) RimuoviFile740(f);
    // The 740.del in the data folder is kept when arc23 holds one too; if that path cannot be made
    // or the file is not there, it is removed.
    auto del = PercorsoDati("diz4/arc23/740.del");
    std::error_code ec;
    if (!del || !std::filesystem::exists(*del, ec)) RimuoviFile740("740.del");
    ScriviMarcatore(MarcatoreAdeguato);
    ScriviMarcatore(MarcatoreCompletato);
}

}  // namespace

}  // namespace adeg

using namespace adeg;
using adeg::report::Formato;

extern "C" {

// Returns 0 when the steps can go on, 1 when the archives are already adapted and -1 on failure.
// The windows are stored first because the phases below write their progress to them.
int WfnInizioAdeguamento(FinestraTesto* fasi, FinestraTesto* dichiarante, FinestraTesto* lista) {
    Contesto& c = Ctx();
    c.finestraFasi = fasi;
    c.finestraDichiarante = dichiarante;
    c.finestraLista = lista;
    if (fnInitAmbienteAdeg(SetLayout) != 0) return -1;

    // With a single declarant, just that person's data in the new year is deleted before the steps
    // write it again. This comes before the marker test, so it also works on archives already
    // adapted, and it skips the archive copy.
    if (auto codice = CodiceAdedich()) {
        sbInviaTesto(c.finestraFasi, "Cancellazione dati dichiarante...");
        WfnCancellaDich740(codice->c_str());
        return 0;
    }

    c.contenutoMarcatori = 0;
    if (fnEsisteFileArchivi(MarcatoreAdeguato)) return 1;
    char cartella[4096];
    // Records for later steps whether the previous release's folder can be named and is there; its
    // absence does not stop the start.
    if (RED_NomeDirAdeg(rilascio::CartellaPrecedente740, cartella, sizeof cartella) == 0 &&
        Exists(cartella) == 1)
        c.contenutoMarcatori = 1;

    // The archives of the new year must be there before anything is changed: without them the
    // copy phase would leave the 740 folder without archives.
    if (!fasi::SorgenteSetupPresente()) {
        fasi::MostraErroreTrasferimento(nullptr);
        return -1;
    }
    // The phases run in this order, with the copy last, and the copy's outcome alone decides the
    // return value.
    sbInviaTesto(c.finestraFasi, "Aggiorna pers. studio...");
    fasi::AggiornaPersonalizzazione();
    sbInviaTesto(c.finestraFasi, "Cancellazione file...");
    fasi::CancellaMarcatoriVecchi();
    sbInviaTesto(c.finestraFasi, "Ricostruzione archivi...");
    fasi::RicostruisciIndici();
    sbInviaTesto(c.finestraFasi, "Copia archivi...");
    return fasi::CopiaArchivi() == 0 ? 0 : -1;
}

// A file left open by an earlier run is closed first, and "w+b" empties an existing one. The name
// depends on the mode, so adapting one declarant does not overwrite the messages of the full run.
int WfnApriFileMessaggio() {
    Contesto& c = Ctx();
    if (c.fileMessaggi) {
        std::fclose(c.fileMessaggi);
        c.fileMessaggi = nullptr;
    }
    const char* nome = CodiceAdedich() ? FileMessaggiDichiarante : FileMessaggi;
    auto p = File740(nome);
    if (p) c.fileMessaggi = std::fopen(p->c_str(), "w+b");
    if (!c.fileMessaggi) {
        const std::string radice = suite::RadiceDati().string();
        char t[4200];
        std::snprintf(t, sizeof t, "Errore nella creazione del file %s\\diz4\\%s", radice.c_str(), nome);
        errdisp(99, t);
        return -1;
    }
    return 0;
}

int WfnChiudiFileMessaggio() {
    Contesto& c = Ctx();
    if (c.fileMessaggi) std::fclose(c.fileMessaggi);
    c.fileMessaggi = nullptr;
    return 0;
}

// Step -2 switches the environment to the other layout set and leaves the recorded outcome alone.
// Other numbers run a step, and any non-zero result becomes -1.
int WfnAdeguaQuadriRd4(int passo, const char* opzioni) {
    Contesto& c = Ctx();
    if (passo == -2) return fnInitAmbienteAdeg(SetLayoutRL);
    const int esito = EseguiPasso(passo, opzioni);
    // WfnFineAdeguamento chooses its message from this value and the next step overwrites it, so
    // the caller has to stop at the first failure for it to be reported.
    c.esitoPasso = esito != 0 ? -1 : 0;
    // Adapting one declarant must not reach the final marking, which speaks for the whole archive.
    if (CodiceAdedich()) return c.esitoPasso;
    // The markers are written after the closing step 99 has succeeded, and not before.
    if (passo == 99 && c.esitoPasso == 0) MarcaturaFinale();
    return c.esitoPasso;
}

// Must be called last: it releases the environment that the steps use. It returns 0 in both cases,
// since the message alone tells the outcome.
int WfnFineAdeguamento() {
    Contesto& c = Ctx();
    if (c.esitoPasso != 0) {
        KelMessaggio(0, 0, 0, TipoMessaggioInfo,
                     " Durante  l'adeguamento  si sono verificati \n degli  errori  bloccanti,  "
                     "rilanciare   la \n procedura.");
    } else {
        char t[256];
        std::snprintf(t, sizeof t,
                      "Adeguamento Redditi %d -> Redditi PF %d eseguito correttamente \n"
                      " L'anno contabile selezionato è il %d",
                      AnnoPrecedente, AnnoCorrente, AnnoContabile);
        KelMessaggio(0, 0, 0, TipoMessaggioInfo, t);
    }
    RilasciaAmbiente();
    return 0;
}

// Relies on WfnControllaAdeguamentoUnicoAP having set controlloAnnoPrec. The land flag set here
// ends up in the state byte Stato201 of each converted building.
int WfnRequest() {
    Contesto& c = Ctx();
    c.flagRichiesta = 'N';
    if (c.controlloAnnoPrec == 1) {
        c.flagRichiestaTerreni = 'N';
        c.flagSelezione = 'S';
    }
    return 0;
}

// Both markers are needed to refuse with -1; with one of them alone the adaptation may still run.
int WfnControllaAdeguamentoUnico() {
    if (fnEsisteFileArchivi(MarcatoreAdeguato) && fnEsisteFileArchivi(MarcatoreEsterno)) {
        KelMessaggio(0, 0, 0, TipoMessaggioInfo, "La fase di adeguamento è stata eseguita.");
        return -1;
    }
    return 0;
}

// Any one of the three markers is enough to accept the archives. The flag it leaves in the context
// is read later by WfnRequest.
int WfnControllaAdeguamentoUnicoAP() {
    Contesto& c = Ctx();
    c.controlloAnnoPrec = 1;
    if (fnEsisteFileArchivi(MarcatoreAnnoPrecedente) || fnEsisteFileArchivi(MarcatoreAdeguato) ||
        fnEsisteFileArchivi(MarcatoreEsterno))
        return 0;
    c.controlloAnnoPrec = 0;
    const std::string testo =
        Formato(" Non sono stati riscontrati i seguenti moduli %d: \n", AnnoPrecedente) +
        "\n - Mod. Diduzud Aderere Rudazuv " +
        Formato("\n\nGli archivi non sono compatibili con il nuovo modulo Redditi PF/%d", AnnoCorrente) +
        "\npertanto non adeguabili. Contattare l'assistenza.";
    KelMessaggio(0, 0, 0, TipoMessaggioAvviso, testo.c_str());
    return -1;
}

// Returns 1 when last year's archive has the declarant, 0 otherwise, also for a null code or an
// archive that does not open. Unlike fnVerificaDichiaranteAnnoPrec, it does not look at the
// excluded state.
int WfnCtrlAdeDich740(const char* codiceFiscale) {
    if (!codiceFiscale) return 0;
    int h = RED_isamoo("/usr/red422/anag4", "r", "m");
    if (h < 0) return 0;
    char buf[LunghezzaQuadro];
    std::memset(buf, ' ', sizeof buf);
    buf[TipoRecord] = 'A';
    // A code shorter than the field leaves the blanks set above in place, which completes the key.
    const size_t n = strnlen(codiceFiscale, LunghezzaCodice);
    std::memcpy(buf + CodiceFiscale, codiceFiscale, n);
    const int trovato = isamrk(h, buf, 0) == 0 ? 1 : 0;
    isamcl(h);
    return trovato;
}

}  // extern "C"
