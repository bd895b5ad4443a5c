// The post-import of the group-consolidation return: each NX, NF and MF row names a company of
// the group (or the consolidating company through its flag); the company enters the list of
// consolidated companies of the consolidating company's company return, and a row of section
// "L" of quadro NX switches that return's manual calculation on.
#include <string>

#include "com/registro.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/fnzsc_ritorno.h"
#include "import/routine_interno.h"
#include "import/testo.h"
#include "records/records.h"
#include "ret/archivi_quadro.h"

using namespace fnzsc;

namespace {

constexpr const char* kDizionario = "760.dic";
constexpr const char* kQuadroConsolidate = "CNM_AC";
constexpr const char* kQuadroNX = "CNM_NX10";
constexpr std::size_t kChiaveDichiarante = 17;

struct Chiusura {
    ArchivioQuadro* a;
    ~Chiusura() {
        if (a) a->Chiudi();
    }
};

// The flag's row: the consolidating company's own tax code when the flag says so.
void CodiceDaFlag(Record& r, const char* flag, const char* campo) {
    if (Testo(r, flag) == "X") importazione::ScriviValore(r.Field(campo), r.Field("CNMCODFIS").Value());
}

}  // namespace

cFnzCNM::cFnzCNM() {
    RegistraPostImportazione("QuadroNXCNM", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroNXCNM(*r);
    });
    RegistraPostImportazione("QuadroNF1QOV", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroNF1QOV(*r);
    });
    RegistraPostImportazione("QuadroMF1CNM", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroMF1CNM(*r);
    });
}

void cFnzCNM::QuadroNXCNM(Record& r) {
    CodiceDaFlag(r, "NXCONSOLIDANTE", "NXCFAZIENDA");
    sbRegistraSocietaConsolidata(Testo(r, "NXCFAZIENDA"), Testo(r, "CNMCODFIS"));
    if (Testo(r, "CNMTRSEZ") == "L") sbImpostaCalcoloManualeNX(Testo(r, "CNMCODFIS"));
}

void cFnzCNM::QuadroNF1QOV(Record& r) {
    if (Testo(r, "NFPERDILL") == "1") Imposta(r, "NFPERDILL", "X");
    CodiceDaFlag(r, "NFCONSOLIDANTE", "NFCFCONSOLIDATA");
    sbRegistraSocietaConsolidata(Testo(r, "NFCFCONSOLIDATA"), Testo(r, "CNMCODFIS"));
}

void cFnzCNM::QuadroMF1CNM(Record& r) {
    CodiceDaFlag(r, "CNMMFCHKCON", "CNMMFCOFIDI");
    sbRegistraSocietaConsolidata(Testo(r, "CNMMFCOFIDI"), Testo(r, "CNMCODFIS"));
}

void cFnzCNM::sbRegistraSocietaConsolidata(const std::string& societa, const std::string& dichiarante) {
    if (importazione::Trim(societa).empty()) return;
    try {
        RitornoProprio rit(kDizionario, dichiarante);
        if (!rit.Trovato()) return;
        DescrittoreQuadro* q = rit.Quadro(kQuadroConsolidate);
        ArchivioQuadro* a = q ? q->Archivi().Item(0) : nullptr;
        if (!a) return;
        // 3. Is the company listed, and the last element number.
        bool trovata = false;
        int16_t ultimo = 0;
        a->Impostazione = 1;
        if (a->Apri(1, 1, 1, 1)) {
            Chiusura c{a};
            if (a->Stato() == ArchivioQuadro::StatoCorrente) {
                const std::string chiave = a->Record()->buffer().substr(0, kChiaveDichiarante);
                for (;;) {
                    Record& r = *a->Record();
                    if (importazione::Trim(Testo(r, "ACCFCONSOLIDATA")) == importazione::Trim(societa)) trovata = true;
                    ultimo = static_cast<int16_t>(r.Field("CNMNUMELE").Intero());
                    if (r.MoveNext() != 0 || r.buffer().compare(0, kChiaveDichiarante, chiave) != 0) break;
                }
            }
        }
        if (trovata) return;
        // 5. A new row of the list.
        a->Impostazione = 1;
        if (!a->Apri(3, 1, 1, 1)) return;
        Chiusura c{a};
        a->NuovoRecord();
        a->Campo("CNMCODIC").SetValue(static_cast<long long>(rit.Ritorno().Dichiarante().CodiceAzienda()));
        a->Campo("CNMNUMELE").SetValue(static_cast<long long>(ultimo + 1));
        importazione::ScriviTesto(a->Campo("ACCFCONSOLIDATA"), societa);
        importazione::ScriviTesto(a->Campo("ACSOCENTCONS"),
                                  importazione::Trim(societa) == importazione::Trim(dichiarante) ? "X" : "");
        a->Scrivi();
    } catch (...) {
        // a row already written stays; nothing is reported
    }
}

void cFnzCNM::sbImpostaCalcoloManualeNX(const std::string& dichiarante) {
    try {
        RitornoProprio rit(kDizionario, dichiarante);
        if (!rit.Trovato()) return;
        DescrittoreQuadro* q = rit.Quadro(kQuadroNX);
        ArchivioQuadro* a0 = q ? q->Archivi().Item(0) : nullptr;
        if (!a0 || !a0->Apri(3, 1, 1, 1)) return;
        Chiusura c0{a0};
        ArchivioQuadro* a1 = q->Archivi().Item(1);
        if (!a1) return;
        a1->Impostazione = 1;
        if (!a1->Apri(3, 1, 1, 1)) return;
        Chiusura c1{a1};
        if (a1->Stato() == ArchivioQuadro::StatoNessuno) {
            a1->NuovoRecord();
            importazione::ScriviTesto(a1->Campo("NXCALCMAN"), "S");
            a1->Scrivi();
        }
    } catch (...) {
        // nothing is reported
    }
}
