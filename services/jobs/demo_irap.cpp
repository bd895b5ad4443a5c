#include "services/jobs/demo_irap.h"

#include "records/records.h"

namespace lavori {

namespace {

struct CreditoDemo {
    const char* codiceFiscale;
    double credito, compensazione;
};
constexpr CreditoDemo kCrediti[] = {{"NREFNC68T52A944Y", 1000, 1500}, {"VRDGPP75M10L219I", 800, 800}};

bool Fallito(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

// The declarant's record of the section, as it stands (or a new one), with the amount set.
bool Scrivi(Record& r, const char* cf, const char* sezione, const char* campo, double importo) {
    r.Clear();
    r.Field("QRXTIPOREC").SetValue("A");
    r.Field("QRXCODFIS").SetValue(cf);
    r.Field("QRXTIPORECSEZ").SetValue(sezione);
    r.Field("QRXNUMMOD").SetValue(1);
    if (r.Reposition(false) < 0) return false;
    return r.Field(campo).SetValue(importo) && r.Save(1) == 0;
}

}  // namespace

bool PosaCreditiIrapDemo(std::string* errore) {
    Pds p;
    if (!p.Load("RD4QRX02") || p.ApriArchivio(0) < 0) return Fallito(errore, "Impossibile aprire RD4QRX02: " + p.UltimoErrore());
    auto s1 = p.Record(0), s6 = p.Record(5);
    for (const auto& c : kCrediti)
        if (!Scrivi(*s1, c.codiceFiscale, "1", "QRXIMPCRE05", c.credito) ||
            !Scrivi(*s6, c.codiceFiscale, "6", "QRX6CRE06", c.compensazione))
            return Fallito(errore, std::string("Impossibile scrivere il credito IRAP di ") + c.codiceFiscale);
    return true;
}

}  // namespace lavori
