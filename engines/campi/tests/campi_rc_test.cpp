// Quadro RC's named fields against its descriptor, and the row and totals fields the adaptation
// carries against the adaptation descriptor's view of the same records.
#include "engines/campi/rc.h"
#include "engines/sections/tests/campi_descrittore.h"

namespace {

using campi_descrittore::ControllaNominati;
// These tests check the offset constants of the quadro RC records, namespace by namespace: rc for
// the first section, rc2 for the second, rc3 for the totals. Each is compared with its own layout
// of "rd4quarc". The fields that the adaptation carries are then compared again with "rd4adegu",
// which describes the same records under other keys, so a constant has to satisfy both views. This
// 7 is the width of an amount.
constexpr int Importo = 7;

// The same rc constants go through both calls, so moving a row field in only one of the
// descriptors shows up here.
TEST(CampiRC, SezionePrima) {
    using namespace quadri::rc;
    // Widths must match the spacing of the fields. The four dates take 4 bytes each and abut, 115,
    // 119, 123 and 127, and the contributions from 482 to 517 follow one another every 7 bytes.
    ControllaNominati("rd4quarc", 0, {
        {SecondoNumero, "RCNUM0020", 2}, {Dati, "RCTXT0022", LunghezzaDati},
        {TipoReddito, "RCFLAG0050", 1}, {Reddito, "RCIMP0058", Importo}, {Contratto, "RCFLAG0079", 1},
        {Giorni1, "RCNUM0080", 2}, {Giorni2, "RCNUM0082", 2},
        {PrimoStato, "RCFLAG0091", 1}, {SecondoStato, "RCFLAG0092", 1},
        {Da1, "RCDATA0115", 4}, {A1, "RCDATA0119", 4}, {Da2, "RCDATA0123", 4}, {A2, "RCDATA0127", 4},
        {Casella, "RCFLAG0142", 1}, {TipoFondo, "RCFLAG0180", 1},
        {ContributiDedottiSostituto, "RCIMP0482", Importo}, {ContributiNonDedottiSostituto, "RCIMP0489", Importo},
        {UlterioriContributiDedotti, "RCIMP0496", Importo}, {UlterioriContributiNonDedotti, "RCIMP0503", Importo},
        {UlterioriContributiVersati, "RCIMP0510", Importo}, {ContributiFondiSquilibrio, "RCIMP0517", Importo},
        {ContributiFamiliariCarico, "RCIMP0545", Importo}, {RC4SommeAssoggettateTassazioneOrdinaria, "RCIMP0608", Importo},
        {RC4SommeAssoggettateImpostaSostitutiva, "RCIMP0636", Importo}, {DetrazioniRedditiLavoroQuota1, "RCIMP0671", Importo},
        {DetrazioniRedditiLavoroQuota2, "RCIMP0678", Importo}, {DetrazioniRedditiLavoroQuota3, "RCIMP0685", Importo},
    });
    // Only the carried row fields are repeated; the adaptation's keys hold the same digits under
    // the shorter prefix RC, as RC0115 for RCDATA0115.
    ControllaNominati("rd4adegu", 47, {
        {SecondoNumero, "RC0020", 2}, {Dati, "RC0022", LunghezzaDati}, {TipoReddito, "RC0050", 1},
        {Contratto, "RC0079", 1}, {Giorni1, "RC0080", 2}, {Giorni2, "RC0082", 2},
        {PrimoStato, "RC0091", 1}, {SecondoStato, "RC0092", 1},
        {Da1, "RC0115", 4}, {A1, "RC0119", 4}, {Da2, "RC0123", 4}, {A2, "RC0127", 4},
    });
}

// The rc2 names overlap those of rc, which is why each test opens just one of the namespaces.
TEST(CampiRC, SezioneSeconda) {
    using namespace quadri::rc2;
    // Reddito and Casella have the same keys as in layout 0, but they are separate constants and
    // need their own check.
    ControllaNominati("rd4quarc", 1, {
        {Reddito, "RCIMP0058", Importo}, {Casella, "RCFLAG0142", 1}, {CasellaConiuge, "RCFLAG0176", 1},
    });
}

// The totals keep their state bytes and day counts at other places than the rows do: PrimoStato is
// at 22 here and at 91 in a row.
TEST(CampiRC, Totali) {
    using namespace quadri::rc3;
    // The entries are grouped by use and not by offset.
    ControllaNominati("rd4quarc", 2, {
        {SecondoNumero, "RCNUM0020", 2}, {PrimoStato, "RCFLAG0022", 1}, {SecondoStato, "RCFLAG0023", 1},
        {RCFLAG0073, "RCFLAG0073", 1}, {Giorni1, "RCNUM0135", 2}, {Giorni2, "RCNUM0137", 2},
        {TotaleRedditi, "RCIMP0160", Importo},
        {RC10Col1RitenuteIrpef, "RCIMP0031", Importo}, {RC9RitenuteLavoriSocialmenteUtili, "RCIMP0076", Importo},
        {RCIMP0097, "RCIMP0097", Importo}, {RC5Col2QuotaEsenteCampioneItalia, "RCIMP0104", Importo},
        {RC14Col2TrattamentoIntegrativoErogato, "RCIMP0181", Importo}, {RC5Col3QuotaEsentePensioni, "RCIMP0195", Importo},
        {RCIMP0202, "RCIMP0202", Importo}, {RC5Col1QuotaEsenteFrontalieri, "RCIMP0209", Importo},
    });
    // Layout 48 is the adaptation's view of the totals, with the prefix RT.
    ControllaNominati("rd4adegu", 48, {
        {SecondoNumero, "RT0020", 2}, {PrimoStato, "RT0022", 1}, {SecondoStato, "RT0023", 1},
        {RCFLAG0073, "RT0073", 1}, {Giorni1, "RT0135", 2}, {Giorni2, "RT0137", 2},
    });
}

}  // namespace
