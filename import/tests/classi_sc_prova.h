#pragma once
// The post-import classes of the company, partnership and non-commercial returns (cFnzUSC,
// cFnzUSP, cFnzENC) made ready for a test to call them by name, as the import calls them, and
// taken away again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "com/registro.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modcontr.h"
#include "import_fixture.h"
#include "ret/childapp.h"

namespace classi_sc {

// A telematic file of one declaration (its tax code and company code) at its first group, as the
// map state's file with an application context beside it; the import's state fresh and the
// classes registered. The file, for the test to steer.
inline std::shared_ptr<FileTelematicoProva> Prepara(const char* cf, int ditta) {
    auto f = std::make_shared<FileTelematicoProva>();
    f->dichiarazione = std::make_unique<DichiarazioneProva>(cf, ditta);
    f->numeroGruppo = 1;
    ModContr::Stato().FileTelematico = f;
    ModContr::Stato().Childapp = std::make_shared<ChildApp>();
    importazione::AzzeraImportazione();
    RegistraClassi_FnzSC();
    return f;
}

// The classes' registrations removed.
inline void Rimuovi() {
    for (const char* c : {"cFnzUSC", "cFnzUSP", "cFnzENC"})
        suite::RimuoviClasse(std::string(importazione::PrefissoProgId) + c);
}

// The company's anagraphic archive (RD6ANAG6) opened in `a`, and in `r` its record of the tax
// code, not yet saved.
inline void AnagraficaSocieta(Pds& a, const char* cf, std::shared_ptr<Record>& r) {
    ASSERT_TRUE(a.Load("RD6ANAG6"));
    ASSERT_GT(a.ApriArchivio(0), 0);
    r = a.Record(0);
    r->Field("D6TR").SetValue("A");
    r->Field("D6COFI").SetValue(cf);
}

}  // namespace classi_sc
