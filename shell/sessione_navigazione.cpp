// Stepping from the open declarant to the next, previous, first or last one of the procedure's
// anagraphic archive: the record lock moves with the step, the return closes and reopens. The
// toolbar's first, previous, next and last do it while the chooser is in front.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "azienda.h"
#include "clmdi.h"
#include "frame.h"
#include "menu/cltoolbar.h"
#include "procedure.h"
#include "records/records.h"
#include "records/stati.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ui/scelta.h"
#include "ui/selettore.h"

namespace {

// The order of each procedure: the index, the archive and the descriptor that names the index.
struct OrdineAnagrafico {
    std::int32_t procedura;
    const char* indice;
    const char* archivio;
    const char* descrittore;
    bool daProcedura730;  // the starting record is that of the return's procedure "730_DICH"
};
const OrdineAnagrafico kOrdini[] = {
    {.procedura = 4, .indice = "rd4001v2", .archivio = "\\usr\\diz4\\anag4", .descrittore = "rd4anag4", .daProcedura730 = false},
    {.procedura = 8, .indice = "rd4001v2", .archivio = "\\usr\\diz4\\anag4", .descrittore = "rd4anag4", .daProcedura730 = false},
    {.procedura = 5, .indice = "rd5001v2", .archivio = "\\usr\\red5\\anag5", .descrittore = "rd5dic02", .daProcedura730 = false},
    {.procedura = 6, .indice = "rd6002v2", .archivio = "\\usr\\red6\\anag6", .descrittore = "rd6anag6", .daProcedura730 = false},
    {.procedura = 9, .indice = "rd3002v2", .archivio = "\\usr\\red3\\anag3", .descrittore = "rd3anag3", .daProcedura730 = true},
};

// The tax code of an anagraphic record: the 16 characters from position 2, trailing blanks
// dropped (a company's code of 11 digits is blank-padded).
std::string CodiceFiscaleDi(const std::string& r) {
    std::string cf = r.size() > 1 ? r.substr(1, 16) : std::string();
    while (!cf.empty() && cf.back() == ' ') cf.pop_back();
    return cf;
}

}  // namespace

namespace {
// The window in front of the client area: the active one, or while the frame itself is not the
// active window (a dialog over it), the one that will be active again.
QMdiSubWindow* Davanti(QMdiArea* area) {
    if (!area) return nullptr;
    return area->activeSubWindow() ? area->activeSubWindow() : area->currentSubWindow();
}
}  // namespace

bool frmMdiDravonWindows::fnNavigazioneDaBarra() const {
    QMdiSubWindow* davanti = Davanti(MdiClient1);
    return sq && sq->isVisible() && davanti && davanti->widget() == sq && m_ClMdi &&
           !m_ClMdi->DichiaranteCorrente().CodiceFiscale().empty();
}

void frmMdiDravonWindows::sbAggiornaPulsantiNavigazione() {
    if (!m_ClToolbar || !MdiClient1) return;
    // A module window in front governs the buttons itself.
    QMdiSubWindow* davanti = Davanti(MdiClient1);
    if (davanti && davanti->isVisible() && !(sq && davanti->widget() == sq)) return;
    const bool naviga = fnNavigazioneDaBarra();
    m_ClToolbar->TBFirst(naviga);
    m_ClToolbar->TBPrevious(naviga);
    m_ClToolbar->TBNext(naviga);
    m_ClToolbar->TBLast(naviga);
}

std::string frmMdiDravonWindows::fnFinestreDelDichiarante() const {
    std::string elenco;
    // The quadro opened from the chooser, in its window.
    if (sq && !sq->QuadroAperto().empty() && Dichiarazione)
        if (const DescrittoreQuadro* q = Dichiarazione->TrovaQuadro(sq->QuadroAperto()))
            elenco += q->DescrizioneBreve() + " - " + q->Descrizione() + "\r\n";
    try {
        if (m_Modules)
            for (const auto& m : m_Modules->Elenco())
                if (m && m->icGest && m->icGest->RequireSelection() && m->HwndModulo() > 0)
                    elenco += m->TitoloModulo() + "\r\n";
    } catch (const std::exception&) {
        // a list that cannot be walked names no module
    }
    return elenco;
}

void frmMdiDravonWindows::sbNavigaDichiarante(const std::string& sComando) {
    // Stepping away under an open window would leave it working on the closed return.
    if (m_ClMdi && !m_ClMdi->DichiaranteCorrente().CodiceFiscale().empty()) {
        const std::string aperte = fnFinestreDelDichiarante();
        if (!aperte.empty()) {
            suite::MostraMessaggio("Risultano attive le seguenti finestre relative al dichiarante corrente: \r\n\r\n" +
                                       aperte + "\r\nE' necessario chiuderle prima di eseguire l'operazione richiesta.",
                                   suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
            return;
        }
    }
    setEnabled(false);
    int nErrore = 0;
    // Why the next declarant could not be locked: the old one stays open, and the user is told.
    std::string rifiuto;
    ::Dichiarazione* dich = m_ClMdi ? m_ClMdi->Dichiarazione() : nullptr;
    const std::int32_t procedura = m_ClMdi ? m_ClMdi->Procedura : 0;
    FileIsam file;
    try {
        // 2. The declarant the lock holder holds now.
        ::Dichiarante vecchio;
        if (bSelezioneInterna && m_frmAzienda)
            vecchio = m_frmAzienda->NewDichiarante;
        else if (!bSelezioneInterna && m_oSelettore)
            vecchio = m_oSelettore->NuovoDichiarante();
        const OrdineAnagrafico* o = nullptr;
        for (const auto& x : kOrdini)
            if (x.procedura == procedura) o = &x;
        std::shared_ptr<::Record> partenza;
        if (o && dich) {
            if (o->daProcedura730) {
                if (auto* p = dich->Procedure("730_DICH")) partenza = p->RecordProcedura();
            } else {
                partenza = dich->RecordGenerale();
            }
        }
        if (partenza) {
            Pds set;
            std::shared_ptr<::Record> rec;
            if (file.Open(o->archivio, 1, 1, 3) && set.Load(o->descrittore)) {
                rec = set.Record(0);
                rec->Attach(file);
                rec->setBuffer(partenza->buffer());
                rec->SetKey(o->indice);
                rec->Reposition(false);
                if (sComando == "MoveNext") rec->MoveNext();
                else if (sComando == "MovePrev") rec->MovePrevious();
                else if (sComando == "MoveFirst") rec->MoveFirst();
                else if (sComando == "MoveLast") rec->MoveLast();
            }
            // 5. Past the first or the last declarant nothing changes.
            if (rec && rec->State() == records::StatoFatto) {
                const std::string trovato = rec->buffer();
                const std::string nuovoCf = CodiceFiscaleDi(trovato);
                const long nuovoCodice = fnCodiceAziendaDaBuffer(trovato, procedura);
                // 6. The lock moves: the old one is released first; a new declarant locked
                // elsewhere leaves the old one open and locked again.
                bool bloccato = false;
                if (bSelezioneInterna && m_frmAzienda) {
                    if (m_frmAzienda->bEndLock()) {
                        m_frmAzienda->NewDichiarante.CodiceAzienda(nuovoCodice);
                        m_frmAzienda->NewDichiarante.CodiceFiscale(nuovoCf);
                        bloccato = m_frmAzienda->fnControllaLock(m_frmAzienda->NewDichiarante) == 0;
                        if (!bloccato) {
                            rifiuto = m_frmAzienda->BloccoCorrente().MotivoRifiuto();
                            m_frmAzienda->NewDichiarante.CodiceAzienda(vecchio.CodiceAzienda());
                            m_frmAzienda->NewDichiarante.CodiceFiscale(vecchio.CodiceFiscale());
                            if (m_frmAzienda->bEndLock() && m_frmAzienda->fnControllaLock(m_frmAzienda->NewDichiarante) != 0)
                                nErrore = 1;
                        }
                    }
                } else if (m_oSelettore) {
                    if (m_oSelettore->SbloccaDichiarante()) {
                        ::Dichiarante nuovo = vecchio;
                        nuovo.CodiceAzienda(nuovoCodice);
                        nuovo.CodiceFiscale(nuovoCf);
                        bloccato = m_oSelettore->BloccaDichiarante(nuovo) == 0;
                        if (!bloccato) rifiuto = m_oSelettore->BloccoCorrente().MotivoRifiuto();
                        if (!bloccato && m_oSelettore->SbloccaDichiarante() && m_oSelettore->BloccaDichiarante(vecchio) != 0)
                            nErrore = 1;
                    }
                }
                if (bloccato) {
                    dich->Chiudi();
                    sbImpostaLivelloSimulazione(0);
                    bSaltaAggiornamentoFlag = true;
                    long codice = nuovoCodice;
                    if (dich->ApriDichiarante(nuovoCf, codice)) {
                        sbRicaricaScelta();
                        sbAggiornaCaption();
                        if (!bSelezioneInterna && m_oSelettore) m_oSelettore->ImpostaCodiceAzienda(codice);
                    } else {
                        dich->Dichiarante().CodiceAzienda(0);
                    }
                }
            }
        }
    } catch (...) {
        nErrore = nErrore > 0 ? nErrore : 1;
    }
    file.Close();
    const bool nessuno = !dich || dich->Dichiarante().CodiceAzienda() == 0;
    if (!rifiuto.empty() && nErrore == 0 && !nessuno)
        suite::MostraMessaggio(rifiuto, suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione");
    if (nErrore > 0 || nessuno) {
        if (nessuno)
            suite::MostraMessaggio("Errore nell'apertura del dichiarante.", suite::Pulsanti::OK, suite::Icona::Critico,
                                   "Attenzione");
        // The closing below releases only a lock whose declarant still has its code: the lock
        // taken for the declarant that did not open goes here, so that no other workstation
        // finds it held.
        if (nessuno) {
            if (bSelezioneInterna && m_frmAzienda)
                m_frmAzienda->bEndLock();
            else if (!bSelezioneInterna && m_oSelettore)
                m_oSelettore->SbloccaDichiarante();
        }
        if (sq) sq->Nascondi();
        setEnabled(true);
        Variante nessunParametro = Variante::Mancante();
        RunModule(fnNomeProcedura(procedura), "ChiudiDichiarante", 0, nessunParametro);
    }
    setEnabled(true);
    sbAggiornaPulsantiNavigazione();
}
