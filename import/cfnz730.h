#pragma once
// The post-import class of the 730 return, ProgID "KelRedImpTeQuaLib.cFnz730" (tag "cfnz730" of
// the dispatcher). For every record of an archive whose map line names one of its members, the
// import calls the member by name with the record it has just filled and not yet written: the
// member completes the record in memory (the import writes it after the member returns) and may
// read and write other archives of the declarant, which it opens and closes within the call.
//
// The members raise their errors (Errore) to the caller, which ignores them: a failing member
// ends where it fails, the record keeps what was set before and is still written. Archives the
// members write join the batch of the declaration being imported, so a declaration that fails
// leaves them as they were.
#include <memory>
#include <string>

#include "import/dispatcher.h"

class Pds;

namespace cfnz730 {

// The personal data of a subject for the shared register, as the caller hands them (texts,
// empty = no value), in the register's order.
struct DatiUnica {
    std::string CodiceFiscaleSoggetto, Cognome, Nome, Sesso, PartitaIva, EMail, ComuneNascita, ProvinciaNascita,
        DataNascita, IndirizzoResidenza, ComuneResidenza, ProvinciaResidenza, CapResidenza, TelefonoResidenza, Fax1,
        IndirizzoDomicilio, ComuneDomicilio, ProvinciaDomicilio, CapDomicilio, TelefonoDomicilio, Fax2;
};

// Where the register's record layout comes from: layout 0 of the run's first descriptor set (the
// 730 import's, which describes the register), or, for a run whose sets do not describe it (the
// individual return's), layout 0 of the 730 import's descriptor "rd3imp01" loaded by name.
enum class TracciatoUnica { SetDellImportazione, Descrittore730 };

// Finds the subject of the tax code in "\base\unica" (by the tax code to use, then by tax code)
// or creates it with the lowest free number, the seven euro years at 2002 and AUFLASCR "N";
// fills the personal data when a surname is given and the record has none, and then tells the
// service library (WfnRedSyncNewUnica 3, number, 0, 0). A record that has a surname is never
// changed. A blank tax code touches nothing: it would take any subject without one. A new
// record refused as a duplicate (another workstation took the number meanwhile) takes the next
// free number. No message; a birth date that is no date is an Errore, with nothing written.
// The subject's number in the register (found or made); 0 when the register holds none for it
// (a blank tax code, a register that cannot be opened, every number taken).
int sbAggiornaUnica(const DatiUnica& dati, TracciatoUnica tracciato = TracciatoUnica::SetDellImportazione);

}  // namespace cfnz730

class cFnz730 : public ClassePostImportazione {
public:
    cFnz730();
    std::string NomeClasse() const override { return "cFnz730"; }

    // Frontispiece: the declarant (with the heir or representative) and the spouse.
    void QuadroFD_BB730(Record& oRecord);
    void QuadroFC_BB730(Record& oRecord);
    // The 4-character code of the municipality named in field mComune of province mProvincia;
    // empty when the name is blank.
    std::string LeggiCodiceComune(Record& oRecord, const std::string& mComune, const std::string& mProvincia);
    // Withholding agent and intermediary.
    void Quadro_Sostituto(Record& oRecord);
    void QuadroPRE(Record& oRecord);

    // Dependants.
    void QuadroFA_PD_PrimoFiglio(Record& oRecord);
    void QuadroFA_PD_PrimoFiglioPrecomp(Record& oRecord);
    void QuadroFA_PD(Record& oRecord);
    void QuadroFA_PC_PrimoFiglio(Record& oRecord);
    void QuadroFA_PC(Record& oRecord);
    void flagConiugeACaricoFA(Record& oRecord);
    void flagConiugeACaricoFANormale(Record& oRecord);
    void accorpaRigheFA(Record& oRecord);
    void spostaRigaFA(Record& oRecord, int nRigaSorg, int nRigaDest);

    // Quadro E.
    void QuadroE730(Record& oRecord);
    void QuadroE730Hand(Record& oRecord);
    void QuadroE730Edil(Record& oRecord);
    void QuadroE6730(Record& oRecord);
    void QuadroE730_DetrazArredamento(Record& oRecord);
    void QuadroE730_DetrazArredamentoGiovani(Record& oRecord);
    void QuadroE730_DetrazArredamentoIva(Record& oRecord);
    void QuadroESpeseDetPatologie(Record& oRecord);
    void QuadroESpeseSanitarie(Record& oRecord);
    void QuadroESpeseFamNonACarico(Record& oRecord);
    void sbAggiornaFlagManOneri_730(Record& oRecord);
    void QuadroE_Detraz55_730(Record& oRecord);
    void CaniGuida730(Record& oRecord);
    void MutuiAbitazionePrincipale730(Record& oRecord);
    void QuadroE730_AbitazDateLocaz(Record& oRecord);
    void MultiRigaDetraz_730(Record& oRecord);
    void MultiRigaDeduc_730(Record& oRecord);
    void MultiRigaLocaz_730(Record& oRecord);
    void MultiCodice_730(Record& oRecord);
    void QuadroE730_SpeseLeasing(Record& oRecord);
    void QuadroE730_AssegnoConiuge(Record& oRecord);

    // Quadro D.
    void QuadroD730_D1D2(Record& oRecord);
    void QuadroD730_D3(Record& oRecord);
    void QuadroD730_D4D5(Record& oRecord);

    // Quadri A and B.
    void ElaboraQuadroA(Record& oRecord);
    void ElaboraQuadroB(Record& oRecord);
    void ElaboraQuadroBContratto(Record& oRecord);

    // Quadro C precompiled, the land-and-buildings wrappers, sums given back, quadro F.
    void QuadroCPrecompilatoMAN(Record& oRecord);
    void QuadroCPrecompilatoMUL1(Record& oRecord);
    void QuadroCPrecompilatoMUL2(Record& oRecord);
    void QuadroRA730(Record& oRecord);
    void QuadroRB730(Record& oRecord);
    void ContrattiRB730(Record& oRecord);
    void E730_RestituzioneSomme(Record& oRecord);
    void QuadroF_730(Record& oRecord);
    void QuadroFSez4_730(Record& oRecord);

    // The library-wide descriptor sets and application context (nothing in this system calls
    // them; they belong to the class's interface).
    void Pds(std::shared_ptr<::Pds> set);
    std::shared_ptr<::Pds> Pds() const;
    void Childapp(std::shared_ptr<ChildApp> contesto);

private:
    std::string LeggiCapComune730(Record& oRecord, const std::string& mComune, const std::string& mProvincia);
    void sbElaboraRigheFA(Record& oRecord, const std::string& sTipo, bool bPrimoFiglio);
    bool fnUnisciRigaFA(Record& oRecord, int nRiga, const std::string& sTipo);
    void sbPulisciRigaFA(Record& oRecord, int nRiga);
    void LegameConiuge(Record& oRecord);
    void RegioneDaProvincia(Record& oRecord, const std::string& provincia, const std::string& campo);
    void CompletaFrontespizio(Record& oRecord);
    int AnnoFile() const;
};

// Registers cFnz730 by its ProgID, with the members the import map may name.
void RegistraClassi_cFnz730();
