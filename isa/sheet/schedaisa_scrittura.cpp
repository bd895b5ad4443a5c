// The sheet archive "isa": saving, deletion and element numbers.
#include <filesystem>

#include "isa/percorsi.h"
#include "isa/sheet/schedaisa.h"
#include "isa/sheet/schedaisa_interno.h"
#include "isa/testi.h"
#include "isa/window/modstudi.h"
#include "kel32/kel32.h"
#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* CRLF = "\r\n";
// How many times a new sheet takes the next number again when another workstation stored a
// sheet under the number it was given.
constexpr int TentativiNumero = 20;

// A record with the key fields of "KEY" over the first 50 characters and the text field
// "pippo" over the data area: one archive record.
std::unique_ptr<Record> RecordScrittura(const Record& chiave, int handle) {
    auto r = std::make_unique<Record>();
    ModStudi::sbCopiaStrutturaRecord(*r, chiave);
    r->Fields().Add("pippo", TipoTesto, static_cast<int>(scheda::LunghezzaChiave),
                    static_cast<int>(scheda::LunghezzaDatiPezzo), static_cast<int>(scheda::LunghezzaDatiPezzo), 0);
    r->setBuffer(std::string(scheda::LunghezzaRecordArchivio, ' '));
    ModStudi::sbCopiaChiaveRecord(chiave, *r);
    r->fdArchivio(handle);
    return r;
}

std::string Riga(const std::string& testo, int errore) { return testo + std::to_string(errore) + CRLF; }

// A result file name as the sheet stores it must stay a bare name inside the result folder.
bool NomeSemplice(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    for (unsigned char c : n)
        if (c < 32 || c == '/' || c == '\\') return false;
    return n.find("..") == std::string::npos;
}

}  // namespace

int cSchedaISA::ScriviCatena(const std::string& lettera, int handle, Record& e, std::string& errori) {
    Record& chiave = m_RecordS->Item("KEY");
    auto pezzo = RecordScrittura(chiave, handle);
    Record& g = G();
    ModStudi::sbCopiaChiaveRecord(g, e);
    scheda::ImpostaTipo(e, lettera + "1");
    std::string testo = scheda::Pulito(e.buffer());
    int k = 1;
    int falliti = 0;
    for (; !testo.empty(); ++k) {
        if (k > scheda::PezziMassimi) {
            // More than nine chunks have no record type: the part that does not fit is not stored.
            errori += std::string(testi::ScritturaRecord) + lettera + std::to_string(k) + ":" +
                      std::to_string(records::ErrValoreRifiutato) + CRLF;
            ++falliti;
            break;
        }
        pezzo->setBuffer(std::string(scheda::LunghezzaRecordArchivio, ' '));
        if (k == 1) {
            pezzo->setBuffer(testo.substr(0, scheda::LunghezzaRecordArchivio));
            testo.erase(0, std::min(testo.size(), scheda::LunghezzaRecordArchivio));
        } else {
            pezzo->Field("pippo").SetValue(testo.substr(0, scheda::LunghezzaDatiPezzo));
            testo.erase(0, std::min(testo.size(), scheda::LunghezzaDatiPezzo));
        }
        ModStudi::sbCopiaChiaveRecord(g, *pezzo);
        const std::string tipo = lettera + std::to_string(k);
        scheda::ImpostaTipo(*pezzo, tipo);
        if (pezzo->Save(1) != 0) {
            errori += std::string(testi::ScritturaRecord) + tipo + ":" + std::to_string(pezzo->Iserrno()) + CRLF;
            ++falliti;
        }
    }
    // Chunks above the ones just written belong to an earlier, longer text: left there, a read
    // would bring their values back.
    auto vecchio = scheda::RecordPezzo(handle);
    for (int j = k; j <= scheda::PezziMassimi; ++j) {
        ModStudi::sbCopiaChiaveRecord(g, *vecchio);
        const std::string tipo = lettera + std::to_string(j);
        scheda::ImpostaTipo(*vecchio, tipo);
        if (vecchio->Delete() != 0 && vecchio->Iserrno() != records::ErrNonTrovato) {
            errori += std::string(testi::ScritturaRecord) + tipo + ":" + std::to_string(vecchio->Iserrno()) + CRLF;
            ++falliti;
        }
    }
    return falliti;
}

bool cSchedaISA::Save(std::optional<std::string> sProcedura, std::optional<std::string> sCodiceFiscale,
                      std::int16_t nMese, std::int16_t nAnno, std::int16_t nNumeroElemento) {
    if (m_bDichiarazioneChiusa) return true;
    if (m_bConversioneMancata) {
        // The stored sheet could not be converted from its older layout: writing it now would
        // store empty specific data and results over the sheet in the archive.
        suite::MostraMessaggio(m_sAvvisoConversione, suite::Pulsanti::OK, suite::Icona::Esclamazione,
                               testi::TitoloAttenzioneTre);
        return false;
    }
    bool Cancel = false;
    PrimaSalvataggio(Cancel);
    GuardiaCaricamento guardia(*this);
    if (Cancel) return false;

    FileIsam f;
    ApriArchivioDati(f, true, true);
    for (const char* k : {"G", "E", "C", "N", "EC"}) m_RecordS->Item(k).fdArchivio(f.Handle());

    // 4. the key of "G".
    Record& g = G();
    g.Field("STUTIPORECORD").SetValue("G1");
    g.Field("STUPROCEDURA").SetValue(sProcedura && !sProcedura->empty() ? *sProcedura : scheda::Intero(m_Procedura));
    g.Field("STUCODFISC").SetValue(sCodiceFiscale && !sCodiceFiscale->empty() ? *sCodiceFiscale : m_CodiceFiscale);
    g.Field("STUMESE").SetValue(nMese != -1 ? nMese : m_Mese);
    g.Field("STUANNO").SetValue(nAnno != -1 ? nAnno : m_Anno);

    // 5. the element number of a sheet that has none.
    bool numeroProprio = m_bNumeroAssegnato;
    const long nuele = g.Field("STUNUELE").Intero();
    if (nuele == -1 || g.Field("STUNUELE").IsEmpty()) {
        if (nNumeroElemento == -1 && m_ImVar == StatoInserimento) {
            m_NumeroElemento = fnProssimoNumeroElemento(scheda::Intero(Procedura()), CodiceFiscale(), Mese(), anno());
            g.Field("STUNUELE").SetValue(m_NumeroElemento);
            numeroProprio = true;
        } else {
            g.Field("STUNUELE").SetValue(nNumeroElemento);
            numeroProprio = false;
        }
    }

    // 6. the state of the layout.
    g.Field("STUMODDICH").SetValue(m_QuadroImpresa);
    g.Field("VERSIONELST").SetValue(m_LST ? m_LST->Versione() : 0);
    {
        // The filler that rounds "E" up to whole archive records is no field of the layout.
        Record& e = m_RecordS->Item("E");
        int campiE = e.Fields().Count();
        if (ModStudi::fnEsisteCampo(&e, "AUTOFILLER")) --campiE;
        g.Field("STDONLYEC").SetValue(m_RecordS->Item("KEY").Fields().Count() == campiE ? "1" : "0");
    }
    if (g.Field("STUINICESSATTIV").IsEmpty()) g.Field("STUINICESSATTIV").SetValue("0");

    // 7. "G": a sheet that is not in the archive yet is added, never written over another
    // sheet; when another workstation took its number meanwhile it takes the next one.
    std::string errori;
    bool esito = true;
    const bool nuova = m_ImVar == StatoInserimento && !m_bGeneraleLetto;
    int statoG = g.Save(nuova ? 0 : 1);
    for (int t = 0; nuova && numeroProprio && statoG != 0 && g.Iserrno() == isam::ChiaveDuplicata && t < TentativiNumero; ++t) {
        m_NumeroElemento = fnProssimoNumeroElemento(scheda::Intero(Procedura()), CodiceFiscale(), Mese(), anno());
        g.Field("STUNUELE").SetValue(m_NumeroElemento);
        statoG = g.Save(0);
    }
    if (statoG != 0) {
        errori += std::string(testi::ScritturaRecord) + g.Field("STUTIPORECORD").Testo() + ":" +
                  std::to_string(g.Iserrno()) + CRLF;
        esito = false;
    }

    // 8-9. the chunks of "E" and "C".
    if (ScriviCatena("E", f.Handle(), m_RecordS->Item("E"), errori) > 0) esito = false;
    if (ScriviCatena("C", f.Handle(), m_RecordS->Item("C"), errori) > 0) esito = false;

    // 10-11. notes and accounting elements.
    for (const auto& [k, tipo] : {std::pair<const char*, const char*>{"N", "N1"}, {"EC", "EC"}}) {
        Record& r = m_RecordS->Item(k);
        ModStudi::sbCopiaChiaveRecord(g, r);
        r.Field("STUTIPORECORD").SetValue(tipo);
        if (r.Save(1) != 0) {
            errori += std::string(testi::ScritturaRecord) + tipo + ":" + std::to_string(r.Iserrno()) + CRLF;
            esito = false;
        }
    }

    if (esito) {
        SomeThingChanged(false);
        m_ImVar = StatoVariazione;
        m_bGeneraleLetto = true;
    } else {
        suite::MostraMessaggio(errori, suite::Pulsanti::OK, suite::Icona::Nessuna, ModStudi::g_sTitoloISA);
    }
    f.Close();
    DopoSalvataggio();
    return esito;
}

bool cSchedaISA::Delete() {
    if (m_ImVar == StatoInserimento) {
        m_bCancellata = true;
        return true;
    }
    bool Cancel = false;
    PrimaCancellazione(Cancel);
    const std::string nomeEsito = NomeFileEsitoXML();
    if (Cancel) return false;
    GuardiaCaricamento guardia(*this);

    FileIsam f;
    const bool aperto = ApriArchivioDati(f, true) == 0 && f.Handle() >= 0;
    std::vector<std::string> annulla;
    std::string errori;
    int contati = 0;
    Record& g = G();
    const bool soloEC = g.Field("STDONLYEC").Testo() == "1";
    if (!aperto) {
        // An archive that does not open has deleted nothing: that is no success.
        errori = std::string(testi::ArchivioNonApribile) + std::to_string(f.Errore()) + ").";
    } else {
        // 4, 5, 7. the general record, the accounting elements and the notes: a record goes to the
        // undo list only once it has really been removed.
        auto togli = [&](Record& r, const char* tipo, const char* testo) {
            r.fdArchivio(f.Handle());
            ModStudi::sbCopiaChiaveRecord(g, r);
            scheda::ImpostaTipo(r, tipo);
            r.Reposition(true);
            const std::string tenuto = r.buffer().substr(0, scheda::LunghezzaRecordArchivio);
            if (r.Delete() != 0) {
                errori += Riga(testo, r.Iserrno());
            } else {
                annulla.push_back(tenuto);
                ++contati;
            }
        };
        togli(g, "G1", testi::CancellazioneG);
        togli(m_RecordS->Item("EC"), "EC", testi::CancellazioneEC);

        // 6. the chunks, up to the first missing one.
        if (!soloEC) {
            auto pezzo = scheda::RecordPezzo(f.Handle());
            for (const char* lettera : {"E", "C"}) {
                int tolti = 0;
                bool guasto = false;
                for (int k = 1; k <= scheda::PezziMassimi; ++k) {
                    ModStudi::sbCopiaChiaveRecord(g, *pezzo);
                    scheda::ImpostaTipo(*pezzo, std::string(lettera) + std::to_string(k));
                    if (pezzo->Reposition(true) != 0) {
                        guasto = pezzo->Iserrno() != records::ErrNonTrovato;
                        break;
                    }
                    const std::string tenuto = pezzo->buffer().substr(0, scheda::LunghezzaRecordArchivio);
                    if (pezzo->Delete() != 0) {
                        guasto = true;
                        break;
                    }
                    annulla.push_back(tenuto);
                    ++tolti;
                }
                if (tolti > 0 && !guasto) ++contati;
                else if (guasto) errori += std::string(lettera) == "E" ? testi::CancellazioneE : testi::CancellazioneC;
            }
        }
        togli(m_RecordS->Item("N"), "N1", testi::CancellazioneN);
    }

    const bool riuscita = aperto && (contati == (soloEC ? 3 : 5) || contati == 0);
    if (riuscita) {
        if (!nomeEsito.empty() && NomeSemplice(nomeEsito)) {
            for (const char* estensione : {".calc", ".xml"}) {
                std::error_code ec;
                if (auto p = isa::PercorsoIsa(m_CartellaDati + "Calcolo\\" + nomeEsito + estensione)) fs::remove(*p, ec);
            }
        }
        m_bCancellata = true;
    } else {
        if (aperto) {
            auto ripristino = scheda::RecordPezzo(f.Handle());
            for (const auto& b : annulla) {
                ripristino->setBuffer(b);
                ripristino->Save(1);
            }
        }
        if (!errori.empty())
            suite::MostraMessaggio(errori, suite::Pulsanti::OK, suite::Icona::Critico, testi::TitoloAttenzioneTre);
    }
    for (const char* k : {"G", "E", "C", "N", "EC"}) m_RecordS->Item(k).setChanged(false);
    f.Close();
    DopoCancellazione();
    return riuscita;
}

void cSchedaISA::AssegnaNumeroElemento() {
    if (m_NumeroElemento != -1 || m_ImVar != StatoInserimento) return;
    m_NumeroElemento = fnProssimoNumeroElemento(scheda::Intero(Procedura()), CodiceFiscale(), Mese(), anno());
    m_bNumeroAssegnato = true;
    if (m_RecordS && m_RecordS->Esiste("G")) G().Field("STUNUELE").SetValue(m_NumeroElemento);
}

std::int16_t cSchedaISA::fnProssimoNumeroElemento(const std::string& procedura, const std::string& cf, int mese, int anno) {
    FileIsam f;
    int trovato = 0;
    if (ApriArchivioDati(f, false) == 0) {
        Record& chiave = m_RecordS->Item("KEY");
        auto sonda = std::make_unique<Record>();
        ModStudi::sbCopiaStrutturaRecord(*sonda, chiave);
        sonda->setBuffer(std::string(scheda::LunghezzaRecordArchivio, ' '));
        ModStudi::sbCopiaChiaveRecord(chiave, *sonda);
        sonda->fdArchivio(f.Handle());
        sonda->Field("STUTIPORECORD").SetValue("G1");
        sonda->Field("STUPROCEDURA").SetValue(procedura);
        sonda->Field("STUCODFISC").SetValue(cf);
        sonda->Field("STUANNO").SetValue(anno);
        sonda->Field("STUMESE").SetValue(mese);
        sonda->Field("STUNUELE").SetValue(scheda::NumeroSonda);
        const std::string gb = G().buffer();
        // The index keeps the general records of a tax code, year and procedure together in
        // ascending number: the record just before the probe is the highest of the group, or of
        // a group before it. (Whatever record follows the probe, even one of another record type
        // of a lower tax code, the one before the probe is the one to look at.)
        const int mossa = sonda->Requery() == 0 ? sonda->MovePrevious() : sonda->MoveLast();
        if (mossa == 0) {
            const std::string& r = sonda->buffer();
            const bool stessoGruppo = r.size() > scheda::PosNumeroElemento + 1 && gb.size() > scheda::PosProcedura &&
                                      r[scheda::PosProcedura] == gb[scheda::PosProcedura] &&
                                      r.compare(scheda::PosCodiceAnno, scheda::LunghezzaCodiceAnno, gb,
                                                scheda::PosCodiceAnno, scheda::LunghezzaCodiceAnno) == 0;
            if (stessoGruppo) trovato = ldint(r.data() + scheda::PosNumeroElemento);
        }
    }
    f.Close();
    return static_cast<std::int16_t>(trovato + 1);
}
