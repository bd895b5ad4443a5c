// The post-import of the withholding agent's return: the archive of the ordinary return's quadri
// ST and SX, and the split of quadro SX's prospect into one row record each.
#include <array>
#include <string>
#include <vector>

#include "com/registro.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/modcontr.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "records/records.h"
#include "services/librerie_altri_modelli.h"

using namespace fnzsc;

namespace {

constexpr const char* kProspettoSemplificato = "\\red7\\qy";
constexpr const char* kProspettoOrdinario = "\\red7\\qsxo";
constexpr const char* kDescrittoreSemplificato = "RD7QSY02";
constexpr const char* kDescrittoreOrdinario = "RD7QSXOR";

// The prospect's rows in order: K, W, X and Y are not used, and J comes after Z.
constexpr std::array<const char*, 30> kCodiciRiga = {"2", "3", "4", "5", "6", "7", "8", "9", "A", "B",
                                                     "C", "D", "E", "F", "G", "H", "I", "L", "M", "N",
                                                     "O", "P", "Q", "R", "S", "T", "U", "V", "Z", "J"};
// The six amounts of a row of the imported record (after "QSYPR" and the row's two digits) and
// the row record's field each goes to.
constexpr std::array<std::pair<const char*, const char*>, 6> kImporti = {{
    {"TOTALE", "QSYRIPECC_PR"},
    {"F24", "QSYINCVER_PR"},
    {"VERS", "QSYINCRES_PR"},
    {"AMMUTIL", "QSYENTEPERC_PR"},
    {"CREDITO1", "QSYRIPCOMPR6781"},
    {"IMPORTO", "QSYRIMBORSO_PR"},
}};
constexpr std::array<const char*, 5> kChiave = {"QSY1TIRE1", "QSY1COFIS", "QSY1CODAZI", "QSY1ANNOC",
                                                "QSY1CODFISSOS"};

std::string DueCifre(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string CampoRiga(int n, const char* parte) { return "QSYPR" + DueCifre(n) + parte; }

// The archive choice of the ordinary return: true when the company keeps quadri ST and SX in the
// simplified return's archives; otherwise the current archive is reopened on its second path
// (back on the first when that fails) and the answer says whether the second one opened.
bool ScegliArchivioOrdinario(Record& r, const char* campoDitta, bool& secondoAperto) {
    const auto ditta = static_cast<int32_t>(ValoreNumerico(r, campoDitta));
    secondoAperto = false;
    if (WfnIsSEMxSTSX_ORD(ditta) != 0) return true;
    auto& corrente = ModContr::Stato().ArchivioCorrente;
    if (corrente.FileArchivio) corrente.FileArchivio->Close();
    secondoAperto = ModContr::ApriArchivio(2, corrente, true);
    if (!secondoAperto) ModContr::ApriArchivio(1, corrente, true);
    return false;
}

bool StessoValore(Record& a, Record& b, const char* campo) {
    return importazione::Trim(a.Field(campo).Value().Testo()) == importazione::Trim(b.Field(campo).Value().Testo());
}

struct RigaProspetto {
    int numero;  // 1..30
    std::array<Valore, 6> importi;
};

}  // namespace

cFnz770::cFnz770() {
    RegistraPostImportazione("QuadroSX770S", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroSX770(*r, false);
    });
    RegistraPostImportazione("QuadroSX770O", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroSX770(*r, true);
    });
    RegistraPostImportazione("QuadroST770O", [this](std::shared_ptr<Record>& r) {
        if (r) QuadroST770O(*r);
    });
    RegistraMetodo("QuadroSX770", [this](Argomenti& a) {
        auto c = Argomento(a, 0).RiferimentoCome<OggettoRecord>();
        if (c && c->record) QuadroSX770(*c->record, Argomento(a, 1).Booleano());
        return Variante();
    });
}

void cFnz770::QuadroST770O(Record& r) {
    bool secondo = false;
    ScegliArchivioOrdinario(r, "QLCODAZI", secondo);
}

void cFnz770::QuadroSX770(Record& imp, bool isORD) {
    FileIsam file;
    std::shared_ptr<Record> riga;
    // What the split changed in the prospect, to put back when it cannot end: the stored rows
    // it deleted and the keys of the rows it wrote. Deleting the old rows and writing the new
    // ones is one step: a failure halfway leaves the declarant's old rows.
    std::vector<std::string> cancellate;
    std::vector<std::string> scritte;
    try {
        // 1. Descriptor and prospect archive.
        const char* prospetto = kProspettoSemplificato;
        if (isORD) {
            bool secondo = false;
            if (!ScegliArchivioOrdinario(imp, "QSY1CODAZI", secondo) && secondo) prospetto = kProspettoOrdinario;
        }
        // The rows to carry, read before anything changes.
        std::vector<RigaProspetto> righe;
        for (int n = 1; n <= 30; ++n) {
            RigaProspetto rp{n, {}};
            bool qualcuno = false;
            for (std::size_t i = 0; i < kImporti.size(); ++i) {
                const std::string campo = CampoRiga(n, kImporti[i].first);
                qualcuno = qualcuno || ValoreNumerico(imp, campo) != 0;
                rp.importi[i] = imp.Field(campo).Value();
            }
            // the marks must be there to be set
            (void)imp.Field(CampoRiga(n, "CALMAN"));
            (void)imp.Field("QSYFLAGSY" + std::to_string(n + 1));
            if (qualcuno) righe.push_back(rp);
        }
        // 2. - 3. The prospect's archive and descriptor.
        file.Open(FileSottoRadice(prospetto), 3, 1);
        if (file.Handle() <= 0) return;
        Pds pds;
        if (!pds.Load(isORD ? kDescrittoreOrdinario : kDescrittoreSemplificato)) {
            file.Close();
            return;
        }
        riga = pds.Record(0);
        riga->Attach(file);
        riga->Clear();
        auto chiave = [&] {
            for (const char* c : kChiave) importazione::ScriviValore(riga->Field(c), imp.Field(c).Value());
        };
        chiave();
        Imposta(*riga, "QSYTIRE2", " ");
        ImpostaIntero(*riga, "QSY1NUMELE", 0);
        // 5. The declarant's previous rows: from that key on, while the four leading fields match.
        while (StessoValore(*riga, imp, "QSY1TIRE1") && StessoValore(*riga, imp, "QSY1COFIS") &&
               StessoValore(*riga, imp, "QSY1CODAZI") && StessoValore(*riga, imp, "QSY1ANNOC")) {
            const std::string immagine = riga->buffer();
            if (riga->Delete() == 0) cancellate.push_back(immagine);
            if (riga->Requery() != 0) break;
        }
        // 6. - 7. One row record per row with an amount.
        for (const RigaProspetto& rp : righe) {
            riga->Clear();
            chiave();
            Imposta(*riga, "QSYTIRE2", kCodiciRiga[static_cast<std::size_t>(rp.numero - 1)]);
            ImpostaIntero(*riga, "QSY1NUMELE", 1);
            for (std::size_t i = 0; i < kImporti.size(); ++i)
                importazione::ScriviValore(riga->Field(kImporti[i].second), rp.importi[i]);
            Imposta(*riga, "QSYCALMAN", "S");
            if (riga->Save(importazione::ScritturaAggiornata) != 0)
                throw Errore(riga->Iserrno(), "Impossibile scrivere la riga del prospetto SX");
            scritte.push_back(riga->buffer());
        }
        // The marks of the carried rows, saved with the imported record.
        for (const RigaProspetto& rp : righe) {
            Imposta(imp, CampoRiga(rp.numero, "CALMAN"), "S");
            Imposta(imp, "QSYFLAGSY" + std::to_string(rp.numero + 1), "S");
        }
    } catch (...) {
        // 8. Nothing reported; the prospect goes back to the declarant's old rows.
        if (riga && file.Handle() > 0) {
            try {
                for (const std::string& s : scritte) {
                    riga->setBuffer(s);
                    riga->Delete();
                }
                for (const std::string& s : cancellate) {
                    riga->setBuffer(s);
                    riga->Save(importazione::ScritturaAggiornata);
                }
            } catch (...) {
                // putting the old rows back is a best effort: as above, nothing is reported
            }
        }
    }
    if (file.Handle() > 0) file.Close();
}
