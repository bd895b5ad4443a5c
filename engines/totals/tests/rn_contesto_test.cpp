// The library's context, the open hook of quadro RN driven by the form-engine harness, the
// yearly tables and the bridge the expenses library calls through.
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "engines/campi/rh.h"
#include "engines/campi/rl.h"
#include "engines/campi/rs.h"
#include "engines/campi/ru.h"
#include "engines/expenses/ponte_rn.h"
#include "engines/totals/campi_ce.h"
#include "engines/totals/campi_rm.h"
#include "engines/totals/campi_rt.h"
#include "engines/totals/campi_trasparenza.h"
#include "records/istantanea_cartelle.h"
#include "ret/motore.h"
#include "rn_fixture.h"
#include "rn_motore.h"
#include "services/kelmessaggi.h"

namespace {

const char* kTabellaMancante =
    "Attenzione! La tabella IRPEF per l'anno corrente non è presente, si riscontreranno errori nei calcoli.";

using rnprova::ChiaveN;
using rnprova::HookRN;

class ContestoRN : public RadiceRN {
protected:
    // The declarant's RQ record with the amount, written through a handle of its own.
    void ScriviRQ(const char* importo) {
        const int h = isamoo("/usr/diz4/qrq", "u", "m");
        ASSERT_GT(h, 0);
        std::string rq = Record('A', '1', 0);
        Importo(rq, 108, importo);
        ASSERT_EQ(isamwa(h, rq.data()), 0);
        isamcl(h);
    }
    // A computation on behalf of another quadro: what it gives its caller and the totals record.
    std::string Calcolo() {
        WsbSettaAmbienteRd4qrn02();
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
        std::string rec(rn::LunghezzaRecordOneri, ' ');
        WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data());
        return lavoro + rec + std::string(rn::AQ(), 4096);
    }
    // One declarant of a recomputation: his opening and his computation in one group of reads.
    std::string DichiaranteNelGruppo() {
        isam::Letture gruppo;
        long codice = 0;
        EXPECT_TRUE(dich_->ApriDichiarante(kCF, codice));
        return Calcolo();
    }
};

TEST_F(ContestoRN, IlSetUpDaLAnnoDellaDichiarazione) {
    EXPECT_EQ(WsbSettaAmbienteRd4qrn02(), rilascio::AnnoImposta);
    EXPECT_EQ(rn::S().nAnnoRN, rilascio::AnnoImposta);
}

TEST_F(ContestoRN, UnNuovoRecordRNRiceveLeSueMarcheIniziali) {
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    ASSERT_FALSE(m.Esistente());
    const char* r = m.Record();
    EXPECT_EQ(r[272], 'N');
    EXPECT_EQ(r[1915], 'N');
    EXPECT_EQ(r[1320], '1');
    EXPECT_EQ(r[1424], 'X');
    EXPECT_EQ(r[2001], 'X');
    char flag = WGetStructDichiarazione()[strdich::FlagUsoCrediti];
    EXPECT_EQ(r[1339], flag);
    EXPECT_EQ(r[1340], flag);
    EXPECT_EQ(std::string(r + 4296, 4), "1816");
    EXPECT_EQ(std::string(r + 4304, 4), "4001");
    // The record '1' and the second pair carry their keys; the computation ran in the buffer.
    EXPECT_EQ(r[2048 + 19], '1');
    EXPECT_EQ(m.Secondo()[19], rn::CodiceSecondaCoppia);
    EXPECT_EQ(m.Secondo()[2048 + 19], '2');
    EXPECT_EQ(Testo(m.Record(), 890), "20000.00");
    EXPECT_TRUE(messaggi_->Testi().empty());

    // Saved and opened again it is an existing record: the marks are the stored ones.
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    m.Chiudi();
    std::string n = Record('A', ' ', 0);
    std::memcpy(n.data(), ChiaveN().data(), 20);
    ASSERT_EQ(isamrk(set_->Handle(0), n.data(), 0), 0);
    n[272] = 'S';
    n[1424] = ' ';
    ASSERT_EQ(isamrw(set_->Handle(0), n.data()), 0);
    MotoreForm m2(HookRN());
    ASSERT_TRUE(m2.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m2.Errore();
    ASSERT_TRUE(m2.Esistente());
    EXPECT_EQ(m2.Record()[272], 'S');
    EXPECT_EQ(m2.Record()[1424], ' ');
    // Four records stored, none of the second pair over record 'N'.
    for (char codice : {'N', '1', rn::CodiceSecondaCoppia, '2'}) {
        std::string k = n;
        k[19] = codice;
        EXPECT_EQ(isamrk(set_->Handle(0), k.data(), 0), 0) << codice;
    }
}

TEST_F(ContestoRN, LaTabellaIrpefMancanteLoDice) {
    // A root without the yearly tables.
    TearDown();
    Prepara(false);
    RedditoRC('2', "20000", 365);
    TotaleRC("20000");
    std::string rn = Calcola();
    auto testi = messaggi_->Testi();
    EXPECT_NE(std::find(testi.begin(), testi.end(), kTabellaMancante), testi.end());
    // The computation goes on: no brackets, no tax.
    EXPECT_EQ(Testo(rn, 890), "20000.00");
    EXPECT_EQ(Testo(rn, 1002), "0.00");
}

TEST_F(ContestoRN, IlCalcoloDalQuadroRPScriveNelRecordDelChiamanteELasciaIlContesto) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    dich_->QuadroAttivo("740_RP");
    // The caller's own environment, as the expenses library holds it when it asks.
    int32_t* contestoChiamante = pds::CreaContesto();
    char ambienteChiamante[16] = "chiamante";
    contestoChiamante[pds::SlotArchivio(0)] = 12345;
    lpPds = contestoChiamante;
    lpKelWinEnviroment = ambienteChiamante;

    const ponte_rn::PonteRN& ponte = ponte_rn::PonteRNCorrente();
    ASSERT_NE(ponte.WsbSettaAmbienteRd4qrn02, nullptr);
    ASSERT_NE(ponte.WCalcolaRedditoComplessivoRN, nullptr);
    ponte.WsbSettaAmbienteRd4qrn02();
    std::string lavoro(ponte_rn::DimensioneLavoroRN, '\0');
    std::string rp(ponte_rn::DimensioneRecordOneri, ' ');
    std::string cp = Record('A', ' ', 0);
    rp.replace(0, 17, cp.substr(0, 17));
    Importo(rp, 2300, "123");  // beyond the stored record: the whole buffer travels
    ponte.WCalcolaRedditoComplessivoRN(lavoro.data(), rp.data());

    EXPECT_EQ(Testo(rp, 1208), "30000.00");
    EXPECT_EQ(Testo(rp, 1215), "30000.00");
    EXPECT_EQ(Testo(rp, 1222), "0.00");
    EXPECT_EQ(Testo(rp, 1229), "0.00");
    EXPECT_EQ(Testo(rp, 1236), "7400.00");  // 3450 + 3250 + 2000 x 35%
    EXPECT_EQ(Testo(rp, 2300), "123.00");
    EXPECT_EQ(Testo(lavoro, 890), "30000.00");
    EXPECT_EQ(lpPds, contestoChiamante);
    EXPECT_EQ(lpKelWinEnviroment, ambienteChiamante);
    EXPECT_EQ(contestoChiamante[pds::SlotArchivio(0)], 12345);
    lpPds = nullptr;
    lpKelWinEnviroment = nullptr;
    RilasciaPds(contestoChiamante);
}

TEST_F(ContestoRN, LeTabelleScritteSiRileggono) {
    // Written twice: the second write rewrites the same records.
    std::string err;
    ASSERT_EQ(rn::ScriviTabelleAnnuali(std::filesystem::path(REDDITI_DATA_DIR) / "tables", &err), 2) << err;
    std::string t(2048, '\0');
    t[0] = 'F';
    stint(2022, t.data() + 1);
    ASSERT_EQ(isamrk(set_->Handle(5), t.data(), 0), 0);
    EXPECT_EQ(Testo(t, 353), "15000.00");
    EXPECT_EQ(Testo(t, 444), "43.00");
    EXPECT_EQ(Testo(t, 1795), "1880.00");
    std::string a(2048, '\0');
    stint(3, a.data());
    ASSERT_EQ(isamrk(set_->Handle(2), a.data(), 0), 0);
    EXPECT_EQ(ldlong(a.data() + 276), 100);
}

TEST_F(ContestoRN, UnFileDiTabellaErratoNonScriveNulla) {
    struct Caso { const char* testo; const char* errore; };
    const Caso casi[] = {
        {"TABELLA /usr/base/tabirpef\nRECORD 2048\nTESTO 0 F\nINTERO2 1 2030\nIMPORTO 353 abc\nFINE\n", "importo non valido"},
        {"TABELLA /usr/base/tabirpef\nRECORD 2048\nTESTO 0 F\nINTERO2 1 2030\nIMPORTO 2045 1\nFINE\n", "esce dal record"},
        {"TABELLA /usr/base/tabirpef\nRECORD 2048\nTESTO 0 F\nINTERO2 1 2030\n", "RECORD senza FINE"},
        {"TABELLA /usr/base/nessuna\nRECORD 100\nFINE\n", "nessun descrittore"},
    };
    for (const auto& c : casi) {
        auto f = radice_ / "prova.tab";
        { std::ofstream(f) << c.testo; }
        std::string err;
        EXPECT_EQ(rn::ScriviFileTabella(f, &err), -1) << c.testo;
        EXPECT_NE(err.find(c.errore), std::string::npos) << err;
        std::string t(2048, '\0');
        t[0] = 'F';
        stint(2030, t.data() + 1);
        EXPECT_NE(isamrk(set_->Handle(5), t.data(), 0), 0);
    }
}

// Computed in the group of reads of the declarant's opening, the gathering leaves out the reads
// of archives where the opening found none of his records, and finds what it finds outside the
// group; a record this process writes meanwhile in such an archive is read.
int g_letture = 0;
void ContaLettura(const isam::LetturaOsservata&) { ++g_letture; }

TEST_F(ContestoRN, NelGruppoDellAperturaIlCalcoloTrovaLoStessoConMenoLetture) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    auto calcola = [&](int& letture) {
        WsbSettaAmbienteRd4qrn02();
        std::string lavoro(rn::LunghezzaLavoroChiamante, '\0');
        std::string rec(rn::LunghezzaRecordOneri, ' ');
        g_letture = 0;
        isam::OsservaLetture(ContaLettura);
        WCalcolaRedditoComplessivoRN(lavoro.data(), rec.data());
        isam::OsservaLetture(nullptr);
        letture = g_letture;
        return lavoro + rec + std::string(rn::AQ(), 4096);
    };
    long codice = 0;
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    int fuori = 0, dentro = 0, dopo = 0;
    const std::string atteso = calcola(fuori);
    EXPECT_EQ(Testo(atteso, 890), "30000.00");
    isam::Letture gruppo;
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    EXPECT_EQ(calcola(dentro), atteso);
    EXPECT_LT(dentro, fuori);
    EXPECT_EQ(Testo(rn::AQ(), 21), "0.00");
    ScriviRQ("250");
    calcola(dopo);
    EXPECT_EQ(Testo(rn::AQ(), 21), "250.00");
}

// Quadri RU, RH, CE and CR, whose steps take several sections of one archive, go through the
// declarant's records in one scan (started again only past a section the step does not take):
// each archive is read with one statement, and each section
// gives what a read of its own gave (RU's elements with their linked records, RH's summary record
// after the rows of its sections 1 and 3, CE's sections 1, 5 and 6; CR's values are
// characterised with the others').
std::map<std::string, int> g_istruzioni;
void ContaIstruzione(const isam::LetturaOsservata& o) {
    if (o.sql) ++g_istruzioni[o.db->substr(o.db->rfind('/') + 1)];
}
// What `calcolo` gives, its statements counted by archive in g_istruzioni.
template <class F>
std::string Contando(F&& calcolo) {
    g_istruzioni.clear();
    isam::OsservaLetture(ContaIstruzione);
    std::string r = calcolo();
    isam::OsservaLetture(nullptr);
    return r;
}

TEST_F(ContestoRN, IQuadriDaPiuSezioniSiLeggonoInUnaScansione) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    namespace ru = quadri::ru;
    auto elemento = [&](int modulo, const char* codice, const char* credito) {
        std::string r = Record('A', '1', modulo);
        r.replace(ru::Codice, 2, codice);
        Importo(r, ru::CreditoUtilizzato, credito);
        Aggiungi(4, r);
    };
    elemento(1, "H8", "999");  // takes its linked record's twelve amounts, not its own credit
    elemento(2, "17", "300");
    std::string collegato = Record('A', '2', 1);
    for (int k = 0; k < 12; ++k) Importo(collegato, ru::ImportiRecordCollegato + 11 * k, "10");
    Aggiungi(4, collegato);
    std::string terza = Record('A', '3', 1);
    Importo(terza, quadri::ru3::CreditoUtilizzato, "40");
    Aggiungi(4, terza);
    std::string quinta = Record('A', '5', 1);
    Importo(quinta, quadri::ru5::ImportoRQ1, "7");
    Aggiungi(4, quinta);
    Aggiungi(4, Record('A', '7', 1));  // a section the step does not take: the scan starts again past it
    for (int modulo : {-1, 0, 1}) {  // a row before module 0 is not one of the section's
        std::string e = Record('A', 'E', modulo);
        stint(2010, e.data() + quadri::rue::Anno);
        Importo(e, quadri::rue::Importo, modulo < 0 ? "1000" : "5");
        Aggiungi(4, e);
    }
    for (auto [sez, modulo, ritenute] : {std::tuple{'1', 1, "100"}, {'3', -1, "1000"}, {'3', 1, "50"}}) {
        std::string r = Record('A', sez, modulo);
        Importo(r, quadri::rh::RitenuteAcconto, ritenute);
        Aggiungi(15, r);
    }
    std::string riepilogo = Record('A', '2', 9999);
    Importo(riepilogo, quadri::rh2::RHIMP0121, "70");
    Aggiungi(15, riepilogo);
    const int ce = isamoo("/usr/diz4/qce", "u", "m");
    ASSERT_GE(ce, 0);
    std::string ce1 = Record('A', '1', 1), ce5 = Record('A', '5', 1), ce6 = Record('A', '6', 1);
    ce1[rn::ce::TipoReddito] = '1';
    Importo(ce1, rn::ce::CE1Col3RedditoEstero, "1000");
    Importo(ce5, rn::ce5::QuotaImpostaBranch, "30");
    Importo(ce6, rn::ce6::CreditoImpostaRedditiEsteri, "25");
    for (const std::string* r : {&ce1, &ce5, &ce6}) ASSERT_EQ(isamwa(ce, r->data()), 0);
    isamcl(ce);
    for (auto [sez, numero] : {std::pair{'2', 1}, {'3', 0}, {'4', 0}}) {
        std::string r = Record('B', sez, numero);  // the two numbers of quadro CR at 18 and 20
        stint(1, r.data() + 20);
        Aggiungi(1, r);
    }

    // Quadro RL: the record of module 0 of each of its sections, not the rows after it.
    for (auto [sez, modulo, importo] : {std::tuple{'1', 0, "11"}, {'2', 0, "22"}, {'2', 1, "2000"}, {'3', 0, "33"}}) {
        std::string r = Record('A', sez, modulo);
        Importo(r, sez == '1' ? quadri::rl1::RL22Col1TotaleRedditi
                   : sez == '2' ? quadri::rl2::RLIMP0132 : quadri::rl3::RL33Col1Redditi, importo);
        Aggiungi(8, r);
    }
    // Quadro RT: the gains of section 1 and the rows of section 5 from module 1 on.
    for (auto [sez, modulo, importo] : {std::tuple{'1', 1, "100"}, {'5', 0, "1000"}, {'5', 1, "5"}}) {
        std::string r = Record('A', sez, modulo);
        Importo(r, sez == '1' ? rn::rt::PlusvalenzeNette : rn::rt5::RTIMP0082, importo);
        Aggiungi(18, r);
    }
    // Quadro RM: the record of section 2 and the rows of section 7 from module 1 on.
    std::string rm2 = Record('A', '2', 1);
    Importo(rm2, rn::rm::RedditoConcorrente, "200");
    Importo(rm2, rn::rm::Ritenute, "20");
    Aggiungi(17, rm2);
    for (auto [modulo, ritenute] : {std::pair{0, "1000"}, {1, "3"}}) {
        std::string r = Record('A', '7', modulo);
        Importo(r, rn::rm7::RitenuteSezione7, ritenute);
        Aggiungi(17, r);
    }
    // Quadro RS: the rows of sections C, D (from module 1 on) and E; its ZFU records of type T
    // are read apart.
    for (auto [sez, modulo, off, importo] : {std::tuple{'C', 1, quadri::rs::QS10141, "8"}, {'D', 0, quadri::rs::QS10040, "1000"},
                                             {'D', 1, quadri::rs::QS10040, "6"}, {'E', 0, quadri::rs::QS10040, "4"}}) {
        std::string r = Record('A', sez, modulo);
        Importo(r, off, importo);
        Aggiungi(16, r);
    }
    g_istruzioni.clear();
    isam::OsservaLetture(ContaIstruzione);
    const std::string lavoro = Calcolo();
    isam::OsservaLetture(nullptr);
    for (auto [db, istruzioni] : {std::pair{"qu.db", 2}, {"qh.db", 1}, {"qce.db", 1}, {"qfc.db", 1}, {"ql.db", 1}, {"qt.db", 1}, {"qm.db", 1}, {"qs.db", 3}})
        EXPECT_EQ(g_istruzioni[db], istruzioni) << db;
    namespace c = rn::campo;
    namespace a = rn::altri;
    const std::pair<int, const char*> nelRN[] = {{c::RNIMP4124, "120.00"}, {c::RNIMP4096, "300.00"},
                                                 {c::RNIMP4152, "40.00"}, {c::RNIMP4159, "460.00"},
                                                 {c::RNIMP0330, "11.00"}, {c::RNIMP0379, "33.00"},
                                                 {c::RNIMP0365, "105.00"}, {c::RNIMP0386, "200.00"},
                                                 {c::RNIMP0512, "23.00"}, {c::RNIMP0974, "10.00"}};
    for (auto [off, atteso] : nelRN) EXPECT_EQ(Testo(lavoro, off), atteso) << off;
    const std::pair<int, const char*> negliAltri[] = {{a::AQIMP0035, "7.00"},   {a::AQIMP0336, "10.00"},
                                                      {a::AQIMP0462, "150.00"}, {a::AQIMP0357, "70.00"},
                                                      {a::AQIMP0763, "1000.00"}, {a::AQIMP0798, "30.00"},
                                                      {a::AQIMP0105, "25.00"},  {a::AQIMP0455, "22.00"},
                                                      {a::AQIMP0028, "8.00"}};
    for (auto [off, atteso] : negliAltri) EXPECT_EQ(Testo(rn::AQ(), off), atteso) << off;
}

// The declarant's own records of quadro RN (the pair of record 'N' and record '1') are read, in
// the group of his opening, only when the archive holds some of his: where the opening found none
// the computation gives the same bytes without a statement on the archive; with the records
// stored it finds them (the stored mark at 1424 instead of a new record's 'X').
TEST_F(ContestoRN, NelGruppoDellAperturaIRecordRNSiLeggonoSoloSeIlDichiaranteNeHa) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    const auto nelGruppo = [&](int& istruzioni) {
        isam::Letture gruppo;
        long codice = 0;
        EXPECT_TRUE(dich_->ApriDichiarante(kCF, codice));
        const std::string calcolo = Contando([&] { return Calcolo(); });
        istruzioni = g_istruzioni["qn.db"];
        return calcolo;
    };
    long codice = 0;
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    const std::string senza = Calcolo();
    EXPECT_EQ(senza[1424], 'X');
    int istruzioni = -1;
    EXPECT_EQ(nelGruppo(istruzioni), senza);
    EXPECT_EQ(istruzioni, 0);

    for (char codiceRecord : {'N', '1'}) {
        std::string r = Record('A', ' ', 0);
        std::memcpy(r.data(), ChiaveN().data(), 20);
        r[19] = codiceRecord;
        r[1424] = ' ';
        ASSERT_EQ(isamwa(set_->Handle(0), r.data()), 0);
    }
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    const std::string con = Calcolo();
    EXPECT_EQ(con[1424], ' ');
    EXPECT_EQ(nelGruppo(istruzioni), con);
    EXPECT_GT(istruzioni, 0);
}

// Last year's register, where the declarant is not, is not read once the archives know that it
// holds none of his records (after a few asks): a recomputation's later computations read
// nothing of it, and find what the first one found.
TEST_F(ContestoRN, IlRegistroDellAnnoPrimaCheNonHaIlDichiaranteNonSiRilegge) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    {
        DefinizioneArchivio d{2048, {IndiceIsam{{{0, 1, 0}, {1, 16, 0}, {17, 3, 0}}, false}}};
        const auto file = *suite::RisolviArchivio("/usr/red422/anag4", suite::ModoNome::Semplice);
        ASSERT_EQ(isam::Crea(file, d), 0);
        const int h = isamoo("/usr/red422/anag4", "u", "m");
        ASSERT_GE(h, 0);
        std::string altro(2048, ' ');
        altro.replace(0, 17, "AZZZZZZ99Z99Z999Z");
        ASSERT_EQ(isamwa(h, altro.data()), 0);
        isamcl(h);
    }
    records::DescrittoriFissi descrittori;
    isam::LottoLetture lotto;
    std::string atteso;
    for (int volta = 0; volta < 12; ++volta) {
        isam::Letture gruppo;
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
        const std::string calcolo = Contando([&] { return Calcolo(); });
        if (volta == 0) atteso = calcolo;
        EXPECT_EQ(calcolo, atteso);
    }
    EXPECT_EQ(g_istruzioni["anag4.db"], 0);
}

// A recomputation over many declarants (one scope of fixed descriptors and one batch of reads, as
// a batch job holds them) keeps the computation's environment from one declarant to the next: each
// computation finds what one on its own finds, records written in between included, in the
// environment's archives (RC) and in the others (RQ). The archives it keeps are the batch's: letting
// go of a file inside the batch (as a restore does) closes them, and the next computation of the
// batch opens them again; the batch's end closes them too, and after it the computation is again
// one on its own.
TEST_F(ContestoRN, InUnLottoDiLettureOgniCalcoloTrovaCioCheTroverebbeDaSolo) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    long codice = 0;
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    const std::string atteso = Calcolo();
    ASSERT_EQ(Testo(atteso, 890), "30000.00");
    const auto qrq = radice_ / "dati" / "diz4" / "qrq.db";
    ASSERT_TRUE(std::filesystem::exists(qrq));
    std::string cambiato;
    {
        records::DescrittoriFissi descrittori;
        isam::LottoLetture lotto;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(DichiaranteNelGruppo(), atteso) << i;
        // Kept for the next declarant, but not in the way of letting go of a file: the batch closes
        // what the computation kept, and the next one opens it again.
        EXPECT_EQ(isam::RilasciaFile(qrq), 0);
        // So are the archives of its environment: with the test's own handles closed, the whole
        // folder is let go of.
        set_.reset();
        EXPECT_EQ(isam::RilasciaFile(qrq.parent_path()), 0);
        set_ = std::make_unique<Pds>();
        ASSERT_TRUE(set_->Load("rd4qrn01")) << set_->UltimoErrore();
        for (int n = 0; n < 20; ++n) ASSERT_GE(set_->ApriArchivio(n), 0) << n;
        std::string rc = Record('A', '1', 1);
        rc[50] = '2';
        rc[79] = '1';
        rc[142] = ' ';
        stint(365, rc.data() + 80);
        stint(0, rc.data() + 82);
        Importo(rc, 58, "45000");
        ASSERT_EQ(isamrw(set_->Handle(11), rc.data()), 0);
        std::string totale = Record('A', '3', 1);
        Importo(totale, 160, "45000");
        ASSERT_EQ(isamrw(set_->Handle(11), totale.data()), 0);
        ScriviRQ("250");
        cambiato = DichiaranteNelGruppo();
        EXPECT_EQ(Testo(cambiato, 890), "45000.00");
        EXPECT_EQ(Testo(cambiato, rn::LunghezzaLavoroChiamante + rn::LunghezzaRecordOneri + 21), "250.00");
    }
    // The end of the batch let go of what the computations kept.
    EXPECT_EQ(isam::RilasciaFile(qrq), 0);
    EXPECT_EQ(Calcolo(), cambiato);
}

// The computation's work records are laid as the layouts of its environment say, in every
// computation of a recomputation: the next batch, whose environment is loaded from an edited
// descriptor, lays the edited field as the new layout says, also in the computations that take
// that environment up again.
TEST_F(ContestoRN, OgniLottoDiLettureStendeIRecordComeIlSuoLayout) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    const std::filesystem::path cartella = radice_ / "descrittori_modificati";
    std::filesystem::copy(std::filesystem::path(REDDITI_DATA_DIR) / "descriptors", cartella);
    Pds::ImpostaCartellaDescrittori(cartella);
    // An amount of the totals' work record that no step of this declarant writes.
    const size_t campo = rn::LunghezzaLavoroChiamante + rn::LunghezzaRecordOneri + rn::altri::AQIMP1218;
    const auto lotto = [&] {
        std::string primo;
        records::DescrittoriFissi descrittori;
        isam::LottoLetture lotto;
        for (int i = 0; i < 3; ++i) {
            const std::string calcolo = DichiaranteNelGruppo();
            if (i == 0) primo = calcolo;
            EXPECT_EQ(calcolo, primo) << i;
        }
        return primo;
    };
    const std::string prima = lotto();
    ASSERT_EQ(prima.substr(campo, 7), std::string(7, '\0'));
    // The amount becomes a text, which is laid as blanks.
    const std::filesystem::path x = cartella / "rd4qrn01.x";
    std::string testo;
    {
        std::ifstream f(x, std::ios::binary);
        testo.assign(std::istreambuf_iterator<char>(f), {});
    }
    const std::string riga = "CAMPO AQIMP1218    5 1218  7 13 2";
    const size_t dove = testo.find(riga);
    ASSERT_NE(dove, std::string::npos);
    testo.replace(dove, riga.size(), "CAMPO AQIMP1218    0 1218  7  7 0");
    std::ofstream(x, std::ios::binary | std::ios::trunc) << testo;
    const std::string dopo = lotto();
    ASSERT_EQ(dopo.size(), prima.size());
    std::vector<size_t> diversi;
    for (size_t i = 0; i < dopo.size(); ++i)
        if (dopo[i] != prima[i]) diversi.push_back(i);
    EXPECT_EQ(diversi, (std::vector<size_t>{campo, campo + 1, campo + 2, campo + 3, campo + 4, campo + 5, campo + 6}));
    EXPECT_EQ(dopo.substr(campo, 7), std::string(7, ' '));
}

// The yearly tables are the same records for every declarant of a recomputation: while their
// archive stands as it was, the next computation does not read them again and finds what it found.
// A table rewritten in the batch, by this workstation or by another one, is what the next
// declarant's computation finds, as one on its own finds it.
TEST_F(ContestoRN, UnaTabellaRiscrittaNelLottoValeDalDichiaranteSeguente) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    const int h = set_->Handle(5);
    std::string tabella(2048, '\0');
    tabella[0] = 'F';
    stint(rilascio::AnnoImposta, tabella.data() + 1);
    ASSERT_EQ(isamrk(h, tabella.data(), 0), 0);
    const auto file = radice_ / "dati" / "base" / "tabirpef.db";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The first bracket up to 10,000 instead of 15,000.
    std::string cambiata = tabella;
    Importo(cambiata, 353, "10000");
    long codice = 0;
    ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
    const std::string atteso = Calcolo();
    for (const bool altraPostazione : {false, true}) {
        SCOPED_TRACE(altraPostazione ? "scritta da un'altra postazione" : "scritta da questa postazione");
        ASSERT_EQ(isamrw(h, tabella.data()), 0);
        std::string cambiato;
        {
            records::DescrittoriFissi descrittori;
            isam::LottoLetture lotto;
            for (int i = 0; i < 2; ++i) EXPECT_EQ(DichiaranteNelGruppo(), atteso) << i;
            if (altraPostazione) {
                // Its own connection to the file, as another process has.
                sqlite3* db = nullptr;
                ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
                sqlite3_busy_timeout(db, 5000);
                sqlite3_stmt* st = nullptr;
                ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE rec SET data = ?1 WHERE data = ?2", -1, &st, nullptr), SQLITE_OK);
                sqlite3_bind_blob(st, 1, cambiata.data(), 2048, SQLITE_STATIC);
                sqlite3_bind_blob(st, 2, tabella.data(), 2048, SQLITE_STATIC);
                EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
                sqlite3_finalize(st);
                EXPECT_EQ(sqlite3_changes(db), 1);
                sqlite3_close(db);
            } else {
                ASSERT_EQ(isamrw(h, cambiata.data()), 0);
            }
            cambiato = DichiaranteNelGruppo();
            EXPECT_NE(Testo(cambiato, 1002), Testo(atteso, 1002));
        }
        EXPECT_EQ(Calcolo(), cambiato);
    }
    ASSERT_EQ(isamrw(h, tabella.data()), 0);
    EXPECT_EQ(Calcolo(), atteso);
}

// The incomes imputed to the declarant by the companies in transparency: the records of section 1
// that name him as the partner and are marked, each rounded to the euro; not those of the partners
// before or after him, of another section or unmarked.
TEST_F(ContestoRN, IRedditiImputatiDaSocietaTrasparentiSonoQuelliDelSocio) {
    RedditoRC('2', "30000", 365);
    TotaleRC("30000");
    struct Imputato {
        const char* societa;
        const char* socio;
        char sezione, marca;
        const char* importo;
    };
    const Imputato imputati[] = {
        {"01234567890     ", kCF, '1', 'X', "100.40"},
        {"01234567891     ", kCF, '1', ' ', "50"},
        {"01234567892     ", "AAAAAA00A00A000A", '1', 'X', "1000"},
        {"01234567893     ", "ZZZZZZ99Z99Z999Z", '1', 'X', "2000"},
        {"01234567894     ", kCF, '2', 'X', "3000"},
        {"01234567895     ", kCF, '1', 'X', "200.60"},
        {"00000000000     ", "RSSMRA80A01H501T", '1', 'X', "4000"},
        {"99999999999     ", "RSSMRA80A01H501V", '1', 'X', "5000"},
    };
    for (const Imputato& i : imputati) {
        std::string r(2048, ' ');
        r[0] = 'A';
        r.replace(1, 16, i.societa);
        r[17] = i.sezione;
        stint(1, r.data() + 18);
        r.replace(rn::trasparenza::CodiceFiscaleSocio, 16, i.socio);
        r[rn::trasparenza::TRASPFLAG0347] = i.marca;
        Importo(r, rn::trasparenza::TRASPIMP0312, i.importo);
        Aggiungi(3, r);
    }
    MotoreForm m(HookRN());
    ASSERT_TRUE(m.Apri("740_RN", ChiaveN(), rn::LunghezzaBufferRN)) << m.Errore();
    EXPECT_EQ(Testo(m.Record(), rn::campo::RNIMP4208), "301.00");
}

// A record of a layout is laid as the layout's fields say: text blanks, numbers, amounts and dates
// zeros, the bytes of no field as they were. A layout loaded again from an edited descriptor (the
// next batch) lays its new fields.
TEST_F(ContestoRN, IlRecordInizializzatoSegueICampiDelLayoutCaricato) {
    const std::filesystem::path cartella = radice_ / "descrittori_prova";
    std::filesystem::create_directories(cartella);
    Pds::ImpostaCartellaDescrittori(cartella);
    const std::string testa = "DESCRITTORE TI\nVERSIONE 1.0\nARCHIVIO 0 /usr/diz4/ti 64\nINDICE 0 0 tik0 A:0:1:0\nLAYOUT 0 TI 0 64\n";
    const std::string z(1, '\0');
    auto ripeti = [](const std::string& c, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += c;
        return r;
    };
    struct Caso {
        std::string campi, atteso;  // over a record of '#'
    };
    const Caso casi[] = {
        {"CAMPO A 0 0 1 1 0\nCAMPO Z 0 1 3 3 0\nCAMPO B 1 4 2 4 0\nCAMPO C 2 6 4 9 0\nCAMPO D 5 10 7 13 2\nCAMPO E 6 17 4 8 0\n"
         "CAMPO H 5 30 7 13 2\nCAMPO I 0 37 6 6 0\n",
         "    " + ripeti(z, 17) + std::string(9, '#') + ripeti(z, 7) + std::string(6, ' ') + std::string(21, '#')},
        {"CAMPO A 0 0 1 1 0\nCAMPO B 5 1 7 13 2\nCAMPO C 0 40 10 10 0\n",
         " " + ripeti(z, 7) + std::string(32, '#') + std::string(10, ' ') + std::string(14, '#')},
    };
    int32_t* contesto = pds::CreaContesto();
    int32_t* prima = lpPds;
    lpPds = contesto;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campi);
        std::ofstream(cartella / "ti.x", std::ios::binary | std::ios::trunc) << testa << c.campi;
        std::string errore;
        ASSERT_TRUE(pds::CaricaNelContesto(contesto, "ti", false, 0, errore)) << errore;
        // Twice, the second over other bytes: what no field covers is left as it is.
        for (char fondo : {'#', '%'}) {
            std::string r(64, fondo), atteso = c.atteso;
            std::replace(atteso.begin(), atteso.end(), '#', fondo);
            EXPECT_GT(rn::fnInizializzaRecordRN(r.data(), 0), 0);
            EXPECT_EQ(r, atteso);
        }
    }
    lpPds = prima;
    RilasciaPds(contesto);
}

}  // namespace
