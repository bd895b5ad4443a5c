// The ISA library's function keys, confirmation question, ISA code of an activity and colours.
#include "com/interfacce.h"
#include "com/risorse.h"
#include "isa/sheet/tests/ambiente_isa.h"
#include "isa/window/modimpostazioni.h"
#include "settings/kelutility.h"

namespace provaisa {
namespace {

// Stands in for the window that receives the keys. Execute logs the action names and perLink is
// set by the test; the other members are inert answers that the interface demands.
class FinestraProva : public IMainForm {
public:
    bool ByLink() override { return perLink; }
    void ByLink(bool v) override { perLink = v; }
    std::string Buffer() override { return ""; }
    void Buffer(const std::string&) override {}
    bool Execute(const std::string& sAction) override {
        azioni.push_back(sAction);
        return true;
    }
    void Show(std::int16_t&, Variante&) override {}
    std::string Caption() override { return ""; }
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return 0; }
    void Flags(std::int32_t) override {}
    bool perLink = true;
    std::vector<std::string> azioni;
};

using Impostazioni = AmbienteIsa;

TEST_F(Impostazioni, FunctionKeysOfAWindowOpenedByLink) {
    // The active application gives the branch of the settings, here "740\\Settings", that the
    // checks below read.
    SetKelActiveApplication("740");
    struct Caso {
        std::int16_t tasto, shift;
        bool perLink;
        const char* azione;  // nullptr: the key goes on untouched
    };
    // Key and shift decide together: 123 with shift 1 is "Save", with 0 it is nothing. The row
    // 123, 1, false differs from the first one in perLink alone and shows that a window not opened
    // by link is left alone.
    const Caso casi[] = {
        {123, 1, true, "Save"}, {123, 0, true, nullptr}, {113, 2, true, "Delete"}, {113, 0, false, nullptr},
        {123, 1, false, nullptr}, {65, 1, true, nullptr},
    };
    for (const auto& c : casi) {
        auto f = std::make_shared<FinestraProva>();
        f->perLink = c.perLink;
        std::int16_t k = c.tasto, s = c.shift;
        // The setting outlives a call, so a "DOSCROLL" left by the "Save" row would fail the check
        // of the next, untouched key.
        Utilita::Istanza().CancellaImpostazione("740\\Settings", "LastQuadroExitState");
        ModImpostazioni::sbTastiFunzioneModulo(k, s, *f);
        if (c.azione) {
            ASSERT_EQ(f->azioni.size(), 1u) << c.tasto;
            EXPECT_EQ(f->azioni[0], c.azione);
            // Key and shift are passed by reference and zeroed once handled, which tells the
            // caller that the key is used up.
            EXPECT_EQ(k, 0);
            EXPECT_EQ(s, 0);
            EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "DOSCROLL");
        } else {
            EXPECT_TRUE(f->azioni.empty()) << c.tasto;
            EXPECT_EQ(k, c.tasto);
            EXPECT_EQ(Utilita::Istanza().LeggiImpostazione("740\\Settings", "LastQuadroExitState"), "");
        }
    }
    // With the debug switch on, a window not opened by link takes the keys too.
    suite::AmbienteImposta("KELDEBUG", "1");
    auto f = std::make_shared<FinestraProva>();
    f->perLink = false;
    // The same key, shift and perLink as the fourth row of the table, which is ignored there; the
    // debug switch makes the difference.
    std::int16_t k = 113, s = 0;
    ModImpostazioni::sbTastiFunzioneModulo(k, s, *f);
    EXPECT_EQ(f->azioni.size(), 1u);
    // The variable and the active application belong to the process, so both are put back for the
    // tests that follow.
    suite::AmbienteCancella("KELDEBUG");
    SetKelActiveApplication(nullptr);
}

TEST_F(Impostazioni, TheQuestionWithAResourceText) {
    // With the second argument false nothing is asked: the answer is true at once and no message
    // is shown.
    EXPECT_TRUE(ModImpostazioni::fnChiediConferma(false, false, "Attenzione!!!", nullptr));
    EXPECT_TRUE(messaggi_->Mostrati().empty());
    // The reply has to be queued before the call, because the message double answers in place of a
    // user.
    messaggi_->Accoda(suite::vbYes);
    bool rifocalizzata = false;
    EXPECT_TRUE(ModImpostazioni::fnChiediConferma(false, true, "Attenzione!!!", nullptr, [&] { rifocalizzata = true; }));
    EXPECT_TRUE(rifocalizzata);
    ASSERT_EQ(messaggi_->Mostrati().size(), 1u);
    const auto& m = messaggi_->Mostrati()[0];
    // The first argument picks the text: false takes string 4101, true takes 4100, as the second
    // question below shows.
    EXPECT_EQ(m.testo, Risorse().Stringa(4101));
    EXPECT_FALSE(m.testo.empty());
    EXPECT_EQ(m.titolo, "Attenzione!!!");
    EXPECT_EQ(m.pulsanti, suite::Pulsanti::SiNo);
    EXPECT_EQ(m.icona, suite::Icona::Domanda);
    EXPECT_EQ(m.predefinito, 1);
    // A resource object of another library reads from the suite's and is set back.
    Risorse r;
    r.NomeLibreria("AltraLibreria.dll");
    // The error thrown by the callback does not leave the function, and the question is still
    // shown. No reply is queued this time, and the result is false.
    EXPECT_FALSE(ModImpostazioni::fnChiediConferma(true, true, "T", &r, [] { throw Errore(1, "fuoco"); }));
    EXPECT_EQ(messaggi_->Mostrati().back().testo, Risorse().Stringa(4100));
    EXPECT_EQ(r.NomeLibreria(), "AltraLibreria.dll");
}

TEST_F(Impostazioni, TheIsaCodeOfAnActivityForAQuadro) {
    struct Caso {
        const char* attivita;
        std::int16_t quadro;
        const char* atteso;
    };
    // "NC" and the empty string are different answers: 471110 is known but has no ISA code for
    // quadro 8, while 999999 is not found at all. One activity can also change code with the
    // quadro, as 749099 does with AG75U for 3 and AK10U for 4.
    const Caso casi[] = {
        {"691201", 1, "AK02U"}, {"691201", 2, "NC"},  {"749099", 3, "AG75U"}, {"749099", 4, "AK10U"},
        {"471110", 2, "AG01U"}, {"471110", 8, "NC"},  {"999999", 2, ""},      {"471110", 5, "AG01U"},
    };
    for (const auto& c : casi) EXPECT_EQ(ModImpostazioni::fnCodiceISADaAttivita(c.attivita, c.quadro, 2022), c.atteso) << c.attivita << " " << c.quadro;
    // The year counts as well: the same activity and quadro give "AG01U" for 2022.
    EXPECT_EQ(ModImpostazioni::fnCodiceISADaAttivita("471110", 2, 2021), "");
    // A code in the year's list fits every quadro.
    EXPECT_TRUE(ModImpostazioni::fnCodiceISAInElenco("CG14U", 2021));
    EXPECT_FALSE(ModImpostazioni::fnCodiceISAInElenco("CG14U", 2022));
    // The list is matched in whole steps of five characters. A plain substring search could take
    // the tail of "CG14U" and the first letter of a following code for a hit.
    EXPECT_FALSE(ModImpostazioni::fnCodiceISAInElenco("G14UC", 2021));  // not on the grid of five
    EXPECT_FALSE(ModImpostazioni::fnCodiceISAInElenco("", 2021));
    EXPECT_EQ(ModImpostazioni::fnNomeProgetto(), "KelRedISA23Lib");
}

TEST_F(Impostazioni, ThePaletteOfAModelFamilyAndTheSectorColours) {
    using ModImpostazioni::RGB;
    ModImpostazioni::sbImpostaColoriModello("740QOV");
    const long riga = ModImpostazioni::m_nIndicePalette;
    // "740QOV" and "740" belong to one family and must select the same palette row, 1.
    ModImpostazioni::sbImpostaColoriModello("740");
    EXPECT_EQ(ModImpostazioni::m_nIndicePalette, riga);
    EXPECT_EQ(riga, 1);
    EXPECT_EQ(ModImpostazioni::m_aColoreSfondo[1], RGB(210, 220, 250));
    EXPECT_EQ(ModImpostazioni::m_aColoreTestata[3], RGB(218, 142, 133));
    // These rows have no background of their own, so a 0 here is the expected value.
    for (size_t r : {0u, 13u, 14u, 17u}) EXPECT_EQ(ModImpostazioni::m_aColoreSfondo[r], 0) << r;
    // An unknown family (the code is compared as written) takes the default row.
    ModImpostazioni::sbImpostaColoriModello("740qov");
    EXPECT_EQ(ModImpostazioni::m_nIndicePalette, ModImpostazioni::RigaPalettePredefinita);
    EXPECT_EQ(ModImpostazioni::m_aColoreTestata[static_cast<size_t>(ModImpostazioni::RigaPalette())], RGB(107, 107, 107));
    EXPECT_EQ(ModImpostazioni::m_aColoreSfondo[23], RGB(221, 241, 231));
    // The variable has to be set before the call that reads it; row 23 then changes from (221,
    // 241, 231) to (214, 231, 255).
    suite::AmbienteImposta("NEWTSAC", "si");
    ModImpostazioni::sbImpostaColoriModello("TSS_TSA");
    EXPECT_EQ(ModImpostazioni::m_nIndicePalette, 23);
    EXPECT_EQ(ModImpostazioni::m_aColoreSfondo[23], RGB(214, 231, 255));
    suite::AmbienteCancella("NEWTSAC");

    ModImpostazioni::sbImpostaColoriModello("760");
    ModStudi::sbImpostaArchivioDichiaranti("6");
    ModStudi::sbImpostaColoriSettore("G");
    EXPECT_EQ(ModStudi::m_lColoreScuro, RGB(43, 56, 144));
    EXPECT_EQ(ModStudi::m_lColoreChiaro, RGB(212, 211, 231));
    EXPECT_EQ(ModStudi::m_lColoreSfondo, RGB(212, 211, 231));
    EXPECT_EQ(ModStudi::m_lColoreBase, 0);
    // Sector "Z" has no colours of its own, so the archive type decides: with "6" it takes row 3
    // of the palette, with "0" the pair checked further down.
    ModStudi::sbImpostaColoriSettore("Z");
    EXPECT_EQ(ModStudi::m_lColoreScuro, ModImpostazioni::m_aColoreTestata[3]);
    EXPECT_EQ(ModStudi::m_lColoreChiaro, ModImpostazioni::m_aColoreChiaro[3]);
    ModStudi::sbImpostaArchivioDichiaranti("0");
    ModStudi::sbImpostaColoriSettore("Z");
    EXPECT_EQ(ModStudi::m_lColoreScuro, RGB(155, 172, 200));
    EXPECT_EQ(ModStudi::m_lColoreChiaro, RGB(210, 220, 250));
    // An empty sector copies the light colour to the background and leaves the dark one alone; the
    // made-up (1, 2, 3) makes the copy visible.
    ModStudi::m_lColoreChiaro = RGB(1, 2, 3);
    ModStudi::sbImpostaColoriSettore("");
    EXPECT_EQ(ModStudi::m_lColoreSfondo, RGB(1, 2, 3));
    EXPECT_EQ(ModStudi::m_lColoreScuro, RGB(155, 172, 200));
}

}  // namespace
}  // namespace provaisa
