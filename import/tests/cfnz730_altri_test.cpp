// The 730 post-import, further cases: the spouse's frontispiece, the withholding agent, quadro A,
// the first-child and spouse rows of the dependants, a building the engine already holds, quadro
// C with one total only, and the land-and-buildings wrappers through their interface.
#include <gtest/gtest.h>

#include <algorithm>

#include "import/terreni_fabbricati_import.h"
#include "import/tests/cfnz730_fixture.h"

namespace {

constexpr const char* kCf = "RSSMRA80A01H501U";
constexpr const char* kConiuge = "BNCNNA82B42H501Z";

bool Chiamato(const std::string& voce) {
    const auto& c = kelrd3fab::Chiamate();
    return std::find(c.begin(), c.end(), voce) != c.end();
}

// Records what the wrappers hand over.
class TerreniFabbricatiProva : public importazione::RoutineTerreniFabbricati {
public:
    std::vector<std::pair<std::string, int>> chiamate;
    void sbImportaTerreniRA(Variante&, int& indice, Record&) override { chiamate.emplace_back("terreni", indice); }
    void sbImportaFabbricatiRB(Variante&, int& indice, Record&) override { chiamate.emplace_back("fabbricati", indice); }
    void sbImportaContrattiRB(int& indice, Record&) override { chiamate.emplace_back("contratti", indice); }
};

}  // namespace

class Cfnz730Altri : public Cfnz730Prova {
protected:
    std::shared_ptr<Record> Dichiarante() {
        return Letto(1, 0, [](Record& r) {
            r.Field("D3TIPOREC").SetValue("A");
            r.Field("D3COFI").SetValue(kCf);
        });
    }
    void SalvaDichiarante(const char* dipnosos = "") {
        auto fd = Nuovo(1);
        fd->Field("D3TIPOREC").SetValue("A");
        fd->Field("D3COFI").SetValue(kCf);
        fd->Field("D3DIPNOSOS").SetValue(dipnosos);
        fd->Field("D3FLAGSOSTIMP").SetValue(" ");
        Salva(*fd);
    }
    std::shared_ptr<Record> Coniuge() {
        auto fc = Nuovo(2);
        fc->Field("C3TIPOREC").SetValue("C");
        fc->Field("C3COFIDIC").SetValue(kCf);
        fc->Field("C3COFI").SetValue(kConiuge);
        fc->Field("C3COGNO").SetValue("BIANCHI");
        fc->Field("C3PRDF07").SetValue("RM");
        return fc;
    }
};

TEST_F(Cfnz730Altri, IlConiugeERegistratoESegnaIlDichiarante) {
    // Without the declarant's record the spouse is still completed and registered.
    auto fc = Coniuge();
    classe->QuadroFC_BB730(*fc);
    EXPECT_EQ(fc->Field("C3CASDOM").Testo(), "X");
    EXPECT_EQ(fc->Field("C3CODREG").Testo(), "05");
    EXPECT_FALSE(Dichiarante());
    ASSERT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);

    SalvaDichiarante();
    classe->QuadroFC_BB730(*Coniuge());
    auto fd = Dichiarante();
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->Field("D3COFICO").Testo(), kConiuge);
    EXPECT_EQ(fd->Field("D3DICONG").Testo(), "X");
    EXPECT_EQ(fd->Field("D3SECK").Testo(), "S");
    // The spouse was found by tax code the second time: no new notice.
    EXPECT_EQ(suite::Servizi730().sincronizzazioniUnica.size(), 1u);
}

TEST_F(Cfnz730Altri, IlSostitutoSoloSeIlDichiaranteNonNeESenza) {
    struct Caso {
        const char* dipnosos;
        const char* flag;
        const char* codice;
    };
    const Caso casi[] = {{"", "X", "00000012345"}, {"X", "", ""}};
    for (const auto& c : casi) {
        SalvaDichiarante(c.dipnosos);
        auto sos = Nuovo(23);
        sos->Field("SOSCODICE").SetValue("00000012345");
        sos->Field("SOSTCOFI").SetValue("01234567890");
        classe->Quadro_Sostituto(*sos);
        auto fd = Dichiarante();
        ASSERT_TRUE(fd);
        EXPECT_EQ(fd->Field("D3FLAGSOSTIMP").Testo(), c.flag) << c.dipnosos;
        EXPECT_EQ(fd->Field("D3CODSOST").Testo(), c.codice) << c.dipnosos;
    }
}

TEST_F(Cfnz730Altri, QuadroACopieDeiValoriImportati) {
    auto qa = Nuovo(9);
    qa->Field("REDAREAGRC").SetValue(50.0);
    qa->Field("REDAPQDIRP").SetValue(30.0);
    qa->Field("REDAPQAGR").SetValue(7.0);
    qa->Field("REDAGGPOSS").SetValue(365);
    qa->Field("REDACONTINUA").SetValue("X");
    classe->ElaboraQuadroA(*qa);
    // No dominical income: the share is cleared after it reached the agrarian one.
    EXPECT_EQ(qa->Field("REDAPQAGR").Numero(), 30);
    EXPECT_TRUE(qa->Field("REDAPQDIRP").IsEmpty());
    EXPECT_TRUE(qa->Field("REDAPQDIRPCOPIA").IsEmpty());
    EXPECT_TRUE(qa->Field("REDAREDOMR").IsEmpty());
    EXPECT_EQ(qa->Field("REDAREAGRR").Numero(), 50);
    EXPECT_EQ(qa->Field("REDAGGINTER").Intero(), 365);
    EXPECT_EQ(qa->Field("REDACONTCOPIA").Testo(), "X");

    auto senzaAgrario = Nuovo(9);
    senzaAgrario->Field("REDAREDOMC").SetValue(10.0);
    senzaAgrario->Field("REDAPQDIRP").SetValue(30.0);
    senzaAgrario->Field("REDAPQAGR").SetValue(7.0);
    classe->ElaboraQuadroA(*senzaAgrario);
    EXPECT_EQ(senzaAgrario->Field("REDAPQAGR").Numero(), 7);
    EXPECT_EQ(senzaAgrario->Field("REDAPQDIRPCOPIA").Numero(), 30);
}

TEST_F(Cfnz730Altri, PrimoFiglioPrecompilatoEConiugeNormale) {
    auto fa = Nuovo(13);
    fa->Field("FAMCOFI").SetValue(kCf);
    fa->Field("FAMREPA3").SetValue("X");
    fa->Field("FAMREPA3FF").SetValue("F");
    fa->Field("FAMFLAG_C3").SetValue("C");
    fa->Field("FAMECADETRFAM3").SetValue(400.0);
    classe->QuadroFA_PD_PrimoFiglioPrecomp(*fa);
    EXPECT_EQ(fa->Field("FAMREPA3").Testo(), "P");
    EXPECT_EQ(fa->Field("FAMTDET3").Testo(), "D");
    EXPECT_EQ(fa->Field("FAMECADETRCON3").Numero(), 400);
    EXPECT_TRUE(fa->Field("FAMECADETRFAM3").IsEmpty());
    EXPECT_EQ(fa->Field("FAMTPER3").Numero(), 100);

    // Spouse with neither amount: the link is recorded with the old code, then the row empties.
    SalvaDichiarante();
    fa->Field("FAMREPA1").SetValue("C");
    fa->Field("FAMCOFI1").SetValue(kConiuge);
    classe->flagConiugeACaricoFANormale(*fa);
    EXPECT_TRUE(fa->Field("FAMREPA1").IsEmpty());
    EXPECT_TRUE(fa->Field("FAMCOFI1").IsEmpty());
    EXPECT_EQ(Dichiarante()->Field("D3COFICO").Testo(), kConiuge);

    // The declarant listed as his own spouse row: "D", and the register is not touched.
    fa->Field("FAMCOFI1").SetValue(kCf);
    classe->flagConiugeACaricoFA(*fa);
    EXPECT_EQ(fa->Field("FAMREPA1").Testo(), "D");
    EXPECT_EQ(Dichiarante()->Field("D3COFICO").Testo(), kConiuge);
}

TEST_F(Cfnz730Altri, UnFabbricatoGiaInCachePerdeIContrattiENonERicreato) {
    auto qb = Nuovo(11);
    qb->Field("QQTR").SetValue("C");
    qb->Field("QQCOFI").SetValue(kCf);
    qb->Field("QQNUQUA").SetValue(2);
    qb->Field("REDBCANONE").SetValue("4");
    qb->Field("REDBREDEFF").SetValue(650.0);
    classe->ElaboraQuadroB(*qb);
    EXPECT_TRUE(Chiamato("fnSetFabBuffers730W32 2 67 0"));
    kelrd3fab::Chiamate().clear();
    auto ancora = Nuovo(11);
    ancora->setBuffer(qb->buffer());
    ancora->Field("REDBCANONE").SetValue("3");
    ancora->Field("REDBREDEFF").SetValue(500.0);
    classe->ElaboraQuadroB(*ancora);
    EXPECT_TRUE(Chiamato("fnCacheMulDataOp730W32 DELETEALL 2"));
    EXPECT_TRUE(Chiamato("fnDopoCaseFab730W32 0"));
    EXPECT_FALSE(Chiamato("fnSetFabBuffers730W32 2 67 0"));
    auto fab = Nuovo(4);
    fab->setBuffer(ancora->buffer());
    EXPECT_EQ(fab->Field("REDBREFLU").Numero(), 500);
    EXPECT_EQ(kelrd3fab::Chiamate().back(), "sbFreeFabRTOOLS730W32");

    // A new building beside a cached one: the loop delivers the cached one.
    kelrd3fab::Chiamate().clear();
    auto nuovo = Nuovo(11);
    nuovo->Field("QQTR").SetValue("C");
    nuovo->Field("QQCOFI").SetValue(kCf);
    nuovo->Field("QQNUQUA").SetValue(3);
    classe->ElaboraQuadroB(*nuovo);
    EXPECT_TRUE(Chiamato("fnLoopOnFabsFromCache730W32"));
    EXPECT_TRUE(Chiamato("fnGetFabFromCache730W32 2"));
}

TEST_F(Cfnz730Altri, QuadroCConLaSolaPensioneSiFermaAlPrimoRecord) {
    for (int n = 1; n <= 2; ++n) {
        auto c = NuovoModuloC(kCf, n, n == 1 ? "2" : "1");
        c->Field("REDCMELAV").SetValue(9.0);
        Salva(*c);
    }
    auto pre = Nuovo(7);
    pre->Field("QQTR").SetValue("C");
    pre->Field("QQCOFI").SetValue(kCf);
    pre->Field("REDCTOTPENSMAN").SetValue(700.0);
    classe->QuadroCPrecompilatoMAN(*pre);
    auto leggi = [&](int n) { return ModuloC(kCf, n); };
    // The empty employment total lands on the first record and the walk stops there.
    EXPECT_TRUE(leggi(1)->Field("REDCMELAV").IsEmpty());
    EXPECT_TRUE(leggi(2)->Field("REDCPENSIONE").IsEmpty());
    EXPECT_EQ(leggi(2)->Field("REDCMELAV").Numero(), 9);

    // The flags record of section 3 is made once.
    classe->QuadroCPrecompilatoMUL2(*pre);
    auto flag = Letto(6, 0, [](Record& x) {
        x.Field("QQTR").SetValue("C");
        x.Field("QQCOFI").SetValue(kCf);
        x.Field("REDCTRSEZ").SetValue("3");
        x.Field("QUNUQUA").SetValue(1);
    });
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Field("REDCCALCMAN").Testo(), "S");
    flag->Field("REDCCALCMAN").SetValue("N");
    Salva(*flag);
    classe->QuadroCPrecompilatoMUL2(*pre);
    EXPECT_EQ(Letto(6, 0, [](Record& x) {
                  x.Field("QQTR").SetValue("C");
                  x.Field("QQCOFI").SetValue(kCf);
                  x.Field("REDCTRSEZ").SetValue("3");
                  x.Field("QUNUQUA").SetValue(1);
              })->Field("REDCCALCMAN").Testo(),
              "N");
}

TEST_F(Cfnz730Altri, TerreniEFabbricatiPassanoPerLeLoroRoutine) {
    struct Caso {
        const char* nome;
        int indice;
    };
    const Caso casi[] = {{"QuadroRA730", 5}, {"QuadroRB730", 0}, {"ContrattiRB730", 0}, {"QuadroRAQOV", 6},
                         {"QuadroRBUSC", 3}, {"QuadroRBENC", 4}, {"QuadroRBUSP", 2}, {"Altro", 0}};
    for (const auto& c : casi) EXPECT_EQ(importazione::fnIndiceModelloTerFab(c.nome), c.indice) << c.nome;

    // Not installed: the call fails in the open (and the call by name goes on).
    auto r = Nuovo(9);
    EXPECT_THROW(classe->QuadroRA730(*r), Errore);
    auto doppio = std::make_shared<TerreniFabbricatiProva>();
    importazione::InstallaRoutineTerreniFabbricati(doppio);
    classe->QuadroRA730(*r);
    classe->QuadroRB730(*r);
    classe->ContrattiRB730(*r);
    importazione::InstallaRoutineTerreniFabbricati(nullptr);
    using P = std::pair<std::string, int>;
    EXPECT_EQ(doppio->chiamate, (std::vector<P>{{"terreni", 5}, {"fabbricati", 0}, {"contratti", 0}}));
}

TEST_F(Cfnz730Altri, ValoriOstiliFinisconoIlMetodoSenzaDanni) {
    // An impossible birth date ends the frontispiece member at the register: nothing is written
    // there and the record keeps what it had.
    auto fd = Nuovo(1);
    fd->Field("D3TIPOREC").SetValue("A");
    fd->Field("D3COFI").SetValue(kCf);
    fd->Field("D3COGNO").SetValue("ROSSI");
    fd->Field("D3DATNA").SetValue("99999999");
    fd->Field("D3CORERA").SetValue(std::string(25, ' '));
    Variante v(std::make_shared<OggettoRecord>(fd));
    EXPECT_NO_THROW(fnChiamaPerNome(classe, "QuadroFD_BB730", Oggetto::TipoChiamata::Metodo, v));
    EXPECT_FALSE(Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kCf); }));
    EXPECT_TRUE(fd->Field("D3CASDOM").IsEmpty());

    // A municipality of 25 blanks asks the look-up nothing.
    fd->Field("D3DATNA").SetValue("");
    classe->QuadroFD_BB730(*fd);
    EXPECT_EQ(fd->Field("D3CODRA").Testo(), "");
    for (const auto& [nome, provincia] : suite::Servizi730().ricercheComuni) EXPECT_NE(nome, std::string(25, ' '));

    // Codes that are no numbers: quadro D and the region codes leave the record as it was.
    auto qd = Nuovo(8);
    qd->Field("D2TIPRED_D1").SetValue("A7");
    qd->Field("D2REDDITI_D1").SetValue(10.0);
    const std::string prima = qd->buffer();
    classe->QuadroD730_D1D2(*qd);
    EXPECT_EQ(qd->buffer(), prima);
    auto qf = Nuovo(24);
    qf->Field("QF4CODREG").SetValue("?");
    classe->QuadroFSez4_730(*qf);
    EXPECT_EQ(qf->Field("QF4CODREG").Testo(), "?");
    // A lease row of a module that is no number belongs to no building but still ends cleared.
    auto con = Nuovo(12);
    con->Field("REDBMULTR").SetValue("A");
    con->Field("REDBMULCOFI").SetValue(kCf);
    EXPECT_NO_THROW(classe->ElaboraQuadroBContratto(*con));
    EXPECT_TRUE(con->Field("REDBMULCOFI").IsEmpty());
}

TEST_F(Cfnz730Altri, LeScrittureDeiMetodiStannoNelLottoDellaDichiarazione) {
    SalvaDichiarante();
    ASSERT_EQ(isam::InizioLottoComune(), 0);
    auto fc = Coniuge();
    classe->QuadroFC_BB730(*fc);
    auto pre = Nuovo(22);
    classe->QuadroPRE(*pre);
    // A declaration that fails is dropped whole: register and frontispiece as they were.
    ASSERT_EQ(isam::AnnullaLottoComune(), 0);
    EXPECT_FALSE(Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kConiuge); }));
    EXPECT_TRUE(Dichiarante()->Field("D3COFICO").IsEmpty());

    ASSERT_EQ(isam::InizioLottoComune(), 0);
    classe->QuadroFC_BB730(*Coniuge());
    ASSERT_EQ(isam::ConfermaLottoComune(), 0);
    EXPECT_TRUE(Letto(0, 1, [](Record& r) { r.Field("AUCODFI").SetValue(kConiuge); }));
    EXPECT_EQ(Dichiarante()->Field("D3COFICO").Testo(), kConiuge);
}
