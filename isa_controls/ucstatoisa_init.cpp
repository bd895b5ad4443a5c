// Init of the status box: the quadro's palette and row label, the field names of the model, the
// declarant's sheets, and the sheet of the quadro found, carried from the previous year or created
// from the activity code.
#include <QLabel>

#include "base/env.h"
#include "base/release.h"
#include "com/registro.h"
#include "isa/engine/modisa.h"
#include "isa/window/modstudi.h"
#include "isa_controls/quadri.h"
#include "isa_controls/tabelle.h"
#include "isa_controls/ucstatoisa.h"
#include "panels/common/supporto/colori.h"
#include "ret/childapp.h"
#include "ret/dichiarazione.h"
#include "services/campi_unica.h"
#include "settings/utilita.h"
#include <QDialog>

#include "ui/help.h"
#include "ui/kelinput.h"

namespace kelelecont23ctl {

namespace {

// Brings the status box to the state of one quadro and can be run again for another. Init stores
// its arguments first because the helpers read them: RecordGenerale and RecordAnagrafico go
// through the return, and fnDichiarazioneChiusa also needs the procedure. In the main module it
// then looks for a sheet and, if there is none, for an activity to create one from; outside it the
// fields are only detached and blanked. The controls are attached last, when LocalRec holds its
// final values.
constexpr const char* VariabileSimulazione = "DATICONTABILIDASIM";

// The environment switch of the ISA library is process-wide: it is emptied on every way out of
// Init, a failing step included, so that no later sheet of the process takes it as its own.
struct AzzeraSimulazione {
    ~AzzeraSimulazione() { suite::AmbienteImposta(VariabileSimulazione, ""); }
};

// Trims blanks only, not tabs or other white space: "  AB " gives "AB", and a text of blanks gives
// an empty string.
std::string Rifila(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string Maiuscolo(std::string s) {
    // The cast matters for accented letters: a negative char passed to toupper is undefined
    // behaviour.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// A record already set on the box takes precedence over the return's. What the return supplies is
// not stored, so it is asked for again at each call.
std::shared_ptr<Record> ucStatoISA::RecordAnagrafico() const {
    if (m_RecAnagrafico || !m_Dichiarazione) return m_RecAnagrafico;
    try {
        return m_Dichiarazione->RecordUnica();
    } catch (...) {
        // a return without the shared register simply has no registry activity code
        return nullptr;
    }
}

std::shared_ptr<Record> ucStatoISA::RecordGenerale() const {
    if (m_RecGenerale || !m_Dichiarazione) return m_RecGenerale;
    return m_Dichiarazione->RecordFDGeneraleAssoluto();
}

// The box that marks a closed return depends on the procedure: 4, 5, or 6 and 7 together. For
// another procedure, or when the record or the field is absent, the return counts as open.
bool ucStatoISA::fnDichiarazioneChiusa() const {
    const char* campo = m_Procedura == 4 ? "D4DICHCOMPL" : m_Procedura == 5 ? "D5DICHCOMPL"
                        : (m_Procedura == 6 || m_Procedura == 7) ? "D6DICHCOMPL" : nullptr;
    if (!campo) return false;
    auto g = RecordGenerale();
    if (!g || !ModStudi::fnEsisteCampo(g.get(), campo)) return false;
    return g->Field(campo).Testo() == "X";
}

void ucStatoISA::Init(const std::string& CodiceFiscale, std::int16_t QuadroImpresa, std::int16_t /*AnnoContabile*/,
                      std::shared_ptr<IAppContainer> Contenitore, Dichiarazione* Dichiarazione) {
    AzzeraSimulazione azzera;
    // Resets the loading flag on every way out, exceptions included. Init also clears it earlier
    // by hand, because the last steps must run with loading over.
    struct Caricamento {
        bool& b;
        ~Caricamento() { b = false; }
    } caricamento{m_bCaricamento};
    // 1.-3. loading; LocalRec cleared; the arguments kept
    m_bCaricamento = true;
    // On a repeated Init the record may still hold the previous quadro's codes, hence the Clear.
    CreaLocalRec();
    LocalRec->Clear();
    m_lblDesAtt->clear();
    m_Contenitore = std::move(Contenitore);
    m_CodiceFiscale = CodiceFiscale;
    m_QuadroImpresa = QuadroImpresa;
    m_Dichiarazione = Dichiarazione;
    // 4. help of the main module
    std::unique_ptr<ChildApp> contesto;
    // The context exists only in the main module. It gives the help path here and later helps find
    // the library name for the previous year's sheet.
    if (m_IsModuloPrincipale) {
        contesto = std::make_unique<ChildApp>();
        m_Help = std::make_unique<suite::ui::HelpHtml>();
        m_Help->Finestra(this);
        m_Help->FileHelp(contesto->PathProgramma() + "/" + FileHelpIsa);
    }
    // 5.-7. procedure, palette, closed return, row label
    const DatiQuadroImpresa* q = fnDatiQuadroImpresa(QuadroImpresa);
    // An unknown quadro gives -1, which matches no procedure: no closed-return box and no
    // declarants' archive.
    m_Procedura = static_cast<std::int16_t>(q ? q->procedura : -1);
    // The model's colours are set before the palette is tested and read, since gColoreSezione and
    // gIndiceColore are shared by the process.
    if (q) kelelecont23ctl::sbImpostaColoriModello(q->famiglia);
    if (kelelecont23ctl::fnPaletteValida()) {
        m_Backcolor = kelelecont23ctl::gColoreSezione[kelelecont23ctl::gIndiceColore];
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kelelecont23ctl::ColoreQt(m_Backcolor));
        setPalette(pal);
    }
    // Must follow the assignment of m_Procedura and m_Dichiarazione, which decide the box and the
    // record that are read.
    m_bDichiarazioneChiusa = fnDichiarazioneChiusa();
    if (q) {
        m_lblRigo->setText(QString::fromLatin1(q->rigo));
        m_lblRigo->adjustSize();
    }
    // 8. the sheet of the main module
    if (m_IsModuloPrincipale) {
        // These names come before the calls to fnLeggiCampoQuadroImpresa below, which read the
        // quadro through them.
        if (q) {
            m_CampoDataCessazione = q->dataCessazione;
            m_CampoCasellaISA = q->casellaIsa;
            m_CampoImpresaSociale = q->impresaSociale;
            m_CampoCodiceAttivita = q->codiceAttivita;
            m_CampoCodiceIsa = q->codiceIsa;
            m_CampoEsclusione = q->esclusione;
            m_CampoCalcoloManuale = q->calcoloManuale;
            m_CampoAutorizzazioneUE = q->autorizzazioneUE;
            m_CampoProvenienza = q->provenienza;
        }
        UltimiCodiciConfermati().attivita.clear();
        m_IsaDichiarante = std::make_shared<cIsaDichiarante>();
        m_IsaDichiarante->Procedura(m_Procedura);
        // The library reads the declarant's master record from the declarants' archive of this
        // procedure (the engine's input, the sheet's names), as the sheet window does for the
        // return it opens on: without it every calculation would first say that the declarant
        // was not found.
        if (m_Procedura > 0) ModStudi::sbImpostaArchivioDichiaranti(std::to_string(m_Procedura));
        m_IsaDichiarante->anno(static_cast<std::int16_t>(AnnoDatiIsa()));
        const bool bSimulazione = ModStudi::fnInSimulazione();
        // In the tax simulation the sheets live in the copy's folder.
        if (bSimulazione) m_IsaDichiarante->ReadFrom = cSchedaISA::rfcopia;
        const bool bProvenienzaR = fnLeggiCampoQuadroImpresa(m_CampoProvenienza).Testo() == "R";
        const bool bIsaVuoto = fnLeggiCampoQuadroImpresa(m_CampoCodiceIsa).Testo().empty();
        // The search is skipped only when both conditions hold: a simulation, and a quadro without
        // an ISA code. Outside a simulation an empty ISA code does not prevent it.
        if (!(bSimulazione && bIsaVuoto)) {
            // Set before the tax code and the search, so that the library already finds the switch
            // when it looks for the sheet.
            if (bProvenienzaR) suite::AmbienteImposta(VariabileSimulazione, "1");
            m_IsaDichiarante->CodiceFiscale(Rifila(CodiceFiscale));
            schedaisa(m_IsaDichiarante->GetSchedaPerQuadro(m_QuadroImpresa));
        }
        if (mSchedaIsa) {
            // An existing sheet decides the codes; the activity stored in the quadro is not
            // consulted.
            LocalRec->Field("STUCODATT").SetValue(mSchedaIsa->codiceAttivita());
            LocalRec->Field("STUCODISA").SetValue(mSchedaIsa->CodiceIsa());
            LocalRec->Field("CAUSEESCLUSIONE").SetValue(static_cast<long long>(mSchedaIsa->CauseEsclusione()));
            LocalRec->Field("STUANNOAPPROVAZ").SetValue(static_cast<long long>(mSchedaIsa->AnnoApprovazione()));
        } else {
            const std::string attivita = fnLeggiCampoQuadroImpresa(m_CampoCodiceAttivita).Testo();
            std::string isa;
            // A cause that excludes the sheet is treated as "NC" without any lookup, so the next
            // test keeps the activity and creates nothing. With an empty activity isa stays empty
            // and the search for another source begins.
            if (!attivita.empty())
                isa = fnCausaEscludeScheda(fnLeggiCampoQuadroImpresa(m_CampoEsclusione).Intero())
                          ? "NC"
                          : fnSceltaCodiceISA(attivita, m_QuadroImpresa, AnnoDatiIsa(), nullptr, false);
            if ((!attivita.empty() && isa == "NO") || isa == "NC") {
                LocalRec->Field("STUCODATT").SetValue(attivita);
            } else {
                // The previous year's sheet, through the library registered for that year.
                if (LocalRec->Field("STUCODATT").IsEmpty()) {
                    // An empty library name, or a library that cannot be created, simply leaves no
                    // previous sheet, and the quadro's own activity is tried next.
                    const std::string nome = ModIsa::fnNomeLibreriaISA(contesto.get(), static_cast<std::int16_t>(AnnoDatiIsa()));
                    std::shared_ptr<Oggetto> precedente =
                        nome.empty() ? nullptr : suite::ProvaCreaOggetto(nome + ".cIsaDichiarante");
                    if (precedente) {
                        // The older library is driven by member name. As with the current
                        // declarant, source, procedure and tax code are set before the sheet is
                        // requested. The source is 3 when the quadro's origin is "R" and 1
                        // otherwise.
                        Oggetto::Argomenti a{Variante(static_cast<long>(bProvenienzaR ? 3 : 1))};
                        precedente->Chiama("Readfrom", Oggetto::TipoChiamata::Scrivi, a);
                        a = {Variante(static_cast<long>(m_Procedura))};
                        precedente->Chiama("procedura", Oggetto::TipoChiamata::Scrivi, a);
                        a = {Variante(Rifila(CodiceFiscale))};
                        precedente->Chiama("CodiceFiscale", Oggetto::TipoChiamata::Scrivi, a);
                        a = {Variante(static_cast<long>(m_QuadroImpresa))};
                        const std::shared_ptr<Oggetto> vecchia =
                            precedente->Chiama("GetSchedaPerQuadro", Oggetto::TipoChiamata::Metodo, a).Riferimento();
                        if (vecchia) {
                            Oggetto::Argomenti n;
                            const std::string att =
                                vecchia->Chiama("codiceAttivita", Oggetto::TipoChiamata::Leggi, n).Testo();
                            // Only the activity is carried over. Its ISA code is chosen again for
                            // the current data year, because the old sheet's code may no longer
                            // apply.
                            LocalRec->Field("STUCODATT").SetValue(att);
                            const std::string codice =
                                fnSceltaCodiceISA(LocalRec->Field("STUCODATT").Testo(), m_QuadroImpresa, AnnoDatiIsa(),
                                                  nullptr, false);
                            // The old sheet is closed once its activity has been read, before the
                            // new one is added.
                            vecchia->Chiama("Termina", Oggetto::TipoChiamata::Metodo, n);
                            LocalRec->Field("STUCODISA").SetValue(codice);
                            if (!codice.empty()) {
                                m_IsaDichiarante->AddNew(codiceAttivita(), m_QuadroImpresa, codice);
                                schedaisa(m_IsaDichiarante->GetSchedaPerQuadro(m_QuadroImpresa));
                            }
                        }
                    }
                }
                if (LocalRec->Field("STUCODATT").IsEmpty()) {
                    // Reached when the previous year gave no activity. The quadro's value comes
                    // first and the registry's AUCODAT07 is used only if that is empty too.
                    LocalRec->Field("STUCODATT").SetValue(attivita);
                    if (LocalRec->Field("STUCODATT").IsEmpty()) {
                        auto reg = RecordAnagrafico();
                        if (reg && ModStudi::fnEsisteCampo(reg.get(), "AUCODAT07") && !reg->Field("AUCODAT07").Testo().empty())
                            LocalRec->Field("STUCODATT").SetValue(reg->Field("AUCODAT07").Testo());
                    }
                    const std::string codice =
                        fnSceltaCodiceISA(codiceAttivita(), m_QuadroImpresa, AnnoDatiIsa(), nullptr, false);
                    // With "NC" or "NO" the activity found stays in the record, but the ISA code
                    // remains blank and no sheet is created.
                    if (codice != "NC" && codice != "NO") {
                        LocalRec->Field("STUCODISA").SetValue(codice);
                        m_IsaDichiarante->AddNew(codiceAttivita(), m_QuadroImpresa, codice);
                        schedaisa(m_IsaDichiarante->GetSchedaPerQuadro(m_QuadroImpresa));
                    }
                }
            }
        }
        // 8.8.-8.10. The simulation variable cleared, the exclusion cause read into the record and the sheet.
        suite::AmbienteImposta(VariabileSimulazione, "");
        // The quadro has the last word on the cause. If the sheet holds 0 and the quadro 2, the 0
        // copied earlier is replaced by 2 in the record and then in the sheet.
        const std::int16_t causa = static_cast<std::int16_t>(fnLeggiCampoQuadroImpresa(m_CampoEsclusione).Intero());
        LocalRec->Field("CAUSEESCLUSIONE").SetValue(static_cast<long long>(causa));
        if (mSchedaIsa) mSchedaIsa->CauseEsclusione(causa);
        // Without a sheet the box is disabled, and ControlliF10 then returns true at once.
        m_Enabled = mSchedaIsa != nullptr;
    }
    m_bCaricamento = false;
    if (m_IsModuloPrincipale) {
        if (mSchedaIsa) {
            auto reg = RecordAnagrafico();
            if (auto* recs = mSchedaIsa->RecordS(); reg && recs && recs->Trova("G")) {
                // Names are cut from the raw record by position. The helper allows for a short
                // buffer: at offset 20 with length 25, a buffer of 30 characters gives the last
                // 10, and one of 20 gives an empty string.
                const std::string b = reg->buffer();
                auto pezzo = [&](std::size_t offset, std::size_t lunghezza) {
                    return b.size() > offset ? Maiuscolo(b.substr(offset, lunghezza)) : std::string();
                };
                Record& g = recs->Item("G");
                // Procedure 4 keeps surname and first name apart. The others have a single
                // business name, taken from the position of the surname.
                if (m_Procedura == 4) {
                    g.Field("STDCOGNOME").SetValue(pezzo(unica::AUCOGNO, unica::LarCognome));
                    g.Field("STDNOME").SetValue(pezzo(unica::AUNOME, unica::LarNome));
                } else {
                    g.Field("STDRAGSOC").SetValue(pezzo(unica::AUCOGNO, unica::LarCognome));
                }
            }
            // The quadro's records are handed over before AdeguaScheda, so that the sheet has them
            // when it adjusts itself. SchedaChanged follows last, and listeners see the adjusted
            // sheet.
            mSchedaIsa->RecordsQuadroImpresa(RecordsQuadroImpresa());
            bool bDichiarativo = true;
            mSchedaIsa->AdeguaScheda(bDichiarativo, true);
            sbImpostaProvenienza();
            emit SchedaChanged();
        }
        contesto.reset();
        m_Input0->Attach(LocalRec);
        m_Input1->Attach(LocalRec);
        m_Display0->Attach(LocalRec);
    } else {
        // Detached first, so that the blanks set below go to the controls and not into a record
        // they were attached to.
        m_Input0->Detach();
        m_Input1->Detach();
        m_Display0->Detach();
        m_Input0->setKelValue(QString());
        m_Input1->setKelValue(QString());
        m_Display0->setKelValue(QString());
    }
    // 11.-12. The activity's description, then the control shows what it holds.
    MostraDescrizioneAttivita(fnDescrizioneAttivita(codiceAttivita()));
    // Set only after the steps above have succeeded. If a first Init throws, the box stays
    // uninitialised and ControlliF10 lets the save pass without checks.
    m_bInizializzato = true;
    Refresh();
}

}  // namespace kelelecont23ctl
