// The panel of received and transferred credits: the codes each kind accepts, the tax code a code
// fills in, the checks, the carry after a save, the layout by model and the lists.
#include "ambiente_modelli.h"
#include "ambiente_ru.h"
#include "registrazioneru.h"
#include "ucrucrediti.h"

using namespace suite::ui;
using namespace kelrd4man3ctl;
using prova_ru::Abilitati;
using prova_ru::Digita;

namespace {

// Exercises the panel of received and transferred credits by typing codes into it, running its
// checks and saves, and reading back the record, the message log and the stored rows. The tests on
// this fixture open quadro RU in the host on a 740 return with a single section, so a save runs
// through the multi-record control; the later ones start bare panels on a 760 return. The panel's
// record is shared with the tests, so typing shows in it at once, while some tests write the
// record directly to skip the controls. Stored elements must be laid before the quadro is opened.
class CreditiOspite : public prova_ru::AmbienteRU {
protected:
    // Hides the base Apri(cf), which ApriRU still calls to open the return when none is open yet.
    // Null means either that the host did not open or that the tab shown holds a panel of another
    // class.
    UC_RU_CreditiRic_Tras* Apri(const char* sezione) {
        if (!ApriRU({sezione})) return nullptr;
        return Sezione<UC_RU_CreditiRic_Tras>();
    }
};

TEST_F(CreditiOspite, AReceivedElementTakesOnlyReceivableCodesAndItsSaveCarriesTheCredit) {
    // The section-I element of the credit the received row goes into.
    ScriviRU('1', 1, 0, {{"RU1CODCRED", "24"}, {"RUCALMAN", "N"}, {"RU1F24P1", "X"}});
    UC_RU_CreditiRic_Tras* p = Apri("740_RU3");
    ASSERT_NE(p, nullptr);
    // This is the panel's live record, not a copy: the same pointer is read after the refusal,
    // after L3 and again after "NEW".
    auto r = p->RecordElemento();
    EXPECT_EQ(r->Field("QRTRSEZ").Testo(), "7");
    EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU3CODCRED"});

    // "30" cannot be received: refused, the other fields stay closed and empty.
    messaggi_->Pulisci();
    Digita(p->KelInput(0), QStringLiteral("30"));
    // The messages were cleared just before typing, so a count of one means this refusal gave
    // exactly one message and nothing else.
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    EXPECT_EQ(messaggi_->Mostrati()[0].testo, "Codice credito non valido");
    EXPECT_EQ(messaggi_->Mostrati()[0].titolo, "Attenzione!!!");
    EXPECT_EQ(p->CodiceCredito(), nullptr);
    EXPECT_EQ(Abilitati(p), std::vector<std::string>{"RU3CODCRED"});

    // L3 fills its own F24 tax code and locks it; a received element gets the nature "1".
    Digita(p->KelInput(0), QStringLiteral("L3"));
    ASSERT_NE(p->CodiceCredito(), nullptr);
    EXPECT_EQ(r->Field("RU3CODTRIBUTO").Testo(), "6935");
    // Input 2 holds the tax code. L3 leaves nothing to choose and so locks it, whereas D1, which
    // has two tax codes, keeps it open in the list test below.
    EXPECT_FALSE(p->KelInput(2)->isEnabled());
    EXPECT_EQ(r->Field("RU3NATCES").Testo(), "1");
    // "CHECKFIELDS" returns true even with two mandatory fields missing, so the verdict has to be
    // read from the log. The comparison takes in the whole log, so an extra message or another
    // order fails too.
    ASSERT_TRUE(p->Execute("CHECKFIELDS", 0));
    EXPECT_EQ(Log(), (std::vector<std::string>{"2|Il campo Importo ricevuto è obbligatorio|RU3IMPRICEVUTO",
                                                "2|Il campo Anno di riferimento è obbligatorio|RU3ANNORIF"}));

    // "24" with its amount and year: the save carries it into the section-I element.
    ASSERT_TRUE(p->Execute("NEW", 0));
    Digita(p->KelInput(0), QStringLiteral("24"));
    EXPECT_EQ(r->Field("RU3CODTRIBUTO").Testo(), "6858");
    Digita(p->KelInput(1), QStringLiteral("2022"));
    Digita(p->KelInput(3), QStringLiteral("300"));
    Fotografa("ru_crediti_ricevuti");
    // The save goes through the multi-record control and not through the panel's own Execute, as
    // the row has to be stored as element 1 of section "7" and then carried. The seeded section-I
    // element had no RU1TUIR, so the 300.00 read below can only come from the received amount.
    ASSERT_TRUE(Mul()->EseguiVerbo("SAVE")) << ::testing::PrintToString(Log()) << ::testing::PrintToString(messaggi_->Testi());
    ASSERT_NE(LeggiRU('7', 1, 2), nullptr);
    EXPECT_EQ(LeggiRU('1', 1, 0)->Field("RU1TUIR").Testo(), "300.00");
}

TEST_F(CreditiOspite, ATransferredElementOfTheIndividualReturnShowsTheFamilyBusinessBox) {
    UC_RU_CreditiRic_Tras* p = Apri("740_RU4");
    ASSERT_NE(p, nullptr);
    // One class serves both sections: captions, column numbers and the visible controls follow the
    // section and the model. On the 740 the nature list is hidden and the family-business check
    // takes part instead.
    EXPECT_EQ(p->Didascalia(p->KelCF1()), QStringLiteral("Codice fiscale soggetto cessionario"));
    EXPECT_EQ(p->Didascalia(p->KelInput(3)), QStringLiteral("Importo ceduto"));
    EXPECT_EQ(p->NumeroColonna(p->KelInput(3)), QStringLiteral("8"));
    EXPECT_EQ(p->NumeroColonna(p->KelInput(1)), QStringLiteral("7"));
    EXPECT_TRUE(p->KelCombo1()->isHidden());
    EXPECT_FALSE(p->KelCheck0()->isHidden());
    EXPECT_EQ(p->Geometria(p->KelInput(1)).left, 225);
    // A code the 740 only transfers is accepted; the family-business box stays closed while quadro
    // 740_CIFP is not compiled.
    Digita(p->KelInput(0), QStringLiteral("24"));
    ASSERT_NE(p->CodiceCredito(), nullptr);
    EXPECT_TRUE(p->KelCF1()->isEnabled());
    EXPECT_FALSE(p->KelCheck0()->isEnabled());
    dich_->ImpostaCompilato("740_CIFP", 1);
    // Handing the panel its own buffer reloads the same element, so the enabling is worked out
    // again with 740_CIFP now marked as compiled.
    p->BufferCorrente(p->BufferCorrente());
    EXPECT_TRUE(p->KelCheck0()->isEnabled());
    Fotografa("ru_crediti_trasferiti");
    // 740_CIF stays out of the deactivation for an element not marked as a family business.
    bool escludi = false;
    p->ClassDisattivazione_ControllaDisattivazione("RU3IMPRICEVUTO", "740_CIF", {}, escludi);
    EXPECT_TRUE(escludi);
    // Reset so that the answer comes from this call alone. The family-business field itself is not
    // excluded even while unmarked; the amount is excluded until that field holds "X".
    escludi = false;
    p->ClassDisattivazione_ControllaDisattivazione("RU3FLIMPCON", "740_CIF", {}, escludi);
    EXPECT_FALSE(escludi);
    p->RecordElemento()->Field("RU3FLIMPCON").SetValue("X");
    p->ClassDisattivazione_ControllaDisattivazione("RU3IMPRICEVUTO", "740_CIF", {}, escludi);
    EXPECT_FALSE(escludi);
}

TEST_F(CreditiOspite, TheChecksOfAnElementHandedOverLeaveTheOneOnScreenAsItIs) {
    UC_RU_CreditiRic_Tras* p = Apri("740_RU3");
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("24"));
    Digita(p->KelInput(3), QStringLiteral("300"));
    auto r = p->RecordElemento();
    // A snapshot of the whole buffer, so the comparison after the checks covers every field of the
    // element on screen, not just the amount.
    const std::string mostrato = r->buffer();
    ASSERT_TRUE(p->Changed());
    // Another stored element of the section, handed over for mode 2.
    Pds pds;
    ASSERT_TRUE(pds.Load("RD4QUARU"));
    auto altro = pds.Record(2);
    altro->setBuffer(mostrato);
    // The amount is the only difference between the two elements. The year is blank in both, so
    // only a message on RU3IMPRICEVUTO proves that the checks looked at the element handed over
    // and not at the one showing 300.
    altro->Field("RU3IMPRICEVUTO").SetValue("");
    p->buffer(altro->buffer());
    ASSERT_TRUE(p->Execute("CHECKFIELDS", 2));
    EXPECT_EQ(r->buffer(), mostrato);
    EXPECT_TRUE(p->Changed());
    EXPECT_EQ(r->Field("RU3IMPRICEVUTO").Testo(), "300.00");
    std::vector<std::string> campi;
    for (const auto& m : host_->Scroller()->Log()->Messaggi()) campi.push_back(m.campo.toStdString());
    EXPECT_NE(std::find(campi.begin(), campi.end(), "RU3IMPRICEVUTO"), campi.end());
}

TEST_F(CreditiOspite, TheCounterpartysTaxCodeTakesBackItsCaseAtEveryLoad) {
    // 24 cannot be ceded (its counterparty's code is locked), 99 can.
    ScriviRU('8', 1, 2, {{"RU3CODCRED", "24"}});
    UC_RU_CreditiRic_Tras* p = Apri("740_RU4");
    ASSERT_NE(p, nullptr);
    // The stored element with code 24 is loaded as the quadro opens and sets case 7000. The "NEW"
    // that follows must bring back 0, or the new element would inherit the rule of the one before
    // it.
    EXPECT_EQ(p->KelCF1()->KelCase(), 7000);
    ASSERT_TRUE(p->Execute("NEW", 0));
    EXPECT_EQ(p->KelCF1()->KelCase(), 0);
}

TEST_F(CreditiOspite, TheListsOfCodesAndOfTaxCodes) {
    UC_RU_CreditiRic_Tras* p = Apri("740_RU4");
    ASSERT_NE(p, nullptr);
    QStringList righe;
    // The script plays the user: it receives the list that would be shown, writes the chosen value
    // and returns true to accept it. The rows are kept by reference for the checks that follow.
    ListaScelta::ImpostaCopione([&](const ListaScelta& l, QString& valore) {
        righe = l.Righe();
        valore = QStringLiteral("D1");
        return true;
    });
    emit p->KelInput(0)->KelAzione(0, QStringLiteral("F5"));
    EXPECT_EQ(p->KelInput(0)->Editor()->text(), QStringLiteral("D1"));
    ASSERT_FALSE(righe.isEmpty());
    for (const QString& r : righe) EXPECT_FALSE(r.startsWith(QStringLiteral("M9|"))) << r.toStdString();
    // M9 typed is accepted all the same.
    Digita(p->KelInput(0), QStringLiteral("M9"));
    EXPECT_NE(p->CodiceCredito(), nullptr);

    // D1 has two F24 tax codes: the list offers both with their descriptions.
    ASSERT_TRUE(p->Execute("NEW", 0));
    Digita(p->KelInput(0), QStringLiteral("D1"));
    EXPECT_TRUE(p->KelInput(2)->isEnabled());
    QString titolo;
    // A second script is needed because the first would answer the tax-code list with "D1".
    ListaScelta::ImpostaCopione([&](const ListaScelta& l, QString& valore) {
        titolo = l.Titolo();
        righe = l.Righe();
        valore = QStringLiteral("6882");
        return true;
    });
    emit p->KelInput(2)->KelAzione(2, QStringLiteral("F5"));
    EXPECT_EQ(titolo, QStringLiteral("Lista codici tributo"));
    // Fatal on a wrong count, since both rows are indexed right after. Each row starts with the
    // code and a bar.
    ASSERT_EQ(righe.size(), 2);
    EXPECT_TRUE(righe[0].startsWith(QStringLiteral("6881|"))) << righe[0].toStdString();
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("6882|"))) << righe[1].toStdString();
    EXPECT_EQ(p->KelInput(2)->Editor()->text(), QStringLiteral("6882"));
}

// These panels have no host around them: the fixture keeps them alive until TearDown, so a pointer
// stays valid while a second panel is made, and both write to the same log.
class CreditiModelli : public prova_ru::AmbienteModelli {};

TEST_F(CreditiModelli, TheCompanyReturnRefusesWhatItCannotTransferAndChecksTheNature) {
    // Extra fields for the general record; ApriModello writes them into its descriptor before the
    // return is opened.
    const std::string g = "CAMPO D6DATM1 6 20 4 8 0\nCAMPO D6DATM2 6 24 4 8 0\n";
    ApriModello("760", "C", g);
    // Transferred: "24" is only transferable by the 740 and 750; "80" may be ceded.
    auto* t = Pannello<UC_RU_CreditiRic_Tras>(ProgIdCreditiRicTrasRU, "RU4");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->KelCombo1()->Lista(), QString::fromUtf8(UC_RU_CreditiRic_Tras::ListaNatura2));
    messaggi_->Pulisci();
    Digita(t->KelInput(0), QStringLiteral("24"));
    EXPECT_EQ(messaggi_->Testi(), std::vector<std::string>{"Codice credito non valido"});
    EXPECT_EQ(t->CodiceCredito(), nullptr);
    ASSERT_TRUE(t->Execute("NEW", 0));
    Digita(t->KelInput(0), QStringLiteral("80"));
    ASSERT_NE(t->CodiceCredito(), nullptr);
    t->RecordElemento()->Field("RU3NATCES").SetValue("1");
    t->Execute("CHECKFIELDS", 0);
    EXPECT_NE(std::find(Log().begin(), Log().end(),
                        "1|Per il codice credito 80 il campo Natura Cessione deve essere compilato col valore \"2\"|RU3NATCES"),
              Log().end())
        << ::testing::PrintToString(Log());

    // Received: the four natures; N9 admits only 3 and 4.
    auto* r = Pannello<UC_RU_CreditiRic_Tras>(ProgIdCreditiRicTrasRU, "RU3");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->KelCombo1()->Lista(), QString::fromUtf8(UC_RU_CreditiRic_Tras::ListaNatura4));
    Digita(r->KelInput(0), QStringLiteral("N9"));
    ASSERT_NE(r->CodiceCredito(), nullptr);
    // A received element starts with nature "1", which is outside the 3 and 4 that N9 admits, so
    // the check below has something to refuse without more typing.
    EXPECT_EQ(r->RecordElemento()->Field("RU3NATCES").Testo(), "1");
    r->Execute("CHECKFIELDS", 0);
    EXPECT_NE(std::find(Log().begin(), Log().end(), "1|Per il codice credito N9 sono ammessi solo i codici 3 e 4 |RU3NATCES"),
              Log().end())
        << ::testing::PrintToString(Log());
}

TEST_F(CreditiModelli, AReferenceYearBeyondTheCodesLastIsCongruentOnlyForANonCalendarPeriod) {
    const std::string g = "CAMPO D6DATM1 6 20 4 8 0\nCAMPO D6DATM2 6 24 4 8 0\n";
    ApriModello("760", "C", g);
    auto* p = Pannello<UC_RU_CreditiRic_Tras>(ProgIdCreditiRicTrasRU, "RU3");
    ASSERT_NE(p, nullptr);
    Digita(p->KelInput(0), QStringLiteral("24"));  // up to the tax year, one more for a non-calendar period
    ASSERT_NE(p->CodiceCredito(), nullptr);
    // The years used below depend on these two catalogue values: the limit is 2022, or 2022 + 1 =
    // 2023 when the period is not the calendar year.
    ASSERT_EQ(p->CodiceCredito()->nAnnoFine, 2022);
    ASSERT_EQ(p->CodiceCredito()->nAnnoNonCoincidente, 1);
    p->RecordElemento()->Field("RU3ANNORIF").SetValue(2023);
    auto Incongruente = [&] {
        // Without this, the message of an earlier run would still be found and the congruent case
        // would fail.
        scroller_->Log()->ClearMessages();
        p->Execute("CHECKFIELDS", 0);
        for (const auto& m : scroller_->Log()->Messaggi())
            if (m.testo.startsWith(QString::fromUtf8("L\u2019anno inserito non è congruente"))) return true;
        return false;
    };
    EXPECT_TRUE(Incongruente());
    // With the period ending on 30 June 2023 the same 2023 is accepted, as the check reads the
    // general record afresh. The extra year stretches only the upper end, so 1999 is still
    // refused.
    dich_->RecordGenerale()->Field("D6DATM2").SetValue("20230630");
    EXPECT_FALSE(Incongruente());
    p->RecordElemento()->Field("RU3ANNORIF").SetValue(1999);
    EXPECT_TRUE(Incongruente());
}

}  // namespace
