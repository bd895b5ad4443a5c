// The archives of a quadro handed out by the return object (archivi_quadro.h).
#include "ret/archivi_quadro.h"

#include <cstring>

#include "base/errore.h"
#include "isam/isam.h"
#include "ret/dichiarazione.h"

namespace {

// "A" and the tax code: the bytes that tell a declarant's records.
constexpr int LunghezzaChiaveDichiarante = 17;
// A scan of the declarant's range gives up after this many records (a damaged archive).
constexpr int MassimoPassi = 1'000'000;

// An image too short to hold a fixed piece counts as a mismatch, and an empty list matches
// everything. With soloChiave, pieces starting at offset 17 or later are skipped, so one at 20 is
// ignored and the answer is just whether the record still belongs to the declarant.
bool Combacia(const std::string& img, const std::vector<std::pair<int, std::string>>& fissi, bool soloChiave) {
    for (const auto& [off, t] : fissi) {
        if (soloChiave && off >= LunghezzaChiaveDichiarante) continue;
        if (off + t.size() > img.size() || img.compare(static_cast<size_t>(off), t.size(), t) != 0) return false;
    }
    return true;
}

}  // namespace

// Opens nothing. The declaration and the definition are held as bare pointers, so both must
// outlive this object.
ArchivioQuadro::ArchivioQuadro(Dichiarazione* d, const suite::DefinizioneQuadro* q, int layout,
                               std::vector<suite::FiltroRecord> filtro, int inizio, bool principale)
    : dich_(d), def_(q), layout_(layout), filtro_(std::move(filtro)), inizio_(inizio), principale_(principale) {}

ArchivioQuadro::~ArchivioQuadro() { Chiudi(); }

// The temporary definition carries just this entry's filter, so a later or linked entry is not
// matched against the filter of entry 0.
std::vector<std::pair<int, std::string>> ArchivioQuadro::Fissi() const {
    suite::DefinizioneQuadro q;
    q.filtro = filtro_;
    return dich_->Fissi(q);
}

std::string ArchivioQuadro::NomeDescrittore() const { return def_->descrittore; }

// Looked up through the descriptor, so it answers with the archive closed too; empty when the set,
// layout or archive is not found.
std::string ArchivioQuadro::NomeFile() const {
    Pds* p = dich_->Set(def_->descrittore);
    const LayoutDescrittore* l = p ? p->Descrizione().Layout(layout_) : nullptr;
    const ArchivioDescrittore* a = l ? p->Descrizione().Archivio(l->archivio) : nullptr;
    return a ? a->nome : "";
}

// The handle and the record of the entry, the archive made from its descriptor when it is
// missing and wanted for writing; nothing positioned.
bool ArchivioQuadro::ApriArchivio(bool scrittura) {
    Chiudi();
    // Set before the first check, so that each early return below leaves -1.
    stato_ = -1;
    if (!dich_->DichiaranteAperto()) return false;
    Pds* p = dich_->Set(def_->descrittore);
    if (!p) return false;
    const Descrittore& d = p->Descrizione();
    const LayoutDescrittore* l = d.Layout(layout_);
    const ArchivioDescrittore* a = l ? d.Archivio(l->archivio) : nullptr;
    if (!a) return false;
    scrittura_ = scrittura;
    int h = RED_isamoo(a->nome.c_str(), scrittura_ ? "u" : "r", "m");
    // A missing archive is created for writing alone; opened for reading it is a plain failure.
    // Finding that it already exists after all counts as success, and the open is tried again.
    if (h < 0 && scrittura_ && get_iserrno() == isam::ArchivioMancante) {
        if (ais_build(a->nome.c_str(), Pds::DefinizioneDa(d, l->archivio)) == 0 || get_iserrno() == isam::ArchivioEsistente)
            h = RED_isamoo(a->nome.c_str(), "u", "m");
    }
    if (h <= 0) return false;
    handle_ = h;
    record_ = std::make_shared<::Record>(p->DescrizioneCondivisa(), layout_);
    record_->fdArchivio(handle_);
    return true;
}

bool ArchivioQuadro::Apri(int16_t modo, int16_t, int16_t, int16_t) {
    // Modo 3 and 6 open for writing, 2 for reading.
    if (!ApriArchivio(modo == 3 || (modo & 4) != 0)) return false;
    stato_ = Posiziona() ? StatoCorrente : StatoNessuno;
    // Comes last because the closed return overrides the state found by positioning; the record
    // that was read stays in place.
    if (dich_->DichiarazioneChiusa()) stato_ = StatoChiusa;
    return true;
}

bool ArchivioQuadro::ApriNuovo() {
    if (!ApriArchivio(true)) return false;
    NuovoRecord();
    // Must follow NuovoRecord, which sets the state to 0.
    if (dich_->DichiarazioneChiusa()) stato_ = StatoChiusa;
    return true;
}

// The declarant's first record: from its key on, the first whose fixed bytes all match, while
// the records still belong to the declarant.
bool ArchivioQuadro::Posiziona() {
    const auto fissi = Fissi();
    std::string b(record_->buffer().size(), ' ');
    for (const auto& [off, t] : fissi)
        if (off + t.size() <= b.size()) b.replace(static_cast<size_t>(off), t.size(), t);
    record_->Clear();
    std::string inizio = record_->buffer();
    // The search starts from a cleared image with the declarant's 17 bytes in front, gaps in them
    // filled with spaces.
    inizio.replace(0, LunghezzaChiaveDichiarante, b.substr(0, LunghezzaChiaveDichiarante));
    record_->setBuffer(inizio);
    const std::string vuoto = record_->buffer();
    if (record_->Requery() != 0) {
        // A failed search puts the prepared image back, so no other declarant's data is left in
        // the record.
        record_->setBuffer(vuoto);
        return false;
    }
    for (int i = 0; i < MassimoPassi; ++i) {
        // The key is tested first: a mismatch there ends the range, while a mismatch in a later
        // piece just moves on to the next record.
        if (!Combacia(record_->buffer(), fissi, true)) break;
        if (Combacia(record_->buffer(), fissi, false)) return true;
        if (record_->MoveNext() != 0) break;
    }
    record_->setBuffer(vuoto);
    return false;
}

// Linked archives are closed but kept in their list, so pointers to them stay valid. The record is
// detached before the handle is closed because a caller may still share it through Record(). A
// second call does nothing more.
void ArchivioQuadro::Chiudi() {
    if (collegati_)
        for (auto& [n, a] : collegati_->voci_)
            if (a) a->Chiudi();
    if (record_) record_->fdArchivio(-1);
    record_.reset();
    if (handle_ > 0) isamcl(handle_);
    handle_ = -1;
}

void ArchivioQuadro::NuovoRecord() {
    if (!record_) throw Errore(91, "Variabile oggetto non impostata");
    record_->Clear();
    std::string b = record_->buffer();
    // A piece that would run past the record's end is left out instead of lengthening the image.
    for (const auto& [off, t] : Fissi())
        if (off + t.size() <= b.size()) b.replace(static_cast<size_t>(off), t.size(), t);
    record_->setBuffer(b);
    stato_ = StatoCorrente;
}

::Field& ArchivioQuadro::Campo(std::string_view nome) {
    if (!record_) throw Errore(91, "Variabile oggetto non impostata");
    return record_->Field(nome);
}

bool ArchivioQuadro::Scrivi() {
    if (!record_ || !scrittura_ || record_->Save(1) != 0) {
        stato_ = -1;
        return false;
    }
    stato_ = StatoCorrente;
    return true;
}

bool ArchivioQuadro::Elimina() {
    // Needs state 0, so a second delete in a row fails and turns state 4 into -1.
    if (!record_ || !scrittura_ || stato_ != StatoCorrente || record_->Delete() != 0) {
        stato_ = -1;
        return false;
    }
    stato_ = StatoNessuno;
    return true;
}

void ArchivioQuadro::ConsegnaRecord(::Record& destinazione) const {
    if (!record_) throw Errore(91, "Variabile oggetto non impostata");
    destinazione.setBuffer(record_->buffer());
}

ArchiviQuadro* ArchivioQuadro::Collegati() {
    if (!principale_ || def_->collegati.empty()) return nullptr;
    // Built at the first request and owned here. Its entries are made with principale false, so
    // they have no linked archives of their own.
    if (!collegati_) collegati_.reset(new ArchiviQuadro(dich_, def_, true));
    return collegati_.get();
}

ArchivioQuadro* ArchiviQuadro::Item(int16_t n) {
    // Results are remembered, a null one included, which is why Chiudi tests each pointer. Entries
    // are held by pointer, so those handed out survive growth of the list.
    for (auto& [numero, a] : voci_)
        if (numero == n) return a.get();
    std::unique_ptr<ArchivioQuadro> a;
    if (collegati_) {
        for (const auto& c : def_->collegati)
            if (c.numero == n) a.reset(new ArchivioQuadro(dich_, def_, c.record, c.filtro, c.inizio, false));
    } else {
        // An empty list makes the quadro's own record entry 0.
        const int record = def_->listaArchivi.empty() ? (n == 0 ? def_->layout : -1)
                                                      : (n >= 0 && n < static_cast<int>(def_->listaArchivi.size())
                                                             ? def_->listaArchivi[static_cast<size_t>(n)]
                                                             : -1);
        std::vector<suite::FiltroRecord> filtro;
        if (n == 0)
            filtro = def_->filtro;
        else if (n < static_cast<int>(def_->filtriArchivi.size()))
            filtro = def_->filtriArchivi[static_cast<size_t>(n)];
        // With a list of two records, n 1 takes the second and n 2 gives -1, hence null. Entry 0
        // alone is marked principal and can hand out linked archives.
        if (record >= 0) a.reset(new ArchivioQuadro(dich_, def_, record, std::move(filtro), 0, n == 0));
    }
    ArchivioQuadro* r = a.get();
    voci_.emplace_back(n, std::move(a));
    return r;
}

int ArchiviQuadro::Count() const {
    // A count, not a range of valid numbers: linked entries are found by their own numero.
    if (collegati_) return static_cast<int>(def_->collegati.size());
    return def_->listaArchivi.empty() ? 1 : static_cast<int>(def_->listaArchivi.size());
}
