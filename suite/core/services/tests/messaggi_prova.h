#pragma once
// What a test reads back from the scripted message service and from the message log.
#include <string>
#include <vector>

#include "services/kelmessaggi.h"
#include "services/messaggi.h"

namespace suite::prova {

// Whether a box whose text holds `parte` was shown.
inline bool MostratoTesto(const ServizioMessaggiCopione& m, const std::string& parte) {
    for (const auto& t : m.Testi())
        if (t.find(parte) != std::string::npos) return true;
    return false;
}

// The entries of the message log whose text holds `parte`.
inline std::vector<VoceLog> VociLogCon(const std::string& parte) {
    std::vector<VoceLog> v;
    for (const auto& e : VociLog())
        if (e.testo.find(parte) != std::string::npos) v.push_back(e);
    return v;
}

}  // namespace suite::prova
