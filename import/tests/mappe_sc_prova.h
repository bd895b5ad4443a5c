#pragma once
// The fixture of the company, partnership and non-commercial import maps shipped with the
// program: the engine fixture with the shipped maps, the suite's telematic-file object (which
// names the maps by the supply code), the three returns' post-import classes registered and the
// services fresh; the classes and the services taken away again.
#include <memory>

#include "classi_sc_prova.h"
#include "import/fnzsc.h"
#include "motore_fixture.h"
#include "services/servizisuite.h"

class MappeScProva : public MotoreProva {
protected:
    void SetUp() override {
        MotoreProva::SetUp();
        CopiaMappeDistribuite();
        ModContr::Stato().FileTelematico = std::make_shared<gesttelem::FileTelematicoSuite>();
        RegistraClassi_FnzSC();
        suite::AzzeraStatoServizi();
    }
    void TearDown() override {
        classi_sc::Rimuovi();
        suite::AzzeraStatoServizi();
        MotoreProva::TearDown();
    }
};
