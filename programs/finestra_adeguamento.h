#pragma once
// The windows of the adaptation module: the progress window of the run (the phase the library
// announces, the step being carried out of all the steps, the declarant or file being worked on,
// and the declarants the frontispiece step reports), and the report that closes the run (the
// outcome, every declarant of last year with what became of it and the quadri it carries now,
// and the library's messages of the run).
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "corsa_adeguamento.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace kelrd4adeglib {

// A text the library sends its windows: UTF-8 when its bytes are UTF-8, else CP1252 (the
// records' bytes).
QString TestoLibreria(const char* testo);

class FinestraAdeguamento : public QDialog {
    Q_OBJECT
public:
    explicit FinestraAdeguamento(QWidget* parent = nullptr);

    // The library's three windows, which write into this one.
    FinestraTesto& Fasi() { return fasi_; }
    FinestraTesto& Dichiarante() { return dichiarante_; }
    FinestraTesto& Elenco() { return elenco_; }
    // Before each step.
    void Passo(int indice, int totale, const adeguamento::Passo& passo);
    // The lines of the list window, as the library wrote them (UTF-8).
    const std::vector<std::string>& RigheElenco() const { return righe_; }
    // The run is over: the window may close.
    void Concludi();

    QLabel* EtichettaFase() const { return fase_; }
    QLabel* EtichettaPasso() const { return passo_; }
    QProgressBar* Barra() const { return barra_; }

    // For tests: called at each step with the window shown (nullptr: none).
    static void AdOgniPasso(std::function<void(FinestraAdeguamento&, int indice)> f);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Riga : public FinestraTesto {
    public:
        Riga(FinestraAdeguamento& f, QLabel*& etichetta) : f_(f), etichetta_(etichetta) {}
        void ImpostaTesto(const char* testo) override;

    private:
        FinestraAdeguamento& f_;
        QLabel*& etichetta_;
    };
    class Lista : public FinestraTesto {
    public:
        explicit Lista(FinestraAdeguamento& f) : f_(f) {}
        void ImpostaTesto(const char* testo) override;

    private:
        FinestraAdeguamento& f_;
    };
    // Repaints now and then while the run holds the UI thread.
    void Ridisegna(bool subito);

    QLabel* fase_;
    QLabel* passo_;
    QProgressBar* barra_;
    QLabel* corrente_;
    QListWidget* segnalati_;
    Riga fasi_;
    Riga dichiarante_;
    Lista elenco_;
    std::vector<std::string> righe_;
    qint64 ultimoDisegno_ = 0;
    bool conclusa_ = false;
};

// The report of the run, shown modally until the user closes it.
class RapportoAdeguamento : public QDialog {
    Q_OBJECT
public:
    RapportoAdeguamento(const adeguamento::Risultato& risultato, const std::vector<adeguamento::DichiaranteAdeguato>& dichiaranti,
                        const std::vector<std::string>& righeElenco, const std::string& messaggi,
                        QWidget* parent = nullptr);

    QLabel* Esito() const { return esito_; }
    // One row per declarant: code, tax code, denomination, quadri carried, outcome.
    QTreeWidget* Dichiaranti() const { return dichiaranti_; }
    QPlainTextEdit* Messaggi() const { return messaggi_; }
    QPushButton* PulsanteChiudi() const { return chiudi_; }

private:
    QLabel* esito_;
    QTreeWidget* dichiaranti_;
    QPlainTextEdit* messaggi_;
    QPushButton* chiudi_;
};

}  // namespace kelrd4adeglib
