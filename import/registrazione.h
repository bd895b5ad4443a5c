#pragma once
#include <string>

// Whether a declaration imported for a declarant new to the office made it one of the office's
// declarants. The declarant selector, the selection wizard and the service jobs find a
// procedure's declarants in its declarants' archive ("/usr/diz4/anag4" for the individual
// return), by code, tax code and surname; the frontispiece's post-import registers a new one there
// (and in the shared register). A declaration whose file gives no frontispiece for a declarant the
// archive does not hold, or one without a surname, would leave its quadri in the archives under a
// declarant nobody reaches: it is left out whole, and the report says why.
namespace importazione {

class RegistrazioneDichiarante {
public:
    // Notes, before the declaration's quadri are imported, whether the archive of the procedure
    // holds the declarant `codiceFiscale` (trimmed). A run for an open return (`ritornoAperto`:
    // the quadro carried into the return of the declarant the user opened), a procedure without
    // such a check here, or a blank tax code, checks nothing.
    RegistrazioneDichiarante(const std::string& procedura, bool ritornoAperto, const std::string& codiceFiscale);
    // After the quadri: a declarant that was not held and is not now held with a surname throws
    // DichiarazioneRifiutata (rapporto.h) with the line that says so.
    void Controlla() const;

private:
    const struct ArchivioDichiaranti* archivio_ = nullptr;
    std::string codiceFiscale_;
    bool registrato_ = false;
};

// The reason the report gives (UTF-8): a file without the frontispiece gives no surname either.
inline constexpr const char* kDichiaranteNonRegistrato =
    "Dichiarante nuovo per lo studio non registrato: il file non ne riporta il cognome nel frontespizio, "
    "la dichiarazione non è stata importata";

}  // namespace importazione
