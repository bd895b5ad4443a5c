#pragma once
// Quadri RN and CR on a demo data root as a user gets it (engines/tests/radice_demo740.h), the
// services' stand-ins reset, and the libraries' hook tables registered as the program registers
// them.
#include <string>

#include "engines/expenses/aggancio_rp.h"
#include "engines/tests/radice_demo740.h"
#include "engines/totals/aggancio_rn.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dizionario.h"
#include "services/servizisuite.h"
#include "ui/formmotore.h"

namespace posata {

// A fresh copy of the laid root for one test, the return open on ROSSI MARIO and no message left
// from its opening.
class RadicePosata : public RadiceDemo740 {
protected:
    void SetUp() override {
        RadiceDemo740::SetUp();
        if (!HasFatalFailure()) messaggi_->Pulisci();
    }
    void TearDown() override {
        RadiceDemo740::TearDown();
        suite::AzzeraStatoServizi();
    }
    const char* Programma() const override { return "KelRd4qrn02W32_tests"; }
    void Prepara() override {
        suite::AzzeraStatoServizi();
        suite::ui::RegistraHookQuadro("740_RP", TabellaHookRP());
        suite::ui::RegistraHookQuadro("740_RN", TabellaHookRN());
        for (const char* sezione : {"740_RN1", "740_RN2"}) suite::ui::RegistraHookQuadro(sezione, TabellaHookSezioneRN());
        for (const char* forma : {"740_CR1", "740_CR2", "740_CR3", "740_CR4", "740_CR5"})
            suite::ui::RegistraHookQuadro(forma, TabellaHookCR());
        suite::ui::RegistraHookQuadro(QuadroCR, TabellaHookCRPadre());
    }

    // Writes a record of the declarant into an archive of a descriptor set, by its layout's
    // fields (the rest cleared, the key laid first).
    void Scrivi(const char* descrittore, int archivio, const std::string& immagine) {
        Pds set;
        ASSERT_TRUE(set.Load(descrittore)) << set.UltimoErrore();
        int h = set.ApriArchivio(archivio);
        ASSERT_GE(h, 0) << descrittore << " " << archivio;
        if (isamwa(h, immagine.data()) != 0) {
            ASSERT_EQ(isamrw(h, immagine.data()), 0) << descrittore;
        }
    }
};

}  // namespace posata
