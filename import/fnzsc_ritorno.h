#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "ret/archivi_quadro.h"
#include "ret/dichiarazione.h"

// What the carries of the company return share: a return object of their own on the declarant,
// the frontispiece fields that choose the quadro computing the tax, and the four such quadri.
namespace fnzsc {

// A return object opened on a dictionary for one declarant. The host's current return stays the
// current one: this object is current only while it lives. Its end closes the declarant when it
// has a company code other than 0.
class RitornoProprio {
public:
    RitornoProprio(std::string_view dizionario, std::string_view codiceFiscale);
    ~RitornoProprio();
    RitornoProprio(const RitornoProprio&) = delete;
    RitornoProprio& operator=(const RitornoProprio&) = delete;

    bool Trovato() const { return trovato_; }
    Dichiarazione& Ritorno() { return *dich_; }
    // The quadro of the key; nullptr when the dictionary has none.
    DescrittoreQuadro* Quadro(std::string_view chiave) { return dich_->TrovaQuadro(chiave); }

private:
    Dichiarazione* precedente_;
    std::unique_ptr<Dichiarazione> dich_;
    bool trovato_ = false;
};

// The first archive of a quadro, opened for update with set-up 1 for one step and closed when the
// object goes. Aperto() is false, and nothing is closed, when there is no quadro, the quadro has no
// archive or the archive does not open.
class PrimoArchivioAperto {
public:
    explicit PrimoArchivioAperto(DescrittoreQuadro* q) : a_(q ? q->Archivi().Item(0) : nullptr) {
        if (!a_) return;
        a_->Impostazione = 1;
        aperto_ = a_->Apri(3, 1, 1, 1);
    }
    ~PrimoArchivioAperto() {
        if (aperto_) a_->Chiudi();
    }
    PrimoArchivioAperto(const PrimoArchivioAperto&) = delete;
    PrimoArchivioAperto& operator=(const PrimoArchivioAperto&) = delete;

    bool Aperto() const { return aperto_; }
    ArchivioQuadro& operator*() const { return *a_; }
    ArchivioQuadro* operator->() const { return a_; }

private:
    ArchivioQuadro* a_;
    bool aperto_ = false;
};

// The frontispiece fields of the declarant (empty when the frontispiece cannot be read).
struct Frontespizio {
    std::string tipoCons, tipoTrasp, trust, addires;
    bool Consolidata() const { return tipoCons == "1" || tipoCons == "2"; }
};
Frontespizio LeggiFrontespizio(Dichiarazione& d);

// A quadro that computes the tax: its key, its number for the import's file list (NumArchivio),
// the section of its record 2 and the linked archive that holds record 2.
struct QuadroImposta {
    const char* chiave;
    int16_t numero;
    const char* sezione2;
    int16_t collegato;
};
inline constexpr QuadroImposta kPN{.chiave = "760_PN1", .numero = 1, .sezione2 = "8", .collegato = 3};
inline constexpr QuadroImposta kRN{.chiave = "760_RN1", .numero = 2, .sezione2 = "2", .collegato = 2};
inline constexpr QuadroImposta kTN{.chiave = "760_TN1", .numero = 3, .sezione2 = "8", .collegato = 4};
inline constexpr QuadroImposta kGN{.chiave = "760_GN1", .numero = 4, .sezione2 = "5", .collegato = 4};

// The losses rule: transparency first, then consolidation, the income-attribution mark and the
// trust kinds ("1" and "3" RN, "2" PN); otherwise RN.
const QuadroImposta& QuadroPerdite(const Frontespizio& f);
// The standard rule (start-up values, ACE, social housing): consolidation, transparency, trust
// kinds "2" and "3" PN; otherwise RN.
const QuadroImposta& QuadroStandard(const Frontespizio& f);

// Where record 2 begins in the double buffer, and its length.
inline constexpr std::size_t InizioRecord2 = 2048;
inline constexpr std::size_t LunghezzaRecord = 2048;

}  // namespace fnzsc
