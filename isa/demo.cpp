/*
 * Fills a data root in two layers: the sheet archives and shared table rows come first, then, on
 * request, the demo declarant with the linked return and VAT records. PosaDatiIsa sets the root
 * for the length of the call, and the helpers find their archives through it instead of receiving
 * a path. Shared rows go through Aggiungi, which leaves existing keys alone, while the demo's own
 * records go through Scrivi, which replaces them, so the whole can be run again on the same root.
 * The first failure stops the work and fills the error text; what was written before it stays.
 */
#include "isa/demo.h"

#include <fstream>

#include "base/cp1252.h"
#include "base/radice_temporanea.h"
#include "base/release.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/comuni_demo.h"
#include "ret/demo_posa.h"

namespace fs = std::filesystem;

namespace isa {

namespace {

using suite::ApriDemo;
using suite::FallitoDemo;

// Adds the record unless its key is there already.
bool Aggiungi(Record& r, const char* archivio, std::string* errore) {
    // Save(0) refuses a key that exists, and that refusal counts as success: the row already there
    // keeps its values. Iserrno is read just after a failed save, when it tells a duplicate from a
    // real write error.
    if (r.Save(0) == 0 || r.Iserrno() == isam::ChiaveDuplicata) return true;
    return FallitoDemo(errore, std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + archivio);
}

// Writes the record (added or replaced): the demo's own records.
bool Scrivi(Record& r, const char* archivio, std::string* errore) {
    // Save(1) overwrites, so running the demo again brings its records back to the values given
    // here.
    if (r.Save(1) == 0) return true;
    return FallitoDemo(errore, std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + archivio);
}

// Creates the two sheet archives where they are missing. The name of the first comes from the
// descriptor StuIsa.x, so a descriptor that cannot be loaded ends the work before anything is
// created.
bool PosaArchivioSchede(const fs::path& cartellaIsa, std::string* errore) {
    std::string e;
    auto d = CaricaDescrittore(cartellaIsa / "StuIsa.x", e);
    if (!d) return FallitoDemo(errore, e);
    const std::string nome = d->Archivio(0) ? d->Archivio(0)->nome : "";
    // The year's archive and the empty one of "STUDI/IDX" that the in-house mode copies into a
    // year's folder that has none.
    for (const std::string& n : {nome, std::string("/usr/STUDI/IDX/isa")}) {
        auto p = suite::RisolviArchivio(n, suite::ModoNome::Semplice);
        if (!p) return FallitoDemo(errore, "Nome dell'archivio delle schede ISA non valido: " + n);
        // The resolved path has no extension, while the file on disk ends in ".db". An archive
        // found there is skipped, so sheets already stored are not touched.
        if (fs::exists(p->string() + ".db")) continue;
        std::error_code ec;
        fs::create_directories(p->parent_path(), ec);
        // Both archives take their definition from layout 0 of the same descriptor. They must
        // match, because the empty one serves as the source for a year's folder.
        if (isam::Crea(*p, Pds::DefinizioneDa(*d, 0)) != 0)
            return FallitoDemo(errore, std::string("Impossibile creare l'archivio delle schede ISA: ") +
                                       isam::DescrizioneErrore(get_iserrno()));
    }
    return true;
}

bool PosaTabelle(std::string* errore) {
    Pds stuatt, coef, studio;
    if (!ApriDemo(stuatt, "redstuat", 0, errore) || !ApriDemo(coef, "redcoef", 0, errore) ||
        !ApriDemo(studio, "stumain", 0, errore))
        return false;
    // Activity 749099 is listed with two ISA codes, so its description is offered to the coef
    // table twice. Aggiungi accepts the second one even if its key is already taken.
    for (const auto& a : AttivitaIsa()) {
        auto r = stuatt.Record(0);
        r->Clear();
        r->Field("STAANNO").SetValue(rilascio::AnnoImposta);
        r->Field("STACODISA").SetValue(a.codiceIsa);
        r->Field("STACODATT").SetValue(a.attivita);
        r->Field("STAANNOAPPR").SetValue(a.annoApprovazione);
        // The descriptions are UTF-8 in the source and the archive holds Windows-1252, so accented
        // words such as "Attività" have to be converted before they are stored.
        r->Field("STADESCR").SetValue(suite::Utf8ToCp1252(a.descrizione));
        if (!Aggiungi(*r, "/usr/base/stuatt07", errore)) return false;
        auto c = coef.Record(0);
        c->Clear();
        c->Field("ATT07CODATT").SetValue(a.attivita);
        c->Field("ATT07DESCRATT").SetValue(suite::Utf8ToCp1252(a.descrizione));
        if (!Aggiungi(*c, "/usr/base/coef07", errore)) return false;
    }
    // The municipalities are the suite's shared demonstration table.
    if (suite::PosaComuniDemo(suite::RadiceDati(), errore) < 0) return false;
    // The office row goes through record 2 of its descriptor, whereas the tables above use record
    // 0.
    auto s = studio.Record(2);
    s->Clear();
    s->Field("STUSTTREC").SetValue("stud");
    s->Field("STUDESCR").SetValue("STUDIO DIMOSTRATIVO");
    return Aggiungi(*s, "/usr/base/studio", errore);
}

// Writes the three records of one declarant: master data, the 740 register and the return's
// frontispiece. They are tied together by the declarant's codice fiscale, so it has to be the same
// in all three.
bool PosaDichiarante(const DichiaranteIsaDemo& d, std::string* errore) {
    Pds unica, anag, pre;
    if (!ApriDemo(unica, "redunica", 0, errore) || !ApriDemo(anag, "rd4anag4", 0, errore) || !ApriDemo(pre, "rd4pre02", 0, errore))
        return false;
    auto u = unica.Record(0);
    suite::RiempiUnicaDemo(*u, d.codice, d.codiceFiscale, d.cognome, d.nome);
    // Set after the shared filler has run, so that these values are the ones that remain in the
    // record.
    u->Field("AUEMAIL").SetValue(d.email);
    u->Field("AUCODFIATT").SetValue(d.codiceFiscale);
    if (!Scrivi(*u, "/usr/base/unica", errore)) return false;

    auto a = anag.Record(0);
    suite::RiempiAnagrafica740Demo(*a, d.codice, d.codiceFiscale, d.cognome, d.nome);
    a->Field("D4ANNO").SetValue(rilascio::AnnoImposta);
    if (!Scrivi(*a, "/usr/diz4/anag4", errore)) return false;

    auto f = pre.Record(0);
    f->Clear();
    f->Field("PRETR").SetValue("P");
    f->Field("PRECOFI").SetValue(d.codiceFiscale);
    // Two different codes sit side by side here: PRECOFI holds the declarant's, PRECODFIS the one
    // of the CAF.
    f->Field("PRECODFIS").SetValue(d.codiceFiscaleCaf);
    f->Field("PREIDENTDICH").SetValue("000000000001");
    return Scrivi(*f, "/usr/diz4/qvc", errore);
}

bool PosaIva(const DichiaranteIsaDemo& d, std::string* errore) {
    Pds anag, quadri;
    if (!ApriDemo(anag, "ivaanag", 0, errore)) return false;
    // Loaded without opening an archive: the loop below opens the one belonging to each layout it
    // writes.
    if (!quadri.Load("ivaquadri")) return FallitoDemo(errore, "Impossibile aprire ivaquadri: " + quadri.UltimoErrore());
    auto a = anag.Record(0);
    a->Clear();
    a->Field("IVTR").SetValue("A");
    a->Field("IVCOFI").SetValue(d.codiceFiscale);
    a->Field("IVCODICE").SetValue(d.codice);
    a->Field("IVDENOM").SetValue(d.cognome + " " + d.nome);
    if (!Scrivi(*a, "/usr/iva/aniva11", errore)) return false;
    struct Valore {
        int layout;
        const char* campo;
        const char* valore;
    };
    // Each row becomes one record holding the key fields and a single value. The last row, for
    // example, opens layout 2 and writes 15000 into QVTOPIMPSOGIVA under the declarant's code.
    const Valore valori[] = {{0, "FRDRGIVA", "1"}, {1, "QO26OP1", "X"}, {2, "QVTOPIMPSOGIVA", "15000"}};
    for (const auto& v : valori) {
        if (quadri.ApriArchivio(v.layout) < 0) return FallitoDemo(errore, "Impossibile aprire ivaquadri: " + quadri.UltimoErrore());
        auto r = quadri.Record(v.layout);
        r->Clear();
        r->Field("QTR").SetValue("A");
        r->Field("QCOFI").SetValue(d.codiceFiscale);
        r->Field(v.campo).SetValue(v.valore);
        if (!Scrivi(*r, "/usr/iva", errore)) return false;
    }
    // The VAT procedure of the year is present: its marker file.
    auto marcatore = suite::RisolviPercorso(std::string("iva/ivaok") + rilascio::SiglaAnnoDich);
    if (!marcatore) return FallitoDemo(errore, "Nome del marcatore IVA non valido");
    std::error_code ec;
    fs::create_directories(marcatore->parent_path(), ec);
    std::ofstream(*marcatore) << "IVA " << rilascio::AnnoDichiarazione << "\n";
    // Neither the folder creation nor the stream is checked above; the presence of the file
    // decides the outcome.
    if (!fs::exists(*marcatore)) return FallitoDemo(errore, "Impossibile scrivere " + marcatore->string());
    return true;
}

}  // namespace

// Built once at the first call and kept until the program ends, so the returned reference stays
// valid for callers.
const std::vector<DichiaranteIsaDemo>& DichiarantiIsaDemo() {
    static const std::vector<DichiaranteIsaDemo> d{
        {"ABCDEF80A01Z404X", 31, "FERRARI", "GIULIA", "giulia.ferrari@esempio.it", "01234567890"},
    };
    return d;
}

// The last two rows share activity 749099 under different ISA codes, so code that looks up by
// activity must expect more than one match.
const std::vector<AttivitaIsaDemo>& AttivitaIsa() {
    static const std::vector<AttivitaIsaDemo> a{
        {"471110", "AG01U", 2022, "Ipermercati"},
        {"452010", "CG40U", 2021, "Riparazioni meccaniche di autoveicoli"},
        {"691201", "AK02U", 2020, "Attività svolte da dottori commercialisti"},
        {"749099", "AG75U", 2022, "Altre attività professionali nca"},
        {"749099", "AK10U", 2022, "Altre attività professionali nca"},
    };
    return a;
}

// An empty root is refused before the root is switched. The object rt has to live until the last
// write, since the helpers resolve "/usr/..." names through the current root.
bool PosaDatiIsa(const fs::path& radice, const fs::path& cartellaIsa, bool demo, std::string* errore) {
    if (radice.empty()) return FallitoDemo(errore, "Cartella dei dati non indicata");
    suite::RadiceTemporanea rt(radice);
    if (!PosaArchivioSchede(cartellaIsa, errore) || !PosaTabelle(errore)) return false;
    if (!demo) return true;
    for (const auto& d : DichiarantiIsaDemo())
        if (!PosaDichiarante(d, errore) || !PosaIva(d, errore)) return false;
    return true;
}

}  // namespace isa
