// Step 18: quadro RL (other income): the records of "qi1" carried from last year and, for each
// declarant, the three prospect records of "ql" set up anew; in a resume both archives take the
// declarant's records back from the simulation. Outside a resume the step needs the second layout
// set ("rd4adeg2"), where the RL layouts are.
#include <algorithm>
#include <cstring>
#include <string>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/campi/rl.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

namespace rl = quadri::rl;
namespace rl_b = quadri::rl_b;
namespace sezione = quadri::rl1;  // every section record lays them on the same offsets

using passo::Campo;

constexpr const char* ArchivioRL = "qi1";
constexpr const char* ArchivioProspetti = "ql";
constexpr int LunghezzaRL = 256;
constexpr const char* TestoLayout = "loadrecord RL";
constexpr const char* TestoScrittura = "Scrittura Quadro RL";

constexpr Campo Riportati[] = {{CodiceFiscale, LunghezzaCodice}, {rl::Numero, 2}, {rl::Modulo, 2},
                               {rl::Importo, passo::LunghezzaImporto}, {rl::Descrizione, 30}};

// The three prospect records of each declarant.
struct Prospetto {
    int layout;
    const char* testoLayout;
    char sottotipo;
    int stato;      // "N"
    bool byte20;    // 20 "S"
    const char* testoScrittura;
};
constexpr Prospetto Prospetti[] = {
    {layout::RL2, "loadrecord RL2", '3', sezione::RLFLAG0485, true, "Scrittura Quadro RL2"},
    {layout::RL4, "loadrecord RL4", '1', sezione::RLFLAG0485, false, "Scrittura Quadro RL4"},
    {layout::RL5, "loadrecord RL5", '2', sezione::RLFLAG0478, false, "Scrittura Quadro RL5"},
};

// The resume's prospects: subtype, the byte set to "N" and the write text.
struct ProspettoRipreso {
    char sottotipo;
    int stato;
    const char* testoScrittura;
};
constexpr ProspettoRipreso ProspettiRipresi[] = {
    {'1', sezione::RLFLAG0487, "Scrittura Quadro RL2"},
    {'2', sezione::RLFLAG0490, "Scrittura Quadro RL4"},
    {'3', sezione::RLFLAG0487, "Scrittura Quadro RL5"},
};
constexpr char PrimoTipoRL = 'A';
constexpr char UltimoTipoRL = 'I';

bool ScriviProspetti(int h, const char* s) {
    char t[LunghezzaQuadro];
    for (const Prospetto& p : Prospetti) {
        if (!passo::Layout(p.layout, p.testoLayout)) return false;
        passo::Pulisci(t, LunghezzaQuadro);
        t[TipoRecord] = 'A';
        std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
        t[Sottotipo] = p.sottotipo;
        std::memcpy(t + NumeroModulo, s + rl::Modulo, 2);
        t[sezione::RLFLAG0486] = 'N';
        t[sezione::RLFLAG0487] = 'N';
        t[p.stato] = 'N';
        if (p.byte20) t[sezione::RLFLAG0020] = 'S';
        passo::Scrivi(h, t, true, p.testoScrittura);
    }
    return true;
}

// Deletes the declarant's records of the archive that begin with type and subtype (or type
// alone), then copies the simulation's; `modifica` sets the resumed record's flags. False when a
// write failed.
template <typename F>
bool Riprendi(int origine, int destinazione, char tipo, char sottotipo, int copiati, const char* testo, F&& modifica) {
    const int lunghezza = isam::LunghezzaRecord(destinazione);
    std::string r(static_cast<size_t>(std::max(lunghezza, isam::LunghezzaRecord(origine))), ' ');
    const int prefisso = sottotipo ? Sottotipo + 1 : 1 + LunghezzaCodice;
    passo::ChiaveIniziale(r.data(), tipo, sottotipo ? sottotipo : '\0', static_cast<int>(r.size()));
    if (!sottotipo) stint(0, r.data() + rl::Numero);
    std::string chiave = r;
    passo::CancellaIntervallo(destinazione, r.data(), prefisso);
    bool ok = true;
    std::string t(r.size(), ' ');
    r = chiave;
    for (int rc = isamrg(origine, r.data(), 0); rc == 0; rc = isamrn(origine, r.data(), 0)) {
        if (r.compare(0, static_cast<size_t>(prefisso), chiave, 0, static_cast<size_t>(prefisso)) != 0) break;
        t.assign(t.size(), ' ');
        std::memcpy(t.data(), r.data(), static_cast<size_t>(copiati));
        modifica(t.data());
        if (!passo::Scrivi(destinazione, t.data(), true, testo)) ok = false;
    }
    return ok;
}

int fnRipresaSimulazioneRL() {
    passo::Archivio origineProspetti = passo::ApriOrigine(ArchivioProspetti);
    passo::Archivio origineRL = passo::ApriOrigine(ArchivioRL);
    passo::Archivio prospetti = passo::ApriCorrente(ArchivioProspetti);
    passo::Archivio destinazioneRL = passo::ApriCorrente(ArchivioRL);
    bool ok = true;
    if (origineProspetti.Aperto() && prospetti.Aperto()) {
        for (const ProspettoRipreso& p : ProspettiRipresi)
            ok = Riprendi(origineProspetti.Handle(), prospetti.Handle(), 'A', p.sottotipo, LunghezzaQuadro,
                          p.testoScrittura, [&](char* t) { t[p.stato] = 'N'; }) && ok;
    }
    if (origineRL.Aperto() && destinazioneRL.Aperto()) {
        for (char tipo = PrimoTipoRL; tipo <= UltimoTipoRL; ++tipo) {
            char testo[48];
            std::snprintf(testo, sizeof testo, "Scrittura quadro RL - Prosp %c", tipo);
            ok = Riprendi(origineRL.Handle(), destinazioneRL.Handle(), tipo, '\0', LunghezzaRL, testo,
                          [&](char* t) {
                              if (tipo == 'B') t[quadri::rl::Casella] = 'N';
                          }) && ok;
        }
    }
    if (prospetti.Chiudi("Scrittura Quadro RL2") != 0 || destinazioneRL.Chiudi(TestoScrittura) != 0) ok = false;
    return ok ? 0 : 1;
}

}  // namespace

int fnAdeguaQuadroRL(const char*) {
    if (passo::InRipresa()) return fnRipresaSimulazioneRL();
    passo::Archivio origine(passo::NomePrecedente(ArchivioRL), "r");
    if (!origine.Aperto()) return 0;
    passo::Archivio prospetti = passo::ApriCorrente(ArchivioProspetti);
    passo::Archivio destinazione = passo::ApriCorrente(ArchivioRL);
    if (!prospetti.Aperto() || !destinazione.Aperto()) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    std::string ultimo;
    passo::ChiaveIniziale(s, 'A', '\0', LunghezzaRL);
    stint(0, s + rl::Numero);
    auto fine = [&](int esito) {
        destinazione.Chiudi(TestoScrittura);
        prospetti.Chiudi("Scrittura Quadro RL2");
        return esito;
    };
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (!passo::Ammesso(s)) continue;
        sbMostraDichiarante(s);
        if (!passo::Layout(layout::RL, TestoLayout)) return fine(-1);
        passo::Pulisci(t, LunghezzaRL);
        t[TipoRecord] = 'A';
        passo::Copia(t, s, Riportati);
        passo::Stato(t, rl::PrimoStato, rl::SecondoStato);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura);
        const std::string codice(s + CodiceFiscale, LunghezzaCodice);
        if (codice != ultimo) {
            ultimo = codice;
            if (!ScriviProspetti(prospetti.Handle(), s)) return fine(-1);
        }
    }
    const int a = destinazione.Chiudi(TestoScrittura);
    const int b = prospetti.Chiudi("Scrittura Quadro RL2");
    return a != 0 || b != 0 ? -1 : 0;
}

}  // namespace adeg
