/*
 * Builds the form of section OP3: three boxes for the type of communication, one party that may be
 * a person or a company, and a second party that is a company. The length of the first tax code
 * decides how the personal fields behave: 11 characters clear and disable them, any other length
 * sends the code to the registry, which fills them if it holds a record. fnReazioneCampo changes
 * the data and fnCampoDisabilitato the state of the controls, so both must keep the same test.
 * CollegaAltri ties the personal fields to the code's own control.
 */
#include "sezioniop.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {
constexpr const char* kMessaggioOP11 =
    "Rigo OP11 - Indicare il tipo di comunicazione che si intende presentare selezionando la casella \"Opzione\" o "
    "\"Revoca\" o \"Conferma\"";
// The order matters: fnReazioneCampo passes these four by position as surname, name, date of birth
// and sex.
const char* const kPersona[] = {"D6OP3COGNO1", "D6OP3NOME1", "D6OP3DANA1", "D6OP3SESSO1"};
// The three boxes of row OP11, of which one at most can be ticked through the form. Both
// sbControlli and fnCampoDisabilitato walk this list.
const char* const kTipi[] = {"D6OP3FFOPZIONE", "D6OP3FFRINNOVO", "D6OP3FFCONFERMA"};
}  // namespace

ucRd6op3::ucRd6op3() {
    DimensioniCorpo(10850, 7525);
    QWidget* c = Corpo();
    NuovoCheck(c, 4, "D6OPSTAMSN", QStringLiteral("Quadro stampato"), QStringLiteral("S"), QStringLiteral("N"), 1200, 840, 1500, 225);
    NuovoCheck(c, 0, "D6OP3DEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"), 3150, 840, 1125, 225);

    QGroupBox* op11 = NuovoRiquadro(c, QStringLiteral("OP11 - Tipo di comunicazione"), 90, 1410, 10200, 945);
    const struct {
        int indice;
        const char* campo;
        const char* caption;
        int x;
    } tipi[] = {{1, "D6OP3FFOPZIONE", "Opzione", 1110}, {2, "D6OP3FFRINNOVO", "Revoca", 4170}, {3, "D6OP3FFCONFERMA", "Conferma", 7470}};
    // The column number sits 210 units left of its box: for "Revoca", 4170 - 210 = 3960.
    for (const auto& t : tipi) {
        NumeroColonna(op11, QString::number(t.indice), t.x - 210, 450);
        NuovoCheck(op11, t.indice, t.campo, QString::fromLatin1(t.caption), QStringLiteral("S"), QStringLiteral("N"), t.x, 450, 1125, 225);
    }

    QGroupBox* righi = NuovoRiquadro(c, QStringLiteral("Righi da OP12 a OP15"), 90, 2520, 10200, 4815);
    NumeroColonna(righi, QStringLiteral("1"), 810, 730);
    KelCF* cf1 = NuovoCF(righi, 0, "D6OP3CODFIS1",
                         QStringLiteral("Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista "
                                        "Anagrafica Comune;F5;True|"),
                         1035, 690, 2760, 315);
    cf1->setProperty("cftipo", 2);
    cf1->setProperty("disabilitasepiva", true);
    NuovaEtichetta(righi, QStringLiteral("Codice Fiscale"), cf1, 1035, 420, 2760, 255);
    QGroupBox* persona = NuovoRiquadro(righi, QStringLiteral("Persona fisica"), 1035, 1050, 8505, 1575);
    KelInput* cognome = NuovoInput(persona, 2, "D6OP3COGNO1", 210, 510, 6915, 315);
    NuovaEtichetta(persona, QStringLiteral("Cognome"), cognome, 210, 270, 6915, 240);
    KelInput* nome = NuovoInput(persona, 3, "D6OP3NOME1", 210, 1080, 3795, 315);
    NuovaEtichetta(persona, QStringLiteral("Nome"), nome, 210, 840, 3795, 240);
    KelInput* nascita = NuovoInput(persona, 4, "D6OP3DANA1", 4200, 1080, 1425, 315);
    NuovaEtichetta(persona, QStringLiteral("Data di nascita"), nascita, 4200, 840, 1425, 240);
    KelCombo* sesso = NuovoCombo(persona, 0, "D6OP3SESSO1", QStringLiteral("M - Maschile;M|F - Femminile;F|"), 5880, 1080, 1635, 315);
    NuovaEtichetta(persona, QStringLiteral("Sesso"), sesso, 5880, 840, 1635, 240);

    NumeroColonna(righi, QStringLiteral("2"), 810, 3270);
    KelCF* cf2 = NuovoCF(righi, 1, "D6OP3CODFIS2", QStringLiteral("ListAnagCom;Lista Anagrafica Comune;F5;True|"), 1035, 3240, 1935, 315);
    cf2->setProperty("cftipo", 1);
    cf2->setProperty("disabilitasepiva", true);
    NuovaEtichetta(righi, QStringLiteral("Codice Fiscale"), cf2, 1035, 3000, 1935, 240);
    QGroupBox* societa = NuovoRiquadro(righi, QStringLiteral("Società"), 1035, 3570, 8505, 1035);
    KelInput* rs = NuovoInput(societa, 1, "D6OP3RAGSOC2", 210, 540, 6915, 315);
    NuovaEtichetta(societa, QStringLiteral("Denominazione o Ragione sociale"), rs, 210, 300, 6915, 240);
}

std::string ucRd6op3::TitoloSezione() { return "Sezione III - Trasparenza fiscale (artt. 115 e 116 del Tuir)"; }

std::vector<ucSottoPannelloBase::CampoCondiviso> ucRd6op3::CampiCondivisi() const {
    return {{"D6OP3FFOPZIONE", "D6OP3TOPZIONE"}, {"D6OP3FFRINNOVO", "D6OP3TRINNOVO"}, {"D6OP3FFCONFERMA", "D6OP3TCONFERMA"}};
}

// One box at "S" is enough. The message does not depend on the other fields, so it is logged even
// when no tax code has been entered.
void ucRd6op3::sbControlli(Record& r, Log& log) {
    for (const char* t : kTipi)
        if (r.Field(t).Testo() == "S") return;
    log.AddMessaggio(2, QString::fromUtf8(kMessaggioOP11), QStringLiteral("D6OP3FFOPZIONE"));
}

bool ucRd6op3::fnCampoDisabilitato(const KelControlloBase& c) {
    const std::string m = c.KelMacro();
    // A box is disabled as soon as either of the other two is ticked. With "Revoca" ticked,
    // "Opzione" and "Conferma" are disabled and "Revoca" stays enabled, so that it can be cleared
    // again.
    for (const char* t : kTipi) {
        if (m != t) continue;
        for (const char* altro : kTipi)
            if (m != altro && Spuntato(altro)) return true;
        return false;
    }
    // An 11-character code belongs to a company, so surname, name, date of birth and sex cannot be
    // typed. A 16-character personal code leaves them open.
    for (const char* p : kPersona)
        if (m == p) return m_oRecord->Field("D6OP3CODFIS1").Testo().size() == 11;
    return ucSottoPannelloBase::fnCampoDisabilitato(c);
}

bool ucRd6op3::fnReazioneCampo(const std::string& macro) {
    if (macro == "D6OP3CODFIS1") {
        const std::string codice = m_oRecord->Field(macro).Testo();
        if (codice.size() == 11) {
            // A company's code: the personal data do not apply.
            for (const char* p : kPersona) m_oRecord->Field(p).SetValue("");
        } else {
            // Values found in the registry replace what was typed in the four fields; a code the
            // registry does not hold leaves them as they are.
            sbDatiAnagraficiDaCodiceFiscale(codice, kPersona[0], kPersona[1], kPersona[2], kPersona[3]);
        }
    } else if (macro == "D6OP3CODFIS2") {
        // For a company the surname column of the registry carries the name, so it goes to
        // D6OP3RAGSOC2; the three empty names skip the personal data.
        if (!m_oRecord->Field(macro).IsEmpty())
            sbDatiAnagraficiDaCodiceFiscale(m_oRecord->Field(macro).Testo(), "D6OP3RAGSOC2", "", "", "");
    }
    return false;  // no field is ever refused by this section
}

// Copies registry data into the record fields named by the caller, where an empty name means that
// item is not wanted. The names must not be null, as their first character is read. When no
// registry record is found nothing is written, unlike section OP2, where an unknown code clears
// the name.
void ucRd6op3::sbDatiAnagraficiDaCodiceFiscale(const std::string& codice, const char* cognome, const char* nome,
                                               const char* dataNascita, const char* sesso) {
    auto r = LeggiAnagrafica(codice);
    if (!r) return;
    const std::pair<const char*, const char*> copie[] = {
        {"ANCOGNO", cognome}, {"ANNOME", nome}, {"ANDATNAS", dataNascita}, {"ANSESSO", sesso}};
    for (const auto& [da, a] : copie)
        if (*a) m_oRecord->Field(a).SetValue(r->Field(da).Value());
}

// Called with true it gives the tax code control its companion controls, with false it takes them
// away again, so that it keeps no pointer to controls it should no longer read.
void ucRd6op3::CollegaAltri(bool collega) {
    auto* cf = dynamic_cast<KelCF*>(Controllo("D6OP3CODFIS1"));
    if (!cf) return;
    // The companions that the control's own rebuild of the code (Ctrl + R) reads.
    cf->setLinkCognome(collega ? Controllo("D6OP3COGNO1") : nullptr);
    cf->setLinkNome(collega ? Controllo("D6OP3NOME1") : nullptr);
    cf->setLinkDataNascita(collega ? Controllo("D6OP3DANA1") : nullptr);
    // The sex is a combo box and is passed as a property holding a QObject pointer; an invalid
    // QVariant clears it when the link is undone.
    cf->setProperty("LinkSesso", collega ? QVariant::fromValue<QObject*>(Controllo("D6OP3SESSO1")) : QVariant());
}

}  // namespace PANNELLI_NS
