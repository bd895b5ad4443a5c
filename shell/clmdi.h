#pragma once
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

#include "com/interfacce.h"
#include "com/variante.h"
#include "impostazioni.h"  // OggettoDichiarazione, the return object as modules receive it

class frmMdiDravonWindows;
class ClToolbar;
class ClStatusBar;
class Dichiarazione;
class Dichiarante;
class Record;
namespace suite {
class GestoreAccessi;
}

// The open declarant as `IAppContainer.Dichiarante` hands it out: a view of the return object's
// declarant (not a copy), readable by name ("CodiceAzienda" read and write, "CodiceFiscale",
// "Anno", "Mese").
class OggettoDichiarante : public Oggetto {
public:
    explicit OggettoDichiarante(std::shared_ptr<::Dichiarazione> d);
    std::string NomeClasse() const override { return "Dichiarante"; }
    ::Dichiarante& Dichiarante() const;

private:
    std::shared_ptr<::Dichiarazione> dich_;
};

// The program's application container: one per program, created by the frame's load and kept in
// the frame's `m_ClMdi`. It owns the shared return object and the two bar wrappers, holds the
// access manager and the numbers of the procedure being served, and is the `Contenitore` of every
// plug-in module and of the quadro chooser.
//
// Its own `Dichiarante` member (the declarant object of the return) is `DichiaranteCorrente()`
// here: the name `Dichiarante()` belongs to the interface, which hands the declarant out as an
// object reachable by name (OggettoDichiarante). Its own `CodiceAzienda` get is the interface's
// member: the return object exists for the container's whole life, so both read the declarant.
//
// The container may outlive the frame (a module keeps it as its `Contenitore`): after the frame is
// gone, RunModule answers False and RefreshToolBar and ChiudiAzienda do nothing.
class ClMdi : public IAppContainer {
public:
    // Creates the toolbar definition, the status-bar wrapper and a new return object, in this
    // order.
    explicit ClMdi(frmMdiDravonWindows& frame);
    // Releases the access manager, the status-bar wrapper, the toolbar definition and the return
    // object, in this order.
    ~ClMdi() override;
    std::string NomeClasse() const override { return "ClMdi"; }

    std::int32_t Procedura = 0;
    std::int32_t ProceduraAttiva = 0;

    // The open declarant's anagraphic record for `Procedura`, as fixed-width text; "" when the
    // procedure has none or no record is there.
    std::string AnagProcedura();
    ::Dichiarante& DichiaranteCorrente();
    void CodiceAzienda(std::int32_t valore);
    using IAppContainer::CodiceAzienda;

    const std::shared_ptr<::ClStatusBar>& ClStatusBar() const { return statusBar_; }
    void ClStatusBar(std::shared_ptr<::ClStatusBar> s) { statusBar_ = std::move(s); }
    const std::shared_ptr<::ClToolbar>& ClToolbar() const { return toolbar_; }
    void ClToolbar(std::shared_ptr<::ClToolbar> t) { toolbar_ = std::move(t); }
    const std::shared_ptr<suite::GestoreAccessi>& GestAccessi() const { return gestAccessi_; }
    void GestAccessi(std::shared_ptr<suite::GestoreAccessi> g) { gestAccessi_ = std::move(g); }
    // The declarant's shared-register record; nullptr when there is none.
    std::shared_ptr<::Record> Unica();
    ::Dichiarazione* Dichiarazione() const;
    // The return object as modules receive it ("GET_DICHIARAZIONE").
    const std::shared_ptr<OggettoDichiarazione>& RifDichiarazione() const { return rifDich_; }

    // ---- IAppContainer ---------------------------------------------------------------------
    void RefreshToolBar(const std::shared_ptr<StdToolBar>& oToolBar) override;
    void KeyDownForm(std::int16_t& KeyCode, std::int16_t& Shift) override;
    void KeyUpForm(std::int16_t& KeyCode, std::int16_t& Shift) override;
    std::int32_t CodiceAzienda() override;
    std::shared_ptr<Oggetto> Dichiarante() override;
    bool ChiudiAzienda() override;
    // "GET_DICHIARAZIONE" (exactly) places the return object into Param; any other name goes to
    // the frame's RunModule under the procedure's name, without an access identifier.
    bool RunModule(const std::string& sClassName, std::int16_t Mode, Variante& Param) override;

private:
    QPointer<frmMdiDravonWindows> frame_;
    std::shared_ptr<::ClToolbar> toolbar_;
    std::shared_ptr<::ClStatusBar> statusBar_;
    std::shared_ptr<::Dichiarazione> dich_;
    std::shared_ptr<OggettoDichiarazione> rifDich_;
    std::shared_ptr<suite::GestoreAccessi> gestAccessi_;
    // The company code last handed out through IAppContainer.CodiceAzienda.
    std::int32_t codiceAzienda_ = 0;
};

// The record that AnagProcedura hands out for a procedure: "" for none, "GENERALE" for the
// return's general record, else the key of the return's procedure whose record it is.
std::string ChiaveAnagProcedura(std::int32_t procedura);
