// Simulation create and resume. A simulation is a copy of the declarant's return kept beside
// it in the simulation's own archives, in which the user works out the taxes of the next year
// without touching the return (the frontispiece step gives the copy the next period, and the
// engines compute it with the next year's tables). The create copies the return into it, whole
// or one quadro; the resume copies chosen quadri of simulation 1 back into the return. Both copy
// the records as they stand: the simulation is made by this program, in this return's layout,
// so a quadro comes back whole, with every figure the user typed there.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/env.h"
#include "base/release.h"
#include "engines/adaptation/adeg_interno.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/dichiarazione.h"
#include "services/cancella_dich.h"
#include "services/kelmessaggi.h"

namespace adeg {
namespace {

constexpr const char* ProceduraQuadri = "740QOV";
constexpr const char* QuadroFrontespizio = "740_FD";
constexpr const char* PrefissoModello = "740_";
constexpr const char* Anagrafica = "anag4";
constexpr int LivelloRipresa = 1;  // the resume always takes simulation 1

std::string Minuscolo(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Codice(const char* codiceFiscale) {
    std::string c = codiceFiscale ? std::string(codiceFiscale, strnlen(codiceFiscale, LunghezzaCodice)) : "";
    c.resize(LunghezzaCodice, ' ');
    return c;
}

// The fixed bytes (offset, bytes) a record must carry to be copied.
using Fissi = std::vector<std::pair<int, std::string>>;

bool Combacia(const std::string& r, const Fissi& fissi) {
    for (const auto& [offset, byte] : fissi)
        if (static_cast<size_t>(offset) + byte.size() > r.size() || r.compare(static_cast<size_t>(offset), byte.size(), byte) != 0)
            return false;
    return true;
}

// The declarant's records of the open archive `h` that carry the fixed bytes, in key order:
// positioned by the code in an archive of declarants' records, walked whole in any other.
bool RecordsDaCopiare(int h, const std::string& codice, const Fissi& fissi, std::vector<std::string>& v) {
    std::vector<std::string> tutti;
    const DefinizioneArchivio* d = isam::Definizione(h);
    bool ok = false;
    if (d && suite::ArchivioDiDichiaranti(*d)) {
        ok = suite::RecordsDelDichiarante(h, codice, tutti);
    } else if (isamkey(h, 0) == 0) {
        std::string r(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        for (int rc = isamrf(h, r.data(), 0); rc == 0; rc = isamrn(h, r.data(), 0))
            if (r.compare(CodiceFiscale, LunghezzaCodice, codice) == 0) tutti.push_back(r);
        ok = get_iserrno() == isam::FineArchivio;
    }
    for (auto& r : tutti)
        if (Combacia(r, fissi)) v.push_back(std::move(r));
    return ok;
}

// Replaces the declarant's records of `destinazione` that carry the fixed bytes with those of
// `origine` that carry them, in one batch: 0, or -1 after errdisp(2) with the destination as it
// was. An origin that does not exist holds nothing, and empties the destination of those records;
// a missing destination is made with the origin's definition.
int CopiaRecord(const std::string& origine, const std::string& destinazione, const std::string& codice,
                const Fissi& fissi = {}) {
    int hs = RED_isamoo(origine.c_str(), "r", "m");
    if (hs < 0 && get_iserrno() != isam::ArchivioMancante) return get_iserrno() == isam::ArchivioNonValido ? 0 : -1;
    int ht = RED_isamoo(destinazione.c_str(), "u", "m");
    if (ht < 0 && hs >= 0 && get_iserrno() == isam::ArchivioMancante) {
        if (const DefinizioneArchivio* d = isam::Definizione(hs); d && ais_build(destinazione.c_str(), *d) == 0)
            ht = RED_isamoo(destinazione.c_str(), "u", "m");
    }
    if (ht < 0) {
        if (hs >= 0) isamcl(hs);
        // Nothing to copy into an archive that neither side has.
        if (hs < 0) return 0;
        errdisp(2, destinazione.c_str());
        return -1;
    }
    std::vector<std::string> vecchi, nuovi;
    bool ok = RecordsDaCopiare(ht, codice, fissi, vecchi) && (hs < 0 || RecordsDaCopiare(hs, codice, fissi, nuovi));
    std::optional<isam::Lotto> lotto;
    if (ok) ok = lotto.emplace(ht).Aperto();
    for (const auto& r : vecchi)
        if (ok && isamdr(ht, r.data()) != 0) ok = false;
    for (auto& r : nuovi) {
        r.resize(static_cast<size_t>(isam::LunghezzaRecord(ht)), ' ');
        if (ok && isamwa(ht, r.data()) != 0) ok = false;
    }
    ok = lotto ? lotto->Concludi(ok) : false;
    isamcl(ht);
    if (hs >= 0) isamcl(hs);
    if (!ok) errdisp(2, destinazione.c_str());
    return ok ? 0 : -1;
}

// The declarant's records of every declarants' archive of the return's 740 folder, copied into
// the simulation now active (the register record is the frontispiece's, which it writes itself).
int CopiaDichiarazione(const std::string& codice) {
    for (const auto& a : suite::ArchiviCartella740(0)) {
        if (a == Anagrafica) continue;
        const int h = RED_isamoo(suite::NomeArchivio740(a, 0).c_str(), "r", "m");
        if (h < 0) continue;
        const DefinizioneArchivio* d = isam::Definizione(h);
        const bool dichiaranti = d && suite::ArchivioDiDichiaranti(*d);
        isamcl(h);
        const std::string corrente = std::string(rilascio::CartellaCorrente740) + "/" + a;
        if (dichiaranti && CopiaRecord(suite::NomeArchivio740(a, 0), corrente, codice) != 0) return -1;
    }
    return 0;
}

// The zone records of the declarant, from the return's own archive into the active
// simulation's (made when missing).
int fnCopiaZoneSimulazione(const std::string& codice) {
    int hs = RED_isamoo(ArchivioZone, "r", "m");
    if (hs < 0) return 0;
    const std::string destinazione = PreparaZoneCorrenti(hs);
    isamcl(hs);
    if (destinazione.empty()) return 0;
    return CopiaRecord(ArchivioZone, destinazione, codice);
}

// ---- one quadro ------------------------------------------------------------------------------

bool DellaFamiglia(const Dichiarazione& d, const DescrittoreQuadro& q, const std::string& chiave) {
    const DescrittoreQuadro* p = &q;
    for (int giri = 0; p && giri < 16; ++giri) {
        if (p->Chiave() == chiave) return true;
        if (p->Keypadre().empty()) return false;
        p = const_cast<Dichiarazione&>(d).TrovaQuadro(p->Keypadre());
    }
    return false;
}

// The quadro's records of the open declarant, from `livelloOrigine` into the archives the current
// names reach: those of the quadro and of the quadri below it in their own archives (told apart
// by their fixed bytes), and the declarant's records of the further archives of their descriptors
// that are no quadro's own (the rows of a quadro's prospects). False when the return knows no
// such quadro (nothing copied); `esito` -1 when a copy failed.
bool CopiaQuadro(const std::string& chiave, int livelloOrigine, int& esito) {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->DichiaranteAperto() || !d->TrovaQuadro(chiave)) return false;
    std::set<std::string> propri;
    for (const auto& q : d->Quadri())
        if (q->HaRegistro())
            if (RegistroQuadro* r = q->Reg(0); r && !r->NomeArchivio().empty()) propri.insert(Minuscolo(r->NomeArchivio()));
    const std::string suffisso = "|S_" + std::to_string(livelloOrigine);
    const std::string cartella = std::string(rilascio::CartellaCorrente740) + "/";
    std::set<std::string> fatti;
    const std::string codice = Codice(d->Dichiarante().CodiceFiscale().c_str());
    for (const auto& q : d->Quadri()) {
        if (!DellaFamiglia(*d, *q, chiave) || !q->HaRegistro()) continue;
        RegistroQuadro* r = q->Reg(0);
        const std::string proprio = r ? r->NomeArchivio() : "";
        if (!proprio.empty() && CopiaRecord(proprio + suffisso, proprio, codice, d->Fissi(q->Definizione())) != 0)
            esito = -1;
        Pds set;
        if (!set.Load(q->NomeDescrittore())) continue;
        for (const auto& a : set.Descrizione().archivi) {
            const std::string nome = Minuscolo(a.nome);
            if (nome.rfind(cartella, 0) != 0 || propri.count(nome) || !fatti.insert(nome).second) continue;
            const int h = RED_isamoo((nome + suffisso).c_str(), "r", "m");
            const DefinizioneArchivio* def = h >= 0 ? isam::Definizione(h) : nullptr;
            const bool dichiaranti = def && suite::ArchivioDiDichiaranti(*def);
            if (h >= 0) isamcl(h);
            if (dichiaranti && CopiaRecord(nome + suffisso, nome, codice) != 0) esito = -1;
        }
    }
    return true;
}

// ADEDICH exists only while a call runs: cleared on every way out.
class VariabiliChiamata {
public:
    explicit VariabiliChiamata(const std::string& codice) { suite::AmbienteImposta("ADEDICH", codice); }
    ~VariabiliChiamata() { suite::AmbienteCancella("ADEDICH"); }
    VariabiliChiamata(const VariabiliChiamata&) = delete;
    VariabiliChiamata& operator=(const VariabiliChiamata&) = delete;
};

int AzzeraStatoQuadro(char* record, intptr_t) {
    int32_t stato = 0;
    std::memcpy(&stato, record + strquadro::StatoQuadro, 4);
    if (stato == 0) WAggiornaFlag(record, 0);
    return 0;
}

// The keys of the list ("740_RP|740_RH|"), in order, once each.
std::vector<std::string> ChiaviLista(const std::string& lista) {
    std::vector<std::string> v;
    size_t inizio = 0;
    for (size_t bar = lista.find('|'); bar != std::string::npos; bar = lista.find('|', inizio)) {
        std::string k = lista.substr(inizio, bar - inizio);
        if (!k.empty() && std::find(v.begin(), v.end(), k) == v.end()) v.push_back(k);
        inizio = bar + 1;
    }
    return v;
}

// The quadro whose state the resume of a key sets: the IVS prospect's is that of IVS.
std::string QuadroDelloStato(const std::string& chiave) { return chiave == "740_IVSP" ? "740_IVS" : chiave; }

}  // namespace

}  // namespace adeg

using namespace adeg;

extern "C" {

int WfnCreaSimulazione_740(const char* codiceFiscale, const char* chiaveQuadro) {
    if (fnInitAmbienteAdeg(SetLayout) != 0) return 1;
    const std::string codice = Codice(codiceFiscale);
    VariabiliChiamata variabili(codice);
    Ctx().flagRichiesta = 'N';
    // The land and buildings quadri are copied with both their sections as they stand: the
    // choice of the section they would be carried from has nothing to choose here.
    suite::AmbienteCancella("ADETEFA");

    int esito = 0;
    if (!chiaveQuadro) {
        // A fresh copy: what an earlier simulation of the declarant left at this level goes first.
        esito = WfnCancellaDich740(codice.c_str()) != 0 ? -1 : 0;
        if (esito == 0) esito = EseguiPasso(0, nullptr) != 0 ? -1 : 0;  // the frontispiece, simulated
        if (esito == 0) esito = fnCopiaZoneSimulazione(codice);
        if (esito == 0) esito = CopiaDichiarazione(codice);
    } else {
        CopiaQuadro(chiaveQuadro, 0, esito);
    }
    if (esito != 0) {
        if (!chiaveQuadro) WfnCancellaDich740(codice.c_str());
        return esito;
    }
    const bool apertoQui = !chiaveQuadro && WApriDichiarante(codice.c_str(), 0) != 0;
    if (chiaveQuadro || apertoQui) {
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
    VariabiliChiamata variabili(codice);
    Contesto& c = Ctx();
    c.flagRichiesta = 'N';
    c.flagSelezione = 'N';
    std::vector<std::string> chiavi;
    for (const std::string& k : ChiaviLista(listaQuadri ? listaQuadri : ""))
        if (k.rfind(PrefissoModello, 0) == 0) chiavi.push_back(k);  // another model's quadri are not ours
    if (chiavi.empty()) return 0;
    // The quadri are those of the return the shell has open on the declarant.
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->DichiaranteAperto() || Codice(d->Dichiarante().CodiceFiscale().c_str()) != codice) return 1;
    int esito = 0;
    for (const std::string& chiave : chiavi) {
        int copia = 0;
        // A quadro this return does not know cannot be taken back: the resume has failed.
        if (!CopiaQuadro(chiave, LivelloRipresa, copia)) copia = -1;
        WAggiornaFlag(QuadroDelloStato(chiave).c_str(), -1);
        if (copia != 0) {
            esito = copia;
            break;
        }
    }
    return esito;
}

}  // extern "C"
