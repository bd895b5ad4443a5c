/*
 * Checks the helpers that read per-application settings, environment switches, the application's
 * icon, the suite's state and the focus, without opening a frame. Section names are built from the
 * active application, which SetUp sets to 740 and some tests change, so the same call can read
 * another section later in a test. The fixture supplies a private settings store and resets the
 * suite's state around each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "base/env.h"
#include "com/interfacce.h"
#include "com/tests/contenitore_prova.h"
#include "frame_fixture.h"
#include "impostazioni.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"
#include "settings/impostazioni.h"
#include "settings/kelutility.h"

class Impostazioni : public AmbienteShell {
protected:
    // Takes the full section name, application prefix included, so a test can plant values without
    // going through the helpers it checks.
    void Scrivi(const std::string& sezione, const std::string& chiave, const std::string& v) {
        suite::SalvaImpostazione(suite::RadiceRegistro(), sezione, chiave, v);
    }
};

// The plain section is asked first and _rid answers when it yields 0: with 77 in _rid and 12 in
// the plain one the result is 12, and it goes back to 77 once the plain value is unreadable.
TEST_F(Impostazioni, HwndPrincipaleCercaAncheLaSezioneRid) {
    EXPECT_EQ(fnHwndPrincipale(), 0);
    Scrivi("740_rid\\General", "hwnd", "77");
    EXPECT_EQ(fnHwndPrincipale(), 77);
    Scrivi("740\\General", "hwnd", "12");
    EXPECT_EQ(fnHwndPrincipale(), 12);
    Scrivi("740\\General", "hwnd", "abc");
    // Not a number: 0, and then the _rid section answers.
    EXPECT_EQ(fnHwndPrincipale(), 77);
    // Another application reads only its own section.
    SetKelActiveApplication("750");
    EXPECT_EQ(fnHwndPrincipale(), 0);
    Scrivi("750\\General", "hwnd", "5");
    EXPECT_EQ(fnHwndPrincipale(), 5);
}

TEST_F(Impostazioni, LeSezioniPortanoApplicazioneESuffisso) {
    sbSalvaImpostazione("General", "MenuName", "740.mew");
    // The suffix goes between application and section, giving "740_rid\\General", so the two
    // values do not overwrite each other.
    sbSalvaImpostazione("General", "MenuName", "740RID.mew", "_rid");
    EXPECT_EQ(Valore("740\\General", "MenuName"), "740.mew");
    EXPECT_EQ(Valore("740_rid\\General", "MenuName"), "740RID.mew");
    EXPECT_EQ(fnLeggiImpostazione("General", "MenuName", "", "_rid"), "740RID.mew");
    EXPECT_EQ(fnLeggiImpostazione("Settings", "MainLeft", "0"), "0");
    // Deleting without a suffix touches the plain section alone; the _rid value is still there
    // below.
    sbCancellaImpostazione("General", "MenuName");
    sbCancellaImpostazione("General", "MenuName");  // a missing value is no error
    EXPECT_EQ(Valore("740\\General", "MenuName"), "<assente>");
    EXPECT_EQ(Valore("740_rid\\General", "MenuName"), "740RID.mew");
    EXPECT_EQ(fnRadiceRegistro(), suite::RadiceRegistro());
    EXPECT_EQ(fnApplicazioneAttiva(), "740");
}

TEST_F(Impostazioni, InterruttoriDiAmbiente) {
    struct Caso {
        const char* valore;  // nullptr: unset
        bool acceso;
    };
    // A leading "1" switches it on, but at eight characters the value no longer counts. Blanks are
    // not trimmed, so " 1" is off.
    const Caso debug[] = {{"1", true},      {"1234567", true}, {"12345678", false},
                          {"0", false},     {"", false},       {nullptr, false},
                          {" 1", false}};
    for (const auto& c : debug) {
        if (c.valore)
            suite::AmbienteImposta("KELDEBUG", c.valore);
        else
            suite::AmbienteCancella("KELDEBUG");
        EXPECT_EQ(fnDebugAttivo(), c.acceso) << (c.valore ? c.valore : "(unset)");
    }
    // The value has to begin with KEL in capitals; whatever follows is ignored, and KEL further on
    // does not count.
    const Caso interno[] = {{"KEL", true}, {"KELINTERNO", true}, {"kel", false},
                            {"xKEL", false}, {nullptr, false}};
    for (const auto& c : interno) {
        if (c.valore)
            suite::AmbienteImposta("KEL", c.valore);
        else
            suite::AmbienteCancella("KEL");
        EXPECT_EQ(fnModalitaInterna(), c.acceso) << (c.valore ? c.valore : "(unset)");
    }
    // A long value that begins with K but not with KEL stays off.
    suite::AmbienteImposta("KEL", std::string(255, 'K'));
    EXPECT_FALSE(fnModalitaInterna());
}

TEST_F(Impostazioni, IconaDellApplicazioneAttiva) {
    struct Caso {
        const char* app;
        int icona;
    };
    // Names are compared with case: "TSS" gives 509, while "tss" is unknown and falls back to 505,
    // as the empty name does.
    const Caso casi[] = {{"740", 505}, {"CONT_IND", 503}, {"Stu", 503}, {"Pag", 507},
                         {"TSS", 509}, {"tss", 505},      {"", 505}};
    for (const auto& c : casi) {
        SetKelActiveApplication(c.app);
        EXPECT_EQ(fnNumeroIconaApplicazione(), c.icona) << c.app;
    }
    // The loop leaves the empty name active, so this loads the fallback icon, 505.
    EXPECT_FALSE(fnIconaApplicazione().isNull());
}

TEST_F(Impostazioni, AnnoStudioTipoECopia) {
    // Nothing still asks the suite, with an empty key, whose -1 gives 0.
    EXPECT_EQ(fnAnnoStudio(nullptr), 0);
    Dichiarazione d;
    d.NomeFile("740.dic");
    ASSERT_TRUE(d.Apri());
    // The year is filed under the key of the open declaration, which fnAnnoStudio has to ask with
    // to get 2021.
    suite::StatoServizi().anniStudio[d.Chiave()] = 2021;
    EXPECT_EQ(fnAnnoStudio(&d), 2021);
    // Negative answers are turned into 0, this one just like the -1 above.
    suite::StatoServizi().anniStudio[d.Chiave()] = -3;
    EXPECT_EQ(fnAnnoStudio(&d), 0);

    EXPECT_FALSE(fnSoggettoTipoE(nullptr));
    EXPECT_FALSE(fnSoggettoTipoE(&d));  // no declarant open: no general record

    EXPECT_FALSE(fnInCopia());
    suite::StatoServizi().numeroCopia = 2023;
    EXPECT_TRUE(fnInCopia());
    EXPECT_EQ(fnStatoCopia(), 2023);
    EXPECT_FALSE(fnEsistonoModuliAttivi());
}

namespace {

// A container that records the requested name and answers through Param. With no risposta set
// Param stays as the caller passed it, and the caller must then report no declaration.
class ContenitoreSemplice : public ContenitoreNullo {
public:
    bool RunModule(const std::string& sClassName, std::int16_t, Variante& Param) override {
        chiesto = sClassName;
        if (risposta) Param = Variante(risposta);
        return false;  // the Boolean result is not examined
    }
    std::string chiesto;
    std::shared_ptr<OggettoDichiarazione> risposta;
};

}  // namespace

TEST_F(Impostazioni, DichiarazioneDalContenitore) {
    auto c = std::make_shared<ContenitoreSemplice>();
    EXPECT_EQ(fnDichiarazioneDaContenitore(*c), nullptr);
    EXPECT_EQ(c->chiesto, "GET_DICHIARAZIONE");
    Dichiarazione d;
    c->risposta = std::make_shared<OggettoDichiarazione>(&d);
    // The pointer is that of d itself, not of a copy, so d has to outlive its use.
    EXPECT_EQ(fnDichiarazioneDaContenitore(*c), &d);
}

TEST_F(Impostazioni, KillFocusNonToccaLeComboEFermaUnInputNonValido) {
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* combo = new QComboBox(&w);
    combo->setEditable(true);
    auto* numero = new QLineEdit(&w);
    numero->setValidator(new QIntValidator(1, 99, numero));
    l->addWidget(combo);
    l->addWidget(numero);
    w.show();
    // Qt gives keyboard focus only inside the active window; without this focusWidget() could stay
    // null.
    QApplication::setActiveWindow(&w);
    auto fuoco = [](QWidget* x) {
        x->setFocus();
        QApplication::processEvents();
        return QApplication::focusWidget() == x;
    };
    combo->setFocus();
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    // An editable combo may hand the focus to its inner line edit, so either is accepted; the
    // fuoco helper compares with one widget and would not do here.
    ASSERT_TRUE(f == combo || f == combo->lineEdit());
    // An invalid text in the combo is not checked: nothing is sent there.
    combo->lineEdit()->setValidator(new QIntValidator(1, 2, combo));
    // setText does not filter through the validator, so 77 stays in the field although it is
    // outside 1 to 2, and the 0 below comes from skipping combos.
    combo->lineEdit()->setText("77");
    EXPECT_EQ(sbInviaKillFocus(), 0);
    ASSERT_TRUE(fuoco(numero));
    // The field is still empty, which a 1 to 99 validator does not accept as finished input; 12 is
    // in range and gives 0.
    EXPECT_EQ(sbInviaKillFocus(), -1);
    numero->setText("12");
    EXPECT_EQ(sbInviaKillFocus(), 0);
}
