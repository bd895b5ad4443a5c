// The checks of a sheet before its calculation and its save.
#include <optional>

#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/testo.h"
#include "isa/window/modstudi.h"

namespace {

constexpr const char* CRLF = "\r\n";

// Group titles of the log. ControlliF10 sets a title before adding the messages that belong to it,
// so the order of the calls decides where a message appears.
constexpr const char* GruppoPrecompilati = "ISA - Dati precompilati";
constexpr const char* GruppoMultiattivita = "ISA - Multiattività";
constexpr const char* GruppoPersonale = "ISA - Personale";
constexpr const char* GruppoContabili = "ISA - Quadro Elementi Contabili";
constexpr const char* GruppoInformativi = "ISA - Messaggi Informativi";
constexpr const char* GruppoErrori = "ISA - Risultati Verifica Elementi Specifici";

// Msg2 and Msg3 are the two sides of one consistency rule: the box for a period other than 12
// months and the number of months go together.
constexpr const char* Msg2 =
    "Risulta selezionata la casella 'Periodo d'imposta diverso da 12 mesi', pertanto deve essere compilato il campo "
    "'Mesi di attività nel corso del periodo d'imposta'";
constexpr const char* Msg3 =
    "In presenza del numero dei 'Mesi di attività nel corso del periodo d'imposta' deve essere selezionata la "
    "casella 'Periodo di imposta diverso da 12 mesi'";
constexpr const char* Msg4 =
    "Il numero delle giornate retribuite, indicate nei righi A01, A02 e A03, deve essere minore di 312.000";
constexpr const char* Msg5 = "Il numero dei collaboratori, indicati nei righi A04, A05 e A06, deve essere minore di 1.000";
constexpr const char* Msg6 =
    "Il numero dei collaboratori, indicati nei righi A04, A05, A06, A07, A08, A09, A10 e A11, deve essere minore di "
    "2.000";
// Msg7, Msg8 and Msg9 ask the user to look at an amount in the business quadro that may belong in
// an accounting field left empty.
constexpr const char* Msg7 =
    "Risulta compilato il rigo RG16, verificare se tale importo debba essere indicato nei righi 'Altre spese da "
    "indicare in F14' e/o nel rigo F17 col. 7 'di cui  quote di accantonamento annuale al TFR per forme "
    "pensionistiche complementari e somme erogate agli scritti ai fondi di previdenza del personale dipendente'.";
constexpr const char* Msg8 =
    "Nel quadro contabile risulta compilato il rigo RF55 cod. 4, verificare se tale importo debba essere indicato nel "
    "rigo F17 col. 7 'di cui quote di accantonamento annuale al TFR per forme pensionistiche complementari e somme "
    "erogate agli scritti ai fondi di previdenza del personale dipendente'.";
constexpr const char* Msg9 =
    "Risultano compilati i righi RG18 o RG19, verificare se tali importi debbano essere indicati nel rigo F15 col. 2 "
    "'di cui per beni mobili strumentali' o nel rigo 'Altri ammortamenti da indicare in F15'.";
constexpr const char* Msg12 =
    "Se è dovuto il versamento degli ulteriori componenti positivi ai fini IVA e della relativa IVA, ricordarsi di "
    "compilare/confermare la sezione 'Adeguamento agli ISA ai fini IVA', presente nel quadro RQ, in corrispondenza "
    "del rigo RQ80.";

// Joins its parts at run time: CRLF is a pointer constant, which the compiler cannot paste to
// neighbouring literals.
std::string Msg1() {
    return std::string("I dati precompilati necessari per il calcolo resi disponibili dall'Agenzia delle Entrate non "
                       "risultano importati.") +
           CRLF +
           "Se si dispone di tali dati è obbligatorio effettuarne l'importazione dal menù 'Precomp.' prima di "
           "effettuare il calcolo ISA." +
           CRLF +
           "Persistendo questa condizione, il contribuente conferma che tali dati non sono stati resi disponibili "
           "dall'Agenzia delle Entrate.";
}

// Clears the two flags of a pass on every way out.
class GuardiaControlli {
public:
    // Raises both flags for the lifetime of the object. It holds references, so the two variables
    // must outlive it.
    GuardiaControlli(bool& occupato, bool& caricamento) : o_(occupato), c_(caricamento) { o_ = c_ = true; }
    // Both go to false whatever they held before, so guards must not be nested; the IsBusy test in
    // ControlliF10 turns a second pass away.
    ~GuardiaControlli() { o_ = c_ = false; }
    // Not copyable: the end of a copy would lower the flags while the pass is still running.
    GuardiaControlli(const GuardiaControlli&) = delete;
    GuardiaControlli& operator=(const GuardiaControlli&) = delete;

private:
    bool& o_;
    bool& c_;
};

// The same kinds as the families in the accounting elements; the two definitions have to stay in
// step.
bool QuadroRF(long q) { return q == 2 || q == 5 || q == 7 || q == 9; }
bool QuadroRG(long q) { return q == 3 || q == 6 || q == 10; }

}  // namespace

// Runs the checks group by group, writes the findings to a log and returns true only when that log
// has a count of 0. The checks read the stored fields and correct nothing.
bool cSchedaISA::ControlliF10(bool*, suite::RegistroMessaggi* ExternalKelLog) {
    // A call made during a pass returns false without touching any log, so false does not always
    // mean that there are new messages.
    if (IsBusy) return false;
    // With m_bCaricamento raised the record handlers take their early exit, so nothing in the pass
    // can ask for a recalculation or announce a change.
    GuardiaControlli guardia(IsBusy, m_bCaricamento);
    suite::RegistroMessaggi* log = ExternalKelLog;
    // The sheet's own log is created on first use and emptied for each pass. A log handed in by
    // the caller is not emptied here, so what it already holds can weigh on the result.
    if (!log) {
        if (!m_KelLog) m_KelLog = std::make_shared<suite::RegistroMessaggi>();
        log = m_KelLog.get();
        log->Clear();
    }

    // With a blocking cause of exclusion, or with m_Procedura at 0, only the errors collected in
    // m_ErroriIsa are reported.
    if (!ModStudi::fnCausaEsclusioneBloccante(CauseEsclusione()) && m_Procedura != 0) {
        Record& g = G();
        Record& e = m_RecordS->Item("E");
        Record& ec = m_RecordS->Item("EC");

        log->TitoloGruppo(GruppoPrecompilati);
        if (TipoPrecompilato() == tpNonPresente) log->AddMessaggio(1, Msg1(), "");
        log->TitoloGruppo(GruppoMultiattivita);
        const bool diverso = g.Field("STUINICESSATTIV").Testo() == "1";
        const bool mesi = g.Field("STUMESIATTIVITA").Intero() != 0;
        // The two messages exclude each other: the box without months gives Msg2, months without
        // the box give Msg3, and agreement gives none.
        if (diverso && !mesi) log->AddMessaggio(1, Msg2, "");
        else if (!diverso && mesi) log->AddMessaggio(1, Msg3, "");

        log->TitoloGruppo(GruppoPersonale);
        // Adds the first column of the rows from da to a, both included. Module "01" and row 4
        // form the name "A0100401", eight characters that fit the buffer with its terminator.
        auto somma = [&e](const char* modulo, int da, int a) {
            double t = 0;
            for (int r = da; r <= a; ++r) {
                char n[16];
                std::snprintf(n, sizeof n, "A%s%03d01", modulo, r);
                t += e.Field(n).Numero();
            }
            return t;
        };
        // The first row shows which module the sheet uses, with "01" tried before "02". A sheet
        // with neither gets a null pointer, and the check on the days is left out.
        const char* giornate = ModStudi::fnEsisteCampo(&e, "A0100101")   ? "01"
                               : ModStudi::fnEsisteCampo(&e, "A0200101") ? "02"
                                                                         : nullptr;
        if (giornate && somma(giornate, 1, 3) > 312000) log->AddMessaggio(1, Msg4, "");
        const std::string tipoReddito = GetFieldValue("G", "STDTIPOREDDITO").Testo();
        const std::string codice = CodiceIsa();
        // Looks at the second character of the code: "AK05U" gives true and "AG40U" false. The
        // length test keeps a shorter code from being indexed.
        const bool k = codice.size() >= 2 && codice[1] == 'K';
        // The two checks on collaborators can both run. Type "2" with a K code takes only this one
        // and type "1" without K only the next; type "1" with K, or type "2" without it, goes
        // through both.
        if (tipoReddito == "2" || k) {
            // Module "01" is considered here only for type "1"; otherwise the rows are looked for
            // in "02".
            const char* m = tipoReddito == "1" && ModStudi::fnEsisteCampo(&e, "A0100401") ? "01"
                            : ModStudi::fnEsisteCampo(&e, "A0200401")                      ? "02"
                                                                                          : nullptr;
            if (m && somma(m, 4, 6) > 1000) log->AddMessaggio(1, Msg5, "");
        }
        if (tipoReddito == "1" || !k) {
            const char* m = ModStudi::fnEsisteCampo(&e, "A0100401")   ? "01"
                            : ModStudi::fnEsisteCampo(&e, "A0200401") ? "02"
                                                                      : nullptr;
            // Covers rows 4 to 11, against 4 to 6 in the check above, hence the higher limit.
            if (m && somma(m, 4, 11) > 2000) log->AddMessaggio(1, Msg6, "");
        }

        log->TitoloGruppo(GruppoContabili);
        const std::string lettera = QuadroElementiContabili();
        const long quadro = QuadroImpresa();
        if (lettera == "F") {
            if (m_RecordsQuadroImpresa && !m_RecordsQuadroImpresa->empty()) {
                // Searches the records of the business quadro with no preferred one; a field found
                // nowhere counts as 0 and so raises no message.
                auto valore = [this](const char* n) {
                    const auto v = fnValoreCampoQuadroImpresa(nullptr, n);
                    if (!v) return 0.0;
                    return v->IsTesto() ? ModStudi::ValTesto(v->Testo()) : v->Numero();
                };
                // The hint appears only while both candidate fields are empty; an amount in either
                // is taken as the user's answer.
                if (ec.Field("F0101405").IsEmpty() && ec.Field("F0101707").IsEmpty()) {
                    // Only the kinds of family RG have a source here; for the others n stays null
                    // and the check is passed over.
                    const char* n = quadro == 3 ? "QGSPESELAVDIP" : quadro == 6 ? "QGSPESELAVORDIP" : quadro == 10 ? "QDALTREOPERAZ" : nullptr;
                    if (n && valore(n) != 0) log->AddMessaggio(3, Msg7, "");
                }
                if (ec.Field("F0101707").IsEmpty()) {
                    // The counterpart for family RF, where kinds 5 and 7 share the same source
                    // field.
                    const char* n = quadro == 2                  ? "QFALTRVARDIMC4"
                                    : quadro == 5 || quadro == 7 ? "QAALTRVARDIMC4"
                                    : quadro == 9                ? "QBBALTRVARDIMC4"
                                                                 : nullptr;
                    if (n && valore(n) != 0) log->AddMessaggio(3, Msg8, "");
                }
                if (ec.Field("F0101502").IsEmpty() && ec.Field("F0101504").IsEmpty()) {
                    const char* a = quadro == 3 || quadro == 6 ? "QGQUOTEAMMANTIC" : quadro == 10 ? "QDCONI9" : nullptr;
                    const char* b = quadro == 3 || quadro == 6 ? "QGQUOTEAMMBENI" : quadro == 10 ? "QDCONI14" : nullptr;
                    // a and b are chosen by the same conditions, so testing a for null covers b as
                    // well. One amount other than zero is enough for the message.
                    if (a && (valore(a) != 0 || valore(b) != 0)) log->AddMessaggio(3, Msg9, "");
                }
            }
            // Done for letter "F" even without business quadro records, since it compares fields
            // of "EC" only: the result from the components against F0102001. With 1500 and 1200
            // the message reports a difference of 300.
            const double reddito = RedditoPerdita();
            const double riportato = ec.Field("F0102001").Numero();
            if (reddito != riportato) {
                // Names the line of the business quadro by family; a kind in neither family leaves
                // the name empty, though the difference is still reported.
                const std::string rigo = QuadroRF(quadro) ? "RF60 col. 2" : QuadroRG(quadro) ? "RG28 col. 2" : "";
                log->AddMessaggio(1,
                                  "E\u2019 stata riscontrata una differenza di E. " + isa::Migliaia(reddito - riportato, 2) +
                                      " tra la somma dei componenti positivi e negativi presenti nel quadro F (E. " +
                                      isa::Migliaia(reddito, 2) + ") e quello del rigo " + rigo + ", pari a E. " +
                                      isa::Migliaia(riportato, 2),
                                  "");
            }
        }
        // The suggested amount comes from the calculation, so the hint makes sense only for a
        // calculated sheet and for the two letters that have a field for it.
        if (SchedaCalcolata() && (lettera == "F" || lettera == "H")) {
            const char* campo = lettera == "F" ? "F0100301" : "H0100501";
            const char* rigo = lettera == "F" ? "F03" : "H05";
            const double consiglio = ConsiglioMaggiorRicavo();
            // With a suggestion of 5000 and 3000 in the field the hint appears; from 5000 upwards
            // it does not.
            if (ec.Field(campo).Numero() < consiglio)
                log->AddMessaggio(3,
                                  std::string("Sono presenti degli ulteriori componenti positivi che è possibile indicare "
                                              "nel rigo ") +
                                      rigo +
                                      " per migliorare il punteggio di affidabilità fiscale ed accedere al regime "
                                      "premiale previsto per gli ISA. Il valore consigliato è pari a Euro: " +
                                      isa::Migliaia(consiglio, 0) + "." + CRLF + "Dopo aver compilato il rigo " + rigo +
                                      " è necessario rieseguire il calcolo della scheda ISA",
                                  "");
        }

        log->TitoloGruppo(GruppoInformativi);
        // A reminder for a real sheet, not a simulation; one of the two VAT amounts other than
        // zero is enough.
        if (!ModStudi::fnInSimulazione() &&
            (IvaSuUlterioriComponentiPositivi() != 0 || UlterioriComponentiPositiviIVA() != 0))
            log->AddMessaggio(3, Msg12, "");
    }

    // Outside the block above, so these errors reach the log even for an excluded sheet. The group
    // title is set only when there is something to list.
    if (!m_ErroriIsa.empty()) {
        log->TitoloGruppo(GruppoErrori);
        for (const auto& t : m_ErroriIsa) log->AddMessaggio(1, t, "");
    }
    return log->Conteggio() == 0;
}
