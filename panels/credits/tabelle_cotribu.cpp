/*
 * Builds the demo list of F24 tax codes by running the four credit catalogue builders, and writes
 * a list of entries into the COTRIBU table under a data root. The builders work on globals, so the
 * list code saves three of them, lets each builder fill a new catalogue, collects the codes and
 * puts the globals back. The list is computed on the first call and shared from then on. The
 * writer takes its entries from the caller and stops at the first failed save.
 */
#include "panels/credits/tabelle_cotribu.h"

#include <set>

#include "base/resolver.h"
#include "base/cp1252.h"
#include "base/radice_temporanea.h"
#include "base/release.h"
#include "panels/credits/catalogo.h"
#include "records/records.h"

const std::vector<VoceCotribu>& VociCotribuDemo() {
    static const std::vector<VoceCotribu> v = [] {
        // Every single F24 tax code of the four catalogues, then those of the slot lists.
        std::set<int> codici = {6935, 6936, 6937, 6916, 6920, 6869};
        // These copies keep the caller's catalogue and F24 uses alive while the globals point
        // elsewhere.
        auto catalogo = oCatalogoCrediti;
        auto f24 = oUtilizziF24;
        const int anno = nAnnoRiferimentoRU;
        // With no F24 provider set, the builders cannot add rows to the caller's one.
        oUtilizziF24.reset();
        nAnnoRiferimentoRU = rilascio::AnnoImposta;
        for (auto costruttore : {sbCatalogoCrediti740, sbCatalogoCrediti750, sbCatalogoCrediti760,
                                 sbCatalogoCrediti760B}) {
            oCatalogoCrediti = std::make_shared<cCodiciCredito>();
            costruttore(nullptr, nullptr);
            // Values below 1000 are not tax codes: "03" carries 12 in the 750 catalogue. The codes
            // of such credits come from the slot loops below.
            for (const auto& r : *oCatalogoCrediti)
                if (r->nCodiceTributo >= 1000) codici.insert(r->nCodiceTributo);
        }
        oCatalogoCrediti = catalogo;
        oUtilizziF24 = f24;
        nAnnoRiferimentoRU = anno;
        for (const char* k : {"03", "07", "S6", "30", "76", "85", "87", "D1", "G6", "L1"})
            for (int i = 1;; ++i) {
                std::string t = fnCodiceTributoCredito(k, i, 2, 1);
                if (t.empty()) break;
                codici.insert(std::stoi(t));
            }
        for (long m : {0L, 2L, 3L})
            for (int i = 1;; ++i) {
                std::string t = fnCodiceTributoCredito("99", i, m, 1);
                // A text that does not start with a digit ends the list too, since std::stoi would
                // throw on it.
                if (t.empty() || t[0] < '0' || t[0] > '9') break;
                codici.insert(std::stoi(t));
            }
        std::vector<VoceCotribu> r;
        // The set has already merged codes found in several catalogues, so each code gives one
        // entry.
        for (int c : codici) r.push_back({c, "Credito d'imposta - tributo " + std::to_string(c), 'N'});
        return r;
    }();
    return v;
}

int PosaTabellaCotribu(const std::filesystem::path& radice, const std::vector<VoceCotribu>& voci,
                       std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return -1;
    }
    std::error_code ec;
    std::filesystem::create_directories(radice, ec);
    suite::RadiceTemporanea rt(radice);
    Pds p;
    if (!p.Load("COTRIBU") || p.ApriArchivio(0) < 0) {
        if (errore) *errore = "Impossibile aprire la tabella dei tributi: " + p.UltimoErrore();
        return -1;
    }
    int n = 0;
    for (const auto& v : voci) {
        // An entry outside 1 to 32767 is skipped without an error and is not counted, so the
        // result can be lower than voci.size().
        if (v.nCodiceTributo <= 0 || v.nCodiceTributo > 32767) continue;
        auto r = p.Record(0);
        r->Clear();
        const std::string t = std::to_string(v.nCodiceTributo);
        // TREC is the first digit of the code: 6935 gives "6".
        r->Field("TREC").SetValue(t.substr(0, 1));
        r->Field("CODTRIB").SetValue(v.nCodiceTributo);
        r->Field("DESCTRIB").SetValue(suite::Utf8ToCp1252(v.sDescrizione));
        r->Field("UNITCTANNOCOMP").SetValue(std::string(1, v.cUnicoAnnoComp));
        if (r->Save(1) != 0) {
            if (errore) *errore = "SCRITTURA: " + std::to_string(r->Iserrno()) + " - /usr/base/cotribu";
            // Entries saved before the failure stay in the table.
            return -1;
        }
        ++n;
    }
    return n;
}
