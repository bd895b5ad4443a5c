#pragma once
#include <string_view>

// The outside libraries that the system's libraries load by name while they run (the platform's
// LoadLibraryA, GetProcAddress and FreeLibrary). A name never reaches the file system: a library
// "loads" only when the process's table of registered functions holds entries for it, and a
// function is found only when it is registered under that library. So no data (a descriptor, a
// setting, a record) can make the process run code that this system did not register.
//
// Library names match without regard to letter case, with or without the ".dll" ending
// ("KelRd4Qve02W32.dll" and "kelrd4qve02w32" are one library); function names match exactly,
// as the platform's exports do. The table starts with the stand-ins of the suite's libraries
// that this system carries (RipristinaLibrerie puts it back to them):
//   "KelRd4Qve02W32"  "sbCalcolaTotaliAnnoPrec"  (services/qve02.h)
// Tests remove entries to see a library or a function go missing, or register their own.
namespace suite {

using FunzioneLibreria = void (*)();
class LibreriaCaricata;

void RegistraFunzioneLibreria(std::string_view libreria, std::string_view funzione, FunzioneLibreria f);
void RimuoviFunzioneLibreria(std::string_view libreria, std::string_view funzione);
void RimuoviLibreria(std::string_view libreria);
void RipristinaLibrerie();
// How many handles CaricaLibreria gave that LiberaLibreria has not taken back.
int LibrerieCaricate();

}  // namespace suite

// LoadLibraryA: a handle, or nullptr when no function is registered under the name (also for a
// null or empty name).
suite::LibreriaCaricata* CaricaLibreria(const char* nome);
// GetProcAddress: the function registered under the library of the handle and the name, or
// nullptr (also for a null handle or name). The caller casts it to the function's own type.
suite::FunzioneLibreria CercaFunzione(suite::LibreriaCaricata* libreria, const char* nome);
// FreeLibrary: 1 when the handle was released, 0 for a null or unknown handle.
int LiberaLibreria(suite::LibreriaCaricata* libreria);
