#pragma once
#include <QString>

#include <functional>

#include "righescelta.h"

class QWidget;

// The suite's choice list `ListaScelta`: a modal list under a title and a header row, whose rows
// are made of columns joined by "|" (the first column is the value chosen: a code of any kind,
// "L3" as well as "0024"). Show opens it on the row whose first column equals the value given and
// answers True when a row was chosen, with that row's first column in the value; closed without a
// choice it answers False and leaves the value as it was.
//
// Rows: AddRow with kind 0 sets the header ("Codice|Descrizione"), kind 1 adds a data row.
//
// Tests (and programs without a screen) can answer in place of the window: a script installed
// with ImpostaCopione receives the list and the value by reference and answers as the user would.
namespace suite::ui {

class ListaScelta : public RigheScelta {
public:
    bool Show(QString& valore, QWidget* padre = nullptr);

    using Copione = std::function<bool(const ListaScelta& lista, QString& valore)>;
    // Installs the script that answers in place of the window; an empty function removes it.
    static void ImpostaCopione(Copione copione);
};

}  // namespace suite::ui
