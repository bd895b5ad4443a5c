// The declarant's sheets: scan, new sheet, batch print and telematic records; the precompiled
// data on a sheet, the carry from the previous period, the modal window and the adaptation entry.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "com/interfacce.h"
#include "com/registro.h"
#include "isa/engine/imptelem.h"
#include "isa/registrazione.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/precompilato.h"
#include "isa/sheet/stampante.h"
#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/window/quadro_upre_vc.h"
#include "kelisa23lib/layoutisa.h"

namespace provaisa {
namespace {

namespace fs = std::filesystem;

class Dichiarante : public AmbienteIsa {
protected:
    // Registered classes and the two installed services live outside the fixture, so they are
    // undone before the base teardown. Left in place, a precompiled archive or a previous year's
    // library from one test would feed the sheets of the next. The three names are removed after
    // each test, whether or not it registered them.
    void TearDown() override {
        for (const char* c : {"KelRedIsa23Lib.cPrecompilatoDichiarante", "KelRedIsa22Lib.cIsaDichiarante",
                              "KelRedIsa23Lib.cStudi"})
            suite::RimuoviClasse(c);
        InstallaStampanteScheda(nullptr);
        InstallaUnionePdf(nullptr);
        AmbienteIsa::TearDown();
    }
    // A stored sheet of the quadro; its element number.
    std::int16_t Salvata(const char* codice, long quadro, std::int16_t causa = 0) {
        // The second letter of the code picks the activity: "AG01U" and "CG40U" have a G there and
        // get 471110, while a code such as "AK02U" gets 691200.
        auto s = Nuova(codice, quadro, codice[1] == 'K' ? "691200" : "471110");
        s->CauseEsclusione(causa);
        EXPECT_TRUE(s->Save());
        return s->NumeroElemento();
    }
    // Each call builds a new object, so what a test sees through it comes from the archive and not
    // from sheets still held in memory.
    std::unique_ptr<cIsaDichiarante> Schede() {
        auto d = std::make_unique<cIsaDichiarante>();
        d->Procedura(4);
        d->CodiceFiscale(Cf);
        return d;
    }
    int PreparaTelematico();
};

TEST_F(Dichiarante, UnaSchedaPerQuadroDalPrimoElemento) {
    EXPECT_EQ(Salvata("AG01U", 2), 1);
    EXPECT_EQ(Salvata("AG01U", 3), 2);
    // Element numbers run on across codes and quadri of the declarant: this second sheet for
    // quadro 2 gets 3, not a number of its own series.
    EXPECT_EQ(Salvata("CG40U", 2), 3);
    auto d = Schede();
    // Three sheets are stored but only two are listed. Quadro 2 has elements 1 and 3, and the
    // lower one, AG01U, stands for it.
    ASSERT_EQ(d->Schede().size(), 2u);
    auto md2 = d->GetSchedaPerQuadro(2);
    ASSERT_NE(md2, nullptr);
    EXPECT_EQ(md2->NumeroElemento(), 1);
    EXPECT_EQ(md2->CodiceIsa(), "AG01U");
    EXPECT_NE(d->GetSchedaPerQuadro(3), nullptr);
    EXPECT_EQ(d->GetSchedaPerQuadro(5), nullptr);
    // The year given is ignored here, unlike on a loaded sheet, whose record takes it.
    d->anno(2019);
    EXPECT_EQ(d->anno(), 2022);
    d->CodiceFiscale("   ");
    EXPECT_TRUE(d->Schede().empty());
}

// The shell's ISA benefits read the sheets by member name only.
TEST_F(Dichiarante, SchedePerNome) {
    Salvata("AG01U", 2);
    Salvata("CG40U", 3);
    // Held as a plain Oggetto, so the calls below can reach the members by name only. Renaming one
    // of them would still compile and would fail here at run time.
    std::shared_ptr<Oggetto> d = Schede();
    const Variante schede = CallByName(d, "Schede", Oggetto::TipoChiamata::Leggi, {});
    ASSERT_TRUE(schede.EArray());
    ASSERT_EQ(schede.Elementi().size(), 2u);
    // Keyed by quadro, so the check does not depend on the order of the sheets in the array.
    std::map<long, std::string> perQuadro;
    for (const auto& e : schede.Elementi()) {
        auto s = e.Riferimento();
        const long q = CallByName(s, "QuadroImpresa", Oggetto::TipoChiamata::Leggi, {}).Long();
        perQuadro[q] = CallByName(s, "GetFieldValue", Oggetto::TipoChiamata::Metodo, {Variante("G"), Variante("STUCODSTUDIO")}).Testo();
        EXPECT_EQ(CallByName(s, "ValoreAffidabilita", Oggetto::TipoChiamata::Leggi, {}).Doppio(), -1);  // not computed
    }
    EXPECT_EQ(perQuadro, (std::map<long, std::string>{{2, "AG01U"}, {3, "CG40U"}}));
}

TEST_F(Dichiarante, SimulazioneSondaIlPrimoGeneraleAncheSenzaElementoUno) {
    Salvata("AG01U", 2);
    Salvata("AG01U", 3);
    {
        auto d = Schede();
        // This removes element 1 and leaves the sheet of quadro 3, element 2, as the lowest one. A
        // search that gave up when element 1 is missing would find nothing.
        d->GetSchedaPerQuadro(2)->Delete();
    }
    auto d = std::make_unique<cIsaDichiarante>();
    // The source is set before the procedure and the tax code, so it is already in force when the
    // sheets are read.
    d->ReadFrom = cSchedaISA::rfDichiarativoDaSimulazione;
    d->Procedura(4);
    d->CodiceFiscale(Cf);
    ASSERT_EQ(d->Schede().size(), 1u);
    EXPECT_NE(d->GetSchedaPerQuadro(3), nullptr);
}

TEST_F(Dichiarante, AddNew) {
    Salvata("AG01U", 2);
    auto d = Schede();
    ASSERT_EQ(d->Schede().size(), 1u);
    // The code "NC" is refused before anything is touched: the stored sheet of quadro 2 stays in
    // the list.
    EXPECT_FALSE(d->AddNew("471110", 2, "NC"));
    EXPECT_EQ(d->Schede().size(), 1u);
    ASSERT_TRUE(d->AddNew("471110", 2, "CG40U"));
    // The count stays 1 because the new CG40U sheet takes the place of AG01U in quadro 2; there is
    // never a second sheet for the same quadro.
    ASSERT_EQ(d->Schede().size(), 1u);
    EXPECT_EQ(d->Scheda("MD2")->CodiceIsa(), "CG40U");
    EXPECT_TRUE(Tipi(Cf, 1).empty());  // the stored sheet of the quadro is gone
    // Refresh reads the archive again. AG01U was deleted by AddNew and CG40U exists only in
    // memory, so nothing is left.
    d->Refresh();
    EXPECT_TRUE(d->Schede().empty());  // the new one was never saved
}

// ---- precompiled data ----------------------------------------------------------------------------

class SchedaPrecompilata : public cPrecompilatoScheda {
public:
    SchedaPrecompilata(std::string c, long t, int* importate) : codice(std::move(c)), tipo(t), importate_(importate) {}
    std::string CodiceIsa() const override { return codice; }
    long TipoReddito() const override { return tipo; }
    bool Importa(cSchedaISA& s) override {
        ++*importate_;
        // The mark tells the two kinds of import apart: 1 when the precompiled sheet has the
        // sheet's own code, 2 when it has another one.
        s.TipoPrecompilato(codice == s.CodiceIsa() ? 1 : 2);
        return true;
    }
    std::string codice;
    long tipo;
    int* importate_;
};

class Archivio : public cPrecompilatoDichiarante {
public:
    void CodiceFiscale(const std::string& cf) override { chiesto = cf; }
    // An archive without sheets reports a failed read.
    bool ReadIsamDatabase() override { return !schede.empty(); }
    std::vector<std::shared_ptr<cPrecompilatoScheda>> Schede() override { return schede; }
    std::string chiesto;
    std::vector<std::shared_ptr<cPrecompilatoScheda>> schede;
};

TEST_F(Dichiarante, DatiPrecompilati) {
    int propria = 0, residuale = 0;
    // The residual sheet comes first on purpose: the import of AG01U below shows that the sheet is
    // matched by code and not taken by position.
    std::vector<std::shared_ptr<cPrecompilatoScheda>> contenuto = {
        std::make_shared<SchedaPrecompilata>("AZ99U", 1, &residuale),
        std::make_shared<SchedaPrecompilata>("AG01U", 1, &propria)};
    // The factory captures the list by reference, so reassigning it later changes what the next
    // archive object holds without registering the class again.
    suite::RegistraClasse("KelRedIsa23Lib.cPrecompilatoDichiarante", [&contenuto] {
        auto a = std::make_shared<Archivio>();
        a->schede = contenuto;
        return a;
    });
    auto s = Nuova();
    EXPECT_EQ(propria, 1);
    EXPECT_EQ(residuale, 0);
    EXPECT_EQ(s->TipoPrecompilato(), 1);

    // Only a residual sheet of another income type: the precompiled fields are emptied.
    contenuto = {std::make_shared<SchedaPrecompilata>("AZ99U", 2, &residuale)};
    Record& e = s->RecordS()->Item("E");
    // All five fields start filled, so the checks below separate those that are emptied (00100,
    // 00101, 00201) from those that keep their "1" (00102, 00103).
    for (const char* n : {"IDF00100", "IDF00101", "IDF00102", "IDF00103", "IDF00201"}) e.Field(n).SetValue("1");
    // The sheet starts as computed with a blank NEEDCALCOLO, so that the need for a new
    // computation seen below comes from taking the precompiled data again.
    s->SchedaCalcolata(true);
    s->RecordS()->Item("G").Field("NEEDCALCOLO").SetValue(" ");
    EXPECT_FALSE(s->PrecompilatoEmpty());
    s->RiprendiDatiPrecompilato();
    EXPECT_EQ(residuale, 0);
    EXPECT_EQ(s->TipoPrecompilato(), 3);
    EXPECT_TRUE(s->NeedCalcolo());
    for (const char* n : {"IDF00100", "IDF00101", "IDF00201"}) EXPECT_TRUE(e.Field(n).IsEmpty()) << n;
    for (const char* n : {"IDF00102", "IDF00103"}) EXPECT_EQ(e.Field(n).Testo(), "1") << n;
    // True although IDF00102 and IDF00103 still hold "1": these two do not count as precompiled
    // content.
    EXPECT_TRUE(s->PrecompilatoEmpty());
}

// ---- carry from the previous period ---------------------------------------------------------------

// The previous year's library: the declarant's sheets of the current archive, as sheets of 2021.
class DichiaranteAnnoScorso : public cIsaDichiarante {
public:
    // A separate plain declarant with the same procedure and tax code does the reading. The year
    // is changed on the sheet in memory only, with no Save, so the archive keeps its own. The
    // shared pointer lets the sheet outlive the local declarant.
    std::shared_ptr<cSchedaISA> GetSchedaPerQuadro(long Quadro) const override {
        cIsaDichiarante d;
        d.Procedura(Procedura());
        d.CodiceFiscale(CodiceFiscale());
        auto s = d.GetSchedaPerQuadro(Quadro);
        if (s) s->anno(2021);
        return s;
    }
};

TEST_F(Dichiarante, RiportoDalPeriodoPrecedente) {
    {
        auto s = Nuova();
        s->RecordS()->Item("E").Field("A0100101").SetValue(250.0);
        ASSERT_TRUE(s->Save());
    }
    auto nuova = Nuova();
    // Emptied first, so that the 250 found later can only have come from the stored sheet through
    // the carry.
    nuova->RecordS()->Item("E").Field("A0100101").SetValue("");
    // The rules of the layout AG01U carry A0100101 from the previous sheet of the same code.
    ASSERT_FALSE(nuova->LST()->RegoleRiporto().empty());
    bool dichiarativo = true;
    EXPECT_FALSE(nuova->AdeguaScheda(dichiarativo, true));  // no previous year's library
    suite::RegistraClasse("KelRedIsa22Lib.cIsaDichiarante", [] { return std::make_shared<DichiaranteAnnoScorso>(); });
    EXPECT_FALSE(nuova->AdeguaScheda(dichiarativo, true));  // no layout folder of 2021
    // An empty folder is enough: the same call that failed just above now succeeds.
    fs::create_directories(programma_ / "WSTU" / "2021");
    EXPECT_TRUE(nuova->AdeguaScheda(dichiarativo, true));
    EXPECT_EQ(nuova->RecordS()->Item("G").Field("STUADEGUATA").Testo(), "2");
    EXPECT_EQ(nuova->RecordS()->Item("E").Field("A0100101").Numero(), 250);
    // Once carried, never again, and the marker stays "2" even for a sheet fed from the simulation.
    nuova->RecordS()->Item("E").Field("A0100101").SetValue(7.0);
    suite::AmbienteImposta("DATICONTABILIDASIM", "1");
    EXPECT_FALSE(nuova->AdeguaScheda(dichiarativo, true));
    // Cleared right after the call, since the variable belongs to the process and would mark the
    // sheets of later tests as fed from the simulation.
    suite::AmbienteCancella("DATICONTABILIDASIM");
    // A second carry would have put back the 250 of the previous sheet; the 7 typed in the
    // meantime shows that none took place.
    EXPECT_EQ(nuova->RecordS()->Item("E").Field("A0100101").Numero(), 7);
    EXPECT_EQ(nuova->RecordS()->Item("G").Field("STUADEGUATA").Testo(), "2");
}

// ---- batch print and telematic records ---------------------------------------------------------------

class StampanteProva : public StampanteScheda {
public:
    bool PrintScheda(cSchedaISA&, const std::string& nome, bool note) override {
        stampati.push_back(fs::path(nome).filename().string());
        EXPECT_TRUE(note);
        // A real file is written so that the removal of the single prints after the join can be
        // checked. The unnamed stream closes at the end of the statement, before the caller goes
        // on.
        std::ofstream(nome) << "%PDF";
        return true;
    }
    std::vector<std::string> stampati;
};

class UnioneProva : public UnionePdf {
public:
    void Join(const std::vector<std::string>& files, const std::string& out) override {
        // Names are kept in the order received, which is the order of the pages in the joined
        // file.
        for (const auto& f : files) uniti.push_back(fs::path(f).filename().string());
        std::ofstream(out) << "%PDF";
    }
    std::vector<std::string> uniti;
};

TEST_F(Dichiarante, StampaInUnSoloPdf) {
    auto stampante = std::make_shared<StampanteProva>();
    auto unione = std::make_shared<UnioneProva>();
    InstallaStampanteScheda(stampante);
    InstallaUnionePdf(unione);
    auto d = std::make_unique<cIsaDichiarante>();
    // Without a declarant there is nothing to print and the path returned is empty.
    EXPECT_EQ(d->StampaSchede(), "");
    Salvata("AG01U", 1, 0);
    // Exclusion cause 3 keeps this sheet out of the print, while causes 0 and 7 let the other two
    // through. That is why only the files ending in _1 and _3 are expected.
    Salvata("AG01U", 2, 3);
    Salvata("AG01U", 3, 7);
    d = Schede();
    ASSERT_EQ(d->Schede().size(), 3u);
    const std::string altro = ModStudi::fnCartellaTemp() + "TMPPRINT/altrui.pdf";
    fs::create_directories(fs::path(altro).parent_path());
    std::ofstream(altro) << "x";
    const std::string pdf = d->StampaSchede();
    EXPECT_EQ(pdf, ModStudi::fnCartellaTemp() + "ISA_" + Cf + ".Pdf");
    const std::string cf = Cf;
    EXPECT_EQ(stampante->stampati, (std::vector<std::string>{"ISA_" + cf + "_1.Pdf", "ISA_" + cf + "_3.Pdf"}));
    EXPECT_EQ(unione->uniti, stampante->stampati);
    EXPECT_FALSE(fs::exists(ModStudi::fnCartellaTemp() + "TMPPRINT/ISA_" + cf + "_1.Pdf"));
    EXPECT_TRUE(fs::exists(altro));  // not made by the print, not removed
    fs::remove(altro);
    fs::remove(pdf);
}

// Builds a result line of 1898 characters: type at 0, tax code at 1 to 16, a number at 17 to 24,
// three blanks at 25 to 27, and the mark in all the rest. The mark lets a test tell which sheet a
// written record came from. The length holds because the tax code is 16 characters long.
std::string Riga(char tipo, char segno) {
    std::string r(1898, segno);
    r[0] = tipo;
    r.replace(1, 16, Cf);
    r.replace(17, 8, "00000001");
    r.replace(25, 3, "   ");
    return r;
}

// Two stored sheets of quadri RF and RG with their result lines, and the telematic archive opened
// with one record of the declarant already in it (number 4).
int Dichiarante::PreparaTelematico() {
    for (long quadro : {2L, 3L}) {
        auto s = Nuova("AG01U", quadro);
        s->RecordS()->Item("G").Field("STUCALCFILENAME").SetValue("esito" + std::to_string(quadro));
        // The line break is there to be dropped: the telematic record must show the note as
        // "riganota".
        s->RecordS()->Item("N").Field("STUXNOTE").SetValue("riga\r\nnota");
        EXPECT_TRUE(s->Save());
        fs::create_directories(s->CartellaCalcolo());
        // Binary mode keeps the "\r\n" written below as it is on every platform.
        std::ofstream f(s->CartellaCalcolo() + "esito" + std::to_string(quadro) + ".calc", std::ios::binary);
        const char segno = quadro == 2 ? 'a' : 'b';
        f << Riga('P', segno) << "\r\n";
        for (int i = 0; i < 3; ++i) f << Riga('Q', segno) << "\r\n";
        // A line too short to be a result line. It must be skipped, and the counts of 2 P and 6 Q
        // records for the two sheets show that it is.
        f << "corta\r\n";
    }
    // The key parts cover the offsets filled below: tax code at 0, type at 16, then the numbers at
    // 17, 21 and 23. The index and those writes must change together.
    DefinizioneArchivio def{2048, {IndiceIsam{{{0, 16, 0}, {16, 1, 0}, {17, 4, 2}, {21, 2, 1}, {23, 4, 2}}}}};
    EXPECT_EQ(isam::Crea(radice_ / "tele", def), 0);
    int h = isamoo("/usr/tele", "u", "m");
    // A negative handle goes back to the caller, which asserts on it; the fatal gtest macros
    // cannot be used in a function that returns a value.
    if (h < 0) return h;
    {
        std::string b(2048, ' ');
        b.replace(0, 16, Cf);
        b[16] = 'P';
        stlong(1, b.data() + 17);
        stint(0, b.data() + 21);
        stlong(4, b.data() + 23);
        EXPECT_EQ(isamwa(h, b.data()), 0);
    }
    // The archive is returned open, and the caller has to close it with isamcl.
    return h;
}

TEST_F(Dichiarante, RecordTelematici) {
    const int h = PreparaTelematico();
    ASSERT_GE(h, 0);
    ModStudi::m_sCodiceFiscaleCAF = "CAFCAF00A00A000A";
    auto d = Schede();
    // The counters start above zero to show that they are added to and not reset: 5 + 2 sheets is
    // 7, 7 + 2 sheets of 3 lines is 13, and 5 + 2 is 7.
    long p = 5, q = 7, r = 5;
    d->GeneraTelematico("", h, 9, p, q, r);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(q, 13);
    EXPECT_EQ(r, 7);
    // The index sorts by type before number, so the records are collected by the number at offset
    // 23 to recover the order of writing. Number 4 and below was there before.
    std::map<long, std::string> scritti;
    std::string b(2048, ' ');
    for (int e = isamrf(h, b.data(), 0); e == 0; e = isamrn(h, b.data(), 0))
        if (ldlong(b.data() + 23) > 4) scritti[ldlong(b.data() + 23)] = b;
    isamcl(h);
    ASSERT_EQ(scritti.size(), 10u);
    std::string ordine;
    for (const auto& [n, rec] : scritti) {
        ordine += rec[16];
        ordine += rec[31 + 1891];  // column 1892, past the notes
        EXPECT_EQ(rec.substr(31 + 73, 16), "CAFCAF00A00A000A");
        EXPECT_EQ(ldlong(rec.data() + 27), 9);
    }
    EXPECT_EQ(scritti.begin()->first, 5);
    // Records are grouped by type across the sheets, not sheet by sheet: numbers 5 and 6 are P, 7
    // to 12 are Q, 13 and 14 are R, with quadro 2 before quadro 3 in each group.
    EXPECT_EQ(ordine, "PaPbQaQaQaQbQbQbRaRb");
    EXPECT_EQ(scritti.rbegin()->second.substr(31 + 108, 8), "riganota");
    ModStudi::m_sCodiceFiscaleCAF.clear();
}

// The entry of the suite's telematic-file generator writes the declarant's sheets, with the CAF of
// the declarant's frontispiece, and counts what it wrote; the temporary file of an earlier run goes.
TEST_F(Dichiarante, IlGeneratoreTelematicoScriveLeSchedeDelDichiarante) {
    const int h = PreparaTelematico();
    ASSERT_GE(h, 0);
    // A stale value that the run has to replace with the one of the declarant it is writing.
    ModStudi::m_sCodiceFiscaleCAF = "VECCHIOCAF000000";
    const std::string tmp = ModStudi::fnCartellaTemp() + "telestudi.tmp";
    std::ofstream(tmp) << "x";
    cTelemStudi t;
    long p = 0, q = 0, r = 0;
    EXPECT_EQ(t.CallTelematicoStudi("4", Cf, tmp, h, 2022, 9, p, q, r, 1), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty()) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 6);
    EXPECT_EQ(r, 2);
    EXPECT_FALSE(fs::exists(tmp));
    cQuadro_UPRE_VC frontespizio;
    // When the frontispiece cannot be read, 16 blanks are expected in the records. The comparison
    // below pads and cuts the code to 16, so a shorter one also matches.
    const std::string caf = frontespizio.Leggi(Cf) ? frontespizio.CodiceFiscaleCAF() : std::string(16, ' ');
    EXPECT_NE(ModStudi::m_sCodiceFiscaleCAF, "VECCHIOCAF000000");
    int scritti = 0;
    std::string b(2048, ' ');
    for (int e = isamrf(h, b.data(), 0); e == 0; e = isamrn(h, b.data(), 0)) {
        if (ldlong(b.data() + 23) <= 4) continue;
        ++scritti;
        EXPECT_EQ(b.substr(31 + 73, 16), (caf + std::string(16, ' ')).substr(0, 16));
        EXPECT_EQ(ldlong(b.data() + 27), 9);
    }
    isamcl(h);
    EXPECT_EQ(scritti, 10);
    ModStudi::m_sCodiceFiscaleCAF.clear();
}

// ---- modal window and adaptation entry ----------------------------------------------------------------

class StudiProva : public IMainGest {
public:
    void Show(std::int16_t& Mode, Variante& Param) override {
        modo = Mode;
        // The sheet arrives wrapped in the first parameter. If that holds another type the cast
        // gives null and the sheet stays null, which the test would notice.
        auto sp = std::dynamic_pointer_cast<SchedaParam>(Param[0].Riferimento());
        scheda = sp ? sp->scheda : nullptr;
        // Read while the window is being shown, because ShowModal puts the field's state back
        // before it returns.
        if (scheda) abilitato = scheda->LST()->Pannelli().Item("F01").Campi.Item("F0100101").Abilitato;
    }
    bool Execute(const std::string&) override { return true; }
    std::shared_ptr<IMainForm> frmGestione() override { return nullptr; }
    void frmGestione(std::shared_ptr<IMainForm>) override {}
    void Contenitore(std::shared_ptr<IAppContainer>) override {}
    std::string Buffer() override { return buffer; }
    void Buffer(const std::string& v) override { buffer = v; }
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return flags; }
    void Flags(std::int32_t v) override { flags = v; }
    bool IsActive() override { return false; }
    bool RequireSelection() override { return false; }
    std::int16_t modo = 0;
    cSchedaISA* scheda = nullptr;
    bool abilitato = true;
    std::string buffer;
    std::int32_t flags = 0;
};

TEST_F(Dichiarante, FinestraModale) {
    auto s = Nuova();
    EXPECT_THROW(s->ShowModal(nullptr), Errore);  // the window's class is not there
    auto studi = std::make_shared<StudiProva>();
    // The factory hands out the same instance the test holds, so what Show recorded can be
    // examined afterwards.
    suite::RegistraClasse("KelRedIsa23Lib.cStudi", [studi] { return studi; });
    s->ShowModal(nullptr);
    EXPECT_EQ(studi->modo, 1);
    EXPECT_EQ(studi->scheda, s.get());
    EXPECT_EQ(studi->flags, 19);
    EXPECT_EQ(studi->buffer.size(), 2048u);
    EXPECT_FALSE(studi->abilitato);
    // The field was disabled only for the time of the window: false inside Show, true again here.
    EXPECT_TRUE(s->LST()->Pannelli().Item("F01").Campi.Item("F0100101").Abilitato);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Dichiarante, VoceDiAdeguamento) {
    // The names have to be registered before CreaOggetto can build the objects below.
    RegistraClassi_KelRedISA23Lib();
    auto o = std::dynamic_pointer_cast<cAdeStudio>(suite::CreaOggetto("KelRedISA23Lib.cAdeStudio"));
    ASSERT_NE(o, nullptr);
    // A null declarant is refused with false and does not raise an error.
    EXPECT_FALSE(o->AdeguaStudiDichiarante(nullptr, 0));
    EXPECT_NE(std::dynamic_pointer_cast<cIsaDichiarante>(suite::CreaOggetto("KelRedISA23Lib.cIsaDichiarante")), nullptr);
}

}  // namespace
}  // namespace provaisa
