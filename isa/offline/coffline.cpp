/*
 * Exports a sheet as a package to be filled in elsewhere, mails it, and reads the returned values
 * back. PreparaOffline copies a template into the temporary folder, fills one slot with the layout
 * and one with the values, and moves the result to its path only if both steps worked;
 * PreparaEmailOffLine builds on it. Importa goes the other way and checks identity and values
 * before it touches the records. The sheet's layout carries the values in both directions. Work
 * files have fixed names in the temporary folder, so two exports that share it must not overlap.
 */
#include "isa/offline/coffline.h"

#include <QUuid>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/cp1252.h"
#include "base/errore.h"
#include "base/release.h"
#include "ui/frontiera.h"
#include "ui/invioemail.h"
#include "isa/offline/geststorage.h"
#include "isa/offline/zip32.h"
#include "isa/sheet/schedaisa.h"
#include "isa/window/modstudi.h"
#include "records/descrittore.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include "settings/kelutility.h"
#include "settings/utilita.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Titolo = "Attenzione!!!";
// The declarant's e-mail address in the master record (1-based columns).
constexpr size_t ColEmail = 281, LunEmail = 58;
// The name the package is built under in the temporary folder before it is moved to its path.
constexpr const char* PacchettoInCostruzione = "PacchettoOffline.tmp";

void MostraErrore(const std::string& testo) { suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Critico, Titolo); }

// Ignores errors, so it can clear leftovers that may not exist and clean up on paths that already
// report a failure.
void Elimina(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
}

bool LeggiFileTesto(const std::string& path, std::string& testo) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    // For an empty file this sets the fail bit of ss, not of in, so the file still counts as read
    // and gives an empty text. testo changes only on success.
    ss << in.rdbuf();
    if (in.bad()) return false;
    testo = ss.str();
    return true;
}

bool ScriviFileTesto(const std::string& path, const std::string& testo) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(testo.data(), static_cast<std::streamsize>(testo.size()));
    // Closing before the test makes a failed write of the last buffered bytes count as a failure.
    out.close();
    return !out.fail();
}

// Moves a finished file to its path, replacing what is there; across file systems it is copied
// beside the path first, so the path never holds half a file.
bool Sposta(const fs::path& da, const fs::path& a) {
    std::error_code ec;
    fs::rename(da, a, ec);
    if (!ec) return true;
    const fs::path provvisorio = a.string() + ".parziale";
    fs::copy_file(da, provvisorio, fs::copy_options::overwrite_existing, ec);
    // Both names are in the same folder, so this rename does not cross file systems. The source is
    // deleted only after it has worked; on failure the partial copy goes and the source stays.
    if (!ec) fs::rename(provvisorio, a, ec);
    if (ec) {
        Elimina(provvisorio);
        return false;
    }
    Elimina(da);
    return true;
}

std::string Taglia(const std::string& s) {
    // Strips blanks alone; tabs and line ends stay. The first test also covers a text of blanks
    // only, for which find_last_not_of would find nothing.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A code of the sheet as part of a file name: letters and digits only.
std::string PerNomeFile(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

std::string Campo(cSchedaISA& s, const char* record, const char* nome) {
    Record& r = s.RecordS()->Item(record);
    return r.Field(nome).Testo();
}

// Without a declaration the code is 0. Export and import both use this function, so a package made
// without a declaration matches an import without one.
long CodiceDichiarante(Dichiarazione* d) { return d ? d->Dichiarante().CodiceAzienda() : 0; }

bool IniziaConUna(const std::string& codice, std::string_view lettere) {
    return !codice.empty() && lettere.find(codice[0]) != std::string_view::npos;
}

// The compression of one file into a one-entry archive, as the package slots and the mail's
// ZIP take it: bare name, deflate level 9, no encryption, no comment.
int Comprimi(const std::string& file, const std::string& archivio) {
    izip::ZpInit({});
    izip::ZPOPT o;
    o.fJunkDir = true;
    o.fLevel = '9';
    izip::ZpSetOptions(o);
    // An archive left by an earlier run is removed first, so the new one cannot keep its entries.
    // Callers take a result of 0 as success.
    Elimina(archivio);
    return izip::ZpArchive({archivio, {file}});
}

// Whether a value read back from a storage file fits the record field it goes to: numbers
// (digits with one "," or "." and a sign) within the field's digits, texts within its length.
bool ValoreAmmesso(Record& record, const CampoIsa& c) {
    // An empty value, or one with no record field to go to, has nothing that could overflow and
    // passes.
    if (c.Value.empty() || c.Macro.empty() || !ModStudi::fnEsisteCampo(&record, c.Macro)) return true;
    Field& f = record.Field(c.Macro);
    if (f.Tipo() == TipoTesto || f.Tipo() == TipoData) return static_cast<int>(c.Value.size()) <= f.Length();
    size_t i = c.Value[0] == '-' || c.Value[0] == '+' ? 1 : 0;
    int interi = 0, separatori = 0, cifre = 0;
    for (; i < c.Value.size(); ++i) {
        const char ch = c.Value[i];
        if (ch == ',' || ch == '.') {
            // A second separator is refused, so a number written with both thousands and decimal
            // marks, such as 1.234,56, does not pass.
            if (++separatori > 1) return false;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            ++cifre;
            if (separatori == 0) ++interi;
        } else {
            return false;
        }
    }
    // Refuses a sign or a separator standing alone, which the loop lets through.
    if (cifre == 0) return false;
    // Only the digits before the separator are limited. With 9 digits and 2 decimals the limit is
    // 7: "1234567,89" passes and "12345678" does not. The minimum of 1 lets "0,5" into a field
    // whose digits are all decimals.
    const int massimo = f.Cifre() > 0 ? f.Cifre() - f.Decimali() : 18;
    return interi <= std::max(massimo, 1);
}

}  // namespace

std::string fnNuovoGuid() {
    const QUuid u = QUuid::createUuid();
    if (u.isNull()) return "";
    return u.toString(QUuid::WithoutBraces).toUpper().toStdString();
}

// ---- package -----------------------------------------------------------------------------------

bool cOffline::InsertFileInToSelfExtractor(const std::string& SelfExtractorPath, const std::string& FilePath,
                                           const std::string& StartToken, const std::string& StopToken) {
    // Fills a slot of the package in place. The slot runs from the first byte of the start token
    // to the last byte of the stop token, and its size never changes. The tokens are overwritten
    // too, so a slot can be filled once in each fresh copy of the template.
    const std::string temp = ModStudi::fnCartellaTemp();
    if (temp.empty()) return false;
    const std::string zip = temp + "TempFile.zip";
    bool esito = false;
    std::string pacchetto, archivio;
    // 1-2. the archive and the package
    if (Comprimi(FilePath, zip) == 0 && LeggiFileTesto(SelfExtractorPath, pacchetto) && LeggiFileTesto(zip, archivio) &&
        !pacchetto.empty()) {
        // 3-4. the slot
        const size_t P = pacchetto.rfind(StartToken);
        const size_t E = pacchetto.rfind(StopToken);
        // The stop token must end after the point where the start token begins; otherwise the
        // unsigned size S would wrap.
        if (P != std::string::npos && E != std::string::npos && E + StopToken.size() > P) {
            const size_t S = E + StopToken.size() - P;
            const size_t Z = archivio.size();
            // The slot must hold the four length bytes and the archive, and the length must fit in
            // those four bytes. If not, the package stays unchanged and the answer is false.
            if (Z + 4 <= S && Z <= 0xFFFFFFFFu) {
                // 5. length, archive, blanks
                std::string nuovo = pacchetto.substr(0, P);
                // The length goes lowest byte first: 300, or 0x012C, is written as 2C 01 00 00.
                for (int i = 0; i < 4; ++i) nuovo += static_cast<char>((Z >> (8 * i)) & 0xFF);
                nuovo += archivio;
                // Blanks fill the rest, so what follows the slot keeps its offset. In a slot of
                // 1000 bytes an archive of 300 is followed by 696 blanks.
                nuovo.append(S - 4 - Z, ' ');
                nuovo += pacchetto.substr(E + StopToken.size());
                esito = ScriviFileTesto(SelfExtractorPath, nuovo);
            }
        }
    }
    Elimina(zip);
    return esito;
}

bool cOffline::EsportaLayout(const std::string& cartella) {
    // PreparaOffline calls this before it copies the record values into the layout, so the saved
    // layout does not carry the values of this export; those travel in the storage file.
    LayoutIsa* lst = schedaisa->LST();
    return lst && lst->Salva(fs::path(cartella) / "Scheda.lst");
}

void cOffline::CopiaValoriNelLayout() {
    LayoutIsa* lst = schedaisa->LST();
    if (!lst) return;
    auto copia = [&](CampoIsa& c) {
        // These types are passed over by the copy, so their Value stays as the layout has it.
        if (c.Tipo == "LBL" || c.Tipo == "SUBTTL" || c.Tipo == "TTL" || c.Tipo == "RECT" || c.Tipo == "BUTTON") return;
        if (c.Macro.empty()) return;
        // A layout field whose record or record field the sheet does not hold has no value to carry.
        Record* r = schedaisa->RecordS()->Trova(c.Tiporecord);
        if (!r || !ModStudi::fnEsisteCampo(r, c.Macro)) return;
        c.Value = r->Field(c.Macro).Testo();
    };
    for (const auto& p : lst->Pannelli(true)) {
        // Importa skips the same panel letters when it checks the values, so the two lists must
        // stay alike.
        if (IniziaConUna(p->Codice, "FGHIK")) continue;
        // The repeated units are copied only when there is more than one; the fields of the panel
        // itself are copied in either case.
        if (p->NumPanels() > 1)
            for (const auto& u : p->PannelliMul)
                for (const auto& c : u->Campi) copia(*c);
        for (const auto& c : p->Campi) copia(*c);
    }
}

bool cOffline::PreparaOffline(Dichiarazione* Dichiarazione, const std::string& OfflineFileName) {
    // The name is kept in FileName, so a later call with an empty name writes to the same path
    // again.
    if (!OfflineFileName.empty()) FileName = OfflineFileName;
    if (FileName.empty() || !schedaisa) return false;
    const std::string temp = ModStudi::fnCartellaTemp();
    if (temp.empty() || !schedaisa->LST()) {
        MostraErrore("Esportazione non riuscita.");
        return false;
    }
    // 2. a fresh copy of the template, built in the temporary folder
    const std::shared_ptr<ChildApp> app = ModStudi::m_oChildApp ? ModStudi::m_oChildApp : std::make_shared<ChildApp>();
    const fs::path modello = kelisa::VoceSenzaMaiuscole(app->PathProgramma(), NomeModelloOffline);
    const fs::path costruzione = fs::path(temp) / PacchettoInCostruzione;
    std::error_code ec;
    fs::copy_file(modello, costruzione, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        // A failed copy may leave part of the file behind, so it is removed before the message.
        Elimina(costruzione);
        MostraErrore("Esportazione Offline non riuscita: modello \"" + std::string(NomeModelloOffline) + "\" non disponibile.");
        return false;
    }
    // A failure does not end the method: the later steps still run and may show their own message,
    // but ok stays false and the package is not moved to its path.
    bool ok = true;
    // 3-4. the layout
    if (!EsportaLayout(temp) ||
        !InsertFileInToSelfExtractor(costruzione.string(), temp + "Scheda.lst", InizioScheda, FineScheda)) {
        MostraErrore("Esportazione Offline non riuscita.");
        ok = false;
    }
    // 5-6. the values and the header
    CopiaValoriNelLayout();
    GestStorage g;
    // These identifying values are what Importa later compares with the open sheet and
    // declaration, so both sides must take them from the same fields.
    g.codiceAttivita = Campo(*schedaisa, "G", "STUCODATT");
    g.CodiceScheda = Campo(*schedaisa, "G", "STUCODSTUDIO");
    g.CodiceDich = std::to_string(CodiceDichiarante(Dichiarazione));
    g.PratGUID = fnNuovoGuid();
    g.DBVersion = std::to_string(schedaisa->anno());
    g.ReturnEmail = Utilita::Istanza().LeggiImpostazione(SezioneOffline, ChiaveEmailRitorno, "");
    // Outside a simulation both reference fields stay unset here. Importa relies on this: a month
    // that is not empty marks the file as belonging to a simulation.
    if (ModStudi::fnInSimulazione()) {
        g.AnnoRif = std::to_string(ModStudi::m_nAnnoSimulazione);
        g.MeseRif = std::to_string(ModStudi::m_nMeseSimulazione);
    }
    // The storage file has its own product numbers: product 1 stays 1, product 3 becomes 2, and
    // others become 0.
    switch (KelIdProduct()) {
        case 1: g.Product = 1; break;
        case 3: g.Product = 2; break;
        default: g.Product = 0; break;
    }
    // 7-8. the storage file
    const std::string storage = temp + "Storage.dat";
    // Must follow CopiaValoriNelLayout, because the values are taken from the layout's panels and
    // not from the records.
    if (!g.Salva(schedaisa->LST()->Pannelli(true), storage)) {
        MostraErrore("Esportazione non riuscita.");
        ok = false;
    } else if (!InsertFileInToSelfExtractor(costruzione.string(), storage, InizioStorage, FineStorage)) {
        MostraErrore("Esportazione non riuscita.");
        ok = false;
    }
    // 9. only a whole package reaches its path
    if (ok && !Sposta(costruzione, FileName)) {
        MostraErrore("Esportazione non riuscita.");
        ok = false;
    }
    // After a successful move there is nothing left to delete; in the other cases this removes the
    // unfinished package.
    Elimina(costruzione);
    return ok;
}

// ---- e-mail ------------------------------------------------------------------------------------

void cOffline::PreparaEmailOffLine(Dichiarazione* Dichiarazione, bool bZip) {
    if (!schedaisa) return;
    // The question is put only when the executable itself would be attached; with bZip the method
    // goes on without asking.
    if (!bZip &&
        suite::MostraMessaggio("Attenzione, alcuni antivirus o client di posta elettronica potrebbero impedire l'invio "
                               "della Email formata. Continuare?",
                               suite::Pulsanti::SiNo, suite::Icona::Informazione, "Invio scheda ISA") != suite::vbYes)
        return;
    // 2. the recipient from the master record
    std::string anagrafica(2048, ' ');
    const std::string cf = schedaisa->RecordS()->Item("G").Field("STUCODFISC").RawValue();
    fnLeggiUnicaxKeyW32(-1, cf.c_str(), nullptr, nullptr, anagrafica.data(), 1, anagrafica.size());
    // Columns count from 1, so the address is cut from offset 280 for 58 characters.
    const std::string destinatario = Taglia(anagrafica.substr(ColEmail - 1, LunEmail));
    // 3-4. the component, the body and the attachment
    const std::string temp = ModStudi::fnCartellaTemp();
    if (temp.empty()) {
        MostraErrore("Esportazione non riuscita.");
        return;
    }
    cInvioEmail posta(temp);
    posta.OpzioneC = true;
    posta.OpzioneA = posta.OpzioneB = posta.OpzioneD = false;
    const std::string codice = std::to_string(CodiceDichiarante(Dichiarazione));
    // The code becomes part of a file name, so a character such as a slash has to be replaced
    // before it could be taken for a folder.
    const std::string scheda = PerNomeFile(Campo(*schedaisa, "G", "STUCODSTUDIO"));
    const std::string estensione = bZip ? ".zip" : ".exe";
    const bool simulazione = ModStudi::fnInSimulazione();
    const std::string mese = ModStudi::fnNomeMeseSimulazione();
    const std::string annoSim = std::to_string(ModStudi::m_nAnnoSimulazione);
    std::string corpo, allegato;
    if (simulazione) {
        corpo = "Con la presente si invita la S.V. a compilare la scheda allegata, simulata per il periodo : " + mese +
                "/" + annoSim + ", e rispedirla al mittente.\r\n" +
                "Ringraziandola anticipatamente per la cortese attenzione, le auguriamo buon lavoro";
        allegato = temp + "Simulazione ISA [Codice " + codice + "][Mese " + std::to_string(ModStudi::m_nMeseSimulazione) +
                   "][Anno " + annoSim + "][Scheda " + scheda + "]" + estensione;
    } else {
        corpo = "Con la presente si invita la S.V. a compilare la scheda allegata e rispedirla al mittente.\r\n\r\n"
                "Ringraziandola anticipatamente per la cortese attenzione, le auguriamo\r\nbuon lavoro.";
        allegato = temp + "ISA [Codice " + codice + "][Anno " + std::to_string(schedaisa->anno()) + "][Scheda " + scheda +
                   "]" + estensione;
    }
    // The package is built under a short name and renamed at the end. In the ZIP case the entry
    // inside therefore keeps the name Studiset.exe, while the archive gets the long one.
    const std::string exe = temp + "Studiset.exe", zip = temp + "Studiset.zip";
    // Leftovers of an earlier run are deleted first, so an old file cannot be taken for the new
    // package or attachment.
    Elimina(allegato);
    Elimina(exe);
    Elimina(zip);
    // PreparaOffline has shown its own messages for a failed build, so this return adds none. The
    // call also leaves FileName pointing at this temporary file.
    if (!PreparaOffline(Dichiarazione, exe)) return;
    if (bZip) {
        if (Comprimi(exe, zip) != 0) {
            MostraErrore("Compressione della scheda non riuscita: la Email non è stata preparata.");
            return;
        }
        if (!Sposta(zip, allegato)) {
            MostraErrore("Impossibile preparare l'allegato della Email.");
            return;
        }
    } else if (!Sposta(exe, allegato)) {
        MostraErrore("Impossibile preparare l'allegato della Email.");
        return;
    }
    // 8-9. The message's subject, and the message sent with the attachment.
    const std::string oggetto = simulazione ? "Invio Simulazione ISA periodo " + mese + "/" + annoSim
                                            : "Invio scheda ISA" + std::to_string(schedaisa->anno());
    std::string esito;
    posta.Send(oggetto, destinatario, corpo, {allegato}, true, esito);
}

// ---- import ------------------------------------------------------------------------------------

bool cOffline::Importa(const std::string& sFile, Dichiarazione* Dichiarazione) {
    if (!schedaisa || !schedaisa->LST()) return false;
    GestStorage g;
    // The result is not acted on at once: it goes through verifica like the other checks, and
    // these still run on whatever g holds.
    const bool letto = g.GetFileInfo(sFile);
    // 2-3. every check, each with its own box
    bool ok = true;
    // A failed check clears ok and the following ones still run, so the user sees each mismatch in
    // a single attempt. Nothing has been loaded up to this point.
    auto verifica = [&](bool passa, const char* testo) {
        if (passa) return;
        MostraErrore(testo);
        ok = false;
    };
    verifica(letto, "Errore nella lettura delle informazioni del file di dati selezionato.");
    verifica(g.DBVersion == std::to_string(rilascio::AnnoImposta),
             "Impossibile importare il file: anno contabile non congruente.");
    verifica(g.CodiceDich == std::to_string(CodiceDichiarante(Dichiarazione)),
             "Impossibile importare il file: codice dichiarante non congruente.");
    verifica(g.CodiceScheda == Campo(*schedaisa, "G", "STUCODSTUDIO"),
             "Impossibile importare il file: scheda non congruente.");
    verifica(g.codiceAttivita == Campo(*schedaisa, "G", "STUCODATT"),
             "Impossibile importare il file: codice attività non congruente.");
    // In a simulation both year and month must match. Outside one, a file with a month is refused
    // whatever its year, and a file with only a year must have the year of the sheet. With both
    // empty there is no further check.
    if (ModStudi::fnInSimulazione()) {
        verifica(GestStorage::NumeroIniziale(g.AnnoRif) == ModStudi::m_nAnnoSimulazione &&
                     GestStorage::NumeroIniziale(g.MeseRif) == ModStudi::m_nMeseSimulazione,
                 "Impossibile importare il file: Periodo di riferimento non congruente.");
    } else if (!g.MeseRif.empty()) {
        verifica(false,
                 "Impossibile importare il file: l'offline che si sta tentando di importare si riferisce ad una "
                 "Simulazione.");
    } else if (!g.AnnoRif.empty()) {
        verifica(GestStorage::NumeroIniziale(g.AnnoRif) == schedaisa->anno(),
                 "Impossibile importare il file: Anno di riferimento non congruente.");
    }
    if (!ok) return false;
    // 5. the values into the layout, checked, then into the records
    PannelliIsa& pannelli = schedaisa->LST()->Pannelli(true);
    Record& G = schedaisa->RecordS()->Item("G");
    Record& E = schedaisa->RecordS()->Item("E");
    // The values go into the sheet's own layout before they are checked. The records are changed
    // only further down, so a refused file leaves them as they were.
    bool caricato = g.Carica(pannelli, sFile);
    for (const auto& p : pannelli) {
        if (!caricato) break;
        if (IniziaConUna(p->Codice, "IFGHK")) continue;
        // Only fields of records E and G are checked, since these two are the records handed to
        // sbCaricaCampiSchedaISA below. A field of another record passes.
        auto ammesso = [&](const CampoIsa& c) {
            return c.Tiporecord == "E" ? ValoreAmmesso(E, c) : c.Tiporecord == "G" ? ValoreAmmesso(G, c) : true;
        };
        // Once one value is refused, caricato stays false, the remaining values are no longer
        // tested, and the outer loop ends at its next panel.
        for (const auto& c : p->Campi) caricato = caricato && ammesso(*c);
        for (const auto& u : p->PannelliMul)
            for (const auto& c : u->Campi) caricato = caricato && ammesso(*c);
    }
    if (!caricato) {
        MostraErrore("Errore nel caricamento dei dati. Importazione non riuscita.");
        return false;
    }
    // Reached only when the values checked above fit their fields. It works on the records in
    // memory; the message that follows tells the user to save the sheet to make the import final.
    ModStudi::sbCaricaCampiSchedaISA(G, E, pannelli);
    suite::MostraMessaggio(
        "I dati della scheda ISA sono stati importati. Per rendere definitiva l'importazione è necessario registrare la "
        "scheda.\r\nI dati che risultano essere variati verranno evidenziati in rosso.",
        suite::Pulsanti::OK, suite::Icona::Informazione, "Importazione da OffLine");
    return true;
}

// ---- the window's face -------------------------------------------------------------------------

namespace {
// The boundary of the window's offline commands: an error of the record layer or of the layout is
// shown (error icon, title "Attenzione!!!") and the command answers false.
template <typename F>
bool Frontiera(F&& f) {
    // Passes the shared title on, so the three commands below show an error in the same way.
    return suite::ui::Frontiera(Titolo, std::forward<F>(f));
}
}  // namespace

bool ScambioOfflineScheda::PreparaOffline(cSchedaISA& scheda, Dichiarazione*& dichiarazione, const std::string& file) {
    return Frontiera([&] { return scheda.Offline().PreparaOffline(dichiarazione, file); });
}

void ScambioOfflineScheda::PreparaEmailOffLine(cSchedaISA& scheda, Dichiarazione*& dichiarazione, bool& bZip) {
    // The e-mail command has no result of its own. The lambda returns true only because Frontiera
    // works with an answer, which is dropped here, so a caller cannot tell whether the message was
    // prepared.
    Frontiera([&] {
        scheda.Offline().PreparaEmailOffLine(dichiarazione, bZip);
        return true;
    });
}

bool ScambioOfflineScheda::Importa(cSchedaISA& scheda, const std::string& file, Dichiarazione*& dichiarazione) {
    return Frontiera([&] { return scheda.Offline().Importa(file, dichiarazione); });
}
