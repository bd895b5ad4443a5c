#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/come.h"
#include "import/collezione.h"

// The in-memory model of a telematic-dialect import map, and of the import log the engine builds
// while it reads a telematic file: quadri (cQuadro), groups of fields that one archive takes
// (cGruppo), fields (cCampo) and report rows (cReport), held under text keys in cGestCollections.
//
// Map meaning and log meaning of the members:
//   cGruppo  RigaLst     the ARCHIVIO line                  | the declarant's tax code, trimmed
//            Key         quadro letters + ordinal ("RN2")   | quadro letters + instance number
//            GruppoLst   -                                  | NomeGruppo of the map group
//            EsisteExt   the next ARCHIVIO line extends it  | -
//            GruppoRif   key of the group it extends, ""    | number of the telematic record
//            Discostamento  row offsets of the alternate codes: element 0 is 0 and never read
//   cCampo   RigaLst     the field line                     | the whole slot (code and value)
//            Key         the primary code, + "A" per repeat | the slot's code, + "A" while taken
//            GruppoAppartenenza  Key of the map group       | Key of the log instance
//
// An element does not own its collection: the back-reference is weak. Reading it when it was
// never set gives a new empty collection, which the element then keeps.

class cGestCollections;

class ElementoMappa {
public:
    virtual ~ElementoMappa() = default;
    std::string RigaLst;
    std::string Key;

    std::shared_ptr<::cGestCollections> cGestCollections();
    void cGestCollections(const std::shared_ptr<::cGestCollections>& c) { collezione_.Imposta(c); }

private:
    importazione::RiferimentoCollezione<::cGestCollections> collezione_;
};

class cQuadro : public ElementoMappa {
public:
    // The text of RigaLst after its first blank, to the end, not trimmed.
    std::string NomeQuadro() const;
    int16_t NumeroLst = 0;  // the map the quadro was read from: 1 or 2
};

class cGruppo : public ElementoMappa {
public:
    std::string NomeGruppo;
    std::string QuadroAppartenenza() const;  // first two characters of NomeGruppo
    bool Trovato = false;
    std::string GruppoLst;
    bool EsisteExt = false;
    std::string GruppoRif;
    std::vector<int16_t> Discostamento;
    bool AlmenoUnCampo = false;
};

class cCampo : public ElementoMappa {
public:
    std::string GruppoAppartenenza;
    std::string QuadroAppartenenza() const;  // first two characters of GruppoAppartenenza
    bool isNew = false;
    bool isGuida = false;
    std::string CampiTrovati;
    std::string CampiNonTrovati;
};

class cReport : public ElementoMappa {
public:
    bool ifWrite = false;  // added with the description "WRITE"
};

// Element kinds of Add.
inline constexpr int TipoQuadro = 0;
inline constexpr int TipoGruppo = 1;
inline constexpr int TipoCampo = 2;
inline constexpr int TipoReport = 3;

// The walks and look-ups of the map and log collections ask for elements of a kind all the time.
using suite::Come;

class cGestCollections : public std::enable_shared_from_this<cGestCollections>,
                         public importazione::FacciataCollezione<ElementoMappa> {
public:
    // Creates an element of kind mTipo under sKey with sRigaLst, stores vDescrizione (kind 1 as
    // NomeGruppo, 2 as GruppoAppartenenza, 3: ifWrite when "WRITE") and the back-reference (the
    // collection passed; nullptr: this one), and inserts it before `Before`, else after `After`,
    // else at the end. Nothing is added, and nullptr returned, when the description of kinds 1,
    // 2, 3 is empty or the kind is unknown (each with its message), or when the key is taken
    // (with DaiErrore, after the duplicate message) or empty.
    std::shared_ptr<ElementoMappa> Add(int mTipo, std::string_view sKey, std::string_view sRigaLst,
                                       const std::shared_ptr<cGestCollections>& collezione,
                                       std::string_view vDescrizione = {}, std::string_view Before = {},
                                       std::string_view After = {}, bool DaiErrore = false);
    // The element under the key when it is of kind T.
    template <typename T>
    std::shared_ptr<T> ItemDi(std::string_view chiave) const {
        std::shared_ptr<ElementoMappa> e = voci_.Item(chiave);
        T* p = Come<T>(e.get());
        return p ? std::shared_ptr<T>(std::move(e), p) : nullptr;
    }
};

namespace importazione {
// The message of a key that a collection refuses, shown when DaiErrore asks for it.
void MostraChiaveOccupata(std::string_view chiave);
}  // namespace importazione
