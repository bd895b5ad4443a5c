#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/evento.h"
#include "com/stato_record.h"
#include "com/variante.h"
#include "isa/sheet/collezione.h"
#include "isa/sheet/prospetto.h"
#include "kelisa23lib/layoutisa.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "services/registrolog.h"

class cISAServices;
class Tracciato;
class IAppContainer;
class cOffline;

// One ISA sheet: the data of the synthetic reliability index of one business activity of one
// declarant for the tax year, in six records of the record layer, with its screen layout, its
// change tracking and its place in the sheet archive "isa".
//
// Records (RecordS), each beginning with the 50-character archive key:
//   "KEY" the key fields; "G" general data; "E" the specific data of the ISA code and "C" the
//   engine results, both longer than one archive record and stored as chunks; "EC" the
//   accounting elements; "N" the notes.
// The library is built for one tax year: sheet and archive year AnnoImposta (2022), model year
// AnnoDichiarazione (2023), whatever a caller passes.
//
// Folders: the work folder is <program folder>/WSTU/<year>/ (the descriptors "StuIsa.x" and
// "<code>.x", the layouts "<code>.lst", older versions in "V<n>/"); the data folder is
// <data root>/STUDI/<year>/ (the archive "isa", the engine files). File names are matched
// without regard to case (isa/percorsi.h); archives go through the suite's resolver.
//
// Owners drive a sheet as Init, CaricaScheda, Read or editing, Save, Termina. The sheet reports
// through its events; FieldChange for every change of a field that the sheet did not make itself
// (while a load, a read, a save or a deletion runs, the record handlers only clear the record's
// changed flag, and that guard is cleared on every way out of those calls, errors included).
//
// Archive results (Read, Save, Delete) and their messages are as their members say below; the
// messages go through the message service (services/messaggi.h).
// The error of CaricaScheda for an ISA code whose layout descriptor is not among the program's
// (the number of a file not found).
inline constexpr int ErroreTracciatoIsaMancante = 53;

class cSchedaISA {
public:
    enum enReadFrom { rfNotSet = -1, rfDichiarativo = 0, rfcopia = 1, rfDichiarativoDaSimulazione = 2, rfSimulazioneDiCopia = 3 };
    enum enTipoElaborazione { teSave = 0, teCalcolo = 1, teVerifica = 2 };
    enum enTipoOffline { SelfExtractorExe = 0 };
    enum enTipoPrecompilato { tpSpecifico = 1, tpResiduale = 2, tpNonPresente = 3 };

    cSchedaISA();
    ~cSchedaISA();  // releases what Termina releases (without raising CaricataScheda)
    cSchedaISA(const cSchedaISA&) = delete;
    cSchedaISA& operator=(const cSchedaISA&) = delete;

    // ---- public variables ----
    std::int16_t PDSVersion = 0;  // major version of the loaded sheet descriptor
    std::int16_t ARCVersion = 0;  // never set
    std::int16_t LSTVersion = 0;  // never set
    enReadFrom ReadFrom = rfDichiarativo;  // kept for callers; Read takes its source as an argument
    std::intptr_t ParentIsaDichiarante = -1;  // the owning declarant's sheets (weak), -1 none
    bool IsBusy = false;

    // ---- records, layout, descriptor ----
    Pds* PDS() const { return m_Pds.get(); }
    Pds* LoadedPds() const { return m_Pds.get(); }
    CollezioneRecord* RecordS() const { return m_RecordS.get(); }
    LayoutIsa* LST() const { return m_LST.get(); }

    // ---- simple properties: "G" while a layout is loaded, the private values otherwise ----
    std::int16_t anno() const;
    void anno(std::int16_t v);
    std::int16_t ANNOMODELLO() const;
    void ANNOMODELLO(std::int16_t v);
    std::int16_t AnnoArchivi() const { return m_AnnoArchivi; }
    void AnnoArchivi(std::int16_t v);
    long Procedura() const;
    void Procedura(long v);
    std::int16_t Mese() const;
    void Mese(std::int16_t v);
    std::string CodiceFiscale() const;
    void CodiceFiscale(std::string_view v);
    std::int16_t NumeroElemento() const;
    void NumeroElemento(std::int16_t v);
    long QuadroImpresa() const;
    void QuadroImpresa(long v);
    long TipoReddito() const;
    std::string CodiceIsa() const;
    void CodiceIsa(std::string_view v);
    std::string codiceAttivita() const;
    void codiceAttivita(std::string_view v);
    std::int16_t AnnoApprovazione() const;
    void AnnoApprovazione(std::int16_t v);
    long TipoPrecompilato() const;
    void TipoPrecompilato(long v);
    std::string CognomeDichiarante() const;
    std::string NomeDichiarante() const;
    const std::string& DesAtt() const { return m_DesAtt; }
    bool Deleted() const { return m_bCancellata; }
    // The sheet's edit state: a new sheet being entered or a stored one being changed; a window
    // that holds no sheet reports StatoNessunaScheda, a module window's search state.
    static constexpr int StatoInserimento = stato_record::Inserimento;
    static constexpr int StatoVariazione = stato_record::Variazione;
    static constexpr int StatoNessunaScheda = stato_record::Selezione;
    std::int16_t ImVar() const { return static_cast<std::int16_t>(m_ImVar); }
    bool SchedaCaricata() const { return m_bSchedaCaricata; }
    // "F" for income type 1, "H" for 2, else empty.
    std::string QuadroElementiContabili() const;

    // ---- lifecycle ----
    // Prepares an empty sheet of the general layout. When "StuIsa.x" cannot be loaded no record
    // is made and the call ends with Errore 5 (the collection's missing item).
    void Init(long Procedura, std::int16_t anno, std::int16_t Mese, std::string_view CodiceFiscale,
              std::int16_t AnnoArchivio = -1);
    // Loads the layout of an ISA code; True when the sheet is loaded. False with nothing changed
    // for an empty code, for no business quadro at all, and when that code is already loaded.
    // A descriptor that cannot be loaded ends with an error to the caller: ErroreTracciatoIsaMancante
    // naming the ISA code, the sheet not loaded and its handlers unbound.
    bool CaricaScheda(std::string_view codiceAttivita, std::string_view sCodiceScheda, long QuadroImpresa,
                      bool bCaricaLST = true);
    void ClearAll();
    void Termina();
    void AdeguaVersione() {}

    // ---- archive ----
    // Reads the stored sheet with that element number from the folder ReadFrom chooses; True
    // when the general record and the four other parts were found.
    bool Read(std::int16_t NumeroElemento, enReadFrom ReadFrom = rfDichiarativo);
    // Writes the sheet into the archive of the data folder; True when every record was written
    // (or the return is closed and nothing is written). A sheet read from an older layout version
    // that could not be converted is not written (False, with the advice shown again).
    bool Save(std::optional<std::string> sProcedura = std::nullopt,
              std::optional<std::string> sCodiceFiscale = std::nullopt, std::int16_t nMese = -1,
              std::int16_t nAnno = -1, std::int16_t nNumeroElemento = -1);
    // Removes the sheet as one unit: True when it is gone (or was never stored); on a partial
    // failure every removed record is written back and the failures are shown.
    bool Delete();
    void AssegnaNumeroElemento();
    bool RiportoDatiContabili() const { return m_bSchedaCaricata; }
    void RiportoDatiContabili(bool) {}
    bool RiportoInDichiarazione() const;
    void RiportoInDichiarazione(bool) {}

    // ---- field access and change tracking ----
    bool SetFieldValue(std::string_view Tiporecord, std::string_view Macro, const Variante& Value);
    // The value of a field; an 18-byte text field of "C" (an engine number) comes back as a
    // number, empty when blank. Empty for a field the record does not have.
    Variante GetFieldValue(std::string_view Tiporecord, std::string_view Macro) const;
    bool SomeThingChanged() const;
    void SomeThingChanged(bool v);
    std::string GetBufferVario(std::string_view Tiporecord) const;
    bool IsBufferVariato(std::string_view Tiporecord) const;
    bool IsVariato(std::string_view Tiporecord, std::string_view MacroCampo = "") const;
    CampoIsa* GetLSTField(std::string_view sMacro) const;
    bool isUnitàCompilata(const PannelloIsa* pannello) const;
    std::int16_t UnitaCompilate(std::string_view KeyPannello) const;
    Variante GeneraSchedaOffline(enTipoOffline) { return Variante(); }
    // The sheet's offline exchange (isa/offline/coffline.h), made on first use and kept for the
    // sheet's life.
    cOffline& Offline();

    std::shared_ptr<suite::RegistroMessaggi> KelLog() const { return m_KelLog; }
    void KelLog(std::shared_ptr<suite::RegistroMessaggi> log) { m_KelLog = std::move(log); }

    // ---- state fields of "G" ----
    bool SchedaCalcolata() const;  // STUCALCOLATO "X"
    void SchedaCalcolata(bool v);
    std::string NomeFileEsitoXML() const;  // STUCALCFILENAME
    std::int16_t CauseEsclusione() const;
    void CauseEsclusione(std::int16_t v);
    bool NeedCalcolo() const;
    bool IsMultiattivita() const;
    std::string Provenienza() const;
    bool RiportaDatiDaPaghe() { return false; }
    // Carries the business quadro's values into "EC" (the sources from `Record` when it has the
    // field named by `Macro`, else from the first record of RecordsQuadroImpresa that has it),
    // recomputes the totals of "EC" and raises RiportoContabileChanged. A blocking exclusion
    // cause or another business quadro maps nothing.
    void QuadroImpresaFieldChanged(long QuadroImpresa, Record* Record, std::string_view Macro);

    // ---- business quadro, prospects and accounting elements (schedaisa_contabili.cpp) ----
    // The records of the business quadro of the open return; assigning a collection with records
    // carries the quadro into "EC", builds (or hands the records to) the prospects and recomputes
    // them and the totals, with the sheet's own field reactions muted.
    void RecordsQuadroImpresa(std::shared_ptr<RecordsQuadro> recs);
    const std::shared_ptr<RecordsQuadro>& RecordsQuadroImpresa() const { return m_RecordsQuadroImpresa; }
    ColProspetti& Prospetti() { return m_Prospetti; }
    void CalcolaProspetti();
    void ProspettoChanged(cProspetto& sender);
    bool QuadroContabileCompilato() const;
    std::string QuadroDaticontabili() const;
    void AzzeraDatiContabili();
    double RicaviCompensiDichiarati() const;
    // -1 when the sheet is not calculated.
    double ValoreAffidabilita() const;
    double RedditoPerdita() const;

    // ---- checks (schedaisa_controlli.cpp) ----
    // The checks before a calculation or a save, into the given log (not cleared) or into the
    // sheet's own (cleared first); True when the log's count is 0 afterwards. False at once while
    // a pass of this sheet runs.
    bool ControlliF10(bool* IsSave = nullptr, suite::RegistroMessaggi* ExternalKelLog = nullptr);
    void ControlliIngresso(suite::RegistroMessaggi* = nullptr) {}

    // ---- surroundings (schedaisa_modale.cpp) ----
    // Opens the sheet window on this sheet, modally and by link, for a caller inside a return;
    // warns when the return is closed (and the sheet then saves nothing).
    void ShowModal(IAppContainer* contenitore);
    bool Disattivazione(Oggetto*) { return false; }

    // ---- precompiled data and carry-overs (schedaisa_riporti.cpp) ----
    bool PrecompilatoEmpty() const;
    void RiprendiDatiPrecompilato() { sbApplicaPrecompilato(); }
    // Carries the extra-accounting data of the previous period's sheet (or, in the tax
    // simulation, of the return's sheet); nothing once STUADEGUATA is "2". Saves nothing.
    bool AdeguaScheda(bool& IsDichiarativo, bool Silent = true);
    bool AdeguaScheda() {
        bool d = true;
        return AdeguaScheda(d, true);
    }
    // Copies values from an earlier model year's sheet by the layout's rules for its ISA code.
    bool Adegua(cSchedaISA& SchedaFrom);

    // ---- calculation with the ISA engine (schedaisa_calcolo.cpp) ----
    // Runs the engine for the loaded sheet: teCalcolo computes the indices and imports them,
    // teSave and teVerifica check the sheet (the errors in ErroriIsa). True when the run ended
    // well. Refused with its message when no sheet is loaded or an exclusion cause blocks; a
    // missing runtime or engine, a run that did not start, no results or errors end with False
    // and their messages. The engine's files are named from the sheet's codes: an activity code
    // that is not digits or an ISA code that is not five letters and digits refuses the run with
    // a message before any file is named. After every teCalcolo that passed the refusals the
    // sheet counts as calculated exactly when the result is True, and DopoEsecuzioneCalcolo is
    // raised. Nothing is saved to the archive.
    bool Calcola(enTipoElaborazione TipoElab);
    // The error texts of the report of the last run (emptied when a run starts).
    const std::vector<std::string>& ErroriIsa() const { return m_ErroriIsa; }
    // The results gone: the result files deleted, STUCALCOLATO, STUCALCFILENAME and IIISAAFF
    // emptied and the result fields of "C" reset; only for a loaded, calculated sheet with a
    // result name.
    void AzzeraDatiCalcolo();
    // The engine version in the sheet's results file ("030105"); "N/D" when there is none.
    std::string GetVersioneMotore() const;
    // VERSIONEMOTORE of a calculated sheet, "" otherwise.
    std::string VersioneMotoreCalcolo() const;
    // Builds the result page in the user's temporary folder and asks the opener to show it;
    // always False (nothing reads the answer).
    bool VisualizzaCalcolo();
    // Prints the sheet to a PDF through the sheet printer (isa/sheet/stampante.h): the name
    // "AutoAnteprimaIsa" means the temporary folder + the date and time "yyyymmddhhmmss", and
    // ".PDF" is added to a name without it. The file's path when it exists afterwards, else "".
    std::string PrintScheda(std::string PDFOutputFileName = "AutoAnteprimaIsa", bool StampaNote = false);
    // The result folder of the engine: the data folder + "Calcolo/", as it is on disk.
    std::string CartellaCalcolo() const;

    // ---- the engine record file (schedaisa_tracciato.cpp) ----
    // Writes the sheet as engine record file: 0 written; -99 no sheet loaded, or telematic with a
    // blocking exclusion cause; -1 a failure (the file may be partly written). In telematic mode
    // every line also goes to the telematic archive open on `fdtelem` and is added to the file,
    // otherwise the file is replaced.
    std::int16_t EsportaTracciato(const std::string& FileName, bool IsTelematico, long fdtelem = 0,
                                  long lProgressivoDich = 0, std::int16_t NumeroProgressivo = -1);
    // Reads a record file into the sheet's records (IsCalcolo: the engine's results, then the
    // sheet counts as calculated). False, with "Il Calcolo dell'ISA non è andato a buon fine",
    // when the file is missing; failures of the file or of a value go to the caller.
    bool ImportaDaTracciato(const std::string& FileName, bool ImportaAltriTracciati = false, bool IsCalcolo = false,
                            bool IsImportazione = false);

    // ---- the results (schedaisa_risultati.cpp) ----
    double ConsiglioMaggiorRicavo();
    double AliquotaIVAMedia() const;
    double IvaSuUlterioriComponentiPositivi() const;
    double UlterioriComponentiPositiviIVA() const;
    double UlterioriComponentiPositiviRedditi() const;

    // ---- events ----
    Evento<const std::string&> CaricataScheda;  // CodiceStudio
    Evento<bool&> PrimaLettura;                 // Cancel (not consulted)
    Evento<> DopoLettura;
    Evento<bool&> PrimaSalvataggio;  // Cancel
    Evento<> DopoSalvataggio;
    Evento<bool&> PrimaCancellazione;  // Cancel
    Evento<> DopoCancellazione;
    Evento<const std::string&, const std::string&> FieldChange;  // Tiporecord, Macro
    Evento<> DopoEsecuzioneCalcolo;
    Evento<> RiportoContabileChanged;

    // The folders (for the owners and the tests).
    const std::string& CartellaLavoro() const { return m_CartellaLavoro; }
    const std::string& CartellaDati() const { return m_CartellaDati; }
    // The archive name that Read uses for a source (its folder text followed by "isa").
    std::string ArchivioLettura(enReadFrom ReadFrom) const;
    // True after a Read that could not convert the sheet from its older layout version: Save
    // then refuses to write it.
    bool ConversioneMancata() const { return m_bConversioneMancata; }
    // The return is closed: Save writes nothing (set by the modal window).
    void DichiarazioneChiusa(bool v) { m_bDichiarazioneChiusa = v; }

private:
    // loading of the records (schedaisa_record.cpp)
    std::unique_ptr<Pds> fnCaricaRecordScheda(CollezioneRecord& recs, const std::string& file);
    void sbSvuotaRecord(Record& r) const;
    bool fnConvertiVersioneScheda(int da, int a, CollezioneRecord& vecchi, CollezioneRecord& nuovi);
    void sbAggiungiRiempitivo(Record& r) const;

    // lifecycle helpers (schedaisa.cpp)
    void sbCreaProspetti();
    void sbCaricaAnagraficaDichiarante();
    void fnDescrizioneAttivita();
    void sbApplicaPrecompilato();
    void sbCalcolaTotaliContabili();
    void sbRiportaDatiAnnoPrecedente();
    std::optional<Valore> fnValoreCampoQuadroImpresa(Record* preferito, std::string_view macro) const;
    void sbMappaQuadro(long quadro, Record* preferito);
    void sbCopiaDatiE(cSchedaISA& origine);
    static CampoIsa* fnCercaCampoPannelli(const PannelliIsa* pannelli, std::string_view macro);
    void CollegaGestori();
    void ScollegaGestori();

    // record handlers (schedaisa_campi.cpp)
    void oRecordG_FieldChange(Field& campo);
    void oRecordE_FieldChange(Field& campo);
    void oRecordC_FieldChange(Field& campo);
    void oRecordEC_FieldChange(Field& campo);
    void oRecordN_FieldChange(Field& campo);
    bool Caricata() const { return m_bSchedaCaricata && m_RecordS && m_RecordS->Esiste("G"); }
    Record& G() const { return m_RecordS->Item("G"); }
    const std::string* Snapshot(std::string_view Tiporecord) const;
    CampoIsa* fnCercaCampoLST(std::string_view macro) const;

    // calculation and record file (schedaisa_calcolo.cpp, schedaisa_tracciato.cpp)
    bool fnEseguiMotore(enTipoElaborazione TipoElab, const cISAServices& servizi);
    bool fnLeggiEsitoVerifica(const std::string& report);
    long fnCompilaTracciato(Tracciato& t, bool IsTelematico, long fdtelem, long lProgressivoDich);
    void sbAzzeraRisultati();
    double NumeroRisultato(std::string_view Tiporecord, std::string_view macro) const;

    // archive (schedaisa_lettura.cpp, schedaisa_scrittura.cpp)
    std::string CartellaLettura(enReadFrom ReadFrom, bool& fallback) const;
    bool LeggiCatena(const std::string& lettera, int handle, Record& g, Record& destinazione);
    std::string TestoConversioneMancata(int v, int c, int n) const;
    int ScriviCatena(const std::string& lettera, int handle, Record& e, std::string& errori);
    std::int16_t fnProssimoNumeroElemento(const std::string& procedura, const std::string& cf, int mese, int anno);
    // Opens the archive of the data folder (for update or for reading); with `crea` a missing
    // archive is made first. 0 when open, else the ISAM error of the open.
    int ApriArchivioDati(FileIsam& f, bool aggiorna, bool crea = false) const;

    // ---- private state ----
    std::unique_ptr<ChildApp> m_ChildApp;
    std::shared_ptr<suite::RegistroMessaggi> m_KelLog;
    std::unique_ptr<LayoutIsa> m_LST;
    std::unique_ptr<Pds> m_Pds;
    std::unique_ptr<CollezioneRecord> m_RecordS;
    long m_Procedura = -1;
    long m_QuadroImpresa = 0;
    std::int16_t m_Anno = -1;
    std::int16_t m_AnnoArchivi = 0;
    std::int16_t m_AnnoModello = 0;
    std::int16_t m_Mese = -1;
    std::string m_CodiceFiscale;
    std::int16_t m_NumeroElemento = -1;
    std::string m_codiceAttivita;
    std::string m_CodiceIsa;
    std::string m_DesAtt;
    std::string m_CartellaLavoro, m_CartellaDati;
    bool m_bSchedaCaricata = false;
    bool m_bCaricamento = false;
    long m_ImVar = StatoInserimento;
    bool m_bCancellata = false;
    bool m_bDichiarazioneChiusa = false;
    std::string m_BufferG, m_BufferE, m_BufferC, m_BufferN, m_BufferEC;
    // The handlers bound to the records' field-change events: record and token.
    std::vector<std::pair<std::shared_ptr<Record>, std::size_t>> m_Gestori;
    // A Read found the general record of this sheet (its next save replaces, not adds).
    bool m_bGeneraleLetto = false;
    // The element number was given by the sheet (not by the caller of Save).
    bool m_bNumeroAssegnato = false;
    // The last Read could not convert the sheet from its stored version; the advice it showed.
    bool m_bConversioneMancata = false;
    std::string m_sAvvisoConversione;
    bool m_bTerminata = false;
    std::vector<std::string> m_ErroriIsa;
    std::shared_ptr<RecordsQuadro> m_RecordsQuadroImpresa;
    ColProspetti m_Prospetti;
    std::unique_ptr<cOffline> m_Offline;

    friend class GuardiaCaricamento;
};
