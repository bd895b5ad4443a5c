// The payment rows window of the property-tax payment method: which rows it lists for each way of
// choosing the declarants, the select-all checks and the cell ticks, and what "Fine" writes.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "base/env.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/jobs/demo_irap.h"
#include "services/jobs/crd4veicipatcher.h"
#include "services/jobs/frmrd4veicipatcher.h"
#include "services/servizisuite.h"
#include "services/wizard/tests/ambiente_wizard.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"

using namespace prova_wizard;

namespace {

constexpr const char* kRossi = "RSSMRA80A01H501U";
constexpr const char* kBianchi = "BNCLRA82C45F205Z";  // code 8
constexpr const char* kVerdi = "VRDGPP75M10L219I";   // code 3

class FinestraVersamenti : public AmbienteWizard {
protected:
    void SetUp() override {
        AmbienteWizard::SetUp();
        std::string err;
        ASSERT_TRUE(lavori::PosaVersamentiIciDemo(&err)) << err;
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load("rd4veicp"));
        Riga(kBianchi, "A", "F205", "B");
        Riga(kVerdi, "S", "L219", "X");  // a stored method that is neither B nor F
    }
    // The record of a payment row by its key (the declarant, the instalment, the municipality, not
    // rural), the rest cleared.
    std::shared_ptr<Record> Chiave(const char* cf, const char* salacc, const char* comune) {
        auto r = pds_->Record(0);
        r->Attach(pds_->Handle(0));
        r->Clear();
        r->Field("ICITIPO").SetValue("A");
        r->Field("ICICOFI").SetValue(cf);
        r->Field("ICISALACC").SetValue(salacc);
        r->Field("ICICODCOM").SetValue(comune);
        r->Field("ICIEXRURA").SetValue("N");
        return r;
    }
    void Riga(const char* cf, const char* salacc, const char* comune, const char* metodo) {
        auto r = Chiave(cf, salacc, comune);
        r->Field("ICIDESCOM").SetValue(comune);
        r->Field("ICIMETSTAMPA").SetValue(metodo);
        ASSERT_EQ(r->Save(1), 0);
    }
    std::string Metodo(const char* cf, const char* salacc, const char* comune) {
        auto r = Chiave(cf, salacc, comune);
        return r->Reposition(false) == 0 ? r->Field("ICIMETSTAMPA").RawValue() : "?";
    }
    // A window over the declarants chosen by `limiti`; the rows as "tax code|type|ticks".
    std::unique_ptr<lavori::frmRd4VEICIpatcher> Finestra(const std::string& limiti, const std::string& a,
                                                         const std::string& b, bool acconto = true, bool saldo = true,
                                                         const std::string& comune = "") {
        auto f = std::make_unique<lavori::frmRd4VEICIpatcher>();
        f->PDS(pds_.get());
        f->Saldo(saldo);
        f->Acconto(acconto);
        f->codComune(comune);
        f->limiti(limiti);
        f->limA(a);
        f->limB(b);
        f->provenienza("1");
        caricata_ = f->Carica();
        return f;
    }
    static std::vector<std::string> Righe(lavori::frmRd4VEICIpatcher& f) {
        std::vector<std::string> v;
        auto* t = f.Griglia()->Tabella();
        for (int r = 0; r < f.Righe(); ++r)
            v.push_back(t->item(r, 1)->text().toStdString() + "|" + t->item(r, 5)->text().toStdString() + "|" +
                        t->item(r, 3)->text().toStdString() + "|" +
                        (t->item(r, 6)->checkState() == Qt::Checked ? "B" : "") +
                        (t->item(r, 7)->checkState() == Qt::Checked ? "F" : ""));
        return v;
    }
    void TearDown() override {
        pds_.reset();
        AmbienteWizard::TearDown();
    }
    std::unique_ptr<Pds> pds_;
    bool caricata_ = false;
};

TEST_F(FinestraVersamenti, LimitsByCodeByDescriptionAndTheChoiceArchiveChooseTheDeclarants) {
    // by code 3..8: VERDI (3), ROSSI (7), BIANCHI (8) in code order; the exempt rural row never
    const auto f = Finestra("0101", Packed(3), Packed(8));
    ASSERT_TRUE(caricata_);
    EXPECT_EQ(Righe(*f), (std::vector<std::string>{std::string(kVerdi) + "|S|L219|", std::string(kRossi) + "|A|MILANO|B",
                                                   std::string(kRossi) + "|A|ROMA|B", std::string(kRossi) + "|S|ROMA|F",
                                                   std::string(kBianchi) + "|A|F205|B"}));
    // an upper code of 0: to the end; a lower code above 255 shows the limit goes by value
    EXPECT_EQ(Righe(*Finestra("0101", Packed(4), Packed(0))).size(), 4u);
    EXPECT_EQ(Righe(*Finestra("0101", Packed(1), Packed(300))).size(), 5u);
    // by description, "ROSSI" .. blank (to the end): ROSSI and VERDI
    std::string da = "ROSSI";
    da.resize(65, ' ');
    EXPECT_EQ(Righe(*Finestra(" 0102 ", da, std::string(65, ' '))).size(), 4u);
    std::string a = "ROSSI";
    a.resize(65, 'Z');
    EXPECT_EQ(Righe(*Finestra("0102", da, a)).size(), 3u);
    // the choice archive in HOME
    const std::string home = suite::AmbienteLeggi("HOME").value_or("");
    const auto cartella = radice_ / "casa";
    std::filesystem::create_directories(cartella);
    suite::AmbienteImposta("HOME", cartella.string());
    ASSERT_EQ(isam::Crea(cartella / "veicip.db", DefinizioneArchivio{512, {IndiceIsam{{{2, 4, 2}}, false}}}), 0);
    {
        const int h = isamoo((cartella / "VEICIP").c_str(), "u", "m");
        ASSERT_GE(h, 1);
        int prog = 1;
        for (int c : {8, 3}) {
            std::string r(512, ' ');
            stint(c, r.data());
            stlong(prog++, r.data() + 2);
            ASSERT_EQ(isamwa(h, r.data()), 0);
        }
        isamcl(h);
    }
    EXPECT_EQ(Righe(*Finestra("02", "", "")),
              (std::vector<std::string>{std::string(kBianchi) + "|A|F205|B", std::string(kVerdi) + "|S|L219|"}));
    // HOME naming no folder: the archive is not looked for, nothing found, the window closes
    suite::AmbienteImposta("HOME", (radice_ / "manca").string());
    messaggi_->Pulisci();
    Finestra("02", "", "");
    EXPECT_FALSE(caricata_);
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Non sono stati trovati elementi di VEICI corrispondenti ai limiti selezionati."});
    suite::AmbienteImposta("HOME", home);
}

TEST_F(FinestraVersamenti, MunicipalityAndAdvanceOrBalanceFilterTheRows) {
    EXPECT_EQ(Righe(*Finestra("0101", Packed(7), Packed(7), true, false)).size(), 2u);  // advances only
    EXPECT_EQ(Righe(*Finestra("0101", Packed(7), Packed(7), false, true)).size(), 1u);
    EXPECT_EQ(Righe(*Finestra("0101", Packed(7), Packed(7), true, true, "F205")),
              std::vector<std::string>{std::string(kRossi) + "|A|MILANO|B"});
    messaggi_->Pulisci();
    Finestra("0101", Packed(7), Packed(7), false, false);
    EXPECT_FALSE(caricata_);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    // no descriptor set: the archive does not open
    auto f = std::make_unique<lavori::frmRd4VEICIpatcher>();
    f->PDS(nullptr);
    messaggi_->Pulisci();
    EXPECT_FALSE(f->Carica());
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Si sono verificati degli errori."});
}

TEST_F(FinestraVersamenti, TicksAndSelectAllKeepOneMethodPerRow) {
    auto f = Finestra("0101", Packed(7), Packed(7));
    ASSERT_TRUE(caricata_);
    auto* t = f->Griglia()->Tabella();
    const auto& g = *f->RecordGriglia();
    // ticking B on row 3 (balance, F) clears its F and the F24 select-all
    f->chkAbilita(1)->setKelValue("F");
    t->item(2, 6)->setCheckState(Qt::Checked);
    EXPECT_EQ(Righe(*f)[2], std::string(kRossi) + "|S|ROMA|B");
    EXPECT_EQ(f->chkAbilita(1)->KelValue(), " ");
    // clearing a tick clears the select-all of its column
    f->chkAbilita(0)->setKelValue("B");
    t->item(2, 6)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f->chkAbilita(0)->KelValue(), " ");
    // the Bollettino select-all ticks B everywhere and clears F; clearing it clears both
    f->chkAbilita(0)->Box()->setChecked(true);
    for (const auto& r : Righe(*f)) EXPECT_EQ(r.back(), 'B') << r;
    f->chkAbilita(0)->Box()->setChecked(false);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(const_cast<Record&>(g).Field("MACROB" + std::to_string(i)).Testo(), "");
        EXPECT_EQ(const_cast<Record&>(g).Field("MACROF" + std::to_string(i)).Testo(), "");
    }
    // "Fine", No: nothing written, the window stays; Yes: three blank methods written
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbNo);
    f->cmdOK_Click();
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Apportare le modifiche?"});
    EXPECT_EQ(Metodo(kRossi, "A", "H501"), "B");
    messaggi_->Pulisci();
    messaggi_->Accoda(suite::vbYes);
    f->cmdOK_Click();
    EXPECT_EQ(messaggi_->Testi().back(),
              "Operazione eseguita correttamente. Modificati  3  elementi del quadro Gestione Versamenti ICI.");
    EXPECT_EQ(Metodo(kRossi, "A", "H501"), " ");
    EXPECT_EQ(Metodo(kRossi, "S", "H501"), " ");
    EXPECT_EQ(Metodo(kRossi, "A", "F205"), " ");
}

TEST_F(FinestraVersamenti, AStrangeStoredMethodShowsClearAndIsRewrittenOnlyWhenTicked) {
    auto f = Finestra("0101", Packed(3), Packed(3));
    ASSERT_TRUE(caricata_);
    EXPECT_EQ(Righe(*f), std::vector<std::string>{std::string(kVerdi) + "|S|L219|"});
    messaggi_->Pulisci();
    f->cmdOK_Click();
    EXPECT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Non è stato variato nessun elemento, quindi non è stata eseguita alcuna operazione."});
    EXPECT_EQ(Metodo(kVerdi, "S", "L219"), "X");
    f->Griglia()->Tabella()->item(0, 7)->setCheckState(Qt::Checked);
    messaggi_->Accoda(suite::vbYes);
    f->cmdOK_Click();
    EXPECT_EQ(Metodo(kVerdi, "S", "L219"), "F");
}

TEST_F(FinestraVersamenti, AnyAdaptationAnswerButZeroEndsTheJobBeforeTheWizard) {
    for (int adeguamento : {1, lavori::NonAdeguato}) {
        suite::StatoServizi().adeguamentoW32 = adeguamento;
        bool mostrato = false;
        wizard::FinestraWizard::AllaComparsa([&](wizard::FinestraWizard& w) {
            mostrato = true;
            messaggi_->Accoda(suite::vbYes);
            w.Logica().Annulla();
        });
        lavori::cRd4VEICIpatcher job;
        std::int16_t modo = 0;
        Variante p = Variante::Array({Variante("MULTI")});
        job.Show(modo, p);
        wizard::FinestraWizard::AllaComparsa({});
        EXPECT_FALSE(mostrato) << adeguamento;
        EXPECT_TRUE(messaggi_->Mostrati().empty());
        EXPECT_FALSE(job.IsActive());
    }
    suite::StatoServizi().adeguamentoW32 = 0;
}

}  // namespace
