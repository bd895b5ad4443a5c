// The menu item record: parsing of the lines of a menu file and writing them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/cmenuitem.h"

namespace {

// The tests write "§" in UTF-8 for legibility; the file holds the CP1252 byte 0xA7.
std::string R(std::string s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
            static_cast<unsigned char>(s[i + 1]) == 0xA7) {
            out += '\xA7';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct CasoRiga {
    const char* riga;
    int livello, chiave;
    const char* icona;
    const char* caption;
    const char* classe;
    int nodo;
    bool modale;
    std::vector<std::string> args;
    const char* procId;
    bool manutenzione;
    int topic;
};

TEST(MenuVoce, OgniCampoSiLeggeDaSoloEQuelloCheMancaResta) {
    const std::vector<CasoRiga> casi = {
        // the ten-field popup line: empty field 9 gives no elements, a popup has no class
        {" 1§ 5§0§&Archivi§§§1§0§§", 1, 5, "", "&Archivi", "", 1, false, {}, "", false, 0},
        // nine fields keep the default argument list (one empty element)
        {" 0§ 7§ANAG§Voce§Lib.cVoce§§0§0§", 0, 7, "ANAG", "Voce", "Lib.cVoce", 0, false, {""}, "", false, 0},
        // 13 fields: process id and maintenance read, topic not
        {" 2§ 9§§V§Lib.c§§2§1§nota§a,b§ PRV01§1§8", 2, 9, "", "V", "Lib.c", 2, true, {"a", "b"}, "PRV01", true, 0},
        // 14 fields: the topic too; the process id survives every node type
        {" 2§ 9§§V§Lib.c§§0§0§§§ABC§0§8§", 2, 9, "", "V", "Lib.c", 0, false, {}, "ABC", false, 8},
        // a modal field with a blank before the 1, or the word true, is not modal
        {" 0§ 1§§V§Lib.c§§0§ 1§", 0, 1, "", "V", "Lib.c", 0, false, {""}, "", false, 0},
        {" 0§ 1§§V§Lib.c§§0§true§", 0, 1, "", "V", "Lib.c", 0, false, {""}, "", false, 0},
        // node type not a number, or empty: 0; node type 4: the separator caption
        {" 0§ 1§§V§Lib.c§§x5§0§", 0, 1, "", "V", "Lib.c", 0, false, {""}, "", false, 0},
        {" 0§ 1§§V§Lib.c§§§0§", 0, 1, "", "V", "Lib.c", 0, false, {""}, "", false, 0},
        {" 1§ 3§§Qualsiasi§§§4§0§§", 1, 3, "", "<---------->", "", 4, false, {}, "", false, 0},
        // numbers at the start of a field: several blanks, a fraction rounded, text after it
        {"    3§  12abc§ 0 § 2.6§§§1.6§0§", 3, 12, "", " 2.6", "", 2, false, {""}, "", false, 0},
        // levels and keys that are not numbers read 0
        {" x§ y§0§Malformata§Lib.c§§abc§ 1§", 0, 0, "", "Malformata", "Lib.c", 0, false, {""}, "", false, 0},
        // only blanks: an item line at level 0, key 0, node type 0
        {"   ", 0, 0, "", "", "", 0, false, {""}, "", false, 0},
        // a number too large for 32 bits leaves the default
        {" 99999999999§ 4§§V§§§0§0§", 0, 4, "", "V", "", 0, false, {""}, "", false, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        cMenuItem m;
        m.PackedString(R(c.riga));
        EXPECT_TRUE(m.Loaded());
        EXPECT_EQ(m.rLivello(), c.livello);
        EXPECT_EQ(m.rKey(), c.chiave);
        EXPECT_EQ(m.rIconId(), c.icona);
        EXPECT_EQ(m.rCaption(), c.caption);
        EXPECT_EQ(m.rClassName(), c.classe);
        EXPECT_EQ(m.rNodeType(), c.nodo);
        EXPECT_EQ(m.rIsModal(), c.modale);
        EXPECT_EQ(m.rArgs(), c.args);
        EXPECT_EQ(m.rProcId(), c.procId);
        EXPECT_EQ(m.rIsManutenzione(), c.manutenzione);
        EXPECT_EQ(m.rIndexTopic(), c.topic);
    }
}

TEST(MenuVoce, RigheParolaChiave) {
    const struct {
        const char* riga;
        const char* nome;
        const char* valore;
    } casi[] = {
        {"release=2023.1", "release", "2023.1"},
        {"a=b=c", "a", "b=c"},
        {"senzauguale", "senzauguale", ""},
        {"=solo valore", "", "solo valore"},
        {"", "", ""},
        {"; un commento", "; un commento", ""},
        {"\t 0\xA7 1", "\t 0\xA7 1", ""},  // a tab is not a blank
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        cMenuItem m;
        m.PackedString(c.riga);
        EXPECT_EQ(m.rNodeType(), 6);
        EXPECT_EQ(m.rClassName(), c.nome);
        EXPECT_EQ(m.rCaption(), c.valore);
        EXPECT_EQ(m.PackedString(), std::string(c.nome) + "=" + c.valore);
    }
}

TEST(MenuVoce, LaRigaRiscrittaSiRileggeUguale) {
    cMenuItem m;
    m.PackedString(R("   1§   12§ANAG§&Immissione§Lib.cAnag§Ctrl+A§0§1§Nota§#HWND,x,@740|A§ABCDEFGH§1§7§"));
    EXPECT_EQ(m.PackedString(), R(" 1§ 12§ANAG§&Immissione§Lib.cAnag§Ctrl+A§0§1§Nota§#HWND,x,@740|A§ABCDEF§1§7"));
    cMenuItem r;
    r.PackedString(m.PackedString());
    EXPECT_EQ(r.rLivello(), 1);
    EXPECT_EQ(r.rKey(), 12);
    EXPECT_EQ(r.rCaption(), "&Immissione");
    EXPECT_EQ(r.rArgs(), (std::vector<std::string>{"#HWND", "x", "@740|A"}));
    EXPECT_EQ(r.rProcId(), "ABCDEF");  // cut to six
    EXPECT_EQ(r.rIndexTopic(), 0);     // 13 fields: no topic

    const struct {
        const char* procId;
        const char* scritto;
    } id[] = {{"AB", "    AB"}, {"", "      "}, {"  XY  ", "    XY"}, {"ABCDEFGH", "ABCDEF"}};
    for (const auto& c : id) {
        cMenuItem v;
        v.PackedString(R(" 0§ 1§§V§Lib.c§§0§0§§§§0§"));
        v.rNodeType(2);
        v.rProcId(c.procId);
        const std::string riga = v.PackedString();
        std::vector<std::string> campi;
        std::size_t a = 0;
        for (std::size_t p; (p = riga.find('\xA7', a)) != std::string::npos; a = p + 1) campi.push_back(riga.substr(a, p - a));
        campi.push_back(riga.substr(a));
        ASSERT_EQ(campi.size(), 13u);
        EXPECT_EQ(campi[10], c.scritto);
    }
    // negative numbers are written without the blank
    cMenuItem n;
    n.rLivello(-1);
    n.rKey(-3);
    EXPECT_EQ(n.PackedString().substr(0, 6), R("-1§-3§"));
}

TEST(MenuVoce, EtichetteChiaveDiGruppoECaption) {
    cMenuItem m;
    m.PackedString(R(" 0§ 1§§&Dati && c&onti§Lib.c§§0§0§§#HWND,#DISABLED"));
    EXPECT_TRUE(m.Disabled());
    EXPECT_TRUE(m.CheckTag("DISABLED"));
    EXPECT_TRUE(m.CheckTag("#HWND"));
    EXPECT_FALSE(m.CheckTag("#disabled"));
    EXPECT_TRUE(m.CheckTag("#DISAB"));  // contained anywhere in an element
    EXPECT_EQ(m.GroupKey(), "");
    EXPECT_EQ(m.FilteredCaption(), "Dati  conti");

    m.PackedString(R(" 0§ 1§§V§Lib.c§§0§0§§x,@740|A,@B"));
    EXPECT_EQ(m.GroupKey(), "740|A");
    m.PackedString(R(" 0§ 1§§V§Lib.c§§0§0§§"));
    EXPECT_FALSE(m.CheckTag("#DISABLED"));  // no elements at all
    EXPECT_EQ(m.GroupKey(), "");

    cMenuItem nuovo;
    nuovo.rCaption("&Non caricata");
    EXPECT_EQ(nuovo.FilteredCaption(), "&Non caricata");  // not loaded: unchanged
}

TEST(MenuVoce, RegoleDelleAssegnazioniEUltimaChiave) {
    cMenuItem m;
    m.rIconId("0");
    EXPECT_EQ(m.rIconId(), "");
    m.rClassName("Lib.cX");
    m.rNodeType(1);
    EXPECT_EQ(m.rClassName(), "");
    m.rNodeType(2);
    m.rProcId("P1");
    m.rNodeType(0);
    EXPECT_EQ(m.rProcId(), "");
    m.rImageId(9);
    EXPECT_EQ(m.rImageId(), 0);

    m.rKey(7);
    m.rKey(3);
    EXPECT_EQ(m.LastKey(), 7);
    m.PackedString(R(" 0§ 12§§V"));
    m.PackedString(R(" 0§ 5§§V"));
    EXPECT_EQ(m.LastKey(), 12);  // a parse keeps it
    m.IDMenu(44);
    m.Path("A -> B");
    m.Reset(false);
    EXPECT_EQ(m.LastKey(), 12);
    EXPECT_EQ(m.IDMenu(), 44);
    EXPECT_EQ(m.Path(), "A -> B");
    EXPECT_FALSE(m.Loaded());
    EXPECT_EQ(m.rArgs(), std::vector<std::string>{""});
    m.Reset(true);
    EXPECT_EQ(m.LastKey(), 0);
}

TEST(MenuVoce, NomeDelComando) {
    EXPECT_EQ(cMenuItem::NomeComando("*FINDMENUITEM"), "Findmenuitem");
    EXPECT_EQ(cMenuItem::NomeComando("?help"), "Help");
    EXPECT_EQ(cMenuItem::NomeComando("*vis_STATO"), "Vis_stato");
    EXPECT_EQ(cMenuItem::NomeComando("*"), "");
}

}  // namespace
