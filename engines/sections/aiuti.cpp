// The State-aid rows of quadro RS ("740_RS5") while the user works on them: the entry, the
// recomputation of a row (its link, the counts by aid code, the linked amount, the totals, the
// descriptions), the field rules, the box "Assenza impresa unica" with the RS402 slots, the
// municipality and region of the row, and the total and declarant records the engine writes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engines/sections/aiuti.h"
#include "engines/sections/man03_interno.h"
#include "engines/sections/scansioni.h"
#include "isam/isam.h"
#include "kel32/kel32.h"
#include "ret/contesto.h"
#include "ret/contesto_pds.h"
#include "services/kelmessaggi.h"
#include "services/servizisuite.h"

namespace man03 {

using namespace aiuti;

namespace aiuti {
namespace {

const RigaCollegamento* Riga(int i) {
    return i >= 0 && i < NumeroRigheCollegamento() ? &TabellaCollegamentiAiuti[i] : nullptr;
}

bool Collegata(const char* b) { return !ChiaveOrigine(b).empty(); }

// A code that the counts hold: 1 to 999.
bool CodiceValido(int codice) { return codice >= 1 && codice <= MassimoCodice; }

// The elements of the declarant in the archive of the handle, from the buffer's first 18 bytes
// and element 0.
template <typename F>
void PerOgniElemento(const char* b, int h, F f) {
    std::string k = BufferArchivio(h);
    std::memcpy(k.data(), b, 18);
    stint(0, k.data() + Elemento);
    Scorri(h, k, 18, [&](const char* r) {
        f(r);
        return true;
    });
}

void TestoCampo(char* b, int off, const std::string& t, int n) {
    std::memset(b + off, ' ', static_cast<size_t>(n));
    std::memcpy(b + off, t.data(), std::min<size_t>(t.size(), static_cast<size_t>(n)));
}

std::string Formato(const char* f, int v) {
    char t[600];
    std::snprintf(t, sizeof t, f, v);
    return t;
}
std::string Formato(const char* f, int v, const char* s) {
    char t[600];
    std::snprintf(t, sizeof t, f, v, s);
    return t;
}

// What a State-aid buffer holds at an offset of the data area (the same offsets).
Imp Area(int off) { return I(SA().AreaDatiAltriQuadri, off); }

}  // namespace

int CodiceDi(const char* b) { return ldint(b + CodiceAiuto); }

std::string ChiaveOrigine(const char* b) {
    std::string k;
    for (int i = 0; i < LunghezzaOrigine; ++i)
        if (b[Origine + i] != ' ' && b[Origine + i] != '\0') k += b[Origine + i];
    return k;
}

// ---- 3. link lookup -------------------------------------------------------------------------------------------

int fnCercaRigaCollegamento(const char* b) {
    const int codice = CodiceDi(b);
    const std::string origine = ChiaveOrigine(b);
    if (origine.empty()) return -1;
    const int sotto = ldint(b + SottoIndice);
    const char* area = SA().AreaDatiAltriQuadri;
    for (int i = 0; i < NumeroRigheCollegamento(); ++i) {
        const RigaCollegamento& r = TabellaCollegamentiAiuti[i];
        if (r.codice != codice || origine != r.quadro || r.sottoIndice != sotto) continue;
        if (C().bCompilazioneAutomatica) {
            // The row must have its datum; a row with only one of the two tests that one.
            if (r.casella >= 0 && b[r.casella] != 'X') continue;
            if (r.importo >= 0 && Nullo(area, r.importo)) continue;
        }
        return i;
    }
    return -1;
}

// ---- 4. aid-code counts ---------------------------------------------------------------------------------------

void sbContaCodiciAiuto(const char* b) {
    int* conta = SA().ContatoreCodiciAiuto;
    std::fill(conta, conta + MassimoCodice + 1, 0);
    const int elemento = ldint(b + Elemento);
    PerOgniElemento(b, HandleQuadro(), [&](const char* r) {
        if (ldint(r + Elemento) == elemento) return;
        if (const int c = CodiceDi(r); CodiceValido(c)) ++conta[c];
    });
    if (const int c = CodiceDi(b); CodiceValido(c)) ++conta[c];
}

// ---- 5. linked amount -------------------------------------------------------------------------------------------

namespace {

int FonteRiga(const RigaCollegamento& r) {
    if (r.secondario >= 0) return r.secondario;
    if (r.importo >= 0) return r.importo;
    return r.destinazione;
}

std::string TestoOrigineRiga(const RigaCollegamento& r) {
    if (r.tipo == 4) return std::string("RU, codice credito ") + r.descrizione;
    if (r.tipo == 2 && (r.codice == 3 || r.codice == 4)) return "RP, rigo RP80";
    return {};
}

}  // namespace

void sbImportoCollegato(char* b) {
    Sbianca(b, ImportoSpettante, LunghezzaImporto);
    Sbianca(b, TestoOrigine, LunghezzaTestoOrigine);
    if (const RigaCollegamento* r = Riga(SA().RigaCollegata)) {
        if (r->destinazione < 0) return;
        Metti(b, r->destinazione, Area(FonteRiga(*r)));
        TestoCampo(b, TestoOrigine, TestoOrigineRiga(*r), LunghezzaTestoOrigine);
        return;
    }
    const int codice = CodiceDi(b);
    if (codice == 0) return;
    bool primo = true;
    for (int i = 0; i < NumeroRigheCollegamento(); ++i) {
        const RigaCollegamento& r = TabellaCollegamentiAiuti[i];
        if (r.codice != codice || r.destinazione < 0) continue;
        if (primo) {
            Azzera(b, r.destinazione);
            TestoCampo(b, TestoOrigine, TestoOrigineRiga(r), LunghezzaTestoOrigine);
            primo = false;
        }
        Metti(b, r.destinazione, I(b, r.destinazione) + Area(FonteRiga(r)));
    }
}

// ---- 7. descriptions ------------------------------------------------------------------------------------------------

}  // namespace aiuti

void sbDescrizioneAiutoStato(char* b, int riga) {
    Sbianca(b, DescrizioneBreve, LunghezzaDescrizioneBreve);
    Sbianca(b, Descrizione, LunghezzaDescrizione);
    if (riga == -1) riga = fnCercaRigaCollegamento(b);
    const RigaCollegamento* r = aiuti::Riga(riga);
    std::string t;
    if (r) {
        if (r->tipo == 2) {
            t = aiuti::Formato("campo RP80 c. 4 è stato indicato il codice %d (Investimenti in %s innovative)", r->colonna,
                               r->descrizione);
        } else if (r->tipo == 4) {
            t = std::string("Credito ") + r->descrizione;
            if (r->colonna == ColonneRU5) t += std::string(" - RU5 col.") + r->testoBreve;
            else if (r->colonna == 0) t += " - RU5 col.3";
            else t += aiuti::Formato(" - RU5 col.%d", r->colonna);
        } else {
            t = r->descrizione;
        }
    }
    std::string breve;
    const bool daTestoBreve = r && std::strcmp(r->testoBreve, "  ") != 0 && r->colonna != ColonneRU5;
    if (daTestoBreve) breve = r->testoBreve;
    if (const auto p = t.find('#'); p != std::string::npos) t[p] = ' ';
    const auto barra = t.find('|');
    if (barra != std::string::npos) t[barra] = ' ';
    if (!daTestoBreve) {
        breve = barra == std::string::npos ? t : t.substr(barra + 1);
        if (r && std::strcmp(r->quadro, "740_CM") == 0) {
            static const char* const sezioni[] = {"", " Impresa o Impresa familiare LM sez. I = selezionata",
                                                  " Impresa o Impresa familiare LM sez. II = selezionata",
                                                  " Autonomo LM sez. I = selezionata", " Autonomo LM sez. II = selezionata"};
            if (r->sottoIndice >= 1 && r->sottoIndice <= 4) breve += sezioni[r->sottoIndice];
        }
    }
    aiuti::TestoCampo(b, DescrizioneBreve, breve, LunghezzaDescrizioneBreve);
    aiuti::TestoCampo(b, Descrizione, t, LunghezzaDescrizione);
}

namespace aiuti {

// ---- 2. recomputation -------------------------------------------------------------------------------------------------

void sbRicalcolaAiutoStato(char* b) {
    SA().RigaCollegata = fnCercaRigaCollegamento(b);
    sbContaCodiciAiuto(b);
    sbImportoCollegato(b);
    fnTotaleElementiRS(b, 1, HandleQuadro());
    sbDescrizioneAiutoStato(b, SA().RigaCollegata);
}

void sbCopiaValoriDichiarante(char* b) {
    const char* a = SA().AreaDatiAltriQuadri;
    std::memcpy(b + FormaGiuridica, a + FormaGiuridica, 2);
    std::memcpy(b + Dimensione, a + Dimensione, 2);
    b[AssenzaImpresaUnica] = a[AssenzaImpresaUnica];
}

// ---- 9. RS402 counting and propagation -----------------------------------------------------------------------------------

bool fnPresenzaRS402(const char* r) {
    for (int i = 0; i < SlotRS402; ++i)
        if (contalettere(r + RS402 + LunghezzaSlotRS402 * i, LunghezzaSlotRS402) > 0) return true;
    return false;
}

int fnAggiornaImpresaUnica(char* b, int h, bool propaga) {
    int* conta = SA().ContatoreRS402;
    if (!propaga) std::fill(conta, conta + MassimoElementi, 0);
    // Records are read into a buffer of the State-aid length: the box copied at 2759 lies in the
    // part the archive does not store.
    std::string k = BufferArchivio(h, LunghezzaBuffer);
    std::memcpy(k.data(), b, 18);
    stint(0, k.data() + Elemento);
    Scorri(h, k, 18, [&](const char* letto) {
        if (!fnPresenzaRS402(letto)) return true;
        if (!propaga) {
            // Element numbers 1 to 20000 are counted; any other is not.
            const int e = ldint(letto + Elemento);
            if (e >= 1 && e <= MassimoElementi) ++conta[e - 1];
            return true;
        }
        std::string r(letto, k.size());
        r[AssenzaImpresaUnica] = b[AssenzaImpresaUnica];
        if (Segnato(b, AssenzaImpresaUnica)) Sbianca(r.data(), RS402, SlotRS402 * LunghezzaSlotRS402);
        if (isamrw(h, r.data()) != 0) errdisp(2, "Quadro RS - Aiuti di Stato( Aggiornamento Impresa Unica)");
        return true;
    });
    return 0;
}

// ---- 10. box "Assenza impresa unica" -----------------------------------------------------------------------------------------

void sbAssenzaImpresaUnica(char* b, bool chiedi) {
    if (!Segnato(b, AssenzaImpresaUnica)) return;
    if (!chiedi) {
        Sbianca(b, RS402, SlotRS402 * LunghezzaSlotRS402);
        return;
    }
    const int proprio = ldint(b + Elemento);
    const bool slotPropri = fnPresenzaRS402(b);
    std::string elenco;
    for (int i = 1; i <= MassimoElementi; ++i)
        if ((i == proprio && slotPropri) || SA().ContatoreRS402[i - 1] > 0) {
            if (!elenco.empty()) elenco += ", ";
            elenco += std::to_string(i);
        }
    if (elenco.empty()) return;
    char testo[700];
    std::snprintf(testo, sizeof testo,
                  "E' stata selezionata la casella Assenza impresa unica ma è stata riscontrata la presenza dei campi di rigo RS402 negli elementi %s. Confermando la scelta si procederà alla cancellazione dei campi di rigo RS402 negli elementi in cui risultano compilati.\n\nSi desidera confermare la scelta effettuata?",
                  elenco.c_str());
    if (KelMessaggio(0, 0, 0, 128, testo) != 0) b[AssenzaImpresaUnica] = ' ';
    else Sbianca(b, RS402, SlotRS402 * LunghezzaSlotRS402);
}

// ---- 11. clearing of the disabled fields ------------------------------------------------------------------------------------

void sbPulisciCampiAiutoStato(char* b, bool prendi) {
    struct Campo {
        int off, tipo, n;
    };
    static const Campo campi[] = {{IdentificativoNorma, 0, 22}, {QuadroNorma, 0, 2},  {TipoNorma, 1, 2},
                                  {RegioneNorma, 0, 2},         {AnnoNorma, 1, 2},    {NumeroNorma, 0, 6},
                                  {ArticoloNorma, 0, 6},        {Riferimento3, 0, 16}, {Riferimento1, 0, 6},
                                  {Riferimento4, 0, 16},        {Riferimento2, 0, 6}, {TipoSieg, 1, 2},
                                  {Regione, 0, 2},              {CodiceComune, 0, 4}, {Obiettivo, 1, 2},
                                  {ImportoAiuto, 5, 7}};
    for (const auto& c : campi) {
        if (fnAbilitaCampoAiutoStato(b, c.off, false) == 0) continue;
        if (c.off == CodiceComune) {
            Sbianca(b, NomeComune, 40);
            Sbianca(b, ProvinciaComune, 2);
        } else if (c.off == ImportoAiuto) {
            Azzera(b, ImportoAiuto);
            Azzera(b, TotaleCodice);
        } else {
            cfinit(b, c.off, c.n, c.tipo);
        }
    }
    if (fnAbilitaCampoAiutoStato(b, ImportoAiuto, false) == 0 && prendi && !Segnato(b, ImportoManuale)) {
        if (CodiceDi(b) == 19) Metti(b, ImportoAiuto, I(b, area::QuotaRP91));
        else if (!SenzaImportoSpettante(b)) Metti(b, ImportoAiuto, I(b, ImportoSpettante));
        fnTotaleElementiRS(b, 1, HandleQuadro());
    }
    sbAssenzaImpresaUnica(b, false);
}

// ---- 12. quadro, municipality and region --------------------------------------------------------------------------------------

int fnQuadroCompilato(const char* b, bool chiedi) {
    if (contalettere(b + QuadroNorma, 2) == 0) return 0;
    static const char* const sigle[][2] = {
        {"FA", "740_FA"}, {"RA", "740_RA"}, {"RB", "740_RB"}, {"RC", "740_RC"}, {"RP", "740_RP"}, {"LC", "740_LC"},
        {"RN", "740_RN"}, {"RV", "740_RV"}, {"CR", "740_CR"}, {"DI", "740_DI"}, {"RX", "740_RX"}, {"RL", "740_RL"},
        {"RM", "740_RM"}, {"RR", "740_RR"}, {"RT", "740_RT"}, {"RE", "740_RE"}, {"RF", "740_RF"}, {"RG", "740_RG"},
        {"RD", "740_RD"}, {"RQ", "740_RQ"}, {"RS", "740_RS1"}, {"CE", "740_CE"}, {"LM", "740_CM"}, {"TR", "740_TR"},
        {"RU", "740_RU"}, {"FC", "740_FC"}, {"NR", "740_NR1"}, {"RH", "740_RH"}};
    for (const auto& s : sigle)
        if (std::memcmp(b + QuadroNorma, s[0], 2) == 0) return chiedi && WIsCompilato(s[1]) ? 1 : 0;
    return -1;
}

namespace {

// The record of a suite table of the form by its leading key; false when missing.
bool LeggiTabella(int slot, const char* chiave, int n, std::string& r) {
    const int h = HandleSlot(slot);
    if (h < 0 || !isam::Aperto(h)) return false;
    r = BufferArchivio(h);
    std::memcpy(r.data(), chiave, static_cast<size_t>(n));
    return isamrk(h, r.data(), 0) == 0;
}

}  // namespace

void sbImpostaComuneFisso(char* b, bool imposta, bool controlla) {
    const char* codice = fnComuneFisso(CodiceDi(b));
    if (!codice) return;
    std::string c;
    if (!LeggiTabella(SlotComuni, codice, 4, c)) return;
    if (controlla && std::memcmp(b + CodiceComune, codice, 4) != 0) {
        const std::string nome(c.data() + ComuneNome, static_cast<size_t>(contalettere(c.data() + ComuneNome, 40)));
        char testo[300];
        std::snprintf(testo, sizeof testo,
                      "Per il codice aiuto inserito il valore corretto da indicare nel campo Codice comune è %4.4s (%s).",
                      codice, nome.c_str());
        KelLog(0, 0, 0, 1, testo, "QSACOMUNE_DESC");
    }
    if (imposta) {
        std::memcpy(b + NomeComune, c.data() + ComuneNome, LunghezzaNomeComune);
        std::memcpy(b + CodiceComune, codice, 4);
        std::memcpy(b + ProvinciaComune, c.data() + ComuneProvincia, 2);
    }
}

int fnRegioneDaComune(char* b, bool imposta) {
    if (imposta && contalettere(b + ProvinciaComune, 2) > 0) Sbianca(b, Regione, 2);
    std::string p;
    if (!LeggiTabella(SlotProvince, b + ProvinciaComune, 2, p)) return 1;
    char regione[3];
    std::snprintf(regione, sizeof regione, "%2.2d", std::clamp(ldint(p.data() + ProvinciaRegione), 0, 99));
    const int esito = std::memcmp(b + Regione, regione, 2) == 0 ? 0 : 1;
    if (imposta) std::memcpy(b + Regione, regione, 2);
    return esito;
}

// ---- 13. ATECO check -------------------------------------------------------------------------------------------------

int fnControllaCodiceAteco(const char* b, bool mostra) {
    if (contalettere(b + Ateco, LunghezzaAteco) == 0) return 0;
    Archivio coef("/usr/base/coef07");
    if (!coef.Aperto()) return 0;
    std::memcpy(coef.Buf(), b + Ateco, LunghezzaAteco);
    if (coef.Leggi()) return 0;
    if (mostra) KelMessaggio(0, 0, 0, 32, "Codice attività ATECO inesistente.");
    return -1;
}

// ---- 14. enable rules -------------------------------------------------------------------------------------------------------

int fnAbilitaCampoAiutoStato(const char* b, int campo, bool collegamenti) {
    const int codice = CodiceDi(b);
    const bool libero = codice == CodiceNormaLibera;
    const bool collegata = Collegata(b);
    const RigaCollegamento* riga = Riga(SA().RigaCollegata);
    auto Se = [](bool abilitato) { return abilitato ? 0 : -1; };
    switch (campo) {
        case TipoNorma:
        case AnnoNorma:
        case NumeroNorma:
        case ArticoloNorma:
        case Riferimento1:
        case Riferimento3: return Se(libero && contalettere(b + IdentificativoNorma, 22) == 0);
        case Riferimento2:
        case Riferimento4: return Se(libero && contalettere(b + Riferimento1, 6) > 0);
        case QuadroNorma:
        case IdentificativoNorma: return Se(libero);
        case RegioneNorma: return Se(ldint(b + TipoNorma) == 4);
        case Ateco: return Se(!collegata || !riga || riga->bloccoAteco == 0);
        case Settore: return Se(!collegata || fnClassificaCodiceAiuto(codice) == 0);
        case TipoSieg: return Se(ldint(b + Settore) == 3);
        case Regione:
        case CodiceComune:
            return Se(!SenzaComuneRegione(codice) && (!collegamenti || !collegata || !fnComuneFisso(codice)));
        case TipoCosti: return Se(!collegata || fnTipoCodiceAiuto(codice) == 0);
        case Obiettivo: return Se(ObiettivoAbilitato(codice));
        case ImportoAiuto:
            return Se(!ImportoSempreDisabilitato(codice) &&
                      (!collegamenti || !riga || !collegata || Segnato(b, ImportoManuale) || riga->destinazione < 0));
        case ImportoManuale: return Se(collegata && (!riga || riga->destinazione >= 0));
        default:
            if (campo >= RS402 && campo < RS402 + SlotRS402 * LunghezzaSlotRS402 && (campo - RS402) % LunghezzaSlotRS402 == 0)
                return Se(!Segnato(b, AssenzaImpresaUnica));
            return 0;
    }
}

}  // namespace aiuti

// ---- 1. entry ---------------------------------------------------------------------------------------------------

void sbIngressoAiutiStato(char* b, const void* indicatore, int handle) {
    SA().bElementoEsistente = indicatore;
    sbLeggiDatiAltriQuadriRS(b, 1);
    sbRicalcolaAiutoStato(b);
    fnAggiornaImpresaUnica(b, handle, false);
}

// ---- 6. totals ----------------------------------------------------------------------------------------------------

int fnTotaleElementiRS(char* b, int flag, int handle) {
    for (int off : {TotaleCodice, Azzerato2760, Azzerato2767, Azzerato2774}) Azzera(b, off);
    const int codice = CodiceDi(b);
    if (codice == 0) return 0;
    if (codice == CodiceNormaLibera) {
        Metti(b, TotaleCodice, I(b, flag ? ImportoAiuto : SecondoImporto));
        return 0;
    }
    const int elemento = ldint(b + Elemento);
    int numero = 0;
    Imp totale;
    PerOgniElemento(b, handle, [&](const char* r) {
        if (CodiceDi(r) != codice) return;
        if (flag && ldint(r + Elemento) == elemento) return;
        totale += I(r, ImportoAiuto);
        ++numero;
    });
    if (flag) {
        totale += I(b, ImportoAiuto);
        ++numero;
    }
    Metti(b, TotaleCodice, totale);
    return numero;
}

// ---- 8. after-field -------------------------------------------------------------------------------------------------

int fnDopoCaseAiutiStato(char* b, int caso, int campo) {
    switch (caso) {
        case 20:
            if (C().bCompilazioneAutomatica) sbCopiaValoriDichiarante(b);
            sbRicalcolaAiutoStato(b);
            if (const int t = fnTipoCodiceAiuto(CodiceDi(b)); t != 0) MettiN(b, TipoCosti, t);
            if (const int s = fnClassificaCodiceAiuto(CodiceDi(b)); s != 0) MettiN(b, Settore, s);
            sbImpostaComuneFisso(b, true, false);
            fnRegioneDaComune(b, true);
            break;
        case 30:
            if (fnControllaCodiceAteco(b, true) == -1) return -1;
            break;
        case 40: fnTotaleElementiRS(b, 1, HandleQuadro()); break;
        case 50:
            if (fnQuadroCompilato(b, false) == -1) return -1;
            break;
        case 60: fnRegioneDaComune(b, true); break;
        default: break;
    }
    if (campo == AssenzaImpresaUnica) {
        sbAssenzaImpresaUnica(b, true);
        sbPulisciCampiAiutoStato(b, caso == 20);
    } else {
        sbPulisciCampiAiutoStato(b, caso == 20 || campo == ImportoManuale);
    }
    return 0;
}

int fnAbilitaCampiAiutiStato(char* b, int caso, int campo) {
    if (caso == 10) return SA().bElementoEsistente ? 0 : -1;
    if (caso == 20) return SA().bElementoEsistente ? -1 : 0;
    return fnAbilitaCampoAiutoStato(b, campo, true);
}

// ---- 15. registration --------------------------------------------------------------------------------------------------

void sbRegistraTotaliAiutiStato(char* b, int flag) {
    Archivio qs("/usr/diz4/qs", "u");
    if (!qs.Aperto()) return;
    std::string modello(static_cast<size_t>(std::max(qs.Lunghezza(), LunghezzaRecord)), ' ');
    if (WfnLoadRecordLite(LayoutRecordPropri, RecordPropri, modello.data(), LunghezzaRecord) != 0) return;
    const int h = qs.Handle();
    auto Scrivi = [&](const std::string& r, const char* errore) {
        if (isamwa(h, r.data()) != 0 && isamrw(h, r.data()) != 0) errdisp(2, errore);
    };
    const int codice = CodiceDi(b);
    if (codice > 0 && codice != CodiceNormaLibera) {
        std::string t = modello;
        t[0] = TipoTotale;
        std::memcpy(t.data() + 1, b + 1, 17);
        stint(codice, t.data() + Elemento);
        std::memcpy(t.data() + ChiaveUlteriore, b + ChiaveUlteriore, 2);
        if (fnTotaleElementiRS(b, 0, h) > 0) {
            Metti(t.data(), TotaleImporto, I(b, TotaleCodice));
            Scrivi(t, "Registrazione Quadro RS - Totale Aiuti di Stato");
        } else {
            isamdr(h, t.data());
        }
    }
    std::string chiave(static_cast<size_t>(LunghezzaRecord), ' ');
    std::memcpy(chiave.data(), b, 18);
    stint(0, chiave.data() + Elemento);
    const long ultimo = cerca_last(chiave.data(), h);
    std::string m = modello;
    m[0] = TipoDichiarante;
    std::memcpy(m.data() + 1, b + 1, 17);
    stint(1, m.data() + Elemento);
    std::memcpy(m.data() + ChiaveUlteriore, b + ChiaveUlteriore, 2);
    if (ultimo == 1) {
        isamdr(h, m.data());
        return;
    }
    if (flag != 1) return;
    std::memcpy(m.data() + DichFormaGiuridica, b + FormaGiuridica, 2);
    std::memcpy(m.data() + DichDimensione, b + Dimensione, 2);
    m[DichAssenza] = b[AssenzaImpresaUnica];
    char* a = SA().AreaDatiAltriQuadri;
    std::memcpy(a + FormaGiuridica, b + FormaGiuridica, 2);
    std::memcpy(a + Dimensione, b + Dimensione, 2);
    a[AssenzaImpresaUnica] = b[AssenzaImpresaUnica];
    Scrivi(m, "Registrazione Quadro RS - Aiuti di Stato parte Man");
    if (Segnato(b, AssenzaImpresaUnica)) fnAggiornaImpresaUnica(b, h, true);
}

}  // namespace man03
