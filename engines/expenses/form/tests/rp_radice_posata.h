#pragma once
// Quadro RP as a user meets it: a demo data root with the individual return open on ROSSI MARIO
// (engines/tests/radice_demo740.h), the form engine's window with the quadro's shipped description
// and the expenses library's hooks, the total-income library loaded beside it (its bridge filled as
// in the program).
#include <memory>
#include <string>
#include <vector>

#include "base/env.h"
#include "engines/expenses/aggancio_rp.h"
#include "engines/tests/radice_demo740.h"
#include "ui/formmotore.h"

namespace rpprova {

namespace fs = std::filesystem;

class RadicePosataRP : public posata::RadiceDemo740 {
protected:
    const char* Programma() const override { return "KelRd4OneriW32_form_tests"; }
    void Prepara() override {
        suite::ImpostaRadiceAnnoPrecedente({});
        suite::AmbienteImposta("PATHARC", radice_.string());
    }

    // The quadro opened in the form engine's window as the program opens it.
    std::unique_ptr<suite::ui::FinestraMotore> ApriRP() {
        auto f = std::make_unique<suite::ui::FinestraMotore>(TabellaHookRP());
        if (!f->Apri("740_RP")) {
            ADD_FAILURE() << f->Errore();
            return nullptr;
        }
        return f;
    }

    // The messages shown, less those of the total-income library about the archives of its own
    // that a laid root does not define yet: they are that library's, not the quadro's.
    std::vector<std::string> MessaggiDelQuadro() const {
        std::vector<std::string> t;
        for (const auto& x : messaggi_->Testi())
            if (x.find("\"/usr/diz4/qce\"") == std::string::npos) t.push_back(x);
        return t;
    }

    bool Mostrato(const std::string& parte) const {
        for (const auto& t : messaggi_->Testi())
            if (t.find(parte) != std::string::npos) return true;
        return false;
    }

    // A screenshot into build/artefatti, as large as the quadro's form.
    static void Fotografa(QWidget& w, const char* nome) { RadiceDemo740::Fotografa(w, nome, 900, 700); }
};

}  // namespace rpprova
