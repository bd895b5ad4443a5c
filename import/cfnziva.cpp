// The post-import of the VAT return: frontispiece, commitment flags, quadro VA's activity code.
#include <string>
#include <vector>

#include "com/registro.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/routine_interno.h"
#include "import/testo.h"
#include "records/records.h"
#include "services/librerie_altri_modelli.h"

namespace {
// The suite's VAT quadri (an outside procedure's archive: opened, never laid here).
constexpr const char* kArchivioQuadriIva = "\\iva\\quadriva";
constexpr const char* kDescrittoreQuadriIva = "IVADAEQU";
}  // namespace

using namespace fnzsc;

cFnzIVA::cFnzIVA() {
    auto metodo = [this](const char* nome, void (cFnzIVA::*m)(Record&)) {
        RegistraPostImportazione(nome, [this, m](std::shared_ptr<Record>& r) {
            if (r) (this->*m)(*r);
        });
    };
    metodo("QuadroFDIVA", &cFnzIVA::QuadroFDIVA);
    metodo("QuadroPREIVA", &cFnzIVA::QuadroPREIVA);
    metodo("QuadroVAIVA", &cFnzIVA::QuadroVAIVA);
    // Quadri VE and VH keep what the file gave.
    RegistraPostImportazione("QuadroVEIVA", [](std::shared_ptr<Record>&) {});
    RegistraPostImportazione("QuadroVHIVA", [](std::shared_ptr<Record>&) {});
}

void cFnzIVA::QuadroFDIVA(Record& r) {
    // No first name: a legal person.
    Imposta(r, "FRDTPERS", Vuoto(r, "FRDNOMEC") ? "G" : "F");
    std::vector<char> b(r.buffer().begin(), r.buffer().end());
    b.push_back('\0');
    WsbInitFD_IVA(b.data(), b.size() - 1, 0, 1);
    r.setBuffer(std::string_view(b.data(), b.size() - 1));
}

void cFnzIVA::QuadroPREIVA(Record& r) {
    ::Field& contr = r.Field("QAFLAGCONTR");
    ::Field& sogg = r.Field("QAFLAGSOGGTRAS");
    const std::string codice = contr.RawValue();
    const std::string trim = codice.substr(0, codice.find_last_not_of(' ') + 1);
    if (trim == "1") {
        contr.SetRawValue("X");
        sogg.SetRawValue(" ");
    } else if (trim == "2") {
        contr.SetRawValue(" ");
        sogg.SetRawValue("X");
    }
}

void cFnzIVA::QuadroVAIVA(Record& imp) {
    FileIsam file;
    try {
        auto* d = Telematico() ? Telematico()->DatiDichiarazione(-1L) : nullptr;
        if (!d || importazione::Trim(d->Regime()) != "Q") return;
        if (Vuoto(imp, "CODATT2004")) return;
        file.Open(FileSottoRadice(kArchivioQuadriIva), 3, 1);
        if (file.Handle() > 0) {
            Pds pds;
            if (pds.Load(kDescrittoreQuadriIva)) {
                std::shared_ptr<Record> da = pds.Record(0);
                da->Attach(file);
                da->Clear();
                Imposta(*da, "QREGIIVA", "Q");
                CopiaTra(imp, *da, "QCODFIS");
                Imposta(*da, "QLETQUAD", "DA");
                CopiaTra(imp, *da, "QTIPOREC");
                if (da->Reposition(false) == 0) {
                    importazione::ScriviValore(da->Field("QDAECATT08"), imp.Field("CODATT2004").Value());
                    da->Save(importazione::ScritturaAggiornata);
                }
            }
        }
    } catch (...) {
        // the method traps its own errors: what was written stays, nothing is reported
    }
    if (file.Handle() > 0) file.Close();
}
