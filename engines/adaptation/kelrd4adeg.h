#pragma once
// Exports of the adaptation library KelRd4AdegW32: the year-to-year adaptation of the 740
// archives (driven by the suite's adaptation module), the simulation create and resume (the
// shell), the one-off entry patches (the shell), the reports and the VAT checks (the shell, the
// service library, the instalment library).
//
// Strings are NUL-terminated single-byte texts; a tax code is the 16-character code. Results are
// 32-bit integers as each line says. The library keeps one context per process (windows, the
// layout set it loaded, the message file, the flags of the run); the exports are called on one
// thread and two runs must not interleave.
//
// Year adaptation, in the order the caller must follow:
//   1. WfnControllaAdeguamentoUnicoAP (it sets the previous-year check WfnRequest reads), and
//      WfnControllaAdeguamentoUnico to learn whether the run was made already;
//   2. WfnRequest;
//   3. WfnInizioAdeguamento: -1 stop (environment, or the archives of the new year could not be
//      put in place: nothing was replaced and no step may run), 1 already adapted (nothing done,
//      no file touched), 0 go on;
//   4. WfnApriFileMessaggio;
//   5. WfnAdeguaQuadriRd4 for steps 0 to 23 (step -2 before step 18), then step 99;
//   6. WfnChiudiFileMessaggio, WfnFineAdeguamento.
// The one-declarant mode is the environment variable ADEDICH (the tax code): set it for the run
// and clear it on every way out, since with it set WfnInizioAdeguamento deletes that
// declarant's current-year data.

// The windows the adaptation writes its progress into: the phase texts, the declarant being
// adapted (and the file being copied), and the list of declarants the frontispiece step reports.
// Each text replaces the window's previous one. A null window shows nothing.
class FinestraTesto {
public:
    virtual ~FinestraTesto() = default;
    virtual void ImpostaTesto(const char* testo) = 0;
};

extern "C" {

// ---- year adaptation ---------------------------------------------------------------------
// -1 stop, 1 already adapted, 0 run prepared (see above).
int WfnInizioAdeguamento(FinestraTesto* finestraFasi, FinestraTesto* finestraDichiarante,
                         FinestraTesto* finestraLista);
// The message file "rd4ade23.txt" (or "ADEDICH.TXT" in the one-declarant mode) of the 740
// folder, created empty: 0, or -1 with the message shown.
int WfnApriFileMessaggio();
// Step -2 switches to the layout set "rd4adeg2" (0 / -1); steps 0-23 and 99: 0 done, -1 failed;
// any other number does nothing and gives 0. `opzioni` may be null.
int WfnAdeguaQuadriRd4(int passo, const char* opzioni);
int WfnChiudiFileMessaggio();  // 0
int WfnFineAdeguamento();      // 0; shows the outcome of the last step and releases the layouts
int WfnRequest();              // 0; sets the request flags
// -1 with "La fase di adeguamento è stata eseguita." when "rd4ok23" and "rd4spi23" both exist.
int WfnControllaAdeguamentoUnico();
// 0 when "rd4ok22", "rd4ok23" or "rd4spi23" exists, else -1 with its message.
int WfnControllaAdeguamentoUnicoAP();
// 1 when last year's "/usr/red422/anag4" holds the declarant, else 0.
int WfnCtrlAdeDich740(const char* codiceFiscale);

// ---- simulation ----------------------------------------------------------------------------
// Fills the simulation for the declarant: every quadro (null key) or one ("740_RL", ...).
// 1 environment failure; 0 done; any other value a step failed (the declarant's data written
// so far is deleted).
int WfnCreaSimulazione_740(const char* codiceFiscale, const char* chiaveQuadro);
// Takes the quadri of the list ("740_RS1|740_IVSP|") back from simulation 1. 1 environment
// failure; 0 done or nothing to do; any other value the first quadro that failed.
int WfnRipresaSimulazione_740(const char* codiceFiscale, const char* listaQuadri);

// ---- entry patches -------------------------------------------------------------------------
// The number of patches that failed or were refused by the workstation semaphore; 0 when all
// ran or none was due (and always 0 before the archives are adapted).
int WfnPatchIngresso_740();

// ---- reports and VAT checks ------------------------------------------------------------------
// `recordAnagrafico`: a 2048-byte record of "/usr/diz4/anag4" (kind at 0, tax code at 1, company
// code at 17). Operation 0 opens the VAT archives (0), 1 gives 1 when the declarant has VAT
// turnover data, 2 closes them (0); any other operation gives 0.
int WfnCheckIVA(const char* recordAnagrafico, int operazione);
// 1 when the declarant's turnover and revenues are within 170000, else 0.
int WfnLeggiQuadriRPF(const char* recordAnagrafico);
// The second-advance report "ReportIIACC.TXT" in the folder HOME names: the number of returns
// listed; 0 when HOME is not an existing folder or the file cannot be made; 1 when "PathArc" is
// unset (nothing written).
int WfnReportIIACC_740();
// The list of ISA subjects to check: the number of declarants listed.
int WfnListaSoggettiISA_740(const char* selezione, const char* percorso);
// The declarants whose quadro RU may lack data: the number of declarants listed.
int WfnListaCancellatiRU_740(const char* percorso);

}  // extern "C"
