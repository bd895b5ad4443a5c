#pragma once
// The bridge from the expenses library (KelRd4OneriW32) to the total-income library
// (KelRd4qrn02W32). The two libraries call each other: the total-income library links the
// expenses library and calls its exports directly (Reddito_CampioneItalia_W32); the expenses
// library reaches the three total-income entry points only through this table, which the
// total-income library fills when it is loaded (a static registration object of its own that
// calls RegistraPonteRN). This is the one place where the cycle is made.
//
// With the table empty (the total-income library not loaded) the expenses library shows the
// error box MessaggioPonteRNAssente once per call that needed it and skips the step.
//
// Buffers the expenses library passes:
//   WCalcolaRedditoComplessivoRN (work, record):
//     work    its RN work buffer, DimensioneLavoroRN bytes, zero at first: the RN library reads
//             the declarant's RN record into it and uses it as its work buffer (record 0 of the
//             form environment "rd4qrn01" and the work fields after it);
//     record  the whole expenses main-record buffer, DimensioneRecordOneri bytes (the 2048-byte
//             record and the engine's work area after it); the RN library writes the five RN
//             amounts at 1208, 1215, 1222, 1229 and 1236 into it and may read the rest.
//   WCalcolaPrevidenzaComplementare (record, rn): the expenses main-record buffer and the RN
//             work buffer filled by the last WCalcolaRedditoComplessivoRN.
namespace ponte_rn {

// Larger than any offset the RN computation uses in its work buffer (4203 bytes of record 0 and
// work fields up to 4308).
inline constexpr int DimensioneLavoroRN = 6144;
// The expenses main-record buffer: the record and the engine's work area (2421 and more).
inline constexpr int DimensioneRecordOneri = 2648;

struct PonteRN {
    // Context set-up of the total-income library; answers the RN year.
    int (*WsbSettaAmbienteRd4qrn02)() = nullptr;
    // RN computation for another quadro; answers the library's flag (1 or 0).
    int (*WCalcolaRedditoComplessivoRN)(char* lavoroRN, char* recordChiamante) = nullptr;
    // Supplementary-pension deduction: recomputes 934, 941, 948 and 955 of the expenses record.
    int (*WCalcolaPrevidenzaComplementare)(char* recordOneri, char* recordRN) = nullptr;
};

inline constexpr const char* MessaggioPonteRNAssente =
    "Libreria di calcolo del quadro RN non disponibile: calcolo del reddito complessivo non eseguito";

// Fills the table (the total-income library, when it loads). A second call replaces it; a table
// with every member null empties it again (tests).
void RegistraPonteRN(const PonteRN& ponte);
// The table as it stands (members null while nothing is registered).
const PonteRN& PonteRNCorrente();

}  // namespace ponte_rn
