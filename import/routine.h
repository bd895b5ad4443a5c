#pragma once
#include <memory>
#include <string>
#include <vector>

#include "import/descrittori.h"
#include "import/mappa.h"

// The routines of the import that write fields and keys, number elements, register and classify
// declarants, join extension records and read XML return files. The reader and the group import
// call them here; they work on the run's state (importazione.h) and on the module-wide archive
// descriptor of the map reader (ModContr::Stato().ArchivioCorrente).
//
// Each keeps the contract of its procedure: failures are reported through fnSegnalaErrore with
// the procedure's own title and absorbed, with the results named below; an Errore thrown out of
// one ends the run as any error of the run does.
namespace importazione {

class RoutineCampi {
public:
    virtual ~RoutineCampi() = default;

    // Declarant registration and VAT classification. AggiungiDichiarante adds the declaration of
    // the tax code to the telematic-file object (it becomes current, with no found groups) and
    // classifies it from the file; True when done. ClassificaRecordV gives the kind 0-4 of an F24
    // "V" record (0: no group). SelectIVA_770 sets ListaIva for map list nLista; True.
    // EsisteElementoIVA_770 may change bEsiste for a multi-activity VAT archive; True when done.
    virtual bool AggiungiDichiarante(const std::string& sCodiceFiscale, const std::string& sRiga,
                                     const std::string& sPercorso) = 0;
    virtual int ClassificaRecordV(const std::string& sRiga) = 0;
    virtual bool SelectIVA_770(int nLista) = 0;
    virtual bool EsisteElementoIVA_770(bool& bEsiste, const std::string& sQuadro, const std::string& sGruppoRif) = 0;

    // Keys and element numbers. InizializzaChiave writes the key roles into the archive's
    // record; LeggiScriviNumeroElemento reads (nModo 0) or writes (1) an element number of
    // nLunghezza bytes at offset nPosizione of sBuffer, False after a reported failure;
    // ImpostaProgressivo numbers a new element (Progressivo + 1); RitornaProgressivo gives the
    // progressive of a stored record, 0 when none.
    virtual void InizializzaChiave(DescrittoreArchivio& archivio) = 0;
    virtual bool LeggiScriviNumeroElemento(int nModo, int nLunghezza, int nPosizione, std::string& sValore,
                                           std::string& sBuffer) = 0;
    virtual void ImpostaProgressivo(const std::string& sQuadro, const std::string& sSezione) = 0;
    virtual long RitornaProgressivo(const std::string& sBuffer) = 0;

    // Field import: the values of found group sGruppoTrovato into the fields of map group
    // sGruppoMappa of the current record; ScriviCampo writes one value.
    virtual void ImportaCampi(const std::string& sNonUsato1, const std::string& sNonUsato2,
                              const std::string& sGruppoTrovato, const std::string& sGruppoMappa) = 0;
    virtual void ScriviCampo(const std::string& codice, const std::string& valore) = 0;

    // Parent numbers and extension records. ProssimoNumeroElemento: 1 + the last consecutive
    // element number of the current key (1 when none). TrovaNumeroElementoPadre: the element
    // number of the parent element of a found group, 0 after an error. LeggiSuccessivoElemento:
    // moves the record to the declarant's next element; False at the end of the key.
    virtual long ProssimoNumeroElemento(const std::string& dove, DescrittoreArchivio& archivio) = 0;
    virtual long TrovaNumeroElementoPadre(const cGruppo& padre, const std::string& gruppoRif,
                                          const std::string& codiceFiscale) = 0;
    virtual bool LeggiSuccessivoElemento(const std::string& codiceFiscale, DescrittoreArchivio& archivio) = 0;
    virtual void CaricaExtender(const cGruppo& gruppo, int numero) = 0;
    virtual void ScriviExtender(const std::string& buffer, const cGruppo& gruppo) = 0;

    // The XML return files: the import of the chosen files (from index 1) as a stream, declaration
    // by declaration; the same as a scan into a whole data tree and its writing.
    virtual void ImportaFileXml(const std::vector<std::string>& fileScelti) = 0;
    virtual void ScansioneFileXml(const std::vector<std::string>& fileScelti) = 0;
    virtual void ElaboraCampiXml() = 0;
};

// Installs the routines of the process; nullptr goes back to the library's own
// (routine_importazione.h).
void InstallaRoutineCampi(std::shared_ptr<RoutineCampi> routine);
// The routines installed, the library's own when none were.
RoutineCampi& Routine();

}  // namespace importazione
