// Deleting the element shown by a main panel of many elements: the quadri whose dictionary entry
// gives an archive list (the element and its linked records in one archive, "ListaArchivi").
#include <algorithm>
#include <cstring>
#include <set>

#include "host.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace {

constexpr const char* kDomandaCancellaElemento = "Si desidera cancellare l'elemento visualizzato?";

// Whether the record `r` belongs with the element `e`: equal in every byte of the primary key
// but the section byte at `sezione`.
bool StessoElemento(const std::string& r, const std::string& e, const IndiceIsam& chiave, int sezione) {
    for (const auto& s : chiave.segmenti) {
        if (s.inizio <= sezione && sezione < s.inizio + s.lunghezza) continue;
        const auto da = static_cast<std::size_t>(s.inizio), n = static_cast<std::size_t>(s.lunghezza);
        if (r.size() < da + n || e.size() < da + n || r.compare(da, n, e, da, n) != 0) return false;
    }
    return true;
}

// The archive of a quadro to delete from, opened through the quadro's descriptor: its handle, its
// definition (with a primary key) and a record of the quadro's layout on it, by the primary key.
struct ArchivioDaCancellare {
    Pds pds;
    int handle = -1;
    const DefinizioneArchivio* definizione = nullptr;
    std::shared_ptr<Record> record;
};

// False when the descriptor does not load or the archive is not open or has no key.
bool ApriDaCancellare(DescrittoreQuadro& q, ArchivioDaCancellare& a) {
    const auto& def = q.Definizione();
    if (!a.pds.Load(q.NomeDescrittore()) || a.pds.Handle(def.archivio) < 0) return false;
    a.handle = a.pds.Handle(def.archivio);
    a.definizione = isam::Definizione(a.handle);
    if (!a.definizione || a.definizione->indici.empty()) return false;
    a.record = a.pds.Record(def.layout);
    a.record->fdArchivio(a.handle);
    a.record->SetKey(0);
    return true;
}

// Every record of the quadro's archive in key order, read through the archive's second handle so
// that the first keeps its place; the walk stops when `f` returns false.
template <typename F>
void PerOgniRecord(ArchivioDaCancellare& a, int archivio, F f) {
    std::string r(static_cast<std::size_t>(a.definizione->lunghezzaRecord), ' ');
    const int scansione = a.pds.SecondoHandle(archivio);
    if (scansione >= 0 && isamkey(scansione, 0) == 0)
        for (int s = isamrf(scansione, r.data(), 0); s == 0; s = isamrn(scansione, r.data(), 0))
            if (!f(r)) return;
}

void ErroreCancellazione(const std::string& titolo) {
    MostraMessaggio(std::string("Errore nella cancellazione dell'elemento: ") + isam::DescrizioneErrore(get_iserrno()),
                    Pulsanti::OK, Icona::Critico, titolo);
}

}  // namespace

bool HostQuadro::ElementiConArchivi() const {
    DescrittoreQuadro* q = dichiarazione_ ? dichiarazione_->TrovaQuadro(chiave_) : nullptr;
    if (!q || !pannello_ || !q->Definizione().multiplo || q->Definizione().listaArchivi.empty()) return false;
    return pannello_->HaMembro("DopoCancellazione", Oggetto::TipoChiamata::Metodo) ||
           pannello_->HaMembro("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo);
}

bool HostQuadro::CancellaElementoPrincipale() {
    DescrittoreQuadro* q = dichiarazione_ ? dichiarazione_->TrovaQuadro(chiave_) : nullptr;
    auto rk = reckey();
    if (!q || !rk || q->Definizione().filtro.empty()) return false;
    const auto& def = q->Definizione();
    if (MostraMessaggio(kDomandaCancellaElemento, Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) != vbYes) return false;
    ArchivioDaCancellare archivio;
    if (!ApriDaCancellare(*q, archivio)) return false;
    const int h = archivio.handle;
    const DefinizioneArchivio* da = archivio.definizione;
    // The element: the key record with the quadro's fixed bytes.
    auto el = archivio.record;
    std::string img = rk->buffer();
    img.resize(std::max(img.size(), el->buffer().size()), ' ');
    for (const auto& f : def.filtro)
        if (f.offset > 0 && img.size() >= static_cast<std::size_t>(f.offset) + f.testo.size())
            img.replace(static_cast<std::size_t>(f.offset), f.testo.size(), f.testo);
    el->setBuffer(img);
    // An element never stored has nothing to delete.
    if (el->Leggi(false) != 0) return false;
    const std::string cancellato = el->buffer();
    const int sezione = def.filtro.front().offset;
    // The section letters of the other quadri kept in the same archive (the company's TN1 record)
    // are not the element's.
    std::set<char> altrui{cancellato[static_cast<std::size_t>(sezione)]};
    for (const auto& a : dichiarazione_->Quadri())
        if (a.get() != q && a->NomeDescrittore() == q->NomeDescrittore())
            for (const auto& f : a->Definizione().filtro)
                if (f.offset == sezione && !f.testo.empty()) altrui.insert(f.testo[0]);
    // The element's own records of other sections: its linked records.
    std::vector<std::string> collegati;
    PerOgniRecord(archivio, def.archivio, [&](const std::string& r) {
        if (!altrui.count(r[static_cast<std::size_t>(sezione)]) && StessoElemento(r, cancellato, da->indici.front(), sezione))
            collegati.push_back(r);
        return true;
    });
    // One batch: the element and its linked records go together or not at all.
    isam::Lotto lotto(h);
    bool ok = lotto.Aperto();
    ok = ok && el->Delete() == 0;
    for (const auto& c : collegati) ok = ok && isamdr(h, c.data()) == 0;
    ok = lotto.Concludi(ok);
    if (!ok) {
        ErroreCancellazione(Titolo());
        return false;
    }
    // The panel's after-deletion routine, then the element that takes the deleted one's place:
    // the lowest remaining number, or a new one under the same number.
    DopoCancellazionePannello(cancellato);
    const std::string macro = def.macroNumElementi.empty() ? "QUNUQUA" : def.macroNumElementi;
    long long primo = -1;
    if (::Field* f = el->Fields().Trova(macro)) {
        // The first record from the start of the element's range (number 0) on, when it is an
        // element of the same key.
        el->setBuffer(cancellato);
        f->SetValue(0);
        if (el->Requery() == 0 && StessoElemento(el->buffer(), cancellato, da->indici.front(), f->Start()))
            primo = f->Intero();
    }
    if (auto* f = rk->Fields().Trova(macro)) f->SetValue(primo > 0 ? primo : rk->Field(macro).Intero());
    if (pannello_->HaMembro("CaricaElemento", Oggetto::TipoChiamata::Metodo)) {
        Oggetto::Argomenti b;
        pannello_->Chiama("CaricaElemento", Oggetto::TipoChiamata::Metodo, b);
    }
    return true;
}

void HostQuadro::DopoCancellazionePannello(const std::string& cancellato) {
    Oggetto::Argomenti a;
    if (pannello_->HaMembro("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo)) {
        a.push_back(Variante(std::vector<Variante>{Variante(cancellato), Variante(chiave_)}));
        pannello_->Chiama("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo, a);
    } else {
        a.push_back(Variante(cancellato));
        pannello_->Chiama("DopoCancellazione", Oggetto::TipoChiamata::Metodo, a);
    }
}

bool HostQuadro::QuadroConCancellazione() const {
    DescrittoreQuadro* q = dichiarazione_ ? dichiarazione_->TrovaQuadro(chiave_) : nullptr;
    if (!q || !pannello_ || q->Definizione().multiplo || q->Definizione().filtro.empty()) return false;
    return pannello_->HaMembro("DopoCancellazione", Oggetto::TipoChiamata::Metodo) ||
           pannello_->HaMembro("DopoCancellazioneConChiave", Oggetto::TipoChiamata::Metodo);
}

bool HostQuadro::CancellaQuadroPrincipale() {
    DescrittoreQuadro* q = dichiarazione_ ? dichiarazione_->TrovaQuadro(chiave_) : nullptr;
    if (!q) return false;
    const auto& def = q->Definizione();
    if (MostraMessaggio(kDomandaCancellaElemento, Pulsanti::SiNo, Icona::Domanda, Titolo(), 1) != vbYes) return false;
    ArchivioDaCancellare archivio;
    if (!ApriDaCancellare(*q, archivio)) return false;
    auto rec = archivio.record;
    // The quadro's own record: record type "A", the declarant's tax code and the quadro's fixed
    // bytes. The records of its sections (other fixed bytes) and those of other types (an
    // extension record) are not it.
    const std::string cf = dichiarazione_->Dichiarante().CodiceFiscale();
    const ::Field* fcf = rec->Fields().Trova("QQCOFI");
    auto eQuadro = [&](const std::string& r) {
        if (r.empty() || r[0] != 'A') return false;
        for (const auto& f : def.filtro)
            if (f.offset < 0 || r.size() < static_cast<std::size_t>(f.offset) + f.testo.size() ||
                r.compare(static_cast<std::size_t>(f.offset), f.testo.size(), f.testo) != 0)
                return false;
        if (!fcf) return true;
        std::string c = r.substr(static_cast<std::size_t>(fcf->Start()), static_cast<std::size_t>(fcf->Length()));
        while (!c.empty() && (c.back() == ' ' || c.back() == '\0')) c.pop_back();
        return c == cf;
    };
    std::string trovato;
    PerOgniRecord(archivio, def.archivio, [&](const std::string& r) {
        if (!eQuadro(r)) return true;
        trovato = r;
        return false;
    });
    // A quadro never stored has nothing to delete.
    if (trovato.empty()) return false;
    rec->setBuffer(trovato);
    if (rec->Leggi(false) != 0) return false;
    const std::string cancellato = rec->buffer();
    if (rec->Delete() != 0) {
        ErroreCancellazione(Titolo());
        return false;
    }
    // The panel's after-deletion routine; then the panel starts a new record of the quadro.
    DopoCancellazionePannello(cancellato);
    return pannello_->Execute("NEW", false);
}

}  // namespace suite::ui
