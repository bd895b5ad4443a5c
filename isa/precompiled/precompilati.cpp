/*
 * Turns an XML supply of precompiled data into declarants with sheets and elements, and keeps them
 * in a yearly indexed store. Reading cuts elements out of the text one after another, so each step
 * works on what the earlier ones left. Text is UTF-8 in memory and CP1252 in the store, whose
 * 2048-byte records are found by the tax code at their start. A declarant is checked before it is
 * serialised, because the record format cannot escape its own separators. A sheet can also fill
 * the IDF fields of an ISA sheet's record.
 */
#include "isa/precompiled/precompilati.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "base/cp1252.h"
#include "base/release.h"
#include "base/resolver.h"
#include "isa/sheet/collezione.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/campi_unica.h"
#include "services/servizisuite.h"

namespace fs = std::filesystem;

namespace isa {

using suite::Cp1252ToUtf8;
using suite::Utf8ToCp1252;

namespace {

// A record opens with the tax code in 16 bytes and the supply code in 14, so the sheets start at
// byte 30 and have 2018 bytes left. Existing stores are read by these widths, so changing one
// makes them unreadable.
constexpr std::size_t LunghezzaRecord = 2048;
constexpr std::size_t LunghezzaCodice = 16;
constexpr std::size_t LunghezzaFornitura = 14;
constexpr const char* Mancante = "@@@";

// Strips blanks only; tabs and line ends stay. A text of nothing but blanks becomes empty.
std::string Rifilato(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// The element's content, searched (and removed when asked) as fnEstraiTagXML does.
std::string Estrai(std::string& testo, std::string_view tag, bool rimuovi) {
    return ModStudi::fnEstraiTagXML(testo, tag, rimuovi);
}

// A value of the file: decoded, "@@@" kept as the marker of a missing element.
std::string Valore(std::string& testo, std::string_view tag, bool rimuovi) {
    std::string v = Estrai(testo, tag, rimuovi);
    // Decoding comes after the cut: an escaped "&lt;" turned into "<" any earlier could be taken
    // for markup.
    return v == Mancante ? v : DecodificaEntita(v);
}

std::string VuotoSeMancante(std::string v) { return v == Mancante ? std::string() : v; }

// A whole number that fits two bytes; none for anything else (missing, decimals, letters).
std::optional<std::int16_t> Intero(std::string_view testo) {
    const std::string t = Rifilato(testo);
    if (t.empty() || t == Mancante) return std::nullopt;
    const char* p = t.data();
    const char* fine = t.data() + t.size();
    // from_chars takes a minus sign but not a plus, so the plus is stepped over. The whole text
    // must then be consumed: "2023" gives 2023, while "12.5" stops at the point and "40000"
    // exceeds the range, so both give none.
    if (*p == '+') ++p;
    int v = 0;
    auto [q, ec] = std::from_chars(p, fine, v);
    if (ec != std::errc() || q != fine || v < std::numeric_limits<std::int16_t>::min() ||
        v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(v);
}

// The leading number ("." as the decimal point, 0 when none), rounded to two bytes.
std::int16_t NumeroArrotondato(std::string_view testo) {
    const double d = ModStudi::ValTesto(testo == Mancante ? std::string_view() : testo);
    const double r = std::clamp(d, -32768.0, 32767.0);
    // The cast drops the fraction, so half a unit is added away from zero first: 2.5 becomes 3 and
    // -2.5 becomes -3. At the clamped limits the half is dropped again, as 32767.5 gives 32767,
    // and the cast cannot overflow.
    return static_cast<std::int16_t>(r < 0 ? r - 0.5 : r + 0.5);
}

// A number written with "." as the decimal point and nothing else; none when the text is not one.
std::optional<double> NumeroConPunto(std::string_view testo) {
    const std::string t = Rifilato(testo);
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool cifre = false, punto = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') cifre = true;
        else if (t[i] == '.' && !punto) punto = true;
        else return std::nullopt;
    }
    if (!cifre) return std::nullopt;
    return ModStudi::ValTesto(t);
}

// Appends one code point in UTF-8, in one to four bytes: 0x20AC falls in the three-byte range and
// becomes E2 82 AC. The caller has already excluded surrogates and values above 0x10FFFF.
void Accoda(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The file's text in UTF-8: as it stands when its declaration names UTF-8 (or it opens with the
// UTF-8 mark), read as CP1252 otherwise.
std::string TestoDelFile(std::string byte) {
    if (byte.rfind("\xEF\xBB\xBF", 0) == 0) return byte.substr(3);
    if (byte.rfind("<?xml", 0) == 0) {
        const auto fine = byte.find("?>");
        // The search for the encoding stays inside the declaration, or within the first 200 bytes
        // when it is not closed, so the word "encoding" further down in the data has no effect.
        // Lower case makes "UTF-8" and "utf-8" equal.
        std::string dich = byte.substr(0, fine == std::string::npos ? std::min<std::size_t>(byte.size(), 200) : fine);
        std::transform(dich.begin(), dich.end(), dich.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto p = dich.find("encoding");
        if (p != std::string::npos) {
            const auto q = dich.find_first_of("\"'", p);
            if (q != std::string::npos && dich.compare(q + 1, 5, "utf-8") == 0) return byte;
        }
    }
    return Cp1252ToUtf8(byte);
}

// A text of the model as the record stores it; a character CP1252 cannot hold becomes "?".
std::string PerArchivio(std::string_view s) { return Utf8ToCp1252(s); }

// Pads and never cuts. SerializeForIsam relies on this: a record that is too long keeps its true
// size, and VerificaPerArchivio can refuse it.
std::string Allineato(std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

// Gives one part more than there are separators, so the result is never empty: "a~b~" gives "a",
// "b" and "". Callers count on this when they take the first part or drop the last one unasked.
std::vector<std::string> Dividi(std::string_view s, char sep) {
    std::vector<std::string> parti;
    std::size_t a = 0;
    while (true) {
        const auto b = s.find(sep, a);
        if (b == std::string_view::npos) {
            parti.emplace_back(s.substr(a));
            return parti;
        }
        parti.emplace_back(s.substr(a, b - a));
        a = b + 1;
    }
}

// In a record "@" parts the fields of a sheet, ":" those of an element, "|" ends an element and
// "~" ends a sheet. Any of them inside a value would shift everything read after it.
bool HaSeparatore(std::string_view s) { return s.find_first_of("@:|~\r\n") != std::string_view::npos; }

std::string Nominativo(const DichiarantePrecompilato& d) {
    const std::string nome = !d.Denominazione.empty() ? d.Denominazione : Rifilato(d.Cognome + " " + d.Nome);
    return nome.empty() ? d.codiceFiscale : nome + " [" + d.codiceFiscale + "]";
}

// The store opened for reading (1) or for writing (3); a writer makes it when it is missing.
int ApriArchivio(bool scrittura) {
    const std::string nome = PercorsoIsaIdf();
    if (nome.empty()) return -1;
    int h = isamoo(nome.c_str(), scrittura ? "u" : "r", "m");
    // A reader never creates the store and just reports the failure. A writer goes on only when
    // the archive is missing; after any other error, creating one would not help.
    if (h >= 0 || !scrittura || get_iserrno() != isam::ArchivioMancante) return h;
    const auto file = suite::RisolviArchivio(nome, suite::ModoNome::Semplice);
    if (!file) return -1;
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    DefinizioneArchivio def{static_cast<int>(LunghezzaRecord), {IndiceIsam{{SegmentoChiave{0, 16, 0}}}}};
    // An archive that already exists is no failure here: another process may have made it since
    // the first attempt, and the open that follows uses it.
    if (isam::Crea(*file, def) != 0 && get_iserrno() != isam::ArchivioEsistente) return -1;
    return isamoo(nome.c_str(), "u", "m");
}

// The result is as long as a whole record, not just the key, because isamrk writes the record it
// finds into the same buffer.
std::string ChiaveRecord(std::string_view codiceFiscale) {
    return Allineato(PerArchivio(codiceFiscale).substr(0, LunghezzaCodice), LunghezzaRecord);
}

}  // namespace

// ---- decoding ------------------------------------------------------------------------------

std::string DecodificaEntita(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '&') {
            out += t[i];
            continue;
        }
        const auto fine = t.find(';', i);
        // A ";" more than 12 characters away is taken as belonging to the text, not to an entity.
        if (fine == std::string_view::npos || fine - i > 12) {
            out += t[i];
            continue;
        }
        const std::string_view nome = t.substr(i + 1, fine - i - 1);
        std::optional<std::uint32_t> cp;
        if (nome == "amp") cp = '&';
        else if (nome == "lt") cp = '<';
        else if (nome == "gt") cp = '>';
        else if (nome == "quot") cp = '"';
        else if (nome == "apos") cp = '\'';
        else if (nome.size() > 1 && nome[0] == '#') {
            const bool esa = nome[1] == 'x' || nome[1] == 'X';
            const std::string_view cifre = nome.substr(esa ? 2 : 1);
            std::uint32_t v = 0;
            auto [p, ec] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), v, esa ? 16 : 10);
            // The digits must be consumed to the last one, and zero, surrogates and values past
            // the Unicode range are refused. "&#xE8;" gives 232, which Accoda writes as C3 A8.
            if (!cifre.empty() && ec == std::errc() && p == cifre.data() + cifre.size() && v > 0 && v <= 0x10FFFF &&
                !(v >= 0xD800 && v <= 0xDFFF))
                cp = v;
        }
        if (!cp) {
            out += t[i];
            continue;
        }
        Accoda(out, *cp);
        // Moves to the ";" so that the loop's own step goes past it.
        i = fine;
    }
    return out;
}

// ---- the sheet -------------------------------------------------------------------------------

bool SchedaPrecompilata::Aggiungi(cPrecompilatoField f) {
    auto it = std::lower_bound(Campi.begin(), Campi.end(), f.Chiave,
                               [](const cPrecompilatoField& a, const std::string& k) { return a.Chiave < k; });
    if (it != Campi.end() && it->Chiave == f.Chiave) return false;
    Campi.insert(it, std::move(f));
    return true;
}

const cPrecompilatoField* SchedaPrecompilata::Campo(std::string_view chiave) const {
    // A plain scan, because DeserializeFromIsam appends elements in the order of the record
    // without sorting them.
    for (const auto& c : Campi)
        if (c.Chiave == chiave) return &c;
    return nullptr;
}

void ApplicaElementi(Record& e, const SchedaPrecompilata& scheda) {
    auto finisce = [](const std::string& n, std::string_view s) {
        return n.size() >= s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
    };
    // Each IDF element has two fields: the one ending in 00 is "1" while the element is not
    // supplied, and the one ending in 01 holds its value. All of them are first set to not
    // supplied, so values from an earlier import do not survive; run after the second loop, this
    // would wipe what that loop writes.
    for (int i = 0; i < e.Fields().Count(); ++i) {
        ::Field& f = e.Fields().Item(i);
        const std::string& n = f.Name();
        if (n.rfind("IDF", 0) != 0) continue;
        if (finisce(n, "00")) f.SetValue("1");
        else if (finisce(n, "01")) f.SetValue("");
    }
    for (const auto& c : scheda.Campi) {
        if (!c.Presente) continue;
        // The first six characters of the key name the element: with prefix "IDF001" the fields
        // are "IDF00100" and "IDF00101". An element without both fields in the record is passed
        // over.
        const std::string p = c.Chiave.substr(0, 6);
        ::Field* flag = e.Fields().Trova(p + "00");
        ::Field* valore = e.Fields().Trova(p + "01");
        if (!flag || !valore) continue;
        bool scritto = false;
        switch (valore->Tipo()) {
            case 0: scritto = valore->SetValue(PerArchivio(c.valore)); break;
            case 1: scritto = valore->SetValue(ModStudi::ValTesto(c.valore)); break;
            case 2:
            case 5:
                // Types 2 and 5 take only a clean number. With a text such as "1,5" nothing is
                // written, and the flag keeps the "1" set by the first loop.
                if (auto v = NumeroConPunto(c.valore)) scritto = valore->SetValue(*v);
                break;
            default: valore->SetValue(""); scritto = true; break;
        }
        // A value the field cannot take leaves the element as not supplied.
        if (scritto) flag->SetValue("");
    }
}

bool SchedaPrecompilata::Importa(cSchedaISA& s) {
    CollezioneRecord* r = s.RecordS();
    // Without the record "E" there is nothing to fill, yet the kind is still set: tpSpecifico when
    // the sheet's ISA code is the target's own, tpResiduale otherwise.
    if (r && r->Esiste("E")) ApplicaElementi(r->Item("E"), *this);
    s.TipoPrecompilato(codiceIsa == s.CodiceIsa() ? cSchedaISA::tpSpecifico : cSchedaISA::tpResiduale);
    return true;
}

// ---- the subject -----------------------------------------------------------------------------

DichiarantePrecompilato::DichiarantePrecompilato() {
    // These names let a caller reach the members by text. The lambdas hold this, so they are valid
    // only while the object lives at the same address; the code here keeps declarants behind
    // shared pointers.
    RegistraLettura("CodiceFiscale", [this] { return Variante(codiceFiscale); });
    RegistraScrittura("CodiceFiscale", [this](const Variante& v) { codiceFiscale = v.Testo(); });
    RegistraLettura("NoDeserialize", [this] { return Variante(NoDeserialize); });
    RegistraScrittura("NoDeserialize", [this](const Variante& v) { NoDeserialize = v.Booleano(); });
    RegistraMetodo("ReadIsamDatabase", [this](Argomenti&) { return Variante(ReadIsamDatabase()); });
}

std::vector<std::shared_ptr<cPrecompilatoScheda>> DichiarantePrecompilato::Schede() {
    return {schede.begin(), schede.end()};
}

std::shared_ptr<SchedaPrecompilata> DichiarantePrecompilato::Scheda(std::string_view chiave) const {
    for (const auto& s : schede)
        if (s->codiceIsa + "_" + std::to_string(s->tipoReddito) == chiave) return s;
    return nullptr;
}

void DichiarantePrecompilato::SetFromXMLString(std::string testo) {
    testo.erase(std::remove_if(testo.begin(), testo.end(), [](char c) { return c == '\r' || c == '\n'; }),
                testo.end());
    testo = Rifilato(testo);
    while (!testo.empty()) {
        // Each sheet is removed from the text as it is read, which is what moves the loop forward;
        // the first search that finds none ends it.
        std::string s = Estrai(testo, "Isa", true);
        if (s == Mancante) break;
        auto scheda = std::make_shared<SchedaPrecompilata>();
        scheda->CodiceFiscale = Valore(s, "CodiceFiscale", true);
        // A declarant without a code takes that of its first sheet. If the sheet lacks it too,
        // this is the "@@@" marker, which ReadXMLFile tests for before it keeps the declarant.
        if (codiceFiscale.empty()) codiceFiscale = scheda->CodiceFiscale;
        scheda->codiceIsa = Valore(s, "CodiceIsa", true);
        const auto tipo = Intero(Valore(s, "TipoReddito", true));
        scheda->anno = anno;
        std::string elementi = Estrai(s, "Elementi", true);
        const std::string l = Rifilato(elementi);
        if (!l.empty() && l != Mancante) {
            while (!elementi.empty()) {
                std::string x = Estrai(elementi, "Elemento", true);
                if (x == Mancante) break;
                cPrecompilatoField f;
                f.Chiave = Valore(x, "ns2:Nome", false);
                const std::string v = Valore(x, "ns2:Valore", false);
                // An element with a name but no value is kept as not present: it shows in the
                // grid, but is neither stored nor applied to a record.
                f.Presente = v != Mancante;
                f.valore = f.Presente ? v : std::string();
                if (f.Chiave == Mancante) continue;
                scheda->Aggiungi(std::move(f));
            }
        }
        // A sheet whose income kind is not a whole number has no kind to key it by: dropped.
        if (!tipo) continue;
        scheda->tipoReddito = *tipo;
        // Of two sheets with the same ISA code and kind the first one stays.
        if (Scheda(scheda->codiceIsa + "_" + std::to_string(*tipo))) continue;
        schede.push_back(std::move(scheda));
    }
}

// A sheet with code X, kind 1 and one element K of value 5 is written as "X@1@K:1:5|~" after the
// two header fields, and blanks fill the rest. The length is not limited here, so
// VerificaPerArchivio must pass before the result goes to the store.
std::string DichiarantePrecompilato::SerializeForIsam() const {
    std::string r = Allineato(PerArchivio(codiceFiscale), LunghezzaCodice) +
                    Allineato(PerArchivio(CodiceFornitura), LunghezzaFornitura);
    for (const auto& s : schede) {
        r += PerArchivio(s->codiceIsa) + "@" + std::to_string(s->tipoReddito) + "@";
        for (const auto& c : s->Campi)
            if (c.Presente) r += PerArchivio(c.Chiave) + ":1:" + PerArchivio(c.valore) + "|";
        r += "~";
    }
    return Allineato(std::move(r), LunghezzaRecord);
}

// Returns the reason for a refusal, or an empty text when the declarant can be stored. Lengths are
// measured after conversion to CP1252, since an accented letter takes two bytes in UTF-8 and one
// in the record.
std::string DichiarantePrecompilato::VerificaPerArchivio() const {
    const std::string chi = Nominativo(*this);
    if (PerArchivio(codiceFiscale).size() > LunghezzaCodice || HaSeparatore(codiceFiscale))
        return "Il codice fiscale \"" + codiceFiscale + "\" non è valido: i dati precompilati non sono stati acquisiti.";
    if (PerArchivio(CodiceFornitura).size() > LunghezzaFornitura)
        return "I dati precompilati di " + chi + " non sono stati acquisiti: codice fornitura troppo lungo.";
    for (const auto& s : schede) {
        if (HaSeparatore(s->codiceIsa))
            return "I dati precompilati di " + chi + " non sono stati acquisiti: il codice ISA \"" + s->codiceIsa +
                   "\" contiene un carattere non ammesso (@ : | ~ o a capo).";
        // Only elements that are present are checked, because only those are written.
        for (const auto& c : s->Campi)
            if (c.Presente && (HaSeparatore(c.Chiave) || HaSeparatore(c.valore)))
                return "I dati precompilati di " + chi + " non sono stati acquisiti: il valore dell'elemento " +
                       c.Chiave + " contiene un carattere non ammesso (@ : | ~ o a capo).";
    }
    if (SerializeForIsam().size() > LunghezzaRecord)
        return "I dati precompilati di " + chi +
               " non sono stati acquisiti: superano la lunghezza massima dell'archivio (2048 caratteri).";
    return "";
}

// The inverse of SerializeForIsam, replacing the sheets already held. The record carries neither
// the year nor the tax code of the single sheets, so this does not set them.
void DichiarantePrecompilato::DeserializeFromIsam(std::string_view b) {
    const std::string rec(b);
    codiceFiscale = Cp1252ToUtf8(Rifilato(rec.substr(0, std::min(rec.size(), LunghezzaCodice))));
    CodiceFornitura = rec.size() > LunghezzaCodice
                          ? Cp1252ToUtf8(Rifilato(rec.substr(LunghezzaCodice, LunghezzaFornitura)))
                          : std::string();
    schede.clear();
    const std::size_t inizio = LunghezzaCodice + LunghezzaFornitura;
    if (rec.size() <= inizio) return;
    auto parti = Dividi(std::string_view(rec).substr(inizio), '~');
    parti.pop_back();  // the blanks after the last sheet
    for (const auto& parte : parti) {
        const auto seg = Dividi(parte, '@');
        auto scheda = std::make_shared<SchedaPrecompilata>();
        scheda->codiceIsa = Cp1252ToUtf8(seg[0]);
        scheda->tipoReddito = seg.size() > 1 ? Intero(seg[1]).value_or(0) : 0;
        if (seg.size() > 2) {
            auto voci = Dividi(seg[2], '|');
            // Each element ends in "|", so the part after the last one is empty and is dropped; a
            // sheet without elements gives no entries.
            voci.pop_back();
            for (const auto& v : voci) {
                const auto p = Dividi(v, ':');
                cPrecompilatoField f;
                f.Chiave = Cp1252ToUtf8(p[0]);
                f.Presente = p.size() > 1 && p[1] == "1";
                f.valore = p.size() > 2 ? Cp1252ToUtf8(p[2]) : std::string();
                if (!scheda->Campo(f.Chiave)) scheda->Campi.push_back(std::move(f));
            }
        }
        if (!Scheda(scheda->codiceIsa + "_" + std::to_string(scheda->tipoReddito))) schede.push_back(std::move(scheda));
    }
}

bool DichiarantePrecompilato::ReadIsamDatabase() {
    const int h = ApriArchivio(false);
    if (h < 0) return false;
    // The buffer goes in as the key and comes back as the record. It is decoded only after the
    // store is closed, and with NoDeserialize set not at all: the caller then just learns whether
    // the code is there. A store that cannot be opened counts as not found.
    std::string rec = ChiaveRecord(codiceFiscale);
    const bool trovato = isamkey(h, 0) == 0 && isamrk(h, rec.data(), 0) == 0;
    isamcl(h);
    if (trovato && !NoDeserialize) DeserializeFromIsam(rec);
    return trovato;
}

// ---- the file --------------------------------------------------------------------------------

std::shared_ptr<DichiarantePrecompilato> cPrecompilatoFile::Dichiarante(std::string_view cf) const {
    for (const auto& d : DichiarantiIDF)
        if (d->codiceFiscale == cf) return d;
    return nullptr;
}

std::int16_t cPrecompilatoFile::LeggiUnicaPerPrecompilati(const std::string& sCodFis,
                                                          DichiarantePrecompilato& curDic) const {
    return fnLeggiAnagraficaPrecompilato(sCodFis, curDic);
}

bool cPrecompilatoFile::ReadXMLFile(const std::string& XMLFilename) {
    // An empty name reads again the file given last; with none given before, the call fails.
    if (!XMLFilename.empty()) fileName_ = XMLFilename;
    if (fileName_.empty()) return false;
    std::string testo;
    {
        std::error_code ec;
        if (fs::is_regular_file(fileName_, ec)) {
            std::ifstream in(fileName_, std::ios::binary);
            std::ostringstream ss;
            ss << in.rdbuf();
            testo = TestoDelFile(ss.str());
        }
    }
    DichiarantiIDF.clear();

    // The subject's precompiled part: its year from the heading, then its sheets. A part
    // without a heading or a readable year gives the subject no sheets (no made-up year).
    auto precompilato = [](DichiarantePrecompilato& d, std::string& p) {
        if (p == Mancante) return;
        std::string testata = Estrai(p, "Intestazione", true);
        if (testata == Mancante) return;
        const auto a = Intero(Valore(testata, "Anno", true));
        if (!a) return;
        // The year must be set before the sheets are read, because each sheet copies it.
        d.anno = *a;
        d.SetFromXMLString(Rifilato(p));
    };
    auto nomi = [this](DichiarantePrecompilato& d, std::string& da) {
        d.Denominazione = VuotoSeMancante(Valore(da, "isa:Denominazione", true));
        d.Cognome = VuotoSeMancante(Valore(da, "isa:Cognome", true));
        d.Nome = VuotoSeMancante(Valore(da, "isa:Nome", true));
        // The register is asked only when the file gives neither denomination nor surname, so
        // names in the file come first.
        if (d.Denominazione.empty() && d.Cognome.empty()) LeggiUnicaPerPrecompilati(d.codiceFiscale, d);
    };
    auto aggiungi = [this](std::shared_ptr<DichiarantePrecompilato> d) {
        if (!Dichiarante(d->codiceFiscale)) DichiarantiIDF.push_back(std::move(d));
    };

    // Without a summary the file is a single precompiled part for one declarant, whose code can
    // come only from its sheets. With an unusable heading that code stays empty, and users of the
    // list must skip such an entry.
    if (Estrai(testo, "isa:Riepilogo", false) == Mancante) {
        auto d = std::make_shared<DichiarantePrecompilato>();
        std::string p = Estrai(testo, "ISAPrecompilato", true);
        precompilato(*d, p);
        if (d->codiceFiscale != Mancante) {
            nomi(*d, p);
            aggiungi(std::move(d));
        }
        return true;
    }

    auto sostituisci = [](std::string s, std::string_view da, std::string_view a) {
        // The search goes on after the inserted text, so a replacement that contained the searched
        // text could not loop for ever.
        for (std::size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size())) s.replace(p, da.size(), a);
        return s;
    };
    // The opening tag disappears and the closing one becomes "~", so the split leaves the summary
    // in the first part and the outcomes in the second. The single outcomes are parted the same
    // way below; the remainder after the last one has no state and is passed over.
    std::string t = sostituisci(sostituisci(testo, "<isa:Riepilogo>", ""), "</isa:Riepilogo>", "~");
    auto parti = Dividi(t, '~');
    CodiceFornitura = Valore(t, "isa:CodiceFornitura", true);
    DocRichiesti = NumeroArrotondato(Valore(parti[0], "isa:TotaleDocRichiesti", true));
    DocForniti = NumeroArrotondato(Valore(parti[0], "isa:TotaleDocForniti", true));
    DocScartati = NumeroArrotondato(Valore(parti[0], "isa:TotaleDocScartati", true));
    if (parti.size() < 2) return true;
    std::string a1 = sostituisci(sostituisci(parti[1], "<isa:EsitoRichiesta>", ""), "</isa:EsitoRichiesta>", "~");
    for (std::string e : Dividi(a1, '~')) {
        if (Estrai(e, "isa:Stato", false) == Mancante) continue;
        auto d = std::make_shared<DichiarantePrecompilato>();
        // An outcome whose state is not a whole number is read as one without a state.
        const auto stato = Intero(Valore(e, "isa:Stato", true));
        if (!stato) continue;
        d->Stato = *stato;
        d->CodiceFiscaleRichiesta = Valore(e, "isa:CodiceFiscaleRichiesta", true);
        d->codiceFiscale = Valore(e, "isa:CodiceFiscale", true);
        d->Denominazione = VuotoSeMancante(Valore(e, "isa:Denominazione", true));
        d->Cognome = VuotoSeMancante(Valore(e, "isa:Cognome", true));
        d->Nome = VuotoSeMancante(Valore(e, "isa:Nome", true));
        std::string p = Estrai(e, "ISAPrecompilato", true);
        precompilato(*d, p);
        // A missing code is the "@@@" marker, which is not empty, so SetFromXMLString does not
        // fill it from a sheet and the outcome is dropped here.
        if (d->codiceFiscale == Mancante) continue;
        if (d->Denominazione.empty() && d->Cognome.empty()) LeggiUnicaPerPrecompilati(d->codiceFiscale, *d);
        aggiungi(std::move(d));
    }
    return true;
}

bool cPrecompilatoFile::UpdateIsamDatabase() {
    Rifiutati.clear();
    std::vector<std::shared_ptr<DichiarantePrecompilato>> daScrivere;
    for (const auto& d : DichiarantiIDF) {
        // The store belongs to one tax year. Declarants of another year are neither written nor
        // listed among the refusals.
        if (d->anno != rilascio::AnnoImposta) continue;
        if (std::string perche = d->VerificaPerArchivio(); !perche.empty()) {
            Rifiutati.push_back(std::move(perche));
            continue;
        }
        daScrivere.push_back(d);
    }
    // With nothing to write the store is not opened, since opening it for writing would create it.
    if (daScrivere.empty()) return Rifiutati.empty();
    const int h = ApriArchivio(true);
    if (h < 0) {
        Rifiutati.push_back(std::string("Impossibile aprire l'archivio dei precompilati acquisiti: ") +
                            isam::DescrizioneErrore(get_iserrno()));
        return false;
    }
    for (const auto& d : daScrivere) {
        const std::string rec = d->SerializeForIsam();
        // Each declarant has a batch of its own, so a failure on one is reported and the loop goes
        // on with the next.
        isam::Lotto lotto(h);
        bool ok = lotto.Aperto();
        if (ok) {
            // Replacing is a delete by code followed by a write. A code not yet in the store makes
            // the delete fail with RecordAssente, which is the normal case of a first import.
            if (isamdr(h, rec.c_str()) != 0 && get_iserrno() != isam::RecordAssente) ok = false;
            if (ok && isamwa(h, rec.c_str()) != 0) ok = false;
            const int errore = get_iserrno();
            ok = lotto.Concludi(ok);
            if (!ok)
                Rifiutati.push_back("I dati precompilati di " + Nominativo(*d) + " non sono stati registrati: " +
                                    isam::DescrizioneErrore(errore ? errore : get_iserrno()));
        } else {
            Rifiutati.push_back("I dati precompilati di " + Nominativo(*d) + " non sono stati registrati: " +
                                isam::DescrizioneErrore(get_iserrno()));
        }
    }
    isamcl(h);
    return Rifiutati.empty();
}

// ---- the store -------------------------------------------------------------------------------

std::string PercorsoIsaIdf() { return "/usr/Studi/" + std::to_string(rilascio::AnnoImposta) + "/ISAIDF"; }

std::vector<std::pair<std::string, std::string>> RecordIsaIdf() {
    std::vector<std::pair<std::string, std::string>> out;
    const int h = ApriArchivio(false);
    if (h < 0) return out;
    std::string b(LunghezzaRecord, ' ');
    for (int r = isamrf(h, b.data(), 0); r == 0; r = isamrn(h, b.data(), 0))
        out.emplace_back(Cp1252ToUtf8(Rifilato(b.substr(0, LunghezzaCodice))), b);
    isamcl(h);
    return out;
}

bool EliminaIsaIdf(std::string_view codiceFiscale) {
    // Opened for reading first, because opening for writing would create an empty store just to
    // delete from it.
    const int h = ApriArchivio(false);
    if (h < 0) return true;  // no store: nothing to remove
    isamcl(h);
    const int w = ApriArchivio(true);
    if (w < 0) return false;
    std::string rec = ChiaveRecord(codiceFiscale);
    bool ok = true;
    // A code that is not in the store leaves the result true, so deleting it twice is no error.
    if (isamkey(w, 0) == 0 && isamrk(w, rec.data(), 0) == 0) ok = isamdr(w, rec.c_str()) == 0;
    isamcl(w);
    return ok;
}

// ---- the register ----------------------------------------------------------------------------

std::int16_t fnLeggiAnagraficaPrecompilato(const std::string& codiceFiscale, DichiarantePrecompilato& dic) {
    const std::string cf = Allineato(PerArchivio(codiceFiscale).substr(0, LunghezzaCodice), LunghezzaCodice);
    std::string buf(LunghezzaRecord, ' ');
    bool trovato = fnLeggiUnicaxKeyW32(-1, cf.c_str(), nullptr, nullptr, buf.data(), 1, buf.size()) == 1;
    if (!trovato) {
        // The register read by the tax code to use in place of the key's.
        const int h = isamoo("/usr/base/unica", "r", "m");
        if (h >= 0) {
            const int lun = isam::LunghezzaRecord(h);
            // The record must reach to the end of the tax code field, otherwise the copy below
            // would write past the buffer.
            if (lun >= static_cast<int>(unica::AUCODFIATT + unica::LarCodiceFiscale) && isamkey(h, 3) == 0) {
                std::string rec(static_cast<std::size_t>(lun), ' ');
                rec[0] = 'A';
                std::memcpy(rec.data() + unica::AUCODFIATT, cf.data(), LunghezzaCodice);
                if (isamrk(h, rec.data(), 0) == 0) {
                    // Brought to the same size as the first lookup's buffer, so the fields below
                    // are cut the same way whichever lookup succeeded.
                    buf = Allineato(rec.substr(0, LunghezzaRecord), LunghezzaRecord);
                    trovato = true;
                }
            }
            isamcl(h);
        }
    }
    // Zero means not found, and the declarant's names are left as they were.
    if (!trovato) return 0;
    auto maiuscolo = [](std::string_view s) {
        return QString::fromStdString(Cp1252ToUtf8(s)).trimmed().toUpper().toStdString();
    };
    // The same register field fills surname and denomination, so a subject without a first name
    // still shows a name in the tree.
    dic.Cognome = dic.Denominazione = maiuscolo(std::string_view(buf).substr(unica::AUCOGNO, unica::LarCognome));
    dic.Nome = maiuscolo(std::string_view(buf).substr(unica::AUNOME, unica::LarNome));
    return static_cast<std::int16_t>(ldint(buf.data() + unica::AUCODNO));
}

}  // namespace isa
