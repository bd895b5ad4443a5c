#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/resolver.h"
#include "cartelle_prova.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "routine_prova.h"
#include "services/messaggi.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"

// The telematic-file object of the suite with the maps a test names.
class TelematicoProva : public gesttelem::FileTelematicoSuite {
public:
    std::vector<std::string> mappe{"", "motore"};
    const std::vector<std::string>& FileMappe() const override { return mappe; }
};

// The telematic-file object of a health-card run.
class TelematicoTessera : public TelematicoProva {
public:
    std::string Modello() const override { return "TSS"; }
};

// The progress bars of the run, with what the run showed.
class AvanzamentoProva : public importazione::Avanzamento {
public:
    std::vector<std::string> didascalie;
    int messaggi = 0;
    int clessidre = 0;
    void Didascalia(const std::string& t) override { didascalie.push_back(t); }
    void Clessidra() override { ++clessidre; }
    void RipristinaPuntatore() override { --clessidre; }

protected:
    void ElaboraMessaggi() override { ++messaggi; }
};

// A fresh data root and program folder with the fixture maps, the fixture descriptors, the
// archives of IMPRUN, a scripted message service, the report in interactive mode, fresh engine
// and map states, the routine doubles, and an open return whose declarant is kDichiarante.
class MotoreProva : public ::testing::Test, protected CartelleImportazione {
public:
    static constexpr const char* kDichiarante = "RSSMRA80A01H501U";
    static constexpr const char* kAltro = "VRDLGU75B02F205Z";

protected:
    // The program's shipped maps in the program folder, over the fixture maps of the same name.
    void CopiaMappeDistribuite() {
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(REDDITI_DATA_DIR) / "maps"))
            if (e.path().extension() == ".lst")
                std::filesystem::copy_file(e.path(), programma / e.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
    }
    // Every archive of every descriptor set the shipped maps name, and archive 0 of each of
    // `altri`, made empty, as in a laid data root (the import opens each quadro's archive of the
    // map, and some archive lines name further files).
    void PosaArchiviDelleMappe(std::initializer_list<const char*> altri) {
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(REDDITI_DATA_DIR) / "maps")) {
            if (e.path().extension() != ".lst") continue;
            std::ifstream mappa(e.path());
            for (std::string riga; std::getline(mappa, riga);) {
                if (riga.rfind("DESCRITTORE: ", 0) != 0) continue;
                while (!riga.empty() && (riga.back() == '\r' || riga.back() == ' ')) riga.pop_back();
                Pds pds;
                ASSERT_TRUE(pds.Load(riga.substr(13))) << riga << ": " << pds.UltimoErrore();
                for (int n = 0; n < pds.NumeroArchivi(); ++n) ASSERT_GE(pds.ApriArchivio(n), 1) << riga << " " << n;
            }
        }
        for (const char* d : altri) {
            Pds pds;
            ASSERT_TRUE(pds.Load(d)) << pds.UltimoErrore();
            ASSERT_GE(pds.ApriArchivio(0), 1) << d;
        }
    }

    // What a run of the 740's quadro RU for the declarant `cf` starts from, with the telematic-file
    // object `t`.
    void StatoDellaRun(std::shared_ptr<gesttelem::FileTelematicoSuite> t, const std::string& cf) {
        ModContr::Stato().FileTelematico = std::move(t);
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        dichiarazione.Dichiarante().CodiceFiscale(cf);
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = "740";
        r.QuadroElaborato = "RU";
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
    }

    void SetUp() override {
        Prepara("motore");
        for (const auto& e : std::filesystem::directory_iterator(IMPORT_FIXTURE_DIR))
            if (e.path().extension() == ".lst") std::filesystem::copy_file(e.path(), programma / e.path().filename());
        importazione::AzzeraImportazione();
        routine = std::make_shared<RoutineProva>();
        importazione::InstallaRoutineCampi(routine);
        telematico = std::make_shared<TelematicoProva>();
        StatoDellaRun(telematico, kDichiarante);
        auto& r = importazione::Importazione();
        r.EventoElaboraQuadro = [this](Record& rec) {
            eventi.push_back(rec.buffer());
            if (suElabora) suElabora(rec);
        };
        for (int n = 0; n <= 3; ++n) CreaArchivio("IMPRUN", n);
    }

    void TearDown() override {
        if (isam::LottoComuneAperto()) isam::AnnullaLottoComune();
        importazione::AzzeraImportazione();
        importazione::InstallaRoutineCampi(nullptr);
        Ripristina();
    }

    // An XML run with the library's own routines over the map of that name.
    void ModoXml(const std::string& mappa) {
        importazione::InstallaRoutineCampi(nullptr);
        importazione::Importazione().Xml = true;
        bool xml = true;
        telematico->FormatoXml(xml);
        telematico->mappe = {"", mappa};
    }

    // The map `mappa` of the fixture's XML dialect (lines `righe`) written into the program folder,
    // the three archives of its descriptor laid, the run switched to XML on that map.
    void PreparaMappaXml(const std::string& mappa, const std::vector<std::string>& righe) {
        CreaArchivio("IMPXML", 0);
        CreaArchivio("IMPXML", 1);
        CreaArchivio("IMPXML", 2);
        ModoXml(mappa);
        std::ofstream m(programma / (mappa + ".lst"), std::ios::binary);
        for (const std::string& r : righe) m << r << "\r\n";
    }

    void CreaArchivio(const std::string& descrittore, int numero) {
        Pds pds;
        ASSERT_TRUE(pds.Load(descrittore)) << pds.UltimoErrore();
        const ArchivioDescrittore* a = pds.Descrizione().Archivio(numero);
        ASSERT_NE(a, nullptr);
        const int e = ais_build(a->nome.c_str(), Pds::DefinizioneDa(pds.Descrizione(), numero));
        ASSERT_TRUE(e == 0 || get_iserrno() == isam::ArchivioEsistente) << a->nome;
    }

    // A telematic file of the tele folder.
    std::string File(const std::string& nome, std::string_view fornitura, const std::vector<std::string>& record) {
        const auto p = radice / "tele" / nome;
        telematico_prova::ScriviFile(p, fornitura, record);
        return p.string();
    }

    // Runs the import over the files.
    void Esegui(const std::vector<std::string>& file) { importazione::StartImportazione(file); }

public:
    using CartelleImportazione::RecordDi;
    // Adds a record to an archive.
    static void Aggiungi(const char* nome, const std::string& record) {
        int h = isamoo(nome, "u", "m");
        ASSERT_GE(h, 1) << nome;
        EXPECT_EQ(isamwa(h, record.c_str()), 0) << get_iserrno();
        isamcl(h);
    }
    // The bytes of every archive file of the data root, to compare before and after.
    std::vector<std::pair<std::string, std::vector<std::string>>> Archivi() const {
        std::vector<std::pair<std::string, std::vector<std::string>>> v;
        for (const char* n : {"/usr/prova/elementi", "/usr/prova/elementi2", "/usr/prova/ditte", "/usr/prova/f24"})
            v.emplace_back(n, RecordDi(n));
        return v;
    }

    // An element record of /usr/prova/elementi: type "A", tax code, section, number, code.
    static std::string Elemento(const std::string& cf, char sezione, int numero, const std::string& codice) {
        std::string r(256, ' ');
        r[0] = 'A';
        r.replace(1, cf.size(), cf);
        r[17] = sezione;
        stint(numero, r.data() + 18);
        r.replace(20, codice.size(), codice);
        return r;
    }
    static int Numero(const std::string& r, int pos = 18) { return ldint(r.data() + pos); }

protected:
    std::vector<std::string> Testi() const { return messaggi->Testi(); }

    std::shared_ptr<RoutineProva> routine;
    std::shared_ptr<TelematicoProva> telematico;
    Dichiarazione dichiarazione;
    AvanzamentoProva progresso;
    std::vector<std::string> eventi;
    std::function<void(Record&)> suElabora;
};
