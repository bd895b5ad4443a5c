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
    // The digit in the namespace is not the layout number: ce6 is layout 2 of rd4quace, ce5 is
    // layout 1 and ce is layout 0.
    campi_descrittore::ControllaNominati("rd4quace", 2, {
        {CreditoImpostaRedditiEsteri, "CE0067", 7},
    });
}

TEST(CampiQuadriRN, Ce) {
    using namespace rn::ce;
    campi_descrittore::ControllaNominati("rd4quace", 0, {
        {CE1Col3RedditoEstero, "CE0053", 7},
        {TipoReddito, "CE0188", 1},
    });
}

TEST(CampiQuadriRN, Ce5) {
    using namespace rn::ce5;
    campi_descrittore::ControllaNominati("rd4quace", 1, {
        {QuotaImpostaBranch, "CE0165", 7},
    });
}

TEST(CampiQuadriRN, Lc) {
    using namespace rn::lc;
    // LCRIGA is a 2-byte number; the two amounts follow each other, 0050 and 0057.
    campi_descrittore::ControllaNominati("rd4qualc", 0, {
        {LCRIGA, "LCRIGA", 2},
        {LC1Col1TotaleImposta, "LC0050", 7},
        {LC1Col2CedolareTrattenuta, "LC0057", 7},
    });
}

TEST(CampiQuadriRN, Qs1) {
    using namespace rn::qs1;
    // Three 2-byte numbers stand side by side, ACE0017, ACE0019 and ACE0021, so a constant off by
    // 2 would take one for another.
    campi_descrittore::ControllaNominati("rd4qs102", 1, {
        {TipoRecordAce, "ACE0017", 2},
        {NumeroAce, "ACE0019", 2},
        {NumeroSoggetto, "ACE0021", 2},
        {RendimentoNozionaleComplessivo, "ACE0093", 7},
        {RendimentoNozionaleUtilizzatoQuadriImpresa, "ACE0100", 7},
        {RendimentoNozionaleDeducibile, "ACE0107", 7},
        {EccedenzaPregressa, "ACE0121", 7},
        {RendimentoNozionaleAttribuito, "ACE0163", 7},
    });
}

TEST(CampiQuadriRN, Ra) {
    using namespace rn::ra;
    // Amounts are 11 bytes wide here, against 7 in the other quadri of this file, and their
    // numbers step by 11 (0065, 0076). Column 11 lies apart, at 0230, not between columns 10 and
    // 12.
    campi_descrittore::ControllaNominati("rd4quara", 1, {
        {QUNUQUA, "QUNUQUA", 2},
        {RA23Col10RedditoDominicaleImponibile, "RAIMP0065", 11},
        {RA23Col12RedditoAgrarioImponibile, "RAIMP0076", 11},
        {RAIMP0175, "RAIMP0175", 11},
        {RAIMP0186, "RAIMP0186", 11},
        {RA23Col11RedditoDominicaleNonImponibile, "RAIMP0230", 11},
    });
}

TEST(CampiQuadriRN, Rb) {
    using namespace rn::rb;
    // The field numbers step by 11 (0209, 0220), as in RA, yet the amounts are 7 bytes wide: the
    // width can't be inferred from the names.
    campi_descrittore::ControllaNominati("rd4quarb", 1, {
        {QUNUQUA, "QUNUQUA", 2},
        {RB10Col1ImponibileOrdinario, "RBIMP0021", 7},
        {RB10Col3CedolareSecca21, "RBIMP0209", 7},
        {RB10Col4CedolareSecca10, "RBIMP0220", 7},
        {RBIMP0450, "RBIMP0450", 7},
        {RBIMP0461, "RBIMP0461", 7},
        {RB10Col2AbitazionePrincipale, "RBIMP0672", 7},
    });
}

TEST(CampiQuadriRN, Rm7) {
    using namespace rn::rm7;
    // Same descriptor as the Rm test below but layout 1, so these offsets are not interchangeable
    // with those of rn::rm.
    campi_descrittore::ControllaNominati("rd4quarm", 1, {
        {RitenuteSezione7, "RMIMP1491", 7},
    });
}

TEST(CampiQuadriRN, Rm) {
    using namespace rn::rm;
    campi_descrittore::ControllaNominati("rd4quarm", 0, {
        {RedditoConcorrente, "RMIMP0046", 7},
        {Ritenute, "RMIMP0060", 7},
        {ImpostaVersata, "RMIMP0377", 7},
        {ImpostaDovuta, "RMIMP0405", 7},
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
    // The QT names carry no section or column, so this table is where each meaning is tied to its
    // field.
    campi_descrittore::ControllaNominati("rd4quart", 0, {
        {PlusvalenzeNette, "QT0376", 7},
        {ImportoSezione5, "QT0827", 7},
    });
}

TEST(CampiQuadriRN, Cr2) {
    using namespace rn::cr2;
    // Tipo and Rata are spelled out in full because such short names occur elsewhere too:
    // rn::chiave also has a Tipo.
    campi_descrittore::ControllaNominati("rd4quacr", 2, {
        {rn::cr2::Tipo, "CR2TIPO", 1},
        {rn::cr2::Rata, "CR2RATA", 7},
        {CR10Col5ResiduoPrecedente, "QCR2RESPRECDIC", 7},
    });
}

TEST(CampiQuadriRN, Cr3) {
    using namespace rn::cr3;
    // The four delegation amounts are adjacent, 2055, 2062, 2069 and 2076, the two Letta ones
    // first. A slip of 14 bytes would take a Letta amount for its counterpart, with the right
    // width and no other sign.
    campi_descrittore::ControllaNominati("rd4quacr", 3, {
        {CR12Col5Credito, "QCR3CREDITO", 7},
        {CR12Col6CompensatoF24, "QCR3TOTALE", 7},
        {CR12Col4ResiduoPrecedente, "QCRRESPRECDICIN", 7},
        {CR12DelegaF24PrimaLetta, "CR3F24IMP2055", 7},
        {CR12DelegaF24SecondaLetta, "CR3F24IMP2062", 7},
        {CR12DelegaF24Prima, "CR3IMP2069", 7},
        {CR12DelegaF24Seconda, "CR3IMP2076", 7},
    });
}

TEST(CampiQuadriRN, Cr4) {
    using namespace rn::cr4;
    // Fields of layout 4 are partly named QCR6 and partly CR4, so the prefix doesn't tell the
    // layout. The column 2 amount and the total are separate fields.
    campi_descrittore::ControllaNominati("rd4quacr", 4, {
        {CR16Col1Credito, "QCR6CREDITOANNO", 7},
        {CR16Col2CompensatoF24, "QCR6COMPF24", 7},
        {CR16Col3ResiduoPrecedente, "CR4RESIDUO", 7},
        {CR16TotaleCompensatoF24, "CR4COMPF24", 7},
        {CR16DelegheF24Lette, "CR4F24IMP2060", 7},
    });
}

TEST(CampiQuadriRN, Cr5) {
    using namespace rn::cr5;
    // CR31 columns don't run in field order: column 4 is CR5IMP0044 and column 7 is CR5IMP0072,
    // while the others have QCR8 names without a position.
    campi_descrittore::ControllaNominati("rd4quacr", 5, {
        {rn::cr5::CodiceCredito, "QCR8CODICE", 2},
        {CR31Col5CompensatoF24, "QCR8DICUIF24", 7},
        {CR31Col2CreditoAnno, "QCR8CREDITSPETT", 7},
        {CR31Col4CreditoRicevuto, "CR5IMP0044", 7},
        {CR31Col3ResiduoPrecedente, "QCR8RESIDUOAP1", 7},
        {CR31Col7ResiduoAnniPrecedenti, "CR5IMP0072", 7},
    });
}

}  // namespace
