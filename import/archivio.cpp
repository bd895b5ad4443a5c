// Archive lines of the telematic map: the descriptor of a group's archive, the opening, the first
// key of a declarant and the test that a record read belongs to it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/cp1252.h"
#include "base/resolver.h"
#include "import/errori.h"
#include "import/interno.h"
#include "import/mappa_xml.h"
#include "import/modcontr.h"
#include "import/posti_indirizzo.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/childapp.h"

using namespace importazione;

namespace ModContr {

namespace {

// A deceased or extinct subject's part wider than its tax code carries the element number from
// its 17th character, over the width less 17 (the part's last character is not the number's).
constexpr long ScartoElementoEstinto = 17;

std::string Testo(const std::string& s) { return suite::Cp1252ToUtf8(s); }

void Segnala(const Errore& e, const std::string& procedura, const DescrittoreArchivio& d) {
    fnSegnalaErrore(e, StileCritico, "ModContr::" + procedura, "Archivio: " + d.NomeScritto);
}

// The kind from the kind word and the rows of the block; another word keeps the previous kind.
void ImpostaTipo(const std::string& parola, DescrittoreArchivio& d) {
    const std::string tre = Left(parola, 3);
    if (tre == "MAN") {
        if (d.RigheModulo >= 2) d.TipoArchivio = ArchivioManBlocco;
        else if (d.RigheModulo == -1) {
            d.TipoArchivio = ArchivioManBlocco;
            d.RigheModulo = 1;
        } else d.TipoArchivio = ArchivioUnoPerElemento;
    } else if (tre == "MUL") {
        if (d.RigheModulo >= 2) d.TipoArchivio = ArchivioMultiBlocco;
        else if (d.RigheModulo < 0) {
            d.TipoArchivio = ArchivioMultiNegativo;
            d.RigheModulo = static_cast<int16_t>(-d.RigheModulo);
        } else d.TipoArchivio = ArchivioMulti;
    }
}

// Step 6: the layout code names the (A+1)-th descriptor line of this map and a layout of it.
// The descriptor set is given back; the record of the layout is made only `conRecord`.
// Records a descriptor gave way while no one else held them, kept aside (each keeps its
// descriptor alive, so a layout's address names it while the record lives): the next line of the
// same layout, in this run or a later one, takes one laid out anew instead of a new record. Every
// declaration goes over the lines of its map once each, on as many layouts. Kept by layout, the
// last kept taken first: a line finds its layout's without going over the others; when too many
// are kept they all go.
struct DaParte {
    std::unordered_map<const LayoutDescrittore*, std::vector<std::shared_ptr<::Record>>> perLayout;
    size_t quanti = 0;
};
DaParte& RecordDaParte() {
    static auto* v = new DaParte;
    return *v;
}
constexpr size_t kMassimoRecordDaParte = 128;

void MettiDaParte(std::shared_ptr<::Record>& r) {
    auto& v = RecordDaParte();
    if (r && r.use_count() == 1 && r->Layout()) {
        if (v.quanti >= kMassimoRecordDaParte) {
            v.perLayout.clear();
            v.quanti = 0;
        }
        const LayoutDescrittore* layout = r->Layout();
        v.perLayout[layout].push_back(std::move(r));
        ++v.quanti;
    }
    r.reset();
}

// The layout number goes to `numero`; the record of the layout, when asked for, to `record`:
// laid out over `riuso` (when given) or one kept aside, when one of them is of the layout and the
// descriptor set can; the one taken is left null. The descriptor set is lent, as the run holds it:
// most loads do not keep it.
const std::shared_ptr<PdsLoader>& Tracciato(int nLst, long codice, int16_t& numero, std::shared_ptr<::Record>* record,
                                            std::shared_ptr<::Record>* riuso = nullptr) {
    auto& s = Stato();
    const long a = codice / 100;
    numero = static_cast<int16_t>(codice - 100 * a);
    long visti = 0;
    for (size_t i = 1; i < s.Descrittori.size(); ++i) {
        if (s.Descrittori[i].NumeroLst != nLst) continue;
        if (visti++ != a) continue;
        static const std::shared_ptr<PdsLoader> nessuno;
        const std::shared_ptr<PdsLoader>& pds = i < s.DescrittoriCaricati.size() ? s.DescrittoriCaricati[i] : nessuno;
        if (!pds || !pds->Caricato())
            throw Errore(ErrOggetto, "Descrittore non caricato: " + Testo(s.Descrittori[i].Nome));
        const LayoutDescrittore* layout = pds->Layout(numero);
        if (!layout)
            throw Errore(ErrIndice, "Tracciato " + std::to_string(numero) + " assente nel descrittore " +
                                        Testo(s.Descrittori[i].Nome));
        if (record) {
            std::shared_ptr<::Record>* candidato = nullptr;
            std::vector<std::shared_ptr<::Record>>* delLayout = nullptr;
            if (riuso) {
                if (*riuso && (*riuso)->Layout() == layout) candidato = riuso;
                if (!candidato) {
                    auto& v = RecordDaParte();
                    if (auto it = v.perLayout.find(layout); it != v.perLayout.end() && !it->second.empty()) {
                        delLayout = &it->second;
                        candidato = &delLayout->back();
                    }
                }
            }
            *record = candidato ? pds->Record(numero, *candidato) : pds->Record(numero);
            // One kept aside is taken, or let go when it could not be (someone else holds it).
            if (delLayout) {
                delLayout->pop_back();
                --RecordDaParte().quanti;
            }
        }
        return pds;
    }
    throw Errore(ErrIndice, "La mappa " + std::to_string(nLst) + " non dichiara il descrittore " +
                                std::to_string(a + 1) + " del tracciato " + std::to_string(codice));
}

const std::shared_ptr<PdsLoader>& ImpostaTracciato(int nLst, long codice, DescrittoreArchivio& d, bool conRecord) {
    return Tracciato(nLst, codice, d.NumeroRecordPds, conRecord ? &d.Record : nullptr);
}

// The part of `d` an integer key value is written to or read from.
void ScriviIntero(std::string& t, long pos, long larghezza, long valore) {
    if (pos < 0 || pos + larghezza > static_cast<long>(t.size())) return;
    if (larghezza == 2) stint(static_cast<int>(valore), t.data() + pos);
    else if (larghezza == 4) stlong(valore, t.data() + pos);
}

long LeggiIntero(const std::string& t, long pos, long larghezza) {
    std::string p = Tratto(t, pos, larghezza);
    return larghezza == 2 ? ldint(p.data()) : ldlong(p.data());
}

// Sovrascrivi, in place: the part written is as long as the text it replaces.
void ScriviParte(std::string& t, long pos, std::string_view testo, long massimo) {
    if (pos < 0 || static_cast<size_t>(pos) >= t.size() || massimo <= 0) return;
    const size_t n = std::min({testo.size(), static_cast<size_t>(massimo), t.size() - static_cast<size_t>(pos)});
    if (n > 0) std::memmove(t.data() + pos, testo.data(), n);
}

// The first character of a text, as Left(s, 1) gives it, without a copy.
std::string_view Primo(std::string_view s) { return s.substr(0, 1); }

// The number of a fixed part's value (" " counts as 0); Errore 13 for a text that is no number.
long NumeroFisso(const std::string& valore) { return valore == " " ? 0 : Intero32(valore); }

// The outcome of one comparison by match mode.
enum class Esito { Avanti, Uno, DueSubito, AvantiConDue };
Esito Confronta(bool uguale, int modo) {
    switch (modo) {
        case ModoSegnala: return uguale ? Esito::Avanti : Esito::AvantiConDue;
        case ModoEquivale: return uguale ? Esito::DueSubito : Esito::Avanti;
        default: return uguale ? Esito::Avanti : Esito::Uno;
    }
}

}  // namespace

void ArchivioNuovo(std::shared_ptr<FileIsam>& f) {
    if (f && f.use_count() == 1 && f->Handle() < 0 && f->Key() == 0 && f->Errore() == 0) return;
    f = std::make_shared<FileIsam>();
}

namespace {

// A text or a list of texts made to hold what the other holds: one of the same length is written
// over in place (CopiaTesto), which costs less than comparing it first; the texts of a line are
// mostly of the lengths they had, written with the very same bytes.
void SeDiverso(std::string& a, const std::string& b) { CopiaTesto(a, b); }
void SeDiverso(std::vector<std::string>& a, const std::vector<std::string>& b) { CopiaTesti(a, b); }
// A list of numbers of as many items is copied over in place, item by item: the lists of a line
// hold a few items, fewer than the call a block copy makes.
template <class T>
    requires std::is_integral_v<T>
void SeDiverso(std::vector<T>& a, const std::vector<T>& b) {
    const size_t n = b.size();
    if (a.size() != n) {
        a = b;
        return;
    }
    T* p = a.data();
    const T* q = b.data();
    for (size_t i = 0; i < n; ++i) p[i] = q[i];
}

}  // namespace

void CopiaSenzaRecord(DescrittoreArchivio& d, const DescrittoreArchivio& da) {
    // Every member is named here: a member added to the descriptor must be added here too, and
    // the binding below no longer compiles until it is.
    [[maybe_unused]] const auto& [m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19,
                                  m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36,
                                  m37, m38, m39, m40, m41] = da;
    d.TipoArchivio = da.TipoArchivio;
    SeDiverso(d.NomiArchivio, da.NomiArchivio);
    d.IndiceChiave = da.IndiceChiave;
    d.NumeroChiavi = da.NumeroChiavi;
    d.NumeroRecordPds = da.NumeroRecordPds;
    d.PrimaRiga = da.PrimaRiga;
    d.RigheModulo = da.RigheModulo;
    SeDiverso(d.Opzioni, da.Opzioni);
    SeDiverso(d.FunzionePostImportazione, da.FunzionePostImportazione);
    d.PosCodiceDitta = da.PosCodiceDitta;
    d.PosCodiceFiscale = da.PosCodiceFiscale;
    d.PosCodiceEstinto = da.PosCodiceEstinto;
    d.PosAnnoContabile = da.PosAnnoContabile;
    d.PosNumeroElemento = da.PosNumeroElemento;
    d.PosNumElemProsp = da.PosNumElemProsp;
    d.PosLetteraQuadro = da.PosLetteraQuadro;
    d.LenLetteraQuadro = da.LenLetteraQuadro;
    d.PosTipoRecord = da.PosTipoRecord;
    d.PosTipoRecordSezione = da.PosTipoRecordSezione;
    d.PosRegimeIva = da.PosRegimeIva;
    SeDiverso(d.ValTipoRecord, da.ValTipoRecord);
    SeDiverso(d.ValTipoRecordSezione, da.ValTipoRecordSezione);
    SeDiverso(d.ValLetteraQuadro, da.ValLetteraQuadro);
    d.ValNumeroElemento = da.ValNumeroElemento;
    d.LenNumeroElemento = da.LenNumeroElemento;
    d.ValNumElemProsp = da.ValNumElemProsp;
    d.LenNumElemProsp = da.LenNumElemProsp;
    d.ModoTipoRecord = da.ModoTipoRecord;
    d.ModoTipoRecordSezione = da.ModoTipoRecordSezione;
    d.ModoLetteraQuadro = da.ModoLetteraQuadro;
    d.ModoNumeroElemento = da.ModoNumeroElemento;
    d.ModoNumElemProsp = da.ModoNumElemProsp;
    d.NumeroAltreChiavi = da.NumeroAltreChiavi;
    SeDiverso(d.PosAltreChiavi, da.PosAltreChiavi);
    SeDiverso(d.ValAltreChiavi, da.ValAltreChiavi);
    SeDiverso(d.TipoAltreChiavi, da.TipoAltreChiavi);
    SeDiverso(d.LenAltreChiavi, da.LenAltreChiavi);
    SeDiverso(d.ModoAltreChiavi, da.ModoAltreChiavi);
    SeDiverso(d.NomeScritto, da.NomeScritto);
}

bool InizializzaStrutturaArchivio(DescrittoreArchivio& d) {
    for (int16_t* p : {&d.PosCodiceDitta, &d.PosCodiceFiscale, &d.PosCodiceEstinto, &d.PosAnnoContabile,
                       &d.PosNumeroElemento, &d.PosNumElemProsp, &d.PosLetteraQuadro, &d.LenLetteraQuadro,
                       &d.PosTipoRecord, &d.PosTipoRecordSezione, &d.PosRegimeIva})
        *p = -1;
    d.ValTipoRecord = " ";
    d.ValTipoRecordSezione = " ";
    d.ValLetteraQuadro = "  ";
    d.ValNumeroElemento = -1;
    d.ValNumElemProsp = -1;
    d.ModoTipoRecord = d.ModoTipoRecordSezione = d.ModoLetteraQuadro = d.ModoNumeroElemento = d.ModoNumElemProsp = 0;
    d.NumeroAltreChiavi = 0;
    d.PosAltreChiavi = {0};
    d.ValAltreChiavi = {""};
    d.TipoAltreChiavi = {0};
    d.LenAltreChiavi = {0};
    d.ModoAltreChiavi = {0};
    return true;
}

bool ImpostaCampiChiaveArchivio(const std::string& voce, DescrittoreArchivio& d, int i) {
    if (voce == "-1") return false;
    try {
        if (!d.FileArchivio || d.FileArchivio->Handle() < 0) throw Errore(isam::NonAperto, isam::DescrizioneErrore(isam::NonAperto));
        const SegmentoChiave seg = d.FileArchivio->Segmento(d.IndiceChiave, i - 1);
        if (seg.inizio < 0)
            throw Errore(ErrIndice, "La chiave " + std::to_string(d.IndiceChiave) + " non ha la parte " + std::to_string(i));
        const auto v = ValoreDi(voce);
        const auto inizio = static_cast<int16_t>(seg.inizio);
        switch (RuoloChiave(voce)) {
            case RuoloCodiceDitta: d.PosCodiceDitta = inizio; break;
            case RuoloCodiceFiscale: d.PosCodiceFiscale = inizio; break;
            case RuoloAnnoContabile: d.PosAnnoContabile = inizio; break;
            case RuoloRegimeIva: d.PosRegimeIva = inizio; break;
            case RuoloCodiceEstinto:
                d.PosCodiceEstinto = inizio;
                if (seg.lunghezza > LarghezzaCodiceFiscale) {
                    d.PosNumeroElemento = static_cast<int16_t>(inizio + LarghezzaCodiceFiscale);
                    d.LenNumeroElemento = static_cast<int16_t>(seg.lunghezza - ScartoElementoEstinto);
                }
                break;
            case RuoloNumeroElemento:
                d.PosNumeroElemento = inizio;
                d.LenNumeroElemento = static_cast<int16_t>(seg.lunghezza);
                if (v) {
                    d.ValNumeroElemento = static_cast<int32_t>(Intero32(v->valore));
                    d.ModoNumeroElemento = v->modo;
                }
                break;
            case RuoloNumElemProsp:
                d.PosNumElemProsp = inizio;
                d.LenNumElemProsp = static_cast<int16_t>(seg.lunghezza);
                if (v) {
                    d.ValNumElemProsp = static_cast<int16_t>(Intero16(v->valore));
                    d.ModoNumElemProsp = v->modo;
                }
                break;
            case RuoloLetteraQuadro:
                d.PosLetteraQuadro = inizio;
                d.LenLetteraQuadro = static_cast<int16_t>(seg.lunghezza);
                if (v) {
                    d.ValLetteraQuadro = v->valore;
                    d.ModoLetteraQuadro = v->modo;
                }
                break;
            case RuoloTipoRecordSezione:
                d.PosTipoRecordSezione = inizio;
                if (v) {
                    d.ValTipoRecordSezione = v->valore;
                    d.ModoTipoRecordSezione = v->modo;
                }
                break;
            case RuoloTipoRecord:
                d.PosTipoRecord = inizio;
                if (v) {
                    d.ValTipoRecord = v->valore;
                    d.ModoTipoRecord = v->modo;
                }
                break;
            default:
                ++d.NumeroAltreChiavi;
                d.PosAltreChiavi.push_back(inizio);
                d.TipoAltreChiavi.push_back(static_cast<int16_t>(seg.tipo));
                d.LenAltreChiavi.push_back(static_cast<int16_t>(seg.lunghezza));
                d.ValAltreChiavi.push_back(v ? v->valore : " ");
                d.ModoAltreChiavi.push_back(v ? v->modo : 0);
                break;
        }
        return true;
    } catch (const Errore& e) {
        Segnala(e, "ImpostaCampiChiaveArchivio", d);
        return false;
    }
}

namespace {

// GetArchivio, with or without the record of the layout; `tracciato` (when given) gets the
// descriptor set whose layout was found (nullptr when the line failed before).
bool CaricaArchivio(int nLst, const std::string& riga, DescrittoreArchivio& d, bool conRecord,
                    std::shared_ptr<PdsLoader>* tracciato) {
    if (tracciato) tracciato->reset();
    InizializzaStrutturaArchivio(d);
    const std::vector<std::string> parti = Dividi(riga, ';');
    const std::string nomi = Mid(parti[0], InizioNomeArchivio);
    d.NomeScritto = Dividi(nomi, '|')[0];
    try {
        ControllaRiga(riga);
        // 2. Names: with several, element 0 keeps the first as written.
        const std::vector<std::string> elenco = Dividi(nomi, '|');
        d.NomiArchivio.assign(1, elenco.size() > 1 ? elenco[0] : std::string());
        for (const auto& n : elenco) d.NomiArchivio.push_back(PercorsoArchivio(n));
        // 3. The key definitions come from the archive itself, opened for reading.
        ArchivioNuovo(d.FileArchivio);
        std::optional<Errore> apertura;
        if (!d.FileArchivio->Open(d.NomiArchivio[1], 1, 1)) {
            const int e = d.FileArchivio->Errore();
            apertura = Errore(e, isam::DescrizioneErrore(e));
        }
        // 4. The key entries.
        d.IndiceChiave = static_cast<int16_t>(Intero16(Parte(parti, 1)));
        const long k = Intero16(Parte(parti, 2));
        if (k < 0) throw Errore(ErrIndice, "Indice non compreso nell'intervallo");
        d.NumeroChiavi = static_cast<int16_t>(k);
        for (long i = 1; i <= k; ++i) {
            const std::string& voce = Parte(parti, i + 2);
            if (!apertura) ImpostaCampiChiaveArchivio(voce, d, static_cast<int>(i));
        }
        // 5. Block, layout, kind, options and post-import function.
        d.PrimaRiga = static_cast<int16_t>(Intero16(Parte(parti, k + 3)));
        d.RigheModulo = static_cast<int16_t>(Intero16(Parte(parti, k + 4)));
        const long codice = Intero16(Parte(parti, k + 5));
        ImpostaTipo(Parte(parti, k + 7), d);
        d.Opzioni = Parte(parti, k + 8);
        d.FunzionePostImportazione = Parte(parti, k + 9);
        // 6. The record of the layout.
        const std::shared_ptr<PdsLoader>& pds = ImpostaTracciato(nLst, codice, d, conRecord);
        if (tracciato) *tracciato = pds;
        d.FileArchivio->Close();
        if (apertura) throw *apertura;
        return true;
    } catch (const Errore& e) {
        if (d.FileArchivio) d.FileArchivio->Close();
        Segnala(e, "GetArchivio", d);
        return false;
    }
}

// What GetArchivio made of a line, kept for the next load of the same line in this process: the
// maps of a run are read again by every run, and each load of a group parses the line and its key
// entries anew. The archive is still opened at every load (a missing archive says so as always)
// and its key parts compared with those the entries were placed on; the layout's record is taken
// from the descriptor sets of the run. A line whose load failed or said anything is not kept.
struct PartiInLotto;

// Which of the three members a line may leave as they were it set.
struct MembriDati {
    bool tipo = false, lenElemento = false, lenProspetto = false;
};

// Marks of what a line gave: every kept reading, and every line a scan keeps, bears one, and a
// number is never given twice, so two lines that bear the same one give the same.
unsigned long g_segni = 0;

struct LineaLetta : MembriDati {
    unsigned long radici = 0;     // the roots' generation when the names were made: the data
                                  // folder they were made under changes only with it
    DescrittoreArchivio d;        // without record and archive
    std::vector<SegmentoChiave> parti;  // the key's parts, from the archive's definition
    long codice = 0;              // the layout code
    unsigned long segno = 0;      // given anew whenever the reading is made
    // The roots' generation the first name was last accepted under (0 none): an accepted name
    // stays accepted while the roots are as they were.
    mutable unsigned long accettato = 0;
    // Where the batch's reading of its key parts is kept, while the kept readings of the run
    // are those of generation `generazioneParti` (every line is taken up once per batch).
    mutable PartiInLotto* partiLotto = nullptr;
    mutable unsigned long generazioneParti = 0;
};

// The current batch of the run, 0 outside a run.
unsigned long g_lotto = 0;
unsigned long g_lotti = 0;

// Map lines by map and text, looked up without a copy of the text. Hashed: the lines of a map
// share their long head ("ARCHIVIO" and the folder), which every comparison of an ordered look-up
// would go over again.
struct HashMappaETesto {
    using is_transparent = void;
    template <class A>
    size_t operator()(const A& a) const {
        return std::hash<std::string_view>{}(std::string_view(a.second)) * 31u + static_cast<size_t>(a.first);
    }
};
struct UgualiMappaETesto {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.first == b.first && std::string_view(a.second) == std::string_view(b.second);
    }
};
template <class V>
using PerLinea = std::unordered_map<std::pair<int, std::string>, V, HashMappaETesto, UgualiMappaETesto>;

PerLinea<LineaLetta>& LineeLette() {
    static auto* m = new PerLinea<LineaLetta>;
    return *m;
}
constexpr size_t kMassimoLineeLette = 4096;
// Moves on whenever the kept readings are let go: their places are no longer theirs.
unsigned long g_generazioneLinee = 1;

// The kept entry of a line in `m`, found from where the line's text lies: the group import loads
// the same lines of the same map groups for every declaration, and a look-up by the whole text
// hashes all of it every time. A place noted is taken only for the same text and map, while the
// kept entries have not been let go (`generazione` moves on when they are); an entry once in
// place stays there. One table of places for each kind of entry.
template <class V>
V* PerPostoDelTesto(PerLinea<V>& m, unsigned long generazione, int nLst, const std::string& riga) {
    using Voce = typename PerLinea<V>::value_type;
    static auto* posti = new importazione::PostiPerIndirizzo<Voce>;
    auto stessa = [&](Voce& v) { return v.first.first == nLst && v.first.second == riga; };
    if (Voce* v = posti->Trova(riga, generazione, stessa)) return &v->second;
    auto it = m.find(std::pair<int, std::string_view>(nLst, riga));
    if (it == m.end()) return nullptr;
    posti->Nota(riga, generazione, &*it);
    return &it->second;
}

// The kept reading of a line.
const LineaLetta* LineaLettaDi(int nLst, const std::string& riga) {
    return PerPostoDelTesto(LineeLette(), g_generazioneLinee, nLst, riga);
}

// Markers of a member the line left alone: no line gives them.
constexpr int32_t TipoNonDato = INT32_MIN;
constexpr int16_t LarghezzaNonData = INT16_MIN;

// The archive's kind and the widths of its element numbers as they stood before a line's load: a
// line may leave them unset, so markers go in before the load and tell afterwards which ones the
// line set; the ones it did not set get these values back, when the line is loaded and when it is
// taken up again.
struct PartiPrima {
    decltype(DescrittoreArchivio::TipoArchivio) tipo;
    int16_t lenElemento, lenProspetto;
    explicit PartiPrima(const DescrittoreArchivio& d)
        : tipo(d.TipoArchivio), lenElemento(d.LenNumeroElemento), lenProspetto(d.LenNumElemProsp) {}
    static void Segna(DescrittoreArchivio& d) {
        d.TipoArchivio = TipoNonDato;
        d.LenNumeroElemento = d.LenNumElemProsp = LarghezzaNonData;
    }
    // After the load: what the line set, noted in l; the rest put back.
    void Annota(DescrittoreArchivio& d, MembriDati& l) const {
        l.tipo = d.TipoArchivio != TipoNonDato;
        l.lenElemento = d.LenNumeroElemento != LarghezzaNonData;
        l.lenProspetto = d.LenNumElemProsp != LarghezzaNonData;
        Rimetti(d, l);
    }
    // The members the line l did not set, back in d.
    void Rimetti(DescrittoreArchivio& d, const MembriDati& l) const {
        if (!l.tipo) d.TipoArchivio = tipo;
        if (!l.lenElemento) d.LenNumeroElemento = lenElemento;
        if (!l.lenProspetto) d.LenNumElemProsp = lenProspetto;
    }
};

// The parts as Segmento gives them one by one, from one look-up of the definition, into `v`
// (whose room is kept).
void PartiChiave(const FileIsam& f, int indice, int quante, std::vector<SegmentoChiave>& v) {
    v.clear();
    if (quante <= 0) return;
    v.reserve(static_cast<size_t>(quante));
    const DefinizioneArchivio* def = f.Definizione();
    const std::vector<SegmentoChiave>* segmenti =
        def && indice >= 0 && static_cast<size_t>(indice) < def->indici.size() ? &def->indici[static_cast<size_t>(indice)].segmenti
                                                                             : nullptr;
    for (int i = 0; i < quante; ++i)
        v.push_back(segmenti && static_cast<size_t>(i) < segmenti->size() ? (*segmenti)[static_cast<size_t>(i)]
                                                                           : SegmentoChiave{-1, 0, -1});
}

bool StesseParti(const std::vector<SegmentoChiave>& a, const std::vector<SegmentoChiave>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].inizio != b[i].inizio || a[i].lunghezza != b[i].lunghezza || a[i].tipo != b[i].tipo) return false;
    return true;
}

// The key parts `quante` of index `indice` of the archive, read from the archive opened for
// reading; false when it does not open. Within a batch of a run, the lines of one archive (a map
// names most archives on several lines) take the parts read for the first of them.
// By archive name, index and number of parts; looked up without a copy of the name.
struct PerArchivioEIndice {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const int c = std::string_view(std::get<0>(a)).compare(std::string_view(std::get<0>(b)));
        if (c != 0) return c < 0;
        return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
    }
};
using ChiaveParti = std::tuple<std::string, int, int>;

// The parts of an archive's index read in batch `lotto`: a reading of an earlier batch (of this
// run or an earlier one) counts as none, and is read again over. The readings stay in place.
struct PartiInLotto {
    unsigned long lotto = 0;
    std::vector<SegmentoChiave> parti;
};

std::map<ChiaveParti, PartiInLotto, PerArchivioEIndice>& PartiDelLotto() {
    static auto* m = new std::map<ChiaveParti, PartiInLotto, PerArchivioEIndice>;
    return *m;
}
// Moves on whenever the readings are let go (the lines' places in them with them).
unsigned long g_generazioneParti = 1;
constexpr size_t kMassimePartiLette = 4096;

// The parts are lent: they hold until the next call. `aperto` (when given) is the archive already
// open, under the same name, whose definition is read instead of an opening for reading: an open
// does not depend on its mode (both take the same connection, and only a write asks which mode).
// `linea` (when given) is the kept line asking, whose place in the readings is noted.
const std::vector<SegmentoChiave>* PartiNelLotto(const std::string& nome, int indice, int quante,
                                                 const FileIsam* aperto = nullptr, const LineaLetta* linea = nullptr) {
    static auto* fuoriLotto = new std::vector<SegmentoChiave>;
    PartiInLotto* voce = nullptr;
    if (g_lotto != 0) {
        if (linea && linea->partiLotto && linea->generazioneParti == g_generazioneParti) {
            voce = linea->partiLotto;
        } else if (auto it = PartiDelLotto().find(std::tuple<std::string_view, int, int>(nome, indice, quante));
                   it != PartiDelLotto().end()) {
            voce = &it->second;
        }
        if (voce && linea) {
            linea->partiLotto = voce;
            linea->generazioneParti = g_generazioneParti;
        }
        if (voce && voce->lotto == g_lotto) return &voce->parti;
    }
    // Read in place into the list it is kept in, whose room is kept from one reading to the next
    // (only read once the archive is open); the first reading of an archive in a run goes into a
    // list of its own and is copied into the batch's new one.
    static auto* propria = new std::vector<SegmentoChiave>;
    std::vector<SegmentoChiave>& parti = g_lotto == 0 ? *fuoriLotto : voce ? voce->parti : *propria;
    if (aperto) {
        PartiChiave(*aperto, indice, quante, parti);
    } else {
        FileIsam f;
        if (!f.Open(nome, 1, 1)) return nullptr;
        PartiChiave(f, indice, quante, parti);
        f.Close();
    }
    if (g_lotto == 0) return fuoriLotto;
    if (!voce) {
        auto& letture = PartiDelLotto();
        if (letture.size() >= kMassimePartiLette) {
            letture.clear();
            ++g_generazioneParti;
        }
        voce = &letture.try_emplace(ChiaveParti(nome, indice, quante)).first->second;
        if (linea) {
            linea->partiLotto = voce;
            linea->generazioneParti = g_generazioneParti;
        }
        voce->parti = parti;
    }
    voce->lotto = g_lotto;
    return &voce->parti;
}

// The kept reading of the line put into `d`, when it still holds: false leaves `d` to a load.
// With `conRecord` false `d` keeps its record, as a load without one leaves it, and `tracciato`
// (when given) gets the layout's descriptor set.
bool RiprendiLetta(const LineaLetta& l, int nLst, DescrittoreArchivio& d, bool conRecord,
                   std::shared_ptr<PdsLoader>* tracciato, std::shared_ptr<FileIsam>* aperto);
// The kept reading l put into `d` over what it held, with the layout's record `numero` (made
// already, `record`), as RiprendiLetta puts it once the reading holds.
void Prendi(const LineaLetta& l, DescrittoreArchivio& d, int16_t numero, std::shared_ptr<::Record> record,
            bool conRecord, std::shared_ptr<FileIsam>* aperto);

// With `aperto` (an archive open under the line's first name) the key parts are read from it and,
// when the line is taken up, it becomes the descriptor's archive (`aperto` gets the one `d` held).
bool RiprendiLinea(int nLst, const std::string& riga, DescrittoreArchivio& d, bool conRecord = true,
                   std::shared_ptr<PdsLoader>* tracciato = nullptr, std::shared_ptr<FileIsam>* aperto = nullptr) {
    auto& m = LineeLette();
    auto it = m.find(std::pair<int, std::string_view>(nLst, riga));
    if (it == m.end()) return false;
    return RiprendiLetta(it->second, nLst, d, conRecord, tracciato, aperto);
}

// The layout's descriptor set of the kept reading l when it still holds (made under the roots of
// now, on the key parts the archive has in this batch), nullptr when a load must say what is
// wrong. `numero` gets the layout; with `record` the layout's record is made into it, from
// `riuso` when no one else holds that one.
const std::shared_ptr<PdsLoader>* LettaValida(const LineaLetta& l, int nLst, int16_t& numero,
                                              std::shared_ptr<::Record>* record, std::shared_ptr<::Record>* riuso,
                                              const FileIsam* aperto) {
    if (l.radici != suite::GenerazioneRadici() || l.d.NomiArchivio.size() < 2) return nullptr;
    const std::vector<SegmentoChiave>* parti =
        PartiNelLotto(l.d.NomiArchivio[1], l.d.IndiceChiave, static_cast<int>(l.parti.size()), aperto, &l);
    if (!parti || !StesseParti(*parti, l.parti)) return nullptr;
    try {
        return &Tracciato(nLst, l.codice, numero, record, riuso);
    } catch (const Errore&) {
        return nullptr;
    }
}

bool RiprendiLetta(const LineaLetta& l, int nLst, DescrittoreArchivio& d, bool conRecord,
                   std::shared_ptr<PdsLoader>* tracciato, std::shared_ptr<FileIsam>* aperto) {
    // The layout's record first: when it cannot be made, `d` is left to the load as it was. The
    // one `d` holds gives way to it: when no one else holds it, it is laid out anew in its place
    // instead of a record made and the old one let go (every map group of every declaration
    // takes its line's record).
    int16_t numero = 0;
    std::shared_ptr<::Record> record;
    const std::shared_ptr<PdsLoader>* pds = LettaValida(l, nLst, numero, conRecord ? &record : nullptr,
                                                        conRecord ? &d.Record : nullptr, aperto ? aperto->get() : nullptr);
    if (!pds) return false;
    Prendi(l, d, numero, std::move(record), conRecord, aperto);
    if (tracciato) *tracciato = *pds;
    return true;
}

void Prendi(const LineaLetta& l, DescrittoreArchivio& d, int16_t numero, std::shared_ptr<::Record> record,
            bool conRecord, std::shared_ptr<FileIsam>* aperto) {
    if (!conRecord) record = std::move(d.Record);
    else MettiDaParte(d.Record);
    const PartiPrima prima(d);
    // Assigned over what `d` held, whose texts and lists keep their room.
    auto archivio = std::move(d.FileArchivio);
    CopiaSenzaRecord(d, l.d);
    prima.Rimetti(d, l);
    if (aperto) {
        // The one `d` held is let go as a new one would replace it.
        std::swap(archivio, *aperto);
        ArchivioNuovo(*aperto);
    } else {
        ArchivioNuovo(archivio);
    }
    d.FileArchivio = std::move(archivio);
    d.NumeroRecordPds = numero;
    d.Record = std::move(record);
}

// GetArchivio: the kept reading of the line, or a load that is kept when it said nothing.
bool CaricaConRecord(int nLst, const std::string& riga, DescrittoreArchivio& d) {
    if (RiprendiLinea(nLst, riga, d)) return true;
    const PartiPrima prima(d);
    PartiPrima::Segna(d);
    const long segnalazioni = NumeroSegnalazioni();
    const bool caricato = CaricaArchivio(nLst, riga, d, true, nullptr);
    LineaLetta l;
    prima.Annota(d, l);
    if (!caricato || NumeroSegnalazioni() != segnalazioni || d.NomiArchivio.size() < 2 || !d.FileArchivio) return caricato;
    // The key parts are read again from the archive, which the load has closed.
    FileIsam f;
    if (!f.Open(d.NomiArchivio[1], 1, 1)) return caricato;
    PartiChiave(f, d.IndiceChiave, d.NumeroChiavi, l.parti);
    f.Close();
    l.radici = suite::GenerazioneRadici();
    const std::vector<std::string> parti = Dividi(riga, ';');
    l.codice = Intero16(Parte(parti, d.NumeroChiavi + 5));
    l.d = d;
    l.d.Record.reset();
    l.d.FileArchivio.reset();
    l.segno = ++g_segni;
    auto& m = LineeLette();
    if (m.size() >= kMassimoLineeLette) {
        m.clear();
        ++g_generazioneLinee;
    }
    m.insert_or_assign(std::make_pair(nLst, riga), std::move(l));
    return caricato;
}

// The archive GetArchivioDaScrivere left open for the ApriArchivio that follows, and the
// descriptor whose archive it is.
struct ApertoPerScrivere {
    const DescrittoreArchivio* d = nullptr;
    const FileIsam* f = nullptr;
    unsigned long radici = 0;  // the roots' generation its name was accepted under
};
ApertoPerScrivere g_apertoPerScrivere;

// The archive object a kept line's archive is opened in; it changes places with the descriptor's.
std::shared_ptr<FileIsam>& ArchivioDiRiserva() {
    static auto* f = new std::shared_ptr<FileIsam>;
    return *f;
}

// GetArchivio, the kept line's archive opened for writing: an open succeeds or fails alike for
// reading and for writing, so the key parts are read from this opening instead of one for reading
// only. When the line cannot be taken up so, the archive is closed again and the load goes as
// always (the same reading of the parts in the batch, the same opening for reading).
bool CaricaDaScrivere(int nLst, const std::string& riga, DescrittoreArchivio& d) {
    g_apertoPerScrivere = {};
    if (const LineaLetta* letta = LineaLettaDi(nLst, riga)) {
        const LineaLetta& l = *letta;
        const unsigned long radici = suite::GenerazioneRadici();
        if (l.radici == radici && l.d.NomiArchivio.size() >= 2 &&
            (l.accettato == radici || importazione::ArchivioAccettato(l.d.NomiArchivio[1]))) {
            l.accettato = radici;
            auto& riserva = ArchivioDiRiserva();
            ArchivioNuovo(riserva);
            if (riserva->Open(l.d.NomiArchivio[1], 3, 1)) {
                if (RiprendiLetta(l, nLst, d, true, nullptr, &riserva)) {
                    g_apertoPerScrivere = {&d, d.FileArchivio.get(), l.radici};
                    return true;
                }
                riserva->Close();
            }
        }
    }
    return CaricaConRecord(nLst, riga, d);
}

}  // namespace

namespace {

// What a line gave to the lookups of a scan. A line fills every member of the descriptor but
// three, which keep what the descriptor held before when the line does not set them: the kind
// (a kind word other than MAN or MUL) and the widths of the two element numbers (a line
// without those key roles).
struct LineaRicordata : MembriDati {
    // Of the descriptor a load filled, without its record and archive.
    LineaRicordata(const DescrittoreArchivio& caricato, std::shared_ptr<PdsLoader> t, const MembriDati& dati,
                   unsigned long s, unsigned long g)
        : MembriDati(dati), d(caricato), tracciato(std::move(t)), segno(s), generazione(g) {
        d.Record.reset();
        d.FileArchivio.reset();
    }
    // The same made over a line let go: its texts and lists keep their room, its record and
    // archive are none already.
    void Rifai(const DescrittoreArchivio& caricato, std::shared_ptr<PdsLoader> t, const MembriDati& dati,
               unsigned long s, unsigned long g) {
        static_cast<MembriDati&>(*this) = dati;
        CopiaSenzaRecord(d, caricato);
        tracciato = std::move(t);
        segno = s;
        generazione = g;
    }
    DescrittoreArchivio d;
    std::shared_ptr<PdsLoader> tracciato;
    // The kept reading's mark when the line was taken up from it (what it gives is all that
    // reading's), else one of its own.
    unsigned long segno = 0;
    // The lookups it was made for; one of an earlier generation was let go and is no line's.
    unsigned long generazione = 0;
};

// The lines let go at the end of every lookup stay where they are, without their descriptor
// sets, to be made over when their line is met again: every run of an import meets the same
// lines of the same maps, and a new line copies a whole descriptor (its names and lists made
// anew) that the end of the run destroyed. Past this many they all go.
constexpr size_t kMassimeLineeRicordate = 4096;

struct Ricordo {
    int aperture = 0;
    PerLinea<LineaRicordata> linee;
    unsigned long generazione = 1;  // moves on whenever the lines are let go
    // Moves on only when the entries themselves go (the table cleared): a line let go stays where
    // it is, so the place of its text still finds it, and its own generation tells it is let go.
    // Every run of an import lets its lines go and meets them again.
    unsigned long posti = 1;
};

Ricordo& Ricordati() {
    static auto* r = new Ricordo;
    return *r;
}

// The line's entry of the scan, kept or let go, found as LineaLettaDi finds a kept reading of a
// load.
LineaRicordata* VoceRicordata(int nLst, const std::string& riga) {
    return PerPostoDelTesto(Ricordati().linee, Ricordati().posti, nLst, riga);
}

// A line an earlier scan let go, kept again by this one without a load when the reading it was
// taken up from is still kept and holds: a load would take that reading up again, and give what
// the line holds (its mark tells it came from that reading, whose mark no other reading bears).
// Every scan looks the same lines up, and a load copies the whole descriptor twice.
bool Rinnovata(LineaRicordata& l, int nLst, const std::string& riga) {
    const LineaLetta* letta = LineaLettaDi(nLst, riga);
    if (!letta || letta->segno != l.segno) return false;
    int16_t numero = 0;
    const std::shared_ptr<PdsLoader>* pds = LettaValida(*letta, nLst, numero, nullptr, nullptr, nullptr);
    if (!pds || numero != l.d.NumeroRecordPds) return false;
    l.tracciato = *pds;
    l.generazione = Ricordati().generazione;
    return true;
}

// The line's kept reading of the scan.
const LineaRicordata* RicordataDi(int nLst, const std::string& riga) {
    LineaRicordata* l = VoceRicordata(nLst, riga);
    return l && (l->generazione == Ricordati().generazione || Rinnovata(*l, nLst, riga)) ? l : nullptr;
}

bool CaricaSenzaRecord(int nLst, const std::string& riga, DescrittoreArchivio& d,
                       std::shared_ptr<PdsLoader>* tracciato) {
    auto& r = Ricordati();
    if (r.aperture == 0) return CaricaArchivio(nLst, riga, d, false, tracciato);
    // The line's entry, made over below when it is one let go.
    LineaRicordata* voce = VoceRicordata(nLst, riga);
    const unsigned long posti = r.posti;
    if (voce && (voce->generazione == r.generazione || Rinnovata(*voce, nLst, riga))) {
        const LineaRicordata& l = *voce;
        const PartiPrima prima(d);
        CopiaSenzaRecord(d, l.d);
        ArchivioNuovo(d.FileArchivio);
        prima.Rimetti(d, l);
        if (tracciato) *tracciato = l.tracciato;
        return true;
    }
    // The reading kept across runs, when it still holds (what a load would give, without its
    // parse and the archive's opening for its key); else loaded as always, with markers in the
    // three members to tell what the line set.
    const PartiPrima prima(d);
    std::shared_ptr<PdsLoader> pds;
    bool caricato;
    MembriDati dati;
    unsigned long segno;
    const long segnalazioni = NumeroSegnalazioni();
    if (const LineaLetta* letta = LineaLettaDi(nLst, riga); letta && RiprendiLetta(*letta, nLst, d, false, &pds, nullptr)) {
        caricato = true;
        dati = *letta;
        segno = letta->segno;
    } else {
        PartiPrima::Segna(d);
        caricato = CaricaArchivio(nLst, riga, d, false, &pds);
        prima.Annota(d, dati);
        segno = ++g_segni;
    }
    if (tracciato) *tracciato = pds;
    // A line that failed, or said anything, is loaded again every time, so that it says it again.
    if (caricato && NumeroSegnalazioni() == segnalazioni) {
        if (voce && r.posti == posti)
            voce->Rifai(d, std::move(pds), dati, segno, r.generazione);
        else
            r.linee.emplace(std::piecewise_construct, std::forward_as_tuple(nLst, riga),
                            std::forward_as_tuple(d, std::move(pds), dati, segno, r.generazione));
    }
    return caricato;
}

}  // namespace

bool GetArchivioPerCammino(int nLst, const std::string& riga, ParteCammino& p) {
    auto& r = Ricordati();
    if (r.aperture > 0)
        if (const LineaRicordata* ricordata = RicordataDi(nLst, riga)) {
            const LineaRicordata& l = *ricordata;
            if (l.tipo) p.TipoArchivio = l.d.TipoArchivio;
            if (l.lenElemento) p.LenNumeroElemento = l.d.LenNumeroElemento;
            if (l.lenProspetto) p.LenNumElemProsp = l.d.LenNumElemProsp;
            p.PrimaRiga = l.d.PrimaRiga;
            p.RigheModulo = l.d.RigheModulo;
            return true;
        }
    // Loaded as always into a descriptor that holds what the walk's one would: of what a load
    // reads from before, or leaves from before when it fails, the walk sees only these members.
    DescrittoreArchivio d;
    d.TipoArchivio = p.TipoArchivio;
    d.LenNumeroElemento = p.LenNumeroElemento;
    d.LenNumElemProsp = p.LenNumElemProsp;
    d.PrimaRiga = p.PrimaRiga;
    d.RigheModulo = p.RigheModulo;
    const bool caricato = CaricaSenzaRecord(nLst, riga, d, nullptr);
    p.TipoArchivio = d.TipoArchivio;
    p.LenNumeroElemento = d.LenNumeroElemento;
    p.LenNumElemProsp = d.LenNumElemProsp;
    p.PrimaRiga = d.PrimaRiga;
    p.RigheModulo = d.RigheModulo;
    return caricato;
}

RicordoArchivi::RicordoArchivi() { ++Ricordati().aperture; }

RicordoArchivi::~RicordoArchivi() {
    if (--Ricordati().aperture == 0) DimenticaArchivi();
}

void DimenticaArchivi() {
    auto& r = Ricordati();
    if (r.linee.size() > kMassimeLineeRicordate) {
        r.linee.clear();
        ++r.posti;
    } else
        for (auto& voce : r.linee) voce.second.tracciato.reset();
    ++r.generazione;
}

unsigned long GenerazioneRicordo() { return Ricordati().aperture > 0 ? Ricordati().generazione : 0; }

unsigned long SegnoRicordato(int nLst, const std::string& riga, PostoRicordato& posto) {
    auto& r = Ricordati();
    if (r.aperture == 0) return 0;
    auto* l = posto.voce && posto.posti == r.posti ? static_cast<LineaRicordata*>(posto.voce) : nullptr;
    if (!l) {
        l = VoceRicordata(nLst, riga);
        posto = {l, r.posti};
    }
    return l && (l->generazione == r.generazione || Rinnovata(*l, nLst, riga)) ? l->segno : 0;
}

void InizioRunArchivi() { g_lotto = ++g_lotti; }
void FineRunArchivi() {
    // The readings of the run's batches stay, for their places: no later batch takes them (each
    // batch has a number of its own), and the next run's batches read over them.
    g_lotto = 0;
}
void NuovoLottoArchivi() {
    if (g_lotto != 0) g_lotto = ++g_lotti;
}

bool GetArchivio(int nLst, const std::string& riga, DescrittoreArchivio& d) { return CaricaConRecord(nLst, riga, d); }

bool GetArchivioDaScrivere(int nLst, const std::string& riga, DescrittoreArchivio& d) {
    return CaricaDaScrivere(nLst, riga, d);
}

void LasciaArchivioDaScrivere(DescrittoreArchivio& d) {
    if (g_apertoPerScrivere.d != &d) return;
    const FileIsam* f = std::exchange(g_apertoPerScrivere, {}).f;
    if (d.FileArchivio && d.FileArchivio.get() == f) d.FileArchivio->Close();
}

bool GetArchivioSenzaRecord(int nLst, const std::string& riga, DescrittoreArchivio& d,
                            std::shared_ptr<PdsLoader>* tracciato) {
    return CaricaSenzaRecord(nLst, riga, d, tracciato);
}

namespace {
const LineaLetta* LineaTenuta(int nLst, const std::string& riga) {
    const LineaLetta* l = LineaLettaDi(nLst, riga);
    const unsigned long radici = suite::GenerazioneRadici();
    return l && l->radici == radici && l->accettato == radici && l->d.NomiArchivio.size() >= 2 ? l : nullptr;
}
}  // namespace

unsigned long SegnoLineaTenuta(int nLst, const std::string& riga) {
    const LineaLetta* l = LineaTenuta(nLst, riga);
    return l ? l->segno : 0;
}

bool PassaLineaTenuta(int nLst, const std::string& riga, unsigned long segno, DescrittoreArchivio& d) {
    const LineaLetta* l = LineaTenuta(nLst, riga);
    if (!l || segno == 0 || l->segno != segno) return false;
    if (l->tipo) d.TipoArchivio = l->d.TipoArchivio;
    if (l->lenElemento) d.LenNumeroElemento = l->d.LenNumeroElemento;
    if (l->lenProspetto) d.LenNumElemProsp = l->d.LenNumElemProsp;
    return true;
}

bool RiprendiLineaTenuta(int nLst, const std::string& riga, unsigned long segno, DescrittoreArchivio& d) {
    const LineaLetta* l = LineaTenuta(nLst, riga);
    if (!l || segno == 0 || l->segno != segno) return false;
    int16_t numero = 0;
    std::shared_ptr<::Record> record;
    try {
        Tracciato(nLst, l->codice, numero, &record, &d.Record);
    } catch (const Errore&) {
        return false;
    }
    // Nothing is left open for an ApriArchivio to find.
    g_apertoPerScrivere = {};
    Prendi(*l, d, numero, std::move(record), true, nullptr);
    // As the opening for writing and the closing leave it: on an archive object that is not open.
    d.Record->Attach(*d.FileArchivio);
    return true;
}

bool ApriArchivio(int n, DescrittoreArchivio& d, bool scrivi) {
    // The name as the line gives it, read in place: the report is made before anything changes it.
    static const std::string nessuno;
    const std::string* nome = &nessuno;
    // The archive GetArchivioDaScrivere opened for this descriptor's first name, for writing.
    const ApertoPerScrivere aperto = std::exchange(g_apertoPerScrivere, {});
    try {
        if (n < 0 || static_cast<size_t>(n) >= d.NomiArchivio.size())
            throw Errore(ErrIndice, "Archivio " + std::to_string(n) + " non indicato dalla riga");
        nome = &d.NomiArchivio[static_cast<size_t>(n)];
        // Open under this name, accepted under the same roots (an acceptance holds while they do).
        const bool giaAperto = scrivi && n == 1 && aperto.d == &d && d.FileArchivio &&
                               aperto.f == d.FileArchivio.get() && d.FileArchivio->Handle() >= 0 &&
                               aperto.radici == suite::GenerazioneRadici();
        if (!giaAperto && !importazione::ArchivioAccettato(*nome))
            throw Errore(isam::NomeNonValido, "Nome di archivio non valido: " + Testo(*nome));
        if (!giaAperto) {
            ArchivioNuovo(d.FileArchivio);
            if (!d.FileArchivio->Open(*nome, scrivi ? 3 : 1, 1)) return false;
        }
        if (!d.FileArchivio->SetKey(d.IndiceChiave))
            throw Errore(get_iserrno(), "Chiave " + std::to_string(d.IndiceChiave) + " assente nell'archivio");
        if (!d.Record) throw Errore(ErrOggetto, "Tracciato del record non caricato");
        d.Record->Attach(*d.FileArchivio);
        return true;
    } catch (const Errore& e) {
        if (d.FileArchivio) d.FileArchivio->Close();
        fnSegnalaErrore(e, StileCritico, "ModContr::ApriArchivio", "Archivio: " + *nome);
        return false;
    }
}

namespace {

// The record TieniScritto keeps: the archive's file, the index it answers for and the bytes the
// write stored (the archive's record length).
struct Scritto {
    std::string percorso;
    int indice = -1;
    std::string immagine;
    bool presente = false;
};

Scritto& UltimoScritto() {
    static auto* s = new Scritto;
    return *s;
}

// The index `indice` of the archive of handle `h`, when it holds no duplicates.
const IndiceIsam* IndiceUnico(int h, int indice) {
    const DefinizioneArchivio* def = isam::Definizione(h);
    if (!def || indice < 0 || static_cast<size_t>(indice) >= def->indici.size()) return nullptr;
    const IndiceIsam& ix = def->indici[static_cast<size_t>(indice)];
    return ix.duplicati ? nullptr : &ix;
}

// The first record at or after the key of `r`: on an index without duplicates, where the kept
// record's key is the same, it is the kept record itself (nothing wrote the archive since).
int Rileggi(Record& r) {
    const Scritto& s = UltimoScritto();
    if (!s.presente || r.Key() != s.indice || !isam::LottoComuneAperto()) return r.Requery();
    const int h = r.fdArchivio();
    const IndiceIsam* ix = IndiceUnico(h, s.indice);
    if (!ix || isam::LunghezzaRecord(h) != static_cast<int>(s.immagine.size()) || isam::Percorso(h) != s.percorso)
        return r.Requery();
    const std::string& b = r.buffer();
    for (const auto& sg : ix->segmenti) {
        const size_t inizio = static_cast<size_t>(sg.inizio), n = static_cast<size_t>(sg.lunghezza);
        if (inizio + n > b.size() || inizio + n > s.immagine.size() ||
            b.compare(inizio, n, s.immagine, inizio, n) != 0)
            return r.Requery();
    }
    return r.RequeryNoto(s.immagine);
}

// What becomes of the key: written and read at, written, or only made (its refusals said).
enum class Chiave { Leggi, Scrivi, Controlla };

// The parts of the declarant's first key written into `t`, the record's text or a copy of it; an
// empty text takes none, and only the refusals are raised (Errore).
void ScriviPartiPrimoElemento(std::string& t, const std::string& codiceFiscale, const DescrittoreArchivio& d,
                              const std::string& regime) {
    // 1. - 5. The fixed parts of the key: VAT regime, record type, year, quadro letter, section.
    if (d.PosRegimeIva >= 0) ScriviParte(t, d.PosRegimeIva, Primo(regime), 1);
    if (d.PosTipoRecord >= 0) ScriviParte(t, d.PosTipoRecord, Primo(d.ValTipoRecord), 1);
    if (d.PosAnnoContabile >= 0) ScriviIntero(t, d.PosAnnoContabile, 2, Telematico().Anno());
    if (d.PosLetteraQuadro >= 0) ScriviParte(t, d.PosLetteraQuadro, d.ValLetteraQuadro, d.LenLetteraQuadro);
    if (d.PosTipoRecordSezione >= 0) ScriviParte(t, d.PosTipoRecordSezione, Primo(d.ValTipoRecordSezione), 1);
    // 6. - 8. The declarant.
    if (d.PosCodiceDitta >= 0)
        ScriviParte(t, d.PosCodiceDitta, DichiarazioneCorrente().RecordAnagrafico().Field("AUCODNO").RawValue(), 2);
    if (d.PosCodiceFiscale >= 0) SovrascriviLargo(t, d.PosCodiceFiscale, codiceFiscale, LarghezzaCodiceFiscale);
    if (d.PosCodiceEstinto >= 0) SovrascriviLargo(t, d.PosCodiceEstinto, "", LarghezzaCodiceFiscale);
    // 9. The element number: the fixed one, or the smallest.
    if (d.PosNumeroElemento >= 0) {
        const long numero = d.ValNumeroElemento != -1 ? d.ValNumeroElemento : 0;
        const long larghezza = d.LenNumeroElemento;
        if (larghezza == 2 || larghezza == 4) {
            if (!EntraIntero(numero, larghezza))
                throw Errore(ErrOverflow, "Il numero di elemento " + std::to_string(numero) + " non entra in " +
                                              std::to_string(larghezza) + " byte");
            ScriviIntero(t, d.PosNumeroElemento, larghezza, numero);
        } else if (larghezza > 0) {
            auto cifre = CifreElemento(numero, larghezza);
            if (!cifre)
                throw Errore(ErrOverflow, "Il numero di elemento " + std::to_string(numero) + " non entra in " +
                                              std::to_string(larghezza) + " caratteri");
            ScriviParte(t, d.PosNumeroElemento, *cifre, larghezza);
        }
    }
    // 10. The prospect element number, for the integer widths.
    if (d.PosNumElemProsp >= 0 && (d.LenNumElemProsp == 2 || d.LenNumElemProsp == 4))
        ScriviIntero(t, d.PosNumElemProsp, d.LenNumElemProsp, d.ValNumElemProsp != -1 ? d.ValNumElemProsp : 0);
    // 11. The fixed parts.
    for (int i = 1; i <= d.NumeroAltreChiavi; ++i) {
        const auto tipo = d.TipoAltreChiavi[static_cast<size_t>(i)];
        const std::string& valore = d.ValAltreChiavi[static_cast<size_t>(i)];
        if (tipo == TipoIntero || tipo == TipoLungo) {
            const long larghezza = tipo == TipoIntero ? 2 : 4;
            const long numero = NumeroFisso(valore);
            if (!EntraIntero(numero, larghezza)) throw Errore(ErrOverflow, "Overflow");
            ScriviIntero(t, d.PosAltreChiavi[static_cast<size_t>(i)], larghezza, numero);
        } else if (tipo == TipoTesto) {
            ScriviParte(t, d.PosAltreChiavi[static_cast<size_t>(i)], valore, d.LenAltreChiavi[static_cast<size_t>(i)]);
        }
    }
}

bool PrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime, Chiave modo) {
    try {
        if (!d.Record) throw Errore(ErrOggetto, "Tracciato del record non caricato");
        // Only made, the key is written nowhere: every part is a write that falls outside an
        // empty text (every map group of every declaration without instances makes its key so).
        if (modo == Chiave::Controlla) {
            std::string nessuno;
            ScriviPartiPrimoElemento(nessuno, codiceFiscale, d, regime);
            return true;
        }
        // The record takes the key only once every part is written: written where it lies, its
        // bytes are put back when a part is refused. A text shorter than the archive's records
        // is written into a copy as long as they are, which the record then takes.
        const int lunghezza = d.FileArchivio ? d.FileArchivio->LunghezzaRecord() : 0;
        if (d.Record->buffer().size() >= static_cast<size_t>(std::max(0, lunghezza))) {
            const auto scrivi = [&](std::string& t) {
                ScriviPartiPrimoElemento(t, codiceFiscale, d, regime);
                return true;
            };
            const auto [da, a] = TrattoChiave(d, d.Record->buffer().size());
            d.Record->ScriviInPosto(da, a, [&scrivi](std::string& t) { return scrivi(t); });
        } else {
            CopiaDiLavoro copia(d.Record->buffer());
            std::string& t = copia.Testo();
            t.resize(static_cast<size_t>(lunghezza), ' ');
            ScriviPartiPrimoElemento(t, codiceFiscale, d, regime);
            d.Record->setBuffer(t);
        }
        return modo != Chiave::Leggi || Rileggi(*d.Record) == 0;
    } catch (const Errore& e) {
        Segnala(e, "LeggiPrimoElemento", d);
        return false;
    }
}

}  // namespace

void TieniScritto(const Record& r) {
    Scritto& s = UltimoScritto();
    s.presente = false;
    const int h = r.fdArchivio();
    const int lunghezza = isam::LunghezzaRecord(h);
    // The bytes Save stored are the buffer's first ones when it holds the whole record.
    if (!isam::LottoComuneAperto() || lunghezza <= 0 || r.buffer().size() < static_cast<size_t>(lunghezza) ||
        !IndiceUnico(h, r.Key()))
        return;
    s.percorso = isam::Percorso(h);
    s.indice = r.Key();
    s.immagine.assign(r.buffer(), 0, static_cast<size_t>(lunghezza));
    s.presente = true;
}

void LasciaScritto() { UltimoScritto().presente = false; }

bool LeggiPrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime) {
    return PrimoElemento(codiceFiscale, d, regime, Chiave::Leggi);
}

bool ScriviChiavePrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime) {
    return PrimoElemento(codiceFiscale, d, regime, Chiave::Scrivi);
}

bool ControllaChiavePrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime) {
    return PrimoElemento(codiceFiscale, d, regime, Chiave::Controlla);
}

int ControllaChiave(const std::string& testo, DescrittoreArchivio& d, const std::string& codiceFiscale,
                    int codiceDitta, std::string& regime) {
    try {
        int risposta = 0;
        // A step's outcome: true to answer `risposta` at once.
        auto passo = [&](Esito e) {
            if (e == Esito::Uno) risposta = 1;
            else if (e == Esito::DueSubito) risposta = 2;
            else if (e == Esito::AvantiConDue) risposta = 2;
            return e == Esito::Uno || e == Esito::DueSubito;
        };
        auto carattere = [&](long pos) { return Tratto(testo, pos, 1); };
        const bool ancheSenzaValore = d.TipoArchivio == ArchivioUnoPerElemento || d.TipoArchivio == ArchivioManBlocco;
        // 1. The VAT regime, when one is given.
        if (!regime.empty() && d.PosRegimeIva >= 0 && carattere(d.PosRegimeIva) != Left(regime, 1)) return 1;
        // 2. The record type.
        if ((d.ValTipoRecord != " " || ancheSenzaValore) && d.PosTipoRecord >= 0 &&
            passo(Confronta(carattere(d.PosTipoRecord) == d.ValTipoRecord, d.ModoTipoRecord)))
            return risposta;
        // 3. The accounting year.
        if (d.PosAnnoContabile >= 0 && LeggiIntero(testo, d.PosAnnoContabile, 2) != Telematico().Anno()) return 1;
        // 4. The quadro letters, compared over their width.
        if (d.PosLetteraQuadro >= 0 &&
            passo(Confronta(Tratto(testo, d.PosLetteraQuadro, d.LenLetteraQuadro) ==
                                Larghezza(d.ValLetteraQuadro, d.LenLetteraQuadro),
                            d.ModoLetteraQuadro)))
            return risposta;
        // 5. The section record type.
        if ((d.ValTipoRecordSezione != " " || ancheSenzaValore) && d.PosTipoRecordSezione >= 0 &&
            passo(Confronta(carattere(d.PosTipoRecordSezione) == d.ValTipoRecordSezione, d.ModoTipoRecordSezione)))
            return risposta;
        // 6. - 7. The declarant.
        if (d.PosCodiceDitta >= 0) {
            const long atteso = codiceDitta != 0 ? codiceDitta
                                                 : DichiarazioneCorrente().RecordAnagrafico().Field("AUCODNO").Intero();
            if (LeggiIntero(testo, d.PosCodiceDitta, 2) != atteso) return 1;
        }
        if (d.PosCodiceFiscale >= 0) {
            const std::string atteso =
                !codiceFiscale.empty() ? Larghezza(codiceFiscale, LarghezzaCodiceFiscale)
                                       : Larghezza(DichiarazioneCorrente().RecordAnagrafico().Field("AUCODFI").RawValue(),
                                                   LarghezzaCodiceFiscale);
            if (Tratto(testo, d.PosCodiceFiscale, LarghezzaCodiceFiscale) != atteso) return 1;
        }
        // 8. The fixed element number.
        if (d.PosNumeroElemento >= 0 && d.ValNumeroElemento != -1) {
            const long l = d.LenNumeroElemento;
            const long numero = (l == 2 || l == 4) ? LeggiIntero(testo, d.PosNumeroElemento, l)
                                                   : ValIntero(Tratto(testo, d.PosNumeroElemento, l));
            if (passo(Confronta(numero == d.ValNumeroElemento, d.ModoNumeroElemento))) return risposta;
        }
        // 9. The fixed prospect element number: an equal part under "\" makes the answer 2 and goes on.
        if (d.PosNumElemProsp >= 0 && d.ValNumElemProsp != -1) {
            const long l = d.LenNumElemProsp;
            const long numero = (l == 2 || l == 4) ? LeggiIntero(testo, d.PosNumElemProsp, l) : 0;
            const bool uguale = numero == d.ValNumElemProsp;
            if (d.ModoNumElemProsp == ModoEquivale) {
                if (uguale) risposta = 2;
            } else if (passo(Confronta(uguale, d.ModoNumElemProsp))) {
                return risposta;
            }
        }
        // 10. The fixed parts.
        for (int i = 1; i <= d.NumeroAltreChiavi; ++i) {
            const size_t j = static_cast<size_t>(i);
            const auto tipo = d.TipoAltreChiavi[j];
            const std::string& valore = d.ValAltreChiavi[j];
            bool uguale;
            if (tipo == TipoIntero || tipo == TipoLungo)
                uguale = LeggiIntero(testo, d.PosAltreChiavi[j], tipo == TipoIntero ? 2 : 4) == NumeroFisso(valore);
            else if (tipo == TipoTesto && valore != " ")
                uguale = Tratto(testo, d.PosAltreChiavi[j], d.LenAltreChiavi[j]) == Larghezza(valore, d.LenAltreChiavi[j]);
            else
                continue;
            if (passo(Confronta(uguale, d.ModoAltreChiavi[j]))) return risposta;
        }
        return risposta;
    } catch (const Errore& e) {
        Segnala(e, "ControllaChiave", d);
        return -1;
    }
}

}  // namespace ModContr

void importazione::MettiDaParteRecord(std::shared_ptr<::Record>& r) { ModContr::MettiDaParte(r); }
