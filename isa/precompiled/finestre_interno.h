#pragma once
// The pieces the precompiled-data windows are built of: sizes from twips, the Tahoma labels and
// coloured buttons, the hourglass, the folder line, and the sheet panel (heading labels, the
// purple rule and the values grid: code, description, value).
#include <QColor>
#include <QString>

#include <string>

#include "ui/kelinput.h"

class QDialog;
class QLabel;
class QObject;
class QPushButton;
class QTableWidget;
class QWidget;

namespace isa::finestre {

constexpr int Px(int twip) { return twip / suite::ui::TwipPerPixel; }

// The hourglass for as long as the object lives.
struct Clessidra {
    Clessidra();
    ~Clessidra();
};

QLabel* Etichetta(QWidget* padre, const QString& testo, int x, int y, double punti, bool grassetto,
                  const char* colore = nullptr);
// A button of the suite's look: the background and text colours, Tahoma bold; `larghezza` in twips.
QPushButton* Pulsante(QWidget* padre, const char* testo, int larghezza, const char* sfondo, const char* colore);
// A bordered tab label at (x, -15) of the sheet panel, `larghezza` twips wide; its clicks go to
// the filter.
QLabel* Linguetta(QWidget* padre, const QString& testo, int x, int larghezza, QObject* filtro);

// The top bar's folder line: the "..." button and the two labels (caption and folder).
struct RigaCartella {
    QPushButton* pulsante = nullptr;
    QLabel* cartella = nullptr;
};
RigaCartella CostruisciRigaCartella(QWidget* finestra);

// The sheet panel's heading and grid at their places.
struct PannelloScheda {
    QLabel* isa = nullptr;
    QLabel* codiceFiscale = nullptr;
    QLabel* anno = nullptr;
    QLabel* tipo = nullptr;
    QTableWidget* griglia = nullptr;
};
PannelloScheda CostruisciPannelloScheda(QWidget* pannello);
// The grid to one empty row.
void SvuotaGriglia(QTableWidget* g);
// Row `riga` of the values grid, with the backgrounds of the code cell and of the other two.
void RigaGriglia(QTableWidget* g, int riga, const std::string& codice, const std::string& descrizione,
                 const std::string& valore, const QColor& sfondoCodice, const QColor& sfondoAltri);
// The trailing empty row dropped (one kept when there is no other), rows in code order.
void ChiudiGriglia(QTableWidget* g);
// The grid and the rule follow the panel's size; the description column takes the grid's width
// less `resto` pixels when that is above 0.
void AdattaPannelloScheda(QWidget* pannello, QTableWidget* g, int resto);

}  // namespace isa::finestre
