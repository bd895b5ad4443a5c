#pragma once
#include <QPointer>
#include <QString>

#include <filesystem>
#include <string>

class QWidget;
class QTextBrowser;
class QLineEdit;
class QDialog;

// The suite's help object: one current help file, opened on its index page, on its search page
// or at a topic given by number, in a help window of its own.
//
// Help documents are HTML pages. A help file named "<folder>/<name>.chm" (the names the system
// gives) is the folder "<folder>/<name>/" beside it; a name that is a folder is that folder.
// In it, "index.html" (or "index.htm") is the index page and topic n is "<n>.html" (or
// "<n>.htm"). Pages link to each other inside the folder; nothing is fetched from elsewhere.
// The search page is the index page with the window's search field in front: typing a word and
// Enter finds it in the page shown.
//
// A missing help folder or page is said in words, without the file's path: a topic (the help of
// a quadro's field or of the quadro) "Guida non disponibile per questo quadro", the index or the
// search page "Guida non disponibile".
namespace suite::ui {

inline constexpr const char* TestoGuidaQuadroAssente = "Guida non disponibile per questo quadro";
inline constexpr const char* TestoGuidaAssente = "Guida non disponibile";

class HelpHtml {
public:
    HelpHtml();
    ~HelpHtml();
    void Finestra(QWidget* frame) { frame_ = frame; }
    void FileHelp(const std::string& percorso);
    const std::string& FileHelp() const { return file_; }
    // The three openings; True when a page was shown.
    bool MostraIndice();
    bool MostraRicerca();
    bool MostraArgomento(int argomento);

    // The folder of the current help file, and the page a topic or the index resolves to; empty
    // when missing.
    std::filesystem::path Cartella() const;
    std::filesystem::path Pagina(int argomento) const;  // 0 = the index page
    QTextBrowser* Vista() const;
    QDialog* Dialogo() const { return dialogo_; }

private:
    bool Apri(int argomento, bool ricerca);
    std::string file_;
    QPointer<QWidget> frame_;
    QPointer<QDialog> dialogo_;
    QTextBrowser* vista_ = nullptr;
    QLineEdit* cerca_ = nullptr;
};

}  // namespace suite::ui
