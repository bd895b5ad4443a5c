/*
 * Turns zone codes into names, fills a code list with "code|name" rows, and finds a code's
 * description by splitting such rows at the first bar.
 */
#include "modcodzfu.h"

#include "panels/common/dati760.h"
#include "panels/common/supporto/libreria.h"
#include "ui/listacodici.h"

namespace PANNELLI_NS {


QString fnComuneZFU(short nCodice) {
    if (nCodice < PrimoCodiceZFU || nCodice > UltimoCodiceZFU) return {};
    // The table counts from 0: code 1 reads entry 0, code 47 entry 46.
    return QString::fromUtf8(dati760::ZoneFrancheUrbane()[static_cast<std::size_t>(nCodice - 1)]);
}

void sbCaricaListaZFU(suite::ui::ListaCodici& oLista) {
    oLista.Clear();
    oLista.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    oLista.Titolo(QStringLiteral("Codice ZFU"));
    for (short c = PrimoCodiceZFU; c <= UltimoCodiceZFU; ++c)
        oLista.AddRow(QString::number(c) + QLatin1Char('|') + fnComuneZFU(c), 1);
}

bool fnTrovaCodiceLista(const suite::ui::ListaCodici& oLista, short nCodice, QString& sDescrizione) {
    for (const QString& r : oLista.Righe()) {
        const int p = r.indexOf(QLatin1Char('|'));
        bool ok = false;
        // The ok test matters for code 0: text such as "Codice" converts to 0 and would otherwise
        // match. On failure sDescrizione stays unchanged.
        if (p > 0 && r.left(p).toShort(&ok) == nCodice && ok) {
            sDescrizione = r.mid(p + 1);
            return true;
        }
    }
    return false;
}

}  // namespace PANNELLI_NS
