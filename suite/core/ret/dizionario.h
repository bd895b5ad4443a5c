#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The dictionary of a model's return ("740.dic", "del.dic", ...): the procedures that make up the
// return and the quadri of each procedure, with everything the shell, the panels and the
// computation libraries ask of a quadro descriptor. The return object (`Dichiarazione`) loads it
// when it is opened.
//
// Format: UTF-8 text, one statement per line. '#' at the start of a line (after blanks) makes a
// comment; blank lines are ignored. Sections open with a header in square brackets; inside a
// section every line is "Name = value" (names matched without regard to case, blanks around the
// name and the value dropped, the value may hold blanks, "=" and "#"; an empty value is allowed).
//
//   [DIZIONARIO]                       exactly one, before the other sections
//     Chiave = 740                     model code of the return (required)
//     Descrizione = ...
//     QuadroGenerale = 740_FD          the return's general quadro (optional)
//     IncludiQuadriProcedura = N       whether each procedure's general quadro counts
//     DescrittoreGenerale = rd4anag4   descriptor set of the declarant's general (anagraphic) record
//     LayoutGenerale = 0               its layout; the layout's archive holds the records
//     IndiceGenerale = rd4000v0        index on which the general record is read: its first
//                                      segment takes the record kind "A", its second the tax code
//     CampoCodice = D4CODICE           field of the general record with the declarant's code
//     DescrittoreUnica = redunica      descriptor set of the shared register (layout 0, read by
//                                      "A" + tax code)
//     Studio = 0 rd4stu01 0 redd       office record n: "<n> <descriptor> <layout> <key>", one line
//                                      per record; the record is read by its key (bytes 0-3)
//
//   [PROCEDURA <key>]                  one per procedure, in the order of the `Procedure` collection
//     Descrizione = ...
//     Attiva = S                       the active flag
//     Percorso = \usr\diz4\red423\     archive path of the procedure (the shell reads its year)
//     Record = GENERALE                the procedure's record: GENERALE (the return's general
//                                      record), empty (none), or "<descriptor> <layout>" read with
//                                      the open declarant's "A" + tax code key
//     FlagDelega = X                   the text of the procedure's flag "FLAG_DELEGA"
//     QuadroGenerale = 740_FD          the procedure's general quadro (optional)
//     IstruzioniMinisterialiGenerali = ...   complete instructions document
//     FileHelp = 740rid.chm            help file (may hold "a,b")
//
//   [QUADRO <key>]                     one per quadro, in order within its procedure
//     Procedura = 740QOV               key of its procedure (required; `KeyProcedura`)
//     Padre = 740_RA                   parent quadro key (`Keypadre`), empty when none
//     DescrizioneBreve, Descrizione, TitoloSezione (with its "@" rows), Gruppo (group key),
//     Famiglia (model-family code, defaults to the procedure key), Attributi (attribute text,
//     e.g. "#SKIP"), Tipo (16-bit number, default 0)
//     Descrittore = rd4quarn           descriptor file of the quadro's records (without ".x");
//                                      empty: the quadro has no record list
//     Archivio = 0                     archive number of the record list in that descriptor;
//                                      "-" for a record list without an archive of its own
//     Layout = 0                       layout of the first record
//     NomeLayout = RD4RU2              record-layout name (default: that layout's name)
//     Indice = rd4rnv0                 key definition: the index name its records are read on
//     Vista = rd4rnv1                  view name of the quadro's records (may be empty)
//     Filtro = 17:1                    fixed bytes that, after "A" + tax code (bytes 0-16), tell
//                                      the quadro's records in a shared archive: "<offset>:<text>",
//                                      several separated by blanks; the text "@ANNO" or "@MESE"
//                                      stands for the return's year or month as a 2-byte integer,
//                                      "@<n>" for the 2-byte integer n (an element number: "18:@1");
//                                      "0:<letter>" puts the record kind letter in place of "A"
//                                      (the quadri that share an archive by kind: "0:C")
//     ListaArchivi = 0 1 2 - 5         the quadro archive list: entry n names a record of the
//                                      quadro's descriptor set by its index ("-": no record);
//                                      "10/17:3" gives an entry after the first its own fixed
//                                      bytes, as in Filtro (entry 0 takes the quadro's Filtro)
//     Collegati = 2:5@2048/17:2        the linked archives of the archive-list entry 0 (the second
//                                      records of a double record): "<n>:<record>@<start>", the
//                                      linked archive's number, the record of the quadro's set
//                                      that holds it, where it starts in the double buffer (from
//                                      0), then "/<offset>:<text>" fixed bytes as in Filtro
//     Multiplo = N                     the register holds several records (`Mul`)
//     MacroNumElementi = QUNUQUA       field that numbers the records of a multi-record quadro
//     UsaStatoPadre, RichiedeDichiarante, CambiaAnno, RiportoSimulazione, CancellaTutto,
//     SalvaEPdf, Abilitato (default S) Booleans
//     FileIstruzioni = 740_RN.PDF      instructions document
//     ContestoHelp = 0                 help topic number (below 1: none)
//
// Texts (descriptions, titles, file names) are kept as read, UTF-8; the bytes of a "Filtro" are
// turned into CP1252, since they are compared with record images.
//
// Booleans: S, SI, X, 1, VERO, TRUE are true; N, NO, 0, FALSO, FALSE and the empty value are
// false (any letter case). A faulty dictionary (unknown section or name, bad number or Boolean,
// duplicate key, a quadro naming an unknown procedure or parent) fails the load with
// "riga <n>: <what is wrong>" and nothing of it is used.

namespace suite {

struct FiltroRecord {
    int offset = 0;
    std::string testo;  // CP1252 bytes
};

struct ArchivioCollegato {
    int numero = 0;
    int record = 0;
    int inizio = 0;
    std::vector<FiltroRecord> filtro;
};

struct DefinizioneQuadro {
    std::string chiave;
    std::string procedura;  // KeyProcedura / ChiaveProcedura
    std::string padre;      // Keypadre
    std::string descrizioneBreve;
    std::string descrizione;
    std::string titoloSezione;
    std::string gruppo;
    std::string famiglia;
    std::string attributi;
    int tipo = 0;
    std::string descrittore;
    bool haArchivio = true;  // false for "Archivio = -"
    int archivio = 0;
    int layout = 0;
    std::string nomeLayout;
    std::string indice;
    std::string vista;
    std::vector<FiltroRecord> filtro;
    std::vector<int> listaArchivi;  // record index per entry, -1 for none
    std::vector<std::vector<FiltroRecord>> filtriArchivi;  // fixed bytes of each entry (n > 0)
    std::vector<ArchivioCollegato> collegati;
    bool multiplo = false;
    std::string macroNumElementi;
    bool usaStatoPadre = false;
    bool richiedeDichiarante = false;
    bool cambiaAnno = false;
    bool riportoSimulazione = false;
    bool cancellaTutto = false;
    bool salvaEPdf = false;
    bool abilitato = true;
    std::string fileIstruzioni;
    int contestoHelp = 0;
    int riga = 0;
};

struct DefinizioneProcedura {
    std::string chiave;
    std::string descrizione;
    bool attiva = true;
    std::string percorso;
    // Record of the procedure: `recordGenerale` true for the return's general record; otherwise
    // `descrittoreRecord` empty for none, or the descriptor and layout of a record read by key.
    bool recordGenerale = false;
    std::string descrittoreRecord;
    int layoutRecord = 0;
    std::string flagDelega;
    std::string quadroGenerale;
    std::string istruzioniMinisterialiGenerali;
    std::string fileHelp;
    int riga = 0;
};

struct Dizionario {
    std::string chiave;
    std::string descrizione;
    std::string quadroGenerale;
    bool includiQuadriProcedura = false;
    std::string descrittoreGenerale;
    int layoutGenerale = 0;
    std::string indiceGenerale;
    std::string campoCodice;
    std::string descrittoreUnica;
    struct Studio {
        int numero = 0;
        std::string descrittore;
        int layout = 0;
        std::string chiave;
    };
    std::vector<Studio> studi;
    std::vector<DefinizioneProcedura> procedure;
    std::vector<DefinizioneQuadro> quadri;  // in file order

    const DefinizioneProcedura* Procedura(std::string_view chiave) const;  // exact key
    const DefinizioneQuadro* Quadro(std::string_view chiave) const;        // exact key
};

// Reads the text of a dictionary. On a fault returns std::nullopt and `errore` says
// "riga <n>: <what is wrong>".
std::optional<Dizionario> LeggiDizionario(std::string_view testo, std::string& errore);

// Where dictionary files are looked for: the folder set here (empty: none), then
// "<data root>/dizionari", then the dictionaries shipped with the program.
void ImpostaCartellaDizionari(const std::filesystem::path& cartella);
// The file of a dictionary name ("740.dic", "740" or "DEL.DIC": matched without regard to case,
// ".dic" added when missing); std::nullopt when it is nowhere, or when the name holds a folder.
std::optional<std::filesystem::path> TrovaDizionario(std::string_view nome);

// Finds, reads and checks a dictionary. On failure `errore` names the file and the fault.
std::optional<Dizionario> CaricaDizionario(std::string_view nome, std::string& errore);
// The same, shared with every other caller that loads the same file while it stays unchanged
// (nullptr on failure).
std::shared_ptr<const Dizionario> CaricaDizionarioCondiviso(std::string_view nome, std::string& errore);

// Boolean text of the dictionaries (and of the Booleans kept in records): see the format above.
std::optional<bool> LeggiBooleano(std::string_view testo);

}  // namespace suite
