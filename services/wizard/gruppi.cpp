/*
 * Keeps named groups of firms in one ISAM archive and turns a group into a selection archive the
 * wizard can list. A group is one record with firm 0 and the name, plus one record per member firm
 * with a blank name, so a lookup by code takes index 0 and a lookup by name index 1. Readers share
 * one helper that opens the archive and sets the key fields, then read a single record or walk
 * with Requery and MoveNext. Building a selection checks each member in a module's firm archive or
 * in the request archive, as the procedure code in ContestoGruppo decides.
 */
#include "gruppi.h"

#include <cstddef>
#include <cstring>

#include "base/errore.h"
#include "base/resolver.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "records/records.h"
#include "ret/childapp.h"
#include "services/messaggi.h"
#include "services/wizard/mselect.h"

namespace wizard {

namespace {

// The firm's subject kind in a request archive's record (character 142): 'C' for the firms of the
// USC procedure, 'E' for those of ENC.
constexpr std::size_t PosTipoSoggetto = 141;
// A module's firm archive (staff, para-subordinate workers): the firm code, an ISAM integer at 1
// on index 0.
constexpr int IndiceDittaModulo = 0, PosCodiceDittaModulo = 1, LarCodiceDittaModulo = 2;

// Each key part gives offset, length and type. Index 0 admits no duplicates, so a firm stands at
// most once in a group; index 1 has to admit them, because member records all carry "G" and a
// blank name there.
DefinizioneArchivio DefinizioneGruppi() {
    return DefinizioneArchivio{LunghezzaGruppi,
                               {IndiceIsam{{{GRDTR, 1, 0}, {GRDCODI, LarCodice, 1}, {GRDCODAZI, LarCodice, 1}}, false},
                                IndiceIsam{{{GRDTR, 1, 0}, {GRDNOME, LarNomeGruppo, 0}}, true}}};
}

// These offsets must agree with the key parts of DefinizioneGruppi: kind at 0, code at 1-2, firm
// at 3-4, name at 5-34. The rest of the 128 bytes stays blank.
void LayoutGruppi(Record& r) {
    r.Fields().Add("GRDTR", 0, GRDTR, 1, 1, 0);
    r.Fields().Add("GRDCODI", 1, GRDCODI, LarCodice, 4, 0);
    r.Fields().Add("GRDCODAZI", 1, GRDCODAZI, LarCodice, 4, 0);
    r.Fields().Add("GRDNOME", 0, GRDNOME, LarNomeGruppo, LarNomeGruppo, 0);
    r.setBuffer(std::string(LunghezzaGruppi, ' '));
}

// Opens the group archive for reading with the record positioned at the key of a group's own
// record (GRDTR "G", the code, firm 0, the name) on that index.
bool ApriGruppi(FileIsam& f, Record& r, int indice, int codice, const std::string& nome) {
    if (!f.Open(NomeArchivioGruppi(), 1, 1)) return false;
    LayoutGruppi(r);
    r.Clear();
    r.Attach(f.Handle());
    // Index 0 uses the code and firm, index 1 the name. The fields below are set in either case,
    // and the caller passes 0 or "" for the one its index does not hold.
    r.SetKey(indice);
    r.Field("GRDTR").SetValue("G");
    r.Field("GRDCODI").SetValue(codice);
    r.Field("GRDCODAZI").SetValue(0);
    r.Field("GRDNOME").SetValue(nome);
    return true;
}

// The first record of the firm archive or request archive with "A" and the code at its place.
bool TrovaCodice(const std::string& archivio, int indice, int spz, int lenB, int tipo, int codice,
                 std::string* trovato = nullptr) {
    FileIsam f;
    if (!f.Open(archivio, 1, 1)) return false;
    Record r;
    r.Fields().Add("TR", 0, 0, 1, 1, 0);
    r.Fields().Add("CODI", tipo, spz, lenB, 4, 0);
    // Takes the larger of the record length and the end of the code field, so that the field lies
    // inside the buffer: a 4-byte code at 510 needs 514 bytes even if the archive's records have
    // 512.
    r.setBuffer(std::string(static_cast<size_t>(std::max(f.LunghezzaRecord(), spz + lenB)), ' '));
    r.Clear();
    r.Attach(f.Handle());
    if (!r.SetKey(indice)) return false;
    r.Field("TR").SetValue("A");
    r.Field("CODI").SetValue(codice);
    const bool ok = r.Leggi(false) == 0;
    // Filled on a hit only; after a miss the caller's string keeps what it held.
    if (ok && trovato) *trovato = r.buffer();
    f.Close();
    return ok;
}

}  // namespace

std::string NomeArchivioGruppi() { return ChildApp().PathDati() + ArchivioGruppi; }

bool CreaArchivioGruppi() {
    const std::string n = NomeArchivioGruppi();
    // An archive already there counts as success and is not rebuilt, so its groups are kept.
    if (EsisteArchivio(n)) return true;
    return ais_build(n.c_str(), DefinizioneGruppi()) == 0;
}

std::string fnNomeGruppo(int codice) {
    if (codice == 0) return {};
    try {
        FileIsam f;
        Record r;
        if (!ApriGruppi(f, r, 0, codice, "")) return {};
        std::string nome;
        // Firm 0 in the key picks the group's own record; a member's record would give a blank
        // name.
        if (r.Leggi(false) == 0) nome = r.Field("GRDNOME").Testo();
        f.Close();
        return nome;
    } catch (const Errore&) {
        // a group archive that cannot be read gives no name
        return {};
    }
}

int fnCodiceGruppo(const std::string& nome) {
    if (nome.empty()) return 0;
    try {
        FileIsam f;
        Record r;
        if (!ApriGruppi(f, r, 1, 0, nome)) return 0;
        int codice = 0;
        // Names that differ are passed over rather than ending the walk. When two groups share a
        // name, the first one met on index 1 gives the code.
        for (int e = r.Requery(); e == 0; e = r.MoveNext()) {
            if (r.Field("GRDNOME").Testo() == nome) {
                codice = static_cast<int>(r.Field("GRDCODI").Intero());
                break;
            }
        }
        f.Close();
        return codice;
    } catch (const Errore&) {
        // a group archive that cannot be read gives no code
        return 0;
    }
}

bool ProceduraModulo(const std::string& p) { return p == "SUB" || p == "PAG" || p == "LAV"; }

std::string fnDescrizioneModulo(const std::string& p) {
    if (p == "PAG") return "Gestione del personale";
    if (p == "SUB") return "Lavoratori parasubordinati";
    return {};
}

bool fnDittaValidaModulo(const ContestoGruppo& c, int codice) {
    // Any procedure but "PAG" goes to the "sub" archive, so "LAV" is checked against the same
    // firms as "SUB".
    const std::string archivio = ChildApp().PathDati() + (c.procedura == "PAG" ? "\\pag\\base\\ditte" : "\\sub\\base\\ditte");
    try {
        return TrovaCodice(archivio, IndiceDittaModulo, PosCodiceDittaModulo, LarCodiceDittaModulo, 1, codice);
    } catch (const Errore&) {
        // a firms' archive that cannot be read holds no valid firm
        return false;
    }
}

bool fnDittaValida(const ContestoGruppo& c, int codice) {
    try {
        std::string r;
        // Place, length and index of the code come from the context, as they depend on the request
        // archive. Type 2 is kept and every other type is read as type 1.
        if (!TrovaCodice(c.archivioRichiesta, c.indiceCodice, c.codice.KelSpz, c.codice.KelLenB,
                         c.codice.KelTipo == 2 ? 2 : 1, codice, &r))
            return false;
        // A record of 141 bytes or fewer counts as having a blank kind, which fails for both USC
        // and ENC. Other procedures accept a found code whatever its kind.
        const char tiso = r.size() > PosTipoSoggetto ? r[PosTipoSoggetto] : ' ';
        if (c.procedura == "USC") return tiso == 'C';
        if (c.procedura == "ENC") return tiso == 'E';
        return true;
    } catch (const Errore&) {
        // a register that cannot be read holds no valid subject
        return false;
    }
}

int fnCreaSelezioneGruppo(const ContestoGruppo& c, const std::string& archivioGruppo, int codice, int s) {
    // Returns before the selection archive is touched, so its earlier records stay.
    if (codice == 0) return 0;
    int scritti = 0;
    // Declared outside the try, like the count, so that the code after the catch can close the
    // handle and return what was written; -1 means it was not opened.
    int hSel = -1;
    FileIsam gruppi;
    try {
        const std::string nome = NomeArchivioSelezione(archivioGruppo);
        if (nome.empty()) throw Errore(52, "Nome dell'archivio di selezione non valido");
        if (!CreaArchivioSelezione(nome)) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
        hSel = isamoo(nome.c_str(), "u", "m");
        if (hSel < 0) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
        std::string rs(LunghezzaSelezione, ' ');
        // Deleting the first record makes the next one first, so the loop ends when the archive is
        // empty. A failed deletion has to throw, or the same record would come back for ever.
        while (isamrf(hSel, rs.data(), 0) == 0)
            if (isamdr(hSel, rs.data()) != 0) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
        Record r;
        if (!ApriGruppi(gruppi, r, 0, codice, "")) throw Errore(gruppi.Errore(), isam::DescrizioneErrore(gruppi.Errore()));
        for (int e = r.Requery(); e == 0; e = r.MoveNext()) {
            if (r.Field("GRDCODI").Intero() != codice) continue;
            const int ditta = static_cast<int>(r.Field("GRDCODAZI").Intero());
            // The group's own record has firm 0 and is not a member.
            if (ditta <= 0) continue;
            const bool valida = ProceduraModulo(c.procedura) ? fnDittaValidaModulo(c, ditta) : fnDittaValida(c, ditta);
            if (!valida) continue;
            std::string n(LunghezzaSelezione, ' ');
            stint(ditta, n.data() + SelCodice);
            // Invalid members use up no number: with s = 5 and members 3, 11 and 102, of which 11
            // is invalid, 3 gets 6 and 102 gets 7.
            stlong(s + scritti + 1, n.data() + SelProgressivo);
            if (isamwa(hSel, n.data()) != 0) throw Errore(get_iserrno(), isam::DescrizioneErrore(get_iserrno()));
            ++scritti;
        }
    } catch (const Errore& e) {
        suite::MostraMessaggio("Creazione selezione per gruppo - \r\nErrore : " + std::to_string(e.Numero()) + " " +
                                   e.Descrizione(),
                               suite::Pulsanti::OK, suite::Icona::Critico, "Attenzione !!!£");
    }
    if (hSel >= 0) isamcl(hSel);
    gruppi.Close();
    return scritti;
}

bool ScriviGruppo(int codice, const std::string& nome, const std::vector<int>& membri, std::string* errore) {
    if (!CreaArchivioGruppi()) {
        if (errore) *errore = "Impossibile creare l'archivio dei gruppi";
        return false;
    }
    FileIsam f;
    if (!f.Open(NomeArchivioGruppi(), 3, 1)) {
        if (errore) *errore = "Impossibile aprire l'archivio dei gruppi";
        return false;
    }
    Record r;
    LayoutGruppi(r);
    r.Attach(f.Handle());
    auto scrivi = [&](int ditta, const std::string& n) {
        r.Clear();
        r.Field("GRDTR").SetValue("G");
        r.Field("GRDCODI").SetValue(codice);
        r.Field("GRDCODAZI").SetValue(ditta);
        r.Field("GRDNOME").SetValue(n);
        return r.Save(1) == 0;
    };
    // The group's own record goes first. After a failure the && skips the remaining members, and
    // the records already saved are not taken back here.
    bool ok = scrivi(0, nome);
    for (int m : membri) ok = ok && scrivi(m, "");
    if (!ok && errore) *errore = "Scrittura dell'archivio dei gruppi non riuscita";
    return ok;
}

bool PosaGruppiDemo(const std::filesystem::path& radice, std::string* errore) {
    // The data root is shared by the whole program, so it is switched for the two writes and put
    // back also when one of them returns false.
    const auto prima = suite::RadiceDati();
    suite::ImpostaRadiceDati(radice);
    const bool ok = ScriviGruppo(1, "CLIENTI MILANO", {7, 8}, errore) &&
                    ScriviGruppo(2, "STUDIO ASSOCIATO", {3, 11, 102}, errore);
    suite::ImpostaRadiceDati(prima);
    return ok;
}

}  // namespace wizard
