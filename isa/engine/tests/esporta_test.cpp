// The sheet as engine record file, the telematic archive lines, the file opener and the switches.
#include <sys/wait.h>
#include <unistd.h>

#include <spawn.h>

#include <chrono>

#include "ambiente_motore.h"
#include "com/registro.h"
#include "isa/engine/modisa.h"
#include "isa/engine/tracciato.h"
#include "kel32/kel32.h"

// Exercises the export of a sheet to a record file or to an archive, and the ModIsa functions for
// switches, library names and opening files. The export tests build a sheet with Nuova, call
// EsportaTracciato and read the outcome back with Righe or through the isam calls. The return
// code, the lines written and the values put back into the sheet are checked together. The file
// tests look at the messages in messaggi_ as well, since a failed opening can return null with or
// without telling the user. The variable declared here is the process environment, handed to
// posix_spawn in the last test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using provaisa::AmbienteMotore;

// Opens in binary and strips the carriage return itself, so the sizes checked by the tests count
// the record without its line ending. A file that can't be opened gives an empty list.
std::vector<std::string> Righe(const std::string& file) {
    std::vector<std::string> r;
    std::ifstream in(file, std::ios::binary);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

class Esporta : public AmbienteMotore {
protected:
    std::string File() const { return (base_ / "scheda.trc").string(); }
};

TEST_F(Esporta, UnitaDelGruppoENote) {
    auto s = Nuova();
    Record& e = s->RecordS()->Item("E");
    e.Field("B0100101").SetValue("ROMA");
    e.Field("B0200101").SetValue("MILANO");
    s->RecordS()->Item("N").Field("STUXNOTE").SetValue("riga uno\r\nriga due");
    // With this setting the export adds the R line with the notes; it is cleared straight after so
    // the rest of the test runs without it.
    suite::AmbienteImposta("KEL", "KEL");
    ASSERT_EQ(s->EsportaTracciato(File(), false), 0);
    suite::AmbienteCancella("KEL");
    const auto righe = Righe(File());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0][0], 'P');
    EXPECT_EQ(righe[1][0], 'Q');
    EXPECT_EQ(righe[2][0], 'R');
    for (const auto& r : righe) EXPECT_EQ(r.size(), 1898u);
    // The count of the compiled units, then their fields.
    const std::string conto = std::string("B0100001") + std::string(17, ' ') + "2";
    // An element is 26 characters, 8 of code and 18 of value, and the first starts at column 108.
    // The remainder check below proves that the match lies on an element boundary and not across
    // two of them.
    const size_t p = righe[1].find(conto);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ((p - 108) % 26, 0u);
    EXPECT_EQ(righe[1].substr(p + 26, 26), "B0100101ROMA              ");
    // The export also writes the count back into the sheet: two units were filled, so the field
    // holds 2.
    EXPECT_EQ(e.Field("GROUPDEF_B").Intero(), 2);
    // The precompiled-data type is always sent (3: none).
    EXPECT_NE(righe[1].find(std::string("IFU00101") + std::string(16, ' ') + "03"), std::string::npos);
    // The notes without their line breaks, in the R line and in the sheet.
    EXPECT_EQ(righe[2].substr(108, 16), "riga unoriga due");
    EXPECT_EQ(s->RecordS()->Item("N").Field("STUXNOTE").Testo(), "riga unoriga due");
}

TEST_F(Esporta, EsitiESostituzioneDelFile) {
    // A sheet that has had Init alone is refused with -99, and no file is created for it.
    cSchedaISA vuota;
    vuota.Init(4, 2022, 0, provaisa::Cf, 2022);
    EXPECT_EQ(vuota.EsportaTracciato(File(), false), -99);
    EXPECT_FALSE(fs::exists(File()));
    auto s = Nuova();
    ASSERT_EQ(s->EsportaTracciato(File(), false), 0);
    ASSERT_EQ(s->EsportaTracciato(File(), false), 0);
    EXPECT_EQ(Righe(File()).size(), 2u);  // replaced, without notes outside the in-house mode
    // Cause 3 makes the export fail and cause 7 lets it through. The final count of 5 is the 2
    // lines already there plus 3 new ones, so the refused call added nothing.
    s->CauseEsclusione(3);
    EXPECT_EQ(s->EsportaTracciato(File(), true), -99);
    s->CauseEsclusione(7);
    ASSERT_EQ(s->EsportaTracciato(File(), true), 0);
    EXPECT_EQ(Righe(File()).size(), 5u);  // added to: P, Q and the notes line
}

TEST_F(Esporta, ProgressiviDellArchivioTelematico) {
    // Each key part is offset, length and kind. They match the writes below: tax code at 0, record
    // letter at 16, longs at 17 and 23, a short at 21. Moving one means moving the other.
    DefinizioneArchivio def{2048, {IndiceIsam{{{0, 16, 0}, {16, 1, 0}, {17, 4, 2}, {21, 2, 1}, {23, 4, 2}}}}};
    ASSERT_EQ(isam::Crea(radice_ / "tele", def), 0);
    int h = isamoo("/usr/tele", "u", "m");
    ASSERT_GE(h, 0);
    // Progressives 1 and 2 are already taken for this tax code, so the export has to carry on from
    // 3.
    for (long progressivo : {1L, 2L}) {
        std::string b(2048, ' ');
        b.replace(0, 16, provaisa::Cf);
        b[16] = 'P';
        stlong(1, b.data() + 17);
        stint(0, b.data() + 21);
        stlong(progressivo, b.data() + 23);
        ASSERT_EQ(isamwa(h, b.data()), 0);
    }
    auto s = Nuova();
    ASSERT_EQ(s->EsportaTracciato(File(), true, h, 5), 0);
    std::vector<long> progressivi;
    std::string b(2048, ' ');
    for (int r = isamrf(h, b.data(), 0); r == 0; r = isamrn(h, b.data(), 0)) {
        // Skips the two records put in beforehand; what remains comes from the export.
        if (ldlong(b.data() + 23) <= 2) continue;
        progressivi.push_back(ldlong(b.data() + 23));
        EXPECT_EQ(ldlong(b.data() + 27), 5);
        // The exported line starts at offset 31 with its record letter, which is compared with
        // itself, so the check bears on the tax code behind it.
        EXPECT_EQ(b.substr(31, 17), b.substr(31, 1) + provaisa::Cf);
    }
    isamcl(h);
    EXPECT_EQ(progressivi, (std::vector<long>{3, 4, 5}));
}

// ---- ModIsa ---------------------------------------------------------------------------------------

TEST_F(Esporta, InterruttoriELibreriaDellAnno) {
    // Even with both variables set the editor mode stays off.
    suite::AmbienteImposta("ABILITAISA", "1");
    suite::AmbienteImposta("ISAEDITOR", "TRUE");
    EXPECT_FALSE(ModIsa::fnModalitaEditorISA());
    suite::AmbienteCancella("ABILITAISA");
    suite::AmbienteCancella("ISAEDITOR");
    struct Caso {
        const char* valore;
        bool sviluppo;
    };
    // Upper and lower case count the same, and a longer value that begins with the word is
    // accepted too. A null entry stands for the variable not being set.
    const Caso casi[] = {{"sviluppo", true}, {"SVILUPPO_LOCALE", true}, {"produzione", false}, {nullptr, false}};
    for (const auto& c : casi) {
        if (c.valore) suite::AmbienteImposta("SVILUPPO", c.valore);
        else suite::AmbienteCancella("SVILUPPO");
        EXPECT_EQ(ModIsa::fnAmbienteSviluppo(), c.sviluppo) << (c.valore ? c.valore : "(assente)");
    }
    EXPECT_EQ(ModIsa::fnNomeLibreriaISA(nullptr, 2022), "");
    // The library name is found through the registered class, without needing an instance: the
    // factory returns null and the name still comes back. Before the registration the result is
    // empty.
    suite::RegistraClasse("KelRedIsa22Lib.cIsaDichiarante", [] { return std::shared_ptr<Oggetto>(); });
    EXPECT_EQ(ModIsa::fnNomeLibreriaISA(nullptr, 2022), "KelRedIsa22Lib");
    suite::RimuoviClasse("KelRedIsa22Lib.cIsaDichiarante");
}

TEST_F(Esporta, AperturaDeiFile) {
    const std::string f = (base_ / "testo.txt").string();
    {
        // The mode is accepted in any of these spellings, and append creates the file when it is
        // missing. Each handle is closed before the next opening, so the second line lands after
        // the first.
        auto a = ModIsa::fnApriFile(f, "append");
        ASSERT_TRUE(a);
        a->ScriviRiga("uno");
        EXPECT_TRUE(a->Chiudi());
    }
    auto b = ModIsa::fnApriFile(f, "Append");
    b->ScriviRiga("due");
    b->Chiudi();
    EXPECT_EQ(provaisa::LeggiFile(f), "uno\r\ndue\r\n");
    // An unsupported mode gives null without a message, unlike the missing file below, which gives
    // null and a critical message.
    EXPECT_EQ(ModIsa::fnApriFile(f, "BINARY"), nullptr);
    EXPECT_TRUE(messaggi_->Testi().empty());
    const std::string manca = (base_ / "manca.txt").string();
    EXPECT_EQ(ModIsa::fnApriFile(manca, "INPUT"), nullptr);
    ASSERT_EQ(messaggi_->Testi(),
              std::vector<std::string>{"Errore 53 in apertura file: " + manca + " - Impossibile trovare il file"});
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Critico);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
}

// A file held by a running program is tried again each second until it is free.
TEST_F(Esporta, FileOccupatoRiprovato) {
    const fs::path copia = base_ / "occupato";
    // The system refuses to open a running executable for writing. Running a private copy of sleep
    // makes the file busy without touching the original.
    fs::copy_file("/bin/sleep", copia);
    fs::permissions(copia, fs::perms::owner_all);
    pid_t pid = 0;
    std::string programma = copia.string();
    std::string durata = "1.5";
    // posix_spawn wants writable, null-terminated arguments, so the strings must stay alive as
    // named variables until the call.
    char* argv[] = {programma.data(), durata.data(), nullptr};
    ASSERT_EQ(posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv, environ), 0);
    // Gives the child time to start; 0.2 s of its 1.5 s are gone when the clock begins.
    usleep(200000);
    const auto inizio = std::chrono::steady_clock::now();
    auto f = ModIsa::fnApriFile(programma, "OUTPUT");
    EXPECT_TRUE(f);
    // Held while the program runs (about 1.3 s more): opened at a later attempt, not the first.
    EXPECT_GE(std::chrono::steady_clock::now() - inizio, std::chrono::milliseconds(900));
    EXPECT_TRUE(messaggi_->Testi().empty());
    int stato = 0;
    // Collects the child so that it doesn't stay behind as a zombie.
    waitpid(pid, &stato, 0);
}

}  // namespace
