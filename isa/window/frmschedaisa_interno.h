#pragma once
// What the parts of the sheet window share: field access on the sheet's records and colours.
#include <QColor>
#include <QString>

#include <string>
#include <string_view>

#include "isa/sheet/schedaisa.h"
#include "records/records.h"

namespace isa::finestra {

// The text of a field of one of the sheet's records, "" when the record or the field is missing.
inline std::string Campo(const cSchedaISA* s, std::string_view tipo, std::string_view macro) {
    if (!s || !s->RecordS()) return {};
    Record* r = s->RecordS()->Trova(tipo);
    if (!r) return {};
    ::Field* f = r->Fields().Trova(macro);
    return f ? f->Testo() : std::string();
}
inline bool ImpostaCampo(cSchedaISA* s, std::string_view tipo, std::string_view macro, const std::string& valore) {
    if (!s || !s->RecordS()) return false;
    Record* r = s->RecordS()->Trova(tipo);
    if (!r) return false;
    ::Field* f = r->Fields().Trova(macro);
    return f && f->SetValue(valore);
}

// A Windows RGB value (red in the low byte) as a colour, and a colour lighter or darker by a
// percentage of each channel (negative darkens).
inline QColor Colore(long rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
inline long VariaLuminosita(long rgb, int percento) {
    auto c = [percento](long v) {
        long n = v + v * percento / 100;
        return n < 0 ? 0L : (n > 255 ? 255L : n);
    };
    return c(rgb & 0xFF) | (c((rgb >> 8) & 0xFF) << 8) | (c((rgb >> 16) & 0xFF) << 16);
}
inline QString Css(long rgb) { return Colore(rgb).name(); }

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace isa::finestra
