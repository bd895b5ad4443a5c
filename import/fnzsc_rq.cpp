// Quadro RQ of the company return: the declarant's two section-3 records of "\red6\qrh" that the
// losses and ACE carries of quadro RS need, module 0 marked for manual calculation.
#include <algorithm>
#include <string>

#include "import/fnzsc.h"
#include "import/routine_interno.h"
#include "records/records.h"

using namespace fnzsc;

namespace {

constexpr const char* kFileRQ = "\\red6\\qrh";
constexpr const char* kDescrittoreRQ = "RD6RQ01";
constexpr size_t LunghezzaRecordRQ = 2048;

void Scrivi(Record& r) {
    if (r.Save(importazione::ScritturaAggiornata) != 0) throw Errore(r.Iserrno(), "Impossibile scrivere il quadro RQ");
}

}  // namespace

void cFnzUSC::sbAggiornaRecordRQ(Record& oRecord, int handle, bool aggiorna, std::string_view tipo) {
    const Contesto c = Ctx();
    // 1. The caller's file, or one of the procedure's own, closed at its end.
    FileIsam proprio;
    if (handle == -1) {
        proprio.Open(FileSottoRadice(kFileRQ), 3, 1);
        if (proprio.Handle() <= 0) return;
        handle = proprio.Handle();
    }
    Pds pds;
    if (!pds.Load(kDescrittoreRQ)) return;
    std::shared_ptr<Record> r = pds.Record(0);
    r->fdArchivio(handle);
    r->Clear();
    const std::string vuoto = r->buffer();
    const std::string cf = c.CodiceFiscaleAnagrafico();
    const long codice = c.CodiceDitta();
    auto chiave = [&](int modulo) {
        Imposta(*r, "QQTR", "A");
        Imposta(*r, "QQCOFI", cf);
        Imposta(*r, "QRHTRSEZ", "3");
        ImpostaIntero(*r, "QUNUQUA", modulo);
        ImpostaIntero(*r, "QRHCODIC", codice);
    };
    // 3. - 5. Module 0: the key and the definitive flag when new; the manual switch always.
    chiave(0);
    Imposta(*r, "QRQDEFINI", FlagDefinitivo());
    if (r->Reposition(false) != 0) {
        r->Clear();
        chiave(0);
        Imposta(*r, "QRQDEFINI", FlagDefinitivo());
    } else if (!aggiorna) {
        return;
    }
    Imposta(*r, "QRQCALMAN", "S");
    if (tipo == "ACE") importazione::ScriviValore(r->Field("QRQ2RSART84"), oRecord.Field("QA2_CMB_ART84").Value());
    Scrivi(*r);
    // 6. - 7. Module 1: added with its key only when missing.
    std::string b = vuoto;
    if (b.size() > LunghezzaRecordRQ) b.replace(0, std::min(b.size() - LunghezzaRecordRQ, LunghezzaRecordRQ), b.substr(LunghezzaRecordRQ));
    r->setBuffer(b);
    chiave(1);
    if (r->Reposition(false) != 0) {
        r->Clear();
        chiave(1);
        Scrivi(*r);
    }
}
