#include "panels/credits/contabilita_demo.h"

#include <filesystem>
#include <fstream>

#include "base/release.h"
#include "base/resolver.h"
#include "com/colbus.h"
#include "ret/dichiarazione.h"
#include "tables/attivita/dati_lm.h"

namespace {

// The flag the bus gives the individual return's model.
constexpr int TipoModello740 = 64;

// A row's description carries its credit code at characters 26 and 27.
std::string Descrizione(const std::string& codice, const std::string& testo) {
    std::string d = testo;
    d.resize(25, ' ');
    return d + codice + " " + testo;
}

}  // namespace

bool PosaContabilitaDemo(std::string* errore) {
    long codice = 0;
    for (const auto& d : suite::DichiarantiDemo())
        if (d.codiceFiscale == CfContabilitaDemo) codice = d.codice;
    auto file = suite::RisolviPercorso(suite::FileContabilitaColBus);
    std::error_code ec;
    if (file) std::filesystem::create_directories(file->parent_path(), ec);
    if (codice == 0 || !file || ec) {
        if (errore) *errore = codice == 0 ? "dichiarante dimostrativo assente" : "cartella CONTABILITA non creata";
        return false;
    }
    const std::string c = std::to_string(codice);
    std::ofstream out(*file);
    out << "# La contabilità dimostrativa del collegamento contabile (quadri RU e LM).\n"
        << "QUADRO|" << rilascio::AnnoImposta << "|" << TipoModello740 << "|740_RU\n"
        << "RIGO|" << c << "|740_RU|RU0005003061|" << Descrizione("G6", "Credito d'imposta")
        << "|1500|740_RU_SEZ1|RU1CREDSPETTP2|1|\n"
        << "RIGO|" << c << "|740_RU|RU0005003021|" << Descrizione("24", "Credito d'imposta")
        << "|800|740_RU_SEZ1|RU1CREDSPETT|1|\n"
        << "RIGO|" << c << "|740_RU|RU0130006083|Interconnessione|0|740_RU_SEZ4|RU4INTERCONBS21|2|0\n"
        // Quadro LM (the flat-rate regime's accounting, key "740_CM"): a second activity of his
        // section II module, with its positive components; the bus's dialog brings its code and
        // amount into the amounts record (rows "LM" + row + column + module).
        << "QUADRO|" << rilascio::AnnoImposta << "|" << TipoModello740 << "|740_CM\n"
        << "RIGO|" << c << "|740_CM|LM0023003001|Componenti positivi|4800|740_CM_SEZ2|QCMTOTCOMPPOS2|1|\n"
        << "VALORE|" << c << "|740_CM|230101|" << datilm::AttivitaSenzaStudio << "\n"
        << "VALORE|" << c << "|740_CM|230301|4800\n";
    out.close();
    if (!out) {
        if (errore) *errore = "scrittura di " + file->string() + " non riuscita";
        return false;
    }
    return true;
}
