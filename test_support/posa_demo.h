#pragma once
// Bench support: a demo data root laid by `lay_data_root --demo` into a folder, with the tool built
// beside the running program and its standard output going nowhere. The benches lay their own
// root, apart from the tests' shared model roots (radice_modello.h). Part of the `test_support`
// library.
#include <filesystem>

namespace posa_demo {

// True when the tool ran and ended successfully.
bool PosaRadice(const std::filesystem::path& radice);

}  // namespace posa_demo
