#pragma once
// The fields of the taxpayer's master record ("/usr/base/unica", descriptor REDUNICA, the record
// fnLeggiUnicaxKeyW32 returns) that the ISA windows, sheets and line writer and the service jobs
// read straight from its buffer. Offsets count from 0; each constant is the descriptor field of
// its name (isa/sheet/tests/campi_unica_test.cpp checks them).
#include <cstddef>

namespace unica {

inline constexpr std::size_t LunghezzaRecord = 2048;

inline constexpr std::size_t AUTR = 0;                // 1 byte: 'A' for a taxpayer
inline constexpr char TipoContribuente = 'A';
inline constexpr std::size_t AUCODNO = 1;             // 2 bytes: the declarant code, an ISAM integer
inline constexpr std::size_t AUCODFI = 3;             // 16: the tax code
inline constexpr std::size_t AUCOGNO = 19;            // 40: surname or company name
inline constexpr std::size_t LarCognome = 40;
inline constexpr std::size_t AUNOME = 59;             // 25: first name
inline constexpr std::size_t LarNome = 25;
inline constexpr std::size_t AUCODFIATT = 1263;       // 16: the tax code to use in place of the key's
inline constexpr std::size_t LarCodiceFiscale = 16;
inline constexpr std::size_t AUFLAGCF = 1279;         // 1: "X" when AUCODFIATT is to be used
inline constexpr char UsaCodiceSostitutivo = 'X';

// The line writer takes a company's name from character 18 for 40 characters, two bytes before
// AUCOGNO (the tail of the tax code field comes with it): no descriptor field starts there.
inline constexpr std::size_t InizioRagioneTracciato = 17;
// ... and a person's surname in 30 characters, not the field's 40.
inline constexpr std::size_t LarCognomeTracciato = 30;

}  // namespace unica
