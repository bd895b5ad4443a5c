// The amounts and switches the expenses library names by their place in quadro E's main record:
// written into the field of the layout at that place, of the layout as loaded now (a descriptor
// changed on disk between two runs is read with its own fields).
#include <gtest/gtest.h>

#include <string>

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
