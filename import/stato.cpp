#include "import/stato.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/cp1252.h"
#include "base/resolver.h"
#include "import/errori.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/testo.h"
#include "isam/isam.h"

namespace ModContr {

StatoMappe& Stato() {
    // Never destroyed: the descriptor sets and archives it may still hold at exit close through
    // the ISAM layer, whose own state may already be gone by then.
    static StatoMappe* s = new StatoMappe;
    return *s;
}

void AzzeraStato() {
    auto& s = Stato();
    // The current line's record goes aside for the first group of the next run, as the record of
    // every other line of the run went when the next line took its place: each run would
    // otherwise make a new one of the layout it had.
    importazione::MettiDaParteRecord(s.ArchivioCorrente.Record);
    s = StatoMappe{};
}

void RilasciaRitornoTerFab() {
    auto& s = Stato();
    s.RitornoTerFab.reset();
    s.ChiaveRitornoTerFab.clear();
}

ChildApp& ContestoApp() {
    static ChildApp predefinito;
    auto& s = Stato();
    return s.Childapp ? *s.Childapp : predefinito;
}

}  // namespace ModContr

namespace importazione {

std::optional<std::vector<std::string>> RigheMappa(int n, const std::string& titolo) {
    try {
        const auto& nomi = Telematico().FileMappe();
        if (n < 1 || static_cast<size_t>(n) >= nomi.size())
            throw Errore(ErrIndice, "Mappa " + std::to_string(n) + " non indicata dal file telematico");
        const std::string& nome = nomi[static_cast<size_t>(n)];
        auto file = FileMappa(ModContr::ContestoApp().PathProgramma(), nome);
        if (!file) throw Errore(ErrNomeFile, "Nome di mappa non valido: " + suite::Cp1252ToUtf8(nome));
        auto righe = LeggiRighe(*file);
        if (!righe) throw Errore(ErrFileAssente, "Impossibile trovare il file " + file->string());
        return righe;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, titolo, "Riga: ");
        return std::nullopt;
    }
}

void ControllaRiga(const std::string& riga) {
    if (riga.find('\0') != std::string::npos) throw Errore(ErrArgomento, "Carattere nullo nella riga");
    if (riga.size() > LunghezzaMassimaRiga)
        throw Errore(ErrArgomento, "Riga più lunga di " + std::to_string(LunghezzaMassimaRiga) + " caratteri");
}

std::string RigaDaSegnalare(const std::string& riga) { return riga.substr(0, LunghezzaMassimaRiga); }

bool ArchivioAccettato(const std::string& nome) {
    // A run resolves the names of its map's archives again and again (every group, every open),
    // and each time the resolver looks at every folder on the way for links. A name it took
    // stays taken while the roots are as they were set; a link planted since is the ISAM
    // library's to refuse when it opens the file, as for any name resolved before. Refusals are
    // not kept: they are asked again.
    struct Accettati {
        unsigned long generazione = 0;
        std::unordered_set<std::string> nomi;
    };
    thread_local Accettati a;
    const unsigned long g = suite::GenerazioneRadici();
    if (a.generazione != g) {
        a.nomi.clear();
        a.generazione = g;
    }
    if (a.nomi.count(nome)) return true;
    if (!suite::RisolviArchivio(nome)) return false;
    if (a.nomi.size() >= 4096) a.nomi.clear();
    a.nomi.insert(nome);
    return true;
}

const std::string& PercorsoArchivioTenuto(std::string_view nome) {
    // The expense rows open the same few archives several times a row: a name's path stays the one
    // found while the data roots are as they were set (the path is the data root and the name, and
    // the name was accepted under those roots). Refusals are not kept: they are asked again, and
    // raise the same Errore. A kept name is looked up by its bytes as given, without a text made
    // of it first.
    struct PerTesto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    struct Percorsi {
        unsigned long generazione = 0;
        std::unordered_map<std::string, std::string, PerTesto, std::equal_to<>> perNome;
    };
    thread_local Percorsi p;
    const unsigned long g = suite::GenerazioneRadici();
    if (p.generazione != g) {
        p.perNome.clear();
        p.generazione = g;
    }
    if (const auto it = p.perNome.find(nome); it != p.perNome.end()) return it->second;
    std::string percorso = ModContr::ContestoApp().PathDati() + std::string(nome);
    if (!ArchivioAccettato(percorso))
        throw Errore(isam::NomeNonValido, "Nome di archivio non valido: " + suite::Cp1252ToUtf8(nome));
    if (p.perNome.size() >= 256) p.perNome.clear();
    return p.perNome.insert_or_assign(std::string(nome), std::move(percorso)).first->second;
}

std::string PercorsoArchivio(std::string_view nome) { return PercorsoArchivioTenuto(nome); }

FileTelematico& Telematico() {
    auto& f = ModContr::Stato().FileTelematico;
    if (!f) throw Errore(ErrOggetto, "File telematico non impostato");
    return *f;
}

DichiarazioneTelematica& DichiarazioneCorrente() {
    DichiarazioneTelematica* d = Telematico().DatiDichiarazione(-1L);
    if (!d) throw Errore(ErrOggetto, "Nessuna dichiarazione corrente");
    return *d;
}

std::string CodiceDichiarazioneCorrente() {
    const auto& f = ModContr::Stato().FileTelematico;
    DichiarazioneTelematica* d = f ? f->DatiDichiarazione(-1L) : nullptr;
    return d ? Trim(d->CodiceFiscale()) : std::string();
}

std::optional<std::string> CifreElemento(long numero, long larghezza) {
    if (numero < 0 || larghezza <= 0) return std::nullopt;
    std::string t = std::to_string(numero);
    if (static_cast<long>(t.size()) > larghezza) return std::nullopt;
    return std::string(static_cast<size_t>(larghezza) - t.size(), '0') + t;
}

bool EntraIntero(long numero, long larghezza) {
    if (larghezza == 2) return numero >= std::numeric_limits<int16_t>::min() && numero <= std::numeric_limits<int16_t>::max();
    return numero >= std::numeric_limits<int32_t>::min() && numero <= std::numeric_limits<int32_t>::max();
}

std::optional<ValoreChiave> ValoreDi(std::string_view voce) {
    const char marcatori[] = {'-', '|', '\\'};
    for (int modo = 0; modo < 3; ++modo) {
        size_t p = voce.find(marcatori[modo]);
        if (p != std::string_view::npos) return ValoreChiave{std::string(voce.substr(p + 1)), modo};
    }
    return std::nullopt;
}

namespace {

struct ParolaRuolo {
    const char* parola;
    int ruolo;
    bool estensione;  // known to the extension key definitions
};
constexpr ParolaRuolo kRuoli[] = {
    {"CODICEDITTA", RuoloCodiceDitta, false},
    {"CODICEFISCALE", RuoloCodiceFiscale, false},
    {"CODICEESTINTO", RuoloCodiceEstinto, true},
    {"ANNOCONTABILE", RuoloAnnoContabile, false},
    {"NUMEROELEMENTO", RuoloNumeroElemento, true},
    {"NUMELEMPROSP", RuoloNumElemProsp, true},
    {"LETTERAQUADRO", RuoloLetteraQuadro, true},
    {"TIPORECORDSEZIONE", RuoloTipoRecordSezione, true},
    {"TIPORECORD", RuoloTipoRecord, true},
    {"REGIMEIVA", RuoloRegimeIva, false},
};

int Ruolo(std::string_view voce, bool soloEstensione) {
    for (const auto& r : kRuoli)
        if ((r.estensione || !soloEstensione) && voce.find(r.parola) != std::string_view::npos) return r.ruolo;
    return RuoloFisso;
}

}  // namespace

int RuoloChiave(std::string_view voce) { return Ruolo(voce, false); }
int RuoloEstensione(std::string_view voce) { return Ruolo(voce, true); }

}  // namespace importazione
