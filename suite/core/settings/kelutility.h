#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The suite's utility library KelUtility: the declared functions the components call, with the
// callers' buffer conventions. A buffer is filled with the text and a terminating NUL; nSize is
// the caller's buffer size (the callers use 256 for the registry root and 128 for the active
// application). A text that does not fit is cut to nSize - 1 bytes and still NUL-terminated.
//
// Result codes: 0 success; 1 the text was cut to fit the buffer; -1 no buffer (null or nSize < 1),
// nothing written. GetKelActiveApplication also answers 2 (empty buffer) while no active
// application has been set.

// The registry root (suite::RadiceRegistro, "Redditi" unless the program set another).
long GetRegistryRoot(char* lpBuffer, long nSize = 256);
// The active application of the process ("740" in the main program once its frame has started).
long GetKelActiveApplication(char* lpBuffer, long nSize = 128);
// Sets the active application; null or an empty text clears it. Always 0.
long SetKelActiveApplication(const char* lpApplicazione);

// Identifier of the installed product line: 1, 2 or 3 (the suite's editions). 1 unless a test or
// the program sets another (suite::ImpostaIdProdotto).
long KelIdProduct();

// Whether the office program of the kind is installed: 1 word processor, 2 spreadsheet, 3 web
// browser. Answers 1 when installed, 0 otherwise (also for any other kind). Unless a test fixed
// the answer (suite::ImpostaPresenzaModuloUfficio), a kind counts as installed when one of its
// programs is an executable file on PATH: "soffice" or "libreoffice" for 1 and 2, "xdg-open" for 3.
long WKelCheckPresenzaModuloMicrosoftOffice(long nTipo);
// Starts the office program of the kind (1, 2, 3) for the window hWnd; the third argument is
// handed on. Starting a program belongs to the UI layer, which installs the starter
// (suite::ImpostaAvvioModuloUfficio); without one nothing is started and the answer is 0.
long WKelAvviaModuloMicrosoftOffice(long hWnd, long nTipo, long nOpzioni);

namespace suite {

// The active application as text ("" when none); the C calls above are the callers' form.
std::string ApplicazioneAttiva();

void ImpostaIdProdotto(long id);

// Fixes the answer for one kind; std::nullopt goes back to the PATH look-up.
void ImpostaPresenzaModuloUfficio(long nTipo, std::optional<bool> presente);

using AvvioModuloUfficio = std::function<long(long hWnd, long nTipo, long nOpzioni)>;
// Installs the starter of the office programs; an empty function removes it.
void ImpostaAvvioModuloUfficio(AvvioModuloUfficio avvio);

}  // namespace suite
