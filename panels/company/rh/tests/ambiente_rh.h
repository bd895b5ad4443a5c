#pragma once
// The 760 return open on the first demo company with its demo quadri (RH elements, the RN losses,
// the RS participated companies), the call records of KelRd6Man03W32 and KelRd6Mul03W32 cleared,
// and quadro RH opened in the host.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "ambiente760.h"
#include "outside/KelRd6Man03W32/kelrd6man03.h"
#include "outside/KelRd6Mul03W32/kelrd6mul03.h"
#include "panels/company/rh/pannellirh.h"
#include "panels/company/rh/prospettoperdite.h"
#include "ui/ucredquadrimul.h"

namespace provarh {

class AmbienteRH : public prova760::Ambiente760 {
protected:
    void SetUp() override {
        prova760::Ambiente760::SetUp();
        std::string err;
        ASSERT_TRUE(dati760::PosaQuadriDemo(radice_, &err)) << err;
        kelrd6man03::Registro().Azzera();
        kelrd6mul03::Registro().Azzera();
        Apri(prova760::CfSocieta);
    }
    suite::ui::HostQuadro* ApriRH(const std::string& chiave = "760_RH") {
        auto* h = suite::ui::HostQuadro::Apri(area_, dich_.get(), chiave);
        if (h) h->showMaximized();
        QApplication::processEvents();
        return h;
    }
    static kelrd6man4ctl::ucRd6qh03b* PannelloDi(suite::ui::HostQuadro* h) {
        return h ? dynamic_cast<kelrd6man4ctl::ucRd6qh03b*>(h->Pannello()) : nullptr;
    }
    template <class T>
    static T* Sezione(kelrd6man4ctl::ucRd6qh03b* p, int i) {
        return p && p->ucRedQuadriMul1(i) ? dynamic_cast<T*>(p->ucRedQuadriMul1(i)->Pannello()) : nullptr;
    }
    // The sub-panel of section `i` of the quadro opened on "760_RH", its tab shown; `h` the host.
    // nullptr when the panel or the section is not there.
    template <class T>
    T* ApriSezioneRH(int i, suite::ui::HostQuadro*& h) {
        h = ApriRH();
        auto* p = PannelloDi(h);
        if (!p) return nullptr;
        h->Schede()->setCurrentIndex(i);
        QApplication::processEvents();
        return Sezione<T>(p, i);
    }
    // A record of "/usr/red6/qhb" of the open company (kind, section, number) as stored; empty
    // when there is none.
    std::string LeggiRH(const char* tipo, const char* sezione, int numero) {
        Pds p;
        if (!p.Load("rd6quarh")) return {};
        auto r = p.Record(0);
        r->fdArchivio(p.Handle(0));
        r->SetKey("rd6rhv0");
        std::string b(1024, ' ');
        b[0] = tipo[0];
        b.replace(1, cf_.size(), cf_);
        b[17] = sezione[0];
        r->setBuffer(b);
        r->Field("Q1UNUQUA").SetValue(numero);
        if (r->Leggi(false) != 0) return {};
        return r->buffer().substr(0, 512);
    }
    // The field of a stored RH record (layout `layout`).
    static std::string Campo(const std::string& buffer, int layout, const char* campo) {
        Pds p;
        if (!p.Load("rd6quarh")) return {};
        auto r = p.Record(layout);
        std::string b = buffer;
        b.resize(1024, ' ');
        r->setBuffer(b);
        return r->Field(campo).Testo();
    }
    // The company's non-resident flag in its general record; the return is opened again.
    void ImpostaNonResidente(const char* valore) {
        dich_.reset();
        ASSERT_NO_FATAL_FAILURE(ScriviEnteNonResidente(valore));
        Apri(prova760::CfSocieta);
    }
    // The functions the library was called with, in order.
    static std::vector<std::string> Funzioni(const outside::Libreria& l) {
        std::vector<std::string> f;
        for (const auto& c : l.Chiamate()) f.push_back(c.funzione);
        return f;
    }
};

}  // namespace provarh
