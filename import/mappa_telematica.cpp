// The telematic dialect of the import maps: ApriFileLst reads one map file into the map state,
// GetCampo parses one field line.
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "import/errori.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/posti_indirizzo.h"
#include "import/testo.h"
#include "telem/file_telematico.h"

using namespace importazione;

namespace ModContr {

namespace {

const std::string kTitoloMappa = "ModContr::ApriFileLst";

// Quadri taken from map 1 only.
bool QuadroSpeciale(const std::string& lettere) {
    static const char* const speciali[] = {"AA", "AN", "UU", "BB", "PP", "OO"};
    return std::any_of(std::begin(speciali), std::end(speciali), [&](const char* s) { return lettere == s; });
}

// The shortest field code of the grammar: the 6-character form.
constexpr size_t LunghezzaMinimaCodice = 6;

// The row of a code as a number, for the alternates' offsets: 3 characters from position
// (length - 2) / 2, rounded half to even, non-digits read as "0".
long RigaDelCodice(const std::string& codice) {
    long inizio = ArrotondaPari((static_cast<double>(codice.size()) - 2) / 2);
    std::string riga = Mid(codice, inizio, 3);
    for (char& c : riga)
        if (c < '0' || c > '9') c = '0';
    return ValIntero(riga);
}

// One map file being read: the current quadro, the group counter, the first group of the chain,
// the chain flag (the last line counted was an archive line) and the skip flag (lines of a
// special quadro in map 2).
class LetturaMappa {
public:
    explicit LetturaMappa(int n) : n_(n) {}

    void Riga(const std::string& riga) {
        if (IniziaCon(riga, "QUADRO")) Quadro(riga);
        else if (IniziaCon(riga, "ARCHIVIO")) { if (!salta_) Archivio(riga); }
        else if (IniziaCon(riga, "DESCRITTORE:")) Descrittore(riga);
        else if (riga == "NOSTUDI") Stato().AcquisizioneStudi = false;
        else if (!riga.empty()) Campo(riga);
    }

private:
    // A failing step is reported with its line and skipped; the next steps and lines go on.
    template <typename F>
    void Passo(const std::string& riga, F&& f) {
        try {
            f();
        } catch (const Errore& e) {
            fnSegnalaErrore(e, StileCritico, kTitoloMappa, "Riga: " + RigaDaSegnalare(riga));
        }
    }

    void Quadro(const std::string& riga) {
        // The letters follow the first blank; a line without one is all letters.
        const size_t blank = riga.find(' ');
        lettere_ = Trim(Mid(riga, blank == std::string::npos ? 1 : static_cast<long>(blank) + 2));
        if (QuadroSpeciale(lettere_) && n_ != 1) {
            salta_ = true;
            catena_ = false;
            return;
        }
        Passo(riga, [&] {
            auto& q = Stato().colQuadri;
            auto e = q->Add(TipoQuadro, lettere_, riga, q, "", "", "", true);
            // A quadro both maps list keeps its first line; the map number is the later one.
            auto quadro = std::dynamic_pointer_cast<cQuadro>(e ? e : q->Item(lettere_));
            if (!quadro) throw Errore(ErrOggetto, "Quadro senza lettere");
            quadro->NumeroLst = static_cast<int16_t>(n_);
        });
        contatore_ = 0;
        primoCatena_ = 0;
        catena_ = false;
        salta_ = false;
    }

    void Archivio(const std::string& riga) {
        ++contatore_;
        const std::string chiave = lettere_ + std::to_string(contatore_);
        Passo(riga, [&] {
            auto& g = Stato().colGruppi;
            auto e = g->Add(TipoGruppo, chiave, riga, g, chiave, "", "", true);
            auto gruppo = std::dynamic_pointer_cast<cGruppo>(e ? e : g->Item(chiave));
            if (!gruppo) throw Errore(ErrOggetto, "Gruppo non creato: " + chiave);
            if (catena_) {
                if (auto precedente = g->ItemDi<cGruppo>(precedente_)) precedente->EsisteExt = true;
                gruppo->GruppoRif = precedente_;
            } else {
                gruppo->GruppoRif.clear();
            }
            gruppo->EsisteExt = false;
            gruppo->Discostamento = {0};
        });
        if (!catena_) primoCatena_ = contatore_;
        catena_ = true;
        precedente_ = chiave;
    }

    void Descrittore(const std::string& riga) {
        auto& d = Stato().Descrittori;
        if (d.size() < 2) d.resize(2);
        d.back() = VoceDescrittore{Mid(riga, 14), static_cast<int16_t>(n_)};
        d.emplace_back();
        catena_ = false;
    }

    void Campo(const std::string& riga) {
        catena_ = false;
        if (salta_) return;
        // The line is split once: its codes and its parts.
        const std::vector<std::string> parti = Dividi(riga, ';');
        std::vector<std::string> codici;
        try {
            std::string parte0 = parti[0];
            Telematico().ConvertiCodice(parte0);
            codici = Dividi(parte0, '|');
            for (const auto& c : codici)
                if (c.size() < LunghezzaMinimaCodice)
                    throw Errore(ErrArgomento, "Codice di campo più corto di 6 caratteri: " + c);
        } catch (const Errore& e) {
            // A line whose codes cannot be matched is not taken at all.
            fnSegnalaErrore(e, StileCritico, kTitoloMappa, "Riga: " + RigaDaSegnalare(riga));
            return;
        }
        std::shared_ptr<cCampo> campo;
        Passo(riga, [&] {
            auto& c = Stato().colCampi;
            std::string chiave = codici[0];
            const std::string gruppo = lettere_ + std::to_string(primoCatena_);
            auto e = c->Add(TipoCampo, chiave, riga, c, gruppo);
            while (!e && c->Contiene(chiave)) {
                chiave += "A";
                e = c->Add(TipoCampo, chiave, riga, c, gruppo);
            }
            campo = std::dynamic_pointer_cast<cCampo>(e);
            if (!campo) throw Errore(ErrOggetto, "Campo non creato: " + codici[0]);
        });
        Passo(riga, [&] {
            long n = Intero16(Parte(parti, 1));
            if (n < 0) throw Errore(ErrIndice, "Indice non compreso nell'intervallo");
            if (Parte(parti, n + 2) == "1") {
                if (!campo) throw Errore(ErrOggetto, "Campo non creato: " + codici[0]);
                campo->isGuida = true;
            }
        });
        if (codici.size() < 2) return;
        Passo(riga, [&] {
            // The offsets go to the group last opened (the last of a chain), and a later line
            // with alternates replaces them.
            std::vector<int16_t> d{0};
            const long primaria = RigaDelCodice(codici[0]);
            for (size_t i = 1; i < codici.size(); ++i)
                d.push_back(static_cast<int16_t>(RigaDelCodice(codici[i]) - primaria));
            auto gruppo = Stato().colGruppi->ItemDi<cGruppo>(lettere_ + std::to_string(contatore_));
            if (!gruppo) throw Errore(ErrOggetto, "Nessun gruppo aperto per i codici alternativi");
            gruppo->Discostamento = std::move(d);
        });
    }

    const int n_;
    std::string lettere_;
    int contatore_ = 0;
    int primoCatena_ = 0;
    bool catena_ = false;
    bool salta_ = false;
    std::string precedente_;
};

long& Letture() {
    static long n = 0;
    return n;
}

}  // namespace

bool ApriFileLst(int n, int /*riservato*/) {
    ++Letture();
    // The lines of the map that was loaded before may name other descriptors now.
    DimenticaArchivi();
    auto righe = RigheMappa(n, kTitoloMappa);
    if (!righe) return false;
    LetturaMappa lettura(n);
    for (const auto& riga : *righe) {
        try {
            ControllaRiga(riga);
        } catch (const Errore& e) {
            fnSegnalaErrore(e, StileCritico, kTitoloMappa, "Riga: " + RigaDaSegnalare(riga));
            continue;
        }
        lettura.Riga(riga);
    }
    return true;
}

namespace {

// The parts of a field line and the codes of its first part, as written. The same lines are
// parsed for every value of every declaration: their parts are split once and kept, and so is
// what a reading without fault made of them, but for the codes' conversion, which the
// telematic-file object makes at every reading.
struct PartiCampo {
    std::vector<std::string> parti, codici;
    std::optional<DescrittoreCampo> letto;  // with the codes as written, and their widths
};
constexpr size_t kMassimoRigheCampo = 8192;

// The callers pass the line a field of the loaded map holds, the same string every time: the
// kept line is found by the string's address before it is looked up by its text.
using RigaTenuta = std::pair<const std::string, PartiCampo>;
unsigned long g_generazioneRighe = 1;  // moves on whenever the kept lines are let go
constinit importazione::PostiPerIndirizzo<RigaTenuta> perIndirizzo;

// Tenuta for a line not found by its string's address: looked up by its text, and noted.
[[gnu::noinline]] RigaTenuta* TenutaPerTesto(const std::string& riga, bool nuova) {
    static auto* righe = new std::unordered_map<std::string, PartiCampo>;
    auto it = righe->find(riga);
    if (it == righe->end()) {
        if (!nuova) return nullptr;
        if (righe->size() >= kMassimoRigheCampo) {
            righe->clear();
            ++g_generazioneRighe;
        }
        PartiCampo p;
        p.parti = Dividi(riga, ';');
        if (!p.parti.empty()) p.codici = Dividi(p.parti[0], '|');
        it = righe->emplace(riga, std::move(p)).first;
    }
    perIndirizzo.Nota(riga, g_generazioneRighe, &*it);
    return &*it;
}

// The kept line of the text; one not met before is split and kept when `nuova`, else nullptr.
// Asked for every field of every value: the look-up by address, which mostly answers, is kept
// apart from the rest, which has much to set up.
inline RigaTenuta* Tenuta(const std::string& riga, bool nuova) {
    auto stessa = [&](const RigaTenuta& r) { return r.first == riga; };
    if (RigaTenuta* r = perIndirizzo.Trova(riga, g_generazioneRighe, stessa)) return r;
    return TenutaPerTesto(riga, nuova);
}

// The codes converted by the telematic-file object, one call for each, in their order.
void Converti(std::vector<std::string>& codici) {
    if (codici.empty()) return;
    FileTelematico& t = Telematico();
    for (auto& c : codici) t.ConvertiCodice(c);
}

// The widths that follow from the primary code once converted.
void Larghezze(DescrittoreCampo& d) {
    const bool corto = d.Codici[0].size() == 6;
    d.LunghezzaCodice = static_cast<int16_t>(std::min<size_t>(d.Codici[0].size(), 32767));
    d.InizioRiga = corto ? 2 : 3;
    d.InizioColonna = corto ? 5 : 6;
    d.LunghezzaColonna = corto ? 2 : 3;
    d.LunghezzaValore = corto ? 11 : 16;
}

// Whether the telematic-file object leaves every code as it is: a kept reading is then taken up
// as it was read, its codes not handed to the object again.
bool CodiciInvariati() {
    const auto& t = Stato().FileTelematico;
    return t && t->CodiciInvariati();
}

// A line read before without fault, filled in the reading's order over what `d` held, whose
// texts and lists keep their room: their items are written over, not made anew. The codes are
// converted unless the object leaves them as they are; a conversion that fails leaves `d` as the
// reading would, nothing after the codes filled.
void Riprendi(const DescrittoreCampo& letto, DescrittoreCampo& d, bool invariati) {
    try {
        CopiaTesto(d.ListaCodici, letto.ListaCodici);
        CopiaTesti(d.Codici, letto.Codici);
        if (!invariati) Converti(d.Codici);
    } catch (...) {
        d.InizioRiga = d.InizioColonna = d.LunghezzaColonna = 0;
        d.LunghezzaCodice = d.LunghezzaValore = d.NumeroCampi = 0;
        d.CampiArchivio.clear();
        d.Formato.clear();
        throw;
    }
    Larghezze(d);
    d.NumeroCampi = letto.NumeroCampi;
    CopiaTesti(d.CampiArchivio, letto.CampiArchivio);
    CopiaTesto(d.Formato, letto.Formato);
}

// A failure of a reading reported, with the primary code `d` holds then.
template <typename F>
void Segnalando(DescrittoreCampo& d, F&& lettura) {
    try {
        lettura();
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "ModContr::GetCampo", "Campo: " + (d.Codici.empty() ? std::string() : d.Codici[0]));
    }
}

}  // namespace

namespace {

// GetCampo, answering whether it took up a kept reading with a conversion that leaves every code
// as it is: what it left is then what a second reading of the line over it would leave, with no
// other effect.
bool Leggi(const std::string& riga, DescrittoreCampo& d) {
    bool ripresa = false;
    Segnalando(d, [&] {
        PartiCampo& divisa = Tenuta(riga, true)->second;
        if (divisa.letto) {
            const bool invariati = CodiciInvariati();
            Riprendi(*divisa.letto, d, invariati);
            ripresa = invariati;
            return;
        }
        d = DescrittoreCampo{};
        const std::vector<std::string>& parti = divisa.parti;
        d.ListaCodici = parti[0];
        d.Codici = divisa.codici;
        Converti(d.Codici);
        Larghezze(d);
        long n = Intero16(Parte(parti, 1));
        if (n < 0) throw Errore(ErrIndice, "Indice non compreso nell'intervallo");
        d.NumeroCampi = static_cast<int16_t>(n);
        d.CampiArchivio = {""};
        for (long i = 1; i <= n; ++i) d.CampiArchivio.push_back(Parte(parti, i + 1));
        if (static_cast<size_t>(n) + 3 < parti.size()) d.Formato = Trim(parti[static_cast<size_t>(n) + 3]);
        divisa.letto = d;
        divisa.letto->Codici = divisa.codici;
        // The widths of the codes as written: what a reading whose conversion leaves them gives.
        Larghezze(*divisa.letto);
    });
    return ripresa;
}

}  // namespace

void GetCampo(const std::string& riga, DescrittoreCampo& d) { Leggi(riga, d); }

bool GetCampoRipetibile(const std::string& riga, DescrittoreCampo& d) { return Leggi(riga, d); }

void GetCampoLetto(const DescrittoreCampo& letto, DescrittoreCampo& d) {
    Segnalando(d, [&] { Riprendi(letto, d, CodiciInvariati()); });
}

namespace {

// CampoLetto once the object is known to leave the codes as they are.
const DescrittoreCampo* LettoTenuto(const std::string& riga) {
    // A line not met before is not kept here: no kept line is let go.
    const RigaTenuta* r = Tenuta(riga, false);
    return r && r->second.letto ? &*r->second.letto : nullptr;
}

}  // namespace

const DescrittoreCampo* CampoLetto(const std::string& riga) { return CodiciInvariati() ? LettoTenuto(riga) : nullptr; }

const DescrittoreCampo* CampoLetto(const std::string& riga, CampoLettoNotato& nota) {
    if (!CodiciInvariati()) return nullptr;
    // A kept reading is made once for its line and stays, where it lies, until the kept lines
    // are let go together, which moves the generation on.
    if (nota.letto && nota.generazione == g_generazioneRighe) return nota.letto;
    nota = CampoLettoNotato{LettoTenuto(riga), g_generazioneRighe};
    return nota.letto;
}

}  // namespace ModContr

long importazione::LettureMappeTelematiche() { return ModContr::Letture(); }
