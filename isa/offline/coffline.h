#pragma once
#include <string>

#include "isa/window/servizi_scheda.h"

class cSchedaISA;
class Dichiarazione;

// The offline exchange of one ISA sheet: the package a client fills in away from the office
// (a copy of the offline template "StudiOffLineSE.bin" of the program folder with the sheet's
// layout and its values written into the template's two marked slots), the same package sent
// by e-mail, and the import of the storage file the client sends back.
//
// Slots: from the first byte of the last occurrence of the start marker to the last byte of the
// last occurrence of the end marker; a filled slot holds the archive's length Z as 4 bytes
// (least significant first), a ZIP of one entry (the file under its bare name, deflate level 9)
// and blanks to its end. The package keeps the template's size and every byte outside the slots.
//
// The package is built in the private temporary folder and moved to its path only when both
// slots were filled: a failed build leaves nothing at the path (an earlier file stays as it was).
// Failures are shown in message boxes (error icon, title "Attenzione!!!") and answered false.
class cOffline {
public:
    std::string FileName;
    cSchedaISA* schedaisa = nullptr;  // the sheet, not owned

    // Builds the package at OfflineFileName (or FileName when empty).
    bool PreparaOffline(Dichiarazione* Dichiarazione, const std::string& OfflineFileName = "");
    // Compresses FilePath into the slot of the package; true when the package was rewritten (a
    // failure leaves it untouched).
    bool InsertFileInToSelfExtractor(const std::string& SelfExtractorPath, const std::string& FilePath,
                                     const std::string& StartToken, const std::string& StopToken);
    // Builds the package in the temporary folder and hands it to the mail component as the
    // attachment of a message to the declarant (a ZIP holding "Studiset.exe" with bZip).
    void PreparaEmailOffLine(Dichiarazione* Dichiarazione, bool bZip);
    // Checks the returned storage file against the return, the sheet and the period, loads its
    // values into the layout and applies them to the sheet's records (not saved).
    bool Importa(const std::string& sFile, Dichiarazione* Dichiarazione);

private:
    bool EsportaLayout(const std::string& cartella);
    void CopiaValoriNelLayout();
};

// A new identifier as 36 upper-case hexadecimal characters in groups 8-4-4-4-12; "" when none.
std::string fnNuovoGuid();

// The markers of the template's slots.
inline constexpr const char* InizioScheda = "STUDI_OFFLINE__MORVANE_SPA__START_OF_SCHEDA_FILE";
inline constexpr const char* FineScheda = "STUDI_OFFLINE__MORVANE_SPA__END_OF_SCHEDA_FILE";
inline constexpr const char* InizioStorage = "STUDI_OFFLINE__MORVANE_SPA__START_OF_STORAGE_FILE";
inline constexpr const char* FineStorage = "STUDI_OFFLINE__MORVANE_SPA__END_OF_STORAGE_FILE";
// The template's name in the program folder, and the setting of the address the client returns
// the filled sheet to.
inline constexpr const char* NomeModelloOffline = "StudiOffLineSE.bin";
inline constexpr const char* SezioneOffline = "ISA\\Offline";
inline constexpr const char* ChiaveEmailRitorno = "ReturnEmail";

// The window's offline face over the sheet's own cOffline.
class ScambioOfflineScheda : public isa::ScambioOffline {
public:
    bool PreparaOffline(cSchedaISA& scheda, Dichiarazione*& dichiarazione, const std::string& file) override;
    void PreparaEmailOffLine(cSchedaISA& scheda, Dichiarazione*& dichiarazione, bool& bZip) override;
    bool Importa(cSchedaISA& scheda, const std::string& file, Dichiarazione*& dichiarazione) override;
};
