#pragma once
#include <functional>
#include <string>

// The three calls of the suite's accounting service library that give the default currency of an
// accounting firm. The suite is not here: they answer from settable state (a firm read fails,
// so the wizard's default stays euro, until a test sets the firms).
namespace kelsrvcon02w32 {

struct AziendaContabile {
    int annoContabile = 0;           // the firm's accounting year
    int annoContabilePrecedente = 0; // with two accounting years, the previous one
    int annoEuro = 0;                // the year from which it keeps its accounts in euro; 0 none
};

// 0 when the firm was read into the buffer.
int fnLeggeAzienda(std::string& buffer, int codice);
int fnAnnoCont(const std::string& buffer, int precedente);
int fnAnnoEuroUnica(int a, int codice, int b);

// For tests: the firms known.
void ImpostaAzienda(int codice, const AziendaContabile& a);
void DimenticaAziende();

}  // namespace kelsrvcon02w32
