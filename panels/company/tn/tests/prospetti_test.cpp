// The detraction prospects of a partner: the share reader, the rows of each class from the
// company's archives, the description tables and the listing of a partner's companies.
#include "ambiente_tn.h"
#include "com/registro.h"
#include "kel32/kel32.h"
#include "panels/company/tn/prospetti.h"

namespace {

using namespace kelrd6man4ctl;

constexpr const char* CfX = "02222222222";
constexpr const char* CfY = "03333333333";
constexpr const char* CfPartner = "RSSMRA80A01H501U";

// The helpers write rows straight into the archives through a local Pds, so a test lays its data
// first and then lets the prospect classes read it back. A failed ASSERT in a helper ends that
// helper alone: the test is marked as failed but its body runs on, and later failures may just
// follow from the first.
class ProspettiTN : public provatn::AmbienteTN {
protected:
    // A partner element (section "2") of company `cf` in quadro TN2.
    void PosaSocio(const std::string& cf, int numero, const std::string& socio, const char* quota) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6tn202"));
        auto r = p.Record(0);
        // The record reaches its archive through this handle, so it is set before the key is
        // filled and the row saved.
        r->fdArchivio(p.Handle(0));
        Chiave(*r, cf, 21, '2', numero);
        r->Field("TN2CODFIS").SetValue(socio);
        r->Field("TN2PARTUTIL").SetValue(quota);
        ASSERT_EQ(r->Save(1), 0);
    }
    // An R6 summary expense row of section `sezione`.
    void PosaSpesa(const std::string& cf, char sezione, int numero, int anno, long long totale, long long sostenuta,
                   int tipo = 1, int tipologia = 0) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6riep1"));
        auto r = p.Record(5);
        r->fdArchivio(p.Handle(1));
        Chiave(*r, cf, 21, sezione, numero);
        r->Field("R6RISENERANNO").SetValue(anno);
        r->Field("R6RISENERPERIO2").SetValue(tipo);
        // With 0 the field is left untouched rather than set to zero; the check on an empty
        // TIPOLOGIA further down depends on this.
        if (tipologia) r->Field("R6RISENERTIPO2").SetValue(tipologia);
        r->Field("R6RISENERSPETOT").SetValue(totale);
        r->Field("R6RISENERSPES").SetValue(sostenuta);
        // The code and the rate are the same for every row laid here; the vehicle charging checks
        // read them back as CODFIS and ALIQUOTA.
        r->Field("R6RISENERCODFIS").SetValue("CODICESPESA00001");
        r->Field("R6RISENERALIQ").SetValue(2);
        ASSERT_EQ(r->Save(1), 0);
    }
    void PosaAbruzzo(const std::string& cf, int numero, long long quotaAnnua) {
        Pds p;
        ASSERT_TRUE(p.Load("rd6qrs06"));
        auto r = RecordDichiarante(p, cf);
        r->Field("QQTRSEZ").SetValue("D");
        r->Field("QUNUQUA").SetValue(numero);
        r->Field("D6RSABIMP_PROF").SetValue("P");
        r->Field("D6RSABCODFISC").SetValue("CODICEIMMOBILE01");
        // Ten instalments on 25000 give the 2500 a year that the tests pass for CfX. The helper
        // does not tie the two together: CfY's row carries 9999, a figure that would stand out if
        // it turned up in CfX's prospect.
        r->Field("D6RSABRATEAZION").SetValue(10);
        r->Field("D6RSABTOTCREDIT").SetValue(25000);
        r->Field("D6RSABQUOTAANNU").SetValue(quotaAnnua);
        r->Field("D6RSABNUMRATA").SetValue(4);
        ASSERT_EQ(r->Save(1), 0);
    }
};

TEST_F(ProspettiTN, LaQuotaDelSocioSuOgniRiga) {
    // One Abruzzo credit and one section A expense for CfX let a single table of cases drive two
    // classes that read different archives, with the same row count expected from both.
    PosaAbruzzo(CfX, 1, 2500);
    PosaAbruzzo(CfY, 1, 9999);  // another declarant's credit
    PosaSpesa(CfX, 'A', 1, 2023, 1000, 800);
    PosaSocio(CfX, 1, CfPartner, "40");
    PosaSocio(CfX, 2, "01357924685", "0");
    // quota is the share passed in, letta the one Quota() reports afterwards. The two differ when
    // 0 is passed: element 1 then yields its stored 40, and a missing element yields
    // QuotaNonTrovata, which keeps it distinct from element 2's stored 0.
    struct Caso {
        double quota;
        short elemento;
        int righe;
        double letta;
        double abruzzo;  // QUOSOCI
        double energia;  // QUOTASPESA of 800
    } casi[] = {
        {40, 1, 1, 40, 1000, 320},
        {12.5, 9, 1, 12.5, 312.5, 100},  // a positive share is used as it is, element or not
        {0, 1, 1, 40, 1000, 320},        // 0: the element's TN2PARTUTIL
        {0, 2, 0, 0, 0, 0},              // stored 0: nothing
        {0, 7, 0, QuotaNonTrovata, 0, 0},  // no such element
        {-5, 1, 0, -5, 0, 0},            // negative: nothing read
    };
    for (const Caso& c : casi) {
        // New objects for each case, so that no row or share of the previous case can satisfy the
        // checks.
        cAbruzzo a;
        cRisparmioEnergetico e;
        a.CalcolaProspettoCorrenteManutenzione(CfX, c.elemento, c.quota);
        e.CalcolaProspettoCorrenteManutenzione(CfX, c.elemento, c.quota);
        SCOPED_TRACE(std::to_string(c.quota) + "/" + std::to_string(c.elemento));
        EXPECT_DOUBLE_EQ(a.Quota(), c.letta);
        ASSERT_EQ(a.Count(), c.righe);
        ASSERT_EQ(e.Count(), c.righe);
        // Without rows Item(1) is null, so the field checks below must not be reached.
        if (!c.righe) continue;
        auto r = a.Item(1);
        EXPECT_EQ(r->Field("QUOTANN").Numero(), 2500);
        // The amount field holds whole units: the record layer rounds the fraction.
        EXPECT_EQ(r->Field("QUOSOCI").Numero(), std::round(c.abruzzo));
        EXPECT_EQ(r->Field("TOTCRED").Numero(), 25000);
        EXPECT_EQ(r->Field("RATEAZI").Intero(), 10);
        EXPECT_EQ(r->Field("NUMRATA").Intero(), 4);
        EXPECT_EQ(r->Field("IMPPROF").Testo(), "P");
        EXPECT_EQ(r->Field("CODFISC").Testo(), "CODICEIMMOBILE01");
        // These three checks pin the row layout. A field moved or resized would still read
        // correctly by name, but would fail here.
        EXPECT_EQ(r->buffer().size(), 54u);
        EXPECT_EQ(r->Field("QUOSOCI").Start(), 41);
        EXPECT_EQ(r->Field("QUOSOCI").Length(), 11);
        EXPECT_EQ(e.Item(1)->Field("QUOTASPESA").Numero(), c.energia);
        // The total follows the rounded amount: 12.5% of 2500 is 312.5, std::round takes halves
        // away from zero, and 313 is expected from both the row and the total.
        EXPECT_DOUBLE_EQ(a.TotaleQuoteSoci(), std::round(c.abruzzo));
    }
    // Positions without a row give nothing and raise nothing.
    cAbruzzo a;
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Item(1), nullptr);
    a.CalcolaProspettoCorrenteManutenzione(CfX, 1, 40);
    // Items are numbered from 1, so with one row both 0 and 2 fall outside and give null.
    EXPECT_EQ(a.Item(0), nullptr);
    EXPECT_EQ(a.Item(2), nullptr);
    EXPECT_NE(a.Item(1), nullptr);
    EXPECT_EQ(a.FnPtr(77), 77);
}

TEST_F(ProspettiTN, OgniClasseLaSuaSezioneENessunAltroDichiarante) {
    // Sections and classes pair up as A energy saving, B seismic zones, C vehicle charging and D
    // barriers; note that C and D do not follow the order in which the objects are declared below.
    PosaSpesa(CfX, 'A', 1, 2022, 12000, 10000, 4, 10);
    PosaSpesa(CfX, 'A', 2, 2023, 500, 400, 1, 1);
    PosaSpesa(CfX, 'B', 1, 2023, 8000, 6000, 9);
    PosaSpesa(CfX, 'C', 1, 2023, 0, 3000, 1);
    PosaSpesa(CfX, 'D', 1, 2023, 40000, 20000, 2);
    PosaSpesa(CfY, 'A', 1, 2023, 999, 999);
    cRisparmioEnergetico e;
    cZoneSismiche s;
    cBarriere b;
    cRicaricaVeicoli v;
    // The calls go through the base class, so each object's own override picks its section. The
    // share of 50 is passed explicitly because no partner element exists yet at this point.
    for (ProspettoBase* p : std::initializer_list<ProspettoBase*>{&e, &s, &b, &v})
        p->CalcolaProspettoCorrenteManutenzione(CfX, 1, 50);
    ASSERT_EQ(e.Count(), 2);
    auto r = e.Item(1);
    EXPECT_EQ(r->Field("SPESA").Numero(), 12000);
    EXPECT_EQ(r->Field("SPESASOST").Numero(), 10000);
    // The share applies to the expense sustained, not to the total: 50% of 10000 is 5000, where
    // 12000 would have given 6000.
    EXPECT_EQ(r->Field("QUOTASPESA").Numero(), 5000);
    EXPECT_EQ(r->Field("TIPOLOGIA").Intero(), 10);
    EXPECT_EQ(r->Field("ANNO").Intero(), 2022);
    EXPECT_EQ(r->buffer().size(), 39u);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Item(1)->Fields().Count(), 5);
    // The seismic row has no such field at all, whereas the barriers row below has it but leaves
    // it empty.
    EXPECT_EQ(s.Item(1)->Fields().Trova("TIPOLOGIA"), nullptr);
    EXPECT_EQ(s.Item(1)->Field("QUOTASPESA").Numero(), 3000);
    ASSERT_EQ(b.Count(), 1);
    EXPECT_TRUE(b.Item(1)->Field("TIPOLOGIA").IsEmpty());
    EXPECT_EQ(b.Item(1)->Field("TIPO").Intero(), 2);
    EXPECT_EQ(b.Item(1)->Field("QUOTASPESA").Numero(), 10000);
    ASSERT_EQ(v.Count(), 1);
    EXPECT_EQ(v.Item(1)->Field("CODFIS").Testo(), "CODICESPESA00001");
    EXPECT_EQ(v.Item(1)->Field("ALIQUOTA").Intero(), 2);
    EXPECT_EQ(v.Item(1)->Field("QUOTASPESA").Numero(), 1500);
    // A second computation leaves only its own rows.
    e.CalcolaProspettoCorrenteManutenzione(CfY, 1, 100);
    ASSERT_EQ(e.Count(), 1);
    EXPECT_EQ(e.Item(1)->Field("SPESA").Numero(), 999);
    // Serialize: the row count, then the stored fields of each row.
    PosaSocio(CfX, 1, CfPartner, "50");
    const std::string t = e.Serialize(CfX, 1);
    // ldint reads the count from the first two bytes, so the length is checked before the pointer
    // is used.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(ldint(t.data()), 2);
    // Two bytes of count plus two rows of 39 bytes, the same size as the row buffer checked above:
    // 80 in all.
    EXPECT_EQ(t.size(), 2u + 2 * (2 + 2 + 2 + 11 + 11 + 11));
    // The one row is CfY's from the computation before; serializing CfX's two rows must not
    // replace it.
    EXPECT_EQ(e.Count(), 1);  // the object's own rows are kept
}

TEST(DescrizioniTN, TabelleDeiCodici) {
    // Codes are matched exactly as text: a leading zero or blank makes "2" unknown, and an unknown
    // code gives an empty description rather than an error.
    const std::pair<std::string, std::string> barriere[] = {
        {"2", "2 - interventi fino a 40.000 euro"}, {"02", ""}, {" 2", ""}, {"4", ""}, {"", ""}};
    for (const auto& [c, d] : barriere) EXPECT_EQ(cBarriere::EstraiDescrizioneTipo(c), d) << c;
    EXPECT_EQ(cRicaricaVeicoli::EstraiDescrizioneTipo("1"), "1 - interventi con detrazione del 50%  fino a 3.000 euro");
    for (const char* c : {"01", " 1", "6", ""}) EXPECT_EQ(cRicaricaVeicoli::EstraiDescrizioneTipo(c), "") << c;
    EXPECT_EQ(cRicaricaVeicoli::EstraiDescrizioneAliquota(3), "3 - 110%");
    // 4 and 0 lie on either side of the known rates and both give an empty text.
    EXPECT_EQ(cRicaricaVeicoli::EstraiDescrizioneAliquota(4), "");
    EXPECT_EQ(cRicaricaVeicoli::EstraiDescrizioneAliquota(0), "");
    EXPECT_EQ(ucRd6ManTn2::fnDescrizioneTipologiaRisparmio("10").toStdString(),
              "10 - spese per interventi di isolamento termico delle superfici opache con detrazione su importi <= 50.000");
    EXPECT_EQ(ucRd6ManTn2::fnDescrizioneTipologiaRisparmio("18").toStdString(), "");
    EXPECT_EQ(ucRd6ManTn2::fnDescrizioneTipoRisparmio("8").toStdString(), "");
    EXPECT_EQ(ucRd6ManTn2::fnDescrizioneTipoSismico("14").toStdString(), "");
    EXPECT_EQ(ucRd6ManTn2::fnDescrizioneTipoSismico("0").toStdString(), "");
}

TEST_F(ProspettiTN, LeSocietaPartecipateDiUnSocio) {
    PosaSocio(CfX, 1, CfPartner, "50");
    // The partner sits at element 1 in CfX and at element 3 in CfY, so the listing has to find the
    // element by tax code and not by a fixed number. Element 4 belongs to someone else and must
    // add no row.
    PosaSocio(CfY, 3, CfPartner, "50");
    PosaSocio(CfY, 4, "01357924685", "50");
    PosaSpesa(CfX, 'C', 1, 2023, 0, 600);
    PosaSpesa(CfX, 'C', 2, 2023, 0, 200);
    PosaSpesa(CfY, 'C', 1, 2022, 0, 800);
    // Merging adds up the rows of a company: 600 and 200 become 800, and their 50% shares 300 and
    // 100 become 400. Summing the years changes nothing yet, since each company has expenses of a
    // single year.
    struct Caso {
        bool accorpa, sommaAnni;
        std::vector<std::string> righe;  // company spesa/quota
    } casi[] = {
        {false, false, {"02222222222 600/300", "02222222222 200/100", "03333333333 800/400"}},
        {true, false, {"02222222222 800/400", "03333333333 800/400"}},
        {true, true, {"02222222222 800/400", "03333333333 800/400"}},
    };
    for (const Caso& c : casi) {
        auto o = suite::CreaOggettoCome<cRicaricaVeicoli>("KelRd6Man4Ctl.cRicaricaVeicoli");
        o->ElencoSocitaPartecipate(CfPartner, c.accorpa, c.sommaAnni);
        std::vector<std::string> v;
        for (short i = 1; i <= o->CountSoci(); ++i) {
            auto r = o->ItemSoci(i);
            v.push_back(r->Field("CODFIS_SOC").Testo() + " " + r->Field("SPESASOST").Testo() + "/" + r->Field("QUOTASPESA").Testo());
        }
        EXPECT_EQ(v, c.righe) << c.accorpa << c.sommaAnni;
        // The current rows are those of the last company listed.
        EXPECT_EQ(o->Dichiarante(), CfY);
        // Count() covers the current prospect, here CfY's single expense, while CountSoci() covers
        // the listing over the companies.
        ASSERT_EQ(o->Count(), 1);
        EXPECT_EQ(o->ItemSoci(0), nullptr);
        EXPECT_EQ(o->ItemSoci(static_cast<short>(o->CountSoci() + 1)), nullptr);
    }
    // Different years of one company stay apart unless the years are summed.
    PosaSpesa(CfX, 'C', 2, 2021, 0, 200);
    // The row just laid has the key of CfX's second expense and takes its place, now with year
    // 2021. Unsummed, the listing has CfX 2023 with 600, CfX 2021 with 200 and CfY with 800;
    // summed, CfX becomes one row of 800 that shows 2023.
    for (bool somma : {false, true}) {
        cRicaricaVeicoli o;
        o.ElencoSocitaPartecipate(CfPartner, true, somma);
        ASSERT_EQ(o.CountSoci(), somma ? 2 : 3);
        EXPECT_EQ(o.ItemSoci(1)->Field("SPESASOST").Numero(), somma ? 800 : 600);
        EXPECT_EQ(o.ItemSoci(1)->Field("ANNO").Intero(), 2023);
    }
    // A partner that no company lists, or given without its stored blanks: nothing, and the
    // current prospect stays as it was.
    cRicaricaVeicoli o;
    o.CalcolaProspettoCorrenteManutenzione(CfX, 1, 50);
    // The second code is stored in CfY's element 4, but it has eleven characters and the stored
    // value is padded with blanks, so the bare code finds nothing. CfPartner has sixteen
    // characters and is found as given.
    for (const char* socio : {"NESSUNO", "01357924685"}) {
        o.ElencoSocitaPartecipate(socio, false, false);
        EXPECT_EQ(o.CountSoci(), 0) << socio;
        // Two rows remain from the computation for CfX above: a listing that finds no company must
        // not clear them.
        EXPECT_EQ(o.Count(), 2);
        EXPECT_EQ(o.Dichiarante(), CfX);
    }
}

TEST_F(ProspettiTN, LeClassiSonoCreabiliPerNome) {
    for (const char* c : {"cAbruzzo", "cRisparmioEnergetico", "cZoneSismiche", "cBarriere", "cRicaricaVeicoli"}) {
        auto o = suite::CreaOggetto(std::string("KelRd6Man4Ctl.") + c);
        ASSERT_NE(o, nullptr) << c;
        EXPECT_EQ(o->NomeClasse(), c);
        // Arguments travel as variants in the order of the direct call: tax code, element, share.
        // No expense or credit is laid in this test, so the call must succeed and leave a count of
        // 0.
        Oggetto::Argomenti a{Variante(std::string(CfX)), Variante(1), Variante(50.0)};
        o->Chiama("CalcolaProspettoCorrenteManutenzione", Oggetto::TipoChiamata::Metodo, a);
        Oggetto::Argomenti n;
        EXPECT_EQ(o->Chiama("Count", Oggetto::TipoChiamata::Leggi, n).Intero(), 0);
    }
    // The descriptor of the Abruzzo credits declares its archive exactly as quadro RS's does.
    Pds rs, ab;
    ASSERT_TRUE(rs.Load("rd6qa101"));
    ASSERT_TRUE(ab.Load("rd6qrs06"));
    // Two descriptors name the same archive, so record length, index order, duplicates flag and
    // key segments have to agree; a change to one descriptor must be made in the other too.
    const DefinizioneArchivio a = Pds::DefinizioneDa(rs.Descrizione(), 0), b = Pds::DefinizioneDa(ab.Descrizione(), 0);
    EXPECT_EQ(rs.Descrizione().Archivio(0)->nome, ab.Descrizione().Archivio(0)->nome);
    EXPECT_EQ(a.lunghezzaRecord, b.lunghezzaRecord);
    // The loops below index both descriptors with the sizes of the first, so a difference in size
    // has to stop the test here, and likewise for the segments.
    ASSERT_EQ(rs.Descrizione().IndiciArchivio(0).size(), ab.Descrizione().IndiciArchivio(0).size());
    for (std::size_t i = 0; i < rs.Descrizione().IndiciArchivio(0).size(); ++i) {
        const auto* x = rs.Descrizione().IndiciArchivio(0)[i];
        const auto* y = ab.Descrizione().IndiciArchivio(0)[i];
        EXPECT_EQ(x->duplicati, y->duplicati);
        ASSERT_EQ(x->segmenti.size(), y->segmenti.size());
        for (std::size_t s = 0; s < x->segmenti.size(); ++s) {
            EXPECT_EQ(x->segmenti[s].inizio, y->segmenti[s].inizio);
            EXPECT_EQ(x->segmenti[s].lunghezza, y->segmenti[s].lunghezza);
            EXPECT_EQ(x->segmenti[s].tipo, y->segmenti[s].tipo);
        }
    }
}

}  // namespace
