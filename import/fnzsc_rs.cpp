// Quadro RS of the company return, the methods that work on the imported record alone: country
// names beside the guarantee codes, the column-2A checks of the multi-section row, the nature of
// the contributor, columns moved, leading zeros cut, flags and the second record laid over the
// first.
#include <string>

#include "import/fnzsc.h"
#include "import/modimpte.h"
#include "records/records.h"

using namespace fnzsc;

namespace {

// The section field follows the record type (offset 0) and the tax code (1-16).
constexpr int OffsetSezione = 17;
// The double record of the ZFU rows: record 2's data (after its own 22-byte key) goes over
// record 1's data, record 1 keeping its key.
constexpr size_t InizioDatiRecord1 = 22;     // position 23 from 1
constexpr size_t InizioDatiRecord2 = 2070;   // position 2071 from 1
constexpr size_t LunghezzaDati = 2025;

}  // namespace

void cFnzUSC::QuadroRS_USC(Record& r) {
    for (int n = 1; n <= 4; ++n) {
        const std::string i = std::to_string(n);
        Imposta(r, "QRS79DESCRIZ" + i, ModImpTe::fnDescrizionePaese(Testo(r, "QRS79GARANZIE" + i)));
    }
}

void cFnzUSC::QuadroRS3(Record& r) {
    if (Vuoto(r, "QRS79GARANZIE1") && !Vuoto(r, "QRS79GARANZIE4")) {
        Copia(r, "QRS79GARANZIE4", "QRS79GARANZIE1");
        Svuota(r, "QRS79GARANZIE4");
    }
    QuadroRS_USC(r);
}

void cFnzUSC::QuadroRS_SezMul_USC(Record& r) {
    Field* sezione = nullptr;
    for (int i = 0; i < r.Fields().Count() && !sezione; ++i)
        if (r.Fields().Item(i).Start() == OffsetSezione) sezione = &r.Fields().Item(i);
    if (!sezione || sezione->Value().Testo() != "Y") return;
    for (int n = 9; n <= 12; ++n) {
        const std::string colonna = "D6RS2COL2A_" + std::to_string(n);
        const std::string check = "D6RS2CHECK" + std::to_string(n + 1);
        if (UgualeNumero(r, colonna, 90))
            Imposta(r, check, "1");
        else if (UgualeNumero(r, colonna, 110))
            Imposta(r, check, "2");
    }
}

void cFnzUSC::QuadroRS1(Record& r) {
    static const char* const kCrediti[] = {"QA1ECVALCRE1",    "QA1ECVALCRE2",    "QA1ECAMMSVAFO2",  "QA1ECPERDES2",
                                           "QA1ECDIFF2",      "QA1SVALCREDITI1", "QA1SVALCREDITI2", "QA1PERDITE_CRE1",
                                           "QA1PERDITE_CRE2", "QA1TOT_DEDUCIB"};
    bool tuttiVuoti = true;
    for (const char* c : kCrediti) tuttiVuoti = tuttiVuoti && Vuoto(r, c);
    Imposta(r, "QA1NATCONTR", tuttiVuoti ? "1" : "2");
}

void cFnzUSC::QuadroRS2(Record& r) {
    static const char* const kColonne[] = {"RB1TIPOAGE", "RB1STATO", "RB1AANNODE", "RB1AANNORI", "RB1PROVINCIA", "RB1REDDESE"};
    if (Ctx().Modulo() != 1) return;
    for (int i = 1; i <= 3; ++i)
        for (const char* c : kColonne) {
            const std::string da = c + std::to_string(i + 3);
            Copia(r, da, c + std::to_string(i));
            Svuota(r, da);
        }
}

void cFnzUSC::TagliaZero(Record& r, std::string_view campo) {
    const std::string t = Testo(r, campo);
    if (!t.empty() && t[0] == '0') Imposta(r, campo, t.substr(1, 1));
}

void cFnzUSC::QuadroRS_VerificaOper(Record& r) {
    Imposta(r, "QA1PCALCM", "X");
    Imposta(r, "QA1INSMAN_VARIA", "X");
    for (const char* c : {"QA1PSESOST", "QA1PEDISAPPLIC", "QA1PSPERDSIST"}) TagliaZero(r, c);
}

void cFnzUSC::sbQuadroRS_DatiBilancio(Record& r) {
    Imposta(r, "QA1SOGGETTOIAS", "1");
    if (Testo(r, "QARF_CAMPICOMP") == "X") {
        Svuota(r, "QARF_CAMPICOMP");
        Imposta(r, "QA1CMBCONTOECON", "1");
    } else if (Testo(r, "QA1CHKCESSPERD") == "X") {
        Svuota(r, "QA1CHKCESSPERD");
        Imposta(r, "QA1CMBCONTOECON", "2");
    }
}

void cFnzUSC::QuadroRS_ElebZFU_Man(Record& r) {
    std::string b = r.buffer();
    if (b.size() <= InizioDatiRecord2) return;
    const std::string dati = b.substr(InizioDatiRecord2, LunghezzaDati);
    b.replace(InizioDatiRecord1, dati.size(), dati);
    r.setBuffer(b);
}
