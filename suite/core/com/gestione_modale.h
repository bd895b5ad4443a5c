#pragma once
// The module of a job that does its whole work inside Show, modally: no window of its own to hand
// out, no verbs, never active once Show returns and no declarant needed. It keeps the container,
// the buffer and the flags it is given, and whether the last Show ended without a run (Cancel,
// True until a run is made; the job sets cancel_).
#include <cstdint>
#include <memory>
#include <string>

#include "com/interfacce.h"

class GestioneModale : public IMainGest {
public:
    bool Execute(const std::string&) override { return false; }
    std::shared_ptr<IMainForm> frmGestione() override { return nullptr; }
    void frmGestione(std::shared_ptr<IMainForm>) override {}
    void Contenitore(std::shared_ptr<IAppContainer> c) override { contenitore_ = std::move(c); }
    std::string Buffer() override { return buffer_; }
    void Buffer(const std::string& v) override { buffer_ = v; }
    bool Cancel() override { return cancel_; }
    std::int32_t Flags() override { return flags_; }
    void Flags(std::int32_t v) override { flags_ = v; }
    bool IsActive() override { return false; }
    bool RequireSelection() override { return false; }

protected:
    std::shared_ptr<IAppContainer> contenitore_;
    std::string buffer_;
    bool cancel_ = true;
    std::int32_t flags_ = 0;
};
