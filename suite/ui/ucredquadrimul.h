#pragma once
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pannello.h"

class ChildApp;
class Dichiarazione;
class Record;

// The multi-record control `ucRedQuadriMul`: one section of a multi-element quadro inside a
// hosting main panel. It lists the declarant's elements of its section, creates the section's
// sub-panel and drives it through the sub-panel contract (pannello.h).
//
// Set-up by the hosting panel, in this order: `chiavequadro` (the section's quadro key; the
// design-time value names the section digit), `Contenitore`, `Dichiarazione`, `ChildApp`,
// `ucScroller`, `RecordPadre` (when the panel has a record), `NoModifica`; then Attach. Detach
// releases the sub-panel (TerminaUSC) and the list.
//
// Attach: the section's quadro descriptor by `chiavequadro`; the sub-panel's ProgID from the
// table of panels by quadro key (RegistraPannelloQuadro); the section key made the return's
// current quadro; the sub-panel created, given the context and this control as its parent; its
// UltImpostazioni and the hosting panel's UlterioriImpostazioniPadre asked; InitUSC; then the
// element list is read and the first element loaded (`buffer` = its record, CaricaElemento), or a
// new element prepared ("NEW") when the section has none. Failures raise Errore (9: unknown
// section key; 429: no sub-panel registered or creatable; 13: the class is not a sub-panel), for
// the hosting panel's error trap.
//
// Elements: the declarant's records of the section quadro, as the return lists them (its record
// list: archive order of the first index, the quadro's fixed bytes), each a whole record image.
// `nElemento` is the position of the element shown, from 1; a new element not yet saved counts
// as nElementi + 1.
//
// Moving to another element (Primo, Precedente, Successivo, Ultimo, Vai) while the sub-panel's
// `Changed` is on asks "I dati risultano essere variati. Si desidera effettuare il salvataggio?"
// (Yes/No/Cancel): Yes saves with "SAVECONTINUE" first and stays when that fails, No drops the
// changes, Cancel stays.
//
// Saving: the sub-panel's Execute "SAVE" (or "SAVECONTINUE") with TipoAzione 0, so its checks
// run first and a blocking log stops the save; after a True result the saved record is taken
// back (from `buffer` after "SAVE", from BufferCorrente after "SAVECONTINUE"), handed on with the
// signal ElementoSalvato, the list read again and the saved element shown.
//
// Deleting the element shown: the sub-panel's ControllaCancellazione (when it has it) with the
// element's record: Empty, 0 or False let the deletion go on, 2 tells that the user already
// confirmed it in the panel's own question, any other answer refuses (the panel gave its
// message); then, unless the panel's question confirmed it, the user confirms (default No); the record is removed from the archive; then
// DopoCancellazioneConChiave (the deleted record and the section key) on a fresh instance of the
// sub-panel that had no InitUSC (the hook leaves its instance without records), or else
// DopoCancellazione on the sub-panel shown; the return brings the section's state up to date; the
// list is read again and the element now at that place (or the last, or a new one) is shown. A
// new element that was never saved is only dropped. CancellaSezione deletes every element after
// the sub-panel's ControllaCancellaSezione lets it.
namespace suite::ui {

// One key part of an external table: the offset in the external record and either a fixed value
// or the name of the element field whose value is taken.
struct ChiaveTabellaEsterna {
    int nSpiazAlt = 0;
    std::string sValore;
    std::string sMacro;
};
// One field of an external table: the element field and its offset in the external record.
struct CampoTabellaEsterna {
    std::string sMacro;
    int nSpiazAlt = 0;
};
struct ArchivioTabellaEsterna {
    std::string sNomeArchivio;
};
// A collection with Item(k) from 1 that grows to the item asked for.
template <typename T>
class VociTabella {
public:
    T& Item(int k) {
        if (k < 1) k = 1;
        if (static_cast<std::size_t>(k) > voci_.size()) voci_.resize(static_cast<std::size_t>(k));
        return voci_[static_cast<std::size_t>(k - 1)];
    }
    int Count() const { return static_cast<int>(voci_.size()); }
    const std::vector<T>& Voci() const { return voci_; }

private:
    std::vector<T> voci_;
};
// The description of a table outside the section's archive whose record mirrors fields of the
// elements (set by a sub-panel's UltImpostazioni). The control keeps it for the sub-panels.
struct TabellaEsterna {
    ArchivioTabellaEsterna Archivio;
    VociTabella<ChiaveTabellaEsterna> RecordKeys;
    VociTabella<CampoTabellaEsterna> IndiceCampi;
};

// The control takes from its host the same context a panel takes (ContestoPannello) and hands it
// on to the panels it hosts.
class ucRedQuadriMul : public QWidget, public PadrePannello, public ContestoPannello {
    Q_OBJECT
public:
    explicit ucRedQuadriMul(QWidget* parent = nullptr);
    ~ucRedQuadriMul() override;

    // ---- design-time properties ----
    const std::string& chiavequadro() const { return chiave_; }
    void chiavequadro(std::string k) { chiave_ = std::move(k); }
    const std::string& dicfilename() const { return dicfilename_; }
    void dicfilename(std::string d) { dicfilename_ = std::move(d); }

    // ---- context ----
    void RecordPadre(std::shared_ptr<Record> r) { recordPadre_ = std::move(r); }
    // The bytes that the section's elements share with the element the hosting panel shows (taken
    // from its key record): offset in the element and bytes, as a quadro's fixed bytes. The list
    // then holds only the elements that carry them, and a new element is given them. Empty (the
    // default): every element of the section.
    void ChiaveElementi(std::vector<std::pair<int, std::string>> pezzi) { chiaveElementi_ = std::move(pezzi); }
    const std::vector<std::pair<int, std::string>>& ChiaveElementi() const { return chiaveElementi_; }
    // The hosting panel shows another element: the element shown here is left as a move leaves
    // it (the save question on changes; False: it stays), then the list is read again and its
    // first element shown, or a new one prepared.
    bool SeguiElementoOspite();

    // ---- attach and detach ----
    void Attach();
    void Detach();
    bool Attaccato() const { return sotto_ != nullptr; }
    SottoPannello* Pannello() const { return sotto_.get(); }

    // ---- elements ----
    // The records of the section's elements, in key order.
    const std::vector<std::string>& Elementi() const { return elementi_; }
    bool ElementoNuovo() const { return nuovo_; }
    bool Primo();
    bool Precedente();
    bool Successivo();
    bool Ultimo();
    // Shows element i (from 0).
    bool Vai(int i);
    // Prepares a new element of the section ("NEW").
    bool Nuovo();
    // Saves the element shown; `continua` False: "SAVE", True: "SAVECONTINUE".
    bool Salva(bool continua = false);
    bool Cancella();
    // Deletes every element of the section. `mostraMessaggi` is passed to the sub-panel's check.
    bool CancellaSezione(bool mostraMessaggi = true);
    // The record taken back after the last successful save.
    const std::string& UltimoSalvato() const { return ultimoSalvato_; }

    // Checks the whole section: the element shown (CHECKFIELDS mode 0, which clears the log),
    // then every other stored element through `buffer` (mode 2), each message filed under its
    // element's number; then the log is shown and its Show decides.
    bool ControllaSezione();
    // A verb from the host for this section: "NEW", "NEXT", "PREVIOUS", "FIRST", "LAST",
    // "SAVE", "SAVECONTINUE", "DELETE", "CHECKFIELDS" (ControllaSezione); any other verb goes to
    // the sub-panel as Execute does. Any letter case.
    bool EseguiVerbo(const std::string& verbo);
    // The command member: runs the verb on the sub-panel shown (the Boolean as the panels'
    // integer: True -1, False 0). True without a sub-panel.
    bool Execute(const std::string& sAzione, bool bParam) override;
    // A key the hosting panel hands on first while the focus is inside this control: Enter moves
    // to the next control of the element shown that takes the focus, and is consumed (KeyCode 0);
    // at the element's last control, or with the focus outside the sub-panel, every key is left
    // to the hosting panel.
    void GestioneTasti(std::int16_t& KeyCode, std::int16_t Shift);

    // ---- external tables ----
    int ExternTables() const { return externTables_; }
    void ExternTables(int n);
    // Table k, from 1 (grows to k).
    TabellaEsterna& Table(int k);

    // ---- members the sub-panel calls ----
    long hwnd() override;
    // Hands on to the hosting main panel's CheckFields and AggiornaDati.
    void CheckFields() override;
    void AggiornaDati() override;
    std::int16_t nElemento() override;
    std::int16_t nElementi() override;
    std::shared_ptr<Record> RecordPadre() override { return recordPadre_; }
    // Reads the element list again and keeps the element shown.
    void Refresh() override;

    // The title of the section's question and error boxes: the section quadro's description.
    std::string Titolo() const;

signals:
    void ElementoSalvato(const QByteArray& buffer);
    void ElementoCancellato(const QByteArray& buffer);
    void ElementoMostrato(int nElemento, int nElementi);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    // Keeps the element bar's buttons inside the part of the control that its container shows:
    // a panel may place the control past its container's right edge.
    void AdattaBarra();
    std::shared_ptr<SottoPannello> CreaSottoPannello() const;
    void LeggiElementi();
    // Position of the element whose key equals the record's; -1 when none.
    int Posizione(const std::string& record) const;
    std::string ChiaveDi(const std::string& record) const;
    std::string BufferNuovo() const;
    bool Carica(int i);
    // Removes the element's record from the archive and runs the sub-panel's deletion hook.
    bool Rimuovi(const std::string& rigo);
    // The save question before leaving a changed element; false: stay.
    bool PuoLasciare();
    // The sub-panel on a new element of the section (its NEW verb's answer), the bar updated.
    bool NuovoElemento();
    PannelloPrincipale* Ospite() const;
    void AggiornaBarra();

    std::string chiave_;
    std::string dicfilename_;
    std::shared_ptr<Record> recordPadre_;
    std::vector<std::pair<int, std::string>> chiaveElementi_;

    std::string progid_;
    std::shared_ptr<SottoPannello> sotto_;
    std::vector<std::string> elementi_;
    int corrente_ = -1;
    bool nuovo_ = false;
    std::string ultimoSalvato_;
    // Byte ranges of the key of the section's records (the index the quadro names).
    std::vector<std::pair<int, int>> chiave_parti_;
    int externTables_ = 0;
    std::vector<TabellaEsterna> tabelle_;

    QWidget* barra_;
    QLabel* etichetta_;
    QToolButton* bPrimo_;
    QToolButton* bPrec_;
    QToolButton* bSucc_;
    QToolButton* bUltimo_;
    QToolButton* bNuovo_;
    QToolButton* bCancella_;
    QWidget* area_;
};

}  // namespace suite::ui
