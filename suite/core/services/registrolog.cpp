/*
 * Keeps messages in the order they were added, each with its own copy of the group title, so
 * changing the title later leaves earlier messages as they were.
 */
#include "services/registrolog.h"

#include <algorithm>

namespace suite {

void RegistroMessaggi::Clear() {
    voci_.clear();
    gruppo_.clear();
}

void RegistroMessaggi::TitoloGruppo(std::string_view titolo) { gruppo_ = std::string(titolo); }

void RegistroMessaggi::AddMessaggio(int tipo, std::string_view testo, std::string_view campo) {
    voci_.push_back({gruppo_, tipo, std::string(testo), std::string(campo)});
}

int RegistroMessaggi::NumMessaggiPerTipo(int tipo) const {
    return static_cast<int>(std::count_if(voci_.begin(), voci_.end(), [tipo](const Voce& v) { return v.tipo == tipo; }));
}

// Entries of kinds 1, 2, 2 and 3 give 1 + 2 = 3.
int RegistroMessaggi::Conteggio() const { return NumMessaggiPerTipo(1) + NumMessaggiPerTipo(2); }

}  // namespace suite
