#pragma once
// One month of a subject's F24 delegations for a test to write: kind "A", tax code, year and
// month of "deldel01" (archive "/usr/del/deleghe"), with the two flag bytes stored raw.
#include <gtest/gtest.h>

#include <string>

#include "records/records.h"

inline void PosaDelegaProva(const std::string& cf, int anno, int mese, char varie, char varie2 = ' ') {
    Pds set;
    ASSERT_TRUE(set.Load("deldel01")) << set.UltimoErrore();
    ASSERT_GE(set.ApriArchivio(0), 0);
    auto r = set.Record(0);
    r->Clear();
    r->Field("DLTR").SetValue("A");
    r->Field("DLCOFI").SetValue(cf);
    r->Field("DLANNO").SetValue(anno);
    r->Field("DLMESE").SetValue(mese);
    r->Field("VARIE_DIS").SetRawValue(std::string(1, varie));
    r->Field("VARIE2_DIS").SetRawValue(std::string(1, varie2));
    ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
}
