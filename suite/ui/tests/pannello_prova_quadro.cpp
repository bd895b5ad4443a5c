#include "pannello_prova_quadro.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <fstream>

#include "base/errore.h"
#include "base/resolver.h"
#include "com/registro.h"
#include "ret/childapp.h"
#include "ret/demo_posa.h"
#include "ret/dizionario.h"
#include "ui/kelcontrolli.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

using namespace suite::ui;

namespace prova_quadro {

namespace {

const char* kDescrittore = R"(DESCRITTORE UIPRQ
VERSIONE 1.0
ARCHIVIO 0 /usr/diz4/uiprq 128
INDICE 0 0 UIPRQV0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1
VISTA UIPRQV1 0 0 3
LAYOUT 0 UIPRQ 0 128
CAMPO QQTR       0   0  1  1 0
CAMPO QQCOFI     0   1 16 16 0
CAMPO QQTRSEZ    0  17  1  1 0
CAMPO QUNUQUA    1  18  2  4 0
CAMPO PRDESCR    0  20 30 30 0
CAMPO PRIMPORTO  5  50  7 13 2
)";

const char* kDizionario = R"([DIZIONARIO]
Chiave = PRV
Descrizione = Dichiarazione di prova
DescrittoreGenerale = rd4anag4
LayoutGenerale = 0
IndiceGenerale = rd4000v0
CampoCodice = D4CODICE

[PROCEDURA PRVQ]
Descrizione = Prova
Attiva = S
Percorso = \usr\diz4\
Record = GENERALE

[QUADRO PRV_MA]
Procedura = PRVQ
DescrizioneBreve = MA
Descrizione = Dati del contribuente
TitoloSezione = Quadro MA@MA1
Descrittore = uiprq
Archivio = 0
Layout = 0
Indice = UIPRQV0
Filtro = 17:A
MacroNumElementi = QUNUQUA

[QUADRO PRV_OS]
Procedura = PRVQ
DescrizioneBreve = OS
Descrizione = Opzioni e sezioni
Gruppo = PRV_OS

[QUADRO PRV_OS1]
Procedura = PRVQ
Padre = PRV_OS
DescrizioneBreve = Sezione I
Descrizione = Elementi della sezione I
Descrittore = uiprq
Archivio = 0
Layout = 0
Indice = UIPRQV0
Filtro = 17:1
Multiplo = S
MacroNumElementi = QUNUQUA

[QUADRO PRV_OS2]
Procedura = PRVQ
Padre = PRV_OS
DescrizioneBreve = Sezione II
Descrizione = Elementi della sezione II
TitoloSezione = Sezione II@(PRV2)
Descrittore = uiprq
Archivio = 0
Layout = 0
Indice = UIPRQV0
Filtro = 17:2
Multiplo = S
MacroNumElementi = QUNUQUA
)";

std::string Maiuscolo(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string TitoloDi(Dichiarazione* d) {
    DescrittoreQuadro* q = d ? d->TrovaQuadro(d->QuadroAttivo()) : nullptr;
    return q ? "Quadro " + q->DescrizioneBreve() + " - " + q->Descrizione() : "Attenzione!";
}

KelInput* NuovoCampo(QFormLayout* f, const QString& etichetta, const std::string& macro) {
    auto* c = new KelInput;
    c->setKelMacro(macro);
    c->setMaximumWidth(macro == "PRIMPORTO" ? 160 : 360);
    f->addRow(etichetta, c);
    return c;
}

// What both record panels edit: the quadro, its descriptor set and record, the record's state
// (-1 none yet, 1 stored) and the controls over it.
struct RecordDiProva {
    DescrittoreQuadro* quadro_ = nullptr;
    Pds pds_;
    std::shared_ptr<Record> rec_;
    int statoRecord_ = -1;
    SectionTitler* titolo_ = nullptr;
    KelInput* descr_ = nullptr;
    KelInput* importo_ = nullptr;

    // The title and the two fields laid in `lay`, over the widget `padre`.
    void Disponi(QVBoxLayout* lay, QWidget* padre) {
        titolo_ = new SectionTitler(padre);
        lay->addWidget(titolo_);
        auto* form = new QFormLayout;
        descr_ = NuovoCampo(form, QStringLiteral("Descrizione"), "PRDESCR");
        importo_ = NuovoCampo(form, QStringLiteral("Importo"), "PRIMPORTO");
        lay->addLayout(form);
        lay->addStretch(1);
    }

    // The controls let go of the record, then the record and its archives.
    void Rilascia() {
        for (KelInput* c : {descr_, importo_}) c->Detach();
        rec_.reset();
        pds_.Chiudi();
    }

    // The record written; a refused write shows "SCRITTURA:" and its code under `titolo`.
    bool Scrivi(const std::string& titolo) {
        if (rec_->Save(1) != 0) {
            suite::MostraMessaggio("SCRITTURA:" + std::to_string(rec_->Iserrno()), suite::Pulsanti::OK,
                                   suite::Icona::Nessuna, titolo);
            return false;
        }
        rec_->setChanged(false);
        return true;
    }
};

// ---- main panel with a record ------------------------------------------------------------------
class ucProvaMan : public PannelloPrincipale, private RecordDiProva {
public:
    ucProvaMan() {
        QWidget* f = AggiungiScheda();
        Disponi(new QVBoxLayout(f), f);
        auto* etichetta = new QLabel(QStringLiteral("Quadro di prova"), picBar());
        etichetta->setStyleSheet(QStringLiteral("color: white; font-weight: bold; padding-left: 6px;"));
        etichetta->move(4, 3);
        for (KelInput* c : {descr_, importo_})
            connect(c, &KelControlloBase::Change, this, [this](int, bool&) { CheckFields(); });
        RegistraMetodo("Boom", [](Argomenti&) -> Variante { throw Errore(5, "Chiamata di routine o argomento non validi"); });
    }
    std::string NomeClasse() const override { return "ucProvaMan"; }

    void InitUSC() override {
        Diario().push_back("ucProvaMan.InitUSC");
        quadro_ = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
        RetAsTab(true);
        QPalette p = picBar()->palette();
        p.setColor(QPalette::Window, QColor(0x2f, 0x5d, 0x8a));
        picBar()->setPalette(p);
        statoRecord_ = -1;
        if (!pds_.Load(quadro_->NomeDescrittore()) || pds_.Handle(0) < 0) {
            suite::MostraMessaggio("Errore nel caricamento del descrittore <" + quadro_->NomeDescrittore() + ".x>",
                                   suite::Pulsanti::OK, suite::Icona::Critico, TitoloDi(Dichiarazione()));
            return;
        }
        rec_ = pds_.Record(0);
        rec_->fdArchivio(pds_.Handle(0));
        rec_->SetKey(quadro_->DefinizioneChiave());
        rec_->SetVista("UIPRQV1");
        rec_->ChangeRecord.Collega([this] {
            statoRecord_ = rec_->State() != 0 ? -1 : ((rec_->Eof() || rec_->Bof()) ? 0 : 1);
            rec_->setChanged(false);
        });
        rec_->WillChangeRecord.Collega([this](bool& Cancel, long) {
            if (statoRecord_ == -1 || !rec_->Changed()) return;
            int r = suite::MostraMessaggio(
                "I dati risultano essere variati. Si desidera effettuare il salvataggio?",
                suite::Pulsanti::SiNoAnnulla, suite::Icona::Domanda, TitoloDi(Dichiarazione()));
            if (r == suite::vbCancel) {
                Cancel = true;
                return;
            }
            if (r == suite::vbYes) Padre()->Execute("SaveContinue");
            rec_->setChanged(false);
        });
        for (KelInput* c : {descr_, importo_}) c->Attach(rec_);
        rec_->Clear();
        rec_->Field("QQTR").SetValue("A");
        rec_->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
        rec_->Field("QQTRSEZ").SetValue("A");
        auto rk = Padre()->reckey();
        rec_->Field("QUNUQUA").SetValue(rk ? rk->Field("QUNUQUA").Intero() : 1);
        int s = rec_->Leggi(true);
        statoRecord_ = s == 0 ? 1 : (s == 1 ? 0 : -1);
        rec_->setChanged(false);
        titolo_->setCaption(QString::fromStdString(quadro_->Descrizione()));
        Padre()->SetFixedPanel(picBar());
        ImpostaTag(fratab(0), QString::fromStdString(quadro_->DescrizioneBreve() + "|" + quadro_->Descrizione() + "|MAN"));
    }
    void GestioneTasti(std::int16_t& KeyCode, std::int16_t) override {
        Diario().push_back("ucProvaMan.GestioneTasti " + std::to_string(KeyCode));
        if (KeyCode == vbKeyReturn && ActiveControl() && RetAsTab()) {
            focusNextChild();
            KeyCode = 0;
        }
    }
    bool Execute(const std::string& sAzione, bool) override {
        const std::string v = Maiuscolo(sAzione);
        Diario().push_back("ucProvaMan.Execute " + v);
        if (v == "SAVE" || v == "SAVECONTINUE") return Registra(v == "SAVE");
        if (v == "NEXT" || v == "PREVIOUS") {
            int s = v == "NEXT" ? rec_->MoveNext() : rec_->MovePrevious();
            return s == 0;
        }
        if (v == "CHECKFIELDS") {
            Log* log = ucScroller()->Log();
            log->ClearMessages();
            log->setActiveSection(Tag(fratab(0)).section(QLatin1Char('|'), 0, 0));
            if (rec_->Field("PRDESCR").IsEmpty())
                log->AddMessaggio(2, QStringLiteral("Descrizione obbligatoria"), QStringLiteral("PRDESCR"));
            if (rec_->Field("PRIMPORTO").Numero() < 0)
                log->AddMessaggio(1, QStringLiteral("Importo negativo"), QStringLiteral("PRIMPORTO"));
            log->SynchMessages();
            return true;
        }
        if (v == "BOOM") throw Errore(5, "Chiamata di routine o argomento non validi");
        return true;
    }
    void TerminaUSC() override {
        Diario().push_back("ucProvaMan.TerminaUSC");
        Rilascia();
    }
    void PreExit(std::int16_t& Cancel, QWidget*) override {
        Diario().push_back("ucProvaMan.PreExit");
        Cancel = 0;
    }
    void SincronizzaAmbiente() override {
        Dichiarazione()->QuadroAttivo(quadro_->Chiave());
        pds_.Attiva();
    }
    bool SomeThingChanged() override { return rec_ && rec_->Changed(); }
    void AggiornaDati() override {
        if (rec_ && Padre()->Stato() == 0) rec_->setChanged(true);
    }

    std::shared_ptr<Record> Registro() const { return rec_; }

private:
    bool Registra(bool chiudi) {
        if (!Scrivi(TitoloDi(Dichiarazione()))) return false;
        statoRecord_ = 1;
        if (chiudi) Padre()->SetFocus();
        return true;
    }
};

// ---- hosting main panel ------------------------------------------------------------------------
class ucProvaOsp : public PannelloPrincipale {
public:
    ucProvaOsp() {
        for (int i = 0; i < 2; ++i) {
            QWidget* f = AggiungiScheda();
            auto* lay = new QVBoxLayout(f);
            lay->setContentsMargins(0, 0, 0, 0);
            mul_[i] = new ucRedQuadriMul(f);
            mul_[i]->chiavequadro(i == 0 ? "PRV_OS1" : "PRV_OS2");
            mul_[i]->dicfilename("PRV");
            lay->addWidget(mul_[i]);
        }
        RegistraMetodo("PanelChanged", [this](Argomenti&) {
            ++panelChanged_;
            Diario().push_back("ucProvaOsp.PanelChanged");
            return Variante();
        });
    }
    std::string NomeClasse() const override { return "ucProvaOsp"; }

    void InitUSC() override {
        Padre()->ChiamaPanelChanged(true);
        Diario().push_back("ucProvaOsp.InitUSC");
        quadro_ = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
        RetAsTab(true);
        QPalette p = picBar()->palette();
        p.setColor(QPalette::Window, QColor(0x2f, 0x5d, 0x8a));
        picBar()->setPalette(p);
        ImpostaTag(fratab(1), QStringLiteral("NOLOAD"));
        try {
            AttachDetach(true);
        } catch (const Errore&) {
            suite::MostraMessaggio("Errore nel caricamento del descrittore <" + quadro_->NomeDescrittore() + ".x>",
                                   suite::Pulsanti::OK, suite::Icona::Critico, TitoloDi(Dichiarazione()));
            return;
        }
        Padre()->SetFixedPanel(picBar());
    }
    void GestioneTasti(std::int16_t&, std::int16_t) override {}
    bool Execute(const std::string& sAzione, bool) override {
        Diario().push_back("ucProvaOsp.Execute " + Maiuscolo(sAzione));
        return true;
    }
    void TerminaUSC() override {
        Diario().push_back("ucProvaOsp.TerminaUSC");
        AttachDetach(false);
    }
    void SincronizzaAmbiente() override { Dichiarazione()->QuadroAttivo(quadro_->Chiave()); }
    bool SomeThingChanged() override { return false; }
    void AggiornaDati() override { Diario().push_back("ucProvaOsp.AggiornaDati"); }

    ucRedQuadriMul* Mul(int i) const { return mul_[i]; }
    int PanelChangedChiamate() const { return panelChanged_; }

private:
    void AttachDetach(bool attacca) {
        // Only section I is used by this return; the second frame stays out.
        ucRedQuadriMul* m = mul_[0];
        if (!attacca) {
            m->Detach();
            return;
        }
        const std::string chiave = quadro_->Gruppo() + m->chiavequadro().substr(m->chiavequadro().size() - 1);
        m->chiavequadro(chiave);
        m->Contenitore(Contenitore());
        m->Dichiarazione(Dichiarazione());
        m->ChildApp(ChildApp());
        m->ucScroller(ucScroller());
        bool nm = NoModifica();
        m->NoModifica(nm);
        DescrittoreQuadro* s = Dichiarazione()->Quadro(chiave);
        ImpostaTag(fratab(0), QString::fromStdString(s->DescrizioneBreve() + "|" + s->Descrizione() + "|MUL"));
        m->Attach();
    }

    DescrittoreQuadro* quadro_ = nullptr;
    ucRedQuadriMul* mul_[2];
    int panelChanged_ = 0;
};

// ---- sub-panel -----------------------------------------------------------------------------------
class ucProvaSez : public SottoPannello, private RecordDiProva {
public:
    ucProvaSez() {
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        Disponi(lay, this);
        for (KelInput* c : {descr_, importo_})
            connect(c, &KelControlloBase::Change, this, [this](int, bool&) {
                Padre()->AggiornaDati();
                Padre()->CheckFields();
            });
        RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
            Variante& m = Argomento(a, 0);
            Cancellazioni().push_back({m[0].Testo(), m[1].Testo(), rec_ != nullptr});
            Diario().push_back("ucProvaSez.DopoCancellazioneConChiave");
            return Variante();
        });
        RegistraMetodo("ControllaCancellazione", [](Argomenti& a) {
            std::string b = Argomento(a, 0).Testo();
            std::string testo = b.size() >= 50 ? b.substr(20, 30) : std::string();
            while (!testo.empty() && testo.back() == ' ') testo.pop_back();
            if (!TestoBloccato().empty() && testo == TestoBloccato()) {
                suite::MostraMessaggio("Elemento collegato: impossibile cancellarlo.", suite::Pulsanti::OK,
                                       suite::Icona::Esclamazione, "Attenzione!");
                return Variante(1);
            }
            return Variante();
        });
    }
    std::string NomeClasse() const override { return "ucProvaSez"; }

    std::string BufferCorrente() override { return rec_ ? rec_->buffer() : std::string(); }
    void BufferCorrente(const std::string& t) override {
        if (rec_) rec_->setBuffer(t);
    }
    void InitUSC() override {
        Diario().push_back("ucProvaSez.InitUSC");
        quadro_ = Dichiarazione()->Quadro(Dichiarazione()->QuadroAttivo());
        if (!pds_.Load(quadro_->NomeDescrittore())) {
            suite::MostraMessaggio("Errore nel caricamento del descrittore <" + quadro_->NomeDescrittore() + ".x>",
                                   suite::Pulsanti::OK, suite::Icona::Critico, TitoloDi(Dichiarazione()));
            return;
        }
        rec_ = pds_.Record(0);
        rec_->SetKey(quadro_->DefinizioneChiave());
        rec_->ChangeRecord.Collega([this] {
            statoRecord_ = rec_->State() != 0 ? -1 : ((rec_->Eof() || rec_->Bof()) ? 0 : 1);
            rec_->setChanged(false);
        });
        ImpostaChiavi();
        for (KelInput* c : {descr_, importo_}) c->Attach(rec_);
        rec_->fdArchivio(pds_.Handle(0));
        pds_.Attiva();
        titolo_->setCaption(QString::fromStdString(quadro_->Descrizione()));
    }
    bool Execute(const std::string& sAzione, std::int16_t TipoAzione) override {
        const std::string v = Maiuscolo(sAzione);
        Diario().push_back("ucProvaSez.Execute " + v + " " + std::to_string(TipoAzione));
        if (v == "NEW") {
            ImpostaChiavi();
            rec_->Field("QUNUQUA").SetValue(0);
            rec_->setChanged(false);
            LeggiElemento();
            return true;
        }
        if (v == "SAVE" || v == "SAVECONTINUE") {
            if (TipoAzione == 0 && !Execute("CHECKFIELDS", 1)) return false;
            return Registra(v == "SAVE");
        }
        if (v == "CHECKFIELDS") {
            Log* log = ucScroller()->Log();
            std::string b = TipoAzione == 2 ? buffer() : rec_->buffer();
            if (TipoAzione != 2) log->ClearMessages();
            auto r = pds_.Record(0);
            r->setBuffer(b);
            log->setKelPadOutput(true);
            if (r->Field("PRDESCR").IsEmpty())
                log->AddMessaggio(2, QStringLiteral("Descrizione dell'elemento mancante"), QStringLiteral("PRDESCR"));
            if (TipoAzione == 0) {
                ucScroller()->InfoPanel()->Refresh();
                return true;
            }
            if (TipoAzione == 1) {
                log->SynchMessages();
                return log->Show();
            }
            return true;
        }
        return true;
    }
    void TerminaUSC() override {
        Diario().push_back("ucProvaSez.TerminaUSC");
        Rilascia();
    }
    void CaricaElemento() override {
        ImpostaChiavi();
        LeggiElemento();
    }
    bool Changed() override { return rec_ && rec_->Changed(); }
    void SincronizzaAmbiente() override {
        Dichiarazione()->QuadroAttivo(quadro_->Chiave());
        pds_.Attiva();
    }
    void AzzeraDati() override {
        rec_->Clear();
        rec_->setChanged(false);
    }

private:
    void ImpostaChiavi() {
        rec_->Clear();
        rec_->Field("QQTR").SetValue("A");
        rec_->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
        for (const char* k : {"QQTRSEZ", "QUNUQUA"}) {
            ::Field& f = rec_->Field(k);
            if (buffer().size() >= static_cast<std::size_t>(f.Start() + f.Length()))
                f.SetRawValue(buffer().substr(static_cast<std::size_t>(f.Start()), static_cast<std::size_t>(f.Length())));
        }
        rec_->setChanged(false);
    }
    void LeggiElemento() {
        int s = rec_->Leggi(true);
        if (s < 0 && rec_->Iserrno() != 141 && rec_->Iserrno() != 142)
            suite::MostraMessaggio("LETTURA NEWREC:" + std::to_string(rec_->Iserrno()));
        if (s == 1) {
            if (rec_->Field("QUNUQUA").Intero() == 0) rec_->Field("QUNUQUA").SetValue(ProssimoModulo());
            statoRecord_ = 0;
        }
        rec_->setChanged(false);
    }
    // The next free module number of the declarant's section.
    int ProssimoModulo() {
        auto r = pds_.Record(0);
        r->fdArchivio(pds_.SecondoHandle(0));
        r->SetKey(quadro_->DefinizioneChiave());
        r->setBuffer(rec_->buffer());
        r->Field("QUNUQUA").SetValue(0);
        const std::string prefisso = rec_->buffer().substr(0, 18);
        int massimo = 0;
        for (int s = r->Requery(); s == 0 && r->buffer().substr(0, 18) == prefisso; s = r->MoveNext())
            massimo = std::max<int>(massimo, static_cast<int>(r->Field("QUNUQUA").Intero()));
        return massimo + 1;
    }
    bool Registra(bool chiudi) {
        if (!Scrivi(TitoloDi(Dichiarazione()))) return false;
        if (chiudi) buffer(rec_->buffer());
        statoRecord_ = 1;
        return true;
    }
};

}  // namespace

std::vector<std::string>& Diario() {
    static std::vector<std::string> d;
    return d;
}
std::vector<ChiamataCancellazione>& Cancellazioni() {
    static std::vector<ChiamataCancellazione> c;
    return c;
}
std::string& TestoBloccato() {
    static std::string t;
    return t;
}

void RegistraPannelliProva() {
    suite::RegistraClasse("KelProvaCtl.ucProvaMan", [] { return std::make_shared<ucProvaMan>(); });
    suite::RegistraClasse("KelProvaCtl.ucProvaOsp", [] { return std::make_shared<ucProvaOsp>(); });
    suite::RegistraClasse("KelProvaCtl.ucProvaSez", [] { return std::make_shared<ucProvaSez>(); });
    RegistraPannelloQuadro("PRV_MA", "KelProvaCtl.ucProvaMan");
    RegistraPannelloQuadro("PRV_OS", "KelProvaCtl.ucProvaOsp");
    RegistraPannelloQuadro("prv_os1", "KelProvaCtl.ucProvaSez");
    RegistraPannelloQuadro("PRV_OS2", "KelProvaCtl.ucProvaSez");
}

void AmbienteQuadro::SetUp() {
    char modello[] = "/tmp/suite_ui_host_XXXXXX";
    ASSERT_NE(mkdtemp(modello), nullptr);
    radice_ = modello;
    std::filesystem::create_directories(radice_ / "descr");
    std::filesystem::create_directories(radice_ / "diz");
    std::ofstream(radice_ / "descr" / "uiprq.x") << kDescrittore;
    std::ofstream(radice_ / "diz" / "prova.dic") << kDizionario;
    suite::ImpostaLivelloSimulazione(0);
    suite::ImpostaRadiceDati(radice_);
    Pds::ImpostaCartellaDescrittori(radice_ / "descr");
    suite::ImpostaCartellaDizionari(radice_ / "diz");
    msg_ = suite::InstallaCopioneMessaggi();
    std::string err;
    ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
    cf_ = suite::DichiarantiDemo().front().codiceFiscale;
    dich_ = std::make_unique<Dichiarazione>();
    dich_->NomeFile("prova.dic");
    ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
    ASSERT_TRUE(dich_->ApriDichiarante(cf_));
    RegistraPannelliProva();
    Diario().clear();
    Cancellazioni().clear();
    TestoBloccato().clear();
    frame_ = std::make_unique<QMainWindow>();
    area_ = new QMdiArea;
    frame_->setCentralWidget(area_);
    frame_->resize(900, 640);
    frame_->show();
    QApplication::setActiveWindow(frame_.get());
}

void AmbienteQuadro::TearDown() {
    for (QMdiSubWindow* w : area_->subWindowList()) delete w;
    frame_.reset();
    dich_.reset();
    suite::InstallaServizioMessaggi(nullptr);
    Pds::ImpostaCartellaDescrittori({});
    suite::ImpostaCartellaDizionari({});
    suite::ImpostaRadiceDati({});
    std::error_code ec;
    std::filesystem::remove_all(radice_, ec);
}

namespace {

// The test quadro's record of the declarant `cf`, section `sezione`, form `modulo`, on the archive
// of `p`: the key set, everything else blank.
std::shared_ptr<Record> RecordConChiave(Pds& p, const std::string& cf, char sezione, int modulo) {
    auto r = p.Record(0);
    r->fdArchivio(p.Handle(0));
    r->Clear();
    suite::ChiaveQuadroDemo(*r, "A", cf, std::string(1, sezione), modulo);
    return r;
}

}  // namespace

void AmbienteQuadro::ScriviRecord(char sezione, int modulo, const std::string& testo, const std::string& importo) {
    Pds p;
    ASSERT_TRUE(p.Load("uiprq")) << p.UltimoErrore();
    auto r = RecordConChiave(p, cf_, sezione, modulo);
    r->Field("PRDESCR").SetValue(testo);
    if (!importo.empty()) r->Field("PRIMPORTO").SetValue(importo);
    ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
}

std::string AmbienteQuadro::LeggiRecord(char sezione, int modulo, std::string* testo) {
    Pds p;
    if (!p.Load("uiprq")) return {};
    auto r = RecordConChiave(p, cf_, sezione, modulo);
    if (r->Leggi(false) != 0) return {};
    if (testo) *testo = r->Field("PRDESCR").Testo();
    return r->buffer();
}

int AmbienteQuadro::ContaRecord(char sezione) {
    int n = 0;
    for (int m = 1; m < 50; ++m)
        if (!LeggiRecord(sezione, m).empty()) ++n;
    return n;
}

KelInput* Campo(QWidget* w, const std::string& macro) {
    for (KelInput* c : w->findChildren<KelInput*>())
        if (c->KelMacro() == macro && c->isVisibleTo(w)) return c;
    for (KelInput* c : w->findChildren<KelInput*>())
        if (c->KelMacro() == macro) return c;
    return nullptr;
}

}  // namespace prova_quadro
