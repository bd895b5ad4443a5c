// Quadro RT's named fields against the quadro's descriptor: the quadro's record, the prospect
// record and the section-5 record.
#include "campi_descrittore.h"
#include "engines/sections/rt.h"

namespace {

using namespace rt;
using campi_descrittore::ControllaImporti;
using campi_descrittore::ControllaNominati;
// Shared by the tables of all three layouts in the first test; the category tables in the second
// test are measured against the 7 inside ControllaImporti instead.
constexpr int Importo = 7;

// The three calls read layouts 0, 1 and 2 of the same descriptor. Offsets count from the start of
// each record, so a constant moved to the wrong call would be compared with an unrelated field or
// with none.
TEST(CampiNominatiRT, OgniCostanteEIlCampoDelDescrittoreDiQuelNome) {
    // Many constants differ by one suffix and have the same width: EccedenzeI1, EccedenzeI2 and
    // EccedenzeI are the three amounts QT0441, QT0427 and QTRT4. The width can't tell them apart,
    // the name can. It also catches two constants given the same offset: the rows expect different
    // names and the lookup returns one field, so at least one of them fails. The one-byte rows
    // work the same way, with 1 as the expected width.
    ControllaNominati("rd4quart", 0, {
        {FlagSezioneI, "QT0163", 1},
        {FlagSezioneII, "QT1347", 1},
        {FlagCripto, "QT0024", 1},
        {FlagRT85, "QT0326", 1},
        {CopiaResidui, "QT0834", 1},
        {RivalutateI, "QT1337", 1},
        {RivalutateII, "QT1348", 1},
        {RivalutateCripto, "QT0025", 1},
        {RivalutateRT85, "QT1333", 1},
        {PerditaManualeI, "QTINSRT3A", 1},
        {PerditaManualeII, "QT23INMAN2B", 1},
        {PerditaManualeCripto, "QT23INMAN2C", 1},
        {PerditaManualeRT85, "QTFLINSMANRT23", 1},
        {ImpostaManualeI, "QT1338", 1},
        {ImpostaManualeII, "QT1357", 1},
        {ImpostaManualeCripto, "QT0132", 1},
        {Manuale369, "QT1339", 1},
        {Manuale827, "QT0826", 1},
        {Manuale156, "QT0155", 1},
        {EccedenzaUtenteI, "QT1352", 1},
        {EccedenzaUtenteII, "QT1358", 1},
        {EccedenzaUtenteCripto, "QT1356", 1},
        {Flag1344, "QT1344", 1},
        {Flag1359, "QT1359", 1},
        {CorrispettiviI, "QT0164", Importo},
        {CostiI, "QT0171", Importo},
        {MinusvalenzeI, "QT0178", Importo},
        {PlusvalenzeI, "QT0185", Importo},
        {EccedenzeI1, "QT0441", Importo},
        {EccedenzeI2, "QT0427", Importo},
        {EccedenzeI, "QTRT4", Importo},
        {CertificateI1, "QTRT5A", Importo},
        {CertificateI, "QTRT5B", Importo},
        {ImponibileI, "QT0199", Importo},
        {ImpostaI, "QT0206", Importo},
        {EccedenzaUsataI, "QTRT8", Importo},
        {DovutaI, "QT0048", Importo},
        {CostoRivalutatoI1, "QT1101", Importo},
        {CostoRivalutatoI2, "QT1108", Importo},
        {RT11, "QTPLUSPART4", Importo},
        {CorrispettiviII, "QT1360", Importo},
        {CostiII, "QT1381", Importo},
        {MinusvalenzeII, "QT1388", Importo},
        {PlusvalenzeII, "QT1402", Importo},
        {EccedenzeII1, "QT0707", Importo},
        {EccedenzeII2, "QT0700", Importo},
        {EccedenzeII3, "QT0434", Importo},
        {EccedenzeII, "QTECMIPR2B", Importo},
        {CertificateII1, "QTECMICEP2B", Importo},
        {CertificateII, "QTECMICE2B", Importo},
        {ImponibileII, "QT1437", Importo},
        {ImpostaII, "QT1444", Importo},
        {EccedenzaUsataII, "QTECCPRDI2B", Importo},
        {DovutaII, "QT0714", Importo},
        {RT30, "QTPLUSPART1", Importo},
        {CostoRivalutatoII1, "QT1367", Importo},
        {CostoRivalutatoII2, "QT1374", Importo},
        {CorrispettiviCripto, "QT0213", Importo},
        {CostiCripto, "QT0234", Importo},
        {MinusvalenzeCripto, "QT0242", Importo},
        {PlusvalenzeCripto, "QT0277", Importo},
        {RT34Col2, "QT0291", Importo},
        {RT35Col2, "QTECMICE2C", Importo},
        {ImponibileCripto, "QT0319", Importo},
        {ImpostaCripto, "QT0334", Importo},
        {Cripto341, "QT0341", Importo},
        {DovutaCripto, "QT0348", Importo},
        {Cripto284, "QT0284", Importo},
        {Cripto305, "QT0305", Importo},
        {CopiaMinusCripto, "QT1486", Importo},
        {FonteRT35, "QT0982", Importo},
        {CostoRivalutatoCripto1, "QT0220", Importo},
        {CostoRivalutatoCripto2, "QT0227", Importo},
        {Termine249, "QT0249", Importo},
        {Termine1255, "QT1255", Importo},
        {Termine1283, "QT1283", Importo},
        {CostoRivalutato85, "QT1080", Importo},
        {CostoRivalutato85a, "QT0256", Importo},
        {CostoRivalutato85b, "QT0721", Importo},
        {Minusvalenze85, "QT0263", Importo},
        {Plusvalenze85, "QT0270", Importo},
        {MinusUsate86, "QTRT24B", Importo},
        {Dovuta86, "QT0376", Importo},
        {RT95Col2022, "QT1241", Importo},
        {EccedenzaPrecedente, "QT0148", Importo},
        {CopiaEccedenza, "QT0141", Importo},
        {UsataF24, "QTCOMPF24", Importo},
        {Residua156, "QTECCRESUTIL", Importo},
        {Residua369, "QT0369", Importo},
        {DelegaF24, "QT0298", Importo},
        {Importo827, "QT0827", Importo},
        {Importo405, "QT0405", Importo},
        {TotaleOrdiniI1, "QT1640", Importo},
        {TotaleOrdiniI2, "QT1024", Importo},
        {CopiaMinusI, "QT1682", Importo},
        {DaCompensareRT24, "QT1633", Importo},
        {Residuo1647, "QT1647", Importo},
        {Totale7692, "QT1850", Importo},
        {TotaleCompensatoAnno, "QT1752", Importo},
        {QuotaAggiuntaRiportoI, "QT1955", Importo},
        {RiportoOrdine4, "QT0812", Importo},
        {PlusvalenzaResiduaI, "QT1654", Importo},
        {CompensatoAnnoI, "QT1661", Importo},
        {PlusvalenzaNettaI, "QT1675", Importo},
        {CopiaMinusII, "QT1745", Importo},
        {RiportoOrdine8, "QT0819", Importo},
        {TotaleOrdiniII, "QT1738", Importo},
        {PlusvalenzaResiduaII, "QT1759", Importo},
        {DaCompensareII, "QT1766", Importo},
        {EccedenzeSezioneCinque, "QT1990", Importo},
        {Importo525, "QT0525", Importo},
        {CopiaImporto525, "QT1983", Importo},
        {PlusvalenzaNettaII, "QT1780", Importo},
        {CertificateDisponibili2018, "QT1087", Importo},
        {CertificateUsateRT5_2018, "QT0912", Importo},
        {CertificateUsateRT25_2018, "QT0947", Importo},
        {CopiaCertificate2018, "QT1451", Importo},
        {CopiaCertificate2019, "QT1458", Importo},
        {CopiaCertificate2020, "QT1465", Importo},
        {CopiaCertificate2021, "QT1472", Importo},
        {CopiaCertificate2022, "QT0856", Importo},
        {CopiaCertificateUsate2022, "QT1479", Importo},
    });
    // The two amounts and the two one-byte types are checked together, so a type constant that
    // pointed at an amount would fail on the width, 7 against 1, as well as on the name.
    ControllaNominati("rd4quart", 1, {
        {ProspettoImporto1, "QTPIMP1", Importo},
        {ProspettoImporto2, "QTPIMP2", Importo},
        {ProspettoTipo1, "QTPTIPO1", 1},
        {ProspettoTipo2, "QTPTIPO2", 1},
    });
    // CinqueImporto827 belongs to this record and is QT50089; Importo827, in the first table, is
    // QT0827 of layout 0. The prefix is what separates them, and using one with the other's record
    // would address different bytes.
    ControllaNominati("rd4quart", 2, {
        {CinqueImporto827, "QT50089", Importo},
        {CinqueEccedenze1, "QT50117", Importo},
        {CinqueEccedenze2, "QT50124", Importo},
        {CinqueEccedenze3, "QT50131", Importo},
        {CinqueEccedenze4, "QT50138", Importo},
    });
}

// The tables are walked as they are defined in the engine, so a row added to one that is looped
// over directly is checked without touching this test. As no names are given, an offset passes if
// any 7-byte field starts there.
TEST(CampiNominatiRT, LeTabelleDelleCategorieNominanoImporti) {
    // The members of one row go in a single call, which loads the descriptor once for the three
    // offsets.
    for (const auto& c : kRT95) ControllaImporti("rd4quart", 0, {c.residuo, c.disponibile, c.usato});
    // Listing the arrays in braces turns them into pointers and loses their sizes, so the row
    // count is written by hand: 3 tables of 4 rows with 3 offsets each, 36 checks. If a table
    // changes length the 4 must change too: a fifth row would go unchecked, and with fewer than
    // four the loop would read past the end. The three tables must also share one element type, or
    // the list won't compile.
    for (const auto* t : {kOrdiniI1, kOrdiniI2, kOrdiniII})
        for (int i = 0; i < 4; ++i) ControllaImporti("rd4quart", 0, {t[i].disponibile, t[i].usato, t[i].residuo});
    for (const auto& c : kColonne7692) ControllaImporti("rd4quart", 0, {c.usato, c.residuoI, c.resto});
    // Five offsets per row, the copied residue included: residuo and residuoCopiato are separate
    // members, and each must start an amount of its own.
    for (const auto& c : kCertificate)
        ControllaImporti("rd4quart", 0, {c.disponibili, c.usateRT5, c.usateRT25, c.residuo, c.residuoCopiato});
    // All three ends of a row are checked, the origin as well as the destination and the copy,
    // since a 7-byte amount read or written at an offset inside a field would take in part of the
    // next one.
    for (const auto& c : kRiportiDoppi) ControllaImporti("rd4quart", 0, {c.destinazione, c.copia, c.origine});
}

}  // namespace
