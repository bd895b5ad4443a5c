// The fields the RN gathering reads from the other quadri stand where their descriptors lay them:
// a constant that drifts reads a neighbour's bytes.
#include <gtest/gtest.h>

#include "engines/sections/tests/campi_descrittore.h"
#include "engines/totals/campi_ce.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_lc.h"
#include "engines/totals/campi_qs1.h"
#include "engines/totals/campi_ra.h"
#include "engines/totals/campi_rb.h"
#include "engines/totals/campi_rm.h"
#include "engines/totals/campi_rq.h"
#include "engines/totals/campi_rt.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_tr.h"
#include "engines/totals/campi_trasparenza.h"

namespace {

TEST(CampiQuadriRN, Ce6) {
    using namespace rn::ce6;
    campi_descrittore::ControllaNominati("rd4quace", 2, {
        {CE0067, "CE0067", 7},
    });
}

TEST(CampiQuadriRN, Ce) {
    using namespace rn::ce;
    campi_descrittore::ControllaNominati("rd4quace", 0, {
        {CE0053, "CE0053", 7},
        {CE0188, "CE0188", 1},
    });
}

TEST(CampiQuadriRN, Ce5) {
    using namespace rn::ce5;
    campi_descrittore::ControllaNominati("rd4quace", 1, {
        {CE0165, "CE0165", 7},
    });
}

TEST(CampiQuadriRN, Lc) {
    using namespace rn::lc;
    campi_descrittore::ControllaNominati("rd4qualc", 0, {
        {LCRIGA, "LCRIGA", 2},
        {LC0050, "LC0050", 7},
        {LC0057, "LC0057", 7},
    });
}

TEST(CampiQuadriRN, Qs1) {
    using namespace rn::qs1;
    campi_descrittore::ControllaNominati("rd4qs102", 1, {
        {ACE0017, "ACE0017", 2},
        {ACE0019, "ACE0019", 2},
        {ACE0021, "ACE0021", 2},
        {ACE0093, "ACE0093", 7},
        {ACE0100, "ACE0100", 7},
        {ACE0107, "ACE0107", 7},
        {ACE0121, "ACE0121", 7},
        {ACE0163, "ACE0163", 7},
    });
}

TEST(CampiQuadriRN, Ra) {
    using namespace rn::ra;
    campi_descrittore::ControllaNominati("rd4quara", 1, {
        {QUNUQUA, "QUNUQUA", 2},
        {RAIMP0065, "RAIMP0065", 11},
        {RAIMP0076, "RAIMP0076", 11},
        {RAIMP0175, "RAIMP0175", 11},
        {RAIMP0186, "RAIMP0186", 11},
        {RAIMP0230, "RAIMP0230", 11},
    });
}

TEST(CampiQuadriRN, Rb) {
    using namespace rn::rb;
    campi_descrittore::ControllaNominati("rd4quarb", 1, {
        {QUNUQUA, "QUNUQUA", 2},
        {RBIMP0021, "RBIMP0021", 7},
        {RBIMP0209, "RBIMP0209", 7},
        {RBIMP0220, "RBIMP0220", 7},
        {RBIMP0450, "RBIMP0450", 7},
        {RBIMP0461, "RBIMP0461", 7},
        {RBIMP0672, "RBIMP0672", 7},
    });
}

TEST(CampiQuadriRN, Rm7) {
    using namespace rn::rm7;
    campi_descrittore::ControllaNominati("rd4quarm", 1, {
        {RMIMP1491, "RMIMP1491", 7},
    });
}

TEST(CampiQuadriRN, Rm) {
    using namespace rn::rm;
    campi_descrittore::ControllaNominati("rd4quarm", 0, {
        {RMIMP0046, "RMIMP0046", 7},
        {RMIMP0060, "RMIMP0060", 7},
        {RMIMP0377, "RMIMP0377", 7},
        {RMIMP0405, "RMIMP0405", 7},
    });
}

TEST(CampiQuadriRN, Rq) {
    using namespace rn::rq;
    campi_descrittore::ControllaNominati("rd4quarq", 0, {
        {QRQ03, "QRQ03", 7},
        {QRQ04, "QRQ04", 7},
    });
}

TEST(CampiQuadriRN, Rt) {
    using namespace rn::rt;
    campi_descrittore::ControllaNominati("rd4quart", 0, {
        {QT0376, "QT0376", 7},
        {QT0827, "QT0827", 7},
    });
}

TEST(CampiQuadriRN, Cr2) {
    using namespace rn::cr2;
    campi_descrittore::ControllaNominati("rd4quacr", 2, {
        {rn::cr2::Tipo, "CR2TIPO", 1},
        {rn::cr2::Rata, "CR2RATA", 7},
        {QCR2RESPRECDIC, "QCR2RESPRECDIC", 7},
    });
}

TEST(CampiQuadriRN, Cr3) {
    using namespace rn::cr3;
    campi_descrittore::ControllaNominati("rd4quacr", 3, {
        {QCR3CREDITO, "QCR3CREDITO", 7},
        {QCR3TOTALE, "QCR3TOTALE", 7},
        {QCRRESPRECDICIN, "QCRRESPRECDICIN", 7},
        {CR3F24IMP2055, "CR3F24IMP2055", 7},
        {CR3F24IMP2062, "CR3F24IMP2062", 7},
        {CR3IMP2069, "CR3IMP2069", 7},
        {CR3IMP2076, "CR3IMP2076", 7},
    });
}

TEST(CampiQuadriRN, Cr4) {
    using namespace rn::cr4;
    campi_descrittore::ControllaNominati("rd4quacr", 4, {
        {QCR6CREDITOANNO, "QCR6CREDITOANNO", 7},
        {QCR6COMPF24, "QCR6COMPF24", 7},
        {CR4RESIDUO, "CR4RESIDUO", 7},
        {CR4COMPF24, "CR4COMPF24", 7},
        {CR4F24IMP2060, "CR4F24IMP2060", 7},
    });
}

TEST(CampiQuadriRN, Cr5) {
    using namespace rn::cr5;
    campi_descrittore::ControllaNominati("rd4quacr", 5, {
        {rn::cr5::CodiceCredito, "QCR8CODICE", 2},
        {QCR8DICUIF24, "QCR8DICUIF24", 7},
        {QCR8CREDITSPETT, "QCR8CREDITSPETT", 7},
        {CR5IMP0044, "CR5IMP0044", 7},
        {QCR8RESIDUOAP1, "QCR8RESIDUOAP1", 7},
        {CR5IMP0072, "CR5IMP0072", 7},
    });
}

}  // namespace
