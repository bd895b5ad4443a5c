#pragma once
#include <filesystem>

#include "base/resolver.h"

namespace suite {

// Puts a data root (and simulation level 0) in place for the length of a scope, and the previous
// ones back at its end: for the routines that lay tables or records into a root they are given.
class RadiceTemporanea {
public:
    explicit RadiceTemporanea(const std::filesystem::path& radice)
        : radice_(RadiceDati()), livello_(LivelloSimulazione()) {
        ImpostaRadiceDati(radice);
        ImpostaLivelloSimulazione(0);
    }
    ~RadiceTemporanea() {
        ImpostaRadiceDati(radice_);
        ImpostaLivelloSimulazione(livello_);
    }
    RadiceTemporanea(const RadiceTemporanea&) = delete;
    RadiceTemporanea& operator=(const RadiceTemporanea&) = delete;

private:
    std::filesystem::path radice_;
    int livello_;
};

}  // namespace suite
