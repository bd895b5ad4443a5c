// Step 19, the sections D ("Consorzi di imprese") and E ("Ritenute regime di vantaggio") of quadro
// RS: carried for the one declarant on the sections' template.
#include <cstring>
#include <string>

#include "engines/adaptation/campi_rs_sezioni.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/adaptation/rs.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg::rs {
namespace {

constexpr const char* TestoSezioneD = "Consorzi di imprese";
constexpr const char* TestoSezioneE = "Ritenute regime di vantaggio";


// The fields carried: 111/2 and 40/7, for D also 24/16.
void fnCopiaCampiSezioneRS(char* t, const char* s, char lettera) {
    passo::Copia(t, s, sezione::SE0111, 2);
    passo::Copia(t, s, sezione::Importo40, passo::LunghezzaImporto);
    if (lettera == 'D') passo::Copia(t, s, sezione::SE0024, 16);
}

}  // namespace

int fnAdeguaSezioneRS(int origine, int destinazione, char lettera) {
    const std::string testo = lettera == 'D' ? TestoSezioneD : TestoSezioneE;
    static char modelloSezione[LunghezzaQuadro];
    if (!passo::Modello(modello::RSSezioni, 0, modelloSezione, LunghezzaQuadro, ("loadrecord RS - " + testo).c_str()))
        return 1;
    const auto adedich = CodiceAdedich();
    if (!adedich) return 0;  // the sections are carried for the one declarant only
    const std::string& codice = *adedich;
    int esito = 0;
    bool primo = true;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    std::memset(s, ' ', LunghezzaQuadro);
    s[TipoRecord] = 'A';
    std::memcpy(s + CodiceFiscale, codice.data(), LunghezzaCodice);
    s[Sottotipo] = lettera;
    stint(1, s + NumeroModulo);
    const std::string inizio(s, Sottotipo + 1);
    for (int rc = isamrg(origine, s, 0); rc == 0; rc = isamrn(origine, s, 0)) {
        if (std::memcmp(s, inizio.data(), inizio.size()) != 0) break;
        std::memcpy(t, modelloSezione, LunghezzaQuadro);
        std::memcpy(t, s, sezione::Chiave);
        fnCopiaCampiSezioneRS(t, s, lettera);
        if (primo) sbCancellaRecordRS(destinazione, codice.c_str(), lettera, -1, ' ', false);
        primo = false;
        passo::Stato(t, sezione::PrimoStato, sezione::SecondoStato);
        t[sezione::Stato110] = 'S';
        if (!passo::Scrivi(destinazione, t, false, ("Scrittura RS - " + testo).c_str())) esito = 1;
    }
    return esito;
}

}  // namespace adeg::rs
