#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The XML documents of the import (return files and the supply-code check), loaded whole into a
// small tree of elements and texts, the way the import reads them: local names (prefixes
// ignored), attributes by name, texts. Names, values and texts are CP1252, as every text of the
// import (a character CP1252 lacks becomes "?").
//
// A document loads only when it is well formed and safe to read: it is refused when it holds a
// document type declaration (so no entity can be declared and no outside file is ever named), an
// entity other than the five predefined ones and character references, elements nested deeper
// than ProfonditaMassimaXml, or a text or attribute value beyond ValoreMassimoXml bytes.
// Whitespace-only texts between elements are dropped; comments and processing instructions are
// not kept.
namespace importazione {

inline constexpr int ProfonditaMassimaXml = 64;
inline constexpr size_t ValoreMassimoXml = 64 * 1024;

struct NodoXml {
    enum class Genere { Documento, Elemento, Testo };
    Genere genere = Genere::Documento;
    std::string nome;  // local name of an element; empty for texts and the document
    std::vector<std::pair<std::string, std::string>> attributi;  // qualified name, value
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

}  // namespace importazione
