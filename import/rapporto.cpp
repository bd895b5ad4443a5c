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

std::vector<RiepilogoDichiarazione>& Riepiloghi() {
    static auto* r = new std::vector<RiepilogoDichiarazione>;
    return *r;
}

RiepilogoDichiarazione* Aperto() {
    auto& v = Riepiloghi();
    return !v.empty() && !v.back().chiuso ? &v.back() : nullptr;
}

const char* TestoEsito(EsitoDichiarazione e) {
    switch (e) {
        case EsitoDichiarazione::Importata: return "importata";
        case EsitoDichiarazione::NonImportata: return "non importata";
        case EsitoDichiarazione::Interrotta: return "non importata (elaborazione interrotta)";
    }
    return "";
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

void AzzeraRapporto() {
    Righe().clear();
    Riepiloghi().clear();
}

const std::vector<RiepilogoDichiarazione>& RiepiloghiDichiarazioni() { return Riepiloghi(); }

void ApriRiepilogo(const std::string& dichiarazione) {
    // An entry left open (a run that ended on an error) has an outcome nobody stored.
    if (auto* a = Aperto()) {
        a->esito = EsitoDichiarazione::NonImportata;
        a->chiuso = true;
    }
    Riepiloghi().push_back(RiepilogoDichiarazione{.dichiarazione = dichiarazione, .quadri = {}});
}

void ContaRecordScritto(const std::string& quadro) {
    auto* a = Aperto();
    if (!a) return;
    for (auto& q : a->quadri)
        if (q.quadro == quadro) {
            ++q.record;
            return;
        }
    a->quadri.push_back(QuadroScritto{.quadro = quadro, .record = 1});
}

void ChiudiRiepilogo(EsitoDichiarazione esito) {
    auto* a = Aperto();
    if (!a) return;
    a->esito = esito;
    a->chiuso = true;
}

std::string TestoRapporto(const std::string& intestazione) {
    std::string t = intestazione;
    if (!t.empty() && t.back() != '\n') t += "\n";
    const auto& v = Riepiloghi();
    long importate = 0;
    for (const auto& d : v)
        if (d.chiuso && d.esito == EsitoDichiarazione::Importata) ++importate;
    if (v.empty())
        t += "Nessuna dichiarazione importata.\n";
    else
        t += "Dichiarazioni importate: " + std::to_string(importate) + " su " + std::to_string(v.size()) + "\n";
    for (const auto& d : v) {
        // An entry still open when the report is read belongs to a run that ended on an error.
        const EsitoDichiarazione esito = d.chiuso ? d.esito : EsitoDichiarazione::NonImportata;
        t += "\n" + suite::Cp1252ToUtf8(d.dichiarazione.empty() ? std::string("(senza codice fiscale)") : d.dichiarazione) +
             ": " + TestoEsito(esito);
        if (d.quadri.empty()) {
            t += ", nessun elemento";
        } else {
            t += esito == EsitoDichiarazione::Importata ? ", elementi importati: " : ", elementi non registrati: ";
            for (size_t i = 0; i < d.quadri.size(); ++i) {
                if (i) t += ", ";
                t += "quadro " + suite::Cp1252ToUtf8(d.quadri[i].quadro) + " " + std::to_string(d.quadri[i].record);
            }
        }
    }
    t += "\n";
    const auto& righe = Righe();
    if (righe.empty()) {
        t += "\nNessun valore rifiutato.\n";
    } else {
        t += "\nSegnalazioni (" + std::to_string(righe.size()) + "):\n";
        for (const auto& r : righe) t += r.Testo() + "\n";
    }
    return t;
}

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
