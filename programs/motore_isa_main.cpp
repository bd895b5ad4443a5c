// The stand-in ISA engine (motore_isa.h), started by the ISA library as its runtime's "java".
#include <filesystem>
#include <string>
#include <vector>

#include "motore_isa.h"

int main(int argc, char** argv) {
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    std::error_code ec;
    const std::filesystem::path cartella = std::filesystem::current_path(ec);
    if (ec) return 2;
    return motore_isa::Esegui(argomenti, cartella);
}
