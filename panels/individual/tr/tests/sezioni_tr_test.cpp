// The section sub-panels of quadro TR inside the host: TR2 with its checks, its totals in TR3 and
// its list of transparent companies with the names from the register; TR5-TR6; TR11 with its
// state, its deletion refusals and the renumbering of TR12-TR20; TR12-TR20 with its element link.
#include "ambiente_tr.h"
#include "vistamultirec.h"

namespace provatr {

using namespace suite::ui;

class SezioniTR : public AmbienteTR {
protected:
    // Flattens the log to "field:level" in message order, so one comparison checks the fields, the
    // levels, the order and the count.
    std::vector<std::string> Campi(HostQuadro* h) {
        std::vector<std::string> v;
        for (const auto& m : MessaggiLog(h)) v.push_back(m.campo.toStdString() + ":" + std::to_string(m.livello));
        return v;
    }
    // A TR record of the declarant written straight into the archive.
    void Elemento(const std::string& cf, char sezione, int numero, const std::function<void(Record&)>& campi) {
        // The key is set before campi runs, so a caller gives just the fields of its own case.
        // Elements must be written before the quadro is opened if the panel is to load them. A
        // failed assertion inside Scrivi marks the test as failed but returns from Scrivi alone,
        // and the test goes on.
        Scrivi(0, [&](Record& r) {
            r.Field("QQTR").SetValue("A");
            r.Field("QQCOFI").SetValue(cf);
            r.Field("QQTRSEZ").SetValue(std::string(1, sezione));
            r.Field("QUNUQUA").SetValue(numero);
            campi(r);
        });
    }
    // The TR quadro of `cf` opened on tab `frame` (`h` the host, `p` its panel) and its section
    // `indice` of kind S; nullptr when the panel or the section is missing.
    template <class S>
    S* ApriSezione(const std::string& cf, int frame, int indice, HostQuadro*& h, ucPannelloTR*& p) {
        h = ApriTR(cf);
        p = Host(h);
        if (!p) return nullptr;
        // The tab number and the section index are different scales: TR2 is tab 1 and section 0,
        // TR5-TR6 tab 3 and section 1, TR11 tab 4 and section 2, TR12-TR20 tab 5 and section 3.
        // Tab 2 belongs to the panel's own TR3 and TR4 fields.
        MostraFrame(h, frame);
        return Sezione<S>(p, indice);
    }
};

// A TR2 row counts in the totals of TR3 from the moment it is stored, not while it is being typed.
TEST_F(SezioniTR, TR2SoloIlCodiceFiscaleEPoiSalvataEntraInTR3) {
    HostQuadro* h = nullptr;
    ucPannelloTR* p = nullptr;
    auto* s = ApriSezione<ucSezioneTR2>(datitr::CfDichiaranteRN, 1, 0, h, p);
    ASSERT_NE(s, nullptr);
    // With nothing stored, the section opens on an element not yet saved, already numbered 1 and
    // marked with its section letter.
    EXPECT_EQ(s->StatoRecord(), 0);
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 1);
    EXPECT_EQ(s->RecordElemento()->Field("QQTRSEZ").Testo(), "B");
    Digita(Controllo<KelCF>(s, "QTRCODFISCSOC"), QString::fromLatin1(datitr::CfSocietaTrasparente));
    ASSERT_TRUE(s->Execute("CHECKFIELDS", 0));
    auto m = MessaggiLog(h);
    // The tax code alone calls for both the income and the taxation type. The first message is not
    // tied to a field, so its campo is empty.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].testo, QStringLiteral("TR2 - Indicare i redditi ricevuti per trasparenza"));
    EXPECT_EQ(m[0].livello, 2);
    EXPECT_TRUE(m[0].campo.isEmpty());
    EXPECT_EQ(m[1].testo, QStringLiteral("TR2 - Indicare il tipo di tassazione"));
    EXPECT_EQ(m[1].campo, QStringLiteral("QTRTIPO2"));

    Digita(Controllo<KelInput>(s, "QTRPLUSUNI2"), QStringLiteral("700"));
    Digita(Controllo<KelInput>(s, "QTRPLUSSOS2"), QStringLiteral("300"));
    Scegli(Controllo<KelCombo>(s, "QTRTIPO2"), QStringLiteral("1"));
    // Not saved yet: the host's totals do not count it.
    EXPECT_TRUE(p->RecordPannello()->Field("QTRTOTPLUSUNI").IsEmpty());
    Fotografa("tr740_sezione_tr2");
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE"));
    // The save is what makes the host compute again: 700 and 300 arrive from the stored row, with
    // no edit made on the host panel itself.
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSUNI"), 700);
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSSOS1"), 300);
    const std::string riga = LeggiTR(datitr::CfDichiaranteRN, 'B', 1);
    ASSERT_FALSE(riga.empty());
    EXPECT_EQ(Campo(riga, "QTRCODFISCSOC"), datitr::CfSocietaTrasparente);
    // The next row gets number 2.
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    // The new number follows the highest one stored, and the new element has its presets again.
    EXPECT_EQ(s->RecordElemento()->Field("QUNUQUA").Intero(), 2);
    EXPECT_EQ(s->RecordElemento()->Field("QTRDEFINI").Testo(), "S");
}

// NEW must report whether the element could be prepared. A true answer after a failed read would
// leave the user typing into an element without a valid number.
TEST_F(SezioniTR, NewRispondeComeEAndato) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    auto* s = Sezione<ucSezioneTR2>(p, 0);
    ASSERT_NE(s, nullptr);
    s->buffer(s->BufferCorrente());
    EXPECT_TRUE(s->Execute("NEW", 0));
    // An archive that cannot be read: the element is not prepared and NEW says so.
    s->RecordElemento()->fdArchivio(9999);
    // Clears the earlier messages, so the single one counted below comes from the failed NEW.
    messaggi_->Pulisci();
    EXPECT_FALSE(s->Execute("NEW", 0));
    ASSERT_EQ(messaggi_->Testi().size(), 1u);
    EXPECT_EQ(messaggi_->Testi()[0].rfind("LETTURA NEWREC:", 0), 0u) << messaggi_->Testi()[0];
    // Nor can that element be saved over what the archive holds.
    EXPECT_FALSE(s->Execute("SAVECONTINUE", 2));
}

// Each row gives the four inputs and the messages expected from them, as field and level.
TEST_F(SezioniTR, TR2ControlliPerCasi) {
    struct Caso {
        const char *cf, *ricevuti, *rateizzabili, *tipo;
        std::vector<std::string> attesi;
    };
    // 1200 against 1000 breaks the ceiling, while 1000 against 1000 respects it. The type alone is
    // enough to require the tax code, and a row left wholly empty is not checked for missing
    // fields.
    const Caso casi[] = {
        {"", "1000", "1200", "", {"QTRPLUSSOS2:1", "QTRCODFISCSOC:2", "QTRTIPO2:2"}},
        {"02468135799", "1000", "1200", "1", {"QTRPLUSSOS2:1"}},
        {"", "", "", "1", {"QTRCODFISCSOC:2"}},
        {"", "", "", "", {}},
        {"02468135799", "1000", "1000", "2", {}},
    };
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    auto* s = Sezione<ucSezioneTR2>(p, 0);
    ASSERT_NE(s, nullptr);
    // The log is not emptied between the cases. A case that expects no message follows one that
    // logs a message, so the loop also relies on CHECKFIELDS starting from an empty log.
    for (const auto& c : casi) {
        Record& r = *s->RecordElemento();
        r.Field("QTRCODFISCSOC").SetValue(c.cf);
        r.Field("QTRPLUSUNI2").SetValue(c.ricevuti);
        r.Field("QTRPLUSSOS2").SetValue(c.rateizzabili);
        r.Field("QTRTIPO2").SetValue(c.tipo);
        s->Execute("CHECKFIELDS", 0);
        EXPECT_EQ(Campi(h), c.attesi) << c.cf << "/" << c.ricevuti << "/" << c.tipo;
    }
}

// The filler works on fixed positions of the line: it reads the 16 characters of the tax code at
// offset 1 and writes 40 characters of name at offset 2048.
TEST_F(SezioniTR, IlRiempitoreScriveIlNomeDaUnicaOQuarantaSpazi) {
    VistaMultiRec riempitore;
    // The line is filled with a visible character so that a write outside the name area, or a name
    // not padded to 40, shows up in the comparisons.
    std::string linea(2300, 'x');
    linea.replace(1, 16, std::string(datitr::CfSocietaTrasparente) + "     ");
    // This copy is taken after the tax code is put in, so the part before the name must match it
    // exactly.
    const std::string prima = linea;
    riempitore.OnFillLine(linea);
    std::string nome = datitr::NomeSocietaTrasparente;
    nome.resize(40, ' ');
    EXPECT_EQ(linea.substr(2048, 40), nome);
    EXPECT_EQ(linea.substr(0, 2048), prima.substr(0, 2048));
    EXPECT_EQ(linea.substr(2088), prima.substr(2088));
    // The same line is used again and still holds the first name. An unknown tax code must
    // overwrite it with spaces, otherwise the list would show one company's name beside another's
    // code.
    linea.replace(1, 16, "ZZZZZZ00Z00Z000Z");
    riempitore.OnFillLine(linea);
    EXPECT_EQ(linea.substr(2048, 40), std::string(40, ' '));
}

// Checks the list by itself first, then the choice of a row from it into the element shown.
TEST_F(SezioniTR, TR2F4RiportaLaSocietaTrasparente) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteTR);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    MostraFrame(h, 1);
    // The declarant already has a stored TR2 row, so a new element is opened to receive the
    // company.
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    auto* s = Sezione<ucSezioneTR2>(p, 0);
    ASSERT_NE(s, nullptr);
    // The list: the company that names the declarant, with its name from the register.
    {
        ListaVista lista;
        VistaMultiRec riempitore;
        lista.Notifier(&riempitore);
        // The buffer is the search key of the view, with the declarant's tax code at offset 26.
        // The characters set at 0 and 17 are part of that key, and the other positions stay blank.
        std::string buffer(2300, ' ');
        buffer[0] = 'A';
        buffer[17] = '2';
        buffer.replace(26, 16, datitr::CfDichiaranteTR);
        std::string errore;
        const auto righe = lista.Righe("rd6trtn2", buffer, errore);
        // The row count is asserted before the row is read. The name at offset 2048 is there
        // because the filler was attached to the list as its notifier.
        ASSERT_EQ(righe.size(), 1u) << errore;
        EXPECT_EQ(righe[0].substr(1, 11), datitr::CfSocietaTrasparente);
        EXPECT_EQ(righe[0].substr(2048, 19), datitr::NomeSocietaTrasparente);
    }
    // The choice of the first row is prepared before the call, because the list is opened and
    // answered inside it.
    ScegliDallaLista(0);
    s->sbRiportaSocietaTR2();
    EXPECT_EQ(s->RecordElemento()->Field("QTRCODFISCSOC").Testo(), datitr::CfSocietaTrasparente);
    EXPECT_DOUBLE_EQ(s->RecordElemento()->Field("QTRPLUSUNI2").Numero(), 500);
    // The company's record brings the tax code and the amount but not the taxation type, which is
    // left for the user to choose.
    EXPECT_TRUE(s->RecordElemento()->Field("QTRTIPO2").IsEmpty());
}

// Typing 1000 in column 1 and 400 in column 3 gives 600 in column 5, which closes because it is
// now computed.
TEST_F(SezioniTR, TR5LaPlusvalenzaRealizzataETR6) {
    HostQuadro* h = nullptr;
    ucPannelloTR* p = nullptr;
    auto* s = ApriSezione<ucSezioneTR5>(datitr::CfDichiaranteRN, 3, 1, h, p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->RecordElemento()->Field("QQTRSEZ").Testo(), "C");
    EXPECT_TRUE(s->Controllo("QTRPLUSSOS2")->isEnabled());
    Digita(Controllo<KelInput>(s, "QTRPLUSUNI1"), QStringLiteral("1000"));
    Digita(Controllo<KelInput>(s, "QTRPLUSUNI2"), QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(s->RecordElemento()->Field("QTRPLUSSOS2").Numero(), 600);
    EXPECT_FALSE(s->Controllo("QTRPLUSSOS2")->isEnabled());
    Digita(Controllo<KelCF>(s, "QTRCODFISCSOC2"), QStringLiteral("RSSMRA80A01H501U"));
    s->Execute("CHECKFIELDS", 0);
    auto m = MessaggiLog(h);
    // A tax code without its amount breaks the TR6 pairing alone. The TR5 ceilings stay silent, as
    // 400 is within 1000, so one message is expected.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].testo, QString::fromUtf8("TR6 col.2 è obbligatorio"));
    EXPECT_EQ(m[0].campo, QStringLiteral("QTRRATA"));
    EXPECT_EQ(m[0].livello, 2);
    Fotografa("tr740_sezione_tr5_tr6");
    // Column 1 emptied: column 5 opens and keeps its value.
    Digita(Controllo<KelInput>(s, "QTRPLUSUNI1"), QString());
    EXPECT_TRUE(s->Controllo("QTRPLUSSOS2")->isEnabled());
    // sbCalcolaPlusvalenzaTR5 returns before writing when column 1 is empty, which is why the 600
    // survives.
    EXPECT_DOUBLE_EQ(s->RecordElemento()->Field("QTRPLUSSOS2").Numero(), 600);
}

// Follows the link between the two sections: a TR12-TR20 row stores both the number of its TR11
// element (QTRELEM) and the position of that element (QTRMODULO), and a deletion in TR11 must keep
// the two consistent.
TEST_F(SezioniTR, TR11ETR12CollegamentoCancellazioniERinumerazione) {
    // Elements 1, 2 and 3; rows linked to 1 and 3.
    const std::string cf = datitr::CfDichiaranteRN;
    for (int n : {1, 2, 3})
        Elemento(cf, 'D', n, [n](Record& r) {
            r.Field("QTRCODIDENT").SetValue("ID" + std::to_string(n));
            r.Field("QTRDENOMIN").SetValue("SOGGETTO " + std::to_string(n));
        });
    HostQuadro* h = nullptr;
    ucPannelloTR* p = nullptr;
    auto* righe = ApriSezione<ucSezioneTR12>(cf, 5, 3, h, p);
    ASSERT_NE(righe, nullptr);
    EXPECT_TRUE(righe->Controllo("QTRELEM")->isEnabled());
    // The other fields of a row stay closed until an element number has been accepted.
    EXPECT_FALSE(righe->Controllo("QTRDESCRIZIONE")->isEnabled());
    Digita(Controllo<KelInput>(righe, "QTRELEM"), QStringLiteral("1"));
    EXPECT_EQ(righe->RecordElemento()->Field("QTRCODIDENT").Testo(), "ID1");
    EXPECT_EQ(righe->RecordElemento()->Field("QTRMODULO").Intero(), 1);
    EXPECT_TRUE(righe->Controllo("QTRDESCRIZIONE")->isEnabled());
    // An asset value closes the liability input, and the reverse.
    Digita(Controllo<KelInput>(righe, "QTRPLUSUNI1"), QStringLiteral("1000"));
    EXPECT_FALSE(righe->Controllo("QTRPLUSUNI2")->isEnabled());
    // Column one has to be emptied first, since the other input is closed for as long as it holds
    // a value.
    Digita(Controllo<KelInput>(righe, "QTRPLUSUNI1"), QString());
    Digita(Controllo<KelInput>(righe, "QTRPLUSUNI2"), QStringLiteral("50"));
    EXPECT_FALSE(righe->Controllo("QTRPLUSUNI1")->isEnabled());
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE"));
    ASSERT_TRUE(h->EseguiVerbo("NEW"));
    Digita(Controllo<KelInput>(righe, "QTRELEM"), QStringLiteral("3"));
    // Number and position are both 3 here, because no element is missing yet. They part after the
    // deletion below.
    EXPECT_EQ(righe->RecordElemento()->Field("QTRMODULO").Intero(), 3);
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE"));
    Fotografa("tr740_sezione_tr12_tr20");

    // Deleting element 2 lowers the module number of element 3's row only.
    MostraFrame(h, 4);
    // Moving and deleting are done through the section container, which is not the sub-panel that
    // Sezione<T> returns.
    ucRedQuadriMul* tr11 = p->Sezione(2);
    Fotografa("tr740_sezione_tr11");
    // Vai counts from zero, so 1 selects element number 2, the one to which no row refers.
    ASSERT_TRUE(tr11->Vai(1));
    // Deletion asks for confirmation, so the answer has to be queued beforehand.
    messaggi_->Accoda(suite::vbYes);
    ASSERT_TRUE(tr11->Cancella());
    EXPECT_EQ(Campo(LeggiTR(cf, 'E', 1), "QTRMODULO"), "1");
    // The second row pointed at position 3. With element 2 gone, element 3 is the second one, so
    // the position drops to 2 while QTRELEM stays 3: elements keep their numbers.
    EXPECT_EQ(Campo(LeggiTR(cf, 'E', 2), "QTRMODULO"), "2");
    EXPECT_EQ(Campo(LeggiTR(cf, 'E', 2), "QTRELEM"), "3");
    EXPECT_FALSE(LeggiTR(cf, 'D', 3).empty());
    // Deleting element 1 is refused: a row refers to it.
    ASSERT_TRUE(tr11->Vai(0));
    // No answer is queued this time: the refusal comes as a single notice, without the
    // confirmation question.
    const size_t prima = messaggi_->Mostrati().size();
    EXPECT_FALSE(tr11->Cancella());
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 1);
    EXPECT_EQ(messaggi_->Testi().back(),
              "Esistono elementi collegati nella sezione V (righi TR12-TR20), è necessario cancellare tali elementi per "
              "effettuare l'operazione richiesta");
    EXPECT_FALSE(LeggiTR(cf, 'D', 1).empty());
    // The shown element is still the panel's own.
    auto* elementi = Sezione<ucSezioneTR11>(p, 2);
    ASSERT_NE(elementi->RecordElemento(), nullptr);
    // The search for linked rows must not move the panel away from the element on which the
    // deletion was tried.
    EXPECT_EQ(elementi->RecordElemento()->Field("QUNUQUA").Intero(), 1);
    // The whole section neither, while TR12-TR20 stays.
    EXPECT_FALSE(tr11->CancellaSezione(false));
    // Element 1 being still in the archive shows that the refusal came before anything was
    // deleted.
    EXPECT_FALSE(LeggiTR(cf, 'D', 1).empty());
}

TEST_F(SezioniTR, TR12NumeroElementoInesistenteRifiutatoEModuloPerPosizione) {
    const std::string cf = datitr::CfDichiaranteRN;
    // The gap between 2 and 5 separates number from position: element 5 is the third, so its
    // module is 3.
    for (int n : {1, 2, 5}) Elemento(cf, 'D', n, [n](Record& r) { r.Field("QTRCODIDENT").SetValue("E" + std::to_string(n)); });
    HostQuadro* h = nullptr;
    ucPannelloTR* p = nullptr;
    auto* righe = ApriSezione<ucSezioneTR12>(cf, 5, 3, h, p);
    ASSERT_NE(righe, nullptr);
    Digita(Controllo<KelInput>(righe, "QTRELEM"), QStringLiteral("7"));
    // No element has number 7, so the field is emptied instead of keeping a link to nothing.
    EXPECT_TRUE(righe->RecordElemento()->Field("QTRELEM").IsEmpty());
    Digita(Controllo<KelInput>(righe, "QTRELEM"), QStringLiteral("5"));
    EXPECT_EQ(righe->RecordElemento()->Field("QTRELEM").Intero(), 5);
    EXPECT_EQ(righe->RecordElemento()->Field("QTRMODULO").Intero(), 3);
    EXPECT_EQ(righe->RecordElemento()->Field("QTRCODIDENT").Testo(), "E5");
    // The list of the elements picks the second one: module 2.
    ScegliDallaLista(1);
    // The prepared choice is row 1 counting from zero, that is element 2, and it replaces the 5
    // typed before along with its module.
    emit Controllo<KelInput>(righe, "QTRELEM")->KelAzione(0, QStringLiteral("F5"));
    EXPECT_EQ(righe->RecordElemento()->Field("QTRELEM").Intero(), 2);
    EXPECT_EQ(righe->RecordElemento()->Field("QTRMODULO").Intero(), 2);
}

// Without a TR11 element there is nothing to link to, so even the number input is closed.
TEST_F(SezioniTR, TR12SenzaElementiTR11IlNumeroNonSiInserisce) {
    HostQuadro* h = nullptr;
    ucPannelloTR* p = nullptr;
    auto* righe = ApriSezione<ucSezioneTR12>(datitr::CfDichiaranteRN, 5, 3, h, p);
    ASSERT_NE(righe, nullptr);
    EXPECT_FALSE(righe->Controllo("QTRELEM")->isEnabled());
    EXPECT_FALSE(righe->Controllo("QTRDESCRIZIONE")->isEnabled());
    EXPECT_FALSE(righe->Controllo("QTRPLUSUNI1")->isEnabled());
    // The refresh called by name answers true even when it leaves every field closed, as the
    // result tells that it ran and not what it opened.
    EXPECT_TRUE(righe->Execute("sbAttivaDisattivaCampi", 0));
}

// The section is built and closed when the quadro opens, before any element exists. It has to look
// again when its tab is shown.
TEST_F(SezioniTR, TR12SiApreQuandoDiventaLaSezioneMostrataDopoUnElementoTR11) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteRN);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    auto* righe = Sezione<ucSezioneTR12>(p, 3);
    ASSERT_NE(righe, nullptr);
    EXPECT_FALSE(righe->Controllo("QTRELEM")->isEnabled());
    MostraFrame(h, 4);
    auto* elementi = Sezione<ucSezioneTR11>(p, 2);
    Digita(Controllo<KelInput>(elementi, "QTRCODIDENT"), QStringLiteral("ID1"));
    Digita(Controllo<KelInput>(elementi, "QTRDENOMIN"), QStringLiteral("SOGGETTO"));
    Digita(Controllo<KelInput>(elementi, "QTRSTATO"), QStringLiteral("071"));
    ASSERT_TRUE(h->EseguiVerbo("SAVECONTINUE"));
    // Saving the element does not open the row by itself, so the refresh seen below is due to the
    // change of tab.
    EXPECT_FALSE(righe->Controllo("QTRELEM")->isEnabled());
    // The user picks the tab of TR12-TR20.
    const auto& m = h->SchedeMostrate();
    // The tab bar wants a position among the tabs shown, not the tab number, so number 5 is looked
    // up in the list of shown tabs first.
    h->Schede()->setCurrentIndex(static_cast<int>(std::find(m.begin(), m.end(), 5) - m.begin()));
    QApplication::processEvents();
    EXPECT_TRUE(righe->Controllo("QTRELEM")->isEnabled());
}

TEST_F(SezioniTR, TR11StatoInesistenteSvuotaCodiceEDescrizione) {
    HostQuadro* h = nullptr;
    ucPannelloTR* p = nullptr;
    auto* s = ApriSezione<ucSezioneTR11>(datitr::CfDichiaranteRN, 4, 2, h, p);
    ASSERT_NE(s, nullptr);
    // A known code fills in the description, which gives the next step something to clear.
    Digita(Controllo<KelInput>(s, "QTRSTATO"), QStringLiteral("029"));
    EXPECT_EQ(s->RecordElemento()->Field("QTRDESCSTATO").Testo(), "FRANCIA");
    const size_t prima = messaggi_->Mostrati().size();
    Digita(Controllo<KelInput>(s, "QTRSTATO"), QStringLiteral("999"));
    ASSERT_EQ(messaggi_->Mostrati().size(), prima + 1);
    EXPECT_EQ(messaggi_->Testi().back(), "Paese estero inesistente");
    // Code and description are emptied together, so the name of the earlier state cannot stay
    // beside a refused code.
    EXPECT_TRUE(s->RecordElemento()->Field("QTRSTATO").IsEmpty());
    EXPECT_TRUE(s->RecordElemento()->Field("QTRDESCSTATO").IsEmpty());
    // The checks of an element with its code only: col.2 before col.3.
    Digita(Controllo<KelInput>(s, "QTRCODIDENT"), QStringLiteral("X1"));
    s->Execute("CHECKFIELDS", 0);
    // The state refused above now counts as missing, so it is reported along with the name.
    EXPECT_EQ(Campi(h), (std::vector<std::string>{"QTRDENOMIN:2", "QTRSTATO:2"}));
}

// Here the unknown state comes from the archive and not from the keyboard, so the clearing happens
// while the record is loaded.
TEST_F(SezioniTR, TR11UnoStatoUscitoDallaTabellaSiSvuotaSenzaModificare) {
    const std::string cf = datitr::CfDichiaranteRN;
    Elemento(cf, 'D', 1, [](Record& r) {
        r.Field("QTRCODIDENT").SetValue("ID1");
        r.Field("QTRSTATO").SetValue("888");
        r.Field("QTRDESCSTATO").SetValue("VECCHIO");
    });
    HostQuadro* h = ApriTR(cf);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    auto* s = Sezione<ucSezioneTR11>(p, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->StatoRecord(), 1);
    EXPECT_TRUE(s->RecordElemento()->Field("QTRSTATO").IsEmpty());
    EXPECT_TRUE(s->RecordElemento()->Field("QTRDESCSTATO").IsEmpty());
    // Clearing during the load must not mark the element as changed, or opening the quadro would
    // be enough to call for a save.
    EXPECT_FALSE(s->Changed());
    // The message is searched for among all those shown, since its position is not part of what is
    // tested.
    EXPECT_NE(std::find(messaggi_->Testi().begin(), messaggi_->Testi().end(), "Paese estero inesistente"),
              messaggi_->Testi().end());
}

// Opens the demo declarant's stored quadro and counts the elements that each multi-record section
// loads.
TEST_F(SezioniTR, IlQuadroDimostrativoSiApreConLeSueSezioni) {
    HostQuadro* h = ApriTR(datitr::CfDichiaranteTR);
    ucPannelloTR* p = Host(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->StatoRecord(), 1);
    // TR3 from TR1 and the stored TR2 row.
    EXPECT_DOUBLE_EQ(Importo(p, "QTRTOTPLUSUNI"), 1500);
    EXPECT_EQ(p->Sezione(0)->Elementi().size(), 1u);
    EXPECT_EQ(p->Sezione(2)->Elementi().size(), 2u);
    EXPECT_EQ(p->Sezione(3)->Elementi().size(), 1u);
    EXPECT_EQ(h->SchedeMostrate().size(), 6);
    Fotografa("tr740_quadro_dimostrativo");
}

}  // namespace provatr
