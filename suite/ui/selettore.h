#pragma once
#include <QDialog>
#include <QString>

#include <memory>
#include <string>

#include "blocco_dichiarante.h"
#include "records/records.h"
#include "ret/dichiarazione.h"

class QPushButton;

// The suite's declarant selector (SelettoreDichiarante): a modal choice of a declarant of the
// procedure's anagraphic archive through the search list, and the lock on the chosen
// declarant's anagraphic record.
//
// Set up once (Titolo, Procedura, Dichiarazione, DichiaranteCorrente, Modo, then Inizializza);
// then Mostra(Cancel) as often as needed: on OK the chosen declarant (NuovoDichiarante) and its
// anagraphic record (Anagrafica) are ready and Cancel is False; Annulla, Esc or the close box
// set Cancel. OK takes the lock on the chosen declarant, as the shell's own declarant dialog does:
// when it is refused the choice counts as cancelled and the user is told why (the declarant in
// use on another workstation, or its record not found). BloccaDichiarante takes the lock (0 =
// locked; any other value: not locked, the record missing or held by another workstation);
// SbloccaDichiarante releases it. The lock lives as long as the selector holds the archive open:
// a second lock drops the first.
//
// Procedures served: 4 and 8 (individual return, "/usr/diz4/anag4"). For the others the selector
// shows "Procedura non gestita dal selettore." and counts as cancelled.
namespace suite::ui {

class MReq;

class SelettoreDichiarante {
public:
    SelettoreDichiarante();
    ~SelettoreDichiarante();

    void Titolo(const std::string& t) { titolo_ = t; }
    const std::string& Titolo() const { return titolo_; }
    void Procedura(int p) { procedura_ = p; }
    int Procedura() const { return procedura_; }
    void Dichiarazione(::Dichiarazione* d) { dich_ = d; }
    void DichiaranteCorrente(const ::Dichiarante& d) { corrente_ = d; }
    void Modo(const std::string& m) { modo_ = m; }
    const std::string& Modo() const { return modo_; }
    void Inizializza();
    // Told after a navigation: the declarant now open.
    void ImpostaCodiceAzienda(long codice) { corrente_.CodiceAzienda(codice); }

    void Mostra(bool& Cancel);
    const ::Dichiarante& NuovoDichiarante() const { return nuovo_; }
    const std::string& Anagrafica() const { return anagrafica_; }

    int BloccaDichiarante(const ::Dichiarante& d);
    bool SbloccaDichiarante();
    // The lock of the chosen declarant, and why its last taking was refused.
    const BloccoDichiarante& BloccoCorrente() const { return blocco_; }

    // While shown: the dialog and its search list (for the shell's keyboard and the tests).
    QDialog* Dialogo() const { return dialogo_.get(); }
    MReq* Ricerca() const { return ricerca_; }
    // OK on the selected row, as the button does.
    void Conferma();

    // The archive of a procedure's anagraphic records; empty when the selector does not serve it.
    static std::string ArchivioAnagrafico(int procedura);

private:
    std::string titolo_ = "Selezione Dichiarante";
    int procedura_ = 4;
    ::Dichiarazione* dich_ = nullptr;
    ::Dichiarante corrente_;
    std::string modo_;
    ::Dichiarante nuovo_;
    std::string anagrafica_;
    bool annullato_ = true;
    std::unique_ptr<QDialog> dialogo_;
    MReq* ricerca_ = nullptr;
    QPushButton* ok_ = nullptr;
    BloccoDichiarante blocco_;
};

}  // namespace suite::ui
