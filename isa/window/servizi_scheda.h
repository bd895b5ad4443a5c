#pragma once
// The faces through which the sheet window reaches the parts of the ISA library that are built
// apart from it: the offline exchange of a sheet (package export, mail and import), the window
// that imports the Agency's precompiled data into one sheet, and the file dialogs of the offline
// commands. The part that provides each installs its implementation; until then the one in
// place refuses with a message that says the function is not available, and does nothing else.
// Tests install their own doubles.
#include <memory>
#include <string>

class cSchedaISA;
class Dichiarazione;

namespace isa {

// The sheet's offline object.
class ScambioOffline {
public:
    virtual ~ScambioOffline() = default;
    // Writes the offline package of the sheet into `file`; False when not done (the object shows
    // its own failure).
    virtual bool PreparaOffline(cSchedaISA& scheda, Dichiarazione*& dichiarazione, const std::string& file) = 0;
    // Builds the package (a self-extracting program, or a zip with `bZip`) and hands it to the
    // suite's mail.
    virtual void PreparaEmailOffLine(cSchedaISA& scheda, Dichiarazione*& dichiarazione, bool& bZip) = 0;
    // Takes the extra-accounting data of a returned package into the sheet; True when done.
    virtual bool Importa(cSchedaISA& scheda, const std::string& file, Dichiarazione*& dichiarazione) = 0;
};
void InstallaScambioOffline(std::shared_ptr<ScambioOffline> s);
ScambioOffline& ScambioOfflineCorrente();
inline constexpr const char* OfflineNonDisponibile =
    "Lo scambio Offline della scheda ISA non è disponibile in questa installazione.";

// The precompiled-data window of one sheet: shown modally, it returns when closed.
class FinestraPrecompilati {
public:
    virtual ~FinestraPrecompilati() = default;
    virtual void Mostra(cSchedaISA& scheda) = 0;
};
void InstallaFinestraPrecompilati(std::shared_ptr<FinestraPrecompilati> f);
FinestraPrecompilati& FinestraPrecompilatiCorrente();
inline constexpr const char* PrecompilatiNonDisponibili =
    "L'importazione dei dati precompilati ISA non è disponibile in questa installazione.";

// The save and open dialogs of the offline commands and the user's Documents folder. An empty
// filter means "ISA database (*.dat)" with the pattern "*.dat"; the answer is the chosen path,
// "" when cancelled. The installed one is the Qt dialogs' (suite/ui has a screen).
class DialoghiFile {
public:
    virtual ~DialoghiFile() = default;
    virtual std::string SceltaFileSalva(const std::string& cartella, const std::string& titolo, std::string& nome,
                                        std::string& filtro) = 0;
    virtual std::string SceltaFileApri(const std::string& cartella, const std::string& titolo, std::string& nome,
                                       std::string& filtro) = 0;
    virtual std::string CartellaDocumenti() = 0;
};
void InstallaDialoghiFile(std::shared_ptr<DialoghiFile> d);
DialoghiFile& DialoghiFileCorrenti();

}  // namespace isa
