// The sheet's links to its surroundings: the modal sheet window and the activity description.
#include "base/release.h"
#include "com/interfacce.h"
#include "com/registro.h"
#include "isa/sheet/precompilato.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"
#include "records/records.h"
#include "ret/oggetto_dichiarazione.h"
#include "services/messaggi.h"

void cSchedaISA::ShowModal(IAppContainer* contenitore) {
    ::Dichiarazione* dichiarazione = nullptr;
    if (contenitore) dichiarazione = DichiarazioneDaContenitore(*contenitore);
    m_bDichiarazioneChiusa = ModStudi::fnDichiarazioneChiusa(dichiarazione, static_cast<int>(Procedura()));
    if (m_bDichiarazioneChiusa)
        suite::MostraMessaggio("La dichiarazione risulta chiusa, pertanto non\r\nsarà possibile effettuare il "
                               "salvataggio\r\ndelle eventuali modifiche apportate nella\r\nscheda ISA.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!!!");

    // The accounting-elements panel stays read-only while the window is open; its flags come
    // back as they were however the window ends.
    std::vector<std::pair<CampoIsa*, bool>> tenuti;
    if (m_LST)
        if (PannelloIsa* p = m_LST->Pannelli().Trova("F0" + std::to_string(m_LST->TipoReddito())))
            for (const auto& c : p->Campi) {
                tenuti.emplace_back(c.get(), c->Abilitato);
                c->Abilitato = false;
            }
    struct Ripristino {
        std::vector<std::pair<CampoIsa*, bool>>& t;
        ~Ripristino() {
            for (auto& [c, a] : t) c->Abilitato = a;
        }
    } ripristino{tenuti};

    auto studi = suite::CreaOggettoCome<IMainGest>(std::string("KelRedIsa") + rilascio::SiglaAnnoDich + "Lib.cStudi");
    std::shared_ptr<IAppContainer> c;
    if (contenitore) c = std::dynamic_pointer_cast<IAppContainer>(contenitore->shared_from_this());
    studi->Contenitore(c);
    // The window works for its opener: Esc closes it (keeping the sheet for the opener to store)
    // instead of leaving the sheet, and F2 deletes nothing.
    if (auto finestra = studi->frmGestione()) finestra->ByLink(true);
    studi->Flags(19);
    studi->Buffer("A" + std::string(2047, ' '));
    auto sp = std::make_shared<SchedaParam>();
    sp->scheda = this;
    Variante parametri(std::vector<Variante>{Variante(sp)});
    std::int16_t modo = 1;
    studi->Show(modo, parametri);
    sp->scheda = nullptr;
}

void cSchedaISA::fnDescrizioneAttivita() {
    m_DesAtt.clear();
    FileIsam f;
    if (!f.Open("/usr/base/coef07", 1, 1)) return;
    Record r;
    r.Fields().Add("CODATT", 0, 0, 6, 6, 0);
    r.Fields().Add("DESATT", 0, 6, 100, 100, 0);
    r.Attach(f);
    r.Field("CODATT").SetValue(m_codiceAttivita);
    if (r.Reposition(false) == 0) m_DesAtt = r.Field("DESATT").Testo();
    r.fdArchivio(-1);
    f.Close();
}
