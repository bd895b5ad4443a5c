/*
 * Runs one carry-over for the open declarant: it needs a bound return, registers a context, asks
 * for confirmation and passes the declarant's tax code to the suite's routine. The constructor
 * binds by-name calls to ShowClasse and ExecuteClasse, so a caller by link gets a refusal, while a
 * direct C++ call to Show does the work.
 */
#include "services/jobs/cgestriportcif.h"

#include <vector>

#include "outside/KelRd4Mul03W32/kelrd4mul03.h"

namespace lavori {

void CGestRiportCif::Show(std::int16_t&, Variante&) {
    if (!PassoDichiarazionePresente()) return;
    try {
        PassoContesto();
        const std::string domanda =
            "Il presente lavoro riporta, per ciascuno dei collaboratori dell'impresa familiare o coniugale "
            "presenti nel quadro CIF, le ritenute eventualmente riattribuite alla società o associazione "
            "indicate nel quadro RN.. L'importazione può essere ripetuta più volte, tenendo presente che i "
            "dati precedentemente importati dal programma verranno sovrascritti a meno che il valore non sia "
            "stato variato manualmente. Si vuole continuare?";
        if (fnMostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Nessuna, "Attenzione!!", 1) ==
            suite::vbYes) {
            const std::string cf = dichiarazione_->Dichiarante().CodiceFiscale();
            // The routine takes a writable character pointer, hence the copy with a closing zero.
            // The length passed leaves that zero out: a code of 16 characters fills 17 bytes and
            // is announced as 16.
            std::vector<char> b(cf.begin(), cf.end());
            b.push_back('\0');
            kelrd4mul03::WRipresaCollaboratori(b.data(), static_cast<int32_t>(cf.size()));
        }
    } catch (...) {
        // an error ends the run without a message; the context goes below
    }
    // dropped without closing it first, as this job always did: the registration ends with it
    contesto_.reset();
}

CGestRiportCif::CGestRiportCif() {
    RegistraShowExecutePropri([this](std::int16_t& Mode, Variante& Param) { ShowClasse(Mode, Param); },
                              [this](const std::string& sAction) { return ExecuteClasse(sAction); });
}

void CGestRiportCif::ShowClasse(std::int16_t&, Variante&) { RifiutaBylink(); }

}  // namespace lavori
