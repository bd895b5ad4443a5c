// The commit of a common batch that wrote more than one archive, whole or not at all:
//
//   1. the journal of the data root (giornale.h): every record written, before and after, synced;
//   2. a mark in each archive's shared page naming the journal (pagina.h);
//   3. each archive's commit, storing in the archive (its meta table) that it took the batch;
//   4. the marks go; after a failed commit the batch is undone where it was committed (the marks
//      say so first, then the journal), and the caller is told that nothing was stored.
//
// A process stopped anywhere in between leaves marks that the next reader or writer settles
// (sospesi.cpp).
#include <sys/mman.h>

#include <algorithm>

#include "isam/interno.h"

namespace isam::interno {

namespace {


// The journal file of this process in the folder, taken at its first batch there. A batch it left
// in doubt (a commit that failed and could not be undone) is settled before the next one.
gl::File* GiornaleDelProcesso(Stato& s, const fs::path& cartella, int& errore) {
    errore = 0;
    auto& g = s.giornali[cartella.string()];
    if (!g) g = gl::File::Prendi(cartella, errore);
    if (!g) {
        s.giornali.erase(cartella.string());
        if (!errore) errore = isam::ErroreIO;
        DiCartellaGiornali(s, cartella, errore);
        return nullptr;
    }
    if (g->LeggiIntestazione() && g->Stato() != gl::StatoLotto::Concluso) {
        if (!g->BloccaLotto(static_cast<int>(isam::kAttesaScrittore.count()))) {
            errore = isam::RecordBloccato;
            return nullptr;
        }
        errore = RisolviGiornale(s, *g);
        g->SbloccaLotto();
        if (errore) return nullptr;
        // A journal that could not be read was moved aside: the next batch takes another file.
        if (!g->AlSuoPosto()) {
            s.giornali.erase(cartella.string());
            return GiornaleDelProcesso(s, cartella, errore);
        }
    }
    return g.get();
}

// The folder that holds every archive of `membri`.
fs::path CartellaComune(const std::vector<Connessione*>& membri) {
    fs::path comune = fs::path(membri.front()->db).parent_path();
    for (Connessione* c : membri)
        while (!isam::pagina::Sotto(c->db, comune.string()) && comune.has_parent_path() && comune.parent_path() != comune)
            comune = comune.parent_path();
    return comune;
}

}  // namespace

// Commits a common batch that wrote more than one archive (`membri`, in the order they joined;
// `comuni` every archive joined), whole or not at all. Every joined archive's transaction is ended.
// 0, or the error of the commit (the batch is then undone where it was committed, or left for the
// next reader to undo when even that cannot be written now).
int ConfermaInsieme(Stato& s, const std::vector<Connessione*>& comuni, const std::vector<Connessione*>& membri) {
    auto annullaAperte = [&] {
        for (Connessione* c : comuni) AnnullaSeAperta(*c);
    };
    auto rinuncia = [&](int e) {
        annullaAperte();
        return e;
    };
    // The journal's root: the data root, which every process of the office looks through, when
    // every archive lies under it or under its previous year's root; otherwise (a process without a
    // data root) the folder that holds them all. The journal and the marks name the archives
    // relative to the root that holds them.
    RadiciProcesso radici = Radici();
    const auto sotto = [](const fs::path& r, const std::string& db) {
        return !r.empty() && isam::pagina::Sotto(db, r.string()) && db.size() > r.string().size();
    };
    if (radici.dati.empty() || !std::all_of(membri.begin(), membri.end(), [&](Connessione* c) {
            return sotto(radici.dati, c->db) || sotto(radici.precedente, c->db);
        })) {
        radici.dati = CartellaComune(membri);
        radici.precedente.clear();
    }
    int errore = 0;
    gl::File* g = GiornaleDelProcesso(s, gl::Cartella(radici.dati), errore);
    if (!g) return rinuncia(errore);
    std::vector<std::string> testi;
    testi.reserve(membri.size());
    const std::string giornale = ".lotti/" + fs::path(g->Percorso()).filename().string();
    for (Connessione* c : membri) {
        const bool propria = sotto(radici.dati, c->db);
        testi.push_back(isam::pagina::Testo(
            {propria ? '0' : '1', giornale, isam::pagina::Relativo(c->base, (propria ? radici.dati : radici.precedente).string())}));
        if (testi.back().size() > isam::pagina::kMassimoTesto) return rinuncia(isam::ErroreIO);
    }
    // Every archive needs its shared page for the mark (one that could not be made before is tried
    // again: the disk may have room now).
    for (Connessione* c : membri) {
        c->presenzaMancata = false;
        if (!Presenza(*c) || c->presenzaSolaLettura) return rinuncia(c->presenzaPiena ? isam::DiscoPieno : isam::ErroreIO);
    }
    if (!g->BloccaLotto(static_cast<int>(isam::kAttesaScrittore.count()))) return rinuncia(isam::RecordBloccato);

    // 1. the journal: every record written, before and after, synced before any commit
    gl::Lotto l;
    l.generazione = g->Generazione();
    l.numero = g->Numero() + 1;
    l.stato = gl::StatoLotto::InCorso;
    for (Connessione* c : membri) {
        gl::Membro m;
        m.db = c->db;
        m.voci.reserve(c->toccati.size());
        // The image after, when kept, is the one the batch's last write of the record left: the
        // batch's transaction holds the archive's write lock, so nothing else changed it since.
        while (!c->toccati.empty()) {
            auto n = c->toccati.extract(c->toccati.begin());
            Toccato& t = n.mapped();
            if (!t.dopoNoto) {
                t.dopo = LeggiDati(*c, n.key(), errore);
                if (errore) {
                    g->SbloccaLotto();
                    return rinuncia(errore);
                }
            }
            m.voci.push_back(gl::Voce{std::move(n.key()), std::move(t.prima), std::move(t.dopo)});
        }
        l.membri.push_back(std::move(m));
    }
    if (int e = g->ScriviLotto(l, radici.precedente)) {
        g->SbloccaLotto();
        return rinuncia(e);
    }
    // 2. the marks, then 3. the commits, each with the archive's own mark of the batch
    for (size_t i = 0; i < membri.size(); ++i) Segna(*membri[i], l.generazione, l.numero, testi[i]);
    int fallito = 0;
    for (Connessione* c : membri) {
        fallito = ScriviSegnoArchivio(*c, l.generazione, l.numero);
        if (!fallito) {
            const int rc = EseguiAltra(*c, AConferma);
            if (rc != SQLITE_OK) fallito = CodiceSqlite(rc, c->conn);
        }
        if (fallito) break;
    }
    annullaAperte();  // the archives that wrote nothing, and after a failure those not committed
    if (!fallito) {
        g->ScriviStato(gl::StatoLotto::Concluso, false);
        for (Connessione* c : membri) TogliSegno(*c, l.generazione, l.numero);
        g->SbloccaLotto();
        return 0;
    }
    // 4. a failed commit: the batch is undone where it was committed, as its caller is told. The
    // marks say so first (their pages need no room on the disk), then the journal, so that whoever
    // settles it after this process undoes it too, even when the disk refused the journal's word.
    for (Connessione* c : membri) {
        isam::pagina::Annulla(Pagina(*c), l.generazione, l.numero);
        ::msync(c->presenza, kPaginaPresenza, MS_SYNC);
    }
    g->ScriviStato(gl::StatoLotto::Annullato, true);
    l.stato = gl::StatoLotto::Annullato;
    if (RisolviLotto(s, l, gl::Radici{radici.dati.string(), radici.precedente.string()}) == 0)
        g->ScriviStato(gl::StatoLotto::Concluso, false);
    g->SbloccaLotto();
    return fallito;
}

}  // namespace isam::interno
