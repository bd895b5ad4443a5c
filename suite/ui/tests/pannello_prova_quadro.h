#pragma once
// Small panels for the tests of the quadro host and of the multi-record control, over a return of
// their own ("prova.dic") in a temporary data root with the demo declarants:
//
//   PRV_MA   quadro with its own record (one module per QUNUQUA of section "A"), shown by the
//            main panel ucProvaMan ("KelProvaCtl.ucProvaMan").
//   PRV_OS   hosting quadro, main panel ucProvaOsp ("KelProvaCtl.ucProvaOsp"): tab 0 holds the
//            multi-record control of section PRV_OS1, tab 1 is left out ("NOLOAD").
//   PRV_OS1  section of PRV_OS (fixed byte "1" at offset 17), sub-panel ucProvaSez
//            ("KelProvaCtl.ucProvaSez").
//
// The panels follow the panel contracts step by step, with one text and one amount field, and
// write what they were asked into a shared journal so that the tests can check the order of the
// calls.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/host.h"
#include "ui/kelinput.h"
#include "ui/pannello.h"
#include "ui/ucredquadrimul.h"

namespace prova_quadro {

// What the test panels were asked, in order ("ucProvaMan.InitUSC", ...).
std::vector<std::string>& Diario();
// Calls of the sub-panel's deletion hook: the key received and whether that instance had
// InitUSC.
struct ChiamataCancellazione {
    std::string buffer;
    std::string chiave;
    bool conInitUSC = false;
};
std::vector<ChiamataCancellazione>& Cancellazioni();
// The sub-panel's ControllaCancellazione refuses elements whose text is this (empty: none).
std::string& TestoBloccato();

void RegistraPannelliProva();

// A temporary data root with the demo declarants, the test descriptor and dictionary, the return
// opened on the first demo declarant, a scripted message service and an MDI frame.
class AmbienteQuadro : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a record of the test archive: section, module number, text and amount ("12.50").
    void ScriviRecord(char sezione, int modulo, const std::string& testo, const std::string& importo = "");
    // The stored record with that key; empty when there is none.
    std::string LeggiRecord(char sezione, int modulo, std::string* testo = nullptr);
    int ContaRecord(char sezione);

    std::string cf_;
    std::filesystem::path radice_;
    std::unique_ptr<Dichiarazione> dich_;
    std::shared_ptr<suite::ServizioMessaggiCopione> msg_;
    std::unique_ptr<QMainWindow> frame_;
    QMdiArea* area_ = nullptr;
};

// The input control of field `macro` inside `w`.
suite::ui::KelInput* Campo(QWidget* w, const std::string& macro);

}  // namespace prova_quadro
