/*
 * Turns the text of a descriptor into a Descrittore holding archives, indexes, views and layouts
 * with their fields, and decides whether it is fit for use. Lettore parses it line by line and
 * builds the name tables, ControllaDescrittore then collects the faults of meaning, and
 * CaricaDescrittoreDaTesto gives a result only when there are none, after copying indexes to the
 * archives that borrow them. The lookups of Descrittore return pointers into its own vectors,
 * which stop being good once those vectors grow. TabellaNomi leads from a field name to the
 * field's position, and IndicizzaNomi has to run after a layout has received its last field. The
 * closing function compares the archive declarations of several files with one another.
 */
#include "records/descrittore.h"

#include "base/testo.h"
#include "kel32/kel32.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using testo::Maiuscolo;

// Equality without regard to case, byte by byte through std::toupper. The cast to unsigned char is
// needed because a negative char passed to toupper is undefined behaviour.
bool Uguali(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Logical archive names are compared as the resolver folds them.
std::string NomeLogico(std::string_view s) {
    // Backslashes become slashes, letters go to lower case, runs of slashes shrink to one and a
    // leading slash is added: "Dati\\Clienti" and "/dati/clienti" both give "/dati/clienti". An
    // empty name stays empty, so it does not turn into "/".
    std::string r;
    for (char c : s) {
        char d = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (d == '/' && !r.empty() && r.back() == '/') continue;
        r.push_back(d);
    }
    if (!r.empty() && r.front() != '/') r.insert(r.begin(), '/');
    return r;
}

// Prefix of the messages tied to a line of the descriptor; the Lettore class has a member of the
// same name, which hides this one inside it.
std::string Riga(int n) { return "riga " + std::to_string(n) + ": "; }

bool TipoValido(int t) {
    return t == TipoTesto || t == TipoIntero || t == TipoLungo || t == TipoImporto || t == TipoData;
}

// The width a type requires, 0 when any width from 1 is allowed.
int LarghezzaTipo(int t) {
    switch (t) {
        case TipoIntero: return 2;
        case TipoLungo: return 4;
        case TipoData: return 4;
        default: return 0;
    }
}

// Largest amount width: 2*16-1 = 31 packed digits.
constexpr int MassimaLarghezzaImporto = 16;

// Gives the fault as text, or nullopt when type and width agree. The type is tested first because
// LarghezzaTipo answers 0 for an unknown type too, which would read as "any width". A TipoIntero 4
// bytes wide is refused since it wants 2; a TipoImporto may be 1 to 16 bytes wide; a TipoTesto has
// no upper limit here, the record's length bounds it later.
std::optional<std::string> ControllaTipoLarghezza(int tipo, int larghezza) {
    if (!TipoValido(tipo)) return "tipo " + std::to_string(tipo) + " non valido (ammessi 0, 1, 2, 5, 6)";
    if (larghezza <= 0) return "lunghezza " + std::to_string(larghezza) + " non valida";
    int l = LarghezzaTipo(tipo);
    if (l != 0 && larghezza != l)
        return "il tipo " + std::to_string(tipo) + " vuole la lunghezza " + std::to_string(l) +
               ", non " + std::to_string(larghezza);
    if (tipo == TipoImporto && larghezza > MassimaLarghezzaImporto)
        return "un importo non può superare " + std::to_string(MassimaLarghezzaImporto) + " byte";
    return std::nullopt;
}

// Parser for one descriptor: the lines add to d_ in the order they come, and HELP, PARTE, CAMPO
// and NOME act on the last LAYOUT read, so their order in the text matters. It stops at the first
// fault and leaves its message in errore_. It serves for a single text, because Leggi moves d_ out
// at the end.
class Lettore {
public:
    explicit Lettore(std::string& errore) : errore_(errore) {}

    std::optional<Descrittore> Leggi(std::string_view testo) {
        int n = 0;
        size_t pos = 0;
        // The bound is <= so that an empty text still counts as one empty line; it passes through
        // Riga without a fault and is then refused below for want of DESCRITTORE. A text ending in
        // a newline likewise gets one last empty line, which is harmless.
        while (pos <= testo.size()) {
            size_t fine = testo.find('\n', pos);
            if (fine == std::string_view::npos) fine = testo.size();
            std::string_view riga = testo.substr(pos, fine - pos);
            ++n;
            if (!Riga(riga, n)) return std::nullopt;
            if (fine == testo.size()) break;
            pos = fine + 1;
        }
        if (d_.nome.empty()) return Errore(0, "manca la riga DESCRITTORE");
        // The tables are built here and not at each LAYOUT, because CAMPO lines keep adding fields
        // to the last layout, and both the name table and the blank image depend on the full list
        // of fields.
        for (auto& l : d_.layout) IndicizzaNomi(l);
        IndicizzaLayout();
        return std::move(d_);
    }

private:
    // The first layout of each number keeps it, as the search finds it; numbers past a bound
    // that no descriptor reaches are left to the search, so that the table stays small.
    void IndicizzaLayout() {
        constexpr int massimoNumero = 4096;
        // With layouts numbered 3, 7 and 3 again the table grows to 8 places: place 3 holds 0,
        // place 7 holds 1, the others -1. The third layout finds its place taken and is left out,
        // which agrees with the first match that the search in Descrittore::Layout would give.
        for (std::size_t i = 0; i < d_.layout.size(); ++i) {
            const int n = d_.layout[i].numero;
            if (n < 0 || n > massimoNumero) continue;
            auto& posti = d_.posizioneLayout;
            if (posti.size() <= static_cast<std::size_t>(n)) posti.resize(static_cast<std::size_t>(n) + 1, -1);
            if (posti[static_cast<std::size_t>(n)] < 0) posti[static_cast<std::size_t>(n)] = static_cast<int>(i);
        }
    }
    // Returns nullopt so that a caller can record the message and leave in one statement; Falso
    // does the same for the methods that answer with a bool.
    std::nullopt_t Errore(int n, const std::string& cosa) {
        // The :: is needed: within the class the plain name Riga means the member that parses a
        // line.
        errore_ = n > 0 ? ::Riga(n) + cosa : cosa;
        return std::nullopt;
    }
    bool Falso(int n, const std::string& cosa) {
        Errore(n, cosa);
        return false;
    }

    // A whole decimal number, an optional '-' and digits only, within a thousand million either
    // way. Read digit by digit: every number of a descriptor passes here.
    bool Numero(std::string_view t, int n, const char* cosa, int& v) {
        // An index of 1 means that a '-' was skipped, and serves as the sign flag. An empty text
        // and a lone "-" leave i at the end and fail; a '+' fails as a character that is no digit.
        std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
        const bool negativo = i == 1;
        long long x = 0;
        bool ok = i < t.size();
        for (; ok && i < t.size(); ++i) {
            const char c = t[i];
            if (c < '0' || c > '9' || x > 1000000000LL) {
                ok = false;
                break;
            }
            // The test on x before this step keeps it at or below 1000000000, so the product stays
            // near ten thousand million and cannot overflow a long long. The same limit is tested
            // again after the loop, since the last digit may have passed it: "1000000001" gets
            // through the loop and is refused there.
            x = x * 10 + (c - '0');
        }
        if (!ok || x > 1000000000LL)
            return Falso(n, std::string(cosa) + ": numero non valido \"" + std::string(t) + "\"");
        // The caller's variable is written only on success; a refused number leaves it as it was.
        v = static_cast<int>(negativo ? -x : x);
        return true;
    }

    // Handles one line: cuts the comment, checks the characters, splits the words and hands them
    // to the method of the keyword. Blank lines and lines holding only a comment succeed without
    // effect, even before DESCRITTORE.
    bool Riga(std::string_view riga, int n) {
        // The cut comes before the character checks, so a comment may hold any bytes. It also
        // means that '#' cannot be part of a name, a part's text or a label.
        if (auto c = riga.find('#'); c != std::string_view::npos) riga = riga.substr(0, c);
        // A field's label (NOME) is the one text of the file that may go beyond ASCII.
        const bool nome = ApreCon(riga, "NOME");
        // The loop variable is unsigned so that bytes from 0x80 compare as large values; as a
        // signed char they would be negative and be refused as control characters, even in a NOME
        // line.
        for (unsigned char c : riga)
            if ((c >= 0x80 && !nome) || (c < 0x20 && c != '\t' && c != '\r'))
                return Falso(n, "carattere non ammesso (il descrittore è testo ASCII)");
        if (nome && !Utf8Valido(riga)) return Falso(n, "etichetta non in UTF-8");
        // What is left are blanks, tabs, carriage returns and printable ASCII: the blanks that
        // std::isspace tells among them are these three.
        auto bianco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        // The words are views into the text being parsed and the list is reused for the next line,
        // so the methods below copy into std::string whatever they keep.
        std::vector<std::string_view>& t = token_;  // one list for every line
        t.clear();
        size_t i = 0;
        while (i < riga.size()) {
            while (i < riga.size() && bianco(riga[i])) ++i;
            size_t j = i;
            while (j < riga.size() && !bianco(riga[j])) ++j;
            // Trailing blanks leave j equal to i and add nothing, so no word in the list is empty.
            // Nome relies on this when it looks at the first character of the identifier.
            if (j > i) t.push_back(riga.substr(i, j - i));
            i = j;
        }
        if (t.empty()) return true;
        const std::string_view k = t[0];
        // Keywords are told apart without regard to case (the letters a-z), most lines first.
        if (d_.nome.empty() && !Parola(k, "DESCRITTORE"))
            return Falso(n, "la prima riga deve essere DESCRITTORE <nome>");
        if (Parola(k, "CAMPO")) return Campo(t, n);
        if (Parola(k, "DESCRITTORE")) return Descr(t, n);
        if (Parola(k, "VERSIONE")) return Versione(t, n);
        if (Parola(k, "CONTEGGIO")) return Conteggio(t, n);
        if (Parola(k, "ARCHIVIO")) return Archivio(t, n);
        if (Parola(k, "INDICE")) return Indice(t, n);
        if (Parola(k, "VISTA")) return Vista(t, n);
        if (Parola(k, "LAYOUT")) return Layout(t, n);
        if (Parola(k, "HELP")) return Help(t, n);
        if (Parola(k, "PARTE")) return Parte(t, n);
        if (Parola(k, "NOME")) return Nome(t, riga, n);
        return Falso(n, "parola chiave sconosciuta \"" + std::string(t[0]) + "\"");
    }

    // The count includes the keyword itself: "VERSIONE <testo>" expects 2 words.
    bool Conta(const std::vector<std::string_view>& t, size_t attesi, int n, const char* forma) {
        if (t.size() != attesi) return Falso(n, std::string("forma attesa: ") + forma);
        return true;
    }

    bool Descr(const std::vector<std::string_view>& t, int n) {
        // The name doubles as the mark that DESCRITTORE has been read. Since a word is not empty,
        // one successful call is enough to make a second one fail here.
        if (!d_.nome.empty()) return Falso(n, "DESCRITTORE ripetuto");
        if (!Conta(t, 2, n, "DESCRITTORE <nome>")) return false;
        d_.nome = std::string(t[1]);
        return true;
    }
    bool Versione(const std::vector<std::string_view>& t, int n) {
        if (!Conta(t, 2, n, "VERSIONE <testo>")) return false;
        d_.versione = std::string(t[1]);
        return true;
    }
    bool Conteggio(const std::vector<std::string_view>& t, int n) {
        if (!Conta(t, 2, n, "CONTEGGIO <testo>")) return false;
        d_.conteggio = std::string(t[1]);
        return true;
    }
    bool Archivio(const std::vector<std::string_view>& t, int n) {
        // Five words are accepted only when the last is ESTERNO, in any case of letters. Any other
        // fifth word falls through to Conta, which expects 4 and refuses the line with the
        // expected form.
        const bool esterno = t.size() == 5 && Maiuscolo(t[4]) == "ESTERNO";
        if (!esterno && !Conta(t, 4, n, "ARCHIVIO <numero> <nome logico> <lunghezza record> [ESTERNO]")) return false;
        ArchivioDescrittore a;
        // The line is kept with each declaration so that ControllaDescrittore, which runs after
        // the parsing, can still say where a fault stands.
        a.riga = n;
        a.esterno = esterno;
        if (!Numero(t[1], n, "numero di archivio", a.numero)) return false;
        a.nome = std::string(t[2]);
        if (!Numero(t[3], n, "lunghezza del record", a.lunghezzaRecord)) return false;
        d_.archivi.push_back(std::move(a));
        return true;
    }
    // Reads an index whose number of segments is free, so the count of words gives a lower bound
    // only. The index is added once all its segments are read; whether the archive exists is left
    // to ControllaDescrittore, so an INDICE line may come before its ARCHIVIO.
    bool Indice(const std::vector<std::string_view>& t, int n) {
        if (t.size() < 5)
            return Falso(n, "forma attesa: INDICE <archivio> <indice> <nome> [DUPLICATI] <segmento> ...");
        IndiceDescrittore x;
        x.riga = n;
        if (!Numero(t[1], n, "numero di archivio", x.archivio)) return false;
        if (!Numero(t[2], n, "numero di indice", x.numero)) return false;
        x.nome = std::string(t[3]);
        size_t i = 4;
        // The flag cannot be mistaken for a segment, since a segment needs three colons. It takes
        // up one of the five words the first test asked for, hence the further test that at least
        // one segment follows.
        if (Maiuscolo(t[4]) == "DUPLICATI") {
            x.duplicati = true;
            ++i;
        }
        if (i >= t.size()) return Falso(n, "l'indice \"" + x.nome + "\" non ha segmenti");
        for (; i < t.size(); ++i) {
            std::vector<std::string_view> p;
            std::string_view s = t[i];
            size_t a = 0;
            // Splits at every colon and keeps empty pieces, so that a missing number is noticed.
            // "CLI:0:6:0" gives name CLI, start 0, length 6, type 0; "CLI::6:0" also gives four
            // pieces, and Numero then refuses the empty one.
            while (true) {
                size_t b = s.find(':', a);
                p.push_back(s.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
                if (b == std::string_view::npos) break;
                a = b + 1;
            }
            if (p.size() != 4 || p[0].empty())
                return Falso(n, "segmento \"" + std::string(s) + "\": forma attesa nome:inizio:lunghezza:tipo");
            SegmentoDescrittore g;
            g.nome = std::string(p[0]);
            if (!Numero(p[1], n, "inizio del segmento", g.inizio)) return false;
            if (!Numero(p[2], n, "lunghezza del segmento", g.lunghezza)) return false;
            if (!Numero(p[3], n, "tipo del segmento", g.tipo)) return false;
            x.segmenti.push_back(std::move(g));
        }
        d_.indici.push_back(std::move(x));
        return true;
    }
    bool Vista(const std::vector<std::string_view>& t, int n) {
        // The last word is how many leading segments are asked for, a count and not a list; its
        // range is checked against the index later.
        if (!Conta(t, 5, n, "VISTA <nome> <archivio> <indice> <segmenti>")) return false;
        VistaDescrittore v;
        v.riga = n;
        v.nome = std::string(t[1]);
        if (!Numero(t[2], n, "numero di archivio", v.archivio)) return false;
        if (!Numero(t[3], n, "numero di indice", v.indice)) return false;
        if (!Numero(t[4], n, "numero di segmenti", v.segmenti)) return false;
        d_.viste.push_back(std::move(v));
        return true;
    }
    bool Layout(const std::vector<std::string_view>& t, int n) {
        if (!Conta(t, 5, n, "LAYOUT <numero> <nome> <archivio> <lunghezza>")) return false;
        LayoutDescrittore l;
        l.riga = n;
        if (!Numero(t[1], n, "numero di layout", l.numero)) return false;
        l.nome = std::string(t[2]);
        if (!Numero(t[3], n, "numero di archivio", l.archivio)) return false;
        if (!Numero(t[4], n, "lunghezza del layout", l.lunghezza)) return false;
        d_.layout.push_back(std::move(l));
        return true;
    }
    bool Help(const std::vector<std::string_view>& t, int n) {
        if (d_.layout.empty()) return Falso(n, "HELP prima di ogni LAYOUT");
        if (!Conta(t, 2, n, "HELP <documento>")) return false;
        // An empty help text means that none was given yet; a word cannot be empty, so the first
        // HELP is enough to make a second one in the same layout fail.
        if (!d_.layout.back().help.empty()) return Falso(n, "HELP ripetuto nel layout");
        d_.layout.back().help = std::string(t[1]);
        return true;
    }
    bool Parte(const std::vector<std::string_view>& t, int n) {
        if (d_.layout.empty()) return Falso(n, "PARTE prima di ogni LAYOUT");
        if (!Conta(t, 3, n, "PARTE <numero> <offset>:<testo>")) return false;
        ParteLayout p;
        p.riga = n;
        if (!Numero(t[1], n, "numero della parte", p.numero)) return false;
        // Only the first colon separates, so the text may hold others: "12:A:B" is offset 12 and
        // text "A:B". A missing colon or an empty text is refused. The text cannot contain blanks,
        // because the line was split on them before.
        const size_t due = t[2].find(':');
        if (due == std::string_view::npos || due + 1 >= t[2].size())
            return Falso(n, "\"" + std::string(t[2]) + "\": forma attesa offset:testo");
        if (!Numero(t[2].substr(0, due), n, "offset della parte", p.offset)) return false;
        p.testo = std::string(t[2].substr(due + 1));
        d_.layout.back().parti.push_back(std::move(p));
        return true;
    }
    bool Campo(const std::vector<std::string_view>& t, int n) {
        if (d_.layout.empty()) return Falso(n, "CAMPO prima di ogni LAYOUT");
        if (!Conta(t, 7, n, "CAMPO <nome> <tipo> <offset> <dimensione> <cifre> <decimali>")) return false;
        CampoDescrittore c;
        // Offsets, sizes and digits are taken as they stand, negative ones included;
        // ControllaDescrittore judges them against the layout. IndicizzaNomi runs before that
        // check and therefore has its own guard against negative values.
        c.riga = n;
        c.nome = std::string(t[1]);
        if (!Numero(t[2], n, "tipo del campo", c.tipo)) return false;
        if (!Numero(t[3], n, "offset del campo", c.offset)) return false;
        if (!Numero(t[4], n, "dimensione del campo", c.dimensione)) return false;
        if (!Numero(t[5], n, "cifre del campo", c.cifre)) return false;
        if (!Numero(t[6], n, "decimali del campo", c.decimali)) return false;
        d_.layout.back().campi.push_back(std::move(c));
        return true;
    }

    // NOME <field> <identifier> [<label>]: the meaning of a field of the last layout.
    bool Nome(const std::vector<std::string_view>& t, std::string_view riga, int n) {
        if (d_.layout.empty()) return Falso(n, "NOME prima di ogni LAYOUT");
        if (t.size() < 3) return Falso(n, "forma attesa: NOME <campo> <identificatore> [<etichetta>]");
        const std::string_view id = t[2];
        const bool lettera = (id[0] >= 'A' && id[0] <= 'Z') || (id[0] >= 'a' && id[0] <= 'z') || id[0] == '_';
        // The test on the first character sits inside the loop with the others, so an identifier
        // such as "2nd" is refused at its first step, with the same message as "a-b".
        for (char c : id)
            if (!lettera || !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                return Falso(n, "\"" + std::string(id) + "\" non è un identificatore");
        // The field must already have been read, so NOME follows its CAMPO in the same layout.
        // Names match without regard to case, and if two fields share one the first is taken.
        CampoDescrittore* campo = nullptr;
        for (auto& c : d_.layout.back().campi)
            if (Maiuscolo(c.nome) == Maiuscolo(t[1])) {
                campo = &c;
                break;
            }
        if (!campo) return Falso(n, "NOME di un campo che il layout non ha prima: \"" + std::string(t[1]) + "\"");
        // Lines are counted from 1, so a rigaNome other than zero tells that the field already had
        // its NOME.
        if (campo->rigaNome) return Falso(n, "NOME ripetuto per il campo " + campo->nome);
        campo->significato = std::string(id);
        campo->rigaNome = n;
        // Joining the words would lose the spacing, so the label is cut out of the line itself.
        // The words are views into this same line, which is what makes subtracting their data
        // pointers from riga.data() valid. A label written with two blanks between its words keeps
        // both, while blanks before and after it are dropped.
        if (t.size() > 3) {
            // The label as it stands on the line, from its first word to its last.
            const auto inizio = static_cast<std::size_t>(t[3].data() - riga.data());
            const auto fine = static_cast<std::size_t>(t.back().data() + t.back().size() - riga.data());
            campo->etichetta = std::string(riga.substr(inizio, fine - inizio));
        }
        return true;
    }

    // Tells a NOME line before the words are split, because the character check needs to know it.
    // The blank after the keyword is required: "NOMEX" does not open with NOME, and a line that
    // ends right after the keyword does not either.
    static bool ApreCon(std::string_view riga, std::string_view parola) {
        std::size_t i = 0;
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t')) ++i;
        // Room for the keyword and one more character is made sure of here, so the reading of the
        // character after it stays within the line.
        if (riga.size() - i < parola.size() + 1) return false;
        const char dopo = riga[i + parola.size()];
        return Parola(riga.substr(i, parola.size()), parola) && (dopo == ' ' || dopo == '\t');
    }

    // Walks the text sequence by sequence: the first byte tells how many continuation bytes
    // follow, and each of those must begin with the bits 10. For "è", bytes C3 A8, C3 >> 5 is 6,
    // so one byte follows, and A8 >> 6 is 2. A sequence cut short by the end of the text is
    // refused before its missing bytes are read.
    static bool Utf8Valido(std::string_view s) {
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            const int seguito = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
            if (seguito < 0 || i + seguito >= s.size() + (seguito ? 0 : 1)) return false;
            for (int k = 1; k <= seguito; ++k)
                if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
            i += static_cast<std::size_t>(seguito) + 1;
        }
        return true;
    }

    // Whether `t` in capitals (the letters a-z) is the keyword `parola`, written in capitals.
    static bool Parola(std::string_view t, std::string_view parola) {
        if (t.size() != parola.size()) return false;
        for (size_t i = 0; i < t.size(); ++i) {
            const char c = t[i] >= 'a' && t[i] <= 'z' ? static_cast<char>(t[i] - 'a' + 'A') : t[i];
            if (c != parola[i]) return false;
        }
        return true;
    }

    std::string& errore_;
    Descrittore d_;
    std::vector<std::string_view> token_;
};

// Compares what the indexes do and not what they are called: numbers, duplicates, and each
// segment's place and type, leaving names aside. Both lists must be in the same order, as
// IndiciArchivio gives them, sorted by number.
bool StessiIndici(std::vector<const IndiceDescrittore*> a, std::vector<const IndiceDescrittore*> b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto& x = *a[i];
        const auto& y = *b[i];
        if (x.numero != y.numero || x.duplicati != y.duplicati || x.segmenti.size() != y.segmenti.size())
            return false;
        for (size_t s = 0; s < x.segmenti.size(); ++s) {
            const auto& p = x.segmenti[s];
            const auto& q = y.segmenti[s];
            if (p.inizio != q.inizio || p.lunghezza != q.lunghezza || p.tipo != q.tipo) return false;
        }
    }
    return true;
}

// Indexes of an archive number: its own, or those of the first archive of its logical name that
// declares any.
std::vector<const IndiceDescrittore*> IndiciEffettivi(const Descrittore& d, int archivio) {
    // The pointers returned lead into d.indici, so a caller must not add to that vector while it
    // still uses them.
    auto own = d.IndiciArchivio(archivio);
    if (!own.empty()) return own;
    const ArchivioDescrittore* a = d.Archivio(archivio);
    if (!a) return {};
    for (const auto& b : d.archivi) {
        if (b.numero == archivio || NomeLogico(b.nome) != NomeLogico(a->nome)) continue;
        auto altri = d.IndiciArchivio(b.numero);
        if (!altri.empty()) return altri;
    }
    return {};
}

// The flag ok, and not an empty result, tells failure: an empty file is read with success and
// gives an empty text, which the parser then refuses.
std::string LeggiFile(const fs::path& file, std::string& errore, bool& ok) {
    ok = false;
    // With an error_code a missing file, or a path that has no size, is reported through errore
    // and not by an exception.
    std::error_code ec;
    auto dim = fs::file_size(file, ec);
    if (ec) {
        errore = "impossibile leggere il file";
        return {};
    }
    if (dim > 16u * 1024 * 1024) {
        errore = "file troppo grande per un descrittore";
        return {};
    }
    // Read as binary, so the text arrives byte for byte; the carriage returns of lines ending in
    // CR LF are taken as blanks by Lettore::Riga.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errore = "impossibile aprire il file";
        return {};
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    ok = true;
    return ss.str();
}

}  // namespace

const ArchivioDescrittore* Descrittore::Archivio(int n) const {
    for (const auto& a : archivi)
        if (a.numero == n) return &a;
    return nullptr;
}

// The table of positions is a shortcut that is checked before it is trusted: the place must exist
// and the layout there must still bear the number. Otherwise the plain search decides, which also
// serves numbers above the table's bound, negative ones, and a Descrittore whose table was not
// filled.
const LayoutDescrittore* Descrittore::Layout(int n) const {
    if (n >= 0 && static_cast<std::size_t>(n) < posizioneLayout.size()) {
        const int p = posizioneLayout[static_cast<std::size_t>(n)];
        if (p >= 0 && static_cast<std::size_t>(p) < layout.size() && layout[static_cast<std::size_t>(p)].numero == n)
            return &layout[static_cast<std::size_t>(p)];
    }
    for (const auto& l : layout)
        if (l.numero == n) return &l;
    return nullptr;
}

const IndiceDescrittore* Descrittore::Indice(int archivio, int numero) const {
    for (const auto& i : indici)
        if (i.archivio == archivio && i.numero == numero) return &i;
    return nullptr;
}

// The archive's own index wins; failing that, the first index of that name in any archive is
// given. The caller may thus receive an index whose archivio differs from the one asked for.
const IndiceDescrittore* Descrittore::IndicePerNome(std::string_view nome, int archivio) const {
    for (const auto& i : indici)
        if (i.archivio == archivio && Uguali(i.nome, nome)) return &i;
    for (const auto& i : indici)
        if (Uguali(i.nome, nome)) return &i;
    return nullptr;
}

const VistaDescrittore* Descrittore::Vista(std::string_view nome) const {
    for (const auto& v : viste)
        if (Uguali(v.nome, nome)) return &v;
    return nullptr;
}

// Sorted by number whatever the order of declaration, because callers take front() as the lowest
// index and compare two lists place by place. An archive without indexes of its own gives an empty
// list.
std::vector<const IndiceDescrittore*> Descrittore::IndiciArchivio(int archivio) const {
    std::vector<const IndiceDescrittore*> r;
    for (const auto& i : indici)
        if (i.archivio == archivio) r.push_back(&i);
    std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->numero < b->numero; });
    return r;
}

namespace {

// Each word is taken in by an odd multiplication (nothing of it is lost); the end spreads every
// bit over all the others, the low ones the table's places are taken from among them.
inline std::uint64_t Mescola(std::uint64_t h, std::uint64_t w) { return (h ^ w) * 0x9E3779B97F4A7C15ull; }

inline std::uint64_t Finale(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// A name's hash from whole words of it: the last word of a name longer than a word, and the
// two halves of a shorter one, are read overlapping what came before.
std::uint64_t HashNome(std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
    // The length goes into the starting value, so that names whose bytes are read alike still
    // differ: "A" and "AA" both yield the same three bytes in the last branch below.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    if (n >= 8) {
        std::uint64_t w;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::memcpy(&w, p + i, 8);
            h = Mescola(h, w);
        }
        // The last 8 bytes are read again as a whole word: a name of 10 bytes gives the words at 0
        // and at 2, which share six bytes. This avoids a loop over the tail and does not read past
        // the end of the name.
        if (i < n) {
            std::memcpy(&w, p + n - 8, 8);
            h = Mescola(h, w);
        }
    } else if (n >= 4) {
        // For 5 characters the two halves are bytes 0-3 and 1-4; for exactly 4 they are the same
        // bytes twice. The copies go through memcpy because a name need not be aligned for a wider
        // type.
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        h = Mescola(h, (static_cast<std::uint64_t>(b) << 32) | a);
    } else if (n > 0) {
        // With 1 to 3 characters the first, middle and last cover the whole name: for 2 they are
        // places 0, 1 and 1. The empty name skips every branch and hashes to a fixed value.
        const auto a = static_cast<unsigned char>(p[0]);
        const auto b = static_cast<unsigned char>(p[n / 2]);
        const auto c = static_cast<unsigned char>(p[n - 1]);
        h = Mescola(h, (static_cast<std::uint64_t>(a) << 16) | (static_cast<std::uint64_t>(b) << 8) | c);
    }
    return Finale(h);
}

}  // namespace

// Builds an open-addressing table over the field names. The keys stand at the same positions as
// the fields, so an index found in one serves for the other. The two foldings can differ outside
// a-z: std::toupper follows the current C locale.
TabellaNomi::TabellaNomi(const std::vector<CampoDescrittore>& campi, Piega piega) {
    chiavi_.reserve(campi.size());
    for (const auto& c : campi) {
        if (piega == Piega::Ascii) {
            chiavi_.push_back(Maiuscolo(c.nome));
            continue;
        }
        std::string n = c.nome;
        for (char& ch : n) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        chiavi_.push_back(std::move(n));
    }
    // A power of two lets the mask stand for the remainder, and at least twice as many places as
    // names keeps half of them free: 4 names take 8 places, 5 take 16. The free places are also
    // what ends the probing loops, here and in Trova.
    std::size_t posti = 8;
    while (posti < 2 * chiavi_.size()) posti *= 2;
    posti_.assign(posti, -1);
    maschera_ = posti - 1;
    for (std::size_t i = 0; i < chiavi_.size(); ++i) {
        // The first field of a name keeps it.
        std::size_t k = HashNome(chiavi_[i]) & maschera_;
        // A later field with a name already present gets no place, though its key stays in
        // chiavi_. Trova then answers with the earlier field, which is how ControllaDescrittore
        // recognises a duplicate.
        bool preso = false;
        for (; posti_[k] >= 0; k = (k + 1) & maschera_)
            if (chiavi_[static_cast<std::size_t>(posti_[k])] == chiavi_[i]) {
                preso = true;
                break;
            }
        if (!preso) posti_[k] = static_cast<int>(i);
    }
}

// Follows the same path as the constructor, one place on at each step and round at the end, until
// the name or a free place is met; the latter means it is not there and gives -1. The argument is
// not folded here: it must already be in capitals in the way the table's keys were, or it will not
// be found.
int TabellaNomi::Trova(std::string_view maiuscolo) const {
    for (std::size_t k = HashNome(maiuscolo) & maschera_;; k = (k + 1) & maschera_) {
        const int i = posti_[k];
        if (i < 0) return -1;
        const std::string& c = chiavi_[static_cast<std::size_t>(i)];
        if (c.size() == maiuscolo.size() && std::memcmp(c.data(), maiuscolo.data(), c.size()) == 0) return i;
    }
}

void IndicizzaNomi(LayoutDescrittore& l) {
    // A new table is made at each call, even for the same fields. CampoNoto compares this pointer
    // to tell whether its kept place still holds, and shares ownership of the table, so the
    // address cannot be taken by another table meanwhile.
    l.tabellaNomi = std::make_shared<const TabellaNomi>(l.campi);
    l.campiPerNome = l.campi.size();
    // Reset first, so that the early returns below leave no image of an earlier list of fields.
    l.immagineVuota.reset();
    if (l.lunghezza < 0) return;
    for (const auto& c : l.campi)
        if (c.offset < 0 || c.dimensione < 0) return;  // records of such a layout lay their image field by field
    // The image starts as blanks, which the bytes between the fields keep, and cfinit is then
    // called on each field's range with its type.
    auto img = std::make_shared<std::string>(static_cast<std::size_t>(l.lunghezza), ' ');
    for (const auto& c : l.campi) {
        const auto fine = static_cast<std::size_t>(c.offset + c.dimensione);
        // This runs before ControllaDescrittore can refuse a field that goes past the layout, so
        // the image grows to hold it: with a length of 10 and a field at 8 of 4 bytes it becomes
        // 12. Without this the call below would write beyond the buffer.
        if (img->size() < fine) img->resize(fine, ' ');
        cfinit(img->data(), c.offset, c.dimensione, c.tipo);
    }
    l.immagineVuota = std::move(img);
}

// Checks form only: a result may still name archives that are not declared or fields outside their
// record, which is the business of ControllaDescrittore.
std::optional<Descrittore> LeggiDescrittore(std::string_view testo, std::string& errore) {
    Lettore l(errore);
    return l.Leggi(testo);
}

// Collects every fault it finds without stopping at the first, in the order archives, indexes,
// views, layouts; an empty list means that the descriptor holds together. It works on the indexes
// as declared, before any are copied to the archives that borrow them, and therefore goes through
// IndiciEffettivi wherever a borrowed index counts.
std::vector<std::string> ControllaDescrittore(const Descrittore& d) {
    std::vector<std::string> f;
    // A declaration with no line, one not read from a text, gets its message without the prefix.
    auto R = [](int riga) { return riga > 0 ? Riga(riga) : std::string(); };

    // Archives.
    std::map<int, const ArchivioDescrittore*> archivi;
    std::map<std::string, const ArchivioDescrittore*> perNome;
    for (const auto& a : d.archivi) {
        std::string id = "archivio " + std::to_string(a.numero);
        if (a.numero < 0) f.push_back(R(a.riga) + id + ": numero negativo");
        if (!archivi.emplace(a.numero, &a).second) f.push_back(R(a.riga) + id + " dichiarato due volte");
        if (a.nome.empty()) f.push_back(R(a.riga) + id + ": nome logico vuoto");
        if (a.lunghezzaRecord <= 0 || a.lunghezzaRecord > MassimaLunghezzaRecord)
            f.push_back(R(a.riga) + id + ": lunghezza del record " + std::to_string(a.lunghezzaRecord) +
                        " fuori dai limiti (1-" + std::to_string(MassimaLunghezzaRecord) + ")");
        // The map keeps the first archive of each logical name and the later ones are compared
        // with that one. With lengths 100, 100 and 120 under one name, only the third is reported.
        auto [it, nuovo] = perNome.emplace(NomeLogico(a.nome), &a);
        if (!nuovo && it->second->lunghezzaRecord != a.lunghezzaRecord)
            f.push_back(R(a.riga) + id + ": stesso archivio logico \"" + a.nome +
                        "\" dell'archivio " + std::to_string(it->second->numero) +
                        " con una lunghezza del record diversa");
    }

    // Indexes.
    std::set<std::pair<int, int>> numeri;
    std::map<std::string, const IndiceDescrittore*> nomiIndice;
    for (const auto& x : d.indici) {
        std::string id = "indice \"" + x.nome + "\"";
        const ArchivioDescrittore* a = d.Archivio(x.archivio);
        if (!a) {
            f.push_back(R(x.riga) + id + ": l'archivio " + std::to_string(x.archivio) + " non è dichiarato");
            // The checks on segments need the archive's record length, so nothing more can be said
            // of this index.
            continue;
        }
        if (x.numero < 0 || x.numero > MassimoIndice)
            f.push_back(R(x.riga) + id + ": numero " + std::to_string(x.numero) + " fuori dai limiti (0-4)");
        if (!numeri.emplace(x.archivio, x.numero).second)
            f.push_back(R(x.riga) + id + ": l'indice " + std::to_string(x.numero) + " dell'archivio " +
                        std::to_string(x.archivio) + " è dichiarato due volte");
        if (!nomiIndice.emplace(Maiuscolo(x.nome), &x).second)
            f.push_back(R(x.riga) + id + ": nome di indice duplicato");
        if (x.numero == 0 && x.duplicati)
            f.push_back(R(x.riga) + id + ": l'indice primario 0 non ammette duplicati");
        std::vector<std::pair<int, int>> occupati;
        for (const auto& s : x.segmenti) {
            // Named only in a fault: most segments have none.
            auto sid = [&] { return id + ", segmento \"" + s.nome + "\""; };
            if (auto e = ControllaTipoLarghezza(s.tipo, s.lunghezza)) f.push_back(R(x.riga) + sid() + ": " + *e);
            if (s.inizio < 0 || s.lunghezza <= 0 ||
                static_cast<long long>(s.inizio) + s.lunghezza > a->lunghezzaRecord)
                f.push_back(R(x.riga) + sid() + ": fuori dal record (" + std::to_string(s.inizio) + "+" +
                            std::to_string(s.lunghezza) + " oltre " + std::to_string(a->lunghezzaRecord) + ")");
            // Two ranges overlap when each begins before the other ends. After a segment at 0 of 4
            // bytes, one at 4 is fine (4 < 4 is false), while one at 2 of 4 bytes overlaps (2 < 4
            // and 0 < 6).
            for (auto [i0, l0] : occupati)
                if (s.inizio < i0 + l0 && i0 < s.inizio + s.lunghezza)
                    f.push_back(R(x.riga) + sid() + ": si sovrappone a un altro segmento della chiave");
            occupati.emplace_back(s.inizio, s.lunghezza);
        }
    }
    // Every archive reaches a primary index; archives of one logical name agree on their indexes.
    for (const auto& a : d.archivi) {
        // The list is sorted by number, so looking at its front is enough to know whether index 0
        // is there, be it the archive's own or a borrowed one.
        auto eff = IndiciEffettivi(d, a.numero);
        if (eff.empty() || eff.front()->numero != 0)
            f.push_back(R(a.riga) + "archivio " + std::to_string(a.numero) + ": manca l'indice primario 0");
        auto own = d.IndiciArchivio(a.numero);
        // An archive that borrows its indexes has nothing of its own to number or compare.
        if (own.empty()) continue;
        // The archive keeps its indexes by number: 0, 1, ... without gaps.
        for (size_t i = 0; i < own.size(); ++i)
            if (own[i]->numero != static_cast<int>(i) && own[i]->numero >= 0 && own[i]->numero <= MassimoIndice &&
                (i == 0 || own[i]->numero != own[i - 1]->numero)) {
                f.push_back(R(a.riga) + "archivio " + std::to_string(a.numero) + ": manca l'indice " +
                            std::to_string(i) + " (gli indici sono numerati di seguito da 0)");
                break;
            }
        // Looking only at archives with a lower number reports each differing pair once, at the
        // higher of the two.
        for (const auto& b : d.archivi) {
            if (b.numero >= a.numero || NomeLogico(b.nome) != NomeLogico(a.nome)) continue;
            auto altri = d.IndiciArchivio(b.numero);
            if (!altri.empty() && !StessiIndici(own, altri))
                f.push_back(R(a.riga) + "archivio " + std::to_string(a.numero) +
                            ": indici diversi da quelli dell'archivio " + std::to_string(b.numero) +
                            " con lo stesso nome logico");
        }
    }

    // Views.
    std::set<std::string> nomiVista;
    for (const auto& v : d.viste) {
        std::string id = "vista \"" + v.nome + "\"";
        if (!nomiVista.insert(Maiuscolo(v.nome)).second) f.push_back(R(v.riga) + id + ": nome di vista duplicato");
        if (!d.Archivio(v.archivio)) {
            f.push_back(R(v.riga) + id + ": l'archivio " + std::to_string(v.archivio) + " non è dichiarato");
            continue;
        }
        // The effective indexes are searched, so a view may stand on an archive that takes its
        // indexes from another number of the same logical name.
        const IndiceDescrittore* x = nullptr;
        for (auto* i : IndiciEffettivi(d, v.archivio))
            if (i->numero == v.indice) x = i;
        if (!x) {
            f.push_back(R(v.riga) + id + ": l'indice " + std::to_string(v.indice) + " dell'archivio " +
                        std::to_string(v.archivio) + " non è dichiarato");
            continue;
        }
        // A view uses from one to all the segments of its index: with 3 segments, 1, 2 and 3 are
        // accepted, 0 and 4 are not.
        if (v.segmenti < 1 || v.segmenti > static_cast<int>(x->segmenti.size()))
            f.push_back(R(v.riga) + id + ": " + std::to_string(v.segmenti) + " segmenti, l'indice ne ha " +
                        std::to_string(x->segmenti.size()));
    }

    // Layouts and their fields.
    std::set<int> numeriLayout;
    std::set<std::string> nomiLayout;
    for (const auto& l : d.layout) {
        std::string id = "layout " + std::to_string(l.numero);
        if (l.numero < 0) f.push_back(R(l.riga) + id + ": numero negativo");
        if (!numeriLayout.insert(l.numero).second) f.push_back(R(l.riga) + id + " dichiarato due volte");
        if (!nomiLayout.insert(Maiuscolo(l.nome)).second)
            f.push_back(R(l.riga) + id + ": nome di layout \"" + l.nome + "\" duplicato");
        const ArchivioDescrittore* a = d.Archivio(l.archivio);
        if (!a) f.push_back(R(l.riga) + id + ": l'archivio " + std::to_string(l.archivio) + " non è dichiarato");
        if (l.lunghezza <= 0 || l.lunghezza > MassimaLunghezzaRecord)
            f.push_back(R(l.riga) + id + ": lunghezza " + std::to_string(l.lunghezza) + " fuori dai limiti");

        // The further records the layout lays lie wholly inside it, and so do the bytes that tell them.
        for (const auto& p : l.parti) {
            const std::string pid = id + ", parte " + std::to_string(p.numero);
            if (p.numero < 1) f.push_back(R(p.riga) + pid + ": la prima parte è quella dei record non nominati");
            if (!a) continue;
            // As a long long it carries the products and sums below into 64 bits, where large part
            // numbers or offsets cannot overflow.
            const long long L = a->lunghezzaRecord;
            // Parts are counted from 0, so part n takes the bytes from n*L up to (n+1)*L. With
            // records of 100 bytes part 1 needs a layout of at least 200. The offset of the text,
            // by contrast, is measured within a single record.
            if (p.numero >= 1 && (p.numero + 1) * L > l.lunghezza)
                f.push_back(R(p.riga) + pid + ": il layout di " + std::to_string(l.lunghezza) +
                            " byte non contiene un record di " + std::to_string(L) + " byte in questa parte");
            if (p.offset < 0 || p.offset + static_cast<long long>(p.testo.size()) > L)
                f.push_back(R(p.riga) + pid + ": il testo a " + std::to_string(p.offset) + " esce dal record");
        }

        // A meaning names one field of the layout: the engines would reach two bytes by one name.
        std::set<std::string> significati;
        for (const auto& c : l.campi)
            if (!c.significato.empty() && !significati.insert(c.significato).second)
                f.push_back(R(c.rigaNome) + id + ", campo \"" + c.nome + "\": il nome " + c.significato +
                            " è già di un altro campo");

        // The fields by name in capitals; a name taken by an earlier field is a duplicate.
        const TabellaNomi nomi(l.campi, TabellaNomi::Piega::Ascii);
        // Only the fields that lie inside the layout go in here, so the overlap check is not
        // disturbed by places already reported as wrong.
        std::vector<const CampoDescrittore*> ordinati;
        ordinati.reserve(l.campi.size());
        for (std::size_t i = 0; i < l.campi.size(); ++i) {
            const auto& c = l.campi[i];
            // Named only in a fault: most fields have none.
            auto cid = [&] { return id + ", campo \"" + c.nome + "\""; };
            // Looking up a field's own key must lead back to that field; a smaller index means
            // that an earlier field holds the name. If fields 2 and 5 share a name, the lookup for
            // 5 gives 2 and field 5 is reported.
            if (nomi.Trova(nomi.Chiavi()[i]) != static_cast<int>(i)) f.push_back(R(c.riga) + cid() + ": nome duplicato");
            if (auto e = ControllaTipoLarghezza(c.tipo, c.dimensione)) f.push_back(R(c.riga) + cid() + ": " + *e);
            if (c.offset < 0 || c.dimensione <= 0 ||
                static_cast<long long>(c.offset) + c.dimensione > l.lunghezza)
                f.push_back(R(c.riga) + cid() + ": fuori dal record (" + std::to_string(c.offset) + "+" +
                            std::to_string(c.dimensione) + " oltre " + std::to_string(l.lunghezza) + ")");
            else
                ordinati.push_back(&c);
            if (c.tipo == TipoImporto) {
                // Each byte holds two digits except for one half byte, so 4 bytes take at most 7
                // digits.
                if (c.cifre < 1 || c.cifre > 2 * c.dimensione - 1)
                    f.push_back(R(c.riga) + cid() + ": " + std::to_string(c.cifre) +
                                " cifre non stanno in un importo di " + std::to_string(c.dimensione) + " byte");
                if (c.decimali < 0 || c.decimali > 7 || c.decimali > c.cifre)
                    f.push_back(R(c.riga) + cid() + ": decimali " + std::to_string(c.decimali) + " non validi");
            } else {
                if (c.cifre < 0) f.push_back(R(c.riga) + cid() + ": cifre negative");
                if (c.decimali != 0) f.push_back(R(c.riga) + cid() + ": solo gli importi hanno decimali");
            }
        }
        // Sorted by offset, with fields at the same offset left in the order of declaration so
        // that the messages name them in that order.
        std::stable_sort(ordinati.begin(), ordinati.end(),
                         [](auto* a, auto* b) { return a->offset < b->offset; });
        const CampoDescrittore* ultimo = nullptr;
        for (auto* c : ordinati) {
            if (ultimo && c->offset < ultimo->offset + ultimo->dimensione)
                f.push_back(R(c->riga) + id + ": i campi \"" + ultimo->nome + "\" e \"" + c->nome +
                            "\" si sovrappongono");
            // The field kept is the one reaching furthest, not the last one seen. With A at 0 of
            // 10 bytes, B at 2 of 2 and C at 5 of 2, B does not replace A, so C is still found to
            // overlap A; measured against B, which ends at 4, it would pass.
            if (!ultimo || c->offset + c->dimensione > ultimo->offset + ultimo->dimensione) ultimo = c;
        }
        // A key segment named like a field of the layout sits exactly on that field.
        if (a) {
            for (auto* x : IndiciEffettivi(d, l.archivio))
                for (const auto& s : x->segmenti) {
                    // The table was built with Piega::Ascii, so the segment's name is folded with
                    // the same Maiuscolo. A segment that has no field of its name is accepted.
                    const int i = nomi.Trova(Maiuscolo(s.nome));
                    if (i < 0) continue;
                    const CampoDescrittore& c = l.campi[static_cast<std::size_t>(i)];
                    if (c.offset != s.inizio || c.dimensione != s.lunghezza || c.tipo != s.tipo)
                        f.push_back(R(c.riga) + id + ", campo \"" + c.nome + "\": non coincide con il segmento " +
                                    "omonimo dell'indice \"" + x->nome + "\"");
                }
        }
    }
    return f;
}

std::optional<Descrittore> CaricaDescrittore(const fs::path& file, std::string& errore) {
    bool ok = false;
    std::string e;
    std::string testo = LeggiFile(file, e, ok);
    if (!ok) {
        // The message names the file without its folder, in the same form as the faults found
        // later in the text.
        errore = "Descrittore " + file.filename().string() + ": " + e;
        return std::nullopt;
    }
    return CaricaDescrittoreDaTesto(file.filename().string(), testo, errore);
}

// The full way from text to a usable descriptor: parsing, checking, then completing the indexes.
// The name of the file serves for the messages alone; nothing is read from disk here.
std::optional<Descrittore> CaricaDescrittoreDaTesto(std::string_view nomeFile, std::string_view testo,
                                                    std::string& errore) {
    const std::string nome(nomeFile);
    std::string e;
    auto d = LeggiDescrittore(testo, e);
    if (!d) {
        errore = "Descrittore " + nome + ": " + e;
        return std::nullopt;
    }
    auto guasti = ControllaDescrittore(*d);
    if (!guasti.empty()) {
        // Only the first fault goes into the message; ControllaFileDescrittore gives the whole
        // list.
        errore = "Descrittore " + nome + ": " + guasti.front();
        return std::nullopt;
    }
    // Archive numbers without indexes of their own take those of their logical archive.
    std::vector<IndiceDescrittore> ereditati;
    for (const auto& a : d->archivi) {
        if (!d->IndiciArchivio(a.numero).empty()) continue;
        for (auto* x : IndiciEffettivi(*d, a.numero)) {
            IndiceDescrittore c = *x;
            // The copy keeps its number, name and segments and changes archive, so from here on
            // Indice and IndiciArchivio find it under the borrowing number. The name is then
            // shared by several indexes, which is why the check for duplicate names has to come
            // before this step.
            c.archivio = a.numero;
            ereditati.push_back(std::move(c));
        }
    }
    for (auto& x : ereditati) d->indici.push_back(std::move(x));
    return d;
}

// The variant for reporting: it gives all the faults of a file, each preceded by the file's name,
// and does not hand back the descriptor. A file that cannot be read or parsed gives a single
// entry, since nothing further can be checked.
std::vector<std::string> ControllaFileDescrittore(const fs::path& file) {
    std::string nome = file.filename().string();
    bool ok = false;
    std::string e;
    std::string testo = LeggiFile(file, e, ok);
    if (!ok) return {nome + ": " + e};
    auto d = LeggiDescrittore(testo, e);
    if (!d) return {nome + ": " + e};
    auto guasti = ControllaDescrittore(*d);
    for (auto& g : guasti) g = nome + ": " + g;
    return guasti;
}

namespace {

// Gives the key under which files are matched: "DATI\Clienti" becomes "/dati/clienti". An empty
// name stays empty.
std::string NomeArchivioPiegato(std::string n) {
    for (auto& c : n) {
        if (c == '\\') c = '/';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!n.empty() && n.front() != '/') n.insert(n.begin(), '/');
    return n;
}

// Record length and index segments of archive n, as text, for comparison.
std::string FirmaArchivio(const Descrittore& d, const ArchivioDescrittore& a) {
    // The names of indexes and segments are left out, so two files may call them differently and
    // still agree. An archive of 100 bytes with one index on its first 6 bytes, of type 0, gives
    // "lunghezza 100; indice 0: 0:6:0". Sorting by number makes the order of declaration
    // irrelevant.
    std::string f = "lunghezza " + std::to_string(a.lunghezzaRecord);
    auto indici = d.IndiciArchivio(a.numero);
    std::sort(indici.begin(), indici.end(),
              [](const IndiceDescrittore* x, const IndiceDescrittore* y) { return x->numero < y->numero; });
    for (const auto* i : indici) {
        f += "; indice " + std::to_string(i->numero) + (i->duplicati ? " duplicati" : "") + ":";
        for (const auto& s : i->segmenti)
            f += " " + std::to_string(s.inizio) + ":" + std::to_string(s.lunghezza) + ":" + std::to_string(s.tipo);
    }
    return f;
}

}  // namespace

// Checks that the files agree on the archives they share. The first declaration met under a name
// becomes the measure for the later ones, so the order of the files decides which side of a
// disagreement is named first, but not whether one is found.
std::vector<std::string> ControllaCoerenzaArchivi(const std::vector<std::filesystem::path>& file) {
    struct Visto {
        std::string firma;
        std::string dove;
    };
    std::map<std::string, Visto> visti;
    std::vector<std::string> guasti;
    for (const auto& f : file) {
        std::string errore;
        auto d = CaricaDescrittore(f, errore);
        if (!d) continue;  // reported by the per-file check
        for (const auto& a : d->archivi) {
            if (d->IndiciArchivio(a.numero).empty()) continue;  // reads through another number's indexes
            std::string nome = NomeArchivioPiegato(a.nome);
            std::string firma = FirmaArchivio(*d, a);
            std::string dove = f.filename().string() + " (archivio " + std::to_string(a.numero) + ")";
            // Nothing is stored when the name is already known, so the iterator then leads to the
            // first declaration. This also compares two numbers of the same archive within one
            // file.
            auto [it, nuovo] = visti.try_emplace(nome, Visto{firma, dove});
            if (!nuovo && it->second.firma != firma)
                guasti.push_back("archivio " + a.nome + ": " + dove + " lo dichiara \"" + firma + "\", " +
                                 it->second.dove + " \"" + it->second.firma + "\"");
        }
    }
    return guasti;
}
