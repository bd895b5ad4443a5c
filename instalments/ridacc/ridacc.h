#pragma once
// The redetermination module of the second advance: the redetermination record ("Z", the
// declarant's tax code, "A", 1) with one family of fields per tax of the return's model (suffix 1
// to 8, the n-th tab of the window), the gathering of each tax's figures from the return's quadri,
// the computation at 90 per cent of the base, the save and the withdrawal of the F24 delegation of
// the second advances for every tax whose decisive figures changed since the read.
//
// No Qt here: the window (frmredridacc.h) calls these on its thread. Messages go through the
// message service; the heir warning goes into the message log the window hands over.
//
// Check fields hold "X" when ticked and are empty otherwise; the rules test fields only for
// emptiness and read an empty amount as 0.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Dichiarazione;
class Pds;
class Record;

namespace ridacc {

inline constexpr int NumeroImposte = 8;

// ---- module state (one copy for the library; not reset when a window closes) -----------------
// Tax names by tax index: entry n (1 to 8) is the name of the n-th tab; entry 0 is not used. An
// empty entry: the model has no tax there.
inline std::array<std::string, NumeroImposte + 1> m_sImposte{};
// The declarant code of the advance rules: 740 the filing role D4E4CODICECARIC (7 the heir), 760B
// the legal-nature code IRFDNATGIU, 0 otherwise.
inline std::int16_t m_nCodiceSoggetto = 0;
// The whole record buffer as read, before any recomputation: the reference of the save.
inline std::string m_sBufferLetto;

// The filing role of a 740 filed by the heir; the advance thresholds (the base must reach them).
inline constexpr std::int16_t CodiceErede = 7;
inline constexpr int SogliaAcconto52 = 52;
inline constexpr int SogliaAcconto21 = 21;
// The share of the base that is the total redetermined advance.
inline constexpr double QuotaAcconto = 0.9;
// The month argument of the suite's deactivation of the second advances' delegation.
inline constexpr int MeseDelegaSecondiAcconti = 11;

inline constexpr const char* TestoAvvisoErede =
    "Nel caso di dichiarazione presentata dall'erede, gli acconti non devono essere calcolati";
inline constexpr int LivelloAvvisoErede = 7;

// "RIDABILITA" and 3 -> "RIDABILITA3".
std::string NomeCampo(std::string_view prefisso, int n);
// The tax index of a per-tax field name (its trailing digit); 0 when it has none.
int IndiceDaCampo(std::string_view nome);

// The model index of the return (0 740, 1 750, 2 760, 3 760B, ...).
std::int16_t IndiceModello(Dichiarazione* d);
// D6TIPOCONS of the return's general record is "1" (False when there is no such field).
bool fnConsolidante(Dichiarazione* d);

// ---- record, tax list, read -------------------------------------------------------------------
void sbImpostaElencoImposte(Dichiarazione* d);
void sbLeggiCodiceSoggetto(Dichiarazione* d);
// Clears the record, writes its key and marks it unchanged.
void sbInizializzaRecordRid(Record& r, Dichiarazione* d);
// Read-or-new of the keyed record. False after "LETTURA NEWREC:" + code (quiet for 141 and
// 142); on a new record `statoFinestra` becomes 0. On True the buffer as read is kept in
// m_sBufferLetto, every tax recomputed and the record marked unchanged.
bool fnLeggiRecordRid(Record& r, Dichiarazione* d, int& statoFinestra);
// m_sBufferLetto, sbRicalcolaImposte, unchanged. An error stops the recomputation; it is shown
// ("Errore: " + number + " - " + description, title `titolo`) and the record is still marked
// unchanged, so the read stands.
void sbElaboraDopoLettura(Record& r, Dichiarazione* d, const std::string& titolo = "");
void sbRicalcolaImposte(Record& r, Dichiarazione* d);

// ---- figures from the quadri --------------------------------------------------------------------
void sbCaricaImportiQuadri(int n, Record& r, Dichiarazione* d);
bool fnNaturaGiuridica15o55();

// ---- computation, save, F24 -------------------------------------------------------------------
bool fnAccontoDovuto(int n, Record& r, Dichiarazione* d);
std::int16_t fnRideterminaAcconto(int n, Record& r, Dichiarazione* d);
// Writes the record (mode 1). On a refused write: "SCRITTURA:" + the error code, False, nothing
// else done (the quadro state, the delegations and the changed flag stay as they were).
// Otherwise the state of quadro `chiaveQuadro` is brought up to date, the delegations of the
// changed taxes are withdrawn, the record is marked unchanged and the answer is True.
bool sbRegistraRecordRid(Pds& pds, Record& r, Dichiarazione* d, const std::string& chiaveQuadro);
// Compares the four decisive fields of every tax of the record as read (`bufferLetto`) with the
// record now, and withdraws the declarant's second-advance delegation once per changed tax.
void sbDisattivaDelegheF24(const std::string& bufferLetto, Pds& pds, Record& r, Dichiarazione* d);
// The delegation key of a model index; empty for a model without one.
std::string ChiaveDelega(std::int16_t indiceModello);

}  // namespace ridacc
