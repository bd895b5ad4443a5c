#pragma once
#include <QString>
#include <QStringList>

// The rows of the suite's choice lists (ListaCodici, ListaScelta): a title, a header row and the
// data rows, columns joined by "|". AddRow with kind 0 sets the header, any other kind adds a
// data row; Clear drops the header and the rows, the title stays.
namespace suite::ui {

class RigheScelta {
public:
    void Titolo(const QString& t) { titolo_ = t; }
    const QString& Titolo() const { return titolo_; }
    void AddRow(const QString& riga, int tipo) {
        if (tipo == 0) intestazione_ = riga;
        else righe_.push_back(riga);
    }
    void Clear() {
        intestazione_.clear();
        righe_.clear();
    }
    const QString& Intestazione() const { return intestazione_; }
    const QStringList& Righe() const { return righe_; }

protected:
    QString titolo_;
    QString intestazione_;
    QStringList righe_;
};

}  // namespace suite::ui
