// Expenses quadro RP of the individual return: the imported rows completed by the shared expense
// routines (model 0) and carried into the quadro's main record, the renovation-and-furniture row
// split over free module numbers, the manual multi-row amounts gathered by row kind.
#include <string>

#include "import/cfnz730_interno.h"
#include "import/cfnzqov.h"
#include "import/routine_interno.h"
#include "import/oneri_importazione.h"
#include "records/records.h"

using namespace fnzsc;
using namespace ModImpTeOneri;
using cfnz730::ArchivioPasso;
using cfnz730::RecordDelSet;

namespace {

constexpr const char* ArchivioQuadroRP = "\\diz4\\qp";
constexpr int LayoutPrincipale = 7;
constexpr int LayoutRiga = 116;
constexpr int LayoutDettaglio = 108;
constexpr int LayoutManMultiRiga = 88;
// Manual multi-row imports carry module numbers from 51 on: 51 is the record of module 1.
constexpr long ScartoManMultiRiga = 50;
constexpr int SlotManMultiRiga = 10;

}  // namespace

void cFnzQOV::sbAggiornaFlagManOneri_QOV(Record& r) {
    try {
        ArchivioPasso scrittura(ArchivioQuadroRP, true);
        ArchivioPasso lettura(ArchivioQuadroRP, false);
        if (scrittura.Aperto())
            sbAggiornaFlagMan(r, scrittura.Handle(), lettura.Handle(), LayoutPrincipale, ModelloPF, LayoutRiga);
    } catch (const Errore&) {
        // ends quietly; both archives are closed on the way out
    }
}

void cFnzQOV::QuadroRPQOV(Record& r) { sbInizializzaFlag_Oneri(r, ModelloPF); }

void cFnzQOV::QuadroRP6QOV(Record& r) {
    QuadroRPQOV(r);
    RateizzazionePrecedenti_Oneri(r);
}

void cFnzQOV::QuadroRPQOV_DetrazArredamento(Record& r) {
    DetrazArredamento_Oneri(r, ModelloPF, Ctx().AnnoFile());
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::MutuiAbitazionePrincipaleQOV(Record& r) {
    UlterioriCalcoli(r, ModelloPF, nullptr, -1);
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::MultiRigaDetraz_QOV(Record& r) {
    AggiornaTipoRec_Oneri(r, "Detraz", LayoutDettaglio, "REDCODTELE_MUL", ModelloPF);
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::MultiRigaDeduc_QOV(Record& r) {
    AggiornaTipoRec_Oneri(r, "Deduc", LayoutDettaglio, "REDCODTELE_MUL", ModelloPF);
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::MultiRigaLocaz_QOV(Record& r) {
    AggiornaTipoRec_Oneri(r, "Locaz", LayoutDettaglio, "REDCODTELE_LOC", ModelloPF);
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::MultiCodice_QOV(Record& r) {
    try {
        ArchivioPasso a(ArchivioQuadroRP, true);
        if (!a.Aperto()) return;
        MultiCodice_Oneri(r, a.Handle(), LayoutPrincipale, ModelloPF);
        sbAggiornaFlagManOneri_QOV(r);
    } catch (const Errore&) {
        // the routine traps its own errors: the codes written so far stay, nothing is reported
    }
}

void cFnzQOV::QuadroRPQOV_SpeseLeasing(Record& r) {
    SpeseLeasing_Oneri(r);
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::QuadroRP_Detraz55_QOV(Record& r) { Detraz55_Oneri(r); }

void cFnzQOV::QuadroRP_AbitazDateLocaz(Record& r) {
    AbitazDateLocaz_Oneri(r);
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::QuadroRP_StartUp(Record& r) {
    if (!Vuoto(r, "RED_SPESETOTALE")) Copia(r, "RED_SPESETOTALE", "RED_MT1R1");
    sbAggiornaFlagManOneri_QOV(r);
}

void cFnzQOV::QuadroRP_SpeseRistrutturazArredo(Record& r) {
    try {
        // 1. - 2. The work record of the rows' own descriptor, on its archive.
        Pds pds;
        if (pds.Load("RD4QUP02")) {
            const int anno = Ctx().AnnoFile();
            auto w = pds.Record(1);
            w->fdArchivio(pds.Handle(0));
            const std::string importato = r.buffer();
            // 3. The first free module number of the row's kind from `da` on: the work record
            // then holds the imported row under that number.
            auto libero = [&](long long da) {
                long long n = da;
                for (;;) {
                    w->setBuffer(importato);
                    ImpostaIntero(*w, "REDNUQUA", n);
                    if (w->Reposition(false) != 0) break;
                    n = w->Field("REDNUQUA").Intero() + 1;
                }
                w->setBuffer(importato);
                ImpostaIntero(*w, "REDNUQUA", n);
                return n;
            };
            // The rows of the kind a previous run over the file stored give way to the file's.
            SostituisciRigheNumerate(r, ModelloPF, Testo(r, "REDTRSEZ"));
            const long long modulo = libero(r.Field("REDNUQUA").Intero());
            ImpostaIntero(r, "REDNUQUA", modulo);
            // 4. The first line stays in the imported row.
            if (!Vuoto(r, "REDNUMRIGA_FA") || !Vuoto(r, "RED_RATA_MUL1") || !Vuoto(r, "RED_RATA_MUL2")) {
                Copia(r, "RED_RATA_MUL1", "RED_SPESADETRAI");
                Copia(r, "RED_RATA_MUL2", "RED_IMPORTORATA");
                DetrazArredamento_Oneri(r, ModelloPF, anno);
            }
            // 5. The second line is a row of its own on the next module that no stored row holds:
            // the one right after the first line's may be taken already.
            if (!Vuoto(r, "REDNUMRIGHE") || !Vuoto(r, "RED_RATA_MUL3") || !Vuoto(r, "RED_RATA_MUL4")) {
                libero(modulo + 1);
                Copia(*w, "REDNUMRIGHE", "REDNUMRIGA_FA");
                importazione::ScriviValore(w->Field("RED_SPESADETRAI"), r.Field("RED_RATA_MUL3").Value());
                importazione::ScriviValore(w->Field("RED_IMPORTORATA"), r.Field("RED_RATA_MUL4").Value());
                DetrazArredamento_Oneri(*w, ModelloPF, anno);
                if (w->Save(1) != 0) throw Errore(w->Iserrno(), "Scrittura non riuscita");
            }
        }
        sbAggiornaFlagManOneri_QOV(r);
    } catch (const Errore&) {
        // an error before the flag update skips it
    }
}

void cFnzQOV::QuadroRPQOV_ManMultiRiga(Record& r) {
    try {
        // 1. A row with a second amount is not a manual multi-row one.
        if (!Vuoto(r, "RED_MT1R2")) return;
        ArchivioPasso a(ArchivioQuadroRP, true);
        if (!a.Aperto()) return;
        // 3. - 4. The record of the row kind, new with the row's code when missing.
        auto m = RecordDelSet(LayoutManMultiRiga);
        m->Attach(a.File());
        m->Clear();
        Imposta(*m, "REDTR", "A");
        CopiaTra(r, *m, "REDCOFI");
        Imposta(*m, "REDTRSEZ", "s");
        ImpostaIntero(*m, "REDNUQUA", r.Field("REDNUQUA").Intero() - ScartoManMultiRiga);
        if (m->Reposition(false) != 0) {
            m->Clear();
            Imposta(*m, "REDTR", "A");
            CopiaTra(r, *m, "REDCOFI");
            Imposta(*m, "REDTRSEZ", "s");
            ImpostaIntero(*m, "REDNUQUA", r.Field("REDNUQUA").Intero() - ScartoManMultiRiga);
            CopiaTra(r, *m, "REDCODIC");
        }
        // 5. The first empty slot takes the amount.
        bool posto = false;
        for (int i = 1; i <= SlotManMultiRiga && !posto; ++i) {
            const std::string slot = "RED_MT1R" + std::to_string(i);
            if (!Vuoto(*m, slot)) continue;
            importazione::ScriviValore(m->Field(slot), r.Field("RED_MT1R1").Value());
            posto = true;
        }
        if (!posto) return;
        if (m->Save(1) != 0) throw Errore(m->Iserrno(), "Scrittura non riuscita");
        ImpostaIntero(r, "RED_MT1R1", 0);
        a.Chiudi();
        sbAggiornaFlagManOneri_QOV(r);
    } catch (const Errore&) {
        // the routine traps its own errors: what was written so far stays, nothing is reported
    }
}
