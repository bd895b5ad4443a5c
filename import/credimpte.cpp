#include "import/credimpte.h"

#include <QApplication>

#include "com/registro.h"
#include "import/cfnz730.h"
#include "import/cfnzqov.h"
#include "import/cgestimportazione.h"
#include "import/dispatcher.h"
#include "import/errori.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/frmprogress.h"
#include "import/importazione.h"
#include "import/modterfab.h"
#include "import/stato.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "telem/kelredgesttelem.h"
#include "ui/puntatore.h"

using namespace importazione;

cRedImpte::cRedImpte() {
    RegistraMetodo("AvviaImportazione", [this](Argomenti& a) {
        AvviaImportazione(Argomento(a, 0).Testo(), Argomento(a, 1).Testo());
        return Variante();
    });
    RegistraLettura("ImpStudi", [this] { return Variante(ImpStudi()); });
    RegistraScrittura("ImpStudi", [this](const Variante& v) { ImpStudi(v.Booleano()); });
    RegistraLettura("isXml", [this] { return Variante(isXml()); });
    RegistraScrittura("isXml", [this](const Variante& v) { isXml(v.Booleano()); });
    RegistraScrittura("Contenitore", [this](const Variante& v) { Contenitore(v.RiferimentoCome<IAppContainer>()); });
}

void cRedImpte::Contenitore(std::shared_ptr<IAppContainer> contenitore) { Importazione().Contenitore = std::move(contenitore); }
void cRedImpte::Dichiarazione(::Dichiarazione* dichiarazione) { Importazione().Dichiarazione = dichiarazione; }
void cRedImpte::Childapp(std::shared_ptr<ChildApp> contesto) { ModContr::Stato().Childapp = std::move(contesto); }
bool cRedImpte::ImpStudi() const { return Importazione().ImpStudi; }
void cRedImpte::ImpStudi(bool valore) { Importazione().ImpStudi = valore; }
bool cRedImpte::isXml() const { return Importazione().Xml; }
void cRedImpte::isXml(bool valore) { Importazione().Xml = valore; }

void cRedImpte::AvviaImportazione(const std::string& Procedura, const std::string& Quadro) {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    // 1. - 2. The run state for the procedure and the quadro.
    r.Procedura = Procedura;
    r.Eseguita = false;
    quadro_ = Quadro;
    ImpostaInterattivo(true);
    // 3. The pointer as it stands: a failure below puts it back, whatever its steps left on.
    suite::ui::PuntatoreSalvato puntatore;
    try {
        // 4. A new telematic-file object, the descriptor list at its one position, the dialog.
        s.FileTelematico = suite::CreaOggettoCome<FileTelematico>(gesttelem::ProgIdFileTelematico);
        s.Descrittori.resize(2);
        // Without the host's application context the run has a fresh one.
        if (!s.Childapp) s.Childapp = std::make_shared<ChildApp>();
        bool xml = r.Xml;
        s.FileTelematico->FormatoXml(xml);
        FrmProgress dialogo(QApplication::activeWindow());
        dialogo.QuadroElaborato(quadro_);
        QObject::connect(&dialogo, &FrmProgress::ElaboraQuadro, [this](Record& oRecord) { ElaboraQuadro(oRecord); });
        dialogo.exec();
        dialogo.Cancel();
    } catch (const Errore& e) {
        suite::MostraMessaggio("Show: " + e.Descrizione(), suite::Pulsanti::OK, suite::Icona::Critico, "ATTENZIONE!!");
        puntatore.Ripristina();
    } catch (const std::exception& e) {
        suite::MostraMessaggio(std::string("Show: ") + e.what(), suite::Pulsanti::OK, suite::Icona::Critico,
                               "ATTENZIONE!!");
        puntatore.Ripristina();
    }
    // Without an error the pointer stays as the dialog left it (its run puts back its own).
    Rilascia();
}

void cRedImpte::Rilascia() {
    auto& r = Importazione();
    auto& s = ModContr::Stato();
    s.FileTelematico.reset();
    s.DescrittoriCaricati.assign(1, nullptr);
    r.CodiciEstinto.clear();
    s.Childapp.reset();
    r.Contenitore.reset();
    r.Dichiarazione = nullptr;
    s.ArchivioCorrente.Record.reset();
    if (s.ArchivioCorrente.FileArchivio) s.ArchivioCorrente.FileArchivio->Close();
    s.ArchivioCorrente.FileArchivio.reset();
    s.colQuadri = std::make_shared<cGestCollections>();
    s.colGruppi = std::make_shared<cGestCollections>();
    s.colCampi = std::make_shared<cGestCollections>();
    s.colGruppiLog = std::make_shared<cGestCollections>();
    s.colCampiLog = std::make_shared<cGestCollections>();
}

void RegistraClassi_KelRedImpTeQuaLib() {
    RegistraClassi_cFnz730();
    suite::RegistraClasse(std::string(PrefissoProgId) + "cRedImpte", [] { return std::make_shared<cRedImpte>(); });
    suite::RegistraClasse(std::string(PrefissoProgId) + "CGestFunzioni", [] { return std::make_shared<CGestFunzioni>(); });
    suite::RegistraClasse(std::string(PrefissoProgId) + "cGestImportazione",
                          [] { return std::make_shared<cGestImportazione>(); });
    RegistraClassi_KelRedGestTelem();
    RegistraClassi_FnzSC();
    RegistraClassi_cFnzQOV();
    ModTerFab::InstallaRoutine();
    RegistraClassi_FnzAltriModelli();
}
