// The amounts and switches the expenses library names by their place in quadro E's main record:
// written into the field of the layout at that place, of the layout as loaded now (a descriptor
// changed on disk between two runs is read with its own fields). And an amount copied into the
// fields of a record one after the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errore.h"
#include "import/oneri_interno.h"
#include "import/routine_interno.h"
#include "import/tests/cfnz730_fixture.h"

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";

}  // namespace

class OneriPrincipaleProva : public Cfnz730Prova {
protected:
    std::shared_ptr<Record> CaniGuida(double rata) {
        auto p = Nuovo(36);
        p->Field("REDTR").SetValue("E");
        p->Field("REDCOFI").SetValue(kCf);
        p->Field("REDTRSEZ").SetValue("T");
        p->Field("REDNUQUA").SetValue(1);
        p->Field("REDCODIC").SetValue(42);
        p->Field("RED_RATA1").SetValue(rata);
        return p;
    }
};

TEST_F(OneriPrincipaleProva, AnAmountByPlaceGoesToTheFirstFieldThereOfTheLayoutLoaded) {
    classe->CaniGuida730(*CaniGuida(1000.0));
    auto m = PrincipaleDi(kCf);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Field("RPI0075").Numero(), 1000);

    // The same set without one of the fields before the guide dogs' amount (place 75): the
    // fields after it stand one further up in the layout's list.
    auto pds = SetSenzaCampo("RPI0066");
    ASSERT_TRUE(pds);
    ModContr::Stato().DescrittoriCaricati = {nullptr, pds};

    classe->CaniGuida730(*CaniGuida(400.0));
    m = PrincipaleDi(kCf);
    ASSERT_TRUE(m);
    ASSERT_FALSE(m->Fields().Trova("RPI0066"));
    EXPECT_EQ(m->Field("RPI0075").Numero(), 400);
    EXPECT_EQ(m->Field("REDCHKCANIGUIDA").Testo(), "S");
    EXPECT_EQ(m->Field("REDCMBCANIGUIDA").Testo(), "");
}

// A field the routines keep by name is the one the name lookup gives, whatever record comes: the
// main record and a prospect in turn, a set loaded again with a field less (the fields after it
// one place up), a field added in code to one record only, and names that are not there.
TEST_F(OneriPrincipaleProva, AFieldKeptByNameIsTheOneTheNameFinds) {
    const char* const nomi[] = {"REDTR", "RPI0075", "redchkcaniguida", "RPI0066", "AGGIUNTO", "NESSUNO"};
    std::vector<ModImpTeOneri::CampoNoto> noti(std::begin(nomi), std::end(nomi));
    auto verifica = [&](Record& r, const char* quale) {
        for (size_t i = 0; i < noti.size(); ++i) {
            SCOPED_TRACE(std::string(quale) + " " + nomi[i]);
            if (::Field* atteso = r.Fields().Trova(nomi[i]))
                EXPECT_EQ(&noti[i](r), atteso);
            else
                EXPECT_THROW(noti[i](r), Errore);
        }
    };
    auto conAggiunto = [&](int layout) {
        auto r = Nuovo(layout);
        r->Fields().Add("AGGIUNTO", 0, static_cast<int>(r->buffer().size()), 3, 0, 0);
        return r;
    };
    for (int giro = 0; giro < 2; ++giro) {
        verifica(*Nuovo(10), "main");
        verifica(*Nuovo(36), "prospect");
        verifica(*conAggiunto(10), "main with an added field");
        verifica(*Nuovo(10), "main again");
        verifica(*conAggiunto(36), "prospect with an added field");
        if (giro == 0) {
            auto pds = SetSenzaCampo("RPI0066");
            ASSERT_TRUE(pds);
            ModContr::Stato().DescrittoriCaricati = {nullptr, pds};
        }
    }
    Record senzaTracciato;
    senzaTracciato.Fields().Add("AGGIUNTO", 0, 0, 3, 0, 0);
    verifica(senzaTracciato, "no layout");
}

// An amount copied into several fields one after the other writes each of them as the copies one
// by one would, whatever the fields: of the same measures, of other decimals, too narrow for it
// (the copy refused, the field left as it was), or laid over the source.
TEST(CopiaDopo, EachFieldAsTheCopiesOneByOne) {
    struct Campo {
        int inizio, lunghezza, cifre, decimali;
        double prima;
    };
    struct Caso {
        const char* nome;
        std::vector<Campo> campi;  // the first is the source
    };
    const Caso casi[] = {
        {"same measures", {{0, 7, 13, 2, 1234.56}, {7, 7, 13, 2, 1.0}, {14, 7, 13, 2, 2.0}, {21, 7, 13, 2, 3.0}}},
        {"other decimals between", {{0, 7, 13, 2, 1234.56}, {7, 7, 13, 2, 1.0}, {14, 7, 13, 0, 2.0}, {21, 7, 13, 2, 3.0}}},
        {"too narrow, then the same", {{0, 7, 13, 2, 123456.78}, {7, 2, 3, 0, 5.0}, {14, 2, 3, 0, 7.0}, {21, 7, 13, 2, 3.0}}},
        {"the first over the source", {{0, 7, 13, 2, 1234.56}, {3, 7, 13, 2, 1.0}, {14, 7, 13, 2, 2.0}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto fai = [&c]() {
            auto r = std::make_unique<Record>();
            for (size_t i = 0; i < c.campi.size(); ++i) {
                const Campo& f = c.campi[i];
                r->Fields().Add("C" + std::to_string(i), TipoImporto, f.inizio, f.lunghezza, f.cifre, f.decimali);
            }
            // set in reverse, so that a field laid over the source leaves the source whole
            for (size_t i = c.campi.size(); i-- > 0;) r->Fields().Item(static_cast<int>(i)).SetValue(c.campi[i].prima);
            return r;
        };
        auto atteso = fai(), dato = fai();
        for (int i = 1; i < atteso->Fields().Count(); ++i)
            importazione::CopiaValoreCampo(atteso->Fields().Item(0), atteso->Fields().Item(i));
        const ::Field* prima = nullptr;
        for (int i = 1; i < dato->Fields().Count(); ++i)
            prima = ModImpTeOneri::CopiaDopo(dato->Fields().Item(0), dato->Fields().Item(i), prima);
        EXPECT_EQ(dato->buffer(), atteso->buffer());
    }
}
