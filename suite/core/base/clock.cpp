#include "base/clock.h"

#include <ctime>
#include <mutex>

namespace suite {
namespace {
std::mutex g_mutex;
std::optional<DataOra> g_fisso;
}  // namespace

DataOra Adesso() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_fisso) return *g_fisso;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void FissaOrologio(std::optional<DataOra> istante) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fisso = istante;
}

}  // namespace suite
