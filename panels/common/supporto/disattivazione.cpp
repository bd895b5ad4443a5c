/*
 * Links a panel to the deactivation object of its return's model, refreshes the summary view
 * through a module created by name, and recolours a panel's controls from the current palette. The
 * deactivation object is created on demand and kept in the caller's shared pointer, so later calls
 * reuse it. Recolouring is a mutual recursion: Percorri walks a container's direct children, and
 * Colora does so for a panel and then paints its background. It reads the tables that
 * sbImpostaColoriModello fills, so that function has to run first.
 */
#include "disattivazione.h"

#include <QFrame>
#include <QTableWidget>
#include <QWidget>

#include "base/errore.h"
#include "colori.h"
#include "com/registro.h"
#include "focus.h"
#include "panels/common/redditi.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "tipi.h"
#include "ui/kelspread.h"
#include "ui/pannello.h"

namespace PANNELLI_NS {

namespace {

// Takes the numbers of fnIndiceModello. Both kinds of "760" share one library; a kind without a
// library gives nullptr, and no object is then created.
const char* ProgIdDisattivazione(short modello) {
    switch (modello) {
        case 0: return "KelRd4DisattivaLib.Cdisattivazione";
        case 1: return "KelRd5DisattivaLib.Cdisattivazione";
        case 2:
        case 3: return "KelRd6DisattivaLib.Cdisattivazione";
        case 4: return "KelRd3DisattivaLib.Cdisattivazione";
        case 7: return "KelIVADisattivaLib.Cdisattivazione";
        case 8: return "KelRd7DisattivaLib.Cdisattivazione";
        default: return nullptr;
    }
}

// Turns a missing object into Errore 91, which SetClasseDisattivazione catches, instead of
// dereferencing a null pointer.
Cdisattivazione& Oggetto(const std::shared_ptr<Cdisattivazione>& o) {
    if (!o) throw Errore(91, "Variabile oggetto o variabile del blocco With non impostata");
    return *o;
}

// Upper-casing makes the tag comparisons below independent of case.
QString TagMaiuscolo(const QWidget* w) { return suite::ui::Tag(w).toUpper(); }

constexpr std::int32_t Bianco = 16777215;

}  // namespace

void SetClasseDisattivazione(std::shared_ptr<Cdisattivazione>& oDisattivazione, Dichiarazione* oDichiarazione,
                             const std::vector<std::shared_ptr<Record>>& vRecord, const std::string& sQuadro) {
    try {
        if (!oDisattivazione) {
            // The cast also leaves the pointer null when the created object is of another type;
            // the first use through Oggetto then raises.
            if (const char* progid = ProgIdDisattivazione(fnIndiceModello(oDichiarazione)))
                oDisattivazione = std::dynamic_pointer_cast<Cdisattivazione>(suite::CreaOggetto(progid));
        }
        for (const auto& r : vRecord) Oggetto(oDisattivazione).RecordManutenzione(r);
        Oggetto(oDisattivazione).SetDichiarazione(oDichiarazione);
        Oggetto(oDisattivazione).AddDisattivazione(sQuadro);
    } catch (const Errore& e) {
        // Outside internal mode the error is dropped without a message, and the caller gets no
        // result telling of it. Exceptions other than Errore pass through to the caller.
        if (fnModalitaInterna())
            suite::MostraMessaggio(e.Descrizione(), suite::Pulsanti::OK, suite::Icona::Critico, "SetClasseDisattivazione");
    }
}

void sbDisattivaCancellato(std::shared_ptr<Cdisattivazione>& oDisattivazione, Dichiarazione* oDichiarazione,
                           const std::vector<std::shared_ptr<Record>>& vRecord, const std::string& sQuadro) {
    SetClasseDisattivazione(oDisattivazione, oDichiarazione, vRecord, sQuadro);
    // Still null for a model kind without a library, in which case there is nothing to deactivate.
    if (oDisattivazione) {
        oDisattivazione->SetVario();
        oDisattivazione->Disattiva(true);
    }
}

void sbLanciaVistaQuadriMul(const std::shared_ptr<IAppContainer>& oContenitore, Variante& vParametri) {
    if (WfnIsSimulazione() > 0) return;
    try {
        auto modulo = std::dynamic_pointer_cast<IMainGest>(suite::ProvaCreaOggetto(ProgIdVistaQuadriMul));
        if (!modulo) return;
        // The container and the flags are handed over before Show, which receives the caller's
        // parameters by reference.
        modulo->Contenitore(oContenitore);
        modulo->Flags(19);
        std::int16_t modo = 1;
        modulo->Show(modo, vParametri);
    } catch (...) {
        // the refresh is a courtesy: a module that fails leaves the summary as it was
    }
}

std::string QuadroRiepilogo(short nModello) {
    switch (nModello) {
        case 0: return "740_RS5";
        case 1: return "750_RS8";
        case 2: return "760_RSP13";
        case 3: return "760B_RS13";
        default: return "";
    }
}

void sbAggiornaRS13(Dichiarazione* oDichiarazione, const std::shared_ptr<IAppContainer>& oContenitore) {
    if (WfnIsSimulazione() > 0) return;
    const std::string quadro = QuadroRiepilogo(fnIndiceModello(oDichiarazione));
    if (quadro.empty()) return;
    // Three positions: the quadro, an argument marked as missing, and True. The array needs a name
    // because sbLanciaVistaQuadriMul takes it by non-const reference.
    Variante p = Variante::Array({Variante(quadro), Variante::Mancante(), Variante(true)});
    sbLanciaVistaQuadriMul(oContenitore, p);
}

// Looks at direct child widgets alone: 1 when there is at least one, 0 for none or for a null
// pointer.
short fnTipoContenitore(const QWidget* oOggetto) {
    if (!oOggetto) return 0;
    return oOggetto->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() ? 0 : 1;
}

namespace {

// The controls of a form are one flat collection in the original, frames included: the controls
// inside a frame or a tab control are walked with the form's. A nested panel (any other widget
// that holds controls) is a container of its own and is recoloured as a whole.
void Colora(QWidget* o, std::int32_t progetto, std::int32_t nuovo);

void Percorri(QWidget* o, std::int32_t progetto, std::int32_t nuovo) {
    for (QWidget* c : o->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::string tipo = NomeTipo(c);
        if (tipo == "KelLabel" || tipo == "Label" || tipo == "KelComune" || tipo == "KelCodFisc" || tipo == "KelCheck" ||
            tipo == "KelCF" || tipo == "SSTab" || tipo == "OptionButton") {
            // Only a control still showing the design colour is repainted, so one given a colour
            // of its own keeps it.
            if (ColoreSfondo(c) == progetto) ImpostaColoreSfondo(c, nuovo);
            // Tested after the repaint and whatever the present background, so the heading colour
            // has the last word. Indexing with gIndiceColore relies on the check made in
            // sbColoraControlli.
            if (TagMaiuscolo(c) == QLatin1String("@HEADER")) {
                ImpostaColoreSfondo(c, gColoreIntestazione[gIndiceColore]);
                ImpostaColoreTesto(c, Bianco);
            }
        } else if (tipo == "HTMLLabel") {
            if (TagMaiuscolo(c) != QLatin1String("@NO_COLOR") && ColoreSfondo(c) == progetto) ImpostaColoreSfondo(c, nuovo);
        } else if (tipo == "Frame") {
            if (ColoreSfondo(c) == progetto) {
                // A control named "Frame" can also be a QGroupBox, which is no QFrame and has no
                // shadow to flatten; hence the checked cast.
                if (auto* f = dynamic_cast<QFrame*>(c)) f->setFrameShadow(QFrame::Plain);
                ImpostaColoreSfondo(c, nuovo);
            }
        } else if (tipo == "KelSpread") {
            // A grid is recoloured without comparing its design colour. Its shades come from the
            // new one: a channel of 210 gives 195 for alternate rows, 183 for the button role and
            // 168 for the grid lines.
            auto* g = static_cast<suite::ui::KelSpread*>(c);
            QTableWidget* t = g->Tabella();
            // Repainting is held back until palette, style sheet and background have been set.
            t->setUpdatesEnabled(false);
            QPalette p = t->palette();
            p.setColor(QPalette::Base, ColoreQt(nuovo));
            p.setColor(QPalette::AlternateBase, ColoreQt(fnVariaLuminositaColore(nuovo, -7)));
            p.setColor(QPalette::Button, ColoreQt(fnVariaLuminositaColore(nuovo, -13)));
            t->setPalette(p);
            t->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; }")
                                 .arg(ColoreQt(fnVariaLuminositaColore(nuovo, -20)).name()));
            ImpostaColoreSfondo(g, nuovo);
            t->setUpdatesEnabled(true);
        }
        // Such a control may be built from child widgets; without this exit, fnTipoContenitore
        // would take it for a nested panel and its parts would be recoloured.
        if (dynamic_cast<suite::ui::KelControlloBase*>(c)) continue;  // an input control is one control
        if (tipo == "Frame" || tipo == "SSTab") {
            // Calls Percorri, not Colora: the frame's own background was settled by the test above
            // and must not be painted unconditionally.
            Percorri(c, progetto, nuovo);
            continue;
        }
        // ucTestata and ucScroller are left out together with whatever they contain.
        if (tipo != "ucTestata" && tipo != "ucScroller" && fnTipoContenitore(c) == 1) Colora(c, progetto, nuovo);
    }
}

void Colora(QWidget* o, std::int32_t progetto, std::int32_t nuovo) {
    Percorri(o, progetto, nuovo);
    // Unlike the controls inside, the container takes the new background without a comparison with
    // the design colour.
    ImpostaColoreSfondo(o, nuovo);
}

}  // namespace

void sbColoraControlli(QWidget* oOggetto, std::int32_t nColoreProgetto, bool bRigo) {
    if (!oOggetto || !fnPaletteValida()) return;
    // With bRigo the darker dialog shade is used: a section channel of 210 gives 189.
    const std::int32_t nuovo = bRigo ? gColoreDialogo[gIndiceColore] : gColoreSezione[gIndiceColore];
    Colora(oOggetto, nColoreProgetto, nuovo);
}

}  // namespace PANNELLI_NS
