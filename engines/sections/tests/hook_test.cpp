// The hooks of the library: the generic Yes/No codes, the routing by case code, the IVS pair
// written, rewritten and deleted together, a failed add, a declined delete, the entry points.
#include "sezioni_fixture.h"

namespace {

using namespace ivs;

// Starts the IVS tests from one common state: a new, unsaved record with position "T" and category
// "2". The helper checks with EXPECT because it returns a reference, and ASSERT can be used just
// in functions returning void.
class Hook : public RadiceSezioni {
protected:
    MotoreForm& NuovoIVS() {
        MotoreForm& m = Apri("740_IVS");
        EXPECT_EQ(m.ImmettiCampo("IV0021", 20, "T"), EsitoCampo::Accettato);
        EXPECT_EQ(m.ImmettiCampo("IV1271", 33, "2"), EsitoCampo::Accettato);
        return m;
    }
};

// The rows trace both hooks. With code 9998 a 'Z' becomes 'S', with 9999 it becomes 'N', and a
// valid 'S' or 'N' stays. With code 9999 the enabling hook answers -1 while the synchronised
// pointer is null and 0 once it is not; &casi is there simply as a non-null address.
TEST_F(Hook, ICodiciSiNoCorreggonoIlValoreEUnNuovoRecordChiudeIlCampoNo) {
    const struct {
        int caso;
        char prima, dopo;
        const void* indicatore;
        int abilitazione;
    } casi[] = {
        {9998, 'Z', 'S', nullptr, 0}, {9998, 'N', 'N', nullptr, 0}, {9999, 'Z', 'N', nullptr, -1},
        {9999, 'S', 'S', nullptr, -1}, {9999, 'Z', 'N', &casi, 0},
    };
    for (const auto& c : casi) {
        char r[LunghezzaBuffer];
        std::memset(r, ' ', sizeof r);
        man03::SincronizzaMan03W32(c.indicatore);
        r[40] = c.prima;
        EXPECT_EQ(man03::fnDopoCaseW32(r, 40, c.caso), 0);
        EXPECT_EQ(r[40], c.dopo) << c.caso << c.prima;
        // The uncorrected value is put back so that the enabling hook has to correct it by itself,
        // rather than find the work of the first hook.
        r[40] = c.prima;
        EXPECT_EQ(man03::fnAbilitaDisabilitaCampiW32(r, 40, c.caso), c.abilitazione) << c.caso;
        EXPECT_EQ(r[40], c.dopo);
    }
}

TEST_F(Hook, ICodiciZeroTrecentoECinquecentoNonRaggiungonoIGestoriIVS) {
    MotoreForm& m = NuovoIVS();
    // Code 35 of the IVS rules refuses a value other than "S" and code 21 keeps its field
    // closed: the codes outside both ranges reach neither.
    char* r = m.Record();
    // 'Z' is a value that rule 35 refuses, so the two -1 answers below prove that this record
    // would show it if a code in the loop reached a rule.
    r[IV0405] = 'Z';
    ASSERT_EQ(man03::fnDopoCaseW32(r, IV0405, 35), -1);
    ASSERT_EQ(man03::fnAbilitaDisabilitaCampiW32(r, IV0405, 21), -1);
    // The copy is taken after the two refused calls, so whatever they may do to the record is not
    // charged to the codes under test.
    const std::string prima(r, LunghezzaBuffer);
    for (int caso : {0, 300, 500, 501, 1000}) {
        EXPECT_EQ(man03::fnDopoCaseW32(r, IV0405, caso), 0) << caso;
        EXPECT_EQ(man03::fnAbilitaDisabilitaCampiW32(r, IV0405, caso), 0) << caso;
        EXPECT_EQ(std::string(r, LunghezzaBuffer), prima) << caso;
    }
}

TEST_F(Hook, UnNuovoIVSScriveLaCoppiaELaVoltaDopoLaRiscrive) {
    MotoreForm& m = NuovoIVS();
    // Income 30000 less the minimal of 16243 gives the first band of 13757.00 expected below; the
    // later 40000 gives 23757.00.
    ASSERT_EQ(m.ImmettiCampo("IV1982", 45, "30000"), EsitoCampo::Accettato);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    std::string a = LeggiIVS('A');
    std::string i = LeggiIVS(PartnerVRI);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(i.empty());
    EXPECT_EQ(a[DopoPrimaRegistrazione], '0');
    EXPECT_EQ(i[DopoPrimaRegistrazione], '0');
    EXPECT_EQ(Importo(a.data(), F1RedditoOrd), "13757.00");
    // The next save rewrites: no add, so no duplicate-key error.
    ASSERT_EQ(m.ImmettiCampo("IV1982", 45, "40000"), EsitoCampo::Accettato);
    // Clearing the boxes here limits the two checks for absent errors to the second save.
    messaggi_->Pulisci();
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_FALSE(Mostrato("wa2"));
    EXPECT_FALSE(Mostrato("rw4"));
    EXPECT_EQ(Importo(LeggiIVS('A').data(), F1RedditoOrd), "23757.00");
    // Read again, the record is an existing one and so is its partner.
    m.Chiudi();
    MotoreForm& di = Apri("740_IVS");
    EXPECT_TRUE(di.Esistente());
    EXPECT_EQ(Importo(di.Record(), F1RedditoOrd), "23757.00");
}

TEST_F(Hook, UnaggiuntaFallitaDaMenoUnoELaRegistrazioneSuccessivaAggiungeAncora) {
    MotoreForm& m = NuovoIVS();
    // Meanwhile someone else stores a record with the same key.
    std::string altro(4096, ' ');
    // The first 19 bytes carry the record key; the rest of the competing record stays blank.
    std::memcpy(altro.data(), m.Record(), 19);
    Metti("/usr/diz4/qivs", altro, DefinizioneIVS());
    // The hook is called directly first, to see its -1, then through the engine, which turns the
    // failure into ErroreScrittura. The form must still count as new after both, or the later save
    // would try to rewrite a record that is not there.
    EXPECT_EQ(man03::fnRegistrazioneW32(m.Record()), -1);
    EXPECT_TRUE(Mostrato("wa2"));
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::ErroreScrittura);
    EXPECT_FALSE(m.Esistente());
    // Once the other record is gone the next save adds the form's record.
    int h = isamoo("/usr/diz4/qivs", "u", "m");
    ASSERT_GE(h, 0);
    // The competing record is deleted through its own buffer, which frees the key for the add that
    // follows.
    ASSERT_EQ(isamdr(h, altro.data()), 0);
    isamcl(h);
    messaggi_->Pulisci();
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_FALSE(Mostrato("wa2"));
    // The partner was added by the first attempt: its second add is reported and changes nothing.
    EXPECT_TRUE(Mostrato("wa3"));
    std::string a = LeggiIVS('A');
    ASSERT_FALSE(a.empty());
    // The competing record was blank after its key, so a category of '2' shows that the stored
    // record came from the form.
    EXPECT_EQ(a[Categoria], '2');
}

TEST_F(Hook, UnaCancellazioneRifiutataLasciaEntrambiIRecord) {
    MotoreForm& m = NuovoIVS();
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    // The answer has to be queued before Cancella, which asks its question during the call. A "No"
    // gives a non-zero result and must leave both records of the pair, while the "Yes" below
    // removes both.
    messaggi_->Accoda(suite::vbNo);
    EXPECT_NE(m.Cancella(), 0);
    EXPECT_TRUE(Mostrato("Confermando la cancellazione del quadro IVS"));
    EXPECT_FALSE(LeggiIVS('A').empty());
    EXPECT_FALSE(LeggiIVS(PartnerVRI).empty());
    messaggi_->Accoda(suite::vbYes);
    EXPECT_EQ(m.Cancella(), 0);
    EXPECT_TRUE(LeggiIVS('A').empty());
    EXPECT_TRUE(LeggiIVS(PartnerVRI).empty());
}

TEST_F(Hook, LaRegistrazioneDiUnCambioDiCategoriaRitiraLaDelegaDelSecondoAcconto) {
    MotoreForm& m = NuovoIVS();
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    m.Chiudi();
    // The record is closed and reopened so that the engine holds it as an existing one, and the
    // service state is reset so that the list counts just what happens from here on.
    suite::AzzeraStatoServizi();
    MotoreForm& di = Apri("740_IVS");
    ASSERT_TRUE(di.Esistente());
    // A save with the category unchanged must withdraw nothing; the change from "2" to "3" then
    // accounts for the single entry found below.
    ASSERT_EQ(di.Registra(), EsitoRegistrazione::Salvato);
    EXPECT_TRUE(suite::StatoServizi().delegheDisattivate.empty());
    ASSERT_EQ(di.ImmettiCampo("IV1271", 33, "3"), EsitoCampo::Accettato);
    ASSERT_EQ(di.Registra(), EsitoRegistrazione::Salvato);
    const auto& d = suite::StatoServizi().delegheDisattivate;
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(std::get<0>(d[0]), kCF);
    EXPECT_EQ(std::get<1>(d[0]), 2023);
    EXPECT_EQ(std::get<2>(d[0]), 11);
    EXPECT_EQ(std::get<3>(d[0]), "740-II_ACCONTI");
}

TEST_F(Hook, LaSezioneRateDiUnCollaboratoreAvverteCheGliImportiVannoNelF24DelTitolare) {
    // Saving the IVS quadro also writes its partner, which is why 740_VRI opens on an existing
    // record.
    MotoreForm& ivs = NuovoIVS();
    ASSERT_EQ(ivs.Registra(), EsitoRegistrazione::Salvato);
    ivs.Chiudi();
    MotoreForm& m = Apri("740_VRI");
    EXPECT_EQ(m.Record()[0], PartnerVRI);
    EXPECT_TRUE(m.Esistente());
    // The position is written straight into the record, so no field rule runs and the save alone
    // meets the 'C'.
    m.Record()[Posizione] = 'C';
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    auto voci = NelLog("Gli importi elencati saranno riprodotti nel modello F24 del 'Titolare'.");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 1);
    EXPECT_EQ(LeggiIVS(PartnerVRI)[Posizione], 'C');
    // The call answers 0 even though it shows a box, so the result alone doesn't tell that the
    // message appeared.
    EXPECT_EQ(man03::sbImmissioneW32(0, 0), 0);
    EXPECT_TRUE(Mostrato(" Non risulta compilato il corrispondente quadro di  calcolo IVS"));
}

TEST_F(Hook, IlCalcoloPerCodiceFuoriTabellaNonFaNulla) {
    char r[LunghezzaBuffer];
    // With the whole buffer set to 'x', a write of any other value at any offset shows up in the
    // comparison.
    std::memset(r, 'x', sizeof r);
    const std::string prima(r, sizeof r);
    for (int codice : {999, 1003, 1009}) {
        EXPECT_EQ(man03::FnEseguiCalcoli_W32Man03(r, codice), 0) << codice;
        EXPECT_EQ(std::string(r, sizeof r), prima);
    }
}

TEST_F(Hook, SenzaRecordRNLaLetturaSFUNonToccaIlBuffer) {
    char b[4096];
    std::memset(b, 'q', sizeof b);
    // The buffer holds a real tax code at offset 1, so the reading has a key to look for; with no
    // RN record stored it answers 0 and leaves all 4096 bytes as they were.
    std::memcpy(b + 1, kCF, 16);
    const std::string prima(b, sizeof b);
    EXPECT_EQ(man03::WFnLeggiSFU_RN(b), 0);
    EXPECT_EQ(std::string(b, sizeof b), prima);
}

TEST_F(Hook, LeEsportazioniSiTrovanoPerNome) {
    EXPECT_EQ(KelRd4man03W32_Esportazione("sbChiamateW32"), reinterpret_cast<void*>(&man03::sbChiamateW32));
    EXPECT_EQ(KelRd4man03W32_Esportazione("FnEseguiCalcoli_W32Man03"),
              reinterpret_cast<void*>(&man03::FnEseguiCalcoli_W32Man03));
    EXPECT_NE(KelRd4man03W32_Esportazione("WRiportaDaF24IVS"), nullptr);
    // Names are matched with their case: the lower-case spelling finds nothing, and a null name
    // gives a null pointer.
    EXPECT_EQ(KelRd4man03W32_Esportazione("sbchiamatew32"), nullptr);
    EXPECT_EQ(KelRd4man03W32_Esportazione(nullptr), nullptr);
}

TEST_F(Hook, LeDescrizioniDelleFormNominanoCampiDelTracciato) {
    for (const char* quadro : {"740_IVS", "740_IVS2", "740_PERD"}) {
        SCOPED_TRACE(quadro);
        MotoreForm& m = Apri(quadro);
        EXPECT_GT(CampiDescrizione(m, quadro), 20);
        m.Chiudi();
    }
}

}  // namespace
