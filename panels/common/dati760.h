#pragma once
// The data of the company return that a data root carries: the studies activity table of the
// reliability indices ("\usr\base\stuatt07"), and, for a demo root, two demo companies in the
// 760 anagraphic archive ("\usr\red6\anag6": one ordinary company, D6TISO "C", one
// non-commercial body, "E") with the registry of subjects ("/usr/base/anacom") that the quadro OP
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
// The demo companies, for tools and tests: an ordinary company, a non-commercial body and a
// non-resident company.
const std::vector<Societa>& SocietaDemo();

// Lays the studies activity table rows and the foreign states of the flag list (only into empty
// tables: an office's own tables are never touched) and, with `demo`, the demo companies and the registry subjects (records already there
// are replaced). False with `errore` set when an archive cannot be opened or written.
bool PosaDati760(const std::filesystem::path& radice, bool demo, std::string* errore = nullptr);

// The demo quadri of the first demo company: two ship rows of quadro RJ, module 1 of quadro RV
// section 1, and quadro RH with its RN losses and its RS participated companies; and of the
// non-resident company (the third): quadro RT with its two main records, one revalued
// shareholding and one of last year's to carry over (records already there are replaced). False
// with `errore` set on a failure.
bool PosaQuadriDemo(const std::filesystem::path& radice, std::string* errore = nullptr);

}  // namespace dati760
