// The record file in memory: the collection, newRecord with its header, reading and writing.
#include "isa/engine/tracciato.h"

#include "base/errore.h"
#include "base/release.h"
#include "com/errori_com.h"
#include "isa/engine/modisa.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"
#include "records/records.h"
#include "services/campi_unica.h"
#include "services/servizisuite.h"

namespace m = isa::motore;

namespace {

// Header columns of the lines the library builds.
constexpr int ColTipo = isa::tracciato::ColonnaTipo;
constexpr int ColCodiceFiscale = isa::tracciato::ColonnaCodiceFiscale;
constexpr int LarCodiceFiscale = isa::tracciato::LarghezzaCodiceFiscale;
constexpr int ColModulo = isa::tracciato::ColonnaModulo;
constexpr const char* NumeroModulo = "00000001";
// From here to column 229 the blocks adjoin, each starting where the one before ends: 26 + 48 =
// 74, 74 + 16 = 90, 90 + 6 = 96, and so on up to 169 + 60 = 229. Widening one means moving the
// start of every block after it.
constexpr int ColBianchi = 26, LarBianchi = 48;
constexpr int ColCodiceFiscaleCaf = 74, LarCodiceFiscaleCaf = 16;
constexpr int ColAttivita = 90, LarAttivita = 6;
constexpr int ColAnnoModello = 96, LarAnnoModello = 4;
constexpr int ColFisso = 100;
constexpr const char* ValoreFisso = "01";
constexpr int ColModello = 102, LarModello = 2;
constexpr int ColCodiceIsa = 104, LarCodiceIsa = 5;
constexpr int ColCognome = 109, LarCognome = 30;
constexpr int ColNome = 139, LarNome = 30;
constexpr int ColRagione = 169, LarRagione = 60;
constexpr int ColFineNomi = 229;

std::string Maiuscolo(std::string_view s) { return isa::Maiuscolo(s); }

}  // namespace

namespace isa::tracciato {

// The line is first padded to full length, so a line read short from a file can be written at any
// column. The text is then fitted to its width and cut at the line's end, which makes the
// replacement overwrite characters without ever lengthening the line. A column below 1 or past the
// end leaves the text unwritten.
void Scrivi(std::string& riga, int colonna, std::string_view testo, int larghezza) {
    if (colonna < 1) return;
    const size_t da = static_cast<size_t>(colonna - 1);
    if (riga.size() < static_cast<size_t>(m::LunghezzaRiga)) riga.resize(m::LunghezzaRiga, ' ');
    if (da >= riga.size()) return;
    std::string t(testo);
    if (larghezza >= 0) t.resize(static_cast<size_t>(larghezza), ' ');
    if (t.size() > riga.size() - da) t.resize(riga.size() - da);
    riga.replace(da, t.size(), t);
}

std::string Colonne(const std::string& riga, int colonna, int larghezza) {
    if (colonna < 1 || static_cast<size_t>(colonna - 1) >= riga.size()) return "";
    return riga.substr(static_cast<size_t>(colonna - 1), static_cast<size_t>(larghezza));
}

}  // namespace isa::tracciato

using isa::tracciato::Scrivi;

// ---- collection -----------------------------------------------------------------------------

std::size_t Tracciato::Posizione(std::string_view chiave) const {
    // Both sides are upper-cased, so "testa" finds "Testa" and two keys differing only in case
    // count as the same.
    const std::string k = Maiuscolo(chiave);
    for (std::size_t i = 0; i < righe_.size(); ++i)
        if (Maiuscolo(righe_[i]->sKey) == k) return i;
    return std::string::npos;
}

RecordTrc* Tracciato::Trova(std::string_view chiave) const {
    const std::size_t i = Posizione(chiave);
    // The pointer stays good while lines are added, because the vector moves only the owning
    // pointers and not the lines. It dies with its line, in Remove or LeggiTracciato.
    return i == std::string::npos ? nullptr : righe_[i].get();
}

RecordTrc& Tracciato::Item(std::string_view chiave) const {
    if (RecordTrc* r = Trova(chiave)) return *r;
    throw Errore(com_errori::ArgomentoNonValido, com_errori::TestoArgomentoNonValido);
}

RecordTrc& Tracciato::Item(int posizione) const {
    if (posizione < 1 || posizione > Count())
        throw Errore(com_errori::IndiceFuoriIntervallo, com_errori::TestoIndiceFuoriIntervallo);
    return *righe_[static_cast<std::size_t>(posizione - 1)];
}

void Tracciato::Remove(std::string_view chiave) {
    const std::size_t i = Posizione(chiave);
    if (i == std::string::npos) throw Errore(com_errori::ArgomentoNonValido, com_errori::TestoArgomentoNonValido);
    // Removing the current line leaves no current line; otherwise corrente_ would point at freed
    // memory. The exports then raise an error until SelectRecord or newRecord sets one.
    if (corrente_ == righe_[i].get()) corrente_ = nullptr;
    righe_.erase(righe_.begin() + static_cast<long>(i));
}

// Going through the key reaches the same line, since newRecord refuses a key already taken. The
// view passed on points into the line being destroyed, so the other Remove must not read it after
// the erase.
void Tracciato::Remove(int posizione) { Remove(Item(posizione).sKey); }

// ---- lines ------------------------------------------------------------------------------------

std::string Tracciato::Chiave(const std::string& tipo) {
    // P and S draw on one counter, so a P followed by an S gives S1 and S2. The counters do not go
    // back when a line is removed, so its number is not given out again.
    if (tipo == "P" || tipo == "S") return "S" + std::to_string(++contatoreAnagrafico_);
    if (tipo == "Q") return "Q" + std::to_string(++contatoreDati_);
    if (tipo == "R" || tipo == "X" || tipo == "N") return "X" + std::to_string(++contatoreNote_);
    return tipo;
}

// The argument may be the current line's own Tiporecord, as when an export overflows: that line
// stays where it is in memory while corrente_ moves on to the new one.
void Tracciato::newRecord(const std::string& Tiporecord) {
    auto r = std::make_unique<RecordTrc>();
    r->Tiporecord = Tiporecord;
    r->sKey = Chiave(Tiporecord);
    // Checked before the line is stored, so a refused duplicate leaves the collection and the
    // current line as they were. In practice this concerns kinds that are their own key, such as
    // "Testa".
    if (Trova(r->sKey)) throw Errore(com_errori::ChiaveDuplicata, com_errori::TestoChiaveDuplicata);
    righe_.push_back(std::move(r));
    corrente_ = righe_.back().get();
    // The header comes last because sbScriviTestata works on corrente_.
    if (!senzaTestata_) sbScriviTestata();
}

// Item raises its error before the assignment, so an unknown key keeps the previous selection.
void Tracciato::SelectRecord(std::string_view sKey) { corrente_ = &Item(sKey); }

void Tracciato::sbScriviTestata() {
    RecordTrc& r = *corrente_;
    // The header is built on a copy and stored at the end, so an error on the way leaves the
    // line's text unchanged.
    std::string riga = r.Riga;
    const std::string& tipo = r.Tiporecord;
    // 1. the kind letter
    if (tipo == "P" || tipo == "Q") Scrivi(riga, ColTipo, tipo);
    else if (tipo == "R" || tipo == "X") Scrivi(riga, ColTipo, "R");
    // RecordG must have been called before any line is created outside LeggiTracciato, since every
    // header takes its values from that record.
    if (!recordG_) throw Errore(com_errori::OggettoNonImpostato, com_errori::TestoOggettoNonImpostato);
    Record& g = *recordG_;
    const std::string cf = g.Field("STUCODFISC").Testo();
    // 2. the declarant's master record, read again for every line (the library's current record)
    if (ModStudi::m_sTipoArchivio != "0") ModStudi::fnLeggiDichiarante(cf, ModStudi::m_sTipoArchivio);
    else ModStudi::fnLeggiDichiarante(cf, ModStudi::fnProceduraDichiarante(cf));
    // 3-4. the tax code, or the one the taxpayer's master record gives in its place
    Scrivi(riga, ColCodiceFiscale, cf);
    // The buffer is sized beforehand because the reader fills it in place and the flag and
    // substitute code are then picked out by offset. On a zero result the code already written
    // stays.
    std::string anagrafica(unica::LunghezzaRecord, ' ');
    if (fnLeggiUnicaxKeyW32(-1, cf.c_str(), nullptr, nullptr, anagrafica.data(), 1, anagrafica.size()) != 0 &&
        anagrafica[unica::AUFLAGCF] == unica::UsaCodiceSostitutivo)
        Scrivi(riga, ColCodiceFiscale, anagrafica.substr(unica::AUCODFIATT, LarCodiceFiscale), LarCodiceFiscale);
    // 5-7. The module number, the blanks, the CAF's tax code and the activity code.
    Scrivi(riga, ColModulo, NumeroModulo);
    Scrivi(riga, ColBianchi, "", LarBianchi);
    // With any other archive type columns 74 to 89 are not written here and keep the blanks of a
    // new line.
    if (ModStudi::m_sTipoArchivio == "0")
        Scrivi(riga, ColCodiceFiscaleCaf, g.Field("STUCODFISCAF").Testo(), LarCodiceFiscaleCaf);
    Scrivi(riga, ColAttivita, g.Field("STUCODATT").Testo(), LarAttivita);
    // 8. the model year is always the release's
    g.Field("STDANNOMODELLO").SetValue(rilascio::AnnoDichiarazione);
    // The year is read back from the field just set, so the caller's record also carries the
    // release year afterwards.
    Scrivi(riga, ColAnnoModello, isa::Pulito(g.Field("STDANNOMODELLO").Testo()), LarAnnoModello);
    // 9-10. The fixed value, the return's model and the ISA code.
    Scrivi(riga, ColFisso, ValoreFisso);
    std::string modello = isa::Pulito(g.Field("STUMODDICH").Testo());
    // Zeros go in front: "1" becomes "01" and an empty value "00".
    if (modello.size() < 2) modello.insert(0, 2 - modello.size(), '0');
    Scrivi(riga, ColModello, modello, LarModello);
    Scrivi(riga, ColCodiceIsa, g.Field("STUCODSTUDIO").Testo(), LarCodiceIsa);
    // 11-12. names are cut to their columns
    if (tipo == "P" || tipo == "S") {
        Scrivi(riga, ColCognome, g.Field("STDCOGNOME").Testo(), LarCognome);
        Scrivi(riga, ColNome, g.Field("STDNOME").Testo(), LarNome);
        Scrivi(riga, ColRagione, g.Field("STDRAGSOC").Testo(), LarRagione);
        // The blanks run over 1898 - 229 = 1669 characters, columns 229 to 1897, and stop just
        // short of the closing "A".
        Scrivi(riga, ColFineNomi, "", m::LunghezzaRiga - ColFineNomi);
    } else if (tipo == "Q" && telematico_ && !isa::Pulito(g.Field("STUCALCOLATO").Testo()).empty()) {
        Scrivi(riga, m::ColonnaVersione, g.Field("VERSIONEMOTORE").Testo(), m::LarghezzaVersione);
    }
    Scrivi(riga, m::LunghezzaRiga, "A");
    r.Riga = riga;
}

// ---- files ------------------------------------------------------------------------------------

void Tracciato::LeggiTracciato(const std::string& FileName) {
    // The lines read already carry their header, so newRecord must not build one, nor need a
    // RecordG. The guard below clears the flag on every way out, errors included.
    senzaTestata_ = true;
    corrente_ = nullptr;
    // The old lines go before the file is opened, so a failed opening leaves the collection empty.
    righe_.clear();
    contatoreAnagrafico_ = contatoreDati_ = contatoreNote_ = 0;
    struct Fine {
        bool& flag;
        ~Fine() { flag = false; }
    } fine{senzaTestata_};
    auto f = ModIsa::fnApriFile(FileName, "INPUT");
    if (!f) throw Errore(52, "Nome o numero di file non valido");
    std::string riga;
    while (f->LeggiRiga(riga)) {
        if (riga.empty()) continue;
        // The first character decides the kind: "0" gives "Testa", "9" gives "Coda", and a line
        // starting with R gets kind R and a key such as X1.
        const std::string tipo = riga[0] == '0' ? "Testa" : riga[0] == '9' ? "Coda" : std::string(1, riga[0]);
        newRecord(tipo);
        // The text replaces the blank line as read, at its own length. TrcPos stays at the start
        // of the elements, whatever the line already holds.
        corrente_->Riga = riga;
    }
    f->Chiudi();
}

void Tracciato::Serialize(const std::string& FileName) const {
    // Lines are added after whatever the file already contains, in creation order.
    auto f = ModIsa::fnApriFile(FileName, "Append");
    if (!f) throw Errore(52, "Nome o numero di file non valido");
    for (const auto& r : righe_) f->ScriviRiga(r->Riga);
    if (!f->Chiudi()) throw Errore(75, "Errore di accesso al percorso/file: " + FileName);
}
