#pragma once
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include <memory>

#include "kelpad.h"
#include "logmessaggi.h"

// The scroller of a panel (`ucScroller`): the panel's body in a scroll area and, below it, the
// info panel with the function-key pad of the control that has the focus, the help of that
// control, the information text of an input and the message log.
namespace suite::ui {

class InfoPanel : public QWidget {
    Q_OBJECT
public:
    explicit InfoPanel(QWidget* parent = nullptr);

    ::suite::ui::Log* Log() const { return log_; }
    // The field macro that F1 acts on.
    QString MacroActiveCtlF1() const { return macroF1_; }
    void setMacroActiveCtlF1(const QString& m) { macroF1_ = m; }
    // Shows the pad's entries as buttons (key label and caption); nullptr clears the pad.
    void SetLinkPad(std::shared_ptr<KelLinkPad> pad);
    std::shared_ptr<KelLinkPad> LinkPad() const { return pad_; }
    // The help of a control: its context (-1: a control without help) and the help text, the
    // panel's help file. The help area shows the text of that topic of the file (help.h's pages);
    // nothing for a control without help, GuidaNonDisponibile for a context of 0 (no topic) and
    // when the file or the topic is missing or holds no text.
    void ShowHelp(double contesto, const QString& testo);
    static constexpr const char* GuidaNonDisponibile = "Guida non disponibile per questo quadro";
    double HelpContext() const { return contesto_; }
    QString HelpText() const { return testoHelp_; }
    // What the help area shows.
    QString TestoMostrato() const { return help_->text(); }
    // The information text of an input (empty hides it).
    void MostraInfo(const QString& testo);
    QString InfoText() const { return info_->text(); }
    // Brings the message list in step with the log.
    void Refresh();
    // Shows the help page (0) or the message page (1).
    void MostraPagina(int pagina);
    int Pagina() const { return tab_->currentIndex(); }

signals:
    // A pad button was pressed: the action's name.
    void AzionePad(const QString& azione);

private:
    void AggiornaTitoloMessaggi();
    ::suite::ui::Log* log_;
    QTabWidget* tab_;
    QWidget* barraPad_;
    QLabel* help_;
    QLabel* info_;
    QString macroF1_;
    std::shared_ptr<KelLinkPad> pad_;
    double contesto_ = -1;
    QString testoHelp_;
};

class ucScroller : public QWidget {
    Q_OBJECT
public:
    explicit ucScroller(QWidget* parent = nullptr);

    // The panel's body, which the scroller owns from now on.
    void setCorpo(QWidget* corpo);
    QWidget* Corpo() const;

    ::suite::ui::InfoPanel* InfoPanel() const { return info_; }
    ::suite::ui::Log* Log() const { return info_->Log(); }
    void EnsureVisible(QWidget* controllo);
    // Shows the information text of an input in the info panel and beside the input. The text
    // is left as it is (by reference, as the panels pass it).
    void ShowInfoToolTip(QString& testo, QWidget* controllo);
    void ShowInfoToolTip(QWidget* controllo, QString& testo) { ShowInfoToolTip(testo, controllo); }
    // The title of the section shown; the host sets it as the user moves between sections.
    QString GetCurrentSection() const { return sezione_; }
    void setCurrentSection(const QString& s) { sezione_ = s; }

    // The state of a multi-record section, by the Tag of its frame: how many elements it holds and
    // whether its tab is shown. The host shows the count beside the tab's title.
    void SetMulState(const QString& tag, int elementi, bool visibile);
    // The count last given for the section of that Tag; -1 when none was given.
    int ElementiMul(const QString& tag) const { return elementiMul_.value(tag, -1); }
    // Shows or hides the tab of a section frame of the panel.
    void TabIsVisible(QWidget* frame, bool visibile);

signals:
    // A message naming a field was chosen: the host focuses the control of that field.
    void MessaggioScelto(const QString& macro);
    // SetMulState and TabIsVisible, for the host that shows the tabs.
    void StatoMulCambiato(const QString& tag, int elementi, bool visibile);
    void VisibilitaScheda(QWidget* frame, bool visibile);

private:
    QScrollArea* area_;
    ::suite::ui::InfoPanel* info_;
    QString sezione_;
    QMap<QString, int> elementiMul_;
};

}  // namespace suite::ui
