#pragma once
// The panels of quadro OP of the company return:
//   ucRd6op    the main panel, hosting one multi-record control per section on its four tabs;
//   ucRd6op1   section I, tonnage tax (rows OP1-OP5);
//   ucRd6op2   section II, consolidation (rows OP6-OP10);
//   ucRd6op3   section III, fiscal transparency (rows OP11-OP15);
//   ucRd6op4   section IV, patent box (row OP21).
// Each element of a section is one record of "/usr/red6/qop" (descriptor rd6quaop); the section's
// shared choices live in its header record (QQTR "M", QUNUQUA 1).
#include <array>
#include <string>

#include "kelrd6man4ctl.h"
#include "panels/common/supporto/pannello_principale.h"
#include "panels/common/supporto/sottopannello.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

class ucRd6op : public ucPannelloPrincipaleBase {
public:
    ucRd6op();
    std::string NomeClasse() const override { return "ucRd6op"; }

    suite::ui::ucRedQuadriMul* ucRedQuadriMul1(int i) const { return i >= 0 && i < 4 ? mul_[i] : nullptr; }
    // Attaches (True) or detaches the sections usable for the open return: all four for a
    // subject of type "C", section IV only otherwise.
    void AttachDetach(bool attacca);
    // Works out bNumeroBeniRSVuoto from the declarant's quadro RS rows ("760_RS19", or
    // "760B_RS21" for a subject of type "E").
    void sbVerificaNumeroBeniRS();

protected:
    bool Carica() override;
    void Completa() override;
    void Concludi() override;
    void Rilascia() override;

private:
    std::array<suite::ui::ucRedQuadriMul*, 4> mul_{};
};

class ucRd6op1 : public ucSottoPannelloBase {
public:
    ucRd6op1();
    std::string NomeClasse() const override { return "ucRd6op1"; }

protected:
    std::string TitoloSezione() override;
    const char* CampoCodiceDitta() const override { return "D6OP1CODDIC"; }
    const char* CampoDefinitivo() const override { return "D6OP1DEFINI"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override;
    void sbControlli(Record& r, suite::ui::Log& log) override;
    bool fnCampoDisabilitato(const suite::ui::KelControlloBase& c) override;
    bool fnReazioneCampo(const std::string& macro) override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
};

class ucRd6op2 : public ucSottoPannelloBase {
public:
    ucRd6op2();
    std::string NomeClasse() const override { return "ucRd6op2"; }

    // The code tables of the section: the description of a code, empty outside the table.
    static std::string fnDescrTipoComunicazione(int codice);
    static std::string fnDescrEsercizioSociale(int codice);
    static std::string fnDescrAttribuzionePerdite(int codice);
    static std::string fnDescrInterpello(int codice);

protected:
    std::string TitoloSezione() override;
    const char* CampoCodiceDitta() const override { return "D6OP2CODDIC"; }
    const char* CampoDefinitivo() const override { return "D6OP2DEFINI"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override;
    void sbControlli(Record& r, suite::ui::Log& log) override;
    bool fnReazioneCampo(const std::string& macro) override;
    void DopoLettura() override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;

private:
    void sbImpostaDescrizione(const std::string& macro, int codice);
};

class ucRd6op3 : public ucSottoPannelloBase {
public:
    ucRd6op3();
    std::string NomeClasse() const override { return "ucRd6op3"; }

protected:
    std::string TitoloSezione() override;
    const char* CampoCodiceDitta() const override { return "D6OP3CODDIC"; }
    const char* CampoDefinitivo() const override { return "D6OP3DEFINI"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override;
    void sbControlli(Record& r, suite::ui::Log& log) override;
    bool fnCampoDisabilitato(const suite::ui::KelControlloBase& c) override;
    bool fnReazioneCampo(const std::string& macro) override;
    void CollegaAltri(bool collega) override;

private:
    void sbDatiAnagraficiDaCodiceFiscale(const std::string& codice, const char* cognome, const char* nome,
                                         const char* dataNascita, const char* sesso);
};

class ucRd6op4 : public ucSottoPannelloBase {
public:
    ucRd6op4();
    std::string NomeClasse() const override { return "ucRd6op4"; }
    // The external table of the section: its header record in "/usr/red6/qop".
    void UltImpostazioni(suite::ui::ucRedQuadriMul& UCQuadriMul1) override;

protected:
    std::string TitoloSezione() override;
    const char* CampoCodiceDitta() const override { return "D6OPCODDIC"; }
    const char* CampoDefinitivo() const override { return "D6OPDEFINI"; }
    std::vector<CampoCondiviso> CampiCondivisi() const override;
    void sbControlli(Record& r, suite::ui::Log& log) override;
    bool TestataPrima() const override { return true; }
};

}  // namespace PANNELLI_NS
