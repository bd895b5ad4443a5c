#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "com/interfacce.h"

// The module holder: one per plug-in module loaded by the shell, kept in the frame's collection
// under the module's class name.
//   icGest               the module (also read as `Modulo`)
//   classname            the class name under which the holder is kept (also read as `Chiave`)
//   IdentificativoModulo the access identifier given at creation ("" when none)
//   HwndModulo           window handle of the module's form; 0 while it has none
//   TitoloModulo         caption of that form; "" while it has none
// The form is the module's `frmGestione`; its handle is the form's property "hWnd" read by name
// (windows of the UI layer register it), 0 when the form does not offer one. Errors of the module
// while the holder looks for its form count as "no form".
// Every member is also readable by name, under the names above.
class ModuloCaricato : public Oggetto {
public:
    ModuloCaricato();
    std::string NomeClasse() const override { return "ModuloCaricato"; }

    std::shared_ptr<IMainGest> icGest;
    std::string classname;
    std::string IdentificativoModulo;

    const std::shared_ptr<IMainGest>& Modulo() const { return icGest; }
    const std::string& Chiave() const { return classname; }
    std::int32_t HwndModulo() const;
    std::string TitoloModulo() const;

private:
    std::shared_ptr<IMainForm> Form() const;
};

// The frame's collection of module holders (`m_Modules`): keys compare without regard to letter
// case; items keep the order in which they were added. Adding a key already present raises
// Errore 457, asking for or removing a missing key Errore 5, as the collection of the original did.
class CollezioneModuli {
public:
    using Voce = std::pair<std::string, std::shared_ptr<ModuloCaricato>>;

    void Add(std::shared_ptr<ModuloCaricato> modulo, std::string_view chiave);
    std::shared_ptr<ModuloCaricato> Item(std::string_view chiave) const;
    void Remove(std::string_view chiave);
    // The holder under the key, nullptr when there is none (the launcher's look-up that ignores
    // a missing key).
    std::shared_ptr<ModuloCaricato> Trova(std::string_view chiave) const;
    bool Contiene(std::string_view chiave) const { return Trova(chiave) != nullptr; }
    std::size_t Count() const { return voci_.size(); }
    void Clear() { voci_.clear(); }
    // A copy of the holders in order, for walks that may remove holders as they go (the sweep).
    std::vector<std::shared_ptr<ModuloCaricato>> Elenco() const;

private:
    std::vector<Voce>::const_iterator Posizione(std::string_view chiave) const;
    std::vector<Voce> voci_;
};
