/*
 * Implements the field, key and numbering interface for tests by working directly on the shared
 * import state: the current archive descriptor, its record buffer, the running element counter and
 * the two field lists. Key parts and element numbers are written into a copy of the record buffer,
 * which is then set back on the record. InizializzaChiave takes the element number from the
 * descriptor while ImpostaProgressivo takes it from the counter, and both write the same bytes, so
 * the later call decides the stored number.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "import/importazione.h"
#include "import/interno.h"
#include "import/modcontr.h"
#include "import/routine.h"
#include "import/testo.h"
#include "kel32/kel32.h"

// Doubles of the field, key and numbering routines for archives whose element number is a
// 2-byte part, keeping the contracts the group import relies on: keys written from the
// descriptor's roles, the element counter advanced by ImpostaProgressivo, stored elements walked
// in key order, found values written into the field their map line targets. Every call is
// recorded.
class RoutineProva : public importazione::RoutineCampi {
public:
    // Entries stand in call order, so a test can check the sequence as well as the arguments. The
    // methods that write keys or handle element numbers add none, except ProssimoNumeroElemento.
    std::vector<std::string> chiamate;
    int tipoRecordV = 1;
    bool accoda = false;  // AccodaElementi of the declarations registered
    // Run before each field import, with the found group's name (a test's injection point).
    std::function<void(const std::string&)> primaDeiCampi;

    bool AggiungiDichiarante(const std::string& cf, const std::string&, const std::string&) override {
        chiamate.push_back("AggiungiDichiarante " + cf);
        auto& d = importazione::Telematico().AggiungiDichiarazione(cf);
        d.NumeroGruppiTrovati(0);
        // Copied at registration, so a test must set accoda before the declarant is added.
        d.AccodaElementi(accoda);
        return true;
    }
    int ClassificaRecordV(const std::string&) override { return tipoRecordV; }
    bool SelectIVA_770(int n) override {
        chiamate.push_back("SelectIVA_770 " + std::to_string(n));
        importazione::Importazione().ListaIva = false;
        return true;
    }
    bool EsisteElementoIVA_770(bool&, const std::string&, const std::string&) override { return true; }

    // A negative position means the archive lacks that key part, which is skipped. The company and
    // tax codes come from the current declaration, so one must be selected first.
    void InizializzaChiave(DescrittoreArchivio& d) override {
        using importazione::Sovrascrivi;
        std::string b = d.Record->buffer();
        auto& anagrafico = importazione::DichiarazioneCorrente().RecordAnagrafico();
        if (d.PosTipoRecord >= 0) Sovrascrivi(b, d.PosTipoRecord, d.ValTipoRecord, 1);
        if (d.PosTipoRecordSezione >= 0) Sovrascrivi(b, d.PosTipoRecordSezione, d.ValTipoRecordSezione, 1);
        if (d.PosCodiceDitta >= 0) Sovrascrivi(b, d.PosCodiceDitta, anagrafico.Field("AUCODNO").RawValue(), 2);
        if (d.PosCodiceFiscale >= 0) Sovrascrivi(b, d.PosCodiceFiscale, anagrafico.Field("AUCODFI").RawValue(), 16);
        // A descriptor value of -1 is stored as 0; other values are stored as they are.
        if (d.PosNumeroElemento >= 0) stint(d.ValNumeroElemento == -1 ? 0 : d.ValNumeroElemento, b.data() + d.PosNumeroElemento);
        d.Record->setBuffer(b);
    }
    // Mode 0 reads the number into valore and mode 1 writes it into the buffer. A width other than
    // 2 or a negative position returns false with both untouched.
    bool LeggiScriviNumeroElemento(int modo, int lunghezza, int posizione, std::string& valore, std::string& b) override {
        if (lunghezza != 2 || posizione < 0) return false;
        if (modo == 0) valore = std::to_string(ldint(b.data() + posizione));
        if (modo == 1) stint(std::stoi(valore), b.data() + posizione);
        return true;
    }
    void ImpostaProgressivo(const std::string&, const std::string&) override {
        auto& d = ModContr::Stato().ArchivioCorrente;
        // Advanced before it is written: a counter at 0 gives the next element number 1.
        ++importazione::Importazione().Progressivo;
        std::string b = d.Record->buffer();
        stint(static_cast<int>(importazione::Importazione().Progressivo), b.data() + d.PosNumeroElemento);
        d.Record->setBuffer(b);
    }
    long RitornaProgressivo(const std::string& b) override {
        auto& d = ModContr::Stato().ArchivioCorrente;
        return ldint(b.data() + d.PosNumeroElemento);
    }

    // A value line and a map line pair up when they share the first eight characters, within
    // groups trovato and mappa respectively. One value is written through every map line that
    // matches.
    void ImportaCampi(const std::string&, const std::string&, const std::string& trovato,
                      const std::string& mappa) override {
        chiamate.push_back("ImportaCampi " + trovato + " " + mappa);
        // Runs before the lists are walked, so this same import sees what the hook changes in
        // them.
        if (primaDeiCampi) primaDeiCampi(trovato);
        auto& s = ModContr::Stato();
        for (const auto& e : *s.colCampiLog) {
            auto valore = std::dynamic_pointer_cast<cCampo>(e);
            if (!valore || valore->GruppoAppartenenza != trovato) continue;
            const std::string codice = valore->RigaLst.substr(0, 8);
            for (const auto& m : *s.colCampi) {
                auto campo = std::dynamic_pointer_cast<cCampo>(m);
                if (!campo || campo->GruppoAppartenenza != mappa || campo->RigaLst.rfind(codice, 0) != 0) continue;
                DescrittoreCampo dc;
                ModContr::GetCampo(campo->RigaLst, dc);
                Field& f = s.ArchivioCorrente.Record->Field(dc.Macro()[1]);
                std::string v = importazione::Trim(valore->RigaLst.substr(8));
                // Type 5 fields are set as numbers, so "1234,56" becomes "1234.56" before
                // conversion; other types keep their comma.
                if (f.Tipo() == 5) {
                    for (char& c : v)
                        if (c == ',') c = '.';
                    f.SetValue(importazione::Val(v));
                } else {
                    f.SetValue(v);
                }
            }
        }
    }
    void ScriviCampo(const std::string& codice, const std::string&) override { chiamate.push_back("ScriviCampo " + codice); }

    // Walks from the first record until a read fails or the key check rejects one, then returns
    // the last number plus one: 1, 2, 3 give 4, and no matching record gives 1.
    long ProssimoNumeroElemento(const std::string&, DescrittoreArchivio& d) override {
        chiamate.push_back("ProssimoNumeroElemento");
        std::string regime;
        long n = 1;
        for (int st = d.Record->Requery(); st == 0; st = d.Record->MoveNext()) {
            if (ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime) != 0) break;
            n = ldint(d.Record->buffer().data() + d.PosNumeroElemento) + 1;
        }
        return n;
    }
    long TrovaNumeroElementoPadre(const cGruppo&, const std::string&, const std::string&) override { return 1; }
    bool LeggiSuccessivoElemento(const std::string&, DescrittoreArchivio& d) override {
        std::string regime;
        // The key is checked only after a successful read; when it is rejected, the record has
        // already moved on.
        return d.Record->MoveNext() == 0 && ModContr::ControllaChiave(d.Record->buffer(), d, "", 0, regime) == 0;
    }
    void CaricaExtender(const cGruppo& g, int) override { chiamate.push_back("CaricaExtender " + g.NomeGruppo); }
    void ScriviExtender(const std::string&, const cGruppo& g) override {
        chiamate.push_back("ScriviExtender " + g.NomeGruppo);
    }
    void ImportaFileXml(const std::vector<std::string>& f) override {
        // The first entry is left out of the count, so a list of three is recorded as 2; the list
        // must not be empty.
        chiamate.push_back("ImportaFileXml " + std::to_string(f.size() - 1));
    }
    void ScansioneFileXml(const std::vector<std::string>& f) override {
        chiamate.push_back("ScansioneFileXml " + std::to_string(f.size() - 1));
    }
    void ElaboraCampiXml() override { chiamate.push_back("ElaboraCampiXml"); }
};
