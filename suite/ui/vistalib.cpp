#include "vistalib.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

#include "base/cp1252.h"
#include "base/testo.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace {

using testo::Maiuscolo;

// A state of the quadri's coding: a code of digits only (the two-letter codes of imported files
// are left out of the lists).
bool CodiceStatoNumerico(const std::string& linea) {
    const std::string codice = linea.substr(0, std::min<std::size_t>(4, linea.size()));
    const auto fine = codice.find_last_not_of(' ');
    if (fine == std::string::npos) return false;
    for (std::size_t i = 0; i <= fine; ++i)
        if (codice[i] < '0' || codice[i] > '9') return false;
    return true;
}

std::vector<ColonnaVista> ColonneDichiaranti() {
    return {{17, 2, QStringLiteral("Codice"), 1}, {1, 16, QStringLiteral("Codice fiscale")},
            {19, 40, QStringLiteral("Cognome")}, {59, 25, QStringLiteral("Nome")}};
}

const std::vector<DefinizioneVista>& Viste() {
    static const std::vector<DefinizioneVista> v{
        {"uniuniv1", "/usr/base/unica", 0, 1,
         {{3, 16, QStringLiteral("Codice fiscale")}, {19, 40, QStringLiteral("Cognome o ragione sociale")}, {59, 25, QStringLiteral("Nome")}},
         QStringLiteral("Anagrafica unica dei soggetti")},
        {"unitesv2", "/usr/base/paesi", 0, 0,
         {{0, 4, QStringLiteral("Codice")}, {4, 40, QStringLiteral("Descrizione")}}, QStringLiteral("Stati esteri"),
         {}, -1, {0, 0}, CodiceStatoNumerico},
        {"unitesv3", "/usr/base/paesi", 0, 0,
         {{0, 4, QStringLiteral("Codice")}, {4, 40, QStringLiteral("Descrizione")}}, QStringLiteral("Paesi esteri"),
         {}, -1, {0, 0}, CodiceStatoNumerico},
        // The same states by name (the 50 characters at 4), ordered in memory: the table's one
        // index is the code, and its index set is shared by every data root already laid.
        {"Unitesv4", "/usr/base/paesi", 0, 0,
         {{0, 4, QStringLiteral("Codice")}, {4, 40, QStringLiteral("Descrizione")}}, QStringLiteral("Stati esteri per descrizione"),
         {}, -1, {4, 50}, CodiceStatoNumerico},
        {"unianav2", "/usr/base/anacom", 0, 0,
         {{0, 16, QStringLiteral("Codice fiscale")}, {16, 60, QStringLiteral("Cognome o denominazione")}, {76, 25, QStringLiteral("Nome")}},
         QStringLiteral("Lista Anagrafica Comune")},
        {"unitcov8", "/usr/base/comuni", 3, 0,
         {{4, 40, QStringLiteral("Comune")}, {44, 2, QStringLiteral("Prov.")}, {46, 5, QStringLiteral("CAP")}},
         QStringLiteral("Codici di avviamento postale")},
        {"unico7v1", "/usr/base/coef07", 0, 0,
         {{0, 6, QStringLiteral("Codice")}, {6, 100, QStringLiteral("Descrizione attività")}}, QStringLiteral("Codici attività")},
        // The ISA activities of one year ("/usr/base/stuatt07" by year and activity): activity,
        // ISA code and the description that the line filler writes at 64.
        {"redsatv3", "/usr/base/stuatt07", 1, 2,
         {{7, 6, QStringLiteral("Attività")}, {2, 5, QStringLiteral("ISA")}, {64, 50, QStringLiteral("Descrizione")}},
         QStringLiteral("Codici Attività/ISA")},
        {"unitctv1", "/usr/base/cotribu", 0, 0,
         {{1, 2, QStringLiteral("Codice tributo"), 1}, {3, 54, QStringLiteral("Descrizione")}},
         QStringLiteral("Codici tributo")},
        {"rd4tabvx", "/usr/diz4/tabrx", 0, 1,
         {{1, 2, QStringLiteral("Codice"), 1}, {3, 60, QStringLiteral("Descrizione")}},
         QStringLiteral("Vista codici rateizzazione")},
        // The 740 declarants ("/usr/diz4/anag4") of the service jobs' selection wizard: by code
        // (index 3), by tax code (1) and by surname (2); the transfer's views are the same lists.
        {"rd4002v2", "/usr/diz4/anag4", 3, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per codice")},
        {"rd4002v0", "/usr/diz4/anag4", 1, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per codice fiscale")},
        {"rd4001v0", "/usr/diz4/anag4", 2, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per cognome")},
        {"rd4scevi", "/usr/diz4/anag4", 2, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per cognome")},
        {"rd4_02v2", "/usr/diz4/anag4", 3, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per codice")},
        {"rd4_02v0", "/usr/diz4/anag4", 1, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per codice fiscale")},
        {"rd4_01v0", "/usr/diz4/anag4", 2, 0, ColonneDichiaranti(), QStringLiteral("Dichiaranti per cognome")},
        // The groups of firms ("/usr/base/grditte"): by code and by name.
        {"unigrdv1", "/usr/base/grditte", 0, 0,
         {{1, 2, QStringLiteral("Gruppo"), 1}, {3, 2, QStringLiteral("Azienda"), 1}, {5, 30, QStringLiteral("Nome del gruppo")}},
         QStringLiteral("Gruppi di aziende")},
        {"unigrdv2", "/usr/base/grditte", 1, 0,
         {{1, 2, QStringLiteral("Gruppo"), 1}, {5, 30, QStringLiteral("Nome del gruppo")}}, QStringLiteral("Gruppi di aziende")},
        {"rd7sosv1", "/usr/red7/sostitut", 0, 19,
         {{19, 16, QStringLiteral("Codice fiscale")}, {39, 40, QStringLiteral("Cognome o denominazione")}, {79, 25, QStringLiteral("Nome")}},
         QStringLiteral("Soggetti estinti")},
        {"RD4QTRV4", "/usr/diz4/qtr", 0, 18,
         {{18, 2, QStringLiteral("N. Elemento"), 1}, {101, 40, QStringLiteral("Codice identificativo")},
          {141, 60, QStringLiteral("Denominazione")}, {64, 3, QStringLiteral("Stato estero")}},
         QStringLiteral("Lista Soggetti"), {}, 18},
        // The tax codes of the credits from integrative returns ("/usr/base/codmon", kind "A" and
        // the code as 4 characters at 1): the F4 look-up of the DI panels.
        {"unimonv3", "/usr/base/codmon", 0, 1,
         {{1, 4, QStringLiteral("Codice tributo")}, {5, 60, QStringLiteral("Descrizione")}}, QStringLiteral("Codici tributo")},
        {"RD5QTRV2", "/usr/red5/qtr", 0, 18,
         {{18, 2, QStringLiteral("N. Elemento"), 1}, {101, 40, QStringLiteral("Codice identificativo")},
          {141, 60, QStringLiteral("Denominazione")}, {64, 3, QStringLiteral("Stato estero")}},
         QStringLiteral("Lista Soggetti"), {}, 18},
        // The TR11 subjects of the company return's quadro TR ("/usr/red6/qtr", section "F" of the
        // buffer's declarant).
        {"RD6QTRV5", "/usr/red6/qtr", 0, 18,
         {{18, 2, QStringLiteral("N. Elemento"), 1}, {86, 40, QStringLiteral("Codice identificativo")},
          {126, 60, QStringLiteral("Denominazione")}, {49, 3, QStringLiteral("Stato estero")}},
         QStringLiteral("Lista Soggetti"), {}, 18},
        // The urban free zones ("/usr/base/tabzfu"): code (a 2-byte integer at 0) and name (40).
        {"redzfuv1", "/usr/base/tabzfu", 0, 0,
         {{0, 2, QStringLiteral("Codice"), 1}, {2, 40, QStringLiteral("Descrizione")}}, QStringLiteral("Codici ZFU")},
        {"rd6trtn2", "/usr/red6/qtn", 1, 0,
         {{1, 16, QStringLiteral("Codice fiscale")}, {2048, 40, QStringLiteral("Denominazione")}},
         QStringLiteral("Lista Società Trasparenti"), {{0, 1}, {17, 1}, {26, 16}}},
        // The participated companies of quadro RS ("\usr\red6\qa1", section "C") of the buffer's
        // declarant that are marked for quadro RH (the byte at 100).
        {"rd6qrshv", "/usr/red6/qa1", 0, 18,
         {{24, 16, QStringLiteral("Codice fiscale")}, {40, 60, QStringLiteral("Denominazione")}},
         QStringLiteral("Società partecipate"), {{100, 1}}, 18},
    };
    return v;
}

QString Testo(const std::string& r, const ColonnaVista& c) {
    if (c.offset + c.lunghezza > static_cast<int>(r.size())) return {};
    if (c.tipo == 1) {
        char testo[16] = {};
        if (cfload(testo, r.data(), c.offset, c.lunghezza, 1, 4, 0) != 0) return {};
        return QString::fromLatin1(testo).trimmed();
    }
    std::string t = r.substr(static_cast<size_t>(c.offset), static_cast<size_t>(c.lunghezza));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return QString::fromStdString(Cp1252ToUtf8(t));
}

// Bytes [da, da + n) of a line, blank-padded when the line is shorter.
std::string Tratto(const std::string& s, int da, int n) {
    std::string t = static_cast<int>(s.size()) > da ? s.substr(static_cast<size_t>(da), static_cast<size_t>(n)) : std::string();
    t.resize(static_cast<size_t>(n), ' ');
    return t;
}

}  // namespace

// A view ordered in memory: every record of the archive on the view's index, stably sorted by the
// view's byte range, from the first whose range is not below the key's.
std::vector<std::string> ListaVista::RigheOrdinate(const DefinizioneVista& v, int h, int lung, const std::string& k,
                                                   size_t lunghezzaBuffer) {
    const auto [da, n] = v.ordineInMemoria;
    std::vector<std::string> tutte;
    std::string r(static_cast<size_t>(lung), ' ');
    for (int esito = isamrf(h, r.data(), 0); esito == 0; esito = isamrn(h, r.data(), 0)) tutte.push_back(r.substr(0, static_cast<size_t>(lung)));
    std::stable_sort(tutte.begin(), tutte.end(),
                     [da, n](const std::string& a, const std::string& b) { return Tratto(a, da, n) < Tratto(b, da, n); });
    const std::string inizio = Tratto(k, da, n);
    std::vector<std::string> righe;
    for (auto& linea : tutte) {
        if (Tratto(linea, da, n) < inizio) continue;
        if (v.ammessa && !v.ammessa(linea)) continue;
        if (static_cast<int>(righe.size()) >= RigheMassime) break;
        if (linea.size() < lunghezzaBuffer) linea.resize(lunghezzaBuffer, ' ');
        if (notifier_) notifier_->OnFillLine(linea);
        righe.push_back(std::move(linea));
    }
    return righe;
}

const DefinizioneVista* TrovaVista(const std::string& nome) {
    const std::string n = Maiuscolo(nome);
    for (const auto& v : Viste())
        if (Maiuscolo(v.nome) == n) return &v;
    return nullptr;
}

std::vector<std::string> ListaVista::Righe(const std::string& nomeVista, const std::string& buffer, std::string& errore) {
    std::vector<std::string> righe;
    const DefinizioneVista* v = TrovaVista(nomeVista);
    if (!v) {
        errore = "Vista non definita: " + nomeVista;
        return righe;
    }
    FileIsam f;
    if (!f.Open(v->archivio, 1, 2)) {
        errore = "Archivio non disponibile: " + v->archivio;
        return righe;
    }
    const int lung = f.LunghezzaRecord();
    std::string k = buffer;
    k.resize(static_cast<size_t>(std::max<int>(lung, static_cast<int>(k.size()))), ' ');
    if (v->interoAzzerato >= 0 && static_cast<int>(k.size()) >= v->interoAzzerato + 2) stint(0, k.data() + v->interoAzzerato);
    isamkey(f.Handle(), v->indice);
    std::string r = k;
    if (v->ordineInMemoria.second > 0) return RigheOrdinate(*v, f.Handle(), lung, k, buffer.size());
    int esito = isamrg(f.Handle(), r.data(), 0);
    while (esito == 0 && static_cast<int>(righe.size()) < RigheMassime) {
        if (v->chiaveComune > 0 && r.compare(0, static_cast<size_t>(v->chiaveComune), k, 0, static_cast<size_t>(v->chiaveComune)) != 0)
            break;
        bool comune = true;
        for (const auto& [da, n] : v->campiComuni)
            if (r.compare(static_cast<size_t>(da), static_cast<size_t>(n), k, static_cast<size_t>(da), static_cast<size_t>(n)) != 0)
                comune = false;
        if (!comune) break;
        if (v->ammessa && !v->ammessa(r)) {
            esito = isamrn(f.Handle(), r.data(), 0);
            continue;
        }
        std::string linea = r.substr(0, static_cast<size_t>(lung));
        // The line is as long as the caller's buffer, so the notifier may write past the record.
        if (linea.size() < buffer.size()) linea.resize(buffer.size(), ' ');
        if (notifier_) notifier_->OnFillLine(linea);
        righe.push_back(std::move(linea));
        esito = isamrn(f.Handle(), r.data(), 0);
    }
    return righe;
}

int ListaVista::Mostra(const std::string& nomeVista, std::string& buffer, const std::string&, int) {
    std::string errore;
    const auto righe = Righe(nomeVista, buffer, errore);
    if (!errore.empty()) {
        MostraMessaggio(errore, Pulsanti::OK, Icona::Esclamazione, "Attenzione");
        return 1;
    }
    const DefinizioneVista* v = TrovaVista(nomeVista);
    QDialog d;
    d.setObjectName(QStringLiteral("ListaVista"));
    d.setWindowTitle(v->titolo);
    d.resize(560, 400);
    auto* l = new QVBoxLayout(&d);
    auto* t = new QTableWidget(static_cast<int>(righe.size()), static_cast<int>(v->colonne.size()), &d);
    t->setObjectName(QStringLiteral("RigheVista"));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    QStringList h;
    for (const auto& c : v->colonne) h << c.intestazione;
    t->setHorizontalHeaderLabels(h);
    for (size_t i = 0; i < righe.size(); ++i)
        for (size_t c = 0; c < v->colonne.size(); ++c)
            t->setItem(static_cast<int>(i), static_cast<int>(c), new QTableWidgetItem(Testo(righe[i], v->colonne[c])));
    if (!righe.empty()) t->selectRow(0);
    l->addWidget(t, 1);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    l->addWidget(bb);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(t, &QTableWidget::cellDoubleClicked, &d, [&d](int, int) { d.accept(); });
    if (d.exec() != QDialog::Accepted || righe.empty() || t->currentRow() < 0) return 1;
    buffer = righe[static_cast<size_t>(t->currentRow())];
    return 0;
}

}  // namespace suite::ui
