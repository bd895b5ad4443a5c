#pragma once
// The panels of quadro RV of the company return: section 1 ("Riconciliazione dati di bilancio e
// fiscali"), one record per module in "/USR/RED6/QRO", numbered by QUNUQUA through the host's key
// record.
#include <map>
#include <utility>
#include <vector>
#include <string>

#include "panels/common/supporto/controlli_ui.h"
#include "panels/company/common/pannelli/pannello760.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRV1 = "KelRd6Man4Ctl.ucRd6qRv01";
inline constexpr const char* ArchivioRV = "/USR/RED6/QRO";

class ucRd6qRv01 : public ucPannello760 {
public:
    ucRd6qRv01();
    std::string NomeClasse() const override { return "ucRd6qRv01"; }

    void UlterioriImpostazioniPadre(suite::ui::ucRedQuadriMul& UCQuadriMul1) override;
    void DopoCancellazione(const std::string& BufferVario) override;

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const;

protected:
    bool Carica() override;
    bool Controlla() override;
    bool fnNuovo() override;
    bool MarcaQuadroSalvato() const override { return false; }
    bool AggiornaRiepilogo() const override { return false; }
    bool DopoLetturaSuCambio() const override { return true; }
    void ValoriNuovi(::Record& r) override;
    std::string CampoDefinitivo() const override { return "QRLDEFINI"; }
    std::string ChiaveQuadroFissa() const override { return "760_RV1"; }
    std::string HelpPredefinito() const override { return "\\HRD6.chm"; }
    // Entering the panel from behind leaves the focus where the host put it.
    bool CamminoIndietro() const override { return false; }

private:
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCombo*> combo_;
};

// The control of index i in a panel's table of controls; nullptr when there is none.
template <class T>
T* ControlloDi(const std::map<int, T*>& m, int i) {
    auto it = m.find(i);
    return it == m.end() ? nullptr : it->second;
}

// After the host deleted an element of quadro RV: the environment, the deactivation and the flag
// update of the quadro `chiave`, the deleted record standing as both the new and the old buffer
// (as the quadro has it).
void DopoCancellazioneRV(::Dichiarazione* d, std::shared_ptr<Cdisattivazione> dis, const std::string& chiave,
                         const std::string& BufferVario);

// Registers the RV panels under their ProgIDs and quadro keys.
void RegistraPannelliRV();

}  // namespace PANNELLI_NS

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRV2 = "KelRd6Man4Ctl.ucrd6ro102";

// Writes each (1-based position, bytes) into b. A buffer shorter than the last byte any of them
// would reach is left whole and False is answered: a section with no element on show hands out
// an empty buffer, and writing into it would make up a record.
bool ScriviInPosizioni(std::string& b, const std::vector<std::pair<int, std::string>>& valori);

// Quadro RV section II: one page per extraordinary operation, numbered (RO1NUMELE) by the
// host's key record; the record is written by the computation library; the sections of the
// operation's companies ("760_RV3", "760_RV4") follow the same element: they are keyed on the
// host's key record, so each operation lists its own companies (their RONUMOPER, at 18, is the
// operation's number) and a new company takes the operation's number. Loading another element,
// a new operation and the moves between operations carry the sections along.
class ucrd6ro102 : public ucPannello760 {
public:
    ucrd6ro102();
    std::string NomeClasse() const override { return "ucrd6ro102"; }
    bool Execute(const std::string& sAzione, bool bManaged) override;
    // Where the companies of sections V and VI keep the number of their operation (RONUMOPER).
    static constexpr int OffsetOperazioneSezioni = 18;

    void AggiornaDati() override;
    void DopoCancellazione(const std::string& BufferVario) override;

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const;
    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const { return i == 0 || i == 1 ? mul_[i] : nullptr; }

protected:
    bool Carica() override;
    void Completa() override;
    bool Salva(bool chiudi) override;
    // The environment, then the page's archive handed to the library, which writes the operation.
    void LibSettaAmbiente() override;
    bool Controlla() override;
    bool fnNuovo() override;
    void ValoriNuovi(::Record& r) override;
    std::string CampoDefinitivo() const override { return "RO1DEFIN"; }
    std::string ChiaveQuadroFissa() const override { return "760_RV2"; }
    std::string HelpPredefinito() const override { return "\\HRD6.chm"; }
    bool CamminoIndietro() const override { return false; }
    std::vector<std::pair<suite::ui::ucRedQuadriMul*, int>> Multirecord() const override {
        return {{mul_[0], 4}, {mul_[1], 5}};
    }

private:
    std::string Grezzo(const char* macro) const;
    // "DELETE": after the user's consent the operation on show and its companies of sections V
    // and VI are deleted in one batch, and the page moves to the lowest operation left (a new one
    // under the same number when none is). An operation never stored is refused with a message.
    bool CancellaOperazione();
    // The sections keyed on the operation of the host's key record; `segui`: the attached
    // sections read their lists again when the operation changed (`sempre`: also when not).
    void SezioniSullOperazione(bool segui, bool sempre = false);
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    std::map<int, suite::ui::KelCombo*> combo_;
    suite::ui::ucRedQuadriMul* mul_[2] = {nullptr, nullptr};
};

}  // namespace PANNELLI_NS
