// The section-I panel adapted to the model and to the credit code: rows hidden, moved and
// reworded by model kind once at InitUSC, and the case numbers of every input and check box (and
// the state of the buttons) written from the current code's catalogue row. The panel's enable
// pass then asks the field-enable rule by those case numbers.
#include <QLabel>

#include <initializer_list>

#include "panels/common/redditi.h"
#include "panels/common/supporto/anni.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/statoru.h"
#include "ucrusezione1.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {


// The codes of steps 5 and 6 that every model shares.
const std::initializer_list<const char*> kRicevutoLibero = {
    "R8", "R7", "R6", "R5", "R4", "R2", "R1", "Q9", "Q8", "Q7", "Q6", "Q5", "Q4", "Q3", "Q2",
    "Q1", "P9", "P6", "P5", "P4", "P3", "O9", "O8", "O7", "O3", "O2", "O1", "N9", "N2"};
const std::initializer_list<const char*> kCedutoLibero = {
    "R8", "R7", "R6", "R5", "R4", "R2", "R1", "Q9", "I7", "Q8", "Q7", "Q6", "Q5", "Q4", "Q3",
    "Q2", "Q1", "P9", "P6", "P5", "P4", "P3", "O9", "O8", "O7", "O3", "O2", "O1", "N9"};

}  // namespace

// A. Row i aligned on row j: mode 1 vertically, 2 horizontally, 3 both.
void UC_RU_Sezione1::sbSpostaRigaSezioneI(short i, short j, short modo, short offsetV, short offsetH) {
    suite::ui::KelInput* in = KelInput(i);
    suite::ui::KelInput* rif = KelInput(j);
    if (!in || !rif) return;
    if (modo == 1 || modo == 3) {
        SpostaTop(in, Geometria(rif).top + offsetV);
        const int fondo = Geometria(in).top + Geometria(in).height;
        for (QWidget* w : {static_cast<QWidget*>(LblNumRiga(i)), static_cast<QWidget*>(LblDescRiga(i)),
                           static_cast<QWidget*>(cmdProsp(i))})
            if (w) SpostaTop(w, fondo - Geometria(w).height);
        if (QLabel* c = lblColonna(i)) SpostaTop(c, fondo - Geometria(c).height - 105);
    }
    if (modo == 2 || modo == 3) {
        SpostaLeft(in, Geometria(rif).left + offsetH);
        if (cmdProsp(i) && cmdProsp(j)) SpostaLeft(cmdProsp(i), Geometria(cmdProsp(j)).left + offsetH);
        if (lblColonna(i) && lblColonna(j)) SpostaLeft(lblColonna(i), Geometria(lblColonna(j)).left + offsetH);
    }
}

void UC_RU_Sezione1::sbNascondiRigaSezioneI(short i) {
    for (QWidget* w : {static_cast<QWidget*>(LblNumRiga(i)), static_cast<QWidget*>(LblDescRiga(i)),
                       static_cast<QWidget*>(KelInput(i)), static_cast<QWidget*>(cmdProsp(i)),
                       static_cast<QWidget*>(lblColonna(i))})
        Visibile(w, false);
}

// B. Layout by model kind.
void UC_RU_Sezione1::sbImpostaLayoutSezioneI() {
    // 1. the row spacing and the model
    const short gap = static_cast<short>(Geometria(KelInput(12)).top - Geometria(KelCheck(0)).top);
    const short modello = fnIndiceModello(Dichiarazione());
    // The rows 10 to 13 move up where the second cession row leaves room.
    auto righeFinali = [&] {
        sbSpostaRigaSezioneI(13, 12, 3, gap, 0);
        sbSpostaRigaSezioneI(12, 11, 3, gap, 0);
        sbSpostaRigaSezioneI(11, 10, 3, 0, 0);
    };
    if (modello == ModelloPF) {  // 2.
        sbNascondiRigaSezioneI(77);
        sbSpostaRigaSezioneI(76, 77, 3, 0, 0);
        for (int i : {74, 75}) ImpostaDidascalia(KelInput(i), Didascalia(KelInput(i)).replace(QLatin1String("IRES"), QLatin1String("IRPEF")));
        sbSpostaRigaSezioneI(75, 72, 2, 0, 0);
        LblDescRiga(91)->setCaption(QStringLiteral("Credito d'imposta ceduto"));
        Visibile(lblColonna(91), false);
        sbNascondiRigaSezioneI(92);
        righeFinali();
        LblDescRiga(10)->setCaption(LblDescRiga(10)->Caption() + QStringLiteral(" (impresa familiare)"));
        sbSpostaRigaSezioneI(10, 92, 3, 0, 0);
    } else if (modello == ModelloSP) {  // 3.
        for (short i : {77, 75, 74}) sbNascondiRigaSezioneI(i);
        sbSpostaRigaSezioneI(72, 73, 3, 0, 0);
        sbSpostaRigaSezioneI(73, 74, 3, 0, 0);
        sbSpostaRigaSezioneI(76, 77, 3, 0, 0);
        LblDescRiga(91)->setCaption(QStringLiteral("Credito d'imposta ceduto"));
        Visibile(lblColonna(91), false);
        sbNascondiRigaSezioneI(92);
        righeFinali();
        sbSpostaRigaSezioneI(10, 92, 3, 0, 0);
    } else if (modello == ModelloSCE) {  // 4.
        sbNascondiRigaSezioneI(77);
        sbSpostaRigaSezioneI(76, 77, 3, 0, 0);
        sbSpostaRigaSezioneI(75, 72, 2, 0, 0);
        LblDescRiga(91)->setCaption(QStringLiteral("Credito d'imposta ceduto"));
        sbNascondiRigaSezioneI(92);
        righeFinali();
        sbSpostaRigaSezioneI(10, 92, 3, 0, 0);
    }
    // 5. the company return of kind 2 keeps the form as it is; 6. for every kind:
    SpostaTop(KelCheck(0), Geometria(KelInput(12)).top - gap);
    SpostaTop(lblColonna(0), Geometria(KelCheck(0)).top - 180);
    sbSpostaRigaSezioneI(131, 13, 1, 0, 0);
    sbSpostaRigaSezioneI(133, 13, 1, 0, 0);
    SpostaTop(cmdRate(), Geometria(KelInput(13)).top + Geometria(KelInput(13)).height + 90);
}

// C. The rule of one row.
void UC_RU_Sezione1::sbAbilitaRigaSezioneI(short i, long f, long n) {
    suite::ui::KelInput* in = KelInput(i);
    QPushButton* b = cmdProsp(i);
    if (f == 0) {
        if (in) in->setKelCase(7000);
        sbAbilitaPulsante(b, false);
        return;
    }
    if (n <= 0 || n >= 1000) {
        if (in) in->setKelCase(CasoPredefinito(*in));
        sbAbilitaPulsante(b, false);
        return;
    }
    // A credit split over several F24 tax codes: the row's amounts are typed in its prospect.
    const bool eccezione = fnIndiceModello(Dichiarazione()) == ModelloSP && oCodiceCorrente &&
                           oCodiceCorrente->sCodiceCredito != "H8" && oCodiceCorrente->nfCeduto1 != 0 && i == 10;
    if (eccezione) {
        sbAbilitaPulsante(b, false);
        if (in) in->setKelCase(CasoPredefinito(*in));
        return;
    }
    sbAbilitaPulsante(b, true);
    if (in) in->setKelCase(7001);
}

// D. The case numbers and the buttons for the current code.
void UC_RU_Sezione1::sbAbilitaControlliSezioneI() {
    if (!oCodiceCorrente) return;
    const cCodiceCredito& k = *oCodiceCorrente;
    const std::string& c = k.sCodiceCredito;
    const short modello = fnIndiceModello(Dichiarazione());
    const long n = k.nCodiceTributo;
    auto caso = [this](int i, int v) {
        if (auto* in = KelInput(i)) in->setKelCase(v);
    };

    // 1. the rows a flag of the code opens
    const struct {
        short riga;
        int flag;
        long conta;
    } righe[] = {
        {2, k.nfPrecedenteDich, n},      {3, k.nfRicevuto, n},         {5, k.nfConcessoNelPeriodo, n},
        {51, k.nfConcessoDiCui1, 0},     {52, k.nfConcessoDiCui2, 0},  {53, k.nfConcessoDiCuiB2, 0},
        {54, k.nfConcessoDiCuiC2, 0},    {55, k.nfConcessoDiCuiD2, 0}, {56, k.nfConcessoDiCuiE2, 0},
        {61, k.nfCompPImposta, 0},       {62, k.nfCompAnnoCor, 0},     {71, k.nfRitenute, n},
        {72, k.nfIVA, n},                {73, k.nfIVA, n},             {74, k.nfImposta, n},
        {75, k.nfImposta, n},            {76, k.nfSostitutiva, 0},     {77, k.nfIRAP, 0},
        {8, k.nfRiversato, n},           {91, k.nfCeduto1, n},         {92, k.nfCeduto2, n},
        {10, k.nfTrasferito, n},         {11, k.nfRimborso, 0},        {12, k.nfResiduo, n},
        {13, k.nfResiduo, c == "H3" ? 12 : n},
    };
    for (const auto& r : righe) sbAbilitaRigaSezioneI(r.riga, r.flag, r.conta);

    // 2. F24 tax code and "Ripresa da F24"
    if (n != 0) {
        sbAbilitaPulsante(cmdCrediti(), k.nfCompPImposta != 0 || k.nfCompAnnoCor != 0);
        if (n == 1000) m_oRecord->Field("RU1CODTRIBU").SetValue("1000");
        caso(131, 7000);
    } else {
        caso(131, 101);
        sbAbilitaPulsante(cmdCrediti(), false);
        if (k.nfCompPImposta != 0) caso(61, 0);
        if (k.nfCompAnnoCor != 0) caso(62, 0);
    }
    // 3. yearly quotas
    if (k.nAnnoInizioRateizzazione != 0) {
        sbAbilitaPulsante(cmdRate(), true);
        caso(133, 7000);
    } else {
        sbAbilitaPulsante(cmdRate(), false);
        caso(133, 0);
    }
    // 4.-11. the code-specific rules
    if (c == "80") KelInput(51)->setKelHelp(QStringLiteral("6"));
    if ((modello == ModelloSCE && fnTraCodiciRU(c, {"S1", "R9"})) || fnTraCodiciRU(c, kRicevutoLibero)) caso(3, 0);
    if ((modello == ModelloSC && c == "N2") || fnTraCodiciRU(c, kCedutoLibero)) caso(91, 0);
    if (modello == ModelloSP && c == "F6") caso(10, 0);
    KelCheck(0)->setKelCase(k.nfResiduo != 0 ? 0 : 7000);
    if (fnTraCodiciRU(c, {"3L", "2L", "L3"})) {
        caso(51, 7001);
        caso(52, 7001);
    } else if (c == "R3") {
        for (int i : {51, 52, 53}) caso(i, 110);
    }
    KelCheck(2)->setKelCase(fnTraCodiciRU(c, {"3L", "2L"}) ? 0 : 7000);
    if (fnTraCodiciRU(c, {"M1", "H9"})) caso(133, 7000);
    // 12. once a code is set it cannot be changed on this element
    caso(0, 7000);
    // 13. the marker of a code carried over from the accounts
    MarcatoreContabile();
}

void UC_RU_Sezione1::MarcatoreContabile() {
    QString marcatore = QStringLiteral("*RiportoContabilità*0");
    if (Testo("RU1RIPCONT") == "X")
        marcatore = Vuoto("RU1CREDSPETT") ? QStringLiteral("*RiportoContabilità*2") : QStringLiteral("*RiportoContabilità*1");
    KelInput(5)->setKelAzioni(marcatore);
}

}  // namespace PANNELLI_NS
