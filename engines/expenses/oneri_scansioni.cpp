// Scans over the declarant's prospect records of quadro RP: totals of one column by kind, two
// column totals, a flag held by another record, the next free number, the removal of every
// prospect record and row of a declarant, and the CU amounts copied into a prospect.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "isam/note.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"

namespace ONERI_NS {

using namespace quadri::rp;

namespace {

// A blank record image for the archive: its record length, and never shorter than a prospect.
void BufferArchivio(int handle, std::string& in) {
    int lung = isam::LunghezzaRecord(handle);
    in.assign(static_cast<size_t>(lung > LunghezzaRecord ? lung : LunghezzaRecord), ' ');
}

std::string BufferArchivio(int handle) {
    std::string b;
    BufferArchivio(handle, b);
    return b;
}

// Calls `f` for each of the declarant's records from the record's kind (number 0) on, while the
// declarant stays and, with `stessoTipo`, the kind too. `f` answers false to stop.
void Scorri(const char* record, int handle, bool stessoTipo, const std::function<bool(char*)>& f) {
    std::string buf = BufferArchivio(handle);
    movebyte(buf.data(), record, 22);
    stint(0, buf.data() + OffNumero);
    if (isamrg(handle, buf.data(), 0) != 0) return;
    do {
        if (bytecmp(buf.data(), record, 17) != 0) return;
        if (stessoTipo && buf[OffLettera] != record[OffLettera]) return;
        if (!f(buf.data())) return;
    } while (isamrn(handle, buf.data(), 0) == 0);
}

void Somma(char* totale, const char* importo) { piu_dec(totale, importo, totale); }

}  // namespace

int fnTotaleProspetto(char* totale, char* record, int tipo, int handle) {
    if (!totale || !record) return 0;
    cfinit(totale, 0, 7, 5);
    if (tipo == 1) {
        int n = ldint(record + OffNumeroRighe);
        for (int i = 0; i < n; ++i) Somma(totale, record + InizioRighe + LunghezzaRiga * i + multiriga::RRIMPORTO);
        return 0;
    }
    const OneriDescrittoreProspetto* voce = nullptr;
    if (tipo == 20) {
        cfinit(record, multiprospetto::RPAI2141, 7, 5);
        cfinit(record, multiprospetto::RPAI2064, 7, 5);
    } else if (tipo == 11 || tipo == 12) {
        const auto& d = DescrittorePerLettera(record[OffLettera]);
        if (d.Lettera == record[OffLettera]) {
            voce = &d;
            if (d.CampoCU1 >= 0) cfinit(RecOneriDaCU, d.CampoCU1, 7, 5);
            if (d.CampoCU2 >= 0) cfinit(RecOneriDaCU, d.CampoCU2, 7, 5);
        }
    }
    // Column, and whether the scan counts only the records with another number.
    int colonna = -1;
    bool altriNumeri = true;
    switch (tipo) {
        case 7: colonna = edilizia::Rata; altriNumeri = false; break;
        case 9: colonna = mutui::InteressiNelLimite; break;
        case 10: colonna = mutui::InteressiDetraibili; break;
        case 11: colonna = mutui::InteressiNelLimite; altriNumeri = false; break;
        case 12: colonna = mutui::InteressiDetraibili; altriNumeri = false; break;
        case 13: colonna = energia::SpesaTotale; break;
        case 14: colonna = multiprospetto::RED_SPESETOTALE; break;
        case 15: colonna = locazioni::RPLI0167; break;
        case 16: colonna = multiprospetto::RPAI0053; break;
        case 18: colonna = abitazioni::RPJI0188; break;
        case 19: case 20: colonna = multiprospetto::RPAI0046; break;
        default: break;
    }
    int numero = ldint(record + OffNumero);
    Scorri(record, handle, true, [&](char* r) {
        if (colonna < 0) {
            char testo[64];
            std::snprintf(testo, sizeof testo, "Flag mancante [%d]", tipo);
            errdisp(99, testo);
            return true;
        }
        bool altro = ldint(r + OffNumero) != numero;
        if (altriNumeri && !altro) return true;
        // The energy-saving rows count with the same code and year only.
        using namespace energia;
        if (tipo == 13 && (r[Codice] != record[Codice] || ldint(r + Anno) != ldint(record + Anno)))
            return true;
        if (tipo == 7) {
            char arrotondato[7];
            movebyte(arrotondato, r + edilizia::Rata, 7);
            RedArrotEuro(arrotondato, 7, 1);
            Somma(totale, arrotondato);
        } else if (tipo == 20) {
            using namespace multiprospetto;
            Somma(record + RPAI2141, r + RED_SPESETOTALE);
            if (ldint(r + REDNUMELE2) == 4 && ldint(record + REDNUMELE2) == 5) Somma(record + RPAI2064, r + RPAI0046);
            if (fnTestRedditoStartUp(record, r)) Somma(totale, r + RPAI0046);
        } else {
            Somma(totale, r + colonna);
        }
        if (voce && voce->CampoRiporto >= 0 &&
            (voce->CampoSpuntaCU == -1 || r[voce->CampoSpuntaCU] == 'X')) {
            if (voce->CampoCU1 >= 0) Somma(RecOneriDaCU + voce->CampoCU1, r + voce->CampoRiporto);
            if (voce->CampoCU2 >= 0) Somma(RecOneriDaCU + voce->CampoCU2, r + voce->CampoRiporto);
        }
        return true;
    });
    switch (tipo) {
        case 9: case 10: case 13: case 14: case 15: case 16: case 18: case 19:
            Somma(totale, record + colonna);
            break;
        case 20:
            Somma(record + multiprospetto::RPAI2141, record + multiprospetto::RED_SPESETOTALE);
            if (fnTestRedditoStartUp(record, record)) Somma(totale, record + multiprospetto::RPAI0046);
            break;
        default: break;
    }
    return 0;
}

void sbTotaliColonneProspetto(char* t1, char* t2, char* record, int tipo, const char* lettera, int handle) {
    if (!t1 || !t2 || !record) return;
    cfinit(t1, 0, 7, 5);
    cfinit(t2, 0, 7, 5);
    char l = lettera ? lettera[0] : ' ';
    int numero = ldint(record + OffNumero);
    using namespace multiprospetto;
    Scorri(record, handle, true, [&](char* r) {
        bool stesso = ldint(r + OffNumero) == numero;
        if (tipo == 2 && (!stesso || l == 'X')) {
            Somma(t1, r + RPAI0046);
            Somma(t2, r + RPAI0053);
        } else if (tipo == 3) {
            Somma(t1, r + RED_SPESETOTALE);
            Somma(t2, r + RPAI0046);
        } else if (tipo == 4 && (!stesso || l == 'M')) {
            Somma(t1, r + abitazioni::REDSPESAB_LOCAZ);
            Somma(t2, r + abitazioni::RPJI0174);
        }
        return true;
    });
    if (tipo == 2) {
        if (l != 'X') {
            Somma(t1, record + RPAI0046);
            Somma(t2, record + RPAI0053);
        }
        return;
    }
    if (tipo == 4 && l != 'M') {
        Somma(t1, record + abitazioni::REDSPESAB_LOCAZ);
        Somma(t2, record + abitazioni::RPJI0174);
    }
    if (tipo == 3 || tipo == 4) {
        RedArrotEuro(t1, 7, 1);
        RedArrotEuro(t2, 7, 1);
    }
}

int fnEsisteAltroRecordConFlag(char* record, int modo) {
    if (!record) return 0;
    int colonna = -1;
    char flag = ' ';
    if (modo == 0) {
        if (std::strchr("34567C", record[OffLettera]) && record[OffLettera] != '\0') colonna = 22;
        else if (record[OffLettera] == 'Q') colonna = 29;
        flag = 'X';
    } else if (modo == 1) {
        colonna = 22;
        flag = 'S';
    }
    if (colonna < 0) return 0;
    int numero = ldint(record + OffNumero);
    int trovato = 0;
    Scorri(record, HandleQuadro(), true, [&](char* r) {
        if (ldint(r + OffNumero) != numero && r[colonna] == flag) {
            trovato = 1;
            return false;
        }
        return true;
    });
    return trovato;
}

namespace {

// The first free number of a kind walking its records from number 0: 1 when the kind has none or
// its first is the 999 sentinel, else the number after the last record before the first 999 (or
// after its last record when there is no 999).
int ProssimoNumeroScorrendo(const char* record, int handle) {
    std::string buf = BufferArchivio(handle);
    movebyte(buf.data(), record, 22);
    stint(0, buf.data() + OffNumero);
    auto delTipo = [&](const char* r) {
        return bytecmp(r, record, 17) == 0 && r[OffLettera] == record[OffLettera];
    };
    if (isamrg(handle, buf.data(), 0) != 0 || !delTipo(buf.data()) || ldint(buf.data() + OffNumero) == 999)
        return 1;
    int ultimo = ldint(buf.data() + OffNumero);
    while (isamrn(handle, buf.data(), 0) == 0 && delTipo(buf.data())) {
        if (ldint(buf.data() + OffNumero) == 999) {
            if (isamrp(handle, buf.data(), 0) == 0 && delTipo(buf.data())) return ldint(buf.data() + OffNumero) + 1;
            return ultimo + 1;
        }
        ultimo = ldint(buf.data() + OffNumero);
    }
    return ultimo + 1;
}

// How the archive's primary key lays a prospect: 0 for a layout the positioned search does not
// know, 1 for declarant, kind and number, 2 for the same and the row (the quadro archives).
int ChiaveProspetti(int handle) {
    const DefinizioneArchivio* d = isam::Definizione(handle);
    if (!d || d->indici.empty()) return 0;
    const std::vector<SegmentoChiave>& s = d->indici[0].segmenti;
    auto e = [&](size_t i, int inizio, int lunghezza, int tipo) {
        return s[i].inizio == inizio && s[i].lunghezza == lunghezza && s[i].tipo == tipo;
    };
    if (s.size() < 4 || s.size() > 5 || !e(0, 0, 1, 0) || !e(1, 1, 16, 0) || !e(2, OffLettera, 1, 0) ||
        !e(3, OffNumero, 2, 1))
        return 0;
    if (s.size() == 4) return 1;
    return e(4, OffRiga, 2, 1) ? 2 : 0;
}

// Whether no record of the archive can be at or after `chiave` in the index the handle reads by,
// knowing that `ultimo` is its last record in that index: `ultimo` comes before `chiave` in every
// index of the archive (so also in the one read by, whichever it is).
bool UltimoPrimaDellaChiave(int handle, const std::string& ultimo, const std::string& chiave) {
    const DefinizioneArchivio* d = isam::Definizione(handle);
    if (!d || d->indici.empty()) return false;
    for (const IndiceIsam& ix : d->indici)
        if (!isam::PrimaNellIndice(ix, ultimo.data(), chiave.data())) return false;
    return true;
}

// Where the last search of the thread ended: whether it found the archive's last record before its
// key in every index. Only which read comes first follows from it, never an answer: the next
// search, for the same declarant and kind or for the next declarant added after them, reads the
// last record first, and settles there only when that record still lies before its own key;
// otherwise it searches as from nothing.
struct UltimaRicerca {
    bool inFondo = false;
};

// The positioned search (see fnProssimoNumeroProspetto): `posizionata` tells whether the answer
// came from the record the handle now stands on, the one before the kind's first 999 (the walk's
// answers and those of failed reads do not).
int NumeroPosizionato(char* record, int handle, int chiave, bool& posizionata) {
    posizionata = false;
    // The key's image and a read's, in texts of the thread that keep their room (a search at every
    // new prospect).
    struct Immagini {
        std::string chiave, letto;
        UltimaRicerca ultima;
    };
    thread_local Immagini im;
    std::string& buf = im.chiave;
    BufferArchivio(handle, buf);
    movebyte(buf.data(), record, 22);
    stint(999, buf.data() + OffNumero);
    if (chiave == 2) stint(-32768, buf.data() + OffRiga);
    auto delTipo = [&](const char* r) {
        return bytecmp(r, record, 17) == 0 && r[OffLettera] == record[OffLettera];
    };
    auto dopo = [&](const char* precedente) {
        if (!delTipo(precedente)) return 1;
        const int numero = ldint(precedente + OffNumero);
        return numero > 0 ? numero + 1 : 1;
    };
    UltimaRicerca& u = im.ultima;
    std::string& letto = im.letto;
    if (u.inFondo) {
        letto.resize(buf.size());
        if (isamrl(handle, letto.data(), 0) == 0) {
            if (UltimoPrimaDellaChiave(handle, letto, buf)) {
                posizionata = true;
                return dopo(letto.data());
            }
        } else if (get_iserrno() == isam::FineArchivio) {
            return 1;  // an empty archive: the positioned read and the last one both find nothing
        }
    }
    u.inFondo = false;
    // The record before the first one at or after the key: with none there, the archive's last
    // (a single read, which leaves no scan open).
    if (isamrg(handle, buf.data(), 0) == 0) {
        if (delTipo(buf.data()) && ldint(buf.data() + OffNumero) != 999) return ProssimoNumeroScorrendo(record, handle);
        if (isamrp(handle, buf.data(), 0) != 0)
            return get_iserrno() == isam::FineArchivio ? 1 : ProssimoNumeroScorrendo(record, handle);
        posizionata = true;
        return dopo(buf.data());
    }
    if (get_iserrno() != isam::FineArchivio) return ProssimoNumeroScorrendo(record, handle);
    letto.resize(buf.size());
    if (isamrl(handle, letto.data(), 0) != 0)
        return get_iserrno() == isam::FineArchivio ? 1 : ProssimoNumeroScorrendo(record, handle);
    u.inFondo = UltimoPrimaDellaChiave(handle, letto, buf);
    posizionata = true;
    return dopo(letto.data());
}

}  // namespace

// The walk from number 0 costs a read per record of the kind, and the import numbers every
// prospect it adds: with the key laid as declarant, kind, number (and row), the same answer comes
// from the record just before the kind's first 999, read by positioning there and stepping back.
// The walk starts at number 0 (and the record's own row): a record numbered below 0 is never met,
// and one numbered 0 gives 1 whether met or not. What the positioning cannot settle alone (a
// number of the kind above 999, a failed read, another key) is left to the walk.
// With nothing at or after the key, the positioned read fails and the archive's last record is the
// one before it: while a declarant's prospects of a kind are added at the archive's end (every
// new prospect goes before the key), the next search for them, or for the next declarant added
// after them, reads that last record alone, the read the positioned one would be followed by, and
// takes its answer when the record still lies before its key.
//
// Inside the write transaction of a batch on the archive (an import storing a declaration), the
// answer is noted with the archive layer, which keeps it up to date through this process's writes,
// the only ones that can change the archive meanwhile: the next search for the same declarant and
// kind answers from the note without reading, and leaves the handle where the reads would. Only
// the positioned answers are noted; a prospect added numbered 999 or more, or 0 or less, or one
// removed, drops the note.
int fnProssimoNumeroProspetto(char* record, int handle) {
    if (!record) return 1;
    const int chiave = ChiaveProspetti(handle);
    if (chiave == 0) return ProssimoNumeroScorrendo(record, handle);
    // Declarant and kind are the key's first three segments, the number the one after them.
    constexpr int kSegmentiTipo = 3;
    int noto = 0;
    if (isam::Annotato(handle, record, kSegmentiTipo, noto)) return noto + 1;
    const isam::MomentoScrittura momento = isam::Momento(handle);
    bool posizionata = false;
    const int numero = NumeroPosizionato(record, handle, chiave, posizionata);
    if (posizionata && momento.transazione != 0)
        isam::Annota(handle, momento, record, kSegmentiTipo, numero - 1, 0, 999);
    return numero;
}

void sbEliminaProspetti(char* record) {
    if (!record) return;
    int h = HandleQuadro();
    bool proprio = false;
    if (!isam::Aperto(h)) {
        h = isamoo(ArchivioOneri, "u", "m");
        proprio = true;
    }
    if (h < 0) {
        errdisp(2, ArchivioOneri);
    } else {
        std::string buf = BufferArchivio(h);
        movebyte(buf.data(), record, 17);
        stint(0, buf.data() + OffNumero);
        stint(0, buf.data() + OffRiga);
        buf[OffLettera] = ' ';
        if (isamrg(h, buf.data(), 0) == 0) {
            do {
                if (bytecmp(buf.data(), record, 17) != 0) break;
                if (buf[OffLettera] != 'M' && isamdr(h, buf.data()) != 0) errdisp(2, ArchivioOneri);
            } while (isamrn(h, buf.data(), 0) == 0);
        }
        if (proprio) isamcl(h);
    }
    int hr = isamoo(ArchivioRigheOneri, "u", "m");
    if (hr < 0) {
        errdisp(2, ArchivioRigheOneri);
        return;
    }
    std::string riga = BufferArchivio(hr);
    movebyte(riga.data(), record, 17);
    stint(0, riga.data() + multiriga::RRSOTTO);
    stint(0, riga.data() + multiriga::RRNUMERO);
    stint(0, riga.data() + multiriga::RRMODULO);
    riga[multiriga::RRTIPO] = ' ';
    if (isamrg(hr, riga.data(), 0) == 0) {
        do {
            if (bytecmp(riga.data(), record, 17) != 0) break;
            if (isamdr(hr, riga.data()) != 0) errdisp(2, ArchivioRigheOneri);
        } while (isamrn(hr, riga.data(), 0) == 0);
    }
    isamcl(hr);
}

int fnTotaleRateizzazione(int posizione) {
    switch (posizione) {
        case 82: return 572;
        case 615: return 625;
        case 667: return 677;
        default: return 0;
    }
}

void sbCopiaValoriCU(int campo1, int campo2, char* record, int origine1, int origine2) {
    if (!record) return;
    const int campi[2] = {campo1, campo2};
    const int origini[2] = {origine1, origine2};
    for (int i = 0; i < 2; ++i) {
        if (campi[i] <= 0) continue;
        cfinit(record, campi[i], 7, 5);
        if (origini[i] > 0 && origini[i] + 7 <= LunghezzaTotaliCU) movebyte(record + campi[i], RecTotaliCU + origini[i], 7);
    }
}

// With the stop flag the count stops at 2: the callers only ask whether there is more than one.
int fnContaProspettiTipo(char* record, char lettera, int handle, int flagArresto) {
    if (!record) return 0;
    char chiave[LunghezzaRecord];
    std::memset(chiave, ' ', sizeof chiave);
    movebyte(chiave, record, 17);
    stint(0, chiave + OffNumero);
    stint(0, chiave + OffRiga);
    chiave[OffLettera] = lettera;
    int n = 0;
    Scorri(chiave, handle, true, [&](char*) {
        ++n;
        return !(flagArresto && n >= 2);
    });
    return n;
}

}  // namespace ONERI_NS
