#pragma once
// Writing a section-I element that a routine of the RU module changed by program (the carry of
// received and transferred credits, the write-back of the compensation grid): the element, its
// two linked records, then the F24-use provider brought in step and the deactivation of the linked
// quadri run on the hidden section-I panel (oSezione1RU), as the panel itself does after a save.
//
// A write that fails is shown once, "SCRITTURA: " and the error number (title sTitoloQuadro), and
// the caller stops its run: what was written before stays written, nothing is rolled back.
#include <string>
#include <string_view>

#include "com/oggetto.h"

class Record;
class Pds;
class Dichiarazione;
class cCodiceCredito;

// The return object as it travels to a member called by name (DisattivazioneSezI).
class OggettoDichiarazioneRU : public Oggetto {
public:
    explicit OggettoDichiarazioneRU(Dichiarazione* d) : oDichiarazione(d) {}
    std::string NomeClasse() const override { return "Dichiarazione"; }
    Dichiarazione* oDichiarazione = nullptr;
};

// The key of the section-I quadro: the return's active quadro key up to and including its first
// "_", then "RU1" ("760_RU" gives "760_RU1"; a key without "_" gives "RU1").
std::string fnChiaveQuadroSezione1RU(Dichiarazione* oDichiarazione);

// The count of F24-use provider rows of a code, as its element is aligned: 2 for "3L", "2L", "L3"
// and for a single F24 tax code (1000 and above), twice the slot count for 1..999, 0 (no
// alignment) for a code without F24 tax code.
int fnRigheF24CodiceRU(const cCodiceCredito& oCodice);

// DisattivazioneSezI(new buffer, buffer before, return, section-I quadro key) on oSezione1RU,
// by member name; nothing while oSezione1RU is not set. An error of the call reaches the caller.
void sbDisattivazioneSezIRU(const std::string& sBufferNuovo, const std::string& sBufferPrima,
                            Dichiarazione* oDichiarazione, const std::string& sQuadroSezione1);

// Writes the element (archive 0 of the set, add or rewrite) and its linked records. With
// bAllinea, then aligns the code's F24 uses and runs DisattivazioneSezI with the element's new
// buffer and sBufferPrima. False, after the "SCRITTURA: " message, when the element or a linked
// record could not be written (a failed element write leaves its linked records unwritten).
bool fnScriviElementoRU(Record& oElemento, Pds& oPds, const cCodiceCredito& oCodice,
                        const std::string& sBufferPrima, Dichiarazione* oDichiarazione,
                        const std::string& sQuadroSezione1, bool bAllinea);

// The write failure box: "SCRITTURA: " + nErrore, critical icon, title sTitoloQuadro.
void sbMostraErroreScritturaRU(int nErrore);
