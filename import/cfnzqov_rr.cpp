// Contributions quadro RR of the individual return: the section records of an imported module
// with their calculation flags, and the fourteen-row module spread over its "A" and "B" records
// with the section "1" record brought up to date by the contributions library.
#include <string>
#include <vector>

#include "outside/KelRd4Mul03W32/kelrd4mul03.h"
#include "import/cfnz730_interno.h"
#include "import/cfnzqov.h"
#include "import/routine_interno.h"
#include "records/records.h"

using namespace fnzsc;
using cfnz730::RecordDelSet;

namespace {

constexpr const char* ArchivioRR = "\\diz4\\qr";
constexpr int LayoutSezione1 = 42;
constexpr int LayoutA = 43;
constexpr int LayoutT = 48;
constexpr int LayoutB = 69;

// The 34 row prefixes in copy order: the "B" record's, and the imported record's for rows 8-9
// and for rows 10-14.
struct Prefisso {
    const char* b;
    const char* righe8e9;
    const char* righe10a14;
};
constexpr Prefisso kPrefissi[] = {
    {"QR1CODFISC", "QR1CODFISC", "QR1CODFISC"},
    {"QR1CODIINPS", "QR1CODIINPS", "QR1CODIINPS"},
    {"QR1REDDIMP", "QR1REDDIMP", "QR1REDDIMP"},
    {"QR1PERIODODAL", "QR1PERIODODAL", "QR1PERIODODAL"},
    {"QR1PERIODOAL", "QR1PERIODOAL", "QR1PERIODOAL"},
    {"QR1ANZCONTR", "QR1ANZCONTR", "QR1ANZCONTR"},
    {"QR1RIDUZ", "QR1RIDUZ", "QR1RIDUZ"},
    {"QR1DECORREDAL", "QR1DECORREDAL", "QR1DECORREDAL"},
    {"QR1DECORREAL", "QR1DECORREAL", "QR1DECORREAL"},
    {"QR1REDDITOIMP", "QR1REDDITOIMP", "QR1REDDITOIMP"},
    {"QR1CONTRIVS", "QR1CONTRIVS", "QR1CONTRIVS"},
    {"QR1_MATERNITA", "QR1_MATERNITA", "QR1_MATERNITA"},
    {"QR1_QUOTEASS", "QR1_QUOTEASS", "QR1_QUOTEASS"},
    {"QR1CNTVERDIC", "QR1CNTVERDIC", "QR1CNTVERDIC"},
    {"QR1CNTPRVF24_", "QR1CNTPRVF24_", "QR1CNTPRVF24_"},
    {"QR1CRDPREAN", "QR1CRDPREAN", "QR1CRDPREAN"},
    {"QR1CRDCMPANF", "QR1CRDCMPANF", "QR1CRDCMPANF"},
    {"QR1CNTDEB", "QR1CNTDEB", "QR1CNTDEB"},
    {"QR1CNTCRD", "QR1CNTCRD", "QR1CNTCRD"},
    {"QR1CRDRMB", "QR1CRDRMB", "QR1CRDRMB"},
    {"QR1CRDCMP", "QR1CRDCMP", "QR1CRDCMP"},
    {"QR1REDDECCMINM", "QR1REDDECCMINM", "QR1REDDECCMIN"},
    {"QR1CTRVRESMINM", "QR1CTRVRESMINM", "QR1CTRVRESMIN"},
    {"QR1CNTPRV2F24_", "QR1CNTPRV2F24_", "QR1CNTPRV2F24"},
    {"QR1IVSECCMINM", "QR1IVSECCMINM", "QR1IVSECCMINM"},
    {"QR1MATECC_", "QR1MATECC_", "QR1MATECC_"},
    {"QR1CNTVER2DIC", "QR1CNTVER2DIC", "QR1CNTVER2DIC"},
    {"QR1CRDPRE2AN", "QR1CRDPRE2AN", "QR1CRDPRE2AN"},
    {"QR1CRDCMP2ANF", "QR1CRDCMP2ANF", "QR1CRDCMP2ANF"},
    {"QR1CTRDEBITO", "QR1CTRDEBITO", "QR1CTRDEBITO"},
    {"QR1CTRCREDITO", "QR1CTRCREDITO", "QR1CTRCREDITO"},
    {"QR1ECVESALDO", "QR1ECVESALDO", "QR1ECVESALDO"},
    {"QR1CRD2RIM", "QR1CRD2RIM", "QR1CRD2RIM"},
    {"QR1CRD2CMP", "QR1CRD2CMP", "QR1CRD2CMP"},
};

// A record of the set attached to the RR file and cleared: the set may hand out a record that
// still holds an earlier declarant's values, and the writes below store it whole.
std::shared_ptr<Record> Sezione(int layout, FileIsam& file, Record& importato, const char* sezione, bool modulo1) {
    auto s = RecordDelSet(layout);
    s->Attach(file);
    s->Clear();
    Imposta(*s, "QQTR", "A");
    CopiaTra(importato, *s, "QQCOFI");
    Imposta(*s, "QQTRSEZ", sezione);
    if (modulo1)
        ImpostaIntero(*s, "QRNUQUA", 1);
    else
        CopiaTra(importato, *s, "QRNUQUA");
    return s;
}

void FlagRighe(Record& s) {
    for (int i = 1; i <= 7; ++i) {
        Imposta(s, "QR1CALCMAN" + std::to_string(i), "S");
        Imposta(s, "QR1RIPORTORR" + std::to_string(i), "N");
    }
}

void Scrivi(Record& s) {
    if (s.Save(1) != 0) throw Errore(s.Iserrno(), "Scrittura non riuscita");
}

// A buffer for the library: the record's bytes and an ending zero.
std::vector<char> Zero(const Record& r) {
    std::vector<char> b(r.buffer().begin(), r.buffer().end());
    b.push_back('\0');
    return b;
}

}  // namespace

void cFnzQOV::QuadroRR1QOV(Record& r) {
    FileIsam file;
    file.Open(FileSottoRadice(ArchivioRR), 3, 1);
    if (file.Handle() <= 0) return;
    // 1. - 2. The module's "A" and "B" records.
    for (const auto& [layout, sezione] : {std::pair{LayoutA, "A"}, std::pair{LayoutB, "B"}}) {
        auto s = Sezione(layout, file, r, sezione, false);
        CopiaTra(r, *s, "QR1CODIC");
        FlagRighe(*s);
        Scrivi(*s);
    }
    // 3. The totals record, always module 1.
    auto t = Sezione(LayoutT, file, r, "T", true);
    CopiaTra(r, *t, "QR1CODIC");
    Imposta(*t, "QR1TOTCALMAN", "S");
    Scrivi(*t);
    file.Close();
}

void cFnzQOV::QuadroRR1MULQOV(Record& r) {
    FileIsam file;
    file.Open(FileSottoRadice(ArchivioRR), 3, 1);
    if (file.Handle() <= 0) return;
    // 1. - 2. The module's "B" record, kept with its code and flags when it exists.
    auto b = Sezione(LayoutB, file, r, "B", false);
    if (b->Reposition(false) != 0) {
        b->Clear();
        Imposta(*b, "QQTR", "A");
        CopiaTra(r, *b, "QQCOFI");
        Imposta(*b, "QQTRSEZ", "B");
        CopiaTra(r, *b, "QRNUQUA");
        CopiaTra(r, *b, "QR1CODIC");
        FlagRighe(*b);
    }
    // 3. Rows 8-14 of the import become its rows 1-7, empty values included.
    for (int i = 1; i <= 7; ++i) {
        const int origine = i + 7;
        for (const auto& p : kPrefissi) {
            const std::string da = std::string(origine <= 9 ? p.righe8e9 : p.righe10a14) + std::to_string(origine);
            importazione::ScriviValore(b->Field(std::string(p.b) + std::to_string(i)), r.Field(da).Value());
        }
    }
    // 4. - 5. The prospect stored and its buffer updated by the engine.
    Scrivi(*b);
    {
        auto bi = Zero(r), bb = Zero(*b);
        kelrd4mul03::sbAggiornaBufferProspettoW32(bi.data(), bb.data(), 1);
    }
    // 6. - 7. The section "1" record, new with its flags or as stored.
    auto s1 = Sezione(LayoutSezione1, file, r, "1", false);
    if (s1->Reposition(false) != 0) {
        s1->Clear();
        Imposta(*s1, "QQTR", "A");
        CopiaTra(r, *s1, "QQCOFI");
        Imposta(*s1, "QQTRSEZ", "1");
        CopiaTra(r, *s1, "QRNUQUA");
        CopiaTra(r, *s1, "QR1CODIC");
        Imposta(*s1, "QR1STAMSN", "N");
        Imposta(*s1, "QR1DEFINI", FlagDefinitivo());
        Imposta(*s1, "QR1RIPORTOIVS", "N");
        Imposta(*s1, "QR1RR4CLCMAN2", "S");
    }
    // 8. Completed by the library from its prospect, and written.
    auto b1 = Zero(*s1);
    kelrd4mul03::sbAggiornaQuadroRRdaProspW32(b1.data());
    s1->setBuffer(std::string_view(b1.data(), b1.size() - 1));
    Scrivi(*s1);
    file.Close();
}
