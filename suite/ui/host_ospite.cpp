#include "host_ospite.h"

#include <QMdiArea>

#include "com/registro.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"

namespace suite::ui {

namespace {

// Whether the class of a ProgID is a main panel (one the host shows by itself) rather than a
// section's sub-panel, which only a multi-record control drives. The object made to ask is let go
// unstarted (no InitUSC).
bool PannelloPrincipaleRegistrato(const std::string& progid) {
    return std::dynamic_pointer_cast<PannelloPrincipale>(ProvaCreaOggetto(progid)) != nullptr;
}

// The section's name as its tab reads it: the part of TitoloSezione before its "@", else the
// short description.
std::string NomeSezione(const DescrittoreQuadro& q) {
    std::string t = q.TitoloSezione().substr(0, q.TitoloSezione().find('@'));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t.empty() ? q.DescrizioneBreve() : t;
}

}  // namespace

OspiteQuadriMdi::OspiteQuadriMdi(QMdiArea* area, ::Dichiarazione* dichiarazione, SceltaQuadri* scelta,
                                 std::shared_ptr<IAppContainer> contenitore)
    : area_(area), dichiarazione_(dichiarazione), scelta_(scelta), contenitore_(std::move(contenitore)) {}

const DescrittoreQuadro* OspiteQuadriMdi::QuadroOspitante(const DescrittoreQuadro& quadro) const {
    const std::string propria = PannelloDelQuadro(quadro.Chiave());
    if (propria.empty()) return nullptr;
    if (quadro.Keypadre().empty() || !dichiarazione_ || PannelloPrincipaleRegistrato(propria)) return &quadro;
    // A section: the nearest quadro above it whose panel the host shows (a parent's parent for
    // a section of a section).
    const DescrittoreQuadro* q = &quadro;
    for (int passi = 0; passi < 8 && !q->Keypadre().empty(); ++passi) {
        q = dichiarazione_->TrovaQuadro(q->Keypadre());
        if (!q) return nullptr;
        const std::string classe = PannelloDelQuadro(q->Chiave());
        if (!classe.empty() && PannelloPrincipaleRegistrato(classe)) return q;
    }
    return nullptr;
}

std::string OspiteQuadriMdi::ClasseQuadro(const DescrittoreQuadro& quadro) {
    const DescrittoreQuadro* ospitante = QuadroOspitante(quadro);
    return ospitante ? PannelloDelQuadro(ospitante->Chiave()) : std::string();
}

std::int32_t OspiteQuadriMdi::ApriQuadro(const std::string& chiave, const std::string& classe, std::int16_t,
                                         Variante&) {
    if (!area_ || classe.empty()) return 0;
    const DescrittoreQuadro* quadro = dichiarazione_ ? dichiarazione_->TrovaQuadro(chiave) : nullptr;
    const DescrittoreQuadro* ospitante = quadro ? QuadroOspitante(*quadro) : nullptr;
    const bool sezione = ospitante && ospitante != quadro;
    OpzioniHost o;
    o.progid = classe;
    o.contenitore = contenitore_;
    o.noModifica = noModifica_;
    if (sezione) o.sezione = chiave;
    HostQuadro* h = HostQuadro::Apri(area_, dichiarazione_, sezione ? ospitante->Chiave() : chiave, o);
    if (!h) return 0;
    // The window opens in front of the chooser, as large as the area (HostQuadro::Apri).
    if (sezione && !h->MostraSezione(chiave))
        MostraMessaggio("La sezione \"" + NomeSezione(*quadro) + "\" non è compilabile per questo dichiarante: il " +
                            SceltaQuadri::NomeNeiMessaggi(*ospitante) + " si apre sulla sua prima sezione.",
                        Pulsanti::OK, Icona::Informazione, h->Titolo());
    ultimo_ = h;
    const auto hwnd = static_cast<std::int32_t>(h->hwnd());
    QPointer<SceltaQuadri> scelta = scelta_;
    QObject::connect(h, &HostQuadro::QuadroChiuso, h, [scelta, hwnd] {
        if (scelta) scelta->QuadroChiuso(hwnd);
    });
    return hwnd;
}

}  // namespace suite::ui
