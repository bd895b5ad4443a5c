// Parent element numbers and extension records: the next free element of a key, the element of
// the parent group that a dependent group instance belongs to, the walk to the declarant's next
// element, and the part of a joined record kept in the archive of an extension group.
#include <algorithm>

#include "import/errori.h"
#include "import/importazione.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/routine_importazione.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "isam/isam.h"

namespace importazione {

namespace {

// A record of the suite's archives holds 2048 characters; a joined record continues after them.
constexpr long LunghezzaBlocco = 2048;

long NumeroDi(const std::string& nome) { return ValIntero(Mid(nome, 3)); }

// The map number of a group's quadro (the map that defines it).
int MappaDelQuadro(const cGruppo& g) {
    auto q = ModContr::Stato().colQuadri->ItemDi<cQuadro>(g.QuadroAppartenenza());
    if (!q) throw Errore(ErrOggetto, "Quadro " + g.QuadroAppartenenza() + " assente nella mappa");
    return q->NumeroLst;
}

// The deceased subject's tax code of the current group, as the archives hold it (16 characters);
// Errore 9 when the list has none for it.
std::string EstintoDelGruppo() {
    auto& codici = Importazione().CodiciEstinto;
    const long n = Telematico().NumeroGruppo();
    if (n < 0 || n >= static_cast<long>(codici.size()))
        throw Errore(ErrIndice, "Nessun codice fiscale per il gruppo " + std::to_string(n));
    return Larghezza(codici[static_cast<size_t>(n)], LarghezzaCodiceFiscale);
}

bool StessoEstinto(const DescrittoreArchivio& d) {
    return d.PosCodiceEstinto == -1 ||
           Tratto(d.Record->buffer(), d.PosCodiceEstinto, LarghezzaCodiceFiscale) == EstintoDelGruppo();
}

long ElementoDi(const DescrittoreArchivio& d, long pos) {
    return ValIntero(LeggiNumeroChiave(d.Record->buffer(), pos, d.LenNumeroElemento));
}

// The first extension group of `g` after the group numbered `da`, or nullptr.
std::shared_ptr<cGruppo> Estensione(const cGruppo& g, long da) {
    auto& gruppi = *ModContr::Stato().colGruppi;
    for (long k = da + 1;; ++k) {
        auto e = gruppi.ItemDi<cGruppo>(g.QuadroAppartenenza() + std::to_string(k));
        if (!e) return nullptr;
        if (e->GruppoRif == g.NomeGruppo) return e;
    }
}

}  // namespace

long ProssimoNumeroElemento(const std::string& dove, DescrittoreArchivio& archivio) {
    auto& d = archivio;
    if (!d.Record) return 1;
    // 1. The walk follows the primary key.
    const int indice = d.Record->Key();
    d.Record->SetKey(0);
    long n = 1;
    std::string nessuno;
    const bool posizione = Trim(dove).find_first_not_of("0123456789") == std::string::npos && !Trim(dove).empty();
    // 2. - 3. The next element number after the stored elements of the key.
    for (int st = d.Record->Requery(); st == 0; st = d.Record->MoveNext()) {
        if (ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, nessuno) != 0) break;
        n = (posizione ? ElementoDi(d, ValIntero(dove)) : CampoRecord(*d.Record, dove).Intero()) + 1;
    }
    d.Record->SetKey(indice);
    return n;
}

long TrovaNumeroElementoPadre(const cGruppo& padre, const std::string& gruppoRif, const std::string& codiceFiscale) {
    DescrittoreArchivio d;
    try {
        // 1. The parent instances of the declarant up to this group's reference.
        DichiarazioneTelematica& dich = DichiarazioneCorrente();
        const std::string dichiarante = Trim(dich.CodiceFiscale());
        const long rif = ValIntero(gruppoRif);
        auto& log = *ModContr::Stato().colGruppiLog;
        long i = 0;
        for (long k = 1;; ++k) {
            auto g = log.ItemDi<cGruppo>(padre.QuadroAppartenenza() + std::to_string(k));
            if (!g) break;
            if (g->RigaLst != dichiarante) continue;
            const long suo = ValIntero(g->GruppoRif);
            const bool delPadre = g->GruppoLst == padre.NomeGruppo;
            if (rif < suo) break;
            if (delPadre) ++i;
            if (rif == suo && delPadre) break;
        }
        // 2. - 3. The first stored element counts as number 1 without being read.
        long risultato = 1;
        if (!ModContr::GetArchivio(MappaDelQuadro(padre), padre.RigaLst, d) || !ModContr::ApriArchivio(1, d, true))
            return 1;
        std::string regime = dich.Regime();
        if (ModContr::LeggiPrimoElemento(codiceFiscale, d, regime) &&
            ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime) == 0 && StessoEstinto(d)) {
            for (long j = 2; j <= i && LeggiSuccessivoElemento(codiceFiscale, d); ++j)
                risultato = ElementoDi(d, d.PosNumeroElemento);
        }
        d.FileArchivio->Close();
        return risultato;
    } catch (const Errore& e) {
        if (d.FileArchivio) d.FileArchivio->Close();
        fnSegnalaErrore(e, StileCritico, "FrmProgress::TrovaNumeroElementoPadre");
        return 0;
    }
}

bool LeggiSuccessivoElemento(const std::string& /*codiceFiscale*/, DescrittoreArchivio& archivio) {
    try {
        if (!archivio.Record) throw Errore(ErrOggetto, "Record dell'archivio non impostato");
        if (archivio.Record->MoveNext() != 0) return false;
        std::string regime = DichiarazioneCorrente().Regime();
        if (ModContr::ControllaChiave(archivio.Record->buffer(), archivio, "", 0, regime) != 0) return false;
        return StessoEstinto(archivio);
    } catch (const Errore& e) {
        fnSegnalaErrore(e, StileCritico, "FrmProgress::LeggiSuccessivoElemento");
        return false;
    }
}

void CaricaExtender(const cGruppo& gruppo, int numero) {
    auto& corrente = ModContr::Stato().ArchivioCorrente;
    auto estensione = Estensione(gruppo, numero);
    if (!estensione || !corrente.Record) return;
    // 2. The extension's part follows the main record, from character max(2048, RigaIniziale) + 1.
    DescrittoreArchivio e;
    if (!ModContr::GetArchivio(MappaDelQuadro(*estensione), estensione->RigaLst, e)) return;
    const std::string b = corrente.Record->buffer();
    std::string unito = Larghezza(b, LunghezzaBlocco);
    if (e.RigaIniziale() > LunghezzaBlocco) unito += std::string(static_cast<size_t>(e.RigaIniziale() - LunghezzaBlocco), ' ');
    unito += ModContr::LeggiExtender(b, *estensione);
    corrente.Record->setBuffer(unito);
}

void ScriviExtender(const std::string& buffer, const cGruppo& gruppo) {
    const auto& principale = ModContr::Stato().ArchivioCorrente;
    auto estensione = Estensione(gruppo, NumeroDi(gruppo.NomeGruppo));
    if (!estensione) return;
    DescrittoreArchivio e;
    if (!ModContr::GetArchivio(MappaDelQuadro(*estensione), estensione->RigaLst, e) || !ModContr::ApriArchivio(1, e, true))
        return;
    const long inizio = std::max<long>(LunghezzaBlocco, e.RigaIniziale());
    e.Record->setBuffer(Mid(buffer, inizio + 1));
    InizializzaChiave(e);
    // An extension keyed by element number belongs to the element whose part it holds: without a
    // fixed number in the map it takes the main record's number, as LeggiExtender reads it back.
    if (e.PosNumeroElemento != -1 && e.ValNumeroElemento == -1 && principale.PosNumeroElemento != -1 &&
        principale.Record) {
        std::string numero = LeggiNumeroChiave(principale.Record->buffer(), principale.PosNumeroElemento,
                                               principale.LenNumeroElemento);
        std::string b = e.Record->buffer();
        if (LeggiScriviNumeroElemento(1, e.LenNumeroElemento, e.PosNumeroElemento, numero, b)) e.Record->setBuffer(b);
    }
    if (e.Record->Save(ScritturaAggiornata) != 0) {
        const int err = e.Record->Iserrno();
        e.FileArchivio->Close();
        throw Errore(err, "Impossibile scrivere nell'archivio " + PrimoArchivio(e) + ": " + isam::DescrizioneErrore(err));
    }
    e.FileArchivio->Close();
}

}  // namespace importazione
