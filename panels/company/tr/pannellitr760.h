#pragma once
// The quadro TR panels of the company return (760), on the TR host base and section sub-panels
// that the three models share (panels/individual/tr), with this model's table:
//   ucrd6qtr02  the host ("760_TR"): section I (TR1 column 1, "Stabile organizzazione", the quadro
//               flags) and six multi-record controls, "760_TR2".."760_TR7" on frames 1 to 6. It
//               keeps the TR1 total (section I's column 1 plus column 2 of every TR1 element) in
//               QTRPLUSUNI2 and hands it, with its manual-calculation and permanent-establishment
//               flags, to the current TR1 and TR2 elements;
//   ucrd6qtr03  TR1 elements (section "B"): a transparent company's code and the income received;
//   ucrd6qtr04  TR2 rows ("C"): the instalments, QTRRATA = column 3 / instalments, rounded to euro;
//   ucrd6qtr05  TR3 rows ("D"): the monitored gains and their checks;
//   ucrd6qtr06  TR4-TR5 rows ("E"): the extraordinary operations, columns opened by the type;
//   ucrd6qtr07  TR11 subjects ("F"), ucrd6qtr08 TR12-TR20 rows ("G") linked to them.
#include <memory>
#include <string>

#include "panels/individual/tr/pannello_tr_base.h"
#include "panels/individual/tr/parametri_tr.h"
#include "panels/individual/tr/sezione_tr.h"
#include "panels/individual/tr/sezione_tr11.h"
#include "panels/individual/tr/sezione_tr12.h"
#include "ui/kelcontrolli.h"

namespace PANNELLI_NS {

inline constexpr const char* ProgIdTR760 = "KelRd6Man4Ctl.ucrd6qtr02";

inline constexpr const char* MessaggioCodiceFiscaleTR1 = "Il codice fiscale è obbligatorio";
inline constexpr const char* MessaggioRedditiTR1 = "Indicare i redditi ricevuti per trasparenza";
inline constexpr const char* MessaggioTetto_TR2 =
    "I redditi rateizzati indicati in TR2 colonna 2 non possono essere superiori alla somma di TR1 colonna 1 e TR1 "
    "colonna 2 di tutti i moduli";
inline constexpr const char* MessaggioDuplicatoTR2 =
    "Rigo TR2 - Non è possibile confermare più elementi con lo stesso valore in col. 1";

// The company return's table.
const ParametriTR& Parametri760TR();

class ucrd6qtr02 : public ucPannelloTRBase {
public:
    ucrd6qtr02();
    std::string NomeClasse() const override { return "ucrd6qtr02"; }

    // The TR1 total into QTRPLUSUNI2 and, with the flags, into the current TR1 and TR2 elements:
    // with `bElementoCorrente` the current TR1 element counts with its values on screen and its
    // stored copy is skipped; without, every stored TR1 element counts.
    void sbPropagaTotali(bool bElementoCorrente);
    void sbAbilitaStampato();

protected:
    void DopoLettura() override;
    int DopoModificaHost() override;
    void Ricalcola() override { sbPropagaTotali(true); }
    int SezioneCollegata() const override { return 5; }
    void Concludi() override;

private:
    void CostruisciForma();
};

class ucrd6qtr03 : public ucSezioneTR {
public:
    ucrd6qtr03();
    std::string NomeClasse() const override { return "ucrd6qtr03"; }

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoCarica() override;
    void AzioneControllo(suite::ui::KelControlloBase& c, const QString& azione) override;
    void PrimaDiCollegare() override;

private:
    suite::ui::KelCF* cf_ = nullptr;
};

class ucrd6qtr04 : public ucSezioneTR {
public:
    ucrd6qtr04();
    std::string NomeClasse() const override { return "ucrd6qtr04"; }

    void sbCalcolaRata();
    void sbAbilitaCampi();
    // Another element of the section with the same column 1 (QTRTIPO2) as the current one.
    bool fnTipoDuplicato();

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoCarica() override;
    bool DopoModifica(suite::ui::KelControlloBase& c) override;
};

class ucrd6qtr05 : public ucSezioneTR {
public:
    ucrd6qtr05();
    std::string NomeClasse() const override { return "ucrd6qtr05"; }

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoCarica() override;
    void PrimaDiCollegare() override;

private:
    suite::ui::KelCF* cf_ = nullptr;
};

class ucrd6qtr06 : public ucSezioneTR {
public:
    ucrd6qtr06();
    std::string NomeClasse() const override { return "ucrd6qtr06"; }

    void sbAzzeraCampi();
    void sbAbilitaCampi();

protected:
    void sbControlli(Record& r, suite::ui::Log& log) override;
    void DopoCarica() override;
    bool DopoModifica(suite::ui::KelControlloBase& c) override;
    void PrimaDelFuoco(suite::ui::KelControlloBase& c) override;
    void PrimaDiCollegare() override;

private:
    suite::ui::KelCF* cf_ = nullptr;
};

class ucrd6qtr07 : public ucSezioneTR11 {
public:
    ucrd6qtr07() : ucSezioneTR11(Parametri760TR()) { marchioPrimaDiDisattiva_ = true; }
    std::string NomeClasse() const override { return "ucrd6qtr07"; }
};

class ucrd6qtr08 : public ucSezioneTR12 {
public:
    ucrd6qtr08() : ucSezioneTR12(Parametri760TR()) { marchioPrimaDiDisattiva_ = true; }
    std::string NomeClasse() const override { return "ucrd6qtr08"; }
};

// Registers the seven classes under "KelRd6Man4Ctl.<class>" and the quadro keys "760_TR",
// "760_TR2".."760_TR7".
void RegistraPannelliTR760();

}  // namespace PANNELLI_NS
