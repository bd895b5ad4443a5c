// The sheet archive: element numbers, saving in chunks, reading from the archive folders, the
// conversion between layout versions and the deletion of a sheet.
#include "isam/isam.h"
#include "ambiente_isa.h"

namespace provaisa {
namespace {

using Archivio = AmbienteIsa;

std::string Ripeti(char c, size_t n) { return std::string(n, c); }

// The length of the record's text without its trailing blanks (what a save stores in chunks).
size_t scheda_lunghezza(const Record& r) {
    const std::string& b = r.buffer();
    // Scans from the end, so blanks inside the text still count; a record of nothing but blanks
    // gives 0.
    size_t n = b.size();
    while (n > 0 && b[n - 1] == ' ') --n;
    return n;
}

// A group is one tax code with one procedure. The gap left at 2 is not filled: with 1 and 3 stored
// the next number is 4.
TEST_F(Archivio, ANewSheetTakesTheNumberAfterTheHighestOfItsGroup) {
    // Sheets 1 and 3 of the declarant, procedure 4; sheets of another declarant and procedure.
    for (std::int16_t n : {1, 3}) ASSERT_TRUE(Nuova()->Save(std::nullopt, std::nullopt, -1, -1, n));
    // These two are decoys with higher numbers: ignoring the procedure would give 8 instead of 4,
    // ignoring the tax code would give 10.
    ASSERT_TRUE(Nuova("AG01U", 5, "471110", Cf, 5)->Save(std::nullopt, std::nullopt, -1, -1, 7));
    ASSERT_TRUE(Nuova("AG01U", 2, "471110", "AAAAAA00A00A000A")->Save(std::nullopt, std::nullopt, -1, -1, 9));
    auto s = Nuova();
    ASSERT_TRUE(s->Save());
    EXPECT_EQ(s->NumeroElemento(), 4);
    // ImVar tells a stored sheet from a new one: 1 after this save, while tests below find 0 after
    // a failed read or a cancelled save.
    EXPECT_EQ(s->ImVar(), 1);
    EXPECT_EQ(Tipi(Cf, 4).count("G1"), 1u);
    // The first sheet of a declarant is 1; the procedure 5 group goes on from its own 7.
    auto primo = Nuova("AG01U", 2, "471110", "ZZZZZZ99Z99Z999Z");
    // This tax code sorts after the ones already stored, so numbering must notice that the records
    // before it are another declarant's and start from 1.
    ASSERT_TRUE(primo->Save());
    EXPECT_EQ(primo->NumeroElemento(), 1);
    auto cinque = Nuova("AG01U", 5, "471110", Cf, 5);
    ASSERT_TRUE(cinque->Save());
    EXPECT_EQ(cinque->NumeroElemento(), 8);
}

TEST_F(Archivio, TheGroupBeforeTheProbeIsFoundWhateverRecordFollowsIt) {
    // The last general records of the archive belong to this group: what follows the probe is a
    // record of another type of a lower tax code and procedure.
    ASSERT_TRUE(Nuova("AG01U", 2, "471110", "AAAAAA00A00A000A", 4)->Save(std::nullopt, std::nullopt, -1, -1, 1));
    for (std::int16_t n : {1, 2}) ASSERT_TRUE(Nuova("AG01U", 5, "471110", Cf, 5)->Save(std::nullopt, std::nullopt, -1, -1, n));
    auto s = Nuova("AG01U", 5, "471110", Cf, 5);
    // Called on its own, without a save, so the number comes purely from the search: 1 and 2 are
    // stored, the answer is 3.
    s->AssegnaNumeroElemento();
    EXPECT_EQ(s->NumeroElemento(), 3);
}

TEST_F(Archivio, TwoStationsWithTheSameNumberDoNotOverwriteEachOther) {
    auto a = Nuova();
    auto b = Nuova();
    // The mark 222 goes on the second sheet alone, so that reading both back shows which content
    // ended under which number.
    b->SetFieldValue("E", "A0100101", Variante(222));
    // Both sheets ask before either is stored. The assignment reserves nothing in the archive, so
    // both get 1 and the clash comes out at the save.
    a->AssegnaNumeroElemento();
    b->AssegnaNumeroElemento();
    EXPECT_EQ(a->NumeroElemento(), 1);
    EXPECT_EQ(b->NumeroElemento(), 1);
    ASSERT_TRUE(a->Save());
    // Number 1 is taken by now. A number the sheet found for itself may move on, so this save
    // succeeds under 2 and leaves the first sheet as it was.
    ASSERT_TRUE(b->Save());
    EXPECT_EQ(b->NumeroElemento(), 2);
    auto uno = Letta(1);
    auto due = Letta(2);
    EXPECT_TRUE(uno->RecordS()->Item("E").Field("A0100101").IsEmpty());
    EXPECT_EQ(due->RecordS()->Item("E").Field("A0100101").Intero(), 222);
    // A number given by the caller that is taken is refused, not written over.
    auto c = Nuova();
    EXPECT_FALSE(c->Save(std::nullopt, std::nullopt, -1, -1, 1));
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    // The text names the record type whose write was refused, followed by the archive's error
    // code; the title is the one the fixture puts in ModStudi::g_sTitoloISA.
    EXPECT_EQ(messaggi_->Mostrati().back().testo, "SCRITTURA Record G1:100\r\n");
    EXPECT_EQ(messaggi_->Mostrati().back().titolo, "ISA 2023");
}

TEST_F(Archivio, ANumberAlreadyOnTheSheetStays) {
    auto s = Nuova();
    s->NumeroElemento(2);
    // The number passed to Save counts for a sheet that has none yet. This one already carries 2,
    // so 5 is ignored and no record appears under it.
    ASSERT_TRUE(s->Save(std::nullopt, std::nullopt, -1, -1, 5));
    EXPECT_EQ(Tipi(Cf, 2).count("G1"), 1u);
    EXPECT_TRUE(Tipi(Cf, 5).empty());
    s->AssegnaNumeroElemento();  // stored: nothing changes
    EXPECT_EQ(s->NumeroElemento(), 2);
}

TEST_F(Archivio, SaveWithAnotherProcedureKeepsTheSheetsOwn) {
    auto s = Nuova();
    // The first argument of Save ends up in STUPROCEDURA of the general record: the sheet was made
    // with procedure 4 and the field reads 5 afterwards.
    ASSERT_TRUE(s->Save(std::string("5")));
    EXPECT_EQ(s->RecordS()->Item("G").Field("STUPROCEDURA").Testo(), "5");
    s->ClearAll();
    cSchedaISA t;
    t.Init(4, 2022, 0, Cf, 2022);
    EXPECT_EQ(t.Procedura(), 4);
}

TEST_F(Archivio, ALongSpecificRecordIsStoredInChunksAndReadBackFieldForField) {
    auto s = Nuova();
    Record& e = s->RecordS()->Item("E");
    // The specific data end at character 5000: chunks E1 (2048), E2 (1998) and E3.
    e.Field("A0100101").SetValue(12);
    e.Field("B0100101").SetValue("Comune uno");
    e.Field("D0100201").SetValue(33.25);
    // E1 holds characters 0 to 2047 and E2 the next 1998, up to 4045. A text of 5000 characters
    // therefore leaves 954 for E3.
    const int fine = 5000;
    ::Field& ultimo = e.Field("D0200501");
    // The two checks make sure that position 5000 falls inside this field. Filling it with 5000 -
    // Start() characters then puts the last non-blank at index 4999; if the layout moves the
    // field, the test stops here.
    ASSERT_LT(ultimo.Start(), fine);
    ASSERT_GT(ultimo.Start() + ultimo.Length(), fine);
    e.Field("D0200201").SetValue(Ripeti('x', 1000));
    ultimo.SetValue(Ripeti('y', static_cast<size_t>(fine - ultimo.Start())));
    // A copy, not a reference: the save writes the key area into the same record, and the
    // comparison needs the text as it was typed.
    const std::string scritto = e.buffer();
    ASSERT_TRUE(s->Save());
    const auto t = Tipi(Cf, 1);
    for (const char* k : {"G1", "E1", "E2", "E3", "C1", "N1", "EC"}) EXPECT_EQ(t.count(k), 1u) << k;
    // The record's blank tail beyond the text gets no chunk, however long the layout is.
    EXPECT_EQ(t.count("E4"), 0u);

    bool esito = false;
    auto r = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativo, &esito);
    ASSERT_TRUE(esito);
    Record& l = r->RecordS()->Item("E");
    EXPECT_EQ(l.buffer().substr(50), scritto.substr(50));  // the key area is the one the save gave
    // Compares the raw text of each field, so that blanks and number formatting must survive too,
    // and a difference is reported with the field's name.
    for (int i = 0; i < e.Fields().Count(); ++i)
        EXPECT_EQ(l.Fields().Item(i).RawValue(), e.Fields().Item(i).RawValue()) << e.Fields().Item(i).Name();
    // Filling the fields from the archive must not count as an edit by the user.
    EXPECT_FALSE(r->SomeThingChanged());
    EXPECT_EQ(r->ImVar(), 1);

    // Shortened and saved: E3 goes, and the values cleared do not come back.
    l.Field("D0200501").SetValue("");
    // The long value in D0200201 now ends the text, and it lies within the first two chunks. A
    // leftover E3 would be joined to the text again at the next read.
    ASSERT_TRUE(r->Save());
    const auto u = Tipi(Cf, 1);
    EXPECT_EQ(u.count("E1"), 1u);
    EXPECT_EQ(u.count("E2"), 1u);
    EXPECT_EQ(u.count("E3"), 0u);
    auto di_nuovo = Letta(1);
    EXPECT_TRUE(di_nuovo->RecordS()->Item("E").Field("D0200501").IsEmpty());
    EXPECT_EQ(di_nuovo->RecordS()->Item("E").Field("D0200201").Testo(), Ripeti('x', 1000));
    EXPECT_EQ(di_nuovo->RecordS()->Item("E").Field("B0100101").Testo(), "Comune uno");
}

TEST_F(Archivio, TheChunksBreakAtTheArchiveRecordSizes) {
    struct Caso {
        size_t lunghezza;  // of the trimmed "E" text
        std::vector<std::string> pezzi;
    };
    // The cases sit on both sides of each break: 2048 characters fill E1 exactly and 2049 need E2
    // for a single one; 4046 fill E1 and E2, and 4047 open E3.
    const Caso casi[] = {{2048, {"E1"}}, {2049, {"E1", "E2"}}, {2048 + 1998, {"E1", "E2"}}, {2048 + 1998 + 1, {"E1", "E2", "E3"}}};
    // Each case is stored under its own number, 1 to 4, so the chunks counted for one cannot come
    // from another.
    std::int16_t n = 0;
    for (const auto& c : casi) {
        auto s = Nuova();
        Record& e = s->RecordS()->Item("E");
        // Fill every text field up to the wanted length with "x".
        std::string b = e.buffer();
        for (int i = 0; i < e.Fields().Count(); ++i) {
            ::Field& f = e.Fields().Item(i);
            // Number fields are left alone because "x" is no value for them, and the first 50
            // characters because they are the key area.
            if (f.Tipo() != TipoTesto || f.Start() < 50 || f.Name() == "AUTOFILLER") continue;
            for (int k = f.Start(); k < f.Start() + f.Length() && static_cast<size_t>(k) < c.lunghezza; ++k) b[static_cast<size_t>(k)] = 'x';
        }
        // Position lunghezza - 1 may fall in a field the loop skipped, so it is set directly;
        // without it the trimmed text could end earlier than the case wants.
        b[c.lunghezza - 1] = 'x';
        e.setBuffer(b);
        // Checks the premise before saving: a value already present beyond the wanted length would
        // make the text longer and the expected chunks wrong.
        ASSERT_EQ(scheda_lunghezza(e), c.lunghezza);
        ASSERT_TRUE(s->Save(std::nullopt, std::nullopt, -1, -1, ++n));
        std::vector<std::string> visti;
        // The digit test leaves out "EC", which also begins with "E" but is a record of its own.
        // The multiset is sorted, so the chunks come out in the order of the expected list.
        for (const auto& t : Tipi(Cf, n))
            if (t[0] == 'E' && std::isdigit(static_cast<unsigned char>(t[1]))) visti.push_back(t);
        EXPECT_EQ(visti, c.pezzi) << c.lunghezza;
    }
}

TEST_F(Archivio, ReadFindsTheArchiveOfEachSource) {
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    const std::string r = radice_.string();
    // The three sources differ in the folder put between the data root and STUDI/2022/isa: none
    // for the current return, the copy's folder, and the simulation's folder inside the copy.
    EXPECT_EQ(s.ArchivioLettura(cSchedaISA::rfDichiarativo), r + "/STUDI/2022/isa");
    EXPECT_EQ(s.ArchivioLettura(cSchedaISA::rfcopia), r + "/Redditi/DDRR23/STUDI/2022/isa");
    EXPECT_EQ(s.ArchivioLettura(cSchedaISA::rfSimulazioneDiCopia), r + "/Redditi/DDRR23/REDDITI/SIM01/STUDI/2022/isa");
    // With no source set there is no folder at all, just the bare archive name.
    EXPECT_EQ(s.ArchivioLettura(cSchedaISA::rfNotSet), "isa");

    // A sheet kept in the copy's archive is read from there.
    auto n = Nuova();
    n->SetFieldValue("E", "A0100101", Variante(77));
    ASSERT_TRUE(n->Save());
    // The resolver returns the archive's path without its extension, which is why ".db" is added
    // wherever the file itself is touched.
    auto da = suite::RisolviArchivio(r + "/STUDI/2022/isa", suite::ModoNome::Semplice);
    auto a = suite::RisolviArchivio(r + "/Redditi/DDRR23/STUDI/2022/isa", suite::ModoNome::Semplice);
    ASSERT_TRUE(da && a);
    // A rename does not make missing folders, so the copy's folder has to exist first.
    std::filesystem::create_directories(a->parent_path());
    ASSERT_EQ(isam::RilasciaFile(*da), 0);  // its log goes into the file before the move
    std::filesystem::rename(da->string() + ".db", a->string() + ".db");
    bool esito = false;
    auto copia = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfcopia, &esito);
    EXPECT_TRUE(esito);
    EXPECT_EQ(copia->RecordS()->Item("E").Field("A0100101").Intero(), 77);
    // The current archive has no sheet any more: nothing is found there, and nothing is shown.
    auto corrente = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativo, &esito);
    // The previous read left esito true, so this also shows that a failed read reports false.
    EXPECT_FALSE(esito);
    EXPECT_EQ(corrente->ImVar(), 0);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Archivio, AReadFromTheSimulationFallsBackOnTheArchiveFolderSetting) {
    auto n = Nuova();
    n->SetFieldValue("E", "A0100101", Variante(55));
    n->SetFieldValue("C", "IIISAAFF", Variante("8,1"));
    // The result and the calculated flag are stored on purpose, so that their absence after the
    // read is the work of the read and not of an empty sheet.
    n->SchedaCalcolata(true);
    ASSERT_TRUE(n->Save());
    // The sheet exists only under the folder of PathArc.
    auto da = suite::RisolviArchivio(radice_.string() + "/STUDI/2022/isa", suite::ModoNome::Semplice);
    auto a = suite::RisolviArchivio(radice_.string() + "/archivio/STUDI/2022/isa", suite::ModoNome::Semplice);
    std::filesystem::create_directories(a->parent_path());
    ASSERT_EQ(isam::RilasciaFile(*da), 0);  // its log goes into the file before the move
    std::filesystem::rename(da->string() + ".db", a->string() + ".db");
    // PathArc holds the root only; STUDI/2022/isa is looked for beneath it, which is where the
    // file was just moved.
    Utilita::Istanza().SalvaImpostazione("General", "PathArc", (radice_ / "archivio").string());
    bool esito = false;
    auto s = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativoDaSimulazione, &esito);
    EXPECT_TRUE(esito);
    EXPECT_EQ(s->RecordS()->Item("E").Field("A0100101").Intero(), 55);
    // From this source the entered data come over but the results do not: "E" keeps 55, while the
    // "C" value and the calculated flag are gone.
    EXPECT_TRUE(s->RecordS()->Item("C").Field("IIISAAFF").IsEmpty());
    EXPECT_FALSE(s->SchedaCalcolata());
}

TEST_F(Archivio, AMissingPartMakesTheReadFailWithWhatWasFound) {
    auto n = Nuova();
    n->SetFieldValue("E", "A0100101", Variante(9));
    ASSERT_TRUE(n->Save());
    // Opened for update, unlike the fixture's helpers that open for reading, because a record is
    // deleted below.
    int h = isamoo((radice_ / "STUDI" / "2022" / "isa").string().c_str(), "u", "m");
    std::string k(2048, ' ');
    // Builds the key by hand: type at 0, tax code at 2, year at 18, element number at 20, a zero
    // at 22 and the procedure as a character at 26. The characters not set stay blank.
    k.replace(0, 2, "N1");
    k.replace(2, 16, Cf);
    stint(2022, k.data() + 18);
    stint(1, k.data() + 20);
    stint(0, k.data() + 22);
    k[26] = '4';
    ASSERT_EQ(isamrk(h, k.data(), 0), 0);
    ASSERT_EQ(isamdr(h, k.data()), 0);
    isamcl(h);
    // Starts true so that the check below proves the read set it to false.
    bool esito = true;
    auto s = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativo, &esito);
    EXPECT_FALSE(esito);
    // A partial read leaves the sheet as not stored, yet the parts that were found stay in the
    // object: "E" still has its 9.
    EXPECT_EQ(s->ImVar(), 0);
    EXPECT_EQ(s->RecordS()->Item("E").Field("A0100101").Intero(), 9);
}

TEST_F(Archivio, ASheetCarriedFromTheSimulationLosesItsResultsAtItsFirstRead) {
    auto n = Nuova();
    n->SetFieldValue("C", "IIISAAFF", Variante("8"));
    n->SetFieldValue("EC", "F0100101", Variante(1000));
    n->SetFieldValue("N", "STUXNOTE", Variante("nota"));
    // This flag is what sets off the clearing at the read. Sheets stored without it, as in the
    // conversion test below, keep their results, notes and accounting elements.
    n->SetFieldValue("G", "STDRIPORTODASIM", Variante("1"));
    ASSERT_TRUE(n->Save());
    auto s = Letta(1);
    EXPECT_TRUE(s->RecordS()->Item("C").Field("IIISAAFF").IsEmpty());
    EXPECT_TRUE(s->RecordS()->Item("EC").Field("F0100101").IsEmpty());
    EXPECT_EQ(s->RecordS()->Item("N").Field("STUXNOTE").Testo(), "");
    EXPECT_EQ(s->RecordS()->Item("G").Field("STDRIPORTODASIM").Testo(), "");
    EXPECT_EQ(s->RecordS()->Item("C").buffer().substr(0, 2), "C1");  // the key stays
    // The archive keeps the stored values until the sheet is saved.
    auto t = Letta(1);
    EXPECT_EQ(t->RecordS()->Item("G").Field("STDRIPORTODASIM").Testo(), "");
}

// A sheet stored with the layout version `versione` (the work folder laid out as that version).
void SalvaConVersione(AmbienteIsa& a, const std::filesystem::path& lavoro, int versione) {
    // Sets the current layout and list aside, puts those of the older version in their place,
    // saves a sheet with them and then puts the current ones back. The layout comes from V2
    // whatever number is asked for.
    const auto attuale = lavoro / "AG01U.x", salvato = lavoro / "AG01U.x.attuale";
    const auto lst = lavoro / "AG01U.lst", lstSalvato = lavoro / "AG01U.lst.attuale";
    std::filesystem::copy_file(attuale, salvato);
    std::filesystem::copy_file(lst, lstSalvato);
    std::filesystem::copy_file(lavoro / "V2" / "AG01U.x", attuale, std::filesystem::copy_options::overwrite_existing);
    {
        // Replaces the version line where it matches "Versione = 3" exactly and copies the others.
        // The stream is closed by the end of the block, before the list is read again.
        std::ifstream in(lstSalvato);
        std::ofstream out(lst, std::ios::trunc);
        std::string r;
        while (std::getline(in, r)) out << (r == "Versione = 3" ? "Versione = " + std::to_string(versione) : r) << "\n";
    }
    // Must be loaded while the older files are in place, since the layout and the version stored
    // with the sheet come from them.
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    ASSERT_TRUE(s.CaricaScheda("471110", "AG01U", 2, true));
    Record& e = s.RecordS()->Item("E");
    e.Field("A0100101").SetValue(40);
    e.Field("D0100101").SetValue(1500);
    e.Field("D0100501").SetValue(99);  // a field the current version dropped
    s.SetFieldValue("C", "IIISAAFF", Variante("6,5"));
    s.SetFieldValue("N", "STUXNOTE", Variante("note della scheda"));
    s.SetFieldValue("EC", "F0100101", Variante(2500));
    ASSERT_TRUE(s.Save());
    // Confirms that the replacement above took hold; if the current list had another version
    // number, the sheet would be stored with the wrong one.
    ASSERT_EQ(s.RecordS()->Item("G").Field("VERSIONELST").Intero(), versione);
    // The rename overwrites the older file with the one set aside, so the next load finds a sheet
    // older than its layout.
    std::filesystem::rename(salvato, attuale);
    std::filesystem::rename(lstSalvato, lst);
}

TEST_F(Archivio, ASheetOfThePreviousVersionIsConvertedByName) {
    // Stored as 2 and read under 3: a single step, for which the folder V2 supplies the old
    // layout.
    SalvaConVersione(*this, lavoro_, 2);
    bool esito = false;
    auto s = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativo, &esito);
    EXPECT_TRUE(esito);
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    Record& e = s->RecordS()->Item("E");
    EXPECT_EQ(e.Field("A0100101").Intero(), 40);
    EXPECT_EQ(e.Field("D0100101").Intero(), 1500);
    EXPECT_TRUE(e.Field("D0100401").IsEmpty());  // new in the current version
    // A field missing from the layout is looked up with Trova, which answers nullptr; its stored
    // 99 has nowhere to go and is dropped.
    EXPECT_EQ(e.Fields().Trova("D0100501"), nullptr);
    EXPECT_EQ(s->RecordS()->Item("C").Field("IIISAAFF").Testo(), "6,5");
    // Notes and accounting elements come along too.
    EXPECT_EQ(s->RecordS()->Item("N").Field("STUXNOTE").Testo(), "note della scheda");
    EXPECT_EQ(s->RecordS()->Item("EC").Field("F0100101").Intero(), 2500);
    // Saved again, the sheet carries the current version.
    ASSERT_TRUE(s->Save());
    // The conversion happens in memory; it is this save that writes the new version, so the read
    // after it needs no conversion.
    EXPECT_EQ(s->RecordS()->Item("G").Field("VERSIONELST").Intero(), 3);
    auto t = Letta(1);
    EXPECT_EQ(t->RecordS()->Item("EC").Field("F0100101").Intero(), 2500);
    EXPECT_EQ(t->RecordS()->Item("E").Field("D0100101").Intero(), 1500);
}

TEST_F(Archivio, AMissingVersionFolderIsShownOnceAndTheSheetIsNotSavedOverTheStoredOne) {
    // Stored with version 1; the folder V1 is there, V2 is not.
    std::filesystem::create_directories(lavoro_ / "V1");
    std::filesystem::copy_file(lavoro_ / "V2" / "AG01U.x", lavoro_ / "V1" / "AG01U.x");
    // The order matters: the helper takes its layout from V2, so that folder can be removed only
    // afterwards. V1 was given the same layout, so it matches what gets stored.
    SalvaConVersione(*this, lavoro_, 1);
    std::filesystem::remove_all(lavoro_ / "V2");
    const std::string archivio = Immagine();
    bool esito = false;
    auto s = Letta(1, "AG01U", 2, "471110", Cf, 4, cSchedaISA::rfDichiarativo, &esito);
    // The read still reports success here. The signs of the failed conversion are the message and
    // the empty "E" and "C" records, while the notes are kept.
    EXPECT_TRUE(esito);
    const std::string atteso =
        "La versione salvata della scheda ISA (versione 'V1') Differisce dalla versione corrente delle specifiche "
        "(versione 'V3') ma la cartella 'V2' non è presente.\r\nImpossibile aggiornare la scheda automaticamente, si "
        "consiglia pertanto di evitare il salvataggio dei dati in questa condizione e di contattare l'assistenza.";
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, atteso);
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "ATTENZIONE!!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    EXPECT_TRUE(s->RecordS()->Item("E").Field("A0100101").IsEmpty());
    EXPECT_TRUE(s->RecordS()->Item("C").Field("IIISAAFF").IsEmpty());
    EXPECT_EQ(s->RecordS()->Item("N").Field("STUXNOTE").Testo(), "note della scheda");
    // A save writes nothing and repeats the advice.
    bool prima = false;
    // The refusal comes before the event, so a handler of PrimaSalvataggio is not told of a save
    // that will not take place.
    s->PrimaSalvataggio.Collega([&](bool&) { prima = true; });
    EXPECT_FALSE(s->Save());
    EXPECT_FALSE(prima);
    ASSERT_EQ(messaggi_->Mostrati().size(), 2u);
    EXPECT_EQ(messaggi_->Mostrati()[1].testo, atteso);
    // Compares the whole archive byte for byte with its image from before the read, so a change to
    // another record would show as well.
    EXPECT_EQ(Immagine(), archivio);
}

TEST_F(Archivio, SaveOnAClosedReturnOrCancelledWritesNothing) {
    auto s = Nuova();
    int eventi = 0;
    s->PrimaSalvataggio.Collega([&](bool&) { ++eventi; });
    s->DopoSalvataggio.Collega([&] { ++eventi; });
    s->DichiarazioneChiusa(true);
    // On a closed return Save answers true although it writes nothing and raises neither event:
    // callers cannot take true as proof that the sheet was stored.
    EXPECT_TRUE(s->Save());
    EXPECT_EQ(eventi, 0);
    EXPECT_TRUE(Tipi(Cf, 1).empty());
    s->DichiarazioneChiusa(false);
    auto t = Nuova();
    bool dopo = false;
    // A handler that cancels gives the other outcome: false, no DopoSalvataggio, and a sheet that
    // still counts as not stored.
    t->PrimaSalvataggio.Collega([](bool& Cancel) { Cancel = true; });
    t->DopoSalvataggio.Collega([&] { dopo = true; });
    EXPECT_FALSE(t->Save());
    EXPECT_FALSE(dopo);
    EXPECT_TRUE(Tipi(Cf, 1).empty());
    EXPECT_EQ(t->ImVar(), 0);
}

TEST_F(Archivio, AnErrorInsideAReadLeavesTheHandlersWorking) {
    ASSERT_TRUE(Nuova()->Save());
    cSchedaISA s;
    s.Init(4, 2022, 0, Cf, 2022);
    ASSERT_TRUE(s.CaricaScheda("471110", "AG01U", 2, true));
    // The exception is thrown in the read's last phase, after the records are filled, and it must
    // reach the caller unchanged.
    s.DopoLettura.Collega([] { throw Errore(999, "guasto"); });
    EXPECT_THROW(s.Read(1), Errore);
    std::vector<std::string> viste;
    s.FieldChange.Collega([&](const std::string& t, const std::string& m) { viste.push_back(t + "." + m); });
    // If the interrupted read had left change notices switched off, this edit would go unseen and
    // viste would stay empty.
    s.RecordS()->Item("G").Field("STUCODATT").SetValue("471120");
    ASSERT_EQ(viste.size(), 1u);
    EXPECT_EQ(viste[0], "G.STUCODATT");
    EXPECT_TRUE(s.SomeThingChanged());
}

TEST_F(Archivio, DeleteWithoutNotesPutsEverythingBack) {
    auto n = Nuova();
    ASSERT_TRUE(n->Save());
    int h = isamoo((radice_ / "STUDI" / "2022" / "isa").string().c_str(), "u", "m");
    // The parts of a sheet share the same key after the type, so the general record's first 2048
    // characters with "N1" in front address its notes.
    std::string k = n->RecordS()->Item("G").buffer().substr(0, 2048);
    k.replace(0, 2, "N1");
    ASSERT_EQ(isamdr(h, k.data()), 0);
    isamcl(h);
    // Taken after the notes are removed: this is the state the failed deletion has to restore.
    const auto prima = Tipi(Cf, 1);
    auto s = Letta(1);
    EXPECT_EQ(s->ImVar(), 0);  // the read failed for the missing notes
    // A stored sheet (here the one just saved) whose notes are gone.
    EXPECT_FALSE(n->Delete());
    EXPECT_FALSE(n->Deleted());
    EXPECT_EQ(Tipi(Cf, 1), prima);
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    const auto& m = messaggi_->Mostrati().back();
    EXPECT_EQ(m.testo, "RECORD N - CANCELLAZIONE: 141\r\n");
    EXPECT_EQ(m.titolo, "ATTENZIONE!!!");
    EXPECT_EQ(m.icona, suite::Icona::Critico);
}

TEST_F(Archivio, DeleteRemovesTheChainUpToItsFirstMissingChunkAndTheResultFiles) {
    auto n = Nuova();
    n->SetFieldValue("G", "STUCALCFILENAME", Variante("ABCDEF80A01Z404X_1_471110_AG01U_2023"));
    ASSERT_TRUE(n->Save());  // a sparse sheet: "E" is three archive records long, its text one
    // With no E2 stored, the deletion has to take the first missing chunk as the end of the chain
    // and not as an error.
    EXPECT_EQ(Tipi(Cf, 1).count("E2"), 0u);
    const auto calcolo = radice_ / "studi" / "2022" / "Calcolo";
    std::filesystem::create_directories(calcolo);
    // Both files bear the name kept in STUCALCFILENAME. The third one, altro.calc, shows that the
    // rest of the folder is left alone.
    for (const char* e : {".calc", ".xml"}) std::ofstream(calcolo / ("ABCDEF80A01Z404X_1_471110_AG01U_2023" + std::string(e))) << "x";
    std::ofstream(calcolo / "altro.calc") << "x";
    int prima = 0, dopo = 0;
    n->PrimaCancellazione.Collega([&](bool&) { ++prima; });
    n->DopoCancellazione.Collega([&] { ++dopo; });
    EXPECT_TRUE(n->Delete());
    EXPECT_TRUE(n->Deleted());
    EXPECT_TRUE(Tipi(Cf, 1).empty());
    EXPECT_EQ(prima, 1);
    EXPECT_EQ(dopo, 1);
    EXPECT_FALSE(std::filesystem::exists(calcolo / "ABCDEF80A01Z404X_1_471110_AG01U_2023.calc"));
    EXPECT_FALSE(std::filesystem::exists(calcolo / "ABCDEF80A01Z404X_1_471110_AG01U_2023.xml"));
    EXPECT_TRUE(std::filesystem::exists(calcolo / "altro.calc"));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
}

TEST_F(Archivio, AResultNameThatLeavesItsFolderDeletesNothingOutside) {
    auto n = Nuova();
    n->SetFieldValue("G", "STUCALCFILENAME", Variante("../../fuori"));
    ASSERT_TRUE(n->Save());
    // Taken from studi/2022/Calcolo, "../../fuori" climbs to studi, so this is the very file an
    // unchecked name would reach.
    std::ofstream(radice_ / "studi" / "fuori.calc") << "x";
    // The unusable name does not stop the deletion of the sheet itself, which still reports
    // success.
    EXPECT_TRUE(n->Delete());
    EXPECT_TRUE(std::filesystem::exists(radice_ / "studi" / "fuori.calc"));
}

TEST_F(Archivio, DeleteOfANeverStoredSheetOrCancelled) {
    auto n = Nuova();
    bool evento = false;
    n->PrimaCancellazione.Collega([&](bool&) { evento = true; });
    // With nothing stored there is nothing to cancel: the sheet is marked deleted at once, without
    // the event.
    EXPECT_TRUE(n->Delete());
    EXPECT_TRUE(n->Deleted());
    EXPECT_FALSE(evento);
    auto s = Nuova();
    ASSERT_TRUE(s->Save());
    s->PrimaCancellazione.Collega([](bool& Cancel) { Cancel = true; });
    // Cancelling leaves both sides untouched: the object is not marked deleted and its records
    // stay in the archive.
    EXPECT_FALSE(s->Delete());
    EXPECT_FALSE(s->Deleted());
    EXPECT_EQ(Tipi(Cf, 1).count("G1"), 1u);
}

TEST_F(Archivio, DeleteOnAnArchiveThatDoesNotOpenIsAFailure) {
    auto n = Nuova();
    ASSERT_TRUE(n->Save());
    auto p = suite::RisolviArchivio(radice_.string() + "/STUDI/2022/isa", suite::ModoNome::Semplice);
    // Removes the file after the save, so the sheet believes it is stored while its archive can no
    // longer be opened.
    std::filesystem::remove(p->string() + ".db");
    EXPECT_FALSE(n->Delete());
    EXPECT_FALSE(n->Deleted());
    ASSERT_FALSE(messaggi_->Mostrati().empty());
    // rfind with position 0 tests for a beginning: the rest of the message is left free.
    EXPECT_EQ(messaggi_->Mostrati().back().testo.rfind("Impossibile aprire l'archivio delle schede ISA", 0), 0u);
    EXPECT_EQ(messaggi_->Mostrati().back().titolo, "ATTENZIONE!!!");
}

TEST_F(Archivio, TheFirstSaveMakesTheArchiveOfANewDataFolder) {
    auto p = suite::RisolviArchivio(radice_.string() + "/STUDI/2022/isa", suite::ModoNome::Semplice);
    // The fixture has already laid an archive here; removing it gives the state of a data folder
    // never used.
    std::filesystem::remove(p->string() + ".db");
    auto n = Nuova();
    EXPECT_TRUE(n->Save());
    // Numbering also has to cope with the missing archive: no sheets to look at means number 1.
    EXPECT_EQ(n->NumeroElemento(), 1);
    EXPECT_TRUE(std::filesystem::exists(p->string() + ".db"));
}

}  // namespace
}  // namespace provaisa
