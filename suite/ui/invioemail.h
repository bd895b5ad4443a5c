#pragma once
#include <string>
#include <vector>

// The suite's mail-sending component. Mail cannot leave these machines, so Send prepares the
// message for the user's own mail program: it writes a MIME message file (".eml": recipient,
// subject, body, the attachments in base64) into the given folder and hands that file to the
// opener service (services/apertura.h), which passes it to the program the user has for it. An
// attachment is only read, never run.
//
// The four options are kept as the callers set them and recorded in the message file's
// "X-Opzioni" header; what they meant to the suite's component is not known here.
// Texts are the system's CP1252; the message is written in UTF-8. CR and LF inside the recipient,
// the subject or a file name become blanks, so they cannot add header lines.
//
// Send answers True when the message file was written and handed over; `esito` receives "" or
// the reason it was not ("allegato non leggibile: <path>", "impossibile scrivere il messaggio").
class cInvioEmail {
public:
    explicit cInvioEmail(std::string cartellaMessaggi) : cartella_(std::move(cartellaMessaggi)) {}

    bool OpzioneA = false;
    bool OpzioneB = false;
    bool OpzioneC = false;
    bool OpzioneD = false;

    bool Send(const std::string& oggetto, const std::string& destinatario, const std::string& corpo,
              const std::vector<std::string>& allegati, bool conferma, std::string& esito);

    // The message file of the last Send ("" none).
    const std::string& FileMessaggio() const { return file_; }

private:
    std::string cartella_;
    std::string file_;
};
