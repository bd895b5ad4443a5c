#pragma once
// The declarant session on a demo data root laid by the data-root tool: the libraries registered
// as the program registers them at start-up, the debug switch off (debug mode skips the debt and
// credit check), the adaptation libraries in place, and helpers that work the declarant dialog as
// a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QThread>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "adeguamento.h"
#include "azienda.h"
#include "base/env.h"
#include "base/release.h"
#include "clmdi.h"
#include "frame_fixture.h"
#include "isam/isam.h"
#include "procedure.h"
#include "programma.h"
#include "records/records.h"
#include "registrazione.h"
#include "risposta_modale.h"
#include "ret/dichiarazione.h"
#include "services/semaforo.h"
#include "ui/formmotore.h"
#include "ui/host.h"
#include "ui/scelta.h"

namespace prova_sessione {

inline constexpr const char* kTitolo = "Diduzud Aderere Rudazuv";

inline void Attendi(int giri = 5) {
    for (int i = 0; i < giri; ++i) QApplication::processEvents();
}

// The events of the frame processed until `fatto` holds, for at most two seconds (the launch of a
// module from the chooser waits for the frame's one-shot timer).
template <typename F>
void AttendiFinche(F&& fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// A screenshot into build/artefatti.
inline void Fotografa(QWidget& w, const char* nome) {
    QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
    Attendi();
    ASSERT_TRUE(w.grab().save(QStringLiteral(REDDITI_ARTEFATTI "/") + QString::fromUtf8(nome)));
}

// Writes (replaces) or removes a record of the data root through its descriptor: the fields
// given, the rest cleared.
using CampiRecord = std::initializer_list<std::pair<const char*, std::string>>;
inline void ScriviRecord(const char* descrittore, CampiRecord campi, int layout = 0, bool elimina = false) {
    Pds set;
    ASSERT_TRUE(set.Load(descrittore)) << set.UltimoErrore();
    ASSERT_GE(set.ApriArchivio(0), 0);
    auto r = set.Record(layout);
    r->Clear();
    for (const auto& [nome, valore] : campi) ASSERT_TRUE(r->Field(nome).SetValue(valore)) << nome;
    if (elimina)
        ASSERT_EQ(r->Delete(), 0) << r->Iserrno();
    else
        ASSERT_EQ(r->Save(1), 0) << r->Iserrno();
}
inline void EliminaRecord(const char* descrittore, CampiRecord chiave, int layout = 0) {
    ScriviRecord(descrittore, chiave, layout, true);
}

class Sessione : public AmbienteShell {
protected:
    void SetUp() override {
        AmbienteShell::SetUp();
        RipristinaAdeguamento();
        RegistraLibrerieProgramma();
        StendiRadiceDemo();
    }
    void TearDown() override {
        AmbienteShell::TearDown();
        RipristinaAdeguamento();
        ImpostaProgramma(4);
        SetKelActiveApplication("740");
    }

    frmMdiDravonWindows* Avvia() {
        f_ = ApriFrame();
        return f_;
    }

    // The quadro host open in the frame's MDI area; nullptr when none is.
    suite::ui::HostQuadro* HostAperto() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* h = qobject_cast<suite::ui::HostQuadro*>(s)) return h;
        return nullptr;
    }

    // The action on the declarant dialog: search `nome` by surname or company name, take the
    // first row, OK; with `foto` a screenshot of the dialog before the OK.
    static RispostaModale::Azione Scelta(std::string nome, const char* foto = nullptr) {
        return [nome, foto](QDialog& d) {
            auto* a = qobject_cast<frmAzienda*>(&d);
            if (!a || !a->MioMReq1()) {
                d.reject();
                return;
            }
            a->MioMReq1()->Cerca(1, QString::fromStdString(nome));
            a->MioMReq1()->SelezionaRiga(0);
            if (foto) {
                QDir().mkpath(QStringLiteral(REDDITI_ARTEFATTI));
                a->grab().save(QStringLiteral(REDDITI_ARTEFATTI "/") + QString::fromUtf8(foto));
            }
            a->cmdOK->click();
        };
    }

    // "SceltaQuadri" from the menu with no declarant open: the dialog, the choice of `nome`. The
    // titles of the dialogs shown go into finestre_.
    bool ScegliDichiarante(const std::string& nome, const char* foto = nullptr) {
        RispostaModale risposta(Scelta(nome, foto));
        Variante nessuno = Variante::Mancante();
        const bool esito = f_->RunModule("REDD", "SceltaQuadri", 0, nessuno);
        finestre_ = risposta.titoli;
        return esito;
    }
    std::vector<std::string> finestre_;

    // Opens a declarant of the demo root as the dialog does on OK: the record lock, the hold, the
    // return.
    bool ApriDirettamente(const char* cf) {
        Record r;
        FileIsam file;
        if (!file.Open(ProgrammaCorrente().archivioAnagrafico, 1, 1)) return false;
        std::string chiave(static_cast<size_t>(file.LunghezzaRecord()), ' ');
        chiave[0] = 'A';
        std::memcpy(chiave.data() + 1, cf, std::strlen(cf));
        r.Attach(file);
        r.setBuffer(chiave);
        if (r.Reposition(false) != 0) return false;
        const std::string anag = r.buffer();
        file.Close();
        f_->bSelezioneInterna = true;
        if (!f_->m_frmAzienda) f_->m_frmAzienda = std::make_unique<frmAzienda>(*f_->m_ClMdi);
        ::Dichiarante d;
        d.CodiceFiscale(cf);
        d.CodiceAzienda(fnCodiceAziendaDaBuffer(anag, f_->m_ClMdi->Procedura));
        d.Anno(rilascio::AnnoImposta);
        f_->m_frmAzienda->NewDichiarante = d;
        f_->m_frmAzienda->pbAnagrafica = anag;
        if (f_->m_frmAzienda->fnControllaLock(d) != 0) return false;
        if (!f_->fnApriLock(anag, true)) return false;
        return f_->ImpostaAzienda(&d);
    }

    std::string Caption() const { return f_->windowTitle().toStdString(); }
    std::string CodiceFiscaleAperto() const { return f_->m_ClMdi->DichiaranteCorrente().CodiceFiscale(); }

    // The lock state of a declarant's anagraphic record, seen through a handle of the test's own
    // (a record locked through another handle is not read): 0 free (and not locked by this read),
    // -2 held.
    int StatoBlocco(const char* cf) const {
        FileIsam file;
        if (!file.Open(ProgrammaCorrente().archivioAnagrafico, 1, 2)) return -99;
        Record r;
        r.Attach(file);
        std::string chiave(static_cast<size_t>(file.LunghezzaRecord()), ' ');
        chiave[0] = 'A';
        std::memcpy(chiave.data() + 1, cf, std::strlen(cf));
        r.setBuffer(chiave);
        return r.Reposition(true);
    }

    // The MDI windows of the form engine and of the panels' host now open.
    suite::ui::FinestraMotore* FinestraForm() const {
        for (QMdiSubWindow* s : f_->MdiClient1->subWindowList())
            if (auto* w = qobject_cast<suite::ui::FinestraMotore*>(s->widget())) return w;
        return nullptr;
    }

    frmMdiDravonWindows* f_ = nullptr;
};

// A session of the program of another model: 5 the partnership return, 6 the company return.
template <int programma>
class SessioneModello : public Sessione {
protected:
    void SetUp() override {
        ImpostaProgramma(programma);
        Sessione::SetUp();
    }
};

// A session with the program's frame open on the demo declarant ROSSI MARIO, opened as the
// declarant dialog opens him, and no message left from the opening.
class SessioneRossi : public Sessione {
protected:
    void SetUp() override {
        Sessione::SetUp();
        Avvia();
        ASSERT_TRUE(ApriDirettamente("RSSMRA80A01H501U"));
        messaggi_->Pulisci();
    }
};

}  // namespace prova_sessione
