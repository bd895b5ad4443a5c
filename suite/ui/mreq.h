#pragma once
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "base/evento.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

// The suite's search list (KelMReq.MReq): searches an ISAM archive by one of several keys and
// lists the records found, one row each, in the columns it was given.
//
// Configuration, in the order the callers use:
//   NomeArchivio      the archive (resolved as every archive name is);
//   AggiungiChiave    (caption, offset, length, type, number, key name, position[, flag]): a
//                     search key over the bytes at offset; the keys are offered in the order of
//                     their position (1 first). The archive's index searched is the one whose
//                     segments, after those the prefixes fill, begin with those bytes;
//   AggiungiPrefisso  (offset, length, type, number, value): bytes every record listed has;
//   AggiungiColonna   (offset, length, type, width, number, caption): a column of the list.
// Types as in the record layer: 0 text, 1 2-byte integer. The numbers, the key name and the
// optional flag are kept and not read.
//
// The search (Enter in the search text, or Cerca): the key bytes are the typed text (upper case,
// blank-padded; a number for an integer key), the list shows the records from the first at or
// after that key, as long as they carry the prefixes, at most RigheMassime of them.
//
// Stato(n): 0 no row selected, 1 a row selected, 2 a row confirmed (double click or Enter on
// the list). RecordCorrente is the selected row's whole record (CP1252). RicercaAttiva is True
// while the search text has the focus and holds text: Esc then clears the text and stays with
// the control. Attiva(1) gives the focus to the search text.
namespace suite::ui {

class MReq : public QWidget {
    Q_OBJECT
public:
    static constexpr int RigheMassime = 500;

    explicit MReq(QWidget* parent = nullptr);

    const std::string& NomeArchivio() const { return archivio_; }
    void NomeArchivio(const std::string& n) { archivio_ = n; }
    void AggiungiChiave(const std::string& caption, int offset, int length, int type, int numero,
                        const std::string& nomeChiave, int posizione, bool flag = false);
    void AggiungiPrefisso(int offset, int length, int type, int numero, const std::string& valore);
    void AggiungiColonna(int offset, int length, int type, int width, int numero, const std::string& caption);

    struct Chiave {
        std::string caption, nome;
        int offset = 0, length = 0, type = 0, numero = 0, posizione = 0;
        bool flag = false;
    };
    struct Prefisso {
        int offset = 0, length = 0, type = 0, numero = 0;
        std::string valore;
    };
    struct Colonna {
        int offset = 0, length = 0, type = 0, width = 0, numero = 0;
        std::string caption;
    };
    const std::vector<Chiave>& Chiavi() const { return chiavi_; }
    const std::vector<Prefisso>& Prefissi() const { return prefissi_; }
    const std::vector<Colonna>& Colonne() const { return colonne_; }

    // Chooses the search key (by position in the offered order, from 0) and searches for text.
    // The number of rows listed, or -1 with a message when the archive cannot be opened.
    int Cerca(int chiave, const QString& testo);
    int Cerca();  // with the key and text the user gave
    int Righe() const;
    void SelezionaRiga(int riga);  // from 0; -1 none
    void ConfermaRiga(int riga);
    std::string RecordCorrente() const;
    bool RicercaAttiva() const;
    void Attiva(int modo);

    Evento<int> Stato;

    // Wide enough for every column whole: each as wide as its heading, as what the field holds
    // and as the widest value listed.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int LarghezzaColonna(int c) const;
    void AdattaColonne();
    std::vector<Chiave> Ordinate() const;
    std::string archivio_;
    std::vector<Chiave> chiavi_;
    std::vector<Prefisso> prefissi_;
    std::vector<Colonna> colonne_;
    std::vector<std::string> record_;
    QComboBox* scelta_ = nullptr;
    QLineEdit* testo_ = nullptr;
    QTableWidget* lista_ = nullptr;
};

}  // namespace suite::ui
