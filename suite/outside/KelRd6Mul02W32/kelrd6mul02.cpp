#include "outside/KelRd6Mul02W32/kelrd6mul02.h"

#include <algorithm>
#include <cstring>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/servizisuite.h"

namespace kelrd6mul02 {

using outside::NessunCaso;

namespace {

// The archives of the elements of quadri TN2 and PN2, as the library knows them from the open
// return's current quadro: the descriptor, the archive and, by section letter, the layout of the
// element's own records.
struct QuadroElementi {
    const char* quadro;
    const char* descrittore;
    const char* archivio;
    int layoutTN1, layoutSezione4, layoutSezione7, layoutControllate;
};
const QuadroElementi kQuadri[] = {
    {"760_TN2", "rd6tn202", "/usr/red6/qtn", 3, 1, 5, 2},
    {"760_PN2", "rd6pn202", "/usr/red6/qpn", 3, 1, 4, 2},
};

// Key of an element's records: kind, tax code, section (17), element number (18-19) and company
// code (20-23).
constexpr std::size_t LunghezzaChiave = 24;
constexpr std::size_t PosSezione = 17;
constexpr std::size_t PosNumero = 18;

const QuadroElementi* QuadroCorrente() {
    const std::string q = outside::QuadroAttivo();
    for (const auto& e : kQuadri)
        if (q == e.quadro) return &e;
    return nullptr;
}

// Reads the record of section `sezione` that belongs with the element (number `numero`, or the
// element's own number when negative) into `buffer`; a record that is not stored gives the
// layout's blank record with the key. Nothing is done without the element's key, an archive that
// cannot be opened or a buffer shorter than the key.
void LeggiCollegato(const QuadroElementi& q, int layout, const char* elemento, int32_t le, char* buffer, int32_t lb,
                    char sezione, int numero) {
    if (!elemento || !buffer || le < static_cast<int32_t>(LunghezzaChiave) || lb < static_cast<int32_t>(LunghezzaChiave)) return;
    std::string chiave(elemento, LunghezzaChiave);
    chiave[PosSezione] = sezione;
    if (numero >= 0) stint(numero, chiave.data() + PosNumero);
    const int h = isamoo(q.archivio, "r", "m");
    std::string img;
    if (h >= 0) {
        const DefinizioneArchivio* d = isam::Definizione(h);
        img.assign(d ? static_cast<std::size_t>(d->lunghezzaRecord) : 2048, ' ');
        std::memcpy(img.data(), chiave.data(), LunghezzaChiave);
        if (isamkey(h, 0) != 0 || isamrk(h, img.data(), 0) != 0) img.clear();
        isamcl(h);
    }
    if (img.empty()) {
        Pds p;
        if (!p.Load(q.descrittore)) return;
        auto r = p.Record(layout);
        r->Clear();
        img = r->buffer();
        std::memcpy(img.data(), chiave.data(), LunghezzaChiave);
    }
    std::memcpy(buffer, img.data(), std::min<std::size_t>(img.size(), static_cast<std::size_t>(lb)));
}

}  // namespace

outside::Libreria& Registro() {
    static outside::Libreria l("KelRd6Mul02W32");
    return l;
}

void WsbSettaAmbienteRd6Mul02() {
    Registro().Imposta(outside::QuadroAttivo());
    Registro().Esegui(__func__, NessunCaso, 0, {});
}

void sbChiamateW32(char* buffer, int32_t lunghezza, int32_t codiceAzienda, int32_t stato) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {codiceAzienda, stato});
}

int32_t fnAbilitaDisabilitaCampoW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnDopoCaseW32(char* buffer, int32_t lunghezza, int32_t campo, int32_t caso) {
    return Registro().Esegui(__func__, caso, 0, {{buffer, lunghezza}}, {campo, caso});
}

int32_t fnControlliPrimaF10W32(char* buffer, int32_t lunghezza, int32_t modo, int32_t sezione) {
    return Registro().Esegui(__func__, sezione, 0, {{buffer, lunghezza}}, {modo, sezione});
}

void WsbAggiornaFlag760Mul02(char* buffer, int32_t lunghezza, char* vecchio, int32_t lunghezzaVecchio,
                             const char* quadro, int32_t aggiornaStati) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}, {vecchio, lunghezzaVecchio}}, {aggiornaStati},
                      {outside::Testo(quadro)});
}

int32_t fnLocalCercaLastW32(char* buffer, int32_t lunghezza) {
    int32_t numero = Registro().UltimoNumero() + 1;
    if (Registro().Archivio() >= 0 && buffer && lunghezza > 0) {
        const long n = cerca_last(buffer, Registro().Archivio());
        if (n > 0) numero = static_cast<int32_t>(n);
    } else if (const QuadroElementi* q = QuadroCorrente(); q && buffer && lunghezza > 0) {
        // The elements of TN2 and PN2: one more than the last stored number of the company.
        const int h = isamoo(q->archivio, "r", "m");
        if (h >= 0) {
            const long n = cerca_last(buffer, h);
            if (n > 0) numero = static_cast<int32_t>(n);
            isamcl(h);
        }
    }
    const int32_t r = Registro().Esegui(__func__, NessunCaso, numero, {{buffer, lunghezza}});
    Registro().UltimoNumero() = r;
    return r;
}

void sbInizializzaBufferW32(char* elemento, int32_t lunghezzaElemento, char* record, int32_t lunghezzaRecord, int32_t stato) {
    // The company's TN1 (the trust's PN1) record: section "1", element 1.
    if (const QuadroElementi* q = QuadroCorrente())
        LeggiCollegato(*q, q->layoutTN1, elemento, lunghezzaElemento, record, lunghezzaRecord, '1', 1);
    Registro().Esegui(__func__, NessunCaso, 0, {{elemento, lunghezzaElemento}, {record, lunghezzaRecord}}, {stato});
}

void sbLeggiProspettiTN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    if (const QuadroElementi* q = QuadroCorrente()) {
        LeggiCollegato(*q, q->layoutSezione4, e, le, s4, l4, '4', -1);
        LeggiCollegato(*q, q->layoutSezione7, e, le, s7, l7, '7', -1);
        LeggiCollegato(*q, q->layoutControllate, e, le, c, lc, '5', -1);
    }
    Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

void sbLeggiProspettiPN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    if (const QuadroElementi* q = QuadroCorrente()) {
        LeggiCollegato(*q, q->layoutSezione4, e, le, s4, l4, '4', -1);
        LeggiCollegato(*q, q->layoutSezione7, e, le, s7, l7, '7', -1);
        LeggiCollegato(*q, q->layoutControllate, e, le, c, lc, '5', -1);
    }
    Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

int32_t fnCalcolaProspettiTN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

int32_t fnCalcolaProspettiPN2W32(char* s4, int32_t l4, char* s7, int32_t l7, char* c, int32_t lc, char* e, int32_t le) {
    return Registro().Esegui(__func__, NessunCaso, 0, {{s4, l4}, {s7, l7}, {c, lc}, {e, le}});
}

void sbRefreshTN1W32(char* buffer, int32_t lunghezza) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}});
}

void sbAggiornaAnagW32(char* buffer, int32_t lunghezza, int32_t modo) {
    Registro().Esegui(__func__, NessunCaso, 0, {{buffer, lunghezza}}, {modo});
}

void sbRiportiAnnoPrecTN2W32() { Registro().Esegui(__func__, NessunCaso, 0, {}); }

void sbRiportiAnnoPrecPN2W32() { Registro().Esegui(__func__, NessunCaso, 0, {}); }

namespace {
std::string& TestoInfo() {
    static std::string t;
    return t;
}
}  // namespace

void ImpostaTestoInfo(const std::string& testo) { TestoInfo() = testo; }

int32_t fnInfoToolTipW32(char* griglia, int32_t lunghezzaGriglia, char* elemento, int32_t lunghezzaElemento,
                         int32_t campo, char* testo, int32_t lunghezzaTesto) {
    int32_t predefinito = 0;
    if (!TestoInfo().empty() && testo && lunghezzaTesto > 0) {
        const std::size_t n = std::min<std::size_t>(TestoInfo().size(), static_cast<std::size_t>(lunghezzaTesto));
        std::memcpy(testo, TestoInfo().data(), n);
        if (n < static_cast<std::size_t>(lunghezzaTesto)) testo[n] = '\0';
        predefinito = 1;
    }
    return Registro().Esegui(__func__, NessunCaso, predefinito,
                             {{griglia, lunghezzaGriglia}, {elemento, lunghezzaElemento}, {testo, lunghezzaTesto}}, {campo});
}

}  // namespace kelrd6mul02
