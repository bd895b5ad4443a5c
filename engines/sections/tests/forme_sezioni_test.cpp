// The form descriptions of quadri RQ, RT and RS name fields of their layouts, and each quadro
// opens through the form engine on its own record key.
#include "sezioni_fixture.h"

namespace {

class FormeSezioni : public RadiceSezioni {};

TEST_F(FormeSezioni, LeDescrizioniNominanoCampiDelTracciato) {
    const struct {
        const char* quadro;
        char sezione;
        int lunghezza;
    } forme[] = {{"740_RQ1", '1', 2134}, {"740_RT2", '1', 2048}, {"740_RS1I", 'A', 2145},
                 {"740_RS5", '5', 3221}, {"740_RS10", 'M', 4155}};
    for (const auto& f : forme) {
        SCOPED_TRACE(f.quadro);
        MotoreForm& m = Apri(f.quadro);
        EXPECT_EQ(m.LunghezzaRecord(), f.lunghezza);
        EXPECT_EQ(m.Record()[17], f.sezione);
        EXPECT_GE(CampiDescrizione(m, f.quadro), 10);
        m.Chiudi();
    }
}

}  // namespace
