/*
 * Reads dictionary files, line-based text with sections in brackets and name=value lines, into
 * Dizionario objects and shares the results between callers. LeggiDizionario parses a text: it
 * sends each value to the function of the current section, then checks the references between
 * sections once all of them are known. TrovaDizionario turns a name into a file by searching up to
 * three folders in order. The loading functions join the two and keep what was read, in a map
 * shared by all threads under a mutex and, while descriptors are fixed, in a second one for each
 * thread. Parse errors travel as an internal exception and leave LeggiDizionario as text.
 */
#include "ret/dizionario.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

#include "base/cp1252.h"
#include "base/resolver.h"
#include "records/firma_file.h"
#include "records/istantanea_cartelle.h"

#ifndef REDDITI_DATA_DIR
// Lets the file compile when the build does not supply this path; TrovaDizionario uses it for the
// last folder it tries.
#define REDDITI_DATA_DIR ""
#endif

namespace fs = std::filesystem;

namespace suite {
namespace {

// Guards g_cartella only; the dictionaries already read have a mutex of their own, MutexLetti.
std::mutex g_mutex;
// The folder searched first, set through ImpostaCartellaDizionari; while it is empty CercaIn skips
// it.
fs::path g_cartella;

std::string Maiuscolo(std::string_view s) {
    std::string r(s);
    // The character goes through unsigned char because toupper is undefined for the negative
    // values that a plain char can give to accented bytes.
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return r;
}

std::string Minuscolo(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

// The result is a view into the caller's text, not a copy, so it must not outlive that text.
std::string_view Spoglia(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text must be one number: " 12 " gives 12, while "12a", "+12", an empty text or a value
// too large for int give nullopt. A minus sign is accepted, so callers that need zero or more
// check it themselves.
std::optional<int> Intero(std::string_view s) {
    s = Spoglia(s);
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::vector<std::string> Parole(std::string_view s) {
    std::vector<std::string> r;
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) r.push_back(w);
    return r;
}

// Empty pieces are kept, so "5//x" gives "5", "" and "x". The result has at least one piece even
// for an empty text, which is what lets the callers take front() without a check.
std::vector<std::string> Dividi(const std::string& s, char sep) {
    std::vector<std::string> r(1);
    for (char c : s) {
        if (c == sep)
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

// Thrown by Fallisci and caught in LeggiDizionario, which hands its text to the caller; the
// parsing helpers must therefore run inside that try block.
struct ErroreDiz {
    std::string testo;
};

// Being noreturn, it lets the callers use an optional right after the check, and lets a switch
// case end without a break.
[[noreturn]] void Fallisci(int riga, const std::string& cosa) {
    throw ErroreDiz{"riga " + std::to_string(riga) + ": " + cosa};
}

// An empty value is valid here and means false, because LeggiBooleano reads it so; only an unknown
// word stops the parse.
bool Booleano(std::string_view v, int riga, const std::string& nome) {
    auto b = LeggiBooleano(v);
    if (!b) Fallisci(riga, "valore non valido per " + nome + ": \"" + std::string(v) + "\"");
    return *b;
}

int Numero(std::string_view v, int riga, const std::string& nome) {
    auto n = Intero(v);
    if (!n) Fallisci(riga, "numero non valido per " + nome + ": \"" + std::string(v) + "\"");
    return *n;
}

// The bytes of a filter text: "@<number>" is a 2-byte little-endian integer (an element number,
// as record keys hold them); "@ANNO" and "@MESE" stay as they are, for the return to fill in;
// anything else is text, in CP1252.
std::string TestoFiltro(const std::string& t, int riga) {
    // Only a digit after '@' makes a number, so "@ANNO" and "@MESE" fall through to the text
    // conversion below.
    if (t.size() > 1 && t[0] == '@' && std::isdigit(static_cast<unsigned char>(t[1]))) {
        auto n = Intero(std::string_view(t).substr(1));
        // 32767 is the largest value of a signed 2-byte integer; a larger one would lose bits or
        // turn negative when read back.
        if (!n || *n > 32767) Fallisci(riga, "numero del filtro non valido: \"" + t + "\"");
        std::string b(2, '\0');
        // Low byte first: "@300" is 0x012C and becomes the bytes 2C 01.
        b[0] = static_cast<char>(*n & 0xFF);
        b[1] = static_cast<char>((*n >> 8) & 0xFF);
        return b;
    }
    return Utf8ToCp1252(t);
}

// The name arrives already in upper case, as LeggiDizionario passes it, so the comparisons are
// exact. A repeated name replaces the earlier value, except STUDIO, which adds one record per
// line.
void ValoreDizionario(Dizionario& d, const std::string& nome, std::string_view v, int riga) {
    std::string s(v);
    if (nome == "CHIAVE") d.chiave = s;
    else if (nome == "DESCRIZIONE") d.descrizione = s;
    else if (nome == "QUADROGENERALE") d.quadroGenerale = s;
    else if (nome == "INCLUDIQUADRIPROCEDURA") d.includiQuadriProcedura = Booleano(v, riga, nome);
    else if (nome == "DESCRITTOREGENERALE") d.descrittoreGenerale = s;
    else if (nome == "LAYOUTGENERALE") d.layoutGenerale = Numero(v, riga, nome);
    else if (nome == "INDICEGENERALE") d.indiceGenerale = s;
    else if (nome == "CAMPOCODICE") d.campoCodice = s;
    else if (nome == "DESCRITTOREUNICA") d.descrittoreUnica = s;
    else if (nome == "STUDIO") {
        auto w = Parole(v);
        if (w.size() != 4) Fallisci(riga, "Studio vuole <numero> <descrittore> <layout> <chiave>");
        Dizionario::Studio st;
        st.numero = Numero(w[0], riga, nome);
        st.descrittore = w[1];
        st.layout = Numero(w[2], riga, nome);
        st.chiave = w[3];
        if (st.numero < 0) Fallisci(riga, "numero di record dello studio negativo");
        // The number identifies the record within the list, so a second line with the same one is
        // an error, not a replacement.
        for (const auto& x : d.studi)
            if (x.numero == st.numero)
                Fallisci(riga, "record dello studio ripetuto: " + std::to_string(st.numero));
        d.studi.push_back(std::move(st));
    }
    else Fallisci(riga, "nome sconosciuto nella sezione DIZIONARIO: " + nome);
}

// Fills the procedure whose section is open. References such as QuadroGenerale are stored
// unchecked here, because the quadro may come later in the file; LeggiDizionario checks them at
// the end.
void ValoreProcedura(DefinizioneProcedura& p, const std::string& nome, std::string_view v,
                     int riga) {
    std::string s(v);
    if (nome == "DESCRIZIONE") p.descrizione = s;
    else if (nome == "ATTIVA") p.attiva = Booleano(v, riga, nome);
    else if (nome == "PERCORSO") p.percorso = s;
    else if (nome == "RECORD") {
        auto w = Parole(v);
        // All three fields are reset first, so that a repeated Record line leaves nothing of the
        // earlier one. An empty value then means no record, "GENERALE" sets only the flag, and
        // "ABC 3" gives descriptor "ABC" with layout 3.
        p.recordGenerale = false;
        p.descrittoreRecord.clear();
        p.layoutRecord = 0;
        if (w.empty()) return;
        if (w.size() == 1 && Maiuscolo(w[0]) == "GENERALE") {
            p.recordGenerale = true;
            return;
        }
        if (w.size() != 2) Fallisci(riga, "Record vuole GENERALE oppure <descrittore> <layout>");
        p.descrittoreRecord = w[0];
        p.layoutRecord = Numero(w[1], riga, nome);
    } else if (nome == "FLAGDELEGA") p.flagDelega = s;
    else if (nome == "QUADROGENERALE") p.quadroGenerale = s;
    else if (nome == "ISTRUZIONIMINISTERIALIGENERALI") p.istruzioniMinisterialiGenerali = s;
    else if (nome == "FILEHELP") p.fileHelp = s;
    else Fallisci(riga, "nome sconosciuto nella sezione PROCEDURA: " + nome);
}

// Fills the quadro whose section is open. The list values (Filtro, ListaArchivi, Collegati) are
// split on white space, so a filter text cannot contain a blank, and each line replaces the whole
// earlier list.
void ValoreQuadro(DefinizioneQuadro& q, const std::string& nome, std::string_view v, int riga) {
    std::string s(v);
    if (nome == "PROCEDURA") q.procedura = s;
    else if (nome == "PADRE") q.padre = s;
    else if (nome == "DESCRIZIONEBREVE") q.descrizioneBreve = s;
    else if (nome == "DESCRIZIONE") q.descrizione = s;
    else if (nome == "TITOLOSEZIONE") q.titoloSezione = s;
    else if (nome == "GRUPPO") q.gruppo = s;
    else if (nome == "FAMIGLIA") q.famiglia = s;
    else if (nome == "ATTRIBUTI") q.attributi = s;
    else if (nome == "TIPO") q.tipo = Numero(v, riga, nome);
    else if (nome == "DESCRITTORE") q.descrittore = s;
    else if (nome == "ARCHIVIO") {
        // A separate flag tells "no archive" apart from archive 0, which is a valid number.
        if (s == "-") {
            q.haArchivio = false;
            q.archivio = 0;
        } else {
            q.haArchivio = true;
            q.archivio = Numero(v, riga, nome);
            if (q.archivio < 0) Fallisci(riga, "numero d'archivio negativo");
        }
    } else if (nome == "LAYOUT") {
        q.layout = Numero(v, riga, nome);
        if (q.layout < 0) Fallisci(riga, "numero di layout negativo");
    } else if (nome == "NOMELAYOUT") q.nomeLayout = s;
    else if (nome == "INDICE") q.indice = s;
    else if (nome == "VISTA") q.vista = s;
    else if (nome == "FILTRO") {
        q.filtro.clear();
        for (const auto& w : Parole(v)) {
            auto dp = w.find(':');
            // Refuses an entry without a colon and one with nothing after it; a later colon
            // belongs to the text, since find stops at the first.
            if (dp == std::string::npos || dp + 1 >= w.size())
                Fallisci(riga, "Filtro vuole <offset>:<testo>: \"" + w + "\"");
            auto off = Intero(std::string_view(w).substr(0, dp));
            // Offset 0 takes the record kind letter in place of "A" (one character).
            const bool tipo = off && *off == 0 && w.size() == dp + 2;
            // With "0:B" the colon is at 1 and the size is 3, so it passes as a kind letter;
            // "0:BC" and "5:X" are refused, while "17:X" is an ordinary filter.
            if (!off || (!tipo && (*off < 17 || *off > 65535)))
                Fallisci(riga, "offset del filtro non valido (dal 17 in poi): \"" + w + "\"");
            q.filtro.push_back({*off, TestoFiltro(w.substr(dp + 1), riga)});
        }
    } else if (nome == "LISTAARCHIVI") {
        q.listaArchivi.clear();
        q.filtriArchivi.clear();
        for (const auto& w : Parole(v)) {
            // One filter list is added for each word, even for "-", so that filtriArchivi[i]
            // belongs to listaArchivi[i]. Moving this below the continue would shift the filters
            // of the entries that follow.
            q.filtriArchivi.emplace_back();
            if (w == "-") {
                // -1 holds the place of an entry without a record; it cannot clash with a real
                // one, since negative numbers are refused below.
                q.listaArchivi.push_back(-1);
                continue;
            }
            // "<record>[/<offset>:<text>...]": the entry's record and its own fixed bytes.
            const auto parti = Dividi(w, '/');
            // For "5/17:B/20:@2" the pieces are "5", "17:B" and "20:@2": record 5 with two fixed
            // values. As '/' separates the pieces, a filter text here cannot contain one.
            auto n = Intero(parti.front());
            if (!n || *n < 0) Fallisci(riga, "ListaArchivi vuole numeri di record o \"-\": \"" + w + "\"");
            q.listaArchivi.push_back(static_cast<int>(*n));
            for (std::size_t i = 1; i < parti.size(); ++i) {
                const auto d2 = parti[i].find(':');
                auto off = d2 == std::string::npos ? std::nullopt : Intero(std::string_view(parti[i]).substr(0, d2));
                // The kind letter at offset 0, allowed in Filtro, is not accepted here. A missing
                // colon leaves off empty, so the substr below is reached only when d2 is a real
                // position.
                if (!off || *off < 17 || *off > 65535)
                    Fallisci(riga, "offset del filtro non valido (dal 17 in poi): \"" + parti[i] + "\"");
                q.filtriArchivi.back().push_back({*off, TestoFiltro(parti[i].substr(d2 + 1), riga)});
            }
        }
    } else if (nome == "COLLEGATI") {
        // "<n>:<record>@<start>[/<offset>:<text>...]": linked archive n of entry 0, the record of
        // the quadro's set that holds it, where it starts in the double buffer and its fixed bytes.
        q.collegati.clear();
        for (const auto& w : Parole(v)) {
            const auto parti = Dividi(w, '/');
            const std::string& testa = parti.front();
            // Both marks are looked for in the head alone, so an "@" in a filter after '/' is not
            // mistaken for the start. "2:14@600/17:A" gives number 2, record 14, start 600 and the
            // text "A" at offset 17.
            const auto dp = testa.find(':'), at = testa.find('@');
            std::optional<int> n, rec, inizio;
            if (dp != std::string::npos) n = Intero(std::string_view(testa).substr(0, dp));
            // The '@' must come after the colon, otherwise the length at - dp - 1 would wrap round
            // to a huge unsigned value. For "2:14@600" the positions are 1 and 4, so two
            // characters are taken.
            if (dp != std::string::npos && at != std::string::npos && at > dp)
                rec = Intero(std::string_view(testa).substr(dp + 1, at - dp - 1));
            if (at != std::string::npos) inizio = Intero(std::string_view(testa).substr(at + 1));
            // The parts are read separately and judged together, so that any missing, unreadable
            // or negative one gives the same message.
            if (!n || !rec || !inizio || *n < 0 || *rec < 0 || *inizio < 0)
                Fallisci(riga, "Collegati vuole <n>:<record>@<inizio>: \"" + w + "\"");
            ArchivioCollegato c{.numero = static_cast<int>(*n), .record = static_cast<int>(*rec),
                                .inizio = static_cast<int>(*inizio), .filtro = {}};
            for (std::size_t i = 1; i < parti.size(); ++i) {
                const auto d2 = parti[i].find(':');
                auto off = d2 == std::string::npos ? std::nullopt : Intero(std::string_view(parti[i]).substr(0, d2));
                if (!off || *off < 17 || *off > 65535)
                    Fallisci(riga, "offset del filtro non valido (dal 17 in poi): \"" + parti[i] + "\"");
                c.filtro.push_back({*off, TestoFiltro(parti[i].substr(d2 + 1), riga)});
            }
            q.collegati.push_back(std::move(c));
        }
    } else if (nome == "MULTIPLO") q.multiplo = Booleano(v, riga, nome);
    else if (nome == "MACRONUMELEMENTI") q.macroNumElementi = s;
    else if (nome == "USASTATOPADRE") q.usaStatoPadre = Booleano(v, riga, nome);
    else if (nome == "RICHIEDEDICHIARANTE") q.richiedeDichiarante = Booleano(v, riga, nome);
    else if (nome == "CAMBIAANNO") q.cambiaAnno = Booleano(v, riga, nome);
    else if (nome == "RIPORTOSIMULAZIONE") q.riportoSimulazione = Booleano(v, riga, nome);
    else if (nome == "CANCELLATUTTO") q.cancellaTutto = Booleano(v, riga, nome);
    else if (nome == "SALVAEPDF") q.salvaEPdf = Booleano(v, riga, nome);
    else if (nome == "ABILITATO") q.abilitato = Booleano(v, riga, nome);
    else if (nome == "FILEISTRUZIONI") q.fileIstruzioni = s;
    else if (nome == "CONTESTOHELP") q.contestoHelp = Numero(v, riga, nome);
    else Fallisci(riga, "nome sconosciuto nella sezione QUADRO: " + nome);
}

// Allows 1 to 64 letters, digits, '_' and '-'. LeggiDizionario sets tighter limits of its own on
// quadro keys and on the key of the dictionary.
bool ChiaveValida(std::string_view k) {
    if (k.empty() || k.size() > 64) return false;
    return std::all_of(k.begin(), k.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

}  // namespace

// Case and outer blanks do not matter, and an empty text is false. An unknown word gives nullopt
// rather than false, so that the caller can report it.
std::optional<bool> LeggiBooleano(std::string_view testo) {
    std::string v = Maiuscolo(Spoglia(testo));
    if (v == "S" || v == "SI" || v == "X" || v == "1" || v == "VERO" || v == "TRUE") return true;
    if (v.empty() || v == "N" || v == "NO" || v == "0" || v == "FALSO" || v == "FALSE")
        return false;
    return std::nullopt;
}

// The key must match exactly, including its case. The pointer leads into the vector, so adding a
// procedure can make it dangle.
const DefinizioneProcedura* Dizionario::Procedura(std::string_view k) const {
    for (const auto& p : procedure)
        if (p.chiave == k) return &p;
    return nullptr;
}

// Same rules as Procedura: exact key, nullptr when unknown, and a pointer that holds only while
// quadri does not grow.
const DefinizioneQuadro* Dizionario::Quadro(std::string_view k) const {
    for (const auto& q : quadri)
        if (q.chiave == k) return &q;
    return nullptr;
}

// Works in two passes. The loop reads the sections line by line and always writes to the last
// procedure or quadro added; the checks after it resolve the keys, so a quadro may name a parent
// or procedure declared further down. The first error ends the parse: nothing partial is returned
// and errore holds the line and the reason.
std::optional<Dizionario> LeggiDizionario(std::string_view testo, std::string& errore) {
    errore.clear();
    Dizionario d;
    enum class Sezione { Nessuna, Dizionario, Procedura, Quadro } sez = Sezione::Nessuna;
    bool visto = false;
    std::set<std::string> famigliaData;  // quadri that named their family
    try {
        int riga = 0;
        std::istringstream in{std::string(testo)};
        std::string letta;
        while (std::getline(in, letta)) {
            std::string_view linea = letta;
            ++riga;
            // getline cuts at '\n' only, so a file with Windows line ends leaves a '\r' here,
            // which would otherwise show in the test for the byte order mark below.
            if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
            // A UTF-8 byte order mark can stand only at the start of the file. Left in place, it
            // would hide the '[' of the first header.
            if (riga == 1 && linea.size() >= 3 && linea.substr(0, 3) == "\xEF\xBB\xBF")
                linea.remove_prefix(3);
            std::string_view t = Spoglia(linea);
            // '#' starts a comment only as the first character of a line; further on it is part of
            // the value.
            if (t.empty() || t.front() == '#') continue;
            if (t.front() == '[') {
                if (t.back() != ']') Fallisci(riga, "intestazione di sezione senza ']'");
                auto w = Parole(t.substr(1, t.size() - 2));
                if (w.empty()) Fallisci(riga, "intestazione di sezione vuota");
                std::string tipo = Maiuscolo(w[0]);
                if (tipo == "DIZIONARIO") {
                    if (w.size() != 1) Fallisci(riga, "la sezione DIZIONARIO non ha chiave");
                    if (visto) Fallisci(riga, "sezione DIZIONARIO ripetuta");
                    visto = true;
                    sez = Sezione::Dizionario;
                } else if (tipo == "PROCEDURA" || tipo == "QUADRO") {
                    // DIZIONARIO must come before every other section. It may not be repeated
                    // either, so its values all come from one block.
                    if (!visto) Fallisci(riga, "manca la sezione DIZIONARIO in testa");
                    if (w.size() != 2) Fallisci(riga, "la sezione " + tipo + " vuole una chiave");
                    if (!ChiaveValida(w[1])) Fallisci(riga, "chiave non valida: \"" + w[1] + "\"");
                    if (tipo == "QUADRO" && w[1].size() > 24)
                        Fallisci(riga, "chiave di quadro oltre 24 caratteri: " + w[1]);
                    if (tipo == "PROCEDURA") {
                        if (d.Procedura(w[1])) Fallisci(riga, "procedura ripetuta: " + w[1]);
                        // The new entry becomes back(), which is where the value lines that follow
                        // are written until the next header.
                        d.procedure.push_back({});
                        d.procedure.back().chiave = w[1];
                        d.procedure.back().riga = riga;
                        sez = Sezione::Procedura;
                    } else {
                        if (d.Quadro(w[1])) Fallisci(riga, "quadro ripetuto: " + w[1]);
                        d.quadri.push_back({});
                        d.quadri.back().chiave = w[1];
                        d.quadri.back().riga = riga;
                        sez = Sezione::Quadro;
                    }
                } else {
                    Fallisci(riga, "sezione sconosciuta: " + w[0]);
                }
                continue;
            }
            // The first '=' divides the line, so a value may itself contain '='.
            auto uguale = t.find('=');
            if (uguale == std::string_view::npos) Fallisci(riga, "manca '=' nella riga");
            std::string nome = Maiuscolo(Spoglia(t.substr(0, uguale)));
            std::string_view valore = Spoglia(t.substr(uguale + 1));
            if (nome.empty()) Fallisci(riga, "nome mancante prima di '='");
            switch (sez) {
                case Sezione::Nessuna:
                    Fallisci(riga, "valore fuori da ogni sezione");
                case Sezione::Dizionario:
                    ValoreDizionario(d, nome, valore, riga);
                    break;
                case Sezione::Procedura:
                    ValoreProcedura(d.procedure.back(), nome, valore, riga);
                    break;
                case Sezione::Quadro:
                    // Records that the name was given, even with an empty value, for the default
                    // applied after the loop.
                    if (nome == "FAMIGLIA") famigliaData.insert(d.quadri.back().chiave);
                    ValoreQuadro(d.quadri.back(), nome, valore, riga);
                    break;
            }
        }
        // Reached with no section seen when the text is empty or holds only comments; riga is then
        // the number of lines read.
        if (!visto) Fallisci(riga, "manca la sezione DIZIONARIO");
        if (d.chiave.empty()) Fallisci(1, "manca la Chiave del dizionario");
        if (d.chiave.size() > 8 || !ChiaveValida(d.chiave))
            Fallisci(1, "Chiave del dizionario non valida (fino a 8 caratteri): " + d.chiave);
        for (auto& q : d.quadri) {
            if (q.procedura.empty()) Fallisci(q.riga, "il quadro " + q.chiave + " non ha Procedura");
            if (!d.Procedura(q.procedura))
                Fallisci(q.riga, "il quadro " + q.chiave + " nomina una procedura sconosciuta: " +
                                     q.procedura);
            if (!q.padre.empty() && !d.Quadro(q.padre))
                Fallisci(q.riga, "il quadro " + q.chiave + " nomina un padre sconosciuto: " + q.padre);
            if (q.padre == q.chiave) Fallisci(q.riga, "il quadro " + q.chiave + " è padre di sé");
            // A quadro without a Famiglia line takes its procedure's key, while an explicit
            // "Famiglia=" stays empty. Testing q.famiglia.empty() could not tell the two apart.
            if (!famigliaData.count(q.chiave)) q.famiglia = q.procedura;
        }
        if (!d.quadroGenerale.empty() && !d.Quadro(d.quadroGenerale))
            Fallisci(1, "quadro generale sconosciuto: " + d.quadroGenerale);
        for (const auto& p : d.procedure)
            if (!p.quadroGenerale.empty() && !d.Quadro(p.quadroGenerale))
                Fallisci(p.riga, "quadro generale sconosciuto: " + p.quadroGenerale);
    } catch (const ErroreDiz& e) {
        errore = e.testo;
        return std::nullopt;
    }
    return d;
}

void ImpostaCartellaDizionari(const fs::path& cartella) {
    std::lock_guard lk(g_mutex);
    g_cartella = cartella;
}

namespace {

// nomeMinuscolo must already be in lower case, since only the names on disk are lowered for the
// comparison. The exact name is tried first, which spares the scan and decides between files that
// differ only by case; without it the first match in directory order is taken, and that order is
// not specified.
std::optional<fs::path> CercaIn(const fs::path& cartella, const std::string& nomeMinuscolo) {
    std::error_code ec;
    if (cartella.empty() || !fs::is_directory(cartella, ec)) return std::nullopt;
    fs::path esatto = cartella / nomeMinuscolo;
    if (fs::is_regular_file(esatto, ec)) return esatto;
    for (const auto& e : fs::directory_iterator(cartella, ec)) {
        if (!e.is_regular_file(ec)) continue;
        if (Minuscolo(e.path().filename().string()) == nomeMinuscolo) return e.path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> TrovaDizionario(std::string_view nome) {
    std::string n(Spoglia(nome));
    // The name must be a bare file name: with a separator it could lead out of the folders
    // searched below.
    if (n.empty() || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
        n == "." || n == "..")
        return std::nullopt;
    n = Minuscolo(n);
    // "Unico" and "UNICO.DIC" both become "unico.dic".
    if (n.size() < 4 || n.substr(n.size() - 4) != ".dic") n += ".dic";
    fs::path cartella;
    {
        // The path is copied under the lock, so that the search on disk does not hold up other
        // threads.
        std::lock_guard lk(g_mutex);
        cartella = g_cartella;
    }
    // The first folder that has the file wins: the one set by the program, then "dizionari" under
    // the data root, then the build's own folder. A file in an earlier folder therefore hides one
    // of the same name in a later one.
    if (auto p = CercaIn(cartella, n)) return p;
    fs::path radice = RadiceDati();
    if (!radice.empty())
        if (auto p = CercaIn(radice / "dizionari", n)) return p;
    if (auto p = CercaIn(fs::path(REDDITI_DATA_DIR) / "dictionaries", n)) return p;
    return std::nullopt;
}

namespace {

// The dictionaries already read, by file, with the file's stat and text when read: a return
// object opened again and again (every post-import step opens its own) reads its dictionary once.
// A file whose stat is still the one it was read with, when it had then last changed long enough
// before, is taken as read; any other (edited, replaced, or read too soon after a change to tell
// by its times) is read again and compared by its text.
struct DizionarioLetto {
    std::optional<records::FirmaFile> firma;
    std::string testo;
    std::shared_ptr<const Dizionario> dizionario;
};
// When this many files are held the whole map is emptied. Dictionaries still in use survive,
// because their users share ownership.
constexpr std::size_t kMaxDizionariLetti = 32;

// Mutex and map are static inside functions, so they exist at the first call, even one made while
// other globals are still being built. The map may be touched only with this mutex held.
std::mutex& MutexLetti() {
    static std::mutex m;
    return m;
}
std::map<std::filesystem::path, DizionarioLetto>& Letti() {
    static std::map<std::filesystem::path, DizionarioLetto> l;
    return l;
}

}  // namespace

namespace {

// Tries the cheapest way first: an unchanged stat returns the stored object without opening the
// file, an unchanged text returns it without parsing, and only then is the text parsed. The mutex
// is released while reading and parsing, so two threads may parse the same file at once; the later
// one replaces the entry, and both results stay valid.
std::shared_ptr<const Dizionario> CaricaDaFile(std::string_view nome, std::string& errore) {
    auto file = TrovaDizionario(nome);
    if (!file) {
        errore = "Dizionario non trovato: " + std::string(nome);
        return nullptr;
    }
    const auto firma = records::FirmaDi(*file);
    if (firma) {
        std::lock_guard<std::mutex> l(MutexLetti());
        auto it = Letti().find(*file);
        if (it != Letti().end() && it->second.firma && *it->second.firma == *firma &&
            records::Stabile(*it->second.firma))
            return it->second.dizionario;
    }
    // Binary mode keeps the bytes as they are on disk for the comparison with the stored text; the
    // parser removes the '\r' itself.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        errore = "Impossibile leggere il dizionario " + file->string();
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string testo = ss.str();
    {
        std::lock_guard<std::mutex> l(MutexLetti());
        auto it = Letti().find(*file);
        if (it != Letti().end() && it->second.testo == testo) {
            // The text is the same under a new stat, so storing it lets a later load stop at the
            // first check. Callers keep getting the same object.
            it->second.firma = firma;
            return it->second.dizionario;
        }
    }
    std::string err;
    auto d = LeggiDizionario(testo, err);
    if (!d) {
        // A failed parse stores nothing, so the next load tries the file again.
        errore = file->filename().string() + ": " + err;
        return nullptr;
    }
    auto letto = std::make_shared<const Dizionario>(std::move(*d));
    // The stat was taken before the text was read: a change while reading gives the file other
    // times, so the next load reads it again.
    std::lock_guard<std::mutex> l(MutexLetti());
    if (Letti().size() >= kMaxDizionariLetti) Letti().clear();
    Letti()[*file] = DizionarioLetto{firma, std::move(testo), letto};
    return letto;
}

// The dictionaries read within the scope of fixed descriptors alive on this thread (its number).
struct DizionariFissi {
    // Zero stands for no scope, so a fresh thread's empty map does not match a real scope number.
    unsigned long numero = 0;
    std::map<std::string, std::shared_ptr<const Dizionario>> letti;
};
// One per thread, so it is used without a lock.
thread_local DizionariFissi t_fissi;

}  // namespace

// Outside a scope of fixed descriptors it goes straight to CaricaDaFile. Within one, the first
// successful load of a name is returned until the scope ends, without another look at the file, so
// a change made meanwhile is not seen there.
std::shared_ptr<const Dizionario> CaricaDizionarioCondiviso(std::string_view nome, std::string& errore) {
    const unsigned long fissi = records::DescrittoriFissi::Corrente();
    if (!fissi) return CaricaDaFile(nome, errore);
    // Another scope number means that the scope remembered here is no longer the current one, so
    // its dictionaries are dropped.
    if (t_fissi.numero != fissi) t_fissi = DizionariFissi{fissi, {}};
    // The data root is part of the key because it affects which file a name leads to. The zero
    // byte keeps the two parts apart: without it "ab" with "c" and "a" with "bc" would give the
    // same key.
    const std::string chiave = std::string(nome) + '\0' + RadiceDati().native();
    if (auto it = t_fissi.letti.find(chiave); it != t_fissi.letti.end()) return it->second;
    auto d = CaricaDaFile(nome, errore);
    // Only successes are remembered; a failed load is tried again and fills errore each time.
    if (d) t_fissi.letti.emplace(chiave, d);
    return d;
}

std::optional<Dizionario> CaricaDizionario(std::string_view nome, std::string& errore) {
    auto d = CaricaDizionarioCondiviso(nome, errore);
    if (!d) return std::nullopt;
    // Returns a copy that the caller may change without touching the shared dictionary.
    return *d;
}

}  // namespace suite
