/*
 * Writes demonstration VAT data for the first demo ISA declarant, so that the ISA side has quadri
 * to read. The declarant's existing record is switched to regime "Q", then each row of kAttivita
 * becomes a "DA" record and an "E " record joined by the same fiscal code and number. The first
 * failure ends the work with a text in errore, and what was written before it stays.
 */
#include "isa_controls/demo_iva.h"

#include "base/radice_temporanea.h"
#include "isa/demo.h"
#include "records/records.h"

namespace kelelecont23ctl {

namespace {

// Returns false in every case, so a caller can report and leave in one statement; a null errore
// just drops the text.
bool Fallito(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

struct AttivitaIva {
    const char* intercalare;
    const char* attivita;
    double ve50, ve26, ve38, ve39, ve37, ve40;
};
// In both rows ve26 is 22% of ve50: 182000 gives 40040 and 64000 gives 14080. A changed amount
// needs its partner changed too.
const AttivitaIva kAttivita[] = {
    {.intercalare = "1", .attivita = "471110", .ve50 = 182000, .ve26 = 40040, .ve38 = 0, .ve39 = 0, .ve37 = 0, .ve40 = 0},
    {.intercalare = "2", .attivita = "452010", .ve50 = 64000, .ve26 = 14080, .ve38 = 0, .ve39 = 0, .ve37 = 0, .ve40 = 0},
};

}  // namespace

bool CreaArchivioProcedura(Pds& pds, int n, std::string* errore) {
    const ArchivioDescrittore* a = pds.Descrizione().Archivio(n);
    if (!a) return Fallito(errore, "Archivio " + std::to_string(n) + " non dichiarato");
    // An archive that is already there counts as success, so the call can be repeated.
    if (ais_build(a->nome.c_str(), Pds::DefinizioneDa(pds.Descrizione(), n)) != 0 &&
        get_iserrno() != isam::ArchivioEsistente)
        return Fallito(errore, "Impossibile creare l'archivio " + a->nome + ": " + isam::DescrizioneErrore(get_iserrno()));
    return true;
}

bool PosaIvaQuadriDemo(const std::filesystem::path& radice, std::string* errore) {
    // No demo declarants is not an error; the test also has to come before front(), which needs a
    // non-empty list.
    if (isa::DichiarantiIsaDemo().empty()) return true;
    const std::string cf = isa::DichiarantiIsaDemo().front().codiceFiscale;
    // Declared before the Pds objects, so it is destroyed after them and outlasts their open
    // archives.
    suite::RadiceTemporanea rt(radice);
    Pds dic, da, ve;
    if (!dic.Load("IVADIC03") || !da.Load("IVADAEQU") || !ve.Load("IVAQUEQT"))
        return Fallito(errore, "Descrittori della dichiarazione IVA non caricati");
    // Only this archive is created when absent; the other two must already exist. errore has been
    // filled by the call.
    if (!CreaArchivioProcedura(da, 0, errore)) return false;
    if (dic.ApriArchivio(0) < 0 || da.ApriArchivio(0) < 0 || ve.ApriArchivio(0) < 0)
        return Fallito(errore, "Archivi della dichiarazione IVA non aperti");
    auto r = dic.Record(0);
    r->Attach(dic.Handle(0));
    r->Field("FRDTPREC").SetValue("A");
    r->Field("FRDCDFIS").SetValue(cf);
    // Type "A" and the fiscal code are the key set for the search; the record is found first and
    // only then has its regime changed.
    if (r->Reposition(false) != 0) return Fallito(errore, "Dichiarante dimostrativo assente dall'archivio IVA");
    r->Field("FRDRGIVA").SetValue("Q");
    if (r->Save(1) != 0) return Fallito(errore, "Regime IVA dimostrativo non scritto");
    for (const auto& a : kAttivita) {
        auto d = da.Record(0);
        d->Attach(da.Handle(0));
        // Emptied first, so that fields not set below carry nothing over.
        d->Clear();
        d->Field("QREGIIVA").SetValue("Q");
        d->Field("QCODFIS").SetValue(cf);
        d->Field("QLETQUAD").SetValue("DA");
        d->Field("QTIPOREC").SetValue(a.intercalare);
        d->Field("QDAECATT08").SetValue(a.attivita);
        d->Field("QDAETIRE").SetValue("01");
        auto e = ve.Record(0);
        e->Attach(ve.Handle(0));
        e->Clear();
        e->Field("QREGIIVA").SetValue("Q");
        e->Field("QCODFIS").SetValue(cf);
        // Padded with a blank to two characters, the width of "DA" in the same field.
        e->Field("QLETQUAD").SetValue("E ");
        e->Field("QTIPOREC").SetValue(a.intercalare);
        e->Field("QEVAFE28").SetValue(a.ve50);
        e->Field("QETIVE20").SetValue(a.ve26);
        e->Field("QE38IMPOSTA").SetValue(a.ve38);
        e->Field("QE39IMPOSTA").SetValue(a.ve39);
        e->Field("QE37IMPOSTA").SetValue(a.ve37);
        e->Field("QE40IMPOSTA").SetValue(a.ve40);
        // The "E " record is tried only once its "DA" record has been saved.
        if (d->Save(1) != 0 || e->Save(1) != 0) return Fallito(errore, "Quadri IVA dimostrativi non scritti");
    }
    return true;
}

}  // namespace kelelecont23ctl
