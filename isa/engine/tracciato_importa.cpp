// Import of one sheet field out of a record file: by element code, or from a fixed column.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/errore.h"
#include "com/errori_com.h"
#include "isa/engine/codifica.h"
#include "isa/engine/tracciato.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"
#include "kelisa23lib/layoutisa.h"
#include "records/records.h"

namespace m = isa::motore;
namespace cod = isa::codifica;

namespace {

constexpr int LunghezzaTestoMotore = 18;

// Importa picks one of its two ways with this test: a code of digits alone, such as 125, is a
// column number, and other codes are searched for in the lines.
bool SoloCifre(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool Bianco(std::string_view s) { return isa::Pulito(s).empty(); }

// A whole number for an integer field, halves to even as the system converts; a text that is
// not a number is a type mismatch.
long long Intero(std::string_view s) {
    auto n = cod::LeggiNumero(s);
    if (!n) throw Errore(com_errori::TipoNonCorrispondente, com_errori::TestoTipoNonCorrispondente);
    // llrint follows the current rounding mode, by default to even: 2.5 gives 2 and 3.5 gives 4.
    // Going through a double keeps whole numbers exact up to 2^53.
    return std::llrint(std::strtod(cod::TestoPunto(*n).c_str(), nullptr));
}

cod::Numero Numero(std::string_view s) {
    auto n = cod::LeggiNumero(s);
    if (!n) throw Errore(com_errori::TipoNonCorrispondente, com_errori::TestoTipoNonCorrispondente);
    return *n;
}

void ScriviNumero(::Field& f, const cod::Numero& n) {
    if (f.Tipo() == TipoTesto) f.SetValue(cod::TestoVirgola(n));
    else f.SetValue(cod::TestoPunto(n));
}

// Implied decimals: the stored value divided by ten to the field's decimals.
void DecimaliImpliciti(::Field& f) {
    const int d = f.Decimali();
    if (d <= 0 || f.Tipo() == TipoTesto) return;
    auto n = cod::LeggiNumero(f.Testo());
    if (!n) return;
    std::string cifre = n->interi + n->decimali;
    const size_t decimaliPrima = n->decimali.size();
    const size_t totali = decimaliPrima + static_cast<size_t>(d);
    // Pads on the left so that at least one digit stays before the point. With d = 2 a stored 5
    // becomes 005 and then 0.05, while 12345 needs no padding and gives 123.45.
    if (cifre.size() <= totali) cifre.insert(0, totali - cifre.size() + 1, '0');
    cod::Numero r;
    r.negativo = n->negativo;
    r.interi = cifre.substr(0, cifre.size() - totali);
    r.decimali = cifre.substr(cifre.size() - totali);
    const size_t p = r.interi.find_first_not_of('0');
    r.interi = p == std::string::npos ? "0" : r.interi.substr(p);
    f.SetValue(cod::TestoPunto(cod::Arrotonda(r, d)));
}

}  // namespace

void Tracciato::Importa(const CampoIsa& campo, Record& record) {
    const std::string codice = isa::Pulito(campo.Codice);
    if (codice.empty() || !ModStudi::fnEsisteCampo(&record, campo.Macro)) return;
    ::Field& f = record.Field(campo.Macro);
    const std::string nome = isa::Maiuscolo(campo.Macro);
    const bool numerico = campo.TipoDato == "N";
    // A column is read from the line held in corrente_, which the search by element code sets, so
    // the coded field has to be imported before the column fields of its line.
    const bool posizioneFissa = SoloCifre(codice);

    if (posizioneFissa) {
        // 2. the L characters at the column of the current line
        if (!corrente_) return;
        const std::string t = isa::tracciato::Colonne(corrente_->Riga, std::stoi(codice), campo.Lunghezza);
        // A blank text leaves an integer field as it was; it must not reach Intero, which throws
        // on a text it cannot read as a number.
        if (numerico && (f.Tipo() == TipoIntero || f.Tipo() == TipoLungo)) {
            if (!Bianco(t)) f.SetValue(Intero(t));
        } else if (numerico && (f.Tipo() == TipoImporto || f.Tipo() == 7)) {
            f.SetValue(cod::CifreIniziali(t));
        } else {
            f.SetValue(isa::Pulito(t));
        }
        DecimaliImpliciti(f);
        // This name ends in CO, so without the return the last step would take the field for a
        // municipality.
        if (nome == "VERSIONEGERICO") return;
    } else {
        // 3. the first line that holds the code anywhere; it counts only on the element grid
        corrente_ = nullptr;
        size_t trovato = std::string::npos;
        // corrente_ stays on the line found even when the grid test below rejects the hit, so
        // later column fields read from that line.
        for (const auto& r : righe_) {
            const size_t p = r->Riga.find(codice);
            if (p == std::string::npos) continue;
            corrente_ = r.get();
            trovato = p;
            break;
        }
        if (!corrente_) return;
        const size_t inizio = m::InizioElementi - 1;
        // The lower bound is tested first because the unsigned subtraction would wrap. Accepted
        // offsets are inizio, inizio + LarghezzaElemento, and so on.
        if (trovato < inizio || (trovato - inizio) % m::LarghezzaElemento != 0) return;
        const std::string v = isa::tracciato::Colonne(corrente_->Riga, static_cast<int>(trovato) + 1 + m::LarghezzaCodice,
                                                      m::LarghezzaValore);
        const bool testo = f.Tipo() == TipoTesto;
        const bool importo = f.Tipo() == TipoImporto || f.Tipo() == 7;
        // The layout's decimals decide before the data type does. The count itself is not used: a
        // value with one or four layout decimals is rounded to two as well.
        if (campo.Decimali > 0 && !testo) {
            ScriviNumero(f, cod::Arrotonda(Numero(v), 2));
        } else if (campo.Decimali > 0) {
            f.SetValue(isa::Pulito(v));
        } else if (numerico && (f.Tipo() == TipoIntero || f.Tipo() == TipoLungo)) {
            if (!Bianco(v)) f.SetValue(Intero(v));
        } else if (numerico && importo && f.Decimali() == 0) {
            f.SetValue(cod::CifreIniziali(v));
        } else if (numerico && importo) {
            ScriviNumero(f, Numero(v));
        } else if (numerico && testo && nome == "IFU00101") {
            f.SetValue(cod::TestoVirgola(Numero(v)));
        } else if (numerico && testo) {
            f.SetValue(isa::Pulito(v));
        } else if (nome.rfind("I", 0) == 0 && testo && f.Length() == LunghezzaTestoMotore) {
            f.SetValue(v);
        } else if (isa::Maiuscolo(campo.Tipo).rfind("CBN", 0) == 0 && testo && f.Length() == 1) {
            f.SetValue(Bianco(v) ? std::string("0") : cod::TestoVirgola(Numero(v)));
        } else {
            f.SetValue(isa::Pulito(v));
        }
    }

    // 4. the municipality fields that go with a municipality
    if (nome.size() < 2) return;
    // The two letters are compared in upper case, but the prefix is cut from the macro as the
    // layout spells it. The size test above keeps both cuts in range.
    const std::string coda = nome.substr(nome.size() - 2);
    const std::string prefisso = campo.Macro.substr(0, campo.Macro.size() - 2);
    if (!posizioneFissa) {
        if (coda == "CC") ModStudi::fnValidaComune(prefisso, record, "CC", false);
        else if (coda == "CO" && campo.Tipo != "VALC18") ModStudi::fnValidaComune(prefisso, record, "CO", false);
    } else {
        if (coda == "CC" && campo.Tipo == "CAT") ModStudi::fnValidaComune(prefisso, record, "CC", false);
        else if (coda == "CO") ModStudi::fnValidaComune(prefisso, record, "CO", false);
    }
}
