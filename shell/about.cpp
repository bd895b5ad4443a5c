#include "about.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "base/env.h"
#include "frame.h"
#include "frame_risorse.h"
#include "generiche.h"
#include "impostazioni.h"
#include "services/messaggi.h"

namespace {

constexpr int Tw = 15;  // twips per pixel
QRect R(int x, int y, int w, int h) { return QRect(x / Tw, y / Tw, w / Tw, h / Tw); }

std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

std::string Maiuscolo(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The value types of the configuration file: a plain text is a string value; "dword:" followed by
// one to eight hexadecimal digits is a 32-bit number, given back as its unsigned decimal text
// ("dword:0000002a" reads "42"); "hex:" or "hex(n):" introduces a value of any other type, which
// is read and gives no text. A "dword:" whose digits are not one to eight hexadecimal digits is
// a value that cannot be read.
enum class Tipo { Testo, Dword, Altro, Illeggibile };

Tipo TipoValore(std::string& valore) {
    const std::string m = Maiuscolo(valore.substr(0, 6));
    if (m == "DWORD:") {
        const std::string cifre = valore.substr(6);
        if (cifre.empty() || cifre.size() > 8 || cifre.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return Tipo::Illeggibile;
        valore = std::to_string(std::stoul(cifre, nullptr, 16));
        return Tipo::Dword;
    }
    if (m.rfind("HEX:", 0) == 0 || m.rfind("HEX(", 0) == 0) return Tipo::Altro;
    return Tipo::Testo;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(6585 / Tw, 5670 / Tw);
    QFont tahoma("Tahoma");
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    RisorseSuite risorse;

    auto* bianco = new QFrame(this);
    bianco->setGeometry(R(-45, 0, 6720, 1545));
    bianco->setStyleSheet("background: white;");
    auto* image1 = new QLabel(bianco);
    image1->setGeometry(R(495, 45, 5595, 1455));
    image1->setPixmap(risorse.Immagine(7));
    image1->setAlignment(Qt::AlignCenter);

    lblTitle = new QLabel(this);
    lblTitle->setGeometry(R(240, 1575, 6120, 1095));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    QFont titolo("Tahoma");
    titolo.setPointSizeF(14.25);
    titolo.setBold(true);
    lblTitle->setFont(titolo);
    lblTitle->setStyleSheet("color: #808080;");

    lblVersion = new QLabel(this);
    lblVersion->setGeometry(R(1200, 2640, 3465, 225));
    auto* nota = new QLabel(QString::fromUtf8("Tutti i diritti riservati."), this);
    nota->setGeometry(R(1200, 2880, 4110, 255));
    auto* linea = new QFrame(this);
    linea->setGeometry(R(90, 3270, 6390, 15));
    linea->setStyleSheet("background: #E0E0E0;");
    auto* image2 = new QLabel(this);
    image2->setGeometry(R(150, 3450, 1500, 975));
    image2->setPixmap(risorse.Immagine(11).scaled(1500 / Tw, 975 / Tw));

    cmdOK = new QPushButton("OK", this);
    cmdOK->setGeometry(R(4305, 3510, 2130, 375));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton("&Informazioni sul sistema", this);
    cmdSysInfo->setGeometry(R(4305, 3960, 2130, 375));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

void frmAbout::Versione(const std::string& v) { versione_ = v; }
void frmAbout::anno(const std::string& a) { anno_ = a; }

void frmAbout::Form_Load() {
    setWindowIcon(RisorseSuite().Icona(505));
    setWindowTitle(QString::fromStdString(sTitoloInformazioni));
    std::string t = sTitoloDichiarazione;
    if (!fnInCopia()) t += "/" + anno_;
    lblTitle->setText(QString::fromStdString(t));
    lblVersion->setText(QString::fromStdString("Versione " + versione_));
}

void frmAbout::Mostra() {
    Form_Load();
    exec();
}

std::string frmAbout::FileConfigurazione() {
    std::string base;
    if (auto* f = frmMdiDravonWindows::Istanza()) base = f->sPathProgramma;
    return (std::filesystem::path(base) / "etc" / "sistema.conf").string();
}

bool frmAbout::GetKeyValue(std::int32_t& /*KeyRoot*/, std::string& KeyName, std::string& SubKeyRef, std::string& KeyVal) {
    std::ifstream in(FileConfigurazione());
    const std::string sezione = Maiuscolo(KeyName);
    const std::string nome = Maiuscolo(SubKeyRef);
    bool dentro = false;
    std::string riga;
    while (in && std::getline(in, riga)) {
        riga = Rifila(riga);
        if (riga.empty() || riga[0] == '#' || riga[0] == ';') continue;
        if (riga.front() == '[' && riga.back() == ']') {
            dentro = Maiuscolo(riga.substr(1, riga.size() - 2)) == sezione;
            continue;
        }
        if (!dentro) continue;
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        if (Maiuscolo(Rifila(riga.substr(0, uguale))) != nome) continue;
        std::string valore = Rifila(riga.substr(uguale + 1));
        // A value that does not fit the 1024-byte buffer with its terminator counts as unread.
        if (valore.size() >= 1024) break;
        switch (TipoValore(valore)) {
            case Tipo::Testo:
            case Tipo::Dword: KeyVal = valore; return true;
            case Tipo::Altro: return true;  // read, but no text: KeyVal stays as it was
            case Tipo::Illeggibile: break;
        }
        break;
    }
    KeyVal.clear();
    return false;
}

void frmAbout::StartSysInfo() {
    std::int32_t radice = HKEY_LOCAL_MACHINE;
    std::string chiave = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", nome = "PATH", valore;
    bool avviato = false;
    if (GetKeyValue(radice, chiave, nome, valore)) {
        avviato = !valore.empty() && AvviaProgrammaEsterno(QString::fromStdString(valore), {});
    } else {
        chiave = "SOFTWARE\\Microsoft\\Shared Tools Location";
        nome = "MSINFO";
        if (GetKeyValue(radice, chiave, nome, valore)) {
            const std::string programma = valore + "/MSINFO32.EXE";
            std::error_code ec;
            if (std::filesystem::is_regular_file(programma, ec))
                avviato = AvviaProgrammaEsterno(QString::fromStdString(programma), {});
        }
    }
    if (!avviato)
        suite::MostraMessaggio("Informazioni sul sistema non disponibili in questa fase.", suite::Pulsanti::OK,
                               suite::Icona::Nessuna, sTitoloApplicazione);
}
