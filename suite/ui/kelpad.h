#pragma once
#include <QKeySequence>
#include <QString>
#include <QVector>

#include <memory>

// The function-key pad: the actions a control offers for its keys, as the panels write them
// ("F5;Lista;F5;True|Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|"). Each entry is
// an action name, a caption, the key label shown for it and a flag; the info panel shows the
// pad of the control that has the focus, and the control raises its action event when one of
// the keys is pressed.
namespace suite::ui {

struct VoceKelPad {
    QString azione;     // the name the action event carries ("F5", "ListAnagCom")
    QString caption;    // what the pad shows beside the key
    QString tasto;      // the key label as written ("F5", "Ctrl + R")
    bool flag = false;  // the entry's flag ("True" exactly)
    bool visibile = true;
    QKeySequence sequenza;  // the key of the label; empty when the label names no key
};

class KelLinkPad {
public:
    // Adds an entry in the order the builder passes them: action, caption, key label, flag,
    // visible. Returns the entry.
    VoceKelPad& Add(const QString& azione, const QString& caption, const QString& tasto, bool flag,
                    bool visibile = true);
    const QVector<VoceKelPad>& Voci() const { return voci_; }
    int Count() const { return voci_.size(); }
    // The action bound to the key pressed, or nullptr.
    const VoceKelPad* PerTasto(const QKeySequence& premuto) const;

private:
    QVector<VoceKelPad> voci_;
};

// Builds a pad from its text. A text without "|" gives no pad (nullptr). Each part before the
// last "|" is split on ";"; parts beyond the fourth are ignored; the flag is true exactly when the
// fourth part is "True". A part with fewer than four pieces is refused: nullptr and `errore` (when
// given) says which.
std::shared_ptr<KelLinkPad> CreaKelPad(const QString& testo, QString* errore = nullptr);

// The key of a label as the panels write them: "F5", "Ctrl + R", "Shift+F4". Empty when the
// label is no key.
QKeySequence SequenzaDaEtichetta(const QString& etichetta);

// The accounting link of a field. The panels write its state into an input's action list as the
// tag "*RiportoContabilità*n", and into a grid cell's property "RiportoContabilità" as "n":
// 0 the field is not fed by the accounting carry-over, 1 it is fed with an amount, 2 it is fed
// with no amount (or no stored processing exists). A field in state 1 or 2 offers the action
// "RiportoContabilità" (the processing detail of the accounting) on the key TastoRiportoContabile.
inline constexpr const char* AzioneRiportoContabile = "RiportoContabilità";  // UTF-8
inline constexpr const char* TastoRiportoContabile = "F8";
inline constexpr const char* CaptionRiportoContabile = "Dettaglio contabilità";
// The state a tag gives ("*RiportoContabilità*1": 1); -1 for any other text.
int StatoDaEtichettaRiporto(const QString& testo);
// The pad a field offers: the entries of `proprio` (may be none) and, for a linked state (1 or 2),
// the accounting action after them. nullptr when there is nothing to offer.
std::shared_ptr<KelLinkPad> PadConRiporto(const std::shared_ptr<KelLinkPad>& proprio, int stato);

}  // namespace suite::ui
