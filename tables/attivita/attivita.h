#pragma once
// The activity and study-code tables of the suite as the LM panels and the import use them: the
// activity codes of "\usr\base\coef07" (code at 1-6, description at 7-106) and the study codes of
// "\usr\base\stuatt07" by year and activity (year 1-2, study code 3-7, activity 8-13, year of
// application 14-15; index 1 keeps one year's records of an activity together). No message, no
// state: each call opens the tables it needs and closes them before it returns. Errors of the
// record layer pass to the caller.
//
// The callers address the fields of their record by name; an empty name leaves that field out.
#include <cstdint>
#include <string>
#include <string_view>

class Dichiarazione;
class Pds;
class Record;

namespace attivita {

// The activity code against the tables. Results: -1 the code is not in "\usr\base\coef07" (or the
// table cannot be opened); 0 found and no study-code field named, or no study code qualified
// (study-code field "", year-of-application field 0); 1 exactly one qualified and was written
// (study code, and the year of application as its stored two bytes); n >= 2 that many qualified
// and the study fields keep their values. The description field is emptied first and, for a
// code found, filled. A code not found with `bRipristina` set empties the code field and puts
// back the description, study code and year of application the fields had on entry.
//
// Which study codes qualify by quadro key: "740_LM2", "740_LM1", "740_RD", "750_RD" every one;
// "740_RE", "750_RE", "760B_RE" those whose second character is "K" or that the year's list
// holds (fnCodiceInElencoAnno); any other key those whose second character is not "K" or that
// the list holds. The records of the activity are read from the year's first one for as long as
// both the activity and the year match.
std::int16_t fnControllaCodiceAttivita(std::string_view sCodice, Record& oRecord, const std::string& sCampoCodice,
                                       std::int16_t nAnno, const std::string& sChiaveQuadro,
                                       const std::string& sCampoStudio, const std::string& sCampoDescrizione,
                                       const std::string& sCampoAnnoApplicazione, bool bRipristina);

// The same check in the argument order of the LM panels (`fnLeggiAttivita`) and of the import's
// post-import functions (`fnCompletaAttivitaStudio`): code, record, a text not read, the code
// field, a text not read, the year, the quadro key, the study-code field, the description field,
// the further (year-of-application) field, the restore switch.
std::int16_t fnLeggiAttivita(std::string_view sCodice, Record& oRecord, const std::string& sNonUsato1,
                             const std::string& sCampoCodice, const std::string& sNonUsato2, std::int16_t nAnno,
                             const std::string& sChiaveQuadro, const std::string& sCampoStudio,
                             const std::string& sCampoDescrizione, const std::string& sCampoUlteriore,
                             std::int16_t& bRipristina);
std::int16_t fnCompletaAttivitaStudio(std::string_view sCodice, Record& oRecord, const std::string& sCampoFlag,
                                      const std::string& sCampoCodice, const std::string& sNonUsato, std::int16_t nAnno,
                                      const std::string& sChiaveQuadro, const std::string& sCampoStudio,
                                      const std::string& sCampoDescrizione, const std::string& sCampoAnnoStudio,
                                      std::int16_t& bRipristina);

// With `nModo` 0 the declarant's register record valid on 31 December of the studies year (one
// more in simulation) is read through WfnRedLeggiAnagrafica: an empty code field takes the
// register's AUCODAT07, and the fields named for AUCODAT04 and AUARTIGI take the register's values
// (overwritten). Then, in every mode, the code is checked (fnControllaCodiceAttivita, studies
// year, the return's current quadro key, restore switch on for a mode other than 0).
void sbImpostaAttivitaDaAnagrafica(Record& oRecord, Dichiarazione* oDichiarazione, std::int16_t nModo,
                                   const std::string& sCampoCodice, const std::string& sCampoDescrizione,
                                   const std::string& sCampoCodat04, const std::string& sCampoStudio,
                                   const std::string& sCampoAnnoApplicazione, const std::string& sCampoArtigiano);

// The study-code lists of the years 2018-2021 (five-character codes one after the other): True
// when the code occurs anywhere in the year's list; False for an empty code or another year.
bool fnCodiceInElencoAnno(std::string_view sCodice, std::int16_t nAnno);

// The next module number of the record's declarant and section: through layout 3 of the LM
// descriptor set on its archive 1 and the record's index (or "RD4QCMV2"), the last stored module
// with the record's QQTR, QQCOFI and QQTRSEZ plus 1; 1 when there is none or a read fails.
std::int16_t fnProssimoModuloLM(Record& oRecord, ::Pds& oPds);

// The text right-aligned in `nLarghezza` characters (blanks in front), or its first
// `nLarghezza` characters when longer.
std::string fnAllineaADestra(const std::string& sTesto, std::int16_t nLarghezza);

}  // namespace attivita
