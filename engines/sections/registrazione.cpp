// Save and delete hooks, with the IVS pair written and deleted together, and the flag update
// that follows them.
#include <cstring>
#include <string>

#include "engines/sections/kelrd4man03.h"
#include "engines/sections/man03_interno.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace man03 {
namespace {

// Any non-null value: the form now holds a record of the archive.
const char kSegnoEsistente = 1;
const void* const kRecordEsistente = &kSegnoEsistente;

// strnlen bounds the read to the width of the key field, so a key that fills the field without a
// terminating zero still gives a correct string.
std::string ChiaveQuadro() {
    const char* k = C().Quadro + strquadro::Chiave;
    return std::string(k, strnlen(k, strquadro::LunghezzaChiave));
}

// A tax code in a record is a fixed run of 16 bytes with no terminator, so it is copied into a
// string before it goes to a function that expects a C string.
std::string Codice16(const char* p) { return std::string(p, 16); }

// Amounts are compared through cfcmp as field values, text below as raw bytes and integers after
// ldint has decoded them. Each helper takes the two record images and one offset that applies to
// both.
bool ImportoDiverso(const char* a, const char* b, int off) { return cfcmp(a + off, b + off, 5, LunghezzaImporto) != 0; }
bool TestoDiverso(const char* a, const char* b, int off, int n) { return std::memcmp(a + off, b + off, static_cast<size_t>(n)) != 0; }
bool InteroDiverso(const char* a, const char* b, int off) { return ldint(a + off) != ldint(b + off); }

// The payment form looked up belongs to the year after the tax year: with AnnoImposta() at 2024
// the call names 2025. The temporary string lives until the call returns, so its c_str() stays
// valid throughout.
void DisattivaSecondoAcconto(const char* codiceFiscale) {
    DisattivaDelegaUnica(Codice16(codiceFiscale).c_str(), AnnoImposta() + 1, MeseDelegaIIAcconti, DelegaIIAcconti);
}

// RQ: the amount at `importo` changed while the row total at `totale` of either image is above
// 3,000,000 euro.
namespace rq {
constexpr int SecondoAccontoRQ92 = 1171;
constexpr int TotaleRQ92 = 717;
constexpr int SecondoAccontoRQ93 = 1213;
constexpr int TotaleRQ93 = 731;
}  // namespace rq
// Either image above the limit is enough, so a total that falls from 3,500,000 to 2,000,000 still
// counts. The comparison is strict: a total of exactly 3,000,000 on both sides does not.
bool VariazioneSopraSoglia(const char* r, const char* b, int importo, int totale) {
    static const Imp soglia = Imp::Da("3000000");
    return ImportoDiverso(r, b, importo) && (I(r, totale) > soglia || I(b, totale) > soglia);
}

// RT: the amounts whose change deactivates the quadri that depend on them.
namespace rt {
constexpr int Importo48 = 48;
constexpr int Importo369 = 369;
constexpr int Importo376 = 376;
constexpr int Importo714 = 714;
constexpr int Importo827 = 827;
}  // namespace rt

}  // namespace

// ---- 7. flag update ---------------------------------------------------------------------------------

void WsbAggiornaFlag740Man03(char* record, const char* prima, const char* quadro, int modo) {
    if (!record || !prima || !quadro) return;
    // Modes 0, 1 and 2 all update the flag of the quadro; a negative mode goes straight to the
    // comparison of the two images.
    if (modo >= 0) WAggiornaFlag(quadro, -1);
    const std::string k = quadro;
    if (k == QuadroRQ1) {
        // The two rows are counted first so that a change in both leads to a single deactivation
        // of the second advance.
        int variazioni = 0;
        if (VariazioneSopraSoglia(record, prima, rq::SecondoAccontoRQ92, rq::TotaleRQ92)) ++variazioni;
        if (VariazioneSopraSoglia(record, prima, rq::SecondoAccontoRQ93, rq::TotaleRQ93)) ++variazioni;
        if (variazioni != 0) DisattivaSecondoAcconto(record + ivs::CodiceFiscale);
        WAggiornaDichiarante();
    } else if (k == QuadroIVS && !C().bSimulazione) {
        // Mode 2 comes from a save made in the VRI form, where IVS is just the partner quadro. Its
        // flag has been updated above, and the field comparison below is left out.
        if (modo == 2) return;
        using namespace ivs;
        const bool cambiato =
            ImportoDiverso(record, prima, CodiceAzienda) || TestoDiverso(record, prima, PosizioneInps, 2) ||
            TestoDiverso(record, prima, SedeInps, 4) || TestoDiverso(record, prima, Categoria, 2) ||
            TestoDiverso(record, prima, CodiceInpsAcconti, 20) || TestoDiverso(record, prima, SecondoAccontoDovuto, 1) ||
            ImportoDiverso(record, prima, SecondoAcconto) || ImportoDiverso(record, prima, SecondoAccontoVersato) ||
            InteroDiverso(record, prima, PeriodoA) || InteroDiverso(record, prima, PeriodoDa);
        // For position 'T' the tax code is the one of the row itself; for the other positions the
        // payment belongs to the holder, whose code is in CodiceFiscaleTitolare.
        if (cambiato)
            DisattivaSecondoAcconto(record[Posizione] == 'T' ? record + CodiceFiscale : record + CodiceFiscaleTitolare);
    } else if (k == QuadroRT2) {
        // The five differences are taken once because they feed overlapping groups. Importo376
        // reaches every quadro named below, Importo827 reaches RN, RQ1, VR, CC and RX, and the
        // other three reach VR, CC and RX alone.
        const bool d48 = ImportoDiverso(record, prima, rt::Importo48);
        const bool d369 = ImportoDiverso(record, prima, rt::Importo369);
        const bool d376 = ImportoDiverso(record, prima, rt::Importo376);
        const bool d714 = ImportoDiverso(record, prima, rt::Importo714);
        const bool d827 = ImportoDiverso(record, prima, rt::Importo827);
        if (d376 || d827) WDisattivaQuadro("740_RN");
        if (d376) {
            WDisattivaQuadro("740_RV");
            WDisattivaQuadro("740_RN1");
            WDisattivaQuadro("740_RP");
        }
        if (d376 || d827) WDisattivaQuadro(QuadroRQ1);
        if (d48 || d369 || d376 || d714 || d827) {
            WDisattivaQuadro("740_VR");
            WDisattivaQuadro("740_CC");
            WDisattivaQuadro("740_RX");
        }
    }
}

void WsbonCancellazioneRQ1(char* record, const char* prima) { WsbAggiornaFlag740Man03(record, prima, QuadroRQ1, 0); }

// ---- 5. save hook -------------------------------------------------------------------------------------

int fnRegistrazioneW32(char* record) {
    if (!record) return -1;
    Contesto& c = C();
    // The order of the conditions matters: for RS1I and PERD the checks are not even called. For
    // the other quadri a non-zero result ends the save before anything is written.
    if (!QuadroE(QuadroRS1I) && !QuadroE(QuadroPERD) && ControlliPrimaF10W32(record, 0, -1) != 0) return -1;
    const bool coppiaIVS = QuadroE(QuadroIVS) || QuadroE(QuadroVRI);
    // On the first save of an IVS quadro both records of the pair get the mark '0'. This has to
    // come before the writes below, or the archive would receive the old byte.
    if (QuadroE(QuadroIVS) && !c.bRecordEsistente) {
        record[ivs::DopoPrimaRegistrazione] = '0';
        c.RecordCollegato[ivs::DopoPrimaRegistrazione] = '0';
    }
    const int h = HandleQuadro();
    int esito = 0;
    if (!c.bRecordEsistente) {
        const bool aggiunto = isamwa(h, record) == 0;
        if (!aggiunto) {
            errdisp(2, "wa2");
            esito = -1;
        }
        if (coppiaIVS && isamwa(h, c.RecordCollegato) != 0) errdisp(2, "wa3");
        // The form holds an archive record only once the add succeeded: after a failed add the
        // next save adds again.
        if (aggiunto) c.bRecordEsistente = kRecordEsistente;
    } else {
        // An existing record is rewritten in place. The add branch above sets bRecordEsistente, so
        // a second save from the same form comes here rather than adding a duplicate.
        if (isamrw(h, record) != 0) {
            errdisp(2, "rw4");
            esito = -1;
        }
        if (coppiaIVS && isamrw(h, c.RecordCollegato) != 0) errdisp(2, "rw4");
    }
    const std::string chiave = ChiaveQuadro();
    WsbAggiornaFlag740Man03(record, c.RecordIngresso, chiave.c_str(), 1);
    // The partner quadro gets its flag updated too, in mode 2, because the save has just written
    // both records of the pair.
    if (QuadroE(QuadroIVS)) WsbAggiornaFlag740Man03(record, c.RecordIngresso, QuadroVRI, 2);
    else if (QuadroE(QuadroVRI)) WsbAggiornaFlag740Man03(record, c.RecordIngresso, QuadroIVS, 2);
    return esito;
}

// ---- 6. delete hook -----------------------------------------------------------------------------------

int fnCancellazioneW32(char* record) {
    if (!record) return 1;
    Contesto& c = C();
    const int h = HandleQuadro();
    // Quadri outside the pair are deleted without a question here, and just their own flag is
    // updated.
    if (!QuadroE(QuadroIVS) && !QuadroE(QuadroVRI)) {
        int esito = 0;
        if (isamdr(h, record) != 0) {
            errdisp(2, "dr3");
            esito = 1;
        }
        const std::string chiave = ChiaveQuadro();
        WsbAggiornaFlag740Man03(record, c.RecordIngresso, chiave.c_str(), 1);
        return esito;
    }
    int risposta;
    if (QuadroE(QuadroVRI))
        risposta = KelMessaggio(0, 0, 0, 160,
                                "Confermando la  cancellazione del presente  quadro\nverrà eliminato automaticamente anche il relativo\nquadro IVS.");
    else if (!c.bSimulazione)
        risposta = KelMessaggio(0, 0, 0, 160,
                                "Confermando la cancellazione del quadro IVS verrà\neliminata anche  la sezione  \"Rateizzazione e\nversamenti IVS \" eventualmente compilata.\nSi vuole confermare?");
    else
        risposta = KelMessaggio(0, 0, 0, 144, "Conferma cancellazione?");
    // Zero means go on. Any other answer is handed back unchanged, with both records and the flags
    // untouched.
    if (risposta != 0) return risposta;
    int esito = 0;
    // The second delete is tried even when the first fails, and either failure turns the result
    // into 1.
    if (isamdr(h, record) != 0) {
        errdisp(2, "dr3");
        esito = 1;
    }
    if (isamdr(h, c.RecordCollegato) != 0) {
        errdisp(2, "dr4");
        esito = 1;
    }
    WsbAggiornaFlag740Man03(record, c.RecordIngresso, QuadroIVS, 1);
    WsbAggiornaFlag740Man03(record, c.RecordIngresso, QuadroVRI, 1);
    return esito;
}

}  // namespace man03
