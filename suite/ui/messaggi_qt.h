#pragma once
#include <QMessageBox>
#include <QString>

#include <memory>

#include "services/messaggi.h"

// The Qt face of the message service, the progress window and the text-file viewer of
// services/messaggi.h. The program calls InstallaServiziQt once at start, after the
// QApplication exists; every box then opens over the active window, modal.
namespace suite::ui {

// Captions of the buttons, as the system shows them.
inline constexpr const char* CaptionOK = "OK";
inline constexpr const char* CaptionAnnulla = "Annulla";
inline constexpr const char* CaptionSi = "Sì";
inline constexpr const char* CaptionNo = "No";
inline constexpr const char* CaptionRiprova = "Riprova";
inline constexpr const char* CaptionInterrompi = "Interrompi";
inline constexpr const char* CaptionIgnora = "Ignora";

// The caption of the button that gives an answer code (vbOK ... vbNo).
QString CaptionRisposta(int risposta);

// A text written by the libraries: UTF-8 when its bytes are UTF-8 (the reports and messages of
// this system), else CP1252 (the records' bytes, the suite's own files).
QString TestoUtf8OCp1252(const QByteArray& dati);

// Builds the box of a message: title (the application's display name when empty), plain text
// (never read as markup), icon, buttons in the order of RisposteDi, default button, Escape bound
// to "Annulla" when the set has it and to "OK" in an OK-only box. Each button carries its answer
// code in the property "risposta". The box belongs to `padre` (the active window when null).
QMessageBox* CreaMessageBox(const Messaggio& m, QWidget* padre = nullptr);

// The answer of a closed box: the clicked button's code; a box closed without a button answers
// Cancel when the set has it, else the default button.
int RispostaDi(const QMessageBox& box, const Messaggio& m);

class ServizioMessaggiQt : public ServizioMessaggi {
public:
    int Mostra(const Messaggio& m) override;
};

// Qt's own Italian texts (file dialogs, standard buttons, context menus of the inputs) from the
// translations installed with Qt; false when they are not there, and the dialogs stay in English.
bool InstallaTraduzioniQt();

// Installs Qt's Italian texts, the Qt message service, progress window and text viewer, the
// process runner and the opener (processi_qt.h).
void InstallaServiziQt();

}  // namespace suite::ui
