#pragma once
#include <string>

#include "import/descrittori.h"
#include "import/mappa.h"
#include "import/stato.h"

// The map procedures of the import (module ModContr) over the shared state of stato.h.
//
// Every procedure reports its failures through fnSegnalaErrore (errori.h) with the style 16 and
// the title "ModContr::" + its name, and a text "Riga: " + the line, "Campo: " + the code or
// "Archivio: " + the archive's first name as written; it then answers its negative value (False,
// an empty name, -1). A key already taken in a collection of the map is retried with "A" appended.
//
// Map files: the program folder of the run's ChildApp + the name number n of the telematic-file
// object's FileMappe + ".lst". The name must be a plain file name (no separator, no ".."): any
// other name, like a file that cannot be read, is reported once with "Riga: " and nothing is read.
// Lines end in CR LF; a line holding a NUL byte or longer than LunghezzaMassimaRiga is refused
// with its report.
//
// Archive names of map lines start at the data root as the "/usr" of logical names does: "\red3\qe"
// and "/usr/red3/qe" are one archive. Each name goes through the archive resolver and must stay
// inside the data root, else its line fails ("Archivio: "). GetArchivio opens the archive only
// for reading; ApriArchivio reads or writes as asked; no open creates an archive.
namespace ModContr {

// ---- telematic map -----------------------------------------------------------------------------
// Reads map n (1 or 2) into colQuadri, colGruppi, colCampi and Descrittori. True once the end of
// the file is reached (failing lines are reported and skipped); False when the file is not read.
// The second argument of the engine's call form is not used.
bool ApriFileLst(int n, int riservato = 0);
// Fills `d` from a field line. Failures: "ModContr::GetCampo", "Campo: " + the primary code; `d`
// keeps what was filled before.
void GetCampo(const std::string& riga, DescrittoreCampo& d);
// What GetCampo would leave in a descriptor for the line, when getting it has no other effect: the
// line was read before without fault and the run's telematic-file object says that its conversion
// leaves every code as it is, so that no call of it can be told from none. nullptr
// otherwise (GetCampo is then to be called). It holds until the next call of GetCampo.
const DescrittoreCampo* CampoLetto(const std::string& riga);
// CampoLetto for a caller that asks about the same line again and again and keeps `nota` beside
// it: the kept reading found is noted there and given again while the readings kept are the ones
// it was found among (the same answer CampoLetto would give); nullptr, and nothing noted, when
// CampoLetto gives it. A note is of one line: a caller keeps one for each line it asks about.
struct CampoLettoNotato {
    const DescrittoreCampo* letto = nullptr;
    unsigned long generazione = 0;
};
const DescrittoreCampo* CampoLetto(const std::string& riga, CampoLettoNotato& nota);
// GetCampo of the line whose reading CampoLetto gave, without looking the line up again.
void GetCampoLetto(const DescrittoreCampo& letto, DescrittoreCampo& d);
// GetCampo, True when a second GetCampo of the line over what it left in `d` would change nothing
// and have no other effect (a kept reading, taken up with a conversion that changes no code).
bool GetCampoRipetibile(const std::string& riga, DescrittoreCampo& d);

// ---- archive descriptor, opening and keys --------------------------------------------------------
// Puts a new, unopened archive object into `f`: the one `f` holds is kept when no one else holds
// it and it cannot be told from a new one (not open, no index selected, no failed open), instead
// of one made and that one let go, as every load and opening of a group's archive would.
void ArchivioNuovo(std::shared_ptr<FileIsam>& f);
// `d` made to hold what `da` holds, but for the record and the archive, which keep what `d` held:
// a text or a list is written only where it differs. A kept line taken up again lands on a
// descriptor that held a line of the same map, whose names, options and fixed values are mostly
// the ones it brings, and a whole copy would write each of them over with itself.
void CopiaSenzaRecord(DescrittoreArchivio& d, const DescrittoreArchivio& da);
// Resets every position to -1 and the fixed values to their defaults; the other members keep
// their content.
bool InizializzaStrutturaArchivio(DescrittoreArchivio& d);
// Fills `d` from the archive line of a group of map nLst. The archive is opened for reading to
// read its key definitions and left closed. True when filled; an archive that does not open, a
// name out of the data root, a missing or non-numeric part, a layout code that names a descriptor
// the map does not declare or a layout its set lacks fail ("Archivio: ").
bool GetArchivio(int nLst, const std::string& riga, DescrittoreArchivio& d);
// The same, with the same reports, for the lookups that read only the descriptor: no record of
// the layout is made and d.Record is left as it was. `tracciato` (when given) gets the descriptor
// set whose layout NumeroRecordPds GetArchivio would have taken the record from, nullptr when
// the line failed before the layout was found.
bool GetArchivioSenzaRecord(int nLst, const std::string& riga, DescrittoreArchivio& d,
                            std::shared_ptr<PdsLoader>* tracciato = nullptr);
// GetArchivio for a caller whose next archive call is ApriArchivio(1, d, true), as the group
// import's: a line taken up again has its archive opened for writing here (an open succeeds or
// fails alike for either mode) and the key parts read from that opening, and ApriArchivio finds it
// open. The same answers, reports and descriptor as GetArchivio; a caller that does not reach
// ApriArchivio calls LasciaArchivioDaScrivere, which closes what was left open.
bool GetArchivioDaScrivere(int nLst, const std::string& riga, DescrittoreArchivio& d);
void LasciaArchivioDaScrivere(DescrittoreArchivio& d);
// The mark of the line's kept reading while it holds under the roots it was made and its name
// accepted under, 0 when there is none (a line that failed or said anything on its load is not
// kept). Two askings that answer the same mark give the same descriptor to a load.
unsigned long SegnoLineaTenuta(int nLst, const std::string& riga);
// For a group that has nothing to write: what a load of the kept line `segno` would leave in
// `d` for the next load of another line, without the load (the three members the line sets;
// the next load copies every other one over). False, and `d` untouched, when the line is not
// kept under that mark any longer.
bool PassaLineaTenuta(int nLst, const std::string& riga, unsigned long segno, DescrittoreArchivio& d);
// For the last group of a quadro that has nothing to write: the kept line `segno` put into `d`
// with its layout's record, as GetArchivioDaScrivere, ApriArchivio and the closing of the archive
// leave it, without the archive: it is neither opened nor read, so neither its key parts nor its
// presence are looked at again. False, and `d` untouched, when the line is not kept under that
// mark any longer or its layout cannot be made.
bool RiprendiLineaTenuta(int nLst, const std::string& riga, unsigned long segno, DescrittoreArchivio& d);
// Of an archive line, what a walk over a quadro's groups that reads no other member of the
// descriptor needs: the block and the kind, and the two widths a later line may leave as they
// were. GetArchivioPerCammino leaves them as GetArchivioSenzaRecord leaves those members of a
// descriptor that held them, with the same reports and answer; what the line gives is not copied
// into a whole descriptor that would be thrown away.
struct ParteCammino {
    int32_t TipoArchivio = 0;
    int16_t LenNumeroElemento = 0;
    int16_t LenNumElemProsp = 0;
    int16_t PrimaRiga = 0;
    int16_t RigheModulo = 0;
};
bool GetArchivioPerCammino(int nLst, const std::string& riga, ParteCammino& p);
// While one lives (the telematic reader keeps one for its scan, which looks up the same few
// archive lines for every slot of a file), GetArchivioSenzaRecord fills the descriptor of a line
// it loaded before from what that line gave, without reading it and its archive again. Only a line
// loaded with success and without any report is kept, so every other line still says what it says
// each time. Loading a map (ApriFileLst) lets every line go; so does DimenticaArchivi, and the end
// of the last one living. A line let go that was taken up from a kept reading of GetArchivio is
// kept again, without a load, when that reading still holds as a load would find it (the same
// roots, the archive's key parts of this batch, its layout): the load would give the same.
class RicordoArchivi {
public:
    RicordoArchivi();
    ~RicordoArchivi();
    RicordoArchivi(const RicordoArchivi&) = delete;
    RicordoArchivi& operator=(const RicordoArchivi&) = delete;
};
void DimenticaArchivi();
// A number that stays the same while one RicordoArchivi lives and no line is forgotten, and
// differs afterwards; 0 while none lives. What is worked out from the lines kept over that
// stretch may be kept over it too.
unsigned long GenerazioneRicordo();
// Where the living RicordoArchivi keeps a line, as SegnoRicordato noted it: good while the kept
// lines stay in their places (the entry of a line stays in place until they all go).
struct PostoRicordato {
    void* voce = nullptr;
    unsigned long posti = 0;
};
// The mark the line kept for the living RicordoArchivi bears, 0 when none is kept (or none
// lives). A mark is never given to two readings: lines kept in two stretches that bear the same
// one give the same, so what was worked out from them over the first holds over the second.
// The line is found where `posto` says when it was noted there, asking of this same line, and
// that still holds; else it is looked up and its place noted in `posto`: a caller that asks of
// the same lines again and again (the lines of a kept walk) looks their text up once.
unsigned long SegnoRicordato(int nLst, const std::string& riga, PostoRicordato& posto);
// GetArchivio takes up a kept line only after opening its archive and finding the key parts the
// line was read on. Within a run (from InizioRunArchivi to FineRunArchivi) that check is made once
// per batch for each line: NuovoLottoArchivi, at the start of each declaration's batch, asks for it
// again. Outside a run it is made at every load.
void InizioRunArchivi();
void FineRunArchivi();
void NuovoLottoArchivi();
// Records key entry i (from 1) from key part i - 1 of the open file's index IndiceChiave. False
// for "-1" and after a reported failure.
bool ImpostaCampiChiaveArchivio(const std::string& voce, DescrittoreArchivio& d, int i);
// Opens name n of NomiArchivio (for writing when `scrivi`), selects IndiceChiave and attaches
// d.Record. True when open; False, without a report, when the archive does not open.
bool ApriArchivio(int n, DescrittoreArchivio& d, bool scrivi);
// Writes the smallest key of the declarant into d.Record and reads the first record at or after
// it. True when one was read (it may belong to another key: see ControllaChiave). The tax code is
// written blank-padded to its 16 characters. An element number in a part of width 2 or 4 is a
// 2- or 4-byte integer; in a part of any other width it is decimal digits right-aligned and padded
// with "0" inside the width. A number that does not fit its part (or a negative one in digits) is
// refused with the report, and the record is left as it was.
bool LeggiPrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime);
// The record `r` just wrote (Save returned 0), kept as the answer to the next LeggiPrimoElemento
// that reads its archive under its key, which then reads nothing: only inside the common batch,
// whose write keeps other processes from writing the archive until it ends, and only for an
// index without duplicates. The caller lets it go (LasciaScritto) before anything else can write
// the archive; a later TieniScritto takes its place.
void TieniScritto(const Record& r);
void LasciaScritto();
// LeggiPrimoElemento without the read: the key is written into d.Record (with the same reports
// and refusals) and the archive is not looked at. For a caller to whom the record read would say
// nothing. True when the key was written.
bool ScriviChiavePrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime);
// ScriviChiavePrimoElemento without the writing: the same reports and refusals, and d.Record left
// as it was. For a caller that neither reads nor writes the record before it is laid out anew.
bool ControllaChiavePrimoElemento(const std::string& codiceFiscale, DescrittoreArchivio& d, std::string& regime);
// 0 the record belongs to the declarant and element; 1 it does not; 2 it belongs but a part
// marked "|" differs or a part marked "\" is equal; -1 after a reported failure. An empty tax
// code and a company code of 0 stand for the current declaration's; an empty regime is not
// compared. Text parts are compared over their width, the value blank-padded to it; an element
// number of text is read as the number its digits make.
int ControllaChiave(const std::string& testo, DescrittoreArchivio& d, const std::string& codiceFiscale,
                    int codiceDitta, std::string& regime);

// ---- field-code matching ---------------------------------------------------------------------------
// Whether the map takes the code; on True CampoCorrente holds its field line and
// NumeroLstCorrente its quadro's map.
bool EsisteCampoinLst(const std::string& codice);
// With `verifica` it answers as EsisteCampoinLst; otherwise whether the code is a field of the map
// group `chiaveGruppo` (False for an empty key). The fourth argument of the engine's call form is
// not used.
bool StessoGruppo(const std::string& codice, const std::string& chiaveGruppo, bool verifica = false,
                  int riservato = 0);
// The name of the map group that takes the code, empty when none. A non-empty `chiaveGruppo` is
// replaced by the found group's key (callers pass one blank). ArchivioCorrente, CampoCorrente,
// DiscostamentoCorrente and NumeroLstCorrente describe the match.
std::string TrovaArchivio(const std::string& codice, std::string& chiaveGruppo);
// The same for the reader's group decision, which reads only the descriptor: ArchivioCorrente
// is filled as TrovaArchivio fills it except its record, which is left as it was (the group
// import loads every archive it writes, record and all).
std::string TrovaArchivioSenzaRecord(const std::string& codice, std::string& chiaveGruppo);
// TrovaArchivioSenzaRecord for the reader's slot whose code EsisteCampoinLst has just taken, with
// CampoCorrente as it left it: the field line it left there is not read again. While a
// PrestitoArchivio lives, the descriptor of an answer kept for the scan is lent instead of copied
// into ArchivioCorrente: ArchivioTrovato gives the descriptor found, and ArchivioCorrente is given
// it (RendiArchivio) by the next look-up that is not a slot's decision, and when the last
// PrestitoArchivio ends. Meanwhile ArchivioCorrente is neither read nor written by anyone else:
// the scan gives the descriptor back before anything that might (see the telematic reader).
std::string TrovaArchivioDellaCasella(const std::string& codice, std::string& chiaveGruppo);
class PrestitoArchivio {
public:
    PrestitoArchivio();
    ~PrestitoArchivio();
    PrestitoArchivio(const PrestitoArchivio&) = delete;
    PrestitoArchivio& operator=(const PrestitoArchivio&) = delete;
};
// ArchivioCorrente given what it is owed, if anything.
void RendiArchivio();
// The descriptor of the last decision, all but its record and archive: the one lent, else
// ArchivioCorrente.
const DescrittoreArchivio& ArchivioTrovato();
// The engine's call form: the second, fourth and fifth arguments are not used.
std::string TrovaArchivio(const std::string& codice, const std::string& riservato1, std::string& chiaveGruppo,
                          const std::string& riservato2, int modo);
bool CampoValido(const std::string& codice, const std::string& riga, int posizioneRiga, std::string& chiave,
                 int discostamento, const DescrittoreArchivio& d);
// Search types: 0 the key exists; 1 the key is a field of `gruppo` and `chiaveGruppo` is that
// group's key; 3 the key is a field of `gruppo` (CampoCorrente is filled). Each step that misses
// appends "A" to the key, moving to the next repeat of the code. False when the key is not in
// the collection.
bool CercaCampo(std::string& chiave, bool& trovato, int tipoRicerca, const cGruppo* gruppo,
                const std::string& chiaveGruppo, const cGestCollections& campi, const std::string& regime,
                bool& inGruppo);
// Non-digits of the row become "0", or, with a destination, are copied into it at their places.
void AggiustaNumeroRiga(std::string& riga, std::string& destinazione);
// The number of the last logged instance of the quadro (0 when none); a non-empty `riga` receives
// the RigaLst of the last instance of the group `nome`.
int TrovaUltimoGruppo(const std::string& lettere, std::string& riga, const std::string& nome);
// Whether the log holds an instance of the group from an earlier record for this declarant.
bool EsisteGiaGruppoinLog(const std::string& chiaveGruppo);

// ---- XML map and extension records -------------------------------------------------------------------
// Reads XML map nLst into AlberoMappaXml, ArchiviXml, Descrittori and DescrittoriCaricati. True
// when read to the end; the first failing line ends the reading (reported with "Riga: ") and
// answers False, what the earlier lines built stays. The second argument is not used.
bool ApriFileLstXML(int nLst, int riservato = 0);
// The name of the first field of the record that starts at `inizio`; empty when none does.
std::string fnMacroDaPosizione(Record& tracciato, int inizio);
// The record of the extension group's archive under the key built over `buffer`; empty when there
// is none or after a reported failure ("FrmControlli::LeggiExtender").
std::string LeggiExtender(const std::string& buffer, const cGruppo& gruppo);

}  // namespace ModContr
