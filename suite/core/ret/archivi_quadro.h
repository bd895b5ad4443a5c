#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"
#include "ret/dizionario.h"

// The archives of a quadro as a return object hands them to the code that writes rows of other
// quadri (the post-import methods): entry n of the quadro's archive list (dictionary
// "ListaArchivi", entry 0 the quadro's own archive when the list is empty) is an ArchivioQuadro
// over the record of the quadro's descriptor set that the entry names, positioned on the open
// declarant's records there.
//
// Contract:
//   Apri(modo, b, c, d): modo 3 (or bit 2) opens for writing, creating the archive from its
//     descriptor when it is missing; any other modo opens for reading. b, c and d are accepted
//     and not read. True when usable: the archive then stands on the declarant's first record
//     there ("A" + tax code at 0-16 and, for entry 0, the quadro's Filtro; for a later entry and
//     a linked archive their own fixed bytes) and Stato() is 0, or 4 when the declarant has none. False (nothing
//     open) when no declarant is open, the entry names no record or the archive cannot be had.
//   ApriNuovo(): opens for writing as Apri does (the archive created when missing) but reads
//     nothing of the declarant's records: the current record is the one NuovoRecord lays, for
//     a caller that replaces what is stored under its key. Stato() 0, or 256 when the return is
//     closed; False as Apri.
//   Stato(): 0 a record is current; 4 none; 256 the return is closed (Dichiarazione chiusa),
//     where callers add nothing. After Apri that failed: -1.
//   NuovoRecord(): a blank record carrying the declarant's fixed bytes; Stato() 0.
//   Scrivi(): adds the current record or rewrites the stored one with its key; False (Stato()
//     -1) when the write fails or the archive is not open for writing.
//   Elimina(): deletes the current record (by its key); Stato() 4 afterwards.
//   ConsegnaRecord(r): the current record's image into `r` (its fields and its attachment stay
//     its own).
//   Collegati(): the linked archives of entry 0 (dictionary "Collegati"), numbered as the
//     dictionary numbers them; InizioCollegato(): where a linked archive's record starts in the
//     double buffer of entry 0 (from 0), 0 for an entry that is not linked.
//   Several handles on one archive share one connection: a write through one is seen at once by
//     the others (and by every other handle of the process).
class Dichiarazione;
class ArchiviQuadro;

class ArchivioQuadro {
public:
    static constexpr int16_t StatoCorrente = 0;
    static constexpr int16_t StatoNessuno = 4;
    static constexpr int16_t StatoChiusa = 256;

    ~ArchivioQuadro();
    ArchivioQuadro(const ArchivioQuadro&) = delete;
    ArchivioQuadro& operator=(const ArchivioQuadro&) = delete;

    // The setting callers put to 1 before opening; kept, not read.
    int Impostazione = 0;

    bool Apri(int16_t modo, int16_t b, int16_t c, int16_t d);
    bool ApriNuovo();
    void Chiudi();
    bool Aperto() const { return handle_ > 0; }
    int16_t Stato() const { return stato_; }
    void NuovoRecord();
    ::Field& Campo(std::string_view nome);  // Errore 91 when not open, 9 for an unknown field
    bool Scrivi();
    // Deletes the current record from the archive; False (Stato() -1) when it cannot, or the
    // archive is not open for writing. After a delete no record is current (Stato() 4).
    bool Elimina();
    void ConsegnaRecord(::Record& destinazione) const;
    std::shared_ptr<::Record> Record() const { return record_; }

    ArchiviQuadro* Collegati();
    int InizioCollegato() const { return inizio_; }

    // The descriptor's name and the layout number of the entry (for a descriptor loader), the
    // archive's logical name and its further open argument (for FileIsam).
    std::string NomeDescrittore() const;
    int NumeroLayout() const { return layout_; }
    std::string NomeFile() const;
    int ArgomentoApertura() const { return 0; }

private:
    friend class ArchiviQuadro;
    ArchivioQuadro(Dichiarazione* d, const suite::DefinizioneQuadro* q, int layout,
                   std::vector<suite::FiltroRecord> filtro, int inizio, bool principale);
    std::vector<std::pair<int, std::string>> Fissi() const;
    bool ApriArchivio(bool scrittura);
    bool Posiziona();

    Dichiarazione* dich_;
    const suite::DefinizioneQuadro* def_;
    int layout_;
    std::vector<suite::FiltroRecord> filtro_;
    int inizio_;
    bool principale_;
    std::shared_ptr<::Record> record_;
    int handle_ = -1;
    bool scrittura_ = false;
    int16_t stato_ = -1;
    std::unique_ptr<ArchiviQuadro> collegati_;
};

class ArchiviQuadro {
public:
    // Entry n (from 0); nullptr when the list names no record there.
    ArchivioQuadro* Item(int16_t n);
    ArchivioQuadro* operator[](int16_t n) { return Item(n); }
    int Count() const;

private:
    friend class DescrittoreQuadro;
    friend class ArchivioQuadro;
    ArchiviQuadro(Dichiarazione* d, const suite::DefinizioneQuadro* q, bool collegati) : dich_(d), def_(q), collegati_(collegati) {}
    Dichiarazione* dich_;
    const suite::DefinizioneQuadro* def_;
    bool collegati_;
    std::vector<std::pair<int, std::unique_ptr<ArchivioQuadro>>> voci_;
};
