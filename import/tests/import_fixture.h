#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/resolver.h"
#include "cartelle_prova.h"
#include "com/registro.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/file_telematico.h"
#include "import/modcontr.h"
#include "import/stato.h"
#include "isam/isam.h"
#include "isam/tests/isam_fixture.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "services/messaggi.h"

// The telematic-file object of the tests: the names of the maps, codes as they stand, one
// declaration whose header record holds the tax code and the company code.
class DichiarazioneProva : public DichiarazioneTelematica {
public:
    explicit DichiarazioneProva(std::string cf, int ditta) : cf_(std::move(cf)) {
        anagrafico_.Fields().Add("AUCODNO", 1, 1, 2, 4, 0);
        anagrafico_.Fields().Add("AUCODFI", 0, 3, 16, 16, 0);
        anagrafico_.Field("AUCODNO").SetValue(ditta);
        anagrafico_.Field("AUCODFI").SetValue(cf_);
    }
    std::string CodiceFiscale() const override { return cf_; }
    Record& RecordAnagrafico() override { return anagrafico_; }
    std::string Regime() const override { return regime; }
    void Regime(std::string_view v) override { regime = std::string(v); }
    std::string Liquidazione() const override { return liquidazione; }
    void Liquidazione(std::string_view v) override { liquidazione = std::string(v); }
    std::string RegimeModulo(long) const override { return ""; }
    void RegimeModulo(long, std::string_view) override {}
    std::string LiquidazioneModulo(long) const override { return ""; }
    void LiquidazioneModulo(long, std::string_view) override {}
    long NumeroGruppiTrovati() const override { return gruppi; }
    void NumeroGruppiTrovati(long v) override { gruppi = v; }
    bool AccodaElementi() const override { return accoda; }
    void AccodaElementi(bool v) override { accoda = v; }
    bool Elaborabile() const override { return true; }

    std::string regime = "N", liquidazione = "T";
    long gruppi = 0;
    bool accoda = false;

private:
    std::string cf_;
    Record anagrafico_;
};

class FileTelematicoProva : public FileTelematico {
public:
    std::vector<std::string> mappe{""};
    int anno = 2022;
    long numeroGruppo = 0;
    std::unique_ptr<DichiarazioneProva> dichiarazione;
    int conversioni = 0;

    const std::vector<std::string>& FileMappe() const override { return mappe; }
    int ConvertiCodice(std::string&) override { return ++conversioni; }
    int Anno() const override { return anno; }
    DichiarazioneTelematica* DatiDichiarazione(long chiave) override {
        return chiave == -1 ? dichiarazione.get() : nullptr;
    }
    DichiarazioneTelematica* DatiDichiarazione(std::string_view cf) override {
        return dichiarazione && dichiarazione->CodiceFiscale() == cf ? dichiarazione.get() : nullptr;
    }
    long NumeroGruppo() const override { return numeroGruppo; }
    void NumeroGruppo(long n) override { numeroGruppo = n; }
    std::string Modello() const override { return "RPF23"; }
    void NuovaImportazione(bool&) override {}
    void FormatoXml(bool& x) override { xml = x; }
    bool FormatoXml() const override { return xml; }
    long NumeroDichiarazioni() const override { return dichiarazione ? 1 : 0; }
    DichiarazioneTelematica& AggiungiDichiarazione(std::string_view cf) override {
        dichiarazione = std::make_unique<DichiarazioneProva>(std::string(cf), 0);
        return *dichiarazione;
    }
    void SelezionaDichiarazione(long) override {}
    bool ApriFile(const std::string&, bool) override { return true; }
    void ImpostaRegime(std::string_view) override {}
    bool xml = false;
};

// A fresh data root and program folder, the fixture descriptors, a scripted message service, the
// report in interactive mode (every report is a box the test reads), a fresh map state and a
// telematic-file object with one declarant.
class ImportProva : public ::testing::Test, protected CartelleImportazione {
protected:
    static constexpr const char* kCodiceFiscale = "RSSMRA80A01H501U";
    static constexpr int kDitta = 7;

    void SetUp() override {
        Prepara("import");
        for (const char* m : {"tel730a.lst", "tel730b.lst", "xml730.lst"})
            std::filesystem::copy_file(std::filesystem::path(IMPORT_FIXTURE_DIR) / m, programma / m);
        auto f = std::make_shared<FileTelematicoProva>();
        f->mappe = {"", "tel730a", "tel730b"};
        f->dichiarazione = std::make_unique<DichiarazioneProva>(kCodiceFiscale, kDitta);
        telematico = f.get();
        ModContr::Stato().FileTelematico = f;
        ModContr::Stato().Childapp = std::make_shared<ChildApp>();
    }

    void TearDown() override { Ripristina(); }

    // A fresh map state that keeps the run's telematic-file object and application context.
    void AzzeraMappe() {
        auto file = ModContr::Stato().FileTelematico;
        auto contesto = ModContr::Stato().Childapp;
        ModContr::AzzeraStato();
        ModContr::Stato().FileTelematico = file;
        ModContr::Stato().Childapp = contesto;
    }

    // A map file of the program folder from CP1252 lines, each ended by CR LF.
    void ScriviMappa(const std::string& nome, const std::vector<std::string>& righe) {
        std::ofstream out(programma / (nome + ".lst"), std::ios::binary);
        for (const auto& r : righe) out << r << "\r\n";
    }

    // Creates the archive `numero` of a fixture descriptor, empty.
    void CreaArchivio(const std::string& descrittore, int numero) {
        Pds pds;
        ASSERT_TRUE(pds.Load(descrittore)) << pds.UltimoErrore();
        const ArchivioDescrittore* a = pds.Descrizione().Archivio(numero);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(ais_build(a->nome.c_str(), Pds::DefinizioneDa(pds.Descrizione(), numero)), 0) << a->nome;
    }
    // Every archive the fixture maps name.
    void CreaArchiviMappe() {
        for (int n = 0; n <= 5; ++n) CreaArchivio("IMPQE", n);
        CreaArchivio("IMPSEC", 0);
        CreaArchivio("IMPM2", 0);
    }

    // The descriptor sets of the loaded maps, as the engine loads them after the first map load
    // (`tutti`: each must load; otherwise a set that does not load is left out).
    void CaricaDescrittori(bool tutti = true) {
        auto& s = ModContr::Stato();
        s.DescrittoriCaricati.assign(1, nullptr);
        for (size_t i = 1; i + 1 < s.Descrittori.size(); ++i) {
            auto pds = std::make_shared<PdsLoader>();
            const bool caricato = pds->Load(s.Descrittori[i].Nome);
            if (tutti) {
                ASSERT_TRUE(caricato) << s.Descrittori[i].Nome;
            }
            s.DescrittoriCaricati.push_back(caricato ? pds : nullptr);
        }
    }

    // Both telematic fixture maps, their descriptors and archives.
    void CaricaMappeTelematiche() {
        CreaArchiviMappe();
        ASSERT_TRUE(ModContr::ApriFileLst(1));
        ASSERT_TRUE(ModContr::ApriFileLst(2));
        CaricaDescrittori();
        ASSERT_TRUE(messaggi->Mostrati().empty()) << messaggi->Mostrati().front().testo;
    }

    // Adds a record to an archive.
    void Aggiungi(const std::string& nome, const std::string& record) {
        int h = isamoo(nome.c_str(), "u", "m");
        ASSERT_GE(h, 1) << nome;
        EXPECT_EQ(isamwa(h, record.c_str()), 0) << get_iserrno();
        isamcl(h);
    }

    // The reports shown, as (title, text).
    std::vector<std::pair<std::string, std::string>> Segnalazioni() const {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& m : messaggi->Mostrati()) v.emplace_back(m.titolo, m.testo);
        return v;
    }

    std::string PathDati() const { return ChildApp().PathDati(); }

    FileTelematicoProva* telematico = nullptr;
};

// A record image of `n` blanks with texts and integers at their offsets.
inline std::string Immagine(int n, std::initializer_list<std::pair<int, std::string>> testi) {
    std::string r(static_cast<size_t>(n), ' ');
    for (const auto& [off, t] : testi) r.replace(static_cast<size_t>(off), t.size(), t);
    return r;
}

// A field of a record laid out in code: its name, type, offset and width.
struct CampoRecordProva {
    const char* nome;
    int tipo;
    int offset;
    int dimensione;
};

// A record laid out in code, as the imported record of a map's archive: amounts with 13 digits,
// 2 of them decimals.
inline std::shared_ptr<Record> RecordProva(const std::vector<CampoRecordProva>& campi) {
    auto r = std::make_shared<Record>();
    for (const auto& c : campi)
        r->Fields().Add(c.nome, c.tipo, c.offset, c.dimensione, c.tipo == TipoImporto ? 13 : c.dimensione,
                        c.tipo == TipoImporto ? 2 : 0);
    return r;
}

// A fresh instance of a post-import class (its name without the import's ProgID prefix), given
// the map state's telematic file, as the dispatcher makes it.
inline std::shared_ptr<Oggetto> IstanzaPostImportazione(const std::string& classe) {
    auto o = suite::CreaOggetto(std::string(importazione::PrefissoProgId) + classe);
    Variante t(std::shared_ptr<Oggetto>(ModContr::Stato().FileTelematico));
    fnChiamaPerNome(o, "InitializeClass", Oggetto::TipoChiamata::Metodo, t);
    return o;
}

// The method by name on the record, as the dispatcher calls it; the record the method leaves.
inline std::shared_ptr<Record> ChiamaSulRecord(const std::shared_ptr<Oggetto>& o, const std::string& metodo,
                                               std::shared_ptr<Record> r) {
    Variante v(std::make_shared<OggettoRecord>(std::move(r)));
    fnChiamaPerNome(o, metodo, Oggetto::TipoChiamata::Metodo, v);
    return v.RiferimentoCome<OggettoRecord>()->record;
}

// The same through a fresh instance of the class.
inline std::shared_ptr<Record> ChiamaPostImportazione(const std::string& classe, const std::string& metodo,
                                                      std::shared_ptr<Record> r) {
    return ChiamaSulRecord(IstanzaPostImportazione(classe), metodo, std::move(r));
}
