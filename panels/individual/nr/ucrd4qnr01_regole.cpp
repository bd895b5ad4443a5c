// Quadro NR host panel: the field rules run after every read and every change, the descriptions
// of the five foreign-state codes, the F5 list of foreign states and the checks of sections IA and
// II.
#include "pannellinr.h"
#include "panels/common/supporto/testo.h"
#include "records/records.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// Ties a state-code field to the input that edits it and to the field that shows its description,
// so that change, load and list handling all run over one table.
struct Stato {
    const char* codice;
    int input;
    const char* descrizione;
};
// The codes must stay in upper case: fnDopoModificaNR compares them with the macro turned to upper
// case. The indexes are the ones given to nuovoInput in the constructor.
const Stato kStati[] = {{"NRALTCITCEST3", 1, "NRDESCREST1"},
                        {"NRALTCITCEST4", 4, "NRDESCREST2"},
                        {"NRALTCITCEST5", 5, "NRDESCREST3"},
                        {"NRISCCODEST", 7, "NRDESCREST4"},
                        {"NRCANCODEST", 10, "NRDESCREST5"}};

// Takes null because the index accessors return it for a control that does not exist.
void Abilita(QWidget* w, bool b) {
    if (w) w->setEnabled(b);
}

}  // namespace

// Needs a record; sbAbilitaCampiNR tests for it once on entry, before any use.
bool UCRd4qnr01::Vuoto(const char* campo) const { return m_oRecord->Field(campo).IsEmpty(); }

// Writes nothing when the field is already empty, so running the rules again over settled data
// does not touch the record.
void UCRd4qnr01::Svuota(const char* campo) {
    if (!m_oRecord->Field(campo).IsEmpty()) m_oRecord->Field(campo).SetValue("");
}

// Brings controls and record into agreement, whatever state they were in. It works from the record
// alone, never from what the widgets show, so the same code serves after a read and after a
// change.
void UCRd4qnr01::sbAbilitaCampiNR() {
    if (!m_oRecord) return;
    // A pair of boxes: the second enabled while the first is empty (else emptied), then the first
    // while the second is empty.
    auto coppia = [this](suite::ui::KelCheck* primo, const char* campoPrimo, suite::ui::KelCheck* secondo,
                         const char* campoSecondo) {
        // If both fields are filled, the first wins: b2 is false, the second is disabled and
        // emptied, then b1 is true and the first stays enabled. With both empty both are enabled.
        // To go from one to the other the user must untick the filled one first.
        const bool b2 = Vuoto(campoPrimo);
        Abilita(secondo, b2);
        if (!b2) Svuota(campoSecondo);
        const bool b1 = Vuoto(campoSecondo);
        Abilita(primo, b1);
        if (!b1) Svuota(campoPrimo);
    };
    // 1.-2. The yes/no pairs of residence and citizenship exclude each other.
    coppia(KelCheck(3), "NRASSRESITS", KelCheck(5), "NRASSRESITN");
    coppia(KelCheck(4), "NRCITITALIAS", KelCheck(7), "NRCITITALIAN");
    // 3.-4. Rows NR3 and NR4 exclude each other: data in one disables and empties the other.
    struct Riga {
        int s, n, anno, codice, canc;
        const char *campoS, *campoN, *campoAnno, *campoCodice, *campoDescr, *campoCanc;
    };
    // Checks, inputs and field names repeat the righe34 table of the constructor. Check 8 and
    // input 8 are different controls, so s and n go to KelCheck and the other three to KelInput.
    const Riga nr3{8, 9, 6, 7, 8, "NRISCCITESTS", "NRISCCITESTN", "NRISCANNOISC", "NRISCCODEST", "NRDESCREST4", "NRISCANNOCAN"};
    const Riga nr4{10, 11, 9, 10, 11, "NRITACANCS", "NRITACANCN", "NRCANANNOISC", "NRCANCODEST", "NRDESCREST5", "NRCANANNOCAN"};
    auto contro = [&](const Riga& altra, const Riga& riga) {
        // The description is not tested, since it derives from the code; any of the other five
        // fields is enough to make the row count as filled.
        const bool piena = !Vuoto(altra.campoS) || !Vuoto(altra.campoN) || !Vuoto(altra.campoAnno) ||
                           !Vuoto(altra.campoCodice) || !Vuoto(altra.campoCanc);
        // The excluded row loses all its values, description included, and the return skips its
        // own rules, which could enable it again.
        if (piena) {
            for (int i : {riga.s, riga.n}) Abilita(KelCheck(i), false);
            for (int i : {riga.anno, riga.codice, riga.canc}) Abilita(KelInput(i), false);
            for (const char* c : {riga.campoS, riga.campoN, riga.campoAnno, riga.campoCodice, riga.campoDescr, riga.campoCanc})
                Svuota(c);
            return;
        }
        coppia(KelCheck(riga.s), riga.campoS, KelCheck(riga.n), riga.campoN);
        // Year and state code need one of the two boxes; the cancellation year needs the second
        // one. With just NRISCCITESTS ticked, inputs 6 and 7 are open while input 8 is closed and
        // emptied.
        const bool una = !Vuoto(riga.campoS) || !Vuoto(riga.campoN);
        Abilita(KelInput(riga.anno), una);
        if (!una) Svuota(riga.campoAnno);
        Abilita(KelInput(riga.codice), una);
        if (!una) {
            Svuota(riga.campoCodice);
            Svuota(riga.campoDescr);
        }
        const bool cancellato = !Vuoto(riga.campoN);
        Abilita(KelInput(riga.canc), cancellato);
        if (!cancellato) Svuota(riga.campoCanc);
    };
    // The order decides when both rows hold data: the first call finds NR3 filled and empties NR4,
    // so the second finds NR4 empty and NR3 keeps its values.
    contro(nr3, nr4);
    contro(nr4, nr3);
    // 5. Section II.
    for (int n = 8; n <= 27; ++n) {
        const std::string s = "NRNR" + std::to_string(n) + "S", no = "NRNR" + std::to_string(n) + "N";
        coppia(KelCheck1(n - 8), s.c_str(), KelCheck2(n - 8), no.c_str());
    }
}

// Returns true when a state code was typed but no description was found for it; the caller then
// holds the focus. An empty code is accepted. The code itself is not removed from the record.
bool UCRd4qnr01::fnDopoModificaNR(const std::string& sMacro) {
    bool rifiuta = false;
    if (m_oRecord && m_oPds) {
        const std::string m = Maiuscolo(sMacro);
        for (const auto& s : kStati) {
            if (m != s.codice) continue;
            const std::string codice = m_oRecord->Field(s.codice).Testo();
            m_oRecord->Field(s.descrizione).SetValue(fnDescrizioneStatoEstero(*m_oPds, codice, true));
            // Decided before sbAbilitaCampiNR runs, because the rules may empty these same fields.
            rifiuta = !codice.empty() && m_oRecord->Field(s.descrizione).IsEmpty();
        }
    }
    // Runs for any field, not just the state codes: ticking a box can open or close others.
    sbAbilitaCampiNR();
    CheckFields();
    return rifiuta;
}

// Works the descriptions out again from the codes at each read, replacing what the record held.
// The last argument is false here and true when the user changes a code.
void UCRd4qnr01::sbDescrizioniStatiNR() {
    if (!m_oRecord || !m_oPds) return;
    for (const auto& s : kStati)
        m_oRecord->Field(s.descrizione).SetValue(fnDescrizioneStatoEstero(*m_oPds, m_oRecord->Field(s.codice).Testo(), false));
}

// Inputs that are not in kStati, such as the years, find no match and do nothing. The list
// receives both field names, code and description.
void UCRd4qnr01::AzioneInput(int indice, const QString& azione) {
    if (!m_oRecord) return;
    for (const auto& s : kStati)
        if (s.input == indice) fnListaStatiEsteri(*m_oRecord, s.codice, s.descrizione, azione == QLatin1String("F4"));
}

// Reports to the log and changes no field. Controlla has already made sure that the record exists.
// Level 2 is used for something missing, level 1 for a year that cannot be right; each message
// carries the name of its field.
void UCRd4qnr01::sbControlliSezioneNR(int nTab, Log& log) {
    auto& r = *m_oRecord;
    auto vuoto = [&r](const char* c) { return r.Field(c).IsEmpty(); };
    auto anno = [&r](const char* c) { return r.Field(c).Intero(); };
    auto add = [&log](int livello, const char* testo, const char* campo) {
        log.AddMessaggio(livello, QString::fromUtf8(testo), QString::fromUtf8(campo));
    };
    // A revocation lifts the demands on years, residence and citizenship and the whole of section
    // II. The contributor type, the tax code and rows NR3 and NR4 are checked all the same.
    const bool revoca = !vuoto("NRREVOPZ");
    if (nTab == 0) {
        if (vuoto("NRTIPOCONT")) add(2, "Inserire la tipologia del contribuente.", "NRTIPOCONT");
        if (vuoto("NRCODFISC") && r.Field("NRTIPOCONT").Testo() == "2")
            add(2,
                "Nel campo Tipologia contribuente è indicato il codice \"2\", cioè il dichiarante sta confermando o "
                "modificando l'opzione esercitata da un altro contribuente principale, incluso tra i propri "
                "familiari, quindi è obbligatorio indicare il \"Codice fiscale del contribuente principale\".",
                "NRCODFISC");
        if (!revoca) {
            // The limit is tested when a year is present, so this field gets one message at most:
            // 2016 is reported, 2017 passes.
            if (vuoto("NRIANNOESOP"))
                add(2,
                    "La casella \"Revoca dell'opzione\" non è selezionata, quindi deve essere indicato il I° anno di "
                    "esercizio dell'opzione.",
                    "NRIANNOESOP");
            else if (anno("NRIANNOESOP") < 2017)
                add(1, "Il primo anno di esercizio dell'opzione del rigo NR1 col.3 non può essere anteriore al 2017.",
                    "NRIANNOESOP");
            // The acquisition year may be at most one year before the first year of the option:
            // with 2020, 2019 passes and 2018 is reported. If the first year is missing the
            // comparison is skipped, as its own message already covers that.
            if (vuoto("NRANNOACRES"))
                add(2,
                    "La casella \"Revoca dell'opzione\" non è selezionata, quindi deve essere indicato l'anno di "
                    "acquisizione della residenza.",
                    "NRANNOACRES");
            else if (!vuoto("NRIANNOESOP") && anno("NRANNOACRES") < anno("NRIANNOESOP") - 1)
                add(1,
                    "L'anno di acquisizione della residenza del rigo NR1 col.4 non può essere anteriore all'anno NR1 "
                    "col.3 - 1.",
                    "NRANNOACRES");
            // One box of the pair is enough; the message points to the first one.
            if (vuoto("NRASSRESITS") && vuoto("NRASSRESITN"))
                add(2,
                    "La casella \"Revoca dell'opzione\" non è selezionata, selezionare la casella di col.5 o la casella "
                    "di col. 6 del rigo NR1.",
                    "NRASSRESITS");
            if (vuoto("NRCITITALIAS") && vuoto("NRCITITALIAN"))
                add(2,
                    "La casella \"Revoca dell'opzione\" non è selezionata, selezionare la casella di col.1 o la casella "
                    "di col. 2 del rigo NR2.",
                    "NRCITITALIAS");
        }
        // Either box asks for year and state code, while the cancellation year is asked for with
        // the second box alone, matching what sbAbilitaCampiNR leaves open.
        const bool aire = !vuoto("NRISCCITESTS") || !vuoto("NRISCCITESTN");
        if (aire && vuoto("NRISCANNOISC"))
            add(2,
                "Risulta barrata almeno una delle caselle relative all'iscrizione all'AIRE deve essere compilato "
                "l'anno di iscrizione",
                "NRISCANNOISC");
        if (aire && vuoto("NRISCCODEST"))
            add(2,
                "Risulta barrata almeno una delle caselle relative all'iscrizione all'AIRE deve essere compilato il "
                "codice stato estero",
                "NRISCCODEST");
        if (!vuoto("NRISCCITESTN") && vuoto("NRISCANNOCAN"))
            add(2,
                "Risulta barrata la casella di colonna 2 del rigo NR3 cioè il contribuente è stato iscritto all'AIRE "
                "e si è successivamente cancellato. Quindi deve essere indicato l'anno di cancellazione all'AIRE.",
                "NRISCANNOCAN");
        // Same pattern for NR4. Once the field rules have run, NR3 and NR4 are not both filled, so
        // the messages concern one row.
        const bool cancellato = !vuoto("NRITACANCS") || !vuoto("NRITACANCN");
        if (cancellato && vuoto("NRCANANNOISC"))
            add(2, "Risulta barrata almeno una delle caselle del rigo NR4 deve essere compilato l'anno di iscrizione",
                "NRCANANNOISC");
        if (cancellato && vuoto("NRCANCODEST"))
            add(2, "Risulta barrata almeno una delle caselle del rigo NR4 deve essere compilato il codice stato estero",
                "NRCANCODEST");
        if (!vuoto("NRITACANCN") && vuoto("NRCANANNOCAN"))
            add(2,
                "Risulta barrata la casella di colonna 2 del rigo NR4 cioè il contribuente si è cancellato dalle "
                "anagrafi residenti. Quindi deve essere indicato l'anno di cancellazione",
                "NRCANANNOCAN");
    } else if (nTab == 2 && !revoca) {
        // Gives one message per unanswered row, up to twenty. With neither box ticked in NR12, the
        // text ends with "NR12." and points to NRNR12S, the Si box.
        for (int n = 8; n <= 27; ++n) {
            const std::string s = "NRNR" + std::to_string(n) + "S", no = "NRNR" + std::to_string(n) + "N";
            if (!vuoto(s.c_str()) || !vuoto(no.c_str())) continue;
            const std::string testo =
                "Non risulta selezionata la casella \"Revoca dell'opzione\" del rigo NR1 colonna 7. E' necessario "
                "selezionare la casella SI o la casella NO del Rigo NR" +
                std::to_string(n) + ".";
            add(2, testo.c_str(), s.c_str());
        }
    }
}

}  // namespace PANNELLI_NS
