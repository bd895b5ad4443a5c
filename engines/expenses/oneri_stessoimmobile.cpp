// The same-property spending test of a building-works row (kind 'N', section III A): the detractable
// expenses of every row that refers to the same property (the same property order number) are
// summed by ceiling class and held against the class ceilings and, for most works, against the
// 144000 that one property may reach over the classes 2 to 5. The archive is read, never written.
#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"

namespace ONERI_NS {

using namespace calcolo;

namespace {

constexpr int OffAnno = quadri::rp::edilizia::Anno;
constexpr int OffTipologia = quadri::rp::edilizia::Tipologia;
constexpr int OffNumeroImmobile = quadri::rp::edilizia::NumeroImmobile;
constexpr int OffSpesaDetraibile = quadri::rp::edilizia::RPEI0356;
constexpr int PrimoAnnoTestato = 2012;
constexpr int PrimoAnnoSisma = 2020;
constexpr int ClasseSismica = 5;
constexpr int NumeroClassi = 6;
constexpr const char* TettoImmobile = "144000";
const char* const kTettiClasse[NumeroClassi] = {nullptr, "5000", "48000", "50000", "96000", "144000"};

bool Ordinario(int t) { return Tra(t, {0, 5, 6, 7, 10, 11}); }
bool Sismico(const char* r) {
    return ldint(r + OffAnno) >= PrimoAnnoSisma && Ordinario(ldint(r + OffTipologia)) &&
           fnClasseSismicaEdilizia(r, 1) == ClasseSismica;
}

}  // namespace

int fnSommeStessoImmobile(char* rigo, int handle, EsitoStessoImmobile& e) {
    e = EsitoStessoImmobile{};
    for (auto& a : e.classi) cfinit(a, 0, 7, 5);
    cfinit(e.somma, 0, 7, 5);
    cfinit(e.limite, 0, 7, 5);
    if (!rigo) return 0;
    const int anno = ldint(rigo + OffAnno);
    const int immobile = ldint(rigo + OffNumeroImmobile);
    if (anno < PrimoAnnoTestato || immobile <= 0) return 0;
    const int t = ldint(rigo + OffTipologia);
    bool stessaTipologia = false, immobileIntero = true, sisma = false;
    if (t == 12) immobileIntero = false;
    if (t == 16 || t == 17) {
        stessaTipologia = true;
        immobileIntero = false;
    }
    if (Sismico(rigo)) {
        immobileIntero = false;
        sisma = true;
    }
    char limiteRigo[7];
    const int classe = fnClasseLimiteEdilizia(rigo, limiteRigo, 1);
    if (classe <= 0) return 0;
    // 4. The other rows of the property.
    const int proprio = ldint(rigo + OffNumero);
    ScorriTipo(rigo, rigo[OffLettera], handle, [&](char* r) {
        if (ldint(r + OffNumero) == proprio || ldint(r + OffNumeroImmobile) != immobile) return true;
        if (stessaTipologia && ldint(r + OffTipologia) != t) return true;
        if (!Sismico(r) && ldint(r + OffAnno) != anno) return true;
        const int c = fnClasseLimiteEdilizia(r, nullptr, 1);
        if (c >= 0 && c < NumeroClassi) piu_dec(e.classi[c], r + OffSpesaDetraibile, e.classi[c]);
        return true;
    });
    if (classe < NumeroClassi) piu_dec(e.classi[classe], rigo + OffSpesaDetraibile, e.classi[classe]);
    // 6. The row's own class.
    if (Positivo(limiteRigo, 0) && (classe != ClasseSismica || sisma) && Maggiore(e.classi[classe], limiteRigo)) {
        e.esito = sisma ? 4 : 2;
        if (sisma) movebyte(e.limite, limiteRigo, 7);
    }
    // 7. The whole property: the classes 2-4 each within its ceiling, class 5 whole.
    if (immobileIntero) {
        for (int c = 2; c < NumeroClassi; ++c) {
            if (!Positivo(e.classi[c], 0)) continue;
            char parte[7];
            movebyte(parte, e.classi[c], 7);
            if (c < ClasseSismica) Trattieni(parte, 0, DecConst(kTettiClasse[c]));
            piu_dec(e.somma, parte, e.somma);
        }
        movebyte(e.limite, DecConst(TettoImmobile), 7);
        if (Maggiore(e.somma, DecConst(TettoImmobile))) ++e.esito;
    }
    return e.esito;
}

int fnControlloSpeseStessoImmobile(char* rigo, int handle, char* limite) {
    EsitoStessoImmobile e;
    const int esito = fnSommeStessoImmobile(rigo, handle, e);
    if (limite) movebyte(limite, e.limite, 7);
    return esito;
}

}  // namespace ONERI_NS
