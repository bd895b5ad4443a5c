/*
 * Makes the three interfaces callable by name: each constructor registers lambdas that turn
 * Variante arguments into typed ones, call the virtual member and wrap its result. The lambdas run
 * only when a name is called, so they reach the derived class's override although they are
 * registered while the base is still being built. They capture this, so they are valid only as
 * long as the object lives. Arguments by reference need a further step, in which the changed
 * values go back into the argument list.
 */
#include "com/interfacce.h"

#include <limits>

#include "com/errori_com.h"

namespace {

// Narrows to 16 bits and raises error 6 instead of wrapping: 32767 passes, 40000 is refused.
std::int16_t Int16(const Variante& v) {
    std::int64_t i = v.Intero();
    if (i < std::numeric_limits<std::int16_t>::min() || i > std::numeric_limits<std::int16_t>::max())
        com_errori::Solleva(com_errori::Overflow, com_errori::TestoOverflow);
    return static_cast<std::int16_t>(i);
}

// Show (Mode, Param) by name: both optional and by reference.
template <typename T>
Variante ShowPerNome(T* t, Oggetto::Argomenti& a) {
    // Show gets a reference to a[1], so that element must exist even when the caller gave fewer
    // arguments. A call with none becomes two missing ones, and Show runs with mode 0.
    if (a.size() < 2) a.resize(2, Variante::Mancante());
    std::int16_t modo = a[0].EMancante() ? 0 : Int16(a[0]);
    t->Show(modo, a[1]);
    // The mode is written back only to a caller that gave one; a missing argument stays marked as
    // missing.
    if (!a[0].EMancante()) a[0] = Variante(modo);
    return Variante();
}

// A key event (KeyCode, Shift) by name, both by reference.
template <typename F>
Variante TastoPerNome(F&& f, Oggetto::Argomenti& a) {
    if (a.size() < 2) com_errori::Solleva(com_errori::ArgomentoObbligatorio, com_errori::TestoArgomentoObbligatorio);
    // Both values are converted before the handler runs, so one out of range raises the error
    // without the event being delivered.
    std::int16_t codice = Int16(a[0]), shift = Int16(a[1]);
    f(codice, shift);
    a[0] = Variante(codice);
    a[1] = Variante(shift);
    return Variante();
}

}  // namespace

IMainForm::IMainForm() {
    RegistraLettura("ByLink", [this] { return Variante(ByLink()); });
    RegistraScrittura("ByLink", [this](const Variante& v) { ByLink(v.Booleano()); });
    RegistraLettura("Buffer", [this] { return Variante(Buffer()); });
    RegistraScrittura("Buffer", [this](const Variante& v) { Buffer(v.Testo()); });
    RegistraMetodo("Execute", [this](Argomenti& a) { return Variante(Execute(Argomento(a, 0).Testo())); });
    RegistraMetodo("Show", [this](Argomenti& a) { return ShowPerNome(this, a); });
    RegistraLettura("Caption", [this] { return Variante(Caption()); });
    RegistraLettura("Cancel", [this] { return Variante(Cancel()); });
    RegistraLettura("Flags", [this] { return Variante(Flags()); });
    RegistraScrittura("Flags", [this](const Variante& v) { Flags(v.Long()); });
}

IMainForm::~IMainForm() = default;

IMainGest::IMainGest() {
    RegistraMetodo("Show", [this](Argomenti& a) { return ShowPerNome(this, a); });
    RegistraMetodo("Execute", [this](Argomenti& a) { return Variante(Execute(Argomento(a, 0).Testo())); });
    RegistraLettura("frmGestione", [this] {
        // A module without a window answers Niente, so the null pointer is not wrapped as an
        // object.
        auto f = frmGestione();
        return f ? Variante(f) : Variante::Niente();
    });
    RegistraScrittura("frmGestione", [this](const Variante& v) { frmGestione(v.RiferimentoCome<IMainForm>()); });
    // Registered for writing only, as the interface has no getter for it.
    RegistraScrittura("Contenitore",
                      [this](const Variante& v) { Contenitore(v.RiferimentoCome<IAppContainer>()); });
    RegistraLettura("Buffer", [this] { return Variante(Buffer()); });
    RegistraScrittura("Buffer", [this](const Variante& v) { Buffer(v.Testo()); });
    RegistraLettura("Cancel", [this] { return Variante(Cancel()); });
    RegistraLettura("Flags", [this] { return Variante(Flags()); });
    RegistraScrittura("Flags", [this](const Variante& v) { Flags(v.Long()); });
    RegistraLettura("IsActive", [this] { return Variante(IsActive()); });
    RegistraLettura("RequireSelection", [this] { return Variante(RequireSelection()); });
}

IMainGest::~IMainGest() = default;

IAppContainer::IAppContainer() {
    RegistraMetodo("RefreshToolBar", [this](Argomenti& a) {
        RefreshToolBar(Argomento(a, 0).RiferimentoCome<StdToolBar>());
        return Variante();
    });
    RegistraMetodo("KeyDownForm", [this](Argomenti& a) {
        return TastoPerNome([this](std::int16_t& k, std::int16_t& s) { KeyDownForm(k, s); }, a);
    });
    RegistraMetodo("KeyUpForm", [this](Argomenti& a) {
        return TastoPerNome([this](std::int16_t& k, std::int16_t& s) { KeyUpForm(k, s); }, a);
    });
    RegistraLettura("CodiceAzienda", [this] { return Variante(CodiceAzienda()); });
    RegistraLettura("Dichiarante", [this] {
        auto d = Dichiarante();
        return d ? Variante(d) : Variante::Niente();
    });
    RegistraMetodo("ChiudiAzienda", [this](Argomenti&) { return Variante(ChiudiAzienda()); });
    RegistraMetodo("RunModule", [this](Argomenti& a) {
        std::string classe = Argomento(a, 0).Testo();
        std::int16_t modo = Int16(Facoltativo(a, 1, Variante(0)));
        // RunModule takes a[2] by reference, so the element must exist; what it writes there stays
        // in the list. The mode goes by value, so nothing is copied back to a[1].
        if (a.size() < 3) a.resize(3, Variante::Mancante());
        return Variante(RunModule(classe, modo, a[2]));
    });
}

IAppContainer::~IAppContainer() = default;
