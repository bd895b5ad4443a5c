/*
 * Builds, for each test, a private data root and the chain of objects the redetermination rules
 * work on. SetUp writes a small descriptor and points the descriptor, dictionary and settings
 * folders into that root. ApriModello then writes a dictionary and the declarant's general record,
 * opens the return, fills the tax list and ends with NuovoRecord; until it has run, rec_ is null
 * and the field helpers cannot be used. The rules keep state in globals of ridacc and suite, so
 * TearDown clears them for the next test in the process.
 */
#pragma once
// A temporary data root with the demo declarants and a return of any of the four models open on
// a declarant of a small anagraphic archive of the test's own (with the consolidation and subject
// type fields the rules read), the redetermination record keyed for that declarant, the scripted
// message service and the recorded delegation withdrawals.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/resolver.h"
#include "instalments/ridacc/ridacc.h"
#include "instalments/ridacc/ridacc_tabelle.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "ret/dizionario.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "services/tests/radice_prova.h"
#include "settings/impostazioni.h"

namespace prova_rid {

// Exactly 16 characters, the width of the tax code in the keys; tests copy 16 bytes of it without
// the terminator.
inline constexpr const char* kCf = "RSSMRA80A01H501U";

class RadiceRid : public RadiceProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        radice_ = radice;
        messaggi_ = messaggi;
        suite::AzzeraStatoServizi();
        suite::ImpostaCartellaImpostazioni(radice_ / "impostazioni");
        std::string err;
        ASSERT_GT(suite::PosaDichiarantiDemo(radice_, &err), 0) << err;
        cartella_ = radice_ / "prova";
        // The key is D4TR plus D4CF, the first 17 bytes. The fields after it must not overlap:
        // D4CODICE takes bytes 17 to 20, D6TIPOCONS 21 and D6TISO 22.
        Scrivi(cartella_ / "ridprova.x",
               "DESCRITTORE RIDPROVA\nVERSIONE 1\nARCHIVIO 0 /usr/prova/anagrid 2048\n"
               "INDICE 0 0 ridprovav0 D4TR:0:1:0 D4CF:1:16:0\n"
               "LAYOUT 0 RIDPROVA 0 2048\nCAMPO D4TR 0 0 1 1 0\nCAMPO D4CF 0 1 16 16 0\n"
               "CAMPO D4CODICE 2 17 4 9 0\nCAMPO D6TIPOCONS 0 21 1 1 0\nCAMPO D6TISO 0 22 1 1 0\n"
               "CAMPO D4E4CODICECARIC 1 736 2 4 0\nCAMPO IRFDNATGIU 1 740 2 4 0\n");
        Pds::ImpostaCartellaDescrittori(cartella_);
        suite::ImpostaCartellaDizionari(cartella_);
        ridacc::m_nCodiceSoggetto = 0;
    }
    void TearDown() override {
        // The record goes before the descriptor it came from, and both before the return.
        rec_.reset();
        pds_.reset();
        dich_.reset();
        for (auto& s : ridacc::m_sImposte) s.clear();
        ridacc::m_nCodiceSoggetto = 0;
        ridacc::m_sBufferLetto.clear();
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaCartellaDizionari({});
        suite::AzzeraStatoServizi();
        suite::ImpostaCartellaImpostazioni({});
        // Files under the root are released once their users are gone and before the base class
        // finishes its own cleanup.
        isam::RilasciaFile(radice_);
        messaggi_.reset();
        RadiceProva::TearDown();
    }

    // A return of model `chiave` ("740", "750", "760") open on the test declarant, whose general
    // record holds the consolidation flag and the subject type ("E" makes a 760 a 760B).
    // The frontispiece (the dictionary's general quadro, and IR_FD) is the same record: its filing
    // role and legal nature hold `codiceSoggetto`.
    void ApriModello(const std::string& chiave, const std::string& tipoCons = "", const std::string& tiso = "",
                     int codiceSoggetto = 0) {
        // A test may call this several times, so what the previous call opened is dropped first.
        rec_.reset();
        pds_.reset();
        dich_.reset();
        // Each combination gets its own dictionary: "760" with flag "1" gives m760c, and with type
        // "E" as well m760bc.
        const std::string nome = "m" + chiave + (tiso == "E" ? "b" : "") + (tipoCons == "1" ? "c" : "");
        Scrivi(cartella_ / (nome + ".dic"),
               "[DIZIONARIO]\nChiave = " + chiave +
                   "\nDescrittoreGenerale = ridprova\nLayoutGenerale = 0\nIndiceGenerale = ridprovav0\n"
                   "CampoCodice = D4CODICE\nStudio = 0 rd4stu01 0 redd\nQuadroGenerale = " + chiave + "_FD\n\n"
                   "[PROCEDURA P" + chiave + "]\nDescrizione = Prova\n\n"
                   "[QUADRO " + chiave + "_FD]\nProcedura = P" + chiave +
                   "\nDescrizioneBreve = FD\nDescrizione = Frontespizio\nGruppo = FD\nDescrittore = ridprova\n"
                   "Archivio = 0\nLayout = 0\nIndice = ridprovav0\n\n"
                   "[QUADRO IR_FD]\nProcedura = P" + chiave +
                   "\nDescrizioneBreve = IR FD\nDescrizione = Frontespizio IRAP\nGruppo = FD\nDescrittore = ridprova\n"
                   "Archivio = 0\nLayout = 0\nIndice = ridprovav0\n\n"
                   "[QUADRO " + chiave + "_RIDACC]\nProcedura = P" + chiave +
                   "\nDescrizioneBreve = RIDACC\nDescrizione = Rideterminazione seconda rata d'acconto\n"
                   "Gruppo = RD4ACC\nDescrittore = rd4ridacc\nArchivio = 0\nLayout = 0\nIndice = rd4qrxv0\n"
                   "Filtro = 0:Z 17:A\n");
        {
            // The block ends the life of this descriptor and its record before the return opens
            // the same archive.
            Pds g;
            ASSERT_TRUE(g.Load("ridprova")) << g.UltimoErrore();
            ASSERT_GE(g.ApriArchivio(0), 0);
            auto r = g.Record(0);
            r->Clear();
            r->Field("D4TR").SetValue("A");
            r->Field("D4CF").SetValue(kCf);
            r->Field("D4CODICE").SetValue(77);
            r->Field("D6TIPOCONS").SetValue(tipoCons);
            r->Field("D6TISO").SetValue(tiso);
            // Both fields get the same code, so a test can tell whether the rules look at the
            // right one for the model: a plain 760 must still end with 0.
            r->Field("D4E4CODICECARIC").SetValue(codiceSoggetto);
            r->Field("IRFDNATGIU").SetValue(codiceSoggetto);
            // The key is the same at each call, so saving must also succeed when the record
            // already exists.
            ASSERT_EQ(r->Save(1), 0);
        }
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile(nome + ".dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
        ASSERT_TRUE(dich_->ApriDichiarante(kCf));
        // The tax list is derived from the open return and is set before the new record is
        // initialised.
        ridacc::sbImpostaElencoImposte(dich_.get());
        NuovoRecord();
    }

    // Needs dich_ already open, because the initial values are taken with it. The record starts
    // blank of any figures a test laid in the old one.
    void NuovoRecord() {
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load("rd4ridacc")) << pds_->UltimoErrore();
        ASSERT_GE(pds_->ApriArchivio(0), 0);
        rec_ = pds_->Record(0);
        ridacc::sbInizializzaRecordRid(*rec_, dich_.get());
    }

    // ---- fields ----
    void Metti(const std::string& campo, double v) { ASSERT_TRUE(rec_->Field(campo).SetValue(v)) << campo; }
    void Spunta(const std::string& campo, bool si = true) { rec_->Field(campo).SetValue(si ? "X" : ""); }
    double V(const std::string& campo) { return rec_->Field(campo).Numero(); }
    bool Vuoto(const std::string& campo) { return rec_->Field(campo).IsEmpty(); }
    // The row is copied out of the table without a check, so n must be one of its row numbers, 1
    // to 25.
    ridacc::RigaQuadri Riga(int n) { return *ridacc::TrovaRiga(n); }

    std::filesystem::path radice_, cartella_;
    std::shared_ptr<suite::ServizioMessaggiCopione> messaggi_;
    // Members are destroyed in reverse order, so the declaration order return, descriptor, record
    // matches the release order in TearDown.
    std::unique_ptr<Dichiarazione> dich_;
    std::unique_ptr<Pds> pds_;
    std::shared_ptr<Record> rec_;
};

}  // namespace prova_rid
