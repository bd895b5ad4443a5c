#pragma once
#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class IAppContainer;
class Dichiarazione;

// "Scadenze da rielaborare": for the declarant (and, on the 730, the spouse) the months whose F24
// delegation must import some kinds of payment again, read from the delegation return of each
// month. It only reads. While it reads, a return object of its own on "del.dic" is the current
// one; the shell's return object is made current again on every way out of the load, an error
// included.
class frmStatusDisattivazioneF24 : public QDialog {
    Q_OBJECT
public:
    explicit frmStatusDisattivazioneF24(QWidget* parent = nullptr);
    ~frmStatusDisattivazioneF24() override;

    // Set by the caller before Form_Load.
    IAppContainer* m_oContenitore = nullptr;
    std::string pbCodicefiscale;
    std::string pbCodicefiscaleCon;
    std::string pbProcedura;
    std::int16_t nAnnoContabile = 0;

    // A row of the list as it was added.
    enum class TipoRiga { Dati, Testata };
    struct Riga {
        TipoRiga tipo;
        std::string mese, tipologia;  // data and message rows
        std::string testata;          // heading rows
    };
    const std::vector<Riga>& Righe() const { return righe_; }

    // Fills the list (the load); Mostra also shows the dialog modally.
    void Form_Load();
    void Mostra();
    QTableWidget* KelGrid1() const { return griglia_; }

    static std::string fnNomeMese(int mese);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::int16_t fnLeggiFlagDelega(const char* nome, const std::string& cf, int anno, int mese);
    bool fnPresenteInAnagraficaDeleghe(const std::string& cf);
    bool fnEsercizioNonSolare(const std::string& cf);
    bool fnMessaggioSoggetto(const std::string& cf, bool coniuge, bool segnalato);
    int fnAggiungiRiga(const std::string& mese, const std::string& tipologia);
    void sbAggiungiTestataSoggetto(const std::string& etichetta, long codice, const std::string& cognome,
                                   const std::string& nome);
    void sbAggiungiTestataAnno(const std::string& testo);
    void sbAggiungiTestata(const std::string& testo);
    void sbImpostaGriglia();
    void sbStradaGenerale();
    void sbStrada730(const std::string& cf, const char* etichetta);

    std::unique_ptr<::Dichiarazione> dichiarazione_;
    bool bRigaInserita = false;
    std::vector<Riga> righe_;
    QTableWidget* griglia_ = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
};
