/*
 * Builds the host form of quadro TR and keeps its amounts consistent with the other quadri and the
 * stored TR2 rows. Values pass through the shared record m_oRecord: the rules read and write its
 * fields, not the controls. After a read the amounts of other quadri are carried in, the totals
 * computed and the controls enabled. After an edit the totals are computed again, the enabling is
 * refreshed and the checks run last. statoRecord_ tells a new record from a stored one and decides
 * which defaults apply.
 */
#include "pannello_tr.h"

#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <tuple>

#include "base/errore.h"
#include "forma_tr.h"
#include "panels/common/redditi.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/meccanica.h"
#include "panels/common/supporto/sottopannello.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "sezione_tr.h"
#include "ui/host.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The inputs that the computation fills; editable only under "Calcoli manuali".
const char* const kCampiCalcolati[] = {"QTRTOTPLUSUNI", "QTRTOTPLUSSOS1", "QTRTOTPLUSSOS2",
                                       "QTRACCTASSEP",  "QTRIMPOSTA2",    "QTRRATA"};

// Frame Tags of the panel's own sections.
const char* const kTagSezione0 = "Sezione I A@(TR1)|Dati relativi ai redditi determinati ai sensi dell'art.166 del TUIR|MAN";
const char* const kTagSezione2 = "Sezione II@(TR3 - TR4)|Determinazione dell'imposta|MAN";

// Frames of the four multi-record sections, in the order of ParametriTR::chiaviSezioni.
const int kFrameSezioni[4] = {1, 3, 4, 5};

double Importo(Record& r, const char* campo) { return r.Field(campo).Numero(); }

}  // namespace

// Keeps a reference to `parametri`, not a copy, so the object passed must outlive the panel.
ucPannelloTR::ucPannelloTR(const ParametriTR& parametri) : ucPannelloTRBase(parametri.sezioneHost), p_(parametri) {
    CostruisciForma();
}

// ---- form ----------------------------------------------------------------------------------------

void ucPannelloTR::CostruisciForma() {
    // The top bar: the three S/N boxes, fixed above the sections.
    for (auto [indice, macro, caption] : {std::tuple{2, "QTRDEFINI", "Definitivo"},
                                          std::tuple{3, "QTRCALCMA", "Calcoli manuali"},
                                          std::tuple{1, "QTRSTAMSN", "Quadro stampato"}})
        if (auto* c = CheckBarraTR(picBar(), indice, macro, caption, 1800)) Collega(c);
    // The six frames must exist before fratab or AggiungiSezione uses their indexes.
    for (int i = 0; i < 6; ++i) AggiungiScheda();
    ImpostaTag(fratab(0), QString::fromUtf8(kTagSezione0));
    ImpostaTag(fratab(2), QString::fromUtf8(kTagSezione2));

    // Passing each input through Collega here means none can be placed without its binding and
    // tooltip. Indexes are unique only within a control type: 0 is at once an input, a check box
    // and a combo.
    auto input = [&](QWidget* f, int indice, const char* macro, const char* caption, const char* colonna, int left,
                     int top) { Collega(InputTR(f, indice, macro, caption, colonna, left, top)); };
    // Frame 0: row TR1.
    QWidget* f0 = fratab(0);
    TitoloFrame(0);
    RigoTR(f0, QStringLiteral("TR1 -  "), 120, 900);
    RigoTR(f0, QStringLiteral("Ammontare plusvalenza"), 1000, 900);
    input(f0, 11, "QTRPLUSUNI1", "Redditi", "1", 600, 1650);
    input(f0, 12, "QTRPLUSSOS3", "Redditi rateizzabili", "2", 3300, 1650);
    auto* tipo = NuovoComboTR(f0, 1, "QTRTIPO1", QStringLiteral("1 - Ordinaria;1|2 - Separata;2|"), 6000, 1650, 2000);
    DidascaliaTR(f0, QStringLiteral("Tassazione"), tipo);
    ColonnaTR(f0, QStringLiteral("3"), tipo);
    Collega(tipo);
    auto* stabile = NuovoCheckTR(f0, 0, "QTRSTABORG", QStringLiteral("Stabile organizzazione"), QStringLiteral("S"),
                                 QStringLiteral("N"), 8400, 1650, 2600);
    Collega(stabile);
    // Qt takes this size in pixels, unlike the twips of the positions above.
    f0->setMinimumSize(800, 170);

    // Frame 2: rows TR3 and TR4.
    QWidget* f2 = fratab(2);
    TitoloFrame(2);
    RigoTR(f2, QStringLiteral("TR3 -  "), 120, 900);
    RigoTR(f2, QStringLiteral("Totale redditi"), 1000, 900);
    input(f2, 4, "QTRTOTPLUSUNI", "Redditi", "1", 600, 1650);
    input(f2, 5, "QTRTOTPLUSSOS1", "Redditi rateizzabili tass.ord.", "2", 3300, 1650);
    input(f2, 6, "QTRTOTPLUSSOS2", "Redditi a tassazione separata", "3", 6000, 1650);
    input(f2, 7, "QTRACCTASSEP", "Acconto dovuto tass.sep.", "4", 8700, 1650);
    RigoTR(f2, QStringLiteral("TR4 -  "), 120, 2400);
    RigoTR(f2, QStringLiteral("Rateizzazione plusavalenza"), 1000, 2400);
    input(f2, 0, "QTRPLUSSOS2", "Redditi rateizzati tass.ord.", "1", 600, 3150);
    input(f2, 1, "QTRALIQUOTA2", "Aliquota media", "2", 3300, 3150);
    input(f2, 9, "QTRIMPOSTA2", "Imposta rateizzata", "3", 6000, 3150);
    // The stored value, 1 or 5, is the divisor sbCalcolaQuadroTR uses for the instalment.
    auto* rate = NuovoComboTR(f2, 0, "QTRRATEAZ", QStringLiteral("1 - rate;1|5 - rate;5|"), 8700, 3150, 1300);
    DidascaliaTR(f2, QStringLiteral("Rateazione"), rate);
    Collega(rate);
    input(f2, 10, "QTRRATA", "Rata", "4", 10300, 3150);
    f2->setMinimumSize(850, 260);

    // Frames 1, 3, 4, 5: the multi-record sections.
    const std::string modello = p_.chiaveQuadro.substr(0, p_.chiaveQuadro.find('_'));
    // The model is what precedes the underscore, "740" for a key such as "740_TR"; a key without
    // one is passed whole. Entry i of kFrameSezioni and of chiaviSezioni describe the same
    // section, so both must keep one order.
    for (int i = 0; i < 4; ++i) AggiungiSezione(kFrameSezioni[i], p_.chiaviSezioni[i], modello);
}

// Every control gets the tooltip handler, though InformazioneTR1 composes a text for QTRPLUSUNI1
// alone. The connection ends with the panel, its context object.
void ucPannelloTR::Collega(KelControlloBase* c) {
    CollegaControllo(c);
    connect(c, &KelControlloBase::InfoToolTip, this,
            [this, c](int, int&, int&, QString& testo) { InformazioneTR1(*c, testo); });
}

// The carry-over ends with the computation, so none is called here.
void ucPannelloTR::DopoLettura() {
    sbRiportaAltriQuadriTR();
    sbAbilitaCampiTR();
}

// The declaration is dropped after the base has released its part. sbRiportaAltriQuadriTR
// dereferences it and must not run afterwards.
void ucPannelloTR::Rilascia() {
    ucPannelloTRBase::Rilascia();
    Dichiarazione(nullptr);
}

// The edit may have been to "Calcoli manuali" itself, so the enabling is redone each time.
// CheckFields comes last so that it judges the recomputed totals.
int ucPannelloTR::DopoModificaHost() {
    sbCalcolaQuadroTR();
    sbAbilitaCampiTR();
    CheckFields();
    return 0;
}

// ---- rules -----------------------------------------------------------------------------------------

bool ucPannelloTR::Manuale() const { return m_oRecord->Field("QTRCALCMA").Testo() == "S"; }

std::string ucPannelloTR::AliquotaMedia(double imposta, double reddito) {
    const long long i = std::llround(imposta * 100);
    const long long r = std::llround(reddito * 100);
    if (r == 0) return "";
    // 100 x i / r in thousandths: 100000 x i / r, the remainder deciding the last digit.
    const bool negativo = (i < 0) != (r < 0);
    // The product fits 64 bits for taxes up to about 922 billion.
    const long long n = std::llabs(i) * 100000, d = std::llabs(r);
    long long q = n / d;
    const long long resto2 = (n % d) * 2;
    if (resto2 > d || (resto2 == d && q % 2 == 1)) ++q;
    // Adding 1000 and dropping the first digit keeps the leading zeros: 23005 gives "23" and
    // "005", so "23.005".
    std::string t = std::to_string(q / 1000) + "." + std::to_string(1000 + q % 1000).substr(1);
    // A rate that rounds to zero takes no minus sign.
    return (negativo && q != 0 ? "-" : "") + t;
}

// Needs both the record and the declaration in place, as it tests neither.
void ucPannelloTR::sbRiportaAltriQuadriTR() {
    Record& tr = *m_oRecord;
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    // 1. The average rate of RN, for a record not yet in the archive.
    if (statoRecord_ == 0) {
        FileIsam f;
        if (f.Open(p_.archivioRN, 1, 1) && f.Handle() >= 0) {
            auto rn = m_oPds->Record(p_.layoutRN);
            rn->fdArchivio(f.Handle());
            rn->Clear();
            rn->Field("QQTR").SetValue("A");
            rn->Field("QQCOFI").SetValue(cf);
            rn->Field(p_.campoQuadroRN).SetValue(p_.quadroRN);
            // A missing RN record or an empty income leaves the rate as it was, and so does a zero
            // income, for which AliquotaMedia returns an empty text.
            if (rn->Leggi(false) == 0 && !rn->Field(p_.campoRedditoRN).IsEmpty()) {
                const std::string aliquota =
                    AliquotaMedia(rn->Field(p_.campoImpostaRN).Numero(), rn->Field(p_.campoRedditoRN).Numero());
                if (!aliquota.empty()) tr.Field("QTRALIQUOTA2").SetValue(aliquota);
            }
            f.Close();
        }
        // Set even when RN could not be read, so a new record has a usable divisor for QTRRATA.
        tr.Field("QTRRATEAZ").SetValue("1");
    }
    // 2.-3. The gains of RF and RG, carried at every read; a source record that is gone
    // clears its gain.
    for (const RiportoTR& rip : p_.riporti) {
        // Runs under "Calcoli manuali" too, unlike the computation that follows.
        const bool trovato =
            LeggiFonteRiporto(rip.archivio, rip.layout, rip.campoSezione, rip.sezione, rip.modulo, [&](Record& r) {
                tr.Field(rip.campoDestinazione).SetValue(r.Field(rip.campoFonte).Value());
            });
        if (!trovato) tr.Field(rip.campoDestinazione).SetValue("");
    }
    // 4. The quadro's computed fields.
    sbCalcolaQuadroTR();
}

void ucPannelloTR::sbCalcolaQuadroTR() {
    if (!m_oRecord) return;
    Record& r = *m_oRecord;
    // Any value but "N" stops here, which keeps the amounts typed by hand.
    if (r.Field("QTRCALCMA").Testo() != "N") return;
    // The totals come first because the advance below is taken from QTRTOTPLUSSOS2.
    sbCalcolaTotaliTR();
    r.Field("QTRACCTASSEP").SetValue(fnArrotondaEuro(0.2 * Importo(r, "QTRTOTPLUSSOS2"), 0, 11, 11));
    // The rate is a percentage: 20 on 1000 gives 200, and five instalments make QTRRATA 40. The
    // instalment is divided from the tax already rounded.
    const double imposta = fnArrotondaEuro(Importo(r, "QTRALIQUOTA2") * Importo(r, "QTRPLUSSOS2") / 100, 0, 11, 11);
    r.Field("QTRIMPOSTA2").SetValue(imposta);
    const long long rate = r.Field("QTRRATEAZ").Intero();
    // An empty or zero number of instalments gives 0 rather than a division by zero.
    r.Field("QTRRATA").SetValue(rate > 0 ? fnArrotondaEuro(imposta / static_cast<double>(rate), 0, 11, 11) : 0.0);
}

// Each gain enters the overall total, whatever its type. Type 1 adds only its instalment part to
// the ordinary total, type 2 adds the whole gain to the separate one, and no type adds to neither.
// With TR1 at 2000, type 1, 800 by instalments, and one row of 500, type 2, the totals are 2500,
// 800 and 500.
void ucPannelloTR::sbCalcolaTotaliTR() {
    Record& r = *m_oRecord;
    double totale = Importo(r, "QTRPLUSUNI1");
    double ordinaria = 0, separata = 0;
    const std::string tipo = r.Field("QTRTIPO1").Testo();
    if (tipo == "1") ordinaria = Importo(r, "QTRPLUSSOS3");
    else if (tipo == "2") separata = Importo(r, "QTRPLUSUNI1");
    // The stored TR2 rows, through a record of its own on the second handle.
    auto riga = m_oPds->Record(0);
    const int h = m_oPds->Handle(1);
    // Without a second handle the rows are skipped and the totals hold TR1 alone.
    if (h >= 0) {
        riga->fdArchivio(h);
        if (!m_oQuadro->DefinizioneChiave().empty()) riga->SetKey(m_oQuadro->DefinizioneChiave());
        riga->Clear();
        riga->Field("QQTR").SetRawValue(r.Field("QQTR").RawValue());
        riga->Field("QQCOFI").SetRawValue(r.Field("QQCOFI").RawValue());
        const std::string sezione(1, p_.sezioneTR2);
        riga->Field("QQTRSEZ").SetValue(sezione);
        // Number 0 comes before row 1, so the read starts at the head of the section.
        riga->Field("QUNUQUA").SetValue(0);
        int stato = riga->Requery();
        // Reading on in key order runs past the section's last row, so each row's type, tax code
        // and section are compared with the host's. Without this the amounts of other sections or
        // declarants would be added.
        while (stato == 0 && riga->Field("QQTR").RawValue() == r.Field("QQTR").RawValue() &&
               riga->Field("QQCOFI").RawValue() == r.Field("QQCOFI").RawValue() &&
               riga->Field("QQTRSEZ").Testo() == sezione) {
            const double reddito = Importo(*riga, "QTRPLUSUNI2");
            totale += reddito;
            const std::string t = riga->Field("QTRTIPO2").Testo();
            if (t == "1") ordinaria += Importo(*riga, "QTRPLUSSOS2");
            else if (t == "2") separata += reddito;
            stato = riga->MoveNext();
        }
    }
    r.Field("QTRTOTPLUSUNI").SetValue(totale);
    r.Field("QTRTOTPLUSSOS1").SetValue(ordinaria);
    r.Field("QTRTOTPLUSSOS2").SetValue(separata);
}

void ucPannelloTR::sbAbilitaCampiTR() {
    if (!m_oRecord) return;
    // "Quadro stampato" can be changed only once the record is in the archive.
    if (KelControlloBase* c = Controllo("QTRSTAMSN")) c->setEnabled(statoRecord_ == 1);
    const bool manuale = Manuale();
    for (const char* campo : kCampiCalcolati)
        if (KelControlloBase* c = Controllo(campo)) c->setEnabled(manuale);
}

void ucPannelloTR::sbControlliSezioneTR(int frame, Log& log) {
    Record& r = *m_oRecord;
    for (const ConfrontoTR& c : p_.confronti) {
        if (c.frame != frame) continue;
        const double v = Importo(r, c.campo), limite = Importo(r, c.limite);
        // Both comparisons are strict, so a value equal to its limit passes: with `maggiore` and a
        // limit of 1000, 1000 is accepted and 1001 is logged.
        if (c.maggiore ? v > limite : v < limite)
            log.AddMessaggio(c.livello, QString::fromUtf8(c.testo), QString::fromLatin1(c.campo));
    }
    // An instalment amount without a taxation type would enter neither partial total in
    // sbCalcolaTotaliTR.
    if (frame == 0 && r.Field("QTRTIPO1").IsEmpty() && !r.Field("QTRPLUSSOS3").IsEmpty())
        log.AddMessaggio(2, QString::fromUtf8(p_.testoTipoTR1), QStringLiteral("QTRTIPO1"));
}

void ucPannelloTR::InformazioneTR1(KelControlloBase& c, QString& testo) {
    if (!m_oRecord) return;
    Record& r = *m_oRecord;
    // One carried gain is enough to show the text, which then lists both, the empty one as blank.
    if (Maiuscolo(c.KelMacro()) == "QTRPLUSUNI1" && (!r.Field("QTRRIPRF").IsEmpty() || !r.Field("QTRRIPRG").IsEmpty()))
        testo = QString::fromUtf8(p_.infoRiportoRF) + QString::fromStdString(r.Field("QTRRIPRF").Testo()) +
                QStringLiteral("\r\n") + QString::fromUtf8(p_.infoRiportoRG) +
                QString::fromStdString(r.Field("QTRRIPRG").Testo());
    if (ucScroller()) ucScroller()->ShowInfoToolTip(testo, &c);
    // `testo` belongs to the caller; once the scroller has shown it, it is emptied so that nothing
    // is left to display a second time.
    testo.clear();
}

}  // namespace PANNELLI_NS
