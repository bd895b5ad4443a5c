// The reads the gathering leaves out because the archive is known to hold none of the
// declarant's records.
#include "rn_fixture.h"

namespace {

const char* kAltro = "BNCLRA82C45F205Z";   // a declarant with a record in every archive below
const char* kSenza = "VRDGPP70A01F205X";   // one with none anywhere

// An archive's keys tell that it holds none of a declarant's records; a read is left out on that
// only where every index of the archive leads with the declarant's 17 bytes, since a read on
// another index may bring up records that do not begin with them.
TEST_F(RadiceRN, UnaLetturaSiTralasciaSoloDoveOgniIndiceIniziaConLaChiave) {
    const SegmentoChiave tipo{0, 1, 0}, cf{1, 16, 0}, sezione{17, 1, 0}, altrove{40, 4, 0};
    struct Caso {
        const char* nome;
        std::vector<IndiceIsam> indici;
        const char* dichiarante;
        bool vuoto;
    };
    const Caso casi[] = {
        {"/usr/diz4/tvuoto1", {IndiceIsam{{tipo, cf, sezione}, false}}, kSenza, true},
        {"/usr/diz4/tvuoto2", {IndiceIsam{{tipo, cf, sezione}, false}, IndiceIsam{{altrove}, true}}, kSenza, false},
        {"/usr/diz4/tvuoto3", {IndiceIsam{{tipo, cf, sezione}, false}}, kAltro, false},
    };
    for (const Caso& c : casi) {
        ASSERT_EQ(isam::Crea(*suite::RisolviArchivio(c.nome, suite::ModoNome::Semplice),
                             DefinizioneArchivio{256, c.indici}),
                  0)
            << c.nome;
        const int h = isamoo(c.nome, "u", "m");
        ASSERT_GE(h, 0) << c.nome;
        std::string r(256, ' ');
        r[0] = 'A';
        r.replace(1, 16, kAltro);
        ASSERT_EQ(isamwa(h, r.data()), 0) << c.nome;
        const std::string chiave = std::string("A") + c.dichiarante;
        {
            isam::Letture gruppo;
            // The archive's keys are summed up after a few asks in one state of it.
            for (int i = 0; i < 12; ++i) isam::ForseHaRecord(h, chiave);
            rn::DimenticaVuoti();
            EXPECT_EQ(rn::NotoVuoto(h, chiave.c_str()), c.vuoto) << c.nome;
        }
        isamcl(h);
    }
}

}  // namespace
