/*
 * Answers the instalment plan's questions from fixed line tables, from one archive record and from
 * the settable state g_stato, which also records some of the calls. WsbGetDatiDebitiCrediti turns
 * a line number or name into an index, and WsbGetImporto turns such an index, passed as a
 * selector, into the place of a 7-byte amount in the declarant's record. Date shifts go through
 * day numbers, so month and year ends need no special handling.
 */
#include "services/servizirate.h"

#include <chrono>
#include <cstring>
#include <string>

#include "isam/isam.h"
#include "kel32/kel32.h"

namespace suite {
namespace {

// AzzeraStatoServiziRate assigns over this object, so a reference from StatoServiziRateCorrente
// stays valid, but iterators into its containers do not.
StatoServiziRate g_stato;

// The debt lines of the 740 return, in the order of the instalment plan's rows.
const LineaDebitoCredito kDebiti[NumeroLineeDebito] = {
    {1, "IVA", "6099"},         {2, "IRPEF", "4001"},       {3, "RC4", "1053"},
    {4, "ADDREG", "3801"},      {5, "ADDCOM", "3844"},      {6, "ACCADDCOM", "3843"},
    {7, "LMGIOV", "1795"},      {8, "LMFORF", "1792"},      {9, "CEDOLARE", "1842"},
    {10, "RQ5", "1827"},        {11, "RQ14", "1845"},       {12, "RQ19", "1846"},
    {13, "TASSAETICA", "4004"}, {14, "RQ23AB", "1714"},     {15, "RQ23C", "1715"},
    {16, "RQ25A", "1824"},      {17, "RQ25B", "1825"},      {18, "RT10", "1100"},
    {19, "RT29", "1815"},       {20, "RM12", "4200"},       {21, "RM13", "1680"},
    {22, "RM16", "1691"},       {23, "RM18", "1040"},       {24, "RM24RM31", "1241"},
    {25, "RM25", "1242"},       {26, "RMACCSEP", "4201"},   {27, "RM28", "1243"},
    {28, "RM29", "1244"},       {29, "RM30", "1245"},       {30, "RM32", "1247"},
    {31, "RM37", "1248"},       {32, "RM38", "1857"},       {33, "IVIE", "4041"},
    {34, "IVAFE", "4043"},      {35, "TR2018", "1860"},     {36, "TR2019", "1861"},
    {37, "TR2020", "1862"},     {38, "TR2021", "1863"},     {39, "TR2022", "1864"},
    {40, "TR3", "1865"},        {41, "TR4", "1866"},        {42, "TR5", "1867"},
    {43, "IVAISA", "6494"},     {44, "RR1", "AF"},          {45, "RRP10", "P10"},
    {46, "RRPXX", "PXX"},       {47, "RQ14_2019", "1845"},  {48, "RQ14_2020", "1845"},
    {49, "RQ14_2021", "1845"},  {50, "RQ19_2021", "1846"},  {51, "RQ14_2022", "1845"},
    {52, "RQ19_2022", "1846"},  {53, "RQ92_2021", "1870"},  {54, "RQ93_2021", "1871"},
    {55, "RQ92_2022", "1870"},  {56, "RQ93_2022", "1871"},  {57, "RQ102_2021", "1872"},
    {58, "RQ103_2021", "1873"}, {59, "RQ100_2022", "1868"}, {60, "RQ110_2021", "1874"},
    {61, "RQ110_2022", "1874"}, {62, "IRPEF_I", "4033"},    {63, "CED_I", "1840"},
    {64, "IVS_I", "AF"},        {65, "RR_I", "PXX"},        {66, "RM18_I", "1041"},
    {67, "RM32_I", "1249"},     {68, "IVIE_I", "4044"},     {69, "IVAFE_I", "4047"},
    {70, "TE_I", "4003"},       {71, "LMGIOV_I", "1793"},   {72, "LMFORF_I", "1790"},
};

// The IVS credits of artisans ("IVSA...") and traders ("IVSC..."): the MC and EC credits.
const LineaDebitoCredito kCrediti[NumeroLineeCredito] = {
    {1, "IVSANWMC", ""}, {2, "IVSANWEC", ""}, {3, "IVSCNWMC", ""}, {4, "IVSCNWEC", ""},
};

// Stops at the first NUL or at massimo, so fixed-width fields without a terminator can be read;
// without a limit at most 4096 bytes are taken. Only trailing blanks are dropped: "RR1" padded to
// 10 comes back as "RR1".
std::string Testo(const char* t, size_t massimo = std::string::npos) {
    if (!t) return {};
    std::string s(t, strnlen(t, massimo == std::string::npos ? 4096 : massimo));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A non-empty name decides alone, and the number is used only when the name is empty. Names must
// match exactly, letter case included. Tax codes would not do as a key, since several lines share
// one, such as 1845.
const LineaDebitoCredito* Trova(char tipo, int numero, const std::string& nome) {
    const LineaDebitoCredito* l = tipo == 'D' ? kDebiti : tipo == 'C' ? kCrediti : nullptr;
    const int n = tipo == 'D' ? NumeroLineeDebito : NumeroLineeCredito;
    if (!l) return nullptr;
    for (int i = 0; i < n; ++i)
        if (nome.empty() ? l[i].numero == numero : nome == l[i].nome) return &l[i];
    return nullptr;
}

// The offset of the amount the selectors name, -1 for none.
int PosizioneImporto(int debito, int credito) {
    // Tested first, so 999 as credito always means a debt request. Debt 44 lies at 600 + 7 * 43 =
    // 901; debt 999 is outside 1 to 72 and gives -1.
    if (credito == TuttoIlCredito) return debito >= 1 && debito <= NumeroLineeDebito ? sezione1::Debito(debito) : -1;
    if (credito < 1 || credito > NumeroLineeCredito) return -1;
    // For credit 2 the credit lies at 481 + 14 = 495 and its compensated part at 488 + 14 = 502:
    // the two amounts alternate, 7 bytes each.
    if (debito == SelettoreCredito) return sezione1::Credito(credito);
    if (debito == TuttoIlCredito) return sezione1::Compensato(credito);
    return -1;
}

// Callers rule out a null or empty date first, because an empty one has no calendar day to
// convert.
std::chrono::sys_days Giorno(const char* data) {
    using namespace std::chrono;
    return sys_days{year{getanno(data)} / month{static_cast<unsigned>(getmmgg(data, 0))} /
                    day{static_cast<unsigned>(getmmgg(data, 1))}};
}

// Day 0 is 31 December 1899, which makes 1 January 1900 day 1. The count follows the real
// calendar, without a 29 February 1900, so 1 March 1900 is 31 + 28 + 1 = 60.
const std::chrono::sys_days kGiornoZero =
    std::chrono::sys_days{std::chrono::year{1899} / std::chrono::December / std::chrono::day{31}};

}  // namespace

const LineaDebitoCredito* LineeDebito() { return kDebiti; }
const LineaDebitoCredito* LineeCredito() { return kCrediti; }

StatoServiziRate& StatoServiziRateCorrente() { return g_stato; }
void AzzeraStatoServiziRate() { g_stato = StatoServiziRate{}; }

long NumeroGiornoData(const char* data) {
    if (!data || TestCampo(data, 0, 4, 6) == 0) return 0;
    return static_cast<long>((Giorno(data) - kGiornoZero).count());
}

void DataDaNumeroGiorno(long giorno, char* data) {
    if (!data) return;
    // The field is emptied before the test, so a day number of 0 or less leaves an empty date
    // rather than the old one.
    cfinit(data, 0, 4, 6);
    if (giorno <= 0) return;
    const std::chrono::year_month_day g{kGiornoZero + std::chrono::days{giorno}};
    char t[16];
    std::snprintf(t, sizeof t, "%04d%02u%02u", static_cast<int>(g.year()), static_cast<unsigned>(g.month()),
                  static_cast<unsigned>(g.day()));
    stdata(t, data, 8);
}

}  // namespace suite

using suite::g_stato;

int WfnProroga() { return g_stato.proroga; }

int WfnGetNumDebCred(int, int, const char*, int, const char* tipo) {
    // Trailing blanks are dropped, so "D " counts as "D"; a lower-case letter gives 0.
    const std::string t = suite::Testo(tipo);
    // This settable number does not limit the look-ups, which go through the whole table.
    if (t == "D") return g_stato.numeroDebiti;
    if (t == "C") return suite::NumeroLineeCredito;
    return 0;
}

void WsbGetDatiDebitiCrediti(int, int, char* record, int modo) {
    namespace dc = suite::debcred;
    if (!record) return;
    const suite::LineaDebitoCredito* l = nullptr;
    // The number is read here, before the answers below overwrite the same field.
    if (modo == 3) l = suite::Trova(record[dc::Tipo], static_cast<int>(ldlong(record + dc::Numero)), "");
    else if (modo == 0) {
        const std::string nome = suite::Testo(record + dc::Nome, dc::LunghezzaNome);
        // A blank name must not reach Trova, which would take it as a request by number.
        if (!nome.empty()) l = suite::Trova(record[dc::Tipo], 0, nome);
    }
    // The answers are written in every case, so a failed search wipes the number and name the
    // caller asked with. Writing ends at byte 178, the end of the tax code.
    stlong(l ? l->numero : 0, record + dc::Indice);
    stlong(l ? l->numero : 0, record + dc::Numero);
    ststring(l ? l->nome : "", record + dc::Nome, dc::LunghezzaNome);
    ststring(l ? l->codiceTributo : "", record + dc::CodiceTributo, dc::LunghezzaCodice);
}

void WsbGetImporto(int handle, const char*, const char* codice, int debito, int credito, char* risultato) {
    if (!risultato) return;
    // Set before any check, so each early return below leaves a zero amount.
    cfinit(risultato, 0, 7, 5);
    const int posizione = suite::PosizioneImporto(debito, credito);
    const int lunghezza = isam::LunghezzaRecord(handle);
    // Keeps the copy inside the record: debt 72 starts at 600 + 7 * 71 = 1097 and needs a record
    // of at least 1104 bytes. A length of 0 or less also ends here.
    if (posizione < 0 || !codice || posizione + 7 > lunghezza) return;
    std::string file = isam::Percorso(handle);
    // The path is cut back to the archive name without its .db ending, the form handed to isamoo.
    if (file.size() > 3 && file.compare(file.size() - 3, 3, ".db") == 0) file.resize(file.size() - 3);
    const int h = isamoo(file.c_str(), "r", "m");
    if (h < 0) return;
    std::string r(static_cast<size_t>(lunghezza), '\0');
    // The key fills bytes 0 to 19: letter, 16 characters of tax code, section letter and 2-byte
    // module. The rest of the buffer is overwritten by a successful read.
    r[0] = 'A';
    ststring(suite::Testo(codice, 16).c_str(), r.data() + 1, 16);
    r[17] = suite::sezione1::Lettera;
    stint(suite::sezione1::Modulo, r.data() + 18);
    // Without a successful read the zero set at the start stands.
    if (isamkey(h, 0) == 0 && isamrk(h, r.data(), 0) == 0) std::memcpy(risultato, r.data() + posizione, 7);
    isamcl(h);
}

void WfnDeterminaDataScadenza(char* data) {
    if (!data || TestCampo(data, 0, 4, 6) == 0) return;
    // Eight digits and a terminator, the form of the keys in scadenze.
    char t[9] = {};
    lddata(data, t);
    // A listed date wins over the weekend rule and its answer is used as it stands, even if it
    // falls on a Saturday or Sunday.
    if (auto it = g_stato.scadenze.find(t); it != g_stato.scadenze.end()) {
        stdata(it->second.c_str(), data, 8);
        return;
    }
    const long giorno = suite::NumeroGiornoData(data);
    const unsigned settimana = std::chrono::weekday{suite::Giorno(data)}.c_encoding();  // 0 Sunday
    // Saturday 20230930 becomes Monday 20231002: adding to the day number carries over the month
    // end.
    if (settimana == 6) suite::DataDaNumeroGiorno(giorno + 2, data);
    else if (settimana == 0) suite::DataDaNumeroGiorno(giorno + 1, data);
}

int WFnNewMeseDaRateizzazione(int, const char* data, int* anno, int* mese, int* giorno) {
    char t[9] = {};
    if (data) lddata(data, t);
    // An absent date is recorded as an empty text, so the list has one entry per call.
    g_stato.chiamateMese.emplace_back(t);
    if (anno) *anno = data ? getanno(data) : 0;
    // A set meseDelega replaces only the month, even when the date is null: 20240115 with
    // meseDelega 2 gives 2024, 2, 15. Each of the three outputs may be null.
    if (mese) *mese = g_stato.meseDelega != 0 ? g_stato.meseDelega : data ? getmmgg(data, 0) : 0;
    if (giorno) *giorno = data ? getmmgg(data, 1) : 0;
    return 0;
}

int WDisattivaCCIAAPrincipale(const char* modello, const char* codiceFiscale) {
    g_stato.disattivazioniCCIAA.emplace_back(suite::Testo(modello), suite::Testo(codiceFiscale, 16));
    return 0;
}

int WfnVistoConfPresente2(const char* codiceFiscale, const char* modello, int, long giorno) {
    // The key must match in full, day number included. Tax code and model are trimmed first, so
    // entries stored with trailing blanks are never found.
    auto it = g_stato.vistoConformita.find({suite::Testo(codiceFiscale, 16), suite::Testo(modello), giorno});
    return it == g_stato.vistoConformita.end() ? 0 : it->second;
}

int WfnRedLeggiStatusF24(int, const char* codiceFiscale, int anno, int) {
    const std::string cf = suite::Testo(codiceFiscale, 16);
    // Recorded before the look-up, so calls answered with 0 are listed too.
    g_stato.chiamateStatoF24.emplace_back(cf, anno);
    return g_stato.delegheBloccate.count({cf, anno}) ? 1 : 0;
}
