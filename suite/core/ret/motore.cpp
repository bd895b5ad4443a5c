/*
 * Drives the records of one quadro through a memory buffer, from opening to saving or deleting.
 * Apri resolves each record kind to a layout, an archive and fixed key bytes; Leggi fills buffer_
 * from them, the field and row methods work on buffer_, and Registra and Cancella carry the result
 * to the archives. Hooks of the computation library run along the way, noted in traccia_, and
 * those that return a number answer 0 to go on. While a prospect is open its main record waits in
 * principale_. Apri points the globals lpPds and lpKelWinEnviroment at this form's own context and
 * environment, and Chiudi gives the former ones back.
 */
#include "ret/motore.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "base/cp1252.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"

namespace {

constexpr int LunghezzaDichiarante = 17;  // "A" and the tax code

// The casts to unsigned char are needed because toupper is undefined for negative values, which
// accented CP1252 letters have where char is signed.
bool Uguali(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

int IndiceCampo(const LayoutDescrittore& l, std::string_view nome) {
    for (size_t i = 0; i < l.campi.size(); ++i)
        if (Uguali(l.campi[i].nome, nome)) return static_cast<int>(i);
    return -1;
}

// Accepts only the two shapes that LeggiIntero and ScriviIntero handle. Those two look at the type
// alone, so a field must pass here before it is used as a record or row number.
bool Intero(const CampoDescrittore& f) {
    return (f.tipo == TipoIntero && f.dimensione == 2) || (f.tipo == TipoLungo && f.dimensione == 4);
}

int LeggiIntero(const char* b, const CampoDescrittore& f) {
    return f.tipo == TipoLungo ? static_cast<int>(ldlong(b + f.offset)) : ldint(b + f.offset);
}

void ScriviIntero(char* b, const CampoDescrittore& f, int v) {
    if (f.tipo == TipoLungo)
        stlong(v, b + f.offset);
    else
        stint(v, b + f.offset);
}

// The filter bytes of the dictionary and of a kind: the year and month of the return stand for
// themselves as 2-byte integers.
std::string TestoFisso(const suite::FiltroRecord& f, const Dichiarazione& d) {
    if (f.testo == "@ANNO" || f.testo == "@MESE") {
        // The result is the 2-byte binary image, not the digits: the year 2023 gives two bytes,
        // not four characters.
        std::string t(2, '\0');
        stint(f.testo == "@ANNO" ? d.Anno() : d.Mese(), t.data());
        return t;
    }
    return f.testo;
}

void PosaFisso(std::vector<std::pair<int, std::string>>& fissi, const suite::FiltroRecord& f, const Dichiarazione& d) {
    // Offset 0 puts the record kind letter in place of "A".
    if (f.offset == 0 && !f.testo.empty()) {
        // Only the first byte of the declarant entry changes, so "0:C" turns "A" + tax code into
        // "C" + tax code. The declarant entry must therefore already be first in `fissi`.
        fissi.front().second[0] = f.testo[0];
        return;
    }
    fissi.emplace_back(f.offset, TestoFisso(f, d));
}

void Lay(std::string& b, int offset, const std::string& t) {
    // A piece that does not fit is dropped whole, not cut: two bytes at offset 99 of a 100-byte
    // buffer write nothing.
    if (offset < 0 || offset + t.size() > b.size()) return;
    std::memcpy(b.data() + offset, t.data(), t.size());
}

// The blank image of a layout over `b` (blanks, every field reset by its type).
void Azzera(std::string& b, const LayoutDescrittore& l) {
    // The blanks also cover the bytes that belong to no field, which cfinit would not reach.
    b.assign(b.size(), ' ');
    for (const auto& f : l.campi)
        if (f.offset >= 0 && f.dimensione > 0 && f.offset + f.dimensione <= static_cast<int>(b.size()))
            cfinit(b.data(), f.offset, f.dimensione, f.tipo);
}

// The records of one archive that carry the given fixed bytes, on its primary index: the scan
// starts at the lowest key those bytes allow and stops where a leading fixed segment changes.
// `fatto` gets each record's image; it answers false to stop.
template <typename F>
void Scorri(int h, int lunghezza, const std::vector<std::pair<int, std::string>>& fissi, F&& fatto) {
    const DefinizioneArchivio* def = isam::Definizione(h);
    if (!def || def->indici.empty()) return;
    // Marks which bytes are fixed. The buffer takes the longer of the two lengths because the
    // reads below put whole records into it.
    std::vector<bool> fisso(static_cast<size_t>(std::max(lunghezza, def->lunghezzaRecord)), false);
    std::string b(fisso.size(), '\0');
    for (const auto& [off, t] : fissi)
        for (size_t i = 0; i < t.size() && off + i < b.size(); ++i) {
            b[off + i] = t[i];
            fisso[off + i] = true;
        }
    // A segment counts as fixed only when every one of its bytes is; a partly fixed one is treated
    // as free.
    auto tuttoFisso = [&](const SegmentoChiave& s) {
        for (int i = s.inizio; i < s.inizio + s.lunghezza; ++i)
            if (i >= static_cast<int>(fisso.size()) || !fisso[static_cast<size_t>(i)]) return false;
        return true;
    };
    // The lowest key: every segment not fixed at its smallest value.
    std::vector<const SegmentoChiave*> guida;
    // Only fixed segments before the first free one can end the scan. With segments 0-16 and 17-18
    // and only bytes 0-16 fixed, the first guides the scan and the second starts at -32768.
    bool inTesta = true;
    for (const auto& s : def->indici[0].segmenti) {
        if (tuttoFisso(s)) {
            if (inTesta) guida.push_back(&s);
            continue;
        }
        inTesta = false;
        if (s.inizio + s.lunghezza > static_cast<int>(b.size())) continue;
        // Integer segments start from their lowest negative value, since zero bytes would skip the
        // records with negative numbers.
        if (s.tipo == 1 && s.lunghezza == 2)
            stint(-32768, b.data() + s.inizio);
        else if (s.tipo == 2 && s.lunghezza == 4)
            stlong(INT32_MIN, b.data() + s.inizio);
        else
            std::memset(b.data() + s.inizio, 0, static_cast<size_t>(s.lunghezza));
    }
    // A copy is kept because each read overwrites `b`, and the guide segments must be compared
    // with the starting key.
    const std::string inizio = b;
    isamkey(h, 0);
    for (int r = isamrg(h, b.data(), 0); r == 0; r = isamrn(h, b.data(), 0)) {
        bool oltre = false;
        for (const SegmentoChiave* s : guida)
            if (std::memcmp(b.data() + s->inizio, inizio.data() + s->inizio, static_cast<size_t>(s->lunghezza)) != 0)
                oltre = true;
        if (oltre) break;
        // Fixed bytes outside the guide segments only filter: a record that differs there is
        // passed over and the scan goes on.
        bool suo = true;
        for (const auto& [off, t] : fissi)
            if (off + t.size() > b.size() || std::memcmp(b.data() + off, t.data(), t.size()) != 0) suo = false;
        if (suo && !fatto(b)) break;
    }
}

}  // namespace

// Closing here means that the Chiusura hook also runs when an open form is destroyed.
MotoreForm::~MotoreForm() { Chiudi(); }

// ---- opening --------------------------------------------------------------------------------------

bool MotoreForm::Risolvi(const DescrittoreQuadro& q, Pds& set, std::string_view chiave, int lunghezza) {
    // Apri has already checked that a return and a declarant are open, so the pointer is used
    // without a test.
    Dichiarazione& d = *Dichiarazione::Corrente();
    // risolti_[k] always belongs to tipi_[k]: the other methods use one index for both. On a fault
    // the list is left partly filled and Apri clears it.
    risolti_.clear();
    auto guasto = [&](const TipoRecordForm& t, const std::string& cosa) {
        errore_ = "Il descrittore " + q.NomeDescrittore() + " " + cosa +
                  (t.nome.empty() ? std::string() : " (record \"" + t.nome + "\")");
        return false;
    };
    for (size_t k = 0; k < tipi_.size(); ++k) {
        const TipoRecordForm& t = tipi_[k];
        Risolto r;
        // A kind without a layout of its own takes the quadro's first-record layout if it is the
        // main one, otherwise the layout already resolved for the main one.
        const int nl = t.layout >= 0 ? t.layout : k == 0 ? q.LayoutPrimoRecord() : risolti_[0].layout.numero;
        const LayoutDescrittore* l = set.Layout(nl);
        if (!l) return guasto(t, "non ha il layout " + std::to_string(nl));
        r.layout = *l;
        const int numeroArchivio = k == 0 ? q.ArchivioRecord() : l->archivio;
        const ArchivioDescrittore* a = set.Descrizione().Archivio(numeroArchivio);
        if (!a) return guasto(t, "non ha l'archivio " + std::to_string(numeroArchivio));
        r.archivio = numeroArchivio;
        r.nomeArchivio = a->nome;
        // Kinds kept in the quadro's own archive share the handle that the context already holds;
        // the others open their archive through the descriptor set.
        r.handle = numeroArchivio == q.ArchivioRecord() ? contesto_[pds::SlotArchivio(0)] : set.ApriArchivio(numeroArchivio);
        if (r.handle < 0) return guasto(t, "non apre l'archivio \"" + a->nome + "\"");
        if (k == 0 && !q.DefinizioneChiave().empty())
            if (auto* ix = set.Descrizione().IndicePerNome(q.DefinizioneChiave(), q.ArchivioRecord())) r.indice = ix->numero;
        // The longest of the lengths involved wins, so the buffer holds the caller's record, the
        // layout and the archive record alike.
        r.lunghezza = std::max({t.lunghezza, k == 0 ? lunghezza : 0, l->lunghezza, a->lunghezzaRecord});
        // The key: declarant, dictionary filter, the library's record key (main record), the
        // kind's own bytes, the caller's bytes (main record).
        r.fissi.emplace_back(0, "A" + d.Dichiarante().CodiceFiscale());
        // A shorter tax code is padded with blanks: 11 characters give "A", the code and 5 blanks,
        // 17 bytes in all.
        r.fissi.front().second.resize(LunghezzaDichiarante, ' ');
        for (const auto& f : q.Definizione().filtro) PosaFisso(r.fissi, f, d);
        if (k == 0)
            for (const auto& c : hook_.chiaveRecord) r.fissi.push_back(c);
        for (const auto& f : t.fissi) PosaFisso(r.fissi, f, d);
        // Added last because PosaChiave lays the pieces in order, so where they overlap the
        // caller's bytes win.
        if (k == 0 && !chiave.empty()) r.fissi.emplace_back(0, std::string(chiave.substr(0, static_cast<size_t>(r.lunghezza))));
        // A kind without a number field keeps `numero` as it was and is treated as a single
        // record.
        if (!t.campoNumero.empty()) {
            r.numero = IndiceCampo(r.layout, t.campoNumero);
            if (r.numero < 0 || !Intero(r.layout.campi[static_cast<size_t>(r.numero)]))
                return guasto(t, "non ha il campo intero " + t.campoNumero + " che numera i record");
        }
        if (t.HaRighe()) {
            const LayoutDescrittore* lr = set.Layout(t.layoutRighe);
            if (!lr) return guasto(t, "non ha il layout " + std::to_string(t.layoutRighe) + " delle righe");
            r.righe = *lr;
            r.haRighe = true;
            r.archivioRighe = lr->archivio;
            if (const ArchivioDescrittore* ar = set.Descrizione().Archivio(lr->archivio)) r.nomeArchivioRighe = ar->nome;
            r.handleRighe = set.ApriArchivio(lr->archivio);
            if (r.handleRighe < 0) return guasto(t, "non apre l'archivio delle righe");
            r.numeroRiga = IndiceCampo(r.righe, t.campoNumeroRiga);
            if (r.numeroRiga < 0 || !Intero(r.righe.campi[static_cast<size_t>(r.numeroRiga)]))
                return guasto(t, "non ha il campo intero " + t.campoNumeroRiga + " che numera le righe");
            // The 2-byte row count must end before the first row: with the rows at 100 the count
            // may start at 98 at the latest.
            if (t.inizioRighe < 0 || t.conteggioRighe < 0 || t.conteggioRighe + 2 > t.inizioRighe)
                return guasto(t, "ha le righe in posizioni non valide");
            // Makes the buffer reach at least the start of the rows, so the count fits in it even
            // when there are none.
            r.lunghezza = std::max(r.lunghezza, t.inizioRighe);
        }
        risolti_.push_back(std::move(r));
    }
    return true;
}

// Everything that can fail comes before the globals and the active quadro are touched, so a failed
// opening leaves them as Chiudi left them and only has to release its own context.
bool MotoreForm::Apri(std::string_view quadro, std::string_view chiave, int lunghezza) {
    Chiudi();
    errore_.clear();
    traccia_.clear();
    // With no kind declared, a default one is added, since risolti_[0] is read below as the main
    // record.
    if (tipi_.empty()) tipi_.emplace_back();
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d || !d->DichiaranteAperto()) {
        errore_ = "Nessun dichiarante aperto";
        return false;
    }
    DescrittoreQuadro* q = d->TrovaQuadro(quadro);
    if (!q) {
        errore_ = "Quadro sconosciuto: " + std::string(quadro);
        return false;
    }
    if (q->NomeDescrittore().empty() || !q->Definizione().haArchivio) {
        errore_ = "Il quadro " + q->Chiave() + " non ha un archivio di record";
        return false;
    }
    int32_t* ctx = pds::CreaContesto();
    if (!pds::CaricaNelContesto(ctx, q->NomeDescrittore(), true, q->ArchivioRecord(), errore_)) {
        RilasciaPds(ctx);
        return false;
    }
    Pds* set = pds::PdsDelContesto(ctx);
    if (!set || !set->Descrizione().Archivio(q->ArchivioRecord())) {
        errore_ = "Il descrittore " + q->NomeDescrittore() + " non ha l'archivio del quadro " + q->Chiave();
        RilasciaPds(ctx);
        return false;
    }
    // Set before Risolvi, which takes the handle of the quadro's archive from contesto_.
    contesto_ = ctx;
    if (!Risolvi(*q, *set, chiave, lunghezza)) {
        contesto_ = nullptr;
        risolti_.clear();
        RilasciaPds(ctx);
        return false;
    }
    char* amb = nullptr;
    int32_t* vuoto = nullptr;
    if (InitEnvironment("NULL", &amb, &vuoto) != 0) {
        errore_ = "Impossibile creare l'ambiente del form";
        contesto_ = nullptr;
        risolti_.clear();
        RilasciaPds(ctx);
        return false;
    }
    RilasciaPds(vuoto);

    ambiente_ = amb;
    quadro_ = q->Chiave();
    // The former values are kept before being replaced, for Chiudi to put back.
    quadroPrecedente_ = d->QuadroAttivo();
    pdsPrecedente_ = lpPds;
    ambientePrecedente_ = lpKelWinEnviroment;
    lpPds = contesto_;
    lpKelWinEnviroment = ambiente_;
    d->QuadroAttivo(quadro_);

    // The main record: the caller's key may name its number; otherwise its lowest stored one.
    const Risolto& r0 = risolti_[0];
    int numero = 0;
    if (r0.numero >= 0) {
        const CampoDescrittore& f = r0.layout.campi[static_cast<size_t>(r0.numero)];
        // The key names the number only if it reaches the end of that field: with a 2-byte number
        // at offset 17 it must be at least 19 bytes long. Otherwise the lowest stored number is
        // used, or 1.
        if (chiave.size() >= static_cast<size_t>(f.offset + f.dimensione)) {
            numero = LeggiIntero(chiave.data(), f);
        } else {
            const auto numeri = Numeri(0);
            numero = numeri.empty() ? 1 : numeri.front();
        }
    }
    Leggi(0, numero);
    // The second buffer is a blank record with the same key, whether or not the main one exists.
    secondo_.assign(buffer_.size(), ' ');
    Vuoto(secondo_);
    PosaChiave(secondo_, 0, numero);

    if (hook_.SettaAmbiente) {
        traccia_.push_back("SettaAmbiente");
        hook_.SettaAmbiente();
    }
    // The image is taken after SettaAmbiente and before Ingresso, so changes made by Ingresso show
    // as differences from it.
    apertura_ = buffer_;
    if (hook_.Ingresso) {
        traccia_.push_back("Ingresso");
        hook_.Ingresso(*this);
    }
    return true;
}

// ---- records of a kind ---------------------------------------------------------------------------

void MotoreForm::Vuoto(std::string& b) const { Azzera(b, R().layout); }

// Lays the fixed pieces in order, later ones over earlier ones, then the number. The row count
// goes to zero, so a fresh image has no rows until ImpostaRighe sets them.
void MotoreForm::PosaChiave(std::string& b, int tipo, int numero) const {
    const Risolto& r = risolti_[static_cast<size_t>(tipo)];
    for (const auto& [off, t] : r.fissi) Lay(b, off, t);
    if (r.numero >= 0) {
        const CampoDescrittore& f = r.layout.campi[static_cast<size_t>(r.numero)];
        if (f.offset + f.dimensione <= static_cast<int>(b.size())) ScriviIntero(b.data(), f, numero);
    }
    if (r.haRighe && tipi_[static_cast<size_t>(tipo)].conteggioRighe + 2 <= static_cast<int>(b.size()))
        stint(0, b.data() + tipi_[static_cast<size_t>(tipo)].conteggioRighe);
}

// Fills the buffer for a record whether it is stored or not: esistente_ tells which, and a missing
// record leaves a blank image with its key. The return value is the same flag, so false is not an
// error.
bool MotoreForm::Leggi(int tipo, int numero) {
    // Set first, because RigheArchivio and ImpostaRighe find their kind through tipo_.
    tipo_ = tipo;
    numero_ = numero;
    const Risolto& r = R();
    buffer_.assign(static_cast<size_t>(r.lunghezza), ' ');
    Vuoto(buffer_);
    PosaChiave(buffer_, tipo, numero);
    // The record is read on the index named by the quadro, then the handle goes back to the
    // primary index.
    isamkey(r.handle, r.indice);
    esistente_ = isamrk(r.handle, buffer_.data(), 0) == 0;
    isamkey(r.handle, 0);
    if (r.haRighe) ImpostaRighe(esistente_ ? RigheArchivio() : std::vector<std::string>{});
    return esistente_;
}

// Gives the stored numbers of a kind in rising order. A kind without a number field gives a single
// 0 when its record exists and nothing when it does not, so an empty list means that no record is
// stored.
std::vector<int> MotoreForm::Numeri(int tipo) const {
    std::vector<int> numeri;
    if (!Aperto() || tipo < 0 || tipo >= static_cast<int>(risolti_.size())) return numeri;
    const Risolto& r = risolti_[static_cast<size_t>(tipo)];
    Pds* set = pds::PdsDelContesto(contesto_);
    // The scan uses the set's second handle, apart from the one through which the record is read
    // and written.
    const int h = set ? set->SecondoHandle(r.archivio) : -1;
    if (h < 0) return numeri;
    Scorri(h, r.lunghezza, r.fissi, [&](const std::string& b) {
        numeri.push_back(r.numero >= 0 ? LeggiIntero(b.data(), r.layout.campi[static_cast<size_t>(r.numero)]) : 0);
        // Without a number field the first match is enough, so the scan stops there.
        return r.numero >= 0;
    });
    // Callers take front() as the lowest number and back() as the highest.
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

// Moves the form to another record. Leaving the main record for a prospect sets it aside in
// memory, and going from one prospect to another leaves that copy alone. Coming back to the same
// main record restores the copy, while choosing a different one drops it with its unsaved changes.
bool MotoreForm::ApriRecord(int tipo, int numero) {
    if (!Aperto() || tipo < 0 || tipo >= static_cast<int>(tipi_.size())) return false;
    const TipoRecordForm& t = tipi_[static_cast<size_t>(tipo)];
    // Asked before Leggi changes the current kind.
    const bool daProspetto = InProspetto();
    // On a numbered kind, 0 or less means the lowest stored record, or number 1 when there is
    // none.
    if (risolti_[static_cast<size_t>(tipo)].numero >= 0 && numero <= 0) {
        const auto numeri = Numeri(tipo);
        numero = numeri.empty() ? 1 : numeri.front();
    }
    if (t.Prospetto() && !daProspetto) {
        // The main record stays in memory, work area and all, under its prospects.
        principale_ = buffer_;
        principaleEsistente_ = esistente_;
        tipoPrincipale_ = tipo_;
        numeroPrincipale_ = numero_;
    }
    if (!t.Prospetto() && daProspetto) {
        const bool stesso = tipo == tipoPrincipale_ && numero == numeroPrincipale_;
        std::string tenuto = std::move(principale_);
        principale_.clear();
        // Restored from memory: no archive read, no Ingresso, and apertura_ stays as it was, so
        // the user's unsaved work survives the visit to the prospect.
        if (stesso) {
            tipo_ = tipo;
            numero_ = numero;
            buffer_ = std::move(tenuto);
            esistente_ = principaleEsistente_;
            return true;
        }
    }
    Leggi(tipo, numero);
    if (t.Prospetto()) {
        if (hook_.DopoSelezione) {
            traccia_.push_back("DopoSelezione " + std::to_string(t.posizione));
            hook_.DopoSelezione(*this, t.posizione);
        }
    } else {
        apertura_ = buffer_;
        if (hook_.Ingresso) {
            traccia_.push_back("Ingresso");
            hook_.Ingresso(*this);
        }
    }
    return true;
}

bool MotoreForm::NuovoRecord(int tipo) {
    if (!Aperto() || tipo < 0 || tipo >= static_cast<int>(tipi_.size())) return false;
    int numero = 0;
    if (risolti_[static_cast<size_t>(tipo)].numero >= 0) {
        const auto numeri = Numeri(tipo);
        // The next number follows the highest one and gaps are not filled: 1, 2 and 5 give 6.
        // Nothing is stored until Registra.
        numero = numeri.empty() ? 1 : numeri.back() + 1;
    }
    return ApriRecord(tipo, numero);
}

bool MotoreForm::TornaAlPrincipale() {
    if (!InProspetto()) return false;
    // Passing the kind and number set aside lets ApriRecord recognise the main record and restore
    // it from memory.
    return ApriRecord(tipoPrincipale_, numeroPrincipale_);
}

// ---- rows ------------------------------------------------------------------------------------------

const LayoutDescrittore* MotoreForm::LayoutRighe() const {
    return !risolti_.empty() && R().haRighe ? &R().righe : nullptr;
}

const CampoDescrittore* MotoreForm::CampoRiga(std::string_view nome) const {
    const LayoutDescrittore* l = LayoutRighe();
    if (!l) return nullptr;
    const int i = IndiceCampo(*l, nome);
    return i < 0 ? nullptr : &l->campi[static_cast<size_t>(i)];
}

// The count lives in the buffer as a 2-byte integer; a negative one reads as 0.
int MotoreForm::Righe() const {
    if (!Aperto() || !R().haRighe) return 0;
    const int c = tipi_[static_cast<size_t>(tipo_)].conteggioRighe;
    return c + 2 <= LunghezzaRecord() ? std::max(0, ldint(buffer_.data() + c)) : 0;
}

// The key of a row: the record's declarant bytes and the copies the kind names, its number.
std::string MotoreForm::RigaDelBuffer(int n) const {
    const Risolto& r = R();
    const TipoRecordForm& t = tipi_[static_cast<size_t>(tipo_)];
    const int passo = r.righe.lunghezza;
    // Row n starts at inizioRighe + passo * (n - 1): with rows at 200 and 50 bytes each, row 3
    // starts at 300. The buffer must already reach that far.
    std::string riga = buffer_.substr(static_cast<size_t>(t.inizioRighe + passo * (n - 1)), static_cast<size_t>(passo));
    // The archive's record may be longer than the layout; the extra bytes are blanks.
    riga.resize(static_cast<size_t>(std::max(passo, isam::LunghezzaRecord(r.handleRighe))), ' ');
    std::memcpy(riga.data(), buffer_.data(), LunghezzaDichiarante);
    for (const auto& c : t.chiaveRiga)
        if (c.riga >= 0 && c.record >= 0 && c.riga + c.lunghezza <= static_cast<int>(riga.size()) &&
            c.record + c.lunghezza <= LunghezzaRecord())
            std::memcpy(riga.data() + c.riga, buffer_.data() + c.record, static_cast<size_t>(c.lunghezza));
    ScriviIntero(riga.data(), r.righe.campi[static_cast<size_t>(r.numeroRiga)], n);
    return riga;
}

// Reads the stored rows of the current record. The key bytes come from buffer_, so the record's
// key must be laid there before the call, as Leggi does.
std::vector<std::string> MotoreForm::RigheArchivio() const {
    std::vector<std::string> righe;
    const Risolto& r = R();
    const TipoRecordForm& t = tipi_[static_cast<size_t>(tipo_)];
    Pds* set = pds::PdsDelContesto(contesto_);
    const int h = set ? set->SecondoHandle(r.archivioRighe) : -1;
    if (h < 0) return righe;
    std::vector<std::pair<int, std::string>> fissi{{0, buffer_.substr(0, LunghezzaDichiarante)}};
    for (const auto& c : t.chiaveRiga)
        if (c.record >= 0 && c.record + c.lunghezza <= LunghezzaRecord())
            fissi.emplace_back(c.riga, buffer_.substr(static_cast<size_t>(c.record), static_cast<size_t>(c.lunghezza)));
    const CampoDescrittore& numero = r.righe.campi[static_cast<size_t>(r.numeroRiga)];
    Scorri(h, r.righe.lunghezza, fissi, [&](const std::string& b) {
        righe.push_back(b);
        return true;
    });
    // The scan follows the primary key, which need not run by row number, so the order is set
    // here.
    std::stable_sort(righe.begin(), righe.end(), [&](const std::string& a, const std::string& b) {
        return LeggiIntero(a.data(), numero) < LeggiIntero(b.data(), numero);
    });
    return righe;
}

void MotoreForm::ImpostaRighe(const std::vector<std::string>& righe) {
    const TipoRecordForm& t = tipi_[static_cast<size_t>(tipo_)];
    const int passo = R().righe.lunghezza;
    const size_t serve = static_cast<size_t>(t.inizioRighe + passo * static_cast<int>(righe.size()));
    // The buffer only grows. Bytes past the counted rows may remain and are ignored, since Righe
    // goes by the count.
    if (buffer_.size() < serve) buffer_.resize(serve, ' ');
    for (size_t i = 0; i < righe.size(); ++i)
        std::memcpy(buffer_.data() + t.inizioRighe + passo * static_cast<int>(i), righe[i].data(),
                    std::min(righe[i].size(), static_cast<size_t>(passo)));
    stint(static_cast<int>(righe.size()), buffer_.data() + t.conteggioRighe);
}

// Appends a blank row in memory only; the archive gets it at Registra.
bool MotoreForm::AggiungiRiga() {
    if (!Aperto() || !R().haRighe) return false;
    const TipoRecordForm& t = tipi_[static_cast<size_t>(tipo_)];
    const int n = Righe() + 1;
    const int passo = R().righe.lunghezza;
    std::string vuota(static_cast<size_t>(passo), ' ');
    Azzera(vuota, R().righe);
    const size_t serve = static_cast<size_t>(t.inizioRighe + passo * n);
    if (buffer_.size() < serve) buffer_.resize(serve, ' ');
    std::memcpy(buffer_.data() + t.inizioRighe + passo * (n - 1), vuota.data(), vuota.size());
    stint(n, buffer_.data() + t.conteggioRighe);
    // RigaDelBuffer reads the row from the buffer, so the space and the blank image must be there
    // first. It adds the key bytes and the number, and the row is then copied back.
    const std::string riga = RigaDelBuffer(n);
    std::memcpy(buffer_.data() + t.inizioRighe + passo * (n - 1), riga.data(), static_cast<size_t>(passo));
    return true;
}

bool MotoreForm::EliminaRiga(int n) {
    const int righe = Righe();
    if (n < 1 || n > righe) return false;
    const TipoRecordForm& t = tipi_[static_cast<size_t>(tipo_)];
    const int passo = R().righe.lunghezza;
    char* prima = buffer_.data() + t.inizioRighe;
    // The ranges overlap, so memmove is needed. Deleting row 2 of 4 moves rows 3 and 4 up, blanks
    // the fourth place and sets the count to 3; the loop below then renumbers places 2 and 3.
    std::memmove(prima + passo * (n - 1), prima + passo * n, static_cast<size_t>(passo * (righe - n)));
    std::string vuota(static_cast<size_t>(passo), ' ');
    Azzera(vuota, R().righe);
    std::memcpy(prima + passo * (righe - 1), vuota.data(), vuota.size());
    stint(righe - 1, buffer_.data() + t.conteggioRighe);
    // The rows below move up one number.
    const CampoDescrittore& numero = R().righe.campi[static_cast<size_t>(R().numeroRiga)];
    for (int i = n; i < righe; ++i) ScriviIntero(prima + passo * (i - 1), numero, i);
    return true;
}

// Works like ImmettiCampo, but on a field of row n: the hooks get the offset within the row
// layout, not within the buffer, and learn the row from occorrenza_.
EsitoCampo MotoreForm::ImmettiCampoRiga(int n, std::string_view nomeCampo, int caso, std::string_view valore) {
    if (!Aperto()) return EsitoCampo::NonAperto;
    const CampoDescrittore* f = CampoRiga(nomeCampo);
    if (!f || n < 1 || n > Righe()) return EsitoCampo::CampoSconosciuto;
    const int base = tipi_[static_cast<size_t>(tipo_)].inizioRighe + R().righe.lunghezza * (n - 1);
    occorrenza_ = n;
    EsitoCampo e = EsitoCampo::Disabilitato;
    if (Abilitato(f->offset, caso) == 0) {
        std::string t(valore);
        if (cfstore(t.c_str(), buffer_.data() + base, f->offset, f->dimensione, f->tipo, f->cifre, f->decimali) != 0)
            e = EsitoCampo::ValoreRifiutato;
        else
            e = Dopo(f->offset, caso);
    }
    // Back to 0 on every outcome, so later hooks on the record's own fields do not see a stale
    // row.
    occorrenza_ = 0;
    return e;
}

int MotoreForm::AbilitatoRiga(int n, int offset, int caso) {
    // A row that does not exist answers -1, which reads as not enabled because only 0 enables.
    if (n < 1 || n > Righe()) return -1;
    occorrenza_ = n;
    const int r = Abilitato(offset, caso);
    occorrenza_ = 0;
    return r;
}

std::string MotoreForm::TestoRiga(int n, std::string_view nomeCampo) const {
    const CampoDescrittore* f = CampoRiga(nomeCampo);
    if (!f || n < 1 || n > Righe()) return {};
    const int base = tipi_[static_cast<size_t>(tipo_)].inizioRighe + R().righe.lunghezza * (n - 1);
    std::string t(static_cast<size_t>(std::max(f->cifre, f->dimensione)) + 8, '\0');
    if (cfload(t.data(), buffer_.data() + base, f->offset, f->dimensione, f->tipo, f->cifre, f->decimali) != 0) return {};
    t.resize(std::strlen(t.c_str()));
    return t;
}

// Deletes the stored rows and adds the given ones. The old rows go first, since the new ones
// usually carry the same keys. Registra and Cancella also call it with the former rows to undo a
// failed operation.
bool MotoreForm::SostituisciRighe(const std::vector<std::string>& righe) {
    const int h = R().handleRighe;
    const std::vector<std::string> vecchie = RigheArchivio();
    // One batch: the rows are replaced whole or not at all.
    isam::Lotto lotto(h);
    bool ok = true;
    for (const auto& v : vecchie)
        if (ok && isamdr(h, v.data()) != 0) ok = false;
    for (const auto& n : righe)
        if (ok && isamwa(h, n.data()) != 0) ok = false;
    // Taken before the batch is closed, which may change the error number; if it is 0 the message
    // uses the number left by the closing.
    const int errore = get_iserrno();
    if (lotto.Aperto()) ok = lotto.Concludi(ok);
    if (!ok)
        suite::MostraMessaggio("Errore in fase di scrittura dell'archivio \"" + R().nomeArchivioRighe + "\": " +
                                   isam::DescrizioneErrore(errore ? errore : get_iserrno()),
                               suite::Pulsanti::OK, suite::Icona::Critico, quadro_);
    return ok;
}

// ---- fields ------------------------------------------------------------------------------------------

int MotoreForm::Handle() const { return contesto_ ? contesto_[pds::SlotArchivio(0)] : -1; }

void* MotoreForm::Indicatore() const {
    // Only null versus non-null matters to the libraries.
    return esistente_ ? const_cast<MotoreForm*>(this) : nullptr;
}

const LayoutDescrittore* MotoreForm::Layout() const { return risolti_.empty() ? nullptr : &R().layout; }

const CampoDescrittore* MotoreForm::Campo(std::string_view nome) const {
    const LayoutDescrittore* l = Layout();
    if (!l) return nullptr;
    const int i = IndiceCampo(*l, nome);
    return i < 0 ? nullptr : &l->campi[static_cast<size_t>(i)];
}

// A partial overlap is enough: a 4-byte field at offset 15 touches the declarant's bytes 0-16 and
// counts as a key field.
bool MotoreForm::CampoDiChiave(const CampoDescrittore& campo) const {
    if (risolti_.empty()) return false;
    const Risolto& r = R();
    auto sovrapposto = [&](int off, int lung) { return campo.offset < off + lung && off < campo.offset + campo.dimensione; };
    for (const auto& [off, t] : r.fissi)
        if (sovrapposto(off, static_cast<int>(t.size()))) return true;
    if (r.numero >= 0) {
        const CampoDescrittore& f = r.layout.campi[static_cast<size_t>(r.numero)];
        if (sovrapposto(f.offset, f.dimensione)) return true;
    }
    // Any other byte of the primary key: changing it would make the record another one.
    if (const DefinizioneArchivio* def = isam::Definizione(r.handle); def && !def->indici.empty())
        for (const auto& sg : def->indici[0].segmenti)
            if (sovrapposto(sg.inizio, sg.lunghezza)) return true;
    return false;
}

std::string MotoreForm::Testo(std::string_view nomeCampo) const {
    const CampoDescrittore* f = Campo(nomeCampo);
    // An unknown field, one beyond the record and a failed conversion all give an empty text,
    // which the caller cannot tell from an empty field.
    if (!f || f->offset + f->dimensione > LunghezzaRecord()) return {};
    std::string t(static_cast<size_t>(std::max(f->cifre, f->dimensione)) + 8, '\0');
    if (cfload(t.data(), buffer_.data(), f->offset, f->dimensione, f->tipo, f->cifre, f->decimali) != 0)
        return {};
    t.resize(std::strlen(t.c_str()));
    return t;
}

// Answers 0 when the field may be edited, which is also the answer when no hook is set. The trace
// gets a line only when the hook really runs.
int MotoreForm::Abilitato(int offset, int caso) {
    if (!Aperto() || !hook_.AbilitaCampo) return 0;
    traccia_.push_back("AbilitaCampo " + std::to_string(offset) + " " + std::to_string(caso));
    return hook_.AbilitaCampo(*this, offset, caso);
}

int MotoreForm::DopoCampo(int offset, int caso) {
    if (!Aperto() || !hook_.DopoCampo) return 0;
    traccia_.push_back("DopoCampo " + std::to_string(offset) + " " + std::to_string(caso));
    return hook_.DopoCampo(*this, offset, caso);
}

// The hook judges a value that is already in the buffer, and a refusal does not put the old one
// back.
EsitoCampo MotoreForm::Dopo(int offset, int caso) {
    return DopoCampo(offset, caso) == 0 ? EsitoCampo::Accettato : EsitoCampo::Rifiutato;
}

EsitoCampo MotoreForm::ImmettiCampo(int offset, int caso, std::string_view byte) {
    if (!Aperto()) return EsitoCampo::NonAperto;
    // The range is checked before any hook runs, so bytes that do not fit leave neither a change
    // nor a trace line.
    if (offset < 0 || offset + static_cast<long>(byte.size()) > LunghezzaRecord())
        return EsitoCampo::ValoreRifiutato;
    if (Abilitato(offset, caso) != 0) return EsitoCampo::Disabilitato;
    // With no bytes given the buffer stays as it is, but both hooks still run.
    if (!byte.empty()) std::memcpy(buffer_.data() + offset, byte.data(), byte.size());
    return Dopo(offset, caso);
}

EsitoCampo MotoreForm::ImmettiCampo(std::string_view nomeCampo, int caso, std::string_view valore) {
    if (!Aperto()) return EsitoCampo::NonAperto;
    const CampoDescrittore* f = Campo(nomeCampo);
    if (!f || f->offset + f->dimensione > LunghezzaRecord()) return EsitoCampo::CampoSconosciuto;
    if (Abilitato(f->offset, caso) != 0) return EsitoCampo::Disabilitato;
    std::string t(valore);
    // cfstore converts the text by the field's type; when it refuses, DopoCampo is not called.
    if (cfstore(t.c_str(), buffer_.data(), f->offset, f->dimensione, f->tipo, f->cifre, f->decimali) != 0)
        return EsitoCampo::ValoreRifiutato;
    return Dopo(f->offset, caso);
}

// ---- save and delete --------------------------------------------------------------------------------

bool MotoreForm::Scrivi(int tipo, char* record, bool esistente) {
    // Does not update the stored flag: each caller does that after a successful write.
    const Risolto& r = risolti_[static_cast<size_t>(tipo)];
    int esito = esistente ? isamrw(r.handle, record) : isamwa(r.handle, record);
    // A record deleted meanwhile is added again.
    if (esito != 0 && esistente && get_iserrno() == isam::RecordAssente) esito = isamwa(r.handle, record);
    if (esito == 0) return true;
    suite::MostraMessaggio("Errore in fase di scrittura dell'archivio \"" + r.nomeArchivio + "\": " +
                               isam::DescrizioneErrore(get_iserrno()),
                           suite::Pulsanti::OK, suite::Icona::Critico, quadro_);
    return false;
}

bool MotoreForm::Elimina(int tipo, const char* record) {
    const Risolto& r = risolti_[static_cast<size_t>(tipo)];
    // A record already gone counts as deleted.
    if (isamdr(r.handle, record) == 0 || get_iserrno() == isam::RecordAssente) return true;
    suite::MostraMessaggio("Errore in fase di cancellazione dall'archivio \"" + r.nomeArchivio + "\": " +
                               isam::DescrizioneErrore(get_iserrno()),
                           suite::Pulsanti::OK, suite::Icona::Critico, quadro_);
    return false;
}

bool MotoreForm::ScriviPrincipale() {
    traccia_.push_back("ScritturaPrincipale");
    if (!Scrivi(tipoPrincipale_, principale_.data(), principaleEsistente_)) return false;
    // From now on the main record is rewritten rather than added.
    principaleEsistente_ = true;
    return true;
}

void MotoreForm::DerivaStati() {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d) return;
    d->ImpostaCompilato(quadro_, -1);
    // The parent is handled in the same way as the quadro, if it names one.
    if (DescrittoreQuadro* q = d->TrovaQuadro(quadro_); q && !q->Keypadre().empty())
        d->ImpostaCompilato(q->Keypadre(), -1);
}

void MotoreForm::Conferma() {
    Dichiarazione* d = Dichiarazione::Corrente();
    if (!d) return;
    DescrittoreQuadro* q = d->TrovaQuadro(quadro_);
    if (!q) return;
    DescrittoreQuadro* padre = q->Keypadre().empty() ? nullptr : d->TrovaQuadro(q->Keypadre());
    // Compared before the flags are set; afterwards the change could no longer be seen.
    const bool cambiato = !q->Stato().Confermato() || (padre && !padre->Stato().Confermato());
    q->Stato().Confermato(true);
    if (padre) padre->Stato().Confermato(true);
    // The save hook's own refresh of the quadro's flags came before: the states are told again.
    if (cambiato) d->AggiornamentoStatoQuadri();
}

// Saves in a fixed order: checks, log, rows, record, then the main record if a prospect is open,
// and last the quadro's states. A refusal by the checks or the log comes before the engine has
// written anything.
EsitoRegistrazione MotoreForm::Registra() {
    if (!Aperto()) return EsitoRegistrazione::NonAperto;
    const bool prospetto = InProspetto();
    // The log is initialised before the check hook, and KelLog_Show judges it afterwards.
    KelLog_Init();
    if (auto prima = prospetto ? hook_.PrimaRegistrazioneProspetto : hook_.PrimaRegistrazione) {
        traccia_.push_back(prospetto ? "PrimaRegistrazioneProspetto" : "PrimaRegistrazione");
        if (prima(*this) != 0) return EsitoRegistrazione::RifiutatoControlli;
    }
    if (hook_.giudicaLog) {
        traccia_.push_back("KelLog_Show");
        if (KelLog_Show(hook_.modoLog) != 0) return EsitoRegistrazione::BloccatoDalLog;
    }
    // The rows first: the save hook's computations read them from their archive.
    std::vector<std::string> vecchie;
    if (R().haRighe) {
        // The former rows are kept so they can be put back if the record cannot be saved.
        vecchie = RigheArchivio();
        std::vector<std::string> nuove;
        for (int n = 1; n <= Righe(); ++n) nuove.push_back(RigaDelBuffer(n));
        if (!SostituisciRighe(nuove)) return EsitoRegistrazione::ErroreScrittura;
    }
    bool scritto = false;
    // When a save hook is set, the engine does not write the record itself and trusts the hook's
    // answer, where 0 means saved.
    if (auto reg = prospetto ? hook_.RegistrazioneProspetto : hook_.Registrazione) {
        traccia_.push_back(prospetto ? "RegistrazioneProspetto" : "Registrazione");
        scritto = reg(*this) == 0;
    } else {
        traccia_.push_back("ScritturaRecord");
        scritto = Scrivi(tipo_, buffer_.data(), esistente_);
    }
    if (!scritto) {
        if (R().haRighe) SostituisciRighe(vecchie);
        return EsitoRegistrazione::ErroreScrittura;
    }
    esistente_ = true;
    if (prospetto) ScriviPrincipale();
    DerivaStati();
    Conferma();
    return EsitoRegistrazione::Salvato;
}

// Deletes the current record and its rows and leaves the form open on a blank one with the same
// key. Any result other than 0 means failure, after which the former rows are written back if
// there were any.
int MotoreForm::Cancella() {
    if (!Aperto()) return -1;
    const bool prospetto = InProspetto();
    // A prospect never stored has nothing to delete: it is only dropped.
    if (prospetto && !esistente_) {
        // Reading it again replaces what was typed with the blank image.
        Leggi(tipo_, numero_);
        return 0;
    }
    std::vector<std::string> vecchie;
    if (R().haRighe && esistente_) {
        vecchie = RigheArchivio();
        if (!SostituisciRighe({})) return -1;
    }
    int r = 0;
    if (auto canc = prospetto ? hook_.CancellazioneProspetto : hook_.Cancellazione) {
        traccia_.push_back(prospetto ? "CancellazioneProspetto" : "Cancellazione");
        r = canc(*this);
        // A hook that cannot tell its failure: the record still stored says it.
        if (r == 0 && prospetto) {
            // The check reads into a copy, through the second handle, so buffer_ is not
            // overwritten while its key is still needed.
            std::string prova = buffer_;
            Pds* set = pds::PdsDelContesto(contesto_);
            const int h = set ? set->SecondoHandle(R().archivio) : -1;
            isamkey(h, 0);
            if (h >= 0 && isamrk(h, prova.data(), 0) == 0) r = -1;
        }
    } else if (esistente_) {
        traccia_.push_back("CancellazioneRecord");
        r = Elimina(tipo_, buffer_.data()) ? 0 : -1;
    }
    if (r != 0) {
        if (!vecchie.empty()) SostituisciRighe(vecchie);
        return r;
    }
    // The main record is written only after the prospect is gone.
    if (prospetto) ScriviPrincipale();
    DerivaStati();
    // The form goes on with a new record of the same key.
    const int tipo = tipo_;
    const int numero = numero_;
    // The size is kept; PosaChiave sets the row count to 0, so the form shows no rows.
    buffer_.assign(buffer_.size(), ' ');
    Vuoto(buffer_);
    PosaChiave(buffer_, tipo, numero);
    esistente_ = false;
    return 0;
}

void MotoreForm::Chiudi() {
    if (!Aperto()) return;
    if (hook_.Chiusura) {
        traccia_.push_back("Chiusura");
        // The hook runs while the context, the environment and the globals are still in place, as
        // it may use them.
        hook_.Chiusura(*this);
    }
    // The globals are given back only if they still point here; a form opened later may have put
    // its own there. This comes before the release, so they do not point at released memory.
    if (lpPds == contesto_) lpPds = pdsPrecedente_;
    if (lpKelWinEnviroment == ambiente_) lpKelWinEnviroment = ambientePrecedente_;
    RilasciaPds(contesto_);
    RilasciaEnv(ambiente_);
    contesto_ = nullptr;
    ambiente_ = nullptr;
    principale_.clear();
    // The former quadro becomes active again only if this one still is.
    if (Dichiarazione* d = Dichiarazione::Corrente(); d && d->QuadroAttivo() == quadro_)
        d->QuadroAttivo(quadroPrecedente_);
}
