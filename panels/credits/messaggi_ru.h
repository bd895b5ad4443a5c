#pragma once
// Where the RU checks put their messages. The checks of the compensation grid and the quadro-wide
// cross-checks only add messages, with a level, a text and, for some, the macro name of the field
// the message belongs to; they never clear or show what they were given. The panels hand in an
// adapter over the `Log` of their scroller's info panel (suite/ui/logmessaggi.h), the
// compensation-detail dialog one over its own collector; what a level means belongs to them.
//
// Texts are UTF-8, as every text of the message services.
#include <string>
#include <vector>

class cRaccoltaMessaggiRU {
public:
    virtual ~cRaccoltaMessaggiRU() = default;
    virtual void AddMessaggio(int nLivello, const std::string& sTesto, const std::string& sCampo) = 0;
    // A message without field.
    void AddMessaggio(int nLivello, const std::string& sTesto) { AddMessaggio(nLivello, sTesto, std::string()); }
};

// A collector that keeps the messages in the order they came (tests, and callers that look at the
// messages before passing them on).
class cElencoMessaggiRU : public cRaccoltaMessaggiRU {
public:
    struct Voce {
        int nLivello = 0;
        std::string sTesto;
        std::string sCampo;
    };
    using cRaccoltaMessaggiRU::AddMessaggio;
    void AddMessaggio(int nLivello, const std::string& sTesto, const std::string& sCampo) override {
        voci_.push_back({nLivello, sTesto, sCampo});
    }
    const std::vector<Voce>& Voci() const { return voci_; }
    void Svuota() { voci_.clear(); }

private:
    std::vector<Voce> voci_;
};
