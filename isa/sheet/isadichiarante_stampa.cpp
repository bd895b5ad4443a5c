// Batch print and telematic records of a declarant's sheets.
#include <filesystem>
#include <fstream>
#include <mutex>

#include "isa/engine/protocollo_motore.h"
#include "isa/percorsi.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/window/modstudi.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t LunghezzaRiga = isa::motore::LunghezzaRiga;  // 1898
// Offsets count from 0. The notes end at 108 + 1783 = 1891, inside the 1898 characters of a line,
// so replacing them stays in range.
constexpr size_t InizioNote = 108;                             // column 109
constexpr size_t LunghezzaNote = 1783;                         // columns 109-1891
constexpr size_t InizioCAF = 73;                               // columns 74-89

class UnioneAssente : public UnionePdf {
public:
    // Makes no file, so StampaSchede then returns "".
    void Join(const std::vector<std::string>&, const std::string&) override {
        suite::MostraMessaggio("L'unione dei file PDF non è disponibile in questa versione.", suite::Pulsanti::OK,
                               suite::Icona::Informazione, "ISA");
    }
};

std::mutex g_mutex;
std::shared_ptr<UnionePdf> g_unione;

// The tax code as file names take it.
std::string CodiceFile(const std::string& cf) {
    // "A/B:C" becomes "A~B~C".
    std::string r = isa::Pulito(cf);
    for (char& c : r)
        if (std::string_view("><*?:|/\\\"").find(c) != std::string_view::npos) c = '~';
    return r;
}

bool Partecipa(cSchedaISA& s) { return !ModStudi::fnCausaEsclusioneBloccante(s.CauseEsclusione()); }

std::string SenzaAcapo(std::string s) {
    // The pair goes first, then the single characters. Nothing is put in their place: "a\r\nb"
    // becomes "ab".
    for (const char* t : {"\r\n", "\r", "\n"})
        for (auto p = s.find(t); p != std::string::npos; p = s.find(t)) s.erase(p, std::string_view(t).size());
    return s;
}

void Elimina(const fs::path& p) {
    std::error_code ec;
    // Write permission is added first because Windows does not remove a read-only file. Errors are
    // dropped, so a missing file is fine.
    fs::permissions(p, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(p, ec);
}

}  // namespace

void InstallaUnionePdf(std::shared_ptr<UnionePdf> u) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Installing nullptr brings the default join back.
    g_unione = std::move(u);
}

UnionePdf& UnionePdfCorrente() {
    static UnioneAssente assente;
    std::lock_guard<std::mutex> lock(g_mutex);
    // The lock covers only the choice. The reference owns nothing: it holds good while that join
    // stays installed.
    return g_unione ? *g_unione : assente;
}

std::string cIsaDichiarante::StampaSchede() {
    const std::string cf = CodiceFile(m_CodiceFiscale);
    const std::string temp = ModStudi::fnCartellaTemp();
    if (m_Schede.empty() || temp.empty()) return "";
    const fs::path lotto = fs::path(temp) / ("ISA_" + cf + ".Pdf");
    const fs::path lavoro = fs::path(temp) / "TMPPRINT";
    std::error_code ec;
    // The batch of an earlier print must go, since the file's presence at the end is what tells
    // whether this print made one.
    fs::remove(lotto, ec);
    fs::create_directories(lavoro, ec);
    // Only the files of this print are made, joined and removed: the folder may hold others.
    std::vector<std::string> fatti;
    for (size_t n = 1; n <= m_Schede.size(); ++n) {
        cSchedaISA& s = *m_Schede[n - 1].second;
        if (!Partecipa(s)) continue;
        // n is the sheet's position in m_Schede, not a count of prints: if the second of three
        // does not take part, the files end in _1 and _3.
        const fs::path pdf = lavoro / ("ISA_" + cf + "_" + std::to_string(n) + ".Pdf");
        fs::remove(pdf, ec);
        s.PrintScheda(pdf.string(), true);
        if (fs::is_regular_file(pdf, ec)) fatti.push_back(pdf.string());
    }
    if (!fatti.empty()) UnionePdfCorrente().Join(fatti, lotto.string());
    for (const auto& f : fatti) fs::remove(f, ec);
    return fs::is_regular_file(lotto, ec) ? lotto.string() : "";
}

void cIsaDichiarante::GeneraTelematico(const std::string&, long fdtelem, long lProgressivoDich, long& NumP, long& NumQ,
                                       long& NumR) {
    std::vector<std::string> P, Q, R;
    const std::string temp = ModStudi::fnCartellaTemp();
    for (const auto& [k, ps] : m_Schede) {
        cSchedaISA& s = *ps;
        if (!Partecipa(s)) continue;
        std::optional<fs::path> file;
        // A sheet with cause 0 supplies the lines of its existing .calc file; the others that take
        // part have theirs exported now.
        if (s.CauseEsclusione() == 0) {
            const std::string nome = isa::Pulito(s.NomeFileEsitoXML());
            if (!nome.empty()) file = isa::PercorsoIsa(s.CartellaCalcolo() + nome + ".calc");
        } else if (!temp.empty()) {
            const fs::path trc = fs::path(temp) / "temptrc.trc";
            // Each export reuses this one name. Without the removal, an export that made nothing
            // would let the previous sheet's lines be read again.
            Elimina(trc);
            s.EsportaTracciato(trc.string(), false, 0, 0, -1);
            file = trc;
        }
        std::error_code ec;
        if (!file || !fs::is_regular_file(*file, ec)) continue;
        std::ifstream in(*file, std::ios::binary);
        const std::string note = SenzaAcapo(s.GetFieldValue("N", "STUXNOTE").Testo());
        std::string riga;
        while (std::getline(in, riga)) {
            // The stream is binary, so a CR before the line end is still there and would spoil the
            // length test.
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            if (riga.size() != LunghezzaRiga) continue;
            // The length test has already ruled out an empty line, so riga[0] exists.
            if (riga[0] == 'P') {
                P.push_back(riga);
                std::string r = riga;
                r[0] = 'R';
                // Padding and cutting give exactly 1783 characters, so the line keeps its length:
                // a note of 200 gets 1583 blanks, a longer one loses its tail.
                r.replace(InizioNote, LunghezzaNote, (note + std::string(LunghezzaNote, ' ')).substr(0, LunghezzaNote));
                R.push_back(r);
            } else if (riga[0] == 'Q') {
                Q.push_back(riga);
            }
        }
    }
    // Q records go out only with their master data: without a P line nothing is written and
    // nothing is counted.
    if (P.empty()) return;
    std::string buffer(2048, ' ');
    // The CAF's code fills its 16 columns: an 11-digit code is blank-padded, so that nothing of
    // the line underneath is left beside it.
    const std::string caf =
        ModStudi::m_sCodiceFiscaleCAF.empty() ? std::string() : (ModStudi::m_sCodiceFiscaleCAF + std::string(16, ' ')).substr(0, 16);
    // The records go out by type across the sheets: the P lines first, then the Q, then the R.
    for (auto* lista : {&P, &Q, &R}) {
        for (std::string l : *lista) {
            if (!caf.empty()) l.replace(InizioCAF, caf.size(), caf);
            scheda::ScriviRecordTelematico(buffer, l, fdtelem, lProgressivoDich);
        }
    }
    // Added, not assigned, so the caller's counts can run on over several calls.
    NumP += static_cast<long>(P.size());
    NumQ += static_cast<long>(Q.size());
    NumR += static_cast<long>(R.size());
}
