#pragma once
// The data of the company return that a data root carries: the studies activity table of the
// reliability indices ("\usr\base\stuatt07"), the urban free zones, and, for a demo root, three
// demo companies in the 760 anagraphic archive ("\usr\red6\anag6": an ordinary company, D6TISO
// "C", a non-commercial body, "E", and a trust, "C") with the registry of subjects ("/usr/base/anacom") that the quadro OP
// panels read names and personal data from.
#include <filesystem>
#include <string>
#include <vector>

namespace dati760 {

struct Societa {
    const char* codiceFiscale;
    int codice;
    const char* ragioneSociale;
    const char* tipoSoggetto;  // D6TISO
    const char* enteNonResidente = "";  // D6ENTENONRES: "X" for a non-resident entity
};
// The urban free zones (ZFU) by code (index 0 is code 1), as the legal list of the zones names
// their municipalities; UTF-8.
const std::vector<const char*>& ZoneFrancheUrbane();
// The suite's zone table behind the list view "redzfuv1" ("/usr/base/tabzfu", descriptor
// "redtabzfu"): the code as a 2-byte integer at 0 (characters 1-2), the name in 40 characters at 2
// (characters 3-42). PosaDati760 lays it when it is empty.
inline constexpr const char* ArchivioTabellaZFU = "/usr/base/tabzfu";

// The demo companies, for tools and tests: an ordinary company, a non-commercial body and a
// non-resident company.
const std::vector<Societa>& SocietaDemo();

// Lays the studies activity table rows and the foreign states of the flag list (only into empty
// tables: an office's own tables are never touched) and, with `demo`, the demo companies and the registry subjects (records already there
// are replaced). False with `errore` set when an archive cannot be opened or written.
bool PosaDati760(const std::filesystem::path& radice, bool demo, std::string* errore = nullptr);

// The demo quadri: two ship rows of quadro RJ, module 1 of quadro RV section 1, quadro RH with its
// RN losses and its RS participated companies, the TN1 record and two partners of quadro TN2 of
// the first demo company; quadro RT of the non-resident company (its two main records, one
// revalued shareholding and one of last year's to carry over); the PN1 record and one beneficiary
// of quadro PN2 of the trust; quadro TR of the third company (section I, three TR1 elements, one
// row of TR2, TR3 and TR4-TR5, two TR11 subjects and a TR12-TR20 row for each) (records already
// there are replaced). False with `errore` set on a
// failure.
bool PosaQuadriDemo(const std::filesystem::path& radice, std::string* errore = nullptr);

}  // namespace dati760
