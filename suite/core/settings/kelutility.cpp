/*
 * Copies process-wide settings into callers' buffers, and looks up or starts office programs. The
 * variables below hold that state, shared by the C-style calls and the suite functions that
 * install values, and g_mutex is held for each access to them. Texts go out through Copia, which
 * also gives the result code. Whether a program is present comes from a fixed answer when one is
 * set, otherwise from a PATH search made anew on each call.
 */
#include "settings/kelutility.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "settings/impostazioni.h"

namespace {

std::mutex g_mutex;
std::string g_applicazioneAttiva;
long g_idProdotto = 1;
// A kind without an entry is decided by the PATH search, which is not the same as a stored false.
std::map<long, bool> g_presenzaFissata;
suite::AvvioModuloUfficio g_avvio;

// One byte is kept for the NUL: "Redditi" into 4 bytes leaves room for 3, writes "Red" and answers
// 1, while 8 bytes hold it whole and answer 0. The cut counts bytes, so it can fall inside a
// multi-byte UTF-8 character.
long Copia(std::string_view testo, char* buffer, long dimensione) {
    if (!buffer || dimensione < 1) return -1;
    size_t spazio = static_cast<size_t>(dimensione) - 1;
    size_t n = std::min(testo.size(), spazio);
    std::memcpy(buffer, testo.data(), n);
    buffer[n] = '\0';
    return n < testo.size() ? 1 : 0;
}

bool SuPath(const char* programma) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view resto(path);
    while (true) {
        auto sep = resto.find(':');
        std::string_view cartella = resto.substr(0, sep);
        // Empty entries are skipped: ":/usr/bin" searches /usr/bin and not the current folder.
        if (!cartella.empty()) {
            std::filesystem::path p = std::filesystem::path(std::string(cartella)) / programma;
            std::error_code ec;
            // A folder can pass the X_OK test too, hence the regular-file check. With the
            // error_code form an unreadable entry counts as not found instead of throwing.
            if (std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0)
                return true;
        }
        if (sep == std::string_view::npos) return false;
        resto.remove_prefix(sep + 1);
    }
}

}  // namespace

long GetRegistryRoot(char* lpBuffer, long nSize) {
    return Copia(suite::RadiceRegistro(), lpBuffer, nSize);
}

long GetKelActiveApplication(char* lpBuffer, long nSize) {
    std::string app = suite::ApplicazioneAttiva();
    long rc = Copia(app, lpBuffer, nSize);
    // A refused buffer keeps its -1 even when no application is set.
    if (rc == 0 && app.empty()) return 2;
    return rc;
}

long SetKelActiveApplication(const char* lpApplicazione) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_applicazioneAttiva = lpApplicazione ? lpApplicazione : "";
    return 0;
}

long KelIdProduct() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_idProdotto;
}

long WKelCheckPresenzaModuloMicrosoftOffice(long nTipo) {
    if (nTipo < 1 || nTipo > 3) return 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (auto it = g_presenzaFissata.find(nTipo); it != g_presenzaFissata.end())
            return it->second ? 1 : 0;
    }
    if (nTipo == 3) return SuPath("xdg-open") ? 1 : 0;
    return (SuPath("soffice") || SuPath("libreoffice")) ? 1 : 0;
}

long WKelAvviaModuloMicrosoftOffice(long hWnd, long nTipo, long nOpzioni) {
    suite::AvvioModuloUfficio avvio;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The starter is copied here and run after the lock is released, so it may call back into
        // these functions; g_mutex is not recursive and would otherwise deadlock.
        avvio = g_avvio;
    }
    if (!avvio || nTipo < 1 || nTipo > 3) return 0;
    return avvio(hWnd, nTipo, nOpzioni);
}

namespace suite {

std::string ApplicazioneAttiva() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_applicazioneAttiva;
}

void ImpostaIdProdotto(long id) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_idProdotto = id;
}

void ImpostaPresenzaModuloUfficio(long nTipo, std::optional<bool> presente) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (presente)
        g_presenzaFissata[nTipo] = *presente;
    else
        g_presenzaFissata.erase(nTipo);
}

void ImpostaAvvioModuloUfficio(AvvioModuloUfficio avvio) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_avvio = std::move(avvio);
}

}  // namespace suite
