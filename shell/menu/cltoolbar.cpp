#include "menu/cltoolbar.h"

namespace {

struct DefImmagine {
    const char* chiave;
    int figura;
};

// The toolbar's pictures in the order of the image list ("Shell" 412 and "CloseAzienda" 411,
// the two numbers the other way round to their places).
const DefImmagine kImmagini[] = {
    {"Nuovo", 401},        {"Cancella", 402},       {"Salva", 403},
    {"Primo", 404},        {"Indietro", 405},       {"Avanti", 406},
    {"Ultimo", 407},       {"Stampa", 408},         {"Anteprima", 409},
    {"Azienda", 410},      {"Shell", 412},          {"CloseAzienda", 411},
    {"Note", 29},          {"CheckFields", 2},      {"Legenda", 31},
    {"Calcolatrice", 32},  {"Word", 413},           {"Excel", 414},
    {"IExplorer", 415},    {"Help", 1028},          {"Helpfull", 1040},
    {"DeskTel", 692},      {"AgeEntrate", 691},     {"SQ", 1049},
    {"SalvaEAnteprima", 430}, {"SalvaEPdf", 431},   {"Proprietastampante", 432},
    {"FindMenuItem", 437}, {"Assistente", 50},      {"Ombrix", 439},
    {"Help_index", 441},   {"BancheDati", 442},     {"Archiviazione", 648},
    {"Scansiona", 447},    {"AttivaNuovoMenu", 686},
};

enum class Stile { Pulsante, Spunta, Separatore };

struct DefPulsante {
    const char* chiave;
    Stile stile;
    const char* immagine;
    const char* tooltip;
    bool nascosto;
};

// The entries in index order (index = position in this table + 1).
const DefPulsante kPulsanti[] = {
    {"New", Stile::Pulsante, "Nuovo", "Nuovo", false},
    {"Save", Stile::Pulsante, "Salva", "Salva", false},
    {"sep1", Stile::Separatore, nullptr, nullptr, false},
    {"First", Stile::Pulsante, "Primo", "Primo", false},
    {"Previous", Stile::Pulsante, "Indietro", "Indietro", false},
    {"Next", Stile::Pulsante, "Avanti", "Avanti", false},
    {"Last", Stile::Pulsante, "Ultimo", "Ultimo", false},
    {"sep2", Stile::Separatore, nullptr, nullptr, false},
    {"Delete", Stile::Pulsante, "Cancella", "Cancella", false},
    {"sep2bis", Stile::Separatore, nullptr, nullptr, false},
    {"Print", Stile::Pulsante, "Stampa", "Stampa", false},
    {"Preview", Stile::Pulsante, "Anteprima", "Anteprima di Stampa", false},
    {"sep3", Stile::Separatore, nullptr, nullptr, false},
    {"Salvaeanteprima", Stile::Pulsante, "SalvaEAnteprima", "Salva e anteprima bozza (Ctrl+F11)", true},
    {"Salvaepdf", Stile::Pulsante, "SalvaEPdf", "Salva e anteprima bozza PDF (Ctrl+F12)", false},
    {"Proprietastampante", Stile::Pulsante, "Proprietastampante", "Proprietà stampante laser", true},
    {"sep7", Stile::Separatore, nullptr, nullptr, false},
    {"Shell", Stile::Pulsante, "Shell", "Torna al Menu principale", false},
    {"sep4", Stile::Separatore, nullptr, nullptr, false},
    {"SceltaQuadri", Stile::Pulsante, "SQ", "Scelta Quadri", false},
    {"AttivaNuovoMenu", Stile::Spunta, "AttivaNuovoMenu", "Attiva/Disattiva Nuovo Menu", true},
    {"sep5", Stile::Separatore, nullptr, nullptr, false},
    {"Note", Stile::Pulsante, "Note", "Note", false},
    {"CheckFields", Stile::Pulsante, "CheckFields", "Verifica campi", false},
    {"sep6", Stile::Separatore, nullptr, nullptr, false},
    {"MWord", Stile::Pulsante, "Word", "Word", false},
    {"MExcel", Stile::Pulsante, "Excel", "Excel", false},
    {"IntExplorer", Stile::Pulsante, "IExplorer", "Internet Explorer", false},
    {"Calcolatrice", Stile::Pulsante, "Calcolatrice", "Calcolatrice", false},
    {"Help_index", Stile::Pulsante, "Help_index", "Guida in linea", false},
    {"Help", Stile::Pulsante, "Help", "Istruzioni Ministeriali", false},
    {"Helpfull", Stile::Pulsante, "Helpfull", "Istruzioni Ministeriali complete", false},
    {"BancheDati", Stile::Pulsante, "BancheDati", "Banche Dati", true},
    {"DeskTel", Stile::Pulsante, "DeskTel", "Desktop Telematico", false},
    {"AgeEntrate", Stile::Pulsante, "AgeEntrate", "Gestione Controlli Telematici", false},
    {"Ombrix", Stile::Pulsante, "Ombrix", "Ombrix", true},
    {"Archiviazione", Stile::Pulsante, "Archiviazione", "Archiviazione Elettronica", true},
    {"Scansione", Stile::Pulsante, "Scansiona", "Scansione documenti", true},
    {"SepPrimaDiAssistente", Stile::Separatore, nullptr, nullptr, false},
    {"FindMenuItem", Stile::Pulsante, "FindMenuItem", "Cerca voce di menu", false},
    {"Assistente", Stile::Spunta, "Assistente", "Visualizza/Nascondi assistente", false},
};

constexpr const char* ProprietaIndice = "indicePulsante";

}  // namespace

ClToolbar::ClToolbar(QToolBar* barra) : barra_(barra) { inizializzazione(); }

ClToolbar::~ClToolbar() = default;

void ClToolbar::inizializzazione() {
    // Every step stands alone: a picture or a button that cannot be made is left out.
    immagini_.ImageWidth = immagini_.ImageHeight = 16;
    RisorseKel& ris = RisorseKel::Istanza();
    int posizione = 1;
    for (const auto& im : kImmagini)
        if (immagini_.Aggiungi(posizione, im.chiave, ris.Figura(im.figura, 16))) ++posizione;
    if (!barra_) return;
    barra_->setIconSize(QSize(immagini_.ImageWidth, immagini_.ImageHeight));
    barra_->setToolButtonStyle(Qt::ToolButtonIconOnly);  // the buttons have pictures, no captions
    barra_->setMovable(false);  // the display switch that the build turns off
    int indice = 0;
    for (const auto& d : kPulsanti) {
        ++indice;
        if (Pulsante(d.chiave)) continue;  // every key is there already: nothing is added again
        QAction* a = nullptr;
        if (d.stile == Stile::Separatore) {
            a = barra_->addSeparator();
        } else {
            a = barra_->addAction(QString());
            a->setToolTip(QString::fromUtf8(d.tooltip));
            a->setCheckable(d.stile == Stile::Spunta);
            const int pos = immagini_.Posizione(d.immagine);
            if (pos) a->setIcon(QIcon(immagini_.Figura(pos)));
            if (d.nascosto) a->setVisible(false);
            const std::string chiave = d.chiave;
            QObject::connect(a, &QAction::triggered, barra_, [this, chiave] { ButtonClick(chiave); });
        }
        a->setObjectName(QString::fromUtf8(d.chiave));
        a->setProperty(ProprietaIndice, indice);
    }
    costruita_ = true;
}

QAction* ClToolbar::Pulsante(const std::string& chiave) const {
    if (!barra_) return nullptr;
    const QString k = QString::fromStdString(chiave);
    for (QAction* a : barra_->actions())
        if (a->objectName() == k) return a;
    return nullptr;
}

QAction* ClToolbar::Pulsante(int indice) const {
    if (!barra_) return nullptr;
    for (QAction* a : barra_->actions())
        if (a->property(ProprietaIndice).toInt() == indice) return a;
    return nullptr;
}

int ClToolbar::NumeroPulsanti() const {
    if (!barra_) return 0;
    int n = 0;
    for (QAction* a : barra_->actions())
        if (a->property(ProprietaIndice).toInt() > 0) ++n;
    return n;
}

void ClToolbar::Imposta(bool& campo, bool valore, int indice) {
    campo = valore;
    if (QAction* a = Pulsante(indice)) a->setEnabled(valore);
}

void ClToolbar::Visibile(bool b) {
    visibile_ = b;
    if (barra_) barra_->setVisible(b);
}

void ClToolbar::Value(const std::string& chiave, int valore) {
    if (QAction* a = Pulsante(chiave)) a->setChecked(valore == 1);
}

int ClToolbar::Value(const std::string& chiave) const {
    QAction* a = Pulsante(chiave);
    return a && a->isChecked() ? 1 : 0;
}

void ClToolbar::Tag(const std::string& chiave, const std::string& tag) {
    if (QAction* a = Pulsante(chiave)) a->setData(QString::fromStdString(tag));
}

std::string ClToolbar::Tag(const std::string& chiave) const {
    QAction* a = Pulsante(chiave);
    return a ? a->data().toString().toStdString() : std::string();
}

void ClToolbar::ApplicaBottoni(const StdToolBar& set) {
    TBNew(set.Test(StdToolBar::New));
    TBSave(set.Test(StdToolBar::Save));
    TBDelete(set.Test(StdToolBar::Delete));
    TBPrint(set.Test(StdToolBar::Print));
    TBPreview(set.Test(StdToolBar::Preview));
    TBNext(set.Test(StdToolBar::Next));
    TBPrevious(set.Test(StdToolBar::Previous));
    TBLast(set.Test(StdToolBar::Last));
    TBFirst(set.Test(StdToolBar::First));
    TBCheckFields(set.Test(StdToolBar::CheckFields));
}
