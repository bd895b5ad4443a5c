// The shared routines of the post-import classes (module ModImpTe).
#include "import/modimpte.h"

#include "base/cp1252.h"
#include "import/errori.h"
#include "import/fnzsc.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/paesi_demo.h"
#include "records/descrittore.h"
#include "records/records.h"

namespace ModImpTe {

namespace {

// One row pairs a region's two-character code with its display name, both as string literals, so
// the table needs no construction at run time.
struct Regione {
    const char* codice;
    const char* nome;
};
// The codes are text with a leading zero, and the lookup compares them as text. The longest name,
// "Friuli Venezia Giulia", is 21 characters long, the same width as the blank answer for an
// unknown code.
const Regione kRegioni[] = {
    {.codice = "01", .nome = "Abruzzo"},       {.codice = "02", .nome = "Basilicata"},
    {.codice = "03", .nome = "Bolzano"},       {.codice = "04", .nome = "Calabria"},
    {.codice = "05", .nome = "Campania"},      {.codice = "06", .nome = "Emilia Romagna"},
    {.codice = "07", .nome = "Friuli Venezia Giulia"}, {.codice = "08", .nome = "Lazio"},
    {.codice = "09", .nome = "Liguria"},       {.codice = "10", .nome = "Lombardia"},
    {.codice = "11", .nome = "Marche"},        {.codice = "12", .nome = "Molise"},
    {.codice = "13", .nome = "Piemonte"},      {.codice = "14", .nome = "Puglia"},
    {.codice = "15", .nome = "Sardegna"},      {.codice = "16", .nome = "Sicilia"},
    {.codice = "17", .nome = "Toscana"},       {.codice = "18", .nome = "Trentino"},
    {.codice = "19", .nome = "Umbria"},        {.codice = "20", .nome = "Valle D'Aosta"},
    {.codice = "21", .nome = "Veneto"},
};
// The width of a region name where the code has none.
constexpr size_t LarghezzaRegione = 21;

// The countries archive, read with its layout built here.
constexpr const char* kArchivioPaesi = "/usr/base/paesi";
// This is also the offset of the name: the code fills bytes 0 to 3 and the name bytes 4 to 53.
// Changing it moves both fields.
constexpr int LunghezzaCodicePaese = 4;
constexpr int LunghezzaNomePaese = 50;

// The map line whose group and target give the reference quadro of an RS row.
constexpr const char* kCampoRiferimentoRS = "RS001001";

constexpr const char* kDescrittoreImpegni = "unimpegn";
using importazione::ScritturaAggiornata;

// The two spellings of a set flag, "1" and "X"; any other text, the empty one included, counts as
// not set.
bool Segnato(const std::string& flag) { return flag == "1" || flag == "X"; }

}  // namespace

std::string fnDescrizioneRegione(const std::string& codice) {
    // The match is exact, so "1" or "01 " finds nothing although "01" gives Abruzzo.
    for (const auto& r : kRegioni)
        if (codice == r.codice) return r.nome;
    // Only this answer has a fixed width. A name that is found comes back at its own length, so
    // "Veneto" is 6 characters and not padded to 21.
    return std::string(LarghezzaRegione, ' ');
}

// The import map leads to the value in steps: the field names its quadro and group, their map
// lines give the archive, and the field's own map line gives the record field to read. Gaps in the
// map are thrown as errors and caught below, while an archive or element that cannot be had
// returns empty without a report.
std::string QuadroDiRiferimentoRS(const std::string& codiceFiscale, long numero) {
    auto& s = ModContr::Stato();
    try {
        // 1. - 2. The reference field of quadro RS and its quadro and group in the map.
        auto campo = s.colCampi->ItemDi<cCampo>(kCampoRiferimentoRS);
        if (!campo) throw Errore(importazione::ErrOggetto, std::string("Campo ") + kCampoRiferimentoRS + " assente nella mappa");
        auto quadro = s.colQuadri->ItemDi<cQuadro>(campo->QuadroAppartenenza());
        auto gruppo = s.colGruppi->ItemDi<cGruppo>(campo->GruppoAppartenenza);
        if (!quadro || !gruppo) throw Errore(importazione::ErrOggetto, "Gruppo del quadro RS assente nella mappa");
        DescrittoreArchivio d;
        if (!ModContr::GetArchivio(quadro->NumeroLst, gruppo->RigaLst, d) || !ModContr::ApriArchivio(1, d, false))
            return "";
        // 3. - 4. The declarant's element `numero`, read by key.
        std::string nessuno;
        // This read comes first so that the record's buffer carries a key of the declarant; the
        // element number alone is then replaced in a copy of that buffer, and Reposition looks up
        // the resulting key.
        ModContr::LeggiPrimoElemento(codiceFiscale, d, nessuno);
        std::string b = d.Record->buffer();
        importazione::ScriviNumeroChiave(b, d.PosNumeroElemento, importazione::LarghezzaIntero, std::to_string(numero));
        d.Record->setBuffer(b);
        if (d.Record->Reposition(false) != 0) return "";
        DescrittoreCampo c;
        ModContr::GetCampo(campo->RigaLst, c);
        // The target used is the second entry, index 1, so a map line with fewer than two entries
        // is refused before the access.
        if (c.Macro().size() < 2) throw Errore(importazione::ErrIndice, "La riga della mappa non ha destinazioni");
        return importazione::Trim(importazione::CampoRecord(*d.Record, c.Macro()[1]).Value().Testo());
    } catch (const Errore& e) {
        // Only Errore is turned into a report and an empty answer; any other exception goes on to
        // the caller.
        fnSegnalaErrore(e, importazione::StileCritico, "ModImpTe::QuadroDiRiferimentoRS");
        return "";
    }
}

std::string fnDescrizionePaese(const std::string& codice) {
    FileIsam file;
    if (!file.Open(kArchivioPaesi, 1, 1)) return "";
    file.SetKey(0);
    Record r;
    r.Fields().Add("PAESICODALFA", TipoTesto, 0, LunghezzaCodicePaese, LunghezzaCodicePaese, 0);
    r.Fields().Add("PAESIDESCRPA", TipoTesto, LunghezzaCodicePaese, LunghezzaNomePaese, LunghezzaNomePaese, 0);
    r.Attach(file);
    r.Field("PAESICODALFA").SetValue(codice);
    // The name is copied out before the file is closed.
    const std::string nome = r.Reposition(false) == 0 ? r.Field("PAESIDESCRPA").Value().Testo() : "";
    file.Close();
    return nome;
}

void sbZeroInizialeCampo(Record& record, const std::string& campo) {
    ::Field& f = importazione::CampoRecord(record, campo);
    const std::string t = importazione::Trim(f.Value().Testo());
    // The test runs on the trimmed text: "5 " becomes "05", while "0", "12" and an empty field
    // stay as they are.
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '9') f.SetRawValue("0" + t);
}

void sbScriviImpegnoTrasmissione(long intermediario, long anno, const std::string& procedura,
                                 const std::string& codiceFiscale, const std::string& data,
                                 const std::string& preparato, const std::string& avviso,
                                 const std::string& ricevuta) {
    using importazione::CampoRecord;
    // 1. - 3. The commitments archive open.
    Pds pds;
    if (!pds.Load(kDescrittoreImpegni) || pds.ApriArchivio(0) < 1) return;
    auto r = pds.Record(0);
    // 4. The key, then the stored record when there is one.
    importazione::ScriviNumero(CampoRecord(*r, "IMPTRANNO"), std::to_string(anno));
    importazione::ScriviTesto(CampoRecord(*r, "IMPTRPROC"), procedura);
    importazione::ScriviTesto(CampoRecord(*r, "IMPTRCOFIDITTA"), codiceFiscale);
    importazione::ScriviNumero(CampoRecord(*r, "IMPCODINTER"), std::to_string(intermediario));
    // The key fields must be set before this call. Its result is not tested because finding no
    // record is a normal case: the fields filled in above and below then make up a new one.
    r->Reposition(false);
    importazione::ScriviData(CampoRecord(*r, "IMPTRDATA"), data);
    CampoRecord(*r, "IMPTRPRECONTRIB").SetRawValue(Segnato(preparato) ? "X" : " ");
    // The complement of the line above, so exactly one of the two preparer fields holds "X".
    CampoRecord(*r, "IMPTRPREINTERME").SetRawValue(Segnato(preparato) ? " " : "X");
    importazione::ScriviTesto(CampoRecord(*r, "IMPRICAVVTEL"), avviso == "X" ? "X" : "");
    importazione::ScriviTesto(CampoRecord(*r, "IMPINVTELINT"), ricevuta == "X" ? "X" : "");
    // The notice is stored twice in different codings: "X" or empty in the flag above, "2" or "1"
    // here.
    importazione::ScriviTesto(CampoRecord(*r, "IMPAVVTEL"), avviso == "X" ? "2" : "1");
    // The year is read back from the key field just written, so a tax year of 2023 stores 2024.
    importazione::ScriviNumero(CampoRecord(*r, "IMPTRANNODICH"),
                               std::to_string(CampoRecord(*r, "IMPTRANNO").Intero() + 1));
    // A failed write is thrown to the caller, unlike a failed opening, which returns silently.
    if (r->Save(ScritturaAggiornata) != 0)
        throw Errore(r->Iserrno(), std::string("Impossibile scrivere l'impegno alla trasmissione: ") +
                                       isam::DescrizioneErrore(r->Iserrno()));
}

std::string fnNomeCampoDaNumero(int posizione, Record& record) { return ModContr::fnMacroDaPosizione(record, posizione); }

namespace {

// The declarants' own key of codes: record type, 2-byte code.
constexpr int IndiceCodici = 3;
constexpr int PosizioneCodice = 17;
// The largest value a signed 2-byte integer holds. It serves as the upper search bound, as the
// limit of a valid code and as the sign that no higher code is left.
constexpr long CodiceMassimo = 32767;

// The declarants' archive open for reading, with a record over its key of codes.
struct CodiciDichiaranti {
    FileIsam file;
    Record codici;
    // On success the record is left with a cleared key that has only the type "A" set. The caller
    // must fill in CODICE before searching.
    bool Apri(const std::string& archivio) {
        if (!file.Open(fnzsc::FileSottoRadice(archivio), 1, 1) || file.Handle() <= 0) return false;
        codici.Fields().Add("TR", TipoTesto, 0, 1, 1, 0);
        codici.Fields().Add("CODICE", TipoIntero, PosizioneCodice, 2, 4, 0);
        codici.Attach(file);
        codici.SetKey(IndiceCodici);
        codici.Clear();
        codici.Field("TR").SetValue("A");
        return true;
    }
    // The destructor closes the file on every return of the two functions below, so neither closes
    // it itself.
    ~CodiciDichiaranti() { file.Close(); }
};

}  // namespace

void AssegnaCodiceDichiarante(Record& record, const std::string& archivio, const std::string& campoCodice) {
    if (!record.Fields().Trova(campoCodice) || record.Field(campoCodice).Intero() != 0) return;
    CodiciDichiaranti a;
    if (!a.Apri(archivio)) return;
    Record& codici = a.codici;
    codici.Field("CODICE").SetValue(CodiceMassimo);
    // The last record of type "A" in code order: the one before the first above every code.
    long ultimo = 0;
    // The search asks for type "A" with code 32767. Success means a record at or after that key:
    // either that very code, or the first record of a later type.
    const bool oltre = codici.Requery() == 0;
    if (oltre && codici.Field("TR").Testo() == "A") {
        ultimo = CodiceMassimo;  // every code is taken
    } else {
        // With a later record found, the highest "A" is just before it; with none, it can only be
        // the last record. If codes 1, 2 and 41 exist, this reads 41 and the new code is 42,
        // leaving the gap unfilled. With no "A" record, the result stays 0 and the first code is
        // 1.
        const bool letto = oltre ? codici.MovePrevious() == 0 : codici.MoveLast() == 0;
        if (letto && codici.Field("TR").Testo() == "A") ultimo = static_cast<long>(codici.Field("CODICE").Intero());
    }
    // When 32767 is already held, the field keeps its 0.
    if (ultimo < CodiceMassimo) record.Field(campoCodice).SetValue(ultimo + 1);
}

bool CodiceDichiaranteLibero(const std::string& archivio, long codice) {
    if (codice < 1 || codice > CodiceMassimo) return false;
    CodiciDichiaranti a;
    if (!a.Apri(archivio)) return false;
    a.codici.Field("CODICE").SetValue(codice);
    return a.codici.Reposition(false) != 0;
}

}  // namespace ModImpTe

namespace importazione {

// Only a negative result is a failure; zero counts as success.
bool PosaTabellaPaesiDemo(std::string* errore) { return suite::PosaPaesiDemo({}, errore) >= 0; }

}  // namespace importazione
