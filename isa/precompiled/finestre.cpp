// What the precompiled-data windows share: the element code list, the folder browser and the
// starting folder.
#include <QDir>
#include <QFileDialog>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "base/release.h"
#include "isa/precompiled/finestre.h"
#include "ret/childapp.h"

namespace fs = std::filesystem;

namespace isa {

namespace {

SceltaCartella& Scelta() {
    static SceltaCartella s;
    return s;
}

std::string Rifila(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

std::string CodiciPrecompilati::FilePredefinito() {
    return ChildApp().PathProgramma() + "WSTU/" + std::to_string(rilascio::AnnoImposta) + "/PCCod.txt";
}

std::optional<CodiciPrecompilati> CodiciPrecompilati::Carica(const std::string& file, std::string& errore) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errore = "File dei codici dei dati precompilati non trovato: " + file;
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string testo = suite::Cp1252ToUtf8(ss.str());
    CodiciPrecompilati c;
    std::istringstream righe(testo);
    std::string riga;
    int n = 0;
    while (std::getline(righe, riga)) {
        ++n;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (Rifila(riga).empty()) continue;
        const auto p = riga.find('|');
        if (p == std::string::npos) {
            errore = "Riga " + std::to_string(n) + " del file dei codici dei dati precompilati senza \"|\": " + riga;
            return std::nullopt;
        }
        std::string codice = riga.substr(0, p);
        std::string descrizione = riga.substr(p + 1);
        if (const auto q = descrizione.find('|'); q != std::string::npos) descrizione.resize(q);
        if (std::any_of(c.voci_.begin(), c.voci_.end(), [&](const auto& v) { return v.first == codice; })) {
            errore = "Codice " + codice + " ripetuto nel file dei codici dei dati precompilati.";
            return std::nullopt;
        }
        c.voci_.emplace_back(std::move(codice), std::move(descrizione));
    }
    return c;
}

std::string CodiciPrecompilati::Descrizione(const std::string& codice) const {
    for (const auto& [k, d] : voci_)
        if (k == codice) return d;
    return "";
}

void InstallaSceltaCartella(SceltaCartella s) { Scelta() = std::move(s); }

std::optional<std::string> ScegliCartellaDa(QWidget* owner, const std::string& titolo, const std::string& iniziale) {
    if (Scelta()) return Scelta()(owner, titolo, iniziale);
    const QString c = QFileDialog::getExistingDirectory(owner, QString::fromStdString(titolo),
                                                        QString::fromStdString(iniziale), QFileDialog::ShowDirsOnly);
    if (c.isEmpty()) return std::nullopt;
    return c.toStdString();
}

std::string CartellaIniziale(const std::string& memorizzata) {
    std::error_code ec;
    if (!Rifila(memorizzata).empty() && fs::is_directory(memorizzata, ec)) return memorizzata;
    return QDir::homePath().toStdString();
}

}  // namespace isa
