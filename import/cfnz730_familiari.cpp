// The dependants prospect of the 730: rows tagged with the prospect they came from (declarant
// "D", spouse "C"), the first child's code, the same dependant listed by both prospects merged
// into one row, the gaps closed, and the spouse row with the spouse's tax code in the
// declarant's frontispiece record.
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "import/oneri_interno.h"
#include "import/stato.h"

using namespace cfnz730;

namespace {

constexpr int PrimaRiga = 2;     // row 1 is the spouse
constexpr int UltimaRiga = 26;
constexpr int LayoutAnagrafica = 1;

// The twelve fields of a row, the unit that is moved and cleared.
constexpr const char* kCampiRiga[] = {"FAMREPA", "FAMCOFI",  "FAMCOGN",   "FAMECADETRFAM", "FAMECADETRCON", "FAMTDET",
                                      "FAMTPER", "FAMCONPER", "FAMFLAG_C", "FAMMINC",       "FAMMEGEFE",     "FAMMEMARZ"};

// Field `prefisso` + n of the prospect (a field of kCampiRiga, n up to UltimaRiga) through a
// CampoNoto of that name: a pass over the prospect reaches the same few hundred names, which are
// made and looked up once. Any other name is looked up by name, as it is written.
::Field& C(Record& r, const char* prefisso, int n) {
    constexpr int kCampi = static_cast<int>(std::size(kCampiRiga));
    struct Noti {
        std::vector<std::string> nomi;
        std::vector<ModImpTeOneri::CampoNoto> campi;
        Noti() {
            nomi.reserve(kCampi * (UltimaRiga + 1));
            for (const char* c : kCampiRiga)
                for (int i = 0; i <= UltimaRiga; ++i) nomi.push_back(std::string(c) + std::to_string(i));
            campi.reserve(nomi.size());
            for (const std::string& nome : nomi) campi.emplace_back(nome.c_str());
        }
    };
    int i = 0;
    while (i < kCampi && std::strcmp(kCampiRiga[i], prefisso) != 0) ++i;
    if (i == kCampi || n < 0 || n > UltimaRiga) return r.Field(std::string(prefisso) + std::to_string(n));
    thread_local Noti noti;
    return noti.campi[static_cast<size_t>(i * (UltimaRiga + 1) + n)](r);
}

std::string Altra(const std::string& sTipo) { return sTipo == "D" ? "C" : "D"; }

// The flag rule: a row marked "C" moves its amount into the spouse's column at 100 percent.
void RegolaFlag(Record& r, int n) {
    if (C(r, "FAMFLAG_C", n).Testo() == "C" && !C(r, "FAMECADETRFAM", n).IsEmpty()) {
        C(r, "FAMECADETRCON", n).SetValue(C(r, "FAMECADETRFAM", n).Value());
        C(r, "FAMECADETRFAM", n).SetValue(0.0);
        C(r, "FAMTPER", n).SetValue(100.0);
    }
}

// A row not yet handled: no origin letter and at most one percentage.
bool Nuova(Record& r, int n) {
    return C(r, "FAMTDET", n).IsEmpty() && (C(r, "FAMTPER", n).IsEmpty() || C(r, "FAMCONPER", n).IsEmpty());
}

}  // namespace

void cFnz730::QuadroFA_PD_PrimoFiglio(Record& r) { sbElaboraRigheFA(r, "D", true); }
void cFnz730::QuadroFA_PD(Record& r) { sbElaboraRigheFA(r, "D", false); }
void cFnz730::QuadroFA_PC_PrimoFiglio(Record& r) { sbElaboraRigheFA(r, "C", true); }
void cFnz730::QuadroFA_PC(Record& r) { sbElaboraRigheFA(r, "C", false); }

void cFnz730::sbElaboraRigheFA(Record& r, const std::string& sTipo, bool bPrimoFiglio) {
    for (int n = UltimaRiga; n >= PrimaRiga; --n) {
        if (C(r, "FAMREPA", n).IsEmpty()) continue;
        RegolaFlag(r, n);
        if (bPrimoFiglio) {
            const std::string codice = C(r, "FAMREPA", n).Testo();
            if (codice == "F") C(r, "FAMREPA", n).SetValue("P");
            else if (codice == "D") C(r, "FAMREPA", n).SetValue("I");
        }
        // The scan stops at the first row an earlier call already handled.
        if (!Nuova(r, n)) break;
        C(r, "FAMTDET", n).SetValue(sTipo);
        if (fnUnisciRigaFA(r, n, Altra(sTipo))) sbPulisciRigaFA(r, n);
        if (bPrimoFiglio) return;
    }
    if (!bPrimoFiglio) accorpaRigheFA(r);
}

bool cFnz730::fnUnisciRigaFA(Record& r, int b, const std::string& sTipo) {
    for (int n = b - 1; n >= PrimaRiga; --n) {
        const bool stesso = C(r, "FAMCOFI", n).Value() == C(r, "FAMCOFI", b).Value() &&
                            C(r, "FAMREPA", n).Value() == C(r, "FAMREPA", b).Value() &&
                            C(r, "FAMECADETRFAM", n).Value() == C(r, "FAMECADETRFAM", b).Value() &&
                            C(r, "FAMMINC", n).Value() == C(r, "FAMMINC", b).Value() &&
                            C(r, "FAMTDET", n).Testo() == sTipo;
        if (!stesso) continue;
        const bool compatibili = C(r, "FAMTPER", n).IsEmpty() || C(r, "FAMCONPER", b).IsEmpty() ||
                                 (C(r, "FAMTPER", b).IsEmpty() && C(r, "FAMCONPER", n).IsEmpty());
        if (!compatibili) continue;
        const double somma = C(r, "FAMTPER", n).Numero() + C(r, "FAMCONPER", n).Numero() +
                             C(r, "FAMTPER", b).Numero() + C(r, "FAMCONPER", b).Numero();
        if (somma > 100) continue;
        C(r, "FAMTDET", n).SetValue("");
        if (C(r, "FAMTPER", n).IsEmpty()) C(r, "FAMTPER", n).SetValue(C(r, "FAMTPER", b).Value());
        else C(r, "FAMCONPER", n).SetValue(C(r, "FAMCONPER", b).Value());
        return true;
    }
    return false;
}

void cFnz730::sbPulisciRigaFA(Record& r, int n) {
    for (const char* c : {"FAMREPA", "FAMCOFI", "FAMCOGN", "FAMTDET", "FAMFLAG_C"}) C(r, c, n).SetValue("");
    for (const char* c : {"FAMECADETRFAM", "FAMECADETRCON", "FAMTPER", "FAMCONPER", "FAMMINC", "FAMMEGEFE", "FAMMEMARZ"})
        C(r, c, n).SetValue(0);
}

void cFnz730::accorpaRigheFA(Record& r) {
    // Row 2 is never a destination: the rows from 3 on close their gaps in order. Once no filled
    // row follows an empty one, none follows any later row either: the rest is left as it is.
    for (int d = PrimaRiga + 1; d <= UltimaRiga; ++d) {
        if (!C(r, "FAMREPA", d).IsEmpty()) continue;
        bool spostata = false;
        for (int s = d + 1; s <= UltimaRiga && !spostata; ++s)
            if (!C(r, "FAMREPA", s).IsEmpty()) {
                spostaRigaFA(r, s, d);
                sbPulisciRigaFA(r, s);
                spostata = true;
            }
        if (!spostata) return;
    }
}

void cFnz730::spostaRigaFA(Record& r, int nRigaSorg, int nRigaDest) {
    for (const char* c : kCampiRiga) C(r, c, nRigaDest).SetValue(C(r, c, nRigaSorg).Value());
}

void cFnz730::QuadroFA_PD_PrimoFiglioPrecomp(Record& r) {
    int b = UltimaRiga;
    while (b >= PrimaRiga && r.Field("FAMREPA" + std::to_string(b) + "FF").IsEmpty()) --b;
    if (b < PrimaRiga) return;
    RegolaFlag(r, b);
    const std::string codice = r.Field("FAMREPA" + std::to_string(b) + "FF").Testo();
    if (codice == "F") C(r, "FAMREPA", b).SetValue("P");
    else if (codice == "D") C(r, "FAMREPA", b).SetValue("I");
    if (!Nuova(r, b)) return;
    C(r, "FAMTDET", b).SetValue("D");
    if (fnUnisciRigaFA(r, b, "C")) sbPulisciRigaFA(r, b);
}

void cFnz730::flagConiugeACaricoFA(Record& r) {
    if (r.Field("FAMCOFI1").IsEmpty()) return;
    if (r.Field("FAMCOFI1").Value() == r.Field("FAMCOFI").Value()) {
        r.Field("FAMREPA1").SetValue("D");
        return;
    }
    r.Field("FAMREPA1").SetValue("C");
    LegameConiuge(r);
}

void cFnz730::flagConiugeACaricoFANormale(Record& r) {
    if (!r.Field("FAMCOFI1").IsEmpty()) LegameConiuge(r);
    if (!r.Field("FAMECADETRCON1").IsEmpty()) {
        r.Field("FAMREPA1").SetValue("C");
    } else if (!r.Field("FAMECADETRFAM1").IsEmpty()) {
        r.Field("FAMREPA1").SetValue("D");
        r.Field("FAMECADETRCON1").SetValue(r.Field("FAMECADETRFAM1").Value());
        r.Field("FAMECADETRFAM1").SetValue(0.0);
    } else {
        r.Field("FAMREPA1").SetValue("");
        r.Field("FAMCOFI1").SetValue("");
    }
}

// The spouse's tax code into the declarant's frontispiece record.
void cFnz730::LegameConiuge(Record& r) {
    ArchivioPasso a("\\red3\\anag3", true);
    if (!a.Aperto()) return;
    auto dic = RecordDelSet(LayoutAnagrafica);
    dic->Clear();
    dic->Field("D3TIPOREC").SetValue("A");
    dic->Field("D3COFI").SetValue(r.Field("FAMCOFI").Value());
    if (!LeggiPerChiave(*dic, a, 0)) return;
    dic->Field("D3COFICO").SetValue(r.Field("FAMCOFI1").Value());
    Scrivi(*dic);
}
