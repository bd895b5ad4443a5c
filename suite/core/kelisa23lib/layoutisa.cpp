/*
 * Finds the layout file for a year and a code, and gives access to the fields and panels of the
 * layout in memory. Load checks the code, resolves the folder and file name without regard to
 * case, and hands the path to CaricaFile. Fields and panels are then reached by one-based position
 * or by name, again ignoring case, and a failed Item lookup or a duplicate Add throws Errore. The
 * collections own their elements, and lookups hand out references or plain pointers into them.
 */
#include "kelisa23lib/layoutisa.h"

#include <algorithm>
#include <cctype>

#include "base/errore.h"
#include "ret/childapp.h"

namespace fs = std::filesystem;

namespace {

// The size test must come first, since std::equal gets no end for b. The unsigned char parameters
// keep toupper away from negative values.
bool Uguali(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

}  // namespace

namespace kelisa {

// The exact name wins; otherwise the folder is scanned. If nothing matches, the exact path is
// returned, so the caller must still expect a missing file.
fs::path VoceSenzaMaiuscole(const fs::path& cartella, std::string_view nome) {
    std::error_code ec;
    fs::path diretto = cartella / std::string(nome);
    if (fs::exists(diretto, ec)) return diretto;
    std::string trovato;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        // Directory order is unspecified, so among several matches the lowest name is taken:
        // "Wstu" before "wstu".
        if (Uguali(n, nome) && (trovato.empty() || n < trovato)) trovato = n;
    }
    return trovato.empty() ? diretto : cartella / trovato;
}

}  // namespace kelisa

// ---- fields ---------------------------------------------------------------------------------

CampoIsa& CampiIsa::Item(int indice) {
    // Positions run from 1 to Count(); 0 is refused.
    if (indice < 1 || indice > Count())
        throw Errore(9, "Indice non compreso nell'intervallo: campo " + std::to_string(indice));
    return *campi_[static_cast<size_t>(indice - 1)];
}

CampoIsa* CampiIsa::Trova(std::string_view macro) const {
    for (const auto& c : campi_)
        if (Uguali(c->Macro, macro)) return c.get();
    return nullptr;
}

CampoIsa& CampiIsa::Item(std::string_view macro) {
    if (CampoIsa* c = Trova(macro)) return *c;
    throw Errore(5, "Campo del layout inesistente: " + std::string(macro));
}

CampoIsa& CampiIsa::Add(CampoIsa campo) {
    if (Trova(campo.Macro)) throw Errore(457, "Campo del layout già presente: " + campo.Macro);
    // Each field has its own heap block, so references already handed out survive growth of the
    // vector.
    campi_.push_back(std::make_unique<CampoIsa>(std::move(campo)));
    return *campi_.back();
}

// ---- panels ---------------------------------------------------------------------------------

PannelloIsa& PannelliIsa::Item(int indice) {
    if (indice < 1 || indice > Count())
        throw Errore(9, "Indice non compreso nell'intervallo: pannello " + std::to_string(indice));
    return *pannelli_[static_cast<size_t>(indice - 1)];
}

PannelloIsa* PannelliIsa::Trova(std::string_view codice) const {
    for (const auto& p : pannelli_)
        if (Uguali(p->Codice, codice)) return p.get();
    return nullptr;
}

PannelloIsa& PannelliIsa::Item(std::string_view codice) {
    if (PannelloIsa* p = Trova(codice)) return *p;
    throw Errore(5, "Pannello del layout inesistente: " + std::string(codice));
}

PannelloIsa& PannelliIsa::Add(std::unique_ptr<PannelloIsa> p) {
    // p is dereferenced here, so it must not be null.
    if (Trova(p->Codice)) throw Errore(457, "Pannello del layout già presente: " + p->Codice);
    pannelli_.push_back(std::move(p));
    return *pannelli_.back();
}

// ---- layout ---------------------------------------------------------------------------------

void LayoutIsa::Svuota() {
    // The year, the quadroImpresa_ value and the error text are not reset.
    tipoReddito_ = 0;
    codiceIsa_.clear();
    versione_ = 0;
    rigaTR_.clear();
    pannelli_.Clear();
    regole_.clear();
}

fs::path LayoutIsa::CartellaLayout(int anno) {
    fs::path programma = ChildApp().PathProgramma();
    // The joined empty name leaves a trailing separator on the path.
    fs::path wstu = kelisa::VoceSenzaMaiuscole(programma, "WSTU");
    return kelisa::VoceSenzaMaiuscole(wstu, std::to_string(anno)) / "";
}

bool LayoutIsa::Load(int anno, std::string_view codiceIsa, std::string_view, int quadroImpresa, int, int) {
    // These two are stored before any check, so they change even when the load fails.
    anno_ = anno;
    quadroImpresa_ = quadroImpresa;
    std::string codice(codiceIsa);
    while (!codice.empty() && codice.back() == ' ') codice.pop_back();
    // A code is a file name of the layout folder: nothing that could leave it.
    const bool valido = !codice.empty() && std::all_of(codice.begin(), codice.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    if (!valido) {
        // A refused code also discards the previous layout, so old panels cannot pass for the
        // requested ones.
        Svuota();
        errore_ = "Codice ISA non valido: \"" + codice + "\"";
        return false;
    }
    fs::path file = kelisa::VoceSenzaMaiuscole(CartellaLayout(anno), codice + ".lst");
    std::string e;
    if (!CaricaFile(file, &e)) return false;
    return true;
}

std::vector<PannelloIsa*> LayoutIsa::operator()(std::string_view gruppo) const {
    // The panels stay owned by the layout, so these pointers must not be kept past the next
    // Svuota.
    std::vector<PannelloIsa*> v;
    for (const auto& p : pannelli_)
        if (Uguali(p->Gruppo, gruppo)) v.push_back(p.get());
    return v;
}
