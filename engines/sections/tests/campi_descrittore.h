#pragma once
// The named fields of an engine against the descriptor of their record, read through the record
// layer: a constant that drifts from the layout reads or writes a neighbour's bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "records/records.h"

namespace campi_descrittore {

struct Nominato {
    int offset;
    const char* nome;  // the descriptor's field at that offset
    int lunghezza;
};

inline const LayoutDescrittore* Layout(Pds& pds, const char* descrittore, int layout) {
    if (!pds.Load(descrittore)) {
        ADD_FAILURE() << descrittore << ": " << pds.UltimoErrore();
        return nullptr;
    }
    const LayoutDescrittore* l = pds.Layout(layout);
    if (!l) ADD_FAILURE() << descrittore << " has no layout " << layout;
    return l;
}

inline const CampoDescrittore* AlOffset(const LayoutDescrittore& l, int offset) {
    for (const auto& f : l.campi)
        if (f.offset == offset) return &f;
    return nullptr;
}

// Each named constant is the offset and width of the descriptor field of its name.
inline void ControllaNominati(const char* descrittore, int layout, std::initializer_list<Nominato> casi) {
    Pds pds;
    const LayoutDescrittore* l = Layout(pds, descrittore, layout);
    if (!l) return;
    for (const auto& c : casi) {
        const CampoDescrittore* f = AlOffset(*l, c.offset);
        if (!f) {
            ADD_FAILURE() << c.nome << ": no field at " << c.offset;
            continue;
        }
        EXPECT_EQ(f->nome, c.nome) << "at " << c.offset;
        EXPECT_EQ(f->dimensione, c.lunghezza) << c.nome;
    }
}

// Each offset is the start of a descriptor field of `lunghezza` bytes.
inline void ControllaLarghezze(const char* descrittore, int layout, const std::vector<int>& offsets, int lunghezza) {
    Pds pds;
    const LayoutDescrittore* l = Layout(pds, descrittore, layout);
    if (!l) return;
    for (int o : offsets) {
        const CampoDescrittore* f = AlOffset(*l, o);
        if (!f) {
            ADD_FAILURE() << descrittore << ": no field at " << o;
            continue;
        }
        EXPECT_EQ(f->dimensione, lunghezza) << f->nome;
    }
}

// Each offset of a table of amounts is the start of a 7-byte field of the descriptor.
inline void ControllaImporti(const char* descrittore, int layout, std::initializer_list<int> offsets) {
    ControllaLarghezze(descrittore, layout, std::vector<int>(offsets), 7);
}

}  // namespace campi_descrittore
