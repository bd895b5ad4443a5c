// The prospects record of quadro RS ("740_RS1I") and the ZES rows ("740_RS10") through the form
// engine, the carry of computation code 1005, and the State-aid checks that the prospects
// record asks for.
#include "engines/sections/rs1i.h"
#include "aiuti_fixture.h"

namespace {

using namespace aiutiprova;
using man03::N;

class Prospetti : public RadiceRS {
protected:
    // A record starts with its kind (1 byte), tax code (16), section (1) and number (2), so the
    // first 20 bytes are exactly the key.
    std::string ChiaveRS1I() { return RecordQuadro('A', rs1i::Sezione, rs1i::Elemento).substr(0, 20); }
    MotoreForm& ApriRS1I() {
        MotoreForm& m = Apri("740_RS1I", ChiaveRS1I());
        // The tests address the buffer by raw offsets, and one copies LunghezzaBuffer bytes from
        // it, so a layout of another length would make their readings meaningless.
        EXPECT_EQ(m.LunghezzaRecord(), rs1i::LunghezzaBuffer);
        return m;
    }
    // A ZES element (section "M") with its income and ZES code.
    void ElementoZes(int numero, const char* reddito, int codice) {
        // The number is part of the key: a second call with the same number replaces the element,
        // because Metti rewrites a record when the insert fails.
        std::string e = RecordQuadro('A', 'M', numero);
        Scrivi(e.data(), 40, reddito);
        stint(codice, e.data() + 115);
        stint(1, e.data() + 113);
        Metti("/usr/diz4/qs", e);
    }
    MotoreForm& ApriZes(int numero) { return Apri("740_RS10", RecordQuadro('A', 'M', numero).substr(0, 20)); }
};

TEST_F(Prospetti, LeRateizzazioniNasconoDalQuadroRF) {
    // Column 2 is the amount at 249 less the one at 728, floored at zero: 15000 - 10000 = 5000,
    // while 9000 - 10000 gives 0.00.
    const struct {
        const char* plusvalenze;
        const char* colonna2;
    } casi[] = {{"15000", "5000.00"}, {"9000", "0.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.plusvalenze);
        std::string f = RecordQuadro('A', '1', 1);
        Scrivi(f.data(), 728, "10000");
        Scrivi(f.data(), 249, c.plusvalenze);
        // RF must be stored before the prospects open, since the amounts are picked up while a new
        // record is being prepared. The second pass rewrites the same key.
        Metti("/usr/diz4/qf", f);
        MotoreForm& m = ApriRS1I();
        // The values below are those of a record not yet stored; an existing one would not show
        // that they come from RF.
        ASSERT_FALSE(m.Esistente());
        const char* b = m.Record();
        EXPECT_EQ(b[rs1i::DaRFRG], 'S');
        EXPECT_EQ(b[rs1i::Flag23], 'S');
        EXPECT_EQ(b[rs1i::Flag22], 'N');
        EXPECT_EQ(Importo(b, rs1i::RS2Col1), "10000.00");
        EXPECT_EQ(Importo(b, rs1i::RS2Col2), c.colonna2);
        // Taken from RF and RG, the instalments are closed.
        EXPECT_EQ(m.Abilitato(rs1i::RS2Col1, 1495), -1);
        // Closed without Registra, the record stays unsaved, so the next case starts from a new
        // one again.
        m.Chiudi();
    }
}

TEST_F(Prospetti, LeSvalutazioniOltreLoZeroCinquePerCentoDeiCreditiSonoSegnalate) {
    // The threshold on 100000 of credits is 100000 x 0.50% = 500: 600 exceeds it, while exactly
    // 500 is still admitted.
    const struct {
        const char* svalutazioni;
        size_t messaggi;
    } casi[] = {{"600", 1}, {"500", 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.svalutazioni);
        MotoreForm& m = ApriRS1I();
        ImmettiA(m, rs1i::Crediti, 30, "100000");
        ImmettiA(m, rs1i::Svalutazioni, 30, c.svalutazioni);
        EXPECT_EQ(Importo(m.Record(), rs1i::FiscaleFinale), std::string(c.svalutazioni) + ".00");
        man03::ControlliPrimaF10W32(m.Record(), -1, 3);
        auto voci = NelLog("Le svalutazioni e gli accantonamenti a fronte di future perdite su crediti sono eccedenti la quota ammessa in deduzione ai fini fiscali, pari al 0,50% dei crediti iscritti in bilancio.");
        // The second case expects no entry after the first has logged one, so this also requires
        // that entries do not pile up from pass to pass. The assertion stops the test before
        // voci[0] is read on a wrong count.
        ASSERT_EQ(voci.size(), c.messaggi);
        if (!voci.empty()) {
            EXPECT_EQ(voci[0].livello, 0);
            EXPECT_EQ(voci[0].campo, "QS1CRVF04");
        }
        m.Chiudi();
    }
}

TEST_F(Prospetti, IValoriDeiTerreniSeguonoIlNumeroDeiFabbricati) {
    MotoreForm& m = ApriRS1I();
    // Abilitato answers -1 for a closed field and 0 for an open one. The value at 732 stays closed
    // until the count at 724 is entered.
    EXPECT_EQ(m.Abilitato(732, 2210), -1);
    ImmettiA(m, 724, 2220, "2");
    EXPECT_EQ(m.Abilitato(732, 2210), 0);
    // At this point the count is 2 and the value at 732 has not been typed, which is the
    // combination the message reports.
    man03::ControlliPrimaF10W32(m.Record(), -1, 2);
    auto voci = NelLog("E' stato indicato il numero dei fabbricati industriali (RS25 col. 1)");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 4);
    EXPECT_EQ(voci[0].campo, "QS1IMPFABBSTR1");
    ImmettiA(m, 732, 2210, "800");
    // Taking the count back to zero must also wipe the 800 already typed, or a value would remain
    // in a field the user can no longer reach.
    ImmettiA(m, 724, 2220, "0");
    EXPECT_EQ(Importo(m.Record(), 732), "0.00");
}

TEST_F(Prospetti, ISociDelleSocietaContanoPerIPrimiUndiciCaratteriInQTNESoloInteriInQPN) {
    // The company-return archives are adapted to the year: their marker exists.
    char marcatore[4096];
    ASSERT_EQ(RED_NomeArcAdeg("/usr/red6/rd6ok23", marcatore, sizeof marcatore), 0);
    std::filesystem::create_directories(std::filesystem::path(marcatore).parent_path());
    std::ofstream(marcatore) << "adeguato\n";
    // Stores one partner row: the partner's code goes at 26 and the amount at `off`, in an 11-byte
    // field rather than the 7-byte one that Scrivi fills. The number keeps the keys of two rows of
    // the same company distinct.
    auto Socio = [&](const char* archivio, int numero, const char* socio, int off, const char* importo) {
        std::string r = RecordQuadro('A', '2', numero, 2048, "SOCIETA00000001 ");
        std::memcpy(r.data() + 26, socio, 16);
        ASSERT_EQ(cfstore(importo, r.data(), off, 11, 5, 21, 2), 0);
        int h = RED_isamoo(archivio, "u", "m");
        ASSERT_GE(h, 0) << archivio;
        ASSERT_EQ(isamwa(h, r.data()), 0);
        isamcl(h);
    };
    // The archives come from their descriptor (the second key runs by partner).
    Pds p;
    // The archives have to exist before Socio runs, because it opens them by name and fails if
    // they are missing.
    ASSERT_TRUE(p.Load("rd4qs760")) << p.UltimoErrore();
    ASSERT_GE(p.ApriArchivio(0), 0);
    ASSERT_GE(p.ApriArchivio(1), 0);
    Socio("/usr/red6/qtn", 1, kCF, 865, "100");
    Socio("/usr/red6/qtn", 2, "RSSMRA80A01XXXXX", 865, "20");  // same first 11 characters
    Socio("/usr/red6/qpn", 1, kCF, 799, "3");
    Socio("/usr/red6/qpn", 2, "RSSMRA80A01XXXXX", 799, "4000");
    MotoreForm& m = ApriRS1I();
    // QTN gives 100 + 20, since both codes share their first 11 characters. QPN gives 3 and leaves
    // out the 4000, whose code differs in the last five. The sum is 123.
    EXPECT_EQ(Importo(m.Record(), rs1i::Totale760), "123.00");
    EXPECT_EQ(Importo(m.Record(), rs1i::TotaleCollegamenti), "123.00");
}

TEST_F(Prospetti, IlRiportoDelCodice1005SenzaRecordNonScriveNulla) {
    Pds rs;  // the RS archive, as a laid data root has it
    ASSERT_TRUE(rs.Load("rd4qs102") && rs.ApriArchivio(0) >= 0) << rs.UltimoErrore();
    ASSERT_EQ(man03::WsbSettaAmbienteRd4Man03(), 0);
    std::string r(2048, ' ');
    std::memcpy(r.data() + 1, kCF, 16);
    // The same letter is expected at Flag23 of the record written further down.
    r[23] = 'R';
    // The return value is 0 both when there is nothing to carry and when a record is written, so
    // the archive itself has to be read to tell the two apart.
    EXPECT_EQ(man03::FnEseguiCalcoli_W32Man03(r.data(), 1005), 0);
    EXPECT_TRUE(Leggi("/usr/diz4/qs", ChiaveRS1I()).empty());
    // With last year's record the carried amounts are written, with the code byte.
    std::string prec = RecordQuadro('A', rs1i::Sezione, rs1i::Elemento);
    Scrivi(prec.data(), 368, "250");
    Scrivi(prec.data(), 99, "40");
    // Last year's archive receives the same key that the current one is then searched with.
    Metti("/usr/red422/qs", prec);
    EXPECT_EQ(man03::FnEseguiCalcoli_W32Man03(r.data(), 1005), 0);
    const std::string scritto = Leggi("/usr/diz4/qs", ChiaveRS1I());
    ASSERT_FALSE(scritto.empty());
    EXPECT_EQ(scritto[rs1i::Flag23], 'R');
    EXPECT_EQ(Importo(scritto.data(), 368), "250.00");
    EXPECT_EQ(Importo(scritto.data(), 99), "40.00");
}

TEST_F(Prospetti, LArgomentoNoveControllaGliAiutiSuUnaCopiaEdLasciaIlProspettoIntatto) {
    std::string d = RecordQuadro(TipoDichiarante, rs1i::Sezione, 1);
    std::memcpy(d.data() + DichFormaGiuridica, "AB", 2);
    Metti("/usr/diz4/qs", d);
    MotoreForm& m = ApriRS1I();
    // Written straight into the buffer, without field events, so the amount is a recognisable
    // value that the check could overwrite if it worked on the live record.
    Scrivi(m.Record(), rs1i::ImportoRFRG, "321");
    const std::string prima(m.Record(), rs1i::LunghezzaBuffer);
    man03::ControlliPrimaF10W32(m.Record(), -1, 9);
    // The comparison covers the full buffer by length, binary bytes included, so a change to any
    // field would show.
    EXPECT_EQ(std::string(m.Record(), rs1i::LunghezzaBuffer), prima);
    EXPECT_EQ(Importo(m.Record(), rs1i::ImportoRFRG), "321.00");
}

TEST_F(Prospetti, LeRigheZesSommanoIRedditiEToglionoICollaboratori) {
    // The ZES fields are closed without a business quadro; the last ZES test shows that state.
    WAggiornaFlag("740_RF", 1);
    ElementoZes(1, "1000", 3);
    MotoreForm& m = ApriZes(2);
    ASSERT_FALSE(m.Esistente());
    // The code has to differ from the 3 of the stored element, otherwise the duplicate mark at
    // 4153 would be set and the save refused.
    ASSERT_EQ(m.ImmettiCampo("RD4_D7RSCODICE", 0, "4"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("RD4_D7RSANNO", 0, "1"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("D7_RSCNRITENUTE", 0, "500"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("RD4_D7RS_ZES2", 0, "300"), EsitoCampo::Accettato);
    ASSERT_EQ(m.ImmettiCampo("RD4_D7RS_ZES_CO", 0, "200"), EsitoCampo::Accettato);
    // The stored element counts with the one being typed: 1000 + 500 = 1500. The second total adds
    // the 300 and takes off the 200: 1500 + 300 - 200 = 1600.
    EXPECT_EQ(Importo(m.Record(), 2070), "1500.00");
    EXPECT_EQ(Importo(m.Record(), 2084), "1600.00");
    EXPECT_EQ(ldint(m.Record() + 4153), 0);
    // A period above 7 is refused.
    EXPECT_EQ(m.ImmettiCampo("RD4_D7RSANNO", 0, "8"), EsitoCampo::Rifiutato);
    // A valid period is entered again after the refusal, so that the save below does not depend on
    // what a refused entry leaves behind.
    ASSERT_EQ(m.ImmettiCampo("RD4_D7RSANNO", 0, "1"), EsitoCampo::Accettato);
    // Saved, the total record holds RS493.
    std::memcpy(m.Record() + 111, "RF", 2);
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    const std::string t = Leggi("/usr/diz4/qs", RecordQuadro(TipoTotale, 'M', 1));
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(Importo(t.data(), 22), "1500.00");
    EXPECT_EQ(Importo(t.data(), 29), "300.00");
    EXPECT_EQ(Importo(t.data(), 36), "1600.00");
}

TEST_F(Prospetti, LoStessoCodiceZesDueVolteESegnalato) {
    WAggiornaFlag("740_RF", 1);
    ElementoZes(1, "1000", 3);
    MotoreForm& m = ApriZes(2);
    ASSERT_EQ(m.ImmettiCampo("RD4_D7RSCODICE", 0, "3"), EsitoCampo::Accettato);
    // The duplicate is marked as soon as the code is typed, but the entry is accepted; it is the
    // save that stops and logs the message.
    EXPECT_EQ(ldint(m.Record() + 4153), 1);
    EXPECT_NE(m.Registra(), EsitoRegistrazione::Salvato);
    auto voci = NelLog("Il codice ZES indicato risulta già inserito.");
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].livello, 32);
    EXPECT_EQ(voci[0].campo, "RD4_D7RSCODICE");
}

TEST_F(Prospetti, SenzaQuadriDImpresaICampiZesSonoChiusiEAzzerati) {
    MotoreForm& m = ApriZes(1);
    EXPECT_EQ(m.Abilitato(115, 0), -1);
    EXPECT_EQ(m.Abilitato(40, 0), -1);
    // The values are placed directly in the buffer, so the zeros read afterwards can only be the
    // work of DopoCampo.
    stint(5, m.Record() + 115);
    Scrivi(m.Record(), 40, "70");
    ASSERT_EQ(m.DopoCampo(111, 0), 0);
    EXPECT_EQ(ldint(m.Record() + 115), 0);
    EXPECT_EQ(Importo(m.Record(), 40), "0.00");
}

}  // namespace

namespace {

// The losses prospect saved through its form is the record the prospects record carries from.
TEST_F(Prospetti, IlProspettoDellePerditeSalvatoSiRitrovaNelRecordDeiProspetti) {
    MotoreForm& p = Apri("740_PERD");
    // Saving the untouched form creates the record under the key read below: section P, number 1.
    ASSERT_EQ(p.Registra(), EsitoRegistrazione::Salvato);
    p.Chiudi();
    std::string r = Leggi("/usr/diz4/qs", RecordQuadro('A', 'P', 1));
    ASSERT_FALSE(r.empty());
    Scrivi(r.data(), 828, "300");
    Scrivi(r.data(), 1147, "200");
    Metti("/usr/diz4/qs", r);
    MotoreForm& m = ApriRS1I();
    EXPECT_EQ(Importo(m.Record(), 262), "300.00");
    // The second amount is cumulative: 300 + 200 = 500.
    EXPECT_EQ(Importo(m.Record(), 269), "500.00");
}

}  // namespace
