#include <QFrame>
#include <QVBoxLayout>

#include "base/errore.h"
#include "panels/common/redditi.h"
#include "ret/dichiarazione.h"
#include "sezioniop.h"

namespace PANNELLI_NS {

using namespace suite::ui;

namespace {

// The design-time section keys of the four tabs; only the last character (the section digit)
// is kept at run time, after the key stem of the OP quadro.
const char* const kSezioni[4] = {"760_OP1", "760_OP2", "760_OP3", "760_OP4"};

// One part of a quadro's first key definition: kind 0 puts its value into the field, kind 1 the
// declarant's identifier of that code (0 the tax code, 1 the company code).
struct SegmentoChiave {
    std::string campo;
    int tipo = 0;
    std::string valore;
    int codice = 0;
};

std::string Rifilato(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The quadro's first key definition, as the return reads a declarant's records of the quadro:
// the record kind "A" at 0, the tax code at 1, then the quadro's fixed bytes; the parts of the
// index after those (the module number) are not part of it.
std::vector<SegmentoChiave> DefinizioneChiave(DescrittoreQuadro& q, const Pds& pds) {
    std::vector<SegmentoChiave> segmenti;
    const Descrittore& d = pds.Descrizione();
    const LayoutDescrittore* l = d.Layout(q.LayoutPrimoRecord());
    const IndiceDescrittore* ind = q.DefinizioneChiave().empty() ? nullptr : d.IndicePerNome(q.DefinizioneChiave(), l ? l->archivio : 0);
    if (!ind) ind = d.Indice(l ? l->archivio : 0, 0);
    if (!ind) return segmenti;
    for (const auto& s : ind->segmenti) {
        if (s.inizio == 0 && s.lunghezza == 1) {
            segmenti.push_back({s.nome, 0, "A", 0});
            continue;
        }
        if (s.inizio == 1 && s.lunghezza == 16) {
            segmenti.push_back({s.nome, 1, "", 0});
            continue;
        }
        bool fisso = false;
        for (const auto& f : q.Definizione().filtro)
            if (f.offset == s.inizio) {
                segmenti.push_back({s.nome, 0, f.testo, 0});
                fisso = true;
            }
        if (!fisso) break;
    }
    return segmenti;
}

}  // namespace

ucRd6op::ucRd6op() {
    for (int i = 0; i < 4; ++i) {
        QWidget* f = AggiungiScheda();
        auto* lay = new QVBoxLayout(f);
        lay->setContentsMargins(8, 0, 8, 0);
        mul_[i] = new ucRedQuadriMul(f);
        mul_[i]->chiavequadro(kSezioni[i]);
        mul_[i]->dicfilename("760");
        lay->addWidget(mul_[i]);
    }
    RegistraMetodo("DopoCancellazione", [](Argomenti&) { return Variante(); });
}

bool ucRd6op::Carica() {
    if (fnSoggettoTipoE(Dichiarazione()))
        for (int i = 0; i < 3; ++i) ImpostaTag(fratab(i), QStringLiteral("NOLOAD"));
    AttachDetach(true);
    return true;
}

void ucRd6op::Completa() { sbVerificaNumeroBeniRS(); }

void ucRd6op::Concludi() {
    for (QWidget* f : fratab())
        if (auto* q = qobject_cast<QFrame*>(f)) q->setFrameShape(QFrame::NoFrame);
}

void ucRd6op::Rilascia() { AttachDetach(false); }

void ucRd6op::AttachDetach(bool attacca) {
    const bool tipoC = fnSoggettoTipoC(Dichiarazione());
    for (int i = 0; i < 4; ++i) {
        ucRedQuadriMul* m = mul_[i];
        const bool usabile = tipoC || i == 3;
        if (!attacca) {
            if (usabile) {
                try {
                    m->Detach();
                } catch (...) {
                    // releasing goes on with the other sections
                }
            }
            continue;
        }
        if (!usabile) {
            m->chiavequadro("");
            continue;
        }
        // The context steps are each on their own; the attach is the load itself: its failure is
        // the panel's load failure, not a tab left silently empty.
        try {
            const std::string& k = m->chiavequadro();
            m->chiavequadro(m_oQuadro->Gruppo() + (k.empty() ? std::string() : k.substr(k.size() - 1)));
            PassaContesto(*m);
            EtichettaSezione(fratab(i), *Dichiarazione()->Quadro(m->chiavequadro()));
        } catch (...) {
            // a section that cannot be set up fully keeps its tab caption as it was; it is attached all the same
        }
        m->Attach();
    }
}

void ucRd6op::sbVerificaNumeroBeniRS() {
    const bool tipoE = fnSoggettoTipoE(Dichiarazione());
    const std::string chiave = tipoE ? "760B_RS21" : "760_RS19";
    const char* prefisso = tipoE ? "D6BRS15NUMBENI" : "D6RS15NUMBENI";
    bNumeroBeniRSVuoto = true;
    FileIsam file;
    try {
        DescrittoreQuadro* q = Dichiarazione()->Quadro(chiave);
        RegistroQuadro* reg = q->Reg(0);
        if (!reg) return;
        if (!file.Open(reg->NomeArchivio(), 1, 1) || file.Errore() != 0) return;
        Pds loader;
        if (!loader.Load(q->NomeDescrittore())) {
            file.Close();
            return;
        }
        const std::vector<SegmentoChiave> segmenti = DefinizioneChiave(*q, loader);
        auto r = loader.Record(q->LayoutPrimoRecord());
        r->fdArchivio(file.Handle());
        if (!q->DefinizioneChiave().empty()) r->SetKey(q->DefinizioneChiave());
        r->Clear();
        const std::string cf = Dichiarazione()->Dichiarante().CodiceFiscale();
        const long ditta = Dichiarazione()->Dichiarante().CodiceAzienda();
        for (const auto& s : segmenti) {
            if (s.tipo == 0) r->Field(s.campo).SetRawValue(s.valore);
            else if (s.codice == 0) r->Field(s.campo).SetValue(cf);
            else r->Field(s.campo).SetValue(ditta);
        }
        r->Requery();
        while (fnFineRecord(*r) == 0) {
            bool suo = true;
            for (const auto& s : segmenti) {
                const std::string v = Rifilato(r->Field(s.campo).RawValue());
                if (s.tipo == 0 ? v != Rifilato(s.valore)
                                : (s.codice == 0 ? v != Rifilato(cf) : r->Field(s.campo).Intero() != ditta))
                    suo = false;
            }
            if (!suo) break;
            bool conBeni = false;
            for (int i = 1; i <= 3; ++i)
                if (!r->Field(prefisso + std::to_string(i)).IsEmpty()) conBeni = true;
            if (conBeni) {
                bNumeroBeniRSVuoto = false;
                break;
            }
            r->MoveNext();
        }
    } catch (...) {
        // an RS archive that cannot be read leaves the reminder on
    }
    if (file.Handle() >= 0) file.Close();
}

}  // namespace PANNELLI_NS
