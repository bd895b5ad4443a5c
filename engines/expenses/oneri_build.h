#pragma once
// The build switch of the expenses engine. The same sources make two libraries: the engine of
// quadro RP of the individual return (KelRd4OneriW32, the default) and, compiled with
// ONERI_BUILD_730 defined, the engine of quadro E of the 730 return (KelRd3OneriW32). Everything
// that differs between the two at compile time is chosen here and nowhere else: the namespace,
// the archives of the quadro, the prefixes of the row names in the placeholder messages, whether
// a simulation year exists, the model handed to the adaptation check, the layouts read at open
// and the one entry of the expense table whose follow-up step differs.
//
// Routines that ask the open return for its model at run time (fnIsModello) keep both branches
// in both builds.

#if defined(ONERI_BUILD_730)
#define ONERI_730 1
#ifndef ONERI_NS
#define ONERI_NS oneri730
#endif
#else
#define ONERI_730 0
#ifndef ONERI_NS
#define ONERI_NS oneri740
#endif
#endif

namespace ONERI_NS::build {

inline constexpr bool Modello730 = ONERI_730 != 0;

// The quadro's own archive, the rows of its multi-row prospects, the archive that holds the
// declarant's family record ('F' + tax code).
inline constexpr const char* ArchivioQuadro = Modello730 ? "/usr/red3/qe" : "/usr/diz4/qp";
inline constexpr const char* ArchivioRighe = Modello730 ? "/usr/red3/qerow" : "/usr/diz4/qprow";
inline constexpr const char* ArchivioFamiliari = Modello730 ? "/usr/red3/anag3" : "/usr/diz4/qfam";

// The employment-income quadro that the open hook keeps open (quadro C of the 730, RC of the 740).
inline constexpr const char* ArchivioRedditiLavoro = Modello730 ? "/usr/red3/qc" : "/usr/diz4/qc";

// The quadro prefix of the row names inside messages built with a row placeholder, and the
// prefix of the employment-income quadro in the same messages.
inline constexpr const char* PrefissoRigo = Modello730 ? "E" : "RP";
inline constexpr const char* PrefissoRedditiLavoro = Modello730 ? "C" : "RC";

// Only the individual return has a simulation year: the 730 build keeps the flag at 0 for good.
inline constexpr bool HaSimulazione = !Modello730;

// The model number handed to the year-adaptation check of rows 56, 57 and 58.
inline constexpr int ModelloAdeguamento = Modello730 ? 730 : 740;

// The layouts read at open: the CU record and the quadro's sub-records.
inline constexpr const char* LayoutCU = Modello730 ? "RD3LAV01" : "RD4LAV01";
inline constexpr const char* LayoutQuadro = Modello730 ? "rd3que02" : "rd4qup02";
inline constexpr int SottoRecordRighe = Modello730 ? 14 : 15;

// The follow-up selector of the expense item of field 820 (code 437): the 740 caps the amount at
// its yearly limit after a change, the 730 runs no follow-up step for it.
inline constexpr int AzioneVoceCampo820 = Modello730 ? -1 : 0;

}  // namespace ONERI_NS::build
