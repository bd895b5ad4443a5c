#pragma once
#include <filesystem>

#include "base/resolver.h"

// Puts a data root (at simulation level 0) in place for the life of the object and restores the
// root and the level it found: the laying of a data root's tables and demo records.
namespace suite {

class RadiceDatiTemporanea {
public:
    explicit RadiceDatiTemporanea(const std::filesystem::path& radice)
        : radice_(RadiceDati()), livello_(LivelloSimulazione()) {
        ImpostaRadiceDati(radice);
        ImpostaLivelloSimulazione(0);
    }
    ~RadiceDatiTemporanea() {
        ImpostaRadiceDati(radice_);
        ImpostaLivelloSimulazione(livello_);
    }
    RadiceDatiTemporanea(const RadiceDatiTemporanea&) = delete;
    RadiceDatiTemporanea& operator=(const RadiceDatiTemporanea&) = delete;

private:
    std::filesystem::path radice_;
    int livello_;
};

}  // namespace suite
