#pragma once
#include <QColor>
#include <QIcon>
#include <QObject>
#include <QPixmap>

#include <string>
#include <vector>

// An image list of the common controls: pictures of one size, each with a position (from 1)
// and a key (exact letter case). The menu engine fills two of them (16 and 32 pixels) and the
// toolbar one.
class ListaImmagini : public QObject {
    Q_OBJECT
public:
    explicit ListaImmagini(QObject* parent = nullptr) : QObject(parent) {}

    struct Immagine {
        std::string chiave;
        QPixmap figura;
    };

    void RimuoviTutte() { immagini_.clear(); }
    int Count() const { return static_cast<int>(immagini_.size()); }
    // Inserts at `posizione` (1 .. Count()+1; any other position appends). False, and nothing
    // added, for an empty picture or a key already present.
    bool Aggiungi(int posizione, const std::string& chiave, const QPixmap& figura);
    // The position of the image with that key, 0 when none.
    int Posizione(const std::string& chiave) const;
    // The picture at a position (from 1); an empty picture outside.
    QPixmap Figura(int posizione) const;
    std::string Chiave(int posizione) const;
    const std::vector<Immagine>& Immagini() const { return immagini_; }
    // The pictures as icons in position order (the side bar's image slots take them).
    std::vector<QIcon> Icone() const;

    int ImageWidth = 16;
    int ImageHeight = 16;
    QColor BackColor = Qt::white;
    // The Boolean that the menu engine switches off when it takes a list.
    bool UseMaskColor = true;

private:
    std::vector<Immagine> immagini_;
};

// The suite's resource object: pictures by resource number, and the table of named icon
// constants ("IDI_" + icon name + "_16" / "_32") by which the menu engine finds a menu icon's
// number. The pictures are drawn here (a coloured tile with a short glyph), so the program needs
// no picture files; numbers it does not know give no picture.
class RisorseKel {
public:
    static RisorseKel& Istanza();

    // The picture of a resource number at the given size; an empty picture for an unknown number.
    QPixmap Figura(int numero, int lato = 16) const;
    // The number of a named icon constant; 0 when there is no such constant.
    int Costante(const std::string& nome) const;
    // The icon names the constant table knows (for the menu file authors and the tests).
    std::vector<std::string> NomiIcone() const;
};
