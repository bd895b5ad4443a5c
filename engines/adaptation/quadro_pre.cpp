// Step 2: the PRE record of the choices archive "qvc" carried from last year; the caller's option
// string tells whether the choices themselves are carried too.
#include <cstring>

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

namespace pre {
inline constexpr int DataInizio = 47;  // date
inline constexpr int DataFine = 170;   // date
inline constexpr int Codice = 637;     // 3
inline constexpr int SenzaCodice = 613;
}  // namespace pre

constexpr Campo SempreRiportati[] = {{1, 16}, {17, 2}, {66, 1}, {67, 1}, {68, 1}, {107, 1}, {113, 2}, {47, 4}, {170, 4}};
constexpr int Impostati[][2] = {{19, 'N'}, {20, 'N'}, {76, 'X'}, {79, 'X'}, {84, ' '}};
constexpr Campo Scelte[] = {
    {69, 1},   {70, 1},   {71, 1},   {72, 1},   {73, 1},   {74, 1},   {75, 1},   {81, 1},   {84, 1},
    {85, 1},   {188, 1},  {189, 16}, {434, 1},  {435, 1},  {436, 1},  {437, 1},  {448, 16}, {464, 16},
    {480, 16}, {496, 1},  {497, 1},  {498, 1},  {499, 1},  {500, 1},  {504, 16}, {515, 1},  {596, 1},
    {597, 1},  {598, 1},  {612, 1},  {613, 1},  {614, 1},  {618, 16}, {637, 3},
};
// Codes of 637 that are not carried into the new year.
constexpr const char* CodiciNonRiportati[] = {"S49", "C35", "C51", "E32", "Z28"};

bool CodiceNonRiportato(const char* codice) {
    for (const char* c : CodiciNonRiportati)
        if (std::memcmp(codice, c, 3) == 0) return true;
    return false;
}

void fnCopiaCampoPRE(char* t, const char* s, int offset, int lunghezza) {
    if (offset == pre::Codice && CodiceNonRiportato(s + offset)) return;
    passo::Copia(t, s, offset, lunghezza);
}

}  // namespace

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
        for (const auto& v : Impostati) t[v[0]] = static_cast<char>(v[1]);
        if (conScelte)
            for (const Campo& f : Scelte) fnCopiaCampoPRE(t, s, f.offset, f.lunghezza);
        if (contalettere(t + pre::Codice, 3) == 0) t[pre::SenzaCodice] = 'X';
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
