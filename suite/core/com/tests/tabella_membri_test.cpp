#include <gtest/gtest.h>

#include <optional>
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
    // names sharing long beginnings, and one longer than a short name
    {"QuadroRS1", TC::Metodo, "rs1.m"},   {"QuadroRS2", TC::Metodo, "rs2.m"}, {"QuadroRS_USC", TC::Metodo, "rsusc.m"},
    {"QuadroRS", TC::Leggi, "rs.l"},      {"sbQuadroRS", TC::Metodo, "sbrs.m"},
    {"QuadroRS_Nome_Lungo_Oltre_Sessantaquattro_Lettere_Per_Il_Confronto_X", TC::Metodo, "lungo.x"},
    {"QuadroRS_Nome_Lungo_Oltre_Sessantaquattro_Lettere_Per_Il_Confronto_Y", TC::Leggi, "lungo.y"},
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
                          "gamma_", "zeta", "ZETA", "eta", "Delta", "", "_", "alfa ", "alf", "gamma_12",
                          "quadrors1", "QUADRORS2", "QuadroRS3", "QuadroRS", "QuadroR", "QuadroRS_", "quadrors_usc",
                          "SBQUADRORS", "sbQuadroRS1", "QuadroRS_Nome_Lungo_Oltre_Sessantaquattro_Lettere_Per_Il_Confronto_X",
                          "quadrors_nome_lungo_oltre_sessantaquattro_lettere_per_il_confronto_y",
                          "QuadroRS_Nome_Lungo_Oltre_Sessantaquattro_Lettere_Per_Il_Confronto_Z",
                          "QuadroRS_Nome_Lungo_Oltre_Sessantaquattro_Lettere_Per_Il_Confronto"};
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

namespace {

TEST(TabellaMembri, TrovaINomiDalleLungheIniziComuni) {
    ConTabella o;
    const std::string lungo = "QuadroRS_Nome_Lungo_Oltre_Sessantaquattro_Lettere_Per_Il_Confronto_";
    const std::pair<std::string, std::string> casi[] = {
        {"quadrors1", "rs1.m"},         {"QUADRORS2", "rs2.m"},         {"QuadroRS_usc", "rsusc.m"},
        {"QuadroRS", "rs.l"},           {"SBQUADRORS", "sbrs.m"},       {lungo + "x", "lungo.x"},
        {lungo + "Y", "lungo.y"},       {"QuadroRS3", "errore 438"},    {"QuadroRS_", "errore 438"},
        {lungo + "Z", "errore 438"},    {lungo, "errore 438"},          {"sbQuadroR", "errore 438"},
    };
    for (const auto& [nome, atteso] : casi) EXPECT_EQ(Esito(o, nome, TC::Metodo), atteso) << nome;
}

}  // namespace

namespace {

// ConTabella whose members the test registers while a kept look-up serves it.
class Mutevole : public ConTabella {
public:
    using Oggetto::RegistraMembro;
};

// An object with no members of its own: it answers those of a table the test owns and changes.
class SoloTabella : public Oggetto {
public:
    explicit SoloTabella(const TabellaMembri& t) { UsaTabella(t); }
};

// What ChiamaSeMembro answers, by name or through a kept look-up.
template <class Chiama>
std::string Risposta(Chiama chiama) {
    Oggetto::Argomenti a{Variante(1)};
    Variante r;
    try {
        return chiama(a, r) ? r.Testo() : "assente";
    } catch (const Errore& e) {
        return "errore " + std::to_string(e.Numero());
    }
}

TEST(TabellaMembri, IlMembroCercatoRispondeComeIlNomeDopoOgniCambioDeiMembri) {
    const std::pair<const char*, TC> membri[] = {
        {"alfa", TC::Metodo},  {"ALFA", TC::Leggi},      {"beta", TC::Scrivi}, {"gamma", TC::Metodo},
        {"Delta", TC::Metodo}, {"quadrors2", TC::Leggi}, {"eta", TC::Scrivi},  {"zeta", TC::Scrivi}};
    // Where a step registers: on one of the objects, on the table the bare object answers, or
    // nowhere; or the bare object and its table are made anew in the same place, the table with
    // fewer members than it had.
    enum class Dove { Niente, Uno, Due, Tabella, Rifatti };
    const std::pair<Dove, Registrazione> passi[] = {
        {Dove::Niente, {}},
        {Dove::Uno, {"Delta", TC::Metodo, "delta.m nuovo"}},
        {Dove::Due, {"gamma", TC::Metodo, "gamma.m nuovo"}},
        {Dove::Tabella, {"ETA", TC::Scrivi, "eta.s tabella"}},
        {Dove::Uno, {"alfa", TC::Leggi, "alfa.l nuovo"}},
        {Dove::Tabella, {"Alfa", TC::Metodo, "alfa.m tabella"}},
        {Dove::Due, {"QuadroRS2", TC::Leggi, "rs2.l nuovo"}},
        {Dove::Rifatti, {}},
        {Dove::Tabella, {"delta", TC::Metodo, "delta.m tabella"}},
        {Dove::Rifatti, {}},
    };
    auto registra = [](Oggetto::TabellaMembri& t, const Registrazione& v) {
        const char* r = v.risposta;
        t.Registra(v.nome, v.tipo, [r](Oggetto&, Oggetto::Argomenti&) { return Variante(std::string(r)); });
    };
    std::optional<Oggetto::TabellaMembri> tabella;
    std::optional<SoloTabella> nudo;
    auto rifai = [&] {
        nudo.reset();
        tabella.emplace();
        for (std::size_t i = 0; i < 6; ++i) registra(*tabella, kDiClasse[i]);
        nudo.emplace(*tabella);
    };
    rifai();
    Mutevole uno, due;
    TuttoProprio tutto;
    // the members kept for each object alone, and kept members that serve every object in turn
    std::vector<Oggetto::MembroCercato> cercati[5];
    for (auto& c : cercati)
        for (const auto& [nome, tipo] : membri) c.emplace_back(nome, tipo);
    for (const auto& [dove, v] : passi) {
        switch (dove) {
            case Dove::Niente: break;
            case Dove::Uno: uno.RegistraMembro(v.nome, v.tipo, Risponde(v.risposta)); break;
            case Dove::Due: due.RegistraMembro(v.nome, v.tipo, Risponde(v.risposta)); break;
            case Dove::Tabella: registra(*tabella, v); break;
            case Dove::Rifatti: rifai(); break;
        }
        Oggetto* oggetti[] = {&uno, &due, &tutto, &*nudo};
        for (std::size_t k = 0; k < std::size(oggetti); ++k) {
            Oggetto& o = *oggetti[k];
            for (std::size_t i = 0; i < std::size(membri); ++i) {
                const auto [nome, tipo] = membri[i];
                SCOPED_TRACE(std::string(nome) + " oggetto " + std::to_string(k) + " dopo " +
                             (v.nome ? v.nome : "nessuna registrazione"));
                const std::string atteso =
                    Risposta([&](auto& a, auto& r) { return o.ChiamaSeMembro(nome, tipo, a, r); });
                for (auto* c : {&cercati[k], &cercati[4]})
                    EXPECT_EQ(Risposta([&](auto& a, auto& r) { return o.ChiamaSeMembro((*c)[i], a, r); }), atteso);
            }
        }
    }
}

}  // namespace
