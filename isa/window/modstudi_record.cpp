// The helper module: record layouts and keys, and the sheet layout's values into the records.
#include <cctype>
#include <cmath>

#include "isa/sheet/collezione.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"

namespace ModStudi {

double ValTesto(std::string_view s);  // modstudi.cpp

namespace {

// The key is the first 50 characters of a record's buffer; every key copy in this file moves
// exactly that span.
constexpr size_t LunghezzaChiaveRecord = 50;

// Always gives 50 characters: a shorter buffer is padded with blanks, so the key can replace
// another one without shifting what follows.
std::string Chiave(const Record& r) {
    std::string k = r.buffer().substr(0, LunghezzaChiaveRecord);
    k.resize(LunghezzaChiaveRecord, ' ');
    return k;
}

// Overwrites only the first 50 characters and keeps the rest. A shorter buffer is first widened
// with blanks, so replace finds the whole span.
void SostituisciChiave(Record& destinazione, const std::string& chiave) {
    std::string b = destinazione.buffer();
    if (b.size() < LunghezzaChiaveRecord) b.resize(LunghezzaChiaveRecord, ' ');
    b.replace(0, LunghezzaChiaveRecord, chiave);
    destinazione.setBuffer(b);
}

// Only the first character of s is uppercased, so lettere must be given in capitals. An empty s
// gives false.
bool IniziaConUna(std::string_view s, std::string_view lettere) {
    return !s.empty() && lettere.find(static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])))) != std::string_view::npos;
}

// A text with the comma as decimal point ("1.234,5": the points group thousands).
double DaVirgola(std::string v) {
    std::string n;
    // Points are dropped before the comma becomes the point: "1.234,5" turns into "1234.5" and is
    // read as 1234.5.
    for (char c : v)
        if (c != '.') n.push_back(c == ',' ? '.' : c);
    return std::strtod(n.c_str(), nullptr);
}

}  // namespace

void sbCopiaChiaveRecord(const Record& origine, Record& destinazione) { SostituisciChiave(destinazione, Chiave(origine)); }

// Adds the source's fields at their original offsets, then puts back the destination's earlier
// contents under the source's key.
void sbCopiaStrutturaRecord(Record& destinazione, const Record& origine) {
    // Saved before the fields are added, because the buffer is rebuilt from this copy afterwards.
    const std::string preso = destinazione.buffer();
    Record& o = const_cast<Record&>(origine);
    for (int i = 0; i < o.Fields().Count(); ++i) {
        const ::Field& f = o.Fields().Item(i);
        destinazione.Fields().Add(f.Name(), f.Tipo(), f.Start(), f.Length(), f.Cifre(), f.Decimali());
    }
    std::string b = destinazione.buffer();
    // Restores only the length both buffers share, so the new record size is kept whichever is
    // longer.
    b.replace(0, std::min(preso.size(), b.size()), preso.substr(0, std::min(preso.size(), b.size())));
    destinazione.setBuffer(b);
    // Must come last: the restore above would bring the destination's old key back.
    SostituisciChiave(destinazione, Chiave(origine));
}

// Appends the fields one after the other and ignores their source offsets. Only the structure is
// copied, neither values nor key.
void sbAccodaStrutturaRecord(Record& destinazione, const Record& origine) {
    Record& o = const_cast<Record&>(origine);
    for (int i = 0; i < o.Fields().Count(); ++i) {
        const ::Field& f = o.Fields().Item(i);
        int offset = 0;
        if (destinazione.Fields().Count() > 0) {
            const ::Field& ultimo = destinazione.Fields().Item(destinazione.Fields().Count() - 1);
            // Taken again on each turn, from the field just added: after one with start 20 and
            // length 5, the next starts at 25.
            offset = ultimo.Start() + ultimo.Length();
        }
        destinazione.Fields().Add(f.Name(), f.Tipo(), offset, f.Length(), f.Cifre(), f.Decimali());
    }
}

bool fnEsisteCampo(const Record* record, std::string_view nome) {
    if (!record || nome.empty()) return false;
    return const_cast<Record*>(record)->Fields().Trova(nome) != nullptr;
}

void sbCaricaCampiSchedaISA(Record& recordG, Record& recordE, PannelliIsa& pannelli) {
    auto carica = [&](CampoIsa& c) {
        // Fields without a macro, or with "###" in it, have no record field to go to.
        if (c.Macro.empty() || c.Macro.find("###") != std::string::npos) return;
        if (c.Tiporecord == "E") sbCaricaCampoSchedaISA(recordE, c);
        else if (c.Tiporecord == "G") sbCaricaCampoSchedaISA(recordG, c);
    };
    for (const auto& p : pannelli) {
        if (IniziaConUna(p->Codice, "IFGHK")) continue;
        // The rows are loaded only when there is more than one; the panel's own fields are loaded
        // in either case.
        if (p->NumPanels() > 1)
            for (const auto& riga : p->PannelliMul)
                for (const auto& c : riga->Campi) carica(*c);
        for (const auto& c : p->Campi) carica(*c);
    }
}

void sbCaricaCampoSchedaISA(Record& record, CampoIsa& campo) {
    const std::string& M = campo.Macro;
    if (M == "STDTIPOREDDITO" || !fnEsisteCampo(&record, M)) return;
    ::Field& f = record.Field(M);
    if (f.Tipo() != TipoTesto) {
        // Compared before the store, while the record still holds the old number. Cambiato is only
        // ever raised here, never lowered.
        if (ValTesto(campo.Value) != f.Numero()) campo.Cambiato = true;
        if (M.find("GROUPDEF") != std::string::npos) {
            f.SetValue("");
            return;
        }
        if (f.Decimali() > 0 && campo.Value.find(',') != std::string::npos) f.SetValue(DaVirgola(campo.Value));
        else f.SetValue(ValTesto(campo.Value));
        return;
    }
    // For a CBN type the value must be one of the codes in Scelte, where "|" parts the entries and
    // ";" comes before the code. With "Uno;1|Due;2" the value "2" matches on the second turn; an
    // entry without ";" never matches.
    if (campo.Tipo.rfind("CBN", 0) == 0) {
        bool trovato = false;
        size_t i = 0;
        const std::string& l = campo.Scelte;
        while (i <= l.size() && !trovato) {
            size_t j = l.find('|', i);
            // The last entry has no "|" after it: it runs to the end, and i then passes the size
            // and stops the loop.
            if (j == std::string::npos) j = l.size();
            const std::string elemento = l.substr(i, j - i);
            if (auto pv = elemento.find(';'); pv != std::string::npos && elemento.substr(pv + 1) == campo.Value)
                trovato = true;
            i = j + 1;
        }
        // An unknown code is emptied in the sheet too, before the comparison below, so the change
        // is noticed.
        if (!trovato) campo.Value.clear();
    }
    if (campo.Value != f.Testo()) campo.Cambiato = true;
    if (M.ends_with("CO")) {
        std::string v = campo.Value;
        for (auto& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        f.SetValue(v);
        // The look-up reads the name from the record, so the field is set first. It then fills the
        // CO, CC and PR fields of the same prefix, or empties all three when the name is not
        // found; false keeps it silent.
        fnValidaComune(M.substr(0, M.size() - 2), record, "CO", false);
    } else if (M.ends_with("PR") || M.ends_with("CC")) {
        // completed by the municipality look-up
    } else {
        f.SetValue(campo.Value);
    }
}

CampoIsa* fnCercaCampoLayout(const cSchedaISA* scheda, std::string_view macro) {
    try {
        if (!scheda || !scheda->LST()) return nullptr;
        // Only the panels selected by "Q" are searched, and the first one holding the macro wins.
        for (PannelloIsa* p : (*scheda->LST())("Q"))
            if (CampoIsa* c = p->Campi.Trova(macro)) return c;
    } catch (...) {
        // any failure of the search means no field, as the callers expect
    }
    return nullptr;
}

// Without the STUCODSTUDIO field, or without STUCODATT1 in record G, there is nothing to judge by
// and the sheet counts as filled in. Otherwise one non-empty field of the list is enough.
bool fnSchedaCompilata(PannelloIsa* pannello, CollezioneRecord* records) {
    if (!pannello || !records) return false;
    CampoIsa* c = pannello->Campi.Trova("STUCODSTUDIO");
    if (!c) return true;
    // A side effect that callers get even when the answer is false.
    c->Flag = true;
    Record* g = records->Trova("G");
    if (!fnEsisteCampo(g, "STUCODATT1")) return true;
    for (const char* n : {"STUCODATT1", "RICAVISTU0", "RICAVISTU1", "RICAVIAGGIFISSI", "RICAVIALTREATT"})
        if (fnEsisteCampo(g, n) && !g->Field(n).IsEmpty()) return true;
    return false;
}

}  // namespace ModStudi
