// The expense routines' core: the models, their libraries, the flags of a new main record, the
// row-kind information, new row records and their numbers, and the carry of one imported expense
// record into the main record.
#include "import/oneri_importazione.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/errore.h"
#include "engines/campi/rp.h"
#include "engines/expenses/e730/kelrd3oneri.h"
#include "engines/expenses/kelrd4oneri.h"
#include "import/cfnz730_interno.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/modimpte.h"
#include "import/sostituzioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "import/oneri_interno.h"
#include "import/routine_interno.h"
#include "records/records.h"
#include "services/messaggi.h"

using namespace cfnz730;

namespace ModImpTeOneri {

using importazione::Grezzo;
using importazione::TestoGrezzo;

namespace {

constexpr Modello k730{.archivioQuadro = "\\red3\\qe", .archivioRighe = "\\red3\\qerow", .layoutPrincipale = 10,
                       .layoutRiga = 41, .layoutMultiRiga = 36};
constexpr Modello kPF{.archivioQuadro = "\\diz4\\qp", .archivioRighe = "\\diz4\\qprow", .layoutPrincipale = 7,
                      .layoutRiga = 116, .layoutMultiRiga = 108};

template <typename F>
F Punto(void* (*tabella)(const char*), const char* nome) {
    return reinterpret_cast<F>(tabella(nome));
}

LibreriaOneri Carica(void* (*tabella)(const char*)) {
    LibreriaOneri l;
    l.fnCerca_Last_ProspW32 = Punto<decltype(l.fnCerca_Last_ProspW32)>(tabella, "fnCerca_Last_ProspW32");
    l.WFnSez_Calcola_Oneri = Punto<decltype(l.WFnSez_Calcola_Oneri)>(tabella, "WFnSez_Calcola_Oneri");
    l.WInfoRigaMan_Oneri = Punto<decltype(l.WInfoRigaMan_Oneri)>(tabella, "WInfoRigaMan_Oneri");
    l.WOneriCerca_lastMultiRiga = Punto<decltype(l.WOneriCerca_lastMultiRiga)>(tabella, "WOneriCerca_lastMultiRiga");
    return l;
}

const LibreriaOneri*& Sostituta(int modello) {
    static const LibreriaOneri* s730 = nullptr;
    static const LibreriaOneri* sPF = nullptr;
    return modello == Modello730 ? s730 : sPF;
}

// The check boxes of a new quadro, in the order they are set (steps 4, 6, 8, 10); the boxes set
// to "S" outright come between them.
constexpr const char* kCaselle1[] = {
    "REDCHKSANIT_1",   "REDCHKSANITNFAM", "REDCHK_SANIT_2",  "REDCHKSANHANDI",  "REDCHKVEICHAND",  "REDCHKCANIGUIDA",
    "REDCHKRATPREDIC", "REDCHKINTABPRIN", "REDCALCINTPASS",  "REDCHKACQALTIMM", "REDCHKINTRECEDI", "REDCHKINTCOSTAB",
    "REDCHKMUTUIAGR",  "REDCHKASSVITA",   "REDCHKISTRSEC",   "REDCHKFUNEBRI",   "REDCHKPARTPOLIT", "REDCHKONLUS",
    "REDCHKSPORTDIL",  "REDCHKSOCCORSO",  "REDCHKABB_TRASP", "REDCHKVENEZIA",   "REDCHKREGVINCOL", "REDCHKCULTART",
    "REDCHKSPETTACOL", "REDCHKMUSICALE",  "REDCHKVETERINAR", "REDCHKSORDOMUTI", "REDCHKATRDETRAI", "REDCHKPREVASS",
    "REDCHKSRVDOM",    "REDCHKRELIGIOSE", "REDCHKASSHAND",   "REDCHKASSEGCON",  "REDCHKSSN",       "REDCHKPAESISVI",
    "REDCHKONERIDED"};
constexpr const char* kCaselle2[] = {"REDCHKLOCAZ1",    "REDCHKLOCAZ2",    "REDCHKPRPALTDT",  "REDCHKRATDIC01",
                                     "REDCHKRATDIC03",  "REDCHKUTISOC",    "REDCHKENTIUNIVE", "REDCHKASSPERSON",
                                     "REDCHKASILINIDO", "REDCHKISTITSCOL", "REDCHKSPORTRAG",  "REDCHKINTERIMM",
                                     "REDCHKLOCAZUNI",  "REDCHKRISLAUREA"};
constexpr const char* kCaselle3[] = {"REDCHKLOCAZ3",    "REDCHKLOCAZ4",    "REDCHKASSNOSUFF",
                                     "REDCHKTIT_STATO", "REDCHKCALAMITA",  "REDCHKISTRUZION"};
constexpr const char* kCaselle4[] = {"REDCHKAFFITTOTE", "REDCHKASS_EVCAL", "REDCHKSPESE_DSA", "REDCHKONLUS_APS",
                                     "REDCHK_EROG_OV",  "REDIMPONLUS3",    "REDCHKCONS_AFAM", "REDCHKASS_CALAM",
                                     "REDCHKSTARTUP",   "REDCHKSTARTUP1"};

// a.SetValue(da.Value()). Between two text fields that is the source's text without its
// trailing blanks laid into the target padded with blanks, which the raw write does through the
// same field write (the same events) without the value's copies: the keys of every row and its
// main record are copied so.
// Between two integer fields it is the source's integer set into the target, as SetValue does
// with an integer value, without the value.
void ComeValore(::Field& da, ::Field& a) {
    auto intero = [](const ::Field& f) { return f.Tipo() == TipoIntero || f.Tipo() == TipoLungo; };
    if (da.Tipo() == TipoTesto && a.Tipo() == TipoTesto) a.SetRawValue(TestoGrezzo(da));
    else if (intero(da) && intero(a)) a.SetValue(da.Intero());
    else a.SetValue(da.Value());
}

}  // namespace

// ---- shared helpers (oneri_interno.h) ---------------------------------------------------------

bool ModalitaInterna() {
    const char* v = std::getenv("KEL");
    return v && std::string(v).compare(0, 3, "KEL") == 0;
}

void MostraErroreInterno(const std::string& routine, const std::string& descrizione) {
    if (ModalitaInterna() && !descrizione.empty()) suite::MostraMessaggio(routine + descrizione);
}

void Arrotonda(Record& r, const char* campo, int modo) {
    std::string grezzo = r.Field(campo).RawValue();
    RedArrotEuro(grezzo.data(), static_cast<int>(grezzo.size()), modo);
    r.Field(campo).SetRawValue(grezzo);
}

void Copia(Record& da, const char* campoDa, Record& a, const char* campoA) {
    importazione::CopiaValoreCampo(da.Field(campoDa), a.Field(campoA));
}

void Copia(::Field& da, ::Field& a) { importazione::CopiaValoreCampo(da, a); }

namespace {
// Whether the bytes of two fields of one record meet (fields of two records never do).
bool SiToccano(const ::Field& x, const ::Field& y) {
    return &x.Parent() == &y.Parent() && x.Start() < y.Start() + y.Length() && y.Start() < x.Start() + x.Length();
}
bool StesseMisure(const ::Field& x, const ::Field& y) {
    return x.Tipo() == TipoImporto && y.Tipo() == TipoImporto && x.Length() == y.Length() &&
           x.Cifre() == y.Cifre() && x.Decimali() == y.Decimali();
}
}  // namespace

::Field* CopiaDopo(::Field& da, ::Field& a, const ::Field* prima) {
    // The copy of the same bytes into an amount of the same measures writes the same bytes: taken
    // from the one before while no write of them reached the source or the other.
    if (prima && StesseMisure(*prima, a) && !SiToccano(a, da) && !SiToccano(a, *prima) && !SiToccano(*prima, da)) {
        importazione::ScriviGrezzo(a, importazione::Grezzo(*prima));
        return &a;
    }
    return importazione::CopiaValoreCampo(da, a) ? &a : nullptr;
}

void Somma(Record& a, const std::string& campoA, Record& da, const char* campoDa) {
    a.Field(campoA).SetValue(a.Field(campoA).Numero() + da.Field(campoDa).Numero());
}

namespace {
// The fields of the main record's key, kept by name as CAMPO_NOTO keeps them, in one object of the
// thread: those of the record it is laid from, then the main record's own.
struct CampiChiave {
    CampoNoto tipo{"REDTR"}, cf{"REDCOFI"}, suoTipo{"REDTR"}, suoCf{"REDCOFI"}, sezione{"REDTRSEZ"},
        modulo{"REDNUQUA"};
};
}  // namespace

void OrigineChiave::Da(Record& da) {
    CampiChiave& k = DelFilo<CampiChiave>();
    auto posa = [](Campo& c, const ::Field& f) {
        c.tipo = f.Tipo();
        c.lunghezza = f.Length();
        c.cifre = f.Cifre();
        c.decimali = f.Decimali();
        c.grezzo.assign(Grezzo(f));
    };
    posa(tipo, k.tipo(da));
    posa(cf, k.cf(da));
}

bool OrigineChiave::Di(Record& da) const {
    CampiChiave& k = DelFilo<CampiChiave>();
    auto uguale = [](const Campo& c, const ::Field& f) {
        return c.tipo == f.Tipo() && c.lunghezza == f.Length() && c.cifre == f.Cifre() && c.decimali == f.Decimali() &&
               c.grezzo == Grezzo(f);
    };
    return uguale(tipo, k.tipo(da)) && uguale(cf, k.cf(da));
}

void ChiavePrincipale(Record& principale, Record& da) {
    CampiChiave& k = DelFilo<CampiChiave>();
    principale.Clear();
    ComeValore(k.tipo(da), k.suoTipo(principale));
    ComeValore(k.cf(da), k.suoCf(principale));
    k.sezione(principale).SetValue("M");
    k.modulo(principale).SetValue(1);
}

std::string Buffer(Record& r, size_t lunghezza) {
    std::string b;
    Buffer(r, lunghezza, b);
    return b;
}

void Buffer(Record& r, size_t lunghezza, std::string& in) {
    in.assign(r.buffer());
    if (in.size() < lunghezza) in.resize(lunghezza, ' ');
}

// ---- models and libraries ---------------------------------------------------------------------

const Modello* DatiModello(int modello) {
    return modello == Modello730 ? &k730 : modello == ModelloPF ? &kPF : nullptr;
}

namespace {
// The model's own library, whatever a test put in its place.
const LibreriaOneri* LibreriaDelModello(int modello) {
    if (modello != Modello730 && modello != ModelloPF) return nullptr;
    static const LibreriaOneri l730 = Carica(&KelRd3OneriW32_Esportazione);
    static const LibreriaOneri lPF = Carica(&KelRd4OneriW32_Esportazione);
    return modello == Modello730 ? &l730 : &lPF;
}
}  // namespace

const LibreriaOneri* Libreria(int modello) {
    if (modello != Modello730 && modello != ModelloPF) return nullptr;
    if (Sostituta(modello)) return Sostituta(modello);
    return LibreriaDelModello(modello);
}

void SostituisciLibreria(int modello, const LibreriaOneri* libreria) {
    if (modello == Modello730 || modello == ModelloPF) Sostituta(modello) = libreria;
}

// ---- flags of a new main record ---------------------------------------------------------------

void sbSettaFagOneri(Record& r, const std::string& campo) {
    try {
        if (r.Field(campo).Testo() != "S") r.Field(campo).SetValue("N");
    } catch (const Errore& e) {
        MostraErroreInterno("sbSettaFagOneri: " + campo + " Err.Description: ", e.Descrizione());
    }
}

namespace {

// sbSettaFagOneri over a field kept by name: a new quadro sets some seventy boxes.
void SettaFlag(Record& r, CampoNoto& campo, const char* nome) {
    try {
        ::Field& f = campo(r);
        // A text box read and written in place: the bytes Testo and SetValue would go by.
        if (f.Tipo() == TipoTesto) {
            if (importazione::TestoGrezzo(f) != "S") f.SetRawValue("N");
        } else if (f.Testo() != "S") {
            f.SetValue("N");
        }
    } catch (const Errore& e) {
        MostraErroreInterno("sbSettaFagOneri: " + std::string(nome) + " Err.Description: ", e.Descrizione());
    }
}

template <std::size_t N>
void SettaFlag(Record& r, const char* const (&nomi)[N], std::vector<CampoNoto>& campi) {
    if (campi.empty())
        for (const char* n : nomi) campi.emplace_back(n);
    for (std::size_t i = 0; i < N; ++i) SettaFlag(r, campi[i], nomi[i]);
}

}  // namespace

void sbInizializzaFlag_Oneri(Record& r, int) {
    thread_local std::vector<CampoNoto> campi1, campi2, campi3, campi4;
    try {
        CAMPO_NOTO(r, "REDQUAST").SetValue("N");
        CAMPO_NOTO(r, "REDQUADEF").SetValue(importazione::Importazione().Definitivo ? "S" : "N");
        CAMPO_NOTO(r, "REDCALMAN").SetValue("S");
        SettaFlag(r, kCaselle1, campi1);
        CAMPO_NOTO(r, "REDCHKRECEDIL").SetValue("S");
        SettaFlag(r, kCaselle2, campi2);
        CAMPO_NOTO(r, "REDCHKRISPENERG").SetValue("S");
        SettaFlag(r, kCaselle3, campi3);
        CAMPO_NOTO(r, "REDCHKABIT_LOC").SetValue("S");
        SettaFlag(r, kCaselle4, campi4);
    } catch (const Errore& e) {
        MostraErroreInterno("sbInizializzaFlag_Oneri ", e.Descrizione());
    }
}

// ---- row-kind information ---------------------------------------------------------------------

void sbInfoRigaMan_Oneri(int modello, std::string codice, int tipoRicerca, std::string& lettera, long& riga,
                         long& secondo, long& casella, long& importo, long& importo2) {
    const LibreriaOneri* l = Libreria(modello);
    if (!l || !l->WInfoRigaMan_Oneri) return;
    // The numbers cross as 16-bit integers.
    short n[5] = {static_cast<short>(riga), static_cast<short>(secondo), static_cast<short>(casella),
                  static_cast<short>(importo), static_cast<short>(importo2)};
    codice.resize(std::max<size_t>(codice.size(), 4), ' ');
    char ch = lettera.empty() ? ' ' : lettera[0];
    // The model's own library answers from its fixed table of prospects alone: the same question
    // has the same answer, and every expense row asks one or two of the few the quadro's kinds
    // make. Its answers are kept (a library a test put in its place is always asked).
    struct Risposta {
        int modello, tipoRicerca;
        std::string codice;
        char lettera;
        short dati[5];
        char letteraData;
        short dati2[5];
    };
    thread_local std::vector<Risposta> risposte;
    constexpr std::size_t kMassimoRisposte = 64;
    const bool propria = l == LibreriaDelModello(modello);
    const Risposta* tenuta = nullptr;
    // The numbers before the code: the kept answers of one kind differ by the row's module.
    auto stessiNumeri = [&n](const short (&dati)[5]) {
        return n[0] == dati[0] && n[1] == dati[1] && n[2] == dati[2] && n[3] == dati[3] && n[4] == dati[4];
    };
    if (propria)
        for (const Risposta& k : risposte)
            if (k.modello == modello && k.tipoRicerca == tipoRicerca && k.lettera == ch && stessiNumeri(k.dati) &&
                k.codice == codice) {
                tenuta = &k;
                break;
            }
    if (tenuta) {
        ch = tenuta->letteraData;
        std::copy(std::begin(tenuta->dati2), std::end(tenuta->dati2), std::begin(n));
    } else {
        Risposta nuova{modello, tipoRicerca, codice, ch, {n[0], n[1], n[2], n[3], n[4]}, ' ', {}};
        l->WInfoRigaMan_Oneri(codice.c_str(), tipoRicerca, &ch, &n[0], &n[1], &n[2], &n[3], &n[4]);
        if (propria) {
            nuova.letteraData = ch;
            std::copy(std::begin(n), std::end(n), std::begin(nuova.dati2));
            if (risposte.size() >= kMassimoRisposte) risposte.clear();
            risposte.push_back(std::move(nuova));
        }
    }
    lettera.assign(1, ch);
    riga = n[0];
    secondo = n[1];
    casella = n[2];
    importo = n[3];
    importo2 = n[4];
}

// ---- a rerun replaces ----------------------------------------------------------------------------

namespace {

// The key `tipo` + "|" + `archivio` + "|" + the declarant of the row (record type and tax code as
// stored) + "|" + each of `parti`, in turn joined by "|". It is laid in a text of the thread that
// keeps its room from one key to the next (every expense row asks two or three).
const std::string& ChiaveSostituzione(std::string_view tipo, std::string_view archivio, Record& r,
                                      std::initializer_list<std::string_view> parti) {
    // Kept by name as CAMPO_NOTO keeps them, in one object of the thread.
    struct Campi {
        CampoNoto tipo{"REDTR"}, cf{"REDCOFI"};
        std::string chiave;
    };
    Campi& k = DelFilo<Campi>();
    const std::string_view tr = Grezzo(k.tipo(r)), cf = Grezzo(k.cf(r));
    size_t n = tipo.size() + archivio.size() + 2 + tr.size() + cf.size();
    for (std::string_view p : parti) n += 1 + p.size();
    // Sized once and filled piece by piece, as the pieces are known.
    std::string& chiave = k.chiave;
    chiave.resize(n);
    char* dove = chiave.data();
    const auto metti = [&dove](std::string_view t) {
        if (!t.empty()) std::memcpy(dove, t.data(), t.size());
        dove += t.size();
    };
    metti(tipo);
    *dove++ = '|';
    metti(archivio);
    *dove++ = '|';
    metti(tr);
    metti(cf);
    for (std::string_view p : parti) {
        *dove++ = '|';
        metti(p);
    }
    return chiave;
}

// importazione::PrimaSostituzione of that key.
bool PrimaSostituzioneDi(std::string_view tipo, std::string_view archivio, Record& r,
                         std::initializer_list<std::string_view> parti) {
    return importazione::PrimaSostituzione(ChiaveSostituzione(tipo, archivio, r, parti));
}

// One key of one part that the run has met, kept by the pieces ChiaveSostituzione lays it from
// (the row's record type and tax code by their stored bytes) while no key met was forgotten since:
// a key met stays met until then, and every row of a declarant's kind asks the same one again.
// The pieces are compared one by one, so a kept key is never taken for another.
class ChiaveIncontrata {
public:
    // Whether the key of these pieces is the one kept.
    bool E(std::string_view tipo, std::string_view archivio, Record& r, std::string_view parte) {
        if (generazione_ != importazione::GenerazioneSostituzioni()) return false;
        const std::string_view pezzi[kPezzi] = {tipo, archivio, parte, Grezzo(k_.tipo(r)), Grezzo(k_.cf(r))};
        std::size_t n = 0;
        for (std::size_t i = 0; i < kPezzi; ++i) {
            if (std::string_view(testo_ + n, lunghezze_[i]) != pezzi[i]) return false;
            n += lunghezze_[i];
        }
        return true;
    }
    // Keeps that key: the run has just met it. Pieces longer than the room are not kept.
    void Tieni(std::string_view tipo, std::string_view archivio, Record& r, std::string_view parte) {
        const std::string_view pezzi[kPezzi] = {tipo, archivio, parte, Grezzo(k_.tipo(r)), Grezzo(k_.cf(r))};
        generazione_ = 0;
        std::size_t n = 0;
        for (std::size_t i = 0; i < kPezzi; ++i) {
            if (pezzi[i].size() > sizeof testo_ - n) return;
            pezzi[i].copy(testo_ + n, pezzi[i].size());
            lunghezze_[i] = pezzi[i].size();
            n += pezzi[i].size();
        }
        generazione_ = importazione::GenerazioneSostituzioni();
    }

private:
    // kind, archive, part, record type, tax code: in a room of its own, so that keeping a key
    // makes no block
    static constexpr std::size_t kPezzi = 5;
    struct Campi {
        CampoNoto tipo{"REDTR"}, cf{"REDCOFI"};
    };
    Campi k_;
    unsigned long generazione_ = 0;  // none kept
    std::size_t lunghezze_[kPezzi] = {};
    char testo_[96] = {};
};

// PrimaSostituzioneDi for a key of one part, through the key `tenuta` met last: a key met answers
// false from then on, inside a batch or out of it.
bool PrimaSostituzioneDi(std::string_view tipo, std::string_view archivio, Record& r, std::string_view parte,
                         ChiaveIncontrata& tenuta) {
    if (tenuta.E(tipo, archivio, r, parte)) return false;
    const bool prima = PrimaSostituzioneDi(tipo, archivio, r, {parte});
    // outside a batch the key is not met by the ask
    if (isam::LottoComuneAperto()) tenuta.Tieni(tipo, archivio, r, parte);
    return prima;
}

// importazione::GiaSostituita of a key of one part, through the key `tenuta` found last.
bool GiaSostituitaDi(std::string_view tipo, std::string_view archivio, Record& r, std::string_view parte,
                     ChiaveIncontrata& tenuta) {
    if (tenuta.E(tipo, archivio, r, parte)) return true;
    const bool gia = importazione::GiaSostituita(ChiaveSostituzione(tipo, archivio, r, {parte}));
    if (gia) tenuta.Tieni(tipo, archivio, r, parte);
    return gia;
}

// The mark that every detail row of the declarant of `r` with section `sezione` went from the
// rows archive in this run (the removal went over all of them), set when the removal ends so,
// read by the first row of each module after it. A dropped batch, which keeps the rows, forgets it.
constexpr std::string_view kDettagliTolti = "dettagli tolti";

// Where a scan for the records of one declarant may start past the declarant's other records:
// the archive's index must begin with the record type, the tax code and the one-byte section
// (then the module when one is given) at the fields' own places. The rest of the key is set to
// its lowest stored value, so the scan starts on the first record of that section (and module),
// and every record after the last of them is known not to match. Anything else (another key, a
// section of more than one plain character, a module the field cannot hold) scans the
// declarant's records from the first, as before.
bool InizioStretto(Record& c, int handle, const ::Field& tipo, const ::Field& cf, ::Field& sezione,
                   const std::string& valore, ::Field* modulo, const long long* numeroModulo) {
    const DefinizioneArchivio* d = isam::Definizione(handle);
    if (!d || c.Key() < 0 || static_cast<size_t>(c.Key()) >= d->indici.size()) return false;
    const std::vector<SegmentoChiave>& s = d->indici[static_cast<size_t>(c.Key())].segmenti;
    auto su = [](const SegmentoChiave& g, const ::Field& f) {
        return g.inizio == f.Start() && g.lunghezza == f.Length();
    };
    const size_t guida = modulo ? 4 : 3;
    if (s.size() < guida || !su(s[0], tipo) || !su(s[1], cf) || !su(s[2], sezione)) return false;
    if (s[0].tipo == 1 || s[0].tipo == 2 || s[1].tipo == 1 || s[1].tipo == 2 || s[2].tipo == 1 || s[2].tipo == 2)
        return false;
    const unsigned char lettera = valore.size() == 1 ? static_cast<unsigned char>(valore[0]) : 0;
    if (sezione.Length() != 1 || lettera <= ' ' || lettera >= 0x7F) return false;
    if (modulo) {
        const SegmentoChiave& g = s[3];
        if (!su(g, *modulo) || !(g.tipo == 1 || g.tipo == 2) || !(g.lunghezza == 2 || g.lunghezza == 4) ||
            modulo->Tipo() != g.tipo)
            return false;
        if (!modulo->SetValue(*numeroModulo) || modulo->Intero() != *numeroModulo) return false;
    }
    sezione.SetRawValue(valore);
    if (sezione.RawValue() != valore) return false;
    // The start image in a text of the thread that keeps its room (a scan at every new row).
    struct Immagine {
        std::string testo;
    };
    std::string& img = DelFilo<Immagine>().testo;
    img.assign(c.buffer());
    for (size_t i = guida; i < s.size(); ++i) {
        const SegmentoChiave& g = s[i];
        if (g.inizio < 0 || g.lunghezza <= 0 || static_cast<size_t>(g.inizio + g.lunghezza) > img.size()) return false;
        char* p = img.data() + g.inizio;
        std::memset(p, 0, static_cast<size_t>(g.lunghezza));
        if ((g.tipo == 1 || g.tipo == 2) && (g.lunghezza == 2 || g.lunghezza == 4))
            p[g.lunghezza - 1] = static_cast<char>(0x80);  // the lowest two's complement, little-endian
    }
    c.setBuffer(img);
    return true;
}

// c.Field(nome) for the kind field of a prospect or of a row, kept by name as the other fields of
// the removal are (a declarant's rows are looked over at every new module).
::Field& CampoSezione(Record& c, const char* nome) {
    if (std::strcmp(nome, "REDTRSEZ") == 0) return CAMPO_NOTO(c, "REDTRSEZ");
    if (std::strcmp(nome, "REDRIGATRSEZ") == 0) return CAMPO_NOTO(c, "REDRIGATRSEZ");
    return c.Field(nome);
}

// What EliminaDelDichiarante keeps in one object of the thread: the fields of the declarant's
// record, kept by name as CAMPO_NOTO keeps them, and for each of the two layouts scanned one after
// the other (the prospects', then the rows') a scan record and the fields named on it: one kept
// for both would be laid out whole again, and its fields looked up again, at every scan.
struct CampiEliminazione {
    struct PerTracciato {
        int layout = -1;
        std::shared_ptr<Record> tenuto;
        CampoNoto tipo{"REDTR"}, cf{"REDCOFI"}, modulo{"REDNUQUA"};
    };
    CampoNoto tipo{"REDTR"}, cf{"REDCOFI"};
    PerTracciato tracciati[2];

    PerTracciato& Di(int layout) {
        PerTracciato& t = tracciati[tracciati[0].layout == layout || tracciati[0].layout == -1 ? 0 : 1];
        t.layout = layout;
        return t;
    }
};

// Removes the records of the declarant of `da` from archive `archivio` (read through layout
// `layout`) whose field `campoSezione` holds `sezione` and, when `modulo` is given, whose module
// is that one. The declarant's records are the ones from its smallest key on while record type
// and tax code stay its own. The fields are looked up once for the whole scan: a declarant's
// rows are scanned again at every new module a run meets, and where the archive's key allows it
// the scan covers only the records of that section and module (InizioStretto), not every row
// the declarant has: the same records go, in the same order.
// `aperto`: the caller's own open for update of the same archive, used instead of another;
// `scansione` (when given): a record of `layout` attached to it, scanned with in place of one laid
// anew here (the caller lays it again afterwards: the scan leaves in it the last record read).
// The answer is the image the narrow scan started from when that scan went over every record of
// the section (and module) (it ended past them or at the archive's end) and removed them: none of
// them is left. Nothing otherwise. `campiInTesta` (when given) gets whether the record type, the
// tax code and the one-byte section of the layout stand at 0, 1 (16 wide) and `inizioSezione`.
std::optional<std::string> EliminaDelDichiarante(const char* archivio, int layout, Record& da, const char* campoSezione,
                                                 const std::string& sezione, const long long* modulo = nullptr,
                                                 ArchivioPasso* aperto = nullptr, bool* campiInTesta = nullptr,
                                                 int inizioSezione = -1, Record* scansione = nullptr) {
    CampiEliminazione& k = DelFilo<CampiEliminazione>();
    std::optional<ArchivioPasso> proprio;
    if (!aperto) aperto = &proprio.emplace(archivio, true);
    ArchivioPasso& a = *aperto;
    if (!a.Aperto()) throw Errore(101, std::string("Archivio non aperto: ") + archivio);
    CampiEliminazione::PerTracciato& t = k.Di(layout);
    Record* c = scansione ? scansione : RecordDelSetComeNuovo(layout, t.tenuto).get();
    c->Attach(a.File());
    c->Clear();
    // The declarant's stored bytes, read in place: `da` is not the scan's record and is not
    // written while the scan runs.
    const std::string_view tipo = Grezzo(k.tipo(da)), cf = Grezzo(k.cf(da));
    ::Field& campoTipo = t.tipo(*c);
    ::Field& campoCf = t.cf(*c);
    ::Field& campoSez = CampoSezione(*c, campoSezione);
    ::Field* campoModulo = modulo ? &t.modulo(*c) : nullptr;
    campoTipo.SetRawValue(tipo);
    campoCf.SetRawValue(cf);
    const bool stretto = InizioStretto(*c, a.Handle(), campoTipo, campoCf, campoSez, sezione, campoModulo, modulo);
    std::optional<std::string> inizio;
    if (stretto) inizio = c->buffer();
    if (campiInTesta)
        *campiInTesta = campoTipo.Start() == 0 && campoTipo.Length() == 1 && campoCf.Start() == 1 &&
                        campoCf.Length() == 16 && campoSez.Start() == inizioSezione && campoSez.Length() == 1;
    if (!stretto) {
        c->Clear();
        campoTipo.SetRawValue(tipo);
        campoCf.SetRawValue(cf);
    }
    std::vector<std::string> eliminati;
    // Past them: a record read that is not of the section and module (with the stored type and
    // tax code compared whole), or the end of the archive.
    bool oltre = false;
    int st = c->Requery();
    for (; st == 0; st = c->MoveNext()) {
        if (Grezzo(campoTipo) != tipo || Grezzo(campoCf) != cf) {
            oltre = tipo.size() == static_cast<size_t>(campoTipo.Length()) &&
                    cf.size() == static_cast<size_t>(campoCf.Length());
            break;
        }
        const bool sua = campoSez.Testo() == sezione && (!campoModulo || campoModulo->Intero() == *modulo);
        if (sua) eliminati.push_back(c->buffer());
        else if (stretto) {  // past the section's (and module's) records
            oltre = true;
            break;
        }
    }
    if (st == 1) oltre = true;
    for (const std::string& b : eliminati) {
        c->setBuffer(b);
        if (c->Delete() != 0) throw Errore(c->Iserrno(), isam::DescrizioneErrore(c->Iserrno()));
    }
    if (!oltre) inizio.reset();
    return inizio;
}

}  // namespace

std::optional<std::string> SostituisciRigheNumerate(Record& r, int modello, const std::string& lettera) {
    const Modello* m = DatiModello(modello);
    if (!m || lettera.empty()) return std::nullopt;
    // the run's first row of the kind: every later row of the declarant's kind asks again
    struct Righe {
        ChiaveIncontrata chiave;
    };
    if (!PrimaSostituzioneDi("righe", m->archivioQuadro, r, lettera, DelFilo<Righe>().chiave)) return std::nullopt;
    bool inTesta = false;
    std::optional<std::string> vuoto = EliminaDelDichiarante(m->archivioQuadro, m->layoutMultiRiga, r, "REDTRSEZ", lettera,
                                                             nullptr, nullptr, &inTesta, quadri::rp::Tipo);
    if (!inTesta) vuoto.reset();
    if (EliminaDelDichiarante(m->archivioRighe, m->layoutRiga, r, "REDRIGATRSEZ", lettera))
        importazione::PrimaSostituzione(ChiaveSostituzione(kDettagliTolti, m->archivioRighe, r, {lettera}));
    return vuoto;
}

bool SenzaProspettiDelTipo(Record& r, int modello, const std::string& vuoto) {
    if (Libreria(modello) != LibreriaDelModello(modello)) return false;
    const std::string& b = r.buffer();
    constexpr size_t kDichiarante = 1 + 16, kTipo = quadri::rp::Tipo;
    if (b.size() <= kTipo || vuoto.size() <= kTipo) return false;
    return b.compare(0, kDichiarante, vuoto, 0, kDichiarante) == 0 && b[kTipo] == vuoto[kTipo];
}

// ---- row records ------------------------------------------------------------------------------

namespace {

// Whether the library's search of a row's last number (the last stored row with the row's record
// type, tax code, module and section, the first 24 bytes laid as the rows archive lays them)
// would find none, because the rows of the module and section were just removed from the
// archive: `vuoto` is the image the removal's scan started from, and the row must have the same
// bytes at the places the search compares, which must be the fields the removal went by. The
// search then answers 1.
bool SenzaRigheDellaChiave(Record& riga, const std::string& vuoto) {
    using namespace quadri::rp::multiriga;
    const std::string& b = riga.buffer();
    if (b.size() < 24 || vuoto.size() < 24) return false;
    // The row's own fields, which the row was just given.
    auto a = [](const ::Field& f, int inizio, int lunghezza) { return f.Start() == inizio && f.Length() == lunghezza; };
    if (!a(CAMPO_NOTO(riga, "REDTR"), 0, 1) || !a(CAMPO_NOTO(riga, "REDCOFI"), 1, 16) ||
        !a(CAMPO_NOTO(riga, "REDNUQUA"), RRSOTTO, 2) || !a(CAMPO_NOTO(riga, "REDRIGATRSEZ"), RRTIPO, 1))
        return false;
    return b.compare(0, 1 + 16, vuoto, 0, 1 + 16) == 0 && b.compare(RRSOTTO, 2, vuoto, RRSOTTO, 2) == 0 &&
           b[RRTIPO] == vuoto[RRTIPO];
}

// Whether the library's search of the row's last number compares, at the places the search
// compares, the bytes the removal of the section's rows went by: the record type and tax code of
// `da` as stored and the one-byte section `sezione`.
bool RigaDi(Record& riga, Record& da, const std::string& sezione) {
    using namespace quadri::rp::multiriga;
    const std::string& b = riga.buffer();
    auto a = [](const ::Field& f, int inizio, int lunghezza) { return f.Start() == inizio && f.Length() == lunghezza; };
    if (b.size() < 24 || sezione.size() != 1 || !a(CAMPO_NOTO(riga, "REDTR"), 0, 1) ||
        !a(CAMPO_NOTO(riga, "REDCOFI"), 1, 16) || !a(CAMPO_NOTO(riga, "REDNUQUA"), RRSOTTO, 2) ||
        !a(CAMPO_NOTO(riga, "REDRIGATRSEZ"), RRTIPO, 1))
        return false;
    return b.compare(0, 1, Grezzo(CAMPO_NOTO(da, "REDTR"))) == 0 && b.compare(1, 16, Grezzo(CAMPO_NOTO(da, "REDCOFI"))) == 0 &&
           b[RRTIPO] == sezione[0];
}

}  // namespace

void RigoOneri(Record& r, int modello, int layoutRiga, long, long) {
    // The fields it names, kept by name as CAMPO_NOTO keeps them, in one object of the thread:
    // reached once a row instead of once a field.
    struct Campi {
        CampoNoto tr{"REDTR"}, cofi{"REDCOFI"}, codic{"REDCODIC"}, trsez{"REDTRSEZ"}, nuqua{"REDNUQUA"},
            importo{"REDIMPORTOCUD1"};
        CampoNoto rigaTr{"REDTR"}, rigaCofi{"REDCOFI"}, rigaCodic{"REDRIGACODIC"}, rigaTrsez{"REDRIGATRSEZ"},
            rigaNuqua{"REDNUQUA"}, rigaNum{"REDRIGANUM"}, rigaImporto{"REDRIGA_IMPORTO"};
        std::shared_ptr<Record> tenuta;
        // the mark that the section's detail rows went, found last
        ChiaveIncontrata tolte;
    };
    Campi& k = DelFilo<Campi>();
    try {
        const Modello* m = DatiModello(modello);
        if (!m) return;
        auto riga = RecordDelSetComeNuovo(layoutRiga, k.tenuta);
        ArchivioPasso a(m->archivioRighe, true);
        if (!a.Aperto()) throw Errore(101, "Archivio delle righe non aperto");
        riga->Attach(a.File());
        // The fields first: a name a layout lacks stops the row here, before anything is removed.
        ::Field &tr = k.tr(r), &cofi = k.cofi(r), &codic = k.codic(r), &trsez = k.trsez(r), &nuqua = k.nuqua(r);
        ::Field &rigaTr = k.rigaTr(*riga), &rigaCofi = k.rigaCofi(*riga), &rigaCodic = k.rigaCodic(*riga),
                &rigaTrsez = k.rigaTrsez(*riga), &rigaNuqua = k.rigaNuqua(*riga);
        // The detail rows a previous run stored for this row go before its own are numbered. The
        // removal scans through the row's own record, which is laid for the row only after it:
        // the row and the scan are the same layout on the same open.
        // None is left when this run removed every row of the section before (the rows of a
        // module are written only after its first row has gone through here): the removal would
        // find none.
        const std::string sezione = trsez.Testo();
        const long long modulo = nuqua.Intero();
        std::optional<std::string> vuoto;
        bool tolte = false;
        if (PrimaSostituzioneDi("dettaglio", m->archivioRighe, r, {sezione, std::to_string(modulo)})) {
            tolte = layoutRiga == m->layoutRiga &&
                    GiaSostituitaDi(kDettagliTolti, m->archivioRighe, r, sezione, k.tolte);
            if (!tolte)
                vuoto = EliminaDelDichiarante(m->archivioRighe, layoutRiga, r, "REDRIGATRSEZ", sezione, &modulo, &a,
                                              nullptr, -1, riga.get());
        }
        riga->Clear();
        ComeValore(tr, rigaTr);
        rigaCofi.SetRawValue(Grezzo(cofi));
        ComeValore(codic, rigaCodic);
        ComeValore(trsez, rigaTrsez);
        ComeValore(nuqua, rigaNuqua);
        const LibreriaOneri* l = Libreria(modello);
        if (l && l->WOneriCerca_lastMultiRiga) {
            const bool nessuna = l == LibreriaDelModello(modello) &&
                                 ((vuoto && SenzaRigheDellaChiave(*riga, *vuoto)) || (tolte && RigaDi(*riga, r, sezione)));
            std::string b = nessuna ? std::string() : Buffer(*riga, 256);
            k.rigaNum(*riga).SetValue(nessuna ? 1 : l->WOneriCerca_lastMultiRiga(b.data(), a.Handle()));
        }
        // The amount as SetValue(Value()) would give it, through the import's memo of amount
        // copies: the copies of the same amount into the prospect's totals and the main record
        // that follow find it there.
        importazione::CopiaValoreCampo(k.importo(r), k.rigaImporto(*riga));
        if (riga->Save(0) != 0) throw Errore(riga->Iserrno(), "Scrittura della riga non riuscita");
    } catch (const Errore& e) {
        MostraErroreInterno("RigoOneri ", e.Descrizione());
    }
}

long Cerca_lastMultiRiga(Record& r, int modello) {
    long numero = 0;
    try {
        const Modello* m = DatiModello(modello);
        if (!m) return 0;
        ArchivioPasso a(m->archivioRighe, false);
        const LibreriaOneri* l = Libreria(modello);
        if (!l || !l->WOneriCerca_lastMultiRiga) return 0;
        std::string b = Buffer(r, 256);
        numero = l->WOneriCerca_lastMultiRiga(b.data(), a.Handle());
    } catch (const Errore& e) {
        MostraErroreInterno("Cerca_lastMultiRiga ", e.Descrizione());
    }
    return numero;
}

// ---- one imported expense record into the main record -----------------------------------------

namespace {

// For each place, the field that the name lookup finds by the name of the first of the layout's
// own fields that starts there, for the layouts met: the library names the main record's amounts
// and check boxes by their place, and going over the quadro's several hundred fields to find it
// was most of carrying a row into the main record. The name lookup finds the first field of a
// name in the record's order, where the layout's own fields come first, so the answer is the
// layout's. An entry holds the layout's own table of names, so while it is kept no other layout
// can come to stand where that one stood: a set loaded again (a descriptor changed on disk) is
// another layout, looked at anew. -1: none of the layout's fields starts there; -2 - i: the
// field the name of field i finds, looked up by that name.
int CampoDelTracciatoA(Record& r, int inizio) {
    const LayoutDescrittore* l = r.Layout();
    if (!l || !l->tabellaNomi) return -1;
    struct Posti {
        std::shared_ptr<const TabellaNomi> nomi;
        std::unordered_map<int, int> primo;
    };
    thread_local std::unordered_map<const LayoutDescrittore*, Posti> posti;
    constexpr std::size_t kMassimoTracciati = 64;
    auto it = posti.find(l);
    if (it == posti.end() || it->second.nomi != l->tabellaNomi) {
        if (posti.size() >= kMassimoTracciati) posti.clear();
        Posti p{l->tabellaNomi, {}};
        ::Fields& campi = r.Fields();
        const int n = std::min(campi.Count(), static_cast<int>(l->campi.size()));
        for (int i = 0; i < n; ++i) p.primo.emplace(campi.Item(i).Start(), i);  // the first of a place stays
        if (n > 0) {
            ::Field* primo = &campi.Item(0);
            const std::less<const ::Field*> prima;
            for (auto& [inizio, i] : p.primo) {
                ::Field& f = campi.Item(campi.Item(i).Name());
                // (a name found past the layout's fields would be looked up at every call)
                i = !prima(&f, primo) && prima(&f, primo + n) ? static_cast<int>(&f - primo) : -2 - i;
            }
        }
        it = posti.insert_or_assign(l, std::move(p)).first;
    }
    const auto f = it->second.primo.find(inizio);
    return f == it->second.primo.end() ? -1 : f->second;
}

// The field at place `inizio` of the main record, by the name of the first field there (as the
// name lookup finds it). Fields added in code after the layout's are looked over as always.
::Field& CampoA(Record& principale, long inizio) {
    const int campo = inizio >= INT_MIN && inizio <= INT_MAX ? CampoDelTracciatoA(principale, static_cast<int>(inizio)) : -1;
    if (campo >= 0) return principale.Fields().Item(campo);
    if (campo <= -2) return principale.Field(principale.Fields().Item(-2 - campo).Name());
    const std::string nome = ModImpTe::fnNomeCampoDaNumero(static_cast<int>(inizio), principale);
    if (nome.empty()) throw Errore(9, "Nessun campo alla posizione " + std::to_string(inizio));
    return principale.Field(nome);
}

void Assegna(Record& principale, long inizio, Record& da, const char* campo) {
    CampoA(principale, inizio).SetValue(da.Field(campo).Value());
}

// As SetValue(Value()), through the import's memo of amount copies.
void Assegna(Record& principale, long inizio, ::Field& da) { importazione::CopiaValoreCampo(da, CampoA(principale, inizio)); }

// `azzera`: the total starts again from this amount (the first row of its kind in a run).
void Aggiungi(Record& principale, long inizio, double valore, bool azzera) {
    ::Field& f = CampoA(principale, inizio);
    f.SetValue((azzera ? 0.0 : f.Numero()) + valore);
}

// The main record of the expenses quadro (the 730's quadro E, the individual return's quadro RP)
// as the expense rows of the declaration being written left it, not stored yet: every row of the
// quadro changes it, and it is stored once, in the declaration's batch, before the batch commits
// or another step reads it (ScriviPrincipaleInSospeso). Only inside a common batch, which a
// dropped declaration drops with it (ScartaPrincipaleInSospeso).
struct PrincipaleInSospeso {
    // The record of the main layout that holds the image and writes it, laid again for the next
    // declaration.
    std::shared_ptr<Record> record;
    // The record cleared with its key, as ChiavePrincipale lays it: the same main record; and what
    // the key was laid from, the same for every row of it.
    std::string chiave;
    OrigineChiave origine;
    // The archive's file, as the rows opened it, and its record length: the bytes a write stores
    // and a read gives.
    std::string percorso;
    int lunghezza = 0;
    // The file the archive layer opened under that name, and the model whose rows hold it.
    std::string file;
    int modello = -1;
    bool presente = false;
};

PrincipaleInSospeso& InSospeso() {
    static auto* s = new PrincipaleInSospeso;
    return *s;
}

// Whether `principale` (just laid by ChiavePrincipale) is the main record held.
bool EInSospeso(const Record& principale) {
    const PrincipaleInSospeso& s = InSospeso();
    return s.presente && s.record->Layout() == principale.Layout() && s.chiave == principale.buffer();
}

// Whether ChiavePrincipale would lay on `principale` (a new record) from `da` the key of the main
// record held: the same layout, and a key laid from the same bytes.
bool ChiaveInSospeso(const Record& principale, Record& da) {
    const PrincipaleInSospeso& s = InSospeso();
    return s.presente && s.record->Layout() == principale.Layout() && s.origine.Di(da);
}

// `principale` as a read of the held record would leave it, laid with the held record's key: its
// first bytes (the archive's record length) those the held record would store.
void LeggiInSospeso(Record& principale) {
    const PrincipaleInSospeso& s = InSospeso();
    thread_local std::string letto;
    const std::string& tenuto = s.record->buffer();
    const size_t n = static_cast<size_t>(s.lunghezza);
    letto.assign(s.chiave);
    if (letto.size() < n) letto.resize(n, ' ');
    const size_t copiati = std::min(n, tenuto.size());
    letto.replace(0, copiati, tenuto, 0, copiati);
    std::fill(letto.begin() + static_cast<std::ptrdiff_t>(copiati), letto.begin() + static_cast<std::ptrdiff_t>(n), ' ');
    principale.setBuffer(letto);
}

// Whether a row of the main record held (a layout `l` record laid with its key) may work on the
// held record itself instead of a new record read from it: LeggiInSospeso would lay on a new
// record of `l` the very bytes the held one has. A read gives the archive's record length of the
// held bytes and, past them, the key image's own (the archive's records may be shorter than the
// layout): so the held image must be as long as the key image, no shorter than the archive's
// record or a new record of `l`, with the key image's bytes past the archive's record, and no
// field added in code.
bool SulPosto(const LayoutDescrittore* l) {
    const PrincipaleInSospeso& s = InSospeso();
    if (!s.presente || !l || s.record->Layout() != l || s.lunghezza <= 0) return false;
    const size_t n = static_cast<size_t>(s.lunghezza);
    const std::string& b = s.record->buffer();
    size_t nuovo = static_cast<size_t>(std::max(l->lunghezza, 0));
    if (l->immagineVuota) nuovo = std::max(nuovo, l->immagineVuota->size());
    return b.size() == s.chiave.size() && b.size() >= n && b.size() >= nuovo &&
           b.compare(n, std::string::npos, s.chiave, n, std::string::npos) == 0 &&
           static_cast<size_t>(s.record->Fields().Count()) == l->campi.size();
}

// The image of a held record a row works on in place, laid back into it when the row does not
// reach its end (an error thrown on the way); Lascia once the row has gone through.
class RipristinoSulPosto {
public:
    explicit RipristinoSulPosto(Record* r) : record_(r) {
        if (record_) Prima().assign(record_->buffer());
    }
    ~RipristinoSulPosto() {
        if (record_) record_->setBuffer(Prima());
    }
    RipristinoSulPosto(const RipristinoSulPosto&) = delete;
    RipristinoSulPosto& operator=(const RipristinoSulPosto&) = delete;
    void Lascia() { record_ = nullptr; }

private:
    // A text of the thread that keeps its room from one row to the next.
    static std::string& Prima() {
        thread_local std::string testo;
        return testo;
    }
    Record* record_;
};

// Holds `principale` (with the key image `chiave` laid from `origine`, on the archive of model `m`
// open on `handle`) in place of storing it.
void TieniInSospeso(Record& principale, const std::string& chiave, const OrigineChiave& origine, int handle,
                    int layout, const Modello& m, int modello) {
    PrincipaleInSospeso& s = InSospeso();
    if (!s.presente) {
        RecordDelSetComeNuovo(layout, s.record);
        // (the two may be the held ones themselves: an assignment to itself leaves them)
        s.chiave = chiave;
        s.origine = origine;
        s.percorso = importazione::PercorsoArchivioTenuto(m.archivioQuadro);
        s.lunghezza = isam::LunghezzaRecord(handle);
        s.file = isam::Percorso(handle);
        s.modello = modello;
        s.presente = true;
    }
    if (s.record.get() != &principale) s.record->setBuffer(principale.buffer());
}

}  // namespace

void ScriviPrincipaleInSospeso() {
    PrincipaleInSospeso& s = InSospeso();
    if (!s.presente) return;
    s.presente = false;
    try {
        FileIsam a;
        if (!a.Open(s.percorso, 3, 1))
            throw Errore(101, std::string("Archivio non aperto: ") + DatiModello(s.modello)->archivioQuadro);
        s.record->fdArchivio(a.Handle());
        const int esito = s.record->Save(1);
        s.record->fdArchivio(-1);
        a.Close();
        if (esito != 0) throw Errore(s.record->Iserrno(), "Scrittura del record principale non riuscita");
    } catch (const Errore& e) {
        MostraErroreInterno("sbAggiornaFlagMan ", e.Descrizione());
    }
}

void ScartaPrincipaleInSospeso() { InSospeso().presente = false; }

void ScriviPrincipaleDelModello(int modello) {
    if (InSospeso().presente && InSospeso().modello == modello) ScriviPrincipaleInSospeso();
}

bool HaPrincipaleInSospeso() { return InSospeso().presente; }

bool ScriviPrincipaleSe(int handle, int layout) {
    const PrincipaleInSospeso& s = InSospeso();
    if (!s.presente || !s.record->Layout() || s.record->Layout()->numero != layout || s.file.empty() ||
        isam::Percorso(handle) != s.file)
        return false;
    ScriviPrincipaleInSospeso();
    return true;
}

void sbAggiornaFlagMan(Record& r, int handleScrittura, int handleLettura, int layoutPrincipale, int modello,
                       int layoutRiga) {
    try {
        // 1. - 3. The main record of the quadro, read or started with its flags.
        const int e = layoutRiga > 99 ? layoutRiga - 100 : layoutRiga;
        // The main record laid again at each call, and the fields named on every row, kept by
        // name as CAMPO_NOTO keeps them, in one object of the thread.
        struct Campi {
            std::shared_ptr<Record> tenuto;
            CampoNoto sezioneRiga{"REDRIGATRSEZ"}, sezione{"REDTRSEZ"}, modulo{"REDNUQUA"}, importo{"REDIMPORTOCUD1"};
        };
        Campi& campi = DelFilo<Campi>();
        const Modello* datiModello = DatiModello(modello);
        const bool tenere = datiModello && isam::LottoComuneAperto();
        // A row of the record held works on it in place (most rows); the others on a new record.
        const bool sulPosto = tenere && SulPosto(TracciatoDelSet(layoutPrincipale)) && InSospeso().origine.Di(r);
        auto principale = sulPosto ? InSospeso().record : RecordDelSetComeNuovo(layoutPrincipale, campi.tenuto);
        // A row that fails leaves the record held as it was, as when it worked on a new one.
        RipristinoSulPosto ripristino(sulPosto ? principale.get() : nullptr);
        const bool bRiga = r.Layout() && r.Layout()->numero == e;
        const char* campoCodice = bRiga ? "REDRIGACODIC" : "REDCODIC";
        const std::string tipo = (bRiga ? campi.sezioneRiga(r) : campi.sezione(r)).Testo();
        // A discarded record (cleared by a routine before) touches neither the main record nor
        // the rows.
        if (tipo.empty()) return;
        principale->fdArchivio(handleScrittura);
        principale->SetKey(0);
        // The record stays in the declaration's batch, held until the batch commits or another
        // step reads it; a record held for another key is stored first. The rows of the one held
        // (most rows) lay its key from the same bytes: that key is the one held, not laid again.
        struct Chiave {
            std::string testo;
            OrigineChiave origine;
        };
        Chiave& chiave = DelFilo<Chiave>();
        // What a hold begun at the end of this row starts from: for a row of the record held, the
        // held key itself, which nothing but a new hold rewrites (a store lets the hold go and
        // leaves its key as it was).
        const std::string* testoChiave = &chiave.testo;
        const OrigineChiave* origineChiave = &chiave.origine;
        bool tenuto = sulPosto || (tenere && ChiaveInSospeso(*principale, r));
        if (tenuto) {
            // as the key's own writes leave it
            principale->setChanged(true);
            testoChiave = &InSospeso().chiave;
            origineChiave = &InSospeso().origine;
        } else {
            if (tenere) chiave.origine.Da(r);
            ChiavePrincipale(*principale, r);
            if (tenere) chiave.testo.assign(principale->buffer());
            tenuto = tenere && EInSospeso(*principale);
        }
        if (!tenuto) ScriviPrincipaleInSospeso();
        if (tenuto) {
            if (!sulPosto) LeggiInSospeso(*principale);
        } else if (principale->Reposition(false) != 0) {
            ChiavePrincipale(*principale, r);
            principale->Field("REDCODIC").SetValue(r.Field(campoCodice).Value());
            sbInizializzaFlag_Oneri(*principale, modello);
        }
        // The totals the rows of a kind add up start again from the first row of that kind a run
        // meets: a rerun over the same file does not add its amounts a second time.
        const Modello* m = DatiModello(modello);
        auto primoTotale = [&](const std::string& campo) {
            return m && PrimaSostituzioneDi("totale", m->archivioQuadro, r, {campo});
        };
        std::string lettera = tipo;
        long riga = campi.modulo(r).Intero(), secondo = 0, casella = 0, importo = 0, importo2 = 0;
        sbInfoRigaMan_Oneri(modello, "", 2, lettera, riga, secondo, casella, importo, importo2);
        if (casella > 0) CampoA(*principale, casella).SetValue("S");
        const char k = tipo[0];
        auto nonVuoto = [&](const char* c) { return !r.Field(c).IsEmpty(); };
        switch (k) {
        case 'Q':
            SpeseHandicap_Oneri(r);
            if (nonVuoto("REDIMPORTOHAND"))
                Aggiungi(*principale, importo, (modello == Modello730 ? 4 : 1) * r.Field("REDIMPORTOHAND").Numero(),
                         primoTotale(std::to_string(importo)));
            break;
        case 'T':
            CaniGuida_Oneri(r, *principale);
            if (nonVuoto("RED_RATA1")) Assegna(*principale, importo, r, "RED_RATA1");
            break;
        case '4': case 'C': case '7': case '6':
            if (nonVuoto("REDIMPORTOCUD1")) Assegna(*principale, importo, r, "REDIMPORTOCUD1");
            break;
        case '3': case '5':
            if (nonVuoto("REDINTPASDETINT")) Assegna(*principale, importo, r, "REDINTPASDETINT");
            UlterioriCalcoli(r, modello, principale.get(), handleLettura);
            break;
        case 'n':
            RigoOneri(r, modello, layoutRiga, -1, 1);
            UlterioriCalcoli(r, modello, principale.get(), handleLettura);
            if (nonVuoto("RED_RATA_MUL1")) Copia(r, "RED_RATA_MUL1", *principale, "REDTOTIMSTARTUP");
            if (nonVuoto("RED_RATA_MUL2")) Copia(r, "RED_RATA_MUL2", *principale, "REDRES3STARTUP");
            if (nonVuoto("RED_RATA_MUL3")) Copia(r, "RED_RATA_MUL3", *principale, "REDRES2STARTUP");
            if (nonVuoto("RED_RATA_MUL4")) Copia(r, "RED_RATA_MUL4", *principale, "REDRESIDSTARTUP");
            break;
        case '<':
            if (nonVuoto("RED_SPESETOTALE")) Copia(r, "RED_SPESETOTALE", r, "REDIMPORTOCUD1");
            RigoOneri(r, modello, layoutRiga, -1, 1);
            UlterioriCalcoli(r, modello, principale.get(), handleLettura);
            if (nonVuoto("RED_RATA_MUL1")) Copia(r, "RED_RATA_MUL1", *principale, "REDTOTINVESTIM2");
            if (nonVuoto("RED_RATA_MUL2")) Copia(r, "RED_RATA_MUL2", *principale, "REDTOTINVESTIM3");
            if (nonVuoto("RED_RATA_MUL3")) Copia(r, "RED_RATA_MUL3", *principale, "REDTOTINVESTIM4");
            break;
        case 'h': case 'x': case 'g': case 'y': {
            const std::string l = r.Field("REDTRSEZ").Testo();
            if (nonVuoto("RED_PERCENTUALE")) Copia(r, "RED_PERCENTUALE", *principale, fnCampoGiorniLocazione(l, 1).c_str());
            if (nonVuoto("RED_GIORNI")) Copia(r, "RED_GIORNI", *principale, fnCampoGiorniLocazione(l, 2).c_str());
            if (k == 'y' && nonVuoto("REDSPESAB_LOCAZ"))
                Copia(r, "REDSPESAB_LOCAZ", *principale, fnCampoGiorniLocazione(l, 3).c_str());
            break;
        }
        case 'j':
            principale->Field("REDDATAABIT_LOC").SetValue("");
            if (r.Field("REDNUQUA").Intero() == 1) Copia(r, "REDDATCON_LOCAZ", *principale, "REDDATAABIT_LOC");
            for (const char* c : {"REDSPESABIT_LOC", "REDINTABIT_LOC", "REDRATAABIT_LOC"})
                if (primoTotale(c)) principale->Field(c).SetValue(0.0);
            Somma(*principale, "REDSPESABIT_LOC", r, "REDSPESAB_LOCAZ");
            Somma(*principale, "REDINTABIT_LOC", r, "REDINTDET_LOCAZ");
            Somma(*principale, "REDRATAABIT_LOC", r, "REDRATA_LOCAZ");
            break;
        case 'W':
            if (nonVuoto("REDSPESAB_LOCAZ")) Assegna(*principale, importo, r, "REDSPESAB_LOCAZ");
            break;
        case '[': {
            const bool primo = r.Field("REDNUQUA").Intero() == 1;
            struct C2 {
                const char* principale;
                const char* riga;
            };
            constexpr C2 kLeasing[] = {{"REDDATALEASING", "REDDATCON_LOCAZ"}, {"REDIMPLEASING1", "REDSPESAB_LOCAZ"},
                                       {"REDLEASINGABB1", "REDSPESAD_LOCAZ"}, {"REDIMPLEASING2", "REDINTAB_LOCAZ"},
                                       {"REDLEASINGABB2", "REDINTDET_LOCAZ"}, {"REDANNOLEASING", "RED_GIORNI"}};
            for (const auto& c : kLeasing) {
                if (primo) Copia(r, c.riga, *principale, c.principale);
                else principale->Field(c.principale).SetValue("");
            }
            break;
        }
        case 'N': case '%':
            UlterioriCalcoli(r, modello, principale.get(), handleLettura);
            break;
        case 's': case 't':
            break;
        case 'w': case '*': case '?':
            if (importo > 0 && nonVuoto("RED_SPESADETRAI"))
                Aggiungi(*principale, importo, r.Field("RED_SPESADETRAI").Numero(), primoTotale(std::to_string(importo)));
            if (importo2 > 0 && nonVuoto("RED_IMPORTORATA"))
                Aggiungi(*principale, importo2, r.Field("RED_IMPORTORATA").Numero(), primoTotale(std::to_string(importo2)));
            break;
        case 'k':
            SezioneEnergetica_Oneri(r, *principale, modello);
            break;
        default:
            if (bRiga) {
                r.Field("REDRIGANUM").SetValue(Cerca_lastMultiRiga(r, modello));
                if (importo > 0 && nonVuoto("REDRIGA_IMPORTO")) {
                    Assegna(*principale, importo, r, "REDRIGA_IMPORTO");
                    if (importo2 > 0) Assegna(*principale, importo2, r, "REDRIGA_IMPORTO");
                }
            } else {
                RigoOneri(r, modello, layoutRiga, -1, 1);
                UlterioriCalcoli(r, modello, nullptr, -1);
                if (importo > 0 && !campi.importo(r).IsEmpty()) {
                    Assegna(*principale, importo, campi.importo(r));
                    if (importo2 > 0) Assegna(*principale, importo2, campi.importo(r));
                }
            }
            break;
        }
        ripristino.Lascia();
        if (tenere)
            TieniInSospeso(*principale, *testoChiave, *origineChiave, handleScrittura, layoutPrincipale, *datiModello,
                           modello);
        else if (principale->Save(1) != 0)
            throw Errore(principale->Iserrno(), "Scrittura del record principale non riuscita");
    } catch (const Errore& e) {
        MostraErroreInterno("sbAggiornaFlagMan ", e.Descrizione());
    }
}

}  // namespace ModImpTeOneri
