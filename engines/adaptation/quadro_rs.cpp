// Step 19: quadro RS (archive "qs"): the records of subtype "C" carried from last year on the
// quadro's template (in a simulation and a resume the prospects record is carried by the RS
// engine instead), then the ZFU records, the sections D and E and the ACE records.
#include <cstring>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "engines/adaptation/rs.h"
#include "engines/sections/kelrd4man03.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

constexpr const char* TestoModello = "loadrecord RS";
constexpr const char* TestoScrittura = "Scrittura Quadro RS1II";
constexpr char SottotipoRS = 'C';
// The computation of the RS engine that carries the declarant's prospects record.
constexpr int CalcoloRiportoRS = 1005;

namespace rsc {
inline constexpr int Chiave = 22;
inline constexpr int PrimoStato = 22;
inline constexpr int SecondoStato = 23;
inline constexpr int Stato24 = 24;
inline constexpr int Quadro = 26;         // 2: the quadro the record refers to
inline constexpr int Dati = 28;           // 56 carried (16 and 40)
inline constexpr int Testo1 = 28;         // 16
inline constexpr int Testo2 = 44;         // 40
inline constexpr int Byte169 = 169;
inline constexpr int Importo120 = 120;    // both from S 155
inline constexpr int Importo127 = 127;
inline constexpr int Importo134 = 134;
inline constexpr int Importo141 = 141;
inline constexpr int Importo148 = 148;
inline constexpr int Residuo = 155;       // 127 + 134 - 141 - 148
}  // namespace rsc

// The residue 155 = 127 + 134 - 141 - 148.
void sbCalcolaResiduoRS(char* t) {
    char v[7];
    piu_dec(t + rsc::Importo127, t + rsc::Importo134, v);
    meno_dec(v, t + rsc::Importo141, v);
    meno_dec(v, t + rsc::Importo148, v);
    std::memcpy(t + rsc::Residuo, v, 7);
}

bool DaRiportare(const char* s) {
    return contalettere(s + rsc::Testo1, 16) > 0 || contalettere(s + rsc::Testo2, 40) > 0 ||
           TestCampo(s, rsc::Residuo, 7, 5) != 0;
}

void Costruisci(char* t, const char* s, const char* modelloRS) {
    std::memcpy(t, modelloRS, LunghezzaQuadro);
    std::memcpy(t, s, rsc::Chiave);
    passo::Stato(t, rsc::PrimoStato, rsc::SecondoStato);
    t[rsc::Stato24] = 'N';
    if (std::memcmp(s + rsc::Quadro, "CM", 2) == 0)
        std::memcpy(t + rsc::Quadro, "LM", 2);
    else
        std::memcpy(t + rsc::Quadro, s + rsc::Quadro, 2);
    passo::Copia(t, s, rsc::Dati, 56);
    t[rsc::Byte169] = s[rsc::Byte169];
    passo::MuoviImporto(t, rsc::Importo120, s, rsc::Residuo);
    passo::MuoviImporto(t, rsc::Importo127, s, rsc::Residuo);
    sbCalcolaResiduoRS(t);
}

// The prospects record carried by the RS engine: 1 when it failed.
int RiportoMotoreRS() {
    char r[LunghezzaQuadro];
    std::memset(r, ' ', sizeof r);
    const std::string codice = passo::CodiceOppureVuoto();
    std::memcpy(r + CodiceFiscale, codice.data(), LunghezzaCodice);
    r[rsc::SecondoStato] = Ctx().flagRichiesta;
    man03::WsbSettaAmbienteRd4Man03();
    return man03::FnEseguiCalcoli_W32Man03(r, CalcoloRiportoRS) == 1 ? 1 : 0;
}

int RiportaRecordRS(int origine, int destinazione) {
    static char modelloRS[LunghezzaQuadro];
    if (!passo::Modello(modello::RS, 0, modelloRS, LunghezzaQuadro, TestoModello)) return -1;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'A', SottotipoRS);
    for (int rc = isamrg(origine, s, 0); rc == 0; rc = isamrn(origine, s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != SottotipoRS || fnVerificaDichiaranteAnnoPrec(s) == -1 || !DaRiportare(s)) continue;
        sbMostraDichiarante(s);
        Costruisci(t, s, modelloRS);
        passo::Scrivi(destinazione, t, true, TestoScrittura);
    }
    return 0;
}

}  // namespace

int fnAdeguaQuadroRS(const char*) {
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(rs::Archivio), rs::Archivio, origine, destinazione)) return 0;
    const bool simulazione = passo::InSimulazione();
    int esito = 0;
    if (simulazione || passo::InRipresa()) {
        // The engine writes the record itself: what this step wrote so far is committed first.
        destinazione.Chiudi(TestoScrittura);
        esito = RiportoMotoreRS();
        destinazione = passo::ApriCorrente(rs::Archivio);
        if (!destinazione.Aperto()) return esito;
    } else if (RiportaRecordRS(origine.Handle(), destinazione.Handle()) != 0) {
        destinazione.Chiudi(TestoScrittura);  // what was written stays
        return -1;
    }
    if (!simulazione && rs::fnAdeguaQuadroZFU(origine.Handle(), destinazione.Handle()) != 0) esito = 1;
    if (rs::fnAdeguaSezioneRS(origine.Handle(), destinazione.Handle(), 'D') != 0) esito = 1;
    if (rs::fnAdeguaSezioneRS(origine.Handle(), destinazione.Handle(), 'E') != 0) esito = 1;
    if (destinazione.Chiudi(TestoScrittura) != 0) esito = 1;
    origine.Chiudi();
    if (rs::fnAdeguaQuadroACE() != 0) esito = 1;
    return esito;
}

}  // namespace adeg
