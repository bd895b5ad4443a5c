// Quadro E of the 730: each member runs the expense routine of its kind, then the flag update
// that carries the record into the quadro's main record and the rows archive.
#include <optional>
#include <string>

#include "base/errore.h"
#include "import/cfnz730.h"
#include "import/cfnz730_interno.h"
#include "import/oneri_importazione.h"
#include "import/oneri_interno.h"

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
    const ::Field* k = nullptr;
    try {
        k = &CAMPO_NOTO(r, "REDTRSEZ");  // the field as the name finds it
    } catch (const Errore&) {
        return false;  // a record without it
    }
    const std::string tipo = k->Testo();
    return tipo == "N" || tipo == "%";
}

// The flag update on the quadro's archive opened for writing: `aperto` (when open) is the
// caller's, else one of its own.
void AggiornaFlagMan(Record& r, ArchivioPasso* aperto) {
    try {
        std::optional<ArchivioPasso> proprio;
        if (!aperto || !aperto->Aperto()) aperto = &proprio.emplace(ArchivioQuadroE, true);
        ArchivioPasso& scrittura = *aperto;
        std::optional<ArchivioPasso> lettura;
        if (LetturaServe(r)) lettura.emplace(ArchivioQuadroE, false);
        if (scrittura.Aperto())
            sbAggiornaFlagMan(r, scrittura.Handle(), lettura ? lettura->Handle() : -1, LayoutPrincipale, Modello730,
                              LayoutRiga);
    } catch (const Errore&) {
        // the flag update ends silently; both archives are closed on the way out
    }
}

// A multi-row record: its typing and then its flag update, through one open of the quadro's
// archive for writing (the typing only reads it).
void TipoEFlag(Record& r, const char* tipo, const char* campoCodice) {
    std::optional<ArchivioPasso> quadro;
    try {
        quadro.emplace(ArchivioQuadroE, true);
    } catch (const Errore&) {
        quadro.reset();  // each step opens its own, as it would alone
    }
    ArchivioPasso* aperto = quadro ? &*quadro : nullptr;
    AggiornaTipoRec_Oneri(r, tipo, LayoutMultiRiga, campoCodice, Modello730, aperto);
    AggiornaFlagMan(r, aperto);
}
}  // namespace

void cFnz730::sbAggiornaFlagManOneri_730(Record& r) { AggiornaFlagMan(r, nullptr); }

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
    TipoEFlag(r, "Detraz", "REDCODTELE_MUL");
}

void cFnz730::MultiRigaDeduc_730(Record& r) {
    TipoEFlag(r, "Deduc", "REDCODTELE_MUL");
}

void cFnz730::MultiRigaLocaz_730(Record& r) {
    TipoEFlag(r, "Locaz", "REDCODTELE_LOC");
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
