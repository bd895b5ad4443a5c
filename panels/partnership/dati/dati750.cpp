/*
 * Fills the archives of one demonstration partnership, one function per archive, all in the same
 * shape: open a descriptor, then write records whose key fields a callback sets and whose data
 * fields come from a list of name and value pairs. The tax code and company code constants tie the
 * records together. PosaDati750Demo runs the steps in a fixed order and stops at the first that
 * fails, so the error text belongs to that step.
 */
#include "dati750.h"

#include <functional>
#include <optional>
#include <vector>

#include "base/radice_temporanea.h"
#include "panels/common/posa_demo.h"
#include "panels/partnership/di/codici_di750.h"
#include "records/records.h"

namespace dati750 {

namespace {

using posademo::Campo;
using posademo::Apri;
using posademo::Posa;

// Layouts of the OP descriptor that the demo writes: the element and the option record.
constexpr int LayoutElementoOP = 0;
constexpr int LayoutOpzioneOP = 2;
// The RF record as the TR descriptor reads it: layout 1 on archive 2 ("/usr/red5/qa").
constexpr int LayoutRF = 1;
constexpr int ArchivioRF = 2;

// Fixes the partnership's tax code in the key, so that callers choose just the kind, section and
// module.
std::function<void(Record&)> Chiave(const char* tipo, const char* sezione, int modulo) {
    return posademo::ChiaveQuadro(tipo, CfSocietaPersone, sezione, modulo);
}

bool PosaAnagrafica(std::string* errore) {
    Pds anag;
    if (!Apri(anag, "rd5dic02", errore)) return false;
    // A named local, because the field list holds a bare pointer into this string until Posa
    // returns.
    const std::string codice = std::to_string(CodiceSocietaPersone);
    return Posa(anag, 0, {{"D5CODICE", codice.c_str()}, {"D5RAGSOC", NomeSocietaPersone}},
                [](Record& r) {
                    r.Field("D5TR").SetValue("A");
                    r.Field("D5COFI").SetValue(CfSocietaPersone);
                },
                errore);
}

bool PosaQuadroRS(std::string* errore) {
    Pds rs;
    if (!Apri(rs, "rd5qrs11", errore)) return false;
    // Section "F" is the one whose assets the patent box section of quadro OP adds up: this row
    // brings 2 + 1 = 3.
    return Posa(rs, 0, {{"RD5QS_NUMBENI1", "2"}, {"RD5QS_NUMBENI3", "1"}}, Chiave("A", "F", 1), errore);
}

bool PosaQuadroOP(std::string* errore) {
    Pds op;
    if (!Apri(op, "rd5quaop", errore)) return false;
    const std::string codice = std::to_string(CodiceSocietaPersone);
    // The element sits in section "1", module 1; its option record below has section "0", module
    // 0, and is not attempted if this write fails.
    if (!Posa(op, LayoutElementoOP,
              {{"D5OP1CODDIC", codice.c_str()}, {"D5OPSTAMSN", "N"}, {"D5OP1DEFINI", "S"}, {"D5OP1OPZIONE", "X"},
               {"D5OP1CODFIS1", CfSoggettoOP1}, {"D5OP1RAGSOC1", NomeSoggettoOP1}},
              Chiave("A", "1", 1), errore))
        return false;
    return Posa(op, LayoutOpzioneOP, {{"D5OP1CODDIC", codice.c_str()}, {"D5OPM1OPZIONE", "X"}}, Chiave("A", "0", 0),
                errore);
}

// The tax codes of the DI look-up, into an empty table only: an office's own table is left alone.
bool PosaCodiciDI(std::string* errore) {
    Pds t;
    if (!Apri(t, "unimon", errore)) return false;
    auto r = t.Record(0);
    if (r->MoveFirst() == 0) return true;
    const std::string lista = CodiciTributoDI750;
    // Each code is four digits plus a comma, hence the step of 5: i = 0 gives "1121", i = 5 gives
    // "1123", and the last code, at 90, needs no comma after it. A code of another length would
    // shift all those after it.
    for (std::size_t i = 0; i < lista.size(); i += 5) {
        const std::string codice = lista.substr(i, 4);
        r->Clear();
        r->Field("MONTR").SetValue("A");
        r->Field("MONCODICE").SetValue(codice);
        if (r->Save(1) != 0) {
            if (errore) *errore = "SCRITTURA: " + std::to_string(r->Iserrno()) + " - " + r->PathArchivio();
            return false;
        }
    }
    return true;
}

// Two DI modules: a larger credit of 2019 and accounting errors of 2020.
bool PosaQuadroDI(std::string* errore) {
    Pds di;
    if (!Apri(di, "rd5quadi", errore)) return false;
    const std::string codice = std::to_string(CodiceSocietaPersone);
    const struct {
        int modulo;
        const char* tributo;
        const char* periodo;
        // Names the amount field that the module fills, so each module carries one amount: 1250 in
        // QRDIMACRE for module 1, 480 in QRDIDICERRCO for module 2. One nonzero amount is enough
        // for the panel's amounts check.
        const char* campo;
        const char* importo;
    } moduli[] = {{1, "1811", "2019", "QRDIMACRE", "1250"}, {2, "4041", "2020", "QRDIDICERRCO", "480"}};
    for (const auto& m : moduli) {
        const int n = m.modulo;
        if (!Posa(di, 0,
                  {{"QRDICODIC", codice.c_str()}, {"QRDISTAMP", "N"}, {"QRDIDEFINI", "S"}, {"QRDICOTRIB", m.tributo},
                   {"QRDIPERIMP", m.periodo}, {m.campo, m.importo}, {"QRDICOFISO", CfSoggettoOP1}},
                  [n](Record& r) {
                      r.Field("QQTR").SetValue("A");
                      r.Field("QQCOFI").SetValue(CfSocietaPersone);
                      r.Field("QDINUQUA").SetValue(n);
                  },
                  errore))
            return false;
    }
    return true;
}

// Quadro RF, module 1 of section "1": the other increases code 39 that row TR1 carries, and the
// amount that caps row TR5.
bool PosaQuadroRF(std::string* errore) {
    Pds tr;
    // The archive is chosen by number here, so Load and ApriArchivio are called directly; the
    // descriptor must load first, and a negative result means the archive did not open.
    if (!tr.Load("rd5quatr") || tr.ApriArchivio(ArchivioRF) < 0) {
        if (errore) *errore = "Impossibile aprire rd5quatr: " + tr.UltimoErrore();
        return false;
    }
    return Posa(tr, LayoutRF, {{"QAALTRVARAC39", "12000"}, {"QAPENEPR", "10000"}}, Chiave("A", "1", 1), errore);
}

}  // namespace

bool PosaDati750Demo(const std::filesystem::path& radice, std::string* errore) {
    // Declared outside the if so that the temporary root lasts through all the steps below and
    // ends on return. With an empty path it is never built, and the root already in force is used.
    std::optional<suite::RadiceTemporanea> rt;
    if (!radice.empty()) rt.emplace(radice);
    return PosaAnagrafica(errore) && PosaQuadroRS(errore) && PosaQuadroOP(errore) && PosaCodiciDI(errore) &&
           PosaQuadroDI(errore) && PosaQuadroRF(errore);
}

}  // namespace dati750
