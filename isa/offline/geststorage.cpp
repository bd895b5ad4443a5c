#include "isa/offline/geststorage.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr const char* Fine = "\r\n";

bool IniziaCon(const std::string& riga, std::string_view prefisso) {
    return riga.compare(0, prefisso.size(), prefisso) == 0;
}

// Sets `proprieta` to the rest of the line after `chiave` when the line begins with it.
void LeggiChiave(const std::string& riga, std::string_view chiave, std::string& proprieta) {
    if (IniziaCon(riga, chiave)) proprieta = riga.substr(chiave.size());
}

std::string Taglia(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A value on one line: CR and LF become blanks.
std::string SuUnaRiga(std::string v) {
    for (char& c : v)
        if (c == '\r' || c == '\n') c = ' ';
    return v;
}

bool LeggiRighe(const std::string& path, std::vector<std::string>& righe) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    const std::string t = ss.str();
    std::string riga;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' || t[i] == '\n') {
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            righe.push_back(riga);
            riga.clear();
        } else {
            riga += t[i];
        }
    }
    if (!riga.empty()) righe.push_back(riga);
    return true;
}

// "FIELD name=value" after its key: false when there is no "=".
bool CampoValore(const std::string& resto, std::string& nome, std::string& valore) {
    const auto uguale = resto.find('=');
    if (uguale == std::string::npos) return false;
    nome = Taglia(resto.substr(0, uguale));
    valore = Taglia(resto.substr(uguale + 1));
    return true;
}

}  // namespace

long GestStorage::NumeroIniziale(const std::string& testo) {
    size_t i = testo.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negativo = false;
    if (testo[i] == '-' || testo[i] == '+') negativo = testo[i++] == '-';
    long n = 0;
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i) {
        if (n > 100000000) break;  // more digits than any code of the file
        n = n * 10 + (testo[i] - '0');
    }
    return negativo ? -n : n;
}

bool GestStorage::Salva(const PannelliIsa& pannelli, const std::string& path) const {
    std::ostringstream o;
    o << "[STUDI]" << Fine << "VER = " << SuUnaRiga(DBVersion) << Fine << "GUID = " << SuUnaRiga(PratGUID) << Fine
      << "CODICE_STUDIO = " << SuUnaRiga(CodiceScheda) << Fine << "CODICE_ATT = " << SuUnaRiga(codiceAttivita) << Fine
      << "CODICE_DICH = " << SuUnaRiga(CodiceDich) << Fine << "ANNO = " << SuUnaRiga(AnnoRif) << Fine
      << "MESE = " << SuUnaRiga(MeseRif) << Fine << "AZIENDA = " << SuUnaRiga(CodAzi) << Fine
      << "ATTIVITA = " << SuUnaRiga(CodAtt) << Fine << "FILIALE = " << SuUnaRiga(codfil) << Fine
      << "RETURN_EMAIL = " << SuUnaRiga(ReturnEmail) << Fine << "PRODUCT = " << Product << Fine << Fine;
    for (const auto& p : pannelli) {
        if (p->Codice == "R" || p->Codice == "K") continue;
        bool aperto = false;
        auto apri = [&] {
            if (aperto) return;
            o << "PANEL " << p->Codice << Fine << "{" << Fine;
            aperto = true;
        };
        for (const auto& c : p->Campi) {
            if (c->Value.empty()) continue;
            apri();
            o << "\tFIELD " << c->Macro << "=" << SuUnaRiga(c->Value) << Fine;
        }
        if (p->NumPanels() > 1) {
            for (const auto& u : p->PannelliMul) {
                bool unitaAperta = false;
                for (const auto& c : u->Campi) {
                    if (c->Value.empty()) continue;
                    apri();
                    if (!unitaAperta) {
                        o << "\tSUBPANEL " << u->Index << Fine << "\t{" << Fine;
                        unitaAperta = true;
                    }
                    o << "\t\tFIELD " << c->Macro << "=" << SuUnaRiga(c->Value) << Fine;
                }
                if (unitaAperta) o << "\t}" << Fine << Fine;
            }
        }
        if (aperto) o << "}" << Fine << Fine;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string t = o.str();
    out.write(t.data(), static_cast<std::streamsize>(t.size()));
    out.close();
    return !out.fail();
}

bool GestStorage::GetFileInfo(const std::string& path) {
    std::vector<std::string> righe;
    if (!LeggiRighe(path, righe)) return false;
    bool trovato = false;
    for (const auto& r : righe) {
        if (IniziaCon(r, "[STUDI]")) {
            trovato = true;
            continue;
        }
        if (!trovato) continue;
        LeggiChiave(r, "VER = ", DBVersion);
        LeggiChiave(r, "GUID = ", PratGUID);
        LeggiChiave(r, "CODICE_STUDIO = ", CodiceScheda);
        LeggiChiave(r, "CODICE_ATT = ", codiceAttivita);
        LeggiChiave(r, "CODICE_DICH = ", CodiceDich);
        LeggiChiave(r, "ANNO = ", AnnoRif);
        LeggiChiave(r, "MESE = ", MeseRif);
        LeggiChiave(r, "AZIENDA = ", CodAzi);
        LeggiChiave(r, "ATTIVITA = ", CodAtt);
        LeggiChiave(r, "FILIALE = ", codfil);
        LeggiChiave(r, "RETURN_EMAIL = ", ReturnEmail);
        if (IniziaCon(r, "PRODUCT = ")) Product = NumeroIniziale(r.substr(10)) == 0 ? 0 : 1;
    }
    return trovato;
}

bool GestStorage::Carica(PannelliIsa& pannelli, const std::string& path) const {
    // 1. clear (the values and their changed marks: what this load changes is marked anew)
    auto pulisci = [](CampoIsa& c) {
        c.Value.clear();
        c.Cambiato = false;
    };
    for (const auto& p : pannelli) {
        for (const auto& c : p->Campi) pulisci(*c);
        if (p->NumPanels() > 1)
            for (const auto& u : p->PannelliMul)
                for (const auto& c : u->Campi) pulisci(*c);
    }
    std::vector<std::string> righe;
    if (!LeggiRighe(path, righe)) return false;
    // 2. the blocks; a panel or unit the layout does not have skips its lines
    PannelloIsa* pannello = nullptr;
    bool pannelloNominato = false;
    PannelloIsa* unita = nullptr;
    for (const auto& r : righe) {
        std::string nome, valore;
        if (IniziaCon(r, "PANEL ")) {
            const std::string codice = Taglia(r.substr(6));
            if (codice.empty()) continue;
            pannello = pannelli.Trova(codice);
            pannelloNominato = true;
            unita = nullptr;
        } else if (IniziaCon(r, "\tSUBPANEL ")) {
            if (!pannelloNominato) return false;
            const long n = NumeroIniziale(r.substr(10));
            if (n <= 0) continue;
            unita = pannello && static_cast<size_t>(n) <= pannello->PannelliMul.size()
                        ? pannello->PannelliMul[static_cast<size_t>(n) - 1].get()
                        : nullptr;
        } else if (r == "{" || IniziaCon(r, "{") || IniziaCon(r, "\t{")) {
            continue;
        } else if (IniziaCon(r, "\tFIELD ")) {
            if (!CampoValore(r.substr(7), nome, valore)) return false;
            if (CampoIsa* c = pannello ? pannello->Campi.Trova(nome) : nullptr) c->Value = valore;
        } else if (IniziaCon(r, "\t\tFIELD ")) {
            if (!CampoValore(r.substr(8), nome, valore)) return false;
            if (CampoIsa* c = unita ? unita->Campi.Trova(nome) : nullptr) c->Value = valore;
        } else if (IniziaCon(r, "}")) {
            pannello = nullptr;
            pannelloNominato = false;
            unita = nullptr;
        } else if (IniziaCon(r, "\t}")) {
            unita = nullptr;
        }
    }
    return true;
}
