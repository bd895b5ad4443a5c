// The year adaptation as the adaptation module drives it: start, phases, steps, final markers,
// outcome, checks, the one-declarant mode.
#include <algorithm>

#include "adeg_fixture.h"

namespace prova {
namespace {

using Adeguamento = RadiceAdeguamento;

// Notes of last year's demo declarants: two free notes each (kind "1"), and notes of quadri RA,
// RB, RW (kind "4", letters "A", "B", "W") for the first three; Galli has status "6".
std::vector<std::string> CodiciNote(const std::vector<std::string>& note) {
    // Each entry is 18 characters: the 16 of the tax code at 1, the kind at 19 and the letter at
    // 2038, so a free note without a letter ends in "1 ". The indexing is unchecked, so the
    // records passed in must be at least 2039 bytes long.
    std::vector<std::string> v;
    for (const auto& n : note) v.push_back(n.substr(1, 16) + n[19] + n[2038]);
    return v;
}

// Reads a marker's four bytes as a number in the machine's own byte order. Text of another length,
// the empty one included, gives -1, which cannot be mistaken for the 0 or 1 the tests expect in a
// marker.
int32_t Contenuto(const std::string& testo) {
    int32_t v = -1;
    if (testo.size() == 4) std::memcpy(&v, testo.data(), 4);
    return v;
}

// Runs the whole adaptation once, then checks what it leaves behind: the carried notes, both
// markers, the closing message, the phases announced and the files kept or removed.
TEST_F(Adeguamento, UnaCorsaCompletaPortaLeNoteEScriveIMarcatori) {
    ASSERT_EQ(CorsaCompleta(), 0);
    // The free notes, and the notes of Rossi's land and Bianchi's building that the land and
    // buildings steps carry with their records.
    const std::vector<std::string> attese = {
        std::string(kBianchi) + "1 ", std::string(kBianchi) + "1 ", std::string(kBianchi) + "4B",
        std::string(kNeri) + "1 ",    std::string(kNeri) + "1 ",    std::string(kRossi) + "1 ",
        std::string(kRossi) + "1 ",   std::string(kRossi) + "4A",
        std::string(kVerdi) + "1 ",   std::string(kVerdi) + "1 "};
    // The vectors are compared element by element, so the order in which the archive is read
    // counts, and a note carried twice fails just like a missing one. No entry of Galli and no
    // "4W" is expected.
    EXPECT_EQ(CodiciNote(Records("/usr/diz4/annot")), attese);
    for (const char* m : {"rd4ok23", "rd4ade23"}) {
        // The length is checked apart from the content, so a failure tells a marker of the wrong
        // size from one holding the wrong number.
        EXPECT_EQ(Leggi(File740(m)).size(), 4u) << m;
        EXPECT_EQ(Contenuto(Leggi(File740(m))), 1) << m;
    }
    EXPECT_TRUE(Mostrato("Adeguamento Redditi 2022 -> Redditi PF 2023 eseguito correttamente \n"
                         " L'anno contabile selezionato è il 2022"));
    // The phase texts in the order they are announced. "Copia archivi..." appears twice on
    // purpose, once on each side of the Setup copy, and a phase added, lost or moved makes the
    // comparison fail.
    const std::vector<std::string> fasi = {"Aggiorna pers. studio...", "Cancellazione file...",
                                           "Ricostruzione archivi...", "Copia archivi...",
                                           "Copia archivi Setup", "Copia archivi...", "Cancella archivi..."};
    EXPECT_EQ(fasi_.testi, fasi);
    EXPECT_TRUE(Esiste740("rd4ade23.txt"));
    EXPECT_FALSE(Esiste740("rd4ok22"));  // an earlier year's marker, removed at the end
}

// After a finished run both checks still answer 0, and it is the start that reports the work as
// done: it returns 1, where 0 means started and -1 failed.
TEST_F(Adeguamento, UnaSecondaCorsaDaUnoENonToccaNessunFile) {
    ASSERT_EQ(CorsaCompleta(), 0);
    // Taken after the first run and before the checks, so the comparison at the end covers the two
    // checks and the request as well as the start.
    const auto prima = Fotografia();
    messaggi_->Pulisci();
    EXPECT_EQ(WfnControllaAdeguamentoUnicoAP(), 0);
    EXPECT_EQ(WfnControllaAdeguamentoUnico(), 0);
    EXPECT_EQ(WfnRequest(), 0);
    EXPECT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 1);
    EXPECT_EQ(Fotografia(), prima);
}

// The records of every archive of the 740 folder, by archive.
std::map<std::string, std::vector<std::string>> Archivi740(const fs::path& cartella) {
    std::map<std::string, std::vector<std::string>> m;
    // Every archive gets its entry before any is opened. One that cannot be opened keeps an empty
    // list, so its disappearance would still change the map.
    for (const auto& e : fs::directory_iterator(cartella))
        if (e.path().extension() == ".db") m[e.path().stem().string()] = {};
    for (auto& [nome, record] : m) {
        int h = isamoo((cartella / nome).c_str(), "r", "m");
        if (h < 0) continue;
        // The buffer takes the length of the archive at hand, since the record length differs
        // between archives. The loop copies each record out before the next read overwrites it,
        // and ends at the first nonzero result, be it the end of the archive or an error.
        std::string b(static_cast<size_t>(isam::LunghezzaRecord(h)), ' ');
        for (int rc = isamrf(h, b.data(), 0); rc == 0; rc = isamrn(h, b.data(), 0)) record.push_back(b);
        isamcl(h);
    }
    return m;
}

// A start that cannot find the new year's archives must fail before it replaces anything: the
// register, the other archives and the absence of markers are all checked after the failure.
TEST_F(Adeguamento, SenzaGliArchiviDelNuovoAnnoNonSiCambiaNulla) {
    const std::vector<std::string> anag = Records("/usr/diz4/anag4");
    // With an empty register the later comparison would hold even if the start had wiped it.
    ASSERT_FALSE(anag.empty());
    // Read once, before both cases, so the second case also shows that the first left nothing
    // changed.
    const auto archivi = Archivi740(Percorso("diz4"));
    struct Caso {
        const char* nome;
        bool cartellaVuota;
    };
    for (const Caso& c : {Caso{"cartella mancante", false}, Caso{"cartella vuota", true}}) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(Percorso("diz4/arc23"));
        // The folder has just been removed, so here it comes back without a single archive in it.
        if (c.cartellaVuota) fs::create_directories(radice_ / "diz4" / "arc23");
        messaggi_->Pulisci();
        EXPECT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), -1);
        EXPECT_TRUE(Mostrato("Si è verificato un errore nella fase di trasferimento dati RPF\n"
                             "(verificare lo spazio disponibile su disco) "));
        EXPECT_EQ(Records("/usr/diz4/anag4"), anag);
        EXPECT_EQ(Archivi740(Percorso("diz4")), archivi);
        EXPECT_FALSE(Esiste740("rd4ok23"));
        EXPECT_FALSE(Esiste740("rd4ade23"));
    }
}

TEST_F(Adeguamento, LaCopiaSostituisceGliArchiviMaNonMarcatoriReportEFileCir) {
    // The old and new copies of the three protected names differ in content, so reading the file
    // afterwards tells whether the copy passed over it. The fourth file has no counterpart in
    // arc23 and has to go.
    Scrivi(File740("rd4ok22"), "vecchio");
    Scrivi(File740("reportuvr.txt"), "report");
    Scrivi(File740("elenco.cir"), "cir");
    Scrivi(File740("vecchio.log"), "un file che il nuovo anno non ha");
    for (const char* f : {"rd4ok22", "reportuvr.txt", "elenco.cir"}) Scrivi(Percorso("diz4/arc23/" + std::string(f)), "nuovo");
    // Only the start is called, without any step, so what is checked below is the work of its copy
    // phase: the declarant archive is still empty because no step has filled it yet.
    ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
    EXPECT_EQ(Leggi(File740("rd4ok22")), "vecchio");
    EXPECT_EQ(Leggi(File740("reportuvr.txt")), "report");
    EXPECT_EQ(Leggi(File740("elenco.cir")), "cir");
    EXPECT_FALSE(Esiste740("vecchio.log"));
    EXPECT_TRUE(Records("/usr/diz4/anag4").empty());  // the new year's archive, empty
    EXPECT_FALSE(Records("/usr/diz4/tsal").empty());  // a table keeps its content
}

TEST_F(Adeguamento, UnPassoFallitoSoloSeEUltimoDaIlMessaggioDiErrori) {
    // Static, so that the lambdas below can read it without a capture. Each case sets it to the
    // number of the step that must fail.
    static int fallisci = -1;
    // A nonzero result of the routine becomes -1 from the step. These two stand in for steps 7 and
    // 23.
    adeg::Routine().fnAdeguaQuadroRC = [](const char*) { return fallisci == 7 ? 1 : 0; };
    adeg::Routine().fnAdeguaQuadroRW = [](const char*) { return fallisci == 23 ? 1 : 0; };
    // The doubled spaces and the line breaks belong to the message and must match it exactly.
    const char* bloccante = " Durante  l'adeguamento  si sono verificati \n degli  errori  bloccanti,  rilanciare   la \n procedura.";
    struct Caso {
        int passo;
        bool errore;
    };
    // With 23, step 7 gives 0 and step 23 gives -1, so the run closes with the error message. With
    // 7, the -1 comes first and the 0 of step 23 replaces it, so the run closes as successful.
    for (const Caso& c : {Caso{23, true}, Caso{7, false}}) {
        SCOPED_TRACE(c.passo);
        fallisci = c.passo;
        messaggi_->Pulisci();
        for (int passo : {7, 23}) EXPECT_EQ(WfnAdeguaQuadriRd4(passo, nullptr), passo == c.passo ? -1 : 0);
        WfnFineAdeguamento();
        EXPECT_EQ(Mostrato(bloccante), c.errore);
        EXPECT_EQ(Mostrato("eseguito correttamente"), !c.errore);
    }
}

TEST_F(Adeguamento, IPassiFuoriTabellaNonFannoNulla) {
    // Starts from a failed outcome, so the 0 found after the first call shows that a step outside
    // the table still writes its result. Steps 99 and -2 are not in the list because they have
    // work of their own.
    adeg::Ctx().esitoPasso = -1;
    for (int passo : {24, 50, -3, -1}) {
        EXPECT_EQ(WfnAdeguaQuadriRd4(passo, nullptr), 0) << passo;
        EXPECT_EQ(adeg::Ctx().esitoPasso, 0) << passo;
    }
    EXPECT_FALSE(Esiste740("rd4ok23"));
}

TEST_F(Adeguamento, IlPassoFinaleTogliIFileVecchiEScriveIMarcatori) {
    for (const char* f : {"rd4spico", "rd4ade09.txt", "RD4FAB14", "rd4ade22.TXT", "740.del"}) Scrivi(File740(f), "x");
    struct Caso {
        bool cartellaAnnoPrec;
        bool delNelSetup;
        int32_t contenuto;
    };
    // The order of the cases matters: the second removes red422 and nothing here puts it back.
    // With that folder present the markers hold 1, without it 0.
    for (const Caso& c : {Caso{true, false, 1}, Caso{false, true, 0}}) {
        SCOPED_TRACE(c.contenuto);
        if (!c.cartellaAnnoPrec) fs::remove_all(Percorso("red422"));
        if (c.delNelSetup)
            Scrivi(Percorso("diz4/arc23/740.del"), "");
        else
            fs::remove(Percorso("diz4/arc23/740.del"));
        // Removed in each pass, so the markers read below are the ones this pass wrote.
        for (const char* m : {"rd4ok23", "rd4ade23"}) fs::remove(File740(m));
        ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
        Scrivi(File740("740.del"), "x");  // the copy phase brought the new year's list, or none
        EXPECT_EQ(WfnAdeguaQuadriRd4(99, nullptr), 0);
        for (const char* f : {"rd4spico", "rd4ade09.txt", "RD4FAB14", "rd4ade22.TXT"}) EXPECT_FALSE(Esiste740(f)) << f;
        // The list survives the final step only when the new year's folder has one too, whatever
        // the content of the copy in the 740 folder.
        EXPECT_EQ(Esiste740("740.del"), c.delNelSetup);
        EXPECT_EQ(Contenuto(Leggi(File740("rd4ok23"))), c.contenuto);
        EXPECT_EQ(Contenuto(Leggi(File740("rd4ade23"))), c.contenuto);
        // Releases what this pass loaded, so the start of the next one loads its own environment.
        adeg::RilasciaAmbiente();
    }
}

TEST_F(Adeguamento, IlControlloDellAnnoPrecedenteGuidaLaRichiesta) {
    // With this marker gone none of the three accepted ones is left, and the check refuses the
    // adaptation.
    fs::remove(File740("rd4ok22"));
    EXPECT_EQ(WfnControllaAdeguamentoUnicoAP(), -1);
    EXPECT_TRUE(Mostrato(" Non sono stati riscontrati i seguenti moduli 2022: \n\n - Mod. Diduzud Aderere Rudazuv "
                         "\n\nGli archivi non sono compatibili con il nuovo modulo Redditi PF/2023"
                         "\npertanto non adeguabili. Contattare l'assistenza."));
    // The request returns 0 even after a refusal. The refusal shows in the flags: 'N' for the
    // request and no selection.
    EXPECT_EQ(WfnRequest(), 0);
    EXPECT_EQ(adeg::Ctx().flagRichiesta, 'N');
    EXPECT_EQ(adeg::Ctx().flagSelezione, '\0');
    // One marker at a time is enough. Each is removed at the end of its pass, so the next one is
    // tried alone.
    for (const char* m : {"rd4ok22", "rd4ok23", "rd4spi23"}) {
        SCOPED_TRACE(m);
        // Written empty: the check looks at the presence of the file and not at its content.
        Scrivi(File740(m), "");
        // Cleared first, so the 'S' below can only come from the request of this pass.
        adeg::Ctx().flagSelezione = '\0';
        EXPECT_EQ(WfnControllaAdeguamentoUnicoAP(), 0);
        WfnRequest();
        EXPECT_EQ(adeg::Ctx().flagSelezione, 'S');
        EXPECT_EQ(adeg::Ctx().flagRichiestaTerreni, 'N');
        fs::remove(File740(m));
    }
}

// One marker of the new year leaves the check at 0, and it takes the second to bring -1 and the
// message. Both files are empty, so presence alone decides.
TEST_F(Adeguamento, LAdeguamentoUnicoSiFermaSoloConEntrambiIMarcatori) {
    Scrivi(File740("rd4ok23"), "");
    EXPECT_EQ(WfnControllaAdeguamentoUnico(), 0);
    Scrivi(File740("RD4SPI23"), "");  // markers are found whatever their letter case
    EXPECT_EQ(WfnControllaAdeguamentoUnico(), -1);
    EXPECT_TRUE(Mostrato("La fase di adeguamento è stata eseguita."));
}

TEST_F(Adeguamento, IlDichiaranteDellAnnoPrecedenteSiTrova) {
    EXPECT_EQ(WfnCtrlAdeDich740(kRossi), 1);
    EXPECT_EQ(WfnCtrlAdeDich740("XXXXXX00X00X000X"), 0);
    // Without last year's archive the answer is 0, the same as for a declarant who is not in it.
    isam::Elimina("/usr/red422/anag4");
    EXPECT_EQ(WfnCtrlAdeDich740(kRossi), 0);
}

// Setting ADEDICH restricts the run to one declarant: the start deletes only that declarant's
// data, the steps carry only those back, and no marker of a whole adaptation is written or
// removed.
TEST_F(Adeguamento, UnSoloDichiaranteCancellaEPortaSoloISuoiDati) {
    // The demo root may hold notes of BIANCHI already (its demo note): they stay as they are.
    const auto noteBianchi = RecordsDi("/usr/diz4/annot", kBianchi).size();
    // Gives each of the two a note of kind "9", a kind absent from the expected carried notes. If
    // Rossi's survived the deletion, the final count would be 4 instead of 3, while Bianchi's must
    // still be there.
    for (const char* cf : {kRossi, kBianchi}) Metti("/usr/diz4/annot", [&] {
        std::string n(2048, ' ');
        n[0] = 'A';
        std::memcpy(n.data() + 1, cf, 16);
        n[19] = '9';
        stint(1, n.data() + 2036);
        return n;
    }());
    // Must be set before the start, which then announces a single phase instead of the seven of a
    // whole run.
    suite::AmbienteImposta("ADEDICH", kRossi);
    ASSERT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), 0);
    EXPECT_EQ(fasi_.testi, std::vector<std::string>{"Cancellazione dati dichiarante..."});
    EXPECT_TRUE(RecordsDi("/usr/diz4/annot", kRossi).empty());
    EXPECT_EQ(RecordsDi("/usr/diz4/annot", kBianchi).size(), noteBianchi + 1);
    EXPECT_EQ(RecordsDi("/usr/diz4/anag4", kRossi).size(), 1u);  // the register keeps the declarant
    ASSERT_EQ(WfnApriFileMessaggio(), 0);
    EXPECT_TRUE(Esiste740("ADEDICH.TXT"));
    EXPECT_FALSE(Esiste740("rd4ade23.txt"));
    // Runs every step of the table, 0 to 23, as a whole run would. The steps with nothing to do
    // for a single declarant must still answer 0.
    for (int passo = 0; passo <= 23; ++passo) EXPECT_EQ(WfnAdeguaQuadriRd4(passo, nullptr), 0) << passo;
    EXPECT_EQ(WfnAdeguaQuadriRd4(99, nullptr), 0);
    EXPECT_EQ(RecordsDi("/usr/diz4/annot", kRossi).size(), 3u);  // two free notes and his land's
    EXPECT_EQ(RecordsDi("/usr/diz4/annot", kBianchi).size(), noteBianchi + 1);
    EXPECT_FALSE(Esiste740("rd4ok23"));
    EXPECT_FALSE(Esiste740("rd4ade23"));
    EXPECT_TRUE(Esiste740("rd4ok22"));  // nor are old markers removed
}

TEST_F(Adeguamento, IlMessaggioDelFileNonCreatoNeDiceIlPercorso) {
    // The folder makes it impossible to create a file of that name. The message joins the rest of
    // the path to the root with backslashes, whatever separator the root itself uses.
    fs::create_directories(File740("rd4ade23.txt"));  // a folder in its place
    EXPECT_EQ(WfnApriFileMessaggio(), -1);
    EXPECT_TRUE(Mostrato("Errore nella creazione del file " + radice_.string() + "\\diz4\\rd4ade23.txt"));
}

TEST_F(Adeguamento, LAmbienteCheNonSiCaricaFermaLInizio) {
    // Placed beside the root and not inside it, so the broken descriptor is no part of the adapted
    // data.
    const fs::path cartella = radice_.parent_path() / "descrittori_guasti";
    Scrivi(cartella / "rd4adegu.x", "DESCRITTORE RD4ADEGU\nLAYOUT x\n");
    Pds::ImpostaCartellaDescrittori(cartella);
    // The start must fail while loading its environment, before the first phase that changes
    // files, so the picture taken here has to match the one at the end.
    const auto prima = Fotografia();
    EXPECT_EQ(WfnInizioAdeguamento(&fasi_, &dichiarante_, &lista_), -1);
    EXPECT_TRUE(Mostrato("Errore in WInitRtools - 740"));
    EXPECT_EQ(Fotografia(), prima);
}

}  // namespace
}  // namespace prova
