#pragma once
#include <QColor>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kelisa23lib/layoutisa.h"
#include "records/records.h"

class QLabel;

// The suite's ISA panel control (KelIsa23Ctl.ucIsaPanel): the fields of one panel of an ISA sheet
// layout, drawn where the layout places them and bound to the sheet's records. The sheet window
// shows one panel at a time in it.
//
// The control draws, by the layout field's kind: titles ("TTL", "SUBTTL") on the dark colour,
// labels ("LBL", with their row code), frames ("RECT"), buttons ("BUTTON"), check boxes ("CB",
// stored "1" or empty), choice lists ("CBN...", stored as the choice's code) and input boxes for
// every other kind. A field whose record or record field is missing is drawn disabled. A panel
// made of rows shows its own fields and the fields of one row at a time.
//
// Writing: an input box writes its record field when the input is left (or ChiudiInput is called);
// a value the record layer refuses is put back as it was. The record then reports the change to
// its owner (the sheet raises FieldChange). Nothing is saved here.
//
// Texts of records and layouts are CP1252; the control shows them in UTF-8.
class ucIsaPanel : public QWidget {
    Q_OBJECT
public:
    using VociRecord = std::vector<std::pair<std::string, std::shared_ptr<Record>>>;

    explicit ucIsaPanel(QWidget* parent = nullptr);
    ~ucIsaPanel() override;

    // ---- properties ----
    // The sheet's records by key ("G", "E", "C", "EC", "N"), as the sheet's RecordS holds them.
    void Records(const VociRecord& voci);
    const VociRecord& Records() const { return records_; }
    // The current panel (not owned; the layout outlives the control's use of it). nullptr clears.
    void Pannello(PannelloIsa* pannello);
    PannelloIsa* Pannello() const { return pannello_; }
    // The field collection of the current panel (nullptr without a panel).
    CampiIsa* Campi() const { return pannello_ ? &pannello_->Campi : nullptr; }

    // ---- operations ----
    // Colours as Windows RGB values (red in the low byte): light (background), dark (titles), base.
    void Colori(long chiaro, long scuro, long base);
    // Shows the record's value of one field again; of every field of the panel.
    void RefreshCampo(const std::string& macro);
    void Refresh();
    void Attach(long hwnd);
    void Detach();
    long Finestra() const { return finestra_; }
    // Writes the input in progress into its record field.
    void ChiudiInput();
    // Shows row n (from 1) of a panel made of rows; false when the panel has no such row.
    bool VaiARiga(int n);
    int RigaCorrente() const { return riga_; }
    // The final release: the panel and the records are let go, the drawing is emptied.
    void Rilascia();

    // The widget drawn for a field of the panel (for the window and the tests); nullptr when none.
    QWidget* Controllo(const std::string& macro) const;

signals:
    // Before a layout field is drawn: the window may change its enabled and visible flags.
    void ImpostaCampo(CampoIsa* campo);
    // A field was entered: the window may ask for an extra text to be shown.
    void CampoAttivato(const QString& macro, bool& mostraTesto, QString& testo);
    // A command of a field (a button: the command is its code, or its macro): its record, its
    // macro and the command.
    void ComandoCampo(Record* record, const QString& macro, const QString& comando);
    void KeyUp(int& KeyCode, int& Shift);

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Disegnato {
        CampoIsa* campo = nullptr;
        QPointer<QWidget> widget;
    };
    Record* RecordDi(const CampoIsa& c) const;
    void Ridisegna();
    void Disegna(CampoIsa& c);
    void MostraValore(const Disegnato& d);
    void Scrivi(const Disegnato& d);
    const Disegnato* Trova(const std::string& macro) const;
    void Stile();

    VociRecord records_;
    PannelloIsa* pannello_ = nullptr;
    int riga_ = 0;
    long finestra_ = 0;
    QColor chiaro_{210, 220, 250}, scuro_{107, 134, 169}, base_{0, 0, 0};
    std::vector<Disegnato> disegnati_;
    QLabel* rigaEtichetta_ = nullptr;
};
