// The open-return context of the computation libraries, answering from the demo return: the
// demo dictionary "740.dic" and the demo declarants laid into a temporary data root.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "contesto_fixture.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_730.h"
#include "ret/dichiarazione.h"

namespace {

std::string Campo(const char* p, int off, int lun) { return std::string(p + off, static_cast<size_t>(lun)); }
std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

class ContestoDichiarazione : public RadiceProva {
protected:
    void SetUp() override {
        RadiceProva::SetUp();
        std::string err;
        ASSERT_EQ(suite::PosaDichiarantiDemo(radice_ / "dati", &err), 5) << err;
        dich_ = std::make_unique<Dichiarazione>();
        dich_->NomeFile("740.dic");
        ASSERT_TRUE(dich_->Apri()) << dich_->UltimoErrore();
    }
    void TearDown() override {
        dich_.reset();
        RadiceProva::TearDown();
    }
    void ApriRossi() {
        long codice = 0;
        ASSERT_TRUE(dich_->ApriDichiarante("RSSMRA80A01H501U", codice));
    }
    std::unique_ptr<Dichiarazione> dich_;
};

TEST_F(ContestoDichiarazione, SenzaDichiaranteLaStrutturaEVuota) {
    char* p = nullptr;
    EXPECT_EQ(WGetStructDichiarazione(&p), -1);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p + strdich::CodiceModello, "740");
    EXPECT_EQ(Campo(p, strdich::CodiceFiscale, 16), std::string(16, ' '));
    char nome[100] = "x";
    EXPECT_EQ(WGetQuadroAttivo(nome), 0);
    EXPECT_STREQ(nome, "");
    EXPECT_EQ(WIsCompilato("740_RP"), 0);
    EXPECT_EQ(WAggiornaFlag("740_RP", 1), -1);
    EXPECT_EQ(WStartEnumQuadri("740QOV", nullptr, 0), -1);

    dich_.reset();  // no return at all
    EXPECT_EQ(WGetStructDichiarazione(&p), -1);
    EXPECT_STREQ(p + strdich::CodiceModello, "");
    EXPECT_EQ(WApriDichiarante("RSSMRA80A01H501U", 0), 0);
}

TEST_F(ContestoDichiarazione, LaStrutturaDellaDichiarazioneAlleSuePosizioni) {
    ApriRossi();
    char* p = nullptr;
    ASSERT_EQ(WGetStructDichiarazione(&p), 0);
    EXPECT_STREQ(p + strdich::CodiceModello, "740");
    EXPECT_STREQ(p + strdich::ChiaveProcedura, "740QOV");
    EXPECT_EQ(ldlong(p + strdich::InteroChiave), 0);  // what RN keys hold at 17-18
    EXPECT_EQ(Campo(p, 312, 16), "RSSMRA80A01H501U");
    EXPECT_EQ(Campo(p, strdich::Cognome, 40), Pad("ROSSI", 40));
    EXPECT_EQ(Campo(p, strdich::Nome, 25), Pad("MARIO", 25));
    const char* b = p + strdich::BloccoDichiarante;
    EXPECT_EQ(b[0], 'A');
    EXPECT_EQ(ldint(b + 1), 7);
    EXPECT_EQ(Campo(b, 3, 16), "RSSMRA80A01H501U");
    EXPECT_EQ(Campo(b, 19, 40), Pad("ROSSI", 40));
    EXPECT_EQ(Campo(b, 59, 25), Pad("MARIO", 25));
    EXPECT_EQ(Campo(p, 1599, 16), std::string(16, ' '));
    EXPECT_EQ(p[1615], ' ');
    EXPECT_EQ(ldlong(p + 16864), 2022);
    // The demo office record leaves the credit option blank (default 'X') and sets the
    // instalments' surcharge percentage to 0.40.
    EXPECT_EQ(p[16812], 'X');
    EXPECT_EQ(ldlong(p + strdich::FlagStudio), 1);
    char t[32];
    ASSERT_EQ(cfload(t, p, strdich::PercentualeMaggiorazione, 7, 5, 13, 2), 0);
    EXPECT_STREQ(t, "0.40");
    EXPECT_EQ(WGetStructDichiarazione(), p);
}

// The office options are read from the office record at every fill: a value changed in it since
// shows at the next one, and a record loaded again (the office saved elsewhere) is the one read.
TEST_F(ContestoDichiarazione, LeOpzioniDelloStudioSeguonoIlRecordDelloStudio) {
    ApriRossi();
    auto studio = dich_->RecordStudio(0);
    ASSERT_TRUE(studio);
    char* p = WGetStructDichiarazione();
    ASSERT_EQ(p[strdich::FlagUsoCrediti], 'X');
    for (auto [valore, atteso] : {std::pair{"N", ' '}, {"S", 'X'}, {"", 'X'}, {"x", ' '}, {"X", 'X'}}) {
        SCOPED_TRACE(valore);
        studio->Field("REDCOMPCREDACC").SetValue(valore);
        EXPECT_EQ(WGetStructDichiarazione()[strdich::FlagUsoCrediti], atteso);
    }
    studio->Field("REDPERCMAGG740").SetValue("1.25");
    studio->Field("REDCOMPCREDACC").SetValue("N");
    char t[32];
    ASSERT_EQ(cfload(t, WGetStructDichiarazione(), strdich::PercentualeMaggiorazione, 7, 5, 13, 2), 0);
    EXPECT_STREQ(t, "1.25");
    // Loaded again from the archive: a new record, with the stored values.
    ASSERT_EQ(WAggiornaStudio(), 0);
    ASSERT_NE(dich_->RecordStudio(0), studio);
    studio.reset();
    p = WGetStructDichiarazione();
    EXPECT_EQ(p[strdich::FlagUsoCrediti], 'X');
    ASSERT_EQ(cfload(t, p, strdich::PercentualeMaggiorazione, 7, 5, 13, 2), 0);
    EXPECT_STREQ(t, "0.40");
}

// A library keeps the pointer; opening another declarant shows through it.
TEST_F(ContestoDichiarazione, IlPuntatoreRestaValidoEMostraLUltimoDichiarante) {
    ApriRossi();
    char* p = WGetStructDichiarazione();
    // The tax code as the libraries pass it: 16 characters inside a record, no NUL after them.
    std::string rec = "ABNCLRA82C45F205Z" + std::string(40, 'Q');
    EXPECT_EQ(WApriDichiarante(rec.data() + 1, 0), 1);
    EXPECT_EQ(Campo(p, 312, 16), "BNCLRA82C45F205Z");
    EXPECT_EQ(ldint(p + strdich::BloccoDichiarante + strdich::BloccoCodiceAzienda), 8);
    EXPECT_EQ(dich_->Dichiarante().CodiceAzienda(), 8);
    EXPECT_EQ(WApriDichiarante("ZZZZZZ00A00Z000Z", 0), 0);
    EXPECT_EQ(Campo(p, 312, 16), std::string(16, ' '));
    EXPECT_EQ(WApriDichiarante("VRDGPP75M10L219I   ", 0), 1);
    EXPECT_EQ(Campo(p, 312, 16), "VRDGPP75M10L219I");
    EXPECT_EQ(WChiudiDichiarante(), 0);
    EXPECT_FALSE(dich_->DichiaranteAperto());
    // No declarant stays named: the frame that reads it sees none open.
    EXPECT_EQ(dich_->Dichiarante().CodiceFiscale(), "");
    EXPECT_EQ(dich_->Dichiarante().CodiceAzienda(), 0);
    EXPECT_EQ(Campo(p, 312, 16), std::string(16, ' '));
    EXPECT_EQ(WApriDichiarante("", 0), 0);
    EXPECT_EQ(WApriDichiarante(nullptr, 0), 0);
}

TEST_F(ContestoDichiarazione, LaStrutturaDellaProceduraPortaIlRecordDelDichiarante) {
    ApriRossi();
    char chiave[21] = "";
    char* lp = nullptr;
    char* dati = nullptr;
    ASSERT_EQ(WGetStructProcedura(chiave, &lp, &dati), 0);
    EXPECT_STREQ(chiave, "740QOV");
    EXPECT_STREQ(lp + strproc::Chiave, "740QOV");
    EXPECT_EQ(dati, lp + 16748);
    EXPECT_EQ(ldlong(lp + strproc::PresenzaRecord), 1);
    EXPECT_EQ(dati[0], 'A');
    EXPECT_EQ(Campo(dati, 1, 16), "RSSMRA80A01H501U");
    EXPECT_EQ(ldint(dati + strproc::G_CodiceAzienda), 7);
    EXPECT_EQ(Campo(dati, strproc::G_Cognome, 5), "ROSSI");
    // The general record as the return holds it, byte for byte.
    const std::string& g = dich_->RecordGenerale()->buffer();
    EXPECT_EQ(Campo(dati, 0, static_cast<int>(g.size())), g);

    // Each procedure has its structure; an unknown one is blank and answers -1.
    char cc[21] = "740CC";
    char* lpcc = nullptr;
    EXPECT_EQ(WGetStructProcedura(cc, &lpcc), 0);
    EXPECT_NE(lpcc, lp);
    EXPECT_STREQ(lp + strproc::Chiave, "740QOV");
    char d730[21] = "730_DICH";
    char* lp730 = nullptr;
    EXPECT_EQ(WGetStructProcedura(d730, &lp730), -1);
    EXPECT_EQ(ldlong(lp730 + strproc::Dich730SecondoDichiarante), 0);
    EXPECT_EQ(ldlong(lp730 + strproc::PresenzaRecord), 0);
    EXPECT_EQ(lp730[strproc::RecordDichiarante + 1], ' ');

    // The active quadro's procedure is the current one when none is selected.
    dich_->QuadroAttivo("740_RP");
    char vuota[21] = "";
    ASSERT_EQ(WGetStructProcedura(vuota, &lp), 0);
    EXPECT_STREQ(vuota, "740QOV");
}

// A library may write anywhere through the pointers it keeps: every fill gives back the same
// bytes as the first one, whatever was written over them meanwhile (a byte here and there, a
// whole structure, its first and last bytes), with or without a declarant.
TEST_F(ContestoDichiarazione, OgniRiempimentoRifaTuttaLaStruttura) {
    struct Caso {
        const char* nome;
        bool dichiarante;
        std::vector<std::pair<int, int>> scritture;  // offset, length written over with 'Z'
        std::vector<std::pair<int, int>> soloProcedura = {};  // past the end of the return's
    };
    const std::vector<Caso> casi = {
        {"byte sparsi", true, {{0, 1}, {63, 2}, {130, 1}, {5000, 1}, {16800, 3}, {17000, 1}}},
        {"tutta", true, {{0, strdich::Lunghezza}}},
        {"estremi", true, {{0, 1}, {strdich::Lunghezza - 1, 1}}},
        // The first and last byte of every stretch between the parts of either structure.
        {"margini delle parti", true, {{393, 1}, {1023, 1}, {1108, 1}, {1598, 1}, {1616, 1}, {16811, 1},
                                       {16879, 1}, {618, 1}, {16743, 1}, {16760, 1}, {17407, 1}},
         {{18795, 1}, {18796, 1}, {19400, 20}}},
        {"meno di un vettore", true, {{400, 31}, {1110, 33}, {16880, 17}}},
        {"senza dichiarante", false, {{0, strdich::Lunghezza}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.dichiarante) ApriRossi();
        else WChiudiDichiarante();
        char* d = WGetStructDichiarazione();
        char chiave[21] = "740QOV";
        char* p = nullptr;
        WGetStructProcedura(chiave, &p);
        const std::string dich(d, strdich::Lunghezza), proc(p, strproc::Lunghezza);
        for (auto [off, lun] : c.scritture) {
            std::memset(d + off, 'Z', static_cast<size_t>(lun));
            // The procedure's structure is longer: the same writes, and its last bytes too.
            std::memset(p + off, 'Z', static_cast<size_t>(lun));
            std::memset(p + strproc::Lunghezza - lun, 'Z', static_cast<size_t>(lun));
        }
        for (auto [off, lun] : c.soloProcedura) std::memset(p + off, 'Z', static_cast<size_t>(lun));
        EXPECT_EQ(std::string(WGetStructDichiarazione(), strdich::Lunghezza), dich);
        char* q = nullptr;
        WGetStructProcedura(chiave, &q);
        EXPECT_EQ(q, p);
        EXPECT_EQ(std::string(q, strproc::Lunghezza), proc);
    }
}

// Once the declarant is closed nothing of him is left in either structure: each holds, byte for
// byte, what a structure without a declarant holds (zeros, the blank texts, a blank record).
TEST_F(ContestoDichiarazione, ChiusoIlDichiaranteLeStruttureNonNeSerbanoNulla) {
    contesto::ImpostaDati730({.secondoDichiarante = 2, .codiceFiscale2 = "BNCLRA82C45F205Z", .codiceConiuge = "VRDGPP75M10L219I"});
    ApriRossi();
    char qov[21] = "740QOV", dich730[21] = "730_DICH", con730[21] = "730_CON";
    char *p = nullptr, *p730 = nullptr, *pcon = nullptr;
    char* d = WGetStructDichiarazione();
    ASSERT_EQ(WGetStructProcedura(qov, &p), 0);
    WGetStructProcedura(dich730, &p730);
    WGetStructProcedura(con730, &pcon);
    ASSERT_EQ(ldlong(p730 + strproc::Dich730SecondoDichiarante), 2);
    ASSERT_EQ(Campo(pcon, strproc::Con730CodiceFiscale, 16), "VRDGPP75M10L219I");
    ASSERT_EQ(WChiudiDichiarante(), 0);
    contesto::AzzeraDati730();

    for (auto [chiave, s] : {std::pair{qov, p}, std::pair{dich730, p730}, std::pair{con730, pcon}}) {
        char* q = nullptr;
        EXPECT_EQ(WGetStructProcedura(chiave, &q), -1);
        ASSERT_EQ(q, s);
        std::string atteso(strproc::Lunghezza, '\0');
        atteso.replace(strproc::Chiave, std::strlen(chiave), chiave);
        atteso.replace(strproc::Dich730CodiceFiscale2, 16, std::string(16, ' '));
        atteso.replace(strproc::Con730CodiceFiscale, 16, std::string(16, ' '));
        atteso.replace(strproc::RecordDichiarante, strproc::LunghezzaRecordDichiarante,
                       std::string(strproc::LunghezzaRecordDichiarante, ' '));
        EXPECT_EQ(std::string(q, strproc::Lunghezza), atteso) << chiave;
    }

    ASSERT_EQ(WGetStructDichiarazione(), d);
    std::string atteso(strdich::Lunghezza, '\0');
    atteso.replace(strdich::CodiceModello, 3, "740");
    atteso.replace(strdich::ChiaveProcedura, 6, "740QOV");
    for (auto [off, lun] : {std::pair{strdich::CodiceFiscale, 16}, {strdich::Cognome, 40}, {strdich::Nome, 25},
                            {strdich::BloccoDichiarante, strdich::LunghezzaBloccoDichiarante},
                            {strdich::CodiceFiscaleAlternativo, 17}})
        atteso.replace(static_cast<size_t>(off), static_cast<size_t>(lun), std::string(static_cast<size_t>(lun), ' '));
    // The office's options and the tax year hold with or without a declarant (tested above).
    atteso.replace(strdich::FlagUsoCrediti, 1, Campo(d, strdich::FlagUsoCrediti, 1));
    atteso.replace(strdich::AnnoImposta, 15, Campo(d, strdich::AnnoImposta, 15));
    EXPECT_EQ(std::string(d, strdich::Lunghezza), atteso);
}

TEST_F(ContestoDichiarazione, QuadroAttivoEDescrittoreDelQuadro) {
    ApriRossi();
    dich_->QuadroAttivo("740_RP");
    char nome[100];
    EXPECT_EQ(WGetQuadroAttivo(nome), 1);
    EXPECT_STREQ(nome, "740_RP");
    char q[strquadro::Lunghezza];
    ASSERT_EQ(WGetQuadro(nome, q), 1);
    EXPECT_STREQ(q + strquadro::Chiave, "740_RP");
    EXPECT_STREQ(q + strquadro::ChiaveProcedura, "740QOV");
    EXPECT_STREQ(q + strquadro::Descrittore, dich_->Quadro("740_RP")->NomeDescrittore().c_str());
    EXPECT_EQ(ldlong(q + strquadro::StatoQuadro), 0);
    std::string prima(strquadro::Lunghezza, 'Z');
    EXPECT_EQ(WGetQuadro("740_NESSUNO", prima.data()), 0);
    EXPECT_EQ(prima, std::string(strquadro::Lunghezza, 'Z'));
    EXPECT_EQ(WGetQuadro(nullptr, prima.data()), 0);
}

TEST_F(ContestoDichiarazione, StatiDeiQuadri) {
    ApriRossi();
    int notifiche = 0;
    dich_->AggiornamentoStatoQuadri.Collega([&] { ++notifiche; });
    StatoQuadro& s = dich_->Quadro("740_RP")->Stato();

    EXPECT_EQ(WAggiornaFlag("740_RP", 1), 0);
    EXPECT_TRUE(s.Compilato());
    EXPECT_EQ(WIsCompilato("740_RP"), 1);
    EXPECT_EQ(notifiche, 1);
    EXPECT_EQ(WAggiornaFlag("740_RP", 0), 0);
    EXPECT_EQ(WIsCompilato("740_RP"), 0);
    EXPECT_EQ(WAggiornaFlag("740_NESSUNO", 1), -1);
    EXPECT_EQ(notifiche, 2);

    s.Confermato(true);
    s.Definitivo(true);
    EXPECT_EQ(WIsDefinitivo("740_RP"), 1);
    EXPECT_EQ(WDisattivaQuadro("740_RP"), 0);
    EXPECT_FALSE(s.Confermato());
    EXPECT_EQ(WIsDefinitivo("740_RP"), 0);
    EXPECT_EQ(WDisattivaQuadro("740_NESSUNO"), -1);

    EXPECT_EQ(WMemorizzaStatoQuadri("740QOV"), 0);
    EXPECT_EQ(WMemorizzaStatoQuadri("999XX"), -1);
    EXPECT_EQ(WAggiornaStudio(), 0);
    EXPECT_EQ(WAggiornaDichiarante(), 0);
}

struct Raccolta {
    std::vector<std::string> chiavi;
    std::vector<int32_t> stati;
    int fermaDopo = 0;
};

int Raccogli(char* record, intptr_t dato) {
    auto* r = reinterpret_cast<Raccolta*>(dato);
    r->chiavi.emplace_back(record + strquadro::Chiave);
    r->stati.push_back(static_cast<int32_t>(ldlong(record + strquadro::StatoQuadro)));
    return r->fermaDopo && static_cast<int>(r->chiavi.size()) >= r->fermaDopo;
}

// The adaptation's pattern: every quadro whose state word is 0 gets WAggiornaFlag(record, 0).
int Azzera(char* record, intptr_t) {
    if (ldlong(record + strquadro::StatoQuadro) == 0) WAggiornaFlag(record, 0);
    return 0;
}

TEST_F(ContestoDichiarazione, EnumerazioneDeiQuadriDiUnaProcedura) {
    ApriRossi();
    ASSERT_EQ(WAggiornaFlag("740_RP", 1), 0);
    const auto& quadri = dich_->Procedure("740QOV")->Quadri();
    Raccolta r;
    EXPECT_EQ(WStartEnumQuadri("740QOV", Raccogli, reinterpret_cast<intptr_t>(&r)),
              static_cast<int>(quadri.size()));
    ASSERT_EQ(r.chiavi.size(), quadri.size());
    for (size_t i = 0; i < quadri.size(); ++i) {
        EXPECT_EQ(r.chiavi[i], quadri[i]->Chiave());
        // RP was marked; the frontispiece is the declarant's own anagraphic record.
        const bool compilato = quadri[i]->Chiave() == "740_RP" || quadri[i]->Chiave() == "740_FD";
        int32_t atteso = compilato ? strquadro::BitCompilato | strquadro::BitCompilatoOriginale : 0;
        if (!quadri[i]->Stato().Abilitato()) atteso |= strquadro::BitNonAbilitato;
        EXPECT_EQ(r.stati[i], atteso) << r.chiavi[i];
    }
    Raccolta tre;
    tre.fermaDopo = 3;
    EXPECT_EQ(WStartEnumQuadri("740QOV", Raccogli, reinterpret_cast<intptr_t>(&tre)), 3);
    EXPECT_EQ(WStartEnumQuadri("999XX", Raccogli, 0), -1);
    EXPECT_GT(WStartEnumQuadri("740QOV", Azzera, 0), 0);
    EXPECT_EQ(WIsCompilato("740_RP"), 1);  // its state word was not 0
}

}  // namespace
