#include "import/ucredimpte.h"

#include <QResizeEvent>

#include <filesystem>

#include "import/filebrowser.h"
#include "import/fornitura.h"
#include "import/importazione.h"
#include "import/stato.h"
#include "services/messaggi.h"
#include "settings/utilita.h"
#include "telem/kelredgesttelem.h"

using namespace importazione;

namespace {

constexpr const char* kTitolo = "Attenzione!!";
constexpr const char* kNonAppartenente = "Il file selezionato non è appartenente alla procedura corrente";
constexpr const char* kNessunFile = "Nessun file selezionato";
constexpr const char* kCartellaTelematici = "tele";

void Avvisa(const char* testo) {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, kTitolo);
}

}  // namespace

UCRedImpTe::UCRedImpTe(QWidget* parent) : QWidget(parent) {
    fileBrowser1_ = new FileBrowser(this);
    fileBrowser1_->setObjectName(QStringLiteral("FileBrowser1"));
    // The placed control's properties, in the order they are read back.
    // Every file of the folder: a telematic file may carry an extension, and a file of another
    // kind is refused when checked. XML runs list the XML files (Load).
    fileBrowser1_->FileMask(QString::fromLatin1(MascheraTelematici));
    fileBrowser1_->AllowFilterSelection(false);
    fileBrowser1_->ShowCheck(true);
    fileBrowser1_->ShowTime(false);
    connect(fileBrowser1_, &FileBrowser::ValidateFileSelection, this,
            [this](const QString& nome, bool& cancel) { ControllaFornitura(nome, cancel); });
}

UCRedImpTe::~UCRedImpTe() { ModContr::Stato().Childapp.reset(); }

void UCRedImpTe::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fileBrowser1_->setGeometry(rect());
}

void UCRedImpTe::Load() {
    fileBrowser1_->FileMask(QString::fromLatin1(Importazione().Xml ? MascheraXml : MascheraTelematici));
    const std::string salvata = Utilita::Istanza().LeggiImpostazione(SezioneFileTelematico, ChiavePathFile, "");
    // A remembered folder that is gone would show an empty grid.
    std::error_code ec;
    if (!salvata.empty() && std::filesystem::is_directory(salvata, ec))
        fileBrowser1_->SourcePath(QString::fromStdString(salvata));
    if (fileBrowser1_->SourcePath().trimmed().isEmpty())
        fileBrowser1_->SourcePath(QString::fromStdString(CartellaTelematici(ModContr::ContestoApp().PathDati()).string()));
}

std::filesystem::path CartellaTelematici(const std::string& datiRadice) {
    std::string dati = datiRadice;
    while (dati.size() > 1 && dati.back() == '/') dati.pop_back();
    const std::filesystem::path radice(dati);
    std::error_code ec;
    // The suite names the folder in upper case ("TELE"), older roots in lower case.
    for (const auto& e : std::filesystem::directory_iterator(radice, ec)) {
        if (!e.is_directory(ec)) continue;
        const QString nome = QString::fromStdString(e.path().filename().string());
        if (nome.compare(QLatin1String(kCartellaTelematici), Qt::CaseInsensitive) == 0) return e.path();
    }
    return radice;
}

bool UCRedImpTe::Validate() {
    if (fileBrowser1_->SelectedItems().size() > 1) {
        Utilita::Istanza().SalvaImpostazione(SezioneFileTelematico, ChiavePathFile,
                                             fileBrowser1_->SourcePath().toStdString());
        return true;
    }
    Avvisa(kNessunFile);
    return false;
}

std::vector<std::string> UCRedImpTe::NomeFile() const {
    // Entry 0 of the browser's list is empty; the paths in the file system's own bytes.
    std::vector<std::string> v = fileBrowser1_->PercorsiScelti();
    v.erase(v.begin());
    return v;
}

void UCRedImpTe::ControllaFornitura(const QString& FileName, bool& Cancel) {
    const std::filesystem::path percorso = fileBrowser1_->PercorsoDi(FileName);
    std::error_code ec;
    // 1. A file that is not there, or (telematic run) not well formed.
    std::string k;
    if (!std::filesystem::is_regular_file(percorso, ec)) {
        Avvisa(gesttelem::TestoFileCorrotto);
        Cancel = true;
        return;
    }
    // 2. The supply kind.
    if (Importazione().Xml) {
        k = FornituraXml(percorso, procedura_);
    } else {
        auto fornitura = FornituraTelematica(percorso);
        if (!fornitura) {
            Avvisa(gesttelem::TestoFileCorrotto);
            Cancel = true;
            return;
        }
        k = *fornitura;
    }
    // 3. - 5. A supply of another procedure is refused, with its notice.
    if (ProceduraDaFornitura(k) != procedura_) Cancel = true;
    if (Cancel) Avvisa(kNonAppartenente);
}
