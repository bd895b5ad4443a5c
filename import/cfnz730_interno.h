#pragma once
// What the members of the 730 post-import class and the shared expense routines use in common:
// record objects by layout number from the run's descriptor sets, archives under the data root
// opened for the length of one step, and the register writer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "records/records.h"

namespace cfnz730 {

// A new record of layout `layout`: below 100 of the run's first descriptor set, from 100 up of
// layout - 100 of the second. A set that is not loaded, or a layout it lacks: Errore 91.
std::shared_ptr<Record> RecordDelSet(int layout);
// The same for a caller that makes one record of the layout at every call and uses it the same
// way each time: `tenuto` (the record the previous call had) is laid out again exactly as a new
// one (Pds::Record over it) when nothing else holds it and the record layer can; otherwise a new
// record, kept in `tenuto`. Laying out a new record of a quadro's several hundred fields is most
// of the work.
std::shared_ptr<Record> RecordDelSetComeNuovo(int layout, std::shared_ptr<Record>& tenuto);
// The layout a record of RecordDelSet(layout) would have, without making one (Errore 91 the same).
const LayoutDescrittore* TracciatoDelSet(int layout);

// An archive of the data root ("\red3\qe") opened for one step and closed when the object goes.
// Scrittura: the open for update (3, 1); otherwise for reading (1, 1). A name that leaves the data
// root, or an archive that does not open, gives a negative Handle() and no message.
// While the declaration's common batch is open, the end of a step leaves its archive open for the
// next step that opens the same path the same way (the expense rows open a few archives for every
// row): that step finds it as a new open stands, on the first key with no current record. Chiudi
// closes it at once; ChiudiArchiviPasso, at the batch's ends, closes every archive left open.
struct PostoArchivio;
struct PostiArchivi;
class ArchivioPasso {
public:
    ArchivioPasso(std::string_view nome, bool scrittura);
    ~ArchivioPasso();
    ArchivioPasso(const ArchivioPasso&) = delete;
    ArchivioPasso& operator=(const ArchivioPasso&) = delete;
    int Handle() const { return file_ ? file_->Handle() : -1; }
    bool Aperto() const { return Handle() > 0; }
    FileIsam& File() { return *file_; }
    void Chiudi();

private:
    // The archive a previous step left open for this name and way while the data roots stay as
    // they were when it was opened: false when none.
    bool PrendiPerNome(std::string_view nome, bool scrittura);
    // The archive taken in a place of the batch: one a previous step left open for this path and
    // way, or opened in a free place. False when every place is held.
    bool Prendi(const std::string& percorso, std::string_view nome, bool scrittura);
    void Occupa(PostiArchivi& posti, PostoArchivio& posto);

    FileIsam* file_ = nullptr;  // the open archive: the place's, or the step's own
    PostoArchivio* posto_ = nullptr;
    std::optional<FileIsam> proprio_;
    uint64_t generazione_ = 0;  // of the places when this one was taken
};

// Closes the archives the steps left open (ArchivioPasso): called before a common batch begins,
// is confirmed or is dropped. The archives a step still holds are closed when it ends.
void ChiudiArchiviPasso();

// Puts the record on the archive with read key `chiave` and reads it by key: true when found.
bool LeggiPerChiave(Record& r, ArchivioPasso& a, int chiave);

// Writes the record (adds it, or replaces the stored record with its key). A refused write is an
// error of the step (Errore with the ISAM error number).
void Scrivi(Record& r);

// A field's value as text, as the record layer gives it (trailing blanks dropped).
std::string Valore(Record& r, std::string_view campo);
// Trimmed on both sides.
std::string Spazi(std::string_view s);

// The euro rounding of the import's own copy: the value cut to 3 decimals, rounded in a scratch
// amount field "APP" (11 characters, 3 decimals) with the suite's rounding of the mode.
double fnArrotondaEuro(double valore, int modo);

}  // namespace cfnz730
