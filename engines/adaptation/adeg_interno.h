#pragma once
// Inside the adaptation library: the module context, the shared routines every step uses, the
// table of the per-quadro step routines, the folders and markers of the data root.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/release.h"
#include "engines/adaptation/kelrd4adeg.h"
#include "ret/contesto_pds.h"

namespace adeg {

// ---- record conventions -----------------------------------------------------------------------
inline constexpr int LunghezzaQuadro = 2048;   // a quadro record
inline constexpr int LunghezzaCoppia = 4096;   // the quadri that pair two records
inline constexpr int TipoRecord = 0;           // 1: the record-type letter
inline constexpr int CodiceFiscale = 1;        // 16
inline constexpr int LunghezzaCodice = 16;
inline constexpr int Sottotipo = 17;           // 1: subtype or section
inline constexpr int NumeroModulo = 18;        // 2-byte integer

// The anagraphic record of "/usr/diz4/anag4" and "/usr/red422/anag4".
namespace anag4 {
inline constexpr int CodiceAzienda = 17;  // 2-byte integer
inline constexpr int Cognome = 19;        // 40
inline constexpr int Nome = 59;           // 25
inline constexpr int PartitaIva = 89;     // 11
inline constexpr int Stato = 107;         // 1: "6" = not carried into the new year
inline constexpr char StatoEscluso = '6';
inline constexpr int IndiceCodiceAzienda = 3;  // key order 3: kind and company code
}  // namespace anag4

// ---- years and names bound to this build ------------------------------------------------------
inline constexpr int AnnoPrecedente = rilascio::AnnoImposta;          // 2022
inline constexpr int AnnoCorrente = rilascio::AnnoDichiarazione;      // 2023
inline constexpr int AnnoContabile = rilascio::AnnoImposta;           // shown by the final message

// The layout sets of the adaptation (data/descriptors/rd4adegu.x, rd4adeg2.x).
inline constexpr const char* SetLayout = "rd4adegu";
inline constexpr const char* SetLayoutRL = "rd4adeg2";
// Layout numbers in both sets.
inline constexpr int LayoutAnagra = 0;  // "/usr/base/anagra", 256 bytes
// The report form of the RP listing (step 13), which both sets carry in the context slot of the
// RP listing form (pds::SlotModuloStampaRP): the step prints through the form the slot names.
inline constexpr int ModuloListaRP = 13;

// ---- module context ---------------------------------------------------------------------------
inline constexpr int MassimoCampi = pds::MassimoCampiLayout;

struct TabellaLayout {
    int offset[MassimoCampi] = {};
    int lunghezza[MassimoCampi] = {};
    int tipo[MassimoCampi] = {};
    int cifre[MassimoCampi] = {};
    int decimali[MassimoCampi] = {};
    int numero = 0;  // the fields loaded
};

struct DichiaranteReport {
    int codice = 0;
    char codiceFiscale[LunghezzaCodice + 1] = {};
    char cognome[41] = {};
    char nome[26] = {};
};

struct Contesto {
    FinestraTesto* finestraFasi = nullptr;
    FinestraTesto* finestraDichiarante = nullptr;
    FinestraTesto* finestraLista = nullptr;
    // The layout set and window environment this library set up (published in lpPds and
    // lpKelWinEnviroment); null when none is held.
    int32_t* pds = nullptr;
    char* ambiente = nullptr;
    std::FILE* fileMessaggi = nullptr;
    int esitoPasso = 0;           // the last step of WfnAdeguaQuadriRd4: 0 done, -1 failed
    int contenutoMarcatori = 0;   // 1 when last year's folder existed as the run began
    int controlloAnnoPrec = 0;    // 1 after WfnControllaAdeguamentoUnicoAP found last year adapted
    char flagRichiesta = '\0';         // the state byte every step writes; NUL until set
    char flagRichiestaTerreni = '\0';  // carried into the land and buildings records
    char flagSelezione = '\0';         // "S": the steps ask the selection hook; "N" in a resume
    // Source and target buffers of the steps: a record, or the pair some quadri keep.
    char origine[LunghezzaCoppia] = {};
    char destinazione[LunghezzaCoppia] = {};
    TabellaLayout layout;
    DichiaranteReport dichiaranteReport;
};
Contesto& Ctx();

// ---- the per-quadro step routines -------------------------------------------------------------
// A step routine gives 0 when its work is done (also when its source archive cannot be opened)
// and a non-zero value when a layout or its report form cannot be loaded. The option string is
// the caller's, at least three characters long (missing ones read as "0"). A slot left null is
// a quadro this build does not adapt yet: the step does nothing and gives 0.
using RoutinePasso = int (*)(const char* opzioni);
using RoutineRipresa = int (*)(const char* codiceFiscale);

struct RoutineQuadri {
    RoutinePasso fnAdeguaFrontespizio = nullptr;   // step 0
    RoutinePasso fnAdeguaQuadroPRE = nullptr;      // 2
    RoutinePasso fnAdeguaQuadroAC = nullptr;       // 3
    RoutinePasso fnAdeguaQuadroFA = nullptr;       // 4
    RoutinePasso fnAdeguaTerreni = nullptr;        // 5
    RoutinePasso sbRiregistraTerreni = nullptr;    // 5, outside a simulation (result not read)
    RoutinePasso fnAdeguaFabbricati = nullptr;     // 6
    RoutinePasso sbRiregistraFabbricati = nullptr; // 6, outside a simulation (result not read)
    RoutinePasso fnAdeguaQuadroRC = nullptr;       // 7
    RoutinePasso fnAdeguaQuadroRD = nullptr;       // 8
    RoutinePasso fnAdeguaQuadroRE = nullptr;       // 9
    RoutinePasso fnAdeguaQuadroRF = nullptr;       // 10
    RoutinePasso fnAdeguaQuadroRG = nullptr;       // 11
    RoutinePasso fnAdeguaQuadroRH = nullptr;       // 12
    RoutinePasso fnAdeguaQuadroRP = nullptr;       // 13
    RoutinePasso fnAdeguaQuadroVE = nullptr;       // 14
    RoutinePasso fnAdeguaQuadroCIF = nullptr;      // 16
    RoutinePasso fnAdeguaQuadroIVS = nullptr;      // 17
    RoutinePasso fnAdeguaQuadroRL = nullptr;       // 18
    RoutinePasso fnAdeguaQuadroRS = nullptr;       // 19
    RoutinePasso fnAdeguaQuadroFC = nullptr;       // 20
    RoutinePasso fnAdeguaQuadroRIP = nullptr;      // 21, then CR when it gives 0
    RoutinePasso fnAdeguaQuadroCR = nullptr;       // 21, 22
    RoutinePasso fnAdeguaQuadroRW = nullptr;       // 23
    RoutineRipresa fnRipresaSimulazioneRF = nullptr;  // resume of "740_RF"
    RoutineRipresa fnRipresaSimulazioneRG = nullptr;  // resume of "740_RG"
};
// The table the dispatcher calls (the quadro adaptations fill it; tests replace entries).
RoutineQuadri& Routine();
// The table as this build ships it.
RoutineQuadri RoutinePredefinite();

// Runs one step of the dispatch table: the routine's result (0 done), without the bookkeeping
// of WfnAdeguaQuadriRd4. Any number outside the table gives 0.
int EseguiPasso(int passo, const char* opzioni);
// Steps 1 and 15 and the base work of step 0, built in this library.
int PassoAnagraficaBase();            // step 1
int fnAdeguaNote();                   // step 15
void sbConvertiRegistroDichiaranti();  // step 0, after the frontispiece

// ---- environment ------------------------------------------------------------------------------
// The tax code of the one-declarant mode: the first 16 characters of ADEDICH, blank-padded;
// nullopt when ADEDICH is unset or empty.
std::optional<std::string> CodiceAdedich();
// Sets the layout set up anew (InitEnvironment "NULL", then WInitRtools of the set), releasing
// the one this library held: 0, or -1 with "Errore in InitEnvironment - 740" or
// "Errore in WInitRtools - 740". A set loaded carries the RP listing form (ModuloListaRP).
int fnInitAmbienteAdeg(const char* nomeSet);
void RilasciaAmbiente();

// ---- the zone records --------------------------------------------------------------------------
// The declarants' zone records, shared by the returns ("/usr/red/redzfu"), have an archive of
// their own in each simulation ("/usr/red/redzfu|S_n"): the create fills the active simulation's
// with the declarant's records, the resume takes them back from simulation n's.
inline constexpr const char* ArchivioZone = "/usr/red/redzfu";
std::string NomeZoneSimulazione(int n);
// The name of the zone archive of the active simulation, or of the return's own outside a
// simulation. The simulation's is made when missing, with the definition of the archive open on
// `modello` (the shell prepares only the simulation's folders); "" when it cannot be made.
std::string PreparaZoneCorrenti(int modello);

// ---- shared routines of the steps --------------------------------------------------------------
void sbInviaTesto(FinestraTesto* finestra, const std::string& testo);
// "Dichiarante: %16.16s" in the declarant window, with the tax code at offset 1 of the record.
void sbMostraDichiarante(const char* record);
void sbMostraCodiceFiscale(const char* codiceFiscale);
// 0 when last year's anagraphic archive holds the declarant of the record (tax code at 1) with a
// status other than "6"; -1 otherwise (also when the archive cannot be opened). The archive stays
// open between calls of one step (the dispatcher closes it after every step).
int fnVerificaDichiaranteAnnoPrec(const char* record);
void ChiudiVerificaAnnoPrec();
void sbLeggiAnagraficaDichiarante(const char* codiceFiscale);
void sbPulisciRecordQuadro(char* record, int lunghezza);
int fnRitornaZero(const char* record);
int fnModoRipresaSimulazione();
int sbEseguiForm(int modulo, char* riga, std::FILE* file, int modo, int argomento, int sezione);
// Opens report form `modulo` in the message file: true, or false after "Errore in FORM %d".
bool ApriFormReport(int modulo, char* riga);
int fnLeggiIsam(int archivio, char* record, int lock, int successivo);
// Loads the field table of layout `layout` of the set into Ctx().layout: the field count.
int CaricaLayout(int layout);
// The option string the steps receive: the caller's, padded with "0" to three characters.
std::string OpzioniPasso(const char* opzioni);

// ---- folders and markers of the data root -------------------------------------------------------
// The one place that turns the folders the Parts build by hand from the data root ("%s\diz4\x",
// "%s\diz4\arc23", "%s\red\x", "%s\iva\x") into paths: separators folded, the result inside the
// data root (the folder of "/usr/diz4/..." is <root>/diz4 and so on), letter case matched to
// what exists. nullopt when the path would leave the root or no data root is set.
std::optional<std::filesystem::path> PercorsoDati(std::string_view relativo);
// The 740 folder "diz4" and a file in it.
inline constexpr const char* Cartella740 = "diz4";
std::optional<std::filesystem::path> File740(std::string_view nome);
bool fnEsisteFileArchivi(std::string_view nome);
// Writes the marker (4 bytes: the marker payload, little-endian): 0, or -1 with errdisp(2, name).
int ScriviMarcatore(std::string_view nome);
// Deletes a file of the 740 folder; a missing file is no error.
void RimuoviFile740(std::string_view nome);

// ---- messages ------------------------------------------------------------------------------------
inline constexpr int TipoMessaggioAvviso = 4;
inline constexpr int TipoMessaggioInfo = 12;
inline constexpr int TipoMessaggioNotizia = 3;

}  // namespace adeg
