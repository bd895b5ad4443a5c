#include "settings/utilita.h"

#include <filesystem>
#include <mutex>
#include <vector>

#include "settings/impostazioni.h"

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
suite::InvioTasti g_invio;
suite::RegolaAvvio g_regola;
std::string g_pathIstruzioni = "\\Istruzioni";

// The relative parts of a name, "\" and "/" alike; false when the name climbs out ("..").
bool Parti(std::string_view nome, std::vector<std::string>& parti) {
    std::string corrente;
    auto chiudi = [&]() -> bool {
        if (corrente == "..") return false;
        if (!corrente.empty() && corrente != ".") parti.push_back(corrente);
        corrente.clear();
        return true;
    };
    for (char c : nome) {
        if (c == '\0') return false;
        if (c == '/' || c == '\\') {
            if (!chiudi()) return false;
        } else {
            corrente.push_back(c);
        }
    }
    return chiudi() && !parti.empty();
}

std::string Unisci(std::string_view cartella, std::string_view nome) {
    std::vector<std::string> parti;
    if (!Parti(nome, parti)) return "";
    std::string out(cartella);
    for (auto& c : out)
        if (c == '\\') c = '/';
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    for (const auto& p : parti) {
        if (!out.empty() && out.back() != '/') out.push_back('/');
        out += p;
    }
    return out;
}

}  // namespace

Utilita& Utilita::Istanza() {
    static Utilita istanza;
    return istanza;
}

std::string Utilita::LeggiImpostazione(std::string_view sezione, std::string_view chiave,
                                       std::string_view predefinito) const {
    return suite::LeggiImpostazione(suite::RadiceRegistro(), sezione, chiave, predefinito);
}

void Utilita::SalvaImpostazione(std::string_view sezione, std::string_view chiave,
                                std::string_view valore) const {
    suite::SalvaImpostazione(suite::RadiceRegistro(), sezione, chiave, valore);
}

bool Utilita::CancellaImpostazione(std::string_view sezione, std::string_view chiave) const {
    return suite::CancellaImpostazione(suite::RadiceRegistro(), sezione, chiave);
}

std::string Utilita::TroncaAlNull(std::string_view testo) {
    std::string out(testo.substr(0, testo.find('\0')));
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool Utilita::SendKeys(std::string_view tasti, bool attendi) const {
    suite::InvioTasti invio;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        invio = g_invio;
    }
    return invio ? invio(tasti, attendi) : false;
}

bool Utilita::DomandaAvvio(long nModo, bool bVerifica) const {
    suite::RegolaAvvio regola;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        regola = g_regola;
    }
    return regola ? regola(nModo, bVerifica) : false;
}

void Utilita::ImpostaPrefisso(std::string_view prefisso) { prefisso_ = std::string(prefisso); }

std::string Utilita::PathIstruzioni() const {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_pathIstruzioni;
}

std::string Utilita::PercorsoFile(std::string_view nome, std::string_view cartella,
                                  std::string_view predefinito) const {
    std::string primo = Unisci(cartella, nome);
    if (predefinito.empty()) return primo;
    std::error_code ec;
    if (!primo.empty() && fs::exists(primo, ec)) return primo;
    std::string secondo = Unisci(cartella, predefinito);
    if (!secondo.empty() && fs::exists(secondo, ec)) return secondo;
    return primo.empty() ? secondo : primo;
}

namespace suite {

void ImpostaInvioTasti(InvioTasti invio) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_invio = std::move(invio);
}

void ImpostaDomandaAvvio(RegolaAvvio regola) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_regola = std::move(regola);
}

void ImpostaPathIstruzioni(std::string_view cartella) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_pathIstruzioni = std::string(cartella);
}

}  // namespace suite
