/*
 * Runs a modal search over the anagraphic archive, copies out the chosen record and ties the
 * choice to a lock on it. Mostra builds the dialog and waits in exec until Conferma, Annulla or
 * closing the window ends it. annullato_ carries the outcome from Conferma back to the caller's
 * Cancel.
 */
#include "selettore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/cp1252.h"
#include "kel32/kel32.h"
#include "mreq.h"
#include "services/messaggi.h"

namespace suite::ui {

SelettoreDichiarante::SelettoreDichiarante() = default;
SelettoreDichiarante::~SelettoreDichiarante() = default;

// The empty string is the "not served" answer that Mostra and BloccaDichiarante test for.
std::string SelettoreDichiarante::ArchivioAnagrafico(int procedura) {
    return procedura == 4 || procedura == 8 ? "/usr/diz4/anag4" : std::string();
}

// Forgets the previous choice only; a lock already held stays held.
void SelettoreDichiarante::Inizializza() {
    nuovo_ = ::Dichiarante{};
    anagrafica_.clear();
}

void SelettoreDichiarante::Mostra(bool& Cancel) {
    // Cancelled is the starting value, so the early return, Annulla and Esc need no code of their
    // own. Only a lock granted in Conferma clears it.
    annullato_ = true;
    Cancel = true;
    const std::string archivio = ArchivioAnagrafico(procedura_);
    if (archivio.empty()) {
        MostraMessaggio("Procedura non gestita dal selettore.", Pulsanti::OK, Icona::Esclamazione, "Attenzione");
        return;
    }
    dialogo_ = std::make_unique<QDialog>();
    dialogo_->setWindowTitle(QString::fromStdString(titolo_));
    dialogo_->resize(620, 380);
    auto* v = new QVBoxLayout(dialogo_.get());
    ricerca_ = new MReq(dialogo_.get());
    // The anagraphic archive of the individual return: tax code, surname or company name, code.
    ricerca_->NomeArchivio(archivio);
    ricerca_->AggiungiChiave("Codice", 17, 2, 1, 3, "rd4001v2", 3);
    ricerca_->AggiungiChiave("Ragione sociale", 19, 40, 0, 1, "rd4001v0", 2, false);
    ricerca_->AggiungiChiave("Codice fiscale", 1, 16, 0, 0, "rd4002v0", 1, false);
    ricerca_->AggiungiPrefisso(0, 1, 0, 1, "A");
    ricerca_->AggiungiColonna(1, 16, 0, 16, 0, "Codice fisc");
    ricerca_->AggiungiColonna(19, 40, 0, 40, 0, "Ragione sociale");
    ricerca_->AggiungiColonna(59, 25, 0, 25, 0, "Nome");
    v->addWidget(ricerca_, 1);
    auto* b = new QHBoxLayout;
    auto* cerca = new QPushButton(QStringLiteral("Cerca"), dialogo_.get());
    ok_ = new QPushButton(QStringLiteral("OK"), dialogo_.get());
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), dialogo_.get());
    b->addWidget(cerca);
    b->addStretch(1);
    b->addWidget(ok_);
    b->addWidget(annulla);
    v->addLayout(b);
    ok_->setEnabled(false);
    // State 2 confirms at once, without OK; 1 enables OK, 0 disables it, and other values leave it
    // alone.
    ricerca_->Stato.Collega([this](int s) {
        if (s == 2) {
            Conferma();
            return;
        }
        if (s == 0 || s == 1) {
            ok_->setEnabled(s == 1);
            ok_->setDefault(s == 1);
        }
    });
    QObject::connect(cerca, &QPushButton::clicked, ricerca_, [this] { ricerca_->Cerca(); });
    QObject::connect(ok_, &QPushButton::clicked, ricerca_, [this] { Conferma(); });
    QObject::connect(annulla, &QPushButton::clicked, dialogo_.get(), &QDialog::reject);
    // The declarants are listed at once, from the first.
    ricerca_->Cerca(0, QString());
    ricerca_->Attiva(1);
    dialogo_->exec();
    Cancel = annullato_;
    // These widgets are children of the dialog and die with it; the null pointer makes a later
    // Conferma return at once.
    ricerca_ = nullptr;
    ok_ = nullptr;
    dialogo_.reset();
}

void SelettoreDichiarante::Conferma() {
    if (!ricerca_) return;
    const std::string r = ricerca_->RecordCorrente();
    // The tax code fills bytes 1 to 16 and the code bytes 17 and 18, so 19 bytes are the least
    // needed. A shorter record leaves the dialog open.
    if (r.size() < 19) return;
    ::Dichiarante d;
    std::string cf = r.substr(1, 16);
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    d.CodiceFiscale(cf);
    d.CodiceAzienda(ldint(r.data() + 17));
    if (r.size() >= 166) d.Anno(ldint(r.data() + 164));  // the declarant's return year
    d.Tipo(1);
    // Stored before the lock is tried, so after a refusal they hold the refused declarant: callers
    // must look at Cancel first.
    nuovo_ = d;
    anagrafica_ = r;
    // A declarant that is not locked is not chosen, and the user is told why.
    annullato_ = BloccaDichiarante(d) != 0;
    if (dialogo_) {
        if (annullato_) dialogo_->reject();
        else dialogo_->accept();
    }
    if (annullato_) blocco_.MostraRifiuto();
}

int SelettoreDichiarante::BloccaDichiarante(const ::Dichiarante& d) {
    const std::string archivio = ArchivioAnagrafico(procedura_);
    // The earlier lock goes first, so a refused request leaves no lock at all, not the old one.
    blocco_.Rilascia();
    if (archivio.empty()) return 0;
    const int stato = blocco_.Blocca(archivio, "A" + d.CodiceFiscale().substr(0, 16));
    // Not locked: nothing is kept open.
    if (stato != 0) blocco_.Rilascia();
    return stato;
}

bool SelettoreDichiarante::SbloccaDichiarante() { return blocco_.Rilascia(); }

}  // namespace suite::ui
