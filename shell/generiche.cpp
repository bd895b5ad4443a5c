/*
 * Gathers helpers that the frame and its menus lean on: the declarant's caption and note, the
 * checks made before a section opens, the enabling of menu items, the start of outside programs,
 * and the search for markers and registers. Those that need the current declarant reach it through
 * the frame's instance and its container, looked up again at each call because either may be gone.
 * Anagraphic records are fixed-position text in code page 1252, cut by offset and turned into
 * UTF-8 for display. Failures of modules and archives are mostly read as "not there", while a
 * missing container, status bar or panel can raise an Errore.
 */
#include "generiche.h"

#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "avvio.h"
#include "base/cp1252.h"
#include "base/resolver.h"
#include "clmdi.h"
#include "com/modulo.h"
#include "com/registro.h"
#include "frame.h"
#include "impostazioni.h"
#include "menu/clmenu.h"
#include "menu/cltoolbar.h"
#include "menu/kelmenuctl.h"
#include "procedure.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"

namespace {

// Places in an anagraphic record (from 0): surname or company name, name, and the 730 spouse's
// tax code.
constexpr size_t OffCognome = 19, LunCognome = 40;
// The name starts where the surname ends (19 + 40 = 59) and runs up to place 83.
constexpr size_t OffNome = 59, LunNome = 25;
// The tax code takes 16 characters, places 294 to 309, right after the spouse's byte at 293.
constexpr size_t OffCfConiuge730 = 294;
// Procedure 9: the byte that keeps the spouse's items ("_C") enabled when it is not blank.
constexpr size_t OffConiuge730 = 293;

// The pointer is borrowed from the frame, which keeps ownership, and is null before the container
// exists and after the unload has reset it. Callers test it and do not store it.
ClMdi* Contenitore() {
    auto* f = frmMdiDravonWindows::Istanza();
    return f && f->m_ClMdi ? f->m_ClMdi.get() : nullptr;
}

// The characters pass through unsigned char because tolower is undefined for negative values,
// which accented letters would give where char is signed.
std::string Minuscolo(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Avviso(const std::string& testo, const std::string& titolo = "Attenzione!") {
    suite::MostraMessaggio(testo, suite::Pulsanti::OK, suite::Icona::Esclamazione, titolo);
}

// The length is compared first: with a string shorter than the suffix, the unsigned subtraction
// would wrap round to a huge position and compare would throw.
bool FinisceCon(const std::string& s, std::string_view f) {
    return s.size() >= f.size() && s.compare(s.size() - f.size(), f.size(), f) == 0;
}

// Empty parts are kept, so that a part's position stays meaningful: "a||b" gives "a", "" and "b",
// and an empty string gives one empty part. The menu rules below pick parts by index and depend on
// this.
std::vector<std::string> Dividi(const std::string& s, char sep) {
    std::vector<std::string> r;
    size_t a = 0;
    for (;;) {
        size_t b = s.find(sep, a);
        r.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return r;
}

AvvioEsterno& Avvio() {
    static AvvioEsterno f;
    return f;
}

}  // namespace

// ---- declarant display --------------------------------------------------------------------------

std::string CampoRifilato(const std::string& r, std::size_t da, std::size_t n) {
    // A record that ends before the field gives an empty text; without this test substr would
    // throw for a start beyond the end. A record that ends inside the field gives the part that is
    // there.
    if (r.size() <= da) return {};
    std::string t = r.substr(da, n);
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    // For "  ROSSI  " the first non-blank is at 2 and the last at 6, so 6 - 2 + 1 = 5 characters
    // are kept.
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

bool fnFinestreModuliAperte() {
    try {
        auto* f = frmMdiDravonWindows::Istanza();
        if (!f || !f->m_Modules) return false;
        for (const auto& h : f->m_Modules->Elenco())
            if (h && h->HwndModulo() > 0) return true;
    } catch (...) {
        // a modules list that cannot be walked counts as no module window open
    }
    return false;
}

std::string fnCaptionDichiarante(const std::string& titolo, const std::string& chiave) {
    ClMdi* c = Contenitore();
    if (!c) return titolo;
    const long codice = c->DichiaranteCorrente().CodiceAzienda();
    // The plain title stays when no declarant is open (code 0 or less) and also while some module
    // window is open.
    if (codice <= 0 || fnFinestreModuliAperte()) return titolo;
    const std::string anag = c->AnagProcedura();
    const std::string testoCodice = " - [" + std::to_string(codice) + "] ";
    if (chiave != "730_CON") {
        const std::string& cf = c->DichiaranteCorrente().CodiceFiscale();
        if (anag.empty()) return titolo + testoCodice + cf;
        return titolo + testoCodice + cf + " - " + suite::Cp1252ToUtf8(CampoRifilato(anag, OffCognome, LunCognome)) + " " +
               suite::Cp1252ToUtf8(CampoRifilato(anag, OffNome, LunNome)) + " (Dichiarante)";
    }
    // The spouse of a joint 730 return, read from the unified register; the read's outcome is
    // not examined: a spouse that is not found leaves the name blank.
    const std::string cfConiuge = anag.size() > OffCfConiuge730 ? anag.substr(OffCfConiuge730, 16) : std::string();
    // The buffer starts as blanks because CampoRifilato trims only spaces: if the read writes
    // nothing, both name fields come out empty.
    std::string buf(2048, ' ');
    fnLeggiUnicaxKeyW32(-1, cfConiuge.c_str(), "1", "1", buf.data(), 1, buf.size());
    return titolo + testoCodice + cfConiuge + " - " + suite::Cp1252ToUtf8(CampoRifilato(buf, OffCognome, LunCognome)) + " " +
           suite::Cp1252ToUtf8(CampoRifilato(buf, OffNome, LunNome)) + " (Coniuge)";
}

std::string fnLeggiNotaDichiarante(std::int32_t procedura) {
    std::string nota;
    try {
        // 1-3. The notes' descriptor and archive of the procedure, opened.
        const std::string descrittore = fnDescrittoreNote(procedura);
        if (descrittore.empty()) return {};
        Pds set;
        if (!set.Load(descrittore)) return {};
        const std::string archivio = fnArchivioNote(procedura);
        if (archivio.empty()) return {};
        FileIsam file;
        if (!file.Open(archivio, 1, 1)) return {};
        auto r = set.Record(0);
        r->Attach(file);
        ClMdi* c = Contenitore();
        if (!c) return {};
        const ::Dichiarante& d = c->DichiaranteCorrente();
        // One search by key. The record is cleared first, so that the month and year of an earlier
        // attempt do not stay in the key of the next. A result other than 0 means not found and
        // leaves the note untouched.
        auto leggi = [&](const char* tipo, bool elemento) {
            r->Clear();
            r->Field("ANNTR").SetValue("A");
            r->Field("ANNCOFI").SetValue(d.CodiceFiscale());
            r->Field("ANNTIPO").SetValue(tipo);
            if (elemento) {
                const int mese = d.Mese();
                // The month becomes a letter, 1 giving A and 12 giving L. It is first brought into
                // 1 to 12, so a month of 0 also gives A and never a character outside that range.
                r->Field("ANNTIPQUA").SetValue(std::string(1, static_cast<char>('A' + std::clamp(mese, 1, 12) - 1)));
                r->Field("ANNELEMEN").SetValue(d.Anno());
            }
            if (r->Reposition(false) != 0) return false;
            nota = r->Field("ANNRIGA1").Value().Testo() + r->Field("ANNRIGA2").Value().Testo();
            // Each pass turns one line break into a space, which cannot form a new break, so the
            // loop ends.
            for (size_t p; (p = nota.find("\r\n")) != std::string::npos;) nota.replace(p, 2, " ");
            return true;
        };
        // 4. The F24 delegation first looks for the note of the declarant's month and year.
        bool trovata = procedura == 11 && leggi("2", true);
        // Procedures other than 11 come straight here, and 11 does so when it has no note for the
        // month. This search leaves the month and year fields cleared.
        if (!trovata) leggi("1", false);
    } catch (...) {
        // what was read so far is the note
    }
    // The cut comes before the conversion: in code page 1252 a character is one byte, whereas
    // cutting UTF-8 at 70 bytes could split an accented letter.
    if (nota.size() > 70) nota.resize(70);
    return suite::Cp1252ToUtf8(nota);
}

void frmMdiDravonWindows::sbAggiornaIndicatoreNote(std::int32_t nProcedura, QStatusBar* barra,
                                                   const std::string& sAnagrafica, int nPannello) {
    bool mostra = false;
    const std::string archivio = fnArchivioNote(nProcedura);
    if (!archivio.empty()) {
        std::string buffer(2048, ' ');
        // The record is laid over the blanks without changing the buffer's length: one of 300
        // bytes leaves 1748 blanks after it, and one longer than 2048 is cut.
        buffer.replace(0, std::min(sAnagrafica.size(), buffer.size()), sAnagrafica.substr(0, buffer.size()));
        mostra = WVerificaSeCiSonoNote(buffer.c_str(), archivio.c_str(), 1) != 0;
    }
    if (!barra) throw Errore(91, "Variabile oggetto non impostata");
    // The panel is found by its object name, "Panel" and the number, among the bar's direct
    // children. A label renamed or placed inside another widget would end in error 35600.
    auto* pannello = barra->findChild<QLabel*>(QString("Panel%1").arg(nPannello), Qt::FindDirectChildrenOnly);
    if (!pannello) throw Errore(35600, "Indice non compreso nell'intervallo");
    pannello->setVisible(mostra);
}

std::string fnDescrizioneStatoTelematico(const std::string& modello) {
    ClMdi* c = Contenitore();
    // The declaration supplies the year for the query below, so a missing one raises error 91
    // instead of returning an empty description.
    if (!c || !c->Dichiarazione()) throw Errore(91, "Variabile oggetto non impostata");
    const char stato = WfnStatoTelematicoPRE(modello.c_str(), c->DichiaranteCorrente().CodiceFiscale().c_str(),
                                             c->Dichiarazione()->AnnoContabile());
    const bool istanza = modello == "RIA";
    // Model "RIA" is worded as an application, the others as a declaration. A state not listed
    // gives an empty text, not an error.
    switch (stato) {
        case 'P': return "Presente nel file telematico";
        case 'I': return istanza ? "Istanza Inviata" : "Dichiarazione Inviata";
        case 'A': return istanza ? "Istanza Accettata" : "Dichiarazione Accettata";
        default: return "";
    }
}

void sbCaptionDebug(const std::string& testo, QWidget* finestra) {
    if (!fnDebugAttivo() || !finestra) return;
    // The program title stands for the shared list view's title, up to its first "|".
    std::string titolo = sTitoloApplicazione;
    if (auto p = titolo.find('|'); p != std::string::npos) titolo.resize(p);
    finestra->setWindowTitle(QString::fromStdString(
        titolo + " | " + testo + " GDI objects: iniziali <" + std::to_string(lGdiIniziali) + "> correnti <" +
        std::to_string(ContaOggettiGdi()) + "> " + "USER objects: iniziali <" + std::to_string(lUserIniziali) +
        "> correnti <" + std::to_string(ContaOggettiUser()) + ">"));
}

void sbMostraBancheDati(ClToolbar& barra) {
    if (QAction* a = barra.Pulsante("BancheDati")) a->setVisible(true);
}

// The function set here takes the place of QProcess in both overloads below, and its result is
// returned as it is. Passing an empty function brings QProcess back.
void ImpostaAvvioEsterno(AvvioEsterno f) { Avvio() = std::move(f); }

bool AvviaProgrammaEsterno(const QString& programma, const QStringList& argomenti) {
    if (Avvio()) return Avvio()(programma, argomenti);
    return QProcess::startDetached(programma, argomenti);
}

// The folder is the working directory of the started process. It goes to QProcess alone, since an
// installed function takes just the program and its arguments.
bool AvviaProgrammaEsterno(const QString& programma, const QStringList& argomenti, const QString& cartella) {
    if (Avvio()) return Avvio()(programma, argomenti);
    return QProcess::startDetached(programma, argomenti, cartella);
}

void sbApriSitoWeb() {
    const std::string indirizzo = fnLeggiImpostazione("General", "IndirizzoBancheDati", kIndirizzoBancheDati);
    // Only a web address: the setting is handed to the desktop's opener and must not be able to
    // name a local program or file.
    if (indirizzo.rfind("https://", 0) != 0) return;
    // Spaces, control characters and DEL refuse the whole address, with no attempt to clean it:
    // 0x20 stops here, while "!" (0x21) passes. Bytes above 0x7f pass too.
    for (unsigned char c : indirizzo)
        if (c < 0x21 || c == 0x7f) return;
    const QString programma = QStringLiteral("xdg-open");
    const QStringList argomenti{QString::fromStdString(indirizzo)};
    AvviaProgrammaEsterno(programma, argomenti);
}

// ---- launch questions and menu rules ------------------------------------------------------------

bool fnVerificaQuadroAttivabile(const Variante& Parametri) {
    auto rifiuta = [] {
        suite::MostraMessaggio("Quadro non attivo!", suite::Pulsanti::OK, suite::Icona::Informazione, "Attenzione!");
    };
    // No parameter at all means that nothing forbids the section. Below, the marker is looked for
    // in a single text or among an array's elements, and values that are not text are passed over.
    if (Parametri.EMancante()) return true;
    if (Parametri.EArray()) {
        bool esito = true;
        for (const auto& e : Parametri.Elementi())
            if (e.ETesto() && e.Testo() == "NOT_ACTIVATE") {
                rifiuta();
                esito = false;
            }
        return esito;
    }
    if (Parametri.ETesto() && Parametri.Testo() == "NOT_ACTIVATE") {
        rifiuta();
        return false;
    }
    return true;
}

void sbAvvisoArchiviIvaNonAdeguati() {
    const std::string anno = "18";
    const std::string successivo = "19";
    Avviso("Gli archivi IVA 20" + anno + "  risultano adeguati per la" +
           " Dichiarazione IVA Annuale da presentare nell'anno 20" + successivo + "\r\n" +
           " in attesa del rilascio delle Dichiarazioni Unificate del 20" + successivo +
           " le dichiarazioni IVA devono essere elaborate " + "\r\n" + "dalla chiamata del menù principale: " +
           "\r\n" + "    - Dichiarazione Annuale IVA");
}

namespace {

// The marker of the adapted VAT archives, as the folder listing of "\iva\" gives it.
bool MarcatoreIvaPresente() {
    auto cartella = suite::RisolviPercorso("\\iva");
    if (!cartella) return false;
    // The error code keeps the walk from throwing: a folder that cannot be listed ends the loop
    // and counts as having no marker.
    std::error_code ec;
    // Names are compared in lower case, so IVAOK18 is found as well as ivaok18.
    for (std::filesystem::directory_iterator it(*cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (Minuscolo(it->path().filename().string()) == "ivaok18") return true;
    return false;
}

}  // namespace

bool fnControlliAccessoQuadri(std::int32_t procedura, const std::string& /*classe*/, ::Dichiarazione* d) {
    if (procedura == 1) {
        if (!MarcatoreIvaPresente()) {
            sbAvvisoArchiviIvaNonAdeguati();
            return false;
        }
        // A result other than 0 refuses the section, and no message is added here, unlike the
        // refusals before and after it.
        if (WfnControllaAdeguamentoIVAdaContab(0) != 0) return false;
        auto* iva = d ? d->Procedure("IVA_IVA") : nullptr;
        if (!iva || !iva->RecordProcedura()) {
            Avviso("Dichiarante non presente in aniva11");
            return false;
        }
        return true;
    }
    if (procedura == 9 && !fnQuadroAttivo730(d)) {
        auto* coniuge = d->Procedure("730_CON");
        DescrittoreQuadro* generale = coniuge ? coniuge->QuadroGenerale() : nullptr;
        // The spouse's general section is itself let through while still not compiled; otherwise
        // it could never be filled in and the other sections would stay shut.
        if (generale && d->QuadroAttivo() != generale->Chiave() && !generale->Stato().Compilato()) {
            Avviso("Prima di accedere ai quadri è indispensabile compilare il Frontespizio coniuge");
            return false;
        }
        // With no spouse procedure the test above is skipped, because there is no general section
        // to look at, and the refusal comes from here.
        if (!coniuge || !coniuge->Attiva()) {
            Avviso("Dichiarazione non Congiunta!");
            return false;
        }
        if (auto* dich = d->Procedure("730_DICH")) {
            // Only a record that is there with an empty field refuses. A missing procedure or
            // record lets the section open.
            if (auto r = dich->RecordProcedura(); r && r->Field("D3COFICO").Value().Testo().empty()) {
                Avviso("Manca il codice fiscale del coniuge nel frontespizio dichiarante!");
                return false;
            }
        }
    }
    return true;
}

void sbAbilitaVociMenu(ClMenu& menu) {
    ClMdi* c = Contenitore();
    const std::int32_t procedura = c ? c->Procedura : 0;
    // This return also covers a missing container, which gives procedure 0, so the pointer can be
    // used without a test from here on.
    if (procedura != 6 && procedura != 9) return;
    const bool aperto = !c->DichiaranteCorrente().CodiceFiscale().empty();
    const std::string anag = c->AnagProcedura();
    const char tipo = TipoSoggettoDaAnagrafica(anag, procedura);
    for (const auto& voce : menu.MenuItems()) {
        try {
            if (!voce || voce->GroupKey().empty()) continue;
            const auto parti = Dividi(voce->GroupKey(), '|');
            // This is the fifth part of the key, counted from 0: "a|b|c|d|X_C" gives "X_C". A
            // shorter key gives an empty text, which matches none of the suffixes.
            const std::string parte4 = parti.size() > 4 ? parti[4] : std::string();
            bool abilitata = true;
            if (procedura == 9) {
                if (aperto)
                    abilitata = !(FinisceCon(parte4, "_C") && (anag.size() <= OffConiuge730 || anag[OffConiuge730] == ' '));
                else
                    abilitata = !FinisceCon(parte4, "_C");
                // A record that begins with X overrides the result above: only items whose eighth
                // part is "ICI" stay enabled, whatever their suffix.
                if (!anag.empty() && anag[0] == 'X') abilitata = parti.size() >= 8 && parti[7] == "ICI";
            } else if (aperto) {
                // 4. Ordinary companies keep the "_NOR" items, non-commercial bodies the "_BIS" ones.
                if ((FinisceCon(parte4, "_NOR") && tipo == 'C') || (FinisceCon(parte4, "_BIS") && tipo == 'E'))
                    abilitata = true;
                else if (FinisceCon(parte4, "_NOR") || FinisceCon(parte4, "_BIS"))
                    abilitata = false;
            } else {
                // In procedure 6 with no declarant open, the fifth part must be exactly "FD"; a
                // suffix is not enough.
                abilitata = parte4 == "FD";
            }
            if (KelMenuCtl* m = menu.MenuComponent()) {
                // UpdateItem takes its arguments by position: nine places, all marked as missing
                // except the sixth, which carries the enabled state.
                std::vector<Variante> argomenti(9, Variante::Mancante());
                argomenti[5] = Variante(abilitata);
                m->UpdateItem(voce->IDMenu(), argomenti);
            }
        } catch (...) {
            // one item that cannot be set does not stop the walk
        }
    }
}

bool fnMarcatorePresente(const std::string& relativo) {
    auto p = suite::RisolviPercorso(relativo);
    if (!p) return false;
    std::error_code ec;
    // A folder of that name does not count, and with the error code a file that is absent or
    // cannot be examined gives false instead of an exception.
    if (!std::filesystem::is_regular_file(*p, ec)) return false;
    const std::string nome = p->filename().string();
    // A name that begins with a dot is not accepted as a marker, even when the file exists.
    return !nome.empty() && nome[0] != '.';
}

bool fnEsisteArchivioAnagrafico() {
    try {
        FileIsam f;
        // The outcome is kept before Close, which runs whether or not the open succeeded, so the
        // register is not held after the check.
        const bool aperto = f.Open("\\usr\\diz4\\anag4", 1, 1);
        f.Close();
        return aperto;
    } catch (...) {
        // a register that cannot be opened does not exist for the caller
        return false;
    }
}

bool fnAnagraficaUnicaAttiva(const CollezioneModuli* moduli) {
    if (!moduli) return false;
    for (const auto& h : moduli->Elenco()) {
        try {
            if (!h || !h->icGest || !h->icGest->IsActive()) continue;
            // The comparison works on an upper-case copy, so the letter case in which a module
            // gives its class name does not matter.
            std::string c = h->classname;
            std::transform(c.begin(), c.end(), c.begin(), [](unsigned char x) { return static_cast<char>(std::toupper(x)); });
            if (c != "KELUNIIMAZILIB.CUNIUNI01") continue;
            suite::MostraMessaggio("Risulta attiva la gestione \"Duvaruvova Vivar\".\r\n\r\n"
                                   "E' necessario chiuderla prima di eseguire l'operazione richiesta.",
                                   suite::Pulsanti::OK, suite::Icona::Esclamazione, "Attenzione!!");
            // The user has already been told by the message above, so a caller only has to stop
            // its operation on true.
            return true;
        } catch (...) {
            // a module that cannot be asked is not the management being looked for: the next one is asked
        }
    }
    return false;
}

void sbSincronizzaAnagraficaUnica(std::int32_t codice) {
    if (codice <= 0) return;
    try {
        auto o = suite::ProvaCreaOggetto("KelUniBusUnicaLib.cUniCheckSync");
        // Where the object cannot be created, the synchronisation is skipped without a message.
        if (!o) return;
        CallByName(o, "Init");
        Oggetto::Argomenti a{Variante(static_cast<long>(codice))};
        // Sincronizza runs only when Verifica answers exactly 1; with another answer the declarant
        // is left as it is.
        if (CallByName(o, "Verifica", Oggetto::TipoChiamata::Metodo, a).Intero() == 1) {
            Oggetto::Argomenti b{Variante(static_cast<long>(codice))};
            CallByName(o, "Sincronizza", Oggetto::TipoChiamata::Metodo, b);
        }
    } catch (...) {
        // the synchronisation is the suite's business: a failure of it leaves the declarant open
    }
}
