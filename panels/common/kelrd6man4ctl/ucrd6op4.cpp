#include "panels/common/redditi.h"
#include "ret/dichiarazione.h"
#include "sezioniop.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {
constexpr const char* kMessaggioRuling =
    "Rigo OP21 - Risulta compilata la col. 4 \"Identificativo ruling\" in tale condizione bisogna selezionare la col. 3 "
    "\"Comunicazione\". Controllare i dati immessi";
constexpr const char* kMessaggioBeni =
    "I contribuenti che hanno optato/comunicato l'adesione al regime agevolativo, di cui all'art. 6 del decreto (Patent "
    "box), sono tenuti a compilare il N. dei beni presenti nell'apposita sezione del quadro RS (Righi RS530, RS531 e "
    "RS532)";
}  // namespace

ucRd6op4::ucRd6op4() {
    DimensioniCorpo(10500, 3900);
    QWidget* c = Corpo();
    NuovoCheck(c, 3, "D6OPSTAMSN", QStringLiteral("Quadro stampato"), QStringLiteral("S"), QStringLiteral("N"), 840, 840, 1500, 225);
    NuovoCheck(c, 0, "D6OPDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"), 3150, 840, 1125, 225);
    QGroupBox* op21 = NuovoRiquadro(c, QStringLiteral("OP21"), 90, 1410, 10200, 2100);
    const struct {
        int indice;
        const char* campo;
        const char* caption;
        int x;
        int larghezza;
    } flag[] = {{1, "D6OPFFOPZIONE", "Opzione", 600, 1200},
                {2, "D6OPFFPOS_DOC", "Possesso documentazione", 2400, 2600},
                {4, "D6OPFF_COMUNIC", "Comunicazione", 6000, 1700}};
    const char* numeri[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        NumeroColonna(op21, QString::fromLatin1(numeri[i]), flag[i].x - 210, 450);
        NuovoCheck(op21, flag[i].indice, flag[i].campo, QString::fromLatin1(flag[i].caption), QStringLiteral("X"), QString(),
                   flag[i].x, 450, flag[i].larghezza, 225);
    }
    NumeroColonna(op21, QStringLiteral("4"), 390, 1200);
    KelInput* ruling = NuovoInput(op21, 0, "D6OPID_RULING", 600, 1440, 3600, 315);
    NuovaEtichetta(op21, QStringLiteral("Identificativo ruling"), ruling, 600, 1170, 3600, 255);
}

std::string ucRd6op4::TitoloSezione() {
    const std::string titolo = fnPrimoElemento(m_oQuadro->TitoloSezione(), "@");
    if (titolo == m_oQuadro->Descrizione()) return m_oQuadro->Descrizione();
    return titolo + " - " + m_oQuadro->Descrizione();
}

std::vector<ucSottoPannelloBase::CampoCondiviso> ucRd6op4::CampiCondivisi() const {
    return {{"D6OPFF_COMUNIC", "D6OPCOMUNICAZIO"}, {"D6OPFFOPZIONE", "D6OPOPZIONE"}, {"D6OPFFPOS_DOC", "D6OPPOS_DOC"}};
}

void ucRd6op4::sbControlli(Record& r, Log& log) {
    if (r.Field("D6OPFF_COMUNIC").IsEmpty() && !r.Field("D6OPID_RULING").IsEmpty())
        log.AddMessaggio(1, QString::fromUtf8(kMessaggioRuling), QStringLiteral("D6OPFF_COMUNIC"));
    if ((!r.Field("D6OPFFOPZIONE").IsEmpty() || !r.Field("D6OPFF_COMUNIC").IsEmpty()) && bNumeroBeniRSVuoto)
        log.AddMessaggio(3, QString::fromUtf8(kMessaggioBeni));
}

void ucRd6op4::UltImpostazioni(ucRedQuadriMul& UCQuadriMul1) {
    UCQuadriMul1.ExternTables(1);
    TabellaEsterna& t = UCQuadriMul1.Table(1);
    t.Archivio.sNomeArchivio = "/usr/red6/qop";
    t.RecordKeys.Item(1) = {.nSpiazAlt = 0, .sValore = "M", .sMacro = ""};
    t.RecordKeys.Item(2) = {.nSpiazAlt = 1, .sValore = "", .sMacro = "QQCOFI"};
    t.RecordKeys.Item(3) = {.nSpiazAlt = 17, .sValore = "", .sMacro = "QQTRSEZ"};
    t.RecordKeys.Item(4) = {.nSpiazAlt = 18, .sValore = std::string("\x00\x01", 2), .sMacro = ""};
    t.IndiceCampi.Item(1) = {.sMacro = "D6OPFFOPZIONE", .nSpiazAlt = 24};
    t.IndiceCampi.Item(2) = {.sMacro = "D6OPFFPOS_DOC", .nSpiazAlt = 25};
    t.IndiceCampi.Item(3) = {.sMacro = "D6OPFF_COMUNIC", .nSpiazAlt = 26};
}

}  // namespace PANNELLI_NS
