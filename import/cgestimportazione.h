#pragma once
#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "com/gestione_modale.h"
#include "com/interfacce.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

// The import started from the program's menu ("Telematico" > "Importazione da file telematico"):
// the plug-in module "KelRedImpTeQuaLib.cGestImportazione" that the shell launches as any module.
// Its Show asks which returns the files hold (730, individual, partnership, company or
// non-commercial body) and in which format (telematic, or XML where an XML map is shipped), runs
// the import library's dialog and run over the files the user chooses (cRedImpte, with every
// declaration of the files and the post-import classes the maps name), and then shows the report
// of what was imported and refused, declaration by declaration (FrmEsitoImportazione).
//
// The import writes into the archives of every declarant of the files, so it does not run while
// a declarant is open: the user is asked to close it first ("Attenzione!!").
namespace importazione {

// One kind of return the menu's import takes.
struct FornituraImportabile {
    const char* procedura;    // the procedure of the run (the file choice checks every file against it)
    const char* descrizione;  // as the choice shows it
    const char* fornitura;    // the supply code's first three characters
};
// In the order the choice lists them.
inline constexpr FornituraImportabile kFornitureImportabili[] = {
    {.procedura = "740", .descrizione = "Redditi Persone fisiche", .fornitura = "RPF"},
    {.procedura = "730", .descrizione = "Modello 730", .fornitura = "730"},
    {.procedura = "750", .descrizione = "Redditi Società di persone", .fornitura = "RSP"},
    {.procedura = "760", .descrizione = "Redditi Società di capitali", .fornitura = "RSC"},
    {.procedura = "76B", .descrizione = "Redditi Enti non commerciali", .fornitura = "RNC"},
};

inline constexpr const char* TitoloScelta = "Importazione da file";
inline constexpr const char* TestoDichiaranteAperto =
    "Chiudere il dichiarante corrente prima di importare le dichiarazioni da file: l'importazione scrive "
    "negli archivi di tutti i dichiaranti del file.";

// Whether the import can read XML files of the kind (an XML map is shipped for it).
bool XmlDisponibile(const FornituraImportabile& f);

}  // namespace importazione

// The choice before the import: the kind of return and the format of the files.
class FrmSceltaImportazione : public QDialog {
    Q_OBJECT
public:
    explicit FrmSceltaImportazione(QWidget* parent = nullptr);

    // The kind chosen, from the table kFornitureImportabili.
    const importazione::FornituraImportabile& Fornitura() const;
    bool Xml() const;

    // For the tests: the buttons of the kinds (in the table's order), of the two formats, "Ok".
    const std::vector<QRadioButton*>& PulsantiFornitura() const { return forniture_; }
    QRadioButton* Telematico() const { return telematico_; }
    QRadioButton* FileXml() const { return xml_; }
    QPushButton* Ok() const { return ok_; }

private:
    void AggiornaFormato();

    std::vector<QRadioButton*> forniture_;
    QButtonGroup* gruppo_;
    QRadioButton* telematico_;
    QRadioButton* xml_;
    QPushButton* ok_;
};

class cGestImportazione : public GestioneModale {
public:
    std::string NomeClasse() const override { return "cGestImportazione"; }
    // The whole import, modally: choice, dialog and run, report. Cancel stays True until a run
    // has been made by the last Show.
    void Show(std::int16_t& Mode, Variante& Param) override;
};
