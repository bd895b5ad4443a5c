/*
 * Builds a panel with one tab per section key and, on load, fills the RU module globals before it
 * attaches the section controls that run against them. Carica creates that state, AggiornaDati
 * copies the calculation flag from the quadro record into the section-I elements shown, and
 * Rilascia detaches the controls before dropping the state. The keys and controls sit in parallel
 * vectors, so one index names a tab, its key and its control.
 */
#include "pannello_prova_ru.h"

#include <QVBoxLayout>

#include "com/registro.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/statoru.h"
#include "registrazioneru.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "ui/pannello.h"

namespace prova_ru {

using namespace suite::ui;

// Returns a reference to one static list, so a caller can change the keys; each panel copies them
// when constructed, and later changes reach only panels made afterwards.
std::vector<std::string>& SezioniProva() {
    static std::vector<std::string> s{"740_RU1"};
    return s;
}

ucProvaRU::ucProvaRU() : sezioni_(SezioniProva()) {
    for (std::size_t i = 0; i < sezioni_.size(); ++i) {
        QWidget* f = AggiungiScheda();
        auto* lay = new QVBoxLayout(f);
        lay->setContentsMargins(8, 0, 8, 0);
        auto* m = new ucRedQuadriMul(f);
        m->chiavequadro(sezioni_[i]);
        lay->addWidget(m);
        mul_.push_back(m);
    }
}

bool ucProvaRU::Carica() {
    ::Dichiarazione* d = Dichiarazione();
    // The RU module state, as the section manager sets it when it opens the quadro.
    nAnnoImpostaRU = fnAnnoRiferimento(d);
    oFileCotribu = std::make_shared<FileIsam>();
    oFileCotribu->Open("/usr/base/cotribu", 1, 1);
    sbInizializzaCatalogoCrediti(d, ChildApp().get());
    pds_ = std::make_unique<Pds>();
    // A failed load ends here with the year, table and catalogue already set but no tab attached.
    if (!pds_->Load(fnDescrittoreRU(fnIndiceModello(d)))) return false;
    oRecordQuadroRU = pds_->Record(1);
    oRecordQuadroRU->Clear();
    oRecordQuadroRU->Field("QQTR").SetValue("A");
    oRecordQuadroRU->Field("QQCOFI").SetValue(d->Dichiarante().CodiceFiscale());
    oRecordQuadroRU->Field("QRTRSEZ").SetValue("3");
    oRecordQuadroRU->Field("QUNUQUA").SetValue(1);
    oRecordQuadroRU->Field("RUCALMAN").SetValue("N");
    oSezione1RU = suite::CreaOggetto(kelrd4man3ctl::ProgIdSezione1RU);
    oColBusRU = std::make_shared<cColBus>();
    for (std::size_t i = 0; i < mul_.size(); ++i) {
        ucRedQuadriMul* m = mul_[i];
        m->Contenitore(Contenitore());
        m->Dichiarazione(d);
        m->ChildApp(ChildApp());
        m->ucScroller(ucScroller());
        bool nm = NoModifica();
        m->NoModifica(nm);
        DescrittoreQuadro* s = d->Quadro(sezioni_[i]);
        ImpostaTag(fratab(static_cast<int>(i)), QString::fromStdString(s->DescrizioneBreve() + "|" + s->Descrizione() + "|MUL"));
        m->Attach();
    }
    // The host's current quadro is the last section attached; the panel's own comes back.
    d->QuadroAttivo(m_oQuadro->Chiave());
    return true;
}

void ucProvaRU::AggiornaDati() {
    // Counted before the guard, so calls that find no record are included.
    ++aggiornaDati_;
    if (!oRecordQuadroRU || !pds_) return;
    for (std::size_t i = 0; i < mul_.size(); ++i) {
        SottoPannello* p = mul_[i]->Pannello();
        // Only section-I keys pass: "740_RU1" is handled, "740_RU3" is skipped.
        if (!p || sezioni_[i].find("_RU1") == std::string::npos) continue;
        auto r = pds_->Record(LayoutSezione1RU);
        r->setBuffer(p->BufferCorrente());
        // An all-blank buffer is left alone, since writing the flag would turn an empty element
        // into a filled one.
        if (r->buffer().find_first_not_of(' ') == std::string::npos) continue;
        r->Field("RUCALMAN").SetRawValue(oRecordQuadroRU->Field("RUCALMAN").RawValue());
        p->BufferCorrente(r->buffer());
    }
}

void ucProvaRU::Rilascia() {
    for (ucRedQuadriMul* m : mul_) {
        // An exception from one control is swallowed so that the remaining ones are still detached
        // and the module state is still released.
        try {
            m->Detach();
        } catch (...) {
        }
    }
    sbRilasciaStatoRU();
    pds_.reset();
}

void RegistraProvaRU() {
    suite::RegistraClasse(ProgIdProvaRU, [] { return std::make_shared<ucProvaRU>(); });
}

}  // namespace prova_ru
