#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Descriptor files (".x"): the archives, indexes, views and record layouts of one descriptor set.
//
// The format is plain ASCII text, one statement per line, tokens separated by blanks; '#' starts
// a comment that runs to the end of the line. Keywords are matched without regard to case.
//
//   DESCRITTORE <name>
//   VERSIONE <text>
//   CONTEGGIO <text>                                (a count text of the set, such as "2|2": how
//                                                    many layouts of each kind a layout set holds)
//   ARCHIVIO <n> <logical name> <record length> [ESTERNO]
//       ESTERNO: the archive belongs to an outside procedure (the suite's VAT procedure, say):
//       this system reads or fills it but never lays it, so a data root is laid without it
//       and its absence keeps meaning that the procedure holds no data.
//   INDICE <archive n> <index 0-4> <index name> [DUPLICATI] <segment> ...
//       segment: <name>:<start>:<width>:<type>   (start from 0; type 0 text, 1 int2, 2 int4,
//                                                  5 amount, 6 date)
//   VISTA <view name> <archive n> <index 0-4> <leading segments kept by first/next/last>
//   LAYOUT <n> <layout name> <archive n> <length>   (the length may exceed the archive record)
//   HELP <document>                                 (of the last LAYOUT)
//   PARTE <n> <offset>:<text>                       (of the last LAYOUT: a layout longer than its
//                                                    archive's record may lay several records one
//                                                    after another, as a pair of records handed to a
//                                                    computation; the archive's records whose bytes
//                                                    at <offset> are <text> are its n-th (n >= 1),
//                                                    at n x the record length, the others its first;
//                                                    several lines may name one part)
//   CAMPO <name> <type> <offset> <size> <digits> <decimals>   (of the last LAYOUT)
//   NOME <field> <identifier> [<label>]             (of the last LAYOUT: the meaning of a field
//                                                    declared before it, the one name the engines
//                                                    reach it by (their field headers are made
//                                                    from these lines) and the label the forms
//                                                    show for it; the label is the rest of the
//                                                    line as it stands and, alone in the file,
//                                                    may hold UTF-8 text)
//
// Several archive numbers may name the same logical archive; each number opens its own handle.
// An archive number without INDICE lines takes the indexes of the first archive number with the
// same logical name that declares them.
//
// Names of fields, indexes, views and layouts are matched without regard to case.

// Data types of fields and key segments.
inline constexpr int TipoTesto = 0;
inline constexpr int TipoIntero = 1;     // 2-byte signed integer
inline constexpr int TipoLungo = 2;      // 4-byte signed integer
inline constexpr int TipoImporto = 5;    // decimal amount (kel32 encoding), usually 7 bytes
inline constexpr int TipoData = 6;       // 4-byte packed date

struct CampoDescrittore {
    std::string nome;
    int tipo = 0;
    int offset = 0;
    int dimensione = 0;
    int cifre = 0;
    int decimali = 0;
    int riga = 0;  // line of the descriptor file, 0 for fields built in code
    // NOME: the field's meaning, the engines' name for it ("RP1Col2SpeseSanitarie") and the
    // label the forms show ("RP1 col. 2 Spese sanitarie"); empty when the file gives none.
    std::string significato;
    std::string etichetta;
    int rigaNome = 0;
};

struct SegmentoDescrittore {
    std::string nome;
    int inizio = 0;
    int lunghezza = 0;
    int tipo = 0;
};

struct IndiceDescrittore {
    int archivio = 0;
    int numero = 0;  // 0 = primary (unique)
    std::string nome;
    bool duplicati = false;
    std::vector<SegmentoDescrittore> segmenti;
    int riga = 0;
};

struct VistaDescrittore {
    std::string nome;
    int archivio = 0;
    int indice = 0;
    int segmenti = 0;  // leading segments of the index that first/next/previous/last keep
    int riga = 0;
};

// The position of each field name in capitals (the first field of a name), in one flat table
// looked up with the name as it is asked, without building a text for it.
class TabellaNomi {
public:
    // How names are put in capitals: as std::toupper does (the records' look-up), or only the
    // letters a-z (the descriptor checks).
    enum class Piega { Locale, Ascii };
    explicit TabellaNomi(const std::vector<CampoDescrittore>& campi, Piega piega = Piega::Locale);
    // The position of the first field whose name in capitals is `maiuscolo`; -1 when none is.
    int Trova(std::string_view maiuscolo) const;
    // Each field's name in capitals, by position.
    const std::vector<std::string>& Chiavi() const { return chiavi_; }

private:
    std::vector<std::string> chiavi_;
    std::vector<int> posti_;  // positions in chiavi_, -1 for a free place; a power of two long
    std::size_t maschera_ = 0;
};

// A record of the archive that a layout lays after its first one (PARTE).
struct ParteLayout {
    int numero = 0;      // 1 the second record of the layout, 2 the third ...
    int offset = 0;      // where the record's bytes tell it
    std::string testo;   // the bytes there
    int riga = 0;
};

struct LayoutDescrittore {
    int numero = 0;
    std::string nome;
    int archivio = 0;
    int lunghezza = 0;
    std::string help;
    std::vector<CampoDescrittore> campi;
    std::vector<ParteLayout> parti;
    int riga = 0;
    // The position in `campi` of each field name in capitals (the first field of a name), made
    // when the descriptor is read, over its first `campiPerNome` fields: records look their
    // fields up by name many times each. A new table stands for a layout read again, so callers
    // that keep positions by layout hold it to know theirs are still good.
    std::shared_ptr<const TabellaNomi> tabellaNomi;
    std::size_t campiPerNome = 0;
    // The image of a new record of the layout, made at the same time over the same fields:
    // blanks, each field's empty value, as long as the layout or its furthest field.
    std::shared_ptr<const std::string> immagineVuota;
};

// Makes the layout's look-up by name and its empty image over the fields it has now.
void IndicizzaNomi(LayoutDescrittore& l);

struct ArchivioDescrittore {
    int numero = 0;
    std::string nome;  // logical name, as the resolver takes it ("/usr/diz4/qu")
    int lunghezzaRecord = 0;
    bool esterno = false;  // ESTERNO: an outside procedure's archive, never laid here
    int riga = 0;
};

struct Descrittore {
    std::string nome;
    std::string versione;
    std::string conteggio;  // the CONTEGGIO text, empty when the file has none
    std::vector<ArchivioDescrittore> archivi;
    std::vector<IndiceDescrittore> indici;  // after loading: also the inherited ones
    std::vector<VistaDescrittore> viste;
    std::vector<LayoutDescrittore> layout;
    // The position in `layout` of each layout number from 0 (-1 for a number without a layout),
    // made when the descriptor is read: records and sets look their layout up by number at every
    // record they make. Layout(n) takes a position only from the layout it finds there with that
    // number, and searches for any other number (one past the table, a descriptor built in code).
    std::vector<int> posizioneLayout;

    const ArchivioDescrittore* Archivio(int n) const;
    const LayoutDescrittore* Layout(int n) const;
    const IndiceDescrittore* Indice(int archivio, int numero) const;
    // By name among the indexes of the archive, then among all indexes of the descriptor.
    const IndiceDescrittore* IndicePerNome(std::string_view nome, int archivio = -1) const;
    const VistaDescrittore* Vista(std::string_view nome) const;
    std::vector<const IndiceDescrittore*> IndiciArchivio(int archivio) const;
};

// Limits of the format.
inline constexpr int MassimaLunghezzaRecord = 65535;
inline constexpr int MassimoIndice = 4;

// Reads the text of a descriptor. On a syntax fault returns std::nullopt and puts into `errore`
// "riga <n>: <what is wrong>". Semantic checks are ControllaDescrittore's.
std::optional<Descrittore> LeggiDescrittore(std::string_view testo, std::string& errore);

// Every fault of a read descriptor, one message each: fields outside their layout, overlapping
// or duplicate fields, key segments outside the record, duplicate names, references to archives
// or indexes that do not exist, bad types and sizes. Empty when the descriptor is sound.
std::vector<std::string> ControllaDescrittore(const Descrittore& d);

// Reads, checks and completes (inherited indexes) the descriptor file. On failure returns
// std::nullopt and `errore` names the file and the first fault.
std::optional<Descrittore> CaricaDescrittore(const std::filesystem::path& file, std::string& errore);
// The same from the text already read of the file `nomeFile` (the name only tells the faults).
std::optional<Descrittore> CaricaDescrittoreDaTesto(std::string_view nomeFile, std::string_view testo,
                                                    std::string& errore);

// Every fault of the file: the syntax fault, or all the checker's faults, each prefixed by the
// file name. Empty when the file is sound. Used by the check tool and the descriptor tests.
std::vector<std::string> ControllaFileDescrittore(const std::filesystem::path& file);

// Faults across descriptors: one logical archive declared by several descriptors must have the
// same record length and the same indexes in each (the archive file is created from whichever
// descriptor opens it first). One message per disagreement; empty when they all agree.
std::vector<std::string> ControllaCoerenzaArchivi(const std::vector<std::filesystem::path>& file);
