#include "import/fornitura.h"

#include <fstream>

#include "import/xml_documento.h"
#include "telem/kelredgesttelem.h"

namespace importazione {

namespace {

struct VoceProcedura {
    const char* fornitura;  // the first three characters of the supply kind
    const char* procedura;
};
constexpr VoceProcedura kProcedure[] = {
    {.fornitura = "730", .procedura = "730"}, {.fornitura = "RPF", .procedura = "740"},
    {.fornitura = "RSP", .procedura = "750"}, {.fornitura = "RSC", .procedura = "760"},
    {.fornitura = "RNC", .procedura = "76B"}, {.fornitura = "CNM", .procedura = "760C"},
    {.fornitura = "770", .procedura = "770"}, {.fornitura = "77S", .procedura = "770S"},
    {.fornitura = "IVA", .procedura = "IVA"}, {.fornitura = "CPF", .procedura = "CPF"},
    {.fornitura = "IRI", .procedura = "IRI"}, {.fornitura = "TSS", .procedura = "TSS"},
};

// IRAP by the return it goes with: the character after "-".
struct VoceIrap {
    char tipo;
    const char* procedura;
};
constexpr VoceIrap kIrap[] = {{'1', "750I"}, {'2', "760I"}, {'3', "760BI"}};

// Columns of the telematic records, from 0.
constexpr size_t InizioFornitura = 15;  // columns 16-20 of the header
constexpr size_t LarghezzaFornitura = 5;
constexpr size_t TipoIrap = 241;  // column 242 of the "B" record

bool ConFornitura(const std::string& k) { return k.empty() || k.rfind("IRA", 0) == 0; }

// The walk of a document for its supply code, as its events come: each level of elements walked
// looks at its children in order, stops at the first supply code found (IRAP's goes on to the
// return it goes with, after a "-"), and walks down into the children the rules name. The texts
// of the element whose text is taken are gathered while it is open.
class CamminoFornitura : public AscoltatoreXml {
public:
    CamminoFornitura(std::string& k, std::string_view procedura) : k_(k), procedura_(procedura) {}

    void Apertura(std::string nome, AttributiXml attributi) override {
        Livello& l = livelli_.back();
        bool percorso = false;
        if (!finito_ && raccolta_ == Raccolta::Nessuna && l.percorso && !l.fermato) percorso = Figlio(nome, attributi, l);
        livelli_.push_back({percorso});
        if (raccolta_ != Raccolta::Nessuna && livelloRaccolta_ == 0) livelloRaccolta_ = livelli_.size() - 1;
    }
    void Testo(std::string testo) override {
        if (raccolta_ != Raccolta::Nessuna) testi_ += testo;
    }
    void Chiusura() override {
        if (raccolta_ != Raccolta::Nessuna && livelloRaccolta_ == livelli_.size() - 1) {
            const std::string t = Rifila(testi_);
            if (raccolta_ == Raccolta::Codice) k_ = t;
            else k_ += "-" + t;
            raccolta_ = Raccolta::Nessuna;
            livelloRaccolta_ = 0;
            testi_.clear();
        }
        livelli_.pop_back();
    }

private:
    struct Livello {
        bool percorso;         // its children are looked at
        bool fermato = false;  // the look at its children ended
    };
    enum class Raccolta { Nessuna, Codice, Dichiarazione };

    // The rules for a child of a level walked; whether its own children are walked.
    bool Figlio(const std::string& nome, const AttributiXml& attributi, Livello& l) {
        if (procedura_ == "TSS" && nome == "precompilata") {
            k_ = "TSS";
            l.fermato = true;
            return false;
        }
        if (!ConFornitura(k_)) {
            l.fermato = true;
            return false;
        }
        if (k_.find('-') != std::string::npos) {
            finito_ = true;
            return false;
        }
        if (nome == "CodiceFornitura") {
            raccolta_ = Raccolta::Codice;
            return false;
        }
        if (nome == "Contenuto") {
            for (const auto& [n, v] : attributi)
                if (n == "CodiceFornitura") k_ = v;
            return k_.rfind("IRA", 0) == 0;
        }
        if (nome == "DichiarazioneRedditi") {
            raccolta_ = Raccolta::Dichiarazione;
            return false;
        }
        // Any other element is walked; one without children gives nothing.
        return true;
    }

    static std::string Rifila(const std::string& t) {
        const size_t a = t.find_first_not_of(" \t\r\n");
        if (a == std::string::npos) return "";
        return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
    }

    std::string& k_;
    std::string_view procedura_;
    std::vector<Livello> livelli_{{true}};  // the document's level is walked
    bool finito_ = false;
    Raccolta raccolta_ = Raccolta::Nessuna;
    size_t livelloRaccolta_ = 0;  // the level of the element whose texts are gathered
    std::string testi_;
};

}  // namespace

std::string ProceduraDaFornitura(std::string_view k) {
    const std::string_view tre = k.substr(0, 3);
    if (tre == "IRA") {
        for (const auto& v : kIrap)
            if (k.size() > 6 && k[6] == v.tipo) return v.procedura;
        return "";
    }
    if (tre == "F24") {
        const std::string_view tipo = k.size() >= 5 ? k.substr(3, 2) : std::string_view();
        return tipo == "EP" || tipo == "A0" ? "DEL" : "";
    }
    for (const auto& v : kProcedure)
        if (tre == v.fornitura) return v.procedura;
    return "";
}

std::optional<std::string> FornituraTelematica(const std::filesystem::path& file) {
    if (!gesttelem::FileBenFormato(file)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string testata(gesttelem::LunghezzaRecord, ' ');
    if (!in.read(testata.data(), gesttelem::LunghezzaRecord)) return std::nullopt;
    std::string k = testata.substr(InizioFornitura, LarghezzaFornitura);
    if (k.rfind("IRA", 0) == 0) {
        std::string seconda(gesttelem::LunghezzaRecord, ' ');
        if (!in.read(seconda.data(), gesttelem::LunghezzaRecord)) return std::nullopt;
        k += "-" + seconda.substr(TipoIrap, 1);
    }
    return k;
}

std::string FornituraXml(const std::filesystem::path& file, std::string_view procedura) {
    // One reading: the walk as the events come, the whole file read for its soundness (a file
    // refused anywhere gives no supply code).
    std::string k;
    CamminoFornitura cammino(k, procedura);
    if (!LeggiXml(file, cammino)) return "";
    return k;
}

}  // namespace importazione
