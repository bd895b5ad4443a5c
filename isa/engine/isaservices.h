#pragma once
#include <string>
#include <string_view>

// The engine services of the ISA library (cISAServices): where the Java runtime, the ISA engine
// and the user's temporary folder are.
//
// The runtime and the engine are found in the settings store (settings/impostazioni.h), in the
// application "Sistema", under the sections the machine's registry uses for them:
//   SOFTWARE\JavaSoft\Java Runtime Environment\<version>    value JavaHome (the runtime's home)
//   SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\ISA2023   value InstallLocation
// (on a 64-bit build the runtime sections may also sit below SOFTWARE\WOW6432Node\JavaSoft, used
// when SOFTWARE\JavaSoft has none). A relative folder is read under the data root: lay_data_root
// lays a stand-in runtime into each root and registers it so, as version "17"
// (isa/engine/motore_sostituto.h).
//
// A runtime qualifies from version 1.8 on: after a leading "1." the next number is the major
// version, otherwise the first number ("1.8.0_301" is 8, "11.0.2" is 11, "17" is 17); the first
// version section, in name order, with a major of 8 or more is taken. Its home must hold
// "bin/java". The engine's folder must hold the subfolder "db".
//
// The found folders end with "/"; each is empty when it was not found. Failures are explained in
// message boxes only while DaiMessaggi is True (title "Attenzione!!", the texts of the system).
// TempFolder is the user's private temporary folder (ModStudi::fnCartellaTemp, mode 0700).
class cISAServices {
public:
    enum enTipoElaborazione { teSave = 0, teCalcolo = 1, teVerifica = 2 };

    void DaiMessaggi(bool v) { messaggi_ = v; }
    void TipoElab(long v) { tipo_ = v; }
    // The value is not used: the engine year is the release's, and the engine is looked for now.
    void AnnoISA(long);
    // The temporary folder, the runtime and, unless a calculation has no runtime, the engine.
    void Init();

    const std::string& PathJava() const { return pathJava_; }
    const std::string& PathISA() const { return pathIsa_; }
    const std::string& TempFolder() const { return tempFolder_; }
    // Both the runtime and the engine (and the temporary folder) are there; with DaiMessaggi on,
    // says what is missing.
    bool IsCalcolabile();
    bool is64Bit() const;

    // The major version of a runtime version name; -1 when the name holds no number.
    static int VersionePrincipaleJava(std::string_view nome);

    static constexpr const char* ApplicazioneSistema = "Sistema";
    static constexpr const char* SezioneJava = "SOFTWARE\\JavaSoft\\Java Runtime Environment";
    static constexpr const char* SezioneJava32 = "SOFTWARE\\WOW6432Node\\JavaSoft\\Java Runtime Environment";
    static constexpr const char* SezioneDisinstallazione = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    static constexpr const char* ValoreJavaHome = "JavaHome";
    static constexpr const char* ValoreInstallLocation = "InstallLocation";
    // "ISA" + the engine year: the engine's section below SezioneDisinstallazione.
    static std::string NomeMotore();

private:
    std::string fnCercaJava();
    std::string fnCercaISA();
    std::string CercaJava();
    std::string CercaISA();
    void Avviso(const std::string& testo, bool sempreAttenzione = false) const;
    void MessaggioMotoreNonInstallatoCorrettamente() const;

    bool messaggi_ = false;
    long tipo_ = teSave;
    int annoMotore_ = 0;
    std::string pathJava_, pathIsa_, tempFolder_;
};
