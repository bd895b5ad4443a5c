/*
 * Collects the records and quadro names that a panel hands over, and on Disattiva turns them into
 * DisattivaQuadro calls on the attached return. Callers by name reach it through the methods
 * registered in the constructor, while the records and the return come in through C++ calls. The
 * function at the end binds one ProgID per model to this class.
 */
#include "ret/disattivazione.h"

#include <algorithm>
#include <strings.h>

#include "com/registro.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

Cdisattivazione::Cdisattivazione(std::string modello) : modello_(std::move(modello)) {
    RegistraMetodo("AddDisattivazione", [this](Argomenti& a) {
        AddDisattivazione(Argomento(a, 0).Testo());
        return Variante();
    });
    RegistraMetodo("SetVario", [this](Argomenti&) {
        SetVario();
        return Variante();
    });
    RegistraMetodo("Disattiva", [this](Argomenti& a) {
        // A missing argument counts as False, that is, as a save.
        return Variante(static_cast<long long>(Disattiva(Facoltativo(a, 0, Variante(false)).Booleano())));
    });
}

void Cdisattivazione::RecordManutenzione(std::shared_ptr<Record> r) {
    if (r && std::find(records_.begin(), records_.end(), r) == records_.end()) records_.push_back(std::move(r));
}

void Cdisattivazione::AddDisattivazione(std::string_view quadro) {
    if (quadro.empty()) return;
    // The sizes are compared first because strncasecmp looks only at q.size() characters: without
    // that, a stored "RN" would match a new "RN1".
    for (const auto& q : quadri_)
        if (q.size() == quadro.size() && strncasecmp(q.data(), quadro.data(), q.size()) == 0) return;
    quadri_.emplace_back(quadro);
}

void Cdisattivazione::SetVario() { vario_ = true; }

int Cdisattivazione::Disattiva(bool dopoCancellazione) {
    bool cambiato = dopoCancellazione || vario_;
    for (const auto& r : records_)
        if (r && r->Changed()) cambiato = true;
    // Each call uses up the announcement, so a later save needs a new SetVario or a changed
    // record.
    vario_ = false;
    if (!cambiato || !dichiarazione_) return 0;
    int n = 0;
    for (const auto& q : quadri_)
        if (dichiarazione_->DisattivaQuadro(q)) ++n;
    return n;
}

namespace suite {

void RegistraClassi_Disattivazione() {
    struct Voce {
        const char* progid;
        const char* modello;
    };
    static const Voce voci[] = {
        {"KelRd4DisattivaLib.Cdisattivazione", "740"}, {"KelRd5DisattivaLib.Cdisattivazione", "750"},
        {"KelRd6DisattivaLib.Cdisattivazione", "760"}, {"KelRd3DisattivaLib.Cdisattivazione", "730"},
        {"KelIVADisattivaLib.Cdisattivazione", "IVA"}, {"KelRd7DisattivaLib.Cdisattivazione", "770"}};
    for (const auto& v : voci) {
        // The factory runs after this loop has ended, so it captures its own copy of the model
        // name.
        std::string modello = v.modello;
        RegistraClasse(v.progid, [modello] { return std::make_shared<Cdisattivazione>(modello); });
    }
}

}  // namespace suite
