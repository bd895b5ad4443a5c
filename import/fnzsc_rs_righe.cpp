// Quadro RS of the company return, the methods that store rows of their own in the RS file
// "\red6\qa1": the State aid totals per aid code, the foreign patent-box codes of the
// grandfathering section and the consortium withholding pairs.
#include <cmath>
#include <string>

#include "import/fnzsc.h"
#include "import/modimpte.h"
#include "import/routine_interno.h"
#include "records/records.h"

using namespace fnzsc;

namespace {

constexpr const char* kFileRS = "\\red6\\qa1";
constexpr const char* kDescrittoreRS = "RD6QA101";
constexpr int LayoutAiutiStato = 18;
constexpr int LayoutGrandFathering = 19;
constexpr int RecordConsorzi = 5;
// The aid code whose amount stays in the imported record.
constexpr double CodiceAiutoTotale = 999;
constexpr int PrimoCodiceEstero = 4, UltimoCodiceEstero = 7;
constexpr int PrimaCoppiaUlteriore = 2, UltimaCoppia = 4;

// The RS file opened for update on a handle of the method's own; closed when it goes.
struct FileRS {
    FileIsam file;
    FileRS() { file.Open(FileSottoRadice(kFileRS), 3, 1); }
    ~FileRS() {
        if (file.Handle() >= 0) file.Close();
    }
    bool Aperto() const { return file.Handle() > 0; }
};

void Scrivi(Record& r) {
    if (r.Save(importazione::ScritturaAggiornata) != 0)
        throw Errore(r.Iserrno(), "Impossibile scrivere la riga del quadro RS");
}

}  // namespace

void cFnzUSC::QuadroRS_AiutiStato(Record& r) {
    // 1. - 2. The total of code 999 stays in the imported record; no code, no row.
    if (UgualeNumero(r, "QACODICEAIUTO", CodiceAiutoTotale)) {
        Copia(r, "QATOT_AIUTOSPET", "QATOT_A_SPET999");
        return;
    }
    if (Vuoto(r, "QACODICEAIUTO")) return;
    // 3. - 5. The totals row of the code, added or rewritten.
    FileRS f;
    if (!f.Aperto()) return;
    Pds pds;
    if (!pds.Load(kDescrittoreRS)) return;
    std::shared_ptr<Record> riga = pds.Record(LayoutAiutiStato);
    riga->Attach(f.file);
    riga->Clear();
    Imposta(*riga, "QQTR", "T");
    Imposta(*riga, "QQCOFI", Testo(r, "QQCOFI"));
    Imposta(*riga, "QATRSEZ", "F");
    ImpostaIntero(*riga, "QUNUQUA", static_cast<long long>(std::trunc(ValoreNumerico(r, "QACODICEAIUTO"))));
    CopiaTra(r, *riga, "QACODIC");
    importazione::ScriviValore(riga->Field("QAIMP_AIUTOSPET"), r.Field("QATOT_AIUTOSPET").Value());
    Scrivi(*riga);
}

void cFnzUSC::QuadroRS_GrandFathering(std::shared_ptr<Record>& r) {
    if (Ctx().Modulo() == 1) return;
    // 2. - 5. One row per foreign code, numbered by the code's place after the imported number.
    bool qualcuno = false;
    for (int n = PrimoCodiceEstero; n <= UltimoCodiceEstero; ++n)
        qualcuno = qualcuno || !Vuoto(*r, "QA1_COD_EST_PB" + std::to_string(n));
    if (qualcuno) {
        FileRS f;
        Pds pds;
        if (f.Aperto() && pds.Load(kDescrittoreRS)) {
            std::shared_ptr<Record> riga = pds.Record(LayoutGrandFathering);
            riga->Attach(f.file);
            const long long numero = r->Field("QUNUQUA").Intero();
            for (int n = PrimoCodiceEstero; n <= UltimoCodiceEstero; ++n) {
                const std::string codice = "QA1_COD_EST_PB" + std::to_string(n);
                if (Vuoto(*r, codice)) continue;
                riga->Clear();
                Imposta(*riga, "QQTR", "A");
                Imposta(*riga, "QQCOFI", Testo(*r, "QQCOFI"));
                Imposta(*riga, "QATRSEZ", "h");
                ImpostaIntero(*riga, "QUNUQUA", numero + (n - PrimoCodiceEstero));
                CopiaTra(*r, *riga, "QACODIC");
                importazione::ScriviValore(riga->Field("QA1_COD_EST_PB"), r->Field(codice).Value());
                Imposta(*riga, "QA1DESCRSTESPB", ModImpTe::fnDescrizionePaese(Testo(*riga, "QA1_COD_EST_PB")));
                Scrivi(*riga);
            }
        }
    }
    // 6. The imported record is not saved: its module number reads 0 once cleared.
    r->Clear();
}

void cFnzUSC::QuadroRS1_Consorzi(Record& r) {
    // The first pair stays in the imported record, which the import saves under its own number;
    // each further pair becomes a record of its own under the next number that nothing holds, so
    // that no pair takes the place of another or of a stored row.
    Pds pds;
    if (!pds.Load(kDescrittoreRS)) return;
    const int handle = pds.Handle(0);
    if (handle < 1) return;
    std::shared_ptr<Record> lavoro = pds.Record(RecordConsorzi);
    lavoro->fdArchivio(handle);
    long long numero = r.Field("QUNUQUA").Intero();
    for (int k = PrimaCoppiaUlteriore; k <= UltimaCoppia; ++k) {
        const std::string cf = "D7RSCNCODFISC" + std::to_string(k), ritenute = "D7RSCNRITENUTE" + std::to_string(k);
        if (Vuoto(r, cf) && Vuoto(r, ritenute)) continue;
        // The next free number after the imported one and the pairs already stored.
        lavoro->setBuffer(r.buffer());
        do {
            ++numero;
            ImpostaIntero(*lavoro, "QUNUQUA", numero);
        } while (lavoro->Reposition(false) == 0);
        lavoro->setBuffer(r.buffer());
        ImpostaIntero(*lavoro, "QUNUQUA", numero);
        importazione::ScriviValore(lavoro->Field("D7RSCNCODFISC"), r.Field(cf).Value());
        importazione::ScriviValore(lavoro->Field("D7RSCNRITENUTE"), r.Field(ritenute).Value());
        Scrivi(*lavoro);
    }
}
