// The post-import of the health-card expense data (XML road only): the frontispiece from the
// register of declarants, and the expense-document rows handed to the import's expense cache.
#include <array>
#include <string>
#include <utility>

#include "com/registro.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/routine_interno.h"
#include "records/records.h"

using namespace fnzsc;

namespace {

constexpr const char* kDescrittoreFrontespizio = "tssacqte";
constexpr const char* kDescrittoreSpese = "tssqdf01";
constexpr const char* kUnica = "/usr/base/unica";
constexpr const char* kAnagrafica = "/usr/base/anagra";
constexpr const char* kAssistiti = "/usr/tss/tabass";
constexpr int kLayoutAssistiti = 2;

// Imported frontispiece, general record, anagraphic record: the ten fields after the tax code.
struct CampiAnagrafici {
    const char* frontespizio;
    const char* generale;
    const char* anagrafico;
};
constexpr std::array<CampiAnagrafici, 10> kCampi = {{
    {"TSSFDRAGSOC", "AUCOGNO", "ANCOGNO"},
    {"TSSFDNOME", "AUNOME", "ANNOME"},
    {"TSSFDCOMUNENAS", "AULUONA", "ANCOMNAS"},
    {"TSSFDPRONAS", "AUPRONA", "ANPRONAS"},
    {"TSSFDDATANAS", "AUDATNA", "ANDATNAS"},
    {"TSSFDSESSO", "AUSESSO", "ANSESSO"},
    {"TSSFDCOMUNERES", "AULOCFI", "ANCORE"},
    {"TSSFDPRORES", "AUPROFI", "ANPRORE"},
    {"TSSFDCAPRES", "AUCAPFI", "ANCAPRE"},
    {"TSSFDINDIRES", "AUINDFI", "ANINDRE"},
}};

constexpr std::array<const char*, 5> kChiaveRiga = {"DFTIPOREC", "DFANNO", "DFTRSEZ", "DFCODFISC", "DFNUQUA"};

// The import's expense cache, called by name; an import without one fails like a call on
// Nothing.
Variante Cache(std::string_view membro, Oggetto::TipoChiamata tipo, Oggetto::Argomenti a = {}) {
    const std::shared_ptr<Oggetto>& c = importazione::Importazione().Cache;
    if (!c) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    return c->Chiama(membro, tipo, a);
}

void AffidaRiga(Record& r) {
    Cache("BufferLegacy", Oggetto::TipoChiamata::Scrivi, {Variante(r.buffer())});
    Cache("SetDefaultValues", Oggetto::TipoChiamata::Metodo);
}

}  // namespace

cFnzTSS::cFnzTSS() {
    RegistraPostImportazione("Frontespizio", [this](std::shared_ptr<Record>& r) {
        if (r) Frontespizio(*r);
    });
    RegistraPostImportazione("QuadroDF", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroDF(*r);
    });
}

void cFnzTSS::Frontespizio(Record& imp) {
    if (!Vuoto(imp, "TSSFDRAGSOC")) return;
    // 2. - 8. Every file opened here is closed on leaving, an error included.
    Pds pds;
    if (!pds.Load(kDescrittoreFrontespizio)) return;
    FileIsam unica;
    unica.Open(kUnica, 3, 1);
    if (unica.Handle() < 0) return;
    unica.SetKey(1);
    std::shared_ptr<Record> gen = pds.Record(0);
    gen->Attach(unica);
    gen->setBuffer("A");
    importazione::ScriviValore(gen->Field("AUCODFI"), imp.Field("TSSFDCODFIS").Value());
    if (gen->Reposition(false) != 0) return;
    if (Vuoto(*gen, "AUCOGNO")) {
        FileIsam anagra;
        anagra.Open(kAnagrafica, 1, 1);
        if (anagra.Handle() >= 0) {
            std::shared_ptr<Record> an = pds.Record(1);
            an->Attach(anagra);
            importazione::ScriviValore(an->Field("ANCOFI"), imp.Field("TSSFDCODFIS").Value());
            if (an->Reposition(false) == 0) {
                for (const auto& c : kCampi) importazione::ScriviValore(gen->Field(c.generale), an->Field(c.anagrafico).Value());
                gen->Save(importazione::ScritturaAggiornata);
            }
        }
    }
    for (const auto& c : kCampi) importazione::ScriviValore(imp.Field(c.frontespizio), gen->Field(c.generale).Value());
}

void cFnzTSS::QuadroDF(Record& imp) {
    using T = Oggetto::TipoChiamata;
    if (Vuoto(imp, "DFDATAEMISSIONE") && Vuoto(imp, "DFNUMDISPOSITIV") && Vuoto(imp, "DFNUMDOCUMENTO")) {
        // 1. A row that continues the previous document.
        if (Cache("LastElem", T::Leggi).Booleano()) {
            Cache("CurrentElem", T::Metodo, {Cache("Key", T::Leggi), Variante(true)});
            const int32_t chiave = Cache("Key", T::Leggi).Long();
            Cache("AddElem", T::Metodo, {Variante::Mancante(), Variante(chiave)});
            AffidaRiga(imp);
        }
    } else {
        // 2. A new document, and its assisted person in the table.
        Cache("AddElem", T::Metodo);
        AffidaRiga(imp);
        Pds pds;
        if (pds.Load(kDescrittoreSpese)) {
            FileIsam tab;
            tab.Open(kAssistiti, 3, 1);
            if (tab.Handle() >= 0) {
                tab.SetKey(1);
                std::shared_ptr<Record> a = pds.Record(kLayoutAssistiti);
                a->Attach(tab);
                a->SetKey(1);
                importazione::ScriviValore(a->Field("ASSCOFI"), imp.Field("DFCOFIASS").Value());
                if (a->Reposition(false) != 0) {
                    a->SetKey(0);
                    const long codice = a->MoveLast() == 0 ? static_cast<long>(a->Field("ASSCODIC").Intero()) + 1 : 1;
                    a->Clear();
                    ImpostaIntero(*a, "ASSCODIC", codice);
                    importazione::ScriviValore(a->Field("ASSCOFI"), imp.Field("DFCOFIASS").Value());
                    a->Save(importazione::ScritturaAggiornata);
                }
            }
        }
    }
    // 3. A row with no key is not written by the import: the cache keeps it.
    for (const char* c : kChiaveRiga) Svuota(imp, c);
}
