// What follows a save or a deletion of quadro RN (and of the CR forms): the quadro flag of the
// return, quadro RP marked for recomputation when the RN figures it carries changed, the F24
// delegation of the instalment plan ("740-RATE") withdrawn when an amount that feeds it changed.
// Beside them, the previous year's RN figures the opening of quadro RN reads.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/release.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_rn.h"
#include "engines/totals/rn_interno.h"
#include "isam/isam.h"
#include "ret/contesto.h"
#include "services/servizirn.h"
#include "services/servizisuite.h"

namespace rn {

using namespace campo;

namespace {

constexpr const char* kArchivioRate = "/usr/diz4/qrx";
constexpr const char* kTipoDelegaRate = "740-RATE";
constexpr int DataInizioRate = 2027;  // 4-byte date: the start of the instalment plan
// The 4-character field of a CR4 record that feeds the instalment delegation (no field of the
// form's layout starts there).
constexpr int CodiceCR4 = 147;
// Last year's instalment record of quadro VE (archive "qrxve", no layout in the descriptor): the
// module number right after the tax code, and the two amounts whose sum gives RN 69.
constexpr int ModuloVE = 17;  // 2-byte integer
constexpr int ImportoVEPrimo = 598;
constexpr int ImportoVESecondo = 626;

// RN figures the expenses record carries (RP offset, RN offset).
const std::pair<int, int> kFigureRP[] = {{oneri::RedditoComplessivo, campo::RedditoComplessivo},
                                         {oneri::RedditoComplessivoEsteso, campo::RedditoComplessivoEsteso},
                                         {oneri::AgevolazioneTotale, campo::AgevolazioneTotale},
                                         {oneri::ImpostaLorda, campo::ImpostaLorda}};
// RN amounts whose change withdraws the instalment delegation: the residues of the credits and,
// apart, their ZFU counterparts.
const int kResiduiDelega[] = {ResiduoRN47Col11, ResiduoRN47Col12, ResiduoRN47Col13, ResiduoRN47Col14, ResiduoRN47Col15,
                              ResiduoRN47Col45, ResiduoRN47Col46, ResiduoRN47Col53, ResiduoRN47Col54, ResiduoRN47Col28};
const int kResiduiDelegaZfu[] = {ResiduoRS347Col11, ResiduoRS347Col12, ResiduoRS347Col13, ResiduoRS347Col14, ResiduoRS347Col15,
                                 ResiduoRS347Col45, ResiduoRS347Col46, RNIMP2580, RNIMP2587, ResiduoRS347Col28};

bool Diverso(const char* a, const char* b, int off) { return cfcmp(a + off, b + off, 5, 7) != 0; }

template <size_t N>
bool UnoDiverso(const char* a, const char* b, const int (&off)[N]) {
    for (int o : off)
        if (Diverso(a, b, o)) return true;
    return false;
}

std::string Nome(const char* cartella, const char* archivio) { return std::string(cartella) + "/" + archivio; }

// Last year's archives, opened by their redirected names: inside a computation whose environment
// is kept (a recomputation in one batch of reads) the handle is kept with it, as the archives
// opened by name are, under a name of its own that no plain open uses. Closed with fnChiudiArchivio.
struct ArchivioPrecedente {
    std::string nome;
    std::string tenuto;
    explicit ArchivioPrecedente(const char* archivio)
        : nome(Nome(rilascio::CartellaPrecedente740, archivio)), tenuto("precedente:" + nome) {}
    int Apri() const {
        return ApriTenuto(tenuto.c_str(), [this] { return RED_isamoo(nome.c_str(), "r", "m"); });
    }
};

// The RN follow-up of a save or a deletion.
void SeguitoRN(const char* record, const char* confronto) {
    const char* rp = RP();
    for (auto [orp, orn] : kFigureRP)
        if (cfcmp(rp + orp, record + orn, 5, 7) != 0) {
            WDisattivaQuadro("740_RP");
            break;
        }
    if (InSimulazione()) return;
    if (UnoDiverso(record, confronto, kResiduiDelega)) sbDisattivaDelegaRate(record);
    if (UnoDiverso(record, confronto, kResiduiDelegaZfu)) sbDisattivaDelegaRate(record);
}

}  // namespace

void sbAggiornaFlagDelegheRN(char* record, const char* confronto, int flag) {
    Stato& s = S();
    if (flag >= 0) WAggiornaFlag(s.szQuadroAttivo, -1);
    const std::string q = s.szQuadroAttivo;
    if (q == "740_RN") {
        if (s.bSecondoPassaggio == 0) SeguitoRN(record, confronto);
    } else if (q == "740_CR1") {
        if (std::memcmp(record + cr1::AltroCreditoCodiceTributo, confronto + cr1::AltroCreditoCodiceTributo, 4) != 0 ||
            Diverso(record, confronto, cr1::CR30Residuo))
            sbDisattivaDelegaRate(record);
    } else if (q == "740_CR3") {
        if (Diverso(record, confronto, cr3::CR12TotaleCompensatoF24)) sbDisattivaDelegaRate(record);
    } else if (q == "740_CR4") {
        if (std::memcmp(record + CodiceCR4, confronto + CodiceCR4, 4) != 0) sbDisattivaDelegaRate(record);
    }
}

void sbDisattivaDelegaRate(const char* record) {
    int h = fnApriArchivio(kArchivioRate);
    if (h < 0) return;
    std::vector<char> r(LunghezzaRecord, ' ');
    r[chiave::Tipo] = 'A';
    std::memcpy(r.data() + chiave::CodiceFiscale, record + chiave::CodiceFiscale, 16);
    r[chiave::Sezione] = 'B';
    stint(1, r.data() + chiave::Modulo);
    if (isamrk(h, r.data(), 0) == 0 && TestCampo(r.data(), DataInizioRate, 4, 6) != 0) {
        const char* data = r.data() + DataInizioRate;
        int mese = WFnNewMeseDaRateizzazione(getanno(data), getmmgg(data, 0), getmmgg(data, 1), 0, data);
        char cf[17];
        std::memcpy(cf, record + chiave::CodiceFiscale, 16);
        cf[16] = '\0';
        DisattivaDelegaUnica(cf, S().nAnnoRN + 1, mese, kTipoDelegaRate);
        WAggiornaDichiarante();
    }
    fnChiudiArchivio(h);
}

void sbCaricaDatiAnnoPrecedenteRN(char* rn) {
    Stato& s = S();
    const char* g = RegistroDichiarante();
    if (!g) return;
    // The declarant in last year's register.
    static const ArchivioPrecedente anagrafica("anag4"), quadroRN("qn"), quadroVE("qrxve");
    const int ha = anagrafica.Apri();
    if (ha < 0) return;
    // Last year's record, read into the stack: nothing allocated for a declarant.
    std::array<char, LunghezzaRecord> a;
    a.fill(' ');
    std::memcpy(a.data(), g + strproc::G_ChiaveAnagrafica, strproc::G_LunghezzaChiaveAnagrafica);
    // A register known to hold none of the records of the key's first 17 bytes has not this one.
    if (NotoVuoto(ha, a.data()) || isamrk(ha, a.data(), 0) != 0) {
        fnChiudiArchivio(ha);
        return;
    }
    const bool nuovo = s.bRecordPresente == 0;
    // Last year's RN records 'N' and '1' (the letter at 19, as the current keys).
    const int hn = quadroRN.Apri();
    if (hn >= 0) {
        std::array<char, LunghezzaRecord> n{}, uno{};
        std::memcpy(n.data(), rn, chiave::LunghezzaDichiarante);
        n[quadri::rn::CodiceRecord] = 'N';
        std::memcpy(uno.data(), rn, chiave::LunghezzaDichiarante);
        uno[quadri::rn::CodiceRecord] = '1';
        if (isamrk(hn, n.data(), 0) == 0 && isamrk(hn, uno.data(), 0) == 0) {
            Metti(rn, RNIMP1894, I(n.data(), ResiduoRN47Col1));
            Metti(rn, RNIMP2083, I(uno.data(), ResiduoRN47Col2 - LunghezzaRecord));
            Metti(rn, RNIMP2216, I(n.data(), ResiduoRN47Col3));
            if (nuovo) {
                Metti(rn, RNIMP1908, I(rn, RNIMP1894));
                Metti(rn, RNIMP2090, I(rn, RNIMP2083));
                Metti(rn, RNIMP2223, I(rn, RNIMP2216));
            }
        }
        fnChiudiArchivio(hn);
    }
    // Last year's instalment record of quadro VE.
    const int hv = quadroVE.Apri();
    if (hv >= 0) {
        std::array<char, LunghezzaRecord> v;
        v.fill(' ');
        std::memcpy(v.data(), rn, chiave::LunghezzaDichiarante);
        stint(1, v.data() + ModuloVE);
        if (isamrk(hv, v.data(), 0) == 0) {
            Metti(rn, RNIMP0069, I(v.data(), ImportoVEPrimo) + I(v.data(), ImportoVESecondo));
            if (nuovo) Metti(rn, RNIMP1323, I(rn, RNIMP0069));
        }
        fnChiudiArchivio(hv);
    }
    fnChiudiArchivio(ha);
}

}  // namespace rn

using namespace rn;

extern "C" int WsbDisabCredDelegaAggFlagCR(char* record, char* confronto, int) {
    sbAggiornaFlagDelegheRN(record, confronto, 1);
    return 0;
}
