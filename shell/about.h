#pragma once
#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

// The program's about box: title with the tax year, version, the suite's pictures and notice,
// and a button that starts the system information tool named by the program's configuration.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Set before the box is shown.
    void Versione(const std::string& v);
    void anno(const std::string& a);
    // Loads the texts and shows the box modally.
    void Mostra();
    // Loads the texts without showing (Form_Load).
    void Form_Load();

    // Starts the system information tool; "Informazioni sul sistema non disponibili in questa
    // fase." when the configuration names none or it cannot be started.
    void StartSysInfo();
    // One value of the machine-wide configuration: the read-only file etc/sistema.conf of the
    // program folder, sections named by key path ("[SOFTWARE\...\MSINFO]"), lines "name=value".
    // True when the value is there (KeyVal gets it); False and an empty KeyVal otherwise. KeyRoot
    // is kept for the callers and not read: the file holds the machine-wide values only.
    // Value types, by how the value is written:
    //   name=text                 a string: KeyVal = the text
    //   name=dword:0000002a       a 32-bit number (one to eight hex digits): KeyVal = "42", its
    //                             unsigned decimal text; other digits: not readable (False)
    //   name=hex:.. / hex(n):..   any other type: True, KeyVal left as the caller passed it
    static bool GetKeyValue(std::int32_t& KeyRoot, std::string& KeyName, std::string& SubKeyRef, std::string& KeyVal);
    // The configuration file read by GetKeyValue.
    static std::string FileConfigurazione();

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    std::string versione_;
    std::string anno_;
};

inline constexpr std::int32_t HKEY_LOCAL_MACHINE = static_cast<std::int32_t>(0x80000002u);
