#pragma once
// The 760 return open on a demo company with quadri TN2 and PN2 at hand: the TN1 or PN1 record
// laid when a test asks for it, the call record of the computation library cleared, the hosts
// opened in the quadro host, and reads of the stored records of an element.
#include <QApplication>

#include "ambiente760.h"
#include "outside/KelRd6Mul02W32/kelrd6mul02.h"
#include "panels/common/dati760.h"
#include "panels/company/tn/pannellitn.h"
#include "ui/logmessaggi.h"
#include "ui/scroller.h"

namespace provatn {

inline constexpr const char* CfTrust = "05555555555";
inline constexpr const char* CfSocio = "RSSMRA80A01H501U";

class AmbienteTN : public prova760::Ambiente760 {
protected:
    void SetUp() override {
        prova760::Ambiente760::SetUp();
        kelrd6mul02::Registro().Azzera();
        kelrd6man4ctl::ImpostaDialoghiTN({});
        kelrd6man4ctl::ImpostaConsultaTabella({});
    }
    void TearDown() override {
        kelrd6man4ctl::ImpostaDialoghiTN({});
        kelrd6man4ctl::ImpostaConsultaTabella({});
        prova760::Ambiente760::TearDown();
    }

    // The descriptor and archive of a quadro ("rd6tn202", "/usr/red6/qtn").
    static const char* Descrittore(bool tn) { return tn ? "rd6tn202" : "rd6pn202"; }

    // Lays the company's TN1 (PN1) record before the return is opened.
    void PosaQuadro1(const std::string& cf, long codice, bool tn = true) {
        Pds p;
        ASSERT_TRUE(p.Load(Descrittore(tn)));
        auto r = p.Record(3);
        r->fdArchivio(p.Handle(0));
        Chiave(*r, cf, codice, '1', 1);
        if (tn) r->Field("TN1TIPOTRASPAR").SetValue("1");
        ASSERT_EQ(r->Save(1), 0);
    }
    static void Chiave(Record& r, const std::string& cf, long codice, char sezione, int numero) {
        r.Clear();
        r.Field(r.Fields().Trova("QQTR") ? "QQTR" : "R6TR").SetValue("A");
        r.Field(r.Fields().Trova("QQCOFI") ? "QQCOFI" : "R6COFI").SetValue(cf);
        r.Field(r.Fields().Trova("QQCODIC") ? "QQCODIC" : "R6CODIC").SetValue(static_cast<long long>(codice));
        r.Field(r.Fields().Trova("QQTRSEZ") ? "QQTRSEZ" : "R6TRSEZ").SetValue(std::string(1, sezione));
        r.Field(r.Fields().Trova("QUNUQUA") ? "QUNUQUA" : "R6NUQUA").SetValue(numero);
    }
    // The stored record of section `sezione` and element `numero` of the open company, read
    // through layout `layout`; empty when none.
    std::shared_ptr<Record> Leggi(char sezione, int numero, int layout = 0, bool tn = true) {
        auto p = std::make_shared<Pds>();
        if (!p->Load(Descrittore(tn))) return nullptr;
        auto r = p->Record(layout);
        r->fdArchivio(p->Handle(0));
        Chiave(*r, cf_, dich_->Dichiarante().CodiceAzienda(), sezione, numero);
        if (r->Leggi(false) != 0) return nullptr;
        pds_.push_back(p);
        return r;
    }

    suite::ui::HostQuadro* ApriQuadro(const std::string& chiave) {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), chiave);
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }
    template <class P>
    static P* PannelloDi(suite::ui::HostQuadro* h) {
        return h ? dynamic_cast<P*>(h->Pannello()) : nullptr;
    }
    static suite::ui::Log* LogDi(suite::ui::HostQuadro* h) { return h->Scroller()->Log(); }
    // The messages of the log with their levels, "level:text".
    static std::vector<std::string> Messaggi(suite::ui::HostQuadro* h) {
        std::vector<std::string> v;
        for (const auto& m : LogDi(h)->Messaggi()) v.push_back(std::to_string(m.livello) + ":" + m.testo.toStdString());
        return v;
    }
    std::vector<std::shared_ptr<Pds>> pds_;
};

}  // namespace provatn
