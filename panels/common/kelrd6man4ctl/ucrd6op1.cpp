/*
 * Builds the form of section OP1 and supplies its rules: two S/N boxes that exclude each other,
 * and two rows of tax code plus company name. The constructor ties the controls to record fields
 * by name and gives them an index; the methods below find their field or control by that same name
 * or index. A changed tax code brings in the name from the registry, F5 on it opens the registry
 * list, and sbControlli logs a message when a code is present with neither box ticked.
 */
#include "sezioniop.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {
constexpr const char* kListaAnagrafica = "ListAnagCom;Lista Anagrafica Comune;F5;True|";
constexpr const char* kMessaggioOP1 =
    "Rigo OP1 - Indicare il tipo di comunicazione che si intende presentare selezionando la casella \"Opzione\" o "
    "\"Revoca\"";
}  // namespace

ucRd6op1::ucRd6op1() {
    DimensioniCorpo(10500, 6030);
    QWidget* c = Corpo();
    NuovoCheck(c, 3, "D6OPSTAMSN", QStringLiteral("Quadro stampato"), QStringLiteral("S"), QStringLiteral("N"), 840, 840, 1500, 225);
    NuovoCheck(c, 0, "D6OP1DEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"), 3150, 840, 1125, 225);

    QGroupBox* op1 = NuovoRiquadro(c, QStringLiteral("OP1 - Tipo di comunicazione"), 90, 1410, 10200, 945);
    NumeroColonna(op1, QStringLiteral("1"), 900, 450);
    ImpostaTag(NuovoCheck(op1, 1, "D6OP1FFOPZIONE", QStringLiteral("Opzione"), QStringLiteral("S"), QStringLiteral("N"), 1110, 450, 1500, 225),
               QStringLiteral("MAN"));
    NumeroColonna(op1, QStringLiteral("2"), 3960, 450);
    ImpostaTag(NuovoCheck(op1, 2, "D6OP1FFRINNOVO", QStringLiteral("Revoca"), QStringLiteral("S"), QStringLiteral("N"), 4170, 450, 1500, 225),
               QStringLiteral("MAN"));

    QGroupBox* righi = NuovoRiquadro(c, QStringLiteral("Righi da OP2 a OP5"), 90, 2520, 10200, 3300);
    // Pass i creates fields ending in i + 1 and controls with index i: the second gives
    // D6OP1CODFIS2, index 1, y = 330 + 1440 = 1770. A third row would also need changes in
    // sbControlli, fnReazioneCampo and AzioneControllo, which name just these two.
    for (int i = 0; i < 2; ++i) {
        const int y = 330 + i * 1440;
        const std::string n = std::to_string(i + 1);
        NumeroColonna(righi, QString::number(i + 1), 420, y + 300);
        KelCF* cf = NuovoCF(righi, i, "D6OP1CODFIS" + n, QString::fromLatin1(kListaAnagrafica), 675, y + 270, 2400, 315);
        cf->setKelHelp(QStringLiteral("4"));
        cf->setProperty("cftipo", 1);
        cf->setProperty("disabilitasepiva", true);
        NuovaEtichetta(righi, QStringLiteral("Codice Fiscale"), cf, 675, y, 2400, 255);
        KelInput* rs = NuovoInput(righi, i, "D6OP1RAGSOC" + n, 3300, y + 270, 6600, 315);
        NuovaEtichetta(righi, QStringLiteral("Denominazione o Ragione sociale"), rs, 3300, y, 6600, 255);
    }
}

std::string ucRd6op1::TitoloSezione() { return "Sezione I - Tonnage tax (art. 155 del TUIR)"; }

std::vector<ucSottoPannelloBase::CampoCondiviso> ucRd6op1::CampiCondivisi() const {
    return {{"D6OP1FFRINNOVO", "D6OP1RINNOVO"}, {"D6OP1FFOPZIONE", "D6OP1OPZIONE"}};
}

void ucRd6op1::sbControlli(Record& r, Log& log) {
    const bool codici = !r.Field("D6OP1CODFIS1").IsEmpty() || !r.Field("D6OP1CODFIS2").IsEmpty();
    if (codici && r.Field("D6OP1FFOPZIONE").Testo() != "S" && r.Field("D6OP1FFRINNOVO").Testo() != "S")
        log.AddMessaggio(2, QString::fromUtf8(kMessaggioOP1), QStringLiteral("D6OP1FFOPZIONE"));
}

// Each box is disabled while the other is ticked, so going from "Opzione" to "Revoca" takes two
// steps: clear the first, then tick the second.
bool ucRd6op1::fnCampoDisabilitato(const KelControlloBase& c) {
    const std::string m = c.KelMacro();
    if (m == "D6OP1FFOPZIONE") return Spuntato("D6OP1FFRINNOVO");
    if (m == "D6OP1FFRINNOVO") return Spuntato("D6OP1FFOPZIONE");
    return ucSottoPannelloBase::fnCampoDisabilitato(c);
}

// Emptying a code leaves the name beside it as it was. The result is false in every case, so no
// value is refused here.
bool ucRd6op1::fnReazioneCampo(const std::string& macro) {
    for (const char* n : {"1", "2"}) {
        if (macro != std::string("D6OP1CODFIS") + n) continue;
        ::Field& cf = m_oRecord->Field(macro);
        if (!cf.IsEmpty()) m_oRecord->Field(std::string("D6OP1RAGSOC") + n).SetValue(fnDenominazioneAnagrafica(cf.Testo()));
    }
    return false;
}

void ucRd6op1::AzioneControllo(KelControlloBase& c, const QString& azione) {
    auto* cf = dynamic_cast<KelCF*>(&c);
    if (!cf || (c.Index() != 0 && c.Index() != 1)) return;
    if (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom")) ListaAnagrafica(*cf);
}

}  // namespace PANNELLI_NS
