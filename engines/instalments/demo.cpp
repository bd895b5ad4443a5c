#include "engines/instalments/demo.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "base/radice_temporanea.h"
#include "isam/isam.h"
#include "records/records.h"

namespace rat02 {

namespace {

// Payments at the end of the month (not VAT holders) and on the 16th (VAT holders), moved to the
// next working day; interest at 0.33 percent a month from the first payment.
const TabellaRateDemo kTabelle[] = {
    {1, "Non titolari di partita IVA - dal 30/06/2023", 'N',
     {"20230630", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.33", "0.66", "0.99", "1.32", "1.65"}},
    {2, "Non titolari di partita IVA - dal 31/07/2023 (+0,40%)", 'S',
     {"20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.33", "0.66", "0.99", "1.32"}},
    {3, "Titolari di partita IVA - dal 30/06/2023", 'N',
     {"20230630", "20230717", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17", "1.50"}},
    {4, "Titolari di partita IVA - dal 31/07/2023 (+0,40%)", 'S',
     {"20230731", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17"}},
    {5, "Proroga - non titolari di partita IVA - dal 20/07/2023", 'N',
     {"20230720", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.12", "0.45", "0.78", "1.11", "1.44"}},
    {6, "Proroga - non titolari di partita IVA - dal 21/08/2023 (+0,40%)", 'S',
     {"20230821", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.11", "0.44", "0.77", "1.10"}},
    {7, "Proroga - titolari di partita IVA - dal 20/07/2023", 'N',
     {"20230720", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.26", "0.59", "0.92", "1.25"}},
    {8, "Proroga - titolari di partita IVA - dal 21/08/2023 (+0,40%)", 'S',
     {"20230821", "20230918", "20231016", "20231116"},
     {"0", "0.31", "0.64", "0.97"}},
    {11, "Versamento in unica soluzione entro il 30/06/2023", 'N', {"20230630"}, {"0"}},
    {12, "Versamento in unica soluzione entro il 31/07/2023 (+0,40%)", 'S', {"20230731"}, {"0"}},
    {20, "Eredi - versamenti prorogati di sei mesi", 'N', {"20240102"}, {"0"}},
    {21, "Non titolari di partita IVA - dal 30/06/2023, rate al 16", 'N',
     {"20230630", "20230717", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17", "1.50"}},
    {22, "Non titolari di partita IVA - dal 31/07/2023 (+0,40%), rate al 16", 'S',
     {"20230731", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17"}},
    {23, "Titolari di partita IVA - dal 30/06/2023, rate a fine mese", 'N',
     {"20230630", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.33", "0.66", "0.99", "1.32", "1.65"}},
    {24, "Titolari di partita IVA - dal 31/07/2023 (+0,40%), rate a fine mese", 'S',
     {"20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.33", "0.66", "0.99", "1.32"}},
    {25, "Proroga - non titolari di partita IVA - dal 20/07/2023, rate al 16", 'N',
     {"20230720", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.26", "0.59", "0.92", "1.25"}},
    {26, "Proroga - titolari di partita IVA - dal 20/07/2023, rate a fine mese", 'N',
     {"20230720", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.12", "0.45", "0.78", "1.11", "1.44"}},
};

// Balances and first advances of three demo declarants (debt lines of services/servizirate.h).
const DebitoDemo kDebiti[] = {
    {"RSSMRA80A01H501U", 2, "1250.00"}, {"RSSMRA80A01H501U", 4, "180.50"},
    {"RSSMRA80A01H501U", 5, "95.20"},   {"RSSMRA80A01H501U", 62, "800.00"},
    {"BNCLRA82C45F205Z", 1, "500.00"},  {"BNCLRA82C45F205Z", 2, "2000.00"},
    {"BNCLRA82C45F205Z", 44, "1200.00"}, {"BNCLRA82C45F205Z", 64, "900.00"},
    {"VRDGPP75M10L219I", 9, "300.00"},  {"VRDGPP75M10L219I", 63, "150.00"},
};

bool Fallito(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

bool Scrivi(Record& r, const char* archivio, std::string* errore) {
    if (r.Save(1) == 0) return true;
    return Fallito(errore, std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + archivio);
}

bool PosaTabelle(std::string* errore) {
    Pds p;
    if (!p.Load("rd4tabrx") || p.ApriArchivio(0) < 0)
        return Fallito(errore, "Impossibile aprire rd4tabrx: " + p.UltimoErrore());
    std::string primo(static_cast<size_t>(isam::LunghezzaRecord(p.Handle(0))), ' ');
    if (isamrf(p.Handle(0), primo.data(), 0) == 0) return true;  // the office has its tables
    for (const auto& t : kTabelle) {
        auto r = p.Record(0);
        r->Clear();
        r->Field("TRXTR").SetValue("A");
        r->Field("TRXCODICE").SetValue(t.codice);
        r->Field("TRXDESCR").SetValue(t.descrizione);
        r->Field("TRXMAGG").SetValue(t.maggiorazione);
        for (int k = 0; k < 9 && t.scadenze[k]; ++k) {
            r->Field("TRXDATA" + std::to_string(k + 1)).SetValue(t.scadenze[k]);
            r->Field("TRXPERC" + std::to_string(k + 1)).SetValue(t.percentuali[k]);
        }
        if (!Scrivi(*r, "/usr/diz4/tabrx", errore)) return false;
    }
    return true;
}

bool PosaDebiti(std::string* errore) {
    Pds p;
    if (!p.Load("rd4qrx01") || p.ApriArchivio(0) < 0)
        return Fallito(errore, "Impossibile aprire rd4qrx01: " + p.UltimoErrore());
    std::shared_ptr<Record> r;
    std::string codice;
    bool esiste = false;
    const auto chiudi = [&]() { return !r || esiste || Scrivi(*r, "/usr/diz4/qrx", errore); };
    for (const auto& d : kDebiti) {
        if (codice != d.codiceFiscale) {
            if (!chiudi()) return false;
            codice = d.codiceFiscale;
            r = p.Record(1);
            r->Clear();
            r->Field("QQTR").SetValue("A");
            r->Field("QQCOFI").SetValue(d.codiceFiscale);
            r->Field("QQRTTIPOREC").SetValue("1");
            r->Field("QUNUQUA").SetValue(1);
            std::string k = r->buffer();
            esiste = isamrk(p.Handle(0), k.data(), 0) == 0;
        }
        char campo[32];
        std::snprintf(campo, sizeof campo, "QRXDEBITO_%02d", d.linea);
        r->Field(campo).SetValue(d.importo);
    }
    return chiudi();
}

}  // namespace

const TabellaRateDemo* TabelleRateDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kTabelle));
    return kTabelle;
}

const DebitoDemo* DebitiDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kDebiti));
    return kDebiti;
}

bool PosaDatiRateDemo(const std::filesystem::path& radice, bool demo, std::string* errore) {
    suite::RadiceTemporanea rt(radice);
    if (!PosaTabelle(errore)) return false;
    return !demo || PosaDebiti(errore);
}

}  // namespace rat02
