// Saving and deleting a prospect record of quadro RP: the record is written to or deleted from
// the quadro's archive, the main record (the caller's buffer; the form engine writes it) is
// brought up to date by the kind's recomputation, and the quadro's compiled mark follows. A
// deleted building-works row takes its linked property and furniture records along.
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"

namespace ONERI_NS {

namespace {

bool TraLettere(char c, const char* lettere) { return c != '\0' && std::strchr(lettere, c) != nullptr; }

template <size_t N>
bool Tra(int v, const int (&valori)[N]) {
    for (int x : valori)
        if (x == v) return true;
    return false;
}

// Kind 'A' types computed among the deductible expenses; the other types 1-47 are detractable.
const int kTipiDeducibili[] = {4, 6, 7, 8, 37, 38, 39, 40, 43, 45};
constexpr int UltimoTipoA = 47;
// The income-dependence switches: the types whose computation recomputes the total income.
const int kTipiRedditoDetrazioni[] = {11, 16, 19, 20, 41};
const int kTipiRedditoDeduzioni[] = {38, 39, 45};

// Main-record bytes the save and delete keep.
constexpr int OffRiportoRP7Col1 = quadri::rp::RP7Col1RiportoInteressiProspetti;  // kind '3': carry to RP7 column 1
constexpr int OffRiportoRP7Col2 = quadri::rp::RP7Col2RiportoInteressiProspetti;  // kind '5': carry to RP7 column 2
constexpr int OffGiovaniCoppie = quadri::rp::RP58GiovaniCoppie;
constexpr int OffGiovaniCoppieProspetto = quadri::rp::multiprospetto::RED_COPPIA_35;
struct CopiaLeasing {
    int prospetto;
    int principale;
};
const CopiaLeasing kLeasing[] = {
    {quadri::rp::leasing::RPXF2118, quadri::rp::LeasingMarca1051},
    {quadri::rp::leasing::RPXF2119, quadri::rp::LeasingMarca2046},
    {quadri::rp::leasing::RPXF2120, quadri::rp::LeasingMarca2047},
};

// The linked records of a building-works row.
constexpr int OffSelettoreCollegati = quadri::rp::edilizia::RPEF2048;
constexpr int OffNumeroImmobile = quadri::rp::edilizia::NumeroImmobile;
constexpr int OffImmobileDati = quadri::rp::immobili::REDNUORDINE_IMM;
constexpr int OffCollegamentoArredo = quadri::rp::multiprospetto::RPAN0067;

struct Interruttori {
    int detrazioni;
    int deduzioni;
};

Interruttori InterruttoriReddito(const char* p) {
    Interruttori i{0, 0};
    if (!fnIsModello("740")) return i;
    const char lettera = p[OffLettera];
    const int tipo = ldint(p + OffNumero);
    if (lettera == '!' || lettera == 'B' || (lettera == 'A' && Tra(tipo, kTipiRedditoDetrazioni))) i.detrazioni = 1;
    if (lettera == 'A' && Tra(tipo, kTipiRedditoDeduzioni)) i.deduzioni = 1;
    return i;
}

int OffRiportoRP7(char lettera) { return lettera == '3' ? OffRiportoRP7Col1 : OffRiportoRP7Col2; }

// Kind '3' or '5' with other records of its kind: which RP7 column takes the interest.
// Yes 'S', No 'N'; false on Cancel.
bool DomandaMutui(const char* p, char* principale) {
    const char lettera = p[OffLettera];
    char testo[512];
    std::snprintf(testo, sizeof testo,
                  "Nelle ipotesi di contemporanea presenza di più mutui\nsi consiglia di rivedere il totale degli "
                  "interessi passivi\ndetraibili ricondotti al limite da indicare sul campo.\nSi desidera il riporto "
                  "sul rigo %s7 col. %d?",
                  fnIsModello("730") ? "E" : "RP", lettera == '3' ? 1 : 2);
    const int risposta = suite::MostraMessaggio(testo, suite::Pulsanti::SiNoAnnulla, suite::Icona::Domanda,
                                                TitoloMessaggiMotori);
    if (risposta == suite::vbCancel) return false;
    principale[OffRiportoRP7(lettera)] = risposta == suite::vbYes ? 'S' : 'N';
    return true;
}

// The recomputation of the kind, common to the save and the delete; `cancellazione` tells the
// steps that differ.
void Ricalcola(char* p, char* principale, bool cancellazione) {
    const int h = HandleQuadro();
    const Interruttori s = InterruttoriReddito(p);
    const char lettera = p[OffLettera];
    const int tipo = ldint(p + OffNumero);
    if (lettera == 'A') {
        if (Tra(tipo, kTipiDeducibili))
            sbCalcolaOneriDeducibili(principale, h, s.deduzioni);
        else if (tipo >= 1 && tipo <= UltimoTipoA)
            sbCalcolaOneriDetraz(principale, h, s.detrazioni);
        return;
    }
    if (TraLettere(lettera, "!345678<BCQT[ekprvt")) {
        if (cancellazione && (lettera == '3' || lettera == '5') && fnContaAltriRecordTipo(p) <= 1)
            principale[OffRiportoRP7(lettera)] = 'S';
        sbCalcolaOneriDetraz(principale, h, s.detrazioni);
        return;
    }
    switch (lettera) {
        case 'L': case 'W': case 'n': sbCalcolaOneriDeducibili(principale, h, s.deduzioni); break;
        case 'g': case 'h': case 'x': case 'y':
            if (cancellazione)
                sbTotalizzaLocazioni(principale, lettera);
            else
                sbCalcolaOneriDeducibili(principale, h, s.deduzioni);
            break;
        case 'j':
            sbRicalcolaRigheRP32(p, 0, h);
            sbCalcolaOneriDeducibili(principale, h, s.deduzioni);
            break;
        case 'N':
            sbCalcolaE21_E22(principale, h);
            if (cancellazione) sbCancellaDatiCollegati(p, principale);
            break;
        case '%': sbRicalcolaProspettoRP56(p, principale); break;
        case '*':
            if (cancellazione) {
                if (fnContaProspettiTipo(p, '*', h, 1) != 1) principale[OffGiovaniCoppie] = ' ';
            } else {
                principale[OffGiovaniCoppie] = p[OffGiovaniCoppieProspetto];
            }
            sbCalcolaRigheMobiliCumulativo(p, 0, h);
            sbTotalizzaRigheProspetti(principale, 'X');
            break;
        case '?': case 'w': sbTotalizzaRigheProspetti(principale, 'X'); break;
        default: break;
    }
}

#if ONERI_730
// The 730 return's flag service compares with the copy of the prospect chosen last.
void Marca(char* p) { WsbAggiornaFlag(p, g_RecordProspettoSelezionato, g_Quadro, 1); }
#else
void Marca(char* p) { WsbAggiornaFlag740Oneri(p, g_StructDichiarazione, g_Quadro, 1); }
#endif

std::string Buffer(int h) {
    int n = isam::LunghezzaRecord(h);
    return std::string(static_cast<size_t>(n > InizioRighe ? n : InizioRighe), ' ');
}

// Calls `f` for the declarant's other records of the prospect's kind; `f` answers false to stop.
template <typename F>
bool ScorriTipo(const char* p, char tipo, F&& f) {
    int h = isamoo(ArchivioOneri, "r", "m");
    if (h < 0) {
        errdisp(2, "QUADRO ONERI");
        return false;
    }
    std::string b = Buffer(h);
    movebyte(b.data(), p, 17);
    stint(0, b.data() + OffNumero);
    stint(0, b.data() + OffRiga);
    b[OffLettera] = tipo;
    if (isamrg(h, b.data(), 0) == 0) {
        do {
            if (bytecmp(b.data(), p, 17) != 0 || b[OffLettera] != tipo) break;
            if (!f(b)) break;
        } while (isamrn(h, b.data(), 0) == 0);
    }
    isamcl(h);
    return true;
}

}  // namespace

int fnContaAltriRecordTipo(const char* prospetto) {
    if (!prospetto) return 0;
    const int numero = ldint(prospetto + OffNumero);
    int n = 0;
    ScorriTipo(prospetto, prospetto[OffLettera], [&](const std::string& r) {
        if (ldint(r.data() + OffNumero) != numero) ++n;
        return n < 2;
    });
    return n;
}

int fnCodFisGiaPresente(const char* prospetto) {
    if (!prospetto) return 0;
    const int numero = ldint(prospetto + OffNumero);
    int trovato = 0;
    ScorriTipo(prospetto, prospetto[OffLettera], [&](const std::string& r) {
        using quadri::rp::multiprospetto::REDCODFISCALPRO;
        if (ldint(r.data() + OffNumero) != numero &&
            bytecmp(r.data() + REDCODFISCALPRO, prospetto + REDCODFISCALPRO, 16) == 0)
            trovato = 1;
        return !trovato;
    });
    return trovato;
}

void sbCancellaDatiCollegati(const char* prospetto, char* principale) {
    if (!prospetto) return;
    const char selettore = prospetto[OffSelettoreCollegati];
    struct Collegato {
        char tipo;
        const char* selettori;
    };
    const Collegato collegati[] = {{'s', "XB"}, {'t', "XB"}, {'w', "XC"}};
    for (const auto& c : collegati) {
        if (!TraLettere(selettore, c.selettori)) continue;
        std::string trovato;
        ScorriTipo(prospetto, c.tipo, [&](const std::string& r) {
            const bool uguale = c.tipo == 'w'
                                    ? ldint(r.data() + OffCollegamentoArredo) == ldint(prospetto + OffNumero)
                                    : ldint(r.data() + OffImmobileDati) == ldint(prospetto + OffNumeroImmobile);
            if (uguale) trovato = r;
            return !uguale;
        });
        if (!trovato.empty()) sbCancellazioneQuadroPMultiploW32(trovato.data(), principale, 0);
    }
}

int fnRegistraQuadroPMultiploW32(char* prospetto, int modo, char* principale) {
    if (!prospetto || !principale) return -1;
    char* p = prospetto;
    const char lettera = p[OffLettera];
    int esito = 0;
    // 1. The mortgage question, then the write.
    if (modo != -1) {
        if ((lettera == '3' || lettera == '5') && fnContaAltriRecordTipo(p) > 0 && !DomandaMutui(p, principale))
            esito = -1;
        if (esito == 0) {
            const int h = HandleQuadro();
            if ((modo == 0 ? isamrw(h, p) : isamwa(h, p)) != 0) {
                errdisp(2, modo == 0 ? "rw4" : "wa2");
                esito = -1;
            }
        }
    }
    // 2-4. RP14's boxes and the kind's recomputation.
    if (lettera == '[')
        for (const auto& c : kLeasing) principale[c.principale] = p[c.prospetto];
    Ricalcola(p, principale, false);
    // 5-6. The compiled mark; the current descriptor is empty again.
    if (esito != -1) Marca(p);
    sbInitDescrittoreProspetto(&g_DescrittoreCorrente);
    return esito;
}

void sbCancellazioneQuadroPMultiploW32(char* prospetto, char* principale, int salta) {
    if (!prospetto || !principale) return;
    char* p = prospetto;
    if (salta == 0 && isamdr(HandleQuadro(), p) != 0) {
        errdisp(2, "dr3");
        sbInitDescrittoreProspetto(&g_DescrittoreCorrente);
        return;
    }
    if (p[OffLettera] == '[')
        for (const auto& c : kLeasing) principale[c.principale] = ' ';
    Ricalcola(p, principale, true);
    Marca(p);
    sbInitDescrittoreProspetto(&g_DescrittoreCorrente);
}

}  // namespace ONERI_NS
