#pragma once
// The read-only grid of the TN2 prospects and of the Abruzzo quotas: columns added with a key, a
// caption, an alignment and a width, rows added with a key, and per cell a value, an alignment, a
// back colour and a font. Rows and columns count from 1. Alignment codes: 0 left, 1 centred,
// 2 right. Widths are in pixels. Nothing can be typed into it.
#include <QFont>
#include <QTableWidget>

#include <cstdint>

namespace PANNELLI_NS {

class GrigliaKel : public QTableWidget {
public:
    explicit GrigliaKel(QWidget* parent = nullptr);

    // True: rows and columns go; False: the rows only.
    void Clear(bool colonne);
    // Keys of the images handed to the grid; the cells show no icons.
    void ImpostaImmagini(const QStringList& chiavi) { immagini_ = chiavi; }
    const QStringList& Immagini() const { return immagini_; }
    void setBackColor(std::int32_t colore);
    std::int32_t BackColor() const { return sfondo_; }
    void setHeaderColor(std::int32_t colore);
    std::int32_t HeaderColor() const { return intestazione_; }

    void AddColumn(const QString& chiave, const QString& caption, int allineamento, int posizione, int larghezza);
    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    QString ColumnKey(int c) const;
    int ColumnAlignment(int c) const;
    void AddRow(int posizione, const QString& chiave);
    QString RowKey(int r) const;

    void setCellAlignment(int r, int c, int codice);
    int CellAlignment(int r, int c) const;
    void setCellBackColor(int r, int c, std::int32_t colore);
    std::int32_t CellBackColor(int r, int c) const;
    QFont CellFont(int r, int c) const;
    void setCellFont(int r, int c, const QFont& f);
    void setCellValue(int r, int c, const QString& v);
    QString CellValue(int r, int c) const;
    void setRedraw(bool r) { setUpdatesEnabled(r); }

private:
    QTableWidgetItem* Cella(int r, int c) const;
    QStringList immagini_;
    std::int32_t sfondo_ = 0xFFFFFF;
    std::int32_t intestazione_ = 0;
};

// Makes the text of a cell bold: a new font that copies the cell's, then bold.
void sbImpostaGrassettoCella(int riga, int colonna, GrigliaKel& griglia);

}  // namespace PANNELLI_NS
