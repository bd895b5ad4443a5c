#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/errori_com.h"
#include "com/oggetto.h"

// The ProgID registry: the factories by which the system creates objects from a class name
// ("CreateObject"). A ProgID is the library name, a dot and the class name
// ("KelRd4ser02Lib.cImpSociT"); ProgIDs match without regard to letter case. Creating an
// unregistered ProgID fails like automation error 429.
//
// Registration: each deliverable offers ONE explicit function that registers all its public
// classes, named after the deliverable, and the program (or a test) calls it at start-up:
//
//     // in the library KelRd4ser02Lib
//     void RegistraClassi_KelRd4ser02Lib() {
//         suite::RegistraClasse("KelRd4ser02Lib.cImpSociT",
//                               [] { return std::make_shared<cImpSociT>(); });
//         suite::RegistraClasse("KelRd4ser02Lib.cRd4autoh",
//                               [] { return std::make_shared<cRd4autoh>(); });
//     }
//
// No static initialisers and no macros: what a process can create is what its start-up
// registered, in one readable place per deliverable. Calling a registration function twice is
// harmless (a ProgID registered again gets the new factory).
namespace suite {

using FabbricaOggetto = std::function<std::shared_ptr<Oggetto>()>;

void RegistraClasse(std::string_view progid, FabbricaOggetto fabbrica);
void RimuoviClasse(std::string_view progid);
bool ClasseRegistrata(std::string_view progid);
// The registered ProgIDs as they were first written, in registration order.
std::vector<std::string> ClassiRegistrate();

// CreateObject: a new object of the class. Errore 429 ("Il componente ActiveX non può creare
// l'oggetto") for an unknown ProgID or a factory that gives no object; an error raised inside the
// factory (the class's own initialisation) reaches the caller as it is.
std::shared_ptr<Oggetto> CreaOggetto(std::string_view progid);
// The same without throwing: nullptr when the object could not be created for any reason.
std::shared_ptr<Oggetto> ProvaCreaOggetto(std::string_view progid) noexcept;

// CreateObject of a class as one of its interfaces (a module "as IMainGest"): Errore 429 as above,
// Errore 13 ("Tipo non corrispondente") when the object does not implement the interface.
template <typename I>
std::shared_ptr<I> CreaOggettoCome(std::string_view progid) {
    auto o = CreaOggetto(progid);
    auto i = std::dynamic_pointer_cast<I>(o);
    if (!i) com_errori::Solleva(com_errori::TipoNonCorrispondente, com_errori::TestoTipoNonCorrispondente);
    return i;
}

}  // namespace suite
