#pragma once
#include <QString>
#include <QWidget>

#include <string>

class FileBrowser;

// The file-choice panel of the import dialog: the file browser with check boxes over files
// without an extension, started at the folder of the last confirmed choice (setting "PathFile"
// of section "AcquisizioneFileTelematico", at the top level of the application's settings) or at
// the data folder's "tele". Every file the user checks or unchecks goes through the supply-code
// check first: a file missing or not well formed is refused with "Il file selezionato è
// corrotto", one of another procedure with "Il file selezionato non è appartenente alla procedura
// corrente" (both warnings titled "Attenzione!!"), and the row stays as it was.
class UCRedImpTe : public QWidget {
    Q_OBJECT
public:
    explicit UCRedImpTe(QWidget* parent = nullptr);
    // Drops the run's application context.
    ~UCRedImpTe() override;

    const std::string& Procedura() const { return procedura_; }
    void Procedura(const std::string& p) { procedura_ = p; }
    // Sets the browser's start folder.
    void Load();
    // True (and the folder saved) when at least one file is checked; otherwise the warning
    // "Nessun file selezionato" and False.
    bool Validate();
    // The checked paths, in the grid's order. A list, never a text of joined paths: a name or a
    // folder holding the separator would come apart into other files.
    std::vector<std::string> NomeFile() const;

    FileBrowser* Browser() const { return fileBrowser1_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ControllaFornitura(const QString& FileName, bool& Cancel);

    FileBrowser* fileBrowser1_;
    std::string procedura_;
};

namespace importazione {
inline constexpr const char* SezioneFileTelematico = "AcquisizioneFileTelematico";
inline constexpr const char* ChiavePathFile = "PathFile";
}  // namespace importazione
