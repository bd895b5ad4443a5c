#pragma once
#include <QString>
#include <QTreeWidget>
#include <QVector>
#include <QWidget>

// The message log of a panel's info panel: the messages of the checks, filed under the section
// being checked, shown in a list; a click (or Enter) on a message that names a field raises
// MessaggioScelto with that field's macro, so the host can take the user to the control.
//
// Levels, as the panels pass them: 1 a wrong value, 2 a missing value (both errors), 3 a
// reminder, 7 a notice; any other level counts as a notice.
//
// The rule of Show: it answers False (the save must stop) exactly when the log holds at least
// one error (level 1 or 2); reminders and notices never stop a save. An empty log answers True.
// Show synchronises the list, and when the log is not empty brings the list forward (signal
// MostraRichiesto, which the info panel answers by showing its messages page).
//
// AddMessaggio collects; the list shows what was collected after SynchMessages, Show or
// Refresh. With KelPadOutput True, SynchMessages also brings a non-empty list forward.
namespace suite::ui {

struct MessaggioLog {
    int livello = 0;
    QString testo;
    QString campo;    // field macro, empty for none
    QString sezione;  // ActiveSection when the message was added
    int elemento = 0; // CurrentNumeroElemento when the message was added
};

inline bool LivelloBloccante(int livello) { return livello == 1 || livello == 2; }

class Log : public QWidget {
    Q_OBJECT
public:
    explicit Log(QWidget* parent = nullptr);

    void ClearMessages();
    void AddMessaggio(int livello, const QString& testo, const QString& campo = QString());
    // The call forms of the partnership TN/PN panels: (field, text, level) and, for a general
    // message without field, (text, level).
    void AddMessaggio(const QString& campo, const QString& testo, int livello) { AddMessaggio(livello, testo, campo); }
    void AddMessaggio(const QString& testo, int livello) { AddMessaggio(livello, testo, QString()); }
    // Removes the general messages (those without a field), keeping the others.
    void ClearMessaggiGenerali();
    void SynchMessages();
    bool Show();
    void Refresh() { Sincronizza(false); }

    QString ActiveSection() const { return sezione_; }
    void setActiveSection(const QString& s) { sezione_ = s; }
    bool KelPadOutput() const { return padOutput_; }
    void setKelPadOutput(bool b) { padOutput_ = b; }
    int CurrentNumeroElemento() const { return elemento_; }
    void setCurrentNumeroElemento(int n) { elemento_ = n; }

    const QVector<MessaggioLog>& Messaggi() const { return messaggi_; }
    bool Bloccante() const;
    int Mostrati() const;  // messages in the list
    QTreeWidget* Lista() const { return lista_; }
    // Raises MessaggioScelto for the message at `riga` of the list (what a click does).
    void Scegli(int riga);

signals:
    void MessaggioScelto(const QString& macro);
    void MostraRichiesto();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Sincronizza(bool avanti);
    QTreeWidget* lista_;
    QVector<MessaggioLog> messaggi_;
    int sincronizzati_ = 0;
    QString sezione_;
    bool padOutput_ = false;
    int elemento_ = 0;
};

}  // namespace suite::ui
