#include "sezioniop750.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {
// Entries end with "|" and have four parts split by ";". The name ListAnagCom and the key F5 are
// the two strings `AzioneControllo` answers to, so they must change together.
constexpr const char* kAzioniCF =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|";
}  // namespace

// Section "0" and module 0 keep the option record apart from the elements, which are numbered from
// 1; `TipoTestata` supplies the part that differs between sections.
void ucSezioneOP750::ChiaveTestata(Record& t) {
    t.Field("QQTR").SetValue(TipoTestata());
    t.Field("QQTRSEZ").SetValue("0");
    t.Field("QUNUQUA").SetValue(0);
}

ucRd5op1::ucRd5op1() {
    DimensioniCorpo(9585, 6465);
    QWidget* c = Corpo();
    NuovoCheck(c, 3, "D5OPSTAMSN", QStringLiteral("Quadro stampato"), QStringLiteral("S"), QStringLiteral("N"), 240, 840, 1500, 225);
    NuovoCheck(c, 0, "D5OP1DEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"), 3000, 840, 1125, 225);

    QGroupBox* op1 = NuovoRiquadro(c, QStringLiteral("OP1 - Tipo di comunicazione"), 90, 1680, 9315, 885);
    NuovoCheck(op1, 1, "D5OP1OPZIONE", QStringLiteral("Opzione"), QStringLiteral("X"), QString(), 660, 420, 1500, 225);
    NuovoCheck(op1, 2, "D5OP1REVOCA", QStringLiteral("Revoca"), QStringLiteral("X"), QString(), 3450, 420, 1500, 225);

    QGroupBox* righi = NuovoRiquadro(c, QStringLiteral("Righi da OP2 a OP5"), 90, 2730, 9315, 3435);
    // Two equal blocks, 1590 apart: the second code box sits at 1590 + 390 + 255 = 2235. The digit
    // ending the field names is what `fnReazioneCampo` uses to pair code and name.
    for (int i = 0; i < 2; ++i) {
        const int y = i * 1590;
        const std::string n = std::to_string(i + 1);
        KelCF* cf = NuovoCF(righi, i, "D5OP1CODFIS" + n, QString::fromLatin1(kAzioniCF), 1035, y + 390 + 255, 2400, 315);
        cf->setProperty("cftipo", 2);
        cf->setProperty("disabilitasepiva", true);
        NuovaEtichetta(righi, QStringLiteral("Codice Fiscale"), cf, 1035, y + 390, 2400, 255);
        NumeroColonna(righi, QStringLiteral("Col.") + QString::number(i + 1), 330, y + 930);
        KelInput* rs = NuovoInput(righi, i, "D5OP1RAGSOC" + n, 1020, y + 1020 + 255, 7800, 315);
        NuovaEtichetta(righi, QStringLiteral("Denominazione o Ragione sociale"), rs, 1020, y + 1020, 7800, 255);
    }
}

// Element field first, option record field second.
std::vector<ucSottoPannelloBase::CampoCondiviso> ucRd5op1::CampiCondivisi() const {
    return {{"D5OP1OPZIONE", "D5OPM1OPZIONE"}, {"D5OP1REVOCA", "D5OPM1REVOCA"}};
}

void ucRd5op1::sbControlli(Record& r, Log& log) {
    if (r.Field("D5OP1OPZIONE").Testo() != "X" && r.Field("D5OP1REVOCA").Testo() != "X")
        log.AddMessaggio(2, QString::fromUtf8(MessaggioOP1_750), QStringLiteral("D5OP1OPZIONE"));
}

// "Opzione" and "Revoca" exclude each other: an "X" in one locks the other, and clearing it
// unlocks it. Without a record neither is locked; other fields keep the base rule.
bool ucRd5op1::fnCampoDisabilitato(const KelControlloBase& c) {
    const std::string m = c.KelMacro();
    if (m == "D5OP1OPZIONE") return m_oRecord && m_oRecord->Field("D5OP1REVOCA").Testo() == "X";
    if (m == "D5OP1REVOCA") return m_oRecord && m_oRecord->Field("D5OP1OPZIONE").Testo() == "X";
    return ucSottoPannelloBase::fnCampoDisabilitato(c);
}

// A tax code typed or chosen puts the register's name beside it, or blank when the register does
// not know it; a blank code leaves the name alone.
bool ucRd5op1::fnReazioneCampo(const std::string& macro) {
    for (const char* n : {"1", "2"}) {
        if (macro != std::string("D5OP1CODFIS") + n) continue;
        ::Field& cf = m_oRecord->Field(macro);
        if (!cf.IsEmpty()) m_oRecord->Field(std::string("D5OP1RAGSOC") + n).SetValue(fnDenominazioneAnagrafica(cf.Testo()));
    }
    return false;
}

void ucRd5op1::AzioneControllo(KelControlloBase& c, const QString& azione) {
    auto* cf = dynamic_cast<KelCF*>(&c);
    if (!cf) return;
    if (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom")) ListaAnagrafica(*cf);
}

}  // namespace PANNELLI_NS
