// Quadri RN and CR in the form window, as the program registers them, on a data root laid by
// `lay_data_root --demo`: RN computed at its opening from the quadri the declarant holds (the
// expected figures worked out apart from the 2022 rules), its save writing no blank bytes where
// its layout holds an amount, its sections computing as the quadro does, and quadro CR opening,
// following a typed amount, storing its records and reaching RN.
#include <QTabWidget>

#include <set>

#include "engines/totals/rn_interno.h"
#include "radice_posata.h"
#include "regole_2022.h"

namespace {

using namespace posata;
using namespace regole2022;

// Amounts as the form shows them: thousands with ".", cents after ",", nothing for zero.
QString Mostrato(ll cents) {
    if (cents == 0) return {};
    std::string e = std::to_string(std::llabs(cents) / 100);
    for (int i = static_cast<int>(e.size()) - 3; i > 0; i -= 3) e.insert(static_cast<size_t>(i), ".");
    char c[8];
    std::snprintf(c, sizeof c, ",%02lld", std::llabs(cents) % 100);
    return QString::fromStdString((cents < 0 ? "-" : "") + e + c);
}

class RNSuRadicePosata : public RadicePosata {
protected:
    // A record of the declarant through a layout of a descriptor set: the fields given, the rest
    // empty.
    void Salva(const char* descrittore, int layout, std::initializer_list<std::pair<const char*, std::string>> campi) {
        Pds set;
        ASSERT_TRUE(set.Load(descrittore)) << set.UltimoErrore();
        const LayoutDescrittore* l = set.Layout(layout);
        ASSERT_NE(l, nullptr);
        ASSERT_GE(set.ApriArchivio(l->archivio), 0);
        auto r = set.Record(layout);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(kRossi);
        for (const auto& [nome, valore] : campi) ASSERT_TRUE(r->Field(nome).SetValue(valore)) << nome;
        ASSERT_EQ(r->Save(1), 0) << descrittore << " " << r->Iserrno();
    }
    // An employment of quadro RC as the quadro stores it: the row of Section I and the totals
    // record of Section III, whose income the RN computation takes.
    void Lavoro(ll cents, int giorni) {
        const std::string importo = Euro(cents);
        Salva("rd4quarc", 0, {{"QQTRSEZ", "1"}, {"QUNUQUA", "1"}, {"RCFLAG0050", "2"}, {"RCFLAG0079", "1"},
                              {"RCIMP0058", importo}, {"RCNUM0080", std::to_string(giorni)}});
        Salva("rd4quarc", 2, {{"QQTRSEZ", "3"}, {"QUNUQUA", "1"}, {"RCIMP0160", importo}});
    }
    std::unique_ptr<suite::ui::FinestraMotore> Apri(const char* quadro) {
        const TabellaHook* hook = suite::ui::HookQuadro(quadro);
        EXPECT_NE(hook, nullptr) << quadro;
        if (!hook) return nullptr;
        auto f = std::make_unique<suite::ui::FinestraMotore>(*hook);
        EXPECT_TRUE(f->Apri(quadro)) << quadro << ": " << f->Errore();
        return f;
    }
    static std::string Testo(const std::string& r, int off) {
        char t[40];
        cfload(t, r.data(), off, 7, 5, 13, 2);
        return t;
    }
};

struct CasoLavoro {
    ll reddito;  // cents
    int giorni;
};

TEST_F(RNSuRadicePosata, RNApertoMostraRedditoImpostaDetrazioneEImpostaNetta) {
    const CasoLavoro casi[] = {{8000 * E, 365},  {15000 * E, 365}, {20000 * E, 365}, {28000 * E, 365},
                               {30000 * E, 365}, {40000 * E, 180}, {60000 * E, 365}};
    for (const auto& c : casi) {
        SCOPED_TRACE(Euro(c.reddito) + " per " + std::to_string(c.giorni) + " giorni");
        Lavoro(c.reddito, c.giorni);
        auto f = Apri("740_RN");
        ASSERT_TRUE(f && f->Aperta());
        const ll lorda = Imposta(c.reddito), detrazione = regole2022::Lavoro(c.reddito, c.giorni);
        const ll netta = std::max(0LL, lorda - detrazione);
        const struct {
            const char* campo;
            ll atteso;  // cents
        } figure[] = {{"RNIMP0890", c.reddito},      {"RNIMP1201", c.reddito}, {"RNIMP1002", lorda * E},
                      {"RNIMP1924", detrazione * E}, {"RNIMP0918", detrazione * E}, {"RNIMP1030", netta * E}};
        for (const auto& x : figure) {
            EXPECT_EQ(f->Motore().Testo(x.campo), Euro(x.atteso)) << x.campo;
            EXPECT_EQ(f->TestoMostrato(x.campo), Mostrato(x.atteso)) << x.campo;
        }
        EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
        EXPECT_TRUE(f->ChiudiQuadro());
    }
}

// The expenses quadro as the declarant holds it: its 19 per cent total of Section I (the part of
// the medical expenses above 129.11 of 1,000.00: 870.89) gives RN13 19 per cent of it, 165.47
// rounded to 165, and the net tax follows: 7,400 - 1,801 - 165 = 5,434.
TEST_F(RNSuRadicePosata, LeSpeseDelQuadroRPEntranoNelleDetrazioni) {
    Lavoro(30000 * E, 365);
    Salva("rd4quarp", 0, {{"RPNUMERO", "1"}, {"RPMODULO", "0"}, {"RPTIPO", "M"}, {"RPI1194", "870.89"}});
    auto f = Apri("740_RN");
    ASSERT_TRUE(f && f->Aperta());
    EXPECT_EQ(f->Motore().Testo("RNIMP0146"), "165.00");
    EXPECT_EQ(f->Motore().Testo("RNIMP0918"), Euro((1801 + 165) * E));
    EXPECT_EQ(f->Motore().Testo("RNIMP1030"), "5434.00");
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
    if (auto* pagine = f->findChild<QTabWidget*>()) pagine->setCurrentIndex(1);
    Fotografa(*f, "quadro_rn.png");
}

// The building and energy works rows of quadro RP reach RN at the percentage of their class: a
// 2018 building row with code 6 at 70 per cent (700 of 1,000), a 2015 energy row with code 1 at
// 65 per cent (130 of 200); a row of a year after 2021 is not taken.
TEST_F(RNSuRadicePosata, LeRigheDeiLavoriDiRPPrendonoLaPercentualeDellaLoroClasse) {
    Lavoro(30000 * E, 365);
    Salva("rd4quarp", 0, {{"RPNUMERO", "1"}, {"RPMODULO", "0"}, {"RPTIPO", "M"}});
    Salva("rd4quarp", 4, {{"RPNUMERO", "1"}, {"RPMODULO", "0"}, {"RPTIPO", "N"}, {"REDANNOEDIL", "2018"},
                          {"REDCMBCODICEDIL", "6"}, {"RPEI0062", "1000.00"}});
    Salva("rd4quarp", 4, {{"RPNUMERO", "2"}, {"RPMODULO", "0"}, {"RPTIPO", "N"}, {"REDANNOEDIL", "2022"},
                          {"REDCMBCODICEDIL", "6"}, {"RPEI0062", "5000.00"}});
    Salva("rd4quarp", 5, {{"RPNUMERO", "1"}, {"RPMODULO", "0"}, {"RPTIPO", "k"}, {"RPKN0024", "2015"},
                          {"RPKN0022", "1"}, {"RPKI0041", "200.00"}});
    auto f = Apri("740_RN");
    ASSERT_TRUE(f && f->Aperta());
    EXPECT_EQ(f->Motore().Testo("RNIMP4271"), "830.00");
}

// Saved, the four records of quadro RN hold an amount wherever the layout holds one (no blank
// bytes read as an amount), and the engine wrote nothing where the layout holds no field.
TEST_F(RNSuRadicePosata, RNRegistratoNonScriveByteBianchiComeImporti) {
    Lavoro(30000 * E, 365);
    auto f = Apri("740_RN");
    ASSERT_TRUE(f && f->Aperta());
    const LayoutDescrittore* l = f->Motore().Layout();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();

    Pds set;
    ASSERT_TRUE(set.Load("rd4qrn01"));
    const int h = set.ApriArchivio(0);
    ASSERT_GE(h, 0);
    std::vector<bool> campo(2 * 2048, false);
    for (const auto& c : l->campi)
        for (int i = c.offset; i < c.offset + c.dimensione && i < 4096; ++i) campo[static_cast<size_t>(i)] = true;
    // 'N' and the second pair's first record are laid out as the first 2048 bytes of the layout,
    // '1' and '2' as the next 2048.
    for (const auto& [codice, inizio] : {std::pair{'N', 0}, {'1', 2048}, {'Q', 0}, {'2', 2048}}) {
        SCOPED_TRACE(std::string("record ") + codice);
        std::string r(2048, ' ');
        r[0] = 'A';
        r.replace(1, 16, kRossi);
        r[17] = r[18] = '\0';
        r[19] = codice;
        ASSERT_EQ(isamrk(h, r.data(), 0), 0);
        std::vector<std::string> bianchi;
        for (const auto& c : l->campi)
            if (c.tipo == TipoImporto && c.offset >= inizio && c.offset + c.dimensione <= inizio + 2048 &&
                r.compare(static_cast<size_t>(c.offset - inizio), 7, std::string(7, ' ')) == 0)
                bianchi.push_back(c.nome);
        EXPECT_TRUE(bianchi.empty()) << bianchi.front();
        for (int i = 20; i < 2048; ++i)
            if (!campo[static_cast<size_t>(inizio + i)]) {
                EXPECT_EQ(r[static_cast<size_t>(i)], ' ') << "byte " << inizio + i;
            }
    }
    EXPECT_TRUE(dich_->Quadro("740_RN")->Stato().Compilato());
}

// Quadro LC typed in its form (a plain quadro, its record row 0): the flat-rate tax withheld
// above the tax due reaches RN as its excess, 500 - 300.
TEST_F(RNSuRadicePosata, IlQuadroLCDigitatoRaggiungeRN) {
    {
        suite::ui::FinestraMotore lc(suite::ui::HookQuadroSemplice());
        ASSERT_TRUE(lc.Apri("740_LC")) << lc.Errore();
        EXPECT_EQ(lc.Digita("LC0050", QStringLiteral("300")), EsitoCampo::Accettato);
        EXPECT_EQ(lc.Digita("LC0057", QStringLiteral("500")), EsitoCampo::Accettato);
        ASSERT_EQ(lc.Salva(), EsitoRegistrazione::Salvato);
    }
    auto f = Apri("740_RN");
    ASSERT_TRUE(f && f->Aperta());
    EXPECT_EQ(f->Motore().Testo("RNIMP0526"), "200.00");
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
}

// A plain quadro typed in its form and saved, as the user does.
void Digita(const char* quadro, std::initializer_list<std::pair<const char*, const char*>> campi) {
    suite::ui::FinestraMotore q(suite::ui::HookQuadroSemplice());
    ASSERT_TRUE(q.Apri(quadro)) << q.Errore();
    for (const auto& [campo, valore] : campi)
        EXPECT_EQ(q.Digita(campo, QString::fromUtf8(valore)), EsitoCampo::Accettato) << campo;
    ASSERT_EQ(q.Salva(), EsitoRegistrazione::Salvato);
}

// Quadro RD typed in its form (the first module of section "1", the record every reader of RD
// takes): its income and withholdings reach RN.
TEST_F(RNSuRadicePosata, IlRedditoDiRDDigitatoRaggiungeRN) {
    Digita("740_RD", {{"RDIMP0722", "2.000,00"}, {"RDIMP0757", "150,00"}});
    auto f = Apri("740_RN");
    ASSERT_TRUE(f && f->Aperta());
    EXPECT_EQ(f->Motore().Testo("RNIMP0288"), "2000.00");
    EXPECT_EQ(f->Motore().Testo("RNIMP0414"), "150.00");
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
}

// Quadro RG typed in its form: both shares of its losses that RN carries take the percentage the
// quadro holds at 94 (50 per cent of 300 and of 1,000, rounded to the euro).
TEST_F(RNSuRadicePosata, LePerditeDiRGPrendonoLaPercentualeDelQuadro) {
    Digita("740_RG", {{"RGIMP0094", "50,00"}, {"RGIMP0427", "300,33"}, {"RGIMP0997", "1.000,00"}});
    auto f = Apri("740_RN");
    ASSERT_TRUE(f && f->Aperta());
    char t[32] = {};
    cfload(t, rn::AQ(), 525, 7, 5, 13, 2);
    EXPECT_STREQ(t, "150.00");
    cfload(t, rn::AQ(), 532, 7, 5, 13, 2);
    EXPECT_STREQ(t, "500.00");
}

// The sections of quadro RN open the same records and the library computes the quadro as it does
// for RN itself; the section is the open quadro while it is shown and the return gets back the
// quadro that was active before.
TEST_F(RNSuRadicePosata, LeSezioniDiRNCalcolanoComeIlQuadro) {
    Lavoro(20000 * E, 365);
    for (const char* sezione : {"740_RN1", "740_RN2"}) {
        SCOPED_TRACE(sezione);
        dich_->QuadroAttivo("");
        auto f = Apri(sezione);
        ASSERT_TRUE(f && f->Aperta());
        EXPECT_EQ(f->Motore().Testo("RNIMP0890"), Euro(20000 * E));
        EXPECT_EQ(f->Motore().Testo("RNIMP1030"), Euro((Imposta(20000 * E) - regole2022::Lavoro(20000 * E, 365)) * E));
        EXPECT_EQ(f->Descrizione().quadro, sezione);
        EXPECT_TRUE(f->ChiudiQuadro());
        EXPECT_EQ(dich_->QuadroAttivo(), "");
    }
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
}

// CR1 opens as the program opens it, its totals follow a typed amount, its record is stored
// under kind 'B', section '2', numbers 1 and 1 and the quadro (and its parent) become compiled;
// the first-home credit typed in CR7 then reaches RN24 col. 1 and lowers the net tax.
TEST_F(RNSuRadicePosata, CRSiApreIlTotaleSegueUnImportoERaggiungeRN) {
    Lavoro(30000 * E, 365);
    {
        auto f = Apri("740_CR1");
        ASSERT_TRUE(f && f->Aperta());
        EXPECT_EQ(f->Digita("CR1CALCOLO", QStringLiteral("N")), EsitoCampo::Accettato);
        EXPECT_EQ(f->Digita("CR1IMP0099", QStringLiteral("100")), EsitoCampo::Accettato);
        EXPECT_EQ(f->Digita("QCR10DICUI1", QStringLiteral("30")), EsitoCampo::Accettato);
        EXPECT_EQ(f->Digita("CR1IMP0199", QStringLiteral("20")), EsitoCampo::Accettato);
        EXPECT_EQ(f->TestoMostrato("CR1IMP0113"), QStringLiteral("50,00"));
        EXPECT_EQ(f->TestoMostrato("CR1IMP0120"), QStringLiteral("50,00"));
        EXPECT_FALSE(f->Entra("CR1IMP0113"));
        EXPECT_EQ(f->Digita("CR1IMP0035", QStringLiteral("500")), EsitoCampo::Accettato);
        Fotografa(*f, "quadro_cr1.png");
        EXPECT_EQ(f->Salva(), EsitoRegistrazione::Salvato);
        EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
    }
    Pds set;
    ASSERT_TRUE(set.Load("rd4quacr"));
    const int h = set.ApriArchivio(0);
    std::string k(2048, ' ');
    k[0] = 'B';
    k.replace(1, 16, kRossi);
    k[17] = '2';
    stint(1, k.data() + 18);
    stint(1, k.data() + 20);
    ASSERT_EQ(isamrk(h, k.data(), 0), 0);
    EXPECT_EQ(Testo(k, 120), "50.00");
    EXPECT_TRUE(dich_->Quadro("740_CR1")->Stato().Compilato());
    EXPECT_TRUE(dich_->Quadro("740_CR")->Stato().Compilato());
    EXPECT_FALSE(dich_->Quadro("740_CR2")->Stato().Compilato());
    // The parent quadro opens on the same record, worked as CR1.
    {
        dich_->QuadroAttivo("");
        auto cr = Apri("740_CR");
        ASSERT_TRUE(cr && cr->Aperta());
        EXPECT_TRUE(cr->Motore().Esistente());
        EXPECT_EQ(cr->TestoMostrato("CR1IMP0120"), QStringLiteral("50,00"));
        EXPECT_EQ(cr->Digita("CR1IMP0106", QStringLiteral("10")), EsitoCampo::Accettato);
        EXPECT_EQ(cr->TestoMostrato("CR1IMP0120"), QStringLiteral("60,00"));
        // Closed without saving the change.
        messaggi_->Accoda(suite::vbNo);
        EXPECT_TRUE(cr->ChiudiQuadro());
        EXPECT_EQ(dich_->QuadroAttivo(), "");
    }
    messaggi_->Pulisci();

    auto rn = Apri("740_RN");
    ASSERT_TRUE(rn && rn->Aperta());
    EXPECT_EQ(rn->Motore().Testo("RNIMP1649"), "500.00");
    EXPECT_EQ(rn->Motore().Testo("RNIMP1030"), Euro((7400 - 1801 - 500) * E));
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
}

// Each form of quadro CR opens as the program registers it, and every case code of the CR hooks
// lies on a field of a form where its rule applies.
TEST_F(RNSuRadicePosata, OgniCodiceDeiCampiDiCRHaIlSuoCampo) {
    const struct {
        int caso;
        const char* forma;
    } codici[] = {{13010, "740_CR1"}, {13041, "740_CR1"}, {13042, "740_CR1"}, {13051, "740_CR1"},
                  {13060, "740_CR1"}, {13060, "740_CR5"}, {1, "740_CR2"},     {1, "740_CR3"},
                  {14010, "740_CR2"}, {14020, "740_CR2"}, {14030, "740_CR2"}, {15030, "740_CR3"},
                  {20001, "740_CR5"}, {20002, "740_CR5"}, {20003, "740_CR5"}, {20004, "740_CR5"},
                  {20005, "740_CR5"}, {20006, "740_CR5"}};
    std::map<std::string, std::set<int>> presenti;
    for (const char* forma : {"740_CR1", "740_CR2", "740_CR3", "740_CR4", "740_CR5"}) {
        auto f = Apri(forma);
        ASSERT_TRUE(f && f->Aperta()) << forma;
        for (const auto& c : f->Descrizione().Principale().campi) presenti[forma].insert(c.caso);
        EXPECT_TRUE(f->ChiudiQuadro());
    }
    for (const auto& c : codici) EXPECT_TRUE(presenti[c.forma].count(c.caso)) << c.forma << " " << c.caso;
    EXPECT_TRUE(messaggi_->Testi().empty()) << messaggi_->Testi().front();
}

}  // namespace
