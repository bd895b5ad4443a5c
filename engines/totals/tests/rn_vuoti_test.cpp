// The reads the gathering leaves out because the archive is known to hold none of the
// declarant's records.
#include "engines/campi/ve.h"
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

// Quadro VE's kinds are asked of the archive at once: group after group (the archive's keys summed
// up meanwhile), a declarant with a record of the first kind, of a middle one, of its own kind
// "l" or of the last one has it added, and one with none has nothing.
TEST_F(RadiceRN, IPagamentiDelQuadroVESiTrovanoQualunqueSiaIlTipo) {
    namespace ve = quadri::ve;
    struct Caso {
        char tipo;  // ' ': no record
        int campo;
        const char* atteso;
    };
    const Caso casi[] = {{' ', 0, "0.00"},          {'L', ve::VE0432, "100.00"}, {'P', ve::VE0432, "100.00"},
                         {'l', ve::VE1013, "100.00"}, {'S', ve::Colonna1, "100.00"}, {' ', 0, "0.00"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.tipo));
        Svuota();
        if (c.tipo != ' ') {
            std::string r(2048, ' ');
            r[0] = c.tipo;
            r.replace(1, 16, kCF);
            Importo(r, c.campo, "100");
            Aggiungi(6, r);
        }
        for (int giro = 0; giro < 12; ++giro) {
            isam::Letture gruppo;
            long codice = 0;
            ASSERT_TRUE(dich_->ApriDichiarante(kCF, codice));
            Calcola();
            EXPECT_EQ(Testo(rn::AQ(), rn::altri::AQIMP0203), c.atteso) << giro;
        }
    }
}

}  // namespace
