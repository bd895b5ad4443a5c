/*
 * Offers the adaptation as a registered class whose Show takes the user through the whole run.
 * Show first turns away the cases in which the run must not start: an open declarant, archives
 * with nothing to do, a refused confirmation, archives in use elsewhere. It then connects the
 * progress window to adeguamento::Adegua, and closes it before gathering the data for the report.
 * Everything happens inside the one call, which returns when the report is closed or as soon as a
 * check stops it.
 */
#include "kelrd4adeglib.h"

#include <QApplication>

#include <string>

#include "base/release.h"
#include "com/registro.h"
#include "corsa_adeguamento.h"
#include "finestra_adeguamento.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/semaforo.h"

namespace kelrd4adeglib {

namespace {

using suite::Icona;
using suite::Pulsanti;

void Avviso(const std::string& testo, Icona icona = Icona::Informazione) {
    suite::MostraMessaggio(testo, Pulsanti::OK, icona, TitoloAdeguamento);
}

std::string Anni() {
    return "Redditi " + std::to_string(rilascio::AnnoImposta) + " -> Redditi PF " +
           std::to_string(rilascio::AnnoDichiarazione);
}

// A declarant open in the frame reads the archives the run replaces.
bool DichiaranteAperto() {
    ::Dichiarazione* d = ::Dichiarazione::Corrente();
    // Either sign is enough: the object says a declarant is open, or it still carries a tax code.
    // With no return object at all, nothing is open.
    return d && (d->DichiaranteAperto() || !d->Dichiarante().CodiceFiscale().empty());
}

// The data root asks for a run; otherwise the user is told why there is none.
bool DaAdeguare() {
    switch (adeguamento::Stato()) {
        case adeguamento::StatoArchivi::NienteDaAdeguare:
            Avviso("Negli archivi Redditi " + std::to_string(rilascio::AnnoImposta) +
                   " non risultano dichiarazioni da adeguare: gli archivi di Redditi PF " +
                   std::to_string(rilascio::AnnoDichiarazione) + " restano come sono.");
            return false;
        case adeguamento::StatoArchivi::GiaAdeguati:
            Avviso("Gli archivi sono già adeguati (" + Anni() + "): l'adeguamento non va ripetuto.");
            return false;
        case adeguamento::StatoArchivi::DaAdeguare: return true;
    }
    // Reached only by a value outside the enumeration, which is treated as nothing to do.
    return false;
}

// The run replaces this year's archives with last year's carried: the declarants already
// entered this year are lost, so the user says Yes first (default No).
bool ConfermaSostituzione() {
    const int n = adeguamento::DichiarantiCorrenti();
    // With nobody entered this year there is nothing to lose, so the question is skipped.
    if (n == 0) return true;
    const std::string anno = std::to_string(rilascio::AnnoDichiarazione);
    const std::string testo = "Negli archivi di Redditi PF " + anno + " sono presenti " + std::to_string(n) +
                              (n == 1 ? " dichiarante" : " dichiaranti") +
                              ": l'adeguamento li sostituisce con quelli riportati da Redditi " +
                              std::to_string(rilascio::AnnoImposta) + " e i dati già inseriti per il " + anno +
                              " andranno persi.\r\nSi vuole procedere con l'adeguamento?";
    return suite::MostraMessaggio(testo, Pulsanti::SiNo, Icona::Esclamazione, TitoloAdeguamento, 1) == suite::vbYes;
}

}  // namespace

cRd4adeg::cRd4adeg() = default;
cRd4adeg::~cRd4adeg() = default;

void cRd4adeg::Show(std::int16_t&, Variante&) {
    if (DichiaranteAperto()) {
        Avviso("Chiudere il dichiarante aperto prima di adeguare gli archivi.", Icona::Esclamazione);
        return;
    }
    if (!DaAdeguare() || !ConfermaSostituzione()) return;
    // Archive-wide work: no other workstation may be working on the archives meanwhile.
    suite::Semaforo semaforo;
    // Asked for after the confirmation, so a question left on the screen does not keep other
    // workstations waiting. A result of 0 or less means it was not obtained, and nothing has been
    // touched yet.
    if (semaforo.Acquisisci(1, suite::SemaforoEsclusivo, 0, 0, 512, 0, 0) <= 0) {
        Avviso("Gli archivi sono in uso su un'altra postazione: l'adeguamento si può eseguire quando nessun'altra "
               "postazione lavora sugli archivi.",
               Icona::Esclamazione);
        return;
    }

    FinestraAdeguamento finestra(QApplication::activeWindow());
    finestra.show();
    // The observer holds pointers and a reference into finestra, which is declared first and so
    // outlives it.
    adeguamento::Osservatore o{.fasi = &finestra.Fasi(),
                               .dichiarante = &finestra.Dichiarante(),
                               .elenco = &finestra.Elenco(),
                               .passo = [&finestra](int i, int totale, const adeguamento::Passo& p) {
                                   finestra.Passo(i, totale, p);
                               }};
    // The empty code selects the whole archive. Adegua calls Stato again, now with the semaphore
    // held, so the run does not rest on the answer obtained before the question.
    const adeguamento::Risultato r = adeguamento::Adegua("", o);
    finestra.Concludi();
    finestra.close();
    // A run that never reached the steps has nothing to report. An interrupted one still gets its
    // report, which names the failed step.
    if (r.esito != adeguamento::Esito::Eseguito && r.esito != adeguamento::Esito::Interrotto) return;

    // The report: last year's declarants opened in the new year, and the library's messages.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Must follow the run, since it reads this year's archive as the run left it. It opens the
    // declarants one after another, hence the wait cursor.
    const auto dichiaranti = adeguamento::Dichiaranti();
    QApplication::restoreOverrideCursor();
    // The false selects the message file of a whole-archive run, matching the empty code given to
    // Adegua.
    RapportoAdeguamento rapporto(r, dichiaranti, finestra.RigheElenco(), adeguamento::MessaggiDellaCorsa(false),
                                 QApplication::activeWindow());
    rapporto.exec();
}

}  // namespace kelrd4adeglib

void RegistraClassi_KelRd4AdegLib() {
    // The factory builds a new object at each call, so no state passes from one use of the class
    // to the next.
    suite::RegistraClasse(kelrd4adeglib::ProgIdAdeguamento,
                          [] { return std::make_shared<kelrd4adeglib::cRd4adeg>(); });
}
