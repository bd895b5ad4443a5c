#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The access manager of the shell (oGestAccessi, ClMdi.GestAccessi): the user, the session, the
// access check of a menu item or module by its identifier, and the log of module use.
//
// The user is the operating-system account of the process; the user id that the launcher passes
// is kept with the session and does not change the name. There is no table of rights in this
// system: every identifier is allowed with access level 2 (read and write) unless a test set
// otherwise in StatoAccessi.
//
// The use log is an ISAM archive of its own, ArchivioAccessi ("/usr/base/kelaccessi"), created at
// the first record. Its 128-byte records (text, blank-filled, numbers right-aligned):
//    0   1  record type "A"
//    1  14  date and time, "YYYYMMDDhhmmss" (the clock service)
//   15   8  process id
//   23   6  sequence number of the record within the process
//   29  32  user name
//   61  32  identifier of the item ("" for none)
//   93   1  kind: "1" module opened, "2" module closed, "I" session start, "F" session end
//   94  10  item number
//  104  10  company code of the open declarant, -1 for none
//  114   6  procedure access code ("QOV", "USP", ...)
//  120   8  domain ("LF")
// Index 0, unique: bytes 0-28 (type, time, process, sequence), so the records read in time order.
// Use records are written only while the logging switch is on; session records always.
namespace suite {

inline constexpr const char* ArchivioAccessi = "/usr/base/kelaccessi";
inline constexpr int LunghezzaRecordAccessi = 128;

struct RecordAccesso {
    std::string dataOra, utente, identificativo, codiceProcedura, ambito;
    char tipo = ' ';
    long pid = 0, sequenza = 0, numeroVoce = 0, codiceAzienda = -1;
};
// Every record of the log, in key order; empty when the archive does not exist.
std::vector<RecordAccesso> LeggiRegistroAccessi();

// Settable state for tests; AzzeraStatoAccessi puts the defaults back.
struct StatoAccessi {
    std::set<std::string> negati;          // identifiers whose access check answers false
    std::map<std::string, int> livelli;    // access level by identifier (default 2)
    std::optional<std::string> utente;     // replaces the account name
};
StatoAccessi& StatoGestoreAccessi();
void AzzeraStatoAccessi();

class GestoreAccessi {
public:
    // The operating-system account name (the user id is not looked up).
    std::string NomeUtente(long idUtente) const;
    // Starts the session: writes the session-start record. False when it cannot be written.
    bool InizioSessione(long idUtente, std::string_view ambito, std::string_view codiceProcedura);
    // Ends the session (session-end record); a second call does nothing.
    void FineSessione();
    bool SessioneAperta() const { return aperta_; }

    // The access check of an item; the two trailing flags of the callers are accepted.
    bool ControllaAccesso(std::string_view ambito, std::string_view codiceProcedura,
                          std::string_view identificativo, bool, bool) const;
    // The user's access level on the item: 2 allows writing.
    int LivelloAccesso(std::string_view ambito, std::string_view codiceProcedura,
                       std::string_view identificativo) const;

    // The logging switch (on at start).
    void Registrazione(bool attiva) { registrazione_ = attiva; }
    bool Registrazione() const { return registrazione_; }

    // The item number of an identifier: its value when it is a whole number (the menu items'
    // identifiers, "316709"), else 0.
    long NumeroVoce(std::string_view ambito, std::string_view codiceProcedura,
                    std::string_view identificativo) const;
    // Records one use (kind 1 opened, 2 closed) when the switch is on. True when written or when
    // the switch is off; false when the archive cannot be written.
    bool RegistraUso(std::string_view identificativo, int tipo, long numeroVoce,
                     long codiceAzienda);

private:
    bool Scrivi(char tipo, std::string_view identificativo, long numeroVoce, long codiceAzienda);

    bool aperta_ = false;
    bool registrazione_ = true;
    long idUtente_ = 0;
    std::string ambito_, codice_;
};

}  // namespace suite
