/*
 * Builds and drives the DI panel from a ParametriDI table, so one class serves several models. The
 * constructor creates the controls and ties them to common handlers; Carica attaches them to the
 * record, and Rilascia undoes that. The user's edits go through fnDopoModificaDI and the function
 * keys through AzioneTributo or ListaAnagrafica, while the host's verbs enter by Execute, which
 * pages, numbers a new module or hands over to the base class. Record, tax-code list and
 * statoRecord_ are the state these paths share, and several methods must cope with a record or
 * list that is not loaded.
 */
#include "pannello_di.h"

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
#include "panels/common/supporto/testo.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/codicitributo.h"
#include "ui/frontiera.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// An empty string is not numeric, so a blank never passes for a code.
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

// p_ is a reference to the caller's table, not a copy, so the table must live as long as the
// panel.
ucPannelloDI::ucPannelloDI(const ParametriDI& parametri) : p_(parametri) {
    auto* barra = qobject_cast<QHBoxLayout*>(picBar()->layout());
    for (auto [i, macro, testo] : {std::tuple{0, "QRDISTAMP", "Quadro stampato"}, std::tuple{1, "QRDIDEFINI", "Definitivo"}}) {
        // The qualified name is required here and for the inputs below: inside the class, the
        // plain name finds the member function KelCheck instead of the type.
        auto* c = new suite::ui::KelCheck(picBar());
        c->setIndex(i);
        c->setKelMacro(macro);
        c->setCaption(QString::fromUtf8(testo));
        c->setValoreAttivo(QStringLiteral("S"));
        c->setValoreNonAttivo(QStringLiteral("N"));
        c->setKelHelp(QString::fromLatin1(i == 0 ? p_.aiutoStampato : p_.aiutoDefinitivo));
        // The index is also the key in check_, and sbAbilitaCampiDI counts on 0 being the
        // QRDISTAMP box.
        check_[i] = c;
        CollegaControllo(c);
        if (barra) barra->addWidget(c);
    }
    QWidget* f0 = AggiungiScheda();
    auto* l0 = new QVBoxLayout(f0);
    auto* g = new QGridLayout;
    auto numeroGrigio = [f0](const char* testo) {
        auto* numero = new QLabel(QString::fromUtf8(testo), f0);
        QPalette p = numero->palette();
        p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        numero->setPalette(p);
        return numero;
    };
    // Column 1 of the 750, the subject's tax code, before the inputs.
    int primo = 0;
    // cf_ stays null in the models without this column, and the inputs then start at grid column
    // 0.
    if (p_.colonnaCF) {
        cf_ = new suite::ui::KelCF(f0);
        cf_->setKelMacro("QRDICOFISO");
        cf_->setProperty("cftipo", 1);
        cf_->setKelAzioni(QStringLiteral("ListAnagCom;Lista Anagrafica Comune;F5;True|"));
        cf_->setKelHelp(QString::fromLatin1(p_.aiutoCF));
        CollegaControllo(cf_);
        g->addWidget(numeroGrigio(p_.colonnaCF), 2, 0);
        g->addWidget(new QLabel(QStringLiteral("Codice fiscale"), f0), 1, 1);
        g->addWidget(cf_, 2, 1);
        primo = 2;
    }
    for (const auto& c : p_.colonne) {
        auto* in = new suite::ui::KelInput(f0);
        in->setIndex(c.indice);
        in->setKelMacro(c.macro);
        if (c.aiuto) in->setKelHelp(QString::fromLatin1(c.aiuto));
        // Index 0 is by convention the tax-code input: it alone gets the function-key actions, and
        // the handler in CollegaControllo recognises it by the same index.
        if (c.indice == 0) in->setKelAzioni(QString::fromUtf8(p_.azioniTributo));
        input_[c.indice] = in;
        CollegaControllo(in);
        // Each input takes two grid columns, the grey number and then the field. Index 1 lands in
        // columns 2 and 3, or in 4 and 5 when the subject's tax code comes first.
        const int x = primo + c.indice * 2;
        if (std::string(c.macro) == "QRDIPERIMP") g->addWidget(new QLabel(QStringLiteral("Periodo"), f0), 0, x + 1);
        g->addWidget(numeroGrigio(c.colonna), 2, x);
        g->addWidget(new QLabel(QString::fromUtf8(c.testo), f0), 1, x + 1);
        g->addWidget(in, 2, x + 1);
    }
    l0->addLayout(g);
    l0->addStretch(1);
    // The host reaches these two operations through registered callbacks, not through Execute.
    RegistraSenzaArgomenti("CaricaElemento", [this] { CaricaElemento(); });
    RegistraCancellazioneConChiave(
        [this](const std::string& buffer, const std::string& chiave) { DopoCancellazioneConChiave(buffer, chiave); });
}

ucPannelloDI::~ucPannelloDI() = default;

// An index the model does not have gives nullptr, so callers have to test the result.
KelInput* ucPannelloDI::KelInput(int i) const { return Di(input_, i); }
KelCheck* ucPannelloDI::KelCheck(int i) const { return Di(check_, i); }

void ucPannelloDI::CollegaControllo(KelControlloBase* c) {
    connect(c, &KelControlloBase::GotFocus, this, [this, c](int) {
        sbGestioneFocusHelp(ucScroller(), c, m_oHelp ? m_oHelp->TestoHelp() : QString(), 0);
    });
    // fnDopoModificaDI returns false on all its paths, so a change is accepted even after a
    // warning.
    connect(c, &KelControlloBase::Change, this, [this, c](int, bool& Cancel) {
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            Cancel = fnDopoModificaDI(c->KelMacro());
        });
    });
    connect(c, &KelControlloBase::KelAzione, this, [this, c](int indice, const QString& azione) {
        // Where the model has no such column cf_ is null and this test fails for every control, as
        // c is a real one.
        if (c == cf_ && m_oRecord && (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom"))) {
            ListaAnagrafica();
            return;
        }
        if (indice != 0 || c != input_[0] || !m_oRecord) return;
        suite::ui::FrontieraErrori(gTitoloQuadro, [&] {
            AzioneTributo(azione);
        });
    });
}

// The registry list of column 1 on view "unianav2": the chosen tax code goes into the field.
void ucPannelloDI::ListaAnagrafica() {
    // One buffer serves both ways: its first 16 characters hand the current code to the list and
    // bring the chosen one back. It is filled with blanks so that a shorter code arrives padded.
    std::string testo(2048, ' ');
    std::string codice = m_oRecord->Field("QRDICOFISO").Testo();
    if (codice.size() > 16) codice.resize(16);
    testo.replace(0, codice.size(), codice);
    ListaVista lista;
    // Any result other than 0 leaves the field untouched.
    if (lista.Mostra("unianav2", testo, "", 1) != 0) return;
    std::string scelto = testo.substr(0, 16);
    while (!scelto.empty() && scelto.back() == ' ') scelto.pop_back();
    m_oRecord->Field("QRDICOFISO").SetValue(scelto);
}

// F5: the model's code list; F4 (where the model has its view): the look-up view on "A" and the
// four characters of the code, the chosen code put back into the field.
void ucPannelloDI::AzioneTributo(const QString& azione) {
    if (azione == QLatin1String("F5")) {
        // The list exists only between Carica and Rilascia.
        if (!tributi_) return;
        std::string codice = m_oRecord->Field("QRDICOTRIB").Testo();
        std::string testo;
        // codice goes in as the current value and comes out as the choice; it is stored only when
        // the list reports success.
        if (tributi_->VistaStatica()->Execute(codice, testo)) m_oRecord->Field("QRDICOTRIB").SetValue(codice);
        return;
    }
    if (azione != QLatin1String("F4") || !p_.vistaTributi || !*p_.vistaTributi) return;
    ::Field& f = m_oRecord->Field("QRDICOTRIB");
    // The F4 path works on the bytes of the record image. With a field at 30 of length 4, bytes 30
    // to 33 go to positions 1 to 4 of the key, behind the "A", and return from there after a
    // choice. The size tests keep both copies inside their buffers.
    const auto inizio = static_cast<std::size_t>(f.Start());
    const auto lunghezza = static_cast<std::size_t>(f.Length());
    std::string immagine = m_oRecord->buffer();
    std::string chiave(2048, ' ');
    chiave[0] = 'A';
    if (immagine.size() >= inizio + lunghezza) chiave.replace(1, lunghezza, immagine.substr(inizio, lunghezza));
    ListaVista vista;
    if (vista.Mostra(p_.vistaTributi, chiave, "", 1) == 0 && immagine.size() >= inizio + lunghezza &&
        chiave.size() >= 1 + lunghezza)
        immagine.replace(inizio, lunghezza, chiave.substr(1, lunghezza));
    // This also runs when the list was left without a choice; the image then goes back as it was
    // read.
    m_oRecord->setBuffer(immagine);
}

// ---- load -----------------------------------------------------------------------------------------

bool ucPannelloDI::Carica() {
    // The year is kept because sbControlli passes it to the model's checks later.
    anno_ = fnAnnoRiferimento(Dichiarazione());
    try {
        // The list is created before the base class loads anything, so a panel that cannot
        // validate codes fails early. A missing object and an exception both end as a plain false.
        tributi_ = std::dynamic_pointer_cast<cCodiciTributo>(suite::CreaOggetto(ProgIdCodiciTributo));
        if (!tributi_) return false;
        tributi_->SetListaTributi(p_.codiciTributo);
    } catch (...) {
        return false;
    }
    if (!ucPannelloConRecord::Carica()) return false;
    // The two boxes of the fixed bar edit the record as well.
    for (auto& [i, c] : check_) c->Attach(m_oRecord);
    // The modules of the declarant only, in the moves of the host's verbs.
    if (!m_oQuadro->Definizione().vista.empty()) m_oRecord->SetVista(m_oQuadro->Definizione().vista);
    // Comes last, once the base class has loaded the panel's record.
    sbAbilitaCampiDI();
    return true;
}

void ucPannelloDI::ChiaveNuova() {
    // The record kind "A", the tax code and the host's module number (ucPannelloConRecord).
    ucPannelloConRecord::ChiaveNuova();
    std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    // Sixteen characters is the width of QQCOFI in the key, as the layout in
    // fnProssimoNumeroModuloDI shows.
    if (cf.size() > 16) cf.resize(16);
    m_oRecord->Field("QQCOFI").SetValue(cf);
    m_oRecord->Field("QRDICODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    m_oRecord->Field("QRDISTAMP").SetValue("N");
    m_oRecord->Field("QRDIDEFINI").SetValue("S");
    // Filling in key and defaults is not an edit by the user, so a new element left untouched must
    // not count as changed.
    m_oRecord->setChanged(false);
}

void ucPannelloDI::Concludi() {
    if (m_oRecord) m_oRecord->setChanged(false);
    ImpostaTag(fratab(0), QString::fromStdString(m_oQuadro->TitoloSezione() + "|" + m_oQuadro->Descrizione() + "|MAN"));
}

void ucPannelloDI::Rilascia() {
    // The boxes were attached by this class in Carica and are detached while the record is still
    // there, before the base class releases its part.
    for (auto& [i, c] : check_) c->Detach();
    ucPannelloConRecord::Rilascia();
    tributi_.reset();
}

void ucPannelloDI::CaricaElemento() {
    if (!m_oRecord) return;
    // The key has to be in place before the record is read.
    ChiaveNuova();
    LeggiRecord();
}

// ---- rules ----------------------------------------------------------------------------------------

void ucPannelloDI::sbAbilitaCampiDI() {
    // The printed mark can be set only while statoRecord_ is 1; "NEW" sets it to 0, so the box is
    // disabled for a new element.
    if (auto* c = KelCheck(0)) c->setEnabled(statoRecord_ == 1);
}

bool ucPannelloDI::fnDopoModificaDI(const std::string& sMacro) {
    // Only a change of the tax code itself leads to the test, and clearing the field gives no
    // warning.
    if (m_oRecord && Maiuscolo(sMacro) == "QRDICOTRIB" && !m_oRecord->Field("QRDICOTRIB").IsEmpty()) {
        const std::string codice = m_oRecord->Field("QRDICOTRIB").Testo();
        // The code stays in the field: the user is told at once, the checks do not repeat it.
        const bool daProvare = Numerico(codice) || p_.avvisaNonNumerico;
        if (daProvare && (!Numerico(codice) || !tributi_ || !tributi_->EsisteCodiceTributo(codice)))
            suite::MostraMessaggio(MessaggioTributoNonValido, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                   TitoloTributoNonValido);
    }
    sbAbilitaCampiDI();
    CheckFields();
    return false;
}

// ---- verbs ----------------------------------------------------------------------------------------

bool ucPannelloDI::Sposta(const std::string& v) {
    // The verb arrives in capitals and already limited to the four moves by Execute, which is why
    // the last branch can stand for "LAST" without a test.
    if (!m_oRecord) return false;
    if (v == "NEXT") m_oRecord->MoveNext();
    else if (v == "PREVIOUS") m_oRecord->MovePrevious();
    else if (v == "FIRST") m_oRecord->MoveFirst();
    else m_oRecord->MoveLast();
    // The answer tells the host whether the move ended on a record.
    const bool letto = m_oRecord->State() == records::StatoFatto;
    sbAbilitaCampiDI();
    return letto;
}

int ucPannelloDI::fnProssimoNumeroModuloDI() {
    FileIsam file;
    int numero = 1;
    // An archive that does not open counts as empty, and numbering starts at 1.
    if (!file.Open(p_.archivio, 1, 1) || file.Handle() < 0) return numero;
    auto r = std::make_shared<::Record>();
    // A minimal layout of the key alone: kind at 0, tax code at 1 to 16, module number at 17. The
    // first 17 bytes therefore identify the declarant, and the comparisons below use exactly
    // those.
    r->Fields().Add("QQTR", 0, 0, 1, 1, 0);
    r->Fields().Add("QQCOFI", 0, 1, 16, 16, 0);
    r->Fields().Add("QDINUQUA", 1, 17, 2, 4, 0);
    r->Attach(file);
    r->SetKey(p_.indice);
    r->Clear();
    // Must be the same kind that ChiaveNuova gives a new element, or the search would miss the
    // saved modules.
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r->Field("QDINUQUA").SetValue(0);
    const std::string chiave = r->buffer().substr(0, 17);
    // The declarant's modules follow one another in key order: the last of them holds the
    // highest number.
    if (r->Requery() == 0 && r->buffer().compare(0, 17, chiave) == 0) {
        long long ultimo = 0;
        do {
            // Each record overwrites the last number, and gaps are not filled: modules 1, 2 and 5
            // give 6.
            ultimo = r->Field("QDINUQUA").Intero();
        } while (r->MoveNext() == 0 && r->buffer().compare(0, 17, chiave) == 0);
        numero = static_cast<int>(ultimo + 1);
    }
    file.Close();
    return numero;
}

bool ucPannelloDI::Execute(const std::string& sAzione, bool bManaged) {
    const std::string v = Maiuscolo(sAzione);
    if (v == "NEXT" || v == "PREVIOUS" || v == "FIRST" || v == "LAST") return Sposta(v);
    if (v == "NEW") {
        if (!m_oRecord) return true;
        // The number goes into the host's key record before ChiaveNuova, which takes the module
        // number from there.
        const int n = fnProssimoNumeroModuloDI();
        auto rk = Padre() ? Padre()->reckey() : nullptr;
        if (rk && rk->Fields().Trova("QDINUQUA")) rk->Field("QDINUQUA").SetValue(n);
        ChiaveNuova();
        // Without a key record the number goes straight into the new element.
        if (!rk || !rk->Fields().Trova("QDINUQUA")) m_oRecord->Field("QDINUQUA").SetValue(n);
        // Set before sbAbilitaCampiDI, which reads it.
        statoRecord_ = 0;
        sbAbilitaCampiDI();
        m_oRecord->setChanged(false);
        return true;
    }
    return ucPannelloConRecord::Execute(sAzione, bManaged);
}

// ---- deletion -------------------------------------------------------------------------------------

void ucPannelloDI::DopoCancellazioneConChiave(const std::string& sBuffer, const std::string& sChiave) {
    if (!Dichiarazione()) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    DescrittoreQuadro* q = Dichiarazione()->Quadro(sChiave);
    auto pds = std::make_unique<Pds>();
    std::shared_ptr<::Record> r = m_oRecord;
    // The panel's own record is preferred; the descriptor is loaded only when the panel has none,
    // to obtain a record of the right layout.
    if (!r && pds->Load(q->NomeDescrittore())) r = pds->Record(q->LayoutPrimoRecord());
    if (r) {
        // The deleted image is restored first, because sbDisattivaCancellato receives the record
        // and not the buffer.
        r->setBuffer(sBuffer);
        sbDisattivaCancellato(m_oDisattivazione, Dichiarazione(), {r}, sChiave);
    }
    // The descriptor may already have been loaded above, in which case it is not loaded a second
    // time.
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

}  // namespace PANNELLI_NS
