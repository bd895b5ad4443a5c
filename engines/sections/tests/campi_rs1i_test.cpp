// The named fields of the RS prospects record and of the records it reads (quadri RF and RG, the
// losses prospect) against their descriptors.
#include "campi_descrittore.h"
#include "engines/sections/rs1i.h"

namespace {

using namespace rs1i;
using campi_descrittore::ControllaImporti;
using campi_descrittore::ControllaNominati;
// Only the named rows use this width. ControllaImporti, which the second test calls, carries its
// own literal 7, so a change of the amount size has to be made in both places.
constexpr int Importo = 7;

// Each call below loads its descriptor into a reader of its own. A descriptor or layout that can't
// be loaded adds one failure and ends that call alone; the calls after it still run, and a wrong
// row doesn't stop the rows that follow it.
TEST(CampiNominatiRS1I, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    // The offset must be the exact start of a field. If a 7-byte field began at 100 and a constant
    // said 103, the lookup would find nothing and report "no field at 103", with no comparison of
    // name or width. The name matters most among the amounts: they are all 7 bytes wide, so if
    // PerditeAutonomo3 and PerditeAutonomo6 were swapped both widths would still match and only
    // QS10192 against QS10185 would show it.
    ControllaNominati("rd4qs102", 0, {
        {Flag22, "QS10022", 1},
        {Flag23, "QS10023", 1},
        {RS140, "QS1CONSERV_DOC", 1},
        {DaRFRG, "QS10025", 1},
        {RS2Col1, "QS10026", Importo},
        {RS2Col2, "QS10695", Importo},
        {RS3Col1, "QS1QUOTA1", Importo},
        {RS3Col2, "QS1QUOTA1_2", Importo},
        {RS4, "QS10040", Importo},
        {RS5, "QS1QUOTA2", Importo},
        {AttiRS118, "QS10054", 2},
        {AttiRS119Col1, "QS10056", 2},
        {AttiRS119Col3, "QS10058", 2},
        {MinusRS118, "QS1MINUSVAL1", Importo},
        {MinusRS119Col2, "QS1MINUSVAL2", Importo},
        {MinusRS119Col4, "QS1MINUSVAL3", Importo},
        {EscludeForfetario, "QS10169", 1},
        {FondoIniziale, "QS10304", Importo},
        {Utilizzi, "QS10311", Importo},
        {Residuo, "QS10318", Importo},
        {Accantonamenti, "QS10325", Importo},
        {FondoFinale, "QS10332", Importo},
        {QuadroRiferimento, "QS1QUADRIFRS1", 2},
        {Manuale354, "QS10348", 1},
        {Manuale445, "QS10349", 1},
        {IntForfetario1, "QS10350", 2},
        {IntForfetario2, "QS10352", 2},
        {Totale354, "QS10354", Importo},
        {Importo106, "QS10106", Importo},
        {AnnoPrecedente361, "QS10361", Importo},
        {Totale445, "QS10445", Importo},
        {AnnoPrecedente452, "QS10452", Importo},
        {Manuale318, "QS10459", 1},
        {Manuale505, "QS10460", 1},
        {Manuale332, "QS10461", 1},
        {Manuale519, "QS10462", 1},
        {RS117Dipendente, "QS1ALTRIONERI1", Importo},
        {RS117Oneri, "QS10470", Importo},
        {FiscaleIniziale, "QS10491", Importo},
        {FiscaleUtilizzi, "QS10498", Importo},
        {FiscaleResiduo, "QS10505", Importo},
        {Svalutazioni, "QS1CRVF04", Importo},
        {FiscaleFinale, "QS1CRVF06", Importo},
        {Crediti, "QS10526", Importo},
        {Ripeti, "QS11948", 1},
        {CodiceRiportato, "QS11949", 1},
        {ImportoRFRG, "QS12048", Importo},
        {RegimeLM, "QS12055", 1},
        {ProspettoForfetario, "QS12056", 1},
        {TotaleRH, "QS12123", Importo},
        {Totale760, "QS12130", Importo},
        {TotaleCollegamenti, "QS12137", Importo},
        {SezioneRecord, "QQTRSEZ", 1},
        {PerditeAutonomo1, "QS10171", Importo},
        {PerditeAutonomo2, "QS10178", Importo},
        {PerditeAutonomo3, "QS10192", Importo},
        {PerditeAutonomo4, "QS10206", Importo},
        {PerditeAutonomo5, "QS10213", Importo},
        {PerditeAutonomo6, "QS10185", Importo},
        {PerditeAutonomo7, "QS10199", Importo},
        {PerditeImpresa1, "QS10220", Importo},
        {PerditeImpresa2, "QS10227", Importo},
        {PerditeImpresa3, "QS10234", Importo},
        {PerditeImpresa4, "QS10241", Importo},
        {PerditeImpresa5, "QS10248", Importo},
        {PerditeImpresa7, "QS10255", Importo},
        {PerditeQuota828, "QS10262", Importo},
        {PerditeQuotaSeparata, "QS10269", Importo},
        {PerditeQuota1196, "QS10290", Importo},
        {PerditeResiduoFinale, "QS10297", Importo},
        {PerditeB276, "QS10276", Importo},
        {PerditeB283, "QS10283", Importo},
    });
    // One-byte flags of layout 2. The amounts of the same descriptor are in layout 3 and need the
    // separate call below, because an offset has a meaning only within its own layout.
    ControllaNominati("rd4qrf01", 2, {
        {campiRF::Plusvalenze, "RF0538", 1},
        {campiRF::Sopravvenienze, "RF0539", 1},
        {campiRF::ConImportoRFRG, "RF0540", 1},
    });
    ControllaNominati("rd4qrf01", 3, {
        {campiRF::VersoRS3Col1, "PR1467", Importo},
        {campiRF::VersoRS3Col2, "PR1572", Importo},
        {campiRF::VersoRS5, "PR0302", Importo},
        {campiRF::ImportoRFRG, "PR1910", Importo},
    });
    // Here the flags are in layout 0, while those of rd4qrf01 are in layout 2; the layout number
    // can't be carried over from one quadro to the other.
    ControllaNominati("rd4qrg02", 0, {
        {campiRG::Plusvalenze, "RG1277", 1},
        {campiRG::Sopravvenienze, "RG1278", 1},
        {campiRG::ConImportoRFRG, "RG1282", 1},
    });
    // Several field names, such as PR1467 and PR1910, are also expected in layout 3 of rd4qrf01.
    // The campiRF and campiRG constants are still separate, so each set is checked against its own
    // descriptor, and a changed offset must be verified in both.
    ControllaNominati("rd4qrg02", 3, {
        {campiRG::VersoRS2Col1, "PR1432", Importo},
        {campiRG::VersoRS2Col2, "PR1537", Importo},
        {campiRG::VersoRS3Col1, "PR1467", Importo},
        {campiRG::VersoRS3Col2, "PR1572", Importo},
        {campiRG::VersoRS4, "PR0232", Importo},
        {campiRG::VersoRS5, "PR0302", Importo},
        {campiRG::ImportoRFRG, "PR1910", Importo},
    });
    // The numbers in the constants don't follow those in the field names: ResiduoAutonomo6 is
    // PE0295 and ResiduoAutonomo1 is PE0459. A new row has to take its name from the descriptor,
    // not from the sequence of its neighbours.
    ControllaNominati("rd4quape", 0, {
        {campiPERD::ResiduoAutonomo1, "PE0459", Importo},
        {campiPERD::ResiduoAutonomo2, "PE1210", Importo},
        {campiPERD::ResiduoAutonomo3, "PE1384", Importo},
        {campiPERD::ResiduoAutonomo4, "PE1678", Importo},
        {campiPERD::ResiduoAutonomo5, "PE1779", Importo},
        {campiPERD::ResiduoAutonomo6, "PE0295", Importo},
        {campiPERD::ResiduoAutonomo7, "PE1398", Importo},
        {campiPERD::ResiduoAutonomo8, "PE1454", Importo},
        {campiPERD::ResiduoImpresa1, "PE0940", Importo},
        {campiPERD::ResiduoImpresa2, "PE0947", Importo},
        {campiPERD::ResiduoImpresa3, "PE0954", Importo},
        {campiPERD::ResiduoImpresa4, "PE1615", Importo},
        {campiPERD::ResiduoImpresa5, "PE1699", Importo},
        {campiPERD::ResiduoImpresa7, "PE1636", Importo},
        {campiPERD::ResiduoImpresa8, "PE1538", Importo},
        {campiPERD::ResiduoSeparata, "PE1147", Importo},
        {campiPERD::Quota828, "PE0828", Importo},
        {campiPERD::Quota1196, "PE1196", Importo},
        {campiPERD::ResiduoFinale, "PE1238", Importo},
    });
}

// These tables hold bare offsets with no field name beside them, so what is checked is that a
// 7-byte field starts at each one. Which amount it is can be checked only by a named row in the
// test above.
TEST(CampiNominatiRS1I, GliImportiAzzeratiInBloccoSonoImporti) {
    // ControllaImporti takes an initializer_list, which can't be made from a table at run time,
    // hence a list of one offset per call. The descriptor is loaded again for each offset, so one
    // that fails to load is reported once per entry.
    for (int o : ImportiForfetario) ControllaImporti("rd4qs102", 0, {o});
    for (int o : ImportiSezioni) ControllaImporti("rd4qs102", 0, {o});
    for (int o : ValoreTerreni) ControllaImporti("rd4qs102", 0, {o});
    for (int o : Termini354) ControllaImporti("rd4qs102", 0, {o});
    for (int o : Termini445) ControllaImporti("rd4qs102", 0, {o});
}

}  // namespace
