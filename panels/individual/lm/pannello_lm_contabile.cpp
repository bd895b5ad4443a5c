// The accounting side of the LM main panel: the amounts record handed to the bus, the link
// state of the fields that accounting rows feed, the regime and the business or self-employed
// flags that the rows give, and the carry-over button.
#include <QPushButton>

#include "com/colbus.h"
#include "panels/common/modimpcon.h"
#include "panels/individual/tr/forma_tr.h"
#include "panels/common/redditi.h"
#include "pannello_lm.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

const QString kRiporto = QString::fromUtf8("RiportoContabilità");

// "LM", the row in 4 digits, the column in 3, the module in 3.
std::string ChiaveRigo(int rigo, int colonna, int modulo) {
    char t[16];
    std::snprintf(t, sizeof t, "LM%04d%03d%03d", rigo, colonna, modulo);
    return t;
}

const RigoContabile* Rigo(const std::vector<RigoContabile>& righi, const std::string& chiave) {
    for (const auto& r : righi)
        if (r.Key == chiave) return &r;
    return nullptr;
}

bool ConImporto(const RigoContabile* r) { return r && r->TipoCampo == 1 && r->importo != 0; }

const char* const kSezione1Regime2[] = {"QCMCONPREV1", "QCMCOMNEG2", "QCMCOMNEG1", "QCMRMFINAP", "QCMCOMPOS2"};

}  // namespace

void ucRd4qlm01::sbCreaRecordImportiLM() {
    m_oRecordImporti = std::make_shared<Record>();
    ::Fields& f = m_oRecordImporti->Fields();
    for (int r = 22; r <= 27; ++r) {
        const int base = 54 * (r - 22);
        const std::string p = std::to_string(r);
        f.Add(p + "0101", 0, base + 0, 6, 6, 0);
        f.Add(p + "0201", 5, base + 6, 7, 12, 2);
        f.Add(p + "0301", 5, base + 13, 7, 12, 2);
        f.Add(p + "0401", 5, base + 20, 7, 12, 2);
        f.Add(p + "0102", 0, base + 27, 6, 6, 0);
        f.Add(p + "0202", 5, base + 33, 7, 12, 2);
        f.Add(p + "0302", 5, base + 40, 7, 12, 2);
        f.Add(p + "0402", 5, base + 47, 7, 12, 2);
    }
    const char* const importi[] = {"332001", "332002", "332201", "332202", "332301", "332302", "332701",
                                   "332702", "332801", "332802", "332401", "332402", "350101", "350102"};
    for (int n = 0; n < 14; ++n) f.Add(importi[n], 5, 324 + 7 * n, 7, 12, 2);
    m_oRecordImporti->Clear();
}

void ucRd4qlm01::ImpostatoStatoCollegamento(const std::vector<RigoContabile>& righi, bool trovato) {
    if (!m_oRecord) return;
    const std::string regime = m_oRecord->Field("QCMREGIME").Testo();
    auto escluso = [&](const std::string& macro) {
        const std::string m = MaiuscoloTR(macro);
        if (regime == "2")
            for (const char* c : kSezione1Regime2)
                if (m == c) return true;
        if (regime == "1") return m == "QCMCONPREV1F" || m == "QCMNUOVAATT" || m.find("QCMCOMPPOS") != std::string::npos;
        return false;
    };
    for (KelControlloBase* c : controlli_) {
        auto* in = dynamic_cast<suite::ui::KelInput*>(c);
        if (!in || dynamic_cast<KelDisplay*>(c)) continue;
        for (const RigoContabile& r : righi) {
            in->setKelAzioni(QStringLiteral("*") + kRiporto + QStringLiteral("*0"));
            if (MaiuscoloTR(r.MacroF) != MaiuscoloTR(in->KelMacro())) continue;
            QString stato = QStringLiteral("0");
            if (!trovato) stato = QStringLiteral("2");
            else if (r.TipoCampo == 1) stato = r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2");
            if (escluso(in->KelMacro())) stato = QStringLiteral("0");
            in->setKelAzioni(QStringLiteral("*") + kRiporto + QStringLiteral("*") + stato);
            break;
        }
    }
    for (const RigoContabile& r : righi) {
        KelCellaGriglia* cella = griglia_->Field(r.MacroF);
        if (!cella) continue;
        if (regime == "2") {
            if (!trovato) cella->setKelControlProperty(kRiporto, QStringLiteral("2"));
            else if (r.TipoCampo == 1) cella->setKelControlProperty(kRiporto, r.importo != 0 ? QStringLiteral("1") : QStringLiteral("2"));
        } else {
            cella->setKelControlProperty(kRiporto, QStringLiteral("0"));
        }
    }
    griglia_->KelRefresh();
}

int ucRd4qlm01::fnRegimeDaContabilitaLM(const std::vector<RigoContabile>& righi) {
    bool sezione1 = false, sezione2 = false;
    if (const RigoContabile* r = Rigo(righi, "LM0002000000"); r && r->importo != 0) sezione1 = true;
    sezione1 = sezione1 || ConImporto(Rigo(righi, ChiaveRigo(3, 0, 0))) || ConImporto(Rigo(righi, ChiaveRigo(7, 1, 0)));
    for (int c = 0; c <= 4; ++c) sezione1 = sezione1 || ConImporto(Rigo(righi, ChiaveRigo(5, c, 0)));
    for (int m = 1; m <= 2; ++m) {
        for (int rigo = 22; rigo <= 27; ++rigo)
            for (int c = 1; c <= 3; ++c) sezione2 = sezione2 || ConImporto(Rigo(righi, ChiaveRigo(rigo, c, m)));
        sezione2 = sezione2 || ConImporto(Rigo(righi, ChiaveRigo(35, 1, m)));
    }
    return (sezione1 ? 1 : 0) + (sezione2 ? 2 : 0);
}

void ucRd4qlm01::sbFlagTipoContabilitaLM(cColBus& bus, Record& r) {
    const std::string sezione = r.Field("QQTRSEZ").Testo();
    std::vector<std::string> chiavi;
    if (sezione == "1") {
        chiavi = {"LM0002000000", "LM0003000000", "LM0005000000", "LM0005001000",
                  "LM0005002000", "LM0005003000", "LM0005004000", "LM0007001000"};
    } else {
        const int modulo = r.Field("QCMNUOVAATT").IsEmpty() ? 1 : 2;
        for (int rigo = 22; rigo <= 27; ++rigo)
            for (int c = 1; c <= 3; ++c) chiavi.push_back(ChiaveRigo(rigo, c, modulo));
    }
    int bits = 0;
    for (const RigoContabile& rg : bus.Quadri(bus.KeyQuadro).Righi) {
        bool delRecord = false;
        for (const auto& k : chiavi) delRecord = delRecord || rg.Key == k;
        if (delRecord && rg.ModuliElaborati > 0 && (rg.ModuliElaborati & (8 | 2))) bits = rg.ModuliElaborati;
    }
    sbImpostaFlagImpresaAutonomoLM(bus, bits, r);
}

void ucRd4qlm01::sbImpostaFlagImpresaAutonomoLM(cColBus& bus, int bits, Record& r) {
    if (!bus.ElabUnico().SovrascriviImporti &&
        !(m_oRecord->Field("QCMFLAGIMP").IsEmpty() && m_oRecord->Field("QCMFLAGAUT").IsEmpty()))
        return;
    const std::string sezione = r.Field("QQTRSEZ").Testo();
    const char* imp = sezione == "1" ? "QCMFLAGIMP" : sezione == "2" ? "QCMFLAGIMP2" : nullptr;
    const char* aut = sezione == "1" ? "QCMFLAGAUT" : sezione == "2" ? "QCMFLAGAUT2" : nullptr;
    if (!imp) return;
    if (bits & 2) {
        r.Field(imp).SetValue("X");
        r.Field(aut).SetValue(" ");
    } else if (bits & 8) {
        r.Field(imp).SetValue(" ");
        r.Field(aut).SetValue("X");
    }
}

void ucRd4qlm01::sbDettaglioContabile(const std::string& campo) {
    if (!cmdContab_->isEnabled() || !m_oBusContabile) return;
    m_oBusContabile->ShowDettaglioElaborazione(std::nullopt, campo);
}

void ucRd4qlm01::sbRiportoContabileLM() {
    const int anno = fnAnnoRiferimento(Dichiarazione());
    // 1.
    if (!cmdContab_->isEnabled() || !m_oBusContabile) {
        const std::string testo =
            anno > 2008 ? "Per l'anno " + std::to_string(anno) +
                              " il riporto attraverso l’utilizzo del piano dei conti blindato non è gestito."
                        : std::string("Il riporto attraverso l'utilizzo del piano dei conti blindato è gestito a partire dal 2009.");
        suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!");
        return;
    }
    // 2.
    bool ottenuto = false;
    if (WIsInCopia() != 0) {
        const std::string testo = std::to_string(fnAnnoStudio(Dichiarazione())) + "|740_CM|" +
                                  std::to_string(Dichiarazione()->Dichiarante().CodiceAzienda()) + "|" +
                                  (WfnIsSimulazione() != 0 ? "5" : "1");
        ottenuto = modimpcon::fnImportaContabilita(m_oBusContabile.get(), ChildApp().get(), Dichiarazione(), 1, testo,
                                                   m_oRecord.get(), m_oRecordImporti.get());
    } else {
        ottenuto = m_oBusContabile->Show();
    }
    if (!ottenuto) return;
    // 4.-5.
    m_oRecord->Field("QCMAGGCONTFLAG").SetValue("B");
    m_oBusContabile->ElabUnico().Save();
    // 6.
    const std::vector<RigoContabile> righi = m_oBusContabile->Quadri(m_oBusContabile->KeyQuadro).Righi;
    const int regime = fnRegimeDaContabilitaLM(righi);
    if (regime == 3)
        suite::MostraMessaggio("I dati di riporto dai moduli contabili  sono relativi sia al Regime di vantaggio per "
                               "l’imprenditoria giovanile, sia al Regime Forfetario. Verificare i dati riportati.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!!");
    m_oRecord->Field("QCMREGIME").SetValue(std::to_string(regime));
    // 9.-12.
    sbFlagTipoContabilitaLM(*m_oBusContabile, *m_oRecord);
    ImpostatoStatoCollegamento(righi, true);
    mul_->Execute("Contabilita-SettaBusCol", true);
    fnDopoModificaCampo("QCMCALCMAN", 1040);
    for (KelControlloBase* c : controlli_) c->AggiornaDaRecord();
}

}  // namespace PANNELLI_NS
