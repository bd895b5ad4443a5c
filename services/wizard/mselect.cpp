/*
 * Holds the data behind a multi-select list: rows read from a request archive, and ticks kept in a
 * separate selection archive. The caller configures names, columns, fixed parts and criteria, then
 * calls Carica, changes ticks with Spunta and stores them with SalvaSelezione. Rows and ticks meet
 * only through the integer code, which the first criterion locates in the record. Selection
 * archives are opened by handle for each operation and closed again, so no handle stays open
 * between calls.
 */
#include "mselect.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/cp1252.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"
#include "ret/childapp.h"

namespace wizard {

namespace {

// Index 0 admits each code once; index 1 gives back the order of writing.
DefinizioneArchivio DefinizioneSelezione() {
    return DefinizioneArchivio{LunghezzaSelezione, {IndiceIsam{{{SelCodice, LarSelCodice, 1}}, false},
                                                   IndiceIsam{{{SelProgressivo, LarSelProgressivo, 2}}, true}}};
}

// Reads a number from a record: type 1 as 2 binary bytes, type 2 as 4, anything else as decimal
// text, so "12  " gives 12 and blanks give 0. A field reaching past the record also gives 0. The
// bytes are copied with memcpy because a field may start at an unaligned offset.
int IntDa(const std::string& r, int off, int len, int tipo) {
    if (off < 0 || off + len > static_cast<int>(r.size())) return 0;
    if (tipo == 1 && len >= 2) {
        std::int16_t v;
        std::memcpy(&v, r.data() + off, 2);
        return v;
    }
    if (tipo == 2 && len >= 4) {
        std::int32_t v;
        std::memcpy(&v, r.data() + off, 4);
        return v;
    }
    return std::atoi(r.substr(static_cast<size_t>(off), static_cast<size_t>(len)).c_str());
}

// The bytes of a fixed key part as the record holds them.
std::string Impacca(const CampoLista& c) {
    std::string b(static_cast<size_t>(std::max<int>(c.LenByte, 0)), ' ');
    // The same type and length tests as in IntDa, so a key part is packed in the form in which it
    // would be read. Text is cut or padded to the field: "AB" in 4 bytes becomes "AB" and two
    // blanks.
    if (c.Tipo == 1 && c.LenByte >= 2) {
        stint(std::atoi(c.Testo.c_str()), b.data());
    } else if (c.Tipo == 2 && c.LenByte >= 4) {
        stlong(std::atol(c.Testo.c_str()), b.data());
    } else {
        b = c.Testo.substr(0, b.size());
        b.resize(static_cast<size_t>(c.LenByte), ' ');
    }
    return b;
}

}  // namespace

std::string NomeArchivioSelezione(const std::string& nome) {
    // ".." is refused anywhere in the name, so "a..b" fails as well. Callers must test for the
    // empty result before using it as an archive name.
    if (nome.empty() || nome == "." || nome.find("..") != std::string::npos) return {};
    for (unsigned char c : nome)
        if (c < 32 || c == '/' || c == '\\' || c == ':' || c == '|') return {};
    return ChildApp().PathUtente() + nome;
}

bool EsisteArchivio(const std::string& nomeArchivio) {
    if (nomeArchivio.empty()) return false;
    auto p = suite::RisolviArchivio(nomeArchivio, suite::ModoNome::Semplice);
    if (!p) return false;
    std::error_code ec;
    // ".db" is appended to the resolved path, not put in place of an extension. With the error
    // code a file system failure counts as a missing archive instead of throwing.
    return std::filesystem::exists(p->string() + ".db", ec);
}

void RilasciaArchivio(const std::string& nomeArchivio) {
    if (auto p = suite::RisolviArchivio(nomeArchivio, suite::ModoNome::Semplice)) isam::RilasciaFile(*p);
}

bool CreaArchivioSelezione(const std::string& nomeArchivio) {
    if (nomeArchivio.empty()) return false;
    if (EsisteArchivio(nomeArchivio)) return true;
    return ais_build(nomeArchivio.c_str(), DefinizioneSelezione()) == 0;
}

std::vector<int> LeggiSelezione(const std::string& nomeArchivio) {
    std::vector<int> codici;
    if (!EsisteArchivio(nomeArchivio)) return codici;
    const int h = isamoo(nomeArchivio.c_str(), "r", "m");
    if (h < 0) return codici;
    std::string r(LunghezzaSelezione, ' ');
    // Index 1 has to be selected before the first read, since it gives the order of the
    // progressive numbers; if that fails the list stays empty.
    if (isamkey(h, 1) == 0)
        for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0))
            codici.push_back(IntDa(r, SelCodice, LarSelCodice, 1));
    isamcl(h);
    return codici;
}

void MSelect::Reset() {
    // The counter goes up and is not reset, so that anyone who remembers an earlier value notices
    // that the rows are gone.
    ++versione_;
    soloSelezione_ = false;
    richiesta_.clear();
    selezione_.clear();
    colonne_.clear();
    parti_.clear();
    criteri_.clear();
    righe_.clear();
    spuntati_.clear();
}

int MSelect::CodiceDi(const std::string& record) const {
    if (criteri_.empty()) return 0;
    const auto& c = *criteri_.front();
    return IntDa(record, c.Spz, c.LenByte, c.Tipo);
}

bool MSelect::Carica() {
    ++versione_;
    righe_.clear();
    spuntati_.clear();
    const int h = richiesta_.empty() ? -1 : isamoo(richiesta_.c_str(), "r", "m");
    bool ok = h >= 0;
    if (ok) {
        const int lung = isam::LunghezzaRecord(h);
        const auto* def = isam::Definizione(h);
        int indice = criteri_.empty() ? 0 : criteri_.front()->Key;
        // A criterion whose index the archive does not have falls back to index 0, so the rows are
        // still listed, in that order.
        if (!def || indice < 0 || indice >= static_cast<int>(def->indici.size())) indice = 0;
        isamkey(h, indice);
        std::string r(static_cast<size_t>(lung), ' ');
        for (int e = isamrf(h, r.data(), 0); e == 0; e = isamrn(h, r.data(), 0)) {
            bool tiene = true;
            for (const auto& p : parti_) {
                // A fixed part that does not fit in the record is ignored rather than excluding
                // every row; the parts that fit must all match.
                if (p.Spz < 0 || p.Spz + p.LenByte > lung) continue;
                if (r.compare(static_cast<size_t>(p.Spz), static_cast<size_t>(p.LenByte), Impacca(p)) != 0) tiene = false;
            }
            if (tiene) righe_.push_back({CodiceDi(r), r});
        }
        isamcl(h);
    }
    const auto scelti = LeggiSelezione(NomeArchivioSelezione(selezione_));
    if (soloSelezione_)
        std::erase_if(righe_, [&scelti](const Riga& x) { return std::find(scelti.begin(), scelti.end(), x.codice) == scelti.end(); });
    // Only codes that are also listed become ticks: with 3, 11 and 102 stored and no row for 102,
    // two are ticked, and the next save leaves 102 out.
    for (int c : scelti)
        if (std::any_of(righe_.begin(), righe_.end(), [c](const Riga& x) { return x.codice == c; })) spuntati_.insert(c);
    return ok;
}

void MSelect::Spunta(int codice, bool si) {
    if (si)
        spuntati_.insert(codice);
    else
        spuntati_.erase(codice);
}

bool MSelect::SalvaSelezione(std::string* errore) {
    const std::string nome = NomeArchivioSelezione(selezione_);
    auto fallisce = [&](const std::string& t) {
        if (errore) *errore = t;
        return false;
    };
    if (nome.empty()) return fallisce("Nome dell'archivio di selezione non valido: " + selezione_);
    // Nothing ticked and no earlier choice: there is nothing to keep (and no archive is made, so
    // that a later group run finds no choice of the user's to back up).
    if (spuntati_.empty() && !EsisteArchivio(nome)) return true;
    if (!CreaArchivioSelezione(nome)) return fallisce(isam::DescrizioneErrore(get_iserrno()));
    const int h = isamoo(nome.c_str(), "u", "m");
    if (h < 0) return fallisce(isam::DescrizioneErrore(get_iserrno()));
    // One batch: either the whole new choice is stored or the old one stays.
    isam::Lotto lotto(h);
    // If the batch does not open, the deletions and writes below are skipped and the call ends as
    // a failure.
    bool ok = lotto.Aperto();
    std::string r(LunghezzaSelezione, ' ');
    while (ok && isamrf(h, r.data(), 0) == 0) ok = isamdr(h, r.data()) == 0;
    int progressivo = 0;
    for (const auto& riga : righe_) {
        if (!ok) break;
        if (!spuntati_.count(riga.codice)) continue;
        std::string n(LunghezzaSelezione, ' ');
        stint(riga.codice, n.data() + SelCodice);
        // Numbers follow the list, not the order of ticking: with rows 8, 3, 7 and ticks on 7 and
        // 3, code 3 gets 1 and code 7 gets 2. A ticked code without a row is not written.
        stlong(++progressivo, n.data() + SelProgressivo);
        ok = isamwa(h, n.data()) == 0;
    }
    // Taken before the batch is concluded and the archive closed, as those calls may change the
    // error number; if it is 0, the later one is reported.
    const int err = get_iserrno();
    ok = lotto.Concludi(ok);
    isamcl(h);
    if (!ok) return fallisce(isam::DescrizioneErrore(err ? err : get_iserrno()));
    return true;
}

std::string MSelect::TestoColonna(const Riga& r, const CampoLista& c) {
    if (c.Spz < 0 || c.Spz + c.LenByte > static_cast<int>(r.record.size())) return {};
    // Numeric fields are shown in decimal. Text loses its trailing blanks and zero bytes while
    // still in CP1252, one byte per character, and is converted afterwards.
    if (c.Tipo == 1 || c.Tipo == 2) return std::to_string(IntDa(r.record, c.Spz, c.LenByte, c.Tipo));
    std::string t = r.record.substr(static_cast<size_t>(c.Spz), static_cast<size_t>(c.LenByte));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    return suite::Cp1252ToUtf8(t);
}

}  // namespace wizard
