#pragma once
// The window the suite's pick lists show (ListaCodici, ListaScelta): a table of rows, OK and
// Annulla, a double click on a row accepting it.
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace suite::ui {

// Shows the window modal over `padre`: `testate` the column headings, `celle` the cells of each
// row, `attuale` the row selected at the start (none when negative), `altezza` the window's
// height, `nome` the window's object name. The row chosen; -1 when cancelled or without rows.
int MostraFinestraScelta(QWidget* padre, const QString& titolo, const QStringList& testate,
                         const std::vector<QStringList>& celle, int attuale, int altezza,
                         const QString& nome = QString());

}  // namespace suite::ui
