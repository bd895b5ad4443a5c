/*
 * Hands a finished report file to the preview object when one can be created, and to the text
 * window otherwise. MostraReport stays silent about an absent file and only returns false; the
 * message for that case is a separate call.
 */
#include "services/jobs/mostra_report.h"

#include <filesystem>

#include "com/oggetto.h"
#include "com/registro.h"
#include "services/kelmessaggi.h"
#include "services/messaggi.h"
#include "services/wizard/procedure_servizio.h"

namespace lavori {

namespace {

std::string Pulito(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    // A string of blanks alone ends here as empty, which MostraReport then treats as no file.
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

bool MostraReport(const std::string& percorso, const std::string& nome) {
    const std::string file = Pulito(percorso);
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the path can't be queried; a
    // directory is refused too.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return false;
    if (auto anteprima = suite::ProvaCreaOggetto(ClasseAnteprima)) {
        CallByName(anteprima, "Show", Oggetto::TipoChiamata::Metodo,
                   {Variante(file), Variante(wizard::fnHwndPrincipale()), Variante(nome), Variante(1)});
        return true;
    }
    WKelPrintTextFile(ModoMostraTesto, 0, file.c_str());
    return true;
}

void SegnalaReportMancante(const std::string& percorso, const std::string& titolo) {
    suite::MostraMessaggio("L'elaborazione non ha prodotto il report " + Pulito(percorso) + ".", suite::Pulsanti::OK,
                           suite::Icona::Esclamazione, titolo);
}

}  // namespace lavori
