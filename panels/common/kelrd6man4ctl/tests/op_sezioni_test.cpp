// The section sub-panels of quadro OP inside the host: defaults of a new element, the checks of
// each section, the enable rules, the header record shared by the elements, deletions and the
// failures of a write or of a read.
#include <QTabBar>

#include <filesystem>
#include <fstream>
#include <map>

#include "ambiente760.h"
#include "isam/isam.h"
#include "sezioniop.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/ucredquadrimul.h"

using namespace suite::ui;
using namespace kelrd6man4ctl;
using prova760::Digita;
using prova760::Spunta;

namespace {

// Fixture for one section at a time. Sezione sets host_ and mul_, so it has to run before Messaggi
// or any direct use of the two.
class SezioniOP : public prova760::Ambiente760 {
protected:
    // Opens quadro OP of the company and shows section `n` (1-4).
    ucSottoPannelloBase* Sezione(int n) {
        // A return already open is kept, so a test may open another company before asking for a
        // section.
        if (!dich_) Apri(prova760::CfSocieta);
        host_ = ApriOP();
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one; the null host is therefore handled by hand on the next line.
        EXPECT_NE(host_, nullptr) << ::testing::PrintToString(messaggi_->Testi());
        if (!host_) return nullptr;
        // Sections count from 1 and tabs from 0, so section 2 is tab 1. The tab must be shown
        // first, since MulCorrente answers for the current one.
        host_->MostraScheda(n - 1);
        mul_ = host_->MulCorrente();
        return mul_ ? dynamic_cast<ucSottoPannelloBase*>(mul_->Pannello()) : nullptr;
    }
    template <typename T>
    T* Di(ucSottoPannelloBase* p, const std::string& macro) {
        // Null when the control is not a T, so the type asked for has to match the control: here
        // KelCF for tax codes, KelCheck for boxes and KelInput for codes and plain text.
        return dynamic_cast<T*>(p->Controllo(macro));
    }
    // The messages of the log: "level|text|field".
    std::vector<std::string> Messaggi() {
        std::vector<std::string> v;
        for (const auto& m : host_->Scroller()->Log()->Messaggi())
            v.push_back(std::to_string(m.livello) + "|" + m.testo.toStdString() + "|" + m.campo.toStdString());
        return v;
    }
    // The answer depends on the level of the messages: in the tests below one of level 1 or 2
    // makes it false, while a level 3 reminder leaves it true.
    bool Controlla(ucSottoPannelloBase* p) { return p->Execute("CHECKFIELDS", 1); }

    HostQuadro* host_ = nullptr;
    ucRedQuadriMul* mul_ = nullptr;
};

TEST_F(SezioniOP, SectionOneNewElementDefaultsAndItsCheck) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(mul_->ElementoNuovo());
    auto rec = p->RecordElemento();
    EXPECT_EQ(rec->Field("D6OP1DEFINI").Testo(), "S");
    EXPECT_EQ(rec->Field("D6OPSTAMSN").Testo(), "N");
    EXPECT_EQ(rec->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(rec->Field("D6OP1CODDIC").Intero(), 21);
    // Disabled here, with a single new element; the section II test finds the same field enabled
    // once two elements are stored.
    EXPECT_FALSE(p->Controllo("D6OPSTAMSN")->isEnabled());
    // 0 stands for a new element not stored yet. A save turns it into 1 and a failed read into -1,
    // as the later tests show.
    EXPECT_EQ(p->StatoRecord(), 0);

    // A tax code and neither box: the level-2 message on the Option box.
    Digita(Di<KelCF>(p, "D6OP1CODFIS1"), QStringLiteral("02468135799"));
    // The name comes from the registry as the code is typed. It can be read through rec at once
    // because rec is the record the panel is editing, not a copy.
    EXPECT_EQ(rec->Field("D6OP1RAGSOC1").Testo(), "GAMMA TRASPORTI SRL");
    EXPECT_FALSE(Controlla(p));
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0],
              "2|Rigo OP1 - Indicare il tipo di comunicazione che si intende presentare selezionando la casella "
              "\"Opzione\" o \"Revoca\"|D6OP1FFOPZIONE");
    Fotografa("op_sezione1_controllo");

    // Ticking Option disables Revocation; the message goes.
    Spunta(Di<KelCheck>(p, "D6OP1FFOPZIONE"), true);
    EXPECT_EQ(rec->Field("D6OP1FFOPZIONE").Testo(), "S");
    EXPECT_FALSE(p->Controllo("D6OP1FFRINNOVO")->isEnabled());
    EXPECT_TRUE(Controlla(p));
    EXPECT_TRUE(Messaggi().empty());
    // Clearing a tax code keeps the name beside it.
    Digita(Di<KelCF>(p, "D6OP1CODFIS1"), QString());
    EXPECT_EQ(rec->Field("D6OP1RAGSOC1").Testo(), "GAMMA TRASPORTI SRL");
}

TEST_F(SezioniOP, SectionTwoChecksByTheFilledColumns) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    auto rec = p->RecordElemento();
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> campi;
        std::vector<std::string> attesi;  // "level|field"
    };
    // A name without either box stops at one level 2 message. With "Nazionale" ticked the check
    // goes on to the other columns, and the four still empty give one level 1 message each. An
    // interpello code alone does not count as a filled row, and neither does an empty element.
    const Caso casi[] = {
        {"vuoto", {}, {}},
        {"solo nome", {{"D6OP2RAGSOC1", "GAMMA"}}, {"2|D6OP2FNAZIONALE"}},
        {"nazionale e nome", {{"D6OP2FNAZIONALE", "S"}, {"D6OP2RAGSOC1", "GAMMA"}},
         {"1|D6OP2CODFIS1", "1|D6OP2TIPOCOM", "1|D6OP2ESERCSOC", "1|D6OP2ACCSEP"}},
        {"solo interpello", {{"D6OP2FINTERPELL", "1"}}, {}},
        {"mondiale completo",
         {{"D6OP2FMONDIALE", "S"}, {"D6OP2CODFIS1", "02468135799"}, {"D6OP2RAGSOC1", "GAMMA"}, {"D6OP2TIPOCOM", "1"},
          {"D6OP2ESERCSOC", "2"}, {"D6OP2OPSTRA", "X"}, {"D6OP2ACCSEP", "1"}, {"D6OP2ATTRPERD", "3"}},
         {}},
    };
    for (const auto& c : casi) {
        // Empties the edited record between cases; otherwise "solo interpello" would still carry
        // the tick and the name of the case before it and get that case's four messages.
        p->AzzeraDati();
        EXPECT_EQ(LivelliControlli(*p, *rec, c.campi, *host_->Scroller()->Log()), c.attesi) << c.nome;
    }
    p->AzzeraDati();
    rec->Field("D6OP2RAGSOC1").SetValue("GAMMA");
    // The returned value is ignored here, as what matters is the text left in the log.
    p->Execute("CHECKFIELDS", 0);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0],
              "2|Indicare il tipo di comunicazione che si intende presentare selezionando la casella \"Nazionale\" o "
              "\"Mondiale\"|D6OP2FNAZIONALE");
}

TEST_F(SezioniOP, SectionTwoRefusesCodesOutsideTheirTables) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    auto rec = p->RecordElemento();
    struct Caso {
        const char* campo;
        const char* valore;
        bool accettato;
        const char* descrizione;  // the description field's text afterwards, nullptr: not looked at
    };
    // The refused values lie outside the tables, such as 5 for D6OP2TIPOCOM, whose list has four
    // rows, or are negative. 0 is accepted as no choice and empties the description.
    const Caso casi[] = {
        {"D6OP2TIPOCOM", "5", false, nullptr}, {"D6OP2TIPOCOM", "-1", false, nullptr},
        {"D6OP2TIPOCOM", "0", true, ""},       {"D6OP2TIPOCOM", "2", true, "Revoca dell'opzione per la tassazione di gruppo"},
        {"D6OP2ESERCSOC", "4", false, nullptr}, {"D6OP2ATTRPERD", "4", false, nullptr},
        {"D6OP2ATTRPERD", "1", true, "Attribuzione alla società o ente consolidante"},
        {"D6OP2ACCSEP", "3", false, nullptr},  {"D6OP2ACCSEP", "2", true, nullptr},
        {"D6OP2FINTERPELL", "3", false, nullptr}, {"D6OP2FINTERPELL", "1", true, nullptr},
    };
    // Fields with no entry here, such as D6OP2ACCSEP, must keep nullptr as description in the
    // cases, because at() throws on a missing key.
    const std::map<std::string, std::string> descrizioni{
        {"D6OP2TIPOCOM", "D6OP2DESTIPOCOM"}, {"D6OP2ESERCSOC", "D6OP2DESESERCSO"}, {"D6OP2ATTRPERD", "D6OP2DESATTRPER"}};
    for (const auto& c : casi) {
        // Starting from 0 makes a refusal visible: typing 5 into D6OP2TIPOCOM must leave "0",
        // while typing 2 must leave "2".
        rec->Field(c.campo).SetValue(0);
        Digita(Di<KelInput>(p, c.campo), QString::fromLatin1(c.valore));
        const std::string atteso = c.accettato ? (std::string(c.valore) == "0" ? "0" : c.valore) : "0";
        EXPECT_EQ(rec->Field(c.campo).Testo(), atteso) << c.campo << " " << c.valore;
        if (c.descrizione) { EXPECT_EQ(rec->Field(descrizioni.at(c.campo)).Testo(), c.descrizione) << c.campo; }
    }
    // A tax code the registry lacks clears the name.
    rec->Field("D6OP2RAGSOC1").SetValue("DA CANCELLARE");
    Digita(Di<KelCF>(p, "D6OP2CODFIS1"), QStringLiteral("01112223332"));
    EXPECT_EQ(rec->Field("D6OP2RAGSOC1").Testo(), "");
}

TEST_F(SezioniOP, SectionTwoCodeListWritesTheChoiceAndMovesOn) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    QString titolo;
    int righe = 0;
    // The script stands in for the user: it notes what the list shows, chooses code 3 and confirms
    // by returning true. It captures locals by reference, so it must not outlive the test;
    // TearDown puts an empty script in its place.
    ListaCodici::ImpostaCopione([&](const ListaCodici& l, short& codice, QString&) {
        titolo = l.Titolo();
        righe = static_cast<int>(l.Righe().size());
        codice = 3;
        return true;
    });
    KelInput* tipo = Di<KelInput>(p, "D6OP2TIPOCOM");
    tipo->Editor()->setFocus();
    // The key goes straight to the focused editor. Confirming the list must write the code and its
    // description, then take the focus off the field.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(tipo->Editor(), &f5);
    QApplication::processEvents();
    EXPECT_EQ(titolo.toStdString(), "Lista Tipologia comunicazione");
    EXPECT_EQ(righe, 4);
    EXPECT_EQ(p->RecordElemento()->Field("D6OP2TIPOCOM").Intero(), 3);
    EXPECT_EQ(p->RecordElemento()->Field("D6OP2DESTIPOCOM").Testo(), "Conferma della tassazione di gruppo");
    EXPECT_FALSE(tipo->Editor()->hasFocus());
}

// The info panel shows the help of the focused field's topic from the panel's help pages, not the
// help file's path; while the pages lack it, it says the guide is not there.
TEST_F(SezioniOP, TheInfoPanelShowsTheTopicsHelpNotTheFilesPath) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    InfoPanel* info = host_->Scroller()->InfoPanel();
    KelInput* tipo = Di<KelInput>(p, "D6OP2TIPOCOM");
    KelInput* ragione = Di<KelInput>(p, "D6OP2RAGSOC1");
    tipo->setKelHelp(QStringLiteral("12"));
    // The info panel follows the focus, so pending events are processed before its text is read.
    auto Fuoco = [&](KelInput* c) {
        c->Editor()->setFocus();
        QApplication::processEvents();
    };
    Fuoco(tipo);
    // HelpText holds the path of the help file, while TestoMostrato is what the user reads. The
    // path is kept to check that it is not displayed and to find the folder for the pages.
    const QString file = info->HelpText();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(info->HelpContext(), 12);
    EXPECT_EQ(info->TestoMostrato().toStdString(), "Guida non disponibile per questo quadro");
    EXPECT_FALSE(info->TestoMostrato().contains(file));
    Fotografa("op_sezione2_guida_assente");
    // The pages of the panel's help file: a folder beside it, named as the file without its ending.
    const std::filesystem::path pagine = std::filesystem::path(file.toStdString()).replace_extension();
    std::filesystem::create_directories(pagine);
    std::ofstream(pagine / "12.html") << "<html><body><p>Tipo di comunicazione: da 1 a 4.</p></body></html>";
    // The focus has to leave the field and come back: setting it on a field that already has it
    // raises no focus event, and the panel would go on showing the text found before the page
    // existed.
    Fuoco(ragione);
    Fuoco(tipo);
    EXPECT_EQ(info->TestoMostrato().toStdString(), "Tipo di comunicazione: da 1 a 4.");
    Fotografa("op_sezione2_guida");
    std::filesystem::remove_all(pagine);
}

TEST_F(SezioniOP, SectionTwoHeaderIsSharedByItsElementsAndGoesWithTheLast) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    // Element A with "Consolidato nazionale".
    auto rec = p->RecordElemento();
    rec->Field("D6OP2FNAZIONALE").SetValue("S");
    rec->Field("D6OP2CODFIS1").SetValue("02468135799");
    rec->Field("D6OP2RAGSOC1").SetValue("GAMMA TRASPORTI SRL");
    rec->Field("D6OP2TIPOCOM").SetValue(1);
    rec->Field("D6OP2ESERCSOC").SetValue(1);
    rec->Field("D6OP2ACCSEP").SetValue(1);
    ASSERT_TRUE(mul_->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(p->StatoRecord(), 1);
    // The choice typed in the element's D6OP2FNAZIONALE is kept in the header under another field,
    // D6OP2TNAZIONALE, in the record with kind "M" and number 1.
    EXPECT_EQ(CampoOP(LeggiOP("M", '2', 1), "D6OP2TNAZIONALE"), "S");
    // Element B with "Consolidato mondiale" only.
    ASSERT_TRUE(mul_->Nuovo());
    rec = p->RecordElemento();
    EXPECT_EQ(rec->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(rec->Field("D6OP2FNAZIONALE").Testo(), "S");  // the header's choice, copied in
    // The new element starts with the header's choice, so the old box has to be cleared as well as
    // the new one ticked. Saving B then changes the choice for the whole section.
    rec->Field("D6OP2FNAZIONALE").SetValue("N");
    rec->Field("D6OP2FMONDIALE").SetValue("S");
    rec->Field("D6OP2CODFIS1").SetValue("01357924685");
    rec->Field("D6OP2RAGSOC1").SetValue("DELTA HOLDING SPA");
    rec->Field("D6OP2TIPOCOM").SetValue(1);
    rec->Field("D6OP2ESERCSOC").SetValue(1);
    rec->Field("D6OP2ACCSEP").SetValue(2);
    ASSERT_TRUE(mul_->Salva(false)) << ::testing::PrintToString(messaggi_->Testi());
    // Reloading A shows B's choice.
    ASSERT_TRUE(mul_->Primo());
    rec = p->RecordElemento();
    EXPECT_EQ(rec->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(rec->Field("D6OP2FMONDIALE").Testo(), "S");
    EXPECT_EQ(rec->Field("D6OP2FNAZIONALE").Testo(), "N");
    EXPECT_TRUE(p->Controllo("D6OPSTAMSN")->isEnabled());
    Fotografa("op_sezione2_elemento");

    // Deleting one of two keeps the header; deleting the last deletes it.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul_->Cancella());
    EXPECT_FALSE(LeggiOP("M", '2', 1).empty());
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(mul_->Cancella());
    // Both numbers are looked up, so the check does not depend on how the element that was left is
    // numbered after the first deletion.
    EXPECT_TRUE(LeggiOP("A", '2', 1).empty());
    EXPECT_TRUE(LeggiOP("A", '2', 2).empty());
    EXPECT_TRUE(LeggiOP("M", '2', 1).empty());
}

TEST_F(SezioniOP, AFailedElementWriteShowsItsCodeAndSavesNothing) {
    ucSottoPannelloBase* p = Sezione(2);
    ASSERT_NE(p, nullptr);
    auto rec = p->RecordElemento();
    rec->Field("D6OP2FMONDIALE").SetValue("S");
    rec->Field("D6OP2RAGSOC1").SetValue("GAMMA");
    // The element's archive can only be read: its write fails.
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/red6/qop", 1, 1));
    // Just the element's record gets the read-only handle. The header could still be written, so
    // finding none afterwards shows that this section writes the element first and stops when that
    // fails.
    rec->fdArchivio(solaLettura.Handle());
    ASSERT_FALSE(p->Execute("SAVE", 1));
    ASSERT_FALSE(messaggi_->Testi().empty());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(messaggi_->Testi().back().rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi().back();
    EXPECT_TRUE(LeggiOP("M", '2', 1).empty());  // the header was not written either
    // The edits still count as unsaved after the failure.
    EXPECT_TRUE(p->Changed());
}

TEST_F(SezioniOP, AFailedHeaderWriteIsReportedAndTheQuadroIsNotMarked) {
    ucSottoPannelloBase* p = Sezione(3);
    ASSERT_NE(p, nullptr);
    auto rec = p->RecordElemento();
    rec->Field("D6OP3FFCONFERMA").SetValue("S");
    rec->Field("D6OP3CODFIS2").SetValue("02468135799");
    // The header's archive can only be read: the element is written, the header is not.
    FileIsam solaLettura;
    ASSERT_TRUE(solaLettura.Open("/usr/red6/qop", 1, 1));
    // The reverse of the test before: the element's record keeps its own handle, and the failure
    // comes in the second of the two writes.
    p->RecordQuadro()->fdArchivio(solaLettura.Handle());
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVECONTINUE", 1));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("SCRITTURA:", 0), 0u) << messaggi_->Testi()[0];
    // The save counts as a whole: although the element was written, the state does not become 1,
    // the edits stay pending and the quadro is not marked as compiled.
    EXPECT_NE(p->StatoRecord(), 1);
    EXPECT_TRUE(p->Changed());
    EXPECT_FALSE(dich_->Quadro("760_OP3")->Stato().Compilato());
}

TEST_F(SezioniOP, AnElementWhoseReadFailedCannotBeSavedOverTheStoredOne) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    // The archive handle goes away under the panel: the next read fails with an ISAM error.
    const int h = p->RecordElemento()->fdArchivio();
    ASSERT_GE(h, 0);
    // The archive is closed directly, so the record goes on holding a handle number that is no
    // longer open.
    isamcl(h);
    messaggi_->Pulisci();
    p->CaricaElemento();
    ASSERT_FALSE(messaggi_->Testi().empty());
    EXPECT_EQ(messaggi_->Testi()[0].rfind("LETTURA NEWREC:", 0), 0u) << messaggi_->Testi()[0];
    // -1 keeps a failed read apart from 0, a new element. With 0 the save below would go ahead as
    // if nothing were stored under that number.
    EXPECT_EQ(p->StatoRecord(), -1);
    messaggi_->Pulisci();
    EXPECT_FALSE(p->Execute("SAVE", 1));
    // A single message, and not one that starts with "SCRITTURA:", shows the save is refused
    // before it tries to write.
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0], MessaggioLetturaFallita);
}

TEST_F(SezioniOP, SectionThreeNeedsOneCommunicationTypeAndTheyExcludeEachOther) {
    ucSottoPannelloBase* p = Sezione(3);
    ASSERT_NE(p, nullptr);
    // An untouched element already fails here, unlike in section II, where an empty one passes the
    // check.
    EXPECT_FALSE(Controlla(p));
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0],
              "2|Rigo OP11 - Indicare il tipo di comunicazione che si intende presentare selezionando la casella "
              "\"Opzione\" o \"Revoca\" o \"Conferma\"|D6OP3FFOPZIONE");
    // Ticking one of the three boxes disables the other two, and unticking it must give them back.
    Spunta(Di<KelCheck>(p, "D6OP3FFRINNOVO"), true);
    EXPECT_FALSE(p->Controllo("D6OP3FFOPZIONE")->isEnabled());
    EXPECT_FALSE(p->Controllo("D6OP3FFCONFERMA")->isEnabled());
    Spunta(Di<KelCheck>(p, "D6OP3FFRINNOVO"), false);
    EXPECT_TRUE(p->Controllo("D6OP3FFOPZIONE")->isEnabled());
    // A person's code in the registry fills the personal data; a company's code empties and
    // disables them.
    Digita(Di<KelCF>(p, "D6OP3CODFIS1"), QStringLiteral("RSSMRA80A01H501U"));
    auto rec = p->RecordElemento();
    EXPECT_EQ(rec->Field("D6OP3COGNO1").Testo(), "ROSSI");
    EXPECT_EQ(rec->Field("D6OP3NOME1").Testo(), "MARIO");
    EXPECT_EQ(rec->Field("D6OP3DANA1").Testo(), "19800101");
    EXPECT_EQ(rec->Field("D6OP3SESSO1").Testo(), "M");
    Fotografa("op_sezione3_persona");
    // The personal fields were filled by the step before, so finding them empty shows that the
    // company's code clears them.
    Digita(Di<KelCF>(p, "D6OP3CODFIS1"), QStringLiteral("02468135799"));
    EXPECT_EQ(rec->Field("D6OP3COGNO1").Testo(), "");
    EXPECT_FALSE(p->Controllo("D6OP3COGNO1")->isEnabled());
    Digita(Di<KelCF>(p, "D6OP3CODFIS2"), QStringLiteral("01357924685"));
    EXPECT_EQ(rec->Field("D6OP3RAGSOC2").Testo(), "DELTA HOLDING SPA");
}

TEST_F(SezioniOP, SectionFourRulingWithoutCommunicationAndTheGoodsReminder) {
    ucSottoPannelloBase* p = Sezione(4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Titolatore()->Caption().toStdString(), "Sezione IV - Patent box - Opzione e ruling (rigo OP21)");
    auto rec = p->RecordElemento();
    EXPECT_EQ(rec->Field("D6OPDEFINI").Testo(), "S");
    Digita(Di<KelInput>(p, "D6OPID_RULING"), QStringLiteral("RUL-2022-17"));
    EXPECT_FALSE(Controlla(p));
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0],
              "1|Rigo OP21 - Risulta compilata la col. 4 \"Identificativo ruling\" in tale condizione bisogna "
              "selezionare la col. 3 \"Comunicazione\". Controllare i dati immessi|D6OPFF_COMUNIC");
    Fotografa("op_sezione4_controllo");
    // With "Comunicazione" ticked and no goods in quadro RS: only the reminder (level 3).
    Spunta(Di<KelCheck>(p, "D6OPFF_COMUNIC"), true);
    EXPECT_EQ(rec->Field("D6OPFF_COMUNIC").Testo(), "X");
    // The reminder rests on this flag, which the main panel works out while the quadro opens, so
    // it is made sure of before the check.
    ASSERT_TRUE(bNumeroBeniRSVuoto);
    EXPECT_TRUE(Controlla(p));
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(Messaggi()[0].substr(0, 2), "3|");
    // The header goes first; after the save the external table of the section describes it.
    ASSERT_TRUE(mul_->Salva(true)) << ::testing::PrintToString(messaggi_->Testi());
    EXPECT_EQ(CampoOP(LeggiOP("M", '4', 1), "D6OPCOMUNICAZIO"), "X");
    EXPECT_EQ(mul_->ExternTables(), 1);
    // Tables are numbered from 1, while the lists returned by Voci() count from 0: index 2 is the
    // third key.
    const TabellaEsterna& t = mul_->Table(1);
    EXPECT_EQ(t.Archivio.sNomeArchivio, "/usr/red6/qop");
    ASSERT_EQ(t.RecordKeys.Count(), 4);
    // The fourth key value is the number 1 in two bytes, high byte first. The length is given
    // because the text would otherwise end at its leading zero byte and come out empty.
    EXPECT_EQ(t.RecordKeys.Voci()[3].sValore, std::string("\x00\x01", 2));
    EXPECT_EQ(t.RecordKeys.Voci()[2].sMacro, "QQTRSEZ");
    ASSERT_EQ(t.IndiceCampi.Count(), 3);
    EXPECT_EQ(t.IndiceCampi.Voci()[2].sMacro, "D6OPFF_COMUNIC");
    EXPECT_EQ(t.IndiceCampi.Voci()[2].nSpiazAlt, 26);
}

TEST_F(SezioniOP, NewElementsTakeTheNumberAfterTheHighest) {
    ucSottoPannelloBase* p = Sezione(1);
    ASSERT_NE(p, nullptr);
    // The gap is deliberate: the next number must be 5 + 1 = 6, neither the free 3 nor the 4 that
    // counting the elements would give.
    for (int m : {1, 2, 5}) {
        Pds pds;
        ASSERT_TRUE(pds.Load("rd6quaop"));
        auto r = RecordDichiarante(pds, prova760::CfSocieta);
        r->Field("QQTRSEZ").SetValue("1");
        r->Field("QUNUQUA").SetValue(m);
        ASSERT_EQ(r->Save(1), 0);
    }
    // The records were written straight to the archive, so the control has to read the section
    // again before NEW works out the number.
    mul_->Refresh();
    ASSERT_TRUE(p->Execute("NEW", 0));
    EXPECT_EQ(p->RecordElemento()->Field("QUNUQUA").Intero(), 6);
}

}  // namespace
