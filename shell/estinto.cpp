#include "estinto.h"

void frmEstinto::MyShow() {
    // 1.
    Annullato = true;
    // 3. The return asks for no substitute or extinct subject: nothing to show.
    Annullato = false;
}
