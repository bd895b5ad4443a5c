// Quadro E of the 730: each member runs the expense routine of its kind, then the flag update
// that carries the record into the quadro's main record and the rows archive.
#include <optional>
#include <string>

#include "base/errore.h"
#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "import/oneri_importazione.h"

using namespace cfnz730;
using namespace ModImpTeOneri;

namespace {
constexpr const char* ArchivioQuadroE = "\\red3\\qe";
constexpr int LayoutPrincipale = 10;
constexpr int LayoutRiga = 41;
constexpr int LayoutMultiRiga = 36;

// The read handle of the flag update reaches only the library's computation of the "N" and "%"
// prospects (UlterioriCalcoli, by the record's kind, which the update leaves as it is): for the
// other kinds, most rows, the quadro's archive is not opened a second time for nothing.
bool LetturaServe(Record& r) {
    const ::Field* k = r.Fields().Trova("REDTRSEZ");
    if (!k) return false;
    const std::string tipo = k->Testo();
    return tipo == "N" || tipo == "%";
}
}  // namespace

void cFnz730::sbAggiornaFlagManOneri_730(Record& r) {
    try {
        ArchivioPasso scrittura(ArchivioQuadroE, true);
        std::optional<ArchivioPasso> lettura;
        if (LetturaServe(r)) lettura.emplace(ArchivioQuadroE, false);
        if (scrittura.Aperto())
            sbAggiornaFlagMan(r, scrittura.Handle(), lettura ? lettura->Handle() : -1, LayoutPrincipale, Modello730,
                              LayoutRiga);
    } catch (const Errore&) {
        // the flag update ends silently; both archives are closed on the way out
    }
}

void cFnz730::QuadroE730(Record& r) { sbInizializzaFlag_Oneri(r, Modello730); }
void cFnz730::QuadroE730Hand(Record& r) { sbAggiornaFlagManOneri_730(r); }
void cFnz730::QuadroE730Edil(Record& r) { sbAggiornaFlagManOneri_730(r); }

void cFnz730::QuadroE6730(Record& r) {
    QuadroE730(r);
    RateizzazionePrecedenti_Oneri(r);
}

void cFnz730::QuadroE730_DetrazArredamento(Record& r) {
    DetrazArredamento_Oneri(r, Modello730, AnnoFile());
    sbAggiornaFlagManOneri_730(r);
}
void cFnz730::QuadroE730_DetrazArredamentoGiovani(Record& r) { QuadroE730_DetrazArredamento(r); }
void cFnz730::QuadroE730_DetrazArredamentoIva(Record& r) { QuadroE730_DetrazArredamento(r); }
void cFnz730::QuadroESpeseDetPatologie(Record& r) { sbAggiornaFlagManOneri_730(r); }
void cFnz730::QuadroESpeseSanitarie(Record& r) { sbAggiornaFlagManOneri_730(r); }
void cFnz730::QuadroESpeseFamNonACarico(Record& r) { sbAggiornaFlagManOneri_730(r); }

void cFnz730::QuadroE_Detraz55_730(Record& r) {
    Detraz55_Oneri(r);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::CaniGuida730(Record& r) { sbAggiornaFlagManOneri_730(r); }

void cFnz730::MutuiAbitazionePrincipale730(Record& r) {
    UlterioriCalcoli(r, Modello730, nullptr, -1);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::QuadroE730_AbitazDateLocaz(Record& r) {
    AbitazDateLocaz_Oneri(r);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::MultiRigaDetraz_730(Record& r) {
    AggiornaTipoRec_Oneri(r, "Detraz", LayoutMultiRiga, "REDCODTELE_MUL", Modello730);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::MultiRigaDeduc_730(Record& r) {
    AggiornaTipoRec_Oneri(r, "Deduc", LayoutMultiRiga, "REDCODTELE_MUL", Modello730);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::MultiRigaLocaz_730(Record& r) {
    AggiornaTipoRec_Oneri(r, "Locaz", LayoutMultiRiga, "REDCODTELE_LOC", Modello730);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::MultiCodice_730(Record& r) {
    try {
        ArchivioPasso a(ArchivioQuadroE, true);
        if (!a.Aperto()) return;
        MultiCodice_Oneri(r, a.Handle(), LayoutPrincipale, Modello730);
        sbAggiornaFlagManOneri_730(r);
    } catch (const Errore&) {
        // closed silently
    }
}

void cFnz730::QuadroE730_SpeseLeasing(Record& r) {
    SpeseLeasing_Oneri(r);
    sbAggiornaFlagManOneri_730(r);
}

void cFnz730::QuadroE730_AssegnoConiuge(Record& r) { sbAggiornaFlagManOneri_730(r); }
