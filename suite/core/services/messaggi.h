#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// The one message service of the process. Every message box of the system goes through here:
// the Qt face (suite/ui) installs its implementation at program start, tests install the
// scripted one and read what was shown. Texts and titles are UTF-8.
//
// The same holds for the two other windows that the computation libraries open on their own:
// the small progress window (WfnOpenWin, WPrintat, WfnCloseWin) and the text-file viewer
// (WKelPrintTextFile).
namespace suite {

enum class Pulsanti { OK, OKAnnulla, SiNo, SiNoAnnulla, RiprovaAnnulla, InterrompiRiprovaIgnora };
enum class Icona { Nessuna, Informazione, Esclamazione, Domanda, Critico };

// Answer codes, as the original's message boxes gave them.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

struct Messaggio {
    std::string titolo;
    std::string testo;
    Pulsanti pulsanti = Pulsanti::OK;
    Icona icona = Icona::Nessuna;
    int predefinito = 0;  // 0-based index of the default button in the set
};

// The answer codes of a button set, in button order ("OK/Annulla" gives vbOK, vbCancel).
std::vector<int> RisposteDi(Pulsanti p);
// The answer of the default button (an index past the set means the first button).
int RispostaPredefinita(const Messaggio& m);

class ServizioMessaggi {
public:
    virtual ~ServizioMessaggi() = default;
    // Shows the box modally and returns the answer code of the button chosen.
    virtual int Mostra(const Messaggio& m) = 0;
};

// Installs the implementation of the process; nullptr goes back to the built-in one, which
// writes the box to standard error and answers the default button (a process without UI).
void InstallaServizioMessaggi(std::shared_ptr<ServizioMessaggi> s);
ServizioMessaggi& ServizioMessaggiCorrente();

// Shows one box through the installed service.
int MostraMessaggio(const std::string& testo, Pulsanti pulsanti = Pulsanti::OK,
                    Icona icona = Icona::Nessuna, const std::string& titolo = "",
                    int predefinito = 0);

// The warnings shown so far through MostraMessaggio (boxes with the OK button alone and an
// exclamation or critical icon) and the text of the last one. The input controls compare the
// count around a change of their field to learn that the panel warned about the value it kept.
std::uint64_t AvvisiMostrati();
std::string UltimoAvviso();

// For tests: answers from a queue and records every box. With the queue empty it answers the
// default button.
class ServizioMessaggiCopione : public ServizioMessaggi {
public:
    int Mostra(const Messaggio& m) override;
    void Accoda(int risposta) { risposte_.push_back(risposta); }
    const std::vector<Messaggio>& Mostrati() const { return mostrati_; }
    // The texts shown, in order.
    std::vector<std::string> Testi() const;
    void Pulisci() { mostrati_.clear(); risposte_.clear(); }

private:
    std::deque<int> risposte_;
    std::vector<Messaggio> mostrati_;
};

// Installs a fresh scripted service and returns it (tests keep the pointer to read it).
std::shared_ptr<ServizioMessaggiCopione> InstallaCopioneMessaggi();

// ---- progress window of the computation libraries ------------------------------------------
// One window at a time; a second Apri replaces the first. Coordinates are the callers' own
// (screen units of the original); the Qt face maps them.
class FinestraAvanzamento {
public:
    virtual ~FinestraAvanzamento() = default;
    virtual void Apri(int top, int left, int righe, int larghezza, const std::string& titolo) = 0;
    virtual void Stampa(int riga, int colonna, int attributo, const std::string& testo) = 0;
    virtual void Chiudi() = 0;
};
// nullptr goes back to the built-in window, which shows nothing.
void InstallaFinestraAvanzamento(std::shared_ptr<FinestraAvanzamento> f);
FinestraAvanzamento& FinestraAvanzamentoCorrente();

class FinestraAvanzamentoCopione : public FinestraAvanzamento {
public:
    struct Riga {
        int riga, colonna, attributo;
        std::string testo;
    };
    void Apri(int top, int left, int righe, int larghezza, const std::string& titolo) override;
    void Stampa(int riga, int colonna, int attributo, const std::string& testo) override;
    void Chiudi() override;

    bool aperta = false;
    int aperture = 0;
    int chiusure = 0;
    std::string titolo;
    std::vector<Riga> righe;  // every row printed, in order, across openings
};
std::shared_ptr<FinestraAvanzamentoCopione> InstallaCopioneAvanzamento();

// ---- text-file viewer -------------------------------------------------------------------------
class VisualizzatoreTesto {
public:
    virtual ~VisualizzatoreTesto() = default;
    // Shows (or, for the print modes, prints) the text file. The path exists and lies under the
    // data root. Returns 0 when done.
    virtual int Mostra(const std::string& percorso, int modo) = 0;
    // The same under the report's title (UTF-8): the window shows it in place of the path. By
    // default the title is passed over.
    virtual int Mostra(const std::string& percorso, int modo, const std::string& titolo) {
        (void)titolo;
        return Mostra(percorso, modo);
    }
};
// nullptr goes back to the built-in viewer, which shows the file's text in a message box.
void InstallaVisualizzatoreTesto(std::shared_ptr<VisualizzatoreTesto> v);
VisualizzatoreTesto& VisualizzatoreTestoCorrente();

class VisualizzatoreTestoCopione : public VisualizzatoreTesto {
public:
    struct Visto {
        std::string percorso;
        int modo;
        std::string contenuto;  // the file's text when it was shown
        std::string titolo;     // the title it was shown under ("" for none)
    };
    int Mostra(const std::string& percorso, int modo) override;
    int Mostra(const std::string& percorso, int modo, const std::string& titolo) override;
    std::vector<Visto> visti;
};
std::shared_ptr<VisualizzatoreTestoCopione> InstallaCopioneVisualizzatore();

}  // namespace suite
