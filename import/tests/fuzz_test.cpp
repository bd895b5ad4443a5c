// Fuzz-style runs of each reader: truncated and mutated lines of the fixture maps, random bytes
// and oversized fields. Each input ends in success or in the reader's own report, nothing
// crashes (the sanitizer build runs these too), and the archives stay byte for byte as they were.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "import/mappa_xml.h"
#include "import/testo.h"
#include "import/tests/import_fixture.h"

namespace {

namespace fs = std::filesystem;
using ModContr::Stato;

// Feeds damaged map lines and random buffers to the map, archive, XML and extension readers. SetUp
// stores two records, photographs the archives and collects real map lines, which Riga then
// mutates with one seeded generator. Each test loops over such input and calls SoloDa to check
// that the reports carry expected titles, which also empties the message list for the next step.
// TearDown photographs the archives again and compares them with the first picture.
class Fuzz : public ImportProva {
protected:
    void SetUp() override {
        ImportProva::SetUp();
        CaricaMappeTelematiche();
        std::string qe = Immagine(256, {{0, "E"}, {1, kCodiceFiscale}, {17, "N"}});
        Int2(qe, 18, 1);
        Aggiungi("/usr/red3/qe", qe);
        std::string ext = Immagine(128, {{0, "E"}, {1, kCodiceFiscale}, {17, "C"}});
        Aggiungi("/usr/red3/qeext", ext);
        // Taken after the two records are added, so the comparison in TearDown covers only what
        // the test did. An empty picture would make that comparison pass without proving anything,
        // hence the check.
        fotografia = Fotografa();
        ASSERT_FALSE(fotografia.empty());
        for (const char* m : {"tel730a.lst", "tel730b.lst", "xml730.lst"}) {
            auto righe = importazione::LeggiRighe(programma / m);
            ASSERT_TRUE(righe);
            for (const auto& r : *righe)
                if (!r.empty()) modelli.push_back(r);
        }
    }
    void TearDown() override {
        // The current descriptor may still hold an archive open; it is dropped first because
        // Fotografa can only let go of archives no handle holds.
        Stato().ArchivioCorrente = DescrittoreArchivio{};
        EXPECT_EQ(Fotografa(), fotografia);
        ImportProva::TearDown();
    }

    // Every archive file of the data root (the database and its write-ahead log) with its bytes.
    // The pool first lets go of the archives no handle holds, so that their logs are checkpointed
    // as after any last close: the bytes are then those of what the archives hold.
    std::map<std::string, std::string> Fotografa() const {
        isam::RilasciaFile(radice);
        std::map<std::string, std::string> f;
        for (const auto& e : fs::recursive_directory_iterator(radice)) {
            const std::string estensione = e.path().extension().string();
            if (!e.is_regular_file() || (estensione != ".db" && estensione != ".db-wal")) continue;
            std::ifstream in(e.path(), std::ios::binary);
            // Keyed by path, so an archive that appears or vanishes makes the pictures differ just
            // as a changed byte does.
            f[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return f;
    }

    // The length runs from 0 to massimo inclusive, so empty strings occur too. Line ends become
    // semicolons, which keeps the result a single map line.
    std::string Casuale(size_t massimo) {
        std::string s(std::uniform_int_distribution<size_t>(0, massimo)(g), ' ');
        for (char& c : s) {
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(g));
            if (c == '\r' || c == '\n') c = ';';
        }
        return s;
    }
    // Needs a non-empty modelli: with no lines, size() - 1 would wrap to a huge index.
    const std::string& Modello() { return modelli[std::uniform_int_distribution<size_t>(0, modelli.size() - 1)(g)]; }
    // A fixture line cut short, mutated, given oversized fields, or random bytes.
    std::string Riga() {
        static const char* enormi[] = {"32767", "-32768", "99999", "1e9", "-1", "", "x", "2147483648", "0.5", "1,5"};
        std::string r = Modello();
        switch (std::uniform_int_distribution<int>(0, 6)(g)) {
            case 0: return r.substr(0, std::uniform_int_distribution<size_t>(0, r.size())(g));
            case 1: {
                // The draw from 0 to 10 covers the ten characters and the literal's terminating
                // null, so a zero byte can land in the line too. The same position may be hit more
                // than once.
                for (int k = 0; k < 3 && !r.empty(); ++k)
                    r[std::uniform_int_distribution<size_t>(0, r.size() - 1)(g)] =
                        "; |\\-$>@\xA7\xA3"[std::uniform_int_distribution<int>(0, 10)(g)];
                return r;
            }
            case 2: {
                auto parti = importazione::Dividi(r, ';');
                // One field is swapped and the rest are joined again as they were:
                // RY001001;1;ELCODICE;1 with field 1 drawn may become RY001001;32767;ELCODICE;1.
                parti[std::uniform_int_distribution<size_t>(0, parti.size() - 1)(g)] = enormi[std::uniform_int_distribution<int>(0, 9)(g)];
                std::string s;
                for (size_t i = 0; i < parti.size(); ++i) s += (i ? ";" : "") + parti[i];
                return s;
            }
            case 3: return r + std::string(std::uniform_int_distribution<size_t>(1, 1200)(g), ';');
            // Without a semicolon find gives npos and substr keeps the whole line, so the run of
            // R's is then added to all of it.
            case 4: return r.substr(0, r.find(';')) + std::string(std::uniform_int_distribution<size_t>(10, 1500)(g), 'R');
            case 5: return Casuale(120);
            default: return r;
        }
    }
    std::vector<std::string> Mappa() {
        std::vector<std::string> righe;
        const int n = std::uniform_int_distribution<int>(0, 30)(g);
        for (int i = 0; i < n; ++i) righe.push_back(Riga());
        return righe;
    }
    std::string Codice() {
        switch (std::uniform_int_distribution<int>(0, 3)(g)) {
            case 0: {
                // The upper bound is kept at 1 or more because a distribution from 1 to 0 is
                // invalid when the mutated maps yield no field; the null check below covers an
                // item that isn't there.
                auto c = Stato().colCampi->Item(std::uniform_int_distribution<long>(1, std::max(1L, Stato().colCampi->Count()))(g));
                return c ? c->Key.substr(0, 8) : "";
            }
            case 1: return Modello().substr(0, 8);
            // The number isn't padded, so the code's length varies: 7 gives RN7001, 123 gives
            // RN123001.
            case 2: return "RN" + std::to_string(std::uniform_int_distribution<int>(0, 999)(g)) + "001";
            default: return Casuale(12);
        }
    }

    // Every report came from one of these sources and has the report's own form.
    void SoloDa(const std::set<std::string>& titoli) {
        for (const auto& [titolo, testo] : Segnalazioni()) {
            EXPECT_TRUE(titoli.count(titolo)) << titolo << ": " << testo;
            if (titolo.find("::") == std::string::npos) continue;  // a collection's own message
            EXPECT_TRUE(testo.find(" - Riga: ") != std::string::npos || testo.find(" - Archivio: ") != std::string::npos ||
                        testo.find(" - Campo: ") != std::string::npos || testo.find(" - Gruppo: ") != std::string::npos)
                << titolo << ": " << testo;
        }
        // Emptied here so that the next check sees only the reports made after this one.
        messaggi->Pulisci();
    }

    // The seed is fixed and gtest builds a new fixture for each test, so a test draws the same
    // sequence whichever tests ran before it.
    std::mt19937 g{20230601};
    std::vector<std::string> modelli;
    std::map<std::string, std::string> fotografia;
    std::string regime;
};

const std::set<std::string> kTelematica = {"ModContr::ApriFileLst", "Controllo file Telematico", "Attenzione"};
const std::set<std::string> kRicerca = {"ModContr::GetArchivio", "ModContr::ImpostaCampiChiaveArchivio",
                                        "ModContr::GetCampo", "ModContr::CercaCampo", "ModContr::EsisteCampoinLst",
                                        "ModContr::TrovaArchivio", "FrmControlli::EsisteGiaGruppoinLog"};

TEST_F(Fuzz, TelematicMapsAndTheMatchingOverThem) {
    for (int giro = 0; giro < 60; ++giro) {
        AzzeraMappe();
        ScriviMappa("fuzz", Mappa());
        telematico->mappe = {"", "fuzz", "tel730a"};
        // A damaged map still has to return true; what is wrong with its lines shows only in the
        // reports checked below.
        EXPECT_TRUE(ModContr::ApriFileLst(1));
        EXPECT_TRUE(ModContr::ApriFileLst(2));
        SoloDa(kTelematica);
        CaricaDescrittori(false);
        telematico->numeroGruppo = giro;
        for (int k = 0; k < 8; ++k) {
            const std::string codice = Codice();
            std::string chiave = " ";
            // The results of these lookups are ignored: a code may or may not be found, and only
            // the titles of the reports are checked.
            ModContr::EsisteCampoinLst(codice);
            ModContr::TrovaArchivio(codice, chiave);
            ModContr::StessoGruppo(codice, chiave);
        }
        SoloDa(kRicerca);
    }
}

TEST_F(Fuzz, ArchiveLinesAndTheKeysBuiltFromThem) {
    std::vector<std::string> archivi;
    for (const auto& m : modelli)
        if (importazione::IniziaCon(m, "ARCHIVIO ")) archivi.push_back(m);
    ASSERT_FALSE(archivi.empty());
    for (int giro = 0; giro < 300; ++giro) {
        std::string riga = archivi[std::uniform_int_distribution<size_t>(0, archivi.size() - 1)(g)];
        // Riga draws from modelli, so leaving just this line there makes it mutate an archive
        // line. The candidates were copied to archivi beforehand because this overwrites them.
        modelli.assign(1, riga);
        riga = Riga();
        DescrittoreArchivio d;
        const bool letto = ModContr::GetArchivio(std::uniform_int_distribution<int>(1, 2)(g), riga, d);
        if (!letto) {
            // Stops the test before back() is called on an empty list. A refused line must have
            // left a report, and the last one must be GetArchivio's own.
            ASSERT_FALSE(messaggi->Mostrati().empty()) << riga;
            EXPECT_EQ(messaggi->Mostrati().back().titolo, "ModContr::GetArchivio") << riga;
        }
        if (letto && ModContr::ApriArchivio(1, d, false)) {
            ModContr::LeggiPrimoElemento(Casuale(20), d, regime);
            for (int k = 0; k < 4; ++k) {
                // Odd rounds allow keys of up to 300 bytes, even rounds up to 10, to try both
                // oversized and short ones.
                std::string s = Casuale(k % 2 ? 300 : 10);
                ModContr::ControllaChiave(s, d, Casuale(20), k, s);
            }
            // Closed in each round, so no handle from here is left when TearDown photographs the
            // archives.
            d.FileArchivio->Close();
        }
        SoloDa({"ModContr::GetArchivio", "ModContr::ImpostaCampiChiaveArchivio", "ModContr::ApriArchivio",
                "ModContr::LeggiPrimoElemento", "ModContr::ControllaChiave"});
    }
}

TEST_F(Fuzz, XmlMaps) {
    for (int giro = 0; giro < 80; ++giro) {
        AzzeraMappe();
        ScriviMappa("fuzzxml", Mappa());
        telematico->mappe = {"", "fuzzxml"};
        // Unlike ApriFileLst above, this reader may refuse a map, but then its last report must be
        // its own and name the line.
        const bool letto = ModContr::ApriFileLstXML(1);
        if (!letto) {
            ASSERT_FALSE(messaggi->Mostrati().empty());
            EXPECT_EQ(messaggi->Mostrati().back().titolo, "ModContr::ApriFileLstXML");
            EXPECT_NE(messaggi->Mostrati().back().testo.find(" - Riga: "), std::string::npos);
        }
        // The trees that were built answer their questions.
        if (Stato().AlberoMappaXml)
            for (const auto& e : *Stato().AlberoMappaXml)
                if (auto n = std::dynamic_pointer_cast<cCampoXml>(e)) {
                    n->Archivio();
                    n->MacroCampo(n->NumMacro());
                }
        SoloDa({"ModContr::ApriFileLstXML", "ModContr::ImpostaCampiChiaveArchivio", "Controllo file Telematico",
                "Attenzione!"});
    }
}

TEST_F(Fuzz, ExtensionDefinitions) {
    for (int giro = 0; giro < 300; ++giro) {
        cGruppo gruppo;
        // Set again in each round so that Riga always starts from the intact definition of the
        // archive stored by SetUp.
        modelli.assign(1, "ARCHIVIO \\red3\\qeext;0;4;TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-C;NUMEROELEMENTO");
        gruppo.RigaLst = Riga();
        std::string buffer = Casuale(giro % 3 ? 64 : 2500);
        // Every fifth round replaces the random bytes with a buffer that begins with the same
        // type, tax code and section as the stored extension record, so a lookup can get past the
        // first checks.
        if (giro % 5 == 0) buffer = Immagine(2048, {{0, "E"}, {1, kCodiceFiscale}, {17, "C"}});
        const std::string letto = ModContr::LeggiExtender(buffer, gruppo);
        // The result is either nothing or one whole record: 128 is the size of the extension
        // record SetUp added.
        EXPECT_TRUE(letto.empty() || letto.size() == 128u) << gruppo.RigaLst;
        SoloDa({"FrmControlli::LeggiExtender"});
    }
}

}  // namespace
