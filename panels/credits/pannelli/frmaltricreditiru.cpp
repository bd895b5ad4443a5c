/*
 * Shows and edits the amounts that one row of a credit splits into, one per tax code, in a grid of
 * label and value pairs. sbParamSetting_Prospetto takes the record, Imposta derives labels and
 * field names from the shared oCodiceCorrenteRU, Layout binds the cells and Show opens the window.
 * That shared code must therefore be set beforehand and stay the same until closing, since cell
 * changes and OK read it again. Each accepted edit lands in the caller's record, and PremutoOk may
 * ask for confirmation before keeping it.
 */
#include "frmaltricreditiru.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <string_view>

#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/ordine.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

namespace PANNELLI_NS {

using suite::ui::KelSpread;

namespace {

bool Tra(std::string_view c, std::initializer_list<std::string_view> v) {
    for (auto x : v)
        if (c == x) return true;
    return false;
}

// What a row number and credit code decide: the middle part of the field names, the case number
// used for enabling and after-change rules, the help topic, and whether amounts can be typed. An
// empty suffisso means that the row has no prospect.
struct RigaProspetto {
    const char* suffisso = "";
    int caso = 0;
    int aiuto = 0;
    bool solaLettura = false;
};

// Example: row 2 with code "3L" gives "RESPRECP" and case 102; in section 1 its third slot is then
// bound to RU1RESPRECP3. With code "99" the same row has case 0, which leaves the enabling rule
// out.
RigaProspetto Riga(int eRigo, const std::string& c, short modello) {
    const bool l23 = Tra(c, {"3L", "2L"});
    const bool l23hc = Tra(c, {"3L", "2L", "H8", "H3", "C4"});
    switch (eRigo) {
        case 2: return {"RESPRECP", l23hc ? 102 : 0, 0, false};
        case 3: return {"TUIRP", c == "99" ? 501 : Tra(c, {"3L", "2L", "L3"}) ? 104 : 7001, 0, false};
        case 5: return {"CREDSPETTP", l23hc ? 107 : 0, c == "99" ? 19 : 0, false};
        case 8: return {"RIVERP", l23 ? 109 : 0, c == "99" ? 44 : 0, false};
        case 10:
            return {"CRTRACONP", (modello == ModelloPF || modello == ModelloSP) && Tra(c, {"3L", "2L", "L3"}) ? 106 : 7003,
                    0, false};
        case 12: return {"RESSUCCP", 7001, 0, false};
        // Row 13 can be typed into for H3 alone; the other codes get the same fields as displays.
        case 13: return c == "H3" ? RigaProspetto{"RXP", 108, 0, false} : RigaProspetto{"RXP", 7001, 0, true};
        case 71: return {"RITENUTEP", 0, 0, false};
        case 72: return {"IVAACCP", 0, 0, false};
        case 73: return {"IVAP", 0, 0, false};
        case 74: return {"IRPEFACCP", 0, 0, true};
        case 75: return {"IRPEFP", 0, 0, true};
        case 76: return {"IMPSOSP", 0, 0, true};
        case 91:
        case 92: return {"CRCEDUTOP", Tra(c, {"H8", "H3", "C4"}) ? 0 : 7001, 0, false};
        default: return {};
    }
}

}  // namespace

// The model matters to rows 74 and 75 only, where ModelloPF reads IRPEF and any other model IRES.
// An unknown row gives an empty title.
QString frmAltriCreditiRU::TitoloRiga(int eRigo, const std::string& c, short modello) {
    const QString imposta = modello == ModelloPF ? QStringLiteral("IRPEF") : QStringLiteral("IRES");
    switch (eRigo) {
        case 2: return QStringLiteral("Credito d'imposta residuo precedente dichiarazione");
        case 3: return QStringLiteral("Crediti ricevuti");
        case 5:
            return c == "99" ? QStringLiteral("Credito d'imposta spettanti a seguito di accoglimenti di ricorsi")
                             : QStringLiteral("Credito d'imposta spettante");
        case 8: return QStringLiteral("Crediti d'imposta riversati");
        case 10: return QStringLiteral("Credito d'imposta trasferito");
        case 12: return QStringLiteral("Credito d'imposta residuo");
        case 13: return QStringLiteral("Crediti utilizzabili in compensazione");
        case 71: return QStringLiteral("Versamenti delle ritenute");
        case 72: return QStringLiteral("Iva (Periodici e Acconti)");
        case 73: return QStringLiteral("Iva (Saldo)");
        case 74: return QStringLiteral("Crediti d'imposta utilizzabili ai fini ") + imposta + QStringLiteral(" (Acconti)");
        case 75: return QStringLiteral("Crediti d'imposta utilizzabili ai fini ") + imposta + QStringLiteral(" (Saldo)");
        case 76: return QStringLiteral("Crediti d'imposta utilizzabili ai fini dell'imposta sostitutiva");
        case 91:
        case 92: return QStringLiteral("Crediti ceduti");
        default: return {};
    }
}

frmAltriCreditiRU::frmAltriCreditiRU() {
    setObjectName(QStringLiteral("frmAltriCreditiRU"));
    fra_ = CreaCorpo();
    griglia_->setIntestazioni({QStringLiteral("Codice"), QStringLiteral("           Importo"), QStringLiteral("Codice"),
                               QStringLiteral("           Importo")});
    for (int r = 1; r <= RigheGriglia; ++r)
        for (int c = 1; c <= 4; ++c) {
            // Odd columns hold labels and even columns amounts. The cells have no field name yet;
            // Layout gives it once row and code are known.
            auto& cella = griglia_->DefinisciCella(r, c, "", c % 2 ? QStringLiteral("Static Text") : QStringLiteral("KelInput"));
            if (c % 2 == 0) {
                cella.setKelControlProperty(QStringLiteral("KelEvidenziaInInput"), true);
                cella.setKelControlProperty(QStringLiteral("KelSelezionaInInput"), true);
            }
        }
    auto& g = griglia_->KelGrid();
    g.setColWidth(1, 110);
    g.setColWidth(2, 110);
    g.setColWidth(3, 110);
    g.setColWidth(4, 110);
    connect(griglia_, &KelSpread::CellChange, this,
            [this](int, const QString& macro, bool& cancel) { CellaCambiata(macro, cancel); });
}

void frmAltriCreditiRU::sbParamSetting_Prospetto(ParametriProspettoRU& p) {
    // Prendi comes first because Carica already needs the record and the return.
    Prendi(p, true);
    eRigo_ = p.eRigo;
    Carica();
}

void frmAltriCreditiRU::Carica() {
    ImpostaBkColor();
    SalvaGrassetto();
    if (!Imposta()) {
        // Only noted here: Show reads the flag and does not open, and the grid has not been
        // attached to the record.
        rifiutato_ = true;
        return;
    }
    Layout();
    annullato_ = true;
    CaricaComune(oCodiceCorrenteRU ? QString::fromStdString(oCodiceCorrenteRU->sDescrizioneCredito) : QString());
    fra_->setTitle(titolo_);
    // Last, because the rule looks at the field names and cell types that Layout has just set.
    Abilita();
}

// Works out everything Layout needs without touching the grid. False, when there is no current
// code, no record or too many tax codes, keeps the dialog from opening.
bool frmAltriCreditiRU::Imposta() {
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    if (!k || !rec_) return false;
    const std::string& c = k->sCodiceCredito;
    const short modello = fnIndiceModello(dich_);
    const RigaProspetto riga = Riga(eRigo_, c, modello);
    titolo_ = TitoloRiga(eRigo_, c, modello);
    caso_ = riga.caso;
    aiuto_ = riga.aiuto;
    solaLettura_ = riga.solaLettura;
    prefisso_ = "RU" + std::to_string(k->nSezione) + riga.suffisso;
    const bool h3Mesi = c == "H3" && eRigo_ == 13;
    const int N = k->nCodiceTributo;
    // E is the number of grid rows, half the tax codes rounded up: 5 codes give 3 rows. The
    // monthly prospect of H3 has a fixed 6 rows, 12 slots, and a count outside 1 to 999 gives
    // none.
    int E = h3Mesi ? 6 : (N >= 1 && N <= 999 ? (N + 1) / 2 : 0);
    if (*riga.suffisso == '\0') E = 0;
    // The grid holds 11 rows, two slots each: a code with more would be laid past them.
    if (E > RigheGriglia) {
        suite::MostraMessaggio("Il codice credito " + c + " ha " + std::to_string(N) +
                                   " codici tributo: il prospetto ne può mostrare al massimo " +
                                   std::to_string(2 * RigheGriglia) + ".",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!!");
        return false;
    }
    righe_ = E;
    int mese = 1;
    if (c == "H3" && (modello == ModelloSC || modello == ModelloSCE))
        if (auto g = dich_ ? dich_->RecordGenerale() : nullptr)
            if (Field* f = g->Fields().Trova("D6DATM1"); f && !f->IsEmpty()) {
                const std::string d = f->Testo();
                // The month is read from the fifth and sixth characters: "20230415" gives 4. Text
                // that is not a number gives 0, which is raised to 1, the value also used when the
                // date is empty.
                if (d.size() >= 6) mese = std::max(1, std::atoi(d.substr(4, 2).c_str()));
            }
    // Row 13 of H3 looks its tax codes up under a key of its own, apart from the other rows of the
    // same credit.
    const std::string cc = h3Mesi ? "H3_UTI" : c;
    // Slots run down the left column and then down the right: with E = 3 the left holds 1 to 3 and
    // the right 4 to 6.
    for (int r = 1; r <= E; ++r) {
        sinistra_[r - 1] = QString::fromStdString(fnCodiceTributoCredito(cc, r, modello, mese));
        destra_[r - 1] = QString::fromStdString(fnCodiceTributoCredito(cc, E + r, modello, mese));
    }
    // Blanks a label by its row, counted from 1. Layout turns an unlabelled slot into a display,
    // so the amount cannot be typed, while the numbering of the other slots does not move. Rows
    // outside 1 to E are ignored, which covers E - 1 being 0 in a one-row prospect.
    auto Svuota = [&](std::array<QString, RigheGriglia>& v, int i) {
        if (i >= 1 && i <= E) v[i - 1].clear();
    };
    const bool r10_5_3 = Tra(std::to_string(eRigo_), {"10", "5", "3"});
    if (c == "30" && (eRigo_ == 5 || eRigo_ == 3)) {
        Svuota(sinistra_, 1);
        Svuota(sinistra_, 2);
    } else if (c == "L3" && r10_5_3) {
        Svuota(sinistra_, 1);
        Svuota(sinistra_, 2);
    } else if (c == "L3" && eRigo_ == 2) {
        Svuota(destra_, 2);
        Svuota(destra_, 3);
    } else if (Tra(c, {"3L", "2L"}) && r10_5_3) {
        Svuota(sinistra_, 1);
        Svuota(destra_, 1);
    } else if (Tra(c, {"3L", "2L"}) && eRigo_ == 2) {
        Svuota(sinistra_, 3);
        Svuota(destra_, 3);
    } else if (c == "99" && Tra(std::to_string(eRigo_), {"71", "72", "73", "3"})) {
        Svuota(destra_, E);
    } else if (c == "99" && eRigo_ == 13) {
        Svuota(destra_, E - 1);
        Svuota(destra_, E);
    }
    // An odd count leaves the last right-hand slot without a tax code: 5 codes in 3 rows blank
    // slot 6. H3's monthly prospect is left out because its rows do not come from N.
    if (!h3Mesi && N < 2 * E) Svuota(destra_, E);
    return true;
}

// Relies on Imposta having filled the labels, righe_ and prefisso_, and gives each visible slot
// its cell type, case, help topic and field.
void frmAltriCreditiRU::Layout() {
    auto Cella = [&](int r, int c, const QString& etichetta, int slot) {
        griglia_->FieldFromCoords(r, c)->setKelControlProperty(QStringLiteral("Text"), etichetta);
        auto* v = griglia_->FieldFromCoords(r, c + 1);
        v->setKelControlName(etichetta.isEmpty() || solaLettura_ ? QStringLiteral("KelDisplay") : QStringLiteral("KelInput"));
        if (v->KelControlName() == QLatin1String("KelInput")) v->setKelControlProperty(QStringLiteral("KelCase"), caso_);
        v->setKelControlProperty(QStringLiteral("KelHelp"), aiuto_);
        // The field name ends in the slot number, not the grid row: with 3 rows, the right-hand
        // cell of row 1 is bound to number 4.
        v->setKelMacro(prefisso_ + std::to_string(slot));
    };
    for (int r = 1; r <= righe_; ++r) {
        Cella(r, 1, sinistra_[r - 1], r);
        Cella(r, 3, destra_[r - 1], righe_ + r);
    }
    // With nothing to confirm only one button remains, and it closes along the cancel path.
    if (solaLettura_) {
        ok_->setEnabled(false);
        ok_->hide();
        annulla_->setText(QStringLiteral("Chiudi"));
    }
    auto& g = griglia_->KelGrid();
    // Rows past the last slot are folded to height 0 and their value cells made null fields; they
    // keep an empty field name, so AbilitaCelle skips them.
    for (int r = righe_ + 1; r <= RigheGriglia; ++r) {
        g.setRowHeight(r, 0);
        griglia_->FieldFromCoords(r, 2)->setKelControlName(QStringLiteral("Campo nullo"));
        griglia_->FieldFromCoords(r, 4)->setKelControlName(QStringLiteral("Campo nullo"));
    }
    griglia_->setFixedHeight(g.RowHeight(1) * righe_ + 24 + griglia_->Tabella()->horizontalHeader()->height());
    // Repeats the four column widths set in the constructor; a change to one has to be made in the
    // other.
    griglia_->setFixedWidth(4 * 110 + 8);
    // Attached once each cell has its final type and field name.
    griglia_->Attach(rec_);
}

void frmAltriCreditiRU::Abilita() {
    // Case 0 means that no enabling rule applies: the inputs stay as Layout made them.
    if (caso_ == 0) return;
    AbilitaCelle(griglia_);
}

// Runs the credit's after-change rule on the edited field; any answer but 0 refuses the value. The
// enabled states are then worked out again for the whole grid, since one amount can open or close
// other cells.
void frmAltriCreditiRU::CellaCambiata(const QString& macro, bool& cancel) {
    auto* cella = griglia_->Field(macro.toStdString());
    const short caso = cella ? static_cast<short>(cella->KelControlProperty(QStringLiteral("KelCase")).toInt()) : 0;
    cancel = fnDopoCaseRU(*rec_, pds_, caso, macro.toStdString(), oCodiceCorrenteRU.get(), dich_, nullptr) != 0;
    Abilita();
}

// Asks for confirmation when the edit has emptied an amount that other sections depend on. It
// clears nothing in those sections itself. Answering anything but yes does not return to the grid:
// the dialog closes as cancelled and the record goes back to its state at opening.
void frmAltriCreditiRU::PremutoOk() {
    annullato_ = false;
    const cCodiceCredito* k = oCodiceCorrenteRU.get();
    if (!k || !rec_) {
        accept();
        return;
    }
    // The values at opening are read in the buffer taken then, the values now in the record.
    auto Vuoto = [this](const char* n) {
        Field* f = rec_->Fields().Trova(n);
        return !f || f->IsEmpty();
    };
    const std::string adesso = rec_->buffer();
    const bool changed = rec_->Changed();
    const char* campi[] = {"RU1CREDSPETT", "RU1CREDSPETTCU1", "RU1CREDSPETTCU2", "RU1RESPREC"};
    bool vuotoPrima[4] = {};
    // The opening buffer is put into the record just long enough to read four fields through their
    // descriptors. The present buffer and then the changed flag must go back before anything else
    // runs, or the user's edits would be lost.
    rec_->setBuffer(bufferApertura_);
    for (int i = 0; i < 4; ++i) vuotoPrima[i] = Vuoto(campi[i]);
    rec_->setBuffer(adesso);
    rec_->setChanged(changed);
    // True only for a field that was filled at opening and is empty now, so one that was already
    // empty raises no question. A name outside the four listed gives False.
    auto Svuotato = [&](const char* n) {
        for (int i = 0; i < 4; ++i)
            if (std::string_view(campi[i]) == n) return Vuoto(n) && !vuotoPrima[i];
        return false;
    };
    const std::string& c = k->sCodiceCredito;
    std::string messaggio;
    if (c == "L1" && eRigo_ == 5 && Svuotato("RU1CREDSPETT"))
        messaggio = "Confermando l'operazione verrà cancellata la Sezione IV - Ricerca e Sviluppo e Innovazione "
                    "(Righi RU100 - RU101 - RU102 - RU153 - RU154 - RU155)";
    if (Tra(c, {"L3", "2L", "3L"}) && eRigo_ == 5) {
        const bool cu1 = Svuotato("RU1CREDSPETTCU1"), cu2 = Svuotato("RU1CREDSPETTCU2");
        if (cu1 || cu2) {
            messaggio = "Confermando l'operazione verrà cancellata la Sezione IV - Investimenti beni strumentali 2022 (Righi ";
            // With code "2L" and both amounts emptied, the text ends in "RU130 ed RU140 colonna
            // 4)"; with only the second emptied it names RU140 alone.
            if (cu1) messaggio += cu2 ? "RU130 ed " : "RU130";
            if (cu2) messaggio += "RU140";
            messaggio += c == "L3" ? " colonna da 1 a 3)" : c == "2L" ? " colonna 4)" : " colonna 5)";
        }
    }
    if (Tra(c, {"F7", "L1", "L3", "2L", "3L"})) {
        const auto& t = TotaliRU150;
        // Sums the amounts due and the residuals of the other four codes, leaving out the current
        // one: for L1 these are F7, L3, 2L and 3L. Zero means that no other credit still needs
        // section IV-B.
        double altri = 0;
        if (c != "F7") altri += t.dCredSpettF7 + t.dResPrecF7;
        if (c != "L1") altri += t.dCredSpettL1 + t.dResPrecL1;
        if (c != "L3") altri += t.dCredSpettL3 + t.dResPrecL3;
        if (c != "2L") altri += t.dCredSpett2L + t.dResPrec2L;
        if (c != "3L") altri += t.dCredSpett3L + t.dResPrec3L;
        if (altri == 0) {
            // Two ways to lose section IV-B: the amount due was just emptied and no residual is
            // left, which extends the question already built, or the residual was just emptied on
            // row 2 and no amount due is left, which asks a question of its own.
            if (!messaggio.empty() && Vuoto("RU1RESPREC"))
                messaggio += " e la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
            else if (eRigo_ == 2 && Tra(c, {"L1", "L3", "2L", "3L"}) && Svuotato("RU1RESPREC") &&
                     Vuoto("RU1CREDSPETT"))
                messaggio = "Confermando l'operazione verrà cancellata la Sezione IV-B - Titolare Effettivo (Righi RU150 e RU151).";
        }
    }
    if (!messaggio.empty() &&
        suite::MostraMessaggio(messaggio, suite::Pulsanti::SiNo, suite::Icona::Domanda, "Attenzione!", 1) != suite::vbYes)
        annullato_ = true;
    // The flag is settled before closing, because Scarica reads it to decide whether to restore
    // the record.
    if (annullato_) reject();
    else accept();
}

void frmAltriCreditiRU::Show(int stile) {
    // A refused prospect returns at once with annullato_ still true, so the caller sees it as
    // cancelled.
    if (rifiutato_) return;
    DialogoRU::Show(stile);
}

}  // namespace PANNELLI_NS
