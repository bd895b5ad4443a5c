#pragma once
// Records of a business quadro (RE, RF or RG) for the sheets' tests, from the fixtures
// "isaqre", "isaqrf" and "isaqrg" of the descriptors.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "isa/sheet/prospetto.h"
#include "records/records.h"

namespace provaisa {

inline std::shared_ptr<Record> RecordQuadro(const char* famiglia,
                                            std::initializer_list<std::pair<const char*, double>> valori = {}) {
    Pds pds;
    if (!pds.Load(std::string("isaq") + famiglia)) return nullptr;
    auto r = pds.Record(0);
    for (const auto& [n, v] : valori) r->Field(n).SetValue(v);
    return r;
}

inline std::shared_ptr<RecordsQuadro> Quadro(std::shared_ptr<Record> r) {
    auto c = std::make_shared<RecordsQuadro>();
    c->push_back(std::move(r));
    return c;
}

}  // namespace provaisa
