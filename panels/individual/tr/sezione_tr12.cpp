/*
 * Runs the form of one TR12-TR20 row and keeps it tied to a TR11 element. The link is QTRELEM:
 * fnCercaElementoTR11 turns it into the code, name and module number shown beside it, after a
 * change, after a pick from the list and when a row not yet stored is prepared. sbAbilitaCampiTR12
 * then opens or closes the inputs from the values now in the record, so it has to run after each
 * step that alters them. The section deletion check shares its search and message with the TR11
 * panel.
 */
#include "sezione_tr12.h"

#include "forma_tr.h"
#include "panels/common/supporto/moduli.h"
#include "ret/dichiarazione.h"
#include "sezione_tr11.h"
#include "services/messaggi.h"
#include "ui/vistalib.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

constexpr std::size_t PosizioneSezione = 17;  // QQTRSEZ of the list's key
constexpr std::size_t PosizioneElemento = 18;  // QUNUQUA of the list's key, 2 bytes

}  // namespace

// The code, the name and the module number are display controls: they are filled by the element
// lookup and not typed.
ucSezioneTR12::ucSezioneTR12(const ParametriTR& parametri) : ucSezioneTR(parametri) {
    RegistraMetodo("ControllaCancellaSezione",
                   [this](Argomenti& a) { return Variante(ControllaCancellaSezione(Argomento(a, 0).Elementi())); });
    DimensioniCorpo(11000, 4300);
    Registra(NuovoCheckTR(FraCorpo, 0, "QTRDEFINI", QStringLiteral("Definitivo"), QStringLiteral("S"),
                          QStringLiteral("N"), 120, 840, 1500));
    QGroupBox* f1 = RiquadroTR(FraCorpo, QStringLiteral("Soggetto per il quale si procede al monitoraggio dei valori in ingresso"),
                               120, 1200, 10700, 1200);
    auto* elemento = Registra(NuovoControlloTR<KelInput>(f1, 0, "QTRELEM", 300, 650, 1100, 315));
    elemento->setKelAzioni(QStringLiteral("F5;Lista Soggetti;F5;True|"));
    DidascaliaTR(f1, QStringLiteral("N. Elemento"), elemento);
    auto* codice = Registra(NuovoControlloTR<KelDisplay>(f1, 1, "QTRCODIDENT", 1700, 650, 3000, 315));
    DidascaliaTR(f1, QStringLiteral("Codice identificativo"), codice);
    auto* nome = Registra(NuovoControlloTR<KelDisplay>(f1, 2, "QTRDENOMIN", 5000, 650, 5400, 315));
    DidascaliaTR(f1, QStringLiteral("Denominazione"), nome);

    QGroupBox* f2 = RiquadroTR(FraCorpo, QStringLiteral("TR12 - TR20"), 120, 2500, 10700, 1700);
    RigoTR(f2, QString::fromUtf8("Monitoraggio - Descrizione attività/passività "), 900, 250);
    auto input = [&](int indice, const char* macro, const char* caption, const char* colonna, int left, int width) {
        auto* c = Registra(NuovoControlloTR<KelInput>(f2, indice, macro, left, 1000, width, 315));
        DidascaliaTR(f2, QString::fromUtf8(caption), c);
        ColonnaTR(f2, QString::fromUtf8(colonna), c);
        return c;
    };
    // The description as wide as a bank account's name, the columns after it moved along.
    input(1, "QTRDESCRIZIONE", "Descrizione attività/passività", "1", 450, 4600);
    input(2, "QTRPLUSUNI1", "Valore attività", "2", 5300, 1800);
    input(3, "QTRPLUSUNI2", "Valore passività", "3", 7350, 1800);
    auto* modulo = Registra(NuovoControlloTR<KelDisplay>(f2, 3, "QTRMODULO", 9400, 1000, 900, 315));
    DidascaliaTR(f2, QStringLiteral("N. Modulo"), modulo);
    ColonnaTR(f2, QStringLiteral("4"), modulo);
}

// Walks the declarant's TR11 elements in key order and counts them until the number matches; the
// count becomes the module number. With elements 1, 3 and 5, a QTRELEM of 5 gives module 3.
bool ucSezioneTR12::fnCercaElementoTR11() {
    if (!m_oRecord || !m_oPds || !Dichiarazione()) return false;
    auto r = m_oPds->Record(0);
    // The second handle serves the walk, so the search reads through a handle other than the set's
    // first one.
    const int h = m_oPds->Handle(1);
    if (h < 0) return false;
    r->fdArchivio(h);
    ChiaveSezioneTR(*r, Dichiarazione(), p_.sezioneTR11);
    // The number is read after `r` has been cleared for the key, so `r` must be a different record
    // from m_oRecord.
    const long long elemento = m_oRecord->Field("QTRELEM").Intero();
    int conta = 0;
    int stato = r->Requery();
    while (stato == 0 && InSezioneTR(*r, Dichiarazione(), p_.sezioneTR11)) {
        ++conta;
        if (r->Field("QUNUQUA").Intero() == elemento) {
            m_oRecord->Field("QTRCODIDENT").SetValue(r->Field("QTRCODIDENT").Testo());
            m_oRecord->Field("QTRDENOMIN").SetValue(r->Field("QTRDENOMIN").Testo());
            m_oRecord->Field("QTRMODULO").SetValue(conta);
            return true;
        }
        stato = r->MoveNext();
    }
    return false;
}

// Computes every state afresh from the record, so it can be called at any time. Without an element
// number the description and both values are closed.
void ucSezioneTR12::sbAbilitaCampiTR12() {
    if (!m_oRecord) return;
    Record& r = *m_oRecord;
    DescrittoreQuadro* tr11 = Dichiarazione() ? Dichiarazione()->Quadro(p_.chiaviSezioni[2]) : nullptr;
    const bool elemento = !r.Field("QTRELEM").IsEmpty();
    // With no compiled TR11 section there is no element to refer to, so the number itself is
    // closed.
    if (auto* c = Controllo("QTRELEM")) c->setEnabled(tr11 && tr11->Stato().Compilato());
    if (auto* c = Controllo("QTRDESCRIZIONE")) c->setEnabled(elemento);
    // Each value closes the other. With 500 in QTRPLUSUNI1 only that input stays open, and
    // emptying it opens both again.
    if (auto* c = Controllo("QTRPLUSUNI1")) c->setEnabled(elemento && r.Field("QTRPLUSUNI2").IsEmpty());
    if (auto* c = Controllo("QTRPLUSUNI2")) c->setEnabled(elemento && r.Field("QTRPLUSUNI1").IsEmpty());
}

// A stored row is shown as it was saved, without a new lookup. A new row whose element is found
// keeps its values and gets the current code, name and module number.
void ucSezioneTR12::DopoCarica() {
    if (statoRecord_ == 1) {
        sbDefinitivoScaricato();
    } else if (!fnCercaElementoTR11()) {
        // A row that was not read keeps only its element number and its definitive flag.
        for (const char* tipo : {"KelInput", "KelCombo", "KelCheck", "KelCF"})
            for (KelControlloBase* c : Corpo()->findChildren<KelControlloBase*>()) {
                // Display controls are not among the types listed, so this loop leaves them alone.
                if (NomeTipo(c) != tipo || c->KelMacro() == "QTRELEM" || c->KelMacro() == "QTRDEFINI") continue;
                c->setKelValue(QString());
            }
    }
    // Comes after the lookup and the emptying, which write to the row and must not make it look
    // edited by the user.
    m_oRecord->setChanged(false);
    sbAbilitaCampiTR12();
    if (m_oDisattivazione) m_oDisattivazione->SetVario();
}

bool ucSezioneTR12::DopoModifica(KelControlloBase& c) {
    // Refuses an unknown number before the inputs are set again and before the parent is told.
    if (c.KelMacro() == "QTRELEM" && !fnCercaElementoTR11()) return true;
    sbAbilitaCampiTR12();
    AvvisaPadre();
    return false;
}

void ucSezioneTR12::AzioneControllo(KelControlloBase& c, const QString& azione) {
    if (c.KelMacro() != "QTRELEM" || azione != QLatin1String("F5") || !m_oRecord) return;
    // The list's key starts as a copy of the row's own buffer, which keeps the declarant's part in
    // front. Only the section letter and the number are then replaced, so the list opens on the
    // TR11 elements at the one already entered.
    std::string testo = m_oRecord->buffer();
    testo[PosizioneSezione] = p_.sezioneTR11;
    const std::string elemento = m_oRecord->Field("QTRELEM").RawValue();
    // The raw bytes replace as many bytes as they take up, so nothing behind them moves.
    testo.replace(PosizioneElemento, elemento.size(), elemento);
    ListaVista lista;
    if (lista.Mostra(p_.vistaElementi, testo, "", -1) != 0) return;
    auto scelto = m_oPds->Record(0);
    // The picked line is laid over a record of the same layout to read its number; the row shown
    // receives that number only, and the lookup fills in the rest.
    scelto->setBuffer(testo);
    m_oRecord->Field("QTRELEM").SetValue(scelto->Field("QUNUQUA").Intero());
    fnCercaElementoTR11();
    // The inputs that the element number opens follow the pick.
    sbAbilitaCampiTR12();
}

// Lets the host ask for the inputs to be opened or closed again, through Execute. Other verbs are
// left to the base.
bool ucSezioneTR12::Verbo(const std::string& verbo, bool& gestito) {
    gestito = verbo == "SBATTIVADISATTIVACAMPI";
    if (gestito) sbAbilitaCampiTR12();
    return true;
}

bool ucSezioneTR12::ControllaCancellaSezione(const std::vector<Variante>& Param) {
    if (!Dichiarazione() || Param.size() < 3) return false;
    const bool marcata = fnSezioneMarcata(Param[1].Testo(), p_.chiaviSezioni[2]);
    // The mirror of the TR11 panel's test: here the search is made when TR11 is marked and the
    // flag is not set, the case in which rows would stay behind without their element.
    if (!marcata || Param[2].Booleano()) return false;
    return fnRifiutaCancellazioneTR11(Dichiarazione(), p_, Param[0].Booleano());
}

}  // namespace PANNELLI_NS
