// Writes of a record held in a string: a record shorter than the archive's is refused before any
// byte past its end is read, and the archive stays as it was.
#include "isam_fixture.h"

namespace {

using ScritturaStringa = RadiceTemporanea;

TEST_F(ScritturaStringa, ARecordShorterThanTheArchiveIsRefusedAndNothingChanges) {
    int h = Nuovo();
    const std::string intero = Rec("RSSMRA80A01H501U", 1);
    ASSERT_EQ(isamwa(h, intero), 0);
    // The key lies within the short record; the stored image would still be read past its end.
    const std::string corto = Rec("RSSMRA80A01H501U", 1, 'P', 0, "", "ALTRO").substr(0, kLun - 1);
    const struct Caso {
        const char* nome;
        int (*scrivi)(int, const std::string&);
    } casi[] = {{"isamwa", isamwa}, {"isamrw", isamrw}, {"isamdr", isamdr}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.scrivi(h, corto), -1);
        EXPECT_EQ(get_iserrno(), isam::ArgomentoErrato);
    }
    std::string b(kLun, ' ');
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    EXPECT_EQ(b, intero);
    EXPECT_EQ(isamrn(h, b.data(), 0), -1);
    // A record of the archive's length (or longer: the rest is not stored) is written.
    EXPECT_EQ(isamrw(h, Rec("RSSMRA80A01H501U", 1, 'P', 0, "", "NUOVO") + "oltre"), 0);
    ASSERT_EQ(isamrf(h, b.data(), 0), 0);
    EXPECT_EQ(b, Rec("RSSMRA80A01H501U", 1, 'P', 0, "", "NUOVO"));
    isamcl(h);
}

}  // namespace
