/*
 * Writes a small, consistent set of demo records for quadro TR, spread over the register of
 * subjects and three archives of the rd4quatr descriptor. Both descriptors are written through the
 * same Posa helper, which takes the data fields as a list and the key from a function. The writes
 * run in sequence and stop at the first failure, with nothing here to undo the earlier ones.
 * Amounts and codes repeat across the records, so a change to one usually needs its counterpart
 * changed too.
 */
#include "dati_tr.h"

#include <functional>
#include <optional>

#include "base/radice_temporanea.h"
#include "panels/common/posa_demo.h"
#include "records/records.h"

namespace datitr {

namespace {

using posademo::Campo;
using posademo::Posa;

// Archives of the TR descriptor that the demo writes.
constexpr int ArchivioTR = 0;
constexpr int ArchivioRN = 4;
constexpr int ArchivioTN = 5;
// Layouts are numbered apart from archives: TN is archive 5 but layout 3, and RN is 4 in both only
// by coincidence.
constexpr int LayoutTN2 = 3;
constexpr int LayoutRN = 4;

// Key setter for the declarant's own TR records: `sezione` picks the section and `numero` the row
// within it, so D 1 and D 2 are two rows of one section.
std::function<void(Record&)> ChiaveTR(char sezione, int numero) {
    return posademo::ChiaveQuadro("A", CfDichiaranteTR, std::string(1, sezione), numero);
}

bool PosaSoggettoUnica(std::string* errore) {
    Pds unica;
    if (!posademo::Apri(unica, "redunica", errore)) return false;
    return Posa(unica, 0, {{"AUCOGNO", NomeSocietaTrasparente}},
                [](Record& r) {
                    r.Field("AUTR").SetValue("A");
                    r.Field("AUCODFI").SetValue(CfSocietaTrasparente);
                },
                errore);
}

}  // namespace

bool PosaQuadroTRDemo(const std::filesystem::path& radice, std::string* errore) {
    std::optional<suite::RadiceTemporanea> rt;
    // An empty path keeps the data root already in force. Being declared before `p`, the temporary
    // root outlives it.
    if (!radice.empty()) rt.emplace(radice);
    Pds p;
    // All three archives are opened before the first write, so one that cannot be opened fails
    // with no record laid.
    if (!p.Load("rd4quatr") || p.ApriArchivio(ArchivioTR) < 0 || p.ApriArchivio(ArchivioRN) < 0 ||
        p.ApriArchivio(ArchivioTN) < 0) {
        if (errore) *errore = "Impossibile aprire rd4quatr: " + p.UltimoErrore();
        return false;
    }
    if (!PosaSoggettoUnica(errore)) return false;
    // The company's return names the declarant as partner, with the income it attributes.
    if (!Posa(p, LayoutTN2, {{"QTNSOCIO", CfDichiaranteTR}, {"TN2QUREUNDE", "500"}},
              [](Record& r) {
                  // Keyed by the company's tax code; the declarant appears only as data, in
                  // QTNSOCIO.
                  r.Field("QQTR").SetValue("A");
                  r.Field("QQCOFI").SetValue(CfSocietaTrasparente);
                  r.Field("QQTRSEZ").SetValue("2");
                  r.Field("QUNUQUA").SetValue(1);
              },
              errore))
        return false;
    // The host: TR1 separately taxed; TR3 as the computation gives it with the TR2 row.
    if (!Posa(p, 0,
              {{"QTRDEFINI", "S"}, {"QTRCALCMA", "N"}, {"QTRSTAMSN", "N"}, {"QTRSTABORG", "N"},
               {"QTRPLUSUNI1", "1000"}, {"QTRTIPO1", "2"}, {"QTRTOTPLUSUNI", "1500"}, {"QTRTOTPLUSSOS2", "1000"},
               {"QTRACCTASSEP", "200"}, {"QTRRATEAZ", "1"}, {"QTRCODIC", "8"}},
              ChiaveTR('A', 1), errore))
        return false;
    // These 500 make the host's total 1000 + 500 = 1500. The row is of type 1, so the separately
    // taxed total stays 1000 and its advance 0.2 x 1000 = 200.
    if (!Posa(p, 0,
              {{"QTRDEFINI", "S"}, {"QTRCODFISCSOC", CfSocietaTrasparente}, {"QTRPLUSUNI2", "500"}, {"QTRTIPO2", "1"},
               {"QTRCODIC", "8"}},
              ChiaveTR('B', 1), errore))
        return false;
    if (!Posa(p, 0,
              {{"QTRDEFINI", "S"}, {"QTRCODIDENT", "CH-4471-09"}, {"QTRDENOMIN", "ALPINA TRUST AG"}, {"QTRSTATO", "071"},
               {"QTRDESCSTATO", "SVIZZERA"}, {"QTRCODIC", "8"}},
              ChiaveTR('D', 1), errore))
        return false;
    if (!Posa(p, 0,
              {{"QTRDEFINI", "S"}, {"QTRCODIDENT", "FR-88213"}, {"QTRDENOMIN", "SOCIETE LUMIERE SA"}, {"QTRSTATO", "029"},
               {"QTRDESCSTATO", "FRANCIA"}, {"QTRCODIC", "8"}},
              ChiaveTR('D', 2), errore))
        return false;
    // Repeats the code and name of row D 1; keep the two rows equal.
    if (!Posa(p, 0,
              {{"QTRDEFINI", "S"}, {"QTRELEM", "1"}, {"QTRCODIDENT", "CH-4471-09"}, {"QTRDENOMIN", "ALPINA TRUST AG"},
               {"QTRDESCRIZIONE", "Conto corrente presso la banca depositaria"}, {"QTRPLUSUNI1", "25000"},
               {"QTRMODULO", "1"}, {"QTRCODIC", "8"}},
              ChiaveTR('E', 1), errore))
        return false;
    // RN of the third declarant: net tax 2345 on a total income of 10000.
    return Posa(p, LayoutRN, {{"QNIMPN", "2345"}, {"QNTORED", "10000"}},
                [](Record& r) {
                    // No TR record is laid here for this declarant, so his quadro opens as new and
                    // takes the rate 100 x 2345 / 10000 = 23.450.
                    r.Field("QQTR").SetValue("A");
                    r.Field("QQCOFI").SetValue(CfDichiaranteRN);
                    r.Field("QNQUADRO").SetValue("N");
                },
                errore);
}

}  // namespace datitr
