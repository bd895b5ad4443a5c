#include "import/dispatcher.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "base/come.h"
#include "com/registro.h"
#include "import/errori.h"
#include "import/stato.h"
#include "import/testo.h"

using namespace importazione;

namespace {

struct VoceTag {
    const char* tag;
    const char* classe;
};
// The post-import classes, by the class part of the map's text compared in lower case.
constexpr VoceTag kClassiPostImportazione[] = {
    {.tag = "cfnz770", .classe = "cFnz770"},   {.tag = "cfnzcn", .classe = "cFnzCNM"},
    {.tag = "cfnzenc", .classe = "cFnzENC"},   {.tag = "cfnziva", .classe = "cFnzIVA"},
    {.tag = "cfnzqov", .classe = "cFnzQOV"},   {.tag = "cfnzusc", .classe = "cFnzUSC"},
    {.tag = "cfnzusp", .classe = "cFnzUSP"},   {.tag = "cfunziri", .classe = "cFunzIRI"},
    {.tag = "cfnzira", .classe = "cFnzIRA"},   {.tag = "cfnz730", .classe = "cFnz730"},
    {.tag = "cfnzdel", .classe = "cFnzDEL"},
};

std::string Minuscolo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// A post-import text split into the tag, the method and the class of the tag. A run hands the
// same few texts over and over (one per archive of the map, for every record, the archives of a
// declaration taking turns), so the texts split are kept, by text; a text that cannot be split
// raises its error every time, as it is not kept.
struct TestoDiviso {
    TestoDiviso(std::string testo_, std::string t, std::string m)
        : testo(std::move(testo_)),
          tag(std::move(t)),
          metodo(std::move(m)),
          classe(ClassePerTag(tag)),
          progId(PrefissoProgId + classe),
          chiamaMetodo(metodo, Oggetto::TipoChiamata::Metodo) {}
    std::string testo, tag, metodo, classe, progId;
    // The members the line calls, looked up once for the objects of its class (com/oggetto.h).
    Oggetto::MembroCercato inizializza{"InitializeClass", Oggetto::TipoChiamata::Metodo};
    Oggetto::MembroCercato scriviNumero{"NumArchivio", Oggetto::TipoChiamata::Scrivi};
    Oggetto::MembroCercato chiamaMetodo;
    Oggetto::MembroCercato leggiNumero{"NumArchivio", Oggetto::TipoChiamata::Leggi};
};
constexpr size_t kMassimiTestiDivisi = 256;

// Shared with the caller: a member that runs may start another text through the same dispatcher
// code, and so drop the texts kept. The text split last is asked first: the records of an
// archive come in a row, each with the same text.
std::shared_ptr<TestoDiviso> DividiTesto(const std::string& testo) {
    struct Divisi {
        std::unordered_map<std::string, std::shared_ptr<TestoDiviso>> perTesto;
        std::shared_ptr<TestoDiviso> ultimo;
    };
    thread_local Divisi divisi;
    if (divisi.ultimo && divisi.ultimo->testo == testo) return divisi.ultimo;
    if (auto it = divisi.perTesto.find(testo); it != divisi.perTesto.end()) return divisi.ultimo = it->second;
    const std::vector<std::string> parti = Dividi(testo, '.');
    auto diviso = std::make_shared<TestoDiviso>(testo, Minuscolo(Parte(parti, 0)), Parte(parti, 1));
    if (divisi.perTesto.size() >= kMassimiTestiDivisi) divisi.perTesto.clear();
    divisi.perTesto.emplace(testo, diviso);
    return divisi.ultimo = diviso;
}

// The holder of the record handed to a post-import method, kept by the thread for the next call
// while nothing else keeps it (a holder a member kept is left to it as the call left it); between
// calls it holds no record.
std::shared_ptr<OggettoRecord>& ContenitoreDelFilo() {
    thread_local std::shared_ptr<OggettoRecord> contenitore;
    return contenitore;
}

std::shared_ptr<Oggetto> ContenitoreDi(const std::shared_ptr<::Record>& record) {
    auto& c = ContenitoreDelFilo();
    if (c && c.use_count() == 1) c->record = record;
    else c = std::make_shared<OggettoRecord>(record);
    return c;
}

// After the call, when its argument is gone.
void LasciaContenitore() {
    auto& c = ContenitoreDelFilo();
    if (c && c.use_count() == 1) c->record.reset();
    else c.reset();
}

}  // namespace

ClassePostImportazione::ClassePostImportazione() {
    RegistraMetodo("InitializeClass", [this](Argomenti& a) {
        telematico_ = Argomento(a, 0).RiferimentoCome<FileTelematico>();
        return Variante();
    });
}

void ClassePostImportazione::RegistraPostImportazione(std::string_view nome,
                                                      std::function<void(std::shared_ptr<::Record>&)> f) {
    RegistraMetodo(nome, [f = std::move(f)](Argomenti& a) {
        auto contenitore = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (!contenitore) return Variante();
        std::shared_ptr<::Record> r = contenitore->record;
        f(r);
        // A record put in place of the one given travels back as a new reference.
        if (r != contenitore->record) a[0] = Variante(std::make_shared<OggettoRecord>(r));
        return Variante();
    });
}

ClassePostImportazione::TabellaPostImportazione::TabellaPostImportazione() {
    // as the per-object constructor registers it
    RegistraMetodo("InitializeClass", [](Oggetto& o, Argomenti& a) {
        static_cast<ClassePostImportazione&>(o).telematico_ = Argomento(a, 0).RiferimentoCome<FileTelematico>();
        return Variante();
    });
}

void ClassePostImportazione::TabellaPostImportazione::Aggiungi(
    std::string_view nome, std::function<void(Oggetto&, std::shared_ptr<::Record>&)> f) {
    // the same body as RegistraPostImportazione's, on the object the call reaches
    RegistraMetodo(nome, [f = std::move(f)](Oggetto& o, Argomenti& a) {
        auto contenitore = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (!contenitore) return Variante();
        std::shared_ptr<::Record> r = contenitore->record;
        f(o, r);
        if (r != contenitore->record) a[0] = Variante(std::make_shared<OggettoRecord>(r));
        return Variante();
    });
}

namespace {

// The argument list of a call by name, taken from the lists of the thread that earlier calls
// gave back with their room: every post-import call passes one argument, and a list of its own
// for each would go to the heap and back three times a record. A call made while another runs
// takes another list.
class ListaArgomenti {
public:
    ListaArgomenti() {
        auto& libere = Libere();
        if (!libere.empty()) {
            a_ = std::move(libere.back());
            libere.pop_back();
        }
    }
    ~ListaArgomenti() {
        // emptied here, where the list of a call would have gone with what it held
        a_.clear();
        auto& libere = Libere();
        if (libere.size() < kMassime) libere.push_back(std::move(a_));  // within the room reserved
    }
    ListaArgomenti(const ListaArgomenti&) = delete;
    ListaArgomenti& operator=(const ListaArgomenti&) = delete;
    Oggetto::Argomenti& operator*() { return a_; }

private:
    static constexpr size_t kMassime = 16;
    static std::vector<Oggetto::Argomenti>& Libere() {
        thread_local std::vector<Oggetto::Argomenti> libere = [] {
            std::vector<Oggetto::Argomenti> v;
            v.reserve(kMassime);
            return v;
        }();
        return libere;
    }
    Oggetto::Argomenti a_;
};

// fnChiamaPerNome of the member that `chiama(oggetto, argomenti, risultato)` finds and runs, as
// Oggetto::ChiamaSeMembro does.
template <class Chiama>
Variante ChiamaIgnorandoErrori(const std::shared_ptr<Oggetto>& oggetto, Variante& argomento, Chiama&& chiama) {
    ListaArgomenti lista;
    Oggetto::Argomenti& a = *lista;
    if (!argomento.EVuoto()) a.push_back(argomento);
    try {
        // A member the class lacks (most classes have no NumArchivio) would fail like any other
        // error and be ignored: it is passed over without raising that error, which costs more
        // than many a post-import member.
        Variante r;
        if (!oggetto || !chiama(*oggetto, a, r)) return {};
        if (!a.empty()) argomento = std::move(a[0]);
        return r;
    } catch (...) {
        // the call by name of the post-import classes ignores every error of the callee; what it
        // left in the argument still reaches the caller
        if (!a.empty()) argomento = std::move(a[0]);
        return {};
    }
}

// fnChiamaPerNome of a member kept by the caller.
Variante ChiamaPerNome(const std::shared_ptr<Oggetto>& oggetto, Oggetto::MembroCercato& membro, Variante& argomento) {
    return ChiamaIgnorandoErrori(oggetto, argomento, [&membro](Oggetto& o, Oggetto::Argomenti& a, Variante& r) {
        return o.ChiamaSeMembro(membro, a, r);
    });
}

}  // namespace

Variante fnChiamaPerNome(const std::shared_ptr<Oggetto>& oggetto, std::string_view membro, Oggetto::TipoChiamata tipo,
                         Variante& argomento) {
    return ChiamaIgnorandoErrori(oggetto, argomento, [&](Oggetto& o, Oggetto::Argomenti& a, Variante& r) {
        return o.ChiamaSeMembro(membro, tipo, a, r);
    });
}

std::string ClassePerTag(std::string_view tag) {
    for (const auto& v : kClassiPostImportazione)
        if (tag == v.tag) return v.classe;
    return {};
}

namespace {

// The dispatcher's members, filled once: a dispatcher is created for every run.
const Oggetto::TabellaMembri& TabellaGestFunzioni() {
    static const Oggetto::TabellaMembri tabella = [] {
        Oggetto::TabellaMembri t;
        t.RegistraMetodo("Elabora", [](Oggetto& o, Oggetto::Argomenti&) {
            static_cast<CGestFunzioni&>(o).Elabora();
            return Variante();
        });
        t.RegistraLettura("NumArchivio", [](Oggetto& o) {
            return Variante(static_cast<int>(static_cast<CGestFunzioni&>(o).NumArchivio()));
        });
        return t;
    }();
    return tabella;
}

}  // namespace

CGestFunzioni::CGestFunzioni() { UsaTabella(TabellaGestFunzioni()); }

void CGestFunzioni::Elabora() {
    numArchivio_ = 0;
    auto& s = ModContr::Stato();
    auto& archivio = s.ArchivioCorrente;
    const std::shared_ptr<TestoDiviso> diviso = DividiTesto(archivio.FunzionePostImportazione);
    const std::string& tag = diviso->tag;
    const std::string& classe = diviso->classe;

    // 3. A class named anew gets a fresh instance, given the telematic-file object.
    if (tag != tagPrecedente_) {
        if (!classe.empty()) {
            istanze_.erase(tag);
            auto istanza = suite::CreaOggetto(diviso->progId);
            istanze_[tag] = istanza;
            istanzaCorrente_ = istanza;
            Variante telematico = s.FileTelematico ? Variante(std::shared_ptr<Oggetto>(s.FileTelematico)) : Variante::Niente();
            ChiamaPerNome(istanza, diviso->inizializza, telematico);
            if (telematico.EOggetto())
                if (auto f = std::dynamic_pointer_cast<FileTelematico>(telematico.Riferimento())) s.FileTelematico = f;
        }
        tagPrecedente_ = tag;
    }
    if (classe.empty()) return;
    // Held for the call: a member may run another text through this dispatcher meanwhile.
    const std::shared_ptr<Oggetto> istanza = istanzaCorrente_;

    // 5. - 7. The method on the record, and the archive it asks for.
    Variante zero(0);
    ChiamaPerNome(istanza, diviso->scriviNumero, zero);
    {
        struct Lascia {
            ~Lascia() { LasciaContenitore(); }
        } lascia;
        Variante record(ContenitoreDi(archivio.Record));
        ChiamaPerNome(istanza, diviso->chiamaMetodo, record);
        if (record.EOggetto()) {
            const std::shared_ptr<Oggetto> dato = record.Riferimento();
            auto r = suite::Come<OggettoRecord>(dato);
            if (r && r->record) archivio.Record = r->record;
        }
    }
    Variante vuoto;
    const Variante numero = ChiamaPerNome(istanza, diviso->leggiNumero, vuoto);
    try {
        numArchivio_ = numero.EVuoto() ? 0 : static_cast<int16_t>(std::trunc(numero.Doppio()));
    } catch (const Errore&) {
        // a value that is no number asks for no archive
        numArchivio_ = 0;
    }
}
