/*
 * Resolves the current help file and a topic number to a page on disk, then shows it in one
 * reusable window. The public openings all go through Apri, which looks the page up before
 * touching the window, so a missing page leaves an open window as it was. The help file must be
 * set first, since an empty name resolves to nothing.
 */
#include "help.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "services/messaggi.h"

namespace suite::ui {

namespace fs = std::filesystem;

namespace {
// Help links stay inside the help folder.
class BrowserGuida : public QTextBrowser {
public:
    BrowserGuida(const fs::path& cartella, QWidget* p) : QTextBrowser(p), cartella_(fs::weakly_canonical(cartella)) {
        setOpenExternalLinks(false);
        setOpenLinks(true);
    }
    void ImpostaCartella(const fs::path& c) { cartella_ = fs::weakly_canonical(c); }
    QVariant loadResource(int type, const QUrl& name) override {
        if (!name.isLocalFile() && !name.isRelative()) return {};
        fs::path p = fs::weakly_canonical(fs::path(name.toLocalFile().toStdString()));
        auto rel = p.lexically_relative(cartella_);
        // Whole path components are compared: with folder /g/a, page /g/a/1.html gives "1.html"
        // and passes, while /g/ab/1.html gives "../ab/1.html" and is refused.
        if (rel.empty() || *rel.begin() == "..") return {};
        return QTextBrowser::loadResource(type, name);
    }

private:
    fs::path cartella_;
};
}  // namespace

HelpHtml::HelpHtml() = default;
HelpHtml::~HelpHtml() {
    // The pointer is already null when the parent frame destroyed the window, so it is not deleted
    // twice.
    if (dialogo_) delete dialogo_.data();
}

void HelpHtml::FileHelp(const std::string& percorso) {
    std::string p = percorso;
    // Outside Windows a backslash does not separate folders; as slashes they let Cartella split
    // folder and name.
    std::replace(p.begin(), p.end(), '\\', '/');
    file_ = p;
}

fs::path HelpHtml::Cartella() const {
    if (file_.empty()) return {};
    fs::path p(file_);
    std::error_code ec;
    if (fs::is_directory(p, ec)) return p;
    fs::path c = p.parent_path() / p.stem();
    if (fs::is_directory(c, ec)) return c;
    return {};
}

fs::path HelpHtml::Pagina(int argomento) const {
    fs::path c = Cartella();
    if (c.empty()) return {};
    std::error_code ec;
    const std::string base = argomento <= 0 ? std::string("index") : std::to_string(argomento);
    // With both extensions present, .html wins.
    for (const char* ext : {".html", ".htm"}) {
        fs::path f = c / (base + ext);
        if (fs::is_regular_file(f, ec)) return f;
    }
    return {};
}

QTextBrowser* HelpHtml::Vista() const { return vista_; }

bool HelpHtml::Apri(int argomento, bool ricerca) {
    const fs::path pagina = Pagina(argomento);
    if (pagina.empty()) {
        // The user is told what is missing, never where the program looked for it.
        MostraMessaggio(argomento > 0 ? TestoGuidaQuadroAssente : TestoGuidaAssente, Pulsanti::OK,
                        Icona::Informazione, "Guida");
        return false;
    }
    // Closing only hides the window, so it is built again only after its frame has destroyed it.
    if (!dialogo_) {
        dialogo_ = new QDialog(frame_);
        dialogo_->setObjectName(QStringLiteral("FinestraGuida"));
        dialogo_->setAttribute(Qt::WA_DeleteOnClose, false);
        dialogo_->resize(720, 520);
        auto* v = new QVBoxLayout(dialogo_);
        auto* riga = new QHBoxLayout;
        riga->addWidget(new QLabel(QStringLiteral("Cerca:"), dialogo_));
        cerca_ = new QLineEdit(dialogo_);
        riga->addWidget(cerca_, 1);
        v->addLayout(riga);
        vista_ = new BrowserGuida(Cartella(), dialogo_);
        v->addWidget(vista_, 1);
        // The search runs on from the cursor and, finding nothing, restarts once at the top, so
        // repeated Enter cycles through the matches.
        QObject::connect(cerca_, &QLineEdit::returnPressed, vista_, [this] {
            if (!vista_->find(cerca_->text())) {
                vista_->moveCursor(QTextCursor::Start);
                vista_->find(cerca_->text());
            }
        });
    }
    // Must precede setSource, which loads through loadResource: a page of a newly chosen help file
    // would be refused against the old folder.
    static_cast<BrowserGuida*>(vista_)->ImpostaCartella(Cartella());
    vista_->setSource(QUrl::fromLocalFile(QString::fromStdString(pagina.string())));
    dialogo_->setWindowTitle(vista_->documentTitle().isEmpty() ? QStringLiteral("Guida") : vista_->documentTitle());
    dialogo_->show();
    dialogo_->raise();
    if (ricerca) cerca_->setFocus();
    return true;
}

bool HelpHtml::MostraIndice() { return Apri(0, false); }
bool HelpHtml::MostraRicerca() { return Apri(0, true); }
bool HelpHtml::MostraArgomento(int argomento) {
    if (argomento < 1) return Apri(0, false);
    return Apri(argomento, false);
}

}  // namespace suite::ui
