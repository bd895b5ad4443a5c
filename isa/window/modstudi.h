#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "com/variante.h"
#include "kelisa23lib/layoutisa.h"
#include "records/records.h"
#include "ret/childapp.h"

class cISAServices;
class cSchedaISA;
class CollezioneRecord;
class Dichiarazione;

// The ISA library's helper module: the declarant archive of the current procedure and the
// declarant's master record, the shared tables (ISA approval years, municipalities, taxpayer
// master data), record layouts and keys, the layout values into a sheet's records, and small
// text, number and path utilities; with the library-wide state they set.
//
// Archives are read through the record layer and closed before each procedure returns.
// Positions count characters from 1 as the tables are described; 2-byte integers are the
// archive library's (stint/ldint).
namespace ModStudi {

// ---- library-wide state (one copy for the library, shared by all its objects) ----
extern std::string m_sArchivioDichiaranti;  // declarant archive of the current procedure
extern std::string m_sTipoArchivio;         // "0" base, "4", "5", "6", "7"
extern std::string m_sBufferDichiarante;    // the declarant master record read last (2048)
extern std::shared_ptr<ChildApp> m_oChildApp;
extern std::string m_sCodiceFiscaleCAF;     // the CAF's tax code for the telematic lines
extern std::int16_t m_nAnnoStudi;
extern std::int16_t m_nAnnoArchivio;  // the data year of the sheets' archives
// The engine services shared by the library while a sheet window is loaded (the window makes
// them at its load and lets them go at its unload): the temporary folder, the runtime, the engine.
extern std::shared_ptr<cISAServices> m_oISAServices;
extern std::int16_t m_nMeseSimulazione;
extern std::int16_t m_nAnnoSimulazione;
// Sheet colours (Windows RGB values, red in the low byte), chosen by sbImpostaColoriSettore.
extern long m_lColoreScuro, m_lColoreChiaro, m_lColoreBase, m_lColoreSfondo;
// The library's message title, "ISA " + the model year once the sheet window is active.
extern std::string g_sTitoloISA;
// True while a sheet's read carries last year's sheet over (no second carry inside it).
extern bool g_bAdeguamentoInCorso;

// ---- declarant and return ----
// "STU"/"0" base register, "740"/"QOV"/"4", "750"/"USP"/"5", "760"/"USC"/"6",
// "760B"/"UENC"/"76B"/"7" (compared in upper case); any other code keeps the previous choice.
void sbImpostaArchivioDichiaranti(std::string_view codice);
// Reads the declarant's master record into m_sBufferDichiarante. False for an unknown archive
// type (no message) and for a declarant not found ("Errore in ricerca dichiarante").
bool fnLeggiDichiarante(std::string_view codice, std::string_view tipo);
// "QOV", "USP", "USC", "ENC" by the declarant's frontispieces, "" when none.
std::string fnProceduraDichiarante(std::string_view codiceFiscale);
// Whether the return's general record marks the return closed ("X"); False for procedures
// other than 4-7 and when the return or its general record is missing.
bool fnDichiarazioneChiusa(Dichiarazione* dichiarazione, int procedura);
// The leading number of STDTIPOREDDITO, -1 on any failure.
std::int16_t fnTipoReddito(Record* record);
// The customisation year of the procedure's office record (0 when none or above 2050).
std::int16_t fnAnnoPersonalizzazione(std::string_view cifra, std::string& buffer);
bool fnLeggiStudioBase(std::string& buffer);
// The CAF's tax code of the declarant's frontispiece into m_sCodiceFiscaleCAF for the telematic
// lines of the ISA sheets (the frontispiece step of the telematic entry): blanked first, so that
// a declarant without a frontispiece (or the base archive) never carries the previous one's.
void sbImpostaCodiceFiscaleCAF(std::string_view stProcedura, std::string_view codiceFiscale);

// ---- shared tables ----
// Approval year of the ISA for the activity: 0 for an empty code, -1 when not found.
std::int16_t fnAnnoApprovazioneISA(std::string_view attivita, std::string_view codiceIsa, std::int16_t anno = -1);
// Completes the municipality fields prefix + "CO"/"CC"/"PR" of the record; always True.
bool fnValidaComune(std::string_view prefisso, Record& record, std::string_view tipo, bool avvisa);
// The declarant's 16-character tax code to use: the register's own when position 1280 holds "X".
std::string fnCodiceFiscaleCorrente(std::string& codiceFiscale);

// ---- records and sheet layout ----
void sbCopiaChiaveRecord(const Record& origine, Record& destinazione);
void sbCopiaStrutturaRecord(Record& destinazione, const Record& origine);
void sbAccodaStrutturaRecord(Record& destinazione, const Record& origine);
bool fnEsisteCampo(const Record* record, std::string_view nome);
void sbCaricaCampiSchedaISA(Record& recordG, Record& recordE, PannelliIsa& pannelli);
void sbCaricaCampoSchedaISA(Record& record, CampoIsa& campo);
CampoIsa* fnCercaCampoLayout(const cSchedaISA* scheda, std::string_view macro);
bool fnSchedaCompilata(PannelloIsa* pannello, CollezioneRecord* records);

// ---- utilities ----
std::string fnDescrizioneQuadroImpresa(std::int16_t n, bool numerato);
std::string fnNomeMeseSimulazione();
std::string fnEstraiTagXML(std::string& xml, std::string_view tag, bool& rimuovi);
std::string fnPercorsoCorto(std::string_view percorso);
// The user's private temporary folder, with a trailing separator (see modstudi_utilita.cpp).
std::string fnCartellaTemp();
// Rounds the value's text digit by digit from the right to n decimals (see the function).
Variante fnArrotondaDecimale(const Variante& valore, std::int16_t n);
double fnSommaDecimale(double a, double b);
bool fnEsisteInCollezione(const CollezioneRecord* c, std::string_view chiave);
bool fnModalitaInterna();
// VB's Val: the leading number of a text ("." as decimal point), 0 when there is none.
double ValTesto(std::string_view testo);
bool fnInSimulazione();
bool fnCausaEsclusioneBloccante(std::int16_t causa);
// Sector colours from the second letter of the ISA code (see ModImpostazioni for the palette).
void sbImpostaColoriSettore(std::string_view lettera);

// The object behind a back-reference value (a child's SchedaPointer, ParentPointer); the object
// must still exist. 0 and -1 give none.
template <typename T>
T* fnOggettoDaPuntatore(std::intptr_t p) {
    return p == 0 || p == -1 ? nullptr : reinterpret_cast<T*>(p);
}

}  // namespace ModStudi
