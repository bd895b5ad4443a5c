#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/records.h"

// The two descriptors the map reader fills: the field descriptor of one field line (GetCampo)
// and the archive descriptor of one archive line (GetArchivio). Arrays numbered "from 1" keep an
// unused element 0.
//
// The import engine names some members differently; those names are kept here as aliases of the
// same members, so both read the same data:
//   DescrittoreCampo     ElencoCodici = ListaCodici, NumeroMacro = NumeroCampi, Macro = CampiArchivio
//   DescrittoreArchivio  Archivi = NomiArchivio, RigaIniziale = PrimaRiga, RigheElemento = RigheModulo,
//                        Sezione = Opzioni, FunzionePostImpor = FunzionePostImportazione,
//                        SepNumeroElemento = ModoNumeroElemento, SepNumElemProsp = ModoNumElemProsp

// A field line: codes (part 0, the primary first), the number N of target entries (part 1), the
// entries 1..N (parts 2..N+1), the guide mark (part N+2) and the value's form (part N+3). For a 6-character primary code the row is at 2, the column at
// 5 and 2 wide, the value 11 wide; for any other length at 3, 6, 3 wide and 16.
struct DescrittoreCampo {
    std::vector<std::string> Codici;  // from 0
    int16_t InizioRiga = 0;
    int16_t InizioColonna = 0;
    int16_t LunghezzaColonna = 0;
    std::string ListaCodici;  // part 0 as written
    int16_t LunghezzaCodice = 0;
    int16_t LunghezzaValore = 0;
    int16_t NumeroCampi = 0;
    // From 1. After a reported failure it may hold fewer than NumeroCampi entries.
    std::vector<std::string> CampiArchivio;
    // Part N+3, the form of the file's value where the target's type does not tell it: "DT" a date
    // of day, month and year in eight digits held in a text field. Empty when the line has none.
    std::string Formato;

    std::string& ElencoCodici() { return ListaCodici; }
    const std::string& ElencoCodici() const { return ListaCodici; }
    int16_t& NumeroMacro() { return NumeroCampi; }
    int16_t NumeroMacro() const { return NumeroCampi; }
    std::vector<std::string>& Macro() { return CampiArchivio; }
    const std::vector<std::string>& Macro() const { return CampiArchivio; }
};

// Kinds of archive (TipoArchivio), from the kind word and the rows of the block.
inline constexpr int ArchivioUnoPerElemento = 0;  // MAN: one record per element
inline constexpr int ArchivioMultiBlocco = 1;     // MUL with 2 or more rows
inline constexpr int ArchivioManBlocco = 2;       // MAN with 2 or more rows, or -1
inline constexpr int ArchivioMulti = 3;           // MUL with 0 or 1 row
inline constexpr int ArchivioMultiNegativo = 4;   // MUL with a negative count

// Match modes of the key parts with a fixed value, by the marker before the value.
inline constexpr int ModoUguale = 0;     // "-": a differing part answers 1
inline constexpr int ModoSegnala = 1;    // "|": a differing part makes the answer 2
inline constexpr int ModoEquivale = 2;   // "\": an equal part answers 2 at once

// An archive line: the archive's names, the index whose parts the key entries describe, the
// role of each part, the repeating block, the record layout and the kind. Positions are offsets
// (from 0) of a key part in the record text, -1 when the role is absent.
struct DescrittoreArchivio {
    std::shared_ptr<::Record> Record;          // the record of the archive's layout
    std::shared_ptr<FileIsam> FileArchivio;  // the archive, open after ApriArchivio
    int32_t TipoArchivio = 0;
    // With one name: element 1 = data folder + name. With several: element 0 = the first name as
    // written, 1..n = data folder + each name.
    std::vector<std::string> NomiArchivio;
    int16_t IndiceChiave = 0;
    int16_t NumeroChiavi = 0;
    int16_t NumeroRecordPds = 0;
    int16_t PrimaRiga = 0;
    int16_t RigheModulo = 0;
    std::string Opzioni;
    std::string FunzionePostImportazione;
    int16_t PosCodiceDitta = -1;
    int16_t PosCodiceFiscale = -1;
    int16_t PosCodiceEstinto = -1;
    int16_t PosAnnoContabile = -1;
    int16_t PosNumeroElemento = -1;
    int16_t PosNumElemProsp = -1;
    int16_t PosLetteraQuadro = -1;
    int16_t LenLetteraQuadro = -1;
    int16_t PosTipoRecord = -1;
    int16_t PosTipoRecordSezione = -1;
    int16_t PosRegimeIva = -1;
    std::string ValTipoRecord = " ";
    std::string ValTipoRecordSezione = " ";
    std::string ValLetteraQuadro = "  ";
    int32_t ValNumeroElemento = -1;
    int16_t LenNumeroElemento = 0;
    int16_t ValNumElemProsp = -1;
    int16_t LenNumElemProsp = 0;
    int32_t ModoTipoRecord = 0;
    int32_t ModoTipoRecordSezione = 0;
    int32_t ModoLetteraQuadro = 0;
    int32_t ModoNumeroElemento = 0;
    int32_t ModoNumElemProsp = 0;
    // The fixed parts, from 1: position, value (" " when the entry gives none), data type (0
    // text, 1 2-byte integer, 2 4-byte integer; others are neither written nor compared), width,
    // match mode.
    int16_t NumeroAltreChiavi = 0;
    std::vector<int16_t> PosAltreChiavi{0};
    std::vector<std::string> ValAltreChiavi{""};
    std::vector<int16_t> TipoAltreChiavi{0};
    std::vector<int16_t> LenAltreChiavi{0};
    std::vector<int32_t> ModoAltreChiavi{0};
    // The first name as the line writes it, for the reports ("Archivio: " + name).
    std::string NomeScritto;

    std::vector<std::string>& Archivi() { return NomiArchivio; }
    const std::vector<std::string>& Archivi() const { return NomiArchivio; }
    int16_t& RigaIniziale() { return PrimaRiga; }
    int16_t RigaIniziale() const { return PrimaRiga; }
    int16_t& RigheElemento() { return RigheModulo; }
    int16_t RigheElemento() const { return RigheModulo; }
    std::string& Sezione() { return Opzioni; }
    const std::string& Sezione() const { return Opzioni; }
    std::string& FunzionePostImpor() { return FunzionePostImportazione; }
    const std::string& FunzionePostImpor() const { return FunzionePostImportazione; }
    int32_t& SepNumeroElemento() { return ModoNumeroElemento; }
    int32_t SepNumeroElemento() const { return ModoNumeroElemento; }
    int32_t& SepNumElemProsp() { return ModoNumElemProsp; }
    int32_t SepNumElemProsp() const { return ModoNumElemProsp; }
};
