// The sheet as engine record file (EsportaTracciato) and back (ImportaDaTracciato).
#include <cctype>
#include <filesystem>

#include "base/errore.h"
#include "isa/engine/protocollo_motore.h"
#include "isa/engine/testi_motore.h"
#include "isa/engine/tracciato.h"
#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/window/modstudi.h"
#include "kel32/kel32.h"
#include "services/campi_unica.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;
namespace m = isa::motore;

namespace {

constexpr const char* CodiceContoUnita = "0100001";  // after the group letter: the units' count
constexpr int ColonnaNote = 109;
constexpr int LunghezzaNote = 1768;
constexpr const char* CodiceFinePrecompilato = "IFU00101";

// The telematic archive record of one engine line.
constexpr size_t LunghezzaTelematico = 2048;
// Offsets count from 0, the remarks beside them from 1. The fields lie end to end (16 + 1 + 4 + 2
// + 4 + 4 = 31), so a change of one width moves everything after it. The line ends at offset 1929;
// the last 119 bytes of the 2048 belong to no field.
constexpr size_t TelCodiceFiscale = 0;    // 1-16: columns 2-17 of the line
constexpr size_t LarCodiceFiscale = 16;
constexpr size_t TelTipo = 16;            // 17: column 1
constexpr size_t TelModulo = 17;          // 18-21: long, columns 18-25
constexpr size_t TelNumero = 21;          // 22-23: integer, columns 26-28
constexpr size_t TelProgressivo = 23;     // 24-27: long, the progressive of the tax code
constexpr size_t TelDichiarazione = 27;   // 28-31: long, lProgressivoDich
constexpr size_t TelRiga = 31;            // 32-1929: the line

bool Cifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Every step of the compilation goes on past a failure of the one before.
template <typename F>
void Passo(F&& f) {
    // What a step did before it threw stays done. Steps also nest: a field that fails inside its
    // own step is lost alone, and the loop around it goes on.
    try {
        f();
    } catch (const std::exception&) {
        // a failing step is skipped and the next one runs, as the export always did
    }
}

// Breaks are dropped without a blank in their place: "ab\r\ncd" becomes "abcd".
std::string SenzaAcapo(std::string s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != '\r' && s[i] != '\n') r.push_back(s[i]);
    return r;
}

// One more than the highest progressive of the buffer's tax code in the archive of `handle`.
void ProssimoProgressivo(std::string& buffer, int handle) {
    Record r;
    r.Fields().Add("TEL", TipoTesto, 0, static_cast<int>(LunghezzaTelematico), static_cast<int>(LunghezzaTelematico), 0);
    r.fdArchivio(handle);
    // The probe is a copy with a blank type and zero numbers, so the search starts ahead of the
    // records of this tax code. The caller's buffer keeps its own values.
    std::string chiave = buffer;
    chiave[TelTipo] = ' ';
    stlong(0, chiave.data() + TelModulo);
    stint(0, chiave.data() + TelNumero);
    stlong(0, chiave.data() + TelProgressivo);
    r.setBuffer(chiave);
    long massimo = 0;
    // The walk ends at the first record of another tax code or when no record follows. The maximum
    // is kept over the whole group because the progressives need not come in rising order. With no
    // record found it stays 0 and the first progressive is 1.
    for (int s = r.Requery(); s == 0; s = r.MoveNext()) {
        const std::string& b = r.buffer();
        if (b.compare(TelCodiceFiscale, LarCodiceFiscale, buffer, TelCodiceFiscale, LarCodiceFiscale) != 0) break;
        massimo = std::max(massimo, ldlong(b.data() + TelProgressivo));
    }
    // The number is held in the buffer alone until the caller saves it, so the next line can be
    // numbered only after that save.
    stlong(massimo + 1, buffer.data() + TelProgressivo);
}

}  // namespace

void scheda::ScriviRecordTelematico(std::string& b, const std::string& l, long fdtelem, long lProgressivoDich) {
    using namespace isa::tracciato;
    b.resize(LunghezzaTelematico, ' ');
    // The tax code has to be in the buffer before the call below, which picks the records to count
    // by it.
    b.replace(TelCodiceFiscale, LarCodiceFiscale, Colonne(l, ColonnaCodiceFiscale, LarghezzaCodiceFiscale));
    ProssimoProgressivo(b, static_cast<int>(fdtelem));
    b[TelTipo] = l.empty() ? ' ' : l[0];
    // Digits in the line become a binary number here: "00000012" is stored as the 4-byte value 12,
    // and text without leading digits as 0.
    stlong(std::atol(Colonne(l, ColonnaModulo, LarghezzaModulo).c_str()), b.data() + TelModulo);
    stint(std::atoi(Colonne(l, ColonnaNumero, LarghezzaNumero).c_str()), b.data() + TelNumero);
    stlong(lProgressivoDich, b.data() + TelDichiarazione);
    // Padding and cutting give the line exactly the length it replaces, which keeps the buffer at
    // its fixed size.
    b.replace(TelRiga, m::LunghezzaRiga, (l + std::string(m::LunghezzaRiga, ' ')).substr(0, m::LunghezzaRiga));
    Record r;
    r.Fields().Add("TEL", TipoTesto, 0, static_cast<int>(LunghezzaTelematico), static_cast<int>(LunghezzaTelematico), 0);
    r.fdArchivio(static_cast<int>(fdtelem));
    r.setBuffer(b);
    r.Save(1);
}

// Answers -99 when nothing is attempted: no sheet is loaded, or a telematic export meets a
// blocking exclusion cause. Exceptions caught inside the single steps of the compilation do not
// reach this level, so -1 comes from the code around them.
std::int16_t cSchedaISA::EsportaTracciato(const std::string& FileName, bool IsTelematico, long fdtelem,
                                          long lProgressivoDich, std::int16_t) {
    try {
        if (!SchedaCaricata()) return -99;
        if (IsTelematico && ModStudi::fnCausaEsclusioneBloccante(CauseEsclusione())) return -99;
        Tracciato t;
        fnCompilaTracciato(t, IsTelematico, fdtelem, lProgressivoDich);
        if (!IsTelematico) {
            auto p = isa::PercorsoIsa(FileName);
            std::error_code ec;
            if (p && fs::exists(*p, ec)) fs::remove(*p, ec);
        }
        t.Serialize(FileName);
        return 0;
    } catch (const std::exception&) {
        // an export that fails answers -1, its file perhaps part written; the sheet is not touched
        return -1;
    }
}

// The order matters: fields go to the lines opened before them, the notes get their own line after
// the panels, and the archive copy comes last because it needs finished lines. The sheet's own
// records change too: names in "G", unit counts in "E", notes without line breaks in "N".
long cSchedaISA::fnCompilaTracciato(Tracciato& t, bool IsTelematico, long fdtelem, long lProgressivoDich) {
    Record& g = G();
    t.IsTelematico(IsTelematico);
    t.RecordG(&g);
    // 2. the declarant's names from the master record read last
    Passo([&] {
        const std::string& b = ModStudi::m_sBufferDichiarante;
        // Values up to 3 fill surname and name, higher ones the business name; the other kind is
        // emptied so that no earlier value goes out with it. If the master buffer ends before an
        // offset, substr throws and the step stops, keeping the fields already set.
        if (g.Field("STUMODDICH").Intero() <= 3) {
            g.Field("STDCOGNOME").SetValue(scheda::Maiuscolo(b.substr(unica::AUCOGNO, unica::LarCognomeTracciato)));
            g.Field("STDNOME").SetValue(scheda::Maiuscolo(b.substr(unica::AUNOME, unica::LarNome)));
            g.Field("STDRAGSOC").SetValue("");
        } else {
            g.Field("STDRAGSOC").SetValue(scheda::Maiuscolo(b.substr(unica::InizioRagioneTracciato, unica::LarCognome)));
            g.Field("STDCOGNOME").SetValue("");
            g.Field("STDNOME").SetValue("");
        }
    });
    Passo([&] {
        t.newRecord("P");
        t.newRecord("Q");
    });
    // 4. the layout, panel by panel
    Passo([&] {
        if (!m_LST || !t.CurrentRecord()) return;
        for (const auto& pannello : m_LST->Pannelli()) {
            const std::string L = pannello->Codice.substr(0, 1);
            if (pannello->Codice == "K0" && !IsTelematico) continue;
            for (const auto& campo : pannello->Campi) {
                CampoIsa& f = *campo;
                // The marker field stands for the whole repeated group. For letter "B" it is
                // "GROUPDEF_B": the number of compiled units goes out under "B0100001", followed
                // by the fields of each unit. With fewer than two panels nothing is written for
                // it.
                if (scheda::Maiuscolo(f.Macro) == "GROUPDEF_" + L) {
                    if (pannello->NumPanels() < 2) continue;
                    Passo([&] {
                        const std::string codice = L + CodiceContoUnita;
                        Record conto;
                        conto.Fields().Add(codice, TipoIntero, 0, 2, 2, 0);
                        const std::int16_t n = UnitaCompilate(pannello->Codice);
                        conto.Field(codice).SetValue(n);
                        Record& e = m_RecordS->Item("E");
                        e.Field("GROUPDEF_" + L).SetValue(n);
                        // When the count of group "E" reads as empty, the one of group "B" is
                        // exported in its place. GROUPDEF_E keeps the figure from UnitaCompilate.
                        if (L == "E" && conto.Field(codice).IsEmpty() && ModStudi::fnEsisteCampo(&e, "GROUPDEF_B") &&
                            e.Field("GROUPDEF_B").Intero() != conto.Field(codice).Intero())
                            conto.Field(codice).SetValue(e.Field("GROUPDEF_B").Intero());
                        // Esporta works from a field description, so one is made up here for the
                        // count held in the temporary record.
                        CampoIsa d;
                        d.Macro = d.Codice = codice;
                        d.Tipo = "NU2";
                        d.Esportabile = true;
                        d.TipoDato = "N";
                        d.Tiporecord = "E";
                        t.Esporta(d, conto);
                        for (const auto& unita : pannello->PannelliMul)
                            for (const auto& u : unita->Campi) {
                                if (!u->Dati() || u->Codice.empty() || Cifra(u->Codice[0])) continue;
                                if (Record* r = m_RecordS->Trova(u->Tiporecord)) Passo([&] { t.Esporta(*u, *r); });
                            }
                    });
                    continue;
                }
                // The marker branch above writes this count, so "E0100001" is passed over here,
                // while "F0100001" goes out as an ordinary field.
                if (f.Codice == L + CodiceContoUnita && L != "F") continue;
                if (f.Codice.empty() || !f.Dati()) continue;
                if (scheda::Maiuscolo(f.Macro) == "STUCODSTUDIO" &&
                    !ModStudi::fnSchedaCompilata(pannello.get(), m_RecordS.get()))
                    continue;
                if (Record* r = m_RecordS->Trova(f.Tiporecord)) Passo([&] { t.Esporta(f, *r); });
            }
        }
    });
    // 5. the notes
    if (IsTelematico || ModStudi::fnModalitaInterna()) {
        Passo([&] {
            t.newRecord("R");
            Record& n = m_RecordS->Item("N");
            // A line break inside the notes would split the fixed-length line in two.
            n.Field("STUXNOTE").SetValue(SenzaAcapo(n.Field("STUXNOTE").Testo()));
            CampoIsa d;
            d.TipoDato = "A";
            d.Lunghezza = LunghezzaNote;
            d.Esportabile = true;
            // For the notes the code is a column number, not an element code: 1768 characters from
            // column 109 reach column 1876.
            d.Codice = std::to_string(ColonnaNote);
            d.Macro = "STUXNOTE";
            t.Esporta(d, n);
        });
    }
    // 6. the telematic archive
    if (IsTelematico) {
        // One buffer serves all lines. Each is saved before the next is numbered, so if the
        // highest stored progressive of a tax code is 3, its next lines get 4, 5 and so on.
        std::string b(LunghezzaTelematico, ' ');
        for (const auto& riga : t) {
            Passo([&] { scheda::ScriviRecordTelematico(b, riga->Riga, fdtelem, lProgressivoDich); });
        }
    }
    return t.Count();
}

// False means that the file is not there, and the sheet is then unchanged. True says that the file
// was walked to its end, even if no element was taken.
bool cSchedaISA::ImportaDaTracciato(const std::string& FileName, bool ImportaAltriTracciati, bool IsCalcolo,
                                    bool IsImportazione) {
    {
        auto p = isa::PercorsoIsa(FileName);
        std::error_code ec;
        if (!p || !fs::is_regular_file(*p, ec)) {
            suite::MostraMessaggio(testi_motore::CalcoloNonRiuscito, suite::Pulsanti::OK, suite::Icona::Critico,
                                   testi_motore::TitoloImportazione);
            return false;
        }
    }
    Tracciato t;
    t.LeggiTracciato(FileName);
    // 3. the engine version
    if ((IsCalcolo || IsImportazione) && t.Count() > 0)
        if (RecordTrc* s1 = t.Trova("S1"))
            G().Field("VERSIONEMOTORE").SetValue(isa::tracciato::Colonne(s1->Riga, m::ColonnaVersione, m::LarghezzaVersione));
    // 4. the elements of the Q lines, each line's area in whole elements
    std::string elementi;
    const int fineArea = m::ColonnaVersione - 1;  // columns 109-1891
    for (const auto& r : t) {
        if (r->sKey.empty() || (r->sKey[0] != 'Q' && r->sKey[0] != 'q')) continue;
        std::string area = scheda::Pulito(isa::tracciato::Colonne(r->Riga, m::InizioElementi, fineArea - m::InizioElementi + 1));
        // An area that ends 5 characters into an element gets the missing blanks back. Without
        // them the elements of the next Q line would start off the fixed step used below.
        const size_t resto = area.size() % m::LarghezzaElemento;
        if (resto) area.append(m::LarghezzaElemento - resto, ' ');
        elementi += area;
    }
    // Clearing comes after the file check and the reading, so a missing file leaves the old
    // results in place, and before the import, so a result the engine no longer gives does not
    // survive.
    if (IsCalcolo) sbAzzeraRisultati();
    // 6. a calculation takes what follows the precompiled-data type: the engine's results (a
    // file without that element is walked whole: the take rule below keeps only results)
    if (!IsImportazione) {
        // Going by whole elements keeps a value that happens to contain the code from matching.
        // The element found is dropped as well: if it is the third, three are erased.
        for (size_t p = 0; p + m::LarghezzaCodice <= elementi.size(); p += m::LarghezzaElemento)
            if (elementi.compare(p, m::LarghezzaCodice, CodiceFinePrecompilato) == 0) {
                elementi.erase(0, std::min(elementi.size(), p + m::LarghezzaElemento));
                break;
            }
    }
    // 7. the elements, with the take flag carried from one to the next
    bool prendi = false;
    for (size_t p = 0; p < elementi.size(); p += m::LarghezzaElemento) {
        const std::string codice = scheda::Pulito(elementi.substr(p, m::LarghezzaCodice));
        // In a calculation a code not starting with "I" turns taking off, and an "I" code turns it
        // on. "IDF" codes and the end code leave it as it was: after "IAI00101" an "IDF" element
        // is taken, after a "B" code it is not. In an import the first code not starting with "I"
        // turns it on for good.
        if (codice.empty() || codice[0] != 'I') prendi = IsImportazione;
        else if (codice.rfind("IDF", 0) != 0 && codice != CodiceFinePrecompilato) prendi = true;
        if (!prendi || codice.empty()) continue;
        CampoIsa* campo = GetLSTField(codice);
        // This check follows the flag update, so an element the layout does not know still decides
        // for those after it.
        if (!campo || !campo->Importabile) continue;
        const std::string lettera = scheda::Maiuscolo(campo->Tiporecord);
        // Without ImportaAltriTracciati the notes and the accounting elements keep what they hold.
        if (!ImportaAltriTracciati && lettera != "G" && lettera != "E" && lettera != "C") continue;
        if (Record* r = m_RecordS->Trova(campo->Tiporecord)) t.Importa(*campo, *r);
    }
    // Set last, so an import that throws on the way does not get the mark here.
    if (IsCalcolo) G().Field("STUCALCOLATO").SetValue("X");
    return true;
}
