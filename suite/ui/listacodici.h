#pragma once
#include <QString>

#include <functional>

#include "righescelta.h"

class QWidget;

// The suite's code-choice list: a modal list of rows "code|description" under a header row and a
// title, positioned on the code it is given; it answers True when a row was chosen, with the
// chosen code and its row's text.
//
// Rows: AddRow with kind 0 sets the header ("Codice|Descrizione"), kind 1 adds a row. A row whose
// code part is not a whole number cannot be chosen.
//
// Tests (and programs without a screen) can answer in place of the window: a script installed
// with ImpostaCopione receives the list and the code by reference and answers as the user would.
namespace suite::ui {

class ListaCodici : public RigheScelta {
public:
    // Shows the list on `codice`; True when a row was chosen (`codice` and `testo` then hold it).
    bool Mostra(short& codice, QString& testo, QWidget* padre = nullptr);

    using Copione = std::function<bool(const ListaCodici& lista, short& codice, QString& testo)>;
    // Installs the script that answers in place of the window; an empty function removes it.
    static void ImpostaCopione(Copione copione);
};

}  // namespace suite::ui
