#pragma once
#include <memory>

#include "records/descrittore.h"
#include "records/records.h"

// A field named by a fixed name in records that follow one another (an expense row, a state
// record): the name is looked up once for the layout of the record it is asked of, and the
// record's field at the place the lookup found is given while records of that layout follow (the
// layout held with its table of names, so a set loaded again is looked at anew). A name the layout does not hold (a field added in code,
// or none: the lookup's Errore) is looked up by name every time, as before.
class CampoNoto {
public:
    explicit CampoNoto(const char* nome) : nome_(nome) {}
    // The kept place, checked here where the caller stands (the callers reach a few fields of
    // every record this way); the lookup by name out of line.
    ::Field& operator()(Record& r) {
        const LayoutDescrittore* l = r.Layout();
        ::Fields& campi = r.Fields();
        if (l && l == layout_ && l->tabellaNomi == nomi_ && indice_ < campi.Count()) return campi.Item(indice_);
        return Cerca(r);
    }

private:
    ::Field& Cerca(Record& r);

    const char* nome_;
    const LayoutDescrittore* layout_ = nullptr;
    std::shared_ptr<const TabellaNomi> nomi_;
    int indice_ = -1;
};
