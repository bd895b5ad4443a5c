#pragma once
// Stand-in of the suite's archive library of the service jobs of the individual return,
// KelRd4ser02W32. The per-declarant work behind each job name (quadri RH, RU and RS from CIF,
// the land and buildings renumbering, the RV11 and RR15 checks, the office rules) is the
// suite's and is not done here: every export records its call (outside::Libreria), answers its
// neutral default and can be scripted by function.
//
// What the stand-in does itself is the walk of the two choice functions: WfnSceltaTraLimiti and
// WfnSceltaSelettiva visit the chosen declarants of "/usr/diz4/anag4" in order, run the hook that
// a test or a later part registered for the job name (none: the declarant is only counted) and
// show the progress window with the count and a Stop button. Each declarant's writes are one
// common batch (isam::InizioLottoComune): a declarant is either fully written or untouched, also
// when the run is stopped or the process ends half way. The result is the number of declarants
// done; -1 when the declarant register does not open. What happened to each declarant is told to
// the progress window and kept as the last walk (UltimoPercorso) for the job's closing words.
//
// Buffers go with their length (packed codes hold zero bytes); integers and results are 32-bit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outside/comune/registro.h"

namespace kelrd4ser02w32 {

outside::Libreria& Registro();

// ---- the walk ------------------------------------------------------------------------------------
// The work of one declarant: the declarant's anagraphic record (2048 bytes, CP1252). False or an
// exception drops the declarant's batch; the walk goes on with the next one.
using LavoroDichiarante = std::function<bool(const std::string& anagrafica)>;
// Registers the hook of a job name ("rd4autoh"), matched without regard to case; an empty
// function removes it.
void RegistraLavoro(const std::string& nomeLavoro, LavoroDichiarante lavoro);

// What the walk did with one chosen declarant.
enum class StatoDichiarante {
    Elaborato,     // the job's work ran and its writes are stored
    SenzaLavoro,   // the job name has no work in this library: the declarant was only counted
    NonRiuscito,   // the work failed: the declarant's writes were dropped, its data as it was
    NonElaborato,  // not reached: the user stopped the walk before it
};
struct EsitoDichiarante {
    int codice = 0;
    std::string nome;  // surname and first name, CP1252
    StatoDichiarante stato = StatoDichiarante::NonElaborato;
};
// The last walk of the process: the job name, whether the register opened, every chosen
// declarant in the order of the walk (those after a Stop as NonElaborato) and the Stop.
struct Percorso {
    std::string lavoro;
    bool aperto = false;
    bool interrotto = false;
    std::vector<EsitoDichiarante> esiti;
    int Totale() const { return static_cast<int>(esiti.size()); }
    int Conta(StatoDichiarante s) const;
    // Every chosen declarant was worked on without a failure (nothing stopped, nothing failed).
    bool Completo() const;
};
// Emptied when a choice function starts, filled as it walks.
const Percorso& UltimoPercorso();

// The progress window of the walk. Avanza answers False when the user pressed Stop; the walk
// then ends before the next declarant. Esito follows each declarant (and, after a Stop, each
// declarant not reached), before Chiudi.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;
    virtual void Apri(const std::string& titolo, int totale) = 0;
    virtual bool Avanza(int fatti, int totale, const std::string& dichiarante) = 0;
    virtual void Esito(const EsitoDichiarante&) {}
    virtual void Chiudi() = 0;
};
// nullptr goes back to the built-in one, which shows nothing and never stops.
void InstallaAvanzamento(std::shared_ptr<Avanzamento> a);
Avanzamento& AvanzamentoCorrente();

// Limits by code ("0101": the declarant code as a 2-byte integer in the first two bytes of each
// 65-character limit; a second limit of 0 leaves the range open upwards) or by description
// ("0102": 40 characters of surname and 25 of first name, compared byte by byte).
int32_t WfnSceltaTraLimiti(char* tipo, int32_t lTipo, char* limite1, int32_t lLimite1, char* limite2,
                           int32_t lLimite2, char* sellimit, int32_t lSellimit, char* lavoro, int32_t lLavoro);
// The declarants whose codes the selection archive of the user's folder holds (512-byte records,
// code at 0, progressive number at 2), in the order of writing.
int32_t WfnSceltaSelettiva(char* archivio, int32_t lArchivio, char* lavoro, int32_t lLavoro);

// ---- the other exports: recorded, scripted, neutral --------------------------------------------
void WsbCreaRH();
int32_t WfnRinumerazione(char* argomento, int32_t lunghezza);              // default 1 (done)
int32_t WfnAggiornaFabbricatiTerreni(char* argomento, int32_t lunghezza);  // default 0
int32_t WfnControllaVE1RV(char* percorso, int32_t lunghezza);              // default 0
void WSbFunzioneDopoLetturaRecordRD(char* record, int32_t lRecord, char* nome, int32_t lNome);
int32_t WFnChiamate(char* record, int32_t lRecord, char* nome, int32_t lNome);
int32_t WSbRegistra(char* record, int32_t lRecord, char* nome, int32_t lNome, int32_t stato);  // default 1
int32_t WFnCancellaRecord(char* record, int32_t lRecord);                                    // default 1
void WSbVistaRdPersProc(char* record, int32_t lRecord, char* vista, int32_t lVista, char* nome, int32_t lNome,
                        int32_t verso);
int32_t WfnDopoCasePersProc(char* record, int32_t lRecord, int32_t campo, int32_t caso, char* nome,
                            int32_t lNome);  // default -1
int32_t WfnSaltaCampiPersProc(char* record, int32_t lRecord, int32_t campo, int32_t caso, char* nome,
                              int32_t lNome);

}  // namespace kelrd4ser02w32
