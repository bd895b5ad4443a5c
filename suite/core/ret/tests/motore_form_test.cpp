// The form-engine driver: a small hook library written here is called in the engines' order over
// a quadro of a test-made return (dictionary "prova.dic" with the quadro "740_TS" over the
// descriptor set "testform" of the fixture), and the message log's verdict decides the save.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "motore_prova.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "ret/dichiarazione.h"
#include "ret/motore.h"
#include "services/kelmessaggi.h"

namespace {

const std::string kDizionario = TestaDizionario740() +
                                "[QUADRO 740_TS]\n"
                                "Procedura = 740QOV\n"
                                "Descrittore = testform\n"
                                "Archivio = 0\n"
                                "Layout = 0\n"
                                "Indice = tsk0\n"
                                "Filtro = 17:T\n"
                                "[QUADRO 740_NR]\n"
                                "Procedura = 740QOV\n";

constexpr int kFlag = 24;     // 'S'/'N' byte with the generic case codes
constexpr int kImporto = 30;  // the amount the checks judge
constexpr int kNote = 48;

// ---- the hook library --------------------------------------------------------------------
// What the hooks saw, for the tests to read.
struct Visto {
    std::vector<std::string> chiamate;
    std::string quadroAttivo;
    int handleQuadro = -1;
    bool handleAperto = false;
    bool indicatoreNullo = false;
    int modoIngresso = -1;
    int32_t* pds = nullptr;
};
Visto g;

int Setta() {
    g.chiamate.push_back("setta");
    char nome[100];
    WGetQuadroAttivo(nome);
    g.quadroAttivo = nome;
    g.pds = lpPds;
    g.handleQuadro = lpPds ? lpPds[693] : -1;
    g.handleAperto = isam::Aperto(g.handleQuadro);
    return 0;
}

void Ingresso(MotoreForm& m) {
    g.chiamate.push_back("ingresso");
    g.indicatoreNullo = m.Indicatore() == nullptr;
    g.modoIngresso = m.Modo();
    if (!m.Esistente()) m.Record()[kFlag] = 'N';  // a new record starts with its flag set
}

// Generic codes: 9998 turns a value that is neither "N" nor "S" into "S"; 9999 into "N" and, on a
// new record, answers disabled.
int Abilita(MotoreForm& m, int offset, int caso) {
    g.chiamate.push_back("abilita " + std::to_string(caso));
    if (caso == 9999) return m.Esistente() ? 0 : -1;
    return 0;
}

int Dopo(MotoreForm& m, int offset, int caso) {
    g.chiamate.push_back("dopo " + std::to_string(caso));
    char* r = m.Record();
    if (caso == 9998 || caso == 9999)
        if (r[offset] != 'N' && r[offset] != 'S') r[offset] = caso == 9998 ? 'S' : 'N';
    if (caso == 100 && r[offset] == ' ') return -1;  // the notes may not start with a blank
    return 0;
}

// Above 1000 an error (blocks), above 500 a warning (does not).
int Controlli(MotoreForm& m) {
    g.chiamate.push_back("controlli");
    KelLog(0, 0, 0, 0, "Controllo del quadro", "");
    if (cfcmp(m.Record() + kImporto, DecConst("1000"), 5, 7) > 0)
        KelLog(0, 0, 0, 32, "L'importo non può superare 1.000 euro", "TSIMPORTO");
    else if (cfcmp(m.Record() + kImporto, DecConst("500"), 5, 7) > 0)
        KelLog(0, 0, 0, 4, "Importo superiore a 500 euro", "TSIMPORTO");
    return 0;
}

int Registra(MotoreForm& m) {
    g.chiamate.push_back(m.Esistente() ? "riscrive" : "aggiunge");
    int r = m.Esistente() ? isamrw(m.Handle(), m.Record()) : isamwa(m.Handle(), m.Record());
    if (r != 0) {
        errdisp(2, m.Esistente() ? "rw4" : "wa2");
        return -1;
    }
    WAggiornaFlag(m.Quadro().c_str(), -1);
    return 0;
}

int Cancella(MotoreForm& m) {
    g.chiamate.push_back("cancella");
    if (isamdr(m.Handle(), m.Record()) != 0) {
        errdisp(2, "dr3");
        return 1;
    }
    WAggiornaFlag(m.Quadro().c_str(), -1);
    return 0;
}

void Chiusura(MotoreForm&) { g.chiamate.push_back("chiusura"); }

TabellaHook Tabella() {
    TabellaHook t;
    t.SettaAmbiente = Setta;
    t.Ingresso = Ingresso;
    t.AbilitaCampo = Abilita;
    t.DopoCampo = Dopo;
    t.PrimaRegistrazione = Controlli;
    t.Registrazione = Registra;
    t.Cancellazione = Cancella;
    t.Chiusura = Chiusura;
    return t;
}

// ---- the tests ---------------------------------------------------------------------------
class Motore : public DichiarazioneMotoreProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        g = Visto{};
        ASSERT_NO_FATAL_FAILURE(ApriDichiarazione("prova.dic", kDizionario, "RSSMRA80A01H501U"));
    }
    // The stored record of the declarant's quadro, read through a handle of our own.
    bool Letto(std::string& rec) {
        int h = isamoo("/usr/diz4/qts", "r", "m");
        if (h < 0) return false;
        rec.assign(2048, '\0');
        rec.replace(0, 17, "ARSSMRA80A01H501U");
        rec[17] = 'T';
        int r = isamrk(h, rec.data(), 0);
        isamcl(h);
        return r == 0;
    }
};

TEST_F(Motore, ChiamaGliHookNellOrdineDelMotore) {
    int32_t* prima = lpPds;
    {
        MotoreForm m(Tabella());
        ASSERT_TRUE(m.Apri("740_TS")) << m.Errore();
        // The context was published before the set-up ran, with the quadro active.
        EXPECT_EQ(g.quadroAttivo, "740_TS");
        EXPECT_EQ(g.pds, m.Contesto());
        EXPECT_EQ(lpPds, m.Contesto());
        EXPECT_TRUE(g.handleAperto);
        EXPECT_EQ(g.handleQuadro, m.Handle());
        EXPECT_GE(lpPds[529], pds::BaseHandleLayout);
        // A new record: blank by the layout, the key laid, the indicator null, mode 0.
        EXPECT_FALSE(m.Esistente());
        EXPECT_TRUE(g.indicatoreNullo);
        EXPECT_EQ(g.modoIngresso, 0);
        EXPECT_EQ(std::string(m.Record(), 18), "ARSSMRA80A01H501UT");
        EXPECT_EQ(m.LunghezzaRecord(), 2200);  // the layout is longer than the record
        EXPECT_EQ(m.Record()[kFlag], 'N');

        EXPECT_EQ(m.ImmettiCampo("TSIMPORTO", 0, "250.5"), EsitoCampo::Accettato);
        EXPECT_EQ(m.Testo("TSIMPORTO"), "250.50");
        EXPECT_EQ(m.ImmettiCampo(kFlag, 9998, "x"), EsitoCampo::Accettato);
        EXPECT_EQ(m.Record()[kFlag], 'S');
        EXPECT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
        m.Chiudi();
        EXPECT_EQ(m.Traccia(), (std::vector<std::string>{
                                   "SettaAmbiente", "Ingresso", "AbilitaCampo 30 0", "DopoCampo 30 0",
                                   "AbilitaCampo 24 9998", "DopoCampo 24 9998", "PrimaRegistrazione",
                                   "KelLog_Show", "Registrazione", "Chiusura"}));
    }
    EXPECT_EQ(g.chiamate,
              (std::vector<std::string>{"setta", "ingresso", "abilita 0", "dopo 0", "abilita 9998",
                                        "dopo 9998", "controlli", "aggiunge", "chiusura"}));
    // Everything put back.
    EXPECT_EQ(lpPds, prima);
    EXPECT_EQ(dich_->QuadroAttivo(), "");
    EXPECT_FALSE(isam::Aperto(g.handleQuadro));
    std::string rec;
    ASSERT_TRUE(Letto(rec));
    EXPECT_EQ(rec[kFlag], 'S');
}

// The log's verdict: a notice or a warning lets the save through, an error stops it before
// anything is written.
TEST_F(Motore, IlVerdettoDelLogDecideLaRegistrazione) {
    struct Caso {
        const char* importo;
        EsitoRegistrazione esito;
        bool scritto;
    };
    for (Caso c : {Caso{"200", EsitoRegistrazione::Salvato, true},
                   Caso{"1000", EsitoRegistrazione::Salvato, true},
                   Caso{"700", EsitoRegistrazione::Salvato, true},
                   Caso{"1000.01", EsitoRegistrazione::BloccatoDalLog, false}}) {
        SCOPED_TRACE(c.importo);
        int h = isamoo("/usr/diz4/qts", "u", "m");
        if (h >= 0) {
            std::string r(2048, ' ');
            r.replace(0, 18, "ARSSMRA80A01H501UT");
            r[18] = r[19] = '\0';
            isamdr(h, r.data());
            isamcl(h);
        }
        WAggiornaFlag("740_TS", -1);
        messaggi_->Pulisci();
        MotoreForm m(Tabella());
        ASSERT_TRUE(m.Apri("740_TS")) << m.Errore();
        ASSERT_EQ(m.ImmettiCampo("TSIMPORTO", 0, c.importo), EsitoCampo::Accettato);
        EXPECT_EQ(m.Registra(), c.esito);
        std::string rec;
        EXPECT_EQ(Letto(rec), c.scritto);
        EXPECT_EQ(m.Esistente(), c.scritto);
        EXPECT_EQ(WIsCompilato("740_TS"), c.scritto ? 1 : 0);
        // The log was shown in every case; the blocking one points to the field.
        ASSERT_FALSE(messaggi_->Mostrati().empty());
        auto voci = suite::VociLog();
        bool blocca = false;
        for (const auto& v : voci)
            if (v.livello == 32) blocca = v.campo == "TSIMPORTO";
        EXPECT_EQ(blocca, !c.scritto);
    }
}

TEST_F(Motore, UnControlloCheRifiutaFermaLaRegistrazione) {
    TabellaHook t = Tabella();
    t.PrimaRegistrazione = [](MotoreForm&) { return -1; };
    MotoreForm m(t);
    ASSERT_TRUE(m.Apri("740_TS"));
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::RifiutatoControlli);
    std::string rec;
    EXPECT_FALSE(Letto(rec));
    EXPECT_EQ(m.Traccia().back(), "PrimaRegistrazione");  // neither the log nor the save
}

// A library that judges the log itself: its answer alone decides.
TEST_F(Motore, LibreriaCheGiudicaIlLogDaSe) {
    TabellaHook t = Tabella();
    t.giudicaLog = false;
    t.PrimaRegistrazione = [](MotoreForm& m) {
        Controlli(m);
        return KelLog_Show(0);
    };
    MotoreForm m(t);
    ASSERT_TRUE(m.Apri("740_TS"));
    m.ImmettiCampo("TSIMPORTO", 0, "5000");
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::RifiutatoControlli);
    m.ImmettiCampo("TSIMPORTO", 0, "50");
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    for (const auto& s : m.Traccia()) EXPECT_NE(s, "KelLog_Show");
}

TEST_F(Motore, CampiDisabilitatiERifiutati) {
    MotoreForm m(Tabella());
    ASSERT_TRUE(m.Apri("740_TS"));
    // 9999 on a new record: disabled, nothing stored, no after-field hook.
    m.Record()[kFlag] = 'Q';
    EXPECT_EQ(m.ImmettiCampo(kFlag, 9999, "Z"), EsitoCampo::Disabilitato);
    EXPECT_EQ(m.Record()[kFlag], 'Q');
    EXPECT_EQ(m.Traccia().back(), "AbilitaCampo 24 9999");
    // Refused by the after-field hook: the bytes stay as the hook left them.
    EXPECT_EQ(m.ImmettiCampo(kNote, 100, " x"), EsitoCampo::Rifiutato);
    EXPECT_EQ(std::string(m.Record() + kNote, 2), " x");
    EXPECT_EQ(m.ImmettiCampo("TSNOTE", 100, "Nota"), EsitoCampo::Accettato);
    // Values that do not fit, unknown fields, bytes past the buffer: no hook at all.
    size_t chiamate = m.Traccia().size();
    EXPECT_EQ(m.ImmettiCampo("TSIMPORTO", 0, "99999999999999"), EsitoCampo::ValoreRifiutato);
    EXPECT_EQ(m.ImmettiCampo("TSDATA", 0, "20221345"), EsitoCampo::ValoreRifiutato);
    EXPECT_EQ(m.ImmettiCampo("NESSUNO", 0, "1"), EsitoCampo::CampoSconosciuto);
    EXPECT_EQ(m.ImmettiCampo(2199, 0, "ab"), EsitoCampo::ValoreRifiutato);
    EXPECT_EQ(m.ImmettiCampo(-1, 0, "a"), EsitoCampo::ValoreRifiutato);
    // The disabled check ran for the two that reached it (the value is refused after it).
    EXPECT_EQ(m.Traccia().size(), chiamate + 2);
    EXPECT_EQ(m.ImmettiCampo("TSDATA", 0, "20230131"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Testo("TSDATA"), "20230131");
}

TEST_F(Motore, RecordEsistenteRiscrittoECancellato) {
    {
        MotoreForm m(Tabella());
        ASSERT_TRUE(m.Apri("740_TS"));
        m.ImmettiCampo("TSIMPORTO", 0, "10");
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
        // A second save of the same form rewrites.
        m.ImmettiCampo("TSIMPORTO", 0, "20");
        ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    }
    MotoreForm m(Tabella());
    g = Visto{};
    ASSERT_TRUE(m.Apri("740_TS"));
    EXPECT_TRUE(m.Esistente());
    EXPECT_FALSE(g.indicatoreNullo);
    EXPECT_EQ(g.modoIngresso, 1);
    EXPECT_EQ(m.Testo("TSIMPORTO"), "20.00");
    EXPECT_EQ(m.RecordApertura().substr(0, 2048), std::string(m.Record(), 2048));
    // 9999 is enabled on an existing record.
    EXPECT_EQ(m.ImmettiCampo(kFlag, 9999, "?"), EsitoCampo::Accettato);
    EXPECT_EQ(m.Record()[kFlag], 'N');
    EXPECT_EQ(WIsCompilato("740_TS"), 1);

    EXPECT_EQ(m.Cancella(), 0);
    std::string rec;
    EXPECT_FALSE(Letto(rec));
    EXPECT_EQ(WIsCompilato("740_TS"), 0);
    // The form goes on with a blank new record of the same key.
    EXPECT_FALSE(m.Esistente());
    EXPECT_EQ(std::string(m.Record(), 18), "ARSSMRA80A01H501UT");
    EXPECT_EQ(TestCampo(m.Record(), kImporto, 7, 5), 0);
    // Deleting again fails in the hook and the form keeps its record.
    EXPECT_EQ(m.Cancella(), 1);
    EXPECT_EQ(g.chiamate, (std::vector<std::string>{"setta", "ingresso", "abilita 9999", "dopo 9999",
                                                    "cancella", "cancella"}));
}

TEST_F(Motore, ChiaveDelChiamanteEBufferPiuLungo) {
    std::string chiave = "ARSSMRA80A01H501UT";
    chiave += std::string("\x02\x00", 2);  // module 2
    MotoreForm m(Tabella());
    ASSERT_TRUE(m.Apri("740_TS", chiave, 4116));
    EXPECT_EQ(m.LunghezzaRecord(), 4116);
    EXPECT_EQ(ldint(m.Record() + 18), 2);
    EXPECT_EQ(std::string(m.Secondo(), 18), "ARSSMRA80A01H501UT");
    m.Record()[4115] = 'E';
    ASSERT_EQ(m.Registra(), EsitoRegistrazione::Salvato);
    std::string rec;
    EXPECT_FALSE(Letto(rec));  // module 0 is not there
    rec[18] = 2;
    int h = isamoo("/usr/diz4/qts", "r", "m");
    EXPECT_EQ(isamrk(h, rec.data(), 0), 0);
    isamcl(h);
}

TEST_F(Motore, AperturaImpossibile) {
    MotoreForm m(Tabella());
    EXPECT_FALSE(m.Apri("740_XX"));
    EXPECT_NE(m.Errore().find("740_XX"), std::string::npos);
    EXPECT_FALSE(m.Apri("740_NR"));  // no record list
    EXPECT_FALSE(m.Aperto());
    EXPECT_EQ(m.Registra(), EsitoRegistrazione::NonAperto);
    EXPECT_EQ(m.ImmettiCampo(kFlag, 0, "S"), EsitoCampo::NonAperto);
    dich_->Chiudi();
    EXPECT_FALSE(m.Apri("740_TS"));
    EXPECT_EQ(m.Errore(), "Nessun dichiarante aperto");
    EXPECT_TRUE(g.chiamate.empty());
    // A descriptor that does not load.
    Scrivi("desc/testform.x", "DESCRITTORE TESTFORM\nGUASTO 1\n");
    long c = 0;
    ASSERT_TRUE(dich_->ApriDichiarante("RSSMRA80A01H501U", c));
    EXPECT_FALSE(m.Apri("740_TS"));
    EXPECT_FALSE(m.Errore().empty());
    EXPECT_EQ(lpPds, nullptr);
}

}  // namespace
