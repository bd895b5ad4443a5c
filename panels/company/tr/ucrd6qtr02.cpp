#include <tuple>

#include "panels/common/supporto/sottopannello.h"
#include "panels/individual/tr/forma_tr.h"
#include "pannellitr760.h"
#include "ret/dichiarazione.h"
#include "ui/ucredquadrimul.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The six multi-record sections on frames 1 to 6, in the order of their sections II to VII.
const char* const kChiaviSezioni[6] = {"760_TR2", "760_TR3", "760_TR4", "760_TR5", "760_TR6", "760_TR7"};

constexpr char SezioneTR1 = 'B';

}  // namespace

ucrd6qtr02::ucrd6qtr02() : ucPannelloTRBase('A') { CostruisciForma(); }

void ucrd6qtr02::CostruisciForma() {
    // The fixed bar: the three S/N boxes of the quadro.
    for (auto [indice, macro, caption, aiuto] : {std::tuple{1, "QTRSTAMSN", "Quadro stampato", "0"},
                                                 std::tuple{2, "QTRDEFINI", "Definitivo", "1"},
                                                 std::tuple{3, "QTRCALCMA", "Calcoli manuali", "0"}})
        if (auto* c = CheckBarraTR(picBar(), indice, macro, caption, 1500, aiuto)) CollegaControllo(c);
    for (int i = 0; i < 7; ++i) AggiungiScheda();

    // Frame 0: section I, row TR1 column 1.
    QWidget* f0 = fratab(0);
    TitoloFrame(0);
    RigoTR(f0, QStringLiteral("TR1"), 450, 1080);
    auto* redditi = NuovoControlloTR<KelInput>(f0, 0, "QTRPLUSUNI", 2085, 1080, 2100, 315);
    redditi->setKelHelp(QStringLiteral("2"));
    DidascaliaTR(f0, QStringLiteral("Redditi"), redditi);
    ColonnaTR(f0, QStringLiteral("1"), redditi);
    CollegaControllo(redditi);
    auto* stabile = NuovoCheckTR(f0, 0, "QTROPSTRA", QStringLiteral("Stabile organizzazione"), QStringLiteral("X"),
                                 QString(), 5715, 1080, 3180);
    stabile->setKelHelp(QStringLiteral("22"));
    CollegaControllo(stabile);
    f0->setMinimumSize(800, 170);

    // Frames 1 to 6: sections II to VII.
    for (int i = 0; i < 6; ++i) AggiungiSezione(i + 1, kChiaviSezioni[i], "760");
}

void ucrd6qtr02::Concludi() {
    // Section I is named after the panel's own quadro.
    if (m_oQuadro)
        ImpostaTag(fratab(0), QString::fromStdString(m_oQuadro->DescrizioneBreve() + "|" + m_oQuadro->Descrizione() + "|MAN"));
    ucPannelloTRBase::Concludi();
}

void ucrd6qtr02::DopoLettura() {
    sbPropagaTotali(false);
    sbAbilitaStampato();
}

int ucrd6qtr02::DopoModificaHost() {
    sbPropagaTotali(false);
    sbAbilitaStampato();
    CheckFields();
    return 0;
}

void ucrd6qtr02::sbAbilitaStampato() {
    if (KelControlloBase* c = Controllo("QTRSTAMSN")) c->setEnabled(statoRecord_ == 1);
}

void ucrd6qtr02::sbPropagaTotali(bool bElementoCorrente) {
    if (!m_oRecord || !m_oPds) return;
    Record& m = *m_oRecord;
    SottoPannello* tr1 = Sezione(0) ? Sezione(0)->Pannello() : nullptr;
    SottoPannello* tr2 = Sezione(1) ? Sezione(1)->Pannello() : nullptr;
    // 1. The current TR1 element, as the section shows it.
    auto w = m_oPds->Record(0);
    if (tr1) w->setBuffer(tr1->BufferCorrente());
    const bool daSezione = tr1 && !w->Field("QQTRSEZ").IsEmpty();
    if (!daSezione) {
        // No TR1 element on screen: the stored elements of the declarant all count.
        w->Clear();
        w->Field("QQTR").SetRawValue(m.Field("QQTR").RawValue());
        w->Field("QQCOFI").SetRawValue(m.Field("QQCOFI").RawValue());
        w->Field("QQTRSEZ").SetValue(std::string(1, SezioneTR1));
        w->Field("QUNUQUA").SetValue(0);
    }
    if (m.Field("QTRCALCMA").Testo() == "N") {
        // 2. Column 1 of section I and column 2 of every TR1 element, the current one as shown.
        double totale = m.Field("QTRPLUSUNI").Numero();
        if (bElementoCorrente) totale += w->Field("QTRPLUSUNI1").Numero();
        const int h = m_oPds->Handle(1);
        if (h >= 0) {
            auto scan = m_oPds->Record(0);
            scan->fdArchivio(h);
            if (m_oQuadro && !m_oQuadro->DefinizioneChiave().empty()) scan->SetKey(m_oQuadro->DefinizioneChiave());
            scan->Clear();
            for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ"}) scan->Field(k).SetRawValue(w->Field(k).RawValue());
            scan->Field("QUNUQUA").SetValue(0);
            int stato = scan->Requery();
            while (stato == 0) {
                bool stessa = true;
                for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ"})
                    if (scan->Field(k).RawValue() != w->Field(k).RawValue()) stessa = false;
                if (!stessa) break;
                if (!bElementoCorrente || scan->Field("QUNUQUA").Intero() != w->Field("QUNUQUA").Intero())
                    totale += scan->Field("QTRPLUSUNI1").Numero();
                stato = scan->MoveNext();
            }
        }
        w->Field("QTRPLUSUNITOT").SetValue(totale);
    } else if (w->Field("QTRCALCMATOT").IsEmpty()) {
        // 3. Manual calculation: an element that never had the flag takes the stored total.
        w->Field("QTRPLUSUNITOT").SetValue(m.Field("QTRPLUSUNI2").Value());
    }
    // 4.-6. The element's flags and total written back.
    w->Field("QTRCALCMATOT").SetValue(m.Field("QTRCALCMA").Testo());
    w->Field("QTROPSTRATOT").SetValue(m.Field("QTROPSTRA").Testo());
    if (daSezione) tr1->BufferCorrente(w->buffer());
    m.Field("QTRPLUSUNI2").SetValue(w->Field("QTRPLUSUNITOT").Value());
    // 7. The current TR2 element.
    if (tr2 && !tr2->BufferCorrente().empty()) {
        auto r2 = m_oPds->Record(0);
        r2->setBuffer(tr2->BufferCorrente());
        r2->Field("QTRPLUSUNITOT").SetValue(m.Field("QTRPLUSUNI2").Value());
        r2->Field("QTROPSTRATOT").SetValue(m.Field("QTROPSTRA").Testo());
        tr2->BufferCorrente(r2->buffer());
    }
}

}  // namespace PANNELLI_NS
