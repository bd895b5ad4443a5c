#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/collezione.h"

// The XML dialect of the import maps: the map field tree (cCampoXml nodes, one per XML element,
// addressed by the element's name and its ancestors'), the archive templates (cArchivioXml, "A1",
// "A2", ...) and the keyed collection that holds both (cGestCollectionsXml). The engine builds a
// data tree of the same nodes from each XML document and copies the mapping of each element's
// map node into it (cCampoXml::CopiaDati).
//
// Map file (ApriFileLstXML): CP1252 lines ended by CR LF, nothing trimmed, keywords compared at
// column 1 with their case:
//   "DESCRITTORE:" name from character 14        a descriptor set, loaded at once
//   "ARCHIVIO:" definition from character 10     the template "A" + n (cArchivioXml::CaricaDati)
//   "FIX:" / "INC:" / "ESC:" macro;value         entry "F_k" / "I_k" / "E_k" of the last template
//   "NOC:"                                       the last template's no-delete mark
//   any other line, the empty one too            a field line:
//       path "§" macro|...|type "@" archive [">" alias]
//   the path names the element and its ancestors, outermost first, joined by "$"; an empty
//   archive part takes the nearest ancestor's; an alias renames the element for the ancestor
//   positions of later lines and is the key of its own node.

class cCampoXml;
class cArchivioXml;
namespace importazione {
struct NodoXml;
struct PercorsoXml;
}
class FileIsam;
class Record;

class ElementoXml {
public:
    virtual ~ElementoXml() = default;
    std::string Key;
};

// Kinds of cGestCollectionsXml::Add.
inline constexpr int TipoArchivioXml = 0;
inline constexpr int TipoCampoXml = 2;

class cGestCollectionsXml : public importazione::FacciataCollezione<ElementoXml> {
public:
    // mTipo 0 makes a cArchivioXml, 2 a cCampoXml ("Tipo non valido!" for another kind). nullptr
    // and nothing added when the key is taken (with DaiErrore, after the duplicate message) or
    // empty.
    std::shared_ptr<ElementoXml> Add(int mTipo, std::string_view sKey, std::string_view Before = {},
                                     std::string_view After = {}, bool DaiErrore = false);
    // As Add, of an item made before (its Key becomes the key also when it is refused).
    bool Aggiungi(const std::shared_ptr<ElementoXml>& e, std::string_view sKey);
    bool Aggiungi(const std::shared_ptr<ElementoXml>& e, const importazione::ChiaveFatta& chiave);
    // The item under the key when it is a node, or a template.
    std::shared_ptr<cCampoXml> Campo(std::string_view chiave) const;
    std::shared_ptr<cArchivioXml> Archivio(std::string_view chiave) const;
};

// A node of the map tree or of the data tree.
class cCampoXml : public ElementoXml {
public:
    std::string Value;  // a fixed value (map tree) or the element's text (data tree)
    const std::string& Tipo() const { return tipo_; }
    // The element of a data-tree node, none in the map tree; and what keeps the element alive when
    // the data tree outlives the reading (the document), none when the node is let go first.
    const importazione::NodoXml* NodeXml = nullptr;
    std::shared_ptr<const void> DocumentoXml;
    // The path of the element's names, worked out once by the reading for all the elements of the
    // same names and kept by it while the node lives; none when the reading does not keep it.
    const importazione::PercorsoXml* Percorso = nullptr;
    // The macro list: at least one entry; MacroCampo is empty beyond the last.
    int NumMacro() const { return !macro_ || macro_->empty() ? 1 : static_cast<int>(macro_->size()); }
    const std::string& MacroCampo(int indice) const {
        if (!macro_ || indice < 0 || static_cast<size_t>(indice) >= macro_->size()) return Nessuna();
        return (*macro_)[static_cast<size_t>(indice)];
    }
    // The own archive key, else the nearest ancestor's, else empty.
    const std::string& Archivio() const;
    // CampoFisso: "macro;value". Otherwise "macro|...|type@archive". Errore 9 when the ";" or
    // the "@" is missing; the node keeps what was set before.
    void CaricaDati(std::string_view RigaLst, bool CampoFisso);
    std::weak_ptr<cCampoXml> CampoCtl;  // a control-field link; no step of the import uses it
    std::shared_ptr<cCampoXml> Parent() const { return parent_.lock(); }
    void Parent(const std::shared_ptr<cCampoXml>& p) { parent_ = p; }
    // The children, created empty on first read.
    std::shared_ptr<cGestCollectionsXml> Campi();
    // Whether there are children, without making the collection of a node that has none.
    bool HaCampi() const;
    void Campi(const std::shared_ptr<cGestCollectionsXml>& c) { campi_ = c; }
    // Takes the mapping of another node: macros, value, type and its resolved archive. Key,
    // parent, children and the element stay.
    void CopiaDati(const cCampoXml& OldCampo);
    // As CopiaDati, with the archive that OldCampo.Archivio() gives, found before: the data nodes
    // of a file's many elements take the mapping of a few map nodes, whose archives a search up
    // their ancestors would find again for each.
    void CopiaDati(const cCampoXml& OldCampo, const std::string& archivio);
    // The macro list from the "£"-separated items of the text.
    void CaricaDatiControllo(std::string_view RigaLst);
    // As a node made new, keeping the room of its texts (but of a long value).
    void Azzera();

private:
    static const std::string& Nessuna();  // the empty macro
    // None (or empty) for the one empty entry a node starts with: the data tree makes a node for
    // every element of a document, and most never get macros of their own. Never changed once
    // made, only replaced whole: the nodes that take the mapping of another (CopiaDati) share it.
    std::shared_ptr<const std::vector<std::string>> macro_;
    std::string tipo_;
    std::string archivio_;
    std::weak_ptr<cCampoXml> parent_;
    std::shared_ptr<cGestCollectionsXml> campi_;
};

// Role codes of the key fields of an archive template (TipoCampiChiave).
namespace importazione {
inline constexpr int RuoloTipoRecord = 0;  // also the code of a key field without definition
inline constexpr int RuoloCodiceDitta = 1;
inline constexpr int RuoloCodiceFiscale = 2;
inline constexpr int RuoloCodiceEstinto = 3;
inline constexpr int RuoloAnnoContabile = 4;
inline constexpr int RuoloNumeroElemento = 5;
inline constexpr int RuoloNumElemProsp = 6;
inline constexpr int RuoloLetteraQuadro = 7;
inline constexpr int RuoloTipoRecordSezione = 8;
inline constexpr int RuoloRegimeIva = 9;
inline constexpr int RuoloFisso = 10;
}  // namespace importazione

// An archive template of the XML map, or the engine's working copy of one.
//
// Definition (the text after "ARCHIVIO:", ";"-separated, n = item 2): 0 file names "|"-separated
// (each after the data folder; the first is the one used), 1 the read key, 2 n, 3..n+2 the key
// fields' definitions (role word, optional marker "-", "|" or "\" and fixed value; "-1" none),
// n+3 the layout code 100 x (descriptor - 1) + record index, n+4 not read, n+5 kind ("MAN..."
// one record per key, else several elements), n+6 section text, n+7 post-import function.
// Numbers are the leading number of their item (0 when none), as 16-bit whole numbers.
class cArchivioXml : public ElementoXml {
public:
    // Loads the template. A key field that the archive cannot give is reported
    // ("ModContr::ImpostaCampiChiaveArchivio") and skipped; any other failure (a missing item, a
    // name out of the data root, a layout past the loaded sets) is thrown to the map reader.
    void CaricaDati(std::string_view RigaLst);
    int isMul() const { return mul_; }
    std::string NumArchivi() const { return std::to_string(archivi_ ? archivi_->size() : 0); }
    const std::string& Archivio(int indice) const;  // from 0; empty beyond the last
    int ChiaveLettura() const { return chiaveLettura_; }
    int NumeroCampiChiave() const { return numeroCampiChiave_; }
    int IndiceRecord() const { return indiceRecord_; }
    int NumPds() const { return numPds_; }
    const std::string& SezQuadro() const { return sezQuadro_; }
    const std::string& FunzionePostImpor() const { return funzionePostImpor_; }
    // Key field `indice` (1..n); 0 or empty beyond.
    int TipoCampiChiave(int indice) const {
        const CampoChiave* c = CampoDellaChiave(indice);
        return c ? c->ruolo : 0;
    }
    const std::string& MacroCampiChiave(int indice) const {
        const CampoChiave* c = CampoDellaChiave(indice);
        return c ? c->macro : Nessuno();
    }
    const std::string& ValoreCampiChiave(int indice) const {
        const CampoChiave* c = CampoDellaChiave(indice);
        return c ? c->valore : Nessuno();
    }
    // The key fields' definition, which a template shares with its working copies and nobody
    // changes: archives of one definition have the same key fields. The pointer tells it apart;
    // the shared one keeps it (and so what the pointer names) alive.
    const void* DefinizioneChiavi() const { return chiavi_.get(); }
    std::shared_ptr<const void> DefinizioneChiaviCondivisa() const { return chiavi_; }
    int BloccaCampiChiave(int indice) const {
        const CampoChiave* c = CampoDellaChiave(indice);
        return c ? c->blocca : 0;
    }
    // The "F_", "I_" and "E_" entries of the template; in a working copy also the data fields.
    std::shared_ptr<cGestCollectionsXml> Campi();
    // The same collection, lent: the object holds it until Campi(c) gives it another.
    cGestCollectionsXml& CampiTenuti() {
        if (!campi_) campi_ = std::make_shared<cGestCollectionsXml>();
        return *campi_;
    }
    void Campi(const std::shared_ptr<cGestCollectionsXml>& c) { campi_ = c; }
    // Makes this object a working copy of the template: its entries, then everything but the
    // no-delete mark; NumCampiFissi is the number of entries copied.
    void CopiaDati(const cArchivioXml& OldArchivio);
    int NumCampiFissi() const { return numCampiFissi_; }
    bool NoCancella = false;

private:
    struct CampoChiave {
        std::string macro;
        int ruolo = importazione::RuoloTipoRecord;
        std::string valore;
        int blocca = 0;
    };
    bool ImpostaCampoChiave(const std::string& definizione, int i, const FileIsam& file, Record& tracciato);
    // Key field `indice`, or none beyond the last (nor without key fields).
    const CampoChiave* CampoDellaChiave(int indice) const {
        if (!chiavi_ || indice < 0 || static_cast<size_t>(indice) >= chiavi_->size()) return nullptr;
        return &(*chiavi_)[static_cast<size_t>(indice)];
    }
    // What the accessors give beyond the last item.
    static const std::string& Nessuno();

    std::shared_ptr<cGestCollectionsXml> campi_;
    int mul_ = 0;
    // The file names and the key fields (from 1) are made by CaricaDati and never changed after:
    // the working copies share them with their template. None: no file, no key field.
    std::shared_ptr<std::vector<std::string>> archivi_;
    int chiaveLettura_ = 0;
    int indiceRecord_ = 0;
    int numPds_ = 0;
    std::string sezQuadro_;
    std::string funzionePostImpor_;
    int numeroCampiChiave_ = 0;
    int numCampiFissi_ = 0;
    std::shared_ptr<std::vector<CampoChiave>> chiavi_;
};
