/*
 * Carries the VE amounts of the VAT return into the "EC" record of an ISA sheet. Construction
 * checks that the return is there, Init keeps the sheet, finds the regime of its declarant and
 * fills the list, and DoOK adds up the checked rows and writes the five totals. The amounts travel
 * between the two steps as the text of the list columns, so the columns, importi and kElementi
 * must keep the same order. Both OK and Annulla end in Chiudi, which lets go of the sheet.
 */
#include "isa_controls/frmattivitaivada.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "base/release.h"
#include "base/resolver.h"
#include "isa/sheet/schedaisa.h"
#include "isa_controls/tabelle.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "ui/kelinput.h"

namespace kelelecont23ctl {

namespace {

// The list shows the first 80 characters of the activity's coef07 description.
constexpr std::size_t LarDescrizioneLista = 80;

constexpr int Px(int twip) { return twip / suite::ui::TwipPerPixel; }
constexpr int ColonnaPrimoImporto = 5;  // columns 6-10 hold the five amounts

void Avviso(const std::string& testo, const char* titolo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
}

// std::to_string gives six decimals; the loop drops zeros from the end until it meets the decimal
// mark, so zeros of the whole part stay. With a point as the mark, "100.000000" becomes "100." and
// then "100", and "12.500000" becomes "12.5".
std::string Testo(double v) {
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
std::string Importo(Record& r, const char* campo) { return Testo(r.Field(campo).Numero()); }

// One entry per amount column: F and H are the names of the target field in "EC" for the two kinds
// of sheet DoOK serves, picked by the value of QuadroElementiContabili.
struct Elemento {
    const char* F;
    const char* H;
    const char* etichetta;  // for the negative-value message
};
// The carry map, in the order of the five amount columns.
const Elemento kElementi[5] = {
    {.F = "F0102301", .H = "H0102301", .etichetta = " VE50"},
    {.F = "F0102501", .H = "H0102501", .etichetta = " (VE26+VE38)"},
    {.F = "F0102502", .H = "H0102502", .etichetta = " VE39"},
    {.F = "F0102503", .H = "H0102503", .etichetta = " VE37"},
    {.F = "F0102701", .H = "H0102601", .etichetta = " VE40"},
};

}  // namespace

bool fnEsisteDichiarazioneIva() {
    // A path that cannot be resolved counts as a missing return: the two results are tested first,
    // so neither is dereferenced empty. The archive name carries no extension, hence the ".db"
    // added for the check on disk.
    const auto marcatore = suite::RisolviPercorso(std::string("iva/ivaok") + rilascio::SiglaAnnoDich);
    const auto registro = suite::RisolviArchivio("/usr/iva/aniva11", suite::ModoNome::Semplice);
    return marcatore && registro && std::filesystem::exists(*marcatore) &&
           std::filesystem::exists(registro->string() + ".db");
}

frmAttivitaIvaDA::frmAttivitaIvaDA(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAttivitaIvaDA"));
    setWindowTitle(QString::fromUtf8(
        "Selezionare le attività da cui effettuare il riporto dei dati dal quadro VE dell'IVA"));
    setFixedSize(Px(13350), Px(3840));
    m_Lista = new QTreeWidget(this);
    m_Lista->setObjectName(QStringLiteral("ListView1"));
    m_Lista->setGeometry(Px(30), Px(45), Px(13275), Px(3330));
    m_Lista->setRootIsDecorated(false);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(Px(10860), Px(3420), Px(1215), Px(375));
    ok->setDefault(true);
    auto* annulla = new QPushButton(QStringLiteral("&Annulla"), this);
    annulla->setGeometry(Px(12090), Px(3420), Px(1215), Px(375));
    connect(ok, &QPushButton::clicked, this, [this] { DoOK(); });
    connect(annulla, &QPushButton::clicked, this, [this] { Chiudi(); });
    // Load step.
    if (!fnEsisteDichiarazioneIva()) {
        Avviso("Dichiarazione IVA " + std::to_string(rilascio::AnnoDichiarazione) + " non trovata", "Attenzione!!!");
        // The buttons are already wired, so the dialog can still be closed, but the headers stay
        // unset. Init does not test this flag, so it is for the caller to ask NoIVA() first.
        m_NoIVA = true;
        return;
    }
    m_Lista->setHeaderLabels({QStringLiteral("Sel. Att."), QStringLiteral("Intercalare"), QStringLiteral("Codice"),
                              QStringLiteral("Descrizione"), QStringLiteral("Regime"), QStringLiteral("importo1"),
                              QStringLiteral("importo2"), QStringLiteral("importo3"), QStringLiteral("importo4"),
                              QStringLiteral("importo5")});
    const int larghezze[10] = {800, 600, 800, 3000, 800, 1400, 1400, 1400, 1400, 1400};
    for (int i = 0; i < 10; ++i) m_Lista->setColumnWidth(i, Px(larghezze[i]));
}

void frmAttivitaIvaDA::Init(std::shared_ptr<cSchedaISA> scheda) {
    m_Scheda = std::move(scheda);
    if (!m_Scheda) return;
    // An empty regime covers several cases alike: descriptor not loaded, register not opened,
    // declarant not found. All of them end in the same message and in m_NoIVA.
    m_Regime = fnRegimeIvaDichiarante(m_Scheda->CodiceFiscale());
    if (m_Regime.empty()) {
        Avviso("Dichiarante non presente nell'archivio IVA", "ATTENZIONE!!!");
        m_NoIVA = true;
        return;
    }
    auto* h = m_Lista->headerItem();
    const char* titoli[5] = {"Vol. Affari (VE50)", "Imposta (VE26 + VE38)", "Imposta (VE39)", "Imposta (VE37)",
                             "Imposta (VE40)"};
    for (int i = 0; i < 5; ++i) h->setText(ColonnaPrimoImporto + i, QString::fromLatin1(titoli[i]));
    sbCaricaAttivitaIva(m_Scheda->CodiceFiscale(), m_Regime);
}

std::string frmAttivitaIvaDA::fnRegimeIvaDichiarante(const std::string& cf) {
    Pds pds;
    if (!pds.Load("IVADIC03")) return {};
    FileIsam f;
    if (!f.Open("/usr/iva/aniva11", 1, 1, 2) || f.Handle() < 0) return {};
    auto r = pds.Record(0);
    r->Attach(f);
    r->Field("FRDTPREC").SetValue("A");
    r->Field("FRDCDFIS").SetValue(cf);
    std::string regime;
    if (r->Reposition(false) == 0) regime = r->Field("FRDRGIVA").Testo();
    f.Close();
    return regime;
}

void frmAttivitaIvaDA::sbCaricaAttivitaIva(const std::string& cf, const std::string& regime) {
    Pds da, ve;
    if (!da.Load("IVADAEQU") || !ve.Load("IVAQUEQT")) {
        Avviso("Errore nel caricamento dei descrittori della dichiarazione IVA.", "ATTENZIONE!!!");
        m_NoOpen = true;
        return;
    }
    FileIsam fda, fcoef;
    fda.Open("/usr/iva/quadriva", 1, 1, 2);
    fcoef.Open("/usr/base/coef07", 1, 1, 0);
    auto rda = da.Record(0);
    auto rve = ve.Record(0);
    if (fda.Handle() >= 0) rda->Attach(fda);
    if (ve.ApriArchivio(0) >= 0) rve->Attach(ve.Handle(0));
    int sequenza = 0;
    // Adds one checked row and reads its amounts from rve as it stands, so a successful chiaveVE
    // must come right before each call; otherwise the row would show the amounts of another
    // record.
    auto aggiungi = [&](const QString& chiave, const QString& interc, const QString& codice, const QString& descr,
                        const QString& reg) {
        auto* riga = new QTreeWidgetItem(m_Lista);
        riga->setData(0, Qt::UserRole, chiave);
        riga->setCheckState(0, Qt::Checked);
        riga->setText(1, interc);
        riga->setText(2, codice);
        riga->setText(3, descr);
        riga->setText(4, reg);
        const double iva = rve->Field("QETIVE20").Numero() + rve->Field("QE38IMPOSTA").Numero();
        // Same order as titoli and kElementi: VE50, VE26 plus VE38, VE39, VE37, VE40. With
        // QETIVE20 at 1000 and QE38IMPOSTA at 220 the second text is "1220".
        const std::string importi[5] = {Importo(*rve, "QEVAFE28"), Testo(iva), Importo(*rve, "QE39IMPOSTA"),
                                        Importo(*rve, "QE37IMPOSTA"), Importo(*rve, "QE40IMPOSTA")};
        for (int i = 0; i < 5; ++i) riga->setText(ColonnaPrimoImporto + i, QString::fromStdString(importi[i]));
        ++sequenza;
    };
    auto chiaveVE = [&](const std::string& tipo, const std::string& reg) {
        rve->Field("QCODFIS").SetValue(cf);
        rve->Field("QLETQUAD").SetValue("E ");
        rve->Field("QTIPOREC").SetValue(tipo);
        rve->Field("QREGIIVA").SetValue(reg);
        return rve->Reposition(false) == 0;
    };
    rda->Field("QCODFIS").SetValue(cf);
    rda->Field("QTIPOREC").SetValue("");
    // Outside regime "Q" one VE record is looked up, of type "A", and quadro DA is not read; the
    // row has neither code nor description.
    if (regime != "Q") {
        if (chiaveVE("A", regime))
            aggiungi(QStringLiteral("K"), QStringLiteral("1"), {}, {}, QString::fromStdString(regime));
        else {
            Avviso("I dati da riportare non sono stati indicati nella dichiarazione IVA (Quadro 'VE').", "ATTENZIONE!!!");
            m_NoOpen = true;
        }
    } else {
        rda->Field("QLETQUAD").SetValue("DA");
        rda->Field("QREGIIVA").SetValue(regime);
        int stato = rda->Requery();
        if (stato != 0) {
            Avviso("Nessuna attività risulta definita nel quadro DA della procedura IVA", "Attenzione!!!");
            m_NoOpen = true;
        } else {
            for (; stato == 0; stato = rda->MoveNext()) {
                // MoveNext is not bound to the declarant: this test ends the scan at the first
                // record of another regime, tax code or quadro.
                if (rda->Field("QREGIIVA").Testo() != regime || rda->Field("QCODFIS").Testo() != cf ||
                    rda->Field("QLETQUAD").Testo() != "DA")
                    break;
                const std::string tipo = rda->Field("QTIPOREC").Testo();
                if (tipo == "#") {
                    Avviso("L'attivita' indicata nel quadro non e' presente fra quelle indicate nella dichiarazione "
                           "IVA (Quadro 'DA').",
                           "ATTENZIONE!!!");
                    m_NoOpen = true;
                    continue;
                }
                const std::string attivita = rda->Field("QDAECATT08").RawValue();
                // The buffer starts with the activity code and is padded with blanks to 2048
                // characters before isamrk gets it; the description is then cut out of this same
                // buffer.
                std::string b = attivita + std::string(506, ' ');
                bool descrizione = false;
                if (fcoef.Handle() >= 0) {
                    b.resize(2048, ' ');
                    descrizione = isamrk(fcoef.Handle(), b.data(), 0) == 0;
                }
                const std::string reg = rda->Field("QREGIIVA").Testo();
                // An activity without a coef07 description is left out with no message. chiaveVE
                // stands last in the test so that rve is on this activity's VE record when
                // aggiungi reads it.
                if (descrizione && chiaveVE(tipo, reg))
                    aggiungi(QString::fromStdString("K" + tipo), QString::fromStdString(tipo),
                             QString::fromStdString(rda->Field("QDAECATT08").Testo()),
                             QString::fromLatin1(b.substr(OffDescrizioneCoef, LarDescrizioneLista).c_str()).trimmed(),
                             QString::fromStdString(rda->Field("QDAETIRE").Testo()));
            }
            if (sequenza == 0) {
                Avviso("I dati da riportare non sono stati indicati nella dichiarazione IVA (Quadro 'VE').",
                       "ATTENZIONE!!!");
                m_NoOpen = true;
            }
        }
    }
    fda.Close();
    fcoef.Close();
}

void frmAttivitaIvaDA::DoOK() {
    double totali[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < m_Lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = m_Lista->topLevelItem(i);
        if (r->checkState(0) != Qt::Checked) continue;
        for (int k = 0; k < 5; ++k) totali[k] += r->text(ColonnaPrimoImporto + k).toDouble();
    }
    const std::string famiglia = m_Scheda ? m_Scheda->QuadroElementiContabili() : std::string();
    if ((famiglia == "F" || famiglia == "H") && m_Scheda->RecordS() && m_Scheda->RecordS()->Trova("EC")) {
        // A negative total is written as 0 and named in the message further down: with 300 and
        // -350 in the VE39 column of two checked rows the total is -50, the field gets 0 and the
        // label " VE39" is shown.
        Record& ec = m_Scheda->RecordS()->Item("EC");
        for (int k = 0; k < 5; ++k)
            ec.Field(famiglia == "F" ? kElementi[k].F : kElementi[k].H).SetValue(totali[k] < 0 ? 0.0 : totali[k]);
    }
    // The labels in the order of the message: VE37, VE39, VE40, VE50, (VE26+VE38).
    std::string etichette;
    for (int k : {3, 2, 4, 0, 1})
        if (totali[k] < 0) etichette += kElementi[k].etichetta;
    if (!etichette.empty())
        Avviso("Nel quadro VE dell'IVA il valore di" + etichette +
                   " è negativo, pertanto non verrà effettuato il riporto nei corrispondenti campi degli ISA.",
               "Attenzione!!!");
    Chiudi();
}

// The result is Accepted for Annulla too, so it does not tell whether the amounts were carried.
// After this the sheet is gone, and another DoOK would write nothing without a new Init.
void frmAttivitaIvaDA::Chiudi() {
    m_Scheda.reset();
    done(QDialog::Accepted);
}

}  // namespace kelelecont23ctl
