// The adaptation check report over the demo declarants: the declarants whose furniture rows of
// the previous year take other numbers are listed; the work archive is this run's own and is
// gone afterwards.
#include <unistd.h>

#include "base/env.h"
#include "oneri_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLung = ponte_rn::DimensioneRecordOneri;

class Report : public RadiceOneri {
protected:
    void SetUp() override {
        RadiceOneri::SetUp();
        ASSERT_TRUE(prec_.Load("rd4annoprec")) << prec_.UltimoErrore();
        hPrec_ = prec_.ApriArchivio(1);
        ASSERT_GE(hPrec_, 0);
        visti_ = suite::InstallaCopioneVisualizzatore();
        finestra_ = suite::InstallaCopioneAvanzamento();
        messaggi_->Pulisci();
    }
    void TearDown() override {
        suite::InstallaVisualizzatoreTesto(nullptr);
        suite::InstallaFinestraAvanzamento(nullptr);
        RadiceOneri::TearDown();
    }
    // The declarant's previous-year main record and furniture records of the kind, by number.
    void Arredi(const char* cf, char tipo, std::initializer_list<int> numeri, int collegamento = 1) {
        Scrivi(hPrec_, Record('M', 1, 2048, cf));
        for (int n : numeri) {
            std::string r = Record(tipo, n, 2048, cf);
            stint(collegamento, r.data() + 67);
            Importo(r.data(), 39, "100");
            Scrivi(hPrec_, r);
        }
    }
    fs::path FileReport() const { return *suite::RisolviPercorso("red4/reportOneri.txt"); }
    // Files of the work archives' folder.
    std::vector<std::string> FileLavoro() const {
        std::vector<std::string> v;
        auto cartella = suite::RisolviArchivio("/usr/lavoro/x")->parent_path();
        std::error_code ec;
        for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
            v.push_back(it->path().filename().string());
        return v;
    }
    void Esegui() {
        std::string r = Record('M', 1, kLung);
        EXPECT_EQ(WFnSez_Calcola_Oneri(r.data(), r.data(), 4, -1), 0);
    }
    Pds prec_;
    int hPrec_ = -1;
    std::shared_ptr<suite::VisualizzatoreTestoCopione> visti_;
    std::shared_ptr<suite::FinestraAvanzamentoCopione> finestra_;
};

TEST_F(Report, SenzaAnomalie) {
    Arredi(kCF, 'w', {1, 2});
    Arredi("BNCLRA82C45F205Z", '?', {1});
    Esegui();
    const auto t = messaggi_->Testi();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0],
              "Il presente lavoro si occupa di controllare se i dati riportati da adeguamento nei righi 56, 57, 58 del "
              "quadro RP risultano essere corretti.");
    EXPECT_EQ(t[1], "Elaborazione conclusa senza anomalie");
    EXPECT_TRUE(visti_->visti.empty());
    ASSERT_TRUE(fs::exists(FileReport()));
    EXPECT_EQ(fs::file_size(FileReport()), 0u);
    EXPECT_EQ(finestra_->titolo, "Attenzione!!");
    EXPECT_EQ(finestra_->chiusure, 1);
    ASSERT_FALSE(finestra_->righe.empty());
    EXPECT_EQ(finestra_->righe[0].testo, " Elaborazione in corso ");
    EXPECT_TRUE(FileLavoro().empty());
}

TEST_F(Report, RigheRinumerateElencate) {
    Arredi(kCF, 'w', {2, 3});                          // renumbered 1, 2
    Arredi("BNCLRA82C45F205Z", 'w', {1, 2});           // as they were
    Arredi("VRDGPP75M10L219I", '*', {5}, 10);          // not carried: link 10
    Esegui();
    ASSERT_EQ(visti_->visti.size(), 1u);
    EXPECT_EQ(visti_->visti[0].modo, 2064);
    EXPECT_EQ(fs::path(visti_->visti[0].percorso), FileReport());
    const std::string& c = visti_->visti[0].contenuto;
    const std::string trattini = std::string(81, '-') + "\n";
    char intestazione[128], riga1[128], riga2[128];
    std::snprintf(intestazione, sizeof intestazione, " Codice Codice Fiscale   Nome                                %s \n", "");
    std::snprintf(riga1, sizeof riga1, "                         %40.40s \n", "ROSSI                                   ");
    std::snprintf(riga2, sizeof riga2, " %-.4d   %16.16s %25.25s            %s \n", 7, kCF, "MARIO                    ",
                  "");
    const std::string atteso = "\n" + trattini + "\nELENCO DICHIARANTI CON POSSIBILE RIPORTO ERRATO IN RP57, RP58, RP59\n" +
                               trattini + "\n" +
                               "                         Cognome                                                 \n" +
                               intestazione + trattini + riga1 +
                               riga2 + trattini;
    EXPECT_EQ(c, atteso);
    EXPECT_FALSE(messaggi_->Testi().empty());
    for (const auto& t : messaggi_->Testi()) EXPECT_NE(t, "Elaborazione conclusa senza anomalie");
    EXPECT_TRUE(FileLavoro().empty());
}

// The work archive is made under the data root with a name of this run: files named from HOME,
// or an archive already made under the first name, are left alone.
TEST_F(Report, ArchivioDiLavoroProprio) {
    const fs::path casa = radice_ / "casa";
    fs::create_directories(casa);
    for (const char* f : {"oneri.dat", "oneri.idx"}) std::ofstream(casa / f) << "dati";
    const auto casaPrima = suite::AmbienteLeggi("HOME");
    suite::AmbienteImposta("HOME", casa.string());
    char nome[64];
    std::snprintf(nome, sizeof nome, "/usr/lavoro/oneri_%ld_1", static_cast<long>(::getpid()));
    DefinizioneArchivio d{2048, {IndiceIsam{{{0, 1, 0}}, false}}};
    const bool creato = ais_build(nome, d) == 0;  // the name a first run in this process takes
    Arredi(kCF, 'w', {2});
    Esegui();
    ASSERT_EQ(visti_->visti.size(), 1u);
    for (const char* f : {"oneri.dat", "oneri.idx"}) EXPECT_TRUE(fs::exists(casa / f)) << f;
    auto rimasti = FileLavoro();
    if (creato) {
        ASSERT_EQ(rimasti.size(), 1u);
        EXPECT_EQ(rimasti[0], std::string(nome).substr(std::string("/usr/lavoro/").size()) + ".db");
        EXPECT_EQ(isam::Elimina(nome), 0);
    } else {
        EXPECT_TRUE(rimasti.empty());
    }
    if (casaPrima) suite::AmbienteImposta("HOME", *casaPrima);
}

TEST_F(Report, SenzaRadiceDatiFallisceChiaramente) {
    suite::ImpostaRadiceDati({});
    Esegui();
    const auto t = messaggi_->Testi();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1], "Radice dei dati non impostata: impossibile creare il file reportOneri.txt.");
    EXPECT_TRUE(visti_->visti.empty());
    EXPECT_EQ(finestra_->aperture, 0);
    suite::ImpostaRadiceDati(radice_ / "dati");
}

}  // namespace
