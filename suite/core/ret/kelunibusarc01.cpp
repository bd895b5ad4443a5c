/*
 * Answers the account archive's members by name, through handlers registered in the constructor
 * that work on one current account. To store, a caller opens the archive, sets the key and the
 * fields, calls DatiCompleti and then Save. To read, it sets both ends of a range, calls Load and
 * picks an Item. The saved accounts, the bank table and the call log are one state for the whole
 * process, while the current account, the bounds and the loaded list belong to each object.
 */
#include "ret/kelunibusarc01.h"

#include <algorithm>
#include <memory>

#include "base/errore.h"
#include "com/registro.h"
#include "com/variante.h"

namespace suite {
namespace {
StatoContiCorrenti g_conti;
}
StatoContiCorrenti& StatoContiCorrenti_() { return g_conti; }
// Assigns over the one state object, so references got from StatoContiCorrenti_ stay valid but see
// it empty.
void AzzeraContiCorrenti() { g_conti = StatoContiCorrenti(); }
}  // namespace suite

namespace {

class Progresso : public Oggetto {
public:
    Progresso() {
        RegistraScrittura("Enabled", [](const Variante& v) {
            suite::StatoContiCorrenti_().chiamate.push_back(std::string("Progress.Enabled ") + (v.Booleano() ? "1" : "0"));
        });
    }
    std::string NomeClasse() const override { return "Progress"; }
};

// An argument that is not there, empty, omitted or an empty text counts as 0, so Long is not asked
// to convert it.
int32_t Lungo(Oggetto::Argomenti& a, std::size_t i) {
    if (i >= a.size()) return 0;
    const Variante& v = a[i];
    return v.EVuoto() || v.EMancante() || (v.ETesto() && v.Testo().empty()) ? 0 : v.Long();
}

}  // namespace

cUniBusUNITCC::cUniBusUNITCC() {
    auto& s = suite::StatoContiCorrenti_();
    auto registra = [&](const char* nome) { s.chiamate.emplace_back(nome); };
    RegistraMetodo("OpenArchivio", [this, registra](Argomenti&) {
        registra("OpenArchivio");
        // A failed opening raises no error: the caller learns of it from IsArchivioClosed.
        chiuso_ = suite::StatoContiCorrenti_().aperturaFallisce;
        return Variante();
    });
    RegistraLettura("IsArchivioClosed", [this] { return Variante(chiuso_); });
    RegistraMetodo("CloseArchivio", [this, registra](Argomenti&) {
        registra("CloseArchivio");
        chiuso_ = true;
        return Variante();
    });
    RegistraMetodo("SetDefault", [this](Argomenti&) {
        // The key goes too, so this must come before SetKey0_N; the upper bounds stay.
        corrente_ = suite::ContoCorrente();
        return Variante();
    });
    RegistraLettura("TipoRecord", [] { return Variante(std::string("C")); });
    RegistraMetodo("GetNextProgressivo_N", [](Argomenti& a) {
        const int32_t ditta = Lungo(a, 0);
        // Starting from 0 gives a new company number 1. Accounts of every type count together:
        // with 1 and 4 stored the answer is 5, and it stays 5 until a Save.
        int32_t n = 0;
        for (const auto& [k, c] : suite::StatoContiCorrenti_().conti)
            if (c.ditta == ditta) n = std::max(n, c.progressivo);
        return Variante(static_cast<int>(n + 1));
    });
    RegistraMetodo("SetKey0_N", [this](Argomenti& a) {
        const std::string tipo = Argomento(a, 0).Testo();
        // Without the upper flag only the key changes, and the other fields of the current account
        // stay as they were.
        if (Argomento(a, 3).Booleano()) {
            fineTipo_ = tipo;
            fineDitta_ = Lungo(a, 1);
            fineProgressivo_ = Lungo(a, 2);
        } else {
            corrente_.tipo = tipo;
            corrente_.ditta = Lungo(a, 1);
            corrente_.progressivo = Lungo(a, 2);
        }
        return Variante();
    });
    auto campo = [this](const char* nome, std::string suite::ContoCorrente::*m) {
        RegistraLettura(nome, [this, m] { return Variante(corrente_.*m); });
        RegistraScrittura(nome, [this, m](const Variante& v) { corrente_.*m = v.Testo(); });
    };
    campo("FldCodicePaese", &suite::ContoCorrente::paese);
    campo("FldCodiceCheckDigit", &suite::ContoCorrente::checkDigit);
    campo("FldCodiceCIN", &suite::ContoCorrente::cin);
    campo("FldContoCorrente", &suite::ContoCorrente::conto);
    RegistraLettura("FldCodiceABI", [this] { return Variante(corrente_.abi); });
    RegistraLettura("FldCodiceCAB", [this] { return Variante(corrente_.cab); });
    RegistraLettura("FldCodiceBanca", [this] { return Variante(static_cast<int>(corrente_.banca)); });
    RegistraScrittura("FldCodiceBanca", [this](const Variante& v) {
        // ABI and CAB keep their former values until DatiCompleti derives them.
        corrente_.banca = v.EVuoto() ? 0 : static_cast<int32_t>(v.Long());
    });
    RegistraLettura("FldProgressivo", [this] { return Variante(static_cast<int>(corrente_.progressivo)); });
    RegistraMetodo("DatiCompleti", [this](Argomenti&) {
        Derive();
        return Variante();
    });
    RegistraLettura("GetIBAN", [this] {
        return Variante(corrente_.paese + corrente_.checkDigit + corrente_.cin + corrente_.abi + corrente_.cab +
                        corrente_.conto);
    });
    RegistraMetodo("IsValid", [](Argomenti&) { return Variante(static_cast<int>(suite::StatoContiCorrenti_().validita)); });
    RegistraMetodo("Save", [this, registra](Argomenti&) {
        // Logged before the check, so a refused save leaves its trace too.
        registra("Save");
        if (chiuso_) throw Errore(91, "Archivio dei conti correnti non aperto");
        suite::StatoContiCorrenti_().conti[{corrente_.tipo, corrente_.ditta, corrente_.progressivo}] = corrente_;
        return Variante();
    });
    RegistraLettura("Progress", [] { return Variante(std::shared_ptr<Oggetto>(std::make_shared<Progresso>())); });
    RegistraMetodo("Load", [this](Argomenti&) {
        // Cleared first, so a load on a closed archive leaves Items at 0.
        caricati_.clear();
        if (chiuso_) return Variante(1);
        // Both bounds are inclusive. The lower one is the current account itself, which Item
        // replaces, so a second Load needs SetKey0_N again.
        for (const auto& [k, c] : suite::StatoContiCorrenti_().conti)
            if (c.tipo == corrente_.tipo && c.ditta >= corrente_.ditta && c.ditta <= fineDitta_ &&
                c.progressivo >= corrente_.progressivo && c.progressivo <= fineProgressivo_)
                caricati_.push_back(c);
        return Variante(0);
    });
    RegistraLettura("Items", [this] { return Variante(static_cast<int>(caricati_.size())); });
    RegistraScrittura("Item", [this](const Variante& v) {
        // A negative index becomes a huge unsigned number and fails the range check below.
        const auto i = static_cast<std::size_t>(v.Long());
        if (i < 1 || i > caricati_.size()) throw Errore(9, "Indice non compreso nell'intervallo");
        corrente_ = caricati_[i - 1];
    });
}

// A bank code not in the table leaves ABI and CAB untouched.
void cUniBusUNITCC::Derive() {
    auto& t = suite::StatoContiCorrenti_().abiCabBanca;
    auto it = t.find(corrente_.banca);
    if (it != t.end()) {
        corrente_.abi = it->second.first;
        corrente_.cab = it->second.second;
    }
}

void RegistraClassi_KelUniBusArc01Lib() {
    suite::RegistraClasse("KelUniBusArc01Lib.cUniBusUNITCC", [] { return std::make_shared<cUniBusUNITCC>(); });
}
