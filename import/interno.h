#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errore.h"
#include "import/file_telematico.h"

class Record;

// What the map readers share among themselves (not part of the library's face).
namespace importazione {

// A working copy of a record's text, which a step writes into before the record takes it whole.
// Its room is kept from one copy to the next (keys and element numbers are written for every
// group and element of every declaration); a copy made while another is in use has its own.
class CopiaDiLavoro {
public:
    explicit CopiaDiLavoro(std::string_view da) : t_(std::move(Libera())) { t_.assign(da); }
    ~CopiaDiLavoro() { Libera() = std::move(t_); }
    CopiaDiLavoro(const CopiaDiLavoro&) = delete;
    CopiaDiLavoro& operator=(const CopiaDiLavoro&) = delete;
    std::string& Testo() { return t_; }

private:
    static std::string& Libera() {
        static thread_local std::string libera;
        return libera;
    }
    std::string t_;
};

// The style of every report of the map reader: critical icon, "OK" only.
inline constexpr int StileCritico = 16;

// An archive line's names start at its 10th character ("ARCHIVIO " is nine).
inline constexpr long InizioNomeArchivio = 10;
// Width of a tax code in a key.
inline constexpr long LarghezzaCodiceFiscale = 16;
// Width of the numeric tax code of a subject other than a person (a company, a body).
inline constexpr long LarghezzaPartitaIva = 11;

// The lines of map n of the telematic-file object, or std::nullopt after the one report of a map
// that is not read ("Riga: " and an empty line, under `titolo`).
std::optional<std::vector<std::string>> RigheMappa(int n, const std::string& titolo);

// How many times a telematic map was read into the map state in this process (ApriFileLst): a
// map state kept for reuse is sure nothing was added to it while the count stays.
long LettureMappeTelematiche();

// Errore 5 for a line holding a NUL byte or longer than LunghezzaMassimaRiga.
void ControllaRiga(const std::string& riga);
// The line as its report shows it: cut at LunghezzaMassimaRiga.
std::string RigaDaSegnalare(const std::string& riga);

// Whether the archive resolver takes the name (suite::RisolviArchivio), its answer for a name it
// took kept while the roots stay as they were set.
bool ArchivioAccettato(const std::string& nome);

// The data folder of the run followed by the name, as the map lines' names are kept. Errore 154
// when the archive resolver refuses the name (malformed, with "..", outside the data root).
std::string PercorsoArchivio(std::string_view nome);
// The same path as kept for the name, without a copy: good until the next call of either.
const std::string& PercorsoArchivioTenuto(std::string_view nome);

// The bytes of the telematic file `percorso` while the scan reads it from memory; nullptr for
// another file or outside the scan. The declarants' checks read its records from them instead of
// opening the file again for every declarant.
std::shared_ptr<const std::string> FileInLettura(const std::string& percorso);
// Whether a declaration imported in several runs is open (InizioDichiarazioneInPiuRun), and
// what the scans kept of its file for the next run, let go when such a declaration opens or ends.
bool DichiarazioneInPiuRunAperta();
void DimenticaFileDellUnita();

// A map line's record let go, kept aside for the next line of its layout, in this run or a later
// one, as a line that gives way to another keeps its own: only when no one else holds it. It
// keeps its descriptor and no archive. `r` is left null.
void MettiDaParteRecord(std::shared_ptr<::Record>& r);

// The telematic-file object and its current declaration; Errore 91 when there is none.
FileTelematico& Telematico();
DichiarazioneTelematica& DichiarazioneCorrente();
// The current declaration's tax code, trimmed, as the report names the declaration; empty when
// there is none.
std::string CodiceDichiarazioneCorrente();

// An element number as decimal digits right-aligned in `larghezza` characters, padded with "0";
// std::nullopt when it does not fit (or is negative).
std::optional<std::string> CifreElemento(long numero, long larghezza);
// Whether the number fits the 2-byte (larghezza 2) or 4-byte (4) integer of a key part.
bool EntraIntero(long numero, long larghezza);

// A key entry's fixed value and match mode: the text after the first marker found, the markers
// tried in the order "-" (mode 0), "|" (mode 1), "\" (mode 2). Without a marker, std::nullopt.
struct ValoreChiave {
    std::string valore;
    int modo = 0;
};
std::optional<ValoreChiave> ValoreDi(std::string_view voce);

// The role of a key entry: the first role word it contains, tried in the order CODICEDITTA,
// CODICEFISCALE, CODICEESTINTO, ANNOCONTABILE, NUMEROELEMENTO, NUMELEMPROSP, LETTERAQUADRO,
// TIPORECORDSEZIONE (before TIPORECORD, which it contains), TIPORECORD, REGIMEIVA; the role codes
// of mappa_xml.h (RuoloFisso for an entry with none).
int RuoloChiave(std::string_view voce);
// The same among the words an extension key definition knows (CODICEESTINTO, NUMEROELEMENTO,
// NUMELEMPROSP, LETTERAQUADRO, TIPORECORDSEZIONE, TIPORECORD); RuoloFisso for any other.
int RuoloEstensione(std::string_view voce);

}  // namespace importazione
