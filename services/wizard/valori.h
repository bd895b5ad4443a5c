#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/oggetto.h"
#include "com/variante.h"

// The values that travel between a job, the wizard's step engine and its window: one set of
// choices (CSelections), where a limit field lies in the archive record (CFieldSettings), one
// search key of the selective list (CMSelSelection), the sink of the cyclic mode
// (ISelectionNotify) and the items of the engine's field lists (CampoLista).
namespace wizard {

class CSelections {
public:
    std::int32_t SelectedCount = 0;
    std::int32_t Pollici = 0;  // "Altezza della stampa (11/12 pollici)."
    std::int32_t Moneta = 0;   // "Moneta di riferimento (Lire/Euro)"
    std::int32_t TipoSelezione = 0;  // "Tipo di selezione: selettiva o tra limiti."
    std::int32_t TipoLimite = 0;
    std::int32_t AnnoRiferimento = 0;  // "Anno riferimento nel caso di azienda con doppio esercizio."

    // Variant members: Let stores a copy, Set an object reference, Get gives the object back when
    // it holds one and a copy of the value otherwise (a Variante does exactly that).
    const Variante& DataStampa() const { return dataStampa_; }  // "Data di stampa da riportare"
    void DataStampa(Variante v) { dataStampa_ = std::move(v); }
    const Variante& Limite1() const { return limite1_; }  // "Primo limite in caso di scelta tra limite."
    void Limite1(Variante v) { limite1_ = std::move(v); }
    const Variante& Limite2() const { return limite2_; }  // "Secondo limite in caso di scelta tra limite"
    void Limite2(Variante v) { limite2_ = std::move(v); }
    const Variante& Limite1Des2() const { return limite1Des2_; }
    void Limite1Des2(Variante v) { limite1Des2_ = std::move(v); }
    const Variante& Limite2Des2() const { return limite2Des2_; }
    void Limite2Des2(Variante v) { limite2Des2_ = std::move(v); }

private:
    Variante dataStampa_, limite1_, limite2_, limite1Des2_, limite2Des2_;
};

class CFieldSettings {
public:
    bool UpperCase = false;
    std::string buffer;  // record template of the F5 look-up; empty means 2048 blanks
    std::int32_t KelSpz = 0;
    std::int32_t KelSpzDes2 = 0;
    std::int32_t KelLenL = 0;
    std::int32_t KelLenLDes2 = 0;
    std::int32_t KelLenB = 0;
    std::int32_t KelLenBDes2 = 0;  // 0: no second field
    std::int32_t KelTipo = 0;      // 0 text, 1 2-byte integer, 2 4-byte long
    std::string DescrittoreVista;
    std::string Caption;
    std::string PathNameArc;       // empty: the view's own archive
    std::int16_t KeyArc = -1;      // -1: the view's own index
};

// One search key of the selective list; public, created by class name too.
class CMSelSelection : public Oggetto {
public:
    std::string NomeClasse() const override { return "CMSelSelection"; }
    bool MatchExactly = false;
    bool UseAsFilter = false;
    std::string Desc;
    std::int16_t Spz = 0;
    std::int16_t LenByte = 0;
    std::int16_t Tipo = 0;
    std::int16_t Key = 0;
    std::int32_t TastoVista = 0;
    std::string Vista;
};

class ISelectionNotify {
public:
    virtual ~ISelectionNotify() = default;
    virtual void OnSelections(CSelections& Selections, bool& StopWizard) = 0;
};

// An item of the engine's field lists (list columns and fixed key parts).
struct CampoLista {
    std::int16_t Spz = 0, LenByte = 0, Tipo = 0, Lenl = 0, Dec = 0;
    std::string Testo;  // heading of a column, value of a fixed part
};
using ListaCampi = std::vector<CampoLista>;

}  // namespace wizard
