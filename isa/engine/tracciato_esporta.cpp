// Export of sheet fields into the record file: elements, fixed-position fields, line overflow.
#include <cctype>

#include "base/errore.h"
#include "com/errori_com.h"
#include "isa/engine/codifica.h"
#include "isa/engine/tracciato.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"
#include "kelisa23lib/layoutisa.h"
#include "records/records.h"
#include "services/messaggi.h"

namespace m = isa::motore;
namespace cod = isa::codifica;
using isa::tracciato::Scrivi;

namespace {

constexpr const char* ValoreFlag = "                 1";  // 17 blanks and "1"
constexpr int LunghezzaNU2D2 = 5;
constexpr const char* TitoloEsportazione = "Attenzione!!!";

// An empty text is not numeric, and a sign, blank or decimal point also makes it false. The cast
// is needed because isdigit is undefined for negative char values.
bool Numerico(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Row and column of a field name: characters 4-6 and 7-8 when the name is numeric from its 4th
// character, or from its 2nd; else -1 and -1.
std::pair<int, int> RigaColonna(const std::string& nome) {
    const bool numerico = (nome.size() > 3 && Numerico(std::string_view(nome).substr(3))) ||
                          (nome.size() > 1 && Numerico(std::string_view(nome).substr(1)));
    // "IDF00103" gives row 1 ("001") and column 3 ("03"). The length test makes sure both pieces
    // are complete before they are converted.
    if (!numerico || nome.size() < 8) return {-1, -1};
    return {std::stoi(nome.substr(3, 3)), std::stoi(nome.substr(6, 2))};
}

// The value of a record field as a decimal text: amounts exactly, integers, texts as they stand
// ("X" of a one-character text field read as 1).
std::string TestoNumerico(::Field& f) {
    const std::string t = f.Testo();
    if (f.Tipo() == TipoTesto && f.Length() == 1 && t == "X") return "1";
    return t;
}

// A text that cannot be read as a number raises a type mismatch, which passes through Esporta to
// its caller.
cod::Numero NumeroDi(::Field& f) {
    auto n = cod::LeggiNumero(TestoNumerico(f));
    if (!n) throw Errore(com_errori::TipoNonCorrispondente, com_errori::TestoTipoNonCorrispondente);
    return *n;
}

// A value that does not fit its columns is refused in the open, not laid over the next element.
void Rifiuta(const CampoIsa& campo, const std::string& valore) {
    // This only tells the user and comes back. Callers return at once, before writing, so the line
    // and TrcPos are untouched and the next field can still be exported.
    suite::MostraMessaggio("Il valore del campo " + campo.Macro + " (\"" + isa::Pulito(valore) +
                               "\") non può essere scritto nel tracciato del motore di calcolo ISA: il campo non è esportato.",
                           suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloEsportazione);
}

}  // namespace

int Tracciato::Limite() const {
    return corrente_ && corrente_->Tiporecord == "Q" && telematico_ ? m::LimiteTelematico : m::LunghezzaRiga;
}

// TrcPos is the 1-based column of the next element. An element may start only if it ends at least
// one column before the limit, so on a full-length line it reaches 1897 at most and the "A" in
// 1898 survives. The current line must be set.
bool Tracciato::Piena() const { return Limite() - corrente_->TrcPos < m::LarghezzaElemento; }

void Tracciato::ProssimaSeServe() {
    // The continuation line has the same kind, its own key and header, and becomes the current
    // one. As this runs after each write, the next element finds room already made.
    if (Piena()) newRecord(corrente_->Tiporecord);
}

void Tracciato::Esporta(CampoIsa& campo, Record& record) {
    if (!corrente_) throw Errore(com_errori::OggettoNonImpostato, com_errori::TestoOggettoNonImpostato);
    const std::string nome = campo.Macro;
    const auto [riga, colonna] = RigaColonna(nome);

    // 2. a field the record lacks
    if (!ModStudi::fnEsisteCampo(&record, nome)) {
        // A name without row and column has row -1, so it is skipped here like any nonzero row.
        // Only row 0, as in "IDF00003", goes on to the failing access below.
        if (riga != 0) {
            if (ModStudi::fnModalitaInterna() && isa::Maiuscolo(nome) != "STDTIPOREDDITO")
                suite::MostraMessaggio("Il campo " + nome + " non è presente sul tracciato record!", suite::Pulsanti::OK,
                                       suite::Icona::Esclamazione, TitoloEsportazione);
            return;
        }
        record.Field(nome);  // fails: the error goes to the caller
    }
    ::Field& f = record.Field(nome);
    // A code made only of digits is a column of the line; any other is the code of an element
    // placed at TrcPos.
    const bool posizioneFissa = Numerico(isa::Pulito(campo.Codice));
    // An empty field yields no element, but one with a fixed column still goes through the write
    // below.
    if (f.IsEmpty() && !posizioneFissa) return;
    const bool numerico = campo.TipoDato == "N";

    // 4. a field written at its column
    if (posizioneFissa) {
        const int c = std::stoi(isa::Pulito(campo.Codice));
        if (!numerico) {
            // A text longer than its columns is cut there (the notes of an R line end at 1876).
            std::string t = f.Testo();
            if (campo.Lunghezza > 0 && t.size() > static_cast<size_t>(campo.Lunghezza))
                t.resize(static_cast<size_t>(campo.Lunghezza));
            // The width stops at column 1897 to spare the closing "A": from column 1800 at most 98
            // characters are written. A shorter text leaves the columns after it as they were.
            Scrivi(corrente_->Riga, c, t, std::min<int>(static_cast<int>(t.size()), m::LunghezzaRiga - c));
        } else {
            std::string t = TestoNumerico(f);
            // The EURO field goes out as 1 whatever the record holds.
            if (isa::Maiuscolo(nome) == "EURO") t = "1";
            auto v = cod::PosizioneFissa(t, campo.Lunghezza, f.Tipo() == TipoTesto ? 0 : f.Decimali());
            if (!v) return Rifiuta(campo, t);
            Scrivi(corrente_->Riga, c, *v);
        }
        // A fixed write does not move TrcPos, so a new line starts here only if the current one
        // had no room left already.
        ProssimaSeServe();
        return;
    }

    // 5. the IDF fields by their column
    std::string codice = (campo.Codice + std::string(m::LarghezzaCodice, ' ')).substr(0, m::LarghezzaCodice);
    // Code and value are laid side by side, then TrcPos moves on by a whole element. The current
    // line is looked up at each call, so after an overflow the next element lands on the new line.
    auto elemento = [this](const std::string& cod8, const std::string& valore) {
        Scrivi(corrente_->Riga, corrente_->TrcPos, cod8, m::LarghezzaCodice);
        Scrivi(corrente_->Riga, corrente_->TrcPos + m::LarghezzaCodice, valore, m::LarghezzaValore);
        corrente_->TrcPos = static_cast<std::int16_t>(corrente_->TrcPos + m::LarghezzaElemento);
    };
    if (isa::Maiuscolo(nome).rfind("IDF", 0) == 0) {
        if (colonna == 0) {
            // Column 0 is a plain flag: it is exported only when set, and nothing is written for
            // any other value.
            if (f.Testo() == "1") {
                elemento(codice, ValoreFlag);
                ProssimaSeServe();
            }
            return;
        }
        if (colonna == 2) return;
        if (colonna == 3) {
            if (isa::Pulito(f.Testo()).empty() || f.IsEmpty()) return;
            // A filled column 3 makes two elements: first a flag under the code with its eighth
            // character set to 2, so IDF00103 would become IDF00102, then its own value through
            // the ordinary path below. The check for room in between lets the two fall on
            // different lines.
            elemento(codice.substr(0, 7) + "2", ValoreFlag);
            ProssimaSeServe();
        }
    }

    // 6. an ordinary element
    if (campo.Tipo == "CB" && (f.Testo() == " " || f.Testo().empty() || f.Testo() == "0")) return;
    if (f.IsEmpty()) return;
    std::optional<std::string> valore;
    if (!numerico) {
        valore = cod::ValoreTesto(campo.Tipo, f.Testo());
    } else {
        const cod::Numero n = NumeroDi(f);
        // A zero held in a text field is left out, while a zero in a numeric field is exported.
        if (f.Tipo() == TipoTesto && cod::Zero(n)) return;
        // The length is changed in the caller's campo and stays changed after the call.
        if (campo.Tipo == "NU2D2") campo.Lunghezza = LunghezzaNU2D2;
        // The message is only a notice: the negative value still goes on to be formatted.
        if (n.negativo && !cod::Zero(n) && !campo.Negativo && ModStudi::fnModalitaInterna())
            suite::MostraMessaggio("Errore durante l'esportazione su tracciato: Campo Negativo non previsto - " + nome);
        valore = cod::ValoreNumerico(n, campo.Lunghezza, campo.Interi, campo.Decimali, campo.Larghezza);
    }
    if (!valore) return Rifiuta(campo, f.Testo());
    elemento(codice, *valore);
    ProssimaSeServe();
}

bool Tracciato::EsportaCalcolo(std::string_view buffer) {
    if (!corrente_) throw Errore(com_errori::OggettoNonImpostato, com_errori::TestoOggettoNonImpostato);
    // This measures against the full line even for telematic Q lines, unlike Piena, which uses
    // Limite.
    auto piena = [this] { return m::LunghezzaRiga - corrente_->TrcPos < m::LarghezzaElemento; };
    if (piena()) newRecord(corrente_->Tiporecord);
    constexpr size_t Elemento = m::LarghezzaElemento;
    // The last piece may be one character short, and Scrivi pads it. With elements of width W, a
    // buffer of 2W - 1 characters gives two elements and one of 2W - 2 gives one.
    for (size_t inizio = 0; buffer.size() >= inizio + Elemento - 1; inizio += Elemento) {
        const std::string pezzo(buffer.substr(inizio, Elemento));
        // The first blank piece ends the buffer; anything after it is not read.
        if (isa::Pulito(pezzo).empty()) break;
        Scrivi(corrente_->Riga, corrente_->TrcPos, pezzo, static_cast<int>(Elemento));
        corrente_->TrcPos = static_cast<std::int16_t>(corrente_->TrcPos + m::LarghezzaElemento);
        if (piena()) newRecord(corrente_->Tiporecord);
    }
    return true;
}
