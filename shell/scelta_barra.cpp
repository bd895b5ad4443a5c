// The quadro chooser's status panel, group buttons and function bar of the individual return:
// built once when the frame creates the chooser, and fitted to the open declaration at every
// change the return object reports.
#include <QFont>

#include <cstdio>
#include <string>
#include <vector>

#include "clmdi.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "programma.h"
#include "ret/dichiarazione.h"
#include "ret/dichiarazione_chiusa.h"
#include "services/servizisuite.h"
#include "stato_dichiarazione.h"
#include "ui/scelta.h"

namespace {

using suite::ui::SceltaQuadri;

// Colours as the chooser takes them (&HBBGGRR).
constexpr long Rgb(int r, int g, int b) { return (static_cast<long>(b) << 16) | (g << 8) | r; }
// Blue is shifted into the high byte, so kBlu comes out as 0xFF0000 and kRosso as plain 255.
// Swapping the two ends of the triple would show warnings in blue and normal values in red.
constexpr long kBlu = Rgb(0, 0, 255);
constexpr long kRosso = Rgb(255, 0, 0);
constexpr long kColoreNote = Rgb(10, 98, 76);
constexpr long kColoreUnica = Rgb(200, 90, 0);
// Rgb cannot yield -1 from components between 0 and 255, so the value can stand for "leave the
// label's own colour alone": AggiungiVoce then skips ForeColor.
constexpr long kPredefinito = -1;

// ---- the status panel -----------------------------------------------------------------------

struct VoceStato {
    // Key of the label in Etichette(). The refresh code finds labels by this text, and other rows
    // name it in rif, so a rename has to be made in all these places.
    const char* nome;
    // Name of the label this one is placed against, empty for the first row. In the tables below
    // the referenced row is added earlier than the row that refers to it; keep that order when
    // inserting or moving rows.
    const char* rif;
    int verticale, orizzontale, altezza;
    bool grassetto;
    const char* testo;
    // A colour in the form Rgb builds, or kPredefinito for none.
    long colore;
    // The label is created and then hidden, so that later rows can still refer to it for their
    // position.
    bool nascosta;
};

// Procedure 6's items come after "DichDataChiusura"; the register and visa items close the table.
const VoceStato kPannelloPrima[] = {
    {"StatoDich", "", 50, 0, 300, false, "Stato:", kPredefinito, false},
    {"DichDefinitivaLabel", "StatoDich", 0, 750, 300, false, "Definitiva", kPredefinito, false},
    {"DichDefinitiva", "DichDefinitivaLabel", 0, 900, 300, true, "NO", kBlu, false},
    {"DichStampataLabel", "StatoDich", 0, 2150, 300, false, "Stampata", kPredefinito, false},
    {"DichStampata", "DichStampataLabel", 0, 900, 300, true, "NO", kBlu, false},
    {"DichInviata", "DichStampata", 0, 900, 300, true, "Presente nel file telematico", kBlu, false},
    {"DichSoloICILabel", "StatoDich", 200, 0, 300, false, "Dichiarazione solo IMU/TASI:", kPredefinito, false},
    {"DichSoloICI", "DichSoloICILabel", 0, 2350, 300, true, "NO", kBlu, false},
};
// Kept out of the arrays because it is added for procedures 4 and 8 alone. It hangs on
// DichSoloICILabel, so it must follow kPannelloPrima. No other row refers to it, which is why the
// panel can do without it.
const VoceStato kAddizionali = {"AGG_ADDCOM_NON_ESEGUITO", "DichSoloICILabel", 400, 3400, 195, true,
                                "AGGIORNAMENTO ADDIZIONALI COMUNALI NON ESEGUITO", kRosso, false};
// Texts such as the 10/10/2010 date are placeholders, which the first refresh overwrites or
// blanks. U_DELEGA_DA_ELAB is positioned from DichSoloICILabel, not from the optional row before
// it, so the layout is the same with or without that row.
const VoceStato kPannelloMezzo[] = {
    {"U_DELEGA_DA_ELAB", "DichSoloICILabel", 400, 8300, 195, true, "DELEGHE DA RIELABORARE", kRosso, false},
    {"QUADRI_DA_CONF", "U_DELEGA_DA_ELAB", 0, 2400, 195, true, "Quadri da riconfermare: ", kBlu, false},
    {"NOTE_TAG", "StatoDich", 800, 10, 195, false, "Note:", kPredefinito, false},
    {"NOTE_LABEL", "NOTE_TAG", 0, 750, 195, true, "--", kColoreNote, false},
    {"DichDataChiusuraLabel", "NOTE_LABEL", 0, 10700, 195, false, "Data chiusura:", kPredefinito, false},
    {"DichDataChiusura", "DichDataChiusuraLabel", 0, 1200, 195, true, "10/10/2010 - 10:10:10", kBlu, false},
};
// Added for procedure 6 alone, and hidden from the start. The chain begins at DichDefinitivaLabel,
// a row of kPannelloPrima, and each later row hangs on one just added.
const VoceStato kPannelloSocieta[] = {
    {"DichTrustLabel", "DichDefinitivaLabel", 200, 0, 300, false, "Trust", kPredefinito, true},
    {"DichTrust", "DichTrustLabel", 0, 500, 300, true, "NO", kBlu, true},
    {"DichConsLabel", "DichTrustLabel", 0, 1000, 195, false, "Consolidato", kPredefinito, true},
    {"DichCons", "DichConsLabel", 0, 1100, 300, true, "NO", kBlu, true},
    {"DichTrasLabel", "DichConsLabel", 0, 1400, 195, false, "Trasparenza", kPredefinito, true},
    {"DichTras", "DichTrasLabel", 0, 1100, 300, true, "NO", kBlu, true},
};
const VoceStato kPannelloDopo[] = {
    {"UNICA_TAG", "StatoDich", 400, 0, 300, false, "Dati diversi da Unica:", kColoreUnica, false},
    {"UNICA_LABEL", "UNICA_TAG", 0, 1600, 300, true, "--", kBlu, false},
    {"DichVistoLabel", "StatoDich", 600, 0, 195, false, "Visto:", kPredefinito, false},
    {"DichVisto", "DichVistoLabel", 0, 750, 195, true, "XXXXXXXXXXXXXXXXX", kBlu, false},
};

// Adds the label first and then looks it up by name to set what Add does not take here: caption,
// colour and visibility. If the lookup finds nothing the row is skipped without an error.
void AggiungiVoce(SceltaQuadri& s, const VoceStato& v, const QFont& normale, const QFont& grassetto) {
    s.Etichette().Add(v.nome, 0, 0, v.rif, v.verticale, v.orizzontale, v.altezza, true,
                      v.grassetto ? grassetto : normale);
    auto* e = s.Etichette().Item(v.nome);
    if (!e) return;
    e->Caption(v.testo);
    if (v.colore != kPredefinito) e->ForeColor(v.colore);
    if (v.nascosta) e->Visible(false);
}

// ---- the function bar -----------------------------------------------------------------------

// An element of an item's parameters: the frame's handle (as decimal text), a text, or a flag.
struct Param {
    // Handle is resolved when the menu is filled, while Testo and Flag carry their value in the
    // table itself.
    enum Tipo { Handle, Testo, Flag } tipo;
    const char* testo = "";
    bool flag = false;
};
// H stands for the real window handle. T("HWND") and T("#HWND") in the tables below are different:
// they are handed on as those literal words, with no substitution in Parametri.
constexpr Param H{Param::Handle};
constexpr Param T(const char* t) { return {Param::Testo, t}; }
constexpr Param B(bool b) { return {Param::Flag, "", b}; }

struct VoceFunzione {
    // Some keys are compared by text when the bar is built or refreshed (RIP_IMPSOC, RIP_IMPMCC,
    // IMU_SEP1, TAB_1, F24_IMPORT). Renaming one here without changing the comparison silently
    // drops its special treatment.
    const char* key;
    const char* classe;
    std::vector<Param> parametri;  // empty: the parameters are the empty text
    const char* descrizione;
};

// Turns a table row into the argument of Voci().Add. An empty list gives an empty text, not an
// empty array; otherwise the result is an array in table order, so {H, "0", "1"} becomes handle
// text, "0", "1". The position of each element matters to the receiving class.
Variante Parametri(const std::vector<Param>& p) {
    if (p.empty()) return Variante(std::string());
    std::vector<Variante> v;
    for (const Param& e : p) {
        switch (e.tipo) {
            // The handle is read here and not stored in the static tables, which are built once;
            // each fill of a menu therefore picks up the current main window.
            case Param::Handle: v.emplace_back(std::to_string(fnHwndPrincipale())); break;
            case Param::Testo: v.emplace_back(std::string(e.testo)); break;
            case Param::Flag: v.emplace_back(e.flag); break;
        }
    }
    // The local vector is not used again, so it is moved into the result instead of being copied.
    return Variante(std::move(v));
}

// Like the other tables, built on the first call and kept for the life of the program, so
// returning a reference is sound. State that can change, such as whether an entry is enabled, is
// decided by the caller and not stored here.
const std::vector<VoceFunzione>& VociRIP() {
    static const std::vector<VoceFunzione> v = {
        {"RIP_IMPTRASP", "KelRd4ser02Lib.cImpSociT", {H, T("0"), T("1")}, "Importazione dati dalla società trasparente"},
        {"RIP_IMPFAM", "KelRd4ser02Lib.cRd4autoh", {H, T("0"), T("1")},
         "Importazione dati partecipazione in impresa familiare/coniugale"},
        {"RIP_IMPSOC", "KelRd5ser02Lib.cRd5Autoh", {H, T("0"), T("1")},
         "Importazione dati partecipazione in società di persone"},
        {"RIP_IMPSTA", "StampaTrasparenza", {H}, "Stampa prospetto impresa familiare/coniugale"},
        {"RIP_IMPMCC", "KelRd4ser02Lib.CGestRiportCif", {H, T("QOV")}, "Ripresa ritenute non utilizzate dai collaboratori"},
    };
    return v;
}

// IMU_SEP1 has no class and no text because it only marks a position: sbConfiguraBarraFunzioni
// recognises the key and adds it through AddEx instead of Aggiungi.
const std::vector<VoceFunzione>& VociIMU() {
    static const std::vector<VoceFunzione> v = {
        {"IMU_ANOMALIE", "KelRedStIciLIb.cRedStabr", {H, T("0"), T("1")}, "Stampa anomalie calcolo IMU/ISCOP"},
        {"IMU_SEP1", "", {}, ""},
        {"IMU_ACCONTO1", "KelRd4imuAcLib.cRd4ImuAc", {H, T("0"), T("1"), B(false), B(true)},
         "Calcolo e Stampa IMU/ILIA/ISCOP Acconto"},
        {"IMU_SALDO1", "KelRd4imuSaLib.cRd4ImuSa", {H, T("0"), T("1"), B(false), B(true)},
         "Calcolo e Stampa IMU/ILIA/ISCOP Saldo"},
        {"IMU_ACCONTO2", "KelRd4imisAcLib.cRd4ImisAc", {H, T("0"), T("1"), B(false), B(true)},
         "Calcolo e Stampa IMIS (Prov.TRENTO) Acconto"},
        {"IMU_SALDO2", "KelRd4imisSaLib.cRd4ImisSa", {H, T("0"), T("1"), B(false), B(true)},
         "Calcolo e Stampa IMIS (Prov.TRENTO) Saldo"},
        {"IMU_VERSAMENTI", "KelRd4VeimuLib.cRedVeici", {T("0")}, "Gestione Versamenti IMU/ILIA/IMIS/ISCOP"},
    };
    return v;
}

// Entries of the F24 button outside a simulation. F24_IMPORT is left out by the refresh when
// bSiCopia is set.
const std::vector<VoceFunzione>& VociF24() {
    static const std::vector<VoceFunzione> v = {
        {"F24_LIST", "F24List", {T("#SQSHOW")}, "Lista F24"},
        {"F24_IMPORT", "F24Import", {}, "Elabora e stampa F24"},
        {"F24_PRINT", "F24Print", {}, "Stampa F24"},
        {"F24_DEL", "F24Del", {}, "Cancellazione F24"},
    };
    return v;
}

// In a simulation these entries take the place of VociF24 under the same F24 button. TAB_1 is
// enabled only if the declaration has an active 740IR procedure.
const std::vector<VoceFunzione>& VociTabelle() {
    static const std::vector<VoceFunzione> v = {
        {"TAB_1", "KelUnitirapLib.cUniTabIrap", {T("#HWND"), T("#SQSHOW")}, "Aliquote IRAP"},
        {"TAB_2", "KelRd4Tab02Lib.cRd4tpa01", {T("#HWND"), T("#SQSHOW")}, "Percentuali Acconto e Saldo"},
        {"TAB_3", "KelRd4Tab02Lib.cRd4tsa03", {T("#HWND"), T("#SQSHOW")}, "I.V.S."},
        {"TAB_4", "KelRd4Tab02Lib.cRd4tgeom", {T("#HWND"), T("#SQSHOW")}, "I.V.S. Gestione Separata"},
    };
    return v;
}

// STA_RIEPILOGO and STA_ONERI also appear in VociStampeSimulazione with other descriptions, and
// the first with other parameters too. The lists do not collide because the menu is cleared before
// either one is loaded.
const std::vector<VoceFunzione>& VociStampe() {
    static const std::vector<VoceFunzione> v = {
        {"STA_RIEPILOGO", "KelRd4Sta01Lib.cSelez", {T("RIEP"), T("SCELTAQUADRI")}, "Stampa riepilogo dichiarazione"},
        {"STA_RUBRICA", "KelRd4Sta01Lib.crd4rubvest", {T("HWND"), T("rd4rubrv"), T("SCELTA_QUADRI")}, "Rubrica versamenti"},
        {"STA_SALDI", "KelRd4Sta01Lib.cRd4Stamp", {T("HWND"), T("rd4ascst"), T("SCELTA_QUADRI")}, "Saldi acconti e crediti"},
        {"STA_DICHIARAZIONE", "KelRedGestLaserLib.cRedGestLaser", {T("HWND"), T("QOV"), T("AUTO"), T("740"), T("PRN")},
         "Dichiarazione completa"},
        {"STA_IMPEGNO", "KelUniRed02Lib.cUnimpegnst2", {T("HWND"), T("0"), T("740"), T("Redditi PF"), T("IMPEGNO")},
         "Stampa impegno a trasmettere"},
        {"STA_RICEVUTA", "KelUniRed02Lib.cUnimpegnst2", {T("HWND"), T("0"), T("740"), T("Redditi PF"), T("RICEVUTA")},
         "Stampa ricevuta consegna dichiarazione"},
        {"STA_ONERI", "KelRd4OneriLib.cStampaOneri", {T("HWND"), T("S")}, "Dettaglio Oneri e Familiari"},
        {"STA_SCANSIONE", "KelRedPdfLib.cRedscan", {}, "Scansione documenti"},
    };
    return v;
}

// The shorter print menu used in a simulation; of the normal list it keeps just the two keys that
// have a simulation variant.
const std::vector<VoceFunzione>& VociStampeSimulazione() {
    static const std::vector<VoceFunzione> v = {
        {"STA_RIEPILOGO", "KelRd4Sta01Lib.cSelez", {T("MULTI"), T("HWND"), T("SCELTAQUADRI")},
         "Stampa simulazione reddito fiscale"},
        {"STA_ONERI", "KelRd4OneriLib.cStampaOneri", {T("HWND"), T("S")}, "Stampa prospetto oneri e familiari a carico"},
    };
    return v;
}

void Aggiungi(suite::ui::PulsanteBarra& p, const VoceFunzione& v, bool abilitata = true) {
    p.Voci().Add(v.key, v.classe, Parametri(v.parametri), v.descrizione, "", abilitata);
}

// Removes trailing blanks only, leaving inner ones: "RN RV   " becomes "RN RV", and a text made of
// blanks alone becomes empty.
std::string SenzaBlanchiFinali(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A name the panel does not hold is ignored, as in the two setters that follow. The refresh relies
// on this to address optional labels, such as AGG_ADDCOM_NON_ESEGUITO, without first asking which
// procedure built the panel.
void ImpostaEtichetta(SceltaQuadri& s, const char* nome, const std::string& testo) {
    if (auto* e = s.Etichette().Item(nome)) e->Caption(testo);
}
void ColoreEtichetta(SceltaQuadri& s, const char* nome, long colore) {
    if (auto* e = s.Etichette().Item(nome)) e->ForeColor(colore);
}
void MostraEtichetta(SceltaQuadri& s, const char* nome, bool visibile) {
    if (auto* e = s.Etichette().Item(nome)) e->Visible(visibile);
}
// Returns "" both for an absent label and for an empty caption, so a caller cannot tell the two
// apart.
std::string TestoEtichetta(SceltaQuadri& s, const char* nome) {
    auto* e = s.Etichette().Item(nome);
    return e ? e->Caption() : std::string();
}

// A quadro waits for confirmation when it is compiled and enabled but not confirmed. One the
// declaration does not have counts as not waiting.
bool DaRiconfermare(::Dichiarazione& d, const char* chiave) {
    auto* q = d.TrovaQuadro(chiave);
    if (!q) return false;
    const StatoQuadro& st = q->Stato();
    return st.Compilato() && st.Abilitato() && !st.Confermato();
}

// "DD/MM/YYYY - hh:mm:ss" of the closing recorded in the general record, or "" when the record
// does not say the declaration is closed or its date and time are not plausible.
std::string DataChiusura(::Record& g) {
    // substr(0, 1) is valid on an empty value too and yields "", so a blank field reads as not
    // closed.
    if (g.Field("D4DICHCOMPL").RawValue().substr(0, 1) != "X") return "";
    const std::string data = g.Field("D4_C_DATA").Testo();  // "YYYYMMDD" or ""
    if (data.size() < 8) return "";
    const int anno = std::stoi(data.substr(0, 4));
    const long long ora = g.Field("D4_C_ORA").Intero();
    // Years up to 2009 and hours from 24 up are rejected, so 2010 is the first year shown. For
    // example 20240305 with hour 9, minute 7 and second 2 gives "05/03/2024 - 09:07:02".
    if (anno <= 2009 || ora >= 24) return "";
    char t[64];
    std::snprintf(t, sizeof t, "%s/%s/%s - %02lld:%02lld:%02lld", data.substr(6, 2).c_str(), data.substr(4, 2).c_str(),
                  data.substr(0, 4).c_str(), ora, g.Field("D4_C_MIN").Intero(), g.Field("D4_C_SEC").Intero());
    return t;
}

}  // namespace

// Builds labels and group buttons once; the refresh functions later change captions, colours and
// visibility but do not create labels. The fonts are copies of the chooser's own at 8 points, so
// its font is not altered.
void frmMdiDravonWindows::sbCreaPannelloStato(suite::ui::SceltaQuadri& s) {
    QFont normale = s.font();
    normale.setPointSize(8);
    normale.setBold(false);
    QFont grassetto = normale;
    grassetto.setBold(true);
    // Without m_ClMdi the procedure counts as 0: the panel then gets neither the procedure 4 and 8
    // extras nor the procedure 6 rows, but it does get the IRAP group.
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->ProceduraAttiva : 0;

    for (const auto& v : kPannelloPrima) AggiungiVoce(s, v, normale, grassetto);
    if (procedura == 4 || procedura == 8) AggiungiVoce(s, kAddizionali, normale, grassetto);
    for (const auto& v : kPannelloMezzo) AggiungiVoce(s, v, normale, grassetto);
    // These rows must stay between kPannelloMezzo and kPannelloDopo to keep the order of the
    // items.
    if (procedura == 6)
        for (const auto& v : kPannelloSocieta) AggiungiVoce(s, v, normale, grassetto);
    for (const auto& v : kPannelloDopo) AggiungiVoce(s, v, normale, grassetto);

    // Procedure 4 gets CONIUGE and no IRAP group, procedure 8 gets both, and the others get IRAP
    // without CONIUGE. Code that adjusts groups afterwards therefore checks that Item found one.
    if (procedura == 4 || procedura == 8)
        s.Gruppi().Add("CONIUGE", "CONIUGE", "CONIUGE", "Apri la dichiarazione del coniuge", 0, 1000);
    s.Gruppi().Add("RED", "RED", "RED (F6)", "Sezione quadri RED (F6)", 117, 950);
    if (procedura != 4) s.Gruppi().Add("IRAP", "IRAP", "IRAP (F7)", "Sezione quadri IRAP (F7)", 118, 1100);
    s.Gruppi().Add("CC", "CC", "CCIAA (F8)", "Sezione quadri CCIAA (F8)", 119, 1200);
}

namespace {
// The function bar and its refresh are those of the individual return; another procedure's chooser
// (the company return's start) gets the status panel and the groups alone.
bool BarraDellaProcedura(const std::shared_ptr<ClMdi>& c) { return c && (c->Procedura == 4 || c->Procedura == 8); }
}  // namespace

// The panel comes first because the groups it creates are looked up and adjusted below. For a
// return other than procedures 4 and 8 the work stops after the groups; otherwise the buttons are
// added, with STA and F24 left empty for sbAggiornaBarraFunzioni to fill.
void frmMdiDravonWindows::sbConfiguraBarraFunzioni(suite::ui::SceltaQuadri& s) {
    sbCreaPannelloStato(s);
    if (!BarraDellaProcedura(m_ClMdi)) {
        // Another return's chooser shows its status panel (its refresh: AggiornaPannelloAltro).
        s.Opzioni(s.Opzioni() | 0x200);
        // Its IRAP group lists the model's IRAP procedure ("760IR"), its RED group the return's
        // first procedure, the list shown when no group has been chosen.
        if (Dichiarazione && Dichiarazione->NumeroProcedure() > 0) {
            // Procedures are numbered from 1 here, hence the check on NumeroProcedure before
            // asking for the first.
            if (auto* g = s.Gruppi().Item("RED")) g->KeyProcedura(Dichiarazione->Procedure(1)->Chiave());
            // The key is composed from the model's own: "760" gives "760IR".
            if (auto* g = s.Gruppi().Item("IRAP")) g->KeyProcedura(Dichiarazione->Chiave() + "IR");
        }
        return;
    }
    // sbCreaPannelloStato gave this group the generic RED key and caption; for the individual
    // return both are replaced, while the group is still looked up as "RED".
    if (auto* g = s.Gruppi().Item("RED")) {
        g->KeyProcedura("740QOV");
        g->Caption("PF (F6)");
        g->ToolTipText("Seleziona Redditi PF (F6)");
    }
    if (auto* g = s.Gruppi().Item("CONIUGE")) g->KeyProcedura("CONIUGE");
    if (auto* g = s.Gruppi().Item("CC")) g->KeyProcedura("740CC");
    // 0x380 is 0x200, 0x100 and 0x80 together, so this chooser gets the bit set for the other
    // returns plus two more. The OR keeps options already set.
    s.Opzioni(s.Opzioni() | 0x380);
    // 4. The partnership-return marker is looked at once, now.
    auto& rip = s.Pulsanti().Add("RIP", "Partecipazione   ", "Partecipazione (Ctrl+F9)", 433);
    // The marker is tested for RIP_IMPSOC alone, since the comparison on the left is already true
    // for the other keys. The refresh does not test it again, so the entry keeps this state until
    // the bar is rebuilt.
    for (const auto& v : VociRIP())
        Aggiungi(rip, v, std::string(v.key) != "RIP_IMPSOC" || fnMarcatorePresente("\\RED5\\RD5OK23"));
    auto& imu = s.Pulsanti().Add("IMU", "IMU/Altre imposte", "Gestione IMU/ILIA/IMIS/ISCOP (Ctrl+F12)", 45);
    for (const auto& v : VociIMU()) {
        // The separator needs AddEx for its last argument, which Aggiungi has no way to pass.
        if (std::string(v.key) == "IMU_SEP1")
            imu.Voci().AddEx(v.key, "", Variante(std::string()), "", "", true, "", 2);
        else
            Aggiungi(imu, v);
    }
    // STA and F24 are created without entries because their content and caption depend on whether
    // a simulation is active, which can change while the chooser lives.
    s.Pulsanti().Add("STA", "Stampe e Scanner", "Stampe e Scanner (Ctrl+F11)", 409);
    s.Pulsanti().Add("F24", "Gestione F24     ", "Gestione F24 (F11)", 433);
    auto& tel = s.Pulsanti().Add("ListTel", "Telematico          ", "Telematico (Ctrl+F8)", 45);
    // With debug on, the entry receives an empty text in place of the array holding "#SQSHOW".
    tel.Voci().Add("Telematico", "Telematico",
                   fnDebugAttivo() ? Variante(std::string()) : Variante::Array({Variante("#SQSHOW")}),
                   "File telematici elaborati", "", true);
    tel.Voci().Add("Controllo", "KelRedTelemLib.cRedTelem",
                   Variante::Array({Variante("rd4telem"), Variante("UNICO"), Variante("#SQSHOW"), Variante("SIL")}),
                   "Verifica la dichiarazione Redditi PF con i controlli telematici", "", true);
    tel.Voci().Add("Gestore", "KelRedTelemLib.cRedPanel", Variante::Array({Variante("#SQSHOW")}),
                   "Gestore File Telematici", "", true);
    WsbSettaAmbienteSrvRd4();
}

namespace {

// The field of the general record whose name ends with `coda` ("DICHCOMPL" is D4DICHCOMPL,
// D5DICHCOMPL or D6DICHCOMPL by the return); nullptr when the record has none.
::Field* CampoGenerale(::Record& g, const std::string& coda) {
    // The length test comes first: it requires exactly two characters before the suffix and keeps
    // compare from starting past the end of a very short name. "D4DICHCOMPL" has 11 characters, 9
    // + 2, and matches "DICHCOMPL"; a longer prefix does not. The pointer refers into the record,
    // so it is usable only while the record lives.
    for (int i = 0; i < g.Fields().Count(); ++i) {
        ::Field& f = g.Fields().Item(i);
        const std::string& n = f.Name();
        if (n.size() == coda.size() + 2 && n.compare(2, std::string::npos, coda) == 0) return &f;
    }
    return nullptr;
}

}  // namespace

// Called by sbAggiornaBarraFunzioni when the procedure is neither 4 nor 8. It may run any number
// of times, since each step sets a full value and adds nothing.
void frmMdiDravonWindows::AggiornaPannelloAltro(suite::ui::SceltaQuadri& s) {
    // The status panel of a return served without the individual return's function bar: what the
    // declaration's own records and the suite say of it, no placeholder left; the items that
    // only the individual return fills stay empty.
    ::Dichiarazione* d = m_ClMdi ? m_ClMdi->Dichiarazione() : Dichiarazione;
    // Stays empty when no declaration is open; the calls below that describe the declarant are
    // then skipped and neutral texts are shown.
    const std::string cf = d ? d->Dichiarante().CodiceFiscale() : std::string();
    const std::string modello = ProgrammaCorrente().applicazione;
    const bool sim = WfnIsSimulazione() != 0;
    // Remains false when the general record or its closing field is absent. If the record exists
    // the result is also stored in the declaration, even in a simulation.
    bool chiusa = false;
    if (auto g = d ? d->RecordGenerale() : nullptr) {
        if (::Field* f = CampoGenerale(*g, "DICHCOMPL")) chiusa = f->RawValue().substr(0, 1) == "X";
        d->DichiarazioneChiusa(chiusa);
    }
    // A simulation is shown as open even if the return itself is closed; the flag stored in the
    // declaration is not changed by this.
    s.StatoChiusa(chiusa && !sim ? "X" : " ");
    for (const char* nome : {"DichSoloICILabel", "DichSoloICI"}) MostraEtichetta(s, nome, false);
    for (const char* nome : {"U_DELEGA_DA_ELAB", "QUADRI_DA_CONF", "DichDataChiusuraLabel", "DichDataChiusura",
                             "UNICA_LABEL"})
        ImpostaEtichetta(s, nome, "");
    MostraEtichetta(s, "UNICA_TAG", false);
    // Must precede the caption below, which reads the flag back from the declaration.
    if (d && !sim) d->DichiarazioneStampata(fnDichiarazioneStampata(*d));
    MostraEtichetta(s, "DichStampataLabel", !sim);
    MostraEtichetta(s, "DichStampata", !sim);
    ImpostaEtichetta(s, "DichStampata", d && d->DichiarazioneStampata() ? "SI" : "NO");
    ImpostaEtichetta(s, "DichDefinitiva", d && d->DichiarazioneDefinitiva() ? "SI" : "NO");
    ImpostaEtichetta(s, "DichInviata", sim || cf.empty() ? std::string() : fnDescrizioneStatoTelematico(modello));
    ImpostaEtichetta(s, "NOTE_LABEL", cf.empty() ? std::string("--") : fnLeggiNotaDichiarante(m_ClMdi->Procedura));
    MostraEtichetta(s, "DichVistoLabel", !sim);
    std::string visto;
    if (!sim && !cf.empty() && WfnVistoConfPresente(cf.c_str(), modello.c_str(), 0) == 1) visto = "Redditi";
    ImpostaEtichetta(s, "DichVisto", visto);
}

// Brings bar and panel in line with the declaration and the simulation state. Menus are emptied
// and refilled and captions are overwritten, so repeated calls do not accumulate entries. Some
// steps read what earlier ones wrote: the closed and printed flags in the declaration, and the
// caption of QUADRI_DA_CONF.
void frmMdiDravonWindows::sbAggiornaBarraFunzioni(suite::ui::SceltaQuadri& s) {
    // BarraDellaProcedura is false for a null m_ClMdi as well, so that case also ends here.
    if (!BarraDellaProcedura(m_ClMdi)) {
        AggiornaPannelloAltro(s);
        return;
    }
    ::Dichiarazione* d = m_ClMdi ? m_ClMdi->Dichiarazione() : Dichiarazione;
    const std::string cf = d ? d->Dichiarante().CodiceFiscale() : std::string();
    const bool sim = WfnIsSimulazione() != 0;
    if (auto* p = s.Pulsanti().Item("IMU")) p->Enabled(!sim);
    if (auto* p = s.Pulsanti().Item("ListTel")) p->Enabled(!sim);
    auto* f24 = s.Pulsanti().Item("F24");
    auto* sta = s.Pulsanti().Item("STA");
    if (sim) {
        if (f24) {
            f24->Caption("Tabelle");
            f24->ToolTipText("Tabelle (F11)");
            f24->Enabled(true);
            // Without this, each refresh would add the same keys once more, and the entries of the
            // other mode would stay in the menu.
            f24->Voci().Clear();
            auto* irap = d ? d->Procedure("740IR") : nullptr;
            for (const auto& v : VociTabelle())
                Aggiungi(*f24, v, std::string(v.key) != "TAB_1" || (irap && irap->Attiva()));
        }
        if (sta) {
            sta->Caption("Stampe               ");
            sta->ToolTipText("Stampe (Ctrl+F11)");
            sta->Voci().Clear();
            for (const auto& v : VociStampeSimulazione()) Aggiungi(*sta, v);
        }
        // The call writes into this space, so it must be allocated beforehand; 100 characters are
        // provided. The text is then cut at the null and freed of trailing blanks before it joins
        // the message.
        std::string buffer(100, ' ');
        if (WfnControllaPeriodoSimulazione(cf.c_str(), buffer.data()) != 0) {
            ImpostaEtichetta(s, "DichVisto",
                             "Eseguire i riporti da contabilità per i seguenti quadri in simulazione: " +
                                 SenzaBlanchiFinali(fnTroncaAlNull(buffer)));
            // 255 is the same value as kRosso. The label is borrowed for a warning here, so the
            // other branch has to set it back to kBlu.
            ColoreEtichetta(s, "DichVisto", 255);
        } else {
            ImpostaEtichetta(s, "DichVisto", "");
        }
        // The OR guarantees that 0x80 is set, so the subtraction clears exactly that bit: 0x1
        // becomes 0x381 and then 0x301. Subtracting without the OR would corrupt the other bits
        // whenever 0x80 was already off.
        s.Opzioni((s.Opzioni() | 0x380) - 0x80);
    } else {
        if (f24) {
            f24->Caption("Gestione F24");
            f24->ToolTipText("Gestione F24 (F11)");
            f24->Enabled(true);
            f24->Voci().Clear();
            for (const auto& v : VociF24())
                if (!bSiCopia || std::string(v.key) != "F24_IMPORT") Aggiungi(*f24, v);
        }
        if (sta) {
            sta->Caption("Stampe e Scanner");
            sta->ToolTipText("Stampe e Scanner (Ctrl+F11)");
            sta->Voci().Clear();
            for (const auto& v : VociStampe()) Aggiungi(*sta, v);
        }
        ColoreEtichetta(s, "DichVisto", kBlu);
        // Also puts back the 0x80 bit that an earlier refresh in a simulation removed.
        s.Opzioni(s.Opzioni() | 0x380);
    }
    s.ImpostaPulsante(0, true, !sim, "Dichiarazione Chiusa", "Chiudi Dichiarazione");
    s.ImpostaPulsante(1, true, !sim, "Presentazione DDRR||&HFFFFFF|", "Presentazione DDRR||&HFFFFFF|");
    s.ImpostaPulsante(2, true, !sim, "Banca Dati Catasto||&H5080F0|", "Banca Dati Catasto||&H5080F0|");
    // Unlike the three buttons above, this one depends on WIsCompilatoISA returning more than 0,
    // not on the simulation state.
    s.ImpostaPulsante(3, true, WIsCompilatoISA("740", cf.c_str(), -1) > 0, "Benefici ISA||&HFFFFFF|",
                      "Benefici ISA||&HFFFFFF|");
    // Blanked first, so that an earlier warning disappears unless every condition below holds: an
    // enabled F24 button, an open declaration and a 740QOV procedure whose FLAG_DELEGA is "X".
    ImpostaEtichetta(s, "U_DELEGA_DA_ELAB", "");
    if (f24 && f24->Enabled() && d)
        if (auto* qov = d->Procedure("740QOV"); qov && qov->Flag("FLAG_DELEGA") == "X")
            ImpostaEtichetta(s, "U_DELEGA_DA_ELAB", "DELEGHE DA RIELABORARE");
    auto generale = d ? d->RecordGenerale() : nullptr;
    // Without a general record the closed flag and the DichSoloICI caption keep their previous
    // values.
    if (generale) {
        d->DichiarazioneChiusa(generale->Field("D4DICHCOMPL").RawValue().substr(0, 1) == "X");
        ImpostaEtichetta(s, "DichSoloICI", generale->Field("D4ICID").RawValue().substr(0, 1) == "X" ? "SI" : "NO");
    }
    // Both stay false in a simulation or without a declaration, which leaves the reconfirmation
    // text empty.
    bool rn = false, rv = false;
    if (sim) {
        ImpostaEtichetta(s, "AGG_ADDCOM_NON_ESEGUITO", "");
    } else {
        if (d) d->DichiarazioneStampata(fnDichiarazioneStampata(*d));
        ImpostaEtichetta(s, "AGG_ADDCOM_NON_ESEGUITO",
                         WfnControllaEsistenzaFileTAddCom() != 0 ? "" : "AGGIORNAMENTO ADDIZIONALI COMUNALI NON ESEGUITO");
        if (d) {
            rn = DaRiconfermare(*d, "740_RN");
            rv = DaRiconfermare(*d, "740_RV");
        }
    }
    // RN alone gives "Quadri da riconfermare: RN ", both give "Quadri da riconfermare: RN RV ".
    // With neither the caption must be truly empty, because the closing date below depends on that
    // test.
    ImpostaEtichetta(s, "QUADRI_DA_CONF",
                     rn || rv ? std::string("Quadri da riconfermare: ") + (rn ? "RN " : "") + (rv ? "RV " : "") : "");
    // 9. and 10. The closing date, shown only when no quadro waits to be confirmed.
    std::string chiusura;
    if (sim) {
        ImpostaEtichetta(s, "DichDataChiusuraLabel", "");
    } else {
        // Reads the caption set just above, so the two steps cannot be swapped: with the old
        // caption, the date would follow the previous state.
        if (TestoEtichetta(s, "QUADRI_DA_CONF").empty() && generale) chiusura = DataChiusura(*generale);
        ImpostaEtichetta(s, "DichDataChiusuraLabel", chiusura.empty() ? "" : "Data chiusura:");
    }
    ImpostaEtichetta(s, "DichDataChiusura", chiusura);
    // Taken after the flag was updated from the general record; read earlier, it would reflect the
    // last refresh.
    const bool chiusa = d && d->DichiarazioneChiusa();
    // Closing disables this one entry, while a simulation disables the whole RIP button further
    // down.
    if (auto* rip = s.Pulsanti().Item("RIP"))
        if (auto* v = rip->Voci().Item("RIP_IMPMCC")) v->Enabled(!chiusa);
    auto* rip = s.Pulsanti().Item("RIP");
    if (sim) {
        ImpostaEtichetta(s, "DichInviata", "");
        s.StatoChiusa(" ");
        if (rip) rip->Enabled(false);
    } else {
        ImpostaEtichetta(s, "DichInviata", fnDescrizioneStatoTelematico("740"));
        s.StatoChiusa(chiusa ? "X" : " ");
        if (rip) rip->Enabled(true);
    }
    MostraEtichetta(s, "DichStampataLabel", !sim);
    MostraEtichetta(s, "DichStampata", !sim);
    // Skipped in a simulation, where the label has just been hidden and the printed flag was not
    // refreshed.
    if (!sim) ImpostaEtichetta(s, "DichStampata", d && d->DichiarazioneStampata() ? "SI" : "NO");
    ImpostaEtichetta(s, "DichDefinitiva", d && d->DichiarazioneDefinitiva() ? "SI" : "NO");
    ImpostaEtichetta(s, "NOTE_LABEL", fnLeggiNotaDichiarante(m_ClMdi ? m_ClMdi->Procedura : 0));
    MostraEtichetta(s, "DichVistoLabel", !sim);
    // In a simulation DichVisto holds the result of the period check, which this block would
    // overwrite.
    if (!sim) {
        std::string visto;
        const int v740 = WfnVistoConfPresente(cf.c_str(), "740", 0);
        if (v740 == 1) visto = "Redditi";
        if (v740 == -2) visto = "Esonero ISA Redditi";
        if (WfnVistoConfPresente(cf.c_str(), "770", 0) == 1) visto += (visto.empty() ? "" : ", ") + std::string("770");
        // With 1 for both models the text is "Redditi, 770". The longest combination, "Esonero ISA
        // Redditi, 770", has 24 characters and fits within the 31 kept.
        ImpostaEtichetta(s, "DichVisto", visto.substr(0, 31));
    }
    // 18. A buffer of blanks alone, with a result of 1 or more, shows nothing.
    std::string buffer(100, ' ');
    if (WfnChkUnicaQuadriLog("740", 0, cf.c_str(), 0, buffer.data()) < 1) {
        ImpostaEtichetta(s, "UNICA_LABEL", "");
        MostraEtichetta(s, "UNICA_TAG", false);
    } else {
        // The last character of the trimmed text is dropped, so n - 1 are shown. The test on n
        // matters because the type is unsigned: 0 - 1 would wrap to a huge length and substr would
        // return the whole blank buffer.
        const std::size_t n = CampoRifilato(buffer, 0, buffer.size()).size();
        ImpostaEtichetta(s, "UNICA_LABEL", n > 0 ? buffer.substr(0, n - 1) : std::string());
        MostraEtichetta(s, "UNICA_TAG", true);
    }
}
