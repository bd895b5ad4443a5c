#pragma once
// The row layout of a panel's fixed bar (the quadro's caption, its buttons and check boxes): a
// QHBoxLayout, so that the panels keep adding and inserting their controls into it, that moves
// what does not fit on the line to the next one instead of squeezing it, so that no caption of
// the bar is ever cut on a narrow window. Stretches only fill the end of a line.
#include <QHBoxLayout>

namespace PANNELLI_NS {

class BarraFluida : public QHBoxLayout {
public:
    explicit BarraFluida(QWidget* padre) : QHBoxLayout(padre) {}

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override { return Disponi(QRect(0, 0, larghezza, 0), false); }
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

private:
    // Lays the items out in `r` (only measures when `applica` is false); the height used.
    int Disponi(const QRect& r, bool applica) const;
};

}  // namespace PANNELLI_NS
