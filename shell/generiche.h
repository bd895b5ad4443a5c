#pragma once
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "com/variante.h"

class ClMenu;
class ClToolbar;
class CollezioneModuli;
class Dichiarazione;
class QWidget;

// The shell's procedures that show the open declarant (module ModGeneriche): the caption with
// code, tax code and name, the declarant's note and the notes indicator, the telematic state, the
// debug caption of a module window and the online-databases button; and the launch questions:
// may an item be activated, are the procedure's archives and the declarant fit for a quadro, is
// the unified-register management open, which menu items depend on the declarant, and the
// synchronisation with the unified register.
//
// They read the open declarant through the frame's container (frmMdiDravonWindows::Istanza);
// without a frame they see no declarant.

// ---- declarant display --------------------------------------------------------------------------
// The `n` characters of a record from offset `da`, blanks around dropped; "" past its end.
std::string CampoRifilato(const std::string& record, std::size_t da, std::size_t n);

// The frame caption: the title alone when no declarant with a code above 0 is open or a module
// window is open; otherwise title, " - [code] ", tax code and, when the anagraphic record is not
// empty, " - " surname and name and " (Dichiarante)". The key "730_CON" shows the spouse of a
// joint 730 return instead, " (Coniuge)".
std::string fnCaptionDichiarante(const std::string& titolo, const std::string& chiave);
// Some module holder of the frame has a window (handle above 0); False for none and on error.
bool fnFinestreModuliAperte();
// The open declarant's note: its two lines joined, every CR LF pair one blank, cut to 70
// characters; "" when there is none, the procedure has no notes or anything fails.
std::string fnLeggiNotaDichiarante(std::int32_t procedura);
// "Presente nel file telematico", "Dichiarazione Inviata" / "Istanza Inviata" (model "RIA"),
// "Dichiarazione Accettata" / "Istanza Accettata", or "" for the open declarant's state.
std::string fnDescrizioneStatoTelematico(const std::string& modello);
// In debug mode only: the window's caption becomes the program title, " | ", the text and the
// four object counts.
void sbCaptionDebug(const std::string& testo, QWidget* finestra);
// Shows the toolbar button "BancheDati".
void sbMostraBancheDati(ClToolbar& barra);
// Opens the online databases in the user's browser. The address is the setting
// IndirizzoBancheDati of section "General" (default kIndirizzoBancheDati); only an address that
// begins with "https://" is opened, by "xdg-open" with the address as its one argument. The
// outcome is not examined.
inline constexpr const char* kIndirizzoBancheDati = "https://bancadati.example.org/";
void sbApriSitoWeb();
// How the shell starts an outside program without waiting for it (program, arguments). Tests
// replace it; the default is QProcess::startDetached. An empty function restores the default.
using AvvioEsterno = std::function<bool(const QString& programma, const QStringList& argomenti)>;
void ImpostaAvvioEsterno(AvvioEsterno f);

// ---- launch questions and menu rules ------------------------------------------------------------
// False when the launch arguments hold "NOT_ACTIVATE" ("Quadro non attivo!" for each such element).
bool fnVerificaQuadroAttivabile(const Variante& Parametri = Variante::Mancante());
// True when the launch may go on; the refusals show their messages (procedures 1 and 9; every
// other procedure passes at once).
bool fnControlliAccessoQuadri(std::int32_t procedura, const std::string& classe, ::Dichiarazione* d);
void sbAvvisoArchiviIvaNonAdeguati();
// Enables or disables the declarant-dependent menu items (procedures 6 and 9 only).
void sbAbilitaVociMenu(ClMenu& menu);
// An ordinary file (not a folder, not hidden) at that path under the data root ("\\RED5\\RD5OK23"):
// the suite's marker files.
bool fnMarcatorePresente(const std::string& relativo);
// The 740 anagraphic archive "\usr\diz4\anag4" can be opened (it is closed again at once).
bool fnEsisteArchivioAnagrafico();
// True, after its warning, when the unified-register management is open in the collection.
bool fnAnagraficaUnicaAttiva(const CollezioneModuli* moduli);
// Asks the suite to bring the declarant in line with the unified register; nothing for a code
// not above 0 or when the suite's object cannot be created.
void sbSincronizzaAnagraficaUnica(std::int32_t codice);
