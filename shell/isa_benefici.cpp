// The ISA benefits of the open declarant: the index string of the declarant's ISA sheets, the
// choice of a sheet (a popup when there are several) and the benefits dialog.
//
// Numbers in the index string are written and read in one form (a dot for decimals), so the
// popup's tags read back what was written whatever the user's locale.
#include <QApplication>
#include <QCursor>
#include <QString>

#include <algorithm>
#include <vector>

#include "benefici_isa.h"
#include "clmdi.h"
#include "com/registro.h"
#include "frame.h"
#include "impostazioni.h"
#include "ret/dichiarazione.h"
#include "ui/popup.h"

namespace {

// Empty pieces are kept, so fields hold their positions: "a||b" gives three pieces. An empty text
// gives one empty piece, not none, which is why sbBeneficiISA tests for an empty index before
// splitting.
std::vector<std::string> Dividi(const std::string& s, char sep) {
    std::vector<std::string> r;
    for (std::size_t a = 0;;) {
        const auto b = s.find(sep, a);
        r.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return r;
}

// Up to 15 significant digits, which hides binary rounding: 0.1 + 0.2 is written "0.3".
std::string Numero(double v) { return QString::number(v, 'g', 15).toStdString(); }
// Text that is not a number reads as 0, and so does "7,5" with its comma.
double Leggi(const std::string& s) { return QString::fromStdString(s).trimmed().toDouble(); }

std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

// Codes not listed here, 1 among them, fall to "RE".
std::string QuadroImpresa(long q) {
    switch (q) {
        case 2: case 5: case 7: case 9: return "RF";
        case 3: case 6: case 10: return "RG";
        default: return "RE";
    }
}

// The sheets of the class's `Schede`: an array of sheets or a collection with Count and Item.
std::vector<std::shared_ptr<Oggetto>> Schede(const std::shared_ptr<Oggetto>& isa) {
    std::vector<std::shared_ptr<Oggetto>> r;
    const Variante s = CallByName(isa, "Schede", Oggetto::TipoChiamata::Leggi, {});
    if (s.EArray()) {
        for (const auto& e : s.Elementi()) r.push_back(e.Riferimento());
        return r;
    }
    auto coll = s.Riferimento();
    const long n = CallByName(coll, "Count", Oggetto::TipoChiamata::Leggi, {}).Long();
    // The collection counts its items from 1, so Count itself is the last valid index.
    for (long i = 1; i <= n; ++i) r.push_back(CallByName(coll, "Item", Oggetto::TipoChiamata::Metodo, {Variante(i)}).Riferimento());
    return r;
}

double ValoreCampo(const std::shared_ptr<Oggetto>& scheda, const char* record, const char* campo) {
    const Variante v = CallByName(scheda, "GetFieldValue", Oggetto::TipoChiamata::Metodo, {Variante(record), Variante(campo)});
    if (v.ENumero()) return v.Doppio();
    return Leggi(v.Testo());
}

}  // namespace

// Builds one element per sheet, joined by "@", each with five fields split by "|": activity,
// study, score, quadro and average. The order matters because sbBeneficiISA reads the fields by
// position. If the yearly class cannot be created the result is empty; if a call fails midway, the
// sheets already completed are returned.
std::string frmMdiDravonWindows::fnGeneraIndiceISA() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each one set needs one restore. The destructor does it on the
    // early return as well.
    struct Ripristina {
        ~Ripristina() { QApplication::restoreOverrideCursor(); }
    } ripristina;
    std::string risultato;
    try {
        const int anno = fnAnnoStudio(Dichiarazione);
        // The class name changes with the year: 2023 gives "KelRedISA24Lib.cIsaDichiarante".
        auto isa = suite::ProvaCreaOggetto("KelRedISA" + std::to_string(anno - 1999) + "Lib.cIsaDichiarante");
        if (!isa) return "";
        CallByName(isa, "anno", Oggetto::TipoChiamata::Scrivi, {Variante(anno)});
        const std::int32_t proc = m_ClMdi ? m_ClMdi->Procedura : 0;
        // 0 means the procedure has no counterpart here, and the property is then left unwritten.
        // Procedure 6 becomes 7 when the return's "760ENC" procedure is active.
        int procedura = 0;
        if (proc == 4 || proc == 8)
            procedura = 4;
        else if (proc == 5)
            procedura = 5;
        else if (proc == 6) {
            ::ProceduraDichiarazione* enc = Dichiarazione ? Dichiarazione->Procedure("760ENC") : nullptr;
            procedura = enc && enc->Attiva() ? 7 : 6;
        }
        if (procedura) CallByName(isa, "Procedura", Oggetto::TipoChiamata::Scrivi, {Variante(procedura)});
        const std::string cf = Dichiarazione ? Rifila(Dichiarazione->Dichiarante().CodiceFiscale()) : std::string();
        CallByName(isa, "CodiceFiscale", Oggetto::TipoChiamata::Scrivi, {Variante(cf)});
        for (const auto& scheda : Schede(isa)) {
            double punteggio = CallByName(scheda, "ValoreAffidabilita", Oggetto::TipoChiamata::Leggi, {}).Doppio();
            // Done before the average, so a negative score neither lowers it nor reaches the
            // index.
            if (punteggio < 0) punteggio = 0;
            const double precedente = ValoreCampo(scheda, "E", "IDF05701") + ValoreCampo(scheda, "E", "IDF05301");
            // A score of 8 with a previous 6 gives 7. With no previous value the average stays 0
            // and does not become half the score.
            const double media = precedente > 0 ? (punteggio + precedente) / 2 : precedente;
            const std::string attivita =
                CallByName(scheda, "GetFieldValue", Oggetto::TipoChiamata::Metodo, {Variante("G"), Variante("STUCODATT")}).Testo();
            const std::string studio =
                CallByName(scheda, "GetFieldValue", Oggetto::TipoChiamata::Metodo, {Variante("G"), Variante("STUCODSTUDIO")}).Testo();
            const long quadro = CallByName(scheda, "QuadroImpresa", Oggetto::TipoChiamata::Leggi, {}).Long();
            const std::string elemento =
                attivita + "|" + studio + "|" + Numero(punteggio) + "|" + QuadroImpresa(quadro) + "|" + Numero(media);
            if (!risultato.empty()) risultato += "@";
            risultato += elemento;
        }
    } catch (const std::exception&) {
        // what was built so far
    }
    return risultato;
}

// A score of -1 means that none was given, and the sheet is then chosen here. With several sheets
// this takes two calls: the first shows the popup and returns, and a later one with score and
// index opens the dialog.
void frmMdiDravonWindows::sbBeneficiISA(const Variante& vPunteggio, std::int16_t nIndice) {
    const std::string indice = fnGeneraIndiceISA();
    const std::vector<std::string> elementi = indice.empty() ? std::vector<std::string>{} : Dividi(indice, '@');
    double dIndice = 0, dMedia = 0;
    double valore = -1;
    try {
        valore = vPunteggio.Doppio();
    } catch (const std::exception&) {
        // A value that does not convert is read as text. Text that is no number gives 0, not -1,
        // so it counts as a given score.
        valore = Leggi(vPunteggio.Testo());
    }
    // Field 2 is the score and field 4 the average; a field the element lacks gives 0.
    auto daElemento = [&](const std::string& e) {
        const auto campi = Dividi(e, '|');
        dIndice = campi.size() > 2 ? Leggi(campi[2]) : 0;
        dMedia = campi.size() > 4 ? Leggi(campi[4]) : 0;
    };
    if (valore != -1) {
        if (nIndice > 0) {
            // The item must still designate a sheet: the sheets may have changed since the popup.
            if (static_cast<std::size_t>(nIndice) > elementi.size()) return;
            // nIndice counts from 1, so 3 reads elementi[2]. Score and average come from the index
            // just rebuilt, not from the score passed in.
            daElemento(elementi[static_cast<std::size_t>(nIndice - 1)]);
        } else {
            // Without an index no sheet is known, so the given score is shown with no average.
            dIndice = valore;
            dMedia = 0;
        }
    } else if (elementi.size() == 1) {
        daElemento(elementi[0]);
    } else if (elementi.size() > 1) {
        auto menu = std::make_unique<suite::ui::PopUpMenu>();
        menu->PopUpClick.Collega(
            [this](int i, const std::string& c, const std::string& t) { m_MenuSQ_PopUpClick(i, c, t); });
        for (std::size_t i = 0; i < elementi.size(); ++i) {
            auto c = Dividi(elementi[i], '|');
            // Guarantees that the fields read below exist even when an element has fewer.
            c.resize(5);
            menu->Add(std::to_string(i + 1) + " - Quadro: \"" + c[3] + "\", Codice Attività: \"" + c[0] +
                          "\", Codice ISA: \"" + c[1] + "\"",
                      "ISA|" + c[2], 1, 0, true, 0, 0);
        }
        // The chosen item comes back through the popup's click, with its score and index.
        m_MenuSQ = std::move(menu);
        // The popup is held by the member, because a local one would be destroyed on return,
        // before a later click could arrive.
        m_MenuSQ->Show(this, -1, -1);
        return;
    }
    // With no sheets and no given score both values are still 0 and the dialog opens on them. Only
    // a negative score passed in directly, such as -2, skips it.
    if (dIndice >= 0) {
        frmBeneficiISA dlg(this);
        dlg.Indice(dIndice);
        dlg.Media(dMedia);
        dlg.anno(fnAnnoStudio(Dichiarazione));
        dlg.Mostra();
    }
}
