// Step 19, the ACE records of "qs1" (kind 1) with, in a simulation and a resume, their
// participated subjects (kinds 2 and 4): carried from last year, or from the simulation.
#include <cstring>
#include <string>

#include "engines/adaptation/campi_ace.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/adaptation/rs.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg::rs {
namespace {

using passo::Campo;

constexpr const char* ArchivioACE = "qs1";
constexpr const char* TestoModello = "loadrecord RS - ACE";
constexpr const char* TestoScrittura = "Scrittura Quadro ACE";
constexpr const char* TestoSoggetti = "Scrittura Quadro ACE -Sogg Part";

// Used in a resume only: these fields go over at their own offsets, with none of the shifts
// Costruisci makes.
constexpr Campo RiportatiInteri[] = {
    {ace::ACE0422, 8}, {ace::ACE0205, 7}, {ace::ACE0240, 7}, {ace::ACE0247, 7}, {ace::ACE0254, 7},
    {ace::ACE0275, 7}, {ace::ACE0030, 7}, {ace::ACE0037, 7}, {ace::ACE0044, 7}, {ace::ACE0051, 7},
    {ace::ACE0058, 7}, {ace::ACE0065, 7}, {ace::ACE0072, 7}, {ace::RendimentoNozionaleUtilizzatoQuadriImpresa, 7},
    {ace::RendimentoNozionaleDeducibile, 7}, {ace::EccedenzaAnnoPrecedente, 7}, {ace::EccedenzaPregressa, 7},
};
// From S at `da` to T at `a`.
struct Spostamento {
    int da, a;
};
// Moved in a simulation and in an adaptation alike, each into a different field: what S has in
// ACE0037 lands in ACE0030 of T.
constexpr Spostamento Spostati[] = {{.da = ace::ACE0268, .a = ace::ACE0212},
                                    {.da = ace::ACE0037, .a = ace::ACE0030},
                                    {.da = ace::ACE0051, .a = ace::ACE0044},
                                    {.da = ace::ACE0072, .a = ace::ACE0065}};
constexpr Spostamento SpostatiSimulazione[] = {{.da = ace::ACE0135, .a = ace::ACE0135},
                                               {.da = ace::ACE0142, .a = ace::ACE0142},
                                               {.da = ace::ACE0149, .a = ace::ACE0149}};
// In an adaptation the amounts change field, S's ACE0149 going to ACE0135, where a simulation
// leaves each in its place. ACE0149 is both a source and a target here, which is harmless because
// S and T are separate buffers.
constexpr Spostamento SpostatiAdeguamento[] = {{.da = ace::ACE0149, .a = ace::ACE0135},
                                               {.da = ace::ACE0156, .a = ace::ACE0142},
                                               {.da = ace::RendimentoNozionaleAttribuito, .a = ace::ACE0149}};
constexpr Campo SoggettoRiportati[] = {{TipoRecord, ace::LunghezzaChiave},
                                       {ace::DenominazioneSoggetto, 30},
                                       {ace::CodiceFiscaleSoggetto, 16},
                                       {ace::RiportoIntero, 1}};
// Added to the fields above in a resume; in a simulation the subject keeps the template's value
// here.
constexpr Campo SoggettoRiportatoRipresa = {ace::RendimentoNozionaleSoggetto, passo::LunghezzaImporto};
constexpr int KindSoggetti[] = {2, 4};

// Last year's RN record "A", tax code, 0, "N" and its amount 1613; RF main records' 524.
namespace rn {
inline constexpr const char* Archivio = "qn";
inline constexpr int Intero = 17;
inline constexpr int Codice = 19;
inline constexpr int Importo = 1613;
}  // namespace rn
namespace rf {
inline constexpr const char* Archivio = "qf";
inline constexpr int CodiceModulo = 24;  // 4
inline constexpr int Importo = 524;
}  // namespace rf

// Blanks the whole record before laying the key, so `r` must hold LunghezzaQuadro bytes and
// `codice` at least LunghezzaCodice characters.
void ChiaveACE(char* r, const std::string& codice, int kind, int numero, int secondo) {
    std::memset(r, ' ', LunghezzaQuadro);
    r[TipoRecord] = 'A';
    std::memcpy(r + CodiceFiscale, codice.data(), LunghezzaCodice);
    stint(kind, r + ace::TipoRecordAce);
    stint(numero, r + ace::NumeroAce);
    stint(secondo, r + ace::NumeroSoggetto);
}

// Takes the declarant from T, whose key must already be laid. When the archive does not open or
// the record is not found, T's amount stays as it was.
void sbLeggiImportoRNACE(char* t) {
    passo::Archivio a(passo::NomePrecedente(rn::Archivio), "r");
    if (!a.Aperto()) return;
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    r[TipoRecord] = 'A';
    std::memcpy(r + CodiceFiscale, t + CodiceFiscale, LunghezzaCodice);
    stint(0, r + rn::Intero);
    r[rn::Codice] = 'N';
    if (isamrk(a.Handle(), r, 0) == 0) passo::MuoviImporto(t, ace::EccedenzaAnnoPrecedente, r, rn::Importo);
}

// Walks the declarant's RF records of subtype "1" from module 0 and takes the amount of those with
// T's four-character module code. It does not stop at the first match: if two records match and
// both amounts pass TestCampo, the later one in key order stays.
void sbLeggiImportoRFACE(char* t) {
    passo::Archivio a(passo::NomePrecedente(rf::Archivio), "r");
    if (!a.Aperto()) return;
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    r[TipoRecord] = 'A';
    std::memcpy(r + CodiceFiscale, t + CodiceFiscale, LunghezzaCodice);
    r[Sottotipo] = '1';
    stint(0, r + NumeroModulo);
    for (int rc = isamrg(a.Handle(), r, 0); rc == 0; rc = isamrn(a.Handle(), r, 0)) {
        if (r[TipoRecord] != 'A' || std::memcmp(r + CodiceFiscale, t + CodiceFiscale, LunghezzaCodice) != 0 ||
            r[Sottotipo] != '1')
            break;
        if (std::memcmp(r + rf::CodiceModulo, t + ace::CodiceModuloRF, 4) == 0 && TestCampo(r, rf::Importo, 7, 5) != 0)
            passo::MuoviImporto(t, ace::EccedenzaAnnoPrecedente, r, rf::Importo);
    }
}

// The key is compared up to the subject number, so the range covers the subjects of one kind under
// T's ACE number.
void sbCancellaSoggettiACE(const char* t, int h, int kind) {
    char r[LunghezzaQuadro];
    ChiaveACE(r, std::string(t + CodiceFiscale, LunghezzaCodice), kind, ldint(t + ace::NumeroAce), 0);
    passo::CancellaIntervallo(h, r, ace::NumeroSoggetto);
}

// The simulation's subjects of the kind of the ACE record T: false when a write failed.
bool sbCopiaSoggettiACE(const char* t, const char* modelloACE, int origine, int destinazione, int kind, bool ripresa) {
    // A resume may find subjects from an earlier run in the destination; they go first, so that
    // one no longer in the simulation does not linger.
    if (ripresa) sbCancellaSoggettiACE(t, destinazione, kind);
    char s[LunghezzaQuadro], u[LunghezzaQuadro];
    ChiaveACE(s, std::string(t + CodiceFiscale, LunghezzaCodice), kind, ldint(t + ace::NumeroAce), 0);
    // Taken before the first read, which overwrites `s`. The walk ends at the first record with
    // another declarant, kind or ACE number.
    const std::string inizio(s, ace::NumeroSoggetto);
    bool ok = true;
    for (int rc = isamrg(origine, s, 0); rc == 0; rc = isamrn(origine, s, 0)) {
        if (std::memcmp(s, inizio.data(), inizio.size()) != 0) break;
        std::memcpy(u, modelloACE, LunghezzaQuadro);
        passo::Copia(u, s, SoggettoRiportati);
        if (ripresa) passo::Copia(u, s, SoggettoRiportatoRipresa);
        // A failed write does not stop the copy: the remaining subjects are still tried and the
        // caller gets false at the end.
        if (!passo::Scrivi(destinazione, u, false, TestoSoggetti)) ok = false;
    }
    return ok;
}

// Expects T to hold the template with S's key already laid over it, since the RN and RF reads look
// up the declarant there.
void Costruisci(char* t, const char* s, bool simulazione) {
    for (const Spostamento& m : Spostati) passo::MuoviImporto(t, m.a, s, m.da);
    passo::Copia(t, s, ace::CodiceModuloRF, ace::LunghezzaCodiceModulo);
    t[ace::RiportoIntero] = s[ace::RiportoIntero];
    for (const Spostamento& m : simulazione ? SpostatiSimulazione : SpostatiAdeguamento)
        passo::MuoviImporto(t, m.a, s, m.da);
    // The flag just copied from S chooses the source of the excess. A simulation lets through only
    // records marked "X", so there it is the RN one.
    if (t[ace::RiportoIntero] == 'X')
        sbLeggiImportoRNACE(t);
    else
        sbLeggiImportoRFACE(t);
    // From T to T, hence after the reads above: both excess fields end up with the same amount.
    passo::MuoviImporto(t, ace::EccedenzaPregressa, t, ace::EccedenzaAnnoPrecedente);
}

}  // namespace

int fnAdeguaQuadroACE() {
    static char modelloACE[LunghezzaQuadro];
    if (!passo::Modello(modello::ACE, modello::ACERecord, modelloACE, LunghezzaQuadro, TestoModello)) return 1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(ArchivioACE), ArchivioACE, origine, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    const bool ripresa = passo::InRipresa();
    // Simulation and resume share three rules: only records marked "X" are taken, their subjects
    // follow them, and the second state is "N".
    const bool soloMarcati = simulazione || ripresa;
    int esito = 0;
    bool soggetti = true;  // no subjects are copied after an ACE record failed
    char s[LunghezzaQuadro], t[LunghezzaQuadro];
    ChiaveACE(s, passo::CodiceOppureVuoto(), 1, 0, 0);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        // Subjects lie in the same archive under other kinds; they are passed over here and
        // fetched by sbCopiaSoggettiACE.
        if (ldint(s + ace::TipoRecordAce) != 1) continue;
        if (soloMarcati && s[ace::RiportoIntero] != 'X') continue;
        if (!simulazione) {
            if (fnVerificaDichiaranteAnnoPrec(s) == -1) continue;
            sbMostraDichiarante(s);
        }
        std::memcpy(t, modelloACE, LunghezzaQuadro);
        if (ripresa) {
            std::memcpy(t, s, ace::LunghezzaChiave);
            // In a resume the record already in the destination is the base, so fields outside
            // RiportatiInteri keep their values. If there is none, T goes back to the template,
            // which also wipes the key laid for the read; the next copy lays it again.
            if (isamrk(destinazione.Handle(), t, 0) != 0) std::memcpy(t, modelloACE, LunghezzaQuadro);
        }
        std::memcpy(t, s, ace::LunghezzaChiave);
        if (ripresa && s[ace::RiportoIntero] == 'X') {
            passo::Copia(t, s, RiportatiInteri);
            t[ace::RiportoIntero] = 'X';
        } else {
            Costruisci(t, s, simulazione);
        }
        passo::Copia(t, s, ace::ContatoreRiportato, 2);
        t[ace::PrimoStato] = 'N';
        t[ace::TerzoStato] = 'N';
        t[ace::SecondoStato] = soloMarcati ? 'N' : Ctx().flagRichiesta;
        if (!passo::Scrivi(destinazione.Handle(), t, ripresa, TestoScrittura)) {
            esito = 1;
            // Stays false for the rest of the walk: if the second of three ACE records fails, the
            // third is still written, but without its subjects.
            soggetti = false;
            continue;
        }
        if (soloMarcati && soggetti) {
            // The subjects are read through the same origin handle, which moves its position.
            // Without reading the ACE record again, the next isamrn would go on from where the
            // subjects of kind 4 ended and miss the declarant's remaining records of kind 1.
            const std::string chiave(s, LunghezzaQuadro);
            for (int kind : KindSoggetti)
                if (!sbCopiaSoggettiACE(t, modelloACE, origine.Handle(), destinazione.Handle(), kind, ripresa)) esito = 1;
            // The walk goes on from the ACE record.
            std::memcpy(s, chiave.data(), LunghezzaQuadro);
            isamrk(origine.Handle(), s, 0);
        }
    }
    if (destinazione.Chiudi(TestoScrittura) != 0) esito = 1;
    return esito;
}

}  // namespace adeg::rs
