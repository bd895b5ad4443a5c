#pragma once
// The panels of quadro RH of the company return (income from partnerships attributed to the
// company), in "/usr/red6/qhb":
//
//   ucRd6qh03b   the main panel: sections I and II as two multi-record sections (the sub-panels
//                below), section III "Determinazione del reddito", section IV "Riepilogo" and the
//                page of the losses not offset. Its record carries the extension record (kind
//                "B") in characters 513-1024, read by the panel after the RH record and written
//                with it in one batch: either both are stored or neither. The losses frame opens
//                the prior-period losses prospect; two amounts show explanatory tooltips (from
//                quadro RN and the operating-company test, or from quadri RC and RF for the other
//                keys the host opens the panel under).
//   ucRd6qh01b   section I: one participated company or association, also picked from quadro RS.
//   ucRd6qh02b   section II: one participated company in transparency.
//
// The field rules, checks and flags come from the computation libraries KelRd6Man03W32 (main
// panel) and KelRd6Mul03W32 (sub-panels), the operating-company test from KelSrvRd601W32.
#include <QGridLayout>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/common/supporto/controlli_ui.h"
#include "panels/company/common/pannelli/pannello760.h"
#include "panels/company/common/pannelli/sottopannello760.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdRH = "KelRd6Man4Ctl.ucRd6qh03b";
inline constexpr const char* ProgIdRH1 = "KelRd6Man4Ctl.ucRd6qh01b";
inline constexpr const char* ProgIdRH2 = "KelRd6Man4Ctl.ucRd6qh02b";
inline constexpr const char* ArchivioRH = "/usr/red6/qhb";
// Characters 1-512 of the panel's buffer: the RH record; 513-1024: its extension.
inline constexpr std::size_t LunghezzaRecordRH = 512;

// An amount with the thousands grouped by "." and no decimals; zero gives an empty text.
std::string FormatoImporto(long long importo);
// The text right-aligned in n characters (preceded by blanks; a longer text is left whole).
std::string AllineaDestra(const std::string& testo, std::size_t n);

class ucRd6qh03b : public ucPannello760 {
public:
    ucRd6qh03b();
    ~ucRd6qh03b() override;
    std::string NomeClasse() const override { return "ucRd6qh03b"; }

    void AggiornaDati() override;
    void TerminaUSC() override;
    // The entry check: True when the company is a non-resident subject ("X" in D6ENTENONRES of
    // the return's "760USC" record); otherwise the warning and False.
    bool FunzioniIngresso();
    // After the host deleted the quadro: the deactivation and the quadro's mark, on a descriptor
    // set and record of its own (dropped afterwards).
    void DopoCancellazioneConChiave(const std::string& buffer, const std::string& chiave);

    // The tooltip of input `indice` for the pointer at (x, y): the text, and the position
    // shifted as the tooltip asks.
    QString TestoToolTip(int indice, int& x, int& y);
    // The current quadro key is of the RH family ("760_RH", "760_RH1", "760_RH2", "760_RH3").
    bool fnChiaveRH760() const;

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCombo* KelCombo() const { return combo_; }
    suite::ui::KelSpread* KelSpread() const { return griglia_; }
    QPushButton* cmdProsPer() const { return prospetto_; }
    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const { return i == 0 || i == 1 ? mul_[i] : nullptr; }
    const std::string& Operativo() const { return m_sOperativo; }
    // Opens the losses prospect on the panel's record (what the button does).
    void ApriProspetto();
    // Characters 513-1024 of the buffer: the extension record.
    std::string BufferEstensione() const;

protected:
    bool Carica() override;
    bool Salva(bool chiudi) override;
    bool Controlla() override;
    void sbAbilitaCampi() override;
    // Around the open hook: a record read takes its extension first, and the losses from
    // quadro RN come in after.
    void LibApertura(std::string& buffer) override;
    void ValoriNuovi(::Record& r) override;
    std::string CampoDefinitivo() const override { return "Q1HDEFINI"; }
    std::string ChiaveQuadroFissa() const override { return "760_RH"; }
    std::string HelpPredefinito() const override { return "\\HRD6.chm"; }
    bool MarcaQuadroSalvato() const override { return false; }
    bool AggiornaRiepilogo() const override { return false; }
    bool CamminoIndietro() const override { return false; }
    std::vector<std::pair<suite::ui::ucRedQuadriMul*, int>> Multirecord() const override {
        return {{mul_[0], 0}, {mul_[1], 1}};
    }
    void showEvent(QShowEvent* e) override;

private:
    void sbChiaveEstensione(::Record& r);
    // A second record of the quadro's descriptor set on its first archive, keyed as the panel's and
    // holding its buffer, for a read or write beside the bound record; nullptr when the set does
    // not load.
    std::shared_ptr<::Record> CopiaSuArchivio(Pds& pds) const;
    void sbLeggiEstensione();
    // Writes the extension (characters 513-1024) through the panel's record; False with the
    // record layer's error when it could not be written.
    bool sbScriviEstensione(int& errore);
    void sbPerditeDaRN();
    void sbAbilitaProspetto();
    void sbCompattaPerdite();
    void sbImpostaPagine();
    void sbAggiornaRecordQhb();
    void AggiornaControlli();

    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    suite::ui::KelCombo* combo_ = nullptr;
    suite::ui::KelSpread* griglia_ = nullptr;
    QPushButton* prospetto_ = nullptr;
    suite::ui::ucRedQuadriMul* mul_[2] = {nullptr, nullptr};
    DescrittoreQuadro* m_oQuadroRN = nullptr;
    std::string m_sOperativo;
    bool m_bPrimoShow = true;
    bool estensioneDaLeggere_ = false;
};

// The two sub-panels: one element of section I ("QH") or II ("Q2H").
class ucSottoPannelloRH : public ucSottoPannello760 {
public:
    // `p` the field prefix ("QH" or "Q2H"), `chiave` the section's key in the 760 family.
    ucSottoPannelloRH(std::string p, std::string chiave);

    void InitUSC() override;
    void TerminaUSC() override;
    // After the host deleted an element: its deactivation and the quadro's mark, on a descriptor
    // set and record of its own; the panel then holds neither until InitUSC.
    void DopoCancellazioneConChiave(const std::string& buffer, const std::string& chiave);
    // The activity list on F5 of the activity code (the seed's length is the panel's).
    bool ScegliAttivita();

    suite::ui::KelInput* KelInput(int i) const;
    suite::ui::KelCheck* KelCheck(int i) const;
    suite::ui::KelCF* KelCF1() const { return cf_; }

protected:
    std::string ChiaveQuadro() const override;
    std::string CampoDefinitivo() const override { return p_ + "DEFINI"; }
    std::vector<std::string> CampiChiave() const override { return {"QQTR", "QQCOFI", "QUNUQUA", p_ + "TRSEZ"}; }
    void ValoriNuovi(::Record& r) override;
    // The enable rules on a copy: nothing of them comes back into the element.
    bool LibAbilitato(std::string& buffer, int campo, int caso) override;
    // The last element of the key on the section's archive, by the record layer.
    int32_t LibNumeroNuovo(const std::string& buffer) override;
    bool fnSalva(bool aggiornaBuffer) override;
    bool PartecipaAbilitazione(const suite::ui::KelControlloBase& c) const override;
    std::string HelpPredefinito() const override { return "\\HRD6.chm"; }
    void fnLeggiRecord() override;
    void sbChiaveNuova() override;
    std::string BufferAltroElemento() override;
    void sbDopoLettura() override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    // What the panel does between the open hook and the definitive default (section II: the
    // activity code's field rule).
    virtual void DopoApertura() {}
    // Characters of the current activity code that seed the list.
    virtual std::size_t LunghezzaSeme() const = 0;
    virtual std::string CampoDescrizioneAttivita() const = 0;

    suite::ui::KelInput* NuovoInput(QWidget* padre, int indice, const std::string& macro, int caso);
    suite::ui::KelCheck* NuovoCheck(QWidget* padre, int indice, const std::string& macro, const char* testo, int caso,
                                    const char* attivo, const char* spento);
    suite::ui::KelCF* NuovoCF(QWidget* padre, const std::string& macro, int caso, const char* azioni);
    suite::ui::KelControlloBase* NuovoDisplay(QWidget* padre, int indice, const std::string& macro);

    // A row of inputs: its column number, its caption, the input's index, field and case.
    struct RigaInput {
        const char* colonna;
        const char* testo;
        int indice;
        const char* macro;
        int caso = 0;
    };
    // The head both sections open with: the bold title `titolo`, then the box of the company
    // with the final flag, the tax code (caption `etichettaCF`, actions `azioniCF`), the name and
    // the activity code with its description (field `descrizione`). The box's grid, for the
    // section's own rows.
    QGridLayout* TestataSocieta(QVBoxLayout* l, const char* titolo, const char* etichettaCF, const char* azioniCF,
                                const std::string& descrizione);
    // Rows 3 to 5 of both sections: the participation quota, the income quota and the full-loss flag.
    void RigheQuote(QGridLayout* g, QWidget* padre);
    // The section's last box, of the income's determination, under `titolo`: the rows `prima`
    // lays (none without it), then the input rows `righe`; the section's layout ends with it.
    void BoxReddito(QVBoxLayout* l, const char* titolo, const std::function<void(QGridLayout*, QWidget*)>& prima,
                    std::initializer_list<RigaInput> righe);

    std::string p_, chiave_;
    std::map<int, suite::ui::KelInput*> input_;
    std::map<int, suite::ui::KelCheck*> check_;
    suite::ui::KelCF* cf_ = nullptr;
    std::vector<suite::ui::KelControlloBase*> display_;
};

class ucRd6qh01b : public ucSottoPannelloRH {
public:
    ucRd6qh01b();
    std::string NomeClasse() const override { return "ucRd6qh01b"; }
    suite::ui::KelCombo* KelCombo(int i) const { return i == 0 ? combo_ : nullptr; }
    // F4 "Partecipate" of the tax code: a participated company of quadro RS marked for RH fills
    // the tax code and the name. True when one was picked.
    bool sbSceltaPartecipataRS();

protected:
    std::size_t LunghezzaSeme() const override { return 5; }
    std::string CampoDescrizioneAttivita() const override { return "DESCRATT07"; }
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;

private:
    suite::ui::KelCombo* combo_ = nullptr;
};

class ucRd6qh02b : public ucSottoPannelloRH {
public:
    ucRd6qh02b();
    std::string NomeClasse() const override { return "ucRd6qh02b"; }

protected:
    std::size_t LunghezzaSeme() const override { return 6; }
    std::string CampoDescrizioneAttivita() const override { return "Q2HDESCRATT07"; }
    void DopoApertura() override;
};

// Registers the RH panels and the losses prospect under their ProgIDs and quadro keys.
void RegistraPannelliRH();

}  // namespace PANNELLI_NS
