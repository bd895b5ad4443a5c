#pragma once
// UC_RU_Sezione1: the sub-panel of quadro RU that edits one element of section I, one credit
// code (RU1CODCRED) with its rows RU2 to RU13, the element's own record followed by its linked
// records of sections "2" and "6" (one buffer of the quadro's first layout). It keeps the RU
// module's current code (oCodiceCorrente) in step with the element on screen, runs the RU engine
// after every change, writes the element with its linked records, keeps the F24-use provider in
// step, and opens the three RU dialogs.
//
//   ucrusezione1.cpp             form, contract, load, save, verbs, enable rule
//   ucrusezione1_layout.cpp      the layout by model kind and the case numbers by credit code
//   ucrusezione1_controlli.cpp   the element checks of "CHECKFIELDS"
//   ucrusezione1_collegati.cpp   deactivation answers, deletion question and follow-ups
//   ucrusezione1_eventi.cpp      field events, lists, accounting action, buttons and dialogs
//
// Faults of the original that this panel does not repeat (besides the skeleton's, baseru.h):
//   - the deletion question and the deletion follow-up work on a descriptor set and a record of
//     their own: the panel shown keeps its element;
//   - a save without a current credit code is refused before anything is written (the F24
//     alignment needs the code), and a linked record that cannot be written is reported
//     ("SCRITTURA:" and the number) instead of the save being taken as done;
//   - a check that fails with an error shows " sbControlliPrimaF10 - Errore: ..." once and is
//     passed over, the other checks go on; a year of instalments outside the five kept by the
//     element is passed over.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "baseru.h"
#include "com/variante.h"

class QGroupBox;
class QLabel;

namespace PANNELLI_NS {

class UC_RU_Sezione1 : public ucRUBase {
public:
    UC_RU_Sezione1();
    std::string NomeClasse() const override { return "UC_RU_Sezione1"; }

    // ---- members of the contract beyond the skeleton's ----
    // Before a deletion: empty when there is nothing to confirm, 2 confirmed, 1 refused.
    Variante ControllaCancellazione(const std::string& BufferRigo);
    // After a deletion: the deleted element's image and the key of its quadro.
    void DopoCancellazioneConChiave(const std::string& sImmagine, const std::string& sChiave) override;
    // The deactivation for an element changed by program (the hidden instance oSezione1RU).
    void DisattivazioneSezI(const std::string& pbBuffer, const std::string& BufferVario, ::Dichiarazione* oDichiarazione,
                            const std::string& Quadro);
    // The answer to the deactivation object for one linked quadro: `bEscludi` True keeps it out.
    void ClassDisattivazione_ControllaDisattivazione(const std::string& sCampo, const std::string& sQuadro,
                                                     const std::vector<std::string>& vImmagini,
                                                     bool& bEscludi) override;

    // ---- the form, for the tests ----
    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    QPushButton* cmdProsp(int i) const;
    QPushButton* cmdCrediti() const { return cmdCrediti_; }
    QPushButton* cmdRate() const { return cmdRate_; }
    suite::ui::KelLabel* LblNumRiga(int i) const;
    suite::ui::KelLabel* LblDescRiga(int i) const;
    QLabel* lblColonna(int i) const;
    suite::ui::KelDisplay* KelDisplay1() const { return display_; }
    // The old image of the element kept since the last load.
    const std::string& BufferLetto() const { return m_sBufferLetto; }

protected:
    void ImpostaLayout() override { sbImpostaLayoutSezioneI(); }
    void DopoInit() override;
    void DopoChiave() override;
    void ElementoNuovo() override;
    void ElementoLetto() override;
    void sbDopoLettura() override;
    bool Controlli(std::int16_t TipoAzione) override;
    bool fnRegistraElemento(bool bChiudi) override;
    void sbAbilitaCampi() override { sbAbilitaCampiSezioneI(); }
    void ControlloCambiato(suite::ui::KelControlloBase& c, bool& Cancel) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    void InfoControllo(suite::ui::KelControlloBase& c, QString& testo) override;
    QString TitoloSezione() const override;
    int AltezzaTitolo() const override { return 450; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The record that the deactivation now running was handed: the own record of the member that
    // runs it (a deletion, a change by program), else the panel's element.
    ::Record* RecordDisattivazione() const;

    void CostruisciForm();
    void Riga(QWidget* padre, int i, const char* numero, int topNumero, const QString& descrizione, int leftDesc,
              int topDesc, int widthDesc, const std::string& macro, int left, int top, int width, int height,
              int caso, int leftProsp, int topProsp, const QString& caption = {});
    void Colonna(QWidget* padre, int i, const QString& testo, int left, int top);
    void CollegaPulsanti();

    // The record of a deletion's or a program change's own deactivation, while it runs.
    std::shared_ptr<::Record> m_oRecordDisattivazione;

    // Enabling, the after-field step and the linked quadri.
    void sbAbilitaCampiSezioneI();
    short fnDopoCaseSezioneI(short nCase, const std::string& sMacro);
    bool fnSalvaCollegati();
    // The layout of the section's rows.
    void sbImpostaLayoutSezioneI();
    void sbAbilitaControlliSezioneI();
    void sbAbilitaRigaSezioneI(short i, long f, long n);
    void sbNascondiRigaSezioneI(short i);
    void sbSpostaRigaSezioneI(short i, short j, short modo, short offsetV, short offsetH);
    void MarcatoreContabile();
    // The checks.
    void sbControlliSezioneI(const std::string& sBuffer, bool bRicalcola);
    // The deletion message.
    std::string fnMessaggioCancellazione(Record& r) const;
    // A new code and the warnings of an amount emptied.
    void CodiceCambiato(bool& Cancel);
    std::string AvvisoImportoSvuotato(int indice, const std::string& codice) const;
    void sbListaCodiciCredito();
    void sbRiportoContabile(suite::ui::KelControlloBase& c);
    void sbApriProspettoAltriCrediti(int eRigo);
    void sbApriCreditiCompensazione();
    void sbApriRipartizioneCredito();
    void PulsantePremuto(const std::function<void()>& apri, short nCase, const std::string& sMacro);

    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    std::map<int, QPushButton*> prosp_;
    std::map<int, suite::ui::KelLabel*> numRiga_;
    std::map<int, suite::ui::KelLabel*> descRiga_;
    std::map<int, QLabel*> colonna_;
    suite::ui::KelDisplay* display_ = nullptr;
    QPushButton* cmdCrediti_ = nullptr;
    QPushButton* cmdRate_ = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame1_4 = nullptr;
    QGroupBox* Frame1_7 = nullptr;

    std::string m_sBufferLetto;
};

}  // namespace PANNELLI_NS
