/*
 * Gives each test its own data root in a temporary folder, with one loaded record to bind controls
 * to, and replays typing as Qt key events. The fixture redirects process-wide settings (data root,
 * descriptor folder, message service) in SetUp and puts them back in TearDown. The typing helpers
 * all go through one function that sends a press and a release, so the widget's own key handling
 * runs.
 */
#pragma once
// A small panel for the tests: a record of a descriptor written into a temporary folder, and
// helpers that type into the controls as a user does (key events, Enter).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/resolver.h"
#include "records/records.h"
#include "services/messaggi.h"

namespace prova {

// Offsets are contiguous: each field starts where the previous one ends, e.g. UIMPORTO at 50 with
// 7 bytes, then UDATA at 57. The INDICE line repeats the offsets and lengths of the four key
// fields, so moving one means changing both places.
inline const char* kDescrittore = R"(DESCRITTORE UIPROVA
VERSIONE 1.0
ARCHIVIO 0 /usr/diz4/uiprova 512
INDICE 0 0 UIK0 QQTR:0:1:0 QQCOFI:1:16:0 QQTRSEZ:17:1:0 QUNUQUA:18:2:1
LAYOUT 0 UIQUADRO 0 512
CAMPO QQTR      0   0  1  1 0
CAMPO QQCOFI    0   1 16 16 0
CAMPO QQTRSEZ   0  17  1  1 0
CAMPO QUNUQUA   1  18  2  4 0
CAMPO UTESTO    0  20 30 30 0
CAMPO UIMPORTO  5  50  7 13 2
CAMPO UDATA     6  57  4  8 0
CAMPO UANNO     1  61  2  4 0
CAMPO UTIPO     0  63  1  1 0
CAMPO UCHECK    0  64  1  1 0
CAMPO UFLAGSN   0  65  1  1 0
CAMPO UCF       0  66 16 16 0
CAMPO UCOMCOD   0  82  4  4 0
CAMPO UCOMDES   0  86 30 30 0
CAMPO UCOMPRV   0 116  2  2 0
CAMPO UCOMCAP   0 118  5  5 0
CAMPO UGRIGLIA1 5 123  7 13 2
CAMPO UGRIGLIA2 5 130  7 13 2
CAMPO UQUOTA    5 137  4  7 3
)";

class Ambiente : public ::testing::Test {
protected:
    void SetUp() override {
        char modello[] = "/tmp/suite_ui_test_XXXXXX";
        // mkdtemp replaces the X characters in place, hence a writable array rather than a pointer
        // to a literal.
        ASSERT_NE(mkdtemp(modello), nullptr);
        radice_ = modello;
        std::filesystem::create_directories(radice_ / "descr");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        std::ofstream(radice_ / "descr" / "uiprova.x") << kDescrittore;
        suite::ImpostaRadiceDati(radice_);
        Pds::ImpostaCartellaDescrittori(radice_ / "descr");
        pds_ = std::make_unique<Pds>();
        ASSERT_TRUE(pds_->Load("UIPROVA")) << pds_->UltimoErrore();
        rec_ = pds_->Record(0);
        rec_->Clear();
        rec_->setChanged(false);
        msg_ = suite::InstallaCopioneMessaggi();
    }
    // Runs even when an ASSERT stops SetUp, so rec_ and pds_ may still be null. The record goes
    // before its Pds, and the folder last.
    void TearDown() override {
        suite::InstallaServizioMessaggi(nullptr);
        rec_.reset();
        pds_.reset();
        Pds::ImpostaCartellaDescrittori({});
        suite::ImpostaRadiceDati({});
        std::filesystem::remove_all(radice_);
    }

    std::filesystem::path radice_;
    std::unique_ptr<Pds> pds_;
    std::shared_ptr<Record> rec_;
    std::shared_ptr<suite::ServizioMessaggiCopione> msg_;
};

// sendEvent delivers synchronously, so the events can live on the stack and the handlers have
// finished on return.
inline void Tasto(QWidget* w, int tasto, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& testo = {}) {
    QKeyEvent giu(QEvent::KeyPress, tasto, mod, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, mod, testo);
    QApplication::sendEvent(w, &su);
}

// Types `testo` into the line edit character by character over what it holds.
inline void Digita(QLineEdit* e, const QString& testo) {
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    // Deletes the selected text, so an empty `testo` leaves the field blank.
    Tasto(e, Qt::Key_Delete);
    for (QChar c : testo) {
        // Qt's codes for letters and digits equal uppercase ASCII: 'a' gives 0x41, Key_A.
        int k = c.toUpper().unicode();
        if (c == ',') k = Qt::Key_Comma;
        if (c == '.') k = Qt::Key_Period;
        if (c == '/') k = Qt::Key_Slash;
        if (c == '-') k = Qt::Key_Minus;
        if (c == ' ') k = Qt::Key_Space;
        // An accented letter such as 'à' has no ASCII code; the character still arrives through
        // the event's text.
        if (k > 0x7f) k = Qt::Key_unknown;
        Tasto(e, k, Qt::NoModifier, QString(c));
    }
}

inline void Invio(QWidget* w) { Tasto(w, Qt::Key_Return); }

}  // namespace prova
