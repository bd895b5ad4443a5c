/*
 * Builds the panel for one ship of quadro RJ and links its controls to the row's record. The
 * constructor turns a table of columns into labels and controls; inputs are also kept by index for
 * later lookup. Editable controls go through CollegaControllo, while the two read-only displays
 * are attached in InitUSC and detached in TerminaUSC. AzioneControllo opens the lookup lists for
 * the postal code and the flag, passing values to and from the list in a fixed-position text
 * buffer.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "pannellirj.h"
#include "panels/company/common/chiamate760.h"
#include "ret/dichiarazione.h"
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

namespace {

// One cell of the ship grid. The index counts within a kind of control, not over the table: 3 is
// both the postal code input and the fund's tax code, so code that tests an index must test the
// kind of control too.
struct Colonna {
    const char* numero;
    const char* testo;
    const char* macro;
    int tipo;  // 0 input, 1 tax code, 2 combo, 3 display
    int indice;
    int caso;
    const char* help;
    const char* azioni;  // actions of an input or tax code, list of a combo
};

const char* const AzioneCap = "F5;Lista per codice;F5;True|";
// The text before the first semicolon starts with the view's name; AzioneControllo takes its first
// eight characters, so a name of another length would be cut wrongly or pick up the blank.
const char* const AzioneBandiera = "unitesv2 F5;Lista per codice;F5;True|";
const char* const AzioneAnagrafica = "ListAnagCom;Lista Anagrafica Comune;F5;True|";
const char* const AzioniCF =
    "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|";

}  // namespace

namespace {
constexpr Libreria760 kLibreriaRJ1{.entrate = &EntrateMul02, .chiamante = c760::Chiamante::RJ1, .modoControlli = 1};
}  // namespace

ucRd6MulRT1::ucRd6MulRT1() : ucSottoPannello760(kLibreriaRJ1) {
    auto* corpo = new QVBoxLayout(this);
    auto* cima = new QGridLayout;
    // Makes a check box that stores "S" when ticked and "N" when not, the same letters that
    // ValoriNuovi writes into a new record.
    auto nuovoCheck = [this](int indice, const char* macro, const char* testo, int caso) {
        auto* c = new suite::ui::KelCheck(this);
        c->setIndex(indice);
        c->setKelMacro(macro);
        c->setKelCase(caso);
        c->setCaption(QString::fromUtf8(testo));
        c->setValoreAttivo(QStringLiteral("S"));
        c->setValoreNonAttivo(QStringLiteral("N"));
        CollegaControllo(c);
        return c;
    };
    cima->addWidget(nuovoCheck(1, "QRT1DEFINI", "&Definitivo", 9998), 0, 0);
    cima->addWidget(nuovoCheck(2, "QRT1CALMAN", "&Calcoli manuali", 1002), 0, 1);
    corpo->addLayout(cima);

    auto* frame = new QGroupBox(QString::fromUtf8("Righi da RJ2 a RJ7 "), this);
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QString::fromUtf8("Redditi forfet. determin. riferibili a ciascuna nave"), frame), 0, 0, 1, 6);
    const Colonna colonne[] = {
        {"1", "Nome nave", "QRT1NOMENAVE", 0, 1, 0, "", ""},
        {"2", "Numero di registrazione", "QRT1NUMREG", 0, 2, 1003, "2", ""},
        {"3", "Porto di iscrizione - CAP", "QRT1CAPPORTO", 0, 3, 1003, "3", AzioneCap},
        {"4", "Numero IMO", "QRT1NUMIMO", 0, 4, 0, "", ""},
        {"5", "Bandiera", "QRT1BANDIERA", 0, 5, 1001, "4", AzioneBandiera},
        {"", "", "QRT1DESCRBAND", 3, 0, 0, "", ""},
        {"6", "Categoria - Tipo", "QRT1CATEG", 0, 7, 0, "", ""},
        {"7", "Nominativo internazionale", "QRT1NOMINTER", 0, 6, 0, "", ""},
        {"8", "Numero cadetti", "QRT1NUMCAD", 0, 14, 1002, "11", ""},
        {"9", "Numero giorni", "QRT1NUMGG", 0, 13, 1002, "12", ""},
        {"10", "Codice fiscale del fondo", "QRT1CODFISFND", 1, 3, 0, "13", AzioneAnagrafica},
        {"11", "Importo", "QRT1IMPORTO", 0, 15, 0, "", ""},
        {"12", "Codice", "QRT1CODICE", 2, 0, 1004, "", "1 - Nave data a noleggio;1|2 - Nave presa a noleggio;2|"},
        {"13", "Codice fiscale", "QRT1CODFISC", 1, 0, 1004, "", AzioniCF},
        {"14", "Stazza lorda", "QRT1STAZZAL", 0, 8, 0, "5", ""},
        {"15", "Stazza netta", "QRT1STAZZAN", 0, 9, 1002, "6", ""},
        {"16", "Reddito giornaliero", "QRT1REDDG", 0, 10, 1002, "", ""},
        {"17", "Numero giorni", "QRT1NUMGIORNI", 0, 11, 1002, "7", ""},
        {"18", "Reddito", "QRT1REDDITO", 0, 12, 1002, "", ""},
        {"19", "Operazioni straordinarie", "QRT1OPSTRAORD", 2, 1, 1004, "8",
         "1 - fusione;1|2 - scissione;2|3 - conferimento d'azienda;3|"},
        {"20", "Codice fiscale", "QRT1CODFISCOP", 1, 1, 1004, "9", AzioneAnagrafica},
    };
    int n = 0;
    for (const auto& c : colonne) {
        // Three cells to a line, each using two grid rows and two columns, below the heading in
        // row 0. For n = 7, riga is 5 and col is 2: the text goes to row 5, column 3, the number
        // to row 6, column 2 and the control to row 6, column 3.
        const int riga = 1 + (n / 3) * 2, col = (n % 3) * 2;
        if (*c.numero) g->addWidget(new QLabel(QString::fromUtf8(c.numero), frame), riga + 1, col);
        g->addWidget(new QLabel(QString::fromUtf8(c.testo), frame), riga, col + 1);
        KelControlloBase* k = nullptr;
        if (c.tipo == 0) {
            auto* in = new suite::ui::KelInput(frame);
            // Only inputs are kept by index. The tax codes and combos reuse the same numbers and
            // would overwrite them in this map.
            input_[c.indice] = in;
            k = in;
        } else if (c.tipo == 1) {
            auto* cf = new suite::ui::KelCF(frame);
            k = cf;
        } else if (c.tipo == 2) {
            auto* co = new suite::ui::KelCombo(frame);
            co->setLista(QString::fromUtf8(c.azioni));
            k = co;
        } else {
            k = new suite::ui::KelDisplay(frame);
        }
        k->setIndex(c.indice);
        k->setKelMacro(c.macro);
        k->setKelCase(c.caso);
        k->setKelHelp(QString::fromUtf8(c.help));
        // For a combo the last column is its list of choices, already used by setLista, so it must
        // not be set as actions as well.
        if (c.tipo < 2 && *c.azioni) k->setKelAzioni(QString::fromUtf8(c.azioni));
        g->addWidget(k, riga + 1, col + 1);
        // The flag's description is shown only, so it is kept apart for InitUSC to attach and does
        // not join the connected controls.
        if (c.tipo == 3) display_ = k;
        else CollegaControllo(k);
        ++n;
    }
    corpo->addWidget(frame);

    auto* fondo = new QGridLayout;
    fondo->addWidget(new QLabel(QString::fromUtf8("Codice fiscale della controllante"), this), 0, 0);
    auto* controllante = new suite::ui::KelCF(this);
    // Index 2 follows the tax codes 0, 1 and 3 of the table above, so it is unique among the KelCF
    // controls.
    controllante->setIndex(2);
    controllante->setKelMacro("QRT1CODFISCON");
    controllante->setKelHelp(QStringLiteral("10"));
    controllante->setKelAzioni(QString::fromUtf8(AzioneAnagrafica));
    fondo->addWidget(controllante, 0, 1);
    CollegaControllo(controllante);
    fondo->addWidget(new QLabel(QString::fromUtf8("Totale redditi"), this), 1, 0);
    // Like the flag's description, the total stays out of CollegaControllo and is attached in
    // InitUSC.
    totale_ = new suite::ui::KelDisplay(this);
    totale_->setKelMacro("QRT1TOTALEREDD");
    fondo->addWidget(totale_, 1, 1);
    corpo->addLayout(fondo);
    corpo->addStretch(1);
}

suite::ui::KelInput* ucRd6MulRT1::KelInput(int i) const {
    auto it = input_.find(i);
    return it == input_.end() ? nullptr : it->second;
}

// The base method runs first, and the displays are attached only if there is a record afterwards.
void ucRd6MulRT1::InitUSC() {
    ucSottoPannello760::InitUSC();
    // The read-only displays are bound with the record too (they take no rules).
    if (m_oRecord) {
        if (display_) display_->Attach(m_oRecord);
        if (totale_) totale_->Attach(m_oRecord);
    }
}

// Undoes InitUSC in reverse: the displays let go of the record before the base class ends its own
// work.
void ucRd6MulRT1::TerminaUSC() {
    if (display_) display_->Detach();
    if (totale_) totale_->Detach();
    ucSottoPannello760::TerminaUSC();
}

void ucRd6MulRT1::ValoriNuovi(::Record& r) {
    r.Field("QRT1CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field("QRT1DEFINI").SetValue("S");
    r.Field("QRT1CALMAN").SetValue("N");
}

// The archive must be chosen before NumeroNuovo is called, because that call receives only the
// row's buffer. Without a descriptor set the handle passed is -1.
int32_t ucRd6MulRT1::LibNumeroNuovo(const std::string& b) {
    // The library numbers in the quadro's archive: one more than the last row of the key.
    c760::mul02::ArchivioNumerazione(m_oPds ? m_oPds->Handle(0) : -1);
    return c760::mul02::NumeroNuovo(b);
}

// Handles the list action of two inputs, 3 for the postal code and 5 for the flag. The cast comes
// first because tax code controls share those numbers; other controls and a missing record are
// left alone.
void ucRd6MulRT1::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (!m_oRecord || !dynamic_cast<suite::ui::KelInput*>(&c)) return;
    if (c.Index() != 3 && c.Index() != 5) return;
    std::string scambio(2100, ' ');
    ListaVista lista;
    if (c.Index() == 3) {
        const std::string v = m_oRecord->Field("QRT1CAPPORTO").RawValue();
        // The code sits at positions 46 to 50 of the exchange buffer. The count replaced equals
        // the length inserted, so the buffer keeps its size: a value of two characters fills 46
        // and 47 and leaves blanks after it.
        scambio.replace(46, std::min<std::size_t>(5, v.size()), v.substr(0, 5));
        // An answer of 0 means that a row was chosen. Any other answer leaves the record untouched
        // and puts the focus back in the field.
        if (lista.Mostra("unitcov8", scambio, "", 1) == 0) {
            m_oRecord->Field("QRT1CAPPORTO").SetRawValue(std::string_view(scambio).substr(46, 5));
            m_oRecord->setChanged(true);
            c.AggiornaDaRecord();
        } else if (auto* in = KelInput(3)) {
            in->Editor()->setFocus();
        }
        return;
    }
    const std::string v = m_oRecord->Field("QRT1BANDIERA").RawValue();
    scambio.replace(0, std::min<std::size_t>(3, v.size()), v.substr(0, 3));
    // An action text of "unitesv2 F5" gives the view name "unitesv2".
    std::string nome = azione.left(8).toStdString();
    if (lista.Mostra(nome, scambio, "", 1) == 0) {
        // The flag's code is at positions 0 to 2 and its description at 4 to 28, so 29 characters
        // are needed; a shorter answer is filled with blanks to keep both cuts in range.
        scambio.resize(std::max<std::size_t>(scambio.size(), 29), ' ');
        m_oRecord->Field("QRT1BANDIERA").SetRawValue(std::string_view(scambio).substr(0, 3));
        m_oRecord->Field("QRT1DESCRBAND").SetRawValue(std::string_view(scambio).substr(4, 25));
        m_oRecord->setChanged(true);
        c.AggiornaDaRecord();
        // The description was written straight into the record and has a control of its own, so it
        // needs its own refresh beside the input's.
        if (display_) display_->AggiornaDaRecord();
    } else if (auto* in = KelInput(5)) {
        in->Editor()->setFocus();
    }
}

}  // namespace PANNELLI_NS
