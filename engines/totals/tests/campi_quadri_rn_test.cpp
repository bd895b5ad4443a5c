// The fields the RN gathering reads from the other quadri stand where their descriptors lay them:
// a constant that drifts reads a neighbour's bytes.
#include <gtest/gtest.h>

#include "engines/sections/tests/campi_descrittore.h"
#include "engines/totals/campi_ce.h"
#include "engines/totals/campi_chiave.h"
#include "engines/totals/campi_di.h"
#include "engines/totals/campi_lc.h"
#include "engines/totals/campi_lm.h"
#include "engines/totals/campi_qs1.h"
#include "engines/totals/campi_ra.h"
#include "engines/totals/campi_rb.h"
#include "engines/totals/campi_rc.h"
#include "engines/totals/campi_rd.h"
#include "engines/totals/campi_re.h"
#include "engines/totals/campi_rf.h"
#include "engines/totals/campi_rg.h"
#include "engines/totals/campi_rh.h"
#include "engines/totals/campi_righe_rp.h"
#include "engines/totals/campi_rl.h"
#include "engines/totals/campi_rm.h"
#include "engines/totals/campi_rq.h"
#include "engines/totals/campi_rs.h"
#include "engines/totals/campi_rt.h"
#include "engines/totals/campi_ru.h"
#include "engines/totals/campi_cr.h"
#include "engines/totals/campi_tr.h"
#include "engines/totals/campi_trasparenza.h"
#include "engines/totals/campi_ve.h"

namespace {

// The key of the quadro records, against a sectioned record.
TEST(CampiQuadriRN, Chiave) {
    using namespace rn::chiave;
    campi_descrittore::ControllaNominati("rd4quarc", 0, {
        {Tipo, "QQTR", 1},
        {CodiceFiscale, "QQCOFI", 16},
        {Sezione, "QQTRSEZ", 1},
        {Modulo, "QUNUQUA", 2},
    });
}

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

TEST(CampiQuadriRN, Di) {
    using namespace rn::di;
    campi_descrittore::ControllaNominati("rd4quadi", 0, {
        {QRDIMACRE, "QRDIMACRE", 7},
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

TEST(CampiQuadriRN, Lm) {
    using namespace rn::lm;
    campi_descrittore::ControllaNominati("rd4qcm02", 0, {
        {QCMCREDICINT, "QCMCREDICINT", 7},
        {QCMABRUZZOALTRI, "QCMABRUZZOALTRI", 7},
        {QCMABRUZZOPRINC, "QCMABRUZZOPRINC", 7},
        {QCMCREIMPPRCASA, "QCMCREIMPPRCASA", 7},
        {QCMCREIMPEST, "QCMCREIMPEST", 7},
        {QCMCREIMPFONCOM, "QCMCREIMPFONCOM", 7},
        {QCMCREIMPSCU, "QCMCREIMPSCU", 7},
        {QCMCREIMPFONPEN, "QCMCREIMPFONPEN", 7},
        {QCMCREMEDIA, "QCMCREMEDIA", 7},
        {QCMCREIMPNEGARB, "QCMCREIMPNEGARB", 7},
        {QCMCREIMPCULT, "QCMCREIMPCULT", 7},
        {QCMCREIMPALT, "QCMCREIMPALT", 7},
        {QCMCREIMPVIDSOR, "QCMCREIMPVIDSOR", 7},
        {QCMCRESPORT, "QCMCRESPORT", 7},
        {QCMCREIMPBONIF, "QCMCREIMPBONIF", 7},
        {QCMMONOP, "QCMMONOP", 7},
        {QCMCREIMPCASA36, "QCMCREIMPCASA36", 7},
        {QCMCREIMPSANI, "QCMCREIMPSANI", 7},
        {QCMCREIMPDEPACQ, "QCMCREIMPDEPACQ", 7},
        {QCMCREIMPSOCBON, "QCMCREIMPSOCBON", 7},
        {QCMCREIMPSISACC, "QCMCREIMPSISACC", 7},
        {QCMCREIMPITSA60, "QCMCREIMPITSA60", 7},
        {QCMCREIMPITSA30, "QCMCREIMPITSA30", 7},
        {QCMCREIMPATTFIS, "QCMCREIMPATTFIS", 7},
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

TEST(CampiQuadriRN, Rc) {
    using namespace rn::rc;
    campi_descrittore::ControllaNominati("rd4quarc", 0, {
        {RCFLAG0050, "RCFLAG0050", 1},
        {RCIMP0058, "RCIMP0058", 7},
        {RCFLAG0079, "RCFLAG0079", 1},
        {RCNUM0080, "RCNUM0080", 2},
        {RCNUM0082, "RCNUM0082", 2},
        {RCFLAG0142, "RCFLAG0142", 1},
        {RCIMP0608, "RCIMP0608", 7},
        {RCIMP0636, "RCIMP0636", 7},
        {RCIMP0671, "RCIMP0671", 7},
        {RCIMP0678, "RCIMP0678", 7},
        {RCIMP0685, "RCIMP0685", 7},
    });
}

TEST(CampiQuadriRN, Rc2) {
    using namespace rn::rc2;
    campi_descrittore::ControllaNominati("rd4quarc", 1, {
        {RCIMP0058, "RCIMP0058", 7},
        {RCFLAG0142, "RCFLAG0142", 1},
        {RCFLAG0176, "RCFLAG0176", 1},
    });
}

TEST(CampiQuadriRN, Rc3) {
    using namespace rn::rc3;
    campi_descrittore::ControllaNominati("rd4quarc", 2, {
        {RCIMP0031, "RCIMP0031", 7},
        {RCIMP0076, "RCIMP0076", 7},
        {RCIMP0097, "RCIMP0097", 7},
        {RCIMP0104, "RCIMP0104", 7},
        {RCIMP0160, "RCIMP0160", 7},
        {RCIMP0181, "RCIMP0181", 7},
        {RCIMP0195, "RCIMP0195", 7},
        {RCIMP0202, "RCIMP0202", 7},
        {RCIMP0209, "RCIMP0209", 7},
    });
}

TEST(CampiQuadriRN, Rd) {
    using namespace rn::rd;
    campi_descrittore::ControllaNominati("rd4quard", 0, {
        {RD0715, "RD0715", 7},
        {RDIMP0722, "RDIMP0722", 7},
        {RD0743, "RD0743", 7},
        {RDIMP0757, "RDIMP0757", 7},
        {A1RIPRED, "A1RIPRED", 1},
        {RD0954, "RD0954", 7},
    });
}

TEST(CampiQuadriRN, Re) {
    using namespace rn::re;
    campi_descrittore::ControllaNominati("rd4quare", 0, {
        {REIMP0252, "REIMP0252", 7},
        {REIMP0329, "REIMP0329", 7},
        {REIMP0350, "REIMP0350", 7},
        {REIMP0418, "REIMP0418", 7},
        {REIMP1450, "REIMP1450", 7},
    });
}

TEST(CampiQuadriRN, Rf) {
    using namespace rn::rf;
    campi_descrittore::ControllaNominati("rd4quarf", 0, {
        {RFIMP0058, "RFIMP0058", 7},
        {RFIMP0086, "RFIMP0086", 7},
        {RFIMP0122, "RFIMP0122", 7},
        {RFIMP0234, "RFIMP0234", 7},
        {RFIMP0241, "RFIMP0241", 7},
        {RFIMP0270, "RFIMP0270", 7},
        {RFIMP0305, "RFIMP0305", 7},
        {RFIMP0319, "RFIMP0319", 7},
        {RFIMP0389, "RFIMP0389", 7},
        {RFIMP0396, "RFIMP0396", 7},
        {RFIMP0489, "RFIMP0489", 7},
        {RFIMP0598, "RFIMP0598", 7},
        {RFIMP1050, "RFIMP1050", 7},
        {RFIMP1325, "RFIMP1325", 7},
        {RFIMP1395, "RFIMP1395", 7},
        {RFIMP1458, "RFIMP1458", 7},
        {RFIMP1514, "RFIMP1514", 7},
        {RFIMP1612, "RFIMP1612", 7},
        {RFIMP1619, "RFIMP1619", 7},
        {RFIMP1626, "RFIMP1626", 7},
        {RFIMP1633, "RFIMP1633", 7},
        {RFIMP1640, "RFIMP1640", 7},
        {RFIMP1692, "RFIMP1692", 7},
    });
}

TEST(CampiQuadriRN, Rg) {
    using namespace rn::rg;
    campi_descrittore::ControllaNominati("rd4quarg", 0, {
        {RGIMP0094, "RGIMP0094", 7},
        {RGIMP0215, "RGIMP0215", 7},
        {RGIMP0307, "RGIMP0307", 7},
        {RGIMP0370, "RGIMP0370", 7},
        {RGIMP0392, "RGIMP0392", 7},
        {RGIMP0399, "RGIMP0399", 7},
        {RGIMP0427, "RGIMP0427", 7},
        {RGIMP0518, "RGIMP0518", 7},
        {RGIMP0798, "RGIMP0798", 7},
        {RGIMP0855, "RGIMP0855", 7},
        {RGIMP0885, "RGIMP0885", 7},
        {RGIMP0899, "RGIMP0899", 7},
        {RGIMP0913, "RGIMP0913", 7},
        {RGIMP0927, "RGIMP0927", 7},
        {RGIMP0941, "RGIMP0941", 7},
        {RGIMP0955, "RGIMP0955", 7},
        {RGIMP0969, "RGIMP0969", 7},
        {RGIMP0983, "RGIMP0983", 7},
        {RGIMP0990, "RGIMP0990", 7},
        {RGIMP0997, "RGIMP0997", 7},
        {RGIMP1011, "RGIMP1011", 7},
        {RGIMP1018, "RGIMP1018", 7},
        {RGIMP1051, "RGIMP1051", 7},
    });
}

TEST(CampiQuadriRN, Rh) {
    using namespace rn::rh;
    campi_descrittore::ControllaNominati("rd4quarh", 0, {
        {RHIMP0213, "RHIMP0213", 7},
        {RHIMP0257, "RHIMP0257", 7},
        {RHFLAG0270, "RHFLAG0270", 1},
        {RHIMP0424, "RHIMP0424", 7},
    });
}

TEST(CampiQuadriRN, Rh2) {
    using namespace rn::rh2;
    campi_descrittore::ControllaNominati("rd4quarh", 1, {
        {RHIMP0029, "RHIMP0029", 7},
        {RHIMP0071, "RHIMP0071", 7},
        {RHIMP0093, "RHIMP0093", 7},
        {RHIMP0100, "RHIMP0100", 7},
        {RHIMP0121, "RHIMP0121", 7},
        {RHIMP0151, "RHIMP0151", 7},
        {RHIMP0158, "RHIMP0158", 7},
        {RHIMP0171, "RHIMP0171", 7},
        {RHIMP0185, "RHIMP0185", 7},
        {RHIMP0192, "RHIMP0192", 7},
        {RHIMP0206, "RHIMP0206", 7},
        {RHIMP0213, "RHIMP0213", 7},
        {RHIMP0237, "RHIMP0237", 7},
        {RHIMP0286, "RHIMP0286", 7},
        {RHIMP0308, "RHIMP0308", 7},
        {RHIMP0329, "RHIMP0329", 7},
        {RHIMP0336, "RHIMP0336", 7},
        {RHIMP0357, "RHIMP0357", 7},
        {RHIMP0518, "RHIMP0518", 7},
    });
}

TEST(CampiQuadriRN, RpVeicoli) {
    using namespace rn::rp_veicoli;
    campi_descrittore::ControllaNominati("rd4quarp", 3, {
        {RPVF0058, "RPVF0058", 1},
        {RPVI0080, "RPVI0080", 7},
    });
}

TEST(CampiQuadriRN, RpEdilizia) {
    using namespace rn::rp_edilizia;
    campi_descrittore::ControllaNominati("rd4quarp", 4, {
        {RPEI0062, "RPEI0062", 7},
        {REDANNOEDIL, "REDANNOEDIL", 2},
        {REDCMBCODICEDIL, "REDCMBCODICEDIL", 2},
        {RPEF0161, "RPEF0161", 1},
        {RPEF2047, "RPEF2047", 1},
    });
}

TEST(CampiQuadriRN, RpProspetti) {
    using namespace rn::rp_prospetti;
    campi_descrittore::ControllaNominati("rd4quarp", 1, {
        {RPAI0053, "RPAI0053", 7},
        {RPAN0067, "RPAN0067", 2},
    });
}

TEST(CampiQuadriRN, RpEnergia) {
    using namespace rn::rp_energia;
    campi_descrittore::ControllaNominati("rd4quarp", 5, {
        {RPKN0022, "RPKN0022", 2},
        {RPKN0024, "RPKN0024", 2},
        {RPKI0041, "RPKI0041", 7},
        {RPKF0261, "RPKF0261", 1},
        {RPKF2046, "RPKF2046", 1},
    });
}

TEST(CampiQuadriRN, Rl1) {
    using namespace rn::rl1;
    campi_descrittore::ControllaNominati("rd4quarl", 2, {
        {RLIMP0125, "RLIMP0125", 7},
        {RLIMP0139, "RLIMP0139", 7},
        {RLIMP0153, "RLIMP0153", 7},
        {RLIMP0181, "RLIMP0181", 7},
        {RLIMP0195, "RLIMP0195", 7},
        {RLIMP0202, "RLIMP0202", 7},
        {RLIMP0209, "RLIMP0209", 7},
        {RLIMP0216, "RLIMP0216", 7},
        {RLIMP0223, "RLIMP0223", 7},
        {RLIMP0230, "RLIMP0230", 7},
        {RLIMP0244, "RLIMP0244", 7},
        {RLIMP0251, "RLIMP0251", 7},
        {RLIMP0258, "RLIMP0258", 7},
        {RLIMP0286, "RLIMP0286", 7},
    });
}

TEST(CampiQuadriRN, Rl2) {
    using namespace rn::rl2;
    campi_descrittore::ControllaNominati("rd4quarl", 3, {
        {RLIMP0132, "RLIMP0132", 7},
        {RLIMP0139, "RLIMP0139", 7},
        {RLIMP0153, "RLIMP0153", 7},
        {RLIMP0392, "RLIMP0392", 7},
        {RLIMP0411, "RLIMP0411", 7},
    });
}

TEST(CampiQuadriRN, Rl3) {
    using namespace rn::rl3;
    campi_descrittore::ControllaNominati("rd4quarl", 4, {
        {RLIMP0245, "RLIMP0245", 7},
        {RLIMP0252, "RLIMP0252", 7},
    });
}

TEST(CampiQuadriRN, RlB) {
    using namespace rn::rl_b;
    campi_descrittore::ControllaNominati("rd4quarl", 1, {
        {RLIMP0068, "RLIMP0068", 7},
        {RLIMP0075, "RLIMP0075", 7},
        {RLIMP0082, "RLIMP0082", 7},
        {RLIMP0090, "RLIMP0090", 7},
        {RLIMP0098, "RLIMP0098", 7},
        {RLIMP0105, "RLIMP0105", 7},
        {RLIMP0112, "RLIMP0112", 7},
        {RLIMP0129, "RLIMP0129", 7},
    });
}

TEST(CampiQuadriRN, Rl) {
    using namespace rn::rl;
    campi_descrittore::ControllaNominati("rd4quarl", 0, {
        {RLFLAG0250, "RLFLAG0250", 1},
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

TEST(CampiQuadriRN, QuadroRs) {
    using namespace rn::quadro_rs;
    campi_descrittore::ControllaNominati("rd4qs102", 0, {
        {QS10040, "QS10040", 7},
        {QS10141, "QS10141", 7},
        {QS10148, "QS10148", 7},
        {QS10220, "QS10220", 7},
        {QS10227, "QS10227", 7},
        {QS10234, "QS10234", 7},
        {QS10241, "QS10241", 7},
        {QS10248, "QS10248", 7},
        {QS10255, "QS10255", 7},
        {QS10290, "QS10290", 7},
        {QS10297, "QS10297", 7},
    });
}

TEST(CampiQuadriRN, QuadroRsT) {
    using namespace rn::quadro_rs_t;
    campi_descrittore::ControllaNominati("rd4qrs12", 1, {
        {ZFT0023, "ZFT0023", 7},
        {ZFT0030, "ZFT0030", 7},
        {ZFT0037, "ZFT0037", 7},
        {ZFT0044, "ZFT0044", 7},
        {ZFT0051, "ZFT0051", 7},
        {ZFT0058, "ZFT0058", 7},
        {ZFT0093, "ZFT0093", 7},
        {ZFT0100, "ZFT0100", 7},
        {ZFT0107, "ZFT0107", 7},
        {ZFT0114, "ZFT0114", 7},
    });
}

TEST(CampiQuadriRN, QuadroRsP) {
    using namespace rn::quadro_rs_p;
    campi_descrittore::ControllaNominati("rd4quape", 0, {
        {PE1147, "PE1147", 7},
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
        {CR2TIPO, "CR2TIPO", 1},
        {CR2RATA, "CR2RATA", 7},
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
        {QCR8CODICE, "QCR8CODICE", 2},
        {QCR8DICUIF24, "QCR8DICUIF24", 7},
        {QCR8CREDITSPETT, "QCR8CREDITSPETT", 7},
        {CR5IMP0044, "CR5IMP0044", 7},
        {QCR8RESIDUOAP1, "QCR8RESIDUOAP1", 7},
        {CR5IMP0072, "CR5IMP0072", 7},
    });
}

TEST(CampiQuadriRN, Ve) {
    using namespace rn::ve;
    campi_descrittore::ControllaNominati("rd4quave", 0, {
        {VE0019, "VE0019", 7},
        {VE0432, "VE0432", 7},
        {VE0502, "VE0502", 7},
        {VE0509, "VE0509", 7},
        {VE1013, "VE1013", 7},
        {VE1083, "VE1083", 7},
        {VE1090, "VE1090", 7},
    });
}

}  // namespace
