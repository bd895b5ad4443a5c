#include "services/jobs/frmrd4veicipatcher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ui/kelcontrolli.h"
#include "ui/kelspread.h"
#include "base/env.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/jobs/crd4veicipatcher.h"
#include "services/messaggi.h"
#include "services/jobs/campi_veicp.h"
#include "services/wizard/mselect.h"
#include "services/wizard/procedure_servizio.h"
#include "settings/utilita.h"
#include "records/stati.h"

namespace lavori {

namespace {

constexpr int Twip = 15;
constexpr int LarghezzaSlot = 7;
constexpr int ColonnaB = 7, ColonnaF = 8;

std::function<void(frmRd4VEICIpatcher&)>& Comparsa() {
    static std::function<void(frmRd4VEICIpatcher&)> f;
    return f;
}

std::string Pulito(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// "#,###.00": thousands with ".", two decimals after ",", no leading zero below one.
std::string ImportoVersamento(double v) {
    const long long centesimi = std::llround(std::fabs(v) * 100);
    const std::string interi = centesimi / 100 ? std::to_string(centesimi / 100) : std::string();
    std::string gruppi;
    for (size_t i = 0; i < interi.size(); ++i) {
        if (i > 0 && (interi.size() - i) % 3 == 0) gruppi += '.';
        gruppi += interi[i];
    }
    char dec[4];
    std::snprintf(dec, sizeof dec, "%02lld", centesimi % 100);
    return (v < 0 ? "-" : "") + gruppi + "," + dec;
}

}  // namespace

void frmRd4VEICIpatcher::AllaComparsa(std::function<void(frmRd4VEICIpatcher&)> f) { Comparsa() = std::move(f); }

frmRd4VEICIpatcher::frmRd4VEICIpatcher(QWidget* padre) : QDialog(padre) {
    setObjectName("frmRd4VEICIpatcher");
    setWindowTitle(QString::fromUtf8(TitoloVEICI));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(11790 / Twip, 1500 / Twip);

    fraEnabled_ = new QFrame(this);
    fraEnabled_->setObjectName("FraEnabled");
    fraEnabled_->setGeometry(0, 0, 11700 / Twip, 480 / Twip);
    for (int i = 0; i < 2; ++i) {
        auto* c = new suite::ui::KelCheck(fraEnabled_);
        c->setObjectName(QStringLiteral("chkAbilita%1").arg(i));
        c->setCaption(QStringLiteral("Selez. tutto"));
        c->setValoreAttivo(i == 0 ? QStringLiteral("B") : QStringLiteral("F"));
        c->setValoreNonAttivo(QStringLiteral(" "));
        c->setGeometry((i == 0 ? 9555 : 10380) / Twip, 60 / Twip, 1200 / Twip, 360 / Twip);
        // only the user's change: setting a check from code raises nothing
        connect(c->Box(), &QCheckBox::toggled, this, [this, i](bool) {
            if (!impostando_) chkAbilita_Change(i);
        });
        chkAbilita_[i] = c;
    }
    griglia_ = new suite::ui::KelSpread(this);
    griglia_->setObjectName("KelSpread");
    griglia_->setGeometry(0, 420 / Twip, 11775 / Twip, 675 / Twip);
    griglia_->setIntestazioni({QStringLiteral("Cod."), QStringLiteral("Codice fiscale"), QStringLiteral("Cognome e nome"),
                               QStringLiteral("Comune"), QStringLiteral("        Importo"), QStringLiteral("Tipo"),
                               QStringLiteral("Bollettino"), QStringLiteral("   F24")});
    // the check columns wide enough for the select-all checks above them
    const int larghezze[] = {40, 130, 180, 170, 90, 40, 90, 90};
    int x = 0;
    for (int c = 0; c < 8; ++c) {
        griglia_->KelGrid().setColWidth(c + 1, larghezze[c]);
        if (c == 6 || c == 7) chkAbilita_[c - 6]->setGeometry(x + 4, 60 / Twip, larghezze[c] - 4, 360 / Twip);
        x += larghezze[c];
    }
    griglia_->Tabella()->verticalHeader()->hide();
    resize(x + 24, height());
    connect(griglia_, &suite::ui::KelSpread::CellChange, this,
            [this](int, const QString& macro, bool&) { KelSpread_CellChange(macro.toStdString()); });

    fraButtons_ = new QFrame(this);
    fraButtons_->setObjectName("fraButtons");
    fraButtons_->setGeometry(0, 1095 / Twip, 11820 / Twip, 405 / Twip);
    progress_ = new QProgressBar(fraButtons_);
    progress_->setObjectName("ProgressBar1");
    progress_->setGeometry(45 / Twip, 15 / Twip, 8070 / Twip, 360 / Twip);
    progress_->setRange(0, 32000);
    progress_->hide();
    ok_ = new QPushButton(QStringLiteral("Fine"), fraButtons_);
    ok_->setObjectName("cmdOK");
    ok_->setDefault(true);
    ok_->setGeometry(8370 / Twip, 30 / Twip, 1665 / Twip, 345 / Twip);
    annulla_ = new QPushButton(QStringLiteral("Annulla"), fraButtons_);
    annulla_->setObjectName("cmdAnnulla");
    annulla_->setGeometry(10110 / Twip, 30 / Twip, 1665 / Twip, 345 / Twip);
    connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(annulla_, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
}

frmRd4VEICIpatcher::~frmRd4VEICIpatcher() {
    // Form_Unload: the grid first, then what the window holds
    if (griglia_) griglia_->Detach();
    childApp_.reset();
    grigliaRec_.reset();
    versamento_.reset();
    dichiarante_.reset();
}

void frmRd4VEICIpatcher::ImpostaSelezione(int i, const char* v) {
    impostando_ = true;
    chkAbilita_[i]->setKelValue(QString::fromUtf8(v));
    impostando_ = false;
}

void frmRd4VEICIpatcher::limiti(const std::string& l) { limiti_ = Pulito(l); }

void frmRd4VEICIpatcher::Registra() {
    if (!childApp_) childApp_ = std::make_unique<::ChildApp>();
    bool esito = false;
    childApp_->Imposta("KelRd4ser02Lib.cRd4VEICIpatcher", static_cast<long>(winId()), esito);
    childApp_->Prepara(esito);
    childApp_->ImpostaFinestra(static_cast<long>(winId()), esito);
    Utilita::Istanza().SalvaImpostazione(wizard::fnApplicazioneAttiva() + "\\" + childApp_->Nome() + "\\Run",
                                         "Grassetto", "1");
}

bool frmRd4VEICIpatcher::Carica() {
    Registra();
    if (!fnApriArchivi()) {
        suite::MostraMessaggio("Si sono verificati degli errori.", suite::Pulsanti::OK, suite::Icona::Critico, TitoloVEICI);
        return false;
    }
    if (fnCaricaGriglia() == 0) {
        suite::MostraMessaggio("Non sono stati trovati elementi di VEICI corrispondenti ai limiti selezionati.",
                               suite::Pulsanti::OK, suite::Icona::Esclamazione, TitoloVEICI);
        return false;
    }
    // as high as the rows need, at most the screen's client height
    const int cornice = 40;
    int alto = cornice + fraEnabled_->height() + AltezzaNecessaria() + fraButtons_->height();
    if (auto* s = QApplication::primaryScreen()) alto = std::min(alto, s->availableGeometry().height());
    resize(width(), alto);
    return true;
}

void frmRd4VEICIpatcher::Mostra() {
    if (!Carica()) return;
    exec();
}

int frmRd4VEICIpatcher::AltezzaNecessaria() const {
    auto* t = griglia_->Tabella();
    return t->horizontalHeader()->height() + righe_ * (righe_ > 0 ? t->rowHeight(0) : 20) + 5;
}

bool frmRd4VEICIpatcher::fnApriArchivi() {
    try {
        if (!pds_ || pds_->Handle(0) < 0) return false;
        versamento_ = pds_->Record(0);
        dichiarante_ = pds_->Record(1);
        if (!versamento_ || !dichiarante_) return false;
        versamento_->Attach(pds_->Handle(0));
        if (!dichiarante_->Fields().Trova("D4TR")) dichiarante_->Fields().Add("D4TR", 0, 0, 1, 1, 0);
        grigliaRec_ = std::make_shared<Record>();
        return true;
    } catch (...) {
        // archives that cannot be bound answer False; the caller shows its error and stops
        return false;
    }
}

std::string frmRd4VEICIpatcher::Valore(const std::string& campo) const { return grigliaRec_->Field(campo).Testo(); }

void frmRd4VEICIpatcher::Imposta(const std::string& campo, const std::string& v) { grigliaRec_->Field(campo).SetValue(v); }

std::int32_t frmRd4VEICIpatcher::fnCaricaGriglia() {
    griglia_->Tabella()->setUpdatesEnabled(false);
    righe_ = 0;
    griglia_->SvuotaRighe();
    auto& d = *dichiarante_;
    const auto nome = [&] { return d.Field("D4COGNO").Testo() + " " + d.Field("D4NOME").Testo(); };
    const auto finito = [&] { return d.State() != records::StatoFatto || d.Eof() || d.Field("D4TR").Testo() != "A"; };
    if (provenienza_ != "1") {
        if (dichiarazione_) {
            std::string n;
            if (auto g = dichiarazione_->RecordGenerale())
                n = g->Field("D4COGNOME").Testo() + " " + g->Field("D4NOME").Testo();
            sbCaricaVersamenti(dichiarazione_->Dichiarante().CodiceFiscale(), n);
        }
    } else if (limiti_ == "0101") {
        d.Attach(pds_->Handle(2));
        d.SetKey(3);
        d.Clear();
        d.Field("D4TR").SetValue("A");
        std::string b = limB_;
        b.resize(veicp::LarCodice, '\0');
        // the upper limit by the code's value (the stored form is little-endian)
        const int superiore = ldint(b.data());
        std::string a = limA_;
        a.resize(veicp::LarCodice, '\0');
        d.Field("D4CODIC").SetRawValue(a);
        for (d.Requery(); !finito(); d.MoveNext()) {
            if (superiore != 0 && d.Field("D4CODIC").Value().Intero() > superiore) break;
            sbCaricaVersamenti(d.Field("D4COFI").Testo(), nome());
        }
    } else if (limiti_ == "0102") {
        d.Attach(pds_->Handle(1));
        d.SetKey(2);
        d.Clear();
        d.Field("D4TR").SetValue("A");
        std::string b = limB_;
        b.resize(veicp::LarLimiteNome, ' ');
        const bool superiore = !Pulito(b.substr(0, veicp::LarCognome)).empty();
        std::string a = limA_;
        a.resize(veicp::LarLimiteNome, ' ');
        d.Field("D4COGNO").SetRawValue(a.substr(0, veicp::LarCognome));
        d.Field("D4NOME").SetRawValue(a.substr(veicp::LarCognome, veicp::LarNome));
        for (d.Requery(); !finito(); d.MoveNext()) {
            if (superiore && d.buffer().substr(veicp::D4COGNO, veicp::LarLimiteNome) > b) break;
            sbCaricaVersamenti(d.Field("D4COFI").Testo(), nome());
        }
    } else if (limiti_ == "02") {
        // the choice archive is looked for only in a HOME that names an existing folder
        const auto home = suite::AmbienteLeggi("HOME");
        std::error_code ec;
        if (home && !home->empty() && std::filesystem::is_directory(*home, ec)) {
            FileIsam scelta;
            if (scelta.Open(*home + "/VEICIP", 1, 1) && scelta.Handle() >= 0) {
                d.Attach(pds_->Handle(2));
                d.SetKey(3);
                std::string r(std::max(scelta.LunghezzaRecord(), wizard::LarSelCodice), ' ');
                for (int e = isamrf(scelta.Handle(), r.data(), 0); e == 0; e = isamrn(scelta.Handle(), r.data(), 0)) {
                    d.Clear();
                    d.Field("D4TR").SetValue("A");
                    d.Field("D4CODIC").SetRawValue(r.substr(wizard::SelCodice, wizard::LarSelCodice));
                    if (d.Reposition(false) == 0) sbCaricaVersamenti(d.Field("D4COFI").Testo(), nome());
                }
                scelta.Close();
            }
        }
    }
    if (righe_ > 0) griglia_->Attach(grigliaRec_);
    griglia_->Tabella()->setUpdatesEnabled(true);
    if (righe_ > 0) griglia_->KelRefresh();
    return righe_;
}

void frmRd4VEICIpatcher::sbCaricaVersamenti(const std::string& cf, const std::string& nome) {
    auto& v = *versamento_;
    v.Clear();
    v.Field("ICITIPO").SetValue("A");
    v.Field("ICICOFI").SetValue(cf);
    v.Field("ICISALACC").SetValue(" ");
    v.Field("ICICODCOM").SetValue(codComune_);
    v.Field("ICIEXRURA").SetValue("N");
    for (v.Requery(); v.State() == records::StatoFatto && !v.Eof(); v.MoveNext()) {
        if (v.Field("ICITIPO").Testo() != "A" || v.Field("ICICOFI").Testo() != Pulito(cf) ||
            v.Field("ICIEXRURA").Testo() != "N")
            break;
        const std::string tipo = v.Field("ICISALACC").Testo();
        const std::string comune = v.Field("ICICODCOM").Testo();
        if (!(codComune_.empty() || comune == Pulito(codComune_))) continue;
        if (!((saldo_ && tipo == "S") || (acconto_ && tipo == "A"))) continue;
        const std::int32_t n = ++righe_;
        const std::string s = std::to_string(n);
        auto testo = [&](int col, const std::string& t) {
            auto& c = griglia_->DefinisciCella(n, col, "", QStringLiteral("Static Text"));
            c.setKelControlProperty(QStringLiteral("Text"), QString::fromStdString(t));
        };
        const auto& importo = v.Field(tipo == "A" ? "ICIACCONTO" : "ICISALDO");
        testo(1, v.Field("ICICODIC").Testo());
        testo(2, cf);
        testo(3, nome);
        testo(4, v.Field("ICIDESCOM").Testo());
        testo(5, importo.IsEmpty() ? std::string() : ImportoVersamento(importo.Numero()));
        testo(6, tipo);
        // the row's four fields, in its 7-character slot (32-bit offsets)
        const std::int32_t base = LarghezzaSlot * (n - 1);
        auto& f = grigliaRec_->Fields();
        f.Add("MACROB" + s, 0, base, 1, 1, 0);
        f.Add("MACROF" + s, 0, base + 1, 1, 1, 0);
        f.Add("ORIGINAL" + s, 0, base + 2, 1, 1, 0);
        f.Add("CODCOM" + s, 0, base + 3, 4, 4, 0);
        const std::string metodo = v.Field("ICIMETSTAMPA").RawValue();
        if (metodo == "B") Imposta("MACROB" + s, "B");
        if (metodo == "F") Imposta("MACROF" + s, "F");
        grigliaRec_->Field("ORIGINAL" + s).SetRawValue(metodo);
        Imposta("CODCOM" + s, comune);
        auto& b = griglia_->DefinisciCella(n, ColonnaB, "MACROB" + s, QStringLiteral("KelCheck"));
        b.setKelControlProperty(QStringLiteral("ValoreAttivo"), QStringLiteral("B"));
        auto& fc = griglia_->DefinisciCella(n, ColonnaF, "MACROF" + s, QStringLiteral("KelCheck"));
        fc.setKelControlProperty(QStringLiteral("ValoreAttivo"), QStringLiteral("F"));
    }
}

void frmRd4VEICIpatcher::chkAbilita_Change(int indice) {
    if (indice == 0 && chkAbilita_[0]->KelValue() == "B")
        ImpostaSelezione(1, " ");
    else if (indice == 1 && chkAbilita_[1]->KelValue() == "F")
        ImpostaSelezione(0, " ");
    griglia_->Tabella()->setUpdatesEnabled(false);
    progress_->setRange(0, std::max<std::int32_t>(righe_, 1));
    progress_->show();
    const std::string b = chkAbilita_[0]->KelValue().toStdString(), f = chkAbilita_[1]->KelValue().toStdString();
    for (std::int32_t i = 1; i <= righe_; ++i) {
        Imposta("MACROB" + std::to_string(i), b);
        Imposta("MACROF" + std::to_string(i), f);
        progress_->setValue(i);
    }
    griglia_->Tabella()->setUpdatesEnabled(true);
    griglia_->KelRefresh();
    progress_->hide();
}

void frmRd4VEICIpatcher::KelSpread_CellChange(const std::string& macro) {
    // the row and the column come with the cell's field name
    const bool colonnaB = macro.rfind("MACROB", 0) == 0, colonnaF = macro.rfind("MACROF", 0) == 0;
    if (!colonnaB && !colonnaF) return;
    const std::string riga = macro.substr(6);
    const std::string valore = Valore(macro);
    if (valore == "B" && colonnaB) {
        Imposta("MACROF" + riga, "");
        ImpostaSelezione(1, " ");
    } else if (valore == "F" && colonnaF) {
        Imposta("MACROB" + riga, "");
        ImpostaSelezione(0, " ");
    }
    if (valore.empty() && colonnaB)
        ImpostaSelezione(0, " ");
    else if (valore.empty() && colonnaF)
        ImpostaSelezione(1, " ");
    griglia_->KelRefresh();
}

void frmRd4VEICIpatcher::sbApplicaModifiche() {
    std::int32_t scritti = 0;
    bool chiesto = false;
    auto* t = griglia_->Tabella();
    for (std::int32_t r = 1; r <= righe_; ++r) {
        const std::string s = std::to_string(r);
        const std::string b = Valore("MACROB" + s), f = Valore("MACROF" + s);
        std::string nuovo = " ";
        if (b == "B")
            nuovo = "B";
        else if (f == "F")
            nuovo = "F";
        std::string originale = grigliaRec_->Field("ORIGINAL" + s).RawValue();
        // a stored method other than "B", "F" or blank is rewritten only when the row is ticked
        const bool estraneo = originale != "B" && originale != "F" && originale != " ";
        if (nuovo != originale && !(estraneo && nuovo == " ")) {
            if (!chiesto) {
                chiesto = true;
                if (suite::MostraMessaggio("Apportare le modifiche?", suite::Pulsanti::SiNo, suite::Icona::Informazione,
                                           TitoloVEICI) != suite::vbYes)
                    return;
                progress_->setRange(0, std::max<std::int32_t>(righe_, 1));
                progress_->show();
            }
            auto& v = *versamento_;
            v.Clear();
            v.Field("ICITIPO").SetValue("A");
            v.Field("ICICOFI").SetValue(t->item(r - 1, 1) ? t->item(r - 1, 1)->text().toStdString() : std::string());
            v.Field("ICISALACC").SetValue(t->item(r - 1, 5) ? t->item(r - 1, 5)->text().toStdString() : std::string());
            v.Field("ICICODCOM").SetValue(Valore("CODCOM" + s));
            v.Field("ICIEXRURA").SetValue("N");
            if (v.Reposition(false) == 0 && v.Field("ICIMETSTAMPA").SetValue(nuovo) && v.Save(1) == 0) {
                grigliaRec_->Field("ORIGINAL" + s).SetRawValue(nuovo);
                ++scritti;
            }
        }
        if (chiesto) progress_->setValue(r);
    }
    progress_->hide();
    if (scritti == 0) {
        suite::MostraMessaggio("Non è stato variato nessun elemento, quindi non è stata eseguita alcuna operazione.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, TitoloVEICI);
        return;
    }
    suite::MostraMessaggio("Operazione eseguita correttamente. Modificati  " + std::to_string(scritti) +
                               "  elementi del quadro Gestione Versamenti ICI.",
                           suite::Pulsanti::OK, suite::Icona::Informazione, TitoloVEICI);
    close();
}

void frmRd4VEICIpatcher::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        close();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() && focusWidget() != ok_) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmRd4VEICIpatcher::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Registra();  // Form_Activate
    if (Comparsa()) {
        auto f = Comparsa();
        QMetaObject::invokeMethod(this, [this, f] { f(*this); }, Qt::QueuedConnection);
    }
}

void frmRd4VEICIpatcher::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }

void frmRd4VEICIpatcher::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!griglia_ || isMinimized()) return;
    const int libera = height() - fraButtons_->height() - fraEnabled_->height();
    const int necessaria = AltezzaNecessaria();
    int alta = griglia_->height();
    if (alta >= necessaria && alta <= libera)
        alta = necessaria;
    else if (libera > 0)
        alta = libera;
    griglia_->setGeometry(0, fraEnabled_->height(), width(), alta);
    fraEnabled_->resize(width(), fraEnabled_->height());
    fraButtons_->setGeometry(0, alta + fraEnabled_->height(), width(), fraButtons_->height());
    annulla_->move(width() - annulla_->width() - 4, annulla_->y());
    ok_->move(annulla_->x() - ok_->width() - 8, ok_->y());
    progress_->resize(std::max(10, ok_->x() - 12), progress_->height());
}

}  // namespace lavori
