// The individual-return telematic map shipped with the program, over a generated return file: every
// quadro the map takes lands in its archive, and the post-import member that the map names on the
// archive's line has completed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "engines/expenses/ponte_rn.h"
#include "import/credimpte.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/importazione.h"
#include "import/modterfab.h"
#include "import/rapporto.h"
#include "import/stato.h"
#include "import/terreni_fabbricati_import.h"
#include "outside/KelRd4Mul03W32/kelrd4mul03.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizi730.h"
#include "services/servizisuite.h"
#include "telem/kelredgesttelem.h"
#include "telem/tests/telematico_prova.h"

#include "import/tests/importazione_mappa_prova.h"

namespace fs = std::filesystem;
using telematico_prova::Riga;

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";

// The key of a module record, by the names its layout gives the kind, tax code, section and
// module fields: kind "A" and the declarant.
struct CampiChiave {
    const char *tipo, *codiceFiscale, *sezione, *modulo;
};
constexpr CampiChiave kQuadro{"QQTR", "QQCOFI", "QQTRSEZ", "QUNUQUA"};
constexpr CampiChiave kRR{"QQTR", "QQCOFI", "QQTRSEZ", "QRNUQUA"};
constexpr CampiChiave kRP{"REDTR", "REDCOFI", "REDTRSEZ", "REDNUQUA"};
constexpr CampiChiave kRU{"QQTR", "QQCOFI", "QRTRSEZ", "QUNUQUA"};

void PosaChiave(Record& r, const CampiChiave& c, const char* sezione, int modulo) {
    r.Field(c.tipo).SetValue("A");
    r.Field(c.codiceFiscale).SetValue(kCf);
    r.Field(c.sezione).SetValue(sezione);
    r.Field(c.modulo).SetValue(modulo);
}

std::function<void(Record&)> Chiave(const CampiChiave& c, const char* sezione, int modulo = 1) {
    return [&c, sezione, modulo](Record& r) { PosaChiave(r, c, sezione, modulo); };
}

// The land and buildings routines of the import, recording the model index each call hands over
// and marking the record, which the engine then writes.
class TerreniFabbricatiRegistrati : public importazione::RoutineTerreniFabbricati {
public:
    void sbImportaTerreniRA(Variante&, int& indice, Record& record) override {
        terreni.push_back(indice);
        record.Field("REDASTATERCOPIA").SetValue("T");
    }
    void sbImportaFabbricatiRB(Variante&, int& indice, Record& record) override {
        fabbricati.push_back(indice);
        record.Field("REDBSTAEM").SetValue("F");
    }
    void sbImportaContrattiRB(int& indice, Record& record) override {
        contratti.push_back(indice);
        record.Field("REDBMULSEZ").SetValue("C");
    }
    std::vector<int> terreni, fabbricati, contratti;
};

// The deductions ask the total-income library for the total income, which the program loads
// beside the expenses library: here it answers no income, while the object lives.
struct PonteRedditoNullo {
    PonteRedditoNullo() {
        ponte_rn::RegistraPonteRN({.WsbSettaAmbienteRd4qrn02 = [] { return 2022; },
                                   .WCalcolaRedditoComplessivoRN = [](char*, char*) { return 0; },
                                   .WCalcolaPrevidenzaComplementare = [](char*, char*) { return 0; }});
    }
    ~PonteRedditoNullo() { ponte_rn::RegistraPonteRN({}); }
};

class Mappa740 : public prova_mappe::ImportazioneMappaProva {
protected:
    void SetUp() override {
        PreparaImportazione({.cartella = "imp740",
                             .codiceFiscale = kCf,
                             .procedura = "740",
                             .mappe = {},
                             .archivi = {"rd4imp01", "rd4imp02", "rd4quaru", "rd4qcm02", "unimpegn"},
                             .insiemi = {"rd4imp01", "rd4imp02"},
                             .sigla = "MI",
                             .regione = 5});
        suite::AzzeraStatoServizi();
        kelrd4mul03::Registro().Azzera();
        // The post-import classes the shipped map names, as the program registers them at start.
        RegistraClassi_KelRedImpTeQuaLib();
        routine_ = std::make_shared<TerreniFabbricatiRegistrati>();
        importazione::InstallaRoutineTerreniFabbricati(routine_);
    }
    void TearDown() override {
        importazione::InstallaRoutineTerreniFabbricati(nullptr);
        suite::AzzeraStatoServizi();
        ImportazioneMappaProva::TearDown();
    }

    // The open return's declarant, in the declarants' archive with its code.
    static void RegistraDichiarante() {
        Pds anagrafe;
        auto a = RecordVuoto(anagrafe, "rd4anag4");
        ASSERT_TRUE(a);
        a->Field("D4TR").SetValue("A");
        a->Field("D4COFI").SetValue(kCf);
        a->Field("D4CODICE").SetValue(7);
        a->Field("D4COGNOME").SetValue("ROSSO");
        ASSERT_EQ(a->Save(1), 0);
    }

    std::string Mostrato() const {
        return messaggi->Mostrati().empty() ? std::string()
                                            : messaggi->Mostrati()[0].titolo + ": " + messaggi->Mostrati()[0].testo;
    }

    // The return file of the declarant: its header row and the rows given.
    fs::path FileDichiarazione(std::vector<std::string> righe) const {
        const fs::path file = radice / "tele" / "rpf740";
        righe.insert(righe.begin(), Riga('B', kCf, 1));
        telematico_prova::ScriviFile(file, "RPF23", righe);
        return file;
    }

    // A return file with one row of each expense kind of quadro RP the map takes, and the rows
    // `altre` in further records.
    fs::path FileQuadroRP(std::vector<std::string> altre = {}) const {
        std::vector<std::string> righe = {
            Riga('D', kCf, 1,
                 {{"RP004001", "2"},       {"RP004002", "2000,00"},    // vehicles
                  {"RP005001", "2"},       {"RP005002", "1000,00"},    // guide dogs
                  {"RP007001", "3000,00"},                             // mortgage
                  {"RP014002", "5000,00"}, {"RP014003", "700,00"},     // leasing
                  {"RP022002", "1200,00"},                             // spouse
                  {"RP026001", "6"},       {"RP026002", "400,00"},     // deductions
                  {"RP032002", "100000,00"}, {"RP032003", "2000,00"},  // dwellings let
                  {"RP034001", "4000,00"},                             // start-up
                  {"RP041001", "2020"},    {"RP041002", "9000,00"},    // renovation
                  {"RP057001", "3"},       {"RP057002", "8000,00"},    // furniture, 1st
                  {"RP057003", "800,00"},  {"RP057004", "2"},          // and 2nd line
                  {"RP057005", "5000,00"}, {"RP057006", "500,00"},
                  {"RP058002", "6000,00"},                             // young couples
                  {"RP059001", "2"},       {"RP059002", "3000,00"},    // VAT class A/B
                  {"RP071001", "1"},       {"RP071002", "365"}})};     // tenants
        righe.insert(righe.end(), altre.begin(), altre.end());
        return FileDichiarazione(std::move(righe));
    }

    // The declarant's company code in the register "/usr/base/unica".
    static void RegistraCodiceDitta(long codice) {
        Pds unica;
        auto u = RecordVuoto(unica, "redunica");
        ASSERT_TRUE(u);
        u->Field("AUTR").SetValue("A");
        u->Field("AUCODFI").SetValue(kCf);
        u->Field("AUCODNO").SetValue(codice);
        ASSERT_EQ(u->Save(1), 0);
    }

    // The declarant's record of quadro RP of a kind and number through the quadro's own descriptor
    // (its archive open), by the layout `layout`; keys set, not yet read.
    static std::shared_ptr<Record> RecordRP(Pds& quadro, int layout, const char* tipo, int numero) {
        auto r = quadro.Record(layout);
        r->fdArchivio(quadro.Handle(0));
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCf);
        r->Field("RPTIPO").SetValue(tipo);
        r->Field("RPNUMERO").SetValue(numero);
        return r;
    }

    // The record of layout `layout` of the descriptor set `descrittore`, loaded into `pds`: the
    // archive of its layout open, the record bound to it and cleared. nullptr when the set does
    // not load or the archive does not open.
    static std::shared_ptr<Record> RecordVuoto(Pds& pds, const char* descrittore, int layout = 0) {
        if (!pds.Load(descrittore)) return nullptr;
        auto r = pds.Record(layout);
        const int archivio = r->Layout()->archivio;
        if (pds.ApriArchivio(archivio) <= 0) return nullptr;
        r->fdArchivio(pds.Handle(archivio));
        r->Clear();
        return r;
    }

    // The element `numero` of the declarant `cf` in a land or building quadro (descriptor
    // `descrittore`), its key laid, not yet read.
    static std::shared_ptr<Record> Elemento(Pds& pds, const char* descrittore, const std::string& cf, int numero) {
        auto r = RecordVuoto(pds, descrittore);
        if (!r) return nullptr;
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QUNUQUA").SetValue(numero);
        return r;
    }

    std::shared_ptr<TerreniFabbricatiRegistrati> routine_;
};

}  // namespace

TEST_F(Mappa740, EachQuadroOfTheFileIsCompletedByTheMemberItsArchiveLineNames) {
    RegistraDichiarante();
    const fs::path file = FileDichiarazione(
        {// Frontispiece: no domicile, province of residence MI only.
         Riga('D', kCf, 1, {{"FD001001", "ROSSI"}, {"FD001002", "MARIO"}, {"FD003002", "MI"}}),
         // Intermediary not in the table, appointment blank, no destination chosen.
         Riga('D', kCf, 1, {{"FI001001", "77"}, {"FI001005", "X"}}),
         // Dependants: the spouse with a percentage, a first child with the spouse flag, a third
         // row of another relationship with the spouse flag, a fourth without it.
         Riga('D', kCf, 1,
              {{"FA001001", "C"}, {"FA001002", "BNCLRA82C45F205Z"}, {"FA001007", "100"},
               {"FA002001", "F"}, {"FA002002", "RSSLCU10A01F205X"}, {"FA002006", "C"}, {"FA002007", "50"},
               {"FA003001", "D"}, {"FA003002", "RSSANN12A41F205Y"}, {"FA003006", "C"}, {"FA003007", "50"},
               {"FA004001", "F"}, {"FA004002", "RSSPLA14A01F205W"}, {"FA004007", "40"}}),
         // Contributions: one module, rows 1 and 10.
         Riga('D', kCf, 1, {{"RR001001", "RSSMRA80A01H501U"}, {"RR001003", "20000,00"}, {"RR010024", "123,00"}}),
         // Expenses: the main record with an instalment option of code 3 in the first pair, a
         // multi-row detraction row and an energy-saving row.
         Riga('D', kCf, 1,
              {{"RP090001", "3"}, {"RP090002", "200,00"}, {"RP008001", "12"}, {"RP008002", "100,00"},
               {"RP061001", "1000,00"}}),
         // Flat-rate regime with an activity code.
         Riga('D', kCf, 1, {{"LM001001", "471100"}}),
         // A land row and a building row.
         Riga('D', kCf, 1, {{"RA001001", "150,00"}, {"RA001002", "80,00"}}),
         Riga('D', kCf, 1, {{"RB001001", "300,00"}, {"RB001002", "1"}})});

    for (const char* q : {"FD", "FI", "FA", "RR", "RP", "LM", "RA", "RB"}) {
        Importa(file, q);
        ASSERT_EQ(Mostrato(), "") << q;
    }

    // Frontispiece: the tax-domicile flag and the region only QuadroFD_BBQOV sets, and the
    // suite's completion of the frontispiece.
    auto fd = Leggi(1, 1, [](Record& r) {
        r.Field("D4TR").SetValue("A");
        r.Field("D4COFI").SetValue(kCf);
    });
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->Field("D4COGNOME").Testo(), "ROSSI");
    EXPECT_EQ(fd->Field("D4CODICE").Intero(), 7);
    EXPECT_EQ(fd->Field("D4FLAGDOMFISC").Testo(), "X");
    EXPECT_EQ(fd->Field("D4CODREG").Testo(), "05");
    EXPECT_EQ(suite::StatoServizi().chiamateInitFD.size(), 1u);

    // Intermediary and commitment: prepared by the intermediary, no destination chosen, and the
    // commitment record of intermediary 77 (QuadroFD_PREQOV).
    auto pre = Leggi(1, 34, [](Record& r) {
        r.Field("PRETR").SetValue("P");
        r.Field("PRECOFI").SetValue(kCf);
    });
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->Field("PRECODICEINTERM").Intero(), 77);
    EXPECT_EQ(pre->Field("PREAPPCMB").RawValue(), "2");
    EXPECT_EQ(pre->Field("PRETELFLAG2").RawValue(), "X");
    EXPECT_EQ(pre->Field("NPSCENOCONT").Testo(), "X");
    EXPECT_EQ(pre->Field("NDPRE2PMSCNEU").Testo(), "X");
    {
        Pds impegni;
        auto imp = RecordVuoto(impegni, "unimpegn");
        ASSERT_TRUE(imp);
        imp->Field("IMPTRANNO").SetValue(2022);
        imp->Field("IMPTRPROC").SetValue("QOV");
        imp->Field("IMPTRCOFIDITTA").SetValue(kCf);
        imp->Field("IMPCODINTER").SetValue(77);
        ASSERT_EQ(imp->Reposition(false), 0);
        EXPECT_EQ(imp->Field("IMPTRPREINTERME").RawValue(), "X");
        EXPECT_EQ(imp->Field("IMPRICAVVTEL").RawValue(), "X");
    }

    // Dependants: each row's group hands the record to the member of its row; the rows of the
    // block, each as soon as it is written (row 3 was moved before row 4 came).
    auto fa = Leggi(1, 31, [](Record& r) {
        r.Field("QQTR").SetValue("F");
        r.Field("QQCOFI").SetValue(kCf);
    });
    ASSERT_TRUE(fa);
    struct RigaFa {
        int riga;
        const char* parentela;
        const char* flag;
        long familiare, coniuge;
    };
    const RigaFa righe[] = {
        {1, "C", "C", 0, 100},  // QuadroFAQOV_PrimoRigo: the spouse's flag
        {2, "P", "C", 0, 50},   // QuadroFAQOV_PrimoFiglio: moved and recoded
        {3, "D", "C", 0, 50},   // QuadroFAQOV: moved, not recoded
        {4, "F", "", 40, 0},    // QuadroFAQOV: no spouse flag, nothing moves
    };
    for (const auto& x : righe) {
        const std::string n = std::to_string(x.riga);
        EXPECT_EQ(fa->Field("FAMREPA" + n).Testo(), x.parentela) << x.riga;
        EXPECT_EQ(fa->Field("FAMFLAG_C" + n).Testo(), x.flag) << x.riga;
        EXPECT_EQ(fa->Field("FAMECADETRFAM" + n).Intero(), x.familiare) << x.riga;
        EXPECT_EQ(fa->Field("FAMECADETRCON" + n).Intero(), x.coniuge) << x.riga;
    }
    EXPECT_EQ(fa->Field("FAMCOFI2").Testo(), "RSSLCU10A01F205X");
    EXPECT_EQ(fa->Field("FAMCOFI4").Testo(), "RSSPLA14A01F205W");

    // Contributions: the imported module of fourteen rows, its rows 8-14 spread into the "B"
    // record, and the section "1" record made from the prospect.
    auto rrA = Leggi(1, 90, Chiave(kRR, "A"));
    ASSERT_TRUE(rrA);
    EXPECT_DOUBLE_EQ(rrA->Field("QR1REDDIMP1").Numero(), 20000.00);
    EXPECT_DOUBLE_EQ(rrA->Field("QR1CNTPRV2F2410").Numero(), 123.00);
    auto rrB = Leggi(1, 69, Chiave(kRR, "B"));
    ASSERT_TRUE(rrB);
    EXPECT_DOUBLE_EQ(rrB->Field("QR1CNTPRV2F24_3").Numero(), 123.00);
    EXPECT_EQ(rrB->Field("QR1CALCMAN1").Testo(), "S");
    auto rr1 = Leggi(1, 42, Chiave(kRR, "1"));
    ASSERT_TRUE(rr1);
    EXPECT_EQ(rr1->Field("QR1DEFINI").Testo(), "N");
    EXPECT_EQ(rr1->Field("QR1RR4CLCMAN2").Testo(), "S");

    // The expense records of quadro RP by section, module 1.
    // Expenses: the energy-saving row carries the amounts QuadroRP_Detraz55_QOV computes.
    auto energia = Leggi(2, 8, Chiave(kRP, "k"));
    ASSERT_TRUE(energia);
    EXPECT_DOUBLE_EQ(energia->Field("REDSPESE_ENERG").Numero(), 1000.00);
    EXPECT_DOUBLE_EQ(energia->Field("REDIMPORTO_ENER").Numero(), 100.00);
    // The multi-row detraction row: its section and row from the expenses library
    // (MultiRigaDetraz_QOV), and the quadro's main record kept in step with it.
    auto riga = Leggi(2, 8, Chiave(kRP, "v"));
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->Field("REDCODTELE_MUL").Testo(), "12");
    EXPECT_DOUBLE_EQ(riga->Field("REDIMPORTOCUD1").Numero(), 100.00);
    auto principale = Leggi(1, 7, Chiave(kRP, "M"));
    ASSERT_TRUE(principale);
    EXPECT_EQ(principale->Field("REDCALMAN").Testo(), "S");
    // QuadroRP6QOV: the amount of option 3 stands in its own pair, the first pair emptied.
    EXPECT_EQ(principale->Field("REDCMBRATPREDIC").Testo(), "3");
    EXPECT_DOUBLE_EQ(principale->Field("REDRATPREDICTOT").Numero(), 200.00);
    EXPECT_EQ(principale->Field("REDCMBRATDIC03").Testo(), "");
    EXPECT_TRUE(principale->Field("REDIMPRATDIC03").IsEmpty());

    // Flat-rate regime: the regime code QuadroLM derives from the activity code, with the
    // archive of section LM2 there.
    {
        Pds lm;
        auto r = RecordVuoto(lm, "rd4qcm02");
        ASSERT_TRUE(r);
        PosaChiave(*r, kQuadro, "1", 1);
        ASSERT_EQ(r->Reposition(false), 0);
        EXPECT_EQ(r->Field("QCMCOATT").Testo(), "471100");
        EXPECT_EQ(r->Field("QCMREGIME").Testo(), "3");
    }

    // Land and buildings: the rows went to the land and buildings routines with the individual
    // return's model indexes, and were written as the routines left them.
    EXPECT_EQ(routine_->terreni, std::vector<int>{6});
    EXPECT_EQ(routine_->fabbricati, std::vector<int>{1});
    auto ra = Leggi(1, 32, [](Record& r) {
        r.Field("QQTR").SetValue("A");
        r.Field("REDACOFISC").SetValue(kCf);
        r.Field("QQNUQUA").SetValue(1);
    });
    ASSERT_TRUE(ra);
    // (the map fills the row's copy fields, which the land routines make the element's of)
    EXPECT_DOUBLE_EQ(ra->Field("REDAREDOMR").Numero(), 150.00);
    EXPECT_DOUBLE_EQ(ra->Field("REDAREAGRR").Numero(), 80.00);
    EXPECT_EQ(ra->Field("REDASTATERCOPIA").Testo(), "T");
    auto rb = Leggi(1, 33, [](Record& r) {
        r.Field("QQTR").SetValue("A");
        r.Field("QQCOFI").SetValue(kCf);
        r.Field("QQNUQUA").SetValue(1);
    });
    ASSERT_TRUE(rb);
    EXPECT_DOUBLE_EQ(rb->Field("REDBRENDI2").Numero(), 300.00);
    EXPECT_EQ(rb->Field("REDBSTAEM").Testo(), "F");
}

// A land row and a building row of the file, through the land and buildings routines of the
// program, are stored as the very records "A" a user typing the same rows into the forms of
// quadri RA and RB stores: every field of the quadro's own layout and of the year adaptation's,
// which read those records, holds the same bytes (the numbers and dates the row leaves out at
// their empty values). The element's own fields lie in bytes none of those layouts reads.
TEST_F(Mappa740, TheLandAndBuildingRowsAreStoredAsTheFormsStoreThem) {
    RegistraDichiarante();
    ModTerFab::InstallaRoutine();
    for (int i : {1, 6}) ModTerFab::StandInProprio(i)->Azzera();
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RA001001", "150,00"}, {"RA001002", "80,50"}, {"RA001003", "1"}, {"RA001004", "365"},
               {"RA001005", "100,00"}, {"RA001006", "12,25"}, {"RA001007", "2"}, {"RA001009", "1"},
               {"RB001001", "300,00"}, {"RB001002", "02"}, {"RB001003", "365"}, {"RB001004", "50,00"},
               {"RB001005", "1"}, {"RB001006", "3"}, {"RB001007", "H501"}, {"RB001008", "950,00"},
               {"RB001009", "1"}})});
    for (const char* q : {"RA", "RB"}) {
        Importa(file, q);
        ASSERT_EQ(Mostrato(), "") << q;
    }
    const struct Caso {
        const char* quadro;
        std::vector<std::pair<const char*, Valore>> digitati;  // as the form stores them typed in
        int adeguamento;  // the year adaptation's layout of the same record
    } casi[] = {
        {"rd4quara",
         {{"RAIMP0217", Valore(150.0)}, {"RAIMP0228", Valore(80.5)}, {"RATXT0204", Valore("1")},
          {"RANUM0215", Valore(365)}, {"RAIMP0239", Valore(100.0)}, {"RAIMP0250", Valore(12.25)},
          {"RAFLAG0206", Valore("2")}, {"RAFLAG0202", Valore("X")}},
         13},
        // the rent of type 1 grossed up, 950 / 0.95
        {"rd4quarb",
         {{"RBIMP0176", Valore(300.0)}, {"RBTXT0310", Valore("2")}, {"RBNUM0187", Valore(365)},
          {"RBIMP0189", Valore(50.0)}, {"RBIMP0357", Valore(1000.0)}, {"RBFLAG0312", Valore("3")},
          {"RBTXT0061", Valore("H501")}, {"RBFLAG0461", Valore("1")}},
         15},
    };
    Pds adeguamento;
    ASSERT_TRUE(adeguamento.Load("rd4adegu"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quadro);
        Pds quadro;
        auto registrato = RecordVuoto(quadro, c.quadro);
        ASSERT_TRUE(registrato);
        registrato->Field("QQTR").SetValue("A");
        registrato->Field("QQCOFI").SetValue(kCf);
        registrato->Field("QUNUQUA").SetValue(1);
        ASSERT_EQ(registrato->Reposition(false), 0);
        auto form = quadro.Record(0);
        form->Clear();
        form->Field("QQTR").SetValue("A");
        form->Field("QQCOFI").SetValue(kCf);
        form->Field("QUNUQUA").SetValue(1);
        for (const auto& [campo, v] : c.digitati) ASSERT_TRUE(form->Field(campo).SetValue(v)) << campo;
        const std::string& r = registrato->buffer();
        const std::string& f = form->buffer();
        ASSERT_EQ(r.size(), f.size());
        for (const auto& letto : {quadro.Record(0), adeguamento.Record(c.adeguamento)}) {
            ::Fields& campi = letto->Fields();
            for (int i = 0; i < campi.Count(); ++i) {
                const ::Field& x = campi.Item(i);
                const auto da = static_cast<std::size_t>(x.Start()), n = static_cast<std::size_t>(x.Length());
                if (da >= r.size()) continue;  // the second half of a building, a record of its own
                EXPECT_EQ(r.substr(da, n), f.substr(da, n)) << x.Name();
            }
        }
    }
}

// The same file imported again by a program started anew (the land and buildings libraries' state
// fresh): each row updates its stored element, and what the user typed into the forms beside the
// imported values since (the municipality, the possession dates) is still there, as it is after a
// second import in the same program. The next declarant's element of the same number is not taken
// for the declarant's own: it stays as it was.
TEST_F(Mappa740, ALandOrBuildingRowImportedAgainAfterARestartKeepsWhatTheUserTypedBesideIt) {
    RegistraDichiarante();
    ModTerFab::InstallaRoutine();
    for (int i : {1, 6}) ModTerFab::StandInProprio(i)->Azzera();
    const std::string vicino = "RSSMRA80A01H501Z";  // sorts right after kCf
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RA001001", "150,00"}, {"RA001004", "365"}, {"RB001001", "300,00"}, {"RB001003", "365"}})});
    const fs::path ancora = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RA001001", "175,00"}, {"RA001004", "180"}, {"RB001001", "320,00"}, {"RB001003", "180"}})});
    const struct Caso {
        const char* quadro;
        const char* descrittore;
        std::vector<std::pair<const char*, Valore>> digitati;
        std::vector<std::pair<const char*, Valore>> importati;  // by the second file
    } casi[] = {
        {"RA", "rd4quara",
         {{"RATXT0025", Valore("ROMA")}, {"RATXT0110", Valore("RM")}, {"RADATA0207", Valore("20230630")}},
         {{"RAIMP0217", Valore(175.0)}, {"RANUM0215", Valore(180)}}},
        {"RB", "rd4quarb",
         {{"RBTXT0021", Valore("ROMA")}, {"RBTXT0065", Valore("RM")}, {"RBDATA0299", Valore("20230101")}},
         {{"RBIMP0176", Valore(320.0)}, {"RBNUM0187", Valore(180)}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quadro);
        Importa(file, c.quadro);
        ASSERT_EQ(Mostrato(), "");
        std::string delVicino;
        {
            Pds quadro;
            auto r = Elemento(quadro, c.descrittore, kCf, 1);
            ASSERT_TRUE(r);
            ASSERT_EQ(r->Reposition(false), 0);
            for (const auto& [campo, v] : c.digitati) ASSERT_TRUE(r->Field(campo).SetValue(v)) << campo;
            ASSERT_EQ(r->Save(1), 0);
            auto v = Elemento(quadro, c.descrittore, vicino, 1);
            ASSERT_TRUE(v);
            ASSERT_TRUE(v->Field(c.importati[0].first).SetValue(Valore(999.0)));
            ASSERT_EQ(v->Save(1), 0);
            delVicino = v->buffer();
        }
        for (int i : {1, 6}) ModTerFab::StandInProprio(i)->Azzera();
        Importa(ancora, c.quadro);
        ASSERT_EQ(Mostrato(), "");
        Pds quadro;
        auto r = Elemento(quadro, c.descrittore, kCf, 1);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->Reposition(false), 0);
        for (const auto& lista : {c.digitati, c.importati})
            for (const auto& [campo, v] : lista) EXPECT_EQ(r->Field(campo).Value(), v) << campo;
        auto v = Elemento(quadro, c.descrittore, vicino, 1);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->Reposition(false), 0);
        EXPECT_EQ(v->buffer(), delVicino);
    }
}

// An element deleted in its form after the program had imported it (and found it stored, with
// what the user typed beside it, on a second import) is gone for the libraries as well: the file
// imported once more in the same program makes the row a new element, stored as the first import
// stored it, and what the user had typed into the deleted element does not come back.
TEST_F(Mappa740, ALandOrBuildingRowDeletedInItsFormIsANewElementWhenImportedAgain) {
    RegistraDichiarante();
    ModTerFab::InstallaRoutine();
    for (int i : {1, 6}) ModTerFab::StandInProprio(i)->Azzera();
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RA001001", "150,00"}, {"RA001004", "365"}, {"RB001001", "300,00"}, {"RB001003", "365"}})});
    const struct Caso {
        const char* quadro;
        const char* descrittore;
        std::pair<const char*, const char*> digitato;
    } casi[] = {{"RA", "rd4quara", {"RATXT0025", "ROMA"}}, {"RB", "rd4quarb", {"RBTXT0021", "ROMA"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quadro);
        Importa(file, c.quadro);
        ASSERT_EQ(Mostrato(), "");
        Pds quadro;
        auto r = Elemento(quadro, c.descrittore, kCf, 1);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->Reposition(false), 0);
        const std::string importato = r->buffer();
        ASSERT_TRUE(r->Field(c.digitato.first).SetValue(c.digitato.second));
        ASSERT_EQ(r->Save(1), 0);
        Importa(file, c.quadro);
        ASSERT_EQ(r->Reposition(false), 0);
        ASSERT_EQ(r->Field(c.digitato.first).Value(), Valore(c.digitato.second));
        ASSERT_EQ(r->Delete(), 0);  // as the form's "Cancella" does
        Importa(file, c.quadro);
        ASSERT_EQ(Mostrato(), "");
        r = Elemento(quadro, c.descrittore, kCf, 1);
        ASSERT_EQ(r->Reposition(false), 0);
        EXPECT_EQ(r->buffer(), importato);
    }
}

// The business, losses, capital-gains, RS, RU quadri and the lease contracts: each record as its
// member left it (the exclusion causes cleaned, the main module marked and described from the
// activity table; the flat-rate losses moved to self-employment; the capital-gains codes, option
// defaults and copies; the reference quadro of each RS module; the RU section defaults and the
// excess row in place of those stored before; the contract handed to the buildings routines).
TEST_F(Mappa740, TheFurtherQuadriAreCompletedByTheMembersTheirLinesName) {
    RegistraDichiarante();
    // Quadro LM flagged for the move of the losses to self-employment.
    {
        Pds lm;
        auto r = RecordVuoto(lm, "rd4qcm02");
        ASSERT_TRUE(r);
        PosaChiave(*r, kQuadro, "1", 1);
        r->Field("QCMFLAGAUT").SetValue("X");
        ASSERT_EQ(r->Save(1), 0);
    }
    // Three excess-credit rows of quadro RU stored before the run.
    Pds ru;
    ASSERT_TRUE(ru.Load("rd4quaru"));
    ASSERT_GT(ru.ApriArchivio(0), 0);
    auto rigaRU = [&ru](int layout, const char* sezione, int modulo) {
        auto r = ru.Record(layout);
        r->fdArchivio(ru.Handle(0));
        r->Clear();
        PosaChiave(*r, kRU, sezione, modulo);
        return r;
    };
    for (int m = 1; m <= 3; ++m) {
        auto r = rigaRU(2, "E", m);
        r->Field("RU3CODCRED").SetValue("L3");
        ASSERT_EQ(r->Save(1), 0);
    }
    {
        Pds attivita;
        auto a = RecordVuoto(attivita, "redcoef");
        ASSERT_TRUE(a);
        for (const auto& [codice, descrizione] : {std::pair{"471100", "COMMERCIO AL DETTAGLIO"},
                                                  std::pair{"014100", "ALLEVAMENTO DI BOVINI"}}) {
            a->Clear();
            a->Field("ATT07CODATT").SetValue(codice);
            a->Field("ATT07DESCRATT").SetValue(descrizione);
            ASSERT_EQ(a->Save(1), 0);
        }
    }
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1, {{"RE001001", "07"}, {"RE001002", "3A"}}),
         Riga('D', kCf, 1, {{"RF001001", "471100"}, {"RF001002", "07"}}),
         Riga('D', kCf, 1, {{"RG001001", "471100"}, {"RG001002", "05"}}),
         Riga('D', kCf, 1, {{"RD001001", "014100"}}),
         Riga('D', kCf, 1, {{"PE001001", "1000,00"}, {"PE001007", "300,00"}}),
         // Quadro RS, two modules referring to RF and RG.
         Riga('D', kCf, 1, {{"RS001001", "RF"}, {"RS002001", "10,00"}, {"RS003001", "7"}}),
         Riga('D', kCf, 2, {{"RS001001", "RG"}, {"RS002001", "20,00"}}),
         // Quadro RU: section II and an excess-credit row.
         Riga('D', kCf, 1,
              {{"RU201001", "100,00"}, {"RU301001", "6A"}, {"RU301002", "2021"},
               {"RU301003", "50,00"}}),
         // A lease contract of quadro RB (module 1, row 2).
         Riga('D', kCf, 1,
              {{"RB021001", "2"}, {"RB021002", "1"}, {"RB021003", "3"},
               {"RB021004", "2301123456789012"}, {"RB021005", "X"}}),
         // Capital gains: the three groups of the quadro's record.
         Riga('D', kCf, 1,
              {{"RT001001", "14"}, {"RT001002", "13"}, {"RT002001", "S"}, {"RT002002", "150,00"},
               {"RT002005", "3"}, {"RT003001", "2"}, {"RT003002", "X"}})});
    for (const char* q : {"RE", "RF", "RG", "RD", "PE", "RT", "RS", "RU", "RB"}) {
        Importa(file, q);
        ASSERT_EQ(Mostrato(), "") << q;
    }
    struct Atteso {
        int layout;
        const char* campo;
        const char* valore;
    };
    const Atteso attesi[] = {
        {35, "QECAUESC2", "7"},                          // QuadroREQOV
        {35, "QECAUESC3", "3"},                          //
        {36, "QFCAUESC", "7"},                           // QuadroRF
        {36, "QFMODPRINC", "X"},                         //
        {36, "QFDESATT07", "COMMERCIO AL DETTAGLIO"},    //
        {37, "QGESCLUSTUDI", "5"},                       // QuadroRG
        {37, "QGMODPRINC", "X"},                         //
        {37, "QGDESCRATT07", "COMMERCIO AL DETTAGLIO"},  //
        {38, "A1DESATT", "ALLEVAMENTO DI BOVINI"},       // QuadroRD
        {39, "QT1_X02_Y01", "2"},                        // QuadroRT1QOV: 14 recoded,
        {39, "QT1_X02_Y02", "13"},                       // 13 kept
        {39, "QTCOSRID2B", "N"},                         // QuadroRT2QOV: empty flags
        {39, "QTFLAGRT22", "N"},                         //
        {39, "QTCOSAFF2B", "S"},                         //
        {39, "QTFLAGRT12", "N"},                         // QuadroRT3QOV
    };
    // The quadro records: module 1, the capital-gains record number 0, the losses record "P".
    auto quadro = [this](int layout) {
        return Leggi(1, layout, Chiave(kQuadro, layout == 40 ? "P" : "1", layout == 39 ? 0 : 1));
    };
    for (const auto& x : attesi) {
        auto r = quadro(x.layout);
        ASSERT_TRUE(r) << x.layout;
        EXPECT_EQ(r->Field(x.campo).Testo(), x.valore) << x.campo;
    }
    // The option flagged "S" carries its amount; a rate other than 1 blanks the imported 40 % mark.
    auto rt = quadro(39);
    EXPECT_DOUBLE_EQ(rt->Field("QTRT2B").Numero(), 150.00);
    EXPECT_EQ(rt->Field("QTPART40").RawValue(), " ");
    // QuadroPERDQOV: the imported losses stand in the self-employment fields, their sources empty.
    auto perdite = quadro(40);
    ASSERT_TRUE(perdite);
    EXPECT_DOUBLE_EQ(perdite->Field("QPERLAV_AUT_LM1").Numero(), 1000.00);
    EXPECT_DOUBLE_EQ(perdite->Field("QPERLAV_AUT_LM4").Numero(), 300.00);
    EXPECT_TRUE(perdite->Field("QPERD_IMP_LM1").IsEmpty());
    EXPECT_TRUE(perdite->Field("QPERD_IMP_LM4").IsEmpty());
    // QuadroRS1IQOV: each module's section I record names the quadro of its own RS module.
    for (const auto& [modulo, riferimento] : {std::pair{1, "RF"}, std::pair{2, "RG"}}) {
        auto rs = Leggi(1, 44, Chiave(kQuadro, "A", modulo));
        ASSERT_TRUE(rs) << modulo;
        EXPECT_EQ(rs->Field("QS1QUADRIFRS1").Testo(), riferimento) << modulo;
        EXPECT_DOUBLE_EQ(rs->Field("QS1QUOTA1").Numero(), modulo * 10.0);
    }
    // QuadroRSAQOV: the State-aid element of module 1 too.
    auto aiuto = Leggi(1, 45, Chiave(kQuadro, "5"));
    ASSERT_TRUE(aiuto);
    EXPECT_EQ(aiuto->Field("QSACODICEAIUTO").Intero(), 7);
    EXPECT_EQ(aiuto->Field("QSARS1").Testo(), "RF");
    // QuadroRU2: the quadro record of the sections takes its defaults and marks.
    auto sezioni = rigaRU(1, "3", 1);
    ASSERT_EQ(sezioni->Reposition(false), 0);
    EXPECT_DOUBLE_EQ(sezioni->Field("RU2RESPREC1").Numero(), 100.00);
    for (const auto& [campo, valore] : {std::pair{"RUQSTAMP", "N"}, std::pair{"RUCALMAN", "N"},
                                        std::pair{"RUCOMPAUTO", "A"}, std::pair{"RU2F24P1", "X"},
                                        std::pair{"RU3F24P2", "X"}})
        EXPECT_EQ(sezioni->Field(campo).Testo(), valore) << campo;
    // QuadroRUEcc: the run replaces the excess rows stored before it (a rerun would otherwise add
    // its rows after those of the previous one): the file's row is module 1, the others are gone.
    for (int m = 2; m <= 4; ++m) EXPECT_NE(rigaRU(2, "E", m)->Reposition(false), 0) << m;
    auto eccedenza = rigaRU(2, "E", 1);
    EXPECT_EQ(eccedenza->Reposition(false), 0);
    EXPECT_EQ(eccedenza->Field("RU3CODCRED").Testo(), "6A");
    ASSERT_EQ(eccedenza->Reposition(false), 0);
    EXPECT_DOUBLE_EQ(eccedenza->Field("RU3CREDRES").Numero(), 50.00);
    EXPECT_EQ(eccedenza->Field("RU3ANNOECC").Intero(), 2021);
    // ContrattiRBPF: the contract went to the buildings routines with the individual return's
    // model index and was written, under its module and row, as they left it.
    EXPECT_EQ(routine_->contratti, std::vector<int>{1});
    EXPECT_TRUE(routine_->fabbricati.empty());
    auto contratto = Leggi(1, 47, [](Record& r) {
        r.Field("FMTR").SetValue("A");
        r.Field("REDBMULCOFI").SetValue(kCf);
        r.Field("REDBNUMODULO").SetValue(1);
        r.Field("REDBNURIGO").SetValue(2);
    });
    ASSERT_TRUE(contratto);
    EXPECT_EQ(contratto->Field("REDBMULCODCONTR").Testo(), "2301123456789012");
    EXPECT_EQ(contratto->Field("REDBMULIDFAB").Intero(), 3);
    EXPECT_EQ(contratto->Field("REDBMULSEZ").Testo(), "C");
}

// Quadro RT: the revalued-sale flags of rows RT2, RT22 and RT85 with the costs they carry, each
// completed by QuadroRT2QOV, stand in the quadro's record where its form reads them.
TEST_F(Mappa740, TheCapitalGainsOptionsStandWhereTheQuadrosFormShowsThem) {
    RegistraDichiarante();
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RT002001", "S"}, {"RT002002", "150,00"}, {"RT002003", "S"},
               {"RT002004", "200,00"}, {"RT002006", "S"}, {"RT002007", "300,00"}})});
    Importa(file, "RT");
    ASSERT_EQ(Mostrato(), "");
    Pds quadro;
    auto r = RecordVuoto(quadro, "rd4quart");
    ASSERT_TRUE(r);
    PosaChiave(*r, kQuadro, "1", 0);
    ASSERT_EQ(r->Reposition(false), 0);
    struct Opzione {
        const char *flag, *costi, *rivalutato;
        double importo;
    };
    const Opzione opzioni[] = {{"QT1337", "QT0171", "QT1108", 150.00},   // RT2
                               {"QT1348", "QT1381", "QT1374", 200.00},   // RT22
                               {"QT1333", "QT1080", "QT0721", 300.00}};  // RT85
    for (const auto& x : opzioni) {
        EXPECT_EQ(r->Field(x.flag).Testo(), "S") << x.flag;
        EXPECT_DOUBLE_EQ(r->Field(x.costi).Numero(), x.importo) << x.costi;
        EXPECT_DOUBLE_EQ(r->Field(x.rivalutato).Numero(), x.importo) << x.rivalutato;
    }
}

// The demo XML return file through the program's XML map: every declaration's credit rows, not
// only the open return's, are marked by QuadroRU1 and keep their imported values.
TEST_F(Mappa740, TheDemoXmlFileHandsEveryCreditRowToItsPostImportMember) {
    Importa(fs::path(REDDITI_DATA_DIR) / "maps" / "telematici" / "rpf23_ru.xml", "RU", true);
    ASSERT_EQ(Mostrato(), "");
    Pds ru;
    ASSERT_TRUE(ru.Load("RD4QUARU"));
    std::vector<std::string> codici;
    for (const auto& b : RecordDi("/usr/diz4/qu")) {
        auto r = ru.Record(0);
        r->setBuffer(b);
        codici.push_back(r->Field("QQCOFI").Testo() + " " + r->Field("RU1CODCRED").Testo());
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(r->Field("RU1F24P" + std::to_string(n)).Testo(), "X") << codici.back();
    }
    const std::vector<std::string> attesi{"BNCLRA82C45F205Z L3", "RSSMRA80A01H501U L3", "RSSMRA80A01H501U 6A",
                                          "VRDGPP75M10L219I 6A", "VRDGPP75M10L219I L3"};
    EXPECT_EQ(codici, attesi);
    // Each declaration's frontispiece: the declarant with the names of the file, each with a
    // code of its own (QuadroFD_BBQOV).
    struct Atteso {
        const char *cf, *cognome, *nome;
    };
    std::set<long> codiciDichiaranti;
    for (const Atteso& a : {Atteso{"RSSMRA80A01H501U", "ROSSI", "MARIO"}, Atteso{"BNCLRA82C45F205Z", "BIANCHI", "LAURA"},
                            Atteso{"VRDGPP75M10L219I", "VERDI", "GIUSEPPE"}}) {
        auto fd = Leggi(1, 1, [&a](Record& r) {
            r.Field("D4TR").SetValue("A");
            r.Field("D4COFI").SetValue(a.cf);
        });
        ASSERT_TRUE(fd) << a.cf;
        EXPECT_EQ(fd->Field("D4COGNOME").Testo(), a.cognome);
        EXPECT_EQ(fd->Field("D4NOME").Testo(), a.nome);
        codiciDichiaranti.insert(static_cast<long>(fd->Field("D4CODICE").Intero()));
    }
    EXPECT_EQ(codiciDichiaranti.size(), 3u);
    EXPECT_EQ(codiciDichiaranti.count(0), 0u);
}

// Declarants new to the archives: each frontispiece takes the next code after the highest, so
// that the declarants' index of codes takes them all; a declarant already there keeps its code.
TEST_F(Mappa740, EachNewDeclarantOfTheFileTakesACodeOfItsOwn) {
    RegistraDichiarante();
    const fs::path file = radice / "tele" / "rpf740";
    const char* nuovi[] = {"GLLNNA85M41F205X", "BLUMRC70A01H501Z"};
    telematico_prova::ScriviFile(file, "RPF23",
                                 {Riga('B', kCf, 1), Riga('D', kCf, 1, {{"FD001001", "ROSSO"}}),
                                  Riga('B', nuovi[0], 1), Riga('D', nuovi[0], 1, {{"FD001001", "GIALLI"}}),
                                  Riga('B', nuovi[1], 1), Riga('D', nuovi[1], 1, {{"FD001001", "BLU"}})});
    // A run of whole returns: no open return, every declaration.
    ModContr::AzzeraStato();
    importazione::AzzeraImportazione();
    auto telematico = std::make_shared<gesttelem::FileTelematicoSuite>();
    ModContr::Stato().FileTelematico = telematico;
    ModContr::Stato().Childapp = std::make_shared<ChildApp>();
    auto& r = importazione::Importazione();
    r.Procedura = "740";
    r.QuadroElaborato = "";
    r.Progresso = &progresso;
    r.Lettere = importazione::LettereElementi();
    r.Dispatcher = std::make_unique<CGestFunzioni>();
    importazione::StartImportazione({file.string()});
    ASSERT_EQ(Mostrato(), "");
    struct Atteso {
        const char* cf;
        const char* cognome;
        long codice;
    };
    const Atteso attesi[] = {{kCf, "ROSSO", 7}, {nuovi[0], "GIALLI", 8}, {nuovi[1], "BLU", 9}};
    for (const auto& a : attesi) {
        auto fd = Leggi(1, 1, [&a](Record& x) {
            x.Field("D4TR").SetValue("A");
            x.Field("D4COFI").SetValue(a.cf);
        });
        ASSERT_TRUE(fd) << a.cf;
        EXPECT_EQ(fd->Field("D4COGNOME").Testo(), a.cognome);
        EXPECT_EQ(fd->Field("D4CODICE").Intero(), a.codice) << a.cf;
    }
    // The report: three declarations, each imported with its frontispiece.
    ASSERT_EQ(importazione::RiepiloghiDichiarazioni().size(), 3u);
    for (const auto& d : importazione::RiepiloghiDichiarazioni()) {
        EXPECT_EQ(d.esito, importazione::EsitoDichiarazione::Importata) << d.dichiarazione;
        ASSERT_EQ(d.quadri.size(), 1u) << d.dichiarazione;
        EXPECT_EQ(d.quadri[0].quadro, "FD");
        EXPECT_EQ(d.quadri[0].record, 1);
    }
}

// Quadro RP: each row of the return reaches the post-import member its archive line names. Every
// row lands under its section letter, the quadro's main record marks the row's prospect switch
// (the flag update each member ends with) and the member's own work shows in one field.
// The periods of quadro RR are dates kept as text: one that is no date is a line of the report
// and leaves its field empty, one that is stays as the file gives it.
TEST_F(Mappa740, ThePeriodsOfQuadroRRAreDatesAndOneThatIsNoneIsALineOfTheReport) {
    RegistraDichiarante();
    const fs::path file = FileDichiarazione({Riga('D', kCf, 1,
                                                  {{"RR001001", kCf},
                                                   {"RR001004", "31022022"},
                                                   {"RR001005", "ABCDEFGH"},
                                                   {"RR001008", "00000000"},
                                                   {"RR001009", "31122022"}})});
    Importa(file, "RR");
    const std::string dove = "File: " + file.string() + "; Dichiarazione: " + kCf + "; Campo: ";
    std::vector<std::string> righe;
    for (const auto& r : importazione::RigheRapporto()) righe.push_back(r.Testo());
    EXPECT_EQ(righe, (std::vector<std::string>{
                         dove + "RR001004 (QR1PERIODODAL1); Valore: \"31022022\"; Data non valida",
                         dove + "RR001005 (QR1PERIODOAL1); Valore: \"ABCDEFGH\"; Data non valida",
                         dove + "RR001008 (QR1DECORREDAL1); Valore: \"00000000\"; Data non valida",
                     }));
    auto rr = Leggi(1, 90, Chiave(kRR, "A"));
    ASSERT_TRUE(rr);
    for (const char* campo : {"QR1PERIODODAL1", "QR1PERIODOAL1", "QR1DECORREDAL1"})
        EXPECT_TRUE(rr->Field(campo).IsEmpty()) << campo;
    EXPECT_EQ(rr->Field("QR1DECORREAL1").Testo(), "31122022");
    EXPECT_EQ(rr->Field("QR1CODFISC1").Testo(), kCf);
}

TEST_F(Mappa740, EachExpenseRowOfQuadroRPReachesItsPostImportMember) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    const fs::path file = FileQuadroRP();
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    auto principale = Leggi(1, 7, Chiave(kRP, "M"));
    ASSERT_TRUE(principale);
    struct Caso {
        const char* membro;
        const char* sezione;
        int modulo;
        const char* interruttore;  // the row's prospect switch in the main record, "" when none
        const char* campo;         // a field the member (or its routine) fills
        double valore;
    };
    const Caso casi[] = {
        {"QuadroRPQOVHand", "Q", 1, "REDCHKVEICHAND", "RED_RATAHAND1", 500.00},
        {"CaniGuidaQOV", "T", 1, "REDCHKCANIGUIDA", "RED_RATA2", 250.00},
        {"MutuiAbitazionePrincipaleQOV", "3", 1, "REDCHKINTABPRIN", "REDINTPASDETINT", 3000.00},
        {"QuadroRPQOV_SpeseLeasing", "[", 1, "RPF1381", "REDSPESAD_LOCAZ", 5000.00},
        {"QuadroRP_AssegnoConiuge", "L", 1, "REDCHKASSEGCON", "REDIMPORTOCUD1", 1200.00},
        {"MultiRigaDeduc_QOV", "A", 37, "RPF0425", "REDIMPORTOCUD1", 400.00},  // row kind of code 6
        {"QuadroRP_AbitazDateLocaz", "j", 1, "", "REDRATA_LOCAZ", 2900.00},
        {"QuadroRP_StartUp", "n", 1, "RPF0977", "RED_MT1R1", 4000.00},
        {"QuadroRPQOVEdil", "N", 1, "REDCHKRECEDIL", "RED_SPESETOTALE", 9000.00},
        {"QuadroRP_SpeseRistrutturazArredo", "w", 1, "", "REDANNORATA1", 2020},
        {"QuadroRP_SpeseRistrutturazArredo", "w", 2, "", "RED_SPESADETRAI", 5000.00},
        {"QuadroRPQOV_DetrazArredamentoGiovani", "*", 1, "", "REDANNORATA1", 2016},
        {"QuadroRPQOV_DetrazArredamentoIva", "?", 1, "", "REDANNORATA1", 2021},
        {"MultiRigaLocaz_QOV", "x", 1, "", "RED_GIORNI", 365},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.membro);
        // A home let is a record of the prospect it shares with the agricultural rents.
        const int tracciato = std::string(c.sezione) == "j" ? 40 : 8;
        auto riga = Leggi(2, tracciato, Chiave(kRP, c.sezione, c.modulo));
        ASSERT_TRUE(riga) << c.sezione << " " << c.modulo;
        EXPECT_DOUBLE_EQ(riga->Field(c.campo).Numero(), c.valore) << c.campo;
        if (*c.interruttore) {
            EXPECT_EQ(principale->Field(c.interruttore).Testo(), "S");
        }
    }
    // The rows whose section their member decides are new rows: none took over a stored row of
    // another section (the mortgage row, the first one of the declarant, keeps only its own).
    auto mutuo = Leggi(2, 8, Chiave(kRP, "3"));
    ASSERT_TRUE(mutuo);
    EXPECT_EQ(mutuo->Field("REDCODTELE_MUL").Testo(), "");
    EXPECT_EQ(mutuo->Field("REDCODTELE_LOC").Testo(), "");
    // The dwellings let reach the main record's own totals (flag update of kind "j").
    EXPECT_DOUBLE_EQ(principale->Field("REDSPESABIT_LOC").Numero(), 100000.00);
}

// The rows of quadro RP that land in the quadro's main record: the returned sums (QuadroRPQOV,
// which starts the record's flags), the agricultural rent (the flag update alone), the codes of
// RP83 (MultiCodice_QOV: codes 3 and 4 are amounts of the main record and leave no row, code 1 is
// a row of the prospect of codes 1 and 2). Each value stands where the quadro's form reads it,
// a leasing row's totals included, which share the record with them.
TEST_F(Mappa740, TheMainRecordRowsOfQuadroRPStandWhereTheFormShowsThem) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RP014002", "5000,00"}, {"RP014003", "700,00"},  // leasing
               {"RP033001", "120,00"}, {"RP033002", "30,00"},                             // returned sums
               {"RP073001", "900,00"}, {"RP073002", "12"},                               // agricultural rent
               {"RP083001", "3"}, {"RP083002", "75,00"}}),
         Riga('D', kCf, 2, {{"RP083001", "4"}, {"RP083002", "40,00"}}),
         Riga('D', kCf, 3, {{"RP083001", "1"}, {"RP083002", "50,00"}})});
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");

    auto principale = Leggi(1, 7, Chiave(kRP, "M"));
    ASSERT_TRUE(principale);
    EXPECT_EQ(principale->Field("REDCALMAN").Testo(), "S");
    EXPECT_EQ(principale->Field("REDQUAST").Testo(), "N");
    EXPECT_DOUBLE_EQ(principale->Field("REDCREVACANZE").Numero(), 75.00);
    EXPECT_DOUBLE_EQ(principale->Field("REDCREVACANZEFR").Numero(), 40.00);

    // The main record as the quadro's form reads it.
    Pds quadro;
    ASSERT_TRUE(quadro.Load("rd4quarp"));
    ASSERT_GT(quadro.ApriArchivio(0), 0);
    auto m = RecordRP(quadro, 0, "M", 1);
    ASSERT_EQ(m->Reposition(false), 0);
    const std::pair<const char*, double> importi[] = {
        {"REDSOMMERESANNO", 120.00},  // RP33 col. 1
        {"RPI1264", 30.00},           // RP33 col. 2
        {"REDAFFITTOTEIMP", 900.00},  // RP73
        {"RPI2004", 75.00},           // RP83 code 3
        {"RPI2011", 40.00},           // RP83 code 4
        {"RPI1382", 5000.00},         // RP14 col. 3, the leasing fee
    };
    for (const auto& [campo, valore] : importi) EXPECT_DOUBLE_EQ(m->Field(campo).Numero(), valore) << campo;
    for (const char* interruttore : {"RPF0969", "RPF0513", "RPF1381"})
        EXPECT_EQ(m->Field(interruttore).Testo(), "S") << interruttore;

    // The agricultural-rent prospect as its form reads it.
    auto affitto = quadro.Record(8);
    affitto->fdArchivio(quadro.Handle(0));
    affitto->Clear();
    affitto->Field("QQTR").SetValue("A");
    affitto->Field("QQCOFI").SetValue(kCf);
    affitto->Field("RPTIPO").SetValue("W");
    affitto->Field("RPNUMERO").SetValue(1);
    ASSERT_EQ(affitto->Reposition(false), 0);
    EXPECT_DOUBLE_EQ(affitto->Field("REDSPESAB_LOCAZ").Numero(), 900.00);
    EXPECT_EQ(affitto->Field("RPJN0199").Intero(), 12);

    // Only the code-1 row is a row of the RP83 prospect.
    std::vector<double> righe;
    for (const auto& b : RecordDi("/usr/diz4/qprow")) {
        auto r = quadro.Record(15);
        r->setBuffer(b);
        if (r->Field("RRTIPO").Testo() == "A" && r->Field("RRSOTTO").Intero() == 45)
            righe.push_back(r->Field("RRIMPORTO").Numero());
    }
    EXPECT_EQ(righe, std::vector<double>{50.00});
}

// The expense rows of quadro RP carry their amounts and switches into the quadro's main record
// before and after the map groups of the main record's own boxes (the instalment options, the
// returned sums), which read and write it themselves in between: the record stored holds all of
// them, once, with the rows of the second module after those of the first.
TEST_F(Mappa740, TheMainRecordOfQuadroRPHoldsTheRowsAroundItsOwnBoxes) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RP008001", "12"}, {"RP008002", "100,00"},                                  // before the boxes
               {"RP090001", "3"}, {"RP090002", "200,00"},                                   // instalments
               {"RP033001", "120,00"}, {"RP033002", "30,00"},                               // returned sums
               {"RP004001", "2"}, {"RP004002", "2000,00"}, {"RP005001", "2"}, {"RP005002", "1000,00"},
               {"RP073001", "900,00"}, {"RP073002", "12"}}),                                // after them
         Riga('D', kCf, 2, {{"RP008001", "12"}, {"RP008002", "50,00"}, {"RP026001", "6"}, {"RP026002", "400,00"}})});
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    auto principale = Leggi(1, 7, Chiave(kRP, "M"));
    ASSERT_TRUE(principale);
    // The boxes of the main record's own map groups.
    const std::pair<const char*, double> importi[] = {
        {"RPI1257", 120.00}, {"RPI1264", 30.00}, {"REDRATPREDICTOT", 200.00},  // read and written by the groups
        {"RPI0059", 500.00}, {"RPI0075", 1000.00}, {"REDAFFITTOTEIMP", 900.00},  // rows after them
        {"RPI1350", 50.00},                                                     // the rows' last of the kind
        {"RPI0426", 400.00},                                                    // a row of the second module
    };
    for (const auto& [campo, valore] : importi) EXPECT_DOUBLE_EQ(principale->Field(campo).Numero(), valore) << campo;
    for (const char* interruttore : {"REDCHKISTRSEC", "REDCHKVEICHAND", "REDCHKCANIGUIDA", "RPF0425", "REDCALMAN"})
        EXPECT_EQ(principale->Field(interruttore).Testo(), "S") << interruttore;
    // One main record of the declarant.
    int principali = 0;
    auto r = Leggi(1, 7, Chiave(kRP, "M"));
    for (const auto& b : RecordDi("/usr/diz4/qp")) {
        r->setBuffer(b);
        if (r->Field("REDTRSEZ").Testo() == "M") ++principali;
    }
    EXPECT_EQ(principali, 1);
}

// The tenants' rows of RP71 (codes 1, 2 and 4, one module each, code 4 with its rent) and the
// worker's row of RP72: the days and the percentage of each (and the rent) reach the quadro's main
// record where its form shows that row, and stay there once the record is stored (they are read
// back from the archive through the quadro's descriptor).
TEST_F(Mappa740, TheTenantsDaysAndPercentagesStandWhereTheFormShowsThem) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1, {{"RP071001", "1"}, {"RP071002", "365"}, {"RP071003", "50"}}),
         Riga('D', kCf, 2, {{"RP071001", "2"}, {"RP071002", "180"}, {"RP071003", "100"}}),
         Riga('D', kCf, 3, {{"RP071001", "4"}, {"RP071002", "200"}, {"RP071003", "25"}, {"RP071004", "2400,00"}}),
         Riga('D', kCf, 4, {{"RP072001", "120"}, {"RP072002", "50"}})});
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");

    Pds quadro;
    ASSERT_TRUE(quadro.Load("rd4quarp"));
    ASSERT_GT(quadro.ApriArchivio(0), 0);
    auto m = RecordRP(quadro, 0, "M", 1);
    ASSERT_EQ(m->Reposition(false), 0);
    struct Caso {
        const char* interruttore;
        const char* giorni;
        const char* percentuale;
        long valoreGiorni;
        double valorePercentuale;
    };
    const Caso casi[] = {
        {"REDCHKLOCAZ3", "RPN0851", "RPI0853", 365, 50.00},   // RP71 code 1
        {"REDCHKLOCAZ1", "RPN0493", "RPI0495", 180, 100.00},  // RP71 code 2
        {"REDCHKLOCAZ4", "RPN0861", "RPI0863", 200, 25.00},   // RP71 code 4
        {"REDCHKLOCAZ2", "RPN0503", "RPI0505", 120, 50.00},   // RP72
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.interruttore);
        EXPECT_EQ(m->Field(c.interruttore).Testo(), "S");
        EXPECT_EQ(m->Field(c.giorni).Intero(), c.valoreGiorni);
        EXPECT_DOUBLE_EQ(m->Field(c.percentuale).Numero(), c.valorePercentuale);
    }
    // The rent of the young tenants (RP71 code 4).
    EXPECT_DOUBLE_EQ(m->Field("RPI1438").Numero(), 2400.00);
}

// The start-up investments of RP80, one module each: every column stands where the row's prospect
// keeps it, and the quadro's main record marks the prospect.
TEST_F(Mappa740, TheStartUpInvestmentsOfRP80StandWhereTheirProspectKeepsThem) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RP080001", "01234567890"}, {"RP080002", "1"}, {"RP080003", "10000,00"}, {"RP080004", "1"},
               {"RP080005", "3000,00"}}),
         Riga('D', kCf, 2,
              {{"RP080002", "2"}, {"RP080003", "5000,00"}, {"RP080004", "2"}, {"RP080006", "ESTERO123"}})});
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    EXPECT_TRUE(importazione::RigheRapporto().empty()) << importazione::RigheRapporto().front().Testo();

    Pds quadro;
    ASSERT_TRUE(quadro.Load("rd4quarp"));
    ASSERT_GT(quadro.ApriArchivio(0), 0);
    struct Caso {
        int numero;
        const char *codiceFiscale, *estero;
        long tipologia, codice;
        double investimento, detrazione;
    };
    const Caso casi[] = {
        {1, "01234567890", "", 1, 1, 10000.00, 3000.00},
        {2, "", "ESTERO123", 2, 2, 5000.00, 0.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.numero);
        auto r = RecordRP(quadro, 1, "<", c.numero);
        ASSERT_EQ(r->Reposition(false), 0);
        EXPECT_EQ(r->Field("REDCODFISCALPRO").Testo(), c.codiceFiscale);
        EXPECT_EQ(r->Field("RPAC2031").Testo(), c.estero);
        EXPECT_EQ(r->Field("REDNUMELE1").Intero(), c.tipologia);
        EXPECT_EQ(r->Field("REDNUMELE2").Intero(), c.codice);
        EXPECT_DOUBLE_EQ(r->Field("RED_SPESETOTALE").Numero(), c.investimento);
        EXPECT_DOUBLE_EQ(r->Field("RPAI0046").Numero(), c.detrazione);
    }
    auto m = RecordRP(quadro, 0, "M", 1);
    ASSERT_EQ(m->Reposition(false), 0);
    EXPECT_EQ(m->Field("RPF1001").Testo(), "S");
}

// The section III A amounts a declarant's main record of quadro RP already holds (the expenses
// library computes them in 1773-2003) come through an import that starts the record's flags
// (returned sums) and carries a guide-dog, a home-let and a start-up row into it: the import keeps
// its own state and switches elsewhere and its home-let totals on the quadro's RP32 row.
TEST_F(Mappa740, AnImportKeepsTheStoredSectionIIIAAmountsOfQuadroRP) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    Pds quadro;
    ASSERT_TRUE(quadro.Load("rd4quarp"));
    ASSERT_GT(quadro.ApriArchivio(0), 0);
    std::vector<std::string> importi;
    for (int o = 1773; o < 1977; o += 7) importi.push_back("RPI" + std::to_string(o));
    for (const char* c : {"RED_CAMPITA1", "RED_CAMPITA2", "RPI1997"}) importi.push_back(c);
    {
        auto m = RecordRP(quadro, 0, "M", 1);
        for (size_t i = 0; i < importi.size(); ++i) m->Field(importi[i]).SetValue(100.0 * static_cast<double>(i + 1));
        ASSERT_EQ(m->Save(1), 0);
    }
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RP005001", "2"}, {"RP005002", "1000,00"},  // guide dogs
               {"RP032002", "100000,00"},                   // home let
               {"RP032003", "2000,00"},
               {"RP033001", "120,00"},                      // returned sums
               {"RP034001", "4000,00"}})});                 // start-up
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");

    auto m = RecordRP(quadro, 0, "M", 1);
    ASSERT_EQ(m->Reposition(false), 0);
    for (size_t i = 0; i < importi.size(); ++i)
        EXPECT_DOUBLE_EQ(m->Field(importi[i]).Numero(), 100.0 * static_cast<double>(i + 1)) << importi[i];
    // The import did run over the record: its own state and the guide-dog switch.
    auto principale = Leggi(1, 7, Chiave(kRP, "M"));
    ASSERT_TRUE(principale);
    EXPECT_EQ(principale->Field("REDQUAST").Testo(), "N");
    EXPECT_EQ(principale->Field("REDCALMAN").Testo(), "S");
    EXPECT_EQ(m->Field("RPF0073").Testo(), "S");
    // The home let's totals stand on the quadro's own RP32 row.
    EXPECT_DOUBLE_EQ(m->Field("RPI1284").Numero(), 100000.00);
    EXPECT_DOUBLE_EQ(m->Field("RPI1291").Numero(), 2000.00);
}

// A home let (RP32) is a record of the prospect the quadro's form shows and the expenses engine
// computes: the expense and the interest in its own columns, the share the member sets.
TEST_F(Mappa740, TheHomeLetOfQuadroRPLandsWhereItsProspectReadsIt) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    Importa(FileQuadroRP(), "RP");
    ASSERT_EQ(Mostrato(), "");
    Pds quadro;
    ASSERT_TRUE(quadro.Load("rd4quarp"));
    ASSERT_GT(quadro.ApriArchivio(0), 0);
    auto casa = RecordRP(quadro, 8, "j", 1);
    ASSERT_EQ(casa->Reposition(false), 0);
    EXPECT_DOUBLE_EQ(casa->Field("REDSPESAB_LOCAZ").Numero(), 100000.00);
    EXPECT_DOUBLE_EQ(casa->Field("RPJI0174").Numero(), 2000.00);
    EXPECT_DOUBLE_EQ(casa->Field("RPJI0024").Numero(), 100.00);
}

// A second run over a file imported before replaces what the first one stored: the rows whose
// module number their member chooses (multi-row detractions, deductions and tenants, the
// renovation-and-furniture lines, the start-up and renovation rows) are the same rows under the
// same numbers, not a second set after the first; the archives of quadro RP hold the same records,
// the totals of the main record included. A dropped run keeps them; a row left out of the file the
// next time is gone.
TEST_F(Mappa740, ASecondRunOverTheSameFileReplacesTheRowsOfQuadroRP) {
    RegistraDichiarante();
    PonteRedditoNullo ponte;
    const std::vector<std::string> detrazioni = {
        Riga('D', kCf, 1, {{"RP008001", "12"}, {"RP008002", "100,00"}}),
        Riga('D', kCf, 2, {{"RP008001", "12"}, {"RP008002", "50,00"}})};
    // With an energy-saving row, which the expenses library computes into the main record.
    const fs::path file = FileQuadroRP({detrazioni[0], detrazioni[1], Riga('D', kCf, 1, {{"RP061001", "1000,00"}})});
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    const auto primo = Archivi(2);
    const auto principale = Archivi(1);
    ASSERT_FALSE(primo.empty());
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    const auto secondo = Archivi(2);
    ASSERT_EQ(secondo.size(), primo.size());
    for (size_t a = 0; a < primo.size(); ++a) {
        EXPECT_EQ(secondo[a].size(), primo[a].size()) << "archive " << a;
        EXPECT_TRUE(secondo[a] == primo[a]) << "archive " << a;
    }
    EXPECT_TRUE(Archivi(1) == principale);
    // The furniture row of the first run had two lines (modules 1 and 2): the same two.
    EXPECT_TRUE(Leggi(2, 8, Chiave(kRP, "w", 2)));
    EXPECT_FALSE(Leggi(2, 8, Chiave(kRP, "w", 3)));

    // The file without the second detraction row. A run stopped at the tenants' row, the last the
    // file gives, drops its declaration: the rows it had cleared are there as before.
    FileQuadroRP({detrazioni[0]});
    Importa(file, "RP", false, [](Record& r) {
        if (r.Field("REDTRSEZ").Testo() == "x") importazione::Importazione().Interrompi = true;
    });
    EXPECT_TRUE(Archivi(2) == primo);
    EXPECT_TRUE(Archivi(1) == principale);
    // The run to its end leaves only the first.
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    auto riga = Leggi(2, 8, Chiave(kRP, "v", 1));
    ASSERT_TRUE(riga);
    EXPECT_DOUBLE_EQ(riga->Field("REDIMPORTOCUD1").Numero(), 100.00);
    EXPECT_FALSE(Leggi(2, 8, Chiave(kRP, "v", 2)));
}

// The demo return file laid in the data root's telematic folder, its quadro RP imported twice:
// the declarants' detraction rows are there once.
TEST_F(Mappa740, TheDemoFileImportedTwiceHoldsItsExpenseRowsOnce) {
    RegistraDichiarante();
    const fs::path file = fs::path(REDDITI_DATA_DIR) / "importazione" / "RPF23_DIMOSTRATIVO";
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    const auto primo = Archivi(2);
    ASSERT_TRUE(Leggi(2, 8, Chiave(kRP, "v", 1)));
    Importa(file, "RP");
    ASSERT_EQ(Mostrato(), "");
    EXPECT_TRUE(Archivi(2) == primo);
    EXPECT_FALSE(Leggi(2, 8, Chiave(kRP, "v", 2)));
}

// The module rows of quadri RF and RG and the sections of quadro LM: each reaches the member its
// archive line names, and the member's effect shows in the archive it writes. A module that the
// file gives only a row of gets its quadro record; a stored amount of quadro RF beside the free
// bytes that take the state code keeps its value.
TEST_F(Mappa740, TheBusinessModuleRowsAndTheFlatRateSectionsReachTheirMembers) {
    RegistraDichiarante();
    // The quadro's own record of a descriptor (its layout `layout`), by section and module.
    auto quadro = [](const char* descrittore, int layout, const char* sezione, int modulo) -> std::shared_ptr<Record> {
        auto pds = std::make_shared<Pds>();
        auto r = RecordVuoto(*pds, descrittore, layout);
        if (!r) return nullptr;
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCf);
        if (*sezione) {
            r->Field("QQTRSEZ").SetValue(sezione);
            r->Field("QUNUQUA").SetValue(modulo);
        }
        if (r->Reposition(false) != 0) return nullptr;
        // The set lives as long as the record read through it.
        struct Letto {
            std::shared_ptr<Pds> pds;
            std::shared_ptr<Record> r;
        };
        auto letto = std::make_shared<Letto>(Letto{pds, r});
        return std::shared_ptr<Record>(letto, letto->r.get());
    };
    // The declarant's company code in the register, which the map's constant lines carry.
    ASSERT_NO_FATAL_FAILURE(RegistraCodiceDitta(7));
    // Stored before the run: module 1 of quadro RF with the amounts on either side of the state
    // code's bytes, and a record of the second archive of quadro LM with another code.
    {
        Pds rf;
        auto r = RecordVuoto(rf, "rd4quarf");
        ASSERT_TRUE(r);
        PosaChiave(*r, kQuadro, "1", 1);
        r->Field("RFIMP1755").SetValue(55.0);
        r->Field("RFIMP1809").SetValue(1234.56);
        ASSERT_EQ(r->Save(1), 0);
        Pds lm;
        auto c = RecordVuoto(lm, "rd4qcm02", 4);
        ASSERT_TRUE(c);
        c->Field("QQTR").SetValue("A");
        c->Field("QQCOFI").SetValue(kCf);
        c->Field("QCMCODIC").SetValue(99);
        ASSERT_EQ(c->Save(1), 0);
    }
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"RF001001", "471100"}, {"RF001004", "040"}, {"RG001001", "471100"}, {"RG001003", "051"},
               {"LM001001", "471100"}, {"LM002001", "30000,00"}, {"LM022001", "471100"}, {"LM022002", "40"},
               {"LM022003", "20000,00"}, {"LM023001", "620100"}, {"LM023002", "78"}, {"LM024002", "63"}}),
         // Module 2: only the module rows of RF and RG.
         Riga('D', kCf, 2, {{"RF001004", "050"}, {"RG001003", "060"}})});
    for (const char* q : {"RF", "RG", "LM"}) {
        Importa(file, q);
        ASSERT_EQ(Mostrato(), "") << q;
    }
    struct Caso {
        const char* membro;
        const char* descrittore;
        int layout;
        const char* sezione;  // "" for a record of the declarant alone
        int modulo;
        const char* campo;
        const char* valore;
    };
    const Caso casi[] = {
        // The state code of a module already there; the amounts beside its bytes as stored.
        {"sbQuadroRF_QOV_parte2", "rd4quarf", 0, "1", 1, "QFCODSTATEST", "040"},
        {"sbQuadroRF_QOV_parte2", "rd4quarf", 0, "1", 1, "RFIMP1809", "1234.56"},
        {"sbQuadroRF_QOV_parte2", "rd4quarf", 0, "1", 1, "RFIMP1755", "55.00"},
        {"sbQuadroRF_QOV_parte2", "rd4quarf", 0, "1", 1, "QFCOATTN07", "471100"},
        // A module made from its row: flags, code and state.
        {"sbQuadroRF_QOV_parte2", "rd4quarf", 0, "1", 2, "QFCODSTATEST", "050"},
        {"sbQuadroRF_QOV_parte2", "rd4quarf", 0, "1", 2, "QFCALMAN", "S"},
        {"sbQuadroRF_QOV_parte2", "rd4imp01", 19, "1", 2, "QQCODICE", "7"},
        {"sbQuadroRF_QOV_parte2", "rd4imp01", 19, "1", 2, "QFSTAMSN", "N"},
        {"sbQuadroRF_QOV_parte2", "rd4imp01", 19, "1", 2, "QFCISONOSTUDI", "N"},
        // RG: a module already there is left as it is; a missing one is made.
        {"sbQuadroRG_QOV_parte2", "rd4quarg", 0, "1", 1, "QGCALCMAN", ""},
        {"sbQuadroRG_QOV_parte2", "rd4quarg", 0, "1", 2, "QGCALCMAN", "S"},
        {"sbQuadroRG_QOV_parte2", "rd4imp01", 20, "1", 2, "QQCODICE", "7"},
        {"sbQuadroRG_QOV_parte2", "rd4imp01", 20, "1", 2, "QGDEFINI", "N"},
        // CM: the second archive's record gave way to one with the imported code.
        {"QuadroCMQOV", "rd4qcm02", 4, "", 0, "QCMCODIC", "7"},
        {"QuadroCMQOV", "rd4qcm02", 0, "1", 1, "QCMTOTCOMPOS", "30000.00"},
        // LM2: the coefficients as their codes, one that is no coefficient as imported.
        {"QuadroLM2", "rd4qcm02", 3, "2", 1, "QCMCOEFFREDD1", "1"},
        {"QuadroLM2", "rd4qcm02", 3, "2", 1, "QCMCOEFFREDD2", "5"},
        {"QuadroLM2", "rd4qcm02", 3, "2", 1, "QCMCOEFFREDD3", "63"},
        {"QuadroLM2", "rd4qcm02", 3, "2", 1, "QCMCOATT2", "620100"},
        {"QuadroLM2", "rd4qcm02", 3, "2", 1, "QCMTOTCOMPPOS1", "20000.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.membro) + " " + c.campo + " module " + std::to_string(c.modulo));
        auto r = quadro(c.descrittore, c.layout, c.sezione, c.modulo);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Field(c.campo).Testo(), c.valore);
    }
    // The module rows themselves, each under the module it came in.
    Pds imp;
    ASSERT_TRUE(imp.Load("rd4imp01"));
    for (const auto& [layout, campo] : {std::pair{96, "QFMUNUQUA"}, std::pair{97, "QGMUNUQUA"}}) {
        std::vector<long long> moduli;
        auto r = imp.Record(layout);
        ASSERT_GT(imp.ApriArchivio(r->Layout()->archivio), 0);
        r->fdArchivio(imp.Handle(r->Layout()->archivio));
        for (int st = r->MoveFirst(); st == 0; st = r->MoveNext()) moduli.push_back(r->Field(campo).Intero());
        EXPECT_EQ(moduli, (std::vector<long long>{1, 2})) << campo;
    }
}

// The address, the reference quadro of the family collaborators and of section II of quadro RS,
// the one-row contributions module, the IRAP region and the parameters: each line of the map
// reaches the member it names, and the record shows the member's work (a value the member
// composes, looks up or recodes, never the one the file carried).
TEST_F(Mappa740, TheAddressReferencesRegionAndParametersReachTheirMembers) {
    RegistraDichiarante();
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1,
              {{"FD001001", "ROSSI"}, {"FD002001", "VIA"}, {"FD002002", "DEI MILLE"}, {"FD002003", "12"},
               {"FD002004", "ROMA"}, {"FD002005", "RM"}}),
         Riga('D', kCf, 1, {{"RR001001", kCf}, {"RR001003", "20000,00"}, {"RR015001", "3"}}),
         // Two RS modules referring to RF and RG; the section II row of module 2 carries a quadro
         // of its own, which the module's reference replaces.
         Riga('D', kCf, 1, {{"RS001001", "RF"}, {"RS004001", "BNCLRA82C45F205Z"}, {"RS004002", "49,00"}}),
         Riga('D', kCf, 2, {{"RS001001", "RG  "}, {"RS005001", "RE"}}),
         Riga('D', kCf, 1, {{"IQ001001", "5"}}),
         Riga('D', kCf, 1, {{"PA001001", "2"}})});
    for (const char* q : {"FD", "RR", "RS", "IQ", "PA"}) {
        Importa(file, q);
        ASSERT_EQ(Mostrato(), "") << q;
    }
    auto dichiarante = [](const char* tipo, const char* cf) {
        return [tipo, cf](Record& r) {
            r.Field(tipo).SetValue("A");
            r.Field(cf).SetValue(kCf);
        };
    };
    auto collaboratore = [](Record& r) {
        PosaChiave(r, kQuadro, "1", 1);
        r.Field("QUNUM2").SetValue(1);
    };
    struct Caso {
        const char* membro;
        int layout;
        std::function<void(Record&)> chiave;
        const char* campo;
        const char* valore;
    };
    const Caso casi[] = {
        // The one-line address of the base register, from the frontispiece's street just written.
        {"QuadroFD_ANQOV", 50, [](Record& r) { r.Field("ANCOFI").SetValue(kCf); }, "ANINDRE", "VIA DEI MILLE 12"},
        {"QuadroFD_ANQOV", 50, [](Record& r) { r.Field("ANCOFI").SetValue(kCf); }, "ANCORE", "ROMA"},
        {"QuadroFD_BBQOV", 1, dichiarante("D4TR", "D4COFI"), "D4RESINDIR", "DEI MILLE"},
        // The module's section records, written before its rows were imported, keep their marks.
        {"QuadroRR1QOV", 53, Chiave(kRR, "1"), "QR1CATEGORIA", "3"},
        {"QuadroRR1QOV", 43, Chiave(kRR, "A"), "QR1CALCMAN1", "S"},
        {"QuadroRR1QOV", 43, Chiave(kRR, "A"), "QR1RIPORTORR7", "N"},
        {"QuadroRR1QOV", 69, Chiave(kRR, "B"), "QR1CALCMAN7", "S"},
        {"QuadroRR1QOV", 48, Chiave(kRR, "T"), "QR1TOTCALMAN", "S"},
        {"QuadroRR1QOV", 90, Chiave(kRR, "A"), "QR1CODFISC1", kCf},
        {"QuadroCIFQOV", 51, collaboratore, "D4COLQRIF", "RF"},
        {"QuadroCIFQOV", 51, collaboratore, "CI0023", "BNCLRA82C45F205Z"},
        // The section II row, the group's first element, refers to the module it came in.
        {"QuadroRS1IIQOV", 52, Chiave(kQuadro, "2", 1), "QRS1QUADRORIF", "RG"},
        {"QuadroIQRegQOV", 54, Chiave(kQuadro, "1"), "QIRAPCODREG_P", "05"},
        {"ParametriQOV", 55, dichiarante("QQTR", "QQCOFI"), "PARDESCRPROV", "Zelvatronquimadessura quadro RF"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.membro);
        auto r = Leggi(1, c.layout, c.chiave);
        ASSERT_TRUE(r) << c.layout;
        EXPECT_EQ(r->Field(c.campo).Testo(), c.valore) << c.campo;
    }
}

// The quadro rows of RE, RF and RG give the declarant a record in the quadro's second archive,
// the one of RF with the declarant's company code; a record already there is kept as it is.
TEST_F(Mappa740, TheBusinessQuadroRowsGiveTheDeclarantARecordInTheSecondArchive) {
    RegistraDichiarante();
    ASSERT_NO_FATAL_FAILURE(RegistraCodiceDitta(7));
    // The declarant's record in the second archive of a quadro's descriptor (its layout `layout`).
    // Its company code when the layout carries one, 0 when it does not, nothing without a record.
    auto secondo = [](const char* descrittore, int layout, bool codice = false) -> std::optional<long long> {
        Pds pds;
        auto r = RecordVuoto(pds, descrittore, layout);
        if (!r) return std::nullopt;
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kCf);
        if (r->Reposition(false) != 0) return std::nullopt;
        return codice ? r->Field("PROCODIC").Intero() : 0;
    };
    const fs::path file = FileDichiarazione(
        {Riga('D', kCf, 1, {{"RE001001", "07"}}),
         Riga('D', kCf, 1, {{"RF001001", "471100"}}),
         Riga('D', kCf, 1, {{"RG001001", "471100"}})});
    struct Caso {
        const char* quadro;
        const char* descrittore;
        int layout;
        bool codice;
        long long atteso;
    };
    const Caso casi[] = {
        {"RE", "rd4quare", 1, false, 0},  // QuadroREQOV
        {"RF", "rd4quarf", 2, true, 7},   // QuadroRF, with the company code
        {"RG", "rd4quarg", 2, false, 0},  // QuadroRG
    };
    for (const auto& c : casi) {
        ASSERT_FALSE(secondo(c.descrittore, c.layout)) << c.quadro;
        Importa(file, c.quadro);
        ASSERT_EQ(Mostrato(), "") << c.quadro;
        EXPECT_EQ(secondo(c.descrittore, c.layout, c.codice), c.atteso) << c.quadro;
    }
    // A second run finds the record of quadro RF there and leaves it, with the code it holds.
    {
        Pds rf;
        auto c = RecordVuoto(rf, "rd4quarf", 2);
        ASSERT_TRUE(c);
        c->Field("QQTR").SetValue("A");
        c->Field("QQCOFI").SetValue(kCf);
        ASSERT_EQ(c->Reposition(false), 0);
        c->Field("PROCODIC").SetValue(99);
        ASSERT_EQ(c->Save(1), 0);
    }
    Importa(file, "RF");
    ASSERT_EQ(Mostrato(), "");
    EXPECT_EQ(secondo("rd4quarf", 2, true), 99);
}
