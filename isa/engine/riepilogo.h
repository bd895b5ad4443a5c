#pragma once
#include <QWidget>

#include <string>

class QLabel;
class cSchedaISA;

// The calculation summary control (ucRiepilogoCalcolo): one band that sums up a sheet's ISA
// calculation: the score of the current period with its gauge, the scores of the two previous
// periods with their ISA codes, the average of the current and the previous score with its
// gauge, the suggested revenue adjustment, the average VAT rate, the further positive
// components for income and for VAT, the VAT due on them and the engine version. The "i" mark
// opens the benefits tied to the score (FrmDisplayInfo). It writes nothing to the archives.
//
// Numbers are shown the Italian way: amounts "1.234,50", scores and rates "8,50".
class ucRiepilogoCalcolo : public QWidget {
public:
    explicit ucRiepilogoCalcolo(QWidget* parent = nullptr);
    // Fills every value from the sheet; errors of the sheet reach the caller.
    void Refresh(cSchedaISA& scheda);
    void Termina() {}
    // The text of a label by its name ("lblAffidabilita", "lblVerCalc", ...); "" for none.
    std::string Testo(const char* etichetta) const;
    bool Visibile(const char* etichetta) const;
    // The lines each gauge draws (0 before it is drawn): 5 x value + 1, the value up to 100.
    int LineeIndicatore() const;
    int LineeIndicatoreMedia() const;
    double Punteggio() const { return m_Punteggio; }
    double Media() const { return m_Media; }

    // The benefits text, rows of "description|threshold|average threshold@".
    static std::string TestoBenefici();
    static constexpr const char* TitoloBenefici = "Benefici Affidabilità ISA";
    // Opens the benefits window modally.
    void sbMostraBenefici();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* Etichetta(const char* nome, const char* testo, int x, int y, int w, int h, const char* font,
                      double punti, bool grassetto, Qt::Alignment allinea);
    QLabel* Trova(const char* nome) const;

    class Indicatore* Gauge_;
    class Indicatore* Gauge1_;
    double m_Punteggio = 0;
    double m_Media = 0;
};
