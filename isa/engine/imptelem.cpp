/*
 * Imports a sheet file into the archive, writes a declarant's sheets out for the telematic file,
 * and keeps a keyed list of Tracciato objects. On import, AcquisisciStudi reads the codes from the
 * first line, has Accettabile check them, then loads, fills, stamps and saves one sheet. On
 * export, cTelemStudi offers fnGeneraTelematicoISA both as a direct call and as a function
 * address. Both paths use the shared ModStudi::m_oChildApp: the import replaces and finally
 * releases it, the export creates it only if absent.
 */
#include "isa/engine/imptelem.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "base/errore.h"
#include "base/release.h"
#include "com/errori_com.h"
#include "isa/engine/modisa.h"
#include "isa/engine/testi_motore.h"
#include "isa/sheet/isadichiarante.h"
#include "isa/sheet/schedaisa.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"
#include "ret/childapp.h"
#include "services/messaggi.h"

namespace {

// The P line of an ISA file.
constexpr int ColAttivita = 90, LarAttivita = 6;
constexpr int ColModello = 102, LarModello = 2;
constexpr int ColCodiceIsa = 104, LarCodiceIsa = 5;

// Both codes must be plain ASCII: digits for the activity, exactly five letters or digits for the
// ISA code. An empty text fails too, so a first line too short to hold them is refused here, with
// a message to the user.
bool Accettabile(const std::string& attivita, const std::string& codiceIsa) {
    auto tutti = [](const std::string& s, auto pred) {
        if (s.empty()) return false;
        for (char c : s)
            if (!pred(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127) return false;
        return true;
    };
    if (!tutti(attivita, [](unsigned char c) { return std::isdigit(c) != 0; })) {
        suite::MostraMessaggio(testi_motore::CodiceAttivitaNonValido + attivita, suite::Pulsanti::OK,
                               suite::Icona::Esclamazione, testi_motore::TitoloAcquisizione);
        return false;
    }
    if (codiceIsa.size() != static_cast<size_t>(LarCodiceIsa) ||
        !tutti(codiceIsa, [](unsigned char c) { return std::isalnum(c) != 0; })) {
        suite::MostraMessaggio(testi_motore::CodiceIsaNonValido + codiceIsa, suite::Pulsanti::OK,
                               suite::Icona::Esclamazione, testi_motore::TitoloAcquisizione);
        return false;
    }
    return true;
}

}  // namespace

cImpTelem::cImpTelem() {
    RegistraMetodo("AcquisisciStudi", [this](Argomenti& a) {
        // Arguments go by position. The second and the fifth are converted and passed on, but the
        // method leaves them unnamed and unused; a fifth that is no object becomes a null pointer.
        AcquisisciStudi(Argomento(a, 0).Testo(), static_cast<std::int16_t>(Argomento(a, 1).Intero()),
                        Argomento(a, 2).Testo(), Argomento(a, 3).Testo(),
                        Argomento(a, 4).EOggetto() ? Argomento(a, 4).Riferimento() : nullptr, Argomento(a, 5).Booleano());
        return Variante();
    });
}

void cImpTelem::AcquisisciStudi(const std::string& CodFisc, std::int16_t, const std::string& Procedura,
                                const std::string& NomeFileStudi, const std::shared_ptr<Oggetto>&, bool isDefinitivo) {
    // 1. a context of its own; whatever the library held goes when the call ends
    ModStudi::m_oChildApp = std::make_shared<ChildApp>();
    // The destructor clears the context on the early return and on exceptions too. scheda is
    // declared later, so it is destroyed before the context goes. The local name rilascio does not
    // hide the namespace: a name before :: is not looked up among variables.
    struct Rilascio {
        ~Rilascio() { ModStudi::m_oChildApp.reset(); }
    } rilascio;
    // 2-3. The file's first line gives the ISA code, the activity and the model.
    auto file = ModIsa::fnApriFile(NomeFileStudi, "INPUT");
    if (!file) throw Errore(52, "Nome o numero di file non valido");
    std::string riga;
    file->LeggiRiga(riga);
    auto colonne = [&riga](int c, int n) {
        // Columns count from 1, and a short line yields an empty text where substr alone could
        // throw. The ISA code at column 104 is taken from index 103.
        return static_cast<size_t>(c - 1) < riga.size() ? riga.substr(static_cast<size_t>(c - 1), static_cast<size_t>(n)) : "";
    };
    const std::string codiceIsa = isa::Pulito(colonne(ColCodiceIsa, LarCodiceIsa));
    const std::string attivita = isa::Pulito(colonne(ColAttivita, LarAttivita));
    const long modello = static_cast<long>(ModStudi::ValTesto(colonne(ColModello, LarModello)));
    file->Chiudi();
    // The codes name the layout files and the engine's files: they are checked first.
    if (!Accettabile(attivita, codiceIsa)) return;
    ModStudi::m_nAnnoStudi = rilascio::AnnoImposta;
    ModStudi::sbImpostaArchivioDichiaranti(Procedura);
    const long tipoArchivio = static_cast<long>(ModStudi::ValTesto(ModStudi::m_sTipoArchivio));
    // 5-7. The sheet loaded, filled from the file and saved under the declarant's keys.
    cSchedaISA scheda;
    scheda.Init(tipoArchivio, rilascio::AnnoImposta, 0, CodFisc, rilascio::AnnoImposta);
    // The file is imported only if the sheet for these codes loaded; if either step answers false
    // nothing is saved, and Termina still runs.
    if (scheda.CaricaScheda(attivita, codiceIsa, modello, true) &&
        scheda.ImportaDaTracciato(NomeFileStudi, true, false, true)) {
        Record& g = scheda.RecordS()->Item("G");
        // Written after the import, so these values replace whatever the file put in the same
        // fields; Save has to come after them.
        g.Field("STUTIPORECORD").SetValue("G1");
        g.Field("STUCODFISC").SetValue(CodFisc);
        g.Field("STUANNO").SetValue(rilascio::AnnoImposta);
        g.Field("STUSTAMPATO").SetValue("N");
        g.Field("STUPROCEDURA").SetValue(ModStudi::m_sTipoArchivio);
        g.Field("STUCODSTUDIO").SetValue(codiceIsa);
        g.Field("STUCODATT").SetValue(attivita);
        g.Field("STUMODDICH").SetValue(modello);
        // The model year is the release's, as every sheet of this library has it.
        g.Field("STDANNOMODELLO").SetValue(rilascio::AnnoDichiarazione);
        g.Field("STUANNOAPPROVAZ")
            .SetValue(ModStudi::fnAnnoApprovazioneISA(attivita, codiceIsa));
        g.Field("STUDEFINITIVO").SetValue(isDefinitivo ? "S" : "N");
        scheda.Save(ModStudi::m_sTipoArchivio, CodFisc, 0, rilascio::AnnoImposta, -1);
    }
    scheda.Termina();
}

// ---- cTelemStudi ---------------------------------------------------------------------------------

long ModStudi::fnGeneraTelematicoISA(const std::string& stProcedura, const std::string& CodiceFiscale,
                                     const std::string& NomeFileTmp, long fdtelem, long /*AnnoArchivi*/,
                                     long lProgressivoDich, long& NumP, long& NumQ, long& NumR, long /*Studi*/) {
    // 1. The library's context, for the sheets' folders.
    if (!m_oChildApp) m_oChildApp = std::make_shared<ChildApp>();
    // 2. The declarant's sheets of the procedure.
    cIsaDichiarante dichiarante;
    // The year is the release's: the AnnoArchivi argument is ignored, as is Studi.
    dichiarante.anno(rilascio::AnnoImposta);
    dichiarante.Procedura(std::atol(stProcedura.c_str()));
    dichiarante.CodiceFiscale(CodiceFiscale);
    // 3.-4. The declarant archive of the procedure and the CAF of the frontispiece.
    sbImpostaCodiceFiscaleCAF(stProcedura, CodiceFiscale);
    // 5. A file left by an earlier run goes first.
    std::error_code ec;
    // With ec a failure is reported there instead of thrown, so a file that is missing or cannot
    // be removed does not stop the run.
    if (!NomeFileTmp.empty()) std::filesystem::remove(NomeFileTmp, ec);
    // 6. The P, Q and R records of the sheets into the telematic archive.
    dichiarante.GeneraTelematico(NomeFileTmp, fdtelem, lProgressivoDich, NumP, NumQ, NumR);
    return 0;
}

std::intptr_t cTelemStudi::GetIdEsportaTracciato() const {
    // Assigning to the typed pointer makes the compiler check the signature before the address
    // becomes an integer; whoever calls through it must turn it back into FnGeneraTelematicoISA.
    FnGeneraTelematicoISA f = &ModStudi::fnGeneraTelematicoISA;
    return FnPtr(reinterpret_cast<std::intptr_t>(f));
}

long cTelemStudi::CallTelematicoStudi(const std::string& stProcedura, const std::string& CodiceFiscale,
                                      const std::string& NomeFileTmp, long fdtelem, long AnnoArchivi,
                                      long lProgressivoDich, long& NumP, long& NumQ, long& NumR, long Studi) {
    return ModStudi::fnGeneraTelematicoISA(stProcedura, CodiceFiscale, NomeFileTmp, fdtelem, AnnoArchivi,
                                           lProgressivoDich, NumP, NumQ, NumR, Studi);
}

namespace {
std::shared_ptr<Dichiarante> g_dichiarante;
}

// The :: is needed: inside the class, Dichiarante alone names this method. The new reference
// replaces the one held before, for all cTelemStudi objects.
void cTelemStudi::Dichiarante(std::shared_ptr<::Dichiarante> d) { g_dichiarante = std::move(d); }

// ---- cColTracciati ------------------------------------------------------------------------------

Tracciato* cColTracciati::Add(const std::string& sKey, const std::string& sDichiarante) {
    // The two texts joined are the key, and Item and Remove expect that joined form. A duplicate
    // is reported and answered with nullptr, so the result must be tested before use.
    const std::string chiave = sKey + sDichiarante;
    for (const auto& v : voci_)
        if (isa::Uguali(v->Key(), chiave)) {
            suite::MostraMessaggio(testi_motore::ElementoNonInserito + sKey, suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, testi_motore::TitoloAcquisizione);
            return nullptr;
        }
    auto t = std::make_unique<Tracciato>();
    t->Key(chiave);
    t->Dichiarante(sDichiarante);
    voci_.push_back(std::move(t));
    // The collection stays the owner. The pointer survives later additions, since a growing vector
    // moves only the unique_ptr, and becomes invalid when that element is removed.
    return voci_.back().get();
}

Tracciato& cColTracciati::Item(std::string_view chiave) const {
    for (const auto& v : voci_)
        if (isa::Uguali(v->Key(), chiave)) return *v;
    throw Errore(com_errori::ArgomentoNonValido, com_errori::TestoArgomentoNonValido);
}

Tracciato& cColTracciati::Item(int posizione) const {
    if (posizione < 1 || posizione > Count())
        throw Errore(com_errori::IndiceFuoriIntervallo, com_errori::TestoIndiceFuoriIntervallo);
    return *voci_[static_cast<size_t>(posizione - 1)];
}

void cColTracciati::Remove(std::string_view chiave) {
    for (auto it = voci_.begin(); it != voci_.end(); ++it)
        if (isa::Uguali((*it)->Key(), chiave)) {
            // Destroys the Tracciato and moves later positions down by one; the return is needed
            // because erase invalidates the iterator.
            voci_.erase(it);
            return;
        }
    throw Errore(com_errori::ArgomentoNonValido, com_errori::TestoArgomentoNonValido);
}
