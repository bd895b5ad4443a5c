/*
 * Readies each RU record that a telematic import has filled, choosing the treatment by the section
 * type in QRTRSEZ. Type "3" is merged into the manager's record in memory, type "1" is joined with
 * its stored element or numbered as a new one and then balanced over its slots, and the other
 * types are handled as numbered rows. The record is changed in place, and a blanked key is how a
 * step drops it. The manager's RU4INTERCONBS21 mark links the types: elements already stored are
 * marked when the "3" record arrives, later ones as they pass through.
 */
#include "panels/credits/riporto_telematico_ru.h"

#include <cctype>
#include <fstream>
#include <memory>

#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/lookup_ru.h"
#include "panels/credits/messaggi_ru.h"
#include "panels/credits/scrittura_ru.h"
#include "panels/credits/statoru.h"
#include "records/descrittore.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/kelrd6qrx02.h"

namespace {

// The length of one part of an element buffer, which holds the element's own record followed by
// two linked ones.
constexpr std::size_t Parte = LunghezzaRecordRU;

// Trailing carriage returns go too, so lines of a file with CR LF endings compare equal to plain
// ones. A string of blanks comes back empty.
std::string Rifila(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

// The column groups in the order they are balanced, with the catalogue flag of each.
struct Gruppo {
    const char* nome;
    // A pointer to the catalogue member, so one loop can test every group with k.*flag. Null marks
    // the ceded group, whose use depends on two flags instead of one.
    int cCodiceCredito::*flag;
    // Whether Quadro3 also balances the group in the RU5 fields of the manager's record.
    bool sezione5;
};
const Gruppo kGruppi[] = {
    {"RESPREC", &cCodiceCredito::nfPrecedenteDich, true},
    {"TUIR", &cCodiceCredito::nfRicevuto, true},
    {"CREDSPETT", &cCodiceCredito::nfConcessoNelPeriodo, true},
    {"UTIOLD", &cCodiceCredito::nfCompPImposta, true},
    {"RITENUTE", &cCodiceCredito::nfRitenute, true},
    {"IVAACC", &cCodiceCredito::nfIVA, true},
    {"IVA", &cCodiceCredito::nfIVA, true},
    {"IRPEFACC", &cCodiceCredito::nfImposta, true},
    {"IRPEF", &cCodiceCredito::nfImposta, true},
    {"IMPSOS", &cCodiceCredito::nfSostitutiva, true},
    {"IRAP", &cCodiceCredito::nfIRAP, false},
    {"RIVER", &cCodiceCredito::nfRiversato, true},
    {"CRCEDUTO", nullptr, false},
    {"CRTRACON", &cCodiceCredito::nfTrasferito, true},
};

// Field names are put together from pieces, so a name may not exist in the layout. This helper and
// the next three let such a field read as zero and as empty, and drop writes to it.
bool Ha(Record& r, const std::string& n) { return r.Fields().Trova(n) != nullptr; }
double N(Record& r, const std::string& n) { return Ha(r, n) ? r.Field(n).Numero() : 0.0; }
void Imposta(Record& r, const std::string& n, double v) {
    if (Ha(r, n)) r.Field(n).SetValue(v);
}
bool Vuoto(Record& r, const std::string& n) { return !Ha(r, n) || r.Field(n).IsEmpty(); }

// Copies every filled field of `da` into the field of the same name of `a`, keys never.
void UnisciCampi(Record& da, Record& a) {
    for (int i = 0; i < da.Fields().Count(); ++i) {
        const std::string n = da.Fields().Item(i).Name();
        // An empty source never wipes the target: with 500 stored and the field blank in the file,
        // 500 stays. Keys are left out because copying them would make the target point at another
        // record.
        if (fnCampoChiaveRU(n) || da.Field(n).IsEmpty() || !Ha(a, n)) continue;
        a.Field(n).SetRawValue(da.Field(n).RawValue());
    }
}

// Keeps the stem up to and including the underscore, so "740_RU" with "RU3" gives "740_RU3". A key
// without an underscore gives the bare suffix.
std::string Quadro(const std::string& chiave, const char* suffisso) {
    const std::size_t p = chiave.find('_');
    return (p == std::string::npos ? std::string() : chiave.substr(0, p + 1)) + suffisso;
}

std::string Vista(Dichiarazione* d, const std::string& chiave) {
    DescrittoreQuadro* q = d ? d->TrovaQuadro(chiave) : nullptr;
    return q ? q->Vista() : std::string();
}

// The blanked key keeps the import from writing the record; the log line is the user's only sign
// of it from here.
void CodiceMancante(cRaccoltaMessaggiRU& log, Record& r, const std::string& codice) {
    log.AddMessaggio(3, "Riporto da telematico: il codice credito \"" + codice +
                            "\" non è presente nella tabella dei crediti d'imposta; l'elemento non è stato importato.");
    sbSvuotaChiaveRU(r);
}

// Nothing is saved for the quadro record itself: q is only changed in memory. The stored section-I
// elements of three codes, however, are rewritten at once when the mark is set.
void Quadro3(Record& r, Record& q, Pds& pds, Dichiarazione* d, const std::string& chiave) {
    UnisciCampi(r, q);
    if (auto k = fnRigaCatalogoRU("99")) {
        for (const Gruppo& g : kGruppi) {
            if (!g.sezione5) continue;
            const std::string t = std::string("RU5") + g.nome;
            // What the total exceeds its slots by goes to the first slot. With a total of 1000 and
            // slots of 300 and 200, x ends at 500 and P1 becomes 800. Slots that already reach or
            // exceed the total are left alone.
            double x = N(q, t);
            for (int i = 1; i <= k->nCodiceTributo; ++i) x -= N(q, t + "P" + std::to_string(i));
            if (x > 0) Imposta(q, t + "P1", N(q, t + "P1") + x);
        }
    }
    // Tested on q after the merge, so the mark counts whether it came from the file or was there
    // before. Elements stored earlier are brought into line here; Elemento1 does the same for
    // those that follow.
    if (q.Field("RU4INTERCONBS21").Testo() == "X") {
        const std::string vista = Vista(d, Quadro(chiave, "RU1"));
        for (const char* codice : {"2L", "3L", "L3"}) {
            std::string b;
            if (!fnCercaCodiceSezione1RU(q, codice, pds, b, vista, false)) continue;
            auto e = pds.Record(LayoutSezione1RU);
            e->setEventi(false);
            e->setBuffer(b);
            if (std::string(codice) == "L3") {
                e->Field("RU1BENINTSEL").SetValue("X");
            } else {
                e->Field("RU1BENNINT").SetValue("X");
                // Moves the amount from slot 2 to slot 5, the pair that Bilancia also fills once
                // RU1BENNINT is set. With CU1 at 1000 and P5 empty, P5 becomes 1000 and P2 zero. A
                // filled P5 means the split is already there, and neither slot is touched. Slots 6
                // and 3 follow CU2 in the same way.
                if (e->Field("RU1CREDSPETTP5").IsEmpty()) {
                    e->Field("RU1CREDSPETTP5").SetValue(e->Field("RU1CREDSPETTCU1").Numero());
                    e->Field("RU1CREDSPETTP2").SetValue(0.0);
                }
                if (e->Field("RU1CREDSPETTP6").IsEmpty()) {
                    e->Field("RU1CREDSPETTP6").SetValue(e->Field("RU1CREDSPETTCU2").Numero());
                    e->Field("RU1CREDSPETTP3").SetValue(0.0);
                }
            }
            // The record must be given the write handle before Save. A failure is shown and the
            // loop goes on with the next code.
            e->fdArchivio(pds.Handle(ArchivioScritturaRU));
            if (e->Save(1) != 0) sbMostraErroreScritturaRU(e->Iserrno());
        }
    }
    const std::pair<const char*, const char*> copie[] = {{"RU6UTIF24T", "RU6UTIF24"},
                                                         {"RU6UTIRITT", "RU6UTIRIT"},
                                                         {"RU6UTIIVAT", "RU6UTIIVA"},
                                                         {"RU6UTIIRET", "RU6UTIIRE"},
                                                         {"RU6ANNOPRECUIT", "RU6ANNOPRECUI1"}};
    // Unlike the merge above, this copies an empty value too, and between fields of different
    // names.
    for (const auto& [da, a] : copie)
        if (Ha(r, da) && Ha(q, a)) q.Field(a).SetRawValue(r.Field(da).RawValue());
    sbSvuotaChiaveRU(r);
}

// Brings the slots of each group in use up to its total, for files that give a total with no or
// partial detail. Needs the catalogue row of the element's own code, since its flags choose the
// groups.
void Bilancia(Record& r, const cCodiceCredito& k) {
    const int n = k.nCodiceTributo;
    // nCodiceTributo has two uses: small values count the slots, large ones are a tax code, as
    // Riga uses them. Without this test a tax code would be taken as thousands of slots.
    if (n < 1 || n > 999) return;
    const std::string& c = k.sCodiceCredito;
    // A capital-goods code whose file gives the credit due only in its two "of which" columns:
    // the total is their sum. Without it the slots stay empty, and the automatic recalculation,
    // which rebuilds both columns from the slots, would empty what the file gave.
    if ((c == "L3" || c == "2L" || c == "3L") && Vuoto(r, "RU1CREDSPETT") &&
        (!Vuoto(r, "RU1CREDSPETTCU1") || !Vuoto(r, "RU1CREDSPETTCU2")))
        Imposta(r, "RU1CREDSPETT", N(r, "RU1CREDSPETTCU1") + N(r, "RU1CREDSPETTCU2"));
    for (const Gruppo& g : kGruppi) {
        const bool cedutoGruppo = g.flag == nullptr;
        if (cedutoGruppo ? (k.nfCeduto1 == 0 && k.nfCeduto2 == 0) : k.*g.flag == 0) continue;
        const std::string nome = g.nome;
        std::string totale = "RU1" + nome;
        // Both ceded totals share the RU1CRCEDUTOP slots. When both flags are set, the first
        // column is the one balanced.
        if (cedutoGruppo) totale = k.nfCeduto1 ? "RU1CRCEDUTO1" : "RU1CRCEDUTO2";
        const std::string slot = "RU1" + nome + "P";
        double x = N(r, totale);
        for (int i = 1; i <= n; ++i) x -= N(r, slot + std::to_string(i));
        // The slot that takes the remainder: the first, except for the codes and groups below. For
        // code "30" with CREDSPETT, a total of 900 over empty slots puts 900 in P3.
        int t = 1;
        if (c == "30" && (nome == "CREDSPETT" || nome == "TUIR")) t = 3;
        else if (c == "L3" && (nome == "CRTRACON" || nome == "TUIR")) t = 3;
        else if ((c == "2L" || c == "3L") && (nome == "CRTRACON" || nome == "TUIR")) t = 2;
        if (x <= 0) continue;
        // Here the remainder x only says that something is unassigned; the slots are rebuilt from
        // the two partial columns. With CU1 at 800 and P4 at 300, P3 becomes 500, whatever it held
        // before.
        if (c == "L3" && nome == "CREDSPETT") {
            Imposta(r, "RU1CREDSPETTP3", N(r, "RU1CREDSPETTCU1") - N(r, "RU1CREDSPETTP4"));
            Imposta(r, "RU1CREDSPETTP5", N(r, "RU1CREDSPETTCU2") - N(r, "RU1CREDSPETTP6"));
        } else if ((c == "2L" || c == "3L") && nome == "CREDSPETT") {
            // RU1BENNINT decides which pair of slots receives the credit: 2 and 3 without it, 5
            // and 6 with it. It must therefore be set before Bilancia runs, as Elemento1 does.
            if (Vuoto(r, "RU1BENNINT")) {
                Imposta(r, "RU1CREDSPETTP2", N(r, "RU1CREDSPETTCU1") - N(r, "RU1CREDSPETTP5"));
                Imposta(r, "RU1CREDSPETTP3", N(r, "RU1CREDSPETTCU2") - N(r, "RU1CREDSPETTP6"));
            } else {
                Imposta(r, "RU1CREDSPETTP5", N(r, "RU1CREDSPETTCU1") - N(r, "RU1CREDSPETTP2"));
                Imposta(r, "RU1CREDSPETTP6", N(r, "RU1CREDSPETTCU2") - N(r, "RU1CREDSPETTP3"));
            }
        } else {
            Imposta(r, slot + std::to_string(t), N(r, slot + std::to_string(t)) + x);
        }
    }
}

// Zero means that the code is not one of the three, and callers use it as that test.
int CodiceTributoBeni(const std::string& c) {
    if (c == "L3") return 6935;
    if (c == "2L") return 6936;
    if (c == "3L") return 6937;
    return 0;
}

void Elemento1(Record& r, Record& q, Pds& pds, Dichiarazione* d, const std::string& chiave,
               cRaccoltaMessaggiRU& log) {
    const std::string codice = Rifila(r.Field("RU1CODCRED").Testo());
    auto k = fnRigaCatalogoRU(codice);
    if (!k) return CodiceMancante(log, r, codice);
    const std::string quadroS1 = Quadro(chiave, "RU1");
    std::string prima;
    // Found or not decides between updating the stored element and adding a new one, so importing
    // the same code again does not create a second element.
    if (fnCercaCodiceSezione1RU(r, codice, pds, prima, Vista(d, quadroS1), false)) {
        // The stored element with its linked records: what the file leaves empty stays as it was.
        auto e = pds.Record(LayoutSezione1RU);
        e->setEventi(false);
        std::string b = prima.substr(0, std::min(prima.size(), Parte));
        // Only the first part is kept from the search result; the rest is blanked to full size
        // before the linked records are brought in.
        b.resize(3 * Parte, ' ');
        e->setBuffer(b);
        sbRecordCollegatiRU(*e, pds, 0);
        // Taken before the merge, because the update further down needs the amounts as they were.
        prima = e->buffer();
        UnisciCampi(r, *e);
        // The record takes the stored element's key with the buffer, so the import's write lands
        // on that element.
        r.setBuffer(e->buffer());
    } else {
        prima.clear();
        DescrittoreQuadro* s1 = d ? d->TrovaQuadro(quadroS1) : nullptr;
        // Without the section's descriptor no module number can be assigned, so the record is
        // dropped.
        if (!s1) return sbSvuotaChiaveRU(r);
        r.Field("QUNUQUA").SetValue(fnProssimoModuloRU(r, pds, *s1));
        sbImpostaChiaviCollegateRU(r);
        sbInizializzaElementoRU(r, k.get(), d);
        sbRiportaUtilizziF24RU(r, "", *k);
    }
    if (q.Field("RU4INTERCONBS21").Testo() == "X") {
        if (codice == "2L" || codice == "3L") r.Field("RU1BENNINT").SetValue("X");
        if (codice == "L3") r.Field("RU1BENINTSEL").SetValue("X");
    }
    Bilancia(r, *k);
    const int righe = fnRigheF24CodiceRU(*k);
    if (righe > 0) sbAllineaF24CodiceRU(codice, righe, r);
    if (!r.Field("RU1RIPCONT").IsEmpty() && CodiceTributoBeni(codice) != 0) {
        // Both images go at their full length, a new element's "previous" one blank.
        std::string vecchio = prima, nuovo = r.buffer();
        vecchio.resize(suite::LunghezzaBufferBNS, ' ');
        nuovo.resize(suite::LunghezzaBufferBNS, ' ');
        WsbAggiornaCedutoRUinBNS(vecchio.data(), nuovo.data(), CodiceTributoBeni(codice), 0);
    }
    int errore = 0;
    // Writes only the linked records; the element's own part is left to the import, which does so
    // after this returns.
    if (!sbRecordCollegatiRU(r, pds, -1, errore)) sbMostraErroreScritturaRU(errore);
}

// A row of the multi-record sections that the archive already holds with that year, code and
// amount.
bool RigaPresente(Record& r, Pds& pds, const std::string& sezione) {
    auto c = fnRecordSezioneRU(pds, LayoutRighe3RU, ArchivioRicercaRU, r, sezione);
    // The cursor walks the rows of one section and stops at the first outside it. Amounts are
    // compared in raw form, which avoids rounding differences between numbers.
    for (c->Requery(); fnInSezioneRU(*c, r, sezione); c->MoveNext())
        if (c->Field("RU3ANNORIF").Intero() == r.Field("RU3ANNORIF").Intero() &&
            c->Field("RU3ANNOECC").Intero() == r.Field("RU3ANNOECC").Intero() &&
            Rifila(c->Field("RU3CODCRED").Testo()) == Rifila(r.Field("RU3CODCRED").Testo()) &&
            c->Field("RU3IMPRICEVUTO").RawValue() == r.Field("RU3IMPRICEVUTO").RawValue())
            return true;
    return false;
}

void Riga(Record& r, Pds& pds, Dichiarazione* d, const std::string& chiave, const std::string& tipo,
          cRaccoltaMessaggiRU& log) {
    const bool righe3 = tipo == "7" || tipo == "8" || tipo == "E";
    const char* suffisso = tipo == "7" ? "RU3" : tipo == "8" ? "RU4" : tipo == "E" ? "RU5" : "RU6";
    DescrittoreQuadro* sq = d ? d->TrovaQuadro(Quadro(chiave, suffisso)) : nullptr;
    // A return without that section quadro has nowhere to put the row, so its key is blanked.
    if (!sq) return sbSvuotaChiaveRU(r);
    if (righe3) {
        const std::string codice = Rifila(r.Field("RU3CODCRED").Testo());
        auto k = fnRigaCatalogoRU(codice);
        if (!k) return CodiceMancante(log, r, codice);
        if (RigaPresente(r, pds, tipo)) return sbSvuotaChiaveRU(r);
        r.Field("RU3DESCSEZ").SetValue(k->sDescrizioneCredito);
        std::string tributo;
        // The fixed codes come first and the catalogue's number is used only above 1000, since
        // smaller values count slots. When nothing fits, the tax code is written empty.
        if (const int t = CodiceTributoBeni(codice)) tributo = std::to_string(t);
        else if (codice == "H3") tributo = "6916";
        else if (codice == "H8") tributo = "6920";
        else if (codice == "C4") tributo = "6869";
        else if (k->nCodiceTributo > 1000) tributo = std::to_string(k->nCodiceTributo);
        r.Field("RU3CODTRIBUTO").SetValue(tributo);
    }
    r.Field("QUNUQUA").SetValue(fnProssimoModuloRU(r, pds, *sq));
}

}  // namespace

bool fnAnnoOffertoTelematicoRU(const std::filesystem::path& file, int anno) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        const std::string t = Rifila(riga);
        // The limit stops the number from overflowing on long digit runs. "202399" is read as
        // 202399 and does not match 2023, while "2023;x" does.
        long v = 0;
        std::size_t i = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && v < 100000) v = v * 10 + (t[i++] - '0');
        if (v == anno) return true;
    }
    return false;
}

// Compares whole names: each key name counts bare and with the suffix 2 or 3, so QUNUQUA2 is a key
// and QUNUQUA4 is not.
bool fnCampoChiaveRU(const std::string& n) {
    for (const char* k : {"QQTR", "QQCOFI", "QRCODIC", "QRTRSEZ", "QUNUQUA"})
        for (const char* s : {"", "2", "3"})
            if (n == std::string(k) + s) return true;
    return false;
}

// Clears the first part's key only, text fields to blank and numeric ones to zero; the data fields
// keep their values.
void sbSvuotaChiaveRU(Record& r) {
    for (const char* k : {"QQTR", "QQCOFI", "QRTRSEZ"})
        if (Ha(r, k)) r.Field(k).SetValue("");
    for (const char* k : {"QRCODIC", "QUNUQUA"})
        if (Ha(r, k)) r.Field(k).SetValue(0);
}

void sbElaboraRecordTelematicoRU(Record& r, Record& q, Pds& pds, Dichiarazione* d, const std::string& chiave,
                                 cRaccoltaMessaggiRU& log) {
    // Read once before dispatch, because the handlers may blank this very field.
    const std::string tipo = Rifila(r.Field("QRTRSEZ").Testo());
    if (tipo == "3") return Quadro3(r, q, pds, d, chiave);
    if (tipo == "1") return Elemento1(r, q, pds, d, chiave, log);
    Riga(r, pds, d, chiave, tipo, log);
}
