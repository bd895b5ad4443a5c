// What a run's first row of a kind or of a module replaces in the 730 rows archive and prospects:
// the declarant's stored rows of that section (and module) go, whatever their row numbers, and
// nothing else does: not the rows of the sections on either side, of the modules on either side,
// nor those of the declarant whose tax code follows.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "import/oneri_importazione.h"
#include "import/sostituzioni.h"
#include "import/tests/cfnz730_fixture.h"
#include "isam/isam.h"

using namespace ModImpTeOneri;

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";
constexpr const char* kCfDopo = "RSSMRA80A01H501V";

// A stored record by the fields the scans compare: tax code, section, module, row number and row
// module (the last two -1000 for a prospect).
using Chiave = std::tuple<std::string, std::string, long long, long long, long long>;

// The declarant's rows: sections u, v, w; modules 1 to 3 of section v, row numbers from the
// lowest the key holds on; section v module 2 of the next declarant too.
const Chiave kRighe[] = {
    {kCf, "u", 2, 1, 0},  {kCf, "v", 1, 5, 0},   {kCf, "v", 2, -32768, -32768}, {kCf, "v", 2, -1, 0},
    {kCf, "v", 2, 0, 4},  {kCf, "v", 2, 7, 0},   {kCf, "v", 3, 1, 0},           {kCf, "w", 2, 1, 0},
    {kCfDopo, "v", 2, 1, 0},
};
const Chiave kProspetti[] = {
    {kCf, "u", 1, -1000, -1000}, {kCf, "v", 1, -1000, -1000}, {kCf, "v", 2, -1000, -1000},
    {kCf, "w", 1, -1000, -1000}, {kCfDopo, "v", 1, -1000, -1000},
};

}  // namespace

class OneriRigheProva : public Cfnz730Prova {
protected:
    void Svuota(int layout) {
        auto r = Nuovo(layout);
        r->fdArchivio(ModContr::Stato().DescrittoriCaricati[1]->Handle(r->Layout()->archivio));
        while (r->MoveFirst() == 0) ASSERT_EQ(r->Delete(), 0);
    }
    void Metti() {
        Svuota(41);
        Svuota(36);
        for (const auto& [cf, sezione, modulo, numero, moduloRiga] : kRighe) {
            auto r = Nuovo(41);
            r->Field("REDTR").SetValue("E");
            r->Field("REDCOFI").SetValue(cf);
            r->Field("REDRIGATRSEZ").SetValue(sezione);
            r->Field("REDNUQUA").SetValue(modulo);
            r->Field("REDRIGANUM").SetValue(numero);
            r->Field("REDRIGAMODULO").SetValue(moduloRiga);
            ASSERT_NO_FATAL_FAILURE(Salva(*r));
        }
        for (const auto& p : kProspetti) ASSERT_NO_FATAL_FAILURE(Salva(*Prospetto(p)));
    }
    std::shared_ptr<Record> Prospetto(const Chiave& k) {
        auto p = Nuovo(36);
        p->Field("REDTR").SetValue("E");
        p->Field("REDCOFI").SetValue(std::get<0>(k));
        p->Field("REDTRSEZ").SetValue(std::get<1>(k));
        p->Field("REDNUQUA").SetValue(std::get<2>(k));
        p->Field("REDCODIC").SetValue(42);
        p->Field("REDIMPORTOCUD1").SetValue(250.0);
        return p;
    }
    std::set<Chiave> Stored(int layout) {
        std::set<Chiave> s;
        auto r = Nuovo(layout);
        r->fdArchivio(ModContr::Stato().DescrittoriCaricati[1]->Handle(r->Layout()->archivio));
        const bool riga = layout == 41;
        for (int st = r->MoveFirst(); st == 0; st = r->MoveNext())
            s.emplace(r->Field("REDCOFI").Testo(), r->Field(riga ? "REDRIGATRSEZ" : "REDTRSEZ").Testo(),
                      r->Field("REDNUQUA").Intero(), riga ? r->Field("REDRIGANUM").Intero() : -1000,
                      riga ? r->Field("REDRIGAMODULO").Intero() : -1000);
        return s;
    }
    // The stored records but those of the declarant's section (and module, when not 0).
    template <size_t N>
    static std::set<Chiave> Senza(const Chiave (&tutti)[N], const std::string& sezione, long long modulo) {
        std::set<Chiave> s;
        for (const auto& k : tutti)
            if (!(std::get<0>(k) == kCf && std::get<1>(k) == sezione && (modulo == 0 || std::get<2>(k) == modulo)))
                s.insert(k);
        return s;
    }
};

TEST_F(OneriRigheProva, TheFirstRowOfAModuleReplacesOnlyThatModulesStoredRows) {
    struct Caso {
        const char* sezione;
        long long modulo;
    };
    for (const Caso c : {Caso{"v", 2}, Caso{"v", 1}, Caso{"v", 3}, Caso{"u", 2}, Caso{"w", 2}, Caso{"v", 9}}) {
        SCOPED_TRACE(std::string(c.sezione) + " " + std::to_string(c.modulo));
        ASSERT_NO_FATAL_FAILURE(Metti());
        importazione::AzzeraSostituzioni();
        isam::InizioLottoComune();
        auto p = Prospetto({kCf, c.sezione, c.modulo, 0, 0});
        RigoOneri(*p, Modello730, 41, -1, 1);
        // a second row of the same module adds its own, the first one's stays
        RigoOneri(*p, Modello730, 41, -1, 1);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        std::set<Chiave> attese = Senza(kRighe, c.sezione, c.modulo);
        std::set<Chiave> nuove;
        for (const auto& k : Stored(41))
            if (!attese.erase(k)) nuove.insert(k);
        EXPECT_TRUE(attese.empty()) << "a stored row of another section, module or declarant went";
        ASSERT_EQ(nuove.size(), 2u);
        std::set<long long> numeri;
        for (const auto& k : nuove) {
            EXPECT_EQ(std::get<0>(k), kCf);
            EXPECT_EQ(std::get<1>(k), c.sezione);
            EXPECT_EQ(std::get<2>(k), c.modulo);
            numeri.insert(std::get<3>(k));
        }
        // the module's rows are numbered again from 1, whatever numbers the removed ones had
        EXPECT_EQ(numeri, (std::set<long long>{1, 2}));
        EXPECT_EQ(Stored(36), std::set<Chiave>(std::begin(kProspetti), std::end(kProspetti)));
    }
}

TEST_F(OneriRigheProva, TheFirstRowOfAKindReplacesTheKindsProspectsAndRows) {
    for (const char* sezione : {"v", "u", "w", "x"}) {
        SCOPED_TRACE(sezione);
        ASSERT_NO_FATAL_FAILURE(Metti());
        importazione::AzzeraSostituzioni();
        isam::InizioLottoComune();
        auto p = Prospetto({kCf, sezione, 1, 0, 0});
        const std::optional<std::string> vuoto = SostituisciRigheNumerate(*p, Modello730, sezione);
        // Only the first time in a run does it remove anything.
        EXPECT_FALSE(SostituisciRigheNumerate(*p, Modello730, sezione));
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        EXPECT_EQ(Stored(41), Senza(kRighe, sezione, 0));
        EXPECT_EQ(Stored(36), Senza(kProspetti, sezione, 0));
        // After the removal the library's search of the next number answers 1 for the declarant's
        // kind, as the import then takes it without asking; not for the next declarant's.
        ASSERT_TRUE(vuoto);
        const int h = ModContr::Stato().DescrittoriCaricati[1]->Handle(p->Layout()->archivio);
        for (const char* cf : {kCf, kCfDopo}) {
            auto q = Prospetto({cf, sezione, 1, 0, 0});
            std::string b = q->buffer();
            b.resize(2048, ' ');
            const int numero = Libreria(Modello730)->fnCerca_Last_ProspW32(b.data(), h);
            EXPECT_EQ(SenzaProspettiDelTipo(*q, Modello730, *vuoto), cf == kCf) << cf;
            EXPECT_EQ(numero, cf == kCf || std::string(sezione) != "v" ? 1 : 2) << cf;
        }
    }
}

// The kind's removal is made again whenever the run has not met the kind for that declarant in a
// batch: for another kind or the next declarant, after an ask outside a batch (which removes
// nothing), after the batch that removed was dropped (its records come back), in a new run over
// the same records.
TEST_F(OneriRigheProva, TheKindsRemovalIsMadeAgainWhereTheRunHasNotMetTheKind) {
    enum class Poi { AltroTipo, AltroDichiarante, FuoriLotto, LottoAnnullato, NuovoRun };
    for (const Poi poi : {Poi::AltroTipo, Poi::AltroDichiarante, Poi::FuoriLotto, Poi::LottoAnnullato, Poi::NuovoRun}) {
        SCOPED_TRACE(static_cast<int>(poi));
        ASSERT_NO_FATAL_FAILURE(Metti());
        importazione::AzzeraSostituzioni();
        auto p = Prospetto({kCf, "v", 1, 0, 0});
        if (poi == Poi::FuoriLotto) EXPECT_FALSE(SostituisciRigheNumerate(*p, Modello730, "v"));
        isam::InizioLottoComune();
        if (poi != Poi::FuoriLotto) SostituisciRigheNumerate(*p, Modello730, "v");
        if (poi == Poi::LottoAnnullato || poi == Poi::NuovoRun) {
            const bool conferma = poi == Poi::NuovoRun;
            ASSERT_EQ(conferma ? isam::ConfermaLottoComune() : isam::AnnullaLottoComune(), 0);
            importazione::FineSostituzioni(conferma);
            if (conferma) {
                ASSERT_NO_FATAL_FAILURE(Metti());
                importazione::AzzeraSostituzioni();
            }
            isam::InizioLottoComune();
        }
        const char* tipo = poi == Poi::AltroTipo ? "u" : "v";
        auto secondo = Prospetto({poi == Poi::AltroDichiarante ? kCfDopo : kCf, tipo, 1, 0, 0});
        EXPECT_TRUE(SostituisciRigheNumerate(*secondo, Modello730, tipo));
        EXPECT_FALSE(SostituisciRigheNumerate(*secondo, Modello730, tipo));
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        auto righe = Senza(kRighe, "v", 0);
        auto prospetti = Senza(kProspetti, "v", 0);
        if (poi == Poi::AltroTipo) {
            righe.erase({kCf, "u", 2, 1, 0});
            prospetti.erase({kCf, "u", 1, -1000, -1000});
        }
        if (poi == Poi::AltroDichiarante) {
            righe.erase({kCfDopo, "v", 2, 1, 0});
            prospetti.erase({kCfDopo, "v", 1, -1000, -1000});
        }
        EXPECT_EQ(Stored(41), righe);
        EXPECT_EQ(Stored(36), prospetti);
    }
}

// After the run's first row of a kind removed the kind's rows, the first row of each module finds
// none left; the removal of a batch that was dropped (even once a row of another module had found
// none left in it) leaves them all, and then the module's first row replaces its own as ever.
// Either way the module's rows are numbered from 1.
TEST_F(OneriRigheProva, TheRowsOfAModuleAfterTheKindsRemovalOfTheRun) {
    enum class Prima { NelLotto, LottoConfermato, LottoAnnullato, RigaInLottoAnnullato };
    for (const Prima prima :
         {Prima::NelLotto, Prima::LottoConfermato, Prima::LottoAnnullato, Prima::RigaInLottoAnnullato}) {
        SCOPED_TRACE(static_cast<int>(prima));
        ASSERT_NO_FATAL_FAILURE(Metti());
        importazione::AzzeraSostituzioni();
        auto p = Prospetto({kCf, "v", 2, 0, 0});
        isam::InizioLottoComune();
        SostituisciRigheNumerate(*p, Modello730, "v");
        if (prima == Prima::RigaInLottoAnnullato) RigoOneri(*Prospetto({kCf, "v", 1, 0, 0}), Modello730, 41, -1, 1);
        if (prima != Prima::NelLotto) {
            const bool conferma = prima == Prima::LottoConfermato;
            ASSERT_EQ(conferma ? isam::ConfermaLottoComune() : isam::AnnullaLottoComune(), 0);
            importazione::FineSostituzioni(conferma);
            isam::InizioLottoComune();
        }
        RigoOneri(*p, Modello730, 41, -1, 1);
        RigoOneri(*p, Modello730, 41, -1, 1);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        const bool annullato = prima == Prima::LottoAnnullato || prima == Prima::RigaInLottoAnnullato;
        std::set<Chiave> attese = Senza(kRighe, "v", annullato ? 2 : 0);
        for (long long numero : {1, 2}) attese.emplace(kCf, "v", 2, numero, 0);
        EXPECT_EQ(Stored(41), attese);
    }
}

// A module's first row of a run replaces its stored rows, whichever rows came between: the next
// row of the same module, of another module and back, the same section and module of the next
// declarant, another section of the same module; in a new run over the rows the first one stored,
// the same module again, first of all as the last row of the run before.
TEST_F(OneriRigheProva, EachModulesFirstRowOfARunReplacesWhateverRowsCameBetween) {
    struct Riga {
        const char* cf;
        const char* sezione;
        long long modulo;
    };
    auto run = [&](std::initializer_list<Riga> righe) {
        importazione::AzzeraSostituzioni();
        isam::InizioLottoComune();
        for (const Riga& r : righe) RigoOneri(*Prospetto({r.cf, r.sezione, r.modulo, 0, 0}), Modello730, 41, -1, 1);
        ASSERT_EQ(isam::ConfermaLottoComune(), 0);
        importazione::FineSostituzioni(true);
    };
    ASSERT_NO_FATAL_FAILURE(Metti());
    ASSERT_NO_FATAL_FAILURE(run({{kCf, "v", 2}, {kCf, "v", 2}, {kCf, "v", 3}, {kCf, "v", 2}, {kCfDopo, "v", 2},
                                 {kCf, "u", 2}}));
    // a row left that should have gone would number the new ones after it
    const std::set<Chiave> dopoIlPrimo = {
        {kCf, "v", 1, 5, 0}, {kCf, "w", 2, 1, 0}, {kCf, "v", 2, 1, 0},     {kCf, "v", 2, 2, 0},
        {kCf, "v", 2, 3, 0}, {kCf, "v", 3, 1, 0}, {kCfDopo, "v", 2, 1, 0}, {kCf, "u", 2, 1, 0},
    };
    EXPECT_EQ(Stored(41), dopoIlPrimo);
    ASSERT_NO_FATAL_FAILURE(run({{kCf, "u", 2}, {kCf, "v", 2}}));
    const std::set<Chiave> dopoIlSecondo = {
        {kCf, "v", 1, 5, 0}, {kCf, "w", 2, 1, 0}, {kCf, "v", 2, 1, 0},
        {kCf, "v", 3, 1, 0}, {kCfDopo, "v", 2, 1, 0}, {kCf, "u", 2, 1, 0},
    };
    EXPECT_EQ(Stored(41), dopoIlSecondo);
    EXPECT_EQ(Stored(36), std::set<Chiave>(std::begin(kProspetti), std::end(kProspetti)));
}
