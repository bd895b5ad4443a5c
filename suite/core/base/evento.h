#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// An event of a stand-in component: a list of callbacks raised in the order they were connected.
// Handlers keep the components' parameter names; a by-reference Cancel is a bool&.
template <typename... Args>
class Evento {
public:
    using Gestore = std::function<void(Args...)>;

    // Returns a token for Scollega.
    std::size_t Collega(Gestore g) {
        gestori_.emplace_back(++ultimo_, std::move(g));
        return ultimo_;
    }
    void Scollega(std::size_t token) {
        std::erase_if(gestori_, [token](const auto& p) { return p.first == token; });
    }
    void ScollegaTutti() { gestori_.clear(); }
    bool Vuoto() const { return gestori_.empty(); }

    template <typename... A>
    void operator()(A&&... args) const {
        // A copy, so that a handler may connect or disconnect while the event runs.
        auto copia = gestori_;
        for (auto& [t, g] : copia) g(std::forward<A>(args)...);
    }

private:
    std::vector<std::pair<std::size_t, Gestore>> gestori_;
    std::size_t ultimo_ = 0;
};
