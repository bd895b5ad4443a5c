/*
 * Loads the whole zip into memory, searches backwards for the end record and uses its count and
 * offset to walk the table of entries. cUnzip keeps the resulting names and offers them by number.
 * Directory must run before FileCount and FileName have anything to give, and again after ZipFile
 * or UseFolderNames changes.
 */
#include "com/kelrd3ser03lib.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "com/registro.h"

namespace suite {

namespace {

// Reads n bytes, at most 4, stored lowest first: 50 4b 01 02 gives 0x02014b50. The caller must
// have checked that they lie inside b. The unsigned cast keeps bytes above 0x7f from being
// sign-extended.
std::uint32_t Le(const std::string& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

constexpr std::uint32_t kFineTabella = 0x06054b50u;  // end of central directory record
constexpr std::uint32_t kVoceTabella = 0x02014b50u;  // central directory entry
constexpr std::size_t kLunghezzaFine = 22;
constexpr std::size_t kCommentoMassimo = 65535;

}  // namespace

std::vector<std::string> VociArchivioZip(const std::string& percorso) {
    std::vector<std::string> voci;
    std::ifstream in(percorso, std::ios::binary);
    if (!in) return voci;
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < kLunghezzaFine) return voci;
    // The end record stands at the end, followed at most by the zip's comment.
    std::size_t fine = std::string::npos;
    // Starts at the last place where 22 bytes still fit, index 78 in a file of 100. Testing before
    // the decrement lets index 0 be tried without the unsigned i wrapping.
    for (std::size_t i = b.size() - kLunghezzaFine + 1; i-- > 0 && b.size() - i <= kLunghezzaFine + kCommentoMassimo;)
        if (Le(b, i, 4) == kFineTabella) {
            fine = i;
            break;
        }
    if (fine == std::string::npos) return voci;
    const std::uint32_t n = Le(b, fine + 10, 2);
    std::size_t at = Le(b, fine + 16, 4);
    for (std::uint32_t k = 0; k < n; ++k) {
        // An entry has 46 fixed bytes before its name. One that runs past the end or lacks the
        // signature discards the names already read, so no partial list is returned.
        if (at + 46 > b.size() || Le(b, at, 4) != kVoceTabella) return {};
        const std::size_t ln = Le(b, at + 28, 2), le = Le(b, at + 30, 2), lc = Le(b, at + 32, 2);
        if (at + 46 + ln > b.size()) return {};
        voci.push_back(b.substr(at + 46, ln));
        at += 46 + ln + le + lc;
    }
    return voci;
}

cUnzip::cUnzip() {
    RegistraLettura("ZipFile", [this] { return Variante(ZipFile); });
    RegistraScrittura("ZipFile", [this](const Variante& v) { ZipFile = v.Testo(); });
    RegistraLettura("UseFolderNames", [this] { return Variante(UseFolderNames); });
    RegistraScrittura("UseFolderNames", [this](const Variante& v) { UseFolderNames = v.Booleano(); });
    RegistraMetodo("Directory", [this](Argomenti&) { return Variante(static_cast<std::int32_t>(Directory())); });
    RegistraLettura("FileCount", [this] { return Variante(static_cast<std::int32_t>(FileCount())); });
    RegistraMetodo("FileName", [this](Argomenti& a) { return Variante(FileName(Argomento(a, 0).Long())); });
}

int cUnzip::Directory() {
    voci_ = VociArchivioZip(ZipFile);
    // A folder entry such as "docs/" becomes "" but keeps its place, so the count and the
    // numbering stay the same.
    if (!UseFolderNames)
        for (auto& v : voci_)
            if (const auto barra = v.find_last_of("/\\"); barra != std::string::npos) v = v.substr(barra + 1);
    return FileCount();
}

std::string cUnzip::FileName(int indice) const {
    if (indice < 1 || indice > FileCount()) return {};
    return voci_[static_cast<std::size_t>(indice - 1)];
}

void RegistraClassi_KelRd3Ser03lib() {
    RegistraClasse("KelRd3Ser03lib.cUnzip", [] { return std::make_shared<cUnzip>(); });
}

}  // namespace suite
