#include "records/campo_noto.h"

#include <algorithm>
#include <functional>

::Field& CampoNoto::Cerca(Record& r) {
    const LayoutDescrittore* l = r.Layout();
    ::Fields& campi = r.Fields();
    ::Field& f = campi.Item(nome_);
    layout_ = nullptr;
    nomi_.reset();
    indice_ = -1;
    // Kept only for one of the layout's own fields (they come first, in one block, the same for
    // every record of the layout): a field added in code belongs to its record alone.
    const int n = l ? std::min(campi.Count(), static_cast<int>(l->campi.size())) : 0;
    if (n > 0 && l->tabellaNomi) {
        ::Field* primo = &campi.Item(0);
        const std::less<const ::Field*> prima;
        if (!prima(&f, primo) && prima(&f, primo + n)) {
            layout_ = l;
            nomi_ = l->tabellaNomi;
            indice_ = static_cast<int>(&f - primo);
        }
    }
    return f;
}
