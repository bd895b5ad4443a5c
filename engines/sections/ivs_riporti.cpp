// IVS: the data a calculation record takes from elsewhere: the general data of the IVS2 record
// (or, in a simulation, of the real return), the advances paid for the tax year, last year's
// records, and the credits compensated in F24.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/release.h"
#include "engines/sections/campi_quadri.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace man03 {
namespace {

using namespace ivs;

// Both paths are complete strings at namespace scope, so the c_str() pointers handed to Archivio
// stay valid for the whole run.
const std::string ArchivioIVS = std::string(rilascio::CartellaCorrente740) + "/qivs";
const std::string ArchivioIVSPrecedente = std::string(rilascio::CartellaPrecedente740) + "/qivs";

// The F24 credits record of the delegation procedure.
namespace crediti {
constexpr const char* Archivio = "/usr/del/crediti";
constexpr int AmmetteSuccessivo18 = 18;  // "N" admits the following year
constexpr int Intero19 = 19;
constexpr int Anno = 34;
constexpr int Tipo = 126;                // credit kind: 3 here
constexpr int AnnoRiferimento = 128;
// The only byte of the record that the marking changes; the tests that admit a credit do not look
// at it.
constexpr int Segnato = 137;             // "S"/"N" set by the marking
constexpr int AmmetteSuccessivo139 = 139;  // "X" admits the following year
constexpr int Intero250 = 250;           // zero for the carry
constexpr int Importo = 308;             // 11-byte amount
constexpr int LunghezzaImporto = 11;
constexpr int CodiceTributo = 439;       // 4: "AP  " artisans, "CP  " traders
constexpr int CodiceInps = 484;          // 17
constexpr int TipoCredito = 3;
}  // namespace crediti

// Rows of last year's instalment plan.
namespace rate {
constexpr int Categoria = 24;      // section record of "qr"
constexpr int CodiceFiscale = 24;  // 16: prospect row of "qrpros"
constexpr int CodiceInps1 = 239;   // 17
constexpr int CodiceInps2 = 315;   // 17
constexpr int NumeroRiga = 20;     // 2-byte integer after the key of a prospect row
}  // namespace rate

// The codes are padded to four characters because the comparison covers four bytes. Another
// category gives null, and then no credit is admitted at all.
const char* CodiceTributoDi(char categoria) { return categoria == '2' ? "AP  " : categoria == '3' ? "CP  " : nullptr; }

// A credit of the declarant that the carry may take: kind 3, of the tax year or admitted from
// the following one, for the category's contribution code.
bool CreditoAmmesso(const char* c, int anno, const char* codiceTributo) {
    const int a = ldint(c + crediti::Anno);
    // With tax year 2023, a credit of 2023 passes as it is, one of 2024 passes only with "X" at
    // 139 or "N" at 18, and one of 2022 never passes.
    const bool ammesso = a == anno || (a == anno + 1 && (c[crediti::AmmetteSuccessivo139] == 'X' ||
                                                         c[crediti::AmmetteSuccessivo18] == 'N'));
    // The null test has to stay ahead of memcmp, which must not receive a null pointer.
    return ldint(c + crediti::Tipo) == crediti::TipoCredito && ammesso && codiceTributo &&
           std::memcmp(c + crediti::CodiceTributo, codiceTributo, 4) == 0;
}

// Walks the declarant's credits of the year and the next, calling `f` for each admitted one.
template <typename F>
void PerOgniCredito(Archivio& a, const char* codiceFiscale, int anno, F f) {
    // The key starts at the tax year, so the walk skips the declarant's older credits. The early
    // exits rely on the archive giving one declarant's records together and in year order.
    a.Chiave('A', codiceFiscale);
    stint(0, a.Buf() + crediti::Intero19);
    stint(anno, a.Buf() + crediti::Anno);
    for (bool ok = a.DaChiave(); ok; ok = a.Prossimo()) {
        const char* c = a.Buf();
        if (c[0] != 'A' || std::memcmp(c + 1, codiceFiscale, 16) != 0) break;
        const int y = ldint(c + crediti::Anno);
        if (y != anno && y != anno + 1) break;
        // The callback gets the archive, not just the record, so that it can rewrite the current
        // record in place.
        f(a);
    }
}

// Writes "S" or "N" on the admitted credits of the record's category. Nothing is changed when the
// archive cannot be opened for update.
void sbSegnaCreditiF24(char* r, const char*, bool segna) {
    Archivio a(crediti::Archivio, "u");
    if (!a.Aperto()) return;
    const int anno = AnnoImposta();
    const char* codiceTributo = CodiceTributoDi(r[Categoria]);
    PerOgniCredito(a, r + CodiceFiscale, anno, [&](Archivio& x) {
        char* c = x.Buf();
        const int rif = ldint(c + crediti::AnnoRiferimento);
        // Marking accepts two reference years, the carry only one: for tax year 2023 a credit
        // referring to 2022 or 2021 is marked, but only one of 2022 is carried. The return leaves
        // the callback alone, so the walk goes on.
        if (!CreditoAmmesso(c, anno, codiceTributo) || (rif != anno - 1 && rif != anno - 2)) return;
        c[crediti::Segnato] = segna ? 'S' : 'N';
        // A failed rewrite is reported and the walk continues, so the other credits still get
        // their mark.
        if (!x.Riscrivi()) errdisp(99, "Aggiornamento Crediti F24");
    });
}

// Gathers the credits filed under `codiceFiscale`, which for a position "C" is the holder's and
// not the record's own. Those with `codice1` go to CreditoPrecF24, those with `codice2` to
// CreditoPrecCompensato. The fields are cleared before any exit, so an old credit does not survive
// when the archive is absent.
void sbCreditiDaF24(char* r, const char* codice1, const char* codiceFiscale, const char* codice2) {
    Azzera(r, CreditoPrecF24);
    Azzera(r, CreditoPrecCompensato);
    Azzera(r, IV1164);
    // Only where the F24 delegation procedure is installed.
    if (!fnFilePresente(PathRTools("/etc/del.mew").c_str())) return;
    Archivio a(crediti::Archivio);
    if (!a.Aperto()) return;
    const int anno = AnnoImposta();
    const char* codiceTributo = CodiceTributoDi(r[Categoria]);
    PerOgniCredito(a, codiceFiscale, anno, [&](Archivio& x) {
        const char* c = x.Buf();
        if (!CreditoAmmesso(c, anno, codiceTributo) || ldint(c + crediti::Intero250) != 0 ||
            ldint(c + crediti::AnnoRiferimento) != anno - 1)
            return;
        // The first code has precedence: if both INPS codes are equal, the amount goes to
        // CreditoPrecF24 alone and is not counted twice. A credit with neither code stays at -1
        // and is skipped.
        int destinazione = -1;
        if (std::memcmp(c + crediti::CodiceInps, codice1, 17) == 0) destinazione = CreditoPrecF24;
        else if (std::memcmp(c + crediti::CodiceInps, codice2, 17) == 0) destinazione = CreditoPrecCompensato;
        // The destination is both an operand and the result, so the fields must start from zero
        // before the walk.
        if (destinazione >= 0)
            NCalcola(0, r + destinazione, LunghezzaImporto, c + crediti::Importo, crediti::LunghezzaImporto,
                     r + destinazione, LunghezzaImporto);
    });
    // Rounding waits for the end of the walk, so it acts on the totals and not on each credit.
    ArrotondaCampo(r, CreditoPrecF24, 1);
    ArrotondaCampo(r, CreditoPrecCompensato, 1);
}

// Quadro VE: the advances paid, by the kinds of its records.
Imp AccontiDaVE(const char* r, bool simulazione) {
    struct Voce {
        char tipo;
        int importo;
    };
    // Each kind keeps its amount at its own offset. The simulation uses other letters and, except
    // for the last kind, offsets 7 bytes higher: "L" at 453 corresponds to "A" at 460, "l" at 1034
    // to "a" at 1041, while "S" and "H" both use 72.
    static const Voce kReali[] = {{'L', 453}, {'M', 453}, {'N', 453}, {'O', 453}, {'P', 453},
                                  {'Q', 453}, {'R', 453}, {'l', 1034}, {'S', 72}};
    static const Voce kSimulati[] = {{'A', 460}, {'B', 460}, {'C', 460}, {'D', 460}, {'E', 460},
                                     {'F', 460}, {'G', 460}, {'a', 1041}, {'H', 72}};
    Archivio ve("/usr/diz4/qve", "r", simulazione);
    Imp somma;
    if (!ve.Aperto()) return somma;
    for (const Voce& v : simulazione ? kSimulati : kReali) {
        ve.Chiave(v.tipo, r + CodiceFiscale);
        // A kind without a record adds nothing, so the sum is zero both when no kind is found and
        // when the archive does not open.
        if (ve.Leggi()) somma += I(ve.Buf(), v.importo);
    }
    return somma;
}

}  // namespace

// ---- 1. last year's records -----------------------------------------------------------------------------

void sbLeggiIVSAnnoPrecedente(const char* codice, char* a1, char* a2) {
    // The two areas hold 4116 bytes: the record, then the category description.
    constexpr int LunghezzaArea = Descrizione + 20;
    // Static arrays, refilled at each call and shared by all calls: two threads must not run this
    // function together.
    static int offset[pds::MassimoCampiLayout], lunghezza[pds::MassimoCampiLayout], tipo[pds::MassimoCampiLayout];
    const int campi = AdeguaLoadrecord(lpPds ? lpPds[pds::SlotLayoutRsIvs] : 0, offset, lunghezza, tipo, nullptr,
                                       nullptr, lpPds);
    if (campi < 0) {
        // As the computation libraries of the suite do with a layout they cannot load.
        errdisp(0, "loadrecord");
        std::exit(-1);
    }
    for (int i = 0; i < campi; ++i) {
        // A field that would end beyond the area is left out, since initialising it would write
        // past the caller's buffer. One that ends exactly at the limit is kept.
        if (offset[i] + lunghezza[i] > LunghezzaArea) continue;
        cfinit(a1, offset[i], lunghezza[i], tipo[i]);
        cfinit(a2, offset[i], lunghezza[i], tipo[i]);
    }
    const int h = HandleQuadro();
    // With no open archive the length stays 0 and the reads are skipped; the caller then gets the
    // initialised areas and the descriptions.
    const int n = h >= 0 ? isam::LunghezzaRecord(h) : 0;
    if (n > 0) {
        std::string b(static_cast<size_t>(n), ' ');
        // The movements are copied last, at LunghezzaRecord, so where the first copy reaches that
        // far the movement's bytes replace it. The min() keeps each copy inside the buffer when
        // the archive's record is shorter.
        const struct {
            char tipo;
            char* area;
            int dove;
            int quanto;
        } letture[] = {{StoricoCalcolo, a1, 0, std::min(n, LunghezzaCoppia)},
                       {StoricoProspetto, a2, 0, std::min(n, LunghezzaCoppia)},
                       {StoricoMovimento1, a1, LunghezzaRecord, std::min(n, LunghezzaRecord)},
                       {StoricoMovimento2, a2, LunghezzaRecord, std::min(n, LunghezzaRecord)}};
        for (const auto& l : letture) {
            // Blanking before each read keeps the previous record's bytes out of the next key. A
            // failed read leaves that part of the area as initialised.
            std::fill(b.begin(), b.end(), ' ');
            b[0] = l.tipo;
            std::memcpy(b.data() + 1, codice, 16);
            if (isamrk(h, b.data(), 0) == 0) std::memcpy(l.area + l.dove, b.data(), static_cast<size_t>(l.quanto));
        }
    }
    // Must follow the reads, because the category byte comes from the records just copied.
    DescrizioneCategoria(a1, a1[Categoria], Descrizione);
    DescrizioneCategoria(a2, a2[Categoria], Descrizione);
}

// ---- 2. general data of a new record ----------------------------------------------------------------------

void sbDatiGeneraliDaIVS2(char* r) {
    Archivio a(ArchivioIVS.c_str());
    a.Chiave(DatiGenerali, r + CodiceFiscale);
    // Without general data the new record stays exactly as it was.
    if (!a.Leggi()) return;
    const char* g = a.Buf();
    r[Posizione] = 'T';
    r[Categoria] = g[dg::Categoria];
    r[Categoria + 1] = ' ';
    DescrizioneCategoria(r, r[Categoria], Descrizione);
    r[MassimaleFisso] = g[dg::MassimaleFisso];
    std::memcpy(r + CodiceAzienda, g + dg::CodiceAzienda, LunghezzaImporto);
    std::memcpy(r + PosizioneInps, g + dg::PosizioneInps, 2);
    std::memcpy(r + SedeInps, g + dg::SedeInps, 4);
}

void sbDatiGeneraliDaIVSReale(char* r) {
    // "|S_0": the return's own archive, which the simulation's names would otherwise hide.
    const std::string nome = ArchivioIVS + "|S_0";
    Archivio a(nome.c_str(), "r", true);
    a.Chiave(Calcolo, r + CodiceFiscale);
    if (!a.Leggi()) return;
    const char* g = a.Buf();
    // The holder's tax code is taken only for a position "C"; otherwise the simulation record
    // keeps its own.
    if (g[Posizione] == 'C') std::memcpy(r + CodiceFiscaleTitolare, g + CodiceFiscaleTitolare, 16);
    r[Posizione] = g[Posizione];
    std::memcpy(r + Categoria, g + Categoria, 2);
    DescrizioneCategoria(r, r[Categoria], Descrizione);
    std::memcpy(r + CodiceAzienda, g + CodiceAzienda, LunghezzaImporto);
    std::memcpy(r + PosizioneInps, g + PosizioneInps, 2);
    std::memcpy(r + SedeInps, g + SedeInps, 4);
    // One-byte flags are copied even when blank, so a flag not set in the real return is also
    // cleared here.
    for (int c : {TipoIscritto, Escluso, MassimaleFisso, MinimaleNonDovuto, Riduzione50Saldo, Riduzione50Acconti, Minore21,
                  Compie21, Riduzione35Saldo, Riduzione35Acconti})
        r[c] = g[c];
    // The source and target fields differ: the real return's CreditoPrecMinimaleF24 becomes the
    // simulation's CreditoPrecCompensato.
    Metti(r, CreditoPrecCompensato, I(g, CreditoPrecMinimaleF24));
}

// ---- 3. advances paid for the tax year ---------------------------------------------------------------------

void sbAccontiAnnoPrecedente(char* r) {
    const bool simulazione = C().bSimulazione != 0;
    const bool nuovo = C().bRecordEsistente == nullptr;
    // A simulation looks in the current folder's archive, a real return in the previous folder's,
    // both under the record's own key.
    Archivio a(simulazione ? ArchivioIVS.c_str() : ArchivioIVSPrecedente.c_str(), "r", true);
    bool trovato = false;
    if (a.Aperto()) {
        std::memcpy(a.Buf(), r, LunghezzaChiave);
        trovato = a.Leggi();
    }
    if (trovato) {
        const char* p = a.Buf();
        // The choice is made for each instalment separately. With a first advance paid 0 and
        // computed 500, and a second paid 300 and computed 450, the total is 500 + 300 = 800.
        const Imp primo = Nullo(p, PrimoAccontoVersato) ? I(p, PrimoAcconto) : I(p, PrimoAccontoVersato);
        const Imp secondo = Nullo(p, SecondoAccontoVersato) ? I(p, SecondoAcconto) : I(p, SecondoAccontoVersato);
        Metti(r, AccontiAnnoImposta, primo + secondo);
        // A zero total counts as not found and falls through to quadro VE.
        if (!Nullo(r, AccontiAnnoImposta)) {
            if (simulazione && Nullo(r, AccontiVersati) && nuovo) Metti(r, AccontiVersati, I(r, AccontiAnnoImposta));
            ArrotondaCampo(r, AccontiAnnoImposta, 1);
            return;
        }
    }
    Metti(r, AccontiAnnoImposta, AccontiDaVE(r, simulazione));
    // Only a new record with no advances entered is filled, so reopening an existing one does not
    // overwrite the user's amount.
    if (Nullo(r, AccontiVersati) && nuovo) Metti(r, AccontiVersati, I(r, AccontiAnnoImposta));
    ArrotondaCampo(r, AccontiVersati, 0);
    ArrotondaCampo(r, AccontiAnnoImposta, 1);
}

// ---- 4. credits compensated in F24 -------------------------------------------------------------------------

int sbRiportoDaF24IVS(char* r, int modo, int) {
    // Clearing first means that mode 0 leaves no credit when no matching row turns up.
    if (modo == 0) Azzera(r, CreditoPrecF24);
    const std::string nomeQr = std::string(rilascio::CartellaPrecedente740) + "/qr";
    const std::string nomePros = std::string(rilascio::CartellaPrecedente740) + "/qrpros";
    {
        Archivio qr(nomeQr.c_str(), "r", true);
        Archivio pros(nomePros.c_str(), "r", true);
        if (qr.Aperto() && pros.Aperto()) {
            // Last year's plan is filed under the holder, so a position "C" searches by the
            // holder's tax code and then picks its own row by CodiceFiscale.
            const char* k = r[Posizione] == 'C' ? r + CodiceFiscaleTitolare : r + CodiceFiscale;
            auto DelDichiarante = [&](const char* b) {
                return b[0] == 'A' && std::memcmp(b + 1, k, 16) == 0 && b[quadri::chiave::Sezione] == '1';
            };
            bool sezione = false;
            qr.Chiave('A', k, '1', 0);
            // The prospect rows are searched only if last year's section "1" has a record of the
            // same category.
            for (bool ok = qr.DaChiave(); ok && DelDichiarante(qr.Buf()); ok = qr.Prossimo())
                if (qr.Buf()[rate::Categoria] == r[Categoria]) {
                    sezione = true;
                    break;
                }
            if (sezione) {
                pros.Chiave('A', k, '1', 0);
                stint(0, pros.Buf() + rate::NumeroRiga);
                for (bool ok = pros.DaChiave(); ok && DelDichiarante(pros.Buf()); ok = pros.Prossimo()) {
                    const char* riga = pros.Buf();
                    if (std::memcmp(riga + rate::CodiceFiscale, r + CodiceFiscale, 16) != 0) continue;
                    // A non-zero mode marks the credits, "S" when SegnoTitolare is filled and "N"
                    // when blank; mode 0 carries them. Only the first matching row is used.
                    if (modo != 0) sbSegnaCreditiF24(r, riga, !Vuoto(r, SegnoTitolare));
                    else sbCreditiDaF24(r, riga + rate::CodiceInps1, k, riga + rate::CodiceInps2);
                    break;
                }
            }
        }
    }
    // sbLeggiRedditiIVS copies this field back into CreditoPrecF24 under the same condition, so
    // without this line the next computation would replace the new credit with the old one.
    if (Vuoto(r, Manuale1968)) Metti(r, CreditoPrecEccedenzaF24, I(r, CreditoPrecF24));
    return 0;
}

}  // namespace man03
