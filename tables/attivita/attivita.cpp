/*
 * Checks an activity code against the activity table and fills in the description, study code and
 * year of application that go with it in a caller's record, then offers helpers for module
 * numbering and right alignment. Control runs through fnControllaCodiceAttivita: it first confirms
 * the code in one archive, then collects the studies of that code and year from another and keeps
 * those the quadro accepts. Two entry points forward to it, and a third first takes missing data
 * from the subject register. State lives in the caller's Record; the two tables are opened and
 * closed within each lookup.
 */
#include "attivita.h"

#include <cctype>
#include "isam/isam.h"
#include <string>
#include <vector>

#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/servizisuite.h"

namespace attivita {

namespace {

constexpr const char* TabellaAttivita = "\\usr\\base\\coef07";
constexpr const char* TabellaStudi = "\\usr\\base\\stuatt07";
constexpr const char* IndiceModuliLM = "RD4QCMV2";
constexpr int LayoutModuloLM = 3;
constexpr int ArchivioModuliLM = 1;

// Activity table: code 1-6, description 7-106.
constexpr std::size_t LunghezzaCodice = 6;
// Offsets in these constants count from 0, while the layouts above count from 1: position 7 is
// offset 6.
constexpr std::size_t PosDescrizione = 6, LunghezzaDescrizione = 100;
// Study table: year 1-2, study code 3-7, activity 8-13, year of application 14-15.
constexpr std::size_t PosStudio = 2, LunghezzaStudio = 5, PosAttivitaStudi = 7, PosAnnoApplicazione = 13;
// StudiQualificati relies on this index grouping records by year and then activity, since it stops
// at the first record where either differs.
constexpr int IndiceStudi = 1;
// The same buffer carries the key in and the record out, and the read calls are not told its size,
// so it must not be shorter than a record of either table.
constexpr std::size_t LunghezzaChiave = 2048;

// The cast to unsigned char matters: toupper is undefined for negative values, which accented
// characters give where char is signed.
std::string Maiuscolo(std::string_view s) {
    std::string t(s);
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// An empty name means the caller has no such field and yields nullptr, so the pointers got from
// here are tested before use.
Field* CampoSe(Record& r, const std::string& nome) { return nome.empty() ? nullptr : &r.Field(nome); }

// The second character decides, with the year's list as the exception. The LM and RD quadri named
// here take every study; the RE ones take K codes plus listed ones; other quadri take non-K codes
// plus listed ones. In 2018 "AG14S" passes for "740_RE" because it is listed; in 2019 it is not,
// so it fails there.
bool QualificaStudio(const std::string& studio, std::int16_t anno, const std::string& quadro) {
    if (quadro == "740_LM2" || quadro == "740_LM1" || quadro == "740_RD" || quadro == "750_RD") return true;
    const bool k = studio.size() > 1 && studio[1] == 'K';
    const bool inElenco = fnCodiceInElencoAnno(Maiuscolo(studio), anno);
    if (quadro == "750_RE" || quadro == "740_RE" || quadro == "760B_RE") return k || inElenco;
    return !k || inElenco;
}

// The activity's record of the activity table; false when it is not there.
bool LeggiAttivita(const std::string& codice, std::string& record) {
    FileIsam f;
    if (!f.Open(TabellaAttivita, 1, 2) || f.Handle() < 0) return false;
    std::string k(LunghezzaChiave, ' ');
    // The key is blank-padded, so "1234" is looked up as "1234  " and then refused by the
    // comparison below, as is a code longer than six characters.
    k.replace(0, std::min(codice.size(), LunghezzaCodice), codice.substr(0, LunghezzaCodice));
    const bool letto = isamrk(f.Handle(), k.data(), 0) == 0;
    f.Close();
    // Only a whole code of six characters equals the record's key.
    if (!letto || Maiuscolo(k.substr(0, LunghezzaCodice)) != codice) return false;
    // The output is written only on success; on false the caller's record is unchanged.
    record = k;
    return true;
}

// Expects the uppercase six-character code that LeggiAttivita has already accepted. An archive
// that will not open gives an empty list, which the caller cannot tell from an activity without
// studies.
std::vector<std::string> StudiQualificati(const std::string& codice, std::int16_t anno, const std::string& quadro) {
    std::vector<std::string> candidati;
    FileIsam f;
    if (!f.Open(TabellaStudi, 1, 2) || f.Handle() < 0 || !f.SetKey(IndiceStudi)) return candidati;
    std::string k(LunghezzaChiave, ' ');
    stint(anno, k.data());
    k.replace(PosAttivitaStudi, codice.size(), codice);
    int esito = isamrg(f.Handle(), k.data(), 0);
    // The original compared the activity alone and so ran into the next year's records of the
    // same activity: the walk stops where the year changes too.
    while (esito == 0 && Maiuscolo(k.substr(PosAttivitaStudi, LunghezzaCodice)) == codice && ldint(k.data()) == anno) {
        // The whole buffer is kept, not just the study code, because the caller also takes the
        // year of application from it.
        if (QualificaStudio(k.substr(PosStudio, LunghezzaStudio), anno, quadro)) candidati.push_back(k);
        esito = isamrn(f.Handle(), k.data(), 0);
    }
    f.Close();
    return candidati;
}

}  // namespace

bool fnCodiceInElencoAnno(std::string_view sCodice, std::int16_t nAnno) {
    static const char* const k2018 =
        "AG03SAG04SAG08SAG10SAG11SAG12SAG13SAG14SAG15SAG41UAG53UAG73UAG74UAG82UAG87UAG91UAG93UAG94UAG99UAK08UAK16UAK19UAK21UAK23UAK26UAK28UAK30U";
    static const char* const k2019 =
        "AG03SAG04SAG08SAG10SAG11SAG12SAG13SBG14SAG15SAG41UAG53UAG73UBG74UAG82UAG87UAG91UAG93UAG94UAG99UBK08UBK16UBK19UBK21UBK23UAK26UAK28UAK30U";
    static const char* const k2020 =
        "BG03UBG04UBG08UBG10UBG11UBG13UBG15UBG41UBG53UBG73UBG74UBG82UBG87UBG91UBG93UBG94UBG99UBK08UBK16UBK19UBK21UBK23UBK26UBK28UBK30UCG14U";
    static const char* const k2021 =
        "BG03UBG04UBG08UBG10UBG11UBG13UBG15UBG41UBG53UBG73UBG82UBG87UBG91UBG93UBG94UBG99UBK26UBK28UBK30UCG14UCG74UCK08UCK16UCK19UCK21UCK23U";
    // An empty text would be found in any string, so it is refused first. The lists are
    // five-character codes run together and searched by substring with case respected: pass a
    // whole uppercase code. A year without a list matches nothing.
    if (sCodice.empty()) return false;
    const char* elenco = nAnno == 2018 ? k2018 : nAnno == 2019 ? k2019 : nAnno == 2020 ? k2020 : nAnno == 2021 ? k2021 : "";
    return std::string_view(elenco).find(sCodice) != std::string_view::npos;
}

// Returns -1 when the activity is unknown, 0 when it is known but no study was written, 1 when the
// single qualifying study was written, and otherwise the number of candidates.
std::int16_t fnControllaCodiceAttivita(std::string_view sCodice, Record& oRecord, const std::string& sCampoCodice,
                                       std::int16_t nAnno, const std::string& sChiaveQuadro,
                                       const std::string& sCampoStudio, const std::string& sCampoDescrizione,
                                       const std::string& sCampoAnnoApplicazione, bool bRipristina) {
    Field* codice = CampoSe(oRecord, sCampoCodice);
    Field* studio = CampoSe(oRecord, sCampoStudio);
    Field* descrizione = CampoSe(oRecord, sCampoDescrizione);
    Field* annoApplicazione = CampoSe(oRecord, sCampoAnnoApplicazione);
    // 1. what a restore puts back
    std::string vecchiaDescrizione, vecchioStudio, vecchioAnno;
    // The old values must be saved before the description is blanked below. The year is kept in
    // raw form so that it goes back byte for byte.
    if (bRipristina) {
        if (descrizione) vecchiaDescrizione = descrizione->Testo();
        if (studio) vecchioStudio = studio->Testo();
        if (annoApplicazione) vecchioAnno = annoApplicazione->RawValue();
    }
    // 2.-3. the activity table
    if (descrizione) descrizione->SetValue("");
    const std::string chiave = Maiuscolo(sCodice);
    std::string rec;
    if (!LeggiAttivita(chiave, rec)) {
        // 7. not found
        if (bRipristina) {
            // A restore blanks the rejected code itself but returns the other fields to their
            // earlier values. Without it, the code stays and the description is left blank.
            if (codice) codice->SetValue("");
            if (descrizione) descrizione->SetValue(vecchiaDescrizione);
            if (studio) studio->SetValue(vecchioStudio);
            if (annoApplicazione) annoApplicazione->SetRawValue(vecchioAnno);
        }
        return -1;
    }
    // 4. description and the qualifying study codes
    if (descrizione) descrizione->SetValue(rec.substr(PosDescrizione, LunghezzaDescrizione));
    if (!studio) return 0;
    const std::vector<std::string> candidati = StudiQualificati(chiave, nAnno, sChiaveQuadro);
    if (candidati.size() == 1) {
        studio->SetValue(candidati[0].substr(PosStudio, LunghezzaStudio));
        if (annoApplicazione) annoApplicazione->SetRawValue(candidati[0].substr(PosAnnoApplicazione, 2));
        return 1;
    }
    if (candidati.empty()) {
        studio->SetValue("");
        if (annoApplicazione) annoApplicazione->SetValue(0);
        return 0;
    }
    // With several candidates the study and year fields keep what they held, leaving the choice to
    // the caller.
    return static_cast<std::int16_t>(candidati.size());
}

std::int16_t fnLeggiAttivita(std::string_view sCodice, Record& oRecord, const std::string&, const std::string& sCampoCodice,
                             const std::string&, std::int16_t nAnno, const std::string& sChiaveQuadro,
                             const std::string& sCampoStudio, const std::string& sCampoDescrizione,
                             const std::string& sCampoUlteriore, std::int16_t& bRipristina) {
    // The restore flag arrives by reference but is only read; the unnamed parameters have no
    // effect.
    return fnControllaCodiceAttivita(sCodice, oRecord, sCampoCodice, nAnno, sChiaveQuadro, sCampoStudio,
                                     sCampoDescrizione, sCampoUlteriore, bRipristina != 0);
}

std::int16_t fnCompletaAttivitaStudio(std::string_view sCodice, Record& oRecord, const std::string&,
                                      const std::string& sCampoCodice, const std::string&, std::int16_t nAnno,
                                      const std::string& sChiaveQuadro, const std::string& sCampoStudio,
                                      const std::string& sCampoDescrizione, const std::string& sCampoAnnoStudio,
                                      std::int16_t& bRipristina) {
    return fnControllaCodiceAttivita(sCodice, oRecord, sCampoCodice, nAnno, sChiaveQuadro, sCampoStudio,
                                     sCampoDescrizione, sCampoAnnoStudio, bRipristina != 0);
}

// Mode 0 may fill the fields from the register and checks without restoring; any other mode skips
// the register and checks with restore.
void sbImpostaAttivitaDaAnagrafica(Record& oRecord, Dichiarazione* oDichiarazione, std::int16_t nModo,
                                   const std::string& sCampoCodice, const std::string& sCampoDescrizione,
                                   const std::string& sCampoCodat04, const std::string& sCampoStudio,
                                   const std::string& sCampoAnnoApplicazione, const std::string& sCampoArtigiano) {
    const int annoStudio = oDichiarazione ? std::max(0, WfnGetAnnoStudio(oDichiarazione->Chiave().c_str())) : 0;
    if (nModo == 0 && oDichiarazione) {
        std::shared_ptr<Record> unica = oDichiarazione->RecordUnica();
        if (unica) {
            // A simulation reads the register one year ahead: study year 2021 gives "20221231".
            // The study lookup at the end still uses 2021.
            const int anno = annoStudio + (WfnIsSimulazione() != 0 ? 1 : 0);
            char data[4] = {};
            stdata((std::to_string(anno) + "1231").c_str(), data, 8);
            std::string buf = unica->buffer();
            // The register is read into an enlarged copy, leaving the unica record's own buffer
            // alone; parte then cuts fields out of the copy using that record's layout.
            buf.resize(8192, ' ');
            if (WfnRedLeggiAnagrafica(-1, -1, -1, 0, buf.data(), 0, 1, data) >= 0) {
                auto parte = [&](const char* nome) {
                    Field* f = unica->Fields().Trova(nome);
                    return f ? buf.substr(static_cast<std::size_t>(f->Start()), static_cast<std::size_t>(f->Length()))
                             : std::string();
                };
                Field& codice = oRecord.Field(sCampoCodice);
                // A code already present wins over the register's, whereas the two optional fields
                // below are overwritten.
                if (codice.IsEmpty()) codice.SetValue(parte("AUCODAT07"));
                if (!sCampoCodat04.empty()) oRecord.Field(sCampoCodat04).SetValue(parte("AUCODAT04"));
                if (!sCampoArtigiano.empty()) oRecord.Field(sCampoArtigiano).SetValue(parte("AUARTIGI"));
            }
        }
    }
    // Read only now, so that a code just taken from the register is the one checked.
    const std::string valore = oRecord.Field(sCampoCodice).Testo();
    fnControllaCodiceAttivita(valore, oRecord, sCampoCodice, static_cast<std::int16_t>(annoStudio),
                              oDichiarazione ? oDichiarazione->QuadroAttivo() : std::string(), sCampoStudio,
                              sCampoDescrizione, sCampoAnnoApplicazione, nModo != 0);
}

// Finds the last module sharing the record's three key fields and returns its number plus one.
// Gaps are not filled: modules 1, 2 and 4 give 5, and no module gives 1.
std::int16_t fnProssimoModuloLM(Record& oRecord, Pds& oPds) {
    try {
        std::shared_ptr<Record> r = oPds.Record(LayoutModuloLM);
        r->fdArchivio(oPds.Handle(ArchivioModuliLM));
        // The caller's index is one of the archive's (a number); the set's own name otherwise.
        if (oRecord.Key() > 0) r->SetKey(oRecord.Key());
        else r->SetKey(IndiceModuliLM);
        r->Clear();
        for (const char* k : {"QQTR", "QQCOFI", "QQTRSEZ"}) r->Field(k).SetRawValue(oRecord.Field(k).RawValue());
        // Number 0 makes the walk begin ahead of module 1.
        r->Field("QUNUQUA").SetValue(0);
        // Copied before the walk, because each move replaces the contents of r.
        const std::string tr = r->Field("QQTR").RawValue(), cf = r->Field("QQCOFI").RawValue(),
                          sez = r->Field("QQTRSEZ").RawValue();
        long long ultimo = 0;
        for (int s = r->Requery(); s == 0; s = r->MoveNext()) {
            if (r->Field("QQTR").RawValue() != tr || r->Field("QQCOFI").RawValue() != cf ||
                r->Field("QQTRSEZ").RawValue() != sez)
                break;
            // The last number read is taken, not the largest, so the index in use must return
            // modules in ascending order.
            ultimo = r->Field("QUNUQUA").Intero();
        }
        return static_cast<std::int16_t>(ultimo > 0 ? ultimo + 1 : 1);
    } catch (...) {
        // an archive that cannot be read has no module yet: the first is 1
        return 1;
    }
}

// Pads on the left, or cuts the end of a longer text: width 5 turns "42" into "   42", width 3
// turns "12345" into "123". A width of zero or less gives an empty string.
std::string fnAllineaADestra(const std::string& sTesto, std::int16_t nLarghezza) {
    const std::size_t n = nLarghezza > 0 ? static_cast<std::size_t>(nLarghezza) : 0;
    if (sTesto.size() >= n) return sTesto.substr(0, n);
    return std::string(n - sTesto.size(), ' ') + sTesto;
}

}  // namespace attivita
