#pragma once
// The suite's instructions object (KelRedGestLaserLib.cIstruzioni): opens one document of the
// ministry's instructions (a PDF of the program's folders, named by its caller) with the user's
// own program through the opener service. The caller creates it by ProgID, gives it the document
// and the container with InitClass, then asks IstruzioniMinisteriali.
#include <memory>
#include <string>

#include "com/interfacce.h"
#include "com/oggetto.h"

class cIstruzioni : public Oggetto {
public:
    std::string NomeClasse() const override { return "cIstruzioni"; }

    // True when a document was named; the container is kept for the suite's own use.
    bool InitClass(std::string& documento, std::shared_ptr<IAppContainer>& contenitore);
    // Opens the document: False, with "Istruzioni non disponibili: " + the document, when the file
    // is not there; False when the opener refused it; True when it was handed over.
    bool IstruzioniMinisteriali();

    const std::string& Documento() const { return documento_; }

private:
    std::string documento_;
    std::shared_ptr<IAppContainer> contenitore_;
};

namespace suite {
inline constexpr const char* ProgIdIstruzioni = "KelRedGestLaserLib.cIstruzioni";
void RegistraClassi_Istruzioni();
}  // namespace suite
