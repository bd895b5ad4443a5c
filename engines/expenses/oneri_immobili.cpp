// The property rows of section III B (kind 's', the property; kind 't', the tenant or borrower):
// the order number already used by another row, the names a row shows beside its codes (the
// municipality, the registration office, the province), the "Condominio" rule of both rows, and
// the completion of a prospect record read from the archive before it is shown or written. None
// of these writes the archive: they change the caller's buffer only.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

// ---- the rows --------------------------------------------------------------------------------------
constexpr int OffOrdineImmobile = quadri::rp::immobili::REDNUORDINE_IMM;  // 2-byte integer
constexpr int OffCondominio = quadri::rp::immobili::RPSF0024;  // "X" = set

// Kind 's'.
constexpr int OffCodiceComune = quadri::rp::immobili::REDCODCOMUNE;  // 5 characters; the table's key is the first 4
constexpr int LunghezzaCodiceComune = 5;
constexpr int OffNomeComune = 2048;  // 40, filled by the lookup
constexpr int OffProvinciaComune = 2088;  // 2
constexpr int OffCapComune = 2090;        // 5

// Kind 't'.
constexpr int OffDataRegistrazione = quadri::rp::conduttore::REDDATACONTRAT;  // date
constexpr int OffCodiceUfficio = quadri::rp::conduttore::REDCODUFF_CONTR;  // 4, the table's key
constexpr int OffDataAccatastamento = quadri::rp::conduttore::REDDATA_ACCAT;  // date
constexpr int OffProvinciaAccatastamento = quadri::rp::conduttore::REDPRSIGL_ACCAT;  // 2, the table's key
constexpr int OffDescrizioneUfficio = 2048;     // 30, filled by the lookup
constexpr int OffNomeProvincia = 2078;          // 40, filled by the lookup
constexpr int CampoUfficio = OffCodiceUfficio;
constexpr int CampoProvincia = OffProvinciaAccatastamento;
constexpr int SceltaDelTipo = -1;  // the field given when the kind is chosen

// ---- the reference tables (opened for one lookup, closed with it) -----------------------------------
constexpr const char* ArchivioComuni = "/usr/base/comuni";
constexpr int ChiaveComune = 4;
constexpr int TabNomeComune = 4, LunghezzaNomeComune = 40;
constexpr int TabProvinciaComune = 44, LunghezzaProvincia = 2;
constexpr int TabCapComune = 46, LunghezzaCap = 5;

constexpr const char* ArchivioUffici = "/usr/red/redcouff";
constexpr int ChiaveUfficio = 4;
constexpr int TabDescrizioneUfficio = 4, LunghezzaDescrizioneUfficio = 30;

constexpr const char* ArchivioProvince = "/usr/base/province";
constexpr int ChiaveProvincia = 2;
constexpr int TabNomeProvincia = 2, LunghezzaNomeProvincia = 40;

// The question of both rows.
constexpr const char* DomandaCondominio =
    "Selezionando la casella \"Condominio\", il contribuente\ndichiara di aver già inviato la comunicazione di "
    "inizio\nlavori al \"Centro operativo di Pescara\", pertanto gli\naltri dati presenti nel rigo non devono "
    "essere indicati\ne verranno cancellati.\nSi vuole proseguire?";
constexpr const char* AvvisoProvincia = "La provincia indicata non è presente in tabella.\nControllare i dati immessi.";

bool Vuoto(const char* r, int off, int lunghezza) { return TestCampo(r, off, lunghezza, 0) == 0; }
void Pulisci(char* r, int off, int lunghezza) { cfinit(r, off, lunghezza, 0); }

// The table's record of the key into `trovato`; false when the table is not open or does not hold
// the key.
bool Cerca(const ArchivioTemporaneo& tabella, const char* chiave, int lunghezzaChiave, std::string& trovato) {
    if (!tabella.Aperto()) return false;
    trovato.assign(static_cast<size_t>(isam::LunghezzaRecord(tabella.Handle())), ' ');
    if (static_cast<int>(trovato.size()) < lunghezzaChiave) return false;
    movebyte(trovato.data(), chiave, lunghezzaChiave);
    return isamrk(tabella.Handle(), trovato.data(), 0) == 0;
}

// The Yes/No question; true for Yes.
bool Conferma() { return Box(BoxDomanda, DomandaCondominio) == 0; }

}  // namespace

// ---- order number ------------------------------------------------------------------------------------
int FnNumOrdineImmobileW32(char* record, int flag) {
    if (!record) return 0;
    ArchivioTemporaneo qp(ArchivioOneri, "r");
    if (!qp.Aperto()) {
        errdisp(2, "QUADRO ONERI");
        return 0;
    }
    const int ordine = ldint(record + OffOrdineImmobile);
    const int proprio = ldint(record + OffNumero);
    int trovato = 0;
    ScorriTipo(record, record[OffLettera], qp.Handle(), [&](char* r) {
        const int numero = ldint(r + OffNumero);
        if (ldint(r + OffOrdineImmobile) == ordine && (flag == 0 || numero != proprio)) trovato = numero;
        return trovato == 0;
    });
    return trovato;
}

// ---- lookups -------------------------------------------------------------------------------------------
void sbDatiComune(char* p) {
    if (!p) return;
    if (Vuoto(p, OffCodiceComune, LunghezzaCodiceComune)) {
        Pulisci(p, OffNomeComune, LunghezzaNomeComune);
        Pulisci(p, OffProvinciaComune, LunghezzaProvincia);
        Pulisci(p, OffCapComune, LunghezzaCap);
        return;
    }
    // A table that does not open, or a code it does not hold, leaves the names as they were.
    ArchivioTemporaneo comuni(ArchivioComuni, "r");
    std::string c;
    if (!Cerca(comuni, p + OffCodiceComune, ChiaveComune, c)) return;
    movebyte(p + OffNomeComune, c.data() + TabNomeComune, LunghezzaNomeComune);
    movebyte(p + OffProvinciaComune, c.data() + TabProvinciaComune, LunghezzaProvincia);
    movebyte(p + OffCapComune, c.data() + TabCapComune, LunghezzaCap);
}

int fnDescrizioneUfficio(char* p, int) {
    if (!p) return 0;
    Pulisci(p, OffDescrizioneUfficio, LunghezzaDescrizioneUfficio);
    if (Vuoto(p, OffCodiceUfficio, 3)) return 0;
    ArchivioTemporaneo uffici(ArchivioUffici, "r");
    if (!uffici.Aperto()) {
        errdisp(2, "Errore in apertura archivio couff");
        return 0;
    }
    std::string u;
    if (!Cerca(uffici, p + OffCodiceUfficio, ChiaveUfficio, u)) return 0;
    movebyte(p + OffDescrizioneUfficio, u.data() + TabDescrizioneUfficio, LunghezzaDescrizioneUfficio);
    return 1;
}

// The table is closed on every path, the answer found or not.
int fnDescrizioneProvincia(char* p, int) {
    if (!p) return 0;
    Pulisci(p, OffNomeProvincia, LunghezzaNomeProvincia);
    if (Vuoto(p, OffProvinciaAccatastamento, ChiaveProvincia)) return 0;
    ArchivioTemporaneo province(ArchivioProvince, "r");
    if (!province.Aperto()) {
        errdisp(2, "Errore in apertura archivio province");
        return 0;
    }
    std::string v;
    if (!Cerca(province, p + OffProvinciaAccatastamento, ChiaveProvincia, v)) return 0;
    movebyte(p + OffNomeProvincia, v.data() + TabNomeProvincia, LunghezzaNomeProvincia);
    return 1;
}

// ---- the "Condominio" rule ------------------------------------------------------------------------------
int sbCondominioImmobile(char* p, int) {
    if (!p) return 0;
    if (p[OffCondominio] != 'X') {
        sbDatiComune(p);
        return 0;
    }
    // 2-3. The box with the other cadastral data: the question; the box alone: nothing.
    if (!fnAltriDatiCatastaliCompilati(p, OffCondominio)) return 0;
    if (!Conferma()) {
        p[OffCondominio] = ' ';
        return 0;
    }
    struct Campo {
        int offset, lunghezza;
    };
    const Campo cancellati[] = {{OffCodiceComune, 5}, {OffNomeComune, 40}, {OffProvinciaComune, 2},
                                {OffCapComune, 5},    {30, 1},             {32, 4},
                                {36, 4},              {40, 5},             {45, 4},
                                {49, 4}};
    for (const auto& c : cancellati) Pulisci(p, c.offset, c.lunghezza);
    return 0;
}

int fnCondominioConduttore(char* p, int campo, int) {
    if (!p) return 0;
    if (p[OffCondominio] == 'X') {
        if (!fnAltriDatiConduttore(p, OffCondominio)) return 0;
        if (!Conferma()) {
            p[OffCondominio] = ' ';
            return 0;
        }
        cfinit(p, OffDataRegistrazione, 4, 6);
        cfinit(p, OffDataAccatastamento, 4, 6);
        struct Campo {
            int offset, lunghezza;
        };
        using namespace quadri::rp::conduttore;
        const Campo cancellati[] = {{REDSERIE, 2},
                                    {REDNUMERO_CONTR, 16},
                                    {TestoRegistrazione, 16},
                                    {OffCodiceUfficio, 4},
                                    {REDNUMERO_ACCAT, 16},
                                    {OffProvinciaAccatastamento, 2},
                                    {REDCODIDE_CONTR, 17},
                                    {OffDescrizioneUfficio, 30},
                                    {OffNomeProvincia, 40}};
        for (const auto& c : cancellati) Pulisci(p, c.offset, c.lunghezza);
        return 0;
    }
    // 2. The lookups: an office code the table does not hold refuses the field, silently.
    int esito = 0;
    if (campo == CampoUfficio || campo == SceltaDelTipo) {
        if (!fnDescrizioneUfficio(p, CampoUfficio) && !Vuoto(p, OffCodiceUfficio, ChiaveUfficio)) esito = -1;
    }
    if (campo == CampoProvincia || campo == SceltaDelTipo) {
        if (!fnDescrizioneProvincia(p, CampoProvincia) && !Vuoto(p, OffProvinciaAccatastamento, ChiaveProvincia) &&
            campo != SceltaDelTipo)
            Box(BoxAvviso, AvvisoProvincia);
    }
    return esito;
}

// ---- completion of a record read from the archive ---------------------------------------------------------
void sbLeggiFillerPerTipo(char* p, int handle) {
    if (!p) return;
    switch (p[OffLettera]) {
        case 's': sbDatiComune(p); break;
        case 't':
            fnDescrizioneUfficio(p, CampoUfficio);
            fnDescrizioneProvincia(p, CampoProvincia);
            break;
        case 'w': sbTotalizzaRigheProspetti(p, 'X'); break;
        case 'j':
            if (handle >= 0) sbRicalcolaRigheRP32(p, 200, handle);
            break;
        default: break;
    }
}

// ---- RP56 after a row was written ------------------------------------------------------------------------------
void sbRicalcolaProspettoRP56(char* prospetto, char* principale) {
    if (prospetto) sbCalcolaRigheRP56(prospetto, 0, HandleQuadro());
    if (!principale) return;
    sbCalcolaRigheRP56(principale, 0, HandleScansione());
    sbTotalizzaRigheProspetti(principale, 'X');
}

}  // namespace ONERI_NS
