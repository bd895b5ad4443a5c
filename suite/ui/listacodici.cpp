#include "listacodici.h"

#include <vector>

#include "finestrascelta.h"

namespace suite::ui {

namespace {

ListaCodici::Copione& CopioneCorrente() {
    static ListaCodici::Copione c;
    return c;
}

bool Codice(const QString& riga, short& codice) {
    bool ok = false;
    const int n = riga.section(QLatin1Char('|'), 0, 0).trimmed().toInt(&ok);
    if (!ok || n < -32768 || n > 32767) return false;
    codice = static_cast<short>(n);
    return true;
}

}  // namespace

void ListaCodici::ImpostaCopione(Copione copione) { CopioneCorrente() = std::move(copione); }

bool ListaCodici::Mostra(short& codice, QString& testo, QWidget* padre) {
    if (const auto& c = CopioneCorrente()) return c(*this, codice, testo);

    QStringList testate = intestazione_.split(QLatin1Char('|'));
    while (testate.size() < 2) testate.push_back(QString());
    std::vector<QStringList> celle;
    int attuale = -1;
    for (int i = 0; i < righe_.size(); ++i) {
        celle.push_back({righe_[i].section(QLatin1Char('|'), 0, 0), righe_[i].section(QLatin1Char('|'), 1)});
        short c = 0;
        if (Codice(righe_[i], c) && c == codice) attuale = i;
    }
    const int r = MostraFinestraScelta(padre, titolo_, {testate[0], testate[1]}, celle, attuale, 320);
    if (r < 0) return false;
    short c = 0;
    if (!Codice(righe_[r], c)) return false;
    codice = c;
    testo = righe_[r];
    return true;
}

}  // namespace suite::ui
