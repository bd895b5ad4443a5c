#pragma once
#include <string>

class Record;

// The shared routines (module ModImpTe) that the post-import classes call while a quadro record is
// being imported: region and country names beside their codes, the reference quadro of a quadro
// RS row, two-digit region codes, the commitment-to-transmit record and a field's name by its
// position. Texts are CP1252.
namespace ModImpTe {

// The region of a two-digit code ("21" gives "Veneto"); 21 blanks for any other code.
std::string fnDescrizioneRegione(const std::string& codice);

// The trimmed value of the field that map line "RS001001" targets, in the quadro-RS record of the
// declarant's element `numero`; empty when there is none. Errors are reported
// ("ModImpTe::QuadroDiRiferimentoRS") and give empty.
std::string QuadroDiRiferimentoRS(const std::string& codiceFiscale, long numero);

// The country of a code in "/usr/base/paesi"; empty when the table cannot be opened or has no
// such code.
std::string fnDescrizionePaese(const std::string& codice);

// A field holding a whole number from 1 to 9 gets "0" in front of it ("05"), stored as raw text;
// any other value stays.
void sbZeroInizialeCampo(Record& record, const std::string& campo);

// The commitment-to-transmit record of descriptor "unimpegn" for (year, procedure, tax code,
// intermediary), read and updated or added: the date ("YYYYMMDD"), who prepared the return
// ("1" or "X": the declarant), the notice and receipt flags ("X" when asked for) and the year of
// the return (the tax year + 1). A descriptor or archive that cannot be had writes nothing,
// without a message.
void sbScriviImpegnoTrasmissione(long intermediario, long anno, const std::string& procedura,
                                 const std::string& codiceFiscale, const std::string& data,
                                 const std::string& preparato, const std::string& avviso,
                                 const std::string& ricevuta);

// The name of the first field of the record that starts at offset `posizione`; empty when none.
std::string fnNomeCampoDaNumero(int posizione, Record& record);

// A frontispiece imported for a declarant new to the archives carries code 0, which the
// declarants' archive `archivio` ("\diz4\anag4", "\red5\anag5", "\red6\anag6": record type
// at 0, the 2-byte code at 17, their unique index 3) takes only once: the record's field
// `campoCodice` then gets the next code after the highest of record type "A". A code already
// there, or an archive that cannot be read, leaves the field as it is.
void AssegnaCodiceDichiarante(Record& record, const std::string& archivio, const std::string& campoCodice);
// Whether no declarant of record type "A" of the declarants' archive `archivio` (as above) holds
// the code; false for a code outside 1-32767 or an archive that cannot be read.
bool CodiceDichiaranteLibero(const std::string& archivio, long codice);

}  // namespace ModImpTe

namespace importazione {
// Lays the demonstration table of the countries into the data root when it is empty. False with
// the reason when it cannot.
bool PosaTabellaPaesiDemo(std::string* errore);
}  // namespace importazione
