/*
 * Fills a data root with a small, fixed set of demonstration records. One static list of subjects
 * drives the work: each entry becomes a 740 record and a shared register record, after which come
 * the office records, one note and one priority-table record. Every write goes through the same
 * helper, and the first failure ends the run with -1 and the reason in `errore`, leaving the
 * records already written in place.
 */
#include <stdexcept>

#include "base/radice_temporanea.h"
#include "base/release.h"
#include "base/resolver.h"
#include "ret/demo_posa.h"
#include "ret/dichiarazione.h"

namespace suite {
namespace {

// `cosa` only labels the message and does not choose the archive, which `r` already carries. If
// Iserrno() gave 107, the text would read "SCRITTURA: 107 - /usr/diz4/annot".
bool Scrivi(Record& r, const char* cosa, std::string* errore) {
    if (r.Save(1) == 0) return true;
    if (errore)
        *errore = std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + cosa;
    return false;
}

bool Carica(Pds& p, const char* nome, std::string* errore) { return ApriDemo(p, nome, 0, errore); }

// The note of one demo declarant ("/usr/diz4/annot"), and the general record of the debt and
// credit priority table ("/usr/diz4/tabdc") with the year of this release.
bool PosaNotaETabellaDemo(std::string* errore) {
    Pds note, tabdc;
    // The || stops at the first archive that fails to open, so `errore` names that one.
    if (!Carica(note, "rd4gnote", errore) || !Carica(tabdc, "redtabdc", errore)) return false;
    auto n = note.Record(0);
    n->Clear();
    n->Field("ANNTR").SetValue("A");
    // This tax code must match the LAURA BIANCHI entry in DichiarantiDemo(), or the note belongs
    // to no demo subject.
    n->Field("ANNCOFI").SetValue("BNCLRA82C45F205Z");
    n->Field("ANNTIPO").SetValue("1");
    n->Field("ANNRIGA1").SetValue("Ricevute mediche da consegnare.\r\n");
    n->Field("ANNRIGA2").SetValue("Firma dopo il 15.");
    if (!Scrivi(*n, "/usr/diz4/annot", errore)) return false;
    auto t = tabdc.Record(0);
    t->Clear();
    t->Field("DEBCRE2_TIPO").SetValue("D");
    t->Field("DEBCRE2_ANNO").SetValue(rilascio::AnnoDichiarazione);
    return Scrivi(*t, "/usr/diz4/tabdc", errore);
}

}  // namespace

const std::vector<DichiaranteDemo>& DichiarantiDemo() {
    // Built once and kept for the life of the program, so callers may hold references or pointers
    // to its entries. The last number is the spouse's code, 0 for none: 7 points to 8 and 8 back
    // to 7, so the pair must change together.
    static const std::vector<DichiaranteDemo> d{
        {"RSSMRA80A01H501U", 7, "ROSSI", "MARIO", 8},
        {"BNCLRA82C45F205Z", 8, "BIANCHI", "LAURA", 7},
        {"VRDGPP75M10L219I", 3, "VERDI", "GIUSEPPE", 0},
        {"NREFNC68T52A944Y", 11, "NERI", "FRANCESCA", 0},
        {"GLLLCU90E15D612E", 15, "GALLI", "LUCA", 0},
    };
    return d;
}

int PosaDichiarantiDemo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    std::error_code ec;
    std::filesystem::create_directories(radice, ec);
    // Declared before the Pds objects, so on every return path it is destroyed after them.
    RadiceTemporanea rt(radice);

    Pds anag, unica, studio, studi;
    if (!Carica(anag, "rd4anag4", errore) || !Carica(unica, "redunica", errore) ||
        !Carica(studio, "rd4stu01", errore) || !Carica(studi, "redstudi", errore))
        return -1;

    for (const auto& d : DichiarantiDemo()) {
        auto a = anag.Record(0);
        RiempiAnagrafica740Demo(*a, d.codice, d.codiceFiscale, d.cognome, d.nome);
        // Set after the Riempi call, which clears the record and would wipe it.
        a->Field("D4CODNUMCON").SetValue(d.codiceConiuge);
        a->Field("D4ANNO").SetValue(rilascio::AnnoImposta);
        if (!Scrivi(*a, "/usr/diz4/anag4", errore)) return -1;

        auto u = unica.Record(0);
        RiempiUnicaDemo(*u, d.codice, d.codiceFiscale, d.cognome, d.nome);
        if (!Scrivi(*u, "/usr/base/unica", errore)) return -1;
    }

    // Office record 0 (income returns) with the options the returns read.
    auto s = studio.Record(0);
    s->Clear();
    s->Field("STKEY").SetValue("redd");
    s->Field("REDCOSTU").SetValue("0001");
    s->Field("COMCOFIC").SetValue("01234567890");
    s->Field("COMDESTU").SetValue("STUDIO DIMOSTRATIVO");
    s->Field("REDINTSTU").SetValue("S");
    s->Field("REDPERSFIRM740").SetValue("1");
    s->Field("REDINCFIRM740").SetValue("1");
    s->Field("REDCAFPRO").SetValue("1");
    s->Field("REDPROCERT").SetValue("1");
    s->Field("REDSELDIC740").SetValue("X");
    s->Field("REDSELDIC750").SetValue("X");
    s->Field("REDSELDIC760").SetValue("X");
    s->Field("REDANN4").SetValue(rilascio::AnnoImposta);
    s->Field("REDANNO").SetValue(rilascio::AnnoImposta);
    s->Field("REDPERCMAGG740").SetValue("0.40");
    if (!Scrivi(*s, "/usr/base/studio", errore)) return -1;

    struct Altro {
        int layout;
        const char* chiave;
        const char* campo;
        int anno;
    };
    // Each row pairs a layout with the field that holds its year; only "dele" takes the
    // declaration year, the others the tax year.
    const Altro altri[] = {{1, "iva", "IVAANNOCO", rilascio::AnnoImposta},
                           {2, "cont", "STCOO2LP", rilascio::AnnoImposta},
                           {4, "dele", "DELSTUANNO", rilascio::AnnoDichiarazione},
                           {5, "cico", "STCICOO2LP", rilascio::AnnoImposta}};
    for (const auto& x : altri) {
        auto r = studi.Record(x.layout);
        r->Clear();
        r->Field("STKEY").SetValue(x.chiave);
        r->Field(x.campo).SetValue(x.anno);
        if (!Scrivi(*r, "/usr/base/studio", errore)) return -1;
    }
    if (!PosaNotaETabellaDemo(errore)) return -1;
    // Counts subjects, not records written: 5 with the present list.
    return static_cast<int>(DichiarantiDemo().size());
}

}  // namespace suite
