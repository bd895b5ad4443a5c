#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/release.h"

// The exchange with the ISA engine, in one place for both sides: the ISA library that starts the
// engine and reads what it leaves behind, and the stand-in engine of programs/ that answers
// it. Header only, without dependencies beyond the release years.
//
// Command line, item by item (the runner passes each as one argument):
//   <Java home>/bin/java  -Xmx256m  -cp  <class path>  <main class>  <mode>  <files of the mode>
// The class path is the engine folder followed by ".", then the 28 archives below in this order,
// joined by ':'; the engine runs in its own folder, where the archives are.
//
// Engine record file (".trc" in, ".calc" out): text lines of 1898 characters ending in CR LF;
// column 1 the kind, 1-108 the header, from 109 elements of 26 characters (8 of code, 18 of
// value) on Q lines; the engine version in columns 1892-1897 of its first P or S line; "A" in
// column 1898.
namespace isa::motore {

inline constexpr const char* OpzioneMemoria = "-Xmx256m";
inline constexpr const char* OpzioneClassPath = "-cp";
inline constexpr char SeparatoreClassPath = ':';
inline constexpr const char* VoceCartellaMotore = ".";

inline constexpr const char* ModoMemorizza = "-memorizza";  // report, record file
inline constexpr const char* ModoEsito = "-esito";          // report, record file, results, XML
inline constexpr const char* ModoElabora = "-elabora";      // report, record file, results

// The main class of the year's engine.
inline std::string ClassePrincipale() {
    return "it.mef.sogei.isa.a" + std::to_string(rilascio::AnnoDichiarazione) + ".invisibile.MainInvisibileIsa";
}

// The 28 archives of the class path, in order.
inline std::vector<std::string> ArchiviClassPath() {
    const std::string isa = std::string("isa") + rilascio::SiglaAnnoDich + "-";
    std::vector<std::string> v = {"gson-2.8.5.jar",        "commonj.sdo-2.1.1.jar",       "eclipselink-2.6.6.jar",
                                  "javax.json-1.0.4.jar",  "javax.persistence-2.1.1.jar", "derby-10.12.1.1.jar",
                                  "openpdf-1.3.13.jar",    "json-simple-1.1.1.jar"};
    for (const char* a : {"dao", "dao-client", "dao-pos", "dao-pos-client", "dao-res", "dao-res-client",
                          "esito-applicazione-output", "esito-applicazione-xml", "esito-beans", "esito-calcolo",
                          "esito-common", "invisibile", "common-beans", "lib", "xml-lib", "services", "risorse",
                          "xml", "calcolo", "pdf"})
        v.push_back(isa + a + ".jar");
    return v;
}

// The engine's subfolder that a first start of its visual program creates.
inline constexpr const char* CartellaDb = "db";

// ---- record file ----
inline constexpr int LunghezzaRiga = 1898;
inline constexpr int InizioElementi = 109;      // column of the first element
inline constexpr int LarghezzaElemento = 26;
inline constexpr int LarghezzaCodice = 8;
inline constexpr int LarghezzaValore = 18;
inline constexpr int ColonnaVersione = 1892;    // 6 characters
inline constexpr int LarghezzaVersione = 6;
inline constexpr int LimiteTelematico = 1892;   // Q lines of the telematic file end before it
inline constexpr int FineTestata = 108;

}  // namespace isa::motore
