#pragma once
// The panels of quadro RV of the company return: section 1 ("Riconciliazione dati di bilancio e
// fiscali"), one record per module in "/USR/RED6/QRO", numbered by QUNUQUA through the host's key
// record.
#include <map>
#include <string>

#include "panels/company/common/pannelli/pannello760.h"

namespace suite::ui {
class KelInput;
class KelCheck;
class KelCombo;
}

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRV1 = "KelRd6Man4Ctl.ucRd6qRv01";
inline constexpr const char* ArchivioRV = "/USR/RED6/QRO";

class ucRd6qRv01 : public ucPannello760 {
public:
    ucRd6qRv01();
    std::string NomeClasse() const override { return "ucRd6qRv01"; }

    void UlterioriImpostazioniPadre(suite::ui::ucRedQuadriMul& UCQuadriMul1) override;
    void CaricaElemento();
    void DopoCancellazione(const std::string& BufferVario) override;

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const;

protected:
    bool Carica() override;
    void LibSettaAmbiente() override;
    void LibApertura(std::string& buffer) override;
    bool LibAbilitato(std::string& buffer, int campo, int caso) override;
    bool LibDopoCampo(std::string& buffer, int campo, int caso) override;
    void LibControlli(const std::string& buffer, int sezione) override;
    void LibAggiornaFlag(const std::string& buffer, std::string& vecchio, const std::string& quadro) override;
    bool Controlla() override;
    bool fnNuovo() override;
    bool MarcaQuadroSalvato() const override { return false; }
    bool AggiornaRiepilogo() const override { return false; }
    bool DopoLetturaSuCambio() const override { return true; }
    void ValoriNuovi(::Record& r) override;
    std::string CampoDefinitivo() const override { return "QRLDEFINI"; }
    std::string ChiaveQuadroFissa() const override { return "760_RV1"; }

private:
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCombo*> combo_;
};

// Registers the RV panels under their ProgIDs and quadro keys.
void RegistraPannelliRV();

}  // namespace PANNELLI_NS
