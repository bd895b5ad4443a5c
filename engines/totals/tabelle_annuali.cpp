#include "engines/totals/tabelle_annuali.h"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"

namespace fs = std::filesystem;

namespace rn {

namespace {

std::string Minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Piega(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return Minuscolo(s);
}

// The descriptor set that declares the archive, and the archive's number in it.
bool TrovaArchivio(const std::string& nome, std::unique_ptr<Pds>& set, int& numero) {
    std::vector<fs::path> cartelle;
    if (!Pds::CartellaDescrittori().empty()) cartelle.push_back(Pds::CartellaDescrittori());
    cartelle.push_back(fs::path(REDDITI_DATA_DIR) / "descriptors");
    std::error_code ec;
    for (const auto& c : cartelle) {
        std::vector<fs::path> file;
        for (fs::directory_iterator it(c, ec), fine; !ec && it != fine; it.increment(ec))
            if (Minuscolo(it->path().extension().string()) == ".x") file.push_back(it->path());
        std::sort(file.begin(), file.end());
        for (const auto& f : file) {
            std::string errore;
            auto d = CaricaDescrittore(f, errore);
            if (!d) continue;
            for (const auto& a : d->archivi)
                if (Piega(a.nome) == Piega(nome)) {
                    set = std::make_unique<Pds>();
                    if (!set->Load(f.string())) return false;
                    numero = a.numero;
                    return true;
                }
        }
    }
    return false;
}

struct RecordTabella {
    std::string archivio;
    std::string dati;
};

}  // namespace

int ScriviFileTabella(const fs::path& file, std::string* errore) {
    std::ifstream in(file, std::ios::binary);
    auto guasto = [&](int riga, const std::string& cosa) {
        if (errore) *errore = file.filename().string() + (riga ? ", riga " + std::to_string(riga) : "") + ": " + cosa;
        return -1;
    };
    if (!in) return guasto(0, "impossibile leggere il file");
    std::vector<RecordTabella> record;
    std::string archivio, riga;
    bool aperto = false;
    RecordTabella corrente;
    for (int n = 1; std::getline(in, riga); ++n) {
        auto cancelletto = riga.find('#');
        if (cancelletto != std::string::npos) riga.erase(cancelletto);
        std::istringstream ss(riga);
        std::string parola;
        if (!(ss >> parola)) continue;
        parola = Minuscolo(parola);
        std::string a, b, resto;
        ss >> a >> b;
        if (ss >> resto) return guasto(n, "troppi elementi");
        if (parola == "tabella") {
            if (aperto) return guasto(n, "TABELLA dentro un RECORD");
            if (a.empty() || !b.empty()) return guasto(n, "TABELLA vuole il nome dell'archivio");
            archivio = a;
            continue;
        }
        if (parola == "record") {
            if (aperto) return guasto(n, "RECORD dentro un RECORD");
            if (archivio.empty()) return guasto(n, "RECORD prima di TABELLA");
            int lunghezza = std::atoi(a.c_str());
            if (lunghezza < 1 || lunghezza > MassimaLunghezzaRecord || !b.empty())
                return guasto(n, "lunghezza del record non valida");
            corrente = RecordTabella{archivio, std::string(lunghezza, ' ')};
            aperto = true;
            continue;
        }
        if (parola == "fine") {
            if (!aperto) return guasto(n, "FINE senza RECORD");
            record.push_back(corrente);
            aperto = false;
            continue;
        }
        if (!aperto) return guasto(n, "campo fuori da un RECORD");
        char* fine = nullptr;
        long off = std::strtol(a.c_str(), &fine, 10);
        if (a.empty() || *fine || b.empty()) return guasto(n, "vuole uno scostamento e un valore");
        int ampiezza = parola == "testo" ? static_cast<int>(b.size())
                       : parola == "intero2" ? 2
                       : parola == "intero4" ? 4
                       : parola == "importo" ? 7 : -1;
        if (ampiezza < 0) return guasto(n, "parola sconosciuta \"" + parola + "\"");
        if (off < 0 || off + ampiezza > static_cast<long>(corrente.dati.size()))
            return guasto(n, "il campo esce dal record");
        char* p = corrente.dati.data();
        if (parola == "testo") {
            corrente.dati.replace(off, ampiezza, b);
        } else if (parola == "importo") {
            if (cfstore(b.c_str(), p, off, 7, 5, 13, 2) != 0) return guasto(n, "importo non valido \"" + b + "\"");
        } else {
            long v = std::strtol(b.c_str(), &fine, 10);
            if (*fine) return guasto(n, "intero non valido \"" + b + "\"");
            if (ampiezza == 2) stint(static_cast<int>(v), p + off);
            else stlong(v, p + off);
        }
    }
    if (aperto) return guasto(0, "RECORD senza FINE");

    int scritti = 0;
    for (const auto& r : record) {
        std::unique_ptr<Pds> set;
        int numero = -1;
        if (!TrovaArchivio(r.archivio, set, numero))
            return guasto(0, "nessun descrittore dichiara l'archivio \"" + r.archivio + "\"");
        int h = set->ApriArchivio(numero);
        if (h < 0) return guasto(0, "impossibile aprire l'archivio \"" + r.archivio + "\"");
        std::string dati = r.dati;
        dati.resize(isam::LunghezzaRecord(h), ' ');
        if (isamwa(h, dati.data()) != 0 && isamrw(h, dati.data()) != 0)
            return guasto(0, std::string("scrittura nell'archivio \"") + r.archivio + "\": " +
                                 isam::DescrizioneErrore(get_iserrno()));
        ++scritti;
    }
    return scritti;
}

int ScriviTabelleAnnuali(const fs::path& cartella, std::string* errore) {
    std::error_code ec;
    std::vector<fs::path> file;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (Minuscolo(it->path().extension().string()) == ".tab") file.push_back(it->path());
    if (ec) {
        if (errore) *errore = "impossibile leggere la cartella " + cartella.string();
        return -1;
    }
    std::sort(file.begin(), file.end());
    int totale = 0;
    for (const auto& f : file) {
        int n = ScriviFileTabella(f, errore);
        if (n < 0) return -1;
        totale += n;
    }
    return totale;
}

}  // namespace rn
