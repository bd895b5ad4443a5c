// Step 2: the PRE record of the choices archive "qvc" carried from last year; the caller's option
// string tells whether the choices themselves are carried too.
#include <cstring>

#include "engines/adaptation/campi_pre.h"
#include "engines/adaptation/passo_quadro.h"
#include "engines/adaptation/quadri.h"
#include "isam/isam.h"
#include "kel32/kel32.h"

namespace adeg {
namespace {

using passo::Campo;

constexpr const char* Archivio = "qvc";
constexpr int LunghezzaPRE = 1024;
constexpr const char* TestoLayout = "loadrecord PRE";
constexpr const char* TestoScrittura = "Scrittura Quadro PRE";
// The option that carries the choices: the third character of the option string.
constexpr size_t OpzioneScelte = 2;

constexpr Campo SempreRiportati[] = {
    {CodiceFiscale, 16}, {pre::SegniOmocodice, 2}, {pre::AP0066, 1}, {pre::AP0067, 1}, {pre::AP0068, 1},
    {pre::AP0107, 1}, {pre::AP0113, 2}, {pre::DataInizio, 4}, {pre::DataFine, 4},
};
// One byte to store at a fixed offset, whatever last year's record holds there.
struct Impostato {
    int campo;
    char valore;
};
// AP0084 is also among Scelte: the blank set here stands when the choices are not carried, and is
// replaced by last year's value when they are.
constexpr Impostato Impostati[] = {
    {.campo = pre::AP0019, .valore = 'N'}, {.campo = pre::AP0020, .valore = 'N'}, {.campo = pre::AP0076, .valore = 'X'},
    {.campo = pre::AP0079, .valore = 'X'}, {.campo = pre::AP0084, .valore = ' '},
};
// Copied when the caller asks for the choices. The entry for pre::Codice is the one that
// fnCopiaCampoPRE may hold back.
constexpr Campo Scelte[] = {
    {pre::AP0069, 1}, {pre::AP0070, 1}, {pre::AP0071, 1}, {pre::AP0072, 1}, {pre::AP0073, 1}, {pre::AP0074, 1},
    {pre::AP0075, 1}, {pre::AP0081, 1}, {pre::AP0084, 1}, {pre::AP0085, 1}, {pre::AP0188, 1}, {pre::AP0189, 16},
    {pre::AP0434, 1}, {pre::AP0435, 1}, {pre::AP0436, 1}, {pre::AP0437, 1}, {pre::AP0448, 16}, {pre::AP0464, 16},
    {pre::AP0480, 16}, {pre::AP0496, 1}, {pre::AP0497, 1}, {pre::AP0498, 1}, {pre::AP0499, 1}, {pre::AP0500, 1},
    {pre::AP0504, 16}, {pre::Byte515, 1}, {pre::AP0596, 1}, {pre::AP0597, 1}, {pre::AP0598, 1}, {pre::AP0612, 1},
    {pre::SenzaCodice, 1}, {pre::AP0614, 1}, {pre::AP0618, 16}, {pre::Codice, 3},
};
// Codes of 637 that are not carried into the new year.
constexpr const char* CodiciNonRiportati[] = {"S49", "C35", "C51", "E32", "Z28"};

// Compares exactly three bytes, since the code sits in the record without a terminator.
bool CodiceNonRiportato(const char* codice) {
    for (const char* c : CodiciNonRiportati)
        if (std::memcmp(codice, c, 3) == 0) return true;
    return false;
}

// Copies one field, except a pre::Codice found in CodiciNonRiportati. With "C35" in last year's
// record the field stays cleared in t, and the caller then marks the record as having no code.
void fnCopiaCampoPRE(char* t, const char* s, int offset, int lunghezza) {
    if (offset == pre::Codice && CodiceNonRiportato(s + offset)) return;
    passo::Copia(t, s, offset, lunghezza);
}

}  // namespace

// "001" carries the choices; a null pointer, "00" or "010" does not. Returns -1 if the layout
// fails and 0 if the archives do not open.
int fnAdeguaQuadroPRE(const char* opzioni) {
    // A missing third character reads as "0".
    const bool conScelte = opzioni && std::strlen(opzioni) > OpzioneScelte && opzioni[OpzioneScelte] == '1';
    if (!passo::Layout(layout::PRE, TestoLayout)) return -1;
    passo::Archivio origine, destinazione;
    if (!passo::ApriPasso(passo::NomeOrigine(Archivio), Archivio, origine, destinazione)) return 0;
    Contesto& c = Ctx();
    char* s = c.origine;
    char* t = c.destinazione;
    passo::ChiaveIniziale(s, 'P', '\0', LunghezzaPRE);
    for (int rc = isamrg(origine.Handle(), s, 0); rc == 0; rc = isamrn(origine.Handle(), s, 0)) {
        if (s[TipoRecord] != 'P' || !passo::DelDichiarante(s)) break;
        if (!passo::Ammesso(s)) continue;
        passo::Pulisci(t, LunghezzaPRE);
        t[TipoRecord] = 'P';
        passo::Copia(t, s, SempreRiportati);
        // These values go in before the choices are copied; the other way round, the blank for
        // AP0084 would wipe the choice carried over.
        for (const auto& v : Impostati) t[v.campo] = v.valore;
        if (conScelte)
            for (const Campo& f : Scelte) fnCopiaCampoPRE(t, s, f.offset, f.lunghezza);
        // Tests t and not s, so it covers the three ways of having no code: none last year, one
        // held back by fnCopiaCampoPRE, or choices not carried at all.
        if (contalettere(t + pre::Codice, 3) == 0) t[pre::SenzaCodice] = 'X';
        // A start date is not kept without an end date, and a period that ended by AnnoPrecedente
        // is dropped whole. If AnnoPrecedente were 2023, an end in 2023 would clear both dates and
        // an end in 2024 would keep both. The empty end date is tested first so that getanno is
        // not asked for the year of a missing one.
        if (TestCampo(t, pre::DataFine, 4, 6) == 0) {
            cfinit(t, pre::DataInizio, 4, 6);
        } else if (getanno(t + pre::DataFine) <= AnnoPrecedente) {
            cfinit(t, pre::DataInizio, 4, 6);
            cfinit(t, pre::DataFine, 4, 6);
        }
        passo::Scrivi(destinazione.Handle(), t, false, TestoScrittura);
    }
    return destinazione.Chiudi(TestoScrittura);
}

}  // namespace adeg
