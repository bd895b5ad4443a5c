#pragma once
// The company sub-panels of an extraordinary operation of quadro RV (section II of the company
// return): one element per company taking part, hosted by the operations page in its two
// multi-record sections. Section V ("760_RV3", fields RO2...) holds the company's data of rows
// RV35 to RV68, section VI ("760_RV4", fields RO3...) its activity and the share of net equity
// it acquired. Both go through the computation library KelRd6Mul03W32: its rules on every field,
// its write of the element (a refused write answers False and leaves the element modified), its
// flag update; a new element is numbered by the record search on the operation's key.
#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "panels/common/supporto/controlli.h"
#include "panels/common/supporto/controlli_ui.h"
#include "panels/company/common/pannelli/sottopannello760.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRV3 = "KelRd6Man4Ctl.ucrd6ro202";
inline constexpr const char* ProgIdRV4 = "KelRd6Man4Ctl.ucrd6ro302";

// Opens the list of activity codes ("UniCo7V1") on the first 6 characters of `campo`, in an
// exchange text of `lunghezza` characters. On a choice the field takes the first 6 characters of
// the answer (modified flag on) and True is answered; otherwise nothing changes.
bool ScegliCodiceAttivita(::Record& r, const char* campo, std::size_t lunghezza);

class ucSottoPannelloRV : public ucSottoPannello760 {
public:
    // `prefisso` "RO2" or "RO3"; `chiave` the section's quadro key; `stampato` the printed flag.
    ucSottoPannelloRV(std::string prefisso, std::string chiave, std::string stampato);

    void InitUSC() override;
    void TerminaUSC() override;
    // Setting the record keeps its modified flag as it was.
    void BufferCorrente(const std::string& testo) override;
    std::string BufferCorrente() override { return ucSottoPannello760::BufferCorrente(); }
    void DopoCancellazione(const std::string& BufferVario) override;

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo(int i) const;
    suite::ui::KelCF* KelCF() const { return cf_; }

protected:
    std::string ChiaveQuadro() const override { return chiave_; }
    std::string CampoDefinitivo() const override { return p_ + "DEFIN"; }
    std::string CampoNumero() const override { return p_ + "NUMELE"; }
    std::vector<std::string> CampiChiave() const override;
    void ValoriNuovi(::Record& r) override;
    // The last element of the operation's key on the section's archive, by the record layer.
    int32_t LibNumeroNuovo(const std::string& buffer) override;
    bool ScriviElemento() override;
    bool PartecipaAbilitazione(const suite::ui::KelControlloBase& c) const override;
    std::string HelpPredefinito() const override { return "\\HRD6.chm"; }
    void sbDopoLettura() override;
    std::string BufferAltroElemento() override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;

    // ---- building the panel ----
    suite::ui::KelInput* NuovoInput(QWidget* padre, int indice, const char* macro, int caso = 0, const char* help = "");
    suite::ui::KelCheck* NuovoCheck(QWidget* padre, int indice, const char* macro, const char* testo, int caso,
                                    const char* attivo, const char* spento, const char* help = "");
    // A combo in a grid row: always enabled, outside the enable pass.
    suite::ui::KelCombo* NuovoCombo(QWidget* padre, int indice, const char* macro, int caso, const char* lista,
                                    bool inGriglia);
    suite::ui::KelCF* NuovoCF(QWidget* padre, const char* macro, int caso);
    // A read-only cell (a total): bound with the record, outside the rules.
    suite::ui::KelControlloBase* NuovoDisplay(QWidget* padre, const char* macro);
    // A control bound and with its field rule, but outside the enable pass (always enabled).
    void FuoriAbilitazione(const suite::ui::KelControlloBase* c) { fuoriRegole_.push_back(c); }
    // The input that offers the activity-code list on F5, and the exchange text's length.
    void ImpostaAttivita(int indice, std::size_t lunghezza);

private:
    std::string p_, chiave_, stampato_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    std::map<int, suite::ui::KelCombo*> combo_;
    suite::ui::KelCF* cf_ = nullptr;
    std::vector<const suite::ui::KelControlloBase*> fuoriRegole_;
    std::vector<suite::ui::KelControlloBase*> display_;
    int attivita_ = -1;
    std::size_t lunghezzaAttivita_ = 0;
};

// Section V of an operation: the data of one company taking part (rows RV35 to RV68), its
// sections one below the other.
class ucrd6ro202 : public ucSottoPannelloRV {
public:
    ucrd6ro202();
    std::string NomeClasse() const override { return "ucrd6ro202"; }
    void InitUSC() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Section VI of an operation: one company's activity and the share of net equity it acquired.
class ucrd6ro302 : public ucSottoPannelloRV {
public:
    ucrd6ro302();
    std::string NomeClasse() const override { return "ucrd6ro302"; }
};

// Registers the two sub-panels under their ProgIDs and quadro keys.
void RegistraSottoPannelliRV();

}  // namespace PANNELLI_NS
