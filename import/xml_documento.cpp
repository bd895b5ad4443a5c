// XML documents read with Qt's stream reader, refusing what the import does not read safely: a
// DTD, entities other than the predefined ones, too deep a nesting, too long a value.
#include "import/xml_documento.h"

#include <QBuffer>
#include <QFile>
#include <sys/mman.h>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "base/cp1252.h"

namespace importazione {

namespace {

constexpr const char* kDichiarazioneTessera = "precompilata";
constexpr const char* kIdentificativo = "identificativo";

// ASCII, nearly every name and value of a return file, is the same byte in CP1252 and goes
// straight across; anything else takes the full conversion.
std::string Cp1252(QStringView s) {
    std::string out(static_cast<size_t>(s.size()), '\0');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80) return suite::Utf8ToCp1252(s.toString().toStdString());
        out[static_cast<size_t>(i)] = static_cast<char>(c);
    }
    return out;
}

struct NonRappresentabili {
    std::unordered_map<std::string, std::string> testi;
    std::deque<std::string> ordine;
};
NonRappresentabili& TestiPersi() {
    static auto* t = new NonRappresentabili;
    return *t;
}

// The text whose conversion wrote "?" for letters CP1252 cannot hold, kept with the file's.
void RicordaSePerso(const std::string& cp1252, QStringView originale) {
    const auto domande = std::count(cp1252.begin(), cp1252.end(), '?');
    if (domande == 0 || domande == originale.count(u'?')) return;
    auto& t = TestiPersi();
    if (t.testi.count(cp1252)) return;
    if (t.ordine.size() >= TestiNonRappresentabiliTenuti) {
        t.testi.erase(t.ordine.front());
        t.ordine.pop_front();
    }
    t.testi.emplace(cp1252, originale.toString().toStdString());
    t.ordine.push_back(cp1252);
}

bool SoloSpazi(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

void TestoDi(const NodoXml& n, std::string& out) {
    if (n.DiTesto()) out += n.testo;
    for (const auto& f : n.figli) TestoDi(*f, out);
}

// One reading: the checks that refuse a document, the depth reached, and the text met since the
// last tag. What becomes of the elements and texts is the mode's: events for a listener
// (Eventi), or only the counts (Conta), which need no copy of any name, value or text.
template <class Modo>
class Lettura {
public:
    Lettura(QIODevice& dispositivo, Modo& m) : x_(&dispositivo), m_(m) {}

    bool Esegui() {
        while (!x_.atEnd()) {
            if (!Passo(x_.readNext())) return false;
        }
        return !x_.hasError() && radice_;
    }

private:
    // False: the document is refused.
    bool Passo(QXmlStreamReader::TokenType t) {
        switch (t) {
            // No declaration of a document type, and so no declared entity, is ever read.
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid: return false;
            case QXmlStreamReader::StartElement: return Apri();
            case QXmlStreamReader::EndElement:
                m_.ChiudiTesto(profondita_);
                --profondita_;
                m_.Chiusura();
                return true;
            case QXmlStreamReader::Characters:
                // Counted in characters: each becomes one CP1252 byte.
                return m_.AggiungiTesto(x_.text()) <= ValoreMassimoXml;
            default: return true;
        }
    }

    bool Apri() {
        m_.ChiudiTesto(profondita_);
        if (++profondita_ > ProfonditaMassimaXml) return false;
        const QXmlStreamAttributes attributi = x_.attributes();
        for (const auto& a : attributi)
            if (static_cast<size_t>(a.value().size()) > ValoreMassimoXml) return false;
        radice_ = true;
        m_.Apertura(x_.name(), attributi);
        return true;
    }

    QXmlStreamReader x_;
    Modo& m_;
    int profondita_ = 0;
    bool radice_ = false;
};

// A document held whole in memory read without the stream reader, when it is of the plainest
// form return files take: bytes of ASCII only (no byte of 0x7F or above, no control character but
// tab and line ends), an optional declaration of version 1.0 in UTF-8 at its start, elements and
// attributes of names without a prefix and not beginning with "xml", texts and values with the
// five predefined entities and character references to printable ASCII. Anything else (a
// comment, an instruction, a section, a declaration, an entity of another kind, a limit reached,
// a tag amiss) ends the reading as not taken, and the document goes to the stream reader, which
// reads it or refuses it as it always did: what this reading takes, the stream reader reads into
// the same events. Whitespace-only texts, texts outside the root, line ends and attribute values
// are treated as the stream reader treats them.
class LetturaSemplice {
public:
    explicit LetturaSemplice(std::string_view documento) : d_(documento) {}

    // Whether the document is of that form; with a listener, its events too. A reading without
    // one first makes sure that the one with it gives no event of a document not taken.
    bool Esegui(AscoltatoreXml* ascoltatore) {
        a_ = ascoltatore;
        i_ = 0;
        profondita_ = 0;
        radiceChiusa_ = false;
        aperti_.clear();
        if (Segue("<?xml") && !Dichiarazione()) return false;
        while (i_ < d_.size()) {
            if (d_[i_] != '<') {
                if (!Testo(profondita_)) return false;
                continue;
            }
            ChiudiTesto(profondita_);
            if (i_ + 1 >= d_.size()) return false;
            if (!(d_[i_ + 1] == '/' ? TagDiChiusura() : TagDiApertura())) return false;
        }
        // What follows the root is whitespace (Testo).
        testo_.clear();
        return radiceChiusa_;
    }

private:
    // "</name>" at i_, of the element open last: its name compared where it lies, and only
    // whitespace and ">" after it (so no longer name either).
    bool TagDiChiusura() {
        i_ += 2;
        if (aperti_.empty()) return false;
        const std::string_view atteso = aperti_.back();
        if (d_.substr(i_, atteso.size()) != atteso) return false;
        i_ += atteso.size();
        SaltaSpazi();
        if (!Prendi('>')) return false;
        aperti_.pop_back();
        Chiuso();
        return true;
    }
    // "<name attributes>" or "<name attributes/>" at i_.
    bool TagDiApertura() {
        ++i_;
        if (radiceChiusa_ || ++profondita_ > ProfonditaMassimaXml) return false;
        const std::string_view nome = Nome();
        if (nome.empty()) return false;
        if (!Attributi()) return false;
        const bool vuoto = Prendi('/');
        if (!Prendi('>')) return false;
        if (a_) a_->Apertura(std::string(nome), std::move(attributi_));
        if (vuoto) Chiuso();
        else aperti_.push_back(nome);
        return true;
    }
    void Chiuso() {
        --profondita_;
        if (a_) a_->Chiusura();
        radiceChiusa_ = profondita_ == 0;
    }

    // The bytes that stand for themselves in a text: printable ASCII but "<", "&" and "]" (which
    // may close a section), and the tab and the line feed. A value takes the blanks apart.
    static constexpr std::array<bool, 256> kSemplici = [] {
        std::array<bool, 256> t{};
        for (int c = 0x20; c < 0x7F; ++c) t[static_cast<size_t>(c)] = c != '<' && c != '&' && c != ']';
        t['\t'] = t['\n'] = true;
        return t;
    }();
    static bool Semplice(char c) { return kSemplici[static_cast<unsigned char>(c)]; }
    static bool Spazio(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // The bytes a name may begin with (ASCII letters and "_"), and those it may go on with (digits,
    // "." and "-" too).
    static constexpr std::array<bool, 256> kIniziali = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        return t;
    }();
    static constexpr std::array<bool, 256> kDelNome = [] {
        std::array<bool, 256> t = kIniziali;
        for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = true;
        t['.'] = t['-'] = true;
        return t;
    }();
    static bool Iniziale(char c) { return kIniziali[static_cast<unsigned char>(c)]; }
    static bool DelNome(char c) { return kDelNome[static_cast<unsigned char>(c)]; }
    bool Segue(std::string_view t) const { return d_.substr(i_, t.size()) == t; }
    bool Prendi(char c) {
        if (i_ >= d_.size() || d_[i_] != c) return false;
        ++i_;
        return true;
    }
    void SaltaSpazi() {
        while (i_ < d_.size() && Spazio(d_[i_])) ++i_;
    }
    // A name of ASCII letters, digits, ".", "-" and "_", not beginning with "xml" in any case;
    // empty when there is none such.
    std::string_view Nome() {
        const size_t inizio = i_;
        if (i_ >= d_.size() || !Iniziale(d_[i_])) return {};
        while (i_ < d_.size() && DelNome(d_[i_])) ++i_;
        const std::string_view n = d_.substr(inizio, i_ - inizio);
        if (n.size() >= 3 && (n[0] | 0x20) == 'x' && (n[1] | 0x20) == 'm' && (n[2] | 0x20) == 'l') return {};
        return n;
    }
    // <?xml version="1.0" [encoding="UTF-8"] [standalone="yes"|"no"] ?>
    bool Dichiarazione() {
        i_ += 5;
        auto voce = [&](std::string_view nome, std::initializer_list<std::string_view> valori) {
            const size_t prima = i_;
            SaltaSpazi();
            if (i_ == prima || !Segue(nome)) {
                i_ = prima;
                return false;
            }
            i_ += nome.size();
            SaltaSpazi();
            if (!Prendi('=')) return false;
            SaltaSpazi();
            if (i_ >= d_.size() || (d_[i_] != '"' && d_[i_] != '\'')) return false;
            const char virgolette = d_[i_++];
            const size_t fine = d_.find(virgolette, i_);
            if (fine == std::string_view::npos) return false;
            const std::string_view v = d_.substr(i_, fine - i_);
            i_ = fine + 1;
            for (std::string_view x : valori)
                if (v == x) return true;
            return false;
        };
        if (!voce("version", {"1.0"})) return false;
        const size_t dopoVersione = i_;
        if (!voce("encoding", {"UTF-8", "utf-8"})) {
            if (i_ != dopoVersione) return false;
        }
        const size_t dopoCodifica = i_;
        if (!voce("standalone", {"yes", "no"})) {
            if (i_ != dopoCodifica) return false;
        }
        SaltaSpazi();
        if (!Segue("?>")) return false;
        i_ += 2;
        return true;
    }
    // One character of a text or value at i_, appended to `out` as the stream reader gives it:
    // an entity replaced, a line end ("\r\n" or "\r") made "\n". False for what is not taken.
    bool Carattere(std::string& out) {
        const char c = d_[i_];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x7F || (u < 0x20 && c != '\t' && c != '\n' && c != '\r')) return false;
        if (c == '\r') {
            ++i_;
            if (i_ < d_.size() && d_[i_] == '\n') ++i_;
            out += '\n';
            return true;
        }
        if (c != '&') {
            out += c;
            ++i_;
            return true;
        }
        return Entita(out);
    }
    // An entity at i_ ("&...;"): one of the five predefined ones, or a character reference to
    // printable ASCII.
    bool Entita(std::string& out) {
        const size_t fine = d_.find(';', i_);
        if (fine == std::string_view::npos || fine - i_ > 8) return false;
        const std::string_view e = d_.substr(i_ + 1, fine - i_ - 1);
        i_ = fine + 1;
        if (e == "lt") out += '<';
        else if (e == "gt") out += '>';
        else if (e == "amp") out += '&';
        else if (e == "apos") out += '\'';
        else if (e == "quot") out += '"';
        else if (e.size() >= 2 && e[0] == '#') {
            const bool esadecimale = e[1] == 'x';
            const std::string_view cifre = e.substr(esadecimale ? 2 : 1);
            if (cifre.empty()) return false;
            unsigned valore = 0;
            for (char x : cifre) {
                unsigned v;
                if (x >= '0' && x <= '9') v = static_cast<unsigned>(x - '0');
                else if (esadecimale && x >= 'a' && x <= 'f') v = static_cast<unsigned>(x - 'a' + 10);
                else if (esadecimale && x >= 'A' && x <= 'F') v = static_cast<unsigned>(x - 'A' + 10);
                else return false;
                valore = valore * (esadecimale ? 16 : 10) + v;
            }
            if (valore < 0x20 || valore >= 0x7F) return false;
            out += static_cast<char>(valore);
        } else {
            return false;
        }
        return true;
    }
    // The text up to the next tag, joined to what was met since the last one.
    bool Testo(int profondita) {
        while (i_ < d_.size() && d_[i_] != '<') {
            // A run of bytes that stand for themselves, at once.
            size_t j = i_;
            while (j < d_.size() && Semplice(d_[j])) ++j;
            if (j > i_) {
                testo_.append(d_.data() + i_, j - i_);
                i_ = j;
                if (testo_.size() > ValoreMassimoXml) return false;
                continue;
            }
            if (d_[i_] == ']' && Segue("]]>")) return false;
            if (d_[i_] == '&' && profondita == 0) return false;
            if (!Carattere(testo_)) return false;
            if (testo_.size() > ValoreMassimoXml) return false;
        }
        // Outside the root only whitespace is read.
        return profondita > 0 || testo_.find_first_not_of(" \t\r\n") == std::string::npos;
    }
    void ChiudiTesto(int profondita) {
        if (testo_.empty()) return;
        if (a_ && profondita > 0 && testo_.find_first_not_of(" \t\r\n") != std::string::npos) a_->Testo(testo_);
        testo_.clear();
    }
    // The attributes of a start tag, up to its ">" or "/>", each after whitespace.
    bool Attributi() {
        attributi_.clear();
        for (;;) {
            const size_t prima = i_;
            SaltaSpazi();
            if (i_ >= d_.size()) return false;
            if (d_[i_] == '>' || d_[i_] == '/') return true;
            if (i_ == prima) return false;
            const std::string_view nome = Nome();
            if (nome.empty()) return false;
            SaltaSpazi();
            if (!Prendi('=')) return false;
            SaltaSpazi();
            std::string valore;
            if (!ValoreAttributo(valore)) return false;
            for (const auto& [n, v] : attributi_)
                if (n == nome) return false;
            attributi_.emplace_back(std::string(nome), std::move(valore));
        }
    }
    // A quoted attribute value at i_, its quotes taken.
    bool ValoreAttributo(std::string& valore) {
        if (i_ >= d_.size() || (d_[i_] != '"' && d_[i_] != '\'')) return false;
        const char virgolette = d_[i_++];
        while (i_ < d_.size() && d_[i_] != virgolette) {
            size_t j = i_;
            while (j < d_.size() && d_[j] != virgolette && d_[j] != '\t' && d_[j] != '\n' && (Semplice(d_[j]) || d_[j] == ']'))
                ++j;
            if (j > i_) {
                valore.append(d_.data() + i_, j - i_);
                i_ = j;
                if (valore.size() > ValoreMassimoXml) return false;
                continue;
            }
            if (d_[i_] == '<') return false;
            const bool entita = d_[i_] == '&';
            if (!Carattere(valore)) return false;
            // A line end or a tab written as such is a blank in a value.
            if (!entita && (valore.back() == '\n' || valore.back() == '\t')) valore.back() = ' ';
            if (valore.size() > ValoreMassimoXml) return false;
        }
        return Prendi(virgolette);
    }

    std::string_view d_;
    size_t i_ = 0;
    AscoltatoreXml* a_ = nullptr;
    int profondita_ = 0;
    bool radiceChiusa_ = false;
    std::vector<std::string_view> aperti_;  // the names of the elements open, innermost last
    std::string testo_;
    AttributiXml attributi_;
};

// The events for a listener, names, values and texts in CP1252.
class Eventi {
public:
    explicit Eventi(AscoltatoreXml& a) : a_(a) {}

    void Apertura(QStringView nome, const QXmlStreamAttributes& attributi) {
        AttributiXml a;
        a.reserve(static_cast<size_t>(attributi.size()));
        for (const auto& x : attributi) a.emplace_back(Cp1252(x.qualifiedName()), Cp1252(x.value()));
        a_.Apertura(Cp1252(nome), std::move(a));
    }
    void Chiusura() { a_.Chiusura(); }
    size_t AggiungiTesto(QStringView t) {
        testo_ += t;
        return static_cast<size_t>(testo_.size());
    }
    // The text met since the last tag is an event unless it is whitespace only or outside the
    // root element.
    void ChiudiTesto(int profondita) {
        if (testo_.isEmpty()) return;
        std::string t = Cp1252(testo_);
        RicordaSePerso(t, testo_);
        // Emptied keeping its room, for the next text.
        testo_.resize(0);
        if (SoloSpazi(t) || profondita == 0) return;
        a_.Testo(std::move(t));
    }

private:
    AscoltatoreXml& a_;
    QString testo_;
};

// Only what ContaXml counts. The names compared are ASCII, and a name or a text holding any other
// character is no ASCII name and no whitespace in CP1252 either (such a character becomes a byte
// of 0x80 or above, or "?"): the counts are those of the events, without converting anything.
class Conta {
public:
    void Apertura(QStringView nome, const QXmlStreamAttributes& attributi) {
        ++c.nodi;
        ++c.elementi;
        bool dichiarazione = nome == QLatin1StringView(kDichiarazioneTessera);
        for (qsizetype i = 0; !dichiarazione && i < attributi.size(); ++i)
            dichiarazione = attributi[i].qualifiedName() == QLatin1StringView(kIdentificativo);
        if (dichiarazione) ++c.dichiarazioni;
    }
    void Chiusura() {}
    size_t AggiungiTesto(QStringView t) {
        lunghezza_ += static_cast<size_t>(t.size());
        for (qsizetype i = 0; !pieno_ && i < t.size(); ++i) {
            const char16_t ch = t[i].unicode();
            pieno_ = ch != u' ' && ch != u'\t' && ch != u'\r' && ch != u'\n';
        }
        return lunghezza_;
    }
    void ChiudiTesto(int profondita) {
        if (lunghezza_ == 0) return;
        if (pieno_ && profondita != 0) ++c.nodi;
        lunghezza_ = 0;
        pieno_ = false;
    }

    ConteggioXml c;

private:
    size_t lunghezza_ = 0;
    bool pieno_ = false;  // not whitespace only
};

// The whole tree of a document.
class Albero : public AscoltatoreXml {
public:
    Albero() : documento_(std::make_unique<NodoXml>()), corrente_(documento_.get()) {}

    void Apertura(std::string nome, AttributiXml attributi) override {
        auto n = std::make_unique<NodoXml>();
        n->genere = NodoXml::Genere::Elemento;
        n->nome = std::move(nome);
        n->attributi = std::move(attributi);
        n->padre = corrente_;
        NodoXml* p = n.get();
        corrente_->figli.push_back(std::move(n));
        corrente_ = p;
    }
    void Testo(std::string testo) override {
        auto n = std::make_unique<NodoXml>();
        n->genere = NodoXml::Genere::Testo;
        n->testo = std::move(testo);
        n->padre = corrente_;
        corrente_->figli.push_back(std::move(n));
    }
    void Chiusura() override { corrente_ = corrente_->padre ? corrente_->padre : corrente_; }

    std::unique_ptr<NodoXml> Documento() { return std::move(documento_); }

private:
    std::unique_ptr<NodoXml> documento_;
    NodoXml* corrente_;
};

}  // namespace

// The events of a counting reading, counted as Conta counts them and kept while they fit.
class RegistrazioneXml : public AscoltatoreXml {
public:
    explicit RegistrazioneXml(EventiXml& e) : e_(e) {}

    void Apertura(std::string nome, AttributiXml attributi) override {
        ++c.nodi;
        ++c.elementi;
        if (ElementoDichiarazioneXml(nome, attributi)) ++c.dichiarazioni;
        if (!Spazio(nome.size() + [&] {
                size_t n = 0;
                for (const auto& [k, v] : attributi) n += sizeof(k) + k.size() + sizeof(v) + v.size();
                return n;
            }()))
            return;
        e_.Aggiungi(EventiXml::Evento::Genere::Apertura, std::move(nome), std::move(attributi));
    }
    void Testo(std::string testo) override {
        ++c.nodi;
        if (!Spazio(testo.size())) return;
        e_.Aggiungi(EventiXml::Evento::Genere::Testo, std::move(testo));
    }
    void Chiusura() override {
        if (Spazio(0)) e_.Aggiungi();
    }
    // Whether the events are still kept.
    bool Tenuti() const { return tenuti_; }

    ConteggioXml c;

private:
    // Room for one more event of `n` bytes besides itself; without, nothing more is kept.
    bool Spazio(size_t n) {
        if (!tenuti_) return false;
        memoria_ += sizeof(EventiXml::Evento) + n;
        if (memoria_ <= MemoriaEventiXml) return true;
        tenuti_ = false;
        e_.Lascia();
        return false;
    }

    EventiXml& e_;
    size_t memoria_ = 0;
    bool tenuti_ = true;
};

void EventiXml::Ripeti(AscoltatoreXml& ascoltatore) {
    completi_ = false;
    for (auto& blocco : blocchi_)
        for (auto& e : blocco) {
            switch (e.genere) {
                case Evento::Genere::Apertura: ascoltatore.Apertura(std::move(e.testo), std::move(e.attributi)); break;
                case Evento::Genere::Testo: ascoltatore.Testo(std::move(e.testo)); break;
                case Evento::Genere::Chiusura: ascoltatore.Chiusura(); break;
            }
        }
    Lascia();
}

const std::string* TestoNonRappresentabile(const std::string& cp1252) {
    const auto& t = TestiPersi().testi;
    const auto it = t.find(cp1252);
    return it == t.end() ? nullptr : &it->second;
}

void DimenticaTestiNonRappresentabili() {
    TestiPersi().testi.clear();
    TestiPersi().ordine.clear();
}

namespace {

// The bytes of a file read whole, in pages of their own given back to the system when done with:
// a block of the heap this large, once freed, would have the allocator keep later large blocks in
// the heap, and a large file read after as it comes would hold more memory than it does.
class FileIntero {
public:
    // Letto() false when the file cannot be read whole (nor one of no size, which may be no
    // regular file: read as it comes).
    explicit FileIntero(QFile& f) {
        const qint64 n = f.size();
        if (n <= 0) return;
        void* p = mmap(nullptr, static_cast<size_t>(n), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return;
        dati_ = static_cast<char*>(p);
        spazio_ = static_cast<size_t>(n);
        qint64 letti = 0;
        while (letti < n) {
            const qint64 r = f.read(dati_ + letti, n - letti);
            if (r <= 0) break;
            letti += r;
        }
        // A file that changed size while read is read again as it comes.
        letto_ = letti == n && f.atEnd();
        lunghezza_ = static_cast<size_t>(letti);
    }
    ~FileIntero() {
        if (dati_) munmap(dati_, spazio_);
    }
    FileIntero(const FileIntero&) = delete;
    FileIntero& operator=(const FileIntero&) = delete;

    bool Letto() const { return letto_; }
    std::string_view Vista() const { return {dati_ ? dati_ : "", lunghezza_}; }
    // The stream reader over the same bytes.
    bool LeggiInFlusso(AscoltatoreXml& ascoltatore) const {
        const QByteArray byte = QByteArray::fromRawData(dati_ ? dati_ : "", static_cast<qsizetype>(lunghezza_));
        QBuffer b;
        b.setData(byte);
        b.open(QIODevice::ReadOnly);
        Eventi e(ascoltatore);
        return Lettura<Eventi>(b, e).Esegui();
    }

private:
    char* dati_ = nullptr;
    size_t spazio_ = 0;
    size_t lunghezza_ = 0;
    bool letto_ = false;
};

}  // namespace

bool LeggiXml(const std::filesystem::path& file, AscoltatoreXml& ascoltatore) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A file of the size whose events are kept is read whole, and taken by the plain reading when
    // it can; the stream reader reads the same bytes otherwise. A larger one is read as it comes.
    if (f.size() <= static_cast<qint64>(MemoriaEventiXml)) {
        const FileIntero tutto(f);
        if (tutto.Letto()) {
            // The plain reading gives no event of a document it does not take.
            if (LetturaSempliceXml(tutto.Vista(), &ascoltatore)) return true;
            return tutto.LeggiInFlusso(ascoltatore);
        }
        f.seek(0);
    }
    Eventi e(ascoltatore);
    return Lettura<Eventi>(f, e).Esegui();
}

bool LetturaSempliceXml(std::string_view documento, AscoltatoreXml* ascoltatore) {
    if (!LetturaSemplice(documento).Esegui(nullptr)) return false;
    return !ascoltatore || LetturaSemplice(documento).Esegui(ascoltatore);
}

bool LeggiXmlInFlusso(const std::filesystem::path& file, AscoltatoreXml& ascoltatore) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return false;
    Eventi e(ascoltatore);
    return Lettura<Eventi>(f, e).Esegui();
}

std::optional<ConteggioXml> ContaXml(const std::filesystem::path& file, EventiXml* eventi) {
    if (eventi) {
        eventi->completi_ = false;
        eventi->Lascia();
    }
    // A file larger than the room of the events is only counted: its events would not be kept.
    std::error_code ec;
    const auto dimensione = std::filesystem::file_size(file, ec);
    if (eventi && !ec && dimensione <= MemoriaEventiXml) {
        QFile f(QString::fromStdString(file.string()));
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        const FileIntero tutto(f);
        // The plain reading keeps the events as it goes, in one pass: what it kept of a document it
        // does not take is let go, and the stream reader reads the document from its start.
        if (tutto.Letto()) {
            RegistrazioneXml r(*eventi);
            if (LetturaSemplice(tutto.Vista()).Esegui(&r)) {
                eventi->completi_ = r.Tenuti();
                return r.c;
            }
        }
        eventi->Lascia();
        RegistrazioneXml r(*eventi);
        f.seek(0);
        Eventi e(r);
        if (!(tutto.Letto() ? tutto.LeggiInFlusso(r) : Lettura<Eventi>(f, e).Esegui())) {
            eventi->Lascia();
            return std::nullopt;
        }
        eventi->completi_ = r.Tenuti();
        return r.c;
    }
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    Conta c;
    if (!Lettura<Conta>(f, c).Esegui()) return std::nullopt;
    return c.c;
}

bool ElementoDichiarazioneXml(std::string_view nome, const AttributiXml& attributi) {
    if (nome == kDichiarazioneTessera) return true;
    for (const auto& [n, v] : attributi)
        if (n == kIdentificativo) return true;
    return false;
}

bool NodoXml::HaAttributo(std::string_view nomeCompleto) const {
    for (const auto& [n, v] : attributi)
        if (n == nomeCompleto) return true;
    return false;
}

std::string NodoXml::Attributo(std::string_view nomeCompleto) const {
    for (const auto& [n, v] : attributi)
        if (n == nomeCompleto) return v;
    return "";
}

std::string NodoXml::Testo() const {
    std::string t;
    TestoDi(*this, t);
    const size_t a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
}

long NodoXml::ContaNodi() const {
    long n = 0;
    for (const auto& f : figli) n += 1 + f->ContaNodi();
    return n;
}

const NodoXml* NodoXml::Radice() const {
    for (auto it = figli.rbegin(); it != figli.rend(); ++it)
        if ((*it)->Elemento()) return it->get();
    return nullptr;
}

std::unique_ptr<NodoXml> CaricaDocumentoXml(const std::filesystem::path& file) {
    Albero a;
    if (!LeggiXml(file, a)) return nullptr;
    return a.Documento();
}

}  // namespace importazione
