// The State-aid rows of quadro RS through the form engine: the after-field of the aid code, the
// row linked to a credit of quadro RU, the box "Assenza impresa unica", the total and declarant
// records, the ATECO check.
#include "aiuti_fixture.h"

namespace {

using namespace aiutiprova;

class Aiuti : public RadiceRS {};

TEST_F(Aiuti, IlCodiceAiutoDaTipoCostiSettoreEComuneFisso) {
    const struct {
        int codice;
        int tipoCosti, settore;
        const char* comune;
        const char* nome;
        const char* provincia;
        const char* regione;
    } casi[] = {
        {51, 3, 0, "", "", "", ""},      // three sectors allowed: none is set
        {46, 20, 2, "", "", "", ""},
        {16, 20, 0, "D969", "GENOVA", "GE", "07"},
        {17, 20, 0, "B513", "CAMPIONE D'ITALIA", "CO", "03"},
        {14, 0, 0, "", "", "", ""},     // no type of costs for code 14
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        MotoreForm& m = ApriAiuto(1);
        ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, std::to_string(c.codice)), EsitoCampo::Accettato);
        const char* b = m.Record();
        EXPECT_EQ(ldint(b + TipoCosti), c.tipoCosti);
        EXPECT_EQ(ldint(b + Settore), c.settore);
        EXPECT_EQ(Testo(b, CodiceComune, 4), c.comune);
        EXPECT_EQ(Testo(b, NomeComune, LunghezzaNomeComune), c.nome);
        EXPECT_EQ(Testo(b, ProvinciaComune, 2), c.provincia);
        EXPECT_EQ(Testo(b, Regione, 2), c.regione);
        m.Chiudi();
    }
}

TEST_F(Aiuti, IlCodiceVentiduNonHaComuneNeRegione) {
    MotoreForm& m = ApriAiuto(1);
    std::memcpy(m.Record() + CodiceComune, "H501", 4);
    std::memcpy(m.Record() + Regione, "12", 2);
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "22"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(CodiceComune, 60), -1);
    EXPECT_EQ(m.Abilitato(Regione, 0), -1);
    EXPECT_EQ(Testo(m.Record(), CodiceComune, 4), "");
    EXPECT_EQ(Testo(m.Record(), Regione, 2), "");
}

TEST_F(Aiuti, UnaRigaCollegataAlCreditoC4DelQuadroRUNePrendeLImporto) {
    std::string ru = RecordQuadro('A', '1', 1);
    std::memcpy(ru.data() + 25, "C4", 2);
    Scrivi(ru.data(), 51, "5000");
    Metti("/usr/diz4/qu", ru);
    std::string e = Elemento(1, 51);
    std::memcpy(e.data() + Origine, "740_RU", 6);
    Salva(e);
    MotoreForm& m = ApriAiuto(1);
    ASSERT_TRUE(m.Esistente());
    // The gathering ran the RN and expenses computations and came back without a message.
    EXPECT_TRUE(messaggi_->Testi().empty());
    const char* b = m.Record();
    EXPECT_EQ(Area()[2946], 'X');
    EXPECT_EQ(Importo(b, ImportoSpettante), "5000.00");
    EXPECT_EQ(Testo(b, TestoOrigine, LunghezzaTestoOrigine), "RU, codice credito C4");
    EXPECT_EQ(Testo(b, DescrizioneBreve, LunghezzaDescrizioneBreve), "Credito C4 - RU5 col.3");
    EXPECT_EQ(Testo(b, Descrizione, LunghezzaDescrizione), "Credito C4 - RU5 col.3");
    // The aid amount follows the link: closed, and taken at the after-field of the code ...
    EXPECT_EQ(m.Abilitato(ImportoAiuto, 40), -1);
    EXPECT_EQ(m.Abilitato(ImportoManuale, 0), 0);
    ASSERT_EQ(m.DopoCampo(CodiceAiuto, 20), 0);
    EXPECT_EQ(Importo(b, ImportoAiuto), "5000.00");
    EXPECT_EQ(Importo(b, TotaleCodice), "5000.00");
    // ... unless the manual-amount box is ticked.
    ASSERT_EQ(m.ImmettiCampo("QSAMANUALE", 0, "X"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(ImportoAiuto, 40), 0);
    ASSERT_EQ(m.ImmettiCampo("QSAIMPAIUTOSPET", 40, "1200"), EsitoCampo::Accettato);
    ASSERT_EQ(m.DopoCampo(CodiceAiuto, 20), 0);
    EXPECT_EQ(Importo(b, ImportoAiuto), "1200.00");
}

// The amount due of a row is blank until a link gives one: a new element shows no "-1" in the
// form, an aid amount typed for a code that nothing links keeps its value, and a code whose
// links find nothing is due zero, which the aid amount takes.
TEST_F(Aiuti, LImportoSpettanteEVuotoFinCheUnCollegamentoNonLoDa) {
    const struct {
        const char* caso;
        const char* codice;  // typed after the aid amount; null none
        const char* spettante;
        const char* aiuto;
    } casi[] = {{"elemento nuovo", nullptr, "0.00", "1200.00"},
                {"norma libera, nessun collegamento", "999", "0.00", "1200.00"},
                {"codice 15 senza quote esenti", "15", "0.00", "0.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        MotoreForm& m = ApriAiuto(1);
        EXPECT_TRUE(SenzaImportoSpettante(m.Record()));
        EXPECT_EQ(m.Testo("QSAIMPSPETTANTE"), "0.00");
        ASSERT_EQ(m.ImmettiCampo("QSAIMPAIUTOSPET", 40, "1200"), EsitoCampo::Accettato);
        if (c.codice) { ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, c.codice), EsitoCampo::Accettato); }
        EXPECT_EQ(Importo(m.Record(), ImportoSpettante), c.spettante);
        EXPECT_EQ(SenzaImportoSpettante(m.Record()), std::string(c.aiuto) == "1200.00");
        EXPECT_EQ(Importo(m.Record(), ImportoAiuto), c.aiuto);
        m.Chiudi();
    }
}

TEST_F(Aiuti, LAssenzaDiImpresaUnicaChiedeDegliElementiConRS402) {
    for (int n : {2, 5, 0}) {
        std::string e = Elemento(n, 10);
        std::memcpy(e.data() + RS402 + 16, "RSSMRA80A01H501U", 16);
        Salva(e);
    }
    std::string senza = Elemento(3, 10);
    Salva(senza);
    MotoreForm& m = ApriAiuto(7);
    // Declined: the box is unticked again. Element 0 is not counted (numbers 1 to 20000 are),
    // nor element 3 without slots.
    messaggi_->Accoda(suite::vbNo);
    ASSERT_EQ(m.ImmettiCampo("QFF_ASSENZAIMPUNI", 0, "X"), EsitoCampo::Accettato);
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi().back(),
              "E' stata selezionata la casella Assenza impresa unica ma è stata riscontrata la presenza dei campi di rigo RS402 negli elementi 2, 5. Confermando la scelta si procederà alla cancellazione dei campi di rigo RS402 negli elementi in cui risultano compilati.\n\nSi desidera confermare la scelta effettuata?");
    EXPECT_EQ(m.Record()[AssenzaImpresaUnica], ' ');
    // The element being edited counts with its own slots.
    std::memcpy(m.Record() + RS402, "ABCDEF12G34H567I", 16);
    messaggi_->Accoda(suite::vbNo);
    ASSERT_EQ(m.ImmettiCampo("QFF_ASSENZAIMPUNI", 0, "X"), EsitoCampo::Accettato);
    EXPECT_NE(messaggi_->Testi().back().find("negli elementi 2, 5, 7. Confermando"), std::string::npos);
    EXPECT_EQ(Testo(m.Record(), RS402, 16), "ABCDEF12G34H567I");
    // Confirmed: the row's slots are blanked at once, the others at the registration.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_EQ(m.ImmettiCampo("QFF_ASSENZAIMPUNI", 0, "X"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Record()[AssenzaImpresaUnica], 'X');
    EXPECT_EQ(Testo(m.Record(), RS402, 96), "");
    EXPECT_EQ(m.Abilitato(RS402, 0), -1);
    man03::FnEseguiCalcoli_W32Man03(m.Record(), 1007);
    for (int n : {2, 5}) {
        const std::string r = Leggi("/usr/diz4/qs", RecordQuadro('A', SezioneAiuti, n));
        ASSERT_FALSE(r.empty()) << n;
        EXPECT_EQ(Testo(r.data(), RS402, 96), "") << n;
    }
    const std::string d = Leggi("/usr/diz4/qs", RecordQuadro(TipoDichiarante, SezioneAiuti, 1));
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d[DichAssenza], 'X');
}

TEST_F(Aiuti, CancellatoLUltimoElementoDelCodiceIlTotaleSparisce) {
    std::string altro = Elemento(1, 10);
    Scrivi(altro.data(), ImportoAiuto, "40");
    Salva(altro);
    std::string e = Elemento(2, 70);
    Scrivi(e.data(), ImportoAiuto, "100");
    Salva(e);
    MotoreForm& m = ApriAiuto(2);
    ASSERT_TRUE(m.Esistente());
    man03::FnEseguiCalcoli_W32Man03(m.Record(), 1007);
    const std::string chiaveTotale = RecordQuadro(TipoTotale, SezioneAiuti, 70);
    const std::string totale = Leggi("/usr/diz4/qs", chiaveTotale);
    ASSERT_FALSE(totale.empty());
    EXPECT_EQ(Importo(totale.data(), TotaleImporto), "100.00");
    ASSERT_EQ(m.Cancella(), 0);
    EXPECT_TRUE(Leggi("/usr/diz4/qs", chiaveTotale).empty());
    // Element 1 is still there: so is the declarant record.
    EXPECT_FALSE(Leggi("/usr/diz4/qs", RecordQuadro(TipoDichiarante, SezioneAiuti, 1)).empty());
    m.Chiudi();
    MotoreForm& ultimo = ApriAiuto(1);
    ASSERT_EQ(ultimo.Cancella(), 0);
    EXPECT_TRUE(Leggi("/usr/diz4/qs", RecordQuadro(TipoDichiarante, SezioneAiuti, 1)).empty());
    EXPECT_TRUE(Leggi("/usr/diz4/qs", RecordQuadro(TipoTotale, SezioneAiuti, 10)).empty());
}

TEST_F(Aiuti, IlTotaleDelCodiceSommaGliElementiConLoStessoCodice) {
    for (int n : {1, 2}) {
        std::string e = Elemento(n, 51);
        Scrivi(e.data(), ImportoAiuto, n == 1 ? "300" : "200");
        Salva(e);
    }
    std::string diverso = Elemento(3, 52);
    Scrivi(diverso.data(), ImportoAiuto, "1000");
    Salva(diverso);
    MotoreForm& m = ApriAiuto(4);
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "51"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("QSAIMPAIUTOSPET", 40, "50"), EsitoCampo::Accettato);
    EXPECT_EQ(Importo(m.Record(), TotaleCodice), "550.00");
    EXPECT_EQ(SA().ContatoreCodiciAiuto[51], 3);
    EXPECT_EQ(SA().ContatoreCodiciAiuto[52], 1);
    // Code 1004 counts the stored elements of the code into the buffer given.
    std::string e = Elemento(9, 51);
    EXPECT_EQ(man03::FnEseguiCalcoli_W32Man03(e.data(), 1004), 0);
    EXPECT_EQ(Importo(e.data(), TotaleCodice), "500.00");
}

TEST_F(Aiuti, UnCodiceAtecoInesistenteERifiutato) {
    MotoreForm& m = ApriAiuto(1);
    EXPECT_EQ(m.ImmettiCampo("QSACODATTIVITA", 30, "999999"), EsitoCampo::Rifiutato);
    EXPECT_TRUE(Mostrato("Codice attività ATECO inesistente."));
    messaggi_->Pulisci();
    EXPECT_EQ(m.ImmettiCampo("QSACODATTIVITA", 30, "620100"), EsitoCampo::Accettato);
    EXPECT_TRUE(messaggi_->Testi().empty());
    // The quadro of the norm is open for code 999 only.
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "999"), EsitoCampo::Accettato);
    EXPECT_EQ(m.ImmettiCampo("QSAQUADRO", 50, "ZZ"), EsitoCampo::Rifiutato);
    EXPECT_EQ(m.ImmettiCampo("QSAQUADRO", 50, "RF"), EsitoCampo::Accettato);
}

TEST_F(Aiuti, IlCodiceNovecentonovantanoveApreICampiDellaNorma) {
    MotoreForm& m = ApriAiuto(1);
    EXPECT_EQ(m.Abilitato(TipoNorma, 0), -1);
    ASSERT_EQ(m.ImmettiCampo("QSACODICEAIUTO", 20, "999"), EsitoCampo::Accettato);
    for (int campo : {TipoNorma, AnnoNorma, NumeroNorma, ArticoloNorma, Riferimento1, Riferimento3, QuadroNorma,
                      IdentificativoNorma})
        EXPECT_EQ(m.Abilitato(campo, 0), 0) << campo;
    EXPECT_EQ(m.Abilitato(Riferimento2, 0), -1);
    ASSERT_EQ(m.ImmettiCampo("QSARIFERIMENTO1", 0, "1"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(Riferimento2, 0), 0);
    ASSERT_EQ(m.ImmettiCampo("QSAIDNORMA", 0, "ABC"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Abilitato(TipoNorma, 0), -1);
    // The norm's own amount is its total.
    ASSERT_EQ(m.ImmettiCampo("QSAIMPAIUTOSPET", 40, "77"), EsitoCampo::Accettato);
    EXPECT_EQ(Importo(m.Record(), TotaleCodice), "77.00");
}

}  // namespace
