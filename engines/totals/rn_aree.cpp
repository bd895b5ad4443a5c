// Laying the RN engine's work areas from their layouts, and reading the yearly tables into them:
// both give the same bytes for every declarant of a recomputation, so both are kept and copied.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"

namespace rn {
namespace {

// What initializing a record of a layout lays. cfinit lays blanks or zeros whatever the buffer
// held, so the same loaded fields always lay the same bytes: they are kept, with the spans they
// cover, and copied span by span instead of field by field while the layout loads the same fields.
struct ImmagineIniziale {
    std::vector<int> off, len, tipo;          // the fields as loaded
    bool copiabile = false;                   // false: every field is laid by cfinit as it comes
    std::vector<std::pair<int, int>> tratti;  // the spans laid: start, length
    std::vector<char> byte;                   // what they hold, from offset 0
    // The layout the fields were loaded from, held: while the context names the same one, its
    // fields are the same and the tables need not be loaded again.
    std::shared_ptr<const LayoutDescrittore> layout;
    int campi = 0;
};

bool StessiCampi(const ImmagineIniziale& im, int n, const int* off, const int* len, const int* tipo) {
    const auto uguali = [n](const std::vector<int>& v, const int* a) {
        return v.size() == static_cast<size_t>(n) && (n == 0 || std::memcmp(v.data(), a, sizeof(int) * static_cast<size_t>(n)) == 0);
    };
    return uguali(im.off, off) && uguali(im.len, len) && uguali(im.tipo, tipo);
}

void PreparaImmagine(ImmagineIniziale& im, int n, const int* off, const int* len, const int* tipo) {
    im.off.assign(off, off + n);
    im.len.assign(len, len + n);
    im.tipo.assign(tipo, tipo + n);
    im.copiabile = false;
    im.tratti.clear();
    im.byte.clear();
    int fine = 0;
    for (int i = 0; i < n; ++i) {
        if (len[i] <= 0) continue;  // cfinit lays nothing
        if (off[i] < 0 || len[i] > (1 << 20) || off[i] > (1 << 20)) return;
        fine = std::max(fine, off[i] + len[i]);
    }
    // The bytes laid are told from the ones left by laying the fields over two different fillings:
    // cfinit lays neither filling's byte.
    std::vector<char> a(static_cast<size_t>(fine), '\x01'), b(static_cast<size_t>(fine), '\x02');
    for (int i = 0; i < n; ++i) {
        if (len[i] <= 0) continue;
        cfinit(a.data(), off[i], len[i], tipo[i]);
        cfinit(b.data(), off[i], len[i], tipo[i]);
    }
    for (int i = 0; i < fine;) {
        if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < fine && a[static_cast<size_t>(j)] == b[static_cast<size_t>(j)]) ++j;
        im.tratti.emplace_back(i, j - i);
        i = j;
    }
    im.byte = std::move(a);
    im.copiabile = true;
}

}  // namespace

int fnInizializzaRecordRN(char* buffer, int record) {
    static std::map<int, ImmagineIniziale> immagini;  // one thread runs the engine, as its state
    ImmagineIniziale& im = immagini[record];
    std::shared_ptr<const LayoutDescrittore> layout = LayoutDiAdegua(record, lpPds);
    if (layout && im.copiabile && layout == im.layout) {
        for (const auto& [inizio, lunghezza] : im.tratti)
            std::memcpy(buffer + inizio, im.byte.data() + inizio, static_cast<size_t>(lunghezza));
        return im.campi;
    }
    int off[pds::MassimoCampiLayout], len[pds::MassimoCampiLayout], tipo[pds::MassimoCampiLayout];
    int n = AdeguaLoadrecord(record, off, len, tipo, nullptr, nullptr, lpPds);
    if (n < 0) {
        errdisp(0, "Errore in loadrecord; inizializzazione buffer fallita.");
        return n;
    }
    if (!StessiCampi(im, n, off, len, tipo)) PreparaImmagine(im, n, off, len, tipo);
    im.layout = std::move(layout);
    im.campi = n;
    if (!im.copiabile) {
        for (int i = 0; i < n; ++i) cfinit(buffer, off[i], len[i], tipo[i]);
        return n;
    }
    for (const auto& [inizio, lunghezza] : im.tratti)
        std::memcpy(buffer + inizio, im.byte.data() + inizio, static_cast<size_t>(lunghezza));
    return n;
}

// isamrk of the table's record by `chiave` into `area`, the whole area zeros but for the key at
// its start (what the read leaves in it, on failure too).
bool LeggiTabella(int h, char* area, std::string_view chiave, TabellaLetta& t) {
    const uint64_t vista = h < 0 ? 0 : isam::VistaLetture(h);
    if (vista != 0 && vista == t.vista && chiave == t.chiave) {
        std::memcpy(area, t.dopo.data(), AreaStato);
        return true;
    }
    std::memset(area, 0, AreaStato);
    std::memcpy(area, chiave.data(), chiave.size());
    if (h < 0) return false;
    t.vista = 0;
    if (isamrk(h, area, 0) != 0) return false;
    t.vista = isam::VistaLetture(h);
    t.chiave.assign(chiave);
    std::memcpy(t.dopo.data(), area, AreaStato);
    return true;
}

// The buffer of `lunghezza` bytes filled with `riempimento`, then laid out by layout `record` of
// the environment (fnInizializzaRecordRN). While the layout stays the same the result is the same
// bytes: they are kept and copied, one copy in place of the filling and the laying of every field.
// An image laid in the kept environment under way (AmbienteTenutoInUso) is copied without asking
// for the layout again: under that number the context holds the layout the image was laid by.
void Inizializza(char* buffer, size_t lunghezza, char riempimento, int record) {
    struct Immagine {
        int record;
        size_t lunghezza;
        char riempimento;
        std::shared_ptr<const LayoutDescrittore> layout;
        uint64_t ambiente;  // the kept environment it was laid or found valid in; 0: none
        std::vector<char> byte;
    };
    static std::vector<Immagine> immagini;  // one thread runs the engine, as its state
    Immagine* im = nullptr;
    for (Immagine& i : immagini)
        if (i.record == record && i.lunghezza == lunghezza && i.riempimento == riempimento) im = &i;
    const uint64_t ambiente = AmbienteTenutoInUso();
    if (ambiente != 0 && im && im->ambiente == ambiente) {
        std::memcpy(buffer, im->byte.data(), lunghezza);
        return;
    }
    std::shared_ptr<const LayoutDescrittore> layout = LayoutDiAdegua(record, lpPds);
    if (layout && im && im->layout == layout) {
        im->ambiente = ambiente;
        std::memcpy(buffer, im->byte.data(), lunghezza);
        return;
    }
    if (im) im->ambiente = 0;
    std::memset(buffer, riempimento, lunghezza);
    if (fnInizializzaRecordRN(buffer, record) < 0 || !layout) return;
    if (!im) im = &immagini.emplace_back(Immagine{record, lunghezza, riempimento, nullptr, 0, {}});
    im->layout = std::move(layout);
    im->ambiente = ambiente;
    im->byte.assign(buffer, buffer + lunghezza);
}

}  // namespace rn
