#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "import/descrittori.h"
#include "import/file_telematico.h"
#include "import/mappa.h"
#include "records/records.h"
#include "ret/childapp.h"

class cGestCollectionsXml;
class Dichiarazione;

// The state the map reader shares with the import engine, one per library (the original's
// module-wide variables), kept between imports.
namespace ModContr {

// One DESCRITTORE: line of the loaded maps: the descriptor's name and the map it came from.
struct VoceDescrittore {
    std::string Nome;
    int16_t NumeroLst = 0;
};

struct StatoMappe {
    // The telematic map (ApriFileLst): quadri by letters, groups by letters + ordinal, fields by
    // code (+ "A" per repeat).
    std::shared_ptr<cGestCollections> colQuadri = std::make_shared<cGestCollections>();
    std::shared_ptr<cGestCollections> colGruppi = std::make_shared<cGestCollections>();
    std::shared_ptr<cGestCollections> colCampi = std::make_shared<cGestCollections>();
    // From 1, one entry per DESCRITTORE: line in reading order, and always one more empty entry
    // at the end (element 0 is unused).
    std::vector<VoceDescrittore> Descrittori{{}, {}};
    // The descriptor sets loaded from Descrittori, from 1 (element 0 unused).
    std::vector<std::shared_ptr<PdsLoader>> DescrittoriCaricati{nullptr};

    // The current match.
    DescrittoreCampo CampoCorrente;
    DescrittoreArchivio ArchivioCorrente;
    int16_t NumeroLstCorrente = 0;
    int16_t DiscostamentoCorrente = 0;

    // The engine's part: the telematic-file object of the run, the application context (its
    // program folder holds the maps, its data folder the archives), the import log.
    std::shared_ptr<::FileTelematico> FileTelematico;
    std::shared_ptr<ChildApp> Childapp;
    std::shared_ptr<cGestCollections> colGruppiLog = std::make_shared<cGestCollections>();
    std::shared_ptr<cGestCollections> colCampiLog = std::make_shared<cGestCollections>();
    // The studies flag (acquisition of the sector-study and ISA records): the engine sets it
    // before the maps are loaded; a "NOSTUDI" line and the XML map turn it off.
    bool AcquisizioneStudi = false;

    // The XML map (ApriFileLstXML): the map field tree, the data tree of the engine and the
    // archive templates "A1", "A2", ...
    std::shared_ptr<cGestCollectionsXml> AlberoMappaXml;
    std::shared_ptr<cGestCollectionsXml> AlberoDatiXml;
    std::shared_ptr<cGestCollectionsXml> ArchiviXml;

    // The land and buildings rows' own return object, kept open on the declarant of the rows
    // that come one after the other (`ChiaveRitornoTerFab`: dictionary, the roots' generation,
    // which moves whenever the data root or the simulation level is set, and tax code it was
    // opened on); the next declarant's row opens a new one, and the
    // end of a declaration or of a run lets it go (RilasciaRitornoTerFab).
    std::shared_ptr<Dichiarazione> RitornoTerFab;
    std::string ChiaveRitornoTerFab;
};

StatoMappe& Stato();
// A fresh state: empty collections, Descrittori with its one empty entry, nothing loaded.
void AzzeraStato();
// Closes the kept return object of the land and buildings rows, if any.
void RilasciaRitornoTerFab();

// The application context of the run (a default one when the engine set none).
ChildApp& ContestoApp();

}  // namespace ModContr
