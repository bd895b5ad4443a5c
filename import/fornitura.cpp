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

// One level of the walk; False ends the whole walk.
bool Cammina(const NodoXml& n, std::string& k, std::string_view procedura) {
    for (const auto& figlio : n.figli) {
        const NodoXml& c = *figlio;
        if (procedura == "TSS" && c.nome == "precompilata") {
            k = "TSS";
            return true;
        }
        if (!ConFornitura(k)) return true;
        if (k.find('-') != std::string::npos) return false;
        if (c.nome == "CodiceFornitura") {
            k = c.Testo();
        } else if (c.nome == "Contenuto") {
            if (c.HaAttributo("CodiceFornitura")) k = c.Attributo("CodiceFornitura");
            if (k.rfind("IRA", 0) == 0 && !c.figli.empty() && !Cammina(c, k, procedura)) return false;
        } else if (c.nome == "DichiarazioneRedditi") {
            k += "-" + c.Testo();
        } else if (!c.figli.empty()) {
            if (!Cammina(c, k, procedura)) return false;
        }
    }
    return true;
}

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
    auto documento = CaricaDocumentoXml(file);
    std::string k;
    if (documento) Cammina(*documento, k, procedura);
    return k;
}

}  // namespace importazione
