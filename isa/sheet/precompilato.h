#pragma once
#include <memory>
#include <string>
#include <vector>

#include "com/oggetto.h"

class cSchedaISA;

// The face of the precompiled ISA data of a declarant, as the sheet reaches it: the store
// "ISAIDF" and its sheets are read and applied by the precompiled-data part of the library,
// created by its ProgID (KelRedIsa23Lib.cPrecompilatoDichiarante).
class cPrecompilatoScheda {
public:
    virtual ~cPrecompilatoScheda() = default;
    virtual std::string CodiceIsa() const = 0;
    virtual long TipoReddito() const = 0;
    // Writes the precompiled elements into the sheet and sets its TipoPrecompilato.
    virtual bool Importa(cSchedaISA& scheda) = 0;
};

class cPrecompilatoDichiarante : public Oggetto {
public:
    virtual void CodiceFiscale(const std::string& cf) = 0;
    // True when the store holds the declarant (and Schede is filled).
    virtual bool ReadIsamDatabase() = 0;
    virtual std::vector<std::shared_ptr<cPrecompilatoScheda>> Schede() = 0;
};

// The sheet window's parameter: the sheet to show.
class SchedaParam : public Oggetto {
public:
    std::string NomeClasse() const override { return "SchedaParam"; }
    cSchedaISA* scheda = nullptr;
};
