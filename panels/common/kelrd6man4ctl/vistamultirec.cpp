#include "vistamultirec.h"

#include <cctype>

#include "isam/isam.h"
#include "records/records.h"
#include "panels/common/supporto/unica.h"

namespace PANNELLI_NS {

namespace {

std::string Maiuscolo(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct ColonnaCodificata {
    const char* vista;
    int inizio;      // first position of the target column (1-based)
    int lunghezza;
    int sorgente;    // position of the coded character (1-based)
    const char* uno;
    const char* due;
};
const ColonnaCodificata kColonne[] = {
    {"RD6RO2V3", 2301, 10, 190, "Totale", "Parziale"},
    {"RD6RO3V3", 2049, 10, 32, "Totale", "Parziale"},
    {"RD6RN1V4", 2071, 20, 260, "Fusione propria", "Incorporazione"},
};

// Writes `testo` blank-padded over positions [inizio, inizio + lunghezza) (1-based).
void Scrivi(std::string& linea, int inizio, int lunghezza, const std::string& testo) {
    const auto da = static_cast<std::size_t>(inizio - 1);
    const auto n = static_cast<std::size_t>(lunghezza);
    if (linea.size() < da + n) linea.resize(da + n, ' ');
    std::string t = testo.substr(0, n);
    t.resize(n, ' ');
    linea.replace(da, n, t);
}

}  // namespace

void VistaMultiRec::NomeVista(const std::string& nome) { nome_ = Maiuscolo(nome); }

void VistaMultiRec::OnFillLine(std::string& linea) {
    const std::string vista = Maiuscolo(nome_);
    if (vista == "RD6RF1V2") {
        sbNomeDaUnica(linea);
        return;
    }
    for (const auto& c : kColonne) {
        if (vista != c.vista) continue;
        const auto p = static_cast<std::size_t>(c.sorgente - 1);
        const char codice = p < linea.size() ? linea[p] : ' ';
        Scrivi(linea, c.inizio, c.lunghezza, codice == '1' ? c.uno : codice == '2' ? c.due : "");
        return;
    }
}

}  // namespace PANNELLI_NS
