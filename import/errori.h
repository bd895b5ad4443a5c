#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "base/errore.h"
#include "import/collezione.h"

// The import's error report and error list.
//
// Every procedure of the import that traps an error hands it to fnSegnalaErrore with a title made
// of the object or module, "::" and the procedure ("ModContr::GetArchivio"), and often a further
// text ("Archivio: " + name, "Riga: " + line). The report text is
//     ["Code: " n] [" - " text] ["\r\n" "Description: " description]
// ("Code: " only when the number is above 0; without a number the description follows "\r\n"
// alone). While the import runs interactively (AvviaImportazione turns the switch on) the report
// is a message box of the given style and title and its answer is returned; otherwise it is filed
// in the error list under the key count + 1 and 0 is returned. The report never fails.
//
// Encodings: the further text is CP1252, as every text of the import (map lines, archive names);
// titles and the errors' descriptions are UTF-8, as everywhere in the system. The report text is
// UTF-8.

// The errors the import raises, numbered as the original's error traps numbered them.
namespace importazione {
inline constexpr int ErrArgomento = 5;         // an argument the procedure cannot take
inline constexpr int ErrOverflow = 6;          // a number outside its 16- or 32-bit range
inline constexpr int ErrIndice = 9;            // a part, entry or item that is not there
inline constexpr int ErrTipo = 13;             // a text where a number is required
inline constexpr int ErrNomeFile = 52;         // a map name that is not a plain file name
inline constexpr int ErrFileAssente = 53;      // a map file that cannot be read
inline constexpr int ErrOggetto = 91;          // an object that is not set (declaration, record)
inline constexpr int ErrChiaveOccupata = 457;  // a key already in a collection that refuses it
inline constexpr int ErrImportazione = 1000;   // the import's own failures
}  // namespace importazione

class cErrori;

// One filed report.
class cErrore {
public:
    std::string DescErrori;  // the report text
    std::string Title;
    std::string Key;
    // The list that holds the entry; reading it when it was never set gives a new empty list,
    // kept from then on.
    std::shared_ptr<::cErrori> cErrori();
    void cErrori(const std::shared_ptr<::cErrori>& lista) { lista_.Imposta(lista); }

private:
    importazione::RiferimentoCollezione<::cErrori> lista_;
};

class cErrori : public std::enable_shared_from_this<cErrori>, public importazione::FacciataCollezione<cErrore> {
public:
    // A new entry under `key` (before `before`, else after `after`, else at the end); nullptr and
    // nothing added when the key is taken.
    std::shared_ptr<cErrore> Add(std::string_view key, std::string_view testo,
                                 const std::shared_ptr<cErrori>& lista, std::string_view title,
                                 std::string_view before = {}, std::string_view after = {});
};

// The interactive switch: off when the library is loaded; AvviaImportazione turns it on.
void ImpostaInterattivo(bool interattivo);
bool Interattivo();

// The error list of the library, created when the first report is filed (nullptr before).
std::shared_ptr<cErrori> ErroriImportazione();
// Drops the list (a new run of the tests, a new process state).
void AzzeraErroriImportazione();

// How many reports fnSegnalaErrore and the report's Segnala (rapporto.h) have made in the process
// (shown, filed, or kept as a line of a run's report).
long NumeroSegnalazioni();
void ContaSegnalazione();
// The report text alone, as fnSegnalaErrore builds it.
std::string TestoSegnalazione(int numero, std::string_view descrizione, std::string_view testo);

// A report text shown as fnSegnalaErrore shows it: a message box while the import runs
// interactively (its answer returned), an entry of the error list otherwise (0).
int MostraSegnalazione(const std::string& testo, int stile, const std::string& titolo);

// During a run (rapporto.h) every report is also a line of the run's report, and its message box
// is shown only for the first report of its cause (number and description) in the run: the
// further text then names the file and the declaration the run is at before its own. Outside a
// run, and for the error list, every report is shown or filed.
// `stile` is a message-box style: buttons in the low bits (0 OK, 1 OK/Annulla, 2
// Interrompi/Riprova/Ignora, 3 Sì/No/Annulla, 4 Sì/No, 5 Riprova/Annulla), icon 16 critical,
// 32 question, 48 exclamation, 64 information, default button 256 second, 512 third.
int fnSegnalaErrore(const Errore& errore, int stile, const std::string& titolo,
                    std::string_view testo = {});
// An error given by its number and description (number 0: no error number).
int fnSegnalaErrore(int numero, std::string_view descrizione, int stile, const std::string& titolo,
                    std::string_view testo = {});
