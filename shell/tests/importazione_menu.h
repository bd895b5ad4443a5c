#pragma once
// The import of whole return files from the menu ("Telematico" > "Importazione da file
// telematico") worked as a user works its dialogs: the kind of return and the format chosen, the
// file ticked with a click on its row in the file choice, "Ok", the report read and closed. For
// the walk tests and the bench of the menu's import.
#include <QDialog>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "import/cgestimportazione.h"
#include "import/filebrowser.h"
#include "import/frmesito.h"
#include "import/frmprogress.h"
#include "import/ucredimpte.h"
#include "risposta_modale.h"
#include "sessione_fixture.h"

namespace prova_importazione {

// What the import's windows showed, step by step.
struct Passi {
    std::vector<std::string> titoli;
    std::vector<std::string> elencati;  // the file choice's rows
    std::string cartella;               // where the file choice opened
    std::string esito;                  // the report
    // When "Ok" was clicked in the file choice, and when the report came on screen; and what is
    // to be done at those two moments (a bench takes its processor time there).
    std::chrono::steady_clock::time_point ok{}, rapporto{};
    std::function<void()> AllOk, AlRapporto;
};

// The action on the import's dialogs: the kind `procedura` and the format chosen, the file `file`
// ticked with a click on its row, "Ok"; the report read and closed. With `foto` a screenshot of
// the choice and of the report (`foto` + "_scelta.png", "_esito.png").
inline RispostaModale::Azione Importa(const char* procedura, bool xml, QString file, Passi& passi,
                                      const char* foto = nullptr) {
    return [=, &passi](QDialog& d) {
        passi.titoli.push_back(d.windowTitle().toStdString());
        if (auto* s = qobject_cast<FrmSceltaImportazione*>(&d)) {
            // A radio button takes a click on its circle or its text, not on the rest of its row.
            const auto clic = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
            for (QRadioButton* b : s->PulsantiFornitura())
                if (b->objectName() == QStringLiteral("optFornitura_") + QString::fromLatin1(procedura)) clic(b);
            clic(xml ? s->FileXml() : s->Telematico());
            QTest::mouseClick(s->Ok(), Qt::LeftButton);
            return;
        }
        if (auto* p = qobject_cast<FrmProgress*>(&d)) {
            FileBrowser* b = p->SceltaFile()->Browser();
            passi.cartella = b->SourcePath().toStdString();
            QTableWidget* g = b->Griglia();
            int riga = -1;
            for (int r = 0; r < g->rowCount(); ++r) {
                passi.elencati.push_back(g->item(r, 1)->text().toStdString());
                if (g->item(r, 1)->text() == file) riga = r;
            }
            if (riga < 0) {
                p->done(QDialog::Rejected);
                return;
            }
            g->scrollToItem(g->item(riga, 1));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(riga, 1)).center());
            if (foto) prova_sessione::Fotografa(*p, (std::string(foto) + "_scelta.png").c_str());
            if (passi.AllOk) passi.AllOk();
            passi.ok = std::chrono::steady_clock::now();
            QTest::mouseClick(p->Ok(), Qt::LeftButton);
            // A choice the dialog refused (its warning is among the messages) ends the walk.
            if (p->isVisible()) p->done(QDialog::Rejected);
            return;
        }
        if (auto* e = qobject_cast<FrmEsitoImportazione*>(&d)) {
            passi.rapporto = std::chrono::steady_clock::now();
            if (passi.AlRapporto) passi.AlRapporto();
            passi.esito = e->Testo()->toPlainText().toStdString();
            if (foto) prova_sessione::Fotografa(*e, (std::string(foto) + "_esito.png").c_str());
            QTest::mouseClick(e->Chiudi(), Qt::LeftButton);
            return;
        }
        d.reject();
    };
}

}  // namespace prova_importazione
