#include "formmotore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "base/resolver.h"
#include "kel32/kel32.h"
#include "kelinput.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace suite::ui {

namespace fs = std::filesystem;

namespace {

fs::path g_cartella;
std::map<std::string, TabellaHook>& Registro() {
    static std::map<std::string, TabellaHook> r;
    return r;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Maiuscolo(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool Intero(const std::string& t, int& v) {
    if (t.empty()) return false;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    for (size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return false;
    try {
        v = std::stoi(t);
    } catch (...) {
        return false;
    }
    return true;
}

constexpr int LunghezzaChiave = 17;  // "A" and the tax code: shown by the window's title

}  // namespace

// ---- descriptions ------------------------------------------------------------------------------

std::optional<DescrizioneForm> LeggiDescrizioneForm(std::string_view testo, std::string& errore) {
    DescrizioneForm d;
    std::istringstream in{std::string(testo)};
    std::string riga;
    int n = 0;
    QString pagina;
    auto guasto = [&](const std::string& cosa) {
        errore = "riga " + std::to_string(n) + ": " + cosa;
        return std::nullopt;
    };
    while (std::getline(in, riga)) {
        ++n;
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        size_t p = riga.find_first_not_of(" \t");
        if (p == std::string::npos || riga[p] == '#') continue;
        size_t q = riga.find_first_of(" \t", p);
        std::string parola = Maiuscolo(riga.substr(p, q == std::string::npos ? std::string::npos : q - p));
        std::string resto;
        if (q != std::string::npos) {
            size_t r = riga.find_first_not_of(" \t", q);
            if (r != std::string::npos) resto = riga.substr(r);
        }
        while (!resto.empty() && (resto.back() == ' ' || resto.back() == '\t')) resto.pop_back();
        if (d.quadro.empty() && parola != "FORM") return guasto("la descrizione deve cominciare con FORM");
        if (parola == "FORM") {
            if (!d.quadro.empty()) return guasto("FORM ripetuto");
            if (resto.empty() || resto.find_first_of(" \t") != std::string::npos)
                return guasto("FORM vuole la chiave del quadro");
            d.quadro = resto;
        } else if (parola == "TITOLO") {
            d.titolo = QString::fromUtf8(resto.c_str());
        } else if (parola == "LUNGHEZZA") {
            int v = 0;
            if (!Intero(resto, v) || v <= 0 || v > MassimaLunghezzaRecord)
                return guasto("lunghezza non valida: " + resto);
            d.lunghezza = v;
        } else if (parola == "PAGINA") {
            if (resto.empty()) return guasto("PAGINA senza nome");
            pagina = QString::fromUtf8(resto.c_str());
        } else if (parola == "TESTO") {
            CampoForm c;
            c.testo = true;
            c.etichetta = QString::fromUtf8(resto.c_str());
            c.pagina = pagina;
            c.riga = n;
            d.campi.push_back(c);
        } else if (parola == "CAMPO") {
            std::istringstream t(resto);
            std::string nome, caso;
            t >> nome >> caso;
            int v = 0;
            if (nome.empty()) return guasto("CAMPO senza nome");
            if (!Intero(caso, v)) return guasto("codice caso mancante o non valido per il campo " + nome);
            for (const auto& c : d.campi)
                if (!c.testo && Maiuscolo(c.nome) == Maiuscolo(nome)) return guasto("campo ripetuto: " + nome);
            std::string etichetta;
            std::getline(t, etichetta);
            size_t e = etichetta.find_first_not_of(" \t");
            etichetta = e == std::string::npos ? std::string() : etichetta.substr(e);
            CampoForm c;
            c.nome = nome;
            c.caso = v;
            c.etichetta = etichetta.empty() ? Q(nome) : QString::fromUtf8(etichetta.c_str());
            c.pagina = pagina;
            c.riga = n;
            d.campi.push_back(c);
        } else {
            return guasto("parola chiave sconosciuta: " + riga.substr(p, q == std::string::npos ? std::string::npos : q - p));
        }
    }
    if (d.quadro.empty()) {
        n = std::max(n, 1);
        return guasto("descrizione vuota");
    }
    return d;
}

void ImpostaCartellaForm(const fs::path& cartella) { g_cartella = cartella; }

std::optional<fs::path> TrovaDescrizioneForm(const std::string& quadro) {
    // A key is a plain name: nothing that could leave the folders.
    if (quadro.empty() || quadro.find_first_of("/\\.") != std::string::npos) return std::nullopt;
    std::vector<fs::path> cartelle;
    if (!g_cartella.empty()) cartelle.push_back(g_cartella);
    if (!RadiceDati().empty()) cartelle.push_back(RadiceDati() / "moduli");
#ifdef REDDITI_DATA_DIR
    cartelle.push_back(fs::path(REDDITI_DATA_DIR) / "forms");
#endif
    const std::string voluto = Maiuscolo(quadro + ".frm");
    for (const auto& c : cartelle) {
        std::error_code ec;
        for (fs::directory_iterator it(c, ec), fine; !ec && it != fine; it.increment(ec))
            if (Maiuscolo(it->path().filename().string()) == voluto && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

void RegistraHookQuadro(const std::string& quadro, const TabellaHook& hook) { Registro()[quadro] = hook; }

const TabellaHook* HookQuadro(const std::string& quadro) {
    auto it = Registro().find(quadro);
    return it == Registro().end() ? nullptr : &it->second;
}

// ---- the window ----------------------------------------------------------------------------------

FinestraMotore::FinestraMotore(const TabellaHook& hook, QWidget* parent) : QWidget(parent), motore_(hook) {
    setObjectName(QStringLiteral("FinestraMotore"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    titolo_ = new QLabel(this);
    QFont ft = titolo_->font();
    ft.setBold(true);
    ft.setPointSizeF(ft.pointSizeF() + 1);
    titolo_->setFont(ft);
    v->addWidget(titolo_);
    pagine_ = new QTabWidget(this);
    v->addWidget(pagine_, 1);
    auto* sotto = new QHBoxLayout;
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("StatoForm"));
    sotto->addWidget(stato_, 1);
    auto* salva = new QPushButton(QStringLiteral("Registra (F10)"), this);
    auto* cancella = new QPushButton(QStringLiteral("Cancella"), this);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi (Esc)"), this);
    for (auto* b : {salva, cancella, chiudi}) {
        b->setFocusPolicy(Qt::TabFocus);
        b->setAutoDefault(false);
        sotto->addWidget(b);
    }
    connect(salva, &QPushButton::clicked, this, [this] { Salva(); });
    connect(cancella, &QPushButton::clicked, this, [this] { CancellaRecord(); });
    connect(chiudi, &QPushButton::clicked, this, [this] { ChiudiQuadro(); });
    v->addLayout(sotto);
}

FinestraMotore::~FinestraMotore() {
    // A window taken away without its close still gives the library its Chiusura.
    motore_.Chiudi();
}

bool FinestraMotore::Apri(const std::string& quadro, std::string_view chiave) {
    errore_.clear();
    Dichiarazione* d = Dichiarazione::Corrente();
    DescrittoreQuadro* q = d ? d->TrovaQuadro(quadro) : nullptr;
    auto fallito = [&](const std::string& e) {
        errore_ = e;
        MostraMessaggio(e, Pulsanti::OK, Icona::Esclamazione, "Attenzione");
        return false;
    };
    // The description is read and checked against the layout before any hook runs.
    descr_ = DescrizioneForm{};
    descr_.quadro = quadro;
    std::optional<DescrizioneForm> letta;
    if (auto file = TrovaDescrizioneForm(quadro)) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string e;
        letta = LeggiDescrizioneForm(ss.str(), e);
        if (!letta) return fallito("Descrizione del quadro " + quadro + " non valida (" + file->filename().string() + "), " + e);
        if (letta->quadro != quadro)
            return fallito("Descrizione del quadro " + quadro + " non valida (" + file->filename().string() +
                           "): descrive il quadro " + letta->quadro);
    }
    if (q && !q->NomeDescrittore().empty()) {
        Pds set;
        const LayoutDescrittore* l = set.Load(q->NomeDescrittore()) ? set.Layout(q->LayoutPrimoRecord()) : nullptr;
        if (l && letta) {
            for (const auto& c : letta->campi) {
                if (c.testo) continue;
                bool c_e = std::any_of(l->campi.begin(), l->campi.end(), [&](const CampoDescrittore& f) {
                    return Maiuscolo(f.nome) == Maiuscolo(c.nome);
                });
                if (!c_e)
                    return fallito("Descrizione del quadro " + quadro + " non valida, riga " + std::to_string(c.riga) +
                                   ": il campo " + c.nome + " non è nel tracciato del quadro");
            }
        }
    }
    if (letta) descr_ = *letta;
    if (!motore_.Apri(quadro, chiave, descr_.lunghezza))
        return fallito("Impossibile aprire il quadro " + quadro + ": " + motore_.Errore());
    if (!letta) {
        // Without a description: every field of the layout after the key, case code 0.
        for (const auto& f : motore_.Layout()->campi)
            if (f.offset >= LunghezzaChiave) descr_.campi.push_back(CampoForm{f.nome, 0, Q(f.nome), {}, 0, false});
    }
    if (descr_.titolo.isEmpty())
        descr_.titolo = q ? QString::fromUtf8(q->DescrizioneBreve().c_str()) + QStringLiteral(" - ") +
                                QString::fromUtf8(q->Descrizione().c_str())
                          : Q(quadro);
    setWindowTitle(descr_.titolo);
    titolo_->setText(descr_.titolo);
    modificato_ = false;
    Costruisci();
    MostraValori();
    stato_->setText(motore_.Esistente() ? QString() : QStringLiteral("Nuovo quadro"));
    return true;
}

void FinestraMotore::Costruisci() {
    pagine_->clear();
    voci_.clear();
    voci_.reserve(descr_.campi.size());
    std::map<QString, QFormLayout*> moduli;
    std::vector<QString> ordine;
    auto modulo = [&](const QString& nome) {
        auto it = moduli.find(nome);
        if (it != moduli.end()) return it->second;
        auto* area = new QScrollArea(pagine_);
        area->setWidgetResizable(true);
        auto* dentro = new QWidget(area);
        auto* f = new QFormLayout(dentro);
        f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        area->setWidget(dentro);
        pagine_->addTab(area, nome.isEmpty() ? QStringLiteral("Quadro") : nome);
        moduli[nome] = f;
        return f;
    };
    for (const auto& c : descr_.campi) {
        QFormLayout* f = modulo(c.pagina);
        if (c.testo) {
            auto* l = new QLabel(c.etichetta);
            QFont ft = l->font();
            ft.setBold(true);
            l->setFont(ft);
            f->addRow(l);
            continue;
        }
        Voce v;
        v.def = c;
        v.campo = motore_.Campo(c.nome);
        if (!v.campo) continue;
        v.editor = new QLineEdit;
        v.editor->setObjectName(Q("Campo_" + c.nome));
        const int t = v.campo->tipo;
        int caratteri = t == TipoImporto ? 16 : t == TipoData ? 10 : t == TipoIntero || t == TipoLungo ? 8
                                                                                                   : std::min(v.campo->dimensione, 50);
        v.editor->setMaxLength(t == TipoTesto ? v.campo->dimensione : 24);
        v.editor->setMinimumWidth(v.editor->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (caratteri + 2));
        if (t != TipoTesto) v.editor->setAlignment(Qt::AlignRight);
        v.editor->installEventFilter(this);
        f->addRow(c.etichetta, v.editor);
        voci_.push_back(std::move(v));
    }
    for (auto& v : voci_) {
        QLineEdit* e = v.editor;
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (Voce* x = VocePer(e)) Lascia(*x);
        });
    }
}

QString FinestraMotore::Mostra(const Voce& v) const {
    std::string t = motore_.Testo(v.campo->nome);
    switch (v.campo->tipo) {
        case TipoTesto: {
            while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
            return Q(Cp1252ToUtf8(t));
        }
        case TipoIntero:
        case TipoLungo:
            return t == "0" ? QString() : Q(t);
        case TipoImporto: {
            if (t.empty()) return {};
            bool zero = std::all_of(t.begin(), t.end(), [](char c) { return c == '0' || c == '.' || c == '-'; });
            if (zero) return {};
            std::string b = t;
            b.resize(b.size() + 16, '\0');
            FormatStr(b.data(), TipoImporto, 24, 0);
            return Q(std::string(b.c_str()));
        }
        case TipoData: {
            if (t.empty()) return {};
            std::string b = t;
            b.resize(b.size() + 8, '\0');
            FormatStr(b.data(), TipoData, 10, 0);
            return Q(std::string(b.c_str()));
        }
        default:
            return Q(t);
    }
}

void FinestraMotore::MostraValori() {
    for (auto& v : voci_) {
        v.mostrato = Mostra(v);
        QSignalBlocker b(v.editor);
        v.editor->setText(v.mostrato);
        v.editor->setCursorPosition(0);
    }
}

FinestraMotore::Voce* FinestraMotore::VocePer(const std::string& campo) {
    for (auto& v : voci_)
        if (Maiuscolo(v.def.nome) == Maiuscolo(campo)) return &v;
    return nullptr;
}

FinestraMotore::Voce* FinestraMotore::VocePer(QObject* editor) {
    for (auto& v : voci_)
        if (v.editor == editor) return &v;
    return nullptr;
}

QLineEdit* FinestraMotore::Editor(const std::string& campo) const {
    for (const auto& v : voci_)
        if (Maiuscolo(v.def.nome) == Maiuscolo(campo)) return v.editor;
    return nullptr;
}

QString FinestraMotore::TestoMostrato(const std::string& campo) const {
    QLineEdit* e = Editor(campo);
    return e ? e->text() : QString();
}

bool FinestraMotore::Entra(const std::string& campo) {
    Voce* v = VocePer(campo);
    if (!v || !motore_.Aperto()) return false;
    int r = 0;
    dentro_ = true;
    try {
        r = motore_.Abilitato(v->campo->offset, v->def.caso);
    } catch (const ::Errore& e) {
        MostraMessaggio(e.Testo(), Pulsanti::OK, Icona::Critico, windowTitle().toStdString());
    }
    dentro_ = false;
    v->editor->setReadOnly(r != 0);
    QPalette p = v->editor->palette();
    p.setColor(QPalette::Base, r != 0 ? palette().color(QPalette::Window) : QApplication::palette().color(QPalette::Base));
    v->editor->setPalette(p);
    return r == 0;
}

EsitoCampo FinestraMotore::Digita(const std::string& campo, const QString& testo) {
    Voce* v = VocePer(campo);
    if (!v) return EsitoCampo::CampoSconosciuto;
    if (!Entra(campo)) return EsitoCampo::Disabilitato;
    v->editor->setText(testo);
    return Lascia(*v);
}

EsitoCampo FinestraMotore::Lascia(Voce& v) {
    if (dentro_ || !motore_.Aperto()) return EsitoCampo::Accettato;
    const QString t = v.editor->text();
    if (t == v.mostrato) return EsitoCampo::Accettato;
    if (v.editor->isReadOnly()) {
        v.editor->setText(v.mostrato);
        return EsitoCampo::Disabilitato;
    }
    std::string valore;
    QString err;
    switch (v.campo->tipo) {
        case TipoImporto:
            if (auto x = ImportoDaDigitato(t, v.campo->decimali, err)) valore = *x;
            break;
        case TipoData:
            if (auto x = DataDaDigitato(t, err)) valore = *x;
            break;
        case TipoIntero:
        case TipoLungo: {
            QString s = t.trimmed();
            bool ok = true;
            if (!s.isEmpty()) s.toLongLong(&ok);
            if (!ok) err = QStringLiteral("Il valore deve essere un numero intero.");
            valore = s.isEmpty() ? "0" : s.toStdString();
            break;
        }
        default:
            valore = Utf8ToCp1252(t.toStdString());
            break;
    }
    if (!err.isEmpty()) {
        AvvisoValore(err);
        v.editor->setText(v.mostrato);
        return EsitoCampo::ValoreRifiutato;
    }
    EsitoCampo e = EsitoCampo::NonAperto;
    dentro_ = true;
    try {
        e = motore_.ImmettiCampo(v.def.nome, v.def.caso, valore);
    } catch (const ::Errore& x) {
        MostraMessaggio(x.Testo(), Pulsanti::OK, Icona::Critico, windowTitle().toStdString());
    }
    dentro_ = false;
    QLineEdit* editor = v.editor;
    switch (e) {
        case EsitoCampo::Accettato:
            modificato_ = true;
            MostraValori();
            break;
        case EsitoCampo::Rifiutato:
            // The hook keeps the user on the field; the buffer is as the hook left it.
            modificato_ = true;
            MostraValori();
            QTimer::singleShot(0, editor, [editor] { editor->setFocus(); editor->selectAll(); });
            break;
        case EsitoCampo::ValoreRifiutato:
            AvvisoValore(QStringLiteral("Il valore digitato non è valido per il campo %1.").arg(v.def.etichetta));
            editor->setText(v.mostrato);
            break;
        default:
            editor->setText(v.mostrato);
            break;
    }
    return e;
}

EsitoRegistrazione FinestraMotore::Salva() {
    if (!motore_.Aperto()) return EsitoRegistrazione::NonAperto;
    // A field being edited is stored first.
    if (Voce* v = VocePer(focusWidget())) {
        EsitoCampo e = Lascia(*v);
        if (e != EsitoCampo::Accettato) return EsitoRegistrazione::RifiutatoControlli;
    }
    EsitoRegistrazione r = EsitoRegistrazione::NonAperto;
    dentro_ = true;
    try {
        r = motore_.Registra();
    } catch (const ::Errore& x) {
        MostraMessaggio(x.Testo(), Pulsanti::OK, Icona::Critico, windowTitle().toStdString());
        r = EsitoRegistrazione::ErroreScrittura;
    }
    dentro_ = false;
    MostraValori();
    switch (r) {
        case EsitoRegistrazione::Salvato:
            modificato_ = false;
            stato_->setText(QStringLiteral("Quadro registrato"));
            SegnaRegistrato();
            motore_.Chiudi();
            chiudendo_ = true;
            emit Chiusa();
            close();
            break;
        case EsitoRegistrazione::BloccatoDalLog:
        case EsitoRegistrazione::RifiutatoControlli:
            stato_->setText(QStringLiteral("Registrazione non eseguita: correggere i dati segnalati."));
            break;
        case EsitoRegistrazione::ErroreScrittura:
            stato_->setText(QStringLiteral("Registrazione non riuscita: i dati sono rimasti nel quadro."));
            break;
        default:
            break;
    }
    return r;
}

void FinestraMotore::SegnaRegistrato() {
    // The compiled state follows what is now in the archive.
    if (::Dichiarazione* d = ::Dichiarazione::Corrente()) d->ImpostaCompilato(motore_.Quadro(), -1);
    // As the panels do after a successful save: the shell opens the follow-on quadro on it.
    try {
        Utilita::Istanza().SalvaImpostazione(suite::ApplicazioneAttiva() + "\\Settings", "LastQuadroExitState",
                                             "DOSCROLL");
    } catch (...) {
        // the record is saved: a setting that cannot be written only keeps the follow-on closed
    }
}

bool FinestraMotore::CancellaRecord() {
    if (!motore_.Aperto()) return false;
    if (MostraMessaggio("Si desidera cancellare i dati del quadro?", Pulsanti::SiNo, Icona::Domanda,
                        windowTitle().toStdString(), 1) != vbYes)
        return false;
    int r = -1;
    dentro_ = true;
    try {
        r = motore_.Cancella();
    } catch (const ::Errore& x) {
        MostraMessaggio(x.Testo(), Pulsanti::OK, Icona::Critico, windowTitle().toStdString());
    }
    dentro_ = false;
    MostraValori();
    if (r == 0) {
        modificato_ = false;
        stato_->setText(QStringLiteral("Quadro cancellato"));
    }
    return r == 0;
}

bool FinestraMotore::ChiudiQuadro() {
    if (chiudendo_) return true;
    if (motore_.Aperto()) {
        if (Voce* v = VocePer(focusWidget())) Lascia(*v);
        if (modificato_) {
            int r = MostraMessaggio("I dati risultano essere variati. Si desidera effettuare il salvataggio?",
                                    Pulsanti::SiNoAnnulla, Icona::Domanda, windowTitle().toStdString());
            if (r == vbCancel) return false;
            if (r == vbYes) return Salva() == EsitoRegistrazione::Salvato;
        }
        try {
            motore_.Chiudi();
        } catch (const ::Errore& x) {
            MostraMessaggio(x.Testo(), Pulsanti::OK, Icona::Critico, windowTitle().toStdString());
        }
    }
    chiudendo_ = true;
    emit Chiusa();
    close();
    return true;
}

void FinestraMotore::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        Salva();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        ChiudiQuadro();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FinestraMotore::closeEvent(QCloseEvent* e) {
    if (!chiudendo_ && !ChiudiQuadro()) {
        e->ignore();
        return;
    }
    e->accept();
}

bool FinestraMotore::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && !dentro_) {
        if (Voce* v = VocePer(o); v && !Entra(v->def.nome)) {
            // A closed field is passed over, in the direction the user was going.
            auto motivo = static_cast<QFocusEvent*>(e)->reason();
            QTimer::singleShot(0, this, [this, motivo] { focusNextPrevChild(motivo != Qt::BacktabFocusReason); });
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && VocePer(o)) {
            Voce* v = VocePer(o);
            if (Lascia(*v) == EsitoCampo::Accettato) focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (k->key() == Qt::Key_F10 || k->key() == Qt::Key_Escape) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- host face ----------------------------------------------------------------------------------

std::string OspiteFormMotore::ClasseQuadro(const DescrittoreQuadro& quadro) {
    if (HookQuadro(quadro.Chiave())) return Classe(quadro.Chiave());
    return altro_ ? altro_->ClasseQuadro(quadro) : std::string();
}

std::int32_t OspiteFormMotore::ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t Modo,
                                          Variante& Parametri) {
    const TabellaHook* hook = HookQuadro(chiave);
    if (classe != Classe(chiave) || !hook) return altro_ ? altro_->ApriQuadro(chiave, classe, Modo, Parametri) : 0;
    auto* area = qobject_cast<QMdiArea*>(genitore_);
    auto* f = new FinestraMotore(*hook, area ? nullptr : genitore_);
    if (!area) f->setWindowFlag(Qt::Window, true);
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    if (!f->Apri(chiave)) {
        delete f;
        return 0;
    }
    const std::int32_t hwnd = ++prossimo_;
    finestre_[hwnd] = f;
    QObject::connect(f, &FinestraMotore::Chiusa, f, [this, hwnd] {
        finestre_.erase(hwnd);
        if (scelta_) scelta_->QuadroChiuso(hwnd);
    });
    if (area) {
        QMdiSubWindow* s = area->addSubWindow(f);
        s->setAttribute(Qt::WA_DeleteOnClose, true);
        s->show();
    } else {
        f->show();
    }
    return hwnd;
}

FinestraMotore* OspiteFormMotore::Finestra(std::int32_t hwnd) const {
    auto it = finestre_.find(hwnd);
    return it == finestre_.end() ? nullptr : it->second.data();
}

}  // namespace suite::ui
