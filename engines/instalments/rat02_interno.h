#pragma once
// The inside of KelRd4rat02W32: the plan kept in static state between the exports, and the steps
// of each part of the work: the debt lines and the instalment table, the recalculation, the field
// rules, the IVS instalment records, the pre-save checks and the delegation updates.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/instalments/piano.h"
#include "engines/common/archivio.h"
#include "engines/common/importi.h"
#include "ret/contesto.h"

namespace rat02 {

using importi::Azzera;
using importi::AzzeraN;
using importi::I;
using importi::Imp;
using importi::Metti;
using importi::MettiN;
using importi::N;
using importi::Nullo;
using importi::Sbianca;
using importi::Vuoto;

// ---- the payment schedule -----------------------------------------------------------------------
struct VoceScadenza {
    char data[9] = "        ";       // YYYYMMDD, blank when none
    char percentuale[16] = "";       // the interest percentage as decimal text
};
struct Scadenzario {
    VoceScadenza voci[tab::NumeroScadenze];
    char primaData[9] = "        ";   // the table's first date, kept apart from entry 1
    int lunghezza = 0;
};

// ---- the plan in static state ---------------------------------------------------------------------
struct Stato {
    Stato();
    // the context the suite hands out
    char* lpDichiarazione = nullptr;
    char QuadroAttivo[100] = {};
    char Quadro[strquadro::Lunghezza] = {};
    char ChiaveProcedura[strproc::LunghezzaChiave + 1] = {};
    char* lpProcedura = nullptr;
    char* lpDatiProcedura = nullptr;   // the declarant's frontispiece record

    int annoStudio = 0;                // 0 when the return does not ask for one
    int proroga = 0;                   // WfnProroga at initialisation
    int modo = 0;                      // fnInizializzaW32's third argument
    int numeroDebiti = 0;              // at most MassimoLineeDebito
    char* codiciTributo = nullptr;     // 5 bytes a debt line: the F24 code and its terminator

    char riepilogo[LunghezzaRiepilogo] = {};
    char rate[NumeroRate][LunghezzaRata] = {};
    // false from a read of the summary until the slots are prepared for that plan
    bool ratePreparate = false;
    // the load snapshot
    char riepilogoIniziale[LunghezzaRecord] = {};
    char rateIniziali[NumeroRate][LunghezzaRata] = {};
    int modificato = 0;

    // the recalculation's work state
    Imp percentualeMora;
    Imp progressivi[MassimoLineeDebito + 1];  // by line number
    Scadenzario scadenze;

    // the IVS work record and movement record
    char lavoroIVS[ivs::LunghezzaBuffer] = {};
    char movimentoIVS[ivs::LunghezzaBuffer] = {};
    int32_t* contestoIVS = nullptr;    // the IVS record layouts ("rd4quaiv")
};
Stato& S();

char* Slot(int k);          // instalment k, 1-7
char* SlotIniziale(int k);  // instalment k of the load snapshot

// The flags of the summary's calculation mode.
inline bool Manuale(const char* r) { return r[riep::CalcMan] == 'S'; }
inline bool Automatico(const char* r) { return r[riep::CalcMan] == 'N'; }
// The debt lines the suite reports, lines 1 to this number.
int NumeroDebiti();

// ---- archives --------------------------------------------------------------------------------------
// The handle of the instalment archive the window's descriptor set opened (slot 693 of lpPds).
int HandleRate();
// The two context values the debt and credit services receive unchanged.
int ContestoDebiti1();
int ContestoDebiti2();

// An archive opened by name for the length of a scope, with a record buffer of its length.
class Archivio : public archivi::Archivio {
public:
    using archivi::Archivio::Archivio;
    // A fresh buffer of the record length, filled with `riempimento`.
    std::string Buffer(char riempimento = ' ') const;
};
// A record of the declarant's quadro key: the summary's first 17 bytes, then the section and
// the 2-byte number (numero < 0: neither).
std::string ChiaveQuadro(const Archivio& a, const char* riepilogo, char sezione, int numero, char riempimento = ' ');
// isamrk and the steps through records sharing a prefix. True when found.
bool Leggi(int h, std::string& r);

// The fields of a record layout through AdeguaLoadrecord; false when the layout is unknown.
struct CampoTracciato {
    int offset, lunghezza, tipo;
};
bool CampiTracciato(int32_t layout, const int32_t* contesto, std::vector<CampoTracciato>& campi);
// Resets the fields of the layout that end within the first 2048 bytes; `fermaOltre` stops at
// the first one that does not, otherwise such fields are skipped. False when the layout is unknown
// (nothing changed).
bool AzzeraDaTracciato(char* rec, int32_t layout, const int32_t* contesto, bool fermaOltre);

// ---- buffer exchange --------------------------------------------------------------------------------
void sbScambiaBufferRecord(char* buffer, int modo);
void sbPreparaSlotRate(const char* rata);

// ---- the return ------------------------------------------------------------------------------------
int fnTitolarePartitaIva(const char* riepilogo);
// The year the plan's dates refer to: the study year, the return's tax year when there is none.
int AnnoRiferimento();

// ---- debt lines and the instalment table ---------------------------------------------------------
int TipoLinea(int n);  // 1, 2 or 9
void sbInizializzaPiano();
void sbCaricaCodiciTributo();
void sbCaricaDebiti();
void sbCaricaSecondiAcconti();
void sbCaricaAccontoIVS();
int fnLeggiTabellaRate(const char* buffer);
void sbCaricaScadenzeTabella(const char* tabella, char* riepilogo);
int fnNumeroRateMax(const char* riepilogo);
void fnNumeroRateDaTributo(char* riepilogo, int offsetNRat, int linea);
int fnCodiceTributoSpeciale(const char* riepilogo, int offsetNRat);
// The index of a debt or credit line: by name (numero -1) or by number, the name copied into
// `nome` (11 bytes) when given.
int fnDatiDebitoCredito(char tipo, int numero, char* nome);
bool fnEsisteSezione1QR(const char* riepilogo);
// Walks the declarant's section-1 records of quadro RR and their prospect rows: `fai` gets every
// collaborator's tax code (16 characters) with the section's category. False when quadro RR or its
// prospects do not open.
bool PerOgniCollaboratore(const char* riepilogo, const std::function<void(const std::string&, char)>& fai);

// ---- recalculation ----------------------------------------------------------------------------------
void sbRicalcolaPianoRate();
void sbNumeroRateMinimo(char* riepilogo);
void sbAssegnaNumeroRate(char* riepilogo);
void sbCalcolaMaggiorazioni(char* riepilogo);
void sbAzzeraRata(char* slot);
void sbScadenzeRate(char* riepilogo);
void sbRipartisciRate(char* riepilogo);
void sbRipartisciDebito(const char* riepilogo, char* slot, int k, int linea);
void sbRipartisciDebitoIVA(const char* riepilogo, char* slot, int k);
void sbTotaleRata(char* slot);

// ---- field rules --------------------------------------------------------------------------------------
int fnRegolaCampo(char* buffer, int campo, int caso);
int fnDopoCampo(char* buffer, int campo, int caso);
int fnCambiaRata(char* rata, int numero);
int fnControllaScadenzeRate(const char* riepilogo, int campo, int modo);
std::string MessaggioScadenze();

// ---- IVS instalment records ----------------------------------------------------------------------
int fnAggiornaRateIVS(const char* riepilogo, int modo);

// ---- pre-save checks and delegations --------------------------------------------------------------
int fnControlliPrimaF10Rate(const char* riepilogo, int modo);
void sbAggiornaDelegheRate(const char* riepilogo);

}  // namespace rat02
