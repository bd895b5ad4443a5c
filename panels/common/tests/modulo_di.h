#pragma once
// A module of quadro DI with the four fields its checks read, for the tables of cases of the
// 740 and 750 panels.
#include <memory>

#include "records/records.h"

inline std::shared_ptr<Record> ModuloDI(Pds& p, const char* codice, int periodo, const char* errori,
                                        const char* credito) {
    auto r = p.Record(0);
    r->Clear();
    r->Field("QRDICOTRIB").SetValue(codice);
    r->Field("QRDIPERIMP").SetValue(periodo);
    r->Field("QRDIDICERRCO").SetValue(errori);
    r->Field("QRDIMACRE").SetValue(credito);
    return r;
}
