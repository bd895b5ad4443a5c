#pragma once
// The suite's controls that the library's windows place around their body: the header that shows
// the open return (ucTestata), the tab colouring that gives a tab control the window's colour
// (ucKelRedChgSSTabColor) and the MDI-client control that keeps the window's smallest size and
// reports the activation of its sub-window (MdiClient).
#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class Dichiarazione;
class QMdiSubWindow;
class QTabWidget;
class QWidget;

namespace kelrd4rat02lib {

// The header: one band with the declarant (surname and name, when the return's general record
// has them), the tax code, the model and the year of the open return. Without a return, or
// with a return whose declarant is not open, it shows nothing.
class ucTestata : public QLabel {
    Q_OBJECT
public:
    explicit ucTestata(QWidget* parent = nullptr);
    void Dichiarazione(::Dichiarazione* d);
    // The band's colour (the model's palette colour); an invalid colour keeps the default one.
    void Colore(const QColor& c);
};

// The tab colouring: the tabs of the control take the colour handed over (the window's back
// colour), the selected one in full and the others lighter, until the control is detached.
class ucKelRedChgSSTabColor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Collega(QTabWidget* tab, const QColor& colore);
    void Scollega();
    QTabWidget* Tab() const { return tab_; }
    QColor Colore() const { return colore_; }

private:
    QPointer<QTabWidget> tab_;
    QColor colore_;
    QString foglioPrima_;
};

// The MDI-client control: the smallest size of the window (twips) and the activation of the
// sub-window that holds the window inside the program's MDI area.
class MdiClient : public QObject {
    Q_OBJECT
public:
    MdiClient(int minsizex, int minsizey, QObject* parent = nullptr);
    int minsizex() const { return minsizex_; }
    int minsizey() const { return minsizey_; }
    void minsizex(int v) { minsizex_ = v; }
    void minsizey(int v) { minsizey_ = v; }
    // The smallest size in pixels.
    int LarghezzaMinima() const;
    int AltezzaMinima() const;
    // Follows the sub-window: Attivato is raised each time the MDI area activates it again.
    void Segui(QMdiSubWindow* sottofinestra);

signals:
    void Attivato();

private:
    int minsizex_;
    int minsizey_;
    QPointer<QMdiSubWindow> sottofinestra_;
};

}  // namespace kelrd4rat02lib
