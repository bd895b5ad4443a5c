#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errore.h"
#include "com/oggetto.h"
#include "com/variante.h"

using TC = Oggetto::TipoChiamata;

namespace {

// One registration: the name, the kind and the text its body answers.
struct Registrazione {
    const char* nome;
    TC tipo;
    const char* risposta;
};

// What the class table holds, then what the object adds of its own.
const std::vector<Registrazione> kDiClasse = {
    {"Alfa", TC::Metodo, "alfa.m"},       {"Beta", TC::Leggi, "beta.l"},     {"Beta", TC::Scrivi, "beta.s"},
    {"Gamma_1", TC::Metodo, "gamma_1.m"}, {"gamma", TC::Metodo, "gamma.m"},  {"GAMMA", TC::Leggi, "gamma.l"},
    {"Zeta", TC::Scrivi, "zeta.s"},       {"zeta", TC::Scrivi, "zeta.s2"},
};
const std::vector<Registrazione> kPropri = {
    {"ALFA", TC::Leggi, "alfa.l proprio"},
    {"beta", TC::Metodo, "beta.m proprio"},
    {"Zeta", TC::Scrivi, "zeta.s proprio"},
    {"Eta", TC::Metodo, "eta.m proprio"},
};

Oggetto::Corpo Risponde(const char* r) {
    return [r](Oggetto::Argomenti&) { return Variante(std::string(r)); };
}

// Every member registered on the object itself, in the same order.
class TuttoProprio : public Oggetto {
public:
    TuttoProprio() {
        for (const auto& v : kDiClasse) RegistraMembro(v.nome, v.tipo, Risponde(v.risposta));
        for (const auto& v : kPropri) RegistraMembro(v.nome, v.tipo, Risponde(v.risposta));
    }
};

// The first members from a table of the class, the others its own.
class ConTabella : public Oggetto {
public:
    ConTabella() {
        UsaTabella(Tabella());
        for (const auto& v : kPropri) RegistraMembro(v.nome, v.tipo, Risponde(v.risposta));
    }

private:
    static const TabellaMembri& Tabella() {
        static const TabellaMembri t = [] {
            TabellaMembri t;
            for (const auto& v : kDiClasse) {
                const char* r = v.risposta;
                t.Registra(v.nome, v.tipo, [r](Oggetto&, Argomenti&) { return Variante(std::string(r)); });
            }
            return t;
        }();
        return t;
    }
};

// What a call answers: the body's text, or the error number.
std::string Esito(Oggetto& o, std::string_view nome, TC tipo) {
    Oggetto::Argomenti a{Variante(1)};
    try {
        return o.Chiama(nome, tipo, a).Testo();
    } catch (const Errore& e) {
        return "errore " + std::to_string(e.Numero());
    }
}

TEST(TabellaMembri, RispondeComeIMembriRegistratiSullOggetto) {
    TuttoProprio atteso;
    ConTabella provato;
    const char* nomi[] = {"alfa", "ALFA", "Alfa", "beta", "BETA", "gamma_1", "GAMMA_1", "gamma", "Gamma",
                          "gamma_", "zeta", "ZETA", "eta", "Delta", "", "_", "alfa ", "alf", "gamma_12"};
    for (const char* n : nomi) {
        for (TC t : {TC::Metodo, TC::Leggi, TC::Scrivi}) {
            SCOPED_TRACE(std::string(n) + " " + std::to_string(static_cast<int>(t)));
            EXPECT_EQ(provato.HaMembro(n, t), atteso.HaMembro(n, t));
            EXPECT_EQ(Esito(provato, n, t), Esito(atteso, n, t));
            Oggetto::Argomenti a;
            Variante r("non toccato");
            EXPECT_EQ(provato.ChiamaSeMembro(n, t, a, r), atteso.HaMembro(n, t));
        }
    }
}

}  // namespace
