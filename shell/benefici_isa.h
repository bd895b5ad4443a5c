#pragma once
#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QKeyEvent;

// The ISA benefits dialog: the score of the tax period and the average of this and the previous
// period, each in a box coloured by score band, and the preliminary benefits the score earns.
// "Stampa" writes the same content to "benefici.txt" in the user's folder and hands it to the
// suite's text preview; "Continua" closes. Nothing is stored.
class frmBeneficiISA : public QDialog {
    Q_OBJECT
public:
    explicit frmBeneficiISA(QWidget* parent = nullptr);

    // Set before the dialog is shown.
    void Indice(double v) { indice_ = v; }
    void Media(double v) { media_ = v; }
    void anno(std::int16_t a) { anno_ = a; }
    double Indice() const { return indice_; }
    double Media() const { return media_; }

    // Builds every caption from the design texts (the load); Mostra also shows it modally.
    void Form_Load();
    void Mostra();
    void sbStampaBenefici();
    // The print-out's file: the user's folder and "benefici.txt".
    static std::string FileStampa();

    // The band colour of a score or average.
    static QColor ColoreFascia(double valore);
    // The benefits text for a score.
    static std::string TestoBenefici(double indice);
    // Lines of at most 80 characters, each ended by CR LF.
    static std::string fnSpezzaRighe(const std::string& testo);
    // Two decimals with a dot, whatever the locale.
    static std::string Formatta(double valore);

    std::array<QLabel*, 2> lText{};
    std::array<QLabel*, 2> lPoint{};
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 2> cmdBut{};

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    double indice_ = 0;
    double media_ = 0;
    std::int16_t anno_ = 0;
};
