#pragma once
// The part of a plug-in window that only keeps what its opener sets: whether it was opened
// through a link, the buffer and the flags. A window derives from it and answers the other members
// of IMainForm itself.
#include <cstdint>
#include <string>

#include "com/interfacce.h"

class FinestraModulo : public IMainForm {
public:
    bool ByLink() override { return byLink_; }
    void ByLink(bool v) override { byLink_ = v; }
    std::string Buffer() override { return buffer_; }
    void Buffer(const std::string& v) override { buffer_ = v; }
    std::int32_t Flags() override { return flags_; }
    void Flags(std::int32_t v) override { flags_ = v; }

protected:
    bool byLink_ = false;
    std::string buffer_;
    std::int32_t flags_ = 0;
};
