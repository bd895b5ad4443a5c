// The accounting elements of a sheet: the business quadro carried into "EC", the carry-over
// prospects, the derived totals and the amounts read from them.
#include <algorithm>
#include <array>

#include "base/errore.h"

#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/window/modstudi.h"

namespace {

// The three families split the kinds 1 to 10 with no overlap. A kind outside that range belongs to
// none, so sbMappaQuadro leaves "EC" as it is.
bool QuadroRE(long q) { return q == 1 || q == 4 || q == 8; }
bool QuadroRF(long q) { return q == 2 || q == 5 || q == 7 || q == 9; }
bool QuadroRG(long q) { return q == 3 || q == 6 || q == 10; }

// Family RE onto letter "H": the EC field and its sources for the kinds 1, 4 and 8.
struct CopiaRE {
    const char* ec;
    // The position must agree with the index k that sbMappaQuadro derives from the kind; swapping
    // two columns would read another quadro's fields.
    std::array<const char*, 3> sorgente;  // kind 1, 4, 8
};
// For kind 4 the index is 1, so H0100301 is filled from QC9COMLO.
constexpr CopiaRE TabellaA[] = {
    {"H0100201", {"QE9COATTPR", "QCCOMPATTP", "QECOMPATT"}},
    {"H0100301", {"QER3COL1", "QC9COMLO", "QEPROVLORDI"}},
    {"H0100401", {"QRPLUSPATR", "QCPLUSPATR", "QEPLUSPATR"}},
    {"H0100601", {"QETOTCO", "QCTOTCO", "QETOTCOMP"}},
    {"H0100701", {"QESPEBS", "QCSPEBS", "QESPEBS"}},
    {"H0100702", {"QESPEBS1C", "QCSPEBS1C", "QEBSPEBS1C"}},
    {"H0100801", {"QECANLOCFIN", "QCCANLOCFIN", "QECANLOCFIN"}},
    {"H0100802", {"QECANLOCFIN1C", "QCCANLOCFIN1C", "QEBCANLOCFIN1C"}},
    {"H0100901", {"QECANLO", "QCCANLO", "QECANLO"}},
    {"H0101001", {"QESPIMM", "QCSPEIMMOB", "QESPESIMMOB"}},
    {"H0101101", {"QESPEPREDIP", "QCSPLAVDIPASSIM", "QERE10COL3"}},
    {"H0101201", {"QECOMTERZI", "QCCOMPTERZI", "QECORTERZI"}},
    {"H0101301", {"QEINTPA", "QCINTPA", "QEINTPASS"}},
    {"H0101401", {"QECONSUMI", "QCCONSUMI", "QECONSUMI"}},
    {"H0101501", {"QER15COL3", "QCR15COL3", "QER15COL3"}},
    {"H0101601", {"QER16COL3", "QCR16COL3", "QER16COL3"}},
    {"H0101701", {"QESPARCO", "QCSPARCO5", "QESPPARTCONV"}},
    {"H0101801", {"QEMINPATR", "QCMINPATR", "QEBMINPATR"}},
    {"H0101901", {"QETALSPE", "QCALSPE2", "QETOTALTRESPDOC"}},
    {"H0101902", {"QEIRAP", "QCALSPE1", "QEIRAP"}},
    {"H0101903", {"QEIRAPD", "QCIRAPD", "QEIRAPERDIP"}},
    {"H0101904", {"QEIMU", "QCIMU", "QEIMU"}},
    {"H0102001", {"QETOTSPE", "QCTOTSPE", "QETOTSPESE"}},
};

// Family RF onto letter "F", by kind 2, 5, 7, 9.
constexpr std::array<const char*, 4> RFReddito = {"QFREDIM", "QAREDIM", "QA90REDLO", "QABREDLORDOER"};
constexpr std::array<const char*, 4> RFLavoro = {"QFVADI7", "QAVADI9U", "QA78TOT", "QABUTILSPETLAV"};
// One row for each kind, in the order 2, 5, 7, 9. The ten amounts of a row are added together into
// F0101704.
constexpr std::array<std::array<const char*, 10>, 4> RFAltre = {{
    {"QFALTRVDIMC50", "QFALTRVDIMC55", "QFALTRVDIMC56", "QFALTRVDIMC57", "QFALTRVDIMC58", "QFALTRVDIMC59",
     "QFALTRVDIMC75", "QFALTRVDIMC76", "QFALTRVDIMC79", "QFALTRVDIMC86"},
    {"QAALTRVARDC50", "QAALTRVARDC55", "QAALTRVARDC56", "QAALTRVARDC57", "QAALTRVARDC58", "QAALTRVARDC59",
     "QAALTRVARDC75", "QAALTRVARDC76", "QAALTRVARDC79", "QAALTRVARDC86"},
    {"QAALTRVDIM50", "QAALTRVDIM55", "QAALTRVDIM56", "QAALTRVDIM57", "QAALTRVDIM58", "QAALTRVDIM59",
     "QAALTRVDIM75", "QAALTRVDIM76", "QAALTRVDIM39", "QA86IMPO1"},
    {"QBBLTRVDIM50", "QBBLTRVDIM55", "QBBLTRVDIM56", "QBBLTRVDIM57", "QBBLTRVDIM58", "QBBLTRVDIM59",
     "QBBLTRVDIM75", "QBBLTRVDIM76", "QBBLTRVDIM79", "QBBLTRVDIM86"},
}};

// Family RG onto letter "F", by kind 3, 6, 10.
struct CopiaRG {
    const char* ec;
    std::array<const char*, 3> sorgente;
};
constexpr CopiaRG RGPrima[] = {{"F0100101", {"QGPERATTAGRITUR", "QGRICAVIART53", "QDCOPI1"}}};
// Kept out of RGCopie because it is copied only into an empty F0100203.
constexpr std::array<const char*, 3> RGAltriProventi = {"QGALTRIPROVENTI", "QGALTRIPROVENTI", "QDCOPI9"};
// RGArt93 and RGArt92 are copied only when F0102902 is "1", so they too stand apart from the plain
// copies.
constexpr std::array<const char*, 3> RGArt93 = {"QGART93", "QGART93", "QDART93"};
constexpr std::array<const char*, 3> RGArt92 = {"QGART92", "QGART92", "QDART92"};
constexpr CopiaRG RGCopie[] = {
    {"F0100701", {"QGRFART93", "QGRFART93", "QDRFART93"}},
    {"F0100901", {"QGRFART92", "QGRFART92", "QDRFART92"}},
};
constexpr std::array<const char*, 3> RGAmmortamenti = {"QGQUOTEAMMBENI", "QGQUOTEAMMBENI", "QDCONI14"};
constexpr std::array<const char*, 3> RGUtili = {"QGUTILIASSPART", "QGUTILIASSPART", "QDCONI5"};
// Only two rows for three kinds: 3 and 6 share the first, 10 uses the second.
constexpr std::array<std::array<const char*, 10>, 2> RGAltre = {{
    {"QGACNCOD27", "QGACNCOD28", "QGACNCOD29", "QGACNCOD36", "QGACNCOD37", "QGACNCOD38", "QGACNCOD42",
     "QGACNCOD43", "QGACNCOD44", "QGACNCOD47"},
    {"QDACNCOD27", "QDACNCOD28", "QDACNCOD29", "QDACNCOD36", "QDACNCOD37", "QDACNCOD38", "QDACNCOD42",
     "QDACNCOD43", "QDACNCOD44", "QDACNCOD47"},
}};
constexpr std::array<const char*, 3> RGReddito = {"QGREDDIMPLORDO", "QGREDDIMPLORDO", "QDDIF25"};

// A value that was not found counts as 0 in sums, and a text is converted through ValTesto.
double Numero(const std::optional<Valore>& v) {
    if (!v) return 0;
    if (v->IsTesto()) return ModStudi::ValTesto(v->Testo());
    return v->Numero();
}

// The source fields whose change makes QuadroImpresaFieldChanged recompute the prospect F0101203.
bool EMacroProspetto(std::string_view m) {
    return m == "PROVALORE" || m == "PROSPEMAN" || m == "PROVALBENM2" || m == "PROSPESIMP" || m == "PROTOTQUOECC";
}

}  // namespace

// The preferred record wins when it has the field; otherwise the records of the business quadro
// are searched. An empty optional means that the field was found nowhere, which differs from a
// field found empty.
std::optional<Valore> cSchedaISA::fnValoreCampoQuadroImpresa(Record* preferito, std::string_view macro) const {
    if (ModStudi::fnEsisteCampo(preferito, macro)) return preferito->Field(macro).Value();
    if (Record* r = RecordConCampo(m_RecordsQuadroImpresa.get(), macro)) return r->Field(macro).Value();
    return std::nullopt;
}

// Fills the "EC" fields from the business quadro, using the table of the family and the column of
// the kind. It checks neither the letter of the accounting quadro nor the presence of "EC";
// QuadroImpresaFieldChanged does both beforehand.
void cSchedaISA::sbMappaQuadro(long quadro, Record* preferito) {
    Record& ec = m_RecordS->Item("EC");
    auto copia = [&](const char* campo, const char* sorgente) {
        const auto v = fnValoreCampoQuadroImpresa(preferito, sorgente);
        // A source found nowhere empties the target, so that no amount of an earlier carry-over
        // stays behind.
        if (!v) ec.Field(campo).SetValue("");
        else ec.Field(campo).SetValue(*v);
    };
    auto somma = [&](const auto& lista) {
        double t = 0;
        for (const char* n : lista) t += Numero(fnValoreCampoQuadroImpresa(preferito, n));
        return t;
    };
    if (QuadroRE(quadro)) {
        // Kinds 1, 4 and 8 become columns 0, 1 and 2.
        const size_t k = quadro == 1 ? 0 : quadro == 4 ? 1 : 2;
        for (const auto& r : TabellaA) copia(r.ec, r.sorgente[k]);
    } else if (QuadroRF(quadro)) {
        const size_t k = quadro == 2 ? 0 : quadro == 5 ? 1 : quadro == 7 ? 2 : 3;
        copia("F0102001", RFReddito[k]);
        if (quadro == 5) ec.Field("F0101202").SetValue("");
        const auto lavoro = fnValoreCampoQuadroImpresa(preferito, RFLavoro[k]);
        // Written only when not zero, unlike the copies: a zero or missing source leaves the
        // F0101703 already in the sheet. The test also guarantees that the optional holds a value
        // before it is dereferenced.
        if (Numero(lavoro) != 0) ec.Field("F0101703").SetValue(*lavoro);
        // The sum is written even when it is 0, replacing what F0101704 held.
        ec.Field("F0101704").SetValue(somma(RFAltre[k]));
    } else if (QuadroRG(quadro)) {
        const size_t k = quadro == 3 ? 0 : quadro == 6 ? 1 : 2;
        for (const auto& r : RGPrima) copia(r.ec, r.sorgente[k]);
        // An amount already present in F0100203 is kept; the source only fills a gap.
        if (ec.Field("F0100203").IsEmpty()) copia("F0100203", RGAltriProventi[k]);
        // With any other value these two fields are left untouched, and RedditoPerdita does not
        // read them for this family.
        if (ec.Field("F0102902").Testo() == "1") {
            copia("F0100601", RGArt93[k]);
            copia("F0100801", RGArt92[k]);
        }
        for (const auto& r : RGCopie) copia(r.ec, r.sorgente[k]);
        if (quadro == 6) ec.Field("F0101202").SetValue("");
        copia("F0101503", RGAmmortamenti[k]);
        copia("F0101703", RGUtili[k]);
        // Index 2, kind 10, takes row 1 of RGAltre; kinds 3 and 6 take row 0.
        ec.Field("F0101704").SetValue(somma(RGAltre[k == 2 ? 1 : 0]));
        copia("F0102001", RGReddito[k]);
    }
}

// Carries a change in the business quadro into "EC": it picks the record to read from, maps the
// fields if the kind and letter fit, renews the totals and announces the carry-over. An empty
// Macro means that no single field is behind the call, so no record is preferred.
void cSchedaISA::QuadroImpresaFieldChanged(long QuadroImpresa, Record* Record_, std::string_view Macro) {
    if (!m_RecordS || !m_RecordS->Esiste("EC") || !m_RecordS->Esiste("G")) return;
    Record* preferito = nullptr;
    if (!Macro.empty()) {
        // The record that holds the changed field is preferred for all the reads of the mapping;
        // the one passed in is used only if it has that field.
        if (ModStudi::fnEsisteCampo(Record_, Macro)) preferito = Record_;
        else preferito = RecordConCampo(m_RecordsQuadroImpresa.get(), Macro);
    }
    Record& ec = m_RecordS->Item("EC");
    // Copy of the buffer taken before any write, compared at the end to find out whether something
    // changed.
    const std::string prima = ec.buffer();
    bool annuncio = false;
    const long proprio = this->QuadroImpresa();
    // A kind other than the sheet's own, or a blocking cause of exclusion, skips the mapping, but
    // the totals below are still renewed.
    if (!ModStudi::fnCausaEsclusioneBloccante(CauseEsclusione()) && QuadroImpresa == proprio) {
        const std::string lettera = QuadroElementiContabili();
        // Family RE goes with letter "H", RF and RG with "F"; any other pairing maps nothing.
        if (QuadroRE(QuadroImpresa) && lettera == "H") {
            sbMappaQuadro(QuadroImpresa, preferito);
        } else if (QuadroRF(QuadroImpresa) && lettera == "F") {
            sbMappaQuadro(QuadroImpresa, preferito);
            if (EMacroProspetto(Macro) && m_Prospetti.Count() > 0) {
                cProspetto* p = m_Prospetti.Trova("F0101203");
                // Once the sheet has prospects, F0101203 must be among them for this family, as
                // sbCreaProspetti provides; its absence is raised as an error rather than skipped.
                if (!p) throw Errore(5, "Chiamata di routine o argomento non validi.");
                p->Calcola();
            }
            annuncio = true;
        } else if (QuadroRG(QuadroImpresa) && lettera == "F") {
            sbMappaQuadro(QuadroImpresa, preferito);
            annuncio = true;
        }
    }
    sbCalcolaTotaliContabili();
    // For RF and RG the carry-over is announced even when the buffer is the same; in the other
    // cases only a real difference counts, totals included.
    if (annuncio || ec.buffer() != prima) RiportoContabileChanged();
}

// Rebuilds the derived fields from their parts, by letter. Fields that the record lacks read as 0
// and are not written, so layouts with fewer fields pass through.
void cSchedaISA::sbCalcolaTotaliContabili() {
    if (!m_RecordS || !m_RecordS->Esiste("EC")) return;
    Record& ec = m_RecordS->Item("EC");
    const std::string lettera = QuadroElementiContabili();
    auto v = [&ec](const char* n) { return ModStudi::fnEsisteCampo(&ec, n) ? ec.Field(n).Numero() : 0.0; };
    // A total that already holds its value is left as it is, so that no change is announced.
    auto scrivi = [&ec](const char* n, double t) {
        if (!ModStudi::fnEsisteCampo(&ec, n)) return;
        Field& f = ec.Field(n);
        // oRecordEC_FieldChange calls this method again, so leaving equal totals alone lets the
        // chain end once they settle. The exception is an empty field with a total of 0: it is
        // written, to show a computed zero.
        if (f.Numero() == t && !(t == 0 && f.IsEmpty())) return;
        f.SetValue(t);
    };
    if (lettera == "H") {
        scrivi("ISAREDDPERD", RedditoPerdita());
    } else if (lettera == "F") {
        scrivi("F0100201", v("F0100202") + v("F0100203"));
        scrivi("F0101201", v("F0101202") + v("F0101203"));
        scrivi("F0101301", v("F0101302") + v("F0101303") + v("F0101304") + v("F0101305"));
        // F0101403 and F0101404 are alternatives, of which the larger counts. With 100 in
        // F0101402, 30 and 50 in the pair and 10 in F0101405 the total is 100 + 50 + 10 = 160.
        scrivi("F0101401", v("F0101402") + std::max(v("F0101403"), v("F0101404")) + v("F0101405"));
        scrivi("F0101501", v("F0101502") + v("F0101504"));
        scrivi("F0101701", v("F0101702") + v("F0101703") + v("F0101704") + v("F0101705") + v("F0101706") +
                               v("F0101707") + v("F0101708") + v("F0101709"));
        scrivi("F0102101", v("F0102102") + v("F0102103"));
    }
}

// Takes over a new set of business quadro records and brings the sheet in line with it: first the
// mapping, then the prospects, then the totals. A null or empty set is stored, but "EC" keeps its
// amounts.
void cSchedaISA::RecordsQuadroImpresa(std::shared_ptr<RecordsQuadro> recs) {
    GuardiaCaricamento muto(*this);
    m_RecordsQuadroImpresa.reset();
    m_RecordsQuadroImpresa = std::move(recs);
    if (!m_RecordsQuadroImpresa || m_RecordsQuadroImpresa->empty()) return;
    QuadroImpresaFieldChanged(QuadroImpresa(), nullptr, "");
    if (m_Prospetti.Count() == 0) {
        sbCreaProspetti();
    } else {
        // Existing prospects hold their own pointer to the records; without this they would go on
        // working with the previous set.
        for (const auto& [k, p] : m_Prospetti.Voci()) p->ColRecordsQuadroImpresa = m_RecordsQuadroImpresa;
    }
    if (m_Prospetti.Count() > 0) CalcolaProspetti();
    // Needed once more after the prospects: fields such as F0101203 and F0101708 are parts of the
    // totals F0101201 and F0101701.
    sbCalcolaTotaliContabili();
}

// Creates the prospects that suit the letter, the family and the sheet code. It adds without
// looking for existing ones, so RecordsQuadroImpresa calls it only while the collection is empty.
void cSchedaISA::sbCreaProspetti() {
    if (!m_RecordsQuadroImpresa || m_RecordsQuadroImpresa->empty()) return;
    if (!m_RecordS || !m_RecordS->Esiste("EC")) return;
    const std::string lettera = QuadroElementiContabili();
    const long quadro = QuadroImpresa();
    std::vector<const char*> codici;
    if (lettera == "F") {
        // In family RF, F0100203 gets a prospect only for codes containing "G40U", and F0101001
        // gets none. The last branch, for the remaining kinds, has both.
        if (QuadroRF(quadro) && CodiceIsa().find("G40U") != std::string::npos)
            codici = {"F0100203", "F0100501", "F0101203", "F0101708", "F0101709"};
        else if (QuadroRF(quadro))
            codici = {"F0100501", "F0101203", "F0101708", "F0101709"};
        else
            codici = {"F0100203", "F0100501", "F0101001", "F0101203", "F0101708", "F0101709"};
    } else if (lettera == "H") {
        codici = {"H0102101"};
    }
    for (const char* c : codici) {
        auto p = std::make_shared<cProspetto>();
        // The prospect keeps a plain pointer to the sheet, so it must not be used after the sheet
        // is gone.
        p->SchedaPointer = this;
        p->ColRecordsQuadroImpresa = m_RecordsQuadroImpresa;
        p->SetProspetto(c, quadro, m_RecordS->Trova("EC"));
        m_Prospetti.Add(std::move(p), c);
    }
}

void cSchedaISA::CalcolaProspetti() {
    const auto voci = m_Prospetti.Voci();  // a copy: a recomputation may reach back into the sheet
    for (const auto& [k, p] : voci) p->Calcola(true);
}

void cSchedaISA::ProspettoChanged(cProspetto& sender) {
    const double totale = sender.Calcola(true);
    // The prospect itself names the "EC" field that receives its total. Writing only on a
    // difference avoids a change that would mark a calculated sheet for recalculation.
    Field& f = m_RecordS->Item("EC").Field(sender.MacroRiporto());
    if (f.Numero() != totale) f.SetValue(totale);
}

// ---- amounts read from the accounting elements ---------------------------------------------------

std::string cSchedaISA::QuadroDaticontabili() const { return m_bSchedaCaricata ? QuadroElementiContabili() : ""; }

bool cSchedaISA::QuadroContabileCompilato() const {
    if (!m_bSchedaCaricata || !m_RecordS) return false;
    // With letter "F" the prefix is "F010", which matches F0100101 but not ISAREDDPERD. Without a
    // letter it is only three characters long, and the size test below makes the answer false.
    const std::string prefisso = QuadroElementiContabili() + "010";
    Record* ec = m_RecordS->Trova("EC");
    if (!ec) return false;
    for (int i = 0; i < ec->Fields().Count(); ++i) {
        Field& f = ec->Fields().Item(i);
        if (f.Name().compare(0, 4, prefisso, 0, 4) == 0 && prefisso.size() >= 4 && !f.IsEmpty()) return true;
    }
    return false;
}

void cSchedaISA::AzzeraDatiContabili() {
    Record& ec = m_RecordS->Item("EC");
    for (int i = 0; i < ec.Fields().Count(); ++i) {
        Field& f = ec.Fields().Item(i);
        const char c = f.Name().empty() ? ' ' : f.Name()[0];
        // Goes by the first letter of the name, so fields such as ISAREDDPERD and STDPROSPRETOTAL
        // keep their values.
        if (c == 'F' || c == 'G' || c == 'H') f.SetValue("");
    }
}

double cSchedaISA::RicaviCompensiDichiarati() const {
    const std::string lettera = QuadroElementiContabili();
    Record& ec = m_RecordS->Item("EC");
    auto v = [&ec](const char* n) { return ec.Field(n).Numero(); };
    double r = 0;
    // F0100201 is the total of F0100202 and F0100203, so subtracting F0100202 leaves just
    // F0100203. With 1000 in F0100101, 50 and 20 in the two parts and nothing else, the result is
    // 1000 + 70 - 50 = 1020.
    if (lettera == "F") r = v("F0100101") + v("F0100201") - v("F0100202") + v("F0100701") - v("F0100601");
    else if (lettera == "H") r = v("H0100201");
    else r = v("G0100101");
    // A negative result is reported as 0.
    return r < 0 ? 0 : r;
}

double cSchedaISA::ValoreAffidabilita() const {
    // -1 stands for "no result yet", so callers can tell it from a score of 0.
    if (!SchedaCalcolata()) return -1;
    return NumeroRisultato("C", "IIISAAFF");
}

// Positive less negative components, taken from the fields that apply to the letter and the
// family; a pairing without a branch gives 0. It reads stored totals such as F0100201 and
// F0101701, so sbCalcolaTotaliContabili must have run after the last change to their parts.
double cSchedaISA::RedditoPerdita() const {
    const std::string lettera = QuadroElementiContabili();
    Record& ec = m_RecordS->Item("EC");
    auto v = [&ec](const char* n) { return ec.Field(n).Numero(); };
    double positivi = 0, negativi = 0;
    const long q = QuadroImpresa();
    if (lettera == "H") {
        positivi = v("H0100601");
        negativi = v("H0102001");
    } else if (lettera == "F" && QuadroRF(q)) {
        positivi = v("F0100101") + v("F0100201") + v("F0100301") + v("F0100401") + v("F0100501") - v("F0100601") +
                   v("F0100701") + v("F0101801") - v("F0101901");
        negativi = v("F0100801") - v("F0100901") + v("F0101001") + v("F0101201") + v("F0101301") + v("F0101401") +
                   v("F0101501") + v("F0101601") + v("F0101701");
    } else if (lettera == "F" && QuadroRG(q) && ec.Field("F0102902").Testo() == "1") {
        positivi = v("F0100101") + v("F0100201") + v("F0100301") + v("F0100401") + v("F0100501") - v("F0100601") +
                   v("F0101801") - v("F0101901");
        negativi = v("F0100801") + v("F0101001") + v("F0101201") + v("F0101301") + v("F0101401") + v("F0101501") +
                   v("F0101601") + v("F0101701");
    } else if (lettera == "F" && QuadroRG(q)) {
        positivi = v("F0100101") + v("F0100201") + v("F0100301") + v("F0100401") + v("F0100501") + v("F0101801") -
                   v("F0101901");
        negativi = v("F0101001") + v("F0101201") + v("F0101301") + v("F0101401") + v("F0101501") + v("F0101601") +
                   v("F0101701");
    }
    return positivi - negativi;
}
