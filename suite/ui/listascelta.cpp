#include "listascelta.h"

#include <algorithm>
#include <vector>

#include "finestrascelta.h"

namespace suite::ui {

namespace {

ListaScelta::Copione& CopioneCorrente() {
    static ListaScelta::Copione c;
    return c;
}

QString Primo(const QString& riga) { return riga.section(QLatin1Char('|'), 0, 0).trimmed(); }

}  // namespace

void ListaScelta::ImpostaCopione(Copione copione) { CopioneCorrente() = std::move(copione); }

bool ListaScelta::Show(QString& valore, QWidget* padre) {
    if (const auto& c = CopioneCorrente()) return c(*this, valore);

    QStringList testate = intestazione_.split(QLatin1Char('|'));
    int colonne = static_cast<int>(testate.size());
    for (const QString& r : righe_) colonne = std::max(colonne, static_cast<int>(r.count(QLatin1Char('|'))) + 1);
    while (testate.size() < colonne) testate.push_back(QString());

    std::vector<QStringList> celle;
    int attuale = -1;
    for (int i = 0; i < righe_.size(); ++i) {
        celle.push_back(righe_[i].split(QLatin1Char('|')));
        if (attuale < 0 && Primo(righe_[i]) == valore.trimmed()) attuale = i;
    }
    const int r = MostraFinestraScelta(padre, titolo_, testate, celle, attuale >= 0 ? attuale : 0, 360,
                                       QStringLiteral("ListaScelta"));
    if (r < 0) return false;
    valore = Primo(righe_[r]);
    return true;
}

}  // namespace suite::ui
