#pragma once
#include <memory>
#include <optional>
#include <string>

class FileIsam;
class Record;

// The record lock on a declarant's anagraphic record, as the shell's declarant dialog and the
// suite's declarant selector take it, so that two workstations never work on one declarant.
//
// Blocca reads the declarant's record by its key with the lock: 0 locked; -1 the archive did not
// open (nothing locked, nothing kept open); any other value is the read's status (-2): the record
// is missing (Iserrno 141) or another handle or process holds it (Iserrno 107). The archive stays
// open after the read, locked or not, until Rilascia, the next Blocca or the end of the object,
// and the lock lasts as long as it stays open.
//
// While the lock is held, a note beside the archive ("<archive>.titolari/<key in hex>") tells who
// holds it: the workstation (host name), the user and the process. Another workstation refused
// the declarant reads it to name the holder; a note of a process of the same workstation that has
// ended is not believed. The note goes when the lock goes.
namespace suite::ui {

// Who holds a declarant, as the holder noted it.
struct TitolareBlocco {
    std::string postazione, utente;
};

class BloccoDichiarante {
public:
    BloccoDichiarante();
    ~BloccoDichiarante();
    BloccoDichiarante(const BloccoDichiarante&) = delete;
    BloccoDichiarante& operator=(const BloccoDichiarante&) = delete;

    // `archivio` the logical name of the anagraphic archive, `chiave` the record's key bytes
    // (blanks after it are added up to the record's length).
    int Blocca(const std::string& archivio, const std::string& chiave);
    // Closes the archive, which releases the lock; False when none was open.
    bool Rilascia();
    bool Aperto() const;
    bool Tenuto() const { return tenuto_; }
    // The last Blocca's answer and the record layer's error number of its read.
    int Stato() const { return stato_; }
    int Iserrno() const { return iserrno_; }

    // Why the last Blocca did not lock, in the user's words ("" when it locked): the declarant in
    // use on another workstation (with the holder when its note names one), the record not
    // found, or the archive that did not open.
    std::string MotivoRifiuto() const;
    // Shows MotivoRifiuto (exclamation icon, title "Attenzione"); nothing when it locked.
    void MostraRifiuto() const;

    // The holder of the lock on `chiave` of `archivio` as its note gives it; nothing when no note
    // (or a stale one) is there.
    static std::optional<TitolareBlocco> Titolare(const std::string& archivio, const std::string& chiave);

private:
    void Annota();
    void CancellaNota();

    std::unique_ptr<FileIsam> file_;
    std::shared_ptr<Record> record_;
    std::string archivio_, chiave_;
    bool tenuto_ = false;
    bool annotato_ = false;
    int stato_ = 0;
    int iserrno_ = 0;
    std::optional<TitolareBlocco> titolare_;
};

}  // namespace suite::ui
