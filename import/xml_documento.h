#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The XML documents of the import (return files and the supply-code check), read as a stream of
// elements and texts, the way the import reads them: local names (prefixes ignored), attributes by
// name, texts. Names, values and texts are CP1252, as every text of the import (a character
// CP1252 lacks becomes "?").
//
// A document is read only when it is well formed and safe to read: it is refused when it holds a
// document type declaration (so no entity can be declared and no outside file is ever named), an
// entity other than the five predefined ones and character references, elements nested deeper
// than ProfonditaMassimaXml, or a text or attribute value beyond ValoreMassimoXml bytes.
// Whitespace-only texts between elements are dropped, and so are texts outside the root element;
// comments and processing instructions are not kept (a text they interrupt is one text).
//
// The reading holds one element's attributes and one text at a time: a file of any size is read
// in the memory of its largest element. What the events build is the reader's business.
namespace importazione {

inline constexpr int ProfonditaMassimaXml = 64;
inline constexpr size_t ValoreMassimoXml = 64 * 1024;

using AttributiXml = std::vector<std::pair<std::string, std::string>>;  // qualified name, value

// The events of one reading, in document order. A refusal met later in the file ends the reading
// after the events before it; callers that must not act on a refused file count it first
// (ContaXml), and may have its events given again from the count (EventiXml).
class AscoltatoreXml {
public:
    virtual ~AscoltatoreXml() = default;
    virtual void Apertura(std::string nome, AttributiXml attributi) = 0;  // nome: the local name
    virtual void Testo(std::string testo) = 0;  // a text between two tags, inside an element
    virtual void Chiusura() = 0;
};

// False when the file cannot be read or is refused (above); the events up to the refusal were
// given. An exception of the listener ends the reading and passes on.
bool LeggiXml(const std::filesystem::path& file, AscoltatoreXml& ascoltatore);
// The same reading always through the stream reader, which LeggiXml leaves a plain document of a
// small file to a quicker reading of the same events.
bool LeggiXmlInFlusso(const std::filesystem::path& file, AscoltatoreXml& ascoltatore);
// That quicker reading: whether it takes the document (of ASCII only, without comments,
// instructions, sections, prefixes or entities other than the predefined ones and character
// references to printable ASCII, and well formed), with its events to the listener when it does.
bool LetturaSempliceXml(std::string_view documento, AscoltatoreXml* ascoltatore);

// The texts read lately that CP1252 cannot hold whole (each letter it cannot hold written "?"),
// with the text as the file holds it (UTF-8), for the writer to say so: the last
// TestiNonRappresentabiliTenuti are kept, and DimenticaTestiNonRappresentabili lets them go.
inline constexpr size_t TestiNonRappresentabiliTenuti = 4096;
const std::string* TestoNonRappresentabile(const std::string& cp1252);
void DimenticaTestiNonRappresentabili();

// What a reading of the file counts: its nodes below the document (elements and texts), its
// elements, and its declaration elements (those named "precompilata" or carrying the attribute
// "identificativo"). std::nullopt when the file cannot be read or is refused.
struct ConteggioXml {
    long nodi = 0;
    long elementi = 0;
    long dichiarazioni = 0;
};

// The events of a counted file, kept to be given again instead of reading the file a second time:
// kept only while their names, values and texts take no more than MemoriaEventiXml bytes, so that
// a large file is still read in the memory of its largest element.
inline constexpr size_t MemoriaEventiXml = 16 * 1024 * 1024;
class EventiXml {
public:
    // Whether every event of the file was kept (the count found it well formed and it fitted).
    bool Completi() const { return completi_; }
    // The kept events to the listener, as LeggiXml gives them; once, as they are moved out. An
    // exception of the listener ends the events and passes on.
    void Ripeti(AscoltatoreXml& ascoltatore);

private:
    friend class RegistrazioneXml;
    friend std::optional<ConteggioXml> ContaXml(const std::filesystem::path& file, EventiXml* eventi);
    struct Evento {
        enum class Genere : unsigned char { Apertura, Testo, Chiusura };
        Genere genere = Genere::Chiusura;
        std::string testo;  // the name of an opening, the text of a text
        AttributiXml attributi;
    };
    // Kept in blocks of kEventiPerBlocco, each made whole at once, so that no event is moved as
    // more come (a file's events may be a hundred thousand); a deque would do it in blocks of a
    // handful of events each, one allocation for every few.
    static constexpr size_t kEventiPerBlocco = 1024;
    template <class... Parti>
    void Aggiungi(Parti&&... parti) {
        if (blocchi_.empty() || blocchi_.back().size() == kEventiPerBlocco) {
            blocchi_.emplace_back();
            blocchi_.back().reserve(kEventiPerBlocco);
        }
        blocchi_.back().emplace_back(std::forward<Parti>(parti)...);
    }
    // Every event let go, with its room.
    void Lascia() { std::vector<std::vector<Evento>>().swap(blocchi_); }
    std::vector<std::vector<Evento>> blocchi_;
    bool completi_ = false;
};

// With `eventi`, the events of the reading are kept there as well (EventiXml); the counts are the
// same.
std::optional<ConteggioXml> ContaXml(const std::filesystem::path& file, EventiXml* eventi = nullptr);

// A document loaded whole into a small tree of elements and texts.
struct NodoXml {
    enum class Genere { Documento, Elemento, Testo };
    Genere genere = Genere::Documento;
    std::string nome;  // local name of an element; empty for texts and the document
    AttributiXml attributi;
    std::string testo;  // of a text node
    std::vector<std::unique_ptr<NodoXml>> figli;  // in document order
    NodoXml* padre = nullptr;  // none for the document

    bool Elemento() const { return genere == Genere::Elemento; }
    bool DiTesto() const { return genere == Genere::Testo; }
    bool HaAttributo(std::string_view nomeCompleto) const;
    std::string Attributo(std::string_view nomeCompleto) const;  // empty when absent
    // The texts of the node and of every node below it, joined, whitespace trimmed at both ends.
    std::string Testo() const;
    // The nodes below this one at every depth (elements and texts).
    long ContaNodi() const;
    // The last element among the document's children (its root element); nullptr for none.
    const NodoXml* Radice() const;
};

// The document node, whose root element is its last child; nullptr when the file cannot be read
// or is refused (above).
std::unique_ptr<NodoXml> CaricaDocumentoXml(const std::filesystem::path& file);

// Whether an element is a declaration of a return file: named "precompilata", or carrying the
// attribute "identificativo" whatever its value.
bool ElementoDichiarazioneXml(std::string_view nome, const AttributiXml& attributi);

}  // namespace importazione
