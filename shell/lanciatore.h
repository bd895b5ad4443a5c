#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The module launcher's tables and small routines that do not need the frame. RunModule itself
// and the routines of its built-in commands are members of the frame (frame.h).

// The 33 names RunModule carries out itself (compared exactly, letter case included); any other
// name is a class name.
bool EComandoInterno(std::string_view nome);
// The 22 of them that go to the command dispatcher under the same key.
bool EChiaveDispatcher(std::string_view nome);
// The municipal property-tax modules, whose parameter array is brought to six elements.
bool EModuloIMU(std::string_view sClassName);
// The whole number at the front of a text (blanks, an optional sign, digits); 0 when none.
long ValoreIniziale(std::string_view testo);

// The procedure's access code, written to the access log and used in every access check:
// 4 "QOV", 5 "USP", 6 "USC", 8 "QOVR", 9 "M730", else "".
std::string CodiceProceduraPrivacy(std::int32_t procedura);
// The same for the procedure the frame's container serves ("" without a frame).
std::string fnCodiceProceduraPrivacy();

// The anagraphic archive a simulation folder must hold for a launch on the simulations of the
// procedure: 4 and 8 "/usr/diz4/anag4", 5 "/usr/red5/anag5", 6 "/usr/red6/anag6", else "".
std::string ArchivioAnagraficoSimulazione(std::int32_t procedura);
// True when the simulation folder (as fnElencoSimulazioni lists it) holds the procedure's
// anagraphic archive. A simulation folder lays its archives as the data root does
// (<folder>/diz4/anag4.db, the place the resolver gives); a procedure without an archive of its
// own never finds one.
bool SimulazioneHaAnagrafico(const std::string& cartella, std::int32_t procedura);
