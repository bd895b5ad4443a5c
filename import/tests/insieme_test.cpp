// The map reader as the import engine drives it: both telematic maps and the XML map loaded, a
// code resolved to its field, group and archive, the declarant's first element found and checked,
// the extension record of a chain read.
#include "import/mappa_xml.h"
#include "import/tests/import_fixture.h"

namespace {

using ModContr::Stato;

class MappeInsieme : public ImportProva {};

TEST_F(MappeInsieme, ACodeOfTheFileReachesItsRecordAndItsExtension) {
    CaricaMappeTelematiche();

    // The alternate row 004 of RN001001 matches through the group's offset 3.
    std::string chiave = " ";
    EXPECT_EQ(ModContr::TrovaArchivio("RN004001", chiave), "RN1");
    EXPECT_EQ(chiave, "RN1");
    auto& s = Stato();
    EXPECT_EQ(s.DiscostamentoCorrente, 3);
    EXPECT_EQ(s.NumeroLstCorrente, 1);
    EXPECT_EQ(s.CampoCorrente.Codici[0], "RN001001");
    EXPECT_EQ(s.CampoCorrente.Macro().at(1), "QEIMP1");
    EXPECT_EQ(s.ArchivioCorrente.FunzionePostImpor(), "cFnz730.QuadroRN");
    EXPECT_EQ(s.ArchivioCorrente.ValNumeroElemento, 1);

    // The declarant's first element among the stored records.
    auto quadro = [&](const std::string& cf, char sezione, int numero, const std::string& descr) {
        std::string r = Immagine(256, {{0, "E"}, {1, cf}, {17, std::string(1, sezione)}, {34, descr}});
        Int2(r, 18, numero);
        return r;
    };
    Aggiungi("/usr/red3/qe", quadro("AAAAAA00A00A000A", 'N', 1, "un altro"));
    Aggiungi("/usr/red3/qe", quadro(kCodiceFiscale, 'N', 1, "suo RN"));
    DescrittoreArchivio& a = s.ArchivioCorrente;
    std::string regime;
    ASSERT_TRUE(ModContr::ApriArchivio(1, a, true));
    ASSERT_TRUE(ModContr::LeggiPrimoElemento(kCodiceFiscale, a, regime));
    EXPECT_EQ(a.Record->Field("QEDESCR").Testo(), "suo RN");
    EXPECT_EQ(ModContr::ControllaChiave(a.Record->buffer(), a, "", 0, regime), 0);
    a.FileArchivio->Close();

    // A group of a chain finds its extension among the next groups of its quadro.
    auto rn2 = s.colGruppi->ItemDi<cGruppo>("RN2");
    ASSERT_TRUE(rn2->EsisteExt);
    std::shared_ptr<cGruppo> estensione;
    for (int n = 1; !estensione; ++n) {
        auto g = s.colGruppi->ItemDi<cGruppo>("RN" + std::to_string(n));
        ASSERT_NE(g, nullptr);
        if (g->GruppoRif == rn2->NomeGruppo) estensione = g;
    }
    EXPECT_EQ(estensione->Key, "RN3");
    std::string ext = Immagine(128, {{0, "E"}, {1, kCodiceFiscale}, {17, "C"}, {20, "estensione"}});
    Int2(ext, 18, 1);
    Aggiungi("/usr/red3/qeext", ext);
    std::string corrente = quadro(kCodiceFiscale, 'C', 1, "");
    corrente.resize(2048, ' ');
    EXPECT_EQ(ModContr::LeggiExtender(corrente, *estensione), ext);
    EXPECT_EQ(ModContr::LeggiExtender(quadro(kCodiceFiscale, 'C', 2, ""), *estensione), "");

    // The XML map of the same model, read into its own structures.
    s.AlberoMappaXml = std::make_shared<cGestCollectionsXml>();
    s.ArchiviXml = std::make_shared<cGestCollectionsXml>();
    telematico->mappe = {"", "xml730"};
    ASSERT_TRUE(ModContr::ApriFileLstXML(1, 0));
    EXPECT_EQ(s.ArchiviXml->Count(), 2);
    EXPECT_EQ(s.AlberoMappaXml->Campo("Dichiarazione")->Archivio(), "A1");
    EXPECT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati().front().testo;
}

TEST_F(MappeInsieme, WithoutTheInteractiveSwitchTheReportsAreFiled) {
    ImpostaInterattivo(false);
    telematico->mappe = {"", "assente"};
    EXPECT_FALSE(ModContr::ApriFileLst(1));
    EXPECT_TRUE(messaggi->Mostrati().empty());
    auto lista = ErroriImportazione();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item("1")->Title, "ModContr::ApriFileLst");
    EXPECT_EQ(lista->Item("1")->DescErrori.rfind("Code: 53 - Riga: \r\nDescription: Impossibile trovare il file ", 0), 0u);
}

}  // namespace
