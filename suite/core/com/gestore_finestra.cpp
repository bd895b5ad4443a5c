/*
 * Setters write both the manager's copy and the window, while getters ask the window first.
 */
#include "com/gestore_finestra.h"

void GestoreFinestra::Show(std::int16_t& Mode, Variante& Param) {
    if (form_) form_->Show(Mode, Param);
}

bool GestoreFinestra::Execute(const std::string& sAction) {
    return form_ ? form_->Execute(sAction) : false;
}

std::string GestoreFinestra::Buffer() { return form_ ? form_->Buffer() : buffer_; }

void GestoreFinestra::Buffer(const std::string& valore) {
    // Kept even while a window is held, so a read after its removal gives the last value set here.
    buffer_ = valore;
    if (form_) form_->Buffer(valore);
}

bool GestoreFinestra::Cancel() { return form_ ? form_->Cancel() : true; }

std::int32_t GestoreFinestra::Flags() { return form_ ? form_->Flags() : flags_; }

void GestoreFinestra::Flags(std::int32_t valore) {
    flags_ = valore;
    if (form_) form_->Flags(valore);
}
