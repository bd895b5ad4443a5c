#include "isa/sheet/prospetto_catalogo.h"

namespace catalogo_prospetti {
namespace {

using enum Tipo;
// A source entry with no condition takes Sempre from the struct's default, so only the conditional
// entries name one of these two.
constexpr G40U Con = G40U::Con;
constexpr G40U Senza = G40U::Senza;

// Texts used by more than one row or list are kept here once, so that the same item reads alike in
// the RG and RF lists.
constexpr const char* Totale_ = "TOTALE: ";
constexpr const char* AltriPositivi = "Altri componenti positivi";
constexpr const char* AltriNegativi = "Altri componenti negativi";
constexpr const char* Immobili = "Redditi degli immobili che non costituiscono beni strumentali";
constexpr const char* Forfetario = "Quote residue componenti positivi di reddito regime forfetario";
constexpr const char* Reti = "Recupero Reti d'imprese";
constexpr const char* Plusvalenze = "Quote plusvalenze art. 58 e 86 del Tuir";
constexpr const char* Contributi = "Quota contributi";
constexpr const char* Rappresentanza = "Spese di rappresentanza";
constexpr const char* Alberghiere = "Spese prestaz. alberghiere/ristorazione non di rappresentanza (75%)";
constexpr const char* Manutenzione = "Spese di manutenz. ordinaria deducibili (art.102 comma 6 del Tuir)";
constexpr const char* AltriServizi = "Altri costi per servizi da indicare in F12 col.1";
// The field whose value goes with this text is not part of it: the rows that use it name slot 8 as
// slotTooltip, and the source table turns that into a field for the current code.
constexpr const char* TooltipNegativi = "Altri componenti negativi derivanti dal quadro contabile..: ";
constexpr const char* Autotrasp = "Deduzione autotrasportatori ai sensi dell'art.95 c.4 del tuir";
constexpr const char* AutotraspEntro = "Deduzione autotrasportatori entro comune";
constexpr const char* AutotraspFuori = "Deduzione autotrasportatori fuori comune";
constexpr const char* RettificaForfetario = "Rettifica per regime forfetario";

// The values are positional and must follow the member order of Riga. The row keeps the bare
// pointers, so the texts must live as long as the tables do, as string literals do. A quadro row
// has no help number (-1) and no "EC" field of its own; contabile is the optional accounting field
// paired with it.
constexpr Riga Q(const char* r, const char* c, const char* d, int slot, const char* contabile = nullptr,
                 bool individuale = false) {
    return {Quadro, r, c, d, slot, nullptr, -1, contabile, nullptr, 0, individuale};
}
// Slot 0 means that no source field feeds the row, as real slots start at 1. The amount lives in
// the "EC" field named by campo, and slotTooltip matters only when a tooltip text is given.
constexpr Riga I(const char* d, const char* campo, int help, const char* tooltip = nullptr, int slotTooltip = 0) {
    return {Input, "", "", d, 0, campo, help, nullptr, tooltip, slotTooltip, false};
}
// The total row names the same field, STDPROSPRETOTAL, in every prospect, so that name alone does
// not tell which prospect a total belongs to.
constexpr Riga T() { return {Totale, "", "", Totale_, 0, "STDPROSPRETOTAL", -1, nullptr, nullptr, 0, false}; }

// ---- ProspF0201, carried into "F0100203" ----
constexpr Sorgente S0201[] = {
    {1, 2, "QFREDTERFAB"},         {1, 3, "QGACPCOD2", Con}, {1, 5, "QAVAAU4"},  {1, 6, "QGACPCOD2", Con},
    {1, 7, "QA49TERRE"},           {1, 9, "QABREDTF"},       {1, 10, "QDACPCOD2", Con},
    {2, 3, "QGALTRIPROVENTI"},     {2, 6, "QGALTRIPROVENTI"}, {2, 10, "QDCOPI9"},
};
// Example with code 3: the RG10 row has slot 1, which gives QGACPCOD2 under condition Con, and the
// RG3 row has slot 2, which gives QGALTRIPROVENTI. In S0501 the same QGACPCOD2 stands in slot 1
// under Senza, so for codes 3, 6 and 10 the two prospects carry opposite conditions on this
// income.
constexpr Riga RG0201[] = {
    Q("RG10", "(Cod. 2)", Immobili, 1),
    Q("RG3", "", "Altri proventi considerati ricavi", 2),
    I("Rettifiche componenti positivi", "STDPROINPUTF021", 102),
    T(),
};
// Slot 2 is not used here: S0201 has entries for it only under codes 3, 6 and 10.
constexpr Riga RF0201[] = {
    Q("RF10", "", Immobili, 1),
    I(AltriPositivi, "STDPROINPUTF021", 102),
    T(),
};

// ---- ProspF0501, carried into "F0100501" ----
constexpr Sorgente S0501[] = {
    {1, 2, "QFREDTERFAB", Senza}, {1, 3, "QGACPCOD2", Senza}, {1, 5, "QAVAAU4", Senza},
    {1, 6, "QGACPCOD2", Senza},   {1, 7, "QA49TERRE", Senza}, {1, 9, "QABREDTF", Senza},
    {1, 10, "QDACPCOD2", Senza},
    {2, 2, "QFALTRVARAUMC9"},     {2, 3, "QGACPCOD4"},        {2, 6, "QGACPCOD4"},      {2, 10, "QDACPCOD4"},
    {3, 2, "QFALTRVAUMC10"},      {3, 3, "QGACPCOD6"},        {3, 5, "QAALTRVARAC17"},  {3, 6, "QGACPCOD6"},
    {3, 7, "QAALTRVAUM15"},       {3, 9, "QBBLTRVAUM11"},     {3, 10, "QDACPCOD6"},
    {4, 2, "QFVAAU1"},            {4, 5, "QAVAAU1"},          {4, 7, "QA46QUOTA"},      {4, 9, "QABQUOTAPLU"},
    {5, 2, "QFVAAU2"},            {5, 3, "QG9COL4RETIMP"},    {5, 5, "QAVAAU2"},        {5, 6, "QG9COL4RETIMP"},
    {5, 7, "QA47QUOTA"},          {5, 9, "QABQUOTACON"},      {5, 10, "QDPRETIMP"},
    {6, 3, "QG9RETREGMIN"},
    {7, 3, "QGPLUSVALPSEC4"},     {7, 6, "QGPLUSVALPSEC4"},   {7, 10, "QDCOPI44"},
    {8, 3, "QGSOPRATTSEC"},       {8, 6, "QGSOPRATTSEC"},     {8, 10, "QDCOPI5"},
    {9, 3, "QGALTRICOMP1"},       {9, 6, "QGALTRICOMPOSIT"},  {9, 10, "QGALTRCOMP"},
};
// Slots follow the source table, not the order of display: the first row reads slot 7, which for
// code 6 is QGPLUSVALPSEC4. Slot 9 feeds no row and serves only the tooltip of the input row. Slot
// 6 has a field for code 3 alone, and its row is also limited to the individual return.
constexpr Riga RG0501[] = {
    Q("RG6", "", Plusvalenze, 7),
    Q("RG7", "", Contributi, 8),
    Q("RG10", "(Cod. 2)", Immobili, 1),
    Q("RG10", "(Cod. 4)", "Canoni da locazioni di immobili strumentali per natura", 2),
    Q("RG10", "(Cod. 6)", "Proventi conseguiti in sostituzione dei redditi", 3),
    Q("RG10", "(Cod. 10)", Reti, 5),
    Q("RG10", "(Cod. 17)", Forfetario, 6, nullptr, true),
    I(AltriPositivi, "STDPROINPUTF051", 102, "RG10 (cod.99) - Altri componenti positivi derivanti dal quadro contabile: ",
      9),
    T(),
};
// The slots do not mean the same as in the RG list: slot 5 is the contributions here and the
// business networks there. Before a slot is renumbered, both lists and the entries of all codes in
// S0501 must be checked.
constexpr Riga RF0501[] = {
    Q("RF7", "Col. 2", Plusvalenze, 4),
    Q("RF8", "", Contributi, 5),
    Q("RF10", "", Immobili, 1),
    Q("RF31", "(Cod. 9)", Forfetario, 2, nullptr, true),
    Q("RF31", "(Cod. 30)", Reti, 3),
    I(AltriPositivi, "STDPROINPUTF051", 102),
    T(),
};

// ---- ProspF1001, carried into "F0101001" (one list) ----
constexpr Sorgente S1001[] = {{1, 3, "QGCOSTIMATPRI"}, {1, 6, "QGCOSTIMATPRI"}, {1, 10, "QDCONI3"}};
// One list serves the type, as its sources exist only for codes 3, 6 and 10.
constexpr Riga R1001[] = {
    Q("RG15", "", "Costi per l'acquisto di materie prime, sussidiarie, semilavorati e  merci", 1),
    I("Altri costi da indicare in F10", "STDPROINPUTF101", 102),
    T(),
};

// ---- ProspF1203, carried into "F0101203" ----
constexpr Sorgente S1203[] = {
    {1, 2, "QFSPESERAPP"},  {1, 3, "QGSPESERAP1"}, {1, 5, "QASPESERAPPR"}, {1, 6, "QGSPESERAP1"},
    {1, 7, "QASPESERAPPR"}, {1, 9, "QABSPESERAPPR"}, {1, 10, "QDRG21COL2"},
    {2, 2, "QFSPALB75NOR"}, {2, 3, "QGSPESEALB"},  {2, 5, "QASPALB75NOR"}, {2, 6, "QGSPESEALB"},
    {2, 7, "QASPALB75NOR"}, {2, 9, "QABSPALB75NOR"}, {2, 10, "QDRGSPESEALB"},
    {3, 2, "QASPEMANISA"},  {3, 3, "QGACNCOD13"},  {3, 5, "QASPEMANISA"},  {3, 6, "QGACNCOD13"},
    {3, 7, "QASPEMANISA"},  {3, 9, "QABSPEMANISA"}, {3, 10, "QDACNCOD13"},
};
// Only the maintenance row is paired with an accounting field in this list, whereas the RF list
// pairs all three rows.
constexpr Riga RG1203[] = {
    Q("RG22", "Cod. 8", Rappresentanza, 1),
    Q("RG22", "Cod. 9", Alberghiere, 2),
    Q("RG22", "Cod.13", Manutenzione, 3, "STDRIPCONT3"),
    I(AltriServizi, "STDPROINPUTF123", 102),
    T(),
};
// The digit of STDRIPCONT equals the slot of its row, but nothing ties the two together: a row
// moved to another slot needs its accounting field changed by hand.
constexpr Riga RF1203[] = {
    Q("RF43", "(col. 2)", Rappresentanza, 1, "STDRIPCONT1"),
    Q("RF43", "", Alberghiere, 2, "STDRIPCONT2"),
    Q("RF24", "(prospetto)", Manutenzione, 3, "STDRIPCONT3"),
    I(AltriServizi, "STDPROINPUTF123", 102),
    T(),
};

// ---- ProspF1708, carried into "F0101708" ----
constexpr Sorgente S1708[] = {
    {1, 2, "QFIRAPDED"},     {1, 3, "QGSPESERAP2"}, {1, 5, "QAIRAPDED"},     {1, 6, "QGSPESERAP2"},
    {1, 7, "QAIRAPDED"},     {1, 9, "QBBIRAPDED"},  {1, 10, "QDRG21COL10"},
    {2, 2, "QFALTRVDIMC10"}, {2, 3, "QGIRAPDIP"},   {2, 5, "QAALTRVARDC33"}, {2, 6, "QGIRAPDIP"},
    {2, 7, "QAALTRVDIM17"},  {2, 9, "QBBLTRVDIM33"}, {2, 10, "QDRGPERSDIP"},
    {3, 2, "QFALTRVDIMC38"}, {3, 3, "QGIMUFAB"},    {3, 5, "QAALTRVARDC38"}, {3, 6, "QGIMUFAB"},
    {3, 7, "QAALTRVDIM38"},  {3, 9, "QBBLTRVDIM38"}, {3, 10, "QDIMUFAB"},
};
// The input row has help number 104 here and 105 in the RF list, although both write the same
// field, STDPROINPUTF178.
constexpr Riga RG1708[] = {
    Q("RG22", "Cod. 14", "IRAP 10% deducibile", 1),
    Q("RG22", "Cod. 15", "IRAP personale dipendente", 2),
    Q("RG22", "Cod. 23", "IMU", 3),
    I(AltriNegativi, "STDPROINPUTF178", 104),
    T(),
};
constexpr Riga RF1708[] = {
    Q("RF55", "Cod. 12", "IRAP 10% deducibile", 1),
    Q("RF55", "Cod. 33", "IRAP personale dipendente", 2),
    Q("RF55", "Cod. 38", "IMU", 3),
    I(AltriNegativi, "STDPROINPUTF178", 105),
    T(),
};

// ---- ProspF1709, carried into "F0101709" ----
constexpr Sorgente S1709[] = {
    {1, 2, "QFAUTORF32"},      {1, 3, "PROTOTDEDUZAUTO"}, {1, 5, "QARIPAUTO41"},     {1, 6, "PROTOTDEDUZAUTO"},
    {1, 7, "QADEDTRASP"},      {1, 9, "QBBPRF42TRASP"},   {1, 10, "PROTOTDEDUZAUTO"},
    {2, 2, "QFALTRVARDIMC10"}, {2, 3, "QGACNCOD10"},      {2, 6, "QGACNCOD10"},      {2, 10, "QDACNCOD10"},
    {3, 2, "QFALTRVDIMC43"},   {3, 3, "QGACNCOD12"},      {3, 5, "QAALTRVARDC43"},   {3, 6, "QGACNCOD12"},
    {3, 9, "QBBLTRVDIM43"},    {3, 10, "QDACNCOD12"},
    {4, 2, "QFALTRVDIMC44"},   {4, 3, "QGDEDAUTO2"},      {4, 5, "QAALTRVARDC44"},   {4, 6, "QGDEDAUTO2"},
    {4, 9, "QBBLTRVDIM44"},    {4, 10, "QDRGDEDAUT2"},
    {5, 3, "QGDEDAUTO"},       {5, 6, "QGDEDAUTO"},       {5, 10, "QDRGDEDAUT"},
    {6, 3, "QGACNCOD30"},
    {7, 3, "QG21RETREGMIN"},
    {8, 2, "QFVADI12"},        {8, 3, "QGALTRICOMPNEGA"}, {8, 5, "QAVADI13"},        {8, 6, "QGACNCOD99"},
    {8, 7, "QA87IMPO1"},       {8, 9, "QBBALTREVAR"},     {8, 10, "QDCONI11"},
};
// Slots 6 and 7 have a field for code 3 only, so for codes 6 and 10 the table names no source for
// the last two quadro rows.
constexpr Riga RG1709[] = {
    Q("RG16", "", Autotrasp, 1),
    Q("RG22", "Cod. 10", "Deduzione forfetaria art.66 c.4 del Tuir (Ag. di comm.)", 2),
    Q("RG22", "Cod. 12", "Spese ed erogazioni liberali", 3),
    Q("RG22", "Cod. 16", AutotraspEntro, 4),
    Q("RG22", "Cod. 17", AutotraspFuori, 5),
    Q("RG22", "Cod. 30", "50% rendita catastale degli immobili utilizzati promiscuamente", 6),
    Q("RG22", "Cod. 31", RettificaForfetario, 7),
    I(AltriNegativi, "STDPROINPUTF179", 104, TooltipNegativi, 8),
    T(),
};
// Slot 2 has an RF entry for code 2 only, and slots 3 and 4 have none for code 7. Slots 5 to 7
// belong to the RG list alone, while slot 8, the tooltip's field, covers all seven codes.
constexpr Riga RF1709[] = {
    Q("RF55", "Cod. 3", Autotrasp, 1),
    Q("RF55", "Cod. 10", RettificaForfetario, 2),
    Q("RF55", "Cod. 43", AutotraspEntro, 3),
    Q("RF55", "Cod. 44", AutotraspFuori, 4),
    I(AltriNegativi, "STDPROINPUTF179", 105, TooltipNegativi, 8),
    T(),
};

// ---- ProspH2101, carried into "H0102101" (one list) ----
constexpr Sorgente S2101[] = {
    {1, 1, "QESPEPRECO"},      {1, 8, "QESPEPRECO"},      {1, 4, "QCSPLAVDIPASSI3"},
    {2, 1, "QEALSPEPRECO"},    {2, 8, "QEALSPEPRECO"},    {2, 4, "QCSPLAVDIPASSI4"},
};
// The one list without an input row: the total covers just the two quadro rows, whose sources
// exist for codes 1, 4 and 8.
constexpr Riga R2101[] = {
    Q("RE11", "", "Spese per prestazioni di collaborazione coordinata e continuativa", 1),
    Q("RE11", "", "Altre spese per prestazioni di collaborazione coordinata e continuativa", 2),
    T(),
};

// The slot count must equal the highest slot in the source table, for instance 9 for S0501, and
// must grow with it. The first flag chooses where the code comes from: the argument of
// SetProspetto when true, the STUMODDICH field when false. A single list sits in the RG place,
// with the RF span empty and the last flag true.
const Voce Voci[] = {
    {cProspetto::ProspF0201, false, 2, S0201, RG0201, RF0201, false},
    {cProspetto::ProspF0501, false, 9, S0501, RG0501, RF0501, false},
    {cProspetto::ProspF1001, false, 1, S1001, R1001, {}, true},
    {cProspetto::ProspF1203, false, 3, S1203, RG1203, RF1203, false},
    {cProspetto::ProspF1708, true, 3, S1708, RG1708, RF1708, false},
    {cProspetto::ProspF1709, true, 8, S1709, RG1709, RF1709, false},
    {cProspetto::ProspH2101, true, 2, S2101, R2101, {}, true},
};

}  // namespace

// The result points into the static table: it stays valid for the whole run and must not be freed.
const Voce* VoceDi(cProspetto::enProspType tipo) {
    for (const Voce& v : Voci)
        if (v.tipo == tipo) return &v;
    // Types without an entry end here, for example ProspG0801 (7), so a caller must test the
    // pointer before it reads the rows.
    return nullptr;
}

}  // namespace catalogo_prospetti
