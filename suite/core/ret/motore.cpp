#include "ret/motore.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"

namespace {

bool Uguali(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

MotoreForm::~MotoreForm() { Chiudi(); }

void MotoreForm::Vuoto(std::string& b) const {
    b.assign(b.size(), ' ');
    for (const auto& f : layout_.campi)
        if (f.offset >= 0 && f.dimensione > 0 && f.offset + f.dimensione <= static_cast<int>(b.size()))
            cfinit(b.data(), f.offset, f.dimensione, f.tipo);
    std::memcpy(b.data(), chiaveBase_.data(), std::min(chiaveBase_.size(), b.size()));
}

bool MotoreForm::Apri(std::string_view quadro, std::string_view chiave, int lunghezza) {
    Chiudi();
    errore_.clear();
    traccia_.clear();
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->DichiaranteAperto()) {
        errore_ = "Nessun dichiarante aperto";
        return false;
    }
    DescrittoreQuadro* q = d->TrovaQuadro(quadro);
    if (!q) {
        errore_ = "Quadro sconosciuto: " + std::string(quadro);
        return false;
    }
    if (q->NomeDescrittore().empty() || !q->Definizione().haArchivio) {
        errore_ = "Il quadro " + q->Chiave() + " non ha un archivio di record";
        return false;
    }
    int32_t* ctx = pds::CreaContesto();
    if (!pds::CaricaNelContesto(ctx, q->NomeDescrittore(), true, q->ArchivioRecord(), errore_)) {
        RilasciaPds(ctx);
        return false;
    }
    Pds* set = pds::PdsDelContesto(ctx);
    const LayoutDescrittore* l = set ? set->Layout(q->LayoutPrimoRecord()) : nullptr;
    const ArchivioDescrittore* a = set ? set->Descrizione().Archivio(q->ArchivioRecord()) : nullptr;
    if (!l || !a) {
        errore_ = "Il descrittore " + q->NomeDescrittore() + " non ha il layout o l'archivio del quadro " +
                  q->Chiave();
        RilasciaPds(ctx);
        return false;
    }
    char* amb = nullptr;
    int32_t* vuoto = nullptr;
    if (InitEnvironment("NULL", &amb, &vuoto) != 0) {
        errore_ = "Impossibile creare l'ambiente del form";
        RilasciaPds(ctx);
        return false;
    }
    RilasciaPds(vuoto);

    contesto_ = ctx;
    ambiente_ = amb;
    layout_ = *l;
    quadro_ = q->Chiave();
    quadroPrecedente_ = d->QuadroAttivo();
    pdsPrecedente_ = lpPds;
    ambientePrecedente_ = lpKelWinEnviroment;
    lpPds = contesto_;
    lpKelWinEnviroment = ambiente_;
    d->QuadroAttivo(quadro_);

    // Default key: "A", the tax code, the quadro's fixed bytes; the caller's bytes over them.
    int lung = std::max({lunghezza, l->lunghezza, a->lunghezzaRecord});
    std::string k(17, ' ');
    k[0] = 'A';
    const std::string& cf = d->Dichiarante().CodiceFiscale();
    std::memcpy(k.data() + 1, cf.data(), std::min<size_t>(cf.size(), 16));
    auto posa = [&](int offset, const std::string& t) {
        if (offset < 0 || offset + static_cast<int>(t.size()) > lung) return;
        if (k.size() < offset + t.size()) k.resize(offset + t.size(), ' ');
        std::memcpy(k.data() + offset, t.data(), t.size());
    };
    for (const auto& f : q->Definizione().filtro) {
        std::string t = f.testo;
        if (t == "@ANNO" || t == "@MESE") {
            // The year or month of the return, as a 2-byte integer.
            t.assign(2, '\0');
            stint(f.testo == "@ANNO" ? d->Anno() : d->Mese(), t.data());
        }
        posa(f.offset, t);
    }
    for (const auto& [offset, byte] : hook_.chiaveRecord) posa(offset, byte);
    if (chiave.size() > k.size()) k.resize(std::min<size_t>(chiave.size(), static_cast<size_t>(lung)), ' ');
    if (!chiave.empty()) std::memcpy(k.data(), chiave.data(), std::min(chiave.size(), k.size()));
    chiaveBase_ = k;
    buffer_.assign(static_cast<size_t>(lung), ' ');
    secondo_.assign(static_cast<size_t>(lung), ' ');
    Vuoto(buffer_);
    Vuoto(secondo_);

    // Read by key on the quadro's index, then back to the primary index for the hooks.
    int h = Handle();
    int indice = 0;
    if (!q->DefinizioneChiave().empty())
        if (auto* ix = set->Descrizione().IndicePerNome(q->DefinizioneChiave(), q->ArchivioRecord()))
            indice = ix->numero;
    isamkey(h, indice);
    esistente_ = isamrk(h, buffer_.data(), 0) == 0;
    isamkey(h, 0);

    if (hook_.SettaAmbiente) {
        traccia_.push_back("SettaAmbiente");
        hook_.SettaAmbiente();
    }
    apertura_ = buffer_;
    if (hook_.Ingresso) {
        traccia_.push_back("Ingresso");
        hook_.Ingresso(*this);
    }
    return true;
}

int MotoreForm::Handle() const { return contesto_ ? contesto_[pds::SlotArchivio(0)] : -1; }

void* MotoreForm::Indicatore() const {
    // Only null versus non-null matters to the libraries.
    return esistente_ ? const_cast<MotoreForm*>(this) : nullptr;
}

const CampoDescrittore* MotoreForm::Campo(std::string_view nome) const {
    for (const auto& f : layout_.campi)
        if (Uguali(f.nome, nome)) return &f;
    return nullptr;
}

std::string MotoreForm::Testo(std::string_view nomeCampo) const {
    const CampoDescrittore* f = Campo(nomeCampo);
    if (!f || f->offset + f->dimensione > LunghezzaRecord()) return {};
    std::string t(static_cast<size_t>(std::max(f->cifre, f->dimensione)) + 8, '\0');
    if (cfload(t.data(), buffer_.data(), f->offset, f->dimensione, f->tipo, f->cifre, f->decimali) != 0)
        return {};
    t.resize(std::strlen(t.c_str()));
    return t;
}

int MotoreForm::Abilitato(int offset, int caso) {
    if (!Aperto() || !hook_.AbilitaCampo) return 0;
    traccia_.push_back("AbilitaCampo " + std::to_string(offset) + " " + std::to_string(caso));
    return hook_.AbilitaCampo(*this, offset, caso);
}

int MotoreForm::DopoCampo(int offset, int caso) {
    if (!Aperto() || !hook_.DopoCampo) return 0;
    traccia_.push_back("DopoCampo " + std::to_string(offset) + " " + std::to_string(caso));
    return hook_.DopoCampo(*this, offset, caso);
}

EsitoCampo MotoreForm::Dopo(int offset, int caso) {
    return DopoCampo(offset, caso) == 0 ? EsitoCampo::Accettato : EsitoCampo::Rifiutato;
}

EsitoCampo MotoreForm::ImmettiCampo(int offset, int caso, std::string_view byte) {
    if (!Aperto()) return EsitoCampo::NonAperto;
    if (offset < 0 || offset + static_cast<long>(byte.size()) > LunghezzaRecord())
        return EsitoCampo::ValoreRifiutato;
    if (Abilitato(offset, caso) != 0) return EsitoCampo::Disabilitato;
    if (!byte.empty()) std::memcpy(buffer_.data() + offset, byte.data(), byte.size());
    return Dopo(offset, caso);
}

EsitoCampo MotoreForm::ImmettiCampo(std::string_view nomeCampo, int caso, std::string_view valore) {
    if (!Aperto()) return EsitoCampo::NonAperto;
    const CampoDescrittore* f = Campo(nomeCampo);
    if (!f || f->offset + f->dimensione > LunghezzaRecord()) return EsitoCampo::CampoSconosciuto;
    if (Abilitato(f->offset, caso) != 0) return EsitoCampo::Disabilitato;
    std::string t(valore);
    if (cfstore(t.c_str(), buffer_.data(), f->offset, f->dimensione, f->tipo, f->cifre, f->decimali) != 0)
        return EsitoCampo::ValoreRifiutato;
    return Dopo(f->offset, caso);
}

EsitoRegistrazione MotoreForm::Registra() {
    if (!Aperto()) return EsitoRegistrazione::NonAperto;
    KelLog_Init();
    if (hook_.PrimaRegistrazione) {
        traccia_.push_back("PrimaRegistrazione");
        if (hook_.PrimaRegistrazione(*this) != 0) return EsitoRegistrazione::RifiutatoControlli;
    }
    if (hook_.giudicaLog) {
        traccia_.push_back("KelLog_Show");
        if (KelLog_Show(hook_.modoLog) != 0) return EsitoRegistrazione::BloccatoDalLog;
    }
    if (hook_.Registrazione) {
        traccia_.push_back("Registrazione");
        if (hook_.Registrazione(*this) != 0) return EsitoRegistrazione::ErroreScrittura;
    }
    esistente_ = true;
    return EsitoRegistrazione::Salvato;
}

int MotoreForm::Cancella() {
    if (!Aperto()) return -1;
    int r = 0;
    if (hook_.Cancellazione) {
        traccia_.push_back("Cancellazione");
        r = hook_.Cancellazione(*this);
    }
    if (r == 0) {
        // The form goes on with a new record of the same key.
        chiaveBase_ = buffer_.substr(0, std::min(chiaveBase_.size(), buffer_.size()));
        Vuoto(buffer_);
        esistente_ = false;
    }
    return r;
}

void MotoreForm::Chiudi() {
    if (!Aperto()) return;
    if (hook_.Chiusura) {
        traccia_.push_back("Chiusura");
        hook_.Chiusura(*this);
    }
    if (lpPds == contesto_) lpPds = pdsPrecedente_;
    if (lpKelWinEnviroment == ambiente_) lpKelWinEnviroment = ambientePrecedente_;
    RilasciaPds(contesto_);
    RilasciaEnv(ambiente_);
    contesto_ = nullptr;
    ambiente_ = nullptr;
    if (Dichiarazione* d = Dichiarazione::Corrente(); d && d->QuadroAttivo() == quadro_)
        d->QuadroAttivo(quadroPrecedente_);
}
