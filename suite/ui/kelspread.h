#pragma once
#include <QMap>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>

#include <memory>
#include <vector>

#include "kelinput.h"

// The grid control: cells bound to record fields. Rows and columns count from 1, as the panels
// give them (SelectedRow, SelectedCol, FieldFromCoords).
//
// A cell is defined with its field and its kind (`KelControlName`): "KelInput" (typed, shown as
// KelInput shows the field's type), "KelCheck" (ticked: the property "ValoreAttivo", "X" unless
// set; unticked: "ValoreNonAttivo", empty unless set), "Label" (shows the field, not editable)
// or "Button" (a caption; Enter, Space or a click raise CellAzione with the action "Click").
// The dialogs also lay "KelDisplay" (shows the field, not editable, as "Label"), "Static Text"
// (shows its property "Text", no field) and "Campo nullo" (an empty cell: nothing shown, nothing
// typed, no field). A "KelCombo" cell is one of three: with a value list (the property
// "KelValoriDesc": "shown;code|...", a first entry "; |" for a blank choice) it shows the shown
// text of the field's code (a code the list lacks as it is), edits with a list of the entries and
// writes the chosen code at once; typing a code or a shown text of the list writes its code, any
// other text is refused with a message; a new list is shown at once. With the dialogs' display
// list (the property "Lista", "text;value|...") it shows the description of the field's value and
// takes no typing. With neither it is a typed cell.
// A cell's other properties ("KelCase", "KelHelp", "KelAzioni", "RiportoContabilità", ...) are
// kept by name for the panels; its action keys (from "KelAzioni") raise CellAzione(macro, name).
// A cell whose "RiportoContabilità" is "1" or "2" (kelpad.h) is tinted and offers the accounting
// action on its key as well.
// Committing a cell writes the field as KelInput does and raises CellChange(Index, macro,
// Cancel); a cancel or a refused value gives the field its old value back. Enter and Tab move to
// the next cell. A defined cell that gets the focus (the grid getting the focus, or the current
// cell moving while the grid has it) raises CellGotFocus(Index, macro).
namespace suite::ui {

class KelSpread;

class KelCellaGriglia : public ::KelComponent {
public:
    std::string KelMacro() const override { return macro_; }
    void AggiornaDaRecord() override;
    QString KelControlName() const { return tipo_; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    QVariant KelControlProperty(const QString& nome) const;
    void setKelControlProperty(const QString& nome, const QVariant& v);
    int Row() const { return riga_; }
    int Col() const { return colonna_; }
    std::shared_ptr<KelLinkPad> Actions() const { return pad_; }
    // The accounting link state of the cell's property "RiportoContabilità" (0 when not set).
    int StatoRiporto() const;
    // Changing the kind or the field keeps the cell's other properties; a new field is bound to
    // the grid's record at once.
    void setKelControlName(const QString& tipo);
    void setKelMacro(const std::string& macro);

private:
    friend class KelSpread;
    KelSpread* spread_ = nullptr;
    int riga_ = 0, colonna_ = 0;
    std::string macro_;
    QString tipo_;
    bool enabled_ = true;
    QMap<QString, QVariant> prop_;
    std::shared_ptr<KelLinkPad> pad_;
};

// The grid's shape and selection.
class KelGrid {
public:
    int Rows() const;
    void setRows(int n);
    int Columns() const;
    void setColumns(int n);
    int SelectedRow() const;
    int SelectedCol() const;
    void Select(int row, int col);
    // Row heights and column widths in pixels; a row of height 0 is not shown.
    int RowHeight(int row) const;
    void setRowHeight(int row, int h);
    int ColWidth(int col) const;
    void setColWidth(int col, int w);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool h);

private:
    friend class KelSpread;
    explicit KelGrid(QTableWidget* t) : t_(t) {}
    QTableWidget* t_;
};

class KelSpread : public KelControlloBase {
    Q_OBJECT
public:
    explicit KelSpread(QWidget* parent = nullptr);
    ~KelSpread() override;

    ::suite::ui::KelGrid& KelGrid() { return grid_; }
    void setIntestazioni(const QStringList& colonne);
    void setIntestazioniRighe(const QStringList& righe);
    // Defines cell (row, col), 1-based, bound to `macro`. The grid grows to hold it.
    KelCellaGriglia& DefinisciCella(int row, int col, const std::string& macro,
                                    const QString& controlName = QStringLiteral("KelInput"));
    KelCellaGriglia* FieldFromCoords(int row, int col) const;
    KelCellaGriglia* Field(const std::string& macro) const;
    // The number of cells defined in a row (its last defined column).
    int CelleRiga(int row) const;
    // Appends after the last row a copy of row `rigaModello` of `modello` (every cell with its
    // kind, field, enabled state and properties, and the row's height); answers the new row.
    int AggiungiRigaDa(const KelSpread& modello, int rigaModello);
    // Removes every row and every cell.
    void SvuotaRighe();

    bool CanGetFocus() const override { return isEnabled() && isVisible(); }
    void KelRefresh();
    void SetFocus() { table_->setFocus(Qt::OtherFocusReason); }

    // The selected cell's text.
    QString KelValue() const override;
    bool setKelValue(const QString& v) override;
    void Attach(const std::shared_ptr<Record>& r) override;
    void Detach() override;

    QTableWidget* Tabella() const { return table_; }

    // The tip of cell (row, col), 1-based: what the CellInfoToolTip handlers give for its field,
    // else the cell's own tip (an accounting link's); empty when neither has one. The grid shows
    // it when the pointer rests on the cell.
    QString ToolTipCella(int row, int col);

signals:
    void CellChange(int Index, const QString& Macro, bool& Cancel);
    void CellAzione(int Index, const QString& Macro, const QString& Azione);
    void CellGotFocus(int Index, const QString& Macro);
    // A cell asks for its tip: the handler fills Text (empty: no tip of the panel's).
    void CellInfoToolTip(int Index, const QString& Macro, QString& Text);

protected:
    void MostraValore() override { KelRefresh(); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class KelCellaGriglia;
    void MostraCella(const KelCellaGriglia& c);
    void Cambiata(QTableWidgetItem* it);
    void Premuta(int riga, int colonna);
    void CellaAttiva();
    ::Field* CampoDi(const KelCellaGriglia& c) const;

    QTableWidget* table_;
    ::suite::ui::KelGrid grid_;
    std::vector<std::unique_ptr<KelCellaGriglia>> celle_;
    bool mostrando_ = false;
};

}  // namespace suite::ui
