#pragma once
#include <functional>
#include <string>
#include <string_view>

// The suite's utility object. Callers create one where they need it (or use Istanza()); every
// instance works on the same per-user store as the direct reads and writes of
// settings/impostazioni.h, under the application = the registry root of the process, so a value
// saved here is read back there and the other way round. The caller names only the section path,
// the key and the value (section path = active application + suffix + "\" + section, built by the
// caller).
//
// What needs a window (key sending) goes through a hook that the UI layer installs; without it
// nothing is sent.
class Utilita {
public:
    // The shared instance, created on first use.
    static Utilita& Istanza();

    // The value, or the default when the key has never been saved.
    std::string LeggiImpostazione(std::string_view sezione, std::string_view chiave,
                                  std::string_view predefinito = "") const;
    void SalvaImpostazione(std::string_view sezione, std::string_view chiave,
                           std::string_view valore) const;
    // True when there was a value to delete; a missing value is not an error.
    bool CancellaImpostazione(std::string_view sezione, std::string_view chiave) const;

    // The NUL cut of a returned buffer: the text before its first NUL, trailing blanks removed.
    static std::string TroncaAlNull(std::string_view testo);

    // Sends keystrokes (the key notation of the original: "{TAB}", "{ESC}", "%{F4}" for Alt+F4)
    // to the active window. False when no sender is installed or the sender refused.
    bool SendKeys(std::string_view tasti, bool attendi = false) const;

    // The launch question the module launcher asks before creating a module: True refuses the
    // launch. The utility object of the original decided it from suite data we do not have, so
    // every launch passes (False) unless a test or the program installs a rule
    // (suite::ImpostaDomandaAvvio).
    bool DomandaAvvio(long nModo, bool bVerifica) const;

    // The maker prefix the frame hands over at load ("KEL"); nothing depends on it.
    void ImpostaPrefisso(std::string_view prefisso);
    const std::string& Prefisso() const { return prefisso_; }

    // Folder of the ministerial instruction files, appended by the callers to the program folder
    // as it stands: "\Istruzioni" unless set otherwise (suite::ImpostaPathIstruzioni).
    std::string PathIstruzioni() const;

    // The full path of a file in a folder (help files of the panels): folder + "/" + nome, with
    // "\" read as "/" and leading separators of the names dropped. When predefinito is given
    // (such as "\HRD6.chm"), the first of folder/nome and folder/predefinito that exists is the
    // answer, and folder/nome when neither exists. A name that would climb out of the folder
    // ("..") is not used; "" when no name is usable.
    std::string PercorsoFile(std::string_view nome, std::string_view cartella,
                             std::string_view predefinito = "") const;

private:
    std::string prefisso_;
};

namespace suite {

using InvioTasti = std::function<bool(std::string_view tasti, bool attendi)>;
// Installs the key sender (suite/ui does at start); an empty function removes it.
void ImpostaInvioTasti(InvioTasti invio);

using RegolaAvvio = std::function<bool(long nModo, bool bVerifica)>;
// Installs the rule of the launch question; an empty function lets every launch pass again.
void ImpostaDomandaAvvio(RegolaAvvio regola);

void ImpostaPathIstruzioni(std::string_view cartella);

}  // namespace suite
