// The checks of a section-I element: one message in the info panel's log for every rule the
// element breaks, by its credit code, the code's catalogue row, the model kind and the tax year.
// They never clear, synchronise or show the log; the panel's "CHECKFIELDS" does.
//
// Amounts are compared in cents, the exact value of the two-decimal fields. The tax period is read
// from the general record (D5DAIM1/D5DAIM2 for the 750, D6DATM1/D6DATM2 for the 760); a period
// the record does not give counts as the calendar tax year, as the carry of received credits
// takes it. A code the catalogue does not hold gives nothing to check against: no message.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "base/errore.h"
#include "panels/common/redditi.h"
#include "panels/credits/catalogo.h"
#include "panels/credits/dopocase.h"
#include "panels/credits/f24.h"
#include "panels/credits/ordine.h"
#include "panels/credits/statoru.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "ucrusezione1.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

namespace {

// Rounds to the nearest cent, halves away from zero. Plain truncation would lose a cent: 0.29 *
// 100 comes out just under 29 as a double and would give 28.
long long Cent(double v) { return std::llround(v * 100.0); }


std::string N(int n) { return std::to_string(n); }

// An amount as "#,###" prints it: the whole number with its thousands grouped by ".", no digits
// for zero.
std::string Migliaia(double v) {
    // Rounding comes before the zero test, so an amount below half a unit, such as 0.49, also
    // gives the empty text.
    long long n = std::llround(v);
    if (n == 0) return "";
    const bool meno = n < 0;
    // The sign is taken off first, so that the grouping below counts digits only: -1234 becomes
    // "-1.234".
    std::string cifre = std::to_string(meno ? -n : n);
    std::string t;
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        // A point goes in where the digits still to write are a multiple of three. For 1234567
        // that is at i = 1 (six left) and i = 4 (three left), giving "1.234.567"; i > 0 keeps
        // 123456 from starting with a point.
        if (i > 0 && (cifre.size() - i) % 3 == 0) t += '.';
        t += cifre[i];
    }
    return meno ? "-" + t : t;
}

// The first and last day of the declarant's tax period ("YYYYMMDD"), the calendar year when the
// general record does not give them.
void Periodo(Dichiarazione* d, short modello, int anno, std::string& inizio, std::string& fine) {
    // Both ends get their default first, so every early exit below leaves a complete period. The
    // year-month-day text also lets the checks compare dates as plain strings.
    inizio = std::to_string(anno) + "0101";
    fine = std::to_string(anno) + "1231";
    auto g = d ? d->RecordGenerale() : nullptr;
    if (!g || modello == ModelloPF) return;
    const bool sp = modello == ModelloSP;
    // Each end is replaced on its own: a record that gives only the first day keeps 31 December of
    // the tax year as the last.
    if (Field* f = g->Fields().Trova(sp ? "D5DAIM1" : "D6DATM1"); f && !f->IsEmpty()) inizio = f->Testo();
    if (Field* f = g->Fields().Trova(sp ? "D5DAIM2" : "D6DATM2"); f && !f->IsEmpty()) fine = f->Testo();
}

// "20230630" gives 2023. A text shorter than four characters gives 0, which the checks that expect
// Y + 1 treat as a different year.
int AnnoDi(const std::string& data) { return data.size() >= 4 ? std::atoi(data.substr(0, 4).c_str()) : 0; }

}  // namespace

// Runs the numbered checks in order over a work record built from `sBuffer`. The recalculation
// asked for by `bRicalcola` also acts on that record, so the checks see its results while the
// caller's image stays as it was. The result is only the messages added to the log; nothing is
// returned to say whether a rule was broken.
void UC_RU_Sezione1::sbControlliSezioneI(const std::string& sBuffer, bool bRicalcola) {
    // 1.-2. a work record of the image; nothing to check without a code
    auto r = RecordDiLavoro(sBuffer);
    if (r->Field("RU1CODCRED").IsEmpty()) return;
    // 3. the message log
    suite::ui::Log* log = LogMessaggi();
    if (!log) return;
    ::Dichiarazione* d = Dichiarazione();
    const std::string C = r->Field("RU1CODCRED").Testo();
    // 4. the code's catalogue row
    const std::shared_ptr<cCodiceCredito> riga = fnRigaCatalogoRU(C);
    // Must come before the reference R below, which is used by nearly every check.
    if (!riga) return;
    const cCodiceCredito& R = *riga;
    // 5. the after-field step run again when asked
    if (bRicalcola) fnDopoCaseRU(*r, m_oPds.get(), 0, "", &R, d, nullptr);
    // 6. the checks of the code
    const short K = fnIndiceModello(d);
    const int Y = nAnnoImpostaRU;
    // The number of tax-code slots the loops below go through. A catalogue count of 0 or above 999
    // is taken as one slot, so the per-slot checks still look at slot 1.
    const int Nslot = R.nCodiceTributo >= 1 && R.nCodiceTributo <= 999 ? R.nCodiceTributo : 1;
    // The tax code of slot i for this credit code and model, used to name the slot in the
    // messages.
    auto T = [&](int i) { return fnCodiceTributoCredito(C, i, K, 1); };
    auto V = [&](const std::string& f) { return r->Field(f).Numero(); };
    auto Vuoto = [&](const std::string& f) { return r->Field(f).IsEmpty(); };
    // An empty `campo` gives a message tied to no single field, as the checks on slots and sums
    // do.
    auto Msg = [&](int livello, const std::string& testo, const std::string& campo) {
        log->AddMessaggio(livello, QString::fromStdString(testo), QString::fromStdString(campo));
    };
    std::string inizio, fine;
    Periodo(d, K, Y, inizio, fine);
    // Ends with the full stop, so a message that appends it must not bring its own.
    const std::string cc = " (codice credito " + C + ").";

    // 7. Every check runs whatever the others found; one that fails with an error is reported once
    // and passed over.
    auto Esegui = [&](const std::function<void()>& controllo) {
        // The net is around a whole check: when one slot of a loop throws, the remaining slots of
        // that check are skipped too, while messages it had already logged stay. Errors without a
        // number of their own are shown as number 5.
        try {
            controllo();
        } catch (const Errore& e) {
            suite::MostraMessaggio(" sbControlliPrimaF10 - Errore: " + std::to_string(e.Numero()) + " - " + e.Descrizione(),
                                   suite::Pulsanti::OK, suite::Icona::Esclamazione, sTitoloQuadro);
        } catch (const std::exception& e) {
            suite::MostraMessaggio(std::string(" sbControlliPrimaF10 - Errore: 5 - ") + e.what(), suite::Pulsanti::OK,
                                   suite::Icona::Esclamazione, sTitoloQuadro);
        }
    };
    // Shared by checks 2 and 3, which put the same rule to different codes and test different ends
    // of the period.
    const std::string RU2 =
        "RU2 - il campo relativo al credito residuo precedente dichiarazione può essere compilato solo dai "
        "contribuenti con esercizio non coincidente con l'anno solare" + cc;
    // The codes of checks 4 and 7, whose amounts are accepted only when the tax period ends in the
    // year after the tax year.
    const std::initializer_list<const char*> esercizio13 = {"B1", "F6", "L4", "M6", "N8", "H5", "R4",
                                                             "R5", "R6", "R7", "R8", "R9", "S1"};

    Esegui([&] {  // 1
        if (fnTraCodiciRU(C, {"H1", "M7", "O5", "O6", "78", "F5"}))
            Msg(1, "Si ricorda che il codice credito " + C + " - " + R.sDescrizioneCredito +
                       " attualmente non è utilizzabile in quanto non è stato adottato il relativo decreto attuativo.",
                "");
    });
    Esegui([&] {  // 2
        // Looks at the first day only: a period starting on 1 January of the tax year counts as
        // the calendar year.
        if (K != 0 && C == "E8" && R.nfPrecedenteDich != 0 && !Vuoto("RU1RESPREC") && inizio == N(Y) + "0101")
            Msg(1, RU2, "RU1RESPREC");
    });
    Esegui([&] {  // 3
        // Here the last day decides, by string comparison. With Y = 2022, "20221231" gives the
        // message and "20230630" does not.
        if (K != 0 && R.nfPrecedenteDich != 0 &&
            fnTraCodiciRU(C, {"L6", "L9", "N7", "N9", "O4", "O5", "O6", "P1", "P2", "P3", "P4", "P5", "P6",
                    "P7", "P8", "Q2", "Q3", "Q4", "Q5", "Q6", "Q8", "Q9", "R1", "R2", "R3"}) &&
            !Vuoto("RU1RESPREC") && fine <= N(Y) + "1231")
            Msg(1, RU2, "RU1RESPREC");
    });
    Esegui([&] {  // 4
        // Tests for the exact year Y + 1, so a period ending earlier or later than that year gives
        // the message.
        if ((K == 2 || K == 3) && R.nfRicevuto != 0 && fnTraCodiciRU(C, esercizio13) && !Vuoto("RU1TUIR") && AnnoDi(fine) != Y + 1)
            Msg(1,
                "RU3 - il campo relativo al credito d'imposta ricevuto può essere compilato solo dai contribuenti con "
                "esercizio non coincidente con l'anno solare" + cc,
                "RU1TUIR");
    });
    Esegui([&] {  // 5
        // Only the parts that the catalogue switches on for this code enter the sum; an amount
        // left in another part does not count.
        if (R.nfConcessoNelPeriodo == 0) return;
        const struct {
            int flag;
            const char* campo;
        } parti[] = {{R.nfConcessoDiCui1, "RU1CREDSPETTCU1"},  {R.nfConcessoDiCui2, "RU1CREDSPETTCU2"},
                     {R.nfConcessoDiCuiB2, "RU1CREDSPETTCU3"}, {R.nfConcessoDiCuiC2, "RU1CREDSPETTCU4"},
                     {R.nfConcessoDiCuiD2, "RU1CREDSPETTCU5"}, {R.nfConcessoDiCuiE2, "RU1CREDSPETTCU6"}};
        bool qualcuna = false;
        long long s = 0;
        for (const auto& p : parti)
            if (p.flag != 0) {
                qualcuna = true;
                s += Cent(V(p.campo));
            }
        // Without `qualcuna`, a code with no parts would be measured against a sum of zero.
        // Equality passes: parts of 60.00 and 40.00 against 100.00 are accepted, 60.00 and 50.00
        // are not.
        if (qualcuna && Cent(V("RU1CREDSPETT")) < s)
            Msg(1,
                "Codice credito " + C +
                    " - La somma di RU5 col.1, RU5 col.2, RU5 col. B2, RU5 col. C2, RU5 col. D2 e RU5 col. E2 non può "
                    "essere superiore a RU5 col.3.",
                "RU1CREDSPETT");
    });
    Esegui([&] {  // 6
        // A reminder given whenever the field is filled, whatever the amount.
        if (C == "80" && !Vuoto("RU1CREDSPETTCU5"))
            Msg(1,
                "Codice credito " + C +
                    " - E' stato indicato un importo nel campo RU5 col.D2.  Si ricorda che per il credito d'imposta "
                    "derivante dalla trasformazione delle attività per imposte anticipate in caso di liquidazione "
                    "coatta amministrativa delle banche (art. 169 d.l. n. 34 del 2020), la misura costituisce aiuto "
                    "di Stato e può essere concessa solo previa approvazione da parte della Commissione europea.",
                "RU1CREDSPETTCU5");
    });
    Esegui([&] {  // 7
        if ((K == 2 || K == 3) && R.nfConcessoNelPeriodo != 0 && fnTraCodiciRU(C, esercizio13) && !Vuoto("RU1CREDSPETT") &&
            AnnoDi(fine) != Y + 1)
            Msg(1,
                "RU5 colonna 3  - il campo relativo al credito spettante nel periodo può essere compilato solo dai "
                "contribuenti con esercizio non coincidente con l'anno solare" + cc,
                "RU1CREDSPETT");
    });
    Esegui([&] {  // 8
        // Compared only when both marks are set; an amount that was not carried over from the
        // accounts has nothing to agree with.
        if (r->Field("RU1RIPCONT").Testo() == "X" && r->Field("RU1ADEGCAMPOCON").Testo() == "X" &&
            fnTraCodiciRU(C, {"H4", "2H", "3H", "L3", "2L", "3L"}) && Cent(V("RU1CREDSPETT")) != Cent(V("RU1IMPRIPCONT")))
            Msg(1,
                "Il valore indicato RU5 colonna 3 diverge da quello riportato dai moduli contabili. In questo caso "
                "potrebbero generarsi delle errate compensazioni nel quadro UCC e delle anomalie in fase di "
                "aggiornamento del credito utilizzato dei Beni Strumentali in contabilità" + cc,
                "RU1CREDSPETT");
    });
    Esegui([&] {  // 9: above 10 per thousand of the revenues, worked in cents without rounding
        if (C != "G5") return;
        // Without the quadro's record the revenues count as zero, and then any positive credit
        // gives the message.
        const double ricavi = oRecordQuadroRU ? oRecordQuadroRU->Field("RU4RICPERPRE").Numero() : 0.0;
        // Ten per thousand is one hundredth, so the credit is multiplied by 100 instead of
        // dividing the revenues. With revenues of 50,000.00 a credit of 500.00 is exactly at the
        // limit and passes; 500.01 gives the message.
        if (Cent(V("RU1CREDSPETT")) * 100 > Cent(ricavi))
            Msg(1,
                "Codice credito " + C +
                    " - Il credito indicato in RU5 colonna 3 è riconosciuto ai titolari di reddito di impresa nei "
                    "limiti del 10 per mille dei ricavi annui indicati in RU160.",
                "RU1CREDSPETT");
    });
    Esegui([&] {  // 10: the uses in compensation against the F24 forms
        if (!oUtilizziF24) return;
        const bool seiSlot = fnTraCodiciRU(C, {"L3", "2L", "3L"});
        const long ordine = fnOrdineCodiceCredito(C);
        // Finds a provider row from the code's order number and the row number; the callers test
        // the result, and a missing row is not compared.
        auto Riga = [&](int slot) {
            std::string chiave;
            oUtilizziF24->ChiaveRiga(ordine, slot, oUtilizziF24->QualificatoreChiave(), chiave);
            return oUtilizziF24->RigaDaChiave(chiave);
        };
        // The six-slot credits: the F24 copy writes the code's use into slot 12 and the section-I
        // computation spreads it over the code's slots, so their sum is what F24 gave.
        const int spread = std::clamp(R.nCodiceTributo, 1, 11);
        // Adds the fields numbered 1 to `spread`. The upper bound of 11 keeps slot 12 out, which
        // would otherwise count the same use a second time.
        auto Somma = [&](const char* prefisso) {
            long long s = 0;
            for (int i = 1; i <= spread; ++i) s += Cent(V(prefisso + std::to_string(i)));
            return s;
        };
        for (int i = 1; i <= Nslot; ++i) {
            // For these codes one pass is enough, since rows 1 and 2 are compared with the sums
            // over all the slots.
            if (seiSlot && i > 1) break;
            bool diverge = false;
            // Each slot owns two rows, the odd one for the RU1UTIOLDP amounts and the even one for
            // RU1UTINEWP: slot 3 has rows 5 and 6. A row counts only if the catalogue allows that
            // use for the code.
            if (auto p = Riga(2 * i - 1); p && R.nfCompPImposta != 0)
                diverge = diverge || Cent(p->Importo()) != (seiSlot ? Somma("RU1UTIOLDP") : Cent(V("RU1UTIOLDP" + N(i))));
            if (auto p = Riga(2 * i); p && R.nfCompAnnoCor != 0)
                diverge = diverge || Cent(p->Importo()) != (seiSlot ? Somma("RU1UTINEWP") : Cent(V("RU1UTINEWP" + N(i))));
            // Both rows feed one flag, so a slot gives at most one message even when both differ.
            if (!diverge) continue;
            if (seiSlot || Nslot == 1)
                Msg(1, "Il valore del credito utilizzato diverge da quello riportato dal modello F24" + cc, "");
            else
                Msg(1, "Il valore indicato nel campo Compensazione codice " + T(i) +
                           " diverge da quello riportato dal Mod. F24" + cc,
                    "");
        }
    });
    Esegui([&] {  // 11
        if (R.nfRitenute == 0) return;
        long long s = 0;
        // An amount joins the limit only if the catalogue gives the code that field. With none of
        // the three, the limit is zero and any positive withholding use gives the message.
        if (R.nfPrecedenteDich != 0) s += Cent(V("RU1RESPREC"));
        if (R.nfRicevuto != 0) s += Cent(V("RU1TUIR"));
        if (R.nfConcessoNelPeriodo != 0) s += Cent(V("RU1CREDSPETT"));
        if (Cent(V("RU1RITENUTE")) > s)
            Msg(1,
                "Codice credito " + C +
                    " - Il valore presente nel campo RU7 colonna 1  - Credito utilizzato per versamento ritenute non "
                    "può essere superiore alla  somma di RU2 + RU3 + RU5.",
                "RU1RITENUTE");
    });
    Esegui([&] {  // 12
        // A code without tax codes in the catalogue needs one in the element itself as soon as
        // RU1RX is filled.
        if (R.nCodiceTributo == 0 && !Vuoto("RU1RX") && Vuoto("RU1CODTRIBU"))
            Msg(1, "Non è stato compilato il codice tributo relativo al codice credito " + C + ".", "RU1CODTRIBU");
    });
    Esegui([&] {  // 13
        // Covers the codes without instalments, which have a single year field; check 14 does the
        // same for each instalment.
        if (R.nAnnoInizioRateizzazione == 0 && !Vuoto("RU1RX") && Vuoto("RU1ANNO"))
            Msg(2, "Codice credito " + C + " - Non è stato compilato l'anno da riportare in F24.", "RU1ANNO");
    });
    // The element keeps five instalment years, Y - 3 to Y + 1 (index 1 to 5): a year outside has no
    // fields and is passed over.
    auto IndiceRata = [&](int j) { return j - Y + 4; };
    Esegui([&] {  // 14
        if (R.nAnnoInizioRateizzazione == 0) return;
        for (int j = R.nAnnoInizioRateizzazione; j <= R.nAnnoFineRateizzazione; ++j) {
            // With Y = 2022, 2019 gives 1 and 2023 gives 5. The range test must come before the
            // field names are built, since they contain this index.
            const int a = IndiceRata(j);
            if (a < 1 || a > 5) continue;
            for (int k = 1; k <= Nslot; ++k)
                if (!Vuoto("RU1CFRAT" + N(a) + "_" + N(k)) && Vuoto("RU1ANNO" + N(a) + "_" + N(k)))
                    Msg(2, "Codice credito " + C + " - Non è stato compilato l'anno da riportare in F24 (" + T(k) + ").",
                        "");
        }
    });
    Esegui([&] {  // 15
        if (R.nAnnoInizioRateizzazione <= 0) return;
        for (int k = 1; k <= Nslot; ++k)
            for (int j = R.nAnnoInizioRateizzazione; j <= R.nAnnoFineRateizzazione; ++j) {
                const int a = IndiceRata(j);
                if (a < 1 || a > 5) continue;
                // For each instalment year j, m goes through the declarations from j to Y + 1, so
                // the fields form a triangle: the oldest year has five, the year Y + 1 only one.
                for (int m = j; m <= Y + 1; ++m) {
                    const int b = m - j + 1;
                    if (b < 1 || b > 5) continue;
                    // The name joins both indices and the slot: with Y = 2022, j = 2021, m = 2022
                    // and slot 1, a is 3 and b is 2, giving RU1CSRAT32_1.
                    const long long cs = Cent(V("RU1CSRAT" + N(a) + N(b) + "_" + N(k)));
                    const long long ccr = Cent(V("RU1CCRAT" + N(a) + N(b) + "_" + N(k)));
                    // A pair with no positive credit due is not judged.
                    if (cs > 0 && ccr > cs)
                        Msg(2,
                            "Codice credito " + C + " - Il credito utilizzato in compensazione nell\u2019anno " + N(j) +
                                " eccede il credito spettante relativo a Redditi " + N(m) +
                                (Nslot > 1 ? " (" + T(k) + ")" : std::string()) + ".",
                            "");
                }
            }
    });
    const std::string perdita = "Codice credito " + C +
                                " - In caso di Perdita totale o parziale del credito (casella RU12 col.1 selezionata) "
                                "l'importo da riportare nella successiva dichiarazione ";
    Esegui([&] {  // 16
        // Checks 16 and 17 share the work by slot count: this one goes through the tax codes of a
        // multi-slot credit, the next takes the single total.
        if (R.nfResiduo == 0 || Nslot <= 1) return;
        for (int i = 1; i <= Nslot; ++i) {
            const std::string cap = "RU1RESSUCCCAP" + N(i);
            // Equality also gives the message, because a declared loss must lower the carried
            // amount: with a cap of 1500.00, carrying 1500.00 is refused and 1499.99 passes.
            if (!Vuoto("RU1PERCRED") && !Vuoto(cap) && Cent(V("RU1RESSUCCP" + N(i))) >= Cent(V(cap)))
                Msg(1, perdita + "relativamente al codice tributo " + T(i) + " deve essere inferiore a " + Migliaia(V(cap)) + ".",
                    "");
        }
    });
    Esegui([&] {  // 17
        if (R.nfResiduo == 0 || Nslot > 1) return;
        if (!Vuoto("RU1PERCRED") && !Vuoto("RU1RESSUCCCALC") && Cent(V("RU1RESSUCC")) >= Cent(V("RU1RESSUCCCALC")))
            Msg(1, perdita + "deve essere inferiore a " + Migliaia(V("RU1RESSUCCCALC")) + ".", "RU1RESSUCC");
    });
    Esegui([&] {  // 18
        // A negative remainder means that more was used or transferred than the credit held.
        if (R.nfResiduo != 0 && Cent(V("RU1RX")) < 0)
            Msg(2, "Il credito utilizzato in compensazione o ceduto nel " + N(Y + 1) +
                       " non può eccedere il credito stesso" + cc,
                "RU1RX");
    });
    Esegui([&] {  // 19
        // The same test as check 18 for each tax code, as a positive total can hide a negative
        // slot.
        if (R.nfResiduo == 0 || Nslot <= 1) return;
        for (int i = 1; i <= Nslot; ++i)
            if (Cent(V("RU1RXP" + N(i))) < 0)
                Msg(2, "Il credito utilizzato in compensazione o ceduto nel " + N(Y + 1) +
                           " non può eccedere il credito residuo da dichiarazione relativamente al codice tributo " +
                           T(i) + ".",
                    "");
    });
    Esegui([&] {  // 20
        // The constant is in cents: 10000 is the 100 Euro of the message. An empty field is passed
        // over.
        if (R.nfResiduo != 0 && C == "D1" && !Vuoto("RU1RXP1") && Cent(V("RU1RXP1")) != 10000)
            Msg(1, "Il contributo spettante utilizzabile in F24 con il codice tributo " + T(1) + " deve essere pari a 100 Euro.", "");
    });
    Esegui([&] {  // 21
        if (R.nfResiduo != 0 && C == "D1" && !Vuoto("RU1RXP2") && Cent(V("RU1RXP2")) != 5000)
            Msg(1, "Il contributo spettante utilizzabile in F24 con il codice tributo " + T(2) + " deve essere pari a 50 Euro.", "");
    });
    Esegui([&] {  // 22
        if (R.nfResiduo == 0 || C != "H3") return;
        long long s = 0;
        // Summing in cents keeps the comparison exact: twelve amounts of 83.33 make 99996, below
        // the 100000 of a 1000.00 total, and give the message.
        for (int i = 1; i <= 12; ++i) s += Cent(V("RU1RXP" + N(i)));
        if (s < Cent(V("RU1RX")))
            Msg(2,
                "La somma dei crediti da utilizzare suddivisi per mese diverge dalla quota totale indicata nel campo "
                "Credito utilizzabile in F24. (codice credito " + C + ").",
                "");
    });
    Esegui([&] {  // 23
        // Slot 4 is limited by its previous residual alone, and the amounts of both years draw on
        // it together.
        if (fnTraCodiciRU(C, {"2L", "3L"}) && Cent(V("RU1CREINT1_4")) + Cent(V("RU1CREINT2_4")) > Cent(V("RU1RESPRECP4")))
            Msg(2, "La somma dei crediti interconnessi nel " + N(Y) + " e " + N(Y + 1) +
                       " non può eccedere il residuo dell'anno precedente. (codice credito " + C + ").",
                "");
    });
    Esegui([&] {  // 24
        // Slot 5 can also draw on the credit due of the period, so that is added to its limit; an
        // amount equal to the limit passes.
        if (fnTraCodiciRU(C, {"2L", "3L"}) && Cent(V("RU1CREINT2_5")) > Cent(V("RU1RESPRECP5")) + Cent(V("RU1CREDSPETTP5")))
            Msg(2, "Il valore del bene interconnesso nel " + N(Y + 1) +
                       " non può eccedere la somma del residuo dell'anno precedente e del credito spettante" + cc,
                "");
    });
}

}  // namespace PANNELLI_NS
