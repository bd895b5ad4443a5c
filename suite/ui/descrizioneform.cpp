// The form description files (.frm): read, checked against the record descriptor they lay, and
// given the labels that the descriptor's NOME lines carry where a field shows none of its own.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/testo.h"
#include "formmotore.h"
#include "kel32/kel32.h"

namespace suite::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

using testo::Maiuscolo;

// Takes an optional sign and then digits up to the end of the text; stoi alone would read "12x" as
// 12. v is written only when the answer is true, so a caller's default survives a refusal.
bool Intero(const std::string& t, int& v) {
    if (t.empty()) return false;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    for (size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return false;
    try {
        v = std::stoi(t);
    } catch (...) {
        // a number out of the int range is not a whole number here
        return false;
    }
    return true;
}

// "<offset>:<text>" as the dictionary's Filtro writes it: "@<n>" a 2-byte integer, "@ANNO" and
// "@MESE" kept for the engine to fill in, other text in CP1252.
std::optional<suite::FiltroRecord> Fisso(const std::string& w) {
    const size_t dp = w.find(':');
    int off = 0;
    // At least one character must follow the colon. The position is tested before substr uses it,
    // and a negative offset is refused.
    if (dp == std::string::npos || dp + 1 >= w.size() || !Intero(w.substr(0, dp), off) || off < 0) return std::nullopt;
    std::string t = w.substr(dp + 1);
    if (off == 0 && t.size() != 1) return std::nullopt;  // offset 0: the record kind letter alone
    // "4:@7" gives offset 4 and the number 7 in two bytes, hence the range from -32768 to 32767. A
    // lone "@" is plain text.
    if (t != "@ANNO" && t != "@MESE" && t.size() > 1 && t[0] == '@') {
        int n = 0;
        if (!Intero(t.substr(1), n) || n < -32768 || n > 32767) return std::nullopt;
        // The text is resized to two bytes first, because stint writes straight into its buffer.
        t.assign(2, '\0');
        stint(n, t.data());
    } else if (t != "@ANNO" && t != "@MESE") {
        t = Utf8ToCp1252(t);
    }
    return suite::FiltroRecord{off, t};
}

// "<row>=<record>:<width>".
std::optional<CopiaChiaveRiga> Copia(const std::string& w) {
    // "2=0:16" gives riga 2, record 0 and lunghezza 16. The tests on the two separators come
    // first, since the substr calls after them count on the "=" standing before the ":".
    const size_t u = w.find('='), dp = w.find(':');
    CopiaChiaveRiga c;
    if (u == std::string::npos || dp == std::string::npos || dp < u || !Intero(w.substr(0, u), c.riga) ||
        !Intero(w.substr(u + 1, dp - u - 1), c.record) || !Intero(w.substr(dp + 1), c.lunghezza) || c.riga < 0 ||
        c.record < 0 || c.lunghezza <= 0)
        return std::nullopt;
    return c;
}

// Splits at white space; a run of blanks yields no empty words, and an empty text yields an empty
// list.
std::vector<std::string> Parole(const std::string& t) {
    std::istringstream in(t);
    std::vector<std::string> p;
    for (std::string w; in >> w;) p.push_back(w);
    return p;
}

// "<field> <case code> [<label>]" of CAMPO and COLONNA.
std::optional<CampoForm> LeggiVoce(const std::string& resto, std::string& errore) {
    std::istringstream t(resto);
    std::string nome, caso;
    t >> nome >> caso;
    CampoForm c;
    if (nome.empty()) {
        // LeggiDescrizioneForm compares this text word for word to put CAMPO or COLONNA in its
        // place, so the two must change together.
        errore = "campo senza nome";
        return std::nullopt;
    }
    if (!Intero(caso, c.caso)) {
        errore = "codice caso mancante o non valido per il campo " + nome;
        return std::nullopt;
    }
    // The rest of the line is taken whole, so a label may hold blanks: "IMPORTO 3 Importo totale"
    // gives the label "Importo totale".
    std::string etichetta;
    std::getline(t, etichetta);
    const size_t e = etichetta.find_first_not_of(" \t");
    etichetta = e == std::string::npos ? std::string() : etichetta.substr(e);
    c.nome = nome;
    // Without a label the field shows its own name for now; senzaEtichetta marks it so that
    // EtichetteDalDescrittore may replace it, while a written label is left alone.
    c.etichetta = etichetta.empty() ? Q(nome) : QString::fromUtf8(etichetta.c_str());
    c.senzaEtichetta = etichetta.empty();
    return c;
}

}  // namespace

// Reads the text line by line, a keyword and its rest, and adds to the record kind opened last.
// What carries over between lines is the current page, the open RIGO and the keywords the kind has
// already used. The first bad line ends the reading: the answer is empty and errore names the
// line.
std::optional<DescrizioneForm> LeggiDescrizioneForm(std::string_view testo, std::string& errore) {
    DescrizioneForm d;
    std::istringstream in{std::string(testo)};
    std::string riga;
    int n = 0;
    QString pagina;
    int rigo = -1;  // the RIGO open on the kind being read
    // What one kind has said already.
    struct Detto {
        bool layout = false, numero = false, prospetto = false, righe = false;
    } detto;
    // Gives back nullopt so that a check can report and leave in one return. n is captured by
    // reference, so the message carries the line being read at that moment.
    auto guasto = [&](const std::string& cosa) {
        errore = "riga " + std::to_string(n) + ": " + cosa;
        return std::nullopt;
    };
    while (std::getline(in, riga)) {
        ++n;
        // getline leaves the "\r" of a CRLF file, which would otherwise end up in names and
        // labels.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        size_t p = riga.find_first_not_of(" \t");
        // "#" opens a comment only as the first thing on a line; further on it is ordinary text.
        if (p == std::string::npos || riga[p] == '#') continue;
        size_t q = riga.find_first_of(" \t", p);
        // The word is kept as written for the error message, and in capitals for the comparisons,
        // so keywords may be in either case.
        const std::string scritta = riga.substr(p, q == std::string::npos ? std::string::npos : q - p);
        const std::string parola = Maiuscolo(scritta);
        std::string resto;
        if (q != std::string::npos) {
            size_t r = riga.find_first_not_of(" \t", q);
            if (r != std::string::npos) resto = riga.substr(r);
        }
        while (!resto.empty() && (resto.back() == ' ' || resto.back() == '\t')) resto.pop_back();
        // FORM refuses an empty key, so an empty quadro means that no FORM has been read yet.
        if (d.quadro.empty() && parola != "FORM") return guasto("la descrizione deve cominciare con FORM");
        // Needs d.record to hold an entry from the start: that one is the main record, and RECORD
        // appends the others. The reference is taken anew on each line because the push_back under
        // RECORD may move the elements.
        RecordForm& k = d.record.back();
        const bool principale = d.record.size() == 1;
        // Any keyword but CAMPO closes the open RIGO, even TESTO or PAGINA. FINERIGO is tested
        // before the reset, which would hide whether a row was open.
        if (parola != "CAMPO") {
            if (parola == "FINERIGO" && rigo < 0) return guasto("FINERIGO senza RIGO");
            rigo = -1;
        }
        if (parola == "FORM") {
            if (!d.quadro.empty()) return guasto("FORM ripetuto");
            if (resto.empty() || resto.find_first_of(" \t") != std::string::npos)
                return guasto("FORM vuole la chiave del quadro");
            d.quadro = resto;
        } else if (parola == "TITOLO") {
            if (!principale) return guasto("TITOLO va prima del primo RECORD");
            d.titolo = QString::fromUtf8(resto.c_str());
        } else if (parola == "LUNGHEZZA") {
            int v = 0;
            if (!Intero(resto, v) || v <= 0 || v > MassimaLunghezzaRecord)
                return guasto("lunghezza non valida: " + resto);
            k.tipo.lunghezza = v;
        } else if (parola == "PAGINA") {
            if (resto.empty()) return guasto("PAGINA senza nome");
            // Holds for the TESTO and CAMPO lines that follow, until the next PAGINA or RECORD.
            pagina = QString::fromUtf8(resto.c_str());
        } else if (parola == "TESTO") {
            CampoForm c;
            c.testo = true;
            c.etichetta = QString::fromUtf8(resto.c_str());
            c.pagina = pagina;
            c.riga = n;
            k.campi.push_back(c);
        } else if (parola == "CAMPO") {
            std::string e;
            auto c = LeggiVoce(resto, e);
            if (!c) return guasto(e == "campo senza nome" ? "CAMPO senza nome" : e);
            // Names are compared without regard to case, as the descriptor lookup does later. Only
            // the current kind is searched, so another RECORD may lay a field of the same name.
            for (const auto& x : k.campi)
                if (!x.testo && Maiuscolo(x.nome) == Maiuscolo(c->nome)) return guasto("campo ripetuto: " + c->nome);
            c->pagina = pagina;
            c->riga = n;
            c->rigo = rigo;
            k.campi.push_back(*c);
        } else if (parola == "RIGO") {
            if (resto.empty()) return guasto("RIGO senza etichetta");
            k.righi.push_back(RigoForm{QString::fromUtf8(resto.c_str()), n});
            // An index and not a pointer, because righi may move its elements as it grows. The
            // CAMPO lines that follow store it.
            rigo = static_cast<int>(k.righi.size()) - 1;
        } else if (parola == "FINERIGO") {
            // the RIGO is closed above
        } else if (parola == "RECORD") {
            if (resto.empty()) return guasto("RECORD senza nome");
            RecordForm nuovo;
            nuovo.nome = QString::fromUtf8(resto.c_str());
            nuovo.tipo.nome = resto;
            nuovo.riga = n;
            d.record.push_back(std::move(nuovo));
            // A new kind starts with no page and with its once-only keywords free again; without
            // the reset a second kind could not have a LAYOUT of its own.
            pagina.clear();
            detto = Detto{};
        } else if (parola == "LAYOUT") {
            int v = 0;
            if (detto.layout) return guasto("LAYOUT ripetuto");
            if (!Intero(resto, v) || v < 0) return guasto("numero di layout non valido: " + resto);
            k.tipo.layout = v;
            k.rigaLayout = n;
            detto.layout = true;
        } else if (parola == "FISSI") {
            const auto parti = Parole(resto);
            if (parti.empty()) return guasto("FISSI vuole <offset>:<testo>");
            // FISSI may be repeated within a kind: the pairs of a later line are added to the
            // earlier ones.
            for (const auto& w : parti) {
                auto f = Fisso(w);
                if (!f) return guasto("FISSI vuole <offset>:<testo>: \"" + w + "\"");
                k.tipo.fissi.push_back(*f);
            }
        } else if (parola == "NUMERO") {
            if (detto.numero) return guasto("NUMERO ripetuto");
            if (resto.empty() || resto.find_first_of(" \t") != std::string::npos)
                return guasto("NUMERO vuole il nome di un campo");
            k.tipo.campoNumero = resto;
            k.rigaNumero = n;
            detto.numero = true;
        } else if (parola == "PROSPETTO") {
            int v = 0;
            // Refused on the main record, which is the only one present until a RECORD line is
            // read.
            if (principale) return guasto("PROSPETTO vale solo dopo RECORD");
            if (detto.prospetto) return guasto("PROSPETTO ripetuto");
            if (!Intero(resto, v) || v < 0) return guasto("posizione del prospetto non valida: " + resto);
            k.tipo.posizione = v;
            detto.prospetto = true;
        } else if (parola == "RIGHE") {
            if (detto.righe) return guasto("RIGHE ripetuto");
            const auto parti = Parole(resto);
            int layout = 0, inizio = 0, conteggio = 0;
            // The count of words is tested first, so that parti[0] to parti[3] exist when they are
            // read.
            if (parti.size() < 4 || !Intero(parti[0], layout) || layout < 0 || !Intero(parti[2], inizio) ||
                !Intero(parti[3], conteggio) || inizio < 0 || conteggio < 0)
                return guasto("RIGHE vuole <layout> <campo> <prima riga> <conteggio>");
            // The count takes two bytes that must end before the first row: with inizio 40,
            // conteggio may be 38 at most, and 39 is refused.
            if (conteggio + 2 > inizio) return guasto("il conteggio delle righe deve stare prima della prima riga");
            k.tipo.layoutRighe = layout;
            k.tipo.campoNumeroRiga = parti[1];
            k.tipo.inizioRighe = inizio;
            k.tipo.conteggioRighe = conteggio;
            // Words from the fifth on are optional, each one a piece of the row key for Copia to
            // read.
            for (size_t i = 4; i < parti.size(); ++i) {
                auto c = Copia(parti[i]);
                if (!c) return guasto("RIGHE vuole <riga>=<record>:<larghezza>: \"" + parti[i] + "\"");
                k.tipo.chiaveRiga.push_back(*c);
            }
            k.rigaRighe = n;
            detto.righe = true;
        } else if (parola == "COLONNA") {
            // detto starts afresh at RECORD, so the RIGHE must belong to the same kind and come
            // before its columns.
            if (!detto.righe) return guasto("COLONNA senza RIGHE");
            std::string e;
            auto c = LeggiVoce(resto, e);
            if (!c) return guasto(e == "campo senza nome" ? "COLONNA senza nome" : e);
            for (const auto& x : k.colonne)
                if (Maiuscolo(x.nome) == Maiuscolo(c->nome)) return guasto("colonna ripetuta: " + c->nome);
            c->riga = n;
            k.colonne.push_back(*c);
        } else {
            return guasto("parola chiave sconosciuta: " + scritta);
        }
    }
    if (d.quadro.empty()) {
        n = std::max(n, 1);
        return guasto("descrizione vuota");
    }
    return d;
}

// Looks up in the descriptor the layouts and fields that the description names, and stops at the
// first one missing or of the wrong type. The message carries the line number kept while reading;
// errore is not touched when the answer is true.
bool VerificaDescrizioneForm(const DescrizioneForm& d, const Descrittore& set, int layoutPrimo, std::string& errore) {
    auto guasto = [&](int riga, const std::string& cosa) {
        errore = "riga " + std::to_string(riga) + ": " + cosa;
        return false;
    };
    auto campo = [](const LayoutDescrittore& l, const std::string& nome) -> const CampoDescrittore* {
        for (const auto& f : l.campi)
            if (Maiuscolo(f.nome) == Maiuscolo(nome)) return &f;
        return nullptr;
    };
    // A field that is not there counts as not whole, so a wrong name and a wrong type get the same
    // message.
    auto intero = [](const CampoDescrittore* f) { return f && (f->tipo == TipoIntero || f->tipo == TipoLungo); };
    const int principale = d.Principale().tipo.layout >= 0 ? d.Principale().tipo.layout : layoutPrimo;
    for (size_t k = 0; k < d.record.size(); ++k) {
        const RecordForm& r = d.record[k];
        // A negative layout means none was given: the main record then takes layoutPrimo, and the
        // other kinds take the main record's. With layoutPrimo 3, a main record without LAYOUT,
        // one kind with LAYOUT 5 and one without get 3, 5 and 3. EtichetteDalDescrittore follows
        // the same rule and must stay in step.
        const int nl = r.tipo.layout >= 0 ? r.tipo.layout : k == 0 ? layoutPrimo : principale;
        const LayoutDescrittore* l = set.Layout(nl);
        const std::string dove = k == 0 ? std::string(" del quadro") : " del record \"" + r.tipo.nome + "\"";
        if (!l)
            return guasto(r.rigaLayout ? r.rigaLayout : std::max(r.riga, 1),
                          "il layout " + std::to_string(nl) + " non è nel descrittore " + set.nome);
        for (const auto& c : r.campi)
            if (!c.testo && !campo(*l, c.nome)) return guasto(c.riga, "il campo " + c.nome + " non è nel tracciato" + dove);
        if (!r.tipo.campoNumero.empty() && !intero(campo(*l, r.tipo.campoNumero)))
            return guasto(r.rigaNumero, "il campo " + r.tipo.campoNumero + " non è un campo intero del tracciato" + dove);
        if (r.tipo.HaRighe()) {
            // The row number field and the columns are sought in the layout of the rows, not in
            // the one of the kind that holds them.
            const LayoutDescrittore* lr = set.Layout(r.tipo.layoutRighe);
            if (!lr)
                return guasto(r.rigaRighe, "il layout " + std::to_string(r.tipo.layoutRighe) +
                                               " delle righe non è nel descrittore " + set.nome);
            if (!intero(campo(*lr, r.tipo.campoNumeroRiga)))
                return guasto(r.rigaRighe, "il campo " + r.tipo.campoNumeroRiga + " non è un campo intero del tracciato delle righe");
            for (const auto& c : r.colonne)
                if (!campo(*lr, c.nome)) return guasto(c.riga, "il campo " + c.nome + " non è nel tracciato delle righe");
        }
    }
    return true;
}

// Skips what it cannot find instead of reporting it: a field with no match, or whose descriptor
// label is empty, goes on showing its name.
void EtichetteDalDescrittore(DescrizioneForm& d, const Descrittore& set, int layoutPrimo) {
    const int principale = d.Principale().tipo.layout >= 0 ? d.Principale().tipo.layout : layoutPrimo;
    for (size_t k = 0; k < d.record.size(); ++k) {
        RecordForm& r = d.record[k];
        const LayoutDescrittore* l = set.Layout(r.tipo.layout >= 0 ? r.tipo.layout : k == 0 ? layoutPrimo : principale);
        if (!l) continue;
        for (auto& c : r.campi) {
            if (c.testo || !c.senzaEtichetta) continue;
            const CampoDescrittore* f = nullptr;
            for (const auto& x : l->campi)
                if (Maiuscolo(x.nome) == Maiuscolo(c.nome)) f = &x;
            if (!f || f->etichetta.empty()) continue;
            QString e = QString::fromUtf8(f->etichetta.c_str());
            if (c.rigo >= 0 && static_cast<size_t>(c.rigo) < r.righi.size()) {
                // The row shows its code (its first word, or all of it as in "RA1") before the
                // field: the label does not say it twice.
                const QString codice =
                    r.righi[static_cast<size_t>(c.rigo)].etichetta.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
                // With the row "RA1 Redditi", the label "RA1 Reddito dominicale" becomes "Reddito
                // dominicale". The blank added to the code keeps "RA1" from matching "RA10 ...".
                // The size tests leave out a row without a first word, and a label that would be
                // left empty.
                if (codice.size() > 1 && e.startsWith(codice) && e.size() > codice.size()) e = e.mid(codice.size());
            }
            c.etichetta = e;
        }
    }
}

}  // namespace suite::ui
