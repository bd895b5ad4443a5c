// Step 23: quadro RW (foreign assets, archive "qw"): each RW1 record of last year carried under
// the next free module with its notes, and the RW2 record of the declarant set up anew.
#include <cstring>

#include "engines/adaptation/campi_registri.h"
#include "engines/adaptation/campi_rw.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "services/kelrd4rw.h"

namespace adeg {
namespace {

constexpr const char* Archivio = "qw";
constexpr const char* Note = "annot";
constexpr const char* TestoLayout = "loadrecord Quadro RW";
constexpr const char* TestoScrittura1 = "Scrittura Quadro RW1";
constexpr const char* TestoScrittura2 = "Scrittura Quadro RW2";
constexpr const char* TestoNote = "Scrittura Note Quadro RW ";

constexpr passo::Campo Riportati1[] = {
    {rw::SecondoNumero, 2}, {rw::RW0027, 1}, {rw::RW0028, 1},  {rw::RW0029, 2},  {rw::RW0031, 4},
    {rw::Importo35, passo::LunghezzaImporto}, {rw::RW0042, 1}, {rw::RW0143, 16}, {rw::RW0159, 16}};
// RW2: 2-byte integers set to their codes.
struct CodiceRW2 {
    int campo;
    int codice;
};
constexpr CodiceRW2 CodiciRW2[] = {{.campo = rw::Codice379, .codice = 4043}, {.campo = rw::Codice410, .codice = 4043},
                                   {.campo = rw::Codice611, .codice = 4041}, {.campo = rw::Codice642, .codice = 4041}};

constexpr char NotaQuadroRW = 'W';  // the quadro letter of RW's notes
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
        n[nota::Quadro] = NotaQuadroRW;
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
    for (const auto& v : CodiciRW2) stint(v.codice, t + v.campo);
}

}  // namespace

int fnAdeguaQuadroRW(const char*) {
    if (!passo::Layout(layout::RW, TestoLayout)) return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomePrecedente(Archivio), Archivio, origine, destinazione)) return 0;
    passo::Archivio noteOrigine(passo::NomePrecedente(Note), "r");
    passo::Archivio noteDestinazione = passo::ApriCorrente(Note);
    passo::GiroPrincipali(origine.Handle(), '1', [&](const char* s, char* t) {
        passo::Pulisci(t, LunghezzaQuadro);
        CostruisciRW1(t, s, destinazione.Handle());
        WsbSettaAmbienteRd4Mul02();
        sbCalcoliRW1_W32(t);
        if (!passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura1)) return;
        if (noteOrigine.Aperto() && noteDestinazione.Aperto())
            RiportaNote(noteOrigine.Handle(), noteDestinazione.Handle(), s, t);
        passo::Pulisci(t, LunghezzaQuadro);
        CostruisciRW2(t, s);
        WsbSettaAmbienteRd4Man02();
        WsbIngressoRW2(t, 0);
        passo::Scrivi(destinazione.Handle(), t, true, TestoScrittura2);
    });
    noteDestinazione.Chiudi(TestoNote);
    return destinazione.Chiudi(TestoScrittura1);
}

}  // namespace adeg
