/*
 * Gives each test its own temporary data root and helpers to write, key and walk the demo records.
 * SetUp points the data root at the new folder before a test body loads a Pds, and TearDown clears
 * that setting and deletes the folder, so nothing stored passes from one test to the next.
 * Aggiungi and Chiave fill the same four key fields, so a record stored by one is found through
 * the key built by the other.
 */
#pragma once
// The fixture of the record layer's tests: a data root of its own for each test, the demo
// descriptors' records written and keyed, descriptor files laid in a folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/errore.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/istantanea_cartelle.h"
#include "records/records.h"


namespace fs = std::filesystem;

namespace prove_record {

// Sixteen characters, the length tests copy into raw buffers; this one sorts before kCf2, and the
// navigation tests rely on that order.
inline const std::string kCf1 = "RSSMRA85T10A562S";
inline const std::string kCf2 = "VRDLGU70A01H501X";

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char modello[] = "/tmp/records_test_XXXXXX";
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        suite::ImpostaRadiceDati(radice_);
        Pds::ImpostaCartellaDescrittori({});
    }
    void TearDown() override {
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaRadiceDati({});
        fs::remove_all(radice_);
    }

    // A demo record with the quadro key and a few values, stored through `pds` archive 0.
    static void Aggiungi(Pds& pds, const std::string& cf, char sez, int modulo, long codice,
                         const std::string& data = "", const std::string& importo = "") {
        auto r = pds.Record(0);
        r->fdArchivio(pds.ApriArchivio(0));
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue(std::string(1, sez));
        r->Field("QUNUQUA").SetValue(modulo);
        r->Field("DMCODICE").SetValue(codice);
        if (!data.empty()) r->Field("DMDATA").SetValue(data);
        if (!importo.empty()) r->Field("DMIMPORTO").SetValue(importo);
        // Mode 1 replaces a record already stored under the key. DMCODICE is unique too: with
        // module 1 holding code 1, adding module 9 with code 1 fails with 100. A failed ASSERT
        // leaves only this helper, and the calling test continues.
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
    }

    // Reads nothing: the caller follows with Leggi, Reposition, Save or a move. Pass `h` to work
    // through another handle, as the lock tests do.
    static std::shared_ptr<Record> Chiave(Pds& pds, const std::string& cf, char sez, int modulo, int h = -1) {
        auto r = pds.Record(0);
        r->fdArchivio(h >= 0 ? h : pds.ApriArchivio(0));
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(cf);
        r->Field("QQTRSEZ").SetValue(std::string(1, sez));
        r->Field("QUNUQUA").SetValue(modulo);
        return r;
    }

    void ScriviDescrittore(const fs::path& cartella, const std::string& file, const std::string& testo) {
        fs::create_directories(cartella);
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // Load.
        std::ofstream(cartella / file) << testo;
    }

    fs::path radice_;
};

struct Chiave3 {
    char sez;
    int modulo;
};

inline std::vector<int> Moduli(Record& r, bool avanti) {
    std::vector<int> v;
    // Any nonzero state ends the walk, an error as well as the end, and the record keeps that
    // state for the caller to check. Modules 1, 2, 5 give {5, 2, 1} backwards, then Bof.
    for (int s = avanti ? r.MoveFirst() : r.MoveLast(); s == 0; s = avanti ? r.MoveNext() : r.MovePrevious())
        v.push_back(static_cast<int>(r.Field("QUNUQUA").Intero()));
    return v;
}

}  // namespace prove_record

using namespace prove_record;
