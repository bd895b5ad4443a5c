#pragma once
// The ISA box of a business quadro (KelEleCont23Ctl.ucStatoISA): exclusion cause, activity code
// and ISA code of the quadro, the activity's description, three status pictures (sheet,
// precompiled data, calculation), "Compila" and the "Calcolo ISA" menu.
//
// It links the quadro to the declarant's ISA sheet of that quadro and keeps three values in step
// between the quadro's records, its own small record LocalRec (bound to its inputs) and the
// sheet. The host drives it in this order: IsModuloPrincipale, AddRecordQuadroImpresa for each
// record of the quadro, Init, and Termina at the end; the box answers only through its signals.
//
// Errors of the record layer or of the ISA library raised inside a member reach the caller of
// that member; the input handlers, started by the user, show them through the suite's boundary.
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

#include "com/oggetto.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/schedaisa.h"
#include "records/records.h"
#include "services/registrolog.h"

class QLabel;
class QMenu;
class QPushButton;
class QFrame;
class Dichiarazione;
class IAppContainer;
namespace suite::ui {
class KelInput;
class KelDisplay;
class HelpHtml;
}  // namespace suite::ui

namespace kelelecont23ctl {

inline constexpr const char* ProgIdStatoIsa = "KelEleCont23Ctl.ucStatoISA";
inline constexpr const char* FileHelpIsa = "StuIsa.chm";

// An ISA code candidate of an activity.
struct DatiAttivita {
    std::string CodiceIsa;
    std::string DescrizioneAttivita;
};

// The last confirmed activity and ISA codes: one pair for the whole library, shared by every
// status box of the process.
struct CodiciConfermati {
    std::string attivita;
    std::string isa;
};
CodiciConfermati& UltimiCodiciConfermati();

class ucStatoISA : public QWidget, public virtual Oggetto {
    Q_OBJECT
public:
    explicit ucStatoISA(QWidget* parent = nullptr);
    ~ucStatoISA() override;
    std::string NomeClasse() const override { return "ucStatoISA"; }

    // ---- public members, in the order of the interface ----
    const std::shared_ptr<RecordsQuadro>& RecordsQuadroImpresa();
    // Appends a quadro record and copies its codes into the empty fields of LocalRec; False.
    bool AddRecordQuadroImpresa(std::shared_ptr<Record> newval);
    void Backcolor(std::int32_t) {}
    std::int32_t Backcolor() const { return m_Backcolor; }
    void schedaisa(std::shared_ptr<cSchedaISA> s);
    const std::shared_ptr<cSchedaISA>& schedaisa() const { return mSchedaIsa; }
    const std::shared_ptr<cIsaDichiarante>& IsaDichiarante() const { return m_IsaDichiarante; }
    void Refresh();
    void Termina();
    // `AnnoContabile` is accepted and not used.
    void Init(const std::string& CodiceFiscale, std::int16_t QuadroImpresa, std::int16_t AnnoContabile,
              std::shared_ptr<IAppContainer> Contenitore, Dichiarazione* Dichiarazione);
    bool CambioCodiceAttivita(std::string newcodatt, long QuadroImpresa, std::int16_t ESCLUSIONE,
                              std::int16_t AnnoContabile);
    void Enabled(bool v);
    bool Enabled() const { return m_Enabled; }
    std::string codiceAttivita() const;
    std::string CodiceIsa() const;
    std::int16_t CauseEsclusione() const;
    void IsModuloPrincipale(bool v) { m_IsModuloPrincipale = v; }
    // The checks of the quadro's activity data before a save, into the host's log (section
    // "ISA - Dati attività"), then the sheet's own; True when the log counts no error. A box that
    // is disabled or not initialised answers True and writes nothing.
    bool ControlliF10(bool* IsSave, suite::RegistroMessaggi* ExternalKelLog);

    // The return's general record and the declarant's registry record, read from the return given
    // to Init; a host without a return (the demo host, the tests) may give them here instead.
    void RecordDichiarazione(std::shared_ptr<Record> generale, std::shared_ptr<Record> anagrafico) {
        m_RecGenerale = std::move(generale);
        m_RecAnagrafico = std::move(anagrafico);
    }
    std::shared_ptr<Record> RecordGenerale() const;
    std::shared_ptr<Record> RecordAnagrafico() const;

    // ---- for the host and the tests ----
    const std::shared_ptr<Record>& LocalRecord() const { return LocalRec; }
    suite::ui::KelInput* InputEsclusione() const { return m_Input0; }
    suite::ui::KelInput* InputAttivita() const { return m_Input1; }
    suite::ui::KelDisplay* DisplayIsa() const { return m_Display0; }
    QLabel* lblRigo() const { return m_lblRigo; }
    QLabel* lblDesAtt() const { return m_lblDesAtt; }
    QLabel* Status(int i) const { return m_Status[i]; }
    // The picture index (1-11) each status image shows.
    int PicturaStatus(int i) const { return m_Pittura[i]; }
    QPushButton* BtnCompilaISA() const { return m_BtnCompila; }
    QPushButton* BtnCalcolo() const { return m_BtnCalcolo; }
    QMenu* mnuCalcolo() const { return m_mnuCalcolo; }
    bool Inizializzato() const { return m_bInizializzato; }
    // The return was closed at Init: its sheet is not to be stored.
    bool DichiarazioneChiusa() const { return m_bDichiarazioneChiusa; }
    std::int16_t QuadroImpresa() const { return m_QuadroImpresa; }

    // The user's handlers, also driven by the tests: entering a field, a function key on it and
    // leaving it (`Cancel` keeps the user in the field).
    void EntrataCampo(int Index);
    void TastoFunzione(int Index, const QString& Tasto);
    void ValidazioneCampo(int Index, bool& Cancel);
    // The commands of the buttons and of the calculation menu.
    void CompilaClick();
    void CalcoloClick();
    void CalcolaScheda();
    void VisualizzaCalcolo();
    void EliminaCalcolo();

signals:
    void SchedaOpen(cSchedaISA* schedaisa, std::string& CodiceAttivita);
    void SchedaClose(cSchedaISA* schedaisa);
    void FieldChange(cSchedaISA* schedaisa, const std::string& Tiporecord, const std::string& Macro);
    void PrimaCalcolo(bool& Cancel);
    void DopoCalcolo();
    void EsclusioneChanged();
    void CodiceAttivitaChanged();
    void CodiceISAChanged();
    void MaggioriRicaviChanged();
    void SchedaChanged();
    void RequestHelpUpdate(QWidget* ctl, const QString& htmlname);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void CreaForm();
    void CreaLocalRec();
    void sbLayout();
    void sbStatus(int i, int pittura, const QString& tooltip);
    void LocalRecFieldChange(::Field& f);
    void CaricataScheda(const std::string& CodiceStudio);
    void CollegaScheda();
    void ScollegaScheda();
    Valore fnLeggiCampoQuadroImpresa(const std::string& campo);
    void sbScriviCampoQuadroImpresa(const std::string& campo, const Valore& v);
    void sbImpostaProvenienza();
    void ValidaEsclusione(bool& Cancel);
    void ValidaAttivita();
    void EliminaSchedaCollegata();
    std::string Campo(const char* nome) const;
    bool fnDichiarazioneChiusa() const;
    void RipristinaConfermati();
    // The activity's description as the tables hold it (CP1252), shown under the codes.
    void MostraDescrizioneAttivita(const std::string& descrizione);

    std::shared_ptr<cSchedaISA> mSchedaIsa;
    std::shared_ptr<Record> m_RecGenerale, m_RecAnagrafico;
    std::size_t m_tokCaricata = 0, m_tokLettura = 0, m_tokSalvataggio = 0, m_tokCancellazione = 0, m_tokCalcolo = 0,
                m_tokField = 0;
    std::shared_ptr<Record> LocalRec;
    std::size_t m_tokLocal = 0;
    std::shared_ptr<cIsaDichiarante> m_IsaDichiarante;
    std::shared_ptr<RecordsQuadro> m_RecordsQuadroImpresa;
    Dichiarazione* m_Dichiarazione = nullptr;
    std::shared_ptr<IAppContainer> m_Contenitore;
    std::string m_CodiceFiscale;
    std::int16_t m_QuadroImpresa = 0;
    std::int16_t m_Procedura = -1;
    std::string m_CampoDataCessazione, m_CampoCasellaISA, m_CampoImpresaSociale, m_CampoCodiceAttivita,
        m_CampoCodiceIsa, m_CampoEsclusione, m_CampoCalcoloManuale, m_CampoAutorizzazioneUE, m_CampoProvenienza;
    bool m_Enabled = true;
    bool m_IsModuloPrincipale = false;
    bool m_bCaricamento = false;
    bool m_bInizializzato = false;
    bool m_bTerminato = false;
    bool m_bDichiarazioneChiusa = false;
    std::unique_ptr<suite::ui::HelpHtml> m_Help;
    std::int32_t m_Backcolor = 0xE0E0E0;

    QLabel* m_lblRigo = nullptr;
    QFrame* m_Line1 = nullptr;
    QLabel* m_Label1[2] = {};
    suite::ui::KelInput* m_Input0 = nullptr;
    suite::ui::KelInput* m_Input1 = nullptr;
    suite::ui::KelDisplay* m_Display0 = nullptr;
    QPushButton* m_cmdSelIsa = nullptr;
    QLabel* m_lblDesAtt = nullptr;
    QLabel* m_Status[3] = {};
    int m_Pittura[3] = {1, 2, 3};
    QPushButton* m_BtnCompila = nullptr;
    QPushButton* m_BtnCalcolo = nullptr;
    QMenu* m_mnuCalcolo = nullptr;
    QAction* m_mnuLancia = nullptr;
    QAction* m_mnuVisualizza = nullptr;
    QAction* m_mnuAzzera = nullptr;
};

// The eleven status pictures (1-11), 20 by 20 pixels, drawn in code.
QPixmap PitturaStatoIsa(int indice);

}  // namespace kelelecont23ctl
