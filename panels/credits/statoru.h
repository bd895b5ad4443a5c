#pragma once
// State of the RU module (ModQuadroRU) for the open return, shared by every RU panel, dialog and
// computation of one control library. Everything runs on the host's UI thread: no locks, the
// last writer wins.
//
// Who sets what:
//   nAnnoRiferimentoRU  the RU section manager panel, from fnAnnoRiferimento of the return, when
//                       it initialises and before the catalogue is built; the catalogue, the
//                       lookups and the section VI totals read it. Also known as nAnnoImpostaRU
//                       (the same variable, a second name).
//   oCatalogoCrediti,   sbInizializzaCatalogoCrediti (catalogo.h); dropped, with
//   oUtilizziF24        oCodiceCorrenteRU, by the manager's TerminaUSC (sbRilasciaStatoRU).
//   oCodiceCorrenteRU   the catalogue row of the credit code being edited, or none (nullptr):
//                       set by the section-I panel and, around the changes of its own fields, by
//                       the manager (the fixed row of its section). Also known as oCodiceCorrente.
//   oRecordQuadroRU     the manager's RU quadro record (quadro-wide fields, section II-VI
//                       totals); nullptr outside the manager.
//   oFileCotribu        the shared F24 tax-code table "/usr/base/cotribu", opened by the manager
//                       (Open(..., 1, 1)); its Handle() is negative when the table is not open.
//   TotaliRU150         per-code amounts of some section-I elements, rewritten whole by
//                       sbTotaliCodiciRU150 and read by the field-enable rule and the checks.
//   oGriglioneRU,       the compensation grid ("Dettaglio compensazione", griglione.h): replaced
//   nRigheGriglioneRU   by every sbCaricaGriglioneRU, dropped by the manager's TerminaUSC; the
//                       row count keeps its last value until the next load.
//   oSezione1RU         the never-shown section-I panel that the manager creates at its start and
//                       drops at its end; the carry and the grid write-back run its
//                       DisattivazioneSezI by member name. nullptr while there is none.
//   oColBusRU           the accounting link bus (KelUniColRedBusLib.cColBus), created by the
//                       manager at its start; the section-I panel asks it for the accounting
//                       detail of a carried amount. nullptr while there is none.
#include <cstdint>
#include <memory>

#include "com/colbus.h"
#include "com/oggetto.h"
#include "records/records.h"

class cCodiceCredito;
class cCodiciCredito;
class cUtilizziF24;

inline int nAnnoRiferimentoRU = 0;
inline int& nAnnoImpostaRU = nAnnoRiferimentoRU;

inline std::shared_ptr<cCodiciCredito> oCatalogoCrediti;
inline std::shared_ptr<cUtilizziF24> oUtilizziF24;

inline std::shared_ptr<cCodiceCredito> oCodiceCorrenteRU;
inline std::shared_ptr<cCodiceCredito>& oCodiceCorrente = oCodiceCorrenteRU;

inline std::shared_ptr<Record> oRecordQuadroRU;

inline std::shared_ptr<FileIsam> oFileCotribu;

// The handle of the open tax-code table, or -1 when it is not open.
int fnHandleCotribuRU();

// True while the quadro is being filled from a telematic file: RURIPTELEM of oRecordQuadroRU is
// not empty. Without a quadro record (no section manager) it reads empty: False.
bool fnRiportoTelematicoRU();

// The per-code amounts that sbTotaliCodiciRU150 takes from the declarant's section-I elements:
// for each code the value of the (last) element of that code, 0 / false when there is none.
struct cTotaliRU150 {
    // RU1CREDSPETT
    double dCredSpettF7 = 0, dCredSpettL1 = 0, dCredSpettL3 = 0, dCredSpett2L = 0,
           dCredSpett3L = 0, dCredSpettG5 = 0;
    // RU1RESPREC
    double dResPrecF7 = 0, dResPrecL1 = 0, dResPrecL3 = 0, dResPrec2L = 0, dResPrec3L = 0;
    // RU1CREDSPETTCU1 and RU1CREDSPETTCU2
    double dCredSpettCU1L1 = 0, dCredSpettCU2L1 = 0;
    double dCredSpettCU1L3 = 0, dCredSpettCU2L3 = 0;
    double dCredSpettCU12L = 0, dCredSpettCU22L = 0;
    double dCredSpettCU13L = 0, dCredSpettCU23L = 0;
    // RU1CREDSPETTP5 + RU1CREDSPETTP6
    double dCredSpettP562L = 0, dCredSpettP563L = 0;
    // the declarant has an element of the code
    bool bPresenteL3 = false, bPresente2L = false, bPresente3L = false;
    // RU1BENNINT = "X" on the element of 2L / of 3L, and the Or of the two
    bool bBenNInt2L = false, bBenNInt3L = false, bBenNInt = false;
};
inline cTotaliRU150 TotaliRU150;

// The compensation grid: a record whose layout is built in code and that no archive holds.
inline std::shared_ptr<Record> oGriglioneRU;
inline std::int16_t nRigheGriglioneRU = 0;

// The hidden section-I panel, reached by member name only.
inline std::shared_ptr<Oggetto> oSezione1RU;

inline std::shared_ptr<cColBus> oColBusRU;

// What the manager's TerminaUSC drops: the current row, the catalogue, the F24-use provider, the
// quadro record, the compensation grid, the hidden section-I panel and the accounting bus. The
// tax-code table is closed (when open) and dropped too.
void sbRilasciaStatoRU();
