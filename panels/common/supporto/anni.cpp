/*
 * Rewrites the year placeholders in the texts of a widget tree, and switches command buttons on
 * and off. sbAggiornaAnniCaption settles the year once, then walks the descendants and hands them
 * one by one to Tratta, which chooses the text to change from the widget's type name and passes it
 * through Sostituito. The replacement consumes the placeholders, so a text already treated holds
 * nothing for a later call with another year to change.
 */
#include "anni.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

#include "panels/common/redditi.h"
#include "services/servizisuite.h"
#include "tipi.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The text with its placeholders replaced; an empty text stays empty.
QString Sostituito(const QString& t, int anno, const std::string& token) {
    if (t.isEmpty()) return t;
    const QByteArray u = t.toUtf8();
    return QString::fromStdString(fnSostituisciAnno(std::string(u.constData(), static_cast<size_t>(u.size())), anno, token));
}

// The static_casts rest on the name given by NomeTipo, so each name tested here must stand for the
// class it is cast to; menus are recognised by qobject_cast instead.
void Tratta(QWidget* w, int anno, const std::string& token) {
    const std::string tipo = NomeTipo(w);
    if (tipo == "Label") {
        auto* l = static_cast<QLabel*>(w);
        l->setText(Sostituito(l->text(), anno, token));
    } else if (tipo == "SectionTitler") {
        auto* s = static_cast<SectionTitler*>(w);
        s->setCaption(Sostituito(s->Caption(), anno, token));
    } else if (tipo == "CommandButton") {
        auto* b = static_cast<QPushButton*>(w);
        b->setText(Sostituito(b->text(), anno, token));
    } else if (auto* m = qobject_cast<QMenu*>(w)) {
        m->setTitle(Sostituito(m->title(), anno, token));
    } else if (tipo == "KelLabel") {
        auto* l = static_cast<KelLabel*>(w);
        l->setCaption(Sostituito(l->Caption(), anno, token));
    } else if (tipo == "KelCheck") {
        auto* c = static_cast<KelCheck*>(w);
        c->setCaption(Sostituito(c->Caption(), anno, token));
    } else if (tipo == "Frame") {
        if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty())
            g->setTitle(Sostituito(g->title(), anno, token));
        if (!Tag(w).isEmpty()) ImpostaTag(w, Sostituito(Tag(w), anno, token));
    } else if (tipo == "KelSpread") {
        auto* g = static_cast<KelSpread*>(w);
        QTableWidget* t = g->Tabella();
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* h = t->horizontalHeaderItem(c)) h->setText(Sostituito(h->text(), anno, token));
        // Rows and columns count from 1 for FieldFromCoords, whereas Qt's header items above count
        // from 0.
        for (int r = 1; r <= t->rowCount(); ++r)
            for (int c = 1; c <= t->columnCount(); ++c) {
                KelCellaGriglia* cella = g->FieldFromCoords(r, c);
                if (!cella || cella->KelControlName().toLower() != QLatin1String("static text")) continue;
                const QString testo = cella->KelControlProperty(QStringLiteral("Text")).toString();
                cella->setKelControlProperty(QStringLiteral("Text"), Sostituito(testo, anno, token));
            }
    }
}

constexpr std::int32_t ColoreInfoSfondo = 0xE1FFFF;    // the system's info background
constexpr std::int32_t ColoreFacciaPulsante = 0xF0F0F0;  // the system's button face

}  // namespace

void sbAggiornaAnniCaption(Dichiarazione* oDichiarazione, QWidget* oControlli, bool bPiuUno,
                           const std::string& sToken, int nAnno) {
    if (!oControlli) return;
    int anno = nAnno;
    try {
        if (anno == 0) anno = fnAnnoStudio(oDichiarazione);
        // The extra year also applies to an nAnno given by the caller: 2023 in a simulation with
        // bPiuUno becomes 2024, and "AAAA+1" then reads 2025.
        if (bPiuUno && WfnIsSimulazione() != 0) ++anno;
    } catch (...) {
        // no year to put in: the captions stay as they are
        return;
    }
    // findChildren descends through all levels but leaves out oControlli itself, so the root's own
    // title or Tag is not touched.
    for (QWidget* w : oControlli->findChildren<QWidget*>()) {
        try {
            Tratta(w, anno, sToken);
        } catch (...) {
            // a control whose text cannot be treated is left as it is
        }
    }
}

void sbAbilitaPulsante(QPushButton* oPulsante, bool bAbilita) {
    if (!oPulsante) return;
    // A button without the property yields an invalid QVariant, which reads as false, so its
    // background is left alone.
    if (oPulsante->property("Grafico").toBool())
        ImpostaColoreSfondo(oPulsante, bAbilita ? ColoreInfoSfondo : ColoreFacciaPulsante);
    oPulsante->setEnabled(bAbilita);
}

}  // namespace PANNELLI_NS
