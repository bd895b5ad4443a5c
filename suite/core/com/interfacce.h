#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "com/oggetto.h"
#include "com/stdtoolbar.h"

// The plug-in interfaces of the suite, members in their slot order. Each derives from Oggetto
// virtually, so that an implementation is an Oggetto (it travels in a Variante, is created by
// ProgID) and so that a class may implement several of them. Each interface also registers its
// members for calls by name under their own names (the shell calls `Execute` by name on the active
// window, for example), forwarding to the virtual members.
//
// Arguments that the original passed by reference are references here (`Mode` of Show, the
// `KeyCode`/`Shift` of the key events, `Param` of RunModule); a Boolean by reference is a bool&.

class IMainForm;
class IAppContainer;

// A plug-in window.
class IMainForm : public virtual Oggetto {
public:
    IMainForm();
    ~IMainForm() override;

    virtual bool ByLink() = 0;                             // 1 get
    virtual void ByLink(bool valore) = 0;                  // 1 let
    virtual std::string Buffer() = 0;                      // 2 get
    virtual void Buffer(const std::string& valore) = 0;    // 2 let
    virtual bool Execute(const std::string& sAction) = 0;  // 3
    virtual void Show(std::int16_t& Mode, Variante& Param) = 0;  // 4
    virtual std::string Caption() = 0;                     // 5 get
    virtual bool Cancel() = 0;                             // 6 get
    virtual std::int32_t Flags() = 0;                      // 7 get
    virtual void Flags(std::int32_t valore) = 0;           // 7 let
};

// A plug-in module, as the shell creates it by ProgID and drives it.
class IMainGest : public virtual Oggetto {
public:
    IMainGest();
    ~IMainGest() override;

    virtual void Show(std::int16_t& Mode, Variante& Param) = 0;           // 1
    virtual bool Execute(const std::string& sAction) = 0;                 // 2
    virtual std::shared_ptr<IMainForm> frmGestione() = 0;                 // 3 get
    virtual void frmGestione(std::shared_ptr<IMainForm> form) = 0;        // 3 set
    virtual void Contenitore(std::shared_ptr<IAppContainer> contenitore) = 0;  // 4 set
    virtual std::string Buffer() = 0;                                     // 5 get
    virtual void Buffer(const std::string& valore) = 0;                   // 5 let
    virtual bool Cancel() = 0;                                            // 6 get
    virtual std::int32_t Flags() = 0;                                     // 7 get
    virtual void Flags(std::int32_t valore) = 0;                          // 7 let
    virtual bool IsActive() = 0;                                          // 8 get
    virtual bool RequireSelection() = 0;                                  // 9 get
};

// The container the shell hands to every module and to the quadro chooser (`Contenitore`).
// The declarant is reached as an Oggetto: its class belongs to the return object's part.
class IAppContainer : public virtual Oggetto {
public:
    IAppContainer();
    ~IAppContainer() override;

    virtual void RefreshToolBar(const std::shared_ptr<StdToolBar>& oToolBar) = 0;  // 1
    virtual void KeyDownForm(std::int16_t& KeyCode, std::int16_t& Shift) = 0;     // 2
    virtual void KeyUpForm(std::int16_t& KeyCode, std::int16_t& Shift) = 0;       // 3
    virtual std::int32_t CodiceAzienda() = 0;                                     // 4
    virtual std::shared_ptr<Oggetto> Dichiarante() = 0;                           // 5
    virtual bool ChiudiAzienda() = 0;                                             // 6
    virtual bool RunModule(const std::string& sClassName, std::int16_t Mode, Variante& Param) = 0;  // 7
};
