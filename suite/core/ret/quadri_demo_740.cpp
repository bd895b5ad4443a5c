/*
 * Lays fixed demonstration rows into the base register, then quadro NR, then quadro DI. Each row
 * is a list of field names and texts that takes the same path: clear a record, fill it through
 * Metti, store it through Scrivi. The first failure reported by these steps ends the run, and rows
 * stored before it stay. The NR and DI rows carry the same tax code and code number, which ties
 * them to one declarant.
 */
#include "ret/quadri_demo_740.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/radice_temporanea.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

namespace suite {

namespace {

using Valori = std::vector<std::pair<const char*, std::string>>;

// Zero from Save is success. `archivio` serves the message alone, so each caller must pass the
// path that belongs to its record.
bool Scrivi(Record& r, const char* archivio, std::string* errore) {
    if (r.Save(1) == 0) return true;
    if (errore) *errore = "SCRITTURA: " + std::to_string(r.Iserrno()) + " - " + archivio;
    return false;
}

// Stops at the first refused value with the earlier fields already set, so a caller must not store
// the record after false.
bool Metti(Record& r, const Valori& v, std::string* errore) {
    for (const auto& [campo, valore] : v)
        if (!r.Field(campo).SetValue(valore)) {
            if (errore) *errore = std::string("Valore non valido per ") + campo;
            return false;
        }
    return true;
}

}  // namespace

bool PosaQuadriNRDIDemo(const std::filesystem::path& radice, std::string* errore) {
    // Declared ahead of the Pds objects so that it outlives them: locals are destroyed in reverse
    // order.
    std::optional<RadiceTemporanea> rt;
    if (!radice.empty()) rt.emplace(radice);
    const std::string cf = DichiarantiDemo().front().codiceFiscale;
    const long codice = DichiarantiDemo().front().codice;

    // Two family members in the base register (made from its descriptor when missing), at the
    // places where the NR3 section reads them: surname 16, name 56, municipality and province of
    // birth 189 and 219, date of birth 221.
    {
        Pds registro;
        if (!registro.Load("redanagr") || registro.Handle(0) < 0) {
            if (errore) *errore = "Impossibile aprire /usr/base/anagra: " + registro.UltimoErrore();
            return false;
        }
        const struct {
            const char *cf, *cognome, *nome, *comune, *provincia, *data;
        } familiari[] = {{CfFamiliareDemo1, "ROSSI", "GIULIA", "ROMA", "RM", "20100101"},
                         {CfFamiliareDemo2, "ROSSI", "LUCA", "ROMA", "RM", "20120315"}};
        for (const auto& x : familiari) {
            auto r = registro.Record(0);
            r->Clear();
            if (!Metti(*r, {{"ANCOFI", x.cf}, {"ANCOGNOME", x.cognome}, {"ANNOME", x.nome}, {"ANCAMPO189", x.comune},
                            {"ANCAMPO219", x.provincia}, {"ANDATA", x.data}},
                       errore) ||
                !Scrivi(*r, "/usr/base/anagra", errore))
                return false;
        }
    }

    // Quadro NR: the host record, two modules of row NR5 and one family member.
    Pds nr;
    if (!nr.Load("rd4quanr") || nr.Handle(0) < 0) {
        if (errore) *errore = "Impossibile aprire /usr/diz4/qnr: " + nr.UltimoErrore();
        return false;
    }
    // Fields common to the NR rows; each row adds its own QRTRSEZ and QUNUQUA, giving the pairs
    // 1/0, 2/1, 2/2 and 3/1.
    const Valori chiave = {{"QQTR", "A"}, {"QQCOFI", cf}, {"QRCODIC", std::to_string(codice)},
                           {"NRQSTAMP", "N"}, {"NRQDEFIN", "S"}, {"NRCALMAN", "N"}};
    {
        auto r = nr.Record(0);
        r->Clear();
        Valori v = chiave;
        v.insert(v.end(), {{"QRTRSEZ", "1"}, {"QUNUQUA", "0"}, {"NRTIPOCONT", "1"}, {"NRIANNOESOP", "2021"},
                           {"NRANNOACRES", "2020"}, {"NRASSRESITS", "X"}, {"NRCITITALIAN", "X"},
                           {"NRALTCITCEST3", "029"}, {"NRDESCREST1", "FRANCIA"}});
        if (!Metti(*r, v, errore)) return false;
        // Marks twenty fields, NRNR8N to NRNR27N, where 13 alone takes the other ending: 12 gives
        // NRNR12N, 13 gives NRNR13S.
        for (int n = 8; n <= 27; ++n) r->Field("NRNR" + std::to_string(n) + (n == 13 ? "S" : "N")).SetValue("X");
        if (!Scrivi(*r, "/usr/diz4/qnr", errore)) return false;
    }
    const std::vector<Valori> sezioni = {
        {{"QRTRSEZ", "2"}, {"QUNUQUA", "1"}, {"NR2CODSTAEST1", "071"}, {"NR2CODSTAEST3", "069"}},
        {{"QRTRSEZ", "2"}, {"QUNUQUA", "2"}, {"NR2CODSTAEST3", "031"}},
        {{"QRTRSEZ", "3"}, {"QUNUQUA", "1"}, {"NR2CODFISC", CfFamiliareDemo1}, {"NR2COGNOME", "ROSSI"},
         {"NR2NOME", "GIULIA"}, {"NR2COMUNE", "ROMA"}, {"NR2PROVINCIA", "RM"}, {"NR2DATANASC", "20100101"},
         {"NR2TIPOFAM", "2"}, {"NR2CODSTAEST1", "029"}},
    };
    for (const auto& s : sezioni) {
        // These rows use layout 1, whose own fields start with NR2; the host record above uses
        // layout 0.
        auto r = nr.Record(1);
        r->Clear();
        // A copy, so that one row's fields don't leak into the next.
        Valori v = chiave;
        v.insert(v.end(), s.begin(), s.end());
        if (!Metti(*r, v, errore) || !Scrivi(*r, "/usr/diz4/qnr", errore)) return false;
    }

    // Quadro DI: two modules.
    Pds di;
    if (!di.Load("rd4quadi") || di.Handle(0) < 0) {
        if (errore) *errore = "Impossibile aprire /usr/diz4/qdi: " + di.UltimoErrore();
        return false;
    }
    const std::vector<Valori> moduli = {
        {{"QDINUQUA", "1"}, {"QRDICOTRIB", "1811"}, {"QRDIPERIMP", "2019"}, {"QRDIMACRE", "150.00"}},
        {{"QDINUQUA", "2"}, {"QRDICOTRIB", "1842"}, {"QRDIPERIMP", "2020"}, {"QRDIDICERRCO", "80.00"}},
    };
    for (const auto& m : moduli) {
        auto r = di.Record(0);
        r->Clear();
        // The code, stamp and final-state fields have other names here than in NR, so `chiave`
        // can't be reused.
        Valori v = {{"QQTR", "A"}, {"QQCOFI", cf}, {"QRDICODIC", std::to_string(codice)}, {"QRDISTAMP", "N"},
                    {"QRDIDEFINI", "S"}};
        v.insert(v.end(), m.begin(), m.end());
        if (!Metti(*r, v, errore) || !Scrivi(*r, "/usr/diz4/qdi", errore)) return false;
    }
    // Reached only after eight stores: two family members, four NR records and two DI modules.
    return true;
}

}  // namespace suite
