/*
 * Builds the form of section OP2 and drives its coded fields from one table, which holds for each
 * field its valid codes, their descriptions, the list title and the highest code accepted. The
 * same table serves the F5 list, the range check on typed codes and the description shown beside
 * the input. Descriptions are refreshed after a read, after a typed change and after a choice from
 * the list, so the three paths must all go through sbImpostaDescrizione. sbControlli looks at the
 * record as a whole: first the header flags, then the columns left blank while others are filled.
 */
#include "sezioniop.h"
#include "ui/listacodici.h"
#include "ui/logmessaggi.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

struct VoceCodice {
    int codice;
    const char* descrizione;
};
// One coded field and everything the section needs to know about it. Both massimo and voci
// describe the valid codes, so a new entry in voci must come with a higher massimo, or the code
// would be listed but refused when typed.
struct TabellaCodici {
    const char* campo;        // the coded field
    const char* descrizione;  // the field that shows its description; empty for none
    const char* titolo;       // the list's title
    int massimo;              // codes above it are refused
    std::vector<VoceCodice> voci;
};

// The table is built at the first call and stays constant from then on, which is why Tabella can
// hand out pointers into it without any ownership passing to the caller.
const std::vector<TabellaCodici>& Tabelle() {
    static const std::vector<TabellaCodici> t{
        {"D6OP2TIPOCOM", "D6OP2DESTIPOCOM", "Lista Tipologia comunicazione", 4,
         {{1, "Esercizio dell'opzione per la tassazione di gruppo"},
          {2, "Revoca dell'opzione per la tassazione di gruppo"},
          {3, "Conferma della tassazione di gruppo"},
          {4, "Modifica del criterio utilizzato per l'eventuale attribuzione delle perdite residue"}}},
        {"D6OP2ESERCSOC", "D6OP2DESESERCSO", "Esercizio sociale", 3,
         {{1, "Primo periodo"}, {2, "Secondo periodo"}, {3, "Terzo periodo"}}},
        {"D6OP2ATTRPERD", "D6OP2DESATTRPER", "Attribuzione perdite", 3,
         {{1, "Attribuzione alla società o ente consolidante"},
          {2, "Attribuzione proporzionale alle società che hanno prodotto le perdite"},
          {3, "Attribu. alle soc. che hanno prodotto perdite secondo modalità diverse dalla preced."}}},
        {"D6OP2FINTERPELL", "", "Interpello", 2,
         {{1, "Società o ente controllata che non ha presentato l'istanza di interpello, prevista dal comma 3 dell'art. "
              "132 del Tuir"},
          {2, "Società o ente controllata che avendo presentato l'istanza di interpello, prevista dal comma 3 dell'art. "
              "132 del Tuir, non ha ricevuto risposta positiva"}}},
    };
    return t;
}

// Gives nullptr for a field without a code list, such as D6OP2ACCSEP, so callers with an arbitrary
// name must test the result.
const TabellaCodici* Tabella(const std::string& campo) {
    for (const auto& t : Tabelle())
        if (campo == t.campo) return &t;
    return nullptr;
}

// A code outside the list gives an empty text, not an error: for D6OP2ESERCSOC, 2 gives "Secondo
// periodo" while 0 or 9 gives "", which blanks the shown description.
std::string Descrizione(const char* campo, int codice) {
    if (const TabellaCodici* t = Tabella(campo))
        for (const auto& v : t->voci)
            if (v.codice == codice) return v.descrizione;
    return "";
}

// The inputs with a code list, by their index in the form.
const char* CampoDellaLista(int indice) {
    switch (indice) {
        case 1: return "D6OP2TIPOCOM";
        case 2: return "D6OP2ESERCSOC";
        case 5: return "D6OP2ATTRPERD";
        case 6: return "D6OP2FINTERPELL";
        default: return nullptr;
    }
}

// The seven columns of rows OP6 to OP10.
const char* const kColonne[] = {"D6OP2CODFIS1", "D6OP2RAGSOC1", "D6OP2TIPOCOM", "D6OP2ESERCSOC",
                                "D6OP2OPSTRA",  "D6OP2ACCSEP",  "D6OP2ATTRPERD"};

struct ControlloColonna {
    const char* campo;
    const char* messaggio;
};
// Columns that must be filled once any other column is. D6OP2OPSTRA (column 5) and D6OP2ATTRPERD
// (column 7) are left out, so they may stay blank, yet they still count as filled columns that
// make these five required.
const ControlloColonna kControlliColonne[] = {
    {"D6OP2CODFIS1", "La col. 1 \"Codice fiscale\" deve essere compilata"},
    {"D6OP2RAGSOC1", "La col. 2 \"Denominazione o Ragione sociale\" deve essere compilata"},
    {"D6OP2TIPOCOM", "La col. 3 \"Tipo Comunicazione\" deve essere compilata"},
    {"D6OP2ESERCSOC", "La col. 4 \"Esercizio sociale\" deve essere compilata"},
    {"D6OP2ACCSEP", "La col. 6 \"Acconto separato\" deve essere compilata"},
};

constexpr const char* kMessaggioFlag =
    "Indicare il tipo di comunicazione che si intende presentare selezionando la casella \"Nazionale\" o \"Mondiale\"";

// The S/N boxes store "N" when unticked, so a plain IsEmpty would take an unticked flag for a set
// one; a record never filled in has the field blank instead. Both mean not set.
bool FlagNonImpostato(Record& r, const char* campo) {
    const std::string v = r.Field(campo).Testo();
    return v == "N" || r.Field(campo).IsEmpty();
}

}  // namespace

std::string ucRd6op2::fnDescrTipoComunicazione(int codice) { return Descrizione("D6OP2TIPOCOM", codice); }
std::string ucRd6op2::fnDescrEsercizioSociale(int codice) { return Descrizione("D6OP2ESERCSOC", codice); }
std::string ucRd6op2::fnDescrAttribuzionePerdite(int codice) { return Descrizione("D6OP2ATTRPERD", codice); }
std::string ucRd6op2::fnDescrInterpello(int codice) { return Descrizione("D6OP2FINTERPELL", codice); }

ucRd6op2::ucRd6op2() {
    DimensioniCorpo(10800, 7865);
    QWidget* c = Corpo();
    NuovoCheck(c, 4, "D6OPSTAMSN", QStringLiteral("Quadro stampato"), QStringLiteral("S"), QStringLiteral("N"), 840, 840, 1500, 225);
    NuovoCheck(c, 0, "D6OP2DEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"), QStringLiteral("N"), 3150, 840, 1125, 225);

    QGroupBox* flag = NuovoRiquadro(c, QString(), 90, 1410, 10200, 945);
    NuovoCheck(flag, 1, "D6OP2FNAZIONALE", QStringLiteral("Consolidato nazionale"), QStringLiteral("S"), QStringLiteral("N"), 720, 450, 2700, 225);
    NuovoCheck(flag, 2, "D6OP2FMONDIALE", QStringLiteral("Consolidato mondiale"), QStringLiteral("S"), QStringLiteral("N"), 4350, 450, 2700, 225);
    // Index 6 is the one CampoDellaLista maps to this field; the two must change together or F5
    // stops opening the list.
    KelInput* interpello = NuovoInput(flag, 6, "D6OP2FINTERPELL", 9000, 390, 450, 315);
    interpello->setKelAzioni(QStringLiteral("F5;Interpello;F5;True|"));
    NuovaEtichetta(flag, QStringLiteral("Interpello"), interpello, 7800, 435, 900, 255);

    QGroupBox* righi = NuovoRiquadro(c, QStringLiteral("Righi da OP6 a OP10"), 90, 2520, 10200, 4995);
    NumeroColonna(righi, QStringLiteral("1"), 490, 660);
    KelCF* cf = NuovoCF(righi, 0, "D6OP2CODFIS1", QStringLiteral("ListAnagCom;Lista Anagrafica Comune;F5;True|"), 675, 660, 2400, 315);
    cf->setProperty("cftipo", 1);
    cf->setProperty("disabilitasepiva", true);
    NuovaEtichetta(righi, QStringLiteral("Codice Fiscale"), cf, 675, 390, 2400, 255);
    NumeroColonna(righi, QStringLiteral("2"), 490, 1290);
    KelInput* rs = NuovoInput(righi, 0, "D6OP2RAGSOC1", 660, 1290, 8500, 315);
    NuovaEtichetta(righi, QStringLiteral("Denominazione o Ragione sociale"), rs, 660, 1020, 5595, 255);

    struct RigaCodice {
        int indice;
        const char* campo;
        const char* descrizione;
        int display;
        const char* etichetta;
        const char* numero;
        const char* pad;
        int y;
    };
    // The rows that have both a code input and a description display. The first number is the
    // index that CampoDellaLista switches on (1, 2 and 5), the fourth value is the separate index
    // of the display control.
    const RigaCodice righe[] = {
        {1, "D6OP2TIPOCOM", "D6OP2DESTIPOCOM", 0, "Tipo comunicazione", "3", "F5;Tipo comunicazione;F5;True|", 1860},
        {2, "D6OP2ESERCSOC", "D6OP2DESESERCSO", 1, "Esercizio sociale", "4", "F5;Esercizio sociale;F5;True|", 2520},
        {5, "D6OP2ATTRPERD", "D6OP2DESATTRPER", 3, "Attribuzione perdite", "7", "F5;Attribuzione perdite;F5;True|", 4470},
    };
    for (const auto& r : righe) {
        NumeroColonna(righi, QString::fromLatin1(r.numero), 490, r.y);
        KelInput* in = NuovoInput(righi, r.indice, r.campo, 2950, r.y, 450, 315);
        in->setKelAzioni(QString::fromLatin1(r.pad));
        NuovaEtichetta(righi, QString::fromUtf8(r.etichetta), in, 780, r.y + 30, 1700, 255);
        NuovoDisplay(righi, r.display, r.descrizione, 3480, r.y, 6450, 315);
    }
    NumeroColonna(righi, QStringLiteral("5"), 490, 3225);
    // The off value is blank here, not "N" as in the other boxes, because sbControlli tests this
    // column with IsEmpty alone: an "N" would make an unticked box count as a filled column.
    NuovoCheck(righi, 3, "D6OP2OPSTRA", QStringLiteral("Operazioni straordinarie"), QStringLiteral("X"), QString(), 780, 3225, 3000, 225);
    NumeroColonna(righi, QStringLiteral("6"), 490, 3810);
    KelInput* acconto = NuovoInput(righi, 4, "D6OP2ACCSEP", 2950, 3810, 450, 315);
    NuovaEtichetta(righi, QStringLiteral("Acconto separato"), acconto, 780, 3840, 1700, 255);
}

std::string ucRd6op2::TitoloSezione() { return "Sezione II - Consolidato (artt. 117 e ss. Del Tuir)"; }

std::vector<ucSottoPannelloBase::CampoCondiviso> ucRd6op2::CampiCondivisi() const {
    return {{"D6OP2FNAZIONALE", "D6OP2TNAZIONALE"}, {"D6OP2FMONDIALE", "D6OP2TMONDIALE"}, {"D6OP2FINTERPELL", "D6OP2TINTERPELL"}};
}

// Does nothing for a field that has no table or no description field, as with D6OP2FINTERPELL, so
// AzioneControllo can call it for every list.
void ucRd6op2::sbImpostaDescrizione(const std::string& macro, int codice) {
    const TabellaCodici* t = Tabella(macro);
    if (!t || !*t->descrizione) return;
    m_oRecord->Field(t->descrizione).SetValue(Descrizione(t->campo, codice));
}

// The descriptions are derived from the codes, so they are worked out again from the record just
// read and do not depend on what it holds in the description fields.
void ucRd6op2::DopoLettura() {
    for (const char* campo : {"D6OP2TIPOCOM", "D6OP2ESERCSOC", "D6OP2ATTRPERD"})
        sbImpostaDescrizione(campo, static_cast<short>(m_oRecord->Field(campo).Intero()));
}

void ucRd6op2::sbControlli(Record& r, Log& log) {
    bool compilato = false;
    for (const char* c : kColonne)
        if (!r.Field(c).IsEmpty()) compilato = true;
    const bool nazionale = !FlagNonImpostato(r, "D6OP2FNAZIONALE");
    const bool mondiale = !FlagNonImpostato(r, "D6OP2FMONDIALE");
    // Filled columns with no flag set give one message, placed on the first flag. The "Interpello"
    // code does not stand in for a flag here.
    if (compilato && !nazionale && !mondiale)
        log.AddMessaggio(2, QString::fromUtf8(kMessaggioFlag), QStringLiteral("D6OP2FNAZIONALE"));
    // The column check runs when a flag is set or "Interpello" is filled. Otherwise it is skipped,
    // so a record with columns but no header data gets the message above alone.
    if (!nazionale && !mondiale && r.Field("D6OP2FINTERPELL").IsEmpty()) return;
    // A blank column is reported if some other column is filled. With "Consolidato nazionale"
    // ticked and just D6OP2TIPOCOM filled, columns 1, 2, 4 and 6 each get a message; with all
    // seven blank none does.
    for (const auto& k : kControlliColonne) {
        if (!r.Field(k.campo).IsEmpty()) continue;
        bool altre = false;
        for (const char* c : kColonne)
            if (std::string(c) != k.campo && !r.Field(c).IsEmpty()) altre = true;
        if (altre) log.AddMessaggio(1, QString::fromUtf8(k.messaggio), QString::fromLatin1(k.campo));
    }
}

// Runs the follow-up of a changed field and returns true to refuse its value. Fields not named
// here are accepted as they are.
bool ucRd6op2::fnReazioneCampo(const std::string& macro) {
    if (macro == "D6OP2CODFIS1") {
        ::Field& cf = m_oRecord->Field(macro);
        // A code the registry does not hold clears the name, as the section always did.
        if (!cf.IsEmpty()) m_oRecord->Field("D6OP2RAGSOC1").SetValue(fnDenominazioneAnagrafica(cf.Testo()));
        return false;
    }
    if (macro == "D6OP2TIPOCOM" || macro == "D6OP2ESERCSOC" || macro == "D6OP2ATTRPERD") {
        const long long codice = m_oRecord->Field(macro).Intero();
        sbImpostaDescrizione(macro, static_cast<int>(codice));
        // Zero is accepted, since it stands below the first code but is not negative: for
        // D6OP2TIPOCOM 0 to 4 pass and 5 is refused. The description is set before this test, so a
        // refused code has already blanked it. Tabella cannot give nullptr for these three names.
        return codice < 0 || codice > Tabella(macro)->massimo;
    }
    if (macro == "D6OP2ACCSEP" || macro == "D6OP2FINTERPELL") {
        ::Field& f = m_oRecord->Field(macro);
        // Blank is allowed; anything else must be 1 or 2, so 3 is refused.
        if (f.IsEmpty()) return false;
        return f.Intero() != 1 && f.Intero() != 2;
    }
    return false;
}

void ucRd6op2::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (auto* cf = dynamic_cast<KelCF*>(&c)) {
        if (c.Index() == 0 && (azione == QLatin1String("F5") || azione == QLatin1String("ListAnagCom"))) ListaAnagrafica(*cf);
        return;
    }
    if (!dynamic_cast<KelInput*>(&c)) return;
    const char* campo = CampoDellaLista(c.Index());
    // Index and field name must agree before a list opens, so an input given a listed index by
    // mistake does not write into another field.
    if (!campo || c.KelMacro() != campo) return;
    const TabellaCodici* t = Tabella(campo);
    ListaCodici lista;
    lista.Clear();
    lista.AddRow(QStringLiteral("Codice|Descrizione"), 0);
    lista.Titolo(QString::fromUtf8(t->titolo));
    for (const auto& v : t->voci) lista.AddRow(QString::number(v.codice) + QLatin1Char('|') + QString::fromUtf8(v.descrizione), 1);
    short codice = static_cast<short>(m_oRecord->Field(campo).Intero());
    QString testo;
    // A list closed without a choice leaves the code and its description untouched.
    if (!lista.Mostra(codice, testo, this)) return;
    m_oRecord->Field(campo).SetValue(codice);
    // The description is set here directly, so code and text match at once without counting on
    // fnReazioneCampo being run for a value written by the program.
    sbImpostaDescrizione(campo, codice);
    ProssimoControllo(&c);
}

}  // namespace PANNELLI_NS
