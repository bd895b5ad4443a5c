// The checks of a State-aid row of quadro RS ("740_RS5") before it is saved: the mandatory fields
// and their coherence with the aid code, and, through the link table, whether the declarant's
// data in the other quadri require an element with an aid code or allow the row's.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engines/sections/aiuti.h"
#include "engines/sections/man03_interno.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "services/kelmessaggi.h"

namespace man03 {

using namespace aiuti;

namespace {

// The link checks below all report against this field, so their messages point at the aid code
// whichever quadro the datum came from.
constexpr const char* CampoCodice = "QSACODICEAIUTO";

void Log(int livello, const std::string& testo, const char* campo) { KelLog(0, 0, 0, livello, testo.c_str(), campo); }

// The attribute sits on a separate declaration because GCC does not accept it after the parameter
// list of a definition. It lets the compiler check the arguments against the format, which matters
// here because the messages mix %d, %s and %2.2s.
std::string F(const char* formato, ...) __attribute__((format(printf, 1, 2)));
std::string F(const char* formato, ...) {
    // A longer text is cut to 1199 bytes plus the terminator, without an error. The messages carry
    // up to two field descriptions of at most 600 bytes each, so keep this size in mind when
    // adding text.
    char t[1200];
    va_list a;
    va_start(a, formato);
    std::vsnprintf(t, sizeof t, formato, a);
    va_end(a);
    return t;
}

// The full description of a link row, built on a copy of the buffer, trailing blanks dropped.
std::string DescrizioneRiga(const char* b, int riga) {
    // The explicit length matters: the buffer holds binary integers and amounts, and a copy that
    // stopped at the first zero byte would be too short for the offsets used next. Working on the
    // copy leaves the row's own description as it was.
    std::string copia(b, LunghezzaBuffer);
    sbDescrizioneAiutoStato(copia.data(), riga);
    std::string t(copia.data() + Descrizione, LunghezzaDescrizione);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return t;
}

// The presence tests read the data gathered in the engine state, not the row being edited, so the
// area must be filled before the link checks run. It uses the same offsets as the form buffer.
const char* Area() { return SA().AreaDatiAltriQuadri; }
// An offset of -1 means the row has no such datum. The comparison comes first so that the area is
// never read before its start; the box test below does the same.
bool ImportoPresente(const RigaCollegamento& r) { return r.importo >= 0 && !Nullo(Area(), r.importo); }
bool CasellaPresente(const RigaCollegamento& r) { return r.casella >= 0 && Area()[r.casella] == 'X'; }
// Codes outside 1 to 999 count as zero elements instead of indexing outside the counters.
int Conta(int codice) { return codice >= 1 && codice <= MassimoCodice ? SA().ContatoreCodiciAiuto[codice] : 0; }

// The short names of the quadri of a kind-3 group other than RH: "RF, RG, RE o RD"; one name
// alone with a blank before it.
std::string ElencoQuadri(int primo, int ultimo) {
    // Names follow the order of the link rows. A key absent from the list of quadri adds nothing,
    // so the result can be shorter than the group.
    std::vector<std::string> nomi;
    for (int i = primo; i <= ultimo; ++i) {
        const RigaCollegamento& r = TabellaCollegamentiAiuti[i];
        if (std::strcmp(r.quadro, "740_RH") == 0) continue;
        for (QuadroCompilazione* q = QuadriCompilazioneAut(); std::strcmp(q->chiave, "NULL") != 0; ++q)
            if (std::strcmp(q->chiave, r.quadro) == 0) nomi.push_back(q->nome);
    }
    if (nomi.size() == 1) return " " + nomi[0];
    std::string t;
    for (size_t i = 0; i < nomi.size(); ++i) {
        // The last name is joined with "o", the others with a comma. With three names, i = 1 gives
        // 2 == 3, false, hence ", "; i = 2 gives 3 == 3, hence " o ": "RF, RG o RE".
        if (i > 0) t += i + 1 == nomi.size() ? " o " : ", ";
        t += nomi[i];
    }
    return t;
}

std::string TestoColonna(const RigaCollegamento& r) {
    // ColonneRU5 is a marker, not a column number, so for such a row the printable column comes
    // from the short text.
    return r.colonna == ColonneRU5 ? std::string(r.testoBreve) : std::to_string(r.colonna);
}

}  // namespace

namespace aiuti {

// ---- 2. link checks -----------------------------------------------------------------------------------------------

void sbControlliCollegamenti(char* b) {
    // Each link is tested in both directions: a datum present with no element under its code gives
    // a message of kind 1, and a datum absent while this row carries the code gives a stronger
    // one. A single run can therefore report codes other than the row's own.
    const int codiceRiga = CodiceDi(b);
    const int n = NumeroRigheCollegamento();
    for (int i = 0; i < n; ++i) {
        const RigaCollegamento& r = TabellaCollegamentiAiuti[i];
        if (i > 0) {
            const RigaCollegamento& p = TabellaCollegamentiAiuti[i - 1];
            // Adjacent rows with the same code and kind form one group, judged at its first row.
            // The table must keep such rows next to each other, or the same code would be checked
            // twice on partial data.
            if (p.codice == r.codice && p.tipo == r.tipo) continue;
        }
        const bool proprio = r.codice == codiceRiga;
        const bool nessuno = Conta(r.codice) == 0;
        // Kind 4 messages use only the first two characters of the row's own text, so the buffer
        // copy behind a full description is not made for them.
        const std::string descrizione = r.tipo != 4 ? DescrizioneRiga(b, i) : std::string();
        switch (r.tipo) {
            case 0: {
                // When a row has an amount offset, the amount alone decides and the box is not
                // looked at. With neither offset the datum counts as absent.
                const bool presente = r.importo >= 0 ? ImportoPresente(r) : r.casella >= 0 && !Vuoto(Area(), r.casella);
                if (presente && nessuno)
                    Log(1, F("Risulta compilato %s. In questa casistica è necessario compilare almeno un elemento con Codice aiuto %d.",
                             descrizione.c_str(), r.codice), CampoCodice);
                if (!presente && proprio)
                    Log(r.livello, F("Il codice aiuto %d può essere indicato solo se compilato %s.", r.codice, descrizione.c_str()),
                        CampoCodice);
                break;
            }
            case 1:
            case 5: {
                if (i + 1 >= n) break;
                const RigaCollegamento& s = TabellaCollegamentiAiuti[i + 1];
                const std::string seconda = DescrizioneRiga(b, i + 1);
                // Kind 1 joins two amounts, kind 5 an amount in the first row and a box in the
                // second. Either one is enough, so the order of the two rows matters for kind 5.
                const bool presente =
                    r.tipo == 1 ? ImportoPresente(r) || ImportoPresente(s) : ImportoPresente(r) || CasellaPresente(s);
                if (presente && nessuno)
                    Log(1, F("Risulta compilato %s o %s. In questa casistica è necessario compilare almeno un elemento con Codice aiuto %d.",
                             descrizione.c_str(), seconda.c_str(), r.codice), CampoCodice);
                if (!presente && proprio)
                    Log(32, F(r.tipo == 1 ? "Il codice aiuto %d può essere indicato solo se compilato %s o %s."
                                          : "Il codice aiuto %d può essere indicato solo se compilato %s oppure %s.",
                              r.codice, descrizione.c_str(), seconda.c_str()), CampoCodice);
                break;
            }
            case 2: {
                const bool presente = CasellaPresente(r);
                // The business-quadri condition limits only the request for a missing element. The
                // message for a row whose box is not ticked, below, does not depend on it.
                if (presente && nessuno && fnQuadriImpresaCompilati())
                    Log(1, F("All'interno del prospetto presente in corrispondenza di RP80, esiste almeno un elemento per il quale nel campo RP80 c. 4 è stato indicato il codice %d (Investimenti in %s innovative). In questa casistica è necessario compilare almeno un elemento con Codice aiuto %d.",
                             r.colonna, r.descrizione, r.codice), CampoCodice);
                if (!presente && proprio)
                    Log(32, F("Il codice aiuto %d può essere indicato solo se esiste, all'interno del prospetto presente in corrispondenza di RP80, almeno un elemento per il quale nel campo RP80 c. 4 è stato indicato il codice %d (Investimenti in %s innovative).",
                              r.codice, r.colonna, r.descrizione), CampoCodice);
                break;
            }
            case 3: {
                int ultimo = i;
                // The bound is tested before the next row is read, so a group that closes the
                // table ends cleanly.
                while (ultimo + 1 < n && TabellaCollegamentiAiuti[ultimo + 1].tipo == 3 &&
                       TabellaCollegamentiAiuti[ultimo + 1].codice == r.codice)
                    ++ultimo;
                bool presente = false;
                int rigaRH = -1;
                for (int k = i; k <= ultimo; ++k) {
                    presente = presente || CasellaPresente(TabellaCollegamentiAiuti[k]);
                    // The RH row has a description of its own in the messages, which is why
                    // ElencoQuadri leaves it out of the list of names. Its box still counts
                    // towards the group's presence.
                    if (std::strcmp(TabellaCollegamentiAiuti[k].quadro, "740_RH") == 0) rigaRH = k;
                }
                const std::string elenco = ElencoQuadri(i, ultimo);
                const std::string rh = rigaRH >= 0 ? DescrizioneRiga(b, rigaRH) : std::string();
                if (presente && nessuno)
                    Log(1, F("In uno dei quadri %s risulta compilata %s oppure è stato compilato %s. In questa casistitica è necessario compilare almeno un elemento con Codice aiuto %d.",
                             elenco.c_str(), descrizione.c_str(), rh.c_str(), r.codice), CampoCodice);
                if (!presente && proprio)
                    Log(32, F("Il codice aiuto %d può essere indicato solo se in uno dei quadri %s risulta compilata %s oppure è stato compilato %s.",
                              r.codice, elenco.c_str(), descrizione.c_str(), rh.c_str()), CampoCodice);
                // The loop's own increment then moves to the row after the group.
                i = ultimo;
                break;
            }
            case 4: {
                // A credit on two RU5 columns takes two successive rows, which are judged
                // together: one column filled is enough.
                const bool coppia = r.colonna == ColonneRU5 && i + 1 < n;
                const RigaCollegamento* presenteRiga = nullptr;
                // The credit counts only with both its box ticked and its amount filled. The
                // pointer keeps the row that matched, so the message names the column actually
                // compiled.
                if (CasellaPresente(r) && ImportoPresente(r)) presenteRiga = &r;
                if (!presenteRiga && coppia) {
                    const RigaCollegamento& s = TabellaCollegamentiAiuti[i + 1];
                    if (CasellaPresente(s) && ImportoPresente(s)) presenteRiga = &s;
                }
                if (presenteRiga && nessuno) {
                    if (r.colonna != 0)
                        Log(1, F("In uno degli elementi della sezione I del quadro RU è stato indicato il codice credito %2.2s indicando un importo in RU5 col.%s. In questa casistica è necessario compilare almeno un elemento con Codice aiuto %d",
                                 r.descrizione, TestoColonna(*presenteRiga).c_str(), r.codice), CampoCodice);
                    else
                        Log(1, F("In uno degli elementi della sezione I del quadro RU è stato indicato il codice credito %2.2s. In questa casistica è necessario compilare almeno un elemento con Codice aiuto %d",
                                 r.descrizione, r.codice), CampoCodice);
                }
                if (!presenteRiga && proprio) {
                    if (r.colonna != 0) {
                        // Neither column is filled here, so both are named. The format already
                        // supplies "RU5 col." before the first one.
                        const std::string colonna =
                            coppia ? TestoColonna(r) + " o RU5 col. " + TestoColonna(TabellaCollegamentiAiuti[i + 1])
                                   : TestoColonna(r);
                        Log(32, F("Il codice aiuto %d può essere indicato solo se in uno degli elementi della sezione I del quadro RU è stato indicato il codice credito %2.2s ed è stato compilato il campo RU5 col. %s.",
                                  r.codice, r.descrizione, colonna.c_str()), CampoCodice);
                    } else {
                        Log(32, F("Il codice aiuto %d può essere indicato solo se in uno degli elementi della sezione I del quadro RU è stato indicato il codice credito %2.2s.",
                                  r.codice, r.descrizione), CampoCodice);
                    }
                }
                // The second row was judged with the first, so it is stepped over.
                if (coppia) ++i;
                break;
            }
            default: break;
        }
    }
}

}  // namespace aiuti

// ---- 1. pre-save checks ----------------------------------------------------------------------------------------------

int fnControlliAiutoStato(char* b, int argomento) {
    // The argument picks the stages: 0 runs link and field checks without recalculating, 1
    // recalculates and checks the fields, 2 recalculates and checks the links only. The result is
    // 0 in every case; findings reach the caller only as logged messages.
    if (argomento != 0) {
        // The legal form and company size tested further down are declarant-wide, so they must be
        // in the buffer by then. With argument 0 the caller must have put them there already.
        sbCopiaValoriDichiarante(b);
        sbRicalcolaAiutoStato(b);
    }
    if (argomento != 1) sbControlliCollegamenti(b);
    if (argomento == 2) return 0;

    // A field that the aid code or its link disables is not demanded, since the user could not
    // fill it in.
    auto Abilitato = [&](int campo) { return fnAbilitaCampoAiutoStato(b, campo, true) == 0; };
    auto TestoVuoto = [&](int off, int n) { return contalettere(b + off, n) == 0; };
    auto DataVuota = [&](int off) { return TestCampo(b, off, 4, 6) == 0; };
    const int codice = CodiceDi(b);

    if (codice == 0) Log(32, "Il codice aiuto è obbligatorio.", "QSACODICEAIUTO");
    // Only 0 gives the message; unknown letters return -1 and pass without one.
    if (!TestoVuoto(QuadroNorma, 2) && fnQuadroCompilato(b, true) == 0)
        Log(0, F("Nella Dichiarazione non risulta compilato il quadro %2.2s.", b + QuadroNorma), "QSAQUADRO");
    if (TestoVuoto(QuadroNorma, 2) && Abilitato(QuadroNorma)) Log(32, "Il campo Quadro è obbligatorio.", "QSAQUADRO");
    if (Abilitato(TipoNorma) && ldint(b + TipoNorma) == 0) Log(32, "Il Tipo norma è obbligatorio.", "QSATIPONORMA");
    if (Abilitato(TipoNorma) && ldint(b + TipoNorma) == 4 && TestoVuoto(RegioneNorma, 2))
        Log(32, "Il Tipo Codice regione è obbligatorio.", "QSACODREGIONE1");
    if (Abilitato(AnnoNorma) && ldint(b + AnnoNorma) == 0) Log(32, "Il campo Anno è obbligatorio.", "QSA_ANNO");
    if (Abilitato(NumeroNorma) && TestoVuoto(NumeroNorma, 6)) Log(32, "Il campo Numero è obbligatorio.", "QSANUMERO");
    if (Abilitato(ArticoloNorma) && TestoVuoto(ArticoloNorma, 6)) Log(32, "Il campo Articolo è obbligatorio.", "QSA_ARTICOLO");
    if (TestoVuoto(FormaGiuridica, 2)) Log(32, "Il campo Forma giuridica è obbligatorio.", "QFF_FORMAGIURID");
    if (ldint(b + Dimensione) == 0) Log(32, "Il campo Dimensione impresa è obbligatorio.", "QFF_DIM_IMPRESA");
    if (TestoVuoto(Ateco, LunghezzaAteco)) {
        bool impresa = false;
        // One compiled quadro settles the question; after it the short circuit makes no further
        // calls.
        for (const char* q : {"740_RD", "740_RF", "740_RG", "740_CM", "740_RE", "740_RH"}) impresa = impresa || WIsCompilato(q);
        if (impresa)
            Log(32, "Il Codice attività ATECO è obbligatorio in presenza di almeno uno dei quadri RD, RE, RF, RG, RH o LM.",
                "QSACODATTIVITA");
    }
    const int settore = ldint(b + Settore);
    if (settore == 0) Log(32, "Il campo Settore è obbligatorio.", "QSASETTORE");
    int insieme[5];
    fnClassificaCodiceAiuto(codice, insieme);
    // An empty sector was reported just above, and a set starting with 0 means the code imposes
    // none, so neither case is compared.
    if (settore != 0 && insieme[0] != 0) {
        bool consentito = false;
        for (int s : insieme) consentito = consentito || (s != 0 && s == settore);
        if (!consentito) {
            // The text lists the whole set: with 1, 3, 0, 0, 0 and sector 2 entered, it ends in "è
            // 1 o 3."
            std::string t = F("Per il codice aiuto inserito il valore corretto da indicare nel campo Settore è %d", insieme[0]);
            for (int k = 1; k < 5 && insieme[k] != 0; ++k) t += F(" o %d", insieme[k]);
            Log(0, t + ".", "QSASETTORE");
        }
    }
    if (ldint(b + TipoSieg) == 0 && settore == 3) Log(32, "Il campo Tipo SIEG è obbligatorio.", "QSATIPOSIEG");
    // Equal dates pass. The next two checks cover one date without the other; leaving both empty
    // is accepted.
    if (!DataVuota(DataFine) && cfcmp(b + DataInizio, b + DataFine, 6, 4) > 0)
        Log(32, "La Data inizio progetto è maggiore della Data fine progetto.", "QSADT_INITPROG");
    if (!DataVuota(DataInizio) && DataVuota(DataFine)) Log(32, "Non è stata compilata la Data fine progetto.", "QSADT_ENDPROG");
    if (DataVuota(DataInizio) && !DataVuota(DataFine)) Log(32, "Non è stata compilata la Data inizio progetto.", "QSADT_INITPROG");
    if (TestoVuoto(Regione, 2) && RichiedeRegioneComune(codice))
        Log(0, "Per il codice aiuto inserito è necessario indicare il Codice regione.", "QSACODREGIONE2");
    if (TestoVuoto(CodiceComune, 4) && RichiedeRegioneComune(codice))
        Log(0, "Per il codice aiuto inserito è necessario indicare il Codice comune.", "QSACOMUNE_CODI");
    sbImpostaComuneFisso(b, false, true);
    if (!TestoVuoto(NomeComune, LunghezzaNomeComune) && !TestoVuoto(Regione, 2) && fnRegioneDaComune(b, false) != 0)
        Log(32, "Il Comune indicato non è coerente con la Regione indicata.", "QSACOMUNE_DESC");
    if (codice == 61 && ldint(b + Obiettivo) == 4)
        Log(32, "Con il codice aiuto 61 non è possibile inserire il valore 4 nel campo Obiettivo.", "QSAOBIETTIVO");
    const int tipoCosti = ldint(b + TipoCosti), tipoAtteso = fnTipoCodiceAiuto(codice);
    // Zero on either side skips the comparison: an empty cost type has its own message below, and
    // an expected 0 means the code prescribes none.
    if (tipoCosti != 0 && tipoAtteso != 0 && tipoCosti != tipoAtteso)
        Log(0, F("Per il codice aiuto inserito il valore corretto da indicare nel campo Tipo costi è %d.", tipoAtteso), "QSATIPOCOSTI");
    if (tipoCosti == 0) Log(32, "Il campo Tipo costi è obbligatorio.", "QSATIPOCOSTI");
    if (tipoCosti != 20 && Nullo(b, CostiAgevolabili)) Log(32, "Il campo Costi agevolabili è obbligatorio.", "QSACOSTIAGEVOLA");
    if (Nullo(b, ImportoAiuto) && Abilitato(ImportoAiuto))
        Log(0, "Il campo Importo aiuto spettante è obbligatorio.", "QSAIMPAIUTOSPET");
    const Imp spettante = I(b, ImportoSpettante);
    // This ceiling looks at the single element, the next one at all elements with the code. With
    // 1000 due and two elements of 600, each passes here, but the total of 1200 is reported there
    // if the code is among those checked on the total.
    if (spettante.Positivo() && I(b, ImportoAiuto) > spettante)
        Log(0, "L'importo dell'aiuto indicato in colonna 29 è maggiore di quello spettante.", "QSAIMPAIUTOSPET");
    if (spettante.Positivo() && TotaleControllato(codice) && I(b, TotaleCodice) > spettante)
        Log(0, F("Il totale degli importi indicati in col.29, risultante dalla compilazione degli elementi con codice aiuto %d, è maggiore dell'aiuto spettante.", codice),
            "QSAIMPAIUTOSPET");
    // The reminder lists every code in the table but is given once, when the row's code is found;
    // the break prevents a repeat.
    for (int k = 0; k < kNumeroPromemoria50; ++k) {
        if (kPromemoria50[k] != codice) continue;
        std::string elenco;
        for (int j = 0; j < kNumeroPromemoria50; ++j) elenco += F(j == 0 ? "%d" : ", %d", kPromemoria50[j]);
        Log(1, "Si ricorda che, per i codici aiuto " + elenco +
                   " l'importo dell'aiuto deve essere minore o uguale al 50% dell'importo dedotto, esente, detassato, che non ha concorso alla formazione del reddito.",
            "");
        break;
    }
    return 0;
}

}  // namespace man03
