#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "records/records.h"
#include "telem/file_telematico.h"

// The stand-in of the suite's library KelRedGestTelem: the telematic-file object of the import
// (file_telematico.h), created by the ProgID "KelRedGestTelem.FileTelematico" that
// RegistraClassi_KelRedGestTelem registers.
//
// A telematic return file is a sequence of records of 1900 characters: columns 1-1897 data,
// column 1898 closes the record, columns 1899-1900 carriage return and line feed. The first record
// is the header "A" (supply code at columns 16-20), the last the trailer "Z".
//
// The stand-in's choices, all here:
//   well-formed file  a size that is a positive multiple of 1900; CR LF at columns 1899-1900 of
//                     every record and no CR or LF before them; "A" first and "Z" last; 8 digits
//                     at columns 18-25 of every quadro record other than "U" (quadro records: the
//                     types "C" to "Y" other than the ISA records "P", "Q", "R", and other than
//                     "M" and "V" in an F24 file, whose supply code begins with "F24").
//   ApriFile          a file that is not well formed, or cannot be read, is refused with the
//                     message "Il file selezionato è corrotto" and its path (title
//                     "Attenzione!!", warning icon) and the answer False. The first file of a run
//                     gives Modello, Anno and the maps; later files are only checked.
//   Modello           the supply code, columns 16-20 of the header, blanks trimmed.
//   Anno              the year before the return year that the supply code's characters 4-5 give
//                     when they are digits ("RPF23" gives 2022), else the release's tax year.
//   FileMappe         by the supply code's first three characters, from the fixed table
//                     MappeImportazione below (plain map names, never taken from the file); a
//                     supply code the table lacks names no map. The VAT regime does not change
//                     the maps of these supplies.
//   XML files         (FormatoXml True) ApriFile only checks that the file can be read; the
//                     import reads and checks the document. The first file's supply code is the
//                     text of its first "CodiceFornitura" element or attribute, found in its first
//                     64 KB as text (no document is parsed here), and names the maps of the table
//                     MappeImportazioneXml; a file without one gives an empty Modello and no map.
//   RecordAnagrafico  "AUCODFI" the tax code as added (columns 2-17 of the frontispiece);
//                     "AUCODNO" the company code of that tax code in the shared register
//                     "/usr/base/unica" (kind "A"), 0 when it is not there.
//   DatiDichiarazione by tax code compares the codes with their blanks trimmed.
//   Regime, Liquidazione  "N" and "T" for a new declaration (the starting values of the VAT
//                     classification); Elaborabile always True; AccodaElementi False until set.
//   ConvertiCodice    leaves every code as it is.
namespace gesttelem {

inline constexpr int LunghezzaRecord = 1900;
inline constexpr const char* ProgIdFileTelematico = "KelRedGestTelem.FileTelematico";
inline constexpr const char* TestoFileCorrotto = "Il file selezionato è corrotto";

// One row of the map table: the supply codes beginning with `fornitura` read the maps named.
struct MappeFornitura {
    const char* fornitura;
    const char* mappa1;
    const char* mappa2;  // "" for none
};
inline constexpr MappeFornitura MappeImportazione[] = {
    {.fornitura = "730", .mappa1 = "imp730", .mappa2 = ""},
    {.fornitura = "RPF", .mappa1 = "imp740", .mappa2 = ""},
    {.fornitura = "RSP", .mappa1 = "imp750", .mappa2 = ""},
    {.fornitura = "RSC", .mappa1 = "imp760", .mappa2 = ""},
    {.fornitura = "RNC", .mappa1 = "imp76b", .mappa2 = ""},
};

// The XML-dialect maps of the XML return files, by supply code as above.
inline constexpr MappeFornitura MappeImportazioneXml[] = {
    {.fornitura = "RPF", .mappa1 = "xml740", .mappa2 = ""},
};

// Whether the file is a well-formed telematic file (the rules above).
bool FileBenFormato(const std::filesystem::path& file);
// The supply code of a well-formed file's header, blanks trimmed; std::nullopt otherwise.
std::optional<std::string> CodiceFornitura(const std::filesystem::path& file);
// The tax year a supply code gives (rules above).
int AnnoDaFornitura(std::string_view fornitura);
// The maps of a supply code: element 0 empty, then one or two names; only element 0 when the
// table has no row for it.
std::vector<std::string> MappeDi(std::string_view fornitura);
// The same for XML return files.
std::vector<std::string> MappeXmlDi(std::string_view fornitura);
// The supply code of an XML return file as the rules above find it; std::nullopt when the file
// cannot be read or holds none.
std::optional<std::string> CodiceFornituraXml(const std::filesystem::path& file);
// The company code of a tax code in the shared register; 0 when it is not there.
long CodiceDittaDi(std::string_view codiceFiscale);
// Tells CodiceDittaDi that this process has just added `record` (its image as stored) to the
// register open on handle `h`: inside the write transaction of a batch, the next reading of its
// tax code answers from it while nothing else is written to the register.
void CodiceDittaAggiunto(int h, std::string_view record);

class DichiarazioneSuite : public DichiarazioneTelematica {
public:
    explicit DichiarazioneSuite(std::string codiceFiscale);
    std::string CodiceFiscale() const override { return codiceFiscale_; }
    Record& RecordAnagrafico() override { return anagrafico_; }
    std::string Regime() const override { return regime_; }
    void Regime(std::string_view v) override { regime_ = std::string(v); }
    std::string Liquidazione() const override { return liquidazione_; }
    void Liquidazione(std::string_view v) override { liquidazione_ = std::string(v); }
    std::string RegimeModulo(long modulo) const override;
    void RegimeModulo(long modulo, std::string_view v) override { regimeModulo_[modulo] = std::string(v); }
    std::string LiquidazioneModulo(long modulo) const override;
    void LiquidazioneModulo(long modulo, std::string_view v) override {
        liquidazioneModulo_[modulo] = std::string(v);
    }
    long NumeroGruppiTrovati() const override { return gruppi_; }
    void NumeroGruppiTrovati(long v) override { gruppi_ = v; }
    bool AccodaElementi() const override { return accoda_; }
    void AccodaElementi(bool v) override { accoda_ = v; }
    bool Elaborabile() const override { return true; }

private:
    std::string codiceFiscale_;
    Record anagrafico_;
    std::string regime_ = "N";
    std::string liquidazione_ = "T";
    std::map<long, std::string> regimeModulo_, liquidazioneModulo_;
    long gruppi_ = 0;
    bool accoda_ = false;
};

class FileTelematicoSuite : public FileTelematico {
public:
    FileTelematicoSuite();
    std::string NomeClasse() const override { return "FileTelematico"; }

    const std::vector<std::string>& FileMappe() const override { return mappe_; }
    int ConvertiCodice(std::string&) override { return 0; }
    // A derived object may convert codes of its own: it says when it does not.
    bool CodiciInvariati() const override { return typeid(*this) == typeid(FileTelematicoSuite); }
    int Anno() const override { return anno_; }
    std::string Modello() const override { return modello_; }
    using FileTelematico::DatiDichiarazione;
    DichiarazioneTelematica* DatiDichiarazione(long chiave) override;
    DichiarazioneTelematica* DatiDichiarazione(std::string_view codiceFiscale) override;
    long NumeroGruppo() const override { return numeroGruppo_; }
    void NumeroGruppo(long n) override { numeroGruppo_ = n; }
    void NuovaImportazione(bool& nuova) override;
    void FormatoXml(bool& xml) override { xml_ = xml; }
    bool FormatoXml() const override { return xml_; }
    long NumeroDichiarazioni() const override { return static_cast<long>(dichiarazioni_.size()); }
    DichiarazioneTelematica& AggiungiDichiarazione(std::string_view codiceFiscale) override;
    void SelezionaDichiarazione(long n) override { corrente_ = n; }
    void DimenticaDichiarazioni() override;
    using FileTelematico::ApriFile;
    bool ApriFile(const std::string& percorso, bool primoFile) override;
    void ImpostaRegime(std::string_view regime) override;
    std::shared_ptr<const std::string> PrendiContenuto(const std::string& percorso) override;

private:
    struct FileAperto {
        std::string percorso;
        std::shared_ptr<const std::string> contenuto;
    };
    std::vector<std::unique_ptr<DichiarazioneSuite>> dichiarazioni_;
    // The first declaration of each tax code, blanks trimmed (a file may hold thousands).
    std::unordered_map<std::string, size_t> perCodice_;
    long corrente_ = 0;  // from 1; 0 none
    long numeroGruppo_ = 0;
    bool xml_ = false;
    int anno_;
    std::string modello_;
    std::vector<std::string> mappe_{""};
    // The bytes of the last file ApriFile accepted, until the scan takes them.
    std::optional<FileAperto> aperto_;
};

}  // namespace gesttelem

// Registers "KelRedGestTelem.FileTelematico".
void RegistraClassi_KelRedGestTelem();
