#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/errore.h"
#include "import/dispatcher.h"

class Record;
class Field;
class DichiarazioneTelematica;

// The post-import classes of the company return (cFnzUSC, model "760"), the partnership return
// (cFnzUSP, "750") and the non-commercial bodies' return (cFnzENC, "760B"). The map names a
// method of one of them after an archive; the dispatcher (dispatcher.h) runs it on the archive's
// record once the element's fields are in it, and the import saves what the method left there.
//
// Contract every method keeps (what the import sees):
//   - it takes the record by reference; it may change fields, replace the whole buffer, clear
//     the record (so that the import saves nothing: the key's module number reads 0) or put
//     another record in its place;
//   - an error inside a method ends it where it happened, without a message, keeping what was
//     done up to there (rows written stay written). The only boxes the classes show are
//     "Errore: " followed by the method name of the section I and II methods of quadro RT;
//   - records written into other archives go through handles of their own, which join the
//     declaration's batch of the run like the import's own writes;
//   - cFnzUSC alone has NumArchivio: 1 "760_PN1", 2 "760_RN1", 3 "760_TN1", 4 "760_GN1"; the
//     dispatcher sets it to 0 before each call and a value above 1 makes the telematic import save
//     the record in that file of the archive's list.
//
// The three classes register under "KelRedImpTeQuaLib.cFnzUSC", ".cFnzUSP" and ".cFnzENC".
namespace fnzsc {

// The current module number and declaration of the telematic-file object of the instance.
// Errore 91 when the instance holds no object (or the object no current declaration).
class Contesto {
public:
    explicit Contesto(const std::shared_ptr<FileTelematico>& f) : f_(f.get()) {}
    FileTelematico& Telematico() const;
    long Modulo() const;
    int AnnoFile() const;
    DichiarazioneTelematica& Dichiarazione() const;
    std::string CodiceFiscale() const;              // of the current declaration
    std::string CodiceFiscaleAnagrafico() const;    // AUCODFI of its anagraphic record
    long CodiceDitta() const;                       // AUCODNO of its anagraphic record

private:
    FileTelematico* f_;
};

// ---- value tests as the methods make them --------------------------------------------------

// The record layer's empty test of a field.
bool Vuoto(Record& r, std::string_view campo);
// The field's value as text (trailing blanks dropped).
std::string Testo(Record& r, std::string_view campo);
// A numeric comparison of a field's value: a text that is no number raises Errore 13 ("Tipo non
// corrispondente"); an empty text reads as 0.
double ValoreNumerico(Record& r, std::string_view campo);
// The same of a field already found.
double ValoreNumerico(const ::Field& campo);
bool UgualeNumero(Record& r, std::string_view campo, double n);
// Sets a field's value (through the layer, converted by the field's type). Errore 13 or 6 when
// the field refuses it.
void Imposta(Record& r, std::string_view campo, std::string_view testo);
void ImpostaIntero(Record& r, std::string_view campo, long long n);
// Copies a field's value into another field of the same record, or of another record.
void Copia(Record& r, std::string_view da, std::string_view a);
void CopiaTra(Record& da, Record& a, std::string_view campo);
void Svuota(Record& r, std::string_view campo);

// The definitive switch of the import as the return's flag: "S" on, "N" off.
std::string FlagDefinitivo();

// A file under the data root of the import's application context ("\red6\qa1").
std::string FileSottoRadice(std::string_view nome);

// The record of layout `layout` in the first loaded descriptor set. Errore 91 when that set is not
// loaded, Errore 9 when it has no such layout.
std::shared_ptr<Record> RecordPrimoSet(int layout);

// The fields of a frontispiece that name its intermediary (the numbers, the tax code, who prepared
// the return and the register entry).
struct CampiIntermediario {
    const char* numero;          // the intermediary's number in the shared archive
    const char* codiceFiscale;
    const char* preparazione;    // 1 when the declarant prepared the return
    const char* iscrizione;      // the intermediary's register number
};

// Looks the frontispiece's intermediary up in the shared archive "\base\intermed" and copies its
// tax code; an intermediary that is the declarant's own office (CAF of employees or of
// enterprises) makes the return prepared by the declarant, without intermediary. `tracciato` gives
// the record to read the archive with, taken once the archive is open; its errors pass through.
// An archive that does not open, or no such intermediary, leaves the frontispiece as it was.
void RiportaIntermediario(Record& r, const CampiIntermediario& campi,
                          const std::function<std::shared_ptr<Record>()>& tracciato);

}  // namespace fnzsc

// The common part of the three classes: the telematic object and the value helpers.
class cFnzSC : public ClassePostImportazione {
public:
    std::string NomeClasse() const override { return nome_; }
    // The quadri RF and RG whose main records and multi-record rows the classes complete.
    enum class QuadroRFRG { RF760, RF750, RG750, RFENC, RGENC };
    enum class RigheRFRG { RF760, RF750, RG750, RFENC };

protected:
    // An object of the class whose members are in `tabella` (filled once per class).
    cFnzSC(std::string nome, const TabellaPostImportazione& tabella)
        : ClassePostImportazione(tabella), nome_(std::move(nome)) {}
    fnzsc::Contesto Ctx() const { return fnzsc::Contesto(Telematico()); }
    // Registers a method that does nothing (the map may name it).
    static void RegistraVuoto(TabellaPostImportazione& t, std::string_view nome);

    // ---- members shared by two or three classes ------------------------------------------
    // Quadro RT (rt): section I codes, section II flags and copies, section III flag and copy.
    void RT1(Record& r, const std::string& nomeMetodo);
    void RT2(Record& r, const std::string& nomeMetodo, bool conMessaggio);
    void RT3(Record& r, bool partnership);
    // Quadro RU (ru).
    void RU1(Record& r);
    void RU2(Record& r);
    // The next module number of the record's RU key (layout `layout` of loaded set `set`).
    int16_t CercaLastRU(Record& oRec, int set, int layout, std::string_view nomeLayout);
    // Removes the stored records of the RU key of `oRec` (record type, tax code, section), every
    // module, through the same layout as CercaLastRU. A removal that fails raises Errore.
    void EliminaRigheRU(Record& oRec, int set, int layout, std::string_view nomeLayout);
    // Frontispiece (frontespizio): the initialisation routine of the model over the buffer.
    void InizializzaFrontespizio(Record& r, bool modello750);
    struct Intermediario {
        int layout;
        const char* avviso;
        const char* ricevuta;
        const char* procedura;
    };
    void FrontespizioIntermediario(Record& r, const Intermediario& m);
    // Quadri RF and RG (rf): the main record of a module and the rows it needs, the kind of
    // accounting of a partnership ("O" ordinary, "S" simplified, in "\red5\anag5"), and a
    // multi-record row with the main record of its module.
    void CompletaQuadroRFRG(Record& r, QuadroRFRG quale);
    void sbSettaTipoContabilita(const char* lettera);
    void RigaMultiplaRFRG(Record& r, RigheRFRG quale);
    // A reference field of an RS row: the reference quadro of the declarant's RS element of the
    // current module.
    void RiferimentoRS(Record& r, std::string_view campo);
    // The land, building and lease-contract rows (fnzsc_terfab.cpp): "QuadroRA" + sigla,
    // "QuadroRB" + sigla and the contracts method `contratti`, each over the land and buildings
    // procedures with the model index of its name ("ContrattiRB" + sigla for the contracts).
    static void RegistraTerreniFabbricati(TabellaPostImportazione& t, const char* sigla, const char* contratti);

private:
    std::string nome_;
};

class cFnzUSC : public cFnzSC {
public:
    cFnzUSC();
    int16_t NumArchivio() const { return numArchivio_; }
    void NumArchivio(int16_t n) { numArchivio_ = n; }

    void QuadroFD_BBUSC(Record& r);
    void QuadroRS_SezMul_USC(Record& r);
    void QuadroRS1(Record& r);
    void QuadroRS2(Record& r);
    void QuadroRS3(Record& r);
    void QuadroRS_USC(Record& r);
    void TagliaZero(Record& r, std::string_view campo);
    void QuadroRS_VerificaOper(Record& r);
    void sbQuadroRS_DatiBilancio(Record& r);
    void QuadroRS_ElebZFU_Man(Record& r);
    void QuadroRS_AiutiStato(Record& r);
    void QuadroRS_GrandFathering(std::shared_ptr<Record>& r);
    void QuadroRS1_Consorzi(Record& r);
    void sbQuadroNI(Record& r);
    void QuadroRIUSC(Record& r);
    // The declarant's section-3 records of quadro RQ ("\red6\qrh"): module 0 with QRQCALMAN "S"
    // (and, for the kind "ACE", QRQ2RSART84 from the record's QA2_CMB_ART84), module 1 added when
    // missing. `handle` -1 opens the file here (and closes it); another handle is the caller's,
    // left open. With `aggiorna` off an existing module-0 record stops it before any write.
    void sbAggiornaRecordRQ(Record& oRecord, int handle, bool aggiorna, std::string_view tipo);

    // The carries into the quadro that computes the tax (RN, GN, TN, PN), the ACE quadro and
    // quadro RQ, and the liberal donations (fnzsc_riporti.cpp). `tipo` "PERDITE" follows the
    // losses rule, any other text the start-up (standard) rule; sbScriviSecondoRecord's kinds
    // are "ACE" and "ALLOGGI".
    void sbRiportaPerdite(Record& oRecord, std::string_view tipo);
    void sbScriviSecondoRecord(std::string_view tipo, Record& oRecord);
    void sbRiportaAlloggi(Record& oRecord);
    void sbQuadroRS_ACE(Record& r);
    void sbACE_Rendimento(Record& r);
    void sbACE_Art84(Record& r);
    void sbACE_Eccedenze(Record& r);
    void sbACE_EccedenzeRQ(Record& r);
    void QuadroRS_ErogLib(std::shared_ptr<Record>& r);

private:
    static const TabellaPostImportazione& Tabella();
    int16_t numArchivio_ = 0;
};

class cFnzUSP : public cFnzSC {
public:
    cFnzUSP();
    void ParametriUSP(Record& r);
    // Quadri RE, RQ, RM, RK and AC (fnzsc_terfab.cpp).
    void QuadroRE(Record& r);
    void QuadroRQ1(Record& r);
    void sbQuadroRM_USP(Record& r);
    void QuadroRK(Record& r);
    // A section-1 row of quadro AC whose QAC1CFPERC the declarant's archive "\red5\QAC" already
    // holds takes over that stored row.
    void sbQuadroAC1(Record& r);

private:
    static const TabellaPostImportazione& Tabella();
    static void RegistraQuadriUSP(TabellaPostImportazione& t);
};

class cFnzENC : public cFnzSC {
public:
    cFnzENC();
    // Quadri RE, RQ and IQ (fnzsc_terfab.cpp).
    void QuadroREENC(Record& r);
    void QuadroRQENC(Record& r);
    void QuadroIQENC(Record& r);
    void QuadroIQPReg1ENC(Record& r);
    void QuadroIQPReg2ENC(Record& r);
    void QuadroIQPReg3ENC(Record& r);

private:
    static const TabellaPostImportazione& Tabella();
    static void RegistraQuadriENC(TabellaPostImportazione& t);
};

// Registers the three classes under their ProgIDs.
void RegistraClassi_FnzSC();
