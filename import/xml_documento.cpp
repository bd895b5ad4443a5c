// XML documents read with Qt's stream reader, refusing what the import does not read safely: a
// DTD, entities other than the predefined ones, too deep a nesting, too long a value.
#include "import/xml_documento.h"

#include <QFile>
#include <QXmlStreamReader>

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

bool SoloSpazi(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

void TestoDi(const NodoXml& n, std::string& out) {
    if (n.DiTesto()) out += n.testo;
    for (const auto& f : n.figli) TestoDi(*f, out);
}

// One reading: the depth reached and the text waiting to become an event.
class Lettura {
public:
    Lettura(QIODevice& dispositivo, AscoltatoreXml& a) : x_(&dispositivo), a_(a) {}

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
                ChiudiTesto();
                --profondita_;
                a_.Chiusura();
                return true;
            case QXmlStreamReader::Characters:
                // Counted in characters: each becomes one CP1252 byte.
                testo_ += x_.text();
                return static_cast<size_t>(testo_.size()) <= ValoreMassimoXml;
            default: return true;
        }
    }

    bool Apri() {
        ChiudiTesto();
        if (++profondita_ > ProfonditaMassimaXml) return false;
        AttributiXml attributi;
        for (const auto& a : x_.attributes()) {
            if (static_cast<size_t>(a.value().size()) > ValoreMassimoXml) return false;
            attributi.emplace_back(Cp1252(a.qualifiedName()), Cp1252(a.value()));
        }
        radice_ = true;
        a_.Apertura(Cp1252(x_.name()), std::move(attributi));
        return true;
    }

    // The text met since the last tag is an event unless it is whitespace only or outside the
    // root element.
    void ChiudiTesto() {
        if (testo_.isEmpty()) return;
        std::string t = Cp1252(testo_);
        testo_.clear();
        if (SoloSpazi(t) || profondita_ == 0) return;
        a_.Testo(std::move(t));
    }

    QXmlStreamReader x_;
    AscoltatoreXml& a_;
    QString testo_;
    int profondita_ = 0;
    bool radice_ = false;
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

class Conteggio : public AscoltatoreXml {
public:
    void Apertura(std::string nome, AttributiXml attributi) override {
        ++c.nodi;
        ++c.elementi;
        if (ElementoDichiarazioneXml(nome, attributi)) ++c.dichiarazioni;
    }
    void Testo(std::string) override { ++c.nodi; }
    void Chiusura() override {}

    ConteggioXml c;
};

}  // namespace

bool LeggiXml(const std::filesystem::path& file, AscoltatoreXml& ascoltatore) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return false;
    return Lettura(f, ascoltatore).Esegui();
}

std::optional<ConteggioXml> ContaXml(const std::filesystem::path& file) {
    Conteggio c;
    if (!LeggiXml(file, c)) return std::nullopt;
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
