// UC_RU_Titolare: the beneficial owner of quadro RU (rows RU150 and RU151, section "9").
#include "ucrutitolare.h"

#include <QGroupBox>
#include <QLineEdit>

#include "base/cp1252.h"
#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/credits/abilita.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/controlli_ru.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The rows offered by sbListaCodiciCredito. The same five codes stand again in the test of
// sbControlliTitolare, so a code added here and not there could be picked from the list and then
// reported as not congruent.
const char* const kCodiciRU151[5] = {"F7", "L1", "L3", "2L", "3L"};
// Handed to the controls when they are built and read back through KelCase() in
// sbAbilitaDisabilitaCampi, where it selects the enable rule. A control built without it would be
// judged by another case.
constexpr int Caso = 411;

// Removes blanks at both ends and keeps the inner ones. A field of blanks becomes the empty
// string, which lets callers test with empty().
std::string Rifilato(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The suite's lookup tables, read with layouts of their own.
struct Tabella {
    FileIsam file;
    Record r;
    bool aperta = false;
    // Each tuple is a field name, its offset and its length in the table's row. The fields are
    // added even when the archive does not open, so callers must test aperta before they read.
    Tabella(const char* archivio, std::initializer_list<std::tuple<const char*, int, int>> campi) {
        for (const auto& [n, o, l] : campi) r.Fields().Add(n, 0, o, l, l, 0);
        r.setEventi(false);
        // Both conditions have to hold, because the record is bound to this handle and the
        // destructor closes the file on the strength of this flag alone.
        aperta = file.Open(archivio, 1, 1) && file.Handle() >= 0;
        if (aperta) r.fdArchivio(file.Handle());
    }
    ~Tabella() {
        // The lookups keep their Tabella as a local, so the archive is closed on each of their
        // return paths, including the early ones.
        if (aperta) file.Close();
    }
};

}  // namespace

UC_RU_Titolare::UC_RU_Titolare() {
    DimensioniCorpo(10560, 11520);
    QWidget* c = Corpo();
    // Slots 0 to 17. The lambda below stores by index without a range check, so a control numbered
    // 18 or more needs a larger vector first. The positions matter beyond this constructor:
    // ImpostaLayout hides 1 to 4, and the F5 and change handlers recognise 0, 4, 9 and 13.
    input_.resize(18, nullptr);
    auto In = [&](QWidget* p, int i, const char* macro, int left, int top, int width, const char* caption, const char* col) {
        input_[i] = NuovoInput(p, i, macro, left, top, width, 540, QString::fromUtf8(caption), Caso);
        if (col) ImpostaNumeroColonna(input_[i], QString::fromUtf8(col));
        return input_[i];
    };
    // RU150, the owner's identity.
    check_[2] = NuovoCheck(c, 2, "RU3FLANNO1", QStringLiteral("Anno 2020"), 225, 1065, 1400, 240, Caso);
    // The array position does not follow the year: 2020 sits in check_[2], 2021 in check_[0] and
    // 2022 in check_[1]. The macro names RU3FLANNO1 to RU3FLANNO3 do follow it.
    check_[0] = NuovoCheck(c, 0, "RU3FLANNO2", QStringLiteral("Anno 2021"), 1800, 1065, 1400, 240, Caso);
    check_[1] = NuovoCheck(c, 1, "RU3FLANNO3", QStringLiteral("Anno 2022"), 3375, 1065, 1400, 240, Caso);
    cf_ = NuovoCF(c, 0, "RU3CFSOGGPART",
                  QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica "
                                 "Comune;F5;True|"),
                  225, 1380, 2760, 540, QStringLiteral("Codice fiscale"));
    cf_->setProperty("cftipo", 2);
    cf_->setKelCase(Caso);
    ImpostaNumeroColonna(cf_, QStringLiteral("5"));
    In(c, 2, "RU3NOME", 3200, 1380, 3600, "Nome", "6");
    In(c, 3, "RU3COGNOME", 225, 1920, 5000, "Cognome", "7");
    In(c, 1, "RU3DATANAS", 5400, 1920, 1400, "Data di nascita", "8");
    In(c, 4, "RU3STATOESTNAS", 225, 2460, 800, "Codice", "9")->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    display_[0] = NuovoDisplay(c, 0, "RU3DESCSTESTNAS", 1200, 2460, 5000, 540, QStringLiteral("Stato estero di nascita"));
    // Domicile in Italy.
    frame_[1] = NuovoRiquadro(c, QStringLiteral("Domicilio anagrafico (se diverso dalla residenza anagrafica)"), 225, 3030,
                              10100, 2505);
    QWidget* f1 = frame_[1];
    In(f1, 6, "RU3INDCOMUNE", 120, 1400, 5000, "Indirizzo", "13");
    // Number 18, like the postcode's 19 below, is given to the control but not stored in input_,
    // so KelInput(18) returns null. The code reaches this value through its field name
    // RU3CODCOMUNE.
    auto* codiceComune = NuovoInput(f1, 18, "RU3CODCOMUNE", 120, 300, 900, 540, QStringLiteral("Comune/ CAP / Codice Comune"), Caso);
    ImpostaNumeroColonna(codiceComune, QStringLiteral("10"));
    comune_ = NuovoDisplay(f1, 3, "RU3DESCCOMUNE", 1200, 300, 4000, 540, QStringLiteral(" "));
    auto* cap = NuovoInput(f1, 19, "RU3CAPCOMUNE", 5400, 300, 900, 540, QStringLiteral(" "), Caso);
    ImpostaNumeroColonna(cap, QStringLiteral("11"));
    In(f1, 5, "RU3TIPOCOMUNE", 120, 850, 5000, "Tipologia", "12");
    In(f1, 7, "RU3CIVCOMUNE", 5400, 1400, 1500, "Numero civico", "14");
    In(f1, 8, "RU3FRAZCOMUNE", 120, 1950, 5000, "Frazione", "15");
    // Foreign residence.
    frame_[2] = NuovoRiquadro(c, QStringLiteral("Residenza anagrafica estera"), 225, 5535, 10100, 2535);
    QWidget* f2 = frame_[2];
    In(f2, 9, "RU3STATOESTRES", 120, 300, 800, "Codice", "16")->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    display_[1] = NuovoDisplay(f2, 1, "RU3DESCSTESTRES", 1100, 300, 5000, 540, QStringLiteral("Stato estero"));
    In(f2, 10, "RU3PROSTESTRES", 120, 850, 5000, "Stato federato, provincia o contea", "17");
    In(f2, 11, "RU3LOCSTESTRES", 120, 1400, 5000, "Località di residenza", "18");
    In(f2, 12, "RU3INDSTESTRES", 120, 1950, 5000, "Indirizzo", "19");
    // Foreign domicile.
    frame_[3] = NuovoRiquadro(c, QStringLiteral("Domicilio anagrafico estero (se diverso dalla residenza anagrafica)"), 225,
                              8070, 10100, 2535);
    QWidget* f3 = frame_[3];
    In(f3, 13, "RU3STATOESTDOM", 120, 300, 800, "Codice", "20")->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    display_[2] = NuovoDisplay(f3, 2, "RU3DESCSTESTDOM", 1100, 300, 5000, 540, QStringLiteral("Stato estero"));
    In(f3, 14, "RU3PROSTESTDOM", 120, 850, 5000, "Stato federato, provincia o contea", "21");
    In(f3, 15, "RU3LOCSTESTDOM", 120, 1400, 5000, "Località di domicilio", "22");
    In(f3, 16, "RU3INDSTESTDOM", 120, 1950, 5000, "Indirizzo", "23");
    // RU151, "Cumulo".
    frame_[4] = NuovoRiquadro(c, QStringLiteral("RU151"), 225, 10620, 10100, 780);
    QWidget* f4 = frame_[4];
    NuovaLabel(f4, QStringLiteral("Cumulo"), 120, 300, 900, 240);
    In(f4, 0, "RU3CODCRED", 1100, 200, 1000, "Codice Credito", "1")->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    anno_ = NuovoCombo(f4, 1, "RU3ANNORIF", QStringLiteral("2020;2020|2021;2021|2022;2022|"), 2700, 200, 1300, 540,
                       QStringLiteral("Anno"));
    anno_->setKelCase(Caso);
    ImpostaNumeroColonna(anno_, QStringLiteral("2"));
    In(f4, 17, "RU3ULTSOV", 4200, 200, 5600, "Descrizione ulteriore sovvenzione", "3");
    // frame_[0] is not assigned, since the frames are numbered from 1, hence the null test.
    for (QGroupBox* g : frame_)
        if (g) g->setStyleSheet(QStringLiteral("QGroupBox { font-weight: normal; }"));
    // Has to come after the loop, which has just given this frame the normal weight too.
    frame_[4]->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
}

// Null for an index outside 0 to 17. Inside the class this method's name hides the type of the
// same name, which is why the code below writes ::suite::ui::KelInput in full.
KelInput* UC_RU_Titolare::KelInput(int i) const {
    return i >= 0 && i < static_cast<int>(input_.size()) ? input_[static_cast<std::size_t>(i)] : nullptr;
}

// The individual return: no identity block, no foreign residence; the frames below move up.
void UC_RU_Titolare::ImpostaLayout() {
    if (fnIndiceModello(Dichiarazione()) != ModelloPF) return;
    for (::suite::ui::KelCheck* k : check_) Visibile(k, false);
    // Inputs 1 to 4 are the birth date, first name, surname and foreign state of birth. The hidden
    // controls keep their places in the arrays, so the indexes used elsewhere stay valid.
    for (int i = 1; i <= 4; ++i) Visibile(input_[i], false);
    Visibile(cf_, false);
    Visibile(display_[0], false);
    frame_[2]->setVisible(false);
    // Changes the top alone; left, width and height are read back from the frame and kept.
    auto Sposta = [this](QGroupBox* g, int top) {
        Posizione p = Geometria(g);
        Colloca(g, p.left, top, p.width, p.height);
    };
    // The order matters, as each top is worked out from the frame moved just before. With the
    // heights given in the constructor: frame 1 at 915 ends at 3420, frame 3 goes to 3450 and ends
    // at 5985, frame 4 goes to 6015 and ends at 6795, and the body becomes 6825 high.
    Sposta(frame_[1], 915);
    Sposta(frame_[3], Geometria(frame_[1]).top + Geometria(frame_[1]).height + 30);
    Sposta(frame_[4], Geometria(frame_[3]).top + Geometria(frame_[3]).height + 30);
    DimensioniCorpo(10560, Geometria(frame_[4]).top + Geometria(frame_[4]).height + 30);
}

// The action name is compared without regard to case. The enable action answers true even before
// the panel is initialised, when it does nothing; other names go to the base class as they were
// received.
bool UC_RU_Titolare::Execute(const std::string& sAzione, std::int16_t TipoAzione) {
    std::string v = sAzione;
    for (auto& ch : v) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (v == "ABILITADISABILITACAMPI") {
        if (Inizializzato()) sbAbilitaDisabilitaCampi();
        return true;
    }
    return ucRUBase::Execute(sAzione, TipoAzione);
}

// Completes an element just read. The descriptions are filled first and the controls refreshed
// after them; the changed flag is cleared near the end, so that values filled in here do not make
// an untouched element look edited.
void UC_RU_Titolare::sbDopoLettura() {
    AggiornaPadre(false);
    for (const char* c : {"RU3STATOESTNAS", "RU3STATOESTRES", "RU3STATOESTDOM"}) sbDescrizioneStatoEstero(c);
    // A description already stored is kept; the table is read only when the name is blank and a
    // code is present.
    if (Vuoto("RU3DESCCOMUNE") && !Vuoto("RU3CODCOMUNE"))
        m_oRecord->Field("RU3DESCCOMUNE").SetValue(fnDescrizioneComune(Testo("RU3CODCOMUNE")));
    sbAbilitaDisabilitaCampi();
    m_oRecord->setChanged(false);
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

// Asks the enable rule about each bound control, then reloads them from the record. Displays are
// left out of the first loop but take part in the second, which is how a description written
// straight into the record reaches the screen.
void UC_RU_Titolare::sbAbilitaDisabilitaCampi() {
    if (!m_oRecord) return;
    for (const auto& c : ControlliLegati()) {
        if (!c || dynamic_cast<KelDisplay*>(c.data())) continue;
        try {
            // The controls of this form share one case, so the macro name is what tells the rule
            // which field is meant.
            c->setEnabled(fnAbilitaCampoRU(*m_oRecord, static_cast<short>(c->KelCase()), c->KelMacro(), Dichiarazione()));
        } catch (...) {
            // a control whose rule cannot be read keeps its state
        }
    }
    for (const auto& c : ControlliLegati())
        if (c) c->AggiornaDaRecord();
}

// Run after an accepted edit. AggiornaPadre gets true here and false after a read, which separates
// a user's change from a load. The result is the constant 0, so it does not cancel the edit in
// ControlloCambiato.
short UC_RU_Titolare::fnDopoModifica() {
    AggiornaPadre(true);
    sbAbilitaDisabilitaCampi();
    return 0;
}

// The state description is looked up before fnDopoModifica, so the reload done there already shows
// the new name, or the emptied code. When Cancel arrives true, the parent and the enabled states
// are left alone.
void UC_RU_Titolare::ControlloCambiato(KelControlloBase& c, bool& Cancel) {
    if (auto* in = dynamic_cast<::suite::ui::KelInput*>(&c); in && !dynamic_cast<KelCF*>(&c)) {
        if (in == input_[4] || in == input_[9] || in == input_[13]) sbDescrizioneStatoEstero(in->KelMacro());
    }
    if (!Cancel) Cancel = fnDopoModifica() != 0;
}

void UC_RU_Titolare::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (azione != QLatin1String("F5")) return;
    if (&c == input_[0]) sbListaCodiciCredito();
    else if (&c == input_[4] || &c == input_[9] || &c == input_[13]) sbListaStatiEsteri(static_cast<::suite::ui::KelInput*>(&c));
}

// A code the catalogue lacks is still offered, with an empty description after the bar.
void UC_RU_Titolare::sbListaCodiciCredito() {
    std::vector<std::string> righe;
    for (const char* k : kCodiciRU151) {
        auto r = fnRigaCatalogoRU(k);
        righe.push_back(std::string(k) + "|" + (r ? r->sDescrizioneCredito : std::string()));
    }
    ListaInInput(QStringLiteral("Lista codici credito"), righe, input_[0]);
}

// Exchanges one 2048-character buffer with the list: the current code goes in at the front, and
// the choice comes back with the code in characters 0 to 3 and the name in the 35 from position 4.
// A nonzero result returns the focus to the input and leaves the record as it was.
void UC_RU_Titolare::sbListaStatiEsteri(::suite::ui::KelInput* input) {
    static ListaVista lista;  // one service for the library
    std::string b(2048, ' ');
    // In code page 1252 a character is one byte, so the fixed positions of the buffer hold.
    const std::string v = suite::Utf8ToCp1252(Testo(input->KelMacro()));
    // The count replaced equals the count inserted, so the buffer keeps its length: a
    // two-character code overwrites two blanks and the rest stay.
    b.replace(0, std::min<std::size_t>(4, v.size()), v.substr(0, 4));
    if (lista.Mostra("Unitesv3", b, "", -1) != 0) {
        input->Editor()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string campo = input->KelMacro();
    m_oRecord->Field(campo).SetRawValue(b.substr(0, 4));
    // The last three letters of the code field pick its description: RU3STATOESTNAS gives
    // RU3DESCSTESTNAS, and RES and DOM work alike. A new state field has to keep this naming.
    m_oRecord->Field("RU3DESCSTEST" + campo.substr(campo.size() - 3)).SetRawValue(b.substr(4, 35));
    for (const auto& c : ControlliLegati())
        if (c) c->AggiornaDaRecord();
}

// An empty code empties the description without opening the table. If the table cannot be opened,
// code and description both stay as they are, so a missing archive does not wipe data.
void UC_RU_Titolare::sbDescrizioneStatoEstero(const std::string& sCampo) {
    if (!m_oRecord || sCampo.size() < 3) return;
    const std::string d = "RU3DESCSTEST" + sCampo.substr(sCampo.size() - 3);
    if (Vuoto(sCampo)) {
        Svuota(d);
        return;
    }
    Tabella t("\\usr\\base\\paesi", {{"CODICE", 0, 3}, {"DESCRIZIONE", 4, 30}});
    if (!t.aperta) return;
    // Cleared first, so that the row is searched with nothing in the buffer but the code.
    t.r.Clear();
    t.r.Field("CODICE").SetRawValue(m_oRecord->Field(sCampo).RawValue());
    if (t.r.Leggi(false) != 0) {
        suite::MostraMessaggio("Paese estero inesistente", suite::Pulsanti::OK, suite::Icona::Esclamazione, sTitoloQuadro);
        Svuota(sCampo);
        Svuota(d);
    } else {
        m_oRecord->Field(d).SetRawValue(t.r.Field("DESCRIZIONE").RawValue());
    }
    for (const auto& c : ControlliLegati())
        if (c) c->AggiornaDaRecord();
}

// An archive that does not open and a code that is not found give the same empty result, so a
// caller cannot tell them apart.
std::string UC_RU_Titolare::fnDescrizioneComune(const std::string& sCodice) {
    Tabella t("\\usr\\base\\comuni", {{"COCODICE", 0, 4}, {"COCOMUNE", 4, 40}, {"COPROV", 44, 2}});
    if (!t.aperta) return "";
    t.r.Clear();
    t.r.Field("COCODICE").SetValue(sCodice);
    if (t.r.Leggi(false) != 0) return "";
    return Rifilato(t.r.Field("COCOMUNE").Testo());
}

// Works on a record built from the image it is given, not on the one in the panel, so it can check
// an element that is not on screen. V is true for an empty field and P for a filled one. Without a
// log it does nothing.
void UC_RU_Titolare::sbControlliTitolare(const std::string& sBuffer) {
    Log* logQt = LogMessaggi();
    if (!logQt) return;
    LogRU log(*logQt);
    auto r = RecordDiLavoro(sBuffer);
    auto V = [&](const char* c) { return r->Field(c).IsEmpty(); };
    auto P = [&](const char* c) { return !r->Field(c).IsEmpty(); };
    if (fnIndiceModello(Dichiarazione()) != ModelloPF) {
        if (V("RU3FLANNO1") && V("RU3FLANNO2") && V("RU3FLANNO3"))
            log.AddMessaggio(1, "RU150 - E' necessario selezionare almeno una delle colonne 1 o 2 o 3 (Anno 2020, 2021 o 2022).");
        // Column 15, the hamlet, is left out of the test and may stay empty.
        if (P("RU3CODCOMUNE") && (V("RU3CAPCOMUNE") || V("RU3TIPOCOMUNE") || V("RU3INDCOMUNE") || V("RU3CIVCOMUNE")))
            log.AddMessaggio(1, "In presenza di RU150 col.10 devono essere presenti le colonne RU150 col.11, 12, 13, 14.");
        // Column 16 is wanted in two cases: there is no fiscal code, or one of columns 17 to 19 is
        // filled. With a fiscal code present and just column 18 filled, the second case reports
        // it. Joined in one test, the two cases give one message.
        if ((V("RU3CFSOGGPART") && V("RU3STATOESTRES")) ||
            (V("RU3STATOESTRES") && (P("RU3PROSTESTRES") || P("RU3LOCSTESTRES") || P("RU3INDSTESTRES"))))
            log.AddMessaggio(1, "RU150 - Non è stata compilata la colonna 16 (Stato Estero).", "RU3STATOESTRES");
        if (V("RU3CFSOGGPART") && V("RU3INDSTESTRES"))
            log.AddMessaggio(1, "RU150 - Non è stata compilata la colonna 19 (Indirizzo).", "RU3INDSTESTRES");
        // The foreign domicile is optional as a whole, unlike the residence. Details without a
        // state are reported here, and a state without an address just below.
        if (V("RU3STATOESTDOM") && (P("RU3PROSTESTDOM") || P("RU3LOCSTESTDOM") || P("RU3INDSTESTDOM")))
            log.AddMessaggio(1, "RU150 - Non è stata compilata la colonna 20 (Stato Estero).", "RU3STATOESTDOM");
        if (P("RU3STATOESTDOM") && V("RU3INDSTESTDOM"))
            log.AddMessaggio(1, "RU150 - Non è stata compilata la colonna 23 (Indirizzo).", "RU3INDSTESTDOM");
    }
    // Trimmed because the field may carry padding blanks, which would defeat the comparison. An
    // empty code passes here and is left to the count below.
    const std::string codice = Rifilato(r->Field("RU3CODCRED").Testo());
    if (!codice.empty() && !fnTraCodiciRU(codice, {"F7", "L1", "L3", "2L", "3L"}))
        log.AddMessaggio(1, "RU151 col.1 - Il codice inserito non è congruente", "RU3CODCRED");
    // The row is all or nothing: 0 or 3 filled columns pass. A code and a year without a
    // description count 2 and are reported.
    const int pieni = (P("RU3CODCRED") ? 1 : 0) + (P("RU3ANNORIF") ? 1 : 0) + (P("RU3ULTSOV") ? 1 : 0);
    if (pieni > 0 && pieni < 3)
        log.AddMessaggio(1, "RU151 - In presenza di un dato nel rigo, le colonne 1, 2 e 3 devono essere presenti");
}

// The action type selects source, checks and outcome. Type 2 checks buffer() and adds to the
// messages already in the log; the others clear it first. Type 3 runs sbControlliRU150 in place of
// the element's checks. Types 0 and 3 refresh the info panel, and type 1 shows the log.
bool UC_RU_Titolare::Controlli(std::int16_t TipoAzione) {
    Log* log = LogMessaggi();
    if (!log) return true;
    const std::string b = TipoAzione == 2 ? buffer() : m_oRecord->buffer();
    if (TipoAzione != 2) log->ClearMessages();
    if (TipoAzione != 3) sbControlliTitolare(b);
    if (TipoAzione == 3) {
        LogRU messaggi(*log);
        sbControlliRU150(messaggi, *m_oPds, *m_oQuadro);
    }
    if (TipoAzione == 0 || TipoAzione == 3) {
        ucScroller()->InfoPanel()->Refresh();
        return true;
    }
    if (TipoAzione == 1) {
        log->SynchMessages();
        // The one path on which the answer depends on the log; the others return true whatever was
        // found.
        return log->Show();
    }
    return true;
}

// Turns an Errore into a plain false for the caller; an exception of another type still goes
// through.
bool UC_RU_Titolare::fnRegistraElemento(bool bChiudi) {
    try {
        return RegistraElementoSemplice(bChiudi);
    } catch (const Errore&) {
        return false;
    }
}

void UC_RU_Titolare::DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) {
    // A descriptor set and a record of its own: the panel keeps its element.
    Pds pds;
    // Declared after pds and so released before it, since the record is obtained through that set.
    std::shared_ptr<Record> r;
    if (!RecordCancellato(sChiave, sImmagine, pds, r)) return;
    ConcludiCancellazione(r, sChiave);
}

}  // namespace PANNELLI_NS
