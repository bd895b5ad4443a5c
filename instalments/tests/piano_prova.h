#pragma once
// The letters ("A" to "O") of the declarant's stored records of the 740 instalment plan, read
// through the plan's descriptor "rd4qrx01": which of the fifteen records a save wrote.
#include <gtest/gtest.h>

#include <string>

#include "records/records.h"

inline std::string LetterePianoSalvate(const std::string& cf) {
    Pds set;
    EXPECT_TRUE(set.Load("rd4qrx01"));
    EXPECT_GE(set.ApriArchivio(0), 0);
    std::string lettere;
    for (char l = 'A'; l <= 'O'; ++l) {
        auto r = set.Record(0);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQRTTIPOREC").SetValue(std::string(1, l));
        r->Field("QUNUQUA").SetValue(1);
        if (r->Leggi(false) == 0) lettere += l;
    }
    return lettere;
}
