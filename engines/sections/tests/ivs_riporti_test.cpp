// IVS: what a calculation record takes from elsewhere: last year's advances, quadro VE, the
// IVS2 general data, last year's records and the credits compensated in F24.
#include "sezioni_fixture.h"

#include <fstream>

namespace {

using namespace ivs;

DefinizioneArchivio DefinizioneVE() {
    DefinizioneArchivio d{2048, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}}, false});
    return d;
}
DefinizioneArchivio DefinizioneRighe() {
    DefinizioneArchivio d{2048, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {17, 1, 0}, {18, 2, 1}, {20, 2, 1}}, false});
    return d;
}
// The credits of the F24 delegation procedure (the suite's archive: its key is not the
// system's; this one orders the declarant's credits by year, then INPS code, then a running
// number at 600 that keeps the keys apart).
DefinizioneArchivio DefinizioneCrediti() {
    DefinizioneArchivio d{1024, {}};
    d.indici.push_back({{{0, 1, 0}, {1, 16, 0}, {19, 2, 1}, {34, 2, 1}, {484, 17, 0}, {600, 2, 1}}, false});
    return d;
}

std::string RecordIVS(char tipo, const char* cf = kCF) {
    std::string r(4096, ' ');
    EXPECT_EQ(WfnLoadRecordLite("rd4quaiv", 2, r.data(), 4096), 0);
    r[0] = tipo;
    std::memcpy(r.data() + 1, cf, 16);
    return r;
}

class Riporti : public RadiceSezioni {
protected:
    // Last year's instalment plan: the section of the category and the declarant's row with
    // the two INPS codes.
    void PianoPrecedente(const char* codice1, const char* codice2) {
        std::string s = RecordQuadro('A', '1', 1);
        s[24] = '2';
        Metti("/usr/red422/qr", s);
        std::string r = RecordQuadro('A', '1', 1);
        stint(1, r.data() + 20);
        std::memcpy(r.data() + 24, kCF, 16);
        std::memcpy(r.data() + 239, codice1, 17);
        std::memcpy(r.data() + 315, codice2, 17);
        Metti("/usr/red422/qrpros", r, DefinizioneRighe());
    }
    void Credito(int numero, const char* codiceInps, const char* importo) {
        std::string c(1024, ' ');
        c[0] = 'A';
        std::memcpy(c.data() + 1, kCF, 16);
        stint(0, c.data() + 19);
        stint(2022, c.data() + 34);
        stint(3, c.data() + 126);
        stint(2021, c.data() + 128);
        stint(0, c.data() + 250);
        ASSERT_EQ(cfstore(importo, c.data(), 308, 11, 5, 18, 2), 0);
        std::memcpy(c.data() + 439, "AP  ", 4);
        std::memcpy(c.data() + 484, codiceInps, 17);
        stint(numero, c.data() + 600);
        Metti("/usr/del/crediti", c, DefinizioneCrediti());
    }
};

TEST_F(Riporti, GliAccontiVersatiVengonoDalRecordDellAnnoPrecedente) {
    // Paid 0 (so the computed ones count): 120 and 130.
    std::string p = RecordIVS('A');
    Scrivi(p.data(), PrimoAcconto, "120");
    Scrivi(p.data(), SecondoAcconto, "130");
    Metti("/usr/red422/qivs", p, DefinizioneIVS());
    MotoreForm& m = Apri("740_IVS");
    EXPECT_EQ(Importo(m.Record(), AccontiAnnoImposta), "250.00");
}

TEST_F(Riporti, SenzaIlRecordPrecedenteGliAccontiSonoQuelliDelQuadroVE) {
    const struct {
        char tipo;
        int importo;
        const char* valore;
    } ve[] = {{'L', 453, "100"}, {'R', 453, "30.40"}, {'l', 1034, "25"}, {'S', 72, "50"}, {'A', 460, "999"}};
    for (const auto& v : ve) {
        std::string r(2048, ' ');
        r[0] = v.tipo;
        std::memcpy(r.data() + 1, kCF, 16);
        Scrivi(r.data(), v.importo, v.valore);
        Metti("/usr/diz4/qve", r, DefinizioneVE());
    }
    MotoreForm& m = Apri("740_IVS");
    // 100 + 30.40 + 25 + 50 (the simulation's "A" does not count), to the euro.
    EXPECT_EQ(Importo(m.Record(), AccontiAnnoImposta), "205.00");
    EXPECT_EQ(Importo(m.Record(), AccontiVersati), "205.40");
}

TEST_F(Riporti, UnNuovoRecordPrendeIDatiGeneraliDaIVS2) {
    std::string g(4096, ' ');
    ASSERT_EQ(WfnLoadRecordLite("rd4quaiv", 0, g.data(), 4096), 0);
    g[0] = DatiGenerali;
    std::memcpy(g.data() + 1, kCF, 16);
    g[dg::Categoria] = '3';
    g[dg::MassimaleFisso] = 'X';
    std::memcpy(g.data() + dg::SedeInps, "0100", 4);
    std::memcpy(g.data() + dg::PosizioneInps, "AB", 2);
    ASSERT_EQ(cfstore("12345678", g.data(), dg::CodiceAzienda, 7, 5, 8, 0), 0);
    Metti("/usr/diz4/qivs", g, DefinizioneIVS());
    MotoreForm& m = Apri("740_IVS");
    const char* r = m.Record();
    EXPECT_EQ(r[Posizione], 'T');
    EXPECT_EQ(r[Categoria], '3');
    EXPECT_EQ(std::string(r + Descrizione, 12), "COMMERCIANTI");
    EXPECT_EQ(r[MassimaleFisso], 'X');
    EXPECT_EQ(std::string(r + SedeInps, 4), "0100");
    EXPECT_EQ(std::string(r + PosizioneInps, 2), "AB");
    EXPECT_EQ(Importo(r, CodiceAzienda), "12345678.00");
}

TEST_F(Riporti, IRecordDellAnnoPrecedenteSiLeggonoPerLaVisione) {
    std::string e = RecordIVS(StoricoCalcolo);
    e[Categoria] = '2';
    Scrivi(e.data(), PrimoAcconto, "321");
    Metti("/usr/diz4/qivs", e, DefinizioneIVS());
    MotoreForm& m = Apri("740_IVS");
    std::string a1(4116, 'z'), a2(4116, 'z');
    std::string codice(20, ' ');
    std::memcpy(codice.data() + 1, kCF, 16);
    ASSERT_EQ(man03::fnAnnoPrecedenteIVSW32(codice.data(), a1.data(), a2.data(), 0), 0);
    EXPECT_EQ(Importo(a1.data(), PrimoAcconto), "321.00");
    EXPECT_EQ(std::string(a1.data() + Descrizione, 12), "ARTIGIANI   ");
    // No "F" record: the second area is only laid out blank.
    EXPECT_EQ(Importo(a2.data(), PrimoAcconto), "0.00");
    EXPECT_EQ(a2[Categoria], ' ');
    (void)m;
}

TEST_F(Riporti, SenzaLaProceduraDelegheIlRiportoDaF24AzzeraSoloITreImporti) {
    PianoPrecedente("11111111221106111", "22222222231106222");
    Credito(1, "11111111221106111", "100.40");
    std::string r = RecordIVS('A');
    r[Posizione] = 'T';
    r[Categoria] = '2';
    r[Manuale1968] = 'X';
    Scrivi(r.data(), CreditoPrecF24, "5");
    Scrivi(r.data(), CreditoPrecCompensato, "6");
    Scrivi(r.data(), IV1164, "7");
    Scrivi(r.data(), CreditoPrecEccedenzaF24, "8");
    Scrivi(r.data(), AccontiVersati, "9");
    man03::WsbSettaAmbienteRd4Man03();
    man03::WRiportaDaF24IVS(r.data(), 0, 0);
    EXPECT_EQ(Importo(r.data(), CreditoPrecF24), "0.00");
    EXPECT_EQ(Importo(r.data(), CreditoPrecCompensato), "0.00");
    EXPECT_EQ(Importo(r.data(), IV1164), "0.00");
    EXPECT_EQ(Importo(r.data(), CreditoPrecEccedenzaF24), "8.00");
    EXPECT_EQ(Importo(r.data(), AccontiVersati), "9.00");
}

TEST_F(Riporti, ConLaProceduraDelegheICreditiDelloStessoCodiceSiSommano) {
    PianoPrecedente("11111111221106111", "22222222231106222");
    Credito(1, "11111111221106111", "100.40");
    Credito(2, "11111111221106111", "50.30");
    Credito(3, "22222222231106222", "19.60");
    auto mew = suite::RisolviPercorso("etc/del.mew");
    ASSERT_TRUE(mew);
    std::filesystem::create_directories(mew->parent_path());
    std::ofstream(*mew) << "menu\n";
    std::string r = RecordIVS('A');
    r[Posizione] = 'T';
    r[Categoria] = '2';
    man03::WsbSettaAmbienteRd4Man03();
    man03::WRiportaDaF24IVS(r.data(), 0, 0);
    // 100.40 + 50.30 to the euro; the second code's credit into 1171; 1052 follows 1968.
    EXPECT_EQ(Importo(r.data(), CreditoPrecF24), "151.00");
    EXPECT_EQ(Importo(r.data(), CreditoPrecCompensato), "20.00");
    EXPECT_EQ(Importo(r.data(), CreditoPrecEccedenzaF24), "151.00");
}

}  // namespace
