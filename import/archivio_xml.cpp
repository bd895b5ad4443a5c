// The archive templates of the XML map (cArchivioXml).
#include <cmath>

#include "base/cp1252.h"
#include "import/errori.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/modcontr.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "records/records.h"

using namespace importazione;

namespace ModContr {

// Scans the layout in field order and returns the first field that starts exactly at inizio, so
// with two fields at one position the earlier wins. With no match the name is empty, not an error.
std::string fnMacroDaPosizione(Record& tracciato, int inizio) {
    auto& campi = tracciato.Fields();
    for (int i = 0; i < campi.Count(); ++i)
        if (campi.Item(i).Start() == inizio) return campi.Item(i).Name();
    return "";
}

}  // namespace ModContr

// The parts after the key definitions shift with their number n. With n = 2, part 0 holds the
// archives, 1 the read key, 2 the count, 3 and 4 the key definitions, 5 the layout code, 7 the MAN
// mark, 8 the section and 9 the post-import method.
void cArchivioXml::CaricaDati(std::string_view RigaLst) {
    auto& s = ModContr::Stato();
    // 1. - 2. The line's parts and the archives it names.
    // Made anew: a working copy made before keeps the ones it shares.
    chiavi_ = std::make_shared<std::vector<CampoChiave>>(1);
    const auto voci = Dividi(RigaLst, ';');
    archivi_ = std::make_shared<std::vector<std::string>>();
    for (const auto& nome : Dividi(voci[0], '|')) archivi_->push_back(PercorsoArchivio(nome));
    // 3. The key segments come from the first archive, opened for reading.
    FileIsam file;
    // The outcome is not tested here: ImpostaCampoChiave looks at the handle for each key field
    // and reports a failed opening there.
    file.Open((*archivi_)[0], 1, 1);
    // 4. - 5. Read key, number of key fields, layout.
    chiaveLettura_ = static_cast<int>(Val16(Parte(voci, 1)));
    const long n = Val16(Parte(voci, 2));
    // Refused before n serves as an offset into the parts and as the size of chiavi_.
    if (n < 0) throw Errore(ErrIndice, "Indice non compreso nell'intervallo");
    numeroCampiChiave_ = static_cast<int>(n);
    const long codice = Val16(Parte(voci, n + 3));
    // The code packs descriptor and layout: 305 gives floor(3.05) + 1 = 4 and layout 305 - 300 =
    // 5. Rounding down matters below zero: -1 gives descriptor 0, which the range check refuses.
    numPds_ = static_cast<int>(std::floor(static_cast<double>(codice) / 100)) + 1;
    indiceRecord_ = static_cast<int>(codice - (numPds_ - 1) * 100L);
    if (numPds_ < 1 || static_cast<size_t>(numPds_) >= s.DescrittoriCaricati.size() || !s.DescrittoriCaricati[numPds_] ||
        !s.DescrittoriCaricati[numPds_]->Caricato())
        throw Errore(ErrIndice, "Descrittore " + std::to_string(numPds_) + " non caricato dalla mappa");
    auto& pds = *s.DescrittoriCaricati[numPds_];
    if (!pds.Layout(indiceRecord_))
        throw Errore(ErrIndice, "Tracciato " + std::to_string(indiceRecord_) + " assente nel descrittore " + pds.Nome());
    auto tracciato = pds.Record(indiceRecord_);
    // 6. - 7. The key fields.
    chiavi_->resize(static_cast<size_t>(n) + 1);
    // Slots count from 1 and slot 0 stays unused; field 1 is read from part 3. The result is
    // ignored, so a field that fails keeps its default slot and the others are still set.
    for (long i = 1; i <= n; ++i) ImpostaCampoChiave(Parte(voci, i + 2), static_cast<int>(i), file, *tracciato);
    // 8. Single or multiple records, the quadro's section and the post-import method.
    mul_ = IniziaCon(Parte(voci, n + 5), "MAN") ? 0 : 1;
    sezQuadro_ = Parte(voci, n + 6);
    funzionePostImpor_ = Parte(voci, n + 7);
    // 9. The file closes with its object.
}

// Fills slot i of chiavi_, which must already have its size. A definition of "-1" leaves the slot
// untouched; an Errore is shown to the user and becomes false instead of stopping the load.
bool cArchivioXml::ImpostaCampoChiave(const std::string& definizione, int i, const FileIsam& file,
                                      Record& tracciato) {
    if (definizione == "-1") return false;
    try {
        if (file.Handle() < 0) {
            // A closed file may carry no error code, so NonAperto stands in for zero.
            const int e = file.Errore() ? file.Errore() : isam::NonAperto;
            throw Errore(e, isam::DescrizioneErrore(e));
        }
        // Segments are numbered from 0, key fields from 1.
        const SegmentoChiave seg = file.Segmento(chiaveLettura_, i - 1);
        if (seg.inizio < 0)
            throw Errore(ErrIndice, "La chiave " + std::to_string(chiaveLettura_) + " non ha la parte " + std::to_string(i));
        auto& campo = (*chiavi_)[static_cast<size_t>(i)];
        campo.macro = ModContr::fnMacroDaPosizione(tracciato, seg.inizio);
        // Without a value in the definition, valore and blocca keep their defaults.
        if (auto v = ValoreDi(definizione)) {
            campo.valore = v->valore;
            campo.blocca = v->modo;
        }
        campo.ruolo = RuoloChiave(definizione);
        return true;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "ModContr::ImpostaCampiChiaveArchivio", "Archivio: " + (*archivi_)[0]);
        return false;
    }
}

namespace {
// What the accessors give beyond the last item.
const std::string& Vuota() {
    // Static, because the accessors return a reference that must outlive the call.
    static const std::string vuota;
    return vuota;
}
}  // namespace

const std::string& cArchivioXml::Archivio(int indice) const {
    // Covers an object not yet loaded as well as an index out of range.
    if (!archivi_ || indice < 0 || static_cast<size_t>(indice) >= archivi_->size()) return Vuota();
    return (*archivi_)[static_cast<size_t>(indice)];
}

const std::string& cArchivioXml::Nessuno() { return Vuota(); }

std::shared_ptr<cGestCollectionsXml> cArchivioXml::Campi() {
    if (!campi_) campi_ = std::make_shared<cGestCollectionsXml>();
    return campi_;
}

// Fields are copied one by one, while the archive names and key fields stay shared with the
// source: changing either in place would show in both objects.
void cArchivioXml::CopiaDati(const cArchivioXml& OldArchivio) {
    if (OldArchivio.campi_)
        for (const auto& voce : *OldArchivio.campi_) {
            // Both held by their collections while they are read here.
            const auto* origine = dynamic_cast<const cCampoXml*>(voce.get());
            auto* copia = dynamic_cast<cCampoXml*>(CampiTenuti().Add(TipoCampoXml, voce->Key, "", "", true).get());
            if (!origine || !copia) throw Errore(ErrOggetto, "Voce non copiata: " + suite::Cp1252ToUtf8(voce->Key));
            copia->CopiaDati(*origine);
        }
    // Taken once the copies are in, so fields added later are not counted.
    numCampiFissi_ = static_cast<int>(CampiTenuti().Count());
    mul_ = OldArchivio.mul_;
    archivi_ = OldArchivio.archivi_;
    chiaveLettura_ = OldArchivio.chiaveLettura_;
    indiceRecord_ = OldArchivio.indiceRecord_;
    numPds_ = OldArchivio.numPds_;
    sezQuadro_ = OldArchivio.sezQuadro_;
    funzionePostImpor_ = OldArchivio.funzionePostImpor_;
    numeroCampiChiave_ = OldArchivio.numeroCampiChiave_;
    chiavi_ = OldArchivio.chiavi_;
}
