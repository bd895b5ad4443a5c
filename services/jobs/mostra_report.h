#pragma once
// How the service jobs show a report file that they or the suite's routines wrote: in the
// suite's report preview when one is installed ("KelPreviewLib.cPreview", whose Show takes the
// path, the owner window, a name and 1), otherwise in the program's own read-only text window
// (the suite's text viewer, WKelPrintTextFile in its show mode), which shows only files under the
// data root.
#include <string>

namespace lavori {

inline constexpr const char* ClasseAnteprima = "KelPreviewLib.cPreview";
// The show mode of the suite's text viewer (4 would print).
inline constexpr int ModoMostraTesto = 2064;

// Shows the report at `percorso` (blanks around it trimmed); `nome` goes to the preview. False,
// with nothing shown, when there is no such file.
bool MostraReport(const std::string& percorso, const std::string& nome);

// Tells the user that a job's report was not produced where it should be.
void SegnalaReportMancante(const std::string& percorso, const std::string& titolo);

}  // namespace lavori
