/*
 * Decides which exclusion causes and which ISA codes a business quadro accepts, and looks
 * activities up in two indexed tables. An activity code is first brought to its six-byte form,
 * then sought in coef07 for the description and in stuatt07 for ISA codes. The codes found pass
 * through fnIsaCompatibile, which judges by the second letter and reads a layout file only when
 * that letter does not suit the quadro. fnRicercaIsaAttivita reports the outcome as a number,
 * fnSceltaCodiceISA as a code, asking the user when several remain. The tables are opened anew in
 * each lookup, so the lookups need no order among themselves.
 */
#include "isa_controls/tabelle.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/release.h"
#include "isa/percorsi.h"
#include "kel32/kel32.h"
#include "ret/childapp.h"
#include "ui/listacodici.h"
#include "ui/listascelta.h"

namespace kelelecont23ctl {

namespace {

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char above 127 can have.
std::string Maiuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Trailing blanks and NUL bytes go, but at the front only blanks; text made of blanks alone gives
// "".
std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// The activity as the tables hold it: upper case, six characters blank-padded.
std::string ChiaveAttivita(std::string_view attivita) {
    // Longer input is cut to six characters and shorter input padded: "4711" becomes "4711" and
    // two blanks. Comparisons with table bytes rely on this fixed length.
    std::string a = Maiuscolo(attivita.substr(0, LenAttivita));
    a.resize(LenAttivita, ' ');
    return a;
}

// One set of causes shared by up to three quadri; a 0 fills an unused place and stands for no
// quadro.
struct RigaAmmesse {
    long quadri[3];
    const char* cause;
};
// Each quadro from 1 to 10 stands in exactly one row, so the order of the rows does not matter.
// The numbers must stay within 1 to 15, because fnListaCauseEsclusione uses them as positions in
// TestiCauseEsclusione.
const RigaAmmesse kCauseAmmesse[] = {
    {.quadri = {1, 4, 8}, .cause = "1,2,3,4,5,6,14,15"},
    {.quadri = {2, 3, 0}, .cause = "1,2,3,4,5,6,7,14,15"},
    {.quadri = {5, 6, 0}, .cause = "1,2,3,4,5,6,7,10,13,14,15"},
    {.quadri = {7, 9, 0}, .cause = "1,2,3,4,5,6,7,10,11,12,13,14,15"},
    {.quadri = {10, 0, 0}, .cause = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"},
};

// An empty text gives an empty vector, not one empty piece; an unknown quadro therefore ends up
// with no causes at all.
std::vector<std::string> Dividi(const std::string& s, char sep) {
    std::vector<std::string> v;
    std::string pezzo;
    std::stringstream ss(s);
    while (std::getline(ss, pezzo, sep)) v.push_back(pezzo);
    return v;
}

// A code of five letters or digits: the only kind that may name a layout file.
bool CodiceIsaValido(std::string_view c) {
    // The code becomes part of a path, so separators and dots must not get through: they could
    // lead to another folder.
    return c.size() == 5 && std::all_of(c.begin(), c.end(), [](char x) { return std::isalnum(static_cast<unsigned char>(x)); });
}

}  // namespace

int AnnoDatiIsa() { return rilascio::AnnoImposta; }

bool fnQuadroRE(long QuadroImpresa) { return QuadroImpresa == 1 || QuadroImpresa == 4 || QuadroImpresa == 8; }

// Built on the first call and kept for the whole run, so the returned reference stays valid and
// later calls cost nothing.
const std::vector<std::string>& TestiCauseEsclusione() {
    static const std::vector<std::string> t = [] {
        // One inner list per cause, one string per line shown. The position is what callers index
        // by, so a new cause must go in at the place its number gives it.
        const std::vector<std::vector<std::string>> righe = {
            {"1|Inizio dell'attività nel corso del periodo d'imposta"},
            {"2|Cessazione dell'attività nel corso del periodo d'imposta"},
            {"3|Ammontare di ricavi dichiarati di cui all'articolo 85, comma 1, esclusi quelli",
             "di cui alle lettere c), d) ed e) o di compensi di cui all'articolo 54, comma 1,",
             "del TUIR, superiore a 5.164.569. Ai fini del riscontro delle condizioni per ",
             "l'esclusione dall'applicazione degli indici sintetici di affidabilità fiscale ",
             "individuate al punto 3, si evidenza che i relativi decreti di approvazione possono ",
             "prevedere che ai ricavi o ai compensi debbano essere sommati o sottratti ulteriori ",
             "componenti di reddito."},
            {"4|Periodo di non normale svolgimento dell'attività"},
            {"5|Determinazione del reddito con criteri 'forfetari'"},
            {"6|Classificazione in una categoria reddituale diversa da quella prevista dal ",
             "quadro degli elementi contabili contenuto nel modello ISA approvato per ", "l'attività esercitata"},
            {"7|Esercizio di due o più attività di impresa, non rientranti nel medesimo indice ",
             "sintetico di affidabilità fiscale, qualora l'importo dei ricavi dichiarati ",
             "relativi alle attività non rientranti tra quelle prese in considerazione ",
             "dall'indice sintetico di affidabilità fiscale relativo all'attività prevalente ",
             "superi il 30 per cento dell'ammontare totale dei ricavi dichiarati (in tale ",
             "caso deve, comunque, essere compilato il Modello ISA)"},
            {"8|Enti del Terzo settore non commerciali che optano per la determinazione forfetaria ",
             "del reddito di impresa ai sensi dell'art. 80 del decreto legislativo n. 117 ",
             "del 3 luglio 2017 (tale causa di esclusione è subordinata al positivo ",
             "perfezionamento del procedimento di autorizzazione della Commissione Europea ",
             "di cui all'art. 108 del Trattato sul funzionamento dell'Unione europea);"},
            {"9|Organizzazioni di volontariato e associazioni di promozione sociale che applicano ",
             "il regime forfetario ai sensi dell'art. 86 del decreto legislativo n. 117 del",
             "3 luglio 2017 (tale causa di esclusione è subordinata al positivo perfezionamento",
             "del procedimento di autorizzazione della Commissione Europea di cui all'art. 108",
             "del Trattato sul funzionamento dell'Unione europea);"},
            {"10|Imprese sociali di cui al decreto legislativo n. 112 del 3 luglio 2017 (tale causa ",
             "di esclusione è subordinata al positivo perfezionamento del procedimento di ",
             "autorizzazione della Commissione Europea di cui all'art. 108 del Trattato ",
             "sul funzionamento dell'Unione europea)."},
            {"11|Società cooperative, società consortili e consorzi che operano esclusivamente a ",
             "favore delle imprese socie o associate e società cooperative costituite da utenti ",
             "non imprenditori che operano esclusivamente a favore degli utenti stessi"},
            {"12|Imprese che esercitano, in ogni forma di società cooperativa le attività di ",
             "'Trasporto con taxi' - codice attività 49.32.10 e di 'Trasporto mediante ",
             "noleggio di autovetture da rimessa con conducente' codice attività 49.32.20 ", "di cui all'ISA CG72U"},
            {"13|Le corporazioni dei piloti di porto esercenti le attività di cui all'ISA CG77U."},
            {"14|Soggetti che svolgono attività d'impresa, arte o professione partecipanti a ",
             "un gruppo IVA di cui al Titolo V-bis del decreto del Presidente della Repubblica ",
             "26 ottobre 1972, n. 633 (in tale caso deve, comunque, essere compilato il Modello ISA)"},
            {"15|Soggetti che hanno aperto la partita I.V.A. a partire dal 1° gennaio 2021",
             "(in tale caso deve, comunque, essere compilato il Modello ISA)."},
        };
        std::vector<std::string> v;
        for (const auto& r : righe) {
            std::string s;
            // The line break goes before every piece but the first, so no text ends with an empty
            // line.
            for (std::size_t i = 0; i < r.size(); ++i) s += (i ? "\r\n" : "") + r[i];
            v.push_back(s);
        }
        return v;
    }();
    return t;
}

std::string CauseAmmesse(long QuadroImpresa) {
    // Without the test for 0 the filler places would match: quadro 0 would get the causes of
    // quadri 2 and 3 instead of an empty text.
    for (const auto& r : kCauseAmmesse)
        for (long q : r.quadri)
            if (q != 0 && q == QuadroImpresa) return r.cause;
    return {};
}

bool fnCausaEscludeScheda(long Causa) { return !(Causa == 0 || Causa == 7 || Causa == 14 || Causa == 15); }

// Both modes first collect the admitted numbers in `codici`; the list window opens only with
// bMostra. If the user leaves it without a choice, the answer is False and the field is not
// written.
bool fnListaCauseEsclusione(const std::string& sCampo, long QuadroImpresa, Record& rec, bool bMostra) {
    suite::ui::ListaCodici lista;
    lista.Titolo(QString::fromUtf8("ISA: cause di esclusione "));
    lista.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    const auto& testi = TestiCauseEsclusione();
    std::vector<long> codici;
    for (const auto& n : Dividi(CauseAmmesse(QuadroImpresa), ',')) {
        // std::stol throws on text that is not a number, so the rows of kCauseAmmesse may hold
        // nothing but digits and commas. Cause 14 takes entry 13 of the texts.
        const long c = std::stol(n);
        codici.push_back(c);
        lista.AddRow(QString::fromUtf8(testi[static_cast<std::size_t>(c - 1)]), 1);
    }
    ::Field& f = rec.Field(sCampo);
    // Only the value as shown is normalised (trimmed, two characters): the field itself, a
    // two-byte integer, keeps its bytes.
    std::string valore = Rifila(f.Testo()) + "  ";
    // A field holding 7 gives "7" plus two blanks, is cut to "7" plus one blank and ends as "7"; a
    // blank field ends as "".
    valore = Rifila(valore.substr(0, 2));
    if (bMostra) {
        // An empty or non-numeric value becomes 0, so the list is opened with code 0.
        short codice = static_cast<short>(valore.empty() ? 0 : std::atoi(valore.c_str()));
        QString testo;
        if (!lista.Mostra(codice, testo)) return false;
        if (f.Tipo() == 4) return true;
        // Type 0 is the text type, as in the layouts at the end, and takes the digits as a string;
        // the other types reaching this point take a number.
        if (f.Tipo() == 0) f.SetValue(std::to_string(codice));
        else f.SetValue(static_cast<long long>(codice));
        return true;
    }
    if (valore.empty()) return false;
    char* fine = nullptr;
    const long v = std::strtol(valore.c_str(), &fine, 10);
    // The whole text must be a number: for "1A" strtol stops at the "A", and the value is refused
    // instead of being read as cause 1.
    if (*fine != '\0') return false;
    // The same value can pass in one quadro and fail in another: cause 7 is admitted in quadro 2
    // but not in quadro 1.
    return std::find(codici.begin(), codici.end(), v) != codici.end();
}

bool fnIsaAmmessoOgniQuadro(std::string_view CodiceIsa) {
    if (!CodiceIsaValido(CodiceIsa)) return false;
    const std::string percorso = ChildApp().PathProgramma() + "\\WSTU\\" + std::to_string(AnnoDatiIsa()) + "\\" +
                                 std::string(CodiceIsa) + ".lst";
    // No path, or a path that is not a regular file, counts as a code that does not fit every
    // quadro.
    const auto file = isa::PercorsoIsa(percorso);
    if (!file || !std::filesystem::is_regular_file(*file)) return false;
    std::ifstream in(*file, std::ios::binary);
    std::string riga;
    while (std::getline(in, riga)) {
        // The stream is binary, so lines ending in CR LF keep their CR; left in place, it would
        // make the comparison with "@TR:0" fail.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        // The first line with this prefix settles the answer and ends the reading. The whole line
        // is compared, so "@TR:01" gives False.
        if (riga.compare(0, 4, "@TR:") == 0) return riga == "@TR:0";
    }
    return false;
}

// In quadro 1 a code such as AK02U fits at once, and in quadro 2 AG01U does. The crossed cases,
// AG01U in quadro 1 or AK02U in quadro 2, depend on the layout file. A code shorter than two
// characters counts as not having the "K".
bool fnIsaCompatibile(std::string_view CodiceIsa, long QuadroImpresa) {
    const bool bK = CodiceIsa.size() > 1 && std::toupper(static_cast<unsigned char>(CodiceIsa[1])) == 'K';
    if (fnQuadroRE(QuadroImpresa) ? bK : !bK) return true;
    return fnIsaAmmessoOgniQuadro(CodiceIsa);
}

std::string fnDescrizioneAttivita(std::string_view CodiceAttivita) {
    if (Rifila(std::string(CodiceAttivita)).empty()) return {};
    FileIsam f;
    if (!f.Open(ArchivioCoef07, 1, 2) || f.Handle() < 0) return {};
    // One buffer serves both ways: it goes in with the key in its first six bytes and comes back
    // with the record. It must therefore be larger than the 106 bytes of a coef07 record.
    std::string chiave(2048, ' ');
    chiave.replace(0, LenAttivita, ChiaveAttivita(CodiceAttivita));
    std::string esito;
    // The key is compared again after the read, so that a description is taken only from a record
    // of this very activity.
    if (isamrk(f.Handle(), chiave.data(), 0) == 0 && chiave.compare(0, LenAttivita, ChiaveAttivita(CodiceAttivita)) == 0)
        esito = Rifila(chiave.substr(OffDescrizioneCoef, LenDescrizioneCoef));
    f.Close();
    return esito;
}

namespace {

// The ISA codes of an activity in stuatt07 for the year, in table order (each once). The scan
// stops where the year or the activity changes, the first record included.
std::vector<std::string> CodiciIsaAttivita(std::string_view CodiceAttivita, int anno) {
    std::vector<std::string> codici;
    FileIsam f;
    // The loop below stops at the first record of another year or activity, so it relies on key 1
    // keeping the records of one activity in one year together.
    if (!f.Open(ArchivioStuatt07, 1, 1) || f.Handle() < 0 || !f.SetKey(1)) return codici;
    std::string b(2048, ' ');
    // The year is stored as a two-byte integer and the activity as text; both must be in the
    // buffer before isamrg uses it to find the starting point.
    stint(anno, b.data() + OffAnnoStuatt);
    const std::string att = ChiaveAttivita(CodiceAttivita);
    b.replace(OffAttivitaStuatt, LenAttivita, att);
    for (int r = isamrg(f.Handle(), b.data(), 0); r == 0; r = isamrn(f.Handle(), b.data(), 0)) {
        if (ldint(b.data() + OffAnnoStuatt) != anno) break;
        if (Maiuscolo(b.substr(OffAttivitaStuatt, LenAttivita)) != att) break;
        // Raising the case before the search makes "ak02u" and "AK02U" count as one code.
        const std::string c = Maiuscolo(b.substr(OffIsaStuatt, LenIsa));
        if (std::find(codici.begin(), codici.end(), c) == codici.end()) codici.push_back(c);
    }
    f.Close();
    return codici;
}

}  // namespace

// Both texts are cleared for a blank activity (0) and for one missing from coef07 (-1). From there
// on `Descrizione` is filled, even when no ISA code fits.
int fnRicercaIsaAttivita(std::string_view CodiceAttivita, std::string& CodiceIsa, std::string& Descrizione, int anno,
                         long QuadroImpresa) {
    if (Rifila(std::string(CodiceAttivita)).empty()) {
        CodiceIsa.clear();
        Descrizione.clear();
        return 0;
    }
    {
        FileIsam f;
        std::string chiave(2048, ' ');
        chiave.replace(0, LenAttivita, ChiaveAttivita(CodiceAttivita));
        // The order of the conditions matters: the read is tried only on a file that opened with a
        // valid handle, and the buffer is compared only after a successful read.
        const bool trovato = f.Open(ArchivioCoef07, 1, 2) && f.Handle() >= 0 && isamrk(f.Handle(), chiave.data(), 0) == 0 &&
                             Maiuscolo(chiave.substr(0, LenAttivita)) == ChiaveAttivita(CodiceAttivita);
        if (!trovato) {
            CodiceIsa.clear();
            Descrizione.clear();
            return -1;
        }
        Descrizione = Rifila(chiave.substr(OffDescrizioneCoef, LenDescrizioneCoef));
    }
    std::vector<std::string> tenuti;
    bool scartato = false;
    for (const auto& c : CodiciIsaAttivita(CodiceAttivita, anno)) {
        if (fnIsaCompatibile(c, QuadroImpresa)) tenuti.push_back(c);
        else scartato = true;
    }
    if (tenuti.empty()) {
        // Codes exist but none fits: `CodiceIsa` keeps what the caller passed in, unlike the case
        // without codes, which clears it.
        if (scartato) return -2;
        CodiceIsa.clear();
        return 0;
    }
    if (tenuti.size() == 1) {
        CodiceIsa = tenuti.front();
        return 1;
    }
    CodiceIsa.clear();
    // Two fitting codes AG01U and AG02U give "AG01U|AG02U|" and the result 2; the separator also
    // follows the last one.
    for (const auto& c : tenuti) CodiceIsa += c + "|";
    return static_cast<int>(tenuti.size());
}

std::string fnSceltaCodiceISA(std::string_view CodiceAttivita, long QuadroImpresa, int /*anno*/,
                              std::string* Descrizione, bool bListaAmmessa) {
    const auto tutti = CodiciIsaAttivita(CodiceAttivita, AnnoDatiIsa());
    std::vector<std::string> resto;
    for (const auto& c : tutti)
        if (fnIsaCompatibile(c, QuadroImpresa)) resto.push_back(c);
    if (resto.size() >= 2) {
        QString scelto;
        suite::ui::ListaScelta lista;
        lista.Titolo(QStringLiteral("Selezione codice ISA"));
        lista.AddRow(QStringLiteral("Codice|Descrizione"), 0);
        // The description column shows the ISA code again: the candidates carry nothing else.
        for (const auto& c : resto) lista.AddRow(QString::fromStdString(c + "|" + c), 1);
        // With several candidates and no permission to ask, or a list closed without a choice,
        // every candidate is dropped and the result is "NC".
        if (bListaAmmessa && lista.Show(scelto)) {
            const std::string s = scelto.toStdString();
            // CodiciIsaAttivita returns each code once, so exactly one candidate is left when the
            // choice matches.
            std::erase_if(resto, [&](const std::string& c) { return c != s; });
        } else {
            resto.clear();
        }
    }
    if (resto.size() == 1) {
        // The caller may pass null. The text receives the ISA code itself and is written only when
        // a code has been settled, not with "NC" or "NO".
        if (Descrizione) *Descrizione = resto.front();
        return resto.front();
    }
    return tutti.empty() ? "NO" : "NC";
}

// Replaces whatever `rec` pointed to with a new, cleared record. The fields follow one another
// without gaps: the last starts at 64 and takes 50 bytes, which gives the 114 of
// LunghezzaStuatt07.
void sbTracciatoStuatt07(std::shared_ptr<Record>& rec) {
    rec = std::make_shared<Record>();
    auto& f = rec->Fields();
    f.Add("STUDIATTANNO", 1, 0, 2, 4, 0);
    f.Add("STUDIATTSTU", 0, 2, 5, 5, 0);
    f.Add("STUDIATTATT", 0, 7, 6, 6, 0);
    f.Add("STUDIATTANNOAPP", 1, 13, 2, 4, 0);
    f.Add("STUDIATTFILLER", 0, 15, 49, 49, 0);
    f.Add("STUDIATTDESCR", 0, 64, 50, 50, 0);
    rec->Clear();
}

// Built the same way: 6 bytes of activity and 100 of description make the 106 of LunghezzaCoef07.
void sbTracciatoCoef07(std::shared_ptr<Record>& rec) {
    rec = std::make_shared<Record>();
    auto& f = rec->Fields();
    f.Add("ATT07CODATT", 0, 0, 6, 6, 0);
    f.Add("ATT07DESCRATT", 0, 6, 100, 100, 0);
    rec->Clear();
}

}  // namespace kelelecont23ctl
