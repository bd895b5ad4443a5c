// The fields the adaptation steps carry on the records named only here, against the layouts their
// records are built on: a constant that drifts from the layout would carry a neighbour's bytes.
#include "engines/adaptation/campi_ac.h"
#include "engines/adaptation/campi_ace.h"
#include "engines/adaptation/campi_cif.h"
#include "engines/adaptation/campi_fd.h"
#include "engines/adaptation/campi_impresa.h"
#include "engines/adaptation/campi_ivs.h"
#include "engines/adaptation/campi_pre.h"
#include "engines/adaptation/campi_qfc.h"
#include "engines/adaptation/campi_qp.h"
#include "engines/adaptation/campi_registri.h"
#include "engines/adaptation/campi_rs_sezioni.h"
#include "engines/adaptation/campi_rw.h"
#include "engines/sections/tests/campi_descrittore.h"

#include <iterator>
#include <vector>

namespace {

using campi_descrittore::ControllaLarghezze;
using campi_descrittore::ControllaNominati;
using namespace adeg;
// Width in bytes of an amount. The lists that write 7 directly mean the same size.
constexpr int Importo = 7;

// Going by the digits in the names, the fields of RW lie close together: the amount at 35 takes 7
// bytes and ends at 41, the flag is at 42 and the next amount at 43. A constant one byte off would
// therefore mix a flag with an amount.
TEST(CampiRiportati, RWECIFSonoICampiDelDescrittoreDellAdeguamento) {
    ControllaNominati("rd4adegu", 56, {
        {rw::SecondoNumero, "RW0020", 2}, {rw::PrimoStato2, "RW0023", 1}, {rw::SecondoStato2, "RW0024", 1},
        {rw::PrimoStato1, "RW0025", 1},   {rw::SecondoStato1, "RW0026", 1}, {rw::RW0027, "RW0027", 1},
        {rw::RW0028, "RW0028", 1},        {rw::RW0029, "RW0029", 2},      {rw::RW0031, "RW0031", 4},
        {rw::Importo35, "RW0035", Importo}, {rw::RW0042, "RW0042", 1},    {rw::Importo43, "RW0043", Importo},
        {rw::Importo50, "RW0050", Importo}, {rw::Giorni, "RW0064", 2},    {rw::Mesi, "RW0073", 2},
        {rw::RW0143, "RW0143", 16},       {rw::RW0159, "RW0159", 16},     {rw::Stato225, "RW0225", 1},
        {rw::Stato457, "RW0457", 1},      {rw::Codice379, "RW0379", 2},   {rw::Codice410, "RW0410", 2},
        {rw::Codice611, "RW0611", 2},     {rw::Codice642, "RW0642", 2},
    });
    // The fields from 20 to 142 follow one another without a gap: 23 + 16 = 39 for the surname, 39
    // + 40 = 79 for the name, 79 + 30 = 109 for the sex. A wrong width in one of them would reach
    // into the next person's detail.
    ControllaNominati("rd4adegu", 46, {
        {cif::SecondoNumero, "AI0020", 2},
        {cif::PrimoStato, "AI0022", 1},
        {cif::CodiceFiscaleCollaboratore, "AI0023", 16},
        {cif::Cognome, "AI0039", 40},
        {cif::Nome, "AI0079", 30},
        {cif::Sesso, "AI0109", 1},
        {cif::ComuneNascita, "AI0110", 25},
        {cif::ProvinciaNascita, "AI0135", 2},
        {cif::DataNascita, "AI0137", 4},
        {cif::GradoParentela, "AI0141", 2},
        {cif::TipoImpresa, "AI0146", 2},
        {cif::QuotaPartecipazioneUtili, "AI0197", Importo},
        {cif::MarcaConiugale, "AI0246", 2},
        {cif::MarcaAdeguamento, "AI0268", 1},
        {cif::SecondoStato, "AI0269", 1},
        {cif::AI0270, "AI0270", 1},
        {cif::MarcaSimulazione, "AI0291", 1},
        {cif::CodiceAttivita, "AI0292", 6},
        {cif::AI0348, "AI0348", 1},
    });
}

// The flags carried one by one lie in the block, in order, and never take 796.
TEST(CampiRiportati, IFlagRiportatiStannoNelBloccoSenza796) {
    // Holds the last byte taken so far. It starts at the first byte of the block, so a range must
    // begin after that byte: with a block starting at 776, a range from 777 passes and one from
    // 776 fails.
    int dopo = fd::InizioBlocco;
    for (const auto& f : fd::FlagRiportati) {
        EXPECT_GT(f.primo, dopo);
        // Both ends belong to the range, so a single flag has the two equal.
        EXPECT_LE(f.primo, f.ultimo);
        EXPECT_LE(f.ultimo, fd::FineBlocco);
        // Fails when 796 falls anywhere inside the range, ends included: 790-795 and 797-800 pass,
        // 795-797 does not.
        EXPECT_FALSE(f.primo <= fd::FlagBlocco796 && fd::FlagBlocco796 <= f.ultimo);
        // The next range must start beyond this end, which rules out overlaps, repeated flags and
        // a table out of order.
        dopo = f.ultimo;
    }
}

// The last fields are packed end to end from 1800, through 1816, 1832, 1836 and so on, to the
// telephone at 2034, whose 14 bytes end at 2047. Each width therefore fixes where the next field
// starts, and a change in one of them shifts all that follow.
TEST(CampiRiportati, FrontespizioRiportatiSonoICampiDelSuoLayout) {
    ControllaNominati("rd4adegu", 40, {
        {fd::AF0084, "AF0084", 5}, {fd::AF0106, "AF0106", 1}, {fd::AF0107, "AF0107", 1}, {fd::AF0145, "AF0145", 2},
        {fd::AF0177, "AF0177", 5}, {fd::AF0182, "AF0182", 30}, {fd::AF0212, "AF0212", 2}, {fd::AF0246, "AF0246", 2},
        {fd::AF0277, "AF0277", 1}, {fd::AF0280, "AF0280", 1}, {fd::AF0281, "AF0281", 1}, {fd::AF0308, "AF0308", 1},
        {fd::AF0310, "AF0310", 1}, {fd::AF0359, "AF0359", 4}, {fd::AF0376, "AF0376", 1}, {fd::AF0459, "AF0459", 31},
        {fd::AF0490, "AF0490", 25}, {fd::AF0515, "AF0515", 31}, {fd::AF0546, "AF0546", 33}, {fd::AF0579, "AF0579", 4},
        {fd::AF0707, "AF0707", 25}, {fd::AF0736, "AF0736", 2}, {fd::AF0740, "AF0740", 35}, {fd::AF1115, "AF1115", 1},
        {fd::AF1172, "AF1172", 35}, {fd::AF1287, "AF1287", 1}, {fd::AF1289, "AF1289", 1}, {fd::AF1324, "AF1324", 2},
        {fd::AF1326, "AF1326", 2}, {fd::AF1370, "AF1370", 4}, {fd::AF1374, "AF1374", 4}, {fd::AF1382, "AF1382", 4},
        {fd::AF1386, "AF1386", 4}, {fd::AF1398, "AF1398", 12}, {fd::AF1431, "AF1431", 1}, {fd::AF1434, "AF1434", 1},
        {fd::AF1437, "AF1437", 1}, {fd::AF1438, "AF1438", 1}, {fd::AF1443, "AF1443", 1}, {fd::AF1444, "AF1444", 16},
        {fd::AF1460, "AF1460", 40}, {fd::AF1500, "AF1500", 25}, {fd::AF1800, "AF1800", 16}, {fd::AF1816, "AF1816", 16},
        {fd::AF1832, "AF1832", 4}, {fd::AF1836, "AF1836", 40}, {fd::AF1876, "AF1876", 25}, {fd::AF1901, "AF1901", 1},
        {fd::AF1902, "AF1902", 4}, {fd::AF1906, "AF1906", 35}, {fd::AF1941, "AF1941", 2}, {fd::AF1943, "AF1943", 35},
        {fd::AF1978, "AF1978", 2}, {fd::AF1980, "AF1980", 5}, {fd::AF1985, "AF1985", 35}, {fd::AF2020, "AF2020", 4},
        {fd::AF2024, "AF2024", 4}, {fd::AF2028, "AF2028", 4}, {fd::AF2032, "AF2032", 1}, {fd::AF2033, "AF2033", 1},
        {fd::TelefonoSottoscrittore, "AF2034", 14},
    });
}

// Collects the offsets from the tables the step itself works on instead of listing them again, so
// a row added to one of those tables is checked without touching this test.
TEST(CampiRiportati, IlProspettoDiRFERGSpostaSoloImportiDelSuoLayout) {
    // The amounts a resume clears come first, then the single amount of the prospect, the rows and
    // the moves.
    std::vector<int> importi(std::begin(prospetto::ripresa::Azzerati), std::end(prospetto::ripresa::Azzerati));
    importi.push_back(prospetto::ImportoProspetto);
    // Each row names three amounts, and each of them has a counterpart Scostamento bytes earlier.
    // Both must be amounts: with a distance of 50, an amount at 100 also has 50 checked.
    for (const auto& r : prospetto::Righe)
        for (int o : {r.importo, r.utilizzato, r.cumulato}) {
            importi.push_back(o);
            importi.push_back(o - prospetto::Scostamento);
        }
    for (const auto& m : prospetto::ImportiSpostati) {
        // Source and destination must both be amounts, since a move onto a field of another kind
        // would overwrite bytes that are not one.
        importi.push_back(m.da);
        importi.push_back(m.a);
        // The second destination is optional and 0 stands for none, so it must not be checked as
        // an offset.
        if (m.a2) importi.push_back(m.a2);
    }
    // Each group of signs ties several amounts to one flag. They are gathered in two lists because
    // the amounts and the flags lie on different layouts and have different widths.
    std::vector<int> segnati;
    std::vector<int> flag;
    for (const auto& g : prospetto::SegniRF) {
        segnati.insert(segnati.end(), g.posizioni.begin(), g.posizioni.end());
        flag.push_back(g.flag);
    }
    // The prospect has the same layout number, 3, in both descriptors, and the step uses one set
    // of constants for it. Every offset must therefore hold in the two of them.
    for (const char* d : {"rd4qrf01", "rd4qrg02"}) {
        // Only the width can be checked here, because the tables hold offsets without field names.
        // The constants that have a name are checked by name just below.
        ControllaLarghezze(d, 3, importi, Importo);
        ControllaNominati(d, 3, {
            {prospetto::SecondoNumero, "PR0020", 2}, {prospetto::PR0840, "PR0840", 1},
            {prospetto::PR1012, "PR1012", 1},        {prospetto::PR1431, "PR1431", 1},
            {prospetto::PR1719, "PR1719", 1},        {prospetto::PR1917, "PR1917", 1},
            {prospetto::PR2036, "PR2036", 1},
        });
    }
    // The signs concern RF alone, so they are checked against its descriptor only: the amounts on
    // the prospect's layout 3, the flags, one byte each, on layout 2.
    ControllaLarghezze("rd4qrf01", 3, segnati, Importo);
    ControllaLarghezze("rd4qrf01", 2, flag, 1);
}

// The byte 515 lies inside the field at 504 and is left out.
TEST(CampiRiportati, ACEPRESonoICampiDelDescrittoreDellAdeguamento) {
    // The three texts follow one another: 27 + 16 = 43 and 43 + 40 = 83.
    ControllaNominati("rd4adegu", 41, {
        {ac::Numero, "AA0020", 2},  {ac::AA0022, "AA0022", 2}, {ac::PrimoStato, "AA0024", 1},
        {ac::SecondoStato, "AA0025", 1}, {ac::AA0027, "AA0027", 16}, {ac::AA0043, "AA0043", 40},
        {ac::AA0083, "AA0083", 25},
    });
    // Most of these are single-byte flags standing side by side, such as 66 to 76 and 434 to 437,
    // where a constant off by one would still land on a flag. The field name is what tells them
    // apart, since the width would match in either case. The texts at 448, 464 and 480 fill the 48
    // bytes before the flag at 496.
    ControllaNominati("rd4adegu", 42, {
        {pre::SegniOmocodice, "AP0017", 2}, {pre::AP0019, "AP0019", 1}, {pre::AP0020, "AP0020", 1},
        {pre::DataInizio, "AP0047", 4},
        {pre::AP0066, "AP0066", 1}, {pre::AP0067, "AP0067", 1}, {pre::AP0068, "AP0068", 1}, {pre::AP0069, "AP0069", 1},
        {pre::AP0070, "AP0070", 1}, {pre::AP0071, "AP0071", 1}, {pre::AP0072, "AP0072", 1}, {pre::AP0073, "AP0073", 1},
        {pre::AP0074, "AP0074", 1}, {pre::AP0075, "AP0075", 1}, {pre::AP0076, "AP0076", 1}, {pre::AP0079, "AP0079", 1},
        {pre::AP0081, "AP0081", 1}, {pre::AP0084, "AP0084", 1}, {pre::AP0085, "AP0085", 1}, {pre::AP0107, "AP0107", 1},
        {pre::AP0113, "AP0113", 2}, {pre::DataFine, "AP0170", 4}, {pre::AP0188, "AP0188", 1},
        {pre::AP0189, "AP0189", 16},
        {pre::AP0434, "AP0434", 1}, {pre::AP0435, "AP0435", 1}, {pre::AP0436, "AP0436", 1}, {pre::AP0437, "AP0437", 1},
        {pre::AP0448, "AP0448", 16}, {pre::AP0464, "AP0464", 16}, {pre::AP0480, "AP0480", 16},
        {pre::AP0496, "AP0496", 1},
        {pre::AP0497, "AP0497", 1}, {pre::AP0498, "AP0498", 1}, {pre::AP0499, "AP0499", 1}, {pre::AP0500, "AP0500", 1},
        {pre::AP0504, "AP0504", 16}, {pre::AP0596, "AP0596", 1}, {pre::AP0597, "AP0597", 1}, {pre::AP0598, "AP0598", 1},
        {pre::AP0612, "AP0612", 1}, {pre::SenzaCodice, "AP0613", 1}, {pre::AP0614, "AP0614", 1},
        {pre::AP0618, "AP0618", 16},
        {pre::Codice, "AP0637", 3},
    });
}

// The text at 1178 is moved 20 bytes wide, the layout's field and the three bytes after it.
TEST(CampiRiportati, IVSSonoICampiDelRecordDiCalcolo) {
    // Amounts, months and flags alternate, so the widths matter as much as the places: the amounts
    // at 216 and 223 take 7 bytes each and end just before the period at 230, whose two numbers of
    // 2 bytes lie at 230 and 232. The four payments on account from 1926 to 1947 also follow one
    // another at steps of 7, and a constant one step off would read a different payment with no
    // sign of it in the width.
    ControllaNominati("rd4quaiv", 2, {
        {ivs::Creazione, "IV0019", 1}, {ivs::Posizione, "IV0021", 1}, {ivs::Manuale, "IV0022", 1},
        {ivs::Minore21, "IV0072", 1}, {ivs::Compie21, "IV0073", 1}, {ivs::MesiOrd, "IV0088", 2},
        {ivs::MesiU21, "IV0120", 2}, {ivs::MesiF2Ord, "IV0152", 2}, {ivs::DedottoMinimale, "IV0216", 7},
        {ivs::DedottoEccedenza, "IV0223", 7}, {ivs::PeriodoDa, "IV0230", 2}, {ivs::PeriodoA, "IV0232", 2},
        {ivs::TipoIscritto, "IV0354", 1}, {ivs::Riduzione35Acconti, "IV0355", 1}, {ivs::Riduzione35Saldo, "IV0406", 1},
        {ivs::CreditoMinimaleUsato, "IV0819", 7}, {ivs::PosizioneInps, "IV0826", 2}, {ivs::CodiceAzienda, "IV0828", 7},
        {ivs::SegnoTitolare, "IV0870", 1}, {ivs::CodiceFiscaleTitolare, "IV0878", 16},
        {ivs::MaternitaPerc, "IV0908", 7},
        {ivs::MassimaleFisso, "IV0943", 1}, {ivs::CodiceRiduzione, "IV0945", 1}, {ivs::MinimaleNonDovuto, "IV0946", 1},
        {ivs::PrimoAccontoDovuto, "IV0948", 1}, {ivs::AccontiVersati, "IV0978", 7},
        {ivs::AccontiAnnoImposta, "IV1087", 7},
        {ivs::Mesi50, "IV1115", 2}, {ivs::MesiF2_50, "IV1117", 2}, {ivs::AccontiDa, "IV1119", 2},
        {ivs::AccontiA, "IV1121", 2}, {ivs::MesiRiduzione, "IV1125", 2}, {ivs::RiduzioneDa, "IV1127", 2},
        {ivs::RiduzioneA, "IV1129", 2}, {ivs::Riduzione50Saldo, "IV1141", 1}, {ivs::VariazioneCategoria, "IV1143", 1},
        {ivs::RateManuali, "IV1145", 1}, {ivs::SecondoAccontoDovuto, "IV1146", 1},
        {ivs::Riduzione50Acconti, "IV1148", 1},
        {ivs::Minore21Acconti, "IV1149", 1}, {ivs::Compie21Acconti, "IV1150", 1},
        {ivs::CodiceInpsAcconti, "IV1178", 17},
        {ivs::CodiceInpsSaldo, "IV1208", 17}, {ivs::CreditoRimborso, "IV1232", 7}, {ivs::SedeInps, "IV1253", 4},
        {ivs::Categoria, "IV1271", 2}, {ivs::EtichettaSaldoF1_50, "IV1273", 3}, {ivs::EtichettaSaldoF2_50, "IV1276", 3},
        {ivs::MesiAccOrd, "IV1303", 2}, {ivs::MesiAccF2Ord, "IV1309", 2}, {ivs::EccedenzaVersamentoSaldo, "IV1884", 7},
        {ivs::QuoteAssociative, "IV1891", 7}, {ivs::PrimoAcconto, "IV1926", 7}, {ivs::SecondoAcconto, "IV1933", 7},
        {ivs::PrimoAccontoVersato, "IV1940", 7}, {ivs::SecondoAccontoVersato, "IV1947", 7},
    });
}

// From 1490 to 1532 the amounts come every 7 bytes, so a constant wrong by one place, 1497 for
// 1504, would still name a valid amount. Checking the name as well as the width catches it. The
// next one is 1546, and the 1539 in between is not among the fields named here.
TEST(CampiRiportati, GliImportiSpostatiDiFCSonoCampiDelSuoLayout) {
    ControllaNominati("rd4adegu", 44, {
        {fc::AC1386, "AC1386", 7}, {fc::AC1393, "AC1393", 7}, {fc::AC1413, "AC1413", 7}, {fc::AC1490, "AC1490", 7},
        {fc::AC1497, "AC1497", 7}, {fc::AC1504, "AC1504", 7}, {fc::AC1511, "AC1511", 7}, {fc::AC1518, "AC1518", 7},
        {fc::AC1525, "AC1525", 7}, {fc::AC1532, "AC1532", 7}, {fc::AC1546, "AC1546", 7}, {fc::AC1842, "AC1842", 7},
        {fc::AC1849, "AC1849", 7}, {fc::AC1912, "AC1912", 7}, {fc::AC1961, "AC1961", 7}, {fc::AC1968, "AC1968", 7},
        {fc::AC2024, "AC2024", 7}, {fc::AC2031, "AC2031", 7},
    });
}

// The amounts from 30 to 72 follow one another at steps of 7. The field at 422 is 8 bytes wide and
// must not be taken for an amount. Further on, the name at 447 and the tax code at 477 adjoin, 447
// + 30 = 477, so a longer name would run into the code.
TEST(CampiRiportati, ACESonoICampiDelSuoModello) {
    ControllaNominati("rd4qs102", 1, {
        {ace::TipoRecordAce, "ACE0017", 2}, {ace::NumeroAce, "ACE0019", 2}, {ace::NumeroSoggetto, "ACE0021", 2},
        {ace::PrimoStato, "ACE0025", 1}, {ace::SecondoStato, "ACE0026", 1},
        {ace::ContatoreRiportato, "ACE0027", 2}, {ace::TerzoStato, "ACE0029", 1}, {ace::ACE0030, "ACE0030", 7},
        {ace::ACE0037, "ACE0037", 7}, {ace::ACE0044, "ACE0044", 7}, {ace::ACE0051, "ACE0051", 7},
        {ace::ACE0058, "ACE0058", 7}, {ace::ACE0065, "ACE0065", 7}, {ace::ACE0072, "ACE0072", 7},
        {ace::RendimentoNozionaleSoggetto, "ACE0086", 7},
        {ace::RendimentoNozionaleUtilizzatoQuadriImpresa, "ACE0100", 7},
        {ace::RendimentoNozionaleDeducibile, "ACE0107", 7},
        {ace::EccedenzaAnnoPrecedente, "ACE0114", 7}, {ace::EccedenzaPregressa, "ACE0121", 7},
        {ace::ACE0135, "ACE0135", 7},
        {ace::ACE0142, "ACE0142", 7}, {ace::ACE0149, "ACE0149", 7}, {ace::ACE0156, "ACE0156", 7},
        {ace::RendimentoNozionaleAttribuito, "ACE0163", 7}, {ace::ACE0205, "ACE0205", 7}, {ace::ACE0212, "ACE0212", 7},
        {ace::ACE0240, "ACE0240", 7}, {ace::ACE0247, "ACE0247", 7}, {ace::ACE0254, "ACE0254", 7},
        {ace::ACE0268, "ACE0268", 7}, {ace::ACE0275, "ACE0275", 7}, {ace::ACE0422, "ACE0422", 8},
        {ace::DenominazioneSoggetto, "ACE0447", 30}, {ace::CodiceFiscaleSoggetto, "ACE0477", 16},
        {ace::CodiceModuloRF, "ACE2042", 4},
        {ace::RiportoIntero, "ACE2046", 1},
    });
}

// These are the fields the base update fills or clears, besides the code, names and mark. The
// address field holds 30 characters, while the first address of a subject has room for 35, so the
// copy is bound by this width and not by that of its source.
TEST(CampiRiportati, IlRegistroDiBaseRiceveICampiDelSuoLayout) {
    ControllaNominati("rd4adegu", 0, {
        {anagra::Cap, "ANCAP", 5},           {anagra::Indirizzo, "ANINDIRIZZO", 30}, {anagra::Provincia, "ANPROV", 2},
        {anagra::Comune, "ANCOMUNE", 25}, {anagra::CodiceComune, "ANCODCOM", 4}, {anagra::Telefono, "ANTELEFONO", 9},
        {anagra::PartitaIva, "ANPARTIVA", 11}, {anagra::Campo184, "ANCAMPO184", 5}, {anagra::Campo219, "ANCAMPO219", 2},
        {anagra::Data, "ANDATA", anagra::LunghezzaData}, {anagra::Campo225, "ANCAMPO225", 1},
    });
}

TEST(CampiRiportati, SezioniDEdERigheDiLocazioneSonoICampiDeiLoroLayout) {
    // The text at 24 ends where the amount at 40 begins, 24 + 16 = 40, and the state at 110 stands
    // just before the two bytes at 111.
    ControllaNominati("rd4qrs07", 0, {
        {sezione::PrimoStato, "SE0022", 1}, {sezione::SecondoStato, "SE0023", 1}, {sezione::SE0024, "SE0024", 16},
        {sezione::Importo40, "SE0040", Importo}, {sezione::Stato110, "SE0110", 1}, {sezione::SE0111, "SE0111", 2},
    });
    // In several places a flag is followed at once by the value that goes with it: 346 and the
    // amount at 347, 1373 and the amount at 1374, and 1305 before the number at 1306 and the
    // amount at 1308. Moving a value without its neighbour would part them, so both are named and
    // checked.
    ControllaNominati("rd4adegu", 18, {
        {qp::principale::RP7Col2ProspettoMutui, "RPF0346", 1}, {qp::principale::RP7Col2Interessi, "RPI0347", Importo},
        {qp::principale::RP7Col2RiportoInteressiProspetti, "RPF0788", 1},
        {qp::principale::RP8Cod45SpeseLimiteReddito, "RPI1250", Importo},
        {qp::principale::RP8Cod45ProspettoRagazzo, "RPF1305", 1},
        {qp::principale::RP8Cod45NumeroAventiDiritto, "RPN1306", 2},
        {qp::principale::RP8Cod45SpeseIscrizioneConservatoriMusica, "RPI1308", Importo},
        {qp::principale::RP8Cod46ProspettoMutui, "RPF1373", 1},
        {qp::principale::RP8Cod46Interessi, "RPI1374", Importo}, {qp::principale::Blocco1423, "RPF1423", 1},
        {qp::principale::RPI1568, "RPI1568", Importo}, {qp::principale::RP8Cod36ProspettoDettaglio, "RPF1707", 1},
    });
    // The two amounts belong to the rows of layout 8, a record apart from the main one above, so
    // their offsets must not be used on it.
    ControllaNominati("rd4adegu", 8, {
        {qp::locazione::RP32QuotaProprieta, "RPLI0024", Importo},
        {qp::locazione::RP32ImportoMutuo, "RPLI0281", Importo},
    });
}

}  // namespace
