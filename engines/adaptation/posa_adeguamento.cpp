#include "engines/adaptation/posa_adeguamento.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "base/radice_temporanea.h"
#include "base/release.h"
#include "engines/adaptation/adeg_interno.h"
#include "engines/adaptation/campi_registri.h"
#include "engines/adaptation/posa_quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/archivi_copia.h"
#include "services/cancella_dich.h"

namespace fs = std::filesystem;

namespace adeg {
namespace {

constexpr const char* CartellaSetup = "diz4/arc23";
constexpr const char* ListaCancellazioni = "740.del";
constexpr const char* MarcatoreAnnoPrecedente = "rd4ok22";

std::string Piegato(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The name of an archive of the 740 folder itself ("/usr/diz4/qp" -> "qp"), "" for any other.
std::string Nome740(const std::string& logico) {
    const std::string prefisso = Piegato(rilascio::CartellaCorrente740) + "/";
    const std::string n = Piegato(logico);
    if (n.compare(0, prefisso.size(), prefisso) != 0) return "";
    const std::string resto = n.substr(prefisso.size());
    return resto.find('/') == std::string::npos ? resto : "";
}

bool Scrivi(const char* archivio, const std::string& r, std::string* errore) {
    int h = RED_isamoo(archivio, "u", "m");
    bool ok = h >= 0 && (isamwa(h, r.data()) == 0 || isamrw(h, r.data()) == 0);
    if (h >= 0) isamcl(h);
    if (!ok && errore) *errore = std::string("scrittura di ") + archivio + ": " + isam::DescrizioneErrore(get_iserrno());
    return ok;
}

void Testo(std::string& r, int off, const std::string& t, int larghezza) {
    std::string v = t.substr(0, static_cast<size_t>(larghezza));
    v.resize(static_cast<size_t>(larghezza), ' ');
    r.replace(static_cast<size_t>(off), static_cast<size_t>(larghezza), v);
}

// Last year's anagraphic record of a declarant: every field of the anagraphic layout cleared
// (integers and dates empty, not blanks, which the frontispiece would carry into this year as
// they are), the kind and the tax code.
std::string RecordAnagrafico(const suite::DichiaranteDemo& d) {
    std::string r(LunghezzaQuadro, ' ');
    Pds set;
    if (set.Load("rd4anag4")) {
        auto a = set.Record(0);
        a->Clear();
        r = a->buffer();
        r.resize(LunghezzaQuadro, ' ');
    }
    r[TipoRecord] = 'A';
    Testo(r, CodiceFiscale, d.codiceFiscale, LunghezzaCodice);
    return r;
}

std::string RecordDichiarante(int lunghezza, const suite::DichiaranteDemo& d) {
    std::string r(static_cast<size_t>(lunghezza), ' ');
    r[TipoRecord] = 'A';
    Testo(r, CodiceFiscale, d.codiceFiscale, LunghezzaCodice);
    return r;
}

// A note of last year: kind, number, quadro letter (blank for a free note) and its text.
std::string Nota(const suite::DichiaranteDemo& d, char tipo, int numero, char quadro, const std::string& testo) {
    std::string r = RecordDichiarante(LunghezzaQuadro, d);
    r[nota::Tipo] = tipo;
    Testo(r, nota::Testo, testo, 2000);
    stint(numero, r.data() + nota::Numero);
    r[nota::Quadro] = quadro;
    return r;
}

}  // namespace

int PosaArchiviSetup(const fs::path& radice, std::string* errore) {
    suite::RadiceTemporanea rt(radice);
    auto setup = PercorsoDati(CartellaSetup);
    std::error_code ec;
    if (!setup || (fs::create_directories(*setup, ec), ec)) {
        if (errore) *errore = "impossibile creare la cartella " + std::string(CartellaSetup);
        return -1;
    }
    int posati = 0;
    std::set<std::string> fatti;
    std::vector<fs::path> file;
    for (fs::directory_iterator it(radice / "descrittori", ec), fine; !ec && it != fine; it.increment(ec))
        if (it->path().extension() == ".x") file.push_back(it->path());
    std::sort(file.begin(), file.end());
    for (const auto& f : file) {
        std::string err;
        auto d = CaricaDescrittore(f, err);
        if (!d) continue;  // the descriptor check reports it
        for (const auto& a : d->archivi) {
            const std::string nome = Nome740(a.nome);
            if (nome.empty() || !fatti.insert(nome).second) continue;
            DefinizioneArchivio def = Pds::DefinizioneDa(*d, a.numero);
            if (def.indici.empty()) {
                fatti.erase(nome);  // declared through another number with the indexes
                continue;
            }
            const fs::path dest = *setup / nome;
            if (fs::exists(dest.string() + ".db", ec)) continue;
            const std::string corrente = std::string(rilascio::CartellaCorrente740) + "/" + nome;
            int h = suite::ArchivioDiDichiaranti(def) ? -1 : isamoo(corrente.c_str(), "r", "m");
            bool ok;
            if (h >= 0) {
                // A table keeps its content: the new year's setup carries the same tables.
                const std::string db = isam::Percorso(h);
                isamcl(h);
                ok = MCopy(db.c_str(), setup->c_str()) == 0;
            } else {
                ok = isam::Crea(dest, def) == 0;
            }
            if (!ok) {
                if (errore) *errore = "impossibile posare " + dest.string();
                return -1;
            }
            ++posati;
        }
    }
    const fs::path del = *setup / ListaCancellazioni;
    if (!fs::exists(del, ec)) std::ofstream(del, std::ios::binary).flush();
    return posati;
}

int PosaAnnoPrecedenteDemo(const fs::path& radice, std::string* errore) {
    suite::RadiceTemporanea rt(radice);
    const auto& demo = suite::DichiarantiDemo();
    int scritti = 0;
    auto scrivi = [&](const char* archivio, const std::string& r) {
        if (!Scrivi(archivio, r, errore)) return false;
        ++scritti;
        return true;
    };
    for (size_t i = 0; i < demo.size(); ++i) {
        const auto& d = demo[i];
        // Last year's anagraphic record; the last declarant stopped filing ("6").
        std::string a = RecordAnagrafico(d);
        stint(d.codice, a.data() + anag4::CodiceAzienda);
        Testo(a, anag4::Cognome, d.cognome, 40);
        Testo(a, anag4::Nome, d.nome, 25);
        a[anag4::Stato] = i + 1 == demo.size() ? anag4::StatoEscluso : ' ';
        if (!scrivi("/usr/red422/anag4", a)) return -1;

        // Two free notes each; the first declarants also have notes of their land, buildings and
        // foreign assets, which those quadri's steps carry.
        if (!scrivi("/usr/red422/annot", Nota(d, '1', 1, ' ', "Nota dell'anno precedente: documenti consegnati")) ||
            !scrivi("/usr/red422/annot", Nota(d, '1', 2, ' ', "Nota dell'anno precedente: da richiamare")))
            return -1;
        const char quadri[] = {'A', 'B', 'W'};
        if (i < std::size(quadri) &&
            !scrivi("/usr/red422/annot", Nota(d, '4', 1, quadri[i], "Nota del quadro dell'anno precedente")))
            return -1;

        // The declarant register: procedure "4", last year's year.
        std::string g = RecordDichiarante(LunghezzaQuadro, d);
        g[reddit::Procedura] = reddit::Procedura740;
        stint(rilascio::AnnoImpostaPrecedente, g.data() + reddit::Anno);
        if (!scrivi("/usr/red/reddit", g)) return -1;
    }
    if (!demo.empty()) {
        // A record of another procedure, which the conversion leaves as it is.
        std::string g = RecordDichiarante(LunghezzaQuadro, demo.front());
        g[reddit::Procedura] = '3';
        stint(rilascio::AnnoImpostaPrecedente, g.data() + reddit::Anno);
        if (!scrivi("/usr/red/reddit", g)) return -1;
        // The base register knows the first declarant already, with last year's data.
        std::string b(256, ' ');
        Testo(b, anagra::CodiceFiscale, demo.front().codiceFiscale, LunghezzaCodice);
        Testo(b, anagra::Cognome, demo.front().cognome, 40);
        Testo(b, anagra::Nome, demo.front().nome, 25);
        Testo(b, anagra::Campo189, "DATI DELL'ANNO PRECEDENTE", 25);
        if (!scrivi("/usr/base/anagra", b)) return -1;
    }
    if (const int n = PosaQuadriAnnoPrecedenteDemo(errore); n < 0) return -1; else scritti += n;
    if (!PosaAnnoPrecedenteIvsImmobili(radice, scritti, errore)) return -1;
    // Last year's archives were adapted in their own year: its marker.
    auto marcatore = File740(MarcatoreAnnoPrecedente);
    std::ofstream m(marcatore ? *marcatore : fs::path(), std::ios::binary);
    const char uno[4] = {1, 0, 0, 0};
    if (!marcatore || !m.write(uno, sizeof uno)) {
        if (errore) *errore = "impossibile scrivere il marcatore " + std::string(MarcatoreAnnoPrecedente);
        return -1;
    }
    return scritti;
}

}  // namespace adeg
