/*
 * Builds the page for one operation of section RV and ties it to the companies taking part in that
 * operation. The constructor draws four tabs bound to fields of the current record and adds two
 * tabs that embed the lists of sections 760_RV3 and 760_RV4. The operation number in the key
 * record's QUNUQUA field is the shared state: SezioniSullOperazione copies it into the key of both
 * embedded sections, so it has to be updated before that call whenever another operation comes on
 * show. Deletion reads the three archives directly and removes the operation and its companies in
 * one batch. Saving goes through the calculation library, and AggiornaDati copies the operation's
 * common values into the section buffers on display.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "com/registro.h"
#include "kel32/kel32.h"
#include "pannellirv.h"
#include "sottopannellirv.h"
#include "panels/common/supporto/controlli.h"
#include "panels/common/supporto/disattivazione.h"
#include "panels/common/supporto/sottopannello.h"
#include "panels/company/common/chiamate760.h"
#include "isam/isam.h"
#include "isam/lotto.h"
#include "records/records.h"
#include "ret/dichiarazione.h"
#include "services/messaggi.h"
#include "services/servizisuite.h"
#include <QLineEdit>
#include "ui/kelcontrolli.h"
#include "ui/kelinput.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;
namespace c760 = chiamate760;

// Overwrites fixed spans of a record buffer. Positions count from 1 and must be at least 1,
// because pos - 1 is turned into an unsigned offset.
bool ScriviInPosizioni(std::string& b, const std::vector<std::pair<int, std::string>>& valori) {
    std::size_t fine = 0;
    // Finds the furthest byte that would be written before touching anything. A two-character
    // value at position 3 ends at (3 - 1) + 2 = 4, so a buffer of 3 bytes is refused whole and no
    // earlier value is left half applied.
    for (const auto& [pos, v] : valori) fine = std::max(fine, static_cast<std::size_t>(pos - 1) + v.size());
    if (b.size() < fine) return false;
    // The replaced span is as long as the value, so the buffer keeps its length and the fields
    // behind it do not move.
    for (const auto& [pos, v] : valori) b.replace(static_cast<std::size_t>(pos - 1), v.size(), v);
    return true;
}

namespace {

using Voce = VoceForma;

// Each entry is the shown text, a semicolon and the code, closed by a bar. The empty choice has a
// single blank as its code.
constexpr const char* ListaUtilizzo = " - Vuoto; |1 - Scissione;1|2 - Fusione;2|";
constexpr const char* ListaTipo =
    " - Vuoto; |1 - Scissione totale o fusione propria;1|2 - Scissione parziale o fusione per incorporazione;2|";
constexpr const char* ListaSiNo = " - Vuoto; |1 - Si;1|2 - No;2|";

}  // namespace

namespace {
// The checks in the one mode whatever the section.
constexpr Libreria760 kLibreriaOperazioni{
    .entrate = &EntrateMul03, .chiamante = c760::Chiamante::RVOperazioni, .modoControlli = -1};
}  // namespace

// The order of the tabs matters: Carica sets its titles by tab number. The index given to each
// control is its key in input_, combo_ or check_, so it must be unique within its own map; the
// same number may appear in two different maps.
ucrd6ro102::ucrd6ro102() : ucPannello760(kLibreriaOperazioni) {
    const Voce flag[] = {{0, "RO1QUASTA", "Quadro &stampato", 9999, "0"}, {1, "RO1DEFIN", "&Definitivo", 9998, "1"}};
    for (const auto& f : flag) {
        auto* c = FlagBarra(picBar(), f);
        check_[f.indice] = c;
        CollegaControllo(c);
    }
    // "Definitivo" stands where "Quadro stampato" was designed; the printed flag is never shown.
    check_[0]->setVisible(false);

    // Creates an input bound to the record field named by the macro, files it under its index and
    // connects it. An index used twice would replace the earlier entry in input_, leaving that
    // control on screen but out of reach by number.
    auto nuovoInput = [this](QWidget* padre, const Voce& v) {
        auto* in = NuovoControlloLegato<suite::ui::KelInput>(padre, v.indice, v.macro, v.caso, v.help);
        input_[v.indice] = in;
        CollegaControllo(in);
        return in;
    };
    auto nuovoCombo = [this](QWidget* padre, int indice, const char* macro, int caso, const char* lista) {
        auto* c = NuovoControlloLegato<suite::ui::KelCombo>(padre, indice, macro, caso, "");
        c->setLista(QString::fromUtf8(lista));
        combo_[indice] = c;
        CollegaControllo(c);
        return c;
    };
    auto nuovoCheck = [this](QWidget* padre, int indice, const char* macro, const char* testo, int caso,
                             const char* attivo, const char* spento) {
        auto* c = NuovoCheckLegato<suite::ui::KelCheck>(padre, indice, macro, testo, caso, attivo, spento, "");
        check_[indice] = c;
        CollegaControllo(c);
        return c;
    };
    // Lays out one row: line code in column 0, description in column 1, control in column 2.
    // Anything extra on the same row goes from column 3 on, as the check beside the activity code
    // does.
    auto riga = [](QGridLayout* g, int r, QWidget* padre, const char* rigo, const char* testo, QWidget* w) {
        g->addWidget(new QLabel(QString::fromUtf8(rigo), padre), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(testo), padre), r, 1);
        g->addWidget(w, r, 2);
    };

    // Dati società
    QWidget* f0 = AggiungiScheda();
    {
        auto* box = new QGroupBox(QString::fromUtf8("Dati società"), f0);
        auto* g = new QGridLayout(box);
        riga(g, 0, box, "RV10", "Utilizzo", nuovoCombo(box, 2, "RO1UTILIZZO", 2010, ListaUtilizzo));
        // This control is not filed in input_, so the indexed accessors do not return it; it is
        // tied to the record by its macro alone.
        auto* cf = new suite::ui::KelCF(box);
        cf->setKelMacro("RO1CODFISOCB");
        cf->setKelCase(2000);
        cf->setKelAzioni(QString::fromUtf8(
            "Ricostruzione;Ricostruzione codice fiscale;Ctrl + R;False|ListAnagCom;Lista Anagrafica Comune;F5;True|"));
        CollegaControllo(cf);
        riga(g, 1, box, "", "Codice fiscale", cf);
        riga(g, 2, box, "", "Denominazione", nuovoInput(box, {5, "RO1DENOM", "", 0, "0"}));
        auto* att = new QGroupBox(QString::fromUtf8("Dati relativi all'attività"), box);
        auto* ga = new QGridLayout(att);
        riga(ga, 0, att, "RV12", "Codice", nuovoInput(att, {10, "RO1CODATTIV", "", 2030, "0"}));
        ga->addWidget(nuovoCheck(att, 2, "RO1FLMDBIEN", "Modificato nell'ultimo &biennio", 0, "X", " "), 0, 3);
        riga(ga, 1, att, "", " Anno inizio attività", nuovoInput(att, {13, "RO1ANNINIZATT", "", 0, "0"}));
        riga(ga, 2, att, "", "Descrizione", nuovoInput(att, {9, "RO1DESCRATTIV", "", 0, "0"}));
        g->addWidget(att, 3, 0, 1, 3);
        auto* l = new QVBoxLayout(f0);
        l->addWidget(box);
        l->addStretch(1);
    }
    // Dati operazione
    QWidget* f1 = AggiungiScheda();
    {
        auto* box = new QGroupBox(QString::fromUtf8("Dati relativi all'operazione"), f1);
        auto* g = new QGridLayout(box);
        riga(g, 0, box, "RV13", "Tipo operazione", nuovoCombo(box, 0, "RO1TIPOPER", 0, ListaTipo));
        riga(g, 1, box, "", "N. soggetti", nuovoInput(box, {3, "RO1NUMSOG", "", 0, "0"}));
        riga(g, 2, box, "", "Data atto di scissione o fusione", nuovoInput(box, {4, "RO1DATASCIS", "", 0, "0"}));
        riga(g, 3, box, "RV14",
             "Quota di patrimonio netto contabile della società scissa acquisita dalla società beneficiaria",
             nuovoInput(box, {1, "RO1QUOTACQUIS", "", 2130, "0"}));
        riga(g, 4, box, "RV15", "Quota della beneficiaria assegnata ai soci della società scissa",
             nuovoInput(box, {6, "RO1QUOTAASSEG", "", 2130, "0"}));
        g->addWidget(new QLabel(QStringLiteral("RV16"), box), 5, 0);
        g->addWidget(new QLabel(QString::fromUtf8("Beni acquisiti"), box), 5, 1);
        g->addWidget(nuovoCheck(box, 11, "RO1FLAZCOMP", "A&ziende o complessi aziendali", 2020, "X", ""), 5, 2);
        g->addWidget(nuovoCheck(box, 12, "RO1FLPARTECIP",
                                "&Partecipazioni rappresentative di aziende o complessi aziendali", 2020, "X", ""),
                     6, 2);
        g->addWidget(nuovoCheck(box, 13, "RO1FLALTRIBEN", "Altri &beni", 2020, "X", ""), 7, 2);
        riga(g, 8, box, "RV17", "Mantenimento delle proporzioni di partecipazione",
             nuovoCombo(box, 1, "RO1MANTEN", 2020, ListaSiNo));
        auto* l = new QVBoxLayout(f1);
        l->addWidget(box);
        l->addStretch(1);
    }
    // The rows of the four tables: label, description, then the bound cells.
    struct Cella {
        const char* macro;
        // A negative case marks a total: the cell is created read-only and its case is set back to
        // 0.
        int caso;
        const char* help;
    };
    struct Rigo {
        const char* rigo;
        const char* testo;
        std::vector<Cella> celle;
    };
    // Table cells are numbered from 20, above 16, the highest index given by hand to an input on
    // this page. The four tables take 22 numbers in the order they are drawn, 20 to 41, so
    // inserting a cell shifts the index of those after it.
    int prossimo = 20;
    auto tabella = [&](QWidget* padre, QVBoxLayout* l, const char* titolo, const char* colonne,
                       const std::vector<Rigo>& righi) {
        auto* box = new QGroupBox(QString::fromUtf8(titolo), padre);
        auto* g = new QGridLayout(box);
        // Empty pieces are kept here, so a closing bar yields one more blank heading.
        // "Rigo|Descrizione||||" fills columns 0 to 5.
        const QStringList t = QString::fromUtf8(colonne).split(QLatin1Char('|'));
        for (int k = 0; k < t.size(); ++k) g->addWidget(new QLabel(t[k], box), 0, k);
        int r = 1;
        for (const auto& rg : righi) {
            g->addWidget(new QLabel(QString::fromUtf8(rg.rigo), box), r, 0);
            g->addWidget(new QLabel(QString::fromUtf8(rg.testo), box), r, 1);
            int c = 2;
            for (const auto& ce : rg.celle) {
                // The counter advances once per cell, left to right and then down: the dates of
                // RV18 become inputs 20 to 22 and the amounts of RV19 inputs 23 to 25.
                auto* in = nuovoInput(box, {prossimo++, ce.macro, "", ce.caso, ce.help});
                // The totals row is shown, never typed.
                if (ce.caso < 0) {
                    // The -1 of the table is a marker of this page and must not stay as the
                    // control's case.
                    in->setKelCase(0);
                    if (in->Editor()) in->Editor()->setReadOnly(true);
                }
                g->addWidget(in, r, c++);
            }
            ++r;
        }
        l->addWidget(box);
    };
    QWidget* f2 = AggiungiScheda();
    {
        auto* l = new QVBoxLayout(f2);
        tabella(f2, l, "Patrimonio netto", " Rigo|Descrizione||||",
                {{"RV18", "Data", {{"RO1DTPATR1", 0, "4"}, {"RO1DTPATR2", 0, "5"}, {"RO1DTPATR3", 0, "6"}}},
                 {"RV19", "Patrimonio netto", {{"RO1PATRNETT1", 0, "0"}, {"RO1PATRNETT2", 0, "0"}, {"RO1PATRNETT3", 0, "0"}}}});
        auto* altri = new QGroupBox(QString::fromUtf8("Altri dati"), f2);
        auto* g = new QGridLayout(altri);
        riga(g, 0, altri, "RV20", "Aumento di capitale sociale per concambio", nuovoInput(altri, {7, "RO1AUMCAP", "", 0, "7"}));
        riga(g, 1, altri, "RV21", "Nuovo capitale sociale", nuovoInput(altri, {2, "RO1NUOCAP", "", 0, "8"}));
        riga(g, 2, altri, "RV22", "Quota di partecipazione dei soci alla società dichiarante",
             nuovoInput(altri, {16, "RO1PARTSOC", "", 2050, "3"}));
        l->addWidget(altri);
        tabella(f2, l, "Perdite fiscali", " Rigo| Periodo di formazione|            Importo|    Importo riportabile|",
                {{"RV27", "in misura limitata", {{"RO1IMPORTO1", 2150, "9"}, {"RO1IMPRIP1", 2160, "10"}}},
                 {"RV28", "in misura piena", {{"RO1IMPORTO2", 2150, "16"}, {"RO1IMPRIP2", 2160, "10"}}},
                 {"RV29", "Totale", {{"RO1TOTIMP", -1, "0"}, {"RO1TOTIMPRIP", -1, "0"}}}});
        l->addStretch(1);
    }
    QWidget* f3 = AggiungiScheda();
    {
        auto* l = new QVBoxLayout(f3);
        tabella(f3, l, "Retrodatazione", " Rigo|Descrizione|Importo|Importo non riportabile|",
                {{"RV30", "Perdita fiscale", {{"RO1PERDITAFISC1", 0, "25"}, {"RO1PERDITAFISC2", 0, "26"}}},
                 {"RV31", "Eccedenza di interessi passivi", {{"RO1ECCEDENZA1", 0, "31"}, {"RO1ECCEDENZA2", 0, "32"}}},
                 {"RV32", "ACE", {{"RO1ACERET1", 2090, "51"}, {"RO1ACERET2", 2090, "53"}}}});
        tabella(f3, l, "Interessi passivi e Eccedenza Ace riportabile", " Rigo|Descrizione|Importo|Importo riportabile|",
                {{"RV33", "Eccedenza di interessi passivi", {{"RO1ECCEDENZE1", 0, "27"}, {"RO1ECCEDENZE2", 0, "28"}}},
                 {"RV34", "ACE", {{"RO1ACE1", 2090, "54"}, {"RO1ACE2", 2090, "55"}}}});
        l->addStretch(1);
    }
    // The order is relied on elsewhere: AggiornaDati writes to mul_[0] with the byte positions of
    // 760_RV3 and to mul_[1] with those of 760_RV4.
    const char* sezioni[] = {"760_RV3", "760_RV4"};
    for (int i = 0; i < 2; ++i) {
        QWidget* f = AggiungiScheda();
        auto* l = new QVBoxLayout(f);
        mul_[i] = new ucRedQuadriMul(f);
        mul_[i]->chiavequadro(sezioni[i]);
        mul_[i]->dicfilename("760");
        l->addWidget(mul_[i]);
    }

    // F5 on the activity code: the list of activity codes; any other key or input does nothing.
    input_[10]->setKelAzioni(QString::fromUtf8("F5;Lista codici attività;F5;True|"));
    connect(input_[10], &KelControlloBase::KelAzione, this, [this](int, const QString& azione) {
        // Without a record there is nowhere to put the chosen code, so the key is ignored.
        if (azione != QLatin1String("F5") || !m_oRecord) return;
        if (!ScegliCodiceAttivita(*m_oRecord, "RO1CODATTIV", 6 + 2048)) return;
        // The choice arrives through the record's RO1CODATTIV field, so the input has to be
        // refreshed from there. When the list gives no choice, neither the input nor the focus
        // changes.
        input_[10]->AggiornaDaRecord();
        // On to the next control, as a Tab would.
        if (QWidget* w = input_[10]->Editor() ? input_[10]->Editor()->nextInFocusChain() : nullptr) w->setFocus();
    });
    // Lets the host load an element by method name. The sections are moved after the load, and
    // they reload only if the operation number differs from the one they already hold.
    RegistraMetodo("CaricaElemento", [this](Argomenti&) {
        CaricaElemento();
        SezioniSullOperazione(true);
        return Variante();
    });
}

// The three accessors look a control up by the index it received in the constructor.
suite::ui::KelInput* ucrd6ro102::KelInput(int i) const { return ControlloDi(input_, i); }

suite::ui::KelCheck* ucrd6ro102::KelCheck(int i) const { return ControlloDi(check_, i); }

suite::ui::KelCombo* ucrd6ro102::KelCombo(int i) const { return ControlloDi(combo_, i); }

// The titles and the section keys are set first, then the base class does the opening and its
// result is returned. A tag has three parts separated by bars: short title, description and the
// word MAN.
bool ucrd6ro102::Carica() {
    if (m_oQuadro)
        ImpostaTag(fratab(0), QString::fromStdString(m_oQuadro->DescrizioneBreve() + "|" + m_oQuadro->Descrizione() + "|MAN"));
    // The other sections of the page are shown by the host as pages of the same operation.
    const char* pagine[][2] = {{"Dati operazione", "Dati relativi all'operazione"},
                               {"Dati fiscali", "Patrimonio netto, altri dati e perdite fiscali"},
                               {"Retrodatazione e Interessi passivi", "Retrodatazione e interessi passivi"}};
    for (int i = 0; i < 3; ++i)
        ImpostaTag(fratab(i + 1), QString::fromUtf8(pagine[i][0]) + "|" + QString::fromUtf8(pagine[i][1]) + "|MAN");
    // The sections are attached by the opening below: they start on the operation of the key record.
    SezioniSullOperazione(false);
    return ucPannello760::Carica();
}

// Puts both embedded sections on the operation number held in the key record. With segui they also
// reload when that number changed; sempre forces the reload even when it did not, which is needed
// after a deletion, where a new operation can take the same number. If there is no key record or
// it has no QUNUQUA field, the sections are left as they are.
void ucrd6ro102::SezioniSullOperazione(bool segui, bool sempre) {
    auto rk = Padre() ? Padre()->reckey() : nullptr;
    if (!rk || !rk->Fields().Trova("QUNUQUA")) return;
    // The companies' RONUMOPER stands where the key record holds the operation's number, in the
    // same 2-byte integer form.
    const std::vector<std::pair<int, std::string>> chiave{{OffsetOperazioneSezioni, rk->Field("QUNUQUA").RawValue()}};
    bool seguite = false;
    for (ucRedQuadriMul* m : mul_) {
        if (!m) continue;
        // The comparison has to come before the assignment below; afterwards the two keys would be
        // equal and no change would ever be seen.
        const bool cambiata = m->ChiaveElementi() != chiave;
        m->ChiaveElementi(chiave);
        // A section not yet attached receives its key but is not reloaded, so the key is already
        // in place when it is opened.
        if (segui && (cambiata || sempre) && m->Attaccato()) {
            m->SeguiElementoOspite();
            seguite = true;
        }
    }
    // Loading a section's element made it the return's current quadro: the page, on show, takes
    // its own environment back.
    if (seguite) SincronizzaAmbiente();
}

namespace {

// The records of one archive of the quadro: the descriptor's archive 0 read from start to end.
struct ArchivioOperazioni {
    // Held in the struct so that the descriptor is still loaded when CancellaOperazione later
    // deletes through h.
    Pds pds;
    int h = -1;
    std::vector<std::string> record;
    // Fills record with full copies of the records in order of key 0. It returns false if the
    // descriptor, either handle, the archive definition or the key selection fails, and the caller
    // then gives up before deleting anything.
    bool Leggi(const char* descrittore) {
        if (!pds.Load(descrittore) || (h = pds.Handle(0)) < 0) return false;
        const DefinizioneArchivio* d = isam::Definizione(h);
        // The scan runs on a second handle, while h is kept for the deletions.
        const int scansione = pds.SecondoHandle(0);
        if (!d || scansione < 0 || isamkey(scansione, 0) != 0) return false;
        // The archive calls write straight into this string, so it must already have the full
        // record length.
        std::string r(static_cast<std::size_t>(d->lunghezzaRecord), ' ');
        for (int e = isamrf(scansione, r.data(), 0); e == 0; e = isamrn(scansione, r.data(), 0)) record.push_back(r);
        return true;
    }
};

// A record of the declarant `cf` in section `sezione`, with `numero` as a 2-byte integer at `offset`
// (or any number when `offset` is negative).
bool DelDichiarante(const std::string& r, const std::string& cf, char sezione, int offset, int numero) {
    // Byte 0 is the record type, bytes 1 to 16 the tax code and byte 17 the section. The minimum
    // of 27 bytes also covers a two-byte number at any offset up to 25.
    if (r.size() < 27 || r[0] != 'A' || r[17] != sezione) return false;
    // The stored code is padded to 16 characters with blanks or NULs. An 11-character code
    // therefore carries five fill characters, which must go before it can equal cf, itself
    // expected without padding.
    std::string c = r.substr(1, 16);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\0')) c.pop_back();
    if (c != cf) return false;
    return offset < 0 || ldint(r.data() + offset) == numero;
}

}  // namespace

// Deletes the operation on show with its companies, then loads another one in its place.
// Everything to be deleted is collected first, the user is asked, and only then are the archives
// changed. It returns false without deleting when an archive cannot be read, the operation was
// never registered, the user does not confirm or the batch fails.
bool ucrd6ro102::CancellaOperazione() {
    if (!m_oRecord || !Dichiarazione()) return false;
    auto rk = Padre() ? Padre()->reckey() : nullptr;
    // The number comes from the key record; the record's own RO1NUMELE is used when the key record
    // does not carry one.
    const int n = static_cast<int>(rk && rk->Fields().Trova("QUNUQUA") ? rk->Field("QUNUQUA").Intero()
                                                                       : m_oRecord->Field("RO1NUMELE").Intero());
    const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
    const int offsetNumero = m_oRecord->Field("RO1NUMELE").Start();
    ArchivioOperazioni operazioni, societa, attivita;
    // All three archives must be readable before going on, otherwise companies could stay behind
    // without their operation.
    if (!operazioni.Leggi("rd6quarv2") || !societa.Leggi("rd6quarv3") || !attivita.Leggi("rd6quarv4")) {
        suite::MostraMessaggio("Impossibile aprire gli archivi del quadro RV: l'operazione non è stata cancellata.",
                               suite::Pulsanti::OK, suite::Icona::Critico, gTitoloQuadro);
        return false;
    }
    std::string cancellata;
    for (const auto& r : operazioni.record)
        if (DelDichiarante(r, cf, '2', offsetNumero, n)) cancellata = r;
    // Nothing in the archive matches when the operation on show is new and was not saved yet.
    if (cancellata.empty()) {
        suite::MostraMessaggio("L'operazione visualizzata non è stata registrata: non c'è nulla da cancellare.",
                               suite::Pulsanti::OK, suite::Icona::Informazione, gTitoloQuadro);
        return false;
    }
    // Its companies: the records of sections V and VI keyed on its number.
    std::vector<std::string> sezioneV, sezioneVI;
    for (const auto& r : societa.record)
        if (DelDichiarante(r, cf, '3', OffsetOperazioneSezioni, n)) sezioneV.push_back(r);
    for (const auto& r : attivita.record)
        if (DelDichiarante(r, cf, '4', OffsetOperazioneSezioni, n)) sezioneVI.push_back(r);
    // A company may have a record in both sections, so the larger count is shown instead of the
    // sum. With three records in section V and two in section VI the question says 3, not 5.
    const std::size_t quante = std::max(sezioneV.size(), sezioneVI.size());
    const std::string domanda =
        quante == 0 ? std::string("Si desidera cancellare l'operazione visualizzata?")
                    : "Si desidera cancellare l'operazione visualizzata con le società che vi partecipano (" +
                          std::to_string(quante) + ")?";
    if (suite::MostraMessaggio(domanda, suite::Pulsanti::SiNo, suite::Icona::Domanda, gTitoloQuadro, 1) != suite::vbYes)
        return false;
    // The operation and its companies go together or not at all.
    isam::LottoComune lotto;
    bool ok = lotto.Aperto();
    // From here on the first failure turns ok false, and the && keeps the remaining deletions from
    // running.
    ok = ok && isamdr(operazioni.h, cancellata.data()) == 0;
    for (const auto& r : sezioneV) ok = ok && isamdr(societa.h, r.data()) == 0;
    for (const auto& r : sezioneVI) ok = ok && isamdr(attivita.h, r.data()) == 0;
    // Read before the batch is concluded, since the archive work done there could replace the
    // error number.
    const int errore = get_iserrno();
    // Concludi is told whether to keep the deletions, and its own answer decides the outcome: a
    // batch that cannot be closed counts as a failure too.
    ok = lotto.Concludi(ok);
    if (!ok) {
        suite::MostraMessaggio(std::string("Errore nella cancellazione dell'operazione: ") + isam::DescrizioneErrore(errore) +
                                   ". L'operazione e le sue società sono rimaste negli archivi.",
                               suite::Pulsanti::OK, suite::Icona::Critico, gTitoloQuadro);
        return false;
    }
    // The record on show no longer exists in the archive, so its pending edits must not count as
    // unsaved work when another operation is loaded.
    m_oRecord->setChanged(false);
    DopoCancellazione(cancellata);
    // The follow-up work runs once per deleted record, under the key of the section it belonged
    // to, and only after the batch has succeeded.
    for (const auto& r : sezioneV) DopoCancellazioneRV(Dichiarazione(), m_oDisattivazione, "760_RV3", r);
    for (const auto& r : sezioneVI) DopoCancellazioneRV(Dichiarazione(), m_oDisattivazione, "760_RV4", r);
    // The compiled marks of the page and of both sections follow what is left in the archives.
    for (const char* quadro : {"760_RV2", "760_RV3", "760_RV4"}) Dichiarazione()->AggiornaStatoQuadro(quadro, true, true);
    // The operation that takes its place: the lowest number left, or a new one under the same number.
    int primo = 0;
    // The list was read before the deletion and still holds the deleted record, hence the
    // comparison with cancellata. Of operations 1, 2 and 3, deleting 1 leads to 2 and deleting 3
    // leads to 1; if none is left, primo stays 0 and the old number is kept.
    for (const auto& r : operazioni.record)
        if (r != cancellata && DelDichiarante(r, cf, '2', -1, 0)) {
            const int k = ldint(r.data() + offsetNumero);
            if (k > 0 && (primo == 0 || k < primo)) primo = k;
        }
    // Set before the two calls below: SezioniSullOperazione takes the number from this field, and
    // so does ValoriNuovi when it fills a new record.
    if (rk && rk->Fields().Trova("QUNUQUA")) rk->Field("QUNUQUA").SetValue(primo > 0 ? primo : n);
    CaricaElemento();
    // The sections read their lists again, also under the same number.
    SezioniSullOperazione(true, true);
    return true;
}

bool ucrd6ro102::Execute(const std::string& sAzione, bool bManaged) {
    // The host leaves the deletion of an operation to the page: its companies live in the
    // archives of sections V and VI, keyed on its number.
    if (Maiuscolo760(sAzione) == "DELETE") return CancellaOperazione();
    // Other verbs go to the base class first, because the code below needs the record that is
    // current after the move.
    const bool esito = ucPannello760::Execute(sAzione, bManaged);
    // A move to another operation of the archive: the key record and the sections follow it.
    if (esito && VerboSpostamento(Maiuscolo760(sAzione)) && m_oRecord && m_oRecord->Field("QQTRSEZ").Testo() == "2") {
        // The key record is brought to the new number before the sections are called, as they read
        // it from there. A failed move, or a current record that is not of section 2, changes
        // neither.
        if (auto rk = Padre() ? Padre()->reckey() : nullptr; rk && rk->Fields().Trova("QUNUQUA"))
            rk->Field("QUNUQUA").SetValue(m_oRecord->Field("RO1NUMELE").Intero());
        SezioniSullOperazione(true);
    }
    return esito;
}

void ucrd6ro102::Completa() { ucPannello760::Completa(); }

void ucrd6ro102::LibSettaAmbiente() {
    ucPannello760::LibSettaAmbiente();
    // The library writes the operation into the page's archive.
    if (m_oPds) c760::mul03::ArchivioRegistrazione(m_oPds->Handle(0));
}

// Runs the library's checks on the current record. The return value is true whatever they find, so
// a caller cannot learn their result from it.
bool ucrd6ro102::Controlla() {
    if (m_oRecord) LibControlli(m_oRecord->buffer(), 0);
    return true;
}

// Registers the record through the library and, only if that succeeds, clears the modified mark
// and updates the quadro's state. An exception at any step is turned into false.
bool ucrd6ro102::Salva(bool chiudi) {
    try {
        if (!m_oRecord) return false;
        // Closes the edit in the focused control before the buffer is copied, so that a value
        // still being typed is part of what is registered. An answer of -1 stops the save.
        if (sbInviaKillFocus() == -1) return false;
        std::string b = m_oRecord->buffer();
        // Refused: no message of the page's own, the record stays modified and its state as it was.
        if (!c760::mul03::Registra(b, static_cast<int32_t>(StatoRecord()))) return false;
        m_oRecord->setChanged(false);
        Dichiarazione()->AggiornaStatoQuadro(Dichiarazione()->QuadroAttivo(), true, false);
        if (m_oDisattivazione) m_oDisattivazione->Disattiva(false);
        // Compares by passing both the present buffer and m_sBufferLetto, so it has to come before
        // Salvato finishes the operation.
        LibAggiornaFlag(m_oRecord->buffer(), m_sBufferLetto, Dichiarazione()->QuadroAttivo());
        return Salvato(chiudi);
    } catch (...) {
        return false;
    }
}

// Fills a blank record for the current declarant. The operation number follows the key record, so
// a new operation takes the number the page is already on; without that field it starts at 1.
void ucrd6ro102::ValoriNuovi(::Record& r) {
    r.Field("RO1TR").SetValue("A");
    r.Field("RO1COFI").SetValue(Dichiarazione()->Dichiarante().CodiceFiscale());
    r.Field("RO1CODIC").SetValue(static_cast<long long>(Dichiarazione()->Dichiarante().CodiceAzienda()));
    r.Field("RONUMOPER").SetValue(1);
    auto rk = Padre() ? Padre()->reckey() : nullptr;
    r.Field("RO1NUMELE").SetValue(rk && rk->Fields().Trova("QUNUQUA") ? rk->Field("QUNUQUA").Intero() : 1);
    r.Field("RO1QUASTA").SetValue("N");
    r.Field("RO1DEFIN").SetValue("S");
}

bool ucrd6ro102::fnNuovo() {
    try {
        if (!m_oRecord || !m_oPds) return false;
        // The search starts from the current record's buffer, and the number it gives is handed to
        // NuovoElemento. The sections are moved only if the new element was accepted.
        const long n = cerca_lastFull(m_oRecord->buffer().c_str(), m_oPds->ApriArchivio(1), 18, 25);
        if (!NuovoElemento(n)) return false;
        // A new operation has no companies yet.
        SezioniSullOperazione(true);
        return true;
    } catch (...) {
        return false;
    }
}


// Returns the field as its stored bytes, ready to be copied into another buffer. The caller must
// make sure m_oRecord is set.
std::string ucrd6ro102::Grezzo(const char* macro) const { return m_oRecord->Field(macro).RawValue(); }

// Passes the operation type, use and date on to the two sections, whose records repeat them at
// positions of their own. RO1ECCEDENZE1 goes to the second section only.
void ucrd6ro102::AggiornaDati() {
    if (!m_oRecord) return;
    if (Padre() && Padre()->Stato() == 0) m_oRecord->setChanged(true);
    const std::string tipo = Grezzo("RO1TIPOPER"), uso = Grezzo("RO1UTILIZZO"), data = Grezzo("RO1DATASCIS");
    // A section with no element on show hands out a short or empty buffer: it is left alone.
    if (SottoPannello* s = mul_[0]->Pannello()) {
        std::string b = s->buffer();
        // The work is done on a copy, which is handed back only if all the values fit. Position 32
        // is index 31, so a buffer that ends before it is left unchanged.
        if (ScriviInPosizioni(b, {{32, tipo}, {25, uso}, {28, data}})) s->buffer(b);
    }
    if (SottoPannello* s = mul_[1]->Pannello()) {
        // The same values sit elsewhere in this section's record: the type at 2049 and the date at
        // 2050, against 32 and 28 in the other. A change to either record layout must be repeated
        // in these numbers.
        std::string b = s->buffer();
        if (ScriviInPosizioni(b, {{2049, tipo}, {31, uso}, {2050, data}, {2054, Grezzo("RO1ECCEDENZE1")}}))
            s->buffer(b);
    }
}

// Same follow-up as for the companies' records in CancellaOperazione, here under the key of the
// operation's own section.
void ucrd6ro102::DopoCancellazione(const std::string& BufferVario) {
    DopoCancellazioneRV(Dichiarazione(), m_oDisattivazione, "760_RV2", BufferVario);
}

}  // namespace PANNELLI_NS
