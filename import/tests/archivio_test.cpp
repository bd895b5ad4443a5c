// Archive lines: names, key roles and modes, kinds, layouts, opening, first key, key check.
#include <filesystem>

#include "import/tests/import_fixture.h"
#include "kel32/kel32.h"

namespace {

using ModContr::Stato;
namespace fs = std::filesystem;

// Lets a test build a line with Riga, turn it into a descriptor with Leggi, and then open its
// archive, make its first key or check raw record images against it. SetUp runs the base fixture
// before the maps are loaded.
class ArchivioMappa : public ImportProva {
protected:
    void SetUp() override {
        ImportProva::SetUp();
        CaricaMappeTelematiche();
    }
    // An archive line over "\red3\qe" with the given key entries and the rest of the parts.
    static std::string Riga(const std::string& chiavi, const std::string& resto = "1;1;0;;MAN;;") {
        // The line states how many key entries it has, and the parts after them are found by that
        // count: "TIPORECORD-E;CODICEFISCALE" has one separator and gives 2. In the rest, the
        // second part is the rows, the third the layout code, the fifth the kind word, then come
        // the options and the post-import function.
        const auto n = std::count(chiavi.begin(), chiavi.end(), ';') + 1;
        return "ARCHIVIO \\red3\\qe;0;" + std::to_string(n) + ";" + chiavi + ";" + resto;
    }
    DescrittoreArchivio Leggi(const std::string& riga, int mappa = 1) {
        DescrittoreArchivio d;
        EXPECT_TRUE(ModContr::GetArchivio(mappa, riga, d)) << riga;
        return d;
    }
    // A quadro E record of the declarant (or another tax code): type, section, element number.
    static std::string RecordQe(char tipo, char sezione, int numero, const std::string& cf = kCodiceFiscale,
                                const std::string& descr = "") {
        // The offsets are those of the key parts of \red3\qe: type at 0, tax code from 1, section
        // at 17, element number at 18. The number is two binary bytes, so Int2 lays it once the
        // image of texts is made. The description at 34 lies outside the key.
        std::string r = Immagine(256, {{0, std::string(1, tipo)}, {1, cf}, {17, std::string(1, sezione)}, {34, descr}});
        Int2(r, 18, numero);
        return r;
    }
    std::string regime;
};

TEST_F(ArchivioMappa, TwoNamesKeepTheFirstAsWrittenAndOpenTheSecondOnRequest) {
    // With "|" the list holds three names: place 0 the first as the line writes it, places 1 and 2
    // both under the data path. With one name place 0 stays empty, so place 1 is the first name's
    // path in either case.
    DescrittoreArchivio d = Leggi("ARCHIVIO \\red3\\qe|\\red3\\qeext;0;1;TIPORECORD-E;1;1;0;;MAN;;");
    ASSERT_EQ(d.NomiArchivio.size(), 3u);
    EXPECT_EQ(d.NomiArchivio[0], "\\red3\\qe");
    EXPECT_EQ(d.NomiArchivio[1], PathDati() + "\\red3\\qe");
    EXPECT_EQ(d.NomiArchivio[2], PathDati() + "\\red3\\qeext");
    EXPECT_EQ(d.Archivi(), d.NomiArchivio);
    // The first argument here is the place of the name in NomiArchivio, so 2 opens qeext; in
    // GetArchivio it is the number of the map.
    ASSERT_TRUE(ModContr::ApriArchivio(2, d, false));
    EXPECT_EQ(isam::Percorso(d.FileArchivio->Handle()), (radice / "red3/qeext.db").string());
    d.FileArchivio->Close();

    DescrittoreArchivio uno = Leggi(Riga("TIPORECORD-E"));
    ASSERT_EQ(uno.NomiArchivio.size(), 2u);
    EXPECT_EQ(uno.NomiArchivio[0], "");
    EXPECT_EQ(uno.NomiArchivio[1], PathDati() + "\\red3\\qe");
}

TEST_F(ArchivioMappa, BackslashNamesAndUsrNamesAreOneArchive) {
    for (const char* nome : {"\\red3\\qe", "/usr/red3/qe", "\\USR\\RED3\\QE"}) {
        DescrittoreArchivio d = Leggi(std::string("ARCHIVIO ") + nome + ";0;1;TIPORECORD-E;1;1;0;;MAN;;");
        ASSERT_TRUE(ModContr::ApriArchivio(1, d, true)) << nome;
        EXPECT_EQ(isam::Percorso(d.FileArchivio->Handle()), (radice / "red3/qe.db").string()) << nome;
    }
    EXPECT_FALSE(fs::exists(radice / "usr"));
}

TEST_F(ArchivioMappa, NamesOutsideTheRootAndMissingArchivesFailTheLineAndCreateNothing) {
    struct Caso {
        const char* nome;
        const char* testo;
    };
    // A refused name gives 154 and is repeated in the description; a good name without an archive
    // gives 150. The first line of the report shows the name as the map writes it, not the path
    // under the data root.
    const Caso casi[] = {
        {"..\\..\\etc\\qe", "Code: 154 - Archivio: ..\\..\\etc\\qe\r\nDescription: Nome di archivio non valido: ..\\..\\etc\\qe"},
        {"\\red3\\assente", "Code: 150 - Archivio: \\red3\\assente\r\nDescription: Archivio inesistente"},
        {"", "Code: 154 - Archivio: \r\nDescription: Nome di archivio non valido: "},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        DescrittoreArchivio d;
        EXPECT_FALSE(ModContr::GetArchivio(1, std::string("ARCHIVIO ") + c.nome + ";0;1;TIPORECORD-E;1;-3;0;;MUL;;", d));
        EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{{"ModContr::GetArchivio", c.testo}}));
    }
    EXPECT_FALSE(fs::exists(radice / "red3/assente.db"));
    // A missing archive still gives its kind and block to the matching.
    DescrittoreArchivio d;
    // The answer is not looked at, since this line fails with 150 as above. What counts is that
    // MUL with -3 rows still leaves its kind and 3 rows in the descriptor: a reading that gave up
    // before taking those parts would break this.
    ModContr::GetArchivio(1, "ARCHIVIO \\red3\\assente;0;1;TIPORECORD-E;1;-3;0;;MUL;;", d);
    EXPECT_EQ(d.TipoArchivio, ArchivioMultiNegativo);
    EXPECT_EQ(d.RigheModulo, 3);
    // ApriArchivio does not create it either: False without a report.
    messaggi->Pulisci();
    EXPECT_FALSE(ModContr::ApriArchivio(1, d, true));
    EXPECT_TRUE(messaggi->Mostrati().empty());
    EXPECT_FALSE(fs::exists(radice / "red3/assente.db"));
}

// A line read again takes its archive as it is now: removed, it fails with its message; made
// again over another key, the key entries fall on the new key's parts.
TEST_F(ArchivioMappa, ALineReadAgainFollowsItsArchiveRemovedOrMadeAgain) {
    const std::string riga = Riga("TIPORECORD-E;CODICEFISCALE");
    const DescrittoreArchivio prima = Leggi(riga);
    EXPECT_EQ(prima.PosTipoRecord, 0);
    EXPECT_EQ(prima.PosCodiceFiscale, 1);
    const DescrittoreArchivio ancora = Leggi(riga);
    EXPECT_EQ(ancora.PosCodiceFiscale, 1);
    ASSERT_NE(ancora.Record, nullptr);
    // Two descriptors of one line must not share a Record, or a key laid through one would
    // overwrite the buffer of the other.
    EXPECT_NE(ancora.Record, prima.Record);

    ASSERT_EQ(isam::Elimina(prima.NomiArchivio[1].c_str()), 0);
    messaggi->Pulisci();
    DescrittoreArchivio d;
    EXPECT_FALSE(ModContr::GetArchivio(1, riga, d));
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"ModContr::GetArchivio", "Code: 150 - Archivio: \\red3\\qe\r\nDescription: Archivio inesistente"}}));

    // One index, whose first part is one byte at 40 and whose second is sixteen bytes at 20.
    // Entries fall on the parts by their order, so the same line must now give 40 and 20;
    // positions kept from the first reading would still say 0 and 1.
    DefinizioneArchivio def{256, {IndiceIsam{{{40, 1, 0}, {20, 16, 0}}, false}}};
    ASSERT_EQ(ais_build(prima.NomiArchivio[1].c_str(), def), 0);
    messaggi->Pulisci();
    const DescrittoreArchivio dopo = Leggi(riga);
    EXPECT_EQ(dopo.PosTipoRecord, 40);
    EXPECT_EQ(dopo.PosCodiceFiscale, 20);
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

// A line first met by a scan without its record, after a reading with it: the scan's reading
// follows the archive as the load would (removed: the line fails and says so; made again: the
// key parts of the new definition), the descriptor keeps the record it had and the layout's set
// is given.
TEST_F(ArchivioMappa, ALineReadWithoutItsRecordInANewScanFollowsItsArchive) {
    const std::string riga = Riga("TIPORECORD-E;CODICEFISCALE");
    const DescrittoreArchivio prima = Leggi(riga);
    // The order of the rows matters, as each starts from the archive the one before left: it is
    // removed in row 1 before row 2 builds it again with its key parts at 40 and 20.
    const struct {
        int stato;  // 0 as made, 1 removed, 2 made again with other key parts
        bool letta;
        int16_t tipo, codiceFiscale;
    } casi[] = {{0, true, 0, 1}, {1, false, -1, -1}, {2, true, 40, 20}};
    for (const auto& c : casi) {
        if (c.stato == 1) { ASSERT_EQ(isam::Elimina(prima.NomiArchivio[1].c_str()), 0); }
        if (c.stato == 2) {
            DefinizioneArchivio def{256, {IndiceIsam{{{40, 1, 0}, {20, 16, 0}}, false}}};
            ASSERT_EQ(ais_build(prima.NomiArchivio[1].c_str(), def), 0);
        }
        messaggi->Pulisci();
        ModContr::RicordoArchivi ricordo;
        DescrittoreArchivio d;
        d.Record = prima.Record;
        std::shared_ptr<PdsLoader> tracciato;
        EXPECT_EQ(ModContr::GetArchivioSenzaRecord(1, riga, d, &tracciato), c.letta) << c.stato;
        EXPECT_EQ(d.Record, prima.Record);
        if (!c.letta) {
            EXPECT_EQ(Segnalazioni().size(), 1u);
            continue;
        }
        EXPECT_TRUE(messaggi->Mostrati().empty());
        EXPECT_EQ(d.PosTipoRecord, c.tipo);
        EXPECT_EQ(d.PosCodiceFiscale, c.codiceFiscale);
        EXPECT_EQ(d.NumeroRecordPds, prima.NumeroRecordPds);
        EXPECT_EQ(d.NomiArchivio, prima.NomiArchivio);
        EXPECT_NE(tracciato, nullptr);
    }
}

// A line the scans meet again and again gives in each of them what a load of it gives at that
// moment, inside a run (a scan per batch) and outside one: with nothing changed, after the
// descriptor sets are loaded again (the new set is the layout's), after the map is read again,
// and after its archive is made again with other key parts and read, with its record, before
// the next scan (that reading is the one the next scans follow).
TEST_F(ArchivioMappa, EveryScanGivesWhatALoadOfTheLineGivesThen) {
    const std::string riga = Riga("TIPORECORD-E;CODICEFISCALE");
    const std::string nome = Leggi(riga).NomiArchivio[1];
    enum Prima { Niente, Descrittori, Mappa, Rifatto };
    const Prima passi[] = {Niente, Niente, Descrittori, Niente, Mappa, Niente, Rifatto, Niente, Descrittori, Niente};
    // Puts what a reading gives into one text. The layout's set is compared by pointer with the
    // one now loaded in place 1, so a set kept from before CaricaDescrittori shows as "altro" even
    // if its contents are equal.
    auto descrivi = [](const DescrittoreArchivio& d, const std::shared_ptr<PdsLoader>& t) {
        std::string v = std::to_string(d.PosTipoRecord) + "," + std::to_string(d.PosCodiceFiscale) + "," +
                        std::to_string(d.NumeroRecordPds) + "," + std::to_string(d.TipoArchivio) + ",";
        for (const auto& n : d.NomiArchivio) v += n + ";";
        return v + (t && t == Stato().DescrittoriCaricati.at(1) ? "set" : "altro");
    };
    // Tells which key parts the archive has: 128 goes with offsets 0 and 1, 256 with 40 and 20. It
    // is not set back between the passes: the first turns to 256 at step 6, the second starts with
    // 256 and turns to 128 at its own step 6.
    int larghezza = 128;
    for (const bool run : {false, true}) {
        if (run) ModContr::InizioRunArchivi();
        for (size_t i = 0; i < std::size(passi); ++i) {
            if (passi[i] == Descrittori) CaricaDescrittori();
            if (passi[i] == Mappa) {
                AzzeraMappe();
                ASSERT_TRUE(ModContr::ApriFileLst(1));
                ASSERT_TRUE(ModContr::ApriFileLst(2));
                CaricaDescrittori();
            }
            if (passi[i] == Rifatto) {
                larghezza = larghezza == 128 ? 256 : 128;
                const int cf = larghezza == 256 ? 20 : 1, tipo = larghezza == 256 ? 40 : 0;
                ASSERT_EQ(isam::Elimina(nome.c_str()), 0);
                DefinizioneArchivio def{larghezza, {IndiceIsam{{{tipo, 1, 0}, {cf, 16, 0}}, false}}};
                ASSERT_EQ(ais_build(nome.c_str(), def), 0);
                Leggi(riga);
            }
            // Within a run a batch keeps its reading of the key parts, so each step begins a new
            // batch before it scans.
            if (run) ModContr::NuovoLottoArchivi();
            std::string dentro;
            {
                // The scan ends with this block, so the reading after it is made outside any scan
                // and serves as the measure.
                ModContr::RicordoArchivi ricordo;
                for (int volta = 0; volta < 2; ++volta) {
                    ModContr::ParteCammino p;
                    EXPECT_TRUE(ModContr::GetArchivioPerCammino(1, riga, p));
                    DescrittoreArchivio d;
                    std::shared_ptr<PdsLoader> t;
                    EXPECT_TRUE(ModContr::GetArchivioSenzaRecord(1, riga, d, &t));
                    ModContr::PostoRicordato posto;
                    EXPECT_NE(ModContr::SegnoRicordato(1, riga, posto), 0u);
                    EXPECT_EQ(p.TipoArchivio, d.TipoArchivio);
                    dentro = descrivi(d, t);
                }
            }
            DescrittoreArchivio d;
            std::shared_ptr<PdsLoader> t;
            EXPECT_TRUE(ModContr::GetArchivioSenzaRecord(1, riga, d, &t));
            EXPECT_EQ(dentro, descrivi(d, t)) << "passo " << i << (run ? " nel run" : "");
            EXPECT_EQ(d.PosCodiceFiscale, larghezza == 256 ? 20 : 1) << "passo " << i << (run ? " nel run" : "");
        }
        if (run) ModContr::FineRunArchivi();
    }
    // What follows << is worked out when the check fails and not before, so front() is not called
    // on an empty list.
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati().front().testo;
}

// The load for the opening for writing that follows it answers, reports and opens as the load
// and the opening one after the other, whatever became of the kept line's archive: as made,
// removed, made again with other key parts; left unopened, what it opened is closed.
TEST_F(ArchivioMappa, ALoadForWritingAnswersAndOpensAsTheLoadAndTheOpening) {
    const std::string riga = Riga("TIPORECORD-E;CODICEFISCALE");
    const DescrittoreArchivio prima = Leggi(riga);
    struct Esito {
        bool caricato = false, aperto = false;
        std::vector<std::pair<std::string, std::string>> segnalazioni;
        int16_t tipo = -2, codiceFiscale = -2;
        bool attaccato = false;
    };
    // Runs one of the two loads and then the same opening for writing, tried after a good load
    // alone. The file is closed at the end, so that the next state can remove or rebuild the
    // archive.
    auto esegui = [&](bool daScrivere) {
        messaggi->Pulisci();
        Esito e;
        DescrittoreArchivio d;
        e.caricato = daScrivere ? ModContr::GetArchivioDaScrivere(1, riga, d) : ModContr::GetArchivio(1, riga, d);
        if (e.caricato) e.aperto = ModContr::ApriArchivio(1, d, true);
        e.segnalazioni = Segnalazioni();
        e.tipo = d.PosTipoRecord;
        e.codiceFiscale = d.PosCodiceFiscale;
        // Answering true is not enough: the file must have a handle and stand on the index of the
        // descriptor.
        e.attaccato = e.aperto && d.FileArchivio->Handle() >= 0 && d.FileArchivio->Key() == d.IndiceChiave;
        if (d.FileArchivio) d.FileArchivio->Close();
        return e;
    };
    for (int stato : {0, 1, 2}) {  // 0 as made, 1 removed, 2 made again with other key parts
        if (stato == 1) { ASSERT_EQ(isam::Elimina(prima.NomiArchivio[1].c_str()), 0); }
        if (stato == 2) {
            DefinizioneArchivio def{256, {IndiceIsam{{{40, 1, 0}, {20, 16, 0}}, false}}};
            ASSERT_EQ(ais_build(prima.NomiArchivio[1].c_str(), def), 0);
        }
        // The load for writing goes first, so that it meets the archive just changed. After the
        // usual load, what is kept for the line could already be up to date and hide a difference.
        const Esito nuovo = esegui(true);
        const Esito solito = esegui(false);
        EXPECT_EQ(nuovo.caricato, stato != 1) << stato;
        EXPECT_EQ(nuovo.caricato, solito.caricato) << stato;
        EXPECT_EQ(nuovo.aperto, solito.aperto) << stato;
        EXPECT_EQ(nuovo.attaccato, solito.attaccato) << stato;
        EXPECT_EQ(nuovo.segnalazioni, solito.segnalazioni) << stato;
        EXPECT_EQ(nuovo.tipo, solito.tipo) << stato;
        EXPECT_EQ(nuovo.codiceFiscale, solito.codiceFiscale) << stato;
    }
    DescrittoreArchivio d;
    ASSERT_TRUE(ModContr::GetArchivioDaScrivere(1, riga, d));
    // The load by itself has left the archive open, without ApriArchivio. A caller that does not
    // go on to the opening gives it back through LasciaArchivioDaScrivere, after which the handle
    // is below 0.
    ASSERT_GE(d.FileArchivio->Handle(), 0);
    ModContr::LasciaArchivioDaScrivere(d);
    EXPECT_LT(d.FileArchivio->Handle(), 0);
}

// Within a run a kept line's key parts are read once per batch: a batch keeps its reading, the
// next batch reads the archive again, and so does the next run, whatever the last one read.
TEST_F(ArchivioMappa, EachBatchAndEachRunReadsTheKeyPartsOfTheArchiveAgain) {
    const std::string riga = Riga("TIPORECORD-E;CODICEFISCALE");
    const DescrittoreArchivio prima = Leggi(riga);
    const std::string nome = prima.NomiArchivio[1];
    DefinizioneArchivio originale;
    {
        FileIsam f;
        ASSERT_TRUE(f.Open(nome, 1, 1));
        // Copied, because `f` ends with this block while the definition is needed later to rebuild
        // the archive as it was.
        originale = *f.Definizione();
    }
    const DefinizioneArchivio altra{256, {IndiceIsam{{{40, 1, 0}, {20, 16, 0}}, false}}};
    auto rifai = [&](const DefinizioneArchivio& def) {
        ASSERT_EQ(isam::Elimina(nome.c_str()), 0);
        ASSERT_EQ(ais_build(nome.c_str(), def), 0);
    };
    // Gives the position read, or -2 for a failed load, which matches none of the expected values.
    // The load for writing opens the archive, so it is released here before the next rebuild
    // removes the file.
    auto codiceFiscale = [&](bool daScrivere) {
        DescrittoreArchivio d;
        const bool caricato =
            daScrivere ? ModContr::GetArchivioDaScrivere(1, riga, d) : ModContr::GetArchivio(1, riga, d);
        if (daScrivere) ModContr::LasciaArchivioDaScrivere(d);
        return caricato ? d.PosCodiceFiscale : int16_t{-2};
    };
    // The first batch reads 1; the archive is remade with the tax code at 20, yet the same batch
    // still says 1, and the next one says 20. The original goes back after the run has ended on
    // 20, so a new run that held on to that reading would not answer 1.
    for (bool daScrivere : {false, true}) {
        ModContr::InizioRunArchivi();
        EXPECT_EQ(codiceFiscale(daScrivere), 1) << daScrivere;
        rifai(altra);
        EXPECT_EQ(codiceFiscale(daScrivere), 1) << daScrivere;  // the batch's reading
        ModContr::NuovoLottoArchivi();
        EXPECT_EQ(codiceFiscale(daScrivere), 20) << daScrivere;
        ModContr::FineRunArchivi();
        rifai(originale);
        ModContr::InizioRunArchivi();
        EXPECT_EQ(codiceFiscale(daScrivere), 1) << daScrivere;
        ModContr::FineRunArchivi();
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

// A line read again is taken up over whatever the descriptor held before (another line with
// more key entries, names and options): nothing of that stays. When its layout can no longer be
// made, the line says so as when it was first read.
TEST_F(ArchivioMappa, ALineReadAgainReplacesWhatTheDescriptorHeld) {
    // Two names, eight entries, options and a post-import function: things that the second line
    // lacks, so that anything left over from this one shows. "AB" and "7\9" name no role and
    // become the two other keys.
    const std::string altra = "ARCHIVIO \\prova\\chiavi|\\prova\\estinti;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;"
                              "LETTERAQUADRO;TIPORECORDSEZIONE;NUMELEMPROSP|2;AB;7\\9;1;1;5;SEZ;MAN;X;cFnzQOV.Qualcosa";
    const std::string riga = Riga("TIPORECORD-E;CODICEFISCALE", "1;1;105;;MUL;;");
    const DescrittoreArchivio nuova = Leggi(riga);
    for (int giro = 0; giro < 2; ++giro) {
        DescrittoreArchivio d = Leggi(altra);
        ASSERT_EQ(d.NumeroAltreChiavi, 2);
        ASSERT_TRUE(ModContr::GetArchivio(1, riga, d));
        EXPECT_EQ(d.NomiArchivio, nuova.NomiArchivio);
        EXPECT_EQ(d.NumeroAltreChiavi, 0);
        EXPECT_EQ(d.PosAltreChiavi, nuova.PosAltreChiavi);
        EXPECT_EQ(d.ValAltreChiavi, nuova.ValAltreChiavi);
        // A role absent from the line goes back to -1 and not to 0, since 0 is a valid offset:
        // CODICEDITTA stood there in the other line.
        EXPECT_EQ(d.PosCodiceDitta, -1);
        EXPECT_EQ(d.PosNumElemProsp, -1);
        EXPECT_EQ(d.Opzioni, "");
        EXPECT_EQ(d.FunzionePostImportazione, "");
        EXPECT_EQ(d.TipoArchivio, ArchivioMulti);
        EXPECT_EQ(d.NumeroRecordPds, 5);
        ASSERT_NE(d.Record, nullptr);
        EXPECT_EQ(d.Record->Layout()->nome, "SEC5");
        EXPECT_NE(d.Record, nuova.Record);
        ASSERT_NE(d.FileArchivio, nullptr);
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
    // The vector keeps its length and loses its sets, so the reading finds the place of IMPSEC
    // empty and answers 91.
    Stato().DescrittoriCaricati.assign(Stato().DescrittoriCaricati.size(), nullptr);
    DescrittoreArchivio d;
    EXPECT_FALSE(ModContr::GetArchivio(1, riga, d));
    EXPECT_EQ(Segnalazioni().at(0).second, "Code: 91 - Archivio: \\red3\\qe\r\nDescription: Descrittore non caricato: IMPSEC");
}

TEST_F(ArchivioMappa, TheLayoutCodeNamesADescriptorOfThisMapAndALayoutOfIt) {
    // In 105 the hundreds pick the descriptor, counted from 0, and the rest is the layout: 1 is
    // the map's second descriptor, IMPSEC, and 5 its layout SEC5. The count runs within the map
    // that is asked, so code 0 on map 2 gives RS.
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD-E", "1;1;105;;MAN;;"));
    ASSERT_NE(d.Record, nullptr);
    EXPECT_EQ(d.Record->Layout()->nome, "SEC5");
    EXPECT_EQ(d.NumeroRecordPds, 5);
    DescrittoreArchivio m2 = Leggi("ARCHIVIO \\prova\\rs;0;1;TIPORECORD-R;1;1;0;;MAN;;", 2);
    EXPECT_EQ(m2.Record->Layout()->nome, "RS");

    struct Caso {
        int mappa;
        const char* codice;
        const char* testo;
    };
    // 205 asks map 1 for descriptor 2 + 1 = 3 and 100 asks map 2 for 1 + 1 = 2, which they do not
    // declare. 9 finds descriptor 1, IMPQE, but no layout 9 in it. "1x" is no number and 99999 is
    // too large, with the errors 13 and 6 that Intero throws.
    const Caso casi[] = {
        {1, "205", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: La mappa 1 non dichiara il descrittore 3 del tracciato 205"},
        {2, "100", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: La mappa 2 non dichiara il descrittore 2 del tracciato 100"},
        {1, "9", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: Tracciato 9 assente nel descrittore IMPQE"},
        {1, "1x", "Code: 13 - Archivio: \\red3\\qe\r\nDescription: Tipo non corrispondente"},
        {1, "99999", "Code: 6 - Archivio: \\red3\\qe\r\nDescription: Overflow"},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        DescrittoreArchivio x;
        EXPECT_FALSE(ModContr::GetArchivio(c.mappa, Riga("TIPORECORD-E", std::string("1;1;") + c.codice + ";;MAN;;"), x));
        EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{{"ModContr::GetArchivio", c.testo}}))
            << c.codice;
    }
}

TEST_F(ArchivioMappa, ADescriptorWhoseSetIsNotLoadedFailsTheLine) {
    // Places 0 and 1 stay, so IMPQE is still loaded; the null goes to place 2, where layout code
    // 105 looks for IMPSEC.
    Stato().DescrittoriCaricati.resize(2);
    Stato().DescrittoriCaricati.push_back(nullptr);
    DescrittoreArchivio d;
    EXPECT_FALSE(ModContr::GetArchivio(1, Riga("TIPORECORD-E", "1;1;105;;MAN;;"), d));
    EXPECT_EQ(Segnalazioni().at(0).second, "Code: 91 - Archivio: \\red3\\qe\r\nDescription: Descrittore non caricato: IMPSEC");
}

TEST_F(ArchivioMappa, KindsComeFromTheKindWordAndTheRows) {
    struct Caso {
        const char* parola;
        const char* righe;
        int tipo, righeModulo;
    };
    // MANUALE and MULTI count as MAN and MUL. MUL gives kind 4 for -3 rows, 3 for 1 or 0, and 1
    // for 2; MAN gives 2 for -1 and 6, and 0 for 0 and -4. Kinds 4 and 2 drop the sign of the
    // rows, while MAN with -4 keeps it.
    const Caso casi[] = {{"MUL", "-3", 4, 3}, {"MAN", "-1", 2, 1}, {"MAN", "0", 0, 0}, {"MANUALE", "6", 2, 6},
                         {"MUL", "1", 3, 1},  {"MUL", "0", 3, 0},  {"MULTI", "2", 1, 2}, {"MAN", "-4", 0, -4}};
    for (const auto& c : casi) {
        DescrittoreArchivio d = Leggi(Riga("TIPORECORD-E", std::string("1;") + c.righe + ";0;;" + c.parola + ";;"));
        EXPECT_EQ(d.TipoArchivio, c.tipo) << c.parola << " " << c.righe;
        EXPECT_EQ(d.RigheModulo, c.righeModulo) << c.parola << " " << c.righe;
    }
    // Another word keeps the kind the descriptor had.
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD-E", "1;-3;0;;MUL;;"));
    // Read over the descriptor of the line above: a word that is neither MAN nor MUL leaves the
    // old kind standing, though the options and the function are taken from the new line.
    ASSERT_TRUE(ModContr::GetArchivio(1, Riga("TIPORECORD-E", "1;1;0;;XYZ;OPZ;cFnz730.Uno"), d));
    EXPECT_EQ(d.TipoArchivio, ArchivioMultiNegativo);
    EXPECT_EQ(d.Opzioni, "OPZ");
    EXPECT_EQ(d.Sezione(), "OPZ");
    EXPECT_EQ(d.FunzionePostImportazione, "cFnz730.Uno");
    EXPECT_EQ(d.RigaIniziale(), 1);
}

TEST_F(ArchivioMappa, KeyEntriesRecordTheirRolePositionValueAndMode) {
    // The character after the role sets the mode, "\" ModoEquivale, "|" ModoSegnala and "-"
    // ModoUguale, and the value follows it.
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD\\A;CODICEFISCALE;TIPORECORDSEZIONE|N;NUMEROELEMENTO-1"));
    EXPECT_EQ(d.PosTipoRecord, 0);
    EXPECT_EQ(d.ValTipoRecord, "A");
    EXPECT_EQ(d.ModoTipoRecord, ModoEquivale);
    EXPECT_EQ(d.PosCodiceFiscale, 1);
    EXPECT_EQ(d.PosTipoRecordSezione, 17);
    EXPECT_EQ(d.ValTipoRecordSezione, "N");
    EXPECT_EQ(d.ModoTipoRecordSezione, ModoSegnala);
    EXPECT_EQ(d.PosNumeroElemento, 18);
    EXPECT_EQ(d.LenNumeroElemento, 2);
    EXPECT_EQ(d.ValNumeroElemento, 1);
    EXPECT_EQ(d.SepNumeroElemento(), ModoUguale);
    EXPECT_EQ(d.NumeroChiavi, 4);

    // NUMEROELEMENTO is not among the three entries, yet the number at 33, after CODICEESTINTO, is
    // still placed. TIPORECORD comes without a value and gets one blank.
    DescrittoreArchivio e = Leggi("ARCHIVIO \\prova\\estinti;0;3;TIPORECORD;CODICEFISCALE;CODICEESTINTO;1;1;3;;MAN;;");
    EXPECT_EQ(e.PosCodiceEstinto, 17);
    EXPECT_EQ(e.PosNumeroElemento, 33);
    EXPECT_EQ(e.LenNumeroElemento, 4);
    EXPECT_EQ(e.ValTipoRecord, " ");

    // The entries that name no role go to the other keys, in lists used from place 1, with a
    // filler in place 0. "AB", at 10, has no value, hence a blank and mode 0; "7\9", at 12, has
    // the value "9" and mode 2 for its "\".
    DescrittoreArchivio c = Leggi("ARCHIVIO \\prova\\chiavi;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO;"
                                  "TIPORECORDSEZIONE;NUMELEMPROSP|2;AB;7\\9;1;1;5;;MAN;;");
    EXPECT_EQ(c.PosCodiceDitta, 0);
    EXPECT_EQ(c.PosAnnoContabile, 2);
    EXPECT_EQ(c.PosRegimeIva, 4);
    EXPECT_EQ(c.PosLetteraQuadro, 5);
    EXPECT_EQ(c.LenLetteraQuadro, 2);
    EXPECT_EQ(c.ValLetteraQuadro, "  ");
    EXPECT_EQ(c.PosTipoRecordSezione, 7);
    EXPECT_EQ(c.PosNumElemProsp, 8);
    EXPECT_EQ(c.ValNumElemProsp, 2);
    EXPECT_EQ(c.ModoNumElemProsp, ModoSegnala);
    ASSERT_EQ(c.NumeroAltreChiavi, 2);
    EXPECT_EQ(c.PosAltreChiavi, (std::vector<int16_t>{0, 10, 12}));
    EXPECT_EQ(c.ValAltreChiavi, (std::vector<std::string>{"", " ", "9"}));
    EXPECT_EQ(c.TipoAltreChiavi, (std::vector<int16_t>{0, 0, 1}));
    EXPECT_EQ(c.LenAltreChiavi, (std::vector<int16_t>{0, 2, 2}));
    EXPECT_EQ(c.ModoAltreChiavi, (std::vector<int32_t>{0, 0, 2}));
}

TEST_F(ArchivioMappa, AKeyEntryBeyondTheIndexPartsIsReportedAndTheLineStillReads) {
    DescrittoreArchivio d;
    // The two "-1" take up places 3 and 4 without a report, so NUMEROELEMENTO falls on a fifth
    // part that the key does not have. GetArchivio still answers true; the report and the position
    // left at -1 are what tell of it.
    EXPECT_TRUE(ModContr::GetArchivio(1, Riga("TIPORECORD-E;CODICEFISCALE;-1;-1;NUMEROELEMENTO"), d));
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"ModContr::ImpostaCampiChiaveArchivio",
                                   "Code: 9 - Archivio: \\red3\\qe\r\nDescription: La chiave 0 non ha la parte 5"}}));
    EXPECT_EQ(d.PosNumeroElemento, -1);
    EXPECT_NE(d.Record, nullptr);
}

TEST_F(ArchivioMappa, ModeTwoAnswersTwoAtOnceForAnEqualPart) {
    // ControllaChiave answers 0 for a record that belongs, 1 for one that does not, and 2 when a
    // part under "\" or "|" gives its signal. An equal type under "\" decides at once: the first
    // record also differs in section, element and declarant, each of which would give 1 by itself.
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD\\A;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO-1"));
    struct Caso {
        std::string record;
        int atteso;
    };
    const Caso casi[] = {
        {RecordQe('A', 'X', 9, "ALTRO"), 2},  // type A answers 2 before anything else is looked at
        {RecordQe('B', 'N', 1), 0},           // another type goes on, the rest belongs
        {RecordQe('B', 'X', 1), 1},           // another section under "-"
        {RecordQe('B', 'N', 2), 1},           // another element
        {RecordQe('B', 'N', 1, "ALTRO"), 1},  // another declarant
    };
    for (const auto& c : casi)
        EXPECT_EQ(ModContr::ControllaChiave(c.record, d, "", 0, regime), c.atteso) << c.record.substr(0, 20);
}

TEST_F(ArchivioMappa, ModeOneMakesTheAnswerTwoUnlessALaterPartAnswersOne) {
    // Under "|" a part that differs sets the answer to 2 and the check goes on. Type F with
    // section N ends with 2; with section X the "-" of the section answers 1, which wins.
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD|E;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO"));
    EXPECT_EQ(ModContr::ControllaChiave(RecordQe('E', 'N', 4), d, "", 0, regime), 0);
    EXPECT_EQ(ModContr::ControllaChiave(RecordQe('F', 'N', 4), d, "", 0, regime), 2);
    EXPECT_EQ(ModContr::ControllaChiave(RecordQe('F', 'X', 4), d, "", 0, regime), 1);
    // A given tax code stands for the declaration's.
    EXPECT_EQ(ModContr::ControllaChiave(RecordQe('E', 'N', 4, "ALTRO"), d, "ALTRO", 0, regime), 0);
}

TEST_F(ArchivioMappa, AQuadroLettersEntryWithoutValueRequiresTwoBlanks) {
    DescrittoreArchivio d = Leggi("ARCHIVIO \\prova\\chiavi;0;4;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO;1;1;5;;MAN;;");
    // Company and year are laid as the declaration has them, so that the letters are what is
    // tested. Without a value these are compared with two blanks, unlike a blank fixed text, which
    // is passed over.
    auto rec = [&](const std::string& lettere) {
        std::string r = Immagine(128, {{5, lettere}});
        Int2(r, 0, kDitta);
        Int2(r, 2, 2022);
        return r;
    };
    EXPECT_EQ(ModContr::ControllaChiave(rec("  "), d, "", 0, regime), 0);
    EXPECT_EQ(ModContr::ControllaChiave(rec("RN"), d, "", 0, regime), 1);
}

TEST_F(ArchivioMappa, EveryRoleIsCheckedAgainstTheDeclarationAndTheLine) {
    DescrittoreArchivio d = Leggi("ARCHIVIO \\prova\\chiavi;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO-RN;"
                                  "TIPORECORDSEZIONE-S;NUMELEMPROSP\\2;AB;7-9;1;1;5;;MAN;;");
    auto rec = [&](int ditta, int anno, char reg, const std::string& lq, char trs, int pro, const std::string& fix,
                   int fixn) {
        std::string r = Immagine(128, {{4, std::string(1, reg)}, {5, lq}, {7, std::string(1, trs)}, {10, fix}});
        Int2(r, 0, ditta);
        Int2(r, 2, anno);
        Int2(r, 8, pro);
        Int2(r, 12, fixn);
        return r;
    };
    std::string regS = "S";
    struct Caso {
        std::string record;
        int ditta;
        std::string* regime;
        int atteso;
    };
    std::string vuoto;
    // The first row matches in every part. An equal prospect number under "\" gives 2 but, unlike
    // the record type, does not end the check, so a last part of 8 instead of 9 still turns the
    // answer to 1. Company 0 stands for the declaration's own; with 3 given, the records of
    // company 3 belong.
    const Caso casi[] = {
        {rec(kDitta, 2022, 'S', "RN", 'S', 1, "AB", 9), 0, &vuoto, 0},
        {rec(kDitta, 2022, 'S', "RN", 'S', 2, "AB", 9), 0, &vuoto, 2},  // prospect under "\": 2 and on
        {rec(kDitta, 2022, 'S', "RN", 'S', 2, "XY", 9), 0, &vuoto, 2},  // a blank fixed text is not compared
        {rec(kDitta, 2022, 'S', "RN", 'S', 2, "AB", 8), 0, &vuoto, 1},  // ... but a later part answers 1
        {rec(kDitta, 2022, 'S', "RN", 'S', 1, "AB", 9), 0, &regS, 0},
        {rec(kDitta, 2022, 'O', "RN", 'S', 1, "AB", 9), 0, &regS, 1},   // another regime
        {rec(kDitta, 2021, 'S', "RN", 'S', 1, "AB", 9), 0, &vuoto, 1},  // another year
        {rec(kDitta, 2022, 'S', "RX", 'S', 1, "AB", 9), 0, &vuoto, 1},  // other quadro letters
        {rec(kDitta, 2022, 'S', "RN", 'T', 1, "AB", 9), 0, &vuoto, 1},  // another section type
        {rec(3, 2022, 'S', "RN", 'S', 1, "AB", 9), 0, &vuoto, 1},       // another company
        {rec(3, 2022, 'S', "RN", 'S', 1, "AB", 9), 3, &vuoto, 0},       // the company asked for
    };
    for (const auto& c : casi) EXPECT_EQ(ModContr::ControllaChiave(c.record, d, "", c.ditta, *c.regime), c.atteso);
}

TEST_F(ArchivioMappa, TheFirstKeyOfTheDeclarantFindsItsFirstRecord) {
    Aggiungi("/usr/red3/qe", RecordQe('E', 'N', 1, "AAAAAA00A00A000A", "prima"));
    Aggiungi("/usr/red3/qe", RecordQe('E', 'N', 1, kCodiceFiscale, "sua"));
    Aggiungi("/usr/red3/qe", RecordQe('E', 'N', 2, kCodiceFiscale, "seconda"));
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO-1"));
    ASSERT_TRUE(ModContr::ApriArchivio(1, d, false));
    ASSERT_TRUE(ModContr::LeggiPrimoElemento(kCodiceFiscale, d, regime));
    EXPECT_EQ(d.Record->Field("QEDESCR").Testo(), "sua");
    EXPECT_EQ(ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime), 0);
    // The next record along the key is element 2, which NUMEROELEMENTO-1 does not admit: the
    // answer 1 tells a caller reading on that it has left the line's records.
    ASSERT_EQ(d.Record->MoveNext(), 0);
    EXPECT_EQ(d.Record->Field("QEDESCR").Testo(), "seconda");
    EXPECT_EQ(ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime), 1);
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(ArchivioMappa, TheElementNumberOfEachWidthIsWrittenInsideItsPart) {
    struct Caso {
        std::string riga;
        int posizione, larghezza;
        std::string atteso;  // the bytes of the part after LeggiPrimoElemento
    };
    std::string uno(2, '\0'), zero4(4, '\0');
    uno[0] = 1;
    // Each row gives the place and width of the number's part: two or four binary bytes, low byte
    // first, or five digits with zeros in front, so 3 becomes "00003". Where no value is given, or
    // no entry names the number, 0 is written.
    const Caso casi[] = {
        {Riga("TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO-1"), 18, 2, uno},
        {"ARCHIVIO \\prova\\estinti;0;3;TIPORECORD-E;CODICEFISCALE;CODICEESTINTO;1;1;3;;MAN;;", 33, 4, zero4},
        {"ARCHIVIO \\prova\\testo;0;3;TIPORECORD-E;CODICEFISCALE;NUMEROELEMENTO-3;1;1;4;;MAN;;", 17, 5, "00003"},
        {"ARCHIVIO \\prova\\testo;0;3;TIPORECORD-E;CODICEFISCALE;NUMEROELEMENTO;1;1;4;;MAN;;", 17, 5, "00000"},
    };
    for (const auto& c : casi) {
        DescrittoreArchivio d = Leggi(c.riga);
        // Filled with "x" so that a number written too wide shows in the byte after its part.
        d.Record->setBuffer(std::string(d.Record->buffer().size(), 'x'));
        ASSERT_TRUE(ModContr::ApriArchivio(1, d, false));
        // Nothing is found, but the key stays laid in the record, and the checks below look at
        // that.
        EXPECT_FALSE(ModContr::LeggiPrimoElemento(kCodiceFiscale, d, regime));  // the archive is empty
        const std::string& b = d.Record->buffer();
        EXPECT_EQ(b.substr(static_cast<size_t>(c.posizione), static_cast<size_t>(c.larghezza)), c.atteso) << c.riga;
        EXPECT_EQ(b[static_cast<size_t>(c.posizione + c.larghezza)], 'x') << c.riga;
        EXPECT_EQ(ModContr::ControllaChiave(b, d, "", 0, regime), 0) << c.riga;
    }
    EXPECT_TRUE(messaggi->Mostrati().empty());
}

TEST_F(ArchivioMappa, AnElementNumberThatDoesNotFitIsRefusedAndTheRecordStays) {
    // The line itself reads well; the value is held against the width of its part when the key is
    // made. 123456 has six digits for five characters, so it is refused and not cut, and the
    // record keeps every byte, those of the type and tax code included.
    DescrittoreArchivio d =
        Leggi("ARCHIVIO \\prova\\testo;0;3;TIPORECORD-E;CODICEFISCALE;NUMEROELEMENTO-123456;1;1;4;;MAN;;");
    const std::string prima(d.Record->buffer().size(), 'x');
    d.Record->setBuffer(prima);
    ASSERT_TRUE(ModContr::ApriArchivio(1, d, false));
    EXPECT_FALSE(ModContr::LeggiPrimoElemento(kCodiceFiscale, d, regime));
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"ModContr::LeggiPrimoElemento",
                                   "Code: 6 - Archivio: \\prova\\testo\r\nDescription: Il numero di elemento 123456 non "
                                   "entra in 5 caratteri"}}));
    EXPECT_EQ(d.Record->buffer(), prima);
}

TEST_F(ArchivioMappa, ARecordShorterThanTheArchivesTakesTheKeyOverTheArchivesWholeLength) {
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO-1"));
    d.Record = std::make_shared<Record>();  // without a layout: its text is shorter than the records
    ASSERT_TRUE(ModContr::ApriArchivio(1, d, true));
    const auto lunghezza = static_cast<size_t>(isam::LunghezzaRecord(d.FileArchivio->Handle()));
    // Makes sure that the buffer really is too short, or the test would prove nothing. Writing the
    // key must then bring it to the record length of the archive.
    ASSERT_LT(d.Record->buffer().size(), lunghezza);
    ASSERT_TRUE(ModContr::ScriviChiavePrimoElemento(kCodiceFiscale, d, regime));
    const std::string& b = d.Record->buffer();
    ASSERT_EQ(b.size(), lunghezza);
    EXPECT_EQ(b.substr(0, 18), "E" + std::string(kCodiceFiscale) + "N");
    EXPECT_EQ(ModContr::ControllaChiave(b, d, "", 0, regime), 0);
    d.FileArchivio->Close();
}

TEST_F(ArchivioMappa, AKeyOnlyMadeAnswersAndReportsAsAKeyWrittenAndLeavesTheRecord) {
    struct Caso {
        std::string riga;
        bool senzaDichiarazione;
        bool rifiutata;  // the key is refused, with its report
    };
    const Caso casi[] = {
        {Riga("TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO-1"), false, false},
        {"ARCHIVIO \\prova\\testo;0;3;TIPORECORD-E;CODICEFISCALE;NUMEROELEMENTO-123456;1;1;4;;MAN;;", false, true},
        {"ARCHIVIO \\prova\\chiavi;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO-RN;"
         "TIPORECORDSEZIONE-S;NUMELEMPROSP-2;AB;7-9;1;1;5;;MAN;;",
         true, true},
    };
    for (const auto& c : casi) {
        DescrittoreArchivio d = Leggi(c.riga);
        const std::string prima(d.Record->buffer().size(), 'x');
        d.Record->setBuffer(prima);
        ASSERT_TRUE(ModContr::ApriArchivio(1, d, true)) << c.riga;
        decltype(telematico->dichiarazione) dichiarazione;
        // The declaration is put aside after the line is read and the archive opened, so that the
        // key is what fails. It is put back before the checks, which leaves the fixture whole.
        if (c.senzaDichiarazione) std::swap(dichiarazione, telematico->dichiarazione);
        const size_t giaDette = Segnalazioni().size();
        const bool scritta = ModContr::ScriviChiavePrimoElemento(kCodiceFiscale, d, regime);
        const auto delloScritto = Segnalazioni();
        // Filled with "x" again, so that the second call starts from the same bytes and any it
        // laid would show.
        d.Record->setBuffer(prima);
        const bool fatta = ModContr::ControllaChiavePrimoElemento(kCodiceFiscale, d, regime);
        const auto tutte = Segnalazioni();
        if (c.senzaDichiarazione) std::swap(dichiarazione, telematico->dichiarazione);
        EXPECT_EQ(scritta, !c.rifiutata) << c.riga;
        EXPECT_EQ(fatta, scritta) << c.riga;
        EXPECT_EQ(delloScritto.size() - giaDette, c.rifiutata ? 1u : 0u) << c.riga;
        // Reports pile up over the cases, so each call is measured by what it added. With none
        // before, a refused key leaves 1 after the writing and 2 after the making; report 1 is
        // then compared with report 1 - (1 - 0) = 0.
        ASSERT_EQ(tutte.size() - delloScritto.size(), delloScritto.size() - giaDette) << c.riga;
        for (size_t i = delloScritto.size(); i < tutte.size(); ++i)
            EXPECT_EQ(tutte[i], delloScritto[i - (delloScritto.size() - giaDette)]) << c.riga;
        EXPECT_EQ(d.Record->buffer(), prima) << c.riga;
        if (d.FileArchivio) d.FileArchivio->Close();
    }
}

TEST_F(ArchivioMappa, TheWholeKeyOfEveryRoleIsWritten) {
    DescrittoreArchivio d = Leggi("ARCHIVIO \\prova\\chiavi;0;8;CODICEDITTA;ANNOCONTABILE;REGIMEIVA;LETTERAQUADRO-RN;"
                                  "TIPORECORDSEZIONE-S;NUMELEMPROSP-2;AB;7-9;1;1;5;;MAN;;");
    std::string r = Immagine(128, {{4, "S"}, {5, "RN"}, {7, "S"}, {10, "AB"}, {20, "trovato"}});
    Int2(r, 0, kDitta);
    Int2(r, 2, 2022);
    Int2(r, 8, 2);
    Int2(r, 12, 9);
    Aggiungi("/usr/prova/chiavi", r);
    ASSERT_TRUE(ModContr::ApriArchivio(1, d, true));
    std::string s = "S";
    ASSERT_TRUE(ModContr::LeggiPrimoElemento(kCodiceFiscale, d, s));
    // "trovato", at 20, lies beyond the key, whose last part ends at 14. Finding it in the buffer
    // shows that the stored record was read, and not just its key laid.
    EXPECT_EQ(d.Record->buffer().substr(0, 128), r);
    EXPECT_EQ(ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, s), 0);
}

TEST_F(ArchivioMappa, ChecksWithoutADeclarationAreReportedAsFailures) {
    DescrittoreArchivio d = Leggi(Riga("TIPORECORD-E;CODICEFISCALE;TIPORECORDSEZIONE-N;NUMEROELEMENTO-1"));
    // Taken away after the line is read, so that the check is what fails. Its -1 keeps a check
    // that could not be made apart from the 1 of a record that does not belong.
    telematico->dichiarazione.reset();
    EXPECT_EQ(ModContr::ControllaChiave(RecordQe('E', 'N', 1), d, "", 0, regime), -1);
    EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{
                                  {"ModContr::ControllaChiave",
                                   "Code: 91 - Archivio: \\red3\\qe\r\nDescription: Nessuna dichiarazione corrente"}}));
}

TEST_F(ArchivioMappa, ShortOrBrokenLinesFailWithTheirReport) {
    struct Caso {
        const char* riga;
        const char* testo;
    };
    // The codes 9 and 13 are those of Parte and Intero. A count of 40 reaches past the last part,
    // and the line that ends with "MAN" lacks the two parts for the options and the function,
    // which must be there even when empty. "ARCH" is too short to hold a name, so an empty one is
    // refused with 154.
    const Caso casi[] = {
        {"ARCHIVIO \\red3\\qe", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: Indice non compreso nell'intervallo"},
        {"ARCHIVIO \\red3\\qe;0;x", "Code: 13 - Archivio: \\red3\\qe\r\nDescription: Tipo non corrispondente"},
        {"ARCHIVIO \\red3\\qe;0;40;A", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: Indice non compreso nell'intervallo"},
        {"ARCHIVIO \\red3\\qe;0;-2;1;1;0;;MAN;;", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: Indice non compreso nell'intervallo"},
        {"ARCHIVIO \\red3\\qe;0;0;1;1;0;;MAN", "Code: 9 - Archivio: \\red3\\qe\r\nDescription: Indice non compreso nell'intervallo"},
        {"ARCH", "Code: 154 - Archivio: \r\nDescription: Nome di archivio non valido: "},
    };
    for (const auto& c : casi) {
        messaggi->Pulisci();
        DescrittoreArchivio d;
        EXPECT_FALSE(ModContr::GetArchivio(1, c.riga, d)) << c.riga;
        EXPECT_EQ(Segnalazioni(), (std::vector<std::pair<std::string, std::string>>{{"ModContr::GetArchivio", c.testo}}))
            << c.riga;
    }
}

}  // namespace
