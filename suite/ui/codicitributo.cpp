/*
 * Keeps a set of tax codes as numbers, tests codes against it and shows them in a choice list with
 * descriptions read from a table. Codes given as text pass through Numero, so "0012" and "12" are
 * the same code.
 */
#include "codicitributo.h"

#include <QString>

#include <cctype>

#include "base/cp1252.h"
#include "com/registro.h"
#include "listacodici.h"
#include "records/records.h"

namespace suite::ui {

namespace {

std::string Rifilato(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// A code of at most four digits as a number; -1 otherwise.
int Numero(const std::string& codice) {
    const std::string c = Rifilato(codice);
    if (c.empty() || c.size() > 4) return -1;
    for (char ch : c)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return -1;
    return std::stoi(c);
}

}  // namespace

cCodiciTributo::cCodiciTributo() : vista_(*this) {}

void cCodiciTributo::SetListaTributi(const std::string& lista) {
    codici_.clear();
    std::size_t inizio = 0;
    // The <= also reads the empty piece after a final comma; Numero gives -1 for it and it is
    // dropped, like any piece that is not a code.
    while (inizio <= lista.size()) {
        std::size_t fine = lista.find(',', inizio);
        if (fine == std::string::npos) fine = lista.size();
        const int n = Numero(lista.substr(inizio, fine - inizio));
        if (n >= 0) codici_.insert(n);
        inizio = fine + 1;
    }
}

bool cCodiciTributo::EsisteCodiceTributo(const std::string& codice) const {
    const int n = Numero(codice);
    return n >= 0 && codici_.count(n) > 0;
}

std::string DescrizioneTributo(int codice) {
    try {
        Pds p;
        if (!p.Load("cotribu") || p.Handle(0) < 0) return {};
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->Clear();
        // TREC takes the first digit of the code: 4001 is looked up with TREC "4" and CODTRIB
        // 4001.
        r->Field("TREC").SetValue(std::to_string(codice).substr(0, 1));
        r->Field("CODTRIB").SetValue(codice);
        if (r->Leggi(false) != 0) return {};
        return Rifilato(r->Field("DESCTRIB").RawValue());
    } catch (...) {
        // a table that cannot be read gives no description
        return {};
    }
}

bool cVistaStaticaTributi::Execute(std::string& codice, std::string& testo) {
    ListaCodici l;
    l.Titolo(QStringLiteral("Codici tributo"));
    l.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    for (int c : lista_.Codici())
        l.AddRow(QString::number(c) + QLatin1Char('|') + QString::fromStdString(Cp1252ToUtf8(DescrizioneTributo(c))), 1);
    const int attuale = Numero(codice);
    // Numero gives at most 9999, which fits a short; a code it refuses starts the list at 0.
    short scelto = static_cast<short>(attuale < 0 ? 0 : attuale);
    QString riga;
    // When nothing is picked, codice and testo keep what the caller passed.
    if (!l.Mostra(scelto, riga)) return false;
    codice = std::to_string(scelto);
    testo = riga.toStdString();
    return true;
}

}  // namespace suite::ui

void RegistraClassi_KelRedSrv02Lib() {
    suite::RegistraClasse(suite::ui::ProgIdCodiciTributo, [] { return std::make_shared<suite::ui::cCodiciTributo>(); });
}
