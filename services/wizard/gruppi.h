#pragma once
#include <filesystem>
#include <string>

#include "services/wizard/valori.h"

// Groups of firms ("\base\grditte" under the data root): a record "G" per group with its name
// (GRDCODAZI 0) and one per member firm. Index 0: GRDTR, GRDCODI, GRDCODAZI; index 1: GRDTR and
// the name (duplicates allowed).
namespace wizard {

inline constexpr const char* ArchivioGruppi = "\\base\\grditte";
inline constexpr int LunghezzaGruppi = 128;
// The group record's fields (the layout the wizard gives it): kind, group code and firm as ISAM
// integers, and the name.
inline constexpr int GRDTR = 0, GRDCODI = 1, GRDCODAZI = 3, GRDNOME = 5;
inline constexpr int LarCodice = 2, LarNomeGruppo = 30;

// The group archive's name under the data root of the application context.
std::string NomeArchivioGruppi();
// Makes the group archive when it is missing (false on failure).
bool CreaArchivioGruppi();

// The group name, "" for code 0, a missing group or any error.
std::string fnNomeGruppo(int codice);
// The code of the group with exactly that name; 0 for an empty name, none or any error.
int fnCodiceGruppo(const std::string& nome);

// What decides whether a member firm is valid for the wizard's procedure.
struct ContestoGruppo {
    std::string procedura;           // the window's procedure code
    std::string archivioRichiesta;   // the engine's ArchivioMReq
    int indiceCodice = 0;            // the engine's KeyForCode
    CFieldSettings codice;           // the engine's CodSettings
};
bool fnDittaValida(const ContestoGruppo& c, int codice);
bool fnDittaValidaModulo(const ContestoGruppo& c, int codice);
// "PAG" -> "Gestione del personale", "SUB" -> "Lavoratori parasubordinati", else "".
std::string fnDescrizioneModulo(const std::string& procedura);
// Whether the procedure's firms are checked in the module firm archives.
bool ProceduraModulo(const std::string& procedura);

// Rewrites the group selection archive (a plain name of the user's folder) with the valid member
// firms of the group, numbered from `giaSelezionati` + 1; the number written. Code 0 writes
// nothing. A failure shows "Creazione selezione per gruppo - " with the error and gives the number
// written so far.
int fnCreaSelezioneGruppo(const ContestoGruppo& c, const std::string& archivioGruppo, int codice, int giaSelezionati);

// The demo groups of a laid data root: group 1 "CLIENTI MILANO" (declarants 7 and 8) and group 2
// "STUDIO ASSOCIATO" (declarants 3 and 11, and 102, a firm the register lacks).
bool PosaGruppiDemo(const std::filesystem::path& radice, std::string* errore);
// Writes a group with its members (for the demo and the tests).
bool ScriviGruppo(int codice, const std::string& nome, const std::vector<int>& membri, std::string* errore = nullptr);

}  // namespace wizard
