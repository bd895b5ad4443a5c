#pragma once
// The post-import class of the individual return, ProgID "KelRedImpTeQuaLib.cFnzQOV" (tag
// "cfnzqov" of the dispatcher). For every record of an archive whose map line names one of its
// members the import calls the member by name with the record it has just filled and not yet
// written: the member completes the record in memory (the import writes it afterwards) and may
// read and write other archives of the declarant, which it opens and closes within the call.
//
// Contract the members keep:
//   - they take the record by reference and never put another record in its place; a member
//     that clears the record (an expense row the engine must not keep) makes the import skip it;
//   - an error inside a member ends it where it happened, without a message (the import's call by
//     name ignores it), keeping what was set before; records already written stay written. The
//     members that trap their own errors (the business quadri, the losses, the RP flag update and
//     row splitting) release what they opened and end quietly too. The one box the class shows is
//     "Errore: QuadroRT1QOV";
//   - archives the members write go through handles of their own, which join the batch of the
//     declaration being imported like the import's own writes;
//   - a map line naming a member outside the table, or one of the two look-ups (which take more
//     than the record), does nothing: the record is written as imported.
//
// Layouts of the run's descriptor sets (rd4imp01 and rd4imp02 of the individual-return maps):
// set 1: 7 expenses main record, 19 RF record, 20 RG record, 42/43/48/69 RR sections "1", "A",
// "T", "B", 72 intermediaries, 73 declarants, 88 manual multi-row record; set 2: 8 expenses detail
// record, 16 expenses row, 21 RU row ("RD4RU1V3").
#include <memory>
#include <string>

#include "import/fnzsc.h"

class cFnzQOV : public cFnzSC {
public:
    cFnzQOV();

    // Municipality look-ups offered to callers of the class: the 5-character postal code and the
    // 4-character code of the municipality in field mComune of province mProvincia; empty when
    // the name is blank.
    std::string LeggiCapComune(Record& oRecord, const std::string& mComune, const std::string& mProvincia);
    std::string LeggiCodiceComune(Record& oRecord, const std::string& mComune, const std::string& mProvincia);

    // Frontispiece, address, intermediary and commitment, parameters.
    void QuadroFD_BBQOV(Record& r);
    void QuadroFD_ANQOV(Record& r);
    void QuadroFD_PREQOV(Record& r);
    void ParametriQOV(Record& r);

    // Contributions quadro RR.
    void QuadroRR1QOV(Record& r);
    void QuadroRR1MULQOV(Record& r);

    // Business quadri RE, RF, RG, RD; flat-rate CM/LM and losses.
    void QuadroREQOV(Record& r);
    void QuadroRF(Record& r);
    void sbQuadroRF_QOV_parte2(Record& r);
    void QuadroRG(Record& r);
    void sbQuadroRG_QOV_parte2(Record& r);
    void QuadroRD(Record& r);
    void QuadroCMQOV(Record& r);
    void QuadroPERDQOV(Record& r);
    void QuadroLM(Record& r);
    void QuadroLM2(Record& r);

    // Expenses quadro RP.
    void QuadroRPQOV(Record& r);
    void QuadroRP6QOV(Record& r);
    void sbAggiornaFlagManOneri_QOV(Record& r);
    void QuadroRPQOV_DetrazArredamento(Record& r);
    void MutuiAbitazionePrincipaleQOV(Record& r);
    void MultiRigaDetraz_QOV(Record& r);
    void MultiRigaDeduc_QOV(Record& r);
    void MultiRigaLocaz_QOV(Record& r);
    void MultiCodice_QOV(Record& r);
    void QuadroRPQOV_SpeseLeasing(Record& r);
    void QuadroRP_Detraz55_QOV(Record& r);
    void QuadroRP_AbitazDateLocaz(Record& r);
    void QuadroRP_StartUp(Record& r);
    void QuadroRP_SpeseRistrutturazArredo(Record& r);
    void QuadroRPQOV_ManMultiRiga(Record& r);

    // Dependants FA, capital gains RT, credits RU, land and buildings, IRAP region.
    void QuadroFAQOV_PrimoRigo(Record& r);
    void QuadroFAQOV_PrimoFiglio(Record& r);
    void QuadroFAQOV(Record& r);
    void QuadroRT1QOV(Record& r);
    void QuadroRUEcc(Record& r);
    int16_t fnCercaLastRU(Record& oRec);
    void QuadroRAQOV(Record& r);
    void QuadroRBQOV(Record& r);
    void ContrattiRBPF(Record& r);

private:
    static const TabellaPostImportazione& Tabella();
    // The dependants' row last filled (26 down to 2); 0 when none.
    static int UltimaRigaFA(Record& r);
    static void SpostaConiugeFA(Record& r, int riga);
};

// Registers cFnzQOV by its ProgID.
void RegistraClassi_cFnzQOV();
