// Commands that step out of the open return and back in: the cadastre import of the land and
// buildings, the variation of the declarant's data in the shared register, and the switch to
// the spouse linked in the return.
//
// The declarant's record lock is released while the register module runs and taken again
// afterwards; a lock that cannot be taken again (or, for the spouse, a current lock that cannot
// be released) closes the declarant: a return is never left open without its lock.
#include <QString>

#include <cstring>

#include "azienda.h"
#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "procedure.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/popup.h"
#include "ui/scelta.h"
#include "ui/selettore.h"

namespace {

using Frame = frmMdiDravonWindows;

void ChiudiDichiarante(Frame& f) {
    Variante nessuno = Variante::Mancante();
    f.RunModule(fnNomeProcedura(f.m_ClMdi ? f.m_ClMdi->Procedura : 0), "ChiudiDichiarante", 0, nessuno);
}

bool ProceduraAttiva(::Dichiarazione* d, const char* chiave) {
    ::ProceduraDichiarazione* p = d ? d->Procedure(chiave) : nullptr;
    return p && p->Attiva();
}

// The quadri whose state the cadastre import may have changed.
std::vector<std::string> QuadriCatasto(std::int32_t procedura, std::int32_t soggetto, ::Dichiarazione* d) {
    std::vector<std::string> q;
    auto aggiungi = [&q](std::initializer_list<const char*> l) { q.insert(q.end(), l.begin(), l.end()); };
    switch (procedura) {
        case 4: case 8: aggiungi({"740_RA1", "740_RA2", "740_RB1", "740_RB2"}); break;
        case 5: aggiungi({"750_RA1", "750_RA2", "750_RB1", "750_RB2"}); break;
        case 6:
            if (ProceduraAttiva(d, "760USC")) aggiungi({"760_TER1", "760_TER2", "760_FAB1", "760_FAB2"});
            if (ProceduraAttiva(d, "760ENC")) aggiungi({"760B_RA1", "760B_RA2", "760B_RB1", "760B_RB2"});
            break;
        case 9:
            if (soggetto >= 2) {
                if (ProceduraAttiva(d, "730_CON")) aggiungi({"730C_A1", "730C_A2", "730C_B1", "730C_B2"});
            } else {
                aggiungi({"730D_A1", "730D_A2", "730D_B1", "730D_B2"});
            }
            break;
        default: break;
    }
    return q;
}

std::string TestoRecord(const std::shared_ptr<Record>& r) { return r ? r->buffer() : std::string(); }

}  // namespace

void frmMdiDravonWindows::sbImportaCatasto(std::int32_t nSoggetto) {
    ::Dichiarazione* d = Dichiarazione;
    const std::int32_t proc = m_ClMdi ? m_ClMdi->Procedura : 0;
    // 1. Whose data: in the joint 730 return the user chooses.
    if (proc == 9 && nSoggetto == 0 && ProceduraAttiva(d, "730_CON")) {
        auto menu = std::make_unique<suite::ui::PopUpMenu>();
        menu->PopUpClick.Collega(
            [this](int i, const std::string& c, const std::string& t) { m_MenuSQ_PopUpClick(i, c, t); });
        menu->Add("Dichiarante", "CATASTO|1", 1, 0, true, 0, 0);
        menu->Add("Coniuge", "CATASTO|2", 1, 0, true, 0, 0);
        m_MenuSQ = std::move(menu);
        m_MenuSQ->Show(this, -1, -1);
        return;
    }
    if (!d) return;
    // 2. The import.
    if (auto modulo = std::dynamic_pointer_cast<IMainGest>(suite::ProvaCreaOggetto("KelRedWebVisLib.cRedImpCatasto"))) {
        const bool inElaborazione = d->InElaborazione();
        d->InElaborazione(false);
        switch (proc) {
            case 4: case 8: d->QuadroAttivo("740_FD"); break;
            case 5: d->QuadroAttivo("750_FD"); break;
            case 6: d->QuadroAttivo("760_FD"); break;
            default: break;
        }
        if (nSoggetto == 2) d->InElaborazione(true);
        try {
            modulo->Contenitore(m_ClMdi);
            if (sq) sq->Nascondi();
            std::int16_t modo = 1;
            Variante nessuno = Variante::Mancante();
            modulo->Show(modo, nessuno);
        } catch (const std::exception&) {
            // the module's own failure: the return gets its flag back all the same
        }
        d->InElaborazione(inElaborazione);
        if (sq) sq->Mostra();
    }
    // 3. The states of the land and buildings quadri.
    d->QuadroAttivo("");
    for (const std::string& q : QuadriCatasto(proc, nSoggetto, d)) {
        try {
            d->AggiornaStatoQuadro(q, true, true);
        } catch (const std::exception&) {
            // a quadro the return does not have
        }
    }
}

void frmMdiDravonWindows::sbVariazioneUnica() {
    ::Dichiarazione* d = Dichiarazione;
    // 1. A missing module is the dispatcher's error; nothing has changed yet.
    auto modulo = suite::CreaOggettoCome<IMainGest>("KelUniimaziLib.cUniuni01");
    if (!d) return;
    long codice = d->Dichiarante().CodiceAzienda();
    const std::string cf = d->Dichiarante().CodiceFiscale();
    // 3. The register record handed over: the declarant's, or the spouse's in the spouse's group
    // of the joint 730 return. When the register cannot be read the module gets the return's own
    // record, never a buffer that holds the key alone.
    std::string record = TestoRecord(d->RecordUnica());
    if (sq && sq->KeyProceduraCorrente() == "730_CON") {
        ::ProceduraDichiarazione* dich = d->Procedure("730_DICH");
        auto r = dich ? dich->RecordProcedura() : nullptr;
        if (r && r->Field("D3DICONG").Value().Testo() == "X") {
            FileIsam file;
            if (file.Open("/usr/base/unica", 1, 1) && file.SetKey(1)) {
                Record chiave;
                chiave.Attach(file);
                std::string k(static_cast<std::size_t>(std::max(file.LunghezzaRecord(), 19)), ' ');
                k[0] = 'A';
                const std::string cfConiuge = r->Field("D3COFICO").RawValue().substr(0, 16);
                std::memcpy(k.data() + 3, cfConiuge.data(), cfConiuge.size());
                chiave.setBuffer(k);
                if (chiave.Reposition(false) == 0) record = chiave.buffer();
                file.Close();
            }
        }
    }
    modulo->Buffer(record);
    modulo->Flags(48);
    modulo->Contenitore(m_ClMdi);
    d->Chiudi();
    // 6. The lock is released while the module runs.
    bool bloccato = true;
    auto mostra = [&] {
        std::int16_t modo = 1;
        Variante p = Variante::Testi({"VAR", fnNomeProcedura(m_ClMdi ? m_ClMdi->Procedura : 0), "COD_FIS"});
        modulo->Show(modo, p);
    };
    if (bSelezioneInterna) {
        if (m_frmAzienda && m_frmAzienda->bEndLock()) {
            mostra();
            bloccato = m_frmAzienda->fnControllaLock(m_frmAzienda->NewDichiarante) == 0;
        }
    } else if (m_oSelettore && m_oSelettore->SbloccaDichiarante()) {
        mostra();
        bloccato = m_oSelettore->BloccaDichiarante(m_oSelettore->NuovoDichiarante()) == 0;
    }
    modulo.reset();
    bSaltaAggiornamentoFlag = true;
    if (!bloccato) {
        // Another workstation took the declarant meanwhile: it is not reopened here.
        ChiudiDichiarante(*this);
        return;
    }
    if (!d->ApriDichiarante(cf, codice)) {
        ChiudiDichiarante(*this);
        return;
    }
    sbAggiornaSceltaQuadri();
    sbAggiornaCaption();
}

void frmMdiDravonWindows::sbApriConiuge() {
    ::Dichiarazione* d = Dichiarazione;
    bool fallito = false;
    FileIsam file;
    try {
        auto generale = d ? d->RecordGenerale() : nullptr;
        const long numero = generale ? static_cast<long>(generale->Field("D4CODNUMCON").Value().Intero()) : 0;
        if (numero > 0 && file.Open("/usr/diz4/anag4", 1, 1) && file.SetKey(3)) {
            Record r;
            r.Attach(file);
            std::string k(static_cast<std::size_t>(std::max(file.LunghezzaRecord(), 19)), ' ');
            k[0] = 'A';
            const std::string grezzo = generale->Field("D4CODNUMCON").RawValue().substr(0, 2);
            std::memcpy(k.data() + 17, grezzo.data(), grezzo.size());
            r.setBuffer(k);
            if (r.Reposition(false) != 0) {
                suite::MostraMessaggio("Il coniuge collegato alla dichiarazione non esiste nella lista dichiaranti Unico PF.",
                                       suite::Pulsanti::OK, suite::Icona::Critico, sTitoloApplicazione);
            } else {
                std::string cfConiuge = r.buffer().substr(1, 16);
                while (!cfConiuge.empty() && cfConiuge.back() == ' ') cfConiuge.pop_back();
                file.Close();
                d->Chiudi();
                sbImpostaLivelloSimulazione(0);
                // The spouse's lock; without releasing the current one the spouse is not opened.
                bool rilasciato = false;
                if (bSelezioneInterna) {
                    if (m_frmAzienda && m_frmAzienda->bEndLock()) {
                        rilasciato = true;
                        m_frmAzienda->NewDichiarante.CodiceAzienda(numero);
                        m_frmAzienda->NewDichiarante.CodiceFiscale(cfConiuge);
                        if (m_frmAzienda->fnControllaLock(m_frmAzienda->NewDichiarante) != 0) fallito = true;
                    }
                } else if (m_oSelettore && m_oSelettore->SbloccaDichiarante()) {
                    rilasciato = true;
                    ::Dichiarante nuovo = m_oSelettore->NuovoDichiarante();
                    nuovo.CodiceAzienda(numero);
                    nuovo.CodiceFiscale(cfConiuge);
                    if (m_oSelettore->BloccaDichiarante(nuovo) != 0) fallito = true;
                }
                if (!rilasciato) fallito = true;
                if (!fallito) {
                    bSaltaAggiornamentoFlag = true;
                    long codice = numero;
                    if (d->ApriDichiarante(cfConiuge, codice)) {
                        if (sq) sq->RicaricaDichiarante();
                        sbAggiornaCaption();
                    }
                }
            }
        }
    } catch (const std::exception&) {
        fallito = true;
    }
    file.Close();
    if (!fallito && d && d->Dichiarante().CodiceAzienda() != 0) return;
    if (sq) sq->Nascondi();
    ChiudiDichiarante(*this);
}
