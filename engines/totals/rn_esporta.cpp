// The exported surface of the total-income library: context set-up, the hooks of quadro RN and
// the RN computation on behalf of other quadri.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engines/totals/campi_rn.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "records/istantanea_cartelle.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace rn {

using namespace campo;

Stato& S() {
    static Stato* s = new Stato();
    return *s;
}

bool QuadroAttivo(const char* chiave) { return std::strcmp(S().szQuadroAttivo, chiave) == 0; }
bool InSimulazione() { return WfnIsSimulazione() == 1; }

const char* RegistroDichiarante() {
    return S().pProcedura ? S().pProcedura + strproc::RecordDichiarante : nullptr;
}

namespace {

// The first pass's inputs while the second pass runs.
char g_altriPrimo[4096];
BloccoStato g_bloccoPrimo;

}  // namespace

void SalvaStatoPrimoPassaggio() {
    std::memcpy(g_altriPrimo, S().RecAltriQuadri, sizeof g_altriPrimo);
    g_bloccoPrimo = S().b;
}

void RipristinaStatoPrimoPassaggio() {
    std::memcpy(S().RecAltriQuadri, g_altriPrimo, sizeof g_altriPrimo);
    S().b = g_bloccoPrimo;
}

void ConservaStatoSecondoPassaggio() {
    Stato& s = S();
    std::memcpy(s.AltriSecondoPassaggio, s.RecAltriQuadri, sizeof s.AltriSecondoPassaggio);
    s.bSecondo = s.b;
}

void InstallaStatoSecondoPassaggio() {
    Stato& s = S();
    std::memcpy(s.RecAltriQuadri, s.AltriSecondoPassaggio, sizeof s.AltriSecondoPassaggio);
    s.b = s.bSecondo;
}

int ArchivioForm(ArchivioRN archivio) {
    return lpPds ? lpPds[pds::SlotArchivio(static_cast<int>(archivio))] : -1;
}

void ChiaveRN(char* record, char codice) {
    const char* d = S().pDichiarazione;
    record[quadri::chiave::Tipo] = 'A';
    if (d) {
        std::memcpy(record + 1, d + strdich::CodiceFiscale, 16);
        int32_t intero;
        std::memcpy(&intero, d + strdich::InteroChiave, 4);
        stint(intero, record + NumeroDichiarazione);
    } else {
        std::memset(record + 1, ' ', 16);
        stint(0, record + NumeroDichiarazione);
    }
    record[CodiceRecord] = codice;
}

namespace {

// F24 credit used under a tax code, rounded to the euro.
void CreditoF24(char* importo, int codice) {
    Imp v;
    int anno = S().nAnnoRN;
    WfnRedUtilizzatoCreditiF24(v.Dati(), anno, anno + 1, codice, "DR", 0, anno - 1, 0, 0);
    Metti(importo, 0, v.Arrotonda(1));
}

void Esclusione(int codice, int annoRif, int ultimo) {
    int anno = S().nAnnoRN;
    WfnRedEsclusioneCreditiF24('N', anno, anno + 1, codice, "DR", 0, annoRif, 0, ultimo);
}

bool Scrivi(int h, const char* rec) { return isamwa(h, rec) == 0 || isamrw(h, rec) == 0; }

// isamrk of a record of quadro RN by the key laid in it: left out, as a failed read, when the
// archive is known to hold none of the declarant's records (most declarants have none stored).
bool LeggiRN(char* record) {
    const int h = ArchivioForm(ArchivioRN::QuadroRN);
    return !NotoVuoto(h, record) && isamrk(h, record, 0) == 0;
}

}  // namespace

namespace {

// The environment of a computation (rd4qrn01: its layouts and the handles of its archives). A
// recomputation over many declarants, inside one scope of fixed descriptors and one batch of reads,
// keeps it from one declarant to the next instead of loading the descriptor and opening and
// closing its twenty archives every time: the descriptor is the one a new load would take in that
// scope, and the batch reads the archives through any handle as it reads them through new ones.
// It is taken again only while nothing it holds was changed by the computation before (the
// context's slots as the load left them) and while the batch still gives the number it was kept
// under, which tells that every handle is still open. Its handles are the batch's to close (isam::TieniNelLottoLetture):
// at the batch's end, and before this process lets go of a file, as a restore does, which also
// gives the batch a new number; the next computation then loads the environment afresh. What the
// closed handles leave (the layouts and the environment's memory) is let go of by the next
// computation that cannot take it again.
struct AmbienteCalcolo {
    char* ambiente = nullptr;
    int32_t* contesto = nullptr;
    unsigned long descrittori = 0;  // the scope of fixed descriptors it was loaded in
    uint64_t lotto = 0;             // the batch of reads it was opened in
    bool inUso = false;
    std::array<int32_t, pds::NumeroSlot> slot{};
    // The archives the gathering opens by name (fnApriArchivio), kept with it: `preso` while a
    // step holds the handle, which another step asking for the same archive meanwhile does not get.
    struct Nominato {
        std::string nome;
        int h;
        bool preso;
    };
    std::vector<Nominato> nominati;
    size_t dopo = 0;  // where the look-up of a kept name starts: after the one found last
    // The number it was kept under, never given to another environment (see AmbienteTenutoInUso).
    uint64_t numero = 0;
};
AmbienteCalcolo g_tenuto;
uint64_t g_ambientiTenuti = 0;

void ChiudiNominati() {
    for (const auto& n : g_tenuto.nominati)
        if (isam::Aperto(n.h)) isamcl(n.h);
    g_tenuto.nominati.clear();
}

void ChiudiAmbiente(char* ambiente, int32_t* contesto) {
    for (int n = 0; n < pds::MassimoArchivi; ++n) {
        int h = contesto[pds::SlotArchivio(n)];
        if (h >= 0 && isam::Aperto(h)) ais_close(h);
    }
    RilasciaPds(contesto);
    RilasciaEnv(ambiente);
}

void LasciaAmbienteTenuto() {
    if (!g_tenuto.contesto || g_tenuto.inUso) return;
    ChiudiNominati();
    ChiudiAmbiente(g_tenuto.ambiente, g_tenuto.contesto);
    g_tenuto.ambiente = nullptr;
    g_tenuto.contesto = nullptr;
}

// Hands the environment's archives to the batch of reads; false when it does not take one of them
// (the environment is then not kept, and closes at the computation's end).
bool AffidaAlLotto(const int32_t* contesto) {
    for (int n = 0; n < pds::MassimoArchivi; ++n) {
        const int h = contesto[pds::SlotArchivio(n)];
        if (h >= 0 && !isam::TieniNelLottoLetture(h)) return false;
    }
    return true;
}

// Whether the kept environment may serve a computation in these scopes; one that may not is let go of.
bool RiprendiAmbiente(unsigned long descrittori, uint64_t lotto) {
    AmbienteCalcolo& t = g_tenuto;
    if (!t.contesto || t.inUso) return false;
    // Its handles, and those of the archives kept by name, are the batch's: the batch closes them
    // only at its end or when this process lets go of a file, and either gives it a new number, so
    // that while the number is the one they were kept under every one of them is still open.
    const bool valido = descrittori != 0 && lotto != 0 && t.descrittori == descrittori && t.lotto == lotto &&
                        pds::ContestoValido(t.contesto) &&
                        std::memcmp(t.contesto, t.slot.data(), sizeof(int32_t) * t.slot.size()) == 0;
    if (!valido) {
        LasciaAmbienteTenuto();
        return false;
    }
    // As a new environment is: all zero.
    std::memset(t.ambiente, 0, pds::DimensioneAmbiente);
    return true;
}

}  // namespace

uint64_t AmbienteTenutoInUso() {
    return g_tenuto.inUso && g_tenuto.contesto && lpPds == g_tenuto.contesto ? g_tenuto.numero : 0;
}

int PrendiArchivioTenuto(const char* nome) {
    if (!g_tenuto.inUso || !nome) return -1;
    // The steps ask for their archives in the same order at every computation, the order they were
    // kept in: the look-up starts after the name found last, and most often finds it first.
    const std::string_view cercato(nome);
    std::vector<AmbienteCalcolo::Nominato>& v = g_tenuto.nominati;
    for (size_t k = 0; k < v.size(); ++k) {
        const size_t i = (g_tenuto.dopo + k) % v.size();
        AmbienteCalcolo::Nominato& n = v[i];
        if (!n.preso && std::string_view(n.nome) == cercato) {
            n.preso = true;
            g_tenuto.dopo = i + 1;
            return n.h;
        }
    }
    return -1;
}

void TieniArchivio(const char* nome, int h) {
    // One the batch does not take is not kept: its step closes it.
    if (!g_tenuto.inUso || !nome || h < 0 || !isam::TieniNelLottoLetture(h)) return;
    g_tenuto.nominati.push_back({nome, h, true});
}

void fnChiudiArchivio(int h) {
    for (auto& n : g_tenuto.nominati)
        if (n.h == h && n.preso) {
            n.preso = false;
            return;
        }
    isamcl(h);
}

// WfnChiamate without letting go of NotoVuoto's answers: the computation let go of them before
// its read of record 'N', which they already take in.
void Chiamate(char* primo, char* ricevente, char* secondo, int presente);

int fnRedditoComplessivoRN(char* lavoro, char* chiamante, char* recordRS, int a, int b, int c) {
    // One computation reads the declarant's quadri as they stand at one moment: one read
    // transaction per archive, and each descriptor looked for and checked once.
    // A scope of fixed descriptors and a batch of reads opened around this computation by its
    // caller: the environment may be kept for the next one.
    const unsigned long scopo = records::DescrittoriFissi::Corrente();
    const uint64_t lotto = isam::NumeroLottoLetture();
    isam::Letture letture;
    records::DescrittoriFissi descrittori;
    Stato& s = S();
    char* ambienteChiamante = lpKelWinEnviroment;
    int32_t* pdsChiamante = lpPds;
    lpKelWinEnviroment = nullptr;
    lpPds = nullptr;
    char* ambiente = nullptr;
    int32_t* contesto = nullptr;
    int flag = 0;
    const bool tenibile = scopo != 0 && lotto != 0 && !g_tenuto.inUso;
    if (tenibile && RiprendiAmbiente(scopo, lotto)) {
        ambiente = g_tenuto.ambiente;
        contesto = g_tenuto.contesto;
    } else {
        if (!g_tenuto.inUso) LasciaAmbienteTenuto();
        if (InitEnvironment("rd4qrn01", &ambiente, &contesto) != 0) {
            errdisp(99, "Errore in fase di apertura dell'ambiente \"rd4qrn01\"");
            lpKelWinEnviroment = ambienteChiamante;
            lpPds = pdsChiamante;
            return 0;
        }
    }
    bool tenuto = tenibile;
    if (tenuto && g_tenuto.contesto != contesto) {
        tenuto = AffidaAlLotto(contesto);
        if (tenuto) {
            g_tenuto.ambiente = ambiente;
            g_tenuto.contesto = contesto;
            g_tenuto.descrittori = scopo;
            g_tenuto.lotto = lotto;
            g_tenuto.numero = ++g_ambientiTenuti;
            std::memcpy(g_tenuto.slot.data(), contesto, sizeof(int32_t) * g_tenuto.slot.size());
        }
    }
    if (tenuto) g_tenuto.inUso = true;
    lpKelWinEnviroment = ambiente;
    lpPds = contesto;

    // The computation runs on a buffer of the full length whatever the caller allocated, and the
    // whole expenses record (not only its first 2048 bytes) is what RN reads.
    char rn[LunghezzaBufferRN];
    Inizializza(rn, sizeof rn, ' ', layout::BufferRN);
    ChiaveRN(rn, 'N');
    DimenticaVuoti();
    int presente = LeggiRN(rn) ? 1 : 0;
    std::memcpy(s.b.RecOneri, chiamante, LunghezzaRecordOneri);
    s.b.pRecordRSAlternativo = recordRS;
    s.b.interi[0] = a;
    s.b.interi[1] = b;
    s.b.interi[2] = c;

    Chiamate(rn, rn, rn, presente);

    std::memcpy(chiamante, s.b.RecOneri, LunghezzaRecordOneri);
    Metti(chiamante, oneri::RedditoComplessivo, I(rn, campo::RedditoComplessivo));
    Metti(chiamante, oneri::RedditoComplessivoEsteso, I(rn, campo::RedditoComplessivoEsteso));
    Metti(chiamante, oneri::AgevolazioneTotale, I(rn, campo::AgevolazioneTotale));
    Metti(chiamante, oneri::DeduzioneImponibile, I(rn, campo::DeduzioneImponibile));
    Metti(chiamante, oneri::ImpostaLorda, I(rn, campo::ImpostaLorda));
    std::memcpy(lavoro, rn, LunghezzaLavoroChiamante);
    flag = s.RecAltriQuadri[altri::RedditoSopraSoglia] == campo::Barrato ? 1 : 0;

    if (tenuto) {
        g_tenuto.inUso = false;
    } else {
        ChiudiAmbiente(ambiente, contesto);
    }
    lpKelWinEnviroment = ambienteChiamante;
    lpPds = pdsChiamante;
    return flag;
}

}  // namespace rn

using namespace rn;

extern "C" {

int WsbSettaAmbienteRd4qrn02() {
    Stato& s = S();
    s.pDichiarazione = WGetStructDichiarazione();
    char nome[100] = {};
    if (WGetQuadroAttivo(nome) != 0) {
        std::memcpy(s.szQuadroAttivo, nome, sizeof nome);
        s.szQuadroAttivo[99] = '\0';
    } else {
        s.szQuadroAttivo[0] = '\0';
    }
    char chiave[24] = {};
    WGetStructProcedura(chiave, &s.pProcedura);
    WsbSettaAmbienteSrvRd4();
    WsbSettaAmbienteSrvRed02("QOV");
    WSetModalita(0);
    s.b.pRecordRSAlternativo = nullptr;
    s.b.interi[0] = s.b.interi[1] = s.b.interi[2] = 0;
    s.bSecondoPassaggio = 0;
    int32_t anno = 0;
    if (s.pDichiarazione) std::memcpy(&anno, s.pDichiarazione + strdich::AnnoImposta, 4);
    s.nAnnoRN = anno + (WfnIsSimulazione() == 1 ? 1 : 0);
    return s.nAnnoRN;
}

void WfnChiamate(char* primo, char* ricevente, char* secondo, int presente) {
    DimenticaVuoti();
    Chiamate(primo, ricevente, secondo, presente);
}

}  // extern "C"

namespace rn {

void Chiamate(char* primo, char* ricevente, char* secondo, int presente) {
    Stato& s = S();
    ChiaveRN(primo + LunghezzaRecord, '1');
    LeggiRN(primo + LunghezzaRecord);
    s.bRecordPresente = presente;
    std::memcpy(s.b.RecRNApertura, primo, LunghezzaCoppia);

    CreditoF24(primo + RNIMP0258, 4001);
    CreditoF24(primo + RNIMP1278, 1816);
    std::memcpy(primo + RNTRIB1816, "1816", 4);
    std::memcpy(primo + RNTRIB4001, "4001", 4);

    if (!presente) {
        char flagUso = s.pDichiarazione ? s.pDichiarazione[strdich::FlagUsoCrediti] : ' ';
        primo[RNFLAG1915] = 'N';
        primo[FlagCalcolo] = 'N';
        primo[TipoSaldo] = '1';
        primo[RNFLAG1424] = 'X';
        primo[RNFLAG2001] = 'X';
        primo[UtilizzoPrimoAcconto] = flagUso;
        primo[UtilizzoSecondoAcconto] = flagUso;
        Metti(primo, RNIMP1292, I(primo, RNIMP1278));
        Metti(primo, RNIMP1229, I(primo, RNIMP1222));
    }

    sbCaricaDatiQuadriRN(primo);
    sbCaricaDatiAnnoPrecedenteRN(primo);
    sbCalcolaQuadroRN(primo, QuadroAttivo("740_RN") ? 1 : 0, presente ? 0 : 1, 0);
    char copiaOneri[LunghezzaRecord];
    std::memcpy(copiaOneri, s.b.RecOneri, LunghezzaRecord);

    if (!QuadroAttivo("740_RN")) return;
    // The second pair: computed on the inputs gathered for it, then the first pass's inputs come
    // back as they were.
    // The first record of the second pair has a code of its own: with the code of record 'N' the
    // save would rewrite record 'N' with it.
    ChiaveRN(secondo, CodiceSecondaCoppia);
    LeggiRN(secondo);
    ChiaveRN(secondo + LunghezzaRecord, '2');
    int presente2 = LeggiRN(secondo + LunghezzaRecord) ? 1 : 0;
    if (!presente2) secondo[FlagCalcolo] = 'N';
    SalvaStatoPrimoPassaggio();
    s.bSecondoPassaggio = 1;
    std::memcpy(s.b.CopiaPrimaCoppia, primo, LunghezzaCoppia);
    sbCaricaDatiQuadriRN(secondo);
    sbCaricaDatiAnnoPrecedenteRN(secondo);
    sbCalcolaQuadroRN(secondo, 0, presente2 ? 0 : 1, 0);
    sbCopiaValoriRN(primo, secondo);
    // The field hooks recompute the second pair on the inputs gathered here.
    ConservaStatoSecondoPassaggio();
    RipristinaStatoPrimoPassaggio();
    std::memcpy(ricevente, copiaOneri, LunghezzaRecord);
    s.bSecondoPassaggio = 0;
    std::memcpy(s.b.RecOneri, copiaOneri, LunghezzaRecord);
}

}  // namespace rn

extern "C" {

int WfnRegistra(char* primo, char* secondo) {
    int h = ArchivioForm(ArchivioRN::QuadroRN);
    bool guasto = false;
    if (!Scrivi(h, primo)) guasto = true;
    else if (!Scrivi(h, primo + LunghezzaRecord)) guasto = true;
    if (!Scrivi(h, secondo)) guasto = true;
    else if (!Scrivi(h, secondo + LunghezzaRecord)) guasto = true;
    if (guasto) {
        errdisp(2, "scrittura");
        return 1;
    }
    sbAggiornaFlagDelegheRN(primo, S().b.RecRNApertura, 1);
    return 0;
}

int WfnCancella(char* primo, char* secondo) {
    char copia[LunghezzaCoppia];
    std::memcpy(copia, primo, LunghezzaCoppia);
    int h = ArchivioForm(ArchivioRN::QuadroRN);
    bool primaCoppia = isamdr(h, primo) == 0 && isamdr(h, primo + LunghezzaRecord) == 0;
    if (isamdr(h, secondo) != 0 || isamdr(h, secondo + LunghezzaRecord) != 0) return 1;
    if (!primaCoppia) return 1;
    int anno = S().nAnnoRN;
    Esclusione(4001, anno - 1, 0);
    Esclusione(1816, anno - 1, 0);
    Esclusione(1683, anno - 1, 0);
    Esclusione(4001, anno, 4);
    sbAggiornaFlagDelegheRN(copia, S().b.RecRNApertura, 1);
    return 0;
}

int WCalcolaRedditoComplessivoRN(char* lavoro, char* recordChiamante) {
    return fnRedditoComplessivoRN(lavoro, recordChiamante, nullptr, 0, 0, 0);
}

int WCalcolaRedditoComplessivoRN_II(char* lavoro, char* recordChiamante, char* recordRS, int a,
                                    int b, int c) {
    return fnRedditoComplessivoRN(lavoro, recordChiamante, recordRS, a, b, c);
}

int WCalcolaPrevidenzaComplementare(char* recordOneri, char* recordRN) {
    sbCalcolaPrevidenzaComplementare(recordOneri, recordRN);
    return 0;
}

void WsbLeggiDelegaF24CR3(char* record, int presente) {
    S().bRecordPresente = presente;
    if (presente == 0) {
        Metti(record, cr3::CR12DelegaF24Prima, I(record, cr3::CR12DelegaF24PrimaLetta));
        Metti(record, cr3::CR12DelegaF24Seconda, I(record, cr3::CR12DelegaF24SecondaLetta));
    }
}

void WsbLeggiDelegaF24CR4(char* record, int presente) {
    S().bRecordPresente = presente;
    if (presente == 0) Metti(record, cr4::CR16TotaleCompensatoF24, I(record, cr4::CR16DelegheF24Lette));
}

void WsbGetBuffersZFU(char* destinazione, int) {
    std::memcpy(destinazione, S().RecRNZfu, LunghezzaBufferRN);
}

}  // extern "C"
