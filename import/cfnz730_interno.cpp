#include "import/cfnz730_interno.h"

#include "base/errore.h"
#include "import/interno.h"
#include "import/stato.h"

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

ArchivioPasso::ArchivioPasso(std::string_view nome, bool scrittura) {
    const std::string* percorso = nullptr;
    try {
        percorso = &importazione::PercorsoArchivioTenuto(nome);
    } catch (const Errore&) {
        // a name outside the data root opens nothing: the step that needs it is skipped
        return;
    }
    file_.emplace();
    if (!file_->Open(*percorso, scrittura ? 3 : 1, 1)) file_.reset();
}

ArchivioPasso::~ArchivioPasso() { Chiudi(); }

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
