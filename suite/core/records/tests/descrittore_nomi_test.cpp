// The meaning of a field (NOME): the one name the engines reach it by and the label the forms
// show, written beside the field's line.
#include <gtest/gtest.h>

#include <string>

#include "records/descrittore.h"

namespace {

const std::string kTesta =
    "DESCRITTORE PROVA\nVERSIONE 1.0\nARCHIVIO 0 /usr/diz4/prova 100\n"
    "INDICE 0 0 PRK0 QQTR:0:1:0 QQCOFI:1:16:0\n"
    "LAYOUT 0 L0 0 100\n"
    "CAMPO QQTR 0 0 1 1 0\nCAMPO QQCOFI 0 1 16 16 0\n"
    "CAMPO RPI0026 5 26 7 13 2\nCAMPO RPI0042 5 42 7 13 2\n";

}  // namespace

TEST(DescrittoreNomi, IlNomeEtichettaIlCampoConLaRigaComeSta) {
    std::string e;
    // The keyword and the field's name are matched in either case. The label is the rest of the
    // line: its two inner blanks stay, while the note and the blanks before the # are dropped.
    auto d = LeggiDescrittore(kTesta +
                                  "NOME RPI0026 RP1Col2SpeseSanitarie RP1 col. 2  Spese sanitarie (disabilità)   # nota\n"
                                  "nome rpi0042 RP1Col1\n",
                              e);
    ASSERT_TRUE(d) << e;
    EXPECT_TRUE(ControllaDescrittore(*d).empty());
    const auto& campi = d->Layout(0)->campi;
    EXPECT_EQ(campi[2].significato, "RP1Col2SpeseSanitarie");
    EXPECT_EQ(campi[2].etichetta, "RP1 col. 2  Spese sanitarie (disabilità)");
    EXPECT_EQ(campi[3].significato, "RP1Col1");
    EXPECT_EQ(campi[3].etichetta, "");
    EXPECT_EQ(campi[0].significato, "");
}

TEST(DescrittoreNomi, INomiSbagliatiSonoRifiutatiConLaLoroRiga) {
    struct Caso {
        std::string righe;
        std::string atteso;
    } casi[] = {
        {"NOME RPI9999 Altro\n", "riga 10: NOME di un campo che il layout non ha prima"},
        {"NOME RPI0026 1Colonna\n", "riga 10: \"1Colonna\" non è un identificatore"},
        {"NOME RPI0026 RP1-Col2\n", "non è un identificatore"},
        {"NOME RPI0026\n", "forma attesa: NOME"},
        {"NOME RPI0026 A\nNOME RPI0026 B\n", "riga 11: NOME ripetuto per il campo RPI0026"},
        {"NOME RPI0026 A \xff\n", "etichetta non in UTF-8"},
        {"CAMPO RPI0050 5 50 7 13 2 \xc3\xa0\n", "il descrittore è testo ASCII"},
    };
    // Accented letters are admitted in a label but not in a CAMPO line. The byte 0xFF cannot occur
    // in UTF-8, so even a label holding it is refused.
    for (const auto& c : casi) {
        std::string e;
        EXPECT_FALSE(LeggiDescrittore(kTesta + c.righe, e)) << c.righe;
        EXPECT_NE(e.find(c.atteso), std::string::npos) << c.righe << " -> " << e;
    }
    std::string e;
    EXPECT_FALSE(LeggiDescrittore("DESCRITTORE P\nNOME A B\n", e));
    EXPECT_NE(e.find("NOME prima di ogni LAYOUT"), std::string::npos) << e;
}

TEST(DescrittoreNomi, UnSignificatoNominaUnSoloCampoDelLayout) {
    std::string e;
    auto d = LeggiDescrittore(kTesta + "NOME RPI0026 Spese\nNOME RPI0042 Spese\n", e);
    ASSERT_TRUE(d) << e;
    // Reading accepts the repeated name, since each NOME labels a different field; this check
    // reports it, once, at the second of the two lines.
    const auto guasti = ControllaDescrittore(*d);
    ASSERT_EQ(guasti.size(), 1u);
    EXPECT_NE(guasti[0].find("riga 11: layout 0, campo \"RPI0042\": il nome Spese è già di un altro campo"),
              std::string::npos)
        << guasti[0];
}
