#pragma once
// The fixture of the tests that import a return file through the program's own maps: a data
// root with the archives of the descriptors the maps use and one province of the declarant; one
// run of a quadro for the open declarant, as the import dialog starts it; a stored record of an
// import set by its key, and every record of an archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "import/dispatcher.h"
#include "import/importazione.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/servizi730.h"
#include "telem/kelredgesttelem.h"

#include "import/tests/cartelle_prova.h"

namespace prova_mappe {

class AvanzamentoMuto : public importazione::Avanzamento {};

struct AmbienteMappe {
    const char* cartella;                  // the test's root
    std::string codiceFiscale;             // the open declarant
    const char* procedura;                 // "730", "740" ...
    std::vector<std::string> mappe;        // the shipped maps copied; empty: all of them
    std::vector<std::string> archivi;      // the descriptors whose archives are laid
    std::vector<std::string> insiemi;      // the import sets that Leggi reads, from 1
    const char* sigla;                     // the declarant's province
    int regione;                           // and its region
};

// The program's 730 map over the 730 import set, for the declarant `codiceFiscale` of Rome.
inline AmbienteMappe Ambiente730(const char* cartella, const char* codiceFiscale) {
    return {.cartella = cartella,
            .codiceFiscale = codiceFiscale,
            .procedura = "730",
            .mappe = {"imp730.lst"},
            .archivi = {"rd3imp01"},
            .insiemi = {"rd3imp01"},
            .sigla = "RM",
            .regione = 12};
}

class ImportazioneMappaProva : public ::testing::Test, protected CartelleImportazione {
protected:
    void PreparaImportazione(AmbienteMappe a) {
        namespace fs = std::filesystem;
        ambiente_ = std::move(a);
        Prepara(ambiente_.cartella);
        const fs::path mappe = fs::path(REDDITI_DATA_DIR) / "maps";
        for (const auto& e : fs::directory_iterator(mappe)) {
            const std::string nome = e.path().filename().string();
            const bool scelta = ambiente_.mappe.empty() ? e.path().extension() == ".lst"
                                                        : std::find(ambiente_.mappe.begin(), ambiente_.mappe.end(),
                                                                    nome) != ambiente_.mappe.end();
            if (scelta) fs::copy_file(e.path(), programma / nome);
        }
        Pds::ImpostaCartellaDescrittori(fs::path(REDDITI_DATA_DIR) / "descriptors");
        suite::AzzeraServizi730();
        for (const auto& n : ambiente_.archivi) {
            Pds pds;
            ASSERT_TRUE(pds.Load(n)) << n << ": " << pds.UltimoErrore();
            for (int i = 0; i < pds.NumeroArchivi(); ++i) ASSERT_GE(pds.ApriArchivio(i), 1) << n << " " << i;
        }
        ASSERT_NO_FATAL_FAILURE(ScriviProvincia(ambiente_.sigla, ambiente_.regione));
    }
    void TearDown() override {
        importazione::AzzeraImportazione();
        Ripristina();
    }

    // One run of a quadro over the file, for the open declarant; `evento` is the host's event on
    // each record the run completes.
    void Importa(const std::filesystem::path& file, const char* quadro, bool xml = false,
                 std::function<void(Record&)> evento = {}) {
        ModContr::AzzeraStato();
        importazione::AzzeraImportazione();
        auto telematico = std::make_shared<gesttelem::FileTelematicoSuite>();
        telematico->FormatoXml(xml);
        ModContr::Stato().FileTelematico = telematico;
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
        dichiarazione.Dichiarante().CodiceFiscale(ambiente_.codiceFiscale);
        auto& r = importazione::Importazione();
        r.Dichiarazione = &dichiarazione;
        r.Procedura = ambiente_.procedura;
        r.QuadroElaborato = quadro;
        r.Progresso = &progresso;
        r.Lettere = importazione::LettereElementi();
        r.Dispatcher = std::make_unique<CGestFunzioni>();
        r.Xml = xml;
        r.EventoElaboraQuadro = std::move(evento);
        importazione::StartImportazione({file.string()});
    }

    // Import set `insieme` (from 1) as a loaded descriptor set, loaded at its first use; nullptr
    // when there is none.
    Pds* Insieme(int insieme) {
        const auto i = static_cast<size_t>(insieme - 1);
        if (insieme < 1 || i >= ambiente_.insiemi.size()) return nullptr;
        insiemi_.resize(ambiente_.insiemi.size());
        if (!insiemi_[i]) {
            auto p = std::make_shared<Pds>();
            if (!p->Load(ambiente_.insiemi[i])) return nullptr;
            insiemi_[i] = p;
        }
        return insiemi_[i].get();
    }
    // The stored record of a layout of import set `insieme` with the key the callback sets, or
    // nullptr.
    std::shared_ptr<Record> Leggi(int insieme, int layout, const std::function<void(Record&)>& chiave) {
        Pds* pds = Insieme(insieme);
        if (!pds) return nullptr;
        auto r = pds->Record(layout);
        r->fdArchivio(pds->Handle(r->Layout()->archivio));
        r->Clear();
        chiave(*r);
        if (r->Reposition(false) != 0) return nullptr;
        return r;
    }
    std::shared_ptr<Record> Leggi(int layout, const std::function<void(Record&)>& chiave) {
        return Leggi(1, layout, chiave);
    }

    // Every stored record of the archives of import set `insieme`, archive by archive.
    std::vector<std::multiset<std::string>> Archivi(int insieme) {
        Pds* pds = Insieme(insieme);
        std::vector<std::multiset<std::string>> v;
        if (!pds) return v;
        v.resize(static_cast<size_t>(pds->NumeroArchivi()));
        std::vector<bool> letto(v.size(), false);
        for (const LayoutDescrittore& l : pds->Descrizione().layout) {
            if (l.archivio < 0 || static_cast<size_t>(l.archivio) >= v.size() || letto[l.archivio]) continue;
            letto[l.archivio] = true;
            auto r = pds->Record(l.numero);
            r->fdArchivio(pds->Handle(l.archivio));
            for (int st = r->MoveFirst(); st == 0; st = r->MoveNext()) v[l.archivio].insert(r->buffer());
        }
        return v;
    }


    Dichiarazione dichiarazione;
    AvanzamentoMuto progresso;

private:
    AmbienteMappe ambiente_{};
    std::vector<std::shared_ptr<Pds>> insiemi_;
};

}  // namespace prova_mappe
