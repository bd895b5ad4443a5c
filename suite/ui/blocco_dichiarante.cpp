/*
 * Locks one declarant's record through an ISAM file kept open, and leaves a small text note beside
 * the archive so that a refused workstation can name the holder. Blocca releases what was held
 * before, opens the archive and reads the record with the lock; then it writes its own note
 * through Annota or looks up the holder's through Titolare. Rilascia takes the note away while the
 * file is still open, because closing it ends the lock; the destructor goes the same way.
 * MotivoRifiuto words the refusal from what the last Blocca stored and does not read the note
 * again.
 */
#include "blocco_dichiarante.h"

#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "base/resolver.h"
#include "records/records.h"
#include "services/accessi.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitolo = "Attenzione";

// The note of a key: "<archive>.titolari/<the key's bytes in hex, trailing blanks left out>";
// nothing when the archive's name does not resolve under the data root.
std::optional<fs::path> FileNota(const std::string& archivio, const std::string& chiave) {
    auto base = suite::RisolviArchivio(archivio, suite::ModoNome::Semplice);
    if (!base) return std::nullopt;
    std::string k = chiave;
    while (!k.empty() && k.back() == ' ') k.pop_back();
    // A blank key gets no note: with an empty name the path would be the folder itself.
    if (k.empty()) return std::nullopt;
    static const char* cifre = "0123456789abcdef";
    std::string nome;
    // Hex gives a valid file name whatever bytes the key holds: "A1" becomes "4131". The unsigned
    // char keeps bytes from 0x80 up from turning into negative indexes.
    for (unsigned char c : k) {
        nome += cifre[c >> 4];
        nome += cifre[c & 15];
    }
    // += extends the archive's own name, so the folder stands beside it; / would look inside it.
    fs::path cartella = *base;
    cartella += ".titolari";
    return cartella / nome;
}

std::string Postazione() { return QSysInfo::machineHostName().toStdString(); }

// A value of the note kept on one line whatever the holder's names hold.
std::string UnaRiga(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// pid stays 0 when the note gives no usable process number, and NotaScaduta then lets the note
// stand.
struct Nota {
    TitolareBlocco titolare;
    long pid = 0;
};

std::optional<Nota> LeggiNota(const fs::path& p) {
    std::ifstream in(p);
    if (!in) return std::nullopt;
    Nota n;
    for (std::string riga; std::getline(in, riga);) {
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        const std::string nome = riga.substr(0, uguale), valore = riga.substr(uguale + 1);
        if (nome == "postazione") n.titolare.postazione = valore;
        else if (nome == "utente") n.titolare.utente = valore;
        else if (nome == "processo") n.pid = std::atol(valore.c_str());
    }
    return n;
}

// A note left by a process of this workstation that is no longer there.
bool NotaScaduta(const Nota& n) {
    // A process number means something only on the workstation that gave it, so a note from
    // another host is believed as it is.
    if (n.titolare.postazione != Postazione() || n.pid <= 0) return false;
    // Signal 0 delivers nothing and only tests the process. ESRCH alone means it has ended; EPERM
    // means it runs under another user.
    return ::kill(static_cast<pid_t>(n.pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

// Defined here because the header only declares FileIsam, and unique_ptr needs the whole type to
// destroy it.
BloccoDichiarante::BloccoDichiarante() = default;

BloccoDichiarante::~BloccoDichiarante() { Rilascia(); }

bool BloccoDichiarante::Aperto() const { return file_ != nullptr; }

int BloccoDichiarante::Blocca(const std::string& archivio, const std::string& chiave) {
    // Must come before archivio_ and chiave_ change: the path of the old note is worked out from
    // them.
    Rilascia();
    archivio_ = archivio;
    chiave_ = chiave;
    titolare_.reset();
    iserrno_ = 0;
    file_ = std::make_unique<FileIsam>();
    if (!file_->Open(archivio, 1, 2)) {
        // Without the archive the declarant cannot be locked: it is refused like one held
        // elsewhere.
        file_.reset();
        return stato_ = -1;
    }
    std::string k = chiave;
    // FileNota drops these blanks again, so the padded and the bare key lead to the same note.
    if (static_cast<int>(k.size()) < file_->LunghezzaRecord()) k.resize(static_cast<std::size_t>(file_->LunghezzaRecord()), ' ');
    record_ = std::make_shared<Record>();
    record_->Attach(*file_);
    record_->setBuffer(k);
    stato_ = record_->Reposition(true);
    iserrno_ = record_->Iserrno();
    tenuto_ = stato_ == 0;
    // A missing record has no holder, so no note is looked up for it.
    if (tenuto_) Annota();
    else if (iserrno_ != records::ErrNonTrovato) titolare_ = Titolare(archivio, chiave);
    return stato_;
}

bool BloccoDichiarante::Rilascia() {
    CancellaNota();
    tenuto_ = false;
    if (!file_) return false;
    record_.reset();
    file_->Close();
    file_.reset();
    return true;
}

std::string BloccoDichiarante::MotivoRifiuto() const {
    if (stato_ == 0) return {};
    if (stato_ == -1) return "Impossibile aprire l'archivio anagrafico dei dichiaranti: il dichiarante non può essere aperto.";
    if (iserrno_ == records::ErrNonTrovato)
        return "Il record anagrafico del dichiarante non è stato trovato: il dichiarante potrebbe essere stato "
               "cancellato da un'altra postazione.";
    std::string testo = "Il dichiarante è in uso su un'altra postazione";
    // A note with "PC1" and "op1" adds " (postazione PC1, utente op1)"; one with both values empty
    // adds nothing.
    if (titolare_) {
        std::string chi;
        if (!titolare_->postazione.empty()) chi = "postazione " + titolare_->postazione;
        if (!titolare_->utente.empty()) chi += (chi.empty() ? "" : ", ") + std::string("utente ") + titolare_->utente;
        if (!chi.empty()) testo += " (" + chi + ")";
    }
    return testo + ".";
}

void BloccoDichiarante::MostraRifiuto() const {
    const std::string motivo = MotivoRifiuto();
    if (!motivo.empty()) MostraMessaggio(motivo, Pulsanti::OK, Icona::Esclamazione, kTitolo);
}

std::optional<TitolareBlocco> BloccoDichiarante::Titolare(const std::string& archivio, const std::string& chiave) {
    auto p = FileNota(archivio, chiave);
    if (!p) return std::nullopt;
    auto n = LeggiNota(*p);
    if (!n || NotaScaduta(*n)) return std::nullopt;
    return n->titolare;
}

// The note only informs: when it cannot be written the lock still stands, and annotato_ stays
// false so that CancellaNota leaves the disk alone.
void BloccoDichiarante::Annota() {
    auto p = FileNota(archivio_, chiave_);
    if (!p) return;
    std::error_code ec;
    fs::create_directories(p->parent_path(), ec);
    // Written whole beside and renamed over: a reader never sees half a note.
    fs::path nuovo = *p;
    nuovo += ".tmp" + std::to_string(::getpid());
    {
        // The inner block closes the stream, and so writes out its buffer, before the rename.
        std::ofstream out(nuovo, std::ios::trunc);
        if (!out) return;
        out << "postazione=" << UnaRiga(Postazione()) << "\n"
            << "utente=" << UnaRiga(suite::GestoreAccessi().NomeUtente(0)) << "\n"
            << "processo=" << ::getpid() << "\n";
        if (!out) return;
    }
    fs::rename(nuovo, *p, ec);
    if (ec) {
        fs::remove(nuovo, ec);
        return;
    }
    annotato_ = true;
}

void BloccoDichiarante::CancellaNota() {
    if (!annotato_) return;
    annotato_ = false;
    auto p = FileNota(archivio_, chiave_);
    if (!p) return;
    // Only this process's own note goes (the lock held, no one else may have written one since).
    auto n = LeggiNota(*p);
    if (!n || n->pid != ::getpid() || n->titolare.postazione != Postazione()) return;
    std::error_code ec;
    fs::remove(*p, ec);
}

}  // namespace suite::ui
