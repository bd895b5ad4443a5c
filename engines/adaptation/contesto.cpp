// The module context, the environment and the shared routines of the steps.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/env.h"
#include "engines/adaptation/adeg_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace adeg {
namespace {

// The window environment words the report forms read their page width from.
inline constexpr int ParolaAmbienteLarghezza1 = 528;
inline constexpr int ParolaAmbienteLarghezza2 = 532;
inline constexpr int32_t LarghezzaModulo = 72;

// Last year's anagraphic archive, kept open while one step walks its declarants: a step asks
// about every record, and the records of one declarant come together.
struct VerificaAnnoPrec {
    int handle = -1;
    // Set on the first attempt even when the archive does not open, so a missing archive is not
    // tried again for each record.
    bool aperto = false;  // tried, whatever the outcome
    std::string ultimoCodice;
    int ultimoEsito = -1;
};
VerificaAnnoPrec g_verifica;

}  // namespace

// One context serves the whole process; it is built on the first call and shared by the exports
// and the steps.
Contesto& Ctx() {
    static Contesto c;
    return c;
}

// A shorter value is padded with blanks to the width of the key field, so it can be copied into a
// record as it stands. An unset or empty variable means the whole archive is being adapted, not
// one declarant.
std::optional<std::string> CodiceAdedich() {
    auto v = suite::AmbienteLeggi("ADEDICH");
    if (!v || v->empty()) return std::nullopt;
    std::string c = v->substr(0, LunghezzaCodice);
    c.resize(LunghezzaCodice, ' ');
    return c;
}

// The pointers are cleared after the release, so a second call does nothing.
void RilasciaAmbiente() {
    Contesto& c = Ctx();
    if (c.pds) RilasciaPds(c.pds);
    if (c.ambiente) RilasciaEnv(c.ambiente);
    c.pds = nullptr;
    c.ambiente = nullptr;
}

int fnInitAmbienteAdeg(const char* nomeSet) {
    Contesto& c = Ctx();
    // Every set-up replaces the previous one: the context of a layout set is not kept twice.
    RilasciaAmbiente();
    char* ambiente = nullptr;
    int32_t* contesto = nullptr;
    if (InitEnvironment("NULL", &ambiente, &contesto) != 0) {
        errdisp(99, "Errore in InitEnvironment - 740");
        return -1;
    }
    c.ambiente = ambiente;
    c.pds = contesto;
    lpKelWinEnviroment = ambiente;
    lpPds = contesto;
    // WInitRtools gets the addresses of both pointers and may replace them, so the context and the
    // globals are set again afterwards.
    if (WInitRtools(nomeSet, &ambiente, &contesto) != 0) {
        errdisp(99, "Errore in WInitRtools - 740");
        RilasciaAmbiente();
        return -1;
    }
    c.ambiente = ambiente;
    c.pds = contesto;
    lpKelWinEnviroment = ambiente;
    lpPds = contesto;
    // The slot is the set's, not a layout: the sets hold no layout 95 that would take it.
    lpPds[pds::SlotModuloStampaRP] = ModuloListaRP;
    return 0;
}

std::string NomeZoneSimulazione(int n) { return std::string(ArchivioZone) + "|S_" + std::to_string(n); }

// Returns the archive name the step must open, or an empty string on failure. Outside a simulation
// that is the base archive; at level 2 it is the base name followed by "|S_2", built from layout
// `modello` if it does not exist yet.
std::string PreparaZoneCorrenti(int modello) {
    const int livello = WfnGetLivelloSimulazione();
    if (livello <= 0) return ArchivioZone;
    const std::string nome = NomeZoneSimulazione(livello);
    if (const int h = RED_isamoo(nome.c_str(), "r", "m"); h >= 0) {
        isamcl(h);
        return nome;
    }
    // Creation is tried just when the archive is missing; another open error, such as a lock, must
    // not lead to a rebuild.
    if (get_iserrno() != isam::ArchivioMancante) return "";
    const DefinizioneArchivio* d = isam::Definizione(modello);
    if (!d) return "";
    const int esito = ais_build(nome.c_str(), *d);
    // An archive that turns out to exist by now is as good as one just built.
    return esito == 0 || get_iserrno() == isam::ArchivioEsistente ? nome : "";
}

void sbInviaTesto(FinestraTesto* finestra, const std::string& testo) {
    if (finestra) finestra->ImpostaTesto(testo.c_str());
}

void sbMostraCodiceFiscale(const char* codiceFiscale) {
    char testo[64];
    // The precision stops the read at 16 characters, so the code may sit inside a record without a
    // terminator.
    std::snprintf(testo, sizeof testo, "Dichiarante: %16.16s", codiceFiscale ? codiceFiscale : "");
    sbInviaTesto(Ctx().finestraDichiarante, testo);
}

void sbMostraDichiarante(const char* record) { sbMostraCodiceFiscale(record + CodiceFiscale); }

// Returns 0 when last year's archive holds the declarant and does not mark it excluded, -1
// otherwise. Repeated calls for one declarant are answered from the last outcome;
// ChiudiVerificaAnnoPrec must end the walk to close the archive.
int fnVerificaDichiaranteAnnoPrec(const char* record) {
    VerificaAnnoPrec& v = g_verifica;
    const std::string codice(record + CodiceFiscale, LunghezzaCodice);
    if (v.aperto && codice == v.ultimoCodice) return v.ultimoEsito;
    if (!v.aperto) {
        v.handle = RED_isamoo("/usr/red422/anag4", "r", "m");
        v.aperto = true;
    }
    int esito = -1;
    if (v.handle >= 0) {
        char buf[LunghezzaQuadro];
        std::memset(buf, ' ', sizeof buf);
        buf[TipoRecord] = 'A';
        std::memcpy(buf + CodiceFiscale, codice.data(), LunghezzaCodice);
        if (isamrk(v.handle, buf, 0) == 0 && buf[anag4::Stato] != anag4::StatoEscluso) esito = 0;
    }
    v.ultimoCodice = codice;
    v.ultimoEsito = esito;
    return esito;
}

void ChiudiVerificaAnnoPrec() {
    if (g_verifica.handle >= 0) isamcl(g_verifica.handle);
    g_verifica = VerificaAnnoPrec{};
}

// When the archive does not open or the declarant is not found, the report data keeps its previous
// values.
void sbLeggiAnagraficaDichiarante(const char* codiceFiscale) {
    int h = isamoo("/usr/diz4/anag4", "r", "m");
    if (h < 0) return;
    char buf[LunghezzaQuadro];
    std::memset(buf, ' ', sizeof buf);
    buf[TipoRecord] = 'A';
    std::memcpy(buf + CodiceFiscale, codiceFiscale, LunghezzaCodice);
    if (isamrk(h, buf, 0) == 0) {
        DichiaranteReport& r = Ctx().dichiaranteReport;
        r.codice = ldint(buf + anag4::CodiceAzienda);
        std::memcpy(r.codiceFiscale, buf + CodiceFiscale, LunghezzaCodice);
        r.codiceFiscale[LunghezzaCodice] = '\0';
        std::memcpy(r.cognome, buf + anag4::Cognome, 40);
        r.cognome[40] = '\0';
        std::memcpy(r.nome, buf + anag4::Nome, 25);
        r.nome[25] = '\0';
    }
    isamcl(h);
}

// Works on the layout loaded last, so CaricaLayout must come first. The loop stops at the first
// field that ends beyond `lunghezza`, which relies on the table being in offset order.
void sbPulisciRecordQuadro(char* record, int lunghezza) {
    const TabellaLayout& t = Ctx().layout;
    for (int i = 0; i < t.numero; ++i) {
        if (t.offset[i] + t.lunghezza[i] > lunghezza) break;
        cfinit(record, t.offset[i], t.lunghezza[i], t.tipo[i]);
    }
}

int fnRitornaZero(const char*) { return 0; }

int fnModoRipresaSimulazione() {
    auto v = suite::AmbienteLeggi("SIMRIP");
    return v ? std::atoi(v->c_str()) : 0;
}

// The form is called twice: once with mode 99, then with the requested mode. The page width is
// written between the two, so the second call finds it; the first call's result is not used.
int sbEseguiForm(int modulo, char* riga, std::FILE* file, int modo, int argomento, int sezione) {
    WKelEform(modulo, riga, file, 99, argomento, sezione, lpPds, lpKelWinEnviroment);
    if (lpKelWinEnviroment) {
        std::memcpy(lpKelWinEnviroment + ParolaAmbienteLarghezza1, &LarghezzaModulo, 4);
        std::memcpy(lpKelWinEnviroment + ParolaAmbienteLarghezza2, &LarghezzaModulo, 4);
    }
    return WKelEform(modulo, riga, file, modo, argomento, sezione, lpPds, lpKelWinEnviroment);
}

bool ApriFormReport(int modulo, char* riga) {
    if (WKelEform(modulo, riga, Ctx().fileMessaggi, -1, 0, 0, lpPds, lpKelWinEnviroment) != 0) {
        char t[64];
        std::snprintf(t, sizeof t, "Errore in FORM %d", modulo);
        errdisp(99, t);
        return false;
    }
    return true;
}

// A walk starts with `successivo` 0, which positions on the key in the record, and goes on with 1
// for the next record.
int fnLeggiIsam(int archivio, char* record, int lock, int successivo) {
    return successivo ? isamrn(archivio, record, lock) : isamrg(archivio, record, lock);
}

// Replaces the one table held in the context. The raw result is returned for the caller to test,
// while the stored count does not go below zero.
int CaricaLayout(int layout) {
    TabellaLayout& t = Ctx().layout;
    int n = AdeguaLoadrecord(layout, t.offset, t.lunghezza, t.tipo, t.cifre, t.decimali, lpPds);
    t.numero = n > 0 ? n : 0;
    return n;
}

// Guarantees at least three characters, so the steps can index them directly: null gives "000" and
// "1" gives "100".
std::string OpzioniPasso(const char* opzioni) {
    std::string s = opzioni ? opzioni : "";
    if (s.size() < 3) s.resize(3, '0');
    return s;
}

}  // namespace adeg
