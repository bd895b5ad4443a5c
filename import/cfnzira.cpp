// The post-import of the IRAP return: frontispiece, presentation data and commitment to transmit,
// quadro IR's region data, quadro IS's region code and the activity sections of quadri IQ, IP,
// IC and IE.
#include <array>
#include <cstdio>
#include <string>

#include "com/registro.h"
#include "import/fnz_altri_modelli.h"
#include "import/fnzsc.h"
#include "import/importazione.h"
#include "import/modimpte.h"
#include "import/routine_interno.h"
#include "import/stato.h"
#include "import/testo.h"
#include "records/records.h"
#include "services/librerie_altri_modelli.h"

using namespace fnzsc;

namespace {

// The intermediaries' layout in the first descriptor set of the IRAP maps.
constexpr int kLayoutIntermediario = 4;
// The IRAP libraries hand the record around in a text of this length.
constexpr std::size_t kLunghezzaTesto = 4096;

std::string TestoLibreria(const Record& r) {
    std::string t = r.buffer();
    if (t.size() < kLunghezzaTesto) t.resize(kLunghezzaTesto, ' ');
    return t;
}

bool SoloCifre(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

struct FamigliaAttivita {
    const char* id;
    const char* codice;
    std::array<const char*, 6> sezioni;  // nullptr ends a shorter list
    const char* libreria;
};

constexpr FamigliaAttivita kFamiglie[] = {
    {"QIQIDSEZIONE", "QIQCODATTSEZ", {"1", "2", "3", "4", "5", "4A"}, "KelRd4IRAPW32"},
    {"QRQIDSEZIONE", "QRQCODATTSEZ", {"1", "2", "3", "4", "5", "4A"}, "KelRd5IRAPW32"},
    {"QRQIDSEZIONE", "QRQCODATTSEZ", {"1", "2", "3", "5", nullptr, nullptr}, "KelRd6IRAPW32"},
    {"QRQBIDSEZIONE", "QRQBCODATTSEZ", {"1", "2", "3", "4", "5", "4A"}, "KelRd6bIRAPW32"},
};

}  // namespace

cFnzIRA::cFnzIRA() {
    auto metodo = [this](const char* nome, auto corpo) {
        RegistraPostImportazione(nome, [this, corpo](std::shared_ptr<Record>& r) {
            if (r) corpo(this, *r);
        });
    };
    metodo("QuadroFD_FDIRA", [](cFnzIRA* c, Record& r) { c->QuadroFD_FDIRA(r); });
    metodo("QuadroFD_PREIRA", [](cFnzIRA* c, Record& r) { c->QuadroFD_PREIRA(r); });
    metodo("QuadroIR_IRA", [](cFnzIRA* c, Record& r) { c->QuadroIR_IRA(r); });
    metodo("QuadroIS2_B", [](cFnzIRA* c, Record& r) { c->QuadroIS2_B(r); });
    metodo("QuadroIQ", [](cFnzIRA* c, Record& r) { c->QuadroAttivita(r, Attivita::IQ); });
    metodo("QuadroIP", [](cFnzIRA* c, Record& r) { c->QuadroAttivita(r, Attivita::IP); });
    metodo("QuadroIC", [](cFnzIRA* c, Record& r) { c->QuadroAttivita(r, Attivita::IC); });
    metodo("QuadroIE", [](cFnzIRA* c, Record& r) { c->QuadroAttivita(r, Attivita::IE); });
    // Kept for the maps that name it: the commitment is written by QuadroFD_PREIRA.
    RegistraMetodo("fnAggiornaTabellaImpegno", [](Argomenti&) { return Variante(false); });
}

void cFnzIRA::QuadroFD_FDIRA(Record& r) {
    const Contesto c(Telematico());
    // 1. The code as the suite keeps it.
    const std::string codice = importazione::Trim(r.Field("IRFDUNICODISP").RawValue());
    if (codice == "1") r.Field("IRFDUNICO").SetRawValue("2");
    else if (codice == "2") r.Field("IRFDUNICO").SetRawValue("3");
    else if (codice == "3" || codice == "4") r.Field("IRFDUNICO").SetRawValue("4");
    // 2. - 3. The frontispiece update of the model's IRAP library.
    std::string testo = TestoLibreria(r);
    const std::string tipo = c.Telematico().Modello().substr(0, 3);
    if (tipo == "750") WfnAggiornaDatiIR_FD("KelRd5IRAPW32", testo, 1);
    else if (tipo == "760") WfnAggiornaDatiIR_FD("KelRd6IRAPW32", testo, 1);
    // 4. These legal natures rewrite the declarant's existing element.
    const double natura = ValoreNumerico(r, "IRFDNATGIU");
    if (natura == 15 || natura == 55) c.Dichiarazione().AccodaElementi(false);
    r.setBuffer(std::string_view(testo).substr(0, r.buffer().size()));
}

void cFnzIRA::QuadroFD_PREIRA(Record& r) {
    const Contesto c(Telematico());
    // 1. The intermediary of the shared table, read with the first loaded set's layout.
    RiportaIntermediario(r, {"IPRECODINTERM", "IPREFFCFINT", "IPREIMPTRA", "IPREFFNISCAL"},
                         [] { return RecordPrimoSet(kLayoutIntermediario); });
    // 2. Who prepared the return, and the matching transmission flag.
    if (UgualeNumero(r, "IPREIMPTRA", 1)) {
        r.Field("PRETELFLAG1").SetRawValue("X");
        r.Field("PRETELFLAG2").SetRawValue(" ");
    } else {
        r.Field("PRETELFLAG1").SetRawValue(" ");
        r.Field("PRETELFLAG2").SetRawValue("X");
    }
    // 3. The IRAP procedure of the model, for the rest of the import.
    std::string& procedura = importazione::Importazione().Procedura;
    const std::string modello = procedura.substr(0, 3);
    if (modello == "740") procedura = "IRA4";
    else if (modello == "750") procedura = "IRA5";
    else if (modello == "760") procedura = "IRA6";
    ModImpTe::sbScriviImpegnoTrasmissione(static_cast<long>(r.Field("IPRECODINTERM").Intero()), c.AnnoFile(),
                                          procedura, Testo(r, "PRECODFI"), Testo(r, "IPREDATIMP"),
                                          Testo(r, "IPREIMPTRA"), Testo(r, "IPREINVAVV"), "");
}

void cFnzIRA::QuadroIR_IRA(Record& r) {
    // 1. - 2. The region as two digits, and its name.
    ::Field& regione = r.Field("QIRAPCODREG_P");
    const std::string codice = importazione::Trim(Testo(r, regione.Name()));
    if (SoloCifre(codice) && codice.size() <= 2) regione.SetRawValue(codice.size() == 1 ? "0" + codice : codice);
    Imposta(r, "QIRAPDESCREG_P", ModImpTe::fnDescrizioneRegione(importazione::Trim(regione.RawValue())));
    // 3. The number as three digits ("7" "007", "45" "045", "100" stays).
    ::Field& numero = r.Field("QIRAPNORREG_P");
    const std::string n = importazione::Trim(Testo(r, "QIRAPNORREG_P"));
    if (SoloCifre(n) && n.size() < 3) numero.SetRawValue(std::string(3 - n.size(), '0') + n);
}

void cFnzIRA::QuadroIS2_B(Record& r) {
    ::Field& regione = r.Field("QIS3REGIONI");
    const std::string codice = importazione::Trim(Testo(r, regione.Name()));
    if (SoloCifre(codice) && codice.size() == 1) regione.SetRawValue("0" + codice);
}

void cFnzIRA::QuadroAttivita(Record& r, Attivita quale) {
    const FamigliaAttivita& f = kFamiglie[static_cast<int>(quale)];
    for (const char* s : f.sezioni) {
        if (!s) break;
        const std::string id = std::string(f.id) + s;
        if (Vuoto(r, id)) break;
        // The library sees the record as the earlier sections left it; its text is not kept.
        std::string testo = TestoLibreria(r);
        const auto sezione = static_cast<int32_t>(r.Field(id).Intero());
        if (fnSezioneAttivaW32(f.libreria, testo, sezione) != 0) continue;
        ImpostaIntero(r, id, 0);
        Svuota(r, std::string(f.codice) + s);
    }
}
