// The XML dialect of the import maps: the map field tree and its reader ApriFileLstXML.
#include "import/mappa_xml.h"

#include "base/come.h"
#include "base/cp1252.h"
#include "import/errori.h"
#include "import/interno.h"
#include "import/mappa.h"
#include "import/modcontr.h"
#include "import/testo.h"
#include "services/messaggi.h"

using namespace importazione;

namespace {

constexpr char kParagrafo = '\xA7';  // "§" in CP1252: path and data of a field line
constexpr char kSterlina = '\xA3';   // "£" in CP1252: items of a control list

const std::string kTitolo = "ModContr::ApriFileLstXML";

}  // namespace

// ---- collection and nodes ---------------------------------------------------------------------------

std::shared_ptr<ElementoXml> cGestCollectionsXml::Add(int mTipo, std::string_view sKey, std::string_view Before,
                                                      std::string_view After, bool DaiErrore) {
    std::shared_ptr<ElementoXml> e;
    if (mTipo == TipoArchivioXml) e = std::make_shared<cArchivioXml>();
    else if (mTipo == TipoCampoXml) e = std::make_shared<cCampoXml>();
    else {
        suite::MostraMessaggio("Tipo non valido!", suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!");
        return nullptr;
    }
    e->Key.assign(sKey);
    auto esito = voci_.Inserisci(sKey, e, Before, After);
    if (esito == CollezioneChiavi<ElementoXml>::Esito::Inserito) return e;
    if (esito == CollezioneChiavi<ElementoXml>::Esito::ChiaveOccupata && DaiErrore) MostraChiaveOccupata(sKey);
    return nullptr;
}

bool cGestCollectionsXml::Aggiungi(const std::shared_ptr<ElementoXml>& e, std::string_view sKey) {
    e->Key.assign(sKey);
    return voci_.Inserisci(sKey, e) == CollezioneChiavi<ElementoXml>::Esito::Inserito;
}

bool cGestCollectionsXml::Aggiungi(const std::shared_ptr<ElementoXml>& e, const ChiaveFatta& chiave) {
    e->Key.assign(chiave.Testo());
    return voci_.Inserisci(chiave, e) == CollezioneChiavi<ElementoXml>::Esito::Inserito;
}

std::shared_ptr<cCampoXml> cGestCollectionsXml::Campo(std::string_view chiave) const {
    return suite::Come<cCampoXml>(voci_.Item(chiave));
}

std::shared_ptr<cArchivioXml> cGestCollectionsXml::Archivio(std::string_view chiave) const {
    return suite::Come<cArchivioXml>(voci_.Item(chiave));
}

const std::string& cCampoXml::Nessuna() {
    static const std::string vuota;
    return vuota;
}

const std::string& cCampoXml::Archivio() const {
    if (!archivio_.empty()) return archivio_;
    // The parents are held by their children's data: the one found outlives the answer as the
    // node does.
    for (auto p = parent_.lock(); p; p = p->parent_.lock())
        if (!p->archivio_.empty()) return p->archivio_;
    return Nessuna();
}

void cCampoXml::CaricaDati(std::string_view RigaLst, bool CampoFisso) {
    if (CampoFisso) {
        auto voci = Dividi(RigaLst, ';');
        if (voci.size() < 2) throw Errore(ErrIndice, "Manca il separatore \";\" tra campo e valore");
        macro_ = std::make_shared<const std::vector<std::string>>(std::vector<std::string>{voci[0]});
        Value = voci[1];
        return;
    }
    auto voci = Dividi(RigaLst, '@');
    if (voci.size() < 2) throw Errore(ErrIndice, "Manca il separatore \"@\" tra campi e archivio");
    if (!voci[0].empty()) {
        // The last item is the type, the others the record fields; a type alone leaves one empty
        // field.
        auto macro = Dividi(voci[0], '|');
        tipo_ = macro.back();
        macro.pop_back();
        macro_ = std::make_shared<const std::vector<std::string>>(macro.empty() ? std::vector<std::string>{""}
                                                                                : std::move(macro));
    }
    archivio_ = voci[1];
}

std::shared_ptr<cGestCollectionsXml> cCampoXml::Campi() {
    if (!campi_) campi_ = std::make_shared<cGestCollectionsXml>();
    return campi_;
}

bool cCampoXml::HaCampi() const { return campi_ && campi_->Count() > 0; }

void cCampoXml::CopiaDati(const cCampoXml& OldCampo) { CopiaDati(OldCampo, OldCampo.Archivio()); }

void cCampoXml::CopiaDati(const cCampoXml& OldCampo, const std::string& archivio) {
    // The texts are mostly empty on both sides (a node made new, a map entry without a fixed value
    // or a type), and an empty text copied over an empty one changes nothing.
    if (macro_ != OldCampo.macro_) macro_ = OldCampo.macro_;
    if (!Value.empty() || !OldCampo.Value.empty()) Value = OldCampo.Value;
    if (!tipo_.empty() || !OldCampo.tipo_.empty()) tipo_ = OldCampo.tipo_;
    archivio_ = archivio;
}

void cCampoXml::Azzera() {
    // A long value's room is let go: a value may be as long as a text of the file.
    constexpr size_t kStanzaTenuta = 1024;
    if (Value.capacity() > kStanzaTenuta) std::string().swap(Value);
    Key.clear();
    Value.clear();
    NodeXml = nullptr;
    DocumentoXml.reset();
    Percorso = nullptr;
    CampoCtl.reset();
    macro_.reset();
    tipo_.clear();
    archivio_.clear();
    parent_.reset();
    campi_.reset();
}

void cCampoXml::CaricaDatiControllo(std::string_view RigaLst) {
    macro_ = std::make_shared<const std::vector<std::string>>(Dividi(RigaLst, kSterlina));
}

// ---- the reader ---------------------------------------------------------------------------------------

namespace ModContr {

namespace {

// One XML map being read, with its aliases: AliasOriginali[i] is the name that AliasNuovi[i]
// replaces (entry 0 is a blank start).
class LetturaXml {
public:
    explicit LetturaXml(int n) : n_(n) {}

    // One line; Errore on the first failing step. `riga` loses its alias.
    void Riga(std::string& riga) {
        ControllaRiga(riga);
        if (IniziaCon(riga, "DESCRITTORE:")) Descrittore(riga);
        else if (IniziaCon(riga, "ARCHIVIO:")) Archivio(riga);
        else if (IniziaCon(riga, "FIX:")) Voce(riga, "F_");
        else if (IniziaCon(riga, "INC:")) Voce(riga, "I_");
        else if (IniziaCon(riga, "ESC:")) Voce(riga, "E_");
        else if (IniziaCon(riga, "NOC:")) UltimoArchivio()->NoCancella = true;
        else Campo(riga);
    }

private:
    void Descrittore(const std::string& riga) {
        auto& s = Stato();
        const std::string nome = Mid(riga, 14);
        if (s.Descrittori.size() < 2) s.Descrittori.resize(2);
        const size_t i = s.Descrittori.size() - 1;
        s.Descrittori[i] = VoceDescrittore{nome, static_cast<int16_t>(n_)};
        s.DescrittoriCaricati.resize(i + 1);
        auto pds = std::make_shared<PdsLoader>();
        s.DescrittoriCaricati[i] = pds;
        if (!pds->Load(nome)) throw Errore(ErrImportazione, "Impossibile caricare il pds " + suite::Cp1252ToUtf8(nome));
        s.Descrittori.emplace_back();
    }

    void Archivio(const std::string& riga) {
        auto& archivi = Archivi();
        const std::string chiave = "A" + std::to_string(archivi.Count() + 1);
        auto archivio = std::dynamic_pointer_cast<cArchivioXml>(archivi.Add(TipoArchivioXml, chiave, "", "", true));
        if (!archivio) throw Errore(ErrChiaveOccupata, "Archivio già presente: " + chiave);
        archivio->CaricaDati(Mid(riga, 10));
    }

    // A fixed field, an inclusion or an exclusion condition of the last archive: one numbering.
    void Voce(const std::string& riga, const std::string& prefisso) {
        auto archivio = UltimoArchivio();
        const std::string chiave = prefisso + std::to_string(archivio->Campi()->Count() + 1);
        auto voce = std::dynamic_pointer_cast<cCampoXml>(archivio->Campi()->Add(TipoCampoXml, chiave, "", "", true));
        if (!voce) throw Errore(ErrChiaveOccupata, "Voce già presente: " + chiave);
        voce->CaricaDati(Mid(riga, 5), true);
    }

    void Campo(std::string& riga) {
        auto& s = Stato();
        // 1. The alias, after the first ">".
        if (size_t p = riga.find('>'); p != std::string::npos) {
            originali_.emplace_back();
            nuovi_.push_back(riga.substr(p + 1));
            riga.resize(p);
        }
        // 2. Path and data.
        const auto voci = Dividi(riga, kParagrafo);
        if (voci.size() < 2) throw Errore(ErrIndice, "Manca il separatore \"§\" tra percorso e dati");
        const auto nomi = Dividi(voci[0], '$');
        // 3. - 4. The parent, and the key: a line that gives an alias stores its node under it.
        auto padre = Padre(nomi);
        std::string chiave = nomi.back();
        if (originali_.back().empty() && !nuovi_.back().empty()) {
            originali_.back() = nomi.back();
            chiave = nuovi_.back();
        }
        // 5. - 6. The node added under its parent; a repeated key is an error.
        auto figli = padre ? padre->Campi() : Albero(s);
        auto nodo = std::dynamic_pointer_cast<cCampoXml>(figli->Add(TipoCampoXml, chiave, "", "", true));
        if (!nodo) throw Errore(ErrChiaveOccupata, "Elemento già presente: " + suite::Cp1252ToUtf8(chiave));
        nodo->Parent(padre);
        nodo->CaricaDati(voci[1], false);
    }

    // The node of the path's ancestors, walked from the top with the aliases applied; none for a
    // path of one name or a chain broken anywhere.
    std::shared_ptr<cCampoXml> Padre(const std::vector<std::string>& nomi) {
        std::shared_ptr<cGestCollectionsXml> livello = Albero(Stato());
        std::shared_ptr<cCampoXml> nodo;
        for (size_t d = 0; d + 1 < nomi.size(); ++d) {
            std::string nome = nomi[d];
            for (size_t i = 1; i < originali_.size(); ++i)
                if (originali_[i] == nome) {
                    nome = nuovi_[i];
                    break;
                }
            nodo = livello->Campo(nome);
            if (!nodo) return nullptr;
            livello = nodo->Campi();
        }
        return nodo;
    }

    std::shared_ptr<cArchivioXml> UltimoArchivio() {
        auto& archivi = Archivi();
        auto a = archivi.Archivio("A" + std::to_string(archivi.Count()));
        if (!a) throw Errore(ErrOggetto, "Nessun ARCHIVIO: prima della riga");
        return a;
    }

    static cGestCollectionsXml& Archivi() {
        auto& s = Stato();
        if (!s.ArchiviXml) s.ArchiviXml = std::make_shared<cGestCollectionsXml>();
        return *s.ArchiviXml;
    }

    static std::shared_ptr<cGestCollectionsXml> Albero(StatoMappe& s) {
        if (!s.AlberoMappaXml) s.AlberoMappaXml = std::make_shared<cGestCollectionsXml>();
        return s.AlberoMappaXml;
    }

    const int n_;
    std::vector<std::string> originali_{""};
    std::vector<std::string> nuovi_{""};
};

}  // namespace

bool ApriFileLstXML(int nLst, int /*riservato*/) {
    Stato().AcquisizioneStudi = false;
    auto righe = RigheMappa(nLst, kTitolo);
    if (!righe) return false;
    LetturaXml lettura(nLst);
    for (std::string riga : *righe) {
        try {
            lettura.Riga(riga);
        } catch (const Errore& e) {
            fnSegnalaErrore(e, StileCritico, kTitolo, "Riga: " + RigaDaSegnalare(riga));
            return false;
        }
    }
    return true;
}

}  // namespace ModContr
