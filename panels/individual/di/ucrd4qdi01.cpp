/*
 * Edits one module of quadro DI of the 740 return: tax code, period and two amounts, with the
 * boxes for printed and definitive. The constructor builds the controls, and Carica later
 * completes their binding to the record of ucPannelloConRecord. A change runs fnDopoModificaDI,
 * which tells of a bad tax code at once and calls CheckFields; the rules themselves are in the
 * static sbControlliDI. Execute handles paging and the numbering of new modules and leaves the
 * other verbs to the base class. The deletion follow-up works on the buffer it is given, even
 * without a loaded record, and ends by releasing the panel.
 */
#include "pannellidi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

#include <cctype>

#include "base/errore.h"
#include "com/registro.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/sottopannello.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/codicitributo.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Plain ASCII upper-casing: bytes outside a to z, such as those of accented letters, stay as they
// are.
std::string Maiuscolo(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// An empty text counts as not numeric. The cast to unsigned char is needed because std::isdigit is
// undefined for negative values, which a plain char can have.
bool Numerico(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

template <class T>
T* Di(const std::map<int, T*>& m, int i) {
    auto it = m.find(i);
    return it == m.end() ? nullptr : it->second;
}

}  // namespace

ucRd4qdi01::ucRd4qdi01() {
    auto* barra = qobject_cast<QHBoxLayout*>(picBar()->layout());
    for (auto [i, macro, testo] : {std::tuple{0, "QRDISTAMP", "Quadro stampato"}, std::tuple{1, "QRDIDEFINI", "Definitivo"}}) {
        auto* c = new suite::ui::KelCheck(picBar());
        c->setIndex(i);
        c->setKelMacro(macro);
        c->setCaption(QString::fromUtf8(testo));
        c->setValoreAttivo(QStringLiteral("S"));
        c->setValoreNonAttivo(QStringLiteral("N"));
        check_[i] = c;
        CollegaControllo(c);
        if (barra) barra->addWidget(c);
    }
    QWidget* f0 = AggiungiScheda();
    auto* l0 = new QVBoxLayout(f0);
    auto* g = new QGridLayout;
    const struct {
        int indice;
        const char *macro, *testo, *colonna;
    } colonne[] = {{0, "QRDICOTRIB", "Cod.Tributo", "1"},
                   {1, "QRDIPERIMP", "d'imposta", "2"},
                   {2, "QRDIDICERRCO", " Errori contabili", "3"},
                   {3, "QRDIMACRE", "Credito", "4"}};
    // Upper half of the caption of column 2: row 0, column 3 stands right over "d'imposta", which
    // the loop puts at 1 * 2 + 1.
    g->addWidget(new QLabel(QStringLiteral("Periodo"), f0), 0, 3);
    // Each input takes two grid columns, its grey number at indice * 2 and the field beside it:
    // Credito, index 3, lands in columns 6 and 7.
    for (const auto& c : colonne) {
        auto* in = new suite::ui::KelInput(f0);
        in->setIndex(c.indice);
        in->setKelMacro(c.macro);
        if (c.indice == 0) in->setKelAzioni(QStringLiteral("F5;Lista per codice tributo;F5;True|"));
        input_[c.indice] = in;
        CollegaControllo(in);
        auto* numero = new QLabel(QString::fromUtf8(c.colonna), f0);
        QPalette p = numero->palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        numero->setPalette(p);
        g->addWidget(numero, 2, c.indice * 2);
        g->addWidget(new QLabel(QString::fromUtf8(c.testo), f0), 1, c.indice * 2 + 1);
        g->addWidget(in, 2, c.indice * 2 + 1);
    }
    l0->addLayout(g);
    l0->addStretch(1);
    RegistraMetodo("CaricaElemento", [this](Argomenti&) {
        CaricaElemento();
        return Variante();
    });
    // The single argument holds two texts: the deleted record's buffer at 0 and the quadro key at
    // 1.
    RegistraMetodo("DopoCancellazioneConChiave", [this](Argomenti& a) {
        Variante& m = Argomento(a, 0);
        DopoCancellazioneConChiave(m[0].Testo(), m[1].Testo());
        return Variante();
    });
}

ucRd4qdi01::~ucRd4qdi01() = default;

KelInput* ucRd4qdi01::KelInput(int i) const { return Di(input_, i); }
KelCheck* ucRd4qdi01::KelCheck(int i) const { return Di(check_, i); }

void ucRd4qdi01::CollegaControllo(KelControlloBase* c) {
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        try {
            // fnDopoModificaDI returns false on every path, so a change is not refused here. An
            // error becomes a message instead of leaving the slot.
            Cancel = fnDopoModificaDI(c->KelMacro());
        } catch (const Errore& e) {
            suite::MostraMessaggio(e.Testo(), suite::Pulsanti::OK, suite::Icona::Critico, gTitoloQuadro);
        }
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int indice, const QString& azione) {
        // Goes on only for F5 on the tax-code input while both the record and the code list are
        // there, that is, between Carica and Rilascia.
        if (indice != 0 || azione != QLatin1String("F5") || c != input_[0] || !m_oRecord || !tributi_) return;
        try {
            std::string codice = m_oRecord->Field("QRDICOTRIB").Testo();
            std::string testo;
            if (tributi_->VistaStatica()->Execute(codice, testo)) m_oRecord->Field("QRDICOTRIB").SetValue(codice);
        } catch (const Errore& e) {
            suite::MostraMessaggio(e.Testo(), suite::Pulsanti::OK, suite::Icona::Critico, gTitoloQuadro);
        }
    });
}

// ---- load -----------------------------------------------------------------------------------------

bool ucRd4qdi01::Carica() {
    anno_ = fnAnnoRiferimento(Dichiarazione());
    try {
        tributi_ = std::dynamic_pointer_cast<cCodiciTributo>(suite::CreaOggetto(ProgIdCodiciTributo));
        // fnDopoModificaDI treats a missing list like an unknown code, so the panel does not load
        // without it.
        if (!tributi_) return false;
        tributi_->SetListaTributi(CodiciTributoDI);
    } catch (...) {
        return false;
    }
    if (!ucPannelloConRecord::Carica()) return false;
    // The two boxes of the fixed bar edit the record as well.
    for (auto& [i, c] : check_) c->Attach(m_oRecord);
    // The modules of the declarant only, in the moves of the host's verbs.
    if (!m_oQuadro->Definizione().vista.empty()) m_oRecord->SetVista(m_oQuadro->Definizione().vista);
    sbAbilitaCampiDI();
    return true;
}

void ucRd4qdi01::ChiaveNuova() {
    // The record kind "A", the tax code and the host's module number (ucPannelloConRecord).
    ucPannelloConRecord::ChiaveNuova();
    std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    if (cf.size() > 16) cf.resize(16);
    m_oRecord->Field("QQCOFI").SetValue(cf);
    m_oRecord->Field("QRDICODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("QRDISTAMP").SetValue("N");
    m_oRecord->Field("QRDIDEFINI").SetValue("S");
    // The presets above are not an edit: left marked as changed, an untouched new module would
    // count as something to save.
    m_oRecord->setChanged(false);
}

void ucRd4qdi01::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
    ImpostaTag(fratab(0), QString::fromStdString(m_oQuadro->TitoloSezione() + "|" + m_oQuadro->Descrizione() + "|MAN"));
}

void ucRd4qdi01::Rilascia() {
    // The boxes were attached in this class's Carica, so they are detached here too, before the
    // base class releases its part.
    for (auto& [i, c] : check_) c->Detach();
    ucPannelloConRecord::Rilascia();
    tributi_.reset();
}

void ucRd4qdi01::CaricaElemento() {
    if (!m_oRecord) return;
    ChiaveNuova();
    LeggiRecord();
}

// ---- rules ----------------------------------------------------------------------------------------

void ucRd4qdi01::sbAbilitaCampiDI() {
    // The printed box can be used on a stored module, state 1; on a new one, state 0, it is
    // disabled.
    if (auto* c = KelCheck(0)) c->setEnabled(statoRecord_ == 1);
}

// Runs after each change of a control. A tax code with a letter, or one missing from the list, is
// told but not refused. An emptied code gives no message here and is left to the checks. Enabling
// and checks are renewed whichever field changed.
bool ucRd4qdi01::fnDopoModificaDI(const std::string& sMacro) {
    if (m_oRecord && Maiuscolo(sMacro) == "QRDICOTRIB" && !m_oRecord->Field("QRDICOTRIB").IsEmpty()) {
        const std::string codice = m_oRecord->Field("QRDICOTRIB").Testo();
        // The code stays in the field: the user is told at once, the checks do not repeat it.
        if (!Numerico(codice) || !tributi_ || !tributi_->EsisteCodiceTributo(codice))
            suite::MostraMessaggio(MessaggioTributoNonValido, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   TitoloTributoNonValido);
    }
    sbAbilitaCampiDI();
    CheckFields();
    return false;
}

// Adds a message for each broken rule and does not stop at the first. Being static and taking the
// year as a parameter, it can run without a panel. The period window follows nAnno, from nAnno - 6
// to nAnno - 2, so 2016 to 2020 for 2022; the years in the tax-code rules are fixed.
void ucRd4qdi01::sbControlliDI(::Record& r, int nAnno, Log& log) {
    const std::string codice = r.Field("QRDICOTRIB").Testo();
    const long long periodo = r.Field("QRDIPERIMP").Intero();
    auto add = [&log](const char* testo, const char* campo) {
        log.AddMessaggio(1, QString::fromUtf8(testo), QString::fromUtf8(campo));
    };
    const std::string primaParte = "Il codice tributo indicato nella col. 1 può essere presente ";
    // The joined text lives until the call has returned, and add turns it into a QString before
    // that.
    auto anni = [&](const char* parte) { add((primaParte + parte).c_str(), "QRDIPERIMP"); };
    if (codice.empty()) add("La compilazione della col. 1 \"Codice tributo\" è obbligatoria.", "QRDICOTRIB");
    if (periodo == 0) add("La compilazione della col. 2 \"Periodo d'imposta\" è obbligatoria.", "QRDIPERIMP");
    if (periodo > 0 && (periodo < nAnno - 6 || periodo > nAnno - 2))
        add("L'anno indicato nella col. 2 \"Periodo d'imposta\" non è valido.", "QRDIPERIMP");
    // This rule names the excluded years: 1811 with 2015 gets the window message alone. The rules
    // below name the allowed years instead, so 1127 with 2015 gets two messages.
    if ((codice == "1811" || codice == "1813") && (periodo == 2016 || periodo == 2017))
        anni("solo per gli anni \"2018\" o \"2019\" o \"2020\".");
    if (codice == "1127" && periodo != 0 && periodo != 2017 && periodo != 2019 && periodo != 2020)
        anni("solo per gli anni \"2017\" o \"2019\" o \"2020\".");
    if (codice == "1856" && periodo != 0 && periodo != 2019 && periodo != 2020)
        anni("solo per gli anni \"2019\" o \"2020\".");
    if ((codice == "1857" || codice == "1858" || codice == "1859") && periodo != 0 && periodo != 2020)
        anni("solo per l'anno \"2020\".");
    if (r.Field("QRDIDICERRCO").IsEmpty() && r.Field("QRDIMACRE").IsEmpty())
        add("La compilazione di almeno una tra la col.3 \"Errori contabili\" o la col.4 \"Credito\" è obbligatoria.",
            "QRDIDICERRCO");
    if (codice == "2728")
        add("Si ricorda che, in base alla risoluzione n. 76 del 22/06/2017, a decorrere dal 20/07/2017, il codice "
            "tributo 2728, non potrà più essere utilizzato per esporre importi a credito.",
            "QRDICOTRIB");
}

// ---- verbs ----------------------------------------------------------------------------------------

bool ucRd4qdi01::Sposta(const std::string& v) {
    if (!m_oRecord) return false;
    if (v == "NEXT") m_oRecord->MoveNext();
    else if (v == "PREVIOUS") m_oRecord->MovePrevious();
    else if (v == "FIRST") m_oRecord->MoveFirst();
    else m_oRecord->MoveLast();
    const bool letto = m_oRecord->State() == 0;
    sbAbilitaCampiDI();
    return letto;
}

// Finds the declarant's highest module number and adds one. It opens the archive on its own and
// walks it with a small record of the key fields, so the panel's record and position stay
// untouched. With no module stored, or no archive to open, the answer is 1.
int ucRd4qdi01::fnProssimoNumeroModuloDI() {
    FileIsam file;
    int numero = 1;
    if (!file.Open(ArchivioDI, 1, 1) || file.Handle() < 0) return numero;
    auto r = std::make_shared<::Record>();
    r->Fields().Add("QQTR", 0, 0, 1, 1, 0);
    r->Fields().Add("QQCOFI", 0, 1, 16, 16, 0);
    r->Fields().Add("QDINUQUA", 1, 17, 2, 4, 0);
    r->Attach(file);
    r->SetKey("RD4QDIV1");
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    // Number 0 comes before module 1, so Requery starts at the declarant's first module.
    r->Field("QDINUQUA").SetValue(0);
    const std::string chiave = r->buffer().substr(0, 17);
    // The declarant's modules follow one another in key order: the last of them holds the
    // highest number.
    if (r->Requery() == 0 && r->buffer().compare(0, 17, chiave) == 0) {
        long long ultimo = 0;
        // With modules 1 and 3 stored, ultimo goes from 1 to 3; MoveNext then fails or reaches a
        // key with another 17-character prefix, and the result is 4.
        do {
            ultimo = r->Field("QDINUQUA").Intero();
        } while (r->MoveNext() == 0 && r->buffer().compare(0, 17, chiave) == 0);
        numero = static_cast<int>(ultimo + 1);
    }
    file.Close();
    return numero;
}

bool ucRd4qdi01::Execute(const std::string& sAzione, bool bManaged) {
    const std::string v = Maiuscolo(sAzione);
    if (v == "NEXT" || v == "PREVIOUS" || v == "FIRST" || v == "LAST") return Sposta(v);
    if (v == "NEW") {
        if (!m_oRecord) return true;
        const int n = fnProssimoNumeroModuloDI();
        auto rk = Padre() ? Padre()->reckey() : nullptr;
        // The number must be in the host's key before ChiaveNuova runs, as that call takes it from
        // there.
        if (rk && rk->Fields().Trova("QDINUQUA")) rk->Field("QDINUQUA").SetValue(n);
        ChiaveNuova();
        // Without a key record the number goes straight into the new element.
        if (!rk || !rk->Fields().Trova("QDINUQUA")) m_oRecord->Field("QDINUQUA").SetValue(n);
        statoRecord_ = 0;
        sbAbilitaCampiDI();
        m_oRecord->setChanged(false);
        return true;
    }
    return ucPannelloConRecord::Execute(sAzione, bManaged);
}

// ---- deletion -------------------------------------------------------------------------------------

void ucRd4qdi01::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    if (!Dichiarazione()) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    DescrittoreQuadro* q = Dichiarazione()->Quadro(sChiave);
    auto pds = std::make_unique<Pds>();
    // A loaded panel lends its record; otherwise one is made from the quadro's descriptor. Either
    // way it is then filled with the deleted record's buffer, so the invalidation runs on the
    // deleted data.
    std::shared_ptr<::Record> r = m_oRecord;
    if (!r && pds->Load(q->NomeDescrittore())) r = pds->Record(q->LayoutPrimoRecord());
    if (r) {
        r->setBuffer(sBuffer);
        SetClasseDisattivazione(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
        if (m_oDisattivazione) {
            m_oDisattivazione->SetVario();
            m_oDisattivazione->Disattiva(true);
        }
    }
    // When the panel's own record was used, pds has not been loaded so far and is loaded here.
    if (pds->Caricato() || pds->Load(q->NomeDescrittore())) {
        if (pds->Handle(0) >= 0) {
            auto pulito = pds->Record(q->LayoutPrimoRecord());
            pulito->Clear();
            pds->Attiva();
        }
    }
    // The panel needs a new InitUSC before it shows an element again.
    Rilascia();
}

// Two links are made: the ProgID to the class, with a new panel for each request, and the quadro
// key "740_DI" to the ProgID.
void RegistraPannelliDI() {
    suite::RegistraClasse(ProgIdDI, [] { return std::make_shared<ucRd4qdi01>(); });
    suite::ui::RegistraPannelloQuadro("740_DI", ProgIdDI);
}

}  // namespace PANNELLI_NS
