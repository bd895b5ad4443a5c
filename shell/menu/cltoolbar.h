#pragma once
#include <QAction>
#include <QPointer>
#include <QToolBar>

#include <cstdint>
#include <string>

#include "base/evento.h"
#include "com/stdtoolbar.h"
#include "menu/immagini.h"

class frmMdiDravonWindows;

// The definition of the main frame's toolbar. Its creation fills the toolbar image list with 35
// pictures and the toolbar with 41 entries (32 buttons, 9 separators), each with its fixed key
// (the action's object name), style, picture and tooltip. Afterwards each TB property enables or
// disables its button (by fixed index) and remembers the value; reading gives the value last
// assigned (False until then), not the button's state.
//
// A click on a button raises ButtonClick with the button's key; the frame hands it to its
// command dispatcher.
class ClToolbar {
public:
    // Builds on the frame's tool band and sends clicks to its dispatcher.
    explicit ClToolbar(frmMdiDravonWindows& frame);
    // Builds on a toolbar of the caller's (tests, and windows other than the frame).
    explicit ClToolbar(QToolBar* barra);
    ~ClToolbar();
    ClToolbar(const ClToolbar&) = delete;
    ClToolbar& operator=(const ClToolbar&) = delete;

    // Binds the toolbar and runs the build; a second call leaves the bar as it is.
    void inizializzazione();

    bool TBAssistente() const { return assistente_; }
    void TBAssistente(bool v) { Imposta(assistente_, v, 41); }
    bool TBOmbrix() const { return ombrix_; }
    void TBOmbrix(bool v) { Imposta(ombrix_, v, 36); }
    bool TBDelete() const { return delete_; }
    void TBDelete(bool v) { Imposta(delete_, v, 9); }
    bool TBLast() const { return last_; }
    void TBLast(bool v) { Imposta(last_, v, 7); }
    bool TBSave() const { return save_; }
    void TBSave(bool v) { Imposta(save_, v, 2); }
    bool TBPrevious() const { return previous_; }
    void TBPrevious(bool v) { Imposta(previous_, v, 5); }
    bool TBNew() const { return new_; }
    void TBNew(bool v) { Imposta(new_, v, 1); }
    bool TBNext() const { return next_; }
    void TBNext(bool v) { Imposta(next_, v, 6); }
    bool TBFirst() const { return first_; }
    void TBFirst(bool v) { Imposta(first_, v, 4); }
    bool TBPrint() const { return print_; }
    void TBPrint(bool v) { Imposta(print_, v, 11); }
    bool TBPreview() const { return preview_; }
    void TBPreview(bool v) { Imposta(preview_, v, 12); }
    // No button of the bar bears it: always False, assignments do nothing.
    bool TBAzienda() const { return false; }
    void TBAzienda(bool) {}
    bool TBShell() const { return shell_; }
    void TBShell(bool v) { Imposta(shell_, v, 18); }
    bool TBHelp() const { return help_; }
    void TBHelp(bool v) { Imposta(help_, v, 31); }
    bool TBBancheDati() const { return bancheDati_; }
    void TBBancheDati(bool v) { Imposta(bancheDati_, v, 33); }
    bool TBArchiviazione() const { return archiviazione_; }
    void TBArchiviazione(bool v) { Imposta(archiviazione_, v, 37); }
    bool TBScanner() const { return scanner_; }
    void TBScanner(bool v) { Imposta(scanner_, v, 38); }
    bool TBHelpFull() const { return helpFull_; }
    void TBHelpFull(bool v) { Imposta(helpFull_, v, 32); }
    bool TBLegenda() const { return false; }
    void TBLegenda(bool) {}
    bool TBDeskTel() const { return deskTel_; }
    void TBDeskTel(bool v) { Imposta(deskTel_, v, 34); }
    bool TBAgeEntrate() const { return ageEntrate_; }
    void TBAgeEntrate(bool v) { Imposta(ageEntrate_, v, 35); }
    bool b_isVisible() const { return visibile_; }
    void b_isVisible(bool v) { visibile_ = v; }
    // Stores the value and shows or hides the toolbar.
    void Visibile(bool b);
    bool Visibile() const { return visibile_; }
    bool TBWord() const { return word_; }
    void TBWord(bool v) { Imposta(word_, v, 26); }
    bool TBNote() const { return note_; }
    void TBNote(bool v) { Imposta(note_, v, 23); }
    bool TBExcel() const { return excel_; }
    void TBExcel(bool v) { Imposta(excel_, v, 27); }
    bool TBIExplorer() const { return iexplorer_; }
    void TBIExplorer(bool v) { Imposta(iexplorer_, v, 28); }
    bool TBCheckFields() const { return checkFields_; }
    void TBCheckFields(bool v) { Imposta(checkFields_, v, 24); }
    bool TBSalvaEAnteprima() const { return salvaEAnteprima_; }
    void TBSalvaEAnteprima(bool v) { Imposta(salvaEAnteprima_, v, 14); }
    bool TBSalvaEPdf() const { return salvaEPdf_; }
    void TBSalvaEPdf(bool v) { Imposta(salvaEPdf_, v, 15); }
    bool TBProprietaStampante() const { return proprietaStampante_; }
    void TBProprietaStampante(bool v) { Imposta(proprietaStampante_, v, 16); }
    bool TBCalcolatrice() const { return calcolatrice_; }
    void TBCalcolatrice(bool v) { Imposta(calcolatrice_, v, 29); }
    // The toolbar control: its buttons are its actions, the key being the object name.
    QToolBar* BandObject() const { return barra_.data(); }

    // ---- the buttons through the control ---------------------------------------------------
    // A button (or separator) by key, exact letter case, or by index from 1; nullptr when none.
    QAction* Pulsante(const std::string& chiave) const;
    QAction* Pulsante(int indice) const;
    int NumeroPulsanti() const;
    // Check-style buttons: 1 pressed, 0 released.
    void Value(const std::string& chiave, int valore);
    int Value(const std::string& chiave) const;
    void Tag(const std::string& chiave, const std::string& tag);
    std::string Tag(const std::string& chiave) const;
    // Takes the module operations of a button set without further checks (the frame's toolbar
    // refresh applies the access and declaration rules first).
    void ApplicaBottoni(const StdToolBar& set);
    // The toolbar's image list (the frame's third list).
    ListaImmagini& Immagini() { return immagini_; }

    Evento<const std::string& /*Key*/> ButtonClick;

private:
    void Imposta(bool& campo, bool valore, int indice);

    QPointer<QToolBar> barra_;
    ListaImmagini immagini_;
    bool costruita_ = false;
    bool assistente_ = false, ombrix_ = false, delete_ = false, last_ = false, save_ = false,
         previous_ = false, new_ = false, next_ = false, first_ = false, print_ = false,
         preview_ = false, shell_ = false, help_ = false, bancheDati_ = false,
         archiviazione_ = false, scanner_ = false, helpFull_ = false, deskTel_ = false,
         ageEntrate_ = false, word_ = false, note_ = false, excel_ = false, iexplorer_ = false,
         checkFields_ = false, salvaEAnteprima_ = false, salvaEPdf_ = false,
         proprietaStampante_ = false, calcolatrice_ = false;
    bool visibile_ = false;
};
