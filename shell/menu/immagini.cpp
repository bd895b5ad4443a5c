/*
 * Keeps ordered picture lists and draws the pictures that can fill them. RisorseKel turns an icon
 * constant into a resource number and a resource number into a freshly painted tile, both through
 * fixed tables built on first use. ListaImmagini stores such pictures under positions counted from
 * 1 and optional keys. The two halves fit together on failure: an unknown name gives number 0,
 * number 0 gives an empty picture, and the list refuses an empty picture.
 */
#include "menu/immagini.h"

#include <QApplication>
#include <QFont>
#include <QPainter>

#include <map>

// Only non-empty keys have to be unique; any number of images may have an empty one. With three
// images, position 2 inserts after the first and moves the later ones up by one, position 4 adds
// at the end, and 0 or 9 also append. Positions noted before an insertion may therefore no longer
// fit.
bool ListaImmagini::Aggiungi(int posizione, const std::string& chiave, const QPixmap& figura) {
    if (figura.isNull()) return false;
    if (!chiave.empty() && Posizione(chiave) != 0) return false;
    Immagine im{chiave, figura};
    if (posizione >= 1 && posizione <= Count() + 1)
        immagini_.insert(immagini_.begin() + (posizione - 1), std::move(im));
    else
        immagini_.push_back(std::move(im));
    return true;
}

// Searches from the front, so an empty key finds the first image stored without one.
int ListaImmagini::Posizione(const std::string& chiave) const {
    for (std::size_t i = 0; i < immagini_.size(); ++i)
        if (immagini_[i].chiave == chiave) return static_cast<int>(i) + 1;
    return 0;
}

QPixmap ListaImmagini::Figura(int posizione) const {
    if (posizione < 1 || posizione > Count()) return {};
    return immagini_[static_cast<std::size_t>(posizione - 1)].figura;
}

std::string ListaImmagini::Chiave(int posizione) const {
    if (posizione < 1 || posizione > Count()) return {};
    return immagini_[static_cast<std::size_t>(posizione - 1)].chiave;
}

// The vector counts from 0: the image at position 1 is element 0.
std::vector<QIcon> ListaImmagini::Icone() const {
    std::vector<QIcon> v;
    for (const auto& im : immagini_) v.emplace_back(im.figura);
    return v;
}

namespace {

// The glyph is UTF-8 text, one to three characters long in the table, and the colour is written as
// 0xRRGGBB without an alpha part.
struct Disegno {
    const char* glifo;
    QRgb colore;
};

// Resource number -> how its picture is drawn. Toolbar pictures (401 ...) and menu icons
// (2001 ...) alike.
const std::map<int, Disegno>& TabellaFigure() {
    static const std::map<int, Disegno> t = {
        {401, {"+", 0x2e7d32}},   {402, {"\u2715", 0xc62828}}, {403, {"\u2713", 0x1565c0}},
        {404, {"|\u25C0", 0x455a64}}, {405, {"\u25C0", 0x455a64}}, {406, {"\u25B6", 0x455a64}},
        {407, {"\u25B6|", 0x455a64}}, {408, {"P", 0x37474f}},  {409, {"A", 0x5d4037}},
        {410, {"Az", 0x6a1b9a}},  {411, {"x", 0x6a1b9a}},      {412, {"\u2302", 0x00695c}},
        {29, {"N", 0xf9a825}},    {2, {"V", 0x2e7d32}},        {31, {"L", 0x8d6e63}},
        {32, {"=", 0x546e7a}},    {413, {"W", 0x1e88e5}},      {414, {"X", 0x43a047}},
        {415, {"e", 0x039be5}},   {1028, {"?", 0x3949ab}},     {1040, {"??", 0x283593}},
        {692, {"DT", 0x00838f}},  {691, {"AE", 0x00897b}},     {1049, {"Q", 0xef6c00}},
        {430, {"SA", 0x1565c0}},  {431, {"PDF", 0xb71c1c}},    {432, {"Pr", 0x37474f}},
        {437, {"\u2315", 0x5e35b1}}, {50, {"As", 0x7cb342}},   {439, {"Om", 0x00796b}},
        {441, {"G", 0x3949ab}},   {442, {"BD", 0x6d4c41}},     {648, {"Ar", 0x4e342e}},
        {447, {"Sc", 0x546e7a}},  {686, {"\u2630", 0xef6c00}},
        // the shell's dialog icons
        {503, {"R", 0x1565c0}},   {505, {"R", 0x1565c0}},      {507, {"\u2315", 0x5e35b1}},
        {509, {"R", 0x00695c}},
        // menu icons (see the constant table below)
        {2001, {"An", 0x1565c0}}, {2002, {"Q", 0xef6c00}},     {2003, {"P", 0x37474f}},
        {2004, {"ISA", 0x2e7d32}}, {2005, {"Ra", 0x6a1b9a}},   {2006, {"Sv", 0x00695c}},
        {2007, {"Ut", 0x546e7a}}, {2008, {"Te", 0x00838f}},    {2009, {"?", 0x3949ab}},
        {2010, {"Im", 0x8d6e63}}, {2011, {"Si", 0xad1457}},    {2012, {"=", 0x546e7a}},
        {2013, {"\u2315", 0x5e35b1}}, {2014, {"Ar", 0x4e342e}}, {2015, {"F24", 0xc62828}},
    };
    return t;
}

const std::map<std::string, int>& TabellaCostanti() {
    static const std::map<std::string, int> t = [] {
        const std::pair<const char*, int> icone[] = {
            {"ANAG", 2001}, {"QUADRI", 2002}, {"STAMPE", 2003}, {"ISA", 2004},
            {"RATE", 2005}, {"SERVIZI", 2006}, {"UTIL", 2007}, {"TELEM", 2008},
            {"HELP", 2009}, {"IMPORT", 2010}, {"SIMUL", 2011}, {"CALC", 2012},
            {"CERCA", 2013}, {"ARCHIVI", 2014}, {"F24", 2015},
        };
        std::map<std::string, int> m;
        for (const auto& [nome, numero] : icone) {
            // Both sizes lead to the same number: IDI_ANAG_16 and IDI_ANAG_32 are both 2001. The
            // suffix does not choose the size; the lato passed to Figura does.
            m[std::string("IDI_") + nome + "_16"] = numero;
            m[std::string("IDI_") + nome + "_32"] = numero;
        }
        return m;
    }();
    return t;
}

}  // namespace

RisorseKel& RisorseKel::Istanza() {
    static RisorseKel r;
    return r;
}

// Paints the tile anew at each call, with no cache. It needs a running QApplication, for the
// pixmap as well as for the font.
QPixmap RisorseKel::Figura(int numero, int lato) const {
    auto it = TabellaFigure().find(numero);
    if (it == TabellaFigure().end() || lato <= 0) return {};
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    // fromRgb ignores the alpha bits, which are zero in the table, so the tile comes out opaque.
    g.setBrush(QColor::fromRgb(it->second.colore));
    const qreal r = lato / 5.0;
    g.drawRoundedRect(QRectF(0.5, 0.5, lato - 1.0, lato - 1.0), r, r);
    const QString testo = QString::fromUtf8(it->second.glifo);
    QFont f = QApplication::font();
    f.setBold(true);
    // The longer the text, the smaller the letters, so that it fits the tile. At 16 pixels one
    // character gets 11, two get 8 and three get 6; at 32 they get 22, 16 and 12. Below 6 pixels
    // the size is not reduced further.
    f.setPixelSize(std::max(6, static_cast<int>(lato * (testo.size() > 2 ? 0.38 : testo.size() > 1 ? 0.5 : 0.7))));
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, lato, lato), Qt::AlignCenter, testo);
    return p;
}

// The name must match in full and in letter case; 0 is no number of the picture table.
int RisorseKel::Costante(const std::string& nome) const {
    auto it = TabellaCostanti().find(nome);
    return it == TabellaCostanti().end() ? 0 : it->second;
}

std::vector<std::string> RisorseKel::NomiIcone() const {
    std::vector<std::string> v;
    // Looks only at the _16 names, so that each icon appears once, in alphabetical order. Seven
    // characters are the prefix and suffix together: IDI_ANAG_16 has 11, and the 4 from index 4
    // are ANAG.
    for (const auto& [nome, numero] : TabellaCostanti())
        if (nome.size() > 7 && nome.compare(nome.size() - 3, 3, "_16") == 0)
            v.push_back(nome.substr(4, nome.size() - 7));
    return v;
}
