/*
 * Gathers small procedures for the sheet window: function keys, a confirmation question, the
 * choice of an activity's ISA code, the colours of a model family and the ministry's instructions.
 * The ISA code is chosen by reading the candidates from an archive and testing them against the
 * quadro and against the year's list held here. The colours live in three shared arrays indexed by
 * palette row; sbImpostaColoriModello fills them and sets the current row, and RigaPalette gives
 * the row to read, so the former must run before any colour is used.
 */
#include "isa/window/modimpostazioni.h"

#include <cctype>
#include <cstring>

#include "base/env.h"
#include "com/interfacce.h"
#include "com/risorse.h"
#include "isa/testo.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "services/messaggi.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace ModImpostazioni {

long m_nIndicePalette = RigaPalettePredefinita;
// Indexed directly by row number, hence 28 places for rows 0 to 27. Rows without an entry in
// kRighe (0, 13, 14 and 17) stay 0, which is black.
std::array<long, 28> m_aColoreSfondo{}, m_aColoreTestata{}, m_aColoreChiaro{};

namespace {

// Windows virtual-key codes.
constexpr std::int16_t TastoF2 = 113;
constexpr std::int16_t TastoF12 = 123;
constexpr std::int16_t BitShift = 1;

struct Colori {
    int r, g, b;
};
// Each entry carries its own row number because the numbering has gaps; the position in kRighe
// means nothing.
struct RigaColori {
    int riga;
    Colori sfondo, testata, chiaro;
};
const RigaColori kRighe[] = {
    {1, {210, 220, 250}, {107, 134, 169}, {210, 220, 250}},  {2, {240, 225, 225}, {192, 131, 160}, {229, 205, 217}},
    {3, {247, 220, 213}, {218, 142, 133}, {241, 211, 204}},  {4, {220, 230, 220}, {103, 159, 160}, {195, 215, 215}},
    {5, {252, 224, 200}, {248, 159, 99}, {252, 198, 158}},   {6, {211, 250, 228}, {107, 193, 150}, {157, 211, 181}},
    {7, {232, 223, 243}, {177, 149, 203}, {212, 200, 227}},  {8, {233, 244, 249}, {162, 220, 234}, {233, 244, 249}},
    {9, {247, 220, 213}, {218, 142, 133}, {241, 211, 204}},  {10, {216, 226, 252}, {160, 186, 248}, {216, 226, 252}},
    {11, {211, 250, 228}, {107, 193, 150}, {157, 211, 181}}, {12, {211, 250, 228}, {107, 193, 150}, {157, 211, 181}},
    {15, {231, 231, 231}, {107, 107, 107}, {220, 220, 220}}, {16, {215, 195, 216}, {158, 49, 148}, {215, 195, 216}},
    {18, {181, 199, 214}, {99, 134, 165}, {198, 215, 231}},  {19, {231, 231, 231}, {107, 107, 107}, {220, 220, 220}},
    {20, {198, 231, 239}, {0, 170, 206}, {198, 231, 239}},   {21, {216, 240, 247}, {38, 192, 219}, {216, 240, 247}},
    {22, {216, 240, 247}, {38, 192, 219}, {216, 240, 247}},  {23, {221, 241, 231}, {97, 117, 107}, {210, 230, 220}},
    {24, {214, 231, 255}, {57, 113, 255}, {214, 231, 255}},  {25, {216, 240, 247}, {38, 192, 219}, {216, 240, 247}},
    {26, {252, 224, 200}, {248, 159, 99}, {252, 198, 158}},  {27, {214, 231, 255}, {57, 113, 255}, {214, 231, 255}},
};
// Row 23 when NEWTSAC is set.
const RigaColori kRiga23Nuova = {23, {214, 231, 255}, {57, 113, 255}, {214, 231, 255}};

// The model codes that share one palette row. Unused places of codici are null and the search must
// skip them.
struct Famiglia {
    long riga;
    const char* codici[5];
};
// No code appears under two rows, so the order of the entries does not matter. A code added twice
// would take the later row, since the search does not stop at the first match.
const Famiglia kFamiglie[] = {
    {1, {"740", "740QOV", "740CC", "740COIR"}},   {2, {"750", "750USP", "750CC", "750COIR"}},
    {3, {"760", "760USC", "760CC", "760CN", "760TR"}}, {4, {"760B", "760ENC"}},
    {5, {"730", "730_DICH", "730_CON"}},         {6, {"770", "770_SCS"}},
    {11, {"770_ORD"}},                           {15, {"CUR", "CUR_ORD", "CUR_AS"}},
    {7, {"IVA", "IVA_IVA"}},                     {8, {"DEL", "DEL_DEL"}},
    {9, {"IRAP", "740IR", "750IR", "760IR"}},     {10, {"760CNM"}},
    {16, {"760ITE"}},                            {18, {"TSS", "TSS_TSS"}},
    {19, {"TSS_TSF"}},                           {23, {"TSS_TSA"}},
    {27, {"TSS_TSC"}},                           {20, {"740TCT", "750TCT", "760TCT"}},
    {21, {"IVP_IVP", "IVP_IVPG", "IVP"}},        {22, {"IFT_IFT", "IFT"}},
    {25, {"ICT_ICT", "ICT"}},                    {24, {"DFE", "DFE_DFE"}},
    {26, {"CMU", "CMU_CMU"}},
};

// The ISA codes that fit every quadro, by year: five-character codes one after another.
struct ElencoAnno {
    // The codes are cut by position, so every one must be exactly five characters long: a shorter
    // or longer one would shift all those after it.
    int anno;
    const char* codici;
};
const ElencoAnno kElenchi[] = {
    {2018, "AG03SAG04SAG08SAG10SAG11SAG12SAG13SAG14SAG15SAG41UAG53UAG73UAG74UAG82UAG87UAG91UAG93UAG94UAG99UAK08UAK16UAK19UAK21UAK23UAK26UAK28UAK30U"},
    {2019, "AG03SAG04SAG08SAG10SAG11SAG12SAG13SBG14SAG15SAG41UAG53UAG73UBG74UAG82UAG87UAG91UAG93UAG94UAG99UBK08UBK16UBK19UBK21UBK23UAK26UAK28UAK30U"},
    {2020, "BG03UBG04UBG08UBG10UBG11UBG13UBG15UBG41UBG53UBG73UBG74UBG82UBG87UBG91UBG93UBG94UBG99UBK08UBK16UBK19UBK21UBK23UBK26UBK28UBK30UCG14U"},
    {2021, "BG03UBG04UBG08UBG10UBG11UBG13UBG15UBG41UBG53UBG73UBG82UBG87UBG91UBG93UBG94UBG99UBK26UBK28UBK30UCG14UCG74UCK08UCK16UCK19UCK21UCK23U"},
};

using isa::Maiuscolo;

// Only the first character counts: "1" and "10" switch it on, "0" and "true" do not.
bool DebugAttivo() {
    auto v = suite::AmbienteLeggi("KELDEBUG");
    return v && !v->empty() && (*v)[0] == '1';
}

// Any text that is not empty counts as set, "0" included.
bool VariabileImpostata(const char* nome) {
    auto v = suite::AmbienteLeggi(nome);
    return v && !v->empty() && (*v)[0] != '\0';
}

}  // namespace

void sbTastiFunzioneModulo(std::int16_t& KeyCode, std::int16_t& Shift, IMainForm& finestra) {
    std::string azione;
    // The mask looks at the Shift bit alone, so other keys held down with it do not matter. F12
    // without Shift falls through to the return, while F2 is taken whatever the Shift state.
    if ((Shift & BitShift) != 0 && KeyCode == TastoF12) azione = "Save";
    else if (KeyCode == TastoF2) azione = "Delete";
    else return;
    const bool perLink = finestra.ByLink();
    if (!perLink && !DebugAttivo()) return;
    Utilita::Istanza().SalvaImpostazione(suite::ApplicazioneAttiva() + "\\Settings", "LastQuadroExitState", "DOSCROLL");
    finestra.Execute(azione);
    // Both are references: zeroing them tells the caller that the key has been used up. On the
    // early returns above they keep their values.
    KeyCode = 0;
    Shift = 0;
}

bool fnChiediConferma(bool primo, bool chiedi, std::string_view titolo, Risorse* risorse,
                      const std::function<void()>& rifocalizza) {
    if (!chiedi) return true;
    Risorse propria;
    Risorse* r = risorse ? risorse : &propria;
    std::string ricordata;
    // Texts 4100 and 4101 are read from the default library, so a caller's Risorse set to another
    // one is switched for the reading. ricordata stays empty when no switch was made, and that is
    // what the restore after the answer tests.
    if (!r->NomeLibreria().empty() && Maiuscolo(r->NomeLibreria()) != Maiuscolo(Risorse::LibreriaPredefinita)) {
        ricordata = r->NomeLibreria();
        r->NomeLibreria(Risorse::LibreriaPredefinita);
    }
    const std::string testo = r->Stringa(primo ? 4100 : 4101);
    const int risposta = suite::MostraMessaggio(testo, suite::Pulsanti::SiNo, suite::Icona::Domanda, std::string(titolo), 1);
    if (!ricordata.empty()) r->NomeLibreria(ricordata);
    if (rifocalizza) {
        try {
            rifocalizza();
        } catch (...) {
            // the focus is a courtesy: a form that cannot take it changes nothing of the answer
        }
    }
    return risposta == suite::vbYes;
}

bool fnCodiceISAInElenco(std::string_view codice, std::int16_t anno) {
    if (codice.empty()) return false;
    for (const auto& e : kElenchi) {
        if (e.anno != anno) continue;
        const std::string_view l(e.codici);
        // Steps of five keep the comparison on code boundaries: in "AG03SAG04S" the codes "AG03S"
        // and "AG04S" are found, "G03SA" is not. A code of any other length never matches.
        for (size_t i = 0; i + 5 <= l.size(); i += 5)
            if (l.substr(i, 5) == codice) return true;
    }
    return false;
}

// Collects all the ISA codes the table gives for the activity in that year, then returns the first
// one, in archive order, that suits the quadro.
std::string fnCodiceISADaAttivita(std::string_view attivita, std::int16_t ModDic, std::int16_t anno) {
    // The ISA activity table: year at 1-2, ISA code 3-7, activity 8-13 (index 1: year, activity).
    constexpr size_t PosIsa = 2, PosAttivita = 7, LunghezzaAttivita = 6;
    const std::string att = Maiuscolo(attivita).substr(0, LunghezzaAttivita);
    std::vector<std::string> candidati;
    FileIsam f;
    if (f.Open("\\usr\\base\\stuatt07", 1, 1) && f.Handle() >= 0 && f.SetKey(1)) {
        std::string k(2048, ' ');
        // The key is laid out like the record: the year as a 2-byte integer at offset 0, the ISA
        // code left blank at 2, the activity at 7.
        stint(anno, k.data());
        k.replace(PosAttivita, att.size(), att);
        // An activity shorter than six characters is padded with blanks, as it is in the key, so
        // that "12345" is compared as "12345 ".
        std::string attesa = att;
        attesa.resize(LunghezzaAttivita, ' ');
        int r = isamrg(f.Handle(), k.data(), 0);
        // Index 1 sorts by year and activity, so the wanted records are adjacent and the first one
        // that differs ends the loop. Each read overwrites k with the record found, which is why
        // both parts are checked again.
        while (r == 0 && Maiuscolo(k.substr(PosAttivita, LunghezzaAttivita)) == attesa && ldint(k.data()) == anno) {
            candidati.push_back(k.substr(PosIsa, 5));
            r = isamrn(f.Handle(), k.data(), 0);
        }
    }
    f.Close();
    if (candidati.empty()) return "";
    // For these three values of ModDic a code must have K as its second letter, for the others it
    // must not. With ModDic 1, "BK08U" fits at once, while "BG03U" is accepted for 2020 only
    // because that year's list contains it.
    const bool quadroRE = ModDic == 1 || ModDic == 4 || ModDic == 8;
    for (const auto& c : candidati) {
        const bool k = c.size() > 1 && c[1] == 'K';
        if ((quadroRE ? k : !k) || fnCodiceISAInElenco(c, anno)) return c;
    }
    return "NC";
}

std::string fnNomeProgetto() { return "KelRedISA23Lib"; }

void sbImpostaColoriModello(std::string_view codice) {
    // The value -1 marks a family not found yet; the last step turns it into the default row, so
    // callers never see it.
    m_nIndicePalette = -1;
    for (const auto& f : kFamiglie)
        for (const char* c : f.codici)
            if (c && codice == c) m_nIndicePalette = f.riga;
    m_aColoreSfondo.fill(0);
    m_aColoreTestata.fill(0);
    m_aColoreChiaro.fill(0);
    // The entry is taken by copy because row 23 may be replaced as a whole. NEWTSAC is read at
    // each call, so a change in the environment shows at the next one.
    for (RigaColori r : kRighe) {
        if (r.riga == 23 && VariabileImpostata("NEWTSAC")) r = kRiga23Nuova;
        // Red goes in the low byte: the background of row 1, 210, 220, 250, becomes 210 + 220 *
        // 256 + 250 * 65536 = 16440530.
        m_aColoreSfondo[static_cast<size_t>(r.riga)] = RGB(r.sfondo.r, r.sfondo.g, r.sfondo.b);
        m_aColoreTestata[static_cast<size_t>(r.riga)] = RGB(r.testata.r, r.testata.g, r.testata.b);
        m_aColoreChiaro[static_cast<size_t>(r.riga)] = RGB(r.chiaro.r, r.chiaro.g, r.chiaro.b);
    }
    if (m_nIndicePalette < 0) m_nIndicePalette = RigaPalettePredefinita;
}

long RigaPalette() {
    // The index is a public variable that other code can set, so the range is checked here before
    // it is used on the 28-place arrays.
    return m_nIndicePalette >= 0 && m_nIndicePalette <= 27 ? m_nIndicePalette : RigaPalettePredefinita;
}

}  // namespace ModImpostazioni

// ---- ministry instructions ----------------------------------------------------------------------

#include "ret/istruzioni.h"
#include "com/registro.h"

namespace ModImpostazioni {

bool fnApriIstruzioniMinisteriali(IAppContainer* contenitore, std::string_view documento) {
    try {
        auto o = std::dynamic_pointer_cast<cIstruzioni>(suite::CreaOggetto(suite::ProgIdIstruzioni));
        if (!o) return false;
        std::string doc(documento);
        std::shared_ptr<IAppContainer> c;
        // The instructions object takes shared ownership, so the container must already be held by
        // a shared_ptr. If it is not, shared_from_this throws bad_weak_ptr, which the handler
        // below turns into False. A null container is passed on as an empty pointer.
        if (contenitore) c = std::dynamic_pointer_cast<IAppContainer>(contenitore->shared_from_this());
        if (!o->InitClass(doc, c)) return false;
        return o->IstruzioniMinisteriali();
    } catch (const std::exception&) {
        // instructions that cannot be opened answer False; the caller goes on without them
        return false;
    }
}

}  // namespace ModImpostazioni
