/*
 * Turns the pad text of a control into entries whose key labels are already parsed, so that a
 * pressed key is found by comparing key sequences. CreaKelPad cuts the text and hands each part to
 * Add, which parses the label once; PerTasto then only compares. PadConRiporto builds on a
 * finished pad and leaves that pad unchanged.
 */
#include "kelpad.h"

#include <QStringList>

namespace suite::ui {

VoceKelPad& KelLinkPad::Add(const QString& azione, const QString& caption, const QString& tasto,
                            bool flag, bool visibile) {
    VoceKelPad v;
    v.azione = azione;
    v.caption = caption;
    v.tasto = tasto;
    v.flag = flag;
    v.visibile = visibile;
    v.sequenza = SequenzaDaEtichetta(tasto);
    voci_.push_back(v);
    // The reference points into voci_ and holds only until the next Add, which may move the
    // entries.
    return voci_.last();
}

const VoceKelPad* KelLinkPad::PerTasto(const QKeySequence& premuto) const {
    if (premuto.isEmpty()) return nullptr;
    // With two entries on the same key the first one added wins.
    for (const auto& v : voci_)
        if (!v.sequenza.isEmpty() && v.sequenza.matches(premuto) == QKeySequence::ExactMatch) return &v;
    return nullptr;
}

int StatoDaEtichettaRiporto(const QString& testo) {
    const QString tag = QLatin1Char('*') + QString::fromUtf8(AzioneRiportoContabile) + QLatin1Char('*');
    // Exactly one character may follow the tag, so "*RiportoContabilità*12" gives -1.
    if (!testo.startsWith(tag) || testo.size() != tag.size() + 1) return -1;
    const QChar c = testo.back();
    return c >= QLatin1Char('0') && c <= QLatin1Char('2') ? c.digitValue() : -1;
}

std::shared_ptr<KelLinkPad> PadConRiporto(const std::shared_ptr<KelLinkPad>& proprio, int stato) {
    if (stato != 1 && stato != 2) return proprio;
    auto pad = std::make_shared<KelLinkPad>();
    // The entries are copied into a new pad because `proprio` may be shared; adding to it would
    // leave the action there after the link ends.
    if (proprio)
        for (const auto& v : proprio->Voci()) pad->Add(v.azione, v.caption, v.tasto, v.flag, v.visibile);
    pad->Add(QString::fromUtf8(AzioneRiportoContabile), QString::fromUtf8(CaptionRiportoContabile),
             QString::fromUtf8(TastoRiportoContabile), true);
    return pad;
}

QKeySequence SequenzaDaEtichetta(const QString& etichetta) {
    QString t = etichetta;
    t.remove(' ');
    if (t.isEmpty()) return {};
    // The panels write "Ctrl + R"; Qt takes "Ctrl+R". Only single keys are labels.
    QKeySequence s = QKeySequence::fromString(t, QKeySequence::PortableText);
    if (s.count() != 1 || s[0].key() == Qt::Key_unknown) return {};
    return s;
}

std::shared_ptr<KelLinkPad> CreaKelPad(const QString& testo, QString* errore) {
    if (!testo.contains('|')) return nullptr;
    QStringList parti = testo.split('|');
    parti.removeLast();  // the text after the final "|" is not an entry
    auto pad = std::make_shared<KelLinkPad>();
    for (const QString& p : parti) {
        QStringList v = p.split(';');
        if (v.size() < 4) {
            if (errore) *errore = QStringLiteral("Voce di azione incompleta: \"%1\"").arg(p);
            return nullptr;
        }
        pad->Add(v[0], v[1], v[2], v[3] == QLatin1String("True"), true);
    }
    return pad;
}

}  // namespace suite::ui
