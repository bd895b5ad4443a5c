#include "telem/kelredgesttelem.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/release.h"
#include "base/resolver.h"
#include "com/registro.h"
#include "isam/isam.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "services/tests/radice_prova.h"
#include "telematico_prova.h"

namespace fs = std::filesystem;
using namespace telematico_prova;

namespace {

constexpr const char* kCf = "BNCLRA85M41F205X";

class GestTelem : public RadiceProva {
protected:
    fs::path File(const std::string& nome) const { return radice / "tele" / nome; }
};

std::vector<std::string> Buono() {
    return {Testata("RPF23"), Riga('B', kCf, 1), Riga('D', kCf, 1, {{"RU001001", "X"}}), Riga('U', kCf, -1),
            Coda()};
}

TEST_F(GestTelem, MalformedFilesAreRefusedAndWellFormedOnesTaken) {
    struct Caso {
        const char* nome;
        std::vector<std::string> record;
        bool buono;
    };
    std::vector<std::string> senzaCrLf = Buono();
    senzaCrLf[2][1898] = 'X';
    std::vector<std::string> lfPrima = Buono();
    lfPrima[2][500] = '\n';
    // A CR or an LF anywhere in the data refuses the file, at its first and last data columns
    // and past the last whole block of 64 bytes as well; bytes as low or with the same low bits
    // do not.
    const auto con = [](std::initializer_list<std::pair<size_t, char>> byte) {
        std::vector<std::string> r = Buono();
        for (const auto& [posizione, c] : byte) r[2][posizione] = c;
        return r;
    };
    std::vector<std::string> moduloNonNumerico = Buono();
    Colonna(moduloNonNumerico[2], 18, "0000000A");
    std::vector<std::string> senzaZ = Buono();
    senzaZ.pop_back();
    std::vector<std::string> senzaA = Buono();
    senzaA.erase(senzaA.begin());
    std::vector<std::string> troncato = Buono();
    troncato.back().resize(1000);
    std::vector<std::string> f24 = {Testata("F24EP"), Riga('M', kCf, -1), Riga('V', kCf, -1), Coda()};
    std::vector<std::string> isa = {Testata("RPF23"), Riga('P', kCf, -1), Riga('Q', kCf, -1), Coda()};
    const Caso casi[] = {
        {"buono", Buono(), true},
        {"f24 senza moduli", f24, true},
        {"isa senza moduli", isa, true},
        {"vuoto", {}, false},
        {"troncato", troncato, false},
        {"spazzatura", {std::string(3800, '\x7f')}, false},
        {"senza crlf", senzaCrLf, false},
        {"lf prima della fine", lfPrima, false},
        {"cr alla seconda colonna", con({{1, '\r'}}), false},
        {"lf all'ultima colonna dei dati", con({{1897, '\n'}}), false},
        {"cr dopo l'ultimo blocco", con({{1890, '\r'}}), false},
        {"cr tra altri byte bassi", con({{600, '\t'}, {601, '\0'}, {1200, '\r'}}), false},
        {"byte bassi senza cr ne lf", con({{600, '\t'}, {601, '\0'}, {602, '\x0c'}, {1895, '\x0b'}}), true},
        {"byte alti", con({{600, '\x8d'}, {601, '\x8a'}, {602, '\xff'}}), true},
        {"modulo non numerico", moduloNonNumerico, false},
        {"senza Z", senzaZ, false},
        {"senza A", senzaA, false},
        {"riga di 10 MB", {Testata("RPF23").substr(0, 1800) + std::string(10 * 1024 * 1024, 'x')}, false},
    };
    gesttelem::FileTelematicoSuite f;
    for (const auto& c : casi) {
        telematico_prova::Scrivi(File(c.nome), c.record);
        EXPECT_EQ(gesttelem::FileBenFormato(File(c.nome)), c.buono) << c.nome;
        // The same when the file is read whole to be kept for the run's scan.
        EXPECT_EQ(f.ApriFile(File(c.nome).string(), true), c.buono) << c.nome;
    }
    EXPECT_FALSE(gesttelem::FileBenFormato(File("assente")));
    EXPECT_FALSE(gesttelem::FileBenFormato(radice));  // a folder
}

TEST_F(GestTelem, TheYearComesFromTheSupplyCodeAndTheMapsFromTheTable) {
    struct Caso {
        const char* fornitura;
        int anno;
        std::vector<std::string> mappe;
    };
    const Caso casi[] = {
        {"RPF23", 2022, {"", "imp740"}},
        {"RSP24", 2023, {"", "imp750"}},
        {"RSC23", 2022, {"", "imp760"}},
        {"RNC23", 2022, {"", "imp76b"}},
        {"RPFxx", rilascio::AnnoImposta, {"", "imp740"}},
        {"IVA23", 2022, {""}},
        {"R", rilascio::AnnoImposta, {""}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(gesttelem::AnnoDaFornitura(c.fornitura), c.anno) << c.fornitura;
        EXPECT_EQ(gesttelem::MappeDi(c.fornitura), c.mappe) << c.fornitura;
    }
}

TEST_F(GestTelem, TheFirstFileGivesModelYearAndMapsAndAMalformedOneIsRefusedWithItsPath) {
    RegistraClassi_KelRedGestTelem();
    auto f = suite::CreaOggettoCome<FileTelematico>(gesttelem::ProgIdFileTelematico);
    telematico_prova::Scrivi(File("primo"), Buono());
    std::vector<std::string> secondo = Buono();
    Colonna(secondo[0], 16, "RSC24");
    telematico_prova::Scrivi(File("secondo"), secondo);
    telematico_prova::Scrivi(File("rotto"), {Testata("RPF23")});
    EXPECT_TRUE(f->ApriFile(File("primo").string(), true));
    EXPECT_TRUE(f->ApriFile(File("secondo").string(), false));
    // The bytes of the file last accepted go to the run's scan, once; none for another path.
    EXPECT_EQ(f->PrendiContenuto(File("primo").string()), nullptr);
    const auto letto = f->PrendiContenuto(File("secondo").string());
    ASSERT_NE(letto, nullptr);
    std::ifstream in(File("secondo"), std::ios::binary);
    EXPECT_EQ(*letto, std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_EQ(f->PrendiContenuto(File("secondo").string()), nullptr);
    EXPECT_EQ(f->Modello(), "RPF23");
    EXPECT_EQ(f->Anno(), 2022);
    EXPECT_EQ(f->FileMappe(), (std::vector<std::string>{"", "imp740"}));
    f->ImpostaRegime("Q");
    EXPECT_EQ(f->FileMappe(), (std::vector<std::string>{"", "imp740"}));
    // A regime set after the format changed names the maps of that format, and back.
    for (const bool xml : {true, false, false}) {
        bool x = xml;
        f->FormatoXml(x);
        f->ImpostaRegime("N");
        EXPECT_EQ(f->FileMappe(), xml ? gesttelem::MappeXmlDi("RPF23") : gesttelem::MappeDi("RPF23")) << xml;
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());

    EXPECT_FALSE(f->ApriFile(File("rotto").string(), false));
    EXPECT_FALSE(f->ApriFile(File("assente").string(), true));
    ASSERT_EQ(messaggi->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi->Mostrati()[0].testo, "Il file selezionato è corrotto\n" + File("rotto").string());
    EXPECT_EQ(messaggi->Mostrati()[0].titolo, "Attenzione!!");
    EXPECT_EQ(messaggi->Mostrati()[0].icona, suite::Icona::Esclamazione);

    // In an XML run a file only has to be there.
    bool xml = true;
    f->FormatoXml(xml);
    EXPECT_TRUE(f->ApriFile(File("rotto").string(), true));
}

TEST_F(GestTelem, AFileAcceptedBeforeIsTakenAnewOnceChangedOnDisk) {
    // A file left unchanged long enough is known again by its stat at the next open (the
    // individual return's runs, one per quadro, each with an object of its own); a change on disk
    // makes the next open read and check it again.
    std::vector<std::string> altraFornitura = Buono();
    Colonna(altraFornitura[0], 16, "RSC24");
    std::vector<std::string> rotto = Buono();
    rotto[2][500] = '\n';
    struct Caso {
        const char* nome;
        std::vector<std::string> poi;  // what the file becomes after its first open
        const char* modello;           // "" when the second open refuses it
    };
    const Caso casi[] = {
        {"invariato", Buono(), "RPF23"},
        {"altra fornitura", altraFornitura, "RSC24"},
        {"rotto", rotto, ""},
    };
    for (const auto& c : casi) telematico_prova::Scrivi(File(c.nome), Buono());
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    for (const auto& c : casi) {
        const std::string p = File(c.nome).string();
        {
            gesttelem::FileTelematicoSuite f;
            ASSERT_TRUE(f.ApriFile(p, true)) << c.nome;
            EXPECT_EQ(f.Modello(), "RPF23") << c.nome;
        }
        if (c.poi != Buono()) telematico_prova::Scrivi(File(c.nome), c.poi);
        gesttelem::FileTelematicoSuite f;
        EXPECT_EQ(f.ApriFile(p, true), *c.modello != '\0') << c.nome;
        if (!*c.modello) continue;
        EXPECT_EQ(f.Modello(), c.modello) << c.nome;
        const auto letto = f.PrendiContenuto(p);
        ASSERT_NE(letto, nullptr) << c.nome;
        std::ifstream in(File(c.nome), std::ios::binary);
        EXPECT_EQ(*letto, std::string(std::istreambuf_iterator<char>(in), {})) << c.nome;
    }
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi->Mostrati()[0].testo, "Il file selezionato è corrotto\n" + File("rotto").string());
}

TEST_F(GestTelem, TheBytesKeptAreTheFilesWhateverWasKeptBeforeAndStayWhileHeld) {
    // The room of bytes let go is taken by the next file kept: a longer or a shorter file, or one
    // refused in between, gives its own bytes, and bytes still held are not written over.
    std::vector<std::string> lungo = Buono();
    for (int r = 2; r <= 6; ++r) lungo.insert(lungo.end() - 2, Riga('D', kCf, r, {{"RU001001", std::to_string(r)}}));
    std::vector<std::string> rotto = lungo;
    rotto[3][700] = '\r';
    const std::pair<const char*, const std::vector<std::string>*> file[] = {
        {"breve", nullptr}, {"lungo", &lungo}, {"rotto", &rotto}, {"breve2", nullptr}, {"lungo2", &lungo}};
    const std::vector<std::string> buono = Buono();
    for (const auto& [nome, record] : file) telematico_prova::Scrivi(File(nome), record ? *record : buono);
    auto suDisco = [&](const char* nome) {
        std::ifstream in(File(nome), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::shared_ptr<const std::string> tenuto;  // the first file's bytes, held through the others
    for (const auto& [nome, record] : file) {
        gesttelem::FileTelematicoSuite f;
        const bool accettato = f.ApriFile(File(nome).string(), true);
        EXPECT_EQ(accettato, record != &rotto) << nome;
        if (!accettato) continue;
        const auto letto = f.PrendiContenuto(File(nome).string());
        ASSERT_NE(letto, nullptr) << nome;
        EXPECT_EQ(*letto, suDisco(nome)) << nome;
        if (!tenuto) tenuto = letto;
    }
    EXPECT_EQ(*tenuto, suDisco("breve"));
    ASSERT_EQ(messaggi->Mostrati().size(), 1u);
}

TEST_F(GestTelem, DeclarationsAreNumberedCurrentAndFoundByTheirTrimmedTaxCode) {
    ASSERT_TRUE(RegistraInUnica("12345678901", 42));
    gesttelem::FileTelematicoSuite f;
    EXPECT_EQ(f.DatiDichiarazione(-1), nullptr);
    auto& a = f.AggiungiDichiarazione(kCf);
    EXPECT_EQ(f.DatiDichiarazione(-1), &a);
    auto& b = f.AggiungiDichiarazione("12345678901     ");
    EXPECT_EQ(f.DatiDichiarazione(-1, 0), &b);
    EXPECT_EQ(f.NumeroDichiarazioni(), 2);
    EXPECT_EQ(f.DatiDichiarazione("12345678901"), &b);
    EXPECT_EQ(f.DatiDichiarazione("XXXXXXXXXXXXXXXX"), nullptr);
    EXPECT_EQ(a.RecordAnagrafico().Field("AUCODFI").RawValue(), kCf);
    EXPECT_EQ(a.RecordAnagrafico().Field("AUCODNO").Intero(), 0);  // not in the register
    EXPECT_EQ(b.RecordAnagrafico().Field("AUCODNO").Intero(), 42);
    EXPECT_EQ(a.Regime(), "N");
    EXPECT_EQ(a.Liquidazione(), "T");
    EXPECT_EQ(a.NumeroGruppiTrovati(), 0);
    EXPECT_FALSE(a.AccodaElementi());
    EXPECT_TRUE(a.Elaborabile());
    a.RegimeModulo(2, "T");
    EXPECT_EQ(a.RegimeModulo(2), "T");
    EXPECT_EQ(a.RegimeModulo(3), "");
    f.SelezionaDichiarazione(1);
    EXPECT_EQ(f.DatiDichiarazione(-1), &a);
    f.SelezionaDichiarazione(3);
    EXPECT_EQ(f.DatiDichiarazione(-1), nullptr);

    bool nuova = true;
    f.NuovaImportazione(nuova);
    EXPECT_EQ(f.NumeroDichiarazioni(), 0);
    EXPECT_EQ(f.DatiDichiarazione(kCf), nullptr);
}

TEST_F(GestTelem, TheCompanyCodeIsTheRegistersForTheTaxCodeAsAFieldTakesIt) {
    // No register: no code, and no register made by asking.
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 0);
    EXPECT_FALSE(fs::exists(radice / "base" / "unica.db"));
    ASSERT_TRUE(RegistraInUnica(kCf, 300));  // past one byte: both bytes of the integer read
    ASSERT_TRUE(RegistraInUnica("12345678901", 9999));
    {
        // the same tax code under another kind of record is not a subject's
        Pds pds;
        ASSERT_TRUE(pds.Load("redunica"));
        ASSERT_GE(pds.ApriArchivio(0), 1);
        auto r = pds.Record(0);
        r->Field("AUTR").SetValue("B");
        r->Field("AUCODFI").SetValue("VRDGNN75B02F205Z");
        r->Field("AUCODNO").SetValue(7);
        ASSERT_EQ(r->Save(1), 0);
    }
    struct Caso {
        const char* codiceFiscale;
        long atteso;
    };
    const Caso casi[] = {
        {kCf, 300},
        {"12345678901", 9999},       // a shorter code is matched padded with blanks
        {"12345678901     ", 9999},  // ... as it is stored
        {"BNCLRA85M41F205XYZ", 300}, // a longer one is cut to the field's 16 characters
        {"BNCLRA85M41F205", 0},      // a code is not matched by its beginning
        {"VRDGNN75B02F205Z", 0},
        {"", 0},
    };
    for (const auto& c : casi) EXPECT_EQ(gesttelem::CodiceDittaDi(c.codiceFiscale), c.atteso) << c.codiceFiscale;
    // A subject written after a reading (by another workstation as well) is found by the next one.
    EXPECT_EQ(gesttelem::CodiceDittaDi("RSSMRA80A01H501U"), 0);
    ASSERT_TRUE(RegistraInUnica("RSSMRA80A01H501U", 12));
    EXPECT_EQ(gesttelem::CodiceDittaDi("RSSMRA80A01H501U"), 12);
}

TEST_F(GestTelem, TheCompanyCodeAskedAgainInsideABatchIsTheRegistersAsItStandsThen) {
    // A declaration imported in several runs asks its code in every run, inside the batch whose
    // first run wrote the register.
    ASSERT_TRUE(RegistraInUnica("12345678901", 9));
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 0);
    ASSERT_TRUE(RegistraInUnica(kCf, 300));
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 300);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 300);
    EXPECT_EQ(gesttelem::CodiceDittaDi("12345678901"), 9);  // another subject in between
    EXPECT_EQ(gesttelem::CodiceDittaDi("RSSMRA80A01H501U"), 0);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 300);
    ASSERT_TRUE(RegistraInUnica(kCf, 301));  // a later write of the batch
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 301);
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 301);
    // Past the batch, another workstation's write is seen by the next reading.
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) ::_exit(RegistraInUnica(kCf, 302) ? 0 : 1);
    int stato = -1;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 302);
}

TEST_F(GestTelem, ASubjectAddedInsideABatchGivesItsCodeWhileTheBatchWritesNothingElseToTheRegister) {
    Pds pds;
    ASSERT_TRUE(pds.Load("redunica"));
    ASSERT_GE(pds.ApriArchivio(0), 1);
    const int h = pds.Handle(0);
    auto aggiungi = [&](const char* tipo, const char* cf, int codice) {
        auto r = pds.Record(0);
        r->Field("AUTR").SetValue(tipo);
        r->Field("AUCODFI").SetValue(cf);
        r->Field("AUCODNO").SetValue(codice);
        ASSERT_EQ(r->Save(0), 0);
        gesttelem::CodiceDittaAggiunto(h, r->buffer());
    };
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    aggiungi("A", kCf, 300);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 300);
    EXPECT_EQ(gesttelem::CodiceDittaDi("12345678901"), 0);
    aggiungi("B", "12345678901", 7);  // not a subject's record
    EXPECT_EQ(gesttelem::CodiceDittaDi("12345678901"), 0);
    aggiungi("A", "12345678901", 8);
    EXPECT_EQ(gesttelem::CodiceDittaDi("12345678901"), 8);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 300);
    // A declaration refused takes its subjects back with the batch.
    aggiungi("A", "RSSMRA80A01H501U", 12);
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    EXPECT_EQ(gesttelem::CodiceDittaDi("RSSMRA80A01H501U"), 0);
    EXPECT_EQ(gesttelem::CodiceDittaDi(kCf), 0);
}

TEST_F(GestTelem, AnXmlFilesSupplyCodeNamesItsXmlMaps) {
    struct Caso {
        const char* nome;
        std::string testo;
        std::string modello;
        std::vector<std::string> mappe;
    };
    const std::vector<Caso> casi = {
        {"elemento", "<?xml version=\"1.0\"?><F><T><CodiceFornitura> RPF23 </CodiceFornitura></T></F>", "RPF23", {"", "xml740"}},
        {"prefisso", "<a:F xmlns:a=\"urn:x\"><a:CodiceFornitura>RPF22</a:CodiceFornitura></a:F>", "RPF22", {"", "xml740"}},
        {"attributo", "<F><Contenuto CodiceFornitura = 'RPF23'/></F>", "RPF23", {"", "xml740"}},
        {"senza mappa", "<F><CodiceFornitura>RSC23</CodiceFornitura></F>", "RSC23", {""}},
        {"senza codice", "<F><Altro>RPF23</Altro></F>", "", {""}},
    };
    fs::create_directories(radice / "tele");
    for (const auto& c : casi) {
        const auto p = File(std::string(c.nome) + ".xml");
        std::ofstream(p, std::ios::binary) << c.testo;
        gesttelem::FileTelematicoSuite f;
        bool xml = true;
        f.FormatoXml(xml);
        ASSERT_TRUE(f.ApriFile(p.string(), true)) << c.nome;
        EXPECT_EQ(f.Modello(), c.modello) << c.nome;
        EXPECT_EQ(f.FileMappe(), c.mappe) << c.nome;
        // A later file is only checked.
        EXPECT_TRUE(f.ApriFile(File("elemento.xml").string(), false)) << c.nome;
        EXPECT_EQ(f.Modello(), c.modello) << c.nome;
    }
}

}  // namespace
