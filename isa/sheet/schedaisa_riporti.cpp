// The precompiled data on a sheet and the carry-overs: from the previous period, from the tax
// simulation, and between model years.
#include <filesystem>

#include "base/release.h"
#include "com/registro.h"
#include "isa/engine/modisa.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/precompilato.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/testi.h"
#include "isa/window/modstudi.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

// Fills a sheet with data that comes from outside it: the precompiled store, the previous period,
// the tax simulation or an older model year. AdeguaScheda finds a source sheet and either copies
// its E data whole or applies the carry-over rules of the current layout, then calls
// sbRiportaDatiAnnoPrecedente for the accounting elements when the sheet came from the simulation.
// The two share the marker STUADEGUATA, where "1" records the accounting carry-over and "2" the
// one from the previous period, and "2" is never lowered here. Adegua is a separate path that
// moves values between model years without touching the marker.
std::string Libreria() { return std::string("KelRedIsa") + rilascio::SiglaAnnoDich + "Lib."; }

// Keeps the kind of the value: text stays text, an integer stays an integer, and whatever is left
// is passed as a number.
Variante DaValore(const Valore& v) {
    if (v.IsTesto()) return Variante(v.Testo());
    if (v.IsIntero()) return Variante(static_cast<long long>(v.Intero()));
    return Variante(v.Numero());
}

// The previous year's declarant sheets, when that library registered its class.
std::shared_ptr<cIsaDichiarante> DichiaranteAnnoPrecedente(const ChildApp* contesto) {
    const std::string lib = ModIsa::fnNomeLibreriaISA(contesto, static_cast<std::int16_t>(rilascio::AnnoImposta));
    if (lib.empty()) return nullptr;
    // The cast gives null both when no object was created and when it is of another type, so
    // callers need a single test.
    return std::dynamic_pointer_cast<cIsaDichiarante>(suite::ProvaCreaOggetto(lib + ".cIsaDichiarante"));
}

}  // namespace

// ---- precompiled data ---------------------------------------------------------------------------

void cSchedaISA::sbApplicaPrecompilato() {
    // Three outcomes follow: no store leaves the sheet untouched, a matching store sheet is
    // imported, and a store with nothing for this sheet empties the imported values.
    if (!m_RecordS || !m_RecordS->Esiste("E") || !m_RecordS->Esiste("G")) return;
    // Without the precompiled-data part installed there is no store to consult: the sheet keeps
    // what it holds (emptying its precompiled values then would lose data imported before).
    auto store = std::dynamic_pointer_cast<cPrecompilatoDichiarante>(
        suite::ProvaCreaOggetto(Libreria() + "cPrecompilatoDichiarante"));
    if (!store) return;
    {
        std::string cf = CodiceFiscale();
        store->CodiceFiscale(ModStudi::fnCodiceFiscaleCorrente(cf));
        // A failed read of the store is treated like a store without a match and goes on to the
        // emptying below.
        if (store->ReadIsamDatabase()) {
            const auto schede = store->Schede();
            std::shared_ptr<cPrecompilatoScheda> scelta;
            // The exact ISA code is searched through the whole list first, so it wins even when an
            // "AZ99U" sheet with the same income type comes earlier.
            for (const auto& p : schede)
                if (p && p->CodiceIsa() == CodiceIsa()) {
                    scelta = p;
                    break;
                }
            if (!scelta)
                for (const auto& p : schede)
                    if (p && p->CodiceIsa() == "AZ99U" && p->TipoReddito() == TipoReddito()) {
                        scelta = p;
                        break;
                    }
            if (scelta) {
                // Returning here is what keeps the freshly imported values from being emptied
                // below.
                scelta->Importa(*this);
                return;
            }
        }
    }
    Record& e = m_RecordS->Item("E");
    for (int i = 0; i < e.Fields().Count(); ++i) {
        ::Field& f = e.Fields().Item(i);
        const std::string& n = f.Name();
        // Names that begin with IDF are emptied unless they end in 02 or 03: one ending in 01 is
        // cleared, one ending in 02 keeps its value.
        if (n.rfind("IDF", 0) == 0 && !n.ends_with("02") && !n.ends_with("03")) f.SetValue("");
    }
    // Recalculation is requested only on the change from present to absent and only for a sheet
    // already calculated, so later reads do not ask for it again.
    if (TipoPrecompilato() != tpNonPresente) {
        TipoPrecompilato(tpNonPresente);
        if (SchedaCalcolata()) G().Field("NEEDCALCOLO").SetValue("1");
    }
}

// Looks only at IDF fields ending in 01; a sheet with values just in those ending in 02 or 03
// still counts as empty. The records must already be loaded.
bool cSchedaISA::PrecompilatoEmpty() const {
    Record& e = m_RecordS->Item("E");
    for (int i = 0; i < e.Fields().Count(); ++i) {
        ::Field& f = e.Fields().Item(i);
        if (f.Name().rfind("IDF", 0) == 0 && f.Name().ends_with("01") && !f.IsEmpty()) return false;
    }
    return true;
}

// ---- carry-overs ----------------------------------------------------------------------------------

CampoIsa* cSchedaISA::fnCercaCampoPannelli(const PannelliIsa* pannelli, std::string_view macro) {
    // Returns the first hit in panel order, a panel's own fields before its repeated panels, which
    // are searched only when there is more than one. The pointer belongs to the panels and is
    // valid only as long as they are.
    try {
        if (!pannelli || pannelli->Count() == 0) return nullptr;
        for (const auto& p : *pannelli) {
            if (CampoIsa* c = p->Campi.Trova(macro)) return c;
            if (p->NumPanels() > 1)
                for (const auto& r : p->PannelliMul)
                    if (CampoIsa* c = r->Campi.Trova(macro)) return c;
        }
    } catch (...) {
        // a failing search finds nothing
    }
    return nullptr;
}

// Keeps this sheet's first 50 characters, the key, and takes the source's text from character 51
// on. The copy goes by position and not by field name, so both sheets need the same E layout. A
// source of 50 characters or fewer leaves no data after the key.
void cSchedaISA::sbCopiaDatiE(cSchedaISA& origine) {
    Record& e = m_RecordS->Item("E");
    const std::string& da = origine.RecordS()->Item("E").buffer();
    e.setBuffer(e.buffer().substr(0, scheda::LunghezzaChiave) + (da.size() > scheda::LunghezzaChiave ? da.substr(scheda::LunghezzaChiave) : ""));
}

// Returns true when E data was copied or a rule was applied. A sheet that is not loaded or is
// already marked "2" is left alone.
bool cSchedaISA::AdeguaScheda(bool& IsDichiarativo, bool Silent) {
    if (!Caricata()) return false;
    const std::string provenienza = Provenienza();
    // Decided before any rule runs, because a rule may set the marker to "2" and this test would
    // then fail at the end.
    const bool seguito = G().Field("STUADEGUATA").Testo() < "1" && provenienza == "S";
    if (G().Field("STUADEGUATA").Testo() == "2") return false;
    const bool simulazione = ModStudi::fnInSimulazione();
    const int annoSorgente = simulazione ? anno() : anno() - 1;
    bool esito = false;

    if (simulazione) {
        auto d = std::make_shared<cIsaDichiarante>();
        d->isAdeguamento = true;
        d->ReadFrom = rfDichiarativoDaSimulazione;
        d->CodiceFiscale(CodiceFiscale());
        d->Procedura(Procedura());
        for (const auto& [k, s] : d->Schede()) {
            // All three must agree, as one tax code can have several sheets; the first match is
            // copied.
            if (s->CodiceIsa() == CodiceIsa() && s->codiceAttivita() == codiceAttivita() &&
                s->QuadroImpresa() == QuadroImpresa()) {
                sbCopiaDatiE(*s);
                esito = true;
                break;
            }
        }
    } else if (m_LST && !m_LST->RegoleRiporto().empty()) {
        std::error_code ec;
        const fs::path cartella = LayoutIsa::CartellaLayout(annoSorgente);
        // The source library is tried only when the layout folder of the previous year exists; a
        // failed folder check counts as absent and does not throw.
        auto d = fs::is_directory(cartella, ec) ? DichiaranteAnnoPrecedente(m_ChildApp.get()) : nullptr;
        std::shared_ptr<cSchedaISA> sorgente;
        if (d) {
            // The copy held by the simulation is preferred, but only for a call not made for the
            // declaration and a sheet that came from the simulation. Read passes true and so goes
            // directly to the previous period's copy.
            if (!IsDichiarativo && provenienza == "S") {
                d->ReadFrom = rfSimulazioneDiCopia;
                d->CodiceFiscale(CodiceFiscale());
                d->Procedura(Procedura());
                sorgente = d->GetSchedaPerQuadro(QuadroImpresa());
            }
            if (!sorgente) {
                // Drops what the first search may have loaded before the source is switched.
                d->ClearAll();
                d->ReadFrom = rfcopia;
                d->CodiceFiscale(CodiceFiscale());
                d->Procedura(Procedura());
                sorgente = d->GetSchedaPerQuadro(QuadroImpresa());
            }
        }
        // A source of the same year needs no rules, so its E data is copied whole; the marker is
        // not set on this path.
        if (sorgente && sorgente->anno() == anno()) {
            sbCopiaDatiE(*sorgente);
        } else if (sorgente) {
            // Declared outside the loop, so the choice made for one matching rule carries over to
            // the next.
            bool applica = false;
            for (const auto& regola : m_LST->RegoleRiporto()) {
                const long tipoSorgente = sorgente->TipoReddito();
                // The rule must name this sheet's income type and the source's ISA code. A source
                // whose income type is -1 is accepted as well, provided both sheets have the same
                // QuadroImpresa.
                const bool passa = regola.TipoReddito == m_LST->TipoReddito() && regola.CodiceIsa == sorgente->CodiceIsa() &&
                                   (tipoSorgente == regola.TipoReddito ||
                                    (sorgente->QuadroImpresa() == QuadroImpresa() && tipoSorgente == -1));
                if (!passa) continue;
                // Only a source with month 0 raises the flag.
                if (sorgente->Mese() == 0) applica = true;
                if (!Silent) {
                    const std::string testo =
                        std::string("E' possibile riportare sulla scheda ISA corrente i dati extracontabili già presenti "
                                    "nella scheda ISA relativa ") +
                        (d->ReadFrom == rfcopia ? "al precedente periodo d'imposta." : "alla simulazione imposte.") +
                        "\r\nSi desidera riportare tali dati?";
                    if (suite::MostraMessaggio(testo, suite::Pulsanti::SiNo, suite::Icona::Domanda,
                                               testi::TitoloAttenzioneUno) == suite::vbNo)
                        applica = false;
                }
                if (applica) {
                    for (const auto& voce : regola.Voci) {
                        const std::string testo = scheda::Pulito(voce.Testo);
                        // An entry reads "destination@source": "AAA@BBB" fills AAA of this sheet
                        // from BBB of the source. Entries without the separator are skipped.
                        const auto at = testo.find('@');
                        if (testo.empty() || at == std::string::npos) continue;
                        const std::string destinazione = testo.substr(0, at), origine = testo.substr(at + 1);
                        CampoIsa* dc = GetLSTField(destinazione);
                        if (!dc) continue;
                        CampoIsa* oc = fnCercaCampoPannelli(sorgente->LST() ? &sorgente->LST()->Pannelli() : nullptr, origine);
                        if (!oc) continue;
                        Record* r = sorgente->RecordS()->Trova(oc->Tiporecord);
                        if (!ModStudi::fnEsisteCampo(r, origine)) continue;
                        // The record type comes from each sheet's own layout, so a value can move
                        // to a different record from the one it was read from.
                        SetFieldValue(dc->Tiporecord, destinazione, DaValore(r->Field(origine).Value()));
                        // A name ending in CC or CO belongs to a municipality group: "XXXCC" is
                        // passed on as prefix "XXX" and suffix "CC", so the group is checked after
                        // the value is in place.
                        const std::string coda = destinazione.size() >= 2 ? destinazione.substr(destinazione.size() - 2) : "";
                        if ((coda == "CC" || coda == "CO") && m_RecordS->Trova(dc->Tiporecord))
                            ModStudi::fnValidaComune(destinazione.substr(0, destinazione.size() - 2),
                                                     m_RecordS->Item(dc->Tiporecord), coda, false);
                    }
                    esito = true;
                }
                // Set for a matching rule even when the user declined, so the next read does not
                // carry or ask again.
                G().Field("STUADEGUATA").SetValue("2");
            }
        }
    }
    if (seguito) sbRiportaDatiAnnoPrecedente();
    return esito;
}

// The inputs of the accounting-element prospects taken from the sheet of the tax simulation.
void cSchedaISA::sbRiportaDatiAnnoPrecedente() {
    if (ModStudi::fnInSimulazione() || Provenienza() != "S" || !m_LST || m_LST->RegoleRiporto().empty()) return;
    // These rules are found by a code made from the income type, not by an ISA code: type 2 looks
    // for "F02". The first such rule is used.
    const std::string codiceRegola = "F0" + std::to_string(m_LST->TipoReddito());
    const RegolaRiportoIsa* regola = nullptr;
    for (const auto& r : m_LST->RegoleRiporto())
        if (r.CodiceIsa == codiceRegola) {
            regola = &r;
            break;
        }
    if (!regola) return;
    auto d = DichiaranteAnnoPrecedente(m_ChildApp.get());
    if (!d) return;
    d->ReadFrom = rfSimulazioneDiCopia;
    d->CodiceFiscale(CodiceFiscale());
    d->Procedura(Procedura());
    auto sorgente = d->GetSchedaPerQuadro(QuadroImpresa());
    if (!sorgente) return;
    const bool g40u = m_LST->CodiceIsa().find("G40U") != std::string::npos;
    for (const auto& voce : regola->Voci) {
        const std::string testo = scheda::Pulito(voce.Testo);
        const auto at = testo.find('@');
        if (testo.empty() || at == std::string::npos) continue;
        std::string destinazione = testo.substr(0, at);
        const std::string origine = testo.substr(at + 1);
        // Renamed before the lookup, so that for these ISA codes the value follows the new name
        // through the rest of the loop.
        if (destinazione == "F0100203" && g40u) destinazione = "STDPROINPUTF021";
        CampoIsa* dc = GetLSTField(destinazione);
        // A destination absent from the panels is still filled when its name starts with
        // STDPROINPUT: the value then goes directly from the source's EC record to this sheet's.
        // Other unknown names are skipped.
        if (!dc) {
            Record* ec = sorgente->RecordS()->Trova("EC");
            if (destinazione.rfind("STDPROINPUT", 0) == 0 && ModStudi::fnEsisteCampo(ec, origine))
                SetFieldValue("EC", destinazione, DaValore(ec->Field(origine).Value()));
            continue;
        }
        CampoIsa* oc = fnCercaCampoPannelli(sorgente->LST() ? &sorgente->LST()->Pannelli() : nullptr, origine);
        if (!oc) continue;
        Record* r = sorgente->RecordS()->Trova(oc->Tiporecord);
        if (ModStudi::fnEsisteCampo(r, origine)) SetFieldValue(dc->Tiporecord, destinazione, DaValore(r->Field(origine).Value()));
    }
    // A sheet already carried from the previous period keeps its marker: lowering it would have
    // the next read carry the previous period again over the user's edits.
    if (G().Field("STUADEGUATA").Testo() != "2") G().Field("STUADEGUATA").SetValue("1");
}

// Returns true when a rule names the source's ISA code, even if no value was moved: a 2022 source
// for a 2024 sheet gives true and changes nothing. A source newer than this sheet gives false.
bool cSchedaISA::Adegua(cSchedaISA& SchedaFrom) {
    if (SchedaFrom.ANNOMODELLO() > ANNOMODELLO()) return false;
    bool esito = false;
    const bool unAnno = SchedaFrom.ANNOMODELLO() + 1 == ANNOMODELLO();
    if (!m_LST) return false;
    for (const auto& regola : m_LST->RegoleRiporto()) {
        if (regola.CodiceIsa != SchedaFrom.CodiceIsa()) continue;
        esito = true;
        // Only a source one model year older carries into this sheet; a longer chain of years
        // would work on sheets made for the years between and leave this one as it is.
        if (!unAnno) continue;
        for (const auto& v : regola.Voci) {
            // These entries name record and field on both sides instead of using the "@" text; one
            // without both record types is passed over.
            if (v.TipoRecordFrom.empty() || v.TipoRecordTo.empty()) continue;
            Record& da = SchedaFrom.RecordS()->Item(v.TipoRecordFrom);
            Record& a = m_RecordS->Item(v.TipoRecordTo);
            // Replaces whatever the destination holds, without checking whether it was already
            // filled in.
            a.Field(v.MacroTo).SetValue(da.Field(v.MacroFrom).Value());
        }
    }
    return esito;
}
