// genera_campi <header> <namespace> <descriptor.x> <layout> [<descriptor.x> <layout> <namespace> <include>]
// Writes the field header of one record layout, made from its descriptor at build time: one
// constant per field, the field's byte offset. A field the descriptor gives a meaning (NOME) is
// named by that meaning alone, every other by the descriptor's own key, so that each byte has one
// name in the engines and that name is the descriptor's.
//
// With the four further arguments the layout describes the same record as another descriptor's
// layout (the RP record as the RN environment lays it): a field at the offset of a field with a
// meaning there takes that meaning (`using`, the other header included), and the two must agree
// on the width (a field where they do not keeps this layout's key, marked DISACCORDO in the header
// for the tests to hold); the layout gives no meaning of its own.
//
// The header is rewritten only when its text changes, so the engines rebuild only then. Exit code
// 1, with the fault, when a descriptor does not load or a layout is missing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "records/descrittore.h"

namespace fs = std::filesystem;

namespace {

int Guasto(const std::string& cosa) {
    std::fprintf(stderr, "genera_campi: %s\n", cosa.c_str());
    return 1;
}

const LayoutDescrittore* LayoutDi(const Descrittore& d, const std::string& numero, std::string& errore) {
    const LayoutDescrittore* l = nullptr;
    try {
        l = d.Layout(std::stoi(numero));
    } catch (const std::exception&) {
    }
    if (!l) errore = d.nome + ": nessun layout " + numero;
    return l;
}

std::string Larghezza(const CampoDescrittore& c) {
    return c.dimensione == 1 ? "1 byte" : std::to_string(c.dimensione) + " bytes";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 9) {
        std::fprintf(stderr,
                     "uso: genera_campi <header> <namespace> <descrittore.x> <layout> "
                     "[<descrittore.x> <layout> <namespace> <include>]\n");
        return 2;
    }
    const fs::path uscita = argv[1];
    const std::string spazio = argv[2];
    std::string e;
    auto d = CaricaDescrittore(argv[3], e);
    if (!d) return Guasto(e);
    const LayoutDescrittore* l = LayoutDi(*d, argv[4], e);
    if (!l) return Guasto(e);

    // The meanings of the other layout by offset, when the record is the other's.
    std::optional<Descrittore> altro;
    std::map<int, const CampoDescrittore*> significati;
    if (argc == 9) {
        altro = CaricaDescrittore(argv[5], e);
        if (!altro) return Guasto(e);
        const LayoutDescrittore* la = LayoutDi(*altro, argv[6], e);
        if (!la) return Guasto(e);
        for (const auto& c : la->campi)
            if (!c.significato.empty()) significati[c.offset] = &c;
        for (const auto& c : l->campi)
            if (!c.significato.empty())
                return Guasto(d->nome + ", " + c.nome + ": il record è di " + altro->nome +
                              ", che ne dà i nomi: il NOME va scritto là");
    }

    std::ostringstream h;
    h << "#pragma once\n"
      << "// Made at build time by tools/genera_campi from " << fs::path(argv[3]).filename().string() << ", layout "
      << l->numero << " (" << l->nome << ").\n"
      << "// The byte offset of each field, named by the meaning the descriptor gives it (NOME) or else by\n"
      << "// the descriptor's key. Edit the descriptor, not this file.\n";
    if (argc == 9) h << "#include \"" << argv[8] << "\"\n";
    h << "\nnamespace " << spazio << " {\n";
    for (const auto& c : l->campi) {
        if (argc == 9) {
            auto it = significati.find(c.offset);
            if (it != significati.end() && it->second->dimensione != c.dimensione) {
                // Two layouts of one record that disagree on a field's width: the field keeps this
                // layout's key, and the disagreement is written where the tests find it.
                h << "inline constexpr int " << c.nome << " = " << c.offset << ";  // " << Larghezza(c)
                  << "; DISACCORDO " << altro->nome << " " << it->second->nome << " "
                  << it->second->dimensione << "\n";
                continue;
            }
            if (it != significati.end()) {
                h << "using " << argv[7] << "::" << it->second->significato << ";  // " << c.nome << "\n";
                continue;
            }
        }
        if (c.significato.empty()) {
            h << "inline constexpr int " << c.nome << " = " << c.offset << ";  // " << Larghezza(c) << "\n";
        } else {
            h << "inline constexpr int " << c.significato << " = " << c.offset << ";  // " << c.nome << ", "
              << Larghezza(c);
            if (!c.etichetta.empty()) h << ": " << c.etichetta;
            h << "\n";
        }
    }
    h << "}  // namespace " << spazio << "\n";

    const std::string testo = h.str();
    {
        std::ifstream in(uscita, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (in && ss.str() == testo) return 0;
    }
    std::error_code ec;
    fs::create_directories(uscita.parent_path(), ec);
    std::ofstream out(uscita, std::ios::binary | std::ios::trunc);
    out << testo;
    out.close();
    if (!out) return Guasto("impossibile scrivere " + uscita.string());
    return 0;
}
