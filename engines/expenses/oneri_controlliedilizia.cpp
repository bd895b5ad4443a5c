// Pre-save checks of the building-works, property and furniture rows of quadro RP: section III A
// (kind 'N'), the property rows of section III B (kind 's'), the rented or lent property (kind
// 't'), the further building detractions by code of row RP56 (kind '%') and the furniture rows
// (kinds 'w', '*', '?'). Every finding goes to the message log; nothing is changed.
#include <cstring>
#include <string>

#include "engines/campi/rp.h"
#include "engines/expenses/oneri_calcolo.h"
#include "isam/isam.h"
#include "ret/contesto.h"

namespace ONERI_NS {

using namespace calcolo;
using namespace quadri::rp;

namespace {

// ---- kind 'N' -------------------------------------------------------------------------------------
constexpr int OffCodiceFiscaleAltro = edilizia::REDCODFIS;  // column 3

// Describes a field of a raw record by byte offset, length in bytes and the type code handed on to
// TestCampo. In the tables below 0 goes with character fields, 1 with two-byte years and codes, 5
// with seven-byte amounts and 6 with four-byte dates; a new entry has to match the record layout
// in all three, or the wrong bytes are tested.
struct Campo {
    int offset;
    int lunghezza;
    int tipo;
};
// The fields that make a building-works row filled, in the order they are tested.
constexpr Campo kCampiRigoEdilizia[] = {
    {edilizia::QuattroRate, 1, 0}, {edilizia::CinqueRate, 1, 0}, {edilizia::DieciRate, 1, 0},
    {edilizia::REDCODFIS, 16, 0},  {edilizia::Spesa, 7, 5},      {edilizia::Anno, 2, 1},
    {edilizia::RPEF0161, 1, 0},    {edilizia::Anno, 2, 1},       {edilizia::RPEF0174, 1, 0},
    {edilizia::Tipologia, 2, 1},   {edilizia::RPEC0178, 50, 0},  {edilizia::RPED0228, 4, 6},
    {edilizia::RPEC0232, 80, 0},
};

// Treats a stored integer of 0 as not filled, so an order number of 0 counts as missing.
bool Intero(const char* r, int off) { return ldint(r + off) != 0; }

// The period of a same-property message.
std::string Periodo(int anno) {
    // The wording depends on the year: 2013 counts only from 4 August, years from 2020 to the
    // current one are given as the bare number, and the rest are spelled out as a full calendar
    // year. So 2016 gives "periodo 01 gennaio 2016 al 31 dicembre 2016", while 2020 gives just
    // "2020".
    if (anno == 2013) return "periodo dal 4 agosto 2013 al 31 dicembre 2013";
    if (anno >= 2020 && anno <= AnnoCorrente()) return Testo("%4.4d", anno);
    return Testo("periodo 01 gennaio %4.4d al 31 dicembre %4.4d", anno, anno);
}

// 9. The ceilings of the row and of its property.
void LimitiRigoEdilizia(const char* p, int anno, int t) {
    // Amounts are handled as seven-byte fields, so the buffer is exactly one amount long.
    char limite[7];
    const int classe = fnClasseLimiteEdilizia(p, limite, 0);
    // The class is tested first, as -1 means there is no ceiling to look at; a ceiling of zero is
    // skipped too, otherwise any positive expense would be reported as above it.
    if (classe != -1 && TestCampo(limite, 0, 7, 5) != 0 && Maggiore(p + edilizia::Spesa, limite))
        Log(Notizia,
            "L'ammontare delle spese relative all'anno indicato in colonna 1 è stato ricondotto al valore limite di " +
                Formato(limite, 2) +
                " Euro, pertanto la detrazione spetta per la spesa sostenuta entro il suddetto limite.",
            "REDSPESESOST");
    char limiteImmobile[7];
    // The second check looks at the expenses of the whole property, not of this row alone. Its
    // result chooses the messages below and limiteImmobile takes the ceiling they print. The
    // const_cast only satisfies the signature.
    const int esito = fnControlloSpeseStessoImmobile(const_cast<char*>(p), HandleQuadro(), limiteImmobile);
    // Shared ending of the same-property messages; the caller passes the ceiling to print, which
    // is the property's in one case and the row's own in the other.
    auto chiudi = [&](const char* importo) {
        return " non può eccedere " + Formato(importo, 2) +
               " Euro. La corrispondente detrazione spetta per la spesa sostenuta entro il suddetto limite.";
    };
    // Result 4 has a message of its own, because the ceiling then spans the expenses from 2020
    // onwards and the text cannot be tied to the single year of this row.
    if (esito == 4)
        Log(Notizia,
            "La somma delle spese, relative al medesimo immobile, sostenute a partire dall'anno 2020, per gli elementi "
            "che presentano la casella \"Maggiorazione sisma\" selezionata, comprensive delle spese sostenute per il "
            "medesimo immobile, aventi la casella \"Maggiorazione sisma\" posta a non selezionata, non può eccedere il "
            "limite di " +
                Formato(limiteImmobile, 2) + " Euro. La detrazione spetta per la spesa sostenuta entro il suddetto limite.",
            "REDSPESESOST");
    // Results 1, 2 and 3 work like two flags: 1 reports the total of the property, 2 the total of
    // the property for this type code, and 3 both. That is why these are two separate tests and
    // not an else chain.
    if (esito == 1 || esito == 3)
        Log(Notizia,
            "La somma delle spese relative al medesimo immobile sostenute nel " + Periodo(anno) + chiudi(limiteImmobile),
            "REDSPESESOST");
    // Here the ceiling printed is limite, the one obtained for the row's type code, and not
    // limiteImmobile as in the message before.
    if (esito == 2 || esito == 3)
        Log(Notizia,
            Testo("La somma delle spese relative al medesimo immobile con tipologia %2.2d sostenute nel ", t) +
                Periodo(anno) + chiudi(limite),
            "REDSPESESOST");
}

// ---- kinds 's' and 't' ---------------------------------------------------------------------------------
constexpr int OffOrdineImmobile = immobili::REDNUORDINE_IMM;
// One-byte box. It decides whether the cadastral data of a kind 's' row are required, and
// fnAltriDatiConduttore reads it as well.
constexpr int OffCondominio = immobili::RPSF0024;

// Ends with an open bracket on purpose: OrdineImmobile appends the names of the rows and the
// closing bracket, so the text cannot be logged as it stands.
const char* MessaggioOrdineGiaImmesso =
    "N° Ordine d'immobile già immesso. Si ricorda che, se nella sezione III A sono stati compilati più elementi "
    "relativi a distinti interventi riferiti al medesimo immobile, dovrà essere compilato un solo rigo della "
    "sezione III B (";

// 1-2 of kinds 's' and 't': the order number, given and not used by another row.
void OrdineImmobile(char* p, const char* campo, const char* righi) {
    // Returns at once when the number is missing, so that an empty number is not also looked up as
    // a duplicate. Nothing is reported back to the caller, which is why the callers test the order
    // number again themselves.
    if (!Intero(p, OffOrdineImmobile)) {
        Log(Errore, "La compilazione del campo \"N. Ordine immobile\" è obbligatoria.", campo);
        return;
    }
    // A non-zero answer means the number is already taken by another row.
    if (FnNumOrdineImmobileW32(p, 1) != 0)
        Log(Errore, std::string(MessaggioOrdineGiaImmesso) + righi + ") riferito al medesimo immobile.", campo);
}

// ---- kind '%' -------------------------------------------------------------------------------------------
constexpr int OffSpesaAttribuita = edilizia::REDSPESEATTR;    // column 8
// The same bytes as OffCodiceFiscaleAltro. The meaning depends on the kind of the record: column 3
// in kind 'N', the tax code of the transparent company in kind '%'. The next constant reuses
// Tipologia in the same way, as column 6.
constexpr int OffCodiceFiscaleSocieta = edilizia::REDCODFIS;
constexpr int OffCodice6 = edilizia::Tipologia;
constexpr int OffAnno7 = edilizia::REDANNO_COL;
// Totals already stored in the record, one for columns 6-8 and one for columns 1-3. They are
// compared with the yearly ceilings, whereas the expense of a single column is compared with the
// ceiling of the single expense.
constexpr int OffTotaleAnno68 = edilizia::RPEI2049;
constexpr int OffTotaleAnno13 = edilizia::RPEI2056;

// ---- furniture --------------------------------------------------------------------------------------------
constexpr int OffSpesaTotale = multiprospetto::RED_SPESETOTALE;
constexpr int OffPercentualeArredo = multiprospetto::RED_FAMPERDETR;
// An 'X' here means the total is the entered figure and the amounts of the detail lines are not
// consulted when the field for the messages is chosen.
constexpr int OffSpesaDigitata = multiprospetto::RPAF0069;
constexpr int OffAnnoArredo = multiprospetto::RPAN0074;
constexpr int OffGiovaneCoppia = multiprospetto::RED_COPPIA_35;

}  // namespace

// ---- field groups of the property rows ---------------------------------------------------------------
int fnRigoEdiliziaCompilato(const char* p) {
    if (!p) return 0;
    // One filled field is enough, so the loop leaves at the first hit. The order number is not in
    // the table: sbControlliRigoEdilizia uses this answer to decide whether a missing order number
    // matters.
    for (const auto& c : kCampiRigoEdilizia)
        if (TestCampo(p, c.offset, c.lunghezza, c.tipo) != 0) return 1;
    return 0;
}

// Tells whether any cadastral field other than the one at offset posizione is filled. Passing an
// offset that is not in the table leaves nothing out. A null record counts as empty.
int fnAltriDatiCatastaliCompilati(const char* p, int posizione) {
    if (!p) return 0;
    // Written as plain offsets; 25, 30, 36 and 40 are the municipality code, the T/U flag, the
    // sheet and the parcel numerator that sbControlliRigoImmobile requires, so the two tables must
    // change together.
    const Campo campi[] = {{24, 1, 0}, {25, 5, 0}, {30, 1, 0}, {32, 4, 0}, {36, 4, 0}, {40, 5, 0}, {45, 4, 0}, {49, 4, 0}};
    for (const auto& c : campi)
        if (c.offset != posizione && TestCampo(p, c.offset, c.lunghezza, c.tipo) != 0) return 1;
    return 0;
}

namespace {
// Pairs a field with its screen name, so that a check can count the fields and also point the
// message at the one still to be filled.
struct CampoNominato {
    Campo c;
    const char* nome;
};
// How many of the fields are filled, and the name of the first empty one.
template <size_t N>
int ContaCompilati(const char* p, const CampoNominato (&campi)[N], const char** campo) {
    // The name starts as an empty string, which doubles as the mark for "none found yet", so later
    // empty fields do not replace the first. With date and number filled but series and office
    // empty, the result is 2 and the name is REDSERIE. When all are filled the name stays empty. A
    // null campo just turns this part off.
    int n = 0;
    if (campo) *campo = "";
    for (const auto& e : campi) {
        if (TestCampo(p, e.c.offset, e.c.lunghezza, e.c.tipo) != 0)
            ++n;
        else if (campo && !**campo)
            *campo = e.nome;
    }
    return n;
}
}  // namespace

// Returns how many of the four registration fields are filled, from 0 to 4; the caller reads 1 to
// 3 as incomplete. When none is filled campo still names the first field, so it should be used
// only after looking at the count. With a null record campo is left untouched.
int fnEstremiContrattoCompilati(const char* p, const char** campo) {
    using namespace conduttore;
    const CampoNominato estremi[] = {{{REDDATACONTRAT, 4, 6}, "REDDATACONTRAT"},
                                     {{REDSERIE, 2, 0}, "REDSERIE"},
                                     {{REDNUMERO_CONTR, 16, 0}, "REDNUMERO_CONTR"},
                                     {{REDCODUFF_CONTR, 4, 0}, "REDCODUFF_CONTR"}};
    return p ? ContaCompilati(p, estremi, campo) : 0;
}

// The three fields go together: none or all three is acceptable, one or two is not. The name in
// campo is useful only when 1 is returned, because with no field filled it is set as well, to
// REDDATA_ACCAT.
int fnDomandaAccatastamentoIncompleta(const char* p, const char** campo) {
    using namespace conduttore;
    const CampoNominato voci[] = {{{REDDATA_ACCAT, 4, 6}, "REDDATA_ACCAT"},
                                  {{REDNUMERO_ACCAT, 16, 0}, "REDNUMERO_ACCAT"},
                                  {{REDPRSIGL_ACCAT, 2, 0}, "REDPRSIGL_ACCAT"}};
    const int n = p ? ContaCompilati(p, voci, campo) : 0;
    return n == 1 || n == 2 ? 1 : 0;
}

namespace {
// Stops at the first filled field whose offset differs from escluso. The length n is passed by
// hand, so callers must keep it equal to the size of their table.
bool AltroCompilato(const char* p, const Campo* campi, size_t n, int escluso) {
    for (size_t i = 0; i < n; ++i)
        if (campi[i].offset != escluso && TestCampo(p, campi[i].offset, campi[i].lunghezza, campi[i].tipo) != 0)
            return true;
    return false;
}
}  // namespace

// Unlike fnEstremiContrattoCompilati this answers only yes or no, skips the field at offset campo,
// and also counts TestoRegistrazione, which the completeness check leaves out. The 5 in the call
// is the number of entries in the table.
int fnEstremiRegistrazioneCompilati(const char* p, int campo) {
    using namespace conduttore;
    const Campo campi[] = {{REDDATACONTRAT, 4, 6},
                           {REDSERIE, 2, 0},
                           {REDNUMERO_CONTR, 16, 0},
                           {TestoRegistrazione, 16, 0},
                           {REDCODUFF_CONTR, 4, 0}};
    return p && AltroCompilato(p, campi, 5, campo) ? 1 : 0;
}

// Same scheme for the cadastral application: 1 if a field other than the one at offset campo is
// filled, 0 for a null record.
int fnDomandaAccatastamentoCompilata(const char* p, int campo) {
    using namespace conduttore;
    const Campo campi[] = {{REDDATA_ACCAT, 4, 6}, {REDNUMERO_ACCAT, 16, 0}, {REDPRSIGL_ACCAT, 2, 0}};
    return p && AltroCompilato(p, campi, 3, campo) ? 1 : 0;
}

// Joins the condominium box, the registration details, the cadastral application and the contract
// identifier into one answer. campo is the offset of the field to leave out of the first three
// groups; sbControlliRigoLocazione passes -1, which matches no offset, to have them all
// considered.
int fnAltriDatiConduttore(const char* p, int campo) {
    if (!p) return 0;
    if (campo != OffCondominio && Segnato(p[OffCondominio])) return 1;
    if (fnEstremiRegistrazioneCompilati(p, campo) || fnDomandaAccatastamentoCompilata(p, campo)) return 1;
    return TestCampo(p, quadri::rp::conduttore::REDCODIDE_CONTR, 17, 0) != 0 ? 1 : 0;
}

// ---- kind 'N' ---------------------------------------------------------------------------------------------
void sbControlliRigoEdilizia(char* p) {
    if (!p) return;
    // Used as a number as well as a flag: added to 2013 it moves the first admitted year, so a
    // value of 1 makes it 2014.
    const int s = Simulazione();
    const int T = AnnoCorrente();
    // A year left empty reads as 0 and therefore falls under the first error below, being less
    // than 2013; the later year tests do not match it.
    const int anno = ldint(p + edilizia::Anno);
    const int t = ldint(p + edilizia::Tipologia);
    // 1-5. Years and type codes.
    if (anno < 2013 + s || anno > T)
        Log(Errore, Testo("Le spese ammesse alla detrazione sono quelle sostenute negli anni dal %4.4d al %4.4d.",
                          2013 + s, T),
            "REDANNOEDIL");
    // From here on a type code of 0 means the column was left empty, which is accepted in every
    // year. For 2013-2016 the only other value admitted is 4.
    if (anno >= 2013 && anno <= 2016 && t != 0 && t != 4)
        Log(Errore,
            Testo("Per le spese sostenute nel \"%4.4d\" indicare in colonna 2 il codice \"4\" per gli interventi "
                  "antisismici oppure non compilare la colonna se si intende fruire della detrazione del 50%%.",
                  anno),
            "REDPERIODOEDIL");
    if (anno == 2017 && t != 0)
        Log(Errore,
            "Per le spese sostenute nel 2017 non compilare la colonna se si intende fruire della detrazione del 50%.",
            "REDPERIODOEDIL");
    // Only for 2018 in a simulation does the range start at 12 instead of 5: code 8 is then
    // reported for 2018, but accepted for 2019 or outside a simulation.
    const bool daDodici = s && anno == 2018;
    if ((anno == 2018 || anno == 2019) && t != 0 && !(t >= (daDodici ? 12 : 5) && t <= 13))
        Log(Errore,
            Testo("Per le spese sostenute nel \"%4.4d\" indicare in colonna 2 uno dei codice previsti da \"%d\" a "
                  "\"13\" oppure non compilare la colonna se si intende fruire della detrazione del 50%%.",
                  anno, daDodici ? 12 : 5),
            "REDPERIODOEDIL");
    if (anno >= 2020 && t > 0) {
        // The highest code grows with the year: 19 for 2020, 20 for 2021, 22 from 2022. Code 14 is
        // refused although it lies inside the range, hence the two ranges in the message. For
        // example, 21 is reported for 2021 and accepted for 2022.
        const int massimo = anno == 2020 ? 19 : anno == 2021 ? 20 : 22;
        if (t < 5 || t > massimo || t == 14)
            Log(Errore,
                Testo("Per le spese sostenute nel \"%4.4d\" indicare in colonna 2 uno dei codice previsti da \"5\" a "
                      "\"13\" o da \"15\" a \"%d\" oppure non compilare la colonna se si intende fruire della "
                      "detrazione del 50%%.",
                      anno, massimo),
                "REDPERIODOEDIL");
    }
    // 6-8. The declarant and the tax code of column 3.
    if ((t == 12 || t == 13) && fnDichiaranteNonResidente())
        Log(Notizia,
            Testo("Il contribuente risulta essere non residente, pertanto nella col. 2 \"Tipologia\" non può essere "
                  "indicato il codice %d",
                  t),
            "REDPERIODOEDIL");
    // Kept because the test on the mandatory tax code further down needs it.
    const bool codiceFiscale = TestCampo(p, OffCodiceFiscaleAltro, 16, 0) != 0;
    // The global declaration pointer is tested before its tax code is read, since it may be null.
    // The 16 bytes are compared as stored.
    if (g_StructDichiarazione &&
        bytecmp(p + OffCodiceFiscaleAltro, g_StructDichiarazione + strdich::CodiceFiscale, 16) == 0)
        Log(Notizia, "Nel campo \"Codice fiscale di colonna 3 \" non va indicato il codice fiscale del dichiarante ",
            "REDCODFIS");
    // The codes that demand a tax code accumulate with the year: 8, 9 and 13 from 2018, then 18
    // and 19 from 2020, then 22 from 2022. Code 9 in 2021 without a tax code is an error, while
    // code 12 is not.
    if (!codiceFiscale && ((anno >= 2018 && Tra(t, {8, 9, 13})) || (anno >= 2020 && Tra(t, {18, 19})) ||
                           (anno >= 2022 && t == 22)))
        Log(Errore, "L'indicazione del \"Codice fiscale\" in col.3 è obbligatoria.", "REDCODFIS");
    // 9. Ceilings.
    if (anno >= 2013 + (g_bSimulazione == 1 ? 1 : 0) && anno <= T) LimitiRigoEdilizia(p, anno, t);
    // 10. The property order number.
    if (!Intero(p, edilizia::NumeroImmobile) && fnRigoEdiliziaCompilato(p)) {
        // The same omission weighs differently by year: an error for the current year, only a
        // notice for 2012 up to the year before, because there the number serves just to group
        // rows of one property for the ceilings. An empty year gives neither.
        if (anno == T)
            Log(Errore,
                Testo("La compilazione del campo \"N° ordine d'immobile\" è obbligatoria, per le spese sostenute nel "
                      "%4.4d.",
                      T),
                "REDNUORDINE_IMM");
        else if (anno >= 2012 && anno <= T - 1)
            Log(Notizia,
                Testo("In presenza di più righi compilati con riferimento allo stesso immobile ( medesimo \"N° ordine "
                      "d'immobile\" ) e nei quali a Colonna 1 è indicato un anno tra il 2012 e il %4.4d, non "
                      "compilando Colonna ",
                      T - 1) +
                    (Modello730() ? "10" : "11") +
                    " \"N° ordine d'immobile\", i controlli sui limiti di spesa non potranno essere effettuati "
                    "correttamente. \nControllare i dati immessi.",
                "REDNUORDINE_IMM");
    }
}

// ---- kind 's' ---------------------------------------------------------------------------------------------
void sbControlliRigoImmobile(char* p) {
    if (!p) return;
    OrdineImmobile(p, "REDNUMORD_IM_DC", Modello730() ? "Righi E51 - E52" : "Righi RP51 - RP52");
    // Without an order number OrdineImmobile has already logged the error, and a condominium row
    // does not need its own cadastral data, so in both cases the list of missing fields is not
    // built.
    if (!Intero(p, OffOrdineImmobile) || p[OffCondominio] == 'X') return;
    struct Dato {
        Campo c;
        const char* riga;
        const char* nome;
    };
    const Dato dati[] = {{{25, 5, 0}, "\n- Codice comune", "REDCODCOMUNE"},
                         {{30, 1, 0}, "\n- T/U (Terreni/Urbano)", "REDTERR_URBA"},
                         {{36, 4, 0}, "\n- Foglio", "REDFOGLIO"},
                         {{40, 5, 0}, "\n- Particella - Numeratore", "REDPARTICELLA1"}};
    std::string testo =
        "In presenza del \"N° Ordine d'immobile\" compilato se la casella \"Condominio\" non è selezionata, devono "
        "risultare compilati i dati catastali dell’immobile. Pertanto bisogna compilare:";
    // Stays null as long as nothing is missing, so it is both the field the message points to and
    // the condition for logging at all.
    const char* primo = nullptr;
    for (const auto& d : dati)
        if (TestCampo(p, d.c.offset, d.c.lunghezza, d.c.tipo) == 0) {
            // All the missing fields go into one message, one per line, instead of one message
            // each; only the first of them is named as the field concerned.
            testo += d.riga;
            if (!primo) primo = d.nome;
        }
    if (primo) Log(Errore, testo + ".", primo);
}

// ---- kind 't' ---------------------------------------------------------------------------------------------
void sbControlliRigoLocazione(char* p) {
    if (!p) return;
    const char* rigo = Modello730() ? "E53" : "RP53";
    // The temporary string lives until the end of the full call, so the pointer from c_str stays
    // valid inside OrdineImmobile. It must not be stored for later in this form.
    OrdineImmobile(p, "REDNUMORDINE_IM", Testo("Rigo %s", rigo).c_str());
    const char* vuoto = "";
    // The count is used twice: 1 to 3 means the details are incomplete, and 1 or more means they
    // clash with the contract identifier tested next. A row with two details and an identifier
    // therefore gets both errors.
    const int estremi = fnEstremiContrattoCompilati(p, &vuoto);
    if (estremi >= 1 && estremi <= 3)
        Log(Errore,
            "Se i lavori sono stati effettuati dal conduttore (o comodatario) le colonne relative agli estremi di "
            "registrazione del contratto ( Data, Serie, Numero, Codice Ufficio Agenzia Entrate ) devono essere tutte "
            "compilate.",
            vuoto);
    const bool codiceContratto = TestCampo(p, quadri::rp::conduttore::REDCODIDE_CONTR, 17, 0) != 0;
    if (estremi >= 1 && codiceContratto)
        Log(Errore,
            Testo("Rigo %s - L'indicazione degli estremi di registrazione del contratto (col. da 3 a 6) è alternativa "
                  "alla compilazione della col. 7 \"Codice identificativo del contratto\". Controllare i dati immessi.",
                  rigo),
            "REDCODIDE_CONTR");
    const char* domanda = "";
    // domanda is set by the call in this condition and names the first empty field, which the
    // message then points to.
    if (fnDomandaAccatastamentoIncompleta(p, &domanda))
        Log(Errore,
            Testo("Per gli immobili non ancora censiti, gli estremi della domanda di accatastamento devono essere "
                  "indicati nella loro interezza (rigo %s, colonne da 8 a 10).",
                  rigo),
            domanda);
    // An order number alone says nothing about who holds the property, so at least one of the
    // groups has to accompany it. The condominium box also satisfies the test, since
    // fnAltriDatiConduttore counts it.
    if (Intero(p, OffOrdineImmobile) && !fnAltriDatiConduttore(p, -1) && !codiceContratto)
        Log(Errore,
            Testo("Nel rigo %s è stato indicato un numero d'ordine d'immobile (colonna 1), ma non risulta compilata né "
                  "la sezione \"conduttore\", né la sezione \"Codice identificativo del contratto\", né la sezione "
                  "\"domanda di accatastamento\". \nControllare i dati immessi.",
                  rigo),
            "REDNUMORDINE_IM");
}

// ---- kind '%' ---------------------------------------------------------------------------------------------
void sbControlliRigoCodiciEdilizia(char* p) {
    if (!p) return;
    // Splits the checks in two: form 740 has a second set of columns, 6-8, that the others lack,
    // and so asks less of columns 1-3.
    const bool m740 = Modello740();
    const int c1 = fnCodiceTipoRigo(p);
    // Kept apart from c1: this says whether the column is filled, c1 which code it stands for.
    const bool c1Pieno = Segnato(p[quadri::rp::edilizia::RPEF0161]);
    const int y2 = ldint(p + edilizia::Anno);
    const int c6 = ldint(p + OffCodice6);
    const int y7 = ldint(p + OffAnno7);
    const bool spesa = Pieno(p, edilizia::Spesa);
    // In form 740 either half of the row may carry the code, so the error needs both to be empty.
    if (m740 && !c1Pieno && c6 == 0)
        Log(Errore, "La compilazione delle col. \"1\" o \"6\" \"Codice\" è obbligatoria.", "REDCMBCODICEDIL");
    // 2. Column 1.
    if (c1Pieno) {
        // In form 740 the year is required only once an expense is given, and the expense, further
        // down, only once a year is given. A 740 row with nothing but the code in column 1 thus
        // gets neither error; in the other forms it gets both.
        if (y2 == 0 && (!m740 || spesa))
            Log(Errore, "La compilazione della col. 2 \"Anno\" è obbligatoria.", "REDANNOEDIL");
        if (y2 != 0) {
            // Code 2 is refused after 2021, code 3 before 2020, codes 4 and 5 before 2021. The
            // empty year is kept out by the enclosing test; otherwise 0 would count as an early
            // year and add a second error for codes 3 to 5.
            if (c1 == 2 && y2 > 2021)
                Log(Errore,
                    "Il codice \"2\" nella col. 1, può essere indicato solo se nella col. 2 \"Anno\" è stato indicato "
                    "un anno pari al \"2019\" o \"2020\" o al \"2021\".",
                    "REDCMBCODICEDIL");
            else if (c1 == 3 && y2 < 2020)
                Log(Errore,
                    "Il codice \"3\" nella col. 1, può essere indicato solo se nella col. 2 \"Anno\" è stato indicato "
                    "un anno maggiore o uguale al \"2020\".",
                    "REDCMBCODICEDIL");
            else if ((c1 == 4 || c1 == 5) && y2 < 2021)
                Log(Errore,
                    Testo("Il codice \"%1.1s\" nella col. 1, può essere indicato solo se nella col. 2 \"Anno\" è stato "
                          "indicato un anno superiore al 2020.",
                          p + quadri::rp::edilizia::RPEF0161),
                    "REDCMBCODICEDIL");
        }
        if (!spesa && (!m740 || y2 != 0))
            Log(Errore,
                std::string("La compilazione della \"Spesa") + (m740 ? " sostenuta\" di col.3" : "\",") +
                    " è obbligatoria.",
                "REDSPESESOST");
    }
    // 3. Columns 6-8, 740 only.
    if (m740) {
        // Same year limits as for column 1, but with no guard for an empty year: column 7 left
        // blank reads as 0, so codes 3, 4 and 5 are reported here.
        if (c6 == 2 && y7 > 2021)
            Log(Errore,
                "Il codice \"2\" nella col. 6, può essere indicato solo se nella col. 7 \"Anno\" è stato indicato un "
                "anno pari al \"2019\" o al \"2020\" o al \"2021\".",
                "REDPERIODOEDIL");
        else if (c6 == 3 && y7 < 2020)
            Log(Errore,
                "Il codice \"3\" nella col. 6, può essere indicato solo se nella col. 7 \"Anno\" è stato indicato un "
                "anno maggiore o uguale al \"2020\".",
                "REDPERIODOEDIL");
        else if ((c6 == 4 || c6 == 5) && y7 < 2021)
            Log(Errore,
                Testo("Il codice \"%1.1d\" nella col. 6, può essere indicato solo se nella col. 7 \"Anno\" è stato "
                      "indicato un anno superiore al \"2020\".",
                      c6),
                "REDPERIODOEDIL");
        // The company's tax code makes both the year and the attributed expense mandatory; the two
        // are tested separately, so both errors can appear.
        if (TestCampo(p, OffCodiceFiscaleSocieta, 16, 0) != 0) {
            if (y7 == 0)
                Log(Errore,
                    "Risulta indicato il codice fiscale della società trasparente, pertanto la col. 7 \"Anno\" deve "
                    "essere compilata.",
                    "REDANNO_COL");
            if (!Pieno(p, OffSpesaAttribuita))
                Log(Errore, "La spesa attribuita alla società partecipata deve essere compilata.", "REDSPESEATTR");
        }
    }
    // 4. The limits of the codes 2, 3 and 4.
    if (fnRigaRP56Limitata(p)) {
        // Filled as consecutive seven-byte amounts, hence the pointers at 0, 7 and 14. As used
        // below, the first is the yearly ceiling shared by codes 2 and 3, the second the ceiling
        // of a single code 4 expense, the third the yearly ceiling of code 4.
        char limiti[4 * 7];
        sbLimiteSpesaCodice(p, limiti, 0);
        const char* primo = limiti;
        const char* secondo = limiti + 7;
        const char* terzo = limiti + 14;
        // Builds the notice on a yearly total for both forms; the code description, year and
        // ceiling come from the caller, so the two uses below cannot drift apart in wording.
        auto messaggioTotale = [&](const char* codici, int anno, const char* limite) {
            return std::string("L'ammontare della \"Spesa") + (m740 ? " sostenuta" : "") + "\", indicata nel rigo " +
                   Prefisso() + codici +
                   Testo(", per l'anno %4.4d, non può essere maggiore del limite di ", anno) + Formato(limite, 0) +
                   " euro, pertanto l'importo " + (m740 ? "della spesa detraibile" : "indicato in E56 col. 3") +
                   " è stato ricondotto fino a capienza del suddetto limite.";
        };
        if ((c1 == 2 || c1 == 3) && Maggiore(p + OffTotaleAnno13, primo) && y2 > 0)
            Log(Notizia, messaggioTotale("56, per i codici di tipo \"2\" e \"3\"", y2, primo), "REDSPESESOST");
        // Code 4 is held to two ceilings, first the single expense and then the total of the year,
        // and a row can exceed both. The year must be given, since the yearly notice prints it.
        if (c1 == 4) {
            if (Maggiore(p + edilizia::Spesa, secondo) && y2 > 0)
                Log(Notizia,
                    m740 ? "L'ammontare della \"Spesa sostenuta\", indicata nella col. 3 del rigo RP56, per il codice "
                           "\"4\", non può essere maggiore del limite massimo detraibile, pertanto è stata ricondotta "
                           "al suddetto limite."
                         : Testo("L'ammontare della \"Spesa\", indicata nel rigo E56, per il codice \"4\", per l'anno "
                                 "\"%4.4d\", non può essere maggiore del limite massimo detraibile, pertanto l'importo "
                                 "indicato in E56 col. 3 è stato ricondotto fino al suddetto limite.",
                                 y2),
                    "REDSPESESOST");
            if (Maggiore(p + OffTotaleAnno13, terzo) && y2 > 0)
                Log(Notizia, messaggioTotale("56, per il codice \"4\"", y2, terzo), "REDSPESESOST");
        }
        if (m740) {
            // Selects which yearly ceiling applies to columns 6-8: the shared one for codes 2 and
            // 3, otherwise that of code 4.
            const bool codici23 = c6 == 2 || c6 == 3;
            if (!codici23 && Maggiore(p + OffSpesaAttribuita, secondo) && y7 > 0)
                Log(Notizia,
                    "L'ammontare della \"Spesa sostenuta\", indicata nella col.8 del rigo RP56, per il codice \"4\", "
                    "non può essere maggiore del limite massimo detraibile, pertanto è stata ricondotta al suddetto "
                    "limite.",
                    "REDSPESEATTR");
            const char* limite = codici23 ? primo : terzo;
            // The last condition avoids a repeated notice: with code 4 and 2021 in both halves,
            // the yearly total has already been dealt with under column 1. A different code or a
            // different year means another total, which needs its own notice.
            if (Maggiore(p + OffTotaleAnno68, limite) && y7 > 0 && (c1 != c6 || y2 != y7))
                Log(Notizia,
                    std::string("L'ammontare della \"Spesa sostenuta\", indicata nel rigo RP56, per ") +
                        (codici23 ? "i codici di tipo \"2\" e \"3\"" : c6 == 4 ? "il codice \"4\"" : "") +
                        Testo(", per l'anno %4.4d, non può essere maggiore del limite di ", y7) + Formato(limite, 0) +
                        " euro, pertanto l'importo della spesa detraibile è stato ricondotto fino a capienza del "
                        "suddetto limite.",
                    "REDSPESEATTR");
        }
    }
    // 5. At most two code-4 columns of the same year.
    if (g_nCoppieCodice4 > 2)
        Log(Notizia,
            std::string("Con riferimento al medesimo anno, il numero dei righi nei quali è indicato il cod. \"4\" in "
                        "colonna \"1\" ") +
                (m740 ? "o in col. \"6\" " : "") + "non può essere superiore a due. Controllare i dati immessi",
            c1 == 4 ? "REDCMBCODICEDIL" : c6 == 4 ? "REDPERIODOEDIL" : "");
}

// ---- furniture ----------------------------------------------------------------------------------------------
void sbControlliRigoArredo(char* p) {
    if (!p) return;
    // The kind letter selects the row name and the checks: 'w' is row 57, '*' row 58, and the
    // remaining kind row 59, which gets only the check on the year.
    const char tipo = p[OffLettera];
    const char* rigo = Modello730() ? (tipo == 'w' ? "E57" : tipo == '*' ? "E58" : "E59")
                                    : (tipo == 'w' ? "RP57" : tipo == '*' ? "RP58" : "RP59");
    const int anno = ldint(p + OffAnnoArredo);
    char limite[7];
    // With 1 as last argument the buffer holds a single amount, whereas the RP56 check passes 0
    // and provides room for four.
    sbLimiteSpesaCodice(p, limite, 1);
    // 1. Renovated homes and young couples exclude one another.
    if (tipo == 'w' || tipo == '*') {
        // The search is keyed on the record itself, so it runs on a copy with the letter swapped;
        // changing p would alter the user's row. A next number above 1 means that a sheet of the
        // other kind already exists.
        std::string altro(p, p + LunghezzaRecord);
        altro[OffLettera] = tipo == 'w' ? '*' : 'w';
        if (fnProssimoNumeroProspetto(altro.data(), HandleQuadro()) > 1)
            Log(Notizia, Modello730()
                             ? "La detrazione \"per l'arredo degli immobili giovani coppie\", di cui al rigo E58 non è "
                               "cumulabile con il bonus \"arredo immobili ristrutturati\", di cui al rigo E57, pertanto "
                               "non è possibile fruire di entrambe le agevolazioni per l'arredo della medesima unità "
                               "abitativa. Controllare i dati immessi."
                             : "La detrazione \"per l'arredo degli immobili giovani coppie\", di cui al rigo RP58 non è "
                               "cumulabile con il bonus \"arredo immobili ristrutturati\", di cui al rigo RP57, pertanto "
                               "non è possibile fruire di entrambe le agevolazioni per l'arredo della medesima unità "
                               "abitativa. Controllare i dati immessi.");
    }
    // 2. Young couples.
    if (tipo == '*') {
        if (!Pieno(p, OffPercentualeArredo))
            Log(Notizia,
                "Non è stata indicata la percentuale di spettanza, pertanto non sono stati effettuati i calcoli "
                "sull'importo da detrarre.",
                "RED_FAMPERDETR");
        // Turning 35 during 2016 means being born in 1981, so the notice needs both partners to be
        // born earlier. With 1979 and 1982 nothing is logged, because one of the two qualifies.
        if (p[OffGiovaneCoppia] == 'X' && getanno(g_DataNascita) < 1981 && fnAnnoNascitaPartner() < 1981)
            Log(Notizia,
                Testo("Rigo %s - Per poter usufruire della detrazione del 50%%, per le spese sostenute per l'arredo di "
                      "immobili, da parte di giovani coppie, è necessario che almeno uno dei due componenti della "
                      "coppia abbia un età non superiore ai 35 anni al 31 Dicembre 2016. Controllare i dati immessi.",
                      rigo),
                "RED_COPPIA_35");
    }
    if (anno == 0) Log(Errore, Testo("Rigo %s - Il campo \"Anno\" è obbligatorio.", rigo), "REDANNORATA1");
    // 4. The limit of the total expense.
    std::string campo;
    // Chooses the field the ceiling notices point to: the total if it was entered directly,
    // otherwise the first detail line with an amount. Names count from 1, so if the first two
    // lines are empty and the third is filled, i is 2 and the name is REDRIGA_IMPORTO#3. With no
    // filled line the name stays empty.
    if (p[OffSpesaDigitata] == 'X') {
        campo = "RED_SPESETOTALE";
    } else {
        const int righe = ldint(p + OffNumeroRighe);
        for (int i = 0; i < righe && campo.empty(); ++i)
            if (Pieno(p, InizioRighe + LunghezzaRiga * i + quadri::rp::multiriga::RRIMPORTO))
                campo = Testo("REDRIGA_IMPORTO#%d", i + 1);
    }
    // Remembers whether the notice on this row's own total was logged; the notice on the overall
    // total names a field only in that case.
    bool scritto = false;
    if (tipo == 'w' && Maggiore(p + OffSpesaTotale, limite)) {
        Log(Notizia,
            Testo("Rigo %s - L'ammontare della \"Spesa totale\", ", rigo) +
                (anno == 2021 ? "sostenuta dal 1° gennaio 2021 al 31 dicembre 2021"
                              : "sostenuta entro il 31 dicembre 2020, o dal 1 gennaio 2022 al 31 dicembre 2022") +
                ", per l'acquisto di mobili e grandi elettrodomestici, finalizzati all'arredo dell'immobile oggetto di "
                "ristrutturazione, è stato ricondotto al valore limite di euro " +
                Formato(limite, 0) +
                ", pertanto la detrazione del 50% spetterà per la spesa sostenuta entro il suddetto limite.",
            campo.c_str());
    } else if (tipo == '*') {
        // Kind '*' is measured twice against the same ceiling: first the total of this sheet, then
        // the one computed by fnTotaleProspetto. The tests are independent, so a sheet within the
        // ceiling can still get the second notice.
        if (Maggiore(p + OffSpesaTotale, limite)) {
            Log(Notizia,
                Testo("Rigo %s - L'ammontare della \"Spesa totale\", per l'acquisto di mobili, finalizzati all'arredo "
                      "dell'immobile da parte di giovani coppie, è stato ricondotto al valore limite di euro ",
                      rigo) +
                    Formato(limite, 0) +
                    ", pertanto la detrazione del 50% spetterà per la spesa sostenuta entro il suddetto limite.",
                campo.c_str());
            scritto = true;
        }
        char totale[7];
        fnTotaleProspetto(totale, p, 14, HandleScansione());
        if (Maggiore(totale, limite))
            Log(Notizia,
                Testo("Rigo %s - L'ammontare sostenuto nel 2016 per l'acquisto di mobili nuovi destinati all'arredo "
                      "dell'abitazione principale per giovani coppie, non può essere maggiore di euro ",
                      rigo) +
                    Formato(limite, 0) +
                    ", Pertanto l'importo  indicato in E58 col.2 è stato ricondotto fino a capienza del suddetto "
                    "limite.",
                scritto ? campo.c_str() : "");
    }
}

}  // namespace ONERI_NS
