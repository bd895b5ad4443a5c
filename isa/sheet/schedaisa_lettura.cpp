// The sheet archive "isa": its folders and the read of one stored sheet.
#include <filesystem>

#include "base/release.h"
#include "base/resolver.h"
#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/testi.h"
#include "isa/window/modstudi.h"
#include "services/messaggi.h"
#include "settings/utilita.h"

namespace fs = std::filesystem;

namespace {

// Picks the archive folder for a given source, opens the archive and rebuilds one stored sheet
// from its general record, its E and C chains, its notes and its accounting elements. Read drives
// the other methods: the general record comes first because its key is copied into the others and
// its version decides whether the rest lands in the current records or in a temporary older set.
// An older set is then converted by field name, and the members and buffers are refreshed from the
// result. The carry-over and the precompiled data run last, after the archive is closed. The key
// is built from tax code, year, month and procedure already held by the sheet, so these must be
// set before Read.
constexpr const char* NomeArchivio = "isa";

// Strips a whole run of closing separators of either kind, so "dati//" gives "dati" and the
// callers can append "/STUDI/" without doubling the slash.
std::string SenzaBarraFinale(std::string s) {
    while (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

std::string Anno() { return std::to_string(rilascio::AnnoImposta); }

// The length of a record's layout: the end of its furthest field.
size_t LunghezzaLayout(Record& r) {
    // The declared length is only a starting value: with a declared length of 100, a field
    // starting at 95 and 10 long raises the result to 105.
    size_t l = r.Layout() ? static_cast<size_t>(r.Layout()->lunghezza) : 0;
    for (int i = 0; i < r.Fields().Count(); ++i) {
        const ::Field& f = r.Fields().Item(i);
        l = std::max(l, static_cast<size_t>(f.Start() + f.Length()));
    }
    return l;
}

}  // namespace

// An unlisted source gives an empty folder, which leaves ArchivioLettura with the bare archive
// name. The fallback flag is only lowered here; Read raises it after its own probe.
std::string cSchedaISA::CartellaLettura(enReadFrom ReadFrom, bool& fallback) const {
    fallback = false;
    const std::string radice = SenzaBarraFinale(m_ChildApp->PathDati());
    const std::string sigla = rilascio::SiglaAnnoDich;
    switch (ReadFrom) {
        case rfDichiarativo:
        case rfDichiarativoDaSimulazione: return isa::Barre(radice + "/STUDI/" + Anno() + "/");
        case rfcopia: return isa::Barre(radice + "/Redditi/DDRR" + sigla + "/STUDI/" + Anno() + "/");
        case rfSimulazioneDiCopia: return isa::Barre(radice + "/Redditi/DDRR" + sigla + "/REDDITI/SIM01/STUDI/" + Anno() + "/");
        default: return "";
    }
}

std::string cSchedaISA::ArchivioLettura(enReadFrom ReadFrom) const {
    bool fallback = false;
    return CartellaLettura(ReadFrom, fallback) + NomeArchivio;
}

// Returns 0 once the archive is open, otherwise the archive layer's error. Creation needs both
// flags, the specific "archive missing" error and a loaded descriptor, so another kind of failure
// never leads to a new archive being made.
int cSchedaISA::ApriArchivioDati(FileIsam& f, bool aggiorna, bool crea) const {
    const std::string nome = m_CartellaDati + NomeArchivio;
    if (f.Open(nome, aggiorna ? 3 : 1, aggiorna ? 2 : 1)) return 0;
    // A data folder that has no archive yet gets an empty one at its first save, laid out as the
    // sheet descriptor declares it.
    if (aggiorna && crea && f.Errore() == isam::ArchivioMancante && m_Pds && m_Pds->Caricato()) {
        auto p = suite::RisolviArchivio(nome, suite::ModoNome::Semplice);
        DefinizioneArchivio def = Pds::DefinizioneDa(m_Pds->Descrizione(), 0);
        // The error-code form keeps a failed folder creation from throwing; the result of
        // isam::Crea below then decides.
        std::error_code ec;
        if (p) fs::create_directories(p->parent_path(), ec);
        if (p && !def.indici.empty() && isam::Crea(*p, def) == 0 && f.Open(nome, 3, 2)) return 0;
    }
    // A failure that left no error number becomes -1, because 0 would tell the caller that the
    // archive is open.
    return f.Errore() ? f.Errore() : -1;
}

// Joins the chunks typed with the letter and a digit from 1 to 9. The first gives its full 2048
// characters, key included, and each later one adds the 1998 after its key: two chunks make 4046
// characters, nine make 18032. The result says whether at least the first chunk was found.
bool cSchedaISA::LeggiCatena(const std::string& lettera, int handle, Record& g, Record& destinazione) {
    auto pezzo = scheda::RecordPezzo(handle);
    std::string testo;
    bool trovata = false;
    for (int k = 1; k <= scheda::PezziMassimi; ++k) {
        // The key goes in before the type, since the type occupies the first two characters of the
        // same key area.
        ModStudi::sbCopiaChiaveRecord(g, *pezzo);
        scheda::ImpostaTipo(*pezzo, lettera.substr(0, 1) + std::to_string(k));
        // The first chunk that cannot be read ends the chain: with E1, E2 and E4 stored, E4 is not
        // reached.
        if (pezzo->Reposition(false) != 0) break;
        const std::string& b = pezzo->buffer();
        if (k == 1) testo = b.substr(0, scheda::LunghezzaRecordArchivio);
        else testo += b.substr(scheda::LunghezzaChiave, scheda::LunghezzaDatiPezzo);
        trovata = true;
    }
    // A chain longer than the record (chunks of an earlier, longer layout) gives no more than
    // the record holds.
    const size_t l = LunghezzaLayout(destinazione);
    if (testo.size() > l) testo.resize(l);
    destinazione.setBuffer(testo);
    return trovata;
}

// Here v is the stored version, c the current one and n the version whose layout is lacking. Read
// passes v again as n when the stored version's own descriptor cannot be loaded.
std::string cSchedaISA::TestoConversioneMancata(int v, int c, int n) const {
    return std::string(testi::VersioneParte1) + std::to_string(v) + testi::VersioneParte2 + std::to_string(c) +
           testi::VersioneParte3 + "V" + std::to_string(n) + testi::VersioneParte4;
}

// Returns true only when all five parts are accounted for. The carry-over check, the precompiled
// data and DopoLettura run whatever the result.
bool cSchedaISA::Read(std::int16_t NumeroElemento, enReadFrom ReadFrom) {
    GuardiaCaricamento guardia(*this);
    bool Cancel = false;
    PrimaLettura(Cancel);
    m_bConversioneMancata = false;
    m_sAvvisoConversione.clear();

    // Used for the probe and again for the real read, because the general record is emptied in
    // between and loses its key.
    auto chiaveG = [this](Record& g) {
        g.Field("STUTIPORECORD").SetValue("G1");
        g.Field("STUCODFISC").SetValue(m_CodiceFiscale);
        g.Field("STUANNO").SetValue(m_Anno);
        g.Field("STUMESE").SetValue(m_Mese);
        g.Field("STUPROCEDURA").SetValue(scheda::Intero(m_Procedura));
        g.Field("STUNUELE").SetValue(m_NumeroElemento);
    };
    // Must precede the first call of chiaveG, which reads this member when it runs, not when it is
    // defined.
    m_NumeroElemento = NumeroElemento;

    // 2. the folder; the current archive is probed first for a read from the simulation.
    bool fallback = false;
    std::string cartella = CartellaLettura(ReadFrom, fallback);
    if (ReadFrom == rfDichiarativoDaSimulazione) {
        FileIsam sonda;
        Record& g = G();
        bool trovato = false;
        // An archive that does not open counts the same as a record not found: both lead to the
        // fallback folder.
        if (sonda.Open(cartella + NomeArchivio, 1, 1)) {
            g.fdArchivio(sonda.Handle());
            sbSvuotaRecord(g);
            chiaveG(g);
            trovato = g.Reposition(false) == 0;
        }
        sonda.Close();
        if (!trovato) {
            cartella = isa::Barre(SenzaBarraFinale(Utilita::Istanza().LeggiImpostazione("General", "PathArc", "")) +
                                  "/STUDI/" + Anno() + "/");
            // From here on the result chain, the notes and the accounting elements are not read
            // but counted as present, and the sheet is marked as not calculated.
            fallback = true;
        }
    }

    // 3. the archive, with the five records bound and emptied.
    FileIsam f;
    const bool aperto = f.Open(cartella + NomeArchivio, 1, 1);
    const bool mancante = !aperto && f.Errore() == isam::ArchivioMancante;
    // This also replaces the probe's handle, which is closed by now and may still be bound to the
    // general record.
    for (const char* k : {"G", "E", "C", "N", "EC"}) {
        Record& r = m_RecordS->Item(k);
        r.fdArchivio(f.Handle());
        sbSvuotaRecord(r);
    }

    // 5-6. the general record.
    int parti = 0;
    Record& g = G();
    chiaveG(g);
    // An archive not made yet holds no sheet: the same as a sheet not found.
    const int stato = mancante ? 1 : g.Reposition(false);
    // Stays null unless the stored layout is older and its descriptor loads; later steps use that
    // to choose which records receive the data.
    std::unique_ptr<CollezioneRecord> vecchi;
    std::unique_ptr<Pds> pdsVecchio;
    bool converti = false;
    int v = 0, c = 0;
    m_bGeneraleLetto = stato == 0;
    if (stato != 0) {
        if (stato == 1) m_ImVar = StatoInserimento;
        else if (g.Iserrno() != records::ErrNonTrovato && g.Iserrno() != records::ErrFineDati)
            suite::MostraMessaggio(std::string(testi::LetturaNewRec) + std::to_string(g.Iserrno()));
    } else {
        // Counts the parts found: general record, E, C, notes and accounting elements, five in a
        // full sheet.
        parti = 1;
        v = static_cast<int>(g.Field("VERSIONELST").Intero());
        c = m_LST ? m_LST->Versione() : 0;
        // Stored version 3 with current version 5 asks for a conversion; an equal or newer stored
        // version is read straight into the current records.
        if (v < c) {
            converti = true;
            vecchi = std::make_unique<CollezioneRecord>();
            pdsVecchio = fnCaricaRecordScheda(*vecchi, m_CartellaLavoro + "V" + std::to_string(v) + "\\" + m_CodiceIsa + ".x");
            if (vecchi->Esiste("G")) {
                vecchi->Item("G").setBuffer(g.buffer());
            } else {
                // The descriptor of the stored version is not there: nothing to convert from.
                vecchi.reset();
                // The conversion request stays raised, so the warning is still shown below if all
                // five parts are found.
                m_bConversioneMancata = true;
                m_sAvvisoConversione = TestoConversioneMancata(v, c, v);
            }
        }
    }

    // 7. a sheet not loaded yet takes the layout of its stored ISA code.
    if (!m_bSchedaCaricata) {
        // The general record's text is set aside because CaricaScheda sets up the layout anew;
        // afterwards the handles are bound again and the text is put back through a fresh G().
        const std::string tenuto = g.buffer();
        CaricaScheda(g.Field("STUCODATT").Testo(), g.Field("STUCODSTUDIO").Testo(), static_cast<long>(g.Field("STUMODDICH").Intero()), true);
        for (const char* k : {"G", "E", "C", "N", "EC"}) m_RecordS->Item(k).fdArchivio(f.Handle());
        G().setBuffer(tenuto);
    }
    // Chosen only after the layout is loaded, so that it refers to the records then in place.
    CollezioneRecord& set = vecchi ? *vecchi : *m_RecordS;
    Record& gs = set.Item("G");

    if (fallback) SchedaCalcolata(false);
    sbCaricaAnagraficaDichiarante();

    // 10. the specific data and the results. Without the older layout they are not taken into
    // the sheet's records (their fields would land in the wrong places): only their presence counts.
    const bool soloEC = gs.Field("STDONLYEC").Testo() == "1";
    std::unique_ptr<Record> scarto;
    auto destinazione = [&](const char* k) -> Record& {
        if (!m_bConversioneMancata) return set.Item(k);
        scarto = std::make_unique<Record>();
        return *scarto;
    };
    // The chain is read before soloEC is looked at; in the opposite order the short circuit would
    // skip stored data.
    if (LeggiCatena("E", f.Handle(), gs, destinazione("E")) || soloEC) ++parti;
    if (fallback) ++parti;
    else if (LeggiCatena("C", f.Handle(), gs, destinazione("C")) || soloEC) ++parti;

    // 11-12. notes and accounting elements.
    for (const auto& [k, tipo] : {std::pair<const char*, const char*>{"N", "N1"}, {"EC", "EC"}}) {
        Record& r = set.Item(k);
        r.fdArchivio(f.Handle());
        // The copy precedes the type, which belongs to the same key area and must end as "N1" or
        // "EC".
        ModStudi::sbCopiaChiaveRecord(gs, r);
        r.Field("STUTIPORECORD").SetValue(tipo);
        if (fallback || r.Reposition(false) == 0) ++parti;
    }

    bool esito = false;
    // One missing part leaves the identity members and the buffers as they were, and the result
    // false.
    if (parti == 5) {
        if (converti) {
            // 14. every version between the stored one and the current one must have its folder.
            for (int n = v + 1; n <= c - 1 && !m_bConversioneMancata; ++n) {
                // Stored version 3 and current version 6 check V4 and V5; with 5 and 6 there is
                // nothing between to check. A path that cannot be resolved counts as a missing
                // folder.
                auto p = isa::PercorsoIsa(m_CartellaLavoro + "V" + std::to_string(n));
                std::error_code ec;
                if (!p || !fs::is_directory(*p, ec)) {
                    m_bConversioneMancata = true;
                    m_sAvvisoConversione = TestoConversioneMancata(v, c, n);
                }
            }
            if (m_bConversioneMancata) {
                suite::MostraMessaggio(m_sAvvisoConversione, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                                       testi::TitoloAttenzioneTre);
                // Emptying also wipes the key area, hence the key copy in the loop that follows.
                for (const char* k : {"E", "C"}) sbSvuotaRecord(m_RecordS->Item(k));
                for (const char* k : {"E", "C"}) ModStudi::sbCopiaChiaveRecord(G(), m_RecordS->Item(k));
                if (vecchi) {
                    // the notes and the accounting elements keep their names across versions
                    CollezioneRecord soloGenerali;
                    for (const char* k : {"N", "EC"}) soloGenerali.Add(vecchi->Condiviso(k), k);
                    fnConvertiVersioneScheda(v, c, soloGenerali, *m_RecordS);
                }
            } else {
                fnConvertiVersioneScheda(v, c, *vecchi, *m_RecordS);
            }
        }
        Record& gg = G();
        if (gg.Field("STDRIPORTODASIM").Testo() == "1") {
            for (const char* k : {"C", "EC"}) {
                // The values are reset, the key area stays.
                Record& r = m_RecordS->Item(k);
                for (int i = 0; i < r.Fields().Count(); ++i) {
                    ::Field& x = r.Fields().Item(i);
                    // Positions count from 0, so the key fills 0 to 49 and a field starting at 50
                    // is the first to be reset.
                    if (x.Start() >= static_cast<int>(scheda::LunghezzaChiave)) x.SetValue("");
                }
            }
            m_RecordS->Item("N").Field("STUXNOTE").SetValue("");
            gg.Field("STDRIPORTODASIM").SetValue("");
        }
        m_ImVar = StatoVariazione;
        m_codiceAttivita = gg.Field("STUCODATT").Testo();
        m_CodiceIsa = gg.Field("STUCODSTUDIO").Testo();
        m_CodiceFiscale = gg.Field("STUCODFISC").Testo();
        m_Anno = static_cast<std::int16_t>(gg.Field("STUANNO").Intero());
        m_Mese = static_cast<std::int16_t>(gg.Field("STUMESE").Intero());
        m_QuadroImpresa = static_cast<long>(gg.Field("STUMODDICH").Intero());
        m_Procedura = static_cast<long>(ModStudi::ValTesto(gg.Field("STUPROCEDURA").Testo()));
        if (m_LST) gg.Field("STDTIPOREDDITO").SetValue(scheda::Intero(m_LST->TipoReddito()));
        // Taken after conversion and resets, so the buffers match the records as they stand at
        // this point.
        m_BufferG = gg.buffer();
        m_BufferE = m_RecordS->Item("E").buffer();
        m_BufferC = m_RecordS->Item("C").buffer();
        m_BufferN = m_RecordS->Item("N").buffer();
        m_BufferEC = m_RecordS->Item("EC").buffer();
        esito = true;
    }
    f.Close();

    // 16. the carry-over from the previous year.
    if (m_Anno == rilascio::AnnoImposta) {
        const std::string adeguata = G().Field("STUADEGUATA").Testo();
        // This is a text comparison: empty, "0" and "1" pass, while "2" marks a sheet already
        // carried.
        if (!ModStudi::g_bAdeguamentoInCorso && adeguata < "2") {
            // The flag is global, so sheets read as sources during this carry-over do not start
            // one of their own; the destructor lowers it even if AdeguaScheda throws.
            struct InCorso {
                InCorso() { ModStudi::g_bAdeguamentoInCorso = true; }
                ~InCorso() { ModStudi::g_bAdeguamentoInCorso = false; }
            } inCorso;
            bool dichiarativo = true;
            AdeguaScheda(dichiarativo, true);
            // Values carried in during a read are not to count as a change to the general record.
            G().setChanged(false);
        } else if (adeguata < "1" && Provenienza() == "S") {
            // Reached only while another carry-over is running, since a marker below "1" would
            // otherwise have satisfied the first test.
            sbRiportaDatiAnnoPrecedente();
        }
    }
    if (ReadFrom == rfDichiarativo) sbApplicaPrecompilato();
    SomeThingChanged(false);
    DopoLettura();
    return esito;
}
