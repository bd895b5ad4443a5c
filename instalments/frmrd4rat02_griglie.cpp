// The two debt-line grids of the instalment plan window: their layout, the fill the first time
// their tab is shown, the refresh pass that hides lines without debt and opens the editable cells,
// and the refill of the instalment selector.
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include <cstdio>

#include "engines/instalments/kelrd4rat02.h"
#include "engines/instalments/piano.h"
#include "frmrd4rat02.h"
#include "frmrd4rat02_finestra.h"
#include "records/records.h"
#include "testi_rd4rat02.h"

namespace kelrd4rat02lib {
namespace {

// A column of a grid: its cell kind, the field stem of row nn ("QRTDEB" -> "QRTDEB_nn"), its case
// number and record tag for the editable cells, and its width in the grid's units.
struct ColonnaGriglia {
    const char* tipo;
    // Null marks the description column, whose text comes from the debt-line table instead of a
    // record field.
    const char* campo;
    // Zero means no case number, and then no KelCase property is set on the cell.
    int caso;
    const char* tag;
    int larghezza;
};

// The order of the columns matters: sbAggiornaGriglie addresses them by number, with the debt in
// column 2, the surcharge in 3 and the number of instalments in 5.
const ColonnaGriglia kColonneRiepilogo[] = {
    {"Static Text", nullptr, 0, "", 280},
    {"Label", "QRTDEB", 0, "", 115},
    {"KelInput", "QRTMAGGIOR", 70, "", 115},
    {"Label", "QRTTOTALE", 0, "", 115},
    // The number of instalments of the line: typed as a number from 1 to 6 (the grid offers no
    // list cell).
    {"KelInput", "QRTNRAT", 55, "", 115},
};
// Here the refresh reads the amount in column 2 and opens column 3. The tag "2" on QRTRATA sends
// its edits to the instalment record first.
const ColonnaGriglia kColonneRate[] = {
    {"Static Text", nullptr, 0, "", 260},
    {"Label", "QRTIMP", 0, "", 100},
    {"KelInput", "QRTRATA", 90, "2", 100},
    {"Label", "QRTMAGG", 0, "", 90},
    {"Label", "QRTINT", 0, "", 80},
    {"Label", "QRTVERS", 0, "", 110},
};

std::string CampoLinea(const char* stem, int nn) {
    char t[32];
    std::snprintf(t, sizeof t, "%s_%02d", stem, nn);
    return t;
}

QStringList Intestazioni(const char* testo) {
    QStringList parti = QString::fromUtf8(testo).split(QLatin1Char('|'));
    // The header text ends its columns with a bar, so the split leaves an empty last part, which
    // would otherwise count as one more heading.
    if (!parti.isEmpty() && parti.last().isEmpty()) parti.removeLast();
    return parti;
}

// The number of columns is deduced from the table passed in, so adding a column there widens the
// grid without a change here.
template <std::size_t N>
void Riempi(suite::ui::KelSpread& g, const ColonnaGriglia (&colonne)[N], const char* intestazione) {
    g.KelGrid().setColumns(static_cast<int>(N));
    g.KelGrid().setRows(rat02::MassimoLineeDebito);
    g.setIntestazioni(Intestazioni(intestazione));
    // Grid rows and columns count from 1 and the C++ arrays from 0, hence the shifts by one. The
    // description table needs an entry for each of the MassimoLineeDebito lines.
    for (int nn = 1; nn <= rat02::MassimoLineeDebito; ++nn) {
        for (std::size_t c = 0; c < N; ++c) {
            const auto& col = colonne[c];
            const int colonna = static_cast<int>(c) + 1;
            auto& cella = g.DefinisciCella(nn, colonna, col.campo ? CampoLinea(col.campo, nn) : std::string(),
                                           QString::fromLatin1(col.tipo));
            if (!col.campo) cella.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(DescrizioniLineeDebito[nn - 1]));
            // Case and tag are set just on the cells that have them; these are the properties the
            // change handlers read back later.
            if (col.caso) cella.setKelControlProperty(QStringLiteral("KelCase"), col.caso);
            if (*col.tag) cella.setKelControlProperty(QStringLiteral("KelTag"), QString::fromLatin1(col.tag));
        }
    }
    // The Qt table below the grid counts its columns from 0, so no shift is applied.
    for (std::size_t c = 0; c < N; ++c)
        g.Tabella()->setColumnWidth(static_cast<int>(c), colonne[c].larghezza);
    g.Tabella()->verticalHeader()->setVisible(false);
    g.KelRefresh();
}

}  // namespace

// Needs an existing window; SSTab_Click calls it once, when the tab is first shown.
void frmRd4rat02::sbCaricaGrigliaRiepilogo() { Riempi(*finestra_->grdRiep, kColonneRiepilogo, IntestazioneRiepilogo); }

void frmRd4rat02::sbCaricaGrigliaRate() { Riempi(*finestra_->grdRata, kColonneRate, IntestazioneRate); }

// Refreshes the grids named by vGriglia, provided they are built. With bTutti the whole pass runs;
// otherwise sCampo, the field just changed, selects the columns to reopen.
void frmRd4rat02::sbAggiornaGriglie(bool bTutti, const std::string& sCampo, int vGriglia) {
    if (!finestra_ || !m_oRecord) return;
    FinestraRd4rat02& w = *finestra_;
    const bool manuale = m_oRecord->Field("QRTCALCMAN").Testo() == "S";

    // The summary grid.
    if ((vGriglia == GrigliaRiepilogo || vGriglia == GrigliaTutte) && !w.grdRiepDelayInit) {
        const bool maggiorazioni = bTutti || sCampo == "QRTCODTABRAT" || sCampo == "QRTFLAGMAGGTAB" || sCampo == "QRTCALCMAN";
        // The two tests are separate so that a change to QRTNRATEUNICO re-examines column 5
        // without touching the surcharge column.
        const bool numeroRate = bTutti || sCampo == "QRTNRATEUNICO" || sCampo == "QRTCALCMAN";
        if (maggiorazioni || numeroRate) {
            // Surcharges can be typed only with both manual calculation and the surcharge flag at
            // "S".
            const bool apriMaggiorazioni = manuale && m_oRecord->Field("QRTFLAGMAGGTAB").Testo() == "S";
            suite::ui::KelSpread& g = *w.grdRiep;
            const int righe = g.KelGrid().Rows();
            for (int r = 1; r <= righe; ++r) {
                // The debt cell's macro leads to the record field, so row 4 is judged by
                // QRTDEB_04. A missing or empty field disables the row's cells and hides it.
                auto* debito = g.FieldFromCoords(r, 2);
                ::Field* f = debito ? m_oRecord->Fields().Trova(debito->KelMacro()) : nullptr;
                if (!f || f->IsEmpty()) {
                    for (int c = 1; c <= g.KelGrid().Columns(); ++c)
                        if (auto* cella = g.FieldFromCoords(r, c)) cella->setEnabled(false);
                    g.Tabella()->setRowHidden(r - 1, true);
                    continue;
                }
                if (maggiorazioni)
                    if (auto* cella = g.FieldFromCoords(r, 3)) cella->setEnabled(apriMaggiorazioni);
                if (numeroRate) {
                    if (auto* cella = g.FieldFromCoords(r, 5)) {
                        // The engine gets a throwaway copy, brought to exactly the summary length,
                        // so asking whether the cell is open cannot alter the record.
                        std::string riep = m_oRecord->buffer();
                        riep.resize(rat02::LunghezzaRiepilogo, ' ');
                        const int esito = rat02::fnAbilitaDisabilitaCampiW32(
                            riep.data(), PosizioneCampo(*m_oRecord, cella->KelMacro()),
                            cella->KelControlProperty(QStringLiteral("KelCase")).toInt());
                        // Any answer but -1 opens the cell, while sbAttivaDisattivaCampi enables a
                        // control on 0 alone.
                        cella->setEnabled(esito != -1);
                    }
                }
            }
            g.Tabella()->viewport()->update();
        }
    }

    // The instalment grid.
    if ((vGriglia == GrigliaRate || vGriglia == GrigliaTutte) && !w.grdRataDelayInit &&
        (bTutti || sCampo == "QRTCODTABRAT" || sCampo == "QRTCALCMAN")) {
        suite::ui::KelSpread& g = *w.grdRata;
        const int righe = g.KelGrid().Rows();
        for (int r = 1; r <= righe; ++r) {
            auto* importo = g.FieldFromCoords(r, 2);
            ::Field* f = importo ? m_oRecordRat->Fields().Trova(importo->KelMacro()) : nullptr;
            // The row is judged on the instalment now loaded: without an amount its cells are
            // disabled and the row is hidden.
            if (!f || f->IsEmpty()) {
                for (int c = 1; c <= g.KelGrid().Columns(); ++c)
                    if (auto* cella = g.FieldFromCoords(r, c)) cella->setEnabled(false);
                g.Tabella()->setRowHidden(r - 1, true);
                continue;
            }
            // Rows are shown again because the instalment loaded before may have had no amount on
            // this line.
            g.Tabella()->setRowHidden(r - 1, false);
            if (auto* cella = g.FieldFromCoords(r, 3)) cella->setEnabled(manuale);
        }
        g.Tabella()->viewport()->update();
    }
}

// Rebuilds the selector from QRTNUMRATEMAX and then loads the selected instalment, so the
// instalment grid follows the new plan.
void frmRd4rat02::sbCaricaComboRate() {
    if (!finestra_ || !m_oRecord) return;
    QComboBox& combo = *finestra_->KelComboExt;
    // Read before the list is cleared, which would lose it; 0 stands for no earlier choice.
    const int prima = combo.currentIndex() >= 0 ? combo.currentData().toInt() : 0;
    // 2.-4. The list of instalments up to the record's number, keeping the one chosen before.
    {
        // Clearing and filling move the current index several times; the signals of those passing
        // states are held back until the block ends.
        const QSignalBlocker blocco(&combo);
        combo.clear();
        const int n = static_cast<int>(m_oRecord->Field("QRTNUMRATEMAX").Intero());
        for (int i = 1; i <= n; ++i) combo.addItem(QString::number(i) + QString::fromUtf8("° rata"), i);
        // The former choice is kept, or lowered to the last instalment: 5 chosen and 3 left gives
        // index 2, the third. With no former choice nothing is selected.
        if (prima > 0 && n > 0) combo.setCurrentIndex((prima <= n ? prima : n) - 1);
        else combo.setCurrentIndex(-1);
    }
    if (combo.currentIndex() >= 0) {
        bool Cancel = false;
        // A selection made by code does not emit the combo's activated signal, so the handler is
        // called directly.
        KelComboExt_Validate(Cancel);
    }
}

}  // namespace kelrd4rat02lib
