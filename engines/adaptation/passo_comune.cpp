/*
 * Holds the write batch, the report writer and the text helpers the step routines share. Batch and
 * report both finish their work in their destructors, so a step that returns early still commits
 * its writes and closes its form. A report goes through Apri, then a heading per declarant, then
 * its lines; without a successful Apri the later calls do nothing.
 */
#include "engines/adaptation/passo_comune.h"

#include <cstdio>
#include <cstring>

#include "isam/isam.h"
#include "isam/lotto.h"
#include "kel32/kel32.h"

namespace adeg {

Lotto::Lotto(int handle, const char* testo) : testo_(testo ? testo : "") {
    if (handle >= 0) lotto_.emplace(handle);
}

// A destructor cannot return the failure, so it is displayed. Declare the batch after its archive,
// so that it commits while the handle is still open.
Lotto::~Lotto() {
    if (lotto_ && lotto_->Aperto() && lotto_->Conferma() != 0) errdisp(2, testo_.c_str());
}

bool AggiungiORiscrivi(int handle, const char* record) {
    // Any failed add leads to the rewrite, not just a duplicate key.
    return isamwa(handle, record) == 0 || isamrw(handle, record) == 0;
}

ReportPasso::~ReportPasso() {
    if (aperto_ && riportato_) WKelEform(modulo_, riga_, Ctx().fileMessaggi, 1, 0, 0, lpPds, lpKelWinEnviroment);
}

bool ReportPasso::Apri() {
    if (!ApriFormReport(modulo_, riga_)) return false;
    aperto_ = true;
    return true;
}

void ReportPasso::Intestazione(const char* codiceFiscale) {
    if (!aperto_) return;
    WKelEform(modulo_, riga_, Ctx().fileMessaggi, -99, 0, 0, lpPds, lpKelWinEnviroment);
    DichiaranteReport& d = Ctx().dichiaranteReport;
    // Reset first, so that no name from the previous declarant can remain.
    d = DichiaranteReport{};
    sbLeggiAnagraficaDichiarante(codiceFiscale);
    std::snprintf(riga_, sizeof riga_, "%4d %-16.16s %s %s", d.codice, codiceFiscale,
                  Testo(d.cognome, 40).c_str(), Testo(d.nome, 25).c_str());
    sbEseguiForm(modulo_, riga_, Ctx().fileMessaggi, 2, 0, 0);
    riportato_ = true;
}

void ReportPasso::Riga(const std::string& testo, int sezione) {
    if (!aperto_) return;
    WKelEform(modulo_, riga_, Ctx().fileMessaggi, -99, 0, 0, lpPds, lpKelWinEnviroment);
    std::snprintf(riga_, sizeof riga_, "%s", testo.c_str());
    sbEseguiForm(modulo_, riga_, Ctx().fileMessaggi, 2, 0, sezione);
}

std::string Testo(const char* campo, int n) {
    std::string t(campo, static_cast<size_t>(strnlen(campo, static_cast<size_t>(n))));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string TestoImporto(const char* record, int offset, int lunghezza) {
    if (TestCampo(record, offset, lunghezza, 5) == 0) return "";
    char t[64] = "";
    Check(t, record + offset, lunghezza, 5, 20, 2);
    return t;
}

}  // namespace adeg
