#pragma once
// The 740 declarants' record of a tax code for a test to write or read: layout 0 of "rd4anag4" on
// its archive "/usr/diz4/anag4" (kept open by `anag`), cleared and given its key.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/records.h"

inline void RecordAnagrafica740(Pds& anag, const std::string& cf, std::shared_ptr<Record>& a) {
    ASSERT_TRUE(anag.Load("rd4anag4"));
    ASSERT_GE(anag.ApriArchivio(0), 0);
    a = anag.Record(0);
    a->Clear();
    a->Field("D4TR").SetValue("A");
    a->Field("D4COFI").SetValue(cf);
}
