// Matching a telematic field code to its map field and group: the code need not be listed as the
// file carries it (a repeating block lists only its first rows, a field line may list alternate
// codes), so each group of the code's quadro is tried with the row mapped into its block, shifted
// by its alternates' offsets, or found through an earlier column's field line.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/chiavi_corte.h"
#include "import/errori.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/testo.h"

using namespace importazione;

namespace ModContr {

namespace {

// Left as a view, for the look-ups made for every value of a file.
std::string_view Testa(std::string_view s, size_t n) { return s.substr(0, n); }

bool Numerica(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The row position of a code (2 or 3): by the keys of the map when the code's first 8 or 6
// characters are one, else by its second character.
int PosizioneRiga(const std::string& codice) {
    const auto& campi = *Stato().colCampi;
    const bool chiave6 = campi.Contiene(Testa(codice, 6));
    if (chiave6 || campi.Contiene(Testa(codice, 8))) return chiave6 ? 2 : 3;
    return Mid(codice, 2, 1) != "0" ? 3 : 2;
}

// The groups of the code's quadro, letters + 1, 2, ... until one is missing. For each, the
// descriptor is filled from its line (without the record of its layout, which no step of the
// walk reads) and CampoValido is tried with offset 0 and then with each alternate offset of the
// group; `cerca` gets the group, the key (empty when none was built) and the offset that matched
// (0 when none), and answers true to end the walk. `ultimo` gets the last group whose line was
// loaded and the outcome of its load.
struct UltimoCaricato {
    std::shared_ptr<cGruppo> gruppo;
    bool caricato = false;
    std::shared_ptr<PdsLoader> tracciato;
    bool falliti = false;  // some line of the walk did not load
};

// What CampoValido reads of a code, the same for every group and offset a walk tries: the head
// before the row, the row and the column as the code carries them, and the column's number with
// its non-digits read as zeros.
struct PartiCodice {
    std::string_view testa, riga, colonna;
    bool rigaNumerica = true;
    long colonne = 0;
};
PartiCodice Parti(const std::string& codice, int p);

bool ValidoNelBlocco(const PartiCodice& parti, long numero, int p, std::string& chiave, int d, int32_t tipoArchivio,
                     int16_t righeModulo, int16_t primaRiga);

// The walk fills a whole descriptor (the reader's decision leaves it in the shared state), or
// only what the walk itself reads of it (a ParteCammino, for the walks whose descriptor is
// thrown away).
bool CaricaNelCammino(int nLst, const std::string& riga, DescrittoreArchivio& d, std::shared_ptr<PdsLoader>* tracciato) {
    return GetArchivioSenzaRecord(nLst, riga, d, tracciato);
}
bool CaricaNelCammino(int nLst, const std::string& riga, ParteCammino& d, std::shared_ptr<PdsLoader>*) {
    return GetArchivioPerCammino(nLst, riga, d);
}

// What a walk knows of a step before looking at its group (see Guida): nothing, that it goes on
// to the next group, or that the walk ends there.
enum class PassoNoto { DaVedere, Avanti, Fine };
struct SenzaGuida {
    PassoNoto operator()(const cGruppo&, size_t) const { return PassoNoto::DaVedere; }
};

// The code's parts and its row's number, the same for every group of a walk.
struct RigaDelCodice {
    int p = 0;
    PartiCodice parti;
    long numero = 0;
};
RigaDelCodice RigaDi(const std::string& codice) {
    RigaDelCodice r;
    r.p = PosizioneRiga(codice);
    r.parti = Parti(codice, r.p);
    std::string riga = Mid(codice, r.p, 3);
    std::string nessuna;
    AggiustaNumeroRiga(riga, nessuna);
    r.numero = ValInteroCifre(riga);
    return r;
}

// `percorsi` (when given) gets every group whose line the walk loaded, in order. `guida` is
// asked of each step (from 0) once its line is loaded; a step it knows is not looked at.
template <typename D, typename F, typename G = SenzaGuida>
void PercorriGruppi(const std::string& codice, const cQuadro& quadro, D& d, F&& cerca, UltimoCaricato* ultimo = nullptr,
                    std::vector<std::shared_ptr<cGruppo>>* percorsi = nullptr, G&& guida = G{}) {
    auto& s = Stato();
    // Worked out at the first step looked at: a walk led to its end needs none of it.
    std::optional<RigaDelCodice> r;
    std::string nome = Left(codice, 2);
    const size_t lettere = nome.size();
    for (int n = 1;; ++n) {
        nome.resize(lettere);
        nome += std::to_string(n);
        auto gruppo = s.colGruppi->ItemDi<cGruppo>(nome);
        if (!gruppo) return;
        std::shared_ptr<PdsLoader> tracciato;
        const bool caricato = CaricaNelCammino(quadro.NumeroLst, gruppo->RigaLst, d, ultimo ? &tracciato : nullptr);
        if (ultimo) *ultimo = {gruppo, caricato, std::move(tracciato), ultimo->falliti || !caricato};
        if (percorsi) percorsi->push_back(gruppo);
        if (const PassoNoto noto = guida(*gruppo, static_cast<size_t>(n - 1)); noto != PassoNoto::DaVedere) {
            if (noto == PassoNoto::Fine) return;
            continue;
        }
        if (!r) r = RigaDi(codice);
        const PartiCodice& parti = r->parti;
        const long numero = r->numero;
        const int p = r->p;
        std::string chiave;
        int discostamento = 0;
        bool valido = ValidoNelBlocco(parti, numero, p, chiave, 0, d.TipoArchivio, d.RigheModulo, d.PrimaRiga);
        for (size_t i = 1; !valido && i < gruppo->Discostamento.size(); ++i) {
            valido = ValidoNelBlocco(parti, numero, p, chiave, gruppo->Discostamento[i], d.TipoArchivio, d.RigheModulo,
                                     d.PrimaRiga);
            if (valido) discostamento = gruppo->Discostamento[i];
        }
        if (cerca(*gruppo, chiave, discostamento)) return;
    }
}

}  // namespace

void AggiustaNumeroRiga(std::string& riga, std::string& destinazione) {
    if (Numerica(riga)) return;
    for (size_t i = 0; i < riga.size(); ++i) {
        if (riga[i] >= '0' && riga[i] <= '9') continue;
        if (!destinazione.empty()) {
            if (i < destinazione.size()) destinazione[i] = riga[i];
        } else {
            riga[i] = '0';
        }
    }
}

bool CampoValido(const std::string& codice, const std::string& riga, int p, std::string& chiave, int d,
                 const DescrittoreArchivio& a) {
    return ValidoNelBlocco(Parti(codice, p), ValInteroCifre(riga), p, chiave, d, a.TipoArchivio, a.RigheModulo, a.PrimaRiga);
}

namespace {

bool SoloCifre(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

PartiCodice Parti(const std::string& codice, int p) {
    PartiCodice parti;
    parti.testa = VistaSinistra(codice, p - 1);
    parti.riga = VistaMezzo(codice, p, 3);
    parti.colonna = VistaMezzo(codice, p + 3, p);
    parti.rigaNumerica = SoloCifre(parti.riga);
    // The column's non-digits read as zeros (by hand but for a column too long for it).
    if (parti.colonna.size() <= 9) {
        for (char c : parti.colonna) parti.colonne = parti.colonne * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    } else {
        std::string cifreColonna(parti.colonna);
        for (char& c : cifreColonna)
            if (c < '0' || c > '9') c = '0';
        parti.colonne = ValIntero(cifreColonna);
    }
    return parti;
}

// The key of a row: the code's head, the row in three digits with the code's own non-digits in
// their places, the code's column.
void ChiaveDi(const PartiCodice& parti, long numero, std::string& chiave) {
    const size_t inizio = parti.testa.size();
    if (numero >= 0 && numero <= 999) {
        // Written in one piece: the usual row of three digits.
        chiave.resize(inizio + 3);
        char* q = chiave.data();
        parti.testa.copy(q, inizio);
        q[inizio] = static_cast<char>('0' + numero / 100);
        q[inizio + 1] = static_cast<char>('0' + numero / 10 % 10);
        q[inizio + 2] = static_cast<char>('0' + numero % 10);
    } else {
        chiave.assign(parti.testa);
        chiave += Cifre(numero, 3);
    }
    if (!parti.rigaNumerica) {
        const size_t cifre = chiave.size() - inizio;
        for (size_t i = 0; i < parti.riga.size() && i < cifre; ++i)
            if (parti.riga[i] < '0' || parti.riga[i] > '9') chiave[inizio + i] = parti.riga[i];
    }
    chiave.append(parti.colonna);
}

// CampoValido, of the parts of the code and of the three members of the descriptor it reads.
bool ValidoNelBlocco(const PartiCodice& parti, long numero, int p, std::string& chiave, int d, int32_t tipoArchivio,
                     int16_t righeModulo, int16_t primaRiga) {
    const auto& campi = *Stato().colCampi;
    chiave.clear();
    // 1. A repeating block: every row of it maps to its first row.
    const bool blocco = tipoArchivio == ArchivioMultiBlocco || tipoArchivio == ArchivioManBlocco ||
                        tipoArchivio == ArchivioMultiNegativo;
    if (blocco && righeModulo > 1) {
        if (numero < primaRiga + d || numero >= primaRiga + righeModulo + d) return false;
        ChiaveDi(parti, primaRiga, chiave);
        return true;
    }
    // 2. The row shifted by the offset.
    ChiaveDi(parti, numero - d, chiave);
    if (campi.Contiene(chiave)) return true;
    // 3. An earlier column of the same row whose field line lists the code. The candidates'
    // column has the width of the code's form (3 digits, 2 for the 6-character form).
    const long c = parti.colonne;
    if (c == 0) return false;
    std::string candidato(VistaSinistra(chiave, p + 2));
    const size_t testa = candidato.size();
    for (long k = 1; k < c; ++k) {
        candidato.resize(testa);
        candidato += Cifre(k, p);
        auto campo = campi.Item(candidato);
        if (campo && campo->RigaLst.find(chiave) != std::string::npos) {
            chiave = candidato;
            return true;
        }
    }
    chiave.clear();
    return false;
}

}  // namespace

namespace {

// CercaCampo, giving also the field whose line it read into CampoCorrente (when `letto`).
bool CercaCampoDi(std::string& chiave, bool& trovato, int tipoRicerca, const cGruppo* gruppo,
                  const std::string& chiaveGruppo, const cGestCollections& campi, bool& inGruppo,
                  std::shared_ptr<cCampo>* letto) {
    try {
        auto campo = campi.ItemDi<cCampo>(chiave);
        if (!campo) return false;
        if (tipoRicerca != 0 && tipoRicerca != 1 && tipoRicerca != 3)
            throw Errore(ErrImportazione, "Tipo di ricerca non impostata");
        if (tipoRicerca != 0 && !gruppo) throw Errore(ErrOggetto, "Gruppo non indicato");
        switch (tipoRicerca) {
            case 0: trovato = true; break;
            case 1:
                if (campo->GruppoAppartenenza != gruppo->NomeGruppo || chiaveGruppo != gruppo->Key) chiave += "A";
                else trovato = true;
                break;
            case 3:
                if (campo->GruppoAppartenenza != gruppo->NomeGruppo) {
                    chiave += "A";
                } else {
                    trovato = !campi.Contiene(chiave + "A");
                    if (!trovato) chiave += "A";
                    inGruppo = true;
                    if (letto) *letto = campo;
                    GetCampo(campo->RigaLst, Stato().CampoCorrente);
                }
                break;
        }
        return true;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "ModContr::CercaCampo", "Campo: " + chiave);
        return false;
    }
}

}  // namespace

bool CercaCampo(std::string& chiave, bool& trovato, int tipoRicerca, const cGruppo* gruppo,
                const std::string& chiaveGruppo, const cGestCollections& campi, const std::string& /*regime*/,
                bool& inGruppo) {
    return CercaCampoDi(chiave, trovato, tipoRicerca, gruppo, chiaveGruppo, campi, inGruppo, nullptr);
}

namespace {

// The map collections kept answers were worked out on: they hold while the map's collections
// hold what they held then. A collection's version tells it: a new collection and every item
// added or removed take a version never given before, and only a copy of a collection, which
// holds the very same items, shares its version. So a look-up, made for every value of a file,
// compares three numbers.
class MappaDelleRisposte {
public:
    // True, the current map noted, when it is no longer the one noted.
    bool Cambiata() {
        auto& s = Stato();
        const uint64_t ora[] = {s.colQuadri->Versione(), s.colGruppi->Versione(), s.colCampi->Versione()};
        if (ora[0] == versioni_[0] && ora[1] == versioni_[1] && ora[2] == versioni_[2]) return false;
        std::copy(std::begin(ora), std::end(ora), versioni_);
        return true;
    }

private:
    uint64_t versioni_[3] = {0, 0, 0};  // no collection's
};

// The codes the map takes as they stand, by their first 8 characters (all that the look-ups read
// of them): the field and the map of its quadro. The reader asks for every value of a file, and
// each answer costs three look-ups. Kept while the map is the one they were found in.
struct CodiciDiretti {
    MappaDelleRisposte mappa;
    struct Risposta {
        std::shared_ptr<ElementoMappa> campo;
        int numeroLst = 0;
    };
    std::unordered_map<std::string, Risposta, HashByte, UgualeByte> perTesta;
};
constexpr size_t kMassimiCodiciDiretti = 4096;

// The field line the last EsisteCampoinLst left in CampoCorrente, when reading it again over what
// it left would change nothing (GetCampoRipetibile); nullptr otherwise, and once a group decision
// is asked.
const std::string*& LineaInCorrente() {
    static const std::string* riga = nullptr;
    return riga;
}

CodiciDiretti& Diretti() {
    static auto* k = new CodiciDiretti;
    if (k->mappa.Cambiata() || k->perTesta.size() >= kMassimiCodiciDiretti) k->perTesta.clear();
    return *k;
}

}  // namespace

bool EsisteCampoinLst(const std::string& codice) {
    auto& s = Stato();
    const std::string*& letta = LineaInCorrente();
    letta = nullptr;
    try {
        // 1. The code is a key as it stands (the field taken from the look-up that finds it).
        auto& diretti = Diretti();
        const std::string_view testa = Testa(codice, 8);
        if (auto it = diretti.perTesta.find(testa); it != diretti.perTesta.end()) {
            s.NumeroLstCorrente = it->second.numeroLst;
            const std::string& riga = it->second.campo->RigaLst;
            if (GetCampoRipetibile(riga, s.CampoCorrente)) letta = &riga;
            return true;
        }
        auto campo = s.colCampi->Item(Testa(codice, 6));
        if (!campo) campo = s.colCampi->Item(Testa(codice, 8));
        if (campo) {
            auto quadro = s.colQuadri->ItemDi<cQuadro>(Testa(codice, 2));
            if (!quadro) throw Errore(ErrOggetto, "Quadro assente nella mappa: " + Left(codice, 2));
            s.NumeroLstCorrente = quadro->NumeroLst;
            diretti.perTesta.try_emplace(std::string(testa), CodiciDiretti::Risposta{campo, quadro->NumeroLst});
            if (GetCampoRipetibile(campo->RigaLst, s.CampoCorrente)) letta = &campo->RigaLst;
            return true;
        }
        // 2. Through the groups of its quadro.
        auto quadro = s.colQuadri->ItemDi<cQuadro>(Testa(codice, 2));
        if (!quadro) return false;
        s.NumeroLstCorrente = quadro->NumeroLst;
        ParteCammino locale;
        bool esito = false;
        PercorriGruppi(codice, *quadro, locale, [&](cGruppo& g, std::string chiave, int) {
            if (chiave.empty()) return false;
            bool trovato = false, inGruppo = false;
            while (!trovato && CercaCampo(chiave, trovato, 0, &g, "", *s.colCampi, "", inGruppo)) {}
            if (!trovato) return false;
            GetCampo(s.colCampi->Item(chiave)->RigaLst, s.CampoCorrente);
            esito = true;
            return true;
        });
        return esito;
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "ModContr::EsisteCampoinLst", "Campo: " + Left(codice, 8));
        return false;
    }
}

namespace {

// The archive lines a kept answer's walk loaded, with the marks the scan's kept lines bore
// (SegnoRicordato). An answer of an earlier scan holds in this one when this scan keeps each of
// them with the same mark: the walk would load from them what it loaded then. Once found so, it
// holds for the rest of the scan, whose kept lines stay as they are.
class LineeDelCammino {
public:
    // False when some line is not kept by the scan `generazione`.
    bool Nota(int nLst, const std::vector<std::shared_ptr<cGruppo>>& gruppi, unsigned long generazione) {
        generazione_ = generazione;
        nLst_ = nLst;
        linee_.clear();
        for (const auto& g : gruppi) {
            PostoRicordato posto;
            const unsigned long segno = SegnoRicordato(nLst, g->RigaLst, posto);
            if (segno == 0) return false;
            linee_.push_back({g, segno, posto});
        }
        return true;
    }
    bool Valgono(unsigned long generazione) {
        if (generazione_ == generazione) return true;
        for (auto& l : linee_)
            if (SegnoRicordato(nLst_, l.gruppo->RigaLst, l.posto) != l.segno) return false;
        generazione_ = generazione;
        return true;
    }
    size_t Passi() const { return linee_.size(); }
    // Whether step i (from 0) of a walk, which loaded group g, loaded the line this step of the
    // noted walk loaded, and it bears the same mark in the scan.
    bool Segue(size_t i, const cGruppo& g) {
        return i < linee_.size() && linee_[i].gruppo.get() == &g &&
               SegnoRicordato(nLst_, g.RigaLst, linee_[i].posto) == linee_[i].segno;
    }

private:
    struct Linea {
        std::shared_ptr<cGruppo> gruppo;
        unsigned long segno = 0;
        PostoRicordato posto;  // where the scans keep the group's line
    };
    unsigned long generazione_ = 0;
    int nLst_ = 0;
    std::vector<Linea> linee_;
};

// A walk led again over the groups of a kept answer's walk, whose lines this scan does not keep
// yet (its first look-ups after a scan begins): its steps load their lines as they would, and
// while each line bears the mark it bore, the step goes as it went then, without its group being
// looked at; so the walk ends where it ended, at step `passi` - 1, with the decision it took then.
// From the first line that differs the walk looks at every group itself.
class Guida {
public:
    Guida() = default;
    Guida(LineeDelCammino& linee, size_t passi, bool fermata) : linee_(&linee), passi_(passi), fermata_(fermata) {}
    PassoNoto operator()(const cGruppo& g, size_t i) {
        if (!linee_ || uscita_ || i >= passi_ || !linee_->Segue(i, g)) {
            uscita_ = true;
            return PassoNoto::DaVedere;
        }
        if (i + 1 < passi_) return PassoNoto::Avanti;
        seguita_ = true;
        return fermata_ ? PassoNoto::Fine : PassoNoto::Avanti;
    }
    // The walk went as the noted one to its last step (whose decision its caller gives again).
    bool Seguita() const { return seguita_ && !uscita_; }

private:
    LineeDelCammino* linee_ = nullptr;
    size_t passi_ = 0;
    bool fermata_ = false;
    bool uscita_ = false;
    bool seguita_ = false;
};

// Kept answers go all at once when there are this many.
constexpr size_t kMassimeRisposte = 4096;

// The answers of StessoGruppo while a scan keeps its archive lines: the reader asks it of the
// same few codes and groups for every slot of a file, and of every file, and the answer depends
// only on the map and on the lines its walk loaded. An answer that came with a report is not
// kept, so that it is given again.
struct RispostaStessoGruppo {
    bool esito = false;
    LineeDelCammino linee;
};
struct RisposteStessoGruppo {
    MappaDelleRisposte mappa;
    // Looked up by views of the code and the group, without copying them.
    struct HashCoppia {
        using is_transparent = void;
        template <class A>
        size_t operator()(const A& a) const {
            return HashByte{}(a.first) * 1000003u ^ HashByte{}(a.second);
        }
    };
    struct UgualeCoppia {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return StessiByte(a.first, b.first) && StessiByte(a.second, b.second);
        }
    };
    std::unordered_map<std::pair<std::string, std::string>, RispostaStessoGruppo, HashCoppia, UgualeCoppia> esiti;
};

RisposteStessoGruppo& Risposte() {
    static auto* r = new RisposteStessoGruppo;
    return *r;
}

}  // namespace

bool StessoGruppo(const std::string& codice, const std::string& chiaveGruppo, bool verifica, int /*riservato*/) {
    if (verifica) return EsisteCampoinLst(codice);
    auto& s = Stato();
    if (chiaveGruppo.empty()) return false;
    // A kept answer is of a code whose quadro the map has: the map is the same while the answers
    // are kept, so the quadro is not looked up again for it.
    auto& risposte = Risposte();
    const unsigned long generazione = GenerazioneRicordo();
    // A kept answer whose lines the scan does not keep as they were: its walk is led by them.
    Guida guida;
    RispostaStessoGruppo* nota = nullptr;
    if (generazione != 0) {
        if (risposte.mappa.Cambiata() || risposte.esiti.size() >= kMassimeRisposte) risposte.esiti.clear();
        if (auto it = risposte.esiti.find(std::pair<std::string_view, std::string_view>(codice, chiaveGruppo));
            it != risposte.esiti.end()) {
            if (it->second.linee.Valgono(generazione)) return it->second.esito;
            nota = &it->second;
            guida = Guida(nota->linee, nota->linee.Passi(), nota->esito);
        }
    }
    auto quadro = s.colQuadri->ItemDi<cQuadro>(Testa(codice, 2));
    if (!quadro) return false;
    const long segnalazioni = NumeroSegnalazioni();
    ParteCammino locale;
    bool esito = false;
    std::vector<std::shared_ptr<cGruppo>> percorsi;
    PercorriGruppi(
        codice, *quadro, locale,
        [&](cGruppo& g, std::string chiave, int) {
            if (chiave.empty()) return false;
            bool trovato = false, inGruppo = false;
            while (!trovato && CercaCampo(chiave, trovato, 1, &g, chiaveGruppo, *s.colCampi, "", inGruppo)) {}
            return esito = trovato;
        },
        nullptr, generazione != 0 ? &percorsi : nullptr, guida);
    if (guida.Seguita()) esito = nota->esito;
    if (generazione != 0 && NumeroSegnalazioni() == segnalazioni) {
        RispostaStessoGruppo r;
        r.esito = esito;
        if (r.linee.Nota(quadro->NumeroLst, percorsi, generazione))
            risposte.esiti.insert_or_assign(std::make_pair(codice, chiaveGruppo), std::move(r));
    }
    return esito;
}

namespace {

// The answers of the reader's group decision (TrovaArchivioSenzaRecord) while a scan keeps its
// archive lines: it is asked of the same few codes for every record of a file, and of every file.
// The walk reads the map, the lines (each kept line gives what it gave; an answer of an earlier
// scan holds while this one keeps its lines with the same marks) and, of the descriptor it starts from,
// only the three members a line may leave as they were; so with those the same, its answer and
// what it leaves in the shared state are the same. A walk that looked at the log, had a line
// fail or came with a report is not kept. The field lines the walk read into CampoCorrente are
// read again, in their order, when the answer is given again.
struct ChiaveTrova {
    std::string codice, gruppo;
    int32_t tipo;
    int16_t lenElemento, lenProspetto;
};
struct VistaTrova {
    std::string_view codice, gruppo;
    int32_t tipo;
    int16_t lenElemento, lenProspetto;
};
// The full hash of a question (its mark in the table of bits is this modulo the table's size).
template <class A>
size_t HashTrova(const A& v) {
    size_t h = HashByte{}(v.codice);
    for (size_t x : {HashByte{}(v.gruppo), static_cast<size_t>(static_cast<uint32_t>(v.tipo)),
                     static_cast<size_t>(static_cast<uint16_t>(v.lenElemento)),
                     static_cast<size_t>(static_cast<uint16_t>(v.lenProspetto))})
        h = h * 1000003u ^ x;
    return h;
}
struct PerChiaveTrova {
    using is_transparent = void;
    template <class A>
    size_t operator()(const A& a) const {
        return HashTrova(a);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return std::tie(a.tipo, a.lenElemento, a.lenProspetto) == std::tie(b.tipo, b.lenElemento, b.lenProspetto) &&
               StessiByte(a.codice, b.codice) && StessiByte(a.gruppo, b.gruppo);
    }
};
struct RispostaTrova {
    int numeroLst = 0;  // the map of the code's quadro
    std::string risultato, chiaveGruppo;
    bool caricato = false;  // the descriptor was filled by some line (else left as it was)
    DescrittoreArchivio archivio;  // without its record and archive
    bool discostamento = false;
    int16_t discostamentoValore = 0;
    std::vector<std::shared_ptr<cCampo>> campi;  // read into CampoCorrente, in order
    LineeDelCammino linee;
    size_t passi = 0;      // the groups the walk looked at (the lines noted but a substitute's)
    bool fermata = false;  // it ended at its last group, which took the code
};
// A question is answered by a walk the first time; only when it comes again is the answer kept:
// most codes of a file come once, and keeping their answers would only cost. The questions seen
// are marked by a hash in a table of bits: a question taken for seen that was not is only kept
// sooner.
struct RisposteTrova {
    MappaDelleRisposte mappa;
    std::bitset<4096> viste;
    std::unordered_map<ChiaveTrova, RispostaTrova, PerChiaveTrova, PerChiaveTrova> esiti;
};

size_t SegnoDi(const VistaTrova& v) { return HashTrova(v) % 4096; }

RisposteTrova& RisposteDiTrova() {
    static auto* r = new RisposteTrova;
    return *r;
}

// What a walk did to the shared state, noted while it runs.
struct Traccia {
    bool nonRipetibile = false;  // it looked at the log, or lost a field line it read
    bool discostamento = false;
    std::vector<std::shared_ptr<cCampo>> campi;
};

// CercaCampo of search type 3, noting the field line it reads into CampoCorrente.
bool CercaCampoNotato(std::string& chiave, bool& trovato, const cGruppo& g, const std::string& chiaveGruppo,
                      bool& inGruppo, Traccia* traccia) {
    auto& s = Stato();
    std::shared_ptr<cCampo> campo;
    const bool esito =
        CercaCampoDi(chiave, trovato, 3, &g, chiaveGruppo, *s.colCampi, inGruppo, traccia ? &campo : nullptr);
    if (traccia && inGruppo) {
        // The field whose line CercaCampo read, as it found it; else the one of that key (the key
        // before any "A" it appended).
        if (!campo) {
            std::string letta = chiave;
            if (!trovato && !letta.empty() && letta.back() == 'A') letta.pop_back();
            campo = s.colCampi->ItemDi<cCampo>(letta);
        }
        if (campo) traccia->campi.push_back(std::move(campo));
        else traccia->nonRipetibile = true;
    }
    return esito;
}

// A kept answer's descriptor lent to the reader's slots in place of ArchivioCorrente (see
// PrestitoArchivio): ArchivioCorrente is owed it, all but its record. It lives in its answer, which
// stays as it is until an answer is kept or the answers go, both after the descriptor is given back.
struct Prestito {
    int vivi = 0;  // the PrestitoArchivio living
    const DescrittoreArchivio* dovuto = nullptr;
};
Prestito& Prestiti() {
    static Prestito p;
    return p;
}

// `casella`: the reader's decision for a slot (TrovaArchivioDellaCasella).
std::string Trova(const std::string& codice, std::string& chiaveGruppo, bool conRecord, bool casella = false) {
    auto& s = Stato();
    auto& d = s.ArchivioCorrente;
    Prestito& prestito = Prestiti();
    const std::string* const letta = std::exchange(LineaInCorrente(), nullptr);
    // Only a slot's decision, while a loan may be made, leaves ArchivioCorrente owed.
    const bool presta = casella && prestito.vivi > 0;
    if (!presta) RendiArchivio();
    // The kept answers, for the reader's decision while its scan keeps the lines.
    RisposteTrova* risposte = nullptr;
    RispostaTrova* nota = nullptr;
    Guida guida;
    const unsigned long generazione = conRecord ? 0 : GenerazioneRicordo();
    // Of what ArchivioCorrente holds, or is owed.
    const DescrittoreArchivio* const attuale = prestito.dovuto ? prestito.dovuto : &d;
    const int32_t tipoPrima = attuale->TipoArchivio;
    const int16_t lenElementoPrima = attuale->LenNumeroElemento, lenProspettoPrima = attuale->LenNumElemProsp;
    if (generazione != 0) {
        risposte = &RisposteDiTrova();
        if (risposte->mappa.Cambiata() || risposte->esiti.size() >= kMassimeRisposte) {
            RendiArchivio();
            risposte->esiti.clear();
            risposte->viste.reset();
        }
        // A kept answer is of a question marked seen, for a code whose quadro the map has: the map
        // is the same while the answers are kept, so the quadro is not looked up again for it.
        const VistaTrova vista{codice, chiaveGruppo, tipoPrima, lenElementoPrima, lenProspettoPrima};
        if (auto it = risposte->esiti.find(vista); it != risposte->esiti.end()) {
            RispostaTrova& r = it->second;
            if (!r.linee.Valgono(generazione)) {
                // Lines the scan does not keep as they were: the walk is made, led by them.
                nota = &r;
                guida = Guida(r.linee, r.passi, r.fermata);
            } else {
                s.NumeroLstCorrente = r.numeroLst;
                if (r.discostamento) s.DiscostamentoCorrente = r.discostamentoValore;
                // The slot's line, which EsisteCampoinLst left in CampoCorrente, is not read again.
                auto campo = r.campi.begin();
                if (casella && letta && campo != r.campi.end() && &(*campo)->RigaLst == letta) ++campo;
                for (; campo != r.campi.end(); ++campo) GetCampo((*campo)->RigaLst, s.CampoCorrente);
                if (r.caricato) {
                    if (presta) {
                        prestito.dovuto = &r.archivio;
                    } else {
                        CopiaSenzaRecord(d, r.archivio);
                        ArchivioNuovo(d.FileArchivio);
                    }
                }
                chiaveGruppo = r.chiaveGruppo;
                return r.risultato;
            }
        }
    }
    // The walk loads its lines over ArchivioCorrente as it is.
    RendiArchivio();
    auto quadro = s.colQuadri->ItemDi<cQuadro>(Testa(codice, 2));
    if (!quadro) return "";
    s.NumeroLstCorrente = quadro->NumeroLst;
    if (risposte) {
        const VistaTrova vista{codice, chiaveGruppo, tipoPrima, lenElementoPrima, lenProspettoPrima};
        if (const size_t segno = SegnoDi(vista); !risposte->viste.test(segno)) {
            risposte->viste.set(segno);
            risposte = nullptr;  // asked for the first time: answered by the walk alone
        }
    }
    const std::string chiaveGruppoPrima = risposte ? chiaveGruppo : std::string();
    const long segnalazioni = risposte ? NumeroSegnalazioni() : 0;
    Traccia traccia;
    Traccia* t = risposte ? &traccia : nullptr;
    std::string risultato;
    bool sostituita = false, fermata = false;
    UltimoCaricato ultimo;
    std::vector<std::shared_ptr<cGruppo>> percorsi;
    auto cerca = [&](cGruppo& g, std::string chiave, int discostamento) {
        s.DiscostamentoCorrente = static_cast<int16_t>(discostamento);
        traccia.discostamento = true;
        if (chiave.empty()) return false;
        bool trovato = false, inGruppo = false;
        while (CercaCampoNotato(chiave, trovato, g, chiaveGruppo, inGruppo, t)) {
            if (!inGruppo) continue;
            risultato = g.NomeGruppo;
            if (!chiaveGruppo.empty()) {
                chiaveGruppo = g.Key;
                sostituita = true;
            }
            inGruppo = false;
            // A group of one record per element that this declarant already has from an earlier
            // record gives way to the group of the code's next repeat.
            if (!trovato && s.ArchivioCorrente.TipoArchivio == ArchivioUnoPerElemento) {
                traccia.nonRipetibile = true;
                if (EsisteGiaGruppoinLog(g.NomeGruppo)) continue;
            }
            return fermata = true;
        }
        return false;
    };
    PercorriGruppi(codice, *quadro, s.ArchivioCorrente, cerca, &ultimo, risposte ? &percorsi : nullptr, guida);
    const size_t passi = percorsi.size();
    const bool seguita = guida.Seguita();
    if (seguita) {
        // The last step's decision, as it was taken then.
        if (nota->discostamento) s.DiscostamentoCorrente = nota->discostamentoValore;
        for (const auto& c : nota->campi) GetCampo(c->RigaLst, s.CampoCorrente);
        risultato = nota->risultato;
        sostituita = nota->fermata && !chiaveGruppo.empty();
        chiaveGruppo = nota->chiaveGruppo;
    }
    // ArchivioCorrente ends as GetArchivio leaves it (without its record for the reader's group
    // decision): for the found group's line, else for the last line tried. A line already loaded
    // with success only lacks its fresh record.
    bool falliti = ultimo.falliti;
    if (sostituita) {
        if (auto g = s.colGruppi->ItemDi<cGruppo>(chiaveGruppo)) {
            const bool caricato = ultimo.caricato && ultimo.gruppo->RigaLst == g->RigaLst;
            if (caricato && conRecord) d.Record = ultimo.tracciato->Record(d.NumeroRecordPds);
            else if (!caricato && conRecord) GetArchivio(quadro->NumeroLst, g->RigaLst, d);
            else if (!caricato) falliti = !GetArchivioSenzaRecord(quadro->NumeroLst, g->RigaLst, d) || falliti;
            if (!caricato) percorsi.push_back(std::move(g));
        }
    } else if (conRecord && ultimo.tracciato) {
        d.Record = ultimo.tracciato->Record(d.NumeroRecordPds);
    }
    LineeDelCammino linee;
    if (risposte && !traccia.nonRipetibile && !falliti && NumeroSegnalazioni() == segnalazioni &&
        linee.Nota(quadro->NumeroLst, percorsi, generazione)) {
        // A walk that went as the answer's gave what it gave: only its lines' marks are new.
        if (seguita) {
            nota->linee = std::move(linee);
            return risultato;
        }
        RispostaTrova& r =
            risposte->esiti
                .try_emplace(ChiaveTrova{codice, chiaveGruppoPrima, tipoPrima, lenElementoPrima, lenProspettoPrima})
                .first->second;
        r.numeroLst = quadro->NumeroLst;
        r.risultato = risultato;
        r.chiaveGruppo = chiaveGruppo;
        r.caricato = ultimo.gruppo != nullptr;
        if (r.caricato) {
            r.archivio = d;
            r.archivio.Record.reset();
            r.archivio.FileArchivio.reset();
        }
        r.discostamento = traccia.discostamento;
        r.discostamentoValore = s.DiscostamentoCorrente;
        r.campi = std::move(traccia.campi);
        r.linee = std::move(linee);
        r.passi = passi;
        r.fermata = fermata;
    }
    return risultato;
}

}  // namespace

std::string TrovaArchivio(const std::string& codice, std::string& chiaveGruppo) {
    return Trova(codice, chiaveGruppo, true);
}

std::string TrovaArchivioSenzaRecord(const std::string& codice, std::string& chiaveGruppo) {
    return Trova(codice, chiaveGruppo, false);
}

std::string TrovaArchivioDellaCasella(const std::string& codice, std::string& chiaveGruppo) {
    return Trova(codice, chiaveGruppo, false, true);
}

PrestitoArchivio::PrestitoArchivio() { ++Prestiti().vivi; }

PrestitoArchivio::~PrestitoArchivio() {
    if (--Prestiti().vivi == 0) RendiArchivio();
}

void RendiArchivio() {
    Prestito& p = Prestiti();
    if (!p.dovuto) return;
    auto& d = Stato().ArchivioCorrente;
    CopiaSenzaRecord(d, *std::exchange(p.dovuto, nullptr));
    ArchivioNuovo(d.FileArchivio);
}

const DescrittoreArchivio& ArchivioTrovato() {
    const Prestito& p = Prestiti();
    return p.dovuto ? *p.dovuto : Stato().ArchivioCorrente;
}

std::string TrovaArchivio(const std::string& codice, const std::string&, std::string& chiaveGruppo,
                          const std::string&, int) {
    return TrovaArchivio(codice, chiaveGruppo);
}

int TrovaUltimoGruppo(const std::string& lettere, std::string& riga, const std::string& nome) {
    auto& log = *Stato().colGruppiLog;
    const bool chiesta = !riga.empty();
    int ultimo = 0;
    std::shared_ptr<cGruppo> delGruppo, delQuadro;
    for (int n = 1;; ++n) {
        auto g = log.ItemDi<cGruppo>(lettere + std::to_string(n));
        if (!g) break;
        ultimo = n;
        if (nome.empty() || g->GruppoLst == nome) delGruppo = g;
        if (Left(g->NomeGruppo, 2) == Left(nome, 2)) delQuadro = g;
    }
    if (chiesta) {
        if (delGruppo) riga = delGruppo->RigaLst;
        else if (delQuadro) riga = delQuadro->RigaLst;
    }
    if (riga == " " || ultimo == 0) riga.clear();
    return ultimo;
}

bool EsisteGiaGruppoinLog(const std::string& chiaveGruppo) {
    auto& s = Stato();
    const std::string lettere = Left(chiaveGruppo, 2);
    int n = 1;
    try {
        for (;; ++n) {
            auto g = s.colGruppiLog->ItemDi<cGruppo>(lettere + std::to_string(n));
            if (!g) return false;
            if (Val(g->GruppoRif) < static_cast<double>(Telematico().NumeroGruppo()) &&
                Trim(g->RigaLst) == Trim(DichiarazioneCorrente().CodiceFiscale()) && g->GruppoLst == chiaveGruppo)
                return true;
        }
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "FrmControlli::EsisteGiaGruppoinLog", "Gruppo: " + lettere + std::to_string(n));
        return false;
    }
}

}  // namespace ModContr
