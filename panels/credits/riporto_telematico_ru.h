#pragma once
// Quadro RU filled from a telematic return file: the offer file that says for which years the
// carry-over is offered, and what the section manager does with each RU record that the import
// has just filled from the file, before the import writes it.
//
// The import writes the record it handed over unless its key reads blank; the handler blanks the
// key of what must not be written: the manager's own record (its data go into the manager's
// record, which the user saves with the panel), a record whose credit code the catalogue lacks
// (reported in the log), and a row of the multi-record sections that the archive already holds
// with the same year, code and amount (a second import of the same file adds nothing).
#include <filesystem>
#include <string>

class Dichiarazione;
class Pds;
class Record;
class cRaccoltaMessaggiRU;

// True when the offer file exists and one of its lines, trimmed and read as a number (its
// leading digits; none reads 0), is the year.
bool fnAnnoOffertoTelematicoRU(const std::filesystem::path& oFile, int nAnno);

// The key fields of the three parts of an RU record, which a merge never copies.
bool fnCampoChiaveRU(const std::string& sNome);

// One imported record (oRecord, of the RU archive). oQuadro: the manager's record; oPds its
// descriptor set; sChiaveQuadro the manager's quadro key ("740_RU"), whose stem names the
// section quadri; oLog where a skipped record is reported.
void sbElaboraRecordTelematicoRU(Record& oRecord, Record& oQuadro, Pds& oPds, Dichiarazione* oDichiarazione,
                                 const std::string& sChiaveQuadro, cRaccoltaMessaggiRU& oLog);

// Blanks the key of a record so that the import does not write it.
void sbSvuotaChiaveRU(Record& oRecord);
