#pragma once
// The part of a plug-in window that only keeps what its opener sets: whether it was opened
// through a link, the buffer and the flags. A window derives from it and answers the other members
// of IMainForm itself.
#include <cstdint>
#include <string>

#include "com/interfacce.h"

// The bits of Flags that the windows read; what else the opener sets (the shell 59, the views 19)
// is the opener's and is only kept.
namespace flag_finestra {

// In linked mode the opener's buffer is the new record.
inline constexpr std::int32_t BufferChiamante = 16;
// In linked mode a record already stored may be opened, without "Dati già immessi.".
inline constexpr std::int32_t RecordEsistente = 2;
// Both bits: Esc in a linked window starts a new record instead of closing it.
inline constexpr std::int32_t EscNuovo = 1 | 8;

}  // namespace flag_finestra

class FinestraModulo : public IMainForm {
public:
    bool ByLink() override { return byLink_; }
    void ByLink(bool v) override { byLink_ = v; }
    std::string Buffer() override { return buffer_; }
    void Buffer(const std::string& v) override { buffer_ = v; }
    std::int32_t Flags() override { return flags_; }
    void Flags(std::int32_t v) override { flags_ = v; }

protected:
    // Every bit of `bit` is set in Flags.
    bool ConFlag(std::int32_t bit) const { return (flags_ & bit) == bit; }

    bool byLink_ = false;
    std::string buffer_;
    std::int32_t flags_ = 0;
};
