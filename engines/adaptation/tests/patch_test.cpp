// The one-off entry patches: their markers, the workstation semaphore, the table copies and the
// reports they write.
#include <unistd.h>

#include <stdexcept>

#include "adeg_fixture.h"
#include "base/tests/processo_figlio.h"
#include "ret/contesto.h"
#include "ret/dichiarazione.h"
#include "services/semaforo.h"

namespace prova {
namespace {

// Runs the entry patches through WfnPatchIngresso_740, and the RU list through
// WfnListaCancellatiRU_740, against archives in the fixture's data root. A patch is due while its
// marker file is missing, so a test first uses DaFare to mark the others done, then stores records
// and quadro states, makes the call and reads back markers, archives and report files. The entry
// call returns how many things went wrong, 0 meaning none. The fixture's viewer and progress
// objects record what was shown, opened and closed.
constexpr const char* MarcatoriPatch[] = {"rd4tab23", "RD4RFG23", "DisattivaRU", "RD4UCC23",
                                          "rd4uvr23", "RD4SOISA", "rd4uv223"};

// The other workstation: holds the semaphore exclusively until it is ended.
TEST(FiglioSemaforoAdeguamento, Tieni) {
    // Only the parent test sets this variable, so an ordinary run of the whole suite skips here
    // instead of hanging in the endless loop below.
    const char* radice = getenv("ADEG_FIGLIO_RADICE");
    if (!radice) GTEST_SKIP() << "only as the other workstation of the patch tests";
    suite::ImpostaRadiceDati(radice);
    suite::Semaforo s;
    const int esito = s.Acquisisci(1, suite::SemaforoEsclusivo, 0, 0, 512, 0, 0);
    // Written only after the attempt to acquire: the parent blocks on this line, so once it has
    // read "1" the semaphore is known to be held.
    dprintf(ProcessoFiglio::DescrittoreRapporto, "%d\n", esito);
    // Returning would end the process and give up the hold; the parent ends it with Uccidi.
    for (;;) pause();
}

class Patch : public RadiceAdeguamento {
protected:
    // The base fixture comes first because it prepares the data root in which "740.dic" is then
    // opened. TearDown goes the opposite way, letting go of the return before the root is taken
    // down.
    void SetUp() override {
        RadiceAdeguamento::SetUp();
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
    }
    void TearDown() override {
        dich_.reset();
        RadiceAdeguamento::TearDown();
    }
    // The archives adapted and every patch done but those named.
    void DaFare(std::initializer_list<const char*> dovute) {
        // The length is given explicitly: built from the literal alone, the string would stop at
        // the first zero byte and the marker would be one byte long instead of four.
        Scrivi(File740("rd4ok23"), std::string("\1\0\0\0", 4));
        // DaFare({"rd4tab23"}) writes the other six markers, DaFare({}) all seven. A name that is
        // not in MarcatoriPatch matches nothing and is silently ignored, so its spelling and case
        // must be exact.
        for (const char* m : MarcatoriPatch)
            if (std::find_if(dovute.begin(), dovute.end(), [&](const char* d) { return std::string(d) == m; }) ==
                dovute.end())
                Scrivi(File740(m), std::string("\1\0\0\0", 4));
    }
    // The quadro states of a declarant, stored as the return keeps them.
    void Stati(const char* cf, std::initializer_list<std::pair<const char*, bool>> quadri) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // states not stored.
        ASSERT_TRUE(dich_->ApriDichiarante(cf));
        for (const auto& [q, definitivo] : quadri) {
            ASSERT_TRUE(dich_->ImpostaCompilato(q, 1)) << q;
            dich_->Quadro(q)->Stato().Definitivo(definitivo);
        }
        // The flags set above are changes to the open return; this stores them, so it has to come
        // before Chiudi.
        ASSERT_TRUE(dich_->MemorizzaStatoQuadri(""));
        dich_->Chiudi();
    }

    std::unique_ptr<Dichiarazione> dich_;
};

// DaFare is not called, so the test writes neither "rd4ok23" nor a patch marker: missing patch
// markers alone must not start anything.
TEST_F(Patch, PrimaDellAdeguamentoNonFaNulla) {
    const auto prima = Fotografia();
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_EQ(Fotografia(), prima);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Patch, ConTuttiIMarcatoriNonFaNulla) {
    DaFare({});
    const auto prima = Fotografia();
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_EQ(Fotografia(), prima);
    EXPECT_TRUE(visualizzatore_->visti.empty());
    EXPECT_EQ(avanzamento_->aperture, 0);
}

TEST_F(Patch, UnSemaforoRifiutatoContaELasciaLePatchDaFare) {
    DaFare({"RD4UCC23", "rd4uvr23", "RD4SOISA", "rd4uv223"});
    ProcessoFiglio altro("FiglioSemaforoAdeguamento.Tieni", {"ADEG_FIGLIO_RADICE=" + radice_.string()});
    ASSERT_EQ(altro.Riga(), "1");
    // One for each of the four due patches; the other three are already marked done and add
    // nothing.
    EXPECT_EQ(WfnPatchIngresso_740(), 4);
    for (const char* m : {"RD4UCC23", "rd4uvr23", "RD4SOISA", "rd4uv223"}) EXPECT_FALSE(Esiste740(m)) << m;
    altro.Uccidi();
    // The other workstation gone, the patches run; no hold is left behind.
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    for (const char* m : {"RD4UCC23", "rd4uvr23", "RD4SOISA", "rd4uv223"}) EXPECT_TRUE(Esiste740(m)) << m;
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
}

TEST_F(Patch, UnaCopiaDelleTabelleNonVerificataTieneIndietroLePatchCheVoglionoZero) {
    DaFare({"rd4tab23", "RD4UCC23", "rd4uvr23", "rd4uv223"});
    // Takes away a source table, so that its copy cannot be verified.
    isam::Elimina(Percorso("diz4/arc23/tabdc").c_str());
    EXPECT_EQ(WfnPatchIngresso_740(), 2);  // "tabdc.dat" and "tabdc.idx" into "diz4"
    EXPECT_FALSE(Esiste740("rd4tab23"));
    // This patch runs although the count already stands at 2; the two below run only while it is
    // zero, and without a marker they stay due for the next entry.
    EXPECT_TRUE(Esiste740("RD4UCC23"));
    EXPECT_FALSE(Esiste740("rd4uvr23"));
    EXPECT_FALSE(Esiste740("rd4uv223"));
    EXPECT_FALSE(Mostrato("Operazione completata."));
}

TEST_F(Patch, LeTabelleCopiateEVerificateSegnanoLaPatch) {
    DaFare({"rd4tab23"});
    Metti("/usr/diz4/arc23/tabrx", [] {
        std::string r(512, ' ');
        std::memcpy(r.data(), "A00000001", 9);
        return r;
    }());
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_TRUE(Esiste740("rd4tab23"));
    EXPECT_TRUE(Mostrato("Operazione completata."));
    // The same table must arrive in both "diz4" and "diz4/idx".
    EXPECT_EQ(Records("/usr/diz4/tabrx").size(), 1u);
    EXPECT_EQ(Records("/usr/diz4/idx/tabrx").size(), 1u);
    EXPECT_TRUE(fs::exists(Percorso("diz4/idx/740.del")));
}

TEST_F(Patch, IlReportDellaProrogaElencaChiHaVROCCInDefinitivo) {
    DaFare({"rd4uvr23"});
    // The states follow the quadri's records: Rossi's VR record, Bianchi's CC record.
    Metti("/usr/diz4/qrx", RecordQuadro(kRossi, 'V', 1));
    Metti("/usr/diz4/qrx", RecordQuadro(kBianchi, '1', 1));
    Stati(kRossi, {{"740_VR", true}});
    Stati(kBianchi, {{"740_CC", true}});
    // Verdi has both quadri but neither definitive, so no row is expected: nine heading lines plus
    // Bianchi and Rossi make the 11 below.
    Stati(kVerdi, {{"740_VR", false}, {"740_CC", false}});
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_TRUE(Esiste740("rd4uvr23"));
    const auto righe = Righe(File740("reportUVR.txt"));
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[0], std::string(17, ' ') + "Elaborazione Proroga Versamenti DD.RR. 2023" + std::string(18, ' '));
    std::string colonne = "Codice Codice Fiscale   Denominazione                            UVR CCIAA";
    colonne.resize(78, ' ');
    EXPECT_EQ(righe[8], colonne);
    auto riga = [](int codice, const char* cf, const std::string& nome, char a, char b) {
        char t[128];
        std::snprintf(t, sizeof t, "%04d   %s %-40s [%c]  [%c]", codice, cf, nome.c_str(), a, b);
        return std::string(t);
    };
    // In the order of the anagraphic archive: by tax code.
    EXPECT_EQ(righe[9], riga(8, kBianchi, "BIANCHI LAURA", ' ', 'X'));
    EXPECT_EQ(righe[10], riga(7, kRossi, "ROSSI MARIO", 'X', ' '));
    ASSERT_EQ(visualizzatore_->visti.size(), 1u);
    EXPECT_EQ(visualizzatore_->visti[0].modo, 2064);
    EXPECT_EQ(visualizzatore_->visti[0].titolo, "Proroga dei versamenti: quadri dei versamenti da riconfermare");
    EXPECT_EQ(suite::HoldsSemaforoProcesso(), 0);
}

// A report that lists nobody is not shown: its heading alone says nothing. Each patch's progress
// window is closed again.
TEST_F(Patch, UnReportCheNonElencaNessunoNonSiMostra) {
    DaFare({"RD4RFG23", "RD4UCC23", "rd4uvr23"});
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    for (const char* m : {"RD4RFG23", "RD4UCC23", "rd4uvr23"}) EXPECT_TRUE(Esiste740(m)) << m;
    EXPECT_TRUE(visualizzatore_->visti.empty());
    EXPECT_EQ(avanzamento_->aperture, 3);
    EXPECT_EQ(avanzamento_->chiusure, 3);
    EXPECT_FALSE(avanzamento_->aperta);
}

// A failure of the return object while a patch walks the declarants (here: a handler of its
// events) reaches the caller with the progress window closed, and the patch stays due.
TEST_F(Patch, UnErroreDuranteIlGiroDeiDichiarantiChiudeLaFinestraDiAvanzamento) {
    DaFare({"RD4UCC23"});
    dich_->AggiornamentoFlagQuadroManuale.Collega([](std::string&, int&) { throw std::runtime_error("prova"); });
    EXPECT_THROW(WfnPatchIngresso_740(), std::runtime_error);
    // Shows that the window really was opened before the exception; otherwise finding it closed
    // would prove nothing.
    EXPECT_EQ(avanzamento_->aperture, 1);
    EXPECT_FALSE(avanzamento_->aperta);
    EXPECT_FALSE(Esiste740("RD4UCC23"));
}

TEST_F(Patch, IlReportUCCDisattivaIQuadriEElencaIlDichiarante) {
    DaFare({"RD4UCC23"});
    std::string r = RecordQuadro(kRossi, '1', 1);
    Importo(r, 278, "10.00");
    Metti("/usr/diz4/qrx", r);
    Metti("/usr/diz4/qrx", RecordQuadro(kRossi, 'V', 1));
    Stati(kRossi, {{"740_CC", true}, {"740_VR", true}});
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    const auto righe = Righe(File740("reportUCC.txt"));
    ASSERT_FALSE(righe.empty());
    char atteso[128];
    std::snprintf(atteso, sizeof atteso, "0007   %s %-40s", kRossi, "ROSSI MARIO");
    EXPECT_EQ(righe.back(), atteso);
    // Stati closed the declarant, so opening it again reads the states as the patch stored them.
    ASSERT_TRUE(dich_->ApriDichiarante(kRossi));
    EXPECT_FALSE(dich_->Quadro("740_CC")->Stato().Definitivo());
    EXPECT_FALSE(dich_->Quadro("740_VR")->Stato().Definitivo());
}

TEST_F(Patch, LaRiconfermaRUConverteAncheSenzaReportEUnaVoltaSola) {
    DaFare({"DisattivaRU"});
    // A directory under the report's name keeps a file from being opened there.
    fs::create_directories(File740("reportRU.txt"));  // the report cannot be made
    std::string r = RecordQuadro(kRossi, '4', 1);
    stint(5, r.data() + 1999);
    stint(7, r.data() + 2001);
    Metti("/usr/diz4/qu", r);
    auto importi = [&] {
        const std::string q = RecordsDi("/usr/diz4/qu", kRossi).at(0);
        char a[40], b[40];
        cfload(a, q.data(), 2014, 11, 5, 18, 3);
        cfload(b, q.data(), 2025, 11, 5, 18, 3);
        return std::string(a) + " " + b + " " + std::to_string(ldint(q.data() + 1999)) + " " +
               std::to_string(ldint(q.data() + 2001));
    };
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_TRUE(Esiste740("DisattivaRU"));
    EXPECT_EQ(importi(), "5.000 7.000 0 0");
    // Makes the patch due again. The counters are now 0, so a second conversion that did not check
    // them would replace 5.000 and 7.000 with 0.000.
    fs::remove(File740("DisattivaRU"));
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_EQ(importi(), "5.000 7.000 0 0");
}

TEST_F(Patch, IlReportDelleDeduzioniForfettarieElencaSoloChiHaUnImportoDiverso) {
    DaFare({"RD4RFG23"});
    std::string rf = RecordQuadro(kRossi, '2', 1);
    // Zero is written out because two blank bytes would read as 8224. Rossi differs from Bianchi
    // in this counter and in the amount at 1068, and only she is listed.
    stint(0, rf.data() + 1062);
    stint(1, rf.data() + 1066);
    Importo(rf, 1089, "16.80");
    Metti("/usr/diz4/qf", rf);
    std::string rf2 = RecordQuadro(kBianchi, '2', 1);
    stint(1, rf2.data() + 1066);
    Importo(rf2, 1089, "16.80");
    stint(1, rf2.data() + 1062);
    Importo(rf2, 1068, "40.00");
    Metti("/usr/diz4/qf", rf2);
    EXPECT_EQ(WfnPatchIngresso_740(), 0);
    EXPECT_TRUE(Esiste740("RD4RFG23"));
    const auto righe = Righe(File740("reportat.txt"));
    ASSERT_FALSE(righe.empty());
    char atteso[128];
    std::snprintf(atteso, sizeof atteso, "0008   %s %-32s[ ]  [X]     [ ]  [ ]", kBianchi, "BIANCHI LAURA");
    EXPECT_EQ(righe.back(), atteso);
    // The last row alone would not show that Rossi is missing, so every line is searched.
    EXPECT_EQ(std::count_if(righe.begin(), righe.end(), [](const std::string& r) { return r.find(kRossi) != std::string::npos; }), 0);
    ASSERT_FALSE(visualizzatore_->visti.empty());
    EXPECT_EQ(visualizzatore_->visti[0].modo, 2068);
    EXPECT_EQ(visualizzatore_->visti[0].titolo, "Deduzioni forfetarie degli autotrasportatori (RF55 e RG22)");
}

TEST_F(Patch, LaListaRUSenzaPercorsoScriveReportat) {
    std::string r = RecordQuadro(kNeri, '1', 1);
    Importo(r, 481, "300.00");
    Metti("/usr/diz4/qrx", r);
    // Here 1 comes with a list written and shown, so it must not be read as a failure count like
    // the entry call's result.
    EXPECT_EQ(WfnListaCancellatiRU_740(nullptr), 1);
    const auto righe = Righe(File740("reportat.txt"));
    char atteso[128];
    std::snprintf(atteso, sizeof atteso, "0011   %s %-40s", kNeri, "NERI FRANCESCA");
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe.back(), atteso);
    ASSERT_EQ(visualizzatore_->visti.size(), 1u);
    EXPECT_EQ(visualizzatore_->visti[0].modo, 2068);
    EXPECT_EQ(visualizzatore_->visti[0].titolo, "Quadro RU: dati da verificare");
}

}  // namespace
}  // namespace prova
