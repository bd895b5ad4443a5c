// The declarant's ISA sheets: the scan of the sheet archive and a new sheet for an activity.
#include "isa/sheet/isadichiarante.h"

#include "isa/percorsi.h"

#include "base/env.h"
#include "base/release.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/testo.h"
#include "isa/window/modimpostazioni.h"
#include "isa/window/modstudi.h"
#include "records/records.h"
#include "records/stati.h"
#include "settings/utilita.h"

namespace {

// Looks at the first character only: "1" and "10" turn it on, an unset or empty variable leaves it
// off.
bool SimulazioneContabile() {
    auto v = suite::AmbienteLeggi("DATICONTABILIDASIM");
    return v && !v->empty() && (*v)[0] == '1';
}

std::string Chiave(long quadro) { return "MD" + std::to_string(quadro); }

// The general-record key of the declarant's sheets on the cursor.
void ChiaveGenerale(Record& g, const std::string& cf, long procedura, int elemento) {
    g.Field("STUTIPORECORD").SetValue("G1");
    g.Field("STUCODFISC").SetValue(cf);
    g.Field("STUANNO").SetValue(static_cast<int>(rilascio::AnnoImposta));
    g.Field("STUPROCEDURA").SetValue(std::to_string(procedura));
    g.Field("STUMESE").SetValue(0);
    // The month above is fixed at 0, so the callers here differ only in the element: 0 for the
    // probe, 1 for the scan.
    g.Field("STUNUELE").SetValue(elemento);
}

// The cursor stands on a general record of the declarant for the year and the procedure.
bool DelDichiarante(Record& g, const std::string& cf, long procedura, bool ancheMese) {
    // The fields count only when the state is StatoFatto. The element is not compared: a record
    // passes whatever its element, which lets the scan walk from one sheet to the next.
    return g.State() == records::StatoFatto && isa::Pulito(g.Field("STUCODFISC").Testo()) == cf &&
           g.Field("STUTIPORECORD").Testo() == "G1" && g.Field("STUANNO").Intero() == rilascio::AnnoImposta &&
           (!ancheMese || g.Field("STUMESE").Intero() == 0) &&
           g.Field("STUPROCEDURA").Testo() == std::to_string(procedura);
}

// A loaded sheet as callers outside the library reach it by member name: the reliability
// score, the business quadro and the value of a field.
class SchedaEsposta : public Oggetto {
public:
    // s_ shares the sheet, so one handed out stays alive after a new scan has emptied m_Schede.
    explicit SchedaEsposta(std::shared_ptr<cSchedaISA> s) : s_(std::move(s)) {
        RegistraLettura("ValoreAffidabilita", [this] { return Variante(s_->ValoreAffidabilita()); });
        RegistraLettura("QuadroImpresa", [this] { return Variante(static_cast<std::int32_t>(s_->QuadroImpresa())); });
        RegistraMetodo("GetFieldValue", [this](Argomenti& a) {
            return s_->GetFieldValue(Argomento(a, 0).Testo(), Argomento(a, 1).Testo());
        });
    }
    std::string NomeClasse() const override { return "cSchedaISA"; }

private:
    std::shared_ptr<cSchedaISA> s_;
};

}  // namespace

cIsaDichiarante::cIsaDichiarante() {
    // This let and those of Procedura and anno go through the setters, so each runs the scan.
    // ReadFrom and isAdeguamento are only stored: a new ReadFrom takes effect at the next scan, so
    // set it before the tax code or call Refresh after it.
    RegistraScrittura("CodiceFiscale", [this](const Variante& v) { CodiceFiscale(v.Testo()); });
    RegistraLettura("CodiceFiscale", [this] { return Variante(m_CodiceFiscale); });
    RegistraScrittura("Procedura", [this](const Variante& v) { Procedura(static_cast<long>(v.Intero())); });
    RegistraLettura("Procedura", [this] { return Variante(m_Procedura); });
    RegistraScrittura("anno", [this](const Variante& v) { anno(static_cast<std::int16_t>(v.Intero())); });
    RegistraLettura("anno", [this] { return Variante(static_cast<int>(anno())); });
    RegistraLettura("Schede", [this] {
        std::vector<Variante> v;
        for (const auto& [chiave, scheda] : m_Schede) v.emplace_back(std::make_shared<SchedaEsposta>(scheda));
        return Variante(std::move(v));
    });
    RegistraScrittura("ReadFrom", [this](const Variante& v) { ReadFrom = static_cast<enReadFrom>(v.Intero()); });
    RegistraScrittura("isAdeguamento", [this](const Variante& v) { isAdeguamento = v.Booleano(); });
    RegistraMetodo("ClearAll", [this](Argomenti&) {
        ClearAll();
        return Variante();
    });
    RegistraMetodo("Refresh", [this](Argomenti&) {
        Refresh();
        return Variante();
    });
}

std::shared_ptr<cSchedaISA> cIsaDichiarante::Scheda(std::string_view chiave) const {
    for (const auto& [k, s] : m_Schede)
        if (isa::Uguali(k, chiave)) return s;
    return nullptr;
}

void cIsaDichiarante::CodiceFiscale(std::string_view v) {
    // Cleaned with the same function DelDichiarante applies to STUCODFISC, so that the two texts
    // compare equal.
    m_CodiceFiscale = isa::Pulito(v);
    sbCaricaSchede();
}
void cIsaDichiarante::Procedura(long v) {
    m_Procedura = v;
    sbCaricaSchede();
}
std::int16_t cIsaDichiarante::anno() const { return rilascio::AnnoImposta; }
// The value given is ignored: the year is that of the release, and the let only scans again.
void cIsaDichiarante::anno(std::int16_t) { sbCaricaSchede(); }

void cIsaDichiarante::ClearAll() {
    // -1 stands for no procedure; until another is set, sbCaricaSchede loads nothing.
    m_Procedura = -1;
    m_CodiceFiscale.clear();
    m_Schede.clear();
    m_CaricaLST = true;
    isAdeguamento = false;
    ReadFrom = cSchedaISA::rfDichiarativo;
}

std::shared_ptr<cSchedaISA> cIsaDichiarante::GetSchedaPerQuadro(long Quadro) const { return Scheda(Chiave(Quadro)); }

std::string cIsaDichiarante::CartellaArchivio() const {
    cSchedaISA sonda;
    // The simulation variant first tries the archive of rfDichiarativo; the other sources return
    // just below, before the probe needs an Init.
    std::string archivio = sonda.ArchivioLettura(ReadFrom == cSchedaISA::rfDichiarativoDaSimulazione
                                                     ? cSchedaISA::rfDichiarativo
                                                     : ReadFrom);
    if (ReadFrom != cSchedaISA::rfDichiarativoDaSimulazione) return archivio;
    // The current archive when it holds a general record of the declarant, else the archive
    // folder of the settings. The probe looks for the first one of the declarant (not for
    // element 1, which a deleted sheet may have left free).
    sonda.Init(m_Procedura, rilascio::AnnoImposta, 0, m_CodiceFiscale, rilascio::AnnoImposta);
    bool trovato = false;
    {
        FileIsam f;
        if (f.Open(archivio, 1, 1)) {
            Record& g = sonda.RecordS()->Item("G");
            g.fdArchivio(f.Handle());
            ChiaveGenerale(g, m_CodiceFiscale, m_Procedura, 0);
            g.Requery();
            // The month is left out of the test here: a general record of the declarant is enough
            // to choose this archive, whatever its month.
            trovato = DelDichiarante(g, m_CodiceFiscale, m_Procedura, false);
            g.fdArchivio(-1);
        }
        f.Close();
    }
    sonda.Termina();
    if (trovato) return archivio;
    std::string arc = Utilita::Istanza().LeggiImpostazione("General", "PathArc", "");
    while (!arc.empty() && (arc.back() == '/' || arc.back() == '\\')) arc.pop_back();
    // The trailing slashes are gone by now: "D:/arc//" reaches Barre as "D:/arc/STUDI/" plus the
    // year and a slash, and "isa" is added to the result.
    return isa::Barre(arc + "/STUDI/" + std::to_string(rilascio::AnnoImposta) + "/") + "isa";
}

void cIsaDichiarante::sbCaricaSchede() {
    m_Schede.clear();
    // With a part of the key unset the collection just stays empty. After ClearAll, setting the
    // procedure and then the tax code therefore opens the archive only once.
    if (m_CodiceFiscale.empty() || m_Procedura == -1 || ReadFrom == cSchedaISA::rfNotSet) return;
    const std::string archivio = CartellaArchivio();
    FileIsam f;
    if (!f.Open(archivio, 1, 1)) return;  // no archive: no sheets
    // This sheet only lends its general record as the cursor; each sheet found gets an object of
    // its own.
    auto cursore = std::make_unique<cSchedaISA>();
    cursore->Init(m_Procedura, rilascio::AnnoImposta, 0, m_CodiceFiscale, rilascio::AnnoImposta);
    Record& g = cursore->RecordS()->Item("G");
    g.fdArchivio(f.Handle());
    g.MoveFirst();
    ChiaveGenerale(g, m_CodiceFiscale, m_Procedura, 1);
    g.Requery();
    // Runs on every way out, exceptions included. It is declared after f and cursore, so it is
    // destroyed before them and can still use both; the record lets go of the handle before the
    // file closes.
    struct Chiusura {
        FileIsam& f;
        cSchedaISA& c;
        Record& g;
        ~Chiusura() {
            g.fdArchivio(-1);
            f.Close();
            c.Termina();
        }
    } chiusura{f, *cursore, g};
    // Ends at the first record that fails the test, so it counts on the declarant's records lying
    // next to each other in the order of the cursor.
    while (DelDichiarante(g, m_CodiceFiscale, m_Procedura, true)) {
        const long quadro = static_cast<long>(g.Field("STUMODDICH").Intero());
        // The first record of a quadro wins: with two records on quadro 4, the second finds "MD4"
        // and is skipped.
        if (!Scheda(Chiave(quadro))) {
            auto s = std::make_shared<cSchedaISA>();
            s->Init(m_Procedura, rilascio::AnnoImposta, 0, m_CodiceFiscale, rilascio::AnnoImposta);
            s->ParentIsaDichiarante = reinterpret_cast<std::intptr_t>(this);
            const std::string attivita = g.Field("STUCODATT").Testo();
            const std::string codice = g.Field("STUCODSTUDIO").Testo();
            const auto elemento = static_cast<std::int16_t>(g.Field("STUNUELE").Intero());
            s->CaricaScheda(attivita, codice, quadro, m_CaricaLST);
            s->Read(elemento, ReadFrom);
            if (SimulazioneContabile() && s->RecordS() && s->RecordS()->Esiste("G"))
                s->RecordS()->Item("G").Field("STUADEGUATA").SetValue("0");
            // std::move is only a cast here: s is emptied inside emplace_back, after the key has
            // been built from it.
            m_Schede.emplace_back(Chiave(s->QuadroImpresa()), std::move(s));
        }
        g.MoveNext();
    }
}

bool cIsaDichiarante::AddNew(std::string_view codiceAttivita, long ModDic, std::string_view CodIsa) {
    auto s = std::make_shared<cSchedaISA>();
    s->Init(m_Procedura, rilascio::AnnoImposta, 0, m_CodiceFiscale, rilascio::AnnoImposta);
    std::string codice(CodIsa);
    // A code given by the caller is taken as it is; the lookup by activity and quadro serves only
    // an empty one.
    if (codice.empty())
        codice = ModImpostazioni::fnCodiceISADaAttivita(codiceAttivita, static_cast<std::int16_t>(ModDic),
                                                        rilascio::AnnoImposta);
    if (codice.empty() || codice == "NC") {
        s->Termina();
        return false;
    }
    s->CaricaScheda(codiceAttivita, codice, ModDic, true);
    // Checked before the old sheet is touched, so a layout that fails to load leaves that sheet in
    // the collection.
    if (!s->SchedaCaricata()) return false;
    const std::string chiave = Chiave(ModDic);
    try {
        if (auto vecchia = Scheda(chiave); vecchia && !vecchia->Deleted()) vecchia->Delete();
    } catch (...) {
        // the old sheet is replaced whatever its deletion gave
    }
    // emplace_back checks no keys, so the old entry must go first, or Scheda would go on finding
    // it. The new sheet ends up last in the collection.
    std::erase_if(m_Schede, [&chiave](const auto& p) { return isa::Uguali(p.first, chiave); });
    m_Schede.emplace_back(chiave, s);
    // A text comparison: both "" and "0" sort before "1" and lead to AdeguaScheda.
    if (s->RecordS()->Item("G").Field("STUADEGUATA").Testo() < "1") s->AdeguaScheda();
    return true;
}
