// The sheet's field access, change tracking, record handlers and layout queries.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/errore.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/window/modstudi.h"

namespace {

// The value of a field as a variant of the system: text, integer or number.
Variante DaValore(const Valore& v) {
    // Widened to long long so that the variant comes out as its integer type and GenereDi classes
    // it as Intero.
    if (v.IsIntero()) return Variante(static_cast<long long>(v.Intero()));
    if (v.IsNumero()) return Variante(v.Numero());
    return Variante(v.Testo());
}

// A numeric text, with "." or "," as decimal point; false when it is not one.
bool Numerico(const std::string& t, double& valore) {
    // On a false return valore is left untouched, so a caller may use it only after true.
    std::string s = scheda::Pulito(t);
    if (s.empty()) return false;
    size_t i = 0, cifre = 0, separatori = 0;
    if (s[0] == '+' || s[0] == '-') ++i;
    // One separator at most is accepted and turned into ".", which strtod reads in the "C" locale.
    // "-12,5" gives -12.5 and ",5" gives 0.5, while "1.234,5" is refused at its second separator.
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) ++cifre;
        else if ((s[i] == ',' || s[i] == '.') && ++separatori == 1) s[i] = '.';
        else return false;
    }
    // Refuses a text made of a sign or a separator alone, such as "-" or ",".
    if (cifre == 0) return false;
    valore = std::strtod(s.c_str(), nullptr);
    return true;
}

// A common scale for Variante and Valore, so that SetFieldValue can compare what it is given with
// what the field holds. Altro arises only from a Variante, for types other than text, integer and
// double.
enum class Genere { Testo, Intero, Numero, Altro };

Genere GenereDi(const Variante& v) {
    switch (v.tipo()) {
        case Variante::Tipo::Testo: return Genere::Testo;
        case Variante::Tipo::Intero: return Genere::Intero;
        case Variante::Tipo::Doppio: return Genere::Numero;
        default: return Genere::Altro;
    }
}

Genere GenereDi(const Valore& v) {
    if (v.IsIntero()) return Genere::Intero;
    if (v.IsNumero()) return Genere::Numero;
    return Genere::Testo;
}

// The field types of the layout that hold data of a unit.
bool TipoDiDati(const std::string& t) {
    // The match is exact and case-sensitive; isUnitàCompilata ignores fields of types not listed
    // here.
    for (const char* x : {"CAT", "PR", "NU11", "VAL11", "PC", "CB", "NU2", "NU4"})
        if (t == x) return true;
    return false;
}

}  // namespace

// ---- field access ------------------------------------------------------------------------

bool cSchedaISA::SetFieldValue(std::string_view Tiporecord, std::string_view Macro, const Variante& Value) {
    // A missing set or record travels on as a null pointer, and the field reference is taken only
    // once fnEsisteCampo has said yes.
    Record* r = m_RecordS ? m_RecordS->Trova(Tiporecord) : nullptr;
    if (!ModStudi::fnEsisteCampo(r, Macro)) return false;
    ::Field& f = r->Field(Macro);
    // A text field takes the text form of the value, whatever type the variant has.
    if (f.Tipo() == TipoTesto) return f.SetValue(Value.Testo());
    const Genere g = GenereDi(Value);
    // A value the record layer refuses (it does not fit the field) is reported, not taken for
    // written.
    if (g == GenereDi(f.Value()) && g != Genere::Altro) {
        if (g == Genere::Intero) return f.SetValue(static_cast<long long>(Value.Intero()));
        if (g == Genere::Numero) return f.SetValue(Value.Doppio());
        return f.SetValue(Value.Testo());
    }
    // Here the kinds differ: a non-text value, for example a double for a field that holds an
    // integer, is handed over as text and the field does the conversion.
    if (g != Genere::Testo) return f.SetValue(Value.Testo());
    double d = 0;
    // Text for a field of another kind must parse as a number: "12,5" is written as 12.5. An empty
    // text does not parse, so it returns false and the field keeps its content.
    if (!Numerico(Value.Testo(), d)) return false;
    return f.SetValue(d);
}

// Reads a field with its name trimmed and upper-cased first. An empty variant means that the
// record or the field does not exist or, for the numeric texts of "C", that no result is there.
Variante cSchedaISA::GetFieldValue(std::string_view Tiporecord, std::string_view Macro) const {
    const std::string nome = scheda::Maiuscolo(scheda::Pulito(Macro));
    Record* r = m_RecordS ? m_RecordS->Trova(Tiporecord) : nullptr;
    if (!ModStudi::fnEsisteCampo(r, nome)) return Variante();
    ::Field& f = r->Field(nome);
    if (scheda::Maiuscolo(Tiporecord) != "C") return DaValore(f.Value());
    // The engine numbers of the results are 18-character texts.
    constexpr int LunghezzaNumeroMotore = 18;
    // Only 18-character text fields of "C" go through the number conversion below; its other
    // fields keep their own type.
    if (f.Tipo() != TipoTesto || f.Length() != LunghezzaNumeroMotore) return DaValore(f.Value());
    // Empty is kept apart from zero: a result not present gives an empty variant, not 0.
    if (f.IsEmpty()) return Variante();
    double d = 0;
    if (!Numerico(f.Testo(), d)) throw Errore(13, "Tipo non corrispondente: " + nome + " = \"" + f.Testo() + "\"");
    return Variante(d);
}

bool cSchedaISA::SomeThingChanged() const {
    if (!m_RecordS || m_RecordS->Count() == 0) return false;
    // The same five record codes are used by the setter below and by Snapshot; a new record type
    // has to be added in all three places.
    for (const char* k : {"G", "E", "C", "N", "EC"})
        if (Record* r = m_RecordS->Trova(k); r && r->Changed()) return true;
    return false;
}

void cSchedaISA::SomeThingChanged(bool v) {
    if (!m_RecordS) return;
    for (const char* k : {"G", "E", "C", "N", "EC"})
        if (Record* r = m_RecordS->Trova(k)) r->setChanged(v);
}

// Maps a record code, in any case, to the saved copy of that record's buffer. The pointer refers
// to a member of the sheet, so it must not outlive it; null marks an unknown code, which the
// callers turn into "" or false.
const std::string* cSchedaISA::Snapshot(std::string_view t) const {
    const std::string k = scheda::Maiuscolo(t);
    if (k == "G") return &m_BufferG;
    if (k == "E") return &m_BufferE;
    if (k == "C") return &m_BufferC;
    if (k == "N") return &m_BufferN;
    if (k == "EC") return &m_BufferEC;
    return nullptr;
}

std::string cSchedaISA::GetBufferVario(std::string_view Tiporecord) const {
    const std::string* s = Snapshot(Tiporecord);
    return s ? *s : "";
}

bool cSchedaISA::IsBufferVariato(std::string_view Tiporecord) const {
    const std::string* s = Snapshot(Tiporecord);
    Record* r = m_RecordS ? m_RecordS->Trova(Tiporecord) : nullptr;
    // Compares content with the snapshot and ignores the Changed flag, so a field edited and then
    // put back counts as unvaried.
    return s && r && r->buffer() != *s;
}

bool cSchedaISA::IsVariato(std::string_view Tiporecord, std::string_view MacroCampo) const {
    const std::string* s = Snapshot(Tiporecord);
    Record* r = m_RecordS ? m_RecordS->Trova(Tiporecord) : nullptr;
    if (!s || !r) return false;
    // Without a field name the question is about the whole record, as in IsBufferVariato.
    if (MacroCampo.empty()) return r->buffer() != *s;
    if (!ModStudi::fnEsisteCampo(r, MacroCampo)) return false;
    const ::Field& f = r->Field(MacroCampo);
    // Cuts the field's bytes out of a buffer: Start 10 and Length 5 take positions 10 to 14. A
    // buffer that ends before the field gives an empty text, since substr would throw for a start
    // beyond the end; an empty snapshot thus differs from a filled record.
    auto tratto = [&](const std::string& b) {
        if (static_cast<size_t>(f.Start()) >= b.size()) return std::string();
        return b.substr(static_cast<size_t>(f.Start()), static_cast<size_t>(f.Length()));
    };
    return tratto(r->buffer()) != tratto(*s);
}

// ---- record handlers -------------------------------------------------------------------------

void cSchedaISA::oRecordG_FieldChange(Field& campo) {
    // While the sheet is loading, a written field is no user change: the flag is taken back and
    // nothing is recalculated or announced. The other record handlers start in the same way.
    Record& g = G();
    if (m_bCaricamento) {
        g.setChanged(false);
        return;
    }
    const std::string nome = scheda::Maiuscolo(campo.Name());
    if (nome == "FLAGMULTI") {
        // Any value but "1" empties the dependent activity fields; "1" starts them off with the
        // sheet's own STUCODSTUDIO as entry 0.
        if (campo.Testo() != "1") {
            for (const char* n : {"STUCODSTUDIO0", "RICAVISTU0", "STUCODATT1", "RICAVISTU1", "RICAVIAGGIFISSI", "RICAVIALTREATT"})
                if (ModStudi::fnEsisteCampo(&g, n)) g.Field(n).SetValue("");
        } else if (ModStudi::fnEsisteCampo(&g, "STUCODSTUDIO0")) {
            g.Field("STUCODSTUDIO0").SetValue(g.Field("STUCODSTUDIO").Testo());
        }
    }
    // A change to a calculated sheet makes its results stale. The three bookkeeping fields are
    // left out because NEEDCALCOLO is itself a field of "G": reacting to it would have this
    // handler answer its own write.
    if (nome != "NEEDCALCOLO" && nome != "STUCALCOLATO" && nome != "STUCALCFILENAME" && SchedaCalcolata())
        g.Field("NEEDCALCOLO").SetValue("1");
    FieldChange(std::string("G"), campo.Name());
}

void cSchedaISA::oRecordE_FieldChange(Field& campo) {
    if (m_bCaricamento) {
        m_RecordS->Item("E").setChanged(false);
        return;
    }
    // Fields whose name starts with GROUPDEF neither ask for a new calculation nor are announced.
    if (scheda::Maiuscolo(campo.Name()).rfind("GROUPDEF", 0) == 0) return;
    if (SchedaCalcolata()) G().Field("NEEDCALCOLO").SetValue("1");
    FieldChange(std::string("E"), campo.Name());
}

void cSchedaISA::oRecordC_FieldChange(Field& campo) {
    if (m_bCaricamento) {
        m_RecordS->Item("C").setChanged(false);
        return;
    }
    if (SchedaCalcolata()) G().Field("NEEDCALCOLO").SetValue("1");
    FieldChange(std::string("C"), campo.Name());
}

void cSchedaISA::oRecordEC_FieldChange(Field& campo) {
    Record& ec = m_RecordS->Item("EC");
    if (m_bCaricamento) {
        ec.setChanged(false);
        return;
    }
    const std::string nome = scheda::Maiuscolo(campo.Name());
    // F0102902 decides which amounts sbMappaQuadro copies, so the business quadro is carried over
    // again. This comes before the totals, which add up the copied fields.
    if (nome == "F0102902" || nome == "F0102901") QuadroImpresaFieldChanged(QuadroImpresa(), nullptr, "");
    sbCalcolaTotaliContabili();
    if (SchedaCalcolata()) {
        // STDPROSPRETOTAL is the one field of "EC" whose change does not ask for a new
        // calculation.
        if (nome != "STDPROSPRETOTAL") {
            FieldChange(std::string("G"), std::string("NEEDCALCOLO"));
            G().Field("NEEDCALCOLO").SetValue("1");
        } else {
            ec.setChanged(false);
        }
    }
    FieldChange(std::string("EC"), campo.Name());
}

void cSchedaISA::oRecordN_FieldChange(Field& campo) {
    if (m_bCaricamento) {
        m_RecordS->Item("N").setChanged(false);
        return;
    }
    // Unlike the other records, "N" never sets NEEDCALCOLO.
    FieldChange(std::string("N"), campo.Name());
}

// ---- layout queries -------------------------------------------------------------------------

CampoIsa* cSchedaISA::fnCercaCampoLST(std::string_view macro) const {
    return fnCercaCampoPannelli(m_LST ? &m_LST->Pannelli() : nullptr, macro);
}

// Looks a field up by its macro, then in a second way that depends on the first letter: a name not
// starting with "Y" is tried again with "CC" added, so "A01" becomes "A01CC", while a "Y" name is
// compared with the Codice of the fields in panel "Y0".
CampoIsa* cSchedaISA::GetLSTField(std::string_view sMacro) const {
    if (CampoIsa* c = fnCercaCampoLST(sMacro)) return c;
    if (sMacro.empty() || sMacro[0] != 'Y') return fnCercaCampoLST(std::string(sMacro) + "CC");
    PannelloIsa* y0 = m_LST ? m_LST->Pannelli().Trova("Y0") : nullptr;
    if (!y0) return nullptr;
    for (const auto& c : y0->Campi)
        if (c->Codice == sMacro) return c.get();
    return nullptr;
}

// A unit counts as filled in as soon as one of its data fields has content in the record. Fields
// that are not data, or that the record lacks, are passed over.
bool cSchedaISA::isUnitàCompilata(const PannelloIsa* pannello) const {
    if (!pannello || !m_RecordS) return false;
    for (const auto& c : pannello->Campi) {
        if (!c->Dati() || !TipoDiDati(c->Tipo)) continue;
        Record* r = m_RecordS->Trova(c->Tiporecord);
        if (ModStudi::fnEsisteCampo(r, c->Macro) && !r->Field(c->Macro).IsEmpty()) return true;
    }
    return false;
}

// Counts the filled units among the repeated panels under a key; an unknown key, or a panel
// without repeated units, gives 0.
std::int16_t cSchedaISA::UnitaCompilate(std::string_view KeyPannello) const {
    PannelloIsa* p = m_LST ? m_LST->Pannelli().Trova(KeyPannello) : nullptr;
    if (!p || p->PannelliMul.empty()) return 0;
    std::int16_t n = 0;
    for (const auto& u : p->PannelliMul)
        if (isUnitàCompilata(u.get())) ++n;
    return n;
}
