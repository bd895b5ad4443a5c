#include "import/cfnz730_interno.h"

#include <iterator>
#include <vector>

#include "base/errore.h"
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

namespace {

// The archives the steps left open, with the path and the way each was opened.
struct ArchivioLasciato {
    std::string percorso;
    bool scrittura = false;
    std::unique_ptr<FileIsam> file;
};
struct ArchiviLasciati {
    std::vector<ArchivioLasciato> voci;
    // Changes whenever they are all closed: an archive taken or opened before that is closed
    // when its step ends, not left for a later batch.
    uint64_t generazione = 1;
};
ArchiviLasciati& Lasciati() {
    thread_local ArchiviLasciati l;
    return l;
}
// A step opens two or three archives at a time; more are not kept.
constexpr size_t kMassimiLasciati = 8;

void ChiudiTutti(ArchiviLasciati& l) {
    ++l.generazione;
    for (ArchivioLasciato& a : l.voci) a.file->Close();
    l.voci.clear();
}

}  // namespace

void ChiudiArchiviPasso() { ChiudiTutti(Lasciati()); }

ArchivioPasso::ArchivioPasso(std::string_view nome, bool scrittura) : scrittura_(scrittura) {
    const std::string* percorso = nullptr;
    try {
        percorso = &importazione::PercorsoArchivioTenuto(nome);
    } catch (const Errore&) {
        // a name outside the data root opens nothing: the step that needs it is skipped
        return;
    }
    if (Riprendi(*percorso)) return;
    file_ = std::make_unique<FileIsam>();
    if (!file_->Open(*percorso, scrittura ? 3 : 1, 1)) {
        file_.reset();
        return;
    }
    percorso_ = *percorso;
}

bool ArchivioPasso::Riprendi(const std::string& percorso) {
    ArchiviLasciati& l = Lasciati();
    // Outside a batch nothing is left open: what an earlier batch left is closed now.
    if (!isam::LottoComuneAperto()) {
        if (!l.voci.empty()) ChiudiTutti(l);
        generazione_ = 0;
        return false;
    }
    generazione_ = l.generazione;
    for (auto it = l.voci.rbegin(); it != l.voci.rend(); ++it) {
        if (it->scrittura != scrittura_ || it->percorso != percorso) continue;
        file_ = std::move(it->file);
        percorso_ = std::move(it->percorso);
        l.voci.erase(std::next(it).base());
        return true;
    }
    return false;
}

ArchivioPasso::~ArchivioPasso() {
    if (!file_) return;
    ArchiviLasciati& l = Lasciati();
    // Left for the next step only in the batch it was taken in, set back to the first key with no
    // current record, as an open leaves it.
    if (generazione_ == l.generazione && isam::LottoComuneAperto() && l.voci.size() < kMassimiLasciati &&
        file_->SetKey(0)) {
        l.voci.push_back(ArchivioLasciato{std::move(percorso_), scrittura_, std::move(file_)});
        return;
    }
    Chiudi();
}

void ArchivioPasso::Chiudi() {
    if (file_) file_->Close();
    file_.reset();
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
