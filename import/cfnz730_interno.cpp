#include "import/cfnz730_interno.h"

#include <array>
#include <cstdint>

#include "base/errore.h"
#include "base/resolver.h"
#include "import/interno.h"
#include "import/stato.h"
#include "isam/isam.h"

namespace cfnz730 {

namespace {
constexpr int ErrOggettoMancante = 91;
}

namespace {
Pds& SetDelTracciato(int layout, int& numero) {
    const size_t set = layout >= 100 ? 2 : 1;
    numero = layout >= 100 ? layout - 100 : layout;
    auto& caricati = ModContr::Stato().DescrittoriCaricati;
    if (set >= caricati.size() || !caricati[set] || !caricati[set]->Caricato())
        throw Errore(ErrOggettoMancante, "Descrittore " + std::to_string(set) + " non caricato");
    if (!caricati[set]->Layout(numero))
        throw Errore(ErrOggettoMancante, "Tracciato " + std::to_string(numero) + " assente");
    return *caricati[set];
}
}  // namespace

std::shared_ptr<Record> RecordDelSet(int layout) {
    int numero = 0;
    return SetDelTracciato(layout, numero).Record(numero);
}

std::shared_ptr<Record> RecordDelSetComeNuovo(int layout, std::shared_ptr<Record>& tenuto) {
    int numero = 0;
    Pds& set = SetDelTracciato(layout, numero);
    // Laid out anew by the record layer when no one else holds it, else a new one.
    tenuto = set.Record(numero, tenuto);
    return tenuto;
}

const LayoutDescrittore* TracciatoDelSet(int layout) {
    int numero = 0;
    return SetDelTracciato(layout, numero).Layout(numero);
}

// The places of the steps' archives: each held by one step at a time, and left open for the next
// step while the batch lasts. The places and their texts are made once for the thread, so that
// keeping archives open costs no allocation of its own.
struct PostoArchivio {
    FileIsam file;
    std::string percorso;  // of the archive open in it
    // the name last taken for it and the data roots' generation then: the name's path stays the
    // one found while the roots are as they were set, so the name finds the place without it
    std::string nome;
    unsigned long radici = 0;
    bool scrittura = false;
    bool preso = false;  // a step holds it
    uint64_t uso = 0;    // when a step last took it: the free place longest unused is opened anew
};

// A step opens two or three archives at a time; past that, a step opens one of its own.
constexpr size_t kPosti = 8;
struct PostiArchivi {
    std::array<PostoArchivio, kPosti> posti;
    // Changes whenever the free places are closed: a place held across that is closed when its
    // step ends, not left for a later batch.
    uint64_t generazione = 1;
    uint64_t usi = 0;
};

namespace {

PostiArchivi& Posti() {
    thread_local PostiArchivi p;
    return p;
}

// The free place to open an archive in: a closed one, else the one longest unused; nullptr when
// every place is held.
PostoArchivio* PostoDaAprire(PostiArchivi& p) {
    PostoArchivio* scelto = nullptr;
    for (PostoArchivio& posto : p.posti) {
        if (posto.preso) continue;
        if (posto.file.Handle() < 0) return &posto;
        if (!scelto || posto.uso < scelto->uso) scelto = &posto;
    }
    return scelto;
}

}  // namespace

void ChiudiArchiviPasso() {
    PostiArchivi& p = Posti();
    ++p.generazione;
    for (PostoArchivio& posto : p.posti)
        if (!posto.preso) posto.file.Close();
}

ArchivioPasso::ArchivioPasso(std::string_view nome, bool scrittura) {
    const bool inLotto = isam::LottoComuneAperto();
    if (inLotto && PrendiPerNome(nome, scrittura)) return;
    const std::string* percorso = nullptr;
    try {
        percorso = &importazione::PercorsoArchivioTenuto(nome);
    } catch (const Errore&) {
        // a name outside the data root opens nothing: the step that needs it is skipped
        return;
    }
    // Outside a batch nothing is left open: what an earlier batch left is closed now.
    if (!inLotto) ChiudiArchiviPasso();
    else if (Prendi(*percorso, nome, scrittura)) return;
    proprio_.emplace();
    if (proprio_->Open(*percorso, scrittura ? 3 : 1, 1)) file_ = &*proprio_;
    else proprio_.reset();
}

bool ArchivioPasso::PrendiPerNome(std::string_view nome, bool scrittura) {
    const unsigned long radici = suite::GenerazioneRadici();
    PostiArchivi& p = Posti();
    for (PostoArchivio& q : p.posti)
        if (q.radici == radici && q.scrittura == scrittura && !q.preso && q.nome == nome && q.file.Handle() >= 0) {
            Occupa(p, q);
            return true;
        }
    return false;
}

bool ArchivioPasso::Prendi(const std::string& percorso, std::string_view nome, bool scrittura) {
    PostiArchivi& p = Posti();
    PostoArchivio* posto = nullptr;
    for (PostoArchivio& q : p.posti)
        if (!q.preso && q.file.Handle() >= 0 && q.scrittura == scrittura && q.percorso == percorso) {
            posto = &q;
            break;
        }
    if (!posto) {
        posto = PostoDaAprire(p);
        if (!posto) return false;
        posto->file.Close();
        // An archive that does not open leaves the place free, and the step without one.
        if (!posto->file.Open(percorso, scrittura ? 3 : 1, 1)) return true;
        posto->percorso.assign(percorso);
        posto->scrittura = scrittura;
    }
    posto->nome.assign(nome);
    posto->radici = suite::GenerazioneRadici();
    Occupa(p, *posto);
    return true;
}

void ArchivioPasso::Occupa(PostiArchivi& p, PostoArchivio& posto) {
    posto.preso = true;
    posto.uso = ++p.usi;
    posto_ = &posto;
    file_ = &posto.file;
    generazione_ = p.generazione;
}

ArchivioPasso::~ArchivioPasso() {
    if (!posto_) {
        Chiudi();
        return;
    }
    // Left for the next step only in the batch it was taken in, set back to the first key with no
    // current record, as an open leaves it.
    if (generazione_ != Posti().generazione || !isam::LottoComuneAperto() || !posto_->file.SetKey(0))
        posto_->file.Close();
    posto_->preso = false;
}

void ArchivioPasso::Chiudi() {
    if (posto_) {
        posto_->file.Close();
        posto_->preso = false;
        posto_ = nullptr;
    }
    if (proprio_) proprio_->Close();
    proprio_.reset();
    file_ = nullptr;
}

bool LeggiPerChiave(Record& r, ArchivioPasso& a, int chiave) {
    r.Attach(a.File());
    if (!r.SetKey(chiave)) throw Errore(r.Iserrno(), "Chiave " + std::to_string(chiave) + " assente");
    const int stato = r.Reposition(false);
    if (stato < 0) throw Errore(r.Iserrno(), "Lettura non riuscita");
    return stato == 0;
}

void Scrivi(Record& r) {
    if (r.Save(1) != 0) throw Errore(r.Iserrno(), "Scrittura non riuscita");
}

std::string Valore(Record& r, std::string_view campo) { return r.Field(campo).Testo(); }

std::string Spazi(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

}  // namespace cfnz730
