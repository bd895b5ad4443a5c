#pragma once

// What the XML walk asks of the writing of its working archives beyond routine_importazione.h.
namespace importazione {

// The numbers alone (DimenticaNumeriXml), at a new declaration: the records the writes were done
// with, and the names of their fields, are kept for the next declaration's writes, as they only
// hold what the map's layouts made of them; the run's end and every other step that forgets the
// numbers let them go as well.
void DimenticaSoloNumeriXml();

// Closes the archive the last write left open for the next one (DimenticaSoloNumeriXml and
// DimenticaNumeriXml close it too): before a declaration's batch ends, and whenever the walk
// stops writing.
void ChiudiArchivioXml();

}  // namespace importazione
