/*
 * Runs the compensation grid: one row per line of the shared grid record, with the amount used
 * against each tax, under a combo that switches between automatic and manual. Show loads the
 * dialog once, building the rows before the controls are attached to their records. Changes in the
 * grid recompute what is left, and a change to automatic reruns the allocation. OK passes the
 * checks through a message collector that accepts, asks or refuses. Scarica then either restores
 * the opening mode or carries the result back to the caller, depending on annullato_.
 */
#include "frmgriglione.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/griglione.h"
#include "panels/credits/statoru.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "ui/kelcontrolli.h"

namespace PANNELLI_NS {

using suite::ui::KelSpread;

// ---- the collector -------------------------------------------------------------------------

void cRaccoltaGriglioneRU::Setup(int) {
    KelLog_Init();
    // Below every level in use, so a check that adds no message passes Verdetto.
    livelloMassimo_ = -1;
    domande_.clear();
}

// Every message goes to the log, but only level 1 texts are also gathered, one per line, for a
// single question.
void cRaccoltaGriglioneRU::AddMessaggio(int nLivello, const std::string& sTesto, const std::string& sCampo) {
    KelLog(0, 0, 0, nLivello, sTesto.c_str(), sCampo.c_str());
    livelloMassimo_ = std::max(livelloMassimo_, nLivello);
    if (nLivello == 1) domande_ += (domande_.empty() ? "" : "\n") + sTesto;
}

// The highest level decides. With messages of levels 1 and 2 the log is shown and OK is refused
// without asking; with level 1 alone the user's answer decides; level 0 or no message passes.
bool cRaccoltaGriglioneRU::Verdetto() {
    if (livelloMassimo_ >= 2) {
        KelLog_Show(0);
        return false;
    }
    if (livelloMassimo_ == 1)
        return suite::MostraMessaggio(domande_, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!!!") ==
               suite::vbYes;
    return true;
}

// ---- the dialog ----------------------------------------------------------------------------

namespace {

const QStringList kIntestazione = {QStringLiteral("Cod. Credito"),        QStringLiteral("Cod. Tributo"),
                                   QStringLiteral("Anno"),                QStringLiteral("Credito disponibile"),
                                   QStringLiteral("Utilizz. IRES Acc."), QStringLiteral("Utilizz. IRES Saldo"),
                                   QStringLiteral("Utilizz. Imp. Sost"), QStringLiteral("Utilizzato IRAP"),
                                   QStringLiteral("Residuo")};
// Grid columns 5..8 and the tax column of the grid record they show.
constexpr int kColonnaTassa[4] = {3, 4, 2, 1};
constexpr int kLarghezza = 125;

// Common format of the tax amounts, used for the column totals, the line cells and the last row.
// Columns 4 and 9 get theirs from Vista in Layout, so a change of format has to be made in both.
void Importo(suite::ui::KelCellaGriglia& c) {
    c.setKelControlProperty(QStringLiteral("KelTipo"), 5);
    c.setKelControlProperty(QStringLiteral("KelLenL"), 12);
    c.setKelControlProperty(QStringLiteral("KelDec"), 0);
    c.setKelControlProperty(QStringLiteral("KelPunteggiatura"), true);
    c.setKelControlProperty(QStringLiteral("KelAllowEmpty"), true);
}

// Builds the pattern row: in the visible grid it is row 1, the totals by tax; in the clone it is
// the source for every row added later.
void Definisci(KelSpread& g, int riga) {
    for (int c = 1; c <= 9; ++c) {
        if (c >= 5 && c <= 8) {
            // Column 5 takes kColonnaTassa[0] = 3 and so shows GRRUTOTCOL3: grid order and record
            // order differ.
            Importo(g.DefinisciCella(riga, c, "GRRUTOTCOL" + std::to_string(kColonnaTassa[c - 5]),
                                     QStringLiteral("KelDisplay")));
        } else {
            g.DefinisciCella(riga, c, "", QStringLiteral("Campo nullo"));
        }
    }
}

}  // namespace

frmGriglione::frmGriglione() {
    setObjectName(QStringLiteral("frmGriglione"));
    auto* lay = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    alto->addWidget(new QLabel(QStringLiteral("Gestione"), this));
    combo_ = new suite::ui::KelCombo(this);
    combo_->setObjectName(QStringLiteral("KelCombo"));
    combo_->setLista(QStringLiteral("A - Automatica;A|M - Manuale;M"));
    combo_->setKelMacro("RUCOMPAUTO");
    alto->addWidget(combo_);
    alto->addStretch();
    lay->addLayout(alto);
    griglia_ = new KelSpread(this);
    griglia_->setObjectName(QStringLiteral("KelSpread"));
    griglia_->Tabella()->verticalHeader()->hide();
    griglia_->setIntestazioni(kIntestazione);
    Definisci(*griglia_, 1);
    lay->addWidget(griglia_);
    // Stays hidden and serves only as the pattern for AggiungiRigaDa.
    clone_ = new KelSpread(this);
    clone_->setObjectName(QStringLiteral("KelSpreadClone"));
    clone_->setIntestazioni(kIntestazione);
    Definisci(*clone_, 1);
    clone_->hide();
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), this);
    bottoni->addWidget(ok_);
    bottoni->addWidget(annulla_);
    lay->addLayout(bottoni);
    CollegaPulsanti();
    connect(combo_, &suite::ui::KelControlloBase::Change, this, [this](int, bool&) { ModoCambiato(); });
    connect(griglia_, &KelSpread::CellChange, this, [this](int, const QString&, bool&) {
        // The available amounts are recomputed before the refresh, so the totals on screen include
        // the new value.
        sbAggiornaDisponibileGriglioneRU();
        griglia_->KelRefresh();
    });
}

void frmGriglione::sbParamSetting_Prospetto(ParametriProspettoRU& p) {
    pds_ = p.oPds;
    child_ = p.clsChild;
    dich_ = p.oDichiarazione;
    if (p.oTestata && *p.oTestata) testata_ = *p.oTestata;
    // The pointer is kept as well as a copy of the text: the dialog works on the copy and writes
    // through the pointer only after an accepted OK. The caller's string must therefore live until
    // Scarica has run.
    bufferChiamante_ = p.BuffSez1;
    buffer_ = p.BuffSez1 ? *p.BuffSez1 : std::string();
}

void frmGriglione::Carica() {
    // Layout appends rows, so a second pass would double them.
    if (caricato_) return;
    caricato_ = true;
    ImpostaBkColor();
    SalvaGrassetto();
    griglia_rec_ = oGriglioneRU;
    // The mode at opening: only an accepted OK keeps a change of it.
    if (testata_) {
        modoApertura_ = QString::fromStdString(testata_->Field("RUCOMPAUTO").Testo());
        testataCambiata_ = testata_->Changed();
    }
    Layout();
    // Cancelled until proved otherwise: PremutoOk clears this when it accepts, and closing in any
    // other way is handled by Scarica as a cancel.
    annullato_ = true;
    CaricaComune(QStringLiteral("Dettaglio compensazione"));
    // Comes after Layout, because it enables or locks cells that must already exist.
    PassoModo();
}

void frmGriglione::Layout() {
    modello_ = fnIndiceModello(dich_);
    const int righe = griglia_rec_ ? nRigheGriglioneRU : 0;
    auto& g = griglia_->KelGrid();
    using griglione::NomeCella;
    using griglione::NomeRiga;
    for (int n = 1; n <= righe; ++n) {
        // n is the line in the record and r the row in the grid. Field names use n and cell
        // positions use r; they are not the same, since the totals row comes first.
        const int r = griglia_->AggiungiRigaDa(*clone_, 1);
        auto Vista = [&](int c, const std::string& campo, int tipo, int lunghezza) {
            auto& cella = griglia_->DefinisciCella(r, c, campo, QStringLiteral("KelDisplay"));
            cella.setKelControlProperty(QStringLiteral("KelTipo"), tipo);
            cella.setKelControlProperty(QStringLiteral("KelLenL"), lunghezza);
            cella.setKelControlProperty(QStringLiteral("KelDec"), 0);
            cella.setKelControlProperty(QStringLiteral("KelAllowEmpty"), true);
            if (tipo == 5) cella.setKelControlProperty(QStringLiteral("KelPunteggiatura"), true);
        };
        Vista(1, NomeRiga("GRRUCODCRED", n), 0, 2);
        Vista(2, NomeRiga("GRRUCODTRIB", n), 0, 6);
        Vista(3, NomeRiga("GRRUANNO", n), 1, 4);
        Vista(4, NomeRiga("GRRUTOTRIGA", n), 5, 12);
        Vista(9, NomeRiga("GRRUDISPRIGA", n), 5, 12);
        // A credit code not found in the catalogue leaves k null, and all the tax cells of that
        // row become display only.
        auto k = fnRigaCatalogoRU(griglia_rec_->Field(NomeRiga("GRRUCODCRED", n)).Testo());
        for (int c = 5; c <= 8; ++c) {
            const int tassa = kColonnaTassa[c - 5];
            if ((c == 5 || c == 6) && modello_ == ModelloSP) {
                griglia_->DefinisciCella(r, c, "", QStringLiteral("Campo nullo"));
                continue;
            }
            if (c == 8 && modello_ != ModelloSC) {
                griglia_->DefinisciCella(r, c, "", QStringLiteral("Campo nullo"));
                continue;
            }
            // Tax columns 3 and 4 share nfImposta, so grid columns 5 and 6 are open or closed
            // together; tax 1 (column 8) follows nfIRAP and tax 2 (column 7) nfSostitutiva.
            const bool input = k && (tassa == 1 ? k->nfIRAP : tassa == 2 ? k->nfSostitutiva : k->nfImposta) != 0;
            auto& cella = griglia_->DefinisciCella(r, c, NomeCella(n, tassa),
                                                   input ? QStringLiteral("KelInput") : QStringLiteral("KelDisplay"));
            Importo(cella);
            cella.setKelControlProperty(QStringLiteral("KelUnsigned"), true);
            if (input) {
                cella.setKelControlProperty(QStringLiteral("KelEvidenziaInInput"), true);
                cella.setKelControlProperty(QStringLiteral("KelSelezionaInInput"), true);
            }
        }
    }
    // The columns the model does not use.
    for (int c = 1; c <= 9; ++c) g.setColWidth(c, kLarghezza);
    // Hidden for every model, although its cells are bound like the others.
    g.setColHidden(3, true);
    if (modello_ == ModelloSP) {
        g.setColHidden(5, true);
        g.setColHidden(6, true);
    }
    if (modello_ != ModelloSC) g.setColHidden(8, true);
    // A copy, because the shared headings must keep IRES for the other models; for ModelloPF
    // "Utilizz. IRES Acc." becomes "Utilizz. IRPEF Acc.".
    QStringList intestazione = kIntestazione;
    if (modello_ == ModelloPF)
        for (QString& t : intestazione) t.replace(QStringLiteral("IRES"), QStringLiteral("IRPEF"));
    griglia_->setIntestazioni(intestazione);
    // The last row: what is left of each total.
    const int ultima = griglia_->AggiungiRigaDa(*clone_, 1);
    griglia_->DefinisciCella(ultima, 1, "", QStringLiteral("Static Text"))
        .setKelControlProperty(QStringLiteral("Text"), QStringLiteral("Importo non"));
    griglia_->DefinisciCella(ultima, 2, "", QStringLiteral("Static Text"))
        .setKelControlProperty(QStringLiteral("Text"), QStringLiteral("compensato"));
    for (int c = 5; c <= 8; ++c)
        Importo(griglia_->DefinisciCella(ultima, c, "GRRUDISPCOL" + std::to_string(kColonnaTassa[c - 5]),
                                         QStringLiteral("KelDisplay")));
    // Only visible columns count: ModelloSC hides column 3 alone, giving 8 * 125 + 8 = 1008, while
    // ModelloSP hides four, giving 5 * 125 + 8 = 633.
    int larghezza = 8;
    for (int c = 1; c <= 9; ++c)
        if (!g.ColHidden(c)) larghezza += g.ColWidth(c);
    griglia_->setFixedWidth(larghezza);
    griglia_->setFixedHeight(24 + g.RowHeight(1) * g.Rows() + griglia_->Tabella()->horizontalHeader()->height());
    // Attached last, when every cell has its final field name.
    if (testata_) combo_->Attach(testata_);
    griglia_->Attach(griglia_rec_);
    griglia_->KelRefresh();
}

void frmGriglione::PassoModo() {
    // Any value other than "M", or no header record at all, locks the input cells.
    const bool manuale = testata_ && testata_->Field("RUCOMPAUTO").Testo() == "M";
    auto& g = griglia_->KelGrid();
    for (int r = 1; r <= g.Rows(); ++r)
        for (int c = 1; c <= griglia_->CelleRiga(r); ++c) {
            auto* cella = griglia_->FieldFromCoords(r, c);
            if (cella && !cella->KelMacro().empty() && cella->KelControlName() == QLatin1String("KelInput"))
                cella->setEnabled(manuale);
        }
    griglia_->KelRefresh();
}

void frmGriglione::ModoCambiato() {
    // The allocation runs before PassoModo, whose refresh then shows its amounts. Going to manual
    // calls no allocation: the present amounts stay and become editable.
    if (testata_ && testata_->Field("RUCOMPAUTO").Testo() == "A") sbCompensazioneAutomaticaRU();
    PassoModo();
}

void frmGriglione::PremutoOk() {
    // Without a grid record there is nothing to check, so OK closes at once.
    if (!griglia_rec_) {
        annullato_ = false;
        accept();
        return;
    }
    // Clears the messages of an earlier OK, which would otherwise weigh on this verdict.
    raccolta_.Setup(0);
    Field& vecchio = griglia_rec_->Field("GRRUOLDDISP");
    const double precedente = vecchio.Numero();
    // The checks run with the new total already in GRRUOLDDISP. If it held 100 and the total is
    // 250, they find 250; after a refusal it goes back to 100, but only while GRRUISOK is empty.
    vecchio.SetValue(griglia_rec_->Field("GRRUTOTDISP").Numero());
    fnControllaGriglioneRU(raccolta_, dich_);
    if (raccolta_.Verdetto()) {
        annullato_ = false;
        accept();
        return;
    }
    if (griglia_rec_->Field("GRRUISOK").Testo().empty()) vecchio.SetValue(precedente);
    griglia_->KelRefresh();
}

void frmGriglione::Scarica() {
    setProperty("BKCOLOR", QVariant());
    if (annullato_) {
        // The mode chosen in the combo goes back with everything else.
        if (testata_ && testata_->Field("RUCOMPAUTO").Testo() != modoApertura_.toStdString()) {
            testata_->Field("RUCOMPAUTO").SetValue(modoApertura_.toStdString());
            // SetValue comes first, so the changed flag ends up as it was at opening.
            testata_->setChanged(testataCambiata_);
        }
    } else if (testata_ && pds_) {
        // The result is built with the dialog's own buffer and then copied to the caller. Without
        // a header record or pds_ nothing is carried back and the caller's buffer stays as it was.
        sbRiportaGriglioneRU(*testata_, dich_, *pds_, buffer_);
        if (bufferChiamante_) *bufferChiamante_ = buffer_;
    }
    // The controls let go of their records before the dialog drops its reference to the grid
    // record.
    combo_->Detach();
    griglia_->Detach();
    clone_->Detach();
    griglia_rec_.reset();
}

void frmGriglione::Show(int stile) {
    // Loading waits until here, so oGriglioneRU and nRigheGriglioneRU must be filled before Show
    // is called.
    Carica();
    DialogoRU::Show(stile);
}

}  // namespace PANNELLI_NS
