#include "telematico.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/resolver.h"
#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "generiche.h"
#include "impostazioni.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

constexpr int Tw = 15;
QRect R(int x, int y, int w, int h) { return QRect(x / Tw, y / Tw, w / Tw, h / Tw); }

const QColor kSfondo(255, 251, 188);
const QColor kTestata(255, 236, 166);
constexpr const char* kNessunOra = "--.--.--";

std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// A name taken from the archive or from a zip must stay a plain name: no folder separator, no
// drive, no "..", so that the paths built from it stay inside the sending folder.
bool NomeSemplice(const std::string& n) {
    if (n.empty() || n == "." || n.find("..") != std::string::npos) return false;
    return n.find_first_of("/\\:") == std::string::npos;
}

bool EsisteFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool CartellaConFile(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) return false;
    for (const auto& e : fs::directory_iterator(p, ec))
        if (e.is_regular_file(ec)) return true;
    return false;
}

}  // namespace

std::vector<std::string> frmTelematico::VociZip(const std::string& percorso) {
    // The suite's zip class lists the entries with their folders; nothing is extracted. Without
    // the class the zip gives no names.
    std::vector<std::string> voci;
    try {
        auto zip = suite::ProvaCreaOggetto("KelRd3Ser03lib.cUnzip");
        if (!zip) return voci;
        CallByName(zip, "ZipFile", Oggetto::TipoChiamata::Scrivi, {Variante(percorso)});
        CallByName(zip, "UseFolderNames", Oggetto::TipoChiamata::Scrivi, {Variante(true)});
        CallByName(zip, "Directory", Oggetto::TipoChiamata::Metodo, {});
        const std::int32_t n = CallByName(zip, "FileCount", Oggetto::TipoChiamata::Leggi, {}).Long();
        for (std::int32_t i = 1; i <= n; ++i)
            voci.push_back(CallByName(zip, "FileName", Oggetto::TipoChiamata::Metodo, {Variante(i)}).Testo());
    } catch (const std::exception&) {
        voci.clear();
    }
    return voci;
}

frmTelematico::frmTelematico(frmMdiDravonWindows* frame) : QDialog(frame), frame_(frame) {
    setObjectName("frmTelematico");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Gestione Telematico"));
    setFixedSize(8835 / Tw, 4020 / Tw);
    tab_ = new QTabWidget(this);
    tab_->setObjectName("SSTab1");
    tab_->setGeometry(R(30, 0, 8805, 3675));
    QFont f("MS Sans Serif");
    f.setPointSizeF(8.25);
    for (int i = 0; i < 3; ++i) {
        auto* pagina = new QWidget;
        auto* g = new QTableWidget(0, 7, pagina);
        g->setObjectName(QStringLiteral("KelGrid1_%1").arg(i));
        g->setGeometry(R(30, 150, 8670, 3090));
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setFocusPolicy(Qt::NoFocus);
        g->verticalHeader()->hide();
        g->horizontalHeader()->setSectionsMovable(false);
        g->horizontalHeader()->setHighlightSections(false);
        g->setFont(f);
        g->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #c0c0c0; }"));
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, i](int riga, int) { KelGrid1_DblClick(i, riga + 1); });
        griglie_[static_cast<std::size_t>(i)] = g;
        tab_->addTab(pagina, QString());
    }
    Command1 = new QPushButton(QStringLiteral("&Chiudi"), this);
    Command1->setGeometry(R(7380, 3690, 1455, 315));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    Label1 = new QLabel(QStringLiteral("Doppio Click: Visualizzazione File Telematico"), this);
    Label1->setGeometry(R(60, 3720, 3885, 225));
    QFont a("Arial");
    a.setPointSizeF(8.25);
    a.setBold(true);
    Label1->setFont(a);
    // The caption keeps its place and takes the width its font needs.
    Label1->adjustSize();
}

frmTelematico::~frmTelematico() = default;

void frmTelematico::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmTelematico::Mostra() {
    if (Form_Load()) exec();
}

bool frmTelematico::Form_Load() {
    setWindowIcon(fnIconaApplicazione());
    ::Dichiarazione* d = frame_ ? frame_->Dichiarazione : nullptr;
    cf_ = d ? Rifila(d->Dichiarante().CodiceFiscale()) : std::string();
    ordine_.clear();
    ultimoAnno_ = 0;
    tab_->setTabVisible(1, false);
    tab_->setTabVisible(2, false);
    const int procedura = frame_ && frame_->m_ClMdi ? frame_->m_ClMdi->Procedura : 0;
    const int studio = fnAnnoStudio(d);
    const bool enteE = d && fnSoggettoTipoE(d);
    // 2. The years the other procedures take from their own return records are not readable in
    // this program, which runs the individual return: those procedures use the study year.
    auto imposta = [&](int tab, const char* titolo, const char* prefisso, const char* fornitura) {
        tab_->setTabText(tab, QString::fromUtf8(titolo));
        prefisso_ = prefisso;
        fornitura_ = fornitura;
    };
    switch (procedura) {
        case 1: primoAnno_ = studio; imposta(0, "Dichiarazione Annuale IVA", "IV", "IVA"); break;
        case 4:
        case 8: primoAnno_ = studio; imposta(0, "Diduzud Aderere Rudazuv", "PF", "RPF"); break;
        case 5: primoAnno_ = studio; imposta(0, "Redditi Società di Persone", "SP", "RSP"); break;
        case 6:
            primoAnno_ = studio;
            if (enteE)
                imposta(0, "Redditi Enti Non Commerciali", "EN", "RNC");
            else
                imposta(0, "Redditi Società di Capitali", "SC", "RSC");
            break;
        case 7: primoAnno_ = studio; ordine_ = "O"; imposta(0, "Modello 770", "77", "770"); break;
        case 9: primoAnno_ = studio; imposta(0, "Modello 730", "73", "730"); break;
        case 16: primoAnno_ = 2012; imposta(0, "Istanza di rimborso Irap", "RI", "IRI"); break;
        case 19: primoAnno_ = studio; imposta(0, "Comunicazione Unica", "CU", "CUR"); break;
        case 23: primoAnno_ = 2018; ultimoAnno_ = 2022; imposta(0, "Delega Fatturazione Elettronica", "FE", "DFE"); break;
        default: return false;
    }
    sbImpostaGrigliaTelematico(0);
    sbCaricaFileTelematici(0);
    if (procedura == 1 || procedura == 5 || procedura == 6) {
        tab_->setTabVisible(1, true);
        if (procedura == 1)
            imposta(1, "Dichiarazione Art.74 bis", "DF", "IVB");
        else
            imposta(1, "IRAP    ", "IR", "IRA");
        sbImpostaGrigliaTelematico(1);
        sbCaricaFileTelematici(1);
    }
    bool rettificativo = false;
    if (procedura == 9 && d)
        if (auto* p = d->Procedure("730_DICH"))
            if (auto r = p->RecordProcedura()) rettificativo = r->Field("D3RETTIFICATIVA").RawValue() != " ";
    if ((procedura == 6 && !enteE) || (procedura == 9 && rettificativo)) {
        tab_->setTabVisible(2, true);
        if (procedura == 6)
            imposta(2, "Consolidato Nazionale e Mondiale", "CO", "CNM");
        else
            imposta(2, "Modello 730 Rettificato", "73", "73C");
        sbImpostaGrigliaTelematico(2);
        sbCaricaFileTelematici(2);
    }
    tab_->setCurrentIndex(0);
    return true;
}

void frmTelematico::sbImpostaGrigliaTelematico(int tab) {
    QTableWidget* g = griglie_[static_cast<std::size_t>(tab)];
    QPalette p = g->palette();
    p.setColor(QPalette::Base, kSfondo);
    g->setPalette(p);
    g->clearContents();
    g->setRowCount(0);
    g->setUpdatesEnabled(false);
    const double w = std::round((8670.0 - 400.0) / Tw);
    const bool cu = prefisso_ == "CU";
    g->setHorizontalHeaderLabels({QStringLiteral("Nome del file"), QStringLiteral("Data"), QStringLiteral("Ora"),
                                  QStringLiteral("Tipo"),
                                  cu ? QStringLiteral("Annullamento/Sostitutiva")
                                     : prefisso_ == "DF" ? QStringLiteral("Correttiva")
                                                         : QStringLiteral("Integrativa/Correttiva"),
                                  QString(), QString()});
    const double quote[] = {0.24, 0.18, 0.18, 0.18, 0.24};
    for (int c = 0; c < 5; ++c) g->setColumnWidth(c, static_cast<int>(std::lround(w * quote[c])));
    g->setColumnWidth(5, 100);
    g->setColumnHidden(3, prefisso_ == "FE" || prefisso_ == "CU" || prefisso_ == "RI");
    g->setColumnHidden(4, prefisso_ == "FE" || prefisso_ == "RI");
    g->setColumnHidden(6, true);  // the file's folder
    g->setUpdatesEnabled(true);
}

void frmTelematico::sbCaricaFileTelematici(int tab) {
    QTableWidget* g = griglie_[static_cast<std::size_t>(tab)];
    g->setUpdatesEnabled(false);
    struct Riaccendi {
        QTableWidget* g;
        ~Riaccendi() { g->setUpdatesEnabled(true); }
    } riaccendi{g};
    Pds set;
    if (!set.Load("unisttel") || set.ApriArchivio(0) < 0) return;
    auto r = set.Record(0);
    const int procedura = frame_ && frame_->m_ClMdi ? frame_->m_ClMdi->Procedura : 0;
    ::Dichiarazione* d = frame_ ? frame_->Dichiarazione : nullptr;
    const bool enteE = d && fnSoggettoTipoE(d);
    ChildApp app;
    const std::string radice = app.PathDati();
    if (ultimoAnno_ == 0) ultimoAnno_ = primoAnno_;
    fs::path cartella;  // the current group's folder; empty: the records add no row
    std::string visibile;
    long ultimoIntermediario = 0;
    for (int anno = primoAnno_; anno <= ultimoAnno_; ++anno) {
        std::string ultimaCartella;
        r->Clear();
        r->Field("STTELTIPOREC").SetValue("A");
        r->Field("STTELCODFIS").SetValue(cf_);
        r->Field("STTELANNOCONT").SetValue(anno);
        r->Field("STTELTRMOD").SetValue(prefisso_);
        r->Field("STTELORDSEM").SetValue(ordine_);
        if (r->Requery() != 0) continue;
        while (!r->Eof()) {
            if (r->Field("STTELTIPOREC").Testo() != "A" || Rifila(r->Field("STTELCODFIS").Testo()) != cf_ ||
                r->Field("STTELANNOCONT").Intero() != anno || r->Field("STTELTRMOD").Testo() != prefisso_)
                break;
            if (r->Field("STTELORDSEM").Testo() == ordine_) {
                // Group change.
                const std::string nomeCartella = Rifila(r->Field("STTELCARTELLA").Testo());
                const long intermediario = static_cast<long>(r->Field("STTELCODINTERM").Intero());
                if (nomeCartella != ultimaCartella || intermediario != ultimoIntermediario) {
                    ultimaCartella = nomeCartella;
                    ultimoIntermediario = intermediario;
                    cartella.clear();
                    // A folder name that is not a plain name would lead out of the TELE folder.
                    if (NomeSemplice(nomeCartella)) {
                        const int annoCartella = procedura == 23 ? anno : anno + 1;
                        std::string relativo = "TELE/" + nomeCartella + "/" + std::to_string(annoCartella);
                        std::string mostrato = radice + "\\TELE\\" + nomeCartella + "\\" + std::to_string(annoCartella);
                        if (!fornitura_.empty()) {
                            relativo += "/" + fornitura_;
                            mostrato += "\\" + fornitura_;
                        }
                        relativo += "/INVIO";
                        mostrato += "\\INVIO\\";
                        std::string m = QString::fromStdString(mostrato).toUpper().toStdString();
                        for (std::size_t p; (p = m.find("\\\\")) != std::string::npos;) m.erase(p, 1);
                        auto trovata = suite::RisolviPercorso(QString::fromStdString(relativo).toUpper().toStdString());
                        if (trovata && CartellaConFile(*trovata)) {
                            cartella = *trovata;
                            visibile = m;
                            sbAggiungiTestataIntermediario(tab, intermediario, r->Field("STTELDENOMINT").Testo(),
                                                           r->Field("STTELNOMEINT").Testo(), visibile);
                        }
                    }
                }
                if (!cartella.empty()) {
                    const std::string t = r->Field("STTELTIPO").Testo();
                    const std::string tipo = t == "P" ? "Presentazione" : t == "R" ? "Rinvio" : "";
                    const std::string k = r->Field("STTELDICHINT").Testo();
                    std::string correzione;
                    if (prefisso_ == "DF")
                        correzione = k == "C" ? "Si" : "No";
                    else if (prefisso_ == "CU")
                        correzione = k == "1" ? "Ordinaria" : k == "2" ? "Annul/Sost" : "";
                    else
                        correzione = k == "I" ? "Integrativa" : k == "C" ? "Correttiva" : "";
                    std::string nome = Rifila(r->Field("STTELFILEINVIO").Testo());
                    if (!NomeSemplice(nome)) nome.clear();
                    if (!nome.empty() && prefisso_ == "IR") {
                        nome += ".xml";
                        const char* inizio = procedura == 5 ? "IR5" : procedura == 6 && enteE ? "IRB" : procedura == 6 ? "IR6" : nullptr;
                        if (!inizio || nome.rfind(inizio, 0) != 0) nome.clear();
                    } else if (!nome.empty() && prefisso_ == "73") {
                        nome += ".xml";
                        if (!EsisteFile(cartella / nome) && EsisteFile(cartella / (nome + ".zip"))) {
                            const auto voci = VociZip((cartella / (nome + ".zip")).string());
                            // An entry with a folder or ".." in its name is not taken.
                            if (voci.size() == 1 && NomeSemplice(voci[0])) nome = voci[0];
                        }
                        if (fornitura_ == "730" && nome.rfind("73C", 0) == 0) nome.clear();
                        if (fornitura_ == "73C" && nome.rfind("73C", 0) != 0) nome.clear();
                    }
                    if (!nome.empty()) {
                        std::string ora = kNessunOra;
                        const fs::path file = cartella / nome;
                        if (EsisteFile(file))
                            ora = QFileInfo(QString::fromStdString(file.string())).lastModified().toString("hh:mm:ss").toStdString();
                        const std::string dt = r->Field("STTELDATAINVIO").Testo();
                        const std::string data =
                            dt.size() == 8 ? dt.substr(6, 2) + "/" + dt.substr(4, 2) + "/" + dt.substr(0, 4) : std::string();
                        fnAggiungiRigaFile(tab, nome, data, ora, tipo, correzione, cartella.string() + "/");
                    }
                }
            }
            if (r->MoveNext() != 0) break;
        }
    }
}

int frmTelematico::fnAggiungiRigaFile(int tab, const std::string& nome, const std::string& data, const std::string& ora,
                                      const std::string& tipo, const std::string& correzione, const std::string& cartella) {
    QTableWidget* g = griglie_[static_cast<std::size_t>(tab)];
    const int riga = g->rowCount();
    g->insertRow(riga);
    const std::string testi[] = {nome, data, ora, tipo, correzione, std::string(), cartella};
    for (int c = 0; c < 7; ++c) {
        auto* it = new QTableWidgetItem(QString::fromStdString(testi[c]));
        it->setBackground(kSfondo);
        if (c >= 1 && c <= 4) it->setTextAlignment(Qt::AlignCenter);
        g->setItem(riga, c, it);
    }
    Riga rr;
    rr.file = nome;
    rr.data = data;
    rr.ora = ora;
    rr.tipo = tipo;
    rr.correzione = correzione;
    rr.cartella = cartella;
    righe_[static_cast<std::size_t>(tab)].push_back(rr);
    return riga + 1;
}

void frmTelematico::sbAggiungiTestataIntermediario(int tab, long codice, const std::string& cognome,
                                                   const std::string& nome, const std::string& cartella) {
    QTableWidget* g = griglie_[static_cast<std::size_t>(tab)];
    char c[16];
    std::snprintf(c, sizeof c, "%04ld", codice);
    const QString intero = QString::fromStdString(Rifila(cognome) + " " + Rifila(nome)).left(40);
    const std::string testi[2] = {std::string(" Intermediario: ") + c + " - " + intero.toStdString(),
                                  " Percorso nome file: " + cartella};
    for (int i = 0; i < 2; ++i) {
        const int riga = g->rowCount();
        g->insertRow(riga);
        auto* it = new QTableWidgetItem(QString::fromStdString(testi[i]));
        QFont f("Arial");
        f.setBold(i == 0);
        it->setFont(f);
        it->setBackground(kTestata);
        it->setForeground(Qt::black);
        g->setItem(riga, 0, it);
        // One text across the shown columns; the hidden folder cell stays empty.
        g->setSpan(riga, 0, 1, 6);
        g->setRowHeight(riga, 13);
        Riga rr;
        rr.testata = true;
        rr.testo = testi[i];
        righe_[static_cast<std::size_t>(tab)].push_back(rr);
    }
}

void frmTelematico::KelGrid1_DblClick(int tab, int riga) {
    const auto& righe = righe_[static_cast<std::size_t>(tab)];
    if (riga < 1 || riga > static_cast<int>(righe.size())) return;
    const Riga& r = righe[static_cast<std::size_t>(riga - 1)];
    // A heading row has neither name nor folder.
    if (r.file.empty() && r.cartella.empty()) return;
    const std::string percorso = r.cartella + r.file;
    const fs::path programmi = fs::path(frame_ ? frame_->sPathProgramma : std::string()) / "bin";
    const int procedura = frame_ && frame_->m_ClMdi ? frame_->m_ClMdi->Procedura : 0;
    auto manca = [](const char* testo) {
        suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
    };
    QString minuscolo = QString::fromStdString(r.file).toLower();
    if (minuscolo.contains("xml")) {
        const fs::path prog = programmi / "KelOmbrixematico.exe";
        std::string codice;
        if (::Dichiarazione* d = frame_ ? frame_->Dichiarazione : nullptr)
            if (auto u = d->RecordUnica()) {
                try {
                    codice = Rifila(u->Field("AUCOFISST").Testo());
                } catch (const std::exception&) {
                    // a register without that field: the declarant's own code
                }
            }
        if (codice.empty()) codice = cf_;
        if (!EsisteFile(prog)) {
            manca("Il programma KelOmbrixematico.exe non è installato nel PC.");
            return;
        }
        AvviaProgrammaEsterno(QString::fromStdString(prog.string()),
                              {QStringLiteral("VISUALIZZATELEMATICO"), QString::fromStdString(percorso),
                               QString::fromStdString(codice)});
        return;
    }
    if (r.ora == kNessunOra || percorso.empty()) return;
    const fs::path prog = programmi / "KelRedtelem2.exe";
    if (!EsisteFile(prog)) {
        manca("Il programma KelTelem.exe non è installato nel PC.");
        return;
    }
    QStringList argomenti;
    if (procedura == 19) argomenti << QStringLiteral("-T") << QStringLiteral("CUR");
    argomenti << QStringLiteral("-P") << QString::fromStdString(percorso);
    AvviaProgrammaEsterno(QString::fromStdString(prog.string()), argomenti);
}
