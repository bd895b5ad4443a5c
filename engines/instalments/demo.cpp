#include "engines/instalments/demo.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

#include "base/radice_temporanea.h"
#include "engines/totals/kelrd4qrn02.h"
#include "isam/isam.h"
#include "records/records.h"

namespace rat02 {

namespace {

// The instalment schedules of the 2023 payments (balance 2022 and first advance 2023).
//
// The rules: the balance and the first advance may be paid in monthly instalments, completed by
// November (art. 20 D.Lgs. 241/1997); instalments after the first fall due on the 16th of each
// month for VAT holders and at the end of each month for the others, counted from the month in
// which the first instalment falls due; their interest is 4% a year (D.M. 21 May 2009) from the
// day after the first instalment's due date, by the commercial method (30-day months), so 0.33
// a month and 16 days (0.18) to the 16th of the month after a first payment at the end of a
// month. The first payment may be made within 30 days of the due date with 0.40% more (art. 17
// c. 2 D.P.R. 435/2001; the surcharge is the plan's, not the table's: flag "S"). A due date
// falling on a Saturday or a holiday moves to the next working day (art. 18 c. 1 D.Lgs.
// 241/1997, art. 7 c. 1 lett. h) D.L. 70/2011): 30 July and 30 September 2023 are a Sunday and
// a Saturday (31 July, 2 October), 16 July and 16 September a Sunday and a Saturday (17 July,
// 18 September); payments due from 1 to 20 August move to 20 August (art. 3-quater D.L.
// 16/2012), a Sunday in 2023 (21 August).
//
// So for taxpayers without VAT a first payment on 31 July (30 June + 30 days) falls in July,
// the month whose end the second instalment is due at: the two fall due on the same day, the
// second without interest, and six instalments still end on 30 November. For VAT holders the
// second instalment after a first payment on 31 July is that of 16 August (21 August, 0.18).
// The dates and interest of codes 1-4 are those the Revenue Agency's schedules give for 2023 (the
// columns with and without the surcharge of its FAQ of 6 July 2023, whose dates after a first
// payment on 31 July are those of codes 2 and 4; the table of 2023 published with the return
// instructions was not found in a stored copy to compare with).
//
// The deferral of 2023 (codes 5-8): subjects of the reliability indices (ISA) and their partners
// paid by 20 July 2023 without surcharge (D.L. 51/2023), or from 21 to 31 July with 0.40% / 11
// for each day after 20 July; the Agency's FAQ of 6 July 2023 gives the dates and interest of
// codes 5-8 (interest from 20 July: 0.11 to 31 July, 0.29 to 16 August; from 31 July as codes 2
// and 4). Codes 6 and 8 start on the last day of the surcharge, 31 July: the plan counts the
// days of surcharge back from it.
//
// Codes 21-26 give a taxpayer the other group's days (the 16th to one without VAT, the end of
// the month to a VAT holder): each has the dates and interest of the schedule it copies (21 = 3,
// 22 = 4, 23 = 1, 24 = 2, 25 = 7, 26 = 5).
//
// Descriptions fit the table's 60 characters.
//
// Code 20, heirs: the terms pending at the death, or falling within four months of it, move six
// months forward (art. 65 c. 3 D.P.R. 600/1973): 30 June + 6 months = Saturday 30 December 2023,
// then 2 January 2024 (1 January is a holiday).
const TabellaRateDemo kTabelle[] = {
    {1, "Non titolari di partita IVA - dal 30/06/2023", 'N',
     {"20230630", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.33", "0.66", "0.99", "1.32", "1.65"}},
    {2, "Non titolari di partita IVA - dal 31/07/2023 (+0,40%)", 'S',
     {"20230731", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0", "0.33", "0.66", "0.99", "1.32"}},
    {3, "Titolari di partita IVA - dal 30/06/2023", 'N',
     {"20230630", "20230717", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17", "1.50"}},
    {4, "Titolari di partita IVA - dal 31/07/2023 (+0,40%)", 'S',
     {"20230731", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17"}},
    {5, "Proroga - non titolari di partita IVA - dal 20/07/2023", 'N',
     {"20230720", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.11", "0.44", "0.77", "1.10", "1.43"}},
    {6, "Proroga - non titolari P.IVA - al 31/07/2023 (+0,40%)", 'S',
     {"20230731", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0", "0.33", "0.66", "0.99", "1.32"}},
    {7, "Proroga - titolari di partita IVA - dal 20/07/2023", 'N',
     {"20230720", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.29", "0.62", "0.95", "1.28"}},
    {8, "Proroga - titolari P.IVA - al 31/07/2023 (+0,40%)", 'S',
     {"20230731", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17"}},
    {11, "Versamento in unica soluzione entro il 30/06/2023", 'N', {"20230630"}, {"0"}},
    {12, "Versamento in unica soluzione entro il 31/07/2023 (+0,40%)", 'S', {"20230731"}, {"0"}},
    {20, "Eredi - versamenti prorogati di sei mesi", 'N', {"20240102"}, {"0"}},
    {21, "Non titolari di partita IVA - dal 30/06/2023, rate al 16", 'N',
     {"20230630", "20230717", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17", "1.50"}},
    {22, "Non titolari P.IVA - dal 31/07/2023 (+0,40%), rate al 16", 'S',
     {"20230731", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.18", "0.51", "0.84", "1.17"}},
    {23, "Titolari di partita IVA - dal 30/06/2023, rate a fine mese", 'N',
     {"20230630", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.33", "0.66", "0.99", "1.32", "1.65"}},
    {24, "Titolari P.IVA - dal 31/07/2023 (+0,40%), rate a fine mese", 'S',
     {"20230731", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0", "0.33", "0.66", "0.99", "1.32"}},
    {25, "Proroga - non titolari P.IVA - dal 20/07/2023, rate al 16", 'N',
     {"20230720", "20230821", "20230918", "20231016", "20231116"},
     {"0", "0.29", "0.62", "0.95", "1.28"}},
    {26, "Proroga - titolari P.IVA - dal 20/07/2023, rate a fine mese", 'N',
     {"20230720", "20230731", "20230831", "20231002", "20231031", "20231130"},
     {"0", "0.11", "0.44", "0.77", "1.10", "1.43"}},
};

// Balances and first advances of three demo declarants (debt lines of services/servizirate.h).
// Verdi's follow his quadri RN and LC below: a net tax of 2,345.00 and a flat-rate tax on rents
// of 400.00 (100.00 of it paid in advance last year), each with its first advance of 40%.
const DebitoDemo kDebiti[] = {
    {"RSSMRA80A01H501U", 2, "1250.00"}, {"RSSMRA80A01H501U", 4, "180.50"},
    {"RSSMRA80A01H501U", 5, "95.20"},   {"RSSMRA80A01H501U", 62, "800.00"},
    {"BNCLRA82C45F205Z", 1, "500.00"},  {"BNCLRA82C45F205Z", 2, "2000.00"},
    {"BNCLRA82C45F205Z", 44, "1200.00"}, {"BNCLRA82C45F205Z", 64, "900.00"},
    {"VRDGPP75M10L219I", 2, "2345.00"}, {"VRDGPP75M10L219I", 9, "300.00"},
    {"VRDGPP75M10L219I", 62, "938.00"}, {"VRDGPP75M10L219I", 63, "160.00"},
};

// Quadro AI of the same declarants: the taxes due, the first and the second advance, row by row
// of its form (data/forms/740_AI.frm), as their debts above give them.
const AccontiDemo kAcconti[] = {
    {"RSSMRA80A01H501U", 1, "1250.00", "800.00", "1200.00"},
    {"RSSMRA80A01H501U", 2, "180.50", nullptr, nullptr},
    {"RSSMRA80A01H501U", 3, "95.20", nullptr, nullptr},
    {"BNCLRA82C45F205Z", 1, "2000.00", nullptr, nullptr},
    {"BNCLRA82C45F205Z", 5, "1200.00", "900.00", "900.00"},
    {"VRDGPP75M10L219I", 1, "2345.00", "938.00", "1407.00"},
    {"VRDGPP75M10L219I", 4, "300.00", "160.00", "240.00"},
};

bool Fallito(std::string* errore, const std::string& testo) {
    if (errore) *errore = testo;
    return false;
}

bool Scrivi(Record& r, const char* archivio, std::string* errore) {
    if (r.Save(1) == 0) return true;
    return Fallito(errore, std::string("SCRITTURA: ") + std::to_string(r.Iserrno()) + " - " + archivio);
}

bool PosaTabelle(std::string* errore) {
    Pds p;
    if (!p.Load("rd4tabrx") || p.ApriArchivio(0) < 0)
        return Fallito(errore, "Impossibile aprire rd4tabrx: " + p.UltimoErrore());
    std::string primo(static_cast<size_t>(isam::LunghezzaRecord(p.Handle(0))), ' ');
    if (isamrf(p.Handle(0), primo.data(), 0) == 0) return true;  // the office has its tables
    for (const auto& t : kTabelle) {
        auto r = p.Record(0);
        r->Clear();
        r->Field("TRXTR").SetValue("A");
        r->Field("TRXCODICE").SetValue(t.codice);
        r->Field("TRXDESCR").SetValue(t.descrizione);
        r->Field("TRXMAGG").SetValue(t.maggiorazione);
        for (int k = 0; k < 9 && t.scadenze[k]; ++k) {
            r->Field("TRXDATA" + std::to_string(k + 1)).SetValue(t.scadenze[k]);
            r->Field("TRXPERC" + std::to_string(k + 1)).SetValue(t.percentuali[k]);
        }
        if (!Scrivi(*r, "/usr/diz4/tabrx", errore)) return false;
    }
    return true;
}

bool PosaDebiti(std::string* errore) {
    Pds p;
    if (!p.Load("rd4qrx01") || p.ApriArchivio(0) < 0)
        return Fallito(errore, "Impossibile aprire rd4qrx01: " + p.UltimoErrore());
    std::shared_ptr<Record> r;
    std::string codice;
    bool esiste = false;
    const auto chiudi = [&]() { return !r || esiste || Scrivi(*r, "/usr/diz4/qrx", errore); };
    for (const auto& d : kDebiti) {
        if (codice != d.codiceFiscale) {
            if (!chiudi()) return false;
            codice = d.codiceFiscale;
            r = p.Record(1);
            r->Clear();
            r->Field("QQTR").SetValue("A");
            r->Field("QQCOFI").SetValue(d.codiceFiscale);
            r->Field("QQRTTIPOREC").SetValue("1");
            r->Field("QUNUQUA").SetValue(1);
            std::string k = r->buffer();
            esiste = isamrk(p.Handle(0), k.data(), 0) == 0;
        }
        char campo[32];
        std::snprintf(campo, sizeof campo, "QRXDEBITO_%02d", d.linea);
        r->Field(campo).SetValue(d.importo);
    }
    return chiudi();
}

// Quadro AI: one record per declarant, laid only when the declarant has none.
bool PosaAcconti(std::string* errore) {
    Pds p;
    if (!p.Load("rd4quaai") || p.ApriArchivio(0) < 0)
        return Fallito(errore, "Impossibile aprire rd4quaai: " + p.UltimoErrore());
    std::shared_ptr<Record> r;
    std::string codice;
    bool esiste = false;
    const auto chiudi = [&]() { return !r || esiste || Scrivi(*r, "/usr/diz4/qrx", errore); };
    for (const auto& a : kAcconti) {
        if (codice != a.codiceFiscale) {
            if (!chiudi()) return false;
            codice = a.codiceFiscale;
            r = p.Record(0);
            r->Clear();
            r->Field("QQTR").SetValue("A");
            r->Field("QQCOFI").SetValue(a.codiceFiscale);
            r->Field("QQRTTIPOREC").SetValue(std::string(1, LetteraAcconti));
            r->Field("QUNUQUA").SetValue(1);
            std::string k = r->buffer();
            esiste = isamrk(p.Handle(0), k.data(), 0) == 0;
        }
        char riga[4];
        std::snprintf(riga, sizeof riga, "%02d", a.riga);
        const std::pair<const char*, const char*> importi[] = {
            {"AISALDO_", a.saldo}, {"AIACC1_", a.primoAcconto}, {"AIACC2_", a.secondoAcconto}};
        for (const auto& [prefisso, importo] : importi)
            if (importo && !r->Field(std::string(prefisso) + riga).SetValue(importo))
                return Fallito(errore, std::string("Importo non valido nel quadro AI di ") + a.codiceFiscale);
    }
    return chiudi();
}

// ---- what the second-advance redetermination reads of Verdi's quadri ------------------------------
// Record images of 2048 bytes, built on fields named here: the key of each archive as its
// descriptor declares it, and the amounts at the places the redetermination reads them.
struct CampoFonte {
    const char* nome;
    int tipo;  // 0 text, 1 2-byte integer, 5 amount
    int offset;
    int dimensione;
    const char* valore;
};
struct FonteDemo {
    const char* descrittore;         // the quadro's descriptor: its archive 0, made when missing
    const char* archivio;
    std::vector<CampoFonte> chiave;  // after "A" (or the VE letter) and the tax code
    char tipo;                       // the record kind at byte 0
    std::vector<CampoFonte> importi;
};

constexpr const char* kVerdi = "VRDGPP75M10L219I";
// Quadro RN as its computation leaves it (engines/campi/rn.h): RN34, the difference on which the
// advances are reckoned, 2,345.00, and the IRPEF advances of 2023 on it, 100%: the first of 40%,
// 938.00, and the second, 1,407.00, both due (their boxes ticked) with no credit against them, in
// the first record of the first pair ("N") and in that of the second pair, whose second pass
// computes the advances (the instalment plan and the redetermination read it).
const std::vector<CampoFonte> kRNVerdi = {
    {"RN34", 5, 1037, 7, "2345.00"},        {"PRIMOACCONTO", 5, 1051, 7, "938.00"},
    {"SECONDOACCONTO", 5, 1058, 7, "1407.00"}, {"PRIMARATA", 5, 1009, 7, "938.00"},
    {"SECONDARATA", 5, 1016, 7, "1407.00"},  {"PRIMORESIDUO", 5, 1400, 7, "938.00"},
    {"SECONDORESIDUO", 5, 1407, 7, "1407.00"}, {"TOTALEACCONTI", 5, 1264, 7, "2345.00"},
    {"PRIMODOVUTO", 0, 1424, 1, "X"},        {"SECONDODOVUTO", 0, 2001, 1, "X"},
};
constexpr char kSecondaCoppia[] = {rn::CodiceSecondaCoppia, '\0'};
// Quadro LC's record (row 0) with the flat-rate tax of 400.00; the second instalments his F24
// payments of quadro VE carry (IRPEF at 19, flat-rate tax at 216).
const FonteDemo kFontiVerdi[] = {
    {"rd4qrn01", "/usr/diz4/qn", {{"RNINTERO", 1, 17, 2, "0"}, {"QNQUADRO", 0, 19, 1, "N"}}, 'A', kRNVerdi},
    {"rd4qrn01", "/usr/diz4/qn",
     {{"RNINTERO", 1, 17, 2, "0"}, {"QNQUADRO", 0, 19, 1, kSecondaCoppia}}, 'A', kRNVerdi},
    {"rd4qualc", "/usr/diz4/qlc", {{"LCRIGA", 1, 19, 2, "0"}}, 'A',
     {{"LC0050", 5, 50, 7, "400.00"}, {"LC0064", 5, 64, 7, "400.00"}, {"LC0209", 5, 209, 7, "160.00"},
      {"LC0251", 5, 251, 7, "240.00"}, {"LC0272", 5, 272, 7, "240.00"}}},
    {"rd4quave", "/usr/diz4/qve", {}, 'H', {{"VE2IRPEF", 5, 19, 7, "1407.00"}, {"VE2CEDOLARE", 5, 216, 7, "240.00"}}},
};

// The record of the source, read when it is there; its empty amounts are filled and it is
// written back (added when missing). What an office typed stays.
bool CompletaFonte(const FonteDemo& f, std::string* errore) {
    Pds p;
    if (!p.Load(f.descrittore) || p.ApriArchivio(0) < 0)
        return Fallito(errore, std::string("Impossibile aprire ") + f.archivio + ": " + p.UltimoErrore());
    Record r;
    r.setBuffer(std::string(2048, ' '));
    r.Fields().Add("TR", 0, 0, 1, 1, 0);
    r.Fields().Add("CF", 0, 1, 16, 16, 0);
    for (const auto& c : f.chiave) r.Fields().Add(c.nome, c.tipo, c.offset, c.dimensione, c.tipo == 1 ? 4 : c.dimensione, 0);
    for (const auto& c : f.importi)
        r.Fields().Add(c.nome, c.tipo, c.offset, c.dimensione, c.tipo == 5 ? 13 : c.dimensione, c.tipo == 5 ? 2 : 0);
    r.Clear();
    r.Field("TR").SetValue(f.tipo);
    r.Field("CF").SetValue(kVerdi);
    for (const auto& c : f.chiave) r.Field(c.nome).SetValue(c.valore);
    r.Attach(p.Handle(0));
    if (r.Reposition(false) < 0)
        return Fallito(errore, std::string("LETTURA: ") + std::to_string(r.Iserrno()) + " - " + f.archivio);
    bool cambiato = false;
    for (const auto& c : f.importi)
        if (r.Field(c.nome).IsEmpty()) {
            r.Field(c.nome).SetValue(c.valore);
            cambiato = true;
        }
    return !cambiato || Scrivi(r, f.archivio, errore);
}

}  // namespace

const TabellaRateDemo* TabelleRateDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kTabelle));
    return kTabelle;
}

const DebitoDemo* DebitiDemo(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kDebiti));
    return kDebiti;
}

bool PosaDatiRateDemo(const std::filesystem::path& radice, bool demo, std::string* errore) {
    suite::RadiceTemporanea rt(radice);
    if (!PosaTabelle(errore)) return false;
    if (!demo) return true;
    if (!PosaDebiti(errore) || !PosaAcconti(errore)) return false;
    for (const auto& f : kFontiVerdi)
        if (!CompletaFonte(f, errore)) return false;
    return true;
}

const AccontiDemo* AccontiDemoDichiaranti(int* numero) {
    if (numero) *numero = static_cast<int>(std::size(kAcconti));
    return kAcconti;
}

}  // namespace rat02
