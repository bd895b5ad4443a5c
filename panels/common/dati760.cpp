/*
 * Fills the archives of a data root with the rows a company return starts from, plus optional demo
 * companies and demo quadri. There are two entry points, PosaDati760 and PosaQuadriDemo. Each sets
 * up a RadiceTemporanea for the given folder and then runs the laying functions one after another,
 * stopping at the first that returns false. A laying function opens a descriptor with Apri, then
 * clears, fills and saves its records through Scrivi, and both helpers put the failure text in
 * errore. Nothing here undoes earlier writes, so rows saved before a failure stay. The quadri pick
 * their company by its position in SocietaDemo, so that list's order matters throughout.
 */
#include "panels/common/dati760.h"

#include "base/cp1252.h"
#include "base/radice_temporanea.h"
#include "base/release.h"
#include "base/resolver.h"
#include "records/records.h"
#include "ret/paesi_demo.h"

namespace dati760 {

namespace {

// The subjects of the registry: the demo companies, the companies of their group and one person.
struct Soggetto {
    const char* codiceFiscale;
    // For companies and bodies this holds the whole name, with nome, dataNascita and sesso left as
    // empty strings. Only the person row splits surname and first name.
    const char* cognome;
    const char* nome;
    const char* dataNascita;  // YYYYMMDD or empty
    const char* sesso;
};
// Each company of SocietaDemo appears here again with the same code and name, copied by hand. A
// company added or renamed there needs the same change here, or the registry and the company
// archive will disagree.
const Soggetto kSoggetti[] = {
    {.codiceFiscale = "01234567897", .cognome = "ALFA NAVIGAZIONE SPA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "09876543217", .cognome = "ASSOCIAZIONE BETA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "02468135799", .cognome = "GAMMA TRASPORTI SRL", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "01357924685", .cognome = "DELTA HOLDING SPA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "05555555555", .cognome = "TRUST OMEGA", .nome = "", .dataNascita = "", .sesso = ""},
    {.codiceFiscale = "RSSMRA80A01H501U", .cognome = "ROSSI", .nome = "MARIO", .dataNascita = "19800101", .sesso = "M"},
};

// Activity codes that the studies table knows for the tax year.
struct Attivita {
    const char* codice;
    // Not unique: 501000 and 502000 both map to AG90U, so a row is identified by codice and not by
    // this value.
    const char* isa;
    const char* descrizione;
};
const Attivita kAttivita[] = {
    {.codice = "501000", .isa = "AG90U", .descrizione = "Trasporto marittimo e costiero di passeggeri"},
    {.codice = "502000", .isa = "AG90U", .descrizione = "Trasporto marittimo e costiero di merci"},
    {.codice = "620100", .isa = "AG63U", .descrizione = "Produzione di software non connesso all'edizione"},
    {.codice = "702209", .isa = "AK25U", .descrizione = "Altre attività di consulenza imprenditoriale"},
};

// Load has to succeed before ApriArchivio is tried, and a negative result from the latter counts
// as failure. The archive index is separate from the record index given later to Record:
// PosaSocieta opens archive 2 of rd6quaop and then fills its record 1. errore may be null, in
// which case just the false result reports the failure.
bool Apri(Pds& p, const char* descrittore, int archivio, std::string* errore) {
    if (p.Load(descrittore) && p.ApriArchivio(archivio) >= 0) return true;
    if (errore) *errore = std::string("Impossibile aprire ") + descrittore + ": " + p.UltimoErrore();
    return false;
}

// Save gives 0 on success. On failure Iserrno is read from the same record straight away, before
// any other operation on it. The archivio argument goes into the message and nowhere else; where
// the row lands depends on the descriptor behind r, so changing this path does not redirect a
// write.
bool Scrivi(Record& r, const char* archivio, std::string* errore) {
    if (r.Save(1) == 0) return true;
    if (errore) *errore = std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + archivio;
    return false;
}

// MoveFirst returning 0 means the table has at least one row, and that alone skips the whole loop.
// A row added to kAttivita therefore reaches tables that are still empty, not those filled
// earlier. The check has to come before the first Clear and save, since afterwards the table would
// no longer be empty.
bool PosaStudi(std::string* errore) {
    Pds p;
    if (!Apri(p, "redstuat", 0, errore)) return false;
    auto r = p.Record(0);
    if (r->MoveFirst() == 0) return true;  // the office's table is there: left as it is
    for (const auto& a : kAttivita) {
        r->Clear();
        // The rows are tied to one tax year, taken from the release constant, so a table laid here
        // carries that single year in each of its four rows.
        r->Field("STAANNO").SetValue(rilascio::AnnoImposta);
        r->Field("STACODATT").SetValue(a.codice);
        r->Field("STACODISA").SetValue(a.isa);
        r->Field("STADESCR").SetValue(a.descrizione);
        if (!Scrivi(*r, "/usr/base/stuatt07", errore)) return false;
    }
    return true;
}

// Follows the same empty-table rule as PosaStudi. The code stored for a zone is its list position
// plus one, so the name at index 0 gets 1 and Catania, at index 2, gets 3.
bool PosaZoneFranche(std::string* errore) {
    Pds p;
    if (!Apri(p, "redtabzfu", 0, errore)) return false;
    auto r = p.Record(0);
    if (r->MoveFirst() == 0) return true;  // the office's table is there: left as it is
    const auto& zone = ZoneFrancheUrbane();
    for (std::size_t i = 0; i < zone.size(); ++i) {
        r->Clear();
        r->Field("ZFUCODICE").SetValue(static_cast<long long>(i + 1));
        // The list is UTF-8 while the field takes Windows-1252, where a character is one byte.
        // That keeps a name's byte length equal to its character count in the fixed-width column.
        r->Field("ZFUDESCR").SetValue(suite::Utf8ToCp1252(zone[i]));
        if (!Scrivi(*r, ArchivioTabellaZFU, errore)) return false;
    }
    return true;
}

// Writes two archives that must agree: first the company records, then the registry that names are
// read from. If the second cannot be opened, the companies already saved remain.
bool PosaSocieta(std::string* errore) {
    Pds anag;
    if (!Apri(anag, "rd6anag6", 0, errore)) return false;
    for (const auto& s : SocietaDemo()) {
        auto r = anag.Record(0);
        r->Clear();
        r->Field("D6TR").SetValue("A");
        r->Field("D6COFI").SetValue(s.codiceFiscale);
        r->Field("D6CODICE").SetValue(s.codice);
        r->Field("D6RAGSOC").SetValue(s.ragioneSociale);
        r->Field("D6TISO").SetValue(s.tipoSoggetto);
        // The demo companies use one number for both tax code and VAT number, so D6COFI and
        // D6PARTIVA come from the same member.
        r->Field("D6PARTIVA").SetValue(s.codiceFiscale);
        r->Field("D6ANNO").SetValue(rilascio::AnnoImposta);
        r->Field("D6ENTENONRES").SetValue(s.enteNonResidente);
        // Builds a YYYYMMDD date for the first of January of the tax year: a constant of 2023
        // would give 20230101.
        r->Field("D6DATM1").SetValue(std::to_string(rilascio::AnnoImposta) + "0101");
        if (!Scrivi(*r, "/usr/red6/anag6", errore)) return false;
    }
    Pds op;
    // Opens the third archive of this descriptor, index 2, and fills record 1 of it below.
    if (!Apri(op, "rd6quaop", 2, errore)) return false;
    for (const auto& s : kSoggetti) {
        auto r = op.Record(1);
        r->Clear();
        r->Field("ANCOFI").SetValue(s.codiceFiscale);
        r->Field("ANCOGNO").SetValue(s.cognome);
        r->Field("ANNOME").SetValue(s.nome);
        r->Field("ANDATNAS").SetValue(s.dataNascita);
        r->Field("ANSESSO").SetValue(s.sesso);
        if (!Scrivi(*r, "/usr/base/anacom", errore)) return false;
    }
    return true;
}

// Quadri RJ and RV of the first demo company: two ship rows, one RV section-1 module and one
// extraordinary operation with its two companies.
bool PosaQuadri(std::string* errore) {
    const Societa& s = SocietaDemo().front();
    Pds rj;
    if (!Apri(rj, "rd6quarj", 0, errore)) return false;
    const struct {
        int numero;
        const char* nome;
        int giorni;
    } navi[] = {{1, "ARGO", 300}, {2, "CALIPSO", 120}};
    // The two rows share type, company and section; QUNUQUA is what tells them apart, so a ship
    // added to the table needs its own numero.
    for (const auto& n : navi) {
        auto r = rj.Record(1);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(s.codiceFiscale);
        r->Field("QRT1TRSEZ").SetValue("2");
        r->Field("QUNUQUA").SetValue(n.numero);
        r->Field("QRT1CODIC").SetValue(s.codice);
        r->Field("QRT1DEFINI").SetValue("S");
        r->Field("QRT1CALMAN").SetValue("N");
        r->Field("QRT1NOMENAVE").SetValue(n.nome);
        r->Field("QRT1NUMGIORNI").SetValue(n.giorni);
        if (!Scrivi(*r, "/usr/red6/qrj", errore)) return false;
    }
    Pds rv;
    if (!Apri(rv, "rd6quaro", 0, errore)) return false;
    auto r = rv.Record(0);
    r->Clear();
    r->Field("QQTR").SetValue("A");
    r->Field("QQCOFI").SetValue(s.codiceFiscale);
    r->Field("QQTRSEZ").SetValue("1");
    r->Field("QUNUQUA").SetValue(1);
    r->Field("QRLFISSO").SetValue(1);
    r->Field("QRLCODIC").SetValue(s.codice);
    r->Field("QRLSTAMSN").SetValue("N");
    r->Field("QRLDEFINI").SetValue("S");
    r->Field("QRLCALCMA").SetValue("N");
    r->Field("QRLDAADEGUAMENT").SetValue("N");
    r->Field("QRL1TIPOBENI").SetValue("IMMOBILIZZAZIONI MATERIALI");
    r->Field("QRLCAUSA").SetValue("2");
    r->Field("QRLIAS").SetValue("1");
    if (!Scrivi(*r, "/usr/red6/qro", errore)) return false;
    // One extraordinary operation of quadro RV, section 2: a demerger.
    Pds op;
    if (!Apri(op, "rd6quarv2", 0, errore)) return false;
    auto o = op.Record(0);
    o->Clear();
    o->Field("RO1TR").SetValue("A");
    o->Field("RO1COFI").SetValue(s.codiceFiscale);
    o->Field("QQTRSEZ").SetValue("2");
    // Operation number 1 is the link to the company rows written further down, which store the
    // same RONUMOPER. Change it in both places or those rows will no longer belong to this
    // operation.
    o->Field("RONUMOPER").SetValue(1);
    o->Field("RO1NUMELE").SetValue(1);
    o->Field("RO1CODIC").SetValue(s.codice);
    o->Field("RO1QUASTA").SetValue("N");
    o->Field("RO1DEFIN").SetValue("S");
    o->Field("RO1UTILIZZO").SetValue("1");
    o->Field("RO1TIPOPER").SetValue("2");
    o->Field("RO1CODFISOCB").SetValue("07654321094");
    o->Field("RO1DENOM").SetValue("GAMMA TRASPORTI SRL");
    // Has to match the number of entries in societa below, currently two.
    o->Field("RO1NUMSOG").SetValue("2");
    if (!Scrivi(*o, "/usr/red6/qro", errore)) return false;
    // Its two beneficiary companies, with their data (section V) and their activity (section VI).
    const struct {
        int numero;
        const char* codiceFiscale;
        const char* denominazione;
        const char* attivita;
    } societa[] = {{1, "07654321094", "GAMMA TRASPORTI SRL", "TRASPORTO MARITTIMO DI MERCI"},
                   {2, "01234567897", "ALFA NAVIGAZIONE SPA", "TRASPORTO MARITTIMO DI PASSEGGERI"}};
    const struct {
        const char* descrittore;
        const char* prefisso;
        const char* sezione;
        // Holds a complete field name because the two records do not spell it alike: RO2QUASTA
        // against RO3STANPATO. It cannot be built from the prefix as the other names are.
        const char* stampato;
        const char* archivio;
    } sezioni[] = {{"rd6quarv3", "RO2", "3", "RO2QUASTA", "/usr/red6/qro"},
                   {"rd6quarv4", "RO3", "4", "RO3STANPATO", "/usr/red6/qro4"}};
    // Writes four rows in all, two companies for each of two descriptors. The stored section
    // values are 3 and 4, although the printed sections are V and VI.
    for (const auto& z : sezioni) {
        Pds d;
        if (!Apri(d, z.descrittore, 0, errore)) return false;
        // Made a std::string so that the additions below join text: with RO2, p + "COFI" gives
        // RO2COFI. Two plain character pointers could not be added.
        const std::string p = z.prefisso;
        for (const auto& c : societa) {
            auto e = d.Record(0);
            e->Clear();
            e->Field(p + "TR").SetValue("A");
            e->Field(p + "COFI").SetValue(s.codiceFiscale);
            e->Field(p + "TRSEZ").SetValue(z.sezione);
            // The one key field without a prefix: both descriptors call it RONUMOPER, as the
            // operation record does.
            e->Field("RONUMOPER").SetValue(1);
            e->Field(p + "NUMELE").SetValue(c.numero);
            e->Field(p + "CODIC").SetValue(s.codice);
            e->Field(z.stampato).SetValue("N");
            e->Field(p + "DEFIN").SetValue("S");
            e->Field(p + "CODFISS").SetValue(c.codiceFiscale);
            e->Field(p + "DENOM").SetValue(c.denominazione);
            e->Field(p + "DESCRATTIV").SetValue(c.attivita);
            if (!Scrivi(*e, z.archivio, errore)) return false;
        }
    }
    return true;
}

// Quadro RT of the non-resident company: section I with RT1 and the section "4" record (with the
// RT64 losses of 2018-2022), one revalued shareholding paid in three instalments, one crypto-asset
// element with its prospect record, and one element of last year's archive that the carry-over
// copies.
bool PosaQuadroRT(std::string* errore) {
    const Societa& s = SocietaDemo()[2];  // the non-resident company
    Pds rt;
    if (!Apri(rt, "rd6quart", 0, errore)) return false;
    for (const char* sezione : {"1", "4"}) {
        // Section 1 lives in record 0 and section 4 in record 3 of the same descriptor. The
        // comparison goes through std::string because == on two character pointers would compare
        // addresses and not text.
        auto r = rt.Record(std::string(sezione) == "1" ? 0 : 3);
        r->Clear();
        r->Field("QTTR").SetValue("A");
        r->Field("QTCOFI").SetValue(s.codiceFiscale);
        r->Field("QTTRSEZ").SetValue(sezione);
        r->Field("QTNUQUA").SetValue(1);
        r->Field("QTCODIC").SetValue(s.codice);
        if (std::string(sezione) == "1") {
            r->Field("QTCTRLADEGU").SetValue("X");
            r->Field("QTSTAMSN").SetValue("N");
            r->Field("QTDEFINI").SetValue("S");
            r->Field("QTRT1").SetValue(25000.0);
            r->Field("QTRT2").SetValue(20000.0);
        } else {
            r->Field("QTRT21").SetValue(3000.0);
            // The losses of 2018-2021 declared in the 2022 return and the residue of 2022 (RT64).
            r->Field("QTMVA97SEZIIA").SetValue(1200.0);
            r->Field("QTMVA98SEZIIA").SetValue(900.0);
            r->Field("QTMVA99SEZIIA").SetValue(600.0);
            r->Field("QTMVA00SEZIIA").SetValue(300.0);
            r->Field("QTV6A01CAMPO04").SetValue(500.0);
        }
        if (!Scrivi(*r, "/usr/red6/qrob", errore)) return false;
    }
    {
        // One crypto-asset element (section "6") paid in three instalments, and the prospect
        // record (section "7") with its totals and tax code.
        Pds d;
        // The enclosing braces end d and its records before the loop below loads rd6qrt1 again
        // through a new Pds.
        if (!Apri(d, "rd6qrt1", 0, errore)) return false;
        auto r = d.Record(0);
        r->Clear();
        r->Field("QT1TR").SetValue("A");
        r->Field("QT1CODFIS").SetValue(s.codiceFiscale);
        r->Field("QT1TRSEZ").SetValue("6");
        r->Field("QT1NUMELE").SetValue(1);
        r->Field("QT1CODIC").SetValue(s.codice);
        r->Field("QT1STAMP").SetValue("N");
        r->Field("QT1DEFIN").SetValue("S");
        r->Field("QT1TRIBUTO").SetValue("1717");
        r->Field("QT1_X01_Y01").SetValue(20000.0);
        r->Field("QT1_X02_Y01").SetValue("2");
        r->Field("QT1_X03_Y01").SetValue(2700.0);
        r->Field("QT1_X08_Y01").SetValue(2700.0);
        r->Field("QT1_X04_Y01").SetValue("X");
        r->Field("QT1_X09_Y01").SetValue("3");
        // The first instalment is a third of the 2700 due. The next two add 27 and 54 to it, which
        // is 3% and 6% of 900, giving 927 and 954.
        r->Field("QT1TOTRATA1").SetValue(900.0);
        r->Field("QT1TOTRATA2").SetValue(927.0);
        r->Field("QT1TOTRATA3").SetValue(954.0);
        if (!Scrivi(*r, "/usr/red6/qrob", errore)) return false;
        auto p = d.Record(3);
        p->Clear();
        p->Field("QT3TR").SetValue("A");
        p->Field("QT3CODFIS").SetValue(s.codiceFiscale);
        p->Field("QT3TRSEZ").SetValue("7");
        p->Field("QT3NUMELE").SetValue(1);
        p->Field("QT3CODIC").SetValue(s.codice);
        p->Field("QT3TRIBUTO").SetValue("1717");
        // The prospect's totals equal the instalments of the single crypto-asset element above.
        // They are typed in, not summed, so changing that element or adding another means updating
        // these three values too.
        p->Field("QT3TOTRATA1").SetValue(900.0);
        p->Field("QT3TOTRATA2").SetValue(927.0);
        p->Field("QT3TOTRATA3").SetValue(954.0);
        if (!Scrivi(*p, "/usr/red6/qrob", errore)) return false;
    }
    // The first row goes to the current archive and the second to last year's, through a different
    // descriptor with the same field names. Both use element number 1, which does not clash with
    // the crypto-asset element 1 because this section is 2 and that one is 6.
    const struct {
        const char* descrittore;
        const char* archivio;
        int numero;
        double valore;
        double daVersare;
        const char* rate;
        const char* possesso;
    } elementi[] = {{"rd6qrt1", "/usr/red6/qrob", 1, 50000.0, 8000.0, "3", "1"},
                    {"rd6qrtap", "/usr/red622/qrob", 1, 30000.0, 4200.0, "", "1"}};
    for (const auto& e : elementi) {
        Pds d;
        if (!Apri(d, e.descrittore, 0, errore)) return false;
        auto r = d.Record(0);
        r->Clear();
        r->Field("QT1TR").SetValue("A");
        r->Field("QT1CODFIS").SetValue(s.codiceFiscale);
        r->Field("QT1TRSEZ").SetValue("2");
        r->Field("QT1NUMELE").SetValue(e.numero);
        r->Field("QT1CODIC").SetValue(s.codice);
        r->Field("QT1STAMP").SetValue("N");
        r->Field("QT1DEFIN").SetValue("S");
        r->Field("QT1TRIBUTO").SetValue("8055");
        r->Field("QT1TRIBUTO2").SetValue("8057");
        r->Field("QT1_X01_Y01").SetValue(e.valore);
        r->Field("QT1_X02_Y01").SetValue("3");
        r->Field("QT1_X03_Y01").SetValue(e.daVersare);
        r->Field("QT1_X08_Y01").SetValue(e.daVersare);
        r->Field("QT1_X10_Y01").SetValue(e.possesso);
        r->Field("QT1_X06_Y01").SetValue("5");
        // Tests the first character, so rate must be an empty string and not null when there are
        // no instalments. Last year's element takes this path: after Clear, its instalment mark
        // and count are simply not set.
        if (*e.rate) {
            r->Field("QT1_X04_Y01").SetValue("X");
            r->Field("QT1_X09_Y01").SetValue(e.rate);
        }
        if (!Scrivi(*r, e.archivio, errore)) return false;
    }
    return true;
}

// The detraction expenses of the transparent demo company that its partners' prospects list: one
// R6 summary row in each of sections "A" (energy saving), "B" (seismic works), "C" (vehicle
// charging) and "D" (barriers), and one Abruzzo credit of quadro RS (section "D").
bool PosaProspettiTN2(std::string* errore) {
    const Societa& s = SocietaDemo().front();
    Pds p;
    if (!Apri(p, "rd6riep1", 1, errore)) return false;
    // A zero in tipologia, totale or aliquota means the field is left as Clear made it, not that 0
    // is written. Row C, for example, sets no total but does set a rate of 1, while row A sets
    // type 10 and no rate. The other columns are written for each row, even an empty codice.
    const struct {
        const char* sezione;
        int tipologia, anno, tipo;
        long long totale, sostenuta;
        const char* codice;
        int aliquota;
    } righe[] = {
        {"A", 10, 2023, 4, 12000, 10000, "", 0},
        {"B", 0, 2023, 9, 8000, 6000, "", 0},
        {"C", 0, 2023, 1, 0, 3000, "RSSMRA80A01H501U", 1},
        {"D", 0, 2023, 2, 40000, 20000, "", 0},
    };
    for (const auto& g : righe) {
        // The four rows reuse record 5 with the same company and module number 1; the section
        // letter is what makes them distinct.
        auto r = p.Record(5);
        r->Clear();
        r->Field("R6TR").SetValue("A");
        r->Field("R6COFI").SetValue(s.codiceFiscale);
        r->Field("R6CODIC").SetValue(s.codice);
        r->Field("R6TRSEZ").SetValue(g.sezione);
        r->Field("R6NUQUA").SetValue(1);
        if (g.tipologia) r->Field("R6RISENERTIPO2").SetValue(g.tipologia);
        r->Field("R6RISENERANNO").SetValue(g.anno);
        r->Field("R6RISENERPERIO2").SetValue(g.tipo);
        if (g.totale) r->Field("R6RISENERSPETOT").SetValue(g.totale);
        r->Field("R6RISENERSPES").SetValue(g.sostenuta);
        r->Field("R6RISENERCODFIS").SetValue(g.codice);
        if (g.aliquota) r->Field("R6RISENERALIQ").SetValue(g.aliquota);
        if (!Scrivi(*r, "/usr/red6/qtn", errore)) return false;
    }
    Pds rs;
    if (!Apri(rs, "rd6qrs06", 0, errore)) return false;
    auto a = rs.Record(0);
    a->Clear();
    a->Field("QQTR").SetValue("A");
    a->Field("QQCOFI").SetValue(s.codiceFiscale);
    a->Field("QQTRSEZ").SetValue("D");
    a->Field("QUNUQUA").SetValue(1);
    a->Field("QACODIC").SetValue(s.codice);
    a->Field("D6RSABIMP_PROF").SetValue("I");
    a->Field("D6RSABCODFISC").SetValue("LFANVG80A01H501X");
    a->Field("D6RSABRATEAZION").SetValue(5);
    a->Field("D6RSABTOTCREDIT").SetValue(1234567);
    a->Field("D6RSABQUOTAANNU").SetValue(246914);
    a->Field("D6RSABNUMRATA").SetValue(3);
    return Scrivi(*a, "/usr/red6/qa1", errore);
}

// Quadri TN and PN: the first demo company is transparent, with its TN1 record and two partners;
// the trust has its PN1 record and one beneficiary.
bool PosaQuadriTNPN(std::string* errore) {
    struct Elemento {
        int numero;
        const char* codiceFiscale;
        const char* cognome;
        const char* nome;
        const char* utili;
        const char* perdite;
    };
    const struct {
        const char* descrittore;
        const char* archivio;
        const char* prefisso;
        // Position in SocietaDemo: 0 is ALFA NAVIGAZIONE SPA and 3 is TRUST OMEGA. Reordering that
        // list would hand the quadro to another company without any error.
        std::size_t societa;
        std::vector<Elemento> elementi;
    } quadri[] = {
        {"rd6tn202", "/usr/red6/qtn", "TN2", 0,
         {{1, "RSSMRA80A01H501U", "ROSSI", "MARIO", "50", "50"}, {2, "01357924685", "DELTA HOLDING SPA", "", "50", "50"}}},
        {"rd6pn202", "/usr/red6/qpn", "PN2", 3, {{1, "RSSMRA80A01H501U", "ROSSI", "MARIO", "100", ""}}},
    };
    for (const auto& q : quadri) {
        const Societa& s = SocietaDemo()[q.societa];
        Pds p;
        if (!Apri(p, q.descrittore, 0, errore)) return false;
        // Starts with Clear, so it must run before any other field of the record is set; a value
        // written earlier would be wiped. It takes the company from the current pass of the loop.
        auto chiave = [&](Record& r, char sezione, int numero) {
            r.Clear();
            r.Field("QQTR").SetValue("A");
            r.Field("QQCOFI").SetValue(s.codiceFiscale);
            r.Field("QQCODIC").SetValue(s.codice);
            // Builds a text of one copy of the character, so '1' becomes "1" and the field
            // receives a string rather than a character code.
            r.Field("QQTRSEZ").SetValue(std::string(1, sezione));
            r.Field("QUNUQUA").SetValue(numero);
        };
        auto t1 = p.Record(3);
        chiave(*t1, '1', 1);
        // This field is set for the TN pass alone; the PN record is saved with just its key.
        if (std::string(q.prefisso) == "TN2") t1->Field("TN1TIPOTRASPAR").SetValue("1");
        if (!Scrivi(*t1, q.archivio, errore)) return false;
        const std::string x = q.prefisso;
        for (const auto& e : q.elementi) {
            auto r = p.Record(0);
            chiave(*r, '2', e.numero);
            r->Field(x + "CODFIS").SetValue(e.codiceFiscale);
            r->Field(x + "COGN").SetValue(e.cognome);
            r->Field(x + "NOME").SetValue(e.nome);
            r->Field(x + "STAMP").SetValue("N");
            r->Field(x + "DEFIN").SetValue("S");
            r->Field(x + "CALCMAN").SetValue("N");
            r->Field(x + "PARTUTIL").SetValue(e.utili);
            // Left unset when the share of losses is empty, as for the trust's beneficiary. The
            // two TN partners carry 50 and 50, so their shares add up to 100.
            if (*e.perdite) r->Field(x + "PARTPER").SetValue(e.perdite);
            if (!Scrivi(*r, q.archivio, errore)) return false;
        }
    }
    // Reached once both quadri are written, so the expense rows always follow the partners whose
    // prospects list them.
    return PosaProspettiTN2(errore);
}

// Quadro TR of the third demo company (DELTA HOLDING SPA): section I with 1000 of income, three
// TR1 elements (100, 200, 300: a TR1 total of 1600), one row of TR2, TR3 and TR4-TR5, two TR11
// subjects and one TR12-TR20 row referring to each of them.
bool PosaQuadroTR(std::string* errore) {
    const Societa& s = SocietaDemo()[2];
    Pds p;
    if (!Apri(p, "rd6quatr", 0, errore)) return false;
    // Saves one row of section sezione: the key and common fields first, then the extra fields as
    // text, in the order given. An entry in campi that repeats a common field name would therefore
    // override it.
    auto scrivi = [&](char sezione, int numero, const std::vector<std::pair<const char*, std::string>>& campi) {
        auto r = p.Record(0);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(s.codiceFiscale);
        r->Field("QQTRSEZ").SetValue(std::string(1, sezione));
        r->Field("QUNUQUA").SetValue(numero);
        r->Field("QTRCODIC").SetValue(s.codice);
        r->Field("QTRDEFINI").SetValue("S");
        r->Field("QTRCALCMA").SetValue("N");
        for (const auto& [campo, valore] : campi) r->Field(campo).SetValue(valore);
        return Scrivi(*r, "/usr/red6/qtr", errore);
    };
    const char* tr1[3][2] = {{"01234567897", "100"}, {"02468135799", "200"}, {"03456789012", "300"}};
    bool ok = scrivi('A', 1, {{"QTRSTAMSN", "N"}, {"QTRPLUSUNI", "1000"}, {"QTRPLUSUNI2", "1600"}});
    // Testing ok in the loop condition stops at the first failed row, so errore keeps that row's
    // message and no later write replaces it.
    for (int i = 0; ok && i < 3; ++i)
        ok = scrivi('B', i + 1, {{"QTRCODFISCSOC", tr1[i][0]}, {"QTRPLUSUNI1", tr1[i][1]}, {"QTRPLUSUNITOT", "1600"}});
    // The figures hang together: 240 is 24% of 1000, and in five instalments it gives 48 each.
    ok = ok && scrivi('C', 1, {{"QTRTIPO2", "1"}, {"QTRPLUSUNI2", "1000"}, {"QTRPLUSSOS2", "240"}, {"QTRRATEAZ", "5"},
                               {"QTRRATA", "48"}, {"QTRPLUSUNITOT", "1600"}});
    // Here 720 is 24% of 3000, with a single instalment.
    ok = ok && scrivi('D', 1, {{"QTRPLUSUNI1", "5000"}, {"QTRPLUSUNI2", "20000"}, {"QTRTIPO1", "1"}, {"QTRPLUSUNI", "3000"},
                               {"QTRPLUSSOS1", "720"}, {"QTRRATEAZ", "1"}});
    ok = ok && scrivi('E', 1, {{"QTRTIPO1", "1"}, {"QTRCODFISCSOC", "03456789012"}, {"QTRTIPO2", "1"},
                               {"QTRPLUSUNI", "1500"}, {"QTRRATEAZ", "1"}});
    // Shared by the F rows and the G rows below, so code and name of a subject match in both
    // sections.
    const char* soggetti[2][4] = {{"FR40123456789", "DELTA FRANCE SA", "029", "FRANCIA"},
                                  {"DE123456789", "DELTA DEUTSCHLAND GMBH", "037", "GERMANIA"}};
    for (int i = 0; ok && i < 2; ++i)
        ok = scrivi('F', i + 1, {{"QTRCODIDENT", soggetti[i][0]}, {"QTRDENOMIN", soggetti[i][1]},
                                 {"QTRSTATO", soggetti[i][2]}, {"QTRDESCSTATO", soggetti[i][3]}});
    // QTRELEM and QTRMODULO are both 1 and point to the first F row; the next call uses 2 for the
    // second. The first row fills QTRPLUSUNI1 and the second QTRPLUSUNI2, so each amount column
    // gets one example.
    ok = ok && scrivi('G', 1, {{"QTRELEM", "1"}, {"QTRMODULO", "1"}, {"QTRCODIDENT", soggetti[0][0]},
                               {"QTRDENOMIN", soggetti[0][1]}, {"QTRDESCRIZIONE", "Partecipazione in DELTA FRANCE SA"},
                               {"QTRPLUSUNI1", "50000"}});
    ok = ok && scrivi('G', 2, {{"QTRELEM", "2"}, {"QTRMODULO", "2"}, {"QTRCODIDENT", soggetti[1][0]},
                               {"QTRDENOMIN", soggetti[1][1]}, {"QTRDESCRIZIONE", "Finanziamento da DELTA DEUTSCHLAND GMBH"},
                               {"QTRPLUSUNI2", "12000"}});
    return ok;
}

}  // namespace

// Declared ahead because PosaQuadriDemo calls it and its body comes later. It sits outside the
// unnamed namespace, and static keeps it local to this source; both signatures must stay the same.
static bool PosaQuadriRH(std::string* errore);

// Writes quadri but not the companies they belong to: those records come from PosaDati760 called
// with demo true. The chain runs left to right and ends at the first failure, leaving errore with
// that failure's text.
bool PosaQuadriDemo(const std::filesystem::path& radice, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return false;
    }
    // The folder reaches the laying functions through this object alone, since none of them takes
    // a path. It must stay alive until the whole return expression has been evaluated.
    suite::RadiceTemporanea rt(radice);
    return PosaQuadri(errore) && PosaQuadriRH(errore) && PosaQuadroRT(errore) && PosaQuadriTNPN(errore) &&
           PosaQuadroTR(errore);
}

// Quadro RH of the first demo company, with what it reads of the other quadri: the RN losses
// (R6PERD4 12345), two participated companies of quadro RS marked for RH and a third that is not,
// one participated company (section I) and one company in transparency (section II).
static bool PosaQuadriRH(std::string* errore) {
    const Societa& s = SocietaDemo().front();
    Pds rn;
    if (!Apri(rn, "rd6quarn", 0, errore)) return false;
    auto n = rn.Record(0);
    n->Clear();
    n->Field("QQTR").SetValue("A");
    n->Field("QQCOFI").SetValue(s.codiceFiscale);
    n->Field("QQTRSEZ").SetValue("1");
    n->Field("QUNUQUA").SetValue(1);
    n->Field("R6PERD4").SetValue(12345);
    if (!Scrivi(*n, "/usr/red6/qrn", errore)) return false;
    Pds rs;
    if (!Apri(rs, "rd6qa101", 0, errore)) return false;
    // Rows 1 and 2 carry the mark and the same tax codes as the two RH records below. Row 3 has an
    // empty mark and no RH record, which gives the case of a company that must not be picked up.
    const struct {
        int numero;
        const char* cf;
        const char* nome;
        const char* rh;
    } righe[] = {{1, "02468135799", "GAMMA TRASPORTI SRL", "X"},
                 {2, "01357924685", "DELTA HOLDING SPA", "X"},
                 {3, "03456789012", "EPSILON SERVIZI SRL", ""}};
    for (const auto& g : righe) {
        auto r = rs.Record(3);
        r->Clear();
        r->Field("QQTR").SetValue("A");
        r->Field("QQCOFI").SetValue(s.codiceFiscale);
        r->Field("QQTRSEZ").SetValue("C");
        r->Field("QUNUQUA").SetValue(g.numero);
        r->Field("QACODIC").SetValue(s.codice);
        r->Field("D6RS5CODFISC").SetValue(g.cf);
        r->Field("D6RS5DENOMINAZI").SetValue(g.nome);
        r->Field("D6RS5QUADRO_RH").SetValue(g.rh);
        if (!Scrivi(*r, "/usr/red6/qa1", errore)) return false;
    }
    Pds rh;
    if (!Apri(rh, "rd6quarh", 0, errore)) return false;
    auto e1 = rh.Record(1);
    e1->Clear();
    e1->Field("QQTR").SetValue("A");
    e1->Field("QQCOFI").SetValue(s.codiceFiscale);
    e1->Field("QHTRSEZ").SetValue("1");
    e1->Field("QUNUQUA").SetValue(1);
    e1->Field("QHCODIC").SetValue(s.codice);
    e1->Field("QHDEFINI").SetValue("S");
    e1->Field("QHCOFISS").SetValue("02468135799");
    e1->Field("QHDENO").SetValue("GAMMA TRASPORTI SRL");
    e1->Field("QHCONT").SetValue("1");
    e1->Field("QHRED50").SetValue(8000);
    if (!Scrivi(*e1, "/usr/red6/qhb", errore)) return false;
    // Record 2 names its own fields with Q2H where record 1 uses QH, while QQTR, QQCOFI and
    // QUNUQUA are common to both. The section value stored for transparency is 3.
    auto e2 = rh.Record(2);
    e2->Clear();
    e2->Field("QQTR").SetValue("A");
    e2->Field("QQCOFI").SetValue(s.codiceFiscale);
    e2->Field("Q2HTRSEZ").SetValue("3");
    e2->Field("QUNUQUA").SetValue(1);
    e2->Field("Q2HCODIC").SetValue(s.codice);
    e2->Field("Q2HDEFINI").SetValue("S");
    e2->Field("Q2HCOFISS").SetValue("01357924685");
    e2->Field("Q2HDENO").SetValue("DELTA HOLDING SPA");
    e2->Field("Q2HRED50").SetValue(2500);
    return Scrivi(*e2, "/usr/red6/qhb", errore);
}

// The position is the code, so new names belong at the end: inserting one in the middle would
// renumber all that follow, while tables already laid would keep the old codes. The list is built
// on the first call and lives until the program ends.
const std::vector<const char*>& ZoneFrancheUrbane() {
    // Code 3 is the zone of Catania.
    static const std::vector<const char*> z{
        "L'Aquila", "Carbonia Iglesias", "Catania", "Crotone", "Erice", "Gela", "Lamezia Terme", "Mondragone",
        "Napoli", "Rossano", "Torre Annunziata", "Aci Catena", "Acireale", "Aversa", "Barcellona Pozzo di Gotto",
        "Benevento", "Casoria", "Castelvetrano", "Corigliano", "Cosenza", "Giarre", "Messina",
        "Portici (Centro Storico)", "Portici (Zona Costiera)", "Reggio Calabria", "San Giuseppe Vesuviano", "Sciacca",
        "Termini Imerese", "Trapani", "Vibo Valentia", "Bagheria", "Enna", "Palermo (Brancaccio)", "Palermo (Porto)",
        "Vittoria", "Lampedusa - Linosa", "Andria", "Lecce", "Taranto", "Barletta", "Foggia", "Lucera", "Manduria",
        "Manfredonia", "Molfetta", "San Severo", "Santeramo in Colle",
    };
    return z;
}

// Order is part of the contract: the first entry owns RJ, RV, RH and TN, index 2 owns RT and TR,
// and index 3 owns PN. The list is built once and never changed, so callers can hold references to
// its entries. TRUST OMEGA omits enteNonResidente and gets the empty default.
const std::vector<Societa>& SocietaDemo() {
    static const std::vector<Societa> s{
        {.codiceFiscale = "01234567897", .codice = 21, .ragioneSociale = "ALFA NAVIGAZIONE SPA", .tipoSoggetto = "C",
         .enteNonResidente = "X"},
        {.codiceFiscale = "09876543217", .codice = 22, .ragioneSociale = "ASSOCIAZIONE BETA", .tipoSoggetto = "E",
         .enteNonResidente = "X"},
        {.codiceFiscale = "01357924685", .codice = 23, .ragioneSociale = "DELTA HOLDING SPA", .tipoSoggetto = "C",
         .enteNonResidente = "X"},
        {.codiceFiscale = "05555555555", .codice = 24, .ragioneSociale = "TRUST OMEGA", .tipoSoggetto = "C"},
    };
    return s;
}

bool PosaDati760(const std::filesystem::path& radice, bool demo, std::string* errore) {
    if (radice.empty()) {
        if (errore) *errore = "Cartella dei dati non indicata";
        return false;
    }
    // Must come after the empty-path check and before the first laying call, because the tables
    // are opened without being told the folder.
    suite::RadiceTemporanea rt(radice);
    if (!PosaStudi(errore)) return false;
    if (!PosaZoneFranche(errore)) return false;
    // The foreign states of the flag list of the quadro RJ ship rows: the suite's one table.
    if (suite::PosaPaesiDemo({}, errore) < 0) return false;
    // Without demo this is true at once and PosaSocieta is not called, so an ordinary root gets no
    // demo companies or registry subjects.
    return !demo || PosaSocieta(errore);
}

}  // namespace dati760
