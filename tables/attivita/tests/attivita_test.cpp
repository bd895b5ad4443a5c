// The activity tables' lists by year and the right alignment of the codes they compare.
#include <gtest/gtest.h>

#include <string>

#include "tables/attivita/attivita.h"

TEST(TabelleLM, ElenchiAnnoEAllineamento) {
    EXPECT_TRUE(attivita::fnCodiceInElencoAnno("AK08U", 2018));
    EXPECT_FALSE(attivita::fnCodiceInElencoAnno("AK08U", 2020));
    EXPECT_TRUE(attivita::fnCodiceInElencoAnno("AG03", 2018));
    EXPECT_FALSE(attivita::fnCodiceInElencoAnno("AG03S", 2022));
    EXPECT_FALSE(attivita::fnCodiceInElencoAnno("", 2019));
    EXPECT_EQ(attivita::fnAllineaADestra("12345", 20), std::string(15, ' ') + "12345");
    EXPECT_EQ(attivita::fnAllineaADestra(std::string(25, 'x'), 20), std::string(20, 'x'));
    EXPECT_EQ(attivita::fnAllineaADestra("", 20), std::string(20, ' '));
}
