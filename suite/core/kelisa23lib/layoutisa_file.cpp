// The layout file of an ISA code ("<code>.lst"): UTF-8 text, one statement per line.
//
//   @TR:<text>           optional first line, kept as it stands ("@TR:0": the ISA fits every
//                        business quadro, whatever the second letter of its code says)
//   # ...                a comment (first non-blank character '#'); blank lines are ignored
//   [LAYOUT]             the layout's own values, before the first panel:
//     CodiceIsa = AG01U
//     TipoReddito = 1      1 business income (accounting letter "F"), 2 self-employed ("H")
//     Versione = 3         the layout's current version number
//   [PANNELLO <code>]    a panel of the layout, in layout order
//     Descrizione = ...
//     Gruppo = Q           the group of the layout's default member (default: the code's first
//                          letter)
//   [RIGA <n>]           a row panel of the last PANNELLO; rows are numbered 1, 2, ... in order
//   [CAMPO <macro>]      a layout field of the last PANNELLO, or of the last RIGA after one
//     Tipo = VALC18        value type or kind
//     Record = E           the sheet record that holds the value ("G", "E", "C", "EC", "N")
//     Codice = A0100101    engine element code, or a column number
//     Dati = N             data kind: N numeric, A text
//     Lunghezza, Interi, Decimali, Larghezza     numbers (default 0)
//     Negativo, Esporta, Importa, Flag, Grassetto   S/N (default N)
//     Abilitato, Visibile, Stampa                  S/N (default S)
//     Valore = ...         the value text
//     Scelte = 1;Uno|2;Due the choice list of a "CBN" field
//     Help = 1204          help number
//     NomeAlternativo = .. the second name (fields of panel "Y0")
//     Didascalia = ...     caption; "\n" stands for a line break, "\\" for a backslash
//     Rigo = A01           the row code printed in front of a label
//     Posizione = <left> <top> <width> <height>   the rectangle in the window, screen pixels
//   [REGOLA <code>]      a carry-over rule for source sheets of that ISA code ("F0" + income
//                        type for the rule of the accounting elements)
//     TipoReddito = 1
//     Voce = <target>@<source>    one line per entry, in order; each side may name its record
//                                 as "<record>.<macro>" (E.A0100101@E.A0100101)
//
// Names compare without regard to letter case; blanks around names and values are dropped.
// A panel's own fields come before its rows. Any fault (unknown section or name, bad number or
// Boolean, a field or row before the first panel, a macro or code given twice) fails the read
// with "riga <n>: <what is wrong>" and leaves the layout empty.
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "base/testo.h"
#include "kelisa23lib/layoutisa.h"

namespace fs = std::filesystem;

namespace {

using testo::Maiuscolo;

std::string Pulito(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

std::optional<bool> Booleano(std::string_view v) {
    const std::string u = Maiuscolo(v);
    if (u == "S" || u == "SI" || u == "X" || u == "1" || u == "VERO") return true;
    if (u == "N" || u == "NO" || u == "0" || u == "FALSO") return false;
    return std::nullopt;
}

std::optional<int> Intero(std::string_view v) {
    int x = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return x;
}

std::optional<float> Reale(std::string_view v) {
    std::string s(v);
    if (s.empty()) return std::nullopt;
    char* fine = nullptr;
    float x = std::strtof(s.c_str(), &fine);
    if (!fine || *fine != '\0') return std::nullopt;
    return x;
}

std::string SenzaEscape(std::string_view v) {
    std::string r;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size() && (v[i + 1] == 'n' || v[i + 1] == '\\')) {
            r.push_back(v[i + 1] == 'n' ? '\r' : '\\');
            ++i;
        } else {
            r.push_back(v[i]);
        }
    }
    return r;
}

std::string ConEscape(std::string_view v) {
    std::string r;
    for (char c : v) {
        if (c == '\\') r += "\\\\";
        else if (c == '\r') r += "\\n";
        else if (c != '\n') r.push_back(c);
    }
    return r;
}

void Lato(std::string_view s, std::string& record, std::string& macro) {
    std::string t = Pulito(s);
    if (auto p = t.find('.'); p != std::string::npos) {
        record = Pulito(t.substr(0, p));
        macro = Pulito(t.substr(p + 1));
    } else {
        record.clear();
        macro = t;
    }
}

}  // namespace

class LettoreLayoutIsa {
public:
    explicit LettoreLayoutIsa(LayoutIsa& l) : l_(l) {}

    bool Leggi(std::istream& in, std::string& errore) {
        std::string riga;
        int n = 0;
        while (std::getline(in, riga)) {
            ++n;
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            if (n == 1 && riga.rfind("\xEF\xBB\xBF", 0) == 0) riga.erase(0, 3);
            if (!Riga(suite::Utf8ToCp1252(riga), n)) {
                errore = "riga " + std::to_string(n) + ": " + errore_;
                return false;
            }
        }
        return true;
    }

private:
    enum class Sezione { Nessuna, Layout, Pannello, Campo, Regola };

    bool Falso(std::string e) {
        errore_ = std::move(e);
        return false;
    }

    bool Riga(const std::string& riga, int n) {
        if (n == 1 && riga.rfind("@TR:", 0) == 0) {
            l_.rigaTR_ = riga;
            return true;
        }
        const std::string t = Pulito(riga);
        if (t.empty() || t[0] == '#') return true;
        if (t.front() == '[') {
            if (t.back() != ']') return Falso("intestazione senza ']'");
            return Intestazione(Pulito(std::string_view(t).substr(1, t.size() - 2)));
        }
        auto uguale = t.find('=');
        if (uguale == std::string::npos) return Falso("attesa una riga \"nome = valore\"");
        return Valore(Maiuscolo(Pulito(std::string_view(t).substr(0, uguale))), Pulito(std::string_view(t).substr(uguale + 1)));
    }

    bool Intestazione(const std::string& h) {
        auto sp = h.find(' ');
        const std::string tipo = Maiuscolo(h.substr(0, sp));
        const std::string arg = sp == std::string::npos ? "" : Pulito(h.substr(sp + 1));
        if (tipo == "LAYOUT") {
            if (l_.pannelli_.Count() > 0) return Falso("[LAYOUT] dopo il primo pannello");
            sezione_ = Sezione::Layout;
            return true;
        }
        if (tipo == "PANNELLO") {
            if (arg.empty()) return Falso("pannello senza codice");
            if (l_.pannelli_.Trova(arg)) return Falso("pannello \"" + arg + "\" ripetuto");
            auto p = std::make_unique<PannelloIsa>();
            p->Codice = arg;
            p->Gruppo = arg.substr(0, 1);
            pannello_ = &l_.pannelli_.Add(std::move(p));
            contenitore_ = pannello_;
            sezione_ = Sezione::Pannello;
            return true;
        }
        if (tipo == "RIGA") {
            if (!pannello_) return Falso("[RIGA] prima di ogni pannello");
            auto num = Intero(arg);
            if (!num || *num != static_cast<int>(pannello_->PannelliMul.size()) + 1)
                return Falso("le righe del pannello \"" + pannello_->Codice + "\" si numerano 1, 2, ... in ordine");
            auto r = std::make_unique<PannelloIsa>();
            r->Codice = pannello_->Codice;
            r->Gruppo = pannello_->Gruppo;
            r->Descrizione = pannello_->Descrizione;
            r->Index = *num;
            pannello_->PannelliMul.push_back(std::move(r));
            contenitore_ = pannello_->PannelliMul.back().get();
            sezione_ = Sezione::Pannello;
            return true;
        }
        if (tipo == "CAMPO") {
            if (!contenitore_) return Falso("[CAMPO] prima di ogni pannello");
            if (arg.empty()) return Falso("campo senza macro");
            if (contenitore_->Campi.Trova(arg)) return Falso("campo \"" + arg + "\" ripetuto nel pannello");
            if (contenitore_ == pannello_ && !pannello_->PannelliMul.empty())
                return Falso("i campi del pannello vengono prima delle sue righe");
            CampoIsa c;
            c.Macro = arg;
            campo_ = &contenitore_->Campi.Add(std::move(c));
            sezione_ = Sezione::Campo;
            return true;
        }
        if (tipo == "REGOLA") {
            if (arg.empty()) return Falso("regola senza codice");
            RegolaRiportoIsa r;
            r.CodiceIsa = arg;
            l_.regole_.push_back(std::move(r));
            sezione_ = Sezione::Regola;
            return true;
        }
        return Falso("sezione sconosciuta \"" + h + "\"");
    }

    bool Valore(const std::string& nome, const std::string& v) {
        switch (sezione_) {
            case Sezione::Layout: return ValoreLayout(nome, v);
            case Sezione::Pannello: return ValorePannello(nome, v);
            case Sezione::Campo: return ValoreCampo(nome, v);
            case Sezione::Regola: return ValoreRegola(nome, v);
            case Sezione::Nessuna: break;
        }
        return Falso("valore fuori da ogni sezione");
    }

    bool Numero(const std::string& nome, const std::string& v, int& dove) {
        auto x = Intero(v);
        if (!x) return Falso(nome + ": numero non valido \"" + v + "\"");
        dove = *x;
        return true;
    }
    bool Si(const std::string& nome, const std::string& v, bool& dove) {
        auto x = Booleano(v);
        if (!x) return Falso(nome + ": atteso S o N, non \"" + v + "\"");
        dove = *x;
        return true;
    }

    bool ValoreLayout(const std::string& nome, const std::string& v) {
        if (nome == "CODICEISA") return (l_.codiceIsa_ = v, true);
        if (nome == "TIPOREDDITO") return Numero(nome, v, l_.tipoReddito_);
        if (nome == "VERSIONE") return Numero(nome, v, l_.versione_);
        return Falso("nome sconosciuto \"" + nome + "\" in [LAYOUT]");
    }

    bool ValorePannello(const std::string& nome, const std::string& v) {
        if (contenitore_ != pannello_) return Falso("una riga ha solo campi");
        if (nome == "DESCRIZIONE") return (pannello_->Descrizione = SenzaEscape(v), true);
        if (nome == "GRUPPO") return (pannello_->Gruppo = v, true);
        return Falso("nome sconosciuto \"" + nome + "\" in [PANNELLO]");
    }

    bool ValoreCampo(const std::string& nome, const std::string& v) {
        CampoIsa& c = *campo_;
        if (nome == "TIPO") return (c.Tipo = v, true);
        if (nome == "RECORD") return (c.Tiporecord = Maiuscolo(v), true);
        if (nome == "CODICE") return (c.Codice = v, true);
        if (nome == "DATI") return (c.TipoDato = Maiuscolo(v), true);
        if (nome == "LUNGHEZZA") return Numero(nome, v, c.Lunghezza);
        if (nome == "INTERI") return Numero(nome, v, c.Interi);
        if (nome == "DECIMALI") return Numero(nome, v, c.Decimali);
        if (nome == "LARGHEZZA") return Numero(nome, v, c.Larghezza);
        if (nome == "NEGATIVO") return Si(nome, v, c.Negativo);
        if (nome == "ESPORTA") return Si(nome, v, c.Esportabile);
        if (nome == "IMPORTA") return Si(nome, v, c.Importabile);
        if (nome == "VALORE") return (c.Value = v, true);
        if (nome == "FLAG") return Si(nome, v, c.Flag);
        if (nome == "SCELTE") return (c.Scelte = v, true);
        if (nome == "HELP") return Numero(nome, v, c.Help);
        if (nome == "ABILITATO") return Si(nome, v, c.Abilitato);
        if (nome == "VISIBILE") return Si(nome, v, c.Visibile);
        if (nome == "NOMEALTERNATIVO") return (c.NomeAlternativo = v, true);
        if (nome == "DIDASCALIA") return (c.Didascalia = SenzaEscape(v), true);
        if (nome == "RIGO") return (c.CodiceRigo = v, true);
        if (nome == "GRASSETTO") return Si(nome, v, c.Grassetto);
        if (nome == "STAMPA") return Si(nome, v, c.Stampa);
        if (nome == "POSIZIONE") {
            std::istringstream s(v);
            std::string p[4], resto;
            if (!(s >> p[0] >> p[1] >> p[2] >> p[3]) || (s >> resto)) return Falso("Posizione: attesi quattro numeri");
            float* dove[4] = {&c.Left, &c.Top, &c.Width, &c.Height};
            for (int i = 0; i < 4; ++i) {
                auto x = Reale(p[i]);
                if (!x) return Falso("Posizione: numero non valido \"" + p[i] + "\"");
                *dove[i] = *x;
            }
            return true;
        }
        return Falso("nome sconosciuto \"" + nome + "\" in [CAMPO]");
    }

    bool ValoreRegola(const std::string& nome, const std::string& v) {
        RegolaRiportoIsa& r = l_.regole_.back();
        if (nome == "TIPOREDDITO") return Numero(nome, v, r.TipoReddito);
        if (nome == "VOCE") {
            VoceRiportoIsa voce;
            auto at = v.find('@');
            if (at == std::string::npos) {
                voce.Testo = v;  // a blank or malformed entry is kept: the readers skip it
            } else {
                Lato(std::string_view(v).substr(0, at), voce.TipoRecordTo, voce.MacroTo);
                Lato(std::string_view(v).substr(at + 1), voce.TipoRecordFrom, voce.MacroFrom);
                voce.Testo = voce.MacroTo + "@" + voce.MacroFrom;
            }
            r.Voci.push_back(std::move(voce));
            return true;
        }
        return Falso("nome sconosciuto \"" + nome + "\" in [REGOLA]");
    }

    LayoutIsa& l_;
    Sezione sezione_ = Sezione::Nessuna;
    PannelloIsa* pannello_ = nullptr;
    PannelloIsa* contenitore_ = nullptr;
    CampoIsa* campo_ = nullptr;
    std::string errore_;
};

bool LayoutIsa::CaricaFile(const fs::path& file, std::string* errore) {
    Svuota();
    errore_.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errore_ = "File del layout non trovato: " + file.string();
        if (errore) *errore = errore_;
        return false;
    }
    LettoreLayoutIsa l(*this);
    std::string e;
    if (!l.Leggi(in, e)) {
        Svuota();
        errore_ = file.filename().string() + ", " + e;
        if (errore) *errore = errore_;
        return false;
    }
    return true;
}

namespace {

void ScriviCampo(std::ostringstream& o, const CampoIsa& c) {
    const CampoIsa d;
    auto t = [&](const char* nome, const std::string& v, const std::string& predef) {
        if (v != predef) o << nome << " = " << v << "\n";
    };
    auto n = [&](const char* nome, int v) {
        if (v != 0) o << nome << " = " << v << "\n";
    };
    auto b = [&](const char* nome, bool v, bool predef) {
        if (v != predef) o << nome << " = " << (v ? "S" : "N") << "\n";
    };
    o << "[CAMPO " << c.Macro << "]\n";
    t("Tipo", c.Tipo, d.Tipo);
    t("Record", c.Tiporecord, d.Tiporecord);
    t("Codice", c.Codice, d.Codice);
    t("Dati", c.TipoDato, d.TipoDato);
    n("Lunghezza", c.Lunghezza);
    n("Interi", c.Interi);
    n("Decimali", c.Decimali);
    n("Larghezza", c.Larghezza);
    b("Negativo", c.Negativo, d.Negativo);
    b("Esporta", c.Esportabile, d.Esportabile);
    b("Importa", c.Importabile, d.Importabile);
    t("Valore", c.Value, d.Value);
    b("Flag", c.Flag, d.Flag);
    t("Scelte", c.Scelte, d.Scelte);
    n("Help", c.Help);
    b("Abilitato", c.Abilitato, d.Abilitato);
    b("Visibile", c.Visibile, d.Visibile);
    t("NomeAlternativo", c.NomeAlternativo, d.NomeAlternativo);
    t("Didascalia", ConEscape(c.Didascalia), "");
    t("Rigo", c.CodiceRigo, d.CodiceRigo);
    if (c.Left != 0 || c.Top != 0 || c.Width != 0 || c.Height != 0) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "Posizione = %g %g %g %g\n", c.Left, c.Top, c.Width, c.Height);
        o << buf;
    }
    b("Grassetto", c.Grassetto, d.Grassetto);
    b("Stampa", c.Stampa, d.Stampa);
}

std::string LatoTesto(const std::string& record, const std::string& macro) {
    return record.empty() ? macro : record + "." + macro;
}

}  // namespace

std::string LayoutIsa::Testo() const {
    std::ostringstream o;
    if (!rigaTR_.empty()) o << rigaTR_ << "\n";
    o << "[LAYOUT]\n";
    if (!codiceIsa_.empty()) o << "CodiceIsa = " << codiceIsa_ << "\n";
    o << "TipoReddito = " << tipoReddito_ << "\n";
    o << "Versione = " << versione_ << "\n";
    for (const auto& p : pannelli_) {
        o << "\n[PANNELLO " << p->Codice << "]\n";
        if (!p->Descrizione.empty()) o << "Descrizione = " << ConEscape(p->Descrizione) << "\n";
        if (p->Gruppo != p->Codice.substr(0, 1)) o << "Gruppo = " << p->Gruppo << "\n";
        for (const auto& c : p->Campi) ScriviCampo(o, *c);
        for (const auto& r : p->PannelliMul) {
            o << "[RIGA " << r->Index << "]\n";
            for (const auto& c : r->Campi) ScriviCampo(o, *c);
        }
    }
    for (const auto& r : regole_) {
        o << "\n[REGOLA " << r.CodiceIsa << "]\n";
        o << "TipoReddito = " << r.TipoReddito << "\n";
        for (const auto& v : r.Voci) {
            if (v.MacroTo.empty() && v.MacroFrom.empty()) o << "Voce = " << v.Testo << "\n";
            else o << "Voce = " << LatoTesto(v.TipoRecordTo, v.MacroTo) << "@" << LatoTesto(v.TipoRecordFrom, v.MacroFrom) << "\n";
        }
    }
    return suite::Cp1252ToUtf8(o.str());
}

bool LayoutIsa::Salva(const fs::path& file, std::string* errore) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string t = Testo();
    if (out) out.write(t.data(), static_cast<std::streamsize>(t.size()));
    out.close();
    if (!out) {
        if (errore) *errore = "Impossibile scrivere il layout in " + file.string();
        return false;
    }
    return true;
}
