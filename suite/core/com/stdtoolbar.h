#pragma once
#include <cstdint>

#include "base/evento.h"
#include "com/oggetto.h"

// The standard toolbar button set of a module window: a bit set of the operations the window
// offers, handed by reference to IAppContainer.RefreshToolBar so that the shell copies the bits
// into its own toolbar. A new set has every operation disabled.
//
// Enable and Disable change the given bits (bits outside 32767 are ignored); Test answers True
// when every given bit is enabled (False for 0). Change is raised after every Enable and Disable,
// also one that left the bits as they were: the frame's own set disables everything when the last
// module window closes, and its toolbar, which may show that module's buttons, must follow even
// though its own set was already all disabled.
// The three operations are also reachable by name ("Enable", "Disable", "Test").
class StdToolBar : public Oggetto {
public:
    static constexpr std::int32_t New = 1;
    static constexpr std::int32_t Delete = 2;
    static constexpr std::int32_t Save = 4;
    static constexpr std::int32_t Print = 8;
    static constexpr std::int32_t Preview = 16;
    static constexpr std::int32_t Next = 32;
    static constexpr std::int32_t Previous = 64;
    static constexpr std::int32_t Last = 128;
    static constexpr std::int32_t First = 256;
    static constexpr std::int32_t Help = 512;
    static constexpr std::int32_t CheckFields = 16384;
    static constexpr std::int32_t Tutti = 32767;
    // What a record not yet written may not offer: New, Delete and the moves (483).
    static constexpr std::int32_t NuovoCancellaScorri = New | Delete | Next | Previous | Last | First;

    StdToolBar();
    std::string NomeClasse() const override { return "StdToolBar"; }

    void Enable(std::int32_t bits);
    void Disable(std::int32_t bits);
    bool Test(std::int32_t bits) const;
    // The enabled bits.
    std::int32_t Bits() const { return bits_; }

    Evento<> Change;

private:
    void Imposta(std::int32_t nuovi);
    std::int32_t bits_ = 0;
};
