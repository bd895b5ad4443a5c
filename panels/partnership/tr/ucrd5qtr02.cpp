#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/individual/tr/forma_tr.h"
#include "pannellitr750.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The inputs that the computation fills; editable only under "Calcoli manuali".
const char* const kCampiCalcolati[] = {"QTRPLUSUNI1", "QTRPLUSUNI2", "QTRPLUSSOS2"};

// Frame Tags of the panel's own sections, as the form gives them.
const char* const kTagSezione0 = "Sezione I - A@(TR1)|Riporto redditi da RF/RG ed RJ|MAN";
const char* const kTagSezione2 = "Sezione I - C@(TR5)|Determinazione dell'imposta|MAN";

// Frames of the three multi-record sections: TR2, TR11, TR12-TR20.
const int kFrameSezioni[3] = {1, 3, 4};
const char* const kChiaviSezioni[3] = {"750_TR2", "750_TR3", "750_TR4"};
constexpr const char* kQuadroRF = "750_RF";

// A carry of the host's record from another quadro of the return: the source record is read by
// its exact key (QQTR "A", the declarant's tax code, `campoSezione` = `sezione`, QUNUQUA
// `modulo`) through layout `layout` on the archive opened by path.
struct Riporto {
    const char* archivio;
    int layout;
    const char* campoSezione;
    const char* sezione;
    int modulo;
    std::vector<std::pair<const char*, const char*>> campi;  // destination, source
};
const Riporto kRiporti[] = {
    {.archivio = "\\usr\\red5\\qa", .layout = 1, .campoSezione = "QQTRSEZ", .sezione = "1", .modulo = 1,
     .campi = {{"QTRRIPRF", "QAALTRVARAC39"}, {"QTRRIPRF2", "QAPENEPR"}}},
    {.archivio = "\\usr\\red5\\qb", .layout = 2, .campoSezione = "QQTRSEZ", .sezione = "1", .modulo = 1,
     .campi = {{"QTRRIPRG", "QGTRASFESTERO"}, {"QTRRIPRG2", "QGREPERSOCI"}}},
    {.archivio = "\\usr\\red5\\qrj", .layout = 3, .campoSezione = "QRJ2TRSEZ", .sezione = "1", .modulo = 1,
     .campi = {{"QTRRIPRJ", "QRJPLUSEST"}, {"QTRRIPRJ2", "QRJ2RJ13"}}},
    {.archivio = "\\usr\\red5\\qg", .layout = 4, .campoSezione = "QGTRSEZ", .sezione = "2", .modulo = 9999,
     .campi = {{"QTRRIPRH", "RH014003"}}},
};

double Importo(Record& r, const char* campo) { return r.Field(campo).Numero(); }

}  // namespace

ucRd5qtr02::ucRd5qtr02() : ucPannelloTRBase('A') { CostruisciForma(); }

// ---- form ----------------------------------------------------------------------------------------

void ucRd5qtr02::CostruisciForma() {
    // The fixed bar: the three S/N boxes.
    for (auto [indice, macro, caption] : {std::tuple{1, "QTRSTAMSN", "Quadro stampato"},
                                          std::tuple{2, "QTRDEFINI", "Definitivo"},
                                          std::tuple{3, "QTRCALCMA", "Calcoli manuali"}})
        if (auto* c = CheckBarraTR(picBar(), indice, macro, caption, 1800)) CollegaControllo(c);
    for (int i = 0; i < 5; ++i) AggiungiScheda();
    ImpostaTag(fratab(0), QString::fromUtf8(kTagSezione0));
    ImpostaTag(fratab(2), QString::fromUtf8(kTagSezione2));

    auto input = [&](QWidget* f, int indice, const char* macro, const char* caption, const char* colonna, int left,
                     int top) { CollegaControllo(InputTR(f, indice, macro, caption, colonna, left, top)); };
    // Frame 0: row TR1.
    QWidget* f0 = fratab(0);
    TitoloFrame(0);
    QGroupBox* r1 = RiquadroTR(f0, QString(), 120, 855, 11200, 1365);
    RigoTR(r1, QStringLiteral("TR1"), 210, 945);
    input(r1, 2, "QTRPLUSUNI1", "Redditi", "1", 3300, 600);
    input(r1, 3, "QTRPLUSSOS1", "Redditi rateizzabili", "2", 5910, 600);
    auto* stabile = NuovoCheckTR(r1, 0, "QTRSTAORG", QStringLiteral("Stabile organizzazione"), QStringLiteral("X"),
                                 QString(), 8295, 855, 2700);
    CollegaControllo(stabile);
    f0->setMinimumSize(800, 170);

    // Frame 2: row TR5.
    QWidget* f2 = fratab(2);
    TitoloFrame(2);
    QGroupBox* r5 = RiquadroTR(f2, QStringLiteral("Totale Redditi"), 120, 855, 10560, 1365);
    RigoTR(r5, QStringLiteral("TR5"), 210, 945);
    input(r5, 0, "QTRPLUSUNI2", "Redditi", "1", 3300, 600);
    input(r5, 1, "QTRPLUSSOS2", "Redditi rateizzabili", "2", 6000, 600);
    f2->setMinimumSize(800, 170);

    // Frames 1, 3, 4: the multi-record sections.
    for (int i = 0; i < 3; ++i) AggiungiSezione(kFrameSezioni[i], kChiaviSezioni[i], "750");
}

void ucRd5qtr02::DopoLettura() {
    sbRiportaQuadri();
    sbAbilitaCampi();
}

const char* ucRd5qtr02::FileAiutoHost() const { return Parametri750TR().fileAiutoHost; }

// The check of TR1 follows every change too, so that a column 2 above column 1 is told when it is
// typed, before it is saved (a save writes whatever the fields hold), and the section's mark
// shows it.
int ucRd5qtr02::DopoModificaHost() {
    sbCalcolaQuadro();
    sbAbilitaCampi();
    if (Log* log = ucScroller() ? ucScroller()->Log() : nullptr; log && m_oRecord) {
        const bool avanti = log->KelPadOutput();
        log->setKelPadOutput(true);
        Controlla();
        log->setKelPadOutput(avanti);
    }
    CheckFields();
    return 0;
}

// Only the first section's checks, under its title. The log keeps the other sections' messages;
// this section's of an earlier run make way for the new ones, so a check run after every change
// and again from "CHECKFIELDS" lists each message once.
bool ucRd5qtr02::Controlla() {
    Log* log = ucScroller() ? ucScroller()->Log() : nullptr;
    if (!log || !m_oRecord) return true;
    const QString sezione = Tag(fratab(0)).section(QLatin1Char('|'), 0, 0);
    const QVector<MessaggioLog> prima = log->Messaggi();
    const int elemento = log->CurrentNumeroElemento();
    log->ClearMessages();
    for (const MessaggioLog& m : prima) {
        if (m.sezione == sezione && m.elemento == 0) continue;
        log->setActiveSection(m.sezione);
        log->setCurrentNumeroElemento(m.elemento);
        log->AddMessaggio(m.livello, m.testo, m.campo);
    }
    log->setCurrentNumeroElemento(0);
    log->setActiveSection(sezione);
    sbControlliQuadro(*log);
    log->SynchMessages();
    log->setCurrentNumeroElemento(elemento);
    return true;
}

// ---- rules -----------------------------------------------------------------------------------------

bool ucRd5qtr02::RFCompilato() const {
    DescrittoreQuadro* rf = Dichiarazione() ? Dichiarazione()->TrovaQuadro(kQuadroRF) : nullptr;
    return rf && rf->Stato().Compilato();
}

void ucRd5qtr02::sbRiportaQuadri() {
    Record& tr = *m_oRecord;
    // A source record that is gone leaves the carried value as it was.
    for (const Riporto& rip : kRiporti)
        LeggiFonteRiporto(rip.archivio, rip.layout, rip.campoSezione, rip.sezione, rip.modulo, [&](Record& r) {
            for (const auto& [destinazione, fonte] : rip.campi) tr.Field(destinazione).SetValue(r.Field(fonte).Value());
        });
    sbCalcolaQuadro();
}

void ucRd5qtr02::sbCalcolaQuadro() {
    if (!m_oRecord) return;
    Record& r = *m_oRecord;
    if (r.Field("QTRCALCMA").Testo() != "N") return;
    // 1. TR1 col.1.
    r.Field("QTRPLUSUNI1").SetValue(RFCompilato() ? Importo(r, "QTRRIPRF") + Importo(r, "QTRRIPRJ") : Importo(r, "QTRRIPRG"));
    // 2. The sums over TR1 and the TR2 rows.
    sbSommaSezioneB();
    // 3. The cap.
    const double cap = RFCompilato() ? Importo(r, "QTRRIPRF2") + Importo(r, "QTRRIPRH")
                                     : Importo(r, "QTRRIPRG2") + Importo(r, "QTRRIPRJ2") + Importo(r, "QTRRIPRH");
    // 4.-5. Both TR5 columns under the one cap, never below 0.
    r.Field("QTRPLUSUNI2").SetValue(std::max(0.0, S1_ < cap ? S1_ : cap));
    r.Field("QTRPLUSSOS2").SetValue(std::max(0.0, S2_ < cap ? S2_ : cap));
}

void ucRd5qtr02::sbSommaSezioneB() {
    Record& r = *m_oRecord;
    S1_ = Importo(r, "QTRPLUSUNI1");
    S2_ = Importo(r, "QTRPLUSSOS1");
    const int h = m_oPds->Handle(1);
    if (h < 0) return;
    auto riga = m_oPds->Record(0);
    riga->fdArchivio(h);
    if (!m_oQuadro->DefinizioneChiave().empty()) riga->SetKey(m_oQuadro->DefinizioneChiave());
    riga->Clear();
    riga->Field("QQTR").SetRawValue(r.Field("QQTR").RawValue());
    riga->Field("QQCOFI").SetRawValue(r.Field("QQCOFI").RawValue());
    riga->Field("QQTRSEZ").SetValue("B");
    riga->Field("QUNUQUA").SetValue(0);
    int stato = riga->Requery();
    while (stato == 0 && riga->Field("QQTR").RawValue() == r.Field("QQTR").RawValue() &&
           riga->Field("QQCOFI").RawValue() == r.Field("QQCOFI").RawValue() && riga->Field("QQTRSEZ").Testo() == "B") {
        S1_ += Importo(*riga, "QTRPLUSUNI1");
        S2_ += Importo(*riga, "QTRPLUSSOS1");
        stato = riga->MoveNext();
    }
}

void ucRd5qtr02::sbAbilitaCampi() {
    if (!m_oRecord) return;
    if (KelControlloBase* c = Controllo("QTRSTAMSN")) c->setEnabled(statoRecord_ == 1);
    // Editable when QTRCALCMA holds the checked value of "Calcoli manuali": an empty one (neither
    // "N" nor "S") computes nothing and leaves them disabled.
    const bool manuale = m_oRecord->Field("QTRCALCMA").Testo() == "S";
    for (const char* campo : kCampiCalcolati)
        if (KelControlloBase* c = Controllo(campo)) c->setEnabled(manuale);
}

void ucRd5qtr02::sbControlliQuadro(Log& log) {
    Record& r = *m_oRecord;
    if (Importo(r, "QTRPLUSSOS1") > Importo(r, "QTRPLUSUNI1"))
        log.AddMessaggio(1, QString::fromUtf8(MessaggioRateizzabiliTR750), QStringLiteral("QTRPLUSSOS1"));
}

}  // namespace PANNELLI_NS
