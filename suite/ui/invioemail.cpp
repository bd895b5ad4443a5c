/*
 * Builds a multipart message in memory, writes it to one file and hands that file to the opener.
 * The helpers bring header texts, file names and line ends into the form MIME asks for. Send stops
 * at the first failure and gives the reason in esito. Attachments are read before the output file
 * is created, so an unreadable one leaves no file behind.
 */
#include "invioemail.h"

#include <QByteArray>
#include <QUuid>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/clock.h"
#include "base/cp1252.h"
#include "services/apertura.h"

namespace {

// Each character is replaced by itself, so a CR LF pair turns into two blanks.
std::string SuUnaRiga(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

bool Ascii(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// A header text: as it stands when plain ASCII, else as an encoded word.
std::string Intestazione(const std::string& utf8) {
    if (Ascii(utf8)) return utf8;
    return "=?UTF-8?B?" + QByteArray::fromStdString(utf8).toBase64().toStdString() + "?=";
}

// The name is placed between double quotes in the part headers, where a quote or a backslash would
// end or alter it: a"b.pdf becomes a_b.pdf. Bytes of multi-byte UTF-8 characters never equal these
// two.
std::string NomeFile(const std::string& utf8) {
    std::string n;
    for (char c : utf8) n += (c == '"' || c == '\\') ? '_' : c;
    return Intestazione(n);
}

// CR LF line ends throughout.
std::string RigheCrLf(const std::string& s) {
    // A CR LF pair counts as one line end, while a lone CR or a lone LF is widened to the pair.
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            r += "\r\n";
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (s[i] == '\n') {
            r += "\r\n";
        } else {
            r += s[i];
        }
    }
    return r;
}

}  // namespace

bool cInvioEmail::Send(const std::string& oggetto, const std::string& destinatario, const std::string& corpo,
                       const std::vector<std::string>& allegati, bool, std::string& esito) {
    namespace fs = std::filesystem;
    // Cleared first so that a failed Send does not leave the previous message's path in
    // FileMessaggio.
    esito.clear();
    file_.clear();
    const std::string confine = "----=_Parte_" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    std::ostringstream m;
    m << "MIME-Version: 1.0\r\n"
      << "To: " << SuUnaRiga(suite::Cp1252ToUtf8(destinatario)) << "\r\n"
      << "Subject: " << Intestazione(SuUnaRiga(suite::Cp1252ToUtf8(oggetto))) << "\r\n"
      << "X-Unsent: 1\r\n"
      << "X-Opzioni: " << OpzioneA << OpzioneB << OpzioneC << OpzioneD << "\r\n"
      << "Content-Type: multipart/mixed; boundary=\"" << confine << "\"\r\n\r\n"
      << "--" << confine << "\r\n"
      << "Content-Type: text/plain; charset=UTF-8\r\n"
      << "Content-Transfer-Encoding: 8bit\r\n\r\n"
      << RigheCrLf(suite::Cp1252ToUtf8(corpo)) << "\r\n";
    for (const auto& a : allegati) {
        std::ifstream in(a, std::ios::binary);
        std::stringstream dati;
        dati << in.rdbuf();
        // Tests the input stream and not dati: copying an empty file sets the fail state on dati
        // only, so an empty attachment is accepted.
        if (!in) {
            esito = "allegato non leggibile: " + a;
            return false;
        }
        const std::string nome = NomeFile(SuUnaRiga(suite::Cp1252ToUtf8(fs::path(a).filename().string())));
        const QByteArray b64 = QByteArray::fromStdString(dati.str()).toBase64();
        m << "--" << confine << "\r\n"
          << "Content-Type: application/octet-stream; name=\"" << nome << "\"\r\n"
          << "Content-Disposition: attachment; filename=\"" << nome << "\"\r\n"
          << "Content-Transfer-Encoding: base64\r\n\r\n";
        // Base64 lines in MIME may hold at most 76 characters. An attachment of 100 bytes gives
        // 136 characters, written as lines of 76 and 60.
        for (qsizetype i = 0; i < b64.size(); i += 76) m << b64.mid(i, 76).toStdString() << "\r\n";
    }
    m << "--" << confine << "--\r\n";

    if (cartella_.empty()) {
        esito = "impossibile scrivere il messaggio";
        return false;
    }
    const suite::DataOra o = suite::Adesso();
    char stampo[32];
    std::snprintf(stampo, sizeof stampo, "%04d%02d%02d%02d%02d%02d", o.anno, o.mese, o.giorno, o.ora, o.minuto, o.secondo);
    const fs::path file = fs::path(cartella_) / ("Messaggio_" + std::string(stampo) + ".eml");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string t = m.str();
        out.write(t.data(), static_cast<std::streamsize>(t.size()));
        // Closed before the test because buffered data may reach the disk only now, and a full
        // disk would otherwise go unnoticed.
        out.close();
        if (out.fail()) {
            // The error_code form does not throw, so a failed removal of the partial file still
            // ends in the write error.
            std::error_code ec;
            fs::remove(file, ec);
            esito = "impossibile scrivere il messaggio";
            return false;
        }
    }
    // Set before the opener is called, so the path stays available when no program takes the file.
    file_ = file.string();
    if (!suite::ApriDocumento(file_)) {
        esito = "nessun programma di posta";
        return false;
    }
    return true;
}
