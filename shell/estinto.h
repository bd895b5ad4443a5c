#pragma once
// The substitute or deceased subject dialog "Selezione sostituto / sogg. estinto", as far as the
// quadro launch needs it now: the launch sets EnableCambiaAnno from the quadro, calls MyShow and
// refuses when Annullato is True afterwards. MyShow asks the return whether a subject must be
// chosen for the open declarant; the return object of this system never asks for one, so MyShow
// ends at once with Annullato False and the launch goes on. The dialog proper (the subject's
// search in "\usr\red7\sostitut", browsing, the hand-over of the chosen code) is not built yet.
class frmEstinto {
public:
    bool Annullato = true;
    void EnableCambiaAnno(bool valore) { enableCambiaAnno_ = valore; }
    bool CambiaAnnoAbilitato() const { return enableCambiaAnno_; }
    void MyShow();

private:
    bool enableCambiaAnno_ = false;
};
