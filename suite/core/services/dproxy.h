#pragma once
// The suite's service proxy (KelUniSer05Lib.DProxy) as the accounting copier link uses it: the
// message "SERV_RUN" starts a program. The program is named by its path and gets its arguments
// as a list (never a command text split by a shell); the child is started through the process
// runner (services/processi.h) and its runner comes back: the handle that follows that child and
// ends it (by its own process id) when it goes away. Any other message starts nothing.
#include <memory>
#include <string_view>

#include "com/oggetto.h"
#include "services/processi.h"

namespace suite {

inline constexpr const char* ProgIdDProxy = "KelUniSer05Lib.DProxy";
inline constexpr const char* MessaggioAvvio = "SERV_RUN";

class DProxy : public Oggetto {
public:
    std::string NomeClasse() const override { return "DProxy"; }
    // nullptr when the message is not "SERV_RUN" or the program could not be started (the
    // runner's reason in sErrore).
    std::unique_ptr<EsecutoreProcesso> DSendMessageWO(std::string_view sMessaggio, const AvvioProcesso& oAvvio,
                                                      std::string* sErrore = nullptr);
};

}  // namespace suite
