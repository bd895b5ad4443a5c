/*
 * Turns the XML result of a calculation into a finished HTML page. Transform checks names and
 * files in order, then fnGeneraHTML loads the result, adds captions and amounts to its rows, runs
 * the style sheet and cuts the output into blocks that replace placeholders in a template. Header
 * values come from fixed columns of the .calc file beside the XML, with the sheet as a further
 * source. Failures pass through Fallisci, which raises OnError and answers false. The rows must be
 * described before the style sheet reads them, and the work folder must exist before the page and
 * its styles are written there.
 */
#include "isa/engine/xmltransform.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include "base/cp1252.h"
#include "base/release.h"
#include "isa/engine/modisa.h"
#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/testo.h"
#include "kelisa23lib/layoutisa.h"
#include "isa/window/modstudi.h"
#include "ret/childapp.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* TestoNonSpecificato = "Percorso file non specificato";
constexpr const char* TestoNonValido = "Percorso non valido";
constexpr const char* TestoNonCaricato = "Errore durante il caricamento del file ";
constexpr const char* TestoFileNonTrovato = "Impossibile trovare il file";
constexpr const char* Sorgente = "KelRedISA23Lib";

// The key does three jobs in fnGeneraHTML: it is the id of the div looked for in the transformed
// body, the placeholder "@" + key for that block, and "@BTN" + key for the tab button.
struct Sezione {
    const char* chiave;
    const char* titolo;
    const char* sottotitolo;
};
// The first row is the tab opened by default. Replacement works on plain text, so a key must not
// be the beginning of another placeholder that is still to be filled.
const Sezione kSezioni[] = {
    {"RIEPILOGO", "Prospetto di Riepilogo", "Dati riepilogativi del calcolo"},
    {"PROSPECO", "Prospetto Economico", "Dati relativi all'andamento Economico"},
    {"MOB", "Modello di Business", "Probabilita' di assegnazione ai MoB"},
    {"ISA", "Indice Sintetico di Affidabilita'", "Valori generali di Affidabilita'"},
    {"IVA", "IVA", "Dati calcolati relativi all'IVA"},
    {"INDICI", "INDICI", "INDICI"},
};

struct Colori {
    char lettera;
    const char* scuro;
    const char* chiaro;
    const char* sottotitolo;
};
// The letter is compared with the second character of the ISA code, and the three colours replace
// the placeholders in IsaCalc.css.
const Colori kColori[] = {
    {'K', "rgba(145, 39, 143,1)", "rgba(230, 216, 234,1)", "rgba(145, 39, 143,.2)"},
    {'D', "rgba(0, 103, 56,1)", "rgba(209, 218, 208,1)", "rgba(0, 103, 56,.2)"},
    {'M', "rgba(190, 30, 45,1)", "rgba(239, 214, 205,1)", "rgba(190, 30, 45,.2)"},
    {'G', "rgba(43, 56, 144,1)", "rgba(212, 211, 231,1)", "rgba(43, 56, 144,.2)"},
    {'A', "rgba(171, 128, 38,1)", "rgba(236, 226, 209)", "rgba(171, 128, 38,.2)"},
};

// Columns of the first P line of the results record file.
struct CampoP {
    int colonna, larghezza;
};
// Columns count from 1, so PAttivita{90, 6} covers columns 90 to 95 and is cut with substr(89, 6).
// These numbers must follow the layout of the record file.
constexpr CampoP PCodiceFiscale{2, 16}, PAttivita{90, 6}, PQuadro{102, 2}, PCodiceIsa{104, 5}, PCognome{109, 30},
    PNome{139, 16}, PRagione{169, 60}, PVersione1{1892, 2}, PVersione2{1894, 2}, PVersione3{1896, 2};

void Sostituisci(std::string& s, std::string_view da, std::string_view a) {
    // An empty search text would match at each position without end. The loop goes on after the
    // inserted text, so a replacement that contains the searched text is not replaced again.
    if (da.empty()) return;
    for (size_t p = s.find(da); p != std::string::npos; p = s.find(da, p + a.size())) s.replace(p, da.size(), a);
}

std::string Colonne(const std::string& riga, CampoP c) {
    // A line that ends before the column gives an empty text, and one that ends inside the field
    // gives the part that is there; without the test substr would throw.
    if (static_cast<size_t>(c.colonna - 1) >= riga.size()) return "";
    return riga.substr(static_cast<size_t>(c.colonna - 1), static_cast<size_t>(c.larghezza));
}

std::string Utf8(std::string_view cp1252) { return suite::Cp1252ToUtf8(cp1252); }

bool LeggiTutto(const fs::path& p, std::string& testo) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    testo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// ---- libxml2 and libxslt, kept off the network and away from DTDs and external entities ----

thread_local std::string t_erroreXml;

// libxml2 and libxslt may deliver one message in several calls, so the pieces are appended. A
// piece longer than 1023 characters is cut by vsnprintf.
void RaccogliErrore(void*, const char* formato, ...) {
    char buf[1024];
    va_list a;
    va_start(a, formato);
    std::vsnprintf(buf, sizeof buf, formato, a);
    va_end(a);
    t_erroreXml += buf;
}

// The loader is set for the whole process, so it also refuses external resources to other users of
// libxml2 in it. The style sheet therefore has to be self-contained.
xmlParserInputPtr NessunaEntitaEsterna(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// Must run before the first document is loaded. The loader is set once, but the error handlers are
// set at each call, because libxml2 built with threads keeps its generic handler per thread.
void PreparaLibrerie() {
    static std::once_flag una;
    std::call_once(una, [] {
        xmlInitParser();
        // Nothing is ever fetched from outside the documents themselves.
        xmlSetExternalEntityLoader(NessunaEntitaEsterna);
    });
    t_erroreXml.clear();
    xmlSetGenericErrorFunc(nullptr, RaccogliErrore);
    xsltSetGenericErrorFunc(nullptr, RaccogliErrore);
}

// Frees the tree when a Documento goes out of scope, so the early returns of the loading and page
// steps need no cleanup of their own.
struct LiberaDoc {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Documento = std::unique_ptr<xmlDoc, LiberaDoc>;

// A document read from memory (so no loader is involved); nullptr, with the parser's reason in
// `errore`, when it does not load or carries a DTD.
Documento CaricaDocumento(const fs::path& file, std::string& errore) {
    std::string testo;
    if (!LeggiTutto(file, testo)) {
        errore = TestoFileNonTrovato;
        return nullptr;
    }
    t_erroreXml.clear();
    // The file name only labels messages and serves as base address; the temporary path it comes
    // from lives until the call ends. XML_PARSE_NOCDATA turns CDATA sections into plain text
    // nodes, which the style sheet then treats like other text.
    Documento d(xmlReadMemory(testo.data(), static_cast<int>(testo.size()), file.filename().c_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOCDATA));
    if (!d) {
        // The parser's last structured error is preferred, and the gathered text serves when there
        // is none. Line ends are then trimmed, since libxml2 messages usually end with one.
        const xmlError* e = xmlGetLastError();
        errore = file.filename().string() + ": " + (e && e->message ? isa::Pulito(e->message) : t_erroreXml);
        while (!errore.empty() && (errore.back() == '\n' || errore.back() == ' ')) errore.pop_back();
        return nullptr;
    }
    // A bare DOCTYPE is enough to create the internal subset, so it is refused too. Returning
    // nullptr lets d free the parsed tree.
    if (d->intSubset || d->extSubset) {
        errore = file.filename().string() + ": documento con DTD non ammesso";
        return nullptr;
    }
    return d;
}

// The transformation's text output; false with the reason when it fails.
bool Trasforma(xmlDoc* xml, Documento xsl, std::string& uscita, std::string& errore) {
    t_erroreXml.clear();
    // When this fails the document still belongs to xsl, which frees it on return. Calling release
    // before the test would leak it in that case; leaving release out after a success would free
    // it twice.
    xsltStylesheetPtr foglio = xsltParseStylesheetDoc(xsl.get());
    if (!foglio) {
        errore = "Foglio di stile non valido: " + t_erroreXml;
        return false;
    }
    xsl.release();  // the style sheet owns its document now
    xsltTransformContextPtr ctx = xsltNewTransformContext(foglio, xml);
    xsltSecurityPrefsPtr sicurezza = xsltNewSecurityPrefs();
    for (auto voce : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                      XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(sicurezza, voce, xsltSecurityForbid);
    // The transformation starts only if the context and the preferences exist and the context has
    // accepted them, so the style sheet cannot run without the restrictions.
    bool ok = ctx && sicurezza && xsltSetCtxtSecurityPrefs(sicurezza, ctx) == 0;
    xmlDocPtr risultato = ok ? xsltApplyStylesheetUser(foglio, xml, nullptr, nullptr, nullptr, ctx) : nullptr;
    // A result tree can exist although the run ended in an error or was stopped by the style
    // sheet, so the state of the context is tested as well.
    ok = ok && risultato && ctx->state == XSLT_STATE_OK;
    if (ok) {
        xmlChar* testo = nullptr;
        int lunghezza = 0;
        // An empty result gives success with a null text and zero length; uscita then keeps what
        // it held, which is why the pointer is tested.
        ok = xsltSaveResultToString(&testo, &lunghezza, risultato, foglio) == 0;
        if (testo) uscita.assign(reinterpret_cast<const char*>(testo), static_cast<size_t>(lunghezza));
        xmlFree(testo);
    }
    if (!ok) errore = "Trasformazione non riuscita: " + t_erroreXml;
    if (risultato) xmlFreeDoc(risultato);
    if (ctx) xsltFreeTransformContext(ctx);
    if (sicurezza) xsltFreeSecurityPrefs(sicurezza);
    // The context refers to the style sheet, so the style sheet goes last. Freeing it also frees
    // the document it took over from xsl.
    xsltFreeStylesheet(foglio);
    return ok;
}

// The folder part of a path: before its last separator, or the path itself.
std::string CartellaDelPercorso(const std::string& p) {
    // A path whose only separator is the first character, such as "/page.html", gives an empty
    // folder, which Transform reports as an unspecified file.
    const size_t s = p.find_last_of("/\\");
    return s == std::string::npos ? p : p.substr(0, s);
}

// Two decimals with a comma and no thousands separator: 1234.5 gives 1234,50.
std::string Importo2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string t = buf;
    Sostituisci(t, ".", ",");
    return t;
}

// The economic statement's rows of the result document as the user reads them: each "Voce"
// (the engine's element code and its value as the record file holds it, zero-padded) gets the
// row code and caption of its field in the sheet's layout ("descrizione") and its value as an
// amount with the layout's decimals ("importo"). A code the layout lacks keeps its code, a
// value that is no number keeps its text.
void DescriviProspetto(xmlDoc* xml, const LayoutIsa* layout) {
    xmlNode* radice = xml ? xmlDocGetRootElement(xml) : nullptr;
    if (!radice) return;
    // Looks at direct children alone and compares the local name, so a namespace prefix does not
    // matter.
    auto figli = [](xmlNode* n, const char* nome) {
        std::vector<xmlNode*> v;
        for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST nome) == 0) v.push_back(c);
        return v;
    };
    auto attributo = [](xmlNode* n, const char* nome) {
        // xmlGetProp returns a copy that the caller must free. A missing attribute and an empty
        // one both give an empty text.
        xmlChar* v = xmlGetProp(n, BAD_CAST nome);
        std::string t = v ? reinterpret_cast<const char*>(v) : "";
        xmlFree(v);
        return t;
    };
    // The field of an element code and its caption: the label "LBL" + its macro in its panel.
    auto campo = [layout](const std::string& codice) -> std::pair<const CampoIsa*, std::string> {
        if (!layout) return {nullptr, {}};
        for (const auto& p : layout->Pannelli()) {
            // The panel itself is searched before its repeated units, and the first numeric field
            // with the code wins.
            std::vector<const PannelloIsa*> pannelli{p.get()};
            for (const auto& r : p->PannelliMul) pannelli.push_back(r.get());
            for (const PannelloIsa* q : pannelli)
                for (const auto& c : q->Campi)
                    if (isa::Uguali(isa::Pulito(c->Codice), codice) && c->TipoDato == "N") {
                        const CampoIsa* l = q->Campi.Trova("LBL" + c->Macro);
                        std::string testo = l ? l->Didascalia : std::string();
                        for (char& ch : testo)
                            if (ch == '\r' || ch == '\n') ch = ' ';
                        testo = isa::Pulito(testo);
                        // The label's row code goes before the field's own. A row code is added
                        // only to a caption that is not empty; without a caption the text stays
                        // empty and the caller falls back on the element code.
                        const std::string rigo = isa::Pulito(l && !l->CodiceRigo.empty() ? l->CodiceRigo : c->CodiceRigo);
                        if (!rigo.empty() && !testo.empty()) testo = rigo + " " + testo;
                        return {c.get(), Utf8(testo)};
                    }
        }
        return {nullptr, {}};
    };
    for (xmlNode* prospetto : figli(radice, "ProspettoEconomico"))
        for (xmlNode* voce : figli(prospetto, "Voce")) {
            const std::string codice = isa::Pulito(attributo(voce, "codice"));
            const auto [c, descrizione] = campo(codice);
            xmlSetProp(voce, BAD_CAST "descrizione", BAD_CAST(descrizione.empty() ? codice : descrizione).c_str());
            std::string valore = isa::Pulito(attributo(voce, "valore"));
            std::string numero = valore;
            Sostituisci(numero, ",", ".");
            char* fine = nullptr;
            const double v = numero.empty() ? 0 : std::strtod(numero.c_str(), &fine);
            // The number counts only if strtod consumed the whole text. "000012,5" becomes 12.5
            // and, with no layout field, gets two decimals; "1.234,56" becomes "1.234.56", where
            // reading stops at the second point, so the text stays as it is. An empty value stays
            // empty.
            if (!numero.empty() && fine && *fine == '\0')
                valore = isa::Migliaia(v, c ? std::max(0, c->Decimali) : (numero.find('.') != std::string::npos ? 2 : 0));
            xmlSetProp(voce, BAD_CAST "importo", BAD_CAST valore.c_str());
        }
}

// An empty folder stays empty: adding a separator would turn it into the root.
std::string Cartella(const std::string& c) {
    if (c.empty() || c.back() == '/' || c.back() == '\\') return c;
    return c + "/";
}

}  // namespace

bool cXMLTransform::Fallisci(enXMLTransformError codice, std::string testo, bool inizializzazione) {
    // The state changes before the event is raised, so a handler that reads Stato sees the new
    // one. The handler receives the text by reference, but what it changes there stays in this
    // copy.
    if (inizializzazione) stato_ = tsInitializationError;
    OnError(codice, testo);
    return false;
}

bool cXMLTransform::Transform(cSchedaISA& schedaisa) {
    ChildApp contesto;
    // Set before the checks, so CartellaRisorse answers for this call even when a check fails.
    risorse_ = isa::Barre(Cartella(contesto.PathProgramma()) + "wstu/" + std::to_string(rilascio::AnnoImposta) +
                          "/Calcolo/");
    stato_ = tsInitial;
    // 2. the checks, in order
    auto lunghezza = [](const std::string& percorso, bool& esiste) -> std::uintmax_t {
        // Size and existence are answered apart: 0 with esiste false is a missing file, 0 with
        // esiste true an empty one. The callers give the two cases different codes, and only the
        // empty file sets the initialization error.
        auto p = isa::PercorsoIsa(percorso);
        std::error_code ec;
        esiste = p && fs::is_regular_file(*p, ec);
        return esiste ? fs::file_size(*p, ec) : 0;
    };
    if (XMLFile.empty()) return Fallisci(xte_FILE_XML_NON_SPECIFICATO, TestoNonSpecificato, true);
    bool esiste = false;
    if (lunghezza(Cartella(DataFolder) + XMLFile, esiste) == 0)
        return esiste ? Fallisci(xte_FILE_XML_NON_VALIDO, TestoNonValido, true)
                      : Fallisci(xte_UNKNOWN, TestoFileNonTrovato, false);
    if (XSLTFile.empty()) return Fallisci(xte_FILE_XSLT_NON_SPECIFICATO, TestoNonSpecificato, true);
    if (lunghezza(risorse_ + XSLTFile, esiste) == 0)
        return esiste ? Fallisci(xte_FILE_XSLT_NON_VALIDO, TestoNonValido, true)
                      : Fallisci(xte_UNKNOWN, TestoFileNonTrovato, false);
    if (HTMLFile.empty()) return Fallisci(xte_FILE_HTML_NON_SPECIFICATO, TestoNonSpecificato, true);
    // For a bare file name this is the resource folder itself; a name with a subfolder needs that
    // subfolder to exist there.
    const std::string parte = CartellaDelPercorso(risorse_ + HTMLFile);
    if (parte.empty()) return Fallisci(xte_FILE_HTML_NON_SPECIFICATO, TestoNonSpecificato, true);
    {
        auto p = isa::PercorsoIsa(parte);
        std::error_code ec;
        if (!p || !fs::is_directory(*p, ec)) return Fallisci(xte_PATH_HTML_NON_VALIDO, TestoNonValido, true);
    }
    return fnGeneraHTML(XMLFile, XSLTFile, HTMLFile, schedaisa);
}

bool cXMLTransform::fnGeneraHTML(const std::string& nomeXml, const std::string& nomeXsl, const std::string& nomeHtml,
                                 cSchedaISA& scheda) {
    PreparaLibrerie();
    std::string errore;
    // 2. the result document
    auto fileXml = isa::PercorsoIsa(Cartella(DataFolder) + nomeXml);
    Documento xml = fileXml ? CaricaDocumento(*fileXml, errore) : nullptr;
    if (!xml) return Fallisci(xte_FILE_DOM_NON_CARICATO, TestoNonCaricato + nomeXml, true);
    // Changes the tree in memory, not the file. It has to come before Trasforma, because the style
    // sheet can use the added attributes only if they are already there.
    DescriviProspetto(xml.get(), scheda.LST());

    // 3. the results record file beside it: its first P line (its extension found in any case)
    std::string rigaP;
    {
        // fileXml holds a value here, since without one xml would be null and the method would
        // have returned. For esito.xml the name becomes esito.calc.
        fs::path calc = *fileXml;
        calc.replace_extension(".calc");
        auto p = isa::PercorsoIsa(calc.string());
        std::ifstream in(p ? *p : calc, std::ios::binary);
        if (!in) return Fallisci(xte_FILE_DOM_ERROR, std::string(Sorgente) + ": " + TestoFileNonTrovato, true);
        std::string riga;
        while (std::getline(in, riga))
            if (!riga.empty() && riga[0] == 'P') {
                rigaP = riga;
                break;
            }
        if (rigaP.empty())
            return Fallisci(xte_FILE_DOM_ERROR,
                            std::string(Sorgente) + ": il file dei risultati non contiene la riga P", true);
    }
    const std::string codiceAttivita = isa::Pulito(Colonne(rigaP, PAttivita));
    const std::string codiceIsa = isa::Pulito(Colonne(rigaP, PCodiceIsa));

    // 4. the style sheet
    auto fileXsl = isa::PercorsoIsa(risorse_ + nomeXsl);
    Documento xsl = fileXsl ? CaricaDocumento(*fileXsl, errore) : nullptr;
    if (!xsl) return Fallisci(xte_FILE_DOM_NON_CARICATO, TestoNonCaricato + nomeXsl, true);

    // 5. the work folder and the page file
    auto lavoro = isa::PercorsoIsa(Cartella(WorkFolder));
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, opening the page fails and
    // the next test reports it. Opening the page at this point also reports an unwritable folder
    // before the transformation runs.
    if (lavoro) fs::create_directories(*lavoro, ec);
    std::ofstream pagina;
    if (lavoro) pagina.open(*lavoro / nomeHtml, std::ios::binary | std::ios::trunc);
    if (!lavoro || !pagina)
        return Fallisci(xte_FILE_DOM_ERROR, std::string(Sorgente) + ": impossibile creare " + WorkFolder + nomeHtml, true);

    // From here a failure leaves the page file as it is and the state as it was.
    auto ignoto = [this](const std::string& testo) { return Fallisci(xte_UNKNOWN, testo, false); };
    // 6. the template
    std::string T;
    auto base = isa::PercorsoIsa(risorse_ + "BaseCalc.html");
    if (!base || !LeggiTutto(*base, T)) return ignoto(std::string(TestoFileNonTrovato) + ": BaseCalc.html");
    // 7. the screen style sheet in the sector's colours
    {
        std::string css;
        auto c = isa::PercorsoIsa(risorse_ + "IsaCalc.css");
        if (!c || !LeggiTutto(*c, css)) return ignoto(std::string(TestoFileNonTrovato) + ": IsaCalc.css");
        // The size test protects the access to the second character. A letter that is not in the
        // table leaves the colour placeholders in the written style sheet.
        if (codiceIsa.size() >= 2)
            for (const auto& k : kColori)
                if (codiceIsa[1] == k.lettera) {
                    Sostituisci(css, "@DARKCOLOR", k.scuro);
                    Sostituisci(css, "@LIGHTCOLOR", k.chiaro);
                    Sostituisci(css, "@SUBTITLECOLOR", k.sottotitolo);
                }
        std::ofstream out(*lavoro / "IsaScr.css", std::ios::binary | std::ios::trunc);
        out << css;
        if (!out) return ignoto("Impossibile scrivere IsaScr.css");
    }
    // 8. the body
    std::string B;
    // The style sheet document is handed over, so xsl is empty after this line.
    if (!Trasforma(xml.get(), std::move(xsl), B, errore)) return ignoto(errore);
    // Done on the whole body before it is cut, so this replacement and the next reach the blocks
    // of every section.
    Sostituisci(B, "0E-50", "0,00");
    Sostituisci(B, "@VALCONSIGLIATO", Importo2(scheda.ConsiglioMaggiorRicavo()));
    // 9. the name
    std::string nome = isa::Pulito(Colonne(rigaP, PRagione));
    // The outer Pulito removes the blank that is left at one end when either the surname or the
    // first name is empty.
    if (nome.empty()) nome = isa::Pulito(isa::Pulito(Colonne(rigaP, PCognome)) + " " + isa::Pulito(Colonne(rigaP, PNome)));
    if (nome.empty()) nome = scheda.CognomeDichiarante() + " " + scheda.NomeDichiarante();
    // Upper case is made before the conversion to UTF-8 below, while each character is still a
    // single byte.
    nome = isa::Maiuscolo(nome);
    // 10. the header placeholders, in the template alone
    Sostituisci(T, "@CODFIS", Utf8(isa::Pulito(Colonne(rigaP, PCodiceFiscale))));
    Sostituisci(T, "@COGNOMENOME", Utf8(nome));
    Sostituisci(T, "@CODATT", Utf8(codiceAttivita));
    Sostituisci(T, "@CODISA", Utf8(codiceIsa));
    Sostituisci(T, "@ANNOMOD", std::to_string(scheda.ANNOMODELLO()));
    Sostituisci(T, "@ISSIMULAZIONE",
                ModStudi::fnInSimulazione() ? "(Simulazione " + Utf8(ModStudi::fnNomeMeseSimulazione()) + "/" +
                                                  std::to_string(ModStudi::m_nAnnoSimulazione) + ")"
                                            : std::string());
    // The column text becomes a whole number, so "03" gives 3. A value outside 1 to 10, blank
    // columns included, leaves the description empty.
    const double indice = std::round(ModStudi::ValTesto(Colonne(rigaP, PQuadro)));
    Sostituisci(T, "@MODDIC",
                indice >= 1 && indice <= 10
                    ? Utf8(ModStudi::fnDescrizioneQuadroImpresa(static_cast<std::int16_t>(indice), false))
                    : std::string());
    Sostituisci(T, "@VERSIONE", "Versione software: " + Colonne(rigaP, PVersione1) + "." + Colonne(rigaP, PVersione2) +
                                    "." + Colonne(rigaP, PVersione3));
    // 11. the sections and their tab buttons
    int indiceSezione = 0;
    for (const auto& s : kSezioni) {
        const std::string k = s.chiave;
        const size_t inizio = B.find("<div id=\"" + k + "\"");
        // The end marker is searched from the start of this section, because the sections share
        // the same marker. The block stops before it, so the marker does not reach the page.
        const size_t fine = inizio == std::string::npos ? std::string::npos : B.find("<div id=\"END\"></div>", inizio);
        if (inizio != std::string::npos && fine != std::string::npos) {
            const std::string blocco = B.substr(inizio, fine - inizio);
            Sostituisci(T, "@" + k, blocco);
            Sostituisci(T, "@BTN" + k,
                        "<button class='tablinks' onclick='openQuadro(event, \"" + k + "\")'" +
                            (indiceSezione == 0 ? " id='defaultOpen' " : "") + ">\r\n<div id='TabTitle'>" + s.titolo +
                            "</div>\r\n<div id='TabSubTitle'>" + s.sottotitolo + "</div>\r\n</button>");
        } else {
            Sostituisci(T, "@BTN" + k, "\r\n");
            Sostituisci(T, "@" + k, "\r\n");
        }
        // Counts sections that are missing too, so defaultOpen belongs to the first row of the
        // table and does not pass to the next one when that section is absent.
        ++indiceSezione;
    }
    // 12. the whole page
    const std::string quadro = scheda.QuadroElementiContabili();
    // Runs after the sections are in place, so it also reaches a placeholder that came with a
    // block. With another value of quadro the placeholder stays.
    if (quadro == "F") Sostituisci(T, "@CAMPOIVA", "(F28)");
    else if (quadro == "H") Sostituisci(T, "@CAMPOIVA", "(H27)");
    Sostituisci(T, "\\u0022", "\"");
    // The page lies in the work folder, so links relative to the resources need their full folder.
    // IsaScr.css is written beside the page and keeps its relative link.
    Sostituisci(T, "<link href='IsaPrn.css'", "<link href='" + risorse_ + "IsaPrn.css'");
    Sostituisci(T, "<link href='baloons.css'", "<link href='" + risorse_ + "baloons.css'");
    Sostituisci(T, "src=\"res/", "src=\"" + risorse_ + "res/");
    pagina << T;
    // Closing writes out what is still buffered, so the test after it also catches a failure at
    // that last moment, such as a full disk.
    pagina.close();
    if (!pagina) return ignoto("Impossibile scrivere " + nomeHtml);
    return true;
}
