#pragma once
#include <string>
#include <string_view>
#include <vector>

// The message log object of the suite's new-look controls, kept without a window: checks write
// their findings into it, grouped under titles, and the caller decides from its count whether
// to go on and shows it where it wants (the window of an ISA sheet shows it in its message
// panel). Texts are the callers' single-byte texts.
//
// The count weighs the kinds: kinds 1 (a rule that the data break) and 2 (a value that is
// missing) count, every other kind (3 advice, 7 notice, ...) does not. 0 means the checks pass.
namespace suite {

class RegistroMessaggi {
public:
    struct Voce {
        std::string gruppo;  // the group title in force when the message was added
        int tipo = 0;
        std::string testo;
        std::string campo;  // field macro the message points to, "" for none
    };

    // Empties the log and its group title.
    void Clear();
    // Starts a group: the messages added after it are listed under this title.
    void TitoloGruppo(std::string_view titolo);
    void AddMessaggio(int tipo, std::string_view testo, std::string_view campo = "");

    int NumMessaggi() const { return static_cast<int>(voci_.size()); }
    int NumMessaggiPerTipo(int tipo) const;
    // The count of the messages that stop the caller (kinds 1 and 2).
    int Conteggio() const;
    const std::vector<Voce>& Voci() const { return voci_; }
    const std::string& Gruppo() const { return gruppo_; }

private:
    std::vector<Voce> voci_;
    std::string gruppo_;
};

}  // namespace suite
