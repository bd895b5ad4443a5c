// The offline exchange: the storage file, the package built from the template, the package by
// e-mail and the import of a returned storage file.
#include <gtest/gtest.h>

#include <zip.h>

#include "isa/offline/coffline.h"
#include "isa/offline/geststorage.h"
#include "isa/offline/zip32.h"
#include "isa/print/tests/ambiente_stampa.h"
#include "ret/dichiarazione.h"
#include "settings/kelutility.h"

namespace provaisa {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The entries of a ZIP held in memory: name and content.
std::vector<std::pair<std::string, std::string>> Voci(const std::string& dati) {
    std::vector<std::pair<std::string, std::string>> r;
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(dati.data(), dati.size(), 0, &err);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY, &err) : nullptr;
    if (!za) {
        if (src) zip_source_free(src);
        return r;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string contenuto(static_cast<size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, contenuto.data(), st.size);
        zip_fclose(f);
        r.emplace_back(st.name, contenuto);
    }
    zip_close(za);
    return r;
}

class Offline : public AmbienteStampa {
protected:
    void SetUp() override {
        AmbienteStampa::SetUp();
        dich_.Dichiarante().CodiceAzienda(15);
        suite::ImpostaIdProdotto(1);
    }
    void TearDown() override {
        suite::ImpostaIdProdotto(1);
        AmbienteStampa::TearDown();
    }
    // A template with slots of the given sizes (markers included) between known bytes.
    std::string Modello(size_t slotScheda, size_t slotStorage) {
        auto slot = [](const std::string& a, const std::string& b, size_t n) {
            return a + std::string(n - a.size() - b.size(), '\0') + b;
        };
        const std::string m = "TESTA" + slot(InizioScheda, FineScheda, slotScheda) + "MEZZO" +
                              slot(InizioStorage, FineStorage, slotStorage) + "CODA";
        std::ofstream(programma_ / NomeModelloOffline, std::ios::binary | std::ios::trunc) << m;
        return m;
    }
    // The archive held in a slot that starts at `inizio` of the package.
    static std::string Archivio(const std::string& pacchetto, size_t inizio) {
        const auto b = [&](size_t i) { return static_cast<unsigned char>(pacchetto[inizio + i]); };
        const size_t z = b(0) | (b(1) << 8) | (b(2) << 16) | (static_cast<size_t>(b(3)) << 24);
        return pacchetto.substr(inizio + 4, z);
    }
    std::unique_ptr<cSchedaISA> Scheda(const char* cf = "RSSMRA80A01H501U") {
        auto s = Nuova("AG01U", 2, "471110", cf);
        s->RecordS()->Item("E").Field("B0200201").SetValue(120);
        s->RecordS()->Item("E").Field("B0200101").SetValue("Bologna = centro");
        return s;
    }
    Dichiarazione dich_;
};

// ---- storage file ----------------------------------------------------------------------------

TEST_F(Offline, StorageAndataERitorno) {
    PannelliIsa pannelli;
    auto pannello = [&](const char* codice, std::vector<std::pair<const char*, const char*>> campi) -> PannelloIsa& {
        auto p = std::make_unique<PannelloIsa>();
        p->Codice = codice;
        for (auto [m, v] : campi) {
            CampoIsa c;
            c.Macro = m;
            c.Value = v;
            p->Campi.Add(c);
        }
        return pannelli.Add(std::move(p));
    };
    pannello("A0", {{"A01", "12"}, {"A02", ""}, {"A03", "a=b"}, {"A04", "riga\r\nfalsa"}});
    pannello("V0", {{"V01", ""}});
    pannello("K", {{"K01", "9"}});
    PannelloIsa& m = pannello("B0", {{"B00", ""}});
    for (int i = 1; i <= 3; ++i) {
        auto u = std::make_unique<PannelloIsa>();
        u->Index = i;
        CampoIsa c;
        c.Macro = "B01";
        c.Value = i == 2 ? "Bologna" : "";
        u->Campi.Add(c);
        m.PannelliMul.push_back(std::move(u));
    }
    GestStorage g;
    g.DBVersion = "2022";
    g.CodiceScheda = "AG01U";
    g.Product = 2;
    const std::string f = (base_ / "Storage.dat").string();
    ASSERT_TRUE(g.Salva(pannelli, f));
    const std::string testo = Leggi(f);
    EXPECT_EQ(testo.substr(0, 39), "[STUDI]\r\nVER = 2022\r\nGUID = \r\nCODICE_ST");
    EXPECT_NE(testo.find("\r\nANNO = \r\nMESE = \r\n"), std::string::npos);
    EXPECT_NE(testo.find("PRODUCT = 2\r\n\r\nPANEL A0\r\n{\r\n\tFIELD A01=12\r\n\tFIELD A03=a=b\r\n"
                         "\tFIELD A04=riga  falsa\r\n}\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(testo.find("PANEL B0\r\n{\r\n\tSUBPANEL 2\r\n\t{\r\n\t\tFIELD B01=Bologna\r\n\t}\r\n\r\n}\r\n"),
              std::string::npos);
    EXPECT_EQ(testo.find("PANEL V0"), std::string::npos);
    EXPECT_EQ(testo.find("PANEL K"), std::string::npos);

    // Back: every field cleared, then loaded; a name the layout lacks is skipped.
    std::ofstream(f, std::ios::app | std::ios::binary) << "PANEL A0\r\n{\r\n\tFIELD IGNOTO=1\r\n}\r\n";
    pannelli.Item("V0").Campi.Item("V01").Value = "resta?";
    GestStorage h;
    ASSERT_TRUE(h.GetFileInfo(f));
    EXPECT_EQ(h.DBVersion, "2022");
    EXPECT_EQ(h.Product, 1);
    ASSERT_TRUE(h.Carica(pannelli, f));
    EXPECT_EQ(pannelli.Item("A0").Campi.Item("A01").Value, "12");
    EXPECT_EQ(pannelli.Item("A0").Campi.Item("A03").Value, "a=b");
    EXPECT_EQ(pannelli.Item("V0").Campi.Item("V01").Value, "");
    EXPECT_EQ(pannelli.Item("K").Campi.Item("K01").Value, "");
    EXPECT_EQ(m.PannelliMul[1]->Campi.Item("B01").Value, "Bologna");

    // PRODUCT 0 reads back 0; keys need their blanks; no header, no info.
    std::ofstream(f, std::ios::binary | std::ios::trunc) << "[STUDI]\r\nPRODUCT = 0\r\nVER=2021\r\nANNO = 2022 \r";
    GestStorage k;
    ASSERT_TRUE(k.GetFileInfo(f));
    EXPECT_EQ(k.Product, 0);
    EXPECT_EQ(k.DBVersion, "");
    EXPECT_EQ(k.AnnoRif, "2022 ");
    std::ofstream(f, std::ios::binary | std::ios::trunc) << "PANEL A0\r\n{\r\n\tFIELD A01\r\n}\r\n";
    EXPECT_FALSE(k.GetFileInfo(f));
    EXPECT_FALSE(k.Carica(pannelli, f));  // a FIELD line without "="
}

// ---- package -----------------------------------------------------------------------------------

TEST_F(Offline, PacchettoNeiSuoiSpazi) {
    const std::string modello = Modello(16384, 4096);
    auto s = Scheda();
    cOffline& o = s->Offline();
    EXPECT_EQ(&o, &s->Offline());
    const fs::path pacchetto = base_ / "pacchetto.exe";
    ASSERT_TRUE(o.PreparaOffline(&dich_, pacchetto.string())) << ::testing::PrintToString(messaggi_->Testi());
    const std::string p = Leggi(pacchetto);
    ASSERT_EQ(p.size(), modello.size());
    const size_t s1 = 5, e1 = s1 + 16384, s2 = e1 + 5, e2 = s2 + 4096;
    EXPECT_EQ(p.substr(0, s1), "TESTA");
    EXPECT_EQ(p.substr(e1, 5), "MEZZO");
    EXPECT_EQ(p.substr(e2), "CODA");
    const auto scheda = Voci(Archivio(p, s1));
    ASSERT_EQ(scheda.size(), 1u);
    EXPECT_EQ(scheda[0].first, "Scheda.lst");
    EXPECT_EQ(scheda[0].second, Leggi(ModStudi::fnCartellaTemp() + "Scheda.lst"));
    const auto storage = Voci(Archivio(p, s2));
    ASSERT_EQ(storage.size(), 1u);
    EXPECT_EQ(storage[0].first, "Storage.dat");
    const std::string dati = storage[0].second;
    EXPECT_NE(dati.find("CODICE_STUDIO = AG01U\r\nCODICE_ATT = 471110\r\nCODICE_DICH = 15\r\nANNO = \r\nMESE = \r\n"),
              std::string::npos);
    EXPECT_NE(dati.find("PRODUCT = 1\r\n"), std::string::npos);
    EXPECT_NE(dati.find("\t\tFIELD B0200201=120\r\n"), std::string::npos);
    const auto guid = dati.find("GUID = ");
    EXPECT_EQ(dati.substr(guid + 7, 38).find("\r\n"), 36u);
    // The slot is padded with blanks after the archive.
    const std::string a = Archivio(p, s2);
    EXPECT_EQ(p.substr(s2 + 4 + a.size(), 4096 - 4 - a.size()), std::string(4096 - 4 - a.size(), ' '));

    // A second build on the same path starts again from the template.
    ASSERT_TRUE(o.PreparaOffline(&dich_, ""));
    EXPECT_EQ(Leggi(pacchetto).size(), modello.size());
}

TEST_F(Offline, SpazioTroppoPiccoloNienteSulPercorso) {
    Modello(16384, 120);
    auto s = Scheda();
    const fs::path pacchetto = base_ / "piccolo.exe";
    EXPECT_FALSE(s->Offline().PreparaOffline(&dich_, pacchetto.string()));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Esportazione non riuscita."});
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_FALSE(fs::exists(pacchetto));
    // Slot markers missing: the layout slot fails and the build goes on, still refused.
    std::ofstream(programma_ / NomeModelloOffline, std::ios::binary | std::ios::trunc) << "niente";
    messaggi_->Pulisci();
    EXPECT_FALSE(s->Offline().PreparaOffline(&dich_, pacchetto.string()));
    EXPECT_EQ(messaggi_->Testi(),
              (std::vector<std::string>{"Esportazione Offline non riuscita.", "Esportazione non riuscita."}));
    EXPECT_FALSE(fs::exists(pacchetto));
}

TEST_F(Offline, SlotEsattoEUltimaOccorrenza) {
    auto s = Scheda();
    cOffline& o = s->Offline();
    const fs::path file = base_ / "dati.txt";
    std::ofstream(file) << "contenuto";
    const fs::path zip = base_ / "prova.zip";
    izip::ZPOPT opz;
    opz.fJunkDir = true;
    opz.fLevel = '9';
    izip::ZpSetOptions(opz);
    ASSERT_EQ(izip::ZpArchive({zip.string(), {file.string()}}), 0);
    const size_t z = Leggi(zip).size();
    const std::string inizio = "<<INIZIO>>", fine = "<<FINE>>";
    const auto prova = [&](size_t slot) {
        const std::string pacchetto = inizio + "vecchio" + fine + "|" + inizio + std::string(slot - inizio.size() - fine.size(), 'x') + fine + "|";
        std::ofstream((base_ / "p.bin"), std::ios::binary | std::ios::trunc) << pacchetto;
        const bool esito = o.InsertFileInToSelfExtractor((base_ / "p.bin").string(), file.string(), inizio, fine);
        return std::make_pair(esito, pacchetto);
    };
    auto [ok, prima] = prova(z + 4);
    ASSERT_TRUE(ok);
    const std::string dopo = Leggi(base_ / "p.bin");
    const size_t p = prima.rfind(inizio);
    EXPECT_EQ(dopo.substr(0, p), prima.substr(0, p));  // the earlier markers stay
    EXPECT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(dopo.substr(p + 4, z), Leggi(zip));
    auto [troppo, originale] = prova(z + 3);
    EXPECT_FALSE(troppo);
    EXPECT_EQ(Leggi(base_ / "p.bin"), originale);
    EXPECT_FALSE(fs::exists(ModStudi::fnCartellaTemp() + "TempFile.zip"));
}

// ---- e-mail --------------------------------------------------------------------------------------

TEST_F(Offline, EmailFuoriSimulazione) {
    Anagrafica("RSSMRA80A01H501U", "ROSSI", "MARIO", "mario.rossi@example.it");
    auto s = Scheda();
    s->RecordS()->Item("G").Field("STUCODSTUDIO").SetValue("AD03U");
    messaggi_->Accoda(suite::vbYes);
    s->Offline().PreparaEmailOffLine(&dich_, false);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Invio scheda ISA");
    const std::string allegato = ModStudi::fnCartellaTemp() + "ISA [Codice 15][Anno 2022][Scheda AD03U].exe";
    ASSERT_TRUE(fs::exists(allegato));
    ASSERT_EQ(apertura_->richieste.size(), 1u);
    const std::string eml = Leggi(apertura_->richieste[0]);
    EXPECT_EQ(fs::path(apertura_->richieste[0]).extension(), ".eml");
    EXPECT_NE(eml.find("To: mario.rossi@example.it\r\n"), std::string::npos);
    EXPECT_NE(eml.find("Subject: Invio scheda ISA2022\r\n"), std::string::npos);
    EXPECT_NE(eml.find("filename=\"ISA [Codice 15][Anno 2022][Scheda AD03U].exe\""), std::string::npos);
    const auto corpo = eml.find("8bit\r\n\r\n");
    ASSERT_NE(corpo, std::string::npos);
    EXPECT_EQ(eml.substr(corpo + 8).rfind(
                  "Con la presente si invita la S.V. a compilare la scheda allegata e rispedirla al mittente.\r\n", 0),
              0u);

    // As ZIP: no question, one entry "Studiset.exe"; no address: an empty recipient.
    auto t = Scheda("BNCLRA85C41F205Z");
    messaggi_->Pulisci();
    t->Offline().PreparaEmailOffLine(&dich_, true);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    const std::string zip = ModStudi::fnCartellaTemp() + "ISA [Codice 15][Anno 2022][Scheda AG01U].zip";
    const auto voci = Voci(Leggi(zip));
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].first, "Studiset.exe");
    ASSERT_EQ(apertura_->richieste.size(), 2u);
    EXPECT_NE(Leggi(apertura_->richieste[1]).find("To: \r\n"), std::string::npos);

    // No at the question: nothing is built or sent.
    messaggi_->Accoda(suite::vbNo);
    s->Offline().PreparaEmailOffLine(&dich_, false);
    EXPECT_EQ(apertura_->richieste.size(), 2u);
}

// ---- import --------------------------------------------------------------------------------------

TEST_F(Offline, ImportaIlProprioStorage) {
    auto s = Scheda();
    ASSERT_TRUE(s->Offline().PreparaOffline(&dich_, (base_ / "p.exe").string()));
    const std::string storage = (base_ / "ritorno.dat").string();
    fs::copy_file(ModStudi::fnCartellaTemp() + "Storage.dat", storage);
    // The client changed a value and left another out.
    std::string t = Leggi(storage);
    t.replace(t.find("B0200201=120"), 12, "B0200201=150");
    std::ofstream(storage, std::ios::binary | std::ios::trunc) << t;
    s->RecordS()->Item("E").Field("B0300201").SetValue(7);
    messaggi_->Pulisci();
    ASSERT_TRUE(s->Offline().Importa(storage, &dich_));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("I dati della scheda ISA sono stati importati", 0), 0u);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Importazione da OffLine");
    EXPECT_DOUBLE_EQ(s->RecordS()->Item("E").Field("B0200201").Numero(), 150);
    EXPECT_TRUE(s->RecordS()->Item("E").Field("B0300201").IsEmpty());
    EXPECT_EQ(s->RecordS()->Item("E").Field("B0200101").Testo(), "Bologna = centro");
    // What the import changed is marked for the panel to show in red; what it kept is not.
    auto campo = [&s](const char* macro) -> const CampoIsa* {
        for (const auto& p : s->LST()->Pannelli()) {
            if (const CampoIsa* c = p->Campi.Trova(macro)) return c;
            for (const auto& u : p->PannelliMul)
                if (const CampoIsa* c = u->Campi.Trova(macro)) return c;
        }
        return nullptr;
    };
    ASSERT_NE(campo("B0200201"), nullptr);
    EXPECT_TRUE(campo("B0200201")->Cambiato);
    EXPECT_TRUE(campo("B0300201")->Cambiato);
    EXPECT_FALSE(campo("B0200101")->Cambiato);

    // A value that does not fit its field is refused as a whole; the records stay.
    t = Leggi(storage);
    t.replace(t.find("B0200201=150"), 12, "B0200201=abc");
    std::ofstream(storage, std::ios::binary | std::ios::trunc) << t;
    messaggi_->Pulisci();
    EXPECT_FALSE(s->Offline().Importa(storage, &dich_));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Errore nel caricamento dei dati. Importazione non riuscita."});
    EXPECT_DOUBLE_EQ(s->RecordS()->Item("E").Field("B0200201").Numero(), 150);
}

TEST_F(Offline, ControlliDellIntestazione) {
    auto s = Scheda();
    const fs::path f = base_ / "x.dat";
    std::ofstream(f) << "non un file di scambio";
    EXPECT_FALSE(s->Offline().Importa(f.string(), &dich_));
    EXPECT_EQ(messaggi_->Testi(), (std::vector<std::string>{
                                      "Errore nella lettura delle informazioni del file di dati selezionato.",
                                      "Impossibile importare il file: anno contabile non congruente.",
                                      "Impossibile importare il file: codice dichiarante non congruente.",
                                      "Impossibile importare il file: scheda non congruente.",
                                      "Impossibile importare il file: codice attività non congruente.",
                                  }));
    const std::string testa = "[STUDI]\r\nVER = 2022\r\nCODICE_STUDIO = AG01U\r\nCODICE_ATT = 471110\r\nCODICE_DICH = 15\r\n";
    struct Caso {
        const char* periodo;
        bool simulazione;
        const char* messaggio;  // "" passes
    };
    const Caso casi[] = {
        {"ANNO = 2022\r\nMESE = 3\r\n", false,
         "Impossibile importare il file: l'offline che si sta tentando di importare si riferisce ad una Simulazione."},
        {"ANNO = 2021\r\n", false, "Impossibile importare il file: Anno di riferimento non congruente."},
        {"ANNO = 2022\r\n", false, ""},
        {"", true, "Impossibile importare il file: Periodo di riferimento non congruente."},
        {"ANNO = 2023\r\nMESE = 4\r\n", true, ""},
    };
    for (const auto& c : casi) {
        std::ofstream(f, std::ios::binary | std::ios::trunc) << testa << c.periodo;
        suite::ImpostaLivelloSimulazione(c.simulazione ? 1 : 0);
        ModStudi::m_nAnnoSimulazione = 2023;
        ModStudi::m_nMeseSimulazione = 4;
        messaggi_->Pulisci();
        // A fresh sheet each time: an import that passes clears what the file does not name.
        auto t = Scheda();
        const bool esito = t->Offline().Importa(f.string(), &dich_);
        if (*c.messaggio) {
            EXPECT_FALSE(esito) << c.periodo;
            EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{c.messaggio}) << c.periodo;
        } else {
            EXPECT_TRUE(esito) << c.periodo << ::testing::PrintToString(messaggi_->Testi());
        }
    }
    suite::ImpostaLivelloSimulazione(0);
}

}  // namespace
}  // namespace provaisa
