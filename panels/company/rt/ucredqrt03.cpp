// Crypto-assets valued at their normal value (rows RT107-RT108 of quadro RT): the substitute tax
// of each element, its payment in up to three instalments, the yearly totals over all the
// declarant's elements for the F24, kept with the tax code and the 15/11/2023 extension in one
// prospect record (section "7"), and the F24 delegations of the instalments.
//
// Mended against the description (each tested):
//   - after a deletion the prospect record keeps its tax code and extension: only its totals are
//     rewritten (the cleared record would have blanked them for every remaining element);
//   - the first-instalment total remembered at a read is the panel's own; the instance that runs
//     the deletion step takes it from the deleted element's stored total.
#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "kel32/kel32.h"
#include "comune_rt.h"
#include "pannellirt.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/colori.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/focus.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/company/common/chiamate760.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/utilita.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/kelspread.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

namespace {

inline constexpr const char* TitoloRighe = "Cripto-attività - valutazione al valore normale - righi da RT107 a RT108";
inline constexpr const char* DelegaRate = "760-RATE";
inline constexpr const char* SezioneElementi = "6";
inline constexpr const char* SezioneProspetto = "7";
inline constexpr const char* CampoProroga = "QT1_X03_Y01_VER";

// The columns of the main grid.
const std::vector<SottoPannelloRT::ColonnaElemento> kColonne = {
    {.codice = "01", .tipo = "KelInput", .caso = 12150, .help = "13", .contestoHelp = 2, .lunghezza = 8},
    {.codice = "02", .tipo = "KelCombo", .caso = 12150},
    {.codice = "03", .tipo = "KelInput", .lunghezza = 8},
    {.codice = "07", .tipo = "KelInput", .caso = 12150, .help = "9", .lunghezza = 8},
    {.codice = "08", .tipo = "KelInput", .lunghezza = 9},
    {.codice = "04", .tipo = "KelCheck", .help = "4"},
    {.codice = "05", .tipo = "KelCheck", .help = "5"},
    {.codice = "10", .tipo = "KelCombo"},
    {.codice = "06", .tipo = "KelCombo", .valori = "; |1 - RT2;1|2 - RT22;2|3 - RT62;3|4 - RT83;4|"},
    {.codice = "09", .tipo = "KelCombo", .help = "10", .valori = "; |1;1|2;2|3;3|"},
    {.codice = "", .tipo = "Button"},
};
const char* const kIntestazioni[10] = {"Valori cripto-attività", "Aliquota", "  Imposta  dovuta", "  Imposta  versata",
                                       "Imposta da versare", "Rat.", "Vers. cum.",
                                       "   Partecipazione        possedute al", " Partecipazione  ceduta", "N.Rate"};
// Widths of the headings in 1/1440 inch, with the first heading's left.
const int kIntestazioniLeft0 = 15;
const int kIntestazioniWidth[10] = {1305, 975, 1305, 1050, 1200, 480, 480, 1650, 1725, 555};
const std::vector<int> kLarghezze = {87, 65, 87, 70, 80, 32, 32, 110, 115, 37, 19};
// The element grid's instalment columns: the tax due, the number of instalments, the button.
const SottoPannelloRT::ColonneRate kColonneRate = {.importo = 3, .numero = 10, .pulsante = 11};

const char* const kTotali[3] = {"QT1TOTRATA1", "QT1TOTRATA2", "QT1TOTRATA3"};
}  // namespace

ucRedqrt03::ucRedqrt03() {
    CostruisciForm();
    statoRecord_ = 0;
}

std::string ucRedqrt03::ImmagineControlli(std::string immagine) const { return Pad(std::move(immagine), rt::LunghezzaPrincipale); }

void ucRedqrt03::CostruisciForm() {
    QVBoxLayout* l = NuovoCorpo();
    l->addLayout(RigaCheckElemento());
    label1_ = EtichettaRighe(l);
    const QFont grassetto = label1_->font();

    auto* testata = new QWidget(this);
    testata->setFixedHeight(510 / TwipPerPixel);
    int x = kIntestazioniLeft0;
    for (int i = 0; i < 10; ++i) {
        intestazioni_.push_back(IntestazioneGriglia(testata, kIntestazioni[i], grassetto, x, kIntestazioniWidth[i]));
        x += kIntestazioniWidth[i];
    }
    // The headings wrap on the screen's font: the band is as tall as the tallest of them.
    int alta = 510 / TwipPerPixel;
    for (QLabel* h : intestazioni_) alta = std::max(alta, h->heightForWidth(h->width()));
    for (QLabel* h : intestazioni_) h->resize(h->width(), alta);
    testata->setFixedHeight(alta);
    l->addWidget(testata);

    griglia_ = NuovaGrigliaElementi(l, kColonne, kLarghezze);
    // The titles over the grid are its heading: no header row of its own.
    NascondiTestate(*griglia_);

    auto* box = new QGroupBox(QString::fromUtf8("Importi da versare in F24"), this);
    box->setFont(grassetto);
    auto* g = new QGridLayout(box);
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel(QStringLiteral("Tributo"), box));
    tributo_ = new suite::ui::KelInput(box);
    tributo_->setIndex(0);
    tributo_->setKelMacro("QT1TRIBUTO");
    tributo_->setKelAzioni(QStringLiteral("F5;Lista;F5;True|"));
    tributo_->setFixedWidth(60);
    CollegaFocusECampo760(this, this, tributo_, m_oHelp, [this] { return fnDopoCampo(tributo_->KelMacro(), tributo_->KelCase()); });
    connect(tributo_, &KelControlloBase::KelAzione, this, [this](int, const QString& azione) {
        if (azione == QLatin1String("F5")) ListaTributi();
    });
    sinistra->addWidget(tributo_);
    sinistra->addStretch(1);
    g->addLayout(sinistra, 0, 0, 2, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Cripto-attività possedute al 01/01/2023"), box), 0, 1);
    f24_ = new suite::ui::KelSpread(box);
    const char* etichette[3] = {"Totale 1ª Rata (2023)", "Totale 2ª Rata (2024)", "Totale 3ª Rata (2025)"};
    for (int r = 1; r <= 3; ++r) {
        auto& c1 = f24_->DefinisciCella(r, 1, "", QStringLiteral("Static Text"));
        c1.setKelControlProperty(QStringLiteral("Text"), QString::fromUtf8(etichette[r - 1]));
        auto& c2 = f24_->DefinisciCella(r, 2, kTotali[r - 1], QStringLiteral("KelDisplay"));
        c2.setKelControlProperty(QStringLiteral("KelTipo"), 5);
        c2.setKelControlProperty(QStringLiteral("KelDec"), 2);
        c2.setKelControlProperty(QStringLiteral("KelLenL"), 9);
    }
    NascondiTestate(*f24_);
    f24_->KelGrid().setColWidth(1, 140);
    f24_->KelGrid().setColWidth(2, 120);
    f24_->setMinimumHeight(930 / TwipPerPixel);
    f24Enc_ = NuovaGrigliaRivalutazione(box);
    f24Enc_->Tabella()->verticalHeader()->setVisible(false);
    auto* centro = new QVBoxLayout;
    centro->addWidget(f24_);
    centro->addWidget(f24Enc_);
    g->addLayout(centro, 1, 1);
    auto* proroga = NuovoCheckElemento(
        box, 2, "Versamento al 15/11/2023 sul reddito derivante dalle cripto-attività (DL Proroghe 2023)", CampoProroga,
        "X", "", 0);
    g->addWidget(proroga, 1, 2, Qt::AlignTop);
    l->addWidget(box);
    l->addStretch(1);
}

// Only the individual return's own application switches the grid lists, the columns and the F24
// grids; the help file alone tells "760" and "750" from any other name.
bool ucRedqrt03::In740() const { return applicazione_ == "740"; }

// ---- opening -------------------------------------------------------------------------------------------

void ucRedqrt03::InitUSC() {
    CursoreAttesa attesa;
    attesa.Imposta();
    if (!ApriElementi(*label1_, TitoloRighe, *griglia_)) return;
    for (int r = 1; r <= 5; ++r) {
        if (!In740()) griglia_->FieldFromCoords(r, 2)->setKelControlProperty(QStringLiteral("KelValoriDesc"), QStringLiteral("14%;2|"));
        griglia_->FieldFromCoords(r, 9)->setKelControlProperty(QStringLiteral("KelValoriDesc"), QStringLiteral("; |1 - RT32;1|"));
        if (!In740())
            griglia_->FieldFromCoords(r, 8)->setKelControlProperty(QStringLiteral("KelValoriDesc"),
                                                                    QStringLiteral("1 - 01/01/2022;1|2 - 01/01/2023;2|"));
    }
    if (!In740()) {
        for (int c : {2, 4, 5, 8}) sbNascondiColonna(*griglia_, c);
        sbAllineaIntestazioni();
        griglia_->setMinimumSize(6220 / TwipPerPixel, 640 / TwipPerPixel);
        f24Enc_->setVisible(false);
        f24Enc_->setEnabled(false);
        f24_->setVisible(true);
        f24_->setEnabled(true);
    }
    if (KelCheck(2)) KelCheck(2)->setVisible(!In740());
    fnCalcolaTotaliRate(false);
    griglia_->KelRefresh();
}

void ucRedqrt03::sbCollegaControlli(bool collega) {
    std::vector<KelControlloBase*> c;
    for (auto& [i, k] : check_) c.push_back(k);
    c.push_back(tributo_);
    CollegaOgniControllo(c, collega);
    if (!collega) return;
    sbImpostaLunghezzeGriglia(*griglia_);
    griglia_->Attach(m_oRecord);
    if (!In740()) f24_->Attach(m_oRecord);
}

void ucRedqrt03::sbInizializzaRecord() {
    ImpostaChiaveElemento();
    m_oRecord->setChanged(false);
}

void ucRedqrt03::DopoLettura() {
    sbCalcoliIngresso();
    if (!In740()) f24_->KelRefresh();
}

void ucRedqrt03::sbCalcoliIngresso() {
    ChiamateIngresso();
    fnCalcolaTotaliRate(true);
    totaleLetto1_ = m_oRecord->Field("QT1TOTRATA1").Numero();
    // The prospect record's tax code and extension stand for every element of the declarant.
    auto p = RecordProspetto(SezioneProspetto);
    if (p->Leggi(false) == 0) {
        m_oRecord->Field("QT1TRIBUTO").SetValue(p->Field("QT3TRIBUTO").Testo());
        m_oRecord->Field(CampoProroga).SetValue(p->Field("QT3_X03_Y01_VER").Testo());
    }
    m_oRecord->setChanged(false);
    sbAbilitaCampi();
}

bool ucRedqrt03::DopoScrittura() {
    const bool cambiato = m_oRecord->Changed();
    fnCalcolaTotaliRate(true);
    m_oRecord->setChanged(cambiato);
    const bool esito = fnScriviProspetto();
    if (!In740()) f24_->KelRefresh();
    sbDisattivaDelegheRate();
    return esito;
}

void ucRedqrt03::DopoCambioCella() {
    fnCalcolaTotaliRate(true);
    sbAbilitaCampi();
    if (!In740()) f24_->KelRefresh();
}

void ucRedqrt03::DopoCancellazioneConChiave(const std::string& bufferCancellato, const std::string& chiave) {
    applicazione_ = Maiuscolo(fnApplicazioneAttiva());
    if (ApriPerCancellazione(chiave)) {
        m_oRecord->fdArchivio(m_oPds->Handle(0));
        // The first-instalment total as it stood for the deleted element (its stored total).
        {
            auto cancellato = m_oPds->Record(0);
            cancellato->setBuffer(bufferCancellato);
            totaleLetto1_ = cancellato->Field("QT1TOTRATA1").Numero();
        }
        m_oRecord->Clear();
        if (!In740()) f24_->Attach(m_oRecord);
        SincronizzaAmbiente();
        if (fnCalcolaTotaliRate(false)) fnScriviProspetto(true);
        else fnCancellaProspetto();
        sbDisattivaDelegheRate();
        m_oRecord->setBuffer(bufferCancellato);
        DisattivaCancellato(chiave);
        // Both texts are the deleted element's buffer here.
        WsbAggiornaFlag(m_oRecord->buffer(), bufferCancellato, chiave, 1);
    }
    f24_->Detach();
    ChiudiDopoCancellazione();
}

// ---- enabling and the after-field step -----------------------------------------------------------------

namespace {

// Whether a cell of the grid can take the focus: an open input, check, combo or button cell of a
// row and a column that are shown.
bool QualcheCellaPrendeFuoco(KelSpread& g) {
    for (int r = 1; r <= g.KelGrid().Rows(); ++r) {
        if (g.KelGrid().RowHeight(r) == 0) continue;
        for (int c = 1; c <= g.CelleRiga(r); ++c) {
            KelCellaGriglia* k = g.FieldFromCoords(r, c);
            if (!k || !k->Enabled() || g.KelGrid().ColHidden(c)) continue;
            const QString t = k->KelControlName();
            if (t == QLatin1String("KelInput") || t == QLatin1String("KelCheck") || t == QLatin1String("KelCombo") ||
                t == QLatin1String("Button"))
                return true;
        }
    }
    return false;
}

}  // namespace

void ucRedqrt03::sbAbilitaCampi() {
    if (!m_oRecord) return;
    const bool cambiato = m_oRecord->Changed();
    AbilitaRigheElemento(*griglia_, kColonneRate);
    // A grid none of whose cells can take the focus is disabled as a whole: the main grid, and
    // outside the 740 the F24 totals (display cells only, so Tab passes them by).
    griglia_->setEnabled(QualcheCellaPrendeFuoco(*griglia_));
    if (!In740()) f24_->setEnabled(QualcheCellaPrendeFuoco(*f24_));
    m_oRecord->setChanged(cambiato);
    griglia_->KelRefresh();
}

// The extension asked for is taken back when the first instalment is already in an F24.
void ucRedqrt03::DopoCampoAccettato(const std::string& macro) {
    if (macro == CampoProroga && m_oRecord->Field(CampoProroga).Testo() == "X" && fnTributoVersatoInF24())
        m_oRecord->Field(CampoProroga).SetValue("");
}

// ---- rows, columns, headings ---------------------------------------------------------------------------

void ucRedqrt03::sbAllineaIntestazioni() {
    if (!In740())
        for (int i : {1, 3, 4}) intestazioni_[static_cast<std::size_t>(i)]->setVisible(false);
    intestazioni_[7]->setVisible(false);
    AllineaIntestazioni(intestazioni_, kIntestazioniLeft0 + kIntestazioniWidth[0], kIntestazioniWidth);
}

// ---- instalments and totals --------------------------------------------------------------------------

bool ucRedqrt03::fnCalcolaTotaliRate(bool bConRigheProprie) {
    if (!m_oRecord || !m_oPds) return false;
    const bool cambiato = m_oRecord->Changed();
    double tot[3] = {};
    const bool esito = SommaRate(SezioneElementi, bConRigheProprie, [&](int, ::Record& e) {
        for (int k = 0; k < 3; ++k) tot[k] += e.Field(kRate[5 + k]).Numero();
    });
    for (int k = 0; k < 3; ++k) m_oRecord->Field(kTotali[k]).SetValue(tot[k]);
    if (!In740()) {
        if (m_oRecord->Field("QT1TOTRATA1").Numero() == 0) {
            if (KelCheck(2)) KelCheck(2)->setEnabled(false);
            m_oRecord->Field(CampoProroga).SetValue("");
        } else if (KelCheck(2)) {
            KelCheck(2)->setEnabled(true);
        }
    }
    m_oRecord->setChanged(cambiato);
    return esito;
}

bool ucRedqrt03::fnScriviProspetto(bool soloTotali) {
    if (soloTotali) {
        // After a deletion the panel's record is cleared and has neither tax code nor extension:
        // the stored prospect keeps its own, and only its totals change.
        auto stored = RecordProspetto(SezioneProspetto);
        if (stored->Leggi(false) == 0) {
            CopiaTotaliInProspetto(*stored, kTotali, 0, 3);
            return SalvaProspetto(*stored);
        }
    }
    auto p = RecordProspetto(SezioneProspetto);
    p->Field("QT3TRIBUTO").SetValue(m_oRecord->Field("QT1TRIBUTO").Testo());
    CopiaTotaliInProspetto(*p, kTotali, 0, 3);
    p->Field("QT3_X03_Y01_VER").SetValue(m_oRecord->Field(CampoProroga).Testo());
    return SalvaProspetto(*p);
}

bool ucRedqrt03::fnCancellaProspetto() {
    return CancellaProspetto(SezioneProspetto);
}

void ucRedqrt03::sbDisattivaDelegheRate() {
    if (!m_oRecord || In740()) return;
    const bool proroga = m_oRecord->Field(CampoProroga).Testo() == "X";
    const bool settembre = m_oRecord->Field("QT1TOTRATA1").Numero() != totaleLetto1_ || proroga;
    const bool novembre = proroga;
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    const int anno = fnAnnoStudio(Dichiarazione()) + 1;
    if (settembre) DisattivaDelegaUnica(cf.c_str(), anno, 9, DelegaRate);
    if (novembre) DisattivaDelegaUnica(cf.c_str(), anno, 11, DelegaRate);
    if (settembre || novembre) {
        long annoStudio = anno - 1;
        Dichiarazione()->RileggiStati(annoStudio);
    }
}

bool ucRedqrt03::fnTributoVersatoInF24() {
    ::Record lavoro;
    lavoro.Fields().Add("IN", 6, 0, 4, 8, 0);
    lavoro.Fields().Add("FI", 6, 4, 4, 8, 0);
    lavoro.setBuffer(std::string(8, ' '));
    std::string b = lavoro.buffer();
    cfstore("20230930", b.data(), 0, 4, 6, 8, 0);
    cfstore("20230930", b.data(), 4, 4, 6, 8, 0);
    lavoro.setBuffer(b);
    const std::string inizio = lavoro.buffer().substr(0, 4), fine = lavoro.buffer().substr(4, 4);
    const std::string cf = Pad(m_oRecord->Field("QT1CODFIS").Testo(), 16);
    const std::string tributo = m_oRecord->Field("QT1TRIBUTO").Testo();
    if (WfnRedLeggiTributoVersatoInF24(cf.c_str(), tributo.c_str(), inizio.c_str(), fine.c_str(), 0, 2, "RT2-RATA", 0, 0) != 1)
        return false;
    suite::MostraMessaggio(
        "E' stata riscontrata la presenza del versamento al 30 settembre 2023 dell'imposta sostitutiva sul reddito "
        "derivante da cripto-attività (cod.tributo " +
        tributo +
        ") all'interno di deleghe bloccate, inviate, accettate,  stampate, sospese  o personalizzate.\r\n"
        "Per coloro che volessero usufruire della proroga del versamento dell'imposta al 15 novembre 2023 è necessario "
        "cancellare manualmente gli F24 già presenti nella procedura Delega.");
    return true;
}

// F5 on the tax code: the list of the tax-code table from the code typed.
void ucRedqrt03::ListaTributi() {
    if (!m_oRecord) return;
    std::string b = m_oRecord->buffer();
    const int inizio = m_oRecord->Field("QT1TRIBUTO").Start();
    std::string vista(128, ' ');
    sbInitVistaCodTributoW32(vista.data(), b.data(), inizio);
    suite::ui::ListaVista lista;
    if (lista.Mostra("unitctv1", vista, "", -1) == 0 && vista.size() >= 5) {
        char codice[4];
        sbCotribuInt2StringW32(vista.data() + 1, codice);
        b.replace(static_cast<std::size_t>(inizio), 4, std::string(codice, 4));
    }
    m_oRecord->setBuffer(b);
}

void ucRedqrt03::ApriProspettoRate(int r) {
    if (!m_oRecord || r < 1) return;
    SottoPannelloRT::ApriProspettoRate(r);
    Utilita::Istanza().SendKeys("{TAB}");
}

}  // namespace PANNELLI_NS
