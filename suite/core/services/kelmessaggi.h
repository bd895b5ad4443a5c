#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Messages of the computation libraries: the message log, the message routine, the error
// display, the progress window, the text-file viewer and the report writer. Every box goes
// through the message service (services/messaggi.h). Texts are UTF-8 (the engines' literals);
// a null text counts as empty.
//
// ---- message log ---------------------------------------------------------------------------
// One log per process. KelLog_Init empties it; KelLog appends one entry with its level and the
// field macro it points to ("" for none); KelLog_Show shows the entries and gives the verdict.
//
// The verdict rule: an entry of level 32 (an error) blocks, and KelLog_Show then answers 1 (the
// save hooks refuse the save); entries of every other level (0 notice, 1 and 4 warnings, 512
// and any other) do not block, and the answer is 0. An empty log shows nothing and answers 0.
// The verdict does not depend on the mode passed to KelLog_Show, and showing leaves the entries
// in place until the next KelLog_Init.
namespace suite {

inline constexpr int LivelloLogBloccante = 32;

struct VoceLog {
    int livello;
    std::string testo;
    std::string campo;  // field macro the message points to, "" for none
};

// Where KelLog_Show shows the log: the log view of suite/ui once installed. nullptr goes back to
// the built-in view, which shows the entries (one a line) in one box of the message service,
// titled "Messaggi", with the critical icon when the log blocks.
class VistaLog {
public:
    virtual ~VistaLog() = default;
    virtual void Mostra(const std::vector<VoceLog>& voci, int modo, bool bloccante) = 0;
};
void InstallaVistaLog(std::shared_ptr<VistaLog> v);

std::vector<VoceLog> VociLog();
bool LogBloccante();

}  // namespace suite

void KelLog_Init();
void KelLog(int riservato1, int riservato2, int riservato3, int livello, const char* testo,
            const char* campo);
int KelLog_Show(int modo);

// ---- message routine -------------------------------------------------------------------------
// KelMessaggio (0, 0, 0, kind, text). The kind is a set of bits; the box is chosen by the first
// rule that matches:
//   kind & (128 | 64)   question, Yes/No, question icon, Yes the default; answers 0 for Yes and
//                        1 for No (kinds 128, 132, 144, 154, 160, 90)
//   kind & 32            refusal: OK, critical icon (32)
//   kind & (16 | 8)      information: OK, information icon (12, 26, 28)
//   kind & 4             warning: OK, exclamation icon (4)
//   any other kind       notice: OK, information icon (0, 3)
// Every box but a question answers 0. The title is "Attenzione!!".
inline constexpr const char* TitoloMessaggiMotori = "Attenzione!!";
int KelMessaggio(int riservato1, int riservato2, int riservato3, int tipo, const char* testo);

// MessDisp (0, 7, 20, 256, 0, text): a short warning (OK, exclamation icon, "Attenzione!!").
// Answers 0.
int MessDisp(int riservato1, int riga, int colonna, int stile, int riservato2, const char* testo);

// errdisp (kind, text): an error box (OK, critical icon). Kind 2 reports an archive that could
// not be opened, read or written, named by the text (an archive name or a short code such as
// "wa2"): title "Errore archivio", text "Errore nell'accesso all'archivio: " + text. Every other
// kind (99, 0, -99, ...) shows the text as it is under the title "Errore".
void errdisp(int tipo, const char* testo);

// ---- progress window ---------------------------------------------------------------------------
// The two call forms of the engines are both accepted. Each answers 0.
int WfnOpenWin(int top, int left, int righe, int larghezza, const char* titolo = "Attenzione!!");
int WPrintat(int riga, int colonna, int attributo, const char* testo);
int WPrintat(int riga, const char* testo);
int WfnCloseWin();

// ---- text-file viewer ------------------------------------------------------------------------
// WKelPrintTextFile (mode, value, path): hands the file to the installed viewer with the mode
// (2064 and 2068 show it, 4 prints it; the viewer tells them apart). The path is absolute under
// the data root or relative to it. A path outside the data root, or a file that does not exist,
// is not shown: the box "Impossibile visualizzare il file <path>." appears and the answer is -1.
// Otherwise the viewer's answer (0).
int WKelPrintTextFile(int modo, int valore, const char* percorso);
// The same with the report's title (UTF-8), which the viewer's window shows in place of the path.
int WKelPrintTextFile(int modo, int valore, const char* percorso, const char* titolo);

// ---- report writer ---------------------------------------------------------------------------
// WKelEform (form, line buffer, file, mode, x, section, lpPds, lpKelWinEnviroment). The suite's
// report forms are not part of this system; this stand-in writes each printed section as the
// text of the line buffer, one line of the file per section:
//   -1   opens form `modulo` (any number >= 0): 0; a negative form number: 1 (failure)
//   -99  clears the line buffer: LarghezzaRigaEform blanks followed by a NUL; 0
//   99   announces a section print: 0
//   1    closes the form and flushes the file: 0
//   any other mode prints section `sezione`: the line buffer's text up to its NUL (at most
//        LarghezzaRigaEform bytes), trailing blanks dropped, then "\n", into `file` (a null file
//        writes nowhere); 0, or -1 when the form is not open.
// The line buffer must hold at least LarghezzaRigaEform + 1 bytes; a null buffer answers -1.
// x, lpPds and lpKelWinEnviroment are accepted and not used.
inline constexpr int LarghezzaRigaEform = 255;
int WKelEform(int modulo, char* riga, std::FILE* file, int modo, int x, int sezione, void* lpPds,
              void* lpKelWinEnviroment);
