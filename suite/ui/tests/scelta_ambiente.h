#pragma once
// A data root with the demo declarants and the shipped "740.dic", a return with one declarant
// open, a quadro host that records what it is asked, and a container that records RunModule.
#include <gtest/gtest.h>

#include <QFont>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "com/interfacce.h"
#include "com/tests/contenitore_prova.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "ui/scelta.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace prova {

// SetUp opens the return on this fiscal code, so the demo declarants must include it.
inline constexpr const char* kCfRossi = "RSSMRA80A01H501U";

// Host without real windows. Its entries in aperti hold key, class and the quadro that was active
// at the moment of the call, separated by blanks.
class OspiteProva : public suite::ui::IOspiteQuadri {
public:
    // Derives the class from the key, so "740_FA" gives "KelRd4man3Ctl.frm740_FA". The empty
    // answer for "740_PRE" lets a test follow a launch that has no class to open.
    std::string ClasseQuadro(const DescrittoreQuadro& q) override {
        if (q.Chiave() == "740_PRE") return "";  // a quadro the host cannot open
        return "KelRd4man3Ctl.frm" + q.Chiave();
    }
    std::int32_t ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t,
                            Variante&) override {
        // The active quadro is read from the current return during the call, which proves that the
        // chooser set it before asking for the window. The attempt is noted even when it is then
        // refused.
        aperti.push_back(chiave + " " + classe + " " + Dichiarazione::Corrente()->QuadroAttivo());
        // The first window is 101 and the second 102, because hwnd grows before it is returned.
        // Zero means that no window opened, and a refusal uses up no number.
        return rifiuta ? 0 : ++hwnd;
    }
    std::vector<std::string> aperti;
    std::int32_t hwnd = 100;
    bool rifiuta = false;
};

// Container that starts nothing and reports success, so that a test can compare the text of each
// RunModule call.
class ContenitoreProva : public ContenitoreNullo {
public:
    bool RunModule(const std::string& sClassName, std::int16_t Mode, Variante& Param) override {
        // An array is written as "array" followed by its elements, each after a bar: {"123", "0",
        // "1"} becomes "array|123|0|1". A single value is written as its plain text.
        std::string p = Param.EArray() ? "array" : Param.Testo();
        if (Param.EArray())
            for (const auto& e : Param.Elementi()) p += "|" + e.Testo();
        lanciati.push_back(sClassName + " " + std::to_string(Mode) + " " + p);
        return true;
    }
    std::vector<std::string> lanciati;
};

class AmbienteScelta : public ::testing::Test {
protected:
    // The data root and message service must be in place before the return is opened, and the
    // return before the chooser is given its pointer. A failed ASSERT leaves this method at once,
    // with the later members still null.
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char modello[] = "/tmp/suite_ui_scelta_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_);
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        msg_ = suite::InstallaCopioneMessaggi();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_, &err), 5) << err;
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        // Fills codice, which is then set on the declarant together with the fiscal code.
        ASSERT_TRUE(dich_->ApriDichiarante(kCfRossi, codice));
        dich_->Dichiarante().CodiceFiscale(kCfRossi);
        dich_->Dichiarante().CodiceAzienda(codice);
        contenitore_ = std::make_shared<ContenitoreProva>();
        sq_ = std::make_unique<suite::ui::SceltaQuadri>();
        sq_->ImpostaDichiarazione(dich_.get());
        sq_->ImpostaOspite(&ospite_);
    }
    // The chooser goes first because it points to the return, and the return goes before its data
    // root is reset and deleted. The simulation level, message service and root are set through
    // free functions and outlive the fixture, so they are put back for the next test.
    void TearDown() override {
        sq_.reset();
        dich_.reset();
        suite::ImpostaLivelloSimulazione(0);
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        // The overload with an error code does not throw if the folder cannot be removed.
        std::filesystem::remove_all(radice_, ec);
    }

    // The chooser as the individual-return frame sets it up: status panel, groups, function bar
    // (a part of it), buttons, filters.
    void ConfiguraComeIlFrame() {
        auto& sq = *sq_;
        QFont normale(QStringLiteral("Sans Serif"), 8), grassetto(QStringLiteral("Sans Serif"), 8);
        grassetto.setBold(true);
        // One label: name, the label it is placed against, vertical and horizontal offset from
        // that one, height, weight, text and colour.
        struct E {
            const char *nome, *rif;
            int v, h, alt;
            bool bold;
            const char* testo;
            long colore;
        };
        // Colours have blue in the high byte and red in the low one, so 0xFF0000 is blue and
        // 0x0000FF is red.
        const long blu = 0xFF0000, rosso = 0x0000FF, nota = 0x4C620A, unica = 0x005AC8;
        // Each label named as a reference stands in an earlier row; keep that order when adding
        // rows. Offsets add up along the chain: DichDefinitiva lies at 0 + 750 + 900 = 1650 from
        // the left.
        const E righe[] = {
            {"StatoDich", "", 50, 0, 300, false, "Stato:", -1},
            {"DichDefinitivaLabel", "StatoDich", 0, 750, 300, false, "Definitiva", -1},
            {"DichDefinitiva", "DichDefinitivaLabel", 0, 900, 300, true, "NO", blu},
            {"DichStampataLabel", "StatoDich", 0, 2150, 300, false, "Stampata", -1},
            {"DichStampata", "DichStampataLabel", 0, 900, 300, true, "NO", blu},
            {"DichInviata", "DichStampata", 0, 900, 300, true, "Presente nel file telematico", blu},
            {"DichSoloICILabel", "StatoDich", 200, 0, 300, false, "Dichiarazione solo IMU/TASI:", -1},
            {"DichSoloICI", "DichSoloICILabel", 0, 2350, 300, true, "NO", blu},
            {"AGG_ADDCOM_NON_ESEGUITO", "DichSoloICILabel", 400, 3400, 195, true, "", rosso},
            {"U_DELEGA_DA_ELAB", "DichSoloICILabel", 400, 8300, 195, true, "DELEGHE DA RIELABORARE", rosso},
            {"QUADRI_DA_CONF", "U_DELEGA_DA_ELAB", 0, 2400, 195, true, "", blu},
            {"NOTE_TAG", "StatoDich", 800, 10, 195, false, "Note:", -1},
            {"NOTE_LABEL", "NOTE_TAG", 0, 750, 195, true, "--", nota},
            {"DichDataChiusuraLabel", "NOTE_LABEL", 0, 10700, 195, false, "", -1},
            {"DichDataChiusura", "DichDataChiusuraLabel", 0, 1200, 195, true, "", blu},
            {"UNICA_TAG", "StatoDich", 400, 0, 300, false, "Dati diversi da Unica:", unica},
            {"UNICA_LABEL", "UNICA_TAG", 0, 1600, 300, true, "--", blu},
            {"DichVistoLabel", "StatoDich", 600, 0, 195, false, "Visto:", -1},
            {"DichVisto", "DichVistoLabel", 0, 750, 195, true, "Redditi", blu},
        };
        for (const auto& r : righe) {
            sq.Etichette().Add(r.nome, 0, 0, r.rif, r.v, r.h, r.alt, true, r.bold ? grassetto : normale);
            auto* e = sq.Etichette().Item(r.nome);
            e->Caption(r.testo);
            // A colour of -1 leaves the label with the one it got from Add.
            if (r.colore >= 0) e->ForeColor(r.colore);
        }
        sq.Gruppi().Add("CONIUGE", "CONIUGE", "CONIUGE", "Apri la dichiarazione del coniuge", 0, 1000);
        sq.Gruppi().Add("RED", "RED", "RED (F6)", "Sezione quadri RED (F6)", 117, 950);
        sq.Gruppi().Add("CC", "CC", "CCIAA (F8)", "Sezione quadri CCIAA (F8)", 119, 1200);
        sq.Gruppi().Item("RED")->KeyProcedura("740QOV");
        sq.Gruppi().Item("RED")->Caption("PF (F6)");
        sq.Gruppi().Item("RED")->ToolTipText("Seleziona Redditi PF (F6)");
        sq.Gruppi().Item("CONIUGE")->KeyProcedura("CONIUGE");
        sq.Gruppi().Item("CC")->KeyProcedura("740CC");
        // Sets bits 0x80, 0x100 and 0x200 and keeps the other options as they were.
        sq.Opzioni(sq.Opzioni() | 0x380);

        auto& rip = sq.Pulsanti().Add("RIP", "Partecipazione   ", "Partecipazione (Ctrl+F9)", 433);
        rip.Voci().Add("RIP_IMPTRASP", "KelRd4ser02Lib.cImpSociT", Variante::Testi({"123", "0", "1"}),
                       "Importazione dati dalla società trasparente", "", true);
        rip.Voci().Add("RIP_IMPSOC", "KelRd5ser02Lib.cRd5Autoh", Variante::Testi({"123", "0", "1"}),
                       "Importazione dati partecipazione in società di persone", "", false);
        auto& imu = sq.Pulsanti().Add("IMU", "IMU/Altre imposte", "Gestione IMU/ILIA/IMIS/ISCOP (Ctrl+F12)", 45);
        imu.Voci().Add("IMU_ANOMALIE", "KelRedStIciLIb.cRedStabr", Variante::Testi({"123", "0", "1"}),
                       "Stampa anomalie calcolo IMU/ISCOP", "", true);
        // A separator has no class and no caption, and ScegliVoce refuses it.
        imu.Voci().AddEx("IMU_SEP1", "", Variante(""), "", "", true, "", 2);
        imu.Voci().Add("IMU_VERSAMENTI", "KelRd4VeimuLib.cRedVeici", Variante::Testi({"0"}),
                       "Gestione Versamenti IMU/ILIA/IMIS/ISCOP", "", true);
        sq.Pulsanti().Add("STA", "Stampe e Scanner", "Stampe e Scanner (Ctrl+F11)", 409);
        auto& f24 = sq.Pulsanti().Add("F24", "Gestione F24     ", "Gestione F24 (F11)", 433);
        f24.Voci().Add("F24_LIST", "F24List", Variante::Testi({"#SQSHOW"}), "Lista F24", "", true);
        sq.Pulsanti().Add("ListTel", "Telematico          ", "Telematico (Ctrl+F8)", 45);

        sq.Init(nullptr, contenitore_, std::make_shared<CollezioneModuli>(), "REDD");
        sq.Anno(2023);
        // The first text is shown while the return is closed, the second while it is open.
        sq.ImpostaPulsante(0, true, true, "Dichiarazione Chiusa", "Chiudi Dichiarazione");
        sq.ImpostaPulsante(1, true, true, "Presentazione DDRR||&HFFFFFF|", "Presentazione DDRR||&HFFFFFF|");
        // The caption ends at the double bar and a colour follows, again with blue first: &H5080F0
        // is shown as #f08050.
        sq.ImpostaPulsante(2, true, true, "Banca Dati Catasto||&H5080F0|", "Banca Dati Catasto||&H5080F0|");
        // The third argument is false here, which leaves button 3 disabled.
        sq.ImpostaPulsante(3, true, false, "Benefici ISA||&HFFFFFF|", "Benefici ISA||&HFFFFFF|");
        sq.FiltroQuadri("ALL");
        sq.Pronto(true);
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> msg_;
    std::unique_ptr<Dichiarazione> dich_;
    std::shared_ptr<ContenitoreProva> contenitore_;
    OspiteProva ospite_;
    // Declared after dich_ and ospite_, so that destruction in reverse order also removes the
    // chooser before what it points to.
    std::unique_ptr<suite::ui::SceltaQuadri> sq_;
};

}  // namespace prova
