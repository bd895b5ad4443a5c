// The import engine over 1,000 generated declarants, beside the bare writing of the same records
// straight through the record layer with one batch per declarant:
//   (a) one telematic file per declarant (A, B, 10 RU records, Z), one run per open declarant,
//       through the program's RU map into the RU archive;
//   (b) one XML file of 1,000 declarations (a frontispiece and 10 rows each) through an XML map
//       of the bench's own.
// Each ratio is printed beside its target (2x); the exit code is 1 only when a record is missing
// or a report was shown.
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDichiaranti = 1000;
constexpr int kRighe = 10;
constexpr double kRapportoMassimo = 2.0;

using Orologio = std::chrono::steady_clock;

std::string CodiceFiscale(int i) {
    char cf[17];
    std::snprintf(cf, sizeof cf, "BNCLRA80A01H%04d", i);
    return cf;
}

std::string Importo(int i, int r) {
    char v[32];
    std::snprintf(v, sizeof v, "%d,%02d", 100 + i % 900, r);
    return v;
}

double Secondi(Orologio::time_point a) { return std::chrono::duration<double>(Orologio::now() - a).count(); }

// The processor time of the process, beside the wall time the ratio is taken on: on a shared
// machine the wall time of both sides swings with the disk's load (every batch ends in a sync).
double Cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Misura {
    double parete = 0, cpu = 0;
};

class AvanzamentoMuto : public importazione::Avanzamento {};

// The suite's telematic-file object with the bench's XML map.
class TelematicoXml : public gesttelem::FileTelematicoSuite {
public:
    const std::vector<std::string>& FileMappe() const override { return mappe_; }

private:
    std::vector<std::string> mappe_{"", "xmlbench"};
};

struct Ambiente {
    fs::path cartella, radice, programma;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi;
    Dichiarazione dichiarazione;
    AvanzamentoMuto progresso;

    bool Prepara(const char* nome) {
        std::string modello = std::string("/tmp/") + nome + "_XXXXXX";
        if (!mkdtemp(modello.data())) return false;
        cartella = modello;
        radice = cartella / "radice";
        programma = cartella / "programma";
        fs::create_directories(radice);
        fs::create_directories(programma);
        fs::create_directories(radice / "tele");
        suite::ImpostaRadiceDati(radice);
        ChildApp::ImpostaCartellaProgramma(programma);
        messaggi = suite::InstallaCopioneMessaggi();
        ImpostaInterattivo(true);
        return true;
    }
    // A fresh engine for a run of the procedure.
    void Motore(bool xml) {
        ModContr::AzzeraStato();
        importazione::AzzeraImportazione();
        std::shared_ptr<gesttelem::FileTelematicoSuite> f =
            xml ? std::make_shared<TelematicoXml>() : std::make_shared<gesttelem::FileTelematicoSuite>();
        bool x = xml;
        f->FormatoXml(x);
        ModContr::Stato().FileTelematico = f;
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = "740";
        r.QuadroElaborato = "RU";
        r.Xml = xml;
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
    }
    void Chiudi() {
        importazione::AzzeraImportazione();
        ModContr::AzzeraStato();
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        fs::remove_all(cartella, ec);
    }
};

long Conta(const char* nome) {
    int h = isamoo(nome, "r", "m");
    if (h < 1) return -1;
    std::string b(static_cast<size_t>(isam::LunghezzaRecord(h)), '\0');
    long n = 0;
    for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) ++n;
    isamcl(h);
    return n;
}

// The archive removed and made again empty. The set's own handles and the engine's are let go
// first: an archive still open is not removed, and the bare writing would then rewrite the
// records the engine stored instead of writing them anew.
bool Vuota(Pds& pds, std::initializer_list<int> archivi) {
    pds.Chiudi();
    importazione::AzzeraImportazione();
    ModContr::AzzeraStato();
    for (int n : archivi) {
        const auto* a = pds.Descrizione().Archivio(n);
        if (!a) return false;
        if (isam::Elimina(a->nome.c_str()) != 0 && get_iserrno() != isam::ArchivioMancante) {
            std::printf("import_bench: %s non rimosso (%d)\n", a->nome.c_str(), get_iserrno());
            return false;
        }
    }
    for (int n : archivi)
        if (pds.ApriArchivio(n) < 1) return false;
    return true;
}

// The same records written by the record layer, one batch per declarant.
template <typename Scrivi>
Misura Diretto(Scrivi scrivi) {
    const auto t = Orologio::now();
    const double c = Cpu();
    for (int i = 0; i < kDichiaranti; ++i) {
        isam::InizioLottoComune();
        scrivi(i);
        isam::ConfermaLottoComune();
    }
    return {Secondi(t), Cpu() - c};
}

int Esito(const char* nome, Misura motore, Misura diretto, bool completo) {
    const double rapporto = diretto.parete > 0 ? motore.parete / diretto.parete : 0;
    const double rapportoCpu = diretto.cpu > 0 ? motore.cpu / diretto.cpu : 0;
    std::printf("import_bench %s: motore %.3f s, scrittura diretta %.3f s, rapporto %.2f (obiettivo <= %.1f); "
                "cpu %.3f s e %.3f s, rapporto %.2f%s\n",
                nome, motore.parete, diretto.parete, rapporto, kRapportoMassimo, motore.cpu, diretto.cpu, rapportoCpu,
                completo ? "" : " RECORD MANCANTI O SEGNALAZIONI");
    return completo ? 0 : 1;
}

int Telematico(Ambiente& a) {
    fs::copy_file(fs::path(REDDITI_DATA_DIR) / "maps" / "imp740.lst", a.programma / "imp740.lst");
    Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
    Pds pds;
    if (!pds.Load("RD4QUARU") || !Vuota(pds, {0})) return Esito("telematico", {}, {}, false);
    std::vector<std::string> file;
    for (int i = 0; i < kDichiaranti; ++i) {
        const std::string cf = CodiceFiscale(i);
        std::vector<std::string> record{telematico_prova::Riga('B', cf, 1)};
        for (int r = 1; r <= kRighe; ++r)
            record.push_back(telematico_prova::Riga('D', cf, r,
                                                    {{"RU001001", "L3"}, {"RU002001", Importo(i, r)},
                                                     {"RU005001", Importo(i, r + 1)}, {"RU012001", Importo(i, r + 2)}}));
        const fs::path p = a.radice / "tele" / ("t" + std::to_string(i));
        telematico_prova::ScriviFile(p, "RPF23", record);
        file.push_back(p.string());
    }
    const auto t = Orologio::now();
    const double c = Cpu();
    for (int i = 0; i < kDichiaranti; ++i) {
        a.Motore(false);
        a.dichiarazione.Dichiarante().CodiceFiscale(CodiceFiscale(i));
        importazione::StartImportazione(";" + file[static_cast<size_t>(i)]);
    }
    const Misura motore{Secondi(t), Cpu() - c};
    const bool completo = Conta("/usr/diz4/qu") == kDichiaranti * kRighe && a.messaggi->Mostrati().empty();
    if (!a.messaggi->Mostrati().empty()) std::printf("%s\n", a.messaggi->Mostrati()[0].testo.c_str());

    if (!Vuota(pds, {0})) return Esito("telematico", motore, {}, false);
    auto rec = pds.Record(0);
    const Misura diretto = Diretto([&](int i) {
        const std::string cf = CodiceFiscale(i);
        for (int r = 1; r <= kRighe; ++r) {
            rec->Clear();
            rec->Field("QQTR").SetValue("A");
            rec->Field("QQCOFI").SetValue(cf);
            rec->Field("QRTRSEZ").SetValue("1");
            rec->Field("QUNUQUA").SetValue(r);
            rec->Field("RU1CODCRED").SetValue("L3");
            rec->Field("RU1RESPREC").SetValue(100.0 + r);
            rec->Field("RU1CREDSPETT").SetValue(101.0 + r);
            rec->Field("RU1RESSUCC").SetValue(102.0 + r);
            rec->Save(1);
        }
    });
    return Esito("telematico", motore, diretto, completo && Conta("/usr/diz4/qu") == kDichiaranti * kRighe);
}

int Xml(Ambiente& a) {
    Pds::ImpostaCartellaDescrittori(IMPORT_FIXTURE_DIR);
    Pds pds;
    if (!pds.Load("IMPXML") || !Vuota(pds, {0, 1})) return Esito("xml", {}, {}, false);
    {
        const std::string p = "\xA7";
        std::ofstream m(a.programma / "xmlbench.lst", std::ios::binary);
        for (const std::string& r :
             {std::string("DESCRITTORE: IMPXML"), std::string("ARCHIVIO:\\prova\\xfront;0;2;TIPORECORD-F;CODICEFISCALE;0;;MAN;;"),
              std::string("ARCHIVIO:\\prova\\xrighi;0;3;TIPORECORD-R;CODICEFISCALE;NUMEROELEMENTO;1;;MUL;;"),
              "Fornitura" + p + "@", "Fornitura$Dichiarazione" + p + "@", "Fornitura$Dichiarazione$Frontespizio" + p + "@A1",
              "Fornitura$Dichiarazione$Frontespizio$CodiceFiscale" + p + "@",
              "Fornitura$Dichiarazione$Frontespizio$Cognome" + p + "XFCOGN|@",
              "Fornitura$Dichiarazione$Frontespizio$Data" + p + "XFDATA|@", "Fornitura$Dichiarazione$Righi" + p + "@A2",
              "Fornitura$Dichiarazione$Righi$Rigo" + p + "@", "Fornitura$Dichiarazione$Righi$Rigo$Importo" + p + "XRIMP|@",
              "Fornitura$Dichiarazione$Righi$Rigo$Descrizione" + p + "XRDESCR|@"})
            m << r << "\r\n";
    }
    const fs::path file = a.radice / "tele" / "dichiarazioni.xml";
    {
        std::ofstream x(file, std::ios::binary);
        x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fornitura>";
        for (int i = 0; i < kDichiaranti; ++i) {
            x << "<Dichiarazione identificativo=\"" << i << "\"><Frontespizio><CodiceFiscale>" << CodiceFiscale(i)
              << "</CodiceFiscale><Cognome>ROSSI</Cognome><Data>31122022</Data></Frontespizio><Righi>";
            for (int r = 1; r <= kRighe; ++r)
                x << "<Rigo><Importo>" << Importo(i, r) << "</Importo><Descrizione>RIGO " << r << "</Descrizione></Rigo>";
            x << "</Righi></Dichiarazione>";
        }
        x << "</Fornitura>\n";
    }
    a.Motore(true);
    a.messaggi->Pulisci();
    const auto t = Orologio::now();
    const double c = Cpu();
    importazione::StartImportazione(";" + file.string());
    const Misura motore{Secondi(t), Cpu() - c};
    const bool completo = Conta("/usr/prova/xfront") == kDichiaranti && Conta("/usr/prova/xrighi") == kDichiaranti * kRighe &&
                          a.messaggi->Mostrati().empty();
    if (!a.messaggi->Mostrati().empty()) std::printf("%s\n", a.messaggi->Mostrati()[0].testo.c_str());

    if (!Vuota(pds, {0, 1})) return Esito("xml", motore, {}, false);
    auto f = pds.Record(0);
    auto r = pds.Record(1);
    const Misura diretto = Diretto([&](int i) {
        const std::string cf = CodiceFiscale(i);
        f->Clear();
        f->Field("XFTR").SetValue("F");
        f->Field("XFCF").SetValue(cf);
        f->Field("XFCOGN").SetValue("ROSSI");
        f->Field("XFDATA").SetValue("20221231");
        f->Save(1);
        for (int n = 1; n <= kRighe; ++n) {
            r->Clear();
            r->Field("XRTR").SetValue("R");
            r->Field("XRCF").SetValue(cf);
            r->Field("XRNUM").SetValue(n);
            r->Field("XRIMP").SetValue(100.0 + n);
            r->Field("XRDESCR").SetValue("RIGO " + std::to_string(n));
            r->Save(1);
        }
    });
    return Esito("xml", motore, diretto,
                 completo && Conta("/usr/prova/xfront") == kDichiaranti && Conta("/usr/prova/xrighi") == kDichiaranti * kRighe);
}

}  // namespace

// Without arguments both parts run; "telematico" or "xml" runs that one alone.
int main(int argc, char** argv) {
    const std::string solo = argc > 1 ? argv[1] : "";
    Ambiente a;
    if (!a.Prepara("import_bench")) return 1;
    int esito = 0;
    if (solo.empty() || solo == "telematico") esito |= Telematico(a);
    if (solo.empty() || solo == "xml") esito |= Xml(a);
    a.Chiudi();
    return esito;
}
