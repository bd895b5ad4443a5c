/*
 * Reads a menu file's lines into memory, builds the shell's toolbar from a static table and draws
 * the desk panel behind the child windows. The toolbar keeps its Qt actions under a text key, and
 * a number reaches the same action by way of its key. A click hands the key to the frame's command
 * handler. A second table ties some keys to the bits of a button set, and applying a set enables
 * or disables just those buttons. A key that finds no button gives null, which the setters ignore
 * and the getters turn into 0, false or "".
 */
#include "menu_stub.h"

#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>

#include "frame.h"
#include "ret/childapp.h"
#include "ui/pannello.h"

namespace fs = std::filesystem;

// ---- ClMenu -------------------------------------------------------------------------------------

void ClMenu::Setup() {
    // Resetting both fields first lets the object be set up again after Quit. An empty NomeFile
    // leaves it open with no lines.
    righe_.clear();
    chiuso_ = false;
    if (NomeFile.empty()) return;
    fs::path f = fs::path(ChildApp().PathProgramma()) / "etc" / NomeFile;
    // Binary mode leaves the line ends as stored, so the '\r' of a CRLF file is cut by hand below:
    // "A\r\n" becomes "A". A file that cannot be opened gives an empty list and no error.
    std::ifstream in(f, std::ios::binary);
    std::string riga;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe_.push_back(riga);
    }
}

void ClMenu::Quit() {
    // The counter grows at every call, while the clearing runs once until Setup opens the object
    // again.
    ++quit_;
    if (chiuso_) return;
    righe_.clear();
    chiuso_ = true;
}

// Replaces in place the array elements whose text is exactly "#HWND" with the window handle in
// decimal. A parameter that is not an array is left as it is. An exception ends the loop quietly,
// and elements already replaced keep their new value.
void ClMenu::RisolviParametri(Variante& Param) const {
    try {
        if (!Param.EArray()) return;
        for (auto& e : Param.Elementi())
            if (e.ETesto() && e.Testo() == "#HWND") e = Variante(std::to_string(hwnd));
    } catch (...) {
    }
}

// ---- ClToolbar ----------------------------------------------------------------------------------

namespace {

struct DefPulsante {
    // The gaps between numbers matter: the toolbar puts a separator wherever one is skipped, so
    // the rows must stay in ascending order.
    int indice;
    const char* chiave;
    const char* testo;
    bool spunta;
    bool visibile;
};

// The buttons the shell addresses, by index; the module operations follow the standard button
// set's bits.
const DefPulsante kPulsanti[] = {
    {1, "New", "Nuovo", false, true},
    {2, "Delete", "Elimina", false, true},
    {3, "Save", "Salva", false, true},
    {5, "Print", "Stampa", false, true},
    {6, "Preview", "Anteprima", false, true},
    {8, "First", "Primo", false, true},
    {9, "Previous", "Precedente", false, true},
    {10, "Next", "Successivo", false, true},
    {11, "Last", "Ultimo", false, true},
    {13, "CheckFields", "Controlla", false, true},
    {15, "Help", "Guida", false, true},
    {21, "AttivaNuovoMenu", "Menu", true, false},
    {26, "MWord", "Testi", false, false},
    {27, "MExcel", "Fogli", false, false},
    {28, "IntExplorer", "Web", false, false},
    {33, "BancheDati", "Banche Dati", false, false},
    {37, "Archiviazione", "Archiviazione", false, false},
    {38, "Scansione", "Scansione", false, false},
    {39, "Ombrix", "Telematico", false, false},
    {41, "Assistente", "Assistente", true, true},
};

struct BitPulsante {
    const char* chiave;
    std::int32_t bit;
};
const BitPulsante kBit[] = {
    {"New", StdToolBar::New},         {"Delete", StdToolBar::Delete},
    {"Save", StdToolBar::Save},       {"Print", StdToolBar::Print},
    {"Preview", StdToolBar::Preview}, {"Next", StdToolBar::Next},
    {"Previous", StdToolBar::Previous}, {"Last", StdToolBar::Last},
    {"First", StdToolBar::First},     {"Help", StdToolBar::Help},
    {"CheckFields", StdToolBar::CheckFields},
};

}  // namespace

// Without a bar in the frame both maps stay empty, so the later calls find no button and do
// nothing.
ClToolbar::ClToolbar(frmMdiDravonWindows& frame) : barra_(frame.CoolBar1) {
    if (!barra_) return;
    int precedente = 0;
    for (const auto& d : kPulsanti) {
        // After 3 comes 5, and 5 > 3 + 1, so a separator falls between Save and Print; from 5 to 6
        // there is none. The starting 0 keeps a separator from opening the bar.
        if (precedente && d.indice > precedente + 1) barra_->addSeparator();
        precedente = d.indice;
        QAction* a = barra_->addAction(QString::fromUtf8(d.testo));
        a->setObjectName(d.chiave);
        a->setCheckable(d.spunta);
        a->setVisible(d.visibile);
        a->setToolTip(QString::fromUtf8(d.testo));
        perChiave_[d.chiave] = a;
        perIndice_[d.indice] = d.chiave;
        std::string chiave = d.chiave;
        // The handler holds its own copy of the key and a guarded pointer, so a click that comes
        // after the frame is destroyed does nothing.
        QPointer<frmMdiDravonWindows> f(&frame);
        QObject::connect(a, &QAction::triggered, barra_, [f, chiave] {
            if (f) f->sbEseguiComando(chiave);
        });
    }
    // The default-built set decides the first enabled state of the buttons listed in kBit; the
    // others keep Qt's default, enabled.
    StdToolBar tutti;
    ApplicaBottoni(tutti);
}

void ClToolbar::Visibile(bool b) {
    visibile_ = b;
    if (barra_) barra_->setVisible(b);
}

void ClToolbar::TBWord(bool b) {
    if (auto* a = Pulsante("MWord")) a->setVisible(b);
}
void ClToolbar::TBExcel(bool b) {
    if (auto* a = Pulsante("MExcel")) a->setVisible(b);
}
void ClToolbar::TBIExplorer(bool b) {
    if (auto* a = Pulsante("IntExplorer")) a->setVisible(b);
}

bool ClToolbar::TBCheckFields() const {
    auto* a = Pulsante("CheckFields");
    return a && a->isEnabled();
}

QAction* ClToolbar::Pulsante(const std::string& chiave) const {
    auto it = perChiave_.find(chiave);
    return it == perChiave_.end() ? nullptr : it->second.data();
}

// Going through the key keeps one map as the owner of the actions, so both lookups give the same
// object.
QAction* ClToolbar::Pulsante(int indice) const {
    auto it = perIndice_.find(indice);
    return it == perIndice_.end() ? nullptr : Pulsante(it->second);
}

// The value 1 checks the button; any other number, such as 0 or -1, unchecks it.
void ClToolbar::Value(const std::string& chiave, int valore) {
    if (auto* a = Pulsante(chiave)) a->setChecked(valore == 1);
}

int ClToolbar::Value(const std::string& chiave) const {
    auto* a = Pulsante(chiave);
    return a && a->isChecked() ? 1 : 0;
}

void ClToolbar::Tag(const std::string& chiave, const std::string& tag) {
    if (auto* a = Pulsante(chiave)) a->setData(QString::fromStdString(tag));
}

std::string ClToolbar::Tag(const std::string& chiave) const {
    auto* a = Pulsante(chiave);
    return a ? a->data().toString().toStdString() : std::string();
}

void ClToolbar::ApplicaBottoni(const StdToolBar& set) {
    for (const auto& b : kBit)
        if (auto* a = Pulsante(b.chiave)) a->setEnabled(set.Test(b.bit));
}

// ---- frmDeskMenu --------------------------------------------------------------------------------

frmDeskMenu::frmDeskMenu(frmMdiDravonWindows& frame)
    : QWidget(frame.MdiClient1 ? frame.MdiClient1->viewport() : nullptr), frame_(&frame) {
    setObjectName("frmDeskMenu");
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    titolo_ = new QLabel(frame.windowTitle(), this);
    QFont f = titolo_->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titolo_->setFont(f);
    titolo_->setAlignment(Qt::AlignCenter);
    // The stretches of 1 and 2 share the free height, so the title sits about a third of the way
    // down.
    l->addStretch(1);
    l->addWidget(titolo_);
    l->addStretch(2);
}

frmDeskMenu::~frmDeskMenu() = default;

void frmDeskMenu::ShowAlert() { ++avvisi_; }

// A missing frame or MDI area counts as having no child windows.
bool frmDeskMenu::IsLonely() const {
    return !frame_ || !frame_->MdiClient1 || frame_->MdiClient1->subWindowList().isEmpty();
}

long frmDeskMenu::hWnd() { return suite::ui::HandleDi(this); }
