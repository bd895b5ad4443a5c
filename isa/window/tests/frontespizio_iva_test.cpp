// The readers of the return frontispiece and of the annual VAT return.
#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/window/iva.h"
#include "isa/window/quadro_upre_vc.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"

namespace provaisa {
namespace {

// Adds a writer of frontispiece records to the ISA environment, so that a test can give a
// declarant exactly the flags it needs.
class Frontespizio : public AmbienteIsa {
protected:
    // The frontispiece record of a declarant in the layout of the model, with the given values.
    void Scrivi(const char* layout, const std::string& cf, std::vector<std::pair<const char*, const char*>> valori) {
        Pds p;
        // A fatal assertion leaves just this helper, which has to return void for it; the calling
        // test carries on.
        ASSERT_TRUE(p.Load(layout));
        ASSERT_GE(p.ApriArchivio(0), 0);
        auto r = p.Record(0);
        r->Clear();
        r->Field("PRETR").SetValue("P");
        r->Field("PRECOFI").SetValue(cf);
        // These go in after the two fixed fields, so an entry naming one of those would override
        // it.
        for (const auto& [n, v] : valori) r->Field(n).SetValue(v);
        ASSERT_EQ(r->Save(1), 0);
    }
};

TEST_F(Frontespizio, TheCafOfTheDemoDeclarantsFrontispiece) {
    // The archive choice is static state that Leggi depends on, so it has to be made before the
    // read.
    ModStudi::sbImpostaArchivioDichiaranti("4");
    cQuadro_UPRE_VC q;
    EXPECT_TRUE(q.Leggi(Cf));
    EXPECT_EQ(q.CodiceFiscaleCAF(), "01234567890");
    EXPECT_EQ(q.IDDichiarazione(), "000000000001");
    // A frontispiece without an attestation code gives sixteen blanks, not an empty string.
    EXPECT_EQ(q.CodiceFiscaleAttestazione(), std::string(16, ' '));
    EXPECT_EQ(q.OmocodiceCaf(), "0");
    EXPECT_FALSE(q.Impresa_Sociale());
    EXPECT_EQ(q.Eventi_Eccezionali(), 0);
    EXPECT_EQ(q.ComboStampaCFCAF(), 0);
}

TEST_F(Frontespizio, FlagsMarkersAndTheSecondSourceOfTheCaf) {
    ModStudi::sbImpostaArchivioDichiaranti("4");
    // With PRECODFIS empty, the CAF code comes from PRECODFISPRO.
    Scrivi("rd4pre02", Cf, {{"NPREOMOCODCAF74", "X"}, {"NPREFLAGASSGSTU", "X"}, {"PRECODFIS", ""},
                            {"PRECODFISPRO", "PRFCRL70A01H501X"}, {"PRED4COFICAAB", "RSSMRA80A01H501U"}});
    cQuadro_UPRE_VC q;
    ASSERT_TRUE(q.Leggi(Cf));
    EXPECT_EQ(q.OmocodiceCaf(), "1");
    EXPECT_EQ(q.CodiceFiscaleCAF(), "PRFCRL70A01H501X");
    EXPECT_EQ(q.CodiceFiscaleAttestazione(), "RSSMRA80A01H501U");
    EXPECT_TRUE(q.AssenzaStudiQuadroContabile("H"));
    EXPECT_TRUE(q.QuadroContabileStudiCompilato("G"));
    EXPECT_FALSE(q.AssenzaStudiQuadroContabile("F"));
    EXPECT_FALSE(q.AssenzaStudiQuadroContabile("X"));
    // The print marker "Z": no CAF.
    Scrivi("rd4pre02", Cf, {{"PRESTAMPACF", "Z"}, {"PRECODFIS", "01234567890"}});
    ASSERT_TRUE(q.Leggi(Cf));
    // The code is blanked to its full sixteen characters even though PRECODFIS is filled.
    EXPECT_EQ(q.CodiceFiscaleCAF(), std::string(16, ' '));
    // Each read starts afresh: a declarant without a frontispiece keeps nothing of the last one.
    EXPECT_FALSE(q.Leggi("ZZZZZZ99Z99Z999Z"));
    // A failed read leaves an empty string, which differs from the sixteen blanks of a
    // frontispiece that was read but has no CAF.
    EXPECT_EQ(q.CodiceFiscaleCAF(), "");
    EXPECT_FALSE(q.AssenzaStudiQuadroContabile("G"));
    EXPECT_EQ(q.OmocodiceCaf(), "0");
}

TEST_F(Frontespizio, TheCompanyReturnHasNoFlagForQuadriGAndAFieldItLacksIsNotSet) {
    ModStudi::sbImpostaArchivioDichiaranti("6");
    Scrivi("rd6pre02", "01234567897", {{"ASSTUFCO", "X"}, {"PRECODFIS", "01234567890"}});
    cQuadro_UPRE_VC q;
    ASSERT_TRUE(q.Leggi("01234567897"));
    EXPECT_TRUE(q.AssenzaStudiQuadroContabile("F"));
    EXPECT_FALSE(q.AssenzaStudiQuadroContabile("G"));
    // A flag field that the layout does not hold counts as not set (the record holds "X" there).
    ModStudi::sbImpostaArchivioDichiaranti("4");
    // Both markers are saved while the full layout is in force, so the stored record has "X" in
    // each; the cut layout made below hides just the first.
    Scrivi("rd4pre02", Cf, {{"NPREOMOCODCAF74", "X"}, {"NPREOMOCODDIC74", "X"}});
    std::filesystem::create_directories(base_ / "descr");
    {
        std::ifstream in(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors" / "rd4pre02.x");
        // The stream lives in this inner block so that the file is closed, and its text flushed,
        // before the descriptor folder is switched to it.
        std::ofstream out(base_ / "descr" / "rd4pre02.x");
        std::string riga;
        while (std::getline(in, riga))
            if (riga.find("NPREOMOCODCAF74") == std::string::npos) out << riga << "\n";
    }
    Pds::ImpostaCartellaDescrittori(base_ / "descr");
    ASSERT_TRUE(q.Leggi(Cf));
    EXPECT_EQ(q.OmocodiceCaf(), "0");
    // The neighbouring marker still reads as set, which shows that the "0" above comes from the
    // dropped field and not from a record that failed to load.
    EXPECT_EQ(q.OmocodiceDichiarante(), "1");
    // The descriptor folder outlives the test; left on the cut copy, later loads of rd4pre02 would
    // lack the field.
    Pds::ImpostaCartellaDescrittori({});
}

TEST_F(Frontespizio, TheBaseArchiveReadsNothingAndKeepsTheOmocodeSet) {
    ModStudi::sbImpostaArchivioDichiaranti("0");
    cQuadro_UPRE_VC q;
    q.OmocodiceDichiarante("1");
    EXPECT_FALSE(q.Leggi(Cf));
    // A read refused because of the archive type returns before the markers are reset, unlike the
    // read of an unknown declarant.
    EXPECT_EQ(q.OmocodiceDichiarante(), "1");
    // The setter normalises its argument: "1" is kept, while "2" becomes "0".
    q.OmocodiceDichiarante("2");
    EXPECT_EQ(q.OmocodiceDichiarante(), "0");
}

TEST_F(Frontespizio, TheCafOfTheTelematicLinesIsBlankedBeforeEachDeclarant) {
    ModStudi::sbImpostaCodiceFiscaleCAF("4", Cf);
    EXPECT_EQ(ModStudi::m_sCodiceFiscaleCAF, "01234567890");
    ModStudi::sbImpostaCodiceFiscaleCAF("0", Cf);
    EXPECT_EQ(ModStudi::m_sCodiceFiscaleCAF, std::string(16, ' '));
    // A real code is loaded first, so that the blanks after the next call prove a reset and not a
    // value left from before.
    ModStudi::sbImpostaCodiceFiscaleCAF("4", Cf);
    ModStudi::sbImpostaCodiceFiscaleCAF("4", "ZZZZZZ99Z99Z999Z");
    EXPECT_EQ(ModStudi::m_sCodiceFiscaleCAF, std::string(16, ' '));
}

TEST_F(Frontespizio, TheDemoVatReturn) {
    Dichiarante d;
    d.CodiceFiscale(Cf);
    cIVA iva;
    iva.Init(d);
    // The two answers are independent: the first is about the VAT procedure being there, the
    // second about this declarant having a return. The next test has a case where the first is
    // true and the second false.
    EXPECT_TRUE(iva.EsisteIVA());
    EXPECT_TRUE(iva.EsisteDichiaranteIVA());
    EXPECT_EQ(iva.GetRegimeIva(), "1");
    EXPECT_EQ(iva.RegimeIVA(), "1");
    EXPECT_EQ(iva.GetValue("VO26").Testo(), "1");
    EXPECT_DOUBLE_EQ(iva.GetValue("VT1COL5").Doppio(), 15000);
    EXPECT_TRUE(iva.GetValue("VE35COL1").EVuoto());  // quadro VE has no record
    EXPECT_TRUE(iva.GetValue("NONCE").EVuoto());
    EXPECT_TRUE(iva.IsQuadroCompilato("IVA_VO"));
    EXPECT_FALSE(iva.IsQuadroCompilato("IVA_VE"));
    EXPECT_TRUE(iva.RiportiIVA1().EVuoto());
    EXPECT_TRUE(iva.RiportiIVA2().EVuoto());
}

TEST_F(Frontespizio, VatMarkersAndTheHostsReturn) {
    // A blank option of quadro VO reads as one blank.
    Pds p;
    ASSERT_TRUE(p.Load("ivaquadri"));
    ASSERT_GE(p.ApriArchivio(1), 0);
    auto r = p.Record(1);
    r->Clear();
    // Just the key is filled, so VO26, which reads "1" in the demo data, is now blank in the
    // record.
    r->Field("QTR").SetValue("A");
    r->Field("QCOFI").SetValue(Cf);
    ASSERT_EQ(r->Save(1), 0);
    p.Chiudi();
    // The host's return stays the process's current one.
    Dichiarazione ospite;
    ospite.NomeFile("740.dic");
    ASSERT_TRUE(ospite.Apri());
    Dichiarante d;
    d.CodiceFiscale(Cf);
    {
        // The current return is checked while this object lives and again after its block, because
        // neither its opening nor its destruction may replace the host's return.
        cIVA iva;
        iva.Init(d);
        EXPECT_EQ(iva.GetValue("VO26").Testo(), " ");
        EXPECT_EQ(Dichiarazione::Corrente(), &ospite);
    }
    EXPECT_EQ(Dichiarazione::Corrente(), &ospite);
    // A declarant without a VAT return.
    Dichiarante altro;
    altro.CodiceFiscale("ZZZZZZ99Z99Z999Z");
    cIVA senza;
    senza.Init(altro);
    EXPECT_TRUE(senza.EsisteIVA());
    EXPECT_FALSE(senza.EsisteDichiaranteIVA());
    EXPECT_EQ(senza.GetRegimeIva(), "");
    EXPECT_FALSE(senza.IsQuadroCompilato("IVA_VO"));
    // The marker alone is not the VAT procedure.
    auto anagrafe = suite::RisolviArchivio("/usr/iva/aniva11", suite::ModoNome::Semplice);
    std::filesystem::remove(anagrafe->string() + ".db");
    cIVA nessuna;
    // This is the declarant whose return was read above, so the changed answers come from the
    // removed register file alone.
    nessuna.Init(d);
    EXPECT_FALSE(nessuna.EsisteIVA());
    EXPECT_FALSE(nessuna.EsisteDichiaranteIVA());
    EXPECT_TRUE(nessuna.GetValue("Regime").EVuoto());
}

}  // namespace
}  // namespace provaisa
