// Step 23: quadro RW (foreign assets, archive "qw"): each RW1 record of last year carried under
// the next free module with its notes, and the RW2 record of the declarant set up anew.
#include <cstring>

#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4rw.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "qw";
constexpr const char* Note = "annot";
constexpr const char* TestoLayout = "loadrecord Quadro RW";
constexpr const char* TestoScrittura1 = "Scrittura Quadro RW1";
constexpr const char* TestoScrittura2 = "Scrittura Quadro RW2";
constexpr const char* TestoNote = "Scrittura Note Quadro RW ";

namespace rw {
inline constexpr int SecondoNumero = 20;  // 2-byte integer
inline constexpr int Importo43 = 43;      // from S 50
inline constexpr int Importo50 = 50;
inline constexpr int Giorni = 64;         // 2-byte integer: 365 when last year had days
inline constexpr int Mesi = 73;           // 2-byte integer: 12 when last year had months
inline constexpr int PrimoStato1 = 25;
inline constexpr int SecondoStato1 = 26;
inline constexpr int PrimoStato2 = 23;
inline constexpr int SecondoStato2 = 24;
inline constexpr int Stato225 = 225;
inline constexpr int Stato457 = 457;
}  // namespace rw

constexpr Campo Riportati1[] = {{20, 2}, {27, 1}, {28, 1}, {29, 2}, {31, 4}, {35, 7}, {42, 1}, {143, 16}, {159, 16}};
// RW2: 2-byte integers set to their codes.
constexpr int CodiciRW2[][2] = {{379, 4043}, {410, 4043}, {611, 4041}, {642, 4041}};

// The note record: kind at 19, number at 2036, quadro letter at 2038.
namespace nota {
inline constexpr int Tipo = 19;
inline constexpr int Numero = 2036;
inline constexpr int Quadro = 2038;
inline constexpr char QuadroRW = 'W';
}  // namespace nota
constexpr char TipiNota[] = {'4', '8'};

void CostruisciRW1(char* t, const char* s, int hDestinazione) {
    t[TipoRecord] = 'A';
    std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = '1';
    stint(passo::fnProssimoModulo(t, hDestinazione), t + NumeroModulo);
    passo::Copia(t, s, Riportati1);
    passo::MuoviImporto(t, rw::Importo43, s, rw::Importo50);
    if (ldint(s + rw::Mesi) > 0) stint(12, t + rw::Mesi);
    if (ldint(s + rw::Giorni) > 0) stint(365, t + rw::Giorni);
    passo::Stato(t, rw::PrimoStato1, rw::SecondoStato1);
}

// Last year's notes of kind "4" and then "8" of the module, under the new module.
void RiportaNote(int hOrigine, int hDestinazione, const char* s, const char* t) {
    char n[LunghezzaQuadro];
    for (char tipo : TipiNota) {
        std::memset(n, ' ', sizeof n);
        n[TipoRecord] = 'A';
        std::memcpy(n + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
        n[nota::Tipo] = tipo;
        std::memcpy(n + nota::Numero, s + NumeroModulo, 2);
        n[nota::Quadro] = nota::QuadroRW;
        // The note of kind "8" is looked for only after one of kind "4".
        if (isamrk(hOrigine, n, 0) != 0) return;
        std::memcpy(n + nota::Numero, t + NumeroModulo, 2);
        passo::Scrivi(hDestinazione, n, true, TestoNote);
    }
}

void CostruisciRW2(char* t, const char* s) {
    t[TipoRecord] = 'A';
    std::memcpy(t + CodiceFiscale, s + CodiceFiscale, LunghezzaCodice);
    t[Sottotipo] = '2';
    stint(1, t + NumeroModulo);
    std::memcpy(t + rw::SecondoNumero, s + rw::SecondoNumero, 2);
    passo::Stato(t, rw::PrimoStato2, rw::SecondoStato2);
    t[rw::Stato225] = 'N';
    t[rw::Stato457] = 'N';
    for (const auto& v : CodiciRW2) stint(v[1], t + v[0]);
}

}  // namespace

int fnAdeguaQuadroRW(const char*) {
    if (!passo::Layout(layout::RW, TestoLayout)) return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, destinazione)) return 0;
    passo::Archivio noteOrigine(passo::NomePrecedente(Note), "r");
    passo::Archivio noteDestinazione = passo::ApriCorrente(Note);
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'A', '1');
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'A' || !passo::DelDichiarante(s)) break;
        if (s[Sottotipo] != '1' || !passo::Ammesso(s)) continue;
        sbMostraDichiarante(s);
        passo::Pulisci(t, LunghezzaQuadro);
        CostruisciRW1(t, s, destinazione.Handle());
        WsbSettaAmbienteRd4Mul02();
        sbCalcoliRW1_W32(t);
        if (!passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura1)) continue;
        if (noteOrigine.Aperto() && noteDestinazione.Aperto())
            RiportaNote(noteOrigine.Handle(), noteDestinazione.Handle(), s, t);
        passo::Pulisci(t, LunghezzaQuadro);
        CostruisciRW2(t, s);
        WsbSettaAmbienteRd4Man02();
        WsbIngressoRW2(t, 0);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura2);
    }
    noteDestinazione.Chiudi(TestoNote);
    return destinazione.Chiudi(TestoScrittura1);
}

}  // namespace adeg
