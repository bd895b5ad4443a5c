// The tax-code lookups the RU section panels share: the F5 list of a code's F24 tax codes and the
// free search of the tax-code table through view "unitctv1".
#include <QString>

#include <cstdlib>

#include "base/cp1252.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/ordine.h"
#include "panels/credits/statoru.h"
#include "records/records.h"
#include "ucrucrediti.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

namespace {

// A work record of the tax-code table's key (and description), as the lookups build it in code.
std::unique_ptr<Record> RecordCotribu(bool descrizione) {
    auto r = std::make_unique<Record>();
    r->Fields().Add("TREC", 0, 0, 1, 1, 0);
    r->Fields().Add("CODTRIB", 1, 1, 2, 4, 0);
    if (descrizione) r->Fields().Add("DESCRIZ", 0, 3, 40, 40, 0);
    return r;
}

void Chiave(Record& r, const std::string& tributo) {
    r.Field("TREC").SetValue(tributo.substr(0, 1));
    r.Field("CODTRIB").SetValue(std::atoi(tributo.c_str()));
}

}  // namespace

std::vector<std::string> fnRigheCodiciTributoRU(const cCodiceCredito& k, short nModello) {
    std::vector<std::string> righe;
    if (fnHandleCotribuRU() < 0) return righe;
    std::vector<std::string> tributi;
    if (k.nCodiceTributo >= 1000) {
        tributi.push_back(std::to_string(k.nCodiceTributo));
    } else {
        const int n = k.nCodiceTributo - (k.sCodiceCredito == "99" ? 2 : 0);
        for (int i = 1; i <= n; ++i) tributi.push_back(fnCodiceTributoCredito(k.sCodiceCredito, i, nModello, 1));
    }
    auto r = RecordCotribu(true);
    r->fdArchivio(fnHandleCotribuRU());
    r->setEventi(false);
    for (const auto& t : tributi) {
        r->Clear();
        Chiave(*r, t);
        std::string descrizione;
        if (!t.empty() && r->Leggi(false) == 0)
            descrizione = QString::fromStdString(suite::Cp1252ToUtf8(r->Field("DESCRIZ").Testo())).toUpper().toStdString();
        righe.push_back(t + "|" + descrizione);
    }
    return righe;
}

std::string fnCercaCodiceTributoRU(const std::string& sTributo, bool& bScelto) {
    auto r = RecordCotribu(false);
    Chiave(*r, sTributo);
    std::string b = r->buffer();
    suite::ui::ListaVista ricerca;
    bScelto = ricerca.Mostra("unitctv1", b, "", 1) == 0;
    if (!bScelto) return {};
    r->setBuffer(b);
    return std::to_string(r->Field("CODTRIB").Intero());
}

}  // namespace PANNELLI_NS
