#include "import/rapporto.h"

#include <cstdio>

#include "base/cp1252.h"
#include "import/errori.h"

namespace importazione {

namespace {

std::vector<RigaRapporto>& Righe() {
    static auto* r = new std::vector<RigaRapporto>;
    return *r;
}

bool Controllo(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The value as the report shows it: UTF-8, control characters as \xNN.
std::string Leggibile(std::string_view valore) {
    std::string t;
    for (unsigned char c : valore) {
        if (Controllo(c)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", c);
            t += esc;
        } else {
            t += static_cast<char>(c);
        }
    }
    return suite::Cp1252ToUtf8(t);
}

// The parts that name what was refused, without the reason.
std::string Dove(const RigaRapporto& r) {
    std::string t;
    auto parte = [&](const char* nome, const std::string& v) {
        if (v.empty()) return;
        if (!t.empty()) t += "; ";
        t += nome;
        t += v;
    };
    parte("File: ", r.file);
    parte("Dichiarazione: ", suite::Cp1252ToUtf8(r.dichiarazione));
    parte("Campo: ", suite::Cp1252ToUtf8(r.campo));
    if (!r.campo.empty() || !r.valore.empty()) {
        if (!t.empty()) t += "; ";
        t += "Valore: \"" + Leggibile(r.valore) + "\"";
    }
    return t;
}

}  // namespace

std::string RigaRapporto::Testo() const {
    const std::string d = Dove(*this);
    return d.empty() ? motivo : d + "; " + motivo;
}

const std::vector<RigaRapporto>& RigheRapporto() { return Righe(); }

void AzzeraRapporto() { Righe().clear(); }

void Segnala(const std::string& titolo, RigaRapporto riga, int stile) {
    // The report's further text is CP1252, as every text of the import.
    const std::string dove = suite::Utf8ToCp1252(Dove(riga));
    const std::string motivo = riga.motivo;
    Righe().push_back(std::move(riga));
    fnSegnalaErrore(ErrRifiuto, motivo, stile, titolo, dove);
}

bool ConCaratteriDiControllo(std::string_view testo) {
    for (unsigned char c : testo)
        if (Controllo(c)) return true;
    return false;
}

}  // namespace importazione
