// The excess-credits panel: the year first and the RU515 guard, the code by the year of
// formation, captions and totals by year, the residual, the checks with the years a non-calendar
// period adds.
#include "ambiente_modelli.h"
#include "ambiente_ru.h"
#include "registrazioneru.h"
#include "ucrucrediti.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using prova_ru::Digita;
using prova_ru::Scegli;

namespace {

// Drives the excess-credits panel as a user would, in the order it imposes: the year of formation,
// then the credit code, then the amounts. The year decides which codes are accepted, the captions,
// the help numbers and which elements the totals add up. Elements needed beforehand are stored
// with Eccedenza before Apri5 opens the section, and the checks are run with CHECKFIELDS and read
// from the log.
class EccedenzeOspite : public prova_ru::AmbienteRU {
protected:
    UC_RU_Eccedenze* Apri5() {
        // Gives null when the section does not open, so each test asserts the pointer before using
        // it.
        if (!ApriRU({"740_RU5"})) return nullptr;
        return Sezione<UC_RU_Eccedenze>();
    }
    static std::vector<std::string> Abilitati(UC_RU_Eccedenze* p) {
        // The qualified name is needed, since inside the class the plain one would find this
        // method again. Sorting makes the comparisons independent of the order of the controls in
        // the panel.
        std::vector<std::string> v = prova_ru::Abilitati(p);
        std::sort(v.begin(), v.end());
        return v;
    }
    void Eccedenza(int modulo, int anno, const char* codice, const char* importo) {
        ScriviRU('E', modulo, 2, {{"RU3ANNOECC", std::to_string(anno)}, {"RU3CODCRED", codice}, {"RU3IMPRICEVUTO", importo}});
    }
};

TEST_F(EccedenzeOspite, TheYearComesFirstAndTheTaxYearNeedsRowRU515) {
    UC_RU_Eccedenze* p = Apri5();
    ASSERT_NE(p, nullptr);
    auto r = p->RecordElemento();
    EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU3ANNOECC"});
    EXPECT_EQ(p->KelCombo1()->Combo()->count(), 1 + (2022 - 2008 + 1));  // the blank line and 2008-2022

    // The tax year while row RU515 is empty: refused.
    messaggi_->Pulisci();
    Scegli(p->KelCombo1(), QStringLiteral("2022"));
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo,
              "Non è possibile inserire elementi aventi anno di formazione eccedenza impostati col valore 2022 in quanto "
              "il rigo RU515 non risulta compilato.");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_EQ(messaggi_->Mostrati()[0].icona, suite::Icona::Esclamazione);
    // The refused year is erased, and the code stays closed because it depends on a valid year.
    EXPECT_TRUE(r->Field("RU3ANNOECC").IsEmpty());
    EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU3ANNOECC"});

    // With RU515 filled it is taken; the excess total shows it; the year locks.
    oRecordQuadroRU->Field("RU6ANNOPRECECC").SetValue(500.0);
    Scegli(p->KelCombo1(), QStringLiteral("2022"));
    EXPECT_EQ(r->Field("RU3ANNOECC").Intero(), 2022);
    EXPECT_EQ(r->Field("RU3TOTALE2").Testo(), "500.00");
    EXPECT_EQ(p->Label2()->text(), QStringLiteral("Totale eccedenze 2022"));
    EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU3CODCRED"});
    // A code of that year: everything opens but the year, the single tax code and the use of the tax year.
    Digita(p->KelInput(0), QStringLiteral("24"));
    ASSERT_NE(p->CodiceCredito(), nullptr);
    // The tax code follows from the credit code: this one has just one, so it is filled in and its
    // input stays closed.
    EXPECT_EQ(r->Field("RU3CODTRIBUTO").Testo(), "6858");
    EXPECT_EQ(Abilitati(p), (std::vector<std::string>{"RU3ANNORIF", "RU3CODCRED", "RU3IMPRICEVUTO"}));
    EXPECT_EQ(p->Didascalia(p->KelInput(4)), QStringLiteral("Credito utilizzato nel 2022"));
    EXPECT_EQ(p->Didascalia(p->KelDisplay(2)), QStringLiteral("Residui al 31/12/2022"));
    Digita(p->KelInput(1), QStringLiteral("2022"));
    Digita(p->KelInput(3), QStringLiteral("700"));
    // The total already includes the 700 just typed, although the element is saved only further
    // down.
    EXPECT_EQ(r->Field("RU3TOTALE1").Testo(), "700.00");
    Fotografa("ru_eccedenze");
    ASSERT_TRUE(Mul()->EseguiVerbo("SAVE")) << ::testing::PrintToString(Log());
    EXPECT_NE(LeggiRU('E', 1, 2), nullptr);
}

TEST_F(EccedenzeOspite, CaptionsTotalsAndHelpFollowTheYearOfFormation) {
    // The amounts are chosen so that each sum shows which rows went into it: 100 + 40 for the two
    // old years, 7 + 3 for 2021, where the two codes differ because the total goes by year and not
    // by code.
    Eccedenza(1, 2015, "24", "100");
    Eccedenza(2, 2010, "24", "40");
    Eccedenza(3, 2021, "24", "7");
    Eccedenza(4, 2021, "05", "3");
    UC_RU_Eccedenze* p = Apri5();
    ASSERT_NE(p, nullptr);
    auto r = p->RecordElemento();
    // 2015: an old year, the residual at the end of the previous year; all the old years summed.
    ASSERT_EQ(r->Field("RU3ANNOECC").Intero(), 2015);
    EXPECT_EQ(p->Label2()->text(), QStringLiteral("Totale eccedenze da 2008 a 2020"));
    EXPECT_EQ(p->Didascalia(p->KelInput(3)), QStringLiteral("Residuo al 31/12/2021"));
    EXPECT_EQ(p->KelInput(3)->KelHelp(), QStringLiteral("0"));
    EXPECT_EQ(p->KelInput(4)->KelHelp(), QStringLiteral("12"));
    EXPECT_EQ(r->Field("RU3TOTALE1").Testo(), "140.00");
    // 2021: the year before the tax year, its own rows only.
    ASSERT_TRUE(Mul()->Vai(2));
    EXPECT_EQ(p->Label2()->text(), QStringLiteral("Totale eccedenze 2021"));
    EXPECT_EQ(p->Didascalia(p->KelInput(3)), QStringLiteral("Ammontare eccedente"));
    EXPECT_EQ(p->KelInput(3)->KelHelp(), QStringLiteral("13"));
    EXPECT_EQ(p->KelInput(4)->KelHelp(), QStringLiteral("15"));
    EXPECT_EQ(r->Field("RU3TOTALE1").Testo(), "10.00");
    // The residual of a year other than the tax year, never below 0.
    Digita(p->KelInput(3), QStringLiteral("1000"));
    // 1000 - 1200 would be -200 and is shown as 0.00; with 300 used the residual is 700.00.
    Digita(p->KelInput(4), QStringLiteral("1200"));
    EXPECT_EQ(r->Field("RU3CREDRES").Testo(), "0.00");
    Digita(p->KelInput(4), QStringLiteral("300"));
    EXPECT_EQ(r->Field("RU3CREDRES").Testo(), "700.00");
    // The typed 1000 takes the place of the stored 7, and with the 3 of the other element gives
    // 1003. The amount used does not lower this total.
    EXPECT_EQ(r->Field("RU3TOTALE1").Testo(), "1003.00");
}

TEST_F(EccedenzeOspite, ACodeOutsideItsExcessYearsIsRefusedAndLeftOutOfTheList) {
    UC_RU_Eccedenze* p = Apri5();
    ASSERT_NE(p, nullptr);
    Scegli(p->KelCombo1(), QStringLiteral("2011"));
    ASSERT_EQ(p->RecordElemento()->Field("RU3ANNOECC").Intero(), 2011);
    QStringList righe;
    // The script stands in for the user in the choice list: it keeps the rows on offer and returns
    // false, so nothing is chosen.
    ListaScelta::ImpostaCopione([&](const ListaScelta& l, QString&) {
        righe = l.Righe();
        return false;
    });
    emit p->KelInput(0)->KelAzione(0, QStringLiteral("F5"));
    // A list closed without a choice must leave the code untouched.
    EXPECT_TRUE(p->KelInput(0)->Editor()->text().isEmpty());
    for (const QString& r : righe) {
        EXPECT_FALSE(r.startsWith(QStringLiteral("30|"))) << r.toStdString();  // an excluded pair
        // Each row is the code and its description separated by a bar; the first part leads back
        // to the catalogue row, whose span of excess years has to include 2011.
        auto k = fnRigaCatalogoRU(r.section('|', 0, 0).toStdString());
        ASSERT_NE(k, nullptr);
        EXPECT_LE(k->nAnnoInizioEccedenza, 2011);
        EXPECT_GE(k->nAnnoFineEccedenza, 2011);
    }
    // Also makes sure that the list had rows, since the loop above would pass on an empty one.
    EXPECT_TRUE(righe.contains(QStringLiteral("24|") + QString::fromStdString(fnRigaCatalogoRU("24")->sDescrizioneCredito)));
    for (const char* codice : {"30", "A6"}) {
        messaggi_->Pulisci();
        // Typing a code gets round the list, so the same restriction must hold here, and a refused
        // code leaves neither text nor a current credit behind.
        Digita(p->KelInput(0), QString::fromLatin1(codice));
        EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Codice credito non valido"}) << codice;
        EXPECT_EQ(p->CodiceCredito(), nullptr) << codice;
        EXPECT_TRUE(p->RecordElemento()->Field("RU3CODCRED").IsEmpty()) << codice;
    }
}

TEST_F(EccedenzeOspite, TheChecksOfAnExcessElement) {
    UC_RU_Eccedenze* p = Apri5();
    ASSERT_NE(p, nullptr);
    p->Execute("CHECKFIELDS", 0);
    // With nothing filled in, the missing code is the one thing reported; the amount and the
    // reference year come up once year and code are there.
    EXPECT_EQ(Log(), std::vector<std::string>{"2|Il campo Codice credito è obbligatorio|RU3CODCRED"});
    Scegli(p->KelCombo1(), QStringLiteral("2015"));
    Digita(p->KelInput(0), QStringLiteral("24"));
    p->Execute("CHECKFIELDS", 0);
    // The message names the field by its current caption, which for 2015 is the residual at the
    // end of the previous year. An empty reference year is reported twice, as missing and as not
    // matching the code.
    EXPECT_EQ(Log(), (std::vector<std::string>{"2|Il campo Residuo al 31/12/2021 è obbligatorio|RU3IMPRICEVUTO",
                                                "2|Il campo Anno di riferimento è obbligatorio|RU3ANNORIF",
                                                "1|L\u2019anno inserito non è congruente con il codice credito|RU3ANNORIF"}));
    // 2016 is later than the year of formation, 2015, so the mismatch remains; 2015 itself is
    // accepted.
    Digita(p->KelInput(1), QStringLiteral("2016"));
    Digita(p->KelInput(3), QStringLiteral("10"));
    p->Execute("CHECKFIELDS", 0);
    EXPECT_EQ(Log(), std::vector<std::string>{"1|L\u2019anno inserito non è congruente con il codice credito|RU3ANNORIF"});
    Digita(p->KelInput(1), QStringLiteral("2015"));
    EXPECT_TRUE(p->Execute("CHECKFIELDS", 1));
}

class EccedenzeModelli : public prova_ru::AmbienteModelli {};

TEST_F(EccedenzeModelli, ANonCalendarPeriodWidensTheYearsWithoutTouchingTheCatalogue) {
    // The text adds to the model the two period dates that the check reads; the second one is set
    // further down to make the period end in another year.
    ApriModello("760", "C", "CAMPO D6DATM1 6 20 4 8 0\nCAMPO D6DATM2 6 24 4 8 0\n");
    auto* p = Pannello<UC_RU_Eccedenze>(ProgIdEccedenzeRU, "RU5");
    ASSERT_NE(p, nullptr);
    auto k = fnRigaCatalogoRU("02");
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->nAnnoNonCoincidente, 0);
    // The extra year depends on the year of formation as well as on the code: for 02 it is granted
    // for 2013 and no longer for 2014.
    EXPECT_EQ(UC_RU_Eccedenze::fnAnniNonCoincidenti(*k, 2013), 1);
    EXPECT_EQ(UC_RU_Eccedenze::fnAnniNonCoincidenti(*k, 2014), 0);
    auto r = p->RecordElemento();
    // The values go straight into the record, without the reactions of the panel. The first pair
    // is spelt out because the type of the list is deduced from it.
    for (auto [campo, valore] : {std::pair{"RU3ANNOECC", "2013"}, {"RU3CODCRED", "02"}, {"RU3CODTRIBUTO", "6604"},
                                  {"RU3IMPRICEVUTO", "10"}, {"RU3ANNORIF", "2014"}})
        r->Field(campo).SetValue(valore);
    auto Messaggi = [&] {
        p->Execute("CHECKFIELDS", 0);
        return Log();
    };
    const std::string incongruente = "1|L\u2019anno inserito non è congruente con il codice credito|RU3ANNORIF";
    // A calendar period: 2014 is beyond the year of formation.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{incongruente});
    // A period ending in 2023: one year more.
    dich_->RecordGenerale()->Field("D6DATM2").SetValue("20230630");
    EXPECT_TRUE(Messaggi().empty());
    r->Field("RU3ANNORIF").SetValue(2015);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{incongruente});
    // The catalogue row is shared, so the extra year has to be worked out for each check and not
    // stored in it, or it would widen the years of later returns too.
    EXPECT_EQ(k->nAnnoNonCoincidente, 0);
}

}  // namespace
