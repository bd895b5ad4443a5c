// The XML dialect: the map field tree with its aliases, the archive templates with their fixed
// fields, conditions and key fields, and the working copies.
#include "import/mappa_xml.h"
#include "import/tests/import_fixture.h"

namespace {

using ModContr::Stato;

// Supplies the archives, the empty collections and the default map that the XML reader works on.
// Tests with their own lines go through Leggi.
class MappaXml : public ImportProva {
protected:
    // The base set-up must run first, because telematico is used at the end of this one.
    void SetUp() override {
        ImportProva::SetUp();
        CreaArchiviMappe();
        Stato().AlberoMappaXml = std::make_shared<cGestCollectionsXml>();
        Stato().ArchiviXml = std::make_shared<cGestCollectionsXml>();
        Stato().AlberoDatiXml = std::make_shared<cGestCollectionsXml>();
        telematico->mappe = {"", "xml730"};
    }
    // Reads an inline map of these lines.
    bool Leggi(const std::vector<std::string>& righe) {
        // Replaces the default map with the given lines and returns the reader's result, which is
        // false as soon as a line is faulty.
        ScriviMappa("prova", righe);
        telematico->mappe = {"", "prova"};
        return ModContr::ApriFileLstXML(1, 0);
    }
    // Accepts a null collection, so a lookup on a node without children gives null. In nested
    // calls a missing node in the middle is still dereferenced by the caller's ->Campi().
    static std::shared_ptr<cCampoXml> Nodo(const std::shared_ptr<cGestCollectionsXml>& c, const std::string& k) {
        return c ? c->Campo(k) : nullptr;
    }
    std::shared_ptr<cCampoXml> Cima(const std::string& k) { return Nodo(Stato().AlberoMappaXml, k); }
    std::shared_ptr<cArchivioXml> Archivio(const std::string& k) { return Stato().ArchiviXml->Archivio(k); }
    // Lists the macros from index 0. A node whose line names no field has one empty macro, so the
    // result is then {""} and not an empty list.
    static std::vector<std::string> Macro(const cCampoXml& n) {
        std::vector<std::string> v;
        for (int i = 0; i < n.NumMacro(); ++i) v.push_back(n.MacroCampo(i));
        return v;
    }
    const std::string kTitolo = "ModContr::ApriFileLstXML";
};

TEST_F(MappaXml, TheFixtureMapBuildsItsTreeAndArchives) {
    Stato().AcquisizioneStudi = true;
    ASSERT_TRUE(ModContr::ApriFileLstXML(1));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati().front().testo;
    EXPECT_FALSE(Stato().AcquisizioneStudi);
    // Descriptors, loaded as they are read.
    ASSERT_EQ(Stato().Descrittori.size(), 4u);
    EXPECT_EQ(Stato().Descrittori[2].Nome, "IMPSEC");
    // Two descriptors are loaded, at indexes 1 and 2. Descrittori is one entry longer for the same
    // two.
    ASSERT_EQ(Stato().DescrittoriCaricati.size(), 3u);
    EXPECT_TRUE(Stato().DescrittoriCaricati[1]->Caricato());
    EXPECT_EQ(Stato().DescrittoriCaricati[2]->Nome(), "IMPSEC");

    auto a1 = Archivio("A1");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->NumArchivi(), "1");
    EXPECT_EQ(a1->Archivio(0), PathDati() + "\\red3\\qe");
    // An index past the last archive gives an empty string instead of an error.
    EXPECT_EQ(a1->Archivio(1), "");
    EXPECT_EQ(a1->ChiaveLettura(), 0);
    EXPECT_EQ(a1->NumeroCampiChiave(), 4);
    EXPECT_EQ(a1->NumPds(), 1);
    EXPECT_EQ(a1->IndiceRecord(), 0);
    EXPECT_EQ(a1->isMul(), 0);
    EXPECT_EQ(a1->SezQuadro(), "E");
    EXPECT_EQ(a1->FunzionePostImpor(), "cFnz730.QuadroE");
    EXPECT_TRUE(a1->NoCancella);
    struct Chiave {
        int ruolo;
        const char* macro;
        const char* valore;
        int blocca;
    };
    // Row i - 1 describes key field i. The fifth row lies beyond the four defined keys and checks
    // that such an index gives zeros and empty strings.
    const Chiave chiavi[] = {{0, "QETR", "E", 0}, {2, "QECF", "", 0}, {8, "QESEZ", "M", 1}, {5, "QENUM", "1", 2}, {0, "", "", 0}};
    for (int i = 1; i <= 5; ++i) {
        const auto& c = chiavi[i - 1];
        EXPECT_EQ(a1->TipoCampiChiave(i), c.ruolo) << i;
        EXPECT_EQ(a1->MacroCampiChiave(i), c.macro) << i;
        EXPECT_EQ(a1->ValoreCampiChiave(i), c.valore) << i;
        EXPECT_EQ(a1->BloccaCampiChiave(i), c.blocca) << i;
    }
    std::string chiaviCampi;
    for (const auto& e : *a1->Campi()) chiaviCampi += e->Key + " ";
    EXPECT_EQ(chiaviCampi, "F_1 I_2 F_3 E_4 ");
    EXPECT_EQ(a1->Campi()->Campo("F_1")->MacroCampo(0), "QETR");
    EXPECT_EQ(a1->Campi()->Campo("F_1")->Value, "E");
    EXPECT_EQ(a1->Campi()->Campo("E_4")->Value, "0");

    auto a2 = Archivio("A2");
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->NumArchivi(), "2");
    EXPECT_EQ(a2->Archivio(1), PathDati() + "\\red3\\qe");
    EXPECT_EQ(a2->NumPds(), 2);
    EXPECT_EQ(a2->IndiceRecord(), 5);
    EXPECT_EQ(a2->isMul(), 1);
    EXPECT_EQ(a2->MacroCampiChiave(1), "S5TR");
    EXPECT_EQ(a2->TipoCampiChiave(2), importazione::RuoloFisso);
    EXPECT_EQ(a2->ValoreCampiChiave(2), "Y|Z");
    EXPECT_EQ(a2->BloccaCampiChiave(2), 0);
    EXPECT_EQ(a2->MacroCampiChiave(2), "S5CF");
    EXPECT_FALSE(a2->NoCancella);

    // The tree: the alias QE stands for QuadroE in the later paths.
    auto radiceXml = Cima("Dichiarazione");
    ASSERT_NE(radiceXml, nullptr);
    EXPECT_EQ(Stato().AlberoMappaXml->Count(), 1);
    auto cf = Nodo(Nodo(radiceXml->Campi(), "Frontespizio")->Campi(), "CodiceFiscale");
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(Macro(*cf), (std::vector<std::string>{"QECF"}));
    EXPECT_EQ(cf->Tipo(), "CODICEFISCALE");
    EXPECT_EQ(cf->Archivio(), "A1");
    // The alias replaces the element's key, so the old name no longer finds it.
    EXPECT_EQ(Nodo(radiceXml->Campi(), "QuadroE"), nullptr);
    auto rigo = Nodo(Nodo(radiceXml->Campi(), "QE")->Campi(), "Rigo");
    ASSERT_NE(rigo, nullptr);
    EXPECT_EQ(Macro(*rigo), (std::vector<std::string>{"QEIMP1", "QEIMP2"}));
    EXPECT_EQ(rigo->Tipo(), "CAMPIACCORPATI");
    EXPECT_EQ(rigo->Archivio(), "A2");
    auto nota = Nodo(rigo->Campi(), "Nota");
    ASSERT_NE(nota, nullptr);
    // The parent is the very same node object, not a copy with equal content.
    EXPECT_EQ(nota->Parent(), rigo);
    EXPECT_EQ(nota->Tipo(), "");
    EXPECT_EQ(nota->Archivio(), "A2");
}

TEST_F(MappaXml, FieldLinesMakeNodesUnderTheirParents) {
    // The byte A7 is "§" in CP1252 and separates the path from the data, "$" joins the levels of
    // the path, "|" separates the fields and "@" precedes the archive. In these literals the
    // character after \xA7 must not be a hexadecimal digit, or the escape would swallow it.
    ASSERT_TRUE(Leggi({"X\xA7@", "A\xA7@A1", "A$B\xA7M1|M2|T@", "Z$B\xA7M|T@A1", "A$B$D\xA7M3|@"}));
    auto x = Cima("X");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->NumMacro(), 1);
    EXPECT_EQ(x->MacroCampo(0), "");
    EXPECT_EQ(x->Tipo(), "");
    EXPECT_EQ(x->Archivio(), "");
    EXPECT_EQ(x->Parent(), nullptr);
    auto b = Nodo(Cima("A")->Campi(), "B");
    ASSERT_NE(b, nullptr);
    // The last part before "@" is the type, so M1|M2|T gives two macros and type T. M3| in the
    // last line ends in an empty type.
    EXPECT_EQ(Macro(*b), (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(b->Tipo(), "T");
    // The line for B names no archive, so it takes A1 from its parent A.
    EXPECT_EQ(b->Archivio(), "A1");
    EXPECT_EQ(b->MacroCampo(5), "");
    // Z is not in the tree: its child lands at the top level.
    auto bCima = Cima("B");
    ASSERT_NE(bCima, nullptr);
    EXPECT_EQ(bCima->Archivio(), "A1");
    EXPECT_EQ(Macro(*Nodo(b->Campi(), "D")), (std::vector<std::string>{"M3"}));
    // The top level holds X, A and the stray B; children are not counted.
    EXPECT_EQ(Stato().AlberoMappaXml->Count(), 3);
    EXPECT_EQ(Stato().AlberoMappaXml->Item("assente"), nullptr);
}

TEST_F(MappaXml, AnAliasRenamesTheElementForTheLaterPaths) {
    // A ">" after "@" gives a new name in place of an archive. Later paths keep writing A$B and
    // are led to the node now keyed C.
    ASSERT_TRUE(Leggi({"A\xA7@A1", "A$B\xA7@>C", "A$B$D\xA7M|@"}));
    auto a = Cima("A");
    EXPECT_EQ(Nodo(a->Campi(), "B"), nullptr);
    auto c = Nodo(a->Campi(), "C");
    ASSERT_NE(c, nullptr);
    auto d = Nodo(c->Campi(), "D");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Macro(*d), (std::vector<std::string>{"M"}));
    EXPECT_EQ(d->Tipo(), "");
    // Inherited from A through C, since neither the alias line nor the line of D names an archive.
    EXPECT_EQ(d->Archivio(), "A1");
}

TEST_F(MappaXml, FixedFieldsAndConditionsShareOneNumbering) {
    // The entries are numbered 1, 2 and 3 across FIX and INC. The third part of the INC line does
    // not reach the value, and NOC: acts whatever text follows it.
    ASSERT_TRUE(Leggi({"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\qe;0;0;0;;MAN;;", "FIX:M1;1", "INC:M2;X;oltre", "FIX:M3;2",
                       "NOC:qualunque cosa"}));
    auto a = Archivio("A1");
    ASSERT_NE(a, nullptr);
    const char* attesi[][3] = {{"F_1", "M1", "1"}, {"I_2", "M2", "X"}, {"F_3", "M3", "2"}};
    for (const auto& e : attesi) {
        auto v = a->Campi()->Campo(e[0]);
        ASSERT_NE(v, nullptr) << e[0];
        EXPECT_EQ(v->MacroCampo(0), e[1]);
        EXPECT_EQ(v->Value, e[2]);
    }
    EXPECT_TRUE(a->NoCancella);
    // The template leaves this count at 0 in spite of its entries; CopiaDati sets it on the
    // working copy.
    EXPECT_EQ(a->NumCampiFissi(), 0);
}

TEST_F(MappaXml, TheFirstFaultyLineEndsTheReadingWithItsReport) {
    struct Caso {
        std::vector<std::string> righe;
        const char* testo;
    };
    const std::string senzaSep = "\r\nDescription: Manca il separatore \"§\" tra percorso e dati";
    // Code 91 is a line that needs an ARCHIVIO: before it, 154 a refused archive name, and 9 a
    // missing separator, part, descriptor or layout. The directive words are case-sensitive:
    // "fix:" is read as a path line and fails for lack of "§". Reports are in UTF-8, so the single
    // byte A7 of the map shows up as C2 A7.
    const Caso casi[] = {
        {{"X\xA7@", "", "Y\xA7@"}, "Code: 9 - Riga: "},
        {{"fix:M;1"}, "Code: 9 - Riga: fix:M;1"},
        {{"A\xA7M|T"}, "Code: 9 - Riga: A\xC2\xA7M|T\r\nDescription: Manca il separatore \"@\" tra campi e archivio"},
        {{"FIX:M;1"}, "Code: 91 - Riga: FIX:M;1\r\nDescription: Nessun ARCHIVIO: prima della riga"},
        {{"NOC:"}, "Code: 91 - Riga: NOC:\r\nDescription: Nessun ARCHIVIO: prima della riga"},
        {{"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\qe;0;0;0;;MAN;;", "FIX:M1"},
         "Code: 9 - Riga: FIX:M1\r\nDescription: Manca il separatore \";\" tra campo e valore"},
        {{"ARCHIVIO:\\red3\\qe;0;0;0;;MAN;;"},
         "Code: 9 - Riga: ARCHIVIO:\\red3\\qe;0;0;0;;MAN;;\r\nDescription: Descrittore 1 non caricato dalla mappa"},
        {{"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\qe;0;0"},
         "Code: 9 - Riga: ARCHIVIO:\\red3\\qe;0;0\r\nDescription: Indice non compreso nell'intervallo"},
        {{"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\qe;0;0;0;;MAN;"},
         "Code: 9 - Riga: ARCHIVIO:\\red3\\qe;0;0;0;;MAN;\r\nDescription: Indice non compreso nell'intervallo"},
        {{"DESCRITTORE: IMPQE", "ARCHIVIO:..\\qe;0;0;0;;MAN;;"},
         "Code: 154 - Riga: ARCHIVIO:..\\qe;0;0;0;;MAN;;\r\nDescription: Nome di archivio non valido: ..\\qe"},
        {{"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\qe;0;-1;0;;MAN;;"},
         "Code: 9 - Riga: ARCHIVIO:\\red3\\qe;0;-1;0;;MAN;;\r\nDescription: Indice non compreso nell'intervallo"},
        {{"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\qe;0;0;9;;MAN;;"},
         "Code: 9 - Riga: ARCHIVIO:\\red3\\qe;0;0;9;;MAN;;\r\nDescription: Tracciato 9 assente nel descrittore IMPQE"},
    };
    for (const auto& c : casi) {
        // Each case needs a clean state, so that nothing loaded by the previous one, such as a
        // descriptor, can hide the fault.
        ModContr::AzzeraStato();
        auto f = std::make_shared<FileTelematicoProva>();
        f->dichiarazione = std::make_unique<DichiarazioneProva>(kCodiceFiscale, kDitta);
        Stato().FileTelematico = f;
        // The fixture pointer does not own the object; the shared pointer stored in the state
        // keeps it alive. Both must refer to the same object, because Leggi sets the map list
        // through this one.
        telematico = f.get();
        messaggi->Pulisci();
        EXPECT_FALSE(Leggi(c.righe));
        ASSERT_EQ(messaggi->Mostrati().size(), 1u) << c.testo;
        EXPECT_EQ(messaggi->Mostrati()[0].titolo, kTitolo);
        EXPECT_EQ(messaggi->Mostrati()[0].testo.rfind(c.testo, 0), 0u) << messaggi->Mostrati()[0].testo;
    }
    // The lines before the fault stay; those after it are not read.
    EXPECT_EQ(Cima("Y"), nullptr);
}

TEST_F(MappaXml, AnEmptyLineStopsAfterWhatCameBefore) {
    // An empty line counts as a path line without "§" and ends the reading, while the telematic
    // dialect passes over empty lines.
    EXPECT_FALSE(Leggi({"X\xA7@", "", "Y\xA7@"}));
    EXPECT_NE(Cima("X"), nullptr);
    EXPECT_EQ(Cima("Y"), nullptr);
    EXPECT_EQ(Segnalazioni().at(0).second,
              "Code: 9 - Riga: \r\nDescription: Manca il separatore \"§\" tra percorso e dati");
}

TEST_F(MappaXml, ADescriptorThatDoesNotLoadStopsAndTheEarlierOnesStay) {
    EXPECT_FALSE(Leggi({"DESCRITTORE: IMPQE", "DESCRITTORE: NONCE", "X\xA7@"}));
    // The text names the descriptor that failed. Reading ends there, so the X line after it makes
    // no node.
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {kTitolo, "Code: 1000 - Riga: DESCRITTORE: NONCE\r\nDescription: Impossibile caricare il "
                                            "pds NONCE"}}));
    EXPECT_TRUE(Stato().DescrittoriCaricati[1]->Caricato());
    EXPECT_EQ(Cima("X"), nullptr);
}

TEST_F(MappaXml, ARepeatedNodeKeyShowsTheDuplicateThenStops) {
    EXPECT_FALSE(Leggi({"A\xA7@", "a\xA7@", "Y\xA7@"}));
    // Two messages for one fault: first the collection shows the duplicate, then the reader stops
    // with code 457. The keys "A" and "a" collide because case is ignored.
    EXPECT_EQ(Segnalazioni(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Controllo file Telematico",
                   "Prima di inserire i dati di un nuovo elemento modificare quelli del precedente: a"},
                  {kTitolo, "Code: 457 - Riga: a\xC2\xA7@\r\nDescription: Elemento già presente: a"}}));
}

TEST_F(MappaXml, TheKindWordAndTheKeyDefinitionsOfATemplate) {
    struct Tipo {
        const char* parola;
        int mul;
    };
    // A word that starts with MAN in capitals gives 0. Anything else gives 1, including the empty
    // word and "man".
    const Tipo tipi[] = {{"MAN", 0}, {"MANUALE", 0}, {"MAN1", 0}, {"MUL", 1}, {"", 1}, {"man", 1}};
    std::vector<std::string> righe{"DESCRITTORE: IMPQE", "DESCRITTORE: IMPSEC"};
    for (const auto& t : tipi) righe.push_back(std::string("ARCHIVIO:\\red3\\qe;0;0;0;;") + t.parola + ";;");
    // The first separator splits a key definition and sets its blocca value: "-" gives 0, "|"
    // gives 1 and a backslash gives 2. In X-Y|Z the dash comes first, so the later "|" stays in
    // the value Y|Z. A bare -1 leaves its position unused.
    righe.push_back("ARCHIVIO:\\prova\\chiavi;0;6;TIPORECORD-A;NUMEROELEMENTO|1;LETTERAQUADRO\\RA;-1;"
                    "TIPORECORDSEZIONE-1;X-Y|Z;5;;MAN;;");
    righe.push_back("ARCHIVIO:\\prova\\sec;0;2;TIPORECORD;CODICEFISCALE;101;;MUL;;");
    ASSERT_TRUE(Leggi(righe));
    EXPECT_TRUE(messaggi->Mostrati().empty());
    // Archives are keyed A1, A2 and so on in reading order. The six kind words fill A1 to A6,
    // which makes the next two lines A7 and A8.
    for (size_t i = 0; i < std::size(tipi); ++i)
        EXPECT_EQ(Archivio("A" + std::to_string(i + 1))->isMul(), tipi[i].mul) << tipi[i].parola;
    auto c = Archivio("A7");
    struct Chiave {
        int ruolo;
        const char* macro;
        const char* valore;
        int blocca;
    };
    // Role 0 belongs both to TIPORECORD and to an unused position, so the empty macro is what
    // tells the two apart.
    const Chiave attese[] = {{0, "CHDITTA", "A", 0}, {5, "CHANNO", "1", 1}, {7, "CHREG", "RA", 2},
                             {0, "", "", 0},         {8, "CHTRS", "1", 0},  {10, "CHPRO", "Y|Z", 0}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(c->TipoCampiChiave(i), attese[i - 1].ruolo) << i;
        EXPECT_EQ(c->MacroCampiChiave(i), attese[i - 1].macro) << i;
        EXPECT_EQ(c->ValoreCampiChiave(i), attese[i - 1].valore) << i;
        EXPECT_EQ(c->BloccaCampiChiave(i), attese[i - 1].blocca) << i;
    }
    EXPECT_EQ(c->TipoCampiChiave(7), 0);
    EXPECT_EQ(c->MacroCampiChiave(7), "");
    // A segment whose start no field of the layout has gives an empty macro.
    auto s = Archivio("A8");
    // The layout number 101 in the archive line comes out as the second descriptor and record
    // index 1; the lines with layout 0 use the first descriptor.
    EXPECT_EQ(s->NumPds(), 2);
    EXPECT_EQ(s->IndiceRecord(), 1);
    EXPECT_EQ(s->MacroCampiChiave(1), "S1TR");
    EXPECT_EQ(s->MacroCampiChiave(2), "");
    // The role is kept even when no macro was found for it.
    EXPECT_EQ(s->TipoCampiChiave(2), importazione::RuoloCodiceFiscale);
}

TEST_F(MappaXml, AMissingArchiveReportsEachKeyFieldAndTheReadingGoesOn) {
    ASSERT_TRUE(Leggi({"DESCRITTORE: IMPQE", "ARCHIVIO:\\red3\\manca;0;2;TIPORECORD-A;-1;0;;MAN;;", "X\xA7@A1"}));
    const std::string t = "Code: 150 - Archivio: " + PathDati() + "\\red3\\manca\r\nDescription: Archivio inesistente";
    // Two key positions but one report: the -1 asks for no field, so the archive is not looked up
    // for it.
    EXPECT_EQ(Segnalazioni(),
              (std::vector<std::pair<std::string, std::string>>{{"ModContr::ImpostaCampiChiaveArchivio", t}}));
    EXPECT_NE(Cima("X"), nullptr);
    EXPECT_EQ(Archivio("A1")->NumeroCampiChiave(), 2);
    // Looking for the key fields must not create the missing archive as a side effect.
    EXPECT_FALSE(std::filesystem::exists(radice / "red3/manca.db"));
}

TEST_F(MappaXml, AWorkingCopyStartsWithTheTemplatesEntries) {
    // Two FIX lines and one INC line give the template the entries F_1, F_2 and I_3.
    ASSERT_TRUE(Leggi({"DESCRITTORE: IMPQE",
                       "ARCHIVIO:\\red3\\qe;0;2;TIPORECORD-E;CODICEFISCALE;0;;MUL;SEZ;cFnz730.Uno", "FIX:QETR;E",
                       "FIX:QESEZ;M", "INC:QEIMP1;1", "NOC:", "Q\xA7@A1"}));
    auto modello = Archivio("A1");
    cArchivioXml copia;
    copia.Key = "A1";
    copia.CopiaDati(*modello);
    EXPECT_EQ(copia.Campi()->Count(), 3);
    // The count covers all the copied entries, the condition included, not just the two fixed
    // fields.
    EXPECT_EQ(copia.NumCampiFissi(), 3);
    EXPECT_EQ(copia.Campi()->Campo("F_2")->Value, "M");
    EXPECT_EQ(copia.Campi()->Campo("F_2")->MacroCampo(0), "QESEZ");
    EXPECT_EQ(copia.isMul(), 1);
    EXPECT_EQ(copia.Archivio(0), modello->Archivio(0));
    EXPECT_EQ(copia.MacroCampiChiave(2), "QECF");
    EXPECT_EQ(copia.SezQuadro(), "SEZ");
    EXPECT_EQ(copia.FunzionePostImpor(), "cFnz730.Uno");
    // The template has this flag from its NOC: line, but CopiaDati does not carry it over.
    EXPECT_FALSE(copia.NoCancella);
    // Copying leaves the template as it was, so it can serve for further copies.
    EXPECT_EQ(modello->NumCampiFissi(), 0);
}

TEST_F(MappaXml, ANodeCopiesTheMappingWithTheArchiveResolved) {
    ASSERT_TRUE(Leggi({"A\xA7@A2", "A$B\xA7@", "A$B$C\xA7M1|M2|CASELLABARRATA(S/N)@"}));
    auto c = Nodo(Nodo(Cima("A")->Campi(), "B")->Campi(), "C");
    // Found two levels up: B names no archive either, so the one of A applies.
    EXPECT_EQ(c->Archivio(), "A2");
    auto dato = std::make_shared<cCampoXml>();
    dato->Key = "C";
    // Given a value before the copy to show that CopiaDati clears it, while Key stays as set.
    dato->Value = "S";
    dato->CopiaDati(*c);
    EXPECT_EQ(Macro(*dato), (std::vector<std::string>{"M1", "M2"}));
    EXPECT_EQ(dato->Tipo(), "CASELLABARRATA(S/N)");
    EXPECT_EQ(dato->Archivio(), "A2");
    EXPECT_EQ(dato->Value, "");
    EXPECT_EQ(dato->Key, "C");
    // The link to the parent is not copied, so the data node does not become attached to the map
    // tree.
    EXPECT_EQ(dato->Parent(), nullptr);
    // Then the mapping of a node of no type nor field: nothing of the first one stays.
    dato->CopiaDati(*Nodo(Cima("A")->Campi(), "B"));
    EXPECT_EQ(Macro(*dato), (std::vector<std::string>{""}));
    EXPECT_EQ(dato->Tipo(), "");
    // B has no archive on its own line; what is copied is the one it resolves to through A.
    EXPECT_EQ(dato->Archivio(), "A2");
    // The byte A3 separates the macros here, not the "|" used in map lines. The new list replaces
    // the earlier one.
    dato->CaricaDatiControllo("X\xA3Y\xA3Z");
    EXPECT_EQ(Macro(*dato), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST_F(MappaXml, ATypeWithoutFieldsKeepsOneEmptyField) {
    // With no "|" the single part is the type, not a field: T@ gives type T and one empty macro.
    ASSERT_TRUE(Leggi({"A\xA7T@"}));
    EXPECT_EQ(Cima("A")->Tipo(), "T");
    EXPECT_EQ(Macro(*Cima("A")), (std::vector<std::string>{""}));
}

TEST_F(MappaXml, CollectionsRefuseUnknownKinds) {
    cGestCollectionsXml c;
    EXPECT_EQ(c.Add(1, "K"), nullptr);
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{{"Attenzione!", "Tipo non valido!"}}));
    EXPECT_NE(c.Add(TipoArchivioXml, "A1"), nullptr);
    // The third argument is the key to insert before, which puts F ahead of A1 at position 1.
    EXPECT_NE(c.Add(TipoCampoXml, "F", "A1"), nullptr);
    EXPECT_EQ(c.Item(1L)->Key, "F");
    // F exists but is a field, so asking for it as an archive gives null.
    EXPECT_EQ(c.Archivio("F"), nullptr);
}

}  // namespace
