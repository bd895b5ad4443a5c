// Quadro RP opened, edited, saved and deleted through the form-engine harness, as the suite's
// form engine drives the expenses engine's hooks.
#include "oneri_fixture.h"

namespace {

constexpr int kLung = ponte_rn::DimensioneRecordOneri;

class MotoreRP : public RadiceOneri {};

const int kN[] = {25,  33,  41,  49,  57,  73,   82,   91,   99,   107,  115,  123,  139,  147,  157,
                  165, 173, 181, 189, 197, 205,  213,  221,  229,  244,  252,  260,  290,  298,  306,
                  314, 322, 346, 425, 440, 448,  492,  502,  513,  615,  667,  719,  727,  735,  743,
                  753, 762, 772, 780, 803, 811,  819,  827,  835,  850,  860,  969,  977,  1001, 1271,
                  1305, 1323, 1331, 1339, 1347, 1365, 1373, 1423, 1707, 1722, 1737};

TEST_F(MotoreRP, AperturaNuovoQuadroImpostaIFlag) {
    oneri740::ImpostaFonteTotaliCU([](char* cu, int, int) {
        cfstore("321", cu, 1476, 7, 5, 12, 2);
        cfstore("5", cu, 1301, 7, 5, 12, 2);
    });
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung)) << m.Errore();
    ASSERT_FALSE(m.Esistente());
    const char* r = m.Record();
    for (int o : kN) EXPECT_EQ(r[o], 'N') << o;
    for (int o : {463, 761, 788, 1053, 1279, 1381}) EXPECT_EQ(r[o], 'S') << o;
    for (int o : {58, 74, 83, 268, 616, 668}) EXPECT_EQ(r[o], ' ') << o;
    // The flag of the row kind 44 is its position 1357; its amount at 1358 stays an amount.
    EXPECT_EQ(r[1357], 'N');
    EXPECT_EQ(Testo(r, 1358), "0.00");
    // The CU amounts: 2121 and, for a new quadro, 1257; 512 marked.
    EXPECT_EQ(Testo(r, 2121), "321.00");
    EXPECT_EQ(Testo(r, 1257), "321.00");
    EXPECT_EQ(r[512], 'X');
    // The templates loaded, the RN library asked for the total income.
    EXPECT_FALSE(Mostrato("WfnLoadRecordLite (ONERI - record rigo)"));
    EXPECT_EQ(g_rn.settaAmbiente, 1);
    EXPECT_EQ(g_rn.calcoli, 1);
    EXPECT_EQ(Testo(r, 1208), "40000.00");
}

TEST_F(MotoreRP, AperturaDiUnQuadroEsistenteNonReimpostaIFlag) {
    {
        MotoreForm m(TabellaRP());
        ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
        m.Record()[25] = 'S';
        Importo(m.Record(), 1257, "99");
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    }
    oneri740::ImpostaFonteTotaliCU([](char* cu, int, int) { cfstore("321", cu, 1476, 7, 5, 12, 2); });
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
    ASSERT_TRUE(m.Esistente());
    EXPECT_EQ(m.Record()[25], 'S');
    EXPECT_EQ(Testo(m.Record(), 1257), "99.00");
    EXPECT_EQ(Testo(m.Record(), 2121), "321.00");
    EXPECT_EQ(WIsCompilato("740_RP"), 1);
}

TEST_F(MotoreRP, AggiuntaSuRecordEsistenteMostraWa2) {
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    messaggi_->Pulisci();
    std::string prima(m.Record(), kLung);
    EXPECT_EQ(fnRegistrazioneW32(m.Record(), 1), -1);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], "Errore nell'accesso all'archivio: wa2");
    EXPECT_EQ(std::string(m.Record(), kLung), prima);
    // A rewrite of a record that is not there: "rw4".
    messaggi_->Pulisci();
    std::string altro = Record('M', 1, kLung, "BNCLRA82C45F205Z");
    EXPECT_EQ(fnRegistrazioneW32(altro.data(), 0), -1);
    EXPECT_TRUE(Mostrato("rw4"));
}

// (offset, case code) pairs through the harness: the field-enable code 9999 and the after-field
// reactions that recompute the totals and quadro RN.
TEST_F(MotoreRP, HookDiCampoConCodiciDelMotore) {
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
    // 9999 is closed on a new record (flag 0) and open once it exists.
    EXPECT_EQ(m.ImmettiCampo(26, 9999, "x"), EsitoCampo::Disabilitato);
    m.Record()[24] = 'N';  // the calculation switch: the engine keeps the totals
    // Code 29 (row amount 245) with tail A: its first 129 euros are not detractable.
    EXPECT_EQ(m.ImmettiCampo("RPI0245", 50, "500"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI1194"), "371.00");
    EXPECT_EQ(m.ImmettiCampo("RPI0245", 50, "100"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI1194"), "0.00");
    EXPECT_EQ(m.ImmettiCampo("RPI0158", 11085, "250"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI1124"), "250.00");
    // Tail B: the deductible totals.
    EXPECT_EQ(m.ImmettiCampo("RPI0299", 11080, "1000"), EsitoCampo::Accettato);
    EXPECT_EQ(m.ImmettiCampo("RPI0820", 11080, "20"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("RPI0456"), "1020.00");
    EXPECT_EQ(m.Testo("RPI1201"), "1000.00");
    // Tail C: field 198 feeds quadro RN; field 206 does not.
    int calcoli = g_rn.calcoli;
    EXPECT_EQ(m.ImmettiCampo("RPI0198", 11160, "300"), EsitoCampo::Accettato);
    EXPECT_EQ(g_rn.calcoli, calcoli + 1);
    EXPECT_EQ(m.ImmettiCampo("RPI0206", 11160, "300"), EsitoCampo::Accettato);
    EXPECT_EQ(g_rn.calcoli, calcoli + 1);
    EXPECT_EQ(m.Testo("RPI1194"), "300.00");  // 206 is a row of the second RP18 total
    // With the calculation switch at 'S' neither the totals nor RN are recomputed.
    m.Record()[24] = 'S';
    EXPECT_EQ(m.ImmettiCampo("RPI0198", 11160, "900"), EsitoCampo::Accettato);
    EXPECT_EQ(m.ImmettiCampo("RPI0245", 50, "900"), EsitoCampo::Accettato);
    EXPECT_EQ(g_rn.calcoli, calcoli + 1);
    EXPECT_EQ(m.Testo("RPI1194"), "300.00");
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_EQ(m.ImmettiCampo(26, 9999, std::string(7, '\0')), EsitoCampo::Accettato);
}

TEST_F(MotoreRP, CancellazioneTieneLaChiaveEIlLavoro) {
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
    Importo(m.Record(), 26, "10");
    Importo(m.Record(), 2039, "5");   // last amount that ends within 2048
    Importo(m.Record(), 2243, "7");   // work area: not a stored field
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    // A prospect record and a row of the declarant go with it.
    int hq = m.Handle();
    std::string p = Record('Q', 1);
    Scrivi(hq, p);
    int hr = lpPds[694];
    std::string riga(256, ' ');
    std::memcpy(riga.data(), p.data(), 17);
    stint(2, riga.data() + 17);
    stint(1, riga.data() + 19);
    stint(0, riga.data() + 21);
    riga[23] = 'A';
    Scrivi(hr, riga);

    ASSERT_EQ(m.Cancella(), 0);
    std::string letto = Record('Q', 1);
    EXPECT_NE(isamrk(hq, letto.data(), 0), 0);
    EXPECT_NE(isamrk(hr, riga.data(), 0), 0);
    EXPECT_EQ(WIsCompilato("740_RP"), 0);
}

TEST_F(MotoreRP, CancellazioneAzzeraDalSestoCampo) {
    ApriArchiviRP();
    std::string r = Record('M', 1, kLung);
    r[23] = 'Z';
    r[24] = 'N';
    Importo(r.data(), 26, "10");
    Importo(r.data(), 2039, "5");
    Importo(r.data(), 2243, "7");
    Scrivi(HQ(), r);
    sbCancellazioneW32(r.data());
    EXPECT_EQ(r.substr(0, 17), std::string("A") + kCF);
    EXPECT_EQ(ldint(r.data() + 17), 1);
    EXPECT_EQ(r[21], 'M');
    EXPECT_EQ(r[23], ' ');  // the sixth field
    EXPECT_EQ(r[24], ' ');
    EXPECT_EQ(Testo(r.data(), 26), "0.00");
    EXPECT_EQ(Testo(r.data(), 2039), "0.00");
    EXPECT_EQ(Testo(r.data(), 2243), "7.00");  // past 2048: the clearing stopped there
    // Deleting again: "dr3", and the hook goes on.
    messaggi_->Pulisci();
    sbCancellazioneW32(r.data());
    EXPECT_TRUE(Mostrato("dr3"));
}

TEST_F(MotoreRP, SenzaLibreriaRNIlCalcoloVieneSaltato) {
    ponte_rn::RegistraPonteRN(ponte_rn::PonteRN{});
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
    EXPECT_TRUE(Mostrato(ponte_rn::MessaggioPonteRNAssente));
    EXPECT_EQ(m.Record()[25], 'N');  // the open went on
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
}

TEST_F(MotoreRP, CodiceAbilitazione9999) {
    std::string r = Record('M', 1, kLung);
    struct Caso {
        int flag;
        int atteso;
    };
    for (Caso c : {Caso{0, -1}, Caso{1, 0}, Caso{-1, 0}, Caso{2, 0}})
        EXPECT_EQ(fnAbilitaDisabilitaCampoW32(r.data(), 25, 9999, c.flag), c.atteso) << c.flag;
}

TEST_F(MotoreRP, ModelloDiversoDa740SaltaIPassiDel740) {
    MotoreForm m(TabellaRP());
    ASSERT_TRUE(m.Apri("740_RP", ChiavePrincipale(), kLung));
    EXPECT_EQ(oneri740::fnIsModello("740"), 1);
    EXPECT_EQ(oneri740::fnIsModello("730"), 0);
}

TEST_F(MotoreRP, NomiDecorati) {
    EXPECT_EQ(KelRd4OneriW32_Esportazione("_WsbAggiornaFlag740Oneri@16"),
              reinterpret_cast<void*>(&WsbAggiornaFlag740Oneri));
    EXPECT_EQ(KelRd4OneriW32_Esportazione("_sbLeggiFillerW32@4"), reinterpret_cast<void*>(&sbLeggiFillerW32));
    EXPECT_EQ(KelRd4OneriW32_Esportazione("Reddito_CampioneItalia_W32"),
              reinterpret_cast<void*>(&Reddito_CampioneItalia_W32));
    EXPECT_EQ(KelRd4OneriW32_Esportazione("sbleggifillerw32"), nullptr);
    EXPECT_EQ(KelRd4OneriW32_Esportazione(nullptr), nullptr);
}

}  // namespace
