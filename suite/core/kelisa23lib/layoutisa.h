#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The ISA sheet layout library of the suite (KelIsa23Lib): the screen layout of one ISA code,
// with its panels, the layout fields of each panel, the rows of the panels made of repeated
// units and the carry-over rules. The ISA library holds one as the sheet's `LST`; the sheet
// window, the panel control, the printing and the offline exchange read it.
//
// A layout is read from the text file "<code>.lst" of the year's layout folder of the program
// (<program folder>/WSTU/<year>/, file and folder names matched without regard to case), and it
// can be written back in the same format (the "Scheda.lst" of an offline package). The format is
// documented in layoutisa_file.cpp, beside its reader.
//
// Texts are kept in the system's single-byte CP1252; the file is UTF-8.
//
// Collections: item by 1-based position or by key (panel code, field macro; keys compare without
// regard to letter case). An unknown position raises Errore 9, an unknown key Errore 5; Trova
// answers nullptr instead.

// One layout field: where a value of the sheet is shown, printed, exported and imported.
class CampoIsa {
public:
    std::string Macro;       // name of the sheet record's field that holds the value
    std::string Codice;      // engine element code (8 characters) or column number
    std::string Tiporecord;  // key of the sheet record: "G", "E", "C", "EC", "N"
    std::string TipoDato;    // data kind: "N" numeric, "A" (anything else) text
    std::string Tipo;        // value type or kind: "VALC18", "NUC18", "NU4", "NU2D2", "NU2", "CB",
                             // "CBN...", "CAT", "PR", "PC", "LBL", "TTL", "SUBTTL", "RECT",
                             // "BUTTON", ...
    int Lunghezza = 0;       // length; callers may change it
    int Interi = 0;          // integer digits
    int Decimali = 0;        // decimal digits
    int Larghezza = 0;       // total width
    bool Negativo = false;   // negative values allowed
    bool Esportabile = false;  // sent to the engine (the layout's data flag)
    bool Importabile = false;  // taken back from the engine
    std::string Value;       // value as text
    bool Cambiato = false;   // changed mark of Value
    bool Flag = false;       // the Boolean flag the ISA library sets (fnSchedaCompilata)
    std::string Scelte;      // "CBN" choice list: elements "code;text" separated by "|"
    int Help = 0;            // help number
    bool Abilitato = true;   // enabled for input
    bool Visibile = true;    // shown in the window (the second display switch)
    std::string NomeAlternativo;  // second name (the fields of panel "Y0")
    std::string Didascalia;  // caption; lines separated by carriage returns
    std::string CodiceRigo;  // row code printed at the left margin in front of a label
    float Left = 0, Top = 0, Width = 0, Height = 0;  // rectangle in the window, screen pixels
    bool Grassetto = false;  // label drawn bold
    bool Stampa = true;      // taken into the print

    // The data flag: the fields that hold data of the sheet (the ones sent to the engine).
    bool Dati() const { return Esportabile; }
};

class CampiIsa {
public:
    int Count() const { return static_cast<int>(campi_.size()); }
    CampoIsa& Item(int indice);  // from 1
    CampoIsa& Item(std::string_view macro);
    CampoIsa* Trova(std::string_view macro) const;
    // Adds a field; a macro already in the collection raises Errore 457.
    CampoIsa& Add(CampoIsa campo);
    auto begin() const { return campi_.begin(); }
    auto end() const { return campi_.end(); }

private:
    std::vector<std::unique_ptr<CampoIsa>> campi_;
};

class PannelloIsa {
public:
    std::string Codice;
    std::string Descrizione;
    std::string Gruppo;  // the group the layout's default member gives; the code's first letter
                         // unless the file says otherwise
    int Index = 0;       // number of a row panel from 1; 0 for a panel of the layout
    CampiIsa Campi;
    // The row panels of a panel made of repeated units, in order.
    std::vector<std::unique_ptr<PannelloIsa>> PannelliMul;
    // Number of rows: the row panels, 1 for a panel without them.
    std::int16_t NumPanels() const {
        return static_cast<std::int16_t>(PannelliMul.empty() ? 1 : PannelliMul.size());
    }
};

class PannelliIsa {
public:
    int Count() const { return static_cast<int>(pannelli_.size()); }
    PannelloIsa& Item(int indice);  // from 1
    PannelloIsa& Item(std::string_view codice);
    PannelloIsa* Trova(std::string_view codice) const;
    // Adds a panel; a code already in the collection raises Errore 457.
    PannelloIsa& Add(std::unique_ptr<PannelloIsa> p);
    void Clear() { pannelli_.clear(); }
    auto begin() const { return pannelli_.begin(); }
    auto end() const { return pannelli_.end(); }

private:
    std::vector<std::unique_ptr<PannelloIsa>> pannelli_;
};

// One entry of a carry-over rule: a target macro of this sheet's layout, "@" and a source macro
// of the source sheet's layout. An entry may also name the records of both sides
// (record.macro on either side of "@"), which the adaptation between model years reads.
class VoceRiportoIsa {
public:
    std::string Testo;  // "<target macro>@<source macro>", without record keys
    std::string TipoRecordFrom, MacroFrom, TipoRecordTo, MacroTo;
};

class RegolaRiportoIsa {
public:
    std::string CodiceIsa;  // ISA code of the source sheet, or "F0" + income type
    int TipoReddito = 0;
    std::vector<VoceRiportoIsa> Voci;
};

class LayoutIsa {
public:
    // Loads the layout of `codiceIsa` for the year from the program's layout folder. The second
    // code, the business quadro and the two further numbers of the callers are kept and not
    // otherwise read. False (no panel, UltimoErrore() tells why) when the file is missing or faulty.
    bool Load(int anno, std::string_view codiceIsa, std::string_view codiceScheda, int quadroImpresa, int a = 0,
              int b = 0);
    // Reads a layout file; on failure the layout is empty and `errore` (when given) says why.
    bool CaricaFile(const std::filesystem::path& file, std::string* errore = nullptr);
    // Writes the layout in the file format; false (file possibly incomplete) on a write failure.
    bool Salva(const std::filesystem::path& file, std::string* errore = nullptr) const;
    // The layout as the file format writes it.
    std::string Testo() const;

    // Income type: 1 business income (accounting letter "F"), 2 self-employed income ("H");
    // anything else none.
    int TipoReddito() const { return tipoReddito_; }
    const std::string& CodiceIsa() const { return codiceIsa_; }
    // The current version number of the layout (the sheets store it as VERSIONELST).
    int Versione() const { return versione_; }
    // The first line of the file when it begins "@TR:" ("@TR:0": the ISA fits every quadro).
    const std::string& RigaTR() const { return rigaTR_; }
    int QuadroImpresa() const { return quadroImpresa_; }
    int Anno() const { return anno_; }

    PannelliIsa& Pannelli(bool = true) { return pannelli_; }
    const PannelliIsa& Pannelli(bool = true) const { return pannelli_; }
    // The layout's default member: the panels of a group, in layout order.
    std::vector<PannelloIsa*> operator()(std::string_view gruppo) const;
    // The carry-over rules (may be empty).
    std::vector<RegolaRiportoIsa>& RegoleRiporto() { return regole_; }
    const std::vector<RegolaRiportoIsa>& RegoleRiporto() const { return regole_; }

    const std::string& UltimoErrore() const { return errore_; }

    // The layout folder of a year: <program folder>/WSTU/<year>/ as it is spelt on disk.
    static std::filesystem::path CartellaLayout(int anno);

private:
    friend class LettoreLayoutIsa;
    void Svuota();

    int tipoReddito_ = 0;
    std::string codiceIsa_;
    int versione_ = 0;
    std::string rigaTR_;
    int quadroImpresa_ = 0;
    int anno_ = 0;
    PannelliIsa pannelli_;
    std::vector<RegolaRiportoIsa> regole_;
    std::string errore_;
};

namespace kelisa {
// The entry of a folder that matches `nome` without regard to letter case (the name itself when
// it is there as spelt, or when nothing matches).
std::filesystem::path VoceSenzaMaiuscole(const std::filesystem::path& cartella, std::string_view nome);
}  // namespace kelisa
