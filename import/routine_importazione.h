#pragma once
#include <memory>
#include <string>
#include <vector>

#include "import/descrittori.h"
#include "import/mappa.h"
#include "import/routine.h"

class cArchivioXml;
class cCampoXml;
class cGestCollectionsXml;

// The library's own field, key and numbering routines (routine.h): each procedure of the import
// that the group import and the readers call by name, callable here on its own too. They work on
// the run's state (importazione.h) and on the map reader's current descriptors
// (ModContr::Stato().CampoCorrente, ArchivioCorrente).
//
// Every procedure keeps its contract: a failure is reported through fnSegnalaErrore with the
// procedure's title and the critical icon, then absorbed with the result named below. Texts are
// CP1252, as every text of the import.
namespace importazione {

// ---- field import (ImportaCampi, ScriviCampo) -----------------------------------------------------
// The values of found group sGruppoTrovato into the fields of map group sGruppoMappa of the
// current record; the first two arguments are not used. Failures: "FrmProgress::ImportaCampi",
// "Campo: " + the code of the map line; the values written before stay.
void ImportaCampi(const std::string& sNonUsato1, const std::string& sNonUsato2, const std::string& sGruppoTrovato,
                  const std::string& sGruppoMappa);
// One value of the file (LunghezzaValore characters, empty for a constant field) into the target
// that CampoCorrente and MacroCorrente choose. Failures: "FrmProgress::ScriviCampo", "Campo: " +
// the code (and ";" + the target while a kind-2 target is chosen or a constant is written); the
// targets written before keep their values. A value no field may hold (a date that is none, in a
// date field or in a text field whose line has the form "DT"; a control character in a text) is
// refused as a line of the report (rapporto.h) under the same title, its field left as it was.
void ScriviCampo(const std::string& codice, const std::string& valore);

// ---- keys and element numbers ---------------------------------------------------------------------
// Writes the key roles of the descriptor into its record. A failure ("FrmProgress::InizializzaChiave",
// "Archivio: " + the first archive) leaves the record as it was, and so does an element number
// that LeggiScriviNumeroElemento refuses (reported there).
void InizializzaChiave(DescrittoreArchivio& archivio);
// nModo 0 reads into sValore, 1 writes sValore, the element number of nLunghezza bytes at offset
// nPosizione of sBuffer: widths 2 and 4 a 2- or 4-byte integer (4 or 8 digits), any other width
// decimal digits right-aligned and padded with "0". Another mode does nothing. A number that does
// not fit its field, or a field outside the buffer, is refused: False after the report
// ("frmProgress::LeggiScriviNumeroElemento"), sBuffer unchanged.
bool LeggiScriviNumeroElemento(int nModo, int nLunghezza, int nPosizione, std::string& sValore, std::string& sBuffer);
// Progressivo + 1 into the progressive field of the current archive's record. Without one, the
// warning "Per il Quadro ... non è stato specificato il campo contenente il progressivo" (not for
// regime "Q" with a VAT list). A progressive that does not fit its field throws
// DichiarazioneRifiutata (rapporto.h): more elements than the field numbers, so the declaration is
// refused whole, once; another failure is reported ("FrmProgress::StartImportazione") and the
// record keeps the key it had. The counter stays advanced.
void ImpostaProgressivo(const std::string& sQuadro, const std::string& sSezione);
// The progressive of a record buffer of the current archive; 0 without a progressive field, for a
// prospect progressive of another width than 2 or 4, and after a report
// ("FrmProgress::RitornaProgressivo").
long RitornaProgressivo(const std::string& sBuffer);

// ---- declarants and VAT classification ------------------------------------------------------------
// Adds the declaration of the tax code (current, no found groups) and classifies it from the file
// at sPercorso: F24 supply for "DEL", VAT regime and periodicity otherwise. sRiga is not used.
// True when done (the classification reports its own failures); False after a report
// ("frmProgress::AggiungiDichiarante").
bool AggiungiDichiarante(const std::string& sCodiceFiscale, const std::string& sRiga, const std::string& sPercorso);
// The VAT classification of the current declaration from its "D" records, module by module
// ("FrmProgress::ControllaIva").
void ControllaIva(const std::string& sCodiceFiscale, const std::string& sPercorso);
// The classification of module nModulo from its "D" records joined ("FrmProgress::ControllaRegime").
void ControllaRegime(const std::string& sRecord, long nModulo);
// Regime "D" for an "F24EP" supply, else "A" ("FrmProgress::ControllaIva").
void ControllaTipoF24(const std::string& sPercorso);
// The kind 0-4 of an F24 "V" record; 0: no group takes it.
int ClassificaRecordV(const std::string& sRiga);
// ListaIva for map list nLista; True.
bool SelectIVA_770(int nLista);
// For a multi-activity VAT archive: the activity's section letter in the descriptor and bEsiste
// whether the declarant has such an element. True when done; False after a report
// ("frmProgress::EsisteElementoIVA_770"), bEsiste then False.
bool EsisteElementoIVA_770(bool& bEsiste, const std::string& sQuadro, const std::string& sGruppoRif);

// ---- parent element numbers and extension records ---------------------------------------------------
// 1 + the number of the last consecutive element of the current key (1 when none); `dove` is the
// element number's offset written as a number, or a field name.
long ProssimoNumeroElemento(const std::string& dove, DescrittoreArchivio& archivio);
// The element number of the parent element of the found group with reference gruppoRif; 0 after a
// report ("FrmProgress::TrovaNumeroElementoPadre").
long TrovaNumeroElementoPadre(const cGruppo& padre, const std::string& gruppoRif, const std::string& codiceFiscale);
// Moves the record to the declarant's next element; False at the end of the key, for another
// extinct subject, and after a report ("FrmProgress::LeggiSuccessivoElemento").
bool LeggiSuccessivoElemento(const std::string& codiceFiscale, DescrittoreArchivio& archivio);
// The stored extension record joined to the current record: its part starts at character
// max(2048, RigaIniziale) + 1.
void CaricaExtender(const cGruppo& gruppo, int numero);
// The part of the joined buffer from character max(2048, RigaIniziale) + 1 written as the
// extension record of the current element.
void ScriviExtender(const std::string& buffer, const cGruppo& gruppo);

// ---- XML return files --------------------------------------------------------------------------------
// The import of the chosen files (from index 1), as the run does it: each file is read as a stream
// and written declaration by declaration, one batch each, in the memory of its largest declaration.
// A file that does not load (not well formed, a DTD, an entity other than the predefined ones,
// nested deeper than 64, a value beyond 64 KB: xml_documento.h) is said and skipped, whole: every
// file is read through once before anything of it is written. A file without declarations is a
// line of the report.
void ImportaFileXml(const std::vector<std::string>& fileScelti);
// The same in two passes over a whole data tree: the load pass over the chosen files into the data
// tree (the files checked, skipped and reported as above), and the write pass over it.
void ScansioneFileXml(const std::vector<std::string>& fileScelti);
void ElaboraCampiXml();
// One working archive written as one record (several blocks for a joined record). An archive
// whose file does not open is reported ("FrmProgress::ScriviArchivioXml", "Archivio: " + path):
// False, and the walk drops the declaration being written. A value its field refuses is reported
// ("Campo: " + the field) and left out; one no field may hold (a date that is none, a control
// character in a text) as a line of the report (rapporto.h). More records than the numbered key
// part holds throw DichiarazioneRifiutata (rapporto.h): the walk drops the declaration.
bool ScriviArchivioXml(cArchivioXml& archivio);
// A key of a numbered archive that the write pass meets for the first time loses the records
// stored under it before (in the batch of its declaration): a run over a file imported before
// replaces its rows. AzzeraSostituzioniXml starts a pass; RicordaSostituzioniXml ends a
// declaration: true keeps its keys as replaced, false (a dropped batch, which kept the records)
// forgets them.
void AzzeraSostituzioniXml();
void RicordaSostituzioniXml(bool confermata);
// The numbered archives' keys are searched from the number each was last given in the write
// pass; the walk forgets those numbers when it starts, when a declaration's batch is dropped and
// before anything but the pass may write (a post-import function, the health-card cache).
void DimenticaNumeriXml();

// The routines above as the group import and the readers reach them.
class RoutineImportazione : public RoutineCampi {
public:
    bool AggiungiDichiarante(const std::string& sCodiceFiscale, const std::string& sRiga,
                             const std::string& sPercorso) override;
    int ClassificaRecordV(const std::string& sRiga) override;
    bool SelectIVA_770(int nLista) override;
    bool EsisteElementoIVA_770(bool& bEsiste, const std::string& sQuadro, const std::string& sGruppoRif) override;
    void InizializzaChiave(DescrittoreArchivio& archivio) override;
    bool LeggiScriviNumeroElemento(int nModo, int nLunghezza, int nPosizione, std::string& sValore,
                                   std::string& sBuffer) override;
    void ImpostaProgressivo(const std::string& sQuadro, const std::string& sSezione) override;
    long RitornaProgressivo(const std::string& sBuffer) override;
    void ImportaCampi(const std::string& sNonUsato1, const std::string& sNonUsato2, const std::string& sGruppoTrovato,
                      const std::string& sGruppoMappa) override;
    void ScriviCampo(const std::string& codice, const std::string& valore) override;
    long ProssimoNumeroElemento(const std::string& dove, DescrittoreArchivio& archivio) override;
    long TrovaNumeroElementoPadre(const cGruppo& padre, const std::string& gruppoRif,
                                  const std::string& codiceFiscale) override;
    bool LeggiSuccessivoElemento(const std::string& codiceFiscale, DescrittoreArchivio& archivio) override;
    void CaricaExtender(const cGruppo& gruppo, int numero) override;
    void ScriviExtender(const std::string& buffer, const cGruppo& gruppo) override;
    void ImportaFileXml(const std::vector<std::string>& fileScelti) override;
    void ScansioneFileXml(const std::vector<std::string>& fileScelti) override;
    void ElaboraCampiXml() override;
};

}  // namespace importazione
