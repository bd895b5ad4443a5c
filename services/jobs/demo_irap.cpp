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

bool PosaVersamentiIciDemo(std::string* errore) {
    struct Riga {
        const char* salacc;
        const char* comune;
        const char* descrizione;
        const char* rurale;
        int codice;
        double importo;
        const char* metodo;
    };
    const Riga righe[] = {{"A", "H501", "ROMA", "N", 1, 120.5, "B"},
                          {"S", "H501", "ROMA", "N", 1, 0.75, "F"},
                          {"A", "F205", "MILANO", "N", 2, 1234.0, "B"},
                          {"A", "H501", "ROMA", "S", 3, 40.0, "B"}};
    Pds p;
    if (!p.Load("rd4veicp") || p.ApriArchivio(0) < 0) return Fallito(errore, "Impossibile aprire rd4veicp: " + p.UltimoErrore());
    auto r = p.Record(0);
    for (const auto& g : righe) {
        r->Clear();
        r->Field("ICITIPO").SetValue("A");
        r->Field("ICICOFI").SetValue("RSSMRA80A01H501U");
        r->Field("ICISALACC").SetValue(g.salacc);
        r->Field("ICICODCOM").SetValue(g.comune);
        r->Field("ICIEXRURA").SetValue(g.rurale);
        if (r->Reposition(false) == 0) continue;  // an office's own row stays as it is
        r->Field("ICICODIC").SetValue(g.codice);
        r->Field("ICIDESCOM").SetValue(g.descrizione);
        r->Field(g.salacc[0] == 'A' ? "ICIACCONTO" : "ICISALDO").SetValue(g.importo);
        r->Field("ICIMETSTAMPA").SetValue(g.metodo);
        if (r->Save(1) != 0) return Fallito(errore, "Impossibile scrivere i versamenti ICI dimostrativi");
    }
    return true;
}

}  // namespace lavori
