/*
 * Holds the colour themes of the model families and the small helpers the panels use with them.
 * sbImpostaColoriModello turns a family code into the shared palette index and refills the three
 * shared tables, which readers then index with it after asking fnPaletteValida. Colours travel as
 * packed integers, split into channels for shading and for conversion to and from Qt. The
 * remaining functions are independent of the palette: they parse a pad text, test a control's
 * focusability and look up an environment variable.
 */
#include "colori.h"

#include <QWidget>

#include <cmath>

#include "base/env.h"
#include "base/errore.h"

namespace PANNELLI_NS {

namespace {

// Up to five codes share an index; the unused places are null pointers, which the search has to
// skip before comparing.
struct Famiglia {
    int indice;
    const char* codici[5];
};
// Model-family codes by palette index; no code selects 0, 12, 13, 14 or 17.
const Famiglia kFamiglie[] = {
    {1, {"740", "740QOV", "740CC", "740COIR"}},
    {2, {"750", "750USP", "750CC", "750COIR"}},
    {3, {"760", "760USC", "760CC", "760CN", "760TR"}},
    {4, {"760B", "760ENC"}},
    {5, {"730", "730_DICH", "730_CON"}},
    {6, {"770", "770_SCS"}},
    {7, {"IVA", "IVA_IVA"}},
    {8, {"DEL", "DEL_DEL"}},
    {9, {"IRAP", "740IR", "750IR", "760IR"}},
    {10, {"760CNM"}},
    {11, {"770_ORD"}},
    {15, {"CUR", "CUR_ORD", "CUR_AS"}},
    {16, {"760ITE"}},
    {18, {"TSS", "TSS_TSS"}},
    {19, {"TSS_TSF"}},
    {20, {"740TCT", "750TCT", "760TCT"}},
    {21, {"IVP_IVP", "IVP_IVPG", "IVP"}},
    {22, {"IFT_IFT", "IFT"}},
    {23, {"TSS_TSA"}},
    {24, {"DFE", "DFE_DFE"}},
    {25, {"ICT_ICT", "ICT"}},
    {26, {"CMU", "CMU_CMU"}},
    {27, {"TSS_TSC"}},
};

struct Rgb {
    int r, g, b;
};
struct Voce {
    int indice;
    Rgb sezione, intestazione;
};
// Section and header colours by index (11 takes the colours of 6; 23 is set apart for NEWTSAC).
const Voce kPalette[] = {
    {1, {210, 220, 250}, {107, 134, 169}},  {2, {240, 225, 225}, {192, 131, 160}},
    {3, {247, 220, 213}, {218, 142, 133}},  {4, {220, 230, 220}, {103, 159, 160}},
    {5, {252, 224, 200}, {248, 159, 99}},   {6, {211, 250, 228}, {107, 193, 150}},
    {7, {232, 223, 243}, {177, 149, 203}},  {8, {233, 244, 249}, {162, 220, 234}},
    {9, {247, 220, 213}, {218, 142, 133}},  {10, {216, 226, 252}, {160, 186, 248}},
    {11, {211, 250, 228}, {107, 193, 150}}, {15, {231, 231, 231}, {107, 107, 107}},
    {16, {215, 195, 216}, {158, 49, 148}},  {18, {181, 199, 214}, {99, 134, 165}},
    {19, {231, 231, 231}, {107, 107, 107}}, {20, {198, 231, 239}, {0, 170, 206}},
    {21, {216, 240, 247}, {38, 192, 219}},  {22, {216, 240, 247}, {38, 192, 219}},
    {23, {221, 241, 231}, {97, 117, 107}},  {24, {214, 231, 255}, {57, 113, 255}},
    {25, {216, 240, 247}, {38, 192, 219}},  {26, {252, 224, 200}, {248, 159, 99}},
    {27, {214, 231, 255}, {57, 113, 255}},
};
constexpr Rgb kSezioneNewtsac{214, 231, 255};
constexpr Rgb kIntestazioneNewtsac{57, 113, 255};

// Packs red in the lowest byte: {210, 220, 250} gives 210 + 56320 + 16384000 = 16440530.
constexpr std::int32_t Colore(Rgb c) { return c.r + 256 * c.g + 65536 * c.b; }

// Nearest integer, halves to the even one (the rounding of the original's integer conversion).
long ArrotondaPari(double x) { return std::lrint(std::nearbyint(x)); }

}  // namespace

void sbImpostaColoriModello(std::string_view sCodice) {
    // Cleared first, so an unknown code ends at -1 instead of keeping the index of the previous
    // family.
    gIndiceColore = -1;
    for (const auto& f : kFamiglie) {
        for (const char* c : f.codici)
            if (c && sCodice == c) gIndiceColore = f.indice;
        if (gIndiceColore != -1) break;
    }
    const bool newtsac = fnVariabileAmbienteImpostata("NEWTSAC");
    for (const auto& v : kPalette) {
        Rgb s = v.sezione, t = v.intestazione;
        if (v.indice == 23 && newtsac) {
            s = kSezioneNewtsac;
            t = kIntestazioneNewtsac;
        }
        // The tables are refilled even when the code was not recognised. Indices absent from
        // kPalette keep their initial 0.
        gColoreSezione[v.indice] = Colore(s);
        gColoreIntestazione[v.indice] = Colore(t);
        // The dialog shade is derived from the section colour, so it must follow that assignment.
        gColoreDialogo[v.indice] = fnVariaLuminositaColore(gColoreSezione[v.indice], -10);
    }
}

bool fnPaletteValida() { return gIndiceColore >= 0 && gIndiceColore < NumeroColori; }

std::int32_t fnVariaLuminositaColore(std::int32_t nColore, std::int32_t nPercentuale) {
    std::int32_t risultato = 0;
    for (std::int32_t peso : {1, 256, 65536}) {
        const int c = static_cast<int>((nColore / peso) & 0xFF);
        // Lightening moves a channel towards 255, darkening towards 0, by a share of the distance
        // left. At -10 a channel of 210 loses 21 and becomes 189; 225 loses 22.5, rounded to the
        // even 22, and becomes 203.
        const double variazione = nPercentuale >= 0 ? (255.0 - c) * nPercentuale / 100.0 : c * nPercentuale / 100.0;
        long n = c + ArrotondaPari(variazione);
        // Percentages beyond 100 either way would push a channel out of its byte and spill into
        // its neighbours when the weights are added.
        if (n < 0) n = 0;
        if (n > 255) n = 255;
        risultato += static_cast<std::int32_t>(n) * peso;
    }
    return risultato;
}

std::shared_ptr<suite::ui::KelLinkPad> fnCreaLinkPad(const QString& sTesto) {
    const QStringList voci = sTesto.split(QLatin1Char('|'));
    if (voci.size() <= 1) return nullptr;
    auto pad = std::make_shared<suite::ui::KelLinkPad>();
    // An entry counts when a "|" closes it: the piece after the last "|" is not read, so
    // "a;b;c;True|" yields one entry and no error for the empty tail.
    for (int i = 0; i + 1 < voci.size(); ++i) {
        const QStringList p = voci[i].split(QLatin1Char(';'));
        if (p.size() < 4) throw Errore(9, "Indice non compreso nell'intervallo");
        pad->Add(p[0], p[1], p[2], p[3] == QLatin1String("True"), true);
    }
    return pad;
}

bool fnControlloAttivo(const QWidget* oControllo) {
    if (!oControllo) return false;
    // isVisible is also false while a parent is hidden, so a control on a tab page not currently
    // shown does not count as active.
    return (oControllo->focusPolicy() & Qt::TabFocus) && oControllo->isVisible() && oControllo->isEnabled();
}

bool fnVariabileAmbienteImpostata(std::string_view sNome) {
    auto v = suite::AmbienteLeggi(sNome);
    // A value longer than the original's 255-character buffer counts as set too.
    return v && !v->empty();
}

// Red sits in the low byte, the reverse of Qt's usual RGB notation: 0xE1FFFF becomes red 255,
// green 255, blue 225. Bits above the third byte are ignored.
QColor ColoreQt(std::int32_t n) { return QColor(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF); }
std::int32_t ColoreVB(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

}  // namespace PANNELLI_NS
