// The form engine's window over a quadro of a test-made return: a small hook table written here
// is called in the engines' order as the user works, and the message log's verdict decides the save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QDir>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/contesto.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "ret/tests/dizionario_prova.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "ui/formmotore.h"

using suite::ui::FinestraMotore;

namespace {

// CAMPO gives name, type, offset, length, digits and decimals. The hooks below use these offsets
// as bare numbers: the declared amount at 30, the notes at 48, the computed amount at 80, with 7
// bytes per amount. The key is the first 18 bytes, 1 + 16 + 1. Moving a field here means changing
// the hooks and Letto too.
const char* kDescrittore =
    "DESCRITTORE UIFORM\n"
    "VERSIONE 1.0\n"
    "ARCHIVIO 0 /usr/diz4/quf 2048\n"
    "INDICE 0 0 ufk0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0\n"
    "LAYOUT 0 UFMAIN 0 2048\n"
    "CAMPO QQTR      0 0 1 1 0\n"
    "CAMPO QQCOFI    0 1 16 16 0\n"
    "CAMPO QQTRSEZ   0 17 1 1 0\n"
    "CAMPO UFFLAG    0 24 1 1 0\n"
    "CAMPO UFIMPORTO 5 30 7 13 2\n"
    "CAMPO UFDATA    6 40 4 8 0\n"
    "CAMPO UFNOTE    0 48 30 30 0\n"
    "CAMPO UFCALC    5 80 7 13 2\n";

// Ties the quadro 740_UF to the descriptor uiform, its archive and layout 0. Filtro 17:U agrees
// with the last key byte, which Letto sets to U to find the record.
const std::string kDizionario = TestaDizionario740() +
                                "[QUADRO 740_UF]\n"
                                "Procedura = 740QOV\n"
                                "DescrizioneBreve = Quadro UF\n"
                                "Descrizione = Prova del motore\n"
                                "Descrittore = uiform\n"
                                "Archivio = 0\n"
                                "Layout = 0\n"
                                "Indice = ufk0\n"
                                "Filtro = 17:U\n";

// The number after a field name is the case code that the window passes to the hooks. 9999, 120
// and 100 are the ones they react to; a field with 0 still gets its calls, but nothing special
// happens.
const char* kForm =
    "# the test quadro\n"
    "FORM 740_UF\n"
    "TITOLO Quadro UF - Prova del motore\n"
    "PAGINA Dati\n"
    "TESTO Sezione I - Importi\n"
    "CAMPO UFFLAG 9999 Opzione S/N\n"
    "CAMPO UFIMPORTO 120 Importo dichiarato\n"
    "CAMPO UFCALC 0 Importo calcolato\n"
    "CAMPO UFNOTE 100 Annotazioni\n"
    "PAGINA Altri dati\n"
    "CAMPO UFDATA 0 Data\n";

// The hooks are plain functions without a context of their own, so they log into this shared list.
// SetUp empties it; a test that wants one step alone clears it again.
std::vector<std::string> g_chiamate;

int Setta() {
    g_chiamate.push_back("setta");
    return 0;
}
void Ingresso(MotoreForm&) { g_chiamate.push_back("ingresso"); }
// 9999: closed on a new record.
int Abilita(MotoreForm& m, int, int caso) {
    g_chiamate.push_back("abilita " + std::to_string(caso));
    // A result of -1 keeps the user out of the field, 0 leaves it open. Case 9999 is the one field
    // that depends on the record already being stored.
    return caso == 9999 && !m.Esistente() ? -1 : 0;
}
// 120: the computed amount is twice the declared one. 100: notes may not start with a blank.
int Dopo(MotoreForm& m, int offset, int caso) {
    g_chiamate.push_back("dopo " + std::to_string(caso));
    // The hook works directly on the record's bytes; the window rereads them afterwards, which is
    // how the computed amount appears.
    char* r = m.Record();
    if (caso == 120) {
        // The sum goes into a separate 7-byte buffer and is then copied to offset 80. With
        // 1.234,50 declared, the computed field gets 2.469,00.
        char doppio[7];
        piu_dec(r + 30, r + 30, doppio);
        std::memcpy(r + 80, doppio, 7);
    }
    // The offset is that of the field just left, 48 for the notes, so this looks at its first
    // character. A result of -1 refuses the value but does not undo what was written in the
    // record.
    if (caso == 100 && r[offset] == ' ') return -1;
    return 0;
}
// Above 1000 a blocking message.
int Controlli(MotoreForm& m) {
    g_chiamate.push_back("controlli");
    // This heading is logged on each save, even when the checks find nothing, and by itself does
    // not stop the save: the one with 800 passes with it.
    KelLog(0, 0, 0, 0, "Controllo del quadro UF", "");
    // A strict comparison, so exactly 1.000 is accepted. The hook returns 0 either way: what
    // blocks the save is the logged entry, not the return value.
    if (cfcmp(m.Record() + 30, DecConst("1000"), 5, 7) > 0)
        KelLog(0, 0, 0, 32, "L'importo non può superare 1.000 euro", "UFIMPORTO");
    return 0;
}
// The same hook serves both cases: a record read from the archive is rewritten, a new one is
// added. The word it logs lets the tests tell which happened.
int Registra(MotoreForm& m) {
    g_chiamate.push_back(m.Esistente() ? "riscrive" : "aggiunge");
    return m.Esistente() ? isamrw(m.Handle(), m.Record()) : isamwa(m.Handle(), m.Record());
}
int Cancella(MotoreForm& m) {
    g_chiamate.push_back("cancella");
    // Reduces whatever failure code the archive returns to 1, with 0 for success.
    return isamdr(m.Handle(), m.Record()) == 0 ? 0 : 1;
}
void Chiusura(MotoreForm&) { g_chiamate.push_back("chiusura"); }

// Built anew at each call and filled by name, so hooks not set here keep the table's defaults.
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

// Gives each test its own folder tree with data, descriptor, dictionary and form, points the
// program's global settings at it, and opens a demo declarant. Those settings are shared by the
// whole process, so TearDown has to reset them.
class FormMotore : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array: mkdtemp replaces the six X characters in place with the name
        // it made.
        char modello[] = "/tmp/suite_ui_form_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        for (const char* c : {"dati", "desc", "diz", "form"}) std::filesystem::create_directories(radice_ / c);
        // The names are part of the lookup: uiform matches Descrittore in the dictionary, and the
        // form file is named after the quadro.
        Scrivi("desc/uiform.x", kDescrittore);
        Scrivi("diz/uiform.dic", kDizionario);
        Scrivi("form/740_UF.frm", kForm);
        suite::ImpostaLivelloSimulazione(0);
        suite::ImpostaRadiceDati(radice_ / "dati");
        Pds::ImpostaCartellaDescrittori(radice_ / "desc");
        suite::ImpostaCartellaDizionari(radice_ / "diz");
        suite::ui::ImpostaCartellaForm(radice_ / "form");
        // Replaces message boxes with a recorder: shown texts can be read back, and the answers to
        // questions are queued beforehand with Accoda.
        msg_ = suite::InstallaCopioneMessaggi();
        std::string err;
        // Puts five demo declarants in the data folder; one of them is opened below, and Letto
        // looks for the record under the same tax code.
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_ / "dati", &err), 5) << err;
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("uiform.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante("RSSMRA80A01H501U", codice));
        // Cleared last, so the list a test sees starts with the calls caused by its own window.
        g_chiamate.clear();
    }
    void TearDown() override {
        // The return goes first, while the folders and the data root it was opened with are still
        // set.
        dich_.reset();
        suite::ui::ImpostaCartellaForm({});
        suite::ImpostaCartellaDizionari({});
        Pds::ImpostaCartellaDescrittori({});
        suite::InstallaServizioMessaggi(nullptr);
        suite::ImpostaRadiceDati({});
        std::error_code ec;
        // The form with an error code does not throw, so a file that cannot be removed does not
        // fail the test.
        std::filesystem::remove_all(radice_, ec);
    }
    // Opening for output truncates, so a test can write a file again to replace the one SetUp
    // made, provided it does so before the window opens. Binary mode keeps the line endings as
    // given.
    void Scrivi(const std::string& relativo, const std::string& testo) {
        std::ofstream(radice_ / relativo, std::ios::binary) << testo;
    }
    // The declarant's stored UF record, or "" when there is none.
    std::string Letto() {
        int h = isamoo("/usr/diz4/quf", "r", "m");
        // The archive may not exist until a first record has been added; that counts as no record.
        if (h < 0) return {};
        std::string rec(2048, ' ');
        // Sets the 18 key bytes: A, the 16 characters of the tax code, and U for the quadro. The
        // other bytes stay blank, as the read goes by key.
        rec.replace(0, 18, "ARSSMRA80A01H501UU");
        int r = isamrk(h, rec.data(), 0);
        // Closed before the result is examined, so the handle is released whether or not the
        // record was found.
        isamcl(h);
        return r == 0 ? rec : std::string();
    }
    // Reads an amount straight from the stored bytes, not through the window, so the checks do not
    // depend on the code being tested. The 7, 13 and 2 are the length, digits and decimals in the
    // descriptor.
    static std::string Importo(const std::string& rec, int off) {
        char t[32] = {};
        cfload(t, rec.data(), off, 7, 5, 13, 2);
        return t;
    }

    std::filesystem::path radice_;
    std::shared_ptr<suite::ServizioMessaggiCopione> msg_;
    std::unique_ptr<Dichiarazione> dich_;
};

TEST_F(FormMotore, ChiamaGliHookInOrdineEUnLogBloccanteFermaLaRegistrazione) {
    FinestraMotore f(Tabella());
    // Counts the closing signal, to prove that a stopped save does not raise it and that a good
    // one raises it once.
    int chiusa = 0;
    QObject::connect(&f, &FinestraMotore::Chiusa, [&] { ++chiusa; });
    ASSERT_TRUE(f.Apri("740_UF")) << f.Errore();
    // Opening runs the setup and entry hooks but does not yet ask whether any field is open.
    EXPECT_EQ(g_chiamate, (std::vector<std::string>{"setta", "ingresso"}));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quadro UF - Prova del motore"));

    // The user types an amount: asked before entering and when stored, then the after-field
    // hook, whose computed amount the form shows at once.
    EXPECT_EQ(f.Digita("UFIMPORTO", QStringLiteral("1.234,50")), EsitoCampo::Accettato);
    EXPECT_EQ(f.TestoMostrato("UFIMPORTO"), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.TestoMostrato("UFCALC"), QStringLiteral("2.469,00"));
    EXPECT_EQ(g_chiamate, (std::vector<std::string>{"setta", "ingresso", "abilita 120", "abilita 120", "dopo 120"}));

    // F10: the checks log an error; the log is shown and its verdict stops the save.
    g_chiamate.clear();
    EXPECT_EQ(f.Salva(), EsitoRegistrazione::BloccatoDalLog);
    // The save stopped after the checks: neither adding nor rewriting was attempted, nor the
    // closing hook.
    EXPECT_EQ(g_chiamate, (std::vector<std::string>{"controlli"}));
    EXPECT_EQ(f.Motore().Traccia().back(), "KelLog_Show");
    ASSERT_FALSE(msg_->Mostrati().empty());
    EXPECT_NE(msg_->Mostrati().back().testo.find("L'importo non può superare 1.000 euro"), std::string::npos);
    // Looks at the archive itself, since the window's answer alone would not prove that nothing
    // was written.
    EXPECT_TRUE(Letto().empty());
    EXPECT_TRUE(f.Aperta());
    EXPECT_EQ(chiusa, 0);

    // Corrected, the save goes through and the window closes.
    g_chiamate.clear();
    EXPECT_EQ(f.Digita("UFIMPORTO", QStringLiteral("800")), EsitoCampo::Accettato);
    EXPECT_EQ(f.Salva(), EsitoRegistrazione::Salvato);
    // The whole path of a good save: two enabling calls and the after-field hook from typing, then
    // checks, writing and closing. The setup and entry hooks do not run again, because the window
    // stayed open after the first attempt.
    EXPECT_EQ(g_chiamate, (std::vector<std::string>{"abilita 120", "abilita 120", "dopo 120", "controlli",
                                                    "aggiunge", "chiusura"}));
    const std::string rec = Letto();
    ASSERT_FALSE(rec.empty());
    EXPECT_EQ(Importo(rec, 30), "800.00");
    // Twice 800: the computed amount that the hook wrote into the record was stored along with the
    // typed one.
    EXPECT_EQ(Importo(rec, 80), "1600.00");
    EXPECT_EQ(chiusa, 1);
    EXPECT_FALSE(f.Aperta());
}

TEST_F(FormMotore, UnCampoChiusoNonPrendeValoreEUnRifiutoTieneSulCampo) {
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF"));
    EXPECT_FALSE(f.Entra("UFFLAG"));  // closed on a new record
    EXPECT_TRUE(f.Editor("UFFLAG")->isReadOnly());
    // Typing into a closed field is turned away before the after-field hook, as the count below
    // confirms.
    EXPECT_EQ(f.Digita("UFFLAG", QStringLiteral("S")), EsitoCampo::Disabilitato);
    EXPECT_EQ(std::count(g_chiamate.begin(), g_chiamate.end(), "dopo 9999"), 0);

    // The leading blank makes the hook return -1 for case 100.
    EXPECT_EQ(f.Digita("UFNOTE", QStringLiteral(" nota")), EsitoCampo::Rifiutato);
    // The buffer stays as the hook left it: the text is there, the user is kept on the field.
    EXPECT_EQ(f.TestoMostrato("UFNOTE"), QStringLiteral(" nota"));
    // While the field shows the refused text, neither F10 nor the Yes of the closing question
    // writes it: the field is named and the window stays open on it.
    msg_->Pulisci();
    EXPECT_EQ(f.Salva(), EsitoRegistrazione::RifiutatoControlli);
    // The answer has to be queued before the question is asked. Yes leads to the save, which is
    // refused again, so the closing fails too.
    msg_->Accoda(suite::vbYes);
    EXPECT_FALSE(f.ChiudiQuadro());
    EXPECT_TRUE(f.Aperta());
    // In order: the refusal from F10, the closing question, and the refusal from the save that Yes
    // started. The first and the last must be the same text.
    ASSERT_EQ(msg_->Testi().size(), 3u) << ::testing::PrintToString(msg_->Testi());
    EXPECT_EQ(msg_->Testi()[0].rfind("Il campo \"", 0), 0u) << msg_->Testi()[0];
    EXPECT_NE(msg_->Testi()[0].find("contiene un valore non accettato"), std::string::npos);
    EXPECT_EQ(msg_->Testi()[2], msg_->Testi()[0]);
    EXPECT_TRUE(Letto().empty());
    EXPECT_EQ(f.Digita("UFNOTE", QStringLiteral("Nota è corretta")), EsitoCampo::Accettato);
    // The record holds one byte per character, with the accented letter as E8, so the 15 typed
    // characters take 15 bytes. The cut drops the rest of the 30-byte field.
    EXPECT_EQ(f.Motore().Testo("UFNOTE").substr(0, 15), "Nota \xE8 corretta");
}

TEST_F(FormMotore, UnValoreCheNonStaNelCampoNonArrivaAgliHook) {
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF"));
    g_chiamate.clear();
    // Three decimals do not fit a field of two, so the conversion fails before any hook can see
    // the value.
    EXPECT_EQ(f.Digita("UFIMPORTO", QStringLiteral("12,345")), EsitoCampo::ValoreRifiutato);
    EXPECT_EQ(f.Digita("UFDATA", QStringLiteral("31/02/2023")), EsitoCampo::ValoreRifiutato);
    // Letters in an amount are refused with their message, not dropped to leave the digits.
    EXPECT_EQ(f.Digita("UFIMPORTO", QStringLiteral("abc12x")), EsitoCampo::ValoreRifiutato);
    // None of the refused texts is left in the display, in contrast with a value that a hook
    // refuses, which stays visible.
    EXPECT_EQ(f.TestoMostrato("UFIMPORTO"), QString());
    EXPECT_EQ(std::count_if(g_chiamate.begin(), g_chiamate.end(), [](const std::string& c) { return c.rfind("dopo", 0) == 0; }), 0);
    // One message for each of the three refused values.
    ASSERT_EQ(msg_->Mostrati().size(), 3u);
    EXPECT_EQ(msg_->Testi()[2].rfind("Importo non valido: sono ammesse solo cifre", 0), 0u) << msg_->Testi()[2];
    EXPECT_EQ(f.Digita("UFDATA", QStringLiteral("15/06/2023")), EsitoCampo::Accettato);
    EXPECT_EQ(f.TestoMostrato("UFDATA"), QStringLiteral("15/06/2023"));
}

TEST_F(FormMotore, AllaChiusuraIDatiVariatiSonoOffertiPerIlSalvataggio) {
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF"));
    ASSERT_EQ(f.Digita("UFIMPORTO", QStringLiteral("10")), EsitoCampo::Accettato);
    // Cancel leaves the window open with its data, so the same question can be answered again
    // below.
    msg_->Accoda(suite::vbCancel);
    EXPECT_FALSE(f.ChiudiQuadro());
    EXPECT_TRUE(f.Aperta());
    EXPECT_EQ(msg_->Mostrati().back().testo, "I dati risultano essere variati. Si desidera effettuare il salvataggio?");
    msg_->Accoda(suite::vbNo);
    EXPECT_TRUE(f.ChiudiQuadro());
    EXPECT_FALSE(f.Aperta());
    // Closing without saving still runs the closing hook; what is skipped is the writing.
    EXPECT_EQ(g_chiamate.back(), "chiusura");
    EXPECT_EQ(std::count(g_chiamate.begin(), g_chiamate.end(), "aggiunge"), 0);
    EXPECT_TRUE(Letto().empty());
}

// The inner block destroys the first window before the second opens, so the second must take its
// values from the archive and not from anything left in memory.
TEST_F(FormMotore, UnRecordEsistenteSiRileggeESiCancella) {
    {
        FinestraMotore f(Tabella());
        ASSERT_TRUE(f.Apri("740_UF"));
        f.Digita("UFIMPORTO", QStringLiteral("300"));
        ASSERT_EQ(f.Salva(), EsitoRegistrazione::Salvato);
    }
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF"));
    EXPECT_TRUE(f.Motore().Esistente());
    EXPECT_EQ(f.TestoMostrato("UFIMPORTO"), QStringLiteral("300,00"));
    // The enabling hook looks at Esistente, which is true now; the same field is closed in the
    // test on a new record.
    EXPECT_TRUE(f.Entra("UFFLAG"));  // open on an existing record
    // Answers the confirmation that the deletion asks for.
    msg_->Accoda(suite::vbYes);
    EXPECT_TRUE(f.CancellaRecord());
    EXPECT_TRUE(Letto().empty());
    // After the deletion the window shows an empty record, and it counts as unmodified, so closing
    // it would have nothing to offer for saving.
    EXPECT_EQ(f.TestoMostrato("UFIMPORTO"), QString());
    EXPECT_FALSE(f.Modificato());
}

// The second CAMPO names a field that the descriptor lacks. The description is checked before the
// setup hook runs, so the call list stays empty, and the message gives the line number within the
// file.
TEST_F(FormMotore, UnaDescrizioneConUnCampoFuoriTracciatoNonApreNulla) {
    Scrivi("form/740_UF.frm", "FORM 740_UF\nCAMPO UFIMPORTO 120\nCAMPO UFNIENTE 5 Campo che non c'è\n");
    FinestraMotore f(Tabella());
    EXPECT_FALSE(f.Apri("740_UF"));
    EXPECT_TRUE(g_chiamate.empty());
    ASSERT_EQ(msg_->Testi().size(), 1u);
    EXPECT_EQ(msg_->Testi()[0],
              "Descrizione del quadro 740_UF non valida, riga 3: il campo UFNIENTE non è nel tracciato del quadro");
}

// With no description the window falls back to the descriptor's fields. The three key fields get
// no editor, since the user must not alter the key.
TEST_F(FormMotore, SenzaDescrizioneMostraICampiDelTracciatoDopoLaChiave) {
    std::filesystem::remove(radice_ / "form/740_UF.frm");
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF"));
    EXPECT_EQ(f.Editor("QQCOFI"), nullptr);
    ASSERT_NE(f.Editor("UFIMPORTO"), nullptr);
    EXPECT_EQ(f.Digita("UFIMPORTO", QStringLiteral("5")), EsitoCampo::Accettato);
    // Fields taken from the descriptor carry no case code, so the hooks receive 0 and the
    // computation tied to case 120 does not run.
    EXPECT_EQ(g_chiamate.back(), "dopo 0");
}

TEST(DescrizioneForm, LeRigheSbagliateSonoRifiutateConIlLoroNumero) {
    struct Caso {
        const char* testo;
        const char* errore;
    } casi[] = {
        {"CAMPO A 1\n", "riga 1: la descrizione deve cominciare con FORM"},
        {"FORM 740_RP\nCAMPO A\n", "riga 2: codice caso mancante o non valido per il campo A"},
        {"FORM 740_RP\nCAMPO A x1\n", "riga 2: codice caso mancante o non valido per il campo A"},
        {"FORM 740_RP\nCAMPO A 1\n# commento\ncampo a 2\n", "riga 4: campo ripetuto: a"},
        {"FORM 740_RP\nLUNGHEZZA 0\n", "riga 2: lunghezza non valida: 0"},
        {"FORM 740_RP\nCOLONNE 3\n", "riga 2: parola chiave sconosciuta: COLONNE"},
        {"FORM 740_RP\nFORM 740_RN\n", "riga 2: FORM ripetuto"},
        {"# solo commenti\n", "riga 1: descrizione vuota"},
    };
    for (const auto& c : casi) {
        std::string e;
        EXPECT_FALSE(suite::ui::LeggiDescrizioneForm(c.testo, e)) << c.testo;
        EXPECT_EQ(e, c.errore) << c.testo;
    }
    std::string e;
    // Accepted variations gathered in one text: a keyword in lower case, a carriage return before
    // the line feed, a negative case code, and a trailing blank that is dropped from the label.
    auto d = suite::ui::LeggiDescrizioneForm("form 740_RP\r\nLUNGHEZZA 4116\nPAGINA Sezione II\nCAMPO RPIMP -3 Spese mediche \n", e);
    ASSERT_TRUE(d) << e;
    EXPECT_EQ(d->quadro, "740_RP");
    EXPECT_EQ(d->Principale().tipo.lunghezza, 4116);
    ASSERT_EQ(d->Principale().campi.size(), 1u);
    EXPECT_EQ(d->Principale().campi[0].caso, -3);
    EXPECT_EQ(d->Principale().campi[0].etichetta, QStringLiteral("Spese mediche"));
    EXPECT_EQ(d->Principale().campi[0].pagina, QStringLiteral("Sezione II"));
}

// The statements of kinds, rows and model rows: each fault by its line.
TEST(DescrizioneForm, LeIstruzioniDeiRecordSonoControllateRigaPerRiga) {
    // Each text has a single fault after a valid opening, so the message can be compared whole,
    // line number included.
    struct Caso {
        const char* testo;
        const char* errore;
    } casi[] = {
        {"FORM 740_RP\nRECORD X\nTITOLO Y\n", "riga 3: TITOLO va prima del primo RECORD"},
        {"FORM 740_RP\nPROSPETTO 91\n", "riga 2: PROSPETTO vale solo dopo RECORD"},
        {"FORM 740_RP\nRECORD X\nPROSPETTO 9x\n", "riga 3: posizione del prospetto non valida: 9x"},
        {"FORM 740_RP\nRECORD X\nPROSPETTO 91\nPROSPETTO 92\n", "riga 4: PROSPETTO ripetuto"},
        {"FORM 740_RP\nRECORD\n", "riga 2: RECORD senza nome"},
        {"FORM 740_RP\nLAYOUT 1\nLAYOUT 2\n", "riga 3: LAYOUT ripetuto"},
        {"FORM 740_RP\nLAYOUT -1\n", "riga 2: numero di layout non valido: -1"},
        {"FORM 740_RP\nFISSI 21\n", "riga 2: FISSI vuole <offset>:<testo>: \"21\""},
        {"FORM 740_RP\nFISSI 21:M 17:@x\n", "riga 2: FISSI vuole <offset>:<testo>: \"17:@x\""},
        {"FORM 740_RP\nFISSI 0:AB\n", "riga 2: FISSI vuole <offset>:<testo>: \"0:AB\""},
        {"FORM 740_RP\nNUMERO\n", "riga 2: NUMERO vuole il nome di un campo"},
        {"FORM 740_RP\nNUMERO A\nNUMERO B\n", "riga 3: NUMERO ripetuto"},
        {"FORM 740_RP\nCOLONNA RRIMPORTO 0\n", "riga 2: COLONNA senza RIGHE"},
        {"FORM 740_RP\nRIGHE 15 RRNUMERO 4096\n", "riga 2: RIGHE vuole <layout> <campo> <prima riga> <conteggio>"},
        {"FORM 740_RP\nRIGHE 15 RRNUMERO 4096 4095\n", "riga 2: il conteggio delle righe deve stare prima della prima riga"},
        {"FORM 740_RP\nRIGHE 15 RRNUMERO 4096 2062 17-17:2\n", "riga 2: RIGHE vuole <riga>=<record>:<larghezza>: \"17-17:2\""},
        {"FORM 740_RP\nRIGHE 15 N 4096 2062\nCOLONNA A 0\ncolonna a 1\n", "riga 4: colonna ripetuta: a"},
        {"FORM 740_RP\nRIGHE 15 N 4096 2062\nRIGHE 15 N 4096 2062\n", "riga 3: RIGHE ripetuto"},
        {"FORM 740_RP\nFINERIGO\n", "riga 2: FINERIGO senza RIGO"},
        {"FORM 740_RP\nRIGO RP1\nCAMPO A 1\nFINERIGO\nFINERIGO\n", "riga 5: FINERIGO senza RIGO"},
        {"FORM 740_RP\nRIGO\n", "riga 2: RIGO senza etichetta"},
    };
    for (const auto& c : casi) {
        std::string e;
        EXPECT_FALSE(suite::ui::LeggiDescrizioneForm(c.testo, e)) << c.testo;
        EXPECT_EQ(e, c.errore) << c.testo;
    }
    // A field name may come back in another kind.
    std::string e;
    // A complete description with two kinds of record. What comes before the first RECORD belongs
    // to the main one; what follows has its own fixed bytes, layout, fields and model rows. RPA
    // appears in both, which is allowed because repeats are looked for within one kind.
    auto d = suite::ui::LeggiDescrizioneForm(
        "FORM 740_RP\n"
        "NUMERO RPMODULO\n"
        "PAGINA Sezione I\n"
        "RIGO RP1 Spese sanitarie\n"
        "CAMPO RPA 70 col. 1 Patologie esenti\n"
        "CAMPO RPB 100 col. 2 Spese sanitarie\n"
        "CAMPO RPC 0 Dopo il rigo\n"
        "FINERIGO\n"
        "CAMPO RPD 0 Da solo\n"
        "RECORD Erogazioni liberali\n"
        "FISSI 21:A 17:@33 0:B 30:\xc3\xa8\n"
        "PROSPETTO 165\n"
        "LUNGHEZZA 8192\n"
        "LAYOUT 1\n"
        "CAMPO RPA 0\n"
        "RIGHE 15 RRNUMERO 4096 2062 17=17:2 21=19:2\n"
        "COLONNA RRIMPORTO 11310 Importo\n",
        e);
    ASSERT_TRUE(d) << e;
    ASSERT_EQ(d->record.size(), 2u);
    const auto& p = d->Principale();
    EXPECT_EQ(p.tipo.campoNumero, "RPMODULO");
    ASSERT_EQ(p.righi.size(), 1u);
    EXPECT_EQ(p.righi[0].etichetta, QStringLiteral("RP1 Spese sanitarie"));
    ASSERT_EQ(p.campi.size(), 4u);
    EXPECT_EQ(p.campi[0].rigo, 0);
    EXPECT_EQ(p.campi[1].etichetta, QStringLiteral("col. 2 Spese sanitarie"));
    EXPECT_EQ(p.campi[2].rigo, 0);   // still on the row: FINERIGO ends it
    // Without a row the index is -1, so it must be tested before being used to look into righi.
    EXPECT_EQ(p.campi[3].rigo, -1);
    // No PROSPETTO can be given for the main record; -1 marks its absence.
    EXPECT_EQ(p.tipo.posizione, -1);
    const auto& r = d->record[1];
    EXPECT_EQ(r.nome, QStringLiteral("Erogazioni liberali"));
    EXPECT_EQ(r.tipo.posizione, 165);
    EXPECT_EQ(r.tipo.lunghezza, 8192);
    EXPECT_EQ(r.tipo.layout, 1);
    ASSERT_EQ(r.tipo.fissi.size(), 4u);
    EXPECT_EQ(r.tipo.fissi[0].offset, 21);
    EXPECT_EQ(r.tipo.fissi[0].testo, "A");
    // The @ form writes a number in two bytes, low byte first: 33 is 21 00 in hexadecimal. The
    // explicit length is needed because the second byte is zero and would otherwise end the
    // string.
    EXPECT_EQ(r.tipo.fissi[1].testo, std::string("\x21\x00", 2));
    EXPECT_EQ(r.tipo.fissi[2].offset, 0);
    EXPECT_EQ(r.tipo.fissi[3].testo, "\xe8");  // CP1252, as the records hold it
    EXPECT_EQ(r.tipo.layoutRighe, 15);
    EXPECT_EQ(r.tipo.campoNumeroRiga, "RRNUMERO");
    // Rows start at 4096 and their count is kept at 2062, ahead of them; a count at 4095 is among
    // the refused cases above.
    EXPECT_EQ(r.tipo.inizioRighe, 4096);
    EXPECT_EQ(r.tipo.conteggioRighe, 2062);
    ASSERT_EQ(r.tipo.chiaveRiga.size(), 2u);
    // 21=19:2 links two bytes at 21 in the row with two bytes at 19 in the record. The second pair
    // is checked because its two positions differ, so swapping them would be noticed.
    EXPECT_EQ(r.tipo.chiaveRiga[1].riga, 21);
    EXPECT_EQ(r.tipo.chiaveRiga[1].record, 19);
    EXPECT_EQ(r.tipo.chiaveRiga[1].lunghezza, 2);
    ASSERT_EQ(r.colonne.size(), 1u);
    EXPECT_EQ(r.colonne[0].caso, 11310);
    ASSERT_EQ(r.campi.size(), 1u);
    EXPECT_EQ(r.campi[0].pagina, QString());  // a kind starts without a page
}

// Every description shipped with the program reads, names a quadro of a shipped dictionary, and
// asks only for what that quadro's descriptor set has.
TEST(DescrizioniDistribuite, OgniDescrizioneCorrispondeAlSuoQuadro) {
    const std::filesystem::path dati = REDDITI_DATA_DIR;
    std::vector<suite::Dizionario> dizionari;
    for (const auto& f : std::filesystem::directory_iterator(dati / "dictionaries")) {
        if (f.path().extension() != ".dic") continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string e;
        auto d = suite::LeggiDizionario(ss.str(), e);
        ASSERT_TRUE(d) << f.path() << ": " << e;
        dizionari.push_back(std::move(*d));
    }
    int lette = 0;
    for (const auto& f : std::filesystem::directory_iterator(dati / "forms")) {
        if (f.path().extension() != ".frm") continue;
        SCOPED_TRACE(f.path().filename().string());
        ++lette;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string e;
        auto d = suite::ui::LeggiDescrizioneForm(ss.str(), e);
        ASSERT_TRUE(d) << e;
        // The file is looked up by the name of its quadro, so the name inside and the file name
        // must agree.
        EXPECT_EQ(d->quadro, f.path().stem().string());
        // The first dictionary that knows the quadro wins. The pointer refers into dizionari,
        // which is complete by now; adding to the vector later could move its elements.
        const suite::DefinizioneQuadro* q = nullptr;
        for (const auto& z : dizionari)
            if (!q) q = z.Quadro(d->quadro);
        ASSERT_NE(q, nullptr) << "nessun dizionario ha il quadro " << d->quadro;
        Pds set;
        ASSERT_TRUE(set.Load(q->descrittore)) << set.UltimoErrore();
        // The same kind of mismatch that keeps a window from opening, such as a field absent from
        // the layout, is found here for the shipped files.
        EXPECT_TRUE(suite::ui::VerificaDescrizioneForm(*d, set.Descrizione(), q->layout, e)) << e;
    }
    // Guards against passing on an empty folder, where the loop would check nothing.
    EXPECT_GT(lette, 0);
}

// The path in the first key would lead back to a file that exists, so a null result shows that the
// key itself is rejected. The second shows that the case of the letters does not matter.
TEST_F(FormMotore, UnaChiaveConPercorsoNonCercaFuoriDalleCartelle) {
    EXPECT_FALSE(suite::ui::TrovaDescrizioneForm("../form/740_UF"));
    EXPECT_TRUE(suite::ui::TrovaDescrizioneForm("740_uf"));
}

TEST_F(FormMotore, IlSceglitoreApreUnQuadroDaHookEneSenteLaChiusura) {
    // Makes the hook table known under the quadro's key, which is how the chooser finds it without
    // being given a window.
    suite::ui::RegistraHookQuadro("740_UF", Tabella());
    suite::ui::SceltaQuadri sq;
    sq.ImpostaDichiarazione(dich_.get());
    suite::ui::OspiteFormMotore ospite(&sq, nullptr);
    // The two objects refer to each other, so both must live for as long as quadri are opened and
    // closed.
    sq.ImpostaOspite(&ospite);
    std::vector<std::string> eventi;
    sq.OnQuadroLoading.Collega([&](std::int32_t, const std::string& classe) { eventi.push_back("Loading " + classe); });
    // Reads the active quadro inside the handler to prove that it is still set while the closing
    // is announced; it becomes empty afterwards, as checked below.
    sq.OnQuadroUnLoading.Collega([&](std::int32_t h) { eventi.push_back("UnLoading " + dich_->QuadroAttivo() + (h > 0 ? " +" : " -")); });
    ASSERT_TRUE(sq.LanciaQuadro("740_UF"));
    auto* f = ospite.Finestra(0x7001);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Aperta());
    EXPECT_TRUE(f->ChiudiQuadro());
    EXPECT_EQ(eventi, (std::vector<std::string>{"Loading FormMotore.740_UF", "UnLoading 740_UF +"}));
    EXPECT_EQ(dich_->QuadroAttivo(), "");
    // Delivers the events left by the closing while the host and the chooser are still alive.
    QApplication::processEvents();
}

// RP's main record has hundreds of fields: the page scrolls, no label is cut, the columns of a
// row of the model sit side by side without overlapping.
TEST_F(FormMotore, UnaPaginaDiMoltiCampiScorreENonTagliaLeEtichette) {
    std::string desc =
        "DESCRITTORE UIFORM\nVERSIONE 1.0\nARCHIVIO 0 /usr/diz4/quf 2048\n"
        "INDICE 0 0 ufk0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0\n"
        "LAYOUT 0 UFMAIN 0 2048\nCAMPO QQTR 0 0 1 1 0\nCAMPO QQCOFI 0 1 16 16 0\nCAMPO QQTRSEZ 0 17 1 1 0\n";
    std::string form = "FORM 740_UF\nPAGINA Sezione I - Spese per le quali spetta la detrazione\n";
    constexpr int kRighi = 80;
    for (int i = 0; i < kRighi; ++i) {
        // A row takes 21 bytes, three amounts of 7. The last row starts at 30 + 79 * 21 = 1689 and
        // ends at 1710, within the record of 2048.
        const int base = 30 + i * 21;
        form += "RIGO RP" + std::to_string(i + 1) + " Spese per la frequenza di corsi di istruzione e assimilate, rigo " +
                std::to_string(i + 1) + "\n";
        for (int c = 0; c < 3; ++c) {
            // Named after its offset, so the test can work out any editor's name: the first row
            // has UF30, UF37 and UF44. The case code is 0 for all of them, so the hook that writes
            // at offset 80 stays idle; here those bytes belong to other fields.
            const std::string nome = "UF" + std::to_string(base + 7 * c);
            desc += "CAMPO " + nome + " 5 " + std::to_string(base + 7 * c) + " 7 13 2\n";
            form += "CAMPO " + nome + " 0 col. " + std::to_string(c + 1) + (c == 2 ? " Importo rateizzato" : " Importo") + "\n";
        }
    }
    Scrivi("desc/uiform.x", desc);
    Scrivi("form/740_UF.frm", form);
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF")) << f.Errore();
    ASSERT_EQ(f.Digita("UF30", QStringLiteral("1.234,56")), EsitoCampo::Accettato);
    f.resize(1100, 600);
    f.show();
    // The layout and the scroll ranges are settled when events are processed; measuring before
    // this would give stale sizes.
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(f.Pagine()->widget(0));
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);  // the page scrolls
    EXPECT_EQ(f.Pagine()->tabText(0), QStringLiteral("Sezione I - Spese per le quali spetta la detrazione"));
    int etichette = 0;
    for (QLabel* l : area->widget()->findChildren<QLabel*>()) {
        ++etichette;
        // A label narrower than its size hint would be cut. The text is added to the message to
        // show which one.
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    }
    // Four labels per row, one for the row and three for its columns: 320 in all. A label left out
    // would escape the width check, so the count is verified too.
    EXPECT_EQ(etichette, kRighi * 4);
    // The three columns of a row: side by side, in order, apart.
    for (int i = 0; i < kRighi; i += 17) {
        // The step of 17 samples five rows, 0, 17, 34, 51 and 68, from the top to near the bottom
        // of the page.
        const int base = 30 + i * 21;
        QRect prima;
        for (int c = 0; c < 3; ++c) {
            QLineEdit* e = f.Editor("UF" + std::to_string(base + 7 * c));
            ASSERT_NE(e, nullptr);
            // Positions are taken relative to the page, since an editor's own position refers to
            // its direct parent and could not be compared.
            const QRect g(e->mapTo(area->widget(), QPoint(0, 0)), e->size());
            if (c > 0) {
                EXPECT_FALSE(g.intersects(prima)) << i << " " << c;
                EXPECT_EQ(g.top(), prima.top());
                // QRect gives the last pixel inside as its right edge, so a greater left edge
                // means that the fields do not share a column of pixels.
                EXPECT_GT(g.left(), prima.right());
            }
            prima = g;
        }
    }
    EXPECT_EQ(f.TestoMostrato("UF30"), QStringLiteral("1.234,56"));
    // Saving an image does not create folders, so the target folder has to exist first.
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    ASSERT_TRUE(f.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/form_molti_campi.png")));

    // Narrower than a row: its last column goes on under the first, and nothing scrolls sideways.
    f.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    QLineEdit* prima = f.Editor("UF30");
    QLineEdit* terza = f.Editor("UF44");
    ASSERT_TRUE(prima && terza);
    // Compares the top of the third field with the bottom of the first: it must start lower than
    // where the first ends, not just be shifted a little.
    EXPECT_GT(terza->mapTo(area->widget(), QPoint(0, 0)).y(), prima->mapTo(area->widget(), QPoint(0, prima->height())).y());
    // The wrapped column lines up with the first one, which keeps a row readable when it takes
    // more than one line.
    EXPECT_EQ(terza->mapTo(area->widget(), QPoint(0, 0)).x(), prima->mapTo(area->widget(), QPoint(0, 0)).x());
    ASSERT_TRUE(f.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/form_molti_campi_stretto.png")));
}

// Draws a small form with two filled fields and a closed one and saves the picture. It fails if
// the image cannot be written; how the form looks is left to whoever opens it.
TEST_F(FormMotore, SiDisegnaInUnaImmagine) {
    FinestraMotore f(Tabella());
    ASSERT_TRUE(f.Apri("740_UF"));
    f.Digita("UFIMPORTO", QStringLiteral("1.234,50"));
    f.Digita("UFNOTE", QStringLiteral("Spese documentate"));
    f.Entra("UFFLAG");
    f.resize(560, 300);
    f.show();
    // Lets the window lay itself out at the new size before it is captured.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    ASSERT_TRUE(f.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/form_motore.png")));
}

}  // namespace
